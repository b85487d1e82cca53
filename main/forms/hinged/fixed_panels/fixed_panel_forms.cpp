// What the forms of the family share: see fixed_panel_forms.h.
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
using namespace fixed_panels;
using forms::ComboBox;
using forms::Label;
using forms::OptionButton;

namespace {

// Runs the fixed panel forms from entry to cut sheet. The handlers store each choice in the shared
// unit state and call Display, which sizes the glass, collects the findings and redraws the plan;
// pricing and Cutsheet then work from that state and from the size labels. FixedPanelForm sets the
// order of the steps and leaves sizing, plan elements, channels, posts and glass lines to the form
// classes, while CornerPanelForm adds the return, the post choice and the mitre rules. Since the
// cut sheet reads displayed widths, Display must have run after the last change.
forms::OptionButton& Choice(ProductForm& f, std::string_view array, int index, const char* caption,
                            forms::Frame& in) {
    return f.Add<OptionButton>(std::string(array), {.in = &in, .caption = caption, .index = index});
}

}  // namespace

namespace fixed_panels {

// Not a plain conversion from inches: the length is divided by 3 and raised by 1 before rounding,
// so 36 gives 13.
int Feet(double length) { return basic::CInt(length / 3 + 1); }

}  // namespace fixed_panels

PanelChannels::PanelChannels(ProductForm& f)
    : Tholds(f.Add<forms::Frame>(std::string(names::Tholds), {.caption = "T-Hold"})),
      optThold(f.ArrayOf<OptionButton>(std::string(names::optThold))),
      Header(f.Add<forms::Frame>("fraHeader", {.caption = "Header"})),
      OptHeader(f.ArrayOf<OptionButton>(std::string(names::OptHeader))) {
    Choice(f, names::optThold, names::kThold116, "KVJ 116", Tholds);
    Choice(f, names::optThold, names::kThold119, "KVJ 119", Tholds);
    // The index is the value that ends up in HeaderPiece, and the channel code tests for 4 and 1,
    // so these numbers must change together with those tests.
    Choice(f, names::OptHeader, 4, "KVJ 116", Header);
    Choice(f, names::OptHeader, 1, "KVJ 319", Header);
    // The handler keeps a reference to the form, so the form must outlive its option arrays.
    optThold.OnClick([&f](int index) {
        Unit().ThresholdKind = static_cast<int16_t>(index);
        f.Display();
    });
    OptHeader.OnClick([&f](int index) {
        Unit().HeaderPiece = static_cast<int16_t>(index);
        f.Display();
    });
}

FixedPanelForm::FixedPanelForm(std::string name, std::string caption, int panels, FrameRow row)
    : HingedForm(std::move(name), std::move(caption), std::move(row)),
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
        // Disabling the box alone would leave a tick behind, and the cap would still narrow the
        // glass and appear on the cut sheet.
        if (satin) ckCapEdge.SetValue(forms::vbUnchecked);
        ckCapEdge.SetEnabled(!satin);
        Display();
    };
    // A new glass drops the mark that the bead was chosen by hand; entering the bead list sets it
    // again.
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

void FixedPanelForm::SetDefaults() {
    // Zero stands for no choice yet, which LiveErrors reports until an option is clicked.
    Unit().ThresholdKind = 0;
    HingedForm::SetDefaults();
}

// Each handler that changes an entry ends here. The bead is settled before the glass is sized, and
// the sizes before the findings and the plan, so that no step works with figures from the previous
// entry.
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
    // Rounding comes before the area and the edge lengths, so both are taken from the rounded
    // sizes.
    SC::RoundGlassSizes();
    // Dividing by 144 turns square inches into square feet: one glass of 35 by 72 gives 17.5.
    u.PanelSqFt =
        (u.PanelGlass1Width * u.PanelGlass1Height + u.PanelGlass2Width * u.PanelGlass2Height) / 144;
    if (CaptionOf(names::PnGlass1) == "KD") u.KdSqFt = u.PanelSqFt;
    EdgeMeasures();
}

void FixedPanelForm::LiveErrors() {
    const UnitState& u = Unit();
    // Clears the findings here as well, so that a direct call does not add to those of an earlier
    // run.
    SC::ResetErrorBoxes();
    // This compares text, not numbers: an empty box and "0" are both reported, while "1" passes.
    if (quantity.cmbQty.Text() <= "0") SC::AddError("! Enter unit quantity.");
    if (u.ThresholdKind == 0) SC::AddError("! Select threshold option.");
    if (u.HeaderPiece == 0) SC::AddError("! Select header option.");
    PostFinding();
    if (finish.cmbColors.Text().empty()) SC::AddError(ColorFinding());
    if (u.UnitHeight == 0) SC::AddError("! Enter panel height.");
    // Walks the panels added by the constructors, so one loop serves the forms with one panel and
    // those with two.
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
    // With an invalid height the method still goes on to show the figures, but leaves out the step
    // charge.
    const bool priced = u.HeightInvalid != 1;
    // A run that found no price, or withheld it, stays without one.
    if (priced && u.ListPrice == 0 && u.NetPrice == 0) return;
    SC::ShowListPriceCaption();
    const double step = priced ? StepDollars() : 0;
    // The list price is built anew from its parts, so repeated calls do not pile up. A base of 400
    // with adders of 50 and 20 and a step of 30 gives 500, and a factor of 0.5 makes the net price
    // 250.
    u.ListPrice = u.BasePrice + u.OptionAdder + u.PanelGlassAdder + u.EdgeAdder + u.FabAdder + step;
    u.NetPrice = u.ListPrice * u.LmFactor;
    SC::PriceBreakdown b;
    b.CpTb = u.OptionAdder;
    b.Gl = u.PanelGlassAdder;
    b.EdMt = u.EdgeAdder;
    b.Nc = u.FabAdder;
    // The step charge gets its own entry only on forms that show it; it is part of the total
    // either way.
    if (ShowsStepDollars()) b.AdpStp = step;
    SC::ShowPrice(b);
}

void FixedPanelForm::setPanels() {
    // The plan dimensions have to be set before the elements are added, as those take their sizes
    // from PlanCoordinates.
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
    // A capped edge swaps one of the two wall jambs for a cap profile: 3 units take 3 of each
    // instead of 6 jambs.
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
    // Emptied before GlassLines so that pieces from an earlier cut sheet are not carried into this
    // one.
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;
    GlassLines();
    if (MullionsAfterGlass()) SC::AddMullionParts();
    SC::AddCutSheetLine("");
    SC::AddCutSheetLine("HARDWARE (QTY):");
    SC::AddHardwareLine(Hardware::FinishDigit(u.FinishIndex, -1) + SC::PartCode("SinglePanelKit"));
    // An empty name means that nothing needs joining, and no hardware line is written.
    if (const std::string set = ConnectorSet(); !set.empty()) SC::AddHardwareLine(set);
    SC::AddCutSheetLine("");
}

double FixedPanelForm::CapDeduction() const { return Ticked(names::ckCapEdge) ? 0.25 : 0; }

double FixedPanelForm::GlassWidth(int glass) const {
    // Reads the width back from the label, so the channels are cut to the size the user sees; text
    // that gives no dimension counts as 0.
    return SC::ParseDimensionOrZero(CaptionOf(names::PanelGlassWidth(glass)));
}

double FixedPanelForm::JambLength() const {
    // A missing channel allowance counts as 0, which leaves the jamb at the full unit height on
    // that side.
    return Unit().UnitHeight - SC::BottomChannelExtra().value_or(0) -
           SC::TopChannelExtra().value_or(0);
}

// Fills only what all panels share; callers add the rise, full height or angle before handing the
// element to the plan.
PlanElement FixedPanelForm::Element(const char* kind, double width, double height, int side) {
    PlanElement e;
    e.Kind = kind;
    e.Width = static_cast<float>(width);
    e.Height = static_cast<float>(height);
    e.Direction = side;
    return e;
}

CornerPanelForm::CornerPanelForm(std::string name, std::string caption, FrameRow row)
    : FixedPanelForm(std::move(name), std::move(caption), 2, std::move(row)),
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
    // Builds one handler for each post. It keeps only the pointer to the angle text, which is
    // sound because the callers pass string literals.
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

void CornerPanelForm::PostFinding() {
    if (Unit().PostAngle.empty()) SC::AddError("! Select post option.");
}

// Plain glass has no polished edge; Fhd008f calls this first and then adds its butt-glazed length.
void CornerPanelForm::EdgeMeasures() { Unit().PanelPolishedEdge = 0; }

void CornerPanelForm::CornerNotes() {
    SC::AddCutSheetText(" " + Unit().PostAngle + " Post,  ", false);
}

std::string CornerPanelForm::LayoutKey() const {
    const UnitState& u = Unit();
    // Every name other than Fhd007f gets the D008 drawing, so another corner form would need its
    // own case here.
    return LayoutKeyOf(Name() == "Fhd007f" ? "D007" : "D008", {u.ReturnSide}, true);
}

CornerPanelForm::Post CornerPanelForm::PostKind() const {
    const std::string& p = Unit().PostAngle;
    if (p == "135") return Post::P135;
    if (p == "ADJ") return Post::Adj;
    // An angle not yet chosen also counts as 90, so callers can work before PostFinding's message
    // has been answered.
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
    // A null mitre means square cuts. Otherwise the inline piece is mitred at the end on the
    // return's side and the return piece at the opposite end, so that the two cuts meet at the
    // corner.
    const std::string inlineNote =
        mitre ? std::string(mitre) + Unit().ReturnSide + " end" : "Sq Cut";
    const std::string returnNote =
        mitre ? std::string(mitre) + SC::OppositeReturnSide() + " end" : "Sq Cut";
    SC::AddPartLine(q, part, description, inlineLength, inlineNote);
    SC::AddPartLine(q, part, description, returnLength, returnNote);
}

const char* CornerPanelForm::MitreOfPost() const {
    // The mitre is half the turn at the corner: (180 - 135) / 2 is 22 1/2 and (180 - 90) / 2 is
    // 45. The adjustable post would also get 45 here, so callers pass null for it instead.
    return PostKind() == Post::P135 ? "22 1/2 deg " : "45 deg ";
}

void CornerPanelForm::AddGlassLine(int glass, double feetAcross, double feetUp,
                                   int drawingPolish) const {
    const std::string w = CaptionOf(names::PanelGlassWidth(glass));
    const std::string h = CaptionOf(names::PanelGlassHeight(glass));
    // Zero polish writes a plain glass line; any other value goes with the return side into a
    // drawing.
    if (drawingPolish == 0) {
        SC::AddPanelGlassLine(w, h, Feet(feetAcross), Feet(feetUp), 0);
    } else {
        SC::AddPanelDrawing(Unit().ReturnSide, w, h, 0, 0, Feet(feetAcross), Feet(feetUp),
                            drawingPolish);
    }
}

// The form classes are local to their own source files, so a new form has to be named here as well
// to reach the registry.
void RegisterFixedPanelForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd009f);
    QUORVEX_REGISTER(registry, Fhd008f);
    QUORVEX_REGISTER(registry, Fhd007f);
}

}  // namespace hubara
