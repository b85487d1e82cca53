// Hubara's side of the order header (the dialog and class Header are
// shared, in suite/): EditOrderHeader behind every configuration form's
// Header menu, ApplyFactorCode for the unit state, the glass lead-time
// class and the header unit they hand the dialog.
#pragma once

#include "suite/customer_database.h"
#include "suite/customers.h"
#include "suite/factor_code.h"
#include "suite/order_header.h"

namespace hubara {

using suite::data;
using suite::FactorBoxes;
using suite::frmCustomer;
using suite::frmData;
using suite::frmHeader;
using suite::Header;
using suite::HeaderHooks;
using suite::HeaderSteps;
using suite::HeaderUnit;
using suite::kCustomerTable;

// HvnFactor and LmFactor of the unit state from its FactorCode; an empty
// code leaves them. Errors are shown with their description.
void ApplyFactorCode();

// The Header menu of every configuration form.
void EditOrderHeader();

// 2 special glass, 1 factory glass, 0 neither (the lead-time list).
int GlassLeadClass();

// What the header dialog takes of the unit being configured.
HeaderUnit HeaderUnitOfUnit();

// Adds frmHeader, frmCustomer and frmData to Hubara's forms.
void RegisterHeaderForms(forms::FormRegistry& registry);

}  // namespace hubara
