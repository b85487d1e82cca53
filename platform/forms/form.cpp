/*
 * Runs a form's life: registering controls, loading, showing, activating, moving focus, passing
 * keys and unloading. Show drives the sequence Load, Arrange, Resize, Activate and first focus,
 * and Unload resets the state so that the form can load again. Handlers may hide, unload or
 * refocus the form in the middle of a step, so flags such as loaded_ and visible_ are set before
 * events and tested again after them. Observers hear of changes through NotifyChanged, while the
 * host keeps the open forms and their stacking. DispatchScope counts nested events across all
 * forms, which lets sent keys wait until running handlers are done.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <utility>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/detail.h"
#include "platform/forms/host.h"
#include "platform/forms/layout.h"

namespace forms {

namespace {
// Number of DispatchScope objects now alive, shared by all forms. Zero means no handler is running
// under a scope, which SendKeys tests before it presses a key at once.
int dispatchDepth = 0;

// Character a key code types, as the keyboard gives it.
int AsciiFor(int keyCode, int shift) {
    if (keyCode == vbKeyBack || keyCode == vbKeyReturn || keyCode == vbKeyEscape ||
        keyCode == vbKeySpace)
        return keyCode;
    // Letter codes are those of the capitals, so 65 gives 97 ('a') without Shift and 65 ('A') with
    // it.
    if (keyCode >= 'A' && keyCode <= 'Z') return (shift & vbShiftMask) ? keyCode : keyCode + 32;
    if (keyCode >= '0' && keyCode <= '9') return keyCode;
    // Maps 96 to 105 onto '0' to '9': code 100 gives '4'.
    if (keyCode >= 96 && keyCode <= 105) return '0' + (keyCode - 96);
    switch (keyCode) {
        case 110:
        case 190:
            return '.';
        case 109:
        case 189:
            return '-';
        case 111:
        case 191:
            return '/';
        default:
            // Zero means the key types nothing, and PressKey then raises no KeyPress for it.
            return 0;
    }
}
}  // namespace

int DispatchDepth() { return dispatchDepth; }

namespace {

std::function<void()>& HeldForUserInput() {
    static std::function<void()> work;
    return work;
}

}  // namespace

// There is a single slot: a second call before the next user input replaces the work held by the
// first. The work runs once, ahead of the handlers for that input.
void BeforeNextUserInput(std::function<void()> work) { HeldForUserInput() = std::move(work); }

void UserInputBegins() {
    // Taken first: the work may show a box the user answers.
    if (std::function<void()> work = std::exchange(HeldForUserInput(), nullptr)) work();
}
DispatchScope::DispatchScope() { ++dispatchDepth; }
DispatchScope::~DispatchScope() {
    // Only the outermost scope reports to the host. A Click handler that triggers another event
    // takes the depth from 1 to 2 and back to 1 without a call. The destructor also runs when a
    // handler throws, which keeps the count right.
    if (--dispatchDepth == 0) host().EventsDone();
}

Form::Form(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {
    width_ = 4800;
    height_ = 3600;
}

Form::~Form() {
    // Unload clears shownOn_, so this applies to a form destroyed after Show without having been
    // unloaded; the host must not keep a pointer to it.
    if (shownOn_) shownOn_->Forget(*this);
}

void Form::SetCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    NotifyChanged(nullptr, What::Caption);
}

void Form::SetWindowState(FormWindowState v) {
    if (v == windowState_) return;
    windowState_ = v;
    NotifyChanged(nullptr, What::Place);
}

void Form::SetBackColor(int v) {
    if (v == backColor_) return;
    backColor_ = v;
    NotifyChanged(nullptr, What::Color);
}

// ---- controls --------------------------------------------------------------

Control* Form::Find(std::string_view name, int index) const {
    // Accepts the element form of a name when no index is passed: "txtQty(3)" becomes name
    // "txtQty" and index 3, as stoi stops at the closing parenthesis. Text without a number there
    // yields null instead of an exception.
    if (index < 0 && !name.empty() && name.back() == ')') {
        size_t open = name.find('(');
        if (open != std::string_view::npos) {
            try {
                index = std::stoi(std::string(name.substr(open + 1)));
            } catch (...) {
                return nullptr;
            }
            name = name.substr(0, open);
        }
    }
    const std::string key = basic::LCase(name);
    if (index >= 0) {
        ControlArrayBase* a = FindArray(key);
        return a ? a->Element(index) : nullptr;
    }
    auto it = byName_.find(key);
    return it == byName_.end() ? nullptr : it->second;
}

namespace {

// `name` lower-cased as basic::LCase does it equals `key`, with no text made:
// the shared code looks up array elements by name at every event.
bool LowersTo(std::string_view name, std::string_view key) {
    // Lower-casing here never changes the byte count, so texts of different length cannot match.
    // The key must already be in lower case, since only `name` is folded.
    if (name.size() != key.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + 32);
        } else if (c == 0xC3 && i + 1 < name.size()) {
            if (key[i] != name[i]) return false;
            unsigned char d = name[++i];
            // Second byte of a two-byte letter: É is C3 89 and folds to C3 A9 by adding 20 hex. C3
            // 97 is the multiplication sign, which has no lower case and stays as it is.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            if (static_cast<unsigned char>(key[i]) != d) return false;
            continue;
        }
        if (static_cast<unsigned char>(key[i]) != c) return false;
    }
    return true;
}

}  // namespace

ControlArrayBase* Form::FindArray(std::string_view name) const {
    const std::string key = basic::LCase(name);
    for (const auto& a : arrays_)
        if (LowersTo(a->Name(), key)) return a.get();
    return nullptr;
}

void Form::MissingControl(std::string_view name, int index) const {
    std::string n(name);
    if (index >= 0) n += "(" + std::to_string(index) + ")";
    detail::Raise(730, "Control '" + n + "' not found");
}

// Null asks for the controls that sit directly on the form. The result keeps the order in which
// the controls were registered.
std::vector<Control*> Form::ChildrenOf(const Control* container) const {
    std::vector<Control*> r;
    for (Control* c : order_)
        if (c->Container() == container && c->HasPlace()) r.push_back(c);
    return r;
}

std::vector<Menu*> Form::TopMenus() const {
    std::vector<Menu*> r;
    for (Control* c : order_)
        if (auto* m = dynamic_cast<Menu*>(c); m && !m->ParentMenu()) r.push_back(m);
    return r;
}

std::string Form::Text(std::string_view name) const {
    Control& c = Get(name);
    if (auto t = c.Get("Text")) return *t;
    if (auto t = c.Get(c.DefaultProperty())) return *t;
    detail::NoProperty();
}

void Form::SetText(std::string_view name, std::string value) {
    Control& c = Get(name);
    if (c.Get("Text")) return c.Set("Text", value);
    c.Set("Caption", value);
}

void Form::RegisterArray(std::unique_ptr<ControlArrayBase> a) {
    // Single controls and arrays share one set of names; Register makes the same test from the
    // other side.
    if (byName_.count(basic::LCase(a->Name()))) detail::Raise(360, "Object already loaded");
    arrays_.push_back(std::move(a));
}

void Form::Register(std::unique_ptr<Control> c, const Opt& opt) {
    Control& ref = *c;
    std::string key = basic::LCase(ref.Name());
    if (opt.in && !opt.in->IsContainer()) detail::Raise(5);
    // An element of a control array is reached through its array, which must be registered first,
    // and gets no entry in byName_. Find therefore needs an index to return it.
    if (ref.Index() >= 0) {
        ControlArrayBase* a = FindArray(key);
        if (!a) detail::Raise(5);
        a->Adopt(&ref);
    } else {
        if (byName_.count(key) || FindArray(key)) detail::Raise(360, "Object already loaded");
        byName_[key] = &ref;
    }
    ref.container_ = opt.in;
    // Tab order starts out as creation order; NextInTabOrder sorts by this index.
    ref.tabIndex_ = tabCounter_++;
    if (opt.over && opt.over->Container() != opt.in) detail::Raise(5);
    ref.placement_.sameRow = opt.sameRow;
    ref.placement_.over = opt.over;
    ref.placement_.width = opt.width;
    ref.placement_.height = opt.height;
    if (!opt.caption.empty()) {
        if (auto* t = dynamic_cast<TextBox*>(&ref)) {
            t->SetText(opt.caption);
        } else if (auto* cb = dynamic_cast<ComboBox*>(&ref)) {
            cb->SetText(opt.caption);
        } else {
            ref.Set("Caption", opt.caption);
        }
    }
    // Ownership passes to the form here. The lookup tables and order_ hold plain pointers, which
    // stay valid because the control itself does not move.
    owned_.push_back(std::move(c));
    order_.push_back(&ref);
    Layout::PlaceNew(*this, ref);
    // Before loading, no Added is sent. The list is copied because an observer may add or remove
    // observers while it is being told.
    if (loaded_)
        for (FormObserver* o : std::vector<FormObserver*>(observers_)) o->Added(*this, ref);
}

Menu& Form::AddMenu(std::string name, std::string caption, Menu* parent, int index) {
    Menu& m = Add<Menu>(std::move(name), Opt{.index = index});
    m.caption_ = std::move(caption);
    m.parentMenu_ = parent;
    if (parent) parent->items_.push_back(&m);
    // Caption and parent are set after Add returns, so a loaded form announces the menu change
    // once these are in place.
    if (loaded_) NotifyChanged(nullptr, What::List);
    return m;
}

// ---- layout ------------------------------------------------------------

void Form::FitToControls() {
    double right = 0, bottom = 0;
    for (Control* c : ChildrenOf(nullptr)) {
        right = std::max(right, c->left_ + c->width_);
        bottom = std::max(bottom, c->top_ + c->height_);
    }
    // With nothing placed on the form, the size from the constructor stays.
    if (right == 0 && bottom == 0) return;
    // Turns the extent of the controls into an outer size: a rightmost edge at 3000 gives 3000
    // plus the margin and the border. Nothing is announced here, so the callers notify the
    // observers.
    width_ = right + Layout::kMargin + kBorderWidth;
    height_ = bottom + Layout::kMargin + kCaptionHeight + (HasMenuBar() ? kMenuBarHeight : 0);
}

// ---- place -------------------------------------------------------------

void Form::SetLeft(double v) {
    left_ = v;
    NotifyChanged(nullptr, What::Place);
}
void Form::SetTop(double v) {
    top_ = v;
    NotifyChanged(nullptr, What::Place);
}
void Form::SetWidth(double v) {
    if (v < 0) detail::Raise(380);
    // Set before the equality test on purpose: assigning the width the form already has still
    // stops Load and Arrange from fitting it to its controls.
    sizedByCode_ = true;
    if (v == width_) return;
    width_ = v;
    NotifyChanged(nullptr, What::Place);
    if (loaded_) ResizeEvent();
}
void Form::SetHeight(double v) {
    if (v < 0) detail::Raise(380);
    sizedByCode_ = true;
    if (v == height_) return;
    height_ = v;
    NotifyChanged(nullptr, What::Place);
    if (loaded_) ResizeEvent();
}
void Form::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    NotifyChanged(nullptr, What::Place);
    // A negative width or height leaves that dimension alone. Changing both on a loaded form
    // raises Resize twice, whereas SetScaleSize sets both and raises it once.
    if (width >= 0) SetWidth(width);
    if (height >= 0) SetHeight(height);
}
double Form::ScaleWidth() const { return std::max(0.0, width_ - kBorderWidth); }
double Form::ScaleHeight() const {
    // Inverse of the sum in SetScaleSize. The result stops at zero for a form smaller than its own
    // caption and menu bar.
    return std::max(0.0, height_ - kCaptionHeight - (HasMenuBar() ? kMenuBarHeight : 0));
}
void Form::SetScaleSize(double w, double h) {
    double nw = w + kBorderWidth;
    double nh = h + kCaptionHeight + (HasMenuBar() ? kMenuBarHeight : 0);
    if (nw == width_ && nh == height_) return;
    width_ = nw;
    height_ = nh;
    sizedByCode_ = true;
    NotifyChanged(nullptr, What::Place);
    if (loaded_) ResizeEvent();
}
bool Form::HasMenuBar() const {
    // A top menu hidden for use as a popup does not count, so a form with no other top menu gets
    // no bar and no height for one.
    for (Menu* m : TopMenus())
        if (m->Visible()) return true;
    return false;
}
void Form::ResizeEvent() {
    Event([this] { Form_Resize(); });
}

// ---- life cycle ----------------------------------------------------------

void Form::Load() {
    if (loaded_) return;
    // Set before Form_Load runs, so a Load or Show called from that handler does not load the form
    // a second time.
    loaded_ = true;
    unloadedOnce_ = false;
    // Done ahead of Form_Load, so its code already sees the fitted size.
    if (!sizedByCode_) FitToControls();
    NotifyChanged(nullptr, What::Loaded);
    Event([this] { Form_Load(); });
}

void Form::Show(ShowMode mode) {
    if (!loaded_) Load();
    if (!loaded_) return;  // Form_Load unloaded it
    // Comes after Form_Load so that controls added there take part in the layout.
    if (!arranged_) Arrange();
    Host& h = host();
    // A form already on display is raised and activated again, with no second Resize or first
    // focus.
    if (visible_) {
        if (mode == vbModal) detail::Raise(400, "Form already displayed; can't show modally");
        h.BringToTop(*this);
        HostActivated();
        if (visible_ && loaded_) h.ShowModeless(*this);
        return;
    }
    // Read before AddOpen, since this form may count as the active one afterwards. It becomes the
    // owner of a modal form and gets Deactivate before this form gets Activate.
    Form* prev = h.ActiveForm();
    if (mode == vbModal) {
        modal_ = true;
        owner_ = prev;
    }
    visible_ = true;
    shownOn_ = &h;
    h.AddOpen(*this);
    NotifyChanged(nullptr, What::Loaded);
    // Resize is raised at the first display after each load; Unload resets the flag, but hiding
    // and showing again does not.
    if (!resizedOnce_) {
        resizedOnce_ = true;
        ResizeEvent();
    }
    if (prev && prev != this) prev->HostDeactivated();
    if (visible_) HostActivated();
    if (visible_) FocusFirst();
    if (mode != vbModal) {
        // A form its own Activate unloaded or hid (a start form handing over
        // to the product form) gets no window: one made now would outlive it.
        if (visible_ && loaded_) h.ShowModeless(*this);
        return;
    }
    if (visible_ && loaded_) h.ShowModal(*this);
    // Cleared only after ShowModal returns. Until then Hide and Unload see modal_ and leave it to
    // the lines below to activate the next form.
    modal_ = false;
    owner_ = nullptr;
    // The window under the dialog becomes active again.
    if (Form* next = h.ActiveForm()) next->HostActivated();
}

void Form::ActivateTopmost() {
    if (!shownOn_) return;
    if (Form* next = shownOn_->ActiveForm()) next->HostActivated();
}

void Form::Hide() {
    // Hiding a form that is not loaded loads it, Form_Load included, and shows nothing.
    if (!loaded_) {
        Load();
        return;
    }
    if (!visible_) return;
    // Kept in a local because HostDeactivated clears the flag before it is needed below.
    bool wasActive = activeWindow_;
    visible_ = false;
    if (activeWindow_) HostDeactivated();
    if (shownOn_) shownOn_->Hidden(*this);
    NotifyChanged(nullptr, What::Loaded);
    if (!modal_ && wasActive) ActivateTopmost();
}

bool Form::Unload(UnloadMode mode) {
    // A form that is not loaded counts as unloaded. The unloading_ test stops a nested call from
    // starting the sequence again.
    if (!loaded_ || unloading_) return true;
    bool cancel = false;
    // Two handlers can refuse in turn, Form_QueryUnload and then Form_Unload. Either one setting
    // cancel leaves the form loaded and returns false.
    Event([&] { Form_QueryUnload(cancel, mode); });
    if (cancel) return false;
    Event([&] { Form_Unload(cancel); });
    if (cancel) return false;
    if (!loaded_) return true;  // unloaded itself meanwhile
    // Both are read before the reset below. A modal form is left out of the activation at the end
    // because Show does that for it.
    bool wasActive = activeWindow_, wasModal = modal_;
    // State goes back to that of a form not yet loaded before the host and observers are told.
    // Controls and their values are kept, as is a size set by code. Keys still queued are dropped.
    loaded_ = false;
    visible_ = false;
    activeWindow_ = false;
    unloadedOnce_ = true;
    resizedOnce_ = false;
    arranged_ = false;
    active_ = nullptr;
    sentKeys_.clear();
    Host* h = shownOn_;
    if (h) {
        h->RemoveOpen(*this);
        h->Unloaded(*this);
    }
    shownOn_ = nullptr;
    NotifyChanged(nullptr, What::Loaded);
    if (h && wasActive && !wasModal)
        if (Form* next = h->ActiveForm()) next->HostActivated();
    return true;
}

void Form::Arrange() {
    arranged_ = true;
    Layout::Arrange(*this);
    if (!sizedByCode_) FitToControls();
    ++layoutRevision_;
    NotifyChanged(nullptr, What::Place);
}

void Form::Refresh() { NotifyChanged(nullptr, What::Refresh); }

void Form::PopupMenu(Menu& menu, double x, double y) { host().PopupMenu(*this, menu, x, y); }

void Form::HostActivated() {
    // Repeated calls for the active form do nothing, so Activate is raised once per change.
    if (activeWindow_ || !visible_) return;
    if (shownOn_) {
        // The form losing the activation gets its Deactivate first, which leaves one active form
        // among those open on this host.
        for (Form* f : shownOn_->OpenForms())
            if (f != this && f->activeWindow_) f->HostDeactivated();
        shownOn_->BringToTop(*this);
    }
    activeWindow_ = true;
    Event([this] { Form_Activate(); });
}

void Form::HostDeactivated() {
    if (!activeWindow_) return;
    activeWindow_ = false;
    Event([this] { Form_Deactivate(); });
}

// ---- focus ---------------------------------------------------------------

Control* Form::NextInTabOrder(Control* from, bool backwards) const {
    std::vector<Control*> stops;
    for (Control* c : order_)
        if (c->CanFocus() && c->TabStop() && c->Usable()) stops.push_back(c);
    if (stops.empty()) return nullptr;
    // Stable, so controls sharing a tab index keep their creation order when moving forwards.
    std::stable_sort(stops.begin(), stops.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    if (backwards) std::reverse(stops.begin(), stops.end());
    if (!from) return stops.front();
    auto it = std::find(stops.begin(), stops.end(), from);
    // With stops at 1, 3 and 5, starting from a control at 2 leads to 3 forwards and to 1
    // backwards.
    if (it == stops.end()) {
        // Not a stop itself: the first stop after its tab index.
        for (Control* c : stops)
            if (backwards ? c->TabIndex() < from->TabIndex() : c->TabIndex() > from->TabIndex())
                return c;
        return stops.front();
    }
    ++it;
    return it == stops.end() ? stops.front() : *it;
}

void Form::FocusFirst() {
    // Code may have chosen a control while the form was hidden; it keeps that choice if it is
    // still usable. MoveFocus would return early for it, so GotFocus is raised here directly.
    Control* c = active_;
    if (!c || !c->CanFocus() || !c->Usable()) c = NextInTabOrder(nullptr);
    if (!c) return;
    active_ = c;
    NotifyChanged(c, What::Focus);
    c->Fire(c->GotFocus);
}

bool Form::MoveFocus(Control* to) {
    if (!to || !to->CanFocus() || !to->Usable()) return false;
    if (focusing_) {
        // SetFocus from a LostFocus handler: the focus goes there instead.
        pendingFocus_ = to;
        return true;
    }
    if (to == active_) return true;
    // A hidden form only remembers the choice. No focus events are raised until FocusFirst runs at
    // display.
    if (!visible_) {
        active_ = to;
        return true;
    }
    Control* old = active_;
    // Validate runs only when the target asks for validation. The validating_ flag keeps a focus
    // move made inside the handler from calling it again.
    if (old && to->CausesValidation() && old->Validate && !validating_) {
        bool cancel = false;
        validating_ = true;
        try {
            DispatchScope scope;
            old->Validate(cancel);
        } catch (...) {
            validating_ = false;
            throw;
        }
        validating_ = false;
        if (cancel) {
            // active_ still names the old control, and this tells the observers to show the focus
            // there.
            NotifyChanged(old, What::Focus);
            return false;
        }
    }
    // The Validate handler may itself have moved the focus, so LostFocus must go to the control
    // that holds it now.
    if (old && active_ != old) old = active_;
    focusing_ = true;
    pendingFocus_ = to;
    // Code in LostFocus already sees the new control as the active one.
    active_ = to;
    try {
        if (old) old->Fire(old->LostFocus);
    } catch (...) {
        focusing_ = false;
        throw;
    }
    focusing_ = false;
    // Usually the same as `to`. In the demo form, tabbing from a door width of 120 to the height
    // list makes the handler ask for the width box again. That box then becomes the target and
    // gets GotFocus, and the height list gets no focus event.
    Control* target = pendingFocus_;
    pendingFocus_ = nullptr;
    // A redirect to a control that is hidden or disabled by now falls back to the original target.
    if (!target->Usable() || !loaded_) target = to;
    if (!loaded_) return true;
    active_ = target;
    NotifyChanged(target, What::Focus);
    target->Fire(target->GotFocus);
    return true;
}

// ---- keys ----------------------------------------------------------------

void Form::SendKeys(int keyCode, int shift) {
    sentKeys_.emplace_back(keyCode, shift);
    // Keys sent from a handler wait in the queue, since pressing them at once would mix their
    // events with those still running. PressKey empties the queue after its outermost key.
    if (keyDepth_ == 0 && DispatchDepth() == 0) FlushSentKeys();
}

void Form::FlushSentKeys() {
    while (!sentKeys_.empty() && keyDepth_ == 0 && loaded_) {
        auto [code, shift] = sentKeys_.front();
        // Removed before it is pressed: the handlers may send more keys or flush the queue again,
        // and would otherwise meet this one twice.
        sentKeys_.erase(sentKeys_.begin());
        PressKey(nullptr, code, shift);
    }
}

int Form::KeyDownEvent(Control* in, int keyCode, int shift) {
    UserInputBegins();
    DispatchScope scope;
    if (keyPreview_) {
        // The form sees the key before the control and takes it by reference, so setting it to 0
        // here hides it from the control.
        Form_KeyDown(keyCode, shift);
        // The Tab is only queued here, so the focus moves after the KeyPress and KeyUp of the same
        // Return.
        if (enterAsTab_ && keyCode == vbKeyReturn) SendKeys(vbKeyTab);
    }
    if (keyCode != 0 && in && in->KeyDown) in->KeyDown(keyCode, shift);
    return keyCode;
}

int Form::KeyPressEvent(Control* in, int keyAscii) {
    UserInputBegins();
    DispatchScope scope;
    if (keyPreview_) Form_KeyPress(keyAscii);
    if (keyAscii != 0 && in && in->KeyPress) in->KeyPress(keyAscii);
    return keyAscii;
}

int Form::KeyUpEvent(Control* in, int keyCode, int shift) {
    UserInputBegins();
    DispatchScope scope;
    if (keyPreview_) Form_KeyUp(keyCode, shift);
    if (keyCode != 0 && in && in->KeyUp) in->KeyUp(keyCode, shift);
    return keyCode;
}

void Form::DefaultKeyAction(Control* c, int keyAscii) {
    // Return clicks the default button and Escape the cancel button, the first usable one in
    // creation order. A focused command button is left to handle both keys itself.
    if ((keyAscii == vbKeyReturn || keyAscii == vbKeyEscape) &&
        !(c && c->GetKind() == Kind::CommandButton)) {
        for (Control* x : order_) {
            auto* b = dynamic_cast<CommandButton*>(x);
            if (b && b->Usable() && (keyAscii == vbKeyReturn ? b->Default() : b->Cancel())) {
                b->Fire(b->Click);
                return;
            }
        }
    }
    if (c) c->KeyDefault(keyAscii);
}

// Returns the character left after the KeyPress handlers, or 0 if one swallowed it, the key types
// none, or the focus could not move.
int Form::PressKey(Control* in, int keyCode, int shift, int keyAscii, bool defaultAction) {
    Control* c = in ? in : active_;
    // A key meant for another control moves the focus there first. If Validate refuses the move,
    // the key is dropped without any event.
    if (c && c != active_ && c->CanFocus() && !MoveFocus(c)) return 0;
    ++keyDepth_;
    int left = 0;
    try {
        // Tab goes straight to the focus move and raises no key events.
        if (keyCode == vbKeyTab) {
            MoveFocus(NextInTabOrder(active_, (shift & vbShiftMask) != 0));
        } else {
            KeyDownEvent(c, keyCode, shift);
            // A caller that knows the typed character passes it in; a negative value has it worked
            // out from the key code.
            int ascii = keyAscii >= 0 ? keyAscii : AsciiFor(keyCode, shift);
            if (ascii > 0) {
                left = KeyPressEvent(c, ascii);
                if (left != 0 && defaultAction) DefaultKeyAction(c, left);
            }
            KeyUpEvent(c, keyCode, shift);
        }
    } catch (...) {
        --keyDepth_;
        throw;
    }
    --keyDepth_;
    // Nested presses leave the queue alone, so sent keys follow once the outermost key has had its
    // KeyUp.
    if (keyDepth_ == 0) FlushSentKeys();
    return left;
}

void Form::UserMouse(int what, int button, int shift, double x, double y) {
    UserInputBegins();
    Event([&] {
        if (what == 0)
            Form_MouseDown(button, shift, x, y);
        else if (what == 1)
            Form_MouseMove(button, shift, x, y);
        else
            Form_MouseUp(button, shift, x, y);
    });
}

// ---- observers ---------------------------------------------------------------

void Form::AddObserver(FormObserver* o) {
    // Adding the same observer again has no effect, so it is told once of each change.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Form::RemoveObserver(FormObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Form::NotifyChanged(Control* c, What w) {
    if (observers_.empty()) return;
    // The one window of a shown form is told without a copy of the list: a
    // list filled row by row tells it tens of thousands of times an event.
    if (observers_.size() == 1) {
        // Nothing touches the list after this call, so the observer may remove itself while being
        // told.
        observers_.front()->Changed(*this, c, w);
        return;
    }
    for (FormObserver* o : std::vector<FormObserver*>(observers_)) o->Changed(*this, c, w);
}

}  // namespace forms
