// The product-form frame's height entries: the text selected on entry, the
// unit height following the door height of a unit without panels, each
// height accepted as a sixteenth when left, a new unit height moving the
// panels with it, and the level detail.
#include <cmath>
#include <utility>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {
using SharedControls::AcceptSixteenth;
using SharedVariables::Unit;
}  // namespace

// Without a unit height box only the glass list is wired; the door height box is optional. Leaving
// either height box runs ApplyUnitHeightChange, which measures from the text remembered on entry.
void ProductFormFrame::WireHeights() {
    // KD glass: every panel goes as glass again and every slot keeps its
    // place, unless a unit is being loaded with its own flags.
    if (forms::ComboBox* glass = n_.cmbDrGlass)
        glass->Click = [this, glass] {
            UnitState& u = Unit();
            u.DoorGlassIndex = glass->ListIndex();
            if (u.DoorGlassIndex == 0 && !loading)
                for (auto* side : {&u.LeftSlots, &u.RightSlots})
                    for (PanelSlot& s : *side) s.GlassKD = false;
            display();
        };
    forms::TextBox* door = n_.txtDrHeight;
    forms::TextBox* unit = n_.txtUnitHeight;
    if (!unit) return;
    for (forms::TextBox* box : {door, unit})
        if (box)
            box->GotFocus = [this, box, unit, before = box->GotFocus] {
                if (before) before();
                box->SetSelStart(0);
                box->SetSelLength(static_cast<long>(box->Text().size()));
                // Entering either box remembers the unit height, because a new door height can
                // move the unit as well.
                unitHeightBefore_ = unit->Text();
            };
    if (door) {
        door->Change = [this, door, unit] {
            if (!HasPanels()) unit->SetText(door->Text());
        };
        door->LostFocus = [this, door] {
            if (!AcceptSixteenth(*door, "Height Not a valid 16th", "0")) return;
            if (n_.lblNote) n_.lblNote->SetCaption("");
            // The right door height is the left one plus the signed level value: 76 with -0.25
            // gives 75.75.
            if (n_.txtDrHeight2)
                n_.txtDrHeight2->SetText(basic::Str(Inches(door) + Unit().drLevVal));
            // Tells ApplyUnitHeightChange that the left door height was the one edited, so it must
            // be set before that call, which clears it again.
            editedHeight_ = true;
            ApplyUnitHeightChange();
            display();
        };
    }
    unit->LostFocus = [this, unit] {
        if (!AcceptSixteenth(*unit, "Height Not a valid 16th", "0")) return;
        if (n_.lblNote) n_.lblNote->SetCaption("");
        ApplyUnitHeightChange();
        display();
    };
}

// Nothing beyond the inline box is wired on a form without a total box. The total follows the door
// width when that is accepted, and a double click works it out again after it was overtyped.
void ProductFormFrame::WireDoorEntries() {
    if (auto* box = Find<forms::CheckBox>("ckDeductInline"))
        box->Click = [this, box] {
            Unit().drDeductInline = box->Value() == forms::vbChecked;
            display();
        };
    forms::TextBox* total = n_.txtTotal;
    if (!total) return;
    total->DblClick = [this, total] {
        total->SetText(basic::Str(DoorModule::DoorAndInlinesWidth()));
        display();
    };
    forms::TextBox* width = n_.txtDoorWidth;
    if (width) {
        width->LostFocus = [this, width, total] {
            if (!AcceptSixteenth(*width, "Width Not a valid 16th", "0")) return;
            total->SetText(basic::Str(DoorModule::DoorAndInlinesWidth()));
            display();
        };
        total->LostFocus = [this, width, total] {
            if (AcceptSixteenth(*total, "Width Not a valid 16th", width->Text())) display();
        };
    }
}

// Brings the unit height in line with the door, then moves the panels by the difference from the
// remembered height. Needs the unit height box to exist.
void ProductFormFrame::ApplyUnitHeightChange() {
    UnitState& u = Unit();
    forms::TextBox& unit = *n_.txtUnitHeight;
    // The left door height when it was accepted, else the right one.
    const forms::TextBox* door = editedHeight_ ? n_.txtDrHeight : n_.txtDrHeight2;
    // A unit lower than its door is raised to it: 72 with a door of 76 becomes 76, a change of 4.
    if (door && (Inches(&unit) < Inches(door) || (editedHeight_ && UnitTakesDoorHeight())))
        unit.SetText(door->Text());
    editedHeight_ = false;
    const double change = Inches(&unit) - Number(unitHeightBefore_);
    if (change == 0) return;
    // A panel taller than its glass allows refuses the new height.
    for (int j = 0; j < rules_.SlotKinds->LastSlot; ++j)
        for (double h : {u.LeftSlots[j].HeightR, u.RightSlots[j].HeightL}) {
            if (h == 0) continue;
            const std::string refused = CheckHeightOfPanel(basic::Str(h + change));
            if (refused.empty()) continue;
            forms::MsgBox(refused, forms::vbOKOnly);
            unit.SetText(unitHeightBefore_);
            return;
        }
    if (n_.txtUnitHeight2)
        n_.txtUnitHeight2->SetText(basic::Str(Inches(n_.txtUnitHeight2) + change));
    ShiftPanelHeights(change, change);
    // The new height becomes the base for the next comparison; otherwise a second call would move
    // the panels by the same amount again.
    unitHeightBefore_ = unit.Text();
}

bool ProductFormFrame::UnitTallerThanDoor() const {
    return Inches(n_.txtUnitHeight) > Inches(n_.txtDrHeight);
}

// Lets the dealer set how far one side stands above or below the other, and carries the result to
// the heights and panels. The taller of unit and door serves as the reference; equal heights count
// as the door. All four height boxes are needed.
void ProductFormFrame::AdjustLevelDetail() {
    UnitState& u = Unit();
    forms::TextBox *door = n_.txtDrHeight, *door2 = n_.txtDrHeight2;
    forms::TextBox *unit = n_.txtUnitHeight, *unit2 = n_.txtUnitHeight2;
    if (!door || !door2 || !unit || !unit2) return;
    auto reference = [&] {
        return UnitTallerThanDoor() ? std::pair{unit, unit2} : std::pair{door, door2};
    };
    const auto [left, right] = reference();
    // Kept as copies, since the boxes are rewritten below and the shift is measured from these
    // texts.
    const std::string leftBefore = left->Text(), rightBefore = right->Text();
    const bool taller = UnitTallerThanDoor();
    frmLevelDetail dialog;
    // Load comes before the fields are filled, so the unit's values go in after whatever loading
    // sets.
    dialog.Load();
    dialog.AppliesTo = taller ? "Unit Height" : "Door Height";
    // The dialog's reference height is on the side opposite the level side. A unit with no side
    // yet shows "Left" and gets no ForHeight.
    dialog.cmbDoorHt.SetText(u.drLevSide == "Left" ? "Right" : "Left");
    if (u.drLevSide == "Right") dialog.ForHeight = leftBefore;
    if (u.drLevSide == "Left") dialog.ForHeight = rightBefore;
    dialog.cmbLevelSide.SetText(u.drLevSide);
    dialog.cmbLevelMovement.SetText(u.drLevMove);
    // Shown without a sign; the sign is worked out again from the side when the dialog is
    // confirmed.
    dialog.txtLevelValue.SetText(basic::Str(std::abs(u.drLevVal)));
    dialog.cmbHeadMovement.SetText(u.drHeadMove);
    dialog.txtHeadValue.SetText(basic::Str(std::abs(u.drHeadVal)));
    dialog.Show(forms::vbModal);
    if (dialog.confirmed) {
        // The door edge takes the soffit's change too when it reaches the soffit.
        const double doorHead = taller ? 0 : 1;
        // The stored values always mean right minus left. With the door as reference, a level of
        // 0.5 and a head of 0.25 on the right turn a left door of 76 into a right one of 76.75. On
        // the left both are stored negative, and subtracting them raises the left height.
        if (dialog.mSide == "Right") {
            u.drLevVal = dialog.LevelValue;
            u.drHeadVal = dialog.HeadValue;
            door2->SetText(basic::Str(Inches(door) + u.drLevVal + doorHead * u.drHeadVal));
            unit2->SetText(basic::Str(Inches(unit) + u.drLevVal + u.drHeadVal));
        } else {
            u.drLevVal = -dialog.LevelValue;
            u.drHeadVal = -dialog.HeadValue;
            door->SetText(basic::Str(Inches(door2) - u.drLevVal - doorHead * u.drHeadVal));
            unit->SetText(basic::Str(Inches(unit2) - u.drLevVal - u.drHeadVal));
        }
    }
    // The reference is picked again, because the new heights may have changed which is taller.
    // Each side's panels then move by that side's own difference.
    const auto [newLeft, newRight] = reference();
    if (newLeft->Text() != leftBefore || newRight->Text() != rightBefore)
        ShiftPanelHeights(Inches(newLeft) - Number(leftBefore),
                          Inches(newRight) - Number(rightBefore));
    display();
}

}  // namespace heavyglass
