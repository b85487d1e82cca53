// A heavy-glass program's start to its product form as a dealer meets it,
// for the whole-process start-up benchmark: the program's own runner (the
// desktop host loaded from its module) started with "SA", its start form
// shown and painted ("start form" on its output), then, after the second a
// dealer takes at the least to fill it, filled and Continue clicked
// ("continue"), and the product form shown and painted ("product form");
// then it ends. Exit 0 only when the product form came. Built once a program
// (PROBE_SWINGARA, PROBE_GLIDARA, PROBE_AXLARA), each linking only its own
// product.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "heavyglass/common/form/start.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/qt/run.h"
#if defined(PROBE_SWINGARA)
#include "heavyglass/hinge/swingara_program.h"
#elif defined(PROBE_GLIDARA)
#include "heavyglass/roller/glidara_program.h"
#elif defined(PROBE_AXLARA)
#include "heavyglass/pivothinge/axlara_program.h"
#endif

namespace {

void Say(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// One entry of the start form as a dealer makes it: a list entry picked, or
// a box typed into.
struct Entry {
    enum { Pick, Type } how;
    const char* control;
    const char* value;
};

#if defined(PROBE_SWINGARA)
forms::ProgramSpec Spec() { return heavyglass::SwingaraProgram(); }
constexpr const char* kProductForm = "frmSwingara";
const std::vector<Entry> kEntries = {{Entry::Pick, "cmbColor", "Brushed Nickel"},
                                     {Entry::Pick, "cmbDrGlass", "Clear"},
                                     {Entry::Type, "txtDoorWidth", "30"},
                                     {Entry::Type, "txtDrHeight", "80"}};
#elif defined(PROBE_GLIDARA)
forms::ProgramSpec Spec() { return heavyglass::GlidaraProgram(); }
constexpr const char* kProductForm = "frmDereVevo";
const std::vector<Entry> kEntries = {{Entry::Type, "txtOpening", "60"},
                                     {Entry::Pick, "cmbColor", "Brushed Stainless"},
                                     {Entry::Pick, "cmbDrGlass", "Clear"},
                                     {Entry::Type, "txtDrHeight", "78"}};
#elif defined(PROBE_AXLARA)
forms::ProgramSpec Spec() { return heavyglass::AxlaraProgram(); }
constexpr const char* kProductForm = "frmAxlara";
const std::vector<Entry> kEntries = {{Entry::Pick, "DoorStyle", "Curb to Wall Block"},
                                     {Entry::Pick, "cmbColor", "Chrome"},
                                     {Entry::Pick, "cmbDrGlass", "Clear"},
                                     {Entry::Type, "txtDoorWidth", "30"},
                                     {Entry::Type, "txtDrHeight", "80"},
                                     {Entry::Type, "txtUnitHeight", "80"}};
#endif

void Enter(forms::Form& start, const Entry& e) {
    forms::Control* control = start.Find(e.control);
    if (!control) std::_Exit(3);
    if (e.how == Entry::Pick) {
        auto* list = dynamic_cast<forms::ListControl*>(control);
        if (!list) std::_Exit(3);
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == e.value) return list->UserPick(i);
        std::_Exit(3);
    }
    auto* box = dynamic_cast<forms::TextBox*>(control);
    if (!box || !start.MoveFocus(box)) std::_Exit(3);
    box->UserText(e.value);
}

}  // namespace

int main(int argc, char** argv) {
    // A message box would wait for a person: such a run ends unfinished.
    alarm(60);
    forms::ProgramSpec spec = Spec();
    auto start = spec.start;
    spec.start = [start](const std::vector<std::string>& args) {
        start(args);
        forms::Form* form = forms::host().ActiveForm();
        if (!form) std::_Exit(2);
        forms::host().DoEvents();
        Say("start form\n");
        // The dealer's second, with the event loop turning as it does while
        // a dealer types: what the program prepares meanwhile gets done.
        const auto filled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < filled) {
            forms::host().DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const Entry& e : kEntries) Enter(*form, e);
        auto* next = form->Find("cmdContinue");
        if (!next) std::_Exit(2);
        Say("continue\n");
        next->UserClick();
        forms::Form* product = forms::host().ActiveForm();
        if (!product || product->Name() != kProductForm) std::_Exit(2);
        forms::host().DoEvents();
        Say("product form\n");
        // QUORVEX_PROBE_STAY_MS: the dealer stays that long on the product
        // form, so that a peak holds what the program does there meanwhile.
        const char* stay = std::getenv("QUORVEX_PROBE_STAY_MS");
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(stay ? std::atoi(stay) : 0);
        while (std::chrono::steady_clock::now() < until) {
            forms::host().DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        heavyglass::SharedControls::ReleaseRunningCopy();
        std::_Exit(0);
    };
    return qthost::RunProgram(argc, argv, spec);
}
