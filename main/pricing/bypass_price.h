// Pricing of the sliding doors and the framed hinged and pivot doors:
// module BypassPrice for the Lmb, Lqb, Oxb and Hvb lines (with its list
// price and contract price display), TvxBypassPrice for the heavy-glass
// frameless bypass and HvnDoorPrice for the framed hinged (Hvh) and pivot
// (Hvp) doors. Each fills the pricing state from the price table, the
// markups and the adders; the forms' price buttons call them after the
// line's stock test with the pricing state cleared.
#pragma once

namespace hubara::BypassPrice {

// `model`: the price model of the form's line and layout. The door alone
// shows its list and net price; the panel units leave them to the form,
// which adds its own percentages.
void DoorOnly(int model);
void WithInline(int model);
void WithReturn(int model);
// Contract price, list and net price and the breakdown.
void DisplayPrice();
// A stock door with a contract price of the customer: that price becomes
// BasePrice and ContractPriceUsed is set. False when none applies.
bool ApplyContractPrice();
// The tapered jambs' price added to OptionAdder.
void TJambAdder(int model);

}  // namespace hubara::BypassPrice

namespace hubara::TvxBypassPrice {

void DoorOnly();
void WithInline();
void WithReturn();

}  // namespace hubara::TvxBypassPrice

namespace hubara::HvnDoorPrice {

void HingeDoor();
void PivotDoor();

}  // namespace hubara::HvnDoorPrice
