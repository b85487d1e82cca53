#include "heavyglass/common/documents/unit_save.h"

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "suite/loaded_unit_file.h"
#include "suite/quote_rows.h"

namespace heavyglass {

std::function<void(bool on)> QuoteMenusOf(forms::Form& form) {
    return [&form](bool on) {
        for (const char* name : {"mnuSave", "mnuNew"})
            if (auto* menu = form.Find<forms::Menu>(name)) menu->SetEnabled(on);
    };
}

namespace {

// The unit under a new quote number, in place of a quote someone else
// changed since it was opened.
bool SaveAsNewQuote(const UnitFileSave& save) {
    UnitState& u = SharedVariables::Unit();
    const std::string number =
        UnitDBase::SaveQuote("", [&save](const std::string& n) { return SaveUnitXml(save, n); });
    if (number.empty()) return false;
    u.CutSheetQuote = u.CurrentQuote = number;
    u.UnitFilePath = suite::QuoteFilePath(number);
    suite::NoteSavedAsNew(u.UnitFilePath);
    suite::TellSavedAsNew(number);
    return true;
}

}  // namespace

bool SaveUnitXml(const UnitFileSave& save, const std::string& name) {
    UnitState& u = SharedVariables::Unit();
    UnitWriter writer(save.FileType);
    writer.Write(save.Elements());
    writer.WriteAllocations(u.Allocations);
    std::string path = u.UnitFilePath;
    if (!name.empty()) {
        // The order number is typed by hand: it names a file only when it is
        // a plain file name, so nothing outside the quote folder is written.
        if (!suite::IsPlainFileName(name)) {
            forms::MsgBox("Unable to save: \"" + name + "\" cannot name a quote file.",
                          forms::vbOKOnly + forms::vbExclamation);
            return false;
        }
        path = suite::QuoteFilePath(name);
    }
    // The check's lock is held until the file is written and noted; a
    // question asked holds none.
    suite::ReplaceCheck check = suite::BeforeReplacing(path, u.CurrentQuote);
    if (check.Choice() == suite::ChangedFileChoice::SaveAsNew) return SaveAsNewQuote(save);
    if (check.Choice() == suite::ChangedFileChoice::SaveNothing) return false;
    std::string why;
    if (!writer.Save(path, &why)) {
        check.Release();
        forms::MsgBox("Unable to save " + path + ": " + why,
                      forms::vbOKOnly + forms::vbExclamation);
        return false;
    }
    suite::NoteSavedUnitFile(path);
    if (name != save.DataFileName && save.EnableQuoteMenus) save.EnableQuoteMenus(true);
    return true;
}

bool SaveUnit(const UnitFileSave& save, const std::string& name) {
    const UnitState& u = SharedVariables::Unit();
    const std::string& file = u.UnitFilePath;
    const bool canSave =
        basic::LCase(basic::Right(file, 3)) == "xml" || (file.empty() && !name.empty());
    if (!canSave) {
        forms::MsgBox("Unable to save", forms::vbOKOnly);
        return false;
    }
    // The quote's row follows its file: a save that wrote nothing changes no row.
    if (!SaveUnitXml(save, name)) return false;
    if (!u.CurrentQuote.empty()) UnitDBase::UpdateQuoteRow(u.CurrentQuote);
    return true;
}

}  // namespace heavyglass
