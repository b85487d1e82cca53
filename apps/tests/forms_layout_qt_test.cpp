// Every form the six programs register and every dialog they show, opened
// under the Qt host on an offscreen screen of 1366 x 768 as a dealer's
// laptop has it: each caption, text and entry fits its control as Qt draws
// it, no two visible controls overlap, each control lies inside its
// container, and the form shows whole in the inside its window has there
// within its title bar and borders, menu bar included. Each form is written as a PNG
// into build/tests/forms/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "apps/hubara/tests/offscreen_app.h"
#include "apps/tests/heavyglass_registries.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/extra_hardware.h"
#include "heavyglass/common/dialogs/notch.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/pivot/turnara_program.h"
#include "heavyglass/pivothinge/axlara_program.h"
#include "heavyglass/roller/glidara_program.h"
#include "main/library/design_choices.h"
#include "main/pricing/find_stock.h"
#include "main/pricing/option_pickers.h"
#include "main/pricing/vglass.h"
#include "main/shell/hubara_program.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/db/connection.h"
#include "platform/draw/canvas.h"
#include "platform/forms/layout.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/widget_kinds.h"
#include "suite/customer_database.h"
#include "suite/customers.h"
#include "suite/frm_3d_viewer.h"
#include "suite/glass_price.h"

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

int Px(double twips) { return static_cast<int>(std::lround(twips / draw::kTwipsPerPixel)); }

// Drawn over other controls by design.
bool Figure(const Control& c) { return c.GetKind() == Kind::Line || c.GetKind() == Kind::Shape; }

// A picture inside a picture is a page its viewport scrolls: larger than
// it by design.
bool ScrolledPage(const Control& c) {
    return c.GetKind() == Kind::PictureBox && c.Container() &&
           c.Container()->GetKind() == Kind::PictureBox;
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
        if (w->width() > 1366) fault(c->Path() + " is wider than the screen");
        if (const int need = NeededWidth(w); need > w->width())
            fault(c->Path() + " shows " + std::to_string(need) + " px of text in " +
                  std::to_string(w->width()) + " px");
        // The check a scenario's print makes: a caption cut or changed on
        // the way to the widget.
        const qthost::KindAdapter* kind = qthost::AdapterOf(c->GetKind());
        if (const auto held = c->Get("Caption"); kind && kind->shown && held)
            if (const auto seen =
                    kind->shown(const_cast<Control&>(*c), const_cast<QWidget*>(w), "caption");
                seen && *seen != *held)
                fault(c->Path() + " shows \"" + *seen + "\" where the model holds \"" + *held +
                      "\"");
        const QWidget* parent = w->parentWidget();
        if (parent && !ScrolledPage(*c) && !parent->rect().contains(w->geometry())) {
            const Control* in = c->Container();
            fault(c->Path() + " lies outside " + (in ? in->Path() : std::string("the form")));
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [a, wa] = shown[i];
            const auto& [b, wb] = shown[j];
            if (wa->parentWidget() == wb->parentWidget() &&
                wa->geometry().intersects(wb->geometry()))
                fault(a->Path() + " overlaps " + b->Path());
        }
    // The window shrinks to the screen and scrolls what it cannot show: what
    // counts is the inside the form asks for, with the menu bar Qt draws.
    // PicForm is drawn on, never shown: its picture is a shop drawing's size.
    const QWidget* window = host.WindowOf(form);
    if (window && form.Name() != "PicForm") {
        const auto* bar = window->findChild<const QMenuBar*>();
        const int width = Px(form.ScaleWidth());
        const int height =
            Px(form.ScaleHeight()) + (bar && bar->isVisible() ? bar->sizeHint().height() : 0);
        const int room[] = {Px(forms::Layout::kScreenWidth), Px(forms::Layout::kScreenHeight)};
        if (width > room[0] || height > room[1])
            fault("its inside is " + std::to_string(width) + " x " + std::to_string(height) +
                  " px, more than the " + std::to_string(room[0]) + " x " +
                  std::to_string(room[1]) + " a laptop's window has");
        if (const int title = qthost::TitleWidth(*window); window->frameGeometry().width() < title)
            fault("its window is " + std::to_string(window->frameGeometry().width()) +
                  " px wide, its title \"" + form.Caption() + "\" needs " + std::to_string(title));
        if (Px(form.Width()) > Px(forms::Layout::kScreenOuterWidth))
            fault("it is " + std::to_string(Px(form.Width())) + " px wide, more than the screen");
    }
    return faults;
}

// The cells of a list view's rows that its columns cut off, one line each.
std::vector<std::string> CutCells(const QWidget* w) {
    std::vector<std::string> cut;
    auto* view = qobject_cast<const QTreeView*>(w);
    if (!view || !view->model()) return cut;
    const QFontMetrics fm(view->font());
    const QAbstractItemModel& rows = *view->model();
    // The cell's margins on both sides, as the style pads an item.
    const int pad =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QString text = rows.index(r, c).data().toString();
            if (fm.horizontalAdvance(text) + pad > view->columnWidth(c))
                cut.push_back("row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) +
                              " \"" + text.toStdString() + "\"");
        }
    return cut;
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
            for (forms::Form* f : host_.OpenForms()) {
                if (host_.WindowOf(*f) != dialog) continue;
                // The glass-price chooser closes only with a row ticked.
                for (Control* c : f->Controls())
                    if (auto* row = dynamic_cast<forms::OptionButton*>(c);
                        row && c->Name() == "opt" && c->Shown() && c->Enabled()) {
                        row->UserClick();
                        break;
                    }
                return (void)f->UserClose();
            }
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

    // Shows each dialog as its opener would and checks it.
    template <size_t N>
    void CheckDialogs(
        const std::pair<const char*, std::function<std::unique_ptr<forms::Form>()>> (&dialogs)[N],
        const std::string& prefix = {}) {
        for (const auto& [name, make] : dialogs) {
            SCOPED_TRACE(name);
            std::unique_ptr<forms::Form> form = make();
            form->Show();
            EXPECT_TRUE(form->IsLoaded());
            if (form->IsLoaded()) Check(*form, prefix + name);
            CloseAll();
        }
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
    apps_testing::ForEachHeavyGlassProgram(
        home_.Path(""), home_.SettingsFile(),
        [this](const heavyglass::Program& program, const forms::ProgramSpec& spec) {
            CheckRegistry(spec, std::string(program.Binary) + "_");
        });
}

// A dealer with a larger screen makes the window larger: the resizer moves
// and sizes every control with it, none over another or cut off.
TEST_F(FormsLayoutUnderQt, AProductFormEnlargedKeepsEveryControlWhole) {
    heavyglass::Start() = heavyglass::StartState{};
    heavyglass::Start().Program = &heavyglass::kSwingara;
    heavyglass::Start().SettingsPath = home_.SettingsFile();
    const std::pair<forms::ProgramSpec, const char*> forms[] = {
        {Program(), "Lmb070f"},
        {Program(), "Fhd241f"},
        {heavyglass::SwingaraProgram(), "frmSwingara"}};
    for (const auto& [spec, name] : forms) {
        SCOPED_TRACE(name);
        forms::SetRegistry(spec.forms);
        forms::Form* form = forms::OpenForm(name);
        ASSERT_TRUE(form && form->IsLoaded());
        auto reach = [form] {
            double right = 0, bottom = 0;
            for (const Control* c : form->ChildrenOf(nullptr)) {
                if (!c->HasPlace() || !c->Shown()) continue;
                right = std::max(right, c->Left() + c->Width());
                bottom = std::max(bottom, c->Top() + c->Height());
            }
            return std::pair(right, bottom);
        };
        const auto [right, bottom] = reach();
        form->Move(0, 0, form->Width() * 1.5, form->Height() * 1.4);
        // The controls spread over the larger inside.
        EXPECT_GT(reach().first, right * 1.4);
        EXPECT_GT(reach().second, bottom * 1.3);
        host_.SyncAll();
        QApplication::processEvents();
        EXPECT_TRUE(
            host_.SavePng(*form, (pictures_ / (std::string(name) + "_enlarged.png")).string()));
        for (const std::string& f : forms::testing::PlaceFaults(*form)) ADD_FAILURE() << f;
        CloseAll();
    }
    forms::SetRegistry(nullptr);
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
    CheckDialogs(dialogs);
}

// The dialogs each heavy-glass program opens from its product form, with
// the names and captions that program gives them.
TEST_F(FormsLayoutUnderQt, EveryHeavyGlassDialogReadsWhole) {
    using Factory = std::function<std::unique_ptr<forms::Form>()>;
    const std::pair<const char*, Factory> dialogs[] = {
        {"frmHardware", [] { return std::make_unique<heavyglass::frmHardware>(); }},
        {"frmDeducts", [] { return std::make_unique<heavyglass::frmDeducts>(); }},
        {"frmFrench", [] { return std::make_unique<heavyglass::frmFrench>(); }},
        {"frmLevelDetail", [] { return std::make_unique<heavyglass::frmLevelDetail>(); }},
        {"frmTbLocation", [] { return std::make_unique<heavyglass::frmTbLocation>(); }},
        {"frmOptions", [] { return std::make_unique<heavyglass::frmOptions>(); }},
        {"frmNotch", [] { return std::make_unique<heavyglass::frmNotch>(); }},
        {"frmGlassShow", [] { return std::make_unique<heavyglass::frmGlassShow>(); }},
    };
    apps_testing::ForEachHeavyGlassProgram(
        home_.Path(""), home_.SettingsFile(),
        [&](const heavyglass::Program& program, const forms::ProgramSpec& spec) {
            forms::SetRegistry(spec.forms);
            CheckDialogs(dialogs, std::string(program.Binary) + "_");
            forms::SetRegistry(nullptr);
        });
}

// The dialogs that need something to show: the calculators and the price
// form a glass-price file, the larger view a scene with a door in it.
TEST_F(FormsLayoutUnderQt, DialogsWithTheirContentReadWhole) {
    heavyglass::scene::PlanModel& scene = heavyglass::scene::Scene();
    heavyglass::scene::ClearScene(scene);
    heavyglass::scene::PlanElement door;
    door.Kind = "Door";
    door.Width = 36;
    door.Height = 80;
    door.RunMode = 4;
    heavyglass::scene::AddPanelToScene(scene, door);
    heavyglass::scene::HeavyGlassScene view;
    using Factory = std::function<std::unique_ptr<forms::Form>()>;
    const std::pair<const char*, Factory> dialogs[] = {
        {"FindStock", [] { return std::make_unique<FindStock>(); }},
        {"VGLASS", [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::One); }},
        {"VGLASS3",
         [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::ThreeEighths); }},
        {"VGLASS4",
         [] { return std::make_unique<VendorGlassForm>(VendorGlassForm::Kind::Hybrid); }},
        // As the main menu opens it to edit every price.
        {"frmGlassPrice",
         [this] {
             auto form = std::make_unique<suite::frmGlassPrice>(home_.Path(""));
             form->ShowAll = true;
             return form;
         }},
        {"frm3DViewer", [&view] { return std::make_unique<suite::frm3DViewer>(view); }},
    };
    CheckDialogs(dialogs);
    heavyglass::scene::ClearScene(scene);
}

// The customer database as a dealer works in it: customers listed, one
// chosen (its rows under the shortened list), then the choice cancelled
// (the list long again), and a new customer being added.
TEST_F(FormsLayoutUnderQt, TheCustomerDatabaseReadsWholeWithACustomerChosen) {
    suite::WithCustomerDb([](db::Connection& c) {
        for (const char* number : {"100", "200", "300"})
            c.Execute(
                "INSERT INTO CustomerData1 VALUES ('ACME GLASS AND MIRROR', ?, 'B500C450', "
                "'TULSA', 'OK')",
                {number});
        return 0;
    });
    // Shown modally, as the main menu and the order header open it.
    answering_.stop();
    bool checked = false;
    QTimer::singleShot(50, &answering_, [&] {
        suite::frmData* dialog = nullptr;
        for (forms::Form* f : host_.OpenForms())
            if (f->Name() == "frmData") dialog = static_cast<suite::frmData*>(f);
        if (!dialog) return;
        EXPECT_GE(dialog->lv.ItemCount(), 3);
        Check(*dialog, "frmData_listed");
        dialog->lv.UserItemClick(2);
        EXPECT_EQ(dialog->mode, 1);
        Check(*dialog, "frmData_chosen");
        for (const std::string& cell : CutCells(host_.WidgetOf(dialog->lv)))
            ADD_FAILURE() << "frmData: lv cuts off " << cell;
        dialog->cmdCancel.UserClick();
        Check(*dialog, "frmData_cancelled");
        dialog->mnuAddCustomer.UserClick();
        Check(*dialog, "frmData_adding");
        checked = true;
        dialog->UserClose();
    });
    suite::data().Init(home_.Path(""));
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace hubara
