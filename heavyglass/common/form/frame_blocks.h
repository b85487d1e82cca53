// Blocks of controls the heavy-glass product forms share. A form declares
// each block as a member where it stands on the form (the layout follows
// the order of declaration) and reaches its controls through the block;
// the frame and the shared modules reach them by name.
#pragma once

#include <array>
#include <vector>

#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/form.h"

namespace heavyglass {

// Option buttons of an edge choice in the order given, each captioned.
forms::ControlArray<forms::OptionButton>& AddEdgeButtons(forms::Form& form, forms::Frame& frame,
                                                         const char* name, std::vector<int> order);
// Kind lists 0 to the last slot of both sides, each but the last with its
// post label; the left lists.
forms::ControlArray<forms::ComboBox>& AddSlotRows(forms::Form& form, forms::Frame& frame,
                                                  int lastSlot = kLastKindSlot);

// The "Door" frame (sizes, level detail, no door, KD door, the inline
// deduct) and beside it the hinge frame (series, hinge side or French
// door) of the hinged and the pivot-hinge door. A form derives from it
// after the product frame, so that the two frames lead its controls and
// it keeps their names; a control its row leaves out is null.
struct DoorFramesRow {
    bool StyleList = false;         // "DoorStyle" beside the level button
    bool SoffitAndTransom = false;  // "To soffit" and "Transom" under KD Door
    const char* HingesCaption = "Hinges";
    const char* HingeTypeCaption = "Hinge Type";
    double HingeTypeWidth = 3000;
    bool ForceThreeHinges = false;  // "Force 3 hinges" beside the series
};
class DoorFrames {
  public:
    DoorFrames(forms::Form& form, const DoorFramesRow& row);

    forms::Frame& fraDoor;
    forms::Label& lblDoorWidth;
    forms::TextBox& txtDoorWidth;
    forms::Label& lblTotal;
    forms::TextBox& txtTotal;
    forms::Label& lblDrHeight;
    forms::TextBox &txtDrHeight, &txtDrHeight2;
    forms::Label& lblUnitHeight;
    forms::TextBox &txtUnitHeight, &txtUnitHeight2;
    forms::CommandButton& cmdLevel;
    forms::ComboBox* const styleList;
    forms::CheckBox &optNoDoor, &ckGlassKD;
    forms::CheckBox *const toSoffit, *const transom;
    forms::CheckBox& ckDeductInline;
    forms::Frame& FrameHingeOpt;
    forms::Label& lblHngType;
    forms::ComboBox& cmbHingeType;
    forms::CheckBox* const threeHinges;
    forms::OptionButton &OptHngLeft, &OptHngRight, &optFrench;
    forms::CommandButton& cmdFrench;
};

// "Glass and Finish" (door glass, finish, stock lite, the two pricing
// boxes) and, beside it, the install style frame with the panel note. The
// lists take only their items; the door glass starts with KD and Clear.
struct GlassBlockRow {
    double FinishWidth = 2000;
    const char* InstallFrame = "fraInstall";
    const char* InstallCaption = "Panel Install";
};
struct GlassBlock {
    forms::ComboBox &cmbDrGlass, &cmbColor, &cmbSG;
    forms::Label& lblSG;
    forms::CheckBox &ckKOVglass, &ckVGuseSD;
    forms::Frame& Install;
    forms::ComboBox& cmbPanelInstallStyle;
    forms::Label& lblNote;
};
GlassBlock AddGlassBlock(forms::Form& form, const GlassBlockRow& row = {});

// The top, bottom and wall choices side by side, then the clamps button;
// without `headerButton` the header is no top choice of its own.
struct EdgeBlock {
    forms::Frame &fraTop, &fraBottom, &fraWallChoice;
    forms::ControlArray<forms::OptionButton>&optTop, &optBtm, &optWall;
};
EdgeBlock AddEdgeBlock(forms::Form& form, bool headerButton = true);

// "Wall Conditions": the plumb list of each wall (its items only).
struct WallsBlockRow {
    const char* Frame = "fraWalls";
    bool SameRow = true;
    const char* LeftLabel = "lblLeftWallPlumb";
    const char* RightLabel = "lblRightWallPlumb";
};
struct WallsBlock {
    forms::ComboBox &cmbLeftWallPlumb, &cmbRightWallPlumb;
};
WallsBlock AddWallsBlock(forms::Form& form, const WallsBlockRow& row = {});

inline constexpr const char* kAddPanelsNote =
    "Add Panels to left and right of door using the dropdown boxes. Max of 5 panels either "
    "direction.";

// "Add or Change Panels": the side headings, the slot lists with their
// post labels, the note under them.
struct PanelsBlockRow {
    const char* Frame = "fraPanels";
    bool SameRow = false;
    // Left, left angle, right, right angle.
    std::array<const char*, 4> Headings = {"lblLeftOfDoor", "lblLeftAngle", "lblRightOfDoor",
                                           "lblRightAngle"};
    std::array<const char*, 3> Captions = {"Left of Door", "Right of Door", "Angle of Panels"};
    const char* Note = "lblPanelsNote";
    const char* NoteText = kAddPanelsNote;
};
struct PanelsBlock {
    forms::ControlArray<forms::ComboBox>&cmbLeftOfDoor, &cmbRightOfDoor;
    forms::ControlArray<forms::Label>&PostLeftOfDoor, &PostRightOfDoor;
};
PanelsBlock AddPanelsBlock(forms::Form& form, const PanelsBlockRow& row = {});

// "3D Viewer": the preview, its label, Larger View, Copy Image (Command1(0),
// where the form offers it) and Reset (Command1(1)).
struct ViewerBlock {
    forms::Frame& Frame2;
    forms::PictureBox& pic1s;
    forms::Label& lbl1;
};
ViewerBlock AddViewerBlock(forms::Form& form, bool copyImage);

// "Notes" beside the viewer: the cover sheet's text.
struct NotesBlock {
    forms::TextBox& CoverText;
};
NotesBlock AddNotesBlock(forms::Form& form);

// The warning and error boxes, side by side or in "Warnings && Errors"
// beside what stands before them.
struct LimitsBlock {
    forms::TextBox &txtWarn, &txtError;
};
LimitsBlock AddLimitsBlock(forms::Form& form, bool framed);

// View Price, View Cut Sheet, Date Stamp (where the row has it), Start Over.
struct CommandsBlockRow {
    bool SameRow = false;
    bool DateStamp = true;
    const char* StartOver = "Start Over";
};
struct CommandsBlock {
    forms::CommandButton &Command2, &cmdViewCutSheet, &cmdStartOver;
};
CommandsBlock AddCommandsBlock(forms::Form& form, const CommandsBlockRow& row = {});

}  // namespace heavyglass
