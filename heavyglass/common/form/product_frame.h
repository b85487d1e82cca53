// The frame of the heavy-glass product forms: what the five programs'
// product forms do the same way, reached through the controls' names (a
// control a product lacks is absent and skipped). A product form derives
// from ProductFormFrame, declares its own controls in its own order (menus,
// door entries, panel slots, edge choices, glass, preview, boxes, commands,
// with the names of form_names.h), calls WireFrame() at the end of its
// constructor, and states its differences: its FrameRules, the steps of its
// load and activation, its recompute (display), its live-check rows and the
// rest of the HeavyGlassForm operations.
//
// The frame holds: the load, activation, unload and resize; the preview
// with its mouse and buttons; the commands (price view, cut sheet with its
// quote questions, glass details, header, export, the quote file menu, date
// stamp, start over, stock door help); the dialogs (options, defaults,
// clamps, towel bars, robe hooks, extra hardware, glass prices, panel
// entry); the panel slots; the edge choices with the install style and the
// clamp menu; the height entries; the price switches; the blocking check.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/frame_blocks.h"
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/form/menu_block.h"
#include "heavyglass/common/form/slot_kinds.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/form.h"
#include "platform/forms/resizer.h"

namespace heavyglass {

struct Program;

// The install styles' texts, 0 "Not to Soffit" to 4 "To Soffit with Panel Clips".
inline constexpr const char* kInstallStyleNames[] = {
    "Not to Soffit", "To Soffit with U-Channels Slide-in  Method",
    "To Soffit with U-Channels Lift-Drop Method", "To Soffit with Panel Clamps",
    "To Soffit with Panel Clips"};

// The install style an entry's text names (a list may leave styles out,
// so its positions do not); -1 for another text.
int InstallStyleOf(const std::string& text);

// What a product form states as data.
struct FrameRules {
    const Program* Profile;                        // section, export dialog texts
    const EdgeGapTable* EdgeGaps;                  // the deduct of each edge choice
    const std::array<InstallStyleRow, 5>* Styles;  // what each install style sets up
    int StyleCount = 5;                            // the styles the list offers
    const SlotKindLists* SlotKinds;                // the kinds the slot lists offer
    // The channel defaults of a new unit when BtmChanN and WallChanN are missing.
    const char* BottomChannelDefault = "Hi Profile";
    const char* WallChannelDefault = "Hi Profile";
    // Showing the stock door help leaves no stock lite chosen.
    bool HelpClearsStockLite = false;
    // The quote maintained since the load is asked about only while its
    // unit file path stands (an export clears it).
    bool MaintainedQuoteNeedsFile = false;
    // "Larger View" recomputes the unit before the viewer opens.
    bool LargeViewRedisplays = false;
    // A press on the preview with another button than the left copies its
    // picture (the form has no Copy Image) and keeps the last left press.
    bool OtherPressCopiesPreview = false;
    // Clamped at the wall without a top, a joint to the next panel out
    // counts its glass-to-glass clamps (one up to 60 high, else two).
    bool CountsGlassToGlassJoints = false;
};

enum FrameEdge { kTopEdge, kBottomEdge, kWallEdge };

class ProductFormFrame : public forms::Form, public HeavyGlassForm {
  public:
    ProductFormFrame(std::string name, std::string caption, const FrameRules& rules);
    ~ProductFormFrame() override;

    const FrameRules& Rules() const { return rules_; }

    // HeavyGlassForm
    forms::Form& Window() override { return *this; }
    void AskSaveQuote(std::string& useNumber) override;
    void DisplayCutsheet() override;
    bool DrawCutSheetPicture(draw::Picture& page, double x, double y) override;
    void PaintPreview() override;
    void UnitChecks() override;

    // The life of the form. The load: resizer, active form, tables, the
    // mouse help, `loading`, the install styles, the product's LoadProduct,
    // the price switches, the quote menu. The activation: the parts-lock
    // warning at the first, FirstActivation, `loading` cleared, display,
    // the install style and edge choices again, the clamp menu ticks, the
    // output switches, AfterActivation.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

    // The product's steps.
    virtual void LoadProduct() = 0;
    // Unless the product says otherwise: a unit an in-house user opens with
    // its door and every panel KD (ckGlassKD) takes KD glass instead.
    virtual void FirstActivation(bool first);
    // The install style and the edge choices run again at every activation.
    virtual bool ReappliesEdgeChoices() const { return true; }
    virtual void AfterActivation(bool /*first*/) {}
    // The unit state of a new configuration (the product module's reset).
    virtual void ResetProductUnit() = 0;
    // The rows of both boxes, in order.
    virtual LiveErrorRows LiveErrorTable() = 0;
    // The unit has panels beside the door.
    virtual bool HasPanels() const;
    // A size text in inches (the product module's ToNumber).
    virtual double Number(const std::string& text) const;
    // The refusal of a panel height for the door glass, empty when it fits.
    virtual std::string CheckHeightOfPanel(const std::string& height) const;
    // The kinds slot k of a side offers after a slot of `previous`.
    virtual std::vector<std::string> SlotKindsOf(bool left, int k,
                                                 const std::string& previous) const;
    // Slot i of a side took its kind (after its panel entry, before the display).
    virtual void SlotTaken(bool /*left*/, int /*i*/) {}
    // A new panel of that kind is about to be entered by the dealer.
    virtual void BeforePanelEntry(const std::string& /*kind*/) {}
    // An edge choice was taken (before its deduct and display).
    virtual void EdgeChoiceTaken(FrameEdge /*edge*/, int /*choice*/) {}
    // After the options dialog and the defaults dialog closed.
    virtual void AfterOptions() {}
    virtual void AfterDefaults() {}

    // The blocking check before the price view and the cut sheet (true: stop).
    bool CheckErrors();
    // Robe hooks within 1 1/2" of their panel's edge are removed, each
    // named as long as the unit keeps it.
    std::vector<std::string> FlagHooksNearEdge();
    // The same hooks named, none of them removed: the dealer moves them.
    std::vector<std::string> HooksNearEdge() const;
    // The slot a manual record's panel text names ("Left panel(2)"), and
    // its side; a slot's width with its steps.
    static const PanelSlot& RecordSlot(const std::string& panelLoc, bool& left);
    static double FullWidth(const PanelSlot& s);
    // A towel bar on a slot's panel reaching past its glass or too near a
    // notch, the lines naming `where`.
    static std::vector<std::string> TowelBarFitLines(const ManualTbarRecord& t, const PanelSlot& s,
                                                     const std::string& where);
    // Each manual towel bar the unit keeps: its fit on its own panel (named
    // by the record's panel text), then `match`'s lines for it (the pull
    // and finish it must match).
    static std::vector<std::string> TowelBarLines(
        const std::function<std::vector<std::string>(const ManualTbarRecord&)>& match);
    // The manual clamps each panel of a clamped edge needs (by its width),
    // one line a panel and edge short of them.
    std::vector<std::string> CheckClampCounts() const;
    // Panels held on at least two edges (a sleeve over without the wall
    // choice holds none at the wall).
    bool PanelsHeldTwoSides() const;

    // The unit's values the scene reads: the edge choices, the open door,
    // the panels, the pivots' hinge distance, and the header's run over
    // the door (none without one) and the inline panels of both slots 0.
    scene::SceneUnit SceneUnitOf(bool noDoor) const;
    // The layout pass's steps the door products share. The door's leaves
    // into the scene (one, or the French pair, each with half the curb and
    // head levels), each with the product's `fittings` (hinges or pivots)
    // and its handle; `head` the head level the door takes.
    void AddDoorLeaves(double head,
                       const std::function<void(scene::PlanElement&, int side)>& fittings);
    // A leaf's handle, or the towel bar in its place.
    void AddDoorHandleToScene(scene::PlanElement& e, int side) const;
    // The panels of a side from slot 0 to the first wall, each with its
    // clamps, then the product's own fittings of slot j (`own`), towel
    // bars, robe hooks and sleeve-over clips.
    void AddSidePanels(bool left, const std::function<void(scene::PlanElement&, int j)>& own = {});
    // Both sides in turn: the automatic clamps (glass-to-glass ones as the
    // menu says), the manual clamps and towel bars, then the panels.
    void LayOutSides();
    // The transom over the door while the unit has one (TransomHeight above
    // 0): the door's width and heights, the head level, the walls beside
    // it, the product's `marks`, then its join clips to both sides.
    void AddTransomElement(const std::function<void(scene::PlanElement&)>& marks = {});
    // The transom's join clamp at a side's first item: 1 while the transom
    // opens (mnuOperable) or the item is a wall, else 13 at a 90 degree
    // post, 16 at a 135 degree post, 20 at any other.
    int TransomJoinClampType(bool left) const;
    // LayOutSides for a door that may stand under a transom: each side's
    // first panel also takes its clip under the transom, and each panel
    // the product's `own` fittings of slot j before the transom's clips.
    void LayOutSidesUnderTransom(
        const std::function<void(scene::PlanElement&, bool left, int j)>& own = {});

    // The preview: clears the scene, lays the unit out and paints it.
    void my3d();
    // The notes frame shows while the cover sheet takes notes.
    void ShowNotesFrame();
    // The redisplay's first steps for panels: the notes frame, the wall
    // plumbs into the unit, the note while a panel meets an angled wall, and
    // no extra hardware the finish is not made in.
    void ShowWallsAndFinish();
    // After a recompute: a stock lite chosen that no longer fits is fitted
    // again or given up, as the dealer answers (`stillAsked` the product's
    // condition).
    void AskKeepStockLite(bool stillAsked);

    // Commands.
    void mnuParts_Click();
    void cmdViewCutSheet_Click();
    void mnuGlass_Click();
    void options_Click();
    // Shows the options dialog while the unit's options are not confirmed
    // (before the cut sheet, the parts view, the header and saving).
    void ConfirmOptions();
    void OpenPanelEntry(bool left);

    // Panel slots. FillLeftOfDoorCombo(j) offers the kinds of slot j + 1
    // (shown, "Wall" taken); cmbLeftOfDoor_Click(j) takes slot j's kind:
    // a wall ends the side there, a panel opens its entry and the next slot.
    void FillLeftOfDoorCombo(int j);
    void FillRightOfDoorCombo(int j);
    void cmbLeftOfDoor_Click(int j);
    void cmbRightOfDoor_Click(int j);
    // The first character is "L", "B", "D" or "N": a panel kind.
    static bool isPanel(const std::string& kind);
    // The preview's element of slot j of a side, turned from the element
    // before it (`previousAngle`): its kind, width, door-side height, steps
    // (each from the curb, less the steps before it), levels and its end at
    // the wall.
    scene::PlanElement SlotElement(bool left, int j, int previousAngle) const;

    // Edge choices and the install style.
    void optTop_Click(int i);
    void optBtm_Click(int i);
    void optWall_Click(int i);
    void cmbPanelInstallStyle_Click();
    // Panels meeting an angled wall take the wall choice None; true when one does.
    bool ApplyAngledWalls();
    // Manual clamps of panel `index` on a side (loc 1 left) and edge.
    int manualClampOnTop(int loc, int index) const;
    int manualClampOnBtm(int loc, int index) const;
    int manualClampOnWall(int loc, int index) const;

    // Height entries: the panels of each side follow their edge's change.
    void ShiftPanelHeights(double left, double right);
    // An accepted door height becomes the unit height also when the unit
    // is taller (a door that reaches the soffit or a header).
    virtual bool UnitTakesDoorHeight() const { return false; }
    // The unit stands taller than the door: the level detail applies to it.
    bool UnitTallerThanDoor() const;
    // "Adjust level detail": curb and soffit levels into the left and right
    // heights of the door or the unit, the panels following each edge.
    void AdjustLevelDetail();

    // The leaves' widths, 0 unless French; none for a form without French doors.
    std::optional<double> D1() const override;
    std::optional<double> D2() const override;
    void SetD1(double v) override { leaves_[0] = v; }
    void SetD2(double v) override { leaves_[1] = v; }
    // The door's leaves: 2 for a French door.
    int Leaves() const;

    // True from the load to the first activation: no dialogs, no display.
    bool loading = false;

  protected:
    // Wires the frame's handlers to the controls the product declared.
    void WireFrame();
    // The door programs' entries, for a product that takes them: the inline
    // deduct box, the total's double click and the door width accepted as
    // a sixteenth (both setting the total to the door with its inlines),
    // and the total accepted as a sixteenth (the door width when unreadable).
    void WireDoorEntries();
    // The door's leaves, for a door program: the hinge side clears the
    // French leaves, French splits the door width between them (its sizes
    // dialog edits them), each then running DoorLeavesChanged; "No Door"
    // takes the door and its curb level out.
    void WireDoorLeaves();
    virtual void DoorLeavesChanged() { display(); }
    void SplitFrenchLeaves();
    // A French door's leaves follow a new door width.
    void KeepFrenchLeavesToWidth();
    // The start form StartDoor while it is open, else null; its door glass,
    // finish and heights (both sides) into the form's boxes, each copy that
    // fails skipped.
    static forms::Form* StartForm();
    void CopyStartGlassAndHeights(forms::Form& start);
    // The load's settings every product reads the same way: the stock-lite
    // and KOV glass boxes, no install, no channel, the thumb notch, large
    // wall clamps, the glass-to-glass option and the door's bottom gap.
    void ReadPanelSettings();
    // A stock lite: the wall beside a door that meets it stands plumb.
    void PlumbWallsBesideDoor();
    // The setting-block and wall deducts of the program's section.
    void ReadSettingBlocks();
    void ReadWallDeducts();
    // Picks an edge choice; chosen already, its handler runs all the same.
    void SelectEdge(forms::ControlArray<forms::OptionButton>& buttons, int i);
    // BtmChanN and WallChanN of the settings, or the rules' defaults.
    void ApplyChannelDefaults();
    // A size box's value (0 for a box the form lacks).
    double Inches(const forms::TextBox* box) const;

    // The unit height when a height entry got the focus, and the door
    // height accepted last; a new unit height moves the panels.
    void ApplyUnitHeightChange();
    std::string unitHeightBefore_;
    bool editedHeight_ = false;
    // While set, an edge choice made by the recompute asks nothing.
    bool quietChoice_ = false;
    bool StockLiteBusy = false;
    // Kinds from a file that no slot list offers, shown as warning lines.
    std::vector<std::string> slotWarnings_;

    // The controls the frame reaches, by name; null where the form lacks one.
    struct Named {
        forms::TextBox *txtDoorWidth, *txtTotal, *txtDrHeight, *txtDrHeight2, *txtUnitHeight,
            *txtUnitHeight2, *txtWarn, *txtError, *CoverText;
        forms::ComboBox *cmbDrGlass, *cmbColor, *cmbSG, *cmbPanelInstallStyle, *cmbLeftWallPlumb,
            *cmbRightWallPlumb;
        forms::Label *lblNote, *lblSG, *lbl1;
        forms::CheckBox *ckKOVglass, *ckVGuseSD;
        forms::Frame *Frame2, *frameNotes;
        forms::PictureBox *pic1s, *pic2;
        forms::CommandButton *Command2, *cmdViewCutSheet, *cmdDateStamp, *cmdStartOver,
            *cmdLargeView, *cmdClamps;
        forms::ControlArray<forms::CommandButton>* Command1;
        forms::ControlArray<forms::ComboBox>*cmbLeftOfDoor, *cmbRightOfDoor;
        forms::ControlArray<forms::Label>*PostLeftOfDoor, *PostRightOfDoor;
        forms::ControlArray<forms::OptionButton>*optTop, *optBtm, *optWall;
        forms::Menu *mnuSave, *mnuNew, *mnuHelp, *mnuClamp, *mnuIncludeGTG, *mnuOffsetClamps,
            *mnuManualClamp, *mnuThumb, *mnuSDasSQFT, *ckItemizePrice;
    };
    Named n_{};

  private:
    bool doorLeaves_ = false;
    double leaves_[2] = {0, 0};
    void FindControls();
    void WirePreview();
    void WireCommands();
    void WireDialogs();
    void WirePriceSwitches();
    void ReadPriceSwitches();
    void WireSlots();
    void WireEdges();
    void WireHeights();
    // Checked, options and customer glass asked for (and recomputed when
    // they were), right after a refresh: the price and the cut sheet may
    // go on.
    bool ReadyToPrice();
    void ReapplyEdgeChoices();
    // What the edge choices' handlers set: the choices, their gaps, the
    // install style, the note and the buttons.
    struct EdgeChoices {
        std::vector<double> numbers;
        std::vector<std::string> texts;
        bool operator==(const EdgeChoices&) const = default;
    };
    EdgeChoices EdgeChoicesNow() const;
    // Closed by the dealer or by Start Over: the start form shows again.
    void ShowStartForm();
    // The slot handlers of one side.
    forms::ControlArray<forms::ComboBox>& Lists(bool left) const;
    void FillSlotList(bool left, int index);
    void SlotClicked(bool left, int i);
    void ClearSlot(bool left, int i);
    void ClearSlotsFrom(bool left, int i);
    void ClearNoteAndUnlockHeights();
    void EnterPanel(bool left, int i);
    void EditPanel(bool left, int i);
    void ApplyEdgeChoice(FrameEdge edge, int i);
    void ClampNote();
    void SetupInstallStyle(int style);
    void ApplyStyleHeights(const InstallStyleRow& row);
    int ManualClampCount(int loc, int index, std::initializer_list<int> edges) const;

    FrameRules rules_;
    // Keeps the controls in proportion when the dealer sizes the window.
    forms::ReSizer resizer_;
    double pressX_ = 0, pressY_ = 0;
    // The dealer closed the window: the start form shows again.
    bool userClosed_ = false;
};

}  // namespace heavyglass
