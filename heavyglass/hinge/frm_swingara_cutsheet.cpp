// frmSwingara's cut sheet: the large unit drawing and the viewer, and what
// the viewer takes of the product (its unit description, hinge-notch
// templates and unit file); the glass detail view.
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/unit_description.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "suite/frm_3d_viewer.h"

namespace heavyglass {

void frmSwingara::DisplayCutsheet() {
    pic2.SetWidth(10000);
    pic2.SetHeight(10000);
    scene::TargetPreview(pic2);
    scene::View().Scale = scene::kCutSheetScale;
    scene::DrawScene(scene::Scene(), scene::View());
    forms::host().SetMousePointer(forms::vbHourglass);
    {
        frmMLine viewer;
        viewer.Show(forms::vbModal);
    }
    forms::host().SetMousePointer(forms::vbDefault);
    PaintPreview();
}

void frmSwingara::mnuGlass_Click() {
    Form_Activate();
    display();
    frmGlassShow view;
    view.Show(forms::vbModal);
}

void frmSwingara::PrintUnitDescription(draw::Canvas& page) {
    modSwingara::PrintUnitDescription(page);
}

std::shared_ptr<draw::Picture> frmSwingara::CutoutPicture(const std::string& name) {
    if (name == "Standard_Notch" || name == "Heavy_Notch")
        return SharedVariables::DrawNotchPicture(nchPic);
    if (name == "GTG45_HD") return SharedVariables::DrawGtg45Picture();
    return nullptr;
}

bool frmSwingara::SaveUnit(const std::string& name) { return modSwingara::SaveUnit(name); }

}  // namespace heavyglass
