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

double UnitState::*const kGlassHeights[] = {
    &UnitState::PanelGlass1Height, &UnitState::PanelGlass2Height, &UnitState::PanelGlass3Height};

}  // namespace

void TwoReturnsForm::SetUpForm() {
    HingedForm::SetUpForm();
    Unit().PostAngle.clear();
}

void TwoReturnsForm::CalcGlassSizes() {
    UnitState& u = Unit();
    const double narrowing = DoorNarrowing();
    u.DoorWidth -= narrowing;
    SC::ComputeHingeGlassSizes();
    SizePanels();
    if (SetsOpening()) {
        u.Opening = u.LevelOpening = u.DoorWidth + u.Inline1;
        if (auto* open = Find<Label>(names::OPEN1))
            open->SetCaption(SC::FormatDimension(u.Opening));
    }
    u.DoorWidth += narrowing;
    AfterSizes();
    SqFtGlass();
}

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

double TwoReturnsForm::GlassHeight(int n) const { return Unit().*kGlassHeights[n - 1]; }

void TwoReturnsForm::WireButtGlazing(forms::CheckBox& box) {
    box.Click = [this, &box] {
        Unit().ButtGlazed = box.Value() == forms::vbChecked;
        auto* door = Find<ComboBox>(names::DrGlass1);
        auto* bead = Find<ComboBox>(names::PnBead);
        if (door && bead && door->ListIndex() > 5) bead->SetText("1/4");
        Display();
    };
}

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
    if (!enabled) Unit().*value = 0;
}

void TwoReturnsForm::SetReturnGlass(int n, bool sized, double width, double height,
                                    bool buttGlazed) {
    SetPanelGlass(n, sized, width, height);
    if (auto* l = Find<Label>(names::PanelGlassWidth(n))) l->SetTag(buttGlazed ? "*" : "");
}

std::string TwoReturnsForm::BeginExtrusions(int insertCount) {
    SC::AddExtrusionHeader();
    const bool heavy = Ticked(names::optHH);
    if (heavy) Part(insertCount, "HeavyHeaderInsert", "", "INSERT", 36);
    return SC::PartCode("Header", heavy ? "Heavy" : "Standard");
}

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
        Part(Q(), "Threshold", "119", "T-HOLD",
             posts::Threshold(row, p.length, p.wallEnd ? 1 : 2) + p.extra,
             returns::ThresholdComment(row, p.end, weep));
    }
}

void TwoReturnsForm::BottomChannels(std::initializer_list<double> lengths) {
    for (double length : lengths) Part(Q(), "Threshold", "Butt", "T-HOLD", length);
}

void TwoReturnsForm::Part(int quantity, std::string_view role, std::string_view variant,
                          const std::string& description, double length,
                          const std::string& comment) {
    SC::AddPartLine(quantity, SC::PartCode(role, variant), description, length, comment);
}

void TwoReturnsForm::TowelBarLines() {
    for (int16_t bar : {Unit().TowelBar1, Unit().TowelBar2}) {
        if (bar > 0)
            SC::AddPartLine(Q(), Hardware::TowelBarPart(bar),
                            std::to_string(bar) + SC::TowelBarKindText(), 0, "");
    }
}

void TwoReturnsForm::DoorSections() {
    SC::AddMullionParts();
    HingedPrices().FramedDoorSection();
    HingedPrices().GlassSection();
}

void TwoReturnsForm::PanelGlass(const returns::GlassLine& line) {
    const std::string w = CaptionOf(names::PanelGlassWidth(line.glass));
    const std::string h = CaptionOf(names::PanelGlassHeight(line.glass));
    const double width = SC::ParseDimensionOrZero(w), height = SC::ParseDimensionOrZero(h);
    const int across = SharedVariables::LengthInFeet(width, static_cast<int16_t>(line.across)) + 1;
    const int up = SharedVariables::LengthInFeet(height, static_cast<int16_t>(line.up)) +
                   (line.verticalWithWidth ? SharedVariables::LengthInFeet(width, 2) : 0) + 1;
    if (!line.drawn) {
        SC::AddPanelGlassLine(w, h, across, up, line.plainPolish);
        return;
    }
    SC::AddPanelDrawing(line.side, w, h, line.level, static_cast<float>(line.plumb), across, up,
                        line.polish,
                        line.towelBar > 0 ? SC::TowelBarHoleLayout(w, h, line.towelBar) : "");
}

void TwoReturnsForm::HeaderBead(double inches) {
    if (!Ticked(names::optHH)) return;
    SC::AddCutSheetLine("");
    double feet = inches / 12;
    Part(Q(), "HeaderBead", "", "HDR Bead", SC::RoundUpToInch(feet), "ft");
}

void TwoReturnsForm::HardwareStart(int fastenings) {
    DoorHardware();
    SC::AddHardwareLine(
        SC::PartCode("SinglePanelKit") + Hardware::FinishDigit(Unit().FinishIndex, -1), fastenings);
}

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

void TwoReturnsForm::AddPlanPanel(const PlanPanel& p) {
    PlanElement e;
    e.Kind = p.kind;
    e.Width = static_cast<float>(p.width);
    e.Height = static_cast<float>(p.height);
    e.FullHeight = static_cast<float>(Plan(returns::kPlanHeight));
    e.Rise1 = static_cast<float>(p.rise);
    e.Step1 = static_cast<float>(p.step);
    e.Direction = p.direction;
    e.Angle = static_cast<int16_t>(p.angle);
    if (p.glass > 0) AddTowelBarDetail(e, p.glass, p.towelBar);
    mPanel::AddPlanElement(e);
}

std::string TwoReturnsForm::LayoutNote(const char* text, double value) const {
    return text + SC::FormatDimension(value);
}

}  // namespace hubara
