// QtHost: the desktop host of the forms. It renders any forms::Form with Qt
// Widgets at its controls' places (frames as group boxes, picture boxes
// showing their raster, menus as a menu bar and context menus, modal forms
// in a dialog), passes the user's edits, clicks, keys and mouse into the
// model's events, follows every model change at once, and shows message and
// input boxes and file dialogs through Qt's dialogs. Only the runner
// (run.h) and tests use it; no business code sees Qt.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/host.h"

class QObject;
class QSocketNotifier;
class QWidget;

namespace qthost {

class FormWindow;

class QtHost : public forms::Host {
  public:
    QtHost();
    ~QtHost() override;

    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> FileDialogBox(const forms::FileDialog& dlg) override;
    void ShowModeless(forms::Form& f) override;
    void ShowModal(forms::Form& f) override;
    void Hidden(forms::Form& f) override;
    void Unloaded(forms::Form& f) override;
    void PopupMenu(forms::Form& f, forms::Menu& menu, double x, double y) override;
    void SetMousePointer(int pointer) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& text) override;
    std::string ClipboardGetText() override;
    void ClipboardSetPicture(std::shared_ptr<draw::Picture> picture) override;
    std::shared_ptr<draw::Picture> ClipboardGetPicture() override;
    void DoEvents() override;
    void EventsDone() override;
    void Beep() override;
    bool HasEventLoop() const override { return true; }
    void WatchDescriptor(int fd, std::function<void()> ready) override;
    void BringToFront() override;

    // The window of a shown form and the widget of a control (tests).
    QWidget* WindowOf(const forms::Form& f) const;
    QWidget* WidgetOf(const forms::Control& c) const;
    // Brings every window up to date with its model (pictures included).
    void SyncAll();
    // Writes the whole of a shown form, menu bar and all, as a PNG file;
    // false when it is not shown or the file cannot be written.
    bool SavePng(const forms::Form& f, const std::string& path) const;

    // Runs a call into the model from a Qt event: an unhandled run-time
    // error shows its description; End stops the program.
    virtual void Guard(const std::function<void()>& call);
    // Exit code once End ran or the last form unloaded; -1 while running.
    int ExitCode() const { return exitCode_; }

  protected:
    void Forget(forms::Form& f) override;
    FormWindow* WindowFor(forms::Form& f, bool create);
    // What follows every event: sent keys, pictures, forms to free.
    void AfterEvent();

  private:
    friend class FormWindow;
    // Parts the form from its window and closes and frees the window.
    void DropWindow(forms::Form& f);
    void CheckQuit();

    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
    std::map<int, std::unique_ptr<QSocketNotifier>> watched_;
    // Owner of the host's connections and timer: they end with the host.
    std::unique_ptr<QObject> context_;
    int exitCode_ = -1;
    int overrideCursors_ = 0;
};

}  // namespace qthost
