// The scene as numbers, for the shared builder's tests and each program's
// own: elements stood on a plan, the extent of a face, and the painting read
// from a recording picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "platform/draw/picture.h"
#include "platform/forms/form.h"

namespace heavyglass::testing {

inline scene::PlanElement Element(std::string kind, float width, float height, int runMode,
                                  int angle = 0) {
    scene::PlanElement e;
    e.Kind = std::move(kind);
    e.Width = width;
    e.Height = height;
    e.HeightInches = height;
    e.RunMode = runMode;
    e.Angle = static_cast<int16_t>(angle);
    return e;
}

struct Extent {
    float minX, maxX, minY, maxY, minZ, maxZ;
};
inline Extent Bounds(const scene::ScenePolygon& p) {
    Extent x{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
    for (const scene::Point3& q : p) {
        x.minX = std::min(x.minX, q.X), x.maxX = std::max(x.maxX, q.X);
        x.minY = std::min(x.minY, q.Y), x.maxY = std::max(x.maxY, q.Y);
        x.minZ = std::min(x.minZ, q.Z), x.maxZ = std::max(x.maxZ, q.Z);
    }
    return x;
}

class SceneTest : public ::testing::Test {
  protected:
    scene::PlanModel m;
    void Add(scene::PlanElement e) { scene::AddPanelToScene(m, e); }
};

// A form with the two pictures the scene paints into.
class Pictures : public forms::Form {
  public:
    Pictures() : Form("frmPictures") {}
    forms::PictureBox& pic1s = Add<forms::PictureBox>("pic1s", {.width = 3255, .height = 3000});
    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 6000, .height = 6000});
};

class PaintTest : public SceneTest {
  protected:
    std::vector<std::string> Paint(forms::PictureBox& target) {
        scene::TargetPreview(target);
        suite::PlanView& v = scene::View();
        v.Target = &target;
        draw::Picture& c = target.Canvas();
        c.EnableLog(true);
        c.ClearLog();
        scene::DrawScene(m, v);
        return c.Log();
    }
    static int Count(const std::vector<std::string>& log, const std::string& start) {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    Pictures form;
    void TearDown() override { scene::View() = suite::PlanView{}; }
};

// A pivot door's blocks: where each face of a 30 x 72 door (x -675 to 675,
// y -1620 to 1620) with its pivots 2 in from the hinge edge stands.
struct PivotFace {
    float x0, x1, y0, y1;
};
struct PivotCase {
    const char* what;
    int location, where;
    bool wallBlock;
    std::vector<PivotFace> faces;  // one per pair, front then back
};
inline void ExpectPivotFaces(const scene::SceneRules& rules, const std::vector<PivotCase>& cases) {
    for (const PivotCase& k : cases) {
        scene::PlanModel m;
        m.Rules = rules;
        m.Unit.HngEdge = 2;
        scene::PlanElement door = Element("Door", 30, 72, 3);
        scene::AddHinge(door, k.location, k.where, 0);
        if (k.wallBlock) scene::AddDoorFitting(door, k.location);
        scene::AddPanelToScene(m, door);
        ASSERT_EQ(m.Fittings.size(), 2 * k.faces.size()) << k.what;
        for (size_t i = 0; i < k.faces.size(); ++i)
            for (size_t side = 0; side < 2; ++side) {
                const Extent b = Bounds(m.Fittings[2 * i + side]);
                EXPECT_NEAR(b.minX, k.faces[i].x0, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.maxX, k.faces[i].x1, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.minY, k.faces[i].y0, 1e-3) << k.what << " " << i;
                EXPECT_NEAR(b.maxY, k.faces[i].y1, 1e-3) << k.what << " " << i;
                EXPECT_FLOAT_EQ(b.minZ, side == 0 ? -10 : 10) << k.what;
            }
    }
}

}  // namespace heavyglass::testing
