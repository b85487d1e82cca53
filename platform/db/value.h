// db::Value: one field value of a row set or one bound parameter (NULL, a
// whole number, a real number or a text), with the conversions the record
// fields of the system follow. Used by Connection, RowSet and their callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace db {

class Value {
  public:
    enum class Type { Null, Integer, Double, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : value_(static_cast<int64_t>(v)) {}
    Value(long v) : value_(static_cast<int64_t>(v)) {}
    Value(long long v) : value_(static_cast<int64_t>(v)) {}
    Value(double v) : value_(v) {}
    Value(std::string v) : value_(std::move(v)) {}
    Value(std::string_view v) : value_(std::string(v)) {}
    Value(const char* v) : value_(std::string(v)) {}

    static Value Null() { return Value(); }

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }

    // The field read as text, as `field & ""` reads it: NULL gives "", a whole
    // number its digits, a real number its shortest text ("36.5").
    std::string ToString() const&;
    // The same, a text handed over instead of copied (a field read off a
    // row that is going away).
    std::string ToString() &&;
    // The same, but NULL raises RuntimeError 94 "Invalid use of Null", as a
    // NULL field assigned to a text variable does.
    std::string Text() const;
    // As a number: a text is read by the language's rules (RuntimeError 13
    // when it is not numeric); NULL raises RuntimeError 94.
    double ToDouble() const;
    // As a Long: rounded half to even; RuntimeError 6 outside the range,
    // 13 for a text that is no number, 94 for NULL.
    long ToLong() const;

    // Direct access when the type is known; the wrong type raises 13.
    int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsText() const;

    bool operator==(const Value&) const = default;

  private:
    std::variant<std::monostate, int64_t, double, std::string> value_;
};

}  // namespace db
