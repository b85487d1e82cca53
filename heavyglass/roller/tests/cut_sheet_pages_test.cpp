// Glidara's cut-sheet pages over its own product form: the glass pages'
// titles and KD notes of the door line's lites, the roller-hole template
// among the door's cut-outs and where the pictures stand, and the parts
// page's title line with Rain glass and the rail's cut lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

// Two different texts: the note is looked for at the left margin, on the door line's lites and on
// slot panels alike, while the line below is expected on the door line's lites and must be missing
// from a slot panel.
constexpr const char* kKdNote = "Customer Supplies This Panel (KD)";
constexpr const char* kKdLine = "Customer Supplies Glass - Produce as KD";

// Each test gets a fresh program run with the product form filled in, changes a box or a unit
// value, and then has the pages printed onto logged canvases, where it looks for lines and drawing
// calls.
class RollerPagesTest : public ::testing::Test {
  protected:
    // The panel width of 6 gives the door line its third lite, the one titled "Right Extra Panel";
    // colour 0 is the "Polished Stainless" the parts page test expects.
    RollerPagesTest() {
        form = &static_cast<frmDereVevo&>(host.Adopt(std::make_unique<frmDereVevo>()));
        form->Show();
        Unit().DoorHandle = 0;
        form->glassFrame.cmbColor.SetListIndex(0);
        form->glassFrame.cmbDrGlass.SetText("Clear");
        form->txtDrHeight.SetText("78");
        form->txtUnitHeight.SetText("78");
        form->txtTotal.SetText("60");
        form->txtDoorWidth.SetText("31");
        form->txtPanel.SetText("6");
        form->display();
    }
    // The forms are closed in the body, while run and its host still exist; members are destroyed
    // only afterwards.
    ~RollerPagesTest() override { run.CloseForms(); }

    // A page's printed lines (a text of several lines split) and its calls.
    struct Page {
        std::vector<std::string> lines, log;
        bool Has(const std::string& line) const {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        }
        // Matches the start of a call only, so a test can name the text and its x, as in "at
        // 255,", and leave y open. Has, by contrast, wants the whole line.
        bool Logged(const std::string& start) const {
            return std::any_of(log.begin(), log.end(),
                               [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        }
    };
    // Displays again first, because the tests change the form or the unit after the constructor's
    // display. Page numbers start at 1, and each page has a viewer of its own, so its log holds no
    // calls of another page.
    std::vector<Page> GlassPages() {
        form->display();
        std::vector<Page> pages;
        const auto& pieces = mGlass::GlassPieces().Pieces;
        for (size_t p = 1; p <= pieces.size(); ++p) {
            frmMLine viewer;
            draw::Picture& c = viewer.Document.Canvas();
            c.EnableLog(true);
            viewer.PrintGlassPage(p);
            pages.push_back({Lines(c), c.Log()});
        }
        return pages;
    }
    // The glass page whose unit line carries this title.
    static const Page* Titled(const std::vector<Page>& pages, const std::string& title) {
        // The result points into the caller's vector and is valid only as long as that lives; it
        // is null when no page has the title.
        for (const Page& p : pages)
            if (p.Has(title)) return &p;
        return nullptr;
    }
    std::vector<std::string> PartsPage() {
        form->display();
        frmMLine viewer;
        draw::Picture& c = viewer.Document.Canvas();
        c.EnableLog(true);
        viewer.PartsListPage();
        return Lines(c);
    }
    // Splits at line breaks and strips leading blanks: "  a\nb" gives "a" and "b". Blanks inside
    // or at the end stay, so expected titles need their double spaces. A line of blanks alone
    // becomes empty, since erasing up to npos clears it.
    static std::vector<std::string> Lines(const draw::Canvas& c) {
        std::vector<std::string> lines;
        for (const std::string& printed : testing::PrintedLines(c)) {
            size_t from = 0;
            for (size_t to; (to = printed.find('\n', from)) != std::string::npos; from = to + 1)
                lines.push_back(printed.substr(from, to - from));
            lines.push_back(printed.substr(from));
        }
        for (std::string& l : lines) l.erase(0, l.find_first_not_of(' '));
        return lines;
    }

    // Must stand before host, which is a reference into it. The form is owned by the host that
    // adopted it; the pointer only borrows it.
    testing::ProgramRun run{kGlidara, testing::ProgramRun::Fill::FromTemplate};
    forms::testing::TestHost& host = run.host;
    frmDereVevo* form = nullptr;
};

TEST_F(RollerPagesTest, TheDoorLinePanelsAreTitledByTheirTypeAndKdByTheirOwnBox) {
    form->ckFixedKD.SetValue(forms::vbChecked);
    const std::vector<Page> pages = GlassPages();
    // Handle right: the fixed panel left of the door, the extra panel right.
    const Page* fixed = Titled(pages, "Left Fixed Panel");
    const Page* extra = Titled(pages, "Right Extra Panel");
    const Page* door = Titled(pages, "Door");
    ASSERT_TRUE(fixed && extra && door);
    EXPECT_TRUE(fixed->Has(kKdLine));
    EXPECT_TRUE(fixed->Logged(std::string("Print \"") + kKdNote + "\" at 255,"));
    for (const Page* p : {extra, door}) {
        EXPECT_FALSE(p->Has(kKdLine)) << p->lines[0];
        EXPECT_FALSE(p->Has(kKdNote)) << p->lines[0];
    }
    // No glass page of the roller door carries the cut-out note.
    for (const Page& p : pages)
        EXPECT_FALSE(p.Has("All cutout/notch locations dimensioned from glass edge"));

    // The box is moved from the fixed panel to the door and the pages are printed anew, which
    // shows that each lite follows its own box and that the first mark does not linger.
    form->ckFixedKD.SetValue(forms::vbUnchecked);
    form->ckDoorKD.SetValue(forms::vbChecked);
    const std::vector<Page> kdDoor = GlassPages();
    door = Titled(kdDoor, "Door");
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->Has(kKdLine));
    EXPECT_TRUE(door->Logged(std::string("Print \"") + kKdNote + "\" at 255,"));
    EXPECT_FALSE(Titled(kdDoor, "Left Fixed Panel")->Has(kKdNote));
}

TEST_F(RollerPagesTest, AKdSlotPanelHasItsNoteOnALineOfItsOwn) {
    UnitState& u = Unit();
    u.LeftSlots[0].Kind = "Lev Return";
    // Slot 0 is printed as "Left Panel 1", so titles count from 1 where the array counts from 0.
    u.LeftSlots[0].Width = 20;
    u.LeftSlots[0].GlassKD = true;
    const std::vector<Page> pages = GlassPages();
    const Page* slot = Titled(pages, "Left Panel 1 - Lev Return");
    ASSERT_TRUE(slot);
    // Counts instead of searching: the note has to be there, and not twice.
    EXPECT_EQ(std::count(slot->lines.begin(), slot->lines.end(), kKdNote), 1);
    EXPECT_TRUE(slot->Logged(std::string("Print \"") + kKdNote + "\" at 255,"));
    EXPECT_FALSE(slot->Has(kKdLine));
}

TEST_F(RollerPagesTest, TheDoorShowsItsRollerHolesInOneColumn) {
    const std::vector<Page> pages = GlassPages();
    const Page* door = Titled(pages, "Door");
    ASSERT_TRUE(door);
    std::vector<std::string> painted;
    // "PaintPicture " is 13 characters long, so what remains starts with the picture's size and
    // place.
    for (const std::string& l : door->log)
        if (l.rfind("PaintPicture ", 0) == 0) painted.push_back(l.substr(13));
    // The logo, the drawing, then the roller template where the door's
    // pictures begin.
    ASSERT_GE(painted.size(), 3u);
    // A find from position 0 that yields 0 is a test of the beginning, so anything logged after
    // the place is ignored. The place is the X and Y of kRollerDoorCutouts.
    EXPECT_EQ(painted[2].rfind("260x290 at 5800,4500", 0), 0u) << painted[2];
}

TEST_F(RollerPagesTest, ThePartsPageTitleEndsItsLineAndRainAsksForAPhoneCall) {
    const std::string phone = "Please phone customer service for the price of Rain glass.";
    std::vector<std::string> lines = PartsPage();
    // The form starts with Clear glass, so this first page shows that the phone line is absent
    // without Rain.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), phone), 0);
    form->glassFrame.cmbDrGlass.SetText("Rain");
    lines = PartsPage();
    const auto title = std::find(lines.begin(), lines.end(), "Glidara  Polished Stainless  Rain");
    ASSERT_NE(title, lines.end());
    // Makes sure a line follows the title before title[1] reads it.
    ASSERT_NE(title + 1, lines.end());
    EXPECT_EQ(title[1], phone);
}

TEST_F(RollerPagesTest, TheRunningRailIsFollowedByItsCutLines) {
    const std::vector<std::string> lines = PartsPage();
    const UnitState& u = Unit();
    // An empty text would match any blank line of the page and prove nothing, so it is ruled out
    // first.
    ASSERT_FALSE(u.cutInst1.empty());
    const auto cut = std::find(lines.begin(), lines.end(), u.cutInst1);
    ASSERT_NE(cut, lines.end());
    // Both cut[1] and cut[2] are read below, so two more lines have to exist after the one found.
    ASSERT_LT(cut + 2, lines.end());
    EXPECT_EQ(cut[1], u.cutInst2);
    EXPECT_EQ(cut[2], u.cutInst3);
}

}  // namespace
}  // namespace heavyglass
