// The gable inline panel: see gable_form.h.
#include "main/forms/hinged/gable/gable_form.h"

#include <cmath>
#include <numbers>

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/pricing/door_print.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/pricing/price_run.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace hubara {

namespace SC = SharedControls;
using forms::Label;
using forms::TextBox;

namespace {

// The gable's own charges: the angled cut of the panel glass (not for the
// customer's own glass) and the unit.
constexpr double kGableGlassAdder = 72.65;
constexpr double kGableBaseAdder = 30;
// The door must leave this much of the top width to the panel.
constexpr double kPanelAtTop = 0.6875;

TextBox& Entry(ProductForm& f, std::string_view name, const char* caption) {
    f.Add<Label>("lbl" + std::string(name), {.caption = caption});
    return f.Add<TextBox>(std::string(name), {.sameRow = true});
}

// Whatever the box shows, empty or "0", counts as not entered.
bool Missing(const TextBox& box) { return box.Text().empty() || box.Text() == "0"; }

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Arcsine as the arctangent of x / sqrt(1 - x^2), in degrees.
double ArcSine(double x) { return Degrees(std::atan(x / std::sqrt(1 - x * x))); }

}  // namespace

std::optional<GableCut> GableCutOf(double h, double s, double t, double o, double glassWidth,
                                   double glassHeight) {
    const double rise = h - s, run = o - t;
    // Without a slope the angles below divide by zero.
    if (rise <= 0 || run <= 0) return std::nullopt;
    const double slope = std::hypot(run, rise);
    const double theta = ArcSine(rise / slope);
    const double complement = ArcSine(run / slope);
    const double corner = 0.5 / std::tan(Radians((180 - complement) / 2));
    GableCut cut;
    cut.ShortSide = SC::RoundUpToSixteenth(s - corner - 0.625);
    cut.TopWidth = SC::RoundUpToSixteenth(glassWidth -
                                          (glassHeight - cut.ShortSide) / std::tan(Radians(theta)));
    cut.SlopeLength = slope;
    return cut;
}

Fhd035gfForm::Fhd035gfForm()
    : HingedForm("Fhd035gf", "Lumora Hinge Fhd035g",
                 {.loadDefaults = {"optHngLeft", "optPnlLeft"},
                  .opening = FrameRow::Opening::NoHandler,
                  .thresholds = false}),
      txtOpen(Entry(*this, names::txtOpen, "Bottom Width")),
      txtTop(Entry(*this, names::txtTop, "Top Width")),
      txtShort(Entry(*this, names::txtShort, "Short Side Height")),
      panelGlass([this]() -> blocks::PanelGlassLabels {
          Add<Label>("lblInlineGlass", {.caption = "Inline Glass"});
          return blocks::PanelGlassLabels(*this, 1);
      }()) {
    Add<Label>("lblBasicGlass",
               {.caption = "Basic Inline glass size,   See cutsheet for angled glass layout"});
    Add<Label>("lblGable", {.caption = "Uses KVJ 113 across gabel"});
    opening.lblOpen.SetCaption("Panel Size");
    // A fresh form starts without the two values a saved unit restores.
    Fhd035gf() = {};
    AddLengthEntry(txtOpen, &UnitState::Opening);
    txtOpen.GotFocus = [this] {
        txtOpen.SetSelStart(0);
        txtOpen.SetSelLength(static_cast<long>(txtOpen.Text().size()));
    };
    auto value = [](TextBox& box, double Fhd035gfValues::*field) {
        box.LostFocus = [&box, field] { SC::CheckPanelEntry(box, Fhd035gf().*field); };
        box.KeyPress = [](int& key) {
            if (key == forms::vbKeyReturn) key = 0;
        };
    };
    value(txtTop, &Fhd035gfValues::TopOpen);
    value(txtShort, &Fhd035gfValues::ShortSide);
    // A short side below the floor is refused as the other entries refuse
    // a length they cannot take.
    txtShort.LostFocus = [this] {
        double& shortSide = Fhd035gf().ShortSide;
        if (SC::ParseDimensionOrZero(txtShort.Text()) >= 0) {
            SC::CheckPanelEntry(txtShort, shortSide);
            return;
        }
        forms::MsgBox("Panel Entry Not Accepted", forms::vbCritical, "Error");
        shortSide = 0;
        txtShort.SetText("0");
        Display();
    };
    // The threshold stays the new unit's 119: the hidden choice does nothing.
    threshold.optThold.OnClick(nullptr);
    for (int i : {names::kThold119, names::kThold124, names::kTholdNone})
        threshold.optThold(i).Click = nullptr;
    results.plan.pic1s.SetVisible(false);
}

void Fhd035gfForm::Display() {
    // A new panel size draws the form again from inside the sizing; that
    // run lists the findings, so this one stops after the sizes.
    const int run = ++displayRuns_;
    UnitState& u = Unit();
    u.IsStockSize = 1;
    SC::ResetErrorBoxes();
    ShowSketch();
    const bool poly = u.PanelSide != u.HingeSide && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
    DisplayStockCheck();
    CalcGlassSizes();
    if (run != displayRuns_) return;
    LiveErrors();
}

std::string Fhd035gfForm::SketchName() const {
    const UnitState& u = Unit();
    // The first letter is the door's side, across from the panel.
    return std::string("D35") + (u.PanelSide == "Left" ? "R" : "L") + SideLetter(u.HingeSide) + "g";
}

void Fhd035gfForm::ShowSketch() {
    forms::Image& image = results.plan.Image1;
    const std::string name = SketchName();
    if (image.Tag() == name && image.Picture()) return;
    image.SetPicture(GableSketch(name));
    image.SetTag(name);
}

void Fhd035gfForm::CalcGlassSizes() {
    UnitState& u = Unit();
    SC::ComputeHingeGlassSizes();
    // The inline width held so far: a new one redraws through the panel size.
    SetPanelGlass(1, u.Inline1 > 0, u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                  u.UnitHeight - 1.3125);
    if (txtOpen.Text().empty()) txtOpen.SetText("0");
    u.Opening = SC::RoundUpToSixteenth(SC::ParseDimensionOrZero(txtOpen.Text()));
    if (u.DoorWidth > 0 && u.Opening > 0) {
        u.Inline1 = u.Opening - u.DoorWidth;
        ShowPanelSize();
    }
    SqFtGlass();
}

// The panel-size caption's change: a plain number is the inline width, and
// the form is drawn again with it.
void Fhd035gfForm::ShowPanelSize() {
    const std::string text = SC::FormatDimension(Unit().Inline1);
    if (text == opening.OPEN1.Caption()) return;
    opening.OPEN1.SetCaption(text);
    if (basic::IsNumeric(text)) Unit().Inline1 = SC::RoundUpToSixteenth(basic::Val(text));
    Display();
}

void Fhd035gfForm::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight / 144;
    u.PanelSqFt = u.PanelGlass1Width * u.PanelGlass1Height / 144;
    CountKdGlass();
}

void Fhd035gfForm::PanelFindings() { SC::CheckPanelGlass(); }

void Fhd035gfForm::OwnFindings() {
    const UnitState& u = Unit();
    if (Missing(txtShort)) SC::AddError("! Enter short side.");
    if (Missing(txtOpen)) SC::AddError("! Enter bottom width.");
    // A width the entry holds but the sizes cannot read (four digits or
    // more) is the bottom width's own finding, not the top width's.
    const bool unreadable = !Missing(txtOpen) && u.Opening <= 0;
    if (unreadable) SC::AddError("! Bottom width not accepted.");
    if (Missing(txtTop)) SC::AddError("! Enter top width.");
    const double top = Fhd035gf().TopOpen;
    if (top - u.DoorWidth < kPanelAtTop)
        SC::AddError("! Make door smaller. Max " + basic::Str(top - kPanelAtTop));
    if (Missing(txtShort) || Missing(txtOpen) || Missing(txtTop) || unreadable || u.UnitHeight <= 0)
        return;
    if (top >= u.Opening) SC::AddError("! Top width must be less than bottom width.");
    if (Fhd035gf().ShortSide >= u.UnitHeight)
        SC::AddError("! Short side must be lower than unit height.");
}

std::optional<GableCut> Fhd035gfForm::Cut() const {
    const UnitState& u = Unit();
    const Fhd035gfValues& g = Fhd035gf();
    return GableCutOf(u.UnitHeight, g.ShortSide, g.TopOpen, u.Opening,
                      SC::ParseDimensionOrZero(CaptionOf(names::PG1W)),
                      SC::ParseDimensionOrZero(CaptionOf(names::PG1H)));
}

void Fhd035gfForm::PriceProcedure() {
    UnitState& u = Unit();
    HingedForm::PriceProcedure();
    if (CaptionOf(names::PnGlass1) != "KD") u.PanelGlassAdder += kGableGlassAdder;
    u.BasePrice += kGableBaseAdder;
}

void Fhd035gfForm::RecomputeListPrice() {
    UnitState& u = Unit();
    // A run that found no price, or withheld it, stays without one.
    if (u.HeightInvalid != 1 && u.ListPrice == 0 && u.NetPrice == 0) return;
    SC::ShowListPriceCaption();
    // Every adder the run found for what the form offers is charged, the
    // heavy header among them, with the gable's own.
    u.ListPrice = (u.BasePrice + u.AdaptorAdder + u.NoDoorCredit) *
                      (1 + u.GlassMarkup + u.SizeMarkup + u.PanelMarkup) +
                  u.OptionAdder + u.TransomAdder + u.HeaderAdder + u.StepboxAdder + u.FabAdder +
                  u.PanelGlassAdder + u.EdgeAdder + u.HoleAdder;
    u.NetPrice = u.ListPrice * u.LmFactor;
    SC::PriceBreakdown b = PriceRun::Breakdown(u.AdaptorAdder + u.NoDoorCredit + u.StepboxAdder);
    b.Gl = u.PanelGlassAdder;
    b.Hl = u.HoleAdder;
    SC::ShowPrice(b);
}

void Fhd035gfForm::CsLayout() {
    const UnitState& u = Unit();
    const Fhd035gfValues& g = Fhd035gf();
    SC::AddCutSheetLine("Top Opening Width  " + SC::FormatDimension(g.TopOpen) +
                        "      Short Side Height " + SC::FormatDimension(g.ShortSide));
    NonStandardThresholdNote();
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddLayoutDrawing(LayoutKey());
}

std::string Fhd035gfForm::LayoutKey() const {
    return LayoutKeyOf("D035", {Unit().PanelSide, Unit().HingeSide});
}

void Fhd035gfForm::Cutsheet() {
    const UnitState& u = Unit();
    const Fhd035gfValues& g = Fhd035gf();
    const int q = u.Qty;
    // The error check keeps a unit without a slope from printing.
    const std::optional<GableCut> cut = Cut();
    SC::AddExtrusionHeader();
    SC::AddPartLine(q, SC::PartCode("Header", "Standard"), "HEADER", g.TopOpen + 5, "SQ Cut");
    SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD", SC::AddThresholdExtra(u.Opening),
                    "WEEP HOLES");
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", g.ShortSide + 3, "");
    if (cut) {
        SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB",
                        SC::RoundUpToSixteenth(cut->SlopeLength + 2), "");
    }
    HingedPricing& door = HingedPrices();
    door.StrikeParts();
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", u.UnitHeight - 1.25, "");
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    const double w = SC::ParseDimensionOrZero(CaptionOf(names::PG1W));
    const double h = SC::ParseDimensionOrZero(CaptionOf(names::PG1H));
    SC::AddDetailDrawingLine(SharedVariables::LengthInFeet(w, 4) + 1,
                             SharedVariables::LengthInFeet(h, u.PolyStrike ? 2 : 4) + 5);
    if (cut) AddGableLite(*cut);
    DoorHardware();
    SC::AddHardwareLine(SC::PartCode("SinglePanelKit") + Hardware::FinishDigit(u.FinishIndex, -1));
    // Closes the row of hardware cells.
    SC::AddCutSheetLine("");
}

void Fhd035gfForm::AddGableLite(const GableCut& cut) const {
    UnitState& u = Unit();
    std::shared_ptr<PanelLite> lite;
    if (u.PanelSide == "Left") {
        lite = std::make_shared<DrawLeftPanel>();
    } else {
        lite = std::make_shared<DrawRightPanel>();
    }
    ++u.GlassPieceCount;
    u.GlassPieces.push_back(lite);
    // Both sizes as the cut sheet prints them, in whole sixteenths.
    auto sixteenths = [](double v) { return SC::ParseDimensionOrZero(SC::FormatDimension(v)); };
    const double height = sixteenths(LevelHeight());
    const double width = sixteenths(u.Inline1 - LmoDoorPrint::StrikeSideDeduction());
    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(CaptionOf(names::PnBead));
    lite->SetGlassDesc2(CaptionOf(names::PnGlass1));
    lite->SetEdgeWork(0);
    lite->SetPolishText("Swiped Edges");
    lite->SetPolishAmt(0);
    lite->SetPanelHeight(height);
    lite->SetPanelWidth(width);
    lite->SetDogEarWidth(static_cast<float>(width - cut.TopWidth));
    lite->SetDogEarHeight(static_cast<float>(height - cut.ShortSide));
    lite->ProcessData();
}

void RegisterGableForms(forms::FormRegistry& registry) { registry.Add<Fhd035gfForm>("Fhd035gf"); }

}  // namespace hubara
