// The test programs' offscreen application: ctest runs several side by side,
// each starting on its own description of the laptop's screen, whatever
// another one writes meanwhile.
#include "platform/qt/testing/offscreen_app.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

const char* const kChildFolder = "QUORVEX_OFFSCREEN_CHILD";

// Run alone in a fresh process by the test below (skipped otherwise): the
// application comes up on the laptop's screen, and leaves no file behind.
TEST(OffscreenApp, ChildStartsOnTheLaptopScreen) {
    const char* folder = std::getenv(kChildFolder);
    if (!folder) GTEST_SKIP() << "run by StartsOnItsOwnScreenWhileAnotherProgramWritesOne";
    qthost::testing::UseLaptopScreen(folder, "offscreen_child");
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "offscreen_screens.json") << "left behind";
}

// Another test program in the same build folder rewriting the description
// (truncated, then written) all the while this one starts.
TEST(OffscreenApp, StartsOnItsOwnScreenWhileAnotherProgramWritesOne) {
    if (std::getenv(kChildFolder)) GTEST_SKIP();
    std::string folderName =
        (std::filesystem::temp_directory_path() / "offscreen_app_test-XXXXXX").string();
    ASSERT_NE(mkdtemp(folderName.data()), nullptr);
    const char* folder = folderName.c_str();
    std::atomic<bool> done = false;
    std::thread other([&] {
        while (!done) std::ofstream(std::string(folder) + "/offscreen_screens.json") << R"({"scr)";
    });
    const std::string filter = "--gtest_filter=OffscreenApp.ChildStartsOnTheLaptopScreen";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()),
                    const_cast<char*>("--gtest_brief=1"), nullptr};
    setenv(kChildFolder, folder, 1);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ);
    unsetenv(kChildFolder);
    int status = -1;
    if (spawned == 0) waitpid(child, &status, 0);
    done = true;
    other.join();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(spawned, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the program started beside another one failed (status " << status << ")";
}

}  // namespace
