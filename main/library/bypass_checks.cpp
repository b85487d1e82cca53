// Live checks of bypass units: see bypass_checks.h.
#include "main/library/bypass_checks.h"

#include <initializer_list>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/dimensions.h"
#include "main/library/door_options.h"
#include "main/library/entry_checks.h"
#include "main/library/live_checks.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace hubara::SharedControls {

namespace {

bool In(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The product line of the open form, read once by CheckBypassUnit and handed to the checks below
// it.
std::string Line() { return ProductLineOf(ActiveFormName()); }

// Quantity, colour, height, width, glass and bead; the bead loses its inch
// marks first.
void CheckBypassEntries(const std::string& line) {
    const UnitState& u = Unit();
    const std::string qty = basic::Trim(ControlText(names::cmbQty));
    // The numeric test comes first, so CDbl is not reached with text it cannot convert.
    if (!basic::IsNumeric(qty) || basic::CDbl(qty) <= 0) AddError("! Enter unit quantity.");
    if (ControlText(names::cmbColors).empty()) AddError("! Select a unit color.");
    const std::string height = ControlText(names::cmbUnitHeight);
    // The box holds a length or a height code; a refused entry shows "0".
    if (height.empty() || (basic::IsNumeric(height) && basic::CDbl(height) == 0))
        AddError("! Enter unit height.");
    if (u.DoorWidth < MetricLimit(12)) AddError("! Enter unit width. Min " + InchText(12));
    if (ControlText(names::DrGlass1).empty()) AddError("! Select door glass.");
    // Stays empty when the form has no DrBead box, so such a form gets the bead error as well.
    std::string bead;
    if (auto* box = CurrentControl<forms::ComboBox>(names::DrBead)) {
        bead = basic::Replace(box->Text(), "\"", "");
        // The stripped text goes back into the box, so 3/16" becomes 3/16 there too and matches
        // the plain texts compared below.
        box->SetText(bead);
    }
    if (bead.empty()) AddError("! Select door bead/thickness.");
    // These two tests also hold for an empty bead, so an Lmb or Tvb form with none chosen gets two
    // errors.
    if (line == "Lmb" && bead != "3/16" && bead != "1/4")
        AddError("! Select 3/16 or 1/4 door glass thickness .");
    if (line == "Tvb" && bead != "1/4" && bead != "3/8")
        AddError("! Select 1/4 or 3/8 door glass thickness .");
    if (u.FinishIndex == 6 && u.CustomColor.empty()) AddError("! Enter name of custom color.");
}

// Handle and towel-bar styles the finish, glass or bar length rule out.
void CheckBypassHandles(const std::string& line) {
    const UnitState& u = Unit();
    const int style = u.HandleStyle;
    const int finish = u.FinishIndex;
    const double bar = u.TowelBarSize;
    if (line == "Lmb" && style == 4 && ControlText(names::DrGlass1) != "KD")
        AddError("! No T-Bar option is only available in KD.");
    // Finishes 0, 7 and 9 are refused with an error for handle style 0, while finish 8 only brings
    // a warning.
    if (line == "Lmb" && style == 0) {
        if (finish == 0 || finish == 9)
            AddError("! Acrylic T-Bar is no longer available in this color.");
        if (finish == 7) AddError("! Acrylic T-Bar is not available in Matte Black.");
        if (finish == 8) AddWarning("! Acrylic T-Bar is being phased out.");
    }
    // Only finishes 0, 7, 8 and 9 are accepted with handle style 6.
    if (style == 6 && !In(finish, {0, 9, 8, 7}))
        AddError("! Metal T-Bar option is not available in this color.");
    // Length and finish are tested separately: style 15 with a 20 bar and finish 3 gives both
    // errors, while a 24 or 18 bar in another finish gives none.
    if (In(style, {15, 17})) {
        if (bar != 24 && bar != 18)
            AddError("! Ladder T-Bar option is not available in this length.");
        if (finish == 3) AddError("! Ladder T-Bar option is not available in this color.");
    }
    if (In(style, {14, 16})) {
        if (bar != 24) AddError("! Deluxe T-Bar option is not available in this length.");
        if (finish == 3) AddError("! Deluxe T-Bar option is not available in this color.");
    }
    // Concerns only bar lengths 20 and 27 in finish 3. Style 4 is left out, as is a handle for
    // which IsNonKnockOnHandle is false.
    if (finish == 3 && (bar == 20 || bar == 27) && style != 4 && IsNonKnockOnHandle())
        AddError("! T-Bar option is not available in this color.");
    if (style == 18 && finish != 0 && finish != 9)
        AddError("! California option is not available in this color.");
}

// Door size, tapered jambs and the line's own finish and towel-bar rules.
void CheckBypassSizeAndLine(const std::string& line) {
    UnitState& u = Unit();
    // Only the product counts, not the sides. With inch limits, a 74 x 74 door gives 5476 and is
    // warned about, though neither side passes its own limit further down.
    const double area = u.DoorWidth * u.UnitHeight;
    if (line != "Tvb" && area > MetricLimit(5472))
        AddWarning("! Door size exceeds 72 x 76 or 5472 sq.in.");
    else if (line == "Tvb" && area > MetricLimit(5760))
        AddWarning("! Door size exceeds 72 x 80 or 5760 sq.in.");
    if ((u.FinishIndex == 3 || u.FinishIndex == 1) && u.TJambs > 0)
        AddError("! Tapered Jambs not available in this color.");
    if (line == "Tvb" && u.FinishIndex == 7)
        AddError("! Tevana Bypass not available in Matte Black.");
    if ((line == "Tvb" || line == "Lmb") && In(u.HandleStyle, {1, 3}) && u.FinishIndex == 3)
        AddWarning("! Knobs in this color must be customer supplied");
    if (line == "Lmb" && ControlText(names::TBoptions).empty()) AddError("! Select a Towel Bar");
    // This step changes the unit and reports nothing: on these three lines the pull span and edge
    // are put back to 0 at every check, whatever was set before.
    if (line == "Lmb" || line == "Oxb" || line == "Hvb") u.PullSpan = u.PullEdge = 0;
    if (u.DoorWidth > MetricLimit(76)) AddWarning("! Door width parameter:  76 max.");
    if (u.UnitHeight > MetricLimit(90)) AddWarning("! Door height parameter: 90 max.");
}

}  // namespace

// The order matters. The door bead is corrected first, then CheckBypassEntries strips its inch
// marks, and only then do the later checks run on the settled entries.
void CheckBypassUnit() {
    CorrectDoorBead();
    const std::string line = Line();
    CheckBypassEntries(line);
    CheckBypassHandles(line);
    CheckBypassSizeAndLine(line);
    CheckDoorGlassMaximum();
}

// The minimum is tested on the glass width shown in the label, but the warranty maximum on the
// width typed in the entry box. A caption that gives no dimension counts as 0 and so falls below
// the minimum.
void CheckBypassPanelWidths(const forms::TextBox& entry, const forms::Label& glassWidth, int kind) {
    const double glass = ParseDimensionOrZero(glassWidth.Caption());
    const bool kd = ControlText(names::PnGlass1) == "KD";
    // KD glass may be much narrower: a glass width of 3 inches passes with KD and is an error with
    // any other choice.
    if ((kd && glass < MetricLimit(0.75)) || (!kd && glass < MetricLimit(5))) {
        AddError("! Enter panel width: Clean cut glass " + InchText(5) + " min (KD " +
                 InchText(0.75) + " min)");
    }
    const double entered = ParseDimensionOrZero(entry.Text());
    // The limit depends on the kind: a panel of 50 inches is warned about as an inline but not as
    // a return, whose limit is 60. Exactly 40 or 60 still passes.
    if (kind != 0 && entered > MetricLimit(60))
        AddWarning("! Return panel warranty parameters exceeded: " + InchText(60) + " max");
    if (kind == 0 && entered > MetricLimit(40))
        AddWarning("! Inline panel warranty parameters exceeded: " + InchText(40) + " max");
}

}  // namespace hubara::SharedControls
