// The unit's customer and price factor (module SharedControls): the dealer's
// customer defaults of the settings file, the price factor of the factor
// code, and the order-header dialog on the unit's header fields.
#pragma once

namespace heavyglass::SharedControls {

// [CUSTOMER] TvnFactor becomes the Tevana factor; without a factor code the
// price factor is that factor, and without a customer the defaults of
// [CUSTOMER] (Number, Name, City, State) fill it. A bad factor value is
// named in a message and 1 applies.
void ReadCustomerSettings();

// The heavy-glass factor of the unit's factor code becomes its price factor.
void LoadPriceFactor();

// The order header on the unit's fields; with an allocation number and an
// order number the unit is saved under the order number and its cut sheet
// shown.
void EditOrderHeader();

}  // namespace heavyglass::SharedControls
