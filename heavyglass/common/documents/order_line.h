// The order button of the heavy-glass order header (in-house users): the
// unit as one line of sixteen ";;"-ended fields, started as the one
// argument of the order-import program named in the settings, and the
// answer it leaves in the user's private answer folder, read when the
// order-number box next gets the focus. Installed as the header's steps by
// every heavy-glass program.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace suite {
class frmHeader;
}

namespace heavyglass::OrderLine {

inline constexpr int kFieldCount = 16;
using Fields = std::array<std::string, kFieldCount>;

// The fields, each followed by ";;". A field that holds ";;" or ends in
// ";" would shift the fields after it: nothing, after a message naming it.
std::optional<std::string> Build(const Fields& fields);

// The hardware box (none for glass only) and the glazed lites.
int PackageCount();

// The order button: prices the unit at the header's factor (1, and told so,
// when the customer has none), draws the allocation number, colours the
// order box and starts the import program with the line. A failure is
// shown with its description; the drawn numbers stay.
void SendOrder(suite::frmHeader& dialog);

// The order box got the focus: a waiting answer fills order number
// ("##-1"), ship via, ship date and complaint, is deleted, and the focus
// goes to the build date; a missing one drops the allocation number.
void TakeAnswer(suite::frmHeader& dialog);

// Installs both as the order header's steps.
void InstallHeaderSteps();

}  // namespace heavyglass::OrderLine
