#include "main/state/settings.h"

#include <gtest/gtest.h>

#include "platform/sys/program_folder.h"
#include "platform/sys/tests/temp_folder.h"

namespace hubara::modINI {
namespace {

using sys::testing::TempFolder;

TEST(HubaraSettings, MissingFileGivesEveryDefaultOfTheTable) {
    TempFolder home;
    const std::string file = SettingsPathFor(home.path());
    EXPECT_EQ(file, home / "Settings/Quorvex.ini");
    struct Case {
        Setting setting;
        const char* expected;
    } cases[] = {
        {kShowModel, "False"}, {kInHouse, "False"}, {kNetwork, "False"},  {kAutoUpdate, "False"},
        {kUseSSL, "0"},        {kUseFtp, "1"},      {kMetricOutput, "0"}, {kBothOutput, "0"},
        {kOutlook, "False"},   {kOrderKD, "0"},     {kSentToLast, ""},    {kQtRule, "45"},
        {kQtLastDelete, ""},   {kQuoteID, "NEW"},   {kAllocN, "1000"},    {kWarehouse, "07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.setting, file), c.expected) << c.setting.key;
        EXPECT_STRCASEEQ(c.setting.section, "general");
    }
    EXPECT_FALSE(ReadSwitch(kInHouse, file));
}

// The delivered file holds the same values a missing key would give, so a
// fresh installation behaves as one without a settings file.
TEST(HubaraSettings, DeliveredFileMatchesTheDefaults) {
    const std::string delivered = QUORVEX_SOURCE_DIR "/data/files/Settings/Quorvex.ini";
    for (const Setting& s :
         {kShowModel, kInHouse, kNetwork, kUseSSL, kUseFtp, kMetricOutput, kBothOutput, kOutlook,
          kOrderKD, kSentToLast, kQtRule, kQtLastDelete, kQuoteID, kAllocN, kWarehouse})
        EXPECT_EQ(ReadIni(s.section, s.key, "<missing>", delivered), s.defaultValue) << s.key;
    // Empty, so start-up switches the automatic check on as on a first start.
    EXPECT_EQ(ReadIni(kGeneral, kAutoUpdate.key, "<missing>", delivered), "");
}

TEST(HubaraSettings, SwitchesAndHandOverKeys) {
    TempFolder home;
    home.MakeFolder("Settings");
    const std::string file = SettingsPathFor(home.path());
    EXPECT_TRUE(Write(kInHouse, " True ", file));
    EXPECT_EQ(ReadIni("GENERAL", "InHouse", "", file), "True");
    EXPECT_TRUE(ReadSwitch(kInHouse, file));
    EXPECT_TRUE(Write(kMetricOutput, "1", file));
    EXPECT_TRUE(ReadSwitch(kMetricOutput, file));
    EXPECT_EQ(QuoteKey(::modINI::GetWindowsUser()), ::modINI::GetWindowsUser() + "_Quote");
    EXPECT_EQ(ImportKey("firstlast"), "firstlast_Import");
}

}  // namespace
}  // namespace hubara::modINI
