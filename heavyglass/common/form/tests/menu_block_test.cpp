/*
 * Checks AddMenuBlock, which builds a form's menus from one line of text. The first test builds a
 * bar with nested items, captions of its own and a hidden item, then compares the returned
 * MenuBlock's pointers with what the menus and the form hold. The second feeds it malformed lines
 * and expects std::logic_error.
 */
#include "heavyglass/common/form/menu_block.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace heavyglass {
namespace {

std::vector<std::string> Captions(const std::vector<forms::Menu*>& items) {
    std::vector<std::string> out;
    for (const forms::Menu* m : items) out.push_back(m->Caption());
    return out;
}

// The bar's line gives order, nesting and the program's own captions; the
// rest of the vocabulary stays absent.
TEST(MenuBlockTest, TheBarIsBuiltAsItsLineReads) {
    forms::Form form("frm");
    const MenuBlock m =
        AddMenuBlock(form,
                     "mnuFile(mnuExport ckItemizePrice mnuSave) gp mnuClamp=\"Panel Options\"("
                     "mnuAddTbar ~mnuIncludeGTG=\"Include GTG Clamps\")");
    ASSERT_TRUE(m.mnuFile && m.mnuClamp && m.gp);
    EXPECT_EQ(
        Captions(m.mnuFile->Items()),
        (std::vector<std::string>{"Export ", "Itemize Prices", "&Save changes to this quote"}));
    EXPECT_EQ(m.gp->ParentMenu(), nullptr);
    EXPECT_EQ(m.mnuClamp->Caption(), "Panel Options");
    EXPECT_EQ(Captions(m.mnuClamp->Items()),
              (std::vector<std::string>{"Locate T-bar", "Include GTG Clamps"}));
    // The ~ before the name only hides the item: it is still built and listed among its menu's
    // Items.
    EXPECT_FALSE(m.mnuIncludeGTG->Visible());
    EXPECT_TRUE(m.mnuAddTbar->Visible());
    EXPECT_EQ(m.mnuNew, nullptr);
    EXPECT_EQ(m.mnuPricing, nullptr);
    EXPECT_EQ(&form.Get<forms::Menu>("mnuSave"), m.mnuSave);
}

TEST(MenuBlockTest, ABadLineIsAProgrammingError) {
    // In order: an unknown name, an unclosed group, a stray closing parenthesis, a group with no
    // owner, a repeated name, an unquoted caption and an unclosed quote.
    for (const char* bar : {"mnuNoSuch", "mnuFile(mnuSave", "mnuFile)", "(mnuSave)",
                            "mnuFile mnuFile", "mnuFile=Bare", "mnuFile=\"open"}) {
        forms::Form form("frm");
        EXPECT_THROW(AddMenuBlock(form, bar), std::logic_error) << bar;
    }
}

}  // namespace
}  // namespace heavyglass
