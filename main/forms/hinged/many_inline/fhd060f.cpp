// Fhd060f: one level panel and a buttress panel at each end of the run.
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
using inline_run::kMiterC;
using inline_run::kTwoSeatNotes;
using inline_run::MiterRise;
using inline_run::MiterStep;
using inline_run::RunSymbols;
using inline_run::SeatJamb;
using inline_run::SnapPost;

namespace {

// Passed to FullPost as its description: the part stays HPost and only the printed text differs
// from the sibling forms.
const char* const kDescHJamb = "H JAMB   ";

// Describes both the step and the rise on this form, where the siblings print different texts for
// the two.
const char* const kDescTholdBlank = "T-HOLD   ";

// Threshold for the buttress that stands alone while the other one is notched. It is cut 1 shorter
// than the inline: 12 gives 11, against 11.125 from ButtThreshold. It carries the same miter as
// the SeatJamb listed beside it.
cut_list::PartRow MiterSeat(const RunSymbols& s, int k) {
    return {1, "WallJamb", "", "T-HOLD", s.I[k] - 1, kMiterC};
}

}  // namespace

// The two buttress panels keep their ends of the run and the single level panel moves with the
// panel side. Only the buttress on that side can be notched, so a notched unit still has one
// buttress panel standing alone.
class Fhd060f : public ManyInlineForm {
  public:
    Fhd060f();

    blocks::DoorUnit unit{*this};
    inline_run::RunEntries run{
        *this,
        {{{"Inline", "L Buttress Pnl"}, {"Inline", "R Buttress Pnl"}, {"Inline", "Level Panel"}}}};
    inline_run::SecondSeat seat2{*this};
    blocks::PanelSideOptions side{*this};
    blocks::UnitResults results{*this};

  protected:
    const RunLayout& Layout() const override;
    void PostsAndJambs(const RunSymbols& s) const override;
};

Fhd060f::Fhd060f()
    : ManyInlineForm("Fhd060f", "Lumora Hinge Fhd060",
                     {.loadDefaults = {"optHngLeft", "optPnlLeft"}, .doorWidthChains = true}) {
    AddRunPanel(run.inline1, 1);
    AddRunRise(run.rise1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunPanel(run.inline3, 3);
    AddRunRise(seat2.rise2, 2);
    side.Frame.SetCaption("Lev Pnl Location");
}

const ManyInlineForm::RunLayout& Fhd060f::Layout() const {
    // Panel 3 has side 0 and so follows the panel side. When notched on the left, the glass order
    // writes 1 with 3, then 2; on the right it writes 1, then 3 with 2.
    static const RunLayout layout{.layoutKey = "D060",
                                  .panels = {{1, 1, 1}, {2, 2, 2}, {3, 0, 0}},
                                  .openingPanels = {3},
                                  .glassOrder = {1, 3, 2},
                                  .valueNotes = kTwoSeatNotes,
                                  .notchedNote = " Notched Panel-   ",
                                  .emptyLineAfterPosts = false,
                                  .fastenings = 1,
                                  .secondFastenings = 1,
                                  .notchedParts = 3,
                                  .buttGlazeClips = 1};
    return layout;
}

void Fhd060f::PostsAndJambs(const RunSymbols& s) const {
    // Unnotched, the parts are the same whichever side the level panel is on. Panel and buttress
    // numbers coincide here, yet the 1 in SeatJamb picks a rise and slope while the 1 in
    // ButtThreshold picks an inline.
    if (!Notched()) {
        return cl::AddPartRows({SeatJamb(s, 1), ButtThreshold(s, 1), SnapPost(s, 1), FullJamb(s, 1),
                                FullPost(s, 1, kDescHJamb), FullJamb(s, 1), SnapPost(s, 2),
                                ButtThreshold(s, 2), SeatJamb(s, 2)});
    }
    // End 1 is notched and gets the step and rise; end 2 keeps its snap post and takes a
    // MiterSeat.
    if (Unit().PanelSide == "Left") {
        return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterStep(s, 1, kDescTholdBlank),
                                MiterRise(s, 1, kDescTholdBlank), FullPost(s, 1, kDescHJamb),
                                FullJamb(s, 1), SnapPost(s, 2), MiterSeat(s, 2),
                                SeatJamb(s, 2, kMiterC)});
    }
    // Any side other than "Left" lands here, as it does in SideOf. The same parts are listed with
    // the ends exchanged.
    return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterSeat(s, 1), SnapPost(s, 1),
                            FullJamb(s, 1), FullPost(s, 1, kDescHJamb),
                            MiterRise(s, 2, kDescTholdBlank), MiterStep(s, 2, kDescTholdBlank),
                            SeatJamb(s, 2, kMiterC)});
}

QUORVEX_FORM(Fhd060f)

}  // namespace hubara
