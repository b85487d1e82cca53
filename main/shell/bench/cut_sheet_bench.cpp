// Real cut sheets as a dealer pays for them: on a configured form, Print Cut
// Sheet (the price again, the text composed, the preview drawing and saving
// its page pictures), then Save as PDF in the preview. Four sheets on the
// delivered sample catalogue: the framed door and inline (one page), the
// frameless door with a C-pull and its wall out of plumb (three pages: the
// text and the door's and the panel's drawings), the same door between two
// inline panels (four pages), and the seven-page sample (six text pages of
// the preview test's sheet and the drawn C-pull door).
// The path is timed from the click to the preview closed and gone, its
// page pictures deleted, as the dealer waits for it; "close_ms" is the
// close alone, from the saved PDF.
// The floor, measured in the same iterations, is libjpeg-turbo encoding the
// same pages into memory; "ratio" is path time over floor time on the wall
// clock, "cpu_ratio" in the process's processor time. The durable floor adds
// what the saved PDF cannot do without, being the order's record: the same
// PDF bytes written to a fresh file beside it and flushed to disk;
// "durable_ratio" is path time over it, "durable_cpu_ratio" in processor
// time, as the first sheet's "cpu_ratio" is.
// BM_FirstOnePageCutSheet times the sheet a dealer always meets, the first
// of a process: each repetition forks a child of a parent that has drawn
// nothing, which starts Hubara, configures the one-page sheet's form and
// lets the dealer's least pause go by untimed, then times its first sheet
// (no default printer: LPDEST and PRINTER unset), then the same process's
// next sheet ("next_cpu_ms", "first_vs_next_cpu": what a first sheet pays
// for being the first), and after them the floor of the same pages, taken
// from a third sheet. It runs before the others.
// Each iteration runs the sheet a second time on one processor of those the
// run may use, the pages then encoded on the one thread: "wall_gain" is that
// path's wall time over the split one's, "cpu_vs_single" the split path's
// processor time per sheet over the one-thread path's. Its floor is the
// machine's: "woken_vs_busy" is the processor time of the pages' floor
// encode on a thread woken for them after the sheet, as the encoder's
// worker is, over the floor's own on the thread that ran the sheet.
//
//   build/bench/cut_sheet_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/shell/bench/dealer_session.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"
#include "platform/draw/picture.h"
#include "platform/draw/testing/jpeg_encode_floor.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/testing/one_processor.h"
#include "platform/sys/testing/processor_time.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using sys::testing::CpuSeconds;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

using bench::Click;
using bench::Pick;
using bench::Type;

std::string SampleSheet() {
    std::ifstream in(std::string(QUORVEX_SOURCE_DIR) + "/main/shell/tests/preview_cutsheet.txt",
                     std::ios::binary);
    std::ostringstream lf;
    lf << in.rdbuf();
    // Lines end as the text writers end them.
    std::string crlf;
    for (char c : lf.str()) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Hubara started once on a program folder of its own, the main menu shown;
// the dialogs the configurations open are answered as a dealer answers them.
class Session {
  public:
    static Session& Get() {
        static Session* session = new Session;  // lives to the end of the run
        return *session;
    }

    // Opens `form` and enters a door 30 wide, with its panels as `panels`
    // enters them (the level opening the form asks for is `opening`).
    forms::Form& Open(const char* form, bool framed, bool plumb, const char* opening = "50",
                      const std::function<void(forms::Form&)>& panels = {}) {
        if (open_) open_->Unload();
        host_.Answer("Enter Level Opening", opening);
        forms::OpenForm(form);
        forms::Form& f = *host_.ActiveForm();
        open_ = &f;
        Type(f, "txtDoorWidth", "30");
        Type(f, "cmbUnitHeight", "70.9375");
        if (panels) panels(f);
        Click(f, framed ? "optFramed" : "optFrameless");
        if (!framed) Click(f, "optCPull");
        if (plumb) Click(f, "lblPlm1");
        Pick(f, "cmbColors", "Silver");
        Pick(f, "DrGlass1", "Clear");
        if (framed) Pick(f, "DrBead", "1/4");
        Pick(f, "PnGlass1", "Clear");
        Click(f, "Price");
        // As the hosts do once an event is done: the forms it closed go (the
        // start form among them), not inside the sheet timed next.
        host_.CollectUnloaded();
        return f;
    }

    // One run of `path`, which ends in the preview; the time from its start
    // to the preview closed, on the wall clock and in processor time, and
    // the close's part of it. With `floor` the pages are kept as pictures.
    struct Took {
        double wall, cpu, close;
    };
    Took Run(const std::function<void()>& path,
             std::vector<std::shared_ptr<draw::Picture>>* floor = nullptr) {
        floor_ = floor;
        const auto t0 = Clock::now();
        const double c0 = CpuSeconds();
        path();
        // As the hosts do once an event is done: the closed preview goes.
        host_.CollectUnloaded();
        const auto closed = Clock::now();
        const double cpu = CpuSeconds() - c0;
        if (!saved_) throw std::runtime_error("the preview saved no PDF");
        const Took took{Seconds(closed - t0), cpu, Seconds(closed - *saved_)};
        saved_.reset();
        return took;
    }

    forms::Form& Form() { return *open_; }
    const std::string& Pdf() const { return pdf_; }
    std::string Beside(const char* name) { return home_.Path(name); }

  private:
    Session() {
        host_.AnswerOthers(std::string("No"));
        host_.onModal = [this](forms::Form& f) { Answer(f); };
        bench::StartToMainMenu(home_);
        // The session is never destroyed (forms may go at exit); its folder
        // goes with the run all the same.
        static const struct Removal {
            std::string path;
            ~Removal() { std::filesystem::remove_all(path); }
        } removal{home_.path()};
    }

    void Answer(forms::Form& f) {
        if (f.Name() == "Options3") {
            Click(f, "OptCp", 0);
        } else if (f.Name() == "frmPlm") {
            Pick(f, "cmbSlope1", "1/4");
            Click(f, "Command1");
        } else if (auto* preview = dynamic_cast<hubara::frmRTF*>(&f)) {
            host_.QueueFile(pdf_);
            preview->mnuPDFSave.UserClick();
            saved_ = Clock::now();
            if (floor_) {
                floor_->clear();
                for (const std::string& page : preview->PagePictures())
                    floor_->push_back(draw::Picture::Load(page));
            }
            preview->Close.UserClick();
        }
    }

    hubara::testing::ProgramFolderFixture home_;
    const std::string pdf_ = home_.Path("cut.pdf");
    forms::testing::TestHost host_;
    forms::ScopedHost scope_{host_};
    forms::Form* open_ = nullptr;
    std::optional<Clock::time_point> saved_;
    std::vector<std::shared_ptr<draw::Picture>>* floor_ = nullptr;
};

void Measure(benchmark::State& state, const std::function<void()>& path) {
    Session& s = Session::Get();
    std::vector<std::shared_ptr<draw::Picture>> pages;
    s.Run(path, &pages);
    const std::string pdf = ReadBytes(s.Pdf());
    const std::string floorFile = s.Beside("floor.pdf");
    double pathTotal = 0, floorTotal = 0, durableTotal = 0, pathCpu = 0, floorCpu = 0;
    double closeTotal = 0, singleTotal = 0, singleCpu = 0, wokenCpu = 0, durableCpu = 0;
    bool singleFirst = false;
    bench::WokenEncoder woken;
    for (auto _ : state) {
        // In turn first and second, so that neither has the warmer caches.
        auto single = [&] {
            const sys::testing::OneProcessor one;
            const Session::Took took = s.Run(path);
            singleTotal += took.wall;
            singleCpu += took.cpu;
        };
        if (singleFirst) single();
        const Session::Took walk = s.Run(path);
        if (!singleFirst) single();
        singleFirst = !singleFirst;
        closeTotal += walk.close;
        const auto t0 = Clock::now();
        const double c0 = CpuSeconds();
        for (const auto& page : pages) benchmark::DoNotOptimize(bench::EncodePageFloor(*page));
        floorCpu += CpuSeconds() - c0;
        const auto t1 = Clock::now();
        bench::WriteDurably(floorFile, pdf);
        durableCpu += CpuSeconds() - c0;
        floorTotal += Seconds(t1 - t0);
        durableTotal += Seconds(Clock::now() - t0);
        for (const auto& page : pages) wokenCpu += woken.Encode(*page);
        pathTotal += walk.wall;
        pathCpu += walk.cpu;
        state.SetIterationTime(walk.wall);
    }
    bench::SheetCounters(state, pages.size(), pathTotal, floorTotal, durableTotal);
    state.counters["cpu_ratio"] = floorCpu > 0 ? pathCpu / floorCpu : 0;
    state.counters["durable_cpu_ratio"] = durableCpu > 0 ? pathCpu / durableCpu : 0;
    state.counters["cpu_ms"] =
        benchmark::Counter(pathCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["single_cpu_ms"] =
        benchmark::Counter(singleCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["cpu_vs_single"] = singleCpu > 0 ? pathCpu / singleCpu : 0;
    state.counters["wall_gain"] = pathTotal > 0 ? singleTotal / pathTotal : 0;
    state.counters["woken_vs_busy"] = floorCpu > 0 ? wokenCpu / floorCpu : 0;
    state.counters["close_ms"] =
        benchmark::Counter(closeTotal * 1000, benchmark::Counter::kAvgIterations);
}

void PrintCutSheet() { Click(Session::Get().Form(), "Command1"); }

// A first sheet's times and its floor's, as the child hands them back.
struct FirstSheet {
    double wall = 0, cpu = 0, encode = 0, durable = 0, floorCpu = 0, pages = 0;
    double nextCpu = 0;  // the same process's next sheet
};

FirstSheet FirstSheetOfAChild() {
    FirstSheet took;
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    Session& s = Session::Get();
    s.Open("Fhd035f", true, false);
    // The dealer's least pause between the priced form and the click.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    bench::MarkProfile(true);
    const Session::Took first = s.Run(PrintCutSheet);
    bench::MarkProfile(false);
    const Session::Took next = s.Run(PrintCutSheet);
    std::vector<std::shared_ptr<draw::Picture>> pages;
    s.Run(PrintCutSheet, &pages);
    const std::string pdf = ReadBytes(s.Pdf());
    const auto t0 = Clock::now();
    const double c0 = CpuSeconds();
    for (const auto& page : pages) benchmark::DoNotOptimize(bench::EncodePageFloor(*page));
    const auto t1 = Clock::now();
    bench::WriteDurably(s.Beside("floor.pdf"), pdf);
    took.floorCpu = CpuSeconds() - c0;
    took.encode = Seconds(t1 - t0);
    took.durable = Seconds(Clock::now() - t0);
    took.wall = first.wall;
    took.cpu = first.cpu;
    took.nextCpu = next.cpu;
    took.pages = static_cast<double>(pages.size());
    // The child ends without destructors: its program folder goes here.
    std::filesystem::remove_all(s.Beside(""));
    return took;
}

FirstSheet RunFirstSheet() { return bench::InAFreshChild<FirstSheet>(FirstSheetOfAChild); }

// "ratio" and "durable_ratio" on the wall clock; "cpu_ratio" is the first
// sheet's processor time over the durable floor's.
void BM_FirstOnePageCutSheet(benchmark::State& state) {
    double wall = 0, cpu = 0, encode = 0, durable = 0, floorCpu = 0, pages = 0, nextCpu = 0;
    for (auto _ : state) {
        const FirstSheet took = RunFirstSheet();
        wall += took.wall, cpu += took.cpu, encode += took.encode, durable += took.durable;
        floorCpu += took.floorCpu, pages = took.pages, nextCpu += took.nextCpu;
        state.SetIterationTime(took.wall);
    }
    bench::SheetCounters(state, static_cast<std::size_t>(pages), wall, encode, durable);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["floor_cpu_ms"] =
        benchmark::Counter(floorCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ratio"] = floorCpu > 0 ? cpu / floorCpu : 0;
    bench::NextSheetCounters(state, cpu, nextCpu, floorCpu);
}
BENCHMARK(BM_FirstOnePageCutSheet)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_OnePageCutSheet(benchmark::State& state) {
    Session::Get().Open("Fhd035f", true, false);
    Measure(state, PrintCutSheet);
}

void BM_ThreePageCutSheet(benchmark::State& state) {
    Session::Get().Open("Fhd035f", false, true);
    Measure(state, PrintCutSheet);
}

// The frameless door between two inline panels, both walls out of plumb:
// the text, the door's drawing and each panel's.
void BM_FourPageCutSheet(benchmark::State& state) {
    Session::Get().Open("Fhd036f", false, true, "65", [](forms::Form& f) {
        Type(f, "txtInline", "20");
        Type(f, "txtInline2", "15");
        Click(f, "lblPlm2");
    });
    Measure(state, PrintCutSheet);
}

// The sample's text in place of the form's, as the text writers hand it to
// the preview, beside the form's drawn door.
void BM_SevenPageSample(benchmark::State& state) {
    Session::Get().Open("Fhd035f", false, false);
    auto& show = hubara::SharedControls::Documents().ShowPreviewForm;
    const auto formText = show;
    const std::string text = SampleSheet();
    show = [&](const std::string&) { formText(text); };
    Measure(state, PrintCutSheet);
    show = formText;
}

// A warm-up first: the first sheet of a run loads fonts and settings. Two
// seconds of sheets a repetition, so that the stalls of a busy disk's
// flushes even out in each.
void SheetRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(2);
}
BENCHMARK(BM_OnePageCutSheet)->Apply(SheetRuns);
BENCHMARK(BM_ThreePageCutSheet)->Apply(SheetRuns);
BENCHMARK(BM_FourPageCutSheet)->Apply(SheetRuns);
BENCHMARK(BM_SevenPageSample)->Apply(SheetRuns);

}  // namespace
