// The live checks of a product form (frmSwingara.LiveErrors and its later
// products' versions): a table of rows, each appending its message lines
// to the warning box (txtWarn) or the error box (txtError). A product
// states its rows; a later product edits the table it builds on (replaces,
// removes or adds rows by key). The boxes are rebuilt from their headings
// on every run; a box shows only while it holds a message ("!").
// CheckErrors runs them before the price view and the cut sheet and blocks
// while an error line stands, unless an in-house user typed the override
// code (a setting of the in-house installation) at the error box.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace heavyglass {

enum class CheckBox { Warning, Error, None };

struct LiveErrorRow {
    std::string Key;
    CheckBox Box = CheckBox::Error;
    // The row's messages; none when its condition does not hold.
    std::function<std::vector<std::string>()> Lines;
};
using LiveErrorRows = std::vector<LiveErrorRow>;

// Table edits by key; false when the key is not in the table.
bool ReplaceRow(LiveErrorRows& rows, const std::string& key, LiveErrorRow row);
bool RemoveRow(LiveErrorRows& rows, const std::string& key);
bool InsertRowAfter(LiveErrorRows& rows, const std::string& key, LiveErrorRow row);

inline constexpr const char* kWarningHeading = "Warnings: (no warranty if ignored)";
inline constexpr const char* kErrorHeading = "Errors: ";

// "! Enter Door Width", "! Enter Door Height" and "! Enter Unit Height",
// each with `ending`, for the form's boxes that are empty or "0".
std::vector<std::string> MissingEntries(const forms::Form& form, const char* ending);

// Rewrites both boxes of `form`: the headings, then each row's lines in
// table order (each line ends in a line break). While `loading`, the
// headings alone. Sets the unit's HasWarnings.
void LiveErrors(forms::Form& form, const LiveErrorRows& rows, bool loading);

// The blocking check: the entry error flag cleared, the live checks run,
// then blocked (the flag set, "Correct errors before continuing") while the
// error box holds a message and no override was given. A glass size limit
// that failed blocks even with the override, and says so. True when the
// command is to stop.
bool CheckErrors(forms::Form& form, const std::function<void()>& liveErrors);

// Rows the products' tables share. Parts of a cut-length family (the
// catalogue's role) whose cuts exceed their stock length, one line each,
// with the part's finish number and description when `described`.
std::vector<std::string> StockLengthLines(const std::string& family, bool described);
// Each part listed with a quantity and no price, as not available; none
// while prices are withheld (the price warning tells that once).
std::vector<std::string> NoPriceLines();
// Each lite not KD: too heavy to supply, too narrow to polish.
std::vector<std::string> LiteWeightAndPolishLines();
// The rows of that name every product's table has: Rain glass priced on
// request, the price warnings, a quantity below one.
LiveErrorRow RainRow(const std::string& glass);
// The price warnings go to `box`: a program that shows no withheld price
// blocks on them.
LiveErrorRow PricesRow(CheckBox box = CheckBox::Warning);
LiveErrorRow QuantityRow();
// The cut parts longer than their stock ("StockLengths") and the seals
// and sweeps, described ("SealLengths", to `sealBox`).
LiveErrorRow StockLengthsRow();
LiveErrorRow SealLengthsRow(CheckBox sealBox = CheckBox::Error);
// Each panel whose glass is not KD, left then right at every slot, by
// `check` of its height at the centre side (a line, or empty when it fits).
LiveErrorRow PanelHeightRow(std::function<std::string(const std::string& height)> check);
// The lines of a condition: its text when it holds, else none.
inline std::vector<std::string> LinesWhen(bool condition, const std::string& text) {
    return condition ? std::vector<std::string>{text} : std::vector<std::string>{};
}

// The error box's right button: an in-house user is asked for the override
// code; the answer is kept for the next check. A dealer is asked nothing.
void PromptOverride();
// [General] OverrideCode of the settings; without it no answer overrides.
std::string OverrideCode();

}  // namespace heavyglass
