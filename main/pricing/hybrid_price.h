// Hybrid-door pricing of the Lumora line (module LmoHybridPrice): the
// frameless doors of the other construction alone, with inline panels, or
// with an inline panel and a return; their own price models, size and
// height markups and list price (no contract prices). The hybrid forms'
// price buttons call one procedure after the hybrid stock test.
#pragma once

namespace hubara::LmoHybridPrice {

void DoorOnly();
void WithInline();
void WithReturn();
// List and net price and the breakdown.
void DisplayPrice();

}  // namespace hubara::LmoHybridPrice
