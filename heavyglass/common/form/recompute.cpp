#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"

namespace heavyglass {

void HeavyGlassForm::BuildGlass() { mGlass::BuildGlassPieces(); }
void HeavyGlassForm::BuildParts() { mParts::BuildPartsList(*this); }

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
