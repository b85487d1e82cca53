// Fhd131f and Fhd132f: two returns and an inline panel on a buttress, the
// full-height return and the buttress panel in line with it made as one
// notched lite when "N&otched Panel" is ticked.
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using cut_list::GlassLine;
using forms::Label;

namespace {

// A length as the cut sheet shows it, to the sixteenth.
float Shown(double inches) {
    return static_cast<float>(SC::ParseDimension(SC::FormatDimension(inches)));
}

}  // namespace

// --- shared by both ----------------------------------------------------------

NotchedReturnsForm::NotchedReturnsForm(std::string name, std::string caption)
    : TwoReturnsForm(std::move(name), std::move(caption)) {
    opening.lblOpen.SetVisible(false);
    opening.OPEN1.SetVisible(false);
}

void NotchedReturnsForm::SetUpForm() {
    TwoReturnsForm::SetUpForm();
    if (auto* bead = Find<forms::ComboBox>(names::PnBead)) bead->LostFocus = nullptr;
}

void NotchedReturnsForm::Form_Activate() {
    Unit().NotchCount = 1;
    TwoReturnsForm::Form_Activate();
}

void NotchedReturnsForm::FormEnabling() {
    EnablePicker(names::lblPlm3, "", Notched(), &UnitState::Plumb3);
}

void NotchedReturnsForm::ButtressLines(double buttThreshold) {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    if (Notched()) {
        cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", seat - u.Slope1, "miter type 'C'");
        cut_list::AddPart(q, "WallJamb", "", "T-HOLD", u.Inline1 + 0.875, "miter type 'B'");
        cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
                          "miter type 'A'");
        return;
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", seat - u.Slope1);
    cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - buttThreshold);
    cut_list::AddPart(q, "SnapPost", "", "SNAP POST", seat);
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
}

void NotchedReturnsForm::NotchedGlass(double returnWidth, int heightCount, bool withRise,
                                      double glassWidth, bool polished) {
    UnitState& u = Unit();
    using SharedVariables::LengthInFeet;
    const int across = LengthInFeet(returnWidth, 4) + LengthInFeet(u.Inline1, 2) + 1;
    const int up = LengthInFeet(u.UnitHeight, static_cast<int16_t>(heightCount)) +
                   (withRise ? LengthInFeet(u.Rise1, 2) : 0) + LengthInFeet(u.Inline1, 2) + 1;
    SC::AddDetailDrawingLine(across, up);
    const double height = u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust;
    double even = Shown(height);
    NotchedLite lite{.wallSide = u.ReturnSide,
                     .height = height,
                     .width = glassWidth,
                     .rise = u.Rise1 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
                     .step = u.Inline1,
                     .seatLevel = -u.Slope1,
                     .wallPlumb = u.Plumb1,
                     .buttressPlumb = u.Plumb3,
                     .edgeWork = polished ? 1.0f : 0.0f};
    if (polished) {
        lite.polishText = "Polish " + SC::OppositeReturnSide() + " edge";
        lite.polishAmount = SC::RoundUpToEvenInch(even);
    }
    AddNotchedLite(lite);
}

// --- Fhd131f -------------------------------------------------------------------

Fhd131f::Fhd131f() : NotchedReturnsForm("Fhd131f", "Lumora Hinge Fhd131") {
    AddPanel(return1, &UnitState::Return1, 1);
    AddPanel(return2, &UnitState::Return2, 2);
    AddPanel(inline1, &UnitState::Inline1, 3);
    AddCheckedRise(rise, &UnitState::Rise1);
    // Between the returns the door leaves no butt-glazed edge and the wall
    // beyond return 2 its plumb.
    doorLocation.then = [this] {
        const bool center = Unit().DoorLocation == "Center";
        forms::CheckBox& butt = buttress.options.ckButtGlz;
        if (center) butt.SetValue(forms::vbUnchecked);
        butt.SetEnabled(!center);
        lblPlm2.Label.SetEnabled(center);
        if (!center) Unit().Plumb2 = 0;
    };
    WireButtGlazing(buttress.options.ckButtGlz);
    lblLev1.Label.SetToolTipText("Seat Slope");
}

void Fhd131f::SetDefaults() {
    returnSide.optRtnLeft.SetValue(true);
    doorLocation.first.SetValue(true);
    buttress.hinge.optHngLeft.SetValue(true);
}

void Fhd131f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const double butt = Ticked(names::ckButtGlz) ? 0.5 : 0;
    const double full = u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust;
    SetPanelGlass(1, u.Return1 > 1, u.Return1 - 0.9375 + butt, full, false);
    SetPanelGlass(2, u.Return2 > 1, u.Return2 - 0.9375 + butt, full, false);
    SetPanelGlass(3, u.Inline1 > 1 && u.Rise1 > 0.125, u.Inline1 - 1.125,
                  u.UnitHeight - u.Rise1 - SC::ButtressPanelHeightDeduction(), false);
    if (Notched()) {
        u.PanelUnits = 0;
        ShowNotched(2, 3, true);
    }
}

void Fhd131f::AfterSizes() {
    const bool wall = lblPlm2.Label.Enabled();
    lblPlm2.Label.SetVisible(wall);
    lblWall2.Label.SetVisible(wall);
}

double Fhd131f::ButtGlazedEdge() const { return 2 * GlassHeight(1); }

void Fhd131f::SqFtGlass() {
    NotchedReturnsForm::SqFtGlass();
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = 1;
}

void Fhd131f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const bool wall = u.DoorLocation == "Wall";
    const int side = SC::ReturnSideIndex(), angle = wall ? 90 : 45;
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0,
                  wall ? side : SC::ReturnSideIndexReversed(), 45},
                 1, u.TowelBar1);
    if (Notched()) {
        AddPlanPanel({"Nch Return", plan::Value(plan::kReturn2), h, rise,
                      plan::Value(plan::kInline), side, angle});
        return;
    }
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, side, angle});
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise, rise, 0, side, angle});
}

void Fhd131f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" Seat Wall Out:", u.Plumb1},
                             {" Wall Out:", u.Plumb2},
                             {" Butt Out:", u.Plumb3}});
    if (u.TowelBar1 > 0) SC::AddCutSheetLine(lblTB1.Label.Caption());
    const std::string post = " Post:" + u.PostAngle;
    OptionNotes({{true, post.c_str()},
                 {Notched(), " Notched Panel-   "},
                 {u.ButtGlazed, "Butt Glazed-   "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string Fhd131f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D131" + SideLetter(u.ReturnSide) + (u.DoorLocation == "Wall" ? "W" : "C"),
                       {u.HingeSide});
}

void Fhd131f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const posts::PostRow& row = returns::CutRow135(u.PostAngle, false);
    const bool square = !row.mitered;
    // Between two posts the door's header and threshold take 1/8 more; at
    // the wall the door takes the wall end's allowance, return 1 the
    // corner's.
    const double door = square ? 0 : 0.125;
    const std::string header = BeginExtrusions(q);
    const std::string& side = u.ReturnSide;
    const std::string other = SC::OppositeReturnSide();
    const double w = u.DoorWidth, r1 = u.Return1, r2 = u.Return2;
    const bool threshold = u.ThresholdKind == names::kThold119;
    if (u.DoorLocation == "Wall" && !square) {
        Headers(header, row, {{w, true, {}, door}, {r1, false}, {r2 + u.Inline1, true}});
        if (threshold)
            Thresholds(row, {{w, true, side, door}, {r1, false}, {r2, true, other}}, false);
    } else {
        Headers(header, row, {{r1, true}, {w, false, {}, door}, {r2 + u.Inline1, true}});
        if (threshold)
            Thresholds(row, {{r1, true, side}, {w, false, {}, door}, {r2, true, other}}, false);
    }
    if (!threshold) BottomChannels({r1 - 0.5, r2 - 0.5});
    ButtressLines(0.875);
    const int posts = (u.ButtGlazed ? 1 : 2) * q;
    posts::AddPost(row, posts, jamb);
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
    TowelBarLines();
    cut_list::AddDoorSections();
    const bool bg = u.ButtGlazed;
    cut_list::AddGlassLine({.glass = 1,
                            .up = bg ? 2 : 4,
                            .drawn = u.Plumb2 != 0 || u.TowelBar1 > 0 || bg,
                            .side = SC::OppositeReturnSide(),
                            .plumb = u.Plumb2,
                            .polish = bg ? 2 : 0,
                            .towelBar = u.TowelBar1});
    if (Notched()) {
        NotchedGlass(u.Return2, bg ? 2 : 4, true, u.Return2 - 0.9375 + (bg ? 0.5 : 0), bg);
    } else {
        cut_list::AddGlassLine({.glass = 2,
                                .up = bg ? 2 : 4,
                                .drawn = bg,
                                .side = SC::OppositeReturnSide(),
                                .polish = 3});
        cut_list::AddGlassLine(cut_list::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
    }
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(1, 2);
    if (Notched()) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), 2);
}

// --- Fhd132f -------------------------------------------------------------------

Fhd132f::Fhd132f() : NotchedReturnsForm("Fhd132f", "Lumora Hinge Fhd132") {
    // Each rise is checked after the return that its buttress carries.
    AddPanel(inline1, &UnitState::Inline1, 1);
    AddPanel(return1, &UnitState::Return1, 2);
    AddCheckedRise(rise1, &UnitState::Rise1);
    AddPanel(return2, &UnitState::Return2, 3);
    AddCheckedRise(rise2, &UnitState::Rise2);
    // A post choice takes the step-over pieces away.
    for (forms::OptionButton* o : {&post.optPost135, &post.optPostAdj}) {
        o->Click = [this, chosen = o->Click] {
            chosen();
            step.Stepbox.SetText("0");
        };
    }
    // The box is there to be read by the unit file; it sets nothing here.
    buttress.options.ckButtGlz.Click = [] {};
    step.Stepbox.Click = [this] { Display(); };
    seat.lblLev1.Label.SetToolTipText("Seat Slope");
    seat.lblLev2.Label.SetToolTipText("Return Slope");
}

void Fhd132f::SetDefaults() {
    returnSide.optRtnLeft.SetValue(true);
    buttress.hinge.optHngLeft.SetValue(true);
}

void Fhd132f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const double d = SC::ButtressPanelHeightDeduction();
    SetPanelGlass(1, u.Inline1 > 1 && u.Rise1 > 0.125, u.Inline1 - 1.125,
                  u.UnitHeight - u.Rise1 - d, false);
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - 0.9375,
                  u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust, false);
    SetPanelGlass(3, u.Return2 > 1 && u.Rise2 > 0.125, u.Return2 - 0.9375,
                  u.UnitHeight - u.Rise2 - d, false);
    if (Notched()) {
        u.PanelUnits = 1;
        ShowNotched(2, 1, true);
    }
}

void Fhd132f::SqFtGlass() {
    HingedForm::SqFtGlass();
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = 1;
}

void Fhd132f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise1 = plan::Value(plan::kRise1);
    const double rise2 = plan::Value(plan::kRise2);
    const int side = SC::ReturnSideIndex(), reversed = SC::ReturnSideIndexReversed();
    if (Notched()) {
        AddPlanPanel({"Nch Return", plan::Value(plan::kReturn1), h, rise1,
                      plan::Value(plan::kInline), side, 45});
    } else {
        AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45});
        AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise1, rise1, 0, side, 45});
    }
    const int steps = static_cast<int>(basic::Val(step.Stepbox.Text()));
    for (int i = 0; i < steps; ++i)
        AddPlanPanel({"But Inline", 1, h - rise2, i == 0 ? rise2 : 0, 0, reversed});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise2, steps == 0 ? rise2 : 0, 0,
                  reversed, 45});
}

void Fhd132f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1},
                             {" Return Sloped:", u.Slope2},
                             {" Seat Wall Out:", u.Plumb1},
                             {" Rtn Wall Out:", u.Plumb2},
                             {" Butt Out:", u.Plumb3}});
    const std::pair<bool, const char*> notes[] = {
        {Notched(), " Notched Panel-   "},
        {Ticked(names::optHH), " Heavy Header-   "},
        {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
        {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
        {u.No116, " No 116 option  "}};
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    for (const auto& [set, text] : notes) {
        if (set) SC::AddCutSheetText(text, false);
    }
    SC::AddCutSheetLine(" Buttress Stepover:" + step.Stepbox.Text() + "\"");
    NonStandardThresholdNote();
}

std::string Fhd132f::LayoutKey() const {
    return LayoutKeyOf("D132", {Unit().ReturnSide, Unit().HingeSide});
}

void Fhd132f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const double steps = basic::Val(step.Stepbox.Text());
    const posts::PostRow& row = returns::CutRow135(u.PostAngle, true);
    const bool square = !row.mitered;
    Headers(BeginExtrusions(q), row,
            {{u.Return1 + u.Inline1, true}, {u.DoorWidth + steps, false}, {u.Return2, true}});
    if (u.ThresholdKind == names::kThold119) {
        Thresholds(row,
                   {{u.DoorWidth, true, u.ReturnSide}, {u.Return1, true, SC::OppositeReturnSide()}},
                   false);
    } else {
        BottomChannels({u.Return1 - 0.5});
    }
    ButtressLines(0.8125);
    if (square) {
        SC::AddPostParts(q, true, 0);
    } else {
        posts::AddPost(row, q, jamb);
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
    SC::AddSnapPost(step.Stepbox.Text(), u.Rise2);
    const double onButtress = u.UnitHeight - u.Rise2 - 0.625;
    posts::AddSnapPost(row, q, onButtress);
    // Return 2 is never part of the notched lite: its pieces stay square.
    cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.5);
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", onButtress - u.Slope2);
    cut_list::AddDoorSections();
    if (Notched()) {
        NotchedGlass(u.Return1, 4, false, u.Return1 - 0.9375, false);
    } else {
        cut_list::AddGlassLine(cut_list::SeatGlass(1, u.ReturnSide, u.Slope1, u.Plumb1));
        cut_list::AddGlassLine({.glass = 2, .side = {}});
    }
    cut_list::AddGlassLine(cut_list::SeatGlass(3, SC::OppositeReturnSide(), u.Slope2, u.Plumb2));
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    // The second kit comes first without the heavy header.
    const bool heavy = Ticked(names::optHH);
    if (heavy) PostHardware(0, 0);
    posts::AddSecondPostKit(u.PostAngle, 1);
    if (!heavy) PostHardware(0, 1);
    if (Notched()) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), 2);
}

}  // namespace hubara
