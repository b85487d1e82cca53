// frmAxlara's live checks: the hinged door's rows with the pivot series'
// ratings and places, the door style and the transom of the style in place
// of the hinge rows, and the handle measured on the door glass.
#include "heavyglass/common/form/door_checks.h"
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {
using SharedVariables::Unit;
using Lines = std::vector<std::string>;
}  // namespace

// Starts from the hinged door's shared rows and edits that list by row name: Rain is taken out and
// put back at the front, and Axlara's own rows go in behind named neighbours. Leaf count, door
// flag and glass text are copied when the table is built, while the boxes and the unit are read
// when a row runs.
LiveErrorRows frmAxlara::LiveErrorTable() {
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    const int n = Leaves();
    const bool door = optNoDoor.Value() != forms::vbChecked;
    const std::string glass = glassFrame.cmbDrGlass.Text();
    LiveErrorRows rows = DoorCheckRows(*this, {.Leaves = n,
                                               .HasDoor = door,
                                               .Glass = glass,
                                               .GlassDeduct = Unit().drDeduct,
                                               .LeafAllowance = 0.125,
                                               .HandleMargin = 1,
                                               .D1 = D1().value_or(0),
                                               .D2 = D2().value_or(0),
                                               .HasTransom = modAxlara::HasTransom()});
    // Rain first; it alone leaves the glass price out.
    RemoveRow(rows, "Rain");
    // The shared Rain row is fetched for its lines alone. The row built from it sets
    // PriceOnRequest before returning them, true for Rain and false for another glass, so a table
    // built after a glass change also clears the flag.
    LiveErrorRow rain = RainRow(glass);
    rows.insert(rows.begin(), {"Rain", W, [glass, lines = rain.Lines] {
                                   Unit().PriceOnRequest = glass == "Rain";
                                   return lines();
                               }});
    // A door too large for its glass is a line, and the other rows still run.
    InsertRowAfter(
        rows, "Quantity",
        {"GlassSize", E, [=, this] {
             if (!door) return Lines{};
             // The box holds the width of the whole door, so French leaves are checked by the
             // width of one: 60 1/16 over two leaves gives 30.03125, which goes up to 30 1/16.
             const double leaf = SharedControls::RoundUpTo16th(Number(txtDoorWidth.Text()) / n);
             return Lines{glass::CheckGlassSize(basic::Str(leaf), txtDrHeight.Text(), glass)};
         }});
    // A HngType of -1 stands for no series chosen. This row must go in before DoorStyle, which
    // finds its place by this row's name.
    InsertRowAfter(
        rows, "PanelHeightLimits",
        {"HingeType", E, [] { return LinesWhen(Unit().HngType == -1, "! Select Hinge Type."); }});
    InsertRowAfter(rows, "HingeType", {"DoorStyle", E, [this] {
                                           return LinesWhen(DoorStyle.Text().empty(),
                                                            "! Select Door Style.");
                                       }});
    InsertRowAfter(rows, "TotalOpening",
                   {"Transom", E, [] {
                        const double h = Unit().TransomHeight;
                        // Both limits are allowed: 8 and 30 pass, 7.9375 and 30.0625 give the
                        // line. Other styles are left out because TransomHeight can hold a plain
                        // height difference for them.
                        return LinesWhen(modAxlara::HasTransom() && (h < 8 || h > 30),
                                         "! Transom cannot be less than 8 inches or greater than "
                                         "30.");
                    }});
    InsertRowAfter(
        rows, "HandleWidth",
        {"Pivots", E, [=, this] {
             // The form's values are gathered afresh on each run, so PivotLines needs no access to
             // the form; series, style and hinge distance it takes from the unit.
             return modAxlara::PivotLines({.HasDoor = door,
                                           .Leaves = n,
                                           .DoorWeight = modAxlara::DoorWeight(),
                                           .DoorWidth = txtDoorWidth.Text(),
                                           .HingeLeft = OptHngLeft.Value(),
                                           .HingeRight = OptHngRight.Value(),
                                           .French = optFrench.Value(),
                                           .LeftWallPlumb = walls.cmbLeftWallPlumb.Text(),
                                           .RightWallPlumb = walls.cmbRightWallPlumb.Text()});
         }});
    InsertRowAfter(rows, "PanelSupport",
                   {"SoffitInstall", E, [] {
                        const UnitState& u = Unit();
                        // A PanelInstall of 0 counts as no method chosen, which is an error only
                        // for a soffit door with panels.
                        return LinesWhen(modAxlara::HasPanels() && u.PanelInstall == 0 &&
                                             u.DoorStyleIndex == CurbToSoffit,
                                         "! Select a curb to soffit panel install method.");
                    }});
    rows.push_back({"SlotKinds", W, [this] { return slotWarnings_; }});
    return rows;
}

}  // namespace heavyglass
