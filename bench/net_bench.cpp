// The drawing primitives on the designed 982 x 545 picture, per call.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include <cstdlib>

#include "net/TFormd.h"

using namespace geoskop;
using geoskop::bench::App;

namespace {

struct Fixture {
    Fixture()
    {
        App();
        form.FormCreate(982, 545);
    }
    TFormd form;
};

void BM_Gpoloi(benchmark::State& state)
{
    Fixture f;
    double q = 0, kl = 30;
    for (auto _ : state) {
        q += 1;
        f.form.Gpoloi(q, kl, f.form.Image1);
    }
}
BENCHMARK(BM_Gpoloi);

void BM_dpm(benchmark::State& state)
{
    Fixture f;
    double q = 0, kl = 50;
    for (auto _ : state) {
        q += 7;
        f.form.dpm(q, kl, f.form.Image1);
    }
}
BENCHMARK(BM_dpm);

void BM_cdc(benchmark::State& state)
{
    Fixture f;
    double q = 0, kl = 40, gt = 30;
    for (auto _ : state) {
        q += 7;
        f.form.cdc(q, kl, gt, f.form.Image1);
    }
}
BENCHMARK(BM_cdc);

void BM_AreaPainting(benchmark::State& state)
{
    Fixture f;
    int i = 0;
    for (auto _ : state) {
        // Alternate two fill colours so that every call repaints the whole inside.
        f.form.ColorGrid1.BackgroundIndex = (++i % 2) ? 11 : 15;
        f.form.PopupPointX = 400;
        f.form.PopupPointY = 300;
        f.form.PaintArea();
    }
}
BENCHMARK(BM_AreaPainting);

}  // namespace
