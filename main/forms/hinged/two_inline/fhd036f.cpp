// Fhd036f: a hinged door between two level inline panels.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

using two_inline::AddInline;

// The base form calls for the parts that differ here through the overrides below. They work from
// the shared unit, and panel 1 is the left panel and panel 2 the right throughout.
class Fhd036f : public TwoInlineForm {
  public:
    Fhd036f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Left Panel", "Right Panel"};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
};

Fhd036f::Fhd036f()
    : TwoInlineForm("Fhd036f", "Lumora Hinge Fhd036",
                    {.loadDefaults = {"optHngLeft"},
                     .opening = FrameRow::Opening::Split,
                     .openingBoxes = {"txtInline", "txtInline2"},
                     .doorWidthChains = true}) {
    // Each panel's box is tied to its unit field and its glass number, the same number SizePanels
    // and PanelGlassLines use, so the three must stay in step.
    AddPanel(inlines.panel1, &UnitState::Inline1, 1);
    AddPanel(inlines.panel2, &UnitState::Inline2, 2);
}

void Fhd036f::SizePanels() {
    const UnitState& u = Unit();
    // A width of 0 means no panel, which also keeps the deduction from giving a negative glass.
    // Both panels are level and share one height.
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - kInlineDeduction, LevelHeight());
    SetPanelGlass(2, u.Inline2 > 0, u.Inline2 - kInlineDeduction, LevelHeight());
}

void Fhd036f::AddPanelElements() {
    const auto& p = Unit().PlanCoordinates;
    // The plan coordinates count from 0 and the panels from 1.
    AddInline("Lev Inline", p[0], 1);
    AddInline("Lev Inline", p[1], 2);
}

void Fhd036f::LayoutNotes() {
    const UnitState& u = Unit();
    cl::AddValueNotes({{" L Wall Out:", u.Plumb1}, {" R Wall Out:", u.Plumb2}});
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

std::vector<double> Fhd036f::LevelWidths() const { return {Unit().Inline1, Unit().Inline2}; }

void Fhd036f::JambsAndPosts() {
    const UnitState& u = Unit();
    // Jambs and posts share one length: a 72 unit with no threshold adjustment gives 70.75.
    const double post = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    cl::AddPartRows({{2, "WallJamb", "", "WALL JAMB", post}, {2, "HPost", "", "H POST   ", post}});
}

void Fhd036f::PanelGlassLines() {
    const UnitState& u = Unit();
    // An out-of-plumb wall in either direction, so a negative value too, has its glass drawn; 0
    // does not.
    cl::AddGlassLine({.glass = 1, .drawn = u.Plumb1 != 0, .side = "Left", .plumb = u.Plumb1});
    cl::AddGlassLine({.glass = 2, .drawn = u.Plumb2 != 0, .side = "Right", .plumb = u.Plumb2});
}

// Any side other than "Left", an unset one included, takes the right-hand layout.
std::string Fhd036f::LayoutKey() const { return Unit().HingeSide == "Left" ? "D036L" : "D036R"; }

QUORVEX_FORM(Fhd036f)

}  // namespace hubara
