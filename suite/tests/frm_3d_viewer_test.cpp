// The larger view driven as a person would through the script host: load,
// turning and panning with their clamps, Reset, Copy Image, Print to the file
// printer, the printer list and closing by double click; the zoom clamps and
// the projection shared by every scene.
#include "suite/frm_3d_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/draw/picture.h"
#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/print/printer.h"
#include "platform/sys/testing/temp_folder.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

// A square of glass 20 inches wide, standing at the scene's centre.
class SquareScene : public PlanScene {
  public:
    // Hands out the same view object at each call, so what the form changes in it is what Paint
    // projects and what the script prints.
    PlanView& View() override { return view; }
    void Paint() override {
        ++paints;
        draw::Picture& c = view.Target->Canvas();
        // The corners lie at plus and minus 450 with depth 0, so 20 inches are 900 scene units, 45
        // to the inch. In a straight view they fall evenly about the middle of the picture, and
        // the line between them passes through it.
        const ScreenPoint a = Project(view, -450, -450, 0), b = Project(view, 450, 450, 0);
        c.DeviceMoveTo(a.X, a.Y);
        c.DeviceLineTo(b.X, b.Y);
    }
    PlanView view;
    int paints = 0;
};

// Runs a scripted session against a real viewer form. The registry builds the form on scene_, so
// the script's mouse lines change the same view that print-state reads, and the text gathered in
// out_ is the result to compare.
class LargerViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = folder_.path();
        print::PrintConfig config;
        // Print output goes into the temporary folder, where the test can count the files.
        config.fileFolder = (dir_ / "Printed").string();
        print::CurrentPrinter().Configure(config);
        // The form is built when the script opens it, and it works on the fixture's scene, which
        // therefore has to outlive it.
        registry_.Add("frm3DViewer", [this] { return std::make_unique<frm3DViewer>(scene_); });
        spec_.name = "Viewer";
        spec_.forms = &registry_;
        // Answers the script's print-state lines. Numbers go through a default stream, which drops
        // trailing zeros, so the expected text reads 0.8 and 5600. An unknown field gives nullopt
        // and not an empty text.
        spec_.printState = [this](std::string_view field) -> std::optional<std::string> {
            const PlanView& v = scene_.view;
            std::ostringstream s;
            if (field == "PanX")
                s << v.PanX;
            else if (field == "PanY")
                s << v.PanY;
            else if (field == "Pitch")
                s << v.Pitch;
            else if (field == "Yaw")
                s << v.Yaw;
            else if (field == "Distance")
                s << v.Distance;
            else if (field == "Scale")
                s << v.Scale;
            else if (field == "Size")
                s << v.Width << "x" << v.Height;
            else if (field == "Paints")
                s << scene_.paints;
            else
                return std::nullopt;
            return s.str();
        };
    }
    // The current printer is shared by the whole process, so the configuration is set back or
    // later tests would print into a folder that is gone.
    void TearDown() override { print::CurrentPrinter().Configure({}); }
    // The host is in force for the length of the run alone. Its return code is 0 when the script
    // went through, and err_ holds what it complained of.
    int Run(const std::string& scenario) {
        std::istringstream in(scenario);
        forms::ScopedHost scope(host_);
        return host_.Run(in, "viewer.txt", spec_, {}, err_);
    }

    sys::testing::TempFolder folder_;
    fs::path dir_;
    SquareScene scene_;
    forms::FormRegistry registry_;
    forms::ProgramSpec spec_;
    std::ostringstream out_, err_;
    // Writes to out_, so it must be declared after it.
    forms::ScriptHost host_{out_};
};

TEST_F(LargerViewTest, TurnsPansResetsCopiesPrintsAndClosesByDoubleClick) {
    // Pitch changes by 0.02 a pixel and pan by 10 units a pixel. A step that would leave the range
    // is dropped whole, not cut to the limit, and does not shift the point the next move is
    // measured from: after 300 left is refused, x 200 still counts as 200 left of the press at 400
    // and gives -2000. Reset comes before Copy Image so that the copied picture shows the straight
    // view.
    const int code = Run(R"(open frm3DViewer
print lbl1
print-state Scale
print-state Distance
print-state Size
print cmbMyPrinters
mouse pic1 down 100 100 1
mouse pic1 move 100 140 1
print-state Pitch
mouse pic1 move 100 200 1
print-state Pitch
mouse pic1 move 125 100 1
print-state Yaw
mouse pic1 down 400 100 2
mouse pic1 move 100 100 2
print-state PanX
mouse pic1 move 200 130 2
print-state PanX
print-state PanY
mouse pic1 move 200 250 2
print-state PanY
print-state Paints
click Command1(1)
print-state PanX
print-state Pitch
print-state Distance
click cmdCopy
answer "The larger view was saved as " -> OK
click Command3(1)
dblclick pic1
)");
    ASSERT_EQ(code, 0) << err_.str();
    EXPECT_EQ(out_.str(),
              "lbl1=Control image with mouse. Left click to Rotate. Right click to Pan. Hold down "
              "Shift key to Zoom. Double click to close large view.\n"
              "Scale=400\nDistance=5600\nSize=720x600\ncmbMyPrinters=PDF File\n"
              // 40 down: 0.8; 100 down would be 2, outside: kept.
              "Pitch=0.8\nPitch=0.8\n"
              "Yaw=-1\n"
              // 300 left: -3000, outside; then 200 left and 30 down.
              "PanX=0\nPanX=-2000\nPanY=300\n"
              // 150 down: 1500, outside.
              "PanY=300\n"
              "Paints=7\n"
              "PanX=0\nPitch=0\nDistance=5600\n");
    EXPECT_TRUE(host_.OpenForms().empty()) << "a double click closes the view";

    // The clipboard belongs to the host, so the picture is still there after the view has closed.
    std::shared_ptr<draw::Picture> copied = host_.ClipboardGetPicture();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->PixelWidth(), 720);
    EXPECT_EQ(copied->PixelHeight(), 600);
    // The straight view draws the square's diagonal through the centre.
    copied->SetScaleMode(draw::ScaleMode::Pixels);
    // The middle of 720 x 600. A view still turned or panned would in general draw the line
    // elsewhere.
    EXPECT_EQ(copied->Point(360, 300), draw::vbBlack);

    std::vector<fs::path> printed;
    for (const auto& e : fs::directory_iterator(dir_ / "Printed")) printed.push_back(e.path());
    // One click on Print gives one file. Its name is not fixed here, so the folder is listed.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].extension(), ".pdf");
}

TEST_F(LargerViewTest, ExitClosesAndAPrinterNameThatIsGoneChangesNothing) {
    // The form is made directly here and not by a script, so the test has to put the host in force
    // itself.
    forms::ScopedHost scope(host_);
    frm3DViewer viewer(scene_);
    viewer.Show();
    const std::string before = print::CurrentPrinter().DeviceName();
    // An entry with no printer behind it, as when a printer is removed while the list is open.
    // Picking it must leave the current printer as it was.
    viewer.cmbMyPrinters.AddItem("Gone Printer");
    viewer.cmbMyPrinters.UserPick(viewer.cmbMyPrinters.ListCount() - 1);
    EXPECT_EQ(print::CurrentPrinter().DeviceName(), before);
    viewer.Exit.UserClick();
    EXPECT_FALSE(viewer.IsLoaded());
}

// Zoom goes by 30 units a pixel from 5600: 50 up gives 4100 and 30 down gives 6500. 99 up still
// passes at 2630, but 100 up would be 2600 and 34 down would be 6620, so both are refused and the
// distance stays at 5600.
TEST(LargerViewZoom, ShiftZoomsInsideItsRangeWhateverTheButton) {
    struct Case {
        int button;
        double dy;
        float distance;
    } cases[] = {
        {0, -50, 4100}, {1, 30, 6500}, {2, -99, 5600 - 2970}, {0, -100, 5600}, {0, 34, 5600}};
    for (const Case& c : cases) {
        // A new view for each case, so one zoom does not add to the next.
        PlanView v;
        v.Distance = kStartDistance;
        TurnLargerView(v, c.button, forms::vbShiftMask, 10, 10, 10, 10 + c.dy);
        EXPECT_FLOAT_EQ(v.Distance, c.distance) << c.dy;
        EXPECT_EQ(v.Pitch, 0) << "a left drag with Shift turns nothing";
    }
}

TEST(PlanProjection, TurnsThenDividesByDepthAndRoundsHalvesToEven) {
    PlanView v;
    v.Width = 200;
    v.Height = 100;
    v.Scale = 100;
    v.Distance = 1000;
    // The scene's origin falls on half the width, whatever the distance.
    EXPECT_EQ(Project(v, 0, 0, 0).X, 100);
    // 100 + 100 x 25 / 1000 = 102.5, to the even 102; y up: 50 - 2.5 = 47.5 -> 48.
    EXPECT_EQ(Project(v, 25, 0, 0).X, 102);
    EXPECT_EQ(Project(v, 0, 25, 0).Y, 48);
    // Pan before the divide; deeper points come closer to the centre.
    v.PanX = 1000;
    // 100 + 100 x 1000 / 1000 = 200. In the next check the depth is added to the distance, so the
    // divisor is 2000 and the pan counts for 50: 150.
    EXPECT_EQ(Project(v, 0, 0, 0).X, 200);
    EXPECT_EQ(Project(v, 0, 0, 1000).X, 150);
    v.PanX = 0;
    v.Pitch = 3.14159265f / 2;  // looking down: height becomes depth
    // A tolerance is needed because a quarter turn in float is not exact.
    EXPECT_NEAR(Project(v, 0, 500, 0).Depth, 500, 0.01);
    // The angles act together, so pitch goes back to 0 before roll is tried alone.
    v.Pitch = 0;
    v.Roll = 3.14159265f / 2;  // a point right of the centre turns upward
    // The 100 to the right becomes 100 up: 50 - 100 x 100 / 1000 = 40.
    EXPECT_EQ(Project(v, 100, 0, 0).Y, 40);
    // Depth -1000 cancels the distance of 1000 and leaves nothing to divide by. Such a point is
    // reported as not in front, which callers have to ask before they use X and Y.
    EXPECT_FALSE(Project(v, 0, 0, -1000).InFront());
}

}  // namespace
}  // namespace suite
