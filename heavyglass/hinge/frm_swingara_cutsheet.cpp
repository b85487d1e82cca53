// What the cut sheet takes of frmSwingara: its unit description, hinge-notch
// templates and unit file.
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/unit_description.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/draw/picture.h"

namespace heavyglass {

bool frmSwingara::PrintUnitDescription(draw::Canvas& page) {
    modSwingara::PrintUnitDescription(page);
    return true;
}

std::shared_ptr<draw::Picture> frmSwingara::CutoutPicture(const std::string& name) {
    if (name == "Standard_Notch" || name == "Heavy_Notch")
        return SharedVariables::DrawNotchPicture(nchPic);
    if (name == "GTG45_HD") return SharedVariables::DrawGtg45Picture();
    return nullptr;
}

bool frmSwingara::SaveUnit(const std::string& name) { return modSwingara::SaveUnit(name); }

}  // namespace heavyglass
