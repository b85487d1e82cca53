// RuntimeError: an error with a number and a description, raised by any
// layer and caught by the handler that shows the description to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace basic {

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    long Number() const { return number_; }
    std::string Description() const { return what(); }

  private:
    long number_;
};

// The language's own numbers and descriptions of the errors basic raises.
inline constexpr long kInvalidCall = 5;    // "Invalid procedure call or argument"
inline constexpr long kOverflow = 6;       // "Overflow"
inline constexpr long kTypeMismatch = 13;  // "Type mismatch"

// The description for one of the numbers above ("Application-defined or
// object-defined error" otherwise) and an error raised with it.
std::string ErrorDescription(long number);
[[noreturn]] void RaiseError(long number);

}  // namespace basic
