// Fhd057h: the hybrid door of Fhd057f's layout. The two inlines are always
// one notched glass; the return on the buttress meets it at a post whose
// corner can be mitered. The return lies on the side away from the hinge.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Works out the glass sizes, polish and miter lengths, plan, notes and cut list for a door beside
// one notched inline glass with a return at the post. The click handlers write the choices into
// the shared unit state or its controls and then call Display(). SizePanels turns the entered
// widths, rise and slopes into three panel sizes, and SqFtGlass adds up edges from those sizes, so
// it needs them filled first. CutList appends to one shared sheet, so the order of its calls is
// the order on the sheet. NotchedGlass and ReturnGlass compute their sizes again from the entered
// values, and their formulas must stay in step with SizePanels.
class Fhd057h : public TwoInlineReturnForm {
  public:
    Fhd057h();
    std::string LayoutKey() const override { return FamilyKey("D057"); }
    void SqFtGlass() override;

    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    forms::CheckBox& NOTCHED = blocks::Check(*this, names::NOTCHED, "N&otched Panel");
    forms::CheckBox& ckButtGlz = blocks::Check(*this, names::ckButtGlz, "Miter Glass Corners");
    forms::CheckBox& BUTTRESS113 = blocks::Check(*this, names::BUTTRESS113, "Channel on Buttress");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    // No enabling of its own: the buttress face's plumb is always offered.
    void FormEnabling() override {}
    void PriceProcedure() override { HingedPrices().HybridWithReturn(); }
    void AddPanelElements() override { InlineButtressPlan(Notched()); }
    void LayoutNotes() override;
    void CutList() override;

  private:
    // The mitered corner is carried by the shared ButtGlazed flag; widths, miter angles, polish
    // and notes here all go through this test.
    bool Mitered() const { return Unit().ButtGlazed; }
    // Half the angle the post leaves between the glasses, the ADJ post
    // counting as 135.
    float MiterAngle() const;
    // The return glass, the mitered corner's allowance with it.
    double ReturnWidth() const;
    void ChannelLines() const;
    void NotchedGlass() const;
    void ReturnGlass() const;
};

Fhd057h::Fhd057h()
    : TwoInlineReturnForm(
          "Fhd057h",
          Layout057({.loadDefaults = {"optFrameless", "optRtnLeft", "optDrWall", "optHngLeft"},
                     .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                     .plumbs = {{"lblPlm1", {}, "Return Wall"}, {"lblPlm3", {}, "Buttress Face"}},
                     .NotchCount = 1,
                     .doorWidthChains = true})) {
    ck164.SetToolTipText("or KVJ 113 for Panels Jambs");
    // The box changes the channel lines and a layout note and no glass size, so a redisplay is
    // enough.
    BUTTRESS113.Click = [this] { Display(); };
    // The return always stands on the side away from the hinge.
    auto hinge = [this](forms::OptionButton& rtn, const char* side) {
        // Captures the return button by reference, which holds because the button belongs to the
        // same form, and the side as a literal. The return is set before Display() so that both
        // sides have changed by then.
        return [this, &rtn, side] {
            rtn.SetValue(true);
            Unit().HingeSide = side;
            Display();
        };
    };
    // The sides cross over: a left hinge selects the right return, and a right hinge the left one.
    frame.hinge.optHngLeft.Click = hinge(frame.side->optRtnRight, "Left");
    frame.hinge.optHngRight.Click = hinge(frame.side->optRtnLeft, "Right");
    // The 135 post turns the mitered corners on.
    forms::OptionButton& post135 = frame.post->optPost135;
    // The angle and the check box are both set before Display(). Choosing 135 checks the box, but
    // the user can still clear it afterwards, and the code that sizes the glass reads the box's
    // state and the angle separately.
    post135.Click = [this] {
        Unit().PostAngle = "135";
        ckButtGlz.SetValue(forms::vbChecked);
        Display();
    };
    // Clears Plumb2 when the door moves to the wall; other door locations leave its value as it
    // was.
    frame.doorThen = [] {
        if (Unit().DoorLocation == "Wall") Unit().Plumb2 = 0;
    };
}

float Fhd057h::MiterAngle() const {
    const std::string& post = Unit().PostAngle;
    // ADJ holds no number to read, so it needs its own case before Val. A 90 post gives (180 - 90)
    // / 2 = 45, and 135 or ADJ gives (180 - 135) / 2 = 22.5.
    const double angle = post == "ADJ" ? 135 : basic::Val(post);
    return static_cast<float>((180 - angle) / 2);
}

// The ADJ post's glass is mitered as at the 135 post (its drawing takes
// the 135 post's angle), so it takes the 135 post's allowance.
double Fhd057h::ReturnWidth() const {
    const UnitState& u = Unit();
    // The allowance widens the glass into the corner and is zero without the miter. A 30 inch
    // return at a 90 post comes to 30 - 0.625 + 0.375 = 29.75, at a 135 post to 29.5625, and the
    // 164 channel takes a further 0.125 off either.
    const double miter = Mitered() ? (u.PostAngle == "90" ? 0.375 : 0.1875) : 0;
    return u.Return1 - 0.625 - (Ticked(names::ck164) ? 0.125 : 0) + miter;
}

void Fhd057h::SizePanels() {
    UnitState& u = Unit();
    // A panel on the buttress has no height until the rise is usable, so this gates panels 2 and 3
    // while the level panel 1 goes without it.
    const bool onRise = SizedOnRise(u.Rise1);
    // The level part as the factory cuts it (the notched glass's drawing):
    // its labels read "N", so only the price reads this size.
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - 1.0625 - SC::InlineButtressDeduction(),
                  u.UnitHeight - 0.625);
    // This height equals the notched glass's height less its rise in NotchedGlass: the 0.625 taken
    // from both cancels out. Change one and the price and the drawing part ways.
    SetPanelGlass(2, u.Inline2 > 1 && onRise, u.Inline2 - SC::ButtressWidthDeduction(),
                  u.UnitHeight - u.Rise1 - SC::ButtressRiseDeduction());
    // ReturnGlass uses the same width and height, so edit them together. Slope1 comes off here
    // because the return starts at the low or high end of the seat, while panel 2 keeps the full
    // height.
    SetPanelGlass(3, u.Return1 > 1 && onRise, ReturnWidth(),
                  u.UnitHeight - u.Rise1 - SC::ButtressRiseDeduction() - u.Slope1, Mitered());
    // Return1 is tested as entered, before deductions; exactly 50 still counts as 1.25.
    u.PanelUnits = u.Return1 > 50 ? 2 : 1.25;
    // Panels 1 and 2 are shown as one glass with no test of Notched(), since this layout has no
    // separate form of them.
    ShowNotched(1, 2, false);
    // The width checks test the entered widths as notch base and half
    // step-over.
    Find<forms::Label>(names::PG2W)->SetTag("HB");
}

void Fhd057h::SqFtGlass() {
    // Its own counting stands in place of the family's, so the family's is passed over.
    HingedForm::SqFtGlass();  // NOLINT(bugprone-parent-virtual-call)
    UnitState& u = Unit();
    const bool kd = CaptionOf(names::PnGlass1) == "KD";
    if (kd) {
        // Set just for KD glass; for other glass the count and the polished edge stay as the base
        // class left them.
        u.GlassNotchCount = 1;
        // Twice the widths and heights is the outline of both glasses. Panel 2's height is missing
        // on purpose, since a stepped outline is as long as that of its full rectangle. With
        // widths 30, 10 and 30 and heights 79 and 50 the sum is 2 * 199 = 398.
        u.PanelPolishedEdge = 2 * (u.PanelGlass1Width + u.PanelGlass2Width + u.PanelGlass3Width +
                                   u.PanelGlass1Height + u.PanelGlass3Height);
    }
    // Mitered corner edges are not polished.
    u.PanelMiterEdge = Mitered() ? u.PanelGlass2Height + u.PanelGlass3Height : 0;
    // Must follow the miter sum above. It applies to KD alone because that is where the polished
    // edge was built afresh; with two mitered edges of 50 the 398 drops to 298.
    if (kd) u.PanelPolishedEdge -= u.PanelMiterEdge;
}

void Fhd057h::LayoutNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" Seat Sloped:", u.Slope1},
                       {" Return Sloped:", u.Slope2},
                       {" Rtn Wall Out:", u.Plumb1},
                       {" Butt Out:", u.Plumb3}});
    SC::AddCutSheetLine("");
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // The second note is inverted: it prints when the channel box is not ticked.
    OptionNotes({{Mitered(), " Mitered Corner-   "},
                 {!Ticked(names::BUTTRESS113), " No 113 on Buttress-   "}});
}

void Fhd057h::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    SC::AddExtrusionHeader();
    SC::AddPartLine(u.Qty,
                    SC::PartCode("SleeveOver", row.key) + Hardware::FinishDigit(u.FinishIndex),
                    "SLEEVE OVER", 0, "");
    // The threshold runs under the door and the level inline, leaving the buttress part to
    // ChannelLines. The jamb matches the notched glass height: a unit of 80 gives 79.375.
    cl::AddPartRows({{1, "Threshold", "119", "T-HOLD",
                      SC::AddThresholdExtra(u.DoorWidth + u.Inline1), "Sq Cut & Weep holes"},
                     {1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 0.625}});
    ChannelLines();
    SC::AddMullionParts();
    HybridStrikeParts();
    HingedPrices().HybridDoorSection();
    HingedPrices().GlassSection();
    SC::AddDetailDrawingLine(0, SharedVariables::LengthInFeet(u.Inline1, 2) + 1);
    NotchedGlass();
    SC::AddDetailDrawingLine(0, 0);
    ReturnGlass();
    DoorHardware();
    FinishItems(1, false);
    SC::AddCutSheetText("", true);
    SC::AddCutSheetColumn("", false);
    cl::AddPanelHardware({{"NotchedPanel", 2}});
    // The 135 and ADJ posts share one corner part; just the 90 post has its own.
    SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", u.PostAngle == "90" ? "90" : "Other"), 1);
}

// The channel up and across the buttress (the extra-high one with the KVJ
// 164 box), mitered at the post.
void Fhd057h::ChannelLines() const {
    UnitState& u = Unit();
    const bool high = Ticked(names::ck164);
    const std::string_view channel = high ? "UChannel164" : "WallJamb";
    // Height left over the buttress once both slopes are taken off: 80 - 30 - 0.5 - 0.5 = 49.
    const double above = u.UnitHeight - u.Rise1 - u.Slope1 - u.Slope2;
    // With no channel on the buttress a single upright is left, with no miters. This path returns
    // before MiterSide is set, so that field keeps its earlier value.
    if (!Ticked(names::BUTTRESS113)) {
        cl::AddPartRows({{1, channel, "", "WALL JAMB", above}});
        return;
    }
    // The upright below the seat runs past the rise to make its miter: a rise of 30 is cut at
    // 30.25, or 30.5 in the high channel.
    cl::AddPartRows(
        {{1, channel, "", "WALL JAMB", u.Rise1 + (high ? 0.5 : 0.25), "miter type 'A'"}});
    // The adjustable post has no fixed corner angle in its state, so both seat pieces get a flat 2
    // inches extra and no side or angle mark.
    if (u.PostAngle == "ADJ") {
        cl::AddPartRows({{1, channel, "", "T-HOLD", u.Inline2 + 2, "miter type 'A'"},
                         {1, channel, "", "T-HOLD", u.Return1 + 2, "miter type 'C'"}});
    } else {
        const bool is90 = u.PostAngle == "90";
        const double c = is90 ? 0.3125 : 0.125;
        // Stored in the shared unit state, which this const method can still write because the
        // state is not a member of the form. A left return at a 90 post gives the mark L45', at a
        // 135 post L22'.
        u.MiterSide = std::string(u.ReturnSide == "Left" ? "L" : "R");
        const std::string mark = u.MiterSide + (is90 ? "45'" : "22'");
        // With Inline2 at 10, a 90 post and the ordinary channel, the cut is 10 + 0.875 + 0.3125 =
        // 11.1875; the high channel adds 0.25 to that.
        cl::AddPart(u.Qty, channel, "", "T-HOLD", u.Inline2 + (high ? 1.125 : 0.875) + c,
                    "miter type 'D" + mark);
        cl::AddPart(u.Qty, channel, "", "T-HOLD", u.Return1 + c, "miter type 'E" + mark);
    }
    cl::AddPartRows({{1, channel, "", "WALL JAMB", above, "miter type 'C'"}});
}

void Fhd057h::NotchedGlass() const {
    const UnitState& u = Unit();
    const double d = SC::InlineButtressDeduction();
    const double height = u.UnitHeight - 0.625;
    const double rise = u.Rise1 - 0.625 + SC::ButtressRiseDeduction();
    const double width = u.Inline1 - 1.0625 - d;
    // What d takes off the level width it gives to the step, so the overall width does not depend
    // on d. Inlines of 40 and 10 at a 90 post total 40 + 10 - 1.0625 + 0.1875 = 49.125. The post
    // allowance applies with or without the miter.
    const double step = u.Inline2 + d +
                        (u.PostAngle == "90"    ? 0.1875
                         : u.PostAngle == "135" ? 0.0625
                                                : 0);
    double top = width, side = height - rise;
    // A mitered side edge is not polished, so its length drops out and the top remains. Each edge
    // is rounded by itself before adding.
    const int polish = SC::RoundUpToEvenInch(top) + (Mitered() ? 0 : SC::RoundUpToEvenInch(side));
    const bool left = u.ReturnSide == "Left";
    // The miter goes on the return's side, where the two glasses meet; the other side is passed
    // zero.
    const float miter = Mitered() ? MiterAngle() : 0;
    AddNotchedLite(
        {.wallSide = u.ReturnSide,
         .height = height,
         .width = width,
         .rise = rise,
         .step = step,
         .seatLevel = -u.Slope1,
         .buttressPlumb = u.Plumb3,
         .miterLeft = left ? miter : 0,
         .miterRight = left ? 0 : miter,
         .polishText = Mitered() ? "Polish Top edge" : "Polish Top and " + u.ReturnSide + " edge",
         .polishAmount = static_cast<double>(polish)});
}

void Fhd057h::ReturnGlass() const {
    const UnitState& u = Unit();
    const bool left = u.ReturnSide == "Left";
    const double height = u.UnitHeight - u.Rise1 - SC::ButtressRiseDeduction() - u.Slope1;
    const double width = ReturnWidth();
    std::shared_ptr<PanelLite> lite = SC::NewPanelLite(u.ReturnSide);
    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(CaptionOf(names::PnBead));
    lite->SetGlassDesc2(CaptionOf(names::PnGlass1));
    // The sizes the sheet prints, to the sixteenth.
    lite->SetPanelHeight(SC::ParseDimensionOrZero(SC::FormatDimension(height)));
    lite->SetPanelWidth(SC::ParseDimensionOrZero(SC::FormatDimension(width)));
    // Polish is counted from the computed sizes, not from the printed ones set above.
    double top = width, edge = height;
    lite->SetPolishText(Mitered() ? "Polish Top edge"
                                  : "Polish Top and " + SC::OppositeReturnSide() + " edge");
    lite->SetPolishAmt(static_cast<float>(SC::RoundUpToEvenInch(top) +
                                          (Mitered() ? 0 : SC::RoundUpToEvenInch(edge))));
    // The mirror of the notched glass: a left return meets the post at its right edge. That same
    // edge is the one named in the polish text when there is no miter.
    if (Mitered()) {
        if (left)
            lite->SetMiterConditionR(MiterAngle());
        else
            lite->SetMiterConditionL(MiterAngle());
    }
    lite->SetBottomLevelCondition(static_cast<float>(-u.Slope2));
    // The out-of-plumb wall is at the edge away from the post, so it falls on the return's own
    // side.
    if (left)
        lite->SetPlumbConditionL(static_cast<float>(u.Plumb1));
    else
        lite->SetPlumbConditionR(static_cast<float>(u.Plumb1));
    // Comes last, after the sizes, miter, level and plumb have been set on the lite.
    lite->ProcessData();
}

QUORVEX_FORM(Fhd057h)

}  // namespace hubara
