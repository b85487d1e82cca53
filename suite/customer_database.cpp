/*
 * Runs the customer dialog: it loads the customer table into a list, copies a chosen row into the
 * edit boxes and writes the boxes back as an insert, update or delete. The field mode ties these
 * steps together, because it decides which statement a save runs and whether typing in one
 * discount box is copied into the next. After each successful write the fields are reset and the
 * list is read afresh, so what the dealer sees comes from the database and not from the boxes.
 * Leaving a box runs its check, and the discount boxes are turned into the factor code that is
 * stored.
 */
#include "suite/customer_database.h"

#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "suite/customers.h"
#include "suite/factor_code.h"

namespace suite {

using std::string;

namespace {

// The list takes the full height while browsing and the short one while a customer is shown or
// added in the boxes.
constexpr double kListHeight = 3735;
constexpr double kShortListHeight = 2175;

// Runs a step of the dialog that reports its errors with their text.
template <class Body>
void Reported(Body&& body) {
    // An exception ends the body at the step that threw, so later steps of the same body do not
    // run. The handlers rely on this to skip the reset and reload after a failed check or write.
    try {
        body();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

}  // namespace

void data::Init(const string& /*programFolder*/) {
    frmData dialog;
    dialog.Show(forms::vbModal);
    // Close and Exit unload the dialog themselves, so it is unloaded here only if it is still
    // loaded.
    if (dialog.IsLoaded()) dialog.Unload();
}

frmData::frmData() : Form("frmData", "Customer Database") {
    EnterMovesFocus();
    // Wide enough for a whole customer name and city.
    const std::pair<const char*, double> columns[] = {
        {"Number", 1000}, {"Name", 3300}, {"City", 1600}, {"State", 700}, {"Factor Code", 1300}};
    // The first column shows the item's own text and the others its sub-items 1 to 4, so this
    // order must match the one loadCustomers fills and SelectItem reads.
    for (const auto& [column, width] : columns) lv.AddColumn(column, width);
    lv.SetHeight(kListHeight);
    Wire();
    WireChecks();
}

// Runs as the initialiser of the member Factor, before the constructor's body and before the
// buttons declared after it exist, so it must not touch those.
forms::ControlArray<forms::TextBox>& frmData::AddDiscountBoxes() {
    // Standard first: typing it while adding copies it on into the hinge
    // box, and the hinge box on into the Tevana box, so each box a dealer
    // reaches next already holds the discount before it.
    const std::pair<int, const char*> boxes[] = {
        {1, "Standard "}, {0, "Lumora Hinge "}, {2, "Tvn Pv / Hng"}};
    bool first = true;
    for (const auto& [index, caption] : boxes) {
        Add<forms::Label>("lblFactor" + std::to_string(index),
                          {.caption = caption, .sameRow = !first});
        Add<forms::TextBox>("Factor", {.index = index, .sameRow = true});
        first = false;
    }
    return ArrayOf<forms::TextBox>("Factor");
}

void frmData::Form_Load() {
    ResetFields();
    Reported([this] { loadCustomers(); });
    // Key 1 is the name column, as keys count from 0 with the number first.
    lv.SetSortKey(1);
    lv.SetSortDescending(false);
    lv.SetSorted(true);
}

// Any read error is replaced by error 3024 with one general text. The list is cleared only after
// the read has succeeded.
void frmData::loadCustomers() {
    customers.Clear();
    try {
        customers = ReadCustomers();
    } catch (const std::exception&) {
        throw basic::RuntimeError(3024, "Database not available for " + string(kCustomerTable));
    }
    const bool sorted = lv.Sorted();
    // Sorting is off while rows are added, so that index i still means the same row when its
    // sub-items are set.
    lv.SetSorted(false);
    lv.ClearItems();
    for (const auto& r : customers.Records) {
        // Fields up to r[4] are read below, so a shorter record is left out. The table's order is
        // name, number, factor code, city, state, which differs from the list's.
        if (r.size() < 5) continue;
        int i = lv.AddItem(basic::Trim(r[1].ToString()));
        lv.SetSubItem(i, 1, basic::Trim(r[0].ToString()));
        lv.SetSubItem(i, 2, basic::Trim(r[3].ToString()));
        lv.SetSubItem(i, 3, basic::Trim(r[4].ToString()));
        lv.SetSubItem(i, 4, basic::Trim(r[2].ToString()));
    }
    lv.SetHeight(kListHeight);
    lv.SetSorted(sorted || !customers.IsEmpty());
    if (lv.ItemCount() > 0) lv.SetSelectedIndex(1);
}

// A second click on the sorted column reverses the order, while another column starts ascending.
// The selection is dropped.
void frmData::SortCustomerList(int column) {
    if (lv.Sorted() && lv.SortKey() == column) {
        lv.SetSortDescending(!lv.SortDescending());
    } else {
        lv.SetSortKey(column);
        lv.SetSortDescending(false);
    }
    lv.SetSorted(true);
    lv.SetSelectedIndex(0);
}

// Selects the first row whose number equals the text exactly, and raises error 100 if there is
// none. Rows hold trimmed numbers, so a number with spaces around it is not found. An empty number
// changes nothing.
void frmData::selectCustomer(const string& number) {
    if (number.empty()) return;
    for (int i = 1; i <= lv.ItemCount(); ++i) {
        if (lv.ListItem(i).text == number) {
            lv.SetSelectedIndex(i);
            basic::IgnoringErrors([&] { lv.SetFocus(); });
            return;
        }
    }
    throw basic::RuntimeError(100, "Customer number " + number + "  not on file");
}

void frmData::EnableEdits(bool all) {
    const std::initializer_list<forms::Control*> boxes{&txtCity,   &txtState,  &txtFactor,
                                                       &Factor(0), &Factor(1), &Factor(2),
                                                       &cmdSave,   &cmdCancel, &cmdDelete};
    for (forms::Control* c : boxes) c->SetEnabled(true);
    // Number and name are open only while adding: EditRecord finds its row by these two, so
    // changing them during an edit would lose the row.
    txtNumber.SetEnabled(all);
    txtName.SetEnabled(all);
}

// Also ends any add or edit by setting mode to -1. Callers that need the number or the mode must
// use them before this call.
void frmData::ResetFields() {
    for (forms::TextBox* box : {&txtNumber, &txtName, &txtCity, &txtState, &txtFactor, &Factor(0),
                                &Factor(1), &Factor(2)}) {
        box->SetText("");
        box->SetEnabled(false);
    }
    for (forms::CommandButton* b : {&cmdSave, &cmdCancel, &cmdDelete}) b->SetEnabled(false);
    mode = -1;
}

void frmData::SelectItem(int item) {
    // Index 0, meaning no selection, is turned away here before any field is cleared.
    if (item < 1 || item > lv.ItemCount()) return;
    ResetFields();
    EnableEdits(false);
    lv.SetHeight(kShortListHeight);
    const forms::ListView::Item& it = lv.ListItem(item);
    txtNumber.SetText(it.text);
    txtName.SetText(lv.SubItem(item, 1));
    txtCity.SetText(lv.SubItem(item, 2));
    txtState.SetText(lv.SubItem(item, 3));
    txtFactor.SetText(lv.SubItem(item, 4));
    ShowFactorBoxes(txtFactor.Text());
    // Set last, after ResetFields has put mode at -1, so the discounts filled in above are not
    // copied over one another by the Change handlers.
    mode = 1;
}

void frmData::ShowFactorBoxes(const string& code) {
    std::optional<FactorBoxes> f = SplitFactorBoxes(code);
    // A code that cannot be split leaves the discount boxes as they were, which is blank when
    // SelectItem has just reset them.
    if (!f) return;
    Factor(1).SetText(basic::Format(f->standard, "0.000"));
    Factor(0).SetText(basic::Format(f->hinge, "0.000"));
    Factor(2).SetText(basic::Format(f->tevana, "0.000"));
}

void frmData::BuildFactorCode() {
    // Without a standard discount the factor code stays as typed.
    if (Factor(1).Text().empty()) return;
    txtFactor.SetText(BuildFactorCodeOf(Factor(1).Text(), Factor(0).Text(), Factor(2).Text()));
}

void frmData::CheckData() {
    // Without a standard discount there is nothing to copy: the save names
    // it as missing instead of refusing the two empty copies first.
    for (int i : {0, 2}) {
        // With 0.45 as standard and an empty hinge box, the hinge box gets 0.45, which
        // TakeDiscount then writes as 0.450.
        if (Factor(i).Text().empty() && !Factor(1).Text().empty()) {
            Factor(i).SetText(Factor(1).Text());
            TakeDiscount(i);
        }
    }
    // The standard discount is required below, so a save that passes stores the code built from
    // the boxes, not one typed by hand.
    BuildFactorCode();
    const std::pair<const forms::TextBox*, const char*> required[] = {
        {&Factor(1), "Standard Discount Required"}, {&txtNumber, "Customer number required"},
        {&txtName, "Customer name required"},       {&txtCity, "Customer city required"},
        {&txtState, "Customer state required"},     {&txtFactor, "Customer factor required"},
    };
    for (const auto& [box, message] : required)
        if (basic::Trim(box->Text()).empty()) throw basic::RuntimeError(100, message);
}

void frmData::AddToDatabase() {
    WithCustomerDb([&](db::Connection& c) {
        // The values are bound as parameters, so an apostrophe in a name does no harm. The
        // brackets are needed because # cannot stand in a plain SQL name.
        return c.Execute(
            "INSERT INTO CustomerData1 ([Customer#], CustomerName, City, State, FactorCode) "
            "VALUES (?, ?, ?, ?, ?)",
            {basic::Trim(txtNumber.Text()), basic::Trim(txtName.Text()),
             basic::Trim(txtCity.Text()), basic::Trim(txtState.Text()), txtFactor.Text()});
    });
}

void frmData::EditRecord() {
    WithCustomerDb([&](db::Connection& c) {
        // Stored values may carry spaces that the list has trimmed, so both sides are compared
        // trimmed. LIMIT 1 changes a single row even when several share number and name.
        return c.Execute(
            "UPDATE CustomerData1 SET City = ?, State = ?, FactorCode = ? WHERE rowid = "
            "(SELECT rowid FROM CustomerData1 WHERE trim([Customer#]) = ? AND trim(CustomerName) "
            "= ? LIMIT 1)",
            {basic::Trim(txtCity.Text()), basic::Trim(txtState.Text()), txtFactor.Text(),
             basic::Trim(txtNumber.Text()), basic::Trim(txtName.Text())});
    });
}

void frmData::DeleteFromDatabase() {
    WithCustomerDb([&](db::Connection& c) {
        // The chosen customer only: others of the same name stay.
        return c.Execute(
            "DELETE FROM CustomerData1 WHERE trim([Customer#]) = ? AND trim(CustomerName) = ?",
            {basic::Trim(txtNumber.Text()), basic::Trim(txtName.Text())});
    });
}

void frmData::Save() {
    Reported([this] {
        // If the check or the write throws, the boxes and mode stay as they are and the dealer can
        // correct the entry and save again.
        CheckData();
        if (mode == 0) AddToDatabase();
        if (mode == 1) EditRecord();
        // Taken before ResetFields empties the box, to select the saved customer again in the
        // reloaded list.
        const string number = basic::Trim(txtNumber.Text());
        ResetFields();
        loadCustomers();
        selectCustomer(number);
    });
}

void frmData::DeleteChosen() {
    // An empty name means there is no customer to delete, so no question is asked.
    if (txtName.Text().empty()) return;
    if (forms::MsgBox("Are you sure you want to Delete " + txtName.Text() + "?", forms::vbYesNo,
                      "Delete Customer?") != forms::vbYes)
        return;
    Reported([this] {
        mode = 2;
        DeleteFromDatabase();
        ResetFields();
        loadCustomers();
    });
}

void frmData::Cancel() {
    basic::IgnoringErrors([this] {
        lv.SetHeight(kListHeight);
        const string number = txtNumber.Text();
        ResetFields();
        // Guarded on its own, so that a failure to set the focus does not skip the selection
        // below. The outer guard swallows the error selectCustomer raises when a customer being
        // added is not on file yet.
        basic::IgnoringErrors([&] { lv.SetFocus(); });
        selectCustomer(number);
    });
}

void frmData::AddCustomer() {
    lv.SetHeight(kShortListHeight);
    ResetFields();
    EnableEdits(true);
    // Must follow ResetFields, which sets mode to -1. From here on the discounts are copied along
    // and Save inserts.
    mode = 0;
    basic::IgnoringErrors([this] { txtNumber.SetFocus(); });
}

void frmData::Wire() {
    lv.ItemClick = [this](int item) { SelectItem(item); };
    lv.DblClick = [this] { SelectItem(lv.SelectedIndex()); };
    // The event counts columns from 1 and the sort keys from 0, so a click on Name, column 2,
    // gives key 1.
    lv.ColumnClick = [this](int column) { SortCustomerList(column - 1); };
    tStart.LostFocus = [this] {
        if (tStart.Text().empty()) return;
        try {
            selectCustomer(tStart.Text());
            SelectItem(lv.SelectedIndex());
        } catch (const std::exception& e) {
            forms::MsgBox(e.what());
            // Cleared after a failed search, so leaving the box again does not repeat the message.
            tStart.SetText("");
        }
    };
    mnuAddCustomer.Click = [this] { AddCustomer(); };
    mnuExit.Click = [this] { Unload(); };
    // Leaving the dialog or the customer being added checks no box first.
    cmdClose.SetCausesValidation(false);
    cmdCancel.SetCausesValidation(false);
    cmdClose.Click = [this] { Unload(); };
    cmdSave.Click = [this] { Save(); };
    cmdCancel.Click = [this] { Cancel(); };
    cmdDelete.Click = [this] { DeleteChosen(); };
    // Adding: the standard discount is copied on into the other two.
    Factor(1).Change = [this] {
        if (mode == 0) Factor(0).SetText(Factor(1).Text());
    };
    Factor(0).Change = [this] {
        if (mode == 0) Factor(2).SetText(Factor(0).Text());
    };
}

bool frmData::TakeDiscount(int i) {
    forms::TextBox& box = Factor(i);
    const string text = box.Text();
    // Left empty, it is taken from the standard discount or named as
    // missing when saving.
    if (basic::TrimmedView(text).empty()) return true;
    string refusal;
    if (!basic::DecimalValue(text)) {
        refusal = "Enter discount as decimal";
    } else if (double v = *basic::DecimalValue(text); v < 0.001 || v >= 1) {
        refusal = "Discount not accepted\r\nEnter decimal between .001 and .999";
    } else {
        box.SetText(basic::Format(v, "0.000"));
        BuildFactorCode();
        return true;
    }
    forms::MsgBox(refusal, forms::vbOKOnly, "Entry Error");
    // The 0 is selected so that the next key replaces it. It lies below .001, so it is refused
    // again if left standing.
    box.SetText("0");
    box.SetSelStart(0);
    box.SetSelLength(basic::Len(box.Text()));
    return false;
}

bool frmData::TakeFactorCode() {
    const string code = basic::UCase(txtFactor.Text());
    txtFactor.SetText(code);
    // Left empty, the discount boxes build it; saving names it if not.
    if (basic::TrimmedView(code).empty()) return true;
    // A code without a B is read as a plain number, which must lie above 0.2 and below 1. It
    // becomes a B followed by its thousandths, so 0.45 gives 450.
    if (basic::InStr(code, "B") == 0) {
        const std::optional<double> number = basic::DecimalValue(code);
        const double v = number.value_or(-1);
        string refusal;
        if (!number)
            refusal = "Factor not accepted. Must have B factor.";
        else if (v >= 1)
            refusal = "Factor not accepted. Max 1";
        else if (v <= 0.2)
            refusal = "Factor not accepted. Min .200";
        if (!refusal.empty()) {
            forms::MsgBox(refusal);
            return false;
        }
        txtFactor.SetText("B" + basic::Str(basic::CLng(v * 1000)));
        return true;
    }
    bool ok = true;
    // The code is checked in groups of four, a leading character and three digits, starting at
    // positions 1, 5 and 9. B450 fills only the first, and the empty groups are skipped. B45 is
    // refused because only two digits follow the first character.
    for (long start : {1L, 5L, 9L}) {
        const string group = basic::Mid(code, start, 4);
        if (group.empty()) continue;
        const string digits = basic::Mid(group, 2, 3);
        bool digitsOnly = digits.size() == 3;
        for (char c : digits) digitsOnly = digitsOnly && c >= '0' && c <= '9';
        if (!digitsOnly) {
            forms::MsgBox("Factor not accepted. Check format X000 ");
            ok = false;
        }
    }
    return ok;
}

void frmData::WireChecks() {
    for (int i : {0, 1, 2}) {
        Factor(i).Validate = [this, i](bool& cancel) { cancel = !TakeDiscount(i); };
        Factor(i).GotFocus = [this, i] {
            Factor(i).SetSelStart(0);
            Factor(i).SetSelLength(basic::Len(Factor(i).Text()));
        };
    }
    txtFactor.Validate = [this](bool& cancel) { cancel = !TakeFactorCode(); };
    const std::pair<forms::TextBox*, long> limits[] = {
        {&txtNumber, 8}, {&txtName, 40}, {&txtCity, 30}, {&txtState, 2}};
    for (const auto& [box, limit] : limits) {
        // The pointer and limit are copied into the handler because the loop's variables are gone
        // by the time it runs. Length is counted without outer spaces, and the text is put in
        // capitals even when it is refused.
        box->Validate = [box = box, limit = limit](bool& cancel) {
            box->SetText(basic::UCase(box->Text()));
            const long n = basic::Len(basic::Trim(box->Text()));
            if (n > 0 && n <= limit) return;
            forms::MsgBox("Field required, max length " + std::to_string(limit) + " characters");
            box->SetSelStart(0);
            box->SetSelLength(basic::Len(box->Text()));
            cancel = true;
        };
    }
}

}  // namespace suite
