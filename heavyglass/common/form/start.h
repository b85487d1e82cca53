// The start of every heavy-glass program (module SharedControls, Main): the
// "SA" check, the hand-over Hubara left in the program's settings section,
// the one running copy (a later start, or Hubara with new work, reaches it
// and it takes the new hand-over); each product registers its own start
// form under the profile's StartForm name. Used by the products' program
// specs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "heavyglass/common/profile/program.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace heavyglass {

// The knock message that tells a running copy to take the hand-over keys
// again.
inline constexpr const char* kHandOverMessage = "handover";

namespace SharedControls {

// The start: `args` are the program's own arguments. Anything but exactly
// "SA" shows "This program cannot be run standalone." and ends the program
// before anything is read or written. A copy already running gets this
// start's knock (it takes the hand-over) and this one ends.
void Main(const Program& program, const std::vector<std::string>& args);

// Reads the user's hand-over keys and KillQuote of the program's section
// into Start(), then stores "False" under KillQuote.
void TakeHandOver();

// Takes the knocks waiting at the running copy (the host's event loop does
// it as they arrive); the number taken.
int ProcessHandOvers();

// Gives up the running-copy lock (at the end of the run; between tests).
void ReleaseRunningCopy();

}  // namespace SharedControls

// A start form: a hand-over that reaches the running copy while it is shown
// is taken at once, as one handed over at the start. While the product form
// is open the work waits in Start() (and in the settings) and the start form
// takes it when it shows again: the unit on the counter is not thrown away.
class HandOverReceiver {
  public:
    virtual ~HandOverReceiver() = default;
    virtual void HandOverArrived() = 0;
};

// What a product adds to the shared program: its start form (under the
// profile's StartForm name) and its product form, the notch picture of its
// deducts dialogs (none: the shared one), and its own print-state fields.
struct ProductProgram {
    void (*AddForms)(forms::FormRegistry& registry) = nullptr;
    void (*NotchPicture)(forms::PictureBox& box) = nullptr;
    std::optional<std::string> (*Field)(std::string_view field) = nullptr;
};

// A product's program: the start, the product's forms with the defaults
// dialog and the parts view, and its print-state fields ahead of the
// product form's and the start's.
forms::ProgramSpec ProgramSpecOf(const Program& program, const ProductProgram& product);

}  // namespace heavyglass
