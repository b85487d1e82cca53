// Fhd058f: a level and a buttress panel each side of the door.
#include <algorithm>
#include <optional>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/many_inline/many_inline_forms.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_model.h"
#include "platform/basic/error.h"

namespace hubara {

namespace cl = cut_list;

using inline_run::ButtThreshold;
using inline_run::FullJamb;
using inline_run::FullPost;
using inline_run::kDescHPost;
using inline_run::kMiterC;
using inline_run::kTwoSeatNotes;
using inline_run::MiterRise;
using inline_run::MiterStep;
using inline_run::RunPanelEntry;
using inline_run::RunSymbols;
using inline_run::SeatJamb;
using inline_run::SnapPost;

// Each side of the door pairs one buttress panel with one level panel: 1 with 2 on the left, 4
// with 3 on the right. The sides are fixed, so there is no panel side block among the members and
// two notches result, against one on the sibling forms.
class Fhd058f : public ManyInlineForm {
  public:
    Fhd058f();

    blocks::DoorUnit unit{*this};
    inline_run::RunEntries run{
        *this,
        {{{"Inline", "L Buttress Pnl"}, {"Inline", "L Level Panel"}, {"Inline", "R Level Panel"}}}};
    // RunEntries stops at three panels and one rise, so this entry and seat2 supply the fourth
    // panel and the second rise.
    inline_run::RunPanelEntry inline4{*this, 4, "Inline", "R Buttress Pnl"};
    inline_run::SecondSeat seat2{*this};
    blocks::UnitResults results{*this};

  protected:
    const RunLayout& Layout() const override;
    void PostsAndJambs(const RunSymbols& s) const override;
};

Fhd058f::Fhd058f()
    : ManyInlineForm("Fhd058f", "Lumora Hinge Fhd058",
                     {.loadDefaults = {"optHngLeft"}, .doorWidthChains = true}) {
    AddRunPanel(run.inline1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunRise(run.rise1, 1);
    AddRunPanel(run.inline3, 3);
    AddRunPanel(inline4, 4);
    // Rise 2 belongs to panel 4, whose buttress number in Layout() is 2.
    AddRunRise(seat2.rise2, 2);
}

const ManyInlineForm::RunLayout& Fhd058f::Layout() const {
    // The opening boxes go to AskLevelOpeningEqual in the order 3, 2. When notched, the glass
    // order writes 1 with 2 and then 3 with 4, since panels already written are skipped.
    static const RunLayout layout{.layoutKey = "D058",
                                  .panels = {{1, 1, 1}, {2, 0, 1}, {3, 0, 2}, {4, 2, 2}},
                                  .openingPanels = {3, 2},
                                  .glassOrder = {1, 2, 3, 4},
                                  .valueNotes = kTwoSeatNotes,
                                  .notchedNote = " Notched Panel-   ",
                                  .emptyLineAfterPosts = false,
                                  .fastenings = 2,
                                  .secondFastenings = 0,
                                  .notchedParts = 4,
                                  .buttGlazeClips = 0};
    return layout;
}

void Fhd058f::PostsAndJambs(const RunSymbols& s) const {
    // Notched() covers the whole form, so both corners are mitered together. A step takes a panel
    // number while a rise or seat takes a buttress number, hence 4 beside 2 for the right-hand
    // corner.
    if (Notched()) {
        return cl::AddPartRows({MiterRise(s, 1, "WALL JAMB"), MiterStep(s, 1, "T-HOLD"),
                                SeatJamb(s, 1, kMiterC), MiterRise(s, 2, "WALL JAMB"),
                                MiterStep(s, 4, "T-HOLD"), SeatJamb(s, 2, kMiterC),
                                FullPost(s, 2, kDescHPost)});
    }
    // Each seat jamb and snap post is shortened by its own rise, so unequal rises give unequal
    // lengths; the full jambs and posts depend on neither rise.
    return cl::AddPartRows({ButtThreshold(s, 1), ButtThreshold(s, 4), SeatJamb(s, 1),
                            SnapPost(s, 1), SnapPost(s, 2), SeatJamb(s, 2), FullJamb(s, 2),
                            FullPost(s, 2, kDescHPost)});
}

QUORVEX_FORM(Fhd058f)

}  // namespace hubara
