// What the two-return forms share: see two_returns_forms.h.
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_model.h"
#include "main/pricing/hardware.h"

namespace hubara {

namespace SC = SharedControls;
using forms::ComboBox;
using forms::Label;

namespace {

// Entry 0 belongs to panel 1, so callers that count panels from 1 subtract one before indexing.
double UnitState::*const kGlassHeights[] = {
    &UnitState::PanelGlass1Height, &UnitState::PanelGlass2Height, &UnitState::PanelGlass3Height};

}  // namespace

// The post is cleared after the base set-up, so any post chosen there is dropped as well.
void TwoReturnsForm::SetUpForm() {
    HingedForm::SetUpForm();
    Unit().PostAngle.clear();
}

// DoorWidth is lowered only while the glass and the opening are worked out. With a 28 inch door, a
// narrowing of 0.5 and a 12 inch inline, the opening is 27.5 + 12 = 39.5, and DoorWidth is back at
// 28 before AfterSizes() runs.
void TwoReturnsForm::CalcGlassSizes() {
    UnitState& u = Unit();
    const double narrowing = DoorNarrowing();
    u.DoorWidth -= narrowing;
    SC::ComputeHingeGlassSizes();
    SizePanels();
    if (SetsOpening()) {
        u.Opening = u.LevelOpening = u.DoorWidth + u.Inline1;
        // The label is optional: Opening and LevelOpening are set even on a form without it.
        if (auto* open = Find<Label>(names::OPEN1))
            open->SetCaption(SC::FormatDimension(u.Opening));
    }
    // The amount was read once into a local, so what is added back equals what was taken off.
    u.DoorWidth += narrowing;
    AfterSizes();
    SqFtGlass();
}

// The base areas come first because the butt-glazed edge is added on top of the door edge length
// they leave. The panel edge is assigned instead, replacing its former value.
void TwoReturnsForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength += ButtGlazedEdge();
    } else {
        u.PanelPolishedEdge = ButtGlazedEdge();
    }
}

// n must be 1 to 3; it is not checked, and any other value reads outside the table.
double TwoReturnsForm::GlassHeight(int n) const { return Unit().*kGlassHeights[n - 1]; }

// The handler keeps a reference to the box, so the box must live as long as its Click handler can
// fire.
void TwoReturnsForm::WireButtGlazing(forms::CheckBox& box) {
    box.Click = [this, &box] {
        Unit().ButtGlazed = box.Value() == forms::vbChecked;
        auto* door = Find<ComboBox>(names::DrGlass1);
        auto* bead = Find<ComboBox>(names::PnBead);
        // ListIndex counts from 0, so this means the seventh entry or later. It runs on unticking
        // too.
        if (door && bead && door->ListIndex() > 5) bead->SetText("1/4");
        Display();
    };
}

// The member pointer and glass number are fixed at wiring, but the bar and the glass width are
// read at each click, so the picker works from the current size.
void TwoReturnsForm::WireTowelBar(Label& label, int16_t UnitState::*bar, int glass) {
    label.Click = [this, bar, glass] {
        Commands().PickTowelBar(Unit().*bar,
                                SC::ParseDimensionOrZero(CaptionOf(names::PanelGlassWidth(glass))));
        Display();
    };
}

void TwoReturnsForm::EnablePicker(std::string_view picker, std::string_view wall, bool enabled,
                                  double UnitState::*value) {
    auto* label = Find<Label>(picker);
    if (!label) return;
    label->SetEnabled(enabled);
    label->SetVisible(enabled);
    if (auto* w = Find<Label>(wall)) w->SetVisible(enabled);
    // Enabling leaves the stored value alone; only disabling zeroes it. A form without the picker
    // returned earlier and keeps its value.
    if (!enabled) Unit().*value = 0;
}

std::string TwoReturnsForm::BeginExtrusions(int insertCount) {
    SC::AddExtrusionHeader();
    const bool heavy = Ticked(names::optHH);
    if (heavy) cut_list::AddPart(insertCount, "HeavyHeaderInsert", "", "INSERT", 36);
    return cut_list::HeaderPart(heavy);
}

// A unit height of 76 with no threshold adjustment gives 74.75.
double TwoReturnsForm::Jamb() const {
    return Unit().UnitHeight - 1.25 + Unit().ThresholdDoorAdjust;
}

void TwoReturnsForm::Headers(const std::string& part, const posts::PostRow& row,
                             std::initializer_list<Piece> pieces) {
    const std::string comment = posts::HeaderCut(row);
    for (const Piece& p : pieces)
        SC::AddPartLine(Q(), part, "HEADER", posts::Header(row, p.length, p.wallEnd) + p.extra,
                        comment);
}

// A piece at a wall has one mitered end, one between corners two.
void TwoReturnsForm::Thresholds(const posts::PostRow& row, std::initializer_list<Piece> pieces,
                                bool weep) {
    for (const Piece& p : pieces) {
        cut_list::AddPart(Q(), "Threshold", "119", "T-HOLD",
                          posts::Threshold(row, p.length, p.wallEnd ? 1 : 2) + p.extra,
                          returns::ThresholdComment(row, p.end, weep));
    }
}

void TwoReturnsForm::BottomChannels(std::initializer_list<double> lengths) {
    for (double length : lengths) cut_list::AddPart(Q(), "Threshold", "Butt", "T-HOLD", length);
}

void TwoReturnsForm::TowelBarLines() {
    for (int16_t bar : {Unit().TowelBar1, Unit().TowelBar2}) cut_list::AddTowelBarLine(bar);
}

void TwoReturnsForm::HardwareStart(int fastenings) {
    DoorHardware();
    cut_list::AddPanelHardware({{"PanelFastening", fastenings, true}});
}

// The heavy header both adds its own parts and selects the kit count; a count of 0 writes no kit
// line.
void TwoReturnsForm::PostHardware(int kitsWithHeavyHeader, int kitsWithout) {
    const std::string& post = Unit().PostAngle;
    const bool heavy = Ticked(names::optHH);
    if (heavy) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, 2);
    }
    const int kits = heavy ? kitsWithHeavyHeader : kitsWithout;
    if (kits > 0) posts::AddPostKit(post, kits);
}

}  // namespace hubara
