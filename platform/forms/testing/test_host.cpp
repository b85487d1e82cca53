/*
 * Stands in for a real host in tests: an override records its call, then answers from what the
 * test set up, without waiting for a person. Boxes get their answer through ReplyFor, while file
 * dialogs try the callback, then the queue, then the default. Surprises are reported with
 * ADD_FAILURE, which marks the test failed but lets it run on, so those paths still return a
 * usable value. Replies, files and popup choices have to be set before the code under test asks
 * for them.
 */
#include "platform/forms/testing/test_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace forms::testing {

namespace {

std::string ButtonNames(const MessageBox& box) {
    std::string r;
    for (MsgBoxResult b : box.ButtonList())
        r += (r.empty() ? "" : "/") + std::string(ResultName(b));
    return r;
}

bool IsBox(HostCall::Kind k) {
    return k == HostCall::Kind::MsgBox || k == HostCall::Kind::InputBox;
}

}  // namespace

void TestHost::Answer(std::string prefix, std::string reply) {
    replies_.push_back(Reply{std::move(prefix), std::move(reply)});
}

void TestHost::AnswerOthers(std::optional<std::string> reply) { others_ = std::move(reply); }

void TestHost::QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

int TestHost::Count(HostCall::Kind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [kind](const HostCall& c) { return c.kind == kind; }));
}

std::vector<std::string> TestHost::Messages() const {
    std::vector<std::string> r;
    for (const HostCall& c : calls_)
        if (IsBox(c.kind)) r.push_back(c.title + ": " + c.text);
    return r;
}

std::vector<std::string> TestHost::TakeMessages() {
    std::vector<std::string> all = Messages();
    // taken_ counts messages, not calls, and calls_ only grows, so it stays a valid offset: after
    // 2 taken out of 5, the last 3 are returned.
    std::vector<std::string> r(all.begin() + static_cast<long>(taken_), all.end());
    taken_ = all.size();
    return r;
}

void TestHost::Record(HostCall::Kind kind, std::string title, std::string text) {
    calls_.push_back(HostCall{kind, std::move(title), std::move(text)});
}

std::optional<TestHost::Chosen> TestHost::ReplyFor(const std::string& text) {
    // rfind at position 0 tests for a prefix, and an empty prefix fits every text. Replies that do
    // not fit stay queued: with "Save" then "Delete" waiting, a box "Delete row?" takes the second
    // and leaves the first.
    auto it = std::find_if(replies_.begin(), replies_.end(),
                           [&](const Reply& r) { return text.rfind(r.prefix, 0) == 0; });
    if (it == replies_.end()) {
        // The standing reply is not used up, and it is marked as not queued so that MsgBox accepts
        // one that names no button of the box.
        if (!others_) return std::nullopt;
        return Chosen{*others_, false};
    }
    // Copied out first, since erase invalidates the iterator.
    Chosen c{it->reply, true};
    replies_.erase(it);
    return c;
}

MsgBoxResult TestHost::MsgBox(const MessageBox& box) {
    // Settled before recording, so Messages() shows the title with the fallback applied, while
    // boxes_ keeps the box as it was passed.
    std::string title = box.title.empty() ? AppTitle() : box.title;
    Record(HostCall::Kind::MsgBox, title, box.text);
    boxes_.push_back(box);
    std::optional<Chosen> reply = ReplyFor(box.text);
    if (!reply) {
        ADD_FAILURE() << "unexpected message box \"" << title << ": " << box.text << "\" (buttons "
                      << ButtonNames(box) << ")";
        return box.DefaultResult();
    }
    auto result = ResultFromName(reply->text);
    auto buttons = box.ButtonList();
    // The reply has to be a known button name and also one this box offers. "Yes" to a box with
    // only OK falls through to the default button, and fails the test if it was queued.
    if (result && std::find(buttons.begin(), buttons.end(), *result) != buttons.end())
        return *result;
    if (reply->queued)
        ADD_FAILURE() << "the reply " << reply->text << " to \"" << box.text
                      << "\" names no button of the box (" << ButtonNames(box) << ")";
    return box.DefaultResult();
}

std::string TestHost::InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    Record(HostCall::Kind::InputBox, title.empty() ? AppTitle() : title, prompt);
    std::optional<Chosen> reply = ReplyFor(prompt);
    if (!reply) {
        ADD_FAILURE() << "unexpected input box \"" << prompt << "\"";
        return defaultText;
    }
    // Only OK and Cancel act as buttons here; any other reply, even "Yes", comes back as typed
    // text.
    if (ResultFromName(reply->text) == vbOK) return defaultText;
    return ResultFromName(reply->text) == vbCancel ? std::string() : reply->text;
}

std::optional<std::string> TestHost::FileDialogBox(const FileDialog& dlg) {
    Record(dlg.save ? HostCall::Kind::SaveDialog : HostCall::Kind::OpenDialog, dlg.title,
           dlg.fileName);
    dialogs_.push_back(dlg);
    // The callback goes first and leaves the queue untouched.
    if (onFileDialog) return onFileDialog(dlg);
    // An empty queue differs from a queued nothing: the first gives the default, which is kept for
    // later dialogs, the second is a Cancel for this one dialog.
    if (files_.empty()) return defaultFile_;
    std::optional<std::string> path = files_.front();
    files_.pop_front();
    return path;
}

void TestHost::ShowModeless(Form& f) {
    Record(HostCall::Kind::ShowModeless, f.Name());
    if (onShow) onShow(f);
}

void TestHost::ShowModal(Form& f) {
    Record(HostCall::Kind::ShowModal, f.Name());
    // onShow runs before onModal, which can act as the user while the form is up; once it returns,
    // so does the program's ShowModal call.
    if (onShow) onShow(f);
    if (onModal) onModal(f);
}

void TestHost::PopupMenu(Form& f, Menu& menu, double, double) {
    Record(HostCall::Kind::PopupMenu, f.Name(), menu.Name());
    if (!popupItem_) return;
    std::string name = *popupItem_;
    // Cleared before the click, so a popup opened by the item's own handler does not pick the same
    // name again. The choice is also spent when the name turns out not to fit.
    popupItem_.reset();
    auto* item = f.Find<Menu>(name);
    // Only a direct child of the popup's menu is accepted; an item of a submenu fails the test.
    if (!item || item->ParentMenu() != &menu) {
        ADD_FAILURE() << name << " is no item of the popup menu " << menu.Name();
        return;
    }
    item->UserClick();
}

void TestHost::SetMousePointer(int pointer) {
    Record(HostCall::Kind::MousePointer, {}, std::to_string(pointer));
    // After the record the base class still does its part, as in the clipboard calls below.
    Host::SetMousePointer(pointer);
}

void TestHost::ClipboardClear() {
    Record(HostCall::Kind::ClipboardClear, {});
    Host::ClipboardClear();
}

void TestHost::ClipboardSetText(const std::string& text) {
    Record(HostCall::Kind::ClipboardSetText, {}, text);
    Host::ClipboardSetText(text);
}

std::string TestHost::ClipboardGetText() {
    Record(HostCall::Kind::ClipboardGetText, {});
    return Host::ClipboardGetText();
}

void TestHost::ClipboardSetPicture(std::shared_ptr<draw::Picture> picture) {
    Record(HostCall::Kind::ClipboardSetPicture, {});
    Host::ClipboardSetPicture(std::move(picture));
}

std::shared_ptr<draw::Picture> TestHost::ClipboardGetPicture() {
    Record(HostCall::Kind::ClipboardGetPicture, {});
    return Host::ClipboardGetPicture();
}

// These three end at the record and call no base version, so DoEvents runs no pending work here.
void TestHost::DoEvents() { Record(HostCall::Kind::DoEvents, {}); }
void TestHost::Beep() { Record(HostCall::Kind::Beep, {}); }
void TestHost::BringToFront() { Record(HostCall::Kind::BringToFront, {}); }

}  // namespace forms::testing
