// BypassForm: the frame every sliding-door configuration form of the
// frameless lines shares on top of ProductForm: the door unit's controls and
// handlers, the order of work of Display, the findings, the glass areas, the
// price run and the cut sheet's frame around the layout's rows. What a
// product line changes is its BypassLine (lines.h); what a layout changes
// is its leaf class (one file per layout), built for every line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/forms/blocks/unit.h"
#include "main/forms/bypass/lines.h"
#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/plan_model.h"
#include "platform/forms/program.h"

namespace hubara::bypass {

// A caption label: on its own row, or beside the control before it.
forms::Label& CaptionLabel(ProductForm& form, const char* name, const char* caption,
                           forms::Control* in = nullptr, bool sameRow = false);
// The captions of a panel's glass lists, on the row before them.
void PanelGlassCaptions(ProductForm& form, forms::Control* in);

// A cut length as the sum of the unit's measures, each with its factor.
// `outages` counts the two wall outages and `plumb1`, `plumb2` the panel
// walls' plumbs, each only when above 0.
struct Cut {
    double k = 0;
    double width = 0;
    double height = 0;
    double opening = 0;
    double inline1 = 0;
    double inline2 = 0;
    double return1 = 0;
    double rise1 = 0;
    double rise2 = 0;
    double level1 = 0;
    double level2 = 0;
    double outages = 0;
    double plumb1 = 0;
    double plumb2 = 0;
    double tjambs = 0;
    double longer = 0;  // the "Longer Header" allowance
};
double LengthOf(const Cut& cut);

// Where a row's comment comes from.
enum class Note { None, MiterNear, MiterFar, SillVinyl };

// One row of a cut list: the role text, pieces a unit, the cut length and
// the comment; `when` (none: always) says whether the unit has the row.
// The roles "@handles" (the handle rows), "@tjambs" (the tapered jambs), "@mullion"
// (the mullion parts) and "" (an empty line) stand for those blocks.
struct Row {
    const char* role;
    int per = 1;
    Cut cut = {};
    Note note = Note::None;
    bool (*when)() = nullptr;
};
inline constexpr const char* kHandleRows = "@handles";
inline constexpr const char* kMullion = "@mullion";
inline constexpr const char* kTaperedJambs = "@tjambs";
// A stock door in place of the door rows, and a return's towel bar.
inline constexpr const char* kStockDoor = "@stockdoor";
inline constexpr const char* kReturnBar = "@returnbar";

// The handle list of the lines that offer handles: its caption, TBoptions
// with the towel-bar sizes, and mKnob.
struct HandleList {
    explicit HandleList(ProductForm& form);
    forms::Label& lblTBoptions;
    blocks::BypassTowelBars towelBars;
    forms::ComboBox& mKnob;
};

// One panel glass of the cut sheet: slot `glass` (PG<n>W/H), the counts'
// width and rise, its side and conditions, drawn when `drawn`.
struct PanelGlass {
    int glass;
    double countWidth;
    double countRise;
    std::string side;
    double level = 0;
    double plumb = 0;
    bool drawn = false;
    int edge = 0;
    std::string towelBar = {};
};

class BypassForm;
std::optional<HandleList> HandlesOf(BypassForm& form);

class BypassForm : public ProductForm {
  public:
    BypassForm(const BypassLine& line, const char* layout);

    void Display() override;
    void LiveErrors() override;
    void Price_Click() override;
    void SqFtGlass() override;
    void setPanels() override;
    void CsLayout() override;
    void Cutsheet() override;
    void lblOpen_Click() override;
    void StockTest() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    // The special-height answer goes with the form: the next unit is asked.
    void Form_Unload(bool& cancel) override;

    const BypassLine& line;
    const std::string layout;  // "010" .. "070"

  protected:
    void SetUpForm() override;
    void SetDefaults() override;

    // --- what a layout states ---------------------------------------------------
    // The price routine's kind.
    virtual PriceKind Kind() const = 0;
    // Panel glass sizes after the door glass (PG<n>W/H through SetPanelGlass).
    virtual void SizePanels() {}
    // The panel checks between the unit check and the panel glass check.
    virtual void PanelFindings() {}
    // DoorWidth and the inline widths beside the door.
    virtual double TotalOpening() const;
    // The extra percentage of the layout (XP); none by default.
    virtual std::optional<double> ExtraPercent() const { return std::nullopt; }
    // The plan's panels after the two doors.
    virtual void AddPanelElements() {}
    // The notes before the handle line (the post), after it, and the key.
    virtual void NotesBeforeHandle() {}
    virtual void NotesAfterHandle() = 0;
    virtual std::string LayoutKey() const = 0;
    // The rows of the cut list, the panel glasses and the hardware after
    // the line's own.
    virtual std::vector<Row> Rows() const = 0;
    virtual std::vector<PanelGlass> PanelGlasses() const { return {}; }
    virtual void PanelHardware() {}
    // The stock step before the rows: the door is cut, not taken from
    // stock, unless the line keeps its stock status (or a layout asks).
    virtual void StockKit();
    // Findings after the availability check.
    virtual void LastFindings() {}
    // Glass-cost totals beyond the door's and the panels' areas.
    virtual void MoreGlassTotals() {}
    // The handle line ends the notes' line (else it runs on, and an empty
    // line closes the notes).
    virtual bool HandleLineBreaks() const;

    // --- helpers for the layouts -------------------------------------------------
    // Panel glass n: sized or "0".
    void SetPanelGlass(int n, bool sized, double width, double height);
    // A panel element of the plan.
    PlanElement Element(const char* kind, double width, double height, int direction,
                        double rise1 = 0, double rise2 = 0, int angle = 0) const;
    // The 135-post finding of the lines with a choice of corner post.
    void PostFindings() const;
    // The hardware part of a role (and the line's variant), finish-coded
    // with the "0" variant where `finished`.
    void HardwarePart(const char* role, bool finished, int count = 0);
    // " Wall Out:" style notes: text and the value as a dimension, when not 0.
    static void ValueNote(std::string_view text, double value);
    // " L Wall Out:" and " R Wall Out:" with the outages that are not "0".
    static void OutageNotes();
    std::string TextOf(std::string_view control) const;
    bool Ticked(std::string_view checkBox) const;
    // The side index of the panels' elements: 1 left, 2 right.
    static int PanelDirection();
    // The door's sill row: a framed door's sill takes its vinyl insert.
    Row SillRow() const;
    // The door rows, then the panel rows; the mullion parts come after the
    // door rows (frameless) or after the panel rows (framed).
    std::vector<Row> DoorThenPanels(std::vector<Row> door, const std::vector<Row>& panels) const;
    // Moves the first row of `role` to the front.
    static void MoveToFront(std::vector<Row>& rows, std::string_view role);
    // A framed line: its doors are built of rails and stiles.
    bool Framed() const { return line.buildDoor != nullptr; }
    // The framed door alone ordered as one replacement panel.
    bool OnePanel() const { return Framed() && Ticked(names::ckOnePanel); }
    // The panels stand on a buttress (030, 050, 060, 070).
    bool OnButtress() const;

  private:
    void WireDoorUnit();
    void WireHandles();
    void DoorGlass();
    void ShowWallOutages();
    void StoreOutage(forms::ComboBox& list, std::string UnitState::*field);
    void ShowListPrice();
    void HandleLine();
    void WriteRows(const std::vector<Row>& rows);
    void WriteGlass();
    void TowelBarRow();
    void AdjustStiles();
    void FramedDoorGlassLine(int leaves);

  public:
    // The door unit every bypass form has.
    blocks::OrderHeader header{*this};
    blocks::StockStatus stock{*this};
    blocks::DoorEntries door{*this};
    forms::Label& HTL;
    forms::Label& Label6 = CaptionLabel(*this, "Label6", "Glass");
    forms::Label& Label7 = CaptionLabel(*this, "Label7", "Thickness", nullptr, true);
    blocks::DoorGlassList doorGlass{*this};
    blocks::DoorGlassLabels doorGlassSize{*this};
    forms::Label& Label15 = CaptionLabel(*this, "Label15", "Door Glass", nullptr, true);
    forms::Frame& fraColor;
    blocks::FinishOptions finish{*this, &fraColor};
    forms::Frame& fraQty;
    blocks::QuantityBox quantity{*this, &fraQty};
    blocks::TjambOptions tjambs{*this};
    std::optional<HandleList> handles = HandlesOf(*this);
    blocks::CoatingBox coating{*this};
    forms::Label& lblmsg;
    // The framed lines' stile adjustment (none on the others).
    forms::CommandButton* cmdStiles = nullptr;
};

// The frame "Wall Conditions" with the two wall-outage lists and their
// labels; the forms that have it store and use the outages.
struct WallOutages {
    explicit WallOutages(ProductForm& form);
    forms::Frame& Frame;
    forms::Label& lblLeftWallPlumb;
    forms::Label& lblRightWallPlumb;
    blocks::WallPlumbLists lists;
};

// The wall outages of the lines that store them.
std::optional<WallOutages> WallOutagesOf(BypassForm& form);

// The results every form ends with (findings, plan, price, buttons, menus).
struct BypassResults {
    explicit BypassResults(ProductForm& form);
    blocks::UnitResults results;
};

// Registers the layout's form of a line as "<prefix><digits>f", or that
// of every line.
template <class Layout>
void RegisterLayout(forms::FormRegistry& registry, const BypassLine& l, const char* digits) {
    registry.Add(std::string(l.prefix) + digits + "f",
                 [&l, digits] { return std::unique_ptr<forms::Form>(new Layout(l, digits)); });
}
template <class Layout>
void RegisterLayout(forms::FormRegistry& registry, const char* digits) {
    for (const BypassLine* l : Lines()) RegisterLayout<Layout>(registry, *l, digits);
}

}  // namespace hubara::bypass
