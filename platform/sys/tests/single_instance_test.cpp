/*
 * Checks that one copy of a program runs per name and installation, and that later starts can
 * knock on the running one. Acquire takes the lock and the destructor gives it up, so the tests
 * end a copy by destroying its object. NotifyRunning sends a knock, with or without a message, and
 * the running copy handles it when it calls ProcessKnocks. Lock files lie in the folder that
 * XDG_RUNTIME_DIR names, which the fixture points at a temporary one.
 */
#include "platform/sys/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;
using testing::TempProgramFolder;

class SingleInstanceTest : public ::testing::Test {
  protected:
    TempFolder runtime;
    TempProgramFolder home;
    // Must be declared after runtime, whose path it reads: members are built in this order and
    // destroyed in reverse, so the variable is restored before the folder goes.
    ScopedEnv r{"XDG_RUNTIME_DIR", runtime.path()};
};

TEST_F(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<SingleInstance>("hubara");
    ASSERT_TRUE(first->Acquire());
    SingleInstance second("hubara");
    EXPECT_FALSE(second.Acquire());
    SingleInstance other("swingara");
    EXPECT_TRUE(other.Acquire());
    first.reset();
    // The same object may try again after a refusal; it need not be rebuilt.
    EXPECT_TRUE(second.Acquire());
}

// The running-copy folder keeps no lock for every program folder ever
// used: an ended copy takes its lock file along, and a start removes those
// that killed copies left, never a running copy's.
TEST_F(SingleInstanceTest, NoLockFileOutlivesItsCopy) {
    // Gives the name of each lock file followed by a newline, so counting newlines counts the
    // locks.
    auto names = [&] {
        std::string all;
        for (const auto& e : std::filesystem::directory_iterator(runtime.path()))
            if (e.path().extension() == ".lock") all += e.path().filename().string() + "\n";
        return all;
    };
    runtime.Write("quorvex-swingara-0123456789abcdef.lock", "");
    runtime.Write("quorvex-swingara-0123456789abcdef.sock", "");
    SingleInstance running("axlara");
    ASSERT_TRUE(running.Acquire());
    const std::string held = names();
    // A count of 1 shows that this Acquire already swept the planted lock file; had it stayed, the
    // count would be 2.
    ASSERT_EQ(std::count(held.begin(), held.end(), '\n'), 1) << held;
    {
        SingleInstance other("hubara", runtime.path());
        ASSERT_TRUE(other.Acquire());
        EXPECT_FALSE(runtime.Exists("quorvex-swingara-0123456789abcdef.lock"));
        EXPECT_FALSE(runtime.Exists("quorvex-swingara-0123456789abcdef.sock"));
        EXPECT_NE(names(), held);
    }
    // The inner copy's destructor took its own lock file along and left the running copy's in
    // place.
    EXPECT_EQ(names(), held);
    SingleInstance second("axlara");
    EXPECT_FALSE(second.Acquire());
}

// A start sweeps the lock files killed copies left, locking each while it
// looks: a start of another installation that meets the sweep's hold on its
// own new lock file is not refused as a second copy.
TEST_F(SingleInstanceTest, AStartIsNotRefusedForAnotherInstallationsSweep) {
    TempFolder otherHome;
    auto starts = [](const std::string& installation, int* refused) {
        // The temporary object dies at the end of the statement, so each of the 3000 rounds takes
        // the lock and gives it up again. That makes the two threads create, sweep and remove lock
        // files against each other.
        for (int i = 0; i < 3000; ++i)
            *refused += !SingleInstance("hubara", installation).Acquire();
    };
    int refusedHere = 0, refusedThere = 0;
    // Each thread counts into its own variable, read only after the join, so no atomic is needed.
    std::thread there(starts, otherHome.path(), &refusedThere);
    starts(home.path(), &refusedHere);
    there.join();
    EXPECT_EQ(refusedHere, 0);
    EXPECT_EQ(refusedThere, 0);
}

TEST_F(SingleInstanceTest, InstallationsDoNotShareTheLock) {
    SingleInstance a("hubara");
    ASSERT_TRUE(a.Acquire());
    TempFolder otherHome;
    SingleInstance b("hubara", otherHome.path());
    EXPECT_TRUE(b.Acquire());
}

TEST_F(SingleInstanceTest, KnockReachesTheRunningCopy) {
    EXPECT_FALSE(SingleInstance::NotifyRunning("hubara"));
    SingleInstance running("hubara");
    ASSERT_TRUE(running.Acquire());
    int raised = 0;
    running.OnKnock([&] { ++raised; });
    EXPECT_GE(running.KnockDescriptor(), 0);
    EXPECT_EQ(running.ProcessKnocks(), 0);
    EXPECT_TRUE(SingleInstance::NotifyRunning("hubara"));
    EXPECT_TRUE(SingleInstance::NotifyRunning("hubara"));
    EXPECT_FALSE(SingleInstance::NotifyRunning("axlara"));
    // Knocks queue up and are not merged: two sent before this call return 2 and run the callback
    // twice. The refused knock for the other name adds nothing.
    EXPECT_EQ(running.ProcessKnocks(), 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(SingleInstanceTest, KnockCarriesItsMessageCutToTheLimit) {
    SingleInstance running("swingara");
    ASSERT_TRUE(running.Acquire());
    std::vector<std::string> got;
    running.OnMessage([&](const std::string& m) { got.push_back(m); });
    ASSERT_TRUE(SingleInstance::NotifyRunning("swingara", "", "handover\nquote=12"));
    ASSERT_TRUE(SingleInstance::NotifyRunning("swingara"));
    ASSERT_TRUE(SingleInstance::NotifyRunning("swingara", "",
                                              std::string(SingleInstance::kMaxMessage + 10, 'x')));
    EXPECT_EQ(running.ProcessKnocks(), 3);
    // The knock sent without a message reaches the callback too, and messages arrive in the order
    // they were sent.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "handover\nquote=12");
    EXPECT_EQ(got[1], "");
    EXPECT_EQ(got[2].size(), SingleInstance::kMaxMessage);
}

TEST_F(SingleInstanceTest, CopyThatDiedLeavesNoLockAndNoDeadSocket) {
    pid_t child = fork();
    if (child == 0) {
        SingleInstance crashed("hubara");
        // The exit status tells the parent whether the child held the lock; without that, the
        // checks below would prove nothing about a dead copy.
        _exit(crashed.Acquire() ? 0 : 1);  // no clean-up, as after a crash
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(SingleInstance::NotifyRunning("hubara"));
    SingleInstance next("hubara");
    ASSERT_TRUE(next.Acquire());
    EXPECT_TRUE(SingleInstance::NotifyRunning("hubara"));
    EXPECT_EQ(next.ProcessKnocks(), 1);
}

}  // namespace
}  // namespace sys
