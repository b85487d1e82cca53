// The door with two inline panels: see two_inline_forms.h.
#include "main/forms/hinged/two_inline/two_inline_forms.h"

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

namespace blocks {

TwoInline::TwoInline(ProductForm& f, const char* firstGlass, const char* secondGlass)
    : lblGlass1(f.Add<forms::Label>("lblGlass1", {.caption = firstGlass})),
      panel1(f, 1, 1),
      lblGlass2(f.Add<forms::Label>("lblGlass2", {.caption = secondGlass})),
      panel2(f, 2, 2),
      glass(f),
      lblPlm1(f, names::lblPlm1, "Plumb"),
      lblPlm2(f, names::lblPlm2, "Plumb"),
      opening(f),
      hinge(f) {}

ButtressBeside::ButtressBeside(ProductForm& f)
    : rise(f, 1),
      side(f),
      location(f),
      lblLev1(f, names::lblLev1, "Level"),
      lblPlm3(f, names::lblPlm3, "Plumb"),
      lblWall2(f.Add<forms::Label>(std::string(names::lblWall2), {.caption = "Inline Wall"})) {
    side.Frame.SetCaption("Buttress Location");
}

}  // namespace blocks

namespace {

constexpr double kLevelHeightDeduction = 1.3125;  // 1 5/16
constexpr double kPanelWidthDeduction = 1.125;    // 1 1/8

bool IsWall() { return Unit().DoorLocation != "Center"; }

// Adds a panel to the plan after the door, at the full planned height less
// its rise (a notched glass, with its step, stands full height).
void AddInline(const char* kind, double width, int side, double rise = 0, double step = 0) {
    plan::Panel panel{kind, width, std::nullopt, rise, step, side};
    if (step > 0) panel.height = plan::Value(plan::kHeight);
    plan::Add(panel);
}

// The notched glass over the buttress, on the side away from the door.
void AddNotchedElement() {
    const auto& p = Unit().PlanCoordinates;
    AddInline("Nch Inline", p[0], SC::OtherSideIndex(), p[6], p[1]);
}

// "D046" with the door's place, the buttress side and the hinge side.
std::string Key046() {
    const UnitState& u = Unit();
    return LayoutKeyOf(std::string("D046") + (IsWall() ? "W" : "C"), {u.PanelSide, u.HingeSide});
}

void ButtressNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" Seat Sloped:", u.Slope1},
                       {" Seat Wall Out:", u.Plumb1},
                       {" Inline Wall Out:", u.Plumb2},
                       {" Butt Out:", u.Plumb3}});
}

// The panel glass on a buttress of `rise`.
double ButtressGlassHeight(double rise) {
    return Unit().UnitHeight - rise - SC::ButtressPanelHeightDeduction();
}
double LevelGlassHeight() {
    return Unit().UnitHeight - kLevelHeightDeduction + Unit().ThresholdPanelAdjust;
}

}  // namespace

// --- the shared cut sheet ----------------------------------------------------

void TwoInlineForm::SetUpForm() {
    HingedForm::SetUpForm();
    StandardThresholdUnlessChosen();
}

double TwoInlineForm::ThresholdBase() const { return Unit().Opening; }

void TwoInlineForm::Cutsheet() {
    const UnitState& u = Unit();
    const bool heavy = Ticked(names::optHH);
    HingedPricing& door = HingedPrices();
    SC::AddExtrusionHeader();
    cl::AddHeaderAndThreshold(heavy, ThresholdBase(), LevelWidths());
    JambsAndPosts();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    PanelGlassLines();
    if (heavy) cl::AddHeaderBead(true, u.Inline1 + u.Inline2);
    DoorHardware();
    cl::AddPanelHardware({{"TwoPanelKit", 1, true, true}});
    if (NotchedGlass()) cl::AddPanelHardware({{"NotchedPanel", 2}});
    if (heavy) cl::AddPanelHardware({{"HeavyHeaderHardware", 1}});
    SC::AddCutSheetLine("");
}

// --- Fhd036f -----------------------------------------------------------------

Fhd036f::Fhd036f() : TwoInlineForm("Fhd036f", "Lumora Hinge Fhd036") {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
}

void Fhd036f::SetDefaults() { inlines.hinge.optHngLeft.SetValue(true); }

void Fhd036f::lblOpen_Click() {
    SC::AskLevelOpeningEqual(inlines.panel1.Entry, inlines.panel2.Entry);
}

void Fhd036f::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - kPanelWidthDeduction, LevelGlassHeight());
    SetPanelGlass(2, u.Inline2 > 0, u.Inline2 - kPanelWidthDeduction, LevelGlassHeight());
}

void Fhd036f::AddPanelElements() {
    const auto& p = Unit().PlanCoordinates;
    AddInline("Lev Inline", p[0], 1);
    AddInline("Lev Inline", p[1], 2);
}

void Fhd036f::LayoutNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" L Wall Out:", u.Plumb1}, {" R Wall Out:", u.Plumb2}});
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

std::vector<double> Fhd036f::LevelWidths() const { return {Unit().Inline1, Unit().Inline2}; }

void Fhd036f::JambsAndPosts() {
    const UnitState& u = Unit();
    const double post = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    cl::AddPartRows({{2, "WallJamb", "", "WALL JAMB", post}, {2, "HPost", "", "H POST   ", post}});
}

void Fhd036f::PanelGlassLines() {
    const UnitState& u = Unit();
    cl::AddGlassLine({.glass = 1, .drawn = u.Plumb1 != 0, .side = "Left", .plumb = u.Plumb1});
    cl::AddGlassLine({.glass = 2, .drawn = u.Plumb2 != 0, .side = "Right", .plumb = u.Plumb2});
}

std::string Fhd036f::LayoutKey() const { return Unit().HingeSide == "Left" ? "D036L" : "D036R"; }

// --- Fhd046f -----------------------------------------------------------------

Fhd046f::Fhd046f() : TwoInlineForm("Fhd046f", "Lumora Hinge Fhd046") {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(buttress.rise, &UnitState::Rise1);
    // At the wall the level panel's wall is the door's; in the centre the
    // notched glass cannot be made.
    buttress.location.then = [this] {
        const bool wall = IsWall();
        if (wall) Unit().Plumb2 = 0;
        if (!wall) options.NOTCHED.SetValue(forms::vbUnchecked);
        options.NOTCHED.SetEnabled(wall);
        inlines.lblPlm2.Label.SetEnabled(!wall);
    };
}

void Fhd046f::SetDefaults() {
    inlines.hinge.optHngLeft.SetValue(true);
    buttress.side.optPnlLeft.SetValue(true);
    buttress.location.second.SetValue(true);
}

void Fhd046f::Form_Activate() {
    Unit().NotchCount = 1;
    TwoInlineForm::Form_Activate();
}

bool Fhd046f::NotchedGlass() const { return Ticked(names::NOTCHED); }

void Fhd046f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    inlines.panel1.Glass.Width.SetTag("");
    inlines.panel2.Glass.Width.SetTag("");
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - kPanelWidthDeduction, LevelGlassHeight());
    SetPanelGlass(2, u.Inline2 > 0 && u.Rise1 > 0.125, u.Inline2 - kPanelWidthDeduction,
                  ButtressGlassHeight(u.Rise1));
    if (!NotchedGlass()) return;
    u.PanelUnits = 0;
    ShowNotched(1, 2, true);
}

void Fhd046f::SetOpenings() {
    TwoInlineForm::SetOpenings();
    Unit().LevelOpening = Unit().DoorWidth + Unit().Inline1;
}

void Fhd046f::SqFtGlass() {
    TwoInlineForm::SqFtGlass();
    if (CaptionOf(names::PnGlass1) == "KD" && NotchedGlass()) Unit().GlassNotchCount = 1;
}

void Fhd046f::FormEnabling() {
    UnitState& u = Unit();
    forms::Label& plumb3 = buttress.lblPlm3.Label;
    plumb3.SetEnabled(IsWall() && NotchedGlass());
    if (!plumb3.Enabled()) u.Plumb3 = 0;
    plumb3.SetVisible(plumb3.Enabled());
    const bool wallBeside = inlines.lblPlm2.Label.Enabled();
    buttress.lblWall2.SetVisible(wallBeside);
    inlines.lblPlm2.Label.SetVisible(wallBeside);
    const bool poly =
        IsWall() && u.HingeSide != u.PanelSide && NotchedGlass() && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
}

void Fhd046f::AddPanelElements() {
    const UnitState& u = Unit();
    if (NotchedGlass()) {
        AddNotchedElement();
        return;
    }
    const auto& p = u.PlanCoordinates;
    const int levelSide = IsWall() ? SC::OtherSideIndex() : SC::OtherSideIndexReversed();
    AddInline("Lev Inline", p[0], levelSide);
    AddInline("But Inline", p[1], SC::OtherSideIndex(), p[6]);
}

void Fhd046f::LayoutNotes() {
    const UnitState& u = Unit();
    ButtressNotes();
    OptionNotes({{NotchedGlass(), " Notched Panel- "},
                 {u.PolyStrike, " Poly Strike-  "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option "}});
    NonStandardThresholdNote();
}

double Fhd046f::ThresholdBase() const { return Unit().DoorWidth + Unit().Inline1; }

std::vector<double> Fhd046f::LevelWidths() const { return {Unit().Inline1}; }

void Fhd046f::JambsAndPosts() {
    const UnitState& u = Unit();
    const double h = u.UnitHeight, r = u.Rise1, ja = u.ThresholdDoorAdjust;
    const double seatJamb = h - r - 0.625 - u.Slope1;
    if (NotchedGlass()) {
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seatJamb, "miter type 'C'"},
                         {1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.875, "miter type 'B'"},
                         {1, "WallJamb", "", "WALL JAMB", r + 0.25 + ja, "miter type 'A'"}});
        HingedPrices().StrikeParts();
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - 1.25 + ja}});
        return;
    }
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seatJamb},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.875},
                     {1, "SnapPost", "", "SNAP POST", h - r - 0.625}});
    HingedPrices().StrikeParts();
    cl::AddPartRows({{2, "WallJamb", "", "WALL JAMB", h - 1.25 + ja}});
}

void Fhd046f::PanelGlassLines() {
    const UnitState& u = Unit();
    if (NotchedGlass()) {
        cl::AddNotchedDrawingLine(u.Inline1, u.Inline2, u.UnitHeight);
        const double ga = u.ThresholdPanelAdjust;
        AddNotchedLite({.wallSide = u.PanelSide,
                        .height = LevelGlassHeight(),
                        .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                        .rise = u.Rise1 - 0.25 + ga - (u.No116 ? 0.3125 : 0),
                        .step = u.Inline2,
                        .seatLevel = -u.Slope1,
                        .wallPlumb = u.Plumb1,
                        .buttressPlumb = u.Plumb3,
                        .edgeWork = u.ButtGlazed ? 1.0f : 0.0f});
        return;
    }
    cl::AddGlassLine({.glass = 1,
                      .up = u.PolyStrike ? 2 : 4,
                      .drawn = u.Plumb2 != 0,
                      .side = SC::OppositeHand(),
                      .plumb = u.Plumb2});
    cl::AddGlassLine(cl::SeatGlass(2, u.PanelSide, u.Slope1, u.Plumb1));
}

std::string Fhd046f::LayoutKey() const { return Key046(); }

// --- Fhd048f -----------------------------------------------------------------

Fhd048f::Fhd048f() : TwoInlineForm("Fhd048f", "Lumora Hinge Fhd048") {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddCheckedRise(rise1, &UnitState::Rise1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(rise2, &UnitState::Rise2);
}

void Fhd048f::SetDefaults() { inlines.hinge.optHngLeft.SetValue(true); }

void Fhd048f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    SetPanelGlass(1, u.Inline1 > 0 && u.Rise1 > 0.125, u.Inline1 - kPanelWidthDeduction,
                  ButtressGlassHeight(u.Rise1));
    SetPanelGlass(2, u.Inline2 > 0 && u.Rise2 > 0.125, u.Inline2 - kPanelWidthDeduction,
                  ButtressGlassHeight(u.Rise2));
}

void Fhd048f::SetOpenings() {
    TwoInlineForm::SetOpenings();
    Unit().LevelOpening = Unit().DoorWidth;
}

void Fhd048f::AddPanelElements() {
    const auto& p = Unit().PlanCoordinates;
    AddInline("But Inline", p[0], 1, p[6]);
    AddInline("But Inline", p[1], 2, p[7]);
}

void Fhd048f::LayoutNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" L Seat Sloped:", u.Slope1},
                       {" R Seat Sloped:", u.Slope2},
                       {" L Wall Out:", u.Plumb1},
                       {" R Wall Out:", u.Plumb2}});
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

double Fhd048f::ThresholdBase() const { return Unit().DoorWidth; }

std::vector<double> Fhd048f::LevelWidths() const { return {}; }

void Fhd048f::JambsAndPosts() {
    const UnitState& u = Unit();
    const double h = u.UnitHeight;
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - u.Rise1 - 0.625 - u.Slope1},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.875},
                     {1, "SnapPost", "", "SNAP POST", h - u.Rise1 - 0.625},
                     {2, "WallJamb", "", "WALL JAMB", h - 1.25 + u.ThresholdDoorAdjust},
                     {1, "SnapPost", "", "SNAP POST", h - u.Rise2 - 0.625},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.875},
                     {1, "WallJamb", "", "WALL JAMB", h - u.Rise2 - 0.625 - u.Slope2}});
}

void Fhd048f::PanelGlassLines() {
    const UnitState& u = Unit();
    cl::AddGlassLine(cl::SeatGlass(1, "Left", u.Slope1, u.Plumb1));
    cl::AddGlassLine(cl::SeatGlass(2, "Right", u.Slope2, u.Plumb2));
}

std::string Fhd048f::LayoutKey() const { return Unit().HingeSide == "Left" ? "D048L" : "D048R"; }

// --- Fhd046h -----------------------------------------------------------------

Fhd046h::Fhd046h() : HingedForm("Fhd046h", "Lumora Hybrid Fhd046") {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(buttress.rise, &UnitState::Rise1);
    PanelAwayFromHinge(inlines.hinge, buttress.side);
    buttress.location.then = [] { Unit().Plumb2 = 0; };
    // The hybrid's door stays at the wall: "Center" does nothing.
    buttress.location.first.Click = nullptr;
    BUTTRESS113.Click = [this] { Display(); };
}

void Fhd046h::SetDefaults() {
    StandardThresholdUnlessChosen();
    buttress.side.optPnlLeft.SetValue(true);
    buttress.location.second.SetValue(true);
    inlines.hinge.optHngLeft.SetValue(true);
}

void Fhd046h::Form_Activate() {
    Unit().NotchCount = 1;
    HingedForm::Form_Activate();
}

bool Fhd046h::ShowsCondition(std::string_view label) const { return label != names::lblPlm2; }

void Fhd046h::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const double ib = SC::InlineButtressDeduction();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - 0.9375 - ib, u.UnitHeight - 0.625);
    SetPanelGlass(2, u.Inline2 > 0 && u.Rise1 > 0.125, u.Inline2 - SC::ButtressWidthDeduction(),
                  u.UnitHeight - u.Rise1 - SC::ButtressRiseDeduction());
    u.PanelUnits = 0.25;
    ShowNotched(1, 2, false);
}

void Fhd046h::SetOpenings() {
    HingedForm::SetOpenings();
    Unit().LevelOpening = Unit().DoorWidth + Unit().Inline1;
}

void Fhd046h::SqFtGlass() {
    HingedForm::SqFtGlass();
    if (CaptionOf(names::PnGlass1) != "KD") return;
    UnitState& u = Unit();
    u.GlassNotchCount = 1;
    u.PanelPolishedEdge = 2 * u.PanelGlass1Width + 2 * u.PanelGlass2Width + 2 * u.PanelGlass1Height;
}

void Fhd046h::PriceProcedure() { HingedPrices().HybridWithInline(); }

void Fhd046h::AddPanelElements() { AddNotchedElement(); }

void Fhd046h::LayoutNotes() {
    ButtressNotes();
    OptionNotes({{Ticked(names::NOTCHED), " Notched Panel- "}});
}

void Fhd046h::Cutsheet() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const double h = u.UnitHeight, r = u.Rise1;
    SC::AddExtrusionHeader();
    cl::AddPartRows(
        {{1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(u.LevelOpening), "WEEP HOLES"}});
    const bool u164 = Ticked(names::ck164);
    const std::string_view channel = u164 ? "UChannel164" : "WallJamb";
    if (Ticked(names::BUTTRESS113)) {
        cl::AddPartRows(
            {{1, channel, "", "WALL JAMB", h - r - u.Slope1, "miter type 'C'"},
             {1, channel, "", "T-HOLD", u.Inline2 + (u164 ? 1.125 : 0.875), "miter type 'B'"},
             {1, channel, "", "WALL JAMB", r + (u164 ? 0.5 : 0.25), "miter type 'A'"}});
    } else {
        cl::AddPartRows({{1, channel, "", "WALL JAMB", h - r - u.Slope1}});
    }
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - 0.625}});
    HybridStrikeParts();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.HybridDoorSection();
    door.GlassSection();
    SC::AddDetailDrawingLine(0, SharedVariables::LengthInFeet(u.Inline1, 2) + 1);
    const double width = u.Inline1 - 1.0625 - SC::InlineButtressDeduction();
    const double step = u.Inline2 - SC::ButtressWidthDeduction();
    // The top edge is polished, billed in even inches of the printed sizes.
    double top = SC::ParseDimensionOrZero(SC::FormatDimension(width)) +
                 SC::ParseDimensionOrZero(SC::FormatDimension(step));
    AddNotchedLite({.wallSide = u.PanelSide,
                    .height = h - 0.625,
                    .width = width,
                    .rise = r - 0.625 + SC::ButtressRiseDeduction(),
                    .step = step,
                    .seatLevel = -u.Slope1,
                    .wallPlumb = u.Plumb1,
                    .buttressPlumb = u.Plumb3,
                    .polishText = "Polish Top edge",
                    .polishAmount = static_cast<double>(SC::RoundUpToEvenInch(top))});
    DoorHardware();
    cl::AddPanelHardware({{"TwoPanelKit", 1, true, true}, {"NotchedPanel", 2}});
    SC::AddCutSheetLine("");
}

std::string Fhd046h::LayoutKey() const { return Key046(); }

void RegisterTwoInlineForms(forms::FormRegistry& registry) {
    registry.Add<Fhd036f>("Fhd036f");
    registry.Add<Fhd046f>("Fhd046f");
    registry.Add<Fhd048f>("Fhd048f");
    registry.Add<Fhd046h>("Fhd046h");
}

}  // namespace hubara
