// The stand-alone, French and steam doors: see door_alone_forms.h.
#include "main/forms/hinged/door_alone/door_alone_forms.h"

#include <algorithm>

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
using names::kThold119;
using names::kThold124;
using names::kTholdNone;

namespace {

// Heights 124 and none add to a door, beside the 119 threshold's.
constexpr double k124Height = 1.0625;
constexpr double kNoThresholdHeight = 1.1875;

bool IsOneOf(double height, const std::array<double, 5>& heights) {
    return std::find(heights.begin(), heights.end(), height) != heights.end();
}

// The door's height (and width) as the door section sees it, restored on
// leaving.
class DoorAsPrinted {
  public:
    DoorAsPrinted(double addedHeight, double width)
        : height_(Unit().UnitHeight), width_(Unit().DoorWidth) {
        Unit().UnitHeight += addedHeight;
        Unit().DoorWidth = width;
    }
    ~DoorAsPrinted() {
        Unit().UnitHeight = height_;
        Unit().DoorWidth = width_;
    }
    DoorAsPrinted(const DoorAsPrinted&) = delete;
    DoorAsPrinted& operator=(const DoorAsPrinted&) = delete;

  private:
    double height_, width_;
};

void StandardHeaderLine() {
    SC::AddPartLine(Unit().Qty, SC::PartCode("Header", "Standard"), "HEADER", Unit().DoorWidth + 5,
                    "");
}

void WallJambLine(double length) {
    SC::AddPartLine(2 * Unit().Qty, SC::PartCode("WallJamb"), "WALL JAMB", length, "");
}

bool KeepStockHeight() {
    return forms::MsgBox("Do you want to adjust unit height to keep a stock height?",
                         forms::vbYesNo) == forms::vbYes;
}

}  // namespace

// --- shared -------------------------------------------------------------------

void DoorAloneForm::Form_Activate() {
    HingedForm::Form_Activate();
    if (auto* frame = Find(names::Tholds)) frame->SetVisible(true);
}

void DoorAloneForm::DisplayStockCheck() {
    UnitState& u = Unit();
    if (u.DoorWidth <= 1 || u.UnitHeight <= 1) return;
    const double amount = ThresholdAmount();
    const double width = u.DoorWidth;
    u.UnitHeight += amount;
    if (GrowsDoorHeight()) u.DoorHeight += amount;
    u.DoorWidth = PricedWidth(width);
    SC::CheckStockSize("Fhd", 0, 0);
    StockTest();
    u.DoorWidth = RestoredWidth(u.DoorWidth);
    u.UnitHeight -= amount;
    if (GrowsDoorHeight()) u.DoorHeight -= amount;
}

void DoorAloneForm::MirrorPanelGlass() {
    for (auto [door, panel] :
         {std::pair{names::DrGlass1, names::PnGlass1}, std::pair{names::DrBead, names::PnBead}}) {
        auto* to = Find<forms::ComboBox>(panel);
        if (to) to->SetText(CaptionOf(door));
    }
}

void DoorAloneForm::ExitUnloadsOnly(forms::Menu& exit) {
    exit.Click = [this] { Unload(); };
}

void DoorAloneForm::DoorSections(double addedHeight, double width) {
    HingedPricing& door = HingedPrices();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    {
        DoorAsPrinted printed(addedHeight, width);
        door.FramedDoorSection();
    }
    door.GlassSection();
}

void DoorAloneForm::LayoutNotes() {
    SC::AddCutSheetLine(ThresholdNote());
    SC::AddCutSheetLine("");
    NonStandardThresholdNote();
}

void DoorWithHeightsForm::LayoutNotes() {
    SC::AddCutSheetLine(ThresholdNote());
    SC::AddCutSheetLine("");
    if (Unit().ThresholdKind == kThold119)
        SC::AddIndentedText("NON STANDARD THRESHOLD OPTION", 20, true);
}

std::string DoorAloneForm::ThresholdNote() const {
    return UnitDBase::ThresholdPart() + " Thold      ";
}

void DoorAloneForm::AdaptorHardware(int count) {
    SC::AddHardwareLine(
        SC::PartCode("DoorAdaptorHardware") + Hardware::FinishDigit(Unit().FinishIndex, -1), count);
}

DoorWithHeightsForm::DoorWithHeightsForm(std::string name, std::string caption)
    : DoorAloneForm(std::move(name), std::move(caption)) {
    threshold.optThold.OnClick([this](int index) { ThresholdClick(index); });
}

void DoorWithHeightsForm::ThresholdClick(int index) {
    UnitState& u = Unit();
    auto& box = Get<forms::ComboBox>(names::cmbUnitHeight);
    box.Clear();
    for (double h : HeightsFor(index)) box.AddItem(basic::Str(h));
    u.ThresholdKind = static_cast<int16_t>(index);
    const Heights& h119 = HeightsFor(kThold119);
    auto writeBack = [&] { box.SetText(basic::Str(u.UnitHeight)); };
    if (index == kThold119) {
        const double raised = u.UnitHeight + addedThreshold_;
        if (!u.LoadingUnit && IsOneOf(raised, h119)) {
            if (KeepStockHeight()) u.UnitHeight = raised;
            writeBack();
        }
        addedThreshold_ = 0;
    } else if (index == kThold124) {
        addedThreshold_ = k124Height;
        if (!u.LoadingUnit && IsOneOf(u.UnitHeight, h119)) {
            if (KeepStockHeight()) u.UnitHeight -= k124Height;
            writeBack();
        }
    } else {
        addedThreshold_ = kNoThresholdHeight;
        AfterNoThreshold();
    }
    Display();
}

// The 119 or 124 threshold under the door, at least 36 long.
void DoorWithHeightsForm::ThresholdLine() {
    const UnitState& u = Unit();
    const double length = u.DoorWidth <= 36 ? 36 : u.DoorWidth + 1;
    if (u.ThresholdKind == kThold119)
        SC::AddPartLine(u.Qty, SC::PartCode("Threshold", "119"), "T-HOLD", length, "");
    if (u.ThresholdKind == kThold124)
        SC::AddPartLine(u.Qty, SC::PartCode("Threshold", "124"), "T-HOLD", length, "");
}

// --- Fhd011f ------------------------------------------------------------------

Fhd011f::Fhd011f() : DoorWithHeightsForm("Fhd011f", "Lumora Hinge  Fhd011") {}

void Fhd011f::SetDefaults() {
    UnitState& u = Unit();
    // The box holds the door without its threshold.
    if (u.UnitHeight > 0) {
        u.UnitHeight -= 1.1875;
        unit.door.cmbUnitHeight.SetText(basic::Str(u.UnitHeight));
    }
    threshold.optThold(kThold124).SetValue(true);
    hinge.optHngLeft.SetValue(true);
}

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
    if (u.HeightInvalid == 1) return;
    const double amount = ThresholdAmount();
    u.UnitHeight += amount;
    StockTest();
    PriceProcedure();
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

// --- Fhd011Ff -----------------------------------------------------------------

Fhd011Ff::Fhd011Ff() : DoorAloneForm("Fhd011Ff", "Lumora Hinge Fhd011f") {
    // The 119 threshold changes nothing on French doors.
    threshold.optThold.OnClick([this](int index) {
        if (index != kThold119) Unit().ThresholdKind = static_cast<int16_t>(index);
        Display();
    });
    ExitUnloadsOnly(results.menus.mnuExit);
    panelGlass.PnGlass1.SetVisible(false);
    panelGlass.PnBead.SetVisible(false);
}

void Fhd011Ff::SetDefaults() {
    Unit().DoorCount = 2;
    threshold.optThold(kThold124).SetValue(true);
}

void Fhd011Ff::Form_Activate() {
    DoorAloneForm::Form_Activate();
    unit.style.optFrameless.SetValue(true);
    unit.handle.optCPull.SetValue(true);
}

// One leaf of the pair, with the meeting allowance.
double Fhd011Ff::PricedWidth(double width) const { return width / 2 + 1.125; }
double Fhd011Ff::RestoredWidth(double leaf) const { return (leaf - 1.125) * 2; }

void Fhd011Ff::CalcGlassSizes() {
    UnitState& u = Unit();
    u.DoorGlassWidth = u.DoorGlassHeight = 0;
    if (u.DoorWidth > 0) {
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
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight * 2 / 144;
    u.KdSqFt = u.DoorSqFt;
    SC::CountDoorGlassHoles();
    u.DoorHoleCount *= 2;
    SC::ComputePolishedLength();
    u.DoorEdgeLength *= 2;
}

void Fhd011Ff::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    u.DoorWidth = PricedWidth(u.DoorWidth);
    CheckErrors();
    if (u.HeightInvalid != 1) PriceProcedure();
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
    if (threshold.optThold(kThold124).Value())
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD", w + 1, "");
    StandardHeaderLine();
    const std::string seal = SC::PartCode("MeetingSeal");
    SC::AddPartLine(q, SC::PartCode("SteamInsert"), "STM INSERT", w, seal + " seal & 2 magnets");
    SC::AddAllocationRecord(2 * q, seal, 0, "");
    SC::AddAllocationRecord(2 * q, SC::PartCode("Magnet"), 0, "");
    if (ckSeal.Value() == forms::vbChecked) {
        const std::string channel = SC::PartCode("HChannel");
        const std::string dgh = CaptionOf(names::DGH);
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
        u.HingeSide = side;
        HingedPrices().MakeDoorGlassPiece();
    }
    DoorHardware();
    Hardware::AddHingedDoorHardware();
    AdaptorHardware(2);
}

// --- Fhd011Sf -----------------------------------------------------------------

Fhd011Sf::Fhd011Sf() : DoorWithHeightsForm("Fhd011Sf", "Lumora Hinge Fhd011s") {
    ExitUnloadsOnly(results.menus.mnuExit);
    Command5.Click = [this] {
        CheckErrors();
        if (Unit().HeightInvalid != 1) Commands().ShowSteamOptions();
    };
    panelGlass.PnGlass1.SetVisible(false);
    panelGlass.PnBead.SetVisible(false);
}

void Fhd011Sf::SetDefaults() {
    Unit().HeaderPiece = 1;
    threshold.optThold(kThold124).SetValue(true);
    hinge.optHngLeft.SetValue(true);
}

void Fhd011Sf::Form_Activate() {
    static const char* const kTransomCaptions[] = {"Steam Options", "Full Height Door",
                                                   "Fixed Transom", "Operable Transom"};
    DoorWithHeightsForm::Form_Activate();
    const int option = std::clamp<int>(Unit().TransomOption, 0, 3);
    Command5.SetCaption(kTransomCaptions[option]);
}

double Fhd011Sf::ThresholdAmount() const {
    return Unit().ThresholdKind == kThold124 ? k124Height : 0;
}

const DoorWithHeightsForm::Heights& Fhd011Sf::HeightsFor(int threshold) const {
    static const Heights h119{66.9375, 70.9375, 74.9375, 79.9375, 83.9375};
    static const Heights h124{65.875, 69.875, 73.875, 78.875, 82.875};
    static const Heights none{65.75, 69.75, 73.75, 78.75, 82.75};
    return threshold == kThold119 ? h119 : threshold == kThold124 ? h124 : none;
}

void Fhd011Sf::AfterNoThreshold() { unit.door.cmbUnitHeight.SetText(""); }

void Fhd011Sf::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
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
    WallJambLine(u.UnitHeight - (u.ThresholdKind == kThold119 ? 1.25 : 0.8125));
    const bool transom = u.TransomOption >= 2;
    DoorSections(u.ThresholdKind == kThold119 || transom ? 0 : 1.0625, u.DoorWidth);
    DoorHardware();
    AdaptorHardware(1);
}

std::string Fhd011Sf::ThresholdNote() const {
    return DoorAloneForm::ThresholdNote() + UnitDBase::TopChannelPart() + " Piece Header";
}

std::string Fhd011Sf::LayoutKey() const { return LayoutKeyOf("D010", {Unit().HingeSide}); }

void RegisterDoorAloneForms(forms::FormRegistry& registry) {
    registry.Add<Fhd011f>("Fhd011f");
    registry.Add<Fhd011Ff>("Fhd011Ff");
    registry.Add<Fhd011Sf>("Fhd011Sf");
}

}  // namespace hubara
