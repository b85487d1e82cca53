// The header of a door program's preview, on each program's own product
// form and steps: over the door it runs on across the inline panels beside
// it at the unit's height; the pivot doors draw it over a door between two
// walls too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/program.h"

namespace heavyglass {
// Named: the programs' tests build as one unit.
namespace scene_header {
namespace {

using SharedVariables::Unit;

struct Box {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Box Bounds(const scene::ScenePolygon& p) {
    Box b;
    for (const scene::Point3& q : p) {
        b.minX = std::min(b.minX, q.X), b.maxX = std::max(b.maxX, q.X);
        b.minY = std::min(b.minY, q.Y), b.maxY = std::max(b.maxY, q.Y);
    }
    return b;
}

// The faces standing on the unit's height over the given run, 60 high.
int HeaderFaces(float x0, float x1, float y) {
    const auto& faces = scene::Scene().Fittings;
    return static_cast<int>(std::count_if(faces.begin(), faces.end(), [&](const auto& f) {
        const Box b = Bounds(f);
        auto near = [](float a, float b) { return std::abs(a - b) < 0.05f; };
        return near(b.minX, x0) && near(b.maxX, x1) && near(b.minY, y) && near(b.maxY, y + 60);
    }));
}

// The X extent of the element of that kind on that run.
Box ElementBox(const std::string& kind, int runMode) {
    const scene::PlanModel& m = scene::Scene();
    for (size_t i = 0; i < m.Elements.size(); ++i)
        if (m.Elements[i].Kind == kind && m.Elements[i].RunMode == runMode)
            return Bounds(m.Outlines[i]);
    ADD_FAILURE() << "no " << kind << " on run " << runMode;
    return {};
}

struct Product {
    const Program* profile;
    forms::ProgramSpec (*spec)();
    // The start form's style that puts a header over the unit; none: the
    // product form's Header top.
    const char* headerStyle;
};

void PrintTo(const Product& p, std::ostream* os) { *os << p.profile->Word; }

const Product kProducts[] = {
    {&kSwingara, SwingaraProgram, nullptr},
    {&kAxlara, AxlaraProgram, "Curb to Header"},
    {&kTurnara, TurnaraProgram, "Curb to Header"},
};

class SceneHeader : public ::testing::TestWithParam<Product> {
  protected:
    SceneHeader() { run.host.AnswerOthers(std::string("OK")); }
    ~SceneHeader() override {
        run.CloseForms();
        forms::SetRegistry(nullptr);
    }

    // The dealer's way in: the start form with a 30 x 78 door, then the
    // product form's width, its unit height of 80 and the hinge or pair.
    ProductFormFrame& Door(const char* width, bool french) {
        const forms::ProgramSpec spec = GetParam().spec();
        forms::SetRegistry(spec.forms);
        forms::Form& start = run.host.Adopt(spec.forms->Create("StartDoor"));
        start.Show();
        if (GetParam().headerStyle)
            start.Get<forms::ComboBox>("DoorStyle").SetText(GetParam().headerStyle);
        start.Get<forms::ComboBox>("cmbColor").SetListIndex(0);
        start.Get<forms::ComboBox>("cmbDrGlass").SetText("Clear");
        start.Get<forms::TextBox>("txtDoorWidth").SetText("30");
        start.Get<forms::TextBox>("txtDrHeight").SetText("78");
        start.Get<forms::CommandButton>("cmdContinue").SetValue(true);
        auto* product = dynamic_cast<ProductFormFrame*>(ActiveForm());
        if (!product) throw std::runtime_error("no product form after Continue");
        ProductFormFrame& f = *product;
        f.Get<forms::TextBox>("txtDoorWidth").SetText(width);
        f.Get<forms::TextBox>("txtTotal").SetText(width);
        f.Get<forms::TextBox>("txtUnitHeight").SetText("80");
        f.Get<forms::OptionButton>(french ? "optFrench" : "OptHngLeft").SetValue(true);
        if (!GetParam().headerStyle) f.Get<forms::OptionButton>("optTop", 5).SetValue(true);
        f.display();
        return f;
    }
    // Slot 0 of a side holds the panel, slot 1 a wall, as a loaded unit's would.
    void Stand(ProductFormFrame& f, bool left, const PanelSlot& slot) {
        const bool was = std::exchange(f.loading, true);
        f.Get<forms::ComboBox>(left ? "cmbLeftOfDoor" : "cmbRightOfDoor", 0).SetText(slot.Kind);
        left ? f.FillLeftOfDoorCombo(0) : f.FillRightOfDoorCombo(0);
        (left ? Unit().LeftSlots : Unit().RightSlots)[0] = slot;
        f.loading = was;
    }
    // The bottom of the header: the unit's height over the door's floor.
    static float HeaderBottom(ProductFormFrame& f) {
        const double door = std::stod(f.Get<forms::TextBox>("txtDrHeight").Text());
        const double unit = std::stod(f.Get<forms::TextBox>("txtUnitHeight").Text());
        return static_cast<float>((unit - door / 2) * 45);
    }

    testing::ProgramRun run{*GetParam().profile, testing::ProgramRun::Fill::FromTemplate};
};

TEST_P(SceneHeader, RunsOverTheDoorAndTheInlinePanelsBesideItAtTheUnitsHeight) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "single");
        ProductFormFrame& f = Door(french ? "61.0625" : "30", french);
        Stand(f, true, testing::Slot("Lev Inline", 12, 180));
        Stand(f, false, testing::Slot("Lev Inline", 10, 180, 2));
        f.display();
        ASSERT_EQ(Unit().AtTop, 5);
        const float from = ElementBox("Lev Inline", 1).minX, to = ElementBox("Lev Inline", 2).maxX;
        EXPECT_FLOAT_EQ(from, -(french ? 30.5625f + 12 : 15 + 12) * 45);
        EXPECT_FLOAT_EQ(to, (french ? 30.5f + 12 : 15 + 12) * 45);
        // One face before the glass and one behind it.
        EXPECT_EQ(HeaderFaces(from, to, HeaderBottom(f)), 2);
        run.CloseForms();
        Unit() = UnitState{};
    }
}

TEST_P(SceneHeader, OfAPivotDoorStandsAlsoBetweenTwoWalls) {
    ProductFormFrame& f = Door("30", false);
    ASSERT_EQ(Unit().AtTop, 5);
    const Box door = ElementBox("Door", 3);
    // Swingara's header needs a panel beside the door.
    EXPECT_EQ(HeaderFaces(door.minX, door.maxX, HeaderBottom(f)), GetParam().headerStyle ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(DoorPrograms, SceneHeader, ::testing::ValuesIn(kProducts),
                         [](const auto& info) { return std::string(info.param.profile->Word); });

}  // namespace
}  // namespace scene_header
}  // namespace heavyglass
