// Slots the lite builders' tests stand a unit on.
#pragma once

#include <cstdint>

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::testing {

// A slot of that kind, width, height 80 at both ends and post angle, with
// its first buttress (a step of a notched panel).
inline PanelSlot Slot(const char* kind, double width, int post, double buttressWidth = 0,
                      double buttressHeight = 0) {
    PanelSlot s;
    s.Kind = kind;
    s.Width = width;
    s.HeightL = s.HeightR = 80;
    s.Post = static_cast<int16_t>(post);
    s.ButtressWidth = buttressWidth;
    s.ButtressHeight = buttressHeight;
    return s;
}

}  // namespace heavyglass::testing
