// Price display of module SharedControls: clearing the pricing state before
// a pricing, the "Suggested List Price" / "Call for Quote" caption, the
// factor, list, net and base price labels with the breakdown of every
// addendum, the glass-coating price and order code, the offer to calculate
// customer glass, and the price-freshness check that withholds prices from
// dealers once the price tables are out of date. Called by the product
// lines' price procedures, the forms' Price buttons, start-up, the order
// header and the order line; writes the active form's price controls by
// name and skips a control the form lacks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "main/pricing/vglass.h"
#include "platform/basic/step.h"

namespace hubara::SharedControls {

// One breakdown value of ShowPrice: a number, or empty text (nullopt).
using Addendum = std::optional<double>;

// The eleven breakdown values, in the order OH/NS, OS, XP, CP/TB, St/Hh,
// Qt, Gl, Ed/Mt, Hl, Nc, Adp/Stp.
struct PriceBreakdown {
    Addendum OhNs{}, Os{}, Xp{}, CpTb{}, StHh{}, Qt{}, Gl{}, EdMt{}, Hl{}, Nc{}, AdpStp{};
};

// Coating prices by coated lites, and the wash.
inline constexpr int kCoatingPrice1 = 43;
inline constexpr int kCoatingPrice2 = 76;
inline constexpr int kCoatingPrice3 = 109;
inline constexpr int kCoatingWashPrice = 10;
// The net add-on of a custom colour.
inline constexpr int kCustomColorAddOn = 525;

// Repaints the form, zeroes the pricing state and recomputes the coating.
void ClearPriceState();
// Frame8 "Suggested List Price" when BasePrice is not 0, else "Call for
// Quote"; enables Command1 and Command4.
void ShowListPriceCaption();
// Shows factor, list, net (computed here from ListPrice) and base price and
// rebuilds the breakdown text in `frame`.
void ShowPrice(const PriceBreakdown& breakdown);
// The LostFocus of every Price button.
void ClearPriceDisplay();

void UpdateCoatingPrice();
int CoatedLiteCount();
int CoatedDoorLiteCount();
// "QXT-1", "QXT-2", "QXT-3" by the coated lites while the coating is
// chosen (CoatingPrice above 0), else empty.
std::string CoatingCode();

// The inline and return panels that carry glass, for the coated-lite
// count: the hinge price module's count, which takes a notched glass as one
// panel, unless another counter is set. PanelsOfUnit counts the panels of
// the unit state with a width above 0.
struct PanelCount {
    int Inlines = 0;
    int Returns = 0;
};
PanelCount PanelsOfUnit();
void SetPanelCounter(std::function<PanelCount()> counter);

// The glass areas of the open form (its SqFtGlass); nothing without one.
void OpenFormGlassAreas();

// The steps of the glass-cost offer: the open form's glass areas, and
// showing the calculator of that name ("VGLASS", "VGLASS3", "VGLASS4")
// modally with its factor.
struct GlassCostSteps {
    basic::Step<void()> SqFtGlass{"GlassCost.SqFtGlass", OpenFormGlassAreas};
    basic::Step<void(const std::string& calculator, double factor)> ShowCalculator{
        "GlassCost.ShowCalculator", ShowGlassCalculator};
};
GlassCostSteps& GlassCost();

// The "KD + Glass?" offer of a pricing with customer glass.
void OfferGlassCostCalculation();

// Price freshness: for a dealer, after the must-update-by date of Control
// or when the handle-price lookup gave up, the prices show as $0.00; after
// the date the web update is offered.
void CheckPriceTableDate();

// Currency text of the list and net labels ("$1,234.50").
std::string FormatCurrency(double value);

}  // namespace hubara::SharedControls
