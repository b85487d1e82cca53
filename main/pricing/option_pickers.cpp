// The option pickers: see option_pickers.h.
#include "main/pricing/option_pickers.h"

#include <algorithm>
#include <vector>

#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/draw/wrapped_text.h"
#include "platform/forms/host.h"

namespace hubara {

namespace {

constexpr int kBlack = 0x000000;

// Built at the first call and then shared by the level and plumb pickers. The 25 entries run from
// -1 1/2 to 1 1/2 in steps of an eighth and must stay readable for ParseDimension, which turns the
// chosen text into the amount.
const std::vector<std::string>& Eighths() {
    static const std::vector<std::string> entries{
        "-1 1/2", "-1 3/8", "-1 1/4", "-1 1/8", "-1",    "-7/8",  "-3/4", "-5/8", "-1/2",
        "-3/8",   "-1/4",   "-1/8",   "0",      "1/8",   "1/4",   "3/8",  "1/2",  "5/8",
        "3/4",    "7/8",    "1",      "1 1/8",  "1 1/4", "1 3/8", "1 1/2"};
    return entries;
}

// A small drawing of the buttress seen from above, leaning one way.
std::shared_ptr<draw::Picture> ButtressPicture(bool reversed) {
    auto picture = std::make_shared<draw::Picture>(120, 120);
    picture->Scale(0, 0, 120, 120);
    picture->Cls();
    // The upper end of the leaning line lands at x = 90 or, reversed, at x = 30, mirrored about
    // the foot at 60.
    const double lean = reversed ? -30 : 30;
    picture->Line(20, 90, 100, 90, kBlack);
    picture->Line(60, 90, 60 + lean, 30, kBlack);
    return picture;
}

}  // namespace

AmountPicker::AmountPicker(std::string name, std::string caption, std::string label)
    : Form(std::move(name), std::move(caption)) {
    Label1.SetCaption(std::move(label));
    // The value changes only here, when an entry is clicked. Command1 just closes the form, so
    // closing without a choice hands back the amount the caller put in.
    cmbSlope1.Click = [this] { mVar = SharedControls::ParseDimension(cmbSlope1.Text()); };
    Command1.Click = [this] { Unload(); };
}

void AmountPicker::ShowValue() { cmbSlope1.SetText(SharedControls::FormatDimension(mVar)); }

frmLev::frmLev() : AmountPicker("frmLev", "Adjust (Use negative for slopes down)", "Slope") {}
frmPlm::frmPlm() : AmountPicker("frmPlm", "Adjust (Use negative for lean in)", "Wall Condition") {}
frmTB::frmTB() : AmountPicker("frmTB", "Add Towel Bar", "Towel Bar Size") {}

void frmLev::Form_Load() {
    for (const std::string& e : Eighths()) cmbSlope1.AddItem(e);
    ShowValue();
}

void frmPlm::Form_Load() {
    for (const std::string& e : Eighths()) cmbSlope1.AddItem(e);
    ShowValue();
}

void frmTB::Form_Load() {
    // Turns the glass width into the limit for the bar length. A width of 26 gives 23.5 and offers
    // 18 and 20; at 26.5 the limit is 24, and the strict comparison below still leaves out the 24
    // inch bar.
    mLimit -= 2.5;
    // Zero is offered whatever the glass width, so a bar can be taken off again; TowelBarPrice
    // charges nothing for it.
    cmbSlope1.AddItem("0");
    const std::string letter = SharedControls::CPullStyleLetter();
    std::vector<int> lengths{18, 20, 24, 27};
    if (letter == "D") lengths = {24, 30};
    if (letter == "L") lengths = {18, 24};
    for (int length : lengths)
        if (length < mLimit) cmbSlope1.AddItem(std::to_string(length));
    // A value that cannot be shown must not keep the picker from opening, so the error is dropped
    // and the list stays usable.
    basic::IgnoringErrors<basic::RuntimeError>([this] { ShowValue(); });
}

Steamf::Steamf() : Form("Steamf", "Steam Unit Options") {
    Add<forms::OptionButton>("OptHeader", {.in = &Frame1, .caption = "KVJ 319", .index = 1});
    optFullDoor.Click = [this] {
        Unit().TransomOption = 1;
        Label1.SetEnabled(false);
        Combo11.SetEnabled(false);
        Combo11.Clear();
        Combo11.SetText("");
        // Set before Activation, which would otherwise put the old height back into the box that
        // was just cleared.
        Unit().DoorHeight = 0;
        Activation();
    };
    optFixedTrans.Click = [this] {
        Unit().TransomOption = 2;
        // This is only a notice: the fixed transom stays selected after the message.
        if (Unit().DoorStyle == 1) {
            forms::MsgBox(
                "The Fixed Transom option used with a Framed door will NOT have a steam seal "
                "between the top rail of the door and bottom of the transom panel.",
                forms::vbOKOnly, "Not a true steam unit");
        }
        Label1.SetEnabled(true);
        Combo11.SetEnabled(true);
    };
    optOpTrans.Click = [this] {
        Unit().TransomOption = 3;
        Label1.SetEnabled(true);
        Combo11.SetEnabled(true);
    };
    OptHeader.OnClick([](int index) {
        if (index == 1) Unit().HeaderPiece = 1;
    });
    Combo11.Click = [this] { DoorHeightStep(); };
    // Click covers entries picked from the list, LostFocus a height typed by hand.
    Combo11.LostFocus = [this] { DoorHeightStep(); };
    MYEXIT.Click = [this] { Continue(); };
}

void Steamf::Form_Activate() { Activation(); }

// Brings the controls in line with the unit state, both when the form is activated and when the
// full door is chosen.
void Steamf::Activation() {
    UnitState& u = Unit();
    optOpTrans.SetVisible(false);
    if (u.TransomOption <= 1) {
        optFullDoor.SetValue(true);
    } else {
        (u.TransomOption == 2 ? optFixedTrans : optOpTrans).SetValue(true);
        Combo11.SetText(basic::Str(u.DoorHeight));
        DoorHeightStep();
    }
    // The list depends on the header: with the KVJ 319 each height is 1.0625 greater, for example
    // 70.9375 against 69.8750.
    const bool header319 = u.HeaderPiece == 1 || OptHeader(1).Value();
    Combo11.Clear();
    const std::vector<std::string> heights =
        header319 ? std::vector<std::string>{"70.9375", "66.9375", "74.9375", "83.9375"}
                  : std::vector<std::string>{"69.8750", "65.8750", "73.8750", "82.8750"};
    for (const std::string& h : heights) Combo11.AddItem(h);
    lblUnitHt.SetCaption(SharedControls::FormatDimension(u.UnitHeight));
    lblTransHt.SetCaption("");
    // The list was cleared above, so the stored height is put back and checked again. A height of
    // 0 leaves the transom label blank.
    if (u.DoorHeight > 0) {
        Combo11.SetText(basic::Str(u.DoorHeight));
        DoorHeightStep();
        lblTransHt.SetCaption(SharedControls::FormatDimension(u.UnitHeight - u.DoorHeight));
    }
    // During a pending quote the form closes itself without waiting for the user. This comes last
    // so that the door height has been rounded and stored by then.
    if (u.QuotePending) Unload();
}

void Steamf::DoorHeightStep() {
    UnitState& u = Unit();
    const std::string text = Combo11.Text();
    if (basic::IsNumeric(text)) {
        // Stored rounded up, so a typed 69.88 becomes 69.9375 while 69.875 stays as it is.
        u.DoorHeight = SharedControls::RoundUpToSixteenth(basic::Val(text));
        lblTransHt.SetCaption(SharedControls::FormatDimension(u.UnitHeight - u.DoorHeight));
        return;
    }
    forms::MsgBox("Not a valid 16th", forms::vbCritical, "Error");
    // Zero is numeric, so leaving the box again does not repeat the message. Continue still
    // refuses it on a unit taller than 40, since the whole height would then count as transom.
    Combo11.SetText("0");
    Combo11.SetFocus();
}

void Steamf::Continue() {
    UnitState& u = Unit();
    // Cleared on each attempt and set again only on a refusal, so it always tells the outcome of
    // the latest one.
    u.HeightInvalid = 0;
    if (u.TransomOption == 1) {
        Unload();
        return;
    }
    // The transom must measure 4 to 40 inches, both ends included. A unit of 84 with a door of
    // 70.9375 leaves 13.0625 and passes; a door of 82.875 leaves 1.125 and is refused.
    const double transom = u.UnitHeight - u.DoorHeight;
    const char* refusal = nullptr;
    if (basic::Trim(Combo11.Text()).empty())
        refusal = "Height can't be blank!";
    else if (transom < 4 || transom > 40)
        refusal = "Door height not accepted!";
    if (!refusal) {
        Unload();
        return;
    }
    forms::MsgBox(refusal, forms::vbOKOnly, "Error");
    u.HeightInvalid = 1;
    Combo11.SetFocus();
}

frmOptButtress::frmOptButtress()
    : Form("frmOptButtress", "Select the appropriate buttress config") {
    Image1.SetPicture(ButtressPicture(false));
    Image2.SetPicture(ButtressPicture(true));
    Image1.Click = [this] {
        Unit().AngledButtress = false;
        Unload();
    };
    Image2.Click = [this] {
        Unit().AngledButtress = true;
        Unload();
    };
}

void frmOptButtress::Form_Activate() {
    // While a unit is being loaded the form closes at once, and AngledButtress keeps its value.
    if (Unit().LoadingUnit) Unload();
}

frmHardware::frmHardware() : Form("frmHardware", "Additional Hardware") {
    // The three controls of a row share one index, which is also the index into ExtraHardware and
    // the item names.
    for (int i = 0; i < kItems; ++i) {
        Add<forms::Label>("lblPic", {.caption = "View", .index = i, .width = 600});
        Add<forms::Label>("lblItem", {.index = i, .sameRow = true, .width = 3600});
        Add<forms::TextBox>("txtQty", {.index = i, .sameRow = true, .width = 600});
    }
    lblPic.OnMouseMove([this](int index, int, int, double, double) { ShowItemPicture(index); });
    cmdOK.Click = [this] { Unload(); };
}

void frmHardware::Form_Load() {
    const UnitState& u = Unit();
    for (int i = 0; i < kItems; ++i) {
        const std::string name = SharedVariables::ExtraHardwareName(static_cast<int16_t>(i));
        lblItem(i).SetCaption(name);
        const int16_t qty = u.ExtraHardware[static_cast<size_t>(i)];
        // A quantity of 0 is shown as blank, and Form_Unload reads blank back as 0.
        txtQty(i).SetText(qty > 0 ? std::to_string(qty) : std::string());
        for (forms::Control* c :
             {static_cast<forms::Control*>(&lblItem(i)), static_cast<forms::Control*>(&txtQty(i)),
              static_cast<forms::Control*>(&lblPic(i))})
            c->SetVisible(!name.empty());
    }
}

// Quantities are stored on unloading, so cmdOK only has to close the form.
void frmHardware::Form_Unload(bool&) {
    UnitState& u = Unit();
    for (int i = 0; i < kItems; ++i) {
        const std::string text = basic::Trim(txtQty(i).Text());
        const double n = basic::IsNumeric(text) ? basic::Val(text) : 0;
        // The range test comes before the cast because the field holds 16 bits: 40000, a negative
        // number or text that is not numeric is stored as 0.
        u.ExtraHardware[static_cast<size_t>(i)] =
            n > 0 && n <= 32767 ? static_cast<int16_t>(basic::CInt(n)) : int16_t{0};
    }
}

std::shared_ptr<draw::Picture> frmHardware::ItemPicture(int index) {
    auto picture = std::make_shared<draw::Picture>(120, 120);
    DrawItemPicture(*picture, index);
    return picture;
}

void frmHardware::DrawItemPicture(draw::Canvas& into, int index) {
    constexpr double kSide = 120, kMargin = 4;
    // The scale has to be set first, because the wrapping and the text height below are measured
    // in its units.
    into.Scale(0, 0, kSide, kSide);
    into.Cls();
    // The whole name under the drawing, the drawing in the room above it.
    const std::string name = SharedVariables::ExtraHardwareName(static_cast<int16_t>(index));
    const auto lines = draw::WrappedLines(into, name, kSide - 2 * kMargin);
    // Space is reserved from the bottom up: two lines of height 10 put the text at 120 - 4 - 20 =
    // 96.
    const double top = kSide - kMargin - static_cast<double>(lines.size()) * into.TextHeight("M");
    if (index == 0) {
        into.Line(50, kMargin, 70, top - kMargin, kBlack, draw::LineBox::Box);  // the mullion
    } else {
        // A long name shrinks the roll: with the text at 96 the radius is 35, at 60 it is 26. The
        // inner circle keeps the proportion, 15 for a radius of 35.
        const double radius = std::min(35.0, top / 2 - kMargin);  // the roll of tape
        into.Circle(kSide / 2, top / 2, radius, kBlack);
        into.Circle(kSide / 2, top / 2, radius * 3 / 7, kBlack);
    }
    draw::PrintWrapped(into, name, kMargin, top, kSide - 2 * kMargin);
}

void frmHardware::ShowItemPicture(int index) {
    // Items 2 to 8 clear the picture, and any other index leaves the current one in place.
    if (index == 0 || index == 1)
        imgItem.SetPicture(ItemPicture(index));
    else if (index >= 2 && index <= 8)
        imgItem.SetPicture(nullptr);
}

namespace SharedControls {

void ShowSteamUnitDialog() {
    Steamf dialog;
    dialog.Show(forms::vbModal);
}

void InstallSteamPicker() { InstallSteamUnitDialog(ShowSteamUnitDialog); }

// A modeless Show returns while the form is still open, so the host takes ownership; a local
// object would be destroyed under it.
void ShowSteamOptions() { forms::host().Adopt(std::make_unique<Steamf>()).Show(forms::vbModeless); }

double PickTowelBar(double length, double glassWidth) {
    frmTB dialog;
    // Value and limit must be set before Show, because Form_Load reads both to fill the list.
    dialog.mVar = length;
    dialog.mLimit = glassWidth;
    dialog.Show(forms::vbModal);
    return dialog.mVar;
}

double PickLevel(double amount) {
    frmLev dialog;
    dialog.mVar = amount;
    dialog.Show(forms::vbModal);
    return dialog.mVar;
}

double PickPlumb(double amount) {
    frmPlm dialog;
    dialog.mVar = amount;
    dialog.Show(forms::vbModal);
    return dialog.mVar;
}

void PickButtressLean() {
    frmOptButtress dialog;
    dialog.Show(forms::vbModal);
}

void EditExtraHardware() {
    frmHardware dialog;
    dialog.Show(forms::vbModal);
}

}  // namespace SharedControls

}  // namespace hubara
