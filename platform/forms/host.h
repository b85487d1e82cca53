// Host: the one interface to everything a person answers or sees outside a
// form's controls: message boxes, input boxes, open and save dialogs,
// showing forms modally or not, popup menus, the mouse pointer, the
// clipboard, repaint. The Qt host shows them on screen; the script host
// answers them from a scenario. forms::host() is the current host of the
// process, set by the program's runner (or by a test).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace draw {
class Picture;
}

namespace forms {

class Form;
class Menu;

// MsgBox buttons, icon and default button as the language combines them
// into one style number (vbYesNo + vbQuestion + vbDefaultButton2).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
// The button a message box returns.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };

struct MessageBox {
    std::string text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    std::string title;      // the program's title when empty
    int defaultButton = 1;  // 1..3
    // From a style number.
    static MessageBox FromStyle(std::string text, int style, std::string title);
    // The buttons in order, and their names ("OK", "Yes", ...).
    std::vector<MsgBoxResult> ButtonList() const;
    MsgBoxResult DefaultResult() const;
};
const char* ResultName(MsgBoxResult r);
// "Yes" -> vbYes, no case; nothing for other words.
std::optional<MsgBoxResult> ResultFromName(std::string_view name);

struct FileDialog {
    bool save = false;
    std::string title;
    std::string filter;  // "PDF (*.pdf)|*.pdf|All files (*.*)|*.*"
    int filterIndex = 1;
    std::string defaultExt;  // "pdf": added when the name has none
    std::string initialDir;
    std::string fileName;         // proposed name
    bool overwritePrompt = true;  // save: ask before replacing
    bool mustExist = true;        // open: only existing files
};
// "PDF (*.pdf)|*.pdf" -> {{"PDF (*.pdf)", "*.pdf"}}.
std::vector<std::pair<std::string, std::string>> ParseFilter(std::string_view filter);

enum MousePointer { vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbHourglass = 11 };

class Host {
  public:
    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The program's title (App.Title): the title of a message box without one.
    const std::string& AppTitle() const { return appTitle_; }
    void SetAppTitle(std::string t) { appTitle_ = std::move(t); }

    // A message box; returns the button chosen. The base raises a
    // RuntimeError naming the message (no one to answer it).
    virtual MsgBoxResult MsgBox(const MessageBox& box);
    // An input box: the text typed, "" on Cancel.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText);
    // An open or save dialog: the chosen path, nothing on Cancel.
    virtual std::optional<std::string> FileDialogBox(const FileDialog& dlg);

    // Showing forms (Form::Show, Hide, Unload call these; the life-cycle
    // events are run by Form). ShowModal returns when the form is hidden or
    // unloaded.
    virtual void ShowModeless(Form& f);
    virtual void ShowModal(Form& f);
    virtual void Hidden(Form& f);
    virtual void Unloaded(Form& f);
    // A popup menu; the chosen item's Click runs before it returns.
    virtual void PopupMenu(Form& f, Menu& menu, double x, double y);

    virtual void SetMousePointer(int pointer) { mousePointer_ = pointer; }
    int GetMousePointer() const { return mousePointer_; }

    virtual void ClipboardClear();
    virtual void ClipboardSetText(const std::string& text);
    virtual std::string ClipboardGetText();
    virtual void ClipboardSetPicture(std::shared_ptr<draw::Picture> picture);
    virtual std::shared_ptr<draw::Picture> ClipboardGetPicture();

    // Lets windows repaint and pending input run (DoEvents).
    virtual void DoEvents() {}
    // The outermost handler has returned: a host that holds changes back
    // (the Qt host fills a list's widget once an event) shows them now.
    virtual void EventsDone() {}
    virtual void Beep() {}

    // Whether the host runs an event loop, which WatchDescriptor watches from.
    virtual bool HasEventLoop() const { return false; }
    // Runs `ready` from the event loop, on the UI thread, whenever the
    // descriptor has something to read (a second start knocking at the
    // running copy); an empty `ready` stops watching it. The base and the
    // script host have no event loop and watch nothing.
    virtual void WatchDescriptor(int fd, std::function<void()> ready) {
        (void)fd;
        (void)ready;
    }
    // Raises the topmost window above the desktop's other windows and
    // gives it the input (another start asked for the running copy).
    virtual void BringToFront() {}
    // End: the program stops (the runner catches ProgramEnd).
    [[noreturn]] virtual void End(int exitCode = 0);

    // Forms shown and not unloaded, in showing order; the last visible is
    // the active (topmost) one.
    const std::vector<Form*>& OpenForms() const { return open_; }
    Form* ActiveForm() const;
    // Keeps a form the host owns (opened by name); it is freed after it
    // unloads, once no handler runs.
    Form& Adopt(std::unique_ptr<Form> f);
    void CollectUnloaded();

  protected:
    friend class Form;
    // A shown form is being destroyed.
    virtual void Forget(Form& f) { RemoveOpen(f); }
    void AddOpen(Form& f);
    void BringToTop(Form& f);
    void RemoveOpen(Form& f);
    std::string appTitle_ = "Quorvex";
    int mousePointer_ = vbDefault;
    std::string clipText_;
    std::shared_ptr<draw::Picture> clipPicture_;
    std::vector<Form*> open_;
    std::vector<std::unique_ptr<Form>> owned_;
};

// Thrown by End(); not an std::exception, so handlers do not catch it.
struct ProgramEnd {
    int exitCode = 0;
};

// The current host (a base Host that answers nothing when none is set).
Host& host();
// Sets a host for a scope (tests).
class ScopedHost {
  public:
    explicit ScopedHost(Host& h);
    ~ScopedHost();
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

  private:
    Host* previous_;
};

// The language's calls, through the current host. An empty title is the
// program's title.
MsgBoxResult MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {});
MsgBoxResult MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                    int defaultButton = 1);
// An open or save dialog through the current host; nothing on Cancel.
std::optional<std::string> FileDialogBox(const FileDialog& dlg);
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});
void DoEvents();
// Work that fills the time a dealer spends on a form, a piece at a time:
// `step` runs once a turn of the host's event loop for as long as it
// returns true, after the steps given before it. Without an event loop it
// runs again and again at once, until it returns false.
void RunInTurns(std::function<bool()> step);

}  // namespace forms
