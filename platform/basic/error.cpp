/*
 * Turns an error number into its description and throws the two together as a RuntimeError; a
 * number without a case still throws, with the general description.
 */
#include "platform/basic/error.h"

namespace basic {

std::string ErrorDescription(long number) {
    switch (number) {
        case kInvalidCall:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kTypeMismatch:
            return "Type mismatch";
        default:
            return "Application-defined or object-defined error";
    }
}

void RaiseError(long number) { throw RuntimeError(number, ErrorDescription(number)); }

}  // namespace basic
