// The main menu's hand-over to a heavy-glass program, against the real
// swingara binary of the build (Qt offscreen): a first start reads the keys
// and clears KillQuote; a second hand-over reaches the running copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "main/shell/config_menu.h"
#include "main/state/outside_settings.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/processes.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

const std::string kBin = std::string(QUORVEX_BINARY_DIR) + "/bin/";

// Runs a shell command and returns its output with the error output mixed in. The pipe is read to
// its end before pclose waits for the program, which could otherwise block on a full pipe. The
// status is the raw value of pclose, 0 for a normal end with code 0, and -1 if the command could
// not be opened.
std::string RunAndRead(const std::string& command, int* status) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    *status = p ? pclose(p) : -1;
    return out;
}

class HandOverTest : public ::testing::Test {
  protected:
    HandOverTest() {
        UnitState& u = Unit();
        u.ProgramFolder = home.Path("");
        u.SettingsPath = home.SettingsFile();
        u.UserName = modINI::GetWindowsUser();
        u.QuoteNumber.clear();
        u.PendingImportPath.clear();
        home.Set("General", modINI::kHeavyGlassFolder.key, kBin);
        host.AnswerOthers(std::nullopt);
    }
    ~HandOverTest() override {
        // A program started by a test outlives the call that started it. It is ended here, while
        // the folders and environment it was given still exist.
        sys::EndStartedPrograms(std::chrono::milliseconds(2000), {kBin});
        Unit().QuoteNumber.clear();
        Unit().PendingImportPath.clear();
    }
    std::string Key(const std::string& key) { return home.Get("Swingara", key.c_str()); }
    std::string UserKey(const char* suffix) { return Key(Unit().UserName + suffix); }
    // Waits until the program has taken the hand-over (KillQuote back to False).
    bool Taken() {
        // The wait gives up after 500 steps of 20 ms, about 10 seconds, which leaves time for a
        // real program to start.
        for (int i = 0; i < 500; ++i) {
            if (Key("KillQuote") == "False") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    int StartedCount() {
        std::ifstream in(sys::StartedProgramsFile());
        int pid, n = 0;
        unsigned long long start;
        while (in >> pid >> start) ++n;
        return n;
    }

    sys::testing::TempFolder runtime;
    // Programs started by the test inherit these two variables, so their runtime files stay in a
    // folder of the test and Qt needs no display.
    sys::testing::ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
    sys::testing::ScopedEnv qpa{"QT_QPA_PLATFORM", "offscreen"};
    testing::ProgramFolderFixture home;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    // The menu is built before the constructor body sets the unit's paths, so the hand-over has to
    // use the values in force when it is called.
    Config menu;
};

TEST_F(HandOverTest, FirstStartTakesTheKeysAndALaterOneReachesTheRunningCopy) {
    UnitState& u = Unit();
    u.QuoteNumber = "1042";
    // This flag is handed over as KillQuote. It has to be true here, or the key would read False
    // from the start and Taken could not tell whether the program had answered.
    u.DeleteAfterLoad = true;
    menu.ActivateOrStart(suite::kSwingaraProgram);
    EXPECT_EQ(UserKey("_Quote"), "1042");
    // Quote and import exclude each other: writing one removes the other, so the program cannot
    // find two kinds of work.
    EXPECT_EQ(UserKey("_Import"), "<missing>");
    ASSERT_TRUE(Taken()) << "swingara did not clear KillQuote";
    EXPECT_TRUE(u.QuoteNumber.empty());
    EXPECT_TRUE(u.DeleteAfterLoad);

    // The second hand-over uses the import path, so the quote key of the first one has to
    // disappear. KillQuote is False again by now, and Taken works only because the call sets it
    // anew before it returns.
    u.PendingImportPath = home.Path("Quotes/5.xml");
    menu.ActivateOrStart(suite::kSwingaraProgram);
    EXPECT_EQ(UserKey("_Quote"), "<missing>");
    EXPECT_EQ(UserKey("_Import"), home.Path("Quotes/5.xml"));
    ASSERT_TRUE(Taken()) << "the running swingara did not take the new hand-over";
    EXPECT_FALSE(u.QuotePending);
    EXPECT_TRUE(u.PendingImportPath.empty());
    // Still one entry after two hand-overs: the second one did not start another copy.
    EXPECT_EQ(StartedCount(), 1);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(HandOverTest, MissingProgramIsToldAndItsKeysWaitForTheNextStart) {
    home.Set("General", modINI::kHeavyGlassFolder.key, home.Path("nowhere"));
    host.Answer("File not found", "OK");
    Unit().PendingImportPath = "/q/7.xml";
    Unit().DeleteAfterLoad = false;
    menu.ActivateOrStart(suite::kGlidaraProgram);
    // The keys are written before the program is looked for, so they are in place although the
    // start failed. The pending path stays in the unit as well.
    EXPECT_EQ(home.Get("DereVevo", (Unit().UserName + "_Import").c_str()), "/q/7.xml");
    EXPECT_EQ(home.Get("DereVevo", "KillQuote"), "False");
    EXPECT_EQ(Unit().PendingImportPath, "/q/7.xml");
}

// A program is handed only work of its own kind: a Hubara quote left
// pending is no Glidara unit, and Glidara would refuse it as invalid.
TEST_F(HandOverTest, OnlyAUnitOfTheProgramsOwnKindIsHanded) {
    // With no program to start, nothing can change the keys, and they can be read just as the menu
    // wrote them.
    home.Set("General", modINI::kHeavyGlassFolder.key, home.Path("nowhere"));
    home.Write("Quotes/10000.xml", "<QuorvexUnit><FileType>Quorvex</FileType></QuorvexUnit>");
    home.Write("Quotes/10001.xml", "<TvnUnit><FileType>DereVevo</FileType></TvnUnit>");
    struct Case {
        const char* quote;
        const char* import;
        const char* quoteKey;
        const char* importKey;
    } const cases[] = {
        {"", "Quotes/10000.xml", "<missing>", ""},
        {"", "Quotes/10001.xml", "<missing>", "Quotes/10001.xml"},
        {"10000", "", "<missing>", "<missing>"},
        {"10001", "", "10001", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quote) + c.import);
        host.Answer("File not found", "OK");
        Unit().QuoteNumber = c.quote;
        Unit().PendingImportPath = *c.import ? home.Path(c.import) : "";
        menu.ActivateOrStart(suite::kGlidaraProgram);
        const std::string key = Unit().UserName;
        EXPECT_EQ(home.Get("DereVevo", (key + "_Quote").c_str()), c.quoteKey);
        const std::string import = home.Get("DereVevo", (key + "_Import").c_str());
        // An expected value beginning with Q is a path relative to the program folder and is
        // completed here; "<missing>" and the empty text are compared as they are.
        EXPECT_EQ(import, *c.importKey == 'Q' ? home.Path(c.importKey) : c.importKey);
    }
}

// A hand-over whose keys cannot be stored is told with the reason, and no
// program starts to find no work or another's.
TEST_F(HandOverTest, KeysThatCannotBeStoredAreToldAndNothingStarts) {
    // Storing a key first makes sure that the settings file exists before its permissions are
    // changed.
    home.Set("Swingara", "KillQuote", "False");
    const std::string settings = home.SettingsFile();
    ASSERT_EQ(chmod(settings.c_str(), 0444), 0);
    Unit().QuoteNumber = "1042";
    host.Answer("The setting ", "OK");
    menu.ActivateOrStart(suite::kSwingaraProgram);
    // The message names the import key although a quote is pending, because that key is handled
    // first and the hand-over stops at the first failure.
    EXPECT_EQ(host.Messages(), std::vector<std::string>{
                                   "Quorvex: The setting " + Unit().UserName +
                                   "_Import of section [Swingara] could not be saved in " +
                                   settings + ": " + settings + " is read-only for this user."});
    EXPECT_EQ(StartedCount(), 0);
    // The quote stays pending, so it is not lost and can be handed over later.
    EXPECT_EQ(Unit().QuoteNumber, "1042");
    EXPECT_EQ(UserKey("_Quote"), "<missing>");
}

TEST_F(HandOverTest, WithoutSaTheProgramRefusesAndEnds) {
    sys::testing::TempFolder dir;
    const std::string refusal =
        dir.Write("refusal.txt", "answer \"This program cannot be run standalone.\" -> OK\n");
    int status = 0;
    // Without the argument SA the program shows its refusal, takes the scripted answer and ends
    // with code 0.
    std::string out = RunAndRead(kBin + "swingara --script " + refusal, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");  // the answer was used: the box was shown, nothing else

    const std::string started =
        dir.Write("started.txt", "print Me.Caption\nprint-state CurrentQuote\nclose\n");
    // With SA the program looks up its work under the name of the current user, so the quote
    // number stored here must turn up as CurrentQuote.
    home.Set("Swingara", (Unit().UserName + "_Quote").c_str(), "88");
    out = RunAndRead(kBin + "swingara --script " + started + " SA", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "Me.Caption=Swingara\nCurrentQuote=88\n");
}

}  // namespace
}  // namespace hubara
