#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "platform/ini/ini.h"

namespace heavyglass {

void Recompute(HeavyGlassForm& form) {
    // The prices, limits and checks read the settings many times over.
    modINI::ReadScope settings;
    form.LayoutPass();
    if (!form.BuildGlass()) mGlass::BuildGlassPieces();
    mParts::BuildPartsList(form);
    form.AfterParts();
    form.LayoutPass();
    form.UnitChecks();
    form.PaintPreview();
}

}  // namespace heavyglass
