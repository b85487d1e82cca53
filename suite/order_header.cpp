/*
 * Runs the order header dialog: EditHeader copies the caller's fields into a Header, Header::Init
 * fills and shows frmHeader modally, and the edited values travel back the same way. While the
 * dialog is open, its own header member is the working copy, updated by the box handlers and read
 * from the boxes once more on unload. A customer is looked up by name or number in the records
 * read at load, and its factor code gives three factors. Setting a customer box from code runs its
 * change handler as typing does, so the order of assignments matters.
 */
#include "suite/order_header.h"

#include <chrono>
#include <thread>

#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/program_folder.h"
#include "suite/customer_database.h"
#include "suite/customers.h"
#include "suite/factor_code.h"

namespace suite {

using std::string;

namespace {

// Text that is no date comes back unchanged, so whatever was typed stays visible; March 5, 2024
// comes back as 03/05/24.
string ShortDate(const string& text) {
    if (!basic::IsDate(text)) return text;
    return basic::FormatDate(basic::DateValue(text), "mm/dd/yy");
}

}  // namespace

string DefaultCustomerNumber(const string& settingsFile) {
    // This value is only the default for the read below, so CustomerNumber wins where the settings
    // hold both.
    const string older = modINI::ReadIni(modINI::kCustomer, "Number", "", settingsFile);
    return modINI::ReadIni(modINI::kCustomer, "CustomerNumber", older, settingsFile);
}

string Header::Entered() const { return ShortDate(entered_); }
string Header::ShipDate() const { return ShortDate(shipDate_); }
string Header::BuildDate() const { return ShortDate(buildDate_); }

void Header::FCode() {
    // Without a code the factors stay as they are, which keeps those DefaultCustomer took from the
    // settings.
    if (FactorCode.empty()) return;
    // A missing or zero group falls back: B to the dealer's standard
    // factor, C and S to the B factor.
    HvnFactor = FactorGroupValue(FactorGroup(FactorCode, 'B')).value_or(StandardFactorFallback());
    // The B factor must be set before these two lines, which fall back to it: with B at 0.5, no C
    // and S at 0.45, the three become 0.5, 0.5 and 0.45.
    LmFactor = FactorGroupValue(FactorGroup(FactorCode, 'C')).value_or(HvnFactor);
    TvxFactor = FactorGroupValue(FactorGroup(FactorCode, 'S')).value_or(HvnFactor);
}

Header Header::Init(const string& /*programFolder*/, const HeaderUnit& unit) {
    frmHeader dialog(unit);
    // Loading comes before filling: Form_Load resets the dialog's header and shows it, which would
    // wipe boxes filled earlier.
    dialog.Load();
    dialog.cmbName.SetText(CustomerName);
    dialog.cmbNumber.SetText(CustomerNumber);
    // Set after the name and number, whose change handler writes "no factor" here.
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
    // A dialog that was closed without being unloaded is unloaded here, so that Form_Unload still
    // reads the boxes before the header is copied out.
    if (dialog.IsLoaded()) dialog.Unload();
    return dialog.header;
}

// There is no cancelled outcome: however the dialog closes, its values are written back through f.
// fromFactorCode decides only whether the caller's factor code goes in; the edited one comes out
// either way. The factors are not copied to f and reach the caller in the returned Header.
Header EditHeader(const HeaderFields& f, const string& programFolder, const HeaderUnit& unit,
                  bool fromFactorCode) {
    Header h;
    h.CustomerName = f.CustomerName;
    h.CustomerNumber = f.CustomerNumber;
    h.City = f.City;
    h.State = f.State;
    h.SetEntered(f.Entered);
    h.PartNumber = f.PartNumber;
    h.OrderNumber = f.OrderNumber;
    h.SetBuildDate(f.BuildDate);
    h.SetShipDate(f.ShipDate);
    h.ShipVia = f.ShipVia;
    h.Comments = f.Comments;
    h.Complaint = f.Complaint;
    if (fromFactorCode) h.FactorCode = f.FactorCode;
    Header edited = h.Init(programFolder, unit);
    f.CustomerName = edited.CustomerName;
    f.CustomerNumber = edited.CustomerNumber;
    f.City = edited.City;
    f.State = edited.State;
    f.Entered = edited.Entered();
    f.PartNumber = edited.PartNumber;
    f.OrderNumber = edited.OrderNumber;
    f.BuildDate = edited.BuildDate();
    f.ShipDate = edited.ShipDate();
    f.ShipVia = edited.ShipVia;
    f.Comments = edited.Comments;
    f.Complaint = edited.Complaint;
    f.FactorCode = edited.FactorCode;
    return edited;
}

// One set of steps serves every header dialog of the process. The handlers look it up when the
// event happens, so a step assigned after a dialog was built still takes effect.
HeaderSteps& HeaderHooks() {
    static HeaderSteps steps;
    return steps;
}

// --- frmHeader -----------------------------------------------------------------

frmHeader::frmHeader(HeaderUnit u) : Form("frmHeader", "Header"), unit(u) {
    EnterMovesFocus();
    for (const char* item : {"CPU", "Common Carrier", "FDX Express", "FDX Ground", "Our Truck"})
        mShipVia.AddItem(item);
    for (const char* item : {"Stock/Custom KD", "Glazed Non-Fab", "Glazed Fab'ed",
                             "Glazed Fab'ed +1", "Glazed Fab'ed +2"})
        cmbLeadtime.AddItem(item);
    if (unit.ButtonTips) {
        mnuAdd.SetToolTipText("Enter/Select Customer Info Here Before Clicking ");
        Command1.SetToolTipText("Use customer default");
        cmdOrder.SetToolTipText("Create Syspro Order");
    }
    WireEdits();
}

void frmHeader::ReadCustomers() {
    customers.Clear();
    // The suite:: prefix is needed: without it the name would find this member instead of the free
    // function.
    customers = suite::ReadCustomers();
    cmbName.Clear();
    for (const auto& record : customers.Records) cmbName.AddItem(basic::Trim(record[0].ToString()));
}

void frmHeader::Form_Load() {
    if (unit.ConfirmationSent) *unit.ConfirmationSent = false;
    cmdOrder.SetVisible(unit.InHouse);
    ckComplaint.SetVisible(unit.InHouse);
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

// The name is tried first. FindCustomerByNumber does nothing once a factor code is set, so the
// number counts only when the name led to no code. The entered date handed in gives way to
// today's.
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
    // The loop does not stop at a match, so of several records with the same name the last one
    // wins. Records with fewer than five columns are passed over, since columns 0 to 4 are read
    // below.
    for (const auto& record : customers.Records)
        if (record.size() >= 5 && basic::Trim(record[0].ToString()) == header.CustomerName)
            match = &record;
    if (!match) return;
    const auto& r = *match;
    header.CustomerNumber = basic::Trim(r[1].ToString());
    header.FactorCode = basic::Trim(r[2].ToString());
    header.City = basic::Trim(r[3].ToString());
    header.State = basic::Trim(r[4].ToString());
    // The header already holds the new number, so the box's change handler sees no difference and
    // leaves the factor code just taken alone.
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
        // Typed text matches a whole number or its first four characters: 1234 finds both 1234 and
        // 12345, while 123 does not find 1234.
        if (number == typed || basic::Left(number, 4) == typed)
            names.push_back(basic::Trim(record[0].ToString()));
    }
    if (names.size() == 1) {
        cmbName.SetText(names[0]);
    } else if (names.size() > 1) {
        frmCustomer choose;
        // myName carries the candidates in, joined by commas, and the picked name out.
        choose.myName = basic::Join(names, ",");
        choose.Show(forms::vbModal);
        cmbName.SetText(choose.myName);
    } else {
        return;
    }
    // Both branches above only fill the name box; the number, factor code, city and state are
    // taken from the record here.
    ChooseName();
}

void frmHeader::FillHeaderLists() {
    const bool inHouse = unit.InHouse;
    mShipVia.SetText(txShipVia.Text());
    mShipVia.SetVisible(!inHouse);
    cmbLeadtime.SetVisible(inHouse);
    lblLeadTime.SetVisible(inHouse);
    // An error from an index the list does not have is swallowed, so it cannot keep the dialog
    // from coming up.
    basic::IgnoringErrors([&] { cmbLeadtime.SetListIndex(unit.GlassLeadClass); });
}

// value is the header field behind the box. Equal text means the box was only brought in line with
// the header, and nothing happens; any other text means another customer, to whom the old factor
// code does not belong.
void frmHeader::TypedCustomer(forms::ComboBox& box, string& value) {
    if (box.Text() == value) return;
    Label8.SetCaption("no factor");
    header.FactorCode.clear();
    defaultFactors_ = false;
    value = basic::Trim(box.Text());
}

void frmHeader::DefaultCustomer() {
    const string file = modINI::SettingsFile();
    auto customer = [&](const char* key, const char* def) {
        return modINI::ReadIni(modINI::kCustomer, key, def, file);
    };
    const string number = DefaultCustomerNumber(file);
    const string name = customer("Name", ""), city = customer("City", "");
    const string state = customer("State", "");
    // The boxes first: their change handling sees another customer and
    // drops the previous one's factor code.
    cmbNumber.SetText(number);
    cmbName.SetText(name);
    txCity.SetText(city);
    txState.SetText(state);
    header.CustomerNumber = number;
    header.CustomerName = name;
    header.City = city;
    header.State = state;
    // A factor that is missing or not numeric counts as 1.
    auto factor = [&](const char* key) {
        const string v = customer(key, "1");
        return basic::IsNumeric(v) ? basic::CDbl(v) : 1.0;
    };
    header.HvnFactor = factor("StdFactor");
    header.LmFactor = factor("LmoFactor");
    header.TvxFactor = factor("TvnFactor");
    // Set last, because the box changes above may have reset it through TypedCustomer.
    defaultFactors_ = true;
}

void frmHeader::OpenCustomerDatabase() {
    try {
        // The database is set up first, so that the list is then read again from it; a failure in
        // either step is shown and the dialog stays open.
        data().Init(sys::ProgramFolder());
        ReadCustomers();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void frmHeader::WireEdits() {
    cmbName.Change = [this] { TypedCustomer(cmbName, header.CustomerName); };
    cmbNumber.Change = [this] { TypedCustomer(cmbNumber, header.CustomerNumber); };
    cmbName.Click = [this] { ChooseName(); };
    // The header's copy is trimmed in every case, the box only with trimBox: " reno " typed as the
    // city shows as " RENO " and is kept as "RENO".
    auto upper = [](forms::TextBox& box, string& value, bool trimBox) {
        box.SetText(trimBox ? basic::UCase(basic::Trim(box.Text())) : basic::UCase(box.Text()));
        value = basic::Trim(box.Text());
    };
    // The handlers copy upper, a local that is gone when WireEdits returns, and they hold this, so
    // the form must outlive them at the same address.
    txCity.LostFocus = [=, this] { upper(txCity, header.City, false); };
    txState.LostFocus = [=, this] { upper(txState, header.State, false); };
    txShipVia.LostFocus = [=, this] { upper(txShipVia, header.ShipVia, true); };
    txPart.LostFocus = [=, this] { upper(txPart, header.PartNumber, true); };
    txComment.LostFocus = [this] { header.Comments = basic::Trim(txComment.Text()); };
    // The entered date cannot be chosen: leaving or clicking the box puts today's date back.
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

// Catches text in a box whose LostFocus has not run. The factor code and factors have no box to
// read and stay as the handlers left them.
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

// Hubara's order box takes the focus twice, with a pause between, so a
// waiting answer of the import program is read before the dialog closes.
void frmHeader::ContinueClick() {
    // Noted before the focus moves, because the order box's focus step is handed this form and may
    // change AnswerNumber.
    const bool waiting = AnswerNumber != 0;
    auto focusOrder = [this] {
        basic::IgnoringErrors([this] { txOrder.SetFocus(); });
        Refresh();
    };
    if (unit.ContinueReadsAnswer) {
        focusOrder();
        forms::DoEvents();
        forms::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(55));
        focusOrder();
    }
    // An answer was awaited at the click and the order box is still empty, so the caller is asked
    // to drop the allocation.
    if (waiting && txOrder.Text().empty() && unit.DropAllocation) unit.DropAllocation();
    Unload();
}

void frmHeader::Form_Unload(bool& /*cancel*/) { TakeBoxes(); }

// --- frmCustomer ---------------------------------------------------------------

frmCustomer::frmCustomer() : Form("frmCustomer", "Select Customer") {
    // Hiding ends the modal Show, after which the caller reads the pick from myName.
    cmbCustomer.Click = [this] {
        myName = cmbCustomer.Text();
        Hide();
    };
}

void frmCustomer::Form_Load() {
    cmbCustomer.Clear();
    // The caller must set myName before Show, since the list is built from it once, at load.
    for (const string& name : basic::Split(myName, ",")) cmbCustomer.AddItem(name);
}

void RegisterHeaderForms(forms::FormRegistry& registry, std::function<HeaderUnit()> unitOf) {
    // unitOf is called for each new dialog, not at registration, so every dialog gets the unit as
    // it stands at that moment.
    registry.Add("frmHeader", [unitOf] { return std::make_unique<frmHeader>(unitOf()); });
    registry.Add<frmCustomer>("frmCustomer");
    registry.Add<frmData>("frmData");
}

}  // namespace suite
