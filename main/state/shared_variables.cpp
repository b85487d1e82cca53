#include "main/state/shared_variables.h"

#include <algorithm>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace hubara {

UnitState& Unit() {
    static UnitState state;
    return state;
}

namespace SharedVariables {

namespace {

db::RowSet& HeldRow() {
    static db::RowSet row;
    return row;
}

void ClearCustomer(UnitState& u) {
    u.CustomerName.clear();
    u.CustomerNumber.clear();
    u.City.clear();
    u.State.clear();
    u.Entered.clear();
    u.FactorCode.clear();
    u.HvnFactor = 1;
    u.LmFactor = 1;
}

// Every field whose reset value is not "kept" and not the customer rule.
void ResetUnitFields(UnitState& u) {
    // Order header.
    u.PartNumber.clear();
    u.OrderNumber.clear();
    u.BuildDate.clear();
    u.ShipDate.clear();
    u.ShipVia.clear();
    u.Comments.clear();
    u.Complaint = "0";
    u.ReturnEmail.clear();

    // Quote and output.
    u.QuoteNumber.clear();
    u.ExportPath.clear();

    // Dimensions.
    u.DoorWidth = 0;
    u.UnitHeight = 0;
    u.DoorHeight = u.UnitHeight;
    u.Inline1 = u.Inline2 = u.Inline3 = u.Inline4 = 0;
    u.Return1 = u.Return2 = 0;
    u.Rise1 = u.Rise2 = 0;
    u.Opening = 0;
    u.LevelOpening = 0;
    u.Slope1 = u.Slope2 = u.Slope3 = u.Slope4 = 0;
    u.Plumb1 = u.Plumb2 = 0;
    u.LeftWallPlumb = "0";
    u.RightWallPlumb = "0";
    u.TowelBarUp = 0;
    u.UnitHeightText.clear();
    u.ThresholdPanelAdjust = 0;
    u.ThresholdDoorAdjust = 0;
    u.ThresholdHeightAdjust = 0;

    // Options.
    u.HingeSide.clear();
    u.PanelSide.clear();
    u.ReturnSide.clear();
    u.DoorLocation.clear();
    u.PostAngle.clear();
    u.HandleKind.clear();
    u.FinishIndex = -1;
    u.CustomColor.clear();
    u.Qty = 1;
    u.TJambs = 0;
    u.ThresholdKind = 5;
    u.HeaderPiece = 0;
    u.TransomOption = 0;
    u.HandleStyle = 0;
    u.TowelBarSize = 0;
    u.TowelBar1 = u.TowelBar2 = 0;
    u.TowelBarLeft = u.TowelBarRight = 0;
    u.PullSpan = u.PullEdge = 0;
    u.No116 = false;
    u.ButtGlazed = false;
    u.PolyStrike = false;
    u.AngledButtress = false;
    u.ExtraHardware.fill(0);
    u.OnePanel = false;
    u.NoDoor = false;
    u.DoorStyle = 0;
    u.IsHybrid = false;
    u.DoorCount = 1;
    u.NotchCount = 0;
    u.ButtressCount = 0;
    u.PanelUnits = 0;
    u.CoatingPrice = 0;
    u.CoatingWashPrice = 0;
    u.CoatingWashChoice = 0;

    // Glass.
    u.DoorGlassWidth = u.DoorGlassHeight = 0;
    u.TransomGlassWidth = u.TransomGlassHeight = 0;
    u.PanelGlass1Width = u.PanelGlass1Height = 0;
    u.PanelGlass2Width = u.PanelGlass2Height = 0;
    u.PanelGlass3Width = u.PanelGlass3Height = 0;
    u.PanelGlass4Width = u.PanelGlass4Height = 0;
    u.PanelGlass5Width = u.PanelGlass5Height = 0;
    u.PanelGlass6Width = u.PanelGlass6Height = 0;

    // Stock.
    u.IsStockSize = 0;
    u.SizeClass.clear();
    u.StockCode.clear();
    for (std::string& part : u.StockCodeParts) part.clear();
    u.StockBead.clear();
    u.StrikeNote.clear();

    // Pricing.
    u.ListPrice = 0;
    u.NetPrice = 0;
    u.HeightInvalid = 0;

    // The next form starts with the straight view; the zoom stays.
    u.PlanView.PanX = 0;
    u.PlanView.PanY = 0;
    u.PlanView.Pitch = 0;
    u.PlanView.Yaw = 0;
    u.PlanView.Roll = 0;
}

// Copies one column of the held row, trimmed; a column that cannot be read
// (missing, NULL, no row) leaves the field as it was.
void CopyColumn(const db::RowSet& row, const char* column, std::string& field) {
    basic::IgnoringErrors<basic::RuntimeError>(
        [&] { field = basic::Trim(row.Fields(column).Text()); });
}

// "*.xml" as the dialogs write it -> "xml".
std::string BareExtension(const std::string& ext) {
    std::string e = ext;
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
    path.erase(std::remove(path.begin(), path.end(), '\0'), path.end());
    return basic::Trim(path);
}

}  // namespace

void ResetUnit() {
    UnitState& u = Unit();
    u.PrintingQuote = false;
    u.DoorBeadChosen = false;
    u.QuoteForm.clear();
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;

    bool sameCustomer = false;
    if (!u.FactorCode.empty()) {
        sameCustomer = forms::MsgBox("Is next configuration for " + u.CustomerName + "?",
                                     forms::vbYesNo, "Same Customer?") == forms::vbYes;
    }
    if (!sameCustomer) ClearCustomer(u);

    ResetUnitFields(u);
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
    return basic::CInt((inches + 1) * edges / 12);
}

std::optional<double> GlassPricePerSqFt(const std::string& glassName) {
    if (glassName == "KD") return std::nullopt;
    const db::Grid& rows = Unit().GlassPriceRows;
    for (long r = 0; r < rows.RecordCount(); ++r) {
        const db::GridValue& key = rows(1, r);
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
    try {
        return AskFileName(false, title, filter, defaultExtension);
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description());
        return {};
    }
}

}  // namespace SharedVariables
}  // namespace hubara
