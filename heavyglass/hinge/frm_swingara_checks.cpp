// frmSwingara's live checks: the rows of the warning and error boxes, the
// blocking check before the price view and the cut sheet, and the routines
// the rows call (hinging off a panel, panels held on two sides, robe hooks
// near an edge, parts, towel bars and clamp counts).
#include "heavyglass/common/form/door_checks.h"
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/hardware_checks.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_parts.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

// The hinge series codes the load-rating messages name.
constexpr const char* kHeavyBeveledSeries = "H10";
constexpr const char* kStandardBeveledSeries = "S10";
constexpr const char* kStandardSquareSeries = "Q10";

bool OneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Tells whether the panel that carries the hinges is held at its top. With no door, or with hinges
// that are not on glass, the answer is true. Otherwise top choices 0 (open top) and 6 (sleeve
// over) count as unsecured unless support bars are used, so an open-top hinge panel gives false
// and the same panel with support bars gives true.
bool frmSwingara::HingePanelTopSecured() const {
    if (!modSwingara::HingesOnGlass() || optNoDoor.Value()) return true;
    const int top = Unit().AtTop;
    return (top != 0 && top != 6) || modSwingara::UsesSupportBars();
}

std::vector<std::string> frmSwingara::CheckPartsAvailability() const {
    // The namespace prefix is needed: inside the class the bare name finds this member, which
    // takes no arguments and hides the shared routine.
    return heavyglass::CheckPartsAvailability(glassFrame.cmbColor.Text(),
                                              menus.mnuIncludeGTG->Checked());
}

std::vector<std::string> frmSwingara::CheckTowelBars() const {
    return heavyglass::CheckTowelBars(glassFrame.cmbColor.Text());
}

// Starts from the shared door rows and inserts Swingara's own after named ones. The inserts must
// keep their order, since some are placed by rows added just before: DoorHeightLimit follows
// DoorWidthLimit, Buttress follows HingeRatings, and HingeEdge follows Buttress.
LiveErrorRows frmSwingara::LiveErrorTable() {
    using modSwingara::ToNumber;
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    // The leaf count, door presence and glass are read once and copied into the rows, so a table
    // keeps the values it was built with. The weight and width helpers below read theirs whenever
    // a row calls them.
    const int n = Leaves();
    const bool door = !optNoDoor.Value();
    const std::string glass = glassFrame.cmbDrGlass.Text();
    auto one = [](std::string line) { return Lines{std::move(line)}; };
    auto weight = [] { return modSwingara::DoorWeight(); };
    auto width = [this] { return ToNumber(txtDoorWidth.Text()); };
    LiveErrorRows rows = DoorCheckRows(*this, {.Leaves = n,
                                               .HasDoor = door,
                                               .Glass = glass,
                                               .D1 = D1().value_or(0),
                                               .D2 = D2().value_or(0),
                                               .HasTransom = modSwingara::HasTransom(),
                                               .HingePanelTopSecured = HingePanelTopSecured()});
    // Stands while Matte Black and wall clips are chosen.
    InsertRowAfter(rows, "ShowerGuard",
                   {"MatteBlackClips", E, [this] {
                        // Wall choice 3 is Panel Clips. The finish is compared by its list text,
                        // so renaming that entry would silence this row.
                        return LinesWhen(
                            glassFrame.cmbColor.Text() == "Matte Black" && Unit().AtWall == 3,
                            "! Matte Black Clips are Not available.");
                    }});
    InsertRowAfter(rows, "Quantity",
                   {"DoorWidthLimit", E, [=] {
                        if (!door) return Lines{};
                        // The limit applies to one leaf, so the entry is divided first: 61 inches
                        // over two leaves is checked as 30.5, not as 61.
                        const double leaf = SharedControls::RoundUpTo16th(width() / n);
                        return one(modSwingara::CheckGlassMaxWidth(basic::Str(leaf), glass));
                    }});
    InsertRowAfter(rows, "DoorWidthLimit", {"DoorHeightLimit", E, [=, this] {
                                                return door ? one(modSwingara::CheckGlassMaxHeight(
                                                                  txtDrHeight.Text(), glass))
                                                            : Lines{};
                                            }});
    InsertRowAfter(rows, "PanelHeightLimits", {"HingeType", E, [=, this] {
                                                   // A negative index means no kind is chosen.
                                                   // cmbHingeType_Click then leaves the unit's hinge
                                                   // values as they were, so the rating rows go on
                                                   // judging the earlier kind.
                                                   return LinesWhen(
                                                       door && cmbHingeType.ListIndex() < 0,
                                                       "! Select Hinge Type.");
                                               }});
    InsertRowAfter(rows, "Entries",
                   {"HeaderClearance", E, [this] {
                        const double door = ToNumber(txtDrHeight.Text()),
                                     unit = ToNumber(txtUnitHeight.Text());
                        // Applies with a header on top (choice 5) and a door lower than the unit;
                        // equal heights raise nothing here. For a unit of 80 and a door of 79 the
                        // gap of 1 is under 1.4375, so the message offers 78.5625, and a door of
                        // exactly that height passes.
                        return LinesWhen(door < unit && Unit().AtTop == 5 && unit - door < 1.4375,
                                         "! Door height will interfeer with header. Enter " +
                                             SharedControls::FormatFraction(unit - 1.4375) +
                                             " or less");
                    }});
    InsertRowAfter(
        rows, "TotalOpening",
        {"Transom", E, [this] {
             Lines lines;
             if (!ckTransom.Value()) return lines;
             const double h = Unit().TransomHeight;
             // Both bounds are allowed values, and the two height tests are independent. An
             // operable transom of 26 inches passes this one and fails the next, while one of 3 or
             // 31 inches gets both messages.
             if (h < 4 || h > 30)
                 lines.push_back(
                     "! Fixed Transom cannot be less than 4 inches or greater than 30.");
             if (menus.mnuOperable->Checked() && (h < 4 || h > 24))
                 lines.push_back(
                     "! Operable Transom cannot be less than 4 inches or greater than "
                     "24.");
             const int l = Unit().LeftSlots[0].Post, r = Unit().RightSlots[0].Post;
             if (menus.mnuOperable->Checked() && (OneOf(l, {90, 135}) || OneOf(r, {90, 135})))
                 lines.push_back("! Operable Transom is only allowed from inline panels.");
             return lines;
         }});
    InsertRowAfter(
        rows, "HandleWidth",
        {"HingeRatings", E, [=] {
             Lines lines;
             // Type 1 hinges are held to a weight of 120 and a width of 32.5 per leaf, type 3 to
             // 140 and 36.5. The limits are multiplied by the leaf count, so two leaves on type 1
             // may reach 240 and 65, and exactly those values still pass. Several exceeded limits
             // give several lines.
             const UnitState& unit = Unit();
             // A message is written only for a limit exceeded.
             auto add = [&lines](bool c, auto text) {
                 if (c) lines.push_back(text());
             };
             const std::string heavy = kHeavyBeveledSeries;
             // The messages name the limit checked.
             add(door && unit.HngType == 1 && weight() > 120 * n, [&] {
                 return LoadRatingLine(
                     "! Hinge load rating exceeded-Panel Weight. Try smaller door width or " +
                         heavy + " Series Hinge. Max ",
                     120 * n);
             });
             add(door && unit.HngType == 1 && width() > 32.5 * n, [&] {
                 return LoadRatingLine(
                     "! Hinge load rating exceeded-Panel Width. Try smaller door width or " +
                         heavy + " Series Hinge. Max ",
                     32.5 * n);
             });
             // No kind in cmbHingeType_Click's table pairs type 1 with range 1, so this row
             // answers for a state set by another route.
             add(unit.HngType == 1 && unit.HngRange == 1, [] {
                 return std::string("! Adjustable option is NOT available in ") +
                        kStandardBeveledSeries + " Series hinges";
             });
             // Type 1 is refused on glass for face 1 and face 2 alike; the face picks the series
             // named in the message.
             const bool onGlass = unit.HngType == 1 && modSwingara::HingesOnGlass();
             add(onGlass && unit.HngFace == 1, [] {
                 return std::string("! Glass to glass hinges are NOT available in ") +
                        kStandardBeveledSeries + " Series";
             });
             add(onGlass && unit.HngFace == 2, [] {
                 return std::string("! Glass to glass hinges are NOT available in ") +
                        kStandardSquareSeries + " Series";
             });
             add(door && unit.HngType == 3 && weight() > 140 * n, [&] {
                 return LoadRatingLine(
                     "! Hinge load rating exceeded-Panel Weight. Try smaller door width. Max ",
                     140 * n);
             });
             add(door && unit.HngType == 3 && width() > 36.5 * n, [&] {
                 return LoadRatingLine(
                     "! Hinge load rating exceeded-Panel Width. Try smaller door width. Max ",
                     36.5 * n);
             });
             return lines;
         }});
    InsertRowAfter(
        rows, "HingeRatings",
        {"Buttress", E, [] {
             Lines lines;
             // The buttress helpers are asked only when the hinges sit on glass and the hinge side
             // is a buttress; otherwise the row stays empty.
             if (!modSwingara::HingesOnGlass() || !modSwingara::HingeSideIsButtress()) return lines;
             if (modSwingara::HingeCount() == 3 && modSwingara::ButtressBelowDoorMiddle())
                 lines.push_back("! Three hinges off a Buttress panel is not supported.");
             if (modSwingara::LowerHingeNearButtress())
                 lines.push_back("! Lower hinge is too close to the buttress");
             if (modSwingara::UpperHingeNearButtress())
                 lines.push_back("! Upper hinge is too close to the buttress");
             return lines;
         }});
    InsertRowAfter(rows, "Buttress", {"HingeEdge", E, [] {
                                          const int e = Unit().HngEdge;
                                          // The bounds themselves are accepted: 4 and 20 raise
                                          // nothing, 3 and 21 do. The test does not depend on
                                          // there being a door.
                                          return LinesWhen(
                                              e > 20 || e < 4,
                                              "! Locate hinges between 4 and 20 inches from edge");
                                      }});
    // Placed last, after whatever the shared table ends with. The lines are fetched when the row
    // runs, so slot warnings that change after the table is built still show.
    rows.push_back({"SlotKinds", W, [this] { return slotWarnings_; }});
    return rows;
}

}  // namespace heavyglass
