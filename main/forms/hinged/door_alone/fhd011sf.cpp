// Fhd011Sf: the steam door, full height or with a transom.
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
using door_alone::k124Height;
using door_alone::StandardHeaderLine;
using door_alone::WallJambLine;
using names::kThold119;
using names::kThold124;

// Runs the steam door, whose glass may include a transom above the door. TransomOption and
// HeaderPiece in the unit state, the first chosen through the steam options button, decide which
// rows and lengths the cut list gets. The stock test raises the unit height and the door height
// together by ThresholdAmount, while pricing works on the height as it stands. Areas add door and
// transom glass, and the hidden panel lists copy the door's glass and bead.
class Fhd011Sf : public DoorWithHeightsForm {
  public:
    Fhd011Sf();
    std::string LayoutKey() const override;
    void Form_Activate() override;
    void Price_Click() override;
    void SqFtGlass() override;

    blocks::HingeSideOptions hinge{*this};
    forms::CommandButton& Command5 =
        Add<forms::CommandButton>("Command5", {.caption = "Steam Options", .width = 1800});
    blocks::TransomGlassLabels transom{*this};
    blocks::PanelGlassList panelGlass{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void FormEnabling() override { MirrorPanelGlass(); }
    double ThresholdAmount() const override;
    bool GrowsDoorHeight() const override { return true; }
    const Heights& HeightsFor(int threshold) const override;
    void AfterNoThreshold() override;
    void CutList() override;
    std::string ThresholdNote() const override;
};

Fhd011Sf::Fhd011Sf()
    : DoorWithHeightsForm("Fhd011Sf", "Lumora Hinge Fhd011s",
                          {.loadDefaults = {"optThold(6)", "optHngLeft"}, .thresholds = true}) {
    ExitUnloadsOnly(results.menus.mnuExit);
    Command5.Click = [this] {
        // The entries are checked first, and the steam options open only if the height passed.
        CheckErrors();
        if (Unit().HeightInvalid != 1) Commands().ShowSteamOptions();
    };
    panelGlass.PnGlass1.SetVisible(false);
    panelGlass.PnBead.SetVisible(false);
}

void Fhd011Sf::SetDefaults() {
    // The cut list writes the header row only while this is 1, so by default the door gets one.
    Unit().HeaderPiece = 1;
    HingedForm::SetDefaults();
}

void Fhd011Sf::Form_Activate() {
    static const char* const kTransomCaptions[] = {"Steam Options", "Full Height Door",
                                                   "Fixed Transom", "Operable Transom"};
    DoorWithHeightsForm::Form_Activate();
    // Keeps the index inside the four captions whatever value the unit holds. Reading it on each
    // activation brings the button up to date with the current choice.
    const int option = std::clamp<int>(Unit().TransomOption, 0, 3);
    Command5.SetCaption(kTransomCaptions[option]);
}

double Fhd011Sf::ThresholdAmount() const {
    // Lifts a 124 stock height to its 119 counterpart: 65.875 + 1.0625 = 66.9375, which the 119
    // list offers as it is.
    return Unit().ThresholdKind == kThold124 ? k124Height : 0;
}

// Position by position the 124 list lies 1.0625 and the last list 1.1875 below the 119 list, the
// same amounts ThresholdClick takes off or adds. Change a size in all three lists or the question
// about stock heights no longer comes up for it.
const DoorWithHeightsForm::Heights& Fhd011Sf::HeightsFor(int threshold) const {
    static const Heights h119{66.9375, 70.9375, 74.9375, 79.9375, 83.9375};
    static const Heights h124{65.875, 69.875, 73.875, 78.875, 82.875};
    static const Heights none{65.75, 69.75, 73.75, 78.75, 82.75};
    return threshold == kThold119 ? h119 : threshold == kThold124 ? h124 : none;
}

// Leaves the box blank, where the single door writes its height back.
void Fhd011Sf::AfterNoThreshold() { unit.door.cmbUnitHeight.SetText(""); }

void Fhd011Sf::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
    // A door glass of 28 by 72 with a transom of 28 by 18 gives (2016 + 504) / 144 = 17.5 square
    // feet; a transom size of 0 adds nothing.
    u.DoorSqFt =
        (u.DoorGlassWidth * u.DoorGlassHeight + u.TransomGlassWidth * u.TransomGlassHeight) / 144;
    u.KdSqFt = u.DoorSqFt;
    SC::CountDoorGlassHoles();
    SC::ComputePolishedLength();
}

void Fhd011Sf::Price_Click() {
    UnitState& u = Unit();
    // A steam door is at least a full-height steam door.
    if (u.TransomOption == 0) u.TransomOption = 1;
    SC::ClearPriceState();
    CheckErrors();
    if (u.HeightInvalid == 1) return;
    PriceProcedure();
    Display();
    SC::ShowListPriceCaption();
    if (OffersGlassCost()) SC::OfferGlassCostCalculation();
}

void Fhd011Sf::CutList() {
    const UnitState& u = Unit();
    SC::AddExtrusionHeader();
    ThresholdLine();
    if (u.HeaderPiece == 1) StandardHeaderLine();
    // The 119 takes more off: 66.9375 - 1.25 = 65.6875, against 65.875 - 0.8125 = 65.0625 with the
    // 124.
    WallJambLine(u.UnitHeight - (u.ThresholdKind == kThold119 ? 1.25 : 0.8125));
    // Options 2 and 3 are the fixed and the operable transom; 1 is the full-height door.
    const bool transom = u.TransomOption >= 2;
    // Without a transom the 124 door grows to the 119 door's height, 65.875 + 1.0625 = 66.9375.
    // With a transom nothing is added.
    DoorSections(u.ThresholdKind == kThold119 || transom ? 0 : 1.0625, u.DoorWidth);
    DoorHardware();
    AdaptorHardware(1);
}

std::string Fhd011Sf::ThresholdNote() const {
    // Calls the base version by name for the threshold and its spacing, then adds the header on
    // the same line.
    return DoorAloneForm::ThresholdNote() + UnitDBase::TopChannelPart() + " Piece Header";
}

std::string Fhd011Sf::LayoutKey() const { return LayoutKeyOf("D010", {Unit().HingeSide}); }

QUORVEX_FORM(Fhd011Sf)

}  // namespace hubara
