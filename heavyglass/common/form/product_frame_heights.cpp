// The product-form frame's height entries: the text selected on entry, the
// unit height following the door height of a unit without panels, each
// height accepted as a sixteenth when left, and a new unit height moving
// the panels with it.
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

void ProductFormFrame::WireHeights() {
    forms::TextBox* door = n_.txtDrHeight;
    forms::TextBox* unit = n_.txtUnitHeight;
    if (!door || !unit) return;
    for (forms::TextBox* box : {door, unit})
        box->GotFocus = [this, box, unit, before = box->GotFocus] {
            if (before) before();
            box->SetSelStart(0);
            box->SetSelLength(static_cast<long>(box->Text().size()));
            unitHeightBefore_ = unit->Text();
        };
    door->Change = [this, door, unit] {
        if (!HasPanels()) unit->SetText(door->Text());
    };
    door->LostFocus = [this, door] {
        if (!AcceptSixteenth(*door, "Height Not a valid 16th", "0")) return;
        if (n_.lblNote) n_.lblNote->SetCaption("");
        if (n_.txtDrHeight2) n_.txtDrHeight2->SetText(basic::Str(Inches(door) + Unit().drLevVal));
        editedHeight_ = true;
        ApplyUnitHeightChange();
        display();
    };
    unit->LostFocus = [this, unit] {
        if (!AcceptSixteenth(*unit, "Height Not a valid 16th", "0")) return;
        if (n_.lblNote) n_.lblNote->SetCaption("");
        ApplyUnitHeightChange();
        display();
    };
}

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
    if (forms::TextBox* width = n_.txtDoorWidth)
        width->LostFocus = [this, width, total] {
            if (!AcceptSixteenth(*width, "Width Not a valid 16th", "0")) return;
            total->SetText(basic::Str(DoorModule::DoorAndInlinesWidth()));
            display();
        };
    if (forms::ComboBox* glass = n_.cmbDrGlass)
        glass->Click = [this, glass] {
            UnitState& u = Unit();
            u.DoorGlassIndex = glass->ListIndex();
            if (u.DoorGlassIndex == 0 && !loading)
                for (auto* side : {&u.LeftSlots, &u.RightSlots})
                    for (PanelSlot& s : *side) s.GlassKD = false;
            display();
        };
}

void ProductFormFrame::ApplyUnitHeightChange() {
    UnitState& u = Unit();
    forms::TextBox& unit = *n_.txtUnitHeight;
    if (editedHeight_ && Inches(&unit) < Inches(n_.txtDrHeight))
        unit.SetText(n_.txtDrHeight->Text());
    else if (!editedHeight_ && n_.txtDrHeight2 && Inches(&unit) < Inches(n_.txtDrHeight2))
        unit.SetText(n_.txtDrHeight2->Text());
    editedHeight_ = false;
    const double change = Inches(&unit) - Number(unitHeightBefore_);
    if (change == 0) return;
    // A panel taller than its glass allows refuses the new height.
    for (int j = 0; j < rules_.SlotKinds->LastSlot; ++j)
        for (double h : {u.LeftSlots[j].HeightR, u.RightSlots[j].HeightL}) {
            if (h == 0) continue;
            const std::string refused = CheckPanelHeight(basic::Str(h + change));
            if (refused.empty()) continue;
            forms::MsgBox(refused, forms::vbOKOnly);
            unit.SetText(unitHeightBefore_);
            return;
        }
    if (n_.txtUnitHeight2)
        n_.txtUnitHeight2->SetText(basic::Str(Inches(n_.txtUnitHeight2) + change));
    ShiftPanelHeights(change, change);
    unitHeightBefore_ = unit.Text();
}

}  // namespace heavyglass
