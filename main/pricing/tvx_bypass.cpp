// Frameless bypass helpers: see tvx_bypass.h.
#include "main/pricing/tvx_bypass.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/pricing/draw_bypass.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::TvxBypass {

namespace {

using forms::ComboBox;
using forms::OptionButton;

bool In(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Style groups of the handle styles.
bool KnockOn(int s) { return In(s, {0, 6, 8}); }
// These styles put a knob or pull on the door named by KnobChoice and a bar on the other one.
bool OneBar(int s) { return In(s, {1, 9, 14, 15}); }
// Style 5 has the bar of a OneBar style, but its knob door is left without a handle.
bool OneDoor(int s) { return OneBar(s) || s == 5; }
// Both doors carry a bar. Styles 3, 11 and 18 belong to none of these groups, and
// AddBypassGlassPieces handles them by number.
bool BothDoors(int s) { return In(s, {2, 4, 7, 10, 12, 13, 16, 17}); }

// Empty when the active form has no such combo box; FillDoorGlassList then treats a missing bead
// like 1/4.
std::string Text(std::string_view control) {
    auto* c = CurrentControl<ComboBox>(control);
    return c ? c->Text() : std::string();
}

std::string Caption(std::string_view label) {
    auto* c = CurrentControl(label);
    return c ? c->Get("Caption").value_or("") : std::string();
}

// Side codes for DrawBypass::AddHandle. They run opposite to KnobChoice, where 1 puts the knob on
// the left door and 2 on the right, so the two must not be mixed.
constexpr int kLeftDoor = 2;
constexpr int kRightDoor = 1;
constexpr float kHole = 0.5f;
// Used only for the knob door of style 18; the other handles take kHole.
constexpr float kLargeHole = 0.875f;

// A fraction needs the dimension parser, because Val stops at the slash and would read "1/4" as 1.
// Text without a slash, such as "0.25", goes to Val, which gives 0 for empty text.
float PlumbValue(const std::string& text) {
    if (basic::InStr(text, "/") > 0)
        return static_cast<float>(SharedControls::ParseDimension(text));
    return static_cast<float>(basic::Val(text));
}

// One bypass door lite: `kind` 0 no handle, 1 a knob or pull, 2 a bar.
void MakeBypassDoorPiece(int side, int kind, float hole, const std::string& plumb, int quantity) {
    UnitState& u = Unit();
    auto lite = std::make_shared<DrawBypass>();
    // A size label that is absent gives an empty caption, which is read as 0 rather than stopping
    // the layout.
    double width = SharedControls::ParseDimensionOrZero(Caption(names::DGW));
    double height = SharedControls::ParseDimensionOrZero(Caption(names::DGH));
    if (u.DoorStyle == 4) {
        // The polish amount is worked out on copies, so its rounding cannot reach the width and
        // height set as the panel size below. It is the perimeter of the rounded sides: 28 by 70
        // gives 2 * 28 + 2 * 70 = 196.
        double w = width, h = height;
        lite->SetEdgeWork(1);
        lite->SetPolishText("Polished");
        lite->SetPolishAmt(static_cast<float>(2 * SharedControls::RoundUpToEvenInch(w) +
                                              2 * SharedControls::RoundUpToEvenInch(h)));
    } else {
        lite->SetEdgeWork(0);
        lite->SetPolishText("Swiped Edges");
        lite->SetPolishAmt(0);
    }
    lite->SetQuantity(static_cast<int16_t>(quantity));
    lite->SetGlassDesc1(Text(names::DrBead));
    lite->SetGlassDesc2(Text(names::DrGlass1));
    lite->SetPanelWidth(width);
    lite->SetPanelHeight(height);
    // Only the plumb of this door's own wall side is set; the other keeps the lite's initial
    // value.
    if (side == kLeftDoor)
        lite->SetPlumbConditionL(PlumbValue(plumb));
    else
        lite->SetPlumbConditionR(PlumbValue(plumb));
    if (kind != 0) {
        const double bar = kind == 2 ? u.TowelBarSize : 0;
        // A knob or pull sits 2 in from the edge, while a bar is centred across the door: a 24 bar
        // on a door 30 wide starts (30 - 24) / 2 = 3 in. Both sit at half the height.
        const double edge = kind == 1 ? 2 : SharedControls::RoundUpToSixteenth((width - bar) / 2);
        lite->AddHandle(side, 0, static_cast<float>(edge),
                        static_cast<float>(SharedControls::RoundUpToSixteenth(height / 2)),
                        static_cast<float>(bar), hole);
    }
    // Runs after size, plumb and handle are set, so it works on the complete lite.
    lite->ProcessData();
    u.GlassPieces.push_back(std::move(lite));
    // The count is kept equal to the list's size, so change the two together.
    u.GlassPieceCount = static_cast<int16_t>(u.GlassPieces.size());
}

// A pair of lines, one a door, the first with the left wall's plumb text.
std::vector<DoorGlassLine> Pair(int first, int second) {
    // The first line is the left door and the second the right. Each carries its wall's plumb text
    // even when that is "0".
    const UnitState& u = Unit();
    return {{u.Qty, first, u.LeftWallPlumb}, {u.Qty, second, u.RightWallPlumb}};
}

// One line for both doors while both walls are plumb, else a pair.
std::vector<DoorGlassLine> OneOrPair(int kind) {
    const UnitState& u = Unit();
    // The test is on the exact text "0", so an empty plumb also gives a pair. With Qty 3, two
    // plumb walls make one line of 6; a right wall of "1/4" makes two lines of 3, with details "0"
    // and "1/4".
    if (u.LeftWallPlumb == "0" && u.RightWallPlumb == "0") return {{2 * u.Qty, kind, ""}};
    return Pair(kind, kind);
}

// A pair with `special` on the knob door and kind 4 on the other; none
// without a knob door.
std::vector<DoorGlassLine> KnobDoorPair(int special) {
    const int16_t door = Unit().KnobChoice;
    if (door == 1) return Pair(special, 4);
    if (door == 2) return Pair(4, special);
    return {};
}

}  // namespace

void FillHeightCodes() {
    // The codes are added without a Clear, so fill a given list once or they appear twice.
    WithControl<ComboBox>(names::cmbUnitHeight, [](ComboBox& c) {
        for (const char* code : {"UR", "UN", "URM", "URW", "ZUR", "ZUN", "ZURM", "ZURW"})
            c.AddItem(code);
    });
}

void FillDoorGlassList() {
    forms::Form* form = Unit().ActiveForm;
    if (!form || ProductLineOf(form->Name()) != "Tvb") return;
    auto* list = CurrentControl<ComboBox>(names::DrGlass1);
    if (!list) return;
    // Taken before Clear, which empties the list and the choice with it.
    const std::string previous = list->Text();
    const std::string bead = Text(names::DrBead);
    // An empty bead counts as 1/4. A bead other than 1/4 or 3/8 leaves the list as it stands.
    if (bead.empty() || bead == "1/4") {
        list->Clear();
        for (const char* g : {"KD", "Clear", "Aquatex", "Rain", "Pattern 62"}) list->AddItem(g);
    } else if (bead == "3/8") {
        list->Clear();
        for (const char* g : {"KD", "Clear", "Rain"}) list->AddItem(g);
    }
    // The old choice comes back only if the new list has it: "Rain" survives a change from 1/4 to
    // 3/8, "Aquatex" does not.
    for (int i = 0; i < list->ListCount(); ++i) {
        if (list->List(i) == previous) list->SetText(previous);
    }
}

void SetTbarLengthForWidth() {
    UnitState& u = Unit();
    // A form without the length options has no towel-bar length to choose;
    // the length it has (a C-pull and towel-bar combination's) stays.
    if (!CurrentControl<OptionButton>(names::t18)) return;
    // Sizes by door width: ticked from `from` up to `to`, offered from `offered`.
    struct Size {
        std::string_view option;
        int16_t length;
        double from, to, offered;
    };
    // Upper bounds are inclusive, and 1e9 leaves the last row open. A door 58 wide ticks 24, as 57
    // < 58 <= 61, but has reached all four offered widths, so 27 can be picked too. At exactly 51
    // the tick is on 18.
    static constexpr Size kSizes[] = {{names::t18, 18, 40, 51, 40},
                                      {names::t20, 20, 51, 57, 44},
                                      {names::t24, 24, 57, 61, 52},
                                      {names::t27, 27, 61, 1e9, 58}};
    // Done for every style, so that one without a bar leaves no size ticked or enabled from an
    // earlier choice.
    for (const Size& s : kSizes) {
        WithControl<OptionButton>(s.option, [](OptionButton& o) {
            o.SetValue(false);
            o.SetEnabled(false);
        });
    }
    auto* frame = CurrentControl<forms::Frame>(names::tbars);
    if (In(u.HandleStyle, {0, 3, 6, 8, 11})) {
        if (frame) frame->SetVisible(false);
        // The size is zeroed along with the hidden frame, because the lites and part lines read
        // TowelBarSize and not the option buttons.
        u.TowelBarSize = 0;
    } else {
        const double w = u.DoorWidth;
        // A width of 0 is passed over without a message. It ticks no row either, so TowelBarSize
        // then stays as it was.
        if (w < 40 && w != 0) {
            u.TowelBarSize = 0;
            forms::MsgBox(
                "Door opening is too small for T-bar option select no-tbar or change door size");
            WithControl<ComboBox>(names::TBoptions, [](ComboBox& c) { c.SetFocus(); });
        }
        for (const Size& s : kSizes) {
            // Only the first row takes in its lower bound, since no row before it covers 40. The
            // others leave theirs out, so that a width on a boundary ticks one size.
            const bool ticked =
                s.length == 18 ? (w >= s.from && w <= s.to) : (w > s.from && w <= s.to);
            // Set outside the control callback, so the size does not depend on the form having
            // that option button.
            if (ticked) u.TowelBarSize = s.length;
            WithControl<OptionButton>(s.option, [&](OptionButton& o) {
                if (w >= s.offered) o.SetEnabled(true);
                if (ticked) o.SetValue(true);
            });
        }
        if (frame) {
            frame->SetVisible(true);
            // Style 12 shows the sizes but does not let them be changed.
            frame->SetEnabled(u.HandleStyle != 12);
        }
    }
    // AddHandleParts writes the knob as customer supplied for the same two finishes; keep the two
    // lists in step.
    if (In(u.HandleStyle, {1, 3}) && In(u.FinishIndex, {6, 3}))
        forms::MsgBox("Customer must supply knob ");
}

// Two holes for each bar that has a length: TowelBar1 at 24 and TowelBar2 at 0 give 2.
int TowelBarHoleCount() {
    const UnitState& u = Unit();
    return (u.TowelBar1 > 0 ? 2 : 0) + (u.TowelBar2 > 0 ? 2 : 0);
}

int KnobHoleCount() {
    const int s = Unit().HandleStyle;
    if (In(s, {3, 11})) return 2;
    if (In(s, {1, 9})) return 1;
    return 0;
}

// Two holes for each bar, counted over both doors. Style 9 has 2 here and 1 in KnobHoleCount, 3 in
// all.
int BarHoleCount() {
    const int s = Unit().HandleStyle;
    if (In(s, {2, 10, 12, 13})) return 4;
    if (In(s, {1, 5, 9})) return 2;
    return 0;
}

// Codes 12 and 13 take a single hole. Code 14 takes two but has no length of its own in
// TowelBarLength, which falls back to the unit's size.
int HandleCodeHoles(int code) {
    if (code == 12 || code == 13) return 1;
    if ((code >= 4 && code <= 11) || (code >= 14 && code <= 16)) return 2;
    return 0;
}

int TowelBarLength(int code) {
    switch (code) {
        case 4:
        case 8:
            return 18;
        case 5:
            return 20;
        case 6:
        case 9:
        case 10:
            return 24;
        case 7:
            return 27;
        case 11:
            return 30;
        case 15:
            return 6;
        case 16:
            return 8;
        default:
            return basic::CInt(Unit().TowelBarSize);
    }
}

void AddBypassGlassPieces(const std::string& L, const std::string& R) {
    const UnitState& u = Unit();
    const int s = u.HandleStyle;
    const int knob = u.KnobChoice;
    const int q = u.Qty;
    // With two plumb walls and a bar on both doors one lite serves for both, at twice the
    // quantity. The return keeps the BothDoors branch below from adding them again.
    if (L == "0" && R == "0" && BothDoors(s)) {
        MakeBypassDoorPiece(kRightDoor, 2, kHole, R, 2 * q);
        return;
    }
    // A style without a handle gets a lite only for a door whose wall is out of plumb, so two
    // plumb walls add none. The matching right door is at the end of the method: whatever the
    // style, a left lite goes into GlassPieces before the right one.
    if (KnockOn(s) && L != "0") MakeBypassDoorPiece(kLeftDoor, 0, kHole, L, q);
    if (knob == 1 && s == 18) {
        MakeBypassDoorPiece(kLeftDoor, 1, kLargeHole, L, q);
        MakeBypassDoorPiece(kRightDoor, 2, kHole, R, q);
    }
    if (knob == 1 && s == 5) MakeBypassDoorPiece(kLeftDoor, 0, kHole, L, q);
    // With style 9 and KnobChoice 1 this drills the left door for a knob, and the next line gives
    // the right door its bar. A KnobChoice other than 1 or 2 adds no lites for these styles.
    if (knob == 1 && OneBar(s)) MakeBypassDoorPiece(kLeftDoor, 1, kHole, L, q);
    if (knob == 1 && OneDoor(s)) MakeBypassDoorPiece(kRightDoor, 2, kHole, R, q);
    if (s == 3 || s == 11) {
        MakeBypassDoorPiece(kLeftDoor, 1, kHole, L, q);
        MakeBypassDoorPiece(kRightDoor, 1, kHole, R, q);
    }
    if (BothDoors(s)) {
        MakeBypassDoorPiece(kLeftDoor, 2, kHole, L, q);
        MakeBypassDoorPiece(kRightDoor, 2, kHole, R, q);
    }
    if (knob == 2 && s == 18) {
        MakeBypassDoorPiece(kLeftDoor, 2, kHole, L, q);
        MakeBypassDoorPiece(kRightDoor, 1, kLargeHole, R, q);
    }
    if (knob == 2 && OneDoor(s)) MakeBypassDoorPiece(kLeftDoor, 2, kHole, L, q);
    if (knob == 2 && OneBar(s)) MakeBypassDoorPiece(kRightDoor, 1, kHole, R, q);
    if (knob == 2 && s == 5) MakeBypassDoorPiece(kRightDoor, 0, kHole, R, q);
    if (KnockOn(s) && R != "0") MakeBypassDoorPiece(kRightDoor, 0, kHole, R, q);
}

// KnobDoorPair puts the given kind on the knob door and 4 on the other: style 9 with KnobChoice 2
// gives kind 4 on the left and 5 on the right. Kind 6 marks the knob door of style 18, the one
// drilled with the larger hole. A style not listed gives no lines.
std::vector<DoorGlassLine> DoorGlassLines() {
    const int s = Unit().HandleStyle;
    if (In(s, {0, 4, 6, 8})) return OneOrPair(3);
    if (s == 5) return KnobDoorPair(3);
    if (OneBar(s)) return KnobDoorPair(5);
    if (s == 3 || s == 11) return OneOrPair(5);
    if (In(s, {2, 10, 12, 13, 16, 17})) return OneOrPair(4);
    if (s == 18) return KnobDoorPair(6);
    return {};
}

void AddDoorGlassLines(const std::string& width, const std::string& height,
                       const std::string& thickness) {
    for (const DoorGlassLine& l : DoorGlassLines())
        SharedControls::AddDoorGlassLine(l.quantity, width, height, thickness, 0, l.edgeKind,
                                         l.detail);
}

// Quantities cover both doors and the whole order: one part per door is 2 * q, one on a single
// door is q. A style not listed has no handle part.
std::vector<HandlePart> HandleParts() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    using K = HandlePartKind;
    switch (u.HandleStyle) {
        case 2:
        case 17:
            // Finish 8 adds a pull for each bar in these two styles; styles 10 and 13 have the
            // pulls in any finish.
            if (u.FinishIndex == 8) return {{K::TowelBar, 2 * q}, {K::TbarPull, 2 * q}};
            return {{K::TowelBar, 2 * q}};
        case 16:
            return {{K::TowelBar, 2 * q}};
        case 3:
            return {{K::Knob, 2 * q}};
        case 1:
        case 14:
        case 15:
            return {{K::TowelBar, q}, {K::Knob, q}};
        case 9:
            return {{K::TowelBar, q}, {K::FingerPull, q}, {K::TbarPull, q}};
        case 10:
        case 13:
            return {{K::TowelBar, 2 * q}, {K::TbarPull, 2 * q}};
        case 11:
            return {{K::FingerPull, 2 * q}};
        case 12:
            // Two pulls to a door, so four per unit: Qty 2 needs 8.
            return {{K::FingerPull, 4 * q}};
        default:
            return {};
    }
}

void AddHandleParts() {
    using SharedControls::AddPartLine;
    const UnitState& u = Unit();
    const bool customerKnob = u.FinishIndex == 6 || u.FinishIndex == 3;
    // The same whole number picks the bar's part and heads its description, so the two agree on
    // the line.
    const int bar = basic::CInt(u.TowelBarSize);
    for (const HandlePart& p : HandleParts()) {
        switch (p.kind) {
            case HandlePartKind::TowelBar:
                AddPartLine(p.quantity, Hardware::TowelBarPart(bar),
                            std::to_string(bar) + SharedControls::TowelBarKindText(), 0, "");
                break;
            case HandlePartKind::Knob:
                AddPartLine(p.quantity, customerKnob ? "Cust Supplied" : Hardware::KnobPart(),
                            "KNOB", 0, "", customerKnob);
                break;
            case HandlePartKind::TbarPull:
                AddPartLine(p.quantity, Hardware::TbarPullPart(), "Tbar Pull", 0, "");
                break;
            case HandlePartKind::FingerPull:
                AddPartLine(p.quantity, Hardware::PullPart(), "TTG FP", 0, "");
                break;
        }
    }
}

}  // namespace hubara::TvxBypass
