/*
 * Gathers the unit's automatic clamps and towel bars in one shared set of lists. The public
 * appenders pick a list by side or transom and pass their arguments to one of two helpers, which
 * build the record. Entries keep the order of the calls, with no check for duplicates or ranges,
 * and nothing here empties the lists.
 */
#include "heavyglass/common/state/auto_fittings.h"

namespace heavyglass {

namespace {

// The braces fill AutoClampEntry by position, so the order must follow its fields. The casts are
// needed because braces refuse narrowing; a distance such as 0.1 becomes the nearest float, while
// 6.0625 stays exact.
void AppendClamp(std::vector<AutoClampEntry>& list, int panel, int clampType, int edge,
                 double distance, int measuredFrom) {
    list.push_back(
        {static_cast<int16_t>(panel), clampType, edge, static_cast<float>(distance), measuredFrom});
}

void AppendBar(std::vector<TowelBarRecord>& list, int panel, int span, double fromSide,
               double fromBottom, bool backToBack, bool customerSupplied) {
    list.push_back({static_cast<int16_t>(panel), static_cast<int16_t>(span), fromSide, fromBottom,
                    backToBack, customerSupplied});
}

}  // namespace

// The lists are created on the first call and last for the whole run, so every caller shares them.
AutoFittingLists& AutoFittings() {
    static AutoFittingLists lists;
    return lists;
}

void AddLeftAutoClamp(int panel, int clampType, int edge, double distance, int measuredFrom) {
    AppendClamp(AutoFittings().LeftAutoClamps, panel, clampType, edge, distance, measuredFrom);
}
void AddRightAutoClamp(int panel, int clampType, int edge, double distance, int measuredFrom) {
    AppendClamp(AutoFittings().RightAutoClamps, panel, clampType, edge, distance, measuredFrom);
}
void AddTransomClip(int panel, int clampType, int edge, double distance, int measuredFrom) {
    AppendClamp(AutoFittings().TransomClips, panel, clampType, edge, distance, measuredFrom);
}
void AddLeftTowelBar(int panel, int span, double fromSide, double fromBottom, bool backToBack,
                     bool customerSupplied) {
    AppendBar(AutoFittings().LeftTowelBars, panel, span, fromSide, fromBottom, backToBack,
              customerSupplied);
}
void AddRightTowelBar(int panel, int span, double fromSide, double fromBottom, bool backToBack,
                      bool customerSupplied) {
    AppendBar(AutoFittings().RightTowelBars, panel, span, fromSide, fromBottom, backToBack,
              customerSupplied);
}

}  // namespace heavyglass
