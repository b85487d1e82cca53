// The hinged line's form behaviour: see hinged_form.h.
#include "main/forms/hinged/hinged_form.h"

#include "main/forms/names.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/door_options.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/library/glass_sizes.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/hardware.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using forms::CheckBox;
using forms::ComboBox;
using forms::Label;
using forms::OptionButton;

namespace {

// Glass numbers start at 1, so glass n stands at index n - 1. This table and the one for heights
// must keep the same order, because one index is used for both.
double UnitState::*const kGlassWidths[] = {
    &UnitState::PanelGlass1Width, &UnitState::PanelGlass2Width, &UnitState::PanelGlass3Width,
    &UnitState::PanelGlass4Width, &UnitState::PanelGlass5Width, &UnitState::PanelGlass6Width};
double UnitState::*const kGlassHeights[] = {
    &UnitState::PanelGlass1Height, &UnitState::PanelGlass2Height, &UnitState::PanelGlass3Height,
    &UnitState::PanelGlass4Height, &UnitState::PanelGlass5Height, &UnitState::PanelGlass6Height};

// The hybrid door's own height limit.
constexpr double kHybridMaxHeight = 81.125;

// A value of 0 means that the wall or floor has no such condition, and the bare word is shown in
// place of a dimension.
std::string ConditionCaption(const char* plain, const char* prefix, double value) {
    return value == 0 ? std::string(plain) : prefix + SC::FormatDimension(value);
}

// A control of `form` named as a row names it: "optHngLeft", or a member of
// a control array, "optThold(6)".
forms::Control* RowControl(const forms::Form& form, std::string_view name) {
    // The last character is read only after a parenthesis was found, so an empty name goes
    // straight to the plain search.
    const size_t open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')') return form.Find(name);
    // In "optThold(6)" the parenthesis is at 8 and the length is 11, so one character from place 9
    // is taken, "6". The text between the parentheses must be a number, since std::stoi throws
    // otherwise.
    const std::string index(name.substr(open + 1, name.size() - open - 2));
    return form.Find(name.substr(0, open), std::stoi(index));
}

}  // namespace

void HingedPricing::UnitStrikeParts() { LmoDoorPrint::StrikeParts(Unit().UnitHeight); }

// One set of steps serves all the forms, so a step that is replaced here, as the tests do with
// PriceUnit, stays replaced until it is set again.
HingedPricing& HingedPrices() {
    static HingedPricing steps;
    return steps;
}

// Any text other than "Left" counts as right, an empty one included.
std::string SideLetter(const std::string& side) { return side == "Left" ? "L" : "R"; }

// Letters are added in the order in which the sides are given: "D35" with Left and Right becomes
// "D35LR", and "D35LR9" when post90 is set and the post angle is "90".
std::string LayoutKeyOf(std::string code, std::initializer_list<std::string> sides, bool post90) {
    for (const std::string& side : sides) code += SideLetter(side);
    if (post90 && Unit().PostAngle == "90") code += "9";
    return code;
}

void HingedForm::HybridStrikeParts() const {
    // The length comes from the caption on the form, not from the unit's state, so the glass has
    // to be sized and shown before the strike parts are listed.
    HingedPrices().HybridStrikeParts(SC::ParseDimensionOrZero(CaptionOf(names::DGH)) + 0.4375);
}

// The number of jamb pieces is the same either way. For a quantity of 3, the ticked box gives 3
// plain jambs and 3 channels, and otherwise there are 6 plain jambs. A unit height of 80 cuts each
// to 79.375.
void HingedForm::HybridWallJambsAndStrike() const {
    const UnitState& u = Unit();
    const double jamb = u.UnitHeight - 0.625;
    if (Ticked(names::ck164)) {
        SC::AddPartLine(u.Qty, SC::PartCode("WallJamb"), "WALL JAMB", jamb, "");
        SC::AddPartLine(u.Qty, SC::PartCode("UChannel164"), "WALL JAMB", jamb, "");
    } else {
        SC::AddPartLine(2 * u.Qty, SC::PartCode("WallJamb"), "WALL JAMB", jamb, "");
    }
    HybridStrikeParts();
}

HingedForm::HingedForm(std::string name, std::string caption, FrameRow row)
    : ProductForm(std::move(name), std::move(caption)), row_(std::move(row)) {}

// The caption uses the form's name without its last character, so Fhd035f is shown as Fhd035. A
// row with emptyCaption set gives no caption at all.
HingedForm::HingedForm(std::string name, FrameRow row)
    : HingedForm(name,
                 row.emptyCaption ? std::string()
                                  : (IsHybridDoorForm(name) ? "Lumora Hybrid " : "Lumora Hinge ") +
                                        name.substr(0, name.size() - 1),
                 std::move(row)) {}

bool HingedForm::IsHybrid() const { return IsHybridDoorForm(Name()); }

void HingedForm::SetUpForm() {
    if (IsHybrid()) {
        SetUpHybrid();
    } else {
        SC::InitHingeForm();
    }
    // A form without the 90 degree post option must not keep an angle set elsewhere, because
    // LayoutKeyOf would add a "9" to the drawing's key for it.
    if (!Find(names::optPost90)) Unit().PostAngle = "NONE";
    SetToolTips();
    // The return-location options stand in the frame the row names.
    if (auto* side = Find(names::optRtnLeft); side && !row_.locationCaption.empty()) {
        // The frame is reached through the option that stands in it, as the row gives only the
        // caption. If the container is not a frame, nothing is changed.
        if (auto* frame = dynamic_cast<forms::Frame*>(side->Container()))
            frame->SetCaption(std::string(row_.locationCaption));
    }
}

void HingedForm::SetToolTips() {
    // The general tool tips come last, so they win when a label is also in one of the other two
    // lists. Empty tips and labels that the form does not have are passed over.
    for (const auto* list : {&row_.levels, &row_.plumbs, &row_.toolTips}) {
        for (const FrameRow::Tipped& t : *list) {
            if (t.toolTip.empty()) continue;
            if (forms::Control* c = Find(t.label)) c->SetToolTipText(std::string(t.toolTip));
        }
    }
}

// A name that finds no control is skipped, since both casts of a null pointer give null.
void HingedForm::SetDefaults() {
    for (std::string_view name : row_.loadDefaults) {
        forms::Control* c = RowControl(*this, name);
        if (auto* option = dynamic_cast<OptionButton*>(c)) option->SetValue(true);
        if (auto* box = dynamic_cast<CheckBox*>(c)) box->SetValue(forms::vbChecked);
    }
}

// The hybrid door is frameless, in four finishes set directly, with 3/8
// panel glass.
void HingedForm::SetUpHybrid() {
    SC::InitHybridForm();
    if (auto* colors = Find<ComboBox>(names::cmbColors)) {
        // The handlers are assigned after InitHybridForm, so they take the place of any it may
        // have set. A text that is no known finish leaves the index alone, but the form is still
        // drawn again.
        colors->Click = [this, colors] {
            if (auto finish = SC::FinishIndexOf(colors->Text())) Unit().FinishIndex = *finish;
            Display();
        };
    }
    if (auto* glass = Find<ComboBox>(names::PnGlass1)) {
        glass->Click = [this] {
            // The bead is set before Display, so that the sizes and checks of that run already
            // work with 3/8.
            if (auto* bead = Find<ComboBox>(names::PnBead)) bead->SetText("3/8");
            Display();
        };
    }
    if (auto* bead = Find<ComboBox>(names::PnBead)) bead->LostFocus = nullptr;
    if (auto* frameless = Find<OptionButton>(names::optFrameless)) frameless->SetValue(true);
    Unit().IsHybrid = true;
    firstOpen = true;
}

void HingedForm::Form_Activate() {
    UnitState& u = Unit();
    // The counts are written before the base class activates the form, so its work already finds
    // them in the unit. A row without a count leaves the unit's own value.
    if (row_.NotchCount) u.NotchCount = *row_.NotchCount;
    if (row_.ButtressCount) u.ButtressCount = *row_.ButtressCount;
    ProductForm::Form_Activate();
    if (auto* frame = Find(names::Tholds); frame && row_.thresholds)
        frame->SetVisible(*row_.thresholds);
    if (IsHybrid() && firstOpen) {
        // The flag is cleared before the option is set, so an activation that arrives while the
        // dialog is up does not open it again.
        firstOpen = false;
        // Opens the handle dialog on its C-pull page.
        if (auto* pull = Find<OptionButton>(names::optCPull)) pull->SetValue(true);
    }
}

// The order matters. The error boxes are emptied before any step can add to them, the glass is
// sized before the towel bars read its captions, and the wall labels follow the enabling because
// they copy it.
void HingedForm::Display() {
    Unit().IsStockSize = 1;
    SC::ResetErrorBoxes();
    DisplayStockCheck();
    CalcGlassSizes();
    FormEnabling();
    ShowConditionCaptions();
    UpdateTowelBars();
    if (builtFromRow_) ShowWallLabels();
    if (row_.PolyStrike) EnablePolyStrike();
    LiveErrors();
    SC::DrawPlan();
    SC::ShowErrorBoxes();
}

void HingedForm::StandardThresholdUnlessChosen() {
    if (Unit().ThresholdKind == 0) Unit().ThresholdKind = names::kThold119;
}

double HingedForm::LevelHeight() {
    return Unit().UnitHeight - kLevelDeduction + Unit().ThresholdPanelAdjust;
}

double HingedForm::ButtressHeight(double rise) {
    return Unit().UnitHeight - rise - SC::ButtressPanelHeightDeduction();
}

// The narrowed width holds as long as the returned value lives, so callers must keep it in a local
// variable. With a narrowing of 0.5, a door of 24 counts as 23.5 for that time.
basic::SavedValue<double> HingedForm::NarrowedDoor() const {
    UnitState& u = Unit();
    return basic::SavedValue<double>(u.DoorWidth, u.DoorWidth - DoorNarrowing());
}

void HingedForm::DisplayStockCheck() {
    // The narrowing is passed as an argument here, so the unit's door width is left as entered and
    // must not be narrowed as well.
    SC::CheckStockSize(StockLineOf(Name()), static_cast<float>(DoorNarrowing()), 0);
}

void HingedForm::CalcGlassSizes() {
    const auto door = NarrowedDoor();
    if (IsHybrid()) {
        SC::ComputeHybridGlassSizes();
    } else {
        // The panels are sized before the openings are summed, and the areas come last because
        // they need all the glass sizes.
        SC::ComputeHingeGlassSizes();
    }
    SizePanels();
    if (!panels_.empty()) SetOpenings();
    SqFtGlass();
}

void HingedForm::SetOpenings() {
    UnitState& u = Unit();
    // The opening is built from its parts: a door of 24 with panels of 12 and 24 gives 60.
    // CalcGlassSizes calls this while the door is narrowed, so the narrowed width is the one that
    // counts.
    u.Opening = u.DoorWidth;
    for (const Panel& p : panels_) u.Opening += u.*p.field;
    if (OffersLevelOpening()) u.LevelOpening = u.Opening;
    ShowOpening();
}

void HingedForm::ShowOpening() {
    if (auto* open = Find<Label>(names::OPEN1))
        open->SetCaption(SC::FormatDimension(Unit().Opening));
}

void HingedForm::ShowConditionCaptions() {
    struct Condition {
        std::string_view label;
        const char *plain, *prefix;
        double UnitState::*value;
    };
    static constexpr Condition kConditions[] = {
        {names::lblPlm1, "Plumb", "P ", &UnitState::Plumb1},
        {names::lblPlm2, "Plumb", "P ", &UnitState::Plumb2},
        {names::lblPlm3, "Plumb", "P ", &UnitState::Plumb3},
        {names::lblPlm4, "Plumb", "P ", &UnitState::Plumb4},
        {names::lblLev1, "Level", "S ", &UnitState::Slope1},
        {names::lblLev2, "Level", "S ", &UnitState::Slope2},
        {names::lblLev3, "Level", "S ", &UnitState::Slope3},
        {names::lblLev4, "Level", "S ", &UnitState::Slope4},
    };
    const UnitState& u = Unit();
    for (const Condition& c : kConditions) {
        auto* l = Find<Label>(c.label);
        if (l && ShowsCondition(c.label))
            l->SetCaption(ConditionCaption(c.plain, c.prefix, u.*c.value));
    }
}

void HingedForm::ShowWallLabels() {
    for (int n : {2, 3}) {
        auto* plumb = Find<Label>("lblPlm" + std::to_string(n));
        if (!plumb) continue;
        // The plumb label's enabled state decides for both labels, so FormEnabling has to run
        // first.
        const bool shown = plumb->Enabled();
        plumb->SetVisible(shown);
        if (auto* wall = Find<Label>("lblWall" + std::to_string(n))) wall->SetVisible(shown);
    }
}

void HingedForm::EnablePolyStrike() {
    auto* poly = Find<CheckBox>(names::ckPolyStrike);
    if (!poly) return;
    const bool offered = SC::IsFramelessFullHeight() && PolyStrikeCondition();
    poly->SetEnabled(offered);
    // A box that is no longer offered is also unticked, so that an old tick does not outlast the
    // condition that allowed it.
    if (!offered) poly->SetValue(forms::vbUnchecked);
}

// The row can hang a bar on another glass. Without an entry for its label, bar 1 belongs to glass
// 1 and bar 2 to glass 2.
int HingedForm::TowelBarGlass(int bar) const {
    const std::string_view label = bar == 1 ? names::lblTB1 : names::lblTB2;
    for (const FrameRow::TowelBar& t : row_.towelBars) {
        if (t.label == label) return t.glass;
    }
    return bar;
}

void HingedForm::UpdateTowelBars() {
    UnitState& u = Unit();
    if (auto* bar = Find<Label>(names::lblTB1))
        SC::UpdateTowelBarLabel(CaptionOf(names::PanelGlassWidth(TowelBarGlass(1))), u.TowelBar1,
                                *bar);
    if (auto* bar = Find<Label>(names::lblTB2))
        SC::UpdateTowelBarLabel(CaptionOf(names::PanelGlassWidth(TowelBarGlass(2))), u.TowelBar2,
                                *bar);
}

void HingedForm::UnitFindings() {
    if (!IsHybrid()) return;
    const UnitState& u = Unit();
    // The limit itself is accepted: 81.125 gives no finding, 81.1875 does.
    if (u.UnitHeight > kHybridMaxHeight) SC::AddError("! Door height parameter: 81 1/8 max.");
    if (u.FinishIndex == SC::kMatteBlack && Ticked(names::ck164))
        SC::AddError("! KVJ 164 not available in " + SC::FinishTextOf(u.FinishIndex));
}

void HingedForm::LiveErrors() {
    SC::CheckHingeUnit();
    UnitFindings();
    // These checks were registered by AddPanel and AddCheckedRise and run in that order, so the
    // order of those calls in a form's setup is also the order of checking.
    for (const EntryCheck& check : entryChecks_) check();
    PanelFindings();
    if (!panels_.empty()) SC::CheckPanelGlass();
    SC::CheckAvailability();
    OwnFindings();
    SC::ShowErrorBoxes();
}

void HingedForm::SqFtGlass() {
    UnitState& u = Unit();
    // Rounding comes first, so that the areas are taken from the rounded sizes. Dividing square
    // inches by 144 gives square feet: glass of 24 by 72 is 12.
    SC::RoundGlassSizes();
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight / 144;
    if (panels_.empty()) {
        // The door's own glass is always counted as the customer's.
        u.KdSqFt = u.DoorSqFt;
        SC::CountDoorGlassHoles();
        SC::ComputePolishedLength();
        return;
    }
    // The sum starts from zero each time, because every Display comes through here and would
    // otherwise add the panels again.
    u.PanelSqFt = 0;
    for (const Panel& p : panels_) {
        const int i = p.glass - 1;
        u.PanelSqFt += u.*kGlassWidths[i] * u.*kGlassHeights[i] / 144;
    }
    // CountKdGlass must stay on the left of the condition. It sets the KD area for all forms with
    // panels, and with the operands swapped it would be skipped for those that are not hybrid.
    if (CountKdGlass() && IsHybrid()) {
        u.GlassNotchCount = 0;
        u.PanelPolishedEdge = 2 * u.PanelGlass1Width + 2 * u.PanelGlass1Height;
    }
    if (IsHybrid()) return;
    // Two holes for each panel towel bar the form offers.
    if (Find(names::lblTB1) && u.TowelBar1 > 0) u.DoorHoleCount += 2;
    if (Find(names::lblTB2) && u.TowelBar2 > 0) u.DoorHoleCount += 2;
}

// The panel glass decides. If it is "KD" with 15 square feet and the door has 12, the result is 27
// when the door is "KD" too and 15 when it is not. If the panel is not "KD", the KD area is left
// as it was.
bool HingedForm::CountKdGlass() {
    UnitState& u = Unit();
    if (CaptionOf(names::PnGlass1) != "KD") return false;
    u.KdSqFt = u.PanelSqFt;
    if (CaptionOf(names::DrGlass1) == "KD") {
        u.KdSqFt += u.DoorSqFt;
        SC::CountDoorGlassHoles();
        SC::ComputePolishedLength();
    }
    return true;
}

void HingedForm::setPanels() {
    SC::BuildDoorPlan();
    AddPanelElements();
}

void HingedForm::lblOpen_Click() {
    using forms::TextBox;
    const std::vector<std::string_view>& boxes = row_.openingBoxes;
    switch (row_.opening) {
        case FrameRow::Opening::One:
            if (auto* box = boxes.empty() ? nullptr : Find<TextBox>(boxes[0]))
                SC::AskLevelOpening(*box);
            break;
        case FrameRow::Opening::Split:
            // A split opening needs two boxes to write to, so a row that names fewer does nothing
            // on the click.
            if (boxes.size() < 2) break;
            if (auto* a = Find<TextBox>(boxes[0]), *b = Find<TextBox>(boxes[1]); a && b)
                SC::AskLevelOpeningEqual(*a, *b);
            break;
        case FrameRow::Opening::NoHandler:
        case FrameRow::Opening::None:
            break;
    }
}

void HingedForm::StockTest() {
    // The narrowed width ends with this method, so the price procedure that Price_Click runs next
    // finds the entered width again.
    const auto door = NarrowedDoor();
    if (IsHybrid()) {
        HingedPrices().CheckHybridStock();
    } else {
        HingedPrices().CheckHingeStock();
    }
}

void HingedForm::PriceProcedure() { HingedPrices().PriceUnit(); }

// Either glass being "KD" is enough here, whereas CountKdGlass counts nothing unless the panel
// glass is.
bool HingedForm::OffersGlassCost() const {
    return CaptionOf(names::DrGlass1) == "KD" || CaptionOf(names::PnGlass1) == "KD";
}

void HingedForm::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    CheckErrors();
    if (u.HeightInvalid != 1) {
        StockTest();
        // Priced on the door as entered; the run's own Display sizes the
        // narrowed door once.
        PriceProcedure();
    }
    // This runs even when errors stopped the price procedure, so that the form shows the cleared
    // price and not the one from an earlier click.
    RecomputeListPrice();
    if (u.HeightInvalid == 1) return;
    if (OffersGlassCost()) SC::OfferGlassCostCalculation();
}

void HingedForm::CsLayout() {
    LayoutNotes();
    SC::AddLayoutDrawing(LayoutKey());
}

void HingedForm::LayoutNotes() {
    const UnitState& u = Unit();
    if (u.Plumb1 != 0) SC::AddCutSheetLine(" Wall Out:" + SC::FormatDimension(u.Plumb1));
    if (u.TowelBar1 > 0 && Find(names::lblTB1)) SC::AddCutSheetLine(CaptionOf(names::lblTB1));
    // The notes that apply are written in the order of this list, and OptionNotes ends the line
    // once after them, even when none apply.
    OptionNotes({{u.PolyStrike, " Poly Strike-  "},
                 {Ticked(names::xHeader), " Longer Header-  "},
                 {Ticked(names::optHH), " Heavy Header-  "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

void HingedForm::OptionNotes(std::initializer_list<std::pair<bool, const char*>> notes) {
    for (const auto& [set, text] : notes) {
        if (set) SC::AddCutSheetText(text, false);
    }
    SC::AddCutSheetLine("");
}

void HingedForm::NonStandardThresholdNote() {
    // Every kind other than kThold119 gets this note, so a 124 threshold or none at all is named
    // twice, once among the option notes and once here.
    if (Unit().ThresholdKind != names::kThold119)
        SC::AddIndentedText("NON STANDARD THRESHOLD OPTION", 20, true);
}

void HingedForm::Cutsheet() {
    CutList();
    // Closes the row of hardware cells.
    SC::AddCutSheetLine("");
}

void HingedForm::DoorHardware() {
    SC::AddCutSheetLine("");
    SC::AddCutSheetLine("HARDWARE (QTY):");
    Hardware::AddHingedDoorHardware();
}

void HingedForm::AddPanel(blocks::InlinePanel& panel, double UnitState::*field, int glass,
                          int kind) {
    // Only the addresses of the entry box and the width label are kept, so the block must live as
    // long as the form. That holds when it is a member.
    AddPanel({&panel.Entry, &panel.Glass.Width, field, glass, kind});
}

void HingedForm::AddPanel(blocks::ReturnPanel& panel, double UnitState::*field, int glass) {
    AddPanel({&panel.Entry, &panel.Glass.Width, field, glass, 1});
}

void HingedForm::AddPanel(const Panel& p) {
    panels_.push_back(p);
    AddLengthEntry(*p.entry, p.field);
    // The panel is captured by value, because p refers to a temporary made by the other two
    // overloads and would be gone when the check runs.
    entryChecks_.push_back([p] { SC::CheckPanelWidths(*p.entry, *p.width, p.kind); });
}

void HingedForm::AddRise(blocks::RiseEntry& rise, double UnitState::*field) {
    AddLengthEntry(rise.Entry, field);
}

void HingedForm::AddCheckedRise(blocks::RiseEntry& rise, double UnitState::*field) {
    AddRise(rise, field);
    forms::TextBox* box = &rise.Entry;
    // The field is read when the check runs, not when it is registered, so the check sees the rise
    // as it stands at that time.
    entryChecks_.push_back([box, field] { SC::CheckRise(box, Unit().*field); });
}

void HingedForm::SetPanelGlass(int n, bool sized, double width, double height,
                               std::optional<bool> buttGlazed) {
    UnitState& u = Unit();
    // An unsized glass is stored as 0 and shown as "0", so it adds nothing to the panel area. The
    // number n must be from 1 to 6.
    u.*kGlassWidths[n - 1] = sized ? width : 0;
    u.*kGlassHeights[n - 1] = sized ? height : 0;
    if (auto* l = Find<Label>(names::PanelGlassWidth(n)))
        l->SetCaption(sized ? SC::FormatDimension(width) : "0");
    if (auto* l = Find<Label>(names::PanelGlassHeight(n)))
        l->SetCaption(sized ? SC::FormatDimension(height) : "0");
    // Without a value for buttGlazed the tag stays as it is. False is different, since it clears a
    // "*" set earlier.
    if (auto* l = Find<Label>(names::PanelGlassWidth(n)); l && buttGlazed)
        l->SetTag(*buttGlazed ? "*" : "");
}

void HingedForm::AddTowelBarDetail(PlanElement& element, int glass, int length) const {
    if (length <= 0) return;
    std::string layout = SC::TowelBarHoleLayout(CaptionOf(names::PanelGlassWidth(glass)),
                                                CaptionOf(names::PanelGlassHeight(glass)), length);
    std::vector<std::string> v = basic::Split(layout, ",");
    // The layout must hold exactly three parts separated by commas. Anything else leaves the
    // element without towel bar details.
    if (v.size() != 3) return;
    mPanel::AddElementDetail(element, SC::ParseDimensionOrZero(v[0]),
                             SC::ParseDimensionOrZero(v[1]), SC::ParseDimensionOrZero(v[2]), 1);
}

void HingedForm::AddPlanPanel(const plan::Panel& panel, int glass, int length) const {
    PlanElement e = plan::Element(panel);
    if (glass > 0) AddTowelBarDetail(e, glass, length);
    mPanel::AddPlanElement(e);
}

// The captions change to "N" while the unit keeps the real sizes. SetPanelGlass writes the same
// captions, so it has to run before this and not after.
void HingedForm::ShowNotched(int levelGlass, int buttressGlass, bool levelHeight) {
    for (int n : {levelGlass, buttressGlass}) {
        for (const std::string& name : {names::PanelGlassWidth(n), names::PanelGlassHeight(n)}) {
            if (auto* l = Find<Label>(name)) l->SetCaption("N");
        }
    }
    if (auto* l = Find<Label>(names::PanelGlassWidth(levelGlass))) l->SetTag("L");
    if (auto* l = Find<Label>(names::PanelGlassWidth(buttressGlass))) l->SetTag("B");
    // Only the height is copied from the level glass to the buttress glass, and only in the unit's
    // state. The widths stay separate.
    if (levelHeight)
        Unit().*kGlassHeights[buttressGlass - 1] = Unit().*kGlassHeights[levelGlass - 1];
}

void HingedForm::PanelAwayFromHinge(blocks::HingeSideOptions& hinge,
                                    blocks::PanelSideOptions& side) {
    // Each hinge option selects the panel option on the opposite side. The hinge side is stored
    // before Display, so that the redraw uses the new side.
    auto tick = [this](OptionButton& panel, const char* hingeSide) {
        return [this, &panel, hingeSide] {
            panel.SetValue(true);
            Unit().HingeSide = hingeSide;
            Display();
        };
    };
    hinge.optHngLeft.Click = tick(side.optPnlRight, "Left");
    hinge.optHngRight.Click = tick(side.optPnlLeft, "Right");
}

std::string HingedForm::CaptionOf(std::string_view name) const {
    // A control that the form does not have reads as an empty text, so callers can compare with
    // "KD" without checking first that the box exists.
    forms::Control* c = Find(name);
    if (!c) return {};
    return c->Get(c->DefaultProperty() == "Caption" ? "Caption" : "Text").value_or("");
}

void HingedForm::WireButtGlazing(forms::CheckBox& box) {
    box.Click = [this, &box] {
        Unit().ButtGlazed = box.Value() == forms::vbChecked;
        auto* door = Find<ComboBox>(names::DrGlass1);
        auto* bead = Find<ComboBox>(names::PnBead);
        // The choice goes by position in the door glass list: index 5 leaves the bead alone and
        // index 6 sets it to 1/4. Reordering that list would change which glasses do this.
        if (door && bead && door->ListIndex() > 5) bead->SetText("1/4");
        Display();
    };
}

bool HingedForm::Ticked(std::string_view name) const {
    // A missing box counts as not ticked, which lets LayoutNotes ask about options that only some
    // forms offer.
    auto* c = Find<CheckBox>(name);
    return c && c->Value() == forms::vbChecked;
}

}  // namespace hubara
