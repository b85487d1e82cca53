// The heavy-glass order button as an in-house user works it: the line goes
// to the import program as one argument and the answer comes back through
// the order box; a field that would shift the line is refused before any
// number is drawn; a customer without factors is ordered at factor 1 and
// told; a missing answer drops the allocation number.
#include "heavyglass/common/documents/order_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "platform/basic/text.h"
#include "platform/draw/canvas.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/recording_program.h"
#include "suite/order_answer.h"
#include "suite/order_header.h"

namespace heavyglass {
namespace {

class OrderLineTest : public testing::DialogTest {
  protected:
    OrderLineTest() {
        Start().InHouse = true;
        run.host.AnswerOthers(std::string("OK"));
        OrderLine::InstallHeaderSteps();
        Setting("General", "OrderImportProgram", program);
        Setting("dealer", "Email", "shop@glass.test");
        UnitState& u = Unit();
        u.LeftSlots[0].Kind = "Inline";
        u.Qty = 2;
        dialog.unit.DropAllocation = [] { SharedVariables::Unit().AllocationNumber = 0; };
    }
    ~OrderLineTest() override { suite::HeaderHooks() = {}; }
    void Setting(const char* section, const char* key, const std::string& value) {
        modINI::WriteSetting(section, key, value, Start().SettingsPath);
    }
    std::string AnswerFolder() {
        return suite::OrderAnswers::AnswerFolder(Start().SettingsPath, Start().ProgramFolder);
    }
    // The import program: it records its arguments and, with an answer,
    // answers the line it got.
    void Import(const std::string& answer = {}) { importer.Write(answer, AnswerFolder()); }
    // What the import program got: its argument count, then the line.
    std::string Sent() { return importer.Sent(); }
    suite::frmHeader& Dialog(const char* comment = "rush") {
        dialog.Show();
        dialog.cmbNumber.SetText("D-17");
        dialog.header.FactorCode = "B500S450";
        dialog.header.FCode();
        dialog.txShipVia.SetText("CPU");
        dialog.txShipDate.SetText("12/20/26");
        dialog.txComment.SetText(comment);
        dialog.txOrder.SetText("1234567");
        return dialog;
    }

    sys::testing::TempFolder runtime;
    sys::testing::ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
    const std::string program = run.home / "QvxImport";
    sys::testing::RecordingProgram importer{program};
    suite::frmHeader dialog{suite::HeaderUnit{.InHouse = true}};
};

TEST_F(OrderLineTest, PackagesAreTheHardwareBoxAndTheGlazedLites) {
    EXPECT_EQ(OrderLine::PackageCount(), 3);  // door, inline panel, hardware
    Unit().glassOnly = true;
    EXPECT_EQ(OrderLine::PackageCount(), 2);
}

TEST_F(OrderLineTest, TheLineGoesOutAsOneArgumentAndTheAnswerFillsTheHeader) {
    Import("123456;;UPS;;12/22/26;;1");
    suite::frmHeader& d = Dialog();
    d.cmbLeadtime.SetListIndex(2);
    d.cmdOrder.UserClick();
    const std::string sent = Sent();
    ASSERT_EQ(sent.substr(0, 2), "1:");
    const std::vector<std::string> f = basic::Split(sent.substr(2), ";;");
    ASSERT_EQ(f.size(), 17u);
    const UnitState& u = Unit();
    EXPECT_GE(u.AllocationNumber, 1000);
    EXPECT_DOUBLE_EQ(u.PriceFactor, 0.45);
    EXPECT_EQ(d.txOrder.BackColor(), draw::vbYellow);
    const std::vector<std::string> typed(f.begin(), f.begin() + 5);
    EXPECT_EQ(typed, (std::vector<std::string>{"D-17", "CPU", "12/20/26", "rush", "2"}));
    EXPECT_EQ(f[7], std::to_string(u.AllocationNumber));
    EXPECT_EQ(f[9], std::to_string(d.AnswerNumber));
    EXPECT_GE(d.AnswerNumber, 100000);
    EXPECT_EQ(f[10], "123456");  // the order box cut to six
    EXPECT_EQ(f[12], "3");
    EXPECT_EQ(f[13], "");
    EXPECT_NE(sent.find(";;3;;;;shop@glass.test;;3;;"), std::string::npos);
    EXPECT_EQ(f[15], "3");
    struct stat st;
    ASSERT_EQ(stat(AnswerFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    d.txOrder.SetFocus();
    EXPECT_EQ(d.txOrder.Text(), "123456-1");
    EXPECT_EQ(d.txShipVia.Text(), "UPS");
    EXPECT_EQ(d.ckComplaint.Value(), 1);
    EXPECT_EQ(d.txOrder.BackColor(), draw::vbWhite);
    EXPECT_EQ(d.AnswerNumber, 0);
    EXPECT_TRUE(std::filesystem::is_empty(AnswerFolder()));
    d.Continue.UserClick();
    EXPECT_EQ(d.header.OrderNumber, "123456-1");
    EXPECT_GE(Unit().AllocationNumber, 1000);
}

TEST_F(OrderLineTest, AFieldThatWouldShiftTheLineIsRefusedBeforeAnythingIsDrawn) {
    Import();
    for (const char* comment : {"left;;right", "ends;"}) {
        suite::frmHeader& d = Dialog(comment);
        d.cmdOrder.UserClick();
        EXPECT_EQ(d.AnswerNumber, 0) << comment;
        EXPECT_EQ(Unit().AllocationNumber, 0) << comment;
        EXPECT_FALSE(importer.Ran()) << comment;
        ASSERT_FALSE(Shown().empty());
        EXPECT_NE(Shown().back().find(std::string("comments \"") + comment), std::string::npos);
        d.Hide();
    }
}

TEST_F(OrderLineTest, ACustomerWithoutFactorsIsOrderedAtFactorOneAndTold) {
    Import();
    suite::frmHeader& d = Dialog();
    d.cmbName.SetText("Walk-in");  // a name the table lacks: no factor code
    d.cmdOrder.UserClick();
    Sent();
    EXPECT_DOUBLE_EQ(Unit().PriceFactor, 1);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(),
              "No price factor was found for customer \"Walk-in\": the order is priced at "
              "factor 1.");
    // The dealer's own factors count as the customer's.
    Setting("CUSTOMER", "TvnFactor", ".6");
    const size_t told = Shown().size();
    d.Command1.UserClick();
    d.cmdOrder.UserClick();
    Sent();
    EXPECT_DOUBLE_EQ(Unit().PriceFactor, 0.6);
    EXPECT_EQ(Shown().size(), told);
}

TEST_F(OrderLineTest, AnAnswerThatNeverCameDropsTheAllocation) {
    Import();
    suite::frmHeader& d = Dialog();
    d.cmbLeadtime.SetListIndex(-1);
    d.cmdOrder.UserClick();
    // No lead time was chosen.
    EXPECT_EQ(basic::Split(Sent().substr(2), ";;").at(15), "0");
    EXPECT_GE(Unit().AllocationNumber, 1000);
    d.txOrder.SetFocus();
    EXPECT_EQ(Unit().AllocationNumber, 0);
    EXPECT_EQ(d.AnswerNumber, 0);
}

}  // namespace
}  // namespace heavyglass
