// The extra-hardware dialog frmHardware ("Additional Hardware"): one count
// for each loose item a unit can be ordered with (support bars and
// brackets, clip packages, handle rosettes, sleeve-over clamps, mullion
// parts, seals, drips, a dam and tape), in two columns of name, picture
// mark and count. Moving over an item's mark shows its picture. Closing
// stores the counts in the unit, where the parts list lists each counted
// item. The product forms open it from their hardware menus.
#pragma once

#include <memory>

#include "platform/forms/form.h"

namespace draw {
class Picture;
}

namespace heavyglass {

class frmHardware : public forms::Form {
  public:
    frmHardware();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    // Shows item `index`'s picture beside its mark; an item without one
    // clears the image.
    void ShowPartPicture(int index);
    // The item's picture, null for the items that have none.
    static std::shared_ptr<draw::Picture> PartPicture(int index);

    forms::Label& lblQty0 = Add<forms::Label>("lblQty", {.index = 0, .width = kName + kMark});
    forms::Label& lblQtyLeft =
        Add<forms::Label>("lblQtyLeft", {.caption = "Qty", .sameRow = true, .width = kCount});
    forms::Label& lblQty1 =
        Add<forms::Label>("lblQty", {.index = 1, .sameRow = true, .width = kGap + kName + kMark});
    forms::Label& lblQtyRight =
        Add<forms::Label>("lblQtyRight", {.caption = "Qty", .sameRow = true, .width = kCount});
    forms::ControlArray<forms::Label>& Label1 = AddRows();
    forms::ControlArray<forms::Label>& Label3 = ArrayOf<forms::Label>("Label3");
    forms::ControlArray<forms::TextBox>& vCH = ArrayOf<forms::TextBox>("vCH");
    forms::Image& Image1 = Add<forms::Image>("Image1");

    // Rows, and the first row of the right column.
    static constexpr int kRows = 26, kRightColumn = 14;

  private:
    static constexpr double kName = 3900, kMark = 450, kCount = 700, kGap = 300;
    forms::ControlArray<forms::Label>& AddRows();
};

}  // namespace heavyglass
