// The larger hinged layouts (two inlines and a return, several inlines and
// returns, square panels) open from the registry with the entries, door
// locations, location frame and posts each one offers, and nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/forms/product_form.h"
#include "main/shell/hubara_program.h"
#include "main/state/shared_variables.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

// One row states what a single form must show. The lists are compared as whole vectors, so their
// order counts as well as their content: each must follow the order in which the test asks for the
// names. Door places go Center, Wall, Left, Right, so a row written {"Left", "Center"} fails even
// on a form that has both.
struct Layout {
    const char* form;
    std::vector<std::string> boxes;
    std::vector<std::string> rises;
    // Only the part of the control name after "optDr" is given, so "Center" means a control named
    // optDrCenter. An empty list demands that none of the four places exists.
    std::vector<std::string> doorPlaces;
    // It must not be null, since the test reads its first character to tell whether a frame is
    // expected.
    const char* locationFrame;  // empty: no return-location options
    std::vector<std::string> posts;
};

// These shared lists have to stay above kLayouts: objects at namespace scope in one file are
// constructed from top to bottom, and the table copies them while it is being built.
const std::vector<std::string> kAllPosts = {"90", "135", "Adj"};
const std::vector<std::string> kNo90 = {"135", "Adj"};
const std::vector<std::string> kI2R1 = {"txtInline", "txtInline2", "txtReturn1"};
const std::vector<std::string> kI2R2 = {"txtInline", "txtInline2", "txtReturn1", "txtReturn2"};
const std::vector<std::string> kI1R2 = {"txtInline", "txtReturn1", "txtReturn2"};
const std::vector<std::string> kOne = {"txtRise"}, kTwo = {"txtRise", "txtRise2"};
const std::vector<std::string> kCenterWall = {"Center", "Wall"}, kLeftRight = {"Left", "Right"};

const Layout kLayouts[] = {
    {"Fhd055f", kI2R1, kOne, kCenterWall, "Return Location", kAllPosts},
    {"Fhd057f", kI2R1, kOne, kCenterWall, "Buttress Location", kAllPosts},
    {"Fhd057af", kI2R1, kOne, kCenterWall, "Buttress Location", kAllPosts},
    {"Fhd057h", kI2R1, kOne, kCenterWall, "Buttress Location", kAllPosts},
    {"Fhd130f", kI2R1, kTwo, {}, "Return Location", kAllPosts},
    {"Fhd146f", kI2R1, kOne, kLeftRight, "Return Location", kAllPosts},
    {"Fhd149f", kI2R1, kTwo, kLeftRight, "Return Location", kAllPosts},
    {"Fhd050f", kI2R1, kTwo, kCenterWall, "Return Location", kAllPosts},
    {"Fhd051f", kI2R2, kTwo, {}, "Return Location", kNo90},
    {"Fhd133f", kI2R2, kTwo, {}, "", kNo90},
    {"Fhd135f", kI2R2, kOne, kLeftRight, "Buttress Location", kNo90},
    {"Fhd145f", kI2R2, kOne, kLeftRight, "Buttress Location", kAllPosts},
    {"Fhd142f",
     {"txtInline", "txtInline2", "txtInline3", "txtReturn1"},
     kTwo,
     kLeftRight,
     "Buttress Location",
     kAllPosts},
    {"Fhd144f",
     {"txtInline", "txtInline2", "txtInline3", "txtReturn1"},
     kOne,
     kCenterWall,
     "Buttress Location",
     kAllPosts},
    {"Fhd150f",
     {"txtInline", "txtInline2", "txtInline3", "txtInline4", "txtReturn1"},
     kTwo,
     {},
     "Return Location",
     kAllPosts},
    {"Fhd224f", {"txtReturn1"}, {}, {}, "Return Location", kAllPosts},
    {"Fhd225f", {"txtReturn1"}, kOne, {}, "Return Location", kAllPosts},
    {"Fhd217f", {"txtReturn1", "txtReturn2"}, {}, {"Center", "Left", "Right"}, "", kNo90},
    {"Fhd241f",
     {"txtReturn1", "txtReturn2"},
     kOne,
     {"Center", "Left", "Right"},
     "Buttress Location",
     kNo90},
    {"Fhd231f", {"txtReturn1", "txtReturn2"}, kTwo, {"Center"}, "", kAllPosts},
    {"Fhd249f", {"txtInline", "txtReturn1"}, kOne, {}, "Return Location", kAllPosts},
    {"Fhd246f", kI1R2, kOne, kLeftRight, "Buttress Location", kAllPosts},
    {"Fhd247f", kI1R2, kOne, kLeftRight, "Buttress Location", kNo90},
    {"Fhd245f", kI1R2, kOne, {}, "Return Location", kNo90},
    {"Fhd240f", kI1R2, kTwo, {}, "Inline Location", kAllPosts},
    {"Fhd242f", kI1R2, kTwo, kLeftRight, "", kAllPosts},
    {"Fhd254f", kI1R2, kOne, kLeftRight, "Buttress Location", kNo90},
    {"Fhd244f", kI2R1, {}, {}, "Return Location", kAllPosts},
    {"Fhd243f", kI2R1, kOne, {}, "Return Location", kAllPosts},
    {"Fhd239f", kI2R2, {}, {}, "", kAllPosts},
    {"Fhd238f", kI2R2, {}, {}, "Return Location", kAllPosts},
    {"Fhd222f", kI2R2, kOne, {}, "Buttress Location", kAllPosts},
    {"Fhd221f", kI2R2, kTwo, {}, "", kAllPosts},
    {"Fhd223f", kI2R2, kTwo, {}, "", kAllPosts},
};

// Which of the entries, places and posts that any of the layouts offers
// `form` has.
std::vector<std::string> Offered(const forms::Form& form, const char* prefix,
                                 const std::vector<std::string>& names) {
    // Names are returned without the prefix and in the order of `names`. For Fhd217f, asking
    // "optDr" for Center, Wall, Left, Right skips the missing Wall and gives {"Center", "Left",
    // "Right"}, just as its row has it.
    std::vector<std::string> found;
    for (const std::string& n : names)
        if (form.Find(prefix + n)) found.push_back(n);
    return found;
}

TEST(HingedLayouts, EachOpensWithTheEntriesPlacesAndPostsOfItsLayout) {
    InstallProgramSteps();
    const forms::FormRegistry& registry = Forms();
    // Every form is asked for all six boxes, not just those of its row, so an extra box fails the
    // comparison as surely as a missing one.
    const std::vector<std::string> boxes = {"txtInline",  "txtInline2", "txtInline3",
                                            "txtInline4", "txtReturn1", "txtReturn2"};
    // Skipped rows fail nothing by themselves, so the opened forms are counted. Of the 34 rows,
    // the floor of 26 at the end lets at most eight be unregistered.
    int opened = 0;
    for (const Layout& l : kLayouts) {
        // The two-inline layouts still being built are not registered yet.
        if (!registry.Has(l.form)) continue;
        SCOPED_TRACE(l.form);
        // The unit is shared by the whole program, so each row starts from a fresh one and does
        // not inherit what the form before it left there.
        Unit() = UnitState{};
        forms::testing::TestHost host;
        host.AnswerOthers(forms::vbOK);
        // Declared after `host`, so it is destroyed first, while the host it refers to still
        // exists.
        forms::ScopedHost scope(host);
        forms::SetRegistry(&registry);
        forms::Form* form = forms::OpenForm(l.form);
        // An assertion that ends the test, because the lines below dereference the pointer.
        ASSERT_NE(form, nullptr);
        ++opened;
        EXPECT_EQ(Offered(*form, "", boxes), l.boxes);
        EXPECT_EQ(Offered(*form, "", {"txtRise", "txtRise2"}), l.rises);
        EXPECT_EQ(Offered(*form, "optDr", {"Center", "Wall", "Left", "Right"}), l.doorPlaces);
        EXPECT_EQ(Offered(*form, "optPost", {"90", "135", "Adj"}), l.posts);
        // The left option stands for the whole location group: it must exist exactly when the row
        // names a frame. Fhd133f has an empty caption, so there the control must be absent.
        const forms::Control* side = form->Find("optRtnLeft");
        EXPECT_EQ(side != nullptr, *l.locationFrame != '\0');
        if (side && side->Container()) {
            // A frame without a caption reads as empty, which cannot equal the caption a row
            // names, so it fails here too.
            EXPECT_EQ(side->Container()->Get("Caption").value_or(""), l.locationFrame);
        }
        // The form is unloaded while its host and registry are still in place; both go away right
        // after.
        form->Unload();
        forms::SetRegistry(nullptr);
    }
    // Every square-panel and several-inline layout at least.
    EXPECT_GE(opened, 26);
}

}  // namespace
}  // namespace hubara
