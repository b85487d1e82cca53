// frmOptions: the options of one unit before it is documented (dams and
// threshold, seals and sweep, the door handle and its measures, the hinge
// distance, quantity, 1/2-inch glass per side, coating and wash, glass only,
// customer-supplied channels and install pack, headers cut to size, the
// clamp style and kinds, through-glass clamps, manual clamp placement, the
// transom type and the deducts of the edge choices). Each field of the unit
// is written as the user works; Continue checks the handle measures, marks
// the options confirmed and recomputes the unit. Its Door Deducts menu opens
// frmDeducts (door_deducts.h). A program without a door lacks the door's
// boxes; one whose glass is one thickness for the unit has one box for it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"

namespace heavyglass {

class frmOptions : public forms::Form {
  public:
    frmOptions();
    // The distance box is the panel clamps' (the running program's row),
    // and its caption.
    static bool ClampEdgeBox();
    static const char* EdgeBoxCaption();
    // The box holds the panel clamps' distance, in sixteenths or in whole inches.
    static bool BoxHoldsClamps();
    static const char* ContinueName();
    // The running program's row offers the door's boxes.
    static bool HasDoorBoxes();
    // The base-plate items' captions by the unit's finish.
    void ShowBasePlates();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

    void LoadOptionDefaults();
    void ArrangeDeductRows();
    void SyncHalfInchPanels();
    // The handle list's click: the measures of the chosen handle.
    void HandleClicked();
    // Continue's checks; true when the options are stored.
    bool CheckHandle();
    // The door's handle measures checked and stored; false when refused.
    bool StoreHandle();
    void Continue();

  private:
    // The boxes the running program lacks stand on this form, never shown,
    // so that the dialog's code reaches them all alike.
    forms::Form absent_{"frmOptionsAbsent"};
    template <class T>
    T& Offered(bool present, std::string name, forms::Opt opt) {
        if (present) return Add<T>(std::move(name), opt);
        return absent_.Add<T>(std::move(name), {.caption = opt.caption});
    }
    template <class T>
    T& Door(std::string name, forms::Opt opt) {
        return Offered<T>(HasDoorBoxes(), std::move(name), opt);
    }
    template <class T>
    forms::ControlArray<T>& DoorArray(std::string name, std::vector<int> indices, forms::Opt opt) {
        if (HasDoorBoxes()) return AddArray<T>(std::move(name), std::move(indices), opt);
        return absent_.AddArray<T>(std::move(name), std::move(indices));
    }
    static bool RollerBoxes();
    static bool UnitHalfInchBox();

  public:
    forms::Menu& mnuDeducts = HasDoorBoxes() ? AddMenu("mnuDeducts", "Door Deducts")
                                             : absent_.AddMenu("mnuDeducts", "Door Deducts");
    forms::Menu& mnuUnlock = AddMenu("mnuUnlock", "Unlock parts list");

    forms::Frame& fraDoor = Door<forms::Frame>("fraDoor", {.caption = "Door"});
    forms::ControlArray<forms::CheckBox>& ckDam =
        DoorArray<forms::CheckBox>("ckDam", {0, 1}, {.in = &fraDoor, .width = 1400});
    forms::CheckBox& ckThold = Door<forms::CheckBox>(
        "ckThold", {.in = &fraDoor, .caption = "Threshold", .sameRow = true, .width = 1200});
    // The roller's guide in the threshold's place.
    forms::CheckBox& ckGuide = Offered<forms::CheckBox>(
        RollerBoxes(), "ckGuide",
        {.in = &fraDoor, .caption = "Deluxe Guide w/ Drip Sweep", .over = &ckThold});
    forms::Label& lblHngSeal =
        Door<forms::Label>("lblHngSeal", {.in = &fraDoor, .caption = "Hinge Seal", .width = 1200});
    forms::ComboBox& HngSeal =
        Door<forms::ComboBox>("HngSeal", {.in = &fraDoor, .sameRow = true, .width = 1600});
    forms::Label& lblStrikeSeal = Door<forms::Label>(
        "lblStrikeSeal", {.in = &fraDoor, .caption = "Strike Seal", .width = 1200});
    forms::ComboBox& StrikeSeal =
        Door<forms::ComboBox>("StrikeSeal", {.in = &fraDoor, .sameRow = true, .width = 1600});
    forms::Label& lblSweep =
        Door<forms::Label>("lblSweep", {.in = &fraDoor, .caption = "Drip Sweep", .width = 1200});
    forms::ComboBox& SweepOpt =
        Door<forms::ComboBox>("SweepOpt", {.in = &fraDoor, .sameRow = true, .width = 1600});
    forms::Label& lblTrans =
        Door<forms::Label>("lblTrans", {.in = &fraDoor, .caption = "Transom type", .width = 1200});
    forms::ComboBox& transOpt =
        Door<forms::ComboBox>("transOpt", {.in = &fraDoor, .sameRow = true, .width = 1600});

    // The handle, or without a door the unit's own boxes.
    forms::Frame& fraHandle =
        Add<forms::Frame>(HasDoorBoxes() ? "fraHandle" : "fraUnit",
                          {.caption = HasDoorBoxes() ? "Handle" : "Unit", .sameRow = true});
    forms::ComboBox& CPullOpt2 =
        Door<forms::ComboBox>("CPullOpt2", {.in = &fraHandle, .width = 3000});
    forms::Label& lblSpan = Door<forms::Label>(
        "lblSpan", {.in = &fraHandle, .caption = "Span of c-pull", .width = 2500});
    forms::TextBox& sSpan =
        Door<forms::TextBox>("sSpan", {.in = &fraHandle, .sameRow = true, .width = 800});
    forms::Label& lblTSpan = Door<forms::Label>(
        "lblTSpan", {.in = &fraHandle, .caption = "Span of t-bar", .width = 2500});
    forms::TextBox& tSpan =
        Door<forms::TextBox>("tSpan", {.in = &fraHandle, .sameRow = true, .width = 800});
    forms::Label& lblEdge = Door<forms::Label>(
        "lblEdge", {.in = &fraHandle, .caption = "C-pull location from vert edge", .width = 2500});
    forms::TextBox& sEdge =
        Door<forms::TextBox>("sEdge", {.in = &fraHandle, .sameRow = true, .width = 800});
    forms::Label& lblRise = Door<forms::Label>(
        "lblRise", {.in = &fraHandle, .caption = "C-pull location from btm edge", .width = 2500});
    forms::TextBox& sRise =
        Door<forms::TextBox>("sRise", {.in = &fraHandle, .sameRow = true, .width = 800});
    // The hinges' distance from the top and bottom edges, or where the
    // program has pivots the panel clamps' (cEdge).
    forms::Label& lblHEdge =
        Add<forms::Label>(ClampEdgeBox() ? "lblCEdge" : "lblHEdge",
                          {.in = &fraHandle, .caption = EdgeBoxCaption(), .width = 2500});
    forms::TextBox& hEdge = Add<forms::TextBox>(ClampEdgeBox() ? "cEdge" : "hEdge",
                                                {.in = &fraHandle, .sameRow = true, .width = 800});
    forms::Label& lblQty =
        Add<forms::Label>("lblQty", {.in = &fraHandle, .caption = "Unit Quantity", .width = 2500});
    forms::TextBox& sQty =
        Add<forms::TextBox>("sQty", {.in = &fraHandle, .sameRow = true, .width = 800});
    forms::CheckBox& ckGlassOnly = Add<forms::CheckBox>(
        "ckGlassOnly", {.in = &fraHandle, .caption = "Process Glass Only", .width = 3300});
    // The whole unit's glass thickness in one box.
    forms::CheckBox& ckHalfPanels = Offered<forms::CheckBox>(
        UnitHalfInchBox(), "ckHalfPanels",
        {.in = &fraHandle, .caption = "Use 1/2\" Glass on Panels", .width = 3300});
    forms::CheckBox& ckHalf = Door<forms::CheckBox>(
        "ckHalf", {.in = &fraHandle, .caption = "Use 1/2\" Glass on Unit", .width = 3300});
    forms::CheckBox& ckHalfLPanels = Door<forms::CheckBox>(
        "ckHalfLPanels",
        {.in = &fraHandle, .caption = "Use 1/2\" Glass on Left Panels", .width = 3300});
    forms::CheckBox& ckHalfRPanels = Door<forms::CheckBox>(
        "ckHalfRPanels",
        {.in = &fraHandle, .caption = "Use 1/2\" Glass on Right Panels", .width = 3300});

    forms::Frame& Frame1 =
        Add<forms::Frame>("Frame1", {.caption = "Clamp Options", .sameRow = true});
    forms::OptionButton& Bev =
        Add<forms::OptionButton>("Bev", {.in = &Frame1, .caption = "Beveled/CL100", .width = 1500});
    forms::OptionButton& Sqr = Add<forms::OptionButton>(
        "Sqr", {.in = &Frame1, .caption = "Square/CL200", .sameRow = true, .width = 1500});
    forms::CheckBox& ckOffsetClamps = Add<forms::CheckBox>(
        "ckOffsetClamps",
        {.in = &Frame1, .caption = "Use Offset-Back Clamps/Clips", .width = 3000});
    forms::CheckBox& ckThumb = Add<forms::CheckBox>(
        "ckThumb", {.in = &Frame1, .caption = "Use U- vs. V-Notch for clamps", .width = 3000});
    forms::CheckBox& ckIncludeGTG = Add<forms::CheckBox>(
        "ckIncludeGTG", {.in = &Frame1, .caption = "Include GTG Thru Glass Clamps", .width = 3000});
    forms::Label& lblGtg =
        Add<forms::Label>("lblGtg", {.in = &Frame1, .caption = "GTG Clamp type", .width = 1400});
    forms::ComboBox& gtgOpt =
        Add<forms::ComboBox>("gtgOpt", {.in = &Frame1, .sameRow = true, .width = 1500});
    forms::CheckBox& ckLargeClamps = Add<forms::CheckBox>(
        "ckLargeClamps", {.in = &Frame1, .caption = "Use Large Wall Clamps", .width = 3000});
    // The roller's F-seal in the large clamps' place.
    forms::CheckBox& ckFseal = Offered<forms::CheckBox>(
        RollerBoxes(), "ckFseal",
        {.in = &Frame1, .caption = "F-Seal between panels", .over = &ckLargeClamps});
    forms::CheckBox& ckMouseEarLarge = Add<forms::CheckBox>(
        "ckMouseEarLarge", {.in = &Frame1, .caption = "Mouse Ear for Large Clamps", .width = 3000});
    forms::CheckBox& ckManualClips = Add<forms::CheckBox>(
        "ckManualClips", {.in = &Frame1, .caption = "Locate panel clamps manually", .width = 3000});

    forms::Frame& fraSetb = Add<forms::Frame>("fraSetb", {.caption = "Setting Blocks"});
    forms::Frame& fraWalld =
        Add<forms::Frame>("fraWalld", {.caption = "Wall Deducts", .sameRow = true});
    forms::Frame& fraSupply =
        Add<forms::Frame>("fraSupply", {.caption = "Supply", .sameRow = true});
    forms::CheckBox& ckMiterHeaders = Add<forms::CheckBox>(
        "ckMiterHeaders",
        {.in = &fraSupply, .caption = "Supply Headers Cut to Size", .width = 3000});
    forms::CheckBox& ckNoInstall = Add<forms::CheckBox>(
        "ckNoInstall",
        {.in = &fraSupply, .caption = "Customer Supplied install pack", .width = 3000});
    forms::CheckBox& ckNoChannel = Add<forms::CheckBox>(
        "ckNoChannel",
        {.in = &fraSupply, .caption = "Customer Supplied U-channels", .width = 3000});
    forms::CheckBox& ckPellor = Add<forms::CheckBox>("ckPellor", {.in = &fraSupply, .width = 3000});
    forms::CheckBox& ckPellorWash = Add<forms::CheckBox>(
        "ckPellorWash", {.in = &fraSupply, .caption = "Include QXT Wash", .width = 3000});
    // The base plates of a pivot door, BasePlate by the item's number.
    forms::Frame& fraBasePlate =
        Door<forms::Frame>("fraBasePlate", {.caption = "Base Plates", .sameRow = true});
    forms::ControlArray<forms::OptionButton>& BasePlateOpt = DoorArray<forms::OptionButton>(
        "BasePlateOpt", {0, 1, 2, 3, 4, 5}, {.in = &fraBasePlate, .width = 2400});
    forms::CommandButton& cmdContinue =
        Add<forms::CommandButton>(ContinueName(), {.caption = "&Continue", .width = 1400});

    // The deduct lists in the order of kDeductRows, with their labels.
    std::vector<forms::ComboBox*> DeductLists;
    std::vector<forms::Label*> DeductLabels;

  private:
    void AddDeductRows();
    void Wire();
    void WireEntries();
    void WireHalfInch();
    // The door's boxes from the settings, and from a confirmed unit.
    void LoadDoorDefaults();
    void ShowConfirmedDoor();
    void WireClicks();
    void ShowHandle(double span, double bar, double edge, double rise);
    // The list at the unit's handle: its text when the list holds it, else
    // its code.
    void SelectUnitHandle();
    // Only the running program's boxes show.
    void ShowProgramBoxes();
    // A shown row moves up into the place of a hidden one before it.
    void CloseUpHiddenRows();
    void CustomerHandle(int code);
    // Runs a step of the activation; a failure is told and the next runs.
    void Step(const std::function<void()>& step);
};

}  // namespace heavyglass
