// The two-return forms' control groups and cuts: see return_cuts.h.
#include "main/forms/hinged/two_returns/return_cuts.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/finishes.h"

namespace hubara::returns {

using forms::OptionButton;
using std::string;

SideFrame::SideFrame(ProductForm& f, const string& frame, const string& caption,
                     std::string_view first, std::string_view second, const string& firstCaption,
                     const string& secondCaption)
    : Frame(f.Add<forms::Frame>(frame, {.caption = caption})),
      First(f.Add<OptionButton>(string(first), {.in = &Frame, .caption = firstCaption})),
      Second(f.Add<OptionButton>(string(second),
                                 {.in = &Frame, .caption = secondCaption, .sameRow = true})) {}

SeatConditions::SeatConditions(ProductForm& f)
    : lblLev1(f, names::lblLev1, "Level"),
      lblLev2(f, returns::lblLev2, "Level"),
      lblPlm1(f, names::lblPlm1, "Plumb") {}

ButtressOptions::ButtressOptions(ProductForm& f)
    : hinge(f), ckNo116(blocks::Check(f, names::ckNo116, "No 116")), options(f) {}

PostFrame::PostFrame(ProductForm& f, bool with90)
    : Frame(f.Add<forms::Frame>("fraPost", {.caption = "Post"})),
      optPost90(with90 ? &f.Add<OptionButton>(string(names::optPost90),
                                              {.in = &Frame, .caption = "&90 post"})
                       : nullptr),
      optPost135(
          f.Add<OptionButton>(string(names::optPost135), {.in = &Frame, .caption = "&135 post"})),
      optPostAdj(
          f.Add<OptionButton>(string(names::optPostAdj), {.in = &Frame, .caption = "AD&J post"})) {}

// A 90 corner takes 13/16 on each piece it joins, a 135 corner 3/8; a
// header's wall end 5 more. Square cuts meet the adjustable post.
const PostCuts kCuts90{6.625, 1.625, 0.6875, 1.375, "45 deg", "Both ends"};
const PostCuts kCuts135{5.75, 0.75, 0.3125, 0.625, "22 1/2 deg", "both ends"};
const PostCuts kCutsAdj{8, 3, 3, 3, "", ""};

const PostCuts& CutsFor(const string& post, bool matteBlackSquare, const PostCuts& otherwise) {
    if (post == "ADJ") return kCutsAdj;
    if (post == "90") return kCuts90;
    if (post != "135") return otherwise;
    if (matteBlackSquare && Unit().FinishIndex == SharedControls::kMatteBlack) return kCutsAdj;
    return kCuts135;
}

string HeaderComment(const PostCuts& cuts) {
    return *cuts.angle ? string(cuts.angle) + " both ends" : "Sq Cut";
}

string ThresholdComment(const PostCuts& cuts, const string& end, bool weep) {
    string text = !*cuts.angle  ? string("Sq Cut")
                  : end.empty() ? string(cuts.angle) + " " + cuts.both
                                : string(cuts.angle) + " " + end + " end";
    return weep ? text + " & Weep holes" : text;
}

GlassLine SeatGlass(int glass, const string& side, double level, double plumb) {
    return {.glass = glass,
            .across = 2,
            .verticalWithWidth = true,
            .drawn = level != 0 || plumb != 0,
            .side = side,
            .level = level,
            .plumb = plumb};
}

}  // namespace hubara::returns
