// What a configuration form's name says about it: the product line (its
// first three letters), the hybrid-door forms, the panel-only forms and the
// forms that show the hinge-line factor. Every rule keyed on the form name
// goes through these, so the name tests stay in one place.
#pragma once

#include <string>
#include <string_view>

namespace hubara {

// The line prefix: "Fhd", "Lmb", "Lqb", "Oxb", "Hvb", "Hvh", "Hvp", "Tvb".
std::string ProductLineOf(std::string_view formName);
// A hinged form whose name ends in "h" (Fhd042h).
bool IsHybridDoorForm(std::string_view formName);
// The forms without a door: names beginning "Fhd00".
bool IsPanelOnlyForm(std::string_view formName);
// The hinged line's forms (prefix "Fhd").
bool IsHingedForm(std::string_view formName);
// Forms whose Factor label shows the hinge-line factor (names beginning "F").
bool ShowsHingeFactor(std::string_view formName);
// The forms of a door over a buttress with the "N&otched Panel" box
// (Fhd248f, Fhd250f to Fhd253f, Fhd255f to Fhd257f): their units charge the
// notch on every price procedure.
bool IsNotchedPanelForm(std::string_view formName);
// The layout digits after the line prefix ("060" of Lqb060f).
std::string LayoutDigitsOf(std::string_view formName);
// A form of the layouts "060" of a bypass line: "b060" at positions 3 to 6
// (Lqb060f, Hvb060f).
bool IsBypassLayout060(std::string_view formName);
// A form whose door is two sliding lites: the five bypass lines (Lqb, Oxb,
// Lmb, Hvb, Tvb) and the hinged double door Fhd011Ff.
bool HasTwoDoorLites(std::string_view formName);
// The line the stock test is run for: "Hyb" for a hybrid-door form, else the
// line prefix.
std::string StockLineOf(std::string_view formName);

}  // namespace hubara
