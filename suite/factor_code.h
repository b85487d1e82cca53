// Factor codes: a customer's discount factors in one text of up to four
// groups of a letter and three digits ("B500" is a standard factor of
// 0.500; C the hinged lines, S heavy glass, M read and not used). The order
// header splits them into price factors; the customer dialog builds them
// from its three discount boxes. Shared by all six programs.
#pragma once

#include <optional>
#include <string>

namespace suite {

// The standard factor a missing or zero factor group falls back to: the
// dealer's own [CUSTOMER] StdFactor, 1 when it is not set.
double StandardFactorFallback();

// Value of one factor group ("B500" -> 0.5); nothing for a missing or zero
// group.
std::optional<double> FactorGroupValue(const std::string& group);

// The last group of each letter among the four groups of a factor code
// (characters 1-4, 5-8, 9-12 and the last four); empty when none.
std::string FactorGroup(const std::string& code, char letter);

// The customer dialog's discounts of a factor code: standard (B), hinge (C)
// and heavy glass (S); a missing or zero group falls back as the order
// header's factors do. Nothing for an empty code.
struct FactorBoxes {
    double standard = 0, hinge = 0, tevana = 0;
};
std::optional<FactorBoxes> SplitFactorBoxes(const std::string& code);
// The factor code of three discount box texts; empty when the standard box
// is empty or exactly one of the other two is.
std::string BuildFactorCodeOf(const std::string& standard, const std::string& hinge,
                              const std::string& tevana);

}  // namespace suite
