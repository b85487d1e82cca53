// frmSwingara's cut sheet: View Cut Sheet with its quote-saving questions,
// the large unit drawing and the viewer, and what the viewer takes of the
// product (its unit description, hinge-notch templates and unit file).
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/unit_description.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "suite/frm_3d_viewer.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

bool IsNumber(const std::string& text) { return !text.empty() && basic::IsNumeric(text); }

}  // namespace

void frmSwingara::cmdViewCutSheet_Click() {
    Form_Activate();
    UnitState& u = Unit();
    if (u.partsLocked)
        forms::MsgBox("Parts Locked flag is ON. \r\n" + u.LockReason, forms::vbExclamation);
    if (basic::InStr(txtError.Text(), "!") > 0 || u.EntryErrorFlag > 0) {
        forms::MsgBox("Correct errors before continuing");
        return;
    }
    display();
    std::string none;
    AskSaveQuote(none);
    DisplayCutsheet();
}

void frmSwingara::AskSaveQuote(std::string& useNumber) {
    UnitState& u = Unit();
    if (useNumber.empty()) {
        if (mnuSave.Enabled()) {
            const std::string& file = u.UnitFilePath;
            if (u.CurrentQuote.empty() && file.size() >= 9 &&
                basic::LCase(basic::Right(file, 4)) == ".xml")
                u.CurrentQuote = file.substr(file.size() - 9, 5);
            if (!IsNumber(u.CurrentQuote)) u.CurrentQuote.clear();
            const std::string title = "Quote: " + u.CurrentQuote;
            if (forms::MsgBox("Save changes to this quote?", forms::vbYesNo, title) ==
                forms::vbYes) {
                u.CutSheetQuote = u.CurrentQuote;
                return;
            }
            if (forms::MsgBox("Save as a new quote?", forms::vbYesNo, title) != forms::vbYes)
                return;
        } else {
            if (!u.CurrentQuote.empty() || !u.UnitFilePath.empty()) {
                u.CutSheetQuote = u.CurrentQuote;
                return;
            }
            if (forms::MsgBox("Save to database?", forms::vbYesNo) != forms::vbYes) {
                u.CutSheetQuote.clear();
                return;
            }
        }
    }
    const std::string saved = UnitDBase::SaveQuote(useNumber);
    if (saved.empty()) return;
    u.CutSheetQuote = saved;
    u.CurrentQuote = saved;
}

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
