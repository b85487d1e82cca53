// The shared test host: replies by the start of a box's text, the reply to
// others, and what it records.
#include "platform/forms/testing/test_host.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::testing {
namespace {

// Checks the host that stands in for the user in tests: it hands out queued replies, records the
// calls made and fails the test on a box nobody expected. Each test puts a TestHost in force with
// a ScopedHost, queues replies and then calls MsgBox, InputBox or FileDialogBox as a program
// would. MenuForm supplies a popup menu with one item; the menu is declared first because the item
// takes its address as parent.
struct MenuForm : Form {
    MenuForm() : Form("frmMenu") {}
    Menu& mnuPop = AddMenu("mnuPop", "Pop");
    Menu& mnuItem = AddMenu("mnuItem", "Item", &mnuPop);
};

TEST(TestHost, RepliesGoToTheFirstBoxTheirTextBegins) {
    TestHost h;
    ScopedHost scope(h);
    // The first box takes the second reply, since replies are matched by text and not by their
    // order in the queue.
    h.Answer("Save", "No");
    h.Answer("Is next", "Yes");
    h.Answer("Name", "ACME");
    EXPECT_EQ(MsgBox("Is next configuration for ACME?", vbYesNo, "Same Customer?"), vbYes);
    EXPECT_EQ(MsgBox("Save the quote?", vbYesNoCancel), vbNo);
    EXPECT_EQ(InputBox("Name of the customer", "", "WALK IN"), "ACME");
    EXPECT_EQ(h.Messages(), (std::vector<std::string>{
                                "Same Customer?: Is next configuration for ACME?",
                                "Quorvex: Save the quote?", "Quorvex: Name of the customer"}));
    // The input box is among the three messages but not among the boxes.
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[1].buttons, Buttons::YesNoCancel);

    // Two replies for the same text are used in the order queued.
    h.Answer("Name", "OK");
    h.Answer("Name", "Cancel");
    EXPECT_EQ(InputBox("Name", "", "WALK IN"), "WALK IN");
    EXPECT_EQ(InputBox("Name", "", "WALK IN"), "");
    EXPECT_EQ(h.TakeMessages().size(), 5u);
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(TestHost, OthersGetTheirReplyOrTheDefaultButtonAndUnexpectedBoxesFail) {
    TestHost h;
    ScopedHost scope(h);
    // The macro wants exactly one failure, so the inner comparison must hold: the unexpected box
    // still returns its default button.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(MsgBox("Nobody asked", vbOKCancel), vbOK), "Nobody asked");
    h.Answer("Delete", "Yes");
    EXPECT_NONFATAL_FAILURE(MsgBox("Delete it?", vbOKCancel), "names no button");

    // No goes only to boxes that have it; the others fall back to their default button.
    h.AnswerOthers(vbNo);
    EXPECT_EQ(MsgBox("Keep?", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("Done", vbOKOnly), vbOK);
    EXPECT_EQ(MsgBox("Go on?", vbOKCancel + vbDefaultButton2), vbCancel);
    // The two boxes that failed are counted too.
    EXPECT_EQ(h.Count(HostCall::Kind::MsgBox), 5);
}

TEST(TestHost, FilesPopupsAndTheRestAreRecorded) {
    TestHost h;
    ScopedHost scope(h);
    h.QueueFile("/tmp/a.pdf");
    // No value means the dialog is cancelled.
    h.QueueFile(std::nullopt);
    FileDialog save, open;
    save.save = true;
    open.title = "Open";
    EXPECT_EQ(FileDialogBox(save), "/tmp/a.pdf");
    EXPECT_EQ(FileDialogBox(save), std::nullopt);
    // Unlike a queued file, the default serves repeated dialogs.
    h.SetDefaultFile("/tmp/b.xml");
    EXPECT_EQ(FileDialogBox(open), "/tmp/b.xml");
    EXPECT_EQ(FileDialogBox(open), "/tmp/b.xml");
    EXPECT_EQ(h.Count(HostCall::Kind::SaveDialog), 2);
    EXPECT_EQ(h.Dialogs().back().title, "Open");

    MenuForm f;
    Menu& pop = f.mnuPop;
    int clicks = 0;
    f.mnuItem.Click = [&] { ++clicks; };
    // The choice lasts for one popup.
    h.ChoosePopupItem("mnuItem");
    f.PopupMenu(pop);
    f.PopupMenu(pop);  // dismissed
    EXPECT_EQ(clicks, 1);
    // The menu itself is not one of its items.
    h.ChoosePopupItem("mnuPop");
    EXPECT_NONFATAL_FAILURE(f.PopupMenu(pop), "no item of the popup menu mnuPop");

    DoEvents();
    DoEvents();
    h.ClipboardSetText("1000-1");
    EXPECT_EQ(h.ClipboardGetText(), "1000-1");
    EXPECT_EQ(h.Count(HostCall::Kind::DoEvents), 2);
    EXPECT_EQ(h.Calls().back().kind, HostCall::Kind::ClipboardGetText);
}

}  // namespace
}  // namespace forms::testing
