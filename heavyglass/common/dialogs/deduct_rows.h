// The ten setting-block and wall-deduct rows that the options dialog and
// the defaults dialog share: settings key, list name and label, the
// sixteenths the list offers, the unit field and the standard value.
#pragma once

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {

struct DeductRow {
    const char* Key;  // settings key, also the unit field's name
    const char* Control;
    const char* Label;
    int First, Last;  // sixteenths offered
    double UnitState::*Field;
    const char* Standard;
    int Choice;  // the edge choice whose row this is (extra-high shares the high row)
};

// Setting blocks 0 to 4, wall deducts 5 to 9.
inline constexpr DeductRow kDeductRows[] = {
    {"setbNone", "cmbNone", "With No Channel", 0, 4, &UnitState::setbNone, ".0625", 0},
    {"setbLow", "cmbLow", "With Low Channel", 0, 4, &UnitState::setbLow, ".125", 1},
    {"setbHigh", "cmbHigh", "With High Channel", 0, 8, &UnitState::setbHigh, ".125", 2},
    {"setbClip", "cmbClip", "With Panel Clips", 0, 6, &UnitState::setbClip, ".0625", 3},
    {"setbClamp", "cmbClamp", "With Panel Clamps", 0, 6, &UnitState::setbClamp, ".0625", 4},
    {"walldNone", "cmbWNone", "With No Channel", 0, 4, &UnitState::walldNone, ".0625", 0},
    {"walldLow", "cmbWLow", "With Low Channel", 1, 4, &UnitState::walldLow, ".1875", 1},
    {"walldHigh", "cmbWHigh", "With High Channel", 1, 8, &UnitState::walldHigh, ".3125", 2},
    {"walldClip", "cmbWClip", "With Panel Clips", 1, 6, &UnitState::walldClip, ".125", 3},
    {"walldClamp", "cmbWClamp", "With Panel Clamps", 0, 6, &UnitState::walldClamp, ".0625", 4}};

// The row of an edge choice within a group (0 setting blocks, 5 walls); -1 for none.
inline int DeductRowOf(int choice, int group) {
    if (choice == 7) choice = 2;
    return choice >= 0 && choice <= 4 ? group + choice : -1;
}

}  // namespace heavyglass
