// The live checks of hinged-door units, each on a small form made of the
// forms layer's blocks: one finding line per problem in the right box, the
// bead corrections before them, the glass maxima and the panel checks.
#include "main/library/live_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/library/entry_checks.h"
#include "main/library/tests/price_test_fixture.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"

namespace hubara::SharedControls {
namespace {

using testing::TestFormBlocks;
using testing::TestProductForm;
using Lines = std::vector<std::string>;

// Public: the case tables change the unit through a reference to it.
class LiveChecksTest : public ::testing::Test {
  public:
    // Each test starts from the form with two inlines and a heavy-header box; a test that needs
    // another form calls Open again, which replaces this one.
    void SetUp() override { Open("Fhd035f", 2); }
    void TearDown() override {
        form_.reset();
        hubara::testing::ResetProgramState();
    }

    // A framed Silver door 30 x 72 in Clear 3/16 with nothing to report.
    void Open(const std::string& name, int inlines, bool heavyHeader = true) {
        // The old form is destroyed and the program state reset before the new form is built, so
        // nothing a former case set in Unit() or on a control carries over. The values below must
        // therefore come after the reset.
        form_.reset();
        hubara::testing::ResetProgramState();
        TestFormBlocks which;
        which.inlines = inlines;
        form_ = std::make_unique<TestProductForm>(name, which);
        // The box is added only on request. Without it optHH_ is not assigned, so a test may use
        // optHH_ only after an Open with heavyHeader true.
        if (heavyHeader) optHH_ = &form_->Add<forms::CheckBox>("optHH");
        // Unit() gets a plain pointer while form_ keeps the ownership, so the pointer is good only
        // until the next Open or TearDown.
        Unit().ActiveForm = form_.get();
        UnitState& u = Unit();
        u.DoorStyle = 1;
        u.PostAngle = "90";
        // 30 x 72 is 2160 sq.in., under the 2556 limit, and both sides are under the 36 and 90
        // maxima, so the size adds no warning of its own.
        u.DoorWidth = 30;
        u.UnitHeight = 72;
        u.DoorCount = 1;
        u.FinishIndex = 0;
        u.HandleKind = "Standard";
        form_->quantity->cmbQty.SetText("1");
        form_->finish->cmbColors.SetText("Silver");
        form_->door->cmbUnitHeight.SetText("72");
        DoorGlass("Clear", "3/16");
        PanelGlass("Clear", "3/16");
        // The captions are text with inch fractions. The width of 26 is what the Cp/Tb combo cases
        // are measured against.
        DoorGlassSize("26", "67 1/16");
        // The checks read the kind of handle from this caption. This one counts as neither the
        // Deluxe nor the Ladder bar, so a 30 inch towel bar is refused with it.
        form_->handle->optCPull.SetCaption("CK-6C");
    }
    void DoorGlass(const std::string& glass, const std::string& bead) {
        form_->doorGlass->DrGlass1.SetText(glass);
        form_->doorGlass->DrBead.SetText(bead);
    }
    void PanelGlass(const std::string& glass, const std::string& bead) {
        form_->panelGlass->PnGlass1.SetText(glass);
        form_->panelGlass->PnBead.SetText(bead);
    }
    void DoorGlassSize(const std::string& width, const std::string& height) {
        form_->doorGlassLabels->DGW.SetCaption(width);
        form_->doorGlassLabels->DGH.SetCaption(height);
    }
    // The index counts from 0 and must be below the number of inlines given to Open. These labels
    // hold the glass size; the width typed for a panel is in the separate Entry box.
    forms::Label& PanelWidth(int i) { return form_->inlines[static_cast<size_t>(i)].Glass.Width; }
    forms::Label& PanelHeight(int i) { return form_->inlines[static_cast<size_t>(i)].Glass.Height; }

    // The findings a check writes: "E ! ..." for errors, "W ! ..." for
    // warnings, in the order they were added.
    Lines Run(const std::function<void()>& check) {
        // The boxes are emptied first, so a test may call Run several times and get only the
        // findings of the last check. Other effects of a check stay, such as a bead it corrected
        // on the form.
        ResetErrorBoxes();
        check();
        Lines lines;
        // Errors are collected before warnings, whichever the check wrote first, so an expected
        // list must name its E lines ahead of its W lines.
        for (auto [box, mark] : {std::pair{&form_->findings->txtError, "E "},
                                 std::pair{&form_->findings->txtWarn, "W "}}) {
            for (const auto& line : basic::Split(box->Text(), "\r\n")) {
                // Only lines that begin with an exclamation mark count as findings; blank pieces
                // of the split and other text in the boxes are dropped.
                if (basic::Left(line, 1) == "!") lines.push_back(mark + line);
            }
        }
        return lines;
    }

    std::unique_ptr<TestProductForm> form_;
    // Points to a box that belongs to form_, so it must not be used once that form is replaced.
    forms::CheckBox* optHH_ = nullptr;
};

// The tables below rely on this: since the untouched form gives no finding, a line reported in a
// case comes from the change that case makes.
TEST_F(LiveChecksTest, AWellConfiguredDoorHasNoFindings) {
    EXPECT_EQ(Run(CheckHingeUnit), Lines{});
    EXPECT_EQ(Run(CheckPanelGlass), Lines{});
    EXPECT_EQ(Run(CheckAvailability), Lines{});
}

// Each row makes one change to the clean unit and names the full list of findings. The lists are
// compared whole, so an extra line fails a row just as a missing one does.
TEST_F(LiveChecksTest, EachUnitCheckWritesItsLine) {
    struct Case {
        const char* what;
        // The change gets the fixture as an argument because it runs after Open has replaced the
        // form; it must look up the controls then, not when the table is built.
        std::function<void(LiveChecksTest&)> change;
        Lines findings;
    } cases[] = {
        {"no quantity",
         [](auto& t) { t.form_->quantity->cmbQty.SetText(""); },
         {"E ! Enter unit quantity."}},
        {"quantity 0",
         [](auto& t) { t.form_->quantity->cmbQty.SetText("0"); },
         {"E ! Enter unit quantity."}},
        // The quantity is compared as a number, not as a text.
        {"quantity -2",
         [](auto& t) { t.form_->quantity->cmbQty.SetText("-2"); },
         {"E ! Enter unit quantity."}},
        {"quantity word",
         [](auto& t) { t.form_->quantity->cmbQty.SetText("some"); },
         {"E ! Enter unit quantity."}},
        {"quantity 10", [](auto& t) { t.form_->quantity->cmbQty.SetText("10"); }, {}},
        {"quantity blank 5", [](auto& t) { t.form_->quantity->cmbQty.SetText(" 5"); }, {}},
        {"no style", [](auto&) { Unit().DoorStyle = 0; }, {"E ! Select door style."}},
        {"no post", [](auto&) { Unit().PostAngle = ""; }, {"E ! Select return angle."}},
        {"no colour",
         [](auto& t) { t.form_->finish->cmbColors.SetText(""); },
         {"E ! Select unit color."}},
        {"height 0",
         [](auto& t) { t.form_->door->cmbUnitHeight.SetText("0"); },
         {"E ! Enter unit height."}},
        {"narrow", [](auto&) { Unit().DoorWidth = 5.9375; }, {"E ! Enter door width. Min 6\""}},
        {"no glass", [](auto& t) { t.DoorGlass("", "3/16"); }, {"E ! Select door glass."}},
        {"no bead", [](auto& t) { t.DoorGlass("Clear", ""); }, {"E ! Select door bead."}},
        {"frameless 5/32",
         [](auto& t) {
             // The stock size is needed to reach this finding: on a unit that is not stock, a
             // Clear 5/32 bead is corrected to 3/16 before the checks, and the message would name
             // 3/16.
             Unit().DoorStyle = 2;
             Unit().IsStockSize = 1;
             t.DoorGlass("Clear", "5/32");
         },
         {"E ! Frameless option not available in 5/32."}},
        {"frameless 3/16",
         [](auto&) { Unit().DoorStyle = 2; },
         {"E ! Frameless option not available in 3/16."}},
        {"custom colour",
         [](auto&) { Unit().FinishIndex = 6; },
         {"E ! Enter name of custom color."}},
        {"combo too wide",
         [](auto&) {
             // The bar of 24 and the edge of 2 already use up the whole 26 inch glass, so anything
             // added for the other side makes the combo too wide.
             Unit().HandleKind = "Cp/Tb Combo";
             Unit().TowelBarSize = 24;
             Unit().PullEdge = 2;
         },
         {"E ! Cp/Tb combo too wide for door glass."}},
        {"combo as wide as the door glass",
         [](auto&) {
             // A combo exactly as wide as the glass passes; only a larger sum is reported.
             Unit().HandleKind = "Cp/Tb Combo";
             Unit().TowelBarSize = 20;
             Unit().PullEdge = 3;  // 20 + 3 + 3 = 26, the glass width
         },
         {}},
        {"combo a sixteenth wider than the door glass",
         [](auto& t) {
             // The same sum of 26 now stands against 25.9375, so the fraction in the caption has
             // to be read as part of the number for this case to be reported.
             Unit().HandleKind = "Cp/Tb Combo";
             Unit().TowelBarSize = 20;
             Unit().PullEdge = 3;
             t.DoorGlassSize("25 15/16", "67 1/16");
         },
         {"E ! Cp/Tb combo too wide for door glass."}},
        {"combo in satin",
         [](auto&) {
             // The bar is short enough for the 26 inch glass, which leaves the finish as the only
             // finding.
             Unit().HandleKind = "Cp/Tb Combo";
             Unit().TowelBarSize = 18;
             Unit().FinishIndex = 1;
         },
         {"E ! Cp/Tb combo not available in Satin Silver"}},
        {"no handle", [](auto&) { Unit().HandleKind = "  "; }, {"E ! Check handle options."}},
        {"kit in gold",
         [](auto& t) {
             // The message names Gold although the colour box still reads Silver: the finish is
             // taken from FinishIndex, where 0 is Silver, 1 Satin Silver, 2 Gold and 7 Matte
             // Black.
             t.form_->handle->optCPull.SetCaption("CK-8R");
             Unit().FinishIndex = 2;
         },
         {"E ! Handle option not available in Gold"}},
        {"kit in gold allowed",
         [](auto& t) {
             // With the same finish as the case above, only the caption differs, so whether Gold
             // is refused depends on the handle and not on the finish alone.
             t.form_->handle->optCPull.SetCaption("CK-6D");
             Unit().FinishIndex = 2;
         },
         {}},
        {"tbar in matte black",
         [](auto&) {
             Unit().TowelBar1 = 24;
             Unit().FinishIndex = 7;
         },
         {"E ! Tbar option not available in Matte Black"}},
        {"36 x 72",
         [](auto&) { Unit().DoorWidth = 36; },
         {"W ! Door size exceeds 36 x 71 or 2556 sq.in."}},
        {"36 x 71",
         [](auto&) {
             // 36 x 71 is exactly 2556 sq.in. and passes, so the limit itself is allowed. The case
             // above, 36 x 72, is 2592 and gets the warning.
             Unit().DoorWidth = 36;
             Unit().UnitHeight = 71;
         },
         {}},
        {"french 60 x 80",
         [](auto&) {
             // As a single door, 60 x 80 would be 4800 sq.in. and too wide. With a DoorCount of 2
             // it comes to 30 x 80 a door, 2400 sq.in., and nothing is reported.
             Unit().DoorWidth = 60;
             Unit().UnitHeight = 80;
             Unit().DoorCount = 2;
         },
         {}},
        {"wide",
         [](auto&) { Unit().DoorWidth = 36.0625; },
         {"W ! Door size exceeds 36 x 71 or 2556 sq.in.", "W ! Door width parameter: 36 max."}},
        {"tall",
         [](auto&) { Unit().UnitHeight = 90.0625; },
         {"W ! Door size exceeds 36 x 71 or 2556 sq.in.", "W ! Door height parameter: 90 max."}},
        {"steam in matte black",
         [](auto&) {
             // Steam is asked for through TransomOption; 1 is used here and 2 in the panel cases,
             // and both are treated as steam.
             Unit().TransomOption = 1;
             Unit().FinishIndex = 7;
         },
         {"E ! Steam options not available in Matte Black"}},
        {"heavy header in satin",
         [](auto& t) {
             // The heavy header is read from the box on the form, not from a field of Unit(), so
             // the case has to tick the control.
             t.optHH_->SetValue(forms::vbChecked);
             Unit().FinishIndex = 1;
         },
         {"E ! Heavy Header not available in Satin Silver"}},
    };
    for (const auto& c : cases) {
        // A fresh unit for each row: a door style or finish left from the row before would add its
        // own findings to this one.
        Open("Fhd035f", 2);
        c.change(*this);
        EXPECT_EQ(Run(CheckHingeUnit), c.findings) << c.what;
    }
}

// CheckHingeUnit writes the corrected bead back into the box, and the result depends on glass,
// bead and stock size. Clear 1/8 stays on a stock unit but becomes 3/16 otherwise; Rain keeps 1/8
// but not 5/32; Reeded and Br Solar Cool go to 1/4, even down from 3/8; KD keeps its 1/8.
TEST_F(LiveChecksTest, TheDoorBeadIsCorrectedBeforeTheChecks) {
    struct Case {
        const char* glass;
        const char* bead;
        int stock;
        const char* corrected;
    } cases[] = {
        {"Clear", "1/8", 1, "1/8"},        {"Clear", "1/8", 0, "3/16"},
        {"Clear", "5/32", 0, "3/16"},      {"Aquatex", "1/8", 0, "3/16"},
        {"Rain", "1/8", 0, "1/8"},         {"Rain", "5/32", 0, "3/16"},
        {"Pattern 62", "5/32", 1, "5/32"}, {"Grey", "5/32", 1, "3/16"},
        {"Reeded", "3/16", 1, "1/4"},      {"Br Solar Cool", "3/8", 0, "1/4"},
        {"KD", "1/8", 0, "1/8"},
    };
    for (const auto& c : cases) {
        Open("Fhd035f", 1);
        Unit().IsStockSize = static_cast<int16_t>(c.stock);
        DoorGlass(c.glass, c.bead);
        // The findings are ignored here; the run is made only for what it does to the bead box.
        Run(CheckHingeUnit);
        EXPECT_EQ(form_->doorGlass->DrBead.Text(), c.corrected) << c.glass << " " << c.bead;
    }
}

// The maximum depends on glass and bead together: 70 inches of Rain pass with 3/8 but not with
// 1/4, where 60 is the limit. A size equal to the maximum passes, as Clear 1/4 at 108 x 144 shows.
// Bronze with 1/4 has a maximum of 0, so whatever its width it is refused.
TEST_F(LiveChecksTest, DoorGlassMaximaByTypeAndBead) {
    struct Case {
        const char* glass;
        const char* bead;
        const char* width;
        const char* height;
        Lines findings;
    } cases[] = {
        {"Rain", "3/8", "70", "60", {}},
        {"Rain", "1/4", "70", "60", {"E ! Glass width exceeded for Rain glass: Max Width 60"}},
        {"Clear", "1/4", "108", "144", {}},
        {"Clear",
         "1/4",
         "100",
         "144 1/16",
         {"E ! Glass height exceeded for Clear glass: Max Height 144"}},
        // Only a width that passes has its height compared.
        {"Clear", "3/8", "73", "200", {"E ! Glass width exceeded for Clear glass: Max Width 72"}},
        {"Bronze", "1/4", "26", "60", {"E ! Glass width exceeded for Bronze glass: Max Width 0"}},
    };
    // The form is not reopened between rows, because each row overwrites the glass, the bead and
    // both size labels.
    for (const auto& c : cases) {
        DoorGlass(c.glass, c.bead);
        DoorGlassSize(c.width, c.height);
        EXPECT_EQ(Run(CheckDoorGlassMaximum), c.findings) << c.glass << " " << c.width;
    }
    EXPECT_DOUBLE_EQ(GlassMaxHeight("Grey", true), 126);
    EXPECT_DOUBLE_EQ(GlassMaxWidth("Gr Solar Cool", false), 96);
}

// As with the door table, each row starts from the clean unit, whose panels are Clear 3/16 like
// the door. That 3/16 is why the poly strike and heavy header rows are refused without touching
// the bead.
TEST_F(LiveChecksTest, EachPanelGlassCheckWritesItsLine) {
    struct Case {
        const char* what;
        std::function<void(LiveChecksTest&)> change;
        Lines findings;
    } cases[] = {
        {"no panel glass", [](auto& t) { t.PanelGlass("", "3/16"); }, {"E ! Select panel glass."}},
        {"no panel bead", [](auto& t) { t.PanelGlass("Clear", ""); }, {"E ! Select panel bead."}},
        {"poly strike",
         [](auto&) { Unit().PolyStrike = true; },
         {"E ! Poly Strike for 1/4 glass only."}},
        {"other glass",
         [](auto& t) { t.PanelGlass("Grey", "3/16"); },
         {"E ! Select panel glass to match door glass."}},
        {"customer glass", [](auto& t) { t.PanelGlass("KD", "3/16"); }, {}},
        {"heavy header",
         [](auto& t) { t.optHH_->SetValue(forms::vbChecked); },
         {"E ! Heavy header requires 1/4 glass."}},
        {"steam with heavy header",
         [](auto& t) {
             // The 1/4 bead satisfies the heavy header, so that its own finding stays away and
             // only the clash with steam is left. The door keeps 3/16: the panel has to match the
             // door in glass, not in bead.
             t.PanelGlass("Clear", "1/4");
             t.optHH_->SetValue(forms::vbChecked);
             Unit().TransomOption = 2;
         },
         {"E ! Steam insert is not compatable whith heavy header."}},
        {"deluxe 18",
         [](auto& t) {
             // Both bars are looked at: the 18 is refused, while the 30 in the second field is a
             // length the Deluxe bar does come in.
             t.form_->handle->optCPull.SetCaption("CK-6D");
             Unit().TowelBar1 = 18;
             Unit().TowelBar2 = 30;
         },
         {"E ! Deluxe TBar available 24\" & 30\"."}},
        {"ladder 30",
         [](auto& t) {
             // Two separate rules catch this bar, the list of Ladder lengths and the rule that 30
             // is for Deluxe only, so two lines are expected.
             t.form_->handle->optCPull.SetCaption("CK-6L");
             Unit().TowelBar2 = 30;
         },
         {"E ! Ladder TBar available 24\" & 18\".", "E ! Only the Deluxe TBar is available 30\"."}},
        {"standard 30",
         [](auto&) { Unit().TowelBar1 = 30; },
         {"E ! Only the Deluxe TBar is available 30\"."}},
        {"panel too high",
         [](auto& t) {
             // Only the first failure is reported. Panel 0 passes on width (100 against 108) and
             // fails on height (150 against 144); the 120 inch width of panel 1 is over too but
             // gets no line.
             t.PanelWidth(0).SetCaption("100");
             t.PanelHeight(0).SetCaption("150");
             t.PanelWidth(1).SetCaption("120");
         },
         {"E ! Glass not available for one or more panels. Max height for Clear is 144"}},
        {"second panel too wide",
         [](auto& t) { t.PanelWidth(1).SetCaption("108 1/16"); },
         {"E ! Glass not available for one or more panels. Max width for Clear is 108"}},
    };
    for (const auto& c : cases) {
        // Two inlines are needed because the last rows set the labels of panels 0 and 1.
        Open("Fhd035f", 2);
        c.change(*this);
        EXPECT_EQ(Run(CheckPanelGlass), c.findings) << c.what;
    }
}

// Every panel of a four-panel unit is held to the glass maximum, the last
// one as much as the first.
TEST_F(LiveChecksTest, TheFourthPanelIsHeldToTheGlassMaximum) {
    struct Case {
        const char* width;
        const char* height;
        Lines findings;
    } cases[] = {
        {"108", "144", {}},
        {"108 1/16",
         "60",
         {"E ! Glass not available for one or more panels. Max width for Clear is 108"}},
        {"30",
         "144 1/16",
         {"E ! Glass not available for one or more panels. Max height for Clear is 144"}},
    };
    for (const Case& c : cases) {
        Open("Fhd150f", 4);
        // The first three panels are well inside 108 x 144, so a finding can come only from the
        // fourth, at index 3.
        for (int i = 0; i < 3; ++i) {
            PanelWidth(i).SetCaption("20");
            PanelHeight(i).SetCaption("70");
        }
        // The rows set the last panel right on the maximum, then a sixteenth over in width, then a
        // sixteenth over in height.
        PanelWidth(3).SetCaption(c.width);
        PanelHeight(3).SetCaption(c.height);
        EXPECT_EQ(Run(CheckPanelGlassMaximum), c.findings) << c.width << " x " << c.height;
    }
}

TEST_F(LiveChecksTest, SolarAndReededPanelsTakeTheQuarterBeadExceptOnHybrids) {
    PanelGlass("Reeded", "3/16");
    Run(CheckPanelGlass);
    EXPECT_EQ(form_->panelGlass->PnBead.Text(), "1/4");
    // The bead is put back to 3/16 because the first run has changed it to 1/4; otherwise the
    // hybrid run would have nothing to leave alone.
    PanelGlass("Gr Solar Cool", "3/16");
    Unit().IsHybrid = true;
    Run(CheckPanelGlass);
    EXPECT_EQ(form_->panelGlass->PnBead.Text(), "3/16");
}

TEST_F(LiveChecksTest, AMissingControlEndsTheFindingsButNotTheMaximum) {
    Open("Fhd035f", 1, /*heavyHeader=*/false);
    // With steam chosen the check needs the heavy-header box, which this form lacks. The findings
    // end there, so the 30 inch bar set next is not reported.
    Unit().TransomOption = 2;
    Unit().TowelBar1 = 30;  // would be reported after the heavy-header checks
    // 110 is over the 108 maximum for Clear, and its line still appears because the maximum is
    // checked even after the other findings have broken off.
    PanelWidth(0).SetCaption("110");
    EXPECT_EQ(Run(CheckPanelGlass),
              Lines{"E ! Glass not available for one or more panels. Max width for Clear is 108"});
    // One panel only: the missing second labels end the maximum silently.
    PanelWidth(0).SetCaption("20");
    EXPECT_EQ(Run(CheckPanelGlassMaximum), Lines{});
}

// For a plain panel the minimum is held against the glass width in the caption: 4 fails the 5 inch
// minimum although 5 was entered. With the caption N the entered width is used instead. The
// warranty maximum looks at the entered width too, since 41 is reported and 40 is not while the
// caption stays at 38. Widths equal to a limit pass.
TEST_F(LiveChecksTest, PanelWidthsAgainstTheirEdgeMinimumAndWarrantyMaximum) {
    struct Case {
        const char* caption;
        // The tag picks the minimum: empty for clean cut, an asterisk for polished, B and HB for
        // the two notch steps and L for a notch base.
        const char* tag;
        const char* entered;
        const char* glass;
        // 0 holds the panel to the 40 inch inline warranty and 1 to the 60 inch return warranty.
        // The last row shows that the tag L brings the return limit even with kind 0.
        int kind;
        Lines findings;
    } cases[] = {
        {"4", "", "5", "KD", 0, {}},
        {"4",
         "",
         "5",
         "Clear",
         0,
         {"E ! Enter panel width: Clean cut glass 5\" min (KD 0.75\" min)"}},
        {"2 1/2",
         "*",
         "3",
         "Clear",
         0,
         {"E ! Enter panel width: Polished glass 3\" min (KD 0.75\" min)"}},
        {"3", "*", "3", "Clear", 0, {}},
        {"N",
         "B",
         "0.5",
         "Clear",
         0,
         {"E ! Enter panel width: Notch panel step over 0.75\" min (KD 0.5\" min)"}},
        {"N", "B", "0.5", "KD", 0, {}},
        {"N",
         "HB",
         "0.25",
         "Clear",
         0,
         {"E ! Enter panel width: Notch panel step over 0.375\" min (KD 0.1875\" min)"}},
        {"N",
         "L",
         "3",
         "Clear",
         0,
         {"E ! Enter panel width: Notch panel base 3.5\" min (KD 1\" min)"}},
        {"38", "", "41", "Clear", 0, {"W ! Inline panel warranty parameters exceeded: 40\" max"}},
        {"38", "", "40", "Clear", 0, {}},
        {"58", "", "61", "Clear", 1, {"W ! Return panel warranty parameters exceeded: 60\" max"}},
        {"58", "", "60", "Clear", 1, {}},
        {"N", "L", "61", "Clear", 0, {"W ! Return panel warranty parameters exceeded: 60\" max"}},
    };
    for (const auto& c : cases) {
        PanelGlass(c.glass, "1/4");
        auto& entry = form_->inlines[0].Entry;
        entry.SetText(c.entered);
        PanelWidth(0).SetCaption(c.caption);
        PanelWidth(0).SetTag(c.tag);
        // CheckPanelWidths takes arguments and Run wants a call without any, hence the lambda.
        // Capturing by reference is fine since Run calls it before returning.
        EXPECT_EQ(Run([&] { CheckPanelWidths(entry, PanelWidth(0), c.kind); }), c.findings)
            << c.caption << " " << c.tag << " " << c.entered;
    }
}

TEST_F(LiveChecksTest, MullionsNeedAPriceInTheFinish) {
    Unit().ExtraHardware[0] = 1;
    EXPECT_EQ(Run(CheckAvailability), Lines{"E ! Mullion not available in Silver"});
    // A price of 0 counts as not available, and the Silver price of 99 does not help because it
    // belongs to another model.
    testing::SetPriceRows({{.Model = 140, .Silver = 0, .Gold = 25}, {.Model = 19, .Silver = 99}});
    EXPECT_EQ(Run(CheckAvailability), Lines{"E ! Mullion not available in Silver"});
    // In Gold the row of model 140 has a price of 25, so the same mullion is now available.
    Unit().FinishIndex = 2;
    EXPECT_EQ(Run(CheckAvailability), Lines{});
}

TEST_F(LiveChecksTest, GlassPricedByCustomerServiceIsAWarning) {
    // These glasses are reported as warnings, not errors, and the message repeats the name of the
    // glass.
    for (const char* glass : {"Pattern 62", "Aquatex", "Rain"}) {
        DoorGlass(glass, "1/4");
        EXPECT_EQ(Run(CheckAvailability),
                  Lines{std::string("W ! Please contact Customer Service to get the price for ") +
                        glass + " glass."});
    }
    // The panel-only forms look at their panel glass.
    Open("Fhd007f", 1);
    // The door glass is still Clear here, so the finding must come from the panel. The leading
    // blank is missing from the message, which shows that the name is trimmed.
    PanelGlass(" Aquatex", "1/4");
    EXPECT_EQ(Run(CheckAvailability),
              Lines{"W ! Please contact Customer Service to get the price for Aquatex glass."});
}

}  // namespace
}  // namespace hubara::SharedControls
