// The option blocks: see options.h.
#include "main/forms/blocks/options.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/design_choices.h"
#include "main/library/door_options.h"
#include "main/library/finishes.h"
#include "main/state/shared_variables.h"

namespace hubara::blocks {

using forms::CheckBox;
using forms::ComboBox;
using forms::OptionButton;
using std::string;

namespace {

// Leaves sameRow unset. The "Right" buttons further down call Add themselves because they must
// share a row with "Left".
OptionButton& Option(ProductForm& f, std::string_view name, const string& caption,
                     forms::Control* in) {
    return f.Add<OptionButton>(string(name), {.in = in, .caption = caption});
}

}  // namespace

FinishOptions::FinishOptions(ProductForm& f, forms::Control* in)
    : cmbColors(f.Add<ComboBox>(string(names::cmbColors), {.in = in})),
      txtColor(f.Add<forms::TextBox>(string(names::txtColor), {.in = in, .sameRow = true})) {
    txtColor.SetVisible(false);
    // KeepsAdjustablePost is asked at each click, not while the form is still being built. The
    // colour is applied before Display so that the redraw works with the new finish.
    cmbColors.Click = [&f] {
        SharedControls::ApplyColorChoice(f.KeepsAdjustablePost());
        f.Display();
    };
    // The handler holds this block's address, so the block must stay where it was built: a copy or
    // move would leave the handler pointing at the old one. The bool is left alone, so this check
    // does not hold the focus.
    txtColor.Validate = [this](bool&) { Unit().CustomColor = txtColor.Text(); };
    txtColor.KeyPress = [](int& key) {
        // By the Visual Basic key-press convention a key set to 0 is dropped, so Return does not
        // get into the colour text.
        if (key == forms::vbKeyReturn) key = 0;
    };
}

// Frame is declared first because both style buttons take its address as parent. The "No Door" box
// goes into the outer container instead, as a separate choice beside the framed/frameless pair.
DoorStyleOptions::DoorStyleOptions(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraDoorStyle", {.in = in, .caption = "Door Style"})),
      optFramed(Option(f, names::optFramed, "Framed", &Frame)),
      optFrameless(Option(f, names::optFrameless, "Frameless", &Frame)),
      optNoDoor(f.Add<CheckBox>(string(names::optNoDoor), {.in = in, .caption = "No Door"})) {
    // These are library functions that get no form, so unlike the colour list this block asks for
    // no redraw itself.
    optFramed.Click = SharedControls::SelectFramedDoor;
    optFrameless.Click = SharedControls::SelectFramelessDoor;
    optNoDoor.Click = SharedControls::SelectNoDoor;
}

HandleOptions::HandleOptions(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraHandle", {.in = in, .caption = "Handle"})),
      optStdHandle(Option(f, names::optStdHandle, "Standar&d", &Frame)),
      optCPull(Option(f, names::optCPull, "C-P&ull", &Frame)),
      optStrPlate(Option(f, names::optStrPlate, "Stri&ke Plate", &Frame)),
      optCpTb(Option(f, names::optCpTb, "Cp/Tb Combo", &Frame)) {
    optStdHandle.Click = SharedControls::SelectStandardHandle;
    optCPull.Click = SharedControls::SelectCPull;
    optStrPlate.Click = SharedControls::SelectStrikePlate;
    optCpTb.Click = SharedControls::SelectCpTbCombo;
    // A double click changes the size or place of the chosen handle.
    optCPull.DblClick = [] { SharedControls::ShowDesignChoices(1); };
    // The number tells ShowDesignChoices which handle was double-clicked: 1 for the C-Pull, 2 for
    // the strike plate, 3 for the combo. The standard handle has no double click.
    optStrPlate.DblClick = [] { SharedControls::ShowDesignChoices(2); };
    optCpTb.DblClick = [] { SharedControls::ShowDesignChoices(3); };
}

// The array is fetched by name first, and the buttons then join it by sharing that name, each
// under its own fixed index.
ThresholdOptions::ThresholdOptions(ProductForm& f, bool with116, forms::Control* in)
    : Tholds(f.Add<forms::Frame>(string(names::Tholds), {.in = in, .caption = "Threshold"})),
      optThold(f.ArrayOf<OptionButton>(string(names::optThold))) {
    // Added ahead of the others so that it stands first in the frame. Leaving it out does not
    // renumber the rest, since each button states its index.
    if (with116)
        f.Add<OptionButton>(string(names::optThold),
                            {.in = &Tholds, .caption = "KVJ 116", .index = names::kThold116});
    f.Add<OptionButton>(string(names::optThold),
                        {.in = &Tholds, .caption = "119", .index = names::kThold119});
    f.Add<OptionButton>(string(names::optThold),
                        {.in = &Tholds, .caption = "124", .index = names::kThold124});
    f.Add<OptionButton>(string(names::optThold),
                        {.in = &Tholds, .caption = "NONE", .index = names::kTholdNone});
    Tholds.SetVisible(false);
    // One handler serves the whole array and gets the index of the clicked element, not its
    // position on screen. The choice is stored before Display so that the redraw includes it.
    optThold.OnClick([&f](int index) {
        SharedControls::SelectThreshold(index);
        f.Display();
    });
}

// Attaches no click handlers; a form does that, as BypassForm::SetUpForm does for the 90 and 135
// buttons. The buttress box sits outside the frame.
PostOptions::PostOptions(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraPost", {.in = in, .caption = "Post"})),
      optPost90(Option(f, names::optPost90, "90", &Frame)),
      optPost135(Option(f, names::optPost135, "135", &Frame)),
      optPostAdj(Option(f, names::optPostAdj, "ADJ", &Frame)),
      ckAngButt(
          f.Add<CheckBox>(string(names::ckAngButt), {.in = in, .caption = "Angled Buttress"})) {}

SlopeLists::SlopeLists(ProductForm& f, forms::Control* in)
    : cmbSlope1(f.Add<ComboBox>(string(names::cmbSlope1), {.in = in})),
      cmbSlope2(f.Add<ComboBox>(string(names::cmbSlope2), {.in = in, .sameRow = true})) {}

WallPlumbLists::WallPlumbLists(ProductForm& f, forms::Control* in)
    : cmbLeftWallPlumb(f.Add<ComboBox>(string(names::cmbLeftWallPlumb), {.in = in})),
      cmbRightWallPlumb(
          f.Add<ComboBox>(string(names::cmbRightWallPlumb), {.in = in, .sameRow = true})) {}

StepBox::StepBox(ProductForm& f, forms::Control* in)
    : Stepbox(f.Add<ComboBox>(string(names::Stepbox), {.in = in})) {}

// captionLabel is the name of the label control, not its text, which is the same for each form.
TjambOptions::TjambOptions(ProductForm& f, std::string_view captionLabel, forms::Control* in)
    : Caption(f.Add<forms::Label>(string(captionLabel),
                                  {.in = in, .caption = "Tapered Jamb / Curb Leveler"})),
      cmbTjambs(f.Add<ComboBox>(string(names::cmbTjambs), {.in = in, .sameRow = true})) {
    // The entries must stay plain numbers, because the bypass form turns the chosen text straight
    // into the jamb count.
    for (const char* n : {"0", "1", "2", "3"}) cmbTjambs.AddItem(n);
}

// The four size buttons carry no length of their own. BypassForm::WireHandles pairs each with its
// number, so a new size needs an entry there too.
BypassTowelBars::BypassTowelBars(ProductForm& f, forms::Control* in)
    : TBoptions(f.Add<ComboBox>(string(names::TBoptions), {.in = in})),
      tbars(f.Add<forms::Frame>(string(names::tbars), {.in = in, .caption = "Towel Bar Sizes"})),
      t18(Option(f, names::t18, "18\"", &tbars)),
      t20(Option(f, names::t20, "20\"", &tbars)),
      t24(Option(f, names::t24, "24\"", &tbars)),
      t27(Option(f, names::t27, "27\"", &tbars)) {}

// The initializer copies the pattern into the caption before the body moves it into the Tag;
// moving it earlier would leave an empty caption. With n = 1 the control is named lblTB1.
TowelBarLabel::TowelBarLabel(ProductForm& f, int n, std::string pattern, forms::Control* in)
    : Label(f.Add<forms::Label>("lblTB" + std::to_string(n), {.in = in, .caption = pattern})) {
    // The Tag keeps the unchanged pattern, so the caption can be rebuilt from it after a length
    // has replaced part of the text.
    Label.SetTag(std::move(pattern));
}

}  // namespace hubara::blocks

namespace hubara::blocks {

HingeSideOptions::HingeSideOptions(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraHinge", {.in = in, .caption = "Hinge"})),
      optHngLeft(Option(f, names::optHngLeft, "Left", &Frame)),
      optHngRight(f.Add<OptionButton>(string(names::optHngRight),
                                      {.in = &Frame, .caption = "Right", .sameRow = true})) {}

PanelSideOptions::PanelSideOptions(ProductForm& f, forms::Control* in)
    : Frame(f.Add<forms::Frame>("fraPanel", {.in = in, .caption = "Panel"})),
      optPnlLeft(Option(f, names::optPnlLeft, "Left", &Frame)),
      optPnlRight(f.Add<OptionButton>(string(names::optPnlRight),
                                      {.in = &Frame, .caption = "Right", .sameRow = true})) {}

// Sets only the starting caption. The form attaches the click and later writes the picked value.
PickerLabel::PickerLabel(ProductForm& f, std::string_view name, std::string caption,
                         forms::Control* in)
    : Label(f.Add<forms::Label>(string(name), {.in = in, .caption = std::move(caption)})) {}

SteamUnit::SteamUnit(ProductForm& f, forms::Control* in)
    : Check1(f.Add<CheckBox>(string(names::Check1), {.in = in, .caption = "Stea&m Unit"})),
      StmOptions(f.Add<forms::CommandButton>(
          string(names::StmOptions),
          {.in = in, .caption = "Change Steam Options", .sameRow = true, .width = 2000})) {
    // The button starts hidden. This block attaches no handler to Check1, so ticking the box does
    // not by itself bring the button up.
    StmOptions.SetVisible(false);
}

}  // namespace hubara::blocks
