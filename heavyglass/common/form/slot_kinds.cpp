/*
 * Works out which panel kinds a slot may offer and puts them into a combo box. SlotKindsFor picks
 * from a product's table by slot number, previous kind and whether the side already has a buttress
 * notch; FillSlotKinds loads the result, and OffersKind later checks a text against what was
 * loaded.
 */
#include "heavyglass/common/form/slot_kinds.h"

#include "platform/forms/controls.h"

namespace heavyglass {

// Built on the first call and shared afterwards. LastSlot and PanelSlots keep their defaults.
const SlotKindLists& HingedSlotKinds() {
    static const SlotKindLists lists{
        .BesideDoor = {"But Inline", "But Return", "Nch Inline", "Nch Return", "Lev Inline",
                       "Lev Return", "Dbl Nch Inline", "Dbl Nch Return", "But Nch Inline",
                       "But Nch Return"},
        .AfterLevel = {"But Return", "Nch Return", "Lev Return", "Dbl Nch Return",
                       "But Nch Return"},
        .AfterOther = {"But Return"},
        .ButtressNotch = "But Nch Return",
        .AngledWalls = {"Wall  45 deg", "Wall -45 deg", "Wall  22 deg", "Wall -22 deg"}};
    return lists;
}

// Slot 1 after "Lev Inline" gets "Wall", the five returns that follow a level panel and the four
// angled walls, ten entries in all with the hinged table.
std::vector<std::string> SlotKindsFor(const SlotKindLists& lists, int k,
                                      const std::string& previousKind, bool sideHasButtressNotch) {
    std::vector<std::string> kinds{"Wall"};
    auto add = [&kinds](const std::vector<std::string>& more) {
        kinds.insert(kinds.end(), more.begin(), more.end());
    };
    if (k == 0) {
        add(lists.BesideDoor);
    } else if (k > 0 && k < lists.LastSlot) {
        // Takes effect only for a table whose PanelSlots is below LastSlot.
        if (k >= lists.PanelSlots) {
            // Past the last slot that may hold a panel: the side ends.
        } else if (previousKind.find("Lev") != std::string::npos) {
            add(lists.AfterLevel);
        } else {
            add(lists.AfterOther);
            if (!sideHasButtressNotch && !lists.ButtressNotch.empty())
                kinds.push_back(lists.ButtressNotch);
        }
        add(lists.AngledWalls);
    }
    return kinds;
}

void FillSlotKinds(forms::ComboBox& list, const std::vector<std::string>& kinds) {
    list.Clear();
    for (const std::string& k : kinds) list.AddItem(k);
}

bool OffersKind(const forms::ComboBox& list, const std::string& kind) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == kind) return true;
    return false;
}

}  // namespace heavyglass
