// Fixara's open path: a checked unit file read into frmPanelOnly, and the
// import of a handed-over quote, a handed-over file or a file the dealer
// picks.
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/quote_rows.h"

namespace heavyglass::modPanelOnly {

namespace {

using SharedVariables::Unit;

// The product form, loaded when it is not open yet.
frmPanelOnly& ProductForm() {
    // Loaded and not shown yet, it is the active form only.
    if (auto* active = dynamic_cast<frmPanelOnly*>(ActiveForm())) return *active;
    for (forms::Form* f : forms::host().OpenForms())
        if (auto* open = dynamic_cast<frmPanelOnly*>(f); open && !open->IsUnloaded()) return *open;
    auto& form = static_cast<frmPanelOnly&>(forms::host().Adopt(std::make_unique<frmPanelOnly>()));
    form.Load();
    return form;
}

// The file to open and whether there is one: the handed-over quote, the
// handed-over file, else the dealer's pick. A handed-over one that is gone
// gives up its key.
std::string FileToOpen() {
    const UnitState& u = Unit();
    auto handedOver = [](const std::string& path, const char* suffix, const std::string& key) {
        if (modINI::FileExists(path)) return path;
        ClearHandOverKey(suffix, key);
        return std::string();
    };
    if (!u.CurrentQuote.empty())
        return handedOver(suite::QuoteFilePath(u.CurrentQuote), modINI::kQuoteKeySuffix,
                          u.CurrentQuote);
    if (!u.PendingImport.empty())
        return handedOver(u.PendingImport, modINI::kImportKeySuffix, u.PendingImport);
    return DoorModule::AskOpenFileName(kOpenTitle, kFixara.ExportFilter, "*.xml");
}

}  // namespace

void LoadUnitXml(const std::string& path) {
    const UnitReader file(path);
    for (forms::Form* open : std::vector<forms::Form*>(forms::host().OpenForms()))
        if (open->Name() == "StartDoor") basic::IgnoringErrors([&] { open->Unload(); });
    frmPanelOnly& f = ProductForm();
    SetActiveForm(&f);
    // The handlers take the file's values as they come: no dialogs.
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{f.loading, f.loading};
    f.loading = true;
    const UnitRows::SlotSteps slots{
        [&f](bool left, int j) { left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j); },
        [&f](bool left, int j) { left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j); }};
    LoadUnitValues(file, f, slots);
}

bool ImportUnit() {
    UnitState& u = Unit();
    bool shown = false;
    try {
        const std::string path = FileToOpen();
        if (path.empty()) return false;
        CheckUnitFile(path, kFileType);
        LoadUnitXml(path);
        u.UnitFilePath = path;
        u.OptionsConfirmed = true;
        frmPanelOnly& f = ProductForm();
        for (forms::Menu* m : {&f.mnuSave, &f.mnuNew}) m->SetEnabled(true);
        f.Show();
        f.display();
        shown = true;
        if (u.DeleteAfterLoad) {
            // The quote leaves the store (its archive copy stays); the unit
            // stays on screen as a new, unsaved one.
            if (!u.CurrentQuote.empty()) UnitDBase::DeleteQuote(u.CurrentQuote);
            u.CurrentQuote.clear();
            u.UnitFilePath.clear();
            u.DeleteAfterLoad = false;
            for (forms::Menu* m : {&f.mnuSave, &f.mnuNew}) m->SetEnabled(false);
        }
        return true;
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbOKOnly);
        return shown;
    }
}

}  // namespace heavyglass::modPanelOnly
