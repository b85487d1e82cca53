/*
 * Records a form's controls as fractions of its inside size and lays them out again from those
 * fractions at a new size. Records and controls are matched by position in the form's list, so
 * InitResizeArray has to come first, and a changed layout revision makes ResizeControls record
 * again. SetControlProperties changes flags on existing records, so it too works only after
 * recording.
 */
#include "platform/forms/resizer.h"

#include <algorithm>

#include "platform/basic/text.h"

namespace forms {

namespace {

bool OnTabContainer(const forms::Control& c) {
    return c.Container() && c.Container()->GetKind() == forms::Kind::TabStrip;
}

// Kinds whose size is their own: an image shows its picture at its natural
// size, and a combo box's height follows its font (it cannot be set).
bool KeepsWidth(const forms::Control& c) { return c.GetKind() == forms::Kind::Image; }
bool KeepsHeight(const forms::Control& c) {
    return c.GetKind() == forms::Kind::Image || c.GetKind() == forms::Kind::ComboBox;
}

// A form with no inside size yields 0 instead of a division by zero.
double Fraction(double v, double of) { return of != 0 ? v / of : 0; }

}  // namespace

void ReSizer::InitResizeArray(forms::Form& form) {
    baseWidth_ = form.ScaleWidth();
    baseHeight_ = form.ScaleHeight();
    layoutRevision_ = form.LayoutRevision();
    records_.clear();
    for (forms::Control* c : form.Controls()) {
        Record r;
        r.name = c->Name();
        if (auto* line = dynamic_cast<forms::Line*>(c)) {
            r.line = true;
            r.x1 = line->X1();
            r.x2 = line->X2();
            r.y1 = line->Y1();
            r.y2 = line->Y2();
        } else if (c->HasPlace()) {
            r.placed = true;
            r.height = Fraction(c->Height(), baseHeight_);
            r.width = Fraction(c->Width(), baseWidth_);
            r.top = Fraction(c->Top(), baseHeight_);
            double left = c->Left();
            // Left is recorded as if the tab were in front. With a base width of 10000, a control
            // at -74000 counts as 1000 and is stored as 0.1.
            if (OnTabContainer(*c) && left < 0) left += kTabOffset;
            r.left = Fraction(left, baseWidth_);
        }
        // Controls that are neither lines nor placed get a record too, which keeps the positions
        // in both lists equal.
        records_.push_back(r);
    }
}

void ReSizer::ResizeControls(forms::Form& form) {
    // Recording again starts from fresh records, so their move and resize flags are back at true.
    if (!records_.empty() && layoutRevision_ != form.LayoutRevision()) InitResizeArray(form);
    double w = form.ScaleWidth(), h = form.ScaleHeight();
    const auto& controls = form.Controls();
    size_t n = std::min(controls.size(), records_.size());
    for (size_t i = 0; i < n; ++i) {
        forms::Control& c = *controls[i];
        const Record& r = records_[i];
        // A control that cannot be moved or sized keeps its place.
        try {
            if (r.line) {
                auto* line = dynamic_cast<forms::Line*>(&c);
                // Line ends scale by the ratio of new to base size: x1 of 300 at base width 1000
                // becomes 600 at 2000.
                if (line && r.move)
                    line->SetEnds(r.x1 * Fraction(w, baseWidth_), r.y1 * Fraction(h, baseHeight_),
                                  r.x2 * Fraction(w, baseWidth_), r.y2 * Fraction(h, baseHeight_));
                continue;
            }
            if (!r.placed || !c.HasPlace()) continue;
            if (r.move) {
                // Asked of the control's present place, since another tab may have come to the
                // front after recording. At a width of 20000 a fraction of 0.1 gives 2000, or
                // -73000 while the control is hidden.
                double offset = OnTabContainer(c) && c.Left() < 0 ? kTabOffset : 0;
                c.SetLeft(r.left * w - offset);
                c.SetTop(r.top * h);
            }
            if (r.resize) {
                if (!KeepsWidth(c)) c.SetWidth(r.width * w);
                if (!KeepsHeight(c)) c.SetHeight(r.height * h);
            }
        } catch (...) {
        }
    }
}

void ReSizer::SetControlProperties(const std::string& controlName, bool move, bool resize) {
    std::string key = basic::LCase(controlName);
    for (Record& r : records_) {
        if (basic::LCase(r.name) != key) continue;
        r.move = move;
        r.resize = resize;
    }
}

}  // namespace forms
