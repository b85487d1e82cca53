// The host of a fuzz run: a dealer who takes every message box's default
// answer and types nothing, so a load goes on past its questions.
#pragma once

#include <string>

#include "platform/forms/host.h"

namespace fuzz {

class Dealer : public forms::Host {
  public:
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        return box.DefaultResult();
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
};

}  // namespace fuzz
