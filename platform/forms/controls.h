// The control kinds of a form: entry boxes, lists, check and option buttons,
// buttons, labels, frames, picture boxes and images, scroll bars, rich text,
// list views, tab strips, progress and status bars, lines and shapes, menus,
// and control arrays. Setting a value from code runs the events Windows forms
// run for it (Click when a Value/ListIndex changes, Change when a text
// changes); the User* members are what a person's action does.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace draw {
class Picture;
}

namespace forms {

enum CheckValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Entries of a list box or combo box with their ItemData.
class ListControl : public Control {
  public:
    using Control::Control;
    bool CanFocus() const override { return true; }

    int ListCount() const { return static_cast<int>(items_.size()); }
    // Entry i (0-based); "" outside the list, as the language gives.
    std::string List(int i) const;
    void SetList(int i, std::string v);
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);  // error 5 outside the list
    void Clear();
    long ItemData(int i) const;
    void SetItemData(int i, long v);
    int NewIndex() const { return newIndex_; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v) { sorted_ = v; }
    // Index of the entry with exactly this text, ignoring case, or -1.
    int FindEntry(std::string_view text) const;

    int ListIndex() const { return listIndex_; }
    // From code: Click when the index changes. -1 clears the choice. Error
    // 380 "Invalid property value" outside -1..ListCount-1.
    virtual void SetListIndex(int i);
    // The user chose entry i (Click, also when it was chosen already).
    virtual void UserPick(int i);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Text"; }

  protected:
    virtual void AfterIndexChange() {}
    // Error 380 outside -1..ListCount-1.
    void CheckIndex(int i) const;
    // Takes i as the chosen entry and tells the observers (no Click).
    void StoreIndex(int i);
    struct Entry {
        std::string text;
        long data = 0;
    };
    // Entry i; error 381 outside the list.
    Entry& EntryAt(int i);
    const Entry& EntryAt(int i) const;
    std::vector<Entry> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    bool sorted_ = false;
};

// What an entry box and a dropdown combo share, on top of the control kind
// they build on: the text, the caret and selection, Locked and Change.
template <class Base>
class TextEntry : public Base {
  public:
    using Base::Base;

    const std::string& Text() const { return text_; }
    long SelStart() const { return selStart_; }
    long SelLength() const { return selLength_; }
    // Error 380 below 0; both stop at the end of the text.
    void SetSelStart(long v);
    void SetSelLength(long v);
    bool Locked() const { return locked_; }
    void SetLocked(bool v);

    Handler Change;

  protected:
    // Text, SelStart, SelLength and Locked by their lower-case names;
    // nothing for other properties.
    std::optional<std::string> GetEntry(std::string_view p) const;
    // SelStart, SelLength and Locked; false for other properties.
    bool SetEntry(std::string_view p, std::string_view value);

    std::string text_;
    long selStart_ = 0, selLength_ = 0;
    bool locked_ = false;
};
extern template class TextEntry<Control>;
extern template class TextEntry<ListControl>;

// Text entry box; RichTextBox below adds nothing the forms need beyond it.
class TextBox : public TextEntry<Control> {
  public:
    TextBox(Form& f, std::string name, int index, Kind k = Kind::TextBox);
    bool CanFocus() const override { return true; }

    // Change runs when the text differs; the caret goes to the start.
    void SetText(std::string v);
    std::string SelText() const;
    void SetSelText(const std::string& v);  // replaces the selection (Change)
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v) { multiLine_ = v; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v) { maxLength_ = v; }

    // The user replaced the text (typing, pasting): Change when it differs.
    void UserText(std::string v);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Text"; }

  protected:
    void KeyDefault(int keyAscii) override;
    void StoreText(std::string v, bool fire);

    bool multiLine_ = false;
    int maxLength_ = 0;
};

class RichTextBox : public TextBox {
  public:
    RichTextBox(Form& f, std::string name, int index);
    // 0-based position of `find` from `start`, or -1 (the control's Find).
    long Find(const std::string& find, long start = 0) const;
};

class ListBox : public ListControl {
  public:
    ListBox(Form& f, std::string name, int index);
    std::string Text() const { return List(listIndex_); }
    // From code: chooses the entry with that text (no case), Click when the
    // choice changes; error 383 when no entry has it.
    void SetText(std::string_view v);
};

enum class ComboStyle { DropdownCombo = 0, DropdownList = 2 };

class ComboBox : public TextEntry<ListControl> {
  public:
    ComboBox(Form& f, std::string name, int index);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle s) { style_ = s; }
    bool IsDropdownList() const { return style_ == ComboStyle::DropdownList; }

    // Dropdown combo: the text changes (Change when it differs) and the
    // index follows an entry of that text. Dropdown list: chooses the entry
    // of that text (Click when the index changes); error 383 "'Text'
    // property is read-only" when no entry has it.
    void SetText(std::string v);
    void SetListIndex(int i) override;
    // The user typed into a dropdown combo (Change when it differs).
    void UserText(std::string v);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  protected:
    void AfterIndexChange() override;
    void KeyDefault(int keyAscii) override;

  private:
    // A new text with the caret at `caret`; the index follows it (Change).
    void ReplaceText(std::string v, long caret);
    ComboStyle style_ = ComboStyle::DropdownCombo;
};

// What check boxes, option buttons and command buttons share: a caption
// and the focus.
class ButtonControl : public Control {
  public:
    using Control::Control;
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  protected:
    std::string caption_;
};

class CheckBox : public ButtonControl {
  public:
    CheckBox(Form& f, std::string name, int index);
    int Value() const { return value_; }
    // 0, 1 or 2; Click when it changes; error 380 for other values.
    void SetValue(int v);
    // The user toggles it (checked <-> unchecked; grayed becomes unchecked).
    void UserClick(bool mouseEvents = true) override;

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Value"; }

  protected:
    void KeyDefault(int keyAscii) override;  // Space toggles it

  private:
    int value_ = vbUnchecked;
};

class OptionButton : public ButtonControl {
  public:
    OptionButton(Form& f, std::string name, int index);
    bool Value() const { return value_; }
    // True unticks the other option buttons of the same container, then
    // runs Click; nothing happens when it was ticked already. False only
    // unticks it, without Click.
    void SetValue(bool v);
    void UserClick(bool mouseEvents = true) override;

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Value"; }

  protected:
    void KeyDefault(int keyAscii) override;  // Space ticks it

  private:
    bool value_ = false;
};

class CommandButton : public ButtonControl {
  public:
    CommandButton(Form& f, std::string name, int index);
    // Default: Enter clicks it; Cancel: Escape clicks it.
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    // Value = True from code clicks the button.
    void SetValue(bool v);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  protected:
    void KeyDefault(int keyAscii) override;

  private:
    bool default_ = false, cancel_ = false;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
  public:
    Label(Form& f, std::string name, int index);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    forms::Alignment Alignment() const { return alignment_; }
    void SetAlignment(forms::Alignment a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    // False: an & in the caption shows as itself, no access key.
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool v);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int v);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  private:
    std::string caption_;
    forms::Alignment alignment_ = forms::Alignment::Left;
    bool wordWrap_ = false, autoSize_ = false, useMnemonic_ = true;
    int backStyle_ = 1, borderStyle_ = 0;
};

class Frame : public Control {
  public:
    Frame(Form& f, std::string name, int index);
    bool IsContainer() const override { return true; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  private:
    std::string caption_;
};

// A picture box: a container with a persistent raster it draws on. The
// raster follows the control's size (96 dpi, 15 twips a pixel).
class PictureBox : public Control {
  public:
    PictureBox(Form& f, std::string name, int index);
    ~PictureBox() override;
    bool IsContainer() const override { return true; }
    bool CanFocus() const override { return true; }

    // The raster, created at the control's size on first use.
    draw::Picture& Canvas();
    std::shared_ptr<draw::Picture> Picture() const { return picture_; }
    // Shows another picture (Picture = ...); null clears it.
    void SetPicture(std::shared_ptr<draw::Picture> p);
    void SetWidth(double v) override;
    void SetHeight(double v) override;
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    // Tells the hosts to show the raster again (Refresh).
    void Refresh();

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  private:
    void FitRaster();
    std::shared_ptr<draw::Picture> picture_;
    bool autoRedraw_ = true;
    int borderStyle_ = 1;
};

class Image : public Control {
  public:
    Image(Form& f, std::string name, int index);
    std::shared_ptr<draw::Picture> Picture() const { return picture_; }
    void SetPicture(std::shared_ptr<draw::Picture> p);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  private:
    std::shared_ptr<draw::Picture> picture_;
    bool stretch_ = false;
};

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control {
  public:
    ScrollBar(Form& f, std::string name, int index, Orientation o = Orientation::Vertical);
    bool CanFocus() const override { return true; }
    forms::Orientation Orientation() const { return orientation_; }
    void SetOrientation(forms::Orientation o) { orientation_ = o; }
    int Value() const { return value_; }
    // Change when it differs; error 380 outside Min..Max.
    void SetValue(int v);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v);
    void SetMax(int v);
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    void SetSmallChange(int v) { smallChange_ = v; }
    void SetLargeChange(int v) { largeChange_ = v; }
    // The user drags the thumb (Scroll) or lets it go (Change).
    void UserScroll(int v, bool released);

    Handler Change, Scroll;

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Value"; }

  private:
    bool InRange(int v) const;  // within Min..Max, either way round
    forms::Orientation orientation_;
    int value_ = 0, min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
};

// Report-style list view: column headers and rows of a text and sub-items.
// Rows and columns are numbered from 1, as the control numbers them.
class ListView : public Control {
  public:
    ListView(Form& f, std::string name, int index);
    bool CanFocus() const override { return true; }

    struct Column {
        std::string text;
        double width = 1440;
        int position = 0;  // display position, 1-based
    };
    struct Item {
        std::string text;
        std::vector<std::string> subItems;  // column 2 onward
        std::string key, tag;
        std::string toolTip;         // shown while the mouse rests on the row
        std::uint64_t revision = 0;  // the list's Revision() when the row last changed
    };

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& ColumnHeader(int i) const;
    void AddColumn(std::string text, double width = 1440);
    void SetColumnWidth(int i, double width);
    // Moves column i to display position p (clamped to the columns); the
    // columns between shift by one, so the positions stay 1..n.
    void SetColumnPosition(int i, int p);
    void ClearColumns();

    int ItemCount() const { return static_cast<int>(items_.size()); }
    const Item& ListItem(int i) const;  // error 35600 "Index out of bounds"
    int AddItem(std::string text, std::string key = {});
    void SetItemText(int i, std::string text);
    // Sub-item j (1 = second column) of row i.
    std::string SubItem(int i, int j) const;
    void SetSubItem(int i, int j, std::string text);
    // Sub-items 1 .. texts.size() of row i at once (a row of a table).
    void SetSubItems(int i, std::vector<std::string> texts);
    void SetItemTag(int i, std::string tag);
    void SetItemToolTip(int i, std::string text);
    void RemoveItem(int i);
    void ClearItems();
    // Room for n rows, for a caller about to add that many.
    void ReserveItems(int n) { items_.reserve(static_cast<size_t>(n)); }

    // Selected row, 0 = none; setting it from code runs no event.
    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int i);
    // Sorting by column (0 = the item text), ascending or descending, text order.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    int SortKey() const { return sortKey_; }
    void SetSortKey(int v);
    bool SortDescending() const { return sortDescending_; }
    void SetSortDescending(bool v);

    // For an observer that shows the rows: Revision() grows with every
    // change of a row; LayoutRevision() with every change that moves rows
    // (clear, remove, sort). Rows shown at some pair of the two stand as
    // they were while the layout revision holds, except rows whose own
    // revision is newer; rows past them are new. A host so brings a filled
    // list up to date in one pass instead of once a cell.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t LayoutRevision() const { return layoutRevision_; }

    // The user clicks a row (ItemClick) or a column header (ColumnClick).
    void UserItemClick(int i);
    void UserColumnClick(int column);

    std::function<void(int item)> ItemClick;
    std::function<void(int column)> ColumnClick;

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Text"; }

  private:
    void Sort();
    void RowChanged(Item& row) { row.revision = ++revision_; }
    std::vector<Column> columns_;
    std::vector<Item> items_;
    std::uint64_t revision_ = 0, layoutRevision_ = 0;
    int selected_ = 0;
    bool sorted_ = false, sortDescending_ = false;
    int sortKey_ = 0;
};

// Tabs numbered from 1. It also holds controls, as a tab container does
// (controls of hidden tabs sit at a negative left).
class TabStrip : public Control {
  public:
    TabStrip(Form& f, std::string name, int index);
    bool IsContainer() const override { return true; }
    bool CanFocus() const override { return true; }
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    std::string TabCaption(int i) const;
    void AddTab(std::string caption);
    void SetTabCaption(int i, std::string caption);
    void ClearTabs();
    int SelectedIndex() const { return selected_; }
    // From code: Click when the tab changes.
    void SetSelectedIndex(int i);
    void UserSelect(int i);  // Click

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "SelectedItem"; }

  private:
    std::vector<std::string> tabs_;
    int selected_ = 0;
};

class ProgressBar : public Control {
  public:
    ProgressBar(Form& f, std::string name, int index);
    double Value() const { return value_; }
    void SetValue(double v);  // error 380 outside Min..Max
    double Min() const { return min_; }
    double Max() const { return max_; }
    void SetMin(double v);
    void SetMax(double v);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Value"; }

  private:
    double value_ = 0, min_ = 0, max_ = 100;
};

// Panels numbered from 1, or one simple text.
class StatusBar : public Control {
  public:
    StatusBar(Form& f, std::string name, int index);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    void AddPanel(std::string text = {});
    std::string PanelText(int i) const;
    void SetPanelText(int i, std::string text);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(std::string v);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "SimpleText"; }

  private:
    std::vector<std::string> panels_;
    std::string simpleText_;
};

// A line drawn on the form or a container, by its two end points (twips).
// Left/Top/Width/Height give its bounding box.
class Line : public Control {
  public:
    Line(Form& f, std::string name, int index);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetEnds(double x1, double y1, double x2, double y2);
    int BorderColor() const { return borderColor_; }
    void SetBorderColor(int c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "X1"; }

  private:
    void Bound();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderColor_ = 0, borderWidth_ = 1;
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };

class Shape : public Control {
  public:
    Shape(Form& f, std::string name, int index);
    ShapeKind GetShape() const { return shape_; }
    void SetShape(ShapeKind s);
    int BorderColor() const { return borderColor_; }
    void SetBorderColor(int c);
    int FillColor() const { return fillColor_; }
    void SetFillColor(int c);
    // 0 solid, 1 transparent.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int s);
    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;
    std::string DefaultProperty() const override { return "Shape"; }

  private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    int borderColor_ = 0, fillColor_ = 0, fillStyle_ = 1;
};

// A menu or menu item. Top-level menus with no parent form the menu bar
// when visible; an invisible top-level menu serves as a popup menu.
class Menu : public Control {
  public:
    Menu(Form& f, std::string name, int index);
    bool HasPlace() const override { return false; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    Menu* ParentMenu() const { return parentMenu_; }
    const std::vector<Menu*>& Items() const { return items_; }
    // "-" as the caption makes a separator.
    bool IsSeparator() const { return caption_ == "-"; }
    // A person chooses the item: Click, unless disabled or hidden.
    void UserClick(bool mouseEvents = true) override;

    std::optional<std::string> Get(std::string_view property) const override;
    void Set(std::string_view property, std::string_view value) override;

  private:
    friend class Form;
    std::string caption_;
    bool checked_ = false;
    Menu* parentMenu_ = nullptr;
    std::vector<Menu*> items_;
};

// A control array: elements of one name told apart by their index
// (optThold(5), optThold(6)). Handlers set here receive the index and
// reach every element, also those added later.
class ControlArrayBase {
  public:
    ControlArrayBase(Form& f, std::string name) : form_(f), name_(std::move(name)) {}
    virtual ~ControlArrayBase() = default;
    const std::string& Name() const { return name_; }
    // Element by index, or null.
    Control* Element(int index) const;
    std::vector<int> Indices() const;
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const;
    int UBound() const;

    void OnClick(std::function<void(int)> h);
    void OnDblClick(std::function<void(int)> h);
    void OnGotFocus(std::function<void(int)> h);
    void OnLostFocus(std::function<void(int)> h);
    void OnValidate(std::function<void(int, bool&)> h);
    void OnKeyDown(std::function<void(int, int&, int)> h);
    void OnKeyPress(std::function<void(int, int&)> h);
    void OnKeyUp(std::function<void(int, int&, int)> h);
    void OnMouseDown(std::function<void(int, int, int, double, double)> h);
    void OnMouseMove(std::function<void(int, int, int, double, double)> h);
    void OnMouseUp(std::function<void(int, int, int, double, double)> h);
    // Change of text boxes, combo boxes and scroll bars.
    void OnChange(std::function<void(int)> h);

  protected:
    friend class Form;
    void Adopt(Control* c);
    void Bind(Control* c);
    Form& form_;
    std::string name_;
    std::map<int, Control*> elements_;
    std::function<void(int)> click_, dblClick_, gotFocus_, lostFocus_, change_;
    std::function<void(int, bool&)> validate_;
    std::function<void(int, int&, int)> keyDown_, keyUp_;
    std::function<void(int, int&)> keyPress_;
    std::function<void(int, int, int, double, double)> mouseDown_, mouseMove_, mouseUp_;
};

[[noreturn]] void MissingArrayElement(int index);

template <class T>
class ControlArray : public ControlArrayBase {
  public:
    using ControlArrayBase::ControlArrayBase;
    // Element by index; error 340 "Control array element 'n' doesn't exist".
    T& operator()(int index) const {
        T* t = Find(index);
        if (!t) MissingArrayElement(index);
        return *t;
    }
    T* Find(int index) const { return dynamic_cast<T*>(Element(index)); }
};

}  // namespace forms
