// Live checks of hinged-door units: see live_checks.h.
#include "main/library/live_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace hubara::SharedControls {

namespace {

// Largest glass sizes in inches. The fields ending in 38 apply to a door with the 3/8 bead, the
// plain ones to every other door bead and to panels.
struct GlassMaxima {
    double width, width38, height, height38;
};

// Keyed by the exact text of the glass boxes, so a glass renamed there must be renamed here too.
// The table is built at the first call and then kept.
const std::map<std::string, GlassMaxima, std::less<>>& Maxima() {
    static const std::map<std::string, GlassMaxima, std::less<>> maxima = {
        {"KD", {130, 130, 180, 180}},          {"Clear", {108, 72, 144, 130}},
        {"Grey", {96, 88, 130, 126}},          {"Aquatex", {72, 72, 84, 84}},
        {"Pattern 62", {72, 72, 130, 130}},    {"Rain", {60, 72, 84, 84}},
        {"Br Solar Cool", {96, 96, 130, 130}}, {"Gr Solar Cool", {96, 96, 130, 130}},
        {"Reeded", {60, 60, 100, 100}},
    };
    return maxima;
}

// Null for a glass the table lacks; GlassMaxWidth and GlassMaxHeight turn that into a maximum of
// 0.
const GlassMaxima* MaximaOf(const std::string& glass) {
    auto it = Maxima().find(glass);
    return it == Maxima().end() ? nullptr : &it->second;
}

std::string FinishName() { return FinishTextOf(Unit().FinishIndex); }

// Finishes 1 and 7 share the limits on the Cp/Tb combo, the towel bars and the heavy header.
bool SatinOrMatteBlack() { return Unit().FinishIndex == 1 || Unit().FinishIndex == 7; }

bool IsSolarOrReeded(const std::string& glass) {
    return glass == "Br Solar Cool" || glass == "Gr Solar Cool" || glass == "Reeded";
}

// The door bead the door glass rules out, corrected before any finding; the
// lighter beads stand on a stock door.
std::optional<std::string> CorrectedDoorBead(const std::string& glass, const std::string& bead) {
    // Clear and Aquatex lose both light beads on a non-stock door, Pattern 62 and Rain only 5/32.
    // Grey loses 5/32 on a stock door as well. No returned bead is itself corrected for the same
    // glass, so a second pass changes nothing.
    bool nonStock = Unit().IsStockSize == 0;
    bool light = bead == "1/8" || bead == "5/32";
    if (nonStock && (glass == "Aquatex" || glass == "Clear") && light) return "3/16";
    if (nonStock && (glass == "Pattern 62" || glass == "Rain") && bead == "5/32") return "3/16";
    if (glass == "Grey" && bead == "5/32") return "3/16";
    if (IsSolarOrReeded(glass) && bead != "1/4") return "1/4";
    return std::nullopt;
}

// The finishes a C-pull kit is not made in.
bool KitExcludedInFinish(const std::string& kit, int finish) {
    // Finish numbers by kit; a kit not listed is allowed in every finish. CK-6D in finish 7 is
    // refused, for example, while CK-8C in 7 passes.
    static const std::map<std::string, std::set<int>, std::less<>> excluded = {
        {"CK-8C", {1}},    {"CK-6D", {1, 7}}, {"CK-8R", {1, 2, 7}},
        {"CK-6L", {1, 7}}, {"CK-8S", {1, 2}}, {"CK-8M", {1, 2, 7}},
    };
    auto it = excluded.find(kit);
    return it != excluded.end() && it->second.count(finish) > 0;
}

// The quantity is a number of at least one unit.
bool QuantityMissing() {
    std::string qty = basic::Trim(ControlText(names::cmbQty));
    // The numeric test comes first, so CDbl is given only text that reads as a number.
    return !basic::IsNumeric(qty) || basic::CDbl(qty) <= 0;
}

// Each test stands alone, so an empty form gets all its missing entries listed in one pass. The
// bead read here is the one CorrectDoorBead has already put right.
void CheckEntries() {
    const UnitState& u = Unit();
    if (QuantityMissing()) AddError("! Enter unit quantity.");
    if (u.DoorStyle == 0) AddError("! Select door style.");
    if (u.PostAngle.empty()) AddError("! Select return angle.");
    if (ControlText(names::cmbColors).empty()) AddError("! Select unit color.");
    // The framed doors' box also takes a height code; a refused entry shows 0.
    std::string height = ControlText(names::cmbUnitHeight);
    if (height.empty() || (basic::IsNumeric(height) && ToNumber(height) == 0))
        AddError("! Enter unit height.");
    if (u.DoorWidth < MetricLimit(6)) AddError("! Enter door width. Min " + InchText(6));
    std::string bead = ControlText(names::DrBead);
    if (ControlText(names::DrGlass1).empty()) AddError("! Select door glass.");
    if (bead.empty()) AddError("! Select door bead.");
    if (u.DoorStyle == 2 && (bead == "5/32" || bead == "3/16")) {
        AddError("! Frameless option not available in " + bead + ".");
    }
    if (u.FinishIndex == 6 && u.CustomColor.empty()) AddError("! Enter name of custom color.");
}

void CheckHandle() {
    const UnitState& u = Unit();
    bool combo = u.HandleKind == "Cp/Tb Combo";
    double doorGlass = ParseDimensionOrZero(ControlCaption(names::DGW));
    // The bar, the pull edge and 3 more must fit on the door glass: a bar of 18 with an edge of
    // 2.5 needs 23.5, so glass of 23 is refused and 23.5 passes.
    if (combo && u.TowelBarSize + u.PullEdge + 3 > doorGlass) {
        AddError("! Cp/Tb combo too wide for door glass.");
    }
    if (basic::TrimmedView(u.HandleKind).empty()) AddError("! Check handle options.");
    if (combo && SatinOrMatteBlack()) AddError("! Cp/Tb combo not available in " + FinishName());
    // The caption of the C-pull option is the kit name looked up, so changing that caption's text
    // would switch this test off.
    if ((u.DoorStyle == 1 || u.DoorStyle == 2) &&
        KitExcludedInFinish(ControlCaption(names::optCPull), u.FinishIndex)) {
        AddError("! Handle option not available in " + FinishName());
    }
    if ((u.TowelBar1 >= 1 || u.TowelBar2 >= 1) && SatinOrMatteBlack()) {
        AddError("! Tbar option not available in " + FinishName());
    }
}

void CheckDoorSize() {
    const UnitState& u = Unit();
    // The width is shared among the doors, 60 with two doors giving 30 each. A count of 0 is taken
    // as 1 to avoid dividing by zero.
    double width = u.DoorWidth / std::max<int>(u.DoorCount, 1);
    // Up to transom option 1 the unit height serves as the door height; from 2 on the door's own
    // height is used.
    double height = u.TransomOption < 2 ? u.UnitHeight : u.DoorHeight;
    // The comparison is strict: a door of 36 x 71 inches comes to exactly 2556 and gets no
    // warning.
    if (width * height > MetricLimit(2556))
        AddWarning("! Door size exceeds 36 x 71 or 2556 sq.in.");
    if (width > MetricLimit(36)) AddWarning("! Door width parameter: 36 max.");
    // The unit height stands in only while no door height is set. A unit of 96 with a door height
    // of 80 gives no warning, but the same unit with door height 0 does.
    if ((u.UnitHeight > MetricLimit(90) && u.DoorHeight == 0) || u.DoorHeight > MetricLimit(90)) {
        AddWarning("! Door height parameter: 90 max.");
    }
    if (u.TransomOption != 0 && u.FinishIndex == 7) {
        AddError("! Steam options not available in " + FinishName());
    }
    if (IsTicked(names::optHH) && SatinOrMatteBlack()) {
        AddError("! Heavy Header not available in " + FinishName());
    }
}

// A towel bar length the panel's bar style offers, else the line to add.
void CheckTowelBarStyle(const std::string& letter) {
    const UnitState& u = Unit();
    // A length of 0 means no bar and passes under every letter. Each bar is tested on its own, so
    // one wrong bar is found even when the other fits.
    for (int bar : {u.TowelBar1, u.TowelBar2}) {
        if (letter == "D" && bar != 0 && bar != 24 && bar != 30) {
            AddError("! Deluxe TBar available 24\" & 30\".");
        }
        if (letter == "L" && bar != 0 && bar != 24 && bar != 18) {
            AddError("! Ladder TBar available 24\" & 18\".");
        }
    }
    // Meant for every letter but D, including those without a length list above. A 30 bar under L
    // therefore meets both the ladder line and this one.
    if (letter != "D" && (u.TowelBar1 == 30 || u.TowelBar2 == 30)) {
        AddError("! Only the Deluxe TBar is available 30\".");
    }
}

// The findings of the panel glass; a control the form lacks ends them.
void PanelGlassFindings() {
    const UnitState& u = Unit();
    auto* glassList = CurrentControl<forms::ComboBox>(names::PnGlass1);
    auto* beadList = CurrentControl<forms::ComboBox>(names::PnBead);
    if (!glassList || !beadList) return;
    std::string glass = glassList->Text();
    std::string bead = beadList->Text();
    if (glass.empty()) AddError("! Select panel glass.");
    if (bead.empty()) AddError("! Select panel bead.");
    if (u.PolyStrike && bead == "3/16") AddError("! Poly Strike for 1/4 glass only.");
    auto* doorGlass = CurrentControl<forms::ComboBox>(names::DrGlass1);
    if (!doorGlass) return;
    // KD panels may stand beside any door glass, and an empty panel glass already has its own line
    // above.
    if (!glass.empty() && glass != "KD" && glass != doorGlass->Text()) {
        AddError("! Select panel glass to match door glass.");
    }
    auto* heavyHeader = CurrentControl<forms::CheckBox>(names::optHH);
    if (!heavyHeader) return;
    bool hh = heavyHeader->Value() == forms::vbChecked;
    if (bead == "3/16" && hh) AddError("! Heavy header requires 1/4 glass.");
    if (u.TransomOption > 0 && hh) {
        AddError("! Steam insert is not compatable whith heavy header.");
    }
    // Reached only when the form has both panel boxes, the door glass box and the heavy header
    // box, because each earlier return skips it.
    CheckTowelBarStyle(CPullStyleLetter());
}

// The minimum glass width of a panel's edge kind, nothing for a kind
// without one: {not KD, KD, what the line calls the panel}.
struct PanelMinimum {
    double glass, kd;
    const char* kind;
};
// The tag of the glass width label carries the edge kind. An untagged panel that is not notched
// needs 5, or 0.75 in KD, while a notched one without a known tag has no minimum.
std::optional<PanelMinimum> MinimumOf(bool notched, const std::string& tag) {
    if (!notched) {
        if (tag.empty()) return PanelMinimum{5, 0.75, "Clean cut glass "};
        if (tag == "*") return PanelMinimum{3, 0.75, "Polished glass "};
        return std::nullopt;
    }
    if (tag == "B") return PanelMinimum{0.75, 0.5, "Notch panel step over "};
    if (tag == "HB") return PanelMinimum{0.375, 0.1875, "Notch panel step over "};
    if (tag == "L") return PanelMinimum{3.5, 1, "Notch panel base "};
    return std::nullopt;
}

// Looks for the model number in field 0 from the last row back, so the last of several matching
// rows gives the price. A model without a row yields 0, which CheckAvailability reads as not
// available.
double ModelFinishPrice(int model) {
    const db::LoadedTable& rows = Unit().PriceRows;
    double price = 0;
    for (long r = rows.RecordCount() - 1; r >= 0; --r) {
        // The field count is tested first so that field 0 is never read from a row without fields,
        // and text there is passed over before it is compared as a number.
        if (rows.FieldCount(r) == 0 || !rows.IsNumber(0, r) || rows.Number(0, r) != model) continue;
        return GetFinishPrice(r, price);
    }
    return 0;
}

}  // namespace

double GlassMaxWidth(const std::string& glass, bool threeEighths) {
    // Clear gives 108, or 72 with the 3/8 bead, before MetricLimit is applied. An unlisted glass
    // starts from 0, so any glass wider than that is reported.
    const GlassMaxima* m = MaximaOf(glass);
    return MetricLimit(m ? (threeEighths ? m->width38 : m->width) : 0);
}

double GlassMaxHeight(const std::string& glass, bool threeEighths) {
    const GlassMaxima* m = MaximaOf(glass);
    return MetricLimit(m ? (threeEighths ? m->height38 : m->height) : 0);
}

// Writes to the box only when the bead must change, and does nothing on a form without a door bead
// box.
void CorrectDoorBead() {
    if (auto* bead = CurrentControl<forms::ComboBox>(names::DrBead)) {
        if (auto corrected = CorrectedDoorBead(ControlText(names::DrGlass1), bead->Text())) {
            bead->SetText(*corrected);
        }
    }
}

// The bead must be corrected first, since both the entry checks and the glass maximum read it back
// from its box.
void CheckHingeUnit() {
    CorrectDoorBead();
    CheckEntries();
    CheckHandle();
    CheckDoorSize();
    CheckDoorGlassMaximum();
}

// Reports one breach at most: a glass too wide returns before its height is looked at. With no
// glass chosen it stays silent, as CheckEntries reports that.
void CheckDoorGlassMaximum() {
    std::string glass = ControlText(names::DrGlass1);
    if (glass.empty()) return;
    bool threeEighths = ControlText(names::DrBead) == "3/8";
    double width = GlassMaxWidth(glass, threeEighths);
    if (ParseDimensionOrZero(ControlCaption(names::DGW)) > width) {
        AddError("! Glass width exceeded for " + glass + " glass: Max Width " + basic::Str(width));
        return;
    }
    double height = GlassMaxHeight(glass, threeEighths);
    if (ParseDimensionOrZero(ControlCaption(names::DGH)) > height) {
        AddError("! Glass height exceeded for " + glass + " glass: Max Height " +
                 basic::Str(height));
    }
}

// Solar and reeded panels are set to the 1/4 bead before the findings run, so those findings judge
// the corrected bead. A hybrid unit keeps the bead that was entered.
void CheckPanelGlass() {
    auto* bead = CurrentControl<forms::ComboBox>(names::PnBead);
    if (!Unit().IsHybrid && bead && IsSolarOrReeded(ControlText(names::PnGlass1))) {
        bead->SetText("1/4");
    }
    PanelGlassFindings();
    CheckPanelGlassMaximum();
}

void CheckPanelGlassMaximum() {
    std::string glass = ControlText(names::PnGlass1);
    for (int n = 1; n <= 4; ++n) {
        for (bool width : {true, false}) {
            auto* label = CurrentControl<forms::Label>(width ? names::PanelGlassWidth(n)
                                                             : names::PanelGlassHeight(n));
            // The first label the form lacks ends the check, so a form's panels must be numbered
            // from 1 without gaps, each with both labels.
            if (!label) return;
            // Panels use the plain maxima whatever their bead, so Clear is held to 108 wide and
            // 144 high here.
            double most = width ? GlassMaxWidth(glass, false) : GlassMaxHeight(glass, false);
            if (ParseDimensionOrZero(label->Caption()) <= most) continue;
            AddError(std::string("! Glass not available for one or more panels. Max ") +
                     (width ? "width" : "height") + " for " + glass + " is " + basic::Str(most));
            // One line covers all panels, so the search stops at the first size that is too large.
            return;
        }
    }
}

// A glass width caption of "N" marks a notched panel. It then holds no dimension, so the entered
// width is measured against the minimum instead.
void CheckPanelWidths(const forms::TextBox& entry, const forms::Label& glassWidth, int kind) {
    bool notched = glassWidth.Caption() == "N";
    bool kd = ControlText(names::PnGlass1) == "KD";
    double entered = ToNumber(entry.Text());
    if (auto minimum = MinimumOf(notched, glassWidth.Tag())) {
        double width = notched ? entered : ParseDimensionOrZero(glassWidth.Caption());
        // With tag "*" a glass width of 2.5 inches fails the minimum of 3 but passes as KD, where
        // 0.75 is enough. The message quotes both figures whichever applied.
        if (width < MetricLimit(kd ? minimum->kd : minimum->glass)) {
            AddError(std::string("! Enter panel width: ") + minimum->kind +
                     InchText(minimum->glass) + " min (KD " + InchText(minimum->kd) + " min)");
        }
    }
    // Only a panel of kind 0 that is not notched is held to 40; any other combination has 60. An
    // entry equal to the limit gives no warning.
    if (kind == 0 && !notched) {
        if (entered > MetricLimit(40)) {
            AddWarning("! Inline panel warranty parameters exceeded: " + InchText(40) + " max");
        }
    } else if (entered > MetricLimit(60)) {
        AddWarning("! Return panel warranty parameters exceeded: " + InchText(60) + " max");
    }
}

void CheckAvailability() {
    const UnitState& u = Unit();
    // The mullion needs a finish price above 0 on model 140. The price table is searched only when
    // the unit has a mullion.
    if (u.ExtraHardware[0] > 0 && ModelFinishPrice(140) <= 0) {
        AddError("! Mullion not available in " + FinishName());
    }
    // A panel-only form is judged by its panel glass, every other form by its door glass.
    std::string glass = IsPanelOnlyForm(ActiveFormName())
                            ? basic::Trim(ControlText(names::PnGlass1))
                            : ControlText(names::DrGlass1);
    for (const char* priced : {"Pattern 62", "Aquatex", "Rain"}) {
        if (glass == priced) {
            AddWarning(std::string("! Please contact Customer Service to get the price for ") +
                       priced + " glass.");
        }
    }
}

}  // namespace hubara::SharedControls
