#include "platform/files/binary_file.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace vb {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A run of Doubles is the same bytes as each written alone: -2.5 = 0xC004000000000000, -0 keeps its sign
// bit, 1 = 0x3FF0000000000000.
TEST(RecordFile, ARunOfDoublesIsEachDoubleInTurn) {
  RecordWriter w;
  const double values[] = {-2.5, -0.0, 1.0};
  w.Int16(7).Doubles(values).Doubles({});
  EXPECT_EQ(w.Image(), Bytes({0x07, 0x00, 0, 0, 0, 0, 0, 0, 0x04, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0,
                              0xF0, 0x3F}));
}

// A writer onto held bytes keeps them and goes on after them; taken back, they carry the new fields.
TEST(RecordFile, AWriterOntoHeldBytesGoesOnAfterThem) {
  const std::string held = Bytes({0x01, 0x02, 0x03});
  RecordWriter w = RecordWriter::Onto(held);
  EXPECT_EQ(w.Size(), 3u);
  w.Int16(7).Double(1.0);
  EXPECT_EQ(std::move(w).Take(), Bytes({0x01, 0x02, 0x03, 0x07, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(RecordWriter::Onto("").Int16(-2).Image(), Bytes({0xFE, 0xFF}));
}

TEST(RecordFile, WrittenAndReadBackByteForByte) {
  const auto path = testing::FreshTestFolder() / "座標.dat";
  RecordWriter w;
  w.Int16(-2).Int32(70000).Single(1.5f).Double(-2.5).Text("角ｴ", 6).Utf16("①A", 3);
  // -2 = FFFE; 70000 = 0x00011170; 1.5f = 0x3FC00000; -2.5 = 0xC004000000000000;
  // 角 = 8A 70 and ｴ = B4 in CP932, blank-padded to 6; ① = U+2460, A, then one NUL unit.
  const std::string expected = Bytes({0xFE, 0xFF, 0x70, 0x11, 0x01, 0x00, 0x00, 0x00, 0xC0, 0x3F,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, 0x8A, 0x70,
                                      0xB4, 0x20, 0x20, 0x20, 0x60, 0x24, 0x41, 0x00, 0x00, 0x00});
  ASSERT_EQ(w.Image(), expected);
  {
    RecordFile f(path, 32);
    f.Put(w.Image(), 2);  // record 2 lies at byte 32; record 1 stays a hole of zeros
  }
  const std::string file = ReadFileBytes(path);
  ASSERT_EQ(file.size(), 64u);
  EXPECT_EQ(file.substr(0, 32), std::string(32, '\0'));
  EXPECT_EQ(file.substr(32, 30), expected);
  EXPECT_EQ(file.substr(62), std::string(2, '\0'));  // the image is padded to the record length

  RecordFile f(path, 32, FileMode::Read);
  EXPECT_EQ(f.RecordCount(), 2);
  RecordReader r(f.Get(2));
  EXPECT_EQ(r.Int16(), -2);
  EXPECT_EQ(r.Int32(), 70000);
  EXPECT_EQ(r.Single(), 1.5f);
  EXPECT_EQ(r.Double(), -2.5);
  EXPECT_EQ(r.Text(6), "角ｴ   ");
  EXPECT_EQ(r.Utf16(3), std::string("①A\0", 5));
  EXPECT_EQ(r.Remaining(), 2u);
  EXPECT_THROW(r.Double(), RuntimeError);
  EXPECT_FALSE(f.Eof());
  // Past the end: zeros and Eof, as Get read them.
  EXPECT_EQ(f.Get(3), std::string(32, '\0'));
  EXPECT_TRUE(f.Eof());
  EXPECT_THROW(f.Put("x", 1), FileError);  // open for reading only
}

TEST(RecordFile, NextRecordAndBadLengths) {
  const auto path = testing::FreshTestFolder() / "r.dat";
  RecordFile f(path, 4);
  f.Put("aaaa");
  f.Put("bb");  // the next record, padded with NULs
  f.Put("cccc", 1);
  EXPECT_EQ(ReadFileBytes(path), std::string("ccccbb\0\0", 8));
  EXPECT_EQ(f.Get(1), "cccc");
  EXPECT_EQ(f.Get(), std::string("bb\0\0", 4));  // the one after the last read
  EXPECT_THROW(f.Put("toolong"), FileError);
  EXPECT_THROW(f.Get(-1), FileError);
  EXPECT_THROW(RecordFile(path, 0), FileError);
}

TEST(BinaryFile, PositionsLengthAndEnd) {
  const auto path = testing::FreshTestFolder() / "b.dat";
  BinaryFile f(path, FileMode::ReadWrite);
  EXPECT_EQ(f.Seek(), 1);
  f.PutInt16(0x1234);
  f.PutDouble(255.0);  // the development files' end marker: 00 00 00 00 00 E0 6F 40
  EXPECT_EQ(f.Seek(), 11);
  EXPECT_EQ(f.LOF(), 10);
  f.PutText("ab", 4, '\0', 20);  // a position past the end leaves a gap of zeros
  EXPECT_EQ(f.LOF(), 23);
  EXPECT_EQ(f.GetInt16(1), 0x1234);
  EXPECT_EQ(f.GetDouble(), 255.0);
  EXPECT_EQ(f.Get(5, 3), Bytes({0, 0, 0, 0, 0}));
  EXPECT_EQ(f.Get(3), Bytes({0xE0, 0x6F, 0x40}));
  f.Seek(20);
  EXPECT_EQ(f.GetText(4), std::string("ab\0\0", 4));
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.GetInt32(22), 0);  // two bytes left, the rest reads as zeros
  EXPECT_TRUE(f.Eof());
  f.Seek(1);
  EXPECT_FALSE(f.Eof());
  f.PutUtf16("角", 2, 5);
  EXPECT_EQ(f.GetUtf16(2, 5), std::string("角\0", 4));
  f.Close();
  EXPECT_EQ(ReadFileBytes(path).substr(0, 2), Bytes({0x34, 0x12}));

  // ReadWrite keeps the contents; Write empties; Append writes at the end.
  BinaryFile again(path, FileMode::ReadWrite);
  EXPECT_EQ(again.LOF(), 23);
  again.Close();
  BinaryFile app(path, FileMode::Append);
  app.PutSingle(-1.0f);  // 0xBF800000
  EXPECT_EQ(app.LOF(), 27);
  EXPECT_EQ(app.Get(4, 24), Bytes({0, 0, 0x80, 0xBF}));
  app.Close();
  BinaryFile w(path, FileMode::Write);
  EXPECT_EQ(w.LOF(), 0);
}

TEST(BinaryFile, ErrorsNameThePath) {
  const auto dir = testing::FreshTestFolder();
  const auto missing = dir / "ない.dat";
  try {
    BinaryFile f(missing, FileMode::Read);
    FAIL() << "opened a missing file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    EXPECT_EQ(e.Path(), missing);
  }
  EXPECT_THROW(BinaryFile(dir, FileMode::ReadWrite), FileError);  // a folder
  BinaryFile closed;
  EXPECT_THROW(closed.Put("x"), FileError);
  BinaryFile f(dir / "x.dat", FileMode::ReadWrite);
  EXPECT_THROW(f.Seek(0), FileError);
  EXPECT_THROW(f.Get(1, -1), FileError);
}

TEST(RecordBytes, TextFields) {
  // A text cut at a byte count can end in the lead byte of a double-byte character: that byte reads as
  // NUL, and FieldText stops there.
  RecordReader r(Bytes({'A', 'B', 0x8A, 0x70, 0x8A}));  // A B 角 and the lead byte of a second 角
  const std::string t = r.Text(5);
  EXPECT_EQ(t, std::string("AB角\0", 6));
  EXPECT_EQ(FieldText(t), "AB角");
  EXPECT_EQ(FieldText(std::string("ab  \0zz", 7)), "ab");
  EXPECT_EQ(FieldText("  "), "");
  RecordReader bad(Bytes({0x82, 0x20}));
  EXPECT_THROW(bad.Text(2), RuntimeError);
  // UTF-16 slots: cut to the slot, never between the halves of a surrogate pair; blank padding.
  EXPECT_EQ(RecordWriter().Utf16("ab😀", 3).Image(), Bytes({'a', 0, 'b', 0, 0, 0}));
  EXPECT_EQ(RecordWriter().Utf16("😀", 2).Image(), Bytes({0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(RecordWriter().Utf16("a", 2, u' ').Image(), Bytes({'a', 0, ' ', 0}));
  EXPECT_EQ(FromUtf16LE(ToUtf16LE("ｴ①😀")), "ｴ①😀");
  EXPECT_THROW(RecordWriter().Text("😀", 4), RuntimeError);
}

TEST(IeeeToMbfTest, ExponentMovesUpByTwoAndTheSignIntoTheThirdByte) {
  using Bytes = std::array<uint8_t, 4>;
  const struct {
    const char* what;
    float value;
    Bytes mbf;
  } cases[] = {
      {"zero", 0.0F, {0x00, 0x00, 0x00, 0x00}},
      {"minus zero keeps its sign bit", -0.0F, {0x00, 0x00, 0x80, 0x00}},
      {"one: 3F800000", 1.0F, {0x00, 0x00, 0x00, 0x81}},
      {"minus one", -1.0F, {0x00, 0x00, 0x80, 0x81}},
      {"one half: exponent 126 -> 128", 0.5F, {0x00, 0x00, 0x00, 0x80}},
      // 10 = 41200000: exponent 130 -> 132, mantissa byte 20.
      {"ten", 10.0F, {0x00, 0x00, 0x20, 0x84}},
      // 1234.5 = 449A5000: exponent 137 -> 139 (8B), mantissa bytes 00 50 1A.
      {"1234.5", 1234.5F, {0x00, 0x50, 0x1A, 0x8B}},
      {"smallest denormal stays exponent 0", std::numeric_limits<float>::denorm_min(), {0x01, 0x00, 0x00, 0x00}},
      // 2^126 = 7E800000: exponent 253 -> 255, the largest that fits.
      {"exponent 253", std::ldexp(1.0F, 126), {0x00, 0x00, 0x00, 0xFF}},
      {"exponent 254 (FLT_MAX)", FLT_MAX, {0xFF, 0xFF, 0x7F, 0xFF}},
      {"exponent 254 negative", -FLT_MAX, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"infinity", std::numeric_limits<float>::infinity(), {0xFF, 0xFF, 0x7F, 0xFF}},
      {"minus infinity", -std::numeric_limits<float>::infinity(), {0xFF, 0xFF, 0xFF, 0xFF}},
      // 22.5 = 41B40000: exponent 131 -> 133, the mantissa's top bits 34 below the cleared sign.
      {"22.5", 22.5F, {0x00, 0x00, 0x34, 0x85}},
      // 90 = 42B40000: exponent 133 -> 135.
      {"90", 90.0F, {0x00, 0x00, 0x34, 0x87}},
      // 3.0E38 = 7F61B1E6: exponent 254, beyond MBF's range.
      {"3.0E38", 3.0E38F, {0xFF, 0xFF, 0x7F, 0xFF}},
      // 1/3 = 3EAAAAAB: the low mantissa bytes pass as they are, no rounding.
      {"one third keeps its mantissa", 1.0F / 3.0F, {0xAB, 0xAA, 0x2A, 0x7F}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IeeeToMbf(c.value), c.mbf);
  }
}

}  // namespace
}  // namespace vb
