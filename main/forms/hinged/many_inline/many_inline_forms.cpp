// The doors with three or four inline panels: see many_inline_forms.h.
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
using forms::Label;
namespace cl = cut_list;

namespace {

double UnitState::*const kInlines[] = {&UnitState::Inline1, &UnitState::Inline2,
                                       &UnitState::Inline3, &UnitState::Inline4};

// A buttress panel's glass stops clear of a rise of 1/8 or less.
constexpr double kMinimumRise = 0.125;
// Glass of a panel: 1 1/8 narrower than its entry; a level panel
// 1 5/16 lower than the unit.
constexpr double kPanelWidthDeduction = 1.125;
constexpr double kLevelHeightDeduction = 1.3125;

const char* SideName(int side) { return side == 1 ? "Left" : "Right"; }

}  // namespace

namespace inline_run {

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
    if (auto* l = f.Find<Label>("lbl" + Panel.Entry.Name())) l->SetCaption(entryCaption);
}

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

// --- the family --------------------------------------------------------------

using inline_run::RunPanelEntry;
using inline_run::RunSymbols;
using inline_run::Symbols;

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

void ManyInlineForm::SetDefaults() {
    if (auto* hinge = Find<forms::OptionButton>(names::optHngLeft)) hinge->SetValue(true);
    if (auto* side = Find<forms::OptionButton>(names::optPnlLeft)) side->SetValue(true);
}

std::string ManyInlineForm::LayoutKey() const {
    if (Find(names::optPnlLeft))
        return LayoutKeyOf(Layout().layoutKey, {Unit().PanelSide, Unit().HingeSide});
    return LayoutKeyOf(Layout().layoutKey, {Unit().HingeSide});
}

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
    Unit().NotchCount = static_cast<int16_t>(Notches().size());
    HingedForm::Form_Activate();
}

void ManyInlineForm::SetOpenings() {
    HingedForm::SetOpenings();
    Unit().LevelOpening = LevelOpeningWidth();
}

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

std::optional<ManyInlineForm::Notch> ManyInlineForm::NotchOf(int k) const {
    for (const Notch& n : Notches()) {
        if (n.level->k == k || n.buttress->k == k) return n;
    }
    return std::nullopt;
}

void ManyInlineForm::SizePanels() {
    UnitState& u = Unit();
    const RunSymbols s = Symbols();
    EnableButtressFaces();
    u.PanelUnits = 0;
    for (const RunPanel& p : Layout().panels) {
        const double entry = s.I[p.k];
        bool sized = entry > 0;
        double height = s.H - kLevelHeightDeduction + s.g;
        if (p.buttress != 0) {
            ++u.PanelUnits;
            sized = sized && s.R[p.buttress] > kMinimumRise;
            height = s.H - s.R[p.buttress] - s.d;
        }
        SetPanelGlass(p.k, sized, entry - kPanelWidthDeduction, height);
        if (auto* w = Find<Label>(names::PanelGlassWidth(p.k))) w->SetTag("");
    }
    if (Notched()) MergeNotches();
}

// The level part and the buttress step show "N"; the step is priced at the
// level part's height.
void ManyInlineForm::MergeNotches() {
    UnitState& u = Unit();
    for (const Notch& n : Notches()) {
        ShowNotched(n.level->k, n.buttress->k, true);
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
        const bool first = p.buttress == 1;
        Label* l = Find<Label>(first ? names::lblPlm3 : names::lblPlm4);
        if (!l) continue;
        l->SetEnabled(face);
        l->SetVisible(face);
        if (!face) (first ? u.Plumb3 : u.Plumb4) = 0;
    }
}

void ManyInlineForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    if (CaptionOf(names::PnGlass1) == "KD" && Notched())
        Unit().GlassNotchCount = static_cast<double>(Notches().size());
}

void ManyInlineForm::AddPanelElements() {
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
    if (Ticked(names::optHH)) cl::AddHeaderBead(true, s.I[1] + s.I[2] + s.I[3] + s.I[4]);
    PanelHardware();
}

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
    lite.height = s.H - kLevelHeightDeduction + s.g;
    lite.width = level - kPanelWidthDeduction;
    // The notch sits on the threshold's glass line; without the 116 channel
    // the glass reaches 5/16 further down.
    lite.rise = s.R[seat] - 0.25 + s.g - (Unit().No116 ? 0.3125 : 0);
    lite.step = step;
    lite.seatLevel = -s.L[seat];
    lite.wallPlumb = s.P[seat];
    lite.buttressPlumb = s.P[seat + 2];
    AddNotchedLite(lite);
}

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

bool ManyInlineForm::HasButtressOnSide(int side) const {
    const std::vector<RunPanel>& panels = Layout().panels;
    return std::any_of(panels.begin(), panels.end(), [this, side](const RunPanel& p) {
        return p.buttress != 0 && SideOf(p) == side;
    });
}

const ManyInlineForm::RunPanel& ManyInlineForm::PanelOf(int k) const {
    for (const RunPanel& p : Layout().panels) {
        if (p.k == k) return p;
    }
    throw basic::RuntimeError(5, "Panel " + std::to_string(k) + " is not part of " + Name() + ".");
}

// --- posts and jambs -----------------------------------------------------------

namespace {

const char* const kDescHPost = "H POST   ";
const char* const kDescHJamb = "H JAMB   ";
const char* const kDescTholdBlank = "T-HOLD   ";
const char* const kMiterA = "miter type 'A'";
const char* const kMiterB = "miter type 'B'";
const char* const kMiterC = "miter type 'C'";

using Row = cl::PartRow;

// The wall jamb above buttress b's seat.
Row SeatJamb(const RunSymbols& s, int b, const char* comment = "") {
    return {1, "WallJamb", "", "WALL JAMB", s.H - s.R[b] - 0.625 - s.L[b], comment};
}
Row SnapPost(const RunSymbols& s, int b) {
    return {1, "SnapPost", "", "SNAP POST", s.H - s.R[b] - 0.625};
}
// The bottom channel under the buttress panel on inline k.
Row ButtThreshold(const RunSymbols& s, int k) {
    return {1, "Threshold", "Butt", "BUTT T-HOLD", s.I[k] - 0.875};
}
Row FullJamb(const RunSymbols& s, int per) {
    return {per, "WallJamb", "", "WALL JAMB", s.H - 1.25 + s.j};
}
Row FullPost(const RunSymbols& s, int per, const char* description) {
    return {per, "HPost", "", description, s.H - 1.25 + s.j};
}
// The mitred wall-jamb pieces around a notch: up the rise of buttress b,
// along the step of inline k, and along a seat of inline k.
Row MiterRise(const RunSymbols& s, int b, const char* description) {
    return {1, "WallJamb", "", description, s.R[b] + 0.25 + s.j, kMiterA};
}
Row MiterStep(const RunSymbols& s, int k, const char* description) {
    return {1, "WallJamb", "", description, s.I[k] + 0.875, kMiterB};
}
Row MiterSeat(const RunSymbols& s, int k) {
    return {1, "WallJamb", "", "T-HOLD", s.I[k] - 1, kMiterC};
}

// Both seats named by their side, as on the forms with two buttresses.
const std::vector<std::pair<const char*, double UnitState::*>> kTwoSeatNotes = {
    {" L Seat Sloped:", &UnitState::Slope1}, {" R Seat Sloped:", &UnitState::Slope2},
    {" L Wall Out:", &UnitState::Plumb1},    {" R Wall Out:", &UnitState::Plumb2},
    {" L Butt Out:", &UnitState::Plumb3},    {" R Butt Out:", &UnitState::Plumb4}};

}  // namespace

// --- Fhd047f -------------------------------------------------------------------

Fhd047f::Fhd047f()
    : ManyInlineForm("Fhd047f", "Lumora Hinge Fhd047"),
      lblWall2(Add<Label>(std::string(names::lblWall2), {.caption = "Wall"})) {
    AddRunPanel(run.inline1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunPanel(run.inline3, 3);
    AddRunRise(run.rise1, 1);
    if (auto* l = Find<Label>("lbltxtRise")) l->SetCaption("Buttress");
    side.Frame.SetCaption("Buttress Location");
}

const ManyInlineForm::RunLayout& Fhd047f::Layout() const {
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

// The far wall's marks stand beside the level panel away from the buttress.
void Fhd047f::FormEnabling() {
    const double top = (Unit().PanelSide == "Left" ? run.inline3 : run.inline1).Panel.Entry.Top();
    lblWall2.SetTop(top + 300);
    run.lblPlm2.Label.SetTop(top + 300);
}

void Fhd047f::PostsAndJambs(const RunSymbols& s) const {
    if (Notched()) {
        return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterStep(s, 2, "T-HOLD"),
                                MiterRise(s, 1, "WALL JAMB"), FullPost(s, 2, kDescHPost),
                                FullJamb(s, 1)});
    }
    return cl::AddPartRows({SeatJamb(s, 1), ButtThreshold(s, 2), SnapPost(s, 1),
                            FullPost(s, 2, kDescHPost), FullJamb(s, 2)});
}

// --- Fhd060f -------------------------------------------------------------------

Fhd060f::Fhd060f() : ManyInlineForm("Fhd060f", "Lumora Hinge Fhd060") {
    AddRunPanel(run.inline1, 1);
    AddRunRise(run.rise1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunPanel(run.inline3, 3);
    AddRunRise(seat2.rise2, 2);
    side.Frame.SetCaption("Lev Pnl Location");
}

const ManyInlineForm::RunLayout& Fhd060f::Layout() const {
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
    if (!Notched()) {
        return cl::AddPartRows({SeatJamb(s, 1), ButtThreshold(s, 1), SnapPost(s, 1), FullJamb(s, 1),
                                FullPost(s, 1, kDescHJamb), FullJamb(s, 1), SnapPost(s, 2),
                                ButtThreshold(s, 2), SeatJamb(s, 2)});
    }
    if (Unit().PanelSide == "Left") {
        return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterStep(s, 1, kDescTholdBlank),
                                MiterRise(s, 1, kDescTholdBlank), FullPost(s, 1, kDescHJamb),
                                FullJamb(s, 1), SnapPost(s, 2), MiterSeat(s, 2),
                                SeatJamb(s, 2, kMiterC)});
    }
    return cl::AddPartRows({SeatJamb(s, 1, kMiterC), MiterSeat(s, 1), SnapPost(s, 1),
                            FullJamb(s, 1), FullPost(s, 1, kDescHJamb),
                            MiterRise(s, 2, kDescTholdBlank), MiterStep(s, 2, kDescTholdBlank),
                            SeatJamb(s, 2, kMiterC)});
}

// --- Fhd058f -------------------------------------------------------------------

Fhd058f::Fhd058f() : ManyInlineForm("Fhd058f", "Lumora Hinge Fhd058") {
    AddRunPanel(run.inline1, 1);
    AddRunPanel(run.inline2, 2);
    AddRunRise(run.rise1, 1);
    AddRunPanel(run.inline3, 3);
    AddRunPanel(inline4, 4);
    AddRunRise(seat2.rise2, 2);
}

const ManyInlineForm::RunLayout& Fhd058f::Layout() const {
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
    if (Notched()) {
        return cl::AddPartRows({MiterRise(s, 1, "WALL JAMB"), MiterStep(s, 1, "T-HOLD"),
                                SeatJamb(s, 1, kMiterC), MiterRise(s, 2, "WALL JAMB"),
                                MiterStep(s, 4, "T-HOLD"), SeatJamb(s, 2, kMiterC),
                                FullPost(s, 2, kDescHPost)});
    }
    return cl::AddPartRows({ButtThreshold(s, 1), ButtThreshold(s, 4), SeatJamb(s, 1),
                            SnapPost(s, 1), SnapPost(s, 2), SeatJamb(s, 2), FullJamb(s, 2),
                            FullPost(s, 2, kDescHPost)});
}

void RegisterManyInlineForms(forms::FormRegistry& registry) {
    registry.Add<Fhd047f>("Fhd047f");
    registry.Add<Fhd060f>("Fhd060f");
    registry.Add<Fhd058f>("Fhd058f");
}

}  // namespace hubara
