// What the heavy-glass lites take from the running program: the version
// rules of its lite classes (stock door sizes, roller or hinged door, rail
// holes, which clamp kinds are drilled) as one row of data per program,
// and the unit-wide reads every lite makes while it computes (the minimum
// priced area, the out-of-square mode, the maker's-glass switch). Used by
// the lite classes, their glass-order documents and the lite builder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "heavyglass/common/profile/lite_rules.h"

namespace heavyglass {

extern const LiteRules kHingedLites;

namespace glass {

// The rules of the running program (the hinged lites when none is set).
const LiteRules& Rules();
// The running program's settings section.
std::string ProgramSection();
inline float Positive(float v) { return v > 0 ? v : 0; }

// Priced square feet raised to the program's SqFtMin (default 2).
double ApplyMinSqFt(double squareFeet);
// Out-of-square units of a lite's conditions: with customer glass and the
// unit's OutOfSquareMode 1 one per condition out of true, with another
// non-zero mode none, otherwise one when any is out.
int16_t OutOfSquareCount(std::initializer_list<float> conditions);
// Pounds per thousand square inches of a thickness text; 0 for a text
// that is none of "3/16", "1/4", "3/8", "1/2".
int WeightFactor(const std::string& thickness);
// "Swiped Edges", "Polished", "Polish 3 sides..." by edge-work code.
std::string EdgeWorkText(float code);
// The edge-work text of a lite's input: a number, else RuntimeError 13.
float EdgeWorkCode(const std::string& text);
// Rounded to two decimals, halves to even.
float Round2(double value);
// The maker's glass prices the unit; or a stock lite with customer glass
// is allowed by the product form's box.
bool StockLitesPriced();
// The roller settings of the running rail's holes, inches: the rail line
// below the door's top, the hole, and the panel holes' edge and span.
struct RailSettings {
    double NchDown = 4, NchHole = 0.625, PnlEdge = 1.25, PnlSpan = 18;
};
RailSettings RailHoleSettings();
// A number the product form shows in a box, 0 without one.
double FormNumber(const char* name);
// The door's pull is the standard one of the running program, no towel bar.
bool StandardPull(float span, float edge, float rise, float towelBar);
// The unit's hinge notch is the standard one of the hinge kind (the
// program's series, with their hinge distance, where it has them); a kind
// without a standard counts as standard.
bool StandardNotch(int32_t type);

}  // namespace glass

}  // namespace heavyglass
