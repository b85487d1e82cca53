// Layout 060: the bypass door beside an inline panel on a buttress with a
// return at the inline's end, raised further by an optional second
// buttress (the "B080" sketches); its own extra percentage.
#include "main/forms/bypass/bypass_form.h"
#include "main/forms/bypass/layouts.h"
#include "main/forms/names.h"
#include "main/library/bypass_checks.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/entry_checks.h"
#include "main/library/live_checks.h"
#include "main/library/plan_builders.h"

namespace hubara::bypass {

namespace {

namespace SC = SharedControls;

// Sizes, checks, draws and lists the cuts for a door with an inline panel and a return. The
// entries feed the shared unit state, and the hooks read that state back, so a zero second rise or
// the butt-glaze flag steers glass sizes, findings, plan, notes and rows alike. The row conditions
// are free functions over the unit because a row holds a plain function pointer and cannot capture
// the form. Glass deductions and the matching T-HOLD cuts are separate constants that have to
// agree.
bool SecondRise() { return Unit().Rise2 != 0; }
bool OneRise() { return Unit().Rise2 == 0; }
bool Butt() { return Unit().ButtGlazed; }
bool Posted() { return !Unit().ButtGlazed; }

class InlineReturn : public BypassForm {
  public:
    // The entries are tied to their unit fields in the body because the panel blocks exist only
    // once the members below have been initialised.
    InlineReturn(const BypassLine& l, const char* digits) : BypassForm(l, digits) {
        AddLengthEntry(inline1.Entry, &UnitState::Inline1);
        AddLengthEntry(return1.Entry, &UnitState::Return1);
        AddLengthEntry(rise1.Entry, &UnitState::Rise1);
        AddLengthEntry(rise2.Entry, &UnitState::Rise2);
        // Zero means no second buttress throughout this class: it selects the "B060" key and the
        // one-rise T-HOLD rows, and skips the second rise check.
        rise2.Entry.SetText("0");
        // Lines with a corner-post choice get the two post options, other frameless lines get the
        // butt-glaze box, and framed lines without that choice get neither.
        if (line.cornerPostChoice) {
            auto& frame = Add<forms::Frame>("Frame9", {.caption = "Post"});
            Add<forms::OptionButton>(std::string(names::optPost90),
                                     {.in = &frame, .caption = "&90 post"});
            Add<forms::OptionButton>(std::string(names::optPost135),
                                     {.in = &frame, .caption = "&135 post", .sameRow = true});
        } else if (!Framed()) {
            blocks::Check(*this, names::ckButtGlz, "Butt Gla&zed", &fraPanel);
        }
    }

    // Must stay ahead of the blocks below: members are initialised in declaration order, and the
    // blocks take this frame's address as their container.
    forms::Frame& fraPanel = Add<forms::Frame>("fraPanels", {.caption = "Inline and Return"});
    blocks::InlinePanel inline1{*this, 1, 1, &fraPanel};
    forms::Label& Label33 = CaptionLabel(*this, "Label33", "Inline Glass", &fraPanel, true);
    blocks::ReturnPanel return1{*this, 1, 2, &fraPanel};
    forms::Label& Label30 = CaptionLabel(*this, "Label30", "Return Glass", &fraPanel, true);
    blocks::RiseEntry rise1{*this, 1, &fraPanel};
    blocks::RiseEntry rise2{*this, 2, &fraPanel};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level", &fraPanel};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level", &fraPanel};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb", &fraPanel};
    // The comma expression runs the caption call at this point of the initialisation, which puts
    // the captions on the row before the glass list; the stored 0 carries no meaning.
    int captions = (PanelGlassCaptions(*this, &fraPanel), 0);
    blocks::PanelGlassList glass{*this, &fraPanel};
    blocks::OpeningLabels opening{*this, &fraPanel};
    blocks::PanelSideOptions side{*this};
    std::optional<WallOutages> walls = WallOutagesOf(*this);
    BypassResults results{*this};

  protected:
    PriceKind Kind() const override { return PriceKind::WithReturn; }
    // The limit is inclusive: an inline of 37 gives 0.2, one of 37.125 gives 0.4.
    std::optional<double> ExtraPercent() const override { return Unit().Inline1 <= 37 ? 0.2 : 0.4; }

    // Slot 1 is the inline glass and slot 2 the return glass. The deductions depend on how the
    // line holds its panels, on butt glazing and, for the inline width, on the second rise.
    void SizePanels() override {
        const UnitState& u = Unit();
        // A first rise of 1/8 or less counts as no buttress, and both glasses are then set to "0"
        // whatever their widths.
        const bool seat = u.Rise1 > 0.125;
        // On a line with a corner-post choice the butt-glaze flag does not affect the glass sizes.
        const bool butt = u.ButtGlazed && !line.cornerPostChoice;
        double inlineWidth, returnWidth, returnHeight;
        if (line.snapJambs) {
            // A butt-glazed inline of 30 gives glass 29.75 wide. With a post, the line's own
            // deduction applies, and 5/8 more when there is no second rise.
            inlineWidth = butt ? 0.25 : line.inlineGlass + (SecondRise() ? 0 : 0.625);
            returnWidth = butt ? 1.375 : 2.25;
            returnHeight = butt ? 1.625 : 1.3125;
        } else {
            // An inline of 30 gives 28.375 with one rise and 28.875 with two; a return of 24 gives
            // 21.1875 either way.
            inlineWidth = SecondRise() ? 1.125 : 1.625;
            returnWidth = 2.8125;
            returnHeight = 1.625;
        }
        SetPanelGlass(1, u.Inline1 > 0 && seat, u.Inline1 - inlineWidth,
                      u.UnitHeight - u.Rise1 - line.inlineGlassHeight);
        // The return glass also loses the second rise and the seat slope. With height 72, rises 16
        // and 4, slope 0.25 and a deduction of 1.625 it is 50.125 high.
        SetPanelGlass(2, u.Return1 > 0 && seat, u.Return1 - returnWidth,
                      u.UnitHeight - u.Rise1 - u.Rise2 - returnHeight - u.Slope1);
    }
    void PanelFindings() override {
        const UnitState& u = Unit();
        if (line.cornerPostChoice) PostFindings();
        SC::CheckBypassPanelWidths(inline1.Entry, inline1.Glass.Width, 0);
        SC::CheckBypassPanelWidths(return1.Entry, return1.Glass.Width, 1);
        SC::CheckRise(&rise1.Entry, u.Rise1);
        // The second buttress is optional; when there is one it is a rise
        // like the first and the two together must leave the return glass.
        if (u.Rise2 < 0 || (u.Rise2 > 0 && u.Rise2 < 0.25)) {
            // A negative or under-1/4 second rise is checked by itself; added to a first rise of
            // 16, an entry of 0.125 would pass on as 16.125.
            SC::CheckRise(&rise2.Entry, u.Rise2);
        } else if (u.Rise2 > 0) {
            // Rises of 16 and 4 are checked as 20, with the second entry as the control concerned.
            SC::CheckRise(&rise2.Entry, u.Rise1 + u.Rise2);
        }
    }
    void LastFindings() override {
        // Only a positive second rise counts here; a negative one is left to PanelFindings.
        if (Unit().Rise2 > 0 && Unit().ButtGlazed)
            SC::AddError("! Butt Glaze is not available with 2nd optional rise");
    }
    void MoreGlassTotals() override {
        UnitState& u = Unit();
        if (!u.ButtGlazed) return;
        // One vertical edge for each of the two glasses: heights of 54 and 50 add 104. The "KD"
        // case adds this to the running door edge total, while the other case overwrites the panel
        // total, so the door total must be worked out afresh before each run.
        const double edges = u.PanelGlass1Height + u.PanelGlass2Height;
        if (TextOf(names::PnGlass1) == "KD")
            u.DoorEdgeLength += edges;
        else
            u.PanelPolishedEdge = edges;
    }
    void AddPanelElements() override {
        UnitState& u = Unit();
        auto& p = u.PlanCoordinates;
        // Clears the coordinate in the unit itself, so a height left from an earlier second rise
        // cannot shorten the return drawn below.
        if (u.Rise2 == 0) p[7] = 0;
        // The plan takes the turn away from a straight run: a 135 post turns 180 - 135 = 45
        // degrees. Any other post value, an empty one included, draws a square corner.
        const int angle = u.PostAngle == "135" ? 45 : 90;
        PlanElement in = Element("But Inline", p[0], p[8] - p[6], PanelDirection(), p[6]);
        mPanel::AddPlanElement(in);
        PlanElement ret =
            Element("But Return", p[4], p[8] - p[6] - p[7], PanelDirection(), p[6], p[7], angle);
        mPanel::AddPlanElement(ret);
    }
    void NotesBeforeHandle() override {
        if (line.cornerPostChoice) SC::AddCutSheetText(Unit().PostAngle + " Post-   ", false);
    }
    void NotesAfterHandle() override {
        const UnitState& u = Unit();
        ValueNote(" Seat Sloped:", u.Slope1);
        ValueNote(" Return Sloped:", u.Slope2);
        // This is the plumb of the panel's wall; the outages of the two door walls follow through
        // OutageNotes.
        ValueNote(" Wall Out:", u.Plumb1);
        if (u.ButtGlazed) SC::AddCutSheetText(" Butt Glazed-Mitered Header  ", false);
        OutageNotes();
    }
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        // A left panel with a second rise and a 135 post gives "B080L135"; a right one with a
        // single rise and a 90 post gives "B060R".
        return std::string(u.Rise2 == 0 ? "B060" : "B080") + (u.PanelSide == "Left" ? "L" : "R") +
               (u.PostAngle == "135" ? "135" : "");
    }
    std::vector<Row> Rows() const override {
        // Negated once so that the jamb deduction can go straight into the additive constant of
        // each cut.
        const double j = -line.jambDeduction;
        if (line.snapJambs) {
            // The framed door's header runs over the opening by the line's
            // allowance; the frameless one's, unless butt glazed, by 1 1/2.
            const double header = Framed() ? line.headerAllowance : 1.5;
            // Rows after the first jamb stand on the buttress and so subtract the first rise. The
            // posted inline T-HOLDs repeat SizePanels' deductions with 1 1/4 added back, so a
            // change there has to be made here too. A corner post at height 72, rises 16 and 4 and
            // level 0.25 is 51.8125 long.
            std::vector<Row> panels{
                {"PANEL JAMB", 1, {.k = j, .height = 1}},
                {"SNAP JAMB", 1, {.k = j - 0.375, .height = 1, .rise1 = -1}},
                {"T-HOLD", 1, {.k = 0.6875, .inline1 = 1}, Note::MiterNear, Butt},
                {"T-HOLD", 1, {.k = -0.3125, .return1 = 1}, Note::MiterFar, Butt},
                // The inline glass width and 1 1/4, worked from the entries.
                {"T-HOLD",
                 1,
                 {.k = 1.25 - line.inlineGlass - 0.625, .inline1 = 1},
                 Note::None,
                 [] { return Posted() && OneRise(); }},
                {"T-HOLD",
                 1,
                 {.k = 1.25 - line.inlineGlass, .inline1 = 1},
                 Note::None,
                 [] { return Posted() && SecondRise(); }},
                {"SNAP JAMB", 1, {.k = j - 0.375, .height = 1, .rise1 = -1, .level1 = -1}},
                {"PANEL JAMB",
                 1,
                 {.k = j, .height = 1, .rise1 = -1, .level1 = line.cornerJambOnSlope ? -1.0 : 0}},
                {"CORNER POST",
                 1,
                 {.k = 0.0625, .height = 1, .rise1 = -1, .rise2 = -1, .level1 = -1},
                 Note::None,
                 Posted},
                {"WALL JAMB",
                 1,
                 {.k = -1.25, .height = 1, .rise1 = -1, .rise2 = -1, .level1 = -1},
                 Note::None,
                 Posted},
                {"HEADER", 1, {.k = 5, .return1 = 1}, Note::None, Posted},
                {"T-HOLD", 1, {.k = -1.25, .return1 = 1}, Note::None, Posted},
                {"WALL JAMB",
                 1,
                 {.k = -1.25, .height = 1, .rise1 = -1, .rise2 = -1, .level1 = -1, .level2 = -1},
                 Note::None,
                 Posted}};
            // The framed return's header leads its rows.
            if (Framed()) MoveToFront(panels, "HEADER");
            // Butt and Posted exclude each other, so a unit gets either the two mitred headers or
            // the single straight one; the posted return's header is among the panel rows. For an
            // opening of 60 without outages, the mitred header is 65 and the frameless posted one
            // 61.5.
            return DoorThenPanels(
                {{"HEADER", 1, {.k = 5, .opening = 1, .outages = 1}, Note::MiterNear, Butt},
                 {"HEADER", 1, {.k = 5, .return1 = 1}, Note::MiterFar, Butt},
                 {"HEADER", 1, {.k = header, .opening = 1, .outages = 1}, Note::None, Posted},
                 SillRow(),
                 {"WALL JAMB", 1, {.k = j, .height = 1}},
                 {kHandleRows},
                 {kTaperedJambs}},
                panels);
        }
        // Shared by jamb and connector so that each pair is cut to one length. At height 72, rises
        // 16 and 4 and both levels 0.25, the seat side is 55.75 and the return side 51.5, each
        // before the jamb deduction.
        const Cut seat{.k = j, .height = 1, .rise1 = -1, .level1 = -1};
        const Cut ret{.k = j, .height = 1, .rise1 = -1, .rise2 = -1, .level1 = -1, .level2 = -1};
        // Without snap jambs the headers are mitred on every unit. This list is returned whole,
        // not through DoorThenPanels, so it places its own empty line and mullion parts. Its
        // T-HOLDs run 3/4 under the glass: a return of 24 has 21.1875 glass and a 20.4375 cut.
        return {{"HEADER", 1, {.k = 4.875, .opening = 1, .outages = 1}, Note::MiterNear},
                {"HEADER", 1, {.k = 3.5625, .return1 = 1}, Note::MiterFar},
                {"SILL", 1, {.width = 1}},
                {kHandleRows},
                {kTaperedJambs},
                {""},
                {"WALL JAMB", 2, {.k = j, .height = 1}},
                {"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = -1}},
                // The inline glass width less 3/4, worked from the entries.
                {"T-HOLD", 1, {.k = -2.375, .inline1 = 1}, Note::None, OneRise},
                {"T-HOLD", 1, {.k = -1.875, .inline1 = 1}, Note::None, SecondRise},
                {"PANEL JAMB", 1, seat},
                {"CONNECTOR", 1, seat},
                {"CORNER POST", 1, {.k = j, .height = 1, .rise1 = -1, .rise2 = -1, .level1 = -1}},
                {"T-HOLD", 1, {.k = -3.5625, .return1 = 1}},
                {"PANEL JAMB", 1, ret},
                {"CONNECTOR", 1, ret},
                {kMullion},
                {""}};
    }
    std::vector<PanelGlass> PanelGlasses() const override {
        const UnitState& u = Unit();
        const bool butt = u.ButtGlazed;
        // A panel is drawn when it is out of square or butt glazed. The inline looks at the seat
        // slope alone, the return at its own slope and the plumb of its wall.
        return {{.glass = 1,
                 .countWidth = u.Inline1,
                 .countRise = u.Rise1,
                 .side = u.PanelSide,
                 .level = u.Slope1,
                 .drawn = u.Slope1 != 0 || butt,
                 .edge = butt ? 3 : 0},
                {.glass = 2,
                 .countWidth = u.Return1,
                 .countRise = u.Rise1,
                 .side = u.PanelSide,
                 .level = u.Slope2,
                 .plumb = u.Plumb1,
                 .drawn = u.Slope2 != 0 || u.Plumb1 != 0 || butt,
                 .edge = butt ? 2 : 0}};
    }
    void PanelHardware() override {
        const UnitState& u = Unit();
        // Framed is tested first because a framed line may also have snap jambs, and would
        // otherwise take the frameless parts below.
        if (Framed()) {
            HardwarePart("Bypass Two Panel Hardware", true);
            HardwarePart("Bypass Return Hardware", false);
            return;
        }
        if (line.snapJambs) {
            HardwarePart("Bypass Panel Hardware", true);
            // Butt glazing replaces the corner post, so its two parts stand in for the post part.
            if (u.ButtGlazed) {
                HardwarePart("Bypass Butt Glaze 1", false);
                HardwarePart("Bypass Butt Glaze 2", false);
            } else {
                HardwarePart("Bypass Post 90", false);
            }
            return;
        }
        HardwarePart("Bypass Two Panel Hardware", true);
        HardwarePart(u.PostAngle == "135" ? "Bypass Post 135" : "Bypass Post 90", false);
        HardwarePart("Bypass Panel Hardware Bare", false, 2);
    }
};

}  // namespace

// Registers the layout for every line, so each branch on line settings above has to yield a
// complete form for whichever line is opened.
void RegisterInlineReturn(forms::FormRegistry& registry) {
    RegisterLayout<InlineReturn>(registry, "060");
}

}  // namespace hubara::bypass
