// The user's return address for order confirmations (module
// SharedVariables): key Email of the user's own settings section. Read by
// the preview's e-mail and submit and by the order line; asked for by the
// main menu and the preview.
#pragma once

#include <string>

namespace hubara::SharedVariables {

// Key Email of the section named after UserName; empty when missing.
std::string ReturnEmail();

// Asks for the address (preset with the current one) and stores the answer;
// Cancel stores the empty text. A store that fails is told. The answer.
std::string AskReturnEmail();

// Asks while no address is stored; false when the user gave none (the
// action does not go on without one). A dealer's order header then takes
// the address when its own is empty.
bool RequireReturnEmail();

}  // namespace hubara::SharedVariables
