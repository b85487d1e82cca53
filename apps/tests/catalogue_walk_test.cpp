// The delivered catalogue prices every choice the heavy-glass programs
// offer: on each program's own start form, every finish for every part its
// roles name and for each of its stock door lites, and every glass but the
// customer's own (KD) by the square foot, in 1/2-inch glass too where the
// start form offers it. A choice that is not sold must not be offered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/roller/glidara_program.h"
#include "platform/forms/controls.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

struct Product {
    const Program* profile;
    forms::ProgramSpec (*spec)();
};

// The parts the program's roles name (a cut-length family is no part).
std::vector<std::string> RoleParts(const Program& p) {
    std::vector<std::string> parts;
    const db::Grid& roles = Unit().RoleRows;
    for (long r = 0; r < roles.RecordCount(); ++r) {
        if (roles.FieldCount() < 3 || !roles(0, r).IsText() || roles(0, r).Text() != p.Word ||
            !roles(2, r).IsText() || roles(1, r).Text().rfind("Cut length family", 0) == 0)
            continue;
        parts.push_back(roles(2, r).Text());
    }
    return parts;
}

// What the lite of that glass costs a square foot in the catalogue.
double SquareFootRate(const std::string& glass, const char* thickness) {
    DrawDoor lite;
    lite.GlassDesc1 = thickness;
    lite.GlassDesc2 = glass;
    return mGlass::GlassRate(lite, mGlass::Measure::SquareFoot).value_or(0);
}

TEST(CatalogueWalk, EveryChoiceTheHeavyGlassProgramsOfferHasAPrice) {
    const Product products[] = {{&kGlidara, GlidaraProgram},
                                {&kSwingara, SwingaraProgram},
                                {&kAxlara, AxlaraProgram},
                                {&kTurnara, TurnaraProgram},
                                {&kFixara, FixaraProgram}};
    for (const Product& product : products) {
        const Program& p = *product.profile;
        SCOPED_TRACE(p.Word);
        testing::ProgramRun run(p, testing::ProgramRun::Fill::FromTemplate);
        run.host.AnswerOthers(forms::vbOK);
        const forms::ProgramSpec spec = product.spec();
        forms::Form& start = run.host.Adopt(spec.forms->Create("StartDoor"));
        start.Show();
        ASSERT_TRUE(SharedControls::LoadTables());
        Unit().KOVGlassPricing = true;
        const std::vector<std::string> parts = RoleParts(p);
        ASSERT_FALSE(parts.empty());

        auto& colours = start.Get<forms::ComboBox>("cmbColor");
        ASSERT_GT(colours.ListCount(), 0);
        for (int i = 0; i < colours.ListCount(); ++i) {
            colours.SetListIndex(i);
            SCOPED_TRACE(colours.Text());
            for (const std::string& part : parts) EXPECT_GT(mParts::ItemPrice(part), 0) << part;
            for (const StockDoorRow& stock : glass::Rules().StockDoors)
                EXPECT_GT(mParts::ItemPrice(stock.Part), 0) << stock.Part;
        }

        auto& glasses = start.Get<forms::ComboBox>("cmbDrGlass");
        forms::Control* halfInch = start.Find("opt12");
        for (int i = 0; i < glasses.ListCount(); ++i) {
            const std::string glass = glasses.List(i);
            if (glass == "KD") continue;
            EXPECT_GT(SquareFootRate(glass, "3/8"), 0) << glass;
            if (halfInch) {
                EXPECT_GT(SquareFootRate(glass, "1/2"), 0) << glass << " 1/2";
            }
        }
        run.CloseForms();
    }
}

}  // namespace
}  // namespace heavyglass
