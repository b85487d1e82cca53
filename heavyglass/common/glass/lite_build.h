// The steps every program's lite builder shares: the slot texts read as
// signed amounts, a slot lite's sizes and conditions by its kind, the
// members a panel lite takes from them, its fittings from the layout pass's
// lists, and the pricing right after a lite is built. Swingara's builder
// (glass_builder.cpp) and Glidara's (roller/) state only what differs.
#pragma once

#include <string>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::glass {

// A plumb text: 0 for "Plumb", else its first five characters as a
// fraction, negative when it ends in "in"; a level text likewise with
// "Level" and "rise"; a soffit text with "Level" and "drop". Anything that
// is no amount reads 0.
float PlumbOf(const std::string& text);
float LevelOf(const std::string& text);
float SoffitOf(const std::string& text);

inline bool KindHas(const std::string& kind, const char* mark) {
    return kind.find(mark) != std::string::npos;
}
inline bool IsWallKind(const std::string& kind) { return kind.rfind("Wall", 0) == 0; }

// The working values the builder hands a lite.
struct LiteSizes {
    double Width = 0, Height = 0, Step1 = 0, Rise1 = 0, Step2 = 0, Rise2 = 0;
    float BottomLevel = 0, Step1Level = 0, Step2Level = 0, Rise1Plumb = 0, Rise2Plumb = 0;
};
// A slot lite's sizes by its kind (double-notched, notched, buttress, level),
// from its door-side height less `threshold` on the kinds whose body stands
// on the curb.
LiteSizes SlotSizes(const PanelSlot& slot, double doorSideHeight, double threshold);
// Sets the sizes and conditions on the lite.
void ApplySizes(PanelLite& lite, const LiteSizes& sizes);

// The slot's clamps, towel bars and robe hooks from the layout pass's lists
// and the unit's hooks (panel -1: the door line's panel on that side).
void AddSlotFittings(bool left, PanelLite& lite, int slot);

// Prices the lite into the glass price table (customer glass always
// priced) and names a thickness that has no weight as an error line.
void PriceLite(mGlass::GlassBuild& out, GlassPiece& lite, bool priced, bool customerGlass);

}  // namespace heavyglass::glass
