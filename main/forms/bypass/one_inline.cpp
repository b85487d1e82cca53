// Layouts 020 and 030: the bypass door beside one inline panel, on the
// level floor (020, with the level-opening prompt) or on a buttress (030).
#include "main/forms/bypass/bypass_form.h"
#include "main/forms/bypass/layouts.h"
#include "main/forms/names.h"
#include "main/library/bypass_checks.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/entry_checks.h"
#include "main/library/plan_builders.h"

namespace hubara::bypass {

namespace {

namespace SC = SharedControls;

// One class serves both layouts, and buttress_ picks between them wherever they differ. The
// entries store into UnitState, and the overrides work from those stored values, so glass, notes,
// plan and cut rows all follow the same figures.
class OneInline : public BypassForm {
  public:
    OneInline(const BypassLine& l, const char* digits)
        : BypassForm(l, digits), buttress_(layout == "030") {
        AddLengthEntry(panel.Entry, &UnitState::Inline1);
        if (buttress_) {
            rise.emplace(*this, 1, &fraPanel);
            AddLengthEntry(rise->Entry, &UnitState::Rise1);
            lblLev1.emplace(*this, names::lblLev1, "Level", &fraPanel);
        }
        // The Halvern level form's price frame carries a stock-price caption
        // nothing writes.
        if (line.prefix == "Hvb" && !buttress_)
            Add<forms::Label>("lbStockPrice",
                              {.in = Find<forms::Frame>(names::Frame8), .caption = "Base"});
    }
    bool OffersLevelOpening() const override { return !buttress_; }

    // Members are built in the order they are declared, and those below take the address of this
    // frame, so it has to stay ahead of them.
    forms::Frame& fraPanel = Add<forms::Frame>("fraPanels", {.caption = "Inline"});
    blocks::InlinePanel panel{*this, 1, 1, &fraPanel};
    forms::Label& Label33 = CaptionLabel(*this, "Label33", "Inline Glass", &fraPanel, true);
    // The int is only a carrier: its initializer runs PanelGlassCaptions at this point in the
    // building order, and the comma operator then yields 0.
    int captions = (PanelGlassCaptions(*this, &fraPanel), 0);
    blocks::PanelGlassList glass{*this, &fraPanel};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb", &fraPanel};
    blocks::OpeningLabels opening{*this, &fraPanel};
    blocks::PanelSideOptions side{*this};
    std::optional<WallOutages> walls = WallOutagesOf(*this);
    // The rise entry and the level label are filled in the constructor for layout 030 alone. On
    // the level form they stay empty, so any use must first test buttress_, as PanelFindings does.
    std::optional<blocks::RiseEntry> rise;
    std::optional<blocks::PickerLabel> lblLev1;
    BypassResults results{*this};

  protected:
    PriceKind Kind() const override { return PriceKind::WithInline; }
    // The level layout reads 0 whatever Rise1 holds, which lets one height formula serve both
    // layouts.
    double Rise() const { return buttress_ ? Unit().Rise1 : 0; }

    void SizePanels() override {
        const UnitState& u = Unit();
        // The buttress layout waits for a rise above 1/8, the level one for a unit height; both
        // need an inline width.
        const bool sized = u.Inline1 > 0 && (buttress_ ? u.Rise1 > 0.125 : u.UnitHeight > 0);
        // For Lmb, an inline of 30 makes glass 27.8125 wide, and a height of 76 over a rise of 10
        // makes it 64.375 high (76 - 10 - 1.625).
        SetPanelGlass(1, sized, u.Inline1 - line.inlineGlass,
                      u.UnitHeight - Rise() - line.inlineGlassHeight);
    }
    void PanelFindings() override {
        SC::CheckBypassPanelWidths(panel.Entry, panel.Glass.Width, 0);
        if (buttress_) SC::CheckRise(&rise->Entry, Unit().Rise1);
    }
    void AddPanelElements() override {
        const auto& p = Unit().PlanCoordinates;
        // The buttress height is taken off the panel's position and passed on as its own value:
        // with p[8] at 50 and p[6] at 10 the element gets 40 and 10.
        const double r = buttress_ ? p[6] : 0;
        PlanElement e =
            Element(buttress_ ? "But Inline" : "Lev Inline", p[0], p[8] - r, PanelDirection(), r);
        mPanel::AddPlanElement(e);
    }
    void NotesAfterHandle() override {
        const UnitState& u = Unit();
        if (buttress_) ValueNote(" Seat Sloped:", u.Slope1);
        // The line's own wording applies to the level panel only: Lmb writes " Panel Wall Out:"
        // there, but " Wall Out:" on a buttress.
        ValueNote(buttress_ ? " Wall Out:" : line.levelPanelWallNote, u.Plumb1);
        OutageNotes();
    }
    std::string LayoutKey() const override {
        // Layout 020 with a left panel gives "B020L". Any PanelSide other than "Left", an empty
        // one included, gives R.
        return "B" + layout + (Unit().PanelSide == "Left" ? "L" : "R");
    }
    // A row's length is its constant k plus each named measure times its factor. For Lmb at height
    // 76 a wall jamb is 76 - 1.1875 = 74.8125, and a snap jamb, 0.375 shorter, is 74.4375.
    std::vector<Row> Rows() const override {
        const double j = -line.jambDeduction;
        const Row header{
            "HEADER",
            1,
            {.k = line.headerAllowance, .opening = 1, .outages = 1, .plumb1 = line.headerPlumb}};
        const Row sill = SillRow();
        if (line.snapJambs) {
            const Row thold{"T-HOLD", 1, {.k = -line.tholdDeduction, .inline1 = 1}};
            std::vector<Row> panels;
            if (!buttress_) {
                panels = {thold,
                          {"PANEL JAMB", 2, {.k = j, .height = 1}},
                          {"SNAP JAMB", 2, {.k = j - 0.375, .height = 1}}};
            } else {
                // On a buttress the first panel jamb keeps the full height, the other three lose
                // the rise, and the last two lose the level as well.
                panels = {
                    {"PANEL JAMB", 1, {.k = j, .height = 1}},
                    {"SNAP JAMB", 1, {.k = j - 0.375, .height = 1, .rise1 = -1}},
                    {"SNAP JAMB", 1, {.k = j - 0.375, .height = 1, .rise1 = -1, .level1 = -1}},
                    {"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = -1, .level1 = -1}}};
                // Position 2 falls between the two snap jambs, which is where Lqb and Hvb list the
                // threshold; Lmb and Oxb take position 0 and list it first.
                panels.insert(panels.begin() + (line.tholdBetweenSnapJambs ? 2 : 0), thold);
            }
            return DoorThenPanels({header,
                                   sill,
                                   {"WALL JAMB", 1, {.k = j, .height = 1}},
                                   {kHandleRows},
                                   {kTaperedJambs}},
                                  panels);
        }
        std::vector<Row> rows{header,
                              sill,
                              {kHandleRows},
                              {kTaperedJambs},
                              {"T-HOLD", 1, {.k = -1.875, .inline1 = 1}},
                              {""},
                              {"WALL JAMB", 2, {.k = j, .height = 1}}};
        if (!buttress_) {
            rows.push_back({"PANEL JAMB", 2, {.k = j, .height = 1}});
            rows.push_back({"CONNECTOR", 1, {.k = j, .height = 1}});
        } else {
            // Only the wall jambs above keep the full height. For Tvb at height 76, rise 10 and
            // level 0.25, this jamb is 64.375, and the next one and the connector are 64.125.
            rows.push_back({"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = -1}});
            rows.push_back({"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = -1, .level1 = -1}});
            rows.push_back({"CONNECTOR", 1, {.k = j, .height = 1, .rise1 = -1, .level1 = -1}});
        }
        rows.push_back({kMullion});
        rows.push_back({""});
        return rows;
    }
    std::vector<PanelGlass> PanelGlasses() const override {
        const UnitState& u = Unit();
        // Slope1 counts only on a buttress, so a value held there can't make a level panel count
        // as out of level.
        const double level = buttress_ ? u.Slope1 : 0;
        return {{.glass = 1,
                 .countWidth = u.Inline1,
                 .countRise = Rise(),
                 .side = u.PanelSide,
                 .level = level,
                 .plumb = u.Plumb1,
                 .drawn = level != 0 || u.Plumb1 != 0}};
    }
    void PanelHardware() override {
        HardwarePart("Bypass Panel Hardware", true);
        // This matches the choice made in Rows(): a line that lists a connector in place of snap
        // jambs takes this second part too.
        if (!line.snapJambs) HardwarePart("Bypass Panel Hardware Bare", false);
    }

  private:
    // Being declared last, this is set after the controls above are built, so their initializers
    // must not read it; whatever depends on it belongs in the constructor body.
    bool buttress_;
};

}  // namespace

void RegisterOneInline(forms::FormRegistry& registry) {
    RegisterLayout<OneInline>(registry, "020");
    // The digits must be exactly "030", since the constructor compares the layout with that text
    // to choose the buttress form.
    RegisterLayout<OneInline>(registry, "030");
}

}  // namespace hubara::bypass
