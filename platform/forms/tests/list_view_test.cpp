// The list view's column display positions: a move shifts the columns
// between, positions stay a permutation of 1..n, and a saved layout applied
// in ascending position restores any order.
#include <gtest/gtest.h>

#include "platform/basic/error.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/test_host.h"

namespace forms {
namespace {

class ListForm : public Form {
  public:
    ListForm() : Form("ListForm", "List") {
        for (const char* c : {"A", "B", "C", "D"}) lv.AddColumn(c);
    }
    ListView& lv = Add<ListView>("lv", {});
    std::vector<int> Positions() const {
        std::vector<int> p;
        for (int i = 1; i <= lv.ColumnCount(); ++i) p.push_back(lv.ColumnHeader(i).position);
        return p;
    }
};

TEST(ListViewColumns, MovesShiftTheColumnsBetween) {
    struct Case {
        std::vector<std::pair<int, int>> moves;  // column, position
        std::vector<int> positions;
    } cases[] = {
        {{}, {1, 2, 3, 4}},
        {{{1, 3}}, {3, 1, 2, 4}},          // forward: B and C move up
        {{{4, 2}}, {1, 3, 4, 2}},          // back: B and C move down
        {{{2, 2}}, {1, 2, 3, 4}},          // its own place
        {{{1, 9}, {4, 0}}, {4, 2, 3, 1}},  // clamped: A to the end, D to the front
        // A layout of positions 3, 1, 2, 4 applied in ascending position.
        {{{2, 1}, {3, 2}, {1, 3}, {4, 4}}, {3, 1, 2, 4}},
        {{{4, 1}, {3, 2}, {2, 3}, {1, 4}}, {4, 3, 2, 1}},
    };
    testing::TestHost host;
    ScopedHost scope(host);
    for (const Case& c : cases) {
        ListForm f;
        for (auto [column, position] : c.moves) f.lv.SetColumnPosition(column, position);
        EXPECT_EQ(f.Positions(), c.positions) << c.moves.size() << " moves";
    }
    ListForm f;
    EXPECT_THROW(f.lv.SetColumnPosition(5, 1), basic::RuntimeError);
    f.lv.ClearColumns();
    f.lv.AddColumn("New");
    EXPECT_EQ(f.lv.ColumnHeader(1).position, 1);
}

}  // namespace
}  // namespace forms
