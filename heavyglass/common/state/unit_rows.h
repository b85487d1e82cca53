// The rows of the unit data file that every heavy-glass program writes the
// same way, over its product form (controls by name): the slot kinds and
// panel values of both sides, the manual clamp, towel-bar and robe-hook
// lists, the extra hardware, the parts lock with a locked list's cells and
// the order header; and the loading steps those rows need (the lists'
// record counts, the lock, an older file's sleeve-over top, the order
// header with today's date and the order code). A product's element list
// puts them in its own order with its own rows between.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "heavyglass/common/state/unit_file.h"

namespace forms {
class Form;
}

namespace heavyglass {
class HeavyGlassForm;
}

namespace heavyglass::UnitRows {

// A row whose text is written only while `when` holds.
UnitElement Only(UnitElement row, std::function<bool()> when);
// `rows` moved onto the end of `list`.
void Append(ElementList& list, ElementList rows);

// The kind of slot i of a side (list cmbLeftOfDoor or cmbRightOfDoor, index i).
UnitElement SlotKind(forms::Form& form, bool left, int i);
std::string SlotKindName(bool left, int i);
// The panel values of slot i of a side, in writing order, onto the list;
// value k's name.
inline constexpr int kSlotValueCount = 20;
void AddSlotValues(ElementList& list, forms::Form& form, bool left, int i);
std::string SlotValueName(bool left, int i, int k);
// Every slot of a side: its kind, and its panel values while it holds a
// panel (`isPanel` of the list's text).
void AddSlots(ElementList& list, forms::Form& form, bool left, bool (*isPanel)(const std::string&));

// An empty list with room for a door program's rows (some 350): grown a
// row at a time, each row would be moved again and again.
inline constexpr std::size_t kListRoom = 448;
ElementList NewList();

// Both sides' slots, a slot holding a panel unless it is empty or "Wall".
void AddDoorSlots(ElementList& list, forms::Form& form);
// The rows that end every door program's file: the manual lists, the extra
// hardware, the parts lock and the order header.
void AddUnitTail(ElementList& list, forms::Form& form);

// The door programs' rows of the same names and order. The quantity,
// thicknesses (an older file's TvnPnlHalf standing in for the panels'), no
// install, no channel and the door deduct on inlines.
void AddUnitHead(ElementList& list);
// The finish list's position (cmbColor); a read text through `fromText`,
// below 0 for none, which leaves the list as it was.
UnitElement ColorRow(forms::Form& form, int (*fromText)(const std::string&));
// The door glass, OrderAsKD (always "0"), the door width, the total and
// the door heights.
void AddGlassAndDoorSizes(ElementList& list, forms::Form& form);
// The hinge side (optHinge 1 left, 2 right, 3 French) and the leaves.
void AddHingeSide(ElementList& list, forms::Form& form, HeavyGlassForm& door);
// The walls' plumb lists (varLeftWallPlumb, varRightWallPlumb).
void AddWallPlumbs(ElementList& list, forms::Form& form);
// The through-glass clamps' menu (GTG_ThruGlass), their front and the
// clamps' face.
void AddGtgClamps(ElementList& list, forms::Form& form);
// The hinges: HngType, HngRange, HngEdge (their distance from the glass
// edge) and BackPlate.
void AddHingeValues(ElementList& list);
// The door's level detail, drLevSide to drHeadVal.
void AddDoorLevels(ElementList& list);
// The door gaps, then the setting-block and wall deducts.
void AddDoorGaps(ElementList& list);
// The seals, dams, threshold, handle and sweep.
void AddDoorHardware(ElementList& list);
// The handle's span, towel-bar span, edge and rise.
void AddHandleMeasures(ElementList& list);

// glassOnly, the handle's measures and the edge options.
void AddGlassOnlyAndEdges(ElementList& list);

// The setting-block and wall deducts, setbNone to walldClamp.
ElementList EdgeDeducts();
// The edge options: PanelInstall, OffsetClamps, LargeWallClamps,
// MouseEarLarge, SleeveOverAtWall, MiterHeaders, AtWall, AtTop, AtBtm, the
// three gaps, Pellor, PellorWash, ThumbNotch and manualClamps.
void AddEdgeOptions(ElementList& list);

// The manual lists with the records that are not deleted, numbered from 1;
// an old file's mPanelLoc<i> stands in for a record's panel.
ElementList ManualLists();
// xHardware0..25, the items above 0.
ElementList ExtraHardware();
// The cells of the parts rows (pObj<column>_<row>).
ElementList PartsCells();
// partsLocked, and the reason, count and cells of a locked list.
void AddPartsLock(ElementList& list);
// The customer (trimmed on reading), the order's fields, the user, the
// contact, today's date and the form's CoverText (line breaks as "<br>").
void AddOrderHeader(ElementList& list, forms::Form& form);

// What the product form does while the slots are read: fills list `slot`
// of a side for the kind chosen before it, and runs the slot's Click once
// its values are in.
struct SlotSteps {
    std::function<void(bool left, int slot)> FillList;
    std::function<void(bool left, int slot)> Clicked;
};

// The elements the file lacks though the unit it holds needs them, each
// named (some with what they stand for): the finish; the kind of a place
// beside the door while that place's panel, or a place beyond it, is in the
// file, and, given the product's element list, the kind of the first place
// and of one after a panel; and every row of the list that it reads and
// the unit as opened writes.
std::vector<std::string> MissingElements(const UnitReader& file, const ElementList& list = {});

// Applies the named elements of the list, each on its own; or all of them.
void ApplyAll(const UnitReader& file, const ElementList& list,
              std::initializer_list<const char*> names);
void ApplyAll(const UnitReader& file, const ElementList& list);
// The door sizes; a missing second height takes the first.
void LoadDoorSizes(const UnitReader& file, const ElementList& list, forms::Form& form);
// The slots slot by slot, the left side before the right: each slot's
// kind, its list filled, every panel value of its side, its Click. A Click
// clears the slots beyond it, so every pass reads the side's values again.
void LoadSlots(const UnitReader& file, forms::Form& form, const SlotSteps& steps);
// The manual lists: their record counts first, then their records.
void LoadManualLists(const UnitReader& file);
// The lock, and a locked list's rows.
void LoadPartsLock(const UnitReader& file, const ElementList& list);
// SleeveOver135 and SleeveOver90 of an older file: a count above 0 makes
// the top Sleeve Over (6).
void LoadOldSleeveOver(const UnitReader& file);
// The customer, today as the entered date, the unit's order code as the
// part number, then the order's fields and CoverText.
void LoadOrderHeader(const UnitReader& file, const ElementList& list);
// A file that asks for the order as KD is told so.
void TellOrderAsKd(const UnitReader& file);
// A door level's side and moves that a file left empty.
void DefaultDoorLevels();
// The last steps of a door program's load, read after every slot's Click:
// the manual lists, the extra hardware, the parts lock, the total opening
// of a file without one (the door and its inlines), the order header and
// the price factor.
void LoadUnitTail(const UnitReader& file, const ElementList& list, forms::Form& form);

}  // namespace heavyglass::UnitRows
