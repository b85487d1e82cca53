// RuntimeError: an error with a number and a description, raised by any
// layer and caught by the handler that shows the description to the user.
#pragma once

#include <exception>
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

// A step of the program that nobody installed (see step.h): a fault of the
// program, never an error to go on from.
class StepNotInstalled : public RuntimeError {
  public:
    explicit StepNotInstalled(const std::string& step)
        : RuntimeError(51, "The program step " + step + " is not installed.") {}
};

// Runs `body` where the system goes on regardless of an error on purpose: an
// error of type E that it raises is dropped (others pass, and a missing
// program step always does). True when the body ran to its end.
template <class E = std::exception, class Body>
bool IgnoringErrors(Body&& body) {
    try {
        body();
        return true;
    } catch (const StepNotInstalled&) {
        throw;
    } catch (const E&) {
        return false;
    }
}

}  // namespace basic
