/*
 * Reads, asks for and stores the user's return address through the settings file named by the unit
 * state. RequireReturnEmail tries the stored address first and opens the input box only when that
 * is empty.
 */
#include "main/state/return_email.h"

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"
#include "suite/setting_values.h"

namespace hubara::SharedVariables {

std::string ReturnEmail() {
    const UnitState& u = Unit();
    return modINI::ReadIni(u.UserName, modINI::kEmail, "", u.SettingsPath);
}

std::string AskReturnEmail() {
    const UnitState& u = Unit();
    std::string answer = forms::InputBox(
        "Enter email address to return order confirmations to.\r\n"
        "Separate multiple addresses with a comma (,)",
        "Return Email", ReturnEmail());
    // A failed store does not change the result: the caller still gets the typed answer for this
    // run.
    suite::TellUnlessStored(
        modINI::WriteSetting(u.UserName, modINI::kEmail, answer, u.SettingsPath), u.UserName,
        modINI::kEmail, u.SettingsPath);
    return answer;
}

bool RequireReturnEmail() {
    std::string address = ReturnEmail();
    if (address.empty()) address = AskReturnEmail();
    if (address.empty()) return false;
    UnitState& u = Unit();
    // An address already in the order header is kept, and an in-house run leaves the field alone.
    if (u.ReturnEmail.empty() && !u.InHouse) u.ReturnEmail = address;
    return true;
}

}  // namespace hubara::SharedVariables
