// The cut sheet mailed from Fixara's viewer on the program apps/fixara runs,
// to a loopback mail server: the text arrives with the one empty line its
// first line is and a line break after it, never one before.
#include <gtest/gtest.h>

#include <string>

#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/panel/fixara_program.h"
#include "platform/mail/testing/local_smtp_server.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;

TEST(FixaraMail, TheBodyEndsWithALineBreakAndOpensWithNone) {
    mail::testing::LocalSmtpServer server;
    ProgramWalk walk{FixaraProgram(),
                     {{"General", "SmtpServer", server.Url()}, {"GENERAL", "Outlook", "True"}}};
    walk.inside["frmPanelOpt"] = [&walk](forms::Form&) {
        walk.Click("Option1(0)");
        walk.Click("Command1");
    };
    walk.inside["frmLeftPanelEntry"] = [&walk](forms::Form&) {
        walk.Type("txtPanelWidth", "30");
        walk.Click("cmdSave");
    };
    walk.inside["frmOptions"] = [&walk](forms::Form&) { walk.Click("Continue"); };
    walk.inside["frmMLine"] = [&walk](forms::Form&) {
        walk.Type("cmbAddress", "shop@harbor.test");
        walk.Click("SendE", {{"Enter email address to return", "dana@harbor.test"},
                             {"The e-mail was sent to shop@harbor.test.", "OK"}});
    };
    walk.Pick("cmbColor", "Silver");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtUnitHeight", "80");
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
    walk.Click("cmdViewCutSheet", {{"Save to database?", "No"}});

    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto parts = mail::testing::ReadMime(mails[0].Data);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[1].Body,
              "\r\nQuorvex E-mail Express\r\n\r\nYou can now import this into Quorvex.\r\n"
              "Save the TvnData attachment somewhere on your pc (MyDocuments is always good. "
              "Rename it if you like).\r\nOpen Quorvex. From the main menu, click File - Import "
              "and navigate to the data file just saved.\r\nAll the options will be imported and "
              "ready to modify, print or save\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace heavyglass
