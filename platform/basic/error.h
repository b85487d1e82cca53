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

}  // namespace basic
