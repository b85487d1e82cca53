/*
 * Checks how an allocation number is drawn, retired and written out with the unit's parts and
 * glass. The counter sits in the settings file of a temporary program folder, while the number
 * drawn and the collected records sit in the shared unit state. The files are named after the
 * number, so a test draws it before it writes them. The last test covers the finish code, which
 * depends on the running program and the active form.
 */
#include "heavyglass/common/documents/factory_files.h"

#include <gtest/gtest.h>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::SharedControls {
namespace {

// A product form with a finish list, for the program that codes its finishes.
class Finishes : public testing::ProductForm {
  public:
    Finishes() : ProductForm("frmFinishes") {
        for (const char* c : {"Polished Stainless", "Brushed Stainless", "Oil-Rubbed Bronze"})
            cmbColor.AddItem(c);
    }
    forms::ComboBox& cmbColor = Add<forms::ComboBox>("cmbColor");
};

class FactoryFilesTest : public ::testing::Test {
  protected:
    FactoryFilesTest() {
        home.MakeFolder("CutSheets/allocations");
        home.MakeFolder("CutSheets/glass");
        Start().InHouse = true;
    }
    // A test's form is a local that is gone by the time this runs, so the active form pointer must
    // not outlive the test.
    ~FactoryFilesTest() override { SetActiveForm(nullptr); }
    std::string Counter() {
        // The default tells a counter that was never written from one that holds an empty text.
        return modINI::ReadIni("general", "AllocN", "<missing>", Start().SettingsPath);
    }
    void Counter(const std::string& v) {
        modINI::WriteSetting("general", "AllocN", v, Start().SettingsPath);
    }

    testing::ProgramRun run;
    sys::testing::TempProgramFolder& home = run.home;
    forms::testing::TestHost& host = run.host;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(FactoryFilesTest, NumbersRunFrom1000To9999) {
    NextAllocationNumber();
    EXPECT_EQ(u.AllocationNumber, 1000);
    EXPECT_EQ(Counter(), "1001");
    Counter("9999");
    // The number is used again after a full round, so the PDF left from its last use has to go
    // when it is drawn.
    home.Write("CutSheets/9999.pdf", "old");
    NextAllocationNumber();
    EXPECT_EQ(u.AllocationNumber, 9999);
    EXPECT_EQ(Counter(), "1000");
    EXPECT_FALSE(home.Exists("CutSheets/9999.pdf"));
    // The retired number lies 2000 back in a ring of 9000 numbers: 3000 gives 1000, while 2999
    // would give 999 and wraps to 9999.
    const std::pair<int, int> retired[] = {{1000, 8000}, {3000, 1000}, {2999, 9999}, {9999, 7999}};
    for (const auto& [n, old] : retired) EXPECT_EQ(RetiredAllocationNumber(n), old) << n;
}

TEST_F(FactoryFilesTest, DealersAndBadCountersGetNoNumber) {
    Start().InHouse = false;
    u.AllocationNumber = 1234;
    NextAllocationNumber();
    EXPECT_EQ(u.AllocationNumber, 0);
    EXPECT_EQ(Counter(), "<missing>");
    Start().InHouse = true;
    // A counter that is no number is reported and left as it stands, and the unit gets 0.
    Counter("abc");
    host.Answer("The allocation counter AllocN", "OK");
    NextAllocationNumber();
    EXPECT_EQ(u.AllocationNumber, 0);
    EXPECT_EQ(Counter(), "abc");
}

TEST_F(FactoryFilesTest, TheTwoFilesAndTheRetiredOnes) {
    Counter("1000");
    NextAllocationNumber();
    home.Write("CutSheets/allocations/8000.txt", "old");
    host.Answer("Allocations missing", "OK");
    // Without any allocation added, the call only tells the user and leaves no file for 1000.
    WriteAllocationFile();
    EXPECT_FALSE(home.Exists("CutSheets/allocations/1000.txt"));
    u.customernumb = "C12";
    u.ordpart = "NHB1";
    AddAllocation("2", "P-100", 72.5f, "Left");
    AddAllocation("1", "P-200", 0, "");
    AddGlassRecord("1", "3/8", "Clear", "", "", "pics\\1000-0.jpg");
    WriteAllocationFile();
    WriteGlassFile();
    EXPECT_EQ(home.Read("CutSheets/allocations/1000.txt"),
              "!C12, NHB1\r\n1, 1000, 2, P-100, 72.5, 0, Left\r\n2, 1000, 1, P-200, 0, 0, \r\n");
    EXPECT_EQ(home.Read("CutSheets/glass/1000.txt"),
              "1, 1000, 1, 3/8, Clear, , , pics\\1000-0.jpg\r\n");
    EXPECT_FALSE(home.Exists("CutSheets/allocations/8000.txt"));
}

TEST_F(FactoryFilesTest, GlidaraCodesItsFinishes) {
    EXPECT_EQ(AllocationColor(), "0");
    Finishes form;
    SetActiveForm(&form);
    Start().Program = &kGlidara;
    // The second finish is coded 9; the third one and an empty choice (-1) give an empty code.
    const std::pair<int, const char*> codes[] = {{0, "0"}, {1, "9"}, {2, ""}, {-1, ""}};
    for (const auto& [index, code] : codes) {
        form.cmbColor.SetListIndex(index);
        EXPECT_EQ(AllocationColor(), code) << index;
    }
}

}  // namespace
}  // namespace heavyglass::SharedControls
