#include "platform/sys/processes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;
using testing::TempProgramFolder;

class ProcessesTest : public ::testing::Test {
  protected:
    void SetUp() override { home.MakeFolder("Settings"); }
    TempProgramFolder home;
};

TEST_F(ProcessesTest, ArgumentsReachTheProgramUntouchedByAShell) {
    std::string out = home / "out.txt";
    int pid =
        StartProgram({"sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "$HOME;x", "*"});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 200 && IsRunning(pid); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(IsRunning(pid));
    EXPECT_EQ(home.Read("out.txt"), "a b|$HOME;x|*|");
}

TEST_F(ProcessesTest, MissingProgramDoesNotStart) {
    EXPECT_EQ(StartProgram({"/nonexistent/program"}), -1);
    EXPECT_EQ(StartProgram({}), -1);
}

TEST_F(ProcessesTest, RegisteredProgramsEndWithTermOrKill) {
    int polite = StartProgram({"sleep", "30"});
    int stubborn = StartProgram({"sh", "-c", "trap '' TERM; exec sleep 30"});
    int unregistered = StartProgram({"sleep", "30"});
    ASSERT_GT(polite, 0);
    ASSERT_GT(stubborn, 0);
    std::this_thread::sleep_for(100ms);  // let the trap be set
    EXPECT_TRUE(RegisterStarted(polite));
    EXPECT_TRUE(RegisterStarted(stubborn));

    EXPECT_EQ(EndStartedPrograms(300ms), 2);
    EXPECT_FALSE(IsRunning(polite));
    EXPECT_FALSE(IsRunning(stubborn));
    EXPECT_TRUE(IsRunning(unregistered));
    EXPECT_EQ(EndStartedPrograms(300ms), 0);  // the registry is empty now
    kill(unregistered, SIGKILL);
}

TEST_F(ProcessesTest, ReusedProcessIdIsNeverSignalled) {
    // An entry whose process id now belongs to another process (this test).
    std::string text = std::to_string(getpid()) + " 1\n";
    ASSERT_TRUE(WriteFileAtomic(StartedProgramsFile(), text));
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
    for (int i = 0; i < 200 && bin.Read("seen").empty(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(bin.Read("seen"), "/a path/with 'quotes'.pdf");
}

}  // namespace
}  // namespace sys
