// What the forms of the family share: see square_panel_forms.h.
#include "main/forms/hinged/square_panels/square_panel_forms.h"

#include <algorithm>
#include <optional>

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/hardware.h"
#include "platform/basic/numbers.h"
#include "platform/basic/saved_value.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using std::string;

namespace {

// The width of the cut list's columns before the comment, and the comment's.
constexpr long kCommentColumn = 50;
constexpr size_t kCommentWidth = 27;

}  // namespace

WallCondition::WallCondition(ProductForm& f, int n)
    : lblWall(f.Add<forms::Label>("lblWall" + std::to_string(n), {.caption = "Wall"})),
      plumb(f, "lblPlm" + std::to_string(n), "Plumb") {
    plumb.Label.SetToolTipText("Wall Condition");
}

void WallCondition::ShowWhileEnabled() {
    const bool shown = plumb.Label.Enabled();
    plumb.Label.SetVisible(shown);
    lblWall.SetVisible(shown);
}

void WallCondition::Offer(bool offered, double& value) {
    plumb.Label.SetEnabled(offered);
    if (!offered) value = 0;
    ShowWhileEnabled();
}

DoorPlaces::DoorPlaces(ProductForm& f, std::initializer_list<const char*> places, bool setsPanel)
    : Frame(f.Add<forms::Frame>("fraDoorLoc", {.caption = "Door Location"})) {
    for (const char* place : places) {
        auto& option =
            f.Add<forms::OptionButton>("optDr" + string(place), {.in = &Frame, .caption = place});
        option.Click = [this, &f, place, setsPanel] {
            UnitState& u = Unit();
            u.DoorLocation = place;
            if (setsPanel) u.PanelSide = OtherSide(place);
            if (then) then();
            f.Display();
        };
        options_.emplace_back(place, &option);
    }
}

forms::OptionButton* DoorPlaces::Option(std::string_view place) const {
    for (const auto& [name, option] : options_)
        if (name == place) return option;
    return nullptr;
}

FrontAndReturns::FrontAndReturns(ProductForm& f)
    : inline1(f, 1, 1), return1(f, 1, 2), return2(f, 2, 3), rise(f, 1), glass(f), hinge(f) {}

FrameRow SquarePanelForm::StepOverFront(std::vector<FrameRow::Tipped> levels,
                                        std::vector<FrameRow::TowelBar> towelBars) {
    return {.loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
            .No116 = true,
            .PolyStrike = true,
            .stepBoxFamily = true,
            .levels = std::move(levels),
            .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
            .towelBars = std::move(towelBars),
            .toolTips = {{"lblOpen", "Enter Door Size then Click here!"}},
            .ButtressCount = 1,
            .doorWidthChains = true};
}

void SquarePanelForm::AddFront(FrontAndReturns& front) {
    AddPanel(front.inline1, &UnitState::Inline1, 1);
    AddPanel(front.return1, &UnitState::Return1, 2);
    AddPanel(front.return2, &UnitState::Return2, 3);
    AddCheckedRise(front.rise, &UnitState::Rise1);
    SetEntryCaption("txtRise", "Buttress");
}

void SquarePanelForm::ButtGlazingFollows(DoorPlaces& door, posts::ReturnSideOptions& side,
                                         std::function<bool()> offered) {
    door.then = [this, offered] { OfferButtGlazing(offered()); };
    for (auto [option, at] : {std::pair{&side.optRtnLeft, "Left"}, {&side.optRtnRight, "Right"}}) {
        option->Click = [this, offered, at] {
            Unit().ReturnSide = at;
            OfferButtGlazing(offered());
            Display();
        };
    }
}

cut_list::GlassLine SquarePanelForm::SeatedGlass(int glass, double level, double plumb, int up,
                                                 int polish) {
    const bool bg = Unit().ButtGlazed;
    cut_list::GlassLine line = cut_list::SeatGlass(glass, Unit().ReturnSide, level, plumb);
    line.up = up;
    line.drawn = line.drawn || bg;
    line.polish = bg ? polish : 0;
    return line;
}

void SquarePanelForm::SetUpForm() {
    HingedForm::SetUpForm();
    Unit().PostAngle.clear();
}

void SquarePanelForm::FrontOpening(double level) {
    UnitState& u = Unit();
    u.Opening = u.DoorWidth + u.Inline1;
    u.LevelOpening = level;
    ShowOpening();
}

void SquarePanelForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed || ButtGlazedEdge() == 0) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength += ButtGlazedEdge();
    } else {
        u.PanelPolishedEdge = ButtGlazedEdge();
    }
}

void SquarePanelForm::Cutsheet() {
    std::optional<basic::SavedValue<bool>> strip;
    if (!Find(names::ckNo116)) strip.emplace(Unit().No116, false);
    HingedForm::Cutsheet();
}

void SquarePanelForm::SetEntryCaption(std::string_view entry, const string& caption) {
    if (auto* label = Find<forms::Label>("lbl" + string(entry))) label->SetCaption(caption);
}

double SquarePanelForm::J() { return Unit().UnitHeight - 1.25 + Unit().ThresholdDoorAdjust; }

double SquarePanelForm::R(double rise) { return Unit().UnitHeight - rise - 0.625; }

int SquarePanelForm::Steps() const {
    const string text = StepText();
    return basic::IsNumeric(text) ? basic::CInt(basic::CDbl(text)) : 0;
}

string SquarePanelForm::StepText() const { return CaptionOf(names::Stepbox); }

int SquarePanelForm::Angle() const { return Ticked(names::optPost90) ? 90 : 45; }

void SquarePanelForm::BeginCuts() const {
    SC::AddExtrusionHeader();
    AddCuts({{Heavy(), 1, "HeavyHeaderInsert", "", "INSERT", 36}});
}

void SquarePanelForm::AddCuts(std::initializer_list<Cut> cuts) const {
    UnitState& u = Unit();
    for (const Cut& c : cuts) {
        if (!c.when) continue;
        const int quantity = c.per * u.Qty;
        const string part = SC::PartCode(c.role, c.variant);
        if (c.note.size() <= kCommentWidth) {
            SC::AddPartLine(quantity, part, c.description, c.length, c.note);
            continue;
        }
        if (part == "116" && u.No116) continue;
        // Broken at the last blank that fits; the allocation keeps it whole.
        size_t cut = c.note.rfind(' ', kCommentWidth);
        if (cut == string::npos || cut == 0) cut = kCommentWidth;
        SC::AddPartLine(quantity, part, c.description, c.length, c.note.substr(0, cut), true);
        SC::AddAllocationRecord(quantity / static_cast<double>(u.Qty != 0 ? u.Qty : 1), part,
                                static_cast<float>(c.length), c.note);
        SC::AddIndentedText(basic::Trim(c.note.substr(cut)), kCommentColumn, true);
        ++u.PartLineCount;
    }
}

Cut SquarePanelForm::Threshold124(double run) {
    return {Unit().ThresholdKind == names::kThold124,
            1,
            "Threshold",
            "124",
            "T-HOLD",
            SC::AddThresholdExtra(run)};
}

double SquarePanelForm::HeaderOver(const posts::PostRow& row, double run, double square) {
    return row.mitered ? posts::Header(row, run, true) : run + square;
}

string SquarePanelForm::HeaderComment(const posts::PostRow& row) {
    return row.mitered ? row.headerCut : "SQ Cut";
}

double SquarePanelForm::AddStepOver(double rise, int side, int angle) const {
    const double height = plan::Value(plan::kHeight) - rise;
    for (int i = 0; i < Steps(); ++i) {
        AddPlanPanel({"But Inline", 1, height, rise, 0, side, angle});
        rise = 0;
    }
    return rise;
}

void SquarePanelForm::DoorSections() const {
    SC::AddMullionParts();
    {
        const auto door = NarrowedDoor();
        HingedPrices().FramedDoorSection();
    }
    HingedPrices().GlassSection();
}

void SquarePanelForm::Hardware(std::initializer_list<Item> items) {
    DoorHardware();
    for (const Item& i : items) {
        if (!i.when) continue;
        string part = SC::PartCode(i.role, i.variant);
        if (i.finished) part += Hardware::FinishDigit(Unit().FinishIndex, -1);
        SC::AddHardwareLine(part, i.count);
    }
}

void SquarePanelForm::OfferButtGlazing(bool offered) {
    auto* box = Find<forms::CheckBox>(names::ckButtGlz);
    if (!box) return;
    if (!offered) box->SetValue(forms::vbUnchecked);
    box->SetEnabled(offered);
}

bool SquarePanelForm::PolyStrikeCondition() const {
    return Unit().HingeSide == Unit().DoorLocation;
}

int SquarePanelForm::InlineRuns() const {
    const UnitState& u = Unit();
    return BeadRuns(4, (u.PolyStrike ? 2 : 0) + (u.ButtGlazed ? 2 : 0));
}

void SquarePanelForm::PostHardware(int heavyPer, bool firstSeries) {
    const std::string& post = Unit().PostAngle;
    if (Heavy()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, heavyPer);
    } else {
        posts::AddSecondPostKit(post);
    }
    if (firstSeries) posts::AddPostKit(post);
}

void SquarePanelForm::ButtressNotes(bool buttGlazed, bool stepsEndLine) const {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    if (Angled())
        SC::AddCutSheetText(
            u.AngledButtress ? " Reverse Angled Buttress-   " : " Angled Buttress-   ", false);
    if (buttGlazed) SC::AddCutSheetText(" Butt Glazed-   ", false);
    if (Heavy()) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    if (stepsEndLine) {
        SC::AddCutSheetLine(" - " + StepText() + "\" Buttress Stepover");
    } else {
        SC::AddCutSheetLine(" Buttress Stepover:" + StepText() + "\"");
    }
}

void SquarePanelForm::ClosingNotes() {
    NonStandardThresholdNote();
    if (Unit().AngledButtress) cut_list::AddReverseButtressLines(false);
}

void SquarePanelForm::LevelNotes() {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    if (u.ButtGlazed) SC::AddCutSheetText(" Butt Glazed-   ", false);
    if (Heavy()) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    SC::AddCutSheetLine("");
    NonStandardThresholdNote();
}

void SquarePanelForm::TowelBarNotes() const {
    const UnitState& u = Unit();
    if (u.TowelBar1 > 0 && Find(names::lblTB1)) SC::AddCutSheetLine(CaptionOf(names::lblTB1));
    if (u.TowelBar2 > 0 && Find(names::lblTB2)) SC::AddCutSheetLine(CaptionOf(names::lblTB2));
}

double FrontTholdExtra(bool angled) { return angled ? 0 : 2; }

int BeadRuns(int runs, int polished) { return std::max(0, runs - polished); }

string OtherSide(const string& side) { return side == "Left" ? "Right" : "Left"; }

void RegisterSquarePanelForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd224f);
    QUORVEX_REGISTER(registry, Fhd225f);
    QUORVEX_REGISTER(registry, Fhd217f);
    QUORVEX_REGISTER(registry, Fhd241f);
    QUORVEX_REGISTER(registry, Fhd231f);
    QUORVEX_REGISTER(registry, Fhd246f);
    QUORVEX_REGISTER(registry, Fhd247f);
    QUORVEX_REGISTER(registry, Fhd245f);
    QUORVEX_REGISTER(registry, Fhd254f);
    QUORVEX_REGISTER(registry, Fhd249f);
}

}  // namespace hubara
