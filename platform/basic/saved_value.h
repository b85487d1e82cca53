// SavedValue: puts a shared value back when the scope ends, also when an
// error leaves it. The price lookups change door sizes and the stock flag of
// the unit state for a comparison, and the hinged forms narrow the door for
// an angled buttress; neither may leave the value changed.
#pragma once

#include <utility>

namespace basic {

template <class T>
class SavedValue {
  public:
    explicit SavedValue(T& value) : value_(value), saved_(value) {}
    SavedValue(T& value, T temporary) : value_(value), saved_(value) {
        value_ = std::move(temporary);
    }
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;
    ~SavedValue() { value_ = saved_; }

    const T& Saved() const { return saved_; }

  private:
    T& value_;
    T saved_;
};

}  // namespace basic
