/*
 * Starts real child processes and checks how they are launched, watched, registered and ended.
 * Each test gets a fresh program folder with a Settings folder in it, which registration needs. A
 * pid from StartProgram goes through RegisterStarted into the registry, and EndStartedPrograms
 * later works through that registry and returns how many processes it ended. Children that stay
 * out of the registry, or that it must spare, are killed by the test itself.
 */
#include "platform/sys/processes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/sys/file_lock.h"
#include "platform/sys/testing/stand_in.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using namespace std::chrono_literals;
using testing::StandInProgram;
using testing::TempFolder;
using testing::TempProgramFolder;

class ProcessesTest : public ::testing::Test {
  protected:
    void SetUp() override { home.MakeFolder("Settings"); }
    TempProgramFolder home;
};

TEST_F(ProcessesTest, ArgumentsReachTheProgramUntouchedByAShell) {
    std::string out = home / "out.txt";
    // With sh -c the first argument after the script becomes $0, here the output path, and the
    // rest become "$@". printf repeats its format for each of them, so the three arguments give a
    // b|$HOME;x|*| and any splitting, expansion or globbing on the way would change that text.
    int pid =
        StartProgram({"sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "$HOME;x", "*"});
    ASSERT_GT(pid, 0);
    // Looks up to 200 times, 10 ms apart, so a child that hangs fails the check below after about
    // 2 seconds instead of blocking the run.
    for (int i = 0; i < 200 && IsRunning(pid); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(IsRunning(pid));
    EXPECT_EQ(home.Read("out.txt"), "a b|$HOME;x|*|");
}

// The event loop learns that a started program ended and reaps it: none
// stays a defunct child while the program starts nothing else.
TEST_F(ProcessesTest, AnEndedProgramIsToldAndReaped) {
    const int ended = EndedProgramsDescriptor();
    ASSERT_GE(ended, 0);
    pollfd watch{.fd = ended, .events = POLLIN, .revents = 0};
    const int pid = StartProgram({StandInProgram()});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(poll(&watch, 1, 100), 0) << "told while it runs";
    kill(pid, SIGTERM);
    ASSERT_EQ(poll(&watch, 1, 10000), 1) << "its end never told";
    ReapEndedPrograms();
    const std::string proc = "/proc/" + std::to_string(pid);
    // A child that has ended but was not waited for keeps its /proc entry, so a missing entry
    // shows that it was reaped.
    EXPECT_FALSE(std::filesystem::exists(proc)) << pid << " left defunct";
    // Reaping must also clear the descriptor, or an event loop polling it would wake again and
    // again.
    EXPECT_EQ(poll(&watch, 1, 0), 0) << "still told once reaped";
}

TEST_F(ProcessesTest, MissingProgramDoesNotStart) {
    EXPECT_EQ(StartProgram({"/nonexistent/program"}), -1);
    EXPECT_EQ(StartProgram({}), -1);
}

TEST_F(ProcessesTest, RegisteredProgramsEndWithTermOrKill) {
    int polite = StartProgram({StandInProgram()});
    int stubborn = StartProgram({StandInProgram(), "--ignore-term"});
    int unregistered = StartProgram({StandInProgram()});
    ASSERT_GT(polite, 0);
    ASSERT_GT(stubborn, 0);
    std::this_thread::sleep_for(100ms);  // let SIGTERM be ignored
    EXPECT_TRUE(RegisterStarted(polite));
    EXPECT_TRUE(RegisterStarted(stubborn));

    // Both count as ended, although stubborn ignores SIGTERM and only SIGKILL can end it.
    EXPECT_EQ(EndStartedPrograms(300ms), 2);
    EXPECT_FALSE(IsRunning(polite));
    EXPECT_FALSE(IsRunning(stubborn));
    EXPECT_TRUE(IsRunning(unregistered));
    EXPECT_EQ(EndStartedPrograms(300ms), 0);  // the registry is empty now
    kill(unregistered, SIGKILL);
}

// The registry is a file the user can edit: a process that runs no program
// of this installation is never signalled, one whose program file was
// replaced while it ran still is.
TEST_F(ProcessesTest, OnlyThisInstallationsProgramsAreEnded) {
    namespace fs = std::filesystem;
    int foreign = StartProgram({"sleep", "30"});
    const fs::path replaced =
        fs::path(StandInProgram()).parent_path() / (".replaced-" + std::to_string(getpid()));
    fs::copy_file(StandInProgram(), replaced, fs::copy_options::overwrite_existing);
    int updated = StartProgram({replaced.string()});
    ASSERT_GT(foreign, 0);
    ASSERT_GT(updated, 0);
    std::this_thread::sleep_for(100ms);
    // Linux now adds " (deleted)" to the target of the process's /proc exe link, so comparing the
    // bare path would no longer recognise it.
    fs::remove(replaced);
    EXPECT_FALSE(IsInstallationProgram(foreign));
    EXPECT_TRUE(IsInstallationProgram(updated));
    EXPECT_TRUE(RegisterStarted(foreign));
    EXPECT_TRUE(RegisterStarted(updated));

    EXPECT_EQ(EndStartedPrograms(300ms), 1);
    EXPECT_TRUE(IsRunning(foreign));
    EXPECT_FALSE(IsRunning(updated));
    kill(foreign, SIGKILL);
}

// The installation's other programs may lie in a folder of their own.
TEST_F(ProcessesTest, ProgramsOfAGivenFolderAreEndedToo) {
    TempFolder other;
    std::filesystem::copy_file(StandInProgram(), other / "swingara");
    int pid = StartProgram({other / "swingara"});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(IsInstallationProgram(pid));
    EXPECT_TRUE(IsInstallationProgram(pid, {"", other.path()}));
    ASSERT_TRUE(RegisterStarted(pid));
    EXPECT_EQ(EndStartedPrograms(300ms, {other.path()}), 1);
    EXPECT_FALSE(IsRunning(pid));
}

TEST_F(ProcessesTest, ReusedProcessIdIsNeverSignalled) {
    // An entry whose process id now belongs to another process (this test).
    std::string text = std::to_string(getpid()) + " 1\n";
    ASSERT_TRUE(WriteFileAtomic(StartedProgramsFile(), text));
    // Matching on the pid alone would signal the test process itself.
    EXPECT_EQ(EndStartedPrograms(100ms), 0);
}

TEST_F(ProcessesTest, RegistryNeedsTheSettingsFolder) {
    std::filesystem::remove_all(home / "Settings");
    int pid = StartProgram({"sleep", "5"});
    EXPECT_FALSE(RegisterStarted(pid));
    kill(pid, SIGKILL);
}

TEST_F(ProcessesTest, DesktopOpenerGetsThePath) {
    TempFolder bin;
    bin.Write("opener", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/seen\"\n");
    chmod((bin / "opener").c_str(), 0755);
    ASSERT_TRUE(OpenWithDesktop("/a path/with 'quotes'.pdf", bin / "opener"));
    // There is no pid to wait for here, so the text the script writes beside itself is the sign
    // that it ran.
    for (int i = 0; i < 200 && bin.Read("seen").empty(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(bin.Read("seen"), "/a path/with 'quotes'.pdf");
}

}  // namespace
}  // namespace sys
