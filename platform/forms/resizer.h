// ReSizer: keeps a form's controls in proportion when the form is resized.
// A form records its controls once at its design size (InitResizeArray) and
// moves and sizes them on every resize (ResizeControls), each control
// keeping its place and size as fractions of the form's inside size. Used
// by the main menu, the configuration forms and the heavy-glass programs.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace forms {

class ReSizer {
  public:
    // Records every control of the form at the form's present inside size.
    void InitResizeArray(Form& form);
    // Moves and sizes every recorded control for the form's present size.
    void ResizeControls(Form& form);
    // Sets the move and resize flags of every record of that name (all
    // elements of a control array); the name compares without case.
    void SetControlProperties(const std::string& controlName, bool move, bool resize);

    // Controls on a tab container that are hidden on another tab stand this
    // far to the left.
    static constexpr double kTabOffset = 75000;

  private:
    struct Record {
        std::string name;
        bool move = true;
        bool resize = true;
        bool placed = false;                              // the control has Left/Top/Width/Height
        double height = 0, width = 0, top = 0, left = 0;  // fractions of the inside
        bool line = false;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // line ends in twips, unscaled
    };
    double baseWidth_ = 0, baseHeight_ = 0;
    // The form's layout when recorded: a form arranged again since (its
    // first show places its controls once its load has filled them) is
    // recorded again before it is resized.
    int layoutRevision_ = 0;
    std::vector<Record> records_;
};

}  // namespace forms
