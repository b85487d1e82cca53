// Form: a window of named controls with the life cycle and event order of
// Windows forms (Load on first show, Activate on every activation, also when
// a modal dialog it opened closes, QueryUnload/Unload), focus moves with
// Validate, key preview, and the layout helper that places each control from
// its container and its row in declaration order. Every configuration form,
// dialog and the main menu derive from it; the hosts show it.
//
//   class frmDemo : public forms::Form {
//     public:
//       frmDemo() : Form("frmDemo", "Demo") {
//           txtDoorWidth.Change = [this] { lblShow.SetCaption(txtDoorWidth.Text()); };
//       }
//       forms::Frame& fraSize = Add<forms::Frame>("fraSize", {.caption = "Size"});
//       forms::TextBox& txtDoorWidth = Add<forms::TextBox>("txtDoorWidth", {.in = &fraSize});
//       forms::Label& lblShow = Add<forms::Label>("lblShow", {.in = &fraSize, .sameRow = true});
//   };
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"

namespace forms {

// How QueryUnload was reached.
enum UnloadMode {
    vbFormControlMenu = 0,  // the window's close button
    vbFormCode = 1,         // Unload from code
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
};
enum ShowMode { vbModeless = 0, vbModal = 1 };
// How the window stands on the screen.
enum FormWindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Observer of a form's model (the Qt host): told of every change.
class Host;

class FormObserver {
  public:
    virtual ~FormObserver() = default;
    // control null: the form itself (caption, size, visibility, menus).
    virtual void Changed(Form& form, Control* control, What what) = 0;
    // A control was added after the form was shown (Load of an array element).
    virtual void Added(Form& /*form*/, Control& /*control*/) {}
};

// Layout and set-up of a control added to a form.
struct Opt {
    Control* in = nullptr;     // frame, picture box or tab strip; the form when null
    std::string caption = {};  // Caption, or Text of an entry box
    int index = -1;            // element of a control array
    bool sameRow = false;      // beside the previous control of the container
    double width = 0;          // twips; 0 = the kind's default
    double height = 0;         // twips; 0 = the kind's default
    // A page stacked on this earlier control of the container (tab pages,
    // pages a dialog brings to the front): its place, and the size of the
    // stack's largest page.
    const Control* over = nullptr;
};

// The texts drawn on a page of a document, line by line, each line the
// texts printed on it in drawing order.
using PageText = std::vector<std::vector<std::string>>;

class Form {
  public:
    explicit Form(std::string name, std::string caption = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    // The form's own background (0xRRGGBB as the controls take it); -1 the
    // system's.
    int BackColor() const { return backColor_; }
    void SetBackColor(int v);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string v) { tag_ = std::move(v); }

    // --- controls -------------------------------------------------------
    // Lookup without regard to case; "optThold(6)" or (name, 6) reaches an
    // array element. Null when the form lacks it (or it is an array and no
    // index is given).
    Control* Find(std::string_view name, int index = -1) const;
    template <class T>
    T* Find(std::string_view name, int index = -1) const {
        return dynamic_cast<T*>(Find(name, index));
    }
    // As Find, but a missing control or another kind raises error 730
    // "Control 'NAME' not found".
    template <class T = Control>
    T& Get(std::string_view name, int index = -1) const {
        T* t = Find<T>(name, index);
        if (!t) MissingControl(name, index);
        return *t;
    }
    ControlArrayBase* FindArray(std::string_view name) const;
    template <class T>
    ControlArray<T>* FindArray(std::string_view name) const {
        return dynamic_cast<ControlArray<T>*>(FindArray(name));
    }
    // Every control in declaration order (menus included), as Controls.
    const std::vector<Control*>& Controls() const { return order_; }
    // Children of a container (null = the form) in declaration order.
    std::vector<Control*> ChildrenOf(const Control* container) const;
    // Top-level menus in order (the menu bar and popups).
    std::vector<Menu*> TopMenus() const;

    // Short forms for handler code: the text of a text box or combo, the
    // caption of a label-like control, the value of a check box / option.
    // They raise error 730 for a missing control.
    std::string Text(std::string_view name) const;
    void SetText(std::string_view name, std::string value);

    // --- window state ---------------------------------------------------
    FormWindowState WindowState() const { return windowState_; }
    // The hosts show the window so.
    void SetWindowState(FormWindowState v);
    // A host tells the state its user gave the window.
    void HostWindowState(FormWindowState v) { windowState_ = v; }

    // --- life cycle -----------------------------------------------------
    bool IsLoaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }
    // Loaded once and unloaded since (a host may free it).
    bool IsUnloaded() const { return unloadedOnce_ && !loaded_; }
    // Loads the form (Form_Load) if it is not loaded; Load frm.
    void Load();
    // Shows the form through the host: Load when needed, then Activate and
    // the first control's GotFocus. Modal: returns when it is hidden or
    // unloaded, and the form that opened it runs Activate again.
    void Show(ShowMode mode = vbModeless);
    void Hide();
    // QueryUnload then Unload; false when either cancelled.
    bool Unload(UnloadMode mode = vbFormCode);
    // The window's close button.
    bool UserClose() { return Unload(vbFormControlMenu); }
    // Tells the hosts to repaint.
    void Refresh();
    // Shows a popup menu at the mouse (or at x, y in twips).
    void PopupMenu(Menu& menu, double x = -1, double y = -1);

    // A form that shows the pages of a document: the text drawn on each of
    // them (the scenario command print-page); null for any other form.
    virtual const std::vector<PageText>* DrawnPages() const { return nullptr; }

    // --- events (override in the form class) ------------------------------
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}

    // --- place --------------------------------------------------------------
    // Outside size and position in twips; the inside (scale) size is
    // smaller by the border, caption and menu bar.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);   // Form_Resize when loaded
    void SetHeight(double v);  // Form_Resize when loaded
    void Move(double left, double top, double width = -1, double height = -1);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sets the outside size from an inside size (hosts, layout).
    void SetScaleSize(double w, double h);
    // The borders beside the inside: the window manager's frame the layout
    // leaves room for (Layout::kWindowFrameWidth), so that a form laid out
    // to the screen's width is, borders and all, no wider than the screen.
    static constexpr double kBorderWidth = 60;
    static constexpr double kCaptionHeight = 510;
    static constexpr double kMenuBarHeight = 300;
    bool HasMenuBar() const;
    // Fits the form around its controls (the layout helper's last step; a
    // form that set its own size keeps it).
    void FitToControls();
    // Places every control anew from its container, its row and what it
    // shows, then fits the form around them (see layout.h). Show does it
    // once a load, after Form_Load; LayoutRevision counts the times.
    void Arrange();
    int LayoutRevision() const { return layoutRevision_; }

    // --- focus and keys -----------------------------------------------------
    Control* ActiveControl() const { return active_; }
    // Moves the focus as a person would; false when Validate kept it.
    bool MoveFocus(Control* to);
    // Next / previous control in tab order that can take the focus.
    Control* NextInTabOrder(Control* from, bool backwards = false) const;
    // The form sees keys before its controls.
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    // Queues a key as SendKeys does; it is pressed once the key being
    // handled has run its events ({TAB} = vbKeyTab).
    void SendKeys(int keyCode, int shift = 0);
    // Installs the form KeyDown rule "Enter moves to the next control".
    // (It turns the key preview on.)
    void EnterMovesFocus(bool v = true) {
        enterAsTab_ = v;
        if (v) keyPreview_ = true;
    }
    // A person presses a key in a control (null: the active control):
    // KeyDown, KeyPress (for a character), KeyUp, the form first under key
    // preview; a zeroed code stops the key. `defaultAction` false leaves the
    // character to the host's widget. Returns the KeyPress code left (0 when
    // the key was swallowed).
    int PressKey(Control* in, int keyCode, int shift = 0, int keyAscii = -1,
                 bool defaultAction = true);
    // Separate steps of PressKey for hosts that see them apart; each returns
    // the code left after the handlers.
    int KeyDownEvent(Control* in, int keyCode, int shift);
    int KeyPressEvent(Control* in, int keyAscii);
    int KeyUpEvent(Control* in, int keyCode, int shift);
    // Presses the keys SendKeys queued.
    void FlushSentKeys();
    // What a key left by the handlers does: Enter clicks the default
    // button, Escape the cancel button, else the control's own action (a
    // text box inserts the character, Enter beeps in a one-line box).
    void DefaultKeyAction(Control* c, int keyAscii);

    // A person's mouse on the form itself (0 down, 1 move, 2 up), in twips.
    void UserMouse(int what, int button, int shift, double x, double y);

    // --- observers ----------------------------------------------------------
    void AddObserver(FormObserver* o);
    void RemoveObserver(FormObserver* o);
    void NotifyChanged(Control* c, What w);

    // --- bookkeeping for hosts ------------------------------------------------
    // Called by the host when the form becomes the active window (runs
    // Form_Activate unless it is active already) or stops being it.
    void HostActivated();
    void HostDeactivated();
    bool IsActiveWindow() const { return activeWindow_; }
    // The form that was active when this one was shown modally.
    Form* Owner() const { return owner_; }

    // Adds a control at run time (Load of an array element); the layout
    // places it under the previous one. Also what Add uses.
    template <class T>
    T& Add(std::string name, Opt opt = {}) {
        if (opt.index >= 0) ArrayOf<T>(name);
        auto c = std::make_unique<T>(*this, name, opt.index);
        T& ref = *c;
        Register(std::move(c), opt);
        return ref;
    }
    // Adds a control array with the given element indices (captions empty).
    template <class T>
    ControlArray<T>& AddArray(std::string name, std::vector<int> indices, Opt opt = {}) {
        ControlArray<T>& a = ArrayOf<T>(name);
        for (int i : indices) {
            Opt o = opt;
            o.index = i;
            Add<T>(name, o);
        }
        return a;
    }
    // The array of that name (created empty when missing).
    template <class T>
    ControlArray<T>& ArrayOf(const std::string& name) {
        if (auto* a = FindArray<T>(name)) return *a;
        auto a = std::make_unique<ControlArray<T>>(*this, name);
        ControlArray<T>& ref = *a;
        RegisterArray(std::move(a));
        return ref;
    }
    Menu& AddMenu(std::string name, std::string caption, Menu* parent = nullptr, int index = -1);

  protected:
    // Runs a form event with the dispatch bookkeeping.
    template <class F>
    void Event(F&& f);

  private:
    friend class Control;
    [[noreturn]] void MissingControl(std::string_view name, int index) const;
    void Register(std::unique_ptr<Control> c, const Opt& opt);
    void RegisterArray(std::unique_ptr<ControlArrayBase> a);
    void FocusFirst();
    void ResizeEvent();
    void ActivateTopmost();

    std::string name_, caption_, tag_;
    int backColor_ = -1;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::vector<std::unique_ptr<ControlArrayBase>> arrays_;
    // Looked up by the forms' code at every event: hashed, not ordered.
    std::unordered_map<std::string, Control*> byName_;
    std::vector<FormObserver*> observers_;
    Control* active_ = nullptr;
    Control* pendingFocus_ = nullptr;
    bool focusing_ = false, validating_ = false;
    int keyDepth_ = 0;
    Form* owner_ = nullptr;
    Host* shownOn_ = nullptr;
    // Where the layout helper places the next control of each container.
    std::map<const Control*, Layout::Column> columns_;
    int layoutRevision_ = 0;
    bool arranged_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool sizedByCode_ = false;
    bool loaded_ = false, visible_ = false, modal_ = false, activeWindow_ = false;
    FormWindowState windowState_ = vbNormal;
    bool keyPreview_ = false, enterAsTab_ = false;
    bool resizedOnce_ = false, unloadedOnce_ = false, unloading_ = false;
    int tabCounter_ = 0;
    std::vector<std::pair<int, int>> sentKeys_;
    friend class Host;
    friend class Layout;
};

// Depth of running handlers (0 = idle); hosts free unloaded forms at 0.
int DispatchDepth();

// Runs `work` once, when the user next does something on a form (a click,
// a key, a pick, typing, a scroll), before that input's handlers; it
// replaces work held before. For work a start leaves running that the
// user's actions depend on.
void BeforeNextUserInput(std::function<void()> work);
// Called first by every user-input entry point of the forms and controls.
void UserInputBegins();
class DispatchScope {
  public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

template <class F>
void Form::Event(F&& f) {
    DispatchScope scope;
    f();
}

}  // namespace forms
