// Glass blocks of a configuration form: the door glass and bead lists, the
// panel glass and bead lists (missing on door-only forms), the coating box,
// and the door and transom glass size labels.
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

// DrGlass1 and DrBead.
struct DoorGlassList {
    explicit DoorGlassList(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& DrGlass1;
    forms::ComboBox& DrBead;
};

// PnGlass1 and PnBead.
struct PanelGlassList {
    explicit PanelGlassList(ProductForm& form, forms::Control* in = nullptr);
    forms::ComboBox& PnGlass1;
    forms::ComboBox& PnBead;
};

// ckQXT, the glass coating.
struct CoatingBox {
    explicit CoatingBox(ProductForm& form, forms::Control* in = nullptr);
    forms::CheckBox& ckQXT;
};

// DGW and DGH, the door glass size ("0" until sized).
struct DoorGlassLabels {
    explicit DoorGlassLabels(ProductForm& form, forms::Control* in = nullptr);
    forms::Label& DGW;
    forms::Label& DGH;
};

// TGW, TGH and their caption lblTransGlass, shown only for transom doors.
struct TransomGlassLabels {
    explicit TransomGlassLabels(ProductForm& form, forms::Control* in = nullptr);
    forms::Label& lblTransGlass;
    forms::Label& TGW;
    forms::Label& TGH;
};

}  // namespace hubara::blocks
