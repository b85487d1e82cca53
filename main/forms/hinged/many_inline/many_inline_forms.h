// The forms of a hinged door in one straight run with three or four inline
// panels, some of them standing on a buttress at the end of the run:
// Fhd047f (a level panel each side, a buttress panel beyond one of them),
// Fhd060f (one level panel, a buttress panel at each end) and Fhd058f (a
// level and a buttress panel each side). A level panel and the buttress
// panel beside it may be made as one notched glass.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {
namespace inline_run {

// The values the family's formulas are written in, read from the unit
// state at once.
struct RunSymbols {
    double W = 0, H = 0;             // door width, unit height
    std::array<double, 5> I{};       // inline widths 1..4
    std::array<double, 3> R{}, L{};  // rise and seat slope of buttress 1, 2
    std::array<double, 5> P{};       // out of plumb 1..4
    double g = 0;                    // glass allowance of the threshold
    double j = 0;                    // jamb allowance of the threshold
    double d = 0;                    // height deduction of a buttress panel
    int n = 0;                       // units
};
RunSymbols Symbols();

// Inline panel k of the run under the caption of its glass ("L Level
// Pnl"), its entry's caption given too.
struct RunPanelEntry {
    RunPanelEntry(ProductForm& form, int k, const char* entryCaption, const char* glassCaption);
    forms::Label& Caption;
    blocks::InlinePanel Panel;
};
using RunCaptions = std::array<std::pair<const char*, const char*>, 3>;

// The entries and labels the three forms share: panels 1 to 3 with their
// captions, buttress 1, the seat and wall pickers, the opening, the hinge
// side and the options.
struct RunEntries {
    RunEntries(ProductForm& form, const RunCaptions& captions);
    blocks::PanelGlassList glass;
    RunPanelEntry inline1, inline2, inline3;
    blocks::RiseEntry rise1;
    blocks::PickerLabel lblLev1, lblPlm1, lblPlm2, lblPlm3;
    forms::Label& lblWall1;
    blocks::OpeningLabels opening;
    blocks::HingeSideOptions hinge;
    forms::CheckBox& ckNo116;
    blocks::StandardDoorOptions options;
};

// The second buttress of the forms with one at each end: its rise, the
// slope of its seat and the plumb of its face.
struct SecondSeat {
    explicit SecondSeat(ProductForm& form);
    blocks::RiseEntry rise2;
    blocks::PickerLabel lblLev2;
    blocks::PickerLabel lblPlm4;
};

}  // namespace inline_run

class ManyInlineForm : public HingedForm {
  public:
    using RunSymbols = inline_run::RunSymbols;
    using HingedForm::HingedForm;

    void Form_Activate() override;
    void SqFtGlass() override;
    // The layout's name, then the panel side's letter where the form offers
    // the choice, then the hinge side's: "D047RL", "D058L".
    std::string LayoutKey() const override;
    // The level opening shared equally by two level panels, or taken by one.
    void lblOpen_Click() override;

  protected:
    // Panel k of the run: entry txtInline<k>, glass PG<k>W/H.
    struct RunPanel {
        int k;
        int buttress;  // 0 a level panel, else it stands on buttress 1 or 2
        int side;      // 1 left of the door, 2 right, 0 the chosen panel side
        // A level panel at the end of the run meets the far wall (Plumb2).
        bool farWall = false;
    };
    // What one form of the family is: its panels, the order of their glass
    // on the cut sheet, its layout notes and its hardware counts.
    struct RunLayout {
        const char* layoutKey;
        std::vector<RunPanel> panels;
        std::vector<int> openingPanels;
        std::vector<int> glassOrder;
        std::vector<std::pair<const char*, double UnitState::*>> valueNotes;
        const char* notchedNote;
        bool emptyLineAfterPosts;
        int fastenings, secondFastenings, notchedParts, buttGlazeClips;
    };
    virtual const RunLayout& Layout() const = 0;
    // The posts and jambs between the threshold and the door sections.
    virtual void PostsAndJambs(const RunSymbols& s) const = 0;

    // A level panel and the buttress panel beside it: one notched glass
    // when the form's NOTCHED is ticked.
    struct Notch {
        const RunPanel* level;
        const RunPanel* buttress;
    };
    std::vector<Notch> Notches() const;
    bool Notched() const { return Ticked(names::NOTCHED); }
    // 1 left, 2 right.
    int SideOf(const RunPanel& panel) const;

    // Registers panel entries and rises; their checks run in this order.
    void AddRunPanel(inline_run::RunPanelEntry& entry, int k);
    void AddRunRise(blocks::RiseEntry& rise, int buttress);

    void SetUpForm() override;
    void SizePanels() override;
    // The level opening is the door and the level panels.
    void SetOpenings() override;
    double LevelOpeningWidth() const;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void EnableButtressFaces();
    void MergeNotches();
    void PanelGlass(const RunSymbols& s);
    void PanelGlassLine(const RunSymbols& s, const RunPanel& p);
    void NotchedGlass(const RunSymbols& s, const Notch& notch);
    void PanelHardware();
    std::optional<Notch> NotchOf(int k) const;
    const RunPanel& PanelOf(int k) const;
    bool HasButtressOnSide(int side) const;
};

// Helpers of the family's forms.
namespace inline_run {

// The H post's description and the third mitre's comment.
inline const char* const kDescHPost = "H POST   ";
inline const char* const kMiterC = "miter type 'C'";

// The wall jamb above buttress b's seat.
cut_list::PartRow SeatJamb(const RunSymbols& s, int b, const char* comment = "");

// The snap post on buttress b's seat.
cut_list::PartRow SnapPost(const RunSymbols& s, int b);

// The bottom channel under the buttress panel on inline k.
cut_list::PartRow ButtThreshold(const RunSymbols& s, int k);

// A full-height wall jamb and H post, `per` to a unit.
cut_list::PartRow FullJamb(const RunSymbols& s, int per);
cut_list::PartRow FullPost(const RunSymbols& s, int per, const char* description);

// The mitred wall-jamb pieces around a notch: up the rise of buttress b,
// along the step of inline k, and along a seat of inline k.
cut_list::PartRow MiterRise(const RunSymbols& s, int b, const char* description);

cut_list::PartRow MiterStep(const RunSymbols& s, int k, const char* description);

// Both seats named by their side, as on the forms with two buttresses.
inline const std::vector<std::pair<const char*, double UnitState::*>> kTwoSeatNotes = {
    {" L Seat Sloped:", &UnitState::Slope1}, {" R Seat Sloped:", &UnitState::Slope2},
    {" L Wall Out:", &UnitState::Plumb1},    {" R Wall Out:", &UnitState::Plumb2},
    {" L Butt Out:", &UnitState::Plumb3},    {" R Butt Out:", &UnitState::Plumb4}};

}  // namespace inline_run

void RegisterManyInlineForms(forms::FormRegistry& registry);

}  // namespace hubara
