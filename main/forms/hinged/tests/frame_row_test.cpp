// The frame rows of the hinged forms: every control a row names is on its
// form, of the kind the frame treats it as (the frame passes over a missing
// one, so a misspelt name would silently drop a default), and the row's
// towel-bar glass bounds the towel-bar picker.
#include <gtest/gtest.h>

#include <memory>

#include "main/forms/hinged/door_alone/door_alone_forms.h"
#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/forms/hinged/gable/gable_form.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/forms/hinged/many_inline/many_inline_forms.h"
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/forms/names.h"
#include "main/library/dimensions.h"

namespace hubara {
namespace {

using testing::HingedRun;

// Both tests register the forms through this one list, so a family added here is covered by the
// name check and can also be opened by the towel-bar scripts. A family left out is simply never
// visited, and its rows go unchecked without any failure.
void RegisterHingedFamilies(forms::FormRegistry& r) {
    RegisterDoorAloneForms(r);
    RegisterDoorInlineForms(r);
    RegisterDoorKitForms(r);
    RegisterFixedPanelForms(r);
    RegisterGableForms(r);
    RegisterInlineReturnForms(r);
    RegisterInlinesReturnsForms(r);
    RegisterManyInlineForms(r);
    RegisterTwoInlineForms(r);
    RegisterTwoInlineReturnForms(r);
    RegisterTwoReturnsForms(r);
    RegisterSquarePanelForms(r);
}

// "optThold(6)" as the frame reads it.
forms::Control* Named(const forms::Form& form, std::string_view name) {
    // A name with an index is split at the bracket. For "optThold(6)" the bracket is at 8 and the
    // length is 11, so the index text is the 11 - 8 - 2 = 1 character from position 9, "6". A name
    // without a bracket is looked up whole.
    const size_t open = name.find('(');
    if (open == std::string_view::npos) return form.Find(name);
    return form.Find(name.substr(0, open),
                     std::stoi(std::string(name.substr(open + 1, name.size() - open - 2))));
}

// A cast of a null pointer gives null, so a control that is missing and one of the wrong kind fail
// the same check. It is an EXPECT, so one run reports all the bad names of a row; the column text
// tells which part of the row to correct.
template <class T>
void ExpectNamed(const forms::Form& form, std::string_view name, const char* column) {
    EXPECT_NE(dynamic_cast<T*>(Named(form, name)), nullptr)
        << form.Name() << " " << column << ": " << name;
}

TEST(FrameRow, EveryControlARowNamesIsOnItsForm) {
    forms::FormRegistry registry;
    RegisterHingedFamilies(registry);
    int rows = 0;
    for (const std::string& name : registry.Names()) {
        std::unique_ptr<forms::Form> created = registry.Create(name);
        auto* form = dynamic_cast<HingedForm*>(created.get());
        // The row is read through this pointer, so a form that is not a HingedForm has to stop the
        // test here.
        ASSERT_NE(form, nullptr) << name;
        const FrameRow& row = form->Row();
        for (std::string_view c : row.loadDefaults) {
            // A default may be an option button or a check box, which is why this column does not
            // go through ExpectNamed with its single type.
            forms::Control* control = Named(*form, c);
            EXPECT_TRUE(dynamic_cast<forms::OptionButton*>(control) ||
                        dynamic_cast<forms::CheckBox*>(control))
                << name << " load default: " << c;
        }
        // The three lists share one element type. Taking their addresses lets one loop walk them
        // without copying the rows.
        for (const auto* list : {&row.levels, &row.plumbs, &row.toolTips}) {
            for (const FrameRow::Tipped& t : *list)
                ExpectNamed<forms::Label>(*form, t.label, "label");
        }
        for (const FrameRow::TowelBar& t : row.towelBars) {
            ExpectNamed<forms::Label>(*form, t.label, "towel bar");
            // The picker's limit comes from the width label of the bar's glass, so that label must
            // exist as well as the bar's own.
            ExpectNamed<forms::Label>(*form, names::PanelGlassWidth(t.glass), "towel-bar glass");
        }
        for (const auto* list : {&row.boxes, &row.rises}) {
            for (const FrameRow::Box& box : *list) {
                ExpectNamed<forms::TextBox>(*form, box.name, "entry");
                // A box with no glass number, such as a rise, has no width label to look for.
                if (box.glass > 0)
                    ExpectNamed<forms::Label>(*form, names::PanelGlassWidth(box.glass), "glass");
            }
        }
        // A row can keep the single opening on a form that has no opening label, so the box is
        // required only where the label exists. An empty box list makes at(0) throw, which fails
        // the test.
        if (form->Find(names::lblOpen) && row.opening == FrameRow::Opening::One)
            ExpectNamed<forms::TextBox>(*form, row.openingBoxes.at(0), "opening");
        if (row.opening == FrameRow::Opening::Split) {
            // A split opening is entered in exactly two boxes, as on Fhd036f with txtInline and
            // txtInline2.
            ASSERT_EQ(row.openingBoxes.size(), 2u) << name;
            for (std::string_view box : row.openingBoxes)
                ExpectNamed<forms::TextBox>(*form, box, "opening");
        }
        if (!row.locationCaption.empty()) {
            // The caption belongs to the frame around the location options, found through the
            // container of optRtnLeft. The null test comes first because the container is read
            // from that control.
            forms::Control* side = form->Find(names::optRtnLeft);
            EXPECT_TRUE(side && dynamic_cast<forms::Frame*>(side->Container())) << name;
        }
        if (row.No116) ExpectNamed<forms::CheckBox>(*form, names::ckNo116, "No 116");
        if (row.PolyStrike) ExpectNamed<forms::CheckBox>(*form, names::ckPolyStrike, "poly strike");
        if (row.stepBoxFamily) {
            ExpectNamed<forms::CheckBox>(*form, names::ckAngButt, "step-box family");
            ExpectNamed<forms::ComboBox>(*form, names::Stepbox, "step-box family");
        }
        ++rows;
    }
    // With an empty registry the loop would check nothing and still pass; this floor catches that.
    EXPECT_GT(rows, 20);
}

class FrameRowTest : public testing::HingedFormTest {};

// A unit whose panel glasses are all wide enough for a towel bar.
constexpr const char* kWideUnit =
    "type txtDoorWidth 24\ntype cmbUnitHeight 70\nclick optFramed\npick cmbColors Silver\n"
    "pick DrGlass1 Clear\npick DrBead 1/4\n";

TEST_F(FrameRowTest, TheTowelBarPickerIsBoundedByTheGlassOfTheRow) {
    // The entries are typed after the common unit, then the bar is clicked. The glass is the label
    // whose printed width must equal the limit the picker was given.
    struct Case {
        const char* form;
        const char* entries;
        const char* bar;
        const char* glass;
    };
    const Case cases[] = {
        // Bar 1 hangs on the return, bar 2 on the inline panel.
        {"Fhd042f", "type txtInline 30\ntype txtReturn1 40\n", "lblTB1", "PG2W"},
        {"Fhd042f", "type txtInline 30\ntype txtReturn1 40\n", "lblTB2", "PG1W"},
        // Both bars hang on the returns.
        {"Fhd043f", "type txtInline 26\ntype txtReturn1 30\ntype txtReturn2 40\n", "lblTB2",
         "PG3W"},
        // No row column: bar 1 on panel 1.
        {"Fhd035f", "type txtInline 30\n", "lblTB1", "PG1W"},
    };
    for (const Case& c : cases) {
        // The unit is shared between cases. Clearing it and the limit keeps one case's panel
        // widths or bound from satisfying the next.
        Unit() = UnitState{};
        towelBarLimit = 0;
        HingedRun r = Run(std::string("lenient\nopen ") + c.form + "\n" + kWideUnit + c.entries +
                              "click " + c.bar + "\nprint " + c.glass + "\n",
                          RegisterHingedFamilies);
        ASSERT_EQ(r.code, 0) << c.form << " " << c.bar << "\n" << r.err;
        ASSERT_TRUE(Called("PickTowelBar")) << c.form << " " << c.bar << "\n" << r.out;
        // The print is the script's last command, so the text from the last "PG2W=" to the end is
        // just that line. The label may have been printed earlier with another value, hence the
        // search from the back.
        const std::string shown = r.out.substr(r.out.rfind(std::string(c.glass) + "="));
        // The limit is formatted before comparing because the label holds text: a width of 28.875
        // shows as 28 7/8.
        EXPECT_EQ(shown, std::string(c.glass) + "=" +
                             SharedControls::FormatDimension(towelBarLimit) + "\n")
            << c.form << " " << c.bar;
        // Without this, a picker call recorded for one bar would let the next case pass its Called
        // check even if its click did nothing.
        calls.clear();
    }
}

}  // namespace
}  // namespace hubara
