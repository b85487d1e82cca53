/*
 * Checks how the customer settings and the factor code of an order set the customer fields and the
 * two price factors of a unit. The fixture writes a customer to the settings file, each test
 * prepares the shared unit, calls the reader and looks at the same unit again.
 */
#include "heavyglass/common/state/customer_settings.h"

#include <gtest/gtest.h>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::SharedControls {
namespace {

class CustomerSettingsTest : public ::testing::TestWithParam<const Program*> {
  protected:
    CustomerSettingsTest() {
        for (auto [key, value] : {std::pair{"TvnFactor", "0.6"},
                                  {"Number", "C77"},
                                  {"Name", "Shop"},
                                  {"City", "Lorn"},
                                  {"State", "OR"}})
            modINI::WriteSetting("CUSTOMER", key, value, Start().SettingsPath);
    }
    // Declared first because host refers into it, and built before the constructor body writes to
    // the settings path.
    testing::ProgramRun run{*GetParam()};
    forms::testing::TestHost& host = run.host;
    UnitState& u = SharedVariables::Unit();
};

TEST_P(CustomerSettingsTest, TheDealersCustomerFillsAUnitWithoutOne) {
    ReadCustomerSettings();
    EXPECT_DOUBLE_EQ(u.TevanaFactor, 0.6);
    EXPECT_DOUBLE_EQ(u.PriceFactor, 0.6);
    EXPECT_EQ(u.customernumb, "C77");
    EXPECT_EQ(u.customername, "Shop");
    EXPECT_EQ(u.customerstat, "OR");
}

TEST_P(CustomerSettingsTest, AFactorCodeChangesOnlyTheTevanaFactor) {
    u.ordfactor = "B500";
    u.PriceFactor = 0.5;
    ReadCustomerSettings();
    EXPECT_DOUBLE_EQ(u.TevanaFactor, 0.6);
    EXPECT_DOUBLE_EQ(u.PriceFactor, 0.5);
    EXPECT_EQ(u.customernumb, "");
}

TEST_P(CustomerSettingsTest, ABadTevanaFactorIsNamedAndOneApplies) {
    modINI::WriteSetting("CUSTOMER", "TvnFactor", "six", Start().SettingsPath);
    // The answer must be ready before the read, since the message comes up during it.
    host.Answer("The settings file", "OK");
    ReadCustomerSettings();
    EXPECT_DOUBLE_EQ(u.TevanaFactor, 1);
}

TEST_P(CustomerSettingsTest, ThePriceFactorIsTheHeavyGlassGroup) {
    // The S group wins over the B group: B500S450 gives 450 / 1000 = 0.45. The empty code comes
    // last, so its 1 must replace the 0.5 left by B500.
    const std::pair<const char*, double> codes[] = {{"B500S450", 0.45}, {"B500", 0.5}, {"", 1}};
    for (const auto& [code, factor] : codes) {
        u.ordfactor = code;
        LoadPriceFactor();
        EXPECT_DOUBLE_EQ(u.PriceFactor, factor) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CustomerSettingsTest, ::testing::Values(&kSwingara, &kGlidara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::SharedControls
