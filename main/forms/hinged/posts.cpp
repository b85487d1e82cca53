// The return posts: see posts.h.
#include "main/forms/hinged/posts.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/pricing/option_pickers.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara::posts {

namespace SC = SharedControls;
using std::string;

namespace {

// Header ends: 13/16 a side at the 45-degree miter, 3/8 at 22 1/2 degrees,
// 1 1/2 butting the square-cut post. The square-cut threshold takes 3.
constexpr PostRow kRows[] = {
    {"90", true, 0.8125, "45 deg both ends", 0.6875, "45 deg ", -0.75, -0.6875, "SNAP 90  ", "Post",
     "Snap90", "90 POST  "},
    {"135", true, 0.375, "22 1/2 deg both ends", 0.3125, "22 1/2 deg ", -0.875, -0.8125, "SNAP 135",
     "Post", "Snap135", "135 POST"},
    {"ADJ", false, 1.5, "Sq Cut", 3, "", 1, 1, "ADJ POST ", "AdjustablePost", "2", ""},
};
// These references pick rows by position, so the order of the table matters: a row inserted ahead
// of the others would make CutRow hand out the wrong cut without any error.
constexpr const PostRow& k90 = kRows[0];
constexpr const PostRow& k135 = kRows[1];
constexpr const PostRow& kAdj = kRows[2];

// The hardware key of PostAngle, empty when no post hardware applies.
std::string_view HardwareKey(std::string_view postAngle) {
    // Only an exact key matches. The result is the table's own string, so the view stays valid
    // after the call, and no match gives an empty view, which AddKit reads as no hardware.
    for (const PostRow& row : kRows)
        if (postAngle == row.key) return row.key;
    return {};
}

// The shared path of the three kit functions, which differ only in the role they pass. The key is
// tested first so that an empty or unknown angle adds no line and never asks PartCode for an empty
// variant.
void AddKit(const char* role, std::string_view postAngle, int perUnit) {
    const std::string_view key = HardwareKey(postAngle);
    if (!key.empty()) SC::AddHardwareLine(SC::PartCode(role, key), perUnit);
}

}  // namespace

// There is a row for every input, even before a post is chosen, so callers need no check. The row
// lives in the constant table and callers may keep the reference.
const PostRow& CutRow(std::string_view postAngle) {
    if (postAngle == "135") return k135;
    if (postAngle == "ADJ") return kAdj;
    return k90;
}

// Swaps the whole row, not just the cut: "135" with finish 7 returns the ADJ row, so a header end
// adds 1.5 instead of 0.375, and AddPost and AddSnapPost, given that row, list the adjustable
// post. The kits below take PostAngle itself and still go by "135".
const PostRow& CutRowMatte(std::string_view postAngle, int finishIndex) {
    if (postAngle == "135" && finishIndex == kMatteBlack) return kAdj;
    return CutRow(postAngle);
}

double InlineButtAllowance(std::string_view postAngle) { return postAngle == "90" ? 0.625 : 0.375; }

double ReturnButtAllowance(std::string_view postAngle) { return postAngle == "90" ? 0.3125 : 0.5; }

// Both ends get the post allowance even when one is at a wall; the 5 comes on top. With the 90 row
// a run of 40 gives 40 + 1.625 = 41.625, or 46.625 with a wall end.
double Header(const PostRow& row, double run, bool wallEnd) {
    return run + 2 * row.headerEnd + (wallEnd ? 5 : 0);
}

// With the 135 row a run of 40 gives 40.3125 for one mitered end and 40.625 for two. With the ADJ
// row it gives 43, and miterEnds is not read.
double Threshold(const PostRow& row, double run, int miterEnds) {
    return row.mitered ? run + miterEnds * row.thresholdEnd : run + row.thresholdEnd;
}

// The row's miter text ends in a space, so the side is joined straight on: "22 1/2 deg " and
// "Right" give "22 1/2 deg Right end".
std::string EndCut(const PostRow& row, const std::string& side) {
    return row.mitered ? row.miter + side + " end" : "Sq Cut";
}

std::string HeaderCut(const PostRow& row, bool capitals) {
    return capitals && !row.mitered ? basic::UCase(row.headerCut) : row.headerCut;
}

void AddPost(const PostRow& row, int quantity, double length) {
    // An empty post name marks the adjustable row, which is listed through AddPostParts rather
    // than as a single part line. The test reads the first character, so a row must hold an empty
    // string here, not null.
    if (*row.post == '\0') {
        SC::AddPostParts(quantity, false, length);
        return;
    }
    SC::AddPartLine(quantity, SC::PartCode("Post", row.key), row.post, length, "");
}

// Role, variant and name all come from the row, so a new row needs all three to agree with each
// other.
void AddSnapPost(const PostRow& row, int quantity, double length) {
    SC::AddPartLine(quantity, SC::PartCode(row.snapRole, row.snapVariant), row.snapPost, length,
                    "");
}

void AddPostKit(std::string_view postAngle, int perUnit) { AddKit("PostKit", postAngle, perUnit); }

void AddSecondPostKit(std::string_view postAngle, int perUnit) {
    AddKit("SecondPostKit", postAngle, perUnit);
}

void AddHeavyHeaderPostPart(std::string_view postAngle, int perUnit) {
    AddKit("HeavyHeaderPost", postAngle, perUnit);
}

// Unlike the kits this has no empty-key test: an empty angle still adds the clips and takes the
// "Other" corner.
void AddButtGlazeParts(std::string_view postAngle, int clips, int corners) {
    SC::AddHardwareLine(SC::PartCode("ButtGlazeClip"), clips);
    SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", postAngle == "90" ? "90" : "Other"),
                        corners);
}

// --- the post options -------------------------------------------------------

PostChoice::PostChoice(ProductForm& f, bool with90, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraPost", {.in = in, .caption = "Post"})),
      optPost90(with90 ? &f.Add<forms::OptionButton>(string(names::optPost90),
                                                     {.in = &Frame, .caption = "&90 post"})
                       : nullptr),
      optPost135(f.Add<forms::OptionButton>(string(names::optPost135),
                                            {.in = &Frame, .caption = "&135 post"})),
      optPostAdj(f.Add<forms::OptionButton>(string(names::optPostAdj),
                                            {.in = &Frame, .caption = "AD&J post"})) {
    // Builds one click handler per post. The handler keeps the form by reference and the angle as
    // a bare pointer, so the form must outlive the buttons and the angle must be a string literal.
    // PostAngle is set before Display so that the redisplay sees the new post.
    auto choose = [&f](const char* angle) {
        return [&f, angle] {
            Unit().PostAngle = angle;
            f.Display();
        };
    };
    if (optPost90) optPost90->Click = choose("90");
    optPost135.Click = choose("135");
    optPostAdj.Click = choose("ADJ");
}

ButtressPostChoice::ButtressPostChoice(ProductForm& f, bool adjGuardsSatinSilver,
                                       forms::Control* in, bool with90, bool adjKeepsSteps)
    : post(f, with90, in),
      steplabel(f.Add<forms::Label>("steplabel", {.in = in, .caption = "Buttress step over"})),
      steps(f, in),
      ckAngButt(f.Add<forms::CheckBox>(string(names::ckAngButt),
                                       {.in = in, .caption = "Angl&ed Buttress"})),
      form_(f) {
    // The post member has already wired the plain handlers; these replace them. They capture this,
    // so the object must stay where it was built for as long as its controls can fire.
    if (post.optPost90) post.optPost90->Click = [this] { PostClicked("90", "1", false); };
    post.optPost135.Click = [this] { PostClicked("135", "0", true); };
    // The two flags are copied into the handler because they are constructor arguments and are
    // gone by the time of a click. A null step text tells PostClicked to leave the count alone.
    post.optPostAdj.Click = [this, adjGuardsSatinSilver, adjKeepsSteps] {
        PostClicked("ADJ", adjKeepsSteps ? nullptr : "0", adjGuardsSatinSilver);
    };
    ckAngButt.Click = [this] { AngledClicked(); };
    // A count typed or loaded that is not on the list goes back to "0".
    steps.Stepbox.Click = [this] {
        RefuseUnlisted();
        form_.Display();
    };
    // Leaving the box redisplays only when the text had to be replaced; a click in it redisplays
    // either way.
    steps.Stepbox.LostFocus = [this] {
        if (RefuseUnlisted()) form_.Display();
    };
}

bool ButtressPostChoice::RefuseUnlisted() {
    // StepOver gives 0 both for "0" and for text off the list, so the text itself tells them
    // apart: "3" and "0" pass, while "7" is replaced and returns true.
    if (StepOver() != 0 || steps.Stepbox.Text() == "0") return false;
    steps.Stepbox.SetText("0");
    return true;
}

bool ButtressPostChoice::Angled() const { return ckAngButt.Value() == forms::vbChecked; }

// Only an entry of the list counts: a typed "7" or "2.5" is no step-over.
int ButtressPostChoice::StepOver() const {
    const forms::ComboBox& box = steps.Stepbox;
    // The text must equal an entry exactly, and only then is it converted, so free typing never
    // reaches CDbl. No match counts as 0 steps.
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == box.Text()) return basic::CInt(basic::CDbl(box.Text()));
    return 0;
}

void ButtressPostChoice::PostClicked(const char* angle, const char* stepText,
                                     bool guardsSatinSilver) {
    Unit().PostAngle = angle;
    forms::ComboBox& box = steps.Stepbox;
    if (stepText) box.SetText(stepText);
    // Comes after the step text is written, so that while the angled buttress is checked its 0
    // overrides the count the post asked for.
    if (Angled()) {
        box.SetEnabled(false);
        box.SetText("0");
    } else {
        box.SetEnabled(true);
    }
    // The string_view makes this compare the characters; comparing the two pointers would not be
    // reliable.
    if (std::string_view(angle) == "90") {
        ckAngButt.SetEnabled(false);
        ckAngButt.SetValue(forms::vbUnchecked);
    } else {
        // Without the guard the check box is enabled for any finish; with it, finish index 1
        // disables it.
        ckAngButt.SetEnabled(!guardsSatinSilver || Unit().FinishIndex != 1);
    }
    form_.Display();
}

void ButtressPostChoice::AngledClicked() {
    forms::ComboBox& box = steps.Stepbox;
    if (Angled()) {
        SC::PickButtressLean();
        box.SetEnabled(false);
        box.SetText("0");
    } else {
        box.SetEnabled(true);
        Unit().AngledButtress = false;
    }
    // The caption follows the unit's flag, not the check box, so it is set after both branches.
    // Unchecking has just cleared the flag, which gives "Angled Buttress".
    ckAngButt.SetCaption(Unit().AngledButtress ? "Reverse Angled Buttress" : "Angled Buttress");
    form_.Display();
}

// --- the return's side and the door's place ---------------------------------

ReturnSideOptions::ReturnSideOptions(ProductForm& f, const std::string& caption, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraReturn", {.in = in, .caption = caption})),
      optRtnLeft(
          f.Add<forms::OptionButton>(string(names::optRtnLeft), {.in = &Frame, .caption = "Left"})),
      optRtnRight(f.Add<forms::OptionButton>(string(names::optRtnRight),
                                             {.in = &Frame, .caption = "Right"})) {}

DoorLocationOptions::DoorLocationOptions(ProductForm& f, bool leftRight, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraDoorLoc", {.in = in, .caption = "Door Location"})),
      first(f.Add<forms::OptionButton>(string(leftRight ? names::optDrLeft : names::optDrCenter),
                                       {.in = &Frame, .caption = leftRight ? "Left" : "Center"})),
      second(f.Add<forms::OptionButton>(string(leftRight ? names::optDrRight : names::optDrWall),
                                        {.in = &Frame, .caption = leftRight ? "Right" : "Wall"})) {
    // The handler reads then at the moment of the click, so a form can assign it after
    // construction, and an empty one is skipped. It runs between the new DoorLocation and Display,
    // so it can read the one and have its changes shown by the other.
    auto place = [this, &f](const char* where) {
        return [this, &f, where] {
            Unit().DoorLocation = where;
            if (then) then();
            f.Display();
        };
    };
    first.Click = place(leftRight ? "Left" : "Center");
    second.Click = place(leftRight ? "Right" : "Wall");
}

}  // namespace hubara::posts
