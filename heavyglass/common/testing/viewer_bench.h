// A heavy-glass program's cut sheet as a dealer pays for it, for the
// products' viewer benchmarks: the program started as its binary starts it,
// on a program folder filled from the delivered data, the start form filled
// and the product form configured as the product's bench says; then View
// Cut Sheet on the product form (the door width just typed, so its box loses
// the focus to the click), the viewer building its pages, and Save as PDF.
// "Save to database?" is answered No, so no quote row grows.
// The floor is libjpeg-turbo encoding the same pages into memory ("ratio"
// is path time over it), and that encode plus the same PDF bytes written to
// a fresh file and flushed to disk ("durable_ratio"); "cpu_ratio" is the
// sheet's processor time (every thread's, the viewer's close included) over
// that floor's. The viewer's close after the PDF is not on the wall clock.
//
// MeasureWarm times the sheets of one process after a first one;
// MeasureFirstSheet times the sheet a dealer always meets, the first of a
// process (each program is one): each repetition forks a child of a parent
// that has drawn nothing, which starts the program and configures the form
// untimed, lets the dealer's least pause go by (a dealer takes seconds to
// configure a door; what the program prepares meanwhile is ready), then
// times its first sheet and, after it, the floor. The first sheet's
// benchmark must run before any warm session of the same binary.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "heavyglass/common/documents/cut_sheet.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/draw/testing/jpeg_encode_floor.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"
#include "platform/forms/testing/user_entries.h"
#include "platform/sys/testing/processor_time.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::bench {

// What a product's bench states: its program, its start form filled, the
// name of its product form, that form configured, and the answers to the
// dialogs the configuration opens (true when `f` was answered).
struct ViewerProduct {
    std::function<forms::ProgramSpec()> program;
    std::function<void(forms::Form& start)> fillStart;
    std::string productForm;
    std::function<void(forms::Form& product)> configure;
    std::function<bool(forms::Form& f)> answer;
};

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using sys::testing::CpuSeconds;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The program started and its product form configured.
class ViewerSession {
  public:
    explicit ViewerSession(const ViewerProduct& product) : product_(product) {
        host_.AnswerOthers(std::string("No"));
        host_.onModal = [this](forms::Form& f) { Answer(f); };
        const forms::ProgramSpec spec = product.program();
        forms::SetRegistry(spec.forms);
        spec.start({"SA"});
        forms::Form* start = host_.ActiveForm();
        if (!start || start->Name() != "StartDoor") throw std::runtime_error("no start form");
        product.fillStart(*start);
        forms::testing::Click(*start, "cmdContinue");
        form_ = host_.ActiveForm();
        if (!form_ || form_->Name() != product.productForm)
            throw std::runtime_error("no product form");
        product.configure(*form_);
    }

    // One View Cut Sheet to the saved PDF, in seconds; with `pages` the
    // page pictures' bytes are kept, for Decode once the sheet's clocks
    // have stopped.
    double Run(std::vector<std::string>* pages = nullptr) {
        pages_ = pages;
        // The dealer has just typed the door width.
        form_->MoveFocus(form_->Find("txtDoorWidth"));
        const auto t0 = Clock::now();
        forms::testing::Click(*form_, "cmdViewCutSheet");
        host_.CollectUnloaded();
        if (!saved_) throw std::runtime_error("the viewer saved no PDF");
        const double took = Seconds(*saved_ - t0);
        saved_.reset();
        return took;
    }
    const std::string& Pdf() const { return pdf_; }
    std::string Beside(const char* name) const { return home_ / name; }

  private:
    void Answer(forms::Form& f) {
        if (product_.answer && product_.answer(f)) return;
        if (f.Name() == "frmOptions") {
            forms::testing::Click(f, "cmdContinue");
        } else if (auto* viewer = dynamic_cast<frmMLine*>(&f)) {
            host_.QueueFile(pdf_);
            viewer->mnuSavePdf.UserClick();
            saved_ = Clock::now();
            if (pages_) {
                pages_->clear();
                for (const std::string& page : viewer->Doc().Pages) {
                    auto bytes = draw::SavedPageBytes(page);
                    pages_->push_back(bytes ? *bytes : ReadBytes(page));
                }
            }
            viewer->Close.UserClick();
        }
    }

    const ViewerProduct& product_;
    sys::testing::TempProgramFolder home_{sys::testing::TempProgramFolder::Fill::FromTemplate};
    const std::string pdf_ = home_ / "cut.pdf";
    forms::testing::TestHost host_;
    forms::ScopedHost scope_{host_};
    forms::Form* form_ = nullptr;
    std::optional<Clock::time_point> saved_;
    std::vector<std::string>* pages_ = nullptr;
};

// The floor's pictures, decoded from the kept bytes: outside every clock of
// the sheet, though a profile of the whole run sees it.
inline std::vector<std::shared_ptr<draw::Picture>> Decode(const std::vector<std::string>& bytes) {
    std::vector<std::shared_ptr<draw::Picture>> pages;
    for (const std::string& b : bytes) pages.push_back(draw::Picture::FromBytes(b));
    return pages;
}

// The floor of `pages` and `pdf`: the encode alone and with the durable
// write, in seconds, and the processor time of both.
struct Floor {
    double encode, durable, cpu;
};
inline Floor MeasureFloor(const std::vector<std::shared_ptr<draw::Picture>>& pages,
                          const std::string& pdf, const std::string& file) {
    const auto t0 = Clock::now();
    const double c0 = CpuSeconds();
    for (const auto& page : pages) benchmark::DoNotOptimize(::bench::EncodePageFloor(*page));
    const auto t1 = Clock::now();
    ::bench::WriteDurably(file, pdf);
    return {Seconds(t1 - t0), Seconds(Clock::now() - t0), CpuSeconds() - c0};
}

// The sheet's processor time beside the durable floor's ("cpu_ratio"); the
// viewer's close after the PDF is in the sheet's.
inline void CpuCounters(benchmark::State& state, double cpu, double floorCpu) {
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["floor_cpu_ms"] =
        benchmark::Counter(floorCpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ratio"] = floorCpu > 0 ? cpu / floorCpu : 0;
}

// Sheets of one process after a first one, the floor in each iteration.
inline void MeasureWarm(benchmark::State& state, const ViewerProduct& product) {
    // One session a product, living to the end of the run.
    static std::map<const ViewerProduct*, ViewerSession*> sessions;
    ViewerSession*& session = sessions[&product];
    if (!session) session = new ViewerSession(product);
    std::vector<std::string> bytes;
    session->Run(&bytes);
    const std::vector<std::shared_ptr<draw::Picture>> pages = Decode(bytes);
    const std::string pdf = ReadBytes(session->Pdf());
    const std::string floorFile = session->Beside("floor.pdf");
    double pathTotal = 0, floorTotal = 0, durableTotal = 0, cpuTotal = 0, floorCpu = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        const double walk = session->Run();
        cpuTotal += CpuSeconds() - c0;
        const Floor floor = MeasureFloor(pages, pdf, floorFile);
        floorTotal += floor.encode;
        durableTotal += floor.durable;
        floorCpu += floor.cpu;
        pathTotal += walk;
        state.SetIterationTime(walk);
    }
    ::bench::SheetCounters(state, pages.size(), pathTotal, floorTotal, durableTotal);
    CpuCounters(state, cpuTotal, floorCpu);
}

// The first sheet, the next one and then the floor in a child forked for
// it: the first sheet's wall time and the child's processor time over each
// sheet, and the floor.
struct FirstSheet {
    double wall = 0, cpu = 0;
    Floor floor{0, 0, 0};
    double pages = 0;
    double nextCpu = 0;  // the same process's next sheet
};

// Between the product form shown and the View Cut Sheet click.
constexpr std::chrono::milliseconds kDealerPause{300};

inline FirstSheet RunFirstSheet(const ViewerProduct& product) {
    return ::bench::InAFreshChild<FirstSheet>([&product] {
        FirstSheet took;
        auto session = std::make_unique<ViewerSession>(product);
        std::this_thread::sleep_for(kDealerPause);
        std::vector<std::string> bytes;
        ::bench::MarkProfile(true);
        const double c0 = CpuSeconds();
        took.wall = session->Run(&bytes);
        took.cpu = CpuSeconds() - c0;
        ::bench::MarkProfile(false);
        const double c1 = CpuSeconds();
        session->Run();
        took.nextCpu = CpuSeconds() - c1;
        const std::vector<std::shared_ptr<draw::Picture>> pages = Decode(bytes);
        took.floor = MeasureFloor(pages, ReadBytes(session->Pdf()), session->Beside("floor.pdf"));
        took.pages = static_cast<double>(pages.size());
        return took;
    });
}

// Registered with one iteration a repetition, so that the aggregates are
// those of single first sheets; the sheet uses threads, so its processor
// time is printed beside.
inline void MeasureFirstSheet(benchmark::State& state, const ViewerProduct& product) {
    double pathTotal = 0, floorTotal = 0, durableTotal = 0, cpuTotal = 0, floorCpu = 0, pages = 0;
    double nextCpu = 0;
    for (auto _ : state) {
        const FirstSheet took = RunFirstSheet(product);
        nextCpu += took.nextCpu;
        pathTotal += took.wall;
        floorTotal += took.floor.encode;
        durableTotal += took.floor.durable;
        cpuTotal += took.cpu;
        floorCpu += took.floor.cpu;
        pages = took.pages;
        state.SetIterationTime(took.wall);
    }
    ::bench::SheetCounters(state, static_cast<std::size_t>(pages), pathTotal, floorTotal,
                           durableTotal);
    CpuCounters(state, cpuTotal, floorCpu);
    ::bench::NextSheetCounters(state, cpuTotal, nextCpu, floorCpu);
}

inline void FirstSheetRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

// A warm-up first: the first sheet of a run loads fonts and settings.
inline void WarmRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseManualTime()->MinWarmUpTime(0.3)->MinTime(2);
}

}  // namespace heavyglass::bench
