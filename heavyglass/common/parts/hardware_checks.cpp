/*
 * Compares the hardware chosen for the unit with what its finish, glass thickness and door handle
 * allow, and returns one message for each mismatch. The checks read the shared unit state and
 * change nothing; the caller supplies the finish name for the messages and the lists of finish
 * codes. The tests are independent, so one choice can give several lines, and an empty result
 * means none applied.
 */
#include "heavyglass/common/parts/hardware_checks.h"

#include <algorithm>
#include <utility>

#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/door_module.h"

namespace heavyglass::mParts {

namespace {

bool In(int code, const std::vector<int>& codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool IsStandardFinish(int colorCode) { return In(colorCode, {0, 9, 8}); }

// Thickness counts as 1/2 inch when either side has it, and a clamp or channel type counts as
// chosen when the wall, bottom or top uses it. With finish 11, the default offers and 1/2-inch
// glass on one side, a channel at the wall alone gives the u-channel line.
std::vector<std::string> PanelHardwareLines(const std::string& finish, bool gtg,
                                            const FinishOffers& offers) {
    std::vector<std::string> errors;
    if (!DoorModule::HasPanels()) return errors;
    const UnitState& u = SharedVariables::Unit();
    const int c = u.ColorCode;
    const bool half = u.LPnlHalf || u.RPnlHalf;
    auto chosen = [&u](int i) { return u.AtWall == i || u.AtBtm == i || u.AtTop == i; };
    if (u.LargeWallClamps && u.AtWall == 4 && In(c, offers.NoLargeWallClamps))
        errors.push_back("! Large wall clamps not available in " + finish + " ");
    // This test and the offset clip test below need opposite values of OffsetClamps, so one call
    // never gives both lines.
    if (half && chosen(3) && !u.OffsetClamps)
        errors.push_back("! 1/2 inch Panel clips are not available");
    if (In(c, offers.NoHalfInchUChannels) && half && (chosen(1) || chosen(2)))
        errors.push_back("! 1/2 inch u-channels are not available in " + finish + " ");
    if (u.AtTop == 6 && DoorModule::HasAdjustablePost() && !IsStandardFinish(c))
        errors.push_back("! ADJ Sleeve over is not available in " + finish + " ");
    if (gtg) {
        if (u.GtgOpenClosed == 1) {
            // ClosedGtg lists the finishes that are offered, while the other two lists name those
            // that are not, so an empty list here rejects every finish.
            if (!In(c, offers.ClosedGtg))
                errors.push_back("! GTG Closed Clamps not available in " + finish + " ");
        } else if (HasGlassToGlass90Clamp() && IsStandardFinish(c)) {
            // The finish test runs the other way here: the open 90-degree clamp is reported in the
            // standard finishes only.
            errors.push_back("! GTG 90 deg Open Clamps are obsolete in " + finish + " ");
        }
    }
    if (chosen(3) && u.OffsetClamps && !IsStandardFinish(c))
        errors.push_back("! Offset Clips not available in " + finish + " ");
    return errors;
}

// Size and back-to-back are tested apart: an 18-inch back-to-back bar with a Deluxe pull gives two
// lines, and a third when the finish is in noBackToBack. A Ladder pull accepts 18 and 24, a Deluxe
// pull 24 and 30.
std::vector<std::string> TowelBarMatchLines(const ManualTbarRecord& t, const std::string& finish,
                                            const std::vector<int>& noBackToBack) {
    std::vector<std::string> errors;
    const UnitState& u = SharedVariables::Unit();
    const HandleFamily family = SharedVariables::HandleFamilyOf(u.DoorHandle);
    const bool deluxe = family == HandleFamily::Deluxe, ladder = family == HandleFamily::Ladder;
    const std::string span = std::to_string(t.Span) + "\"";
    if (t.Span > 0 && u.DoorHandle == 29)
        errors.push_back("! Towel bar to match Square Pull is not available!");
    if (t.Span != 24 && t.Span != 30 && deluxe)
        errors.push_back("! Towel bar to match Deluxe Pull is not available in " + span);
    if (t.Span != 18 && t.Span != 24 && ladder)
        errors.push_back("! Towel bar to match Ladder Pull is not available in " + span);
    if (t.BTB && deluxe)
        errors.push_back("! BTB Towel bar to match Deluxe Pull is not available in " + span);
    if (t.BTB && ladder)
        errors.push_back("! BTB Towel bar to match Ladder Pull is not available in " + span);
    // Every handle outside the Deluxe and Ladder families is treated as a C-pull here, whatever
    // the span.
    if (u.ColorCode == 11 && !deluxe && !ladder)
        errors.push_back("! Towel bar to match C-pull is not available in " + finish +
                         " in any size ");
    for (std::string& line : BackToBackLines(t, finish, noBackToBack))
        errors.push_back(std::move(line));
    return errors;
}

std::vector<std::string> BackToBackLines(const ManualTbarRecord& t, const std::string& finish,
                                         const std::vector<int>& noBackToBack) {
    if (t.BTB && In(SharedVariables::Unit().ColorCode, noBackToBack))
        return {"! Back-to-back T-bars not available in " + finish};
    return {};
}

}  // namespace heavyglass::mParts
