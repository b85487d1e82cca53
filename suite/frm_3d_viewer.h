// frm3DViewer, the "Larger View" of the plan sketch or 3D preview, the same
// window in all six programs: the user turns it with the left button, pans
// it with the right one and zooms with Shift held, resets it, copies the
// picture to the clipboard or prints it on the printer chosen in its list
// (PrinterChoice) and tells what became of the job. It draws
// through the program's scene, so Hubara's plan model and the heavy-glass
// scenes share it. Shown modally by its opener, which points the view back
// at its own picture afterwards.
#pragma once

#include "platform/forms/form.h"
#include "suite/plan_view.h"
#include "suite/printer_choice.h"

namespace suite {

// Scale and picture size of the larger view.
inline constexpr int32_t kLargerViewScale = 400;

// How far a mouse move turns, pans and zooms a view: pan and zoom factors
// per unit moved and the open ranges a value must lie in to be taken.
struct TurnRanges {
    double PanFactor, PanX, PanYLow, PanYHigh;
    double ZoomFactor, ZoomLow, ZoomHigh;
};
inline constexpr TurnRanges kLargerViewTurn{.PanFactor = 10,
                                            .PanX = 2600,
                                            .PanYLow = -1500,
                                            .PanYHigh = 1200,
                                            .ZoomFactor = 30,
                                            .ZoomLow = -3000,
                                            .ZoomHigh = 1000};

// A mouse move from the press point (x0, y0) to (x, y): the left button
// turns, the right one pans, Shift zooms; each value is taken over only
// strictly inside its range.
void TurnView(PlanView& view, const TurnRanges& ranges, int button, int shift, double x0, double y0,
              double x, double y);
inline void TurnLargerView(PlanView& view, int button, int shift, double x0, double y0, double x,
                           double y) {
    TurnView(view, kLargerViewTurn, button, shift, x0, y0, x, y);
}

class frm3DViewer : public forms::Form {
  public:
    explicit frm3DViewer(PlanScene& scene);
    // The view keeps drawing here after the window closes until its opener
    // points it back; once the window is gone it points nowhere.
    ~frm3DViewer() override;

    void Form_Load() override;

    forms::PictureBox& pic1 = Add<forms::PictureBox>("pic1", {.width = 10800, .height = 9000});
    forms::Label& lbl1 = Add<forms::Label>("lbl1", {.width = 10800, .height = 255});
    forms::CommandButton& cmdCopy =
        Add<forms::CommandButton>("cmdCopy", {.caption = "Copy Image", .width = 1335});
    forms::CommandButton& Reset = Add<forms::CommandButton>(
        "Command1", {.caption = "Reset", .index = 1, .sameRow = true, .width = 1335});
    forms::CommandButton& Print = Add<forms::CommandButton>(
        "Command3", {.caption = "Print", .index = 1, .sameRow = true, .width = 1335});
    forms::ComboBox& cmbMyPrinters =
        Add<forms::ComboBox>("cmbMyPrinters", {.sameRow = true, .width = 3600});
    forms::CommandButton& Exit = Add<forms::CommandButton>(
        "Command3", {.caption = "Exit", .index = 0, .sameRow = true, .width = 1335});

  private:
    void Redraw();
    void ResetView();
    void CopyImage();
    void PrintImage();
    void FillPrinterList();

    PlanScene& scene_;
    PrinterChoice printers_{cmbMyPrinters};
    double downX_ = 0, downY_ = 0;
};

}  // namespace suite
