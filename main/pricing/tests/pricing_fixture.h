// Fixture of the pricing tests: a configuration form made of blocks under a
// chosen name, a recording host, a stock database with the catalogue's
// markups and kit codes, price-table rows given by each test, and the
// glass prices of the sample catalogue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/test_product_form.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {

// One price-table row: model, glasses, height, width and return ranges and
// the Silver price (field 9); the other finish columns stay 0.
struct Row {
    // Only the model has no default. The fields are set by designated initializers, which must
    // follow the order of declaration, so moving a field breaks the tests that name it.
    int model;
    std::string doorGlass = "Clear";
    std::string panelGlass = "";
    // The wide default ranges let a row match ordinary sizes, so a test states only the limits it
    // is about. The return range starts as 0 to 0 and must be widened for a layout with a return.
    double heightLow = 0, heightHigh = 100;
    double widthLow = 0, widthHigh = 100;
    double returnLow = 0, returnHigh = 0;
    double silver = 0;
};

// Replaces the whole table, so rows from an earlier call or from SetUp do not remain.
inline void SetPriceRows(const std::vector<Row>& rows) {
    Unit().PriceRows.Clear();
    for (const Row& r : rows) {
        // The values are matched to columns by position alone. Counting from 0, the Silver price
        // must land on field 9, so nothing may be inserted or dropped before it.
        Unit().PriceRows.AddRecord({r.model,
                                    r.doorGlass,
                                    r.panelGlass,
                                    r.heightLow,
                                    r.heightHigh,
                                    r.widthLow,
                                    r.widthHigh,
                                    r.returnLow,
                                    r.returnHigh,
                                    r.silver,
                                    0,
                                    0,
                                    0,
                                    0,
                                    "row",
                                    "test",
                                    0,
                                    0,
                                    0,
                                    0});
    }
}

// Gives each test a new UnitState, an open form on request and a host that records messages. The
// database is built once per suite and opened read-only for each test, so tests can share the file
// without affecting one another. The form helpers work on form_, which is empty until Open is
// called.
class PricingTest : public ::testing::Test {
  protected:
    static std::string CatalogueFile(const char* name) {
        return std::string(QUORVEX_SOURCE_DIR) + "/data/sql/stock/" + name;
    }
    static void SetUpTestSuite() {
        folder_ = new sys::testing::TempFolder();
        db::BuildDatabase(*folder_ / "Stock.db",
                          {CatalogueFile("050_markups.sql"), CatalogueFile("080_stock_codes.sql")},
                          "");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // The unit is replaced first, because everything after it is written into that new state. Any
    // value a test does not set therefore has its default or the one given here.
    void SetUp() override {
        Unit() = UnitState();
        SharedControls::PriceCodes() = {};
        Unit().StockConnection.Open(*folder_ / "Stock.db", db::Mode::ReadOnly, "");
        Unit().LmFactor = 0.5;
        Unit().InHouse = true;  // no price-freshness check in the way
        Unit().Qty = 1;
        Unit().FinishIndex = 0;
        Unit().HandleKind = "Standard";
        Unit().LeftWallPlumb = "0";
        Unit().RightWallPlumb = "0";
        Unit().GlassPriceRows.Clear();
        // Small, distinct prices make it possible to recognise in a result which glass or work was
        // charged, for example 25 as two holes.
        for (const auto& [name, price] :
             std::vector<std::pair<std::string, double>>{{"Clear", 9.5},
                                                         {"Rain", 16.8},
                                                         {"Hole", 12.5},
                                                         {"Notch", 28},
                                                         {"NotchFab", 18},
                                                         {"OutSq", 22},
                                                         {"Miter", 3.25}})
            Unit().GlassPriceRows.AddRecord({1, name, price});
        // The clock is fixed at noon, the 0.5 being half a day, on a day that lies between the
        // dates of the two control rows below. Results then do not depend on the day the tests are
        // run.
        basic::SetClock([] { return basic::DateSerial(2030, 6, 15) + 0.5; });
        Unit().ControlRows.AddRecord({basic::DateSerial(2049, 12, 31), "valid", 1});
        Unit().ControlRows.AddRecord({basic::DateSerial(2025, 1, 1), "switch", 2});
    }
    void TearDown() override {
        // Unit() holds a plain pointer to the form, so it is cleared before the form is destroyed.
        // The clock is global and must be given back for the tests that follow.
        Unit().ActiveForm = nullptr;
        form_.reset();
        Unit() = UnitState();
        basic::ResetClock();
    }

    TestProductForm& Open(const std::string& name, TestFormBlocks which = {}) {
        // The old form is destroyed when form_ is assigned, so the pointer to it is dropped first.
        // The returned reference lasts until the next Open or TearDown. Other fields of Unit() are
        // left alone, so a test that opens several forms has to reset what it depends on.
        Unit().ActiveForm = nullptr;
        form_ = std::make_unique<TestProductForm>(name, which);
        Unit().ActiveForm = form_.get();
        return *form_;
    }
    // Door glass and bead, panel glass and bead of the open form.
    void Glass(const std::string& door, const std::string& panel = "Clear",
               const std::string& doorBead = "3/16", const std::string& panelBead = "3/16") {
        form_->doorGlass->DrGlass1.SetText(door);
        form_->doorGlass->DrBead.SetText(doorBead);
        // Not every form has a panel block, and on one without it the two panel values are simply
        // ignored.
        if (form_->panelGlass) {
            form_->panelGlass->PnGlass1.SetText(panel);
            form_->panelGlass->PnBead.SetText(panelBead);
        }
    }
    // Adds the box when the form does not have it yet, so a test can tick an option on any layout.
    // The form keeps ownership of the box.
    forms::CheckBox& Box(const std::string& name) {
        if (auto* box = form_->Find<forms::CheckBox>(name)) return *box;
        return form_->Add<forms::CheckBox>(name);
    }
    void Tick(const std::string& name) { Box(name).SetValue(forms::vbChecked); }
    // The control must exist on the form, as the result of Find is used directly. A control
    // without a caption gives an empty string.
    std::string Caption(const std::string& control) {
        return form_->Find(control)->Get("Caption").value_or("");
    }

    // The order of these members matters: scoped_ refers to host_, so host_ must be created before
    // it and destroyed after it.
    forms::testing::TestHost host_;
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<TestProductForm> form_;
    static inline sys::testing::TempFolder* folder_ = nullptr;
};

}  // namespace hubara::testing
