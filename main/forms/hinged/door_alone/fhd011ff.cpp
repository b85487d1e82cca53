// Fhd011Ff: French doors, two frameless leaves with C-pulls, priced as one
// leaf.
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
using door_alone::StandardHeaderLine;
using door_alone::WallJambLine;
using names::kThold119;
using names::kThold124;

// Handles a pair of equal leaves by running one-leaf calculations and doubling where both count.
// The unit state holds the full door width; PricedWidth turns it into one leaf for the stock test,
// the pricing and the door section, and RestoredWidth turns it back. Glass area, holes and
// polished edge are worked out for one leaf and doubled in SqFtGlass. The cut list uses the full
// width for the threshold, header and steam insert, then makes one glass piece for each side.
class Fhd011Ff : public DoorAloneForm {
  public:
    Fhd011Ff();
    std::string LayoutKey() const override { return "D010F"; }
    void Form_Activate() override;
    void Price_Click() override;
    void SqFtGlass() override;

    forms::CheckBox& ckSeal = blocks::Check(*this, names::ckSeal, "Include seal between doors");
    blocks::PanelGlassList panelGlass{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    bool DisplaysOnActivate() const override { return false; }
    void CalcGlassSizes() override;
    void FormEnabling() override;
    double ThresholdAmount() const override { return 1.0625; }
    double PricedWidth(double width) const override;
    double RestoredWidth(double leaf) const override;
    void CutList() override;
};

Fhd011Ff::Fhd011Ff()
    : DoorAloneForm("Fhd011Ff", "Lumora Hinge Fhd011f",
                    {.loadDefaults = {"optThold(6)"}, .thresholds = true}) {
    // The 119 threshold changes nothing on French doors.
    threshold.optThold.OnClick([this](int index) {
        if (index != kThold119) Unit().ThresholdKind = static_cast<int16_t>(index);
        Display();
    });
    ExitUnloadsOnly(results.menus.mnuExit);
    // Hidden but kept on the form, because MirrorPanelGlass fills both lists by name.
    panelGlass.PnGlass1.SetVisible(false);
    panelGlass.PnBead.SetVisible(false);
}

void Fhd011Ff::SetDefaults() {
    // Set ahead of the base defaults, so that they already run with two doors.
    Unit().DoorCount = 2;
    HingedForm::SetDefaults();
}

void Fhd011Ff::Form_Activate() {
    DoorAloneForm::Form_Activate();
    // Set after the base activation, so these two choices have the last word each time the form is
    // activated.
    unit.style.optFrameless.SetValue(true);
    unit.handle.optCPull.SetValue(true);
}

// One leaf of the pair, with the meeting allowance.
double Fhd011Ff::PricedWidth(double width) const { return width / 2 + 1.125; }

// Must stay the exact inverse of PricedWidth, as the callers keep the result as the door width:
// (31.125 - 1.125) * 2 = 60.
double Fhd011Ff::RestoredWidth(double leaf) const { return (leaf - 1.125) * 2; }

void Fhd011Ff::CalcGlassSizes() {
    UnitState& u = Unit();
    // Without a width both sizes stay 0, and so does the area computed from them.
    u.DoorGlassWidth = u.DoorGlassHeight = 0;
    if (u.DoorWidth > 0) {
        // A 60 wide pair gives 30 - 1.875 = 28.125 for each glass.
        u.DoorGlassWidth = SC::RoundUpToSixteenth(u.DoorWidth / 2 - 1.875);
        u.DoorGlassHeight = u.UnitHeight - 2.1875;
        unit.doorGlassSize.DGW.SetCaption(SC::FormatDimension(u.DoorGlassWidth));
        unit.doorGlassSize.DGH.SetCaption(SC::FormatDimension(u.DoorGlassHeight));
    }
    SqFtGlass();
}

void Fhd011Ff::FormEnabling() {
    MirrorPanelGlass();
    // C-pulls only.
    for (forms::OptionButton* o :
         {&unit.handle.optCpTb, &unit.handle.optStdHandle, &unit.handle.optStrPlate})
        o->SetEnabled(false);
}

void Fhd011Ff::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
    // Square inches of both leaves over 144: two leaves of 28 by 72 make 28 square feet.
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight * 2 / 144;
    u.KdSqFt = u.DoorSqFt;
    SC::CountDoorGlassHoles();
    // The doubling relies on the call just above setting the count afresh for one leaf; the edge
    // length below works the same way.
    u.DoorHoleCount *= 2;
    SC::ComputePolishedLength();
    u.DoorEdgeLength *= 2;
}

void Fhd011Ff::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    // Narrowed before CheckErrors, so the entry checks also see a single leaf.
    u.DoorWidth = PricedWidth(u.DoorWidth);
    CheckErrors();
    if (u.HeightInvalid != 1) PriceProcedure();
    // Runs whether or not the checks passed; an earlier return would leave the leaf's width as the
    // door width.
    u.DoorWidth = RestoredWidth(u.DoorWidth);
    if (u.HeightInvalid == 1) return;
    Display();
    SC::ShowListPriceCaption();
    if (OffersGlassCost()) SC::OfferGlassCostCalculation();
}

void Fhd011Ff::CutList() {
    UnitState& u = Unit();
    const int q = u.Qty;
    const double w = u.DoorWidth;
    SC::AddExtrusionHeader();
    // Reads the option button and not ThresholdKind, which a click on the 119 leaves unchanged and
    // which may therefore still say 124.
    if (threshold.optThold(kThold124).Value())
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD", w + 1, "");
    StandardHeaderLine();
    const std::string seal = SC::PartCode("MeetingSeal");
    SC::AddPartLine(q, SC::PartCode("SteamInsert"), "STM INSERT", w, seal + " seal & 2 magnets");
    // Two seals and two magnets a unit, so 3 units reserve 6 of each.
    SC::AddAllocationRecord(2 * q, seal, 0, "");
    SC::AddAllocationRecord(2 * q, SC::PartCode("Magnet"), 0, "");
    if (ckSeal.Value() == forms::vbChecked) {
        const std::string channel = SC::PartCode("HChannel");
        const std::string dgh = CaptionOf(names::DGH);
        // The length comes from the glass height caption, so row and allocation note show the same
        // size as the form.
        SC::AddPartLine(q, channel, "H CHANNEL", SC::ParseDimensionOrZero(dgh), "Trim 96\" length ",
                        true);
        SC::AddAllocationRecord(q, channel, 0, "Cut to " + dgh);
    }
    WallJambLine(u.UnitHeight - 0.8125);
    DoorSections(1.0625, PricedWidth(w));
    // One lite per leaf.
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;
    for (const char* side : {"Left", "Right"}) {
        // Set before each call so that the piece is made for its own side; it stays at Right after
        // the loop.
        u.HingeSide = side;
        HingedPrices().MakeDoorGlassPiece();
    }
    DoorHardware();
    Hardware::AddHingedDoorHardware();
    AdaptorHardware(2);
}

QUORVEX_FORM(Fhd011Ff)

}  // namespace hubara
