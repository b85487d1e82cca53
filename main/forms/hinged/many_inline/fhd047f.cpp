// Fhd047f: a level panel each side of the door and a buttress panel beyond
// one of them.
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

using forms::Label;
namespace cl = cut_list;

using inline_run::ButtThreshold;
using inline_run::FullJamb;
using inline_run::FullPost;
using inline_run::kDescHPost;
using inline_run::kMiterC;
using inline_run::MiterRise;
using inline_run::MiterStep;
using inline_run::RunSymbols;
using inline_run::SeatJamb;
using inline_run::SnapPost;

// The buttress panel is number 2 and has no side of its own: it follows Unit().PanelSide, and with
// it the level panel it pairs with changes from 1 to 3. The control blocks are members built on
// *this in declaration order, so the constructor body can look up their labels.
class Fhd047f : public ManyInlineForm {
  public:
    Fhd047f();

    blocks::DoorUnit unit{*this};
    // In each pair the first text captions the entry box and the second captions the glass size.
    inline_run::RunEntries run{
        *this,
        {{{"L Inline", "L Level Pnl"}, {"Inline", "Buttress Pnl"}, {"R Inline", "R Level Pnl"}}}};
    forms::Label& lblWall2;
    blocks::PanelSideOptions side{*this};
    blocks::UnitResults results{*this};

  protected:
    const RunLayout& Layout() const override;
    void PostsAndJambs(const RunSymbols& s) const override;
};

Fhd047f::Fhd047f()
    : ManyInlineForm("Fhd047f", "Lumora Hinge Fhd047",
                     {.loadDefaults = {"optHngLeft", "optPnlLeft"}, .doorWidthChains = true}),
      lblWall2(Add<Label>(std::string(names::lblWall2), {.caption = "Wall"})) {
    // The number is the panel's k: it picks the UnitState inline handed to AddPanel and must match
    // the k in Layout().
    AddRunPanel(run.inline1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunPanel(run.inline3, 3);
    AddRunRise(run.rise1, 1);
    if (auto* l = Find<Label>("lbltxtRise")) l->SetCaption("Buttress");
    side.Frame.SetCaption("Buttress Location");
}

const ManyInlineForm::RunLayout& Fhd047f::Layout() const {
    // A panel reads as number, buttress number (0 for level), side (1 left, 2 right, 0 as chosen)
    // and far wall. When notched with the buttress on the left, the glass order gives 1 with 2,
    // then 3; on the right it gives 1, then 3 with 2.
    static const RunLayout layout{.layoutKey = "D047",
                                  .panels = {{1, 0, 1, true}, {2, 1, 0}, {3, 0, 2, true}},
                                  .openingPanels = {1, 3},
                                  .glassOrder = {1, 2, 3},
                                  .valueNotes = {{" Seat Sloped:", &UnitState::Slope1},
                                                 {" Seat Wall Out:", &UnitState::Plumb1},
                                                 {" Wall Out:", &UnitState::Plumb2},
                                                 {" Butt Out:", &UnitState::Plumb3}},
                                  .notchedNote = " Notched Panel",
                                  .emptyLineAfterPosts = true,
                                  .fastenings = 1,
                                  .secondFastenings = 1,
                                  .notchedParts = 2,
                                  .buttGlazeClips = 0};
    return layout;
}

void Fhd047f::PostsAndJambs(const RunSymbols& s) const {
    // Mitered pieces replace the butt threshold and the snap post, and one full jamb is listed
    // instead of two. Panel 2 stands on buttress 1, so the step is indexed by 2 and the rise by 1.
    if (Notched()) {
        return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterStep(s, 2, "T-HOLD"),
                                MiterRise(s, 1, "WALL JAMB"), FullPost(s, 2, kDescHPost),
                                FullJamb(s, 1)});
    }
    // For an Inline2 of 12 the butt threshold is 11.125 long, where the mitered step above would
    // be 12.875.
    return cl::AddPartRows({SeatJamb(s, 1), ButtThreshold(s, 2), SnapPost(s, 1),
                            FullPost(s, 2, kDescHPost), FullJamb(s, 2)});
}

QUORVEX_FORM(Fhd047f)

}  // namespace hubara
