#include "platform/db/value.h"

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"

namespace db {

namespace {

[[noreturn]] void InvalidUseOfNull() { throw basic::RuntimeError(94, "Invalid use of Null"); }

}  // namespace

std::string Value::ToString() const& {
    switch (GetType()) {
        case Type::Null:
            return "";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(value_));
        case Type::Double:
            return basic::Str(std::get<double>(value_));
        case Type::Text:
            return std::get<std::string>(value_);
    }
    return "";
}

std::string Value::ToString() && {
    if (GetType() == Type::Text) return std::move(std::get<std::string>(value_));
    // Within the body *this is an lvalue, so this calls the const& overload and does not recurse.
    return ToString();
}

std::string Value::Text() const {
    if (IsNull()) InvalidUseOfNull();
    return ToString();
}

double Value::ToDouble() const {
    switch (GetType()) {
        case Type::Null:
            InvalidUseOfNull();
        case Type::Integer:
            return static_cast<double>(std::get<int64_t>(value_));
        case Type::Double:
            return std::get<double>(value_);
        case Type::Text:
            return basic::CDbl(std::get<std::string>(value_));
    }
    return 0;
}

long Value::ToLong() const {
    // Whole numbers skip the double, which cannot hold each one beyond 2^53 exactly.
    if (GetType() == Type::Integer) return basic::ToLong(std::get<int64_t>(value_));
    return basic::CLng(ToDouble());
}

int64_t Value::AsInteger() const {
    if (const int64_t* v = std::get_if<int64_t>(&value_)) return *v;
    basic::RaiseError(basic::kTypeMismatch);
}

double Value::AsDouble() const {
    if (const double* v = std::get_if<double>(&value_)) return *v;
    basic::RaiseError(basic::kTypeMismatch);
}

// The reference points into this value and lasts only until it is changed or destroyed.
const std::string& Value::AsText() const {
    if (const std::string* v = std::get_if<std::string>(&value_)) return *v;
    basic::RaiseError(basic::kTypeMismatch);
}

}  // namespace db
