// Glidara's options and clamp dialogs under the Qt host on the offscreen
// platform, over its product form: each window is grabbed as
// build/tests/glidara_<dialog>.png so that a person can read every caption,
// and no shown list is narrower than its longest entry.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <filesystem>

#include "apps/swingara/tests/qt_run.h"
#include "heavyglass/common/dialogs/clamps.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/roller/frm_dere_vevo.h"

namespace heavyglass {
namespace {

class GlidaraDialogsUnderQt : public ::testing::Test {
  protected:
    GlidaraDialogsUnderQt() {
        product.Show();
        product.txtPanel.SetText("6");
        product.txtDrHeight.SetText("78");
        product.display();
    }
    ~GlidaraDialogsUnderQt() override { product.Unload(); }
    void Grab(forms::Form& form, const char* file) {
        form.Show();
        host.SyncAll();
        QWidget* window = host.WindowOf(form);
        ASSERT_NE(window, nullptr);
        for (const forms::Control* c : form.Controls()) {
            const auto* box = qobject_cast<const QComboBox*>(host.WidgetOf(*c));
            if (!box || !c->Shown()) continue;
            const QFontMetrics fm(box->font());
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, fm.horizontalAdvance(box->itemText(i)));
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            const int needed =
                box->style()
                    ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), box)
                    .width();
            EXPECT_LE(needed, box->width()) << c->Path();
        }
        const auto out = testing::PicturePath(file);
        ASSERT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
        EXPECT_FALSE(QImage(QString::fromStdString(out.string())).isNull());
        form.Unload();
    }

    testing::SwingaraQtRun run{kGlidara};
    qthost::QtHost& host = run.host;
    frmDereVevo product;
};

TEST_F(GlidaraDialogsUnderQt, Options) {
    frmOptions options;
    options.Show();
    options.CPullOpt2.SetListIndex(options.CPullOpt2.FindEntry("27\" SingleSided-Pull"));
    Grab(options, "glidara_options.png");
}

TEST_F(GlidaraDialogsUnderQt, ClampsOnTheNotchedFixedPanel) {
    PanelNotch notch;
    notch.Seat = 6, notch.Rise = 10;
    product.SetPanelNotch(0, notch);
    SharedVariables::Unit().AtBtm = 3;
    frmClamps clamps;
    clamps.Show();
    // The strip: the fixed panel, the door, the extra panel.
    clamps.StripMouseMove(30, 40);
    clamps.StripClick();
    ASSERT_EQ(clamps.ll.Caption(), "Fixed(0)L");
    clamps.cmbClampType.SetListIndex(1);
    clamps.cmbClampLocation.SetListIndex(clamps.cmbClampLocation.FindEntry("Seat(5)"));
    Grab(clamps, "glidara_clamps.png");
}

}  // namespace
}  // namespace heavyglass
