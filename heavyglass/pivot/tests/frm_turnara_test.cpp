#include "heavyglass/pivot/frm_turnara.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/box_lines.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

class FrmTurnaraTest : public ::testing::Test {
  protected:
    ~FrmTurnaraTest() override { run.CloseForms(); }
    // A Curb to Soffit door of that size in Clear, hinged left.
    frmTurnara& Door(const char* width, const char* height) {
        auto& f = static_cast<frmTurnara&>(run.host.Adopt(std::make_unique<frmTurnara>()));
        f.Show();
        f.DoorStyle.SetListIndex(0);
        f.cmbColor.SetListIndex(0);
        f.cmbDrGlass.SetText("Clear");
        f.txtDoorWidth.SetText(width);
        f.txtTotal.SetText(width);
        f.txtDrHeight.SetText(height);
        f.txtUnitHeight.SetText(height);
        f.display();
        return f;
    }
    static std::vector<std::string> Lines(const forms::TextBox& box) {
        return testing::BoxLines(box);
    }
    static bool Has(const forms::TextBox& box, const std::string& line) {
        return testing::BoxHas(box, line);
    }

    testing::ProgramRun run{kTurnara, testing::ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();
};

constexpr const char* kTooWide38 = "! Door width exceeded. (36 max for 3/8 units)";

TEST_F(FrmTurnaraTest, TheDoorIsHeldToItsWidthAndWeight) {
    frmTurnara& f = Door("36.5", "80");
    EXPECT_FALSE(Has(f.limits.txtError, kTooWide38));
    f.txtDoorWidth.SetText("36.5625");
    f.display();
    EXPECT_TRUE(Has(f.limits.txtError, kTooWide38));
    // KD door glass: the door's own lines are warnings.
    f.ckGlassKD.SetValue(forms::vbChecked);
    EXPECT_FALSE(Has(f.limits.txtError, kTooWide38));
    EXPECT_TRUE(Has(f.limits.txtWarn, kTooWide38));
    // Half-inch glass: 32 and 120 lb.
    f.ckGlassKD.SetValue(forms::vbUnchecked);
    u.TvnHalf = true;
    f.txtDoorWidth.SetText("36");
    f.display();
    EXPECT_TRUE(Has(f.limits.txtError, "! Door width exceeded. (32 max for 1/2 units)"));
    EXPECT_TRUE(Has(f.limits.txtError, "! Door weight exceeded. (120 lb max)"));
    // The form shows its glass by its background: light peach for 1/2.
    EXPECT_EQ(f.BackColor(), 0x00C0EEFF);
    EXPECT_EQ(f.ckKOVglass.BackColor(), f.BackColor());
    // French: each leaf is held.
    u.TvnHalf = false;
    f.txtDoorWidth.SetText("73");
    f.optFrench.SetValue(true);
    EXPECT_FALSE(Has(f.limits.txtError, kTooWide38));
    EXPECT_EQ(f.BackColor(), 0x00C0FFFF);  // light yellow for 3/8
}

TEST_F(FrmTurnaraTest, AFrenchPairIsWeighedByTheLeafAndTheOpeningByTheDoor) {
    frmTurnara& f = Door("62", "84");
    u.TvnHalf = true;
    f.optFrench.SetValue(true);
    // 1/2 glass: (width - 3/8) x (84 - 3/8) at 0.046 lb a square inch, half a leaf.
    const struct {
        const char* width;
        double pair;
        bool refused;
    } cases[] = {{"62", 237.04, false}, {"64", 244.77, true}};
    for (const auto& c : cases) {
        f.txtDoorWidth.SetText(c.width);
        f.txtTotal.SetText(c.width);
        f.display();
        EXPECT_DOUBLE_EQ(modTurnara::DoorWeight(), c.pair) << c.width;
        EXPECT_EQ(Has(f.limits.txtError, "! Door weight exceeded. (120 lb max)"), c.refused)
            << c.width;
    }
    const struct {
        const char* total;
        bool greater, less;
    } openings[] = {{"64.0625", true, false}, {"63.9375", false, true}, {"64", false, false}};
    for (const auto& o : openings) {
        f.txtTotal.SetText(o.total);
        f.display();
        EXPECT_EQ(Has(f.limits.txtWarn, "! Total opening is greater than door plus inlines."),
                  o.greater)
            << o.total;
        EXPECT_EQ(Has(f.limits.txtWarn, "! Total opening is less than door plus inlines."), o.less)
            << o.total;
    }
}

TEST_F(FrmTurnaraTest, TheDoorHeightIsHeldToTheGlass) {
    frmTurnara& f = Door("20", "130.25");
    EXPECT_EQ(Lines(f.limits.txtError), std::vector<std::string>{}) << f.limits.txtError.Text();
    f.txtDrHeight.SetText("130.3125");
    f.display();
    EXPECT_TRUE(
        Has(f.limits.txtError, "! Glass height exceeded for Clear glass.  Max Height = 130"));
    // The limit line is followed by an empty line.
    EXPECT_NE(f.limits.txtError.Text().find("Max Height = 130\r\n\r\n"), std::string::npos);
}

// An empty size is named, and the way on is refused with a word, not silently.
TEST_F(FrmTurnaraTest, AnEmptySizeIsNamedAndTheWayOnRefused) {
    frmTurnara& f = Door("30", "");
    EXPECT_TRUE(Has(f.limits.txtError, "! Enter Door Height"));
    EXPECT_TRUE(Has(f.limits.txtError, "! Enter Unit Height"));
    run.host.Answer("Correct errors before continuing", "OK");
    EXPECT_TRUE(f.CheckErrors());
    ASSERT_FALSE(run.host.Boxes().empty());
    EXPECT_EQ(run.host.Boxes().back().text, "Correct errors before continuing");
    EXPECT_EQ(u.EntryErrorFlag, 1);
}

// A settings value the load cannot read is named with its file, section and
// key, and the default stands in for it.
TEST_F(FrmTurnaraTest, AnUnreadableSettingIsNamedAndItsDefaultUsed) {
    const std::string ini = Start().SettingsPath;
    modINI::WriteSetting("Turnara", "drBtmGap", "3/8in", ini);
    modINI::WriteSetting("Turnara", "gtgOpt", "two", ini);
    modINI::WriteSetting("Turnara", "walldLow", "3/16", ini);
    run.host.AnswerOthers(std::string("OK"));
    Door("30", "80");
    std::vector<std::string> told;
    for (const auto& box : run.host.Boxes())
        if (box.title == "Settings") told.push_back(box.text);
    auto line = [&ini](const char* value, const char* key, const char* kind, const char* def) {
        return "The settings file " + ini + " holds \"" + value + "\" for " + key +
               " in section [Turnara], which is not " + kind + ". The default \"" + def +
               "\" is used.";
    };
    EXPECT_EQ(told, (std::vector<std::string>{line("two", "gtgOpt", "a whole number", "0"),
                                              line("3/8in", "drBtmGap", "a number", ".375"),
                                              line("3/16", "walldLow", "a number", ".1875")}));
    EXPECT_EQ(u.drBtmGap, 0.375);
    EXPECT_EQ(u.GtgOpenClosed, 0);
    EXPECT_EQ(u.walldLow, 0.1875);
}

// A panel is held to the glass's width as the door is.
TEST_F(FrmTurnaraTest, PanelsAreHeldToTheGlassWidth) {
    frmTurnara& f = Door("30", "80");
    PanelSlot& panel = u.RightSlots[0];
    panel.Kind = "Lev Inline";
    panel.Width = 74;
    panel.HeightL = panel.HeightR = 80;
    panel.Post = 180;
    u.RightSlots[1].Kind = "Wall";
    f.display();
    EXPECT_TRUE(Has(f.limits.txtError, "! Glass width exceeded for Clear glass. Max Width = 72"))
        << f.limits.txtError.Text();
    panel.Width = 70;
    f.display();
    EXPECT_FALSE(Has(f.limits.txtError, "! Glass width exceeded for Clear glass. Max Width = 72"));
}

// The stock lite fits the door to it; the inline panels beside it take up
// the change, half each, when the dealer says so.
TEST_F(FrmTurnaraTest, AStockLiteResizesTheDoorAndThePanelsTakeTheChange) {
    frmTurnara& f = Door("32", "80");
    for (auto* side : {&u.LeftSlots, &u.RightSlots}) {
        (*side)[0].Kind = "Lev Inline";
        (*side)[0].Width = 14;
        (*side)[0].HeightL = (*side)[0].HeightR = 80;
    }
    f.txtTotal.SetText("60");
    run.host.Answer("Adjust the left and right panels equally", "Yes");
    f.cmbSG.SetListIndex(1);
    EXPECT_EQ(f.txtDoorWidth.Text(), "30");
    EXPECT_DOUBLE_EQ(u.LeftSlots[0].Width, 15);
    EXPECT_DOUBLE_EQ(u.RightSlots[0].Width, 15);
    EXPECT_EQ(f.txtTotal.Text(), "60");
    ASSERT_FALSE(run.host.Boxes().empty());
    EXPECT_EQ(run.host.Boxes()[0].title, "Door width changed by -2\"");
    // The soffit door's height: the lite, the bottom gap and the style's gap.
    EXPECT_EQ(f.txtDrHeight.Text(), "70.75");
    // The unit height follows, and the panels beside the door with it.
    EXPECT_EQ(f.txtUnitHeight.Text(), "70.75");
    for (const PanelSlot* s : {&u.LeftSlots[0], &u.RightSlots[0]})
        EXPECT_DOUBLE_EQ(s->HeightL + s->HeightR, 2 * 70.75);
    // The header is no top button: the door style "Curb to Header" sets it.
    EXPECT_EQ(f.optTop.Find(5), nullptr);
}

// A change that spoils the stock lite beside a level inline offers it again.
TEST_F(FrmTurnaraTest, AChangeThatSpoilsTheStockLiteOffersItAgain) {
    frmTurnara& f = Door("30", "80");
    for (auto* side : {&u.LeftSlots, &u.RightSlots}) {
        (*side)[0].Kind = "Lev Inline";
        (*side)[0].Width = 15;
        (*side)[0].HeightL = (*side)[0].HeightR = 70.75;
    }
    f.cmbSG.SetListIndex(1);
    ASSERT_FALSE(mGlass::GlassPieces().StockDoorPart.empty()) << "the lite is stock as fitted";
    const size_t before = run.host.Boxes().size();
    run.host.Answer("Configuration changes make this door glass no longer stock.", "No");
    f.txtDrHeight.SetText("80");
    f.display();
    ASSERT_EQ(run.host.Boxes().size(), before + 1);
    EXPECT_EQ(run.host.Boxes().back().title, f.cmbSG.List(1));
    EXPECT_EQ(u.StockLiteIndex, 0);
    // Declined, it is not offered again.
    f.display();
    EXPECT_EQ(run.host.Boxes().size(), before + 1);
}

// A panel beside the door, for the checks and choices that need one.
void AddPanel(UnitState& u, const char* kind = "Lev Inline") {
    PanelSlot& panel = u.LeftSlots[0];
    panel.Kind = kind;
    panel.Width = 20;
    panel.HeightL = panel.HeightR = 80;
    panel.Post = 180;
    panel.GlassKD = true;
    u.LeftSlots[1].Kind = "Wall";
}

TEST_F(FrmTurnaraTest, KdGlassClearsTheKdBoxesOfEverySlotAndKeepsTheSlots) {
    frmTurnara& f = Door("30", "80");
    AddPanel(u);
    u.RightSlots[5].GlassKD = true;
    f.ckGlassKD.SetValue(forms::vbChecked);
    f.cmbDrGlass.SetText("KD");
    EXPECT_EQ(u.LeftSlots.size(), static_cast<size_t>(kSlotCount));
    EXPECT_EQ(u.RightSlots.size(), static_cast<size_t>(kSlotCount));
    EXPECT_FALSE(u.LeftSlots[0].GlassKD || u.RightSlots[5].GlassKD);
    EXPECT_FALSE(f.ckGlassKD.Visible());
    EXPECT_EQ(f.ckGlassKD.Value(), forms::vbUnchecked);
    f.cmbDrGlass.SetText("Clear");
    EXPECT_TRUE(f.ckGlassKD.Visible());
    EXPECT_EQ(u.DoorGlassIndex, 1);
}

TEST_F(FrmTurnaraTest, KeepingTheManualClampsKeepsTheEdgeTheyWerePlacedFor) {
    frmTurnara& f = Door("30", "80");
    AddPanel(u);
    f.optTop(4).SetValue(true);
    ASSERT_EQ(u.AtTop, 4);
    u.ManualClamps = {{"Left panel(0)", "GTW", "Top(3)", "8", "Left(1)"}};
    run.host.Answer("Do you want to delete manual clamps located to top of panels", "No");
    f.optTop(1).SetValue(true);
    EXPECT_EQ(u.AtTop, 4);
    EXPECT_TRUE(f.optTop(4).Value());
    EXPECT_EQ(u.ManualClamps.size(), 1u);
    run.host.Answer("Do you want to delete manual clamps located to top of panels", "Yes");
    f.optTop(1).SetValue(true);
    EXPECT_EQ(u.AtTop, 1);
    EXPECT_TRUE(u.ManualClamps.empty() || u.ManualClamps[0].Deleted);
}

TEST_F(FrmTurnaraTest, TurningManualPlacementOffAsksOnlyWhileManualClampsStand) {
    frmTurnara& f = Door("30", "80");
    AddPanel(u);
    forms::Menu& manual = *f.menus.mnuManualClamp;
    manual.Click();
    manual.Click();
    EXPECT_FALSE(u.manualClamps);
    EXPECT_TRUE(run.host.Boxes().empty());
    manual.Click();
    u.ManualClamps = {{"Left panel(0)", "GTW", "Bottom(4)", "8", "Left(1)"}};
    run.host.Answer("Do you want to delete manual Clamps", "No");
    manual.Click();
    EXPECT_TRUE(u.manualClamps);
    EXPECT_TRUE(manual.Checked());
    EXPECT_EQ(u.ManualClamps.size(), 1u);
    run.host.Answer("Do you want to delete manual Clamps", "Yes");
    manual.Click();
    EXPECT_FALSE(u.manualClamps);
    EXPECT_TRUE(u.ManualClamps.empty());
}

TEST_F(FrmTurnaraTest, ARobeHookByTheEdgeIsNamedAndKept) {
    frmTurnara& f = Door("30", "80");
    AddPanel(u);
    u.ManualHooks = {{"Left panel(0)", 1, 6}, {"Left panel(0)", 10, 6}};
    f.display();
    EXPECT_TRUE(Has(f.limits.txtError,
                    "! Robe hook on Left panel(0): 1\" from the edge is within 1 1/2\" of the "
                    "panel's edge."))
        << f.limits.txtError.Text();
    EXPECT_FALSE(u.ManualHooks[0].Deleted || u.ManualHooks[1].Deleted);
    u.ManualHooks[0].Over = 4;
    f.display();
    EXPECT_FALSE(Has(f.limits.txtError,
                     "! Robe hook on Left panel(0): 1\" from the edge is within 1 1/2\" of the "
                     "panel's edge."));
}

// A unit opened from a quote's own file in the quote folder is that quote,
// however the path is spelt; any other file is none, and is offered only as
// a new quote, never as one whose Yes would save nothing.
TEST_F(FrmTurnaraTest, AFileIsTheQuoteItsNameAndFolderSay) {
    struct Case {
        const char* file;  // below the program folder
        const char* quote;
    } const cases[] = {
        {"Quotes/12345.xml", "12345"},
        {"Settings/../Quotes/12345.xml", "12345"},
        {"Quotes/job12345.xml", ""},
        {"Settings/12345.xml", ""},
    };
    frmTurnara& f = Door("30", "80");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        u.UnitFilePath = run.home / c.file;
        u.CurrentQuote.clear();
        u.CutSheetQuote = "before";
        f.menus.mnuSave->SetEnabled(true);
        u.OptionsConfirmed = true;
        const size_t shown = run.host.Boxes().size();
        run.host.Answer(*c.quote ? "Save changes to this quote?" : "Save as a new quote?",
                        *c.quote ? "Yes" : "No");
        std::string number;
        f.AskSaveQuote(number);
        ASSERT_EQ(run.host.Boxes().size(), shown + 1);
        EXPECT_EQ(run.host.Boxes().back().title, std::string("Quote: ") + c.quote);
        EXPECT_EQ(u.CutSheetQuote, *c.quote ? c.quote : "before");
        EXPECT_EQ(u.CurrentQuote, c.quote);
    }
}

// Slots taken as a file brings them: no panel entry.
void TakeSlots(frmTurnara& f, bool left, std::initializer_list<const char*> kinds) {
    f.loading = true;
    int j = 0;
    for (const char* kind : kinds) {
        (left ? f.panels.cmbLeftOfDoor : f.panels.cmbRightOfDoor)(j).SetText(kind);
        left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j);
        ++j;
    }
    f.loading = false;
}

using Clamp = std::tuple<int, float, int>;  // edge, offset, from
std::vector<Clamp> BottomClamps(bool left, int panel) {
    std::vector<Clamp> found;
    const AutoFittingLists& fit = AutoFittings();
    for (const AutoClampEntry& c : left ? fit.LeftAutoClamps : fit.RightAutoClamps)
        if (c.Panel == panel && c.Edge != 3) found.emplace_back(c.Edge, c.Offset, c.MeasuredFrom);
    return found;
}

TEST_F(FrmTurnaraTest, TheBottomClipsOfAPanelGoByItsWidthAndSide) {
    frmTurnara& f = Door("30", "80");
    f.optBtm(3).SetValue(true);
    struct Case {
        bool left;
        const char* kind;
        double width, seat, seat2;
        std::vector<Clamp> clamps;
    };
    const Case cases[] = {
        {false, "Lev Return", 30, 0, 0, {{4, 6, 1}, {4, 6, 2}}},
        {false, "Lev Return", 12, 0, 0, {{4, 6, 2}}},
        {false, "Lev Return", 3, 0, 0, {}},
        {true, "Lev Return", 12, 0, 0, {{4, 6, 1}}},
        {false, "But Nch Return", 20, 6, 2, {{4, 3, 1}}},
        // The left side mirrors the right: a seat of 6 holds its clamps.
        {true, "But Nch Return", 20, 6, 6, {{4, 3, 2}, {5, 3, 1}}},
    };
    for (const Case& c : cases) {
        TakeSlots(f, c.left, {c.kind, "Wall"});
        PanelSlot& s = (c.left ? u.LeftSlots : u.RightSlots)[0];
        s.Width = c.width, s.ButtressWidth = c.seat, s.ButtressWidth2 = c.seat2;
        s.HeightL = s.HeightR = 80, s.ButtressHeight = 10, s.Post = 90;
        f.display();
        EXPECT_EQ(BottomClamps(c.left, 0), c.clamps) << c.kind << " " << c.width << " " << c.left;
        TakeSlots(f, c.left, {"Wall"});
    }
}

// The wall clamps of a level right panel against a plain wall, at the
// clamp distance from its top (and, for clips, from its bottom too).
TEST_F(FrmTurnaraTest, TheWallClampsOfAPanelGoByTheWallChoiceAndItsOptions) {
    frmTurnara& f = Door("30", "80");
    TakeSlots(f, false, {"Lev Return", "Wall"});
    PanelSlot& s = u.RightSlots[0];
    s.Width = 20, s.HeightL = s.HeightR = 80, s.Post = 90;
    u.ClampEdge = u.HngEdge = 8;
    using Entry = std::tuple<int, int, int, float, int>;  // panel, type, edge, offset, from
    struct Case {
        int wall;
        bool offset, large, mouseEar;
        std::vector<Entry> clamps;
    };
    const Case cases[] = {
        {3, false, false, false, {{0, 8, 2, 8, 3}, {0, 8, 2, 8, 4}}},
        {3, true, false, false, {{0, 19, 2, 8, 3}, {0, 19, 2, 8, 4}}},
        {4, true, false, false, {{0, 11, 2, 8, 3}}},
        {4, true, true, false, {{0, 17, 2, 8, 3}}},
        {4, true, true, true, {{0, 18, 2, 8, 3}}},
    };
    for (const Case& c : cases) {
        u.OffsetClamps = c.offset, u.LargeWallClamps = c.large, u.MouseEarLarge = c.mouseEar;
        f.optWall(c.wall).SetValue(true);
        f.display();
        std::vector<Entry> found;
        for (const AutoClampEntry& e : AutoFittings().RightAutoClamps)
            if (e.Edge == 2)
                found.emplace_back(e.Panel, e.ClampType, e.Edge, e.Offset, e.MeasuredFrom);
        EXPECT_EQ(found, c.clamps) << c.wall << c.offset << c.large << c.mouseEar;
    }
}

// Each edge choice sets its glass deduct by the install style.
TEST_F(FrmTurnaraTest, TheEdgeChoicesSetTheirDeductsByTheInstallStyle) {
    frmTurnara& f = Door("30", "80");
    auto choose = [](forms::OptionButton& other, forms::OptionButton& choice) {
        other.SetValue(true);
        choice.SetValue(true);
    };
    // Lift and drop: a Hi Profile bottom sits 1/2 up whatever setbHigh says.
    u.setbHigh = 0.25;
    u.PanelInstall = 2;
    choose(f.optBtm(1), f.optBtm(2));
    EXPECT_DOUBLE_EQ(u.BtmGap, 0.5);
    u.setbHigh = 0.125;
    u.PanelInstall = 0;
    choose(f.optBtm(1), f.optBtm(2));
    EXPECT_DOUBLE_EQ(u.BtmGap, 0.1875);
    choose(f.optWall(1), f.optWall(7));
    EXPECT_DOUBLE_EQ(u.WallGap, 0.4375);
    // Not to the soffit, an open or sleeve-over top stays 1 1/2 below a unit
    // as tall as the door, and takes nothing off a taller one.
    for (int top : {0, 6}) {
        f.txtUnitHeight.SetText("80");
        choose(f.optTop(top == 0 ? 6 : 0), f.optTop(top));
        EXPECT_DOUBLE_EQ(u.TopGap, 1.5) << top;
        f.txtUnitHeight.SetText("90");
        choose(f.optTop(top == 0 ? 6 : 0), f.optTop(top));
        EXPECT_DOUBLE_EQ(u.TopGap, 0) << top;
    }
    // Slide-in U-channels: an open top leaves the channel's room.
    u.PanelInstall = 1;
    choose(f.optTop(6), f.optTop(0));
    EXPECT_DOUBLE_EQ(u.TopGap, 0.375);
}

// The dealer types into a box and leaves it.
void Enter(forms::TextBox& box, const char* text, forms::Control& next) {
    box.SetFocus();
    box.UserText(text);
    next.SetFocus();
}

TEST_F(FrmTurnaraTest, SizesAreReadAsSixteenthsOrRefusedWithTheBoxReset) {
    frmTurnara& f = Door("30", "80");
    // A wall-block door takes its unit height; the inline stands to its right.
    f.DoorStyle.SetListIndex(modTurnara::kCurbToWallBlock);
    u.RightSlots[0].Kind = "Lev Inline";
    u.RightSlots[0].Width = 14;
    // The right-edge boxes show with a curb out of level.
    u.drLevVal = 0.5;
    f.display();
    run.host.AnswerOthers(std::string("OK"));
    struct Case {
        forms::TextBox* box;
        const char *typed, *shown, *refusal;
    };
    const Case cases[] = {
        {&f.txtDoorWidth, "36 1/2", "36.5", nullptr},
        {&f.txtDoorWidth, "36.03", "36.0625", nullptr},
        {&f.txtDoorWidth, "abc", "0", "Width Not a valid 16th"},
        {&f.txtTotal, "50 1/2", "50.5", nullptr},
        // An unreadable total falls back to the door width.
        {&f.txtTotal, "abc", "30", "Width Not a valid 16th"},
        {&f.txtUnitHeight, "abc", "0", "Height Not a valid 16th"},
        {&f.txtDrHeight2, "abc", "0", "Height Not a valid 16th"},
    };
    for (const Case& c : cases) {
        f.txtDoorWidth.SetText("30");
        const size_t before = run.host.Boxes().size();
        Enter(*c.box, c.typed, f.cmdLevel);
        EXPECT_EQ(c.box->Text(), c.shown) << c.typed;
        const auto& boxes = run.host.Boxes();
        if (!c.refusal) continue;
        // The box's own message alone, none of the reader's before it.
        ASSERT_EQ(boxes.size(), before + 1) << c.typed;
        EXPECT_EQ(boxes.back().text, c.refusal);
        EXPECT_EQ(boxes.back().title, "Error");
        EXPECT_EQ(f.ActiveControl(), c.box) << c.typed;
    }
    // A door width accepted sets the total to it with the inline beside it.
    // (The right height refused stands at 0, which would put the left one
    // below the curb: a height that is no size either.)
    f.txtDrHeight2.SetText("80.5");
    Enter(f.txtDoorWidth, "36 1/2", f.cmdLevel);
    EXPECT_EQ(f.txtTotal.Text(), "50.5");
}

// Panels beside the door, one slot each side, as tall as given.
void PanelsEachSide(UnitState& u, double height) {
    for (auto* side : {&u.LeftSlots, &u.RightSlots}) {
        PanelSlot& s = (*side)[0];
        s.Kind = "Lev Inline";
        s.Width = 20;
        s.HeightL = s.HeightR = height;
        s.Post = 180;
        (*side)[1].Kind = "Wall";
    }
}

TEST_F(FrmTurnaraTest, AUnitHeightChangeMovesEveryPanelOrNone) {
    frmTurnara& f = Door("30", "80");
    f.DoorStyle.SetListIndex(modTurnara::kCurbToWallBlock);
    PanelsEachSide(u, 80);
    f.txtUnitHeight2.SetText("80");
    Enter(f.txtUnitHeight, "84", f.cmdLevel);
    for (const PanelSlot* s : {&u.LeftSlots[0], &u.RightSlots[0]})
        EXPECT_EQ(std::pair(s->HeightL, s->HeightR), std::pair(84.0, 84.0));
    EXPECT_EQ(f.txtUnitHeight2.Text(), "84");
    // One panel past the glass's height refuses the whole change.
    f.cmbDrGlass.SetText("Rain");
    Enter(f.txtUnitHeight, "80", f.cmdLevel);
    u.RightSlots[0].HeightL = 81;
    run.host.Answer("! Glass height exceeded for Rain glass.  Max Height = 84", "OK");
    Enter(f.txtUnitHeight, "84", f.cmdLevel);
    EXPECT_EQ(f.txtUnitHeight.Text(), "80");
    EXPECT_EQ(f.txtUnitHeight2.Text(), "80");
    EXPECT_EQ(u.RightSlots[0].HeightL, 81);
    EXPECT_EQ(u.LeftSlots[0].HeightR, 80);
}

TEST_F(FrmTurnaraTest, ASoffitOrHeaderDoorIsAsTallAsItsUnit) {
    struct Case {
        int style;
        const char* unitAfter;
    };
    for (const Case& c :
         {Case{0, "90"}, {modTurnara::kCurbToHeader, "90"}, {modTurnara::kCurbToWallBlock, "96"}}) {
        frmTurnara& f = Door("30", "96");
        f.DoorStyle.SetListIndex(c.style);
        PanelsEachSide(u, 96);
        Enter(f.txtDrHeight, "90", f.cmdLevel);
        EXPECT_EQ(f.txtUnitHeight.Text(), c.unitAfter) << c.style;
        f.Unload();
    }
}

// The right door height entered places the left one below it by the curb's level.
TEST_F(FrmTurnaraTest, TheRightDoorHeightKeepsTheCurbsLevel) {
    frmTurnara& f = Door("30", "80");
    u.drLevVal = 0.5;
    f.display();
    ASSERT_TRUE(f.txtDrHeight2.Visible());
    Enter(f.txtDrHeight2, "82 1/2", f.cmdLevel);
    EXPECT_EQ(f.txtDrHeight.Text(), "82");
    EXPECT_EQ(f.txtDrHeight2.Text(), "82.5");
}

TEST_F(FrmTurnaraTest, TheLevelDetailMovesTheDoorsEdgeAndThePanelsWithIt) {
    frmTurnara& f = Door("30", "80");
    PanelsEachSide(u, 80);
    f.txtDrHeight2.SetText("80");
    f.txtUnitHeight2.SetText("80");
    u.drLevSide = "Left";
    run.host.onModal = [](forms::Form& form) {
        auto* d = dynamic_cast<frmLevelDetail*>(&form);
        if (!d) return;
        d->cmbLevelMovement.UserPick(d->cmbLevelMovement.FindEntry("Rise"));
        d->txtLevelValue.SetFocus();
        d->txtLevelValue.UserText("1/4");
        d->cmdOK.UserClick();
    };
    f.cmdLevel.UserClick();
    EXPECT_EQ(f.txtDrHeight.Text(), "79.75");
    EXPECT_EQ(u.drLevVal, 0.25);
    // The left panels follow their edge down; the right ones keep theirs.
    EXPECT_EQ(u.LeftSlots[0].HeightR, 79.75);
    EXPECT_EQ(u.RightSlots[0].HeightL, 80);
}

TEST_F(FrmTurnaraTest, TheExtraHardwareKeepsOnlyWhatTheFinishIsMadeIn) {
    frmTurnara& f = Door("30", "80");
    struct Case {
        int colour;
        std::array<int32_t, 5> kept;
    };
    for (const Case& c : {Case{0, {1, 2, 3, 4, 5}}, {11, {1, 2, 3, 4, 0}}, {12, {0, 0, 0, 4, 0}}}) {
        for (int i = 0; i < 5; ++i) u.xHardware[i] = i + 1;
        u.ColorCode = c.colour;
        f.display();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(u.xHardware[i], c.kept[i]) << c.colour << " " << i;
    }
}

TEST_F(FrmTurnaraTest, AFinishFromTheListDropsTheCustomColour) {
    frmTurnara& f = Door("30", "80");
    // While a unit is read in, its colour's name is shown with the finish.
    f.loading = true;
    f.txtColor.SetText("Copper");
    f.cmbColor.SetListIndex(1);
    EXPECT_TRUE(f.txtColor.Visible());
    EXPECT_EQ(f.txtColor.Text(), "Copper");
    f.loading = false;
    u.ColorCode = 15;
    f.txtColor.SetText("Copper");
    f.txtColor.SetVisible(true);
    f.cmbColor.SetListIndex(4);
    EXPECT_EQ(u.ColorCode, 7);
    EXPECT_FALSE(f.txtColor.Visible());
    EXPECT_EQ(f.txtColor.Text(), "");
}

TEST_F(FrmTurnaraTest, TheInstallStylesSuitTheDoorStyle) {
    frmTurnara& f = Door("30", "80");
    PanelsEachSide(u, 80);
    auto styles = [&f] {
        std::vector<std::string> names;
        for (int i = 0; i < f.cmbPanelInstallStyle.ListCount(); ++i)
            names.push_back(f.cmbPanelInstallStyle.List(i));
        return names;
    };
    // A wall-block door as tall as its panels: nothing slides in above it.
    f.DoorStyle.SetListIndex(modTurnara::kCurbToWallBlock);
    EXPECT_EQ(styles(), (std::vector<std::string>{kInstallStyleNames[2], kInstallStyleNames[3],
                                                  kInstallStyleNames[4]}));
    EXPECT_EQ(u.PanelInstall, 2);
    // Taller panels take every style.
    f.txtUnitHeight.SetText("90");
    f.DoorStyle_Click();
    EXPECT_EQ(styles().size(), 5u);
    f.DoorStyle.SetListIndex(0);
    EXPECT_EQ(styles(), (std::vector<std::string>{kInstallStyleNames[0], kInstallStyleNames[1],
                                                  kInstallStyleNames[3], kInstallStyleNames[4]}));
    EXPECT_EQ(f.cmbPanelInstallStyle.ListIndex(), 0);
    f.DoorStyle.SetListIndex(modTurnara::kCurbToHeader);
    EXPECT_FALSE(f.cmbPanelInstallStyle.Visible());
    EXPECT_EQ(u.AtTop, kHeader);
}

TEST_F(FrmTurnaraTest, AWallBlockDoorStandsAgainstTheWallOnItsHingeSide) {
    frmTurnara& f = Door("30", "80");
    f.OptHngRight.SetValue(true);
    f.DoorStyle.SetListIndex(modTurnara::kCurbToWallBlock);
    EXPECT_EQ(f.panels.cmbRightOfDoor(0).Text(), "Wall");
    EXPECT_FALSE(f.panels.cmbRightOfDoor(0).Enabled());
    EXPECT_TRUE(f.panels.cmbLeftOfDoor(0).Enabled());
    f.OptHngLeft.SetValue(true);
    EXPECT_TRUE(f.panels.cmbRightOfDoor(0).Enabled());
    EXPECT_FALSE(f.panels.cmbLeftOfDoor(0).Enabled());
}

TEST_F(FrmTurnaraTest, TheDoorLeavesStandOnTheirPivots) {
    frmTurnara& f = Door("61.0625", "80");
    u.drLevVal = 1;
    f.optFrench.SetValue(true);
    f.display();
    const scene::PlanModel& m = scene::Scene();
    ASSERT_GE(m.Elements.size(), 2u);
    const scene::PlanElement& one = m.Elements[0];
    const scene::PlanElement& two = m.Elements[1];
    EXPECT_EQ(one.Kind, "Door1");
    EXPECT_EQ(two.Kind, "Door2");
    EXPECT_DOUBLE_EQ(one.DoorRightLevel, 0.5);
    EXPECT_FLOAT_EQ(two.HeightInches - one.HeightInches, 0.5f);
    EXPECT_EQ(one.Hinges.size(), 2u);
    EXPECT_TRUE(one.DoorFittings.empty());
    EXPECT_TRUE(f.cmdFrench.Visible());
    // Hinged again: one leaf, no French sizes.
    f.OptHngLeft.SetValue(true);
    EXPECT_EQ(f.D1(), 0);
    EXPECT_EQ(f.D2(), 0);
    EXPECT_FALSE(f.cmdFrench.Visible());
    // A wall-block door has its block; without its glass, neither.
    f.DoorStyle.SetListIndex(modTurnara::kCurbToWallBlock);
    EXPECT_EQ(scene::Scene().Elements.at(0).DoorFittings.size(), 1u);
    f.optNoDoor.SetValue(forms::vbChecked);
    EXPECT_EQ(scene::Scene().Elements.at(0).Kind, "Door");
    EXPECT_TRUE(scene::Scene().Elements.at(0).Hinges.empty());
}

// An in-house user opening a unit whose door and panels are all KD gets KD
// glass; a dealer gets the unit as it was.
TEST_F(FrmTurnaraTest, AnAllKdUnitOpensInKdGlassForInHouseUsersOnly) {
    frmTurnara& f = Door("30", "80");
    PanelsEachSide(u, 80);
    for (bool inHouse : {false, true}) {
        for (auto* side : {&u.LeftSlots, &u.RightSlots}) (*side)[0].GlassKD = true;
        Start().InHouse = inHouse;
        f.cmbDrGlass.SetText("Clear");
        f.ckGlassKD.SetValue(forms::vbChecked);
        f.loading = true;
        f.Form_Activate();
        EXPECT_EQ(f.cmbDrGlass.Text(), inHouse ? "KD" : "Clear") << inHouse;
        EXPECT_EQ(f.ckGlassKD.Value() == forms::vbChecked, !inHouse) << inHouse;
        EXPECT_TRUE(u.LeftSlots[0].GlassKD && u.RightSlots[0].GlassKD) << inHouse;
    }
}

}  // namespace
}  // namespace heavyglass
