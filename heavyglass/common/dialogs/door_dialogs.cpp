/*
 * Wires the handlers of the door's small windows in their constructors and fills their boxes on
 * load. The French sizes go straight to the active product form, while a level detail goes to the
 * shared Unit and to public members that the caller reads afterwards. In the level window
 * ShowExplanation derives the signed values and sentences from the controls, so it has to run
 * before Confirm copies the texts. The towel-bar window leaves its answer in tbEdge, and the
 * return window sets the caller's flag and paints a plan.
 */
#include "heavyglass/common/dialogs/door_dialogs.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr int kBlue = 0xFF0000, kBlack = 0;
constexpr float kMostLevelValue = 1.5f;

double Number(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

void Refuse(forms::TextBox& box, const std::string& message) {
    forms::MsgBox(message, forms::Buttons::OK, forms::Icon::Critical, "Error");
    box.SetText("0");
    box.SetFocus();
}

// Enter in an entry goes no further than the form's own rule.
void SwallowEnter(forms::TextBox& box) {
    box.KeyPress = [](int& key) {
        if (key == forms::vbKeyReturn) key = 0;
    };
}

void FillSides(forms::ComboBox& list, std::initializer_list<const char*> items) {
    list.SetStyle(forms::ComboStyle::DropdownList);
    for (const char* item : items) list.AddItem(item);
}

}  // namespace

// A missing form, a missing control and a control without a Text property all end as empty text,
// which Number turns into 0.
double ActiveFormNumber(const char* name) {
    forms::Form* f = ActiveWindow();
    forms::Control* c = f ? f->Find(name) : nullptr;
    return Number(c ? c->Get("Text").value_or("") : "");
}

frmFrench::frmFrench() : Form("frmFrench", "French Door Sizes") {
    EnterMovesFocus();
    // Each pass pairs a leaf with its opposite, so leaving either box rewrites the other one. The
    // handlers copy the two pointers because the loop's bindings are gone by the time they run.
    for (auto [leaf, other] : {std::pair{&txtD1, &txtD2}, {&txtD2, &txtD1}}) {
        SwallowEnter(*leaf);
        leaf->GotFocus = [leaf = leaf] {
            leaf->SetSelStart(0);
            leaf->SetSelLength(10);
        };
        leaf->LostFocus = [this, leaf = leaf, other = other] { LeafLeft(*leaf, *other); };
    }
    for (forms::Label* label : {&lblD1, &lblD2})
        label->MouseMove = [label](int, int, double, double) { label->SetForeColor(kBlue); };
    cmdOK.Click = [this] {
        HeavyGlassForm* product = ActiveForm();
        // Both leaves must reach 6 inches before either is written, so the product never gets one
        // new leaf beside an old one. Text that is no number reads as 0 and is refused here too.
        if (Number(txtD1.Text()) < 6 || Number(txtD2.Text()) < 6) {
            forms::MsgBox("Door sizes not accepted. Min door width 6\"", forms::Buttons::OK,
                          forms::Icon::Critical, "Error");
        } else if (product) {
            product->SetD1(Number(txtD1.Text()));
            product->SetD2(Number(txtD2.Text()));
        }
        Hide();
    };
}

void frmFrench::Form_Load() {
    const HeavyGlassForm* product = ActiveForm();
    if (!product) return;
    txtD1.SetText(basic::Str(product->D1().value_or(0)));
    txtD2.SetText(basic::Str(product->D2().value_or(0)));
}

void frmFrench::Form_MouseMove(int, int, double, double) {
    lblD1.SetForeColor(kBlack);
    lblD2.SetForeColor(kBlack);
}

void frmFrench::LeafLeft(forms::TextBox& leaf, forms::TextBox& other) {
    // The leaf is read again after the check because the check may have rewritten its text. With a
    // 60 inch door, a leaf of 28 sets the other to 32; one of 58 leaves 2, which OK then refuses.
    if (!SharedControls::AcceptSixteenth(leaf, "Width Not a valid 16th", "0")) return;
    other.SetText(basic::Str(ActiveFormNumber(names::txtDoorWidth) - Number(leaf.Text())));
}

frmLevelDetail::frmLevelDetail()
    : Form("frmLevelDetail", "Level Detail"), floorAlone_(!RunningDialogs().LevelHeadMovement) {
    EnterMovesFocus();
    FillSides(cmbDoorHt, {"Left", "Right"});
    FillSides(cmbLevelSide, {"Left", "Right"});
    // This list follows cmbDoorHt: the height is known for one side, so the level question is
    // about the opposite one. AskFloorAlone enables it again, so it must run after this line.
    cmbLevelSide.SetEnabled(false);
    FillSides(cmbLevelMovement, {"Rise", "Fall"});
    FillSides(cmbHeadMovement, {"Rise", "Fall"});
    lblCondition.SetVisible(false);
    lblAppliesTo.SetVisible(false);
    lblEffect.SetWordWrap(true);
    cmbDoorHt.Click = [this] { cmbLevelSide.SetText(OtherSide(cmbDoorHt.Text())); };
    cmbLevelSide.Click = cmbLevelMovement.Click =
        cmbHeadMovement.Click = [this] { ShowExplanation(); };
    for (forms::TextBox* box : {&txtLevelValue, &txtHeadValue}) {
        SwallowEnter(*box);
        box->GotFocus = [box] {
            box->SetSelStart(0);
            box->SetSelLength(static_cast<long>(box->Text().size()));
        };
        box->LostFocus = [this, box] { ValueLeft(*box); };
    }
    cmdOK.Click = [this] {
        UnitState& u = Unit();
        confirmed = true;
        mSide = u.drLevSide = cmbLevelSide.Text();
        u.drLevMove = cmbLevelMovement.Text();
        u.drHeadMove = cmbHeadMovement.Text();
        ShowExplanation();
        Confirm();
    };
    cmdLevel.Click = [this] {
        UnitState& u = Unit();
        confirmed = true;
        mSide = cmbLevelSide.Text();
        u.drLevSide = "Right";
        u.drLevMove = u.drHeadMove = "Rise";
        // Zero values give level results whatever the movement lists show, because a negated zero
        // still compares equal to 0.
        txtLevelValue.SetText("0");
        txtHeadValue.SetText("0");
        ShowExplanation();
        Confirm();
    };
    if (floorAlone_) AskFloorAlone();
}

// "The Right side should Fall by 0.25 inch.": the side is chosen, the soffit
// and the door-height side are not asked.
void frmLevelDetail::AskFloorAlone() {
    lblEffect.SetHeight(900);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &lblDoorHt, &cmbDoorHt, &Label2, &Label5, &cmbHeadMovement, &Label4, &txtHeadValue,
             &Label3, &Result1, &Result2, &lblNote})
        c->SetVisible(false);
    cmbLevelSide.SetEnabled(true);
    // These captions are joined into the stored sentence by ShowExplanation, so their wording and
    // their spaces end up in the unit's text.
    Label1.SetCaption("The ");
    Label6.SetCaption(" side should ");
    lbl3.SetCaption(" by ");
    lbl4.SetCaption(" inch.");
    lblAppliesTo.SetVisible(true);
}

// Only a confirmed detail reaches the unit's result texts: a window closed
// without a button leaves the cut sheet's level sentences as they were.
void frmLevelDetail::Confirm() {
    UnitState& u = Unit();
    u.strDoorLev = floorAlone_ ? Result : Result1.Caption();
    if (!floorAlone_) u.strHeadrLev = Result2.Caption();
    Unload();
}

void frmLevelDetail::Form_Load() {
    // Cleared on load so that a caller finds it true only when OK or Set to Level was pressed in
    // this showing.
    confirmed = false;
    if (floorAlone_)
        cmbLevelSide.SetText("Right");
    else
        cmbDoorHt.SetText("Left");
    // The caller sets the unit's movements; level ones until it does.
    cmbLevelMovement.SetText("Rise");
    cmbHeadMovement.SetText("Rise");
}

void frmLevelDetail::Form_Activate() { ShowExplanation(); }

std::string frmLevelDetail::OtherSide(const std::string& side) {
    return side == "Left" ? "Right" : "Left";
}

// A rising floor takes height away, so Rise by 0.25 becomes -0.25; the soffit's sign runs the
// other way in SignedHeadValue.
float frmLevelDetail::SignedLevelValue(const std::string& value) const {
    const auto v = static_cast<float>(Number(value));
    return cmbLevelMovement.Text() == "Rise" ? -v : v;
}

float frmLevelDetail::SignedHeadValue(const std::string& value) const {
    const auto v = static_cast<float>(Number(value));
    return cmbHeadMovement.Text() == "Rise" ? v : -v;
}

void frmLevelDetail::ShowExplanation() {
    lblDoorHt.SetCaption("What side of the door/unit is " + ForHeight);
    lblAppliesTo.SetCaption(RunningDialogs().LevelHeightFirst ? ForHeight + " of " + AppliesTo
                                                              : AppliesTo + " of " + ForHeight);
    LevelValue = SignedLevelValue(txtLevelValue.Text());
    HeadValue = SignedHeadValue(txtHeadValue.Text());
    // For a height of 80, a curb that rises 0.25 and a soffit that rises 0.5 give 80 - 0.25 + 0.5
    // = 80.25. A ForHeight that is no number counts as 0.
    const double total = Number(ForHeight) + LevelValue + HeadValue;
    const std::string side = cmbLevelSide.Text();
    if (floorAlone_) {
        Result = LevelValue == 0
                     ? "Level"
                     : Label1.Caption() + side + Label6.Caption() + cmbLevelMovement.Text() +
                           lbl3.Caption() + txtLevelValue.Text() + lbl4.Caption();
        lblEffect.SetCaption(Unit().strDoorLev + "\r\n\r\n" + lblAppliesTo.Caption() +
                             " is relative to the " + OtherSide(side) + " edge\r\n and the " +
                             side + " side calculates to " + basic::Str(total));
        return;
    }
    lblEffect.SetCaption(lblAppliesTo.Caption() + " is relative to the " + OtherSide(side) +
                         " side\r\n and the " + side + " side calculates to " + basic::Str(total));
    Result1.SetCaption(LevelValue == 0
                           ? " Level Curb "
                           : Label2.Caption() + cmbLevelMovement.Text() + lbl3.Caption() +
                                 txtLevelValue.Text() + lbl4.Caption());
    Result2.SetCaption(HeadValue == 0
                           ? " Level Soffit "
                           : Label5.Caption() + cmbHeadMovement.Text() + Label4.Caption() +
                                 txtHeadValue.Text() + Label3.Caption());
    Result = Result1.Caption();
}

void frmLevelDetail::ValueLeft(forms::TextBox& box) {
    if (!basic::IsNumeric(box.Text())) SharedControls::CheckFraction(box);
    if (!basic::IsNumeric(box.Text())) {
        Refuse(box, "Level Value Not a valid 16th");
    } else if (const double v = basic::CDbl(box.Text()); v < 0 || v >= kMostLevelValue) {
        Refuse(box, "Enter level value as a positive number less than 1.5 inch");
    } else {
        box.SetText(basic::Str(SharedControls::RoundUpTo16th(v)));
    }
    // Runs after a refusal as well, so the texts match the 0 that Refuse put in the box.
    ShowExplanation();
}

frmTbLocation::frmTbLocation() : Form("frmTbLocation", "Set T-bar Location") {
    Option1.SetValue(true);
    Command1.Click = [this] {
        if (Option1.Value()) {
            tbEdge = 3;
        } else {
            const double door = ActiveFormNumber(names::txtDoorWidth);
            const double bar = Handles::TowelBarSpan().value_or(0);
            // The space left beside the bar is split in two after 0.375 is taken off: a door of
            // 30.0625 with an 18 inch bar gives 11.6875 / 2 = 5.84375, rounded up to 5.875.
            // Without a bar span the bar counts as 0.
            tbEdge = SharedControls::RoundUpTo16th((door - 0.375 - bar) / 2);
        }
        Hide();
    };
}

RtnView::RtnView(bool& shown)
    : Form("RtnView", "Return Centerline : Important information"), shown_(shown) {
    cmdOK.Click = [this] { Unload(); };
}

void RtnView::Form_Load() {
    // The flag belongs to the caller and is held by reference, so it must outlive this window.
    // Setting it on load counts the notice as shown however the window is closed.
    shown_ = true;
    Paint();
}

// A plan of a door line with a return back to the wall: the return's
// width runs from the wall to the centerline of the door line's glass.
void RtnView::Paint() {
    draw::Picture& p = Picture1.Canvas();
    p.SetScaleMode(draw::ScaleMode::Pixels);
    p.SetBackColor(draw::vbWhite);
    p.Cls();
    p.SetDrawWidth(3);
    p.Line(10, 230, 390, 230, 0x808080);  // the wall
    p.SetDrawWidth(4);
    p.Line(60, 94, 60, 226, 0x808000);  // the return's glass
    p.Line(56, 90, 370, 90, 0x808000);  // the door line's glass
    p.SetDrawWidth(1);
    p.SetDrawStyle(draw::DrawStyle::Dot);
    p.Line(10, 90, 390, 90, 0x0000FF);  // its centerline
    p.SetDrawStyle(draw::DrawStyle::Solid);
    // The arrow starts on the centerline at 90, not at the edge of the thick glass line, and stops
    // at 228, just short of the wall's 230; the four short strokes are its heads.
    p.Line(110, 90, 110, 228, 0xFF0000);
    p.Line(105, 95, 110, 90, 0xFF0000);
    p.Line(115, 95, 110, 90, 0xFF0000);
    p.Line(105, 223, 110, 228, 0xFF0000);
    p.Line(115, 223, 110, 228, 0xFF0000);
    p.SetFontSize(9);
    p.SetCurrentX(120);
    p.SetCurrentY(150);
    p.Print("Return width");
    p.SetCurrentX(300);
    p.SetCurrentY(210);
    p.Print("Wall");
    p.SetCurrentX(120);
    p.SetCurrentY(70);
    p.Print("Centerline of the door line's glass");
    p.SetCurrentX(10);
    p.SetCurrentY(245);
    p.Print("Measure a return from the wall to the centerline of the");
    p.SetCurrentX(10);
    p.Print("glass it meets, not to the face of that glass.");
    Picture1.Refresh();
}

}  // namespace heavyglass
