// The stock finder FindStock: a modal dialog listing the stock door sizes
// of the open form's product line around the width and height entered, in
// the door glass chosen; Select writes the row's width, height and bead
// back into the form. Shown by the configuration forms' "Find a Stock
// Door" button.
#pragma once

#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace hubara {

class FindStock : public forms::Form {
  public:
    FindStock();

    forms::Label& qualify = Add<forms::Label>("qualify", {.width = 6000, .height = 1200});
    forms::Label& my = Add<forms::Label>("my", {.width = 6000, .height = 700});
    forms::ListView& lv = Add<forms::ListView>("lv", {.width = 6000, .height = 2400});
    forms::CommandButton& OKButton = Add<forms::CommandButton>("OKButton", {.caption = "&Select"});
    forms::CommandButton& CancelButton =
        Add<forms::CommandButton>("CancelButton", {.caption = "&Exit", .sameRow = true});

    void Form_Load() override;
    void Form_Activate() override;

  private:
    // The line's stock model (-1 none), the opening allowances and the
    // default width.
    struct Search {
        int model = -1;
        double lower = 0, upper = 0;
        double defaultWidth = 58;
    };
    Search ChooseSearch() const;
    void FillList();
    void Select();
    double HeightShift() const;

    Search search_;
    std::string width_, height_, glass_;
};

namespace SharedControls {
// Shows the stock finder modally.
void FindStockDoor();
}  // namespace SharedControls

}  // namespace hubara
