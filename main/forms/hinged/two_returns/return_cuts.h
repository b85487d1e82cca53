// The pieces of the two-return forms below the form classes: their control
// groups (a two-way side frame, the post options), the cut allowances of
// the headers and thresholds by post, and a panel glass line of the cut
// sheet (plain or a detail drawing).
#pragma once

#include <string>
#include <string_view>

#include "main/forms/blocks/unit.h"
#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::returns {

inline constexpr std::string_view lblWall2 = "lblWall2";
inline constexpr std::string_view lblPlm3 = "lblPlm3";
inline constexpr std::string_view lblLev2 = "lblLev2";

// Places of the plan values (PlanCoordinates).
inline constexpr int kPlanInline = 0;
inline constexpr int kPlanReturn1 = 4;
inline constexpr int kPlanReturn2 = 5;
inline constexpr int kPlanRise1 = 6;
inline constexpr int kPlanRise2 = 7;
inline constexpr int kPlanHeight = 8;

// Two option buttons in a frame ("Door Location": optDrLeft, optDrRight).
struct SideFrame {
    SideFrame(ProductForm& form, const std::string& frame, const std::string& caption,
              std::string_view first, std::string_view second,
              const std::string& firstCaption = "Left", const std::string& secondCaption = "Right");
    forms::Frame& Frame;
    forms::OptionButton& First;
    forms::OptionButton& Second;
};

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

// optPost90 (when `with90`), optPost135 and optPostAdj in their frame.
struct PostFrame {
    PostFrame(ProductForm& form, bool with90);
    forms::Frame& Frame;
    forms::OptionButton* optPost90 = nullptr;
    forms::OptionButton& optPost135;
    forms::OptionButton& optPostAdj;
};

// How headers and thresholds are cut at the corners of one post: what a
// header that ends at a wall and one between two corners grows by, the
// same for a threshold, and the cut's words.
struct PostCuts {
    double wallHeader;
    double cornerHeader;
    double wallThreshold;
    double cornerThreshold;
    const char* angle;  // "45 deg", "22 1/2 deg", empty for square cuts
    const char* both;   // "both ends" / "Both ends"
};
extern const PostCuts kCuts90;
extern const PostCuts kCuts135;
extern const PostCuts kCutsAdj;
// The cuts of a unit's post: "ADJ" square, "135" square as well with Matte
// Black when `matteBlackSquare`; `otherwise` for an unchosen post.
const PostCuts& CutsFor(const std::string& post, bool matteBlackSquare, const PostCuts& otherwise);

// "45 deg both ends", or "Sq Cut".
std::string HeaderComment(const PostCuts& cuts);
// "22 1/2 deg Left end & Weep holes", "... both ends ...", "Sq Cut & Weep
// holes"; `end` empty for both ends; `weep` adds the weep holes.
std::string ThresholdComment(const PostCuts& cuts, const std::string& end, bool weep);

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
