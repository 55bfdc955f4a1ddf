/*
 * Turns a stored value into the type a caller asks for, with one switch over the stored kind per
 * conversion. Doubles and texts go through the vb conversions inside Convert, so their run-time
 * errors reach callers as the data layer's Error. Null throws in each of the conversions; only the
 * stream output prints it.
 */
#include "platform/db/value.h"

#include <limits>
#include <ostream>

#include "platform/db/db_error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace db {
namespace {

[[noreturn]] void NullError() { throw Error("Invalid use of Null"); }

// Runs one of the run time's conversions and reports its failure as a data-layer error.
template <typename F>
auto Convert(F&& f) {
  try {
    // Only vb::RuntimeError is translated; other exceptions pass through unchanged.
    return f();
  } catch (const vb::RuntimeError& e) {
    throw Error(e.what());
  }
}

// Shared by AsInt16 and AsInt32, which name Int explicitly: a lambda converts to these function
// pointers only when their type is already known.
template <typename Int>
Int WholeNumber(const Value& v, Int (*from_double)(double), Int (*from_text)(std::string_view)) {
  switch (v.type()) {
    case Value::Type::Null:
      NullError();
    case Value::Type::Integer: {
      const int64_t i = std::get<int64_t>(v.raw());
      // Compared as 64-bit before the cast, which would otherwise drop the high bits: 40000 is
      // above 32767 and throws for int16_t, but passes for int32_t.
      if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max())
        throw Error("Overflow: " + std::to_string(i) + " does not fit a " + std::to_string(sizeof(Int) * 8) +
                    "-bit whole number");
      return static_cast<Int>(i);
    }
    case Value::Type::Double:
      return Convert([&] { return from_double(std::get<double>(v.raw())); });
    case Value::Type::Text:
      return Convert([&] { return from_text(std::get<std::string>(v.raw())); });
  }
  // The switch handles the four kinds; this call never returns, so the function may end without a
  // value.
  NullError();
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only a to z are folded ('a' 97 - 32 = 65 'A'); bytes of other characters must match exactly.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

double Value::AsDouble() const {
  switch (type()) {
    case Type::Null:
      NullError();
    case Type::Integer:
      // Beyond 2^53 a double no longer holds each whole number, so large integers may come out
      // rounded.
      return static_cast<double>(std::get<int64_t>(v_));
    case Type::Double:
      return std::get<double>(v_);
    case Type::Text:
      return Convert([&] { return vb::CDbl(std::get<std::string>(v_)); });
  }
  NullError();
}

int16_t Value::AsInt16() const {
  return WholeNumber<int16_t>(*this, [](double d) { return vb::CInt(d); },
                              [](std::string_view s) { return vb::CInt(s); });
}

int32_t Value::AsInt32() const {
  return WholeNumber<int32_t>(*this, [](double d) { return vb::CLng(d); },
                              [](std::string_view s) { return vb::CLng(s); });
}

std::string Value::AsString() const {
  switch (type()) {
    case Type::Null:
      NullError();
    case Type::Integer:
      return std::to_string(std::get<int64_t>(v_));
    case Type::Double:
      return Convert([&] { return vb::CStr(std::get<double>(v_)); });
    case Type::Text:
      return std::get<std::string>(v_);
  }
  NullError();
}

bool Value::AsBool() const {
  switch (type()) {
    case Type::Null:
      NullError();
    case Type::Integer:
      return std::get<int64_t>(v_) != 0;
    case Type::Double:
      return std::get<double>(v_) != 0.0;
    case Type::Text: {
      const std::string& s = std::get<std::string>(v_);
      // The two words are tried before the numeric reading. "2" matches neither and is true as a
      // nonzero number, while "yes" fails in CDbl and ends as an Error.
      if (EqualsAsciiNoCase(s, vb::Text_True)) return true;
      if (EqualsAsciiNoCase(s, vb::Text_False)) return false;
      return Convert([&] { return vb::CDbl(s); }) != 0.0;
    }
  }
  NullError();
}

std::ostream& operator<<(std::ostream& os, const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return os << "Null";
    case Value::Type::Integer:
      return os << std::get<int64_t>(v.raw());
    case Value::Type::Double:
      // The suffix tells kinds apart in test output: a Double 2 prints 2d, an Integer 2 prints 2
      // and a Text prints "2".
      return os << std::get<double>(v.raw()) << 'd';
    case Value::Type::Text:
      return os << '"' << std::get<std::string>(v.raw()) << '"';
  }
  return os;
}

}  // namespace db
