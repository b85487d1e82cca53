// Control: what every control of a form has (name, array index, container,
// place in twips, visibility, enabling, font, colours, tab order) and the
// events common to most kinds. The kinds are in controls.h; forms, shared
// code and both hosts use them. Setting a property notifies the form's
// observers (the Qt host), so a change shows at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;

enum class Kind {
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Label,
    Frame,
    PictureBox,
    Image,
    ScrollBar,
    RichTextBox,
    ListView,
    TabStrip,
    ProgressBar,
    StatusBar,
    Line,
    Shape,
    Menu,
};
const char* KindName(Kind k);

// What changed, for observers.
enum class What {
    Caption,  // Caption / Text of a label-like control, form caption
    Text,     // text of an entry box or combo
    Value,    // Value, ListIndex, selected tab or item, Checked
    List,     // entries, rows, columns, tabs, panels
    Visible,
    Enabled,
    Place,      // Left/Top/Width/Height, line ends, z-order
    Font,       // font name, size, bold, italic, underline
    Color,      // ForeColor, BackColor, BorderColor, FillColor
    Picture,    // a new picture (drawing on one bumps its Revision instead)
    Focus,      // the form's active control
    Selection,  // SelStart / SelLength
    Other,      // tool tip, locked, tag and the like
    Refresh,    // Refresh / DoEvents asked for a repaint
    Loaded,     // form loaded, shown, hidden or unloaded
};

// Mouse buttons and shift states as the events report them.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Key codes used by the forms.
enum KeyCode {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyDelete = 46,
};

using Handler = std::function<void()>;
using CancelHandler = std::function<void(bool& cancel)>;
using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control {
  public:
    Control(Form& form, Kind kind, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 unless an element of a control array
    // "optThold(6)" for array elements, else the name.
    std::string Path() const;
    Form& Parent() const { return form_; }
    // The frame, picture box or tab strip the control sits on; null = the form.
    Control* Container() const { return container_; }
    // Whether this kind can hold other controls.
    virtual bool IsContainer() const { return false; }
    // Whether this kind has a place (menus do not).
    virtual bool HasPlace() const { return true; }
    // Whether this kind can take the focus at all.
    virtual bool CanFocus() const { return false; }

    // Place in twips, relative to the container's inside.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    virtual void SetWidth(double v);
    virtual void SetHeight(double v);
    void Move(double left, double top, double width = -1, double height = -1);
    // Brings the control to the front (0) or sends it to the back (1).
    void ZOrder(int position = 0);
    int ZPosition() const { return z_; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Visible and enabled along the whole container chain.
    bool Shown() const;
    bool Usable() const;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string v);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string v);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    bool CausesValidation() const { return causesValidation_; }
    void SetCausesValidation(bool v) { causesValidation_ = v; }

    const std::string& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontItalic() const { return fontItalic_; }
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontName(std::string v);
    void SetFontSize(double v);
    void SetFontBold(bool v);
    void SetFontItalic(bool v);
    void SetFontUnderline(bool v);
    // Colours as long RGB (0x00BBGGRR), -1 = the system colour of the kind.
    int ForeColor() const { return foreColor_; }
    int BackColor() const { return backColor_; }
    void SetForeColor(int v);
    void SetBackColor(int v);

    // Moves the focus here (Validate and LostFocus of the old control,
    // GotFocus of this one). Error 5 when the control cannot take it.
    void SetFocus();
    bool HasFocus() const;

    // Late-bound access by property name (no case), as shared code, the
    // unit-file reader and the script host need it: the value as text, or
    // nothing when the kind has no such property. Set raises error 438 for
    // a property the kind lacks and runs the events a set from code runs.
    virtual std::optional<std::string> Get(std::string_view property) const;
    virtual void Set(std::string_view property, std::string_view value);
    // The property `print CONTROL` shows.
    virtual std::string DefaultProperty() const { return "Caption"; }

    // What the user does (the hosts and the script host call these): a
    // click, double click, key and mouse events. They run the events in the
    // order a person's action runs them.
    // mouseEvents: run MouseDown/MouseUp too (a host that passes the real
    // mouse events gives false).
    virtual void UserClick(bool mouseEvents = true);
    virtual void UserDblClick();
    // A click here needs nothing of the work held for the user's next input
    // (BeforeNextUserInput): the work stays held for the next input that may.
    void SetClickNeedsNoHeldWork() { clickNeedsNoHeldWork_ = true; }
    void UserMouse(int what /*0 down, 1 move, 2 up*/, int button, int shift, double x, double y);

    // Common events.
    Handler Click, DblClick, GotFocus, LostFocus;
    CancelHandler Validate;
    KeyHandler KeyDown, KeyUp;
    KeyPressHandler KeyPress;
    MouseHandler MouseDown, MouseMove, MouseUp;

    // Runs a handler (if set) with the form's dispatch bookkeeping.
    void Fire(const Handler& h);

    // What the layout helper keeps of the control's declaration: the row it
    // joins or the page it lies on, the sizes its form gave, and which
    // measures code has set since (the layout leaves those as code set them).
    struct Placement {
        bool sameRow = false;
        const Control* over = nullptr;
        double width = 0, height = 0;  // given; 0 = the kind's default
        bool left = false, top = false, widthSet = false, heightSet = false;
    };
    const Placement& Placed() const { return placement_; }

  protected:
    void Notify(What w);
    // The start of a click: nothing when the control is not usable or the
    // focus cannot move here; else MouseDown and MouseUp in the middle
    // (with mouseEvents) and true, so that the click goes on.
    bool Press(bool mouseEvents);
    // The default key action of the kind (a text box inserts the character).
    virtual void KeyDefault(int keyAscii);
    friend class Form;
    friend class Layout;

    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int z_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string tag_, toolTip_;
    int tabIndex_ = 0;
    bool tabStop_ = true, causesValidation_ = true;
    bool clickNeedsNoHeldWork_ = false;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
    int foreColor_ = -1, backColor_ = -1;
    Placement placement_;
};

// Text of a boolean as the language prints it.
inline const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace forms
