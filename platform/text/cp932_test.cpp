#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include "platform/text/vb_number.h"

namespace vb {
namespace {

TEST(Cp932, MicrosoftTableRoundTrips) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  const Case cases[] = {
      {"①", "\x87\x40"},
      {"㎡", "\x87\x75"},
      {"～", "\x81\x60"},  // U+FF5E, the full-width tilde
      {"ｴ", "\xB4"},
      {"ｶﾞ", "\xB6\xDE"},
      {"あA", "\x82\xA0" "A"},
      {"角", "\x8A\x70"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToCP932(c.text), c.bytes);
    EXPECT_EQ(FromCP932(c.bytes), c.text);
  }
}

// Every ASCII character is its own byte, as the Microsoft table reads it back, alone and among others.
TEST(Cp932, AsciiIsItsOwnBytes) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(ToCP932(ascii), ascii);
  EXPECT_EQ(FromCP932(ascii), ascii);
  EXPECT_EQ(ToCP932("W1 500~\\"), "W1 500~\\");
  EXPECT_EQ(ToCP932("SA-1 ｴ"), std::string("SA-1 \xB4"));
}

TEST(Cp932, UnmappableTextAndBadBytesAreErrors) {
  try {
    ToCP932("a😀b");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("U+1F600"), std::string::npos) << e.what();
  }
  EXPECT_THROW(FromCP932("\x82"), RuntimeError);      // lone lead byte
  EXPECT_THROW(FromCP932("A\x82\x20"), RuntimeError);  // lead byte without a valid trail
}

TEST(Cp932, ByteWidths) {
  EXPECT_EQ(ByteLen("ｶﾞA角①"), 1 + 1 + 1 + 2 + 2);
  // Width 5 on "AB角丸": A B 角 take 4 bytes; 丸 would end at byte 6, so it is left out.
  EXPECT_EQ(CutToBytes("AB角丸", 5), "AB角");
  EXPECT_EQ(CutToBytes("AB角丸", 6), "AB角丸");
  EXPECT_EQ(CutToBytes("AB角丸", 0), "");
  // The cut double-byte character becomes one blank, so the field is exactly the width.
  EXPECT_EQ(PadToBytes("AB角丸", 5), "AB角 ");
  EXPECT_EQ(PadToBytes("ｴ", 4), "ｴ   ");
  EXPECT_EQ(PadToBytes("ab", 4, '\0'), std::string("ab\0\0", 4));
  EXPECT_EQ(ByteLen(PadToBytes("①②③", 5)), 5);
}

}  // namespace
}  // namespace vb

namespace vb {
namespace {

TEST(KeyAsciiTest, KeysCarryTheirCodePageCodeBothWays) {
  struct Case {
    char32_t ch;
    int16_t key;
  } cases[] = {
      {U'A', 65},
      {U'ｱ', 0xB1},                          // half-width katakana: one byte
      {U'角', static_cast<int16_t>(0x8A70)},  // double-byte: lead x 256 + trail, negative
      {U'①', static_cast<int16_t>(0x8740)},
      {U'～', static_cast<int16_t>(0x8160)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.ch));
    EXPECT_EQ(KeyAsciiOf(c.ch), c.key);
  }
  EXPECT_EQ(CharOfKeyAscii(static_cast<int16_t>(0x8A70)), "角");
  EXPECT_EQ(CharOfKeyAscii(0xB1), "ｱ");
  EXPECT_EQ(CharOfKeyAscii('5'), "5");
  EXPECT_EQ(KeyAsciiOf(U'😀'), 0);  // no character of the code page: no key
  EXPECT_EQ(CharOfKeyAscii(static_cast<int16_t>(0xFFFF)), "");
}

}  // namespace
}  // namespace vb
