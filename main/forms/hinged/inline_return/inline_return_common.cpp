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

// Builds the entry blocks that an inline-and-return form holds, and supplies the openings, plan
// panels, control states and hardware such forms share. Forms pass their own glass numbers, since
// some number the inline first and others the return. The methods work on the current UnitState,
// and a form changes the level opening by overriding LevelOpeningOf, which SetOpenings calls.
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
    // Visibility follows the enabled state, so that state must be settled before this call.
    const bool shown = wall2.plumb.Label.Enabled();
    wall2.lblWall.SetVisible(shown);
    wall2.plumb.Label.SetVisible(shown);
    const bool offered = SC::IsFramelessFullHeight() &&
                         ((u.DoorLocation == "Wall" && u.ReturnSide != u.HingeSide) ||
                          (u.DoorLocation == "Center" && u.ReturnSide == u.HingeSide));
    poly.SetEnabled(offered);
    // A strike that is no longer offered must not stay ticked behind a disabled box.
    if (!offered) poly.SetValue(forms::vbUnchecked);
}

void InlineReturnForm::SetOpenings() {
    UnitState& u = Unit();
    u.Opening = u.DoorWidth + u.Inline1;
    // The virtual call lets a form such as Fhd049f count the door alone; the display is refreshed
    // once both openings are set.
    u.LevelOpening = LevelOpeningOf();
    ShowOpening();
}

double InlineReturnForm::LevelOpeningOf() const { return Unit().DoorWidth + Unit().Inline1; }

void InlineReturnForm::TowelBarNote(int length, std::string_view label) const {
    if (length > 0) SC::AddCutSheetLine(CaptionOf(label));
}

void InlineReturnForm::AddLevelElements(int angle) {
    const UnitState& u = Unit();
    const double height = plan::Value(plan::kHeight);
    AddPlanPanel({.kind = "Lev Inline",
                  .width = plan::Value(plan::kInline),
                  .height = height,
                  .direction = u.DoorLocation == "Wall" ? SC::ReturnSideIndex()
                                                        : SC::ReturnSideIndexReversed()},
                 1, u.TowelBar2);
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), height, 0, 0, SC::ReturnSideIndex(), angle}, 2,
        u.TowelBar1);
}

void InlineReturnForm::ReturnHardware(bool levelKits) const {
    const std::string& post = Unit().PostAngle;
    SC::AddHardwareLine(
        SC::PartCode("PanelFastening") + Hardware::FinishDigit(Unit().FinishIndex, -1), 1);
    if (HeavyHeader()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post);
        // A heavy header brings its own post part, so level units add the second kit and not the
        // first, and others add none.
        if (levelKits) posts::AddSecondPostKit(post);
    } else if (levelKits) {
        posts::AddPostKit(post);
    } else {
        posts::AddSecondPostKit(post);
    }
}

void RegisterInlineReturnForms(forms::FormRegistry& registry) {
    // The text is the name the form is registered under, so it has to match the form's own name.
    registry.Add<Fhd037f>("Fhd037f");
    registry.Add<Fhd049f>("Fhd049f");
    registry.Add<Fhd039f>("Fhd039f");
    registry.Add<Fhd042f>("Fhd042f");
    registry.Add<Fhd042h>("Fhd042h");
    registry.Add<Fhd056f>("Fhd056f");
}

}  // namespace hubara
