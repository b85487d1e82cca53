// Glidara's product form under the Qt host on the offscreen platform: the
// whole form is grabbed as build/tests/glidara_form.png (and with the
// unit height's note as glidara_form_note.png), and every list
// shown is wide enough for its longest entry and every control lies inside
// its container.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <filesystem>

#include "apps/hubara/tests/offscreen_app.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

struct GlidaraQtRun {
    GlidaraQtRun() {
        hubara::testing::UseOffscreenApplication();
        SharedVariables::Unit() = UnitState{};
        Start() = StartState{};
        Start().Program = &kGlidara;
        Start().SettingsPath = home / "Settings/Quorvex.ini";
    }
    ~GlidaraQtRun() { Start() = StartState{}; }

    sys::testing::TempProgramFolder home{sys::testing::TempProgramFolder::Fill::FromTemplate};
    qthost::QtHost host;
    forms::ScopedHost scope{host};
};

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

TEST(GlidaraUnderQt, TheProductFormReadsWhole) {
    GlidaraQtRun run;
    frmDereVevo form;
    form.Show();
    form.menus.mnuHelp->UserClick();  // the stock lites shown as well
    form.txtPanel.SetText("6");
    form.display();
    run.host.SyncAll();
    QApplication::processEvents();
    for (const forms::Control* c : form.Controls()) {
        const QWidget* w = run.host.WidgetOf(*c);
        if (!w || !c->Shown()) continue;
        if (auto* box = qobject_cast<const QComboBox*>(w)) {
            EXPECT_LE(NeededWidth(*box), w->width()) << c->Path();
        }
        if (const QWidget* parent = w->parentWidget()) {
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << c->Path();
        }
    }
    const auto png = std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / "glidara_form.png";
    EXPECT_TRUE(run.host.SavePng(form, png.string()));
    // Without the help the panels frame shows its note: the unit height's is the longest.
    form.menus.mnuHelp->UserClick();
    form.txtUnitHeight.SetFocus();
    run.host.SyncAll();
    QApplication::processEvents();
    const forms::Label& note = form.glassFrame.lblNote;
    ASSERT_TRUE(note.Shown());
    EXPECT_TRUE(run.host.WidgetOf(note)->parentWidget()->rect().contains(
        run.host.WidgetOf(note)->geometry()));
    EXPECT_TRUE(run.host.SavePng(form, (png.parent_path() / "glidara_form_note.png").string()));
    form.Unload();
}

}  // namespace
}  // namespace heavyglass
