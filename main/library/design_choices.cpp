// The Design Choices dialog and its helpers: see design_choices.h.
#include "main/library/design_choices.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace hubara {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kBlue = 0xFF0000;  // 0x00BBGGRR
// The number of the refusals ValidEntry raises.
constexpr long kRefused = 513;

void SetFormCaption(std::string_view option, const std::string& caption) {
    WithControl<forms::OptionButton>(option, [&](auto& o) { o.SetCaption(caption); });
}

// Raised by ValidEntry and shown by OK.
[[noreturn]] void Refuse(const std::string& text) { throw basic::RuntimeError(kRefused, text); }

// Compares the whole caption. The plain "C-Pull" that the size and combination pages write matches
// no kit code, so the result is null and callers use their defaults.
const CPullDesign* DesignOfKit(const std::string& caption) {
    for (const CPullDesign& d : kCPullDesigns)
        if (caption == d.kitCode) return &d;
    return nullptr;
}

std::string CPullCaption() {
    auto* option = CurrentControl<forms::OptionButton>(names::optCPull);
    return option ? option->Caption() : std::string();
}

}  // namespace

// The index is not checked here and must lie between 0 and kCPullDesignCount - 1.
std::shared_ptr<draw::Picture> CPullDesignPicture(int design) {
    const CPullDesign& d = kCPullDesigns[design];
    auto picture = std::make_shared<draw::Picture>(120, 80);
    picture->Scale(0, 0, 120, 80);
    picture->Cls();
    // The pull seen from the side: the grip over its two standoffs.
    const double left = 60 - d.span * 5, right = 60 + d.span * 5;
    picture->Line(left, 30, right, 30, kBlack);
    picture->Line(left, 30, left, 50, kBlack);
    picture->Line(right, 30, right, 50, kBlack);
    picture->SetCurrentX(4);
    picture->SetCurrentY(60);
    picture->Print(d.picture);
    return picture;
}

Options3::Options3() : Form("Options3", "Design Choices") {
    // The label index is also the index into kCPullDesigns; PointAt relies on this.
    for (int i = 0; i < kCPullDesignCount; ++i)
        Add<forms::Label>("OptCp", {.in = &cp, .caption = kCPullDesigns[i].caption, .index = i});
    // Only the combination and size pages get an OK button, and both share one handler. The
    // designs page closes by clicking a design.
    Add<forms::CommandButton>("cmdOk", {.in = &tb, .caption = "OK", .index = 0});
    Add<forms::CommandButton>("cmdOk", {.in = &St, .caption = "OK", .index = 1});
    OptCp.OnMouseMove([this](int i, int, int, double, double) { PointAt(i); });
    // The clicked index is ignored: the design picked is the one last pointed at, which PointAt
    // left in the tag of Image2.
    OptCp.OnClick([this](int) { PickDesign(); });
    Image2.Click = [this] { PickDesign(); };
    opt18CPTB.Click = [this] { PickLength(opt18CPTB, 18); };
    opt20CPTB.Click = [this] { PickLength(opt20CPTB, 20); };
    opt24CPTB.Click = [this] { PickLength(opt24CPTB, 24); };
    cmdOk.OnClick([this](int) { Ok(); });
}

// ShowOption must be set before the form loads; with any value but 1 to 3 no page is prepared.
void Options3::Form_Load() {
    if (ShowOption == 1) LoadDesigns();
    if (ShowOption == 2) LoadUserSize();
    if (ShowOption == 3) LoadCombination();
}

void Options3::ShowPage(forms::Frame& page) {
    for (forms::Frame* f : {&cp, &tb, &St}) f->SetVisible(f == &page);
    page.ZOrder(0);
}

void Options3::LoadDesigns() {
    UnitState& u = Unit();
    ShowPage(cp);
    u.TowelBarSize = 0;
    SetFormCaption(names::optCpTb, "Cp/Tb Combo");
    u.PullSpan = 6;
    // PickDesign later stores only the span, so this edge distance of 3 stays in force for a
    // picked design. Both values are set on loading, before anything is picked.
    u.PullEdge = 3;
    Image2.SetPicture(CPullDesignPicture(0));
    Image2.SetTag("0");
    OptCp(0).SetForeColor(kBlue);
}

void Options3::LoadUserSize() {
    UnitState& u = Unit();
    ShowPage(St);
    // Resetting the caption drops the kit code of an earlier design, so CPullStyleLetter falls
    // back to "6".
    SetFormCaption(names::optCPull, "C-Pull");
    u.TowelBarSize = 0;
    SetFormCaption(names::optCpTb, "Cp/Tb Combo");
    // Stored values are shown only as a pair: a span of 10 with an edge of 0 shows 6 and 3. The
    // unit keeps its own values until OK.
    const bool both = u.PullSpan != 0 && u.PullEdge != 0;
    txtSpan.SetText(both ? std::to_string(u.PullSpan) : "6");
    txtEdge.SetText(both ? std::to_string(u.PullEdge) : "3");
}

void Options3::LoadCombination() {
    UnitState& u = Unit();
    SetFormCaption(names::optCPull, "C-Pull");
    ShowPage(tb);
    // Unlike the other two pages, this one keeps the stored combination length and marks its
    // option.
    if (u.TowelBarSize == 18) opt18CPTB.SetValue(true);
    if (u.TowelBarSize == 20) opt20CPTB.SetValue(true);
    if (u.TowelBarSize == 24) opt24CPTB.SetValue(true);
    // These boxes lie on the hidden size page, but Ok reads them from this page as well, so they
    // must hold the combination's fixed 8 and 3.
    txtSpan.SetText("8");
    txtEdge.SetText("3");
    u.PullSpan = 8;
    u.PullEdge = 3;
}

void Options3::PointAt(int design) {
    for (int i : OptCp.Indices()) {
        OptCp(i).SetForeColor(kBlack);
        OptCp(i).SetEnabled(true);
    }
    Image2.SetPicture(CPullDesignPicture(design));
    Image2.SetTag(std::to_string(design));
    OptCp(design).SetForeColor(kBlue);
}

void Options3::PickDesign() {
    const int design = static_cast<int>(basic::Val(Image2.Tag()));
    // The tag is text, so its number is checked before it indexes the table. Tag "3" stores
    // "CK-8R" and span 8, from which CPullStyleLetter later gives "C".
    if (design < 0 || design >= kCPullDesignCount) return;
    SetFormCaption(names::optCPull, kCPullDesigns[design].kitCode);
    Unit().PullSpan = static_cast<int16_t>(kCPullDesigns[design].span);
    Unload();
    ShowOption = 0;
}

void Options3::PickLength(forms::OptionButton& option, int16_t length) {
    // Only records the length and copies the caption to the product form; the dialog stays open
    // until OK.
    Unit().TowelBarSize = length;
    SetFormCaption(names::optCpTb, option.Caption());
}

void Options3::Ok() {
    try {
        for (forms::TextBox* box : {&txtSpan, &txtEdge}) {
            double value = basic::CDbl(box->Text());
            box->SetText(std::to_string(SharedControls::RoundUpToInch(value, true)));
        }
        // ValidEntry checks the unit state, not the boxes, so the rounded values must be stored
        // first.
        Unit().PullSpan = basic::CInt(txtSpan.Text());
        Unit().PullEdge = basic::CInt(txtEdge.Text());
        ValidEntry();
    } catch (const basic::RuntimeError& e) {
        // A refusal lands here as well: its text is shown and the dialog stays open for another
        // entry.
        forms::MsgBox(e.Description());
    }
}

void Options3::ValidEntry() {
    const UnitState& u = Unit();
    // The values are whole inches, so refusing 2 and below makes 3 the smallest span; 30 is still
    // accepted.
    if (u.PullSpan <= 2 || u.PullSpan > 30) Refuse("C-Pull Span Min/Max Exceeded (3/30)");
    if (u.PullEdge > 10 || u.PullEdge <= 0)
        Refuse("C-Pull Distance from Edge Min/Max Exceeded (1/10)");
    if (ShowOption == 3 && u.TowelBarSize == 0) Refuse("Select a CPull/Tbar Combo Size");
    // Reached only when no check has refused, since Refuse throws.
    Unload();
}

void Options3::Form_Unload(bool& /*cancel*/) {
    // Redraws the product form so it shows the new choice; captions and unit state are therefore
    // written before Unload is called.
    if (ProductForm* form = CurrentProductForm()) form->Display();
}

namespace SharedControls {

void ShowDesignChoices(int showOption) {
    Options3 dialog;
    // Set before Show because Form_Load chooses the page by it.
    dialog.ShowOption = showOption;
    dialog.Show(forms::vbModal);
}

std::string CPullStyleLetter() {
    const CPullDesign* d = DesignOfKit(CPullCaption());
    return d ? d->letter : "6";
}

std::string TowelBarKindText() {
    const int16_t style = Unit().HandleStyle;
    std::string kind = " T-Bar";
    if (style == 15 || style == 17) kind = " Ladder";
    if (style == 14 || style == 16) kind = " Deluxe";
    const CPullDesign* d = DesignOfKit(CPullCaption());
    // A design's own kind overrides the handle style; an empty one leaves it. With style 14,
    // "CK-6L" gives " Ladder", while "CK-8C" keeps " Deluxe".
    if (d && *d->kind) kind = d->kind;
    return "\"" + kind;
}

}  // namespace SharedControls
}  // namespace hubara
