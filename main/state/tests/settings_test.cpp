/*
 * Exercises the settings table against a missing ini file, the delivered one and files written on
 * the spot. Apart from the delivered file, each test works in its own temporary folder and gets
 * the ini path from SettingsPathFor, so nothing carries over through the disk. Values pass through
 * the text, switch and integer readers, which fall back on the default held in the Setting itself.
 * The last test also installs a message box host, since a bad value is reported to the user
 * through it.
 */
#include "main/state/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/host.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/testing/temp_folder.h"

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
    // Nothing was written to the folder, so each Read can only answer with the table's default.
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.setting, file), c.expected) << c.setting.key;
        EXPECT_STRCASEEQ(c.setting.section, "general");
    }
    EXPECT_FALSE(ReadSwitch(kInHouse, file));
}

// The delivered file holds the same values a missing key would give, so a
// fresh installation behaves as one without a settings file.
TEST(HubaraSettings, DeliveredFileMatchesTheDefaults) {
    const std::string delivered =
        std::string(QUORVEX_SOURCE_DIR) + "/data/files/Settings/Quorvex.ini";
    // The fallback "<missing>" tells an absent key from an empty one: kSentToLast has an empty
    // default, and an empty fallback would let its absence pass. kAutoUpdate is left out because
    // its delivered value differs from its default.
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
    // The blanks around the value are gone when it is read back, and the section is found although
    // it is asked for in capitals.
    EXPECT_TRUE(Write(kInHouse, " True ", file));
    EXPECT_EQ(ReadIni("GENERAL", "InHouse", "", file), "True");
    EXPECT_TRUE(ReadSwitch(kInHouse, file));
    EXPECT_TRUE(Write(kMetricOutput, "1", file));
    EXPECT_TRUE(ReadSwitch(kMetricOutput, file));
    // The leading :: reaches the global modINI; a plain modINI would find the namespace this test
    // stands in.
    EXPECT_EQ(QuoteKey(::modINI::GetWindowsUser()), ::modINI::GetWindowsUser() + "_Quote");
    EXPECT_EQ(ImportKey("firstlast"), "firstlast_Import");
}

}  // namespace
}  // namespace hubara::modINI

namespace hubara::modINI {
namespace {

// Answers every message box OK and keeps it.
class Boxes : public forms::Host {
  public:
    std::vector<forms::MessageBox> shown;
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        shown.push_back(box);
        return forms::vbOK;
    }
};

// A value that is not what its key expects is told once, naming the file,
// section, key and value, and the key's default applies.
TEST(HubaraSettings, BadValuesAreToldAndTheDefaultApplies) {
    TempFolder home;
    const std::string file = SettingsPathFor(home.path());
    std::filesystem::create_directories(home / "Settings");
    Boxes boxes;
    // Declared after boxes, so it is destroyed first and the host is never left pointing at a dead
    // object.
    forms::ScopedHost scope(boxes);
    struct Case {
        Setting setting;
        const char* value;
        bool isSwitch;
        int expected;
        bool told;
    } cases[] = {
        {kInHouse, "yes", true, 0, true},      {kMetricOutput, "yes", true, 0, true},
        {kUseFtp, "on", true, 1, true},        {kOutSqCalc, "abc", false, 0, true},
        {kOutSqCalc, "99999", false, 0, true}, {kInHouse, "True", true, 1, false},
        {kMetricOutput, "1", true, 1, false},  {kOutSqCalc, "1", false, 1, false},
        {kShowModel, "", true, 0, false},
    };
    // kUseFtp with "on" must give 1, its default, which shows that a bad switch is not simply read
    // as off. An empty value counts as unset and is not reported.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting.key) + "=" + c.value);
        WriteSetting(c.setting.section, c.setting.key, c.value, file);
        boxes.shown.clear();
        // Two reads of the same bad value must leave one box. kOutSqCalc is still reported for
        // "abc" and again for "99999", so one report does not silence a different bad value.
        for (int read = 0; read < 2; ++read) {
            // The bool of ReadSwitch becomes 0 or 1 here, so both readers share one expected
            // column.
            const int got = c.isSwitch ? ReadSwitch(c.setting, file) : ReadInteger(c.setting, file);
            EXPECT_EQ(got, c.expected);
        }
        if (!c.told) {
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        // An ASSERT, because the lines after it index the first box.
        ASSERT_EQ(boxes.shown.size(), 1u);  // told once, not at every read
        const std::string& text = boxes.shown[0].text;
        for (const std::string& part : {file, std::string("[") + c.setting.section + "]",
                                        std::string(c.setting.key), std::string(c.value)})
            EXPECT_NE(text.find(part), std::string::npos) << text;
        EXPECT_EQ(boxes.shown[0].title, "Settings");
    }
}

}  // namespace
}  // namespace hubara::modINI
