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
#include <QTabBar>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "apps/hubara/tests/offscreen_app.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/swingara_program.h"
#include "main/library/design_choices.h"
#include "main/pricing/option_pickers.h"
#include "main/shell/hubara_program.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/qt/qt_host.h"

namespace hubara {
namespace {

using forms::Control;
using forms::Kind;

// Pixels the widget needs across for what it shows, as its style draws it;
// 0 for one that shows no text of its own.
int NeededWidth(const QWidget* w) {
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->wordWrap() ? 0 : l->sizeHint().width();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        // Without the style's least button width, which a short caption needs not.
        QString text = b->text();
        text.replace("&&", "\x01").remove('&').replace("\x01", "&");
        if (text.isEmpty()) return 0;
        const QStyle* s = b->style();
        return fm.horizontalAdvance(text) + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
               2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (auto* cb = qobject_cast<const QComboBox*>(w)) {
        int widest = cb->isEditable() ? fm.horizontalAdvance(cb->currentText()) : 0;
        for (int i = 0; i < cb->count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(cb->itemText(i)));
        if (widest == 0) return 0;
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = cb->isEditable();
        return cb->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), cb)
            .width();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
    // A tab strip shows every tab whole, without scroll arrows.
    if (auto* bar = w->findChild<QTabBar*>("tabs", Qt::FindDirectChildrenOnly))
        return bar->count() ? bar->sizeHint().width() : 0;
    return 0;
}

// Drawn over other controls by design.
bool Figure(const Control& c) { return c.GetKind() == Kind::Line || c.GetKind() == Kind::Shape; }

// Controls their form's own code places on others, not the layout: the
// preview's page picture
// (its resize runs it 900 twips under the scroll bar and past the form's
// bottom), and the far wall's marks of Fhd047f.
bool PlacedByItsForm(const forms::Form& form, const Control& c) {
    static const std::pair<const char*, const char*> kPlaced[] = {
        {"frmRTF", "picture1"}, {"Fhd047f", "lblPlm2"}, {"Fhd047f", "lblWall2"}};
    for (const auto& [f, name] : kPlaced)
        if (form.Name() == f && c.Path() == name) return true;
    return false;
}

// What is wrong with the shown form's layout, one line a fault.
std::vector<std::string> LayoutFaults(const qthost::QtHost& host, const forms::Form& form) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(form.Name() + ": " + text); };
    std::vector<std::pair<const Control*, const QWidget*>> shown;
    for (const Control* c : form.Controls()) {
        const QWidget* w = host.WidgetOf(*c);
        if (!w || !c->Shown() || Figure(*c)) continue;
        shown.emplace_back(c, w);
        if (const int need = NeededWidth(w); need > w->width())
            fault(c->Path() + " shows " + std::to_string(need) + " px of text in " +
                  std::to_string(w->width()) + " px");
        const QWidget* parent = w->parentWidget();
        const bool own =
            PlacedByItsForm(form, *c) || (c->Container() && PlacedByItsForm(form, *c->Container()));
        if (!own && parent && !parent->rect().contains(w->geometry())) {
            const Control* in = c->Container();
            fault(c->Path() + " lies outside " + (in ? in->Path() : std::string("the form")));
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, wa] = shown[i];
            const auto& [b, wb] = shown[j];
            if (PlacedByItsForm(form, *a) || PlacedByItsForm(form, *b)) continue;
            if (wa->parentWidget() == wb->parentWidget() &&
                wa->geometry().intersects(wb->geometry()))
                fault(a->Path() + " overlaps " + b->Path());
        }
    const QWidget* window = host.WindowOf(form);
    if (window &&
        (window->frameGeometry().width() > 1366 || window->frameGeometry().height() > 768))
        fault("its window is larger than 1366 x 768");
    return faults;
}

// The design choices on one of their pages, as a handle option opens them.
std::unique_ptr<forms::Form> DesignChoices(int page) {
    auto form = std::make_unique<Options3>();
    form->ShowOption = page;
    return form;
}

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
            // Answered from the event queue, so that a box the answer shows is
            // answered in turn.
            // The timer is the context: a call still queued when the test
            // ends is dropped with it instead of reaching a gone fixture.
            QTimer::singleShot(0, &answering_, [this] { AnswerModal(); });
        });
        answering_.start();
    }
    void TearDown() override {
        CloseAll();
        forms::SetRegistry(nullptr);
    }

    // The main menu ends the program when it closes.
    void CloseAll() {
        for (forms::Form* f : host_.OpenForms())
            basic::IgnoringErrors<forms::ProgramEnd>([f] { f->Unload(); });
        Unit() = UnitState{};
        Unit().ProgramFolder = home_.Path("");
        Unit().SettingsPath = home_.SettingsFile();
    }

    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages_.push_back(box->text().toStdString());
            box->defaultButton() ? box->defaultButton()->click() : box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            for (forms::Form* f : host_.OpenForms())
                if (host_.WindowOf(*f) == dialog) return (void)f->UserClose();
            dialog->reject();
        }
    }

    // Checks a shown form and writes its picture; each further tab of a tab
    // strip as well, as a click on it shows it.
    void Check(forms::Form& form, const std::string& file) {
        CheckAsShown(form, file);
        for (Control* c : form.Controls()) {
            auto* tabs = dynamic_cast<forms::TabStrip*>(c);
            if (!tabs || !tabs->Shown()) continue;
            for (int i = 2; i <= tabs->TabCount(); ++i) {
                SCOPED_TRACE(tabs->TabCaption(i));
                tabs->UserSelect(i);
                CheckAsShown(form, file + "_" + tabs->Name() + std::to_string(i));
            }
        }
    }
    void CheckAsShown(forms::Form& form, const std::string& file) {
        host_.SyncAll();
        QApplication::processEvents();
        const std::string png = (pictures_ / (file + ".png")).string();
        EXPECT_TRUE(host_.SavePng(form, png)) << png;
        for (const std::string& f : LayoutFaults(host_, form)) ADD_FAILURE() << f;
    }

    // Opens each form of the program's registry as the program would.
    void CheckRegistry(const forms::ProgramSpec& spec, const std::string& prefix = {}) {
        forms::SetRegistry(spec.forms);
        for (const std::string& name : spec.forms->Names()) {
            SCOPED_TRACE(name);
            forms::Form* form = forms::OpenForm(name);
            ASSERT_NE(form, nullptr);
            if (form->IsLoaded()) Check(*form, prefix + name);
            CloseAll();
        }
        forms::SetRegistry(nullptr);
    }

    testing::ProgramFolderFixture home_;
    qthost::QtHost host_;
    forms::ScopedHost scope_{host_};
    QTimer answering_;
    std::vector<std::string> messages_;
    const std::filesystem::path pictures_ =
        std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / "forms";
};

TEST_F(FormsLayoutUnderQt, EveryFormHubaraRegistersReadsWhole) { CheckRegistry(Program()); }

TEST_F(FormsLayoutUnderQt, EveryFormOfTheHeavyGlassProgramsReadsWhole) {
    const std::pair<const heavyglass::Program*, forms::ProgramSpec> programs[] = {
        {&heavyglass::kGlidara, heavyglass::ProgramSpecOf(heavyglass::kGlidara)},
        {&heavyglass::kSwingara, heavyglass::SwingaraProgram()},
        {&heavyglass::kAxlara, heavyglass::ProgramSpecOf(heavyglass::kAxlara)},
        {&heavyglass::kTurnara, heavyglass::ProgramSpecOf(heavyglass::kTurnara)},
        {&heavyglass::kFixara, heavyglass::ProgramSpecOf(heavyglass::kFixara)},
    };
    for (const auto& [program, spec] : programs) {
        SCOPED_TRACE(program->Binary);
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        heavyglass::Start() = heavyglass::StartState{};
        heavyglass::Start().Program = program;
        heavyglass::Start().ProgramFolder = home_.Path("");
        heavyglass::Start().SettingsPath = home_.SettingsFile();
        CheckRegistry(spec, std::string(program->Binary) + "_");
    }
    heavyglass::Start() = heavyglass::StartState{};
}

TEST_F(FormsLayoutUnderQt, EveryDialogReadsWhole) {
    using Factory = std::function<std::unique_ptr<forms::Form>()>;
    const std::pair<const char*, Factory> dialogs[] = {
        {"Options3_designs", [] { return DesignChoices(1); }},
        {"Options3_size", [] { return DesignChoices(2); }},
        {"Options3_combination", [] { return DesignChoices(3); }},
        {"frmLev", [] { return std::make_unique<frmLev>(); }},
        {"frmPlm", [] { return std::make_unique<frmPlm>(); }},
        {"frmTB", [] { return std::make_unique<frmTB>(); }},
        {"Steamf", [] { return std::make_unique<Steamf>(); }},
        {"frmOptButtress", [] { return std::make_unique<frmOptButtress>(); }},
        {"frmHardware", [] { return std::make_unique<frmHardware>(); }},
        {"PicForm", [] { return std::make_unique<PicForm>(); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<forms::Form> form = make();
        form->Show();
        if (form->IsLoaded()) Check(*form, name);
        CloseAll();
    }
}

}  // namespace
}  // namespace hubara
