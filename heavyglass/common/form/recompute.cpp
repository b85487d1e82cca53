#include "heavyglass/common/form/heavy_glass_form.h"

namespace heavyglass {

// The glass and parts builders of common/glass and common/parts take these
// steps over; until then a unit has no lites and no parts rows.
void HeavyGlassForm::BuildGlass() {}
void HeavyGlassForm::BuildParts() {}

void Recompute(HeavyGlassForm& form) {
    form.LayoutPass();
    form.BuildGlass();
    form.BuildParts();
    form.AfterParts();
    form.LayoutPass();
    form.UnitChecks();
    form.PaintPreview();
}

}  // namespace heavyglass
