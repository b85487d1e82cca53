// Fhd007f: a fixed inline panel and a return standing on a buttress, with
// step-overs.
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/library/glass_choices.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/pricing/hardware.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/markups.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using fixed_panels::kChannelExtra;
using forms::Label;

namespace {

// Glass deductions of a panel standing on a buttress, and the square-cut
// allowance of the 116 channel.
constexpr double kButtressGlassBottom = 0.375;

}  // namespace

// Sizes two glasses, draws the plan and lists the parts for a corner whose return starts at the
// buttress height while the inline panel runs down to the threshold. The base class sets the
// order: Display works out the glass before the findings and the sketch, and Cutsheet calls the
// overrides for channels, posts, glass and connectors. These overrides share the unit state, the
// chosen post and the step-over count held in the step box. Glass widths for the cut sheet are
// read back from the size labels, so sizing has to come first.
class Fhd007f : public CornerPanelForm {
  public:
    Fhd007f();

    blocks::RiseEntry rise{*this, 1};
    blocks::StepBox step{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetUpForm() override;
    void SizePanels() override;
    void PanelFindings() override;
    double StepDollars() const override;
    bool ShowsStepDollars() const override { return true; }
    void AddPanelElements() override;
    void CornerNotes() override;
    void ChannelPieces() override;
    void PostPieces() override;
    void GlassLines() override;
    std::string ConnectorSet() const override;

  private:
    int StepOver() const;
    // The ADJ post, or the 135 post in Matte Black, takes square headers
    // and the adjustable post pieces.
    bool SquarePost() const;
};

Fhd007f::Fhd007f()
    : CornerPanelForm("Fhd007f", "Lumora Fixed Panel Fhd007",
                      {.loadDefaults = {"optRtnLeft"}, .ButtressCount = 1, .thresholds = true}) {
    Get<Label>("lbltxtRise").SetCaption("Buttress Height");
    // Ties the entry to Rise1, the height that the return's glass, the rise check and the post
    // lengths depend on.
    AddRise(rise, &UnitState::Rise1);
    step.Stepbox.Click = [this] { Display(); };
}

void Fhd007f::SetUpForm() {
    CornerPanelForm::SetUpForm();
    // StepOver reads these texts back as a count; 0 means the return follows the inline panel
    // directly.
    for (int i = 0; i <= 5; ++i) step.Stepbox.AddItem(std::to_string(i));
    step.Stepbox.SetText("0");
}

int Fhd007f::StepOver() const { return static_cast<int>(SC::ToNumber(step.Stepbox.Text())); }

bool Fhd007f::SquarePost() const {
    const Post post = PostKind();
    return post == Post::Adj || (post == Post::P135 && Unit().FinishIndex == SC::kMatteBlack);
}

void Fhd007f::SizePanels() {
    const UnitState& u = Unit();
    const double top = SC::TopGlassDeduction().value_or(0);
    // An Inline1 of 36 gives glass 35 wide, or 34.75 when the cap edge is ticked.
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0, u.Inline1 - 1 - CapDeduction(),
                  u.UnitHeight - SC::BottomGlassDeduction().value_or(0) - top);
    // The return loses the rise and 0.375 instead of the bottom deduction: a unit height of 80, a
    // rise of 20 and a top deduction of 1 leave 58.625. Without a rise its size does not count as
    // entered.
    SetPanelGlass(2, u.Return1 > 0 && u.UnitHeight > 0 && u.Rise1 > 0, u.Return1 - kReturnDeduction,
                  u.UnitHeight - u.Rise1 - kButtressGlassBottom - top);
}

void Fhd007f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

double Fhd007f::StepDollars() const { return GetMarkUp::StepBoxPrice(); }

void Fhd007f::AddPanelElements() {
    const UnitState& u = Unit();
    const int side = SC::ReturnSideIndex();
    const double p = u.PlanCoordinates[8], r = u.PlanCoordinates[6];
    PlanElement panel = Element("Lev Inline", u.PlanCoordinates[0], p, side);
    mPanel::AddPlanElement(panel);
    const int steps = StepOver();
    for (int i = 0; i < steps; ++i) {
        PlanElement s = Element("But Inline", 1, p - r, side);
        // The rise goes on one element alone: the first step, or the return when there are no
        // steps. Two steps give the inline panel, two elements of width 1 and then the return, in
        // that order.
        if (i == 0) s.Rise1 = static_cast<float>(r);
        mPanel::AddPlanElement(s);
    }
    PlanElement ret = Element("But Return", u.PlanCoordinates[4], p - r, side);
    // The 135 and the adjustable post are both drawn at 45.
    ret.Angle = optPost90.Value() ? 90 : 45;
    if (steps == 0) ret.Rise1 = static_cast<float>(r);
    mPanel::AddPlanElement(ret);
}

void Fhd007f::CornerNotes() {
    CornerPanelForm::CornerNotes();
    SC::AddCutSheetText(std::to_string(StepOver()) + "\" Buttress Stepover,  ", false);
}

void Fhd007f::ChannelPieces() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const std::string channel = SC::PartCode("PanelChannel");
    const double w1 = GlassWidth(1), w2 = GlassWidth(2);
    // The 119 threshold lies under the inline panel alone, so it is one piece, cut from the
    // entered width and not from the glass width.
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Inline1), "Sq Cut");
    if (u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, channel, "ON BTM", w1 + kChannelExtra, "Sq Cut");
    // The return stands on the buttress: it always gets its own channel.
    if (u.ThresholdKind == names::kThold119 || u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, channel, "ON BTM", w2 + kChannelExtra, "Sq Cut");
    if (u.HeaderPiece == 1) {
        const bool mitred = !SquarePost();
        // For an inline width of 36 the header is 41.8125 long at a 90 post, 41.375 at a mitred
        // 135 post and 44 when cut square.
        const double extra = mitred ? (PostKind() == Post::P135 ? 0.375 : 0.8125) + 5 : 8;
        AddPieces(SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + extra,
                  u.Return1 + extra, mitred ? MitreOfPost() : nullptr);
    }
    if (u.HeaderPiece == 4)
        AddPieces(channel, "ON TOP", w1 + kChannelExtra, w2 + kChannelExtra, nullptr);
}

void Fhd007f::PostPieces() {
    const UnitState& u = Unit();
    // These pieces stand on the buttress, so the rise comes off their length, unlike the wall
    // jambs that Cutsheet lists at JambLength before it calls this method.
    const double jb =
        u.UnitHeight - u.Rise1 - SC::PanelOnlyChannelZero() - SC::TopChannelExtra().value_or(0);
    // One snap jamb for each step-over of each unit: 2 units with 3 step-overs take 6.
    if (StepOver() > 0)
        SC::AddPartLine(basic::CInt(u.Qty * StepOver()), SC::PartCode("SnapJamb"), "SNAP JAMB", jb,
                        "");
    if (SquarePost()) {
        SC::AddPartLine(u.Qty, SC::PartCode("CapProfile"), "ADJ POST", jb, "");
    } else if (PostKind() == Post::P135) {
        SC::AddPartLine(u.Qty, SC::PartCode("SnapPost", "135"), "SNAP 135 ", jb, "");
    } else {
        SC::AddPartLine(u.Qty, SC::PartCode("SnapPost", "90"), "SNAP 90  ", jb, "");
    }
    SC::AddPartLine(u.Qty, SC::PartCode("WallJamb"), "WALL JAMB", jb, "");
}

void Fhd007f::GlassLines() {
    for (int glass : {1, 2}) {
        // The feet counts come from the glass size, where Fhd008f passes the entered width and
        // height. The closing 0 asks for a plain glass line without a polish drawing.
        AddGlassLine(glass, GlassWidth(glass),
                     SC::ParseDimensionOrZero(CaptionOf(names::PanelGlassHeight(glass))), 0);
    }
}

std::string Fhd007f::ConnectorSet() const {
    // The header is the only connected piece that turns the corner, as the 119 threshold stops at
    // the inline panel, so the set is a Single or none.
    if (Unit().HeaderPiece != 1) return {};
    return SC::PartCode("PostConnectors", PostVariant() + " Single");
}

QUORVEX_FORM(Fhd007f)

}  // namespace hubara
