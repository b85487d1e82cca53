/*
 * Keeps the customer fields and price factor of the shared unit in step with the settings file,
 * the factor code and the order-header dialog. All three functions work on the same Unit().
 */
#include "heavyglass/common/state/customer_settings.h"

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/ini/ini.h"
#include "suite/order_header.h"

namespace heavyglass::SharedControls {

namespace {
using SharedVariables::Unit;
}  // namespace

void ReadCustomerSettings() {
    UnitState& u = Unit();
    u.TevanaFactor = Settings::Number(modINI::kCustomer, "TvnFactor", "1");
    // The order of the exits matters: a factor code keeps the price factor and customer as they
    // are, and a customer name or number alone keeps the defaults from mixing with it.
    if (!u.ordfactor.empty()) return;
    u.PriceFactor = u.TevanaFactor;
    if (!u.customername.empty() || !u.customernumb.empty()) return;
    u.customernumb = suite::DefaultCustomerNumber(Start().SettingsPath);
    u.customername = Settings::Text(modINI::kCustomer, "Name", "");
    u.customercity = Settings::Text(modINI::kCustomer, "City", "");
    u.customerstat = Settings::Text(modINI::kCustomer, "State", "");
}

void LoadPriceFactor() {
    suite::Header header;
    header.FactorCode = Unit().ordfactor;
    header.FCode();
    Unit().PriceFactor = header.TvxFactor;
}

void EditOrderHeader() {
    UnitState& u = Unit();
    u.ordpart = SharedVariables::OrderCode();
    suite::HeaderUnit unit;
    unit.InHouse = Start().InHouse;
    unit.GlassLeadClass = SharedVariables::GlassSupplyCode();
    // The dialog can zero the allocation number through this callback, so the test after it must
    // read the unit again.
    unit.DropAllocation = [] { Unit().AllocationNumber = 0; };
    unit.ContinueReadsAnswer = false;
    unit.ButtonTips = true;
    u.PriceFactor =
        suite::EditHeader(
            {u.customername, u.customernumb, u.customercity, u.customerstat, u.Entered, u.ordpart,
             u.ordnumber, u.BuildDate, u.ShipDate, u.ordship, u.Comments, u.Complaint, u.ordfactor},
            Start().ProgramFolder, unit, true)
            .TvxFactor;
    HeavyGlassForm* form = ActiveForm();
    if (form && u.AllocationNumber != 0 && !u.ordnumber.empty()) {
        // AskSaveQuote gets a copy, so the unit's own order number is not its argument.
        std::string number = u.ordnumber;
        form->AskSaveQuote(number);
        form->DisplayCutsheet();
    }
}

}  // namespace heavyglass::SharedControls
