/*
 * Delivers scenario commands to live widgets as Qt test events and falls back to the model's user
 * event where a control has no visible widget. For each command the input object finds the widget
 * and its adapter, sends the event, raises what a handler threw and lets the event queue settle.
 * Guard keeps an exception while Qt is delivering and RaiseKept throws it again outside, so a
 * RaiseKept belongs after each delivery, before the command goes on. A handler may destroy the
 * widget it was called from, which is why the double click and the drop-down pick hold a QPointer.
 */
#include "platform/qt/widget_script.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "platform/forms/controls.h"
#include "platform/qt/form_window.h"
#include "platform/qt/widget_kinds.h"

namespace qthost {

using forms::Control;

namespace {

// The key a key code of the forms names, with the text it types.
struct QtKey {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    // Empty when the key types nothing, as for arrow and function keys, or a letter or digit held
    // with Ctrl or Alt.
    QString text;
};

// Letters, digits, pad digits and function keys map by their offset in a range, the rest through
// the table. An unlisted code gives nothing, and Key then uses the model's event.
std::optional<QtKey> KeyFor(int code, int shift) {
    QtKey k;
    if (shift & forms::vbShiftMask) k.modifiers |= Qt::ShiftModifier;
    if (shift & forms::vbCtrlMask) k.modifiers |= Qt::ControlModifier;
    if (shift & forms::vbAltMask) k.modifiers |= Qt::AltModifier;
    // Text goes along only without Ctrl and Alt, so Ctrl with 65 is a command and types no letter.
    // Alone, 65 types a; with Shift it types A.
    const bool plain = !(shift & (forms::vbCtrlMask | forms::vbAltMask));
    const bool upper = (shift & forms::vbShiftMask) != 0;
    if (code >= 'A' && code <= 'Z') {
        k.key = static_cast<Qt::Key>(Qt::Key_A + (code - 'A'));
        if (plain) k.text = QChar(upper ? code : code - 'A' + 'a');
        return k;
    }
    if (code >= '0' && code <= '9') {
        k.key = static_cast<Qt::Key>(Qt::Key_0 + (code - '0'));
        if (plain) k.text = QChar(code);
        return k;
    }
    // The codes name keys, not characters: 97 gives the pad's 1 here, although it is also the
    // character code of a lower-case a.
    if (code >= 96 && code <= 105) {
        k.key = static_cast<Qt::Key>(Qt::Key_0 + (code - 96));
        k.modifiers |= Qt::KeypadModifier;
        if (plain) k.text = QChar('0' + code - 96);
        return k;
    }
    // 115 is three past the first, so it gives F4.
    if (code >= 112 && code <= 123) {
        k.key = static_cast<Qt::Key>(Qt::Key_F1 + (code - 112));
        return k;
    }
    struct Named {
        int code;
        Qt::Key key;
        char text;
        bool keypad;
    };
    static const Named named[] = {
        {forms::vbKeyReturn, Qt::Key_Return, '\r', false},
        {forms::vbKeyEscape, Qt::Key_Escape, '\x1b', false},
        {forms::vbKeyTab, Qt::Key_Tab, '\t', false},
        {forms::vbKeyBack, Qt::Key_Backspace, '\b', false},
        {forms::vbKeySpace, Qt::Key_Space, ' ', false},
        {forms::vbKeyDelete, Qt::Key_Delete, 0, false},
        {forms::vbKeyLeft, Qt::Key_Left, 0, false},
        {forms::vbKeyUp, Qt::Key_Up, 0, false},
        {forms::vbKeyRight, Qt::Key_Right, 0, false},
        {forms::vbKeyDown, Qt::Key_Down, 0, false},
        {36, Qt::Key_Home, 0, false},
        {35, Qt::Key_End, 0, false},
        {33, Qt::Key_PageUp, 0, false},
        {34, Qt::Key_PageDown, 0, false},
        {45, Qt::Key_Insert, 0, false},
        {190, Qt::Key_Period, '.', false},
        {110, Qt::Key_Period, '.', true},
        {189, Qt::Key_Minus, '-', false},
        {109, Qt::Key_Minus, '-', true},
        {191, Qt::Key_Slash, '/', false},
        {111, Qt::Key_Slash, '/', true},
    };
    for (const Named& n : named) {
        if (n.code != code) continue;
        k.key = n.key;
        if (n.keypad) k.modifiers |= Qt::KeypadModifier;
        // Tab keeps its text even with Ctrl or Alt. With Shift it becomes Key_Backtab, the
        // separate key Qt reports for Shift+Tab; the Shift modifier stays set.
        if (n.text && (plain || n.key == Qt::Key_Tab)) k.text = QChar(n.text);
        if (n.key == Qt::Key_Tab && (shift & forms::vbShiftMask)) k.key = Qt::Key_Backtab;
        return k;
    }
    return std::nullopt;
}

// Empty also for a widget with no entry, so Replace then neither selects nor clears anything.
QString EntryText(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* page = qobject_cast<QPlainTextEdit*>(w)) return page->toPlainText();
    return {};
}

// An empty line counts as fully selected. For a page only the lengths are compared, because Qt's
// selectedText gives paragraph separators where toPlainText gives line feeds. A combo without an
// editable line gives false.
bool AllSelected(QWidget* w) {
    QLineEdit* line = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) line = combo->lineEdit();
    if (line) return line->selectedText() == line->text();
    if (auto* page = qobject_cast<QPlainTextEdit*>(w))
        return page->textCursor().selectedText().size() == page->toPlainText().size();
    return false;
}

}  // namespace

// The scenario's commands as Qt's input events on the control's widget; a
// control without one (a menu) takes the model's user event.
class WidgetInput final : public forms::UserInput {
  public:
    explicit WidgetInput(WidgetScriptHost& host) : host_(host) {}

    void Enter(Control& c) override {
        const KindAdapter* kind = AdapterOf(c.GetKind());
        QWidget* w = WidgetOf(c);
        // A menu has no adapter, so kind is read only once a widget has been found; the other
        // commands keep the same order.
        if (!w) return UserInput::Enter(c);
        Click(ClickAt(*kind, w));
    }

    void Replace(Control& c, const std::string& text) override {
        QWidget* w = WidgetOf(c);
        if (!w) return UserInput::Replace(c, text);
        // What the box holds is selected first, as a dealer does, so the
        // keys replace it.
        if (!EntryText(w).isEmpty() && !AllSelected(w)) Keys(w, Qt::Key_A, Qt::ControlModifier);
        // With new text the first key typed replaces the selection; with empty text there is no
        // such key, so Backspace removes it.
        if (text.empty() && !EntryText(w).isEmpty()) Keys(w, Qt::Key_Backspace, {});
        for (QChar ch : Q(text)) {
            QTest::sendKeyEvent(QTest::Click, w, QTest::asciiToKey(ch.toLatin1()), QString(ch), {});
            host_.RaiseKept();
            // A handler run by the key may unload the form or move the focus. The remaining
            // characters are then dropped, not sent to a box that was left.
            if (!c.Parent().IsLoaded() || QApplication::focusWidget() != w) break;
        }
        Settle();
    }

    void Key(Control& c, int code, int shift) override {
        QWidget* w = WidgetOf(c);
        const std::optional<QtKey> k = KeyFor(code, shift);
        if (!w || !k) return UserInput::Key(c, code, shift);
        QTest::sendKeyEvent(QTest::Click, w, k->key, k->text, k->modifiers);
        host_.RaiseKept();
        Settle();
    }

    void Pick(Control& c, int i) override {
        const KindAdapter* kind = AdapterOf(c.GetKind());
        QWidget* w = WidgetOf(c);
        if (!w || !kind->entryAt) return UserInput::Pick(c, i);
        ClickTarget at = kind->entryAt(w, i);
        // Fails the scenario instead of passing over the command, so a pick of an entry that is
        // not there cannot go unnoticed.
        if (!at.widget) throw std::runtime_error("pick: " + c.Path() + " shows no such entry");
        if (auto* combo = qobject_cast<QComboBox*>(w)) return Choose(c, *combo, at, i);
        Click(at);
    }

    void Click(Control& c) override {
        const KindAdapter* kind = AdapterOf(c.GetKind());
        QWidget* w = WidgetOf(c);
        if (!w) return UserInput::Click(c);
        Click(ClickAt(*kind, w));
    }

    void DblClick(Control& c) override {
        const KindAdapter* kind = AdapterOf(c.GetKind());
        QWidget* w = WidgetOf(c);
        if (!w) return UserInput::DblClick(c);
        DoubleClick(ClickAt(*kind, w));
    }

    void DblClickEntry(Control& c, int i) override {
        const KindAdapter* kind = AdapterOf(c.GetKind());
        QWidget* w = WidgetOf(c);
        // A combo's entry target is the button that opens its list, so a double click there would
        // not reach the entry; the model's event is used.
        if (!w || !kind->entryAt || qobject_cast<QComboBox*>(w))
            return UserInput::DblClickEntry(c, i);
        DoubleClick(kind->entryAt(w, i));
    }

    void Focus(Control& c) override {
        QWidget* w = WidgetOf(c);
        if (!w) return UserInput::Focus(c);
        // Sets the focus without a mouse press, so unlike Enter it does not click the control.
        // Settle raises whatever a focus handler threw.
        w->setFocus(Qt::OtherFocusReason);
        Settle();
    }

    void Close(forms::Form& f) override {
        QWidget* window = host_.WindowOf(f);
        if (!window) return UserInput::Close(f);
        window->close();
        host_.RaiseKept();
        Settle();
    }

    std::optional<std::string> ShownOtherwise(Control& c, const std::string& property,
                                              const std::string& value) override {
        // Asks the host directly, because the private WidgetOf drops hidden widgets and a hidden
        // control must still be compared.
        QWidget* w = host_.WidgetOf(c);
        const KindAdapter* kind = AdapterOf(c.GetKind());
        if (!w || !kind) return std::nullopt;
        std::optional<std::string> shown;
        // isHidden tells the widget's own state: a control on a hidden parent was not hidden
        // itself and still reads as visible, where isVisible would say no.
        if (property == "visible")
            shown = forms::BoolText(!w->isHidden());
        else if (property == "enabled")
            shown = forms::BoolText(!w->testAttribute(Qt::WA_Disabled));
        else if (kind->shown)
            shown = kind->shown(c, w, property);
        if (!shown || *shown == value) return std::nullopt;
        return shown;
    }

    std::optional<std::string> ShownOtherwise(forms::Form& f, const std::string& property,
                                              const std::string& value) override {
        QWidget* window = host_.WindowOf(f);
        if (!window || property != "caption") return std::nullopt;
        const std::string shown = S(window->windowTitle());
        if (shown == value) return std::nullopt;
        return shown;
    }

    void Settle() override {
        // Work done in one round may post events that the next delivers; the fixed count keeps
        // handlers that post without end from holding the script here.
        for (int i = 0; i < 3; ++i) {
            host_.EventsDone();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // Deferred deletions need this explicit call, since processEvents may leave them pending.
        // Widget pointers taken before Settle may dangle after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The topmost window takes the dealer's input, as it would on coming up.
        if (forms::Form* f = host_.ActiveForm())
            if (QWidget* window = host_.WindowOf(*f); window && window->isVisible()) {
                // The wait ends after 2000 ms at most and its result is ignored, so a desktop that
                // refuses activation slows the scenario but does not fail it.
                if (!window->isActiveWindow()) {
                    window->activateWindow();
                    (void)QTest::qWaitForWindowActive(window, 2000);
                }
            }
        host_.RaiseKept();
    }

  private:
    // The control's widget where it shows, scrolled into the window's sight.
    QWidget* WidgetOf(Control& c) {
        QWidget* w = host_.WidgetOf(c);
        // isVisible is also false when a parent is hidden, so a control on a hidden container
        // takes the model's event.
        if (!w || !w->isVisible()) return nullptr;
        return w;
    }

    void Click(const ClickTarget& at) {
        if (!at.widget) return;
        QTest::mouseClick(at.widget, Qt::LeftButton, {}, at.at);
        host_.RaiseKept();
        Settle();
    }

    // Two clicks and the double click between, as a dealer's mouse gives them.
    void DoubleClick(const ClickTarget& at) {
        if (!at.widget) return;
        // The first click's handler may delete the widget, so each later step tests the pointer.
        // Settle waits for the last release, which keeps posted work from running between the
        // clicks.
        QPointer<QWidget> w = at.widget;
        QTest::mouseClick(w, Qt::LeftButton, {}, at.at);
        host_.RaiseKept();
        if (w) QTest::mouseDClick(w, Qt::LeftButton, {}, at.at);
        host_.RaiseKept();
        if (w) QTest::mouseRelease(w, Qt::LeftButton, {}, at.at);
        host_.RaiseKept();
        Settle();
    }

    // A list that drops down opens on its button's click; the entry is then
    // reached with the arrow keys and taken with Enter (the list takes no
    // click for a moment after it opened under the mouse).
    void Choose(Control& c, QComboBox& combo, const ClickTarget& button, int i) {
        QPointer<QComboBox> guard = &combo;
        Click(button);
        // Click settles the queue, which may have freed the combo and its view; the guard is
        // tested before either is touched again.
        if (!guard) return;
        QAbstractItemView* view = combo.view();
        if (!view->isVisible())
            throw std::runtime_error("pick: the list of " + c.Path() + " did not drop down");
        const int from = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
        // With no current row, Home goes to row 0, where the count below starts. For entry 2 that
        // means Home and two Downs; from row 4 to entry 1, three Ups.
        if (from < 0) Keys(view, Qt::Key_Home, {});
        for (int k = std::max(from, 0); guard && k != i && view->isVisible(); k += k < i ? 1 : -1)
            Keys(view, k < i ? Qt::Key_Down : Qt::Key_Up, {});
        if (guard && view->isVisible()) Keys(view, Qt::Key_Return, {});
        Settle();
    }

    // Does not settle, so a caller can send several keys in a row and must call Settle after the
    // last.
    void Keys(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(w, key, modifiers);
        host_.RaiseKept();
    }

    WidgetScriptHost& host_;
};

// input_ is declared before script_, so it exists when script_ takes the reference and outlives it
// on destruction. WidgetInput only stores the host, which is still under construction here.
WidgetScriptHost::WidgetScriptHost(std::ostream& out)
    : input_(std::make_unique<WidgetInput>(*this)), script_(out, *this, *input_) {}

// Defined here because unique_ptr needs the complete WidgetInput to delete it, and the header only
// declares that class.
WidgetScriptHost::~WidgetScriptHost() = default;

int WidgetScriptHost::Run(std::istream& scenario, const std::string& source,
                          const forms::ProgramSpec& spec, const std::vector<std::string>& args,
                          std::ostream& err) {
    return script_.Run(scenario, source, spec, args, err);
}

forms::MsgBoxResult WidgetScriptHost::MsgBox(const forms::MessageBox& box) {
    return script_.MsgBox(box);
}

std::string WidgetScriptHost::InputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    return script_.InputBox(prompt, title, defaultText);
}

std::optional<std::string> WidgetScriptHost::FileDialogBox(const forms::FileDialog& dlg) {
    return script_.FileDialogBox(dlg);
}

void WidgetScriptHost::PopupMenu(forms::Form& f, forms::Menu& menu, double x, double y) {
    script_.PopupMenu(f, menu, x, y);
}

// The dialog shows modal over the others, and the commands that follow go to
// it until it closes, as the dealer's would.
void WidgetScriptHost::ShowModal(forms::Form& f) {
    FormWindow* w = WindowFor(f, true);
    w->SyncAll();
    // Set before show, because Qt applies a changed modality to a visible window only after it is
    // hidden and shown again.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    w->SyncFocus();
    input_->Settle();
    script_.ShowModal(f);
}

// Forms unloaded meanwhile are freed after the command, as the script host
// frees them: the command still reads the form it acted on.
void WidgetScriptHost::Guard(const std::function<void()>& call) {
    if (kept_) return;  // the run stops at the first
    try {
        call();
        // Sent keys are flushed only by the outermost call, when no handler is running, and inside
        // the try so that their errors are kept too.
        if (forms::DispatchDepth() == 0)
            if (forms::Form* f = ActiveForm()) f->FlushSentKeys();
    } catch (...) {
        kept_ = std::current_exception();
    }
}

void WidgetScriptHost::RaiseKept() {
    // The exchange empties kept_ before the throw; otherwise Guard would go on dropping every
    // later call.
    if (kept_) std::rethrow_exception(std::exchange(kept_, nullptr));
}

}  // namespace qthost
