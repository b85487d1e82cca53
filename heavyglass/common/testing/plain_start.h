// A plain start form for the tests of the start itself: its caption is the
// program's title and its labels show the hand-over Start() holds, shown
// again when a later hand-over reaches the running copy.
#pragma once

#include <string>

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/profile/program.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace heavyglass::testing {

class PlainStartDoor : public forms::Form, public HandOverReceiver {
  public:
    PlainStartDoor() : Form("StartDoor") {
        const StartState& s = Start();
        SetCaption(s.Program ? s.Program->Title : "");
    }
    void ShowHandOver() {
        const StartState& s = Start();
        lblQuote.SetCaption("Quote: " + (s.PendingQuote.empty() ? "none" : s.PendingQuote));
        lblImport.SetCaption("Import: " + (s.PendingImport.empty() ? "none" : s.PendingImport));
        lblKill.SetCaption(std::string("Delete after load: ") + (s.DeleteAfterLoad ? "Yes" : "No"));
    }
    void HandOverArrived() override { ShowHandOver(); }
    void Form_Activate() override { ShowHandOver(); }

    forms::Label& lblQuote = Add<forms::Label>("lblQuote", {.width = 6000});
    forms::Label& lblImport = Add<forms::Label>("lblImport", {.width = 6000});
    forms::Label& lblKill = Add<forms::Label>("lblKill", {.width = 6000});
};

// `program` with the plain start form as its product's.
inline forms::ProgramSpec PlainStartProgram(const Program& program) {
    return ProgramSpecOf(program, {.AddForms = [](forms::FormRegistry& registry) {
                             registry.Add<PlainStartDoor>("StartDoor");
                         }});
}

}  // namespace heavyglass::testing
