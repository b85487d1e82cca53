// Fhd008f: a fixed inline panel and a return meeting at a corner post.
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

// Sizes and lists two full-height glasses that meet at a corner, either with a post between them
// or butt-glazed. The butt-glazing flag runs through the whole form: it widens both glasses, adds
// polished edge length, drops the post, changes how the 116 channels are cut and turns the glass
// lines into drawings. The base class calls the overrides, sizing first and cut sheet parts later,
// and the channel lengths rely on the widths that sizing left in the labels.
class Fhd008f : public CornerPanelForm {
  public:
    Fhd008f();

    forms::CheckBox& ckButtGlz = blocks::Check(*this, names::ckButtGlz, "Butt Gla&zed");
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    const char* ColorFinding() const override { return "! Select color option."; }
    void EdgeMeasures() override;
    void AddPanelElements() override;
    void CornerNotes() override;
    void ChannelPieces() override;
    void PostPieces() override;
    bool MullionsAfterGlass() const override { return true; }
    void GlassLines() override;
    std::string ConnectorSet() const override;
};

Fhd008f::Fhd008f()
    : CornerPanelForm("Fhd008f", "Lumora Fixed Panel Fhd008",
                      {.loadDefaults = {"optRtnLeft"}, .thresholds = true}) {}

void Fhd008f::SizePanels() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    const double height =
        u.UnitHeight - SC::BottomGlassDeduction().value_or(0) - SC::TopGlassDeduction().value_or(0);
    // Butt-glazed glasses meet at the corner with polished edges.
    for (Label* width : {&inline1.Glass.Width, &return1.Glass.Width})
        width->SetTag(butt ? "*" : "");
    // An Inline1 of 36 without a cap edge gives glass 35 wide beside a post and 35.625 when
    // butt-glazed.
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0,
                  u.Inline1 - 1 + (butt ? 0.625 : 0) - CapDeduction(), height);
    // The return's gain at a butt-glazed corner depends on the angle: 0.3125 at 90, otherwise 0.5.
    const double corner = u.PostAngle == "90" ? 0.3125 : 0.5;
    SetPanelGlass(2, u.Return1 > 0 && u.UnitHeight > 0,
                  u.Return1 - kReturnDeduction + (butt ? corner : 0), height);
}

void Fhd008f::EdgeMeasures() {
    UnitState& u = Unit();
    // The base call sets the polished edge to zero, so it must come before the early return;
    // otherwise a length from an earlier pass would stay after butt glazing is turned off.
    CornerPanelForm::EdgeMeasures();
    if (!u.ButtGlazed) return;
    // Two edges meet at the corner and both glasses are sized to the same height, so a height of
    // 72 gives 144. KD glass books this length as door edge and leaves the polished edge at zero.
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength = 2 * u.PanelGlass1Height;
    } else {
        u.PanelPolishedEdge = 2 * u.PanelGlass1Height;
    }
}

void Fhd008f::AddPanelElements() {
    const UnitState& u = Unit();
    const int side = SC::ReturnSideIndex();
    const double p = u.PlanCoordinates[8];
    PlanElement panel = Element("Lev Inline", u.PlanCoordinates[0], p, side);
    // Neither panel stands on a buttress here, so the full height equals the drawn height.
    panel.FullHeight = panel.Height;
    mPanel::AddPlanElement(panel);
    PlanElement ret = Element("Lev Return", u.PlanCoordinates[4], p, side);
    ret.FullHeight = ret.Height;
    // The 135 and the adjustable post are both drawn at 45.
    ret.Angle = optPost90.Value() ? 90 : 45;
    mPanel::AddPlanElement(ret);
}

void Fhd008f::CornerNotes() {
    CornerPanelForm::CornerNotes();
    if (Unit().ButtGlazed) SC::AddCutSheetText("Butt Glazed,  ", false);
}

void Fhd008f::ChannelPieces() {
    const UnitState& u = Unit();
    const Post post = PostKind();
    // The adjustable post takes square cuts.
    const char* mitre = post == Post::Adj ? nullptr : MitreOfPost();
    if (u.ThresholdKind == names::kThold119) {
        // The threshold is cut from the entered sizes: an inline width of 36 gives 36.6875 at a 90
        // post, 36.3125 at a 135 post and 39 at the adjustable post.
        const double extra = post == Post::Adj ? 3 : post == Post::P135 ? 0.3125 : 0.6875;
        AddPieces(SC::PartCode("Threshold", "119"), "T-HOLD", u.Inline1 + extra, u.Return1 + extra,
                  mitre);
    }
    // The 116 channels are mitred only where the glasses meet without a post.
    auto channel = [&](const char* description) {
        // Only a butt-glazed adjustable corner takes 3. Its mitre is already null, so those
        // channels are still cut square.
        const double d = post == Post::Adj && u.ButtGlazed ? 3 : kChannelExtra;
        AddPieces(SC::PartCode("PanelChannel"), description, GlassWidth(1) + d, GlassWidth(2) + d,
                  u.ButtGlazed ? mitre : nullptr);
    };
    if (u.ThresholdKind == names::kThold116) channel("ON BTM");
    if (u.HeaderPiece == 1) {
        // An inline width of 36 gives a header of 41.8125 at a 90 post, 41.375 at a 135 post and
        // 44 at the adjustable post.
        const double extra = post == Post::Adj ? 8 : (post == Post::P135 ? 0.375 : 0.8125) + 5;
        AddPieces(SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + extra,
                  u.Return1 + extra, mitre);
    }
    if (u.HeaderPiece == 4) channel("ON TOP");
}

void Fhd008f::PostPieces() {
    const UnitState& u = Unit();
    // Butt-glazed glasses meet directly, so no post is listed whatever angle is chosen.
    if (u.ButtGlazed) return;
    const double j = JambLength();
    switch (PostKind()) {
        case Post::P90:
            SC::AddPartLine(u.Qty, SC::PartCode("CornerPost", "90"), "90 POST", j, "");
            break;
        case Post::P135:
            SC::AddPartLine(u.Qty, SC::PartCode("CornerPost", "135"), "135 POST", j, "");
            break;
        case Post::Adj:
            SC::AddPostParts(u.Qty, false, j);
            break;
    }
}

void Fhd008f::GlassLines() {
    const UnitState& u = Unit();
    // A polish value other than 0 makes AddGlassLine write a drawing instead of a plain line; the
    // two glasses pass different values.
    AddGlassLine(1, u.Inline1, u.UnitHeight, u.ButtGlazed ? 3 : 0);
    AddGlassLine(2, u.Return1, u.UnitHeight, u.ButtGlazed ? 2 : 0);
}

std::string Fhd008f::ConnectorSet() const {
    const UnitState& u = Unit();
    // Counts the pieces that need joining at the corner, the 119 threshold and the 319 header: one
    // takes a Single set, both a Double. The 116 channels do not count, so a unit with only those
    // gets no set.
    const int chosen = (u.ThresholdKind == names::kThold119) + (u.HeaderPiece == 1);
    if (chosen == 0) return {};
    return SC::PartCode("PostConnectors", PostVariant() + (chosen == 2 ? " Double" : " Single"));
}

QUORVEX_FORM(Fhd008f)

}  // namespace hubara
