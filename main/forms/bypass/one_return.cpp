// Layouts 040 and 050: the bypass door with one return panel at its end,
// on the level floor (040, which can carry a towel bar on the return) or on
// a buttress (050); and 090, the level return continued in its line by an
// inline on a buttress under the return's header.
#include "main/forms/bypass/bypass_form.h"
#include "main/forms/bypass/layouts.h"
#include "main/forms/names.h"
#include "main/library/bypass_checks.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/plan_builders.h"
#include "main/pricing/stock_kits.h"
#include "main/pricing/tvx_bypass.h"
#include "platform/basic/text.h"

namespace hubara::bypass {

namespace {

namespace SC = SharedControls;

// The cut rows take these conditions as functions, so each reads the unit's size class when it is
// called, not when the row is built.
bool StockDoor() { return Unit().SizeClass == "Stock Door"; }
bool BuiltDoor() { return !StockDoor(); }
// Looked up by control name on the current form. Where the form has no such check box the stepover
// counts as kept, so StepoverKept() is true there.
bool StepoverLeftOut() {
    auto* c = CurrentControl<forms::CheckBox>(names::ckStepover);
    return c && c->Value() == forms::vbChecked;
}
bool StepoverKept() { return !StepoverLeftOut(); }

// One class serves three layouts. The constructor adds only the controls its layout needs, and the
// optional and pointer members stay empty for the rest, so test them before use. The sizing, note,
// plan and cut-list methods then read the entries from the shared Unit() and branch on buttress_,
// inline_ and the line's settings.
class OneReturn : public BypassForm {
  public:
    // The base is built first, so layout can be read here. The members with initialisers of their
    // own come next in declaration order, and buttress_ and inline_ last of all. Those
    // initialisers therefore cannot depend on the two flags; whatever does is added in the body.
    OneReturn(const BypassLine& l, const char* digits)
        : BypassForm(l, digits), buttress_(layout == "050"), inline_(layout == "090") {
        AddLengthEntry(panel.Entry, &UnitState::Return1);
        if (inline_) {
            fraPanel.SetCaption("Return and Inline");
            inlinePanel.emplace(*this, 1, 2, &fraPanel);
            CaptionLabel(*this, "Label29", "Inline Glass", &fraPanel, true);
            AddLengthEntry(inlinePanel->Entry, &UnitState::Inline1);
            rise.emplace(*this, 1, &fraPanel);
            AddLengthEntry(rise->Entry, &UnitState::Rise1);
            lblLev1.emplace(*this, names::lblLev1, "Level", &fraPanel);
        } else if (buttress_) {
            rise.emplace(*this, 1, &fraPanel);
            AddLengthEntry(rise->Entry, &UnitState::Rise1);
            lblLev1.emplace(*this, names::lblLev1, "Level", &fraPanel);
            // Only the snap-jamb lines offer this choice; elsewhere StepoverLeftOut() finds no box
            // and gives false.
            if (line.snapJambs)
                ckStepover =
                    &blocks::Check(*this, names::ckStepover, "Leave out metal stepover", &fraPanel);
        } else {
            lblTB1.emplace(
                *this, 1,
                line.cornerPostChoice || Framed() ? "Add Return Towel Bar" : "Add Towel Bar",
                &fraPanel);
        }
        if (line.cornerPostChoice) {
            fraPost = &Add<forms::Frame>("Frame9", {.caption = "Post"});
            Add<forms::OptionButton>(std::string(names::optPost90),
                                     {.in = fraPost, .caption = "&90 post"});
            Add<forms::OptionButton>(std::string(names::optPost135),
                                     {.in = fraPost, .caption = "&135 post", .sameRow = true});
        }
    }

    // Declared ahead of the controls below because they take its address while they are being
    // built.
    forms::Frame& fraPanel = Add<forms::Frame>("fraPanels", {.caption = "Return"});
    blocks::ReturnPanel panel{*this, 1, 1, &fraPanel};
    forms::Label& Label30 = CaptionLabel(*this, "Label30", "Return Glass", &fraPanel, true);
    // Runs PanelGlassCaptions between the making of Label30 and of the glass list. The comma
    // expression makes the member itself 0; it carries no count.
    int captions = (PanelGlassCaptions(*this, &fraPanel), 0);
    blocks::PanelGlassList glass{*this, &fraPanel};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb", &fraPanel};
    blocks::OpeningLabels opening{*this, &fraPanel};
    blocks::PanelSideOptions side{*this};
    std::optional<WallOutages> walls = WallOutagesOf(*this);
    std::optional<blocks::InlinePanel> inlinePanel;
    std::optional<blocks::RiseEntry> rise;
    std::optional<blocks::PickerLabel> lblLev1;
    std::optional<blocks::TowelBarLabel> lblTB1;
    forms::CheckBox* ckStepover = nullptr;
    forms::Frame* fraPost = nullptr;
    BypassResults results{*this};

  protected:
    PriceKind Kind() const override { return PriceKind::WithReturn; }
    // The rise under the return, not under the inline: 0 on 090 even though Rise1 is entered
    // there, since that return stands level.
    double Rise() const { return buttress_ ? Unit().Rise1 : 0; }
    // The inline of 090 runs on from the return: no part of the opening.
    double TotalOpening() const override { return Unit().DoorWidth; }
    std::optional<double> ExtraPercent() const override {
        if (!inline_) return std::nullopt;
        // The limit belongs to the lower step: an inline of 37 gives 0.2, one of 37 1/16 gives
        // 0.4.
        return Unit().Inline1 <= 37 ? 0.2 : 0.4;
    }

    // Each glass is its entry less fixed deductions. A return of 30 gives 27 3/4 wide on the
    // snap-jamb lines and 27 15/16 on the others. The height also loses Rise(), which matters on
    // 050 only.
    void SizePanels() override {
        const UnitState& u = Unit();
        // A buttress return needs a rise above 1/8 before it counts as sized; a level one needs a
        // unit height instead, because it has no rise to wait for.
        const bool sized = u.Return1 > 0 && (buttress_ ? u.Rise1 > 0.125 : u.UnitHeight > 0);
        // The frameless line's return stands in a U-channel, the heavy
        // glass's between connectors.
        const double width = line.snapJambs ? 2.25 : 2.0625;
        const double height = line.snapJambs ? 1.3125 : 1.625;
        SetPanelGlass(1, sized, u.Return1 - width, u.UnitHeight - Rise() - height);
        // The inline stands on its buttress between snap post and wall jamb.
        if (inline_)
            SetPanelGlass(2, u.Inline1 > 0 && u.Rise1 > 0.125, u.Inline1 - 1.125,
                          u.UnitHeight - u.Rise1 - 1.0625);
    }
    void PanelFindings() override {
        if (line.cornerPostChoice) PostFindings();
        SC::CheckBypassPanelWidths(panel.Entry, panel.Glass.Width, 1);
        if (inline_) SC::CheckBypassPanelWidths(inlinePanel->Entry, inlinePanel->Glass.Width, 0);
        // The rise entry exists on 050 and 090, so both are checked here, and 040 has nothing to
        // check.
        if (rise) SC::CheckRise(&rise->Entry, Unit().Rise1);
    }
    void AddPanelElements() override {
        const UnitState& u = Unit();
        const auto& p = u.PlanCoordinates;
        // On 050 p[6] is taken off p[8] and also passed on by itself. On 090 the return gets 0 and
        // the inline below takes p[6].
        const double r = buttress_ ? p[6] : 0;
        // Any post angle other than "135", an empty one included, is drawn at 90.
        const int angle = u.PostAngle == "135" ? 45 : 90;
        PlanElement e = Element(buttress_ ? "But Return" : "Lev Return", p[4], p[8] - r,
                                PanelDirection(), r, 0, angle);
        // The detail is written into e, so it has to be added before e is handed to the plan.
        if (!buttress_) AddTowelBarDetail(e);
        mPanel::AddPlanElement(e);
        if (inline_) {
            PlanElement in =
                Element("But Inline", p[0], p[8] - p[6], PanelDirection(), p[6], 0, 90);
            mPanel::AddPlanElement(in);
        }
    }
    void NotesBeforeHandle() override {
        if (line.cornerPostChoice) SC::AddCutSheetText(Unit().PostAngle + " Post-   ", false);
        // The stepover note is written either here or in NotesAfterHandle, never in both: the same
        // line setting is tested with opposite sense in the two places.
        if (line.stepoverNoteFirst && StepoverLeftOut())
            SC::AddCutSheetText(" Leave out metal stepover- ", false);
    }
    bool HandleLineBreaks() const override {
        return line.handleOptions ? !(buttress_ && line.handleRunsOnBesideButtressReturn)
                                  : BypassForm::HandleLineBreaks();
    }
    void NotesAfterHandle() override {
        const UnitState& u = Unit();
        // Slope1 belongs to the return on 050 and to the inline's seat on 090, so the two notes
        // exclude each other.
        if (buttress_) ValueNote(" Return Sloped:", u.Slope1);
        if (inline_) ValueNote(" Seat Sloped:", u.Slope1);
        ValueNote(" Wall Out:", u.Plumb1);
        // The label exists on 040 only, which keeps a towel bar note off the other layouts.
        if (lblTB1 && u.TowelBar1 > 0) SC::AddCutSheetLine(TextOf(names::lblTB1));
        if (!line.stepoverNoteFirst && StepoverLeftOut())
            SC::AddCutSheetText(" Leave out metal stepover- ", false);
        OutageNotes();
    }
    // Builds the sketch key, such as B040L or B050R135. Any side but "Left" gives R, and only the
    // 135 post adds a suffix, so a 90 post and no post share a key.
    std::string LayoutKey() const override {
        return "B" + layout + (Unit().PanelSide == "Left" ? "L" : "R") +
               (Unit().PostAngle == "135" ? "135" : "");
    }
    // A stock door comes as a kit when the dealer stocks it; on a buttress
    // only without the metal stepover.
    void StockKit() override {
        if (!line.snapJambs) return;
        UnitState& u = Unit();
        // Changed before the kit question, and from then on StockDoor() is false, so the cut list
        // takes the built door's rows. Lines with a stepover jamb are exempt: their stepover is a
        // row of the return and leaves the door's own rows alone.
        if (buttress_ && StockDoor() && !StepoverLeftOut() && !line.stepoverJamb)
            u.SizeClass = "Non-Stock Door";
        SC::AskStockDoorKit();
    }
    std::vector<Row> Rows() const override {
        return line.snapJambs ? FramelessRows() : HeavyRows();
    }

    // A cut is k plus each named dimension times its factor. With k = 5 and return1 = 1, a return
    // of 30 gives a header of 35; a factor of -1 takes the dimension off. The door rows are
    // gathered first and the return's rows are then joined to them by DoorThenPanels.
    std::vector<Row> FramelessRows() const {
        const double j = -line.jambDeduction;
        // Used as the factor of the rise, so one row can serve with and without a buttress.
        const double r = buttress_ ? -1 : 0;
        // The framed return's wall jambs stand 1/8 shorter.
        const double rw = Framed() ? -1.25 : -1.125;
        std::vector<Row> door;
        // Added to the door width and the wall outages. A framed line brings its own allowance;
        // otherwise the buttress return needs 1 9/16 and the level one 1.
        const double header = Framed() ? line.doorHeaderAllowance : buttress_ ? 1.5625 : 1;
        door.push_back(
            {"HEADER", 1, {.k = header, .width = 1, .outages = 1}, Note::None, BuiltDoor});
        Row sill = SillRow();
        // Replaces the constant of the common sill row for the frameless level return only; the
        // other sills keep what SillRow() gave.
        if (!buttress_ && !Framed()) sill.cut.k = -1;
        sill.when = BuiltDoor;
        door.push_back(sill);
        // With a metal stepover made of panel jambs, the door has one wall jamb while the stepover
        // is kept and two when it is left out. The two conditions exclude each other, so one row
        // at most is cut. The other cases have two wall jambs whatever the check box says.
        if (!buttress_ || line.stepoverJamb) {
            door.push_back({"WALL JAMB", 2, {.k = j, .height = 1}, Note::None, BuiltDoor});
        } else {
            door.push_back({"WALL JAMB", 1, {.k = j, .height = 1}, Note::None, [] {
                                return BuiltDoor() && StepoverKept();
                            }});
            door.push_back({"WALL JAMB", 2, {.k = j, .height = 1}, Note::None, [] {
                                return BuiltDoor() && StepoverLeftOut();
                            }});
        }
        door.push_back({kHandleRows, 1, {}, Note::None, BuiltDoor});
        // Stands in for the rows conditioned on BuiltDoor; the two conditions are opposites, so a
        // unit gets one set or the other.
        door.push_back({kStockDoor, 1, {}, Note::None, StockDoor});
        door.push_back({kTaperedJambs});
        // Example: return 30, inline 20, rise 10 and height 70 give one header of 55, a snap post
        // of 59 3/8 and an inline T-HOLD of 19 1/8. Only the snap post and the last wall jamb lose
        // the rise; that jamb also loses the level.
        if (inline_) {
            // One header over the return and the inline; a snap post where
            // the buttress starts.
            return DoorThenPanels(
                door, {{"HEADER", 1, {.k = 5, .inline1 = 1, .return1 = 1}},
                       {"CORNER POST", 1, {.k = 0.0625, .height = 1}},
                       {"WALL JAMB", 2, {.k = rw, .height = 1}},
                       {"T-HOLD", 1, {.k = -1.25, .return1 = 1}},
                       {"SNAP POST", 1, {.k = -0.625, .height = 1, .rise1 = -1}},
                       {"T-HOLD", 1, {.k = -0.875, .inline1 = 1}},
                       {"WALL JAMB", 1, {.k = -0.625, .height = 1, .rise1 = -1, .level1 = -1}}});
        }
        if (!buttress_) {
            return DoorThenPanels(door, {{"T-HOLD", 1, {.k = -1.25, .return1 = 1}},
                                         {"HEADER", 1, {.k = 5, .return1 = 1}},
                                         {"CORNER POST", 1, {.k = 0.0625, .height = 1}},
                                         {"WALL JAMB", 2, {.k = rw, .height = 1}},
                                         {kReturnBar}});
        }
        // The metal stepover on the buttress: two panel jambs, or one wall
        // jamb of the door frame's section.
        std::vector<Row> ret{{"HEADER", 1, {.k = 5, .return1 = 1}}};
        if (line.stepoverJamb) {
            ret.push_back(
                {"WALL JAMB", 1, {.k = j, .height = 1, .rise1 = -1}, Note::None, StepoverKept});
        } else {
            // The two panel jambs of a kept stepover differ in length: the first runs the full
            // height, the second is shorter by the rise. They go with the single wall jamb chosen
            // among the door rows.
            ret.push_back({"PANEL JAMB", 1, {.k = j, .height = 1}, Note::None, StepoverKept});
            ret.push_back(
                {"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = r}, Note::None, StepoverKept});
        }
        ret.insert(ret.end(), {{"CORNER POST", 1, {.k = 0.0625, .height = 1, .rise1 = r}},
                               {"WALL JAMB", 1, {.k = rw, .height = 1, .rise1 = r}},
                               {"T-HOLD", 1, {.k = -1.25, .return1 = 1}},
                               {"WALL JAMB", 1, {.k = rw, .height = 1, .rise1 = r, .level1 = -1}}});
        // Must follow the insert above, which is what puts the T-HOLD in the list.
        if (line.returnTholdFirst) MoveToFront(ret, "T-HOLD");
        return DoorThenPanels(door, ret);
    }
    // Here the door and the return have a mitred header each, both 3 9/16 over their dimension: a
    // door of 48 gives 51 9/16 and a return of 30 gives 33 9/16. No row depends on the stock class
    // or the stepover.
    std::vector<Row> HeavyRows() const {
        const double j = -line.jambDeduction;
        const double r = buttress_ ? -1 : 0;
        const double l = buttress_ ? -1 : 0;
        std::vector<Row> rows{
            {"HEADER", 1, {.k = 3.5625, .opening = 1, .outages = 1}, Note::MiterNear},
            {"HEADER", 1, {.k = 3.5625, .return1 = 1}, Note::MiterFar},
            {"SILL", 1, {.width = 1}},
            {kHandleRows},
            {kTaperedJambs}};
        // The T-HOLD and the corner post are cut alike on both layouts but stand at different
        // places in the list, so each is built once and pushed where its layout wants it.
        const Row thold{"T-HOLD", 1, {.k = -2.8125, .return1 = 1}};
        const Row post{"CORNER POST", 1, {.k = j, .height = 1, .rise1 = r}};
        if (!buttress_) rows.push_back(thold);
        rows.push_back({""});
        rows.push_back({"WALL JAMB", 2, {.k = j, .height = 1}});
        if (buttress_) {
            rows.push_back(post);
            rows.push_back(thold);
        }
        rows.push_back({"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = r, .level1 = l}});
        rows.push_back({"CONNECTOR", 1, {.k = j, .height = 1, .rise1 = r, .level1 = l}});
        if (!buttress_) {
            rows.push_back(post);
            rows.push_back({kReturnBar});
        }
        rows.push_back({kMullion});
        rows.push_back({""});
        return rows;
    }
    std::vector<PanelGlass> PanelGlasses() const override {
        const UnitState& u = Unit();
        // The slope reaches the return's glass on 050 only; on 040 it is held at 0.
        const double level = buttress_ ? u.Slope1 : 0;
        const bool bar = !buttress_ && u.TowelBar1 > 0;
        // The return goes out with no rise, slope or plumb. The inline is marked drawn as soon as
        // either its slope or its plumb is not 0.
        if (inline_) {
            // The return stands square; the inline takes the slope and the plumb.
            return {{.glass = 1, .countWidth = u.Return1, .countRise = 0, .side = u.PanelSide},
                    {.glass = 2,
                     .countWidth = u.Inline1,
                     .countRise = u.Rise1,
                     .side = u.PanelSide,
                     .level = u.Slope1,
                     .plumb = u.Plumb1,
                     .drawn = u.Slope1 != 0 || u.Plumb1 != 0}};
        }
        // A towel bar alone is enough to have the return drawn, even when the glass is square. The
        // hole layout is worked out from the glass size shown on the form, so SizePanels has to
        // have filled that in.
        return {{.glass = 1,
                 .countWidth = u.Return1,
                 .countRise = Rise(),
                 .side = u.PanelSide,
                 .level = level,
                 .plumb = u.Plumb1,
                 .drawn = level != 0 || u.Plumb1 != 0 || bar,
                 .towelBar = bar ? SC::TowelBarHoleLayout(TextOf(names::PG1W), TextOf(names::PG1H),
                                                          u.TowelBar1)
                                 : std::string()}};
    }
    void PanelHardware() override {
        HardwarePart(inline_ ? "Bypass Two Panel Hardware" : "Bypass Panel Hardware", true);
        // Snap-jamb lines end here with one return set; the others take a post set by angle, where
        // anything but "135" counts as 90, and the bare panel set.
        if (line.snapJambs) {
            HardwarePart("Bypass Return Hardware", false);
            return;
        }
        HardwarePart(Unit().PostAngle == "135" ? "Bypass Post 135" : "Bypass Post 90", false);
        HardwarePart("Bypass Panel Hardware Bare", false);
    }

  private:
    // The towel bar of the return on the plan, from its hole layout.
    void AddTowelBarDetail(PlanElement& e) const;
    // At most one of these is true, and both are false on 040. buttress_ speaks of the return
    // alone, so it is false on 090 although a buttress carries the inline there.
    bool buttress_;
    bool inline_;
};

void OneReturn::AddTowelBarDetail(PlanElement& e) const {
    const int length = Unit().TowelBar1;
    // A length of 0 means no bar was chosen, and the element stays as it is.
    if (length <= 0) return;
    const std::string layout =
        SC::TowelBarHoleLayout(TextOf(names::PG1W), TextOf(names::PG1H), length);
    const std::vector<std::string> v = basic::Split(layout, ",");
    // Three comma-separated dimensions are needed; with any other number of parts the bar is left
    // off the plan.
    if (v.size() != 3) return;
    mPanel::AddElementDetail(e, SC::ParseDimensionOrZero(v[0]), SC::ParseDimensionOrZero(v[1]),
                             SC::ParseDimensionOrZero(v[2]), 1);
}

}  // namespace

// The digits given here decide the layout, since the constructor compares them with "050" and
// "090" and treats anything else as the level return. 090 is registered for the Hvb() line alone.
void RegisterOneReturn(forms::FormRegistry& registry) {
    RegisterLayout<OneReturn>(registry, "040");
    RegisterLayout<OneReturn>(registry, "050");
    RegisterLayout<OneReturn>(registry, Hvb(), "090");
}

}  // namespace hubara::bypass
