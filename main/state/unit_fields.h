// The fields of the unit state by name, in one table: how each reads as text
// (the script host's print-state), what a new configuration does with it
// (ResetUnit), and how a test sets it. Names are the members' own;
// elements of an array are named "ExtraHardware(3)", members of a part
// "PlanView.PanX".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "main/state/shared_variables.h"

namespace hubara {

// What ResetUnit does with a field.
enum class OnReset {
    Kept,      // survives the reset
    First,     // put back before the keep-customer question
    Customer,  // cleared unless the next configuration is for the same customer
    Reset,     // put back after the question
};

// Text, switch ("True"/"False") and number fields can be set from text;
// tables, lists, connections and the active form only read.
enum class FieldKind { Text, Switch, Number, Other };
// The member's own type; Other for a field that only reads.
enum class FieldType : unsigned char { String, Bool, Single, Double, Int16, Int32, Other };

// One row of plain data; text, assign and reset work on every row alike.
struct UnitField {
    std::string name;
    FieldKind kind = FieldKind::Other;
    FieldType type = FieldType::Other;
    OnReset onReset = OnReset::Kept;
    // The field's text after reset (for a field that is reset).
    std::string resetText;
    // The member (an array's first element, `element` the index into it).
    void* (*at)(UnitState&) = nullptr;
    std::size_t element = 0;
    // For FieldKind::Other: its text, and what a reset does (null: nothing).
    std::string (*show)(const UnitState&) = nullptr;
    void (*clear)(UnitState&) = nullptr;
    // Where the member lies in UnitState, so a test can tell that the table
    // lists every member.
    std::size_t offset = 0;
    std::size_t size = 0;

    std::string text(const UnitState& u) const;
    // Whether the field can be set from text (not FieldKind::Other).
    bool CanAssign() const { return kind != FieldKind::Other; }
    // Sets the field from its text; nothing for FieldKind::Other.
    void assign(UnitState& u, const std::string& value) const;
    // Puts the value of a new configuration back; nothing for a kept field.
    void reset(UnitState& u) const;
};

// Every field, in the order of the struct.
const std::vector<UnitField>& UnitFields();
// The field of that name (letter case ignored), or null.
const UnitField* FindUnitField(std::string_view name);
// Runs the reset of every field whose rule is `when`.
void ResetUnitFields(UnitState& state, OnReset when);

}  // namespace hubara
