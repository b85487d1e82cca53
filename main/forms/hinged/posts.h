// The return posts of the hinged line, once for every form with a return:
// for each post the cut of the headers and thresholds that meet it, the
// allowances of butt-glazed glass, the wall-jamb T-holds under butt-glazed
// glass, the names of its posts, and its hardware kits; and the post
// options with their handlers (the plain choice, or the one that also
// drives the buttress step-over and the angled buttress).
//
// Two keys pick a row. The cut follows the post's cut scheme: every value
// other than "135" and "ADJ" (an empty one too) cuts as the 90 post, and
// forms with the Matte Black rule cut the 135 post square like the ADJ
// post. The glass allowances and the hardware follow PostAngle itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "main/forms/blocks/options.h"
#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::posts {

struct PostRow {
    const char* key;         // "90", "135", "ADJ"
    bool mitered;            // false: cut square at the post
    double headerEnd;        // header length added at each post end
    const char* headerCut;   // comment of a header line
    double thresholdEnd;     // 119 threshold added at each mitered end
    const char* miter;       // "45 deg ", "22 1/2 deg ", empty
    double inlineButtTHold;  // wall-jamb T-hold under a butt-glazed inline, to its width
    double returnButtTHold;  // the same under a butt-glazed return
    const char* snapPost;    // the post standing on a buttress
    const char* snapRole;    // its part (role, variant)
    const char* snapVariant;
    const char* post;  // the full-height post, empty: the adjustable pair
};

inline constexpr int kMatteBlack = 7;

// The cut scheme of a post angle.
const PostRow& CutRow(std::string_view postAngle);
// The same with the Matte Black rule.
const PostRow& CutRowMatte(std::string_view postAngle, int finishIndex);

// Butt-glazed glass grows at the post: the inline 5/8 at the 90 post, else
// 3/8; the return 5/16 at the 90 post, else 1/2.
double InlineButtAllowance(std::string_view postAngle);
double ReturnButtAllowance(std::string_view postAngle);

// A header over `run` with both ends at posts, 5 longer where it reaches a
// wall; a 119 threshold over `run` with `miterEnds` ends at posts (a square
// cut adds 3 whatever the ends).
double Header(const PostRow& row, double run, bool wallEnd);
double Threshold(const PostRow& row, double run, int miterEnds);
// "45 deg Left end", or the square cut's "Sq Cut".
std::string EndCut(const PostRow& row, const std::string& side);
// The header comment, the square cut in capitals where a form writes it so.
std::string HeaderCut(const PostRow& row, bool capitals = false);

// The full-height post line: "90 POST  ", "135 POST", or the adjustable
// post and receiver (second pair) of that length.
void AddPost(const PostRow& row, int quantity, double length);
// The post on a buttress: "SNAP 90  ", "SNAP 135" or "ADJ POST ".
void AddSnapPost(const PostRow& row, int quantity, double length);

// Hardware by PostAngle: nothing for an empty or other value.
void AddPostKit(std::string_view postAngle, int perUnit = 1);
void AddSecondPostKit(std::string_view postAngle, int perUnit = 1);
void AddHeavyHeaderPostPart(std::string_view postAngle, int perUnit = 1);
// Butt-glaze clips and the corners of the 90 post or of the others, a unit.
void AddButtGlazeParts(std::string_view postAngle, int clips = 2, int corners = 1);

// optPost90 "&90 post", optPost135 "&135 post", optPostAdj "AD&J post" in
// the frame "Post"; each click sets PostAngle and redisplays. A form
// without the 90 post passes with90 false (optPost90 is then null).
struct PostChoice {
    explicit PostChoice(ProductForm& form, bool with90 = true, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton* optPost90;
    forms::OptionButton& optPost135;
    forms::OptionButton& optPostAdj;
};

// The post of a return on a buttress, with the step-over box (Stepbox,
// "Buttress step over", 0 to 5) and "Angl&ed Buttress": the 90 post sets
// one step and rules the angled buttress out, the 135 and ADJ posts reset
// the steps, and an angled buttress (its lean picked in the buttress
// picker) locks the steps at 0. `adjGuardsSatinSilver`: the ADJ post
// enables the angled buttress only off Satin Silver, as the 135 post does;
// `adjKeepsSteps`: the ADJ post leaves the step boxes as they stand (still
// 0 under an angled buttress). A form without the 90 post passes with90
// false.
struct ButtressPostChoice {
    ButtressPostChoice(ProductForm& form, bool adjGuardsSatinSilver, forms::Control* in = nullptr,
                       bool with90 = true, bool adjKeepsSteps = false);
    PostChoice post;
    forms::Label& steplabel;
    blocks::StepBox steps;
    forms::CheckBox& ckAngButt;
    bool Angled() const;
    // The number in the step box.
    int StepOver() const;

  private:
    void PostClicked(const char* angle, const char* stepText, bool guardsSatinSilver);
    void AngledClicked();
    // Puts "0" in place of a count that is not one of the list's entries;
    // true when it did.
    bool RefuseUnlisted();
    ProductForm& form_;
};

// optRtnLeft, optRtnRight in their frame ("Return Location" unless the
// form names it otherwise); the product form's side family wires them.
struct ReturnSideOptions {
    explicit ReturnSideOptions(ProductForm& form, const std::string& caption = "Return Location",
                               forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optRtnLeft;
    forms::OptionButton& optRtnRight;
};

// The door's place in the front, frame "Door Location": optDrCenter
// "Center" and optDrWall "Wall" (or, with `leftRight`, optDrLeft "Left"
// and optDrRight "Right"). Each click sets DoorLocation, runs `then` (the
// form's own enabling) and redisplays.
struct DoorLocationOptions {
    explicit DoorLocationOptions(ProductForm& form, bool leftRight = false,
                                 forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& first;   // optDrCenter / optDrLeft
    forms::OptionButton& second;  // optDrWall / optDrRight
    std::function<void()> then;
};

}  // namespace hubara::posts
