/*
 * Checks a form's labels and layout and reports what it finds as text, so an empty vector means
 * nothing was found. PlaceFaults gathers the shown controls that have a place, holds them against
 * the form's inside and then compares them in pairs; ScreenFaults puts its own size check ahead of
 * that list. Positions are compared in twips and become pixels only in the messages.
 */
#include "platform/forms/testing/form_checks.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"

namespace forms::testing {

std::vector<std::string> MissingLabels(const Form& form,
                                       std::initializer_list<std::string_view> wanted) {
    std::vector<std::string> missing;
    for (std::string_view caption : wanted) {
        const auto& all = form.Controls();
        const bool shown = std::any_of(all.begin(), all.end(), [&](const Control* c) {
            const auto* label = dynamic_cast<const Label*>(c);
            return label && label->Caption() == caption;
        });
        if (!shown) missing.emplace_back(caption);
    }
    return missing;
}

namespace {

bool Figure(const Control& c) { return c.GetKind() == Kind::Line || c.GetKind() == Kind::Shape; }

// Pages of one stack: either lies on the other or both on a third.
bool SameStack(const Control& a, const Control& b) {
    // Follows the chain down to the page that lies over nothing. With B over A and C over A, both
    // end at A and so share a stack; a control over nothing is its own base.
    auto base = [](const Control& c) {
        const Control* p = &c;
        while (p->Placed().over) p = p->Placed().over;
        return p;
    };
    return base(a) == base(b);
}

bool Overlap(const Control& a, const Control& b) {
    // Strict comparisons let edges touch: a control at left 0 with width 1500 does not overlap one
    // at left 1500.
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

// 15 twips to the pixel, rounded to the nearest: 1500 gives 100.
std::string Pixels(double twips) { return std::to_string(std::lround(twips / 15)); }

// "name at left,top size width x height", in pixels.
std::string Placed(const Control& c) {
    return c.Path() + " at " + Pixels(c.Left()) + "," + Pixels(c.Top()) + " size " +
           Pixels(c.Width()) + " x " + Pixels(c.Height());
}

}  // namespace

std::vector<std::string> PlaceFaults(const Form& form) {
    std::vector<std::string> faults;
    std::vector<const Control*> shown;
    for (const Control* c : form.Controls())
        if (c->HasPlace() && !Figure(*c) && c->Shown()) shown.push_back(c);
    // Half a pixel over is the hosts' rounding.
    const double slack = 7.5;
    // With an inside 6000 wide the limit is 6007.5, so a right edge at 6007 passes and one at 6008
    // is reported.
    for (const Control* c : shown)
        if (!c->Container() && (c->Left() + c->Width() > form.ScaleWidth() + slack ||
                                c->Top() + c->Height() > form.ScaleHeight() + slack))
            faults.push_back(form.Name() + ": " + Placed(*c) + " runs past the inside, " +
                             Pixels(form.ScaleWidth()) + " x " + Pixels(form.ScaleHeight()));
    // Starting j after i compares a pair once, so an overlap gives one line, with the control that
    // comes first in the form named first.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Control& a = *shown[i];
            const Control& b = *shown[j];
            if (a.Container() == b.Container() && !SameStack(a, b) && Overlap(a, b))
                faults.push_back(form.Name() + ": " + Placed(a) + " overlaps " + Placed(b));
        }
    return faults;
}

std::vector<std::string> ScreenFaults(const Form& form) {
    std::vector<std::string> faults;
    const double bar = form.HasMenuBar() ? Form::kMenuBarHeight : 0;
    const double width = form.ScaleWidth(), height = form.ScaleHeight() + bar;
    // An inside exactly as large as the screen's room passes.
    if (width > Layout::kScreenWidth || height > Layout::kScreenHeight)
        faults.push_back(form.Name() + " is " + Pixels(width) + " x " + Pixels(height) +
                         " px inside, more than the " + Pixels(Layout::kScreenWidth) + " x " +
                         Pixels(Layout::kScreenHeight) + " a laptop's window has");
    for (std::string& f : PlaceFaults(form)) faults.push_back(std::move(f));
    return faults;
}

}  // namespace forms::testing
