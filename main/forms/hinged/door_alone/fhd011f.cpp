// Fhd011f: one hinged door hung between walls, its height box holding the
// door without the threshold.
#include <algorithm>

#include "main/forms/hinged/door_alone/door_alone_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/library/unit_file.h"
#include "main/pricing/hardware.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace hubara {

namespace SC = SharedControls;
using door_alone::WallJambLine;
using names::kThold119;
using names::kThold124;

// Sizes, prices and lists the cuts of a single door whose height box leaves the threshold out.
// Opening the form takes 1.1875 off the unit height, and each later step adds back what it needs:
// a fixed 1.1875 for the glass, ThresholdAmount for the stock test and pricing, and an amount of
// its own for the door section. Those additions are undone before the height is shown, so the unit
// state and the box keep the same meaning between steps. The cut list branches on whether the
// stock adaptor kit is used.
class Fhd011f : public DoorWithHeightsForm {
  public:
    Fhd011f();
    std::string LayoutKey() const override;

    blocks::HingeSideOptions hinge{*this};
    blocks::UnitResults results{*this};

    void Price_Click() override;

  protected:
    void SetDefaults() override;
    bool DisplaysOnActivate() const override { return false; }
    void CalcGlassSizes() override;
    double ThresholdAmount() const override;
    const Heights& HeightsFor(int threshold) const override;
    void AfterNoThreshold() override;
    void CutList() override;
    std::string ThresholdNote() const override;
};

Fhd011f::Fhd011f()
    : DoorWithHeightsForm("Fhd011f", "Lumora Hinge  Fhd011",
                          {.loadDefaults = {"optThold(6)", "optHngLeft"}, .thresholds = true}) {}

void Fhd011f::SetDefaults() {
    UnitState& u = Unit();
    // The box holds the door without its threshold.
    if (u.UnitHeight > 0) {
        // A height of 66.9375 shows as 65.75; a zero height is left alone, as it would turn
        // negative.
        u.UnitHeight -= 1.1875;
        unit.door.cmbUnitHeight.SetText(basic::Str(u.UnitHeight));
    }
    HingedForm::SetDefaults();
}

// Brings the matching stock heights of the three lists to one total: 65.75 + 1.1875, 64.6875 +
// 2.25 and 64.5625 + 2.375 all give 66.9375.
double Fhd011f::ThresholdAmount() const {
    switch (Unit().ThresholdKind) {
        case kThold119:
            return 1.1875;
        case kThold124:
            return 2.25;
        default:
            return 2.375;
    }
}

const DoorWithHeightsForm::Heights& Fhd011f::HeightsFor(int threshold) const {
    static const Heights h119{65.75, 69.75, 73.75, 78.75, 82.75};
    static const Heights h124{64.6875, 68.6875, 72.6875, 77.6875, 81.6875};
    static const Heights none{64.5625, 68.5625, 72.5625, 77.5625, 81.5625};
    return threshold == kThold119 ? h119 : threshold == kThold124 ? h124 : none;
}

void Fhd011f::AfterNoThreshold() { unit.door.cmbUnitHeight.SetText(basic::Str(Unit().UnitHeight)); }

void Fhd011f::CalcGlassSizes() {
    UnitState& u = Unit();
    // The door glass is sized on the door with the 119 threshold's height.
    u.UnitHeight += 1.1875;
    SC::ComputeHingeGlassSizes();
    u.UnitHeight -= 1.1875;
    SqFtGlass();
}

void Fhd011f::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    CheckErrors();
    // Leaves before the height is raised, so there is nothing to undo.
    if (u.HeightInvalid == 1) return;
    const double amount = ThresholdAmount();
    u.UnitHeight += amount;
    StockTest();
    PriceProcedure();
    // Must come before Display, which would otherwise work on the raised height.
    u.UnitHeight -= amount;
    Display();
    if (u.HeightInvalid != 1 && OffersGlassCost()) SC::OfferGlassCostCalculation();
}

void Fhd011f::CutList() {
    const UnitState& u = Unit();
    const double d = u.UnitHeight;
    SC::AddExtrusionHeader();
    const bool adaptor = HingedPrices().AskStockAdaptorKit();
    if (adaptor) {
        SC::AddPartLine(u.Qty, u.PanelKitCode, "Door Adpt Kit", 0, "");
    } else {
        ThresholdLine();
        // For one stock size the jambs are 65.75 - 0.625 = 65.125 with the 119 and 64.6875 - 0.125
        // = 64.5625 with the 124.
        WallJambLine(u.ThresholdKind == kThold119   ? d - 0.625
                     : u.ThresholdKind == kThold124 ? d - 0.125
                                                    : d);
    }
    DoorSections(u.ThresholdKind == kThold119 ? 1.1875 : 2.25, u.DoorWidth);
    DoorHardware();
    // The adaptor kit brings its own hardware.
    if (!adaptor) AdaptorHardware(1);
}

std::string Fhd011f::ThresholdNote() const { return UnitDBase::ThresholdPart() + " Thold"; }

std::string Fhd011f::LayoutKey() const { return LayoutKeyOf("D010", {Unit().HingeSide}); }

QUORVEX_FORM(Fhd011f)

}  // namespace hubara
