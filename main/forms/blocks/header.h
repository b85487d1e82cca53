// The frame blocks every configuration form shares: the order-header labels
// Label21..Label24, the stock status Label8 with the stock finder button,
// the discount and change-configuration buttons, and the menus.
#pragma once

#include "platform/forms/controls.h"

namespace hubara {
class ProductForm;
}

namespace hubara::blocks {

// Customer name, order number, ship via and build date, each beside its
// caption "Name", "Order", "Ship", "Due".
struct OrderHeader {
    explicit OrderHeader(ProductForm& form, forms::Control* in = nullptr);
    forms::Label& Label21;
    forms::Label& Label22;
    forms::Label& Label23;
    forms::Label& Label24;
};

// Label8 ("Door" until tested) and Command2 "Find a Stock Door".
struct StockStatus {
    explicit StockStatus(ProductForm& form, forms::Control* in = nullptr);
    forms::Label& Label8;
    forms::CommandButton& Command2;
};

// Command3 "&Discount" and Command6 "Change Configuration".
struct FormButtons {
    explicit FormButtons(ProductForm& form, forms::Control* in = nullptr);
    forms::CommandButton& Command3;
    forms::CommandButton& Command6;
};

// "&File" with mnuSave and mnuExit, "&Header", "&Reset", "Extras".
struct FormMenus {
    // `extras`: the Extras menu (mnuHardware), which one form leaves out.
    explicit FormMenus(ProductForm& form, bool extras = true);
    forms::Menu& mnuFile;
    forms::Menu& mnuSave;
    forms::Menu& mnuExit;
    forms::Menu& mnuHeader;
    forms::Menu& reset;
    forms::Menu* mnuHardware;
};

}  // namespace hubara::blocks
