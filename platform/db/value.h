// A field value as the product code sees it: Null, a whole number, a floating number or text.
// Reads convert the way VB converts a field into a typed variable, which the program's code relies on:
// AsInt16 / AsInt32 round halves to the even neighbour and refuse what does not fit, text that
// reads as a number converts, anything else is a type mismatch. Null is an error for the plain reads
// (the run time's "Invalid use of Null"); the overloads with a fallback give the caller's value
// instead, so a read states what Null means where it is made: rs["幅"].AsDouble(0).
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace db {

class Value {
 public:
  enum class Type { Null, Integer, Double, Text };

  Value() = default;
  Value(std::nullptr_t) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T v) : v_(static_cast<int64_t>(v)) {}
  // True is -1, as the run time stored and compared it.
  Value(bool b) : v_(int64_t{b ? -1 : 0}) {}
  template <std::floating_point T>
  Value(T v) : v_(static_cast<double>(v)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsNull() const { return type() == Type::Null; }

  double AsDouble() const;
  double AsDouble(double if_null) const { return IsNull() ? if_null : AsDouble(); }
  int16_t AsInt16() const;
  int16_t AsInt16(int16_t if_null) const { return IsNull() ? if_null : AsInt16(); }
  int32_t AsInt32() const;
  int32_t AsInt32(int32_t if_null) const { return IsNull() ? if_null : AsInt32(); }
  std::string AsString() const;
  std::string AsString(std::string_view if_null) const { return IsNull() ? std::string(if_null) : AsString(); }
  bool AsBool() const;
  bool AsBool(bool if_null) const { return IsNull() ? if_null : AsBool(); }

  // The stored representation, for the layer itself and for tests (no conversion).
  const std::variant<std::monostate, int64_t, double, std::string>& raw() const { return v_; }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, int64_t, double, std::string> v_;
};

// The Null value, for assignments and parameters: rs["備考"] = db::Null;
inline const Value Null{};

std::ostream& operator<<(std::ostream& os, const Value& v);

}  // namespace db
