// frmSwingara: Swingara's product form. It holds the entries of one hinged
// heavy-glass unit under the names the shared modules and the unit data file
// read (door sizes, hinge side or French door, panel slots and their post
// labels, glass, finish, hinge kind, edge and transom boxes, menus, the
// warning and error boxes, the notes and the preview pictures) and offers
// the HeavyGlassForm operations. The start form and the unit import open it.
#pragma once

#include <string>

#include "heavyglass/common/form/heavy_glass_form.h"
#include "platform/forms/form.h"

namespace heavyglass {

class frmSwingara : public forms::Form, public HeavyGlassForm {
  public:
    frmSwingara();
    ~frmSwingara() override;

    // HeavyGlassForm
    forms::Form& Window() override { return *this; }
    void display() override;
    void AskSaveQuote(std::string& useNumber) override;
    void DisplayCutsheet() override;
    std::optional<double> D1() const override { return D1_; }
    std::optional<double> D2() const override { return D2_; }
    void SetD1(double v) override { D1_ = v; }
    void SetD2(double v) override { D2_ = v; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    // The start form's entries: door glass, finish, door width (and total),
    // door and unit heights on both sides; the hinge on the left.
    void CopyStartEntries();

    // Slot j of a side: prepares the list of slot j + 1 (its handler runs
    // with "Wall"), and takes the kind text of slot j, clearing the panel
    // values of slot j and every slot beyond it.
    void FillLeftOfDoorCombo(int j);
    void FillRightOfDoorCombo(int j);
    void cmbLeftOfDoor_Click(int j);
    void cmbRightOfDoor_Click(int j);

    // True from the load to the first activation: no dialogs, no display.
    bool loading = false;

    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuSave = AddMenu("mnuSave", "&Save changes to this quote", &mnuFile);
    forms::Menu& mnuNew = AddMenu("mnuNew", "&Stop maintaining this quote", &mnuFile);
    forms::Menu& mnuOptions = AddMenu("mnuOptions", "&Options");
    forms::Menu& mnuIncludeGTG = AddMenu("mnuIncludeGTG", "Include GTG Clamps", &mnuOptions);
    forms::Menu& mnuOperable = AddMenu("mnuOperable", "Operable", &mnuOptions);
    forms::Menu& ckItemizePrice = AddMenu("ckItemizePrice", "Itemize Price", &mnuOptions);

    forms::Frame& fraDoor = Add<forms::Frame>("fraDoor", {.caption = "Door"});
    forms::Label& lblDoorWidth =
        Add<forms::Label>("lblDoorWidth", {.in = &fraDoor, .caption = "Door Width"});
    forms::TextBox& txtDoorWidth =
        Add<forms::TextBox>("txtDoorWidth", {.in = &fraDoor, .sameRow = true});
    forms::Label& lblTotal = Add<forms::Label>(
        "lblTotal", {.in = &fraDoor, .caption = "Total Opening", .sameRow = true});
    forms::TextBox& txtTotal = Add<forms::TextBox>("txtTotal", {.in = &fraDoor, .sameRow = true});
    forms::Label& lblDrHeight =
        Add<forms::Label>("lblDrHeight", {.in = &fraDoor, .caption = "Door Height"});
    forms::TextBox& txtDrHeight =
        Add<forms::TextBox>("txtDrHeight", {.in = &fraDoor, .sameRow = true});
    forms::TextBox& txtDrHeight2 =
        Add<forms::TextBox>("txtDrHeight2", {.in = &fraDoor, .sameRow = true});
    forms::Label& lblUnitHeight =
        Add<forms::Label>("lblUnitHeight", {.in = &fraDoor, .caption = "Unit Height"});
    forms::TextBox& txtUnitHeight =
        Add<forms::TextBox>("txtUnitHeight", {.in = &fraDoor, .sameRow = true});
    forms::TextBox& txtUnitHeight2 =
        Add<forms::TextBox>("txtUnitHeight2", {.in = &fraDoor, .sameRow = true});
    forms::OptionButton& OptHngLeft =
        Add<forms::OptionButton>("OptHngLeft", {.in = &fraDoor, .caption = "Hinge Left"});
    forms::OptionButton& OptHngRight = Add<forms::OptionButton>(
        "OptHngRight", {.in = &fraDoor, .caption = "Hinge Right", .sameRow = true});
    forms::OptionButton& optFrench = Add<forms::OptionButton>(
        "optFrench", {.in = &fraDoor, .caption = "French Door", .sameRow = true});
    forms::CheckBox& optNoDoor =
        Add<forms::CheckBox>("optNoDoor", {.in = &fraDoor, .caption = "No Door"});
    forms::CheckBox& ckGlassKD =
        Add<forms::CheckBox>("ckGlassKD", {.in = &fraDoor, .caption = "KD Door", .sameRow = true});
    forms::CheckBox& ck3Hinges = Add<forms::CheckBox>(
        "ck3Hinges", {.in = &fraDoor, .caption = "Force 3 hinges", .sameRow = true, .width = 1800});
    forms::CheckBox& ckToSoffit =
        Add<forms::CheckBox>("ckToSoffit", {.in = &fraDoor, .caption = "To soffit"});
    forms::CheckBox& ckTransom =
        Add<forms::CheckBox>("ckTransom", {.in = &fraDoor, .caption = "Transom", .sameRow = true});

    forms::Frame& fraGlass = Add<forms::Frame>("fraGlass", {.caption = "Glass and Finish"});
    forms::Label& lblDrGlass =
        Add<forms::Label>("lblDrGlass", {.in = &fraGlass, .caption = "Door Glass"});
    forms::ComboBox& cmbDrGlass =
        Add<forms::ComboBox>("cmbDrGlass", {.in = &fraGlass, .sameRow = true});
    forms::Label& lblColor =
        Add<forms::Label>("lblColor", {.in = &fraGlass, .caption = "Finish", .sameRow = true});
    forms::ComboBox& cmbColor =
        Add<forms::ComboBox>("cmbColor", {.in = &fraGlass, .sameRow = true});
    forms::Label& lblHingeType =
        Add<forms::Label>("lblHingeType", {.in = &fraGlass, .caption = "Hinge"});
    forms::ComboBox& cmbHingeType =
        Add<forms::ComboBox>("cmbHingeType", {.in = &fraGlass, .sameRow = true, .width = 3000});
    forms::CheckBox& ckKOVglass = Add<forms::CheckBox>(
        "ckKOVglass",
        {.in = &fraGlass, .caption = "Calculate Price Using KOV Glass", .width = 3600});
    forms::CheckBox& ckVGuseSD = Add<forms::CheckBox>(
        "ckVGuseSD", {.in = &fraGlass,
                      .caption = "Use StockLite with CustomerGlass pricing option",
                      .width = 4800});

    forms::Frame& fraLeft = Add<forms::Frame>("fraLeft", {.caption = "Left of Door"});
    forms::ControlArray<forms::ComboBox>& cmbLeftOfDoor =
        AddSlotRows(*this, fraLeft, "cmbLeftOfDoor", "PostLeftOfDoor");
    forms::ControlArray<forms::Label>& PostLeftOfDoor = ArrayOf<forms::Label>("PostLeftOfDoor");
    forms::Label& lblLeftWallPlumb =
        Add<forms::Label>("lblLeftWallPlumb", {.in = &fraLeft, .caption = "Wall Plumb"});
    forms::ComboBox& cmbLeftWallPlumb =
        Add<forms::ComboBox>("cmbLeftWallPlumb", {.in = &fraLeft, .sameRow = true});

    forms::Frame& fraRight =
        Add<forms::Frame>("fraRight", {.caption = "Right of Door", .sameRow = true});
    forms::ControlArray<forms::ComboBox>& cmbRightOfDoor =
        AddSlotRows(*this, fraRight, "cmbRightOfDoor", "PostRightOfDoor");
    forms::ControlArray<forms::Label>& PostRightOfDoor = ArrayOf<forms::Label>("PostRightOfDoor");
    forms::Label& lblRightWallPlumb =
        Add<forms::Label>("lblRightWallPlumb", {.in = &fraRight, .caption = "Wall Plumb"});
    forms::ComboBox& cmbRightWallPlumb =
        Add<forms::ComboBox>("cmbRightWallPlumb", {.in = &fraRight, .sameRow = true});

    forms::TextBox& txtWarn = Add<forms::TextBox>("txtWarn", {.width = 4800, .height = 900});
    forms::TextBox& txtError =
        Add<forms::TextBox>("txtError", {.sameRow = true, .width = 4800, .height = 900});
    forms::Label& lblCoverText = Add<forms::Label>("lblCoverText", {.caption = "Notes"});
    forms::TextBox& CoverText = Add<forms::TextBox>("CoverText", {.width = 9600, .height = 900});
    forms::PictureBox& pic1s = Add<forms::PictureBox>("pic1s", {.width = 4800, .height = 3600});
    forms::PictureBox& pic2 =
        Add<forms::PictureBox>("pic2", {.sameRow = true, .width = 600, .height = 600});
    forms::PictureBox& nchPic =
        Add<forms::PictureBox>("nchPic", {.sameRow = true, .width = 600, .height = 600});

  private:
    // Kind lists 0 to 5, each but the last with its post label beside it.
    static forms::ControlArray<forms::ComboBox>& AddSlotRows(forms::Form& form, forms::Frame& frame,
                                                             const char* kinds, const char* posts);
    void TakeKind(bool left, int j);
    void PrepareNextSlot(bool left, int j);
    double D1_ = 0, D2_ = 0;
};

}  // namespace heavyglass
