// Entry handlers and the finding boxes of module SharedControls: a typed
// door width, unit height or panel length is checked, taken up to the next
// sixteenth, stored in the unit state and the open form redrawn; the
// level-opening prompts fill the inline boxes from the total opening; the
// steam-unit box opens its dialog; and the warning and error boxes are
// reset, filled one "! " line a finding, and shown only while they hold one.
// Only an error line blocks pricing and printing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace forms {
class TextBox;
}

namespace hubara::SharedControls {

inline constexpr const char* kWarningsHeader = "Warnings: (no warranty if ignored)";
inline constexpr const char* kErrorsHeader = "Errors: ";
inline constexpr const char* kCorrectErrors = "Correct errors before continuing";

// Both boxes back to their header line.
void ResetErrorBoxes();
// Each box visible exactly while it holds a "!".
void ShowErrorBoxes();
// Appends one finding line ("! ..." and a line break) to a box of the open
// form; a form without the box takes none.
void AddWarning(const std::string& text);
void AddError(const std::string& text);
// The error box holds an error line.
bool HasErrors();

// Lost focus of an inline, return or rise box: the value goes into `field`
// and the form is redrawn; an empty box stores 0 without a redraw; a text
// that is no length, a negative one included, is refused and the box set
// to "0".
void CheckPanelEntry(forms::TextBox& box, double& field);
// Lost focus of txtDoorWidth into DoorWidth; with `askOpening` the form's
// level-opening prompt runs before the redraw.
void CheckDoorEntry(bool askOpening);
// Click and lost focus of cmbUnitHeight into UnitHeight.
void CheckHeightEntry();
// A rise below 1/4 inch or less than 3 1/2 inches below the unit height is
// an error line naming the limit it broke.
void CheckRise(const forms::TextBox* box, double rise);

// The "Total Opening" prompts: an empty inline box gets the level opening
// typed less the door width (two boxes share it equally); a set inline may
// be adjusted to keep the level opening after a new door width.
void AskLevelOpening(forms::TextBox& inlineBox);
void AskLevelOpeningEqual(forms::TextBox& firstInline, forms::TextBox& secondInline);

// The towel bar of a panel glass as "length,x,y": centred across the glass
// and at half its height, or above the rise (an error line when the rise
// leaves no room). Empty for no bar.
std::string TowelBarHoleLayout(const std::string& widthText, const std::string& heightText,
                               int length, std::optional<double> rise = std::nullopt);

// The steam-unit dialog (shown modally; it sets the transom option and the
// door height): pricing's Steamf unless another is put in; SelectSteamUnit
// raises RuntimeError when it was taken out (nullptr).
void InstallSteamUnitDialog(std::function<void()> show);
// Click of Check1 ("Steam Unit").
void SelectSteamUnit();

}  // namespace hubara::SharedControls
