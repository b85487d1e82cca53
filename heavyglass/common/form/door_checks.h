// The live-check rows the hinged-door forms share (Swingara's table, which
// Axlara edits by key): glass, entries, the handle on the door glass,
// polycarbonate, parts, towel bars, hooks, panel support and the lists of
// the layout pass. Each product inserts its own rows (hinges, transom,
// glass sizes) by key.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/form/live_errors.h"

namespace heavyglass {

class ProductFormFrame;

// What the shared rows read that the product decides.
struct DoorChecks {
    int Leaves = 1;
    bool HasDoor = true;
    std::string Glass;
    // The handle fits while a leaf's glass (its width less `GlassDeduct`,
    // a French leaf plus `LeafAllowance`) is at least the bar span, the
    // pull's edge distance and `HandleMargin`.
    double GlassDeduct = 0, LeafAllowance = 0, HandleMargin = 1.875;
    double D1 = 0, D2 = 0;
    bool HasTransom = false;
    // Hinged off a panel, the panel's top is secured.
    bool HingePanelTopSecured = true;
};

LiveErrorRows DoorCheckRows(ProductFormFrame& form, const DoorChecks& c);

// A load-rating error line ended by the limit the check used ("... Max 36.5").
std::string LoadRatingLine(const std::string& line, double limit, const std::string& unit = "");

// Finishes the catalogue lacks for the unit's edge choices, clamps and posts.
std::vector<std::string> CheckPartsAvailability(const std::string& finish, bool includeGtg);
// Manual towel bars that do not fit their panel or the door pull.
std::vector<std::string> CheckTowelBars(const std::string& finish);

}  // namespace heavyglass
