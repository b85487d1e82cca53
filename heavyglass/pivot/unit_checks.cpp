/*
 * Gathers warning lines about the unit's parts and its hand-placed towel bars and hands them back
 * as text for the caller to show. An empty list means there is nothing to report.
 */
#include "heavyglass/pivot/unit_checks.h"

#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/parts/hardware_checks.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::modTurnara {

namespace {

void Append(std::vector<std::string>& lines, std::vector<std::string> more) {
    for (std::string& l : more) lines.push_back(std::move(l));
}

}  // namespace

std::vector<std::string> PartAvailabilityLines(const std::string& finish, bool gtg) {
    const UnitState& u = SharedVariables::Unit();
    std::vector<std::string> errors = NoPriceLines();
    // Both must hold: colour code 11 in 3/8 glass adds no line here, nor does another colour in
    // 1/2 glass.
    if (u.ColorCode == 11 && u.TvnHalf)
        errors.push_back("! This color option is not available for half inch");
    if (u.Threshold && !mParts::IsStandardFinish(u.ColorCode))
        errors.push_back("! Threshold is not available in " + finish + " ");
    Append(errors, mParts::PanelHardwareLines(finish, gtg,
                                              {.NoLargeWallClamps = {11}, .ClosedGtg = {0, 9, 8}}));
    return errors;
}

std::vector<std::string> TowelBarLines(const std::string& finish) {
    // The finish is captured by reference, so this callback must not be kept beyond the call.
    return ProductFormFrame::TowelBarLines([&finish](const ManualTbarRecord& t) {
        return mParts::TowelBarMatchLines(t, finish, {11});
    });
}

}  // namespace heavyglass::modTurnara
