// What the shared heavy-glass dialogs do differently in one program: a row
// of the program's profile (Program::Dialogs). Swingara's dialogs are the
// defaults; Glidara's and Turnara's rows state their differences.
#pragma once

#include <span>

namespace heavyglass {

struct HandleItem;
struct DefaultsRules;

struct DialogRules {
    const char* OptionsCaption = "Tevana Hinge Options";
    // The name of the options dialog's Continue button.
    const char* OptionsContinueName = "cmdContinue";
    // Panel entry: the soffit list, the four miter modes and the 135 return
    // shown (else the post is 90 and its glass mitered unless it is 90), the
    // caption of the reverse box, the stock-custom KD box.
    bool Soffit = true;
    bool MiterModes = true;
    const char* ReverseCaption = "Reverse Return";
    bool StockCustom = true;
    // A slot is mitered by its miter choice alone, also where the post is
    // not shown (an inline's 180 has chosen its mode); else never there.
    bool MiterByChoiceAlone = false;
    // Slot 0's buttress height comes from the notch of the door-line panel beside it.
    bool Slot0ButtressFromDoorPanel = false;
    // A buttress panel offers its first buttress's plumb (beside the door,
    // slot 0); notched panels always do.
    bool ButtressPlumb1 = true;
    // A new notched buttress after a buttress starts on that buttress's
    // step, locked (else the step is the user's to enter).
    bool NotchedButtressOnButtressStep = true;
    // The settings key (program section) of the users who may save a panel
    // past its checks, names apart by ","; null: nobody may.
    const char* SaveOverrideUsers = nullptr;
    // The discounts and defaults dialog's tabs (dialogs/defaults.h); null:
    // the hinged door's (RunningDefaults).
    const DefaultsRules* Defaults = nullptr;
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
    // The options dialog's distance box: the hinges' from the top and bottom
    // edges in whole inches (hEdge, HngEdge), or the panel clamps' in
    // sixteenths (cEdge, ClampEdge, kept as the box is left).
    bool ClampEdgeBox = false;
    // The hEdge box holds the panel clamps' distance (ClampEdge) in whole
    // inches, shown from the HngEdge setting while the unit has none.
    bool WholeInchClampEdge = false;
    // The panel clamps keep their own distance (ClampEdge) apart from the
    // hinges' (HngEdge): the automatic clamps stand at it.
    bool KeepsClampEdge() const { return ClampEdgeBox || WholeInchClampEdge; }
    // The whole-inch box's range and the title of its refusal.
    int EdgeMin = 4, EdgeMax = 20;
    const char* EdgeTitle = nullptr;  // null: by the box's kind
    // The base-plate choice (frame "Base Plates", BasePlate).
    bool BasePlates = false;
    // The options dialog reads the PellorWash setting for a new unit.
    bool ReadsPellorWash = true;
    // Closing the options dialog checks the setting-block deduct.
    bool SettingBlockCheckOnClose = true;
    // The options dialog's transom list (fixed or operable).
    bool TransomList = true;
    // Continue's least pull distance from the door's edge, and its refusal.
    double MinPullEdge = 2;
    const char* MinPullEdgeMessage = "Minimum c-pull from edge 2";
    // The 6-inch pulls take the door's default pull height, not 32.
    bool Pull6DefaultRise = false;
    // The hinge types the door deducts dialog is for (standard, heavy duty).
    int DeductHingeTypes[2] = {1, 3};
    // The options dialog's handle list (handles.h; empty: Swingara's) and
    // the handle's default rise (null: Swingara's, Handles::HingedPullRise);
    // a lone towel bar asks where it goes (else 3 in from the edge).
    std::span<const HandleItem> Handles = {};
    double (*PullRiseOf)(double doorHeight, double pullSpan) = nullptr;
    bool TowelBarAsksEdge = true;
    // The options dialog's strike seals (empty: Swingara's) and the one a new
    // unit takes; the swing door's boxes (hinge seal, sweep, threshold,
    // headers cut to size, large wall clamps); the roller's deluxe guide and
    // F-seal between panels; Beveled also closes the glass-to-glass clamps'
    // front.
    std::span<const char* const> StrikeSeals = {};
    const char* StrikeSealDefault = "None";
    bool SwingDoorBoxes = true;
    bool GuideAndFSeal = false;
    bool BevelClosesFront = false;
    // The hinge distance box's caption.
    const char* HingeEdgeCaption = "Hinge location from top/btm edge";
    // The level detail names the height before what it applies to ("80 of
    // Door Height"), else after it ("Door Height of 80").
    bool LevelHeightFirst = false;
};

inline constexpr DialogRules kHingedDialogs{};

// The running program's row.
const DialogRules& RunningDialogs();

}  // namespace heavyglass
