// What the forms of the family share: see many_inline_forms.h.
#include "main/forms/hinged/many_inline/many_inline_forms.h"

#include <algorithm>
#include <optional>

#include "main/forms/hinged/cut_list.h"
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

namespace SC = SharedControls;
using namespace inline_run;
using forms::Label;
namespace cl = cut_list;
namespace inline_run {

// Takes a snapshot of the current unit for the formulas. Slot 0 of each array is a zero filler, so
// panel and buttress numbers index directly: I[2] is Inline2 and R[1] is Rise1. Later changes to
// the unit do not reach a copy already taken.
RunSymbols Symbols() {
    const UnitState& u = Unit();
    RunSymbols s;
    s.W = u.DoorWidth;
    s.H = u.UnitHeight;
    s.I = {0, u.Inline1, u.Inline2, u.Inline3, u.Inline4};
    s.R = {0, u.Rise1, u.Rise2};
    s.L = {0, u.Slope1, u.Slope2};
    s.P = {0, u.Plumb1, u.Plumb2, u.Plumb3, u.Plumb4};
    s.g = u.ThresholdPanelAdjust;
    s.j = u.ThresholdDoorAdjust;
    s.d = SC::ButtressPanelHeightDeduction();
    s.n = u.Qty;
    return s;
}

// --- shared entries ----------------------------------------------------------

RunPanelEntry::RunPanelEntry(ProductForm& f, int k, const char* entryCaption,
                             const char* glassCaption)
    : Caption(f.Add<Label>("lblPanel" + std::to_string(k), {.caption = glassCaption})),
      Panel(f, k, k) {
    // The label is looked up by name, "lbl" followed by the entry's own name, and keeps its
    // caption if it is not found.
    if (auto* l = f.Find<Label>("lbl" + Panel.Entry.Name())) l->SetCaption(entryCaption);
}

// Builds the controls for three panels and one rise. A form with more adds a RunPanelEntry or a
// SecondSeat of its own.
RunEntries::RunEntries(ProductForm& f, const RunCaptions& c)
    : glass(f),
      inline1(f, 1, c[0].first, c[0].second),
      inline2(f, 2, c[1].first, c[1].second),
      inline3(f, 3, c[2].first, c[2].second),
      rise1(f, 1),
      lblLev1(f, names::lblLev1, "Level"),
      lblPlm1(f, names::lblPlm1, "Plumb"),
      lblPlm2(f, names::lblPlm2, "Plumb"),
      lblPlm3(f, names::lblPlm3, "Plumb"),
      lblWall1(f.Add<Label>(std::string(names::lblWall1), {.caption = "Wall"})),
      opening(f),
      hinge(f),
      ckNo116(blocks::Check(f, names::ckNo116, "No 116")),
      options(f) {
    // Butt glazing is offered but not built on these layouts.
    options.ckButtGlz.Click = [] {};
}

SecondSeat::SecondSeat(ProductForm& f)
    : rise2(f, 2), lblLev2(f, names::lblLev2, "Level"), lblPlm4(f, names::lblPlm4, "Plumb") {}

}  // namespace inline_run
using inline_run::RunPanelEntry;
using inline_run::RunSymbols;
using inline_run::Symbols;

namespace {

// Zero-based, while panels are numbered from 1, so users index with k - 1.
double UnitState::*const kInlines[] = {&UnitState::Inline1, &UnitState::Inline2,
                                       &UnitState::Inline3, &UnitState::Inline4};

// Anything but 1 reads as "Right", including the 0 of a panel without a fixed side, so pass the
// result of SideOf.
const char* SideName(int side) { return side == 1 ? "Left" : "Right"; }

const char* const kMiterA = "miter type 'A'";

const char* const kMiterB = "miter type 'B'";

using Row = cl::PartRow;

}  // namespace

namespace inline_run {

// The jamb loses the rise and also the slope of its seat: height 80, rise 20 and slope 0.25 give
// 59.125.
Row SeatJamb(const RunSymbols& s, int b, const char* comment) {
    return {1, "WallJamb", "", "WALL JAMB", s.H - s.R[b] - 0.625 - s.L[b], comment};
}

// Same length as the seat jamb but without the slope, so 59.375 for height 80 and rise 20.
Row SnapPost(const RunSymbols& s, int b) {
    return {1, "SnapPost", "", "SNAP POST", s.H - s.R[b] - 0.625};
}

Row ButtThreshold(const RunSymbols& s, int k) {
    return {1, "Threshold", "Butt", "BUTT T-HOLD", s.I[k] - 0.875};
}

// Full-height parts leave out the rise but follow the threshold's door adjustment: height 80 with
// an adjustment of 0 gives 78.75. The per argument fills the count that other rows fix at 1.
Row FullJamb(const RunSymbols& s, int per) {
    return {per, "WallJamb", "", "WALL JAMB", s.H - 1.25 + s.j};
}

Row FullPost(const RunSymbols& s, int per, const char* description) {
    return {per, "HPost", "", description, s.H - 1.25 + s.j};
}

// Takes a buttress number, while MiterStep takes a panel number. A rise of 20 with no door
// adjustment gives 20.25.
Row MiterRise(const RunSymbols& s, int b, const char* description) {
    return {1, "WallJamb", "", description, s.R[b] + 0.25 + s.j, kMiterA};
}

Row MiterStep(const RunSymbols& s, int k, const char* description) {
    return {1, "WallJamb", "", description, s.I[k] + 0.875, kMiterB};
}

}  // namespace inline_run

// k must be 1 to 4, as it indexes kInlines without a check.
void ManyInlineForm::AddRunPanel(RunPanelEntry& entry, int k) {
    AddPanel(entry.Panel, kInlines[k - 1], k);
}

void ManyInlineForm::AddRunRise(blocks::RiseEntry& rise, int buttress) {
    AddCheckedRise(rise, buttress == 1 ? &UnitState::Rise1 : &UnitState::Rise2);
}

void ManyInlineForm::SetUpForm() {
    HingedForm::SetUpForm();
    StandardThresholdUnlessChosen();
}

// Whether the form has an optPnlLeft control decides the key's shape: with it the panel side comes
// before the hinge side, without it the hinge side stands alone.
std::string ManyInlineForm::LayoutKey() const {
    if (Find(names::optPnlLeft))
        return LayoutKeyOf(Layout().layoutKey, {Unit().PanelSide, Unit().HingeSide});
    return LayoutKeyOf(Layout().layoutKey, {Unit().HingeSide});
}

// The boxes keep the order of openingPanels, and the number found picks the prompt: one box asks
// for a single width, two ask for an equal pair, and any other number does nothing. Panel 1's box
// has a name without a number.
void ManyInlineForm::lblOpen_Click() {
    std::vector<forms::TextBox*> boxes;
    for (int k : Layout().openingPanels) {
        if (auto* box = Find<forms::TextBox>(k == 1 ? std::string(names::txtInline)
                                                    : "txtInline" + std::to_string(k)))
            boxes.push_back(box);
    }
    if (boxes.size() == 1) SC::AskLevelOpening(*boxes[0]);
    if (boxes.size() == 2) SC::AskLevelOpeningEqual(*boxes[0], *boxes[1]);
}

void ManyInlineForm::Form_Activate() {
    // Counts the pairs the layout allows, whether or not the unit is notched, and is set before
    // the base activation runs.
    Unit().NotchCount = static_cast<int16_t>(Notches().size());
    HingedForm::Form_Activate();
}

void ManyInlineForm::SetOpenings() {
    HingedForm::SetOpenings();
    Unit().LevelOpening = LevelOpeningWidth();
}

// The door plus the level panels, leaving out panels on a buttress. On Fhd047f a door of 30 with
// Inline1 12 and Inline3 14 gives 56, whatever Inline2 is.
double ManyInlineForm::LevelOpeningWidth() const {
    const UnitState& u = Unit();
    double width = u.DoorWidth;
    for (const RunPanel& p : Layout().panels) {
        if (p.buttress == 0) width += u.*kInlines[p.k - 1];
    }
    return width;
}

int ManyInlineForm::SideOf(const RunPanel& p) const {
    if (p.side != 0) return p.side;
    return Unit().PanelSide == "Left" ? 1 : 2;
}

// Pairs each buttress panel with the level panels on its side, without looking at Notched(), so
// callers test that themselves. The result holds pointers into Layout().panels; they stay valid
// because each form returns a static layout.
std::vector<ManyInlineForm::Notch> ManyInlineForm::Notches() const {
    const std::vector<RunPanel>& panels = Layout().panels;
    std::vector<Notch> notches;
    for (const RunPanel& b : panels) {
        if (b.buttress == 0) continue;
        for (const RunPanel& l : panels) {
            if (l.buttress == 0 && SideOf(l) == SideOf(b)) notches.push_back({&l, &b});
        }
    }
    return notches;
}

// Finds the pair that panel k belongs to in either role. It is empty for a panel with no partner,
// such as the buttress panel of Fhd060f away from the level panel.
std::optional<ManyInlineForm::Notch> ManyInlineForm::NotchOf(int k) const {
    for (const Notch& n : Notches()) {
        if (n.level->k == k || n.buttress->k == k) return n;
    }
    return std::nullopt;
}

void ManyInlineForm::SizePanels() {
    UnitState& u = Unit();
    // This copy predates EnableButtressFaces, which may zero Plumb3 or Plumb4, so s.P should not
    // be used in this method.
    const RunSymbols s = Symbols();
    EnableButtressFaces();
    u.PanelUnits = 0;
    for (const RunPanel& p : Layout().panels) {
        const double entry = s.I[p.k];
        // An entry of 0 leaves the panel unsized; a buttress panel must also pass SizedOnRise for
        // its own rise.
        bool sized = entry > 0;
        double height = s.H - HingedForm::kLevelDeduction + s.g;
        if (p.buttress != 0) {
            ++u.PanelUnits;
            sized = sized && HingedForm::SizedOnRise(s.R[p.buttress]);
            height = s.H - s.R[p.buttress] - s.d;
        }
        SetPanelGlass(p.k, sized, entry - HingedForm::kInlineDeduction, height);
        if (auto* w = Find<Label>(names::PanelGlassWidth(p.k))) w->SetTag("");
    }
    // Has to follow the loop, because merging takes units off the PanelUnits count that the loop
    // builds up.
    if (Notched()) MergeNotches();
}

// The level part and the buttress step show "N"; the step is priced at the
// level part's height.
void ManyInlineForm::MergeNotches() {
    UnitState& u = Unit();
    for (const Notch& n : Notches()) {
        ShowNotched(n.level->k, n.buttress->k, true);
        // The buttress panel becomes part of the level panel's glass and stops counting as a unit.
        // Notched, Fhd058f goes from 2 to 0 and Fhd060f from 2 to 1.
        --u.PanelUnits;
    }
}

// The plumb of a buttress face only counts where the buttress is notched
// into the level panel's glass.
void ManyInlineForm::EnableButtressFaces() {
    UnitState& u = Unit();
    for (const RunPanel& p : Layout().panels) {
        if (p.buttress == 0) continue;
        const bool face = Notched() && NotchOf(p.k).has_value();
        // Buttress 1 owns Plumb3 and buttress 2 owns Plumb4, the same offset of 2 that
        // NotchedGlass uses.
        const bool first = p.buttress == 1;
        Label* l = Find<Label>(first ? names::lblPlm3 : names::lblPlm4);
        if (!l) continue;
        l->SetEnabled(face);
        l->SetVisible(face);
        // Clearing the value keeps an entry made while notched from showing up later in the cut
        // sheet notes.
        if (!face) (first ? u.Plumb3 : u.Plumb4) = 0;
    }
}

void ManyInlineForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    // Outside this case GlassNotchCount keeps whatever the base call left in it.
    if (CaptionOf(names::PnGlass1) == "KD" && Notched())
        Unit().GlassNotchCount = static_cast<double>(Notches().size());
}

void ManyInlineForm::AddPanelElements() {
    // Plan values are indexed by position: panel k is at k - 1 and the rise of buttress b at 5 +
    // b. The left notch of Fhd058f therefore reads 1 for its level width, 6 for its rise and 0 for
    // its step.
    auto planned = [](int index) { return static_cast<float>(plan::Value(index)); };
    const float height = planned(plan::kHeight);
    std::vector<int> done;  // panels drawn as part of a notched glass
    if (Notched()) {
        for (const Notch& n : Notches()) {
            AddPlanPanel({"Nch Inline", planned(n.level->k - 1), height,
                          planned(5 + n.buttress->buttress), planned(n.buttress->k - 1),
                          SideOf(*n.buttress)});
            done.insert(done.end(), {n.level->k, n.buttress->k});
        }
    }
    // Level panels first, then the buttress panels.
    for (bool buttress : {false, true}) {
        for (const RunPanel& p : Layout().panels) {
            if ((p.buttress != 0) != buttress) continue;
            if (std::find(done.begin(), done.end(), p.k) != done.end()) continue;
            AddPlanPanel({.kind = buttress ? "But Inline" : "Lev Inline",
                          .width = planned(p.k - 1),
                          .rise = buttress ? planned(5 + p.buttress) : 0,
                          .direction = SideOf(p)});
        }
    }
}

void ManyInlineForm::LayoutNotes() {
    const UnitState& u = Unit();
    const RunLayout& layout = Layout();
    // A value of 0 prints no note, and the rest follow the order of the form's valueNotes.
    for (const auto& [text, field] : layout.valueNotes) {
        if (u.*field != 0) SC::AddCutSheetText(text + SC::FormatDimension(u.*field), false);
    }
    OptionNotes({{Notched(), layout.notchedNote},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

// The calls run in the order of the sheet, with the form's own PostsAndJambs between the header
// and the mullion parts. Posts and panel glass share one set of symbols, so both work from the
// same numbers.
void ManyInlineForm::CutList() {
    const RunSymbols s = Symbols();
    HingedPricing& door = HingedPrices();
    SC::AddExtrusionHeader();
    std::vector<double> levelWidths;
    for (const RunPanel& p : Layout().panels) {
        if (p.buttress == 0) levelWidths.push_back(s.I[p.k]);
    }
    cl::AddHeaderAndThreshold(Ticked(names::optHH), LevelOpeningWidth(), levelWidths);
    PostsAndJambs(s);
    if (Layout().emptyLineAfterPosts) SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    PanelGlass(s);
    // The bead length sums the inlines of level and buttress panels and leaves out the door. A
    // three-panel form relies on Inline4 being 0.
    if (Ticked(names::optHH)) cl::AddHeaderBead(true, s.I[1] + s.I[2] + s.I[3] + s.I[4]);
    PanelHardware();
}

// Walks glassOrder and records what is written, so that the second panel of a notched pair is
// passed over when its turn comes.
void ManyInlineForm::PanelGlass(const RunSymbols& s) {
    std::vector<int> written;
    for (int k : Layout().glassOrder) {
        if (std::find(written.begin(), written.end(), k) != written.end()) continue;
        // A notched glass is written in the place of its first panel.
        if (auto notch = Notched() ? NotchOf(k) : std::nullopt) {
            NotchedGlass(s, *notch);
            written.insert(written.end(), {notch->level->k, notch->buttress->k});
        } else {
            PanelGlassLine(s, PanelOf(k));
        }
    }
}

// A panel meeting an out-of-plumb wall or standing on a sloped seat gets
// its detail drawing.
void ManyInlineForm::PanelGlassLine(const RunSymbols& s, const RunPanel& p) {
    const std::string side = SideName(SideOf(p));
    cl::GlassLine g{.glass = p.k, .side = side};
    // A buttress panel takes slope and plumb by its buttress number, so buttress 2 reads Plumb2. A
    // far-wall level panel reads Plumb2 as well, so a layout should not use both.
    if (p.buttress != 0) {
        g = cl::SeatGlass(p.k, side, s.L[p.buttress], s.P[p.buttress]);
    } else if (p.farWall && !HasButtressOnSide(SideOf(p))) {
        g.plumb = s.P[2];
        g.drawn = g.plumb != 0;
    }
    cl::AddGlassLine(g);
}

void ManyInlineForm::NotchedGlass(const RunSymbols& s, const Notch& n) {
    const double level = s.I[n.level->k], step = s.I[n.buttress->k];
    const int seat = n.buttress->buttress;
    cl::AddNotchedDrawingLine(level, step, s.H);
    NotchedLite lite;
    lite.wallSide = SideName(SideOf(*n.buttress));
    lite.height = s.H - HingedForm::kLevelDeduction + s.g;
    lite.width = level - HingedForm::kInlineDeduction;
    // The notch sits on the threshold's glass line; without the 116 channel
    // the glass reaches 5/16 further down.
    lite.rise = s.R[seat] - 0.25 + s.g - (Unit().No116 ? 0.3125 : 0);
    lite.step = step;
    // The slope is entered as a positive drop and passed on with its sign reversed: 0.25 becomes
    // -0.25.
    lite.seatLevel = -s.L[seat];
    lite.wallPlumb = s.P[seat];
    lite.buttressPlumb = s.P[seat + 2];
    AddNotchedLite(lite);
}

// Counts come from the layout, and the optional ones add a line only when above 0. Butt glaze
// clips also need a notched unit, so the 1 in Fhd060f has no effect otherwise.
void ManyInlineForm::PanelHardware() {
    DoorHardware();
    const RunLayout& layout = Layout();
    cl::AddPanelHardware({{"PanelFastening", layout.fastenings, true}});
    if (layout.secondFastenings > 0)
        cl::AddPanelHardware({{"SecondPanelFastening", layout.secondFastenings, true}});
    if (Notched()) {
        cl::AddPanelHardware({{"NotchedPanel", layout.notchedParts}});
        if (layout.buttGlazeClips > 0)
            cl::AddPanelHardware({{"ButtGlazeClip", layout.buttGlazeClips}});
    }
    if (Ticked(names::optHH)) cl::AddPanelHardware({{"HeavyHeaderHardware", 1}});
}

// Compares resolved sides, so on Fhd047f the answer changes with the panel side.
bool ManyInlineForm::HasButtressOnSide(int side) const {
    const std::vector<RunPanel>& panels = Layout().panels;
    return std::any_of(panels.begin(), panels.end(), [this, side](const RunPanel& p) {
        return p.buttress != 0 && SideOf(p) == side;
    });
}

// Each number in glassOrder must also appear in panels, or writing the glass stops here with an
// error.
const ManyInlineForm::RunPanel& ManyInlineForm::PanelOf(int k) const {
    for (const RunPanel& p : Layout().panels) {
        if (p.k == k) return p;
    }
    throw basic::RuntimeError(5, "Panel " + std::to_string(k) + " is not part of " + Name() + ".");
}

void RegisterManyInlineForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd047f);
    QUORVEX_REGISTER(registry, Fhd060f);
    QUORVEX_REGISTER(registry, Fhd058f);
}

}  // namespace hubara
