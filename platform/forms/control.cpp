/*
 * Holds the state and behaviour that form controls share: placement, looks, focus, properties by
 * name, and user clicks. The setters here store a value and, except for the tab index, tell the
 * owning form what sort of change it was. Set parses text and goes through those same setters,
 * while Get turns the fields back into text. User actions check the control and its containers
 * first, settle the focus with the form where a press needs it, and then run handlers inside a
 * DispatchScope.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/detail.h"
#include "platform/forms/form.h"

namespace forms {

namespace detail {

std::string Num(double v) { return basic::Str(v); }

// The words are matched in any case and empty text is false; other text counts by its number, so
// "-1" is true and "0" is false.
bool ParseBool(std::string_view v) {
    std::string l = basic::LCase(v);
    if (l == "true") return true;
    if (l == "false" || l.empty()) return false;
    return basic::Val(v) != 0;
}

// True reads as -1, so boolean text can be given to a numeric property; text that is neither word
// goes to CDbl.
double ParseNum(std::string_view v) {
    std::string l = basic::LCase(v);
    if (l == "true") return -1;
    if (l == "false") return 0;
    return basic::CDbl(v);
}

// Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx): "é" is
// two bytes but counts once.
long CharCount(std::string_view s) {
    long n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Finds the byte where the character with zero-based index `chars` starts. In "aéb", index 2 gives
// byte 3, since é takes bytes 1 and 2. Zero or less gives 0, and an index past the end gives the
// size.
size_t ByteOffset(std::string_view s, long chars) {
    if (chars <= 0) return 0;
    long n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) return i;
            ++n;
        }
    }
    return s.size();
}

// Encodes code points below 0x10000 in one to three bytes: 0xE9 becomes C3 A9, from 0xC0 | 3 and
// 0x80 | 0x29.
std::string Utf8(int cp) {
    std::string r;
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return r;
}

void Raise(long number, const std::string& description) {
    throw basic::RuntimeError(number, description);
}

// The cases need no break because the two-argument Raise always throws.
void Raise(long number) {
    switch (number) {
        case 5:
            Raise(5, "Invalid procedure call or argument");
        case 380:
            Raise(380, "Invalid property value");
        case 383:
            Raise(383, "'Text' property is read-only");
        case 35600:
            Raise(35600, "Index out of bounds");
        default:
            Raise(number, "Application-defined or object-defined error");
    }
}

void NoProperty() { Raise(438, "Object doesn't support this property or method"); }

}  // namespace detail

using detail::Num;

// Without a default case, a compiler's switch warning can point out a new Kind that has no name
// here.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::TextBox:
            return "TextBox";
        case Kind::ComboBox:
            return "ComboBox";
        case Kind::ListBox:
            return "ListBox";
        case Kind::CheckBox:
            return "CheckBox";
        case Kind::OptionButton:
            return "OptionButton";
        case Kind::CommandButton:
            return "CommandButton";
        case Kind::Label:
            return "Label";
        case Kind::Frame:
            return "Frame";
        case Kind::PictureBox:
            return "PictureBox";
        case Kind::Image:
            return "Image";
        case Kind::ScrollBar:
            return "ScrollBar";
        case Kind::RichTextBox:
            return "RichTextBox";
        case Kind::ListView:
            return "ListView";
        case Kind::TabStrip:
            return "TabStrip";
        case Kind::ProgressBar:
            return "ProgressBar";
        case Kind::StatusBar:
            return "StatusBar";
        case Kind::Line:
            return "Line";
        case Kind::Shape:
            return "Shape";
        case Kind::Menu:
            return "Menu";
    }
    return "Control";
}

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

// A negative index marks a control outside any array, which goes by its bare name; index 2 gives
// "name(2)".
std::string Control::Path() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::Notify(What w) { form_.NotifyChanged(this, w); }

// An equal value returns early, so it neither marks the side in placement_ nor notifies the form.
// The other three placement setters work the same way.
void Control::SetLeft(double v) {
    if (left_ == v) return;
    left_ = v;
    placement_.left = true;
    Notify(What::Place);
}
void Control::SetTop(double v) {
    if (top_ == v) return;
    top_ = v;
    placement_.top = true;
    Notify(What::Place);
}
void Control::SetWidth(double v) {
    // Checked before anything is stored, so a refused width leaves the old one in place.
    if (v < 0) detail::Raise(380);
    if (width_ == v) return;
    width_ = v;
    placement_.widthSet = true;
    Notify(What::Place);
}
void Control::SetHeight(double v) {
    if (v < 0) detail::Raise(380);
    if (height_ == v) return;
    height_ = v;
    placement_.heightSet = true;
    Notify(What::Place);
}

// A negative width or height means keep the present one, so it never reaches the setters that
// would raise 380. Each value that changes sends its own notice.
void Control::Move(double left, double top, double width, double height) {
    SetLeft(left);
    SetTop(top);
    if (width >= 0) SetWidth(width);
    if (height >= 0) SetHeight(height);
}

void Control::ZOrder(int position) {
    // Shared by all controls, so each call goes beyond every earlier one: two calls with position
    // 0 give 1 and then 2, and a first call with another position gives -1.
    static int front = 0, back = 0;
    z_ = position == 0 ? ++front : --back;
    Notify(What::Place);
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Notify(What::Visible);
}

void Control::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Notify(What::Enabled);
}

// A hidden container hides what it holds, though the inner control's own visible_ stays true.
bool Control::Shown() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::Usable() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_) return false;
    return true;
}

void Control::SetTag(std::string v) {
    if (tag_ == v) return;
    tag_ = std::move(v);
    Notify(What::Other);
}
void Control::SetToolTipText(std::string v) {
    if (toolTip_ == v) return;
    toolTip_ = std::move(v);
    Notify(What::Other);
}
void Control::SetTabIndex(int v) { tabIndex_ = v; }

// Notifies even when the name is unchanged, as SetFontSize does for the size; the bold, italic and
// underline setters skip equal values.
void Control::SetFontName(std::string v) {
    fontName_ = std::move(v);
    Notify(What::Font);
}
void Control::SetFontSize(double v) {
    if (v <= 0) detail::Raise(380);
    fontSize_ = v;
    Notify(What::Font);
}
void Control::SetFontBold(bool v) {
    if (fontBold_ == v) return;
    fontBold_ = v;
    Notify(What::Font);
}
void Control::SetFontItalic(bool v) {
    if (fontItalic_ == v) return;
    fontItalic_ = v;
    Notify(What::Font);
}
void Control::SetFontUnderline(bool v) {
    if (fontUnderline_ == v) return;
    fontUnderline_ = v;
    Notify(What::Font);
}
void Control::SetForeColor(int v) {
    if (foreColor_ == v) return;
    foreColor_ = v;
    Notify(What::Color);
}
void Control::SetBackColor(int v) {
    if (backColor_ == v) return;
    backColor_ = v;
    Notify(What::Color);
}

// A control that can't take focus raises 5 at once. Being hidden or disabled raises 5 only once
// the form is visible, because before that the control is just recorded as active.
void Control::SetFocus() {
    if (!CanFocus()) detail::Raise(5);
    if (!form_.Visible()) {
        // Not on screen yet: it takes the focus when the form shows.
        form_.active_ = this;
        return;
    }
    if (!Usable()) detail::Raise(5);
    form_.MoveFocus(this);
}

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

// An empty handler is skipped without opening a scope. The scope closes when the handler returns
// or throws.
void Control::Fire(const Handler& h) {
    if (!h) return;
    DispatchScope scope;
    h();
}

// Names match in any case. An empty result means the control has no such property, which covers
// "index" outside an array and the placement, tab, font and colour names when HasPlace is false.
std::optional<std::string> Control::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "name") return name_;
    if (p == "index") {
        if (index_ < 0) return std::nullopt;
        return std::to_string(index_);
    }
    if (p == "tag") return tag_;
    if (p == "visible") return BoolText(visible_);
    if (p == "enabled") return BoolText(enabled_);
    if (p == "tooltiptext") return toolTip_;
    if (HasPlace()) {
        if (p == "left") return Num(left_);
        if (p == "top") return Num(top_);
        if (p == "width") return Num(width_);
        if (p == "height") return Num(height_);
        if (p == "tabindex") return std::to_string(tabIndex_);
        if (p == "tabstop") return BoolText(tabStop_);
        if (p == "fontname") return fontName_;
        if (p == "fontsize") return Num(fontSize_);
        if (p == "fontbold") return BoolText(fontBold_);
        if (p == "fontitalic") return BoolText(fontItalic_);
        if (p == "fontunderline") return BoolText(fontUnderline_);
        if (p == "forecolor") return std::to_string(foreColor_);
        if (p == "backcolor") return std::to_string(backColor_);
    }
    return std::nullopt;
}

// Unlike Get, an unknown name raises 438. So do "name" and "index", which can be read but not set
// here.
void Control::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    std::string v(value);
    if (p == "tag") return SetTag(v);
    if (p == "visible") return SetVisible(detail::ParseBool(v));
    if (p == "enabled") return SetEnabled(detail::ParseBool(v));
    if (p == "tooltiptext") return SetToolTipText(v);
    if (HasPlace()) {
        if (p == "left") return SetLeft(detail::ParseNum(v));
        if (p == "top") return SetTop(detail::ParseNum(v));
        if (p == "width") return SetWidth(detail::ParseNum(v));
        if (p == "height") return SetHeight(detail::ParseNum(v));
        if (p == "tabindex") return SetTabIndex(static_cast<int>(detail::ParseNum(v)));
        if (p == "tabstop") return SetTabStop(detail::ParseBool(v));
        if (p == "fontname") return SetFontName(v);
        if (p == "fontsize") return SetFontSize(detail::ParseNum(v));
        if (p == "fontbold") return SetFontBold(detail::ParseBool(v));
        if (p == "fontitalic") return SetFontItalic(detail::ParseBool(v));
        if (p == "fontunderline") return SetFontUnderline(detail::ParseBool(v));
        if (p == "forecolor") return SetForeColor(static_cast<int>(detail::ParseNum(v)));
        if (p == "backcolor") return SetBackColor(static_cast<int>(detail::ParseNum(v)));
    }
    detail::NoProperty();
}

// Returns whether the click may go on. Usable is asked after UserInputBegins, so it sees whatever
// that call changed, and a focus move the form refuses ends the press before any mouse handler
// runs.
bool Control::Press(bool mouseEvents) {
    if (!clickNeedsNoHeldWork_) UserInputBegins();
    if (!Usable()) return false;
    if (CanFocus() && !form_.MoveFocus(this)) return false;
    // The press lands at the control's centre: a width of 100 and height of 40 give (50, 20).
    double x = width_ / 2, y = height_ / 2;
    if (mouseEvents && MouseDown) {
        DispatchScope scope;
        MouseDown(vbLeftButton, 0, x, y);
    }
    if (mouseEvents && MouseUp) {
        DispatchScope scope;
        MouseUp(vbLeftButton, 0, x, y);
    }
    return true;
}

void Control::UserClick(bool mouseEvents) {
    if (Press(mouseEvents)) Fire(Click);
}

void Control::UserDblClick() {
    UserClick();
    // The click's handlers may have hidden or disabled the control, so it is asked again before
    // the double click fires.
    if (Usable()) Fire(DblClick);
}

// `what` is 0 for down, 1 for move and anything else for up. Only a down moves the focus, and if
// the form refuses the move, the MouseDown handler isn't called.
void Control::UserMouse(int what, int button, int shift, double x, double y) {
    UserInputBegins();
    if (!Usable()) return;
    if (what == 0 && CanFocus() && !form_.MoveFocus(this)) return;
    const MouseHandler& h = what == 0 ? MouseDown : what == 1 ? MouseMove : MouseUp;
    if (!h) return;
    DispatchScope scope;
    h(button, shift, x, y);
}

void Control::KeyDefault(int) {}

}  // namespace forms
