// The output path of the six programs, each run as it is built: a quote
// saved from a cut sheet that is then saved as PDF and submitted, on a
// program folder that works against it. On an empty folder the program
// makes what it needs and the quote opens again; with no room on the disk,
// a cut-sheet folder that takes no file, or a link (naming nothing or
// another user's file) at every file it writes, nothing incomplete is saved
// or sent, nothing is written outside the folder and the dealer is told;
// runs killed at any moment leave no quote row without its unit file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/output_tests/program_cases.h"
#include "platform/sys/temp_files.h"
#include "platform/sys/testing/other_user.h"
#include "platform/sys/user.h"

namespace {

namespace fs = std::filesystem;
constexpr uid_t kNobody = sys::testing::kOrdinaryUid;
using apps_testing::kPrograms;
using apps_testing::ProgramCase;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// What a child run is given beyond its program folder.
struct RunLimits {
    rlim_t fileSize = RLIM_INFINITY;         // no file grows past this
    bool ordinaryUser = false;               // runs as nobody when the test is root
    std::chrono::milliseconds killAfter{0};  // 0: runs to its end
};

struct RunResult {
    bool exited = false;  // ended by itself, not by a signal
    int status = -1;
    std::string out;
};

class OutputPath : public ::testing::TestWithParam<ProgramCase> {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "quorvex-output-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = name;
        fs::permissions(root_, fs::perms::all);  // an ordinary user reaches below
        home_ = root_ / "home";
        outside_ = root_ / "outside";
        fs::create_directories(outside_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(home_ / "CutSheets", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    const ProgramCase& P() const { return GetParam(); }
    bool HeavyGlass() const { return std::string(P().binary) != "hubara"; }

    // The delivered data, and the working folders a link is planted in.
    void FillFolder() {
        fs::copy(QUORVEX_SHARE_DIR, home_, fs::copy_options::recursive);
        fs::create_directories(home_ / "Quotes");
        fs::create_directories(home_ / "CutSheets");
    }

    // The delivered data in a folder of its own again, and nothing outside.
    void FillFreshFolders() {
        fs::remove_all(home_);
        fs::remove_all(outside_);
        fs::create_directories(outside_);
        FillFolder();
    }

    // The unit, its cut sheet saved as a quote, as PDF and submitted.
    std::string Scenario() const {
        return std::string("lenient\n") + P().unit + P().cutSheet + "print cmbPage.ListCount\n" +
               "file " + (home_ / "out.pdf").string() + "\nclick " + P().savePdf + "\n" +
               "answer \"Enter email address to return\" -> dana@harbor.test\n" +
               "click cmdSubmit\n";
    }

    RunResult Run(const std::string& scenario, const RunLimits& limits = {}) {
        const fs::path script = root_ / "scenario.txt", output = root_ / "output.txt";
        WriteFile(script, scenario);
        std::vector<std::string> args = {"--script", script.string()};
        if (HeavyGlass()) args.push_back("SA");
        // The ordinary user may not reach the build (a checkout in a 0700
        // home): it runs a copy it can reach.
        std::optional<sys::testing::ReachableProgram> copy;
        if (limits.ordinaryUser && geteuid() == 0) copy.emplace(P().binary);
        const std::string bin = (fs::path(QUORVEX_BINARY_DIR) / "bin" / P().binary).string();
        const pid_t child = fork();
        if (child == 0) {
            FILE* out = std::fopen(output.c_str(), "w");
            if (!out) _exit(120);
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
            setenv("QUORVEX_HOME", home_.c_str(), 1);
            unsetenv("DISPLAY");
            if (limits.fileSize != RLIM_INFINITY) {
                signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
                rlimit limit{limits.fileSize, limits.fileSize};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (copy) copy->Exec(args);
            sys::testing::ExecAs(geteuid(), getegid(), "", bin, args);
        }
        int status = 0;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (waitpid(child, &status, WNOHANG) == child) break;
            const auto ran = std::chrono::steady_clock::now() - start;
            if ((limits.killAfter.count() > 0 && ran >= limits.killAfter) ||
                ran > std::chrono::seconds(120))
                kill(child, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        RunResult r;
        r.exited = WIFEXITED(status);
        r.status = r.exited ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(output);
        const std::string notStarted = r.exited ? sys::testing::NotStartedCause(r.status) : "";
        if (!notStarted.empty()) ADD_FAILURE() << P().binary << ": " << notStarted << "\n" << r.out;
        if (WIFSIGNALED(status))
            r.out += "\n(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
        return r;
    }

    std::vector<std::string> QuoteRows() const {
        return apps_testing::QuoteRows((home_ / "Customer.db").string());
    }

    // An XML file written whole: its root element closed at its end.
    static bool WholeUnitFile(const fs::path& path) {
        if (fs::is_symlink(path) || !fs::is_regular_file(path)) return false;
        std::string text = ReadFile(path);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        size_t open = text.find('<');
        while (open != std::string::npos && (text.compare(open, 2, "<?") == 0))
            open = text.find('<', open + 1);
        if (open == std::string::npos) return false;
        const size_t end = text.find_first_of(" />", open + 1);
        const std::string root = text.substr(open + 1, end - open - 1);
        const std::string closing = "</" + root + ">";
        return (text.size() >= closing.size() &&
                text.compare(text.size() - closing.size(), closing.size(), closing) == 0) ||
               text.compare(end, 2, "/>") == 0 || text.compare(end, 3, " />") == 0;
    }

    // Every row has its unit file, and every unit file is whole.
    void ExpectNoRowWithoutItsFile() const {
        for (const std::string& id : QuoteRows())
            EXPECT_TRUE(WholeUnitFile(home_ / "Quotes" / (id + ".xml"))) << "quote " << id;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(home_ / "Quotes", ec)) {
            // A link planted there and passed over is no file of the run.
            if (e.path().extension() != ".xml" || e.is_symlink()) continue;
            EXPECT_TRUE(WholeUnitFile(e.path())) << e.path();
        }
    }

    // A PDF of the sheet has all its pages or is not there.
    void ExpectNoIncompletePdf(int pages) const {
        for (const fs::path& pdf : {home_ / "out.pdf", home_ / P().pdfFile}) {
            if (!fs::exists(pdf)) continue;
            const std::string text = ReadFile(pdf);
            EXPECT_EQ(Count(text, "/Type /Page") - Count(text, "/Type /Pages"), pages) << pdf;
        }
    }

    static bool Told(const std::string& out) {
        for (const char* what : {"could not be written", "cannot be written", "cannot take new",
                                 "not complete", "Disk full"})
            if (out.find(what) != std::string::npos) return true;
        return false;
    }

    // The files the run writes at fixed names, each a link to `outside_`.
    std::vector<std::string> LinkedTargets() const {
        return {"Quotes/10000.xml", "Quotes/myDxf-" + sys::UserName() + ".xml", P().dataFile,
                P().pdfFile, "out.pdf"};
    }

    int Pages(const std::string& out) const {
        const size_t at = out.find("cmbPage.ListCount=");
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + 18));
    }

    fs::path root_, home_, outside_;
};

// A first start on an empty folder fills it, builds the cut sheet and
// saves the quote, which opens again.
TEST_P(OutputPath, AnEmptyFolderGivesACutSheetAndAQuoteThatOpensAgain) {
    RunResult r = Run(Scenario());
    ASSERT_TRUE(r.exited) << r.out;
    EXPECT_GT(Pages(r.out), 0) << r.out;
    EXPECT_FALSE(Told(r.out)) << r.out;
    EXPECT_EQ(QuoteRows(), std::vector<std::string>{"10000"});
    ExpectNoRowWithoutItsFile();
    ExpectNoIncompletePdf(Pages(r.out));
    EXPECT_TRUE(fs::exists(home_ / "out.pdf"));
    if (!HeavyGlass()) return;
    // Hubara's browser hands the quote over; the next start opens it.
    const std::string section = std::string(P().binary) == "glidara" ? "DereVevo" : P().binary;
    RunResult again = Run("lenient\nsetting " + section + " " + sys::UserName() +
                          "_Quote 10000\nprint-state CurrentQuote\n");
    EXPECT_NE(again.out.find("CurrentQuote=10000"), std::string::npos) << again.out;
}

// A customer database that is locked, no database or damaged: the dealer
// is told which and what to do, and nothing is written into the file.
TEST_P(OutputPath, AFaultyCustomerDatabaseIsNamedAndNeverWritten) {
    struct Fault {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* told;
    };
    static constexpr const char* kDamaged =
        "/Customer.db is damaged, so nothing more is written into it. Replace it with your last "
        "backup copy of Customer.db, then open the program again.";
    const auto zeroPage = [](const fs::path& db, int page) {
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp((page - 1) * 4096);
        f << std::string(4096, '\0');
    };
    const Fault faults[] = {
        {"emptied", [](const fs::path& db) { fs::resize_file(db, 0); },
         "is not a database: it is empty"},
        {"header overwritten",
         [](const fs::path& db) {
             std::fstream(db, std::ios::in | std::ios::out | std::ios::binary) << "overwritten";
         },
         "is not a database"},
        {"index page zeroed", [&](const fs::path& db) { zeroPage(db, 3); }, kDamaged},
        // The stock glass table's page: neither the open nor the first
        // write reads it, only the check the program asks for before writing.
        {"a page no write reads zeroed",
         [&](const fs::path& db) {
             sqlite3* c = nullptr;
             sqlite3_stmt* root = nullptr;
             ASSERT_EQ(sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
             ASSERT_EQ(sqlite3_prepare_v2(
                           c, "SELECT rootpage FROM sqlite_schema WHERE name = 'StockGlass'", -1,
                           &root, nullptr),
                       SQLITE_OK);
             ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
             const int page = sqlite3_column_int(root, 0);
             sqlite3_finalize(root);
             sqlite3_close(c);
             zeroPage(db, page);
         },
         kDamaged},
        {"cut short", [](const fs::path& db) { fs::resize_file(db, 3 * 4096); }, kDamaged},
        {"locked", nullptr, "is in use by another program or user"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        std::error_code ec;
        fs::remove_all(home_, ec);
        FillFolder();
        const fs::path db = home_ / "Customer.db";
        if (fault.make) fault.make(db);
        // Read before the lock is taken: closing any descriptor of the file
        // would let this process's locks go.
        const std::string before = ReadFile(db);
        sqlite3* holder = nullptr;
        if (!fault.make) {
            ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        // Locked, every read waits its while: the unit alone reads it.
        RunResult r = Run("lenient\n" + std::string(P().unit) + (holder ? "" : P().cutSheet));
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        EXPECT_TRUE(r.exited) << r.out;
        EXPECT_NE(r.out.find(fault.told), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(db.string()), std::string::npos) << r.out;
        EXPECT_EQ(ReadFile(db), before);
        EXPECT_EQ(r.out.find("Not a valid password"), std::string::npos) << r.out;
    }
}

// A start clears the page pictures its user's killed run of the same
// program left, in either case of their digits, and nothing else: not a
// colleague's (his preview may be open), not another program's, not a file
// that only looks like one.
TEST_P(OutputPath, AStartClearsOnlyItsOwnUsersStalePagePictures) {
    FillFolder();
    const std::string binary = P().binary;
    const std::string word =
        binary == "hubara" ? "LmoHinge"
        : binary == "glidara"
            ? "DereVevo"
            : std::string(1, static_cast<char>(std::toupper(binary[0]))) + binary.substr(1);
    const std::string other = binary == "hubara" ? "Swingara" : "LmoHinge";
    const std::string user = sys::UserName();
    const fs::path cutSheets = home_ / "CutSheets";
    const std::vector<std::string> cleared = {user + "-" + word + "-00A1B2.jpg",
                                              user + "-" + word + "-00c3d4.jpg"};
    const std::vector<std::string> kept = {
        "dana-" + word + "-00A1B2.jpg", user + "-" + other + "-00A1B2.jpg",
        user + "-" + word + "-00A1BZ.jpg", user + "-" + word + "-00A1B2.jpg.txt"};
    for (const auto& names : {cleared, kept})
        for (const std::string& name : names) WriteFile(cutSheets / name, "picture");
    RunResult r = Run("lenient\n" + std::string(P().unit));
    EXPECT_TRUE(r.exited) << r.out;
    for (const std::string& name : cleared) EXPECT_FALSE(fs::exists(cutSheets / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(cutSheets / name)) << name;
}

// No room on the disk, or a cut-sheet folder that takes no file: what is
// saved is whole, no PDF leaves with pages missing, and the dealer is told.
TEST_P(OutputPath, NoRoomOrAReadOnlyCutSheetFolderSavesNothingIncomplete) {
    FillFolder();
    const int pages = Pages(Run(Scenario()).out);
    ASSERT_GT(pages, 0);
    struct Case {
        const char* name;
        RunLimits limits;
    };
    for (const Case& c : {Case{"no room", {.fileSize = 48 << 10}},
                          Case{"read-only CutSheets", {.ordinaryUser = true}}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home_);
        FillFolder();
        if (c.limits.ordinaryUser) {
            for (const auto& e : fs::recursive_directory_iterator(home_))
                EXPECT_EQ(lchown(e.path().c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(lchown(home_.c_str(), kNobody, kNobody), 0);
            fs::permissions(home_ / "CutSheets", fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_read |
                                                     fs::perms::others_read);
        }
        RunResult r = Run(Scenario(), c.limits);
        EXPECT_TRUE(r.exited) << r.out;
        EXPECT_TRUE(Told(r.out)) << r.out;
        ExpectNoRowWithoutItsFile();
        ExpectNoIncompletePdf(pages);
        EXPECT_TRUE(fs::is_empty(outside_));
    }
}

// A link at every file the run writes, naming nothing or another user's
// file: each is replaced by the program's own file and nothing outside the
// folder is made or changed.
TEST_P(OutputPath, LinksAtTheTargetsAreReplacedAndNothingOutsideIsWritten) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "links to existing files" : "links that name nothing");
        FillFreshFolders();
        int k = 0;
        for (const std::string& target : LinkedTargets()) {
            const fs::path other = outside_ / ("file" + std::to_string(++k));
            if (existing) WriteFile(other, "another user's file");
            fs::create_directories((home_ / target).parent_path());
            fs::create_symlink(other, home_ / target);
        }
        RunResult r = Run(Scenario());
        EXPECT_TRUE(r.exited) << r.out;
        ExpectNoRowWithoutItsFile();
        int outsideFiles = 0;
        for (const auto& e : fs::directory_iterator(outside_)) {
            ++outsideFiles;
            EXPECT_EQ(ReadFile(e.path()), "another user's file") << e.path();
        }
        EXPECT_EQ(outsideFiles, existing ? k : 0);
        for (const std::string& target : LinkedTargets()) {
            if (existing && target == "Quotes/10000.xml") continue;  // passed over
            EXPECT_FALSE(fs::is_symlink(home_ / target)) << target;
        }
    }
}

// Runs killed at moments spread over a whole run leave no quote row
// without its unit file.
TEST_P(OutputPath, KilledRunsLeaveNoRowWithoutItsFile) {
    FillFolder();
    const auto start = std::chrono::steady_clock::now();
    Run(Scenario());
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    constexpr int kKills = 5;
    for (int i = 1; i <= kKills; ++i) {
        Run(Scenario(),
            {.killAfter = std::max(std::chrono::milliseconds(1), whole * i / (kKills + 1))});
        ExpectNoRowWithoutItsFile();
    }
}

INSTANTIATE_TEST_SUITE_P(SixPrograms, OutputPath, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.binary); });

// What other users of a shared program folder may put in the way: a link
// or a lock held at the settings' lock file, a link at the settings file, a
// program of theirs named in the settings, and the temporaries a killed
// save left. A test of its own (it waits out held locks).
class Guards : public OutputPath {
  protected:
    std::string Settings() const { return (home_ / "Settings/Quorvex.ini").string(); }
    // The delivered settings with `lines` added to section [general].
    void AddSettings(const std::string& lines) const {
        std::string text = ReadFile(Settings());
        const size_t at = text.find("Outlook=False");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 13, "Outlook=True\n" + lines);
        WriteFile(Settings(), text);
    }
};

TEST_P(Guards, ALinkOrAHeldLockAtTheSettingsLockIsToldAndHoldsNothing) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link naming nothing" : "held by a user who may only read it");
        fs::remove_all(home_);
        FillFolder();
        const fs::path lock = Settings() + ".lock";
        int holder = -1;
        if (link) {
            fs::create_symlink(outside_ / "nothing", lock);
        } else {
            WriteFile(lock, "");
            fs::permissions(lock,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            holder = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(flock(holder, LOCK_SH), 0);
        }
        RunResult r = Run("lenient\n" + std::string(P().unit) + P().cutSheet,
                          {.killAfter = std::chrono::seconds(60)});
        if (holder >= 0) close(holder);
        EXPECT_TRUE(r.exited) << r.out;
        EXPECT_NE(r.out.find(lock.string() + (link ? " is a link, which is not followed"
                                                   : " is held by another user or program")),
                  std::string::npos)
            << r.out;
        EXPECT_TRUE(fs::is_empty(outside_));
        ExpectNoRowWithoutItsFile();
    }
}

// Another user's link at the settings file is not followed: the file it
// names stays as it was and no lock file is made beside it.
TEST_P(Guards, AnotherUsersLinkAtTheSettingsFileIsNotWrittenThrough) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    FillFolder();
    const fs::path theirs = outside_ / "Quorvex.ini";
    fs::rename(Settings(), theirs);
    const std::string before = ReadFile(theirs);
    fs::create_symlink(theirs, Settings());
    ASSERT_EQ(lchown(Settings().c_str(), kNobody, kNobody), 0);
    RunResult r = Run("lenient\n" + std::string(P().unit) + P().cutSheet);
    EXPECT_TRUE(r.exited) << r.out;
    EXPECT_EQ(ReadFile(theirs), before);
    EXPECT_FALSE(fs::exists(outside_ / "Quorvex.ini.lock"));
    EXPECT_NE(r.out.find(Settings() + " is a link owned by another user, which is not followed"),
              std::string::npos)
        << r.out;
}

// A mail program and a submit program named in a settings file that the
// folder's group may change are not started, naming the setting; named in
// this user's own settings, they are.
TEST_P(Guards, OnlyProgramsTheUserCouldHaveChosenAreStarted) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to share a folder with another group";
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "a settings file the group may change" : "his own settings file");
        FillFreshFolders();
        const std::string opener = (outside_ / "opener").string();
        const std::string submit = (outside_ / "submit").string();
        for (const std::string& program : {opener, submit}) {
            WriteFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
            fs::permissions(program, fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
        }
        AddSettings("MailOpener=" + opener + "\nSubmitProgram=" + submit + "\n");
        if (shared) {
            const fs::path settings = home_ / "Settings";
            ASSERT_EQ(chown(settings.c_str(), 0, kNobody), 0);
            ASSERT_EQ(chmod(settings.c_str(), 02775), 0);
            ASSERT_EQ(chown(Settings().c_str(), 0, kNobody), 0);
            ASSERT_EQ(chmod(Settings().c_str(), 0664), 0);
        }
        RunResult r = Run("lenient\n" + std::string(P().unit) + P().cutSheet +
                          "answer \"Enter email address to return\" -> dana@harbor.test\n"
                          "click cmdSubmit\ntype cmbAddress shop@harbor.test\nclick SendE\n");
        EXPECT_TRUE(r.exited) << r.out;
        // A refused program was never started; one started is given time.
        for (const std::string& program : {opener, submit}) {
            for (int i = 0; i < 500 && !shared && !fs::exists(program + ".ran"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            EXPECT_EQ(fs::exists(program + ".ran"), !shared) << program << "\n" << r.out;
        }
        for (const char* key : {"MailOpener", "SubmitProgram"}) {
            const std::string told =
                std::string("the setting ") + key + " of section [General] names";
            EXPECT_EQ(r.out.find(told) != std::string::npos, shared) << key << "\n" << r.out;
        }
    }
}

// A save locks only a quote's own file, and lets the lock file go with the
// lock: an exported unit file and the program's data file (written for a
// mail or a submit) leave none beside them, nor does a quote.
TEST_P(Guards, NoLockFileStaysBesideWhatIsSaved) {
    FillFolder();
    const fs::path exported = outside_ / "unit.xml";
    RunResult r = Run("lenient\n" + std::string(P().unit) + P().cutSheet +
                      (HeavyGlass() ? "" : "file " + exported.string() + "\nclick mnuExport\n") +
                      "answer \"Enter email address to return\" -> dana@harbor.test\n"
                      "click cmdSubmit\n");
    EXPECT_TRUE(r.exited) << r.out;
    EXPECT_TRUE(fs::exists(home_ / P().dataFile)) << r.out;
    if (!HeavyGlass()) {
        EXPECT_TRUE(fs::exists(exported)) << r.out;
    }
    std::string locks;
    for (const fs::path& folder : {home_ / "Quotes", home_ / "CutSheets", outside_})
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.path().extension() == ".lock") locks += e.path().string() + "\n";
    EXPECT_EQ(locks, "");
}

// A start clears the temporaries that killed saves left (its own user's or
// not) once they have lain a while, and none that a live program still
// writes, however long it has been at it.
TEST_P(Guards, AStartClearsTheTemporariesADeadSaveLeftAndNoneOfALiveOnes) {
    FillFolder();
    const std::vector<std::string> targets = {Settings(), (home_ / "Quotes/10023.xml").string()};
    const pid_t killed = fork();
    if (killed == 0) {
        std::string temp;
        for (const std::string& target : targets)
            if (sys::CreateTempBeside(target, &temp, false) < 0) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(killed, &status, 0);
    std::vector<std::string> dead;
    for (const std::string& target : targets)
        for (const auto& e : fs::directory_iterator(fs::path(target).parent_path()))
            if (sys::IsTempFileName(e.path().filename().string())) dead.push_back(e.path());
    ASSERT_EQ(dead.size(), 2u);
    std::string live;
    const int liveFd = sys::CreateTempBeside(targets[1], &live, false);
    ASSERT_GE(liveFd, 0);
    const auto now = fs::file_time_type::clock::now();
    for (const std::string& temp : dead) fs::last_write_time(temp, now - std::chrono::seconds(10));
    fs::last_write_time(live, now - std::chrono::hours(1));
    RunResult r = Run("lenient\n" + std::string(P().unit));
    EXPECT_TRUE(r.exited) << r.out;
    for (const std::string& temp : dead) EXPECT_FALSE(fs::exists(temp)) << temp;
    EXPECT_TRUE(fs::exists(live));
    close(liveFd);
}

INSTANTIATE_TEST_SUITE_P(SixPrograms, Guards, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.binary); });

}  // namespace
