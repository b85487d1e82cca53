// The demonstration forms of the forms layer: a small door entry form and an
// about dialog that exercise entry boxes, option frames, lists, a picture
// box, menus with a popup, a message box, a save dialog and a modal dialog.
// The forms layer's own tests drive them through the script host and the Qt
// host; no program registers them.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace forms::demo {

class frmDemoAbout : public Form {
  public:
    frmDemoAbout();
    Label& lblText =
        Add<Label>("lblText", {.caption = "Quorvex forms demonstration", .width = 3000});
    CommandButton& cmdOK = Add<CommandButton>("cmdOK", {.caption = "&OK"});
};

class frmDemo : public Form {
  public:
    frmDemo();

    Frame& fraSize = Add<Frame>("fraSize", {.caption = "Size"});
    Label& lblWidth = Add<Label>("lblWidth", {.in = &fraSize, .caption = "Door &width"});
    TextBox& txtDoorWidth = Add<TextBox>("txtDoorWidth", {.in = &fraSize, .sameRow = true});
    Label& lblHeight = Add<Label>("lblHeight", {.in = &fraSize, .caption = "&Height"});
    ComboBox& cmbUnitHeight = Add<ComboBox>("cmbUnitHeight", {.in = &fraSize, .sameRow = true});
    Frame& fraHinge = Add<Frame>("fraHinge", {.caption = "Hinge Location", .sameRow = true});
    OptionButton& optHngLeft =
        Add<OptionButton>("optHngLeft", {.in = &fraHinge, .caption = "Left"});
    OptionButton& optHngRight =
        Add<OptionButton>("optHngRight", {.in = &fraHinge, .caption = "Right"});
    ComboBox& cmbColors = Add<ComboBox>("cmbColors");
    CheckBox& ckSteam = Add<CheckBox>("ckSteam", {.caption = "Stea&m Unit", .sameRow = true});
    PictureBox& picPlan = Add<PictureBox>("picPlan", {.width = 3600, .height = 1200});
    Label& lblSummary = Add<Label>("lblSummary", {.width = 3600});
    Label& lblActivations = Add<Label>("lblActivations", {.width = 1815});
    CommandButton& cmdCheck = Add<CommandButton>("cmdCheck", {.caption = "&Check"});
    CommandButton& cmdAbout =
        Add<CommandButton>("cmdAbout", {.caption = "&About", .sameRow = true});
    Menu& mnuFile = AddMenu("mnuFile", "&File");
    Menu& mnuSave = AddMenu("mnuSave", "&Save As...", &mnuFile);
    Menu& mnuSep = AddMenu("mnuSep", "-", &mnuFile);
    Menu& mnuExit = AddMenu("mnuExit", "E&xit", &mnuFile);
    Menu& mnuPlan = AddMenu("mnuPlan", "Plan");
    Menu& mnuPlanClear = AddMenu("mnuPlanClear", "&Clear", &mnuPlan);

    int activations = 0;
    bool dirty = false;
    std::string savedPath;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    void Display();
};

// A registry with both forms, and a program of them for the script host's
// tests.
const FormRegistry& DemoRegistry();
ProgramSpec DemoProgram(std::string name);

}  // namespace forms::demo
