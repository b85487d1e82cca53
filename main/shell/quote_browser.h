// The quote browser frmQtDetail ("Browse Quotes") over table SavedUnits:
// the list of every saved quote of the six programs, a filter by column and
// value, sorting by any column, single deletion, the daily clean-up of old
// quotes, the rebuild of the quote tables and the per-user column layout
// file. Class Quote carries a browse's request and result; BrowseQuotes
// runs one for the main menu.
#pragma once

#include <string>
#include <vector>

#include "platform/basic/dates.h"
#include "platform/db/value.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace hubara {

class Quote {
  public:
    std::string QuoteNumber;
    bool Delete = false;
    std::string MyUser;

    // Kept as keys LastField / LastValue of the user's settings section.
    std::string LastField() const;
    void SetLastField(const std::string& v) const;
    std::string LastValue() const;
    void SetLastValue(const std::string& v) const;

    // Shows the browser for this object and returns what it hands back.
    Quote Init(const std::string& programFolder);

    void DropTables() const;
    void AddTables() const;
    // The distinct values of a column of SavedUnits, trimmed, without empty
    // ones, ascending. The column must be one of the table's own.
    std::vector<std::string> FilterFields(const std::string& myfilter) const;
};

// One list column's place in the layout file.
struct ColumnLayout {
    int column = 0;  // 1-based
    int position = 0;
    double width = 0;
};

class frmQtDetail : public forms::Form {
  public:
    frmQtDetail();

    Quote* qot = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    void BuildColumns();
    void FillQuoteList();
    void DeleteOldQuotes();
    // False, after saying so, when the last clean-up or a quote lies after
    // today: the clock is wrong now or was when they were written.
    bool ClockSeemsRight(const std::string& lastCleanUp);
    // Takes out of `old` (rows entered on or before `limit`) the quotes the
    // clock dated wrong: those numbered after one entered within the rule,
    // in the counter's order across its wrap.
    void KeepWhatTheClockMisdated(std::vector<size_t>& old, basic::Date limit);
    // Whether the quotes of `old` go: yes unless one of them was saved since
    // the last clean-up, the sign of a clock that jumped ahead; then the
    // dealer is asked about them all (No is the default).
    bool DealerLetsOldQuotesGo(const std::vector<size_t>& old, const std::string& lastCleanUp);
    void SortListView(int ColHeadIndex);
    void SaveColumns();
    void ReadColumns();
    // The filter of Fields and Values (none when either is empty).
    void ApplyFilter();
    void ViewAll();

    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuRebuild = AddMenu("mnuRebuild", "&ReBuild Tables", &mnuFile);
    forms::Menu& mnuRule = AddMenu("mnuRule", "&Quote Delete Rule", &mnuFile);
    forms::Menu& mnuDeleteOld = AddMenu("mnuDeleteOld", "Delete Old Quotes", &mnuFile);
    forms::Label& Label1 = Add<forms::Label>("Label1", {.caption = "View Only"});
    forms::ComboBox& Fields = Add<forms::ComboBox>("Fields", {.sameRow = true, .width = 1800});
    forms::Label& Label2 = Add<forms::Label>("Label2", {.caption = "=", .sameRow = true});
    forms::ComboBox& Values = Add<forms::ComboBox>("Values", {.sameRow = true, .width = 2400});
    forms::CommandButton& ViewAllButton =
        Add<forms::CommandButton>("ViewAll", {.caption = "&View All", .sameRow = true});
    forms::ListView& lv = Add<forms::ListView>("lv", {.width = 11000});
    forms::CommandButton& cmdSelect =
        Add<forms::CommandButton>("cmdSelect", {.caption = "&Select"});
    forms::CommandButton& cmdClose =
        Add<forms::CommandButton>("cmdClose", {.caption = "&Close", .sameRow = true});
    forms::CommandButton& cmdFlag2 =
        Add<forms::CommandButton>("cmdFlag2", {.sameRow = true, .width = 3600});
    forms::Label& Q = Add<forms::Label>("Q", {.caption = "Quotes older than"});
    forms::TextBox& txtDelete =
        Add<forms::TextBox>("txtDelete", {.caption = "45", .sameRow = true, .width = 600});
    forms::Label& Label3 = Add<forms::Label>(
        "Label3", {.caption = "days will be deleted on next load", .sameRow = true});

  private:
    void Wire();
    void ChooseField();
    void ChooseItem(int item);
    void SelectQuote();
    void DeleteChosen();
    void Rebuild();
    bool TakeRule();
    // Deletes the quote's file and row, here and in the database.
    void RemoveQuote(size_t row);
    size_t RowOf(const std::string& id) const;
    std::string Cell(size_t row, const std::string& column) const;

    std::vector<std::string> columns_;
    std::vector<std::vector<db::Value>> rows_;  // as read, ordered by ID
    std::vector<size_t> shown_;
    std::string user_;
    std::string ruleAtActivation_;
    bool sortedByUser_ = false;
};

// Text of the column layout file and its reading: records stored at their
// column number, then ordered by position; a line of another kind is passed
// over. A number no list column can have is passed over with the rest of its
// column's record; the first such line goes to `refused`.
std::string ColumnLayoutText(const std::vector<ColumnLayout>& columns);
std::vector<ColumnLayout> ParseColumnLayout(const std::string& text,
                                            std::string* refused = nullptr);

namespace UnitDBase {
// Runs the browser and leaves its result in the unit state; a chosen
// quote's row is held for the form's load.
void BrowseQuotes();
}  // namespace UnitDBase

void RegisterQuoteForms(forms::FormRegistry& registry);

}  // namespace hubara
