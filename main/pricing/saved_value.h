// Puts a shared value back when the scope ends, also when an error leaves
// it: the price lookups change door sizes and the stock flag of the unit
// state for a comparison and must never leave them changed.
#pragma once

#include <utility>

namespace hubara {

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

}  // namespace hubara
