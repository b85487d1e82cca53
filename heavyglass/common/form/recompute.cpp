#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"

namespace heavyglass {

void HeavyGlassForm::BuildGlass() { mGlass::BuildGlassPieces(); }
// The parts builder of common/parts takes this step over; until then a unit
// has no parts rows.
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
