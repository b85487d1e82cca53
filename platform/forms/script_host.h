// ScriptHost: the headless host. It runs a scenario (one command a line:
// open, type, pick, click, dblclick, focus, key, mouse, answer, file, close,
// print, print-state, print-page, messages, setting, lenient) against the program's forms, answers
// message and input boxes and file dialogs from it, records every message,
// and stops with a clear error (line, command, control, what was expected)
// on anything it cannot do. Tests also use it directly: queue answers and
// files, then drive forms from code. The desktop host runs a scenario through
// its windows with it too (--widgets): the forms are then that host's, and
// the commands reach them through its UserInput, as a dealer's keys and
// clicks.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/host.h"
#include "platform/forms/program.h"

namespace forms {

// How a scenario's commands reach the program, each after its command's
// checks. The base calls the model's user events (the headless run); the
// desktop host sends its widgets the input events a dealer's would be.
class UserInput {
  public:
    UserInput() = default;
    virtual ~UserInput() = default;
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

    // Into an entry box as a click would; the caller checks where the
    // focus went.
    virtual void Enter(Control& c);
    // The entry box that has the focus takes `text` in place of its own.
    virtual void Replace(Control& c, const std::string& text);
    virtual void Key(Control& c, int code, int shift);
    // Entry `i` (from 0) of a list, a list view's row or a tab strip's tab.
    virtual void Pick(Control& c, int i);
    virtual void Click(Control& c);
    virtual void DblClick(Control& c);
    // A double click on entry `i`, whose first click picks it.
    virtual void DblClickEntry(Control& c, int i);
    virtual void Focus(Control& c);
    virtual void Close(Form& f);
    // What the screen shows of a property where it is not `value`, what the
    // model holds; nothing when it shows the same or does not show it.
    virtual std::optional<std::string> ShownOtherwise(Control& c, const std::string& property,
                                                      const std::string& value);
    virtual std::optional<std::string> ShownOtherwise(Form& f, const std::string& property,
                                                      const std::string& value);
    // After each command: the screen catches up with the model.
    virtual void Settle() {}
};

class ScriptHost : public Host {
  public:
    explicit ScriptHost(std::ostream& out);
    // A scenario for the host `forms`, which shows the forms and forwards its
    // boxes, file dialogs, popup menus and modal forms' commands here.
    ScriptHost(std::ostream& out, Host& forms, UserInput& input);

    // Answers the next box whose text begins with `prefix` ("OK", "Yes",
    // "No", "Cancel", ... or the text for an input box).
    void Answer(std::string prefix, std::string reply);
    // The next open or save dialog returns `path`; nothing = Cancel.
    void QueueFile(std::optional<std::string> path);
    // Every box is answered with its default button (and the answer printed).
    void SetLenient(bool v) { lenient_ = v; }
    // Every message shown, as "TITLE: TEXT".
    const std::vector<std::string>& AllMessages() const { return all_; }
    // Messages since the last call (the `messages` command).
    std::vector<std::string> TakeMessages();

    // Runs a scenario; returns the exit code (0 when it ran through; 1 on
    // a scenario error, an unanswered box or an unhandled run-time error).
    // `source` names the scenario in error messages.
    int Run(std::istream& scenario, const std::string& source, const ProgramSpec& spec,
            const std::vector<std::string>& args, std::ostream& err);

    MsgBoxResult MsgBox(const MessageBox& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> FileDialogBox(const FileDialog& dlg) override;
    void ShowModal(Form& f) override;
    void PopupMenu(Form& f, Menu& menu, double x, double y) override;

  private:
    struct Command {
        int line = 0;
        std::vector<std::string> words;
        bool quotedLast = false;
    };
    struct Stop {  // ends the run; not an std::exception, handlers let it by
        std::string message;
        int exitCode = 1;
    };
    struct CommandSpec;
    static const CommandSpec* FindCommand(const std::string& word);
    // Commands that only queue something and so need no running program.
    static bool Queues(const std::string& word);

    void Parse(std::istream& in);
    void Execute(const Command& c);
    void NeedUsable(const Command& c, Control& ctl) const;
    void LenientCommand(const Command& c);
    void AnswerCommand(const Command& c);
    void FileCommand(const Command& c);
    void MessagesCommand(const Command& c);
    void OpenCommand(const Command& c);
    void CloseCommand(const Command& c);
    void PrintStateCommand(const Command& c);
    void PrintPageCommand(const Command& c);
    void SettingCommand(const Command& c);
    void TypeCommand(const Command& c);
    void PickCommand(const Command& c);
    void ClickCommand(const Command& c);
    void ClickMenu(const Command& c, Menu& m);
    void DblClickEntry(const Command& c, Control& ctl, const std::string& text);
    void FocusCommand(const Command& c);
    void KeyCommand(const Command& c);
    void MouseCommand(const Command& c);
    void RunNext();
    void EnsureStarted();
    [[noreturn]] void Fail(const std::string& what) const;
    Form& Topmost(const Command& c) const;
    Control& Resolve(const Command& c, const std::string& name) const;
    void Print(const Command& c);
    void Record(const std::string& title, const std::string& text);
    std::string Where() const;

    std::ostream& out_;
    Host& forms_;
    UserInput own_;
    UserInput& input_;
    bool lenient_ = false;
    struct Pending {
        std::string prefix, reply;
        int line = 0;
    };
    std::deque<Pending> answers_;
    std::deque<std::optional<std::string>> files_;
    std::vector<std::string> all_, pending_;

    std::vector<Command> commands_;
    size_t next_ = 0;
    const Command* current_ = nullptr;
    std::string source_;
    const ProgramSpec* spec_ = nullptr;
    const std::vector<std::string>* args_ = nullptr;
    bool started_ = false, acted_ = false;
};

}  // namespace forms
