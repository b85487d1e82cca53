/*
 * Drives the glass price dialog as a user would and checks the record that ChooseCustomerGlass
 * returns. The fixture writes a price file into the run's home folder, and each test sets onModal
 * to a script that acts on the form before the call returns. The checks inside a script run only
 * if the dialog is shown.
 */
#include "heavyglass/common/glass/glass_price_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/testing/program_run.h"
#include "suite/glass_price.h"

namespace heavyglass::glass {
namespace {

class GlassPriceChoiceTest : public ::testing::Test {
  protected:
    GlassPriceChoiceTest() {
        run.host.AnswerOthers(std::string("OK"));
        // The two sets of cut-out prices differ in every value, so a result shows which set it was
        // taken from.
        run.home.Write("glass.dat",
                       "Clear=4.5\r\nLow Iron 1/2=9\r\nvHOLES=3\r\nvMITER=1.5\r\nvCLIP=11\r\n"
                       "vHINGE=12\r\nvHOLES2=4\r\nvMITER2=2\r\nvCLIP2=13\r\nvHINGE2=14\r\n");
    }
    testing::ProgramRun run{kSwingara};
};

TEST_F(GlassPriceChoiceTest, ARowOfTheHalfInchFrameGivesAllNinePrices) {
    run.host.onModal = [](forms::Form& f) {
        auto& d = dynamic_cast<suite::frmGlassPrice&>(f);
        EXPECT_EQ(d.lblInfo.Caption(), "Select Door Glass");
        EXPECT_FALSE(d.LmoFrame.Visible());
        for (int i = 0; i < suite::kGlassRows; ++i) {
            auto& row = d.Get<forms::OptionButton>("opt", i);
            // Rows are told apart by the frame that contains them; the first one in TvnFrame2 is
            // used.
            if (row.Container() == &d.TvnFrame2) {
                d.Get<forms::TextBox>("Desc", i).SetText("Starphire");
                d.Get<forms::TextBox>("Price", i).SetText("10");
                row.UserClick();
                break;
            }
        }
        d.Continue.UserClick();
    };
    std::optional<CustomerGlassRecord> r = ChooseCustomerGlass("Select Door Glass");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Description, "Starphire");
    EXPECT_EQ(r->Price, 10);
    // These four come from the keys ending in 2; the plain keys would give 3, 1.5, 11 and 12.
    EXPECT_EQ(r->Hole, 4);
    EXPECT_EQ(r->Miter, 2);
    EXPECT_EQ(r->ClipCutOut, 13);
    EXPECT_EQ(r->HingeCutOut, 14);
}

TEST_F(GlassPriceChoiceTest, DeletingGlassOrAMissingFileDoesNothing) {
    // Two names are listed but only glass.dat exists.
    run.home.Write("Settings/GlassFiles.xvx", "glass\r\ngone\r\n");
    run.host.onModal = [](forms::Form& f) {
        auto& d = dynamic_cast<suite::frmGlassPrice&>(f);
        d.FileName.UserText("Glass");
        d.bDelete.UserClick();
        d.FileName.UserText("gone");
        d.bDelete.UserClick();                 // no question: nothing to delete
        EXPECT_EQ(d.FileName.ListCount(), 1);  // the missing file's name stays
        d.UserClose();
    };
    // Closing the form without Continue gives an empty optional.
    EXPECT_FALSE(ChooseCustomerGlass("Select Unit Glass"));
    EXPECT_TRUE(std::filesystem::exists(run.home / "glass.dat"));
}

}  // namespace
}  // namespace heavyglass::glass
