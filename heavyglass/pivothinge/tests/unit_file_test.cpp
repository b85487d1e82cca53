// Axlara's unit data file on its product form: the save, the import of a
// handed-over quote or file, and what a file of another program or with
// values that do not read does.
#include "heavyglass/pivothinge/unit_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/start_door.h"
#include "heavyglass/pivothinge/tests/axlara_form.h"
#include "platform/ini/ini.h"

namespace heavyglass::modAxlara {
namespace {

// Adds the file side to the product form fixture: Written gives a form's elements as text without
// touching the disk, File stores chosen elements, and Import reads a file as the start form would
// hand it over.
class AxlaraUnitFileTest : public testing::AxlaraFormTest {
  protected:
    std::string Written(frmAxlara& f) {
        UnitWriter writer(kFileType);
        writer.Write(UnitElements(f));
        return writer.Text();
    }
    // A file of these elements only, as another version or program wrote it.
    std::string File(const char* type, std::vector<std::pair<std::string, std::string>> values) {
        UnitWriter writer(type);
        // The reading half of each element is null, because this writer needs only a name and a
        // way to get the text.
        for (const auto& [name, text] : values)
            writer.Write({name, [text] { return text; }, nullptr});
        const std::string path = run.home / "Quotes/other.xml";
        EXPECT_TRUE(writer.Save(path));
        return path;
    }
    // The handed-over file into a new unit; the product form it shows.
    frmAxlara* Import(const std::string& path) {
        // Open forms and the old unit state go first; otherwise values left from the saved door
        // could pass for values read from the file.
        CloseAll();
        ResetUnit();
        u.PendingImport = path;
        // A refused import shows up as a null pointer, which callers test before using the form.
        return ImportUnit(Importing()) ? Form() : nullptr;
    }
};

TEST_F(AxlaraUnitFileTest, AQuoteComesBackWithItsSeriesNotchDistancesAndStyle) {
    // What choosing the series loads today: the file's own values must win.
    Set("HdHngEdge", "2");
    // These differ from the 2.5 and 2.125 saved below, so a load that let the series' settings run
    // last would fail the comparison.
    Set("HdNchSpan", "2");
    frmAxlara& f = NewDoor(CurbToWallBlock, "30", "80", "86");
    f.glassFrame.cmbColor.SetListIndex(2);
    for (forms::TextBox* b : {&f.txtDrHeight2, &f.txtUnitHeight2})
        b->SetText(b == &f.txtDrHeight2 ? "80" : "86");
    f.OptHngRight.SetValue(true);
    // The unit state is set directly, past the form's handlers; display() then brings the form in
    // line before the save.
    u.HngEdge = 2.5;
    u.nchHole = 0.5625, u.nchSpan = 2.125, u.nchEdge = 1.75;
    u.ClampEdge = 6;
    u.HngRange = 1, u.BackPlate = 1;
    u.drHdrGap = 0.25;
    f.display();
    u.ordpart = SharedVariables::OrderCode();
    // The order matters: the data file is saved first, while the quote menus are still off, to
    // show that this save does not turn them on. The numbered save after it does.
    ASSERT_TRUE(f.SaveUnit(kDataFileName));
    EXPECT_FALSE(f.menus.mnuSave->Enabled());  // the mailed copy is no quote
    ASSERT_TRUE(f.SaveUnit("10001"));
    EXPECT_TRUE(f.menus.mnuSave->Enabled());
    const std::string path = run.home / "Quotes/10001.xml";
    const UnitReader written(path);
    EXPECT_EQ(written.Value("FileType"), "Axlara");
    EXPECT_EQ(written.Value("sDoorStyle"), "Curb to Wall Block");
    // Taken before Import closes the form that f refers to.
    const std::string before = Written(f);

    frmAxlara* back = Import(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(u.DoorStyleIndex, CurbToWallBlock);
    // The heavy duty series is second in the list, at position 1, while its type number is 4: the
    // two must not be mixed up.
    EXPECT_EQ(back->cmbHingeType.ListIndex(), 1);
    EXPECT_EQ(u.HngType, 4);
    EXPECT_DOUBLE_EQ(u.HngEdge, 2.5);
    EXPECT_DOUBLE_EQ(u.nchHole, 0.5625);
    EXPECT_DOUBLE_EQ(u.nchSpan, 2.125);
    EXPECT_DOUBLE_EQ(u.nchEdge, 1.75);
    EXPECT_FALSE(u.StandardNotch);
    EXPECT_DOUBLE_EQ(u.ClampEdge, 6);
    EXPECT_DOUBLE_EQ(u.drHdrGap, 0.25);
    // The two ticks are not elements of their own; loading derives them from HngRange and
    // BackPlate, both saved as 1.
    EXPECT_TRUE(back->menus.mnuAdjustable->Checked());
    EXPECT_TRUE(back->menus.mnuOffset->Checked());
    EXPECT_TRUE(back->OptHngRight.Value());
    EXPECT_EQ(back->glassFrame.cmbColor.ListIndex(), 2);
    EXPECT_EQ(back->txtUnitHeight.Text(), "86");
    // Comparing the whole written text covers the elements that have no check of their own above.
    EXPECT_EQ(Written(*back), before);
}

TEST_F(AxlaraUnitFileTest, TheStyleReadsAsItsTextOrItsPosition) {
    struct Case {
        const char* stored;
        int style;
    };
    constexpr int kNone = -1;  // what the form had
    // A number is taken as a list position and must fall inside the list: 2 does, 7 and -1 do not.
    // Text that is no number has to match a style's name. The door width is stored beside each one
    // to show that a rejected style does not stop the rest.
    for (const Case c : {Case{"Curb to Transom", CurbToTransom},
                         {"2", CurbToWallBlock},
                         {"Curb to Nowhere", kNone},
                         {"7", kNone},
                         {"-1", kNone}}) {
        frmAxlara* f = Import(File("Axlara", {{"sDoorStyle", c.stored}, {"txtDoorWidth", "30"}}));
        ASSERT_NE(f, nullptr) << c.stored;
        EXPECT_EQ(u.DoorStyleIndex, c.style) << c.stored;
        EXPECT_EQ(f->txtDoorWidth.Text(), "30") << c.stored;
    }
}

TEST_F(AxlaraUnitFileTest, AValueThatDoesNotReadKeepsItsDefaultAndTheRestLoads) {
    // Each bad value fails on its own: "two and a half" and "6 in" are no numbers, and "Gold" is
    // not among the finishes. The good values between them still load.
    frmAxlara* f = Import(File("Axlara", {{"HngType", "4"},
                                          {"HngEdge", "two and a half"},
                                          {"ClampEdge", "6 in"},
                                          {"nchSpan", "2.25"},
                                          {"scmbColor", "Gold"},
                                          {"sDoorStyle", "Curb to Header"},
                                          {"txtDoorWidth", "31"},
                                          {"varRightOfDoor0", "Lev Inline"},
                                          {"dblRightPanelWidth0", "12"}}));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(u.HngType, 4);
    // HngType 4 did read, so choosing that series has already set this distance when the file's
    // own text fails to replace it.
    EXPECT_DOUBLE_EQ(u.HngEdge, 2);  // the series' setting
    EXPECT_DOUBLE_EQ(u.ClampEdge, 8);
    EXPECT_DOUBLE_EQ(u.nchSpan, 2.25);
    EXPECT_EQ(u.DoorStyleIndex, CurbToHeader);
    EXPECT_EQ(f->txtDoorWidth.Text(), "31");
    // With no total in the file it is worked out: 31 for the door plus 12 for the inline panel.
    EXPECT_EQ(f->txtTotal.Text(), "43");  // none in the file: the door and its inline
    EXPECT_DOUBLE_EQ(u.RightSlots[0].Width, 12);
}

TEST_F(AxlaraUnitFileTest, AnotherProgramsFileIsRefused) {
    for (const char* type : {"Swingara", "Turnara", ""}) {
        // The reply is queued before the import, since the message box opens and needs its answer
        // while Import is still running.
        run.host.Answer("Invalid XML Format", "OK");
        const std::string path = File(type, {{"txtDoorWidth", "30"}});
        EXPECT_EQ(Import(path), nullptr) << type;
        const std::vector<std::string> told = run.host.TakeMessages();
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::string& m) {
            return m.find("Invalid XML Format") != std::string::npos;
        })) << type;
    }
}

TEST_F(AxlaraUnitFileTest, TheStartFormOpensAHandedOverQuote) {
    const std::string path = File("Axlara", {{"sDoorStyle", "Curb to Transom"},
                                             {"txtDoorWidth", "30"},
                                             {"txtDrHeight", "80"},
                                             {"txtUnitHeight", "100"}});
    // The file's name has to match the quote number handed over below, as the form finds the quote
    // by it.
    std::filesystem::rename(path, run.home / "Quotes/10007.xml");
    Set("dealer_Quote", "10007");
    Start().PendingQuote = "10007";
    // Ownership passes to the host with the unique_ptr; start is a plain reference to the form the
    // host keeps.
    auto& start =
        static_cast<AxlaraStartDoor&>(run.host.Adopt(std::make_unique<AxlaraStartDoor>()));
    start.Show();
    frmAxlara* f = Form();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // After a successful import the start form has closed itself and the product form stands in
    // its place.
    EXPECT_FALSE(start.IsLoaded());
    EXPECT_EQ(u.DoorStyleIndex, CurbToTransom);
    // Unit height less door height: 100 - 80 = 20.
    EXPECT_DOUBLE_EQ(u.TransomHeight, 20);
    // The "<missing>" default separates an emptied key, which reads as "", from one that is not
    // there at all.
    EXPECT_EQ(modINI::ReadIni("Axlara", "dealer_Quote", "<missing>", Start().SettingsPath), "");
}

// Digits take the position path and other text the name path, with two older names mapped to
// present ones. 99999999 counts as numeric but does not read as an Integer, so it ends as -1 and
// is not tried as a name.
TEST(AxlaraFinishes, AStoredFinishIsItsPositionOrItsName) {
    for (auto [text, index] : {std::pair{"3", 3},
                               {"Brushed Nickel", 1},
                               {"Matte Black", 4},
                               {"Nickel", 1},
                               {"ORBz", 2},
                               {"Polished Brass", -1},
                               {"", -1},
                               {"99999999", -1}})
        EXPECT_EQ(ColorIndexFromText(text), index) << text;
}

}  // namespace
}  // namespace heavyglass::modAxlara
