// TestHost: the host the tests of every layer run forms on. It records
// every call a program makes of the host (message and input boxes, file
// dialogs, showing forms, popup menus, the clipboard, the mouse pointer,
// DoEvents, Beep), answers boxes from replies a test queues by the start of
// their text, and fails the test on a box nobody told it to expect unless
// it was told what to answer others.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/host.h"

namespace forms::testing {

struct HostCall {
    enum class Kind {
        MsgBox,
        InputBox,
        OpenDialog,
        SaveDialog,
        ShowModal,
        ShowModeless,
        PopupMenu,
        ClipboardClear,
        ClipboardSetText,
        ClipboardGetText,
        ClipboardSetPicture,
        ClipboardGetPicture,
        MousePointer,
        DoEvents,
        Beep,
        BringToFront,
    };
    Kind kind;
    std::string title;  // a box's or dialog's title, a form's name
    std::string text;   // a box's text, a clipboard text, a menu's name, a pointer's number
};

class TestHost : public Host {
  public:
    // The next message or input box whose text begins with `prefix` gets
    // `reply`: a button ("OK", "Yes", "No", "Cancel", ...) or the text typed
    // into an input box ("OK" takes the box's own text, "Cancel" gives "").
    // A reply that names no button of its box fails the test.
    void Answer(std::string prefix, std::string reply);
    // A box no queued reply covers gets `reply`, or its default button when
    // it has no such button; nothing = such a box fails the test.
    void AnswerOthers(std::optional<std::string> reply);
    void AnswerOthers(MsgBoxResult reply) { AnswerOthers(std::string(ResultName(reply))); }

    // The next file dialog returns `path` (nothing = Cancel); once the
    // queue is empty, every dialog returns the default (Cancel at first).
    void QueueFile(std::optional<std::string> path);
    void SetDefaultFile(std::optional<std::string> path) { defaultFile_ = std::move(path); }
    // The next popup menu runs the Click of its item of this name; a name
    // that is no item of the menu fails the test. Without one, a popup is
    // dismissed.
    void ChoosePopupItem(std::string name) { popupItem_ = std::move(name); }

    // Called in place of the answers above when set.
    std::function<void(Form&)> onModal;  // without it ShowModal returns at once
    // Every form as it shows, modal or not (before onModal).
    std::function<void(Form&)> onShow;
    std::function<std::optional<std::string>(const FileDialog&)> onFileDialog;

    // Every call, in order.
    const std::vector<HostCall>& Calls() const { return calls_; }
    int Count(HostCall::Kind kind) const;
    // Every message and input box shown, as "TITLE: TEXT".
    std::vector<std::string> Messages() const;
    // The messages since the last call.
    std::vector<std::string> TakeMessages();
    // The message boxes and file dialogs as they were asked for.
    const std::vector<MessageBox>& Boxes() const { return boxes_; }
    const std::vector<FileDialog>& Dialogs() const { return dialogs_; }

    MsgBoxResult MsgBox(const MessageBox& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> FileDialogBox(const FileDialog& dlg) override;
    void ShowModeless(Form& f) override;
    void ShowModal(Form& f) override;
    void PopupMenu(Form& f, Menu& menu, double x, double y) override;
    void SetMousePointer(int pointer) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& text) override;
    std::string ClipboardGetText() override;
    void ClipboardSetPicture(std::shared_ptr<draw::Picture> picture) override;
    std::shared_ptr<draw::Picture> ClipboardGetPicture() override;
    void DoEvents() override;
    void Beep() override;
    void BringToFront() override;

  private:
    // The reply for a box of this text: the first queued one that fits,
    // else the reply to others; nothing when neither.
    struct Chosen {
        std::string text;
        bool queued = false;
    };
    std::optional<Chosen> ReplyFor(const std::string& text);
    void Record(HostCall::Kind kind, std::string title, std::string text = {});

    struct Reply {
        std::string prefix, reply;
    };
    std::deque<Reply> replies_;
    std::optional<std::string> others_;
    std::deque<std::optional<std::string>> files_;
    std::optional<std::string> defaultFile_;
    std::optional<std::string> popupItem_;
    std::vector<HostCall> calls_;
    std::vector<MessageBox> boxes_;
    std::vector<FileDialog> dialogs_;
    size_t taken_ = 0;  // messages already taken
};

}  // namespace forms::testing
