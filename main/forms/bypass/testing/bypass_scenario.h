// Test support of the bypass and framed door forms: the delivered catalogue built into a
// folder of the test's own and loaded as the program loads it, the stock
// rules, the glass-lite look-ups and the cut sheet of the library, with the
// print preview replaced by a capture of its text and the pickers by fixed
// answers; a scenario runs on the script host over the forms of the
// families the fixture is given.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "main/forms/product_form.h"
#include "main/forms/testing/program_state.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/glass_lines.h"
#include "main/library/price_display.h"
#include "main/library/price_tables.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/height_convert.h"
#include "main/pricing/stock_status.h"
#include "main/state/shared_variables.h"
#include "platform/db/connection.h"
#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using BypassRun = forms::testing::ScenarioRun;

class BypassFormTest : public ::testing::Test {
  protected:
    using Registrar = void (*)(forms::FormRegistry&);
    // `families`: the Register...Forms of the forms the scenarios open.
    explicit BypassFormTest(std::vector<Registrar> families) : families_(std::move(families)) {}

    static std::vector<std::string> Scripts(const std::string& folder) {
        std::vector<std::string> files;
        const std::string dir = std::string(QUORVEX_SOURCE_DIR) + "/data/sql/" + folder;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".sql") files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        return files;
    }
    static void SetUpTestSuite() {
        folder_ = new sys::testing::TempFolder();
        db::BuildDatabase(*folder_ / "Stock.db", Scripts("stock"), "");
        db::BuildDatabase(*folder_ / "Customer.db", Scripts("customer"), "");
        // Each sketch shows its own key, so a cut sheet tells which it took.
        std::ofstream sketches(*folder_ / "Drawing.dat");
        for (const char* key :
             {"B010",     "B020L",    "B020R",    "B030L", "B030R",    "B040L",    "B040R",
              "B040L135", "B040R135", "B050L",    "B050R", "B050L135", "B050R135", "B060L",
              "B060R",    "B060L135", "B060R135", "B080L", "B080R",    "B080L135", "B080R135",
              "B070",     "B090L",    "B090R",    "D010L", "D010R"})
            sketches << key << "\n[" << key << "]\nEND\n";
        home_ = new sys::testing::ScopedEnv("QUORVEX_HOME", *folder_ / "");
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override {
        ResetProgramState();
        HeightConvert::ForgetSpecialHeight();
        UnitState& u = Unit();
        u.ProgramFolder = *folder_ / "";
        u.StockConnection.Open(*folder_ / "Stock.db", db::Mode::ReadOnly, "");
        customer_.Open(*folder_ / "Customer.db", db::Mode::ReadOnly, "");
        SharedControls::LoadPriceTablesFrom(u.StockConnection, customer_);
        u.HvnFactor = 0.5;
        u.Qty = 1;
        u.LeftWallPlumb = u.RightWallPlumb = "0";
        StockSizes::InstallStockRules();
        LiteServices& lites = GlassLiteServices();
        lites.FindStockGlass = [](const std::string& w, const std::string& h,
                                  const std::string& bead, const std::string& glass,
                                  const std::string& polished) {
            return SharedControls::FindStockGlass(w, h, bead, glass, polished == "True");
        };
        lites.FindStockDoorGlass = SharedControls::FindStockDoorGlass;
        lites.BeadPart = SharedControls::BeadPart;
        SharedControls::Documents().SaveQuote = [](const std::string&) { return std::string(); };
        SharedControls::Documents().ShowPreviewForm = [this](const std::string& text) {
            cutSheet = text;
        };
        SharedControls::GlassCost().SqFtGlass = [] {
            if (ProductForm* f = CurrentProductForm()) f->SqFtGlass();
        };
        SharedControls::GlassCost().ShowCalculator = [](const std::string&, double) {};
        FormCommands& c = Commands();
        c.PrintCutSheet = SharedControls::PrintCutSheet;
        c.PickPlumb = [this](double& v) { v = pickedPlumb; };
        c.PickLevel = [this](double& v) { v = pickedLevel; };
        c.PickTowelBar = [this](int16_t& v, double) { v = pickedTowelBar; };
    }
    void TearDown() override {
        SharedControls::RemoveStockRules();
        customer_ = db::Connection();
        ResetProgramState();
    }

    // `onMessage` sees each message box before it is answered.
    BypassRun Run(const std::string& scenario,
                  std::function<void(const forms::MessageBox&)> onMessage = nullptr) {
        forms::FormRegistry registry;
        for (Registrar family : families_) family(registry);
        forms::ProgramSpec spec;
        spec.name = "Quorvex";
        spec.forms = &registry;
        spec.start = [](const std::vector<std::string>&) {};
        return forms::testing::RunScenario(scenario, spec, std::move(onMessage));
    }

    // Runs the scenario, which must end cleanly; its printed lines.
    std::string Out(const std::string& scenario,
                    std::function<void(const forms::MessageBox&)> onMessage = nullptr) {
        BypassRun r = Run(scenario, std::move(onMessage));
        EXPECT_EQ(r.code, 0) << r.err << r.out;
        return r.out;
    }
    // A cut-list row as the cut sheet lays it out: description, length.
    static std::string RowText(const std::string& role, const std::string& length) {
        std::string text = role;
        text.resize(14, ' ');
        return text + length;
    }

    std::string cutSheet;
    double pickedPlumb = 0, pickedLevel = 0;
    int16_t pickedTowelBar = 0;

  private:
    std::vector<Registrar> families_;
    static inline sys::testing::TempFolder* folder_ = nullptr;
    static inline sys::testing::ScopedEnv* home_ = nullptr;
    db::Connection customer_;
};

}  // namespace hubara::testing
