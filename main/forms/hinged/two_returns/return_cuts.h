// The pieces of the two-return forms below the form classes: their control
// groups and the threshold cut comments.
#pragma once

#include <string>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/posts.h"

namespace hubara::returns {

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

}  // namespace hubara::returns
