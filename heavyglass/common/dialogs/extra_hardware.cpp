/*
 * Edits the counts of the unit's extra items through three control arrays that share one index,
 * which is also the index of the item's name and of its place in xHardware. Loading copies the
 * counts into the boxes and unloading reads each box back, with no separate step to discard
 * changes. Pointer moves over a mark show a card for that item, and moves over the form clear it.
 */
#include "heavyglass/common/dialogs/extra_hardware.h"

#include <algorithm>

#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/draw/wrapped_text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// A count box's text as the count it orders: a whole number from 1 to the
// largest count the unit file keeps, else nothing.
int32_t CountOf(const std::string& text) {
    if (!basic::IsNumeric(text)) return 0;
    const double v = basic::CDbl(text);
    // The limit is tested before CInt converts, and the negated test also turns away a NaN.
    if (!(v >= 0.5 && v < 32767.5)) return 0;
    return static_cast<int32_t>(basic::CInt(v));
}

}  // namespace

// Runs as the initializer of Label1, so the Label3 and vCH members declared after it find their
// arrays filled.
forms::ControlArray<forms::Label>& frmHardware::AddRows() {
    for (int row = 0; row < kRightColumn; ++row)
        for (int i : {row, row + kRightColumn}) {
            // The two columns hold 14 and 12 items, so rows 12 and 13 have no right-hand partner;
            // their indices 26 and 27 are skipped.
            if (i >= kRows) continue;
            const bool right = i >= kRightColumn;
            Add<forms::Label>(
                "Label1", {.index = i, .sameRow = right, .width = right ? kGap + kName : kName});
            Add<forms::Label>("Label3",
                              {.caption = "pic", .index = i, .sameRow = true, .width = kMark});
            Add<forms::TextBox>("vCH", {.index = i, .sameRow = true, .width = kCount});
        }
    return ArrayOf<forms::Label>("Label1");
}

frmHardware::frmHardware() : Form("frmHardware", "Additional Hardware") {
    EnterMovesFocus();
    Image1.SetVisible(false);
    for (int i = 0; i < kRows; ++i) {
        Label3(i).SetForeColor(0xFF0000);
        Label3(i).MouseMove = [this, i](int, int, double, double) { ShowPartPicture(i); };
        vCH(i).KeyPress = [](int& key) {
            if (key == forms::vbKeyReturn) key = 0;
        };
    }
}

void frmHardware::Form_Load() {
    const auto& counts = Unit().xHardware;
    for (int i = 0; i < kRows; ++i) {
        Label1(i).SetCaption(SharedVariables::ExtraHardwareName(i));
        // The count goes in before an unnamed row is hidden, because unloading reads hidden boxes
        // too and would otherwise reset that count to 0.
        if (counts[i] > 0) vCH(i).SetText(std::to_string(counts[i]));
        if (Label1(i).Caption().empty()) {
            Label3(i).SetVisible(false);
            vCH(i).SetVisible(false);
        }
    }
}

void frmHardware::Form_Unload(bool& /*cancel*/) {
    auto& counts = Unit().xHardware;
    for (int i = 0; i < kRows; ++i) counts[i] = CountOf(vCH(i).Text());
}

void frmHardware::Form_MouseMove(int, int, double, double) {
    Image1.SetPicture(nullptr);
    Image1.SetVisible(false);
}

void frmHardware::ShowPartPicture(int index) {
    std::shared_ptr<draw::Picture> picture = PartPicture(index);
    Image1.SetPicture(picture);
    if (!picture) return;
    Image1.SetWidth(picture->TwipsWidth());
    Image1.SetHeight(picture->TwipsHeight());
    const forms::Label& mark = Label3(index);
    // Places the picture 200 twips left of the mark, but never left of 0: a mark at 3900 and a
    // width of 2400 give 1300.
    Image1.SetLeft(std::max(0.0, mark.Left() - 200 - picture->TwipsWidth()));
    Image1.SetTop(std::max(0.0, mark.Top() - picture->TwipsHeight() / 2));
    Image1.SetVisible(true);
    Image1.ZOrder(0);
}

std::shared_ptr<draw::Picture> frmHardware::PartPicture(int index) {
    const std::string name = SharedVariables::ExtraHardwareName(index);
    if (index == 4 || name.empty()) return nullptr;
    // The item's card: its name in a frame.
    constexpr int kWidth = 160, kHeight = 100;
    auto pic = std::make_shared<draw::Picture>(kWidth, kHeight);
    pic->SetScaleMode(draw::ScaleMode::Pixels);
    pic->SetBackColor(draw::vbWhite);
    pic->Cls();
    pic->Line(1, 1, kWidth - 2, kHeight - 2, draw::vbBlack, draw::LineBox::Box);
    pic->SetFontName("Arial");
    pic->SetFontSize(8);
    pic->SetForeColor(draw::vbBlack);
    draw::PrintWrapped(*pic, name, 8, 8, kWidth - 16);
    return pic;
}

}  // namespace heavyglass
