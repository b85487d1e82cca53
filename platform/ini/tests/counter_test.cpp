/*
 * Checks the drawing of numbers from a shared counter and the locked read-change-write beneath
 * such updates, on real files in a temporary folder. The first tests run in one process and look
 * at rounding, wrap-around, failures and whether the file is replaced. The last forks two
 * processes that draw from one counter at once, then merges what each noted down to find a number
 * given twice or lost.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/basic/error.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"

namespace modINI {
namespace {

using sys::testing::TempFolder;

// The allocation-number rule: 1000 ... 9999, then 1000 again.
long NextAlloc(long n) { return n > 9998 ? 1000 : n + 1; }

TEST(TakeNextNumber, TakesTheStoredNumberAndStoresTheNext) {
    TempFolder home;
    home.MakeFolder("Settings");
    const std::string file = home / "Settings/Quorvex.ini";
    EXPECT_EQ(TakeNextNumber(file, "general", "AllocN", "1000", NextAlloc), 1000);
    EXPECT_EQ(ReadIni("General", "AllocN", "", file), "1001");
    // 9999 is still handed out; the rule then stores 1000 rather than 10000.
    WriteIni("general", "AllocN", "9999", file);
    EXPECT_EQ(TakeNextNumber(file, "GENERAL", "allocn", "1000", NextAlloc), 9999);
    EXPECT_EQ(ReadIni("general", "AllocN", "", file), "1000");
    // A stored fraction is rounded, halves to even.
    WriteIni("general", "AllocN", "1000.7", file);
    EXPECT_EQ(TakeNextNumber(file, "general", "AllocN", "1000", NextAlloc), 1001);
    WriteIni("general", "AllocN", "1000.5", file);
    EXPECT_EQ(TakeNextNumber(file, "general", "AllocN", "1000", NextAlloc), 1000);

    WriteIni("general", "AllocN", "abc", file);
    // The conversion fails before anything is stored, so the counter keeps its text.
    EXPECT_THROW(TakeNextNumber(file, "general", "AllocN", "1000", NextAlloc), basic::RuntimeError);
    EXPECT_EQ(ReadIni("general", "AllocN", "", file), "abc");  // left as it was

    // Without the folder there is no place for the lock file, so no number is drawn and the
    // default is not given out either.
    std::filesystem::remove_all(home / "Settings");
    EXPECT_EQ(TakeNextNumber(file, "general", "AllocN", "1000", NextAlloc), std::nullopt);
}

TEST(UpdateIni, LeavesTheFileAloneWhenNothingChanges) {
    TempFolder home;
    home.MakeFolder("Settings");
    const std::string file = home / "Settings/Quorvex.ini";
    std::string seen;
    // Returning nothing means "leave it": the call still counts as a success, and no settings file
    // is created just to hold the default.
    EXPECT_TRUE(UpdateIni("general", "QuoteID", "NEW", file, [&](const std::string& v) {
        seen = v;
        return std::optional<std::string>();
    }));
    EXPECT_EQ(seen, "NEW");
    EXPECT_FALSE(std::filesystem::exists(file));

    // Writing the value already there does not replace the file.
    WriteIni("general", "QuoteID", "10000", file);
    // A changed file is written as a temporary one and renamed into place, which gives it another
    // inode. The same inode therefore shows that no replacement took place.
    auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(stat(file.c_str(), &st), 0);
        return st.st_ino;
    };
    const ino_t before = inode();
    EXPECT_TRUE(WriteIni("General", "QuoteID", "10000", file));
    EXPECT_EQ(inode(), before);
    EXPECT_TRUE(UpdateIni("general", "QuoteID", "NEW", file,
                          [](const std::string& v) { return std::optional<std::string>(v); }));
    EXPECT_EQ(inode(), before);
}

// Two programs drawing numbers at once never get the same one, and none is lost.
TEST(TakeNextNumber, TwoProcessesNeverShareANumber) {
    TempFolder home;
    home.MakeFolder("Settings");
    const std::string file = home / "Settings/Quorvex.ini";
    WriteIni("general", "QuoteID", "10000", file);
    WriteIni("CUSTOMER", "Name", "kept", file);
    constexpr int kEach = 200;
    // Wraps at 99999, far above the 400 draws made here, so each number must be new.
    auto next = [](long n) { return n >= 99999 ? 10000L : n + 1; };

    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            std::ofstream out(home / ("taken" + std::to_string(c)));
            for (int i = 0; i < kEach; ++i) {
                // A failed draw is noted as -1, which the checks on count and range below would
                // not let pass as a full run.
                auto n = TakeNextNumber(file, "General", "QuoteID", "NEW", next);
                out << (n ? *n : -1) << "\n";
            }
            // _exit runs no destructors, so the stream must be closed first or its buffered
            // numbers would be lost. It also keeps the child from going on into the parent's
            // checks and from cleaning up `home`.
            out.close();
            _exit(0);
        }
    }
    // Both children must have ended before their lists are read, or a list could be incomplete.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<long> all;
    for (int c = 0; c < 2; ++c) {
        std::ifstream in(home / ("taken" + std::to_string(c)));
        long n;
        int count = 0;
        while (in >> n) {
            EXPECT_TRUE(all.insert(n).second) << n << " given twice";
            ++count;
        }
        EXPECT_EQ(count, kEach);
    }
    // Two times 200 draws from 10000 give 10000 to 10399 without a gap, and leave 10400 stored.
    ASSERT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(*all.begin(), 10000);
    EXPECT_EQ(*all.rbegin(), 10000 + 2 * kEach - 1);
    EXPECT_EQ(ReadIni("general", "QuoteID", "", file), std::to_string(10000 + 2 * kEach));
    // An unrelated section must survive the 400 rewrites by two processes.
    EXPECT_EQ(ReadIni("customer", "name", "", file), "kept");
}

}  // namespace
}  // namespace modINI
