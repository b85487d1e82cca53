// Swingara's cut sheet as a dealer pays for it: View Cut Sheet on the
// configured product form (the door width just typed, so its box loses the
// focus to the click), the viewer building its five pages (cover, unit
// recap, parts, the door's and the inline panel's glass), then Save as PDF.
// The program is started as its binary starts it, on a program folder
// filled from the delivered data, and configured as the dealer's path of
// its scenarios: a 30 x 78 door, an inline panel of 20, the options
// confirmed. "Save to database?" is answered No, so no quote row grows.
// The floor, measured in the same iterations, is libjpeg-turbo encoding the
// same pages into memory ("ratio" is path time over it), and that encode
// plus the same PDF bytes written to a fresh file and flushed to disk
// ("durable_ratio"). The viewer's close after the PDF is not timed.
//
//   build/bench/cut_sheet_viewer_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/hinge/swingara_program.h"
#include "platform/draw/picture.h"
#include "platform/draw/testing/jpeg_encode_floor.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"
#include "platform/forms/testing/user_entries.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using forms::testing::Click;
using forms::testing::Pick;
using forms::testing::Type;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Swingara started once, the product form configured; lives to the end of
// the run.
class Session {
  public:
    static Session& Get() {
        static Session* session = new Session;
        return *session;
    }

    // One View Cut Sheet to the saved PDF, in seconds; with `pages` the
    // page pictures are kept as pictures.
    double Run(std::vector<std::shared_ptr<draw::Picture>>* pages = nullptr) {
        pages_ = pages;
        // The dealer has just typed the door width.
        form_->MoveFocus(form_->Find("txtDoorWidth"));
        const auto t0 = Clock::now();
        Click(*form_, "cmdViewCutSheet");
        host_.CollectUnloaded();
        if (!saved_) throw std::runtime_error("the viewer saved no PDF");
        const double took = Seconds(*saved_ - t0);
        saved_.reset();
        return took;
    }
    const std::string& Pdf() const { return pdf_; }
    std::string Beside(const char* name) const { return home_ / name; }

  private:
    Session() {
        host_.AnswerOthers(std::string("No"));
        host_.onModal = [this](forms::Form& f) { Answer(f); };
        const forms::ProgramSpec spec = heavyglass::SwingaraProgram();
        forms::SetRegistry(spec.forms);
        spec.start({"SA"});
        forms::Form* start = host_.ActiveForm();
        if (!start || start->Name() != "StartDoor") throw std::runtime_error("no start form");
        Pick(*start, "cmbColor", "Chrome");
        Pick(*start, "cmbDrGlass", "Clear");
        Type(*start, "txtDoorWidth", "30");
        Type(*start, "txtDrHeight", "78");
        Type(*start, "txtUnitHeight", "78");
        Click(*start, "cmdContinue");
        form_ = host_.ActiveForm();
        if (!form_ || form_->Name() != "frmSwingara") throw std::runtime_error("no product form");
        Pick(*form_, "cmbHingeType", "H10  Beveled-Heavy Duty");
        Pick(*form_, "cmbLeftOfDoor", "Lev Inline", 0);
        Click(*form_, "mnuOptions");
    }

    void Answer(forms::Form& f) {
        if (f.Find("txtPanelWidth") && f.Find("cmdSave")) {
            Type(f, "txtPanelWidth", "20");
            Click(f, "cmdSave");
        } else if (f.Name() == "frmOptions") {
            Click(f, "cmdContinue");
        } else if (auto* viewer = dynamic_cast<heavyglass::frmMLine*>(&f)) {
            host_.QueueFile(pdf_);
            viewer->mnuSavePdf.UserClick();
            saved_ = Clock::now();
            if (pages_) {
                pages_->clear();
                for (const std::string& page : viewer->Doc().Pages)
                    pages_->push_back(draw::Picture::Load(page));
            }
            viewer->Close.UserClick();
        }
    }

    sys::testing::TempProgramFolder home_{sys::testing::TempProgramFolder::Fill::FromTemplate};
    const std::string pdf_ = home_ / "cut.pdf";
    forms::testing::TestHost host_;
    forms::ScopedHost scope_{host_};
    forms::Form* form_ = nullptr;
    std::optional<Clock::time_point> saved_;
    std::vector<std::shared_ptr<draw::Picture>>* pages_ = nullptr;
};

void BM_SwingaraCutSheetViewer(benchmark::State& state) {
    Session& s = Session::Get();
    std::vector<std::shared_ptr<draw::Picture>> pages;
    s.Run(&pages);
    const std::string pdf = ReadBytes(s.Pdf());
    const std::string floorFile = s.Beside("floor.pdf");
    double pathTotal = 0, floorTotal = 0, durableTotal = 0;
    for (auto _ : state) {
        const double walk = s.Run();
        const auto t0 = Clock::now();
        for (const auto& page : pages) benchmark::DoNotOptimize(bench::EncodePageFloor(*page));
        const auto t1 = Clock::now();
        bench::WriteDurably(floorFile, pdf);
        floorTotal += Seconds(t1 - t0);
        durableTotal += Seconds(Clock::now() - t0);
        pathTotal += walk;
        state.SetIterationTime(walk);
    }
    bench::SheetCounters(state, pages.size(), pathTotal, floorTotal, durableTotal);
}
// A warm-up first: the first sheet of a run loads fonts and settings.
BENCHMARK(BM_SwingaraCutSheetViewer)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinWarmUpTime(0.3)
    ->MinTime(2);

}  // namespace
