// Every form the six programs register and every dialog they show, opened
// under the Qt host on an offscreen screen of 1366 x 768 as a dealer's
// laptop has it: each caption, text and entry fits its control as Qt draws
// it, no two visible controls overlap, each control lies inside its
// container, and the window fits the screen. Each form is written as a PNG
// into build/tests/forms/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <iostream>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "apps/hubara/tests/offscreen_app.h"
#include "heavyglass/common/start.h"
#include "main/library/customer_database.h"
#include "main/library/design_choices.h"
#include "main/library/order_header.h"
#include "main/pricing/find_stock.h"
#include "main/pricing/option_pickers.h"
#include "main/pricing/vglass.h"
#include "main/shell/hubara_program.h"
#include "main/shell/print_preview.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "platform/qt/qt_host.h"
#include "suite/glass_price.h"

namespace hubara {
namespace {

using forms::Control;
using forms::Kind;

// Pixels the widget needs across for what it shows, as its style draws it;
// 0 for one that shows no text of its own.
int NeededWidth(const QWidget* w) {
    const QFontMetrics fm(w->font());
    // A wrapped label counts as needing nothing across, because its text can run on to further
    // lines. Only widths are measured here, so a wrapped label that is too low for its lines
    // raises no fault.
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->wordWrap() ? 0 : l->sizeHint().width();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        // Without the style's least button width, which a short caption needs not.
        QString text = b->text();
        // In Qt a single ampersand marks the shortcut letter and a doubled one shows as an
        // ampersand. The doubled ones are parked on a control character while the single ones are
        // removed: "Save && E&xit" is measured as "Save & Exit".
        text.replace("&&", "\x01").remove('&').replace("\x01", "&");
        if (text.isEmpty()) return 0;
        const QStyle* s = b->style();
        return fm.horizontalAdvance(text) + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
               2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (auto* cb = qobject_cast<const QComboBox*>(w)) {
        // An editable box can show text that is not in its list, so that text is measured too.
        // Every entry counts, not just the chosen one, so the box must be wide enough for whatever
        // is picked.
        int widest = cb->isEditable() ? fm.horizontalAdvance(cb->currentText()) : 0;
        for (int i = 0; i < cb->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(cb->itemText(i)));
        if (widest == 0) return 0;
        // The style adds its frame and arrow to the text width. initFrom copies only what all
        // widgets have in common, so whether the box is editable has to be set separately.
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = cb->isEditable();
        return cb->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), cb)
            .width();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
    // Other widgets, line edits among them, end here and are never reported as too narrow.
    return 0;
}

// Drawn over other controls by design.
bool Figure(const Control& c) { return c.GetKind() == Kind::Line || c.GetKind() == Kind::Shape; }

// What is wrong with the shown form's layout, one line a fault.
std::vector<std::string> LayoutFaults(const qthost::QtHost& host, const forms::Form& form) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(form.Name() + ": " + text); };
    // The control gives the name for a fault and the widget gives the measured geometry.
    std::vector<std::pair<const Control*, const QWidget*>> shown;
    for (const Control* c : form.Controls()) {
        const QWidget* w = host.WidgetOf(*c);
        // Figures are left out before the list is filled, so they are exempt from the text,
        // container and overlap checks alike.
        if (!w || !c->Shown() || Figure(*c)) continue;
        shown.emplace_back(c, w);
        if (const int need = NeededWidth(w); need > w->width())
            fault(c->Path() + " shows " + std::to_string(need) + " px of text in " +
                  std::to_string(w->width()) + " px");
        const QWidget* parent = w->parentWidget();
        // A widget's geometry is in its parent's coordinates, so it compares directly with the
        // parent's rect. In a parent 100 wide, a control at x 90 with width 20 reaches 110 and is
        // reported.
        if (parent && !parent->rect().contains(w->geometry())) {
            const Control* in = c->Container();
            fault(c->Path() + " lies outside " + (in ? in->Path() : std::string("the form")));
        }
    }
    // Each pair is compared once. Only widgets with the same parent are compared, since their
    // geometries share one origin. Controls that merely touch do not intersect: one at x 0 with
    // width 100 and one at x 100 pass.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, wa] = shown[i];
            const auto& [b, wb] = shown[j];
            if (wa->parentWidget() == wb->parentWidget() &&
                wa->geometry().intersects(wb->geometry()))
                fault(a->Path() + " overlaps " + b->Path());
        }
    const QWidget* window = host.WindowOf(form);
    // The frame geometry includes the title bar and borders, so the window must fit the screen
    // together with them.
    if (window &&
        (window->frameGeometry().width() > 1366 || window->frameGeometry().height() > 768))
        fault("its window is larger than 1366 x 768");
    return faults;
}

// Each test opens forms on the shared host, passes them to Check and calls CloseAll before the
// next one, so no form meets the windows or unit state of the one before. A timer answers whatever
// modal window comes up meanwhile, as nobody is there to do it.
class FormsLayoutUnderQt : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::UseOffscreenApplication();
        CloseAll();
        InstallProgramSteps();
        std::filesystem::create_directories(pictures_);
        // A message box a form shows on opening is answered with its default.
        answering_.setInterval(20);
        // A form it shows modally is closed as its window's close button would.
        QObject::connect(&answering_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages_.push_back(box->text().toStdString());
                box->defaultButton() ? box->defaultButton()->click() : box->reject();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                // A modal window that belongs to an open form is closed through the form, so the
                // form's own closing steps run. The return ends the walk at once, as closing may
                // change the open forms. Other dialogs are simply rejected.
                for (forms::Form* f : host_.OpenForms())
                    if (host_.WindowOf(*f) == dialog) return (void)f->UserClose();
                dialog->reject();
            }
        });
        // The timer starts only once the application exists, because it needs the event loop to
        // fire.
        answering_.start();
    }
    void TearDown() override {
        CloseAll();
        forms::SetRegistry(nullptr);
    }

    // The main menu ends the program when it closes.
    void CloseAll() {
        // A ProgramEnd thrown by one form is swallowed here, so the forms after it are still
        // unloaded.
        for (forms::Form* f : host_.OpenForms())
            basic::IgnoringErrors<forms::ProgramEnd>([f] { f->Unload(); });
        // The state is reset after the forms are gone, so code run by their unloading still sees
        // the values they worked with.
        Unit() = UnitState{};
        Unit().ProgramFolder = home_.Path("");
        Unit().SettingsPath = home_.SettingsFile();
    }

    // Checks a shown form and writes its picture.
    void Check(forms::Form& form, const std::string& file) {
        host_.SyncAll();
        QApplication::processEvents();
        const std::string png = (pictures_ / (file + ".png")).string();
        // The picture is saved before the faults are reported, and the faults do not stop the
        // test, so a failing form leaves both its picture and its full list.
        EXPECT_TRUE(host_.SavePng(form, png)) << png;
        for (const std::string& f : LayoutFaults(host_, form)) ADD_FAILURE() << f;
    }

    // The order of these members matters: the scope and the timer's handler use the host, so they
    // are declared after it and destroyed before it.
    testing::ProgramFolderFixture home_;
    qthost::QtHost host_;
    forms::ScopedHost scope_{host_};
    QTimer answering_;
    std::vector<std::string> messages_;
    const std::filesystem::path pictures_ =
        std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / "forms";
};

TEST_F(FormsLayoutUnderQt, EveryRegisteredFormReadsWhole) {
    const forms::FormRegistry& registry = Forms();
    forms::SetRegistry(&registry);
    for (const std::string& name : registry.Names()) {
        SCOPED_TRACE(name);
        // Printed before opening, so if the test program crashes, the last name shows which form
        // it was on.
        std::cerr << name << "\n";
        forms::Form* form = forms::OpenForm(name);
        ASSERT_NE(form, nullptr);
        // A form may already be closed again when OpenForm returns, for instance by the timer;
        // there is then no window to measure.
        if (form->IsLoaded()) Check(*form, name);
        CloseAll();
    }
}

TEST_F(FormsLayoutUnderQt, EveryDialogReadsWhole) {
    using Factory = std::function<std::unique_ptr<forms::Form>()>;
    // These are made directly instead of by registry name. Factories delay each construction to
    // its turn, after the previous dialog was closed and the state reset.
    const std::pair<const char*, Factory> dialogs[] = {
        {"Options3", [] { return std::make_unique<Options3>(); }},
        {"FindStock", [] { return std::make_unique<FindStock>(); }},
        {"VGLASS", [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::One); }},
        {"VGLASS3",
         [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::ThreeEighths); }},
        {"VGLASS4",
         [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::Hybrid); }},
        {"frmLev", [] { return std::make_unique<frmLev>(); }},
        {"frmPlm", [] { return std::make_unique<frmPlm>(); }},
        {"frmTB", [] { return std::make_unique<frmTB>(); }},
        {"Steamf", [] { return std::make_unique<Steamf>(); }},
        {"frmOptButtress", [] { return std::make_unique<frmOptButtress>(); }},
        {"frmHardware", [] { return std::make_unique<frmHardware>(); }},
        {"PicForm", [] { return std::make_unique<PicForm>(); }},
        {"frmGlassPrice",
         [this] { return std::make_unique<suite::frmGlassPrice>(home_.Path("")); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        // The test owns the dialog, and CloseAll unloads it before the pointer frees it at the end
        // of the pass.
        std::unique_ptr<forms::Form> form = make();
        form->Show();
        if (form->IsLoaded()) Check(*form, name);
        CloseAll();
    }
}

TEST_F(FormsLayoutUnderQt, EveryHeavyGlassStartFormReadsWhole) {
    for (const heavyglass::ProgramDescriptor* program :
         {&heavyglass::kGlidara, &heavyglass::kSwingara, &heavyglass::kAxlara,
          &heavyglass::kTurnara, &heavyglass::kFixara}) {
        SCOPED_TRACE(program->Binary);
        // The program is chosen before its forms are opened and stays set for all of them, as
        // CloseAll resets the unit state but not this one.
        heavyglass::Start().Program = program;
        const forms::ProgramSpec spec = heavyglass::Program(*program);
        forms::SetRegistry(spec.forms);
        for (const std::string& name : spec.forms->Names()) {
            forms::Form* form = forms::OpenForm(name);
            ASSERT_NE(form, nullptr);
            // The program's name in front keeps pictures apart when two programs register a form
            // of the same name.
            Check(*form, std::string(program->Binary) + "_" + name);
            CloseAll();
        }
        heavyglass::Start() = heavyglass::StartState{};
    }
}

}  // namespace
}  // namespace hubara
