// What the forms of the family share: see two_inline_return_forms.h.
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"
#include "main/state/shared_variables.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

namespace {

// Turns the sizes and options held in the Unit state into the lines shared by the hinged forms
// with two inlines and one return: notes, openings, plan panels, headers, thresholds, jambs,
// posts, glass and hardware. A form calls the helpers it needs with its own runs and flags; they
// return little, and their result is the lines they add or the state they set. The threshold kind,
// the notched tick and the post angle choose between the branches, so one form's notes, plan and
// parts must be driven by the same values.
int Feet(double inches, int edges) {
    return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
}

}  // namespace

// The values come first so that the towel bar caption can close their line; the strike, post and
// option texts then follow on. Butt glazing needs both the form's consent in `notes` and the
// unit's own flag.
void TwoInlineReturnForm::FamilyNotes(std::initializer_list<std::pair<const char*, double>> values,
                                      FamilyNoteOptions notes) {
    const UnitState& u = Unit();
    cl::AddValueNotes(values);
    if (notes.towelBar && u.TowelBar1 > 0) SC::AddCutSheetLine(CaptionOf(names::lblTB1));
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{notes.buttGlazed && u.ButtGlazed, " Butt Glazed-   "},
                 {Notched(), " Notched Panel-   "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

// The base must run first: with KD door glass the count adds its edges to the door length the base
// has just measured.
void TwoInlineReturnForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    CountNotchAndButtGlazing(ButtGlazedEdges(), Notched());
}

// Both openings are rebuilt from the entered widths, so a repeated call does not accumulate. A 28
// door with inlines of 12 and 6 gives a level opening of 40 and an opening of 46, which
// ShowOpening then displays.
void TwoInlineReturnForm::SetOpenings() {
    UnitState& u = Unit();
    u.LevelOpening = u.DoorWidth + u.Inline1;
    u.Opening = u.LevelOpening + u.Inline2;
    ShowOpening();
}

void TwoInlineReturnForm::FormEnabling() {
    auto* plumb = Find<forms::Label>(names::lblPlm3);
    // A form without this label keeps its Plumb3 untouched.
    if (!plumb) return;
    plumb->SetEnabled(Notched());
    // A plumb entered while the glass was notched must not linger once the tick is gone, as
    // InlineNotchedGlass reads the same field.
    if (!Notched()) Unit().Plumb3 = 0;
}

// A door location other than "Wall" gives "C", an empty one included. The side and door letters
// are joined to the code before LayoutKeyOf adds the rest, so their order is part of the key.
std::string TwoInlineReturnForm::FamilyKey(const char* code, bool doorLetter) const {
    const UnitState& u = Unit();
    std::string key = code + SideLetter(u.ReturnSide);
    if (doorLetter) key += u.DoorLocation == "Wall" ? "W" : "C";
    return LayoutKeyOf(key, {u.HingeSide}, true);
}

// KD panel glass puts the butt-glazed edges on the door's polished length, other panel glass on
// the panel's. With KD panels and KD door glass, a measured 100 and edges of 152 make 252; with
// another door glass the total restarts at 0 and becomes 152.
void TwoInlineReturnForm::CountNotchAndButtGlazing(double buttGlazedEdges, bool notched) {
    UnitState& u = Unit();
    if (CaptionOf(names::PnGlass1) == "KD") {
        if (notched) u.GlassNotchCount = 1;
        // The door's polished length counts only with KD door glass, which
        // has just measured it; else the last run's total would grow.
        if (CaptionOf(names::DrGlass1) != "KD") u.DoorEdgeLength = 0;
        if (u.ButtGlazed) u.DoorEdgeLength += buttGlazedEdges;
    } else if (u.ButtGlazed) {
        // Assigned rather than added, so a second calculation gives the same figure.
        u.PanelPolishedEdge = buttGlazedEdges;
    }
}

void TwoInlineReturnForm::InlineButtressPlan(bool notched) const {
    const UnitState& u = Unit();
    const double height = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    // The side index orients the notched panel, the buttress inline and the return alike; only the
    // level inline can turn the other way, when the door is not at the wall.
    const int side = SC::ReturnSideIndex();
    if (notched) {
        // One panel stands for both inlines here, the second inline's width becoming its step, so
        // the two separate panels must not be added as well.
        plan::Add({.kind = "Nch Inline",
                   .width = plan::Value(plan::kInline),
                   .height = height,
                   .rise = rise,
                   .step = plan::Value(plan::kInline2),
                   .direction = side});
    } else {
        plan::Add({.kind = "Lev Inline",
                   .width = plan::Value(plan::kInline),
                   .height = height,
                   .direction = u.DoorLocation == "Wall" ? side : SC::ReturnSideIndexReversed()});
        plan::Add({.kind = "But Inline",
                   .width = plan::Value(plan::kInline2),
                   .rise = rise,
                   .direction = side});
    }
    // Only a ticked 90 option draws a right angle. The other posts, and a form without that
    // option, are drawn at 45.
    auto* on90 = Find<forms::OptionButton>(names::optPost90);
    plan::Add({.kind = "But Return",
               .width = plan::Value(plan::kReturn1),
               .height = height - rise,
               .direction = side,
               .angle = on90 && on90->Value() ? 90 : 45});
}

void TwoInlineReturnForm::PostHeaders(const posts::PostRow& row,
                                      std::initializer_list<double> runs) const {
    cl::AddHeavyHeaderInsert(HeavyHeader());
    // Each run goes through HeaderLines by itself because its length first takes the post's
    // allowance, while the end cut is the same for them all.
    for (double run : runs) HeaderLines({posts::Header(row, run, true)}, posts::HeaderCut(row));
}

void TwoInlineReturnForm::HeaderLines(std::initializer_list<double> lengths,
                                      const std::string& cut) const {
    for (double length : lengths)
        cl::AddPart(Unit().Qty, "Header", HeavyHeader() ? "Heavy" : "Standard", "HEADER", length,
                    cut);
}

void TwoInlineReturnForm::FrontThreshold(double front) {
    const UnitState& u = Unit();
    // The extra is worked out once, so the 119 and the 124 are listed at the same length.
    const double run = SC::AddThresholdExtra(front);
    if (u.ThresholdKind == names::kThold119) {
        cl::AddPartRows({{1, "Threshold", "119", "T-HOLD", run, "Sq Cut & Weep holes"}});
        // The 119 already runs under the level inline, so leaving here keeps the butt strip off
        // the list. The 124 falls through and takes the strip too: an inline of 12 gives 11.125.
        return;
    }
    if (u.ThresholdKind == names::kThold124)
        cl::AddPartRows({{1, "Threshold", "124", "T-HOLD", run}});
    cl::AddPartRows({{1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875}});
}

void TwoInlineReturnForm::FrontAndReturnThresholds(const posts::PostRow& row, double front,
                                                   bool levelInline, bool weep) {
    const UnitState& u = Unit();
    if (u.ThresholdKind == names::kThold119) {
        // The two pieces meet at the post, so each is cut for the opposite hand: the front piece
        // takes the return side, the return piece the other.
        auto piece = [&](double run, const std::string& side) {
            cl::AddPart(u.Qty, "Threshold", "119", "T-HOLD", posts::Threshold(row, run, 1),
                        posts::EndCut(row, side) + (weep ? " & Weep holes" : ""));
        };
        piece(front, u.ReturnSide);
        piece(u.Return1, SC::OppositeReturnSide());
        return;
    }
    // The 124 runs where the front piece of the 119 would.
    if (u.ThresholdKind == names::kThold124)
        cl::AddPartRows({{1, "Threshold", "124", "T-HOLD", SC::AddThresholdExtra(front)}});
    // The return's strip below is added whether or not the level inline has one; a return of 30
    // gives 29.5.
    if (levelInline) cl::AddPartRows({{1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875}});
    cl::AddPartRows({{1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5}});
}

void TwoInlineReturnForm::ButtressLines(const Buttress& b, bool notched) {
    const UnitState& u = Unit();
    // The height left above the buttress. A unit of 76 with a rise of 20 gives 55.375, and a seat
    // slope of 0.5 shortens the upper jamb to 54.875.
    const double seat = u.UnitHeight - b.rise - 0.625;
    if (notched) {
        // The three pieces follow the outline of the notch. With a rise of 20, a width of 6 and no
        // threshold adjustment, the lower jamb is 20.25 and the piece across 6.875.
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", b.rise + 0.25 + u.ThresholdDoorAdjust,
                          "miter type 'A'"},
                         {1, "WallJamb", "", b.tHold, b.width + 0.875, "miter type 'B'"},
                         {1, "WallJamb", "", "WALL JAMB", seat - b.slope, "miter type 'C'"}});
        return;
    }
    // Two separate panels need the wall jamb at full height, 74.75 for a unit of 76 without
    // adjustment, and a snap post where they meet over the buttress.
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust},
                     {1, "SnapPost", "", b.snap, seat},
                     {1, "Threshold", "Butt", "BUTT T-HOLD", b.width - b.strip},
                     {1, "WallJamb", "", "WALL JAMB", seat - b.slope}});
}

void TwoInlineReturnForm::PostLine(const posts::PostRow& row, double length) {
    posts::AddPost(row, Unit().Qty, length);
}

void TwoInlineReturnForm::ReturnButtThreshold(const posts::PostRow& row, double width) {
    // The angle is told by the row's key, so a width of 30 gives 29.375 for "90" and 29.5 for any
    // other key.
    const bool is90 = std::string_view(row.key) == "90";
    cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", width - (is90 ? 0.625 : 0.5)}});
}

void TwoInlineReturnForm::InlineNotchedGlass() const {
    const UnitState& u = Unit();
    // Each direction is measured from the main glass size plus the notch's share, with 1 added at
    // the end. The poly strike leaves two edges of the unit height to count instead of four.
    SC::AddDetailDrawingLine(Feet(u.Inline1, 4) + Feet(u.Inline2, 2) + 1,
                             Feet(u.UnitHeight, u.PolyStrike ? 2 : 4) + Feet(u.Inline2, 2) + 1);
    // The lite's rise is the entered one less 0.25, plus the panel adjustment, and a further
    // 0.3125 less with No116: 20 becomes 19.75 or 19.4375 without adjustment. The slope changes
    // sign because the lite takes a seat level.
    AddNotchedLite({.wallSide = SC::OppositeReturnSide(),
                    .height = LevelHeight(),
                    .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                    .rise = u.Rise1 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
                    .step = u.Inline2,
                    .seatLevel = -u.Slope1,
                    .wallPlumb = u.Plumb1,
                    .buttressPlumb = u.Plumb3});
}

// `count` applies to the first item only; the second is a single one or none.
void TwoInlineReturnForm::FinishItems(int count, bool withB) {
    cl::AddPanelHardware({{"PanelFastening", count, true}});
    if (withB) cl::AddPanelHardware({{"SecondPanelFastening", 1, true}});
}

// With the heavy header `series` is ignored and `withFirst` decides on the extra kit; without it
// `withFirst` is ignored, and any series but 1 takes the second kit.
void TwoInlineReturnForm::PostHardware(int series, bool withFirst) const {
    const std::string& post = Unit().PostAngle;
    if (HeavyHeader()) {
        cl::AddPanelHardware({{"HeavyHeaderHardware", 1}});
        posts::AddHeavyHeaderPostPart(post);
        if (withFirst) posts::AddPostKit(post);
    } else if (series == 1) {
        posts::AddPostKit(post);
    } else {
        posts::AddSecondPostKit(post);
    }
}

void TwoInlineReturnForm::GlazingHardware(bool notched) const {
    const UnitState& u = Unit();
    SC::AddCutSheetText("", true);
    SC::AddCutSheetColumn("", false);
    // The combined case must be tested first, since either branch below would otherwise catch it
    // and drop the corner part. Posts other than "90" share the "Other" corner.
    if (notched && u.ButtGlazed) {
        cl::AddPanelHardware({{"NotchedPanel", 2}});
        SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", u.PostAngle == "90" ? "90" : "Other"),
                            1);
    } else if (u.ButtGlazed) {
        posts::AddButtGlazeParts(u.PostAngle);
    } else if (notched) {
        cl::AddPanelHardware({{"NotchedPanel", 1}, {"ButtGlazeClip", 1}});
    }
}

// The row is taken by value, so the caller's copy stays as it was. The fields set here replace
// whatever the row held, and the others pass through, which lets a variant supply its own.
FrameRow Layout057(FrameRow row) {
    row.boxes = {
        {"txtInline", 1, "Level Inline"}, {"txtInline2", 2, "Buttress Inline"}, {"txtReturn1", 3}};
    row.rises = {{"txtRise"}};
    row.doorLocations = {"Center", "Wall"};
    row.locationCaption = "Buttress Location";
    row.posts = {"90", "135", "ADJ"};
    return row;
}

void RegisterTwoInlineReturnForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd057f);
    QUORVEX_REGISTER(registry, Fhd057h);
    QUORVEX_REGISTER(registry, Fhd057af);
    QUORVEX_REGISTER(registry, Fhd055f);
    QUORVEX_REGISTER(registry, Fhd149f);
    QUORVEX_REGISTER(registry, Fhd146f);
    QUORVEX_REGISTER(registry, Fhd050f);
    QUORVEX_REGISTER(registry, Fhd130f);
}

}  // namespace hubara
