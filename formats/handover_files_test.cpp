#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formats/handover_files.h"
#include "platform/files/record_bytes.h"

namespace formats {
namespace {

// The little-endian bytes of a Double at `at`, as Ruza's reader takes them.
double Double_In(const std::string& image, std::size_t at) {
  double v = 0;
  std::memcpy(&v, image.data() + at, sizeof v);
  return v;
}
int16_t Int16_In(const std::string& image, std::size_t at) {
  return static_cast<int16_t>(static_cast<unsigned char>(image[at]) | (static_cast<unsigned char>(image[at + 1]) << 8));
}

TEST(HandoverFilesTest, NamesTheNineFilesInTheirOpeningOrder) {
  const std::string_view expected[] = {"座標.dat",  "座標CAD.dat", "種類.dat",     "種類CAD.dat", "ﾏｰｷﾝｸﾞ.dat",
                                       "ﾘﾌﾞ線.dat", "折線.dat",    "展開帳票.dat", "表示順.dat"};
  ASSERT_EQ(Handover_File_Count, std::size(expected));
  for (std::size_t k = 0; k < Handover_File_Count; ++k) EXPECT_EQ(Handover_File_Names[k], expected[k]) << k;
  EXPECT_EQ(Handover_File_Name(Handover_File::ﾏｰｷﾝｸﾞ), "ﾏｰｷﾝｸﾞ.dat");  // half-width katakana, as the programs spell it
  EXPECT_EQ(Handover_File_Name(Handover_File::表示順), "表示順.dat");
  EXPECT_EQ(ItaSize_File_Name, "板ｻｲｽﾞ.dat");
  EXPECT_EQ(DBAddress_File_Name, "DBAddress.dat");
  EXPECT_EQ(NestPath_File_Name, "NestPath.dat");
}

TEST(HandoverFilesTest, TheEndMarkIsTheDouble255LittleEndian) {
  // 255 = 1.9921875 x 2^7: exponent 1023 + 7 = 0x406, fraction 0xFE0000...: 0x406FE00000000000.
  const std::string mark = End_Mark_Image();
  EXPECT_EQ(mark, std::string("\x00\x00\x00\x00\x00\xE0\x6F\x40", 8));
  EXPECT_EQ(End_Mark_Bytes, 8u);
  EXPECT_EQ(Double_At(mark, 0), 255.0);
  std::string out;
  Double_Put(out, -2.5);
  EXPECT_EQ(out, std::string("\x00\x00\x00\x00\x00\x00\x04\xC0", 8));
}

TEST(HandoverFilesTest, DoublesOfAFileLeaveAShortTailOut) {
  std::string image;
  for (double v : {98.0, 1.0, 99.0, 253.0, 255.0}) Double_Put(image, v);
  image += "xyz";
  EXPECT_EQ(Doubles_Of(image), (std::vector<double>{98, 1, 99, 253, 255}));
  EXPECT_THROW(Double_At(image, image.size() - 3), std::out_of_range);
}

TEST(HandoverFilesTest, TextFieldsAreFortyCp932BytesCutOnACharacterAndBlankPadded) {
  EXPECT_EQ(Text_Field("A-1"), "A-1" + std::string(37, ' '));
  // あ is two bytes in CP932 (82 A0): twenty fill the field, the twenty-first is left out.
  std::string twenty_one;
  for (int k = 0; k < 21; ++k) twenty_one += "あ";
  std::string twenty_bytes;
  for (int k = 0; k < 20; ++k) twenty_bytes += "\x82\xA0";
  EXPECT_EQ(Text_Field(twenty_one), twenty_bytes);
  // After one single-byte character only nineteen fit, and a blank fills byte 40.
  EXPECT_EQ(Text_Field("A" + twenty_one), "A" + twenty_bytes.substr(0, 38) + " ");
  // ｴ is one byte (B4) in CP932, as the half-width katakana of the marking texts are.
  EXPECT_EQ(Text_Field("ｴﾙﾎﾞ").substr(0, 4), "\xB4\xD9\xCE\xDE");
}

TEST(HandoverFilesTest, KindRecordIsThirtyNineDoubles) {
  Kind_Record r{};
  for (std::size_t k = 0; k < r.size(); ++k) r[k] = 1000.0 + static_cast<double>(k);
  r[kind::Mark] = Record_Start_Mark;
  r[kind::End] = Record_End_Mark;
  vb::RecordWriter w;
  Kind_Record_Write(w, r);
  // 39 Doubles of 8 bytes.
  ASSERT_EQ(w.Size(), 312u);
  EXPECT_EQ(Kind_Record_Bytes, 312u);
  const std::string& image = w.Image();
  EXPECT_EQ(Double_In(image, 0), 99.0);
  EXPECT_EQ(Double_In(image, 3 * 8), 1003.0);    // the item's 入力ＩＤ
  EXPECT_EQ(Double_In(image, 20 * 8), 1020.0);   // the cut face
  EXPECT_EQ(Double_In(image, 38 * 8), 254.0);
  EXPECT_EQ(Kind_Record_Read(image, 0), r);
  EXPECT_THROW(Kind_Record_Read(image, 8), std::out_of_range);
}

TEST(HandoverFilesTest, MarkingRecordIs2434BytesWithItsFieldsWhereRuzaReadsThem) {
  Marking_Record r;
  r.Mark = 99;
  r.Part_Total = 7;
  for (std::size_t k = 0; k < Marking_Entry_Count; ++k) {
    const double base = 10.0 * static_cast<double>(k);
    r.Print[k] = {Text_Field("P" + std::to_string(k)), Text_Field("Q"), base + 1, base + 2, base + 3, base + 4, base + 5,
                  static_cast<int16_t>(k), 1};
    r.Marking[k] = {Text_Field("M" + std::to_string(k)), Text_Field("ﾏｰｸ"), -base - 1, -base - 2, -base - 3, -base - 4,
                    -base - 5, 2, static_cast<int16_t>(100 + k)};
    r.Ref_Point[k] = {500.0 + static_cast<double>(k), 600.0 + static_cast<double>(k)};
  }
  r.End_Mark = 254;
  r.ﾏｰｷﾝｸﾞ横 = 1.5;
  r.ﾏｰｷﾝｸﾞ縦 = 2.5;
  r.印刷表示横 = 3.5;
  r.印刷表示縦 = 4.5;
  r.ﾏｰｷﾝｸﾞ印字設定 = -3;
  vb::RecordWriter w;
  Marking_Record_Write(w, r);
  // An entry: two texts of 40 bytes, five Doubles, two Integers = 80 + 40 + 4 = 124 bytes. The record:
  // two Doubles (16), 18 entries (2232), the end Double and four sizes (40), nine points of two Doubles
  // (144) and one Integer (2): 2434 bytes.
  ASSERT_EQ(w.Size(), 2434u);
  EXPECT_EQ(Marking_Record_Bytes, 2434u);
  EXPECT_EQ(marking::Entry_Bytes, 124u);
  const std::string& image = w.Image();
  EXPECT_EQ(Double_In(image, 8), 7.0);
  EXPECT_EQ(image.substr(16, 2), "P0");                   // print entry 0, first text
  EXPECT_EQ(Double_In(image, 16 + 3 * 124 + 112), 35.0);   // print entry 3, angle
  EXPECT_EQ(Int16_In(image, 16 + 4 * 124 + 120), 4);       // print entry 4, first length
  EXPECT_EQ(image.substr(1132, 2), "M0");                 // marking entries from 16 + 9 x 124
  EXPECT_EQ(image.substr(1132 + 40, 3), "\xCF\xB0\xB8");  // ﾏｰｸ in CP932
  EXPECT_EQ(Int16_In(image, 1132 + 8 * 124 + 122), 108);   // marking entry 8, second length
  EXPECT_EQ(Double_In(image, 2248), 254.0);                // after the 18 entries
  EXPECT_EQ(Double_In(image, 2256), 1.5);
  EXPECT_EQ(Double_In(image, 2280), 4.5);
  EXPECT_EQ(Double_In(image, 2288), 500.0);                // reference point 0, x
  EXPECT_EQ(Double_In(image, 2288 + 8 * 16 + 8), 608.0);   // reference point 8, y
  EXPECT_EQ(Int16_In(image, 2432), -3);

  const Marking_Record back = Marking_Record_Read(image, 0);
  EXPECT_EQ(back.Part_Total, 7);
  EXPECT_EQ(back.Print[3].Text1, Text_Field("P3"));
  EXPECT_EQ(back.Print[3].Angle, 35);
  EXPECT_EQ(back.Marking[8].Len2, 108);
  EXPECT_EQ(back.Marking[8].Y2, -84);
  EXPECT_EQ(back.Ref_Point[8][1], 608);
  EXPECT_EQ(back.ﾏｰｷﾝｸﾞ印字設定, -3);
  // Written again, the record is the same bytes.
  vb::RecordWriter again;
  Marking_Record_Write(again, back);
  EXPECT_EQ(again.Image(), image);
}

TEST(HandoverFilesTest, ReportRecordIs128Bytes) {
  const Report_Record r{Text_Field("北ビル"), Text_Field("SA-1"), 12, 500, 400, 300, 200, 2};
  vb::RecordWriter w;
  Report_Record_Write(w, r);
  // Two texts of 40 bytes and six Doubles.
  ASSERT_EQ(w.Size(), 128u);
  EXPECT_EQ(Report_Record_Bytes, 128u);
  const std::string& image = w.Image();
  EXPECT_EQ(image.substr(40, 5), "SA-1 ");
  EXPECT_EQ(Double_In(image, 80), 12.0);   // 単品番号2
  EXPECT_EQ(Double_In(image, 88), 500.0);  // W1, where Ruza's reader takes the widths and heights
  EXPECT_EQ(Double_In(image, 112), 200.0); // H2
  EXPECT_EQ(Double_In(image, 120), 2.0);   // the plate-count kind
  const Report_Record back = Report_Record_Read(image, 0);
  EXPECT_EQ(back.現場名, r.現場名);
  EXPECT_EQ(back.H1, 300);
  EXPECT_EQ(back.Ita_Kind, 2);
}

TEST(HandoverFilesTest, OrderRecordIs130DoublesWithTwentyOneEntriesOfFive) {
  Order_Record r{};
  r[order::Mark] = Record_Start_Mark;
  r[order::Sequence] = 4;
  r[order::Input_ID] = 77;
  for (int e = 0; e < static_cast<int>(Order_Entry_Count); ++e)
    for (std::size_t k = 0; k < Order_Entry_Doubles; ++k) r[Order_Entry(e) + k] = 10.0 * e + static_cast<double>(k);
  r[order::End] = Record_End_Mark;
  vb::RecordWriter w;
  Order_Record_Write(w, r);
  ASSERT_EQ(w.Size(), 1040u);  // 130 x 8
  EXPECT_EQ(Order_Record_Bytes, 1040u);
  const std::string& image = w.Image();
  EXPECT_EQ(Double_In(image, 3 * 8), 0.0);                 // entry 0 starts at Double 3
  EXPECT_EQ(Double_In(image, (3 + 5 * 20 + 4) * 8), 204.0); // entry 20, its fifth Double
  EXPECT_EQ(Double_In(image, 129 * 8), 254.0);
  EXPECT_EQ(Order_Record_Read(image, 0), r);
}

TEST(HandoverFilesTest, SheetSizesAreEightRowsOfTwoDoubles) {
  ItaSize_Record r{};
  r[1] = {1829, 914};
  r[7] = {1000.5, 0};
  vb::RecordWriter w;
  ItaSize_Record_Write(w, r);
  ASSERT_EQ(w.Size(), 128u);  // 8 x 2 x 8, no end mark
  EXPECT_EQ(ItaSize_File_Bytes, 128u);
  EXPECT_EQ(Double_In(w.Image(), 0), 0.0);
  EXPECT_EQ(Double_In(w.Image(), 16), 1829.0);
  EXPECT_EQ(Double_In(w.Image(), 112), 1000.5);
  EXPECT_EQ(ItaSize_Record_Read(w.Image()), r);
}

// A record file as the programs exchange it: the parts' records back to back, then the end mark; the
// reader walks record by record and stops on the mark.
TEST(HandoverFilesTest, ARecordFileEndsWithTheMarkAfterItsLastRecord) {
  vb::RecordWriter w;
  for (double part : {1.0, 2.0}) {
    Kind_Record r{};
    r[kind::Mark] = Record_Start_Mark;
    r[kind::Part_No] = part;
    r[kind::End] = Record_End_Mark;
    Kind_Record_Write(w, r);
  }
  w.Bytes(End_Mark_Image());
  const std::string& image = w.Image();
  ASSERT_EQ(image.size(), 2 * 312u + 8u);
  std::vector<double> parts;
  for (std::size_t at = 0; at + Kind_Record_Bytes <= image.size() && Double_At(image, at) != End_Mark;
       at += Kind_Record_Bytes)
    parts.push_back(Kind_Record_Read(image, at)[kind::Part_No]);
  EXPECT_EQ(parts, (std::vector<double>{1, 2}));
  EXPECT_EQ(Double_At(image, image.size() - End_Mark_Bytes), 255.0);
}

}  // namespace
}  // namespace formats
