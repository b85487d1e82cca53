// The glass detail view frmGlassShow ("Glass Detail"): the shop drawing of
// one lite of the unit at a time, chosen by hovering over its number; a
// click on a number tells the lite's price measures, and the drawing's
// pop-up menu prints it with the pictures of its cut-outs. Every program's
// product form opens it modally from its GlassDetails menu; where a
// program prints the cut-out pictures is its profile's.
#pragma once

#include <memory>
#include <vector>

#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace draw {
class Picture;
}

namespace heavyglass {

class GlassPiece;

class frmGlassShow : public forms::Form {
  public:
    // A number for every lite a unit can hold: two door leaves, a transom
    // and the panels of both sides.
    static constexpr int kNumberLabels = 3 + 2 * (kLastKindSlot + 1);

    frmGlassShow();

    void Form_Load() override;
    // Shows the lite at position `index` (1-based) of the unit's lites.
    void ShowLite(int index);
    int ShownLite() const { return shown_; }
    // Hover over a number label: the numbers recoloured, its lite shown.
    void Label2_MouseMove(int index);
    // The price measures of the shown lite in a message box.
    void Label2_Click(int index);
    void mnuPrint_Click();
    // The cut-out pictures of the shown lite.
    const std::vector<std::shared_ptr<draw::Picture>>& CutoutPic() const { return cutouts_; }

    forms::Label& Label1 = Add<forms::Label>(
        "Label1", {.caption = "Hover mouse over panel number to view image", .width = 4200});
    forms::CommandButton* Command1 = AddRailButton(*this);
    forms::ControlArray<forms::Label>& Label2 = AddNumberLabels();
    forms::PictureBox& Document =
        Add<forms::PictureBox>("Document", {.width = 9000, .height = 7500});
    forms::Menu& mnuMenu = AddMenu("mnuMenu", "mnuMenu");
    forms::Menu& mnuPrint = AddMenu("mnuPrint", "Print", &mnuMenu);

  private:
    forms::ControlArray<forms::Label>& AddNumberLabels();
    const GlassPiece* Lite(int index) const;

    int shown_ = 0;
    std::vector<std::shared_ptr<draw::Picture>> cutouts_;
};

}  // namespace heavyglass
