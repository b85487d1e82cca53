// WidgetScriptHost: a scenario run through the program's windows
// (`PROGRAM --script FILE --widgets`). The forms show as on the desktop; the
// scenario's commands reach them as a dealer's input (Qt's test events: a
// click at a control's centre, keys typed into the box a click entered, a
// list opened and its entry clicked, the window's close), its boxes and
// dialogs are answered from the scenario as the script host answers them,
// and `print` fails where a widget shows other than the model holds. Work
// that waits for the event loop runs at once, as in the headless run, so
// both runs print the same.
#pragma once

#include <exception>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/qt/qt_host.h"

namespace qthost {

class WidgetInput;

class WidgetScriptHost : public QtHost {
  public:
    explicit WidgetScriptHost(std::ostream& out);
    ~WidgetScriptHost() override;

    int Run(std::istream& scenario, const std::string& source, const forms::ProgramSpec& spec,
            const std::vector<std::string>& args, std::ostream& err);

    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> FileDialogBox(const forms::FileDialog& dlg) override;
    void ShowModal(forms::Form& f) override;
    void PopupMenu(forms::Form& f, forms::Menu& menu, double x, double y) override;
    bool HasEventLoop() const override { return false; }
    void WatchDescriptor(int, std::function<void()>) override {}
    // A handler's error, End or the scenario's own stop is kept and raised
    // again once the input event that ran it has been delivered, never
    // thrown through Qt's event delivery.
    void Guard(const std::function<void()>& call) override;
    void RaiseKept();

  private:
    std::unique_ptr<WidgetInput> input_;
    forms::ScriptHost script_;
    std::exception_ptr kept_;
};

}  // namespace qthost
