/*
 * Converts between price factors and a compact code of four-character groups, each a letter and
 * three digits of thousandths. SplitFactorBoxes takes a code apart, filling gaps from the standard
 * factor, and BuildFactorCodeOf puts one together, leaving out what that filling restores.
 */
#include "suite/factor_code.h"

#include <cctype>

#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace suite {

using std::string;

namespace {

// The dialog's groups: characters 1-4, 5-8 and the last four.
string DialogGroup(const string& code, char letter) {
    string found;
    // A later match replaces an earlier one. The empty test guards g[0] when the code is short.
    for (const string& g : {basic::Mid(code, 1, 4), basic::Mid(code, 5, 4), basic::Right(code, 4)})
        if (!g.empty() && std::toupper(static_cast<unsigned char>(g[0])) == letter) found = g;
    return found;
}

string Group(char letter, const string& box) {
    // Factor .5 is formatted as ".500" and becomes "B500" for letter B.
    return string(1, letter) + basic::Right(basic::Format(basic::Val(box), ".000"), 3);
}

}  // namespace

double StandardFactorFallback() {
    const string text =
        modINI::ReadIni(modINI::kCustomer, "StdFactor", "1", modINI::SettingsFile());
    // IsNumeric comes first so that CDbl never meets text it cannot convert.
    return basic::IsNumeric(text) && basic::CDbl(text) > 0 ? basic::CDbl(text) : 1;
}

std::optional<double> FactorGroupValue(const string& group) {
    // "000" means no value, not a factor of zero.
    if (group.size() != 4 || basic::Right(group, 3) == "000") return std::nullopt;
    const string digits = basic::Right(group, 3);
    if (!basic::IsNumeric(digits)) return std::nullopt;
    return basic::Val(digits) / 1000;
}

// Unlike DialogGroup it also looks at characters 9-12, which matters once a code is longer than
// twelve.
string FactorGroup(const string& code, char letter) {
    string found;
    const string groups[] = {basic::Mid(code, 1, 4), basic::Mid(code, 5, 4), basic::Mid(code, 9, 4),
                             basic::Right(code, 4)};
    for (const string& g : groups)
        if (!g.empty() && std::toupper(static_cast<unsigned char>(g[0])) == letter) found = g;
    return found;
}

std::optional<FactorBoxes> SplitFactorBoxes(const string& code) {
    if (code.empty()) return std::nullopt;
    FactorBoxes f;
    f.standard = FactorGroupValue(DialogGroup(code, 'B')).value_or(StandardFactorFallback());
    // "B500S400" gives standard .5, hinge .5 by default and tevana .4.
    f.hinge = FactorGroupValue(DialogGroup(code, 'C')).value_or(f.standard);
    f.tevana = FactorGroupValue(DialogGroup(code, 'S')).value_or(f.standard);
    return f;
}

string BuildFactorCodeOf(const string& standard, const string& hinge, const string& tevana) {
    if (standard.empty()) return {};
    if (hinge.empty() != tevana.empty()) return {};
    string code = Group('B', standard);
    const double s = basic::Val(standard);
    // Compared as numbers, so "0.50" equals ".5" and adds no group.
    if (!hinge.empty() && basic::Val(hinge) != s) code += Group('C', hinge);
    if (!tevana.empty() && basic::Val(tevana) != s) code += Group('S', tevana);
    return code;
}

}  // namespace suite
