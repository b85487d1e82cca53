/*
 * Keeps the unit state, the held quote row and the installed file steps as statics for the whole
 * program run, with the helpers that work on them. Reopening a quote takes two stages:
 * HoldQuoteRow keeps the row, and LoadHeaderFromQuote later copies it into Unit(), closes it and
 * runs LoadPendingUnit. Both file dialogs go through AskFileName, and an export hands its path to
 * the file step through ExportPath.
 */
#include "main/state/shared_variables.h"

#include <algorithm>

#include "main/state/unit_fields.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace hubara {

// The static is built on the first call, and each caller gets a reference to the same object, so a
// change made by one form is seen by the others at once.
UnitState& Unit() {
    static UnitState state;
    return state;
}

namespace SharedVariables {

namespace {

// The one slot behind HoldQuoteRow, HeldQuoteRow and LoadHeaderFromQuote; holding another row
// replaces the previous one.
db::RowSet& HeldRow() {
    static db::RowSet row;
    return row;
}

// Copies one column of the held row, trimmed; a column that cannot be read
// (missing, NULL, no row) leaves the field as it was.
void CopyColumn(const db::RowSet& row, const char* column, std::string& field) {
    // Each column is guarded on its own, so one that raises a RuntimeError does not keep the later
    // ones from being copied.
    basic::IgnoringErrors<basic::RuntimeError>(
        [&] { field = basic::Trim(row.Fields(column).Text()); });
}

// "*.xml" as the dialogs write it -> "xml".
std::string BareExtension(const std::string& ext) {
    std::string e = ext;
    // With start position 0, rfind can match only at the beginning, so this is a prefix test.
    // "*.xml" loses two characters, ".xml" loses one and "xml" stays as it is.
    if (e.rfind("*.", 0) == 0) {
        e.erase(0, 2);
    } else if (e.rfind('.', 0) == 0) {
        e.erase(0, 1);
    }
    return e;
}

std::string AskFileName(bool save, const std::string& title, const std::string& filter,
                        const std::string& defaultExtension) {
    forms::FileDialog dlg;
    dlg.save = save;
    dlg.title = title;
    dlg.filter = filter;
    // The second filter entry is preselected; with one entry, the first.
    const auto entries = forms::ParseFilter(filter);
    dlg.filterIndex = entries.size() >= 2 ? 2 : 1;
    dlg.defaultExt = BareExtension(defaultExtension);
    dlg.initialDir = Unit().ProgramFolder;
    dlg.overwritePrompt = false;
    dlg.mustExist = false;
    std::optional<std::string> chosen = forms::host().FileDialogBox(dlg);
    if (!chosen) return {};
    std::string path = *chosen;
    // NUL characters go first, so that blanks standing before them are at the end of the text when
    // Trim runs.
    path.erase(std::remove(path.begin(), path.end(), '\0'), path.end());
    return basic::Trim(path);
}

}  // namespace

void ResetUnit() {
    UnitState& u = Unit();
    ResetUnitFields(u, OnReset::First);

    bool sameCustomer = false;
    // An empty FactorCode counts as no customer chosen: the question is skipped and the customer
    // fields are reset as for the answer No.
    if (!u.FactorCode.empty()) {
        sameCustomer = forms::MsgBox("Is next configuration for " + u.CustomerName + "?",
                                     forms::vbYesNo, "Same Customer?") == forms::vbYes;
    }
    if (!sameCustomer) ResetUnitFields(u, OnReset::Customer);
    ResetUnitFields(u, OnReset::Reset);
}

void HoldQuoteRow(db::Connection& customerConnection, const std::string& id) {
    HoldQuoteRow(customerConnection.Query("SELECT * FROM SavedUnits WHERE ID = ?", {id}));
}

void HoldQuoteRow(db::RowSet row) { HeldRow() = std::move(row); }

const db::RowSet& HeldQuoteRow() { return HeldRow(); }

void LoadHeaderFromQuote() {
    UnitState& u = Unit();
    if (HeldRow().IsOpen()) {
        const db::RowSet& row = HeldRow();
        CopyColumn(row, "Customer", u.CustomerNumber);
        CopyColumn(row, "CustomerN", u.CustomerName);
        CopyColumn(row, "Factor", u.FactorCode);
        CopyColumn(row, "City", u.City);
        CopyColumn(row, "State", u.State);
        CopyColumn(row, "Due", u.BuildDate);
        CopyColumn(row, "Entered", u.Entered);
        CopyColumn(row, "Part", u.PartNumber);
        CopyColumn(row, "Order", u.OrderNumber);
        CopyColumn(row, "Ship", u.ShipVia);
        CopyColumn(row, "StrComment", u.Comments);
        // One reopening per browse: a later import must not take this
        // quote's header.
        HeldRow().Close();
    }
    // Runs with or without a held row, and after the header copy when there is one.
    UnitFile().LoadPendingUnit();
}

UnitFileSteps& UnitFile() {
    static UnitFileSteps steps;
    return steps;
}

std::string ExtraHardwareName(int16_t index) {
    switch (index) {
        case 0:
            return "Mullion 98\" Extrusion";
        case 1:
            return "Mullion Tape 1/16\"x3/4\"x25'";
        default:
            return {};
    }
}

int16_t LengthInFeet(double inches, int16_t edges) {
    // For example 70 inches and 2 edges: 71 x 2 / 12 = 11.83, so 12 feet. 29 inches and 1 edge
    // make 2.5, which rounds to 2.
    return basic::CInt((inches + 1) * edges / 12);
}

std::optional<double> GlassPricePerSqFt(const std::string& glassName) {
    if (glassName == "KD") return std::nullopt;
    const db::Grid& rows = Unit().GlassPriceRows;
    for (long r = 0; r < rows.RecordCount(); ++r) {
        const db::GridValue& key = rows(1, r);
        // The NULL test must precede Text(), and a row without a key is passed over. The first row
        // with the name decides: if its price is NULL the search ends there, even if a later row
        // repeats the name.
        if (!key.IsNull() && key.Text() == glassName) {
            const db::GridValue& price = rows(2, r);
            if (price.IsNull()) return std::nullopt;
            return price.ToDouble();
        }
    }
    return std::nullopt;
}

std::string ArrayItemOrEmpty(const std::vector<std::string>& items, long index) {
    if (index < 0 || index >= static_cast<long>(items.size())) return {};
    return items[static_cast<std::size_t>(index)];
}

void ExportUnitFile() {
    UnitState& u = Unit();
    std::string path = AskSaveFileName("Export File", "XML (*.xml)|*.xml", "*.xml", u.ActiveForm);
    // A cancelled dialog leaves here, before ExportPath is touched.
    if (path.empty()) return;
    u.ExportPath = path;
    // The export target must not stay the target of later writes, also when
    // this write fails.
    struct ClearExportPath {
        ~ClearExportPath() { Unit().ExportPath.clear(); }
    } clear;
    UnitFile().SaveUnitFile();
}

std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExtension, forms::Form* /*owner*/) {
    // The host puts its dialogs over the active window, which is the owner.
    return AskFileName(true, title, filter, defaultExtension);
}

std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExtension) {
    // A RuntimeError from the dialog is shown and then looks like a cancel to the caller.
    // AskSaveFileName has no such guard, so there the error passes through to its caller.
    try {
        return AskFileName(false, title, filter, defaultExtension);
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description());
        return {};
    }
}

}  // namespace SharedVariables
}  // namespace hubara
