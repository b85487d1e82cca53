/*
 * Exercises SharedControls::Main from its argument check, through the hand-over keys in the
 * settings file, to the opened start form. The fixture supplies a temporary program folder, a
 * runtime folder and a test host, so settings, running-copy notices and message boxes stay inside
 * the test. The tests write their keys first, run the start, then compare the Start() state, the
 * form's labels and what the file holds afterwards. The last one keeps the first copy open and
 * reaches it through SingleInstance and ProcessHandOvers.
 */
#include "heavyglass/common/form/start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "heavyglass/common/testing/plain_start.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/single_instance.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

using forms::testing::TestHost;

class StartTest : public ::testing::Test {
  protected:
    StartTest() {
        home.MakeFolder("Settings");
        spec = testing::PlainStartProgram(kSwingara);
        forms::SetRegistry(spec.forms);
    }
    // Unloading can change the host's list of open forms, so the loop walks a copy. Releasing the
    // running copy lets the next test start as the first one, and the registry is reset while the
    // spec it was set from still exists.
    ~StartTest() override {
        for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
        SharedControls::ReleaseRunningCopy();
        forms::SetRegistry(nullptr);
    }
    // Runs the start; true when it ended the program.
    bool RunMain(const std::vector<std::string>& args) {
        try {
            SharedControls::Main(kSwingara, args);
        } catch (const forms::ProgramEnd&) {
            return true;
        }
        return false;
    }
    // The default "<missing>" tells an absent key from one stored empty.
    std::string Read(const std::string& key) {
        return modINI::ReadIni("Swingara", key, "<missing>", settings);
    }
    void Write(const std::string& key, const std::string& value) {
        modINI::WriteSetting("Swingara", key, value, settings);
    }
    testing::PlainStartDoor* Door() {
        for (forms::Form* f : host.OpenForms())
            if (auto* d = dynamic_cast<testing::PlainStartDoor*>(f)) return d;
        return nullptr;
    }

    sys::testing::TempFolder runtime;
    sys::testing::ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
    sys::testing::TempProgramFolder home;
    // Members are built in this order and destroyed in reverse: home must stand before its path is
    // used here, and host before scoped takes it.
    std::string settings = home / "Settings/Quorvex.ini";
    std::string user = modINI::GetWindowsUser();
    TestHost host;
    forms::ScopedHost scoped{host};
    forms::ProgramSpec spec;
};

TEST_F(StartTest, AnythingButSaIsRefusedBeforeTheSettingsAreTouched) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"sa"}, {"SA", "SA"}, {"-SA"}, {" SA"}}) {
        host.Answer("This program cannot be run standalone.", "OK");
        EXPECT_TRUE(RunMain(args));
        EXPECT_EQ(Door(), nullptr);
    }
    // One message for each of the five argument lists: the match is exact in case, count and
    // spacing.
    EXPECT_EQ(host.Messages().size(), 5u);
    EXPECT_FALSE(home.Exists("Settings/Quorvex.ini"));
}

TEST_F(StartTest, TakesTheUsersHandOverAndClearsKillQuote) {
    Write(user + "_Quote", "1042");
    Write(user + "_Import", "");
    Write("other_Quote", "7");
    Write("KillQuote", "True");
    modINI::WriteSetting("general", "InHouse", "maybe", settings);
    ASSERT_FALSE(RunMain({"SA"}));
    const StartState& s = Start();
    EXPECT_EQ(s.PendingQuote, "1042");
    EXPECT_EQ(s.PendingImport, "");
    EXPECT_TRUE(s.DeleteAfterLoad);
    EXPECT_FALSE(s.InHouse);  // neither a switch nor a number
    EXPECT_EQ(Read("KillQuote"), "False");
    // Only the keys with this user's name in front are taken; another user's hand-over stays as it
    // was.
    EXPECT_EQ(Read("other_Quote"), "7");
    ASSERT_NE(Door(), nullptr);
    EXPECT_EQ(Door()->Caption(), "Swingara");
    EXPECT_EQ(Door()->lblQuote.Caption(), "Quote: 1042");
    EXPECT_EQ(Door()->lblKill.Caption(), "Delete after load: Yes");
}

TEST_F(StartTest, StartWithoutASectionWritesKillQuoteFalse) {
    ASSERT_FALSE(RunMain({"SA"}));
    EXPECT_EQ(Start().PendingQuote, "");
    EXPECT_FALSE(Start().DeleteAfterLoad);
    EXPECT_EQ(Read("KillQuote"), "False");
    EXPECT_EQ(Door()->lblImport.Caption(), "Import: none");
}

// The reset of the delete flag is what keeps the next start from deleting
// a quote: one that cannot be stored is told with the reason.
TEST_F(StartTest, AKillQuoteResetThatCannotBeStoredIsTold) {
    Write("KillQuote", "True");
    ASSERT_EQ(chmod(settings.c_str(), 0444), 0);
    host.Answer("The setting KillQuote", "OK");
    ASSERT_FALSE(RunMain({"SA"}));
    EXPECT_EQ(host.Messages(),
              std::vector<std::string>{
                  "Quorvex: The setting KillQuote of section [Swingara] could not be saved in " +
                  settings + ": " + settings + " is read-only for this user."});
    // The flag was read before the reset failed, so this run still acts on it, and the file keeps
    // True.
    EXPECT_TRUE(Start().DeleteAfterLoad);
    EXPECT_EQ(Read("KillQuote"), "True");
}

TEST_F(StartTest, LaterStartHandsItsWorkToTheRunningCopyAndEnds) {
    ASSERT_FALSE(RunMain({"SA"}));
    Write(user + "_Import", "/data/Quotes/12.xml");
    Write("KillQuote", "True");
    // A second start of the program: it knocks and ends.
    sys::SingleInstance::NotifyRunning("swingara", SharedControls::AppFolder(), kHandOverMessage);
    EXPECT_EQ(SharedControls::ProcessHandOvers(), 1);
    EXPECT_EQ(Start().PendingImport, "/data/Quotes/12.xml");
    EXPECT_TRUE(Start().DeleteAfterLoad);
    EXPECT_EQ(Read("KillQuote"), "False");
    EXPECT_EQ(Door()->lblImport.Caption(), "Import: /data/Quotes/12.xml");
    EXPECT_EQ(host.Count(forms::testing::HostCall::Kind::BringToFront), 1);
    // A plain knock only raises the window.
    Write(user + "_Import", "/data/Quotes/13.xml");
    // Without kHandOverMessage the notice is still counted by ProcessHandOvers, but the keys are
    // not read again, so the import stays 12.xml although 13.xml is now stored.
    sys::SingleInstance::NotifyRunning("swingara", SharedControls::AppFolder());
    EXPECT_EQ(SharedControls::ProcessHandOvers(), 1);
    EXPECT_EQ(Start().PendingImport, "/data/Quotes/12.xml");
}

}  // namespace
}  // namespace heavyglass
