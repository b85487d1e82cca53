// The panels of a hinged form's plan after the door: the places of the
// plan values (PlanCoordinates) by name, and one builder of a panel element.
#pragma once

#include <optional>
#include <string>

#include "main/library/plan_model.h"

namespace hubara::plan {

inline constexpr int kInline = 0;
inline constexpr int kInline2 = 1;
inline constexpr int kInline3 = 2;
inline constexpr int kInline4 = 3;
inline constexpr int kReturn1 = 4;
inline constexpr int kReturn2 = 5;
inline constexpr int kRise1 = 6;
inline constexpr int kRise2 = 7;
inline constexpr int kHeight = 8;

// The plan value at place i.
double Value(int i);

// A panel of the plan: its size, rise and step in plan values, side index,
// angle and end condition, in the full plan height; without a height it
// stands in the full height less its rise.
struct Panel {
    const char* kind;
    double width;
    std::optional<double> height = std::nullopt;
    double rise = 0;
    double step = 0;
    int direction = 0;
    int angle = 0;
    const char* endCondition = "";
};
PlanElement Element(const Panel& panel);
// The panel's element added to the plan.
void Add(const Panel& panel);

}  // namespace hubara::plan
