// The Design Choices dialog Options3 and its helpers of module
// SharedControls: the page of C-pull designs, the user-defined C-pull size
// and the C-pull and towel-bar combination lengths, opened modally by the
// handle options. The dialog records the design's kit code in the caption of
// the form's optCPull and span, edge and combination length in the unit
// state; CPullStyleLetter and TowelBarKindText read them back for part
// numbers and cut sheets.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/form.h"

namespace draw {
class Picture;
}

namespace hubara {

// One C-pull design of the designs page.
struct CPullDesign {
    const char* caption;
    const char* picture;  // name of the design's picture
    const char* kitCode;
    int span;            // inches
    const char* letter;  // style letter of part numbers
    const char* kind;    // towel-bar kind text; empty: by handle style
};
inline constexpr CPullDesign kCPullDesigns[] = {
    {"6\" C pull", "cpull6", "CK-6C", 6, "6", " T-Bar"},
    {"6\" Deluxe pull", "dpull6", "CK-6D", 6, "D", " Deluxe"},
    {"8\" C pull", "cpull8", "CK-8C", 8, "8", ""},
    {"8\" Crescent pull", "rpull8", "CK-8R", 8, "C", " T-Bar"},
    {"6\" Ladder pull", "lpull6", "CK-6L", 6, "L", " Ladder"},
    {"8\" Square pull", "spull8", "CK-8S", 8, "S", " T-Bar"},
    {"8\" Mitered pull", "mpull8", "CK-8M", 8, "M", " T-Bar"},
};
inline constexpr int kCPullDesignCount = 7;

// The picture shown for a design.
std::shared_ptr<draw::Picture> CPullDesignPicture(int design);

class Options3 : public forms::Form {
  public:
    Options3();

    // 1 the designs, 2 the user-defined size, 3 the combination lengths; 0
    // after a design was picked.
    int ShowOption = 0;

    // Checks span, edge and (on the combination page) the length; raises the
    // refusal as an error, else closes the dialog.
    void ValidEntry();

    forms::Frame& cp = Add<forms::Frame>("cp", {.caption = "CPull Choices"});
    forms::ControlArray<forms::Label>& OptCp = ArrayOf<forms::Label>("OptCp");
    forms::Label& lblCpull =
        Add<forms::Label>("lblCpull", {.in = &cp, .caption = "Click a design"});
    forms::Image& Image2 = Add<forms::Image>("Image2", {.in = &cp, .width = 1800, .height = 1200});

    forms::Frame& tb =
        Add<forms::Frame>("tb", {.caption = "CPull Tbar Combo Choices", .over = &cp});
    forms::OptionButton& opt18CPTB =
        Add<forms::OptionButton>("opt18CPTB", {.in = &tb, .caption = "18\" Cp/Tb Combo"});
    forms::OptionButton& opt20CPTB =
        Add<forms::OptionButton>("opt20CPTB", {.in = &tb, .caption = "20\" Cp/Tb Combo"});
    forms::OptionButton& opt24CPTB =
        Add<forms::OptionButton>("opt24CPTB", {.in = &tb, .caption = "24\" Cp/Tb Combo"});

    forms::Frame& St = Add<forms::Frame>("St", {.caption = "User Defined CPull Size", .over = &cp});
    forms::Label& lblSpan = Add<forms::Label>("lblSpan", {.in = &St, .caption = "Span of C-Pull"});
    forms::TextBox& txtSpan =
        Add<forms::TextBox>("txtSpan", {.in = &St, .caption = "6", .sameRow = true});
    forms::Label& lblEdge =
        Add<forms::Label>("lblEdge", {.in = &St, .caption = "Distance from edge to C-Pull"});
    forms::TextBox& txtEdge =
        Add<forms::TextBox>("txtEdge", {.in = &St, .caption = "2", .sameRow = true});
    forms::ControlArray<forms::CommandButton>& cmdOk = ArrayOf<forms::CommandButton>("cmdOk");

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    // The page in front is the one shown: Qt draws frames see-through.
    void ShowPage(forms::Frame& page);
    void LoadDesigns();
    void LoadUserSize();
    void LoadCombination();
    void PointAt(int design);
    void PickDesign();
    void PickLength(forms::OptionButton& option, int16_t length);
    void Ok();
};

namespace SharedControls {

// The style letter of the kit code in the open form's optCPull caption; "6"
// when it is no kit code or the form has no C-pull option.
std::string CPullStyleLetter();
// The towel-bar description after a length: inch sign and " T-Bar",
// " Ladder" or " Deluxe".
std::string TowelBarKindText();
// Shows Options3 modally on page `showOption`.
void ShowDesignChoices(int showOption);

}  // namespace SharedControls
}  // namespace hubara
