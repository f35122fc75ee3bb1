// The raster operations that dominate a session: painting a large area, long lines
// and the net's primitive circle, on a picture of the designed size.
#include <benchmark/benchmark.h>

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
