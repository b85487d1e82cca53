// The two halves every hinged configuration form is built of, around its
// own panel entries and options: the door unit (order header, stock status,
// door width and height, quantity, door glass, finish, style, handle,
// coating) and the results (total opening, findings, plan sketch, price
// frame, buttons and menus). A leaf form holds one of each in its own order.
#pragma once

#include "main/forms/blocks/entries.h"
#include "main/forms/blocks/findings.h"
#include "main/forms/blocks/glass.h"
#include "main/forms/blocks/header.h"
#include "main/forms/blocks/options.h"
#include "main/forms/blocks/plan_picture.h"
#include "main/forms/blocks/price_frame.h"

namespace hubara::blocks {

struct DoorUnit {
    explicit DoorUnit(ProductForm& form);
    OrderHeader header;
    StockStatus stock;
    DoorEntries door;
    QuantityBox quantity;
    DoorGlassList doorGlass;
    DoorGlassLabels doorGlassSize;
    FinishOptions finish;
    DoorStyleOptions style;
    HandleOptions handle;
    CoatingBox coating;
};

// OPEN1 with its caption lblOpen "Total Opening" (clickable on the forms
// that offer the level opening).
struct OpeningLabels {
    explicit OpeningLabels(ProductForm& form, forms::Control* in = nullptr);
    forms::Label& lblOpen;
    forms::Label& OPEN1;
};

// An option check box of a form (ckPolyStrike "Poly Strike", optHH ...).
forms::CheckBox& Check(ProductForm& form, std::string_view name, const std::string& caption,
                       forms::Control* in = nullptr);

// The one inline panel beside the door: its entry and glass labels, the
// panel glass lists, the wall's plumb picker, the total opening and the
// hinge and panel sides.
struct OneInline {
    explicit OneInline(ProductForm& form);
    InlinePanel panel;
    PanelGlassList glass;
    PickerLabel lblPlm1;
    OpeningLabels opening;
    HingeSideOptions hinge;
    PanelSideOptions side;
};

// The options of a standard (not hybrid) hinged door: the threshold, the
// heavy header, the notched panel, butt glazing and the steam unit with
// its transom glass.
struct StandardDoorOptions {
    explicit StandardDoorOptions(ProductForm& form);
    ThresholdOptions threshold;
    forms::CheckBox& optHH;
    forms::CheckBox& NOTCHED;
    forms::CheckBox& ckButtGlz;
    SteamUnit steam;
    TransomGlassLabels transom;
};

struct UnitResults {
    explicit UnitResults(ProductForm& form, bool extras = true);
    FindingBoxes findings;
    PlanPicture plan;
    PriceFrame price;
    FormButtons buttons;
    FormMenus menus;
};

}  // namespace hubara::blocks
