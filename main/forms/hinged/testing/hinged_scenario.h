// Test support of the hinged configuration forms: a scenario run on the
// script host over a registry of the families a test names, with the unit
// state fresh, the hinged stock rules and price procedures replaced by
// recording fakes (a price run shows list 800.00 and base 500.00), and the
// form commands recorded. A family's tests may also keep the cut sheet a
// print writes, stand in for the door sections, and cut glass without stock
// lites; the glass services and the cut-sheet text are put back after each
// test.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "main/forms/hinged/hinged_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/glass_lite.h"
#include "main/state/shared_variables.h"
#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/forms/testing/scenario_run.h"

namespace hubara::testing {

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using HingedRun = forms::testing::ScenarioRun;

class HingedFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState{};
        savedLites_ = GlassLiteServices();
        for (const char* line : {"Fhd", "Hyb"}) {
            SharedControls::InstallStockRule(line, [this, line] { calls.push_back(line); });
        }
        HingedPricing& p = HingedPrices();
        p.CheckHingeStock = Record("CheckHingeStock");
        p.CheckHybridStock = Record("CheckHybridStock");
        p.PriceUnit = Priced("PriceUnit");
        p.HybridWithInline = Priced("HybridWithInline");
        p.HybridDoorOnly = Priced("HybridDoorOnly");
        p.HybridWithReturn = Priced("HybridWithReturn");
        FormCommands& c = Commands();
        c.PrintCutSheet = [this](const std::string&) { calls.push_back("PrintCutSheet"); };
        c.PrintQuote = Record("PrintQuote");
        c.EditOrderHeader = Record("EditOrderHeader");
        c.ShowStockFinder = Record("ShowStockFinder");
        c.ShowDefaults = Record("ShowDefaults");
        c.ShowExtraHardware = Record("ShowExtraHardware");
        c.ShowSteamOptions = Record("ShowSteamOptions");
        c.PickPlumb = [this](double& v) {
            calls.push_back("PickPlumb");
            v = pickedPlumb;
        };
        c.PickLevel = [this](double& v) {
            calls.push_back("PickLevel");
            v = pickedLevel;
        };
        c.PickTowelBar = [this](int16_t& v, double limit) {
            calls.push_back("PickTowelBar");
            towelBarLimit = limit;
            v = pickedTowelBar;
        };
    }
    void TearDown() override {
        SharedControls::RemoveStockRules();
        SharedControls::CutSheetText().clear();
        GlassLiteServices() = savedLites_;
        Unit() = UnitState{};
    }

    // "Print Cut Sheet" keeps in `sheet` what the form writes (its layout
    // notes unless `withLayout` is false, as the sketch needs a program
    // folder, then its cut list) and its layout key in `key`.
    void CaptureCutSheet(bool withLayout = true) {
        Commands().PrintCutSheet = [this, withLayout](const std::string&) {
            SharedControls::CutSheetText().clear();
            auto* form = dynamic_cast<HingedForm*>(CurrentProductForm());
            ASSERT_NE(form, nullptr);
            key = form->LayoutKey();
            if (withLayout) form->CsLayout();
            form->Cutsheet();
            sheet = SharedControls::CutSheetText();
        };
    }
    std::string sheet, key;

    // What stands in for the door sections and strike parts of a cut list:
    // nothing, their names in `calls`, or a marker line in the sheet
    // ("[framed door]", "[hybrid strike 70.5]").
    enum class Sections { Silent, Recorded, Marked };
    void FakeDoorSections(Sections how) {
        HingedPricing& p = HingedPrices();
        auto fake = [this, how](const char* name, const char* marker) -> std::function<void()> {
            switch (how) {
                case Sections::Recorded:
                    return Record(name);
                case Sections::Marked:
                    return [marker] { SharedControls::AddCutSheetLine(marker); };
                case Sections::Silent:
                    break;
            }
            return [] {};
        };
        p.FramedDoorSection = fake("FramedDoorSection", "[framed door]");
        p.HybridDoorSection = fake("HybridDoorSection", "[hybrid door]");
        p.GlassSection = fake("GlassSection", "[glass]");
        p.StrikeParts = fake("StrikeParts", "[strike]");
        p.HybridStrikeParts = [this, how](double length) {
            if (how == Sections::Recorded) calls.push_back("HybridStrikeParts");
            if (how == Sections::Marked)
                SharedControls::AddCutSheetLine("[hybrid strike " + std::to_string(length) + "]");
        };
    }

    // No stock lites: every glass is cut to its own size, its bead part from
    // `beadPart`.
    static void NoStockGlass(std::function<std::string(const std::string&)> beadPart) {
        GlassLiteServices() = {
            .FindStockGlass = [](auto&&...) { return std::string(); },
            .FindStockDoorGlass = [](auto&&...) { return std::string(); },
            .BeadPart = std::move(beadPart),
        };
    }

    // Runs `scenario` with `families` registered (each a Register...Forms).
    template <class... Families>
    HingedRun Run(const std::string& scenario, Families... families) {
        forms::FormRegistry registry;
        (families(registry), ...);
        return forms::testing::RunScenario(scenario, registry);
    }

    // The calls of the fakes, in order.
    std::vector<std::string> calls;
    bool Called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
    double pickedPlumb = 0, pickedLevel = 0, towelBarLimit = 0;
    int16_t pickedTowelBar = 0;

  private:
    LiteServices savedLites_;
    std::function<void()> Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    std::function<void()> Priced(std::string what) {
        return [this, what] {
            calls.push_back(what);
            Unit().BasePrice = 500;
            Unit().ListPrice = 800;
            SharedControls::ShowPrice({});
        };
    }
};

}  // namespace hubara::testing
