// The statistics commands as a user runs them, from the file on disk to the finished
// picture: density contouring, rose diagrams with the dip rose, and the cone statistics
// with every circle drawn. Each figure is one whole command.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include <cstdlib>
#include <map>
#include <random>

#include "app/TForm1.h"
#include "files/MeasurementWriter.h"

using namespace geoskop;
using geoskop::bench::App;

namespace {

// Opens the given file, answers every question with OK and ticks every box of the
// results dialog.
class BenchShell final : public Shell {
public:
    std::string file;
    ModalResult ShowModal(DialogModel& dialog) override
    {
        if (auto* results = dynamic_cast<TBtnBottomDlg6*>(&dialog)) {
            results->CheckBox1.checked = results->CheckBox2.checked = results->CheckBox3.checked = true;
        }
        return ModalResult::Ok;
    }
    void Message(const std::string&) override {}
    ModalResult Ask(const std::string&, const std::string&) override { return ModalResult::Ok; }
    bool OpenFile(FileDialogModel& d) override
    {
        d.fileName = file;
        d.filterIndex = 1;
        return true;
    }
    bool SaveFile(FileDialogModel&) override { return false; }
    std::optional<TColor> ChooseColor(TColor) override { return std::nullopt; }
    std::string Popup(Menu&, int, int, const std::function<void(const std::string&)>&) override { return ""; }
    Clipboard& SystemClipboard() override { return clipboard; }
    bool ShellOpen(const std::string&) override { return false; }
    void SetBusy(bool) override {}
    void IoError(const std::string&) override { std::abort(); }
    void Refresh() override {}
    MemoryClipboard clipboard;
};

// Field-like records: a cluster of poles about 130 / 60 over a uniform background.
const std::string& File(std::size_t n)
{
    static std::map<std::size_t, std::string> made;
    auto& path = made[n];
    if (path.empty()) {
        path = "/tmp/geoskop-stats-bench-" + std::to_string(n) + ".TEK";
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> q(0, 360), kl(0, 90);
        std::normal_distribution<double> dq(130, 25), dkl(60, 12);
        std::vector<MeasurementRecord> records(n);
        for (std::size_t i = 0; i < n; ++i) {
            const bool cluster = i % 3 != 0;
            records[i].q = cluster ? dq(rng) : q(rng);
            records[i].kl = cluster ? dkl(rng) : kl(rng);
        }
        if (WriteMeasurementFile(path, records)) std::abort();
    }
    return path;
}

struct Window {
    explicit Window(std::size_t n) : form(BuildVariant::Of(Build::Geoskop6), shell, AppSettings{})
    {
        App();
        shell.file = File(n);
        form.Start();
    }
    BenchShell shell;
    TForm1 form;
};

void BM_DensityCommand(benchmark::State& state)
{
    Window w(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) w.form.MenuCommand("N63");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DensityCommand)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_RoseCommand(benchmark::State& state)
{
    Window w(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) w.form.MenuCommand("N56");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoseCommand)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The cone about the cluster, 25 degrees wide (about half the records inside), with the
// centroid ring, both spread circles (the second pass of the half-count angle) and the
// principal's circle.
void BM_ConeStatisticsCommand(benchmark::State& state)
{
    Window w(static_cast<std::size_t>(state.range(0)));
    w.form.ActiveFile = File(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        w.form.ConeAxisQ = 130;
        w.form.ConeAxisKl = 60;
        w.form.ConeHalfAngle = 25;
        w.form.SX1Click();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConeStatisticsCommand)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
