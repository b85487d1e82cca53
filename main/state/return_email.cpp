#include "main/state/return_email.h"

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"

namespace hubara::SharedVariables {

std::string ReturnEmail() {
    const UnitState& u = Unit();
    return modINI::ReadIni(u.UserName, modINI::kEmail, "", u.SettingsPath);
}

void AskReturnEmail() {
    const UnitState& u = Unit();
    std::string answer = forms::InputBox(
        "Enter email address to return order confirmations to.\r\n"
        "Separate multiple addresses with a comma (,)",
        "Return Email", ReturnEmail());
    modINI::WriteSetting(u.UserName, modINI::kEmail, answer, u.SettingsPath);
}

bool RequireReturnEmail() {
    if (ReturnEmail().empty()) AskReturnEmail();
    if (ReturnEmail().empty()) return false;
    UnitState& u = Unit();
    if (u.ReturnEmail.empty() && !u.InHouse) u.ReturnEmail = ReturnEmail();
    return true;
}

}  // namespace hubara::SharedVariables
