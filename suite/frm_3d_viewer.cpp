/*
 * Shows a plan scene in a larger window and turns mouse moves into changes of the scene's
 * PlanView. Loading points the view's Target at pic1, sets its scale, distance and size, and
 * paints. A press then stores its point, and every move hands that point and the current one to
 * TurnView and repaints through the scene. Copying and printing take what pic1's canvas holds at
 * that moment. The scene belongs to the caller and must outlive the form, whose destructor still
 * reads it.
 */
#include "suite/frm_3d_viewer.h"

#include <memory>

#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/print/printer.h"

namespace suite {

namespace {

// Takes `value` over when it lies strictly between lo and hi.
void TakeInside(float& field, double value, double lo, double hi) {
    if (value > lo && value < hi) field = static_cast<float>(value);
}

}  // namespace

void TurnView(PlanView& view, const TurnRanges& r, int button, int shift, double x0, double y0,
              double x, double y) {
    // Angles count from the press point, not from the view's present angles. With y 50 below the
    // press, Pitch becomes 0.02 * 50 = 1.0; at 70 the 1.4 lies outside the range and Pitch keeps
    // the last value taken.
    if (button == forms::vbLeftButton && shift == 0) {
        TakeInside(view.Pitch, 0.02 * (y - y0), -0.3, 1.2);
        TakeInside(view.Yaw, 0.04 * (x0 - x), -3, 3);
    }
    if (button == forms::vbRightButton) {
        TakeInside(view.PanX, r.PanFactor * (x - x0), -r.PanX, r.PanX);
        TakeInside(view.PanY, r.PanFactor * (y - y0), r.PanYLow, r.PanYHigh);
    }
    // Zoom needs no button and counts from kStartDistance, not from the present distance: in the
    // larger view 20 down gives 30 * 20 = 600, so Distance becomes kStartDistance + 600.
    if (shift == forms::vbShiftMask) {
        const double zoom = r.ZoomFactor * (y - y0);
        if (zoom > r.ZoomLow && zoom < r.ZoomHigh)
            view.Distance = static_cast<float>(kStartDistance + zoom);
    }
}

frm3DViewer::frm3DViewer(PlanScene& scene) : Form("frm3DViewer", "Larger View"), scene_(scene) {
    pic1.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    cmbMyPrinters.SetStyle(forms::ComboStyle::DropdownList);
    pic1.MouseDown = [this](int, int, double x, double y) {
        downX_ = x;
        downY_ = y;
    };
    pic1.MouseMove = [this](int button, int shift, double x, double y) {
        TurnLargerView(scene_.View(), button, shift, downX_, downY_, x, y);
        Redraw();
        forms::DoEvents();
    };
    pic1.DblClick = [this] { Unload(); };
    Reset.MouseDown = [this](int, int, double, double) { ResetView(); };
    cmdCopy.Click = [this] { CopyImage(); };
    Print.Click = [this] { PrintImage(); };
    Exit.Click = [this] { Unload(); };
    cmbMyPrinters.Click = [this] { print::CurrentPrinter().SelectPrinter(cmbMyPrinters.Text()); };
}

frm3DViewer::~frm3DViewer() {
    // The opener may already have pointed the view at its own picture, so only a target that is
    // still this pic1 is cleared.
    if (scene_.View().Target == &pic1) scene_.View().Target = nullptr;
}

void frm3DViewer::Form_Load() {
    lbl1.SetCaption(
        "Control image with mouse. Left click to Rotate. Right click to Pan. Hold down Shift key "
        "to Zoom. Double click to close large view.");
    pic1.Canvas().Cls();
    PlanView& view = scene_.View();
    view.Target = &pic1;
    view.Scale = kLargerViewScale;
    view.Distance = kStartDistance;
    view.Width = static_cast<int32_t>(pic1.Canvas().ScaleWidth());
    view.Height = static_cast<int32_t>(pic1.Canvas().ScaleHeight());
    scene_.Paint();
    FillPrinterList();
}

void frm3DViewer::Redraw() {
    pic1.Canvas().Cls();
    scene_.Paint();
}

void frm3DViewer::ResetView() {
    PlanView& view = scene_.View();
    view.PanX = view.PanY = 0;
    view.Pitch = view.Yaw = view.Roll = 0;
    view.Distance = kStartDistance;
    Redraw();
}

void frm3DViewer::CopyImage() {
    forms::Host& h = forms::host();
    h.ClipboardClear();
    auto copy = std::make_shared<draw::Picture>();
    copy->Assign(pic1.Canvas());
    h.ClipboardSetPicture(copy);
}

void frm3DViewer::PrintImage() {
    forms::host().SetMousePointer(forms::vbHourglass);
    print::Printer& printer = print::CurrentPrinter();
    printer.SetDocumentName(forms::host().AppTitle());
    printer.PaintPicture(pic1.Canvas(), 250, 250, 10800, 9000);
    EndPrintJob("The larger view");
}

void frm3DViewer::FillPrinterList() { printers_.Fill(); }

}  // namespace suite
