// The fields of the unit state by name, in one table: how each reads as text
// (the script host's print-state), what a new configuration does with it
// (ResetUnit), and how a test sets it. Names are the members' own;
// elements of an array are named "ExtraHardware(3)", members of a part
// "PlanView.PanX".
#pragma once

#include <cstddef>
#include <functional>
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

struct UnitField {
    std::string name;
    FieldKind kind = FieldKind::Other;
    OnReset onReset = OnReset::Kept;
    std::function<std::string(const UnitState&)> text;
    // Puts the value of a new configuration back; empty for a kept field.
    std::function<void(UnitState&)> reset;
    // The field's text after reset (for a field that is reset).
    std::string resetText;
    // Sets the field from its text; empty for FieldKind::Other.
    std::function<void(UnitState&, const std::string&)> assign;
    // Where the member lies in UnitState, so a test can tell that the table
    // lists every member.
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Every field, in the order of the struct.
const std::vector<UnitField>& UnitFields();
// The field of that name (letter case ignored), or null.
const UnitField* FindUnitField(std::string_view name);
// Runs the reset of every field whose rule is `when`.
void ResetUnitFields(UnitState& state, OnReset when);

}  // namespace hubara
