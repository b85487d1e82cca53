// What the inline-and-return forms share: see inline_return_forms.h.
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/hardware.h"

namespace hubara {

namespace SC = SharedControls;

InlineAndReturn::InlineAndReturn(ProductForm& f, int inlineGlass, int returnGlass)
    : inline1(f, 1, inlineGlass),
      return1(f, 1, returnGlass),
      glass(f),
      hinge(f),
      side(f),
      door(f) {}

WallPlumb::WallPlumb(ProductForm& f, int n)
    : lblWall(f.Add<forms::Label>("lblWall" + std::to_string(n), {.caption = "Wall"})),
      plumb(f, "lblPlm" + std::to_string(n), "Plumb") {
    plumb.Label.SetToolTipText("Wall Condition");
}

void InlineReturnForm::WallAndPolyStrikeEnabling(WallPlumb& wall2, forms::CheckBox& poly) {
    const UnitState& u = Unit();
    const bool shown = wall2.plumb.Label.Enabled();
    wall2.lblWall.SetVisible(shown);
    wall2.plumb.Label.SetVisible(shown);
    const bool offered = SC::IsFramelessFullHeight() &&
                         ((u.DoorLocation == "Wall" && u.ReturnSide != u.HingeSide) ||
                          (u.DoorLocation == "Center" && u.ReturnSide == u.HingeSide));
    poly.SetEnabled(offered);
    if (!offered) poly.SetValue(forms::vbUnchecked);
}

void InlineReturnForm::SetOpenings() {
    UnitState& u = Unit();
    u.Opening = u.DoorWidth + u.Inline1;
    u.LevelOpening = LevelOpeningOf();
    ShowOpening();
}

double InlineReturnForm::LevelOpeningOf() const { return Unit().DoorWidth + Unit().Inline1; }

void InlineReturnForm::SetTaggedGlass(int n, bool sized, double width, double height, bool butt) {
    SetPanelGlass(n, sized, width, height);
    if (auto* label = Find<forms::Label>(names::PanelGlassWidth(n))) label->SetTag(butt ? "*" : "");
}

void InlineReturnForm::ConditionNote(const char* text, double value) {
    if (value != 0) SC::AddCutSheetText(text + SC::FormatDimension(value), false);
}

void InlineReturnForm::TowelBarNote(int length, std::string_view label) const {
    if (length > 0) SC::AddCutSheetLine(CaptionOf(label));
}

void InlineReturnForm::ReverseButtressLines(bool indented) {
    if (indented) {
        SC::AddCutSheetLine(
            "              This angled buttress option need to be discussed with customer");
        SC::AddCutSheetLine(
            "              service, there are multiple ways to address the installation");
    } else {
        SC::AddCutSheetLine(
            "This angled buttress option need to be discussed with customer service, ");
        SC::AddCutSheetLine("there are multiple ways to address the installation");
    }
}

std::string InlineReturnForm::HeaderPart() const {
    return SC::PartCode("Header", HeavyHeader() ? "Heavy" : "Standard");
}

void InlineReturnForm::HeavyHeaderInsert() const {
    if (HeavyHeader())
        SC::AddPartLine(Unit().Qty, SC::PartCode("HeavyHeaderInsert"), "INSERT", 36, "");
}

void InlineReturnForm::TowelBarLine(int length) const {
    if (length <= 0) return;
    SC::AddPartLine(Unit().Qty, Hardware::TowelBarPart(length),
                    std::to_string(length) + SC::TowelBarKindText(), 0, "");
}

void InlineReturnForm::HeaderBead(double run) const {
    if (!HeavyHeader()) return;
    double feet = run / 12;
    SC::AddCutSheetLine("");
    SC::AddPartLine(Unit().Qty, SC::PartCode("HeaderBead"), "HDR Bead", SC::RoundUpToInch(feet),
                    "ft");
}

void InlineReturnForm::PanelGlass(const GlassEntry& e) const {
    const std::string w = CaptionOf(names::PanelGlassWidth(e.slot));
    const std::string h = CaptionOf(names::PanelGlassHeight(e.slot));
    if (!e.drawn) {
        SC::AddPanelGlassLine(w, h, e.across, e.up, 0);
        return;
    }
    SC::AddPanelDrawing(e.side, w, h, e.level, static_cast<float>(e.plumb), e.across, e.up,
                        e.polish, e.towelBar > 0 ? SC::TowelBarHoleLayout(w, h, e.towelBar) : "");
}

void InlineReturnForm::AddLevelElements(int angle) {
    const UnitState& u = Unit();
    PlanElement in;
    in.Kind = "Lev Inline";
    in.Width = static_cast<float>(u.PlanCoordinates[0]);
    in.Height = in.FullHeight = static_cast<float>(u.PlanCoordinates[8]);
    in.Direction = u.DoorLocation == "Wall" ? SC::ReturnSideIndex() : SC::ReturnSideIndexReversed();
    AddTowelBarDetail(in, 1, u.TowelBar2);
    mPanel::AddPlanElement(in);
    PlanElement rtn = in;
    rtn.Kind = "Lev Return";
    rtn.Width = static_cast<float>(u.PlanCoordinates[4]);
    rtn.Angle = static_cast<int16_t>(angle);
    rtn.Direction = SC::ReturnSideIndex();
    AddTowelBarDetail(rtn, 2, u.TowelBar1);
    mPanel::AddPlanElement(rtn);
}

int InlineReturnForm::Feet(std::string_view label, int edges) const {
    return SharedVariables::LengthInFeet(SC::ParseDimensionOrZero(CaptionOf(label)),
                                         static_cast<int16_t>(edges));
}

void InlineReturnForm::ReturnHardware(bool levelKits) const {
    const std::string& post = Unit().PostAngle;
    SC::AddHardwareLine(
        SC::PartCode("PanelFastening") + Hardware::FinishDigit(Unit().FinishIndex, -1), 1);
    if (HeavyHeader()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post);
        if (levelKits) posts::AddSecondPostKit(post);
    } else if (levelKits) {
        posts::AddPostKit(post);
    } else {
        posts::AddSecondPostKit(post);
    }
}

void RegisterInlineReturnForms(forms::FormRegistry& registry) {
    registry.Add<Fhd037f>("Fhd037f");
    registry.Add<Fhd049f>("Fhd049f");
    registry.Add<Fhd039f>("Fhd039f");
    registry.Add<Fhd042f>("Fhd042f");
    registry.Add<Fhd042h>("Fhd042h");
    registry.Add<Fhd056f>("Fhd056f");
}

}  // namespace hubara
