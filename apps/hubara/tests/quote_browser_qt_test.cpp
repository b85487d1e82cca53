// The quote browser under the Qt host on the offscreen platform: the columns
// stand in the order of the user's layout file, and a column the user drags
// is saved at its new place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <fstream>
#include <string>

#include "apps/hubara/tests/offscreen_app.h"
#include "main/shell/quote_browser.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/db/connection.h"
#include "platform/qt/qt_host.h"

namespace hubara {
namespace {

// The dealer's program folder holding `quotes` saved quotes of customers
// C0001 and C0002 in turn, cleaned up today.
void SaveQuotes(testing::ProgramFolderFixture& home, int quotes) {
    Unit() = UnitState{};
    Unit().ProgramFolder = home.Path("");
    Unit().SettingsPath = home.SettingsFile();
    Unit().UserName = "dealer";
    const std::string today = basic::FormatDate(basic::Today(), "mm/dd/yyyy");
    home.Set("General", "QtLastDelete", today);
    db::Connection c;
    c.Open(home.Path("Customer.db"), db::Mode::ReadWrite, UnitDBase::DatabasePassword());
    for (int i = 0; i < quotes; ++i)
        c.Execute("INSERT INTO SavedUnits (ID, Form, Customer, Entered) VALUES (?, ?, ?, ?)",
                  {std::to_string(10000 + i), "Fhd035f", i % 2 ? "C0002" : "C0001", today});
}

TEST(QuoteBrowserUnderQt, ColumnsFollowTheLayoutFileAndADraggedColumnIsSaved) {
    testing::UseOffscreenApplication();

    testing::ProgramFolderFixture home;
    SaveQuotes(home, 1);
    // ID third, Form first, Customer second.
    home.Write(
        "Settings/dealer_LV.set",
        "col=1\r\npos=3\r\nwid=900\r\ncol=2\r\npos=1\r\nwid=1200\r\ncol=3\r\npos=2\r\nwid=800\r\n");

    qthost::QtHost host;
    forms::ScopedHost scope(host);
    frmQtDetail browser;
    browser.Show();
    host.SyncAll();
    auto* list = dynamic_cast<QTreeView*>(host.WidgetOf(browser.lv));
    ASSERT_NE(list, nullptr);
    QHeaderView* header = list->header();
    EXPECT_EQ(header->logicalIndex(0), 1);
    EXPECT_EQ(header->logicalIndex(1), 2);
    EXPECT_EQ(header->logicalIndex(2), 0);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "10000");

    header->moveSection(2, 0);  // the user drags ID to the front
    browser.Unload();
    std::ifstream saved(home.Path("Settings/dealer_LV.set"));
    const std::string text{std::istreambuf_iterator<char>(saved), {}};
    EXPECT_TRUE(
        text.starts_with("col=1\r\npos=1\r\nwid=900\r\ncol=2\r\npos=2\r\nwid=1200\r\n"
                         "col=3\r\npos=3\r\n"))
        << text;
}

// Runs the events a click left until none is left.
void Settle() {
    QEventLoop loop;
    for (int pass = 0; pass < 20 && loop.processEvents(); ++pass) {
    }
}

// Counts the paints of one widget.
struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// A filter picked from the lists, as the dealer picks it, repaints the
// list's header once.
TEST(QuoteBrowserUnderQt, AFilterPickedFromTheListsPaintsTheHeaderOnce) {
    testing::UseOffscreenApplication();
    testing::ProgramFolderFixture home;
    SaveQuotes(home, 200);
    qthost::QtHost host;
    forms::ScopedHost scope(host);
    Quote q;
    frmQtDetail browser;
    browser.qot = &q;
    browser.Show();
    Settle();
    auto pick = [&](forms::ComboBox& c, const char* entry) {
        auto* combo = qobject_cast<QComboBox*>(host.WidgetOf(c));
        const int i = c.FindEntry(entry);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        Settle();
    };
    qobject_cast<QPushButton*>(host.WidgetOf(browser.ViewAllButton))->click();
    Settle();
    auto* list = qobject_cast<QTreeView*>(host.WidgetOf(browser.lv));
    ASSERT_NE(list, nullptr);
    Paints header;
    list->header()->viewport()->installEventFilter(&header);
    pick(browser.Fields, "Customer");
    pick(browser.Values, "C0001");
    EXPECT_EQ(list->model()->rowCount(), 100);
    EXPECT_EQ(header.count, 1);
    list->header()->viewport()->removeEventFilter(&header);
    browser.Unload();
}

}  // namespace
}  // namespace hubara
