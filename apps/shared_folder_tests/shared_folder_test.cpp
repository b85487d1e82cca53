// A program folder shared by a group of users of one machine, as the README
// tells how to set it up: a folder of the group with its set-group-ID bit
// and group write. Two users of the group, neither its owner, run the
// programs as they are built: the first start fills the folder, and then
// both save quotes, one after the other and at the same moment, whatever
// umask the first one has.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apps/output_tests/program_cases.h"
#include "platform/sys/testing/other_user.h"

namespace {

namespace fs = std::filesystem;

// The shop's group and two of its users, none of them known to the system.
constexpr gid_t kShop = 61000;
constexpr uid_t kDana = 61001, kLee = 61002;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct UserRun {
    uid_t uid;
    const char* user;
    mode_t umask;
    const sys::testing::ReachableProgram* program;
    std::vector<std::string> args;
};

struct Started {
    const UserRun* run;
    pid_t pid;
    std::string output;
};

class SharedProgramFolder : public ::testing::TestWithParam<mode_t> {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "two users are taken only by root";
        std::string name = (fs::temp_directory_path() / "quorvex-shared-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = name;
        fs::permissions(root_, fs::perms(0755));
        home_ = root_ / "Quorvex";
        fs::create_directory(home_);
        ASSERT_EQ(chown(home_.c_str(), 0, kShop), 0);
        ASSERT_EQ(chmod(home_.c_str(), 02775), 0);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    Started Start(const UserRun& run) {
        const fs::path script = root_ / (std::to_string(runs_) + ".txt");
        Started started{&run, -1, (root_ / (std::to_string(runs_++) + ".out")).string()};
        const apps_testing::ProgramCase& steps =
            apps_testing::ProgramCaseOf(fs::path(run.program->path()).filename().c_str());
        std::ofstream(script) << "lenient\n" << steps.unit << steps.cutSheet << "messages\n";
        fs::permissions(script, fs::perms(0644));
        std::vector<std::string> args = {"--script", script.string()};
        args.insert(args.end(), run.args.begin(), run.args.end());
        started.pid = fork();
        if (started.pid == 0) {
            FILE* out = std::fopen(started.output.c_str(), "w");
            if (!out) _exit(120);
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
            setenv("QUORVEX_HOME", home_.c_str(), 1);
            setenv("USER", run.user, 1);
            unsetenv("DISPLAY");
            unsetenv("XDG_RUNTIME_DIR");
            umask(run.umask);
            run.program->Exec(args, run.uid, kShop);
        }
        return started;
    }

    // Waits for the run, two minutes at most, and checks it ended well and
    // was told of no folder it could not write.
    void Finish(const Started& started) {
        const UserRun& run = *started.run;
        int status = 0;
        const auto start = std::chrono::steady_clock::now();
        while (waitpid(started.pid, &status, WNOHANG) != started.pid) {
            if (std::chrono::steady_clock::now() - start > std::chrono::minutes(2))
                kill(started.pid, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string out = ReadFile(started.output);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(code, 0) << run.user << ": " << sys::testing::NotStartedCause(code) << "\n"
                           << out;
        EXPECT_EQ(out.find("cannot be written"), std::string::npos) << run.user << ":\n" << out;
        EXPECT_EQ(out.find("could not be"), std::string::npos) << run.user << ":\n" << out;
    }

    fs::path root_, home_;
    int runs_ = 0;
};

TEST_P(SharedProgramFolder, EveryUserOfTheGroupSavesQuotes) {
    const sys::testing::ReachableProgram hubara("hubara"), swingara("swingara");
    // The first start fills the folder.
    const UserRun first{kDana, "dana", GetParam(), &hubara, {}};
    Finish(Start(first));
    for (const auto& e : fs::recursive_directory_iterator(home_)) {
        const fs::perms mode = fs::symlink_status(e.path()).permissions();
        EXPECT_NE(mode & fs::perms::group_write, fs::perms::none) << e.path();
        if (e.is_directory()) {
            EXPECT_NE(mode & fs::perms::set_gid, fs::perms::none) << e.path();
        }
    }
    // Then the other user, in both kinds of program, while the first works.
    const UserRun at_once[] = {{kDana, "dana", GetParam(), &hubara, {}},
                               {kLee, "lee", 022, &hubara, {}},
                               {kLee, "lee", 022, &swingara, {"SA"}}};
    std::vector<Started> started;
    for (const UserRun& run : at_once) started.push_back(Start(run));
    for (const Started& s : started) Finish(s);
    const std::vector<std::string> all = apps_testing::QuoteRows((home_ / "Customer.db").string());
    const std::set<std::string> rows(all.begin(), all.end());
    EXPECT_EQ(rows.size(), 4u);
    for (const std::string& id : rows)
        EXPECT_TRUE(fs::is_regular_file(home_ / "Quotes" / (id + ".xml"))) << id;
}

// The umask of a user whose own group is his alone (the distribution's
// default for such users) and the stricter common one.
INSTANTIATE_TEST_SUITE_P(Umasks, SharedProgramFolder, ::testing::Values(mode_t{002}, mode_t{022}),
                         [](const auto& info) {
                             return info.param == 002 ? "umask002" : "umask022";
                         });

}  // namespace
