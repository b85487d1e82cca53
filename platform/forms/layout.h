// The layout helper: gives every control of a form its place from its
// container and its row in declaration order (a control starts a new row
// below the ones before it unless it joins the row of the previous one; the
// form's controls run on in a new column once a column is full; a page of a
// stack takes the place of the stack's first page), makes it
// wide enough for what it shows (its caption, its text, a combo's longest
// entry, measured with the drawing layer's fonts, which the Qt host draws
// with too) and each frame as large as what it holds. Form places a control
// with it when it is added and arranges the whole form again when it is
// first shown, once its load has filled its lists and set its captions; a
// measure set from code keeps the value code gave it. Both hosts show the
// geometry it gives.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Form;

class Layout {
  public:
    // Layout measures in twips.
    static constexpr double kMargin = 120;
    static constexpr double kGapY = 60;
    static constexpr double kGapX = 120;
    // Below a frame's caption.
    static constexpr double kFrameTop = 300;
    // A 1366 x 768 laptop at 96 dpi leaves a window 1366 x 728 pixels above
    // a 40 px task bar, its title bar and borders included, which window
    // managers draw up to 36 px tall and 4 px wide: the inside, menu bar
    // included, has 1362 x 692 pixels (in twips here).
    static constexpr double kScreenOuterWidth = 1366 * 15;
    static constexpr double kScreenOuterHeight = 728 * 15;
    static constexpr double kWindowFrameWidth = 4 * 15;
    static constexpr double kWindowFrameHeight = 36 * 15;
    static constexpr double kScreenWidth = kScreenOuterWidth - kWindowFrameWidth;
    static constexpr double kScreenHeight = kScreenOuterHeight - kWindowFrameHeight;
    // A form's column of controls runs down to what that room holds below a
    // menu bar (with room to spare for a host's taller one) before the next
    // one starts; a row of the form that would run past its width goes on
    // below.
    static constexpr double kMenuBarRoom = 360;
    static constexpr double kColumnHeight = kScreenHeight - kMenuBarRoom - kMargin;
    static constexpr double kRowWidth = kScreenWidth - 2 * kMargin;

    // What the control shows, as the hosts draw it: twips across (0 for a
    // kind that shows no text of its own) and down (0 where the kind's
    // height serves).
    static double ContentWidth(const Control& c);
    static double ContentHeight(const Control& c);
    // A caption as it is drawn: "&&" is one "&", another "&" marks the
    // access key and is not drawn.
    static std::string DrawnCaption(const std::string& caption);

    // Where the controls of a container start.
    static double InsideTop(const Control* container);

    // Where the next control of a container goes: the left of its column
    // and the control placed last.
    struct Column {
        double left = kMargin;
        Control* last = nullptr;
    };

    // Where a viewing area under the rows of a form's commands starts: below
    // the form's own controls but `except`, at least `least` down.
    static double BelowControls(const Form& form, std::initializer_list<const Control*> except,
                                double least);

    // Places a control added to a form below or beside the controls added
    // before it, and grows its containers around it.
    static void PlaceNew(Form& form, Control& c);
    // Places every control of the form anew.
    static void Arrange(Form& form);

  private:
    static void Size(Control& c, double width, double height);
    static void Put(Control& c, const std::vector<Control*>& before, Column& column);
    static double MoveCaptions(const std::vector<Control*>& before, const Control& last,
                               double from, double to);
    static void ArrangeIn(Form& form, Control* container);
    static void FitContainer(Control& container, const std::vector<Control*>& children);
    static void EqualizeStacks(const std::vector<Control*>& children);
};

}  // namespace forms
