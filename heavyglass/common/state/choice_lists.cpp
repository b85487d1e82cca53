/*
 * Fills combo boxes with sixteenths and turns a chosen level text back into inches. The fillers
 * and LevelValue depend on the same layout: a five-character fraction, a blank, then the word.
 */
#include "heavyglass/common/state/choice_lists.h"

#include "heavyglass/common/state/dimensions.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace heavyglass::ChoiceLists {

namespace {

// Padded to five characters so that the word lines up in the list.
constexpr const char* kFractions[] = {"15/16", " 7/8 ", "13/16", " 3/4 ", "11/16",
                                      " 5/8 ", " 9/16", " 1/2 ", " 7/16", " 3/8 ",
                                      " 5/16", " 1/4 ", " 3/16", " 1/8 ", " 1/16"};

void AddFractions(forms::ComboBox& combo, const std::string& word, bool downwards) {
    for (int k = 0; k < 15; ++k)
        combo.AddItem(std::string(kFractions[downwards ? k : 14 - k]) + " " + word);
}

}  // namespace

// Appends without clearing, so a second call would double the entries.
void FillLevelList(forms::ComboBox& combo) {
    AddFractions(combo, "drop", true);
    combo.AddItem("Level");
    AddFractions(combo, "rise", false);
    combo.SetText("Level");
}

void FillPlumbList(forms::ComboBox& combo, bool noInItems) {
    if (!noInItems) AddFractions(combo, "in", true);
    combo.AddItem("Plumb");
    AddFractions(combo, "out", false);
    combo.SetText("Plumb");
}

void FillSixteenthsList(forms::ComboBox& combo, int first, int last) {
    combo.Clear();
    // Zero is written out because FormatFraction can return an empty text for it.
    for (int k = first; k <= last; ++k)
        combo.AddItem(k == 0 ? "0" : SharedControls::FormatFraction(k / 16.0));
}

// " 1/2 rise" gives "1/2" from its first five characters, then -0.5; the same drop gives 0.5.
// Unreadable text leaves 0.
double LevelValue(const std::string& text) {
    if (text.empty() || text == "Level") return 0;
    double v = 0;
    basic::IgnoringErrors(
        [&] { v = SharedControls::ParseFraction(basic::Trim(basic::Left(text, 5))); });
    return basic::Right(text, 4) == "rise" ? -v : v;
}

}  // namespace heavyglass::ChoiceLists
