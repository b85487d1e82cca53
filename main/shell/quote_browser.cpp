// The quote browser: see quote_browser.h.
#include "main/shell/quote_browser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "main/state/quote_store.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "suite/quote_rows.h"

namespace hubara {

using std::string;

namespace {

constexpr const char* kSavedUnits = "SavedUnits";

string SettingsFile() { return modINI::SettingsPathFor(sys::ProgramFolder()); }

// The connection the browser holds from loading to closing.
db::Connection& Customer() { return Unit().CustomerConnection; }

// Opens the shared connection that Customer() returns, so it has to run before the first
// Customer() call; Form_Load does this and Form_Unload closes it again.
void OpenCustomer() { UnitDBase::OpenCustomerDb(Unit(), UnitDBase::DatabasePassword()); }

// Runs `work` on a connection of its own.
template <class Work>
void OnOwnConnection(Work&& work) {
    // A local Connections keeps this work apart from the connection in Unit() that the browser
    // holds while it is loaded, so closing here does not end the browser's own session.
    Connections c;
    UnitDBase::OpenCustomerDb(c, UnitDBase::DatabasePassword());
    work(c.CustomerConnection);
    UnitDBase::CloseCustomerDb(c);
}

// A field as the list shows it: trimmed. Text fields are trimmed as a view,
// so the rows are kept as read and only what is shown or compared is copied.
string Shown(const db::Value& v) {
    if (v.GetType() == db::Value::Type::Text) return string(basic::TrimmedView(v.AsText()));
    return basic::Trim(v.ToString());
}

// Gives the same answer as comparing Shown(v) with `text`, but without copying text fields, which
// matters when a filter runs over every row. Only the field is trimmed: a stored "AB   " matches
// "AB", while a `text` with spaces around it matches no text field. The comparison is exact,
// including case.
bool ShowsAs(const db::Value& v, std::string_view text) {
    if (v.GetType() == db::Value::Type::Text) return basic::TrimmedView(v.AsText()) == text;
    return Shown(v) == text;
}

// The user name becomes part of a file name, so SaveColumns and ReadColumns first check it with
// IsPlainFileName.
string LayoutPath(const string& user) {
    return sys::ResolvePath(string(sys::kSettingsFolder) + "/" + user + "_LV.set");
}

}  // namespace

// --- Quote ---------------------------------------------------------------------

string Quote::LastField() const {
    // The last filter is kept in the settings file under the user's own name as section, so each
    // user gets back their own field and value.
    return modINI::ReadIni(MyUser, modINI::kLastField, "", SettingsFile());
}
void Quote::SetLastField(const string& v) const {
    modINI::WriteIni(MyUser, modINI::kLastField, v, SettingsFile());
}
string Quote::LastValue() const {
    return modINI::ReadIni(MyUser, modINI::kLastValue, "", SettingsFile());
}
void Quote::SetLastValue(const string& v) const {
    modINI::WriteIni(MyUser, modINI::kLastValue, v, SettingsFile());
}

// Runs the browser modally and gives back a copy of this quote. The form works on this object
// through `qot`, so the chosen number and the Delete mark are already set here when Show returns.
Quote Quote::Init(const string& programFolder) {
    UnitState& u = Unit();
    u.ProgramFolder = programFolder;
    u.SettingsPath = modINI::SettingsPathFor(programFolder);
    frmQtDetail browser;
    browser.qot = this;
    browser.Show(forms::vbModal);
    // Form_Unload closes the shared connection and saves the column layout, so a browser still
    // loaded is unloaded before the local form object goes away.
    if (browser.IsLoaded()) browser.Unload();
    return *this;
}

void Quote::DropTables() const {
    OnOwnConnection([](db::Connection& c) {
        c.Execute("DROP TABLE IF EXISTS SavedUnits");
        c.Execute("DROP TABLE IF EXISTS IDcontrol");
    });
}

// Expects both tables to be gone, since the statements have no IF NOT EXISTS; Rebuild calls
// DropTables just before.
void Quote::AddTables() const {
    OnOwnConnection([](db::Connection& c) {
        // The length limits are spelled out as CHECK constraints: an ID of six characters or an
        // empty one is refused, while the optional columns have only an upper limit and start as
        // '0'. User and Order stand in brackets because they are SQL keywords.
        c.Execute(
            "CREATE TABLE SavedUnits ("
            "ID CHAR(5) NOT NULL PRIMARY KEY CHECK (length(ID) BETWEEN 1 AND 5),"
            "Form CHAR(10) NOT NULL CHECK (length(Form) BETWEEN 1 AND 10),"
            "[User] CHAR(10) DEFAULT '0' CHECK (length([User]) <= 10),"
            "Contact CHAR(10) DEFAULT '0' CHECK (length(Contact) <= 10),"
            "Customer CHAR(7) DEFAULT '0' CHECK (length(Customer) <= 7),"
            "FormDesc CHAR(80) DEFAULT '0' CHECK (length(FormDesc) <= 80),"
            "CustomerN CHAR(30) DEFAULT '0' CHECK (length(CustomerN) <= 30),"
            "Factor CHAR(15) DEFAULT '0' CHECK (length(Factor) <= 15),"
            "City CHAR(25) DEFAULT '0' CHECK (length(City) <= 25),"
            "State CHAR(2) DEFAULT '0' CHECK (length(State) <= 2),"
            "Due CHAR(10) DEFAULT '0' CHECK (length(Due) <= 10),"
            "Entered DATETIME NOT NULL,"
            "Part CHAR(10) DEFAULT '0' CHECK (length(Part) <= 10),"
            "[Order] CHAR(10) DEFAULT '0' CHECK (length([Order]) <= 10),"
            "Ship CHAR(10) DEFAULT '0' CHECK (length(Ship) <= 10),"
            "StrComment CHAR(50) DEFAULT '0' CHECK (length(StrComment) <= 50),"
            "QtAddress CHAR(30) DEFAULT '0' CHECK (length(QtAddress) <= 30),"
            "XmlRef CHAR(250) DEFAULT '0' CHECK (length(XmlRef) <= 250))");
    });
    OnOwnConnection([](db::Connection& c) {
        c.Execute(
            "CREATE TABLE IDcontrol (ID CHAR(5) NOT NULL PRIMARY KEY "
            "CHECK (length(ID) BETWEEN 1 AND 5))");
    });
    // With the tables empty the number counter goes back to its start. Number() below relies on
    // the same lower bound of 10000 to tell counter numbers from other IDs.
    modINI::WriteSetting("General", modINI::kQuoteID.key, "10000", SettingsFile());
}

std::vector<string> Quote::FilterFields(const string& myfilter) const {
    std::set<string> values;
    OnOwnConnection([&](db::Connection& c) {
        // A column name cannot be bound as a query parameter, so the name is checked against the
        // table and quoted before it becomes part of the SQL text.
        const string column = db::QuoteName(c.CheckedColumn(kSavedUnits, myfilter));
        db::RowSet rows = c.Query("SELECT DISTINCT " + column + " FROM SavedUnits");
        // DISTINCT compares the stored values, so "Smith" and "Smith " come back as two rows;
        // trimming and the set make them one entry, drop blank ones and put the list in order.
        for (; !rows.Eof(); rows.MoveNext())
            if (string v = basic::Trim(rows.Fields(0).ToString()); !v.empty()) values.insert(v);
    });
    return {values.begin(), values.end()};
}

// --- column layout -----------------------------------------------------------------

string ColumnLayoutText(const std::vector<ColumnLayout>& columns) {
    // Each column becomes three lines in the order col, pos, wid. ParseColumnLayout depends on
    // that order, because the wid line is what completes a record.
    string text;
    for (const ColumnLayout& c : columns)
        text += "col=" + std::to_string(c.column) + "\r\npos=" + std::to_string(c.position) +
                "\r\nwid=" + basic::Str(c.width) + "\r\n";
    return text;
}

// Reads the text line by line, remembering the last column and position until a wid line stores
// the record. Lines of another kind or without a number are skipped silently; a number out of
// range is skipped too, and the first such line is put in `refused` when the caller passes one.
std::vector<ColumnLayout> ParseColumnLayout(const string& text, string* refused) {
    // More columns than any table has, or a position beyond them, is no
    // layout of this list.
    constexpr double kMostColumns = 1000;
    std::vector<ColumnLayout> records;
    int column = 0, position = 0, number = 0;
    for (const string& line : basic::Split(basic::Replace(text, "\r", ""), "\n")) {
        ++number;
        // The key is the first three characters and the value starts at the fifth, after the
        // equals sign: "col=12" gives "col" and "12".
        const string kind = basic::Left(line, 3), value = basic::Mid(line, 5);
        if ((kind != "col" && kind != "pos" && kind != "wid") || !basic::IsNumeric(value)) continue;
        // A number past a Double's range ("1e400") is refused as one past the list's.
        double v = 0;
        bool fits = true;
        try {
            v = basic::Val(value);
        } catch (const basic::RuntimeError&) {
            fits = false;
        }
        // Widths may be 0 to 1,000,000, columns and positions 1 to 1000. The column limit also
        // bounds the resize below, so a damaged file cannot ask for a huge list.
        fits = fits && std::isfinite(v) &&
               (kind == "wid" ? v >= 0 && v <= 1e6 : v >= 1 && v <= kMostColumns);
        if (!fits) {
            if (refused && refused->empty())
                *refused = "line " + std::to_string(number) + " \"" + line + "\"";
            column = 0;  // the rest of this column's record is passed over too
            continue;
        }
        if (kind == "col") column = static_cast<int>(std::lround(v));
        if (kind == "pos") position = static_cast<int>(std::lround(v));
        // Records are stored by column number, so a column named twice keeps its last entry. A
        // column of 0 means its record was refused or no col line has come yet.
        if (kind == "wid" && column >= 1) {
            if (static_cast<int>(records.size()) < column) records.resize(column);
            records[column - 1] = {column, position, v};
        }
    }
    // Growing the list to reach a high column leaves blank records in between: a file with only
    // columns 1 and 4 gives four entries, of which 2 and 3 still have column 0 and are dropped
    // here.
    std::erase_if(records, [](const ColumnLayout& r) { return r.column == 0; });
    // Neighbours exchanged until ordered by position.
    for (size_t pass = 0; pass < records.size(); ++pass)
        for (size_t i = 0; i + 1 < records.size(); ++i)
            if (records[i].position > records[i + 1].position)
                std::swap(records[i], records[i + 1]);
    // Entries with equal positions keep their column order, since only a strictly greater position
    // is exchanged. ReadColumns applies the result from left to right.
    return records;
}

// --- frmQtDetail -------------------------------------------------------------------

frmQtDetail::frmQtDetail() : Form("frmQtDetail", "Browse Quotes") {
    // The rule box starts disabled; the mnuRule command opens it for editing, and TakeRule
    // disables it again once the entry is accepted.
    EnterMovesFocus();
    Fields.SetStyle(forms::ComboStyle::DropdownList);
    txtDelete.SetEnabled(false);
    Wire();
}

// Reads the whole table into memory once; filtering, sorting and display then work on rows_
// without further queries. shown_ holds indexes into rows_, not copies, so whatever removes rows
// has to rebuild shown_ before the list is filled again.
void frmQtDetail::Form_Load() {
    user_ = Unit().UserName;
    OpenCustomer();
    db::RowSet rows = Customer().Query("SELECT * FROM SavedUnits ORDER BY ID");
    columns_ = rows.FieldNames();
    rows_ = rows.TakeRows();
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) shown_.push_back(i);
    BuildColumns();
}

void frmQtDetail::BuildColumns() {
    Fields.Clear();
    lv.ClearColumns();
    for (const string& c : columns_) {
        Fields.AddItem(c);
        lv.AddColumn(c);
    }
    Values.SetText("");
}

// The clean-up runs before the list is filled, so deleted quotes never appear in it. It also
// resets shown_ to every remaining row.
void frmQtDetail::Form_Activate() {
    txtDelete.SetText(modINI::Read(modINI::kQtRule, SettingsFile()));
    // Form_Unload compares the box with this value to ask about a changed rule, and puts it back
    // if the user declines.
    ruleAtActivation_ = txtDelete.Text();
    DeleteOldQuotes();
    if (rows_.empty())
        forms::MsgBox("There are not any saved quotes to select from.", forms::vbOKOnly, "Quotes");
    ReadColumns();
    if (Unit().InHouse) {
        const string field = qot ? qot->LastField() : string();
        const string value = qot ? qot->LastValue() : string();
        // The remembered filter is restored only when both parts are stored and the field is still
        // a column of the table. After View All the stored value is empty, so no filter comes back
        // the next time.
        if (!field.empty() && !value.empty() && Fields.FindEntry(field) >= 0) {
            Fields.SetText(Fields.List(Fields.FindEntry(field)));
            Values.SetText(value);
            ApplyFilter();
        }
    } else {
        shown_.clear();
        for (size_t i = 0; i < rows_.size(); ++i) shown_.push_back(i);
        FillQuoteList();
    }
}

// Shows the rows listed in shown_, in that order, with the first field as the item's text and the
// others as its sub-items. The counter is shown on cmdFlag2, whose caption ChooseItem later
// replaces with the quote to delete.
void frmQtDetail::FillQuoteList() {
    // Sorting is off while rows are added and comes back at the end only if the user has clicked a
    // column heading.
    lv.SetSorted(false);
    lv.ClearItems();
    const size_t total = shown_.size();
    lv.ReserveItems(static_cast<int>(total));
    auto progress = [&](size_t n) {
        cmdFlag2.SetCaption("Records loaded: " + std::to_string(n) + " of " +
                            std::to_string(total));
    };
    size_t added = 0;
    for (size_t row : shown_) {
        const auto& fields = rows_[row];
        if (fields.empty()) {
            lv.AddItem(string());
        } else {
            const int item = lv.AddItem(Shown(fields[0]));
            std::vector<string> texts;
            texts.reserve(fields.size() - 1);
            for (size_t j = 1; j < fields.size(); ++j) texts.push_back(Shown(fields[j]));
            lv.SetSubItems(item, std::move(texts));
        }
        // The window is refreshed every 50 rows rather than for each one; with 120 rows the
        // caption shows 50, 100 and then, after the loop, 120.
        if (++added % 50 == 0) {
            progress(added);
            Refresh();
        }
    }
    progress(added);
    if (sortedByUser_) lv.SetSorted(true);
}

// Keeps the rows whose chosen field, trimmed, equals the value exactly. An empty field or value,
// or a field that is not a column, selects every row. The value is remembered even when empty,
// which is how ViewAll clears the stored filter.
void frmQtDetail::ApplyFilter() {
    const string field = Fields.Text(), value = Values.Text();
    std::vector<size_t> shown;
    const auto column = std::find(columns_.begin(), columns_.end(), field);
    if (!field.empty() && !value.empty() && column != columns_.end()) {
        const size_t j = static_cast<size_t>(column - columns_.begin());
        for (size_t i = 0; i < rows_.size(); ++i)
            if (j < rows_[i].size() && ShowsAs(rows_[i][j], value)) shown.push_back(i);
    } else {
        for (size_t i = 0; i < rows_.size(); ++i) shown.push_back(i);
    }
    // The new selection is built aside and replaces shown_ only when complete, so an error while
    // comparing leaves the former one.
    shown_ = std::move(shown);
    if (qot) qot->SetLastValue(value);
    FillQuoteList();
}

// Offers the values found in the chosen column but does not filter yet; the list changes once a
// value is given and the Values box loses the focus. A failed query is shown to the user and the
// field is remembered all the same.
void frmQtDetail::ChooseField() {
    const string field = Fields.Text();
    Values.Clear();
    try {
        for (const string& v : qot ? qot->FilterFields(field) : std::vector<string>{})
            Values.AddItem(v);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
    if (qot) qot->SetLastField(field);
}

void frmQtDetail::ViewAll() {
    if (Fields.ListCount() > 0) Fields.SetListIndex(0);
    Values.SetText("");
    ApplyFilter();
    if (qot) qot->SetLastField(Fields.Text());
}

void frmQtDetail::SortListView(int ColHeadIndex) {
    // Heading numbers start at 1 and sort keys at 0, so heading 3 sorts by key 2, the third field.
    const int key = ColHeadIndex - 1;
    // A second click on the same heading reverses the order; another heading starts ascending.
    // sortedByUser_ is tested too, so that a first click is never taken for a repeat because the
    // list's initial key happens to be equal.
    if (sortedByUser_ && lv.SortKey() == key) {
        lv.SetSortDescending(!lv.SortDescending());
    } else {
        lv.SetSortDescending(false);
        lv.SetSortKey(key);
    }
    sortedByUser_ = true;
    lv.SetSorted(true);
    lv.SetSelectedIndex(0);
    Refresh();
}

// Gives rows_.size() when no row has the ID, so callers must test the result before using it as an
// index.
size_t frmQtDetail::RowOf(const string& id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (!rows_[i].empty() && ShowsAs(rows_[i][0], id)) return i;
    return rows_.size();
}

// Gives an empty text for an unknown column or a row too short to have it. The row itself is not
// checked and must be a valid index.
string frmQtDetail::Cell(size_t row, const string& column) const {
    const auto it = std::find(columns_.begin(), columns_.end(), column);
    const size_t j = static_cast<size_t>(it - columns_.begin());
    return it != columns_.end() && j < rows_[row].size() ? Shown(rows_[row][j]) : string();
}

void frmQtDetail::RemoveQuote(size_t row) {
    const string id = Shown(rows_[row][0]);
    // A row whose ID could name a path outside the quote folder has no file.
    if (UnitDBase::IsPlainFileName(id)) modINI::FileExists(UnitDBase::QuoteFilePath(id), true);
    // The stored ID is trimmed in the query because `id` is the trimmed text shown in the list;
    // otherwise a padded ID would not match.
    Customer().Execute("DELETE FROM SavedUnits WHERE trim(ID) = ?", {id});
    // Erased last, so a DELETE that throws leaves the row in memory. Every later row moves down by
    // one, which makes indexes held by the caller, shown_ included, out of date.
    rows_.erase(rows_.begin() + static_cast<long>(row));
}

// Gives false, after telling the user why, when the last clean-up or any quote is dated after
// today. Dates that cannot be read are ignored, and the search stops at the first quote found.
bool frmQtDetail::ClockSeemsRight(const string& lastCleanUp) {
    // A date after today was written while the clock ran ahead, or the clock
    // is behind now: counting days from either would delete quotes by
    // mistake.
    const basic::Date today = basic::Today();
    string after;
    if (basic::IsDate(lastCleanUp) && basic::DateValue(lastCleanUp) > today)
        after = "the last clean-up is dated " + lastCleanUp;
    for (size_t i = 0; i < rows_.size() && after.empty(); ++i) {
        const string entered = Cell(i, "Entered");
        if (basic::IsDate(entered) && basic::DateValue(entered) > today)
            after = "quote " + Cell(i, "ID") + " was entered on " + entered;
    }
    if (after.empty()) return true;
    forms::MsgBox("Old quotes were not deleted: " + after + ", after today's date " +
                      basic::FormatDate(today, "mm/dd/yyyy") +
                      ". Check this computer's date and time.",
                  forms::vbExclamation, "Quotes");
    return false;
}

namespace {

// A quote number as the counter gave it (five digits from 10000); none for
// another ID, such as an order number typed as a quote's name.
std::optional<long> Number(const string& id) {
    // Exactly five digits are required before converting, so stol can neither fail nor overflow.
    // "00123" passes this test but is refused below as less than 10000.
    if (id.size() != 5 ||
        !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long n = std::stol(id);
    return n >= 10000 ? std::optional<long>(n) : std::nullopt;
}

}  // namespace

// Takes out of `old` the quotes whose number shows they were entered after one that is still
// within the rule. IDs that are not counter numbers are left in `old`, as their order of entry
// cannot be told.
void frmQtDetail::KeepWhatTheClockMisdated(std::vector<size_t>& old, basic::Date limit) {
    // Numbers come from a counter: a quote numbered after one entered
    // within the rule was entered after it, whatever date the clock gave it.
    // The counter starts again at the first number after the last, so the
    // order of entry runs from the number it gives next.
    const long next = suite::NextQuoteNumber();
    const long span = suite::kLastQuoteNumber - suite::kFirstQuoteNumber + 1;
    // Ranks numbers by age, oldest first. If the next number is 10500, then 10500 ranks 0, 10501
    // ranks 1 and 10499, the latest given, ranks span - 1. The added span is needed because %
    // gives a negative result for numbers below `next`.
    auto order = [&](long n) { return ((n - next) % span + span) % span; };
    std::optional<long> firstRecent;
    // Finds the earliest-ranked quote whose date is still within the rule. Suppose the next number
    // is 10500 and 10300 is recent: its rank is span - 200. An old-looking 10400 ranks span - 100,
    // so it is kept; 10200 ranks span - 300 and stays in `old`.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const string entered = Cell(i, "Entered");
        const std::optional<long> n = Number(Cell(i, "ID"));
        if (n && basic::IsDate(entered) && basic::DateValue(entered) > limit &&
            (!firstRecent || order(*n) < *firstRecent))
            firstRecent = order(*n);
    }
    if (firstRecent)
        std::erase_if(old, [&](size_t i) {
            const std::optional<long> n = Number(Cell(i, "ID"));
            return n && order(*n) > *firstRecent;
        });
}

bool frmQtDetail::DealerLetsOldQuotesGo(const std::vector<size_t>& old, const string& lastCleanUp) {
    // Quotes saved since the last clean-up are old now only when the clock
    // jumped ahead meanwhile (or the clean-up did not run for the rule's
    // days): then none of what the clean-up would delete is taken for old
    // unless the dealer says so.
    if (!basic::IsDate(lastCleanUp)) return true;
    // The last clean-up's own day counts as since. With a rule of 30 days, a last clean-up on day
    // 100 and today day 145, the limit is day 115; a quote of day 110 is now old but was saved
    // after that clean-up, so the user is asked. With daily clean-ups under the same rule this
    // does not arise.
    const basic::Date last = basic::DateValue(lastCleanUp);
    size_t since = 0;
    std::set<basic::Date> dates;
    for (size_t i : old) {
        // DeleteOldQuotes puts only rows with a readable date in `old`, so the date is converted
        // here without another check.
        const basic::Date d = basic::DateValue(Cell(i, "Entered"));
        dates.insert(d);
        if (d >= last) ++since;
    }
    if (since == 0) return true;
    auto date = [](basic::Date d) { return basic::FormatDate(d, "mm/dd/yyyy"); };
    const bool one = old.size() == 1;
    // The set keeps the dates in order, so its first and last elements are the earliest and latest
    // entry dates; the range is written out only when they differ.
    const string what = (one ? string("1 quote") : std::to_string(old.size()) + " quotes") +
                        " entered " + date(*dates.begin()) +
                        (dates.size() > 1 ? " to " + date(*dates.rbegin()) : string());
    const string saved = since == old.size() ? (one ? "saved" : "all saved")
                                             : std::to_string(since) + " of them saved";
    // The second button, No, is the default, so pressing Enter without reading deletes nothing.
    return forms::MsgBox("Deleting quotes older than " + txtDelete.Text() + " days would delete " +
                             what + ", " + saved + " since the last clean-up on " + lastCleanUp +
                             ". This computer's date may have changed since.\r\nDelete " +
                             (one ? "it" : "them") + "?",
                         forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2,
                         "Quotes") == forms::vbYes;
}

// Deletes quotes older than the rule, at most once a day. Without a stored last clean-up today is
// stored first, so the first run deletes nothing. After the date check come the clock check, the
// comparison by number and, if needed, the question to the user. Callers fill the list afterwards.
void frmQtDetail::DeleteOldQuotes() {
    const string file = SettingsFile();
    const string today = basic::FormatDate(basic::Today(), "mm/dd/yyyy");
    if (modINI::Read(modINI::kQtLastDelete, file).empty())
        modINI::Write(modINI::kQtLastDelete, today, file);
    const string last = modINI::Read(modINI::kQtLastDelete, file);
    const bool due = !basic::IsDate(last) || basic::DateValue(last) != basic::Today();
    if (due && !txtDelete.Text().empty() && basic::IsNumeric(txtDelete.Text()) &&
        ClockSeemsRight(last)) {
        // The limit is inclusive: with a rule of 30 a quote entered exactly 30 days ago is old.
        // TakeRule stores the rule without a sign, so a rule entered there cannot put the limit
        // after today.
        const basic::Date limit = basic::Today() - basic::Val(txtDelete.Text());
        std::vector<size_t> old;
        for (size_t i = 0; i < rows_.size(); ++i) {
            const string entered = Cell(i, "Entered");
            // A date that cannot be read is never taken for an old one.
            if (basic::IsDate(entered) && basic::DateValue(entered) <= limit) old.push_back(i);
        }
        KeepWhatTheClockMisdated(old, limit);
        // No deletes nothing and leaves the clean-up undone: the same
        // quotes are asked about again, never deleted unasked later.
        if (!DealerLetsOldQuotesGo(old, last))
            old.clear();
        else
            modINI::Write(modINI::kQtLastDelete, today, file);
        if (!old.empty()) forms::host().SetMousePointer(forms::vbHourglass);
        // `old` is in ascending order and is worked through from its end, so each removal leaves
        // the remaining indexes valid. For rows 2 and 5, removing 2 first would have moved row 5
        // to index 4.
        for (size_t k = old.size(); k-- > 0;) {
            RemoveQuote(old[k]);
            const size_t i = old.size() - 1 - k;
            cmdFlag2.SetCaption("Deleting record " + std::to_string(i) + " of " +
                                std::to_string(old.size() - 1));
            Refresh();
        }
    }
    forms::host().SetMousePointer(forms::vbDefault);
    // Rebuilt even when nothing was deleted, so any filter in force is dropped here; Form_Activate
    // applies the remembered one again afterwards.
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) shown_.push_back(i);
}

// List items count from 1. The number is taken from the item's text rather than its place in
// rows_, so sorting and filtering do not affect which quote is meant.
void frmQtDetail::ChooseItem(int item) {
    if (item < 1 || item > lv.ItemCount() || !qot) return;
    qot->QuoteNumber = lv.ListItem(item).text;
    cmdFlag2.SetCaption("Delete Quote Number " + qot->QuoteNumber);
}

void frmQtDetail::SelectQuote() {
    if (!qot || qot->QuoteNumber.empty()) return;
    const string id = qot->QuoteNumber;
    const bool plain = UnitDBase::IsPlainFileName(id);
    // The quote counts as found when its file is in the quote folder or in the archive. The path
    // is built only for a plain file name, since an ID may hold other characters.
    const bool found = plain && (sys::IsRegularFile(UnitDBase::QuoteFilePath(id)) ||
                                 sys::IsRegularFile(UnitDBase::ArchivedQuoteFilePath(id)));
    if (found) {
        if (forms::MsgBox("Keep this quote on file? ", forms::vbYesNo, "Quote # " + id) ==
            forms::vbNo)
            qot->Delete = true;
    } else {
        // The row stays: its file may only be out of reach for now.
        forms::MsgBox("Import data not found? " + (plain ? UnitDBase::QuoteFilePath(id) : id),
                      forms::vbInformation);
        // An empty number tells BrowseQuotes that there is nothing to load.
        qot->QuoteNumber.clear();
    }
    Unload();
}

void frmQtDetail::DeleteChosen() {
    if (!qot || qot->QuoteNumber.empty()) return;
    const string id = qot->QuoteNumber;
    if (forms::MsgBox("Are you sure you want to delete this quote? ", forms::vbYesNo,
                      "Quote # " + id) != forms::vbYes)
        return;
    try {
        // The row is looked up again by its ID, as the list's order need not be that of rows_. If
        // it is no longer there, nothing is removed.
        if (size_t row = RowOf(id); row < rows_.size()) RemoveQuote(row);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
    // RemoveQuote has shifted the indexes, so shown_ is rebuilt from all rows; the list then shows
    // every quote, even if a filter was set before.
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) shown_.push_back(i);
    qot->QuoteNumber.clear();
    FillQuoteList();
}

bool frmQtDetail::TakeRule() {
    const string text = txtDelete.Text();
    if (!basic::IsNumeric(text)) {
        forms::MsgBox("This field should be numeric", forms::vbOKOnly, "Error");
        return false;
    }
    // The sign and the fraction are dropped before storing: "-30.4" becomes 30.
    const string rule = basic::Str(basic::Round(std::abs(basic::CDbl(text))));
    txtDelete.SetText(rule);
    txtDelete.SetEnabled(false);
    // Stored at once, while the form is still open; Form_Unload writes the former rule back if the
    // change is not confirmed.
    modINI::Write(modINI::kQtRule, rule, SettingsFile());
    return true;
}

void frmQtDetail::Rebuild() {
    if (forms::MsgBox("You will loose all saved data", forms::vbYesNo, "Continue?") != forms::vbYes)
        return;
    try {
        // The browser's connection is closed first, because DropTables and AddTables each work on
        // connections of their own. This is also why the form unloads at the end, whether or not
        // the rebuild worked.
        UnitDBase::CloseCustomerDb(Unit());
        const Quote q = qot ? *qot : Quote{};
        q.DropTables();
        q.AddTables();
        forms::MsgBox("Tables have been created for saved Quotes.", forms::vbExclamation);
        namespace fs = std::filesystem;
        std::error_code ec;
        // Reached only when both tables were made without an error. Only regular files directly in
        // the quote folder are removed, and one that cannot be removed is passed over through
        // `ec`.
        for (const auto& entry : fs::directory_iterator(sys::FolderPath(sys::kQuotesFolder), ec))
            if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
        rows_.clear();
        shown_.clear();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
    Unload();
}

void frmQtDetail::Wire() {
    Fields.Click = [this] { ChooseField(); };
    Values.LostFocus = [this] {
        try {
            ApplyFilter();
        } catch (const std::exception&) {
            // A filter that fails leaves the list as it was.
        }
    };
    // Moving the focus to the list makes Values lose it, which runs ApplyFilter, so picking a
    // value filters at once.
    Values.Click = [this] { basic::IgnoringErrors([this] { lv.SetFocus(); }); };
    ViewAllButton.Click = [this] { ViewAll(); };
    lv.ItemClick = [this](int item) { ChooseItem(item); };
    lv.DblClick = [this] { SelectQuote(); };
    lv.ColumnClick = [this](int column) { SortListView(column); };
    cmdSelect.Click = [this] { SelectQuote(); };
    cmdClose.Click = [this] {
        // Closing without a selection clears a number that a mere click on the list may have set;
        // otherwise BrowseQuotes would load that quote.
        if (qot) qot->QuoteNumber.clear();
        Unload();
    };
    cmdFlag2.Click = [this] { DeleteChosen(); };
    mnuRule.Click = [this] {
        txtDelete.SetEnabled(true);
        basic::IgnoringErrors([this] { txtDelete.SetFocus(); });
    };
    txtDelete.GotFocus = [this] {
        txtDelete.SetSelStart(0);
        txtDelete.SetSelLength(basic::Len(txtDelete.Text()));
    };
    txtDelete.KeyPress = [](int& key) {
        // Swallows the Enter key (13), so it does not reach the text box as a character.
        if (key == 13) key = 0;
    };
    txtDelete.Validate = [this](bool& cancel) {
        // Cancelling keeps the user in the box until the rule is numeric. While the box is
        // disabled there is no new entry to check.
        if (txtDelete.Enabled()) cancel = !TakeRule();
    };
    mnuDeleteOld.Click = [this] {
        DeleteOldQuotes();
        FillQuoteList();
    };
    mnuRebuild.Click = [this] { Rebuild(); };
}

void frmQtDetail::Form_Unload(bool& /*cancel*/) {
    const string now = txtDelete.Text();
    // No question is asked when no rule was set at activation or the text is unchanged. On No the
    // former rule is written back, since TakeRule has already stored the new one.
    if (!ruleAtActivation_.empty() && now != ruleAtActivation_) {
        if (forms::MsgBox("Change Quote Rule from " + ruleAtActivation_ + " to " + now + " Days",
                          forms::vbYesNo, "Confirm Change") == forms::vbNo) {
            modINI::Write(modINI::kQtRule, ruleAtActivation_, SettingsFile());
            txtDelete.SetText(ruleAtActivation_);
        }
    }
    UnitDBase::CloseCustomerDb(Unit());
    // A layout that cannot be saved must not keep the browser from closing.
    basic::IgnoringErrors([this] { SaveColumns(); });
}

void frmQtDetail::SaveColumns() {
    // Without columns there is no layout to keep, and writing one would replace the user's saved
    // layout with an empty file.
    if (lv.ColumnCount() == 0 || !UnitDBase::IsPlainFileName(user_ + "_LV.set")) return;
    std::vector<ColumnLayout> layout;
    for (int i = 1; i <= lv.ColumnCount(); ++i)
        layout.push_back({i, lv.ColumnHeader(i).position, lv.ColumnHeader(i).width});
    sys::WriteFileAtomic(LayoutPath(user_), ColumnLayoutText(layout));
}

void frmQtDetail::ReadColumns() {
    string text;
    // A missing layout file is normal, for instance for a new user, and leaves the columns as they
    // are.
    if (!UnitDBase::IsPlainFileName(user_ + "_LV.set") ||
        !sys::ReadWholeFile(LayoutPath(user_), &text))
        return;
    string refused;
    const std::vector<ColumnLayout> layout = ParseColumnLayout(text, &refused);
    if (!refused.empty())
        forms::MsgBox(
            "The column layout file " + LayoutPath(user_) +
                " has a line the quote list cannot use, which was passed over: " + refused + ".",
            forms::vbExclamation, Caption());
    for (const ColumnLayout& r : layout) {
        // The table may have fewer columns than when the layout was saved; entries beyond them are
        // ignored. A saved width of 0 is not applied, so such a column keeps its present width and
        // stays visible.
        if (r.column > lv.ColumnCount()) continue;
        lv.SetColumnPosition(r.column, r.position);
        if (r.width > 0) lv.SetColumnWidth(r.column, r.width);
    }
}

namespace UnitDBase {

// Runs the browser for the current user and hands its result to Unit(). The last filter is written
// to the settings before, because the form reads it from there, and read back afterwards. An empty
// quote number means nothing was chosen, and nothing further is set up.
void BrowseQuotes() {
    UnitState& u = Unit();
    try {
        Quote q;
        q.MyUser = u.UserName;
        q.SetLastField(u.LastFilterField);
        q.SetLastValue(u.LastFilterValue);
        q = q.Init(sys::ProgramFolder());
        u.QuoteNumber = q.QuoteNumber;
        u.DeleteAfterLoad = q.Delete;
        u.LastFilterField = q.LastField();
        u.LastFilterValue = q.LastValue();
        if (u.QuoteNumber.empty()) return;
        u.QuotePending = true;
        // The browser closed this connection when it unloaded, so it is opened again to fetch the
        // chosen quote's row. The row stays held in SharedVariables, and its Form field gives the
        // form the quote belongs to.
        OpenCustomerDb(u, DatabasePassword());
        SharedVariables::HoldQuoteRow(u.CustomerConnection, u.QuoteNumber);
        const db::RowSet& row = SharedVariables::HeldQuoteRow();
        if (!row.Eof()) u.QuoteForm = basic::Trim(row.Fields("Form").ToString());
        CloseCustomerDb(u);
    } catch (const std::exception& e) {
        // The error may have come while the connection was open, so it is closed before the
        // message is shown.
        CloseCustomerDb(u);
        forms::MsgBox(e.what());
    }
}

}  // namespace UnitDBase

void RegisterQuoteForms(forms::FormRegistry& registry) { registry.Add<frmQtDetail>("frmQtDetail"); }

}  // namespace hubara
