/*
 * Wires a door entry form and a modal about box, then offers both as a registry and a startable
 * program. Handlers are set in the constructor and the lists are filled in Form_Load. Edits end in
 * Display, which rebuilds the summary and the drawn plan from what the controls hold at that
 * moment. The dirty flag links width edits, saving and the question asked at unload.
 */
#include "platform/forms/demo/demo_form.h"

#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace forms::demo {

frmDemoAbout::frmDemoAbout() : Form("frmDemoAbout", "About") {
    cmdOK.SetDefault(true);
    cmdOK.Click = [this] { Unload(); };
}

frmDemo::frmDemo() : Form("frmDemo", "Quorvex Forms Demo") {
    EnterMovesFocus();
    cmbColors.SetStyle(ComboStyle::DropdownList);
    mnuPlan.SetVisible(false);

    txtDoorWidth.Change = [this] { dirty = true; };
    txtDoorWidth.KeyPress = [](int& k) {
        // Zeroing the key swallows Return: Form::PressKey skips the default action when KeyPress
        // leaves 0.
        if (k == vbKeyReturn) k = 0;
    };
    txtDoorWidth.LostFocus = [this] {
        double w = basic::Val(txtDoorWidth.Text());
        // Both ends are accepted, so 0 and 96 pass and 96.5 is refused. SetFocus here runs inside
        // LostFocus, where Form::MoveFocus takes it as a redirect back to this box.
        if (w < 0 || w > 96) {
            MsgBox("Door Entry Not Accepted", vbCritical, "Error");
            txtDoorWidth.SetText("0");
            txtDoorWidth.SetFocus();
        }
        Display();
    };
    cmbUnitHeight.Click = [this] { Display(); };
    cmbUnitHeight.Change = [this] { Display(); };
    optHngLeft.Click = [this] { Display(); };
    optHngRight.Click = [this] { Display(); };
    cmbColors.Click = [this] {
        // Matte Black comes without the steam option.
        if (cmbColors.Text() == "Matte Black") ckSteam.SetValue(vbUnchecked);
        ckSteam.SetEnabled(cmbColors.Text() != "Matte Black");
        Display();
    };
    ckSteam.Click = [this] { Display(); };
    cmdCheck.Click = [this] {
        MsgBoxResult r = MsgBox("Door width is " + txtDoorWidth.Text() + ". Keep it?",
                                vbYesNo + vbQuestion, "Check");
        if (r == vbNo) txtDoorWidth.SetText("");
    };
    cmdAbout.Click = [] {
        frmDemoAbout about;
        about.Show(vbModal);
    };
    picPlan.MouseDown = [this](int button, int, double, double) {
        if (button == vbRightButton) PopupMenu(mnuPlan);
    };
    mnuPlanClear.Click = [this] {
        txtDoorWidth.SetText("");
        Display();
    };
    mnuSave.Click = [this] {
        FileDialog dlg;
        dlg.save = true;
        dlg.title = "Save as PDF";
        dlg.filter = "PDF (*.pdf)|*.pdf";
        dlg.defaultExt = "pdf";
        // A dialog that gives no path leaves dirty set, so unloading still asks.
        if (auto path = host().FileDialogBox(dlg)) {
            savedPath = *path;
            dirty = false;
            lblSummary.SetCaption("Saved " + *path);
        }
    };
    mnuExit.Click = [this] { Unload(); };
}

void frmDemo::Form_Load() {
    for (const char* h : {"70", "72", "76", "80"}) cmbUnitHeight.AddItem(h);
    for (const char* c : {"Silver", "Gold", "Matte Black"}) cmbColors.AddItem(c);
    cmbUnitHeight.SetText("72");
    optHngLeft.SetValue(true);
    cmbColors.SetListIndex(0);
    dirty = false;
}

void frmDemo::Form_Activate() {
    ++activations;
    lblActivations.SetCaption("Activations: " + std::to_string(activations));
}

void frmDemo::Form_QueryUnload(bool& cancel, int) {
    // The box appears only when dirty is set. Answering No sets cancel, which makes Form::Unload
    // return false and keeps the form loaded.
    if (dirty && MsgBox("Discard the changes?", vbYesNo + vbQuestion) == vbNo) cancel = true;
}

void frmDemo::Display() {
    std::string width = txtDoorWidth.Text().empty() ? "0" : txtDoorWidth.Text();
    lblSummary.SetCaption(width + " x " + cmbUnitHeight.Text() + ", hinge " +
                          (optHngLeft.Value() ? "Left" : "Right") + ", " + cmbColors.Text() +
                          (ckSteam.Value() == vbChecked ? ", steam" : ""));
    draw::Picture& p = picPlan.Canvas();
    p.Cls();
    // 96 is the full scale: a width of 48 gives a bar half as wide as the picture. An empty box
    // counts as 0, which leaves the picture cleared with no bar.
    double w = basic::Val(width) / 96 * p.ScaleWidth();
    if (w > 0)
        p.Line(0, p.ScaleHeight() / 3, w, p.ScaleHeight() * 2 / 3, draw::vbBlue,
               draw::LineBox::BoxFill);
    picPlan.Refresh();
}

const FormRegistry& DemoRegistry() {
    // Built at the first call and kept until the process ends, because DemoProgram hands out a
    // pointer to it.
    static const FormRegistry r = [] {
        FormRegistry reg;
        reg.Add<frmDemo>("frmDemo");
        reg.Add<frmDemoAbout>("frmDemoAbout");
        return reg;
    }();
    return r;
}

ProgramSpec DemoProgram(std::string name) {
    ProgramSpec s;
    s.name = std::move(name);
    s.forms = &DemoRegistry();
    s.start = [](const std::vector<std::string>&) { OpenForm("frmDemo"); };
    s.printState = [](std::string_view field) -> std::optional<std::string> {
        if (field == "ProgramName") return "demo";
        return std::nullopt;
    };
    return s;
}

}  // namespace forms::demo
