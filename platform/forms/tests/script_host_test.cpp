// The scenario language: each command on the demonstration forms, answers to
// boxes and dialogs, modal forms taking the commands, and the errors that
// name the line, the control and what was expected.
#include "platform/forms/script_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/basic/error.h"
#include "platform/draw/picture.h"
#include "platform/forms/demo/demo_form.h"

namespace forms {
namespace {

// Plays short scenarios through a ScriptHost and compares the exit code, the printed output and
// the error text. RunScenario gives each run its own host and streams and packs the three into a
// Result, so queued answers do not carry over from one run to the next. The wrong commands stand
// in a table that one parameterized test walks through. Two small forms defined here add what the
// demonstration program is not used for: an unhandled error, a control array with its own indexes,
// and drawn pages. The remaining tests call the host, the option parser and the message box style
// directly, without a scenario.
struct Result {
    int code;
    std::string out, err;
};

// The name t.txt is what the expected errors begin with, so a change here changes them all. The
// streams are declared before the host and the host before its scope, so they are torn down in the
// reverse order and the host never outlives the stream it writes to.
Result RunScenario(const std::string& scenario, ProgramSpec spec = demo::DemoProgram("Demo")) {
    std::ostringstream out, err;
    ScriptHost h(out);
    ScopedHost scope(h);
    std::istringstream in(scenario);
    int code = h.Run(in, "t.txt", spec, {}, err);
    return {code, out.str(), err.str()};
}

TEST(ScriptHost, DrivesTheDemoForm) {
    // A bare control name prints its main property under that name alone, while a named property
    // becomes part of the label. A list prints one line for each entry, counted from 0.
    Result r = RunScenario(R"(# a door of 36 inches
type txtDoorWidth 36
pick cmbUnitHeight 76
click optHngRight
click ckSteam
print lblSummary
print Me.Caption
print optHngLeft
print ckSteam.Value
print cmbColors.List
print-state ProgramName
)");
    // The scenario's own error is shown when the code is wrong, since it names the line that
    // stopped the run.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "lblSummary=36 x 76, hinge Right, Silver, steam\n"
              "Me.Caption=Quorvex Forms Demo\n"
              "optHngLeft=False\n"
              "ckSteam.Value=1\n"
              "cmbColors.List(0)=Silver\n"
              "cmbColors.List(1)=Gold\n"
              "cmbColors.List(2)=Matte Black\n"
              "ProgramName=demo\n");
}

TEST(ScriptHost, TypeRunsTheFocusEventsAndEnterMovesOn) {
    Result r = RunScenario(R"(type txtDoorWidth 120
messages
print txtDoorWidth
print Me.ActiveControl
focus txtDoorWidth
key txtDoorWidth 13
print Me.ActiveControl
)",
                           [] {
                               ProgramSpec s = demo::DemoProgram("Demo");
                               return s;
                           }());
    // 120 is refused on LostFocus with a message box nobody answered.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "t.txt:1: unanswered message box \"Error: Door Entry Not Accepted\" (buttons OK; "
              "add: answer \"TEXT\" -> BUTTON)\n");

    // With the box answered the run goes on: 120 is gone and the entry reads 0, the focus is still
    // there, and key 13 then moves it to cmbUnitHeight.
    r = RunScenario(R"(answer "Door Entry" -> OK
type txtDoorWidth 120
messages
print txtDoorWidth
print Me.ActiveControl
key txtDoorWidth 13
print Me.ActiveControl
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Error: Door Entry Not Accepted\n"
              "txtDoorWidth=0\n"
              "Me.ActiveControl=txtDoorWidth\n"  // the refused entry keeps the focus
              "Me.ActiveControl=cmbUnitHeight\n");
}

TEST(ScriptHost, AnswersMessageBoxesAndRecordsThem) {
    // Answering No empties the entry. The first messages command prints the box and takes it off
    // the record, so the second prints nothing and the output has one such line.
    Result r = RunScenario(R"(type txtDoorWidth 30
answer "Door width is" -> No
click cmdCheck
print txtDoorWidth
messages
messages
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtDoorWidth=\nCheck: Door width is 30. Keep it?\n");
}

TEST(ScriptHost, AnAnswerWithAButtonTheBoxLacksIsAnError) {
    Result r = RunScenario("answer \"Door width\" -> OK\nclick cmdCheck\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("t.txt:1: answer \"Door width\" -> OK"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("has the buttons Yes/No"), std::string::npos) << r.err;
}

TEST(ScriptHost, ModalFormTakesTheCommandsUntilItCloses) {
    // The click on cmdAbout must hand control back to the scenario while the modal form is still
    // open, or cmdOK could never be clicked. Me is the form on top, so it changes to About and
    // back, and the return counts as the second activation.
    Result r = RunScenario(R"(click cmdAbout
print Me.Caption
print lblText
click cmdOK
print Me.Caption
print lblActivations
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Me.Caption=About\n"
              "lblText=Quorvex forms demonstration\n"
              "Me.Caption=Quorvex Forms Demo\n"
              "lblActivations=Activations: 2\n");
}

TEST(ScriptHost, CloseAsksQueryUnloadAndCanBeCancelled) {
    Result r = RunScenario(R"(type txtDoorWidth 30
answer Discard -> No
close
print Me.Caption
answer Discard -> Yes
close
print Me.Caption
)");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "Me.Caption=Quorvex Forms Demo\n");
    EXPECT_EQ(r.err, "t.txt:7: print: no form is open\n");
}

TEST(ScriptHost, MenusPopupsAndFileDialogs) {
    Result r = RunScenario(R"(type txtDoorWidth 30
mouse picPlan down 10 10 2
click mnuPlanClear
print txtDoorWidth
file /tmp/out
click mnuSave
print lblSummary
click mnuSave
)");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "txtDoorWidth=\nlblSummary=Saved /tmp/out.pdf\n");
    EXPECT_EQ(r.err, "t.txt:8: unanswered save dialog \"Save as PDF\" (add: file PATH)\n");
}

TEST(ScriptHost, AnEmptyFileIsCancel) {
    Result r = RunScenario("file \"\"\nclick mnuSave\nprint lblSummary\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // A search from the end limited to position 0 can match only at the start, so this checks a
    // prefix and leaves the rest of the summary open. The summary still shows the sizes, not a
    // saved path.
    EXPECT_EQ(r.out.rfind("lblSummary=0 x 72", 0), 0u) << r.out;
}

TEST(ScriptHost, LenientAnswersWithTheDefaultButton) {
    // No answer is queued, so the box takes its default, Yes, and 30 stays. Each box settled this
    // way is written to the output, which keeps the choice visible.
    Result r = RunScenario("lenient\ntype txtDoorWidth 30\nclick cmdCheck\nprint txtDoorWidth\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "MsgBox Check: Door width is 30. Keep it? -> Yes\ntxtDoorWidth=30\n");
}

struct ErrorCase {
    // Becomes the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    const char* scenario;
    // The whole error text, compared exactly, with its closing newline.
    const char* err;
};

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

// Found by GoogleTest through the namespace of ErrorCase, so it must stay beside it; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ScriptErrors, NameTheLineTheControlAndWhatWasExpected) {
    Result r = RunScenario(GetParam().scenario);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, GetParam().err);
}

const ErrorCase kErrors[] = {
    {"UnknownControl", "\nclick cmdNothing\n",
     "t.txt:2: click cmdNothing: cmdNothing is not a control of frmDemo\n"},
    {"TypeIntoALabel", "type lblSummary 3\n",
     "t.txt:1: type lblSummary: lblSummary is a Label, not an entry box\n"},
    {"TypeIntoADropdownList", "type cmbColors Gold\n",
     "t.txt:1: type cmbColors: cmbColors is a dropdown list: use pick\n"},
    {"PickAMissingEntry", "pick cmbColors Copper\n",
     "t.txt:1: pick cmbColors \"Copper\": no such entry; the entries are \"Silver\", \"Gold\", "
     "\"Matte Black\"\n"},
    {"ClickADisabledControl", "pick cmbColors \"Matte Black\"\nclick ckSteam\n",
     "t.txt:2: click ckSteam: ckSteam is disabled\n"},
    {"ClickAHiddenPopupItem", "click mnuPlanClear\n",
     "t.txt:1: click mnuPlanClear: mnuPlan is hidden (a popup menu: click its item right after "
     "the click that shows it)\n"},
    {"UnknownCommand", "press cmdCheck\n", "t.txt:1: unknown command \"press\"\n"},
    {"OpenAnUnknownForm", "open frmNone\n",
     "t.txt:1: open frmNone: no form of that name (known: frmDemo, frmDemoAbout)\n"},
    {"OpenIsExactAboutCase", "open FRMDEMO\n",
     "t.txt:1: open FRMDEMO: no form of that name (known: frmDemo, frmDemoAbout)\n"},
    {"PrintAMissingProperty", "print txtDoorWidth.Caption\n",
     "t.txt:1: print txtDoorWidth.Caption: a TextBox has no property Caption\n"},
    {"PrintAnUnknownField", "print-state Nothing\n",
     "t.txt:1: print-state Nothing: no such field of the unit state\n"},
    {"KeyCodeNotANumber", "key txtDoorWidth Enter\n",
     "t.txt:1: key txtDoorWidth: the key code must be a number, as 13\n"},
    {"UnterminatedQuote", "type txtDoorWidth \"36\n", "t.txt:1: unterminated \"\n"},
    {"LenientAfterACommand", "print txtDoorWidth\nlenient\n",
     "t.txt:2: lenient must come before the other commands\n"},
    {"ArrayWithoutIndex", "click mnuFile\nclick fraSize\nclick optHng\n",
     "t.txt:3: click optHng: optHng is not a control of frmDemo\n"},
};

INSTANTIATE_TEST_SUITE_P(Forms, ScriptErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// A form whose button raises an error nobody handles, and one with an array.
class frmRaise : public Form {
  public:
    // The controls below are members with initializers, so they exist before this body attaches
    // handlers to them. The array's handler receives the index of the button clicked.
    frmRaise() : Form("frmRaise", "Raise") {
        cmdFail.Click = [] { throw basic::RuntimeError(53, "File not found"); };
        optThold.OnClick([this](int i) { lblThold.SetCaption(std::to_string(i)); });
    }
    CommandButton& cmdFail = Add<CommandButton>("cmdFail");
    // The indexes do not start at 0 or 1, so a handler given the position instead of the index
    // would show: optThold(6) is the second button.
    ControlArray<OptionButton>& optThold = AddArray<OptionButton>("optThold", {5, 6, 7});
    Label& lblThold = Add<Label>("lblThold");
};

ProgramSpec RaiseProgram() {
    // Static because the spec keeps only a pointer to the registry, which must outlive this call.
    static FormRegistry reg;
    reg.Add<frmRaise>("frmRaise");
    ProgramSpec s;
    s.name = "Raise";
    s.forms = &reg;
    return s;
}

TEST(ScriptHost, ControlArraysAndOpenByName) {
    Result r = RunScenario(
        "open frmRaise\nclick optThold(6)\nprint lblThold\nprint optThold(6)\n"
        "click optThold\n",
        RaiseProgram());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "lblThold=6\noptThold(6)=True\n");
    EXPECT_EQ(r.err,
              "t.txt:5: click optThold: optThold is a control array: give the index, as "
              "optThold(1)\n");
}

TEST(ScriptHost, AnUnhandledRunTimeErrorEndsTheRun) {
    Result r = RunScenario("open frmRaise\nclick cmdFail\nprint lblThold\n", RaiseProgram());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "t.txt:2: run-time error 53: File not found\n");
}

// A viewer of two pages, each the text its logged drawing put on it.
class frmPages : public Form {
  public:
    frmPages() : Form("frmPages", "Pages") {
        draw::Picture page(720, 960);
        page.EnableLog(true);
        page.Print("Parts Page");
        // The pieces up to the next Print without false share one row, and each becomes a field of
        // its own between the bars with its blanks kept.
        page.PrintTab(10);
        page.Print("1", false);
        page.PrintTab(15);
        page.Print("40 1/2 ", false);
        page.PrintTab(30);
        page.Print(" 45 deg Left End ");
        // An empty text adds no line to the expected page.
        page.Print("");
        page.TextOut(10, 10, "Page 1");
        pages_.push_back(page.LoggedTextLines());
        // Taken before the second page is drawn, so that only entries logged from here on are read
        // as its text.
        const size_t second = page.Log().size();
        page.Cls();
        // The line break inside the text stays within one field and is printed as a backslash and
        // an n.
        page.DrawText("Glass\nOrder", 0, 0, 200, 40, 0);
        pages_.push_back(page.LoggedTextLines(second));
    }
    const std::vector<PageText>* DrawnPages() const override { return &pages_; }

  private:
    std::vector<PageText> pages_;
};

TEST(ScriptHost, PrintPageShowsEachLineOfAPageBetweenBars) {
    // Must outlive both runs below, as the spec only points to it.
    FormRegistry reg;
    reg.Add<frmPages>("frmPages");
    reg.Add<frmRaise>("frmRaise");
    ProgramSpec spec;
    spec.forms = &reg;
    Result r = RunScenario("open frmPages\nprint-page 1\nprint-page 2\nprint-page 3\n", spec);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              "page 1: |Parts Page|\n"
              "page 1: |1|40 1/2 | 45 deg Left End |\n"
              "page 1: |Page 1|\n"
              "page 2: |Glass\\nOrder|\n");
    EXPECT_EQ(r.err, "t.txt:4: print-page 3: frmPages has 2 page(s)\n");
    r = RunScenario("open frmRaise\nprint-page 1\n", spec);
    EXPECT_EQ(r.err, "t.txt:2: print-page: frmRaise shows no pages\n");
}

TEST(ScriptHost, TheStartIsAnsweredByTheLinesBeforeTheFirstAction) {
    ProgramSpec s = RaiseProgram();
    // The box needs its reply before the program starts, so leading answer lines are taken first.
    // End(3) then sets the exit code.
    s.start = [](const std::vector<std::string>& args) {
        if (args.empty() && MsgBox("Run from the main program", vbOKOnly) == vbOK) host().End(3);
    };
    Result r = RunScenario("answer Run -> OK\n", s);
    EXPECT_EQ(r.code, 3);
    // A command after the end is reported as an error, yet the program's own code 3 is kept rather
    // than 1.
    r = RunScenario("answer Run -> OK\nprint Me.Caption\n", s);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "t.txt:2: the program has ended; this command cannot run\n");
}

TEST(ScriptHost, TestsQueueAnswersFromCode) {
    std::ostringstream out;
    ScriptHost h(out);
    ScopedHost scope(h);
    h.Answer("Save", "Yes");
    h.Answer("Name", "Smith");
    EXPECT_EQ(MsgBox("Save the quote?", vbYesNo), vbYes);
    EXPECT_EQ(InputBox("Name of the customer", "Customer"), "Smith");
    // For an input box Cancel and OK are buttons, not typed text: Cancel returns an empty string,
    // OK the default, here Jones.
    h.Answer("Name", "Cancel");
    EXPECT_EQ(InputBox("Name?"), "");
    h.Answer("Name", "OK");
    EXPECT_EQ(InputBox("Name?", "", "Jones"), "Jones");
    EXPECT_EQ(h.AllMessages(), (std::vector<std::string>{"Quorvex: Save the quote?",
                                                         "Customer: Name of the customer",
                                                         "Quorvex: Name?", "Quorvex: Name?"}));
}

TEST(HostOptions, TheHostOptionsComeOffFirstAndAnyOtherIsRefused) {
    const char* argv[] = {"swingara", "--script", "f.txt", "--widgets", "SA"};
    HostOptions o = TakeHostOptions(5, const_cast<char**>(argv));
    EXPECT_EQ(o.script, "f.txt");
    EXPECT_TRUE(o.widgets);
    EXPECT_EQ(o.args, std::vector<std::string>{"SA"});
    EXPECT_FALSE(o.refused);
    struct Case {
        std::vector<const char*> argv;
        const char* refused;
    };
    // Host options are read only ahead of the program's own arguments, so --script after SA is
    // refused, and a shortened name such as --widget is not accepted.
    for (const Case& c : std::vector<Case>{
             {{"swingara", "--widget", "SA"}, "unknown option \"--widget\""},
             {{"swingara", "SA", "--script", "f.txt"}, "unknown option \"--script\""},
             {{"hubara", "--script"}, "--script needs a FILE"},
             {{"hubara", "-x"}, "unknown option \"-x\""},
             {{"hubara", "--widgets"}, "--widgets runs a scenario: give --script FILE"},
         }) {
        // These arrays have no closing null as main's has, so the count alone marks their end.
        o = TakeHostOptions(static_cast<int>(c.argv.size()), const_cast<char**>(c.argv.data()));
        EXPECT_EQ(o.refused, c.refused) << c.argv[1];
    }
}

TEST(MessageBoxStyle, ButtonsIconAndDefaultFromOneNumber) {
    // The three parts are added into one number and must come apart again; the second button of
    // Yes/No/Cancel is No.
    MessageBox b =
        MessageBox::FromStyle("x", vbYesNoCancel + vbExclamation + vbDefaultButton2, "t");
    EXPECT_EQ(b.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(b.icon, Icon::Exclamation);
    EXPECT_EQ(b.DefaultResult(), vbNo);
    EXPECT_EQ(ParseFilter("PDF (*.pdf)|*.pdf|All (*.*)|*.*"),
              (std::vector<std::pair<std::string, std::string>>{{"PDF (*.pdf)", "*.pdf"},
                                                                {"All (*.*)", "*.*"}}));
}

}  // namespace
}  // namespace forms
