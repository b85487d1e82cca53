#include "heavyglass/pivot/mod_turnara.h"

#include <span>
#include <utility>

#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/finishes.h"
#include "platform/basic/numbers.h"

namespace heavyglass::modTurnara {

void ResetUnit() {
    UnitState& u = SharedVariables::Unit();
    ResetSharedFields(u);
    ResetFields(u, &UnitState::DoorStyleIndex, &UnitState::BasePlate, &UnitState::DefaultDoorWidth);
}

int ColorIndexFromText(const std::string& text) {
    if (basic::IsNumeric(text)) return basic::CInt(text);
    // The older files' names; "Gold" and "Other" name no finish of ours.
    static const std::pair<const char*, const char*> older[] = {
        {"Silver", "Silver"}, {"Nickel", "Brushed Nickel"}, {"ORBz", "Oil-Rubbed Bronze"}};
    const std::span<const char* const> list = kColorNames;
    for (const auto& [name, finish] : older) {
        if (text != name) continue;
        for (size_t i = 0; i < list.size(); ++i)
            if (std::string(list[i]) == finish) return static_cast<int>(i);
    }
    return -1;
}

double DefaultPullRise() { return Handles::DefaultPullRise(); }

}  // namespace heavyglass::modTurnara
