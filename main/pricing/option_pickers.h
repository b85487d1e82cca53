// The option pickers the configuration forms open modally: the steam-unit
// options (Steamf), the towel-bar length of a panel (frmTB), an
// out-of-level or out-of-plumb amount (frmLev, frmPlm), the lean of an
// angled buttress (frmOptButtress) and the additional hardware with its item
// pictures (frmHardware). frmTB, frmLev and frmPlm take and give their value
// in mVar; the others write the unit state themselves.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

namespace hubara {

// A list of amounts with its label and an OK button.
class AmountPicker : public forms::Form {
  public:
    AmountPicker(std::string name, std::string caption, std::string label);

    double mVar = 0;  // inches, in and out

    forms::Label& Label1 = Add<forms::Label>("Label1");
    forms::ComboBox& cmbSlope1 = Add<forms::ComboBox>("cmbSlope1", {.sameRow = true});
    forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1", {.caption = "OK"});

  protected:
    // Shows mVar as a dimension.
    void ShowValue();
};

// Out-of-level and out-of-plumb amounts, -1 1/2 to 1 1/2 by eighths.
class frmLev : public AmountPicker {
  public:
    frmLev();
    void Form_Load() override;
};
class frmPlm : public AmountPicker {
  public:
    frmPlm();
    void Form_Load() override;
};

// Towel-bar lengths that fit the panel glass width mLimit.
class frmTB : public AmountPicker {
  public:
    frmTB();
    double mLimit = 0;
    void Form_Load() override;
};

class Steamf : public forms::Form {
  public:
    Steamf();

    forms::OptionButton& optFullDoor =
        Add<forms::OptionButton>("optFullDoor", {.caption = "Full Height Door "});
    forms::OptionButton& optFixedTrans =
        Add<forms::OptionButton>("optFixedTrans", {.caption = "Door With Fixed Transom"});
    forms::OptionButton& optOpTrans =
        Add<forms::OptionButton>("optOpTrans", {.caption = "Door With Operable Transom"});
    forms::Frame& Frame1 = Add<forms::Frame>("Frame1", {.caption = "Header"});
    forms::ControlArray<forms::OptionButton>& OptHeader = ArrayOf<forms::OptionButton>("OptHeader");
    forms::Label& Label1 = Add<forms::Label>("Label1", {.caption = "Door  Height"});
    forms::ComboBox& Combo11 = Add<forms::ComboBox>("Combo11", {.sameRow = true});
    forms::Label& lblUnitHt = Add<forms::Label>("lblUnitHt");
    forms::Label& lblTransHt = Add<forms::Label>("lblTransHt", {.sameRow = true});
    forms::CommandButton& MYEXIT = Add<forms::CommandButton>("MYEXIT", {.caption = "&Continue"});

    void Form_Activate() override;

  private:
    void Activation();
    void DoorHeightStep();
    void Continue();
};

class frmOptButtress : public forms::Form {
  public:
    frmOptButtress();

    forms::Image& Image1 = Add<forms::Image>("Image1", {.width = 1800, .height = 1800});
    forms::Image& Image2 =
        Add<forms::Image>("Image2", {.sameRow = true, .width = 1800, .height = 1800});

    void Form_Activate() override;
};

// Additional hardware: one row per item of ExtraHardware with a name, a
// quantity box and a picture label; the item's picture shows in imgItem.
class frmHardware : public forms::Form {
  public:
    static constexpr int kItems = 9;
    frmHardware();

    forms::ControlArray<forms::Label>& lblItem = ArrayOf<forms::Label>("lblItem");
    forms::ControlArray<forms::TextBox>& txtQty = ArrayOf<forms::TextBox>("txtQty");
    forms::ControlArray<forms::Label>& lblPic = ArrayOf<forms::Label>("lblPic");
    forms::Image& imgItem = Add<forms::Image>("imgItem", {.width = 1800, .height = 1800});
    forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK", {.caption = "OK"});

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The pointer over item `index`'s picture label.
    void ShowItemPicture(int index);
    // Item `index`'s picture: its drawing over its whole name, 120 pixels
    // square; drawn into a canvas of that size.
    static std::shared_ptr<draw::Picture> ItemPicture(int index);
    static void DrawItemPicture(draw::Canvas& into, int index);
};

namespace SharedControls {
// Steamf shown modally: the library's steam-unit dialog.
void ShowSteamUnitDialog();
// Steamf shown modeless, held by the host: a form's transom options.
void ShowSteamOptions();
// Puts ShowSteamUnitDialog back as the steam-unit dialog.
void InstallSteamPicker();
// Shows the pickers modally; the amount pickers return the value chosen.
double PickTowelBar(double length, double glassWidth);
double PickLevel(double amount);
double PickPlumb(double amount);
void PickButtressLean();
void EditExtraHardware();
}  // namespace SharedControls

}  // namespace hubara
