// Fixara's open path: the start form's import into frmPanelOnly, its
// slots read in the order their handlers need.
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/unit_file.h"

namespace heavyglass::modPanelOnly {

UnitImport Importing() {
    return {.ProductForm = LoadedProductForm<frmPanelOnly>,
            .LoadValues =
                [](const UnitReader& file, ProductFormFrame& f) {
                    const UnitRows::SlotSteps slots{
                        [&f](bool left, int j) {
                            left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j);
                        },
                        [&f](bool left, int j) {
                            left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j);
                        }};
                    LoadUnitValues(file, f, slots);
                },
            .Elements = [](ProductFormFrame& f) { return UnitElements(f); }};
}

}  // namespace heavyglass::modPanelOnly
