// Swingara's start form and product form under the Qt host on the offscreen
// platform: the start window is grabbed as build/tests/swingara_start.png and
// the whole product form as build/tests/swingara_form.png, the boxes show
// what was entered, and the product form keeps its controls readable and in
// proportion from its smallest size to a large one. A priced door's parts
// view, glass detail view and cut-sheet viewer are grabbed as
// swingara_parts.png, swingara_glass.png and swingara_viewer.png, its recap
// page as swingara_recap.png.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <array>
#include <filesystem>
#include <map>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/extra_hardware.h"
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/start_door.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/qt/qt_host.h"

namespace heavyglass {
namespace {

// The window as it shows on the screen.
void Grab(qthost::QtHost& host, forms::Form& form, const char* file) {
    host.SyncAll();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    const std::string out = testing::PicturePath(file).string();
    ASSERT_TRUE(window->grab().save(QString::fromStdString(out), "PNG"));
    EXPECT_FALSE(QImage(QString::fromStdString(out)).isNull());
}

// Pixels a combo box needs across to show its longest item, as its style
// draws it.
int NeededWidth(const QComboBox& box) {
    const QFontMetrics fm(box.font());
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(box.itemText(i)));
    if (widest == 0) return 0;
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    return box.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), &box)
        .width();
}

// The combo boxes shown that cannot show their longest item, and the
// controls that leave their container, one line each.
std::vector<std::string> Faults(const qthost::QtHost& host, const forms::Form& form) {
    std::vector<std::string> faults;
    for (const forms::Control* c : form.Controls()) {
        const QWidget* w = host.WidgetOf(*c);
        if (!w || !c->Shown()) continue;
        if (auto* box = qobject_cast<const QComboBox*>(w); box && NeededWidth(*box) > w->width())
            faults.push_back(c->Path() + " needs " + std::to_string(NeededWidth(*box)) +
                             " px, has " + std::to_string(w->width()));
        if (const QWidget* parent = w->parentWidget();
            parent && !parent->rect().contains(w->geometry()))
            faults.push_back(c->Path() + " lies outside its container");
    }
    return faults;
}

// Each placed control's place as shares of the form's inside.
std::map<std::string, std::array<double, 2>> Shares(const forms::Form& form) {
    std::map<std::string, std::array<double, 2>> at;
    for (const forms::Control* c : form.Controls())
        if (c->HasPlace())
            at[c->Path()] = {c->Left() / form.ScaleWidth(), c->Top() / form.ScaleHeight()};
    return at;
}

class SwingaraUnderQt : public ::testing::Test {
  protected:
    testing::SwingaraQtRun run;
    qthost::QtHost& host = run.host;
};

TEST_F(SwingaraUnderQt, TheStartFormAndTheProductFormShowTheirEntries) {
    SwingaraStartDoor start;
    start.Show();
    start.cmbColor.SetListIndex(0);
    start.txtDoorWidth.SetText("28.4375");
    Grab(host, start, "swingara_start.png");
    auto* width = dynamic_cast<QLineEdit*>(host.WidgetOf(start.txtDoorWidth));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text(), "28.4375");

    frmSwingara form;
    form.Show();
    form.menus.mnuHelp->UserClick();  // the stock lites shown as well
    host.SyncAll();
    // The whole form, the buttons at its foot included, not only what the
    // window shows of it.
    EXPECT_TRUE(host.SavePng(form, testing::PicturePath("swingara_form.png").string()));
    form.Unload();
    start.Unload();
}

TEST_F(SwingaraUnderQt, TheFormReadsWholeFromItsSmallestSizeToALargeOne) {
    frmSwingara form;
    form.Show();
    form.menus.mnuHelp->UserClick();
    host.SyncAll();
    QApplication::processEvents();
    for (const std::string& f : Faults(host, form)) ADD_FAILURE() << "smallest: " << f;
    const double w = form.ScaleWidth(), h = form.ScaleHeight();
    const auto smallest = Shares(form);

    // The dealer draws the window larger: every control keeps its share.
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    form.SetScaleSize(w * 1.5, h * 1.25);
    host.SyncAll();
    QApplication::processEvents();
    for (const std::string& f : Faults(host, form)) ADD_FAILURE() << "large: " << f;
    for (const auto& [path, share] : Shares(form)) {
        EXPECT_NEAR(share[0], smallest.at(path)[0], 0.002) << path;
        EXPECT_NEAR(share[1], smallest.at(path)[1], 0.002) << path;
    }
    EXPECT_NEAR(form.viewer.pic1s.Left(),
                (form.viewer.Frame2.Width() - form.viewer.pic1s.Width()) / 2, 1)
        << "the preview stays centred in its frame";

    // And back to its smallest: a window drawn smaller scrolls, the form
    // stays as it was laid out.
    form.SetScaleSize(w, h);
    host.SyncAll();
    window->resize(window->width() / 2, window->height() / 2);
    QApplication::processEvents();
    EXPECT_GE(form.ScaleWidth(), w - 15);
    EXPECT_GE(form.ScaleHeight(), h - 15);
    for (const std::string& f : Faults(host, form)) ADD_FAILURE() << "smallest again: " << f;
    form.Unload();
}

// The door's small dialogs and the extra hardware over the product form,
// each saved as build/tests/swingara_<dialog>.png.
TEST_F(SwingaraUnderQt, TheDoorDialogsAndTheExtraHardwareReadWhole) {
    frmSwingara form;
    form.Show();
    form.txtDoorWidth.SetText("60");
    form.optFrench.UserClick();
    SharedVariables::Unit().xHardware[3] = 2;
    frmFrench french;
    frmLevelDetail level;
    level.Load();
    level.ForHeight = "80";
    level.AppliesTo = "Door Height";
    level.cmbLevelMovement.SetText("Fall");
    level.txtLevelValue.SetText("0.5");
    frmTbLocation towelBar;
    frmHardware hardware;
    for (auto [dialog, file] :
         {std::pair<forms::Form*, const char*>{&french, "swingara_french.png"},
          {&level, "swingara_level_detail.png"},
          {&towelBar, "swingara_tb_location.png"},
          {&hardware, "swingara_extra_hardware.png"}}) {
        SCOPED_TRACE(file);
        dialog->Show();
        if (dialog == &hardware) hardware.ShowPartPicture(10);
        host.SyncAll();
        QApplication::processEvents();
        EXPECT_TRUE(host.SavePng(*dialog, testing::PicturePath(file).string()));
        for (const std::string& f : Faults(host, *dialog)) ADD_FAILURE() << f;
        dialog->Unload();
    }
    form.Unload();
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes the process's allocations hold, those mapped on their own included.
size_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's allocator stands in for malloc's and counts its own.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// An unloaded form's window is deleted only once the event loop turns
// again (a start form's Continue unloads it from its own button's click);
// meanwhile it holds neither its painted picture nor its frames'.
TEST_F(SwingaraUnderQt, AnUnloadedFormsWindowLetsGoOfItsPicturesAtOnce) {
    SwingaraStartDoor start;
    start.Show();
    host.DoEvents();  // shown and painted, as the dealer sees it
    const QPointer<QWidget> window = host.WindowOf(start);
    ASSERT_TRUE(window);
    ASSERT_NE(window->backingStore(), nullptr);
    ASSERT_EQ(window->backingStore()->size(), window->size());
    size_t pictures = size_t(window->width()) * size_t(window->height()) * 4;
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (frame->isVisible()) pictures += size_t(frame->width()) * size_t(frame->height()) * 4;
    const size_t held = HeldBytes();
    start.Unload();
    ASSERT_TRUE(window) << "the window went at once";
    EXPECT_LE(window->backingStore()->size().width(), 1);
    EXPECT_GE(held - std::min(held, HeldBytes()), pictures * 9 / 10)
        << "held " << held << " bytes, pictures " << pictures;
}

// A priced door's parts view, glass detail view and cut-sheet viewer, with
// the recap page the viewer built, each as the dealer sees it.
TEST_F(SwingaraUnderQt, ThePricedDoorsViewsAndItsCutSheet) {
    SwingaraStartDoor start;
    start.Show();
    frmSwingara form;
    form.Show();
    SharedVariables::Unit().OptionsConfirmed = true;
    testing::EnterPlainDoor(form);
    form.display();
    {
        frmPartsShow parts;
        parts.Show();
        Grab(host, parts, "swingara_parts.png");
        EXPECT_GT(parts.plv.ItemCount(), 0);
        parts.Unload();
    }
    {
        frmGlassShow glass;
        glass.Show();
        Grab(host, glass, "swingara_glass.png");
        EXPECT_EQ(glass.ShownLite(), 1);
        glass.Unload();
    }
    frmMLine viewer;
    viewer.Show();
    ASSERT_TRUE(viewer.Complete());
    Grab(host, viewer, "swingara_viewer.png");
    ASSERT_GT(viewer.PageCount(), 2);
    const auto recap = draw::LoadSavedPage(viewer.Doc().RecapPicture);
    ASSERT_TRUE(recap);
    recap->SavePng(testing::PicturePath("swingara_recap.png").string());
    viewer.Unload();
    form.Unload();
    start.Unload();
}

}  // namespace
}  // namespace heavyglass
