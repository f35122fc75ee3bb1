// The raster operations that dominate a session: painting a large area, long lines
// and the net's primitive circle, on a picture of the designed size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "raster/Canvas.h"

using namespace geoskop;

namespace {
constexpr int kWidth = 982;
constexpr int kHeight = 545;
}  // namespace

// Most of the picture: everything outside a primitive circle of radius 190.
static void BM_FloodFillPicture(benchmark::State& state)
{
    Canvas base(kWidth, kHeight);
    base.SetBrushStyle(BrushStyle::Clear);
    base.Ellipse(491 - 190, 272 - 190, 491 + 190, 272 + 190);
    base.SetBrushStyle(BrushStyle::Solid);
    bool silver = true;
    for (auto _ : state) {
        base.SetBrushColor(silver ? clSilver : clWhite);
        base.FloodFillSurface(5, 5, silver ? clWhite : clSilver);
        silver = !silver;
        benchmark::DoNotOptimize(base.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * (kWidth * kHeight - 113000));
}
BENCHMARK(BM_FloodFillPicture)->Unit(benchmark::kMicrosecond);

static void BM_LineAcross(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    c.SetPenWidth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        c.MoveTo(0, 0);
        c.LineTo(kWidth - 1, kHeight - 1);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_LineAcross)->Arg(1)->Arg(2);

// Endpoints a billion pixels away: the cost is the visible part only.
static void BM_LineFromFarAway(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    for (auto _ : state) {
        c.MoveTo(-1000000000, 5);
        c.LineTo(2000000000, 300);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_LineFromFarAway);

static void BM_PrimitiveCircle(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    c.SetPenWidth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        c.Ellipse(491 - 190, 272 - 190, 491 + 190, 272 + 190);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_PrimitiveCircle)->Arg(1)->Arg(2);

static void BM_HugeEllipse(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    for (auto _ : state) {
        c.Ellipse(-2000000000, -2000000000, 900, 2000000000);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_HugeEllipse);

// The strokes of one great circle: 720 points a quarter degree apart, half of the
// primitive circle of radius 190, so that nearly every step is zero or one pixel.
static std::vector<Point> HalfCircle()
{
    std::vector<Point> points;
    for (int k = 1; k <= 720; ++k) {
        const double t = k * 0.25 * M_PI / 180;
        points.push_back({static_cast<std::int32_t>(std::nearbyint(491 + 190 * std::cos(t))),
                          static_cast<std::int32_t>(std::nearbyint(272 - 190 * std::sin(t)))});
    }
    return points;
}

static void BM_CircleAsPolyline(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    const std::vector<Point> points = HalfCircle();
    for (auto _ : state) {
        c.MoveTo(points[0].x, points[0].y);
        c.PolylineTo(std::span(points).subspan(1));
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_CircleAsPolyline);

static void BM_CircleLineByLine(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    const std::vector<Point> points = HalfCircle();
    for (auto _ : state) {
        c.MoveTo(points[0].x, points[0].y);
        for (std::size_t k = 1; k < points.size(); ++k) c.LineTo(points[k].x, points[k].y);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}
BENCHMARK(BM_CircleLineByLine);

// The dot at the end of every great circle.
static void BM_Dot(benchmark::State& state)
{
    Canvas c(kWidth, kHeight);
    int x = 100;
    for (auto _ : state) {
        x = x == 800 ? 100 : x + 1;
        c.Ellipse(x - 2, 270, x + 2, 274);
    }
}
BENCHMARK(BM_Dot);
