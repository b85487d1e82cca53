// Hinged-unit pricing of the Lumora line (module LmoHingePrice): the base
// price of the unit's price model, the markups and dollar adders, the list
// and net price (or a customer's contract price) of a door alone, a door
// with inline panels or returns, and fixed panels without a door, shown on
// the open configuration form. The hinged forms' price buttons call it
// after the stock test; the coated-lite count reads its panel counts.
#pragma once

namespace hubara::LmoHingePrice {

// Prices the unit of the open hinged form.
void PriceUnit();
// Prices fixed panels without a door; `panels` is the number of panels.
void PanelOnly(int panels);
// Contract price, list and net price, and the price display.
void DisplayPrice();

// Rebuilds the inline and return lists from the unit state, merging the
// panels of a notched glass; InlineCount and ReturnCount then tell them.
void CollectPanels();
int InlineCount();
int ReturnCount();
// Width of inline or return slot 1..4 (0 when empty).
double InlineSlot(int slot);
double ReturnSlot(int slot);

}  // namespace hubara::LmoHingePrice
