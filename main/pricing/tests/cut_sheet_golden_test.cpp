// Whole cut sheets and a quote of configured units, composed through Print
// Cut Sheet and Print Quote, against reviewed files in golden/: a framed
// door alone (in-house, with its factory files), a frameless C-pull door
// with an inline panel, and a hybrid door whose panel has a detail drawing.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "main/forms/names.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/dimensions.h"
#include "main/library/factory_files.h"
#include "main/library/glass_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/tests/cut_sheet_fixture.h"
#include "main/pricing/door_print.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/hardware.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// Reads in binary so that carriage returns stay in the string and the comparison is byte for byte.
// A file that cannot be opened gives an empty string, not an error, so a misspelled golden name
// shows up as a text mismatch.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks in the source tree, not the build folder, so an edited golden file counts at the next run
// without being copied.
std::string Golden(const std::string& name) {
    return ReadFile(std::string(QUORVEX_SOURCE_DIR) + "/main/pricing/tests/golden/" + name);
}

// A configured form: its layout key, its own cut-list lines and a price.
class GoldenForm : public TestProductForm {
  public:
    GoldenForm(std::string name, std::string layoutKey, std::function<void()> cutsheet)
        : TestProductForm(std::move(name)),
          key_(std::move(layoutKey)),
          cutsheet_(std::move(cutsheet)) {}
    // Fixed prices stand in for a pricing run, so no price rows are needed and the printed amounts
    // cannot drift with them. The net is the list at the 0.55 factor that InlineDoor shows: 1482.5
    // * 0.55 = 815.375, rounded to 815.38.
    void Price_Click() override {
        Unit().HeightInvalid = 0;
        Unit().ListPrice = 1482.5;
        Unit().NetPrice = 815.38;
    }
    void CsLayout() override { AddLayoutDrawing(key_); }
    void Cutsheet() override { cutsheet_(); }

  private:
    std::string key_;
    std::function<void()> cutsheet_;
};

// Shared tail of the cut lists below. The lambdas call it last, because lines land on the sheet in
// the order they are added.
void HardwareLines() {
    AddCutSheetLine("HARDWARE (QTY):");
    Hardware::AddHingedDoorHardware();
    AddCutSheetLine("");
}

class CutSheetGolden : public CutSheetTest {
  protected:
    // The base fixture is set up first. The two document steps are then replaced, so that saving
    // returns a known quote number and the preview text is kept in shown_ instead of being
    // displayed.
    void SetUp() override {
        CutSheetTest::SetUp();
        SharedControls::Documents().SaveQuote = [](const std::string&) {
            return std::string("Q1234");
        };
        SharedControls::Documents().ShowPreviewForm = [this](const std::string& text) {
            shown_ = text;
        };
        // Everything that could reach the heading is a constant, the three dates included, so the
        // composed text does not depend on the day of the run.
        UnitState& u = Unit();
        u.FinishIndex = 0;
        u.CustomColor = "";
        u.SizeClass = "Custom Door";
        u.CustomerNumber = "10442";
        u.CustomerName = "Harbor Glass & Bath";
        u.City = "Millbrook";
        u.State = "OH";
        u.Entered = "12/15/2026";
        u.BuildDate = "12/21/2026";
        u.ShipDate = "12/22/2026";
        u.ShipVia = "Our truck";
        u.PartNumber = "HB-77";
        u.Comments = "Call before delivery";
    }
    // The preview step holds a pointer to this fixture, so the steps go back to their defaults
    // before the fixture is destroyed; otherwise a later preview would write into a dead object.
    void TearDown() override {
        SharedControls::Documents() = DocumentSteps{};
        CutSheetTest::TearDown();
    }
    // The form, loaded and made the open form, with a door of these sizes.
    void Configure(GoldenForm& form, double doorWidth, const char* dgw, const char* dgh) {
        form.Load();
        UnitState& u = Unit();
        u.DoorWidth = doorWidth;
        u.UnitHeight = 72;
        form.doorGlassLabels->DGW.SetCaption(dgw);
        form.doorGlassLabels->DGH.SetCaption(dgh);
        form.doorGlass->DrGlass1.SetText("Clear");
        form.threshold->optThold(names::kThold119).SetValue(true);
    }
    void ExpectGolden(const std::string& text, const std::string& file) {
        // An EXPECT, not an ASSERT: after a mismatch the code must still reach the block below
        // that saves the composed text.
        EXPECT_EQ(text, Golden(file)) << "composed:\n" << text;
        // QUORVEX_SHOW_GOLDEN keeps what was composed beside the build, to
        // review against golden/ before replacing a file there.
        if (std::getenv("QUORVEX_SHOW_GOLDEN")) {
            const std::string folder = std::string(QUORVEX_BINARY_DIR) + "/tests/golden";
            std::filesystem::create_directories(folder);
            std::ofstream(folder + "/" + file, std::ios::binary) << text;
        }
    }
    // Text of the latest preview only; another print replaces it.
    std::string shown_;
};

TEST_F(CutSheetGolden, FramedDoorAloneWithItsFactoryFiles) {
    // The cut list captures nothing and reads Unit() when it is called, so it sees the sizes and
    // handle set after the form is constructed.
    GoldenForm form("Fhd011f", "D010L", [] {
        AddExtrusionHeader();
        LmoDoorPrint::StrikeParts(Unit().UnitHeight);
        LmoDoorPrint::FramedDoorSection();
        LmoDoorPrint::GlassSection();
        HardwareLines();
    });
    form.SetCaption("Stand Alone Door");
    Configure(form, 30, "28 1/2", "69 1/2");
    UnitState& u = Unit();
    u.InHouse = true;
    u.DoorStyle = 1;
    u.HandleKind = "Standard";
    u.HingeSide = "Left";
    form.doorGlass->DrBead.SetText("3/16");
    // This number names both factory files: 1500.txt in the allocations folder and 1500.txt in the
    // glass folder, read back below.
    folder_.Set("general", "AllocN", "1500");
    MakeFolder("CutSheets/allocations");
    MakeFolder("CutSheets/glass");

    // The answer has to be in place before printing, since the question comes up during the call.
    host_.Answer("Save to Quote database?", "No");
    PrintCutSheet("");
    ExpectGolden(shown_, "framed_door.txt");
    // The factory files come after the print, because composing the door sections is what records
    // the allocation lines and glass pieces.
    WriteAllocationFile();
    WriteGlassFile();
    ExpectGolden(ReadFile(folder_.Path("CutSheets/allocations/1500.txt")),
                 "framed_door_allocations.txt");
    ExpectGolden(ReadFile(folder_.Path("CutSheets/glass/1500.txt")), "framed_door_glass.txt");
    // ASSERT stops the test here if the count is wrong, so the index below stays within the
    // vector. The door alone gives one piece.
    ASSERT_EQ(u.GlassPieces.size(), 1u);
    EXPECT_EQ(u.GlassPieces[0]->Name(), "Door");
}

class InlineDoor : public CutSheetGolden {
  protected:
    // Hides the base Configure that takes a form, which is why the call inside names
    // CutSheetGolden explicitly.
    void Configure() {
        form_.SetCaption("Door with Inline Panel");
        CutSheetGolden::Configure(form_, 28, "26 1/4", "71 1/8");
        UnitState& u = Unit();
        // The cut list passes this quantity to the U-CHANNEL line, so that line asks for 2.
        u.Qty = 2;
        u.Inline1 = 30.5;
        u.DoorStyle = 2;
        u.HandleKind = "C-Pull";
        u.HingeSide = "Left";
        form_.handle->optCPull.SetCaption("CK-8C");
        form_.doorGlass->DrBead.SetText("1/4");
        form_.panelGlass->PnGlass1.SetText("Clear");
        form_.panelGlass->PnBead.SetText("1/4");
        form_.inlines[0].Glass.Width.SetCaption("29 3/4");
        form_.inlines[0].Glass.Height.SetCaption("71 1/8");
        form_.price->Factor.SetCaption("0.55");
    }
    // The lambda uses form_ while form_ is still being constructed, which works because it only
    // captures this here and runs later, at print time.
    GoldenForm form_{"Fhd035f", "D035RL", [this] {
                         AddExtrusionHeader();
                         AddPartLine(Unit().Qty, "KVJ117", "U-CHANNEL", 71.5, "Panel wall side");
                         LmoDoorPrint::StrikeParts(Unit().UnitHeight);
                         LmoDoorPrint::FramedDoorSection();
                         LmoDoorPrint::GlassSection();
                         AddPanelGlassLine(form_.inlines[0].Glass.Width.Caption(),
                                           form_.inlines[0].Glass.Height.Caption(), 0, 0, 3);
                         HardwareLines();
                     }};
};

TEST_F(InlineDoor, CutSheet) {
    Configure();
    host_.Answer("Save to Quote database?", "No");
    PrintCutSheet("");
    ExpectGolden(shown_, "inline_door.txt");
}

TEST_F(InlineDoor, Quote) {
    Configure();
    // Yes sends the print through the SaveQuote step, whose fixed Q1234 must end up in
    // QuoteNumber.
    host_.Answer("Save to Quote database?", "Yes");
    PrintQuote();
    ExpectGolden(shown_, "inline_door_quote.txt");
    EXPECT_EQ(Unit().QuoteNumber, "Q1234");
    // The flag must be down again once the quote is done, or state from this print would carry
    // into the next one.
    EXPECT_FALSE(Unit().PrintingQuote);
}

TEST_F(CutSheetGolden, HybridDoorWithPanelDrawing) {
    // The lambda is built before the form it reads, so it captures this pointer by reference. The
    // pointer must be set before anything calls Cutsheet.
    GoldenForm* self = nullptr;
    GoldenForm form("Fhd035h", "D035LR", [&self] {
        AddExtrusionHeader();
        // The hybrid strike is measured from the door glass, not from the unit height: 71 11/16 is
        // 71.6875, and adding 0.4375 gives 72.125, against a UnitHeight of 72.
        const double dgh = ParseDimension(self->doorGlassLabels->DGH.Caption());
        LmoDoorPrint::HybridStrikeParts(dgh + 0.4375);
        LmoDoorPrint::HybridDoorSection();
        LmoDoorPrint::GlassSection();
        AddPanelDrawing("Left", self->inlines[0].Glass.Width.Caption(),
                        self->inlines[0].Glass.Height.Caption(), 0.5, 0, 2, 0, 1);
        HardwareLines();
    });
    self = &form;
    form.SetCaption("Hybrid Door with Notched Inline");
    Configure(form, 32, "30 1/4", "71 11/16");
    UnitState& u = Unit();
    u.IsHybrid = true;
    u.DoorStyle = 2;
    u.HandleKind = "C-Pull";
    u.HingeSide = "Right";
    u.Inline1 = 24;
    // Replaces the finish 0 from SetUp, so this sheet also covers part codes in another finish.
    u.FinishIndex = 9;
    form.handle->optCPull.SetCaption("CK-6D");
    form.doorGlass->DrBead.SetText("1/4");
    form.panelGlass->PnGlass1.SetText("Clear");
    form.panelGlass->PnBead.SetText("3/8");
    form.inlines[0].Glass.Width.SetCaption("23 1/2");
    form.inlines[0].Glass.Height.SetCaption("71 1/2");

    host_.Answer("Save to Quote database?", "No");
    PrintCutSheet("");
    ExpectGolden(shown_, "hybrid_door.txt");
    // The door glass is recorded first and the drawn panel second; the side "Left" passed to
    // AddPanelDrawing shows in the piece name LeftPanel.
    ASSERT_EQ(u.GlassPieces.size(), 2u);
    EXPECT_EQ(u.GlassPieces[1]->Name(), "LeftPanel");
}

}  // namespace
}  // namespace hubara::testing
