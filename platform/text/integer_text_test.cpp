/*
 * A table of texts goes through Read_Integer_Text to check the value, the hex flag, and that
 * malformed or too large texts give no number.
 */
#include "platform/text/integer_text.h"

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(IntegerText, AsTheFilesWriteThem) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
    bool hex;
  };
  const Case cases[] = {
      {"42", 42, false},          {"+42", 42, false},     {"-42", -42, false},
      {"$1F", 31, true},          {"0x1f", 31, true},     {"-$10", -16, true},
      {"$FFFFFFFF", 4294967295, true},  // the bits of a Long are the reader's to take
      {"9223372036854775807", INT64_MAX, false},
      {"9223372036854775808", std::nullopt, false},  // beyond 64 bits
      {"", std::nullopt, false},  {"$", std::nullopt, false}, {"+-1", std::nullopt, false},
      {"$-1", std::nullopt, false}, {" 1", std::nullopt, false}, {"1 ", std::nullopt, false},
      {"1.5", std::nullopt, false}, {"0x", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<Integer_Text> n = Read_Integer_Text(c.text);
    ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
    // The ASSERT above has stopped the test on a mismatch, so past this line both optionals hold a
    // value and *c.value may be read; hex is not compared for rejected texts.
    if (!n) continue;
    EXPECT_EQ(n->value, *c.value) << c.text;
    EXPECT_EQ(n->hex, c.hex) << c.text;
  }
}

}  // namespace
}  // namespace vb
