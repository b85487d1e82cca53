// Option blocks of a configuration form: finish, door style, handle,
// threshold, post, slope and wall-plumb lists, step box, tapered jambs, the
// bypass towel-bar sizes and a panel's towel-bar label. Each adds its
// controls with the names shared code reads; the option handlers of the
// library are wired by the form.
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

// cmbColors and the custom colour box txtColor (hidden until Custom Painted).
struct FinishOptions {
    explicit FinishOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& cmbColors;
    forms::TextBox& txtColor;
};

// optFramed, optFrameless in their frame, and the "No Door" box optNoDoor.
struct DoorStyleOptions {
    explicit DoorStyleOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optFramed;
    forms::OptionButton& optFrameless;
    forms::CheckBox& optNoDoor;
};

// optStdHandle, optCPull, optStrPlate, optCpTb in their frame.
struct HandleOptions {
    explicit HandleOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optStdHandle;
    forms::OptionButton& optCPull;
    forms::OptionButton& optStrPlate;
    forms::OptionButton& optCpTb;
};

// The frame Tholds with optThold(5) "119", (6) "124", (7) "NONE" and, with
// `with116`, element 4 "KVJ 116" of the panel-only forms. The frame is
// hidden until the set-up shows it.
struct ThresholdOptions {
    explicit ThresholdOptions(ProductForm& form, bool with116 = false,
                              forms::Control* in = nullptr);
    forms::Frame& Tholds;
    forms::ControlArray<forms::OptionButton>& optThold;
};

// optPost90, optPost135, optPostAdj in their frame, and ckAngButt.
struct PostOptions {
    explicit PostOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optPost90;
    forms::OptionButton& optPost135;
    forms::OptionButton& optPostAdj;
    forms::CheckBox& ckAngButt;
};

// cmbSlope1 and cmbSlope2.
struct SlopeLists {
    explicit SlopeLists(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& cmbSlope1;
    forms::ComboBox& cmbSlope2;
};

// cmbLeftWallPlumb and cmbRightWallPlumb.
struct WallPlumbLists {
    explicit WallPlumbLists(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& cmbLeftWallPlumb;
    forms::ComboBox& cmbRightWallPlumb;
};

// Stepbox, the step height 0 to 5.
struct StepBox {
    explicit StepBox(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& Stepbox;
};

// cmbTjambs with its caption label (Label3, or Label4 on the Lqb and Oxb 060
// forms: pass its name).
struct TjambOptions {
    explicit TjambOptions(ProductForm& form, std::string_view captionLabel = "Label3",
                          forms::Control* in = nullptr);
    forms::Label& Caption;
    forms::ComboBox& cmbTjambs;
};

// The bypass handle list TBoptions and the frame tbars "Towel Bar Sizes"
// with t18, t20, t24, t27.
struct BypassTowelBars {
    explicit BypassTowelBars(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& TBoptions;
    forms::Frame& tbars;
    forms::OptionButton& t18;
    forms::OptionButton& t20;
    forms::OptionButton& t24;
    forms::OptionButton& t27;
};

// A panel's towel-bar label lblTB<n>: caption and Tag the pattern (default
// "Add Towel Bar"), whose "Add" the chosen length replaces.
struct TowelBarLabel {
    TowelBarLabel(ProductForm& form, int n, std::string pattern = "Add Towel Bar",
                  forms::Control* in = nullptr);
    forms::Label& Label;
};

}  // namespace hubara::blocks

namespace hubara::blocks {

// optHngLeft, optHngRight in their frame "Hinge".
struct HingeSideOptions {
    explicit HingeSideOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optHngLeft;
    forms::OptionButton& optHngRight;
};

// optPnlLeft, optPnlRight in their frame "Panel".
struct PanelSideOptions {
    explicit PanelSideOptions(ProductForm& form, forms::Control* in = nullptr);
    forms::Frame& Frame;
    forms::OptionButton& optPnlLeft;
    forms::OptionButton& optPnlRight;
};

// A condition picker label (lblPlm1 "Plumb", lblLev1 "Level"): its caption
// shows the picked value, a click opens the picker.
struct PickerLabel {
    PickerLabel(ProductForm& form, std::string_view name, std::string caption,
                forms::Control* in = nullptr);
    forms::Label& Label;
};

// "Stea&m Unit" (Check1), the steam options button and the transom glass
// labels a steam unit shows.
struct SteamUnit {
    explicit SteamUnit(ProductForm& form, forms::Control* in = nullptr);
    forms::CheckBox& Check1;
    forms::CommandButton& StmOptions;
};

}  // namespace hubara::blocks
