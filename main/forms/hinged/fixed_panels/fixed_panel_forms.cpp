// The fixed panels without a door: see fixed_panel_forms.h.
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/library/glass_choices.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/unit_file.h"
#include "main/pricing/hardware.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/markups.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using forms::ComboBox;
using forms::Label;
using forms::OptionButton;

namespace {

// Glass deductions of a panel standing on a buttress, and the square-cut
// allowance of the 116 channel.
constexpr double kButtressGlassBottom = 0.375;
constexpr double kChannelExtra = 0.1875;

forms::OptionButton& Choice(ProductForm& f, std::string_view array, int index, const char* caption,
                            forms::Frame& in) {
    return f.Add<OptionButton>(std::string(array), {.in = &in, .caption = caption, .index = index});
}

// The nearest whole foot count of bead: length ÷ 3 + 1, halves to even.
int Feet(double length) { return basic::CInt(length / 3 + 1); }

}  // namespace

PanelChannels::PanelChannels(ProductForm& f)
    : Tholds(f.Add<forms::Frame>(std::string(names::Tholds), {.caption = "T-Hold"})),
      optThold(f.ArrayOf<OptionButton>(std::string(names::optThold))),
      Header(f.Add<forms::Frame>("fraHeader", {.caption = "Header"})),
      OptHeader(f.ArrayOf<OptionButton>(std::string(names::OptHeader))) {
    Choice(f, names::optThold, names::kThold116, "KVJ 116", Tholds);
    Choice(f, names::optThold, names::kThold119, "KVJ 119", Tholds);
    Choice(f, names::OptHeader, 4, "KVJ 116", Header);
    Choice(f, names::OptHeader, 1, "KVJ 319", Header);
    optThold.OnClick([&f](int index) {
        Unit().ThresholdKind = static_cast<int16_t>(index);
        f.Display();
    });
    OptHeader.OnClick([&f](int index) {
        Unit().HeaderPiece = static_cast<int16_t>(index);
        f.Display();
    });
}

// --- FixedPanelForm --------------------------------------------------------

FixedPanelForm::FixedPanelForm(std::string name, std::string caption, int panels)
    : HingedForm(std::move(name), std::move(caption)),
      cmbUnitHeight([this]() -> ComboBox& {
          Add<Label>("lblUnitHeight", {.caption = "Panel Height"});
          return Add<ComboBox>(std::string(names::cmbUnitHeight), {.sameRow = true});
      }()),
      ckCapEdge(blocks::Check(*this, names::ckCapEdge, "Use KVJ 117 to cap one vertical edge")),
      panels_(panels) {
    Get<Label>("lbltxtInline").SetCaption("Panel Width");
    inline1.Glass.Width.SetTag("");
    AddPanel(inline1, &UnitState::Inline1, 1);
    Wire();
}

void FixedPanelForm::Wire() {
    finish.cmbColors.Click = [this] {
        SC::ApplyColorChoice(KeepsAdjustablePost());
        // The satin finish has no 117 cap.
        const bool satin = Unit().FinishIndex == SC::kSatinSilver;
        if (satin) ckCapEdge.SetValue(forms::vbUnchecked);
        ckCapEdge.SetEnabled(!satin);
        Display();
    };
    glass.PnGlass1.Click = [this] {
        Unit().DoorBeadChosen = false;
        Display();
    };
    glass.PnBead.GotFocus = [] { Unit().DoorBeadChosen = true; };
    // Without a door there is no door glass to match: matching would empty
    // the list and lose the glass chosen.
    glass.PnGlass1.GotFocus = nullptr;
    ckCapEdge.Click = [this] { Display(); };
}

void FixedPanelForm::SetUpForm() {
    SC::InitCommonControls();
    SC::FillPanelGlassList();
    SC::FillColorList();
    for (const char* bead : {"3/16", "1/4"}) glass.PnBead.AddItem(bead);
}

void FixedPanelForm::SetDefaults() { Unit().ThresholdKind = 0; }

void FixedPanelForm::Form_Activate() {
    SC::InitFormHeader();
    channels.Tholds.SetVisible(true);
}

void FixedPanelForm::Display() {
    SC::ResetErrorBoxes();
    SC::ForceQuarterInchPanelBead();
    CalcGlassSizes();
    LiveErrors();
    SC::DrawPlan();
    SC::ShowErrorBoxes();
}

void FixedPanelForm::CalcGlassSizes() {
    SizePanels();
    SqFtGlass();
}

void FixedPanelForm::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
    u.PanelSqFt =
        (u.PanelGlass1Width * u.PanelGlass1Height + u.PanelGlass2Width * u.PanelGlass2Height) / 144;
    if (CaptionOf(names::PnGlass1) == "KD") u.KdSqFt = u.PanelSqFt;
    EdgeMeasures();
}

void FixedPanelForm::LiveErrors() {
    const UnitState& u = Unit();
    SC::ResetErrorBoxes();
    if (quantity.cmbQty.Text() <= "0") SC::AddError("! Enter unit quantity.");
    if (u.ThresholdKind == 0) SC::AddError("! Select threshold option.");
    if (u.HeaderPiece == 0) SC::AddError("! Select header option.");
    PostFinding();
    if (finish.cmbColors.Text().empty()) SC::AddError(ColorFinding());
    if (u.UnitHeight == 0) SC::AddError("! Enter panel height.");
    for (const Panel& p : Panels()) SC::CheckPanelWidths(*p.entry, *p.width, p.kind);
    PanelFindings();
    SC::CheckPanelGlass();
    SC::CheckAvailability();
    SC::ShowErrorBoxes();
}

void FixedPanelForm::PriceProcedure() { LmoHingePrice::PanelOnly(panels_); }

bool FixedPanelForm::OffersGlassCost() const { return CaptionOf(names::PnGlass1) == "KD"; }

void FixedPanelForm::RecomputeListPrice() {
    UnitState& u = Unit();
    const bool priced = u.HeightInvalid != 1;
    // A run that found no price, or withheld it, stays without one.
    if (priced && u.ListPrice == 0 && u.NetPrice == 0) return;
    SC::ShowListPriceCaption();
    const double step = priced ? StepDollars() : 0;
    u.ListPrice = u.BasePrice + u.OptionAdder + u.PanelGlassAdder + u.EdgeAdder + u.FabAdder + step;
    u.NetPrice = u.ListPrice * u.LmFactor;
    SC::PriceBreakdown b;
    b.CpTb = u.OptionAdder;
    b.Gl = u.PanelGlassAdder;
    b.EdMt = u.EdgeAdder;
    b.Nc = u.FabAdder;
    if (ShowsStepDollars()) b.AdpStp = step;
    SC::ShowPrice(b);
}

void FixedPanelForm::setPanels() {
    SC::SetPlanDimensions();
    AddPanelElements();
}

void FixedPanelForm::CsLayout() {
    CornerNotes();
    if (Ticked(names::ckCapEdge)) SC::AddCutSheetText("Cap one side w KVJ 117,  ", false);
    SC::AddCutSheetLine(UnitDBase::ThresholdPart() + " Thold,  " + UnitDBase::TopChannelPart() +
                        " Header");
    SC::AddLayoutDrawing(LayoutKey());
}

void FixedPanelForm::Cutsheet() {
    UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    ChannelPieces();
    const double j = JambLength();
    if (Ticked(names::ckCapEdge)) {
        SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
        SC::AddPartLine(q, SC::PartCode("CapProfile"), "ADJ POST", j, "");
    } else {
        SC::AddPartLine(2 * q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
    }
    PostPieces();
    if (!MullionsAfterGlass()) SC::AddMullionParts();
    SC::AddCutSheetLine("");
    SC::AddGlassHeader();
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;
    GlassLines();
    if (MullionsAfterGlass()) SC::AddMullionParts();
    SC::AddCutSheetLine("");
    SC::AddCutSheetLine("HARDWARE (QTY):");
    SC::AddHardwareLine(Hardware::FinishDigit(u.FinishIndex, -1) + SC::PartCode("SinglePanelKit"));
    if (const std::string set = ConnectorSet(); !set.empty()) SC::AddHardwareLine(set);
    SC::AddCutSheetLine("");
}

double FixedPanelForm::CapDeduction() const { return Ticked(names::ckCapEdge) ? 0.25 : 0; }

double FixedPanelForm::GlassWidth(int glass) const {
    return SC::ParseDimensionOrZero(CaptionOf(names::PanelGlassWidth(glass)));
}

double FixedPanelForm::JambLength() const {
    return Unit().UnitHeight - SC::BottomChannelExtra().value_or(0) -
           SC::TopChannelExtra().value_or(0);
}

PlanElement FixedPanelForm::Element(const char* kind, double width, double height, int side) {
    PlanElement e;
    e.Kind = kind;
    e.Width = static_cast<float>(width);
    e.Height = static_cast<float>(height);
    e.Direction = side;
    return e;
}

// --- Fhd009f ---------------------------------------------------------------

Fhd009f::Fhd009f() : FixedPanelForm("Fhd009f", "Lumora Fixed Panel Fhd009", 1) {}

void Fhd009f::SizePanels() {
    const UnitState& u = Unit();
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0, u.Inline1 - 1,
                  u.UnitHeight - SC::BottomGlassDeduction().value_or(0) -
                      SC::TopGlassDeduction().value_or(0));
}

void Fhd009f::AddPanelElements() {
    const UnitState& u = Unit();
    PlanElement e =
        Element("Lev Inline", u.PlanCoordinates[0], u.PlanCoordinates[8], SC::OtherSideIndex());
    e.FullHeight = e.Height;
    mPanel::AddPlanElement(e);
}

void Fhd009f::ChannelPieces() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const double w1 = GlassWidth(1);
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Inline1), "");
    if (u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, SC::PartCode("PanelChannel"), "ON BTM", w1 + kChannelExtra, "");
    if (u.HeaderPiece == 1)
        SC::AddPartLine(q, SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + 5, "");
    if (u.HeaderPiece == 4)
        SC::AddPartLine(q, SC::PartCode("PanelChannel"), "ON TOP", w1 + kChannelExtra, "");
}

void Fhd009f::GlassLines() {
    const UnitState& u = Unit();
    SC::AddPanelGlassLine(CaptionOf(names::PG1W), CaptionOf(names::PG1H), Feet(u.Inline1),
                          Feet(u.UnitHeight), 0);
}

// --- CornerPanelForm -------------------------------------------------------

CornerPanelForm::CornerPanelForm(std::string name, std::string caption)
    : FixedPanelForm(std::move(name), std::move(caption), 2),
      fraReturn(Add<forms::Frame>("fraReturn", {.caption = "Return Location"})),
      optRtnLeft(
          Add<OptionButton>(std::string(names::optRtnLeft), {.in = &fraReturn, .caption = "Left"})),
      optRtnRight(Add<OptionButton>(std::string(names::optRtnRight),
                                    {.in = &fraReturn, .caption = "Right"})),
      fraPost(Add<forms::Frame>("fraPost", {.caption = "Post"})),
      optPost90(Add<OptionButton>(std::string(names::optPost90),
                                  {.in = &fraPost, .caption = "&90 post"})),
      optPost135(Add<OptionButton>(std::string(names::optPost135),
                                   {.in = &fraPost, .caption = "&135 post"})),
      optPostAdj(Add<OptionButton>(std::string(names::optPostAdj),
                                   {.in = &fraPost, .caption = "AD&J post"})) {
    return1.Glass.Width.SetTag("");
    AddPanel(return1, &UnitState::Return1, 2);
    auto post = [this](const char* angle) {
        return [this, angle] {
            Unit().PostAngle = angle;
            // Fhd007f's step box follows the post: one step-over for the 90 post.
            if (auto* step = Find<ComboBox>(names::Stepbox))
                step->SetText(std::string(angle) == "90" ? "1" : "0");
            Display();
        };
    };
    optPost90.Click = post("90");
    optPost135.Click = post("135");
    optPostAdj.Click = post("ADJ");
}

void CornerPanelForm::SetDefaults() {
    FixedPanelForm::SetDefaults();
    optRtnLeft.SetValue(true);
}

void CornerPanelForm::PostFinding() {
    if (Unit().PostAngle.empty()) SC::AddError("! Select post option.");
}

void CornerPanelForm::EdgeMeasures() { Unit().PanelPolishedEdge = 0; }

void CornerPanelForm::CornerNotes() {
    SC::AddCutSheetText(" " + Unit().PostAngle + " Post,  ", false);
}

std::string CornerPanelForm::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf(Name() == "Fhd007f" ? "D007" : "D008", {u.ReturnSide}, true);
}

CornerPanelForm::Post CornerPanelForm::PostKind() const {
    const std::string& p = Unit().PostAngle;
    if (p == "135") return Post::P135;
    if (p == "ADJ") return Post::Adj;
    return Post::P90;
}

std::string CornerPanelForm::PostVariant() const {
    switch (PostKind()) {
        case Post::P135:
            return "135";
        case Post::Adj:
            return "ADJ";
        default:
            return "90";
    }
}

void CornerPanelForm::AddPieces(const std::string& part, const char* description,
                                double inlineLength, double returnLength, const char* mitre) const {
    const int q = Unit().Qty;
    const std::string inlineNote =
        mitre ? std::string(mitre) + Unit().ReturnSide + " end" : "Sq Cut";
    const std::string returnNote =
        mitre ? std::string(mitre) + SC::OppositeReturnSide() + " end" : "Sq Cut";
    SC::AddPartLine(q, part, description, inlineLength, inlineNote);
    SC::AddPartLine(q, part, description, returnLength, returnNote);
}

const char* CornerPanelForm::MitreOfPost() const {
    return PostKind() == Post::P135 ? "22 1/2 deg " : "45 deg ";
}

void CornerPanelForm::AddGlassLine(int glass, double feetAcross, double feetUp,
                                   int drawingPolish) const {
    const std::string w = CaptionOf(names::PanelGlassWidth(glass));
    const std::string h = CaptionOf(names::PanelGlassHeight(glass));
    if (drawingPolish == 0) {
        SC::AddPanelGlassLine(w, h, Feet(feetAcross), Feet(feetUp), 0);
    } else {
        SC::AddPanelDrawing(Unit().ReturnSide, w, h, 0, 0, Feet(feetAcross), Feet(feetUp),
                            drawingPolish);
    }
}

// --- Fhd008f ---------------------------------------------------------------

Fhd008f::Fhd008f() : CornerPanelForm("Fhd008f", "Lumora Fixed Panel Fhd008") {}

void Fhd008f::SizePanels() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    const double height =
        u.UnitHeight - SC::BottomGlassDeduction().value_or(0) - SC::TopGlassDeduction().value_or(0);
    // Butt-glazed glasses meet at the corner with polished edges.
    for (Label* width : {&inline1.Glass.Width, &return1.Glass.Width})
        width->SetTag(butt ? "*" : "");
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0,
                  u.Inline1 - 1 + (butt ? 0.625 : 0) - CapDeduction(), height);
    const double corner = u.PostAngle == "90" ? 0.3125 : 0.5;
    SetPanelGlass(2, u.Return1 > 0 && u.UnitHeight > 0, u.Return1 - 0.9375 + (butt ? corner : 0),
                  height);
}

void Fhd008f::EdgeMeasures() {
    UnitState& u = Unit();
    CornerPanelForm::EdgeMeasures();
    if (!u.ButtGlazed) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength = 2 * u.PanelGlass1Height;
    } else {
        u.PanelPolishedEdge = 2 * u.PanelGlass1Height;
    }
}

void Fhd008f::AddPanelElements() {
    const UnitState& u = Unit();
    const int side = SC::ReturnSideIndex();
    const double p = u.PlanCoordinates[8];
    PlanElement panel = Element("Lev Inline", u.PlanCoordinates[0], p, side);
    panel.FullHeight = panel.Height;
    mPanel::AddPlanElement(panel);
    PlanElement ret = Element("Lev Return", u.PlanCoordinates[4], p, side);
    ret.FullHeight = ret.Height;
    ret.Angle = optPost90.Value() ? 90 : 45;
    mPanel::AddPlanElement(ret);
}

void Fhd008f::CornerNotes() {
    CornerPanelForm::CornerNotes();
    if (Unit().ButtGlazed) SC::AddCutSheetText("Butt Glazed,  ", false);
}

void Fhd008f::ChannelPieces() {
    const UnitState& u = Unit();
    const Post post = PostKind();
    // The adjustable post takes square cuts.
    const char* mitre = post == Post::Adj ? nullptr : MitreOfPost();
    if (u.ThresholdKind == names::kThold119) {
        const double extra = post == Post::Adj ? 3 : post == Post::P135 ? 0.3125 : 0.6875;
        AddPieces(SC::PartCode("Threshold", "119"), "T-HOLD", u.Inline1 + extra, u.Return1 + extra,
                  mitre);
    }
    // The 116 channels are mitred only where the glasses meet without a post.
    auto channel = [&](const char* description) {
        const double d = post == Post::Adj && u.ButtGlazed ? 3 : kChannelExtra;
        AddPieces(SC::PartCode("PanelChannel"), description, GlassWidth(1) + d, GlassWidth(2) + d,
                  u.ButtGlazed ? mitre : nullptr);
    };
    if (u.ThresholdKind == names::kThold116) channel("ON BTM");
    if (u.HeaderPiece == 1) {
        const double extra = post == Post::Adj ? 8 : (post == Post::P135 ? 0.375 : 0.8125) + 5;
        AddPieces(SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + extra,
                  u.Return1 + extra, mitre);
    }
    if (u.HeaderPiece == 4) channel("ON TOP");
}

void Fhd008f::PostPieces() {
    const UnitState& u = Unit();
    if (u.ButtGlazed) return;
    const double j = JambLength();
    switch (PostKind()) {
        case Post::P90:
            SC::AddPartLine(u.Qty, SC::PartCode("CornerPost", "90"), "90 POST", j, "");
            break;
        case Post::P135:
            SC::AddPartLine(u.Qty, SC::PartCode("CornerPost", "135"), "135 POST", j, "");
            break;
        case Post::Adj:
            SC::AddPostParts(u.Qty, false, j);
            break;
    }
}

void Fhd008f::GlassLines() {
    const UnitState& u = Unit();
    AddGlassLine(1, u.Inline1, u.UnitHeight, u.ButtGlazed ? 3 : 0);
    AddGlassLine(2, u.Return1, u.UnitHeight, u.ButtGlazed ? 2 : 0);
}

std::string Fhd008f::ConnectorSet() const {
    const UnitState& u = Unit();
    const int chosen = (u.ThresholdKind == names::kThold119) + (u.HeaderPiece == 1);
    if (chosen == 0) return {};
    return SC::PartCode("PostConnectors", PostVariant() + (chosen == 2 ? " Double" : " Single"));
}

// --- Fhd007f ---------------------------------------------------------------

Fhd007f::Fhd007f() : CornerPanelForm("Fhd007f", "Lumora Fixed Panel Fhd007") {
    Get<Label>("lbltxtRise").SetCaption("Buttress Height");
    AddRise(rise, &UnitState::Rise1);
    step.Stepbox.Click = [this] { Display(); };
}

void Fhd007f::SetUpForm() {
    CornerPanelForm::SetUpForm();
    for (int i = 0; i <= 5; ++i) step.Stepbox.AddItem(std::to_string(i));
    step.Stepbox.SetText("0");
}

void Fhd007f::Form_Activate() {
    // The step-box charge counts the one buttress.
    Unit().ButtressCount = 1;
    CornerPanelForm::Form_Activate();
}

int Fhd007f::StepOver() const { return static_cast<int>(SC::ToNumber(step.Stepbox.Text())); }

bool Fhd007f::SquarePost() const {
    const Post post = PostKind();
    return post == Post::Adj || (post == Post::P135 && Unit().FinishIndex == SC::kMatteBlack);
}

void Fhd007f::SizePanels() {
    const UnitState& u = Unit();
    const double top = SC::TopGlassDeduction().value_or(0);
    SetPanelGlass(1, u.Inline1 > 0 && u.UnitHeight > 0, u.Inline1 - 1 - CapDeduction(),
                  u.UnitHeight - SC::BottomGlassDeduction().value_or(0) - top);
    SetPanelGlass(2, u.Return1 > 0 && u.UnitHeight > 0 && u.Rise1 > 0, u.Return1 - 0.9375,
                  u.UnitHeight - u.Rise1 - kButtressGlassBottom - top);
}

void Fhd007f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

double Fhd007f::StepDollars() const { return GetMarkUp::StepBoxPrice(); }

void Fhd007f::AddPanelElements() {
    const UnitState& u = Unit();
    const int side = SC::ReturnSideIndex();
    const double p = u.PlanCoordinates[8], r = u.PlanCoordinates[6];
    PlanElement panel = Element("Lev Inline", u.PlanCoordinates[0], p, side);
    mPanel::AddPlanElement(panel);
    const int steps = StepOver();
    for (int i = 0; i < steps; ++i) {
        PlanElement s = Element("But Inline", 1, p - r, side);
        if (i == 0) s.Rise1 = static_cast<float>(r);
        mPanel::AddPlanElement(s);
    }
    PlanElement ret = Element("But Return", u.PlanCoordinates[4], p - r, side);
    ret.Angle = optPost90.Value() ? 90 : 45;
    if (steps == 0) ret.Rise1 = static_cast<float>(r);
    mPanel::AddPlanElement(ret);
}

void Fhd007f::CornerNotes() {
    CornerPanelForm::CornerNotes();
    SC::AddCutSheetText(std::to_string(StepOver()) + "\" Buttress Stepover,  ", false);
}

void Fhd007f::ChannelPieces() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const std::string channel = SC::PartCode("PanelChannel");
    const double w1 = GlassWidth(1), w2 = GlassWidth(2);
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.Inline1), "Sq Cut");
    if (u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, channel, "ON BTM", w1 + kChannelExtra, "Sq Cut");
    // The return stands on the buttress: it always gets its own channel.
    if (u.ThresholdKind == names::kThold119 || u.ThresholdKind == names::kThold116)
        SC::AddPartLine(q, channel, "ON BTM", w2 + kChannelExtra, "Sq Cut");
    if (u.HeaderPiece == 1) {
        const bool mitred = !SquarePost();
        const double extra = mitred ? (PostKind() == Post::P135 ? 0.375 : 0.8125) + 5 : 8;
        AddPieces(SC::PartCode("Header", "Standard"), "HEADER", u.Inline1 + extra,
                  u.Return1 + extra, mitred ? MitreOfPost() : nullptr);
    }
    if (u.HeaderPiece == 4)
        AddPieces(channel, "ON TOP", w1 + kChannelExtra, w2 + kChannelExtra, nullptr);
}

void Fhd007f::PostPieces() {
    const UnitState& u = Unit();
    const double jb =
        u.UnitHeight - u.Rise1 - SC::PanelOnlyChannelZero() - SC::TopChannelExtra().value_or(0);
    if (StepOver() > 0)
        SC::AddPartLine(basic::CInt(u.Qty * StepOver()), SC::PartCode("SnapJamb"), "SNAP JAMB", jb,
                        "");
    if (SquarePost()) {
        SC::AddPartLine(u.Qty, SC::PartCode("CapProfile"), "ADJ POST", jb, "");
    } else if (PostKind() == Post::P135) {
        SC::AddPartLine(u.Qty, SC::PartCode("SnapPost", "135"), "SNAP 135 ", jb, "");
    } else {
        SC::AddPartLine(u.Qty, SC::PartCode("SnapPost", "90"), "SNAP 90  ", jb, "");
    }
    SC::AddPartLine(u.Qty, SC::PartCode("WallJamb"), "WALL JAMB", jb, "");
}

void Fhd007f::GlassLines() {
    for (int glass : {1, 2}) {
        AddGlassLine(glass, GlassWidth(glass),
                     SC::ParseDimensionOrZero(CaptionOf(names::PanelGlassHeight(glass))), 0);
    }
}

std::string Fhd007f::ConnectorSet() const {
    if (Unit().HeaderPiece != 1) return {};
    return SC::PartCode("PostConnectors", PostVariant() + " Single");
}

void RegisterFixedPanelForms(forms::FormRegistry& registry) {
    registry.Add<Fhd009f>("Fhd009f");
    registry.Add<Fhd008f>("Fhd008f");
    registry.Add<Fhd007f>("Fhd007f");
}

}  // namespace hubara
