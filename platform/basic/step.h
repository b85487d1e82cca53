// Step: a call a lower module makes up into code it cannot include, by name.
// The program installs every step it has in one place at its start; calling
// a step nobody installed raises StepNotInstalled naming it, so a forgotten
// module fails aloud instead of being skipped. A step whose callee sits on
// the same floor or below names that callee as its default body where it is
// declared: a test may put another body in, and a holder reset with `= {}`
// gets the default back.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/basic/error.h"

namespace basic {

template <class Signature>
class Step;

template <class R, class... Args>
class Step<R(Args...)> {
  public:
    explicit Step(std::string name) : name_(std::move(name)) {}
    Step(std::string name, std::function<R(Args...)> body)
        : name_(std::move(name)), body_(std::move(body)) {}

    Step& operator=(std::function<R(Args...)> body) {
        body_ = std::move(body);
        return *this;
    }

    const std::string& Name() const { return name_; }
    bool Installed() const { return static_cast<bool>(body_); }

    R operator()(Args... args) const {
        if (!body_) throw StepNotInstalled(name_);
        return body_(std::forward<Args>(args)...);
    }

  private:
    std::string name_;
    std::function<R(Args...)> body_;
};

}  // namespace basic
