// SharedControls' small procedures: the address scheme, the maker's web
// addresses, downloads from a local HTTP server, the quiet delete, the help
// viewer and the towel-bar and empty-array helpers.
#include "main/library/help_web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/error.h"
#include "platform/sys/testing/local_http_server.h"

namespace hubara::SharedControls {
namespace {

using hubara::testing::ProgramFolderFixture;
using sys::testing::LocalHttpServer;

// Works on a program folder of its own for each test, so files and settings changed by one test do
// not reach the next.
class HelpWeb : public ::testing::Test {
  protected:
    // The library finds the settings and the help page through these two shared paths, so they
    // must be set before any call.
    void SetUp() override {
        Unit().ProgramFolder = home.Path("");
        Unit().SettingsPath = home.SettingsFile();
    }
    // A file that cannot be opened reads as an empty string and not as an error; the wait for the
    // viewer below relies on that.
    std::string Read(const std::string& relative) const {
        std::ifstream in(home.Path(relative), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    ProgramFolderFixture home;
};

TEST_F(HelpWeb, SchemeIsSecureOnlyForUseSslOne) {
    // A leading space does not stop "1" from counting, but another number such as 2 does not
    // switch the scheme. A missing settings file gives the plain scheme too.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "https://"}, {"0", "http://"}, {"", "http://"}, {"2", "http://"}, {" 1", "https://"},
    };
    for (const auto& [value, scheme] : cases) {
        home.Set("General", "UseSSL", value);
        EXPECT_EQ(UrlScheme(), scheme) << "UseSSL=" << value;
    }
    std::filesystem::remove(home.SettingsFile());
    EXPECT_EQ(UrlScheme(), "http://");
}

TEST_F(HelpWeb, AddressesJoinSchemeHostAndPath) {
    // Without a settings file the built-in host is used. The Set calls that follow then replace
    // the scheme and the hosts one by one.
    std::filesystem::remove(home.SettingsFile());
    EXPECT_EQ(UpdateTextAddress(), "http://www.korvane.example/updates/Update.txt");
    home.Set("General", "UseSSL", "1");
    home.Set("General", "UpdateSite", "updates.example.net");
    home.Set("General", "QuoteSite", "quotes.example.net");
    EXPECT_EQ(UpdateTextAddress(), "https://updates.example.net/updates/Update.txt");
    EXPECT_EQ(UpdateProgramAddress("Setup.exe"), "https://updates.example.net/updates/Setup.exe");
    // The FTP form keeps its own scheme whatever UseSSL says and leaves out the updates folder.
    EXPECT_EQ(UpdateProgramFtpAddress("Setup.exe"), "ftp://updates.example.net/Setup.exe");
    // The order page follows the scheme setting but stays on its built-in host, although two other
    // sites have been set.
    EXPECT_EQ(OrderPageAddress(), "https://www.korvane.example/KOVOrder/Default.aspx");
    EXPECT_EQ(OrderPageAddress(kOrderIndexPath), "https://www.korvane.example/KovOrder/index.html");
    EXPECT_EQ(QuoteSiteAddress(), "https://quotes.example.net/");
}

TEST_F(HelpWeb, DownloadFetchesAFreshCopyAndReportsFailureQuietly) {
    LocalHttpServer server;
    const std::string base = "http://" + server.Host();
    const std::string local = home.Path("Update/update.txt");

    server.Serve("/updates/Update.txt", "07/15/26 first");
    EXPECT_TRUE(DownloadFile(base + "/updates/Update.txt", local));
    EXPECT_EQ(Read("Update/update.txt"), "07/15/26 first");
    // The same address now serves new text, so a stored copy of the first answer would show up
    // here.
    server.Serve("/updates/Update.txt", "08/01/26 second");
    EXPECT_TRUE(DownloadFile(base + "/updates/Update.txt", local));
    EXPECT_EQ(Read("Update/update.txt"), "08/01/26 second");

    // A missing page, a closed port, a folder that does not exist: False, and
    // what the local path held stays.
    EXPECT_FALSE(DownloadFile(base + "/updates/Missing.txt", local));
    EXPECT_FALSE(DownloadFile("http://127.0.0.1:1/updates/Update.txt", local));
    EXPECT_EQ(Read("Update/update.txt"), "08/01/26 second");
    EXPECT_FALSE(DownloadFile(base + "/updates/Update.txt", home.Path("NoSuchFolder/u.txt")));
    // The three are the two good downloads and the missing page. The closed port never reaches
    // this server, and a target that cannot be written has to be noticed before anything is asked
    // for.
    EXPECT_EQ(server.Requests().size(), 3u);  // nowhere to write: nothing fetched
}

// One address never answers and the other never ends, so a limit on silence alone would not stop
// the second. Both calls together must finish within 6 seconds and leave no partial file behind.
TEST_F(HelpWeb, AStalledOrEndlessUpdateSiteHoldsTheDownloadAFewSecondsAtMost) {
    LocalHttpServer server;
    server.Stall("/updates/Update.txt");
    server.Endless("/updates/Endless.txt");
    const std::string base = "http://" + server.Host();
    const std::string local = home.Path("Update/update.txt");
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DownloadFile(base + "/updates/Update.txt", local));
    EXPECT_FALSE(DownloadFile(base + "/updates/Endless.txt", local));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    EXPECT_FALSE(home.Exists("Update/update.txt"));
}

TEST_F(HelpWeb, DeleteIgnoresEveryError) {
    home.Write("Update/update.txt", "x");
    DeleteFile(home.Path("Update/update.txt"));
    EXPECT_FALSE(home.Exists("Update/update.txt"));
    // The file is already gone, and this second call must pass without an exception.
    DeleteFile(home.Path("Update/update.txt"));
    DeleteFile(home.Path("Update"));  // a folder is not deleted
    EXPECT_TRUE(home.Exists("Update"));
}

TEST_F(HelpWeb, HelpStartsTheViewerOnTheDeliveredPage) {
    ASSERT_TRUE(home.Exists(kHelpFile));
    home.Write("viewer.sh", "#!/bin/sh\necho \"$1\" > \"$0.args\"\n");
    std::filesystem::permissions(home.Path("viewer.sh"), std::filesystem::perms::owner_all);
    home.Set("General", "HelpViewer", home.Path("viewer.sh"));
    ShowHelp();
    // The viewer runs as a separate process, so its output is awaited for up to 200 x 10 ms = 2
    // seconds. The check is for content, because the shell creates the file before echo fills it.
    for (int i = 0; i < 200 && Read("viewer.sh.args").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Read("viewer.sh.args"), home.Path(kHelpFile) + "\n");

    home.Set("General", "HelpViewer", home.Path("no-such-viewer"));
    try {
        ShowHelp();
        ADD_FAILURE() << "a missing viewer starts nothing";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 5);
        EXPECT_EQ(e.Description(),
                  "Could not start " + home.Path("no-such-viewer") + " " + home.Path(kHelpFile));
    }
    // The setting still names the viewer that does not exist, yet the error is now 53 and not 5:
    // the page is checked before the viewer is started.
    std::filesystem::remove(home.Path(kHelpFile));
    try {
        ShowHelp();
        ADD_FAILURE() << "a missing help page is told";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}

TEST(SmallProcedures, TowelBarHolesAndEmptyArrays) {
    const struct {
        int16_t bar1, bar2, holes;
    } cases[] = {{0, 0, 0}, {24, 0, 2}, {0, 18, 2}, {24, 18, 4}};
    // Each bar fitted needs two holes whatever its length; 0 means no bar.
    for (const auto& c : cases) {
        Unit().TowelBar1 = c.bar1;
        Unit().TowelBar2 = c.bar2;
        EXPECT_EQ(TowelBarHoleCount(), c.holes) << c.bar1 << "," << c.bar2;
    }
    // This test has no fixture to restore the shared unit, so it takes its bars out again for the
    // tests that follow.
    Unit().TowelBar1 = Unit().TowelBar2 = 0;

    std::vector<std::vector<std::string>> rows;
    EXPECT_TRUE(IsArrayEmpty(rows, 0));
    rows.push_back({"a", "b"});
    // One row is enough for "not empty", whichever second argument is passed.
    EXPECT_FALSE(IsArrayEmpty(rows, 0));
    EXPECT_FALSE(IsArrayEmpty(rows, 2));
    rows.clear();  // erased
    EXPECT_TRUE(IsArrayEmpty(rows));
    EXPECT_DOUBLE_EQ(RiseGlassDeduction(), 0.375);
}

}  // namespace
}  // namespace hubara::SharedControls
