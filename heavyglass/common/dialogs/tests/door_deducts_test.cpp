// The door deducts: frmDeducts changes the unit alone and paints the door's
// cut-outs from it (Swingara's hinge notch, Glidara's rollers and rail);
// Glidara's ranges keep a value out of the unit and the file; Glidara's
// defaults tabs show a fresh file's values, reset only their own keys and
// keep a value outside its range out of the settings; Axlara's pivot notch
// follows its series, with the hinge distance in the series' range, in
// the Door tab (settings alone) and in frmDeducts (the unit alone).
#include "heavyglass/common/dialogs/door_deducts.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "platform/basic/numbers.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

// The product form's closing checks, counted.
class DeductsForm : public testing::DialogProductForm {
  public:
    // Passes every time; the tests look at the count, which must be one after a single close.
    bool CheckStandardDeducts() override {
        ++deductChecks;
        return true;
    }
    // Quiet calls are let through uncounted, so a count of one means one check that was allowed to
    // speak up.
    bool IsStandardNotch(bool quiet) override {
        notchChecks += quiet ? 0 : 1;
        return true;
    }
    int deductChecks = 0, notchChecks = 0;
};

class DoorDeductsTest : public testing::DialogTest {
  protected:
    // The program is handed down to the base, so the run starts under it. This differs from a
    // fixture that switches the program after the start.
    explicit DoorDeductsTest(const Program& program = kSwingara) : DialogTest(program) {
        // What the template saw of the unit each time it painted (a recorder
        // in the program's step: each program's own picture is opened by its
        // walk, apps/<program>/tests/menu_walk_test.cpp).
        NotchPictureStep() = [this](forms::PictureBox&) {
            // Copies the numbers at the moment of painting. The unit changes afterwards, and a
            // reference to it would make earlier entries show the latest values.
            painted.push_back({Unit().nchSpan, Unit().nchDown, Unit().pnlSpan});
        };
        run.host.AnswerOthers(std::string("OK"));
        // The counting form has to be the active one for the dialog's closing checks to arrive
        // here and not at the base fixture's product form.
        SetActiveForm(&form);
    }
    // Both the active form and the painting step point into this object, so they are cleared
    // before its members are destroyed.
    ~DoorDeductsTest() override {
        SetActiveForm(nullptr);
        NotchPictureStep() = {};
    }
    // Assigning the new dialog destroys the one before it, so a reference from an earlier call
    // must not be used again.
    frmDeducts& OpenDeducts() {
        deducts = std::make_unique<frmDeducts>();
        deducts->Show();
        return *deducts;
    }
    // The counterpart of Type for combo boxes; here too the value is judged when the focus moves
    // on.
    static void Enter(forms::ComboBox& box, const std::string& text) {
        box.SetFocus();
        box.UserText(text);
        box.Parent().MoveFocus(box.Parent().NextInTabOrder(&box));
    }
    // An empty string means that no file was created, which is how a test shows that frmDeducts
    // wrote nothing at all.
    std::string File() {
        return run.home.Exists("Settings/Quorvex.ini") ? run.home.Read("Settings/Quorvex.ini") : "";
    }
    // Takes the section from the running program, so the one helper serves the fixtures of all
    // three programs.
    std::string Stored(const char* key) {
        return modINI::ReadIni(RunningProgram().Section, key, "<missing>", Start().SettingsPath);
    }

    struct Painted {
        double nchSpan, nchDown, pnlSpan;
    };
    std::vector<Painted> painted;
    DeductsForm form;
    // The last member, so it is destroyed before the form that receives its closing checks.
    std::unique_ptr<frmDeducts> deducts;
};

TEST_F(DoorDeductsTest, TheHingeNotchPictureShowsTheUnitsNotchAsItChanges) {
    UnitState& u = Unit();
    // The unit is filled before the dialog opens, since the first painting and the boxes take
    // their values from it.
    u.HngType = 1;
    u.nchHole = .625, u.nchSpan = 2.5, u.nchEdge = 1.5;
    frmDeducts& d = OpenDeducts();
    // Opening paints exactly once. The ASSERT stops the test here if nothing was painted, as the
    // next line reads the first entry.
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].nchSpan, 2.5);
    EXPECT_EQ(d.Door.Box("mNchSpan").Text(), "2.5");

    // A typed fraction reaches the unit as a number, 2 1/4 as 2.25, and the picture is painted
    // once more with the new span.
    Enter(d.Door.Box("mNchSpan"), "2 1/4");
    EXPECT_EQ(u.nchSpan, 2.25);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1].nchSpan, 2.25);
    Enter(d.Door.Box("btmGap"), "1/2");
    EXPECT_EQ(u.drBtmGap, .5);
    // Counted again after the gap entry, so the test does not say whether a gap repaints; the
    // notch type must add exactly one painting.
    const size_t before = painted.size();
    d.Door.mNchType->UserPick(1);
    EXPECT_EQ(u.nchType, 1);
    EXPECT_EQ(painted.size(), before + 1);

    d.cmdClose.UserClick();
    EXPECT_EQ(form.deductChecks, 1);
    EXPECT_EQ(form.notchChecks, 1);
    EXPECT_EQ(File(), "") << "the dialog changes the unit alone";
}

class RollerDeductsTest : public DoorDeductsTest {
  protected:
    RollerDeductsTest() : DoorDeductsTest(kGlidara) {}
};

TEST_F(RollerDeductsTest, TheUnitsRollersAndBarsKeepTheirLastGoodValues) {
    // The unit as the start form read it from a fresh file.
    UnitState& u = Unit();
    // The door lap, rail distance and clamp sizes are not set here. The 2, 4, 1.25 and 18 expected
    // for them below are there without the test's help.
    u.drBtmGap = .375, u.nchEdge = 4.375, u.nchSpan = 3.4375, u.nchHole = .625;
    frmDeducts& d = OpenDeducts();
    EXPECT_EQ(d.Get<forms::Label>("lblmPnlEdge").Caption(), "From Center Edge");
    // The span is shown but cannot be typed into for this program, which is why the table below
    // has no row for it.
    EXPECT_TRUE(d.Door.Box("mNchSpan").Locked());
    EXPECT_EQ(d.Door.Box("mNchSpan").Text(), "3.4375");
    EXPECT_EQ(d.Door.Box("DrOverlap").Text(), "2");
    // The pointer to member lets a row name the unit field its box feeds, so one loop can check
    // boxes that write to different fields.
    struct Case {
        const char* box;
        const char* typed;
        const char* told;  // empty: accepted
        double UnitState::*field;
        double value;  // the unit's value after
    };
    // Most refused sizes lie a sixteenth past a limit: 1.5625 over 1 1/2, 1 15/16 under 2, 8.0625
    // over 8, 30.0625 over 30. The limits themselves are allowed, as 5 for the overlap and 30 for
    // the clamp span show. A refused row names the value the unit held before it, and an accepted
    // one changes what later rows on that field would find.
    const Case cases[] = {
        {"DrOverlap", "6", "Maximum door overlap is 5\"", &UnitState::DoorLap, 2},
        {"DrOverlap", "1/4", "Minimum door overlap is 1/2\"", &UnitState::DoorLap, 2},
        {"DrOverlap", "5", "", &UnitState::DoorLap, 5},
        {"btmGap", "1.5625", "Maximun space below door is 1 1/2\"", &UnitState::drBtmGap, .375},
        {"mNchDown", "1 15/16", "Minimum distance to locate Running Rail is 2\" from top",
         &UnitState::nchDown, 4},
        {"mNchDown", "15", "", &UnitState::nchDown, 15},
        {"mNchEdge", "8.0625", "Maximum distance to locate Roller is 8\" from edge",
         &UnitState::nchEdge, 4.375},
        {"mPnlEdge", ".9375", "Minimum distance to locate bar clamp is 1\" from edge",
         &UnitState::pnlEdge, 1.25},
        {"mPnlSpan", "1.5", "Minimum distance between bar clamps is 2\"", &UnitState::pnlSpan, 18},
        {"mPnlSpan", "30.0625", "Maximum distance between bar clamps is 30\"", &UnitState::pnlSpan,
         18},
        {"mPnlSpan", "30", "", &UnitState::pnlSpan, 30}};
    for (const Case& c : cases) {
        forms::ComboBox& box = d.Door.Box(c.box);
        // Messages pile up over the whole test, so the rows compare against the count taken just
        // before the entry.
        const size_t told = Shown().size();
        Enter(box, c.typed);
        EXPECT_EQ(Unit().*c.field, c.value) << c.box << " " << c.typed;
        // Tests the first character: an empty text ends at once and marks the row as accepted.
        if (*c.told) {
            ASSERT_EQ(Shown().size(), told + 1) << c.typed;
            EXPECT_EQ(Shown().back(), c.told);
            EXPECT_EQ(d.ActiveControl(), &box) << c.typed;
        } else {
            EXPECT_EQ(Shown().size(), told) << c.typed;
        }
        // After a refusal the box still holds the bad text. Putting the unit's value back lets the
        // focus go to the next row's box without a second message, which would upset that row's
        // count.
        box.SetText(basic::Str(Unit().*c.field));
    }
    // A word is no size: told, and the rail stays.
    Enter(d.Door.Box("mNchDown"), "abc");
    // The 15 is what the last accepted mNchDown row left, and the latest painting must show it
    // too.
    EXPECT_EQ(Unit().nchDown, 15);
    EXPECT_EQ(d.ActiveControl(), &d.Door.Box("mNchDown"));
    EXPECT_EQ(painted.back().nchDown, 15);

    d.Door.Box("mNchDown").SetText("15");
    // This button covers notch, rail and clamps: the rail goes from 15 back to 4 and the clamp
    // span from 30 to 18. The lap of 5 is left for the other button.
    d.Door.cmdRestore3.UserClick();
    EXPECT_EQ(Unit().nchDown, 4);
    EXPECT_EQ(Unit().nchEdge, 4.375);
    EXPECT_EQ(Unit().pnlSpan, 18);
    // Restores the gaps and the overlap, taking the lap from 5 back to 2.
    d.Door.cmdRestore.UserClick();
    EXPECT_EQ(Unit().DoorLap, 2);
    EXPECT_EQ(Unit().drBtmGap, .375);
    d.cmdClose.UserClick();
    EXPECT_EQ(form.deductChecks, 1);
    EXPECT_EQ(File(), "");
}

TEST_F(RollerDeductsTest, TheDefaultsTabsOfAFreshFileAndTheirRanges) {
    HeavyGlassDefaults d;
    d.Show(forms::vbModal);
    EXPECT_EQ(d.myTab.TabCaption(2), "Barn Door Slider");
    d.myTab.SetSelectedIndex(2);
    const std::pair<const char*, const char*> fresh[] = {{"sColor", "None"},
                                                         {"sDoorG", "None"},
                                                         {"sType", "3/8"},
                                                         {"sDoorT", "None"},
                                                         {"sDoorW", "None"},
                                                         {"sDoorH", "None"},
                                                         {"sGuide", "Standard"},
                                                         {"sSSeal", "Door Seal for 3/8"},
                                                         {"sCPull", "18\" Ladder-Pull"},
                                                         {"sSpan", "18"},
                                                         {"sEdge", "3"},
                                                         {"sRise", "28"},
                                                         {"sHngE", "8"},
                                                         {"noWall", "None"},
                                                         {"noBtm", "Low Profile"},
                                                         {"noTop2", "Low Profile"},
                                                         {"cmbWHigh", "5/16"}};
    for (const auto& [control, text] : fresh)
        EXPECT_EQ(d.Get(control).Get("Text").value_or(""), text) << control;
    EXPECT_EQ(d.Get<forms::CheckBox>("ckOffsetClamps").Value(), 1);
    // Two ways of being absent: ckManualClips exists but is hidden, whereas cmbSG was not created,
    // so Find gives null for it.
    EXPECT_FALSE(d.Get("ckManualClips").Visible());
    EXPECT_EQ(d.Find("cmbSG"), nullptr);
    // The first entry is 1/16, stored as the decimal 0.0625.
    d.Get<forms::ComboBox>("cmbWHigh").UserPick(0);
    EXPECT_EQ(Stored("walldHigh"), "0.0625");

    d.myTab.SetSelectedIndex(3);
    EXPECT_EQ(d.Find("ckDeductInline"), nullptr);
    EXPECT_EQ(d.Door->Box("mNchEdge").Text(), "4.375");
    EXPECT_EQ(d.Door->Box("mPnlSpan").Text(), "18");
    EXPECT_EQ(painted.back().pnlSpan, 18) << "the picture shows the tab's values";
    // The unit holds the clamp span the tab shows, and further down it follows the entry of 20.
    EXPECT_EQ(Unit().pnlSpan, 18);
    Enter(d.Door->Box("DrOverlap"), "6");
    EXPECT_EQ(Shown().back(), "Maximum door overlap is 5\"");
    EXPECT_EQ(d.ActiveControl(), &d.Door->Box("DrOverlap"));
    EXPECT_EQ(Stored("DrOverlap"), "<missing>");
    // Set without typing, so nothing is judged yet. The next Enter takes the focus away, and that
    // stores the 2.5 checked near the end.
    d.Door->Box("DrOverlap").SetText("2.5");
    Enter(d.Door->Box("mPnlSpan"), "1.5");
    EXPECT_EQ(Shown().back(), "Minimum distance between bar clamps is 2\"");
    EXPECT_EQ(Stored("PnlSpan"), "<missing>");
    // A refused span must stay out of the unit as well as the file.
    EXPECT_EQ(Unit().pnlSpan, 18);
    Enter(d.Door->Box("mPnlSpan"), "20");
    EXPECT_EQ(Stored("PnlSpan"), "20");
    // The two entries part ways here: the clamp span of 20 goes to both the file and the unit,
    // while the overlap of 2.5 goes to the file and leaves the unit's lap at 2.
    EXPECT_EQ(Unit().pnlSpan, 20);
    EXPECT_EQ(painted.back().pnlSpan, 20);
    EXPECT_EQ(Stored("DrOverlap"), "2.5");
    EXPECT_EQ(Unit().DoorLap, 2) << "the door's lap stays the unit's own";
}

TEST_F(RollerDeductsTest, ResetDefaultsTakesOnlyTheDialogsKeys) {
    const char* section = RunningProgram().Section;
    // The first three keys are not the dialog's and must survive; the last three are and must go.
    // Color is kept as words for this program, not as a position.
    for (auto [key, value] : {std::pair{"dealer_Quote", "10001"},
                              {"VGuseSD_dealer", "1"},
                              {"Itemize", "1"},
                              {"Color", "Brushed Stainless"},
                              {"PnlSpan", "20"},
                              {"walldHigh", ".0625"}})
        modINI::WriteSetting(section, key, value, Start().SettingsPath);
    HeavyGlassDefaults d;
    d.Show(forms::vbModal);
    // Calls the handler directly instead of going through the button.
    d.resetDefaults_Click();
    for (const char* gone : {"Color", "PnlSpan", "walldHigh"}) EXPECT_EQ(Stored(gone), "<missing>");
    EXPECT_EQ(Stored("dealer_Quote"), "10001");
    EXPECT_EQ(Stored("VGuseSD_dealer"), "1");
    EXPECT_EQ(Stored("Itemize"), "1");
    // With its key gone the finish list falls back to None in the dialog that is still open.
    EXPECT_EQ(d.Get<forms::ComboBox>("sColor").Text(), "None");
}

// Axlara: the header's gap beside the others, a tabbed or tabless notch of
// the pivot series' sizes and the hinge distance from the glass edge.
class PivotHingeDeductsTest : public DoorDeductsTest {
  protected:
    PivotHingeDeductsTest() : DoorDeductsTest(kAxlara) {}
    // Starts from a new dialog and goes straight to the Door tab. An earlier reference from this
    // helper is dead after the next call.
    HeavyGlassDefaults& DoorTab() {
        defaults = std::make_unique<HeavyGlassDefaults>();
        defaults->Show(forms::vbModal);
        defaults->myTab.SetSelectedIndex(3);
        return *defaults;
    }
    // Compares numbers and not texts, so .5 and 0.5 count as equal.
    static double Shows(const forms::ComboBox& box) { return basic::Val(box.Text()); }
    // The boxes' numbers in the rows' order.
    static std::vector<double> Sizes(const DoorDeductBoxes& d, std::vector<const char*> boxes) {
        std::vector<double> out;
        for (const char* b : boxes) out.push_back(Shows(d.Box(b)));
        return out;
    }
    // A missing key reads as -1, which no gap or notch size can be, so it cannot be mistaken for a
    // stored value.
    double StoredNumber(const std::string& key) {
        return basic::Val(modINI::ReadIni("Axlara", key, "-1", Start().SettingsPath));
    }
    using Sixes = std::vector<double>;
    // The order here fixes how the expected lists read: in .4375, .375, .4375, .125 the last
    // number is the header's gap.
    static inline const std::vector<const char*> kGaps = {"btmGap", "Deduct", "topGap", "HdrGap"};
    // The hinge distance comes last. Lists built from the unit's fields keep the same order: hole,
    // span, edge, distance.
    static inline const std::vector<const char*> kNotch = {"mNchHole", "mNchSpan", "mNchEdge",
                                                           "mHngEdge"};
    std::unique_ptr<HeavyGlassDefaults> defaults;
};

TEST_F(PivotHingeDeductsTest, TheDoorTabShowsEachSeriesNotchAndLeavesTheUnitAlone) {
    UnitState& u = Unit();
    // A span of 3 and a hinge distance of 5 match neither series' standard sizes, so a value
    // carried over from the tab would show at the end.
    u.HngType = 4, u.nchType = 1, u.nchSpan = 3, u.HngEdge = 5, u.drHdrGap = .25;
    u.StandardNotch = false;
    const std::string before = File();
    HeavyGlassDefaults& d = DoorTab();
    DoorDeductBoxes& door = *d.Door;
    EXPECT_EQ(d.myTab.TabCaption(3), "Door Deducts");
    EXPECT_EQ(Sizes(door, kGaps), (Sixes{.4375, .375, .4375, .125}));
    EXPECT_EQ(d.Get<forms::Label>("lblHdrGap").Caption(), "Top Deduct to Header");
    EXPECT_EQ(door.mNchType->Text(), "Tabbed");
    EXPECT_EQ(door.mNchType->List(1), "Tabless");
    EXPECT_EQ(door.hingeType->Text(), "P10 Series - Standard");
    EXPECT_EQ(Sizes(door, kNotch), (Sixes{.5, 1.875, 1.25, 1.75}));
    // The second series differs in three of the four sizes: span 2 for 1.875, edge 1.625 for 1.25
    // and hinge distance 2 for 1.75. The hole stays at .5.
    door.hingeType->UserPick(1);
    EXPECT_EQ(Sizes(door, kNotch), (Sixes{.5, 2, 1.625, 2}));
    EXPECT_EQ(painted.back().nchSpan, 2) << "the picture shows the tab's notch";
    EXPECT_EQ(File(), before) << "showing the tab and choosing a series write nothing";
    // Here the type changes alone: the sizes stay, and HdNchType is the key that gets written.
    // Swingara's shapes, by contrast, bring their own sizes.
    Pick(*door.mNchType, "Tabless");
    EXPECT_EQ(Sizes(door, kNotch), (Sixes{.5, 2, 1.625, 2}));
    EXPECT_EQ(Stored("HdNchType"), "1");
    EXPECT_EQ(Stored("HdNchSpan"), "<missing>");
    // Shown again, the stored type comes back with the series.
    d.myTab.SetSelectedIndex(1);
    d.myTab.SetSelectedIndex(3);
    // The tab comes back on the first series, whose type was not touched. The stored Tabless
    // belongs to the second series and appears once that is picked again.
    EXPECT_EQ(door.mNchType->Text(), "Tabbed");
    door.hingeType->UserPick(1);
    EXPECT_EQ(door.mNchType->Text(), "Tabless");
    d.cmdClose.UserClick();
    EXPECT_EQ(u.HngType, 4);
    EXPECT_EQ(u.nchType, 1);
    EXPECT_EQ(u.nchSpan, 3);
    EXPECT_EQ(u.HngEdge, 5);
    EXPECT_FALSE(u.StandardNotch);
}

TEST_F(PivotHingeDeductsTest, TheHingeDistanceKeepsToItsSeriesRange) {
    // The texts are compared whole, so the two blanks after "between" are part of what must match.
    const char* std = "STD Hinge from edge value must be between  1 3/4\" and 12\"";
    const char* hd = "HD Hinge from edge value must be between  2\" and 12\"";
    // In a refused row the value is a filler that is not compared; the loops check against the
    // earlier value instead.
    struct Case {
        int series;
        const char* typed;
        double value;      // as stored
        const char* told;  // empty: accepted
    };
    // The ends of both ranges are allowed, 1.75 and 12 for the first series, 2 and 12 for the
    // second. The entry 1 7/8 tells them apart: 1.875 is accepted for the first and refused for
    // the second. 12 1/16 is just past the shared upper end.
    const Case cases[] = {{0, "1.75", 1.75, ""}, {0, "12", 12, ""},    {0, "1 7/8", 1.875, ""},
                          {0, "1.5", 0, std},    {0, "12.5", 0, std},  {0, "12 1/16", 0, std},
                          {1, "2", 2, ""},       {1, "12", 12, ""},    {1, "1 7/8", 0, hd},
                          {1, "13", 0, hd},      {1, "12 1/16", 0, hd}};
    HeavyGlassDefaults& d = DoorTab();
    for (const Case& c : cases) {
        d.Door->hingeType->UserPick(c.series);
        const std::string key = c.series == 0 ? "StdHngEdge" : "HdHngEdge";
        // What the key held before this entry: -1 if there was none, otherwise the last accepted
        // size, such as 1.875 for the refused rows of the first series.
        const double kept = StoredNumber(key);
        forms::ComboBox& box = d.Door->Box("mHngEdge");
        const size_t told = Shown().size();
        Enter(box, c.typed);
        if (*c.told) {
            ASSERT_EQ(Shown().size(), told + 1) << c.typed;
            EXPECT_EQ(Shown().back(), c.told);
            EXPECT_EQ(d.ActiveControl(), &box) << c.typed;
            EXPECT_EQ(StoredNumber(key), kept) << c.typed;
            // 2 lies within both ranges, so the box lets go whichever series the next row picks.
            box.SetText("2");
        } else {
            EXPECT_EQ(Shown().size(), told) << c.typed;
            EXPECT_EQ(StoredNumber(key), c.value) << c.typed;
        }
    }
    d.Unload();
    // frmDeducts holds the unit to the range of its own series.
    UnitState& u = Unit();
    // Taken after the defaults dialog is gone, so the last comparison covers frmDeducts alone.
    const std::string stored = File();
    for (const Case& c : cases) {
        // The unit's hinge type stands for the series here: 1 gives the range of the first and 4
        // that of the second.
        u.HngType = c.series == 0 ? 1 : 4;
        // Set anew for every row, so a refusal must leave exactly 3 and an entry accepted earlier
        // cannot pass for it.
        u.HngEdge = 3;
        frmDeducts& dialog = OpenDeducts();
        forms::ComboBox& box = dialog.Door.Box("mHngEdge");
        const size_t told = Shown().size();
        Enter(box, c.typed);
        EXPECT_EQ(u.HngEdge, *c.told ? 3 : c.value) << c.series << " " << c.typed;
        EXPECT_EQ(Shown().size(), told + (*c.told ? 1 : 0)) << c.typed;
        if (*c.told) {
            EXPECT_EQ(dialog.ActiveControl(), &box) << c.typed;
        }
        // Replaces refused text with a size both series allow before the dialog is unloaded.
        box.SetText("3");
        dialog.Unload();
    }
    EXPECT_EQ(File(), stored) << "frmDeducts stores nothing";
}

TEST_F(PivotHingeDeductsTest, UseDefaultsGivesTheSeriesNotchAndTheStandardGaps) {
    UnitState& u = Unit();
    // The values are moved off the standard ones first, so each button has something to put back.
    u.HngType = 1, u.nchType = 1, u.nchHole = .625, u.nchSpan = 3, u.nchEdge = 2, u.HngEdge = 5;
    u.drBtmGap = .5, u.drDeduct = .5, u.drTopGap = .5, u.drHdrGap = .5;
    frmDeducts& d = OpenDeducts();
    EXPECT_EQ(Shows(d.Door.Box("HdrGap")), .5);
    EXPECT_EQ(Shows(d.Door.Box("mHngEdge")), 5);
    d.Door.cmdRestore3.UserClick();
    EXPECT_EQ(u.nchType, 0);
    EXPECT_EQ((Sixes{u.nchHole, u.nchSpan, u.nchEdge, u.HngEdge}), (Sixes{.5, 1.875, 1.25, 1.75}));
    d.Door.cmdRestore.UserClick();
    EXPECT_EQ((Sixes{u.drBtmGap, u.drDeduct, u.drTopGap, u.drHdrGap}),
              (Sixes{.4375, .375, .4375, .125}));
    // Restoring must not run into the range messages.
    EXPECT_TRUE(Shown().empty());
    Enter(d.Door.Box("HdrGap"), "1/4");
    EXPECT_EQ(u.drHdrGap, .25);
    d.cmdClose.UserClick();
    EXPECT_EQ(form.deductChecks, 1);
    EXPECT_EQ(form.notchChecks, 1);
    // The button asks the unit for its series: with type 4 the same click gives a span of 2 and an
    // edge of 1.625 instead of 1.875 and 1.25.
    u.HngType = 4;
    OpenDeducts().Door.cmdRestore3.UserClick();
    EXPECT_EQ((Sixes{u.nchHole, u.nchSpan, u.nchEdge, u.HngEdge}), (Sixes{.5, 2, 1.625, 2}));
    deducts->Unload();
    EXPECT_EQ(File(), "");

    // The Door tab's buttons store the same, under the series' keys.
    HeavyGlassDefaults& tab = DoorTab();
    tab.Door->hingeType->UserPick(1);
    Pick(*tab.Door->mNchType, "Tabless");
    // Stores a size other than the standard 2, so that the button's write can be told from what
    // was there.
    Enter(tab.Door->Box("mNchSpan"), "2 1/2");
    EXPECT_EQ(StoredNumber("HdNchSpan"), 2.5);
    tab.Door->cmdRestore3.UserClick();
    EXPECT_EQ(tab.Door->mNchType->Text(), "Tabbed");
    // The button writes the type as 0 over the stored 1; it does not delete the key.
    EXPECT_EQ(Stored("HdNchType"), "0");
    EXPECT_EQ((Sixes{StoredNumber("HdNchHole"), StoredNumber("HdNchSpan"),
                     StoredNumber("HdNchEdge"), StoredNumber("HdHngEdge")}),
              (Sixes{.5, 2, 1.625, 2}));
    // Moves the header's gap to .375 first, so the .125 expected below must come from the button.
    Enter(tab.Door->Box("HdrGap"), "3/8");
    EXPECT_EQ(StoredNumber("drHdrGap"), .375);
    tab.Door->cmdRestore.UserClick();
    EXPECT_EQ((Sixes{StoredNumber("drBtmGap"), StoredNumber("drDeduct"), StoredNumber("drTopGap"),
                     StoredNumber("drHdrGap")}),
              (Sixes{.4375, .375, .4375, .125}));
    EXPECT_EQ(StoredNumber("StdNchType"), -1) << "the other series keeps its own";
}

}  // namespace
}  // namespace heavyglass
