/*
 * Gives the kinds of control their state, their late-bound properties and their reaction to code
 * and to the user. The usual path through a setter is to check the value, store it, Notify the
 * form's observers and then Fire the event, so a handler already finds the new state. The User
 * methods, called by the hosts, begin with UserInputBegins or Press and then share the same
 * storing code. Get and Set lower-case the property name, try the kind's own properties and pass
 * what is left to the base class. List and combo entries count from 0 with -1 for no selection,
 * while rows, columns, tabs and panels count from 1. The control array code at the end hands one
 * handler per event to its elements, together with the element's index.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/basic/text.h"
#include "platform/forms/detail.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace forms {

using detail::Num;
using detail::ParseBool;
using detail::ParseNum;

namespace {

// Error 35600 "Index out of bounds" outside 1..count, as the numbered
// collections (rows, columns, tabs, panels) raise it.
void CheckNumber(int i, int count) {
    // Callers subtract 1 after this check to index a vector, so 0 has to be refused here: as a
    // size_t it would wrap round to a huge index.
    if (i < 1 || i > count) detail::Raise(35600);
}

// Texts one a line, as the List property prints them.
std::string Lines(const std::vector<std::string>& texts) {
    // The newline goes before every text but the first, so there is none at the end, and an empty
    // vector gives an empty string.
    std::string all;
    for (size_t i = 0; i < texts.size(); ++i) all += (i ? "\n" : "") + texts[i];
    return all;
}

}  // namespace

// ---- text entry ----------------------------------------------------------

template <class Base>
void TextEntry<Base>::SetSelStart(long v) {
    // A negative start is an error, but one past the end is pulled back: with 10 characters, 99
    // becomes 10. The selection is dropped as well, so code that wants to select a range sets
    // SelStart first and SelLength after it.
    if (v < 0) detail::Raise(380);
    selStart_ = std::min(v, detail::CharCount(text_));
    selLength_ = 0;
    this->Notify(What::Selection);
}

// Cuts the length to what follows the caret, so that selStart_ + selLength_ stays within the text:
// with 10 characters and the caret at 7, a length of 5 becomes 3. SelText and SetSelText rely on
// this when they cut the string.
template <class Base>
void TextEntry<Base>::SetSelLength(long v) {
    if (v < 0) detail::Raise(380);
    selLength_ = std::min(v, detail::CharCount(text_) - selStart_);
    this->Notify(What::Selection);
}

// The explicit this-> is needed because Notify comes from a base that depends on the template
// parameter; a plain call would not be looked up there.
template <class Base>
void TextEntry<Base>::SetLocked(bool v) {
    locked_ = v;
    this->Notify(What::Other);
}

// Expects the name in lower case already. An empty optional means "not one of mine", which lets
// the caller go on to its own properties.
template <class Base>
std::optional<std::string> TextEntry<Base>::GetEntry(std::string_view p) const {
    if (p == "text") return text_;
    if (p == "selstart") return std::to_string(selStart_);
    if (p == "sellength") return std::to_string(selLength_);
    if (p == "locked") return BoolText(locked_);
    return std::nullopt;
}

// Returns false for a name it does not know, so the caller can try further. Text is missing here
// although GetEntry reads it, because a text box and a combo box store a new text by different
// rules.
template <class Base>
bool TextEntry<Base>::SetEntry(std::string_view p, std::string_view value) {
    if (p == "selstart")
        SetSelStart(static_cast<long>(ParseNum(value)));
    else if (p == "sellength")
        SetSelLength(static_cast<long>(ParseNum(value)));
    else if (p == "locked")
        SetLocked(ParseBool(value));
    else
        return false;
    return true;
}

// The member bodies are in this source file, so the templates must be instantiated here for the
// bases in use. Another base class would need its own line, or its users would fail to link.
template class TextEntry<Control>;
template class TextEntry<ListControl>;

// ---- TextBox ---------------------------------------------------------------

TextBox::TextBox(Form& f, std::string name, int index, Kind k)
    : TextEntry<Control>(f, k, std::move(name), index) {}

// Common end of the ways a text box's text changes. An equal text causes neither a notice nor
// Change, which also stops a Change handler that sets the same text from running itself again.
// With fire false the observers are told but no event runs.
void TextBox::StoreText(std::string v, bool fire) {
    if (v == text_) return;
    text_ = std::move(v);
    Notify(What::Text);
    if (fire) Fire(Change);
}

// Compares before touching the caret, so that setting the same text again leaves the user's caret
// and selection alone. The caret is reset before StoreText because Change runs inside it and may
// read SelStart.
void TextBox::SetText(std::string v) {
    if (v == text_) return;
    selStart_ = 0;
    selLength_ = 0;
    StoreText(std::move(v), true);
}

// Takes the whole new content of the box from a host and puts the caret at its end, where SetText
// puts it at the start. The length is counted before v is moved away.
void TextBox::UserText(std::string v) {
    UserInputBegins();
    long n = detail::CharCount(v);
    if (v == text_) return;
    selStart_ = n;
    selLength_ = 0;
    StoreText(std::move(v), true);
}

// The selection counts characters but std::string counts bytes, so both ends are converted first.
// In UTF-8 the text "éa" holds three bytes, and character position 1 is byte 2.
std::string TextBox::SelText() const {
    size_t a = detail::ByteOffset(text_, selStart_);
    size_t b = detail::ByteOffset(text_, selStart_ + selLength_);
    return text_.substr(a, b - a);
}

// Replaces the selection, or inserts at the caret when nothing is selected, and leaves the caret
// behind the new part. In "hello" with start 1 and length 3, "ipp" gives "hippo" with the caret at
// 4. Typing and backspace go through here too, so they raise Change in the same way.
void TextBox::SetSelText(const std::string& v) {
    size_t a = detail::ByteOffset(text_, selStart_);
    size_t b = detail::ByteOffset(text_, selStart_ + selLength_);
    std::string t = text_.substr(0, a) + v + text_.substr(b);
    selStart_ += detail::CharCount(v);
    selLength_ = 0;
    StoreText(std::move(t), true);
}

// Applies a character after the key events: Return is handled first, then the lock, then
// backspace, and what remains is inserted as text.
void TextBox::KeyDefault(int keyAscii) {
    if (keyAscii == vbKeyReturn && !multiLine_) {
        host().Beep();
        return;
    }
    if (locked_) return;
    // With nothing selected, the character before the caret is selected first, so one deletion
    // serves both cases: "abc" with the caret at 3 becomes start 2, length 1, and then "ab". At
    // the start of the text there is nothing to delete.
    if (keyAscii == vbKeyBack) {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        if (selLength_ > 0) SetSelText("");
        return;
    }
    if (keyAscii == vbKeyReturn) return SetSelText("\r\n");
    // Other control characters, such as Tab or Escape, insert nothing.
    if (keyAscii < 32) return;
    // Selected characters are about to be replaced, so they do not count against the limit. With a
    // limit of 5 and a full box, a key is refused with no selection, but with 2 characters
    // selected 5 - 2 = 3 leaves room. A limit of 0 means none.
    if (maxLength_ > 0 && detail::CharCount(text_) - selLength_ >= maxLength_) return;
    SetSelText(detail::Utf8(keyAscii));
}

std::optional<std::string> TextBox::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (auto v = GetEntry(p)) return v;
    if (p == "seltext") return SelText();
    if (p == "multiline") return BoolText(multiLine_);
    if (p == "maxlength") return std::to_string(maxLength_);
    return Control::Get(property);
}

// Text is taken first because SetEntry does not know it. The original spelling of the property is
// passed on, since the base class does its own lower-casing.
void TextBox::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "text") return SetText(std::string(value));
    if (SetEntry(p, value)) return;
    if (p == "seltext") return SetSelText(std::string(value));
    if (p == "maxlength") return SetMaxLength(static_cast<int>(ParseNum(value)));
    Control::Set(property, value);
}

RichTextBox::RichTextBox(Form& f, std::string name, int index)
    : TextBox(f, std::move(name), index, Kind::RichTextBox) {
    multiLine_ = true;
}

// Gives the position in characters, counted from 0, of the first match at or after start, or -1.
// In "one two" the word "two" is found at 4. The comparison is exact, so case matters.
long RichTextBox::Find(const std::string& find, long start) const {
    // std::string::find would report an empty text as found at once, so it is ruled out
    // beforehand.
    if (find.empty()) return -1;
    size_t pos = text_.find(find, detail::ByteOffset(text_, start));
    if (pos == std::string::npos) return -1;
    // The match is a byte position; counting the characters before it turns it into one that
    // SelStart accepts.
    return detail::CharCount(std::string_view(text_).substr(0, pos));
}

// ---- lists -------------------------------------------------------------

std::string ListControl::List(int i) const {
    // Out of range gives an empty text instead of an error. Other methods use this to read the
    // text for listIndex_ when it is -1.
    if (i < 0 || i >= ListCount()) return "";
    return items_[static_cast<size_t>(i)].text;
}

// An index at or past the end adds one entry and leaves no gap: with 3 entries, index 7 makes a
// fourth. AddItem sends its own notice, hence the early return.
void ListControl::SetList(int i, std::string v) {
    if (i < 0) detail::Raise(5);
    if (i >= ListCount()) {
        AddItem(std::move(v));
        return;
    }
    items_[static_cast<size_t>(i)].text = std::move(v);
    // Rewriting the selected entry must reach the edit part of a combo box, which keeps its own
    // copy of the text.
    if (i == listIndex_) AfterIndexChange();
    Notify(What::List);
}

// Index -1 means "where it belongs": by order in a sorted list, otherwise at the end. An explicit
// index is obeyed even when the list is sorted.
void ListControl::AddItem(std::string item, int index) {
    if (index > ListCount() || index < -1) detail::Raise(5);
    if (index == -1 && sorted_) {
        index = 0;
        std::string key = basic::LCase(item);
        // Walks past the entries that are smaller or equal, ignoring case, so a duplicate lands
        // behind its equals. Adding "Banana" to "Apple", "pear" stops at "pear" and gives index 1.
        while (index < ListCount() && basic::LCase(items_[static_cast<size_t>(index)].text) <= key)
            ++index;
    }
    if (index == -1) index = ListCount();
    items_.insert(items_.begin() + index, Entry{std::move(item), 0});
    // Keeps the same entry selected when one is inserted at or before it: selection 1 becomes 2
    // after an insert at 1. No Click runs, as the choice itself has not changed. With no
    // selection, -1 is below every index and stays.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    Notify(What::List);
}

// Removing the selected entry clears the selection without a Click. Removing an earlier one moves
// the number down so that it still means the same entry: selection 3 becomes 2 after entry 1 goes.
void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) detail::Raise(5);
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        StoreIndex(-1);
    else if (listIndex_ > index)
        --listIndex_;
    Notify(What::List);
}

// The entries go first, so that StoreIndex(-1) and whoever it notifies already see an empty list.
// A combo box with no selected entry skips that step and keeps its typed text.
void ListControl::Clear() {
    items_.clear();
    newIndex_ = -1;
    if (listIndex_ != -1) StoreIndex(-1);
    Notify(What::List);
}

// The strict counterpart of List: a bad index is error 381 here, as there is no entry to return a
// reference to.
const ListControl::Entry& ListControl::EntryAt(int i) const {
    if (i < 0 || i >= ListCount()) detail::Raise(381, "Invalid property array index");
    return items_[static_cast<size_t>(i)];
}

// Uses the const version for its bounds check. Casting the const away is valid because this
// overload is called on a list that is not const.
ListControl::Entry& ListControl::EntryAt(int i) {
    return const_cast<Entry&>(std::as_const(*this).EntryAt(i));
}

long ListControl::ItemData(int i) const { return EntryAt(i).data; }

void ListControl::SetItemData(int i, long v) { EntryAt(i).data = v; }

// Matches whole entries without regard to case and returns the first of several equal ones, or -1.
// Sorting is not assumed, so the search goes through the list from the start.
int ListControl::FindEntry(std::string_view text) const {
    std::string key = basic::LCase(text);
    for (int i = 0; i < ListCount(); ++i)
        if (basic::LCase(items_[static_cast<size_t>(i)].text) == key) return i;
    return -1;
}

// -1 is accepted because it is the way to clear the selection.
void ListControl::CheckIndex(int i) const {
    if (i < -1 || i >= ListCount()) detail::Raise(380);
}

// Stores a selection without raising Click, so that each caller decides about the event.
// AfterIndexChange comes before the notice, so observers of a combo box find text and index in
// agreement.
void ListControl::StoreIndex(int i) {
    listIndex_ = i;
    AfterIndexChange();
    Notify(What::Value);
}

// Selecting from code raises Click too, but only when the selection really changes; a Click
// handler that sets the same index again therefore does not loop.
void ListControl::SetListIndex(int i) {
    CheckIndex(i);
    if (i == listIndex_) return;
    StoreIndex(i);
    Fire(Click);
}

// A bad index is an error even on a disabled list, since it is checked first. MoveFocus can refuse
// the move, and then nothing is selected. Unlike SetListIndex, picking the entry that is already
// selected still raises Click.
void ListControl::UserPick(int i) {
    UserInputBegins();
    CheckIndex(i);
    if (!Usable()) return;
    if (!form_.MoveFocus(this)) return;
    if (i != listIndex_) StoreIndex(i);
    Fire(Click);
}

std::optional<std::string> ListControl::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "listindex") return std::to_string(listIndex_);
    if (p == "listcount") return std::to_string(ListCount());
    if (p == "text") return List(listIndex_);
    if (p == "list") {
        std::string all;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (i) all += "\n";
            all += items_[i].text;
        }
        return all;
    }
    if (p == "newindex") return std::to_string(newIndex_);
    if (p == "sorted") return BoolText(sorted_);
    return Control::Get(property);
}

void ListControl::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "listindex") return SetListIndex(static_cast<int>(ParseNum(value)));
    // A list can only show one of its entries, so setting the text means selecting the first
    // match, with the Click that SetListIndex brings. A text that matches none is error 383.
    if (p == "text") {
        int i = FindEntry(value);
        if (i < 0) detail::Raise(383);
        return SetListIndex(i);
    }
    Control::Set(property, value);
}

ListBox::ListBox(Form& f, std::string name, int index)
    : ListControl(f, Kind::ListBox, std::move(name), index) {}

void ListBox::SetText(std::string_view v) { Set("Text", v); }

ComboBox::ComboBox(Form& f, std::string name, int index)
    : TextEntry<ListControl>(f, Kind::ComboBox, std::move(name), index) {}

// Copies the selected entry into the edit part, or empties it when the selection was cleared.
// Change is not raised here; a caller such as SetListIndex raises Click instead.
void ComboBox::AfterIndexChange() {
    std::string t = List(listIndex_);
    if (t != text_) {
        text_ = std::move(t);
        selStart_ = 0;
        selLength_ = 0;
        Notify(What::Text);
    }
}

void ComboBox::SetListIndex(int i) { ListControl::SetListIndex(i); }

// A drop-down list has no free text, so there the value must match an entry and selecting it
// raises Click. The other styles take any text, put the caret at the start and raise Change.
void ComboBox::SetText(std::string v) {
    if (IsDropdownList()) {
        int i = FindEntry(v);
        if (i < 0) detail::Raise(383);
        SetListIndex(i);
        return;
    }
    if (v == text_) return;
    ReplaceText(std::move(v), 0);
}

// Hosts may only send typed text to a combo that has an edit part; a drop-down list answers with
// error 383. The caret length is taken before v is moved.
void ComboBox::UserText(std::string v) {
    UserInputBegins();
    if (IsDropdownList()) detail::Raise(383);
    if (v == text_) return;
    long caret = detail::CharCount(v);
    ReplaceText(std::move(v), caret);
}

// Stores a free text and selects the entry that equals it, or none. The index is set directly
// because StoreIndex would copy the entry's spelling over the text: typing "abc" where the list
// has "ABC" selects that entry but keeps "abc". Change runs last, once text, caret and index
// agree.
void ComboBox::ReplaceText(std::string v, long caret) {
    text_ = std::move(v);
    selStart_ = caret;
    selLength_ = 0;
    int i = FindEntry(text_);
    if (i != listIndex_) {
        listIndex_ = i;
        Notify(What::Value);
    }
    Notify(What::Text);
    Fire(Change);
}

void ComboBox::KeyDefault(int keyAscii) {
    // This test also keeps UserText below from raising its error for a drop-down list.
    if (IsDropdownList() || locked_) return;
    size_t a = detail::ByteOffset(text_, selStart_);
    size_t b = detail::ByteOffset(text_, selStart_ + selLength_);
    std::string t;
    long caret = selStart_;
    if (keyAscii == vbKeyBack) {
        // Without a selection, backspace widens the range by one character to the left. At the
        // start of the text the range stays empty, the result equals the old text and UserText
        // leaves it.
        if (a == b && selStart_ > 0) {
            a = detail::ByteOffset(text_, selStart_ - 1);
            --caret;
        }
        t = text_.substr(0, a) + text_.substr(b);
    } else if (keyAscii >= 32) {
        t = text_.substr(0, a) + detail::Utf8(keyAscii) + text_.substr(b);
        ++caret;
    } else {
        return;
    }
    UserText(std::move(t));
    // UserText has put the caret at the end, so the place worked out above is restored. Typing X
    // in "abcd" at 2 gives "abXcd", where the caret goes from 5 back to 3.
    selStart_ = caret;
}

// GetEntry comes first so that Text is what the edit part holds. The list's own answer would be
// the selected entry, which is empty for a text not in the list.
std::optional<std::string> ComboBox::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (auto v = GetEntry(p)) return v;
    if (p == "style") return std::to_string(static_cast<int>(style_));
    return ListControl::Get(property);
}

// Text must be caught before ListControl::Set, which refuses a text that is not an entry.
void ComboBox::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "text") return SetText(std::string(value));
    if (SetEntry(p, value)) return;
    ListControl::Set(property, value);
}

// ---- buttons -------------------------------------------------------------

void ButtonControl::SetCaption(std::string v) {
    caption_ = std::move(v);
    Notify(What::Caption);
}

std::optional<std::string> ButtonControl::Get(std::string_view property) const {
    if (basic::LCase(property) == "caption") return caption_;
    return Control::Get(property);
}

void ButtonControl::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "caption") return SetCaption(std::string(value));
    Control::Set(property, value);
}

CheckBox::CheckBox(Form& f, std::string name, int index)
    : ButtonControl(f, Kind::CheckBox, std::move(name), index) {}

// Setting the value from code raises Click as a user's click does, but only on a change. Values
// run from 0 to 2; outside that is error 380.
void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2) detail::Raise(380);
    if (v == value_) return;
    value_ = v;
    Notify(What::Value);
    Fire(Click);
}

// Only the unchecked state turns to checked. Both checked and the third state, 2, turn to
// unchecked, so a user cannot reach the third state by clicking.
void CheckBox::UserClick(bool mouseEvents) {
    if (!Press(mouseEvents)) return;
    value_ = value_ == vbUnchecked ? vbChecked : vbUnchecked;
    Notify(What::Value);
    Fire(Click);
}

// The space bar toggles as a click does, but without Press, so no mouse events run.
void CheckBox::KeyDefault(int keyAscii) {
    if (keyAscii != vbKeySpace) return;
    value_ = value_ == vbUnchecked ? vbChecked : vbUnchecked;
    Notify(What::Value);
    Fire(Click);
}

std::optional<std::string> CheckBox::Get(std::string_view property) const {
    if (basic::LCase(property) == "value") return std::to_string(value_);
    return ButtonControl::Get(property);
}

void CheckBox::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "value") {
        // True (-1) reads as checked, as a check box given a boolean does.
        int v = static_cast<int>(ParseNum(value));
        return SetValue(v == -1 ? vbChecked : v);
    }
    ButtonControl::Set(property, value);
}

OptionButton::OptionButton(Form& f, std::string name, int index)
    : ButtonControl(f, Kind::OptionButton, std::move(name), index) {}

// Keeps at most one button on in a group, which is the option buttons with the same container;
// those directly on the form have a null container and form one group. Switching off from code
// raises no Click and may leave the whole group off.
void OptionButton::SetValue(bool v) {
    if (!v) {
        if (!value_) return;
        value_ = false;
        Notify(What::Value);
        return;
    }
    if (value_) return;
    // The others are switched off before this one goes on, so Click finds exactly this button on.
    // They send a notice but no event of their own. The cast gives null for other kinds of
    // control, which are skipped.
    for (Control* c : form_.Controls()) {
        auto* o = dynamic_cast<OptionButton*>(c);
        if (o && o != this && o->container_ == container_ && o->value_) {
            o->value_ = false;
            o->Notify(What::Value);
        }
    }
    value_ = true;
    Notify(What::Value);
    Fire(Click);
}

void OptionButton::UserClick(bool mouseEvents) {
    // Clicking a button that is already on still runs the mouse events in Press, but SetValue then
    // returns without a Click.
    if (Press(mouseEvents)) SetValue(true);
}

void OptionButton::KeyDefault(int keyAscii) {
    if (keyAscii == vbKeySpace) SetValue(true);
}

std::optional<std::string> OptionButton::Get(std::string_view property) const {
    if (basic::LCase(property) == "value") return BoolText(value_);
    return ButtonControl::Get(property);
}

void OptionButton::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "value") return SetValue(ParseBool(value));
    ButtonControl::Set(property, value);
}

CommandButton::CommandButton(Form& f, std::string name, int index)
    : ButtonControl(f, Kind::CommandButton, std::move(name), index) {}

// The value is a trigger, not a state: true runs Click, false does nothing, and nothing is stored.
// Get therefore reports False at any time.
void CommandButton::SetValue(bool v) {
    if (v) Fire(Click);
}

void CommandButton::KeyDefault(int keyAscii) {
    if (keyAscii == vbKeySpace || keyAscii == vbKeyReturn) Fire(Click);
}

std::optional<std::string> CommandButton::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "default") return BoolText(default_);
    if (p == "cancel") return BoolText(cancel_);
    if (p == "value") return BoolText(false);
    return ButtonControl::Get(property);
}

void CommandButton::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "default") return SetDefault(ParseBool(value));
    if (p == "cancel") return SetCancel(ParseBool(value));
    if (p == "value") return SetValue(ParseBool(value));
    ButtonControl::Set(property, value);
}

// ---- label and frame -------------------------------------------------------

Label::Label(Form& f, std::string name, int index)
    : Control(f, Kind::Label, std::move(name), index) {
    tabStop_ = false;
}

// An unchanged caption sends no notice, which spares the observers work when code writes the same
// text repeatedly.
void Label::SetCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    Notify(What::Caption);
}
void Label::SetAlignment(forms::Alignment a) {
    alignment_ = a;
    Notify(What::Other);
}
// Reported as a caption change because it alters how an ampersand in the caption is shown, though
// the text stays the same.
void Label::SetUseMnemonic(bool v) {
    if (v == useMnemonic_) return;
    useMnemonic_ = v;
    Notify(What::Caption);
}
void Label::SetBackStyle(int v) {
    backStyle_ = v;
    Notify(What::Color);
}
void Label::SetBorderStyle(int v) {
    borderStyle_ = v;
    Notify(What::Other);
}

std::optional<std::string> Label::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "caption") return caption_;
    if (p == "alignment") return std::to_string(static_cast<int>(alignment_));
    if (p == "autosize") return BoolText(autoSize_);
    if (p == "wordwrap") return BoolText(wordWrap_);
    if (p == "usemnemonic") return BoolText(useMnemonic_);
    if (p == "backstyle") return std::to_string(backStyle_);
    if (p == "borderstyle") return std::to_string(borderStyle_);
    return Control::Get(property);
}

void Label::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "caption") return SetCaption(std::string(value));
    if (p == "alignment")
        return SetAlignment(static_cast<forms::Alignment>(static_cast<int>(ParseNum(value))));
    if (p == "autosize") return SetAutoSize(ParseBool(value));
    if (p == "wordwrap") return SetWordWrap(ParseBool(value));
    if (p == "usemnemonic") return SetUseMnemonic(ParseBool(value));
    if (p == "backstyle") return SetBackStyle(static_cast<int>(ParseNum(value)));
    if (p == "borderstyle") return SetBorderStyle(static_cast<int>(ParseNum(value)));
    Control::Set(property, value);
}

Frame::Frame(Form& f, std::string name, int index)
    : Control(f, Kind::Frame, std::move(name), index) {
    tabStop_ = false;
}

void Frame::SetCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    Notify(What::Caption);
}

std::optional<std::string> Frame::Get(std::string_view property) const {
    if (basic::LCase(property) == "caption") return caption_;
    return Control::Get(property);
}

void Frame::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "caption") return SetCaption(std::string(value));
    Control::Set(property, value);
}

// ---- image -------------------------------------------------------------

Image::Image(Form& f, std::string name, int index)
    : Control(f, Kind::Image, std::move(name), index) {
    tabStop_ = false;
}

// The picture is shared, not copied, so drawing on it elsewhere shows here as well. The notice is
// for the exchange of the picture itself.
void Image::SetPicture(std::shared_ptr<draw::Picture> p) {
    picture_ = std::move(p);
    Notify(What::Picture);
}

// The picture stays the same but is shown at another size, hence the Picture notice.
void Image::SetStretch(bool v) {
    stretch_ = v;
    Notify(What::Picture);
}

std::optional<std::string> Image::Get(std::string_view property) const {
    if (basic::LCase(property) == "stretch") return BoolText(stretch_);
    return Control::Get(property);
}

void Image::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "stretch") return SetStretch(ParseBool(value));
    Control::Set(property, value);
}

// ---- scroll bar and progress bar ---------------------------------------------

ScrollBar::ScrollBar(Form& f, std::string name, int index, forms::Orientation o)
    : Control(f, Kind::ScrollBar, std::move(name), index), orientation_(o) {}

// Min may be larger than max for a bar that runs backwards, so the ends are put in order first:
// min 100 and max 0 accept 0 to 100.
bool ScrollBar::InRange(int v) const {
    return v >= std::min(min_, max_) && v <= std::max(min_, max_);
}

void ScrollBar::SetValue(int v) {
    if (!InRange(v)) detail::Raise(380);
    if (v == value_) return;
    value_ = v;
    Notify(What::Value);
    Fire(Change);
}

// A value left outside the new range moves to min_. That is an end of the range, so SetValue
// cannot raise its range error here; it does raise Change.
void ScrollBar::SetMin(int v) {
    min_ = v;
    Notify(What::Value);
    if (!InRange(value_)) SetValue(min_);
}

void ScrollBar::SetMax(int v) {
    max_ = v;
    Notify(What::Value);
    if (!InRange(value_)) SetValue(min_);
}

// While the thumb is dragged each new value raises Scroll, and letting go raises Change once. A
// position outside the range is pulled to its end, so 120 on a bar from 0 to 100 gives 100.
void ScrollBar::UserScroll(int v, bool released) {
    UserInputBegins();
    // std::clamp requires its lower bound first, which min_ is not on a backward bar.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (!released) {
        if (v == value_) return;
        value_ = v;
        Notify(What::Value);
        Fire(Scroll);
        return;
    }
    // No comparison on release: the drag has usually stored this value already, and Change must
    // still run to mark the end of the scroll.
    value_ = v;
    Notify(What::Value);
    Fire(Change);
}

std::optional<std::string> ScrollBar::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "value") return std::to_string(value_);
    if (p == "min") return std::to_string(min_);
    if (p == "max") return std::to_string(max_);
    if (p == "smallchange") return std::to_string(smallChange_);
    if (p == "largechange") return std::to_string(largeChange_);
    return Control::Get(property);
}

void ScrollBar::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    // The number is read only for the numeric properties, because the value of another one, such
    // as Tag, may be any text.
    int v = p == "value" || p == "min" || p == "max" || p == "smallchange" || p == "largechange"
                ? static_cast<int>(ParseNum(value))
                : 0;
    if (p == "value") return SetValue(v);
    if (p == "min") return SetMin(v);
    if (p == "max") return SetMax(v);
    if (p == "smallchange") return SetSmallChange(v);
    if (p == "largechange") return SetLargeChange(v);
    Control::Set(property, value);
}

ProgressBar::ProgressBar(Form& f, std::string name, int index)
    : Control(f, Kind::ProgressBar, std::move(name), index) {
    tabStop_ = false;
}

// Code cannot push the value out of range; that is error 380. A progress bar raises no event, so
// only the observers hear of a change.
void ProgressBar::SetValue(double v) {
    if (v < min_ || v > max_) detail::Raise(380);
    if (v == value_) return;
    value_ = v;
    Notify(What::Value);
}
void ProgressBar::SetMin(double v) {
    min_ = v;
    value_ = std::max(value_, min_);
    Notify(What::Value);
}
// Pulls the value down with the limit instead of raising an error: at value 80, a new maximum of
// 50 leaves 50. SetMin does the same upwards.
void ProgressBar::SetMax(double v) {
    max_ = v;
    value_ = std::min(value_, max_);
    Notify(What::Value);
}

std::optional<std::string> ProgressBar::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "value") return Num(value_);
    if (p == "min") return Num(min_);
    if (p == "max") return Num(max_);
    return Control::Get(property);
}

void ProgressBar::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "value") return SetValue(ParseNum(value));
    if (p == "min") return SetMin(ParseNum(value));
    if (p == "max") return SetMax(ParseNum(value));
    Control::Set(property, value);
}

// ---- list view -------------------------------------------------------------

ListView::ListView(Form& f, std::string name, int index)
    : Control(f, Kind::ListView, std::move(name), index) {}

const ListView::Column& ListView::ColumnHeader(int i) const {
    CheckNumber(i, ColumnCount());
    return columns_[static_cast<size_t>(i - 1)];
}

// A new column is shown last. Its position is worked out before it is pushed, so the count still
// excludes it: the third column gets 2 + 1 = 3.
void ListView::AddColumn(std::string text, double width) {
    columns_.push_back(Column{std::move(text), width, ColumnCount() + 1});
    Notify(What::List);
}

void ListView::SetColumnWidth(int i, double width) {
    CheckNumber(i, ColumnCount());
    columns_[static_cast<size_t>(i - 1)].width = width;
    Notify(What::List);
}

// Changes where a column is shown without moving it in columns_, so column numbers and sub-item
// numbers keep their meaning. A position outside 1 to the count is pulled to the nearer end.
void ListView::SetColumnPosition(int i, int p) {
    CheckNumber(i, ColumnCount());
    p = std::clamp(p, 1, ColumnCount());
    Column& moved = columns_[static_cast<size_t>(i - 1)];
    const int from = moved.position;
    if (p == from) return;
    // Closes the gap the column leaves and opens one where it goes, so the positions remain 1 to n
    // without repeats. Moving the column from 1 to 3 takes those at 2 and 3 to 1 and 2; moving
    // from 3 to 1 takes those at 1 and 2 to 2 and 3. The moved column matches neither test and is
    // set afterwards.
    for (Column& c : columns_) {
        if (from < p && c.position > from && c.position <= p) --c.position;
        if (p < from && c.position >= p && c.position < from) ++c.position;
    }
    moved.position = p;
    Notify(What::Other);
}

void ListView::ClearColumns() {
    columns_.clear();
    Notify(What::List);
}

const ListView::Item& ListView::ListItem(int i) const {
    CheckNumber(i, ItemCount());
    return items_[static_cast<size_t>(i - 1)];
}

int ListView::AddItem(std::string text, std::string key) {
    items_.push_back(Item{std::move(text), {}, std::move(key), {}, {}});
    RowChanged(items_.back());
    int at = ItemCount();
    if (sorted_) {
        Sort();
        // The row's new place (the last one of that text).
        at = ItemCount();
    }
    Notify(What::List);
    return at;
}

// The row stays where it is; a changed text does not sort the rows again here.
void ListView::SetItemText(int i, std::string text) {
    CheckNumber(i, ItemCount());
    items_[static_cast<size_t>(i - 1)].text = std::move(text);
    RowChanged(items_[static_cast<size_t>(i - 1)]);
    Notify(What::List);
}

// Sub-items count from 1. A cell that was never filled reads as empty, because a row stores cells
// only as far as the last one set.
std::string ListView::SubItem(int i, int j) const {
    const Item& it = ListItem(i);
    if (j < 1) detail::Raise(380);
    if (j > static_cast<int>(it.subItems.size())) return "";
    return it.subItems[static_cast<size_t>(j - 1)];
}

void ListView::SetSubItem(int i, int j, std::string text) {
    CheckNumber(i, ItemCount());
    if (j < 1) detail::Raise(380);
    auto& subs = items_[static_cast<size_t>(i - 1)].subItems;
    // Fills the cells in between with empty texts: setting sub-item 3 on a row that has one makes
    // the second empty.
    if (static_cast<int>(subs.size()) < j) subs.resize(static_cast<size_t>(j));
    subs[static_cast<size_t>(j - 1)] = std::move(text);
    RowChanged(items_[static_cast<size_t>(i - 1)]);
    Notify(What::List);
}

// Replaces the whole set of cells with a single notice, where SetSubItem would send one for each
// cell. Cells the new vector does not reach read as empty.
void ListView::SetSubItems(int i, std::vector<std::string> texts) {
    CheckNumber(i, ItemCount());
    items_[static_cast<size_t>(i - 1)].subItems = std::move(texts);
    RowChanged(items_[static_cast<size_t>(i - 1)]);
    Notify(What::List);
}

// The tag is data for the program and is not shown, so observers are not told.
void ListView::SetItemTag(int i, std::string tag) {
    CheckNumber(i, ItemCount());
    items_[static_cast<size_t>(i - 1)].tag = std::move(tag);
}

void ListView::SetItemToolTip(int i, std::string text) {
    CheckNumber(i, ItemCount());
    items_[static_cast<size_t>(i - 1)].toolTip = std::move(text);
}

// The selection follows its row: with row 5 selected, removing row 2 makes it 4. Removing the
// selected row leaves 0, no selection, and raises no event.
void ListView::RemoveItem(int i) {
    CheckNumber(i, ItemCount());
    items_.erase(items_.begin() + (i - 1));
    ++layoutRevision_;
    if (selected_ == i)
        selected_ = 0;
    else if (selected_ > i)
        --selected_;
    Notify(What::List);
}

void ListView::ClearItems() {
    items_.clear();
    ++layoutRevision_;
    selected_ = 0;
    Notify(What::List);
}

// 0 is allowed and clears the selection. No event runs from here; ItemClick and Click belong to
// UserItemClick.
void ListView::SetSelectedIndex(int i) {
    if (i < 0 || i > ItemCount()) detail::Raise(35600);
    if (i == selected_) return;
    selected_ = i;
    Notify(What::Value);
}

// Switching sorting off leaves the rows in their present order; the order in which they were added
// is not kept.
void ListView::SetSorted(bool v) {
    sorted_ = v;
    if (v) Sort();
    Notify(What::List);
}

// 0 sorts by the row's own text, and a number n by its sub-item n.
void ListView::SetSortKey(int v) {
    sortKey_ = v;
    if (sorted_) Sort();
    Notify(What::List);
}

void ListView::SetSortDescending(bool v) {
    sortDescending_ = v;
    if (sorted_) Sort();
    Notify(What::List);
}

// Orders the rows without regard to case and moves selected_ along with its row. Notices are left
// to the callers, which send one for the whole change.
void ListView::Sort() {
    Item* chosen = selected_ > 0 ? &items_[static_cast<size_t>(selected_ - 1)] : nullptr;
    // Must be copied before sorting, since the sort moves other rows into the place chosen points
    // to; afterwards the pointer serves only as a flag. The separator keeps key "ab" with text "c"
    // apart from key "a" with text "bc".
    std::string chosenKey = chosen ? chosen->key + '\x01' + chosen->text : std::string();
    auto text = [this](const Item& it) {
        if (sortKey_ == 0) return basic::LCase(it.text);
        size_t j = static_cast<size_t>(sortKey_);
        // A row without that cell sorts as if it were empty, so it comes first in ascending order.
        return j <= it.subItems.size() ? basic::LCase(it.subItems[j - 1]) : std::string();
    };
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        // Descending order swaps the operands instead of reversing the result, so rows with equal
        // texts keep their order in both directions.
        return sortDescending_ ? text(b) < text(a) : text(a) < text(b);
    });
    ++layoutRevision_;
    if (chosen) {
        for (int i = 0; i < ItemCount(); ++i) {
            const Item& it = items_[static_cast<size_t>(i)];
            if (it.key + '\x01' + it.text == chosenKey) selected_ = i + 1;
        }
    }
}

// Runs the events in a fixed order: the focus moves, the row is selected, then ItemClick and
// finally Click. Both handlers therefore find the new selection, and clicking the selected row
// again still raises both.
void ListView::UserItemClick(int i) {
    UserInputBegins();
    CheckNumber(i, ItemCount());
    if (!Usable()) return;
    if (!form_.MoveFocus(this)) return;
    SetSelectedIndex(i);
    if (ItemClick) {
        // ItemClick carries the row number, which the Handler that Fire takes cannot, so it is
        // called directly inside a DispatchScope. The scope ends before Click is fired.
        DispatchScope scope;
        ItemClick(i);
    }
    Fire(Click);
}

// A click on a header moves neither focus nor selection, and it does not sort; the form's handler
// decides what it means.
void ListView::UserColumnClick(int column) {
    UserInputBegins();
    CheckNumber(column, ColumnCount());
    if (!Usable()) return;
    if (ColumnClick) {
        DispatchScope scope;
        ColumnClick(column);
    }
}

std::optional<std::string> ListView::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "text" || p == "selecteditem")
        return selected_ > 0 ? items_[static_cast<size_t>(selected_ - 1)].text : std::string();
    if (p == "listcount" || p == "count") return std::to_string(ItemCount());
    if (p == "selectedindex") return std::to_string(selected_);
    // One row a line, its cells separated by tabs: a row "a" with sub-items "b" and "c" is printed
    // as three fields.
    if (p == "list") {
        std::string all;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (i) all += "\n";
            all += items_[i].text;
            for (const auto& s : items_[i].subItems) all += "\t" + s;
        }
        return all;
    }
    if (p == "sorted") return BoolText(sorted_);
    if (p == "sortkey") return std::to_string(sortKey_);
    return Control::Get(property);
}

void ListView::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "selectedindex") return SetSelectedIndex(static_cast<int>(ParseNum(value)));
    if (p == "sorted") return SetSorted(ParseBool(value));
    if (p == "sortkey") return SetSortKey(static_cast<int>(ParseNum(value)));
    Control::Set(property, value);
}

// ---- tab strip and status bar ---------------------------------------------

TabStrip::TabStrip(Form& f, std::string name, int index)
    : Control(f, Kind::TabStrip, std::move(name), index) {}

std::string TabStrip::TabCaption(int i) const {
    CheckNumber(i, TabCount());
    return tabs_[static_cast<size_t>(i - 1)];
}

void TabStrip::AddTab(std::string caption) {
    tabs_.push_back(std::move(caption));
    // The first tab becomes the selected one, so a strip with tabs has a selection from the start.
    // This raises no Click.
    if (selected_ == 0) selected_ = 1;
    Notify(What::List);
}

void TabStrip::SetTabCaption(int i, std::string caption) {
    CheckNumber(i, TabCount());
    tabs_[static_cast<size_t>(i - 1)] = std::move(caption);
    Notify(What::List);
}

void TabStrip::ClearTabs() {
    tabs_.clear();
    selected_ = 0;
    Notify(What::List);
}

// Here 0 is an error, as a strip with tabs cannot be left without a selected one. Click runs for a
// change from code as well as from the user.
void TabStrip::SetSelectedIndex(int i) {
    CheckNumber(i, TabCount());
    if (i == selected_) return;
    selected_ = i;
    Notify(What::Value);
    Fire(Click);
}

// Choosing the tab that is already selected moves the focus but raises no Click, because
// SetSelectedIndex compares first.
void TabStrip::UserSelect(int i) {
    UserInputBegins();
    CheckNumber(i, TabCount());
    if (!Usable()) return;
    if (!form_.MoveFocus(this)) return;
    SetSelectedIndex(i);
}

std::optional<std::string> TabStrip::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "selecteditem" || p == "selectedindex") return std::to_string(selected_);
    if (p == "caption" || p == "text")
        return selected_ > 0 ? tabs_[static_cast<size_t>(selected_ - 1)] : std::string();
    if (p == "list") return Lines(tabs_);
    return Control::Get(property);
}

void TabStrip::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "selecteditem" || p == "selectedindex")
        return SetSelectedIndex(static_cast<int>(ParseNum(value)));
    Control::Set(property, value);
}

StatusBar::StatusBar(Form& f, std::string name, int index)
    : Control(f, Kind::StatusBar, std::move(name), index) {
    tabStop_ = false;
}

void StatusBar::AddPanel(std::string text) {
    panels_.push_back(std::move(text));
    Notify(What::List);
}

std::string StatusBar::PanelText(int i) const {
    CheckNumber(i, PanelCount());
    return panels_[static_cast<size_t>(i - 1)];
}

// Reported as Caption, not List, since the number of panels stays the same.
void StatusBar::SetPanelText(int i, std::string text) {
    CheckNumber(i, PanelCount());
    panels_[static_cast<size_t>(i - 1)] = std::move(text);
    Notify(What::Caption);
}

void StatusBar::SetSimpleText(std::string v) {
    simpleText_ = std::move(v);
    Notify(What::Caption);
}

std::optional<std::string> StatusBar::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "simpletext") return simpleText_;
    if (p == "list") return Lines(panels_);
    return Control::Get(property);
}

void StatusBar::Set(std::string_view property, std::string_view value) {
    if (basic::LCase(property) == "simpletext") return SetSimpleText(std::string(value));
    Control::Set(property, value);
}

// ---- line and shape ----------------------------------------------------------

Line::Line(Form& f, std::string name, int index) : Control(f, Kind::Line, std::move(name), index) {
    tabStop_ = false;
}

// Derives the box from the two ends, which may be given in any order: from (100, 300) to (50, 400)
// gives left 50, top 300, width 50, height 100. It must run after a change of the ends and before
// the notice, because observers may read either form.
void Line::Bound() {
    left_ = std::min(x1_, x2_);
    top_ = std::min(y1_, y2_);
    width_ = std::abs(x2_ - x1_);
    height_ = std::abs(y2_ - y1_);
}

void Line::SetEnds(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Bound();
    Notify(What::Place);
}

void Line::SetBorderColor(int c) {
    borderColor_ = c;
    Notify(What::Color);
}

void Line::SetBorderWidth(int w) {
    borderWidth_ = w;
    Notify(What::Place);
}

// The box properties are answered with nothing before Control::Get can see them; the base class
// would otherwise report the box that Bound works out.
std::optional<std::string> Line::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "x1") return Num(x1_);
    if (p == "y1") return Num(y1_);
    if (p == "x2") return Num(x2_);
    if (p == "y2") return Num(y2_);
    if (p == "bordercolor") return std::to_string(borderColor_);
    if (p == "borderwidth") return std::to_string(borderWidth_);
    // A line has its ends, not a box of its own.
    if (p == "left" || p == "top" || p == "width" || p == "height" || p == "tabindex" ||
        p == "tabstop")
        return std::nullopt;
    return Control::Get(property);
}

// Each end coordinate goes through SetEnds with the other three unchanged, so the box is worked
// out anew every time.
void Line::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "x1") return SetEnds(ParseNum(value), y1_, x2_, y2_);
    if (p == "y1") return SetEnds(x1_, ParseNum(value), x2_, y2_);
    if (p == "x2") return SetEnds(x1_, y1_, ParseNum(value), y2_);
    if (p == "y2") return SetEnds(x1_, y1_, x2_, ParseNum(value));
    if (p == "bordercolor") return SetBorderColor(static_cast<int>(ParseNum(value)));
    if (p == "borderwidth") return SetBorderWidth(static_cast<int>(ParseNum(value)));
    if (p == "left" || p == "top" || p == "width" || p == "height") detail::NoProperty();
    Control::Set(property, value);
}

Shape::Shape(Form& f, std::string name, int index)
    : Control(f, Kind::Shape, std::move(name), index) {
    tabStop_ = false;
}

void Shape::SetShape(ShapeKind s) {
    shape_ = s;
    Notify(What::Other);
}
void Shape::SetBorderColor(int c) {
    borderColor_ = c;
    Notify(What::Color);
}
void Shape::SetFillColor(int c) {
    fillColor_ = c;
    Notify(What::Color);
}
void Shape::SetFillStyle(int s) {
    fillStyle_ = s;
    Notify(What::Color);
}

std::optional<std::string> Shape::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "shape") return std::to_string(static_cast<int>(shape_));
    if (p == "bordercolor") return std::to_string(borderColor_);
    if (p == "fillcolor") return std::to_string(fillColor_);
    if (p == "fillstyle") return std::to_string(fillStyle_);
    return Control::Get(property);
}

void Shape::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "shape") return SetShape(static_cast<ShapeKind>(static_cast<int>(ParseNum(value))));
    if (p == "bordercolor") return SetBorderColor(static_cast<int>(ParseNum(value)));
    if (p == "fillcolor") return SetFillColor(static_cast<int>(ParseNum(value)));
    if (p == "fillstyle") return SetFillStyle(static_cast<int>(ParseNum(value)));
    Control::Set(property, value);
}

// ---- menu ------------------------------------------------------------------

Menu::Menu(Form& f, std::string name, int index) : Control(f, Kind::Menu, std::move(name), index) {
    tabStop_ = false;
}

// Unlike a label, a menu sends the notice even when the caption is the same.
void Menu::SetCaption(std::string v) {
    caption_ = std::move(v);
    Notify(What::Caption);
}

void Menu::SetChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    Notify(What::Value);
}

// A menu has no place and takes no focus, so Press is not used and the mouse flag is ignored. An
// item counts as disabled when a menu above it is, hence the walk up the parents. Checked is left
// for the handler to change.
void Menu::UserClick(bool) {
    UserInputBegins();
    for (const Menu* m = this; m; m = m->parentMenu_)
        if (!m->enabled_) return;
    Fire(Click);
}

std::optional<std::string> Menu::Get(std::string_view property) const {
    std::string p = basic::LCase(property);
    if (p == "caption") return caption_;
    if (p == "checked") return BoolText(checked_);
    return Control::Get(property);
}

void Menu::Set(std::string_view property, std::string_view value) {
    std::string p = basic::LCase(property);
    if (p == "caption") return SetCaption(std::string(value));
    if (p == "checked") return SetChecked(ParseBool(value));
    Control::Set(property, value);
}

// ---- control arrays --------------------------------------------------------

Control* ControlArrayBase::Element(int index) const {
    // Indices may have gaps, so a missing element is a normal answer here and gives null.
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second;
}

std::vector<int> ControlArrayBase::Indices() const {
    std::vector<int> r;
    for (const auto& [i, c] : elements_) r.push_back(i);
    return r;
}

// The map is ordered by index, so its first key is the lower bound. With elements 2, 5 and 9 the
// bounds are 2 and 9, though there are three elements. An empty array has no bounds and raises
// error 9.
int ControlArrayBase::LBound() const {
    if (elements_.empty()) detail::Raise(9, "Subscript out of range");
    return elements_.begin()->first;
}

int ControlArrayBase::UBound() const {
    if (elements_.empty()) detail::Raise(9, "Subscript out of range");
    return elements_.rbegin()->first;
}

// A second control with the same index is refused before anything is stored, so the first one
// stays in place. Binding at once gives a late element the handlers that were set earlier.
void ControlArrayBase::Adopt(Control* c) {
    if (elements_.count(c->Index())) detail::Raise(360, "Object already loaded");
    elements_[c->Index()] = c;
    Bind(c);
}

// Gives the control closures that hold a copy of the array's handler and the element's index, so a
// click on element 6 calls the shared handler with 6. Events without an array handler are skipped,
// which leaves a handler set on the control itself in place.
void ControlArrayBase::Bind(Control* c) {
    int i = c->Index();
    if (click_) c->Click = [f = click_, i] { f(i); };
    if (dblClick_) c->DblClick = [f = dblClick_, i] { f(i); };
    if (gotFocus_) c->GotFocus = [f = gotFocus_, i] { f(i); };
    if (lostFocus_) c->LostFocus = [f = lostFocus_, i] { f(i); };
    if (validate_) c->Validate = [f = validate_, i](bool& cancel) { f(i, cancel); };
    if (keyDown_) c->KeyDown = [f = keyDown_, i](int& k, int s) { f(i, k, s); };
    if (keyUp_) c->KeyUp = [f = keyUp_, i](int& k, int s) { f(i, k, s); };
    if (keyPress_) c->KeyPress = [f = keyPress_, i](int& k) { f(i, k); };
    if (mouseDown_)
        c->MouseDown = [f = mouseDown_, i](int b, int s, double x, double y) { f(i, b, s, x, y); };
    if (mouseMove_)
        c->MouseMove = [f = mouseMove_, i](int b, int s, double x, double y) { f(i, b, s, x, y); };
    if (mouseUp_)
        c->MouseUp = [f = mouseUp_, i](int b, int s, double x, double y) { f(i, b, s, x, y); };
    // Change is not one of the events in Control, so the kinds that have it are tried one by one.
    // RichTextBox is reached through TextBox, its base; an element of another kind is passed over.
    if (change_) {
        Handler h = [f = change_, i] { f(i); };
        if (auto* t = dynamic_cast<TextBox*>(c)) t->Change = h;
        if (auto* t = dynamic_cast<ComboBox*>(c)) t->Change = h;
        if (auto* t = dynamic_cast<ScrollBar*>(c)) t->Change = h;
    }
}

// Stores the shared handler and binds the present elements again; later ones are bound by Adopt.
// Handlers and elements may therefore be added in either order. Binding again also replaces
// handlers set directly on an element for the events the array handles.
#define QUORVEX_ARRAY_EVENT(Method, member, Type) \
    void ControlArrayBase::Method(Type h) {       \
        member = std::move(h);                    \
        for (auto& [i, c] : elements_) Bind(c);   \
    }
// The handler types take the element's index first and then the arguments of the control's own
// event.
QUORVEX_ARRAY_EVENT(OnClick, click_, std::function<void(int)>)
QUORVEX_ARRAY_EVENT(OnDblClick, dblClick_, std::function<void(int)>)
QUORVEX_ARRAY_EVENT(OnGotFocus, gotFocus_, std::function<void(int)>)
QUORVEX_ARRAY_EVENT(OnLostFocus, lostFocus_, std::function<void(int)>)
QUORVEX_ARRAY_EVENT(OnChange, change_, std::function<void(int)>)
QUORVEX_ARRAY_EVENT(OnValidate, validate_, std::function<void(int, bool&)>)
QUORVEX_ARRAY_EVENT(OnKeyDown, keyDown_, std::function<void(int, int&, int)>)
QUORVEX_ARRAY_EVENT(OnKeyUp, keyUp_, std::function<void(int, int&, int)>)
QUORVEX_ARRAY_EVENT(OnKeyPress, keyPress_, std::function<void(int, int&)>)
QUORVEX_ARRAY_EVENT(OnMouseDown, mouseDown_, std::function<void(int, int, int, double, double)>)
QUORVEX_ARRAY_EVENT(OnMouseMove, mouseMove_, std::function<void(int, int, int, double, double)>)
QUORVEX_ARRAY_EVENT(OnMouseUp, mouseUp_, std::function<void(int, int, int, double, double)>)
#undef QUORVEX_ARRAY_EVENT

void MissingArrayElement(int index) {
    // For index 7 the message reads: Control array element '7' doesn't exist.
    detail::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
}

}  // namespace forms
