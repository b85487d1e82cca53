// What the forms of the family share: see door_alone_forms.h.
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
using namespace door_alone;
using names::kThold119;
using names::kThold124;

namespace {

// Supplies what the doors without panels have in common: the stock test, the door's cut-sheet
// section and notes, and the response to a threshold change. The shared unit state holds the
// door's height and width, so the stock test and the door section enlarge or replace them for a
// few calls and then put them back. Subclasses steer this through virtual methods that give the
// amounts, widths and height lists. A threshold click refills the height box and keeps in
// addedThreshold_ what a later click on the 119 may add back.
constexpr double kNoThresholdHeight = 1.1875;

// The exact comparison works because the stock heights are whole sixteenths, which a double holds
// and adds without rounding.
bool IsOneOf(double height, const std::array<double, 5>& heights) {
    return std::find(heights.begin(), heights.end(), height) != heights.end();
}

// The door's height (and width) as the door section sees it, restored on
// leaving.
class DoorAsPrinted {
  public:
    // The initializers save the old values before the body changes the shared state.
    DoorAsPrinted(double addedHeight, double width)
        : height_(Unit().UnitHeight), width_(Unit().DoorWidth) {
        Unit().UnitHeight += addedHeight;
        Unit().DoorWidth = width;
    }
    ~DoorAsPrinted() {
        Unit().UnitHeight = height_;
        Unit().DoorWidth = width_;
    }
    // A copy would write the saved values back a second time.
    DoorAsPrinted(const DoorAsPrinted&) = delete;
    DoorAsPrinted& operator=(const DoorAsPrinted&) = delete;

  private:
    double height_, width_;
};

bool KeepStockHeight() {
    return forms::MsgBox("Do you want to adjust unit height to keep a stock height?",
                         forms::vbYesNo) == forms::vbYes;
}

}  // namespace

namespace door_alone {

void StandardHeaderLine() {
    SC::AddPartLine(Unit().Qty, SC::PartCode("Header", "Standard"), "HEADER", Unit().DoorWidth + 5,
                    "");
}

void WallJambLine(double length) {
    SC::AddPartLine(2 * Unit().Qty, SC::PartCode("WallJamb"), "WALL JAMB", length, "");
}

}  // namespace door_alone

void DoorAloneForm::DisplayStockCheck() {
    UnitState& u = Unit();
    if (u.DoorWidth <= 1 || u.UnitHeight <= 1) return;
    // Read once, so that what is added below is exactly what comes off again.
    const double amount = ThresholdAmount();
    const double width = u.DoorWidth;
    u.UnitHeight += amount;
    if (GrowsDoorHeight()) u.DoorHeight += amount;
    u.DoorWidth = PricedWidth(width);
    SC::CheckStockSize("Fhd", 0, 0);
    StockTest();
    // Undoes PricedWidth from the current state, so a form that overrides one must override the
    // other as its exact inverse.
    u.DoorWidth = RestoredWidth(u.DoorWidth);
    u.UnitHeight -= amount;
    if (GrowsDoorHeight()) u.DoorHeight -= amount;
}

void DoorAloneForm::MirrorPanelGlass() {
    for (auto [door, panel] :
         {std::pair{names::DrGlass1, names::PnGlass1}, std::pair{names::DrBead, names::PnBead}}) {
        // A form without these hidden lists is passed over.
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
        // The scope ends before GlassSection, which therefore works on the door's own height and
        // width again.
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

// The trailing spaces separate the threshold from the header text that the steam form appends.
std::string DoorAloneForm::ThresholdNote() const {
    return UnitDBase::ThresholdPart() + " Thold      ";
}

void DoorAloneForm::AdaptorHardware(int count) {
    SC::AddHardwareLine(
        SC::PartCode("DoorAdaptorHardware") + Hardware::FinishDigit(Unit().FinishIndex, -1), count);
}

DoorWithHeightsForm::DoorWithHeightsForm(std::string name, std::string caption, FrameRow row)
    : DoorAloneForm(std::move(name), std::move(caption), std::move(row)) {
    threshold.optThold.OnClick([this](int index) { ThresholdClick(index); });
}

// Asks about the height only when the change can lead from one stock height to another, and not
// while a saved unit is loading. On Fhd011f, 65.75 with the 119 becomes 64.6875 on a click on the
// 124, and a click back on the 119 finds 64.6875 + 1.0625 = 65.75 in the list again.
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
            // Written back after either answer, since the box was cleared above; on No it shows
            // the unchanged height.
            writeBack();
        }
        // Zeroed so that a second click on the 119 does not add the threshold again.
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
    // A door 36 wide gets 36, one 36.25 wide gets 37.25.
    const double length = u.DoorWidth <= 36 ? 36 : u.DoorWidth + 1;
    if (u.ThresholdKind == kThold119)
        SC::AddPartLine(u.Qty, SC::PartCode("Threshold", "119"), "T-HOLD", length, "");
    if (u.ThresholdKind == kThold124)
        SC::AddPartLine(u.Qty, SC::PartCode("Threshold", "124"), "T-HOLD", length, "");
}

void RegisterDoorAloneForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd011f);
    QUORVEX_REGISTER(registry, Fhd011Ff);
    QUORVEX_REGISTER(registry, Fhd011Sf);
}

}  // namespace hubara
