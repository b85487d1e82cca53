// The update dialog against an update site on 127.0.0.1: a newer release is
// offered with its newer changes only, an update program whose checksum
// matches the published one and that the maker signed is started, one whose
// checksum does not match is refused as a broken transfer (the signatures:
// apps/tests).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "main/shell/web_update_form.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/db/update_signature.h"
#include "platform/forms/testing/test_host.h"
#include "platform/print/printer.h"
#include "platform/sys/checksum.h"
#include "platform/sys/testing/local_http_server.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

class WebUpdateTest : public ::testing::Test {
  protected:
    WebUpdateTest() {
        UnitState& u = Unit();
        u.ProgramFolder = home.Path("");
        u.SettingsPath = home.SettingsFile();
        home.Set("General", "UpdateSite", server.Host());
        home.Set("General", "UseFtp", "1");
        std::filesystem::create_directories(home.Path("Update"));
        home.Write("Update/Current.xvx", "06/01/26,installed\r\n");
        server.Serve("/updates/setup.sh", Program());
    }
    // A harmless update program: it leaves a note in the update folder.
    std::string Program() {
        return "#!/bin/sh\necho ran > '" + home.Path("Update/ran.txt") + "'\n";
    }
    std::string UpdateText(const std::string& date, const std::string& sha) {
        return date +
               " Release\r\nNew glass list\r\n06/01/26 Release\r\nOld fixes\r\n\r\n[WebExe]\r\n"
               "File=setup.sh\r\nSha256=" +
               sha + "\r\n";
    }
    std::string Sha() {
        sys::testing::TempFolder dir;
        return *sys::FileSha256(dir.Write("p", Program()));
    }
    // Shows the dialog (load and activation); true when it ended the program.
    bool Click(forms::CommandButton& button) {
        try {
            button.Click();
        } catch (const forms::ProgramEnd&) {
            return true;
        }
        return false;
    }
    bool Ran() {
        for (int i = 0; i < 300; ++i) {
            if (home.Exists("Update/ran.txt")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    sys::testing::LocalHttpServer server;
    testing::ProgramFolderFixture home;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
};

TEST_F(WebUpdateTest, NewerReleaseIsOfferedWithItsNewerChanges) {
    server.Serve("/updates/Update.txt", UpdateText("12/01/26", Sha()));
    frmUpdate dialog;
    dialog.Show();
    EXPECT_EQ(dialog.lblUpdate.Caption(), "Update Available");
    EXPECT_EQ(dialog.txtMain.Text(), "12/01/26 Release\r\nNew glass list\r\n");
    EXPECT_EQ(dialog.Caption(),
              "Quorvex checkup  - your version: 06/01/26 - update version: 12/01/26");
    EXPECT_TRUE(dialog.Download1.Visible() && dialog.Download1.Enabled());
    EXPECT_EQ(home.Get("General", "UseSSL"), "1");
}

TEST_F(WebUpdateTest, SameReleaseIsCurrentAndAMissingTextIsTold) {
    server.Serve("/updates/Update.txt", UpdateText("06/01/26", Sha()));
    {
        frmUpdate dialog;
        dialog.Show();
        EXPECT_EQ(dialog.txtMain.Text(), "Your version is current");
        EXPECT_EQ(dialog.lblUpdate.Caption(), "NO Update Available");
    }
    server.Serve("/updates/Update.txt", "");
    sys::testing::LocalHttpServer empty;
    home.Set("General", "UpdateSite", empty.Host());
    frmUpdate dialog;
    dialog.Show();
    EXPECT_EQ(dialog.txtMain.Text().rfind("Update information can not be downloaded.", 0), 0u);
    EXPECT_FALSE(dialog.Download1.Enabled());
}

TEST_F(WebUpdateTest, ProgramWithThePublishedChecksumIsStarted) {
    server.Serve("/updates/Update.txt",
                 db::SignUpdateText(UpdateText("12/01/26", ""), "setup.sh", Sha(),
                                    db::testing::DeliveredSigningKey()));
    host.AnswerOthers(forms::vbOK);  // the install-folder note
    frmUpdate dialog;
    dialog.Show();
    EXPECT_TRUE(Click(dialog.Download1));
    EXPECT_TRUE(Ran());
    EXPECT_EQ(home.Get("General", "Install_Dir"), home.Path(""));
}

// A transfer that broke on the way: the text is the maker's, signed for the
// program, but the download's digest is not the one published beside it. It
// is refused as not matching the checksum, to be tried again, not as an
// unsigned or foreign program.
TEST_F(WebUpdateTest, ProgramWithAnotherChecksumIsRefusedAndRemoved) {
    const std::string signedText = db::SignUpdateText(UpdateText("12/01/26", ""), "setup.sh", Sha(),
                                                      db::testing::DeliveredSigningKey());
    const size_t at = signedText.find("Sha256=" + Sha());
    ASSERT_NE(at, std::string::npos) << signedText;
    for (const std::string& published : {std::string(64, 'a'), std::string()}) {
        SCOPED_TRACE(published);
        server.Serve("/updates/Update.txt",
                     signedText.substr(0, at + 7) + published + signedText.substr(at + 7 + 64));
        host.AnswerOthers(forms::vbOK);
        frmUpdate dialog;
        dialog.Show();
        host.TakeMessages();
        EXPECT_FALSE(Click(dialog.Download1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(home.Exists("Update/ran.txt"));
        EXPECT_FALSE(home.Exists("Update/setup.sh"));
        EXPECT_TRUE(dialog.cmdCancel.Enabled());
        const std::vector<std::string> shown = host.TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("Update Refused: The downloaded update program setup.sh does not "
                                "match the checksum published with the update, so it was not "
                                "started and was deleted. Please try again later"),
                  std::string::npos)
            << shown[0];
    }
}

// Without a program folder the check fails with a message: no path is
// formed from the empty folder (it would name a file in the root).
TEST_F(WebUpdateTest, NoProgramFolderFailsTheCheckAndWritesNothing) {
    server.Serve("/updates/Update.txt", UpdateText("12/01/26", Sha()));
    Unit().ProgramFolder.clear();
    host.Answer("No folder is known", "OK");
    frmUpdate dialog;
    dialog.Show();
    const std::vector<std::string> told = host.Messages();
    ASSERT_FALSE(told.empty());
    for (const std::string& message : told)
        EXPECT_EQ(message, "Update: No folder is known for update.txt, so it cannot be written.");
    EXPECT_FALSE(dialog.Download1.Enabled());
}

}  // namespace
}  // namespace hubara

namespace hubara {
namespace {

// The change details go to the printer: the heading, every line of the
// changes (on as many pages as they fill) and the footer.
TEST_F(WebUpdateTest, PrintPutsTheChangeDetailsOnPaper) {
    server.Serve("/updates/Update.txt", UpdateText("12/01/26", Sha()));
    print::Printer& printer = print::CurrentPrinter();
    printer.Configure({.fileFolder = home.Path("Printed"), .fallbackFolder = {}});
    printer.EnableLog(true);
    printer.ClearLog();
    frmUpdate dialog;
    dialog.Show();
    auto printed = [&] {
        std::vector<std::string> texts;
        int pages = 1;
        for (const std::string& call : printer.Log()) {
            if (call == "NewPage") ++pages;
            if (call.rfind("Print \"", 0) == 0 && call.find("Print \"\"") != 0)
                texts.push_back(call.substr(0, call.find(" at ")) + " p" + std::to_string(pages));
        }
        printer.ClearLog();
        return texts;
    };
    dialog.mnuPrint.Click();
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "Print \"Quorvex change details\" p1",
                             "Print \"12/01/26 Release\" p1",
                             "Print \"New glass list\" p1",
                             "Print \"Programming by Korvane IT Department\" p1",
                         }));
    ASSERT_TRUE(std::filesystem::exists(printer.LastOutput())) << printer.LastOutput();

    std::string many;
    for (int i = 1; i <= 150; ++i) many += "change " + std::to_string(i) + "\r\n";
    dialog.txtMain.SetText(many);
    dialog.mnuPrint.Click();
    const std::vector<std::string> lines = printed();
    ASSERT_EQ(lines.size(), 152u);
    EXPECT_EQ(lines[150].substr(0, 17), "Print \"change 150");
    EXPECT_NE(lines[150].substr(lines[150].size() - 3), " p1");
    EXPECT_TRUE(host.Messages().empty());
    printer.EnableLog(false);
    printer.Configure({});
}

}  // namespace
}  // namespace hubara
