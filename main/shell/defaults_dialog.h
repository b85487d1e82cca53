// Hubara's discounts and defaults dialog: the shared frmDefault with the
// defaults of Hubara's product lines for new configuration forms, and the
// class Settings that opens it. Opened by every configuration form's
// "&Discount" button and by the main menu's Discount item.
#pragma once

#include <memory>
#include <string>

#include "suite/defaults_dialog.h"

namespace hubara {

// The product tabs of Hubara's lines, the sections Reset Defaults removes and
// the installation's default customer number.
const suite::DefaultsProgram& HubaraDefaults();

// The dialog on the settings file of the unit being configured.
std::unique_ptr<suite::frmDefault> MakeDefaultsDialog();

// Opens the dialog for the program folder.
class Settings {
  public:
    void Init(const std::string& programFolder);
};

}  // namespace hubara
