/*
 * Plays a scenario of text commands against a program's forms. Run parses the whole stream, then
 * RunNext takes one command at a time; handlers act as the user through UserInput or write what
 * the model holds to the output. Boxes the program raises take their replies from queues that
 * earlier commands filled. A modal form runs further commands from inside the call that showed it,
 * so RunNext can be nested and all levels share next_ and current_. Failures travel as a Stop up
 * to Run, which turns them into a message and an exit code.
 */
#include "platform/forms/script_host.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/detail.h"

namespace forms {

namespace {

// Message texts on one line: line breaks become "\n".
std::string OneLine(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            // A CR LF pair counts as one break; a lone CR or LF counts as one too.
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
            r += "\\n";
        } else if (s[i] == '\n') {
            r += "\\n";
        } else {
            r += s[i];
        }
    }
    return r;
}

bool IsInteger(const std::string& s) {
    // Takes digits with an optional leading minus: "-5" passes, while "", "-" and "+5" do not. The
    // size of the number is not looked at.
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    return std::all_of(s.begin() + static_cast<long>(i), s.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumber(const std::string& s) {
    try {
        size_t used = 0;
        std::stod(s, &used);
        // The number must reach the end of the text: for "12x" stod uses 2 of 3 characters, so it
        // is refused. Text without a number, or with one out of range, makes stod throw and is
        // refused as well.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool Within(const Menu* item, const Menu* menu) {
    // The walk starts at the item itself, so a menu counts as within itself; PopupMenu rules that
    // case out on its own.
    for (const Menu* m = item; m; m = m->ParentMenu())
        if (m == menu) return true;
    return false;
}

std::string ButtonNames(const MessageBox& box) {
    std::string r;
    for (MsgBoxResult b : box.ButtonList())
        r += (r.empty() ? "" : "/") + std::string(ResultName(b));
    return r;
}

}  // namespace

// ---- the model's user events -------------------------------------------------

void UserInput::Enter(Control& c) { c.Parent().MoveFocus(&c); }

// Controls other than text and combo boxes are left alone; TypeCommand refuses them before it gets
// here.
void UserInput::Replace(Control& c, const std::string& text) {
    if (auto* tb = dynamic_cast<TextBox*>(&c))
        tb->UserText(text);
    else if (auto* cb = dynamic_cast<ComboBox*>(&c))
        cb->UserText(text);
}

void UserInput::Key(Control& c, int code, int shift) { c.Parent().PressKey(&c, code, shift); }

// The index counts from 0 for each kind of control. List views and tab strips count from 1, hence
// the added one: index 2 clicks row 3.
void UserInput::Pick(Control& c, int i) {
    if (auto* lc = dynamic_cast<ListControl*>(&c))
        lc->UserPick(i);
    else if (auto* lv = dynamic_cast<ListView*>(&c))
        lv->UserItemClick(i + 1);
    else if (auto* ts = dynamic_cast<TabStrip*>(&c))
        ts->UserSelect(i + 1);
}

void UserInput::Click(Control& c) { c.UserClick(); }
void UserInput::DblClick(Control& c) { c.UserDblClick(); }

void UserInput::DblClickEntry(Control& c, int i) {
    // The entry is picked first, so a double-click handler that asks for the selection finds this
    // one.
    Pick(c, i);
    c.Fire(c.DblClick);
}

void UserInput::Focus(Control& c) { c.Parent().MoveFocus(&c); }
void UserInput::Close(Form& f) { f.UserClose(); }

std::optional<std::string> UserInput::ShownOtherwise(Control&, const std::string&,
                                                     const std::string&) {
    // Nothing means that no difference was found. This class drives the model alone and has no
    // window to compare; Print asks here before it writes a value.
    return std::nullopt;
}

std::optional<std::string> UserInput::ShownOtherwise(Form&, const std::string&,
                                                     const std::string&) {
    return std::nullopt;
}

// ---- the host --------------------------------------------------------------------

ScriptHost::ScriptHost(std::ostream& out) : out_(out), forms_(*this), input_(own_) {}

// Takes the forms and the input from the caller, where the other constructor uses this host itself
// and its own_ input.
ScriptHost::ScriptHost(std::ostream& out, Host& forms, UserInput& input)
    : out_(out), forms_(forms), input_(input) {}

void ScriptHost::Answer(std::string prefix, std::string reply) {
    // The line is kept for later messages about this answer; it is 0 when no command is running.
    answers_.push_back(Pending{std::move(prefix), std::move(reply), current_ ? current_->line : 0});
}

// An empty optional stands for Cancel.
void ScriptHost::QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

std::vector<std::string> ScriptHost::TakeMessages() {
    std::vector<std::string> r;
    // The swap leaves pending_ empty, so each call returns just the messages recorded since the
    // last one; all_ keeps the full list.
    r.swap(pending_);
    return r;
}

void ScriptHost::Record(const std::string& title, const std::string& text) {
    std::string m = title + ": " + OneLine(text);
    all_.push_back(m);
    pending_.push_back(m);
}

std::string ScriptHost::Where() const {
    // Gives "source:line: " while a command is current, and the source alone otherwise.
    if (current_) return source_ + ":" + std::to_string(current_->line) + ": ";
    return source_.empty() ? std::string() : source_ + ": ";
}

// Does not return. Callers count on this and use pointers and optionals right after a failed check
// without testing them again.
void ScriptHost::Fail(const std::string& what) const { throw Stop{Where() + what, 1}; }

// ---- boxes ---------------------------------------------------------------

MsgBoxResult ScriptHost::MsgBox(const MessageBox& box) {
    std::string title = box.title.empty() ? forms_.AppTitle() : box.title;
    Record(title, box.text);
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        // An answer fits when the box text begins with its prefix. They are tried in the order
        // queued and each is used up once: with "Save" queued before "Save changes", the box "Save
        // changes?" takes "Save".
        if (box.text.rfind(it->prefix, 0) != 0) continue;
        // Copied before the erase, which makes the iterator invalid.
        Pending a = *it;
        answers_.erase(it);
        auto r = ResultFromName(a.reply);
        auto list = box.ButtonList();
        // The reply must name a button this box really has. The message points to the line of the
        // answer, not to the command that raised the box.
        if (!r || std::find(list.begin(), list.end(), *r) == list.end())
            throw Stop{source_ + ":" + std::to_string(a.line) + ": answer \"" + a.prefix +
                           "\" -> " + a.reply + ": the message box \"" + OneLine(box.text) +
                           "\" has the buttons " + ButtonNames(box),
                       1};
        return *r;
    }
    // A lenient run takes the default button and writes the choice to the output, so the box still
    // leaves a trace there.
    if (lenient_) {
        MsgBoxResult r = box.DefaultResult();
        out_ << "MsgBox " << title << ": " << OneLine(box.text) << " -> " << ResultName(r) << "\n";
        return r;
    }
    throw Stop{Where() + "unanswered message box \"" + title + ": " + OneLine(box.text) +
                   "\" (buttons " + ButtonNames(box) + "; add: answer \"TEXT\" -> BUTTON)",
               1};
}

std::string ScriptHost::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    std::string t = title.empty() ? forms_.AppTitle() : title;
    Record(t, prompt);
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (prompt.rfind(it->prefix, 0) != 0) continue;
        std::string reply = it->reply;
        answers_.erase(it);
        // OK presses the button on the box's own text; Cancel gives "".
        if (basic::LCase(reply) == "ok") return defaultText;
        // A reply other than OK or Cancel is the typed text and keeps its letter case.
        return basic::LCase(reply) == "cancel" ? std::string() : reply;
    }
    if (lenient_) {
        out_ << "InputBox " << t << ": " << OneLine(prompt) << " -> " << defaultText << "\n";
        return defaultText;
    }
    throw Stop{Where() + "unanswered input box \"" + t + ": " + OneLine(prompt) +
                   "\" (add: answer \"TEXT\" -> REPLY)",
               1};
}

std::optional<std::string> ScriptHost::FileDialogBox(const FileDialog& dlg) {
    const char* kind = dlg.save ? "save" : "open";
    // Paths are handed out strictly in the order queued; the title and kind of the dialog play no
    // part in the choice.
    if (files_.empty()) {
        if (lenient_) {
            out_ << "FileDialog " << dlg.title << " -> Cancel\n";
            return std::nullopt;
        }
        throw Stop{
            Where() + "unanswered " + kind + " dialog \"" + dlg.title + "\" (add: file PATH)", 1};
    }
    std::optional<std::string> path = files_.front();
    files_.pop_front();
    if (!path) return std::nullopt;
    if (!dlg.defaultExt.empty()) {
        size_t slash = path->find_last_of('/');
        size_t dot = path->find_last_of('.');
        // The extension is added when the last part of the path has no dot. With "txt",
        // "a.b/report" has its dot before the slash and becomes "a.b/report.txt", while "out.csv"
        // stays as it is.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            *path += "." + dlg.defaultExt;
    }
    return path;
}

// ---- forms -----------------------------------------------------------------

void ScriptHost::ShowModal(Form& f) {
    // Holds the program inside its modal call, as a real modal form would, and plays the following
    // commands until one of them closes or hides the form.
    while (f.IsLoaded() && f.Visible()) {
        // The empty message and code 0 let Run finish quietly although a modal form is still open.
        if (next_ >= commands_.size()) throw Stop{"", 0};  // the scenario ends here
        RunNext();
    }
}

void ScriptHost::PopupMenu(Form& f, Menu& menu, double, double) {
    // Looks at the next command without taking it. Only a click on an item below this menu belongs
    // to the popup; any other command stays in place for RunNext.
    if (next_ >= commands_.size()) return;
    const Command& c = commands_[next_];
    if (c.words.size() < 2 || basic::LCase(c.words[0]) != "click") return;
    auto* item = dynamic_cast<Menu*>(f.Find(c.words[1]));
    if (!item || item == &menu || !Within(item, &menu)) return;  // the popup is dismissed
    // Taken before the click is carried out: the handler may show a modal form, whose loop goes on
    // from next_ and would otherwise run this click again.
    ++next_;
    const Command* outer = current_;
    // Failures from here on name the line of the click; the outer command comes back when the
    // handler has returned.
    current_ = &c;
    if (!item->Visible() || !item->Enabled())
        Fail("click " + c.words[1] + ": the menu item is " +
             (item->Visible() ? "disabled" : "hidden"));
    item->UserClick();
    current_ = outer;
}

// ---- scenario ----------------------------------------------------------------

void ScriptHost::Parse(std::istream& in) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // Files with CR LF line ends leave a CR behind, which would become part of the last word.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        Command c;
        c.line = line;
        size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            // A "#" starts a comment only where a word could begin, so "a#b" is one plain word.
            if (i >= text.size() || text[i] == '#') break;
            std::string w;
            if (text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        // Inside quotes a doubled quote stands for one: "say ""hi""" gives the
                        // word say "hi".
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            w += '"';
                            i += 2;
                            continue;
                        }
                        // The closing quote ends the word even when no blank follows, so "a"b
                        // makes two words.
                        ++i;
                        closed = true;
                        break;
                    }
                    w += text[i++];
                }
                if (!closed)
                    throw Stop{source_ + ":" + std::to_string(line) + ": unterminated \"", 1};
                c.quotedLast = true;
            } else {
                while (i < text.size() && text[i] != ' ' && text[i] != '\t') w += text[i++];
                c.quotedLast = false;
            }
            c.words.push_back(w);
        }
        // Blank and comment lines are dropped, so each stored command has a words[0] that the rest
        // of the code reads without a check.
        if (!c.words.empty()) commands_.push_back(std::move(c));
    }
}

Form& ScriptHost::Topmost(const Command& c) const {
    Form* f = forms_.ActiveForm();
    // Commands on controls and forms act on the active form, and there may be none once the
    // program has closed its last.
    if (!f) Fail(c.words[0] + ": no form is open");
    return *f;
}

Control& ScriptHost::Resolve(const Command& c, const std::string& name) const {
    Form& f = Topmost(c);
    Control* ctl = f.Find(name);
    if (!ctl) {
        // A control array found under the bare name gets its own message, since the name is right
        // and just the index is lacking.
        std::string what = f.FindArray(name)
                               ? " is a control array: give the index, as " + name + "(1)"
                               : " is not a control of " + f.Name();
        Fail(c.words[0] + " " + name + ": " + name + what);
    }
    return *ctl;
}

void ScriptHost::RunNext() {
    const Command& c = commands_[next_];
    const Command* outer = current_;
    // Put back only on a normal return. When something throws, current_ stays on the failing
    // command, and Where in Run can still name its line.
    current_ = &c;
    std::string cmd = basic::LCase(c.words[0]);
    if (!started_ && !Queues(cmd)) {
        // The program starts before the first command that acts on it, so
        // boxes of the start are answered by the lines before.
        started_ = true;
        // started_ is set before this call because start may show a modal form, whose loop enters
        // RunNext again and must not start the program twice.
        if (spec_ && spec_->start) spec_->start(*args_);
        input_.Settle();
        current_ = outer;
        // next_ has not moved here, so the waiting command is run by the next RunNext, unless a
        // modal loop inside start has already played it.
        return;
    }
    // Moved on before the command runs, because a command that opens a modal form has the
    // following ones played from within Execute.
    ++next_;
    Execute(c);
    // The active form is asked for anew, since the command may have opened or closed one.
    if (Form* f = forms_.ActiveForm()) f->FlushSentKeys();
    forms_.CollectUnloaded();
    input_.Settle();
    current_ = outer;
}

void ScriptHost::EnsureStarted() {
    // Covers a scenario that is empty or only queues things: the program still starts, after all
    // its answers and settings are in place.
    if (started_) return;
    started_ = true;
    if (spec_ && spec_->start) spec_->start(*args_);
}

namespace {
std::string Rest(const std::vector<std::string>& w, size_t from) {
    std::string r;
    // Words are joined by one blank each, so runs of blanks survive only inside quotes. A start
    // past the last word gives an empty text.
    for (size_t i = from; i < w.size(); ++i) r += (i > from ? " " : "") + w[i];
    return r;
}
}  // namespace

// The commands of a scenario. A new command is one handler and one row.
struct ScriptHost::CommandSpec {
    size_t words;       // the words it needs, its own included
    const char* usage;  // shown when it has fewer
    bool queues;        // only queues something, so needs no running program
    void (ScriptHost::*run)(const Command&);
};

const ScriptHost::CommandSpec* ScriptHost::FindCommand(const std::string& word) {
    // Built once and never changed, so pointers to its rows stay valid. The keys are lower case,
    // because the lookup lowers the word first.
    static const std::map<std::string, CommandSpec> commands = {
        {"lenient", {1, "lenient", true, &ScriptHost::LenientCommand}},
        {"answer", {1, "answer TEXT -> REPLY", true, &ScriptHost::AnswerCommand}},
        {"file", {2, "file PATH (\"\" for Cancel)", true, &ScriptHost::FileCommand}},
        {"messages", {1, "messages", false, &ScriptHost::MessagesCommand}},
        {"open", {2, "open NAME", false, &ScriptHost::OpenCommand}},
        {"close", {1, "close", false, &ScriptHost::CloseCommand}},
        {"print-state", {2, "print-state FIELD", false, &ScriptHost::PrintStateCommand}},
        {"print-page", {2, "print-page N", false, &ScriptHost::PrintPageCommand}},
        {"setting", {4, "setting SECTION KEY VALUE", true, &ScriptHost::SettingCommand}},
        {"print", {2, "print CONTROL[.PROPERTY]", false, &ScriptHost::Print}},
        {"type", {3, "type CONTROL TEXT", false, &ScriptHost::TypeCommand}},
        {"pick", {3, "pick CONTROL TEXT", false, &ScriptHost::PickCommand}},
        {"click", {2, "click CONTROL", false, &ScriptHost::ClickCommand}},
        {"dblclick", {2, "click CONTROL", false, &ScriptHost::ClickCommand}},
        {"focus", {2, "focus CONTROL", false, &ScriptHost::FocusCommand}},
        {"key", {3, "key CONTROL CODE [SHIFT]", false, &ScriptHost::KeyCommand}},
        {"mouse", {5, "mouse CONTROL down|move|up X Y [BUTTON]", false, &ScriptHost::MouseCommand}},
    };
    auto it = commands.find(basic::LCase(word));
    return it == commands.end() ? nullptr : &it->second;
}

bool ScriptHost::Queues(const std::string& word) {
    const CommandSpec* spec = FindCommand(word);
    // An unknown word does not count as queueing, so the program is started before Execute reports
    // it.
    return spec && spec->queues;
}

void ScriptHost::Execute(const Command& c) {
    const CommandSpec* spec = FindCommand(c.words[0]);
    if (!spec) Fail("unknown command \"" + c.words[0] + "\"");
    if (!spec->queues) acted_ = true;
    // After this check a handler may read the words its row asks for without testing the count;
    // further words are its own to check.
    if (c.words.size() < spec->words) Fail(std::string("usage: ") + spec->usage);
    (this->*spec->run)(c);
}

void ScriptHost::NeedUsable(const Command& c, Control& ctl) const {
    // Reads words[1], so it serves only commands whose second word names the target.
    std::string head = basic::LCase(c.words[0]) + " " + c.words[1] + ": " + ctl.Path();
    if (!ctl.Shown()) Fail(head + " is not visible");
    if (!ctl.Usable()) Fail(head + " is disabled");
}

void ScriptHost::LenientCommand(const Command&) {
    // Commands that only queue leave acted_ alone, so answer, file and setting lines may come
    // before this one.
    if (acted_) Fail("lenient must come before the other commands");
    lenient_ = true;
}

void ScriptHost::AnswerCommand(const Command& c) {
    const auto& w = c.words;
    // The first word that is exactly "->" splits the line; an arrow inside a quoted text is part
    // of that word and does not. The row asks for one word only, so the missing arrow and the
    // missing text are found here.
    auto arrow = std::find(w.begin() + 1, w.end(), "->");
    if (arrow == w.end() || arrow == w.begin() + 1) Fail("usage: answer TEXT -> REPLY");
    std::string prefix = Rest(std::vector<std::string>(w.begin() + 1, arrow), 0);
    std::string reply = Rest(std::vector<std::string>(arrow + 1, w.end()), 0);
    Answer(prefix, reply);
}

void ScriptHost::FileCommand(const Command& c) {
    if (c.words[1].empty())
        QueueFile(std::nullopt);
    else
        QueueFile(Rest(c.words, 1));
}

void ScriptHost::MessagesCommand(const Command&) {
    // Printing uses the messages up; a second "messages" shows only newer ones.
    for (const std::string& m : TakeMessages()) out_ << m << "\n";
}

void ScriptHost::OpenCommand(const Command& c) {
    const std::string& name = c.words[1];
    const FormRegistry* reg = Registry();
    if (!reg || !reg->Has(name)) {
        std::string known;
        if (reg)
            for (const std::string& n : reg->Names()) known += (known.empty() ? "" : ", ") + n;
        Fail("open " + name + ": no form of that name" +
             (known.empty() ? std::string() : " (known: " + known + ")"));
    }
    OpenForm(name);
}

void ScriptHost::CloseCommand(const Command& c) { input_.Close(Topmost(c)); }

void ScriptHost::PrintStateCommand(const Command& c) {
    const std::string& field = c.words[1];
    if (!spec_ || !spec_->printState) Fail("print-state: this program has no unit state");
    // An unknown field is a failure, while a known field with an empty text prints as "field=".
    auto v = spec_->printState(field);
    if (!v) Fail("print-state " + field + ": no such field of the unit state");
    out_ << field << "=" << OneLine(*v) << "\n";
}

void ScriptHost::PrintPageCommand(const Command& c) {
    const std::string& n = c.words[1];
    Form& form = Topmost(c);
    const std::vector<PageText>* pages = form.DrawnPages();
    if (!pages) Fail("print-page: " + form.Name() + " shows no pages");
    // The order of the tests matters: stol runs only on whole numbers of at most six characters,
    // so it can neither throw nor overflow. Pages count from 1.
    if (!IsInteger(n) || n.size() > 6 || std::stol(n) < 1 ||
        std::stol(n) > static_cast<long>(pages->size()))
        Fail("print-page " + n + ": " + form.Name() + " has " + std::to_string(pages->size()) +
             " page(s)");
    // Each line's texts between bars, so that their blanks show.
    for (const std::vector<std::string>& line : (*pages)[std::stol(n) - 1]) {
        // Empty pieces are left out, and a line of nothing else prints nothing. The pieces
        // "Total", "" and "5 " on page 1 give "page 1: |Total|5 |".
        std::string text;
        for (const std::string& piece : line)
            if (!piece.empty()) text += OneLine(piece) + "|";
        if (!text.empty()) out_ << "page " << n << ": |" << text << "\n";
    }
}

void ScriptHost::SettingCommand(const Command& c) {
    const auto& w = c.words;
    if (!spec_ || !spec_->writeSetting) Fail("setting: this program has no settings file");
    // The value is the rest of the line, so it may hold blanks without quotes.
    if (!spec_->writeSetting(w[1], w[2], Rest(w, 3)))
        Fail("setting " + w[1] + " " + w[2] + ": the settings file could not be written");
}

void ScriptHost::TypeCommand(const Command& c) {
    const auto& w = c.words;
    Control& ctl = Resolve(c, w[1]);
    std::string text = Rest(w, 2);
    auto* tb = dynamic_cast<TextBox*>(&ctl);
    auto* cb = dynamic_cast<ComboBox*>(&ctl);
    if (!tb && !cb)
        Fail("type " + w[1] + ": " + ctl.Path() + " is a " + KindName(ctl.GetKind()) +
             ", not an entry box");
    // A dropdown list takes no free text, so typing into it is refused before the focus moves.
    if (cb && cb->IsDropdownList())
        Fail("type " + w[1] + ": " + ctl.Path() + " is a dropdown list: use pick");
    NeedUsable(c, ctl);
    if ((tb && tb->Locked()) || (cb && cb->Locked()))
        Fail("type " + w[1] + ": " + ctl.Path() + " is locked");
    Form& f = ctl.Parent();
    // Remembered to tell the two failures below apart: the focus never left its old place, or it
    // left and a handler sent it elsewhere. A control that already had the focus passes both
    // tests.
    Control* before = f.ActiveControl();
    input_.Enter(ctl);
    if (f.ActiveControl() == before && before != &ctl)
        Fail("type " + w[1] + ": the focus stayed on " + (before ? before->Path() : "?") +
             " (its Validate cancelled the move)");
    if (f.ActiveControl() != &ctl)
        Fail("type " + w[1] + ": the focus went to " +
             (f.ActiveControl() ? f.ActiveControl()->Path() : std::string("nothing")) + " instead");
    input_.Replace(ctl, text);
    // Tab leaves the box as a user would. It is skipped when the new text has made a handler close
    // or hide the form or move the focus.
    if (f.IsLoaded() && f.Visible() && f.ActiveControl() == &ctl) input_.Key(ctl, vbKeyTab, 0);
}

void ScriptHost::PickCommand(const Command& c) {
    const auto& w = c.words;
    Control& ctl = Resolve(c, w[1]);
    std::string text = Rest(w, 2);
    NeedUsable(c, ctl);
    std::vector<std::string> entries;
    // An exact match anywhere wins over a match without case: with the entries "abc" and "ABC",
    // the text "ABC" picks index 1. The entries are collected only when both passes fail, for the
    // message.
    auto choose = [&](auto count, auto entry) -> int {
        for (int i = 0; i < count; ++i)
            if (entry(i) == text) return i;
        for (int i = 0; i < count; ++i)
            if (basic::LCase(entry(i)) == basic::LCase(text)) return i;
        for (int i = 0; i < count; ++i) entries.push_back(entry(i));
        return -1;
    };
    auto notFound = [&] {
        std::string list;
        for (const auto& e : entries) list += (list.empty() ? "" : ", ") + ("\"" + e + "\"");
        Fail("pick " + w[1] + " \"" + text + "\": no such entry; the entries are " +
             (list.empty() ? std::string("none") : list));
    };
    int i = -1;
    if (auto* lc = dynamic_cast<ListControl*>(&ctl))
        i = choose(lc->ListCount(), [&](int k) { return lc->List(k); });
    else if (auto* lv = dynamic_cast<ListView*>(&ctl))
        i = choose(lv->ItemCount(), [&](int k) { return lv->ListItem(k + 1).text; });
    else if (auto* ts = dynamic_cast<TabStrip*>(&ctl))
        i = choose(ts->TabCount(), [&](int k) { return ts->TabCaption(k + 1); });
    else
        Fail("pick " + w[1] + ": " + ctl.Path() + " is a " + KindName(ctl.GetKind()) +
             ", not a list");
    if (i < 0) notFound();
    input_.Pick(ctl, i);
}

void ScriptHost::ClickMenu(const Command& c, Menu& m) {
    std::string head = basic::LCase(c.words[0]) + " " + c.words[1] + ": ";
    // Goes from the item up to its top menu, because a user reaches an item only through parents
    // that are shown and enabled. A hidden menu without a parent is reported with a hint on
    // popups, whose items PopupMenu handles.
    for (const Menu* p = &m; p; p = p->ParentMenu()) {
        if (!p->Visible())
            Fail(head + (p == &m ? "the menu item" : p->Path()) + " is hidden" +
                 (p->ParentMenu() ? ""
                                  : " (a popup menu: click its item right after "
                                    "the click that shows it)"));
        if (!p->Enabled()) Fail(head + p->Path() + " is disabled");
    }
    m.UserClick();
}

void ScriptHost::ClickCommand(const Command& c) {
    const auto& w = c.words;
    Control& ctl = Resolve(c, w[1]);
    // Menus branch off before NeedUsable, since ClickMenu checks the whole chain of parents.
    if (auto* m = dynamic_cast<Menu*>(&ctl)) return ClickMenu(c, *m);
    NeedUsable(c, ctl);
    // click and dblclick share this handler; what follows is for dblclick alone.
    if (basic::LCase(w[0]) == "click") return input_.Click(ctl);
    if (w.size() > 2) return DblClickEntry(c, ctl, Rest(w, 2));
    input_.DblClick(ctl);
}

// dblclick CONTROL TEXT: picks the entry or row, then double-clicks it.
void ScriptHost::DblClickEntry(const Command& c, Control& ctl, const std::string& text) {
    int i = -1;
    if (auto* lc = dynamic_cast<ListControl*>(&ctl)) {
        i = lc->FindEntry(text);
        if (i < 0) Fail("dblclick " + c.words[1] + ": no entry \"" + text + "\"");
    } else if (auto* lv = dynamic_cast<ListView*>(&ctl)) {
        // Rows count from 1 and i from 0, so a match in row 3 gives 2, as DblClickEntry expects.
        // The test on i ends the search at the first match.
        for (int k = 1; k <= lv->ItemCount() && i < 0; ++k)
            if (lv->ListItem(k).text == text) i = k - 1;
        if (i < 0) Fail("dblclick " + c.words[1] + ": no row \"" + text + "\"");
    } else {
        // Controls without entries get a plain double-click, and the extra text is not used.
        return input_.DblClick(ctl);
    }
    input_.DblClickEntry(ctl, i);
}

void ScriptHost::FocusCommand(const Command& c) {
    Control& ctl = Resolve(c, c.words[1]);
    NeedUsable(c, ctl);
    if (!ctl.CanFocus())
        Fail("focus " + c.words[1] + ": a " + std::string(KindName(ctl.GetKind())) +
             " cannot take the focus");
    input_.Focus(ctl);
}

void ScriptHost::KeyCommand(const Command& c) {
    const auto& w = c.words;
    // The numbers are checked before the control is looked up, so a malformed command fails the
    // same way whatever form is open.
    if (!IsInteger(w[2])) Fail("key " + w[1] + ": the key code must be a number, as 13");
    int shift = 0;
    if (w.size() > 3) {
        if (!IsInteger(w[3])) Fail("key " + w[1] + ": the shift state must be a number");
        shift = std::stoi(w[3]);
    }
    Control& ctl = Resolve(c, w[1]);
    NeedUsable(c, ctl);
    input_.Key(ctl, std::stoi(w[2]), shift);
}

void ScriptHost::MouseCommand(const Command& c) {
    const auto& w = c.words;
    std::string what = basic::LCase(w[2]);
    int kind = what == "down" ? 0 : what == "move" ? 1 : what == "up" ? 2 : -1;
    if (kind < 0) Fail("mouse " + w[1] + ": expected down, move or up, not " + w[2]);
    if (!IsNumber(w[3]) || !IsNumber(w[4])) Fail("mouse " + w[1] + ": X and Y must be numbers");
    // A move carries no button unless the sixth word gives one; down and up default to the left
    // button.
    int button = kind == 1 ? 0 : vbLeftButton;
    if (w.size() > 5) {
        if (!IsInteger(w[5])) Fail("mouse " + w[1] + ": the button must be a number");
        button = std::stoi(w[5]);
    }
    double x = std::stod(w[3]), y = std::stod(w[4]);
    Form& f = Topmost(c);
    // "Me" or the form's name sends the event to the form itself, ahead of a control with the same
    // name.
    if (basic::LCase(w[1]) == "me" || basic::LCase(w[1]) == basic::LCase(f.Name())) {
        f.UserMouse(kind, button, 0, x, y);
        return;
    }
    Control& ctl = Resolve(c, w[1]);
    NeedUsable(c, ctl);
    ctl.UserMouse(kind, button, 0, x, y);
}

void ScriptHost::Print(const Command& c) {
    const std::string& target = c.words[1];
    // Only the first dot separates name and property. Without a dot, substr takes the whole target
    // as the name and the property stays empty.
    size_t dot = target.find('.');
    std::string name = target.substr(0, dot);
    std::string prop = dot == std::string::npos ? std::string() : target.substr(dot + 1);
    Form& top = Topmost(c);

    // A form's own properties: Me, or the name of an open form.
    Form* form = nullptr;
    if (basic::LCase(name) == "me") form = &top;
    // Any open form can be named, not just the active one, but a control of that name on the
    // active form goes first. The first matching form is kept.
    for (Form* f : forms_.OpenForms())
        if (!form && basic::LCase(f->Name()) == basic::LCase(name) && !top.Find(name)) form = f;
    if (form) {
        std::string p = basic::LCase(prop.empty() ? "Caption" : prop);
        std::string v;
        if (p == "caption")
            v = form->Caption();
        else if (p == "name")
            v = form->Name();
        else if (p == "visible")
            v = BoolText(form->Visible());
        else if (p == "width")
            v = detail::Num(form->Width());
        else if (p == "height")
            v = detail::Num(form->Height());
        else if (p == "scalewidth")
            v = detail::Num(form->ScaleWidth());
        else if (p == "scaleheight")
            v = detail::Num(form->ScaleHeight());
        else if (p == "tag")
            v = form->Tag();
        else if (p == "activecontrol")
            v = form->ActiveControl() ? form->ActiveControl()->Path() : "";
        else
            Fail("print " + target + ": a form has no property " + prop);
        // An input that drives real windows can report here that the screen differs from the
        // model; the command then fails instead of printing a value the user does not see.
        if (auto shown = input_.ShownOtherwise(*form, p, v))
            Fail("print " + target + ": the window shows \"" + OneLine(*shown) +
                 "\" where the model holds \"" + OneLine(v) + "\"");
        out_ << target << "=" << OneLine(v) << "\n";
        return;
    }

    Control& ctl = Resolve(c, name);
    // Prints one line per entry, with the numbering of the control: list controls and menus from
    // 0, list views, tab strips and status bars from 1. Other kinds go on below and treat "list"
    // as an ordinary property name.
    if (basic::LCase(prop) == "list") {
        if (auto* lc = dynamic_cast<ListControl*>(&ctl)) {
            for (int i = 0; i < lc->ListCount(); ++i)
                out_ << target << "(" << i << ")=" << OneLine(lc->List(i)) << "\n";
            return;
        }
        if (auto* lv = dynamic_cast<ListView*>(&ctl)) {
            for (int i = 1; i <= lv->ItemCount(); ++i) {
                const auto& it = lv->ListItem(i);
                out_ << target << "(" << i << ")=" << OneLine(it.text);
                // Further columns of a row follow on the same line after tabs.
                for (const auto& s : it.subItems) out_ << "\t" << OneLine(s);
                out_ << "\n";
            }
            return;
        }
        if (auto* ts = dynamic_cast<TabStrip*>(&ctl)) {
            for (int i = 1; i <= ts->TabCount(); ++i)
                out_ << target << "(" << i << ")=" << OneLine(ts->TabCaption(i)) << "\n";
            return;
        }
        if (auto* sb = dynamic_cast<StatusBar*>(&ctl)) {
            for (int i = 1; i <= sb->PanelCount(); ++i)
                out_ << target << "(" << i << ")=" << OneLine(sb->PanelText(i)) << "\n";
            return;
        }
        if (auto* m = dynamic_cast<Menu*>(&ctl)) {
            int i = 0;
            for (Menu* item : m->Items())
                out_ << target << "(" << i++ << ")=" << OneLine(item->Caption()) << "\n";
            return;
        }
    }
    std::string p = prop.empty() ? ctl.DefaultProperty() : prop;
    auto v = ctl.Get(p);
    if (!v)
        Fail("print " + target + ": a " + std::string(KindName(ctl.GetKind())) +
             " has no property " + p);
    if (auto shown = input_.ShownOtherwise(ctl, basic::LCase(p), *v))
        Fail("print " + target + ": " + ctl.Path() + " shows \"" + OneLine(*shown) +
             "\" where the model holds \"" + OneLine(*v) + "\"");
    out_ << target << "=" << OneLine(*v) << "\n";
}

int ScriptHost::Run(std::istream& scenario, const std::string& source, const ProgramSpec& spec,
                    const std::vector<std::string>& args, std::ostream& err) {
    // spec_ and args_ point to the caller's objects, which must live until Run returns.
    source_ = source;
    spec_ = &spec;
    args_ = &args;
    if (!spec.name.empty()) forms_.SetAppTitle(spec.name);
    // Kept so that the registry in force before this run is put back at the end, also after a
    // failure handled below.
    const FormRegistry* previous = Registry();
    if (spec.forms) SetRegistry(spec.forms);
    int code = 0;
    try {
        // The whole scenario is parsed before anything runs, so an unterminated quote in its last
        // line fails the run before the program starts.
        Parse(scenario);
        while (next_ < commands_.size()) RunNext();
        EnsureStarted();
    } catch (const Stop& s) {
        if (!s.message.empty()) err << s.message << "\n";
        code = s.exitCode;
    } catch (const ProgramEnd& e) {
        code = e.exitCode;
        // Commands left over after the program ended are fine if they only queue. The first one
        // that acts is reported and turns a code of 0 into 1; a program's own nonzero code is
        // kept.
        for (size_t i = next_; i < commands_.size(); ++i) {
            if (!Queues(basic::LCase(commands_[i].words[0]))) {
                err << source_ << ":" << commands_[i].line
                    << ": the program has ended; this command cannot run\n";
                code = code ? code : 1;
                break;
            }
        }
    } catch (const basic::RuntimeError& e) {
        err << Where() << "run-time error " << e.Number() << ": " << e.what() << "\n";
        code = 1;
    } catch (const std::exception& e) {
        err << Where() << "error: " << e.what() << "\n";
        code = 1;
    }
    // Leftover answers get a note each but do not change the exit code.
    for (const Pending& a : answers_)
        err << source_ << ":" << a.line << ": note: answer \"" << a.prefix << "\" was not used\n";
    SetRegistry(previous);
    return code;
}

}  // namespace forms
