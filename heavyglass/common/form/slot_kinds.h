// The panel kinds a product form's slot lists offer, as a table the product
// gives: the kinds beside the door (slot 0), the returns after a level panel
// and after any other panel, and the angled walls. Every list begins with
// "Wall"; the last slot offers "Wall" alone, so a side ends there.
#pragma once

#include <string>
#include <vector>

namespace forms {
class ComboBox;
}

namespace heavyglass {

struct SlotKindLists {
    std::vector<std::string> BesideDoor;
    std::vector<std::string> AfterLevel;
    // After any other panel; the buttress-notch kind only while none stands
    // on the side.
    std::vector<std::string> AfterOther;
    std::string ButtressNotch;
    std::vector<std::string> AngledWalls;
    int LastSlot = 5;
    // Slots from this one on offer no panel kind, only the walls.
    int PanelSlots = 5;
};

// The hinged products' lists.
const SlotKindLists& HingedSlotKinds();

// The entries of slot k's list after a slot of `previousKind`.
std::vector<std::string> SlotKindsFor(const SlotKindLists& lists, int k,
                                      const std::string& previousKind, bool sideHasButtressNotch);
// Clears the list and fills it with those entries.
void FillSlotKinds(forms::ComboBox& list, const std::vector<std::string>& kinds);
// The list offers exactly this kind.
bool OffersKind(const forms::ComboBox& list, const std::string& kind);

}  // namespace heavyglass
