// Fhd046h: the hybrid door beside a notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

using two_inline::AddNotchedElement;
using two_inline::ButtressNotes;
using two_inline::Key046;

// Handles a hybrid door whose level and buttress panels are one notched glass in every case, so
// there is no branch for separate glasses. SizePanels works out the two parts of the glass and
// then shows them as notched; SqFtGlass builds on those sizes for the KD edge work. Cutsheet
// writes the whole sheet itself, in order: threshold, buttress channel, strike, door, glass and
// hardware. The hinge choice also moves the panel side, and Unit() carries the values between the
// steps.
class Fhd046h : public HingedForm {
  public:
    Fhd046h();
    std::string LayoutKey() const override;
    void SqFtGlass() override;
    void Cutsheet() override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Level Panel", "Buttress Pnl"};
    blocks::ButtressBeside buttress{*this};
    forms::CheckBox& BUTTRESS113 = blocks::Check(*this, names::BUTTRESS113, "Channel on Buttress");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    forms::CheckBox& NOTCHED = blocks::Check(*this, names::NOTCHED, "N&otched Panel");
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override;
    bool ShowsCondition(std::string_view label) const override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
};

Fhd046h::Fhd046h()
    : HingedForm("Fhd046h", "Lumora Hybrid Fhd046",
                 {.loadDefaults = {"optPnlLeft", "optDrWall", "optHngLeft"},
                  .NotchCount = 1,
                  .doorWidthChains = true}) {
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
    AddCheckedRise(buttress.rise, &UnitState::Rise1);
    // The load list names optPnlLeft first and optHngLeft last, and this rule puts the panel
    // opposite the hinges, so the form opens with the panel on the right.
    PanelAwayFromHinge(inlines.hinge, buttress.side);
    buttress.location.then = [] { Unit().Plumb2 = 0; };
    // The hybrid's door stays at the wall: "Center" does nothing.
    buttress.location.first.Click = nullptr;
    BUTTRESS113.Click = [this] { Display(); };
}

void Fhd046h::SetDefaults() {
    StandardThresholdUnlessChosen();
    HingedForm::SetDefaults();
}

// With the door fixed at the wall Plumb2 has no use, so its label stays hidden.
bool Fhd046h::ShowsCondition(std::string_view label) const { return label != names::lblPlm2; }

void Fhd046h::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const double ib = SC::InlineButtressDeduction();
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - 0.9375 - ib, u.UnitHeight - 0.625);
    SetPanelGlass(2, u.Inline2 > 0 && SizedOnRise(u.Rise1),
                  u.Inline2 - SC::ButtressWidthDeduction(),
                  u.UnitHeight - u.Rise1 - SC::ButtressRiseDeduction());
    // The count of 1 stands only while the two parts are sized; 0.25 is what the unit keeps.
    u.PanelUnits = 0.25;
    ShowNotched(1, 2, false);
}

void Fhd046h::SetOpenings() {
    HingedForm::SetOpenings();
    // Door 30 and level panel 20 give 50; Cutsheet cuts the threshold from this value.
    Unit().LevelOpening = Unit().DoorWidth + Unit().Inline1;
}

void Fhd046h::SqFtGlass() {
    HingedForm::SqFtGlass();
    if (CaptionOf(names::PnGlass1) != "KD") return;
    UnitState& u = Unit();
    u.GlassNotchCount = 1;
    // A notch leaves the outline as long as that of the full rectangle, so its two edges need no
    // term of their own. Widths 19 and 15 with height 69 give 38 + 30 + 138 = 206. The panel sizes
    // must be set before this runs.
    u.PanelPolishedEdge = 2 * u.PanelGlass1Width + 2 * u.PanelGlass2Width + 2 * u.PanelGlass1Height;
}

void Fhd046h::PriceProcedure() { HingedPrices().HybridWithInline(); }

void Fhd046h::AddPanelElements() { AddNotchedElement(); }

void Fhd046h::LayoutNotes() {
    ButtressNotes();
    OptionNotes({{Ticked(names::NOTCHED), " Notched Panel- "}});
}

void Fhd046h::Cutsheet() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const double h = u.UnitHeight, r = u.Rise1;
    SC::AddExtrusionHeader();
    cl::AddPartRows(
        {{1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(u.LevelOpening), "WEEP HOLES"}});
    const bool u164 = Ticked(names::ck164);
    // The chosen channel goes on the buttress side only; the full-height jamb further down stays a
    // WallJamb.
    const std::string_view channel = u164 ? "UChannel164" : "WallJamb";
    if (Ticked(names::BUTTRESS113)) {
        // The 164 channel needs longer pieces: for Inline2 15 and rise 10 the lengths are 16 1/8
        // and 10 1/2, against 15 7/8 and 10 1/4 for the wall jamb.
        cl::AddPartRows(
            {{1, channel, "", "WALL JAMB", h - r - u.Slope1, "miter type 'C'"},
             {1, channel, "", "T-HOLD", u.Inline2 + (u164 ? 1.125 : 0.875), "miter type 'B'"},
             {1, channel, "", "WALL JAMB", r + (u164 ? 0.5 : 0.25), "miter type 'A'"}});
    } else {
        cl::AddPartRows({{1, channel, "", "WALL JAMB", h - r - u.Slope1}});
    }
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", h - 0.625}});
    HybridStrikeParts();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.HybridDoorSection();
    door.GlassSection();
    SC::AddDetailDrawingLine(0, SharedVariables::LengthInFeet(u.Inline1, 2) + 1);
    // Inline1 20 with a deduction of 1/8 gives 18 13/16.
    const double width = u.Inline1 - 1.0625 - SC::InlineButtressDeduction();
    const double step = u.Inline2 - SC::ButtressWidthDeduction();
    // The top edge is polished, billed in even inches of the printed sizes.
    double top = SC::ParseDimensionOrZero(SC::FormatDimension(width)) +
                 SC::ParseDimensionOrZero(SC::FormatDimension(step));
    // The rise is the glass height less the buttress glass height from SizePanels: (h - 0.625) -
    // (h - r - deduction). Rise 10 with a deduction of 1/8 gives 9 1/2. For the polish the two
    // widths are added first and rounded once, so 18 13/16 + 15 becomes 34; rounding each would
    // give 36.
    AddNotchedLite({.wallSide = u.PanelSide,
                    .height = h - 0.625,
                    .width = width,
                    .rise = r - 0.625 + SC::ButtressRiseDeduction(),
                    .step = step,
                    .seatLevel = -u.Slope1,
                    .wallPlumb = u.Plumb1,
                    .buttressPlumb = u.Plumb3,
                    .polishText = "Polish Top edge",
                    .polishAmount = static_cast<double>(SC::RoundUpToEvenInch(top))});
    DoorHardware();
    cl::AddPanelHardware({{"TwoPanelKit", 1, true, true}, {"NotchedPanel", 2}});
    SC::AddCutSheetLine("");
}

std::string Fhd046h::LayoutKey() const { return Key046(); }

QUORVEX_FORM(Fhd046h)

}  // namespace hubara
