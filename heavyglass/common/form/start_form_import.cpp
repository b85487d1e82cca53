// The start forms' import, the same in every heavy-glass program: which
// file, its check, its load into the product form, and the hand-over keys.
#include <utility>
#include <vector>

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/loaded_unit_file.h"
#include "suite/quote_rows.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// The open dialog's title: the program's export title, opening.
std::string ImportTitle(const Program& p) {
    return "Open" + basic::Mid(p.ExportTitle, basic::InStr(p.ExportTitle, " "));
}

void SetImportQuoteMenus(ProductFormFrame& f, bool on) {
    for (const char* name : {"mnuSave", "mnuNew"})
        if (forms::Control* m = f.Find(name)) m->SetEnabled(on);
}

// A handed-over file that is gone: false, after the product's way of saying so.
bool TellMissingHandOver(const UnitImport& import, const char* suffix, const std::string& taken,
                         const std::string& path) {
    if (!import.NamesMissingHandOver) {
        ClearHandOverKey(suffix, taken);
        return false;
    }
    forms::MsgBox("The unit file " + path + " was not found.",
                  forms::vbOKOnly + forms::vbExclamation);
    // The start form goes on with a new unit, tied to no quote.
    Unit().CurrentQuote.clear();
    Unit().PendingImport.clear();
    Unit().DeleteAfterLoad = false;
    return false;
}

void LoadFrom(const UnitImport& import, const std::string& path, const UnitReader& file);

// The form is filled from the very bytes noted as loaded, so a save landing
// after the read is never taken for what the dealer opened.
void LoadNoted(const UnitImport& import, const std::string& path, bool check) {
    suite::UnitFileBytes bytes;
    suite::ReadUnitFile(path, &bytes);
    const UnitReader file(UnitReader::FromText{bytes.text});
    if (check) CheckUnitFile(file, Start().Program->FileType);
    LoadFrom(import, path, file);
    Unit().UnitFilePath = path;
    suite::NoteLoadedUnitFile(path, std::move(bytes), [import](const std::string& again) {
        LoadNoted(import, again, false);
        import.ProductForm().display();
    });
}

void LoadCheckedFile(const UnitImport& import, const std::string& path) {
    // A quote's file is noted under the path its save writes, so the save's
    // check knows it however the dealer named it.
    const std::string quote = suite::QuoteNumberOfFile(path);
    LoadNoted(import, quote.empty() ? path : suite::QuoteFilePath(quote), true);
}

}  // namespace

UnitRows::SlotSteps FrameSlotSteps(ProductFormFrame& f) {
    return {
        .FillList = [&f](bool left,
                         int j) { left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j); },
        .Clicked = [&f](bool left,
                        int j) { left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j); }};
}

void LoadUnitXml(const UnitImport& import, const std::string& path) {
    LoadFrom(import, path, UnitReader(path));
}

namespace {

void LoadFrom(const UnitImport& import, const std::string& path, const UnitReader& file) {
    // The form's load and every step after it read the settings: each file
    // is looked at on disk once for the whole load.
    modINI::ReadScope settings;
    ProductFormFrame& f = import.ProductForm();
    SetActiveForm(&f);
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{f.loading, f.loading};
    f.loading = true;
    for (forms::Form* open : std::vector<forms::Form*>(forms::host().OpenForms()))
        if (open->Name() == RunningProgram().StartForm)
            basic::IgnoringErrors([&] { open->Unload(); });
    import.LoadValues(file, f);
    std::vector<std::string> missing =
        UnitRows::MissingElements(file, import.Elements ? import.Elements(f) : ElementList{});
    if (missing.empty()) return;
    // A file of an older program may lack dozens: the first ones and a count
    // keep the message readable.
    constexpr size_t kNamed = 12;
    std::string more;
    if (missing.size() > kNamed) {
        more = " and " + std::to_string(missing.size() - kNamed) + " more elements";
        missing.resize(kNamed);
    }
    forms::MsgBox("This quote's file " + path + " lacks " + basic::Join(missing, ", ") + more +
                      ". The unit is opened without them: check it before you price or save it.",
                  forms::vbOKOnly + forms::vbExclamation);
}

}  // namespace

bool ImportUnit(const UnitImport& import) {
    UnitState& u = Unit();
    bool shown = false;
    try {
        if (!u.CurrentQuote.empty()) {
            const std::string path = suite::QuoteFilePath(u.CurrentQuote);
            if (!modINI::FileExists(path))
                return TellMissingHandOver(import, modINI::kQuoteKeySuffix, u.CurrentQuote, path);
            LoadCheckedFile(import, path);
        } else if (!u.PendingImport.empty()) {
            if (!modINI::FileExists(u.PendingImport))
                return TellMissingHandOver(import, modINI::kImportKeySuffix, u.PendingImport,
                                           u.PendingImport);
            LoadCheckedFile(import, u.PendingImport);
        } else {
            const Program& p = RunningProgram();
            const std::string path =
                DoorModule::AskOpenFileName(ImportTitle(p), p.ExportFilter, "xml");
            if (path.empty()) return false;
            LoadCheckedFile(import, path);
        }
        ProductFormFrame& f = import.ProductForm();
        SetImportQuoteMenus(f, true);
        u.OptionsConfirmed = true;
        f.Show();
        f.display();
        shown = true;
        if (u.DeleteAfterLoad) {
            // The handed-over quote goes from the store (its archive copy
            // stays); the unit stays on screen as a new, unsaved one.
            if (!u.CurrentQuote.empty()) UnitDBase::DeleteQuote(u.CurrentQuote);
            u.CurrentQuote.clear();
            u.UnitFilePath.clear();
            u.DeleteAfterLoad = false;
            SetImportQuoteMenus(f, false);
        }
        return true;
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbOKOnly);
        return shown;
    }
}

void StartFormFrame::Import() {
    const UnitImport import = ProductImport();
    if (!import.ProductForm) return;
    const std::string quote = SharedVariables::Unit().CurrentQuote;
    const std::string file = SharedVariables::Unit().PendingImport;
    if (!ImportUnit(import)) return;
    ClearHandOverKey(modINI::kQuoteKeySuffix, quote);
    ClearHandOverKey(modINI::kImportKeySuffix, file);
    basic::IgnoringErrors([this] { Unload(); });
}

}  // namespace heavyglass
