/*
 * Answers what the door forms need to know about this product: the finish a stored colour text
 * means, the gap above the door glass and the opening a stock lite needs. The stock sizes are
 * worked out from the shared unit state at each call, so the deduct and the gaps must already
 * stand there when a width or height is asked for. The handle, header and coating questions go
 * straight on to the shared modules.
 */
#include "heavyglass/pivot/mod_turnara.h"

#include <span>
#include <utility>

#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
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
    // A number is returned without a look at the list, so it may lie outside it.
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

double DoorTopGap(int style) {
    // Under a soffit the dealer's gap (the defaults' top-gap box); the
    // header and the wall block fix their own.
    if (style == 0) return Settings::Number(kTurnara.Section, "drTopGap", ".5");
    // Style 0 has already returned, so the first entry only keeps the index in step; a style
    // outside 0 to 2 gives 0.
    static constexpr double gaps[] = {0.5, 1.75, 1.5};
    return style > 0 && style < 3 ? gaps[style] : 0;
}

std::span<const StockLite> StockLites() {
    static constexpr StockLite lites[] = {{"3/8\" Clear 29 5/8 x 69 7/8 w/ 8\" Pull", 69.875},
                                          {"3/8\" Clear 29 5/8 x 77 7/8 w/ 8\" Pull", 77.875}};
    return lites;
}

double StockLiteDoorWidth(bool french) {
    const UnitState& u = SharedVariables::Unit();
    // One lite with a 3/8 deduct gives 29.625 + 0.375 = 30; first posts of 90 on both sides make
    // it 30.25.
    double width =
        (french ? kFrenchStockWidth : kStockLiteWidth) + (u.drDeductInline ? 0 : u.drDeduct);
    for (const auto* side : {&u.LeftSlots, &u.RightSlots})
        if (side->front().Post == 90) width += 0.125;
    return width;
}

double StockLiteDoorHeight(int item) {
    const UnitState& u = SharedVariables::Unit();
    const std::span<const StockLite> lites = StockLites();
    // Items count from 1 and an item outside the list gives 0. Item 1 with gaps of 0.375 and 0.5
    // and no threshold gives 70.75.
    if (item < 1 || item > static_cast<int>(lites.size())) return 0;
    return lites[static_cast<size_t>(item - 1)].GlassHeight + u.drBtmGap + u.drTopGap +
           SharedVariables::ThresholdOffset();
}

double HeaderEndExtra(double angle) { return mParts::HeaderEndAllowance(angle); }
double HeaderExtraLength() { return mParts::HeaderEndExtra(); }
std::string CoatingItemCode() { return mParts::CoatingItemCode(); }

}  // namespace heavyglass::modTurnara
