// The door programs' checks of the hardware against what the maker offers:
// the panels' clamps, clips and channels in the unit's finish and glass,
// and a hand-placed towel bar against the door handle it must match. What
// differs by program is which finishes a part comes in. The products' live
// checks call them.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::mParts {

// The finishes a program offers its panel hardware in.
struct FinishOffers {
    std::vector<int> NoLargeWallClamps;  // finishes without large wall clamps
    std::vector<int> ClosedGtg;          // finishes the closed glass-to-glass clamps come in
    std::vector<int> NoHalfInchUChannels = {11};  // finishes without 1/2-inch u-channels
};
// The standard finishes (Silver, Brushed Nickel, Oil-Rubbed Bronze): every
// part comes in them.
bool IsStandardFinish(int colorCode);

// The panels' hardware the unit's finish (named `finish`) or 1/2-inch glass
// lacks: large wall clamps, clips, u-channels, adjustable sleeve-over clamps,
// glass-to-glass clamps (when `gtg`: the unit has some), offset clips. None
// without panels.
std::vector<std::string> PanelHardwareLines(const std::string& finish, bool gtg,
                                            const FinishOffers& offers);

// A hand-placed towel bar against the door handle's family and the finish:
// sizes the family has no bar in, back-to-back bars it lacks, the C-pull's
// bar in Polished Nickel, back-to-back bars in `noBackToBack` finishes.
std::vector<std::string> TowelBarMatchLines(const ManualTbarRecord& t, const std::string& finish,
                                            const std::vector<int>& noBackToBack);
// The back-to-back bar alone, in a finish of `noBackToBack`.
std::vector<std::string> BackToBackLines(const ManualTbarRecord& t, const std::string& finish,
                                         const std::vector<int>& noBackToBack);

}  // namespace heavyglass::mParts
