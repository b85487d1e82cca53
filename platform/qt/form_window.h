// FormWindow: the Qt window of one forms::Form. It builds a widget for each
// control at its place, keeps the widgets in step with the model (it is the
// form's observer) and turns the user's actions into the model's events.
// Used by QtHost only.
#pragma once

#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/qt/widget_kinds.h"

class QMenuBar;
class QMenu;
class QScrollArea;
class QImage;

namespace draw {
class Picture;
}

namespace qthost {

class QtHost;

// Shows a picture box's or image's raster.
class PictureWidget : public QWidget {
  public:
    PictureWidget(forms::Control& c, QWidget* parent);
    // Repaints a picture drawn on since it was last shown, or a new one.
    void Refresh(bool newPicture = false);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // True when `pic` is opaque and fills the whole widget.
    bool Covered(const draw::Picture* pic) const;
    // An image covered by its picture is marked opaque, so Qt paints
    // nothing beneath it.
    void ShowOpacity();
    // The part of the widget `pic` was drawn on in since this widget last
    // showed it as drawn; none when that is not known.
    std::optional<QRect> Unshown(const draw::Picture& pic) const;
    forms::Control& control_;
    // The picture last shown as it was drawn then, and its revision and
    // opacity then.
    const void* shown_ = nullptr;
    std::uint64_t shownRevision_ = 0;
    bool shownOpaque_ = false;
};

// A line or shape control.
class FigureWidget : public QWidget {
  public:
    FigureWidget(forms::Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    forms::Control& control_;
};

class FormWindow : public QDialog, public forms::FormObserver, public WidgetEvents {
  public:
    FormWindow(forms::Form& form, QtHost& host);
    ~FormWindow() override;

    forms::Form* Model() const { return form_; }
    // The form goes away: stop observing it and touch it no more.
    void Detach();
    // A hidden window that goes lets go of its drawn pictures now: it is
    // deleted only once the event loop turns again.
    void ForgetDrawing();
    QWidget* WidgetOf(const forms::Control* c) const;
    forms::Control* ControlOf(const QObject* o) const;
    void SyncAll();
    // Shows what the model changed while handlers ran.
    void FlushHeld();
    void SyncFocus();
    void RefreshPictures();
    void BuildPopup(QMenu& into, forms::Menu& menu);
    void FillWhenShown(QMenu& into, forms::Menu& menu);
    // The whole form as it shows, menu bar and all, also where the window
    // scrolls it.
    QImage Picture() const;
    bool modalRunning = false;

    void Changed(forms::Form& form, forms::Control* control, forms::What what) override;
    void Added(forms::Form& form, forms::Control& control) override;

    void Act(forms::Control& c, const std::function<void()>& call) override;
    void Watch(QObject* part, forms::Control& c) override;
    bool Syncing() const override { return syncing_ || !form_; }
    void SetSyncing(bool on) override { syncing_ = on; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void reject() override;

  private:
    void Build(forms::Control& c);
    void Sync(forms::Control& c, forms::What what);
    void Place(forms::Control& c);
    static void ShowFont(const forms::Control& c, QWidget& w);
    static void ShowColors(const forms::Control& c, QWidget& w);
    // The form's own background on its inside.
    void ShowFormColor();
    void SyncWindow();
    QSize WindowSizeFor(QSize wanted) const;
    void RebuildMenus();
    QWidget* ParentFor(const forms::Control& c) const;
    bool KeyEvent(forms::Control& c, QKeyEvent* e);
    bool IsDialog() const;
    bool KeepsSelection(forms::Control& c, QEvent::Type type);
    bool MouseEvent(forms::Control* c, QMouseEvent* e);

    forms::Form* form_;
    QtHost& host_;
    QMenuBar* menuBar_;
    QScrollArea* scroll_;
    QWidget* client_;
    std::map<const forms::Control*, QWidget*> widgets_;
    std::map<const QObject*, forms::Control*> controlOf_;
    std::map<const forms::Control*, int> z_;
    // The widgets of the picture boxes and images, which the host refreshes
    // after every event; controls are never removed.
    std::vector<PictureWidget*> pictures_;
    bool syncing_ = false;
    bool menusPending_ = false;
    bool userSizing_ = false;
    // Contents changed by running handlers (a bit for each What), shown once
    // the event is done: a list filled a row at a time is then built once,
    // not once a cell, and a box written a line at a time laid out once.
    std::vector<std::pair<forms::Control*, unsigned>> held_;
    bool flushPosted_ = false;
    // The control a mouse press is giving the focus to, and whether the
    // press that entered a box is kept from it (KeepsSelection).
    forms::Control* clickedInto_ = nullptr;
    bool keptClick_ = false;
};

}  // namespace qthost
