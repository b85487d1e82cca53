// Fhd057af: Fhd057f's layout with the two inlines as one notched glass and
// the return butt glazed to it, with no channel up or across the buttress.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/state/shared_variables.h"
#include "platform/draw/canvas.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, prices and lists a level inline, a second inline on a buttress and a return butt glazed
// to it, starting with the notch and the butt glazing ticked. Glass 1 is Inline1, glass 2 is
// Inline2 and glass 3 is Return1. SizePanels adds the butt allowances to glasses 2 and 3 whatever
// the tick says, and the cut list adds no post line, whereas the notch is still tested for the
// sizes, the poly strike and the glass lines. The panels must be sized before ButtGlazedEdges adds
// up their dimensions. The plan is drawn with the notch in either case.
class Fhd057af : public StandardTwoInlineReturnForm {
  public:
    Fhd057af();
    std::string LayoutKey() const override { return FamilyKey("D057"); }
    void Form_MouseMove(int button, int shift, double x, double y) override;

    forms::Label& lblSpecial = Add<forms::Label>(
        "lblSpecial", {.caption = "NO 113 up and across the buttress under the Notch panel and "
                                  "Return"});

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    // The buttress face's plumb is always offered.
    void FormEnabling() override {}
    // Each polished edge once, both edges of every glass, as on KD glass.
    double ButtGlazedEdges() const override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override { InlineButtressPlan(true); }
    void LayoutNotes() override;
    void CutList() override;

  private:
    void PanelGlassLines() const;
};

Fhd057af::Fhd057af()
    : StandardTwoInlineReturnForm(
          "Fhd057af",
          Layout057({.loadDefaults = {"optRtnLeft", "optDrWall", "optHngRight", "optPost90",
                                      "NOTCHED", "ckButtGlz"},
                     .No116 = true,
                     .PolyStrike = true,
                     .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                     .plumbs = {{"lblPlm1", {}, "Return Wall"}, {"lblPlm3", {}, "Buttress Face"}},
                     .NotchCount = 1,
                     .doorWidthChains = true,
                     .KeepsAdjustablePost = true})) {
    lblSpecial.SetFontBold(true);
    lblSpecial.SetForeColor(draw::vbRed);
    WireButtGlazing(options.ckButtGlz);
    // The poly strike leaves the panel bead as it is.
    frame.ckPolyStrike->Click = [this] {
        Unit().PolyStrike = frame.ckPolyStrike->Value() == forms::vbChecked;
        Display();
    };
}

// Every label but the notice goes back to plain.
void Fhd057af::Form_MouseMove(int button, int shift, double x, double y) {
    // The notice's look is saved before the base call and put back after it; saved any later, it
    // would already be the plain look.
    const bool bold = lblSpecial.FontBold();
    const auto color = lblSpecial.ForeColor();
    StandardTwoInlineReturnForm::Form_MouseMove(button, shift, x, y);
    lblSpecial.SetFontBold(bold);
    lblSpecial.SetForeColor(color);
}

void Fhd057af::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    // The deduction is fixed here and does not come from the strike side: an inline of 20 gives
    // 19.375. PanelGlassLines uses the same 0.625 for the notched glass without a poly strike.
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - 0.625, LevelHeight(), false);
    SetPanelGlass(2, u.Inline2 > 1 && SizedOnRise(u.Rise1),
                  u.Inline2 - kInlineDeduction + posts::InlineButtAllowance(u.PostAngle),
                  u.UnitHeight - u.Rise1 - 0.8125, true);
    // The height differs from that of glass 2 in two ways, a deduction of 0.75 instead of 0.8125
    // and the seat slope. At height 78, rise 30 and Slope1 0.25, glass 2 is 47.1875 and glass 3 is
    // 47.
    SetPanelGlass(3, u.Return1 > 1 && SizedOnRise(u.Rise1),
                  u.Return1 - kReturnDeduction + posts::ReturnButtAllowance(u.PostAngle),
                  u.UnitHeight - u.Rise1 - 0.75 - u.Slope1, true);
    // Without the notch the two inlines stay two panel units; with it they are shown as one glass
    // and count as one.
    if (!Notched()) return;
    u.PanelUnits = 1;
    ShowNotched(1, 2, true);
}

// A far wall out of plumb (from a loaded unit; the form has no picker for
// it) widens the opening.
void Fhd057af::SetOpenings() {
    UnitState& u = Unit();
    u.LevelOpening = u.DoorWidth + u.Inline1;
    // A door of 28 and inlines of 20 and 14 have a level opening of 48 and an opening of 62; a
    // Plumb2 of 0.25 makes the latter 62.25.
    u.Opening = u.LevelOpening + u.Inline2 + u.Plumb2;
    ShowOpening();
}

double Fhd057af::ButtGlazedEdges() const {
    const UnitState& u = Unit();
    // Glass 2 adds only its width, because a notched glass has the same outline length as the full
    // rectangle around it. Glass 1 at 19 by 76, glass 2 at 14 wide and a return of 16 by 47 give 2
    // * 172 = 344.
    return 2 * (u.PanelGlass1Height + u.PanelGlass1Width + u.PanelGlass2Width +
                u.PanelGlass3Height + u.PanelGlass3Width);
}

bool Fhd057af::PolyStrikeCondition() const {
    const UnitState& u = Unit();
    // All three conditions are needed: a wall door, hinged away from the return, striking the
    // notched glass. Two separate inlines do not qualify.
    return u.DoorLocation == "Wall" && u.HingeSide != u.ReturnSide && Notched();
}

void Fhd057af::LayoutNotes() {
    const UnitState& u = Unit();
    SC::AddCutSheetLine("No 113 up buttress or across return");
    cl::AddValueNotes({{" Seat Sloped:", u.Slope1},
                       {" Return Sloped:", u.Slope2},
                       {" Rtn Wall Out:", u.Plumb1},
                       {" Butt Out:", u.Plumb3}});
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{u.ButtGlazed, " Butt Glazed-   "},
                 {Notched(), " Notched Panel-   "},
                 {u.PolyStrike, " Poly Strike-  "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

void Fhd057af::CutList() {
    const UnitState& u = Unit();
    // The headers take the 90 post's allowance whatever the post; only the
    // comment follows it.
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    // A post row without miters has its own header cut text ignored in favor of the square cut
    // comment.
    const std::string cut = row.mitered ? row.headerCut : "SQ Cut both ends";
    SC::AddExtrusionHeader();
    cl::AddHeavyHeaderInsert(HeavyHeader());
    const posts::PostRow& allowance = posts::CutRow("90");
    // The lengths come from the 90 row and the comment from the chosen post's row, so changing the
    // post alters the text but not these two cuts.
    HeaderLines(
        {posts::Header(allowance, u.Opening, true), posts::Header(allowance, u.Return1, true)},
        cut);
    // The threshold runs under the door and the level inline only, the same sum as the level
    // opening; the buttress carries the rest.
    FrontThreshold(u.DoorWidth + u.Inline1);
    cl::AddPartRows(
        {{1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust}});
    HingedPrices().StrikeParts();
    // This jamb ends the return at its wall, so both slopes come off: height 78, rise 30, Slope1
    // 0.25 and Slope2 0.125 give 47.
    cl::AddPartRows(
        {{1, "WallJamb", "", "WALL JAMB", u.UnitHeight - u.Rise1 - 0.625 - u.Slope1 - u.Slope2}});
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems(1, false);
    PostHardware(1, false);
}

void Fhd057af::PanelGlassLines() const {
    const UnitState& u = Unit();
    if (Notched()) {
        auto feet = [](double inches, int edges) {
            return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
        };
        // With a poly strike the height is passed with one edge instead of two, while the widths
        // keep their edge counts.
        SC::AddDetailDrawingLine(feet(u.Inline1, 4) + feet(u.Inline2, 2) + 1,
                                 feet(u.UnitHeight, u.PolyStrike ? 1 : 2) + 1);
        const double height = LevelHeight();
        // A poly strike makes the glass wider than its inline instead of narrower: an inline of 20
        // gives 21 with it and 19.375 without.
        const double width = u.PolyStrike ? u.Inline1 + 1 : u.Inline1 - 0.625;
        // The step is also longer than its inline, by more at the 90 post: 14 becomes 14.25 there
        // and 14.125 at the others.
        const double step = u.Inline2 + (u.PostAngle == "90" ? 0.25 : 0.125);
        double across = width + step, up = height;
        // The outline is two widths and two heights, each rounded before doubling. A width of
        // 19.375 and a step of 14.25 give 33.625 across; rounded to 34, with a height of 76, the
        // polish is 68 + 152 = 220.
        const int polish = 2 * SC::RoundUpToEvenInch(across) + 2 * SC::RoundUpToEvenInch(up);
        // With no threshold adjustment a rise of 30 becomes 29.4375. The slope is passed with its
        // sign turned round.
        AddNotchedLite({.wallSide = u.ReturnSide,
                        .height = height,
                        .width = width,
                        .rise = u.Rise1 - 0.5 + u.ThresholdPanelAdjust - 0.0625,
                        .step = step,
                        .seatLevel = -u.Slope1,
                        .buttressPlumb = u.Plumb3,
                        .edgeWork = u.ButtGlazed ? 1.0f : 0.0f,
                        .polishText = "Polished",
                        .polishAmount = static_cast<double>(polish)});
    } else {
        // Two glasses where the notched one is not made: both are listed.
        cl::AddGlassLine({.glass = 1});
        cl::AddGlassLine({.glass = 2,
                          .across = 2,
                          .up = 2,
                          .widthUp = 2,
                          .drawn = true,
                          .side = u.ReturnSide,
                          .level = u.Slope1,
                          .polish = 3});
    }
    // The return is a glass of its own with or without the notch, so it is listed after both
    // branches. It is drawn only when its slope or its wall plumb is not zero.
    cl::AddGlassLine({.glass = 3,
                      .across = 2,
                      .up = 2,
                      .drawn = u.Slope2 != 0 || u.Plumb1 != 0,
                      .side = u.ReturnSide,
                      .level = u.Slope2,
                      .plumb = u.Plumb1,
                      .polish = 1,
                      .plainPolish = 3});
}

QUORVEX_FORM(Fhd057af)

}  // namespace hubara
