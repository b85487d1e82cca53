// The order header: see order_header.h.
#include "main/library/order_header.h"

#include <chrono>
#include <thread>

#include "main/forms/product_form.h"
#include "main/library/customer_database.h"
#include "main/library/door_options.h"
#include "main/library/form_setup.h"
#include "main/library/price_tables.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/program_folder.h"

namespace hubara {

using std::string;

double StandardFactorFallback() {
    const string text = modINI::ReadIni(modINI::kCustomer, "StdFactor", "1",
                                        modINI::SettingsPathFor(sys::ProgramFolder()));
    return basic::IsNumeric(text) && basic::CDbl(text) > 0 ? basic::CDbl(text) : 1;
}

std::optional<double> FactorGroupValue(const string& group) {
    if (group.size() != 4 || basic::Right(group, 3) == "000") return std::nullopt;
    const string digits = basic::Right(group, 3);
    if (!basic::IsNumeric(digits)) return std::nullopt;
    return basic::Val(digits) / 1000;
}

string FactorGroup(const string& code, char letter) {
    string found;
    const string groups[] = {basic::Mid(code, 1, 4), basic::Mid(code, 5, 4), basic::Mid(code, 9, 4),
                             basic::Right(code, 4)};
    for (const string& g : groups)
        if (!g.empty() && std::toupper(static_cast<unsigned char>(g[0])) == letter) found = g;
    return found;
}

namespace {

string ShortDate(const string& text) {
    if (!basic::IsDate(text)) return text;
    return basic::FormatDate(basic::DateValue(text), "mm/dd/yy");
}

}  // namespace

string Header::Entered() const { return ShortDate(entered_); }
string Header::ShipDate() const { return ShortDate(shipDate_); }
string Header::BuildDate() const { return ShortDate(buildDate_); }

void Header::FCode() {
    if (FactorCode.empty()) return;
    // A missing or zero group falls back: B to the dealer's standard
    // factor, C and S to the B factor.
    HvnFactor = FactorGroupValue(FactorGroup(FactorCode, 'B')).value_or(StandardFactorFallback());
    LmFactor = FactorGroupValue(FactorGroup(FactorCode, 'C')).value_or(HvnFactor);
    TvxFactor = FactorGroupValue(FactorGroup(FactorCode, 'S')).value_or(HvnFactor);
}

Header Header::Init(const string& programFolder) {
    UnitState& u = Unit();
    u.ProgramFolder = programFolder;
    u.SettingsPath = modINI::SettingsPathFor(programFolder);
    frmHeader dialog;
    dialog.Load();
    dialog.cmbName.SetText(CustomerName);
    dialog.cmbNumber.SetText(CustomerNumber);
    dialog.Label8.SetCaption(FactorCode);
    dialog.txCity.SetText(City);
    dialog.txState.SetText(State);
    dialog.txPart.SetText(PartNumber);
    dialog.txOrder.SetText(OrderNumber);
    dialog.txEntered.SetText(Entered());
    dialog.txShipDate.SetText(ShipDate());
    dialog.txBuildDate.SetText(BuildDate());
    dialog.txShipVia.SetText(ShipVia);
    dialog.txComment.SetText(Comments);
    dialog.ckComplaint.SetValue(Complaint == "1" ? 1 : 0);
    dialog.Show(forms::vbModal);
    if (dialog.IsLoaded()) dialog.Unload();
    return dialog.header;
}

void ApplyFactorCode() {
    try {
        UnitState& u = Unit();
        if (u.FactorCode.empty()) return;
        Header h;
        h.FactorCode = u.FactorCode;
        h.FCode();
        u.HvnFactor = h.HvnFactor;
        u.LmFactor = h.LmFactor;
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void EditOrderHeader() {
    try {
        UnitState& u = Unit();
        ProductForm* form = CurrentProductForm();
        u.GlassCostOfferArmed = false;
        if (form) form->Price_Click();
        if (u.HeightInvalid == 1) return;
        Header h;
        h.CustomerName = u.CustomerName;
        h.CustomerNumber = u.CustomerNumber;
        h.City = u.City;
        h.State = u.State;
        h.SetEntered(u.Entered);
        h.PartNumber = u.PartNumber;
        h.OrderNumber = u.OrderNumber;
        h.SetBuildDate(u.BuildDate);
        h.SetShipDate(u.ShipDate);
        h.ShipVia = u.ShipVia;
        h.Comments = u.Comments;
        h.Complaint = u.Complaint;
        h = h.Init(SharedVariables::ProgramFolder());
        u.CustomerName = h.CustomerName;
        u.CustomerNumber = h.CustomerNumber;
        u.City = h.City;
        u.State = h.State;
        u.Entered = h.Entered();
        u.PartNumber = h.PartNumber;
        u.OrderNumber = h.OrderNumber;
        u.BuildDate = h.BuildDate();
        u.ShipDate = h.ShipDate();
        u.ShipVia = h.ShipVia;
        u.Comments = h.Comments;
        u.Complaint = h.Complaint;
        u.FactorCode = h.FactorCode;
        u.HvnFactor = h.HvnFactor;
        u.LmFactor = h.LmFactor;
        SharedControls::InitFormHeader();
        if (!u.OrderNumber.empty() && u.AllocationNumber != 0) HeaderHooks().PrintCutSheet();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

namespace {

string ControlText(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    return c ? c->Get("Text").value_or(string()) : string();
}

bool PanelGlassFactory() { return CurrentControl("PnGlass1") && ControlText("PnGlass1") != "KD"; }

bool PanelGlassSpecial() {
    const UnitState& u = Unit();
    if (!PanelGlassFactory()) return false;
    auto* notched = CurrentControl<forms::CheckBox>("NOTCHED");
    for (double v : {double(u.TowelBar1), double(u.TowelBar2), u.Slope1, u.Slope2, u.Slope3,
                     u.Slope4, u.Plumb1, u.Plumb2})
        if (v != 0) return true;
    return notched && notched->Value() == forms::vbChecked;
}

bool DoorGlassMade() {
    return CurrentControl("DrGlass1") && ControlText("DrGlass1") != "KD" && Unit().IsStockSize == 0;
}

bool DoorGlassSpecial() {
    const UnitState& u = Unit();
    if (!DoorGlassMade()) return false;
    const bool tvb = u.ActiveForm && basic::Left(u.ActiveForm->Name(), 3) == "Tvb";
    return u.PullSpan != 0 || u.TowelBarSize != 0 ||
           (tvb && !SharedControls::IsNonKnockOnHandle()) || ControlText("DrBead") == "3/8";
}

}  // namespace

int GlassLeadClass() {
    if (PanelGlassSpecial() || DoorGlassSpecial()) return 2;
    if (PanelGlassFactory() || (DoorGlassMade() && !Unit().NoDoor)) return 1;
    return 0;
}

HeaderSteps& HeaderHooks() {
    static HeaderSteps steps;
    return steps;
}

// --- frmHeader -----------------------------------------------------------------

frmHeader::frmHeader() : Form("frmHeader", "Header") {
    EnterMovesFocus();
    for (const char* item : {"CPU", "Common Carrier", "FDX Express", "FDX Ground", "Our Truck"})
        mShipVia.AddItem(item);
    for (const char* item : {"Stock/Custom KD", "Glazed Non-Fab", "Glazed Fab'ed",
                             "Glazed Fab'ed +1", "Glazed Fab'ed +2"})
        cmbLeadtime.AddItem(item);
    WireEdits();
}

void frmHeader::ReadCustomers() {
    UnitState& u = Unit();
    customers.Clear();
    UnitDBase::OpenCustomerDb(u, UnitDBase::DatabasePassword());
    try {
        SharedControls::ReadTable(kCustomerTable, customers, u.CustomerConnection);
    } catch (...) {
        UnitDBase::CloseCustomerDb(u);
        throw;
    }
    UnitDBase::CloseCustomerDb(u);
    cmbName.Clear();
    for (const auto& record : customers.Records) cmbName.AddItem(basic::Trim(record[0].ToString()));
}

void frmHeader::Form_Load() {
    Unit().ConfirmationSent = false;
    cmdOrder.SetVisible(Unit().InHouse);
    ckComplaint.SetVisible(Unit().InHouse);
    header = Header{};
    try {
        ReadCustomers();
    } catch (const std::exception& e) {
        // The header still works by typing; the dealer is told why the
        // list is empty.
        forms::MsgBox("Database not available for " + string(kCustomerTable) + ": " + e.what());
    }
    ShowHeader();
    header.FCode();
}

void frmHeader::ShowHeader() {
    cmbName.SetText(header.CustomerName);
    cmbNumber.SetText(header.CustomerNumber);
    Label8.SetCaption(header.FactorCode);
    txCity.SetText(header.City);
    txState.SetText(header.State);
    txPart.SetText(header.PartNumber);
    txOrder.SetText(header.OrderNumber);
    txEntered.SetText(header.Entered());
    txShipDate.SetText(header.ShipDate());
    txBuildDate.SetText(header.BuildDate());
    txShipVia.SetText(header.ShipVia);
    txComment.SetText(header.Comments);
    ckComplaint.SetValue(header.Complaint == "1" ? 1 : 0);
}

void frmHeader::Form_Activate() {
    ChooseName();
    txEntered.SetText(basic::FormatDate(basic::Today(), "mm/dd/yy"));
    header.SetEntered(txEntered.Text());
    FindCustomerByNumber();
    FillHeaderLists();
}

void frmHeader::ChooseName() {
    if (cmbName.Text().empty()) return;
    header.CustomerName = basic::Trim(cmbName.Text());
    const std::vector<db::GridValue>* match = nullptr;
    for (const auto& record : customers.Records)
        if (record.size() >= 5 && basic::Trim(record[0].ToString()) == header.CustomerName)
            match = &record;
    if (!match) return;
    const auto& r = *match;
    header.CustomerNumber = basic::Trim(r[1].ToString());
    header.FactorCode = basic::Trim(r[2].ToString());
    header.City = basic::Trim(r[3].ToString());
    header.State = basic::Trim(r[4].ToString());
    cmbNumber.SetText(header.CustomerNumber);
    Label8.SetCaption(header.FactorCode);
    txCity.SetText(header.City);
    txState.SetText(header.State);
    header.FCode();
}

void frmHeader::FindCustomerByNumber() {
    const string typed = basic::Trim(cmbNumber.Text());
    if (typed.empty() || !header.FactorCode.empty()) return;
    std::vector<string> names;
    for (const auto& record : customers.Records) {
        if (record.size() < 2) continue;
        const string number = basic::Trim(record[1].ToString());
        if (number == typed || basic::Left(number, 4) == typed)
            names.push_back(basic::Trim(record[0].ToString()));
    }
    if (names.size() == 1) {
        cmbName.SetText(names[0]);
    } else if (names.size() > 1) {
        frmCustomer choose;
        choose.myName = basic::Join(names, ",");
        choose.Show(forms::vbModal);
        cmbName.SetText(choose.myName);
    } else {
        return;
    }
    ChooseName();
}

void frmHeader::FillHeaderLists() {
    const bool inHouse = Unit().InHouse;
    mShipVia.SetText(txShipVia.Text());
    mShipVia.SetVisible(!inHouse);
    cmbLeadtime.SetVisible(inHouse);
    lblLeadTime.SetVisible(inHouse);
    basic::IgnoringErrors([&] { cmbLeadtime.SetListIndex(GlassLeadClass()); });
}

void frmHeader::TypedCustomer(forms::ComboBox& box, string& value) {
    if (box.Text() == value) return;
    Label8.SetCaption("no factor");
    header.FactorCode.clear();
    value = basic::Trim(box.Text());
}

void frmHeader::DefaultCustomer() {
    const string file = modINI::SettingsPathFor(sys::ProgramFolder());
    auto customer = [&](const char* key, const char* def) {
        return modINI::ReadIni(modINI::kCustomer, key, def, file);
    };
    header.CustomerNumber = customer(SharedControls::kDefaultCustomerNumberKey, "");
    header.CustomerName = customer("Name", "");
    header.City = customer("City", "");
    header.State = customer("State", "");
    cmbNumber.SetText(header.CustomerNumber);
    cmbName.SetText(header.CustomerName);
    txCity.SetText(header.City);
    txState.SetText(header.State);
    auto factor = [&](const char* key) {
        const string v = customer(key, "1");
        return basic::IsNumeric(v) ? basic::CDbl(v) : 1.0;
    };
    header.HvnFactor = factor("StdFactor");
    header.LmFactor = factor("LmoFactor");
    header.TvxFactor = factor("TvnFactor");
}

void frmHeader::OpenCustomerDatabase() {
    try {
        data().Init(SharedVariables::ProgramFolder());
        ReadCustomers();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void frmHeader::WireEdits() {
    cmbName.Change = [this] { TypedCustomer(cmbName, header.CustomerName); };
    cmbNumber.Change = [this] { TypedCustomer(cmbNumber, header.CustomerNumber); };
    cmbName.Click = [this] { ChooseName(); };
    auto upper = [](forms::TextBox& box, string& value, bool trimBox) {
        box.SetText(trimBox ? basic::UCase(basic::Trim(box.Text())) : basic::UCase(box.Text()));
        value = basic::Trim(box.Text());
    };
    txCity.LostFocus = [=, this] { upper(txCity, header.City, false); };
    txState.LostFocus = [=, this] { upper(txState, header.State, false); };
    txShipVia.LostFocus = [=, this] { upper(txShipVia, header.ShipVia, true); };
    txPart.LostFocus = [=, this] { upper(txPart, header.PartNumber, true); };
    txComment.LostFocus = [this] { header.Comments = basic::Trim(txComment.Text()); };
    auto today = [this] {
        txEntered.SetText(basic::FormatDate(basic::Today(), "mm/dd/yy"));
        header.SetEntered(txEntered.Text());
    };
    txEntered.LostFocus = today;
    txEntered.Click = today;
    txOrder.LostFocus = [this] { header.OrderNumber = txOrder.Text(); };
    txOrder.GotFocus = [this] { HeaderHooks().txOrder_GotFocus(*this); };
    txBuildDate.LostFocus = [this] { header.SetBuildDate(txBuildDate.Text()); };
    txShipDate.LostFocus = [this] { header.SetShipDate(txShipDate.Text()); };
    ckComplaint.Click = [this] { header.Complaint = basic::Str(ckComplaint.Value()); };
    mShipVia.Click = [this] {
        txShipVia.SetText(mShipVia.Text());
        header.ShipVia = mShipVia.Text();
    };
    Command1.Click = [this] { DefaultCustomer(); };
    mnuAdd.Click = [this] { OpenCustomerDatabase(); };
    cmdOrder.Click = [this] { HeaderHooks().cmdOrder_Click(*this); };
    Continue.Click = [this] { ContinueClick(); };
}

void frmHeader::TakeBoxes() {
    header.CustomerNumber = basic::Trim(cmbNumber.Text());
    header.CustomerName = basic::Trim(cmbName.Text());
    header.City = basic::Trim(txCity.Text());
    header.State = basic::Trim(txState.Text());
    header.Comments = basic::Trim(txComment.Text());
    header.Complaint = basic::Str(ckComplaint.Value());
    header.SetEntered(txEntered.Text());
    header.PartNumber = basic::Trim(txPart.Text());
    header.OrderNumber = txOrder.Text();
    header.SetBuildDate(txBuildDate.Text());
    header.SetShipDate(txShipDate.Text());
    header.ShipVia = txShipVia.Text();
}

// The order box takes the focus twice, with a pause between, so a waiting
// answer of the import program is read before the dialog closes.
void frmHeader::ContinueClick() {
    const bool waiting = AnswerNumber != 0;
    auto focusOrder = [this] {
        basic::IgnoringErrors([this] { txOrder.SetFocus(); });
        Refresh();
    };
    focusOrder();
    forms::DoEvents();
    forms::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(55));
    focusOrder();
    if (waiting && txOrder.Text().empty()) Unit().AllocationNumber = 0;
    Unload();
}

void frmHeader::Form_Unload(bool& /*cancel*/) { TakeBoxes(); }

// --- frmCustomer ---------------------------------------------------------------

frmCustomer::frmCustomer() : Form("frmCustomer", "Select Customer") {
    cmbCustomer.Click = [this] {
        myName = cmbCustomer.Text();
        Hide();
    };
}

void frmCustomer::Form_Load() {
    cmbCustomer.Clear();
    for (const string& name : basic::Split(myName, ",")) cmbCustomer.AddItem(name);
}

void RegisterHeaderForms(forms::FormRegistry& registry) {
    registry.Add<frmHeader>("frmHeader");
    registry.Add<frmCustomer>("frmCustomer");
    registry.Add<frmData>("frmData");
}

}  // namespace hubara
