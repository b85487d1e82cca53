/*
 * Checks the mail layer from item to delivery, without a mail server or mail program of the
 * machine. Messages are either built directly and taken apart with ReadMime, sent to a
 * LocalSmtpServer inside the test, or written as a draft and handed to a small shell script that
 * plays the desktop's opener. The fixture supplies one complete item with two attachments, and a
 * test changes only what it is about. The failure tests look at the error text as well, since that
 * is what the user gets to see.
 */
#include "platform/mail/mail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/basic/error.h"
#include "platform/mail/testing/local_smtp_server.h"
#include "platform/sys/testing/loopback_listener.h"
#include "platform/sys/testing/temp_folder.h"

namespace mail {
namespace {

using testing::LocalSmtpServer;
using testing::ReadMime;

// Every byte value, and lines that begin with a dot (SMTP's end marker).
std::string BinaryData() {
    std::string data;
    // 40 rounds of 256 values make 10240 bytes, so the base64 text runs over many lines and the
    // wrapping is tested too.
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b) data += static_cast<char>(b);
    return data + "\r\n.\r\n..\r\n.end";
}

// The folder and the two attachment contents belong to the fixture, so a test can compare what
// arrived with what was written.
class MailTest : public ::testing::Test {
  protected:
    // Writes the attachments anew on each call and returns an item that is accepted as it stands.
    // The body starts with an empty line and has a line with only a dot, both easily lost on the
    // way.
    MailItem Item() {
        MailItem item;
        item.From = "dealer@example.com";
        item.To = {"orders@example.com", "copy@example.com"};
        item.Subject = "Fhd035f; Smith; rush";
        item.Body = "\nLine one\n.\nLine three\n";
        item.Attachments = {dir.Write("cutsheets/Quorvex.pdf", pdf),
                            dir.Write("Quotes/QuorvexData.xml", xml)};
        return item;
    }
    sys::testing::TempFolder dir;
    const std::string pdf = "%PDF-1.4\n" + BinaryData();
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<QuorvexUnit><A>1</A></QuorvexUnit>\r\n";
};

TEST_F(MailTest, SmtpDeliversRecipientsSubjectBodyAndBothAttachmentsIntact) {
    LocalSmtpServer server;
    std::string why;
    // SendSmtp returns only after the server's reply to the data, and the server stores the mail
    // before that reply, so Mails() can be read at once.
    ASSERT_TRUE(SendSmtp(Item(), server.Url(), &why)) << why;
    auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].From, "dealer@example.com");
    // These are the envelope's recipients; the To header is checked separately below.
    EXPECT_EQ(mails[0].To, (std::vector<std::string>{"orders@example.com", "copy@example.com"}));
    auto parts = ReadMime(mails[0].Data);
    // Four parts: the message's own headers, the text and the two attachments.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].Headers["subject"], "Fhd035f; Smith; rush");
    EXPECT_EQ(parts[0].Headers["to"], "orders@example.com, copy@example.com");
    // The item has bare "\n" breaks; they arrive as CRLF, with the leading empty line kept.
    EXPECT_EQ(parts[1].Body, "\r\nLine one\r\n.\r\nLine three\r\n");
    EXPECT_EQ(parts[2].Body, pdf);
    // Only the file name is sent, not the folder it came from.
    EXPECT_NE(parts[2].Headers["content-disposition"].find("filename=\"Quorvex.pdf\""),
              std::string::npos);
    EXPECT_EQ(parts[3].Body, xml);
    EXPECT_NE(parts[3].Headers["content-type"].find("QuorvexData.xml"), std::string::npos);
}

// Every line break of the body, however typed, is one CRLF: the message is
// not double-spaced and no line runs into the next.
TEST_F(MailTest, BodyLineBreaksAreOneCrLfEach) {
    // Pairs of typed and expected text. In the last one "\n" and "\r\n" are two separate breaks,
    // so an empty line remains between a and b.
    const std::pair<const char*, const char*> bodies[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\nb\n", "a\r\nb\r\n"},   {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\n\r\nb", "a\r\n\r\nb"}, {"a\n\r\nb", "a\r\n\r\nb"},
    };
    for (const auto& [typed, sent] : bodies) {
        MailItem item = Item();
        item.Body = typed;
        auto parts = ReadMime(MimeMessage(item));
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_EQ(parts[1].Body, sent) << ::testing::PrintToString(std::string(typed));
    }
}

TEST_F(MailTest, SubjectLineBreaksCannotAddHeaders) {
    MailItem item = Item();
    item.Subject = "Fhd035f; Smith\r\nBcc: thief@example.com; note";
    auto parts = ReadMime(MimeMessage(item));
    EXPECT_EQ(parts[0].Headers.count("bcc"), 0u);
    // Both characters of the line break became blanks, hence the two blanks before "Bcc", which is
    // now plain subject text.
    EXPECT_EQ(parts[0].Headers["subject"], "Fhd035f; Smith  Bcc: thief@example.com; note");
    item.Subject = "Müller";
    // The name is seven bytes in UTF-8, as "ü" takes two, which makes twelve base64 characters
    // including the padding.
    EXPECT_EQ(ReadMime(MimeMessage(item))[0].Headers["subject"], "=?UTF-8?B?TcO8bGxlcg==?=");
}

TEST_F(MailTest, RefusedItemsNameWhatIsWrong) {
    struct Case {
        std::function<void(MailItem&)> spoil;
        std::string says;
    };
    // Each case spoils one thing in a good item and names a text the error must contain. The third
    // hides a further SMTP command behind a line break within an address.
    const std::vector<Case> cases{
        {[](MailItem& m) { m.Attachments.push_back("/nonexistent/Quorvex.pdf"); },
         "/nonexistent/Quorvex.pdf"},
        {[](MailItem& m) { m.To = {"no address"}; }, "\"no address\""},
        {[](MailItem& m) { m.To = {"a@b.com>\r\nRCPT TO:<c@d.com"}; }, "a@b.com"},
        {[](MailItem& m) { m.To.clear(); }, "no recipient"},
    };
    for (const Case& c : cases) {
        MailItem item = Item();
        c.spoil(item);
        try {
            MimeMessage(item);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const basic::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(MailTest, ServerRefusalIsAnErrorWithTheServersReason) {
    LocalSmtpServer server;
    server.RefuseRecipients();
    // The empty Opener would mean xdg-open, but with a server named SendOrOpen never gets as far
    // as starting it.
    MailConfig config{.Server = server.Url(), .DraftPath = dir / "draft.eml", .Opener = ""};
    try {
        SendOrOpen(Item(), config);
        ADD_FAILURE() << "a refused message passed as sent";
    } catch (const basic::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("could not be sent"), std::string::npos);
    }
    EXPECT_TRUE(server.Mails().empty());
    // A failed send does not fall back to writing a draft.
    EXPECT_FALSE(dir.Exists("draft.eml"));
}

TEST_F(MailTest, AServerThatNeverAnswersFailsTheSendWithinItsTimeLimit) {
    // The connection is taken (the backlog accepts it) but no greeting comes.
    uint16_t port = 0;
    // Nothing calls accept on this socket, so the client connects and then waits in vain for the
    // greeting.
    const int silent = sys::testing::ListenOnLoopback(&port);
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    EXPECT_FALSE(SendSmtp(Item(), "smtp://127.0.0.1:" + std::to_string(port), &why,
                          std::chrono::seconds(1)));
    // Generous next to the one-second limit so that a slow machine passes, yet well below the
    // default limit of 120 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_NE(why.find("timed out"), std::string::npos) << why;
    close(silent);
}

TEST_F(MailTest, WithoutAServerTheDraftGoesToTheDesktopOpener) {
    // The script writes its first argument to a file beside itself, named after the script with
    // ".got" added, which shows what it was started with.
    const std::string opener = dir.Write("opener", "#!/bin/sh\necho \"$1\" > \"$0.got\"\n");
    // The file must be executable to be started as a program.
    chmod(opener.c_str(), 0700);
    MailConfig config{.Server = "", .DraftPath = dir / "cutsheets/Quorvex.eml", .Opener = opener};
    SendOrOpen(Item(), config);
    // Waits up to two seconds, 200 times 10 milliseconds, in case the script is still running when
    // SendOrOpen returns. The shell creates the file before echo fills it, so the wait is for
    // content.
    for (int i = 0; i < 200 && dir.Read("opener.got").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(dir.Read("opener.got"), config.DraftPath + "\n");
    const std::string draft = dir.Read("cutsheets/Quorvex.eml");
    EXPECT_EQ(draft.rfind("X-Unsent: 1\r\n", 0), 0u);
    auto parts = ReadMime(draft);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[2].Body, pdf);

    // An opener that does not exist must raise an error, not pass as a draft handed over.
    config.Opener = dir / "no-such-opener";
    EXPECT_THROW(SendOrOpen(Item(), config), basic::RuntimeError);
}

// The desktop's opener that finds no mail program says so at once: the
// dealer is told where the draft lies to send it himself.
TEST_F(MailTest, AnOpenerThatFindsNoMailProgramHasTheDraftsPlaceTold) {
    // Status 3 stands for any status but 0, which SendOrOpen takes as no program found.
    const std::string opener = dir.Write("opener", "#!/bin/sh\nexit 3\n");
    chmod(opener.c_str(), 0700);
    MailConfig config{.Server = "", .DraftPath = dir / "cutsheets/Quorvex.eml", .Opener = opener};
    try {
        SendOrOpen(Item(), config);
        ADD_FAILURE() << "a draft no program opened passed as handed over";
    } catch (const basic::RuntimeError& e) {
        // The colon after the path ties the check to the sentence that tells where the draft is.
        EXPECT_NE(std::string(e.what()).find("It is saved as " + config.DraftPath + ":"),
                  std::string::npos)
            << e.what();
    }
    // The draft must still be on disk after the error, since the message sends the user to it.
    EXPECT_EQ(dir.Read("cutsheets/Quorvex.eml").rfind("X-Unsent: 1\r\n", 0), 0u);
}

TEST(MailAddressesTest, SplitAsTyped) {
    // Covers both separators, blanks around an address and the empty entry between two semicolons.
    EXPECT_EQ(SplitAddresses(" a@b.com, c@d.com;;e@f.com "),
              (std::vector<std::string>{"a@b.com", "c@d.com", "e@f.com"}));
    // Blanks and separators alone give an empty list, not a list of empty addresses.
    EXPECT_TRUE(SplitAddresses(" , ").empty());
}

}  // namespace
}  // namespace mail
