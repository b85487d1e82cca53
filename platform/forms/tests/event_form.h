// A form for the event tests: every handler writes its name to a log, so a
// test compares the order in which events ran.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace forms::testing {

// Records events as text: every handler appends one entry to a Log, and Text joins the entries
// with spaces so that a whole run compares as one string. EventForm logs its own events from the
// virtual overrides and those of its controls from lambdas bound once in the constructor. The
// public switches are read when an event runs, so a test may set them at any time after
// construction. The form holds the Log by reference, so the Log must outlive it.
struct Log {
    std::vector<std::string> lines;
    void operator()(std::string s) { lines.push_back(std::move(s)); }
    std::string Text() const {
        std::string r;
        for (const auto& l : lines) r += (r.empty() ? "" : " ") + l;
        return r;
    }
    void Clear() { lines.clear(); }
};

class EventForm : public Form {
  public:
    explicit EventForm(Log& log, std::string name = "frmEvents");

    Log& log;
    // Names are matched against Path, so an array element is listed with its index, as in
    // optThold(6).
    std::set<std::string> cancelValidate;  // controls whose Validate cancels
    std::set<std::string> swallowEnter;    // controls whose KeyPress swallows Enter
    bool cancelQueryUnload = false, cancelUnload = false;
    bool zeroKeyDown = false;  // the form's KeyDown zeroes every key

    // Members are built in the order declared, so this is the order in which the controls join the
    // form. A frame must stand before the controls that name it in `.in`, and the tab order tests
    // count on txtA being the first stop and vsA the last.
    TextBox& txtA = Add<TextBox>("txtA");
    TextBox& txtB = Add<TextBox>("txtB");
    Frame& fraA = Add<Frame>("fraA", {.caption = "A"});
    OptionButton& optA1 = Add<OptionButton>("optA1", {.in = &fraA, .caption = "A1"});
    OptionButton& optA2 = Add<OptionButton>("optA2", {.in = &fraA, .caption = "A2"});
    Frame& fraB = Add<Frame>("fraB", {.caption = "B", .sameRow = true});
    OptionButton& optB1 = Add<OptionButton>("optB1", {.in = &fraB, .caption = "B1"});
    // Starting at 5 keeps an index from being taken for a position. The elements share fraB with
    // optB1, so all four form one option group.
    ControlArray<OptionButton>& optThold =
        AddArray<OptionButton>("optThold", {5, 6, 7}, {.in = &fraB});
    CheckBox& chkA = Add<CheckBox>("chkA", {.caption = "Check"});
    ComboBox& cmbCombo = Add<ComboBox>("cmbCombo");
    ComboBox& cmbList = Add<ComboBox>("cmbList");
    ListBox& lstA = Add<ListBox>("lstA");
    CommandButton& cmdGo = Add<CommandButton>("cmdGo", {.caption = "&Go"});
    Label& lblA = Add<Label>("lblA", {.caption = "Label"});
    ScrollBar& vsA = Add<ScrollBar>("vsA");
    Menu& mnuFile = AddMenu("mnuFile", "&File");
    Menu& mnuOpen = AddMenu("mnuOpen", "&Open", &mnuFile);

    void Form_Load() override { log("Load"); }
    void Form_Activate() override { log("Activate"); }
    void Form_Deactivate() override { log("Deactivate"); }
    void Form_Resize() override { log("Resize"); }
    void Form_QueryUnload(bool& cancel, int mode) override {
        log("QueryUnload(" + std::to_string(mode) + ")");
        cancel = cancelQueryUnload;
    }
    void Form_Unload(bool& cancel) override {
        log("Unload");
        cancel = cancelUnload;
    }
    void Form_KeyDown(int& k, int) override {
        // Logged before the switch zeroes it, so the entry shows the key that came in.
        log("Form.KeyDown(" + std::to_string(k) + ")");
        if (zeroKeyDown) k = 0;
    }
    void Form_KeyPress(int& k) override { log("Form.KeyPress(" + std::to_string(k) + ")"); }
    void Form_KeyUp(int& k, int) override { log("Form.KeyUp(" + std::to_string(k) + ")"); }
    void Form_MouseMove(int, int, double, double) override { log("Form.MouseMove"); }
};

inline EventForm::EventForm(Log& l, std::string name) : Form(std::move(name), "Events"), log(l) {
    cmbList.SetStyle(ComboStyle::DropdownList);
    // Silver, Gold and Black get the indexes 0, 1 and 2 in all three lists; the tests rely on
    // these numbers.
    for (const char* s : {"Silver", "Gold", "Black"}) {
        cmbCombo.AddItem(s);
        cmbList.AddItem(s);
        lstA.AddItem(s);
    }
    // The path is captured by value because n ends with each pass of the loop. A control added
    // after construction gets none of these handlers.
    for (Control* c : Controls()) {
        std::string n = c->Path();
        c->Click = [this, n] { log(n + ".Click"); };
        c->DblClick = [this, n] { log(n + ".DblClick"); };
        c->GotFocus = [this, n] { log(n + ".GotFocus"); };
        c->LostFocus = [this, n] { log(n + ".LostFocus"); };
        c->Validate = [this, n](bool& cancel) {
            log(n + ".Validate");
            cancel = cancelValidate.count(n) > 0;
        };
        c->KeyDown = [this, n](int& k, int) { log(n + ".KeyDown(" + std::to_string(k) + ")"); };
        c->KeyPress = [this, n](int& k) {
            log(n + ".KeyPress(" + std::to_string(k) + ")");
            // Only Enter is zeroed; any other key goes through even for a listed control.
            if (k == vbKeyReturn && swallowEnter.count(n)) k = 0;
        };
        c->KeyUp = [this, n](int& k, int) { log(n + ".KeyUp(" + std::to_string(k) + ")"); };
        c->MouseDown = [this, n](int, int, double, double) { log(n + ".MouseDown"); };
        c->MouseUp = [this, n](int, int, double, double) { log(n + ".MouseUp"); };
    }
    txtA.Change = [this] { log("txtA.Change"); };
    txtB.Change = [this] { log("txtB.Change"); };
    cmbCombo.Change = [this] { log("cmbCombo.Change"); };
    cmbList.Change = [this] { log("cmbList.Change"); };
    vsA.Change = [this] { log("vsA.Change"); };
    vsA.SetMax(10);
}

}  // namespace forms::testing
