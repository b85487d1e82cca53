// What the hinged and hybrid price procedures share: the price run that
// reports a price-data failure and shows no price, and the end of a run
// (the form's Display and the price-freshness check).
#pragma once

#include <functional>

#include "main/library/price_display.h"

namespace hubara::PriceRun {

// Zeroes the pricing state a price procedure fills (not PanelGlassAdder;
// StepboxAdder only when asked).
void ResetPriceState(bool stepbox = true);
// The breakdown of the markups and adders of the unit state; `adaptorAndStep`
// is the "Adp/Stp" value. ShowBreakdown shows it.
SharedControls::PriceBreakdown Breakdown(double adaptorAndStep);
void ShowBreakdown(double adaptorAndStep);

// Runs the price procedure; when the stock database fails to give a
// markup, tells the user, and the form shows no price.
void Guarded(const std::function<void()>& price);
// The form's Display (when a form is open), then the freshness check.
void FinishRun(bool display = true);

}  // namespace hubara::PriceRun
