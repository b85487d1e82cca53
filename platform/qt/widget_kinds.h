// One adapter per control kind: the widget that shows a control of that
// kind, the wiring of the widget's signals to the model's user events, and
// showing what the model holds in the widget. The window does what every
// kind shares (place, visibility, font, colours) and asks the adapter for
// the rest, so a change syncs only what it names.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/control.h"

class QObject;
class QWidget;

namespace qthost {

inline constexpr double kTwips = 15.0;  // twips a pixel

int Px(double twips);
QString Q(const std::string& s);
std::string S(const QString& s);
QColor ToQColor(int rgb);

// What the adapters need of the window that holds the widget.
class WidgetEvents {
  public:
    // Runs a user event on the model, then shows what the model holds.
    virtual void Act(forms::Control& c, const std::function<void()>& call) = 0;
    // Events of a widget's inner part (a combo's entry, a list's viewport)
    // count as the control's own.
    virtual void Watch(QObject* part, forms::Control& c) = 0;
    // True while the window writes into widgets, when their signals are
    // not the user's.
    virtual bool Syncing() const = 0;
    virtual void SetSyncing(bool on) = 0;

  protected:
    ~WidgetEvents() = default;
};

// Where a dealer's click lands: a widget (the control's or a part of it)
// and a point in it.
struct ClickTarget {
    QWidget* widget = nullptr;
    QPoint at;
};

struct KindAdapter {
    QWidget* (*create)(forms::Control& c, QWidget* parent);
    void (*wire)(WidgetEvents& events, forms::Control& c, QWidget* w);
    // The kind's own content: texts, values, lists.
    void (*show)(forms::Control& c, QWidget* w, forms::What what);
    // What the widget shows of a property (named in lower case) as the
    // model would write it; nothing for a property it does not show.
    std::optional<std::string> (*shown)(forms::Control& c, QWidget* w,
                                        const std::string& property) = nullptr;
    // Where a click on the control lands (its entry part, its hit area):
    // the widget's centre unless the kind says otherwise.
    ClickTarget (*clickAt)(QWidget* w) = nullptr;
    // Where entry `i` of a list, view or tab bar is clicked, the list opened
    // first where it drops down; no widget for a kind without entries.
    ClickTarget (*entryAt)(QWidget* w, int i) = nullptr;
};

// The adapter of a kind; null for a menu, which the window's menu bar shows.
const KindAdapter* AdapterOf(forms::Kind kind);

// Where a click on a control of the kind lands.
ClickTarget ClickAt(const KindAdapter& kind, QWidget* w);

// True for the one-line entry of a text box, whose panel the host's style
// draws once for each look and copies after.
bool IsEntryBox(const QWidget* w);

// The frames under `window` let go of the pictures they keep of themselves
// (drawn again at their next paint).
void ForgetDrawnFrames(QWidget& window);

}  // namespace qthost
