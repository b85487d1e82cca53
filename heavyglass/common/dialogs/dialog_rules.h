// What the shared heavy-glass dialogs do differently in one program: a row
// of the program's profile (Program::Dialogs). Swingara's dialogs are the
// defaults; Glidara's row states its differences.
#pragma once

namespace heavyglass {

struct DefaultsRules;
extern const DefaultsRules kHingedDefaults;
extern const DefaultsRules kRollerDefaults;

struct DialogRules {
    const char* OptionsCaption = "Tevana Hinge Options";
    // Panel entry: the soffit list, the four miter modes and the 135 return
    // shown (else the post is 90 and its glass mitered unless it is 90), the
    // caption of the reverse box, the stock-custom KD box.
    bool Soffit = true;
    bool MiterModes = true;
    const char* ReverseCaption = "Reverse Return";
    bool StockCustom = true;
    // Slot 0's buttress height comes from the notch of the door-line panel beside it.
    bool Slot0ButtressFromDoorPanel = false;
    // The settings key (program section) of the users who may save a panel
    // past its checks, names apart by ","; null: nobody may.
    const char* SaveOverrideUsers = nullptr;
    // The discounts and defaults dialog's tabs (dialogs/defaults.h); null:
    // the program has a dialog of its own.
    const DefaultsRules* Defaults = &kHingedDefaults;
    // The door line holds the fixed panel and, beside the strike, the extra
    // panel (txtPanel), which the fitting dialogs' strips offer beside the
    // door (else the door's leaves alone).
    bool DoorLinePanels = false;
    // The unit has a running rail: the parts and glass views show its cut
    // instructions, and the glass view prints them.
    bool RailCutInstructions = false;
    // The level detail asks for the soffit too (else for the floor alone,
    // in one sentence, with the side to choose).
    bool LevelHeadMovement = true;
    // The handle's measures of a new unit when the settings name none.
    const char* PullSpan = "8";
    const char* PullEdge = "3";
    const char* PullRise = "32";
    // The towel-bar dialog: the bars of the door handle's family (else the
    // plain bars always), offered while the panel is wider than a bar by
    // the margin; its second button centres the bar between the edge gaps
    // ("Center Vert") instead of matching the handle.
    bool TowelBarsByHandle = true;
    double TowelBarMargin = 3;
    bool TowelBarCenterVertically = false;
};

inline constexpr DialogRules kHingedDialogs{};
extern const DialogRules kPanelDialogs;

// The running program's row.
const DialogRules& RunningDialogs();

}  // namespace heavyglass
