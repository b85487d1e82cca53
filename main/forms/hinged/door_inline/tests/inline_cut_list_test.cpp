// The panel lines of the door-and-inline cut lists by threshold and stock
// panel kit, written on the recording fakes (the door sections are left
// out): which threshold lines stand, at what length, and what a stock
// panel kit leaves off.
#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/state/settings.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// Checks single lines of the cut sheets that the inline forms write for given entries. SetUp
// silences the door sections, routes the panel kit questions to `kit` and captures the sheet;
// CutList then opens a form, enters the values, clicks Command1 and hands back the captured text.
// Tests set `kit` and the unit's state before calling CutList, since the form reads them while it
// runs.
class InlineCutListTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        // Comes first, so that the base class's setup cannot replace the fakes put in place below.
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Silent);
        HingedPricing& p = HingedPrices();
        // The lambda reads `kit` when the question is asked, so a test can still change it after
        // SetUp. It covers the level and the buttress kit.
        p.AskStockPanelKit = p.AskStockButtressPanelKit = [this] { return kit; };
        CaptureCutSheet(false);
    }
    // The cut list of `form` after `entries`, one string.
    std::string CutList(const std::string& form, const std::string& entries) {
        HingedRun r =
            Run("open " + form + "\n" + entries + "click Command1\n", RegisterDoorInlineForms);
        // A non-fatal check, because a fatal one returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(r.code, 0) << r.err;
        return sheet;
    }
    bool kit = false;
};

TEST_F(InlineCutListTest, ThresholdLinesByLayoutAndThreshold) {
    const std::string buttress =
        "type txtDoorWidth 28\ntype cmbUnitHeight 70\ntype txtInline 22\ntype txtRise 4\n";
    struct Case {
        const char* what;
        const char* form;
        std::string entries;
        std::vector<std::string> present, absent;
    };
    // The door's threshold comes out 1 longer than the width it covers: 29 for the door of 28, 51
    // for the opening of 50. The butt threshold is the inline less 7/8, so 22 gives 21 1/8, and
    // the 19 1/8 that must be absent is what the inline of 20 would give. The line break right
    // after 29 shows that nothing follows the length.
    const Case cases[] = {
        {"Fhd044f 124: under the door, and the butt threshold under the panel",
         "Fhd044f",
         buttress + "click optThold(6)\n",
         {"T-HOLD        29        \r\n", "BUTT T-HOLD   21 1/8"},
         {"WEEP HOLES"}},
        {"Fhd044f NONE: the butt threshold alone",
         "Fhd044f",
         buttress + "click optThold(7)\n",
         {"BUTT T-HOLD   21 1/8"},
         {"T-HOLD        29"}},
        {"Fhd035f 119: over the opening with weep holes, no butt threshold",
         "Fhd035f",
         "answer \"Enter Level Opening\" -> 50\ntype txtDoorWidth 30\ntype cmbUnitHeight 70\n"
         "click optThold(5)\n",
         {"T-HOLD        51        WEEP HOLES", "HEADER        55        SQ Cut"},
         {"T-HOLD        19 1/8"}},
    };
    // Declared outside the loop so that the settings file's folder lasts through all the cases.
    sys::testing::TempFolder folder;
    for (const Case& c : cases) {
        // Drops the settings path along with the entries, which is why the path is set again for
        // each case.
        Unit() = UnitState{};
        // The dealer's settings offer the threshold choice.
        Unit().SettingsPath = folder / "Quorvex.ini";
        modINI::WriteSetting(modINI::kLmoHinge, "TholdOpt", "1", Unit().SettingsPath);
        const std::string text = CutList(c.form, c.entries);
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(text, line)) << c.what << "\n" << text;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(text, line)) << c.what << "\n" << text;
    }
}

TEST_F(InlineCutListTest, AStockPanelKitLeavesThePanelExtrusionsOff) {
    kit = true;
    // Set before the form opens, because the kit's line takes its code from the unit.
    Unit().PanelKitCode = "PK-35";
    const std::string text = CutList("Fhd035f",
                                     "answer \"Enter Level Opening\" -> 50\n"
                                     "type txtDoorWidth 30\ntype cmbUnitHeight 70\n");
    EXPECT_TRUE(Has(text, "PK-35           Panel Kit")) << text;
    // T-HOLD also matches the butt threshold's description, so one search rules out both threshold
    // lines.
    for (const char* gone : {"HEADER", "T-HOLD", "WALL JAMB"})
        EXPECT_FALSE(Has(text, gone)) << gone;
    // The hardware heading must survive, since the door's hardware is listed even when the kit
    // drops the panel's.
    EXPECT_TRUE(Has(text, "HARDWARE (QTY):")) << text;
}

}  // namespace
}  // namespace hubara
