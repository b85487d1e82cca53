// The pieces of the two-return forms below the form classes: their control
// groups, the threshold cut comments, and a panel glass line of the cut
// sheet (plain or a detail drawing).
#pragma once

#include <string>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/posts.h"

namespace hubara::returns {

// Places of the plan values (PlanCoordinates).
inline constexpr int kPlanInline = 0;
inline constexpr int kPlanReturn1 = 4;
inline constexpr int kPlanReturn2 = 5;
inline constexpr int kPlanRise1 = 6;
inline constexpr int kPlanRise2 = 7;
inline constexpr int kPlanHeight = 8;

// The seat's slopes along return 1 and 2 and the plumb of its wall.
struct SeatConditions {
    explicit SeatConditions(ProductForm& form);
    blocks::PickerLabel lblLev1;
    blocks::PickerLabel lblLev2;
    blocks::PickerLabel lblPlm1;
};

// The hinge side, "No 116" and the standard door options of the buttress
// forms.
struct ButtressOptions {
    explicit ButtressOptions(ProductForm& form);
    blocks::HingeSideOptions hinge;
    forms::CheckBox& ckNo116;
    blocks::StandardDoorOptions options;
};

// The post a unit's cuts follow where an unchosen post cuts as the 135
// (with the Matte Black rule when `matteBlackSquare`).
const posts::PostRow& CutRow135(const std::string& post, bool matteBlackSquare);

// "22 1/2 deg Left end & Weep holes", "... both ends ...", "Sq Cut & Weep
// holes"; `end` empty for both ends; `weep` adds the weep holes.
std::string ThresholdComment(const posts::PostRow& row, const std::string& end, bool weep);

// One panel glass of the cut sheet: slot `glass`, the counts n of its
// horizontal and vertical bead footage (the vertical one adding the width
// at 2 when `verticalWithWidth`), drawn or plain, and the drawing's side,
// conditions, polish mode and towel bar (its length, holes from the slot's
// own glass).
struct GlassLine {
    int glass = 1;
    int across = 4;
    int up = 4;
    bool verticalWithWidth = false;
    bool drawn = false;
    std::string side;
    double level = 0;
    double plumb = 0;
    int polish = 0;
    int towelBar = 0;
    int plainPolish = 0;
};

// A glass standing on a seat: its bead counted across at 2 and up with its
// width, drawn on `side` when its seat slopes or its wall is out of plumb.
GlassLine SeatGlass(int glass, const std::string& side, double level, double plumb);

}  // namespace hubara::returns
