// Fixtures of the price lookup and price display tests: a configuration
// form with the price controls, a host that answers message boxes from a
// queue and records them, price-table rows, and a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace hubara::testing {

// The controls of the product-form contract that pricing reads and writes.
class PriceForm : public forms::Form {
  public:
    explicit PriceForm(std::string name, bool withPanelGlass = true) : Form(std::move(name)) {
        if (withPanelGlass) Add<forms::ComboBox>("PnGlass1");
    }
    forms::ComboBox& DrGlass1 = Add<forms::ComboBox>("DrGlass1");
    forms::ComboBox& DrBead = Add<forms::ComboBox>("DrBead");
    forms::Label& Factor = Add<forms::Label>("Factor");
    forms::Label& lList = Add<forms::Label>("lList");
    forms::Label& Dis = Add<forms::Label>("Dis");
    forms::Label& lBPrice = Add<forms::Label>("lBPrice");
    forms::RichTextBox& frame = Add<forms::RichTextBox>("frame");
    forms::Frame& Frame8 = Add<forms::Frame>("Frame8");
    forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1");
    forms::CommandButton& Command4 = Add<forms::CommandButton>("Command4");
    forms::CheckBox& ckQXT = Add<forms::CheckBox>("ckQXT");

    void SetPanelGlass(const std::string& glass) {
        if (auto* c = Find<forms::ComboBox>("PnGlass1")) c->SetText(glass);
    }
};

// One price-table row of 20 fields: model, glasses, the three ranges and
// the price columns (Silver in field 9; the others default to 0).
struct PriceRow {
    int Model = 19;
    std::string DoorGlass = "Clear";
    std::string PanelGlass = "";
    double HeightLow = 0, HeightHigh = 100;
    double WidthLow = 0, WidthHigh = 100;
    double PanelLow = 0, PanelHigh = 0;
    double Silver = 0;
    double Gold = 0, BaseA = 0, BaseB = 0, BrushedNickel = 0;
    double SatinSilver = 0, ORBronze = 0, BrushedBronze = 0, MatteBlack = 0;

    std::vector<db::GridValue> Fields() const {
        return {Model,    DoorGlass,   PanelGlass, HeightLow,     HeightHigh,
                WidthLow, WidthHigh,   PanelLow,   PanelHigh,     Silver,
                Gold,     BaseA,       BaseB,      BrushedNickel, "row",
                "test",   SatinSilver, ORBronze,   BrushedBronze, MatteBlack};
    }
};

inline void SetPriceRows(const std::vector<PriceRow>& rows) {
    Unit().PriceRows.Clear();
    for (const auto& r : rows) Unit().PriceRows.AddRecord(r.Fields());
}

// Control rows: must-update-by date, then the switch date.
inline void SetControlDates(basic::Date mustUpdateBy, basic::Date switchDate) {
    Unit().ControlRows.Clear();
    Unit().ControlRows.AddRecord({mustUpdateBy, "valid through", 1});
    Unit().ControlRows.AddRecord({switchDate, "switch", 2});
}

// A fresh unit state with an active form, a host and today fixed.
class PriceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hubara::testing::ResetProgramState();
        Today(basic::DateSerial(2030, 6, 15));
        SetControlDates(basic::DateSerial(2049, 12, 31), basic::DateSerial(2025, 1, 1));
    }
    void TearDown() override {
        Unit().ActiveForm = nullptr;
        basic::ResetClock();
    }

    void Today(basic::Date d) {
        basic::SetClock([d] { return d + 0.5; });
    }
    PriceForm& Open(const std::string& name, bool withPanelGlass = true) {
        form_ = std::make_unique<PriceForm>(name, withPanelGlass);
        Unit().ActiveForm = form_.get();
        return *form_;
    }

    forms::testing::TestHost host_;
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<PriceForm> form_;
};

}  // namespace hubara::testing
