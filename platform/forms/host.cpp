/*
 * Keeps the current host, which answers message boxes, input boxes and file dialogs, tracks the
 * open forms and holds a clipboard. Free functions such as MsgBox and DoEvents go through host(),
 * which gives the host a ScopedHost installed or else one shared default. The implementations here
 * raise error 5 for a question nobody can answer, so code running without a user interface stops
 * instead of receiving an invented answer. At the end, long work is cut into steps that the host's
 * event loop runs one per turn.
 */
#include "platform/forms/host.h"

#include <sys/eventfd.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/basic/text.h"
#include "platform/forms/detail.h"
#include "platform/forms/form.h"

namespace forms {

namespace {
Host* current = nullptr;

// Built on first use, so host() has something to return even before a ScopedHost exists.
Host& DefaultHost() {
    static Host h;
    return h;
}
}  // namespace

// Unpacks a style number whose bit groups hold the buttons, the icon and the default button. For
// example 0x124 gives 4 (Yes/No), 0x20 (question) and 0x100, and the last becomes 1 + 1 = 2, the
// second button. Unknown button or icon values fall back to OK and no icon.
MessageBox MessageBox::FromStyle(std::string text, int style, std::string title) {
    MessageBox b;
    b.text = std::move(text);
    b.title = std::move(title);
    switch (style & 7) {
        case vbOKCancel:
            b.buttons = Buttons::OKCancel;
            break;
        case vbAbortRetryIgnore:
            b.buttons = Buttons::AbortRetryIgnore;
            break;
        case vbYesNoCancel:
            b.buttons = Buttons::YesNoCancel;
            break;
        case vbYesNo:
            b.buttons = Buttons::YesNo;
            break;
        case vbRetryCancel:
            b.buttons = Buttons::RetryCancel;
            break;
        default:
            b.buttons = Buttons::OK;
    }
    switch (style & 0x70) {
        case vbCritical:
            b.icon = Icon::Critical;
            break;
        case vbQuestion:
            b.icon = Icon::Question;
            break;
        case vbExclamation:
            b.icon = Icon::Exclamation;
            break;
        case vbInformation:
            b.icon = Icon::Information;
            break;
        default:
            b.icon = Icon::None;
    }
    b.defaultButton = ((style & 0x300) >> 8) + 1;
    return b;
}

std::vector<MsgBoxResult> MessageBox::ButtonList() const {
    switch (buttons) {
        case Buttons::OK:
            return {vbOK};
        case Buttons::OKCancel:
            return {vbOK, vbCancel};
        case Buttons::AbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case Buttons::YesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case Buttons::YesNo:
            return {vbYes, vbNo};
        case Buttons::RetryCancel:
            return {vbRetry, vbCancel};
    }
    return {vbOK};
}

// The default button counts from 1 and is clamped to the buttons present: 3 on a Yes/No box gives
// vbNo. The list is never empty, so the index stays in range.
MsgBoxResult MessageBox::DefaultResult() const {
    auto list = ButtonList();
    size_t i = static_cast<size_t>(std::clamp(defaultButton, 1, static_cast<int>(list.size())));
    return list[i - 1];
}

const char* ResultName(MsgBoxResult r) {
    switch (r) {
        case vbOK:
            return "OK";
        case vbCancel:
            return "Cancel";
        case vbAbort:
            return "Abort";
        case vbRetry:
            return "Retry";
        case vbIgnore:
            return "Ignore";
        case vbYes:
            return "Yes";
        case vbNo:
            return "No";
    }
    return "OK";
}

// Compares with ResultName without regard to case, so both directions share one set of names. An
// unknown name gives nullopt.
std::optional<MsgBoxResult> ResultFromName(std::string_view name) {
    std::string n = basic::LCase(name);
    for (MsgBoxResult r : {vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo})
        if (basic::LCase(ResultName(r)) == n) return r;
    return std::nullopt;
}

// Splits at each bar and pairs the pieces as description and pattern: "Text|*.txt|All|*.*" gives
// two pairs. A piece left without a partner is dropped.
std::vector<std::pair<std::string, std::string>> ParseFilter(std::string_view filter) {
    std::vector<std::pair<std::string, std::string>> r;
    std::vector<std::string> parts;
    std::string cur;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Keeps an empty last piece once a bar was seen, so "All|" still yields a pair with an empty
    // pattern, while an empty filter yields none.
    if (!cur.empty() || !parts.empty()) parts.push_back(cur);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) r.emplace_back(parts[i], parts[i + 1]);
    return r;
}

Host::Host() = default;
Host::~Host() {
    // Forms hold a plain pointer to the host they were shown on; clearing it keeps them from using
    // a destroyed host.
    for (Form* f : open_) f->shownOn_ = nullptr;
    if (current == this) current = nullptr;
}

MsgBoxResult Host::MsgBox(const MessageBox& box) {
    detail::Raise(5, "No one to answer the message \"" + box.text + "\"");
}

std::string Host::InputBox(const std::string& prompt, const std::string&, const std::string&) {
    detail::Raise(5, "No one to answer the input box \"" + prompt + "\"");
}

std::optional<std::string> Host::FileDialogBox(const FileDialog& dlg) {
    detail::Raise(5, "No one to answer the file dialog \"" + dlg.title + "\"");
}

void Host::ShowModeless(Form&) {}

// Raises instead of returning, because a caller would take the return to mean that the form had
// been closed.
void Host::ShowModal(Form& f) { detail::Raise(5, "No host to show " + f.Name() + " modally"); }

void Host::Hidden(Form&) {}
void Host::Unloaded(Form&) {}
void Host::PopupMenu(Form&, Menu&, double, double) {}

// Text and picture are held side by side in this object; setting one leaves the other, and only
// this call empties both.
void Host::ClipboardClear() {
    clipText_.clear();
    clipPicture_.reset();
}
void Host::ClipboardSetText(const std::string& text) { clipText_ = text; }
std::string Host::ClipboardGetText() { return clipText_; }
void Host::ClipboardSetPicture(std::shared_ptr<draw::Picture> picture) {
    clipPicture_ = std::move(picture);
}
std::shared_ptr<draw::Picture> Host::ClipboardGetPicture() { return clipPicture_; }

// Ends by exception, so the stack unwinds and destructors run on the way out.
void Host::End(int exitCode) { throw ProgramEnd{exitCode}; }

// open_ runs from bottom to top, so the search starts at the back and skips hidden forms.
Form* Host::ActiveForm() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if ((*it)->Visible()) return *it;
    return nullptr;
}

Form& Host::Adopt(std::unique_ptr<Form> f) {
    owned_.push_back(std::move(f));
    return *owned_.back();
}

// Does nothing while a handler runs, since that handler may belong to a form about to be freed.
// Forms that were never loaded are kept.
void Host::CollectUnloaded() {
    if (DispatchDepth() != 0) return;
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [](const std::unique_ptr<Form>& f) { return f->IsUnloaded(); }),
                 owned_.end());
}

// A form already listed keeps its place; raising it is BringToTop's work.
void Host::AddOpen(Form& f) {
    if (std::find(open_.begin(), open_.end(), &f) == open_.end()) open_.push_back(&f);
}

void Host::BringToTop(Form& f) {
    auto it = std::find(open_.begin(), open_.end(), &f);
    if (it == open_.end()) return;
    open_.erase(it);
    open_.push_back(&f);
}

void Host::RemoveOpen(Form& f) {
    open_.erase(std::remove(open_.begin(), open_.end(), &f), open_.end());
}

Host& host() { return current ? *current : DefaultHost(); }

// Scopes nest by remembering the previous host, so they must end in reverse order, and the host
// must outlive its scope.
ScopedHost::ScopedHost(Host& h) : previous_(current) { current = &h; }
ScopedHost::~ScopedHost() { current = previous_; }

MsgBoxResult MsgBox(const std::string& prompt, int style, const std::string& title) {
    Host& h = host();
    return h.MsgBox(MessageBox::FromStyle(prompt, style, title.empty() ? h.AppTitle() : title));
}

MsgBoxResult MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                    int defaultButton) {
    Host& h = host();
    MessageBox box;
    box.text = text;
    box.buttons = buttons;
    box.icon = icon;
    box.title = title.empty() ? h.AppTitle() : title;
    box.defaultButton = defaultButton;
    return h.MsgBox(box);
}

std::optional<std::string> FileDialogBox(const FileDialog& dlg) {
    return host().FileDialogBox(dlg);
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    Host& h = host();
    return h.InputBox(prompt, title.empty() ? h.AppTitle() : title, defaultText);
}

void DoEvents() { host().DoEvents(); }

namespace {

// The steps waiting for a turn, and the descriptor the event loop finds
// always readable while there are some.
struct Turns {
    // The counter starts at 1 and is not read here, so the descriptor stays readable.
    int ready = ::eventfd(1, EFD_CLOEXEC);
    std::deque<std::function<bool()>> steps;
};

Turns& PendingTurns() {
    static Turns turns;
    return turns;
}

void RunTurn() {
    Turns& t = PendingTurns();
    if (!t.steps.empty()) {
        // Taken off the queue before it runs, so a nested turn cannot start the same step again.
        std::function<bool()> step = std::move(t.steps.front());
        t.steps.pop_front();
        // A step may give others meanwhile: it keeps its place before them.
        if (step()) t.steps.push_front(std::move(step));
    }
    // Stops the watch once nothing waits; otherwise the readable descriptor would keep waking the
    // loop.
    if (t.steps.empty()) host().WatchDescriptor(t.ready, nullptr);
}

}  // namespace

// The step returns true to be called again and false when finished. With an event loop this
// returns before the work is done, so whatever the step refers to must live until its last call.
void RunInTurns(std::function<bool()> step) {
    Host& h = host();
    Turns& t = PendingTurns();
    // Without a loop or a descriptor no turn would come, so the work runs to its end here.
    if (!h.HasEventLoop() || t.ready < 0) {
        while (step()) {
        }
        return;
    }
    t.steps.push_back(std::move(step));
    if (t.steps.size() == 1) h.WatchDescriptor(t.ready, RunTurn);
}

}  // namespace forms
