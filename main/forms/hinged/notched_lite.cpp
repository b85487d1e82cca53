// The notched panel lite: see notched_lite.h.
#include "main/forms/hinged/notched_lite.h"

#include <cmath>
#include <memory>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/glass_lines.h"
#include "main/pricing/draw_panel.h"

namespace hubara {

namespace {

// The lite takes the lengths the cut sheet prints, to the sixteenth (in
// inches also while the cut sheet shows millimetres).
double Sixteenths(double inches) { return std::round(inches * 16) / 16; }

// Gives an empty string when no combo box of that name is found, so the lite's glass text is then
// blank.
std::string TextOf(std::string_view name) {
    auto* box = CurrentControl<forms::ComboBox>(name);
    return box ? box->Text() : std::string();
}

}  // namespace

void AddNotchedLite(const NotchedLite& n) {
    UnitState& u = Unit();
    std::shared_ptr<PanelLite> lite = SharedControls::NewPanelLite(n.wallSide);

    // Quantity and glass come from the current unit and its controls at the time of the call;
    // everything else comes from n.
    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(TextOf(names::PnBead));
    lite->SetGlassDesc2(TextOf(names::PnGlass1));
    lite->SetEdgeWork(n.edgeWork);
    lite->SetPolishText(n.polishText);
    // Unlike the lengths below, the polish inches are passed on unrounded.
    lite->SetPolishAmt(static_cast<float>(n.polishAmount));
    lite->SetPanelHeight(Sixteenths(n.height));
    lite->SetPanelWidth(Sixteenths(n.width));
    // Rounding happens in double before the narrowing: 10.40 * 16 = 166.4 rounds to 166, giving
    // 10.375, which a float holds exactly.
    lite->SetPanelRise1(static_cast<float>(Sixteenths(n.rise)));
    lite->SetPanelStep1(static_cast<float>(Sixteenths(n.step)));
    lite->SetStep1LevelCondition(static_cast<float>(Sixteenths(n.seatLevel)));
    lite->SetplumbCondition(static_cast<float>(Sixteenths(n.wallPlumb)));
    lite->SetRise1PlumbCondition(static_cast<float>(Sixteenths(n.buttressPlumb)));
    // Zero means no miter, so the setter is skipped and the new lite keeps its own value.
    if (n.miterLeft != 0) lite->SetMiterConditionL(n.miterLeft);
    if (n.miterRight != 0) lite->SetMiterConditionR(n.miterRight);
    // Comes last, after the values it computes from are set; add any new setter above it.
    lite->ProcessData();
}

}  // namespace hubara
