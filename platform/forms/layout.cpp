#include "platform/forms/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "platform/draw/picture.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

void DefaultSize(const Control& c, double& w, double& h) {
    switch (c.GetKind()) {
        case Kind::TextBox:
            w = 1215, h = 285;
            break;
        case Kind::ComboBox:
            w = 1215, h = 315;
            break;
        case Kind::ListBox:
            w = 1815, h = 1035;
            break;
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::Label:
            w = 1215, h = 255;
            break;
        case Kind::CommandButton:
            w = 1215, h = 375;
            break;
        case Kind::Frame:
            w = 1815, h = 615;
            break;
        case Kind::PictureBox:
            w = 1815, h = 1215;
            break;
        case Kind::Image:
        case Kind::Shape:
            w = 615, h = 615;
            break;
        case Kind::ScrollBar:
            if (static_cast<const ScrollBar&>(c).Orientation() == Orientation::Horizontal)
                w = 1815, h = 255;
            else
                w = 255, h = 1815;
            break;
        case Kind::RichTextBox:
            w = 2415, h = 1215;
            break;
        case Kind::ListView:
        case Kind::TabStrip:
            w = 4815, h = 2415;
            break;
        case Kind::ProgressBar:
        case Kind::StatusBar:
            w = 2415, h = 300;
            break;
        case Kind::Line:
        case Kind::Menu:
            w = 0, h = 0;
            break;
    }
}

// Pixels a kind needs beside its text, as the Qt host's widgets draw it:
// a label's edge, the box or circle of a check or option button with its
// gap, a button's bevel, a combo's arrow, a frame's border and indent either
// side of its caption.
constexpr double kLabelPad = 2;
constexpr double kIndicatorPad = 28;
constexpr double kButtonPad = 16;
constexpr double kComboPad = 34;
constexpr double kFramePad = 30;
constexpr double kTabPad = 24;

// The one measuring picture, set to the control's font.
draw::Picture& MeasureFor(const Control& c) {
    static draw::Picture picture;
    picture.SetFontName(c.FontName());
    picture.SetFontSize(c.FontSize());
    picture.SetFontBold(c.FontBold());
    picture.SetFontItalic(c.FontItalic());
    return picture;
}

double Padded(const Control& c, const std::string& text, double padPixels) {
    if (text.empty()) return 0;
    return MeasureFor(c).TextWidth(text) + padPixels * draw::kTwipsPerPixel;
}

// Up to whole pixels, so that a host's rounding to pixels takes nothing off.
double WholePixels(double twips) {
    return std::ceil(twips / draw::kTwipsPerPixel - 1e-9) * draw::kTwipsPerPixel;
}

bool HasLineBreak(const std::string& s) { return s.find('\n') != std::string::npos; }

// A frame is as large as what it holds unless code sized it; another
// container only where its form gave it no size.
bool GrowsAcross(const Control& c) {
    const Control::Placement& p = c.Placed();
    return !p.widthSet && (c.GetKind() == Kind::Frame || p.width <= 0);
}
bool GrowsDown(const Control& c) {
    const Control::Placement& p = c.Placed();
    return !p.heightSet && (c.GetKind() == Kind::Frame || p.height <= 0);
}

// The first page of the stack a page lies on.
const Control* StackOf(const Control& c) {
    const Control* base = &c;
    while (base->Placed().over) base = base->Placed().over;
    return base;
}

}  // namespace

// Every page of a stack as large as its largest, so the one in front hides
// the others whole.
void Layout::EqualizeStacks(const std::vector<Control*>& children) {
    std::map<const Control*, std::pair<double, double>> largest;
    for (const Control* c : children) {
        auto& [w, h] = largest[StackOf(*c)];
        w = std::max(w, c->Width());
        h = std::max(h, c->Height());
    }
    for (Control* c : children) {
        const auto& [w, h] = largest[StackOf(*c)];
        const Control::Placement kept = c->Placed();
        if (GrowsAcross(*c)) c->SetWidth(w);
        if (GrowsDown(*c)) c->SetHeight(h);
        c->placement_ = kept;
    }
}

std::string Layout::DrawnCaption(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

double Layout::ContentWidth(const Control& c) {
    double w = 0;
    switch (c.GetKind()) {
        case Kind::Label: {
            const auto& l = static_cast<const Label&>(c);
            if (l.WordWrap()) break;
            w = Padded(c, l.UseMnemonic() ? DrawnCaption(l.Caption()) : l.Caption(), kLabelPad);
            break;
        }
        case Kind::CheckBox:
        case Kind::OptionButton:
            w = Padded(c, DrawnCaption(static_cast<const ButtonControl&>(c).Caption()),
                       kIndicatorPad);
            break;
        case Kind::CommandButton:
            w = Padded(c, DrawnCaption(static_cast<const ButtonControl&>(c).Caption()), kButtonPad);
            break;
        case Kind::ComboBox: {
            const auto& cb = static_cast<const ComboBox&>(c);
            w = Padded(c, cb.Text(), kComboPad);
            for (int i = 0; i < cb.ListCount(); ++i)
                w = std::max(w, Padded(c, cb.List(i), kComboPad));
            break;
        }
        case Kind::Frame:
            w = Padded(c, DrawnCaption(static_cast<const Frame&>(c).Caption()), kFramePad);
            break;
        case Kind::TabStrip: {
            const auto& ts = static_cast<const TabStrip&>(c);
            for (int i = 1; i <= ts.TabCount(); ++i)
                w += Padded(c, DrawnCaption(ts.TabCaption(i)), kTabPad);
            break;
        }
        default:
            break;
    }
    return w > 0 ? WholePixels(w) : 0;
}

double Layout::ContentHeight(const Control& c) {
    if (c.GetKind() != Kind::Label) return 0;
    const auto& l = static_cast<const Label&>(c);
    if (l.WordWrap() || !HasLineBreak(l.Caption())) return 0;
    return WholePixels(MeasureFor(c).TextHeight(l.Caption()) + kLabelPad * draw::kTwipsPerPixel);
}

double Layout::InsideTop(const Control* container) {
    if (auto* frame = dynamic_cast<const Frame*>(container))
        return frame->Caption().empty() ? kMargin : kFrameTop;
    return kMargin;
}

// The declared size (or the kind's), at least what the control shows; a
// measure code set stays.
void Layout::Size(Control& c, double width, double height) {
    const Control::Placement& p = c.Placed();
    double w = 0, h = 0;
    DefaultSize(c, w, h);
    if (p.width > 0) w = p.width;
    if (p.height > 0) h = p.height;
    w = p.widthSet ? width : std::max(w, ContentWidth(c));
    h = p.heightSet ? height : std::max(h, ContentHeight(c));
    const Control::Placement kept = p;
    c.SetWidth(w);
    c.SetHeight(h);
    c.placement_ = kept;
}

// Beside the last control of the column when the control joins its row,
// else below the controls of the column; on the form itself a control that
// would run past the screen's width goes below instead, and one that would
// run past the column's height starts the next column (a box there below
// the captions of the row above it).
void Layout::Put(Control& c, const std::vector<Control*>& before, Column& column) {
    const Control* in = c.Container();
    const double top0 = InsideTop(in);
    const Control* prev = column.last;
    double left = column.left, top = top0;
    if (const Control* base = c.Placed().over) {
        // A page takes its stack's place and is no row of the column.
        base = StackOf(*base);
        const Control::Placement kept = c.Placed();
        if (!kept.left) c.SetLeft(base->Left());
        if (!kept.top) c.SetTop(base->Top());
        c.placement_ = kept;
        return;
    }
    // On the form, a control that would make its row wider than the screen
    // or its column taller goes below the row, or on into the next column.
    const bool wraps = !in && prev &&
                       (prev->Left() + prev->Width() + kGapX + c.Width() > kRowWidth ||
                        prev->Top() + c.Height() > kColumnHeight);
    if (prev && c.Placed().sameRow && !wraps) {
        left = prev->Left() + prev->Width() + kGapX;
        top = prev->Top();
    } else if (prev) {
        double bottom = top0, right = 0;
        for (const Control* s : before) {
            right = std::max(right, s->Left() + s->Width());
            if (s->Left() >= column.left) bottom = std::max(bottom, s->Top() + s->Height() + kGapY);
        }
        top = bottom;
        if (!in && top + c.Height() > kColumnHeight && top > top0) {
            const double from = column.left;
            column.left = right + kGapX;
            left = column.left;
            top = top0;
            const Kind k = c.GetKind();
            if (!c.Placed().sameRow && (k == Kind::TextBox || k == Kind::ComboBox))
                top = MoveCaptions(before, *prev, from, column.left);
        }
    }
    const Control::Placement kept = c.Placed();
    if (!kept.left) c.SetLeft(left);
    if (!kept.top) c.SetTop(top);
    c.placement_ = kept;
    column.last = &c;
}

// The row of captions a box starting a new column would leave last in the
// column before, away from the boxes they name, goes on at the top of the
// new one; where the box goes.
double Layout::MoveCaptions(const std::vector<Control*>& before, const Control& last, double from,
                            double to) {
    std::vector<Control*> row;
    for (Control* s : before)
        if (s->Left() >= from && s->Top() == last.Top()) row.push_back(s);
    const double top0 = InsideTop(nullptr);
    // A caption names something; a label of figures shows the value of the
    // row above it and stays with that.
    auto movable = [](const Control* s) {
        if (s->GetKind() != Kind::Label || s->Placed().left || s->Placed().top) return false;
        const auto* label = static_cast<const Label*>(s);
        const std::string& text = label->Caption();
        return !label->WordWrap() && std::any_of(text.begin(), text.end(), [](unsigned char ch) {
            return std::isalpha(ch) != 0;
        });
    };
    if (row.empty() || last.Top() <= top0 || !std::all_of(row.begin(), row.end(), movable))
        return top0;
    double bottom = top0;
    for (Control* s : row) {
        const Control::Placement kept = s->Placed();
        s->SetLeft(to + s->Left() - from);
        s->SetTop(top0);
        s->placement_ = kept;
        bottom = std::max(bottom, top0 + s->Height() + kGapY);
    }
    return bottom;
}

void Layout::FitContainer(Control& p, const std::vector<Control*>& children) {
    double right = 0, bottom = 0;
    for (const Control* s : children) {
        right = std::max(right, s->Left() + s->Width());
        bottom = std::max(bottom, s->Top() + s->Height());
    }
    const Control::Placement kept = p.Placed();
    if (GrowsAcross(p)) p.SetWidth(std::max(p.Width(), right + kMargin));
    if (GrowsDown(p)) p.SetHeight(std::max(p.Height(), bottom + kMargin));
    p.placement_ = kept;
}

void Layout::PlaceNew(Form& form, Control& c) {
    if (!c.HasPlace() || c.GetKind() == Kind::Line) return;
    std::vector<Control*> before;
    for (Control* s : form.ChildrenOf(c.Container()))
        if (s != &c && s->GetKind() != Kind::Line) before.push_back(s);
    Size(c, c.Width(), c.Height());
    Put(c, before, form.columns_[c.Container()]);
    for (Control* p = c.Container(); p; p = p->Container()) FitContainer(*p, form.ChildrenOf(p));
}

void Layout::ArrangeIn(Form& form, Control* container) {
    Column column;
    std::vector<Control*> before;
    std::vector<Control*> placed;
    const std::vector<Control*> children = form.ChildrenOf(container);
    for (Control* c : children) {
        if (c->GetKind() == Kind::Line) continue;
        Size(*c, c->Width(), c->Height());
        if (c->IsContainer()) ArrangeIn(form, c);
        placed.push_back(c);
    }
    // Sizes first: a control declared after a stack's first page goes below
    // its largest page.
    EqualizeStacks(placed);
    for (Control* c : placed) {
        Put(*c, before, column);
        before.push_back(c);
    }
    form.columns_[container] = column;
    if (container) FitContainer(*container, children);
}

double Layout::BelowControls(const Form& form, std::initializer_list<const Control*> except,
                             double least) {
    double band = least;
    for (const Control* c : form.ChildrenOf(nullptr))
        if (c->HasPlace() && std::find(except.begin(), except.end(), c) == except.end())
            band = std::max(band, c->Top() + c->Height() + kGapY);
    return band;
}

void Layout::Arrange(Form& form) {
    form.columns_.clear();
    ArrangeIn(form, nullptr);
}

}  // namespace forms
