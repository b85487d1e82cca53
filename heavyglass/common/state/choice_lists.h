// The choice lists of the heavy-glass dialogs and product forms: level and
// plumb choices in sixteenths, the sixteenths lists of the deducts, and the
// value of a level choice. The panel-entry, options and defaults dialogs
// fill them; the product modules forward their fillers here.
#pragma once

#include <string>

namespace forms {
class ComboBox;
}

namespace heavyglass::ChoiceLists {

// "15/16 drop" ... " 1/16 drop", "Level", " 1/16 rise" ... "15/16 rise";
// the text becomes "Level".
void FillLevelList(forms::ComboBox& combo);
// "15/16 in" ... " 1/16 in" (left out with `noInItems`), "Plumb",
// " 1/16 out" ... "15/16 out"; the text becomes "Plumb".
void FillPlumbList(forms::ComboBox& combo, bool noInItems = false);
// Cleared, then i/16 for i from first to last: "0", "1/16", "1/8" ...
void FillSixteenthsList(forms::ComboBox& combo, int first, int last);

// Inches of a level choice: 0 for "Level", else its first five characters
// as a fraction, negative for a rise.
double LevelValue(const std::string& text);

}  // namespace heavyglass::ChoiceLists
