/*
 * Lets the user place clamps on a panel's edges by hand and keeps them in Unit().ManualClamps. The
 * choices depend on each other in order: the picked panel decides the clamp types, the type
 * decides the edges, and the edge decides the reference points and Limit, the length the distance
 * is tested against. AddClicked checks the finished entry, adds a row to the list view, and
 * SaveList rebuilds the unit's records from the rows. In each combo box entry 0 is a prompt, so an
 * index of 0 or less means nothing is chosen.
 */
#include "heavyglass/common/dialogs/clamps.h"

#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/dialogs/panel_pictures.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Text that is not a number counts as 0, so a bad distance fails the minimum test in AddClicked
// instead of raising a conversion error.
double ClampNumber(const std::string& text) {
    return basic::IsNumeric(text) ? basic::CDbl(text) : 0;
}

}  // namespace

frmClamps::frmClamps() : frmPanelStrip("frmClamps", "Manually Locate Clamps/Clips") {
    AddListAndExit({"Panel", "ClipType", "Location", "Distance", "From"});
    for (forms::ComboBox* c : {&cmbClampType, &cmbClampLocation, &cmbLocationFrom})
        c->SetStyle(forms::ComboStyle::DropdownList);
    txtClampDistance.SetToolTipText("Enter distance in whole numbers");
    txtClampDistance.KeyPress = [](int& key) {
        // Setting the key to 0 swallows Enter (13) in the distance box.
        if (key == 13) key = 0;
    };
    cmbClampType.Click = [this] {
        if (!ll.Caption().empty()) setLocationOptions(PickedKind());
    };
    cmbClampLocation.Click = [this] { cmbClampLocation_Click(); };
    txtClampDistance.Validate = [this](bool&) {
        // A distance means nothing without an edge, so it is cleared and the focus goes back to
        // the location box; a failure to set the focus is ignored.
        if (cmbClampLocation.ListIndex() <= 0) {
            txtClampDistance.SetText("");
            basic::IgnoringErrors([this] { cmbClampLocation.SetFocus(); });
            return;
        }
        const std::string text = basic::Trim(txtClampDistance.Text());
        if (!basic::IsNumeric(text)) {
            txtClampDistance.SetText("");
            return;
        }
        // The rounded value is written back as text, and that text is what AddClicked later tests
        // and stores.
        txtClampDistance.SetText(basic::Str(SharedControls::RoundUpTo16th(basic::CDbl(text))));
        // A new distance puts the reference back on its prompt, so the user must choose "Located
        // From" after typing the distance; AddClicked refuses the entry until then.
        if (cmbLocationFrom.ListCount() > 0) cmbLocationFrom.SetListIndex(0);
    };
}

void frmClamps::Form_Load() {
    LoadStripAndList(
        "Add panels before trying to locate clamps manually.\r\nChanges to existing panels in "
        "this unit can erase clamps.");
}

void frmClamps::FillList() {
    for (const ManualClampRecord& c : Unit().ManualClamps) {
        // Deleted records get no row, and since SaveList rebuilds the records from the rows, the
        // next save drops them for good.
        if (c.Deleted) continue;
        const int row = lv->AddItem(c.PanelLoc);
        lv->SetSubItem(row, 1, c.ClampType);
        lv->SetSubItem(row, 2, c.ClampLocation);
        lv->SetSubItem(row, 3, c.ClampOffset);
        lv->SetSubItem(row, 4, c.OffsetFrom);
    }
}

void frmClamps::PanelPicked() {
    cmbClampType.Clear();
    cmbClampType.AddItem("Select Clamp/Clip Type");
    cmbClampType.AddItem("GTW Wall Mount");
    txtClampDistance.SetText("");
    // Slot n + 1 is read below for the picked slot n, so the side's slots must reach one past its
    // last panel.
    const auto& side = Unit().Slots(PickedLeft());
    const int n = PickedSlot();
    auto corner = [](int post) { return std::abs(post) == 90 || std::abs(post) == 135; };
    // A door-line panel's one joint is the square one with slot 0 of its side.
    const bool pair = PickedDoorLinePanel()
                          ? std::abs(side[0].Post) == 90
                          : (n > 0 && corner(side[n].Post)) || corner(side[n + 1].Post);
    // A glass-to-glass clamp needs a corner joint: a post of 90 or 135, of either sign, on one
    // side of the panel. For slot 0 only the joint with slot 1 counts; a post of -135 in slot 1 is
    // enough.
    if (pair) cmbClampType.AddItem("GTG Panel Clamp");
    cmbClampType.SetListIndex(0);
    setLocationOptions(PickedKind());
}

void frmClamps::AddLocation(const char* edge) {
    if (cmbClampLocation.FindEntry(edge) < 0) cmbClampLocation.AddItem(edge);
}

// Rebuilds the edge choices for the picked type; `kind` matters only for slot panels, as a
// door-line panel is described by its notch. Only the prompt is left while no type is chosen.
void frmClamps::setLocationOptions(const std::string& kind) {
    Label3.SetCaption("");
    cmbClampLocation.Clear();
    cmbClampLocation.AddItem("Located On");
    cmbClampLocation.SetListIndex(0);
    if (cmbClampType.ListIndex() <= 0) return;
    const std::string type = basic::Left(cmbClampType.Text(), 3);
    if (const auto line = PickedDoorLinePanel())
        DoorLineLocations(line->Notch, type == "GTG");
    else
        SlotLocations(kind, type == "GTG");
    // A count of 1 is the prompt alone: no edge of this panel can take the chosen type, and the
    // caption tells the user what to change.
    if (cmbClampLocation.ListCount() == 1)
        Label3.SetCaption("If expecting to add " + cmbClampType.Text() +
                          " to this panel, ensure that you have selected Panel Clamps or Clips for "
                          "the intended location. Close this form and modify your selections.");
}

// Offers the edges of a slot panel. The outer edge points away from the door, so it is the left
// edge on the left side and the right edge on the right side. For example, left panel 1 with a
// plain "Wall" beyond it offers Left(1) for a wall mount when walls have clamps, but only Right(2)
// for a glass-to-glass clamp.
void frmClamps::SlotLocations(const std::string& kind, bool gtg) {
    const bool gtw = !gtg;
    const bool left = PickedLeft();
    const int n = PickedSlot();
    const std::string beyond = Unit().Slots(left)[n + 1].Kind;
    // Any kind that starts with "Wall" and goes on is an angled wall, and the outer edge is not
    // offered against it.
    const bool wall = basic::Left(beyond, 4) == "Wall", angled = wall && beyond != "Wall";
    const char* outer = left ? "Left(1)" : "Right(2)";
    const char* doorSide = left ? "Right(2)" : "Left(1)";
    if (gtg || SharedVariables::WallHasClamps()) {
        if (!RunningProgram().HasDoor) {
            // Slot 0 meets the other side's plain wall across the centre line.
            const auto& other = left ? Unit().RightSlots : Unit().LeftSlots;
            if (gtw && n == 0 && other[0].Kind == "Wall") AddLocation(doorSide);
        } else if (n == 0 && Unit().noDoor && (gtg || wall)) {
            AddLocation(doorSide);
        }
        if (gtg || wall) {
            if (gtg && n > 0) AddLocation(doorSide);
            if (!angled && (gtw || !wall)) AddLocation(outer);
        }
    }
    if (gtw && Unit().PanelInstall != 0) AddLocation("Top(3)");
    if (gtw && SharedVariables::BottomHasClamps()) {
        const PanelShape shape = ShapeOfKind(kind);
        if (shape == PanelShape::ButtressNotch) AddLocation("Upper Rise(8)");
        if (shape == PanelShape::DoubleNotch)
            AddLocation("Lower Rise(6)"), AddLocation("Upper Rise(8)");
        if (shape == PanelShape::Notched) AddLocation("Rise(6)");
        AddLocation("Bottom(4)");
        // The same number stands for different edges by shape: 5 is the upper seat here but the
        // lower seat of a double notch, so cmbClampLocation_Click must look at the shape before
        // the number.
        if (shape == PanelShape::ButtressNotch) AddLocation("Upper Seat(5)");
        if (shape == PanelShape::DoubleNotch)
            AddLocation("Lower Seat(5)"), AddLocation("Upper Seat(7)");
        if (shape == PanelShape::Notched) AddLocation("Seat(5)");
    }
}

void frmClamps::DoorLineLocations(const PanelNotch& notch, bool gtg) {
    const UnitState& u = Unit();
    const std::string& beside = u.Slots(PickedLeft())[0].Kind;
    // The builder makes an edge with no choice a panel clip.
    if (u.AtWall == 0 || gtg || SharedVariables::WallHasClamps())
        if (gtg || basic::Left(beside, 4) == "Wall")
            AddLocation(PickedLeft() ? "Left(1)" : "Right(2)");
    if (gtg) return;
    const double unitHeight = ClampNumber(FormValue(names::txtUnitHeight));
    // With a door height of 72 the top edge is offered from a unit height of 72.375.
    if (unitHeight >= ClampNumber(FormValue(names::txtDrHeight)) + 0.375) AddLocation("Top(3)");
    if (u.AtBtm != 0 && !SharedVariables::BottomHasClamps()) return;
    AddLocation("Bottom(4)");
    if (notch.Seat > 0) AddLocation("Rise(6)"), AddLocation("Seat(5)");
    if (notch.Seat2 > 0) AddLocation("Upper Rise(8)"), AddLocation("Upper Seat(7)");
}

void frmClamps::cmbClampLocation_Click() {
    if (cmbClampType.ListIndex() <= 0 || cmbClampLocation.ListIndex() <= 0) return;
    const int edge = ClampLocationCode(cmbClampLocation.Text());
    const bool left = PickedLeft();
    const PanelSlot s = PickedSlotValues();
    const PanelShape shape = PickedShape();
    const char* own = left ? "Left(1)" : "Right(2)";
    const char* other = left ? "Right(2)" : "Left(1)";
    std::vector<const char*> refs;
    // An edge that no case below handles keeps a Limit of 0 and gets no reference but the prompt,
    // so AddClicked cannot accept it.
    Limit = 0;
    const double side = edge == 1 ? s.HeightL : s.HeightR;
    // The side edge of a stepped panel is measured from its step on the far side.
    auto stepped = [&](const char* farStep) {
        // Both tests agree for the edge away from the door: edge 1 on a left panel, edge 2 on a
        // right one.
        const bool farSide = (edge == 1) == left;
        refs = {farSide ? farStep : "Bottom(4)", "Top(3)"};
        Limit = side;
    };
    if (edge == 3) {
        refs = {"Left(1)", "Right(2)"};
        // The top runs over the steps as well, so widths of 20, 6 and 4 give a Limit of 30. This
        // case comes first because it holds for all shapes.
        Limit = s.Width + s.ButtressWidth + s.ButtressWidth2;
    } else if (shape == PanelShape::Level || shape == PanelShape::Plain) {
        if (edge == 1 || edge == 2) refs = {"Top(3)", "Bottom(4)"}, Limit = side;
        if (edge == 4) refs = {"Left(1)", "Right(2)"}, Limit = s.Width;
    } else if (shape == PanelShape::Buttress) {
        if (edge == 1 || edge == 2) refs = {"Top(3)", "Seat(4)"}, Limit = side;
        if (edge == 4) refs = {"Left(1)", "Right(2)"}, Limit = s.ButtressWidth;
    } else if (shape == PanelShape::ButtressNotch) {
        if (edge == 1 || edge == 2) {
            stepped("Upper Seat(7)");
            // stepped() has set Limit and the top reference; only the lower reference changes, as
            // the door side of this shape starts at the lower seat, not at Bottom(4).
            refs[0] = (edge == 1) == left ? "Upper Seat(7)" : "Lower Seat(5)";
        }
        if (edge == 4) refs = {other, "Upper Rise(8)"}, Limit = s.ButtressWidth;
        if (edge == 5) refs = {own}, Limit = s.ButtressWidth2;
        if (edge == 8) refs = {"Lower Seat(5)"}, Limit = s.ButtressHeight2;
    } else if (shape == PanelShape::DoubleNotch) {
        if (edge == 1 || edge == 2) stepped("Upper Seat(7)");
        if (edge == 4) refs = {other, "Lower Rise(6)"}, Limit = s.Width;
        if (edge == 5) refs = {"Upper Rise(8)"}, Limit = s.ButtressWidth;
        if (edge == 6) refs = {"Bottom(4)"}, Limit = s.ButtressHeight;
        if (edge == 7) refs = {own}, Limit = s.ButtressWidth2;
        if (edge == 8) refs = {"Lower Seat(5)"}, Limit = s.ButtressHeight2;
    } else if (shape == PanelShape::Notched) {
        if (edge == 1 || edge == 2) stepped("Seat(5)");
        // The bottom edge ends at the rise, so its Limit is Width without the seat's
        // ButtressWidth.
        if (edge == 4) refs = {other, "Rise(6)"}, Limit = s.Width;
        if (edge == 5) refs = {own}, Limit = s.ButtressWidth;
        if (edge == 6) refs = {"Bottom(4)"}, Limit = s.ButtressHeight;
    }
    cmbLocationFrom.Clear();
    cmbLocationFrom.AddItem("Located From");
    for (const char* r : refs) cmbLocationFrom.AddItem(r);
    cmbLocationFrom.SetListIndex(0);
    basic::IgnoringErrors([this] {
        // The old distance is selected so that typing replaces it.
        txtClampDistance.SetFocus();
        txtClampDistance.SetSelStart(0);
        txtClampDistance.SetSelLength(static_cast<long>(txtClampDistance.Text().size()));
    });
}

bool frmClamps::ClampTooClose(double distance) const {
    const auto& list =
        PickedLeft() ? AutoFittings().LeftAutoClamps : AutoFittings().RightAutoClamps;
    const int edge = ClampLocationCode(cmbClampLocation.Text());
    const int from = ClampLocationCode(cmbLocationFrom.Text());
    // The door line's panels are panel -1 of their side's list.
    const int panel = PickedDoorLinePanel() ? -1 : PickedSlot();
    // Only automatic clamps on the same panel and edge, measured from the same reference, are
    // compared; manual ones are not. Both ends count: an offset of 12 refuses 8 to 16. The message
    // is shown here, so the caller just returns.
    for (const AutoClampEntry& c : list)
        if (c.Panel == panel && c.Edge == edge && c.MeasuredFrom == from &&
            distance >= c.Offset - 4 && distance <= c.Offset + 4) {
            forms::MsgBox("There is a clamp within 4\" of the one you are trying to add.");
            return true;
        }
    return false;
}

void frmClamps::AddClicked() {
    // The first choice still missing, in the order the user fills them in, gets the focus.
    forms::Control* missing = nullptr;
    if (cmbClampType.ListIndex() <= 0)
        missing = &cmbClampType;
    else if (cmbClampLocation.ListIndex() <= 0)
        missing = &cmbClampLocation;
    else if (basic::Trim(txtClampDistance.Text()).empty())
        missing = &txtClampDistance;
    else if (cmbLocationFrom.ListIndex() <= 0)
        missing = &cmbLocationFrom;
    if (missing) {
        basic::IgnoringErrors([missing] { missing->SetFocus(); });
        Label3.SetCaption("In-valid entry, Check your selections");
        return;
    }
    const double d = ClampNumber(txtClampDistance.Text());
    // The messages name whole inches inside the limits, not the limits.
    if (d <= 1) {
        forms::MsgBox("This distance is too small. Min value is 2");
        return;
    }
    // With a Limit of 30, distances from 29 up are refused and the message names 28, though 28.5
    // still passes.
    if (d >= Limit - 1) {
        forms::MsgBox("This distance is too large. Max value is " +
                      basic::Str(basic::Round(Limit - 2)));
        return;
    }
    if (ClampTooClose(d)) return;
    std::string panel = PanelCaption(), edge = cmbClampLocation.Text(),
                from = cmbLocationFrom.Text();
    const bool gtg = basic::Left(cmbClampType.Text(), 3) == "GTG";
    const bool left = PickedLeft();
    // A glass-to-glass clamp on the door side of slot 1 or higher is recorded on the neighbouring
    // panel's outer edge instead. Left slot 2 at Right(2), measured from Bottom(4), becomes "Left
    // panel(1)", Left(1), from "B R(7)"; Top(3) stays as it is.
    if (gtg && PickedSlot() > 0 && edge == (left ? "Right(2)" : "Left(1)")) {
        panel = std::string(left ? "Left panel(" : "Right panel(") +
                std::to_string(PickedSlot() - 1) + ")";
        edge = left ? "Left(1)" : "Right(2)";
        if (from != "Top(3)") from = left ? "B R(7)" : "B L(7)";
    }
    const int row = lv->AddItem(panel);
    lv->SetSubItem(row, 1, cmbClampType.Text());
    lv->SetSubItem(row, 2, edge);
    lv->SetSubItem(row, 3, txtClampDistance.Text());
    lv->SetSubItem(row, 4, from);
    // The records are rebuilt before Redisplay(), so the unit already holds the new clamp when it
    // runs.
    SaveList();
    Redisplay();
}

// The list view's rows are the source here: the records are replaced as a whole, so a clamp
// without a row is lost. Rows count from 1, and the columns must keep the field order of
// ManualClampRecord.
void frmClamps::SaveList() {
    std::vector<ManualClampRecord>& clamps = Unit().ManualClamps;
    clamps.clear();
    for (int i = 1; i <= lv->ItemCount(); ++i)
        clamps.push_back({lv->ListItem(i).text, lv->SubItem(i, 1), lv->SubItem(i, 2),
                          lv->SubItem(i, 3), lv->SubItem(i, 4), false});
    lv->SetVisible(!clamps.empty() || HasPanels());
}

}  // namespace heavyglass
