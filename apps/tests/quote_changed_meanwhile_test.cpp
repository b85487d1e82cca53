// Two users of one program folder on one quote, in Hubara and a heavy-glass
// program, each run as it is built: both reopen quote 10000 and change the
// door; the other user's save or deletion lands while this one reopens or
// saves it. The save never replaces it in silence: the dealer saves his unit
// as a new quote, opens the quote again, or saves nothing. Saves that nobody
// else's change came between ask nothing, nor one after the dealer's own
// save removed the quote's file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "apps/tests/program_runs.h"
#include "heavyglass/hinge/swingara_program.h"
#include "main/shell/hubara_program.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"
#include "platform/sys/user.h"
#include "suite/loaded_unit_file.h"
#include "suite/quote_rows.h"

namespace {

namespace fs = std::filesystem;

struct ProgramCase {
    const char* name;
    forms::ProgramSpec (*spec)();
    std::vector<std::string> args;
    std::string save;      // configures a unit and saves it as quote 10000
    std::string reopen;    // reopens quote 10000 and sets the door to 31
    std::string print;     // prints the unit, as saves of a kept quote do
    std::string refinish;  // chooses the finish again
    const char* door;      // the door's element in the unit file
    const char* finish;    // the finish's, whose lack is told while the form is filled
    const char* doorBox;
    void (*end)();  // what a run leaves held in this process, let go
    // An in-house user reopens quote 10000, sets the door to 31 and saves it
    // with the cut sheet edited by hand in the preview, which then removes
    // the quote's file again, and saves once more; "" for a program without
    // such a save.
    const char* ownRemoval;
};

using apps_testing::EndHeavyGlass;
using apps_testing::EndHubara;

const ProgramCase kSwingara = {
    "swingara",
    heavyglass::SwingaraProgram,
    {"SA"},
    apps_testing::kSwingaraSavesAQuote,
    "setting Swingara " + sys::UserName() + "_Quote 10000\ntype txtDoorWidth 31\n",
    "answer \"Save changes to this quote?\" -> Yes\nclick cmdViewCutSheet\nclick Close\n",
    "pick cmbColor Chrome\n",
    "txtDoorWidth",
    "scmbColor",
    "txtDoorWidth",
    EndHeavyGlass,
    ""};

// Opened from the quote's own file, spelt as the dealer's dialog gave it
// ({home} is the program folder): it is that quote all the same.
ProgramCase OpenedFromItsFile(ProgramCase c) {
    c.name = "swingara_from_its_file";
    c.reopen = "file {home}/Settings/../Quotes/10000.xml\nclick mnuOpen\ntype txtDoorWidth 31\n";
    return c;
}

const ProgramCase kCases[] = {
    {"hubara",
     hubara::Program,
     {},
     apps_testing::kHubaraSavesAQuote,
     "click Command1\nanswer \"Keep this quote on file?\" -> Yes\nclick Quotes\npick lv 10000\n"
     "click cmdSelect\nanswer \"Adjust inline\" -> Yes\ntype txtDoorWidth 31\n",
     "click Price\nanswer \"Save changes to this quote?\" -> Yes\nclick Command1\nclose\n",
     "pick cmbColors Silver\n",
     "Door",
     "Color",
     "txtDoorWidth",
     EndHubara,
     "setting general InHouse True\nclick Command1\nanswer \"Keep this quote on file?\" -> Yes\n"
     "click Quotes\nclick ViewAll\npick lv 10000\nclick cmdSelect\n"
     "answer \"Adjust inline\" -> Yes\ntype txtDoorWidth 31\n"
     "answer \"Save changes to this quote?\" -> Yes\nclick Command1\nclick cmdModify\n"
     "type Box \"Edited by hand\"\nclick cmdDone\nclick Close\n"
     "answer \"Save changes to this quote?\" -> Yes\nclick Command1\nclick Close\n"},
    kSwingara,
    OpenedFromItsFile(kSwingara),
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class QuoteChangedMeanwhile : public ::testing::TestWithParam<ProgramCase> {
  protected:
    const ProgramCase& P() const { return GetParam(); }
    std::string QuoteFile(const std::string& id = "10000") const {
        return *home / ("Quotes/" + id + ".xml");
    }
    std::string Door(const std::string& id = "10000") const {
        std::string text;
        sys::ReadWholeFile(QuoteFile(id), &text);
        std::smatch m;
        const std::regex door("<" + std::string(P().door) + ">([^<]*)<");
        return std::regex_search(text, m, door) ? m[1].str() : "(none)";
    }
    // The other user's save of door 32: the file replaced whole, as every
    // program writes it.
    void OtherUserSaves(const std::string& id = "10000") const {
        fs::rename(OtherUsersFile(id), QuoteFile(id));
    }
    std::string OtherUsersFile(const std::string& id = "10000") const {
        std::string text;
        EXPECT_TRUE(sys::ReadWholeFile(QuoteFile(id), &text));
        text = std::regex_replace(text, std::regex("<" + std::string(P().door) + ">[^<]*<"),
                                  "<" + std::string(P().door) + ">32<");
        const std::string temporary = QuoteFile(id) + ".other";
        std::ofstream(temporary, std::ios::binary) << text;
        return temporary;
    }
    // Another program's save that holds the quote's lock from its check to
    // its rename: a process of its own takes the lock and puts its file in
    // place 300 ms later. Only system calls run in it.
    pid_t OtherUserSavesHoldingTheLock() const {
        const std::string lock = suite::UnitFileLockPath(QuoteFile());
        const std::string from = OtherUsersFile(), to = QuoteFile();
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            const timespec hold{0, 300'000'000};
            nanosleep(&hold, nullptr);
            _exit(rename(from.c_str(), to.c_str()) == 0 ? 0 : 1);
        }
        close(ready[1]);
        char c = 0;
        EXPECT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        return pid;
    }
    bool HasRow(const std::string& id) const {
        db::Connection c;
        c.Open(*home / "Customer.db", db::Mode::ReadOnly,
               hubara::UnitDBase::DatabasePassword(*home / ""));
        return !c.Query("SELECT ID FROM SavedUnits WHERE trim(ID) = ?", {id}).Eof();
    }
    // Runs `scenario`; `meanwhile` sees each message as it is shown.
    forms::testing::ScenarioRun Run(const std::string& scenario,
                                    std::function<void(const forms::MessageBox&)> meanwhile) {
        const std::string steps =
            std::regex_replace(scenario, std::regex("\\{home\\}"), home->path());
        forms::testing::ScenarioRun r =
            forms::testing::RunScenario(steps, P().spec(), std::move(meanwhile), P().args);
        P().end();
        return r;
    }
    // The other user saves when the dealer is asked to save.
    forms::testing::ScenarioRun Run(const std::string& scenario) {
        return Run(scenario, [this](const forms::MessageBox& b) {
            if (b.text.starts_with("Save changes to this quote?")) OtherUserSaves();
        });
    }
    // A folder of its own with quote 10000 of door 30 saved in it.
    void SaveFirstQuote() {
        home.reset();
        home.emplace(sys::testing::TempProgramFolder::Fill::FromTemplate);
        forms::testing::ScenarioRun first = Run("lenient\n" + P().save, nullptr);
        ASSERT_EQ(first.code, 0) << first.err << first.out;
        ASSERT_EQ(Door(), "30");
    }
    // Another program's save of quote 10000 takes its lock at once: none is
    // held while the dealer reads a question or a failure.
    bool AnotherSaveGoesOn() const {
        sys::FileLock other(suite::UnitFileLockPath(QuoteFile()), sys::FileLock::Remove::OnRelease,
                            std::chrono::milliseconds(0));
        return other.Locked();
    }
    static bool Told(const forms::testing::ScenarioRun& r, const std::string& text) {
        for (const std::string& m : r.messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    std::optional<sys::testing::TempProgramFolder> home;
};

TEST_P(QuoteChangedMeanwhile, TheDealerChoosesAndNothingIsReplacedInSilence) {
    struct Choice {
        const char* answer;
        const char* after;      // the answer's own further steps
        const char* quoteDoor;  // quote 10000's door afterwards
        const char* newDoor;    // quote 10001's, "(none)" when there is none
    };
    const Choice choices[] = {
        {"Yes", "answer \"Enter Contact\" -> Dana\nanswer \"Saved as quote\" -> OK\n", "32", "31"},
        {"No", "", "32", "(none)"},
        {"Cancel", "", "32", "(none)"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.answer);
        SaveFirstQuote();  // a folder of its own, so each first save is quote 10000
        forms::testing::ScenarioRun second =
            Run("lenient\n" + P().reopen + "answer \"Quote 10000 was changed\" -> " + c.answer +
                "\n" + c.after + P().print + "print " + P().doorBox + "\n");
        EXPECT_EQ(second.code, 0) << second.err << second.out;
        EXPECT_EQ(Door(), c.quoteDoor);
        EXPECT_EQ(Door("10001"), c.newDoor);
        EXPECT_TRUE(Told(second, "Quote 10000 was changed by another user")) << second.out;
        // Opened again, the form shows the other user's door.
        if (std::string(c.answer) == "No") {
            EXPECT_NE(second.out.find(std::string(P().doorBox) + "=32"), std::string::npos)
                << second.out;
        }
    }
}

// The other user's change lands where no question of the dealer's stands
// between: while the form is filled (the quote lacks its finish, which is
// told then), between another save's check and its rename, or the quote is
// deleted.
TEST_P(QuoteChangedMeanwhile, AChangeLandingAtAnyMomentIsAsked) {
    struct Case {
        const char* what;
        const char* asked;   // the question, after "Quote 10000 was "
        const char* answer;  // and its answer's own steps
        const char* quoteDoor;
        const char* newDoor;  // quote 10001's
    };
    const Case cases[] = {
        {"while the form is filled", "changed", "Cancel\n", "32", "(none)"},
        {"held between check and rename", "changed", "Cancel\n", "32", "(none)"},
        {"deleted", "deleted",
         "Yes\nanswer \"Enter Contact\" -> Dana\nanswer \"Saved as quote\" -> OK\n", "(none)",
         "31"},
        // No file, no row, no new quote.
        {"deleted, saving nothing", "deleted", "No\n", "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFirstQuote();
        const std::string what = c.what;
        if (what == "while the form is filled") {
            std::string text;
            ASSERT_TRUE(sys::ReadWholeFile(QuoteFile(), &text));
            const std::string finish = P().finish;
            text =
                std::regex_replace(text, std::regex("<" + finish + ">[^<]*</" + finish + ">"), "");
            ASSERT_TRUE(sys::WriteFileAtomic(QuoteFile(), text));
        }
        pid_t holder = -1;
        std::string heldWhileAsked;
        forms::testing::ScenarioRun second = Run(
            "lenient\n" + P().reopen + (what == "while the form is filled" ? P().refinish : "") +
                "answer \"Quote 10000 was " + c.asked + "\" -> " + c.answer + P().print,
            [&](const forms::MessageBox& b) {
                if (b.text.starts_with("Quote 10000 was") && !AnotherSaveGoesOn())
                    heldWhileAsked += b.text.substr(0, 30) + "\n";
                if (what == "while the form is filled" && b.text.starts_with("This quote's file"))
                    OtherUserSaves();
                if (!b.text.starts_with("Save changes to this quote?")) return;
                if (what == "held between check and rename")
                    holder = OtherUserSavesHoldingTheLock();
                if (what.starts_with("deleted")) suite::DeleteQuote("10000");
            });
        if (holder > 0) {
            int status = 0;
            ASSERT_EQ(waitpid(holder, &status, 0), holder);
            EXPECT_EQ(status, 0);
        }
        EXPECT_EQ(second.code, 0) << second.err << second.out;
        EXPECT_TRUE(Told(second, std::string("Quote 10000 was ") + c.asked + " by another user"))
            << second.out;
        EXPECT_EQ(Door(), c.quoteDoor);
        EXPECT_EQ(Door("10001"), c.newDoor);
        EXPECT_EQ(HasRow("10001"), std::string(c.newDoor) != "(none)");
        if (what.starts_with("deleted")) {
            EXPECT_FALSE(HasRow("10000"));
        }
        EXPECT_EQ(heldWhileAsked, "");
        EXPECT_FALSE(fs::exists(suite::UnitFileLockPath(QuoteFile())));
    }
}

// What stands at the quote's lock file as the dealer saves: a link, named
// and refused, or another program's hold past the wait, told so that he may
// try again, which then saves. A save that fails lets the lock go before
// the dealer reads why. The quote stays as it was meanwhile.
TEST_P(QuoteChangedMeanwhile, WhatStandsAtTheQuotesLockIsToldAndHoldsNoSave) {
    struct Case {
        const char* what;
        const char* told;
        const char* door;  // quote 10000's afterwards
    };
    const Case cases[] = {
        {"a link", "Quote 10000 cannot be saved: ", "30"},
        {"held", "Quote 10000 is being saved by another user or program", "31"},
        {"unable to save", "Unable to save", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFirstQuote();
        const std::string what = c.what;
        const std::string lock = suite::UnitFileLockPath(QuoteFile());
        if (what == "a link") fs::create_symlink(*home / "nothing", lock);
        // Another process holds the lock until the pipe closes.
        int release[2] = {-1, -1};
        pid_t holder = -1;
        if (what == "held") {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            ASSERT_EQ(pipe(release), 0);
            holder = fork();
            if (holder == 0) {
                close(release[1]);
                const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], "x", 1) != 1) _exit(1);
                char x;
                _exit(read(release[0], &x, 1) == 0 ? 0 : 1);
            }
            close(ready[1]);
            close(release[0]);
            char x = 0;
            ASSERT_EQ(read(ready[0], &x, 1), 1);
            close(ready[0]);
        }
        std::string heldWhileTold;
        forms::testing::ScenarioRun second =
            Run("lenient\n" + P().reopen + P().print + P().print, [&](const forms::MessageBox& b) {
                if (what == "unable to save" && b.text.starts_with("Save changes to this quote?")) {
                    fs::remove(QuoteFile());
                    fs::create_directory(QuoteFile());
                }
                // Hubara's failure says so in its title.
                if (!b.text.starts_with(c.told) && b.title != c.told) return;
                if (what == "unable to save" && !AnotherSaveGoesOn())
                    heldWhileTold += b.text + "\n";
                if (release[1] >= 0) close(std::exchange(release[1], -1));
            });
        if (holder > 0) {
            int status = 0;
            ASSERT_EQ(waitpid(holder, &status, 0), holder);
        }
        EXPECT_EQ(second.code, 0) << second.err << second.out;
        EXPECT_TRUE(Told(second, c.told)) << second.out;
        EXPECT_EQ(heldWhileTold, "");
        if (what == "unable to save") fs::remove(QuoteFile());
        EXPECT_EQ(Door(), c.door);
        EXPECT_EQ(Door("10001"), "(none)");
        if (what == "a link") {
            EXPECT_TRUE(Told(second, lock + " is a link, which is not followed")) << second.out;
            EXPECT_TRUE(fs::is_symlink(lock));
            EXPECT_FALSE(fs::exists(*home / "nothing"));
        }
    }
}

// After a save nobody else's change came after, the next save asks nothing;
// a quote saved as new is guarded in turn.
TEST_P(QuoteChangedMeanwhile, LaterSavesAskOnlyAfterAnotherUsersChange) {
    SaveFirstQuote();
    const std::string box = P().doorBox;
    int saves = 0;
    std::string doors;  // each quote's door as the other user finds it
    forms::testing::ScenarioRun second = Run(
        "lenient\n" + P().reopen + P().print + "type " + box + " 33\n" + P().print + "type " + box +
            " 34\nanswer \"Quote 10000 was changed\" -> Yes\n"
            "answer \"Enter Contact\" -> Dana\nanswer \"Saved as quote\" -> OK\n" +
            P().print + "type " + box + " 35\n" + P().print + "type " + box +
            " 36\nanswer \"Quote 10001 was changed\" -> Cancel\n" + P().print,
        [&](const forms::MessageBox& b) {
            if (!b.text.starts_with("Save changes to this quote?")) return;
            // The dealer saves alone twice; then the other user saves quote
            // 10000, and after one more save of the dealer's, the new 10001.
            ++saves;
            if (saves == 3) {
                doors += Door() + " ";
                OtherUserSaves();
            }
            if (saves == 5) {
                doors += Door("10001");
                OtherUserSaves("10001");
            }
        });
    EXPECT_EQ(second.code, 0) << second.err << second.out;
    std::string asked;
    for (const std::string& m : second.messages)
        if (m.find("by another user") != std::string::npos) asked += m.substr(0, 40) + "\n";
    EXPECT_EQ(asked,
              "Quote: 10000: Quote 10000 was changed by\nQuote: 10001: Quote 10001 was changed "
              "by\n")
        << second.out;
    EXPECT_EQ(doors, "33 35");
    EXPECT_EQ(Door(), "32");
    EXPECT_EQ(Door("10001"), "32");
}

// The in-house user's own save removed the quote's file: his next save
// writes it afresh, asking nothing.
TEST_P(QuoteChangedMeanwhile, AFileTheDealerRemovedHimselfIsNoOtherUsersDeletion) {
    if (!*P().ownRemoval) GTEST_SKIP() << "no save of this program removes the quote's file";
    SaveFirstQuote();
    bool removed = false;
    forms::testing::ScenarioRun second =
        Run(std::string("lenient\n") + P().ownRemoval, [&](const forms::MessageBox& b) {
            if (b.text.starts_with("Save changes to this quote?"))
                removed = removed || !fs::exists(QuoteFile());
        });
    EXPECT_EQ(second.code, 0) << second.err << second.out;
    EXPECT_TRUE(removed) << "the first save left the quote's file";
    EXPECT_FALSE(Told(second, "by another user")) << second.out;
    EXPECT_EQ(Door(), "31");
    EXPECT_EQ(Door("10001"), "(none)");
}

INSTANTIATE_TEST_SUITE_P(TwoPrograms, QuoteChangedMeanwhile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
