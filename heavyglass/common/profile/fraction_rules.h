// How a program writes and reads dimension texts (Program::Fractions,
// state/dimensions.h).
#pragma once

namespace heavyglass::SharedControls {

enum class FractionRules {
    Standard,       // zero is ""; a plain number stays as it was typed
    SixteenthGrid,  // zero is "0"; entries always come back on the sixteenth grid
};

}  // namespace heavyglass::SharedControls
