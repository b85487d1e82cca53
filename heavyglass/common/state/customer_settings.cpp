#include "heavyglass/common/state/customer_settings.h"

#include "heavyglass/common/form/heavy_glass_form.h"
#include "heavyglass/common/start.h"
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
    if (!u.ordfactor.empty()) return;
    u.PriceFactor = u.TevanaFactor;
    if (!u.customername.empty() || !u.customernumb.empty()) return;
    u.customernumb = Settings::Text(modINI::kCustomer, "Number", "");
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
    suite::Header h;
    h.CustomerName = u.customername;
    h.CustomerNumber = u.customernumb;
    h.City = u.customercity;
    h.State = u.customerstat;
    h.SetEntered(u.Entered);
    h.PartNumber = SharedVariables::OrderCode();
    h.OrderNumber = u.ordnumber;
    h.SetBuildDate(u.BuildDate);
    h.SetShipDate(u.ShipDate);
    h.ShipVia = u.ordship;
    h.Comments = u.Comments;
    h.Complaint = u.Complaint;
    h.FactorCode = u.ordfactor;
    suite::HeaderUnit unit;
    unit.InHouse = Start().InHouse;
    unit.GlassLeadClass = SharedVariables::GlassSupplyCode();
    const suite::Header edited = h.Init(Start().ProgramFolder, unit);
    u.customername = edited.CustomerName;
    u.customernumb = edited.CustomerNumber;
    u.customercity = edited.City;
    u.customerstat = edited.State;
    u.Entered = edited.Entered();
    u.ordpart = edited.PartNumber;
    u.ordnumber = edited.OrderNumber;
    u.BuildDate = edited.BuildDate();
    u.ShipDate = edited.ShipDate();
    u.ordship = edited.ShipVia;
    u.Comments = edited.Comments;
    u.Complaint = edited.Complaint;
    u.ordfactor = edited.FactorCode;
    u.PriceFactor = edited.TvxFactor;
    HeavyGlassForm* form = ActiveForm();
    if (form && u.AllocationNumber != 0 && !u.ordnumber.empty()) {
        std::string number = u.ordnumber;
        form->AskSaveQuote(number);
        form->DisplayCutsheet();
    }
}

}  // namespace heavyglass::SharedControls
