// What the forms of the family share: see square_panel_forms.h.
#include "main/forms/hinged/square_panels/square_panel_forms.h"

#include <algorithm>
#include <optional>

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/hardware.h"
#include "platform/basic/numbers.h"
#include "platform/basic/saved_value.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using std::string;

namespace {

// The width of the cut list's columns before the comment, and the comment's.
constexpr long kCommentColumn = 50;
// A note of exactly this length still fits on the part's own line; AddCuts breaks only longer
// ones.
constexpr size_t kCommentWidth = 27;

}  // namespace

// The seat details go in first and the butt glazing is laid over them. The caller's run count is
// set last, so it overrides whatever the two builders chose.
cut_list::GlassLine SquarePanelForm::SeatedGlass(int glass, double level, double plumb, int up,
                                                 int polish) {
    cut_list::GlassLine line = cut_list::ButtGlazedGlass(
        cut_list::SeatGlass(glass, Unit().ReturnSide, level, plumb), Unit().ButtGlazed, polish);
    line.up = up;
    return line;
}

// The angle is cleared after the base set-up, so the form starts with no post angle whatever that
// set-up left there.
void SquarePanelForm::SetUpForm() {
    HingedForm::SetUpForm();
    Unit().PostAngle.clear();
}

// The full opening is door plus inline in every case, and only the level part varies by form. Both
// fields are set before ShowOpening is called.
void SquarePanelForm::FrontOpening(double level) {
    UnitState& u = Unit();
    u.Opening = u.DoorWidth + u.Inline1;
    u.LevelOpening = level;
    ShowOpening();
}

// The base runs first because the KD case adds to the door edge length already in the unit, while
// the other case replaces the panels' polished edge. A form whose edge is 0 leaves both as the
// base set them.
void SquarePanelForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed || ButtGlazedEdge() == 0) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength += ButtGlazedEdge();
    } else {
        u.PanelPolishedEdge = ButtGlazedEdge();
    }
}

void SquarePanelForm::Cutsheet() {
    // A form without the No 116 box prints its cut sheet with the flag held false, so an option it
    // does not offer can neither appear in the notes nor drop parts. The holder is declared
    // outside the test because it has to last through the base call.
    std::optional<basic::SavedValue<bool>> strip;
    if (!Find(names::ckNo116)) strip.emplace(Unit().No116, false);
    HingedForm::Cutsheet();
}

// The label is normally "lbl" plus the entry's name, but a box listed in the frame row may name
// its own label and that one wins. If no such label exists, nothing happens.
void SquarePanelForm::SetEntryCaption(std::string_view entry, const string& caption) {
    string name = "lbl" + string(entry);
    for (const FrameRow::Box& box : Row().boxes)
        if (box.name == entry) name = box.LabelName();
    if (auto* label = Find<forms::Label>(name)) label->SetCaption(caption);
}

// Cut length of jambs and posts that run the full height: a unit height of 72 with no threshold
// adjustment gives 70.75.
double SquarePanelForm::J() { return Unit().UnitHeight - 1.25 + Unit().ThresholdDoorAdjust; }

// Cut length of pieces standing on a buttress: a unit height of 72 and a rise of 20 give 51.375.
// Callers take off any slope themselves.
double SquarePanelForm::R(double rise) { return Unit().UnitHeight - rise - 0.625; }

// Text that is not a number counts as 0, so the headers get no extra length and AddStepOver draws
// no strips.
int SquarePanelForm::Steps() const {
    const string text = StepText();
    return basic::IsNumeric(text) ? basic::CInt(basic::CDbl(text)) : 0;
}

string SquarePanelForm::StepText() const { return CaptionOf(names::Stepbox); }

// Anything but a chosen 90 post gives 45, and so does a form that has no 90 option.
int SquarePanelForm::Angle() const {
    // The post is an option button, never a check box.
    const auto* post90 = Find<forms::OptionButton>(names::optPost90);
    return post90 && post90->Value() ? 90 : 45;
}

// Call this before the form's own cuts, as it writes the heading above them. The insert is a fixed
// 36 for each unit, and only with a heavy header.
void SquarePanelForm::BeginCuts() const {
    SC::AddExtrusionHeader();
    AddCuts({{Heavy(), 1, "HeavyHeaderInsert", "", "INSERT", 36}});
}

// Rows whose condition is false are skipped, which lets a form list alternatives side by side in
// one table. Their lengths are still computed when the table is built, so those expressions must
// be valid for every choice.
void SquarePanelForm::AddCuts(std::initializer_list<Cut> cuts) const {
    UnitState& u = Unit();
    for (const Cut& c : cuts) {
        if (!c.when) continue;
        const int quantity = c.per * u.Qty;
        const string part = SC::PartCode(c.role, c.variant);
        if (c.note.size() <= kCommentWidth) {
            SC::AddPartLine(quantity, part, c.description, c.length, c.note);
            continue;
        }
        // The long-note path writes the allocation and the second text line itself, so without
        // this test a 116 part would still leave both behind under the No 116 option.
        if (part == "116" && u.No116) continue;
        // Broken at the last blank that fits; the allocation keeps it whole.
        size_t cut = c.note.rfind(' ', kCommentWidth);
        // With no blank to break at, or only a leading one, the note is cut hard at 27. As an
        // example of the normal case, "22 1/2 Right end & Weep holes" is 29 long and breaks at
        // position 23, leaving "holes" for the next line.
        if (cut == string::npos || cut == 0) cut = kCommentWidth;
        SC::AddPartLine(quantity, part, c.description, c.length, c.note.substr(0, cut), true);
        // The allocation takes the count for one unit: 2 pieces on an order of 3 make 6, and 6 / 3
        // gives 2 again. A quantity of 0 is divided by 1 instead, to avoid a division by zero.
        SC::AddAllocationRecord(quantity / static_cast<double>(u.Qty != 0 ? u.Qty : 1), part,
                                static_cast<float>(c.length), c.note);
        SC::AddIndentedText(basic::Trim(c.note.substr(cut)), kCommentColumn, true);
        // The indented rest of the note takes up a line of its own, so the line count must grow
        // with it.
        ++u.PartLineCount;
    }
}

Cut SquarePanelForm::Threshold124(double run) { return Threshold124(run, Unit().PostAngle); }

// The threshold kind is built into the row's condition, so a form can put this row in its table
// without a test of its own.
Cut SquarePanelForm::Threshold124(double run, std::string_view post) {
    return {Unit().ThresholdKind == names::kThold124, 1, "Threshold", "124", "T-HOLD",
            SC::AddThresholdExtra(run, post)};
}

// The square allowance counts only for a row that is not mitered: a run of 40 with 8 gives 48. A
// mitered row takes its length from posts::Header and ignores it.
double SquarePanelForm::HeaderOver(const posts::PostRow& row, double run, double square) {
    return row.mitered ? posts::Header(row, run, true) : run + square;
}

string SquarePanelForm::HeaderComment(const posts::PostRow& row) {
    return row.mitered ? row.headerCut : "SQ Cut";
}

// Draws one strip of width 1 for each step. With a plan height of 72, a rise of 20 and 3 steps,
// each strip is 52 high, the first is set off by 20 and the others by 0. The return value is the
// offset for the next panel, which is the whole rise if there were no steps.
double SquarePanelForm::AddStepOver(double rise, int side, int angle) const {
    const double height = plan::Value(plan::kHeight) - rise;
    for (int i = 0; i < Steps(); ++i) {
        AddPlanPanel({"But Inline", 1, height, rise, 0, side, angle});
        rise = 0;
    }
    return rise;
}

// AddStepOver changes only its own copy of the rise, so the return's height is still measured from
// the full rise.
void SquarePanelForm::AddStepOverReturn(double width, double rise, int side) const {
    const double left = AddStepOver(rise, side);
    AddPlanPanel({"But Return", width, plan::Value(plan::kHeight) - rise, left, 0, side, Angle()});
}

void SquarePanelForm::DoorSections() const {
    SC::AddMullionParts();
    {
        // The narrowed door applies to the framed door section only. The inner block ends it
        // before the glass section is priced and must stay around these two lines.
        const auto door = NarrowedDoor();
        HingedPrices().FramedDoorSection();
    }
    HingedPrices().GlassSection();
}

// The door's own hardware comes first, then the listed items whose condition holds. A finished
// item gets the digit of the unit's finish added to its part code.
void SquarePanelForm::Hardware(std::initializer_list<Item> items) {
    DoorHardware();
    for (const Item& i : items) {
        if (!i.when) continue;
        string part = SC::PartCode(i.role, i.variant);
        if (i.finished) part += Hardware::FinishDigit(Unit().FinishIndex, -1);
        SC::AddHardwareLine(part, i.count);
    }
}

void SquarePanelForm::OfferButtGlazing(bool offered) {
    auto* box = Find<forms::CheckBox>(names::ckButtGlz);
    if (!box) return;
    // The tick is cleared before the box is disabled, or the user would be left with a choice that
    // could not be undone. It does not come back when butt glazing is offered again.
    if (!offered) box->SetValue(forms::vbUnchecked);
    box->SetEnabled(offered);
}

bool SquarePanelForm::PolyStrikeCondition() const {
    return Unit().HingeSide == Unit().DoorLocation;
}

int SquarePanelForm::InlineRuns() const {
    const UnitState& u = Unit();
    return cut_list::HeightEdges(u.PolyStrike, u.ButtGlazed);
}

// A heavy header swaps the second post kit for its own hardware line and post parts. The first kit
// is a separate choice, so it can be added in either case.
void SquarePanelForm::PostHardware(int heavyPer, bool firstSeries) {
    const std::string& post = Unit().PostAngle;
    if (Heavy()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, heavyPer);
    } else {
        posts::AddSecondPostKit(post);
    }
    if (firstSeries) posts::AddPostKit(post);
}

// Butt glazing is a parameter and not read from the unit, so that ReturnsOnButtressesNotes can
// leave it out by passing false.
void SquarePanelForm::ButtressNotes(bool buttGlazed, Stepover steps) const {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    if (Angled())
        SC::AddCutSheetText(
            u.AngledButtress ? " Reverse Angled Buttress-   " : " Angled Buttress-   ", false);
    if (buttGlazed) SC::AddCutSheetText(" Butt Glazed-   ", false);
    if (Heavy()) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    // With 3 in the step box the line reads Buttress Stepover:3" when Named, - 3" Buttress
    // Stepover when Dashed, and the same without the dash when Bare.
    switch (steps) {
        case Stepover::Named:
            SC::AddCutSheetLine(" Buttress Stepover:" + StepText() + "\"");
            break;
        case Stepover::Dashed:
            SC::AddCutSheetLine(" - " + StepText() + "\" Buttress Stepover");
            break;
        case Stepover::Bare:
            SC::AddCutSheetLine(StepText() + "\" Buttress Stepover");
            break;
    }
}

void SquarePanelForm::ReturnsOnButtressesNotes(Stepover steps) {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" L Rtn Sloped:", u.Slope1},
                             {" R Rtn Sloped:", u.Slope2},
                             {" L Wall Out:", u.Plumb1},
                             {" R Wall Out:", u.Plumb2}});
    // The box is looked up as well as the flag, so a form without a poly strike option prints no
    // note for one.
    if (u.PolyStrike && Find(names::ckPolyStrike)) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressNotes(false, steps);
    ClosingNotes();
}

void SquarePanelForm::ClosingNotes() {
    NonStandardThresholdNote();
    if (Unit().AngledButtress) cut_list::AddReverseButtressLines(false);
}

// These notes match those of ButtressNotes except that the angled buttress and the stepover are
// missing; an empty line stands where the stepover would be.
void SquarePanelForm::LevelNotes() {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    if (u.ButtGlazed) SC::AddCutSheetText(" Butt Glazed-   ", false);
    if (Heavy()) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    SC::AddCutSheetLine("");
    NonStandardThresholdNote();
}

// The printed text is the label's current caption. A bar is passed over if its count is 0 or the
// form has no label for it.
void SquarePanelForm::TowelBarNotes() const {
    const UnitState& u = Unit();
    if (u.TowelBar1 > 0 && Find(names::lblTB1)) SC::AddCutSheetLine(CaptionOf(names::lblTB1));
    if (u.TowelBar2 > 0 && Find(names::lblTB2)) SC::AddCutSheetLine(CaptionOf(names::lblTB2));
}

SquarePanelRowForm::SquarePanelRowForm(std::string name, FrameRow row)
    : SquarePanelForm(std::move(name), std::move(row)) {}

// The numbers beside the boxes are the glass numbers that the forms use in SizePanels, and the
// towel bar entries refer to them as well: a bar with 2 belongs to the first return. Callers
// choose only the levels, bars, posts and the ADJ rule.
FrameRow SquarePanelRowForm::StepOverFront(std::vector<FrameRow::Tipped> levels,
                                           std::vector<FrameRow::TowelBar> towelBars,
                                           std::vector<std::string_view> posts,
                                           bool adjAngledAnyFinish) {
    return {.boxes = {{"txtInline", 1}, {"txtReturn1", 2}, {"txtReturn2", 3, "Return"}},
            .rises = {{"txtRise", 0, "Buttress"}},
            .doorLocations = {"Left", "Right"},
            .locationCaption = "Buttress Location",
            .doorSetsPanel = true,
            .posts = std::move(posts),
            .loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
            .No116 = true,
            .PolyStrike = true,
            .stepBoxFamily = true,
            .adjAngledAnyFinish = adjAngledAnyFinish,
            .levels = std::move(levels),
            .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
            .towelBars = std::move(towelBars),
            .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
            .ButtressCount = 1,
            .doorWidthChains = true};
}

// One test serves both hooks, so moving the door or the side asks it again and neither can leave
// an outdated offer on the screen.
void SquarePanelRowForm::ButtGlazingFollows(std::function<bool()> offered) {
    frame.doorThen = frame.sideThen = [this, offered] { OfferButtGlazing(offered()); };
}

void SquarePanelRowForm::OfferSecondWall(forms::Form& form, bool offered) {
    if (auto* plumb = form.Find(names::lblPlm2)) plumb->SetEnabled(offered);
    // Disabling the label alone would leave an earlier figure in the unit, and it would still
    // reach the notes and the cut list.
    if (!offered) Unit().Plumb2 = 0;
}

void SquarePanelRowForm::InlineGlass(int n, bool present, double width, double height, bool butt,
                                     double wider) {
    const double grown = butt ? posts::InlineButtAllowance(Unit().PostAngle) : 0;
    SetPanelGlass(n, present && width > 1, width - kInlineDeduction + wider + grown, height, butt);
}

// A return of 30 without butt glazing or extra width gives a glass of 29.0625. The extra width may
// be negative to narrow the glass, and a width of 1 or less counts as no return.
void SquarePanelRowForm::ReturnGlass(int n, bool present, double width, double height, bool butt,
                                     double wider) {
    const double grown = butt ? posts::ReturnButtAllowance(Unit().PostAngle) : 0;
    SetPanelGlass(n, present && width > 1, width - 0.9375 + wider + grown, height, butt);
}

void SquarePanelRowForm::Openings(double opening, double level) {
    UnitState& u = Unit();
    u.Opening = opening;
    u.LevelOpening = level;
    ShowOpening();
}

// Lengthens a header for each end that crosses a stepover. With 3 steps at two ends, a 90 row adds
// 7, another mitered row 6.5 and a square one 6.
double SquarePanelRowForm::StepHeader(const posts::PostRow& row, double run, int stepEnds) const {
    const double miter = std::string_view(row.key) == "90" ? 0.5 : row.mitered ? 0.25 : 0;
    return posts::Header(row, run, false) + stepEnds * (Steps() + miter);
}

// An angled buttress needs only the adjustable parts. Otherwise the corner and stepover posts are
// both cut, and postFirst changes just the order in which they are listed.
void SquarePanelRowForm::ButtressCorner(const posts::PostRow& row, double rise,
                                        bool postFirst) const {
    if (Angled()) {
        SC::AddAdjustableParts(rise);
        return;
    }
    if (postFirst) posts::AddSnapPost(row, Q(), R(rise));
    SC::AddSnapPost(StepText(), rise);
    if (!postFirst) posts::AddSnapPost(row, Q(), R(rise));
}

Cut SquarePanelRowForm::DoorThreshold119(double run119) {
    return {Unit().ThresholdKind == names::kThold119,
            1,
            "Threshold",
            "119",
            "T-HOLD",
            SC::AddThresholdExtra(run119),
            "Sq Cut & Weep holes"};
}

// At most one of the two rows is cut, as the threshold kind has a single value; with no threshold,
// neither is.
void SquarePanelRowForm::DoorThresholds(double run119, double run124) const {
    AddCuts({DoorThreshold119(run119), Threshold124(run124)});
}

// Besides the three headers this lists the wall jamb and sill of the first return, cut by Rise1
// and Slope1. The middle header crosses a stepover at each end, hence the 2.
void SquarePanelRowForm::HeadersBetweenButtresses(const posts::PostRow& row) const {
    const UnitState& u = Unit();
    const std::string cut = posts::HeaderCut(row);
    const std::string_view h = HeaderVariant();
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, 1, "Header", h, "HEADER", StepHeader(row, u.Opening, 2), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1},
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.625},
    });
}

// The counterpart for the second return, with its own rise and slope. A form with two buttresses
// needs this call too, since HeadersBetweenButtresses covers only the first return's end.
void SquarePanelRowForm::RightButtressEnd() const {
    const UnitState& u = Unit();
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise2) - u.Slope2},
    });
}

FrameRow SquarePanelRowForm::LevelReturnsRow(bool located) {
    FrameRow row = {
        .boxes = {{"txtInline", 1, "Left Inline "},
                  {"txtInline2", 2, "Right Inline "},
                  {"txtReturn1", 3, "Left Return"},
                  {"txtReturn2", 4, "Right Return"}},
        .posts = {"90", "135", "ADJ"},
        .loadDefaults = {"optHngLeft"},
        .plumbs = {{"lblPlm1", "", "L Wall"}, {"lblPlm2", "", "R Wall"}},
        .towelBars = {{"lblTB1", 3, "Add Rtn-L Towel Bar"}, {"lblTB2", 4, "Add Rtn-R Towel Bar"}},
        .opening = FrameRow::Opening::Split,
        .openingBoxes = {"txtInline", "txtInline2"},
        .doorWidthChains = true,
        .KeepsAdjustablePost = true};
    if (located) {
        row.locationCaption = "Return Location";
        // The list is replaced and not added to, so the hinge default has to be named again.
        row.loadDefaults = {"optRtnLeft", "optHngLeft"};
    }
    return row;
}

// Everything is cut in pairs, one for each side. Butt glazed corners drop the two corner posts but
// keep the wall jambs and H posts.
void SquarePanelRowForm::LevelJambsAndPosts(const posts::PostRow& row, bool buttGlazed) const {
    const UnitState& u = Unit();
    AddCuts(
        {{true, 2, "WallJamb", "", "WALL JAMB", J()}, {true, 2, "HPost", "", "H POST   ", J()}});
    if (!buttGlazed) posts::AddPost(row, 2 * Q(), J());
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    DoorSections();
}

cut_list::GlassLine SquarePanelRowForm::LevelReturnGlass(int n, const std::string& side,
                                                         double plumb, int towelBar) {
    const bool bg = Unit().ButtGlazed;
    return cut_list::ButtGlazedGlass(
        {.glass = n, .side = side, .plumb = plumb, .towelBar = towelBar}, bg, 2);
}

void SquarePanelRowForm::LevelReturnsHardware() {
    const UnitState& u = Unit();
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1 + u.Return2, 2, 0,
                          {.heavyPost = 2, .heavySecond = 1, .second = 2});
}

// The heavyHardware switch can turn off the heavy parts even under a heavy header, and the
// ordinary kits are then used. The bead still goes by Heavy() itself.
void SquarePanelRowForm::FinishAndPostHardware(double panels, int a, int b, const PostKits& k) {
    const std::string& post = Unit().PostAngle;
    cut_list::AddHeaderBead(Heavy(), panels);
    const bool heavy = Heavy() && k.heavyHardware;
    Hardware({{a > 0, "FinishItemA", "", a, true},
              {b > 0, "FinishItemB", "", b, true},
              {heavy, "HeavyHeaderHardware"}});
    // A count of 0 means the kit is not wanted, so callers name only the kits they need.
    auto kit = [&post](void (*add)(std::string_view, int), int count) {
        if (count > 0) add(post, count);
    };
    if (heavy) {
        kit(posts::AddHeavyHeaderPostPart, k.heavyPost);
        kit(posts::AddSecondPostKit, k.heavySecond);
        kit(posts::AddPostKit, k.heavyFirst);
    } else {
        kit(posts::AddSecondPostKit, k.second);
        kit(posts::AddPostKit, k.first);
    }
}

double FrontTholdExtra(bool angled) { return angled ? 0 : 2; }

// Any text other than "Left" gives "Left", an empty side included.
string OtherSide(const string& side) { return side == "Left" ? "Right" : "Left"; }

void RegisterSquarePanelForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd224f);
    QUORVEX_REGISTER(registry, Fhd225f);
    QUORVEX_REGISTER(registry, Fhd217f);
    QUORVEX_REGISTER(registry, Fhd241f);
    QUORVEX_REGISTER(registry, Fhd231f);
    QUORVEX_REGISTER(registry, Fhd246f);
    QUORVEX_REGISTER(registry, Fhd247f);
    QUORVEX_REGISTER(registry, Fhd245f);
    QUORVEX_REGISTER(registry, Fhd254f);
    QUORVEX_REGISTER(registry, Fhd249f);
    QUORVEX_REGISTER(registry, Fhd244f);
    QUORVEX_REGISTER(registry, Fhd243f);
    QUORVEX_REGISTER(registry, Fhd240f);
    QUORVEX_REGISTER(registry, Fhd242f);
    QUORVEX_REGISTER(registry, Fhd223f);
    QUORVEX_REGISTER(registry, Fhd239f);
    QUORVEX_REGISTER(registry, Fhd238f);
    QUORVEX_REGISTER(registry, Fhd222f);
    QUORVEX_REGISTER(registry, Fhd221f);
}

}  // namespace hubara
