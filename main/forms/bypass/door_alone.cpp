// Layout 010: the bypass door alone between two walls, with the
// replacement-panel and longer-header options and both wall outages.
#include "main/forms/bypass/bypass_form.h"
#include "main/forms/bypass/layouts.h"
#include "main/forms/names.h"
#include "main/library/cut_sheet_text.h"

namespace hubara::bypass {

namespace {

// Adds two checkboxes and, on lines that store them, the wall outages to the shared form, then
// answers its hooks for notes, layout key and cut rows. Members create their controls in
// declaration order, which is why the results block is declared last. The hooks only hand back
// text and rows, with markers such as "@handles" standing for whole blocks.
class DoorAlone : public BypassForm {
  public:
    DoorAlone(const BypassLine& l, const char* digits) : BypassForm(l, digits) {
        xHeader.SetToolTipText(
            "Header is overcut by an additional 6 inches to extend above fiberglass stall walls");
    }

    forms::CheckBox& ckOnePanel = blocks::Check(*this, names::ckOnePanel, "One replacement panel");
    forms::CheckBox& xHeader = blocks::Check(*this, names::xHeader, "Longer Header");
    std::optional<WallOutages> walls = WallOutagesOf(*this);
    BypassResults results{*this};

  protected:
    PriceKind Kind() const override { return PriceKind::DoorOnly; }
    void NotesBeforeHandle() override {
        if (Unit().OnePanel) SharedControls::AddCutSheetText(" One replacement panel-  ", false);
    }
    void NotesAfterHandle() override {
        if (Ticked(names::xHeader)) SharedControls::AddCutSheetText(" Longer Header-  ", false);
        OutageNotes();
    }
    std::string LayoutKey() const override { return "B010"; }
    // The header sums its measures with factor 1: a width of 60 with an outage of 0.25 gives 60.25
    // plus the line's allowance, before tapered jambs and the longer-header allowance.
    std::vector<Row> Rows() const override {
        // The lines cut the header alike, over their own allowance.
        std::vector<Row> door{
            {"HEADER",
             1,
             {.k = line.doorHeaderAllowance, .width = 1, .outages = 1, .tjambs = 1, .longer = 1}},
            SillRow(),
            {"WALL JAMB", 2, {.k = -line.jambDeduction, .height = 1}},
            {kHandleRows},
            {kTaperedJambs}};
        // A replacement panel is a door frame alone.
        if (OnePanel())
            return line.doorAloneMullionLast ? std::vector<Row>{} : std::vector<Row>{{kMullion}};
        // Frameless lines, and framed ones flagged for it, close with the mullion parts; the other
        // framed lines put them ahead of the header.
        if (!Framed() || line.doorAloneMullionLast) {
            door.push_back({kMullion});
            door.push_back({""});
            return door;
        }
        door.insert(door.begin(), {kMullion});
        door.push_back({""});
        return door;
    }
};

}  // namespace

void RegisterDoorAlone(forms::FormRegistry& registry) {
    RegisterLayout<DoorAlone>(registry, "010");
}

}  // namespace hubara::bypass
