// Fhd217f: two level returns, the door between them or beside both; the
// adjacent returns may be butt glazed, and a stock panel kit is offered.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sets up the entry form of a door with two level returns, sizes their glass, draws the plan and
// writes the cut list. DoorLocation ties the parts together: it drives the captions and wall
// settings in the door handler, the panel order in AddPanelElements, the layout letter, and the
// order of sections that Front gives to CutList. Return 1 always stands left of return 2, and
// glass, plumb and towel bar keep the number of their return wherever the door goes. CutList
// either lists a stock panel kit or every cut, and both paths share the towel bar, door, glass and
// header bead lines.
class Fhd217f : public SquarePanelRowForm {
  public:
    Fhd217f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void FormEnabling() override;
    // One polished edge on each return. SizePanels gives both glasses the same height, so glass 1
    // can stand for the two.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // The left, center and right sections of the front.
    struct Sections {
        double left, center, right;
    };
    Sections Front() const;
};

Fhd217f::Fhd217f()
    : SquarePanelRowForm("Fhd217f",
                         {.boxes = {{.name = "txtReturn1", .glass = 1, .label = "Label3"},
                                    {.name = "txtReturn2", .glass = 2, .label = "Label4"}},
                          .doorLocations = {"Center", "Left", "Right"},
                          .posts = {"135", "ADJ"},
                          .loadDefaults = {"optDrCenter", "optHngLeft"},
                          .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
                          .towelBars = {{"lblTB1", 1, "Add Rtn-L Towel Bar"},
                                        {"lblTB2", 2, "Add Rtn-R Towel Bar"}},
                          .opening = FrameRow::Opening::None,
                          .KeepsAdjustablePost = true}) {
    // The returns are named by where they stand; only adjacent returns
    // meet, and a return between the door and the other return has no wall.
    frame.doorThen = [this] {
        UnitState& u = Unit();
        const std::string& at = u.DoorLocation;
        // The boxes keep their names and only the captions move: a door on the left pushes return
        // 1 to the center, a door on the right does the same to return 2.
        SetEntryCaption("txtReturn1", at == "Left" ? "Center Return" : "Left Return");
        SetEntryCaption("txtReturn2", at == "Right" ? "Center Return" : "Right Return");
        // With the door at a wall no return touches that wall, so its picker is disabled.
        // FormEnabling later reads this enabled state to show or hide the first wall's labels.
        for (auto [name, wall] : {std::pair{names::lblPlm1, "Left"}, {names::lblPlm2, "Right"}})
            if (auto* plumb = Find(name)) plumb->SetEnabled(at != wall);
        // The stored amount is cleared as well, because LayoutNotes and the glass lines read
        // Plumb1 and Plumb2 whether or not the picker is enabled.
        if (at == "Left") u.Plumb1 = 0;
        if (at == "Right") u.Plumb2 = 0;
        forms::CheckBox& butt = options.ckButtGlz;
        // A door in the center keeps the returns apart, so there is no glass joint. The box is
        // also unchecked, so that an earlier choice does not stay checked behind a disabled
        // control.
        butt.SetEnabled(at != "Center");
        if (at == "Center") butt.SetValue(forms::vbUnchecked);
    };
}

void Fhd217f::SizePanels() {
    const UnitState& u = Unit();
    // Each return's glass grows 3/8 at the shared joint: a return of 36 is sized 36.375 less
    // kReturnDeduction when butt glazed, and 36 less kReturnDeduction otherwise.
    const double butt = u.ButtGlazed ? 0.375 : 0;
    const double height = LevelHeight();
    SetPanelGlass(1, u.Return1 > 0, u.Return1 - kReturnDeduction + butt, height, u.ButtGlazed);
    SetPanelGlass(2, u.Return2 > 0, u.Return2 - kReturnDeduction + butt, height, u.ButtGlazed);
}

// The first wall's labels follow its picker, as the frame has the second's.
void Fhd217f::FormEnabling() {
    auto* plumb = Find<forms::Label>(names::lblPlm1);
    // A missing picker counts as not shown, so the wall label is hidden with it.
    const bool shown = plumb && plumb->Enabled();
    if (plumb) plumb->SetVisible(shown);
    if (auto* wall = Find("lblWall1")) wall->SetVisible(shown);
}

void Fhd217f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight);
    const double r1 = plan::Value(plan::kReturn1), r2 = plan::Value(plan::kReturn2);
    const std::string& at = u.DoorLocation;
    // Return 1 first, except with the door on the right.
    const bool firstIs1 = at != "Right";
    // Center puts return 1 on side 1 and return 2 on side 2, both at 45. Left puts both on side 2,
    // return 1 at 45 and then return 2 at 90. Right puts both on side 1, return 2 at 45 and then
    // return 1 at 90. With the door at an end, the return next to it is therefore drawn first.
    const int firstSide = at == "Center" ? 1 : at == "Left" ? 2 : 1;
    const int secondSide = at == "Center" ? 2 : firstSide;
    const int secondAngle = at == "Center" ? 45 : 90;
    // Width, glass number and towel bar are each switched by firstIs1; they must change together,
    // or a panel would carry the other return's number or bar.
    AddPlanPanel({"Lev Return", firstIs1 ? r1 : r2, h, 0, 0, firstSide, 45}, firstIs1 ? 1 : 2,
                 firstIs1 ? u.TowelBar1 : u.TowelBar2);
    AddPlanPanel({"Lev Return", firstIs1 ? r2 : r1, h, 0, 0, secondSide, secondAngle},
                 firstIs1 ? 2 : 1, firstIs1 ? u.TowelBar2 : u.TowelBar1);
}

void Fhd217f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" L Wall Out:", u.Plumb1}, {" R Wall Out:", u.Plumb2}});
    TowelBarNotes();
    LevelNotes();
}

std::string Fhd217f::LayoutKey() const {
    const UnitState& u = Unit();
    const std::string& at = u.DoorLocation;
    // Any location other than "Center" and "Left" gets the letter R, the same reading as a door on
    // the right.
    return "D217" +
           std::string(at == "Center" ? "C"
                       : at == "Left" ? "L"
                                      : "R") +
           SideLetter(u.HingeSide);
}

// The returns keep their order and only the door moves. A door of 28 on the right gives Return1,
// Return2, 28.125; any location but "Left" and "Right" puts the door in the center.
Fhd217f::Sections Fhd217f::Front() const {
    const UnitState& u = Unit();
    const double door = u.DoorWidth + 0.125;
    if (u.DoorLocation == "Left") return {door, u.Return1, u.Return2};
    if (u.DoorLocation == "Right") return {u.Return1, u.Return2, door};
    return {u.Return1, door, u.Return2};
}

void Fhd217f::CutList() {
    const UnitState& u = Unit();
    SC::AddExtrusionHeader();
    // Asked before any cut is written, because the answer decides which of the two lists follows
    // and, further down, the bead flag and the hardware.
    const bool kit = HingedPrices().AskStockPanelKitReturns();
    if (kit) {
        SC::AddPartLine(Q(), u.PanelKitCode, "Panel Kit", 0, "");
    } else {
        AddCuts({{Heavy(), 1, "HeavyHeaderInsert", "", "INSERT", 36}});
        const Sections s = Front();
        const posts::PostRow& row = posts::CutRow(u.PostAngle);
        const bool adj = u.PostAngle == "ADJ", t119 = u.ThresholdKind == names::kThold119;
        const std::string_view h = HeaderVariant();
        // Square cuts take 4 more everywhere; the 135 post's miters take
        // 3/8 (header) and 5/16 (threshold) an end, the end sections 1 more
        // header at their wall.
        const std::string both = adj ? "SQ Cut" : "22 1/2 deg both ends";
        // For a run of 30 the 135 post gives 31.75 at an end section and 30.75 in the center; the
        // ADJ post gives 34 for each.
        auto header = [&](double run, bool end) { return run + (adj ? 4 : end ? 1.75 : 0.75); };
        // For a run of 30 the 135 post gives 30.3125 with one end at a post and 30.625 with two;
        // the ADJ post gives 34 either way.
        auto threshold = [&](double run, int ends) { return run + (adj ? 4 : 0.3125 * ends); };
        // The first field of a row decides whether it is listed. The 119 threshold runs under all
        // three sections, and an end section is mitered only on its inner end; otherwise the
        // returns get butt thresholds, each 1/2 shorter than its return.
        AddCuts({
            {true, 1, "Header", h, "L HEADER", header(s.left, true), both},
            {true, 1, "Header", h, "C HEADER", header(s.center, false), both},
            {true, 1, "Header", h, "R HEADER", header(s.right, true), both},
            {t119, 1, "Threshold", "119", "L T-HOLD", threshold(s.left, 1),
             adj ? both : "22 1/2 deg right end"},
            {t119, 1, "Threshold", "119", "C T-HOLD", threshold(s.center, 2), both},
            {t119, 1, "Threshold", "119", "R T-HOLD", threshold(s.right, 1),
             adj ? both : "22 1/2 deg left end"},
            Threshold124(u.DoorWidth),
            {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
            {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return2 - 0.5},
            {true, 2, "WallJamb", "", "WALL JAMB", J()},
        });
        // Butt glazing takes the post between the adjacent returns.
        posts::AddPost(row, (u.ButtGlazed ? 1 : 2) * Q(), J());
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    DoorSections();
    const bool bg = u.ButtGlazed;
    // Each butt-glazed return is polished on the edge at the joint.
    auto glassOf = [&](int n, const char* side, double plumb, int bar) {
        // The kit turns off the bead of the glass lines, though the glass itself is still listed.
        return cut_list::ButtGlazedGlass(
            {.glass = n, .bead = !kit, .side = side, .plumb = plumb, .towelBar = bar}, bg, 2);
    };
    cut_list::AddGlassLine(glassOf(1, "Left", u.Plumb1, u.TowelBar1));
    cut_list::AddGlassLine(glassOf(2, "Right", u.Plumb2, u.TowelBar2));
    cut_list::AddHeaderBead(Heavy(), u.Return1 + u.Return2);
    // The kit path ends with the door hardware, so the finish item and post hardware below belong
    // to the full cut list alone.
    if (kit) {
        DoorHardware();
        return;
    }
    Hardware({{true, "FinishItemC", "", 1, true}, {Heavy(), "HeavyHeaderHardware"}});
    // A heavy header takes two heavy header post parts and one second post kit; otherwise there
    // are two second post kits. Both calls add nothing when PostAngle is not a known post.
    if (Heavy()) {
        posts::AddHeavyHeaderPostPart(u.PostAngle, 2);
        posts::AddSecondPostKit(u.PostAngle);
    } else {
        posts::AddSecondPostKit(u.PostAngle, 2);
    }
}

QUORVEX_FORM(Fhd217f)

}  // namespace hubara
