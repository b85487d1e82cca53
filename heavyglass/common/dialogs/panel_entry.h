// frmLeftPanelEntry and frmRightPanelEntry: the measures of one panel beside
// the door (width, full heights at both edges, buttress steps, the levels of
// curb, buttresses and soffit, the plumb of its rises, the post angle and
// miter at the previous panel, knocked down or stock-custom), checked on
// Save and written into the slot the product form named (CurrentSlot). One
// class serves both sides over a row of what differs (PanelEntrySide); the
// program's own version is its DialogRules row. The product form opens it
// modally when a panel kind is picked or a post label is clicked.
#pragma once

#include <string>

#include "platform/forms/form.h"

namespace heavyglass {

struct PanelSlot;
struct DialogRules;

// What the right dialog does in place of the left one.
struct PanelEntrySide {
    bool Left;
    const char* FormName;
    const char* DoorSideBox;  // the given height, at the edge next to the door
    const char* FarBox;       // the computed height
    const char* UnitHeight;   // the product form's unit height at slot 0
    const char* DrHeight;     // and its door height on that side
    const char* Posts;        // the product form's post labels and kind lists
    const char* Kinds;
    const char* Direction;  // of the level captions
    const char* LockSide;   // of the lock message
};
extern const PanelEntrySide kLeftPanelEntry;
extern const PanelEntrySide kRightPanelEntry;

class frmPanelEntry : public forms::Form {
  public:
    explicit frmPanelEntry(const PanelEntrySide& side);

    void Form_Load() override;
    // Shows the kind's picture; a plain kind leaves the picture as it is.
    void setPicture(const std::string& kind);
    // The checks, in order; the first failing one sets the error flag,
    // shows its box and ends them. True when all pass.
    bool Error();
    void Save();
    void Cancel();
    // The far height from the door-side height, the buttress heights and the level lists.
    void UpdateHeights();
    // The level choices, the plumb choices.
    double LevelOf(const forms::ComboBox& list) const;

    forms::Image& Image1 = Add<forms::Image>("Image1", {.width = 1500, .height = 2250});
    forms::Frame& fraSizes = Add<forms::Frame>("fraSizes", {.caption = "Sizes", .sameRow = true});
    forms::Label& lblPanelWidth = Add<forms::Label>(
        "lblPanelWidth", {.in = &fraSizes, .caption = "Level Panel Width", .width = 1900});
    forms::TextBox& txtPanelWidth =
        Add<forms::TextBox>("txtPanelWidth", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& lblButtressWidth = Add<forms::Label>(
        "lblButtressWidth", {.in = &fraSizes, .caption = "Buttress Width", .width = 1900});
    forms::TextBox& txtButtressWidth =
        Add<forms::TextBox>("txtButtressWidth", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& lblButtressHeight = Add<forms::Label>(
        "lblButtressHeight", {.in = &fraSizes, .caption = "Buttress Height", .width = 1900});
    forms::TextBox& txtButtressHeight =
        Add<forms::TextBox>("txtButtressHeight", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& lblButtressWidth2 = Add<forms::Label>(
        "lblButtressWidth2", {.in = &fraSizes, .caption = "Buttress Width 2", .width = 1900});
    forms::TextBox& txtButtressWidth2 =
        Add<forms::TextBox>("txtButtressWidth2", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& lblButtressHeight2 = Add<forms::Label>(
        "lblButtressHeight2", {.in = &fraSizes, .caption = "Buttress Height 2", .width = 1900});
    forms::TextBox& txtButtressHeight2 = Add<forms::TextBox>(
        "txtButtressHeight2", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& Label1 = Add<forms::Label>(
        "Label1", {.in = &fraSizes, .caption = "Full Panel Height R", .width = 1900});
    forms::TextBox& txtPanelHeightR =
        Add<forms::TextBox>("txtPanelHeightR", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& label2 = Add<forms::Label>(
        "label2", {.in = &fraSizes, .caption = "Full Panel Height L", .width = 1900});
    forms::TextBox& txtPanelHeightL =
        Add<forms::TextBox>("txtPanelHeightL", {.in = &fraSizes, .sameRow = true, .width = 1100});
    forms::Label& lblBP1 = Add<forms::Label>(
        "lblBP1", {.in = &fraSizes, .caption = "Buttress(1) Plumb", .width = 1900});
    forms::ComboBox& cmbBP1 =
        Add<forms::ComboBox>("cmbBP1", {.in = &fraSizes, .sameRow = true, .width = 1300});
    forms::Label& lblBP2 = Add<forms::Label>(
        "lblBP2", {.in = &fraSizes, .caption = "Buttress(2) Plumb", .width = 1900});
    forms::ComboBox& cmbBP2 =
        Add<forms::ComboBox>("cmbBP2", {.in = &fraSizes, .sameRow = true, .width = 1300});

    forms::Frame& fraLevels =
        Add<forms::Frame>("fraLevels", {.caption = "Levels", .sameRow = true});
    forms::Label& lblSoffit = Add<forms::Label>("lblSoffit", {.in = &fraLevels, .width = 2900});
    forms::ComboBox& cmbSoffit =
        Add<forms::ComboBox>("cmbSoffit", {.in = &fraLevels, .width = 1500});
    forms::Label& lblLevel1 = Add<forms::Label>("lblLevel1", {.in = &fraLevels, .width = 2900});
    forms::ComboBox& cmbLevel = Add<forms::ComboBox>("cmbLevel", {.in = &fraLevels, .width = 1500});
    forms::Label& lblLevel2 = Add<forms::Label>("lblLevel2", {.in = &fraLevels, .width = 2900});
    forms::ComboBox& cmbLevel2 =
        Add<forms::ComboBox>("cmbLevel2", {.in = &fraLevels, .width = 1500});
    forms::Label& lblLevel3 = Add<forms::Label>("lblLevel3", {.in = &fraLevels, .width = 2900});
    forms::ComboBox& cmblevel3 =
        Add<forms::ComboBox>("cmblevel3", {.in = &fraLevels, .width = 1500});

    forms::Frame& frmPost = Add<forms::Frame>("frmPost", {.caption = "Post", .width = 4600});
    forms::ControlArray<forms::OptionButton>& optPost =
        AddArray<forms::OptionButton>("optPost", {0, 1}, {.in = &frmPost, .width = 1400});
    forms::Label& lblAdjPost =
        Add<forms::Label>("lblAdjPost", {.in = &frmPost, .caption = "ADJ return", .width = 1100});
    forms::TextBox& txtADJPost =
        Add<forms::TextBox>("txtADJPost", {.in = &frmPost, .sameRow = true, .width = 700});
    forms::CheckBox& ckReverse =
        Add<forms::CheckBox>("ckReverse", {.in = &frmPost, .sameRow = true, .width = 1700});
    forms::ControlArray<forms::OptionButton>& mOption =
        AddArray<forms::OptionButton>("mOption", {0, 1, 2, 3}, {.in = &frmPost, .width = 2800});
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>(
        "ckGlassKD", {.caption = "KD this panel", .sameRow = true, .width = 1800});
    forms::Label& lblmsg = Add<forms::Label>("lblmsg", {.width = 6000, .height = 400});
    forms::CommandButton& cmdSave = Add<forms::CommandButton>("cmdSave", {.caption = "&Save"});
    forms::CommandButton& cmdCancel =
        Add<forms::CommandButton>("cmdCancel", {.caption = "Cancel", .sameRow = true});
    forms::Menu& mnuSplit = AddMenu("mnuSplit", "split");
    forms::Menu& mnuSplitPanels = AddMenu("mnuSplitPanels", "Split Panels", &mnuSplit);
    forms::Menu& mnuFix = AddMenu("mnuFix", "maint");
    forms::Menu& mnuFixHt = AddMenu("mnuFixHt", "Change Height", &mnuFix);

    // The miter mode in force (0 to 3).
    int MiterMode() const { return miterMode_; }

  private:
    enum class Class { Level, ButtressNotch, Buttress, DoubleNotch, Notched, Other };
    Class KindClass() const;
    PanelSlot& Slot(int i) const;
    forms::TextBox& DoorSide() { return Get<forms::TextBox>(side_.DoorSideBox); }
    forms::TextBox& Far() { return Get<forms::TextBox>(side_.FarBox); }
    forms::Label& DoorSideLabel() { return side_.Left ? Label1 : label2; }
    std::string ProductText(const char* name) const;
    // The product form's unit height for this side.
    const char* UnitHeightBox() const;
    void Wire();
    void LayOutKind();
    void SetReturnOptions();
    void FillNewPanel();
    void FillExistingPanel();
    void ButtressHeightLeft(bool second);
    void PostChanged();
    bool IsMitered() const;
    bool CheckPost();
    bool CheckSizes();
    bool MayOverrideChecks() const;
    void WriteSlot();

    const PanelEntrySide& side_;
    const DialogRules& rules_;
    int slot_ = 0;
    std::string kind_;
    int miterMode_ = 0;
    bool stockCustom_ = false;
};

}  // namespace heavyglass
