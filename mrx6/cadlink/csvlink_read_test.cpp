/*
 * Exercises the part of the CSV link that needs no database: bytes to lines, a line to fields, and
 * fields plus a mapping to a member. Line and Map build inputs that fit together: Line puts a text
 * at a position, and Map says which dimension reads that position. The mapping is built in memory
 * and the file bytes are string literals, so no 設定CSV.mdb or link file is opened. Refusals are
 * checked by their exact reason text and by member code 0.
 */
#include "mrx6/cadlink/csvlink_read.h"

#include <gtest/gtest.h>

#include <cmath>

#include <random>

namespace mrx6 {
namespace {

using Fields = std::vector<std::string>;

// A trailing comma opens one more, empty field, and even an empty line yields one field, so
// reading field 0 of a split line is always valid.
TEST(CSVLinkSplit, quoted_fields_keep_their_commas_and_doubled_quotes) {
  const std::pair<const char*, Fields> rows[] = {
      {"1,a,b", {"1", "a", "b"}},
      {"1,\"a,b\",c", {"1", "a,b", "c"}},
      {"\"say \"\"x\"\"\",", {"say \"x\"", ""}},
      {"", {""}},
      {",,", {"", "", ""}},
  };
  for (const auto& [line, want] : rows) EXPECT_EQ(CSVLink_Split(line), want) << line;
  EXPECT_FALSE(CSVLink_Split("1,\"open").has_value());
}

TEST(CSVLinkLines, header_bom_empty_line_and_bad_lines_named) {
  std::string many = "9";
  for (int i = 0; i < 149; ++i) many += ",1";
  const std::string file = "\xEF\xBB\xBFhead\r\n"
                           "1,x\r\n"
                           "2,\"a\r\n" +
                           many + "\r\n" +
                           "abc,1\r\n"
                           ",1\r\n"
                           "3,\x82\r\n"
                           "\r\n"
                           "4,after the empty line\r\n";
  const std::vector<CSVLink_Line> lines = CSVLink_Lines(file);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].line, 2);
  EXPECT_EQ(lines[0].error, "");
  EXPECT_EQ(lines[0].fields, (Fields{"1", "x"}));
  EXPECT_EQ(lines[1].error, "引用符が閉じていません");
  EXPECT_EQ(lines[2].error, "項目数が101を超えています");
  EXPECT_EQ(lines[3].error, "形状IDが数値ではありません");
  EXPECT_EQ(lines[4].error, "形状IDが数値ではありません");
  EXPECT_EQ(lines[5].error, "文字コードが正しくありません");
  EXPECT_EQ(lines[5].line, 7);
  EXPECT_TRUE(CSVLink_Lines("head only\r\n").empty());
}

// A line with dimension p at field 21 + p.
Fields Line(std::initializer_list<std::pair<int, const char*>> at) {
  // Sixty fields cover positions up to 38; CSVLink_Fill pads the rest to 101 with empty texts.
  Fields f(60);
  f[0] = "1";
  f[2] = "SA";
  f[3] = "12";
  for (const auto& [p, text] : at) f[21 + p] = text;
  return f;
}

// Places not listed stay 0 and so read field 21, which CSVLink_Fill sets to "0".
CSVLink_Mapping Map(double code) {
  CSVLink_Mapping m;
  m.code = code;
  m.material = 3;
  m.thickness = 0.8;
  m.seam = 2;
  m.method1 = 2;
  m.method2 = 3;
  // WA 1, HA 2, La 3, WB 4, HB 5, Lb 0 (not given), Lx-value 6, Ly-value 7, Ri 8, rise 9, ra 10
  const std::pair<int, double> places[] = {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5},  {9, 0},
                                           {13, 6}, {14, 7}, {17, 8}, {23, 9}, {24, 10}};
  for (const auto& [place, pos] : places) m.places[place] = pos;
  return m;
}

TEST(CSVLinkFill, the_elbow_99910011_and_the_record_fields) {
  std::string error;
  const CSVLink_Member m = CSVLink_Fill(
      Line({{1, "300"}, {2, "250"}, {3, "999"}, {4, "200"}, {5, "250"}, {6, "500"}, {7, "400"}, {8, "150"}, {10, "90"}}),
      Map(99910011), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(m.data.Buzai_Code, 99910011);
  // The radius is added to both straight ends: 500 + 150 = 650 and 400 + 150 = 550. Ro is the
  // radius plus the narrower width, 150 + min(300, 200) = 350.
  EXPECT_EQ(m.size.Lx, 650);
  EXPECT_EQ(m.size.Ly, 550);
  EXPECT_EQ(m.size.Ro, 350);
  EXPECT_EQ(m.size.La, 999);  // position 3 takes field 24
  EXPECT_EQ(m.size.Lb, 0);    // position 0 reads 0
  EXPECT_EQ(m.size.ra, 90);
  EXPECT_EQ(m.data.Kei_Str1, "SA");
  EXPECT_EQ(m.data.Kei_Str2, "12");
  // The record holds the method id less one: 2 gives 1, 3 gives 2.
  EXPECT_EQ(m.data.Shape_FgA[1], 1);
  EXPECT_EQ(m.data.Shape_FgB[1], 2);
  EXPECT_EQ(m.data.Shape_FgB[2], 0);
  EXPECT_EQ(m.data.Material[1], 3);
  EXPECT_EQ(m.data.Thick[1], 0.8);
  EXPECT_EQ(m.data.Haze, 2);
  EXPECT_EQ(m.data.Num, 1);
  // HA and HB written alike: flat, the rise size still kept.
  EXPECT_EQ(m.agari_fg[1], 0);
  EXPECT_EQ(m.fure_fg[1], 0);
}

TEST(CSVLinkFill, hopper_offset_and_rise_variable_elbow_and_plain_members) {
  std::string error;
  const CSVLink_Member hopper =
      CSVLink_Fill(Line({{1, "600"}, {2, "300"}, {4, "400"}, {5, "250"}, {6, "80"}, {9, "50"}}), Map(99930002), error);
  EXPECT_EQ(hopper.fure_fg[1], 4);
  EXPECT_EQ(hopper.size.Lx, 80);
  EXPECT_EQ(hopper.agari_fg[1], 2);
  EXPECT_EQ(hopper.agari_size[1], 50);
  const CSVLink_Member same =
      CSVLink_Fill(Line({{2, "300"}, {5, "300"}, {9, "50"}}), Map(99930002), error);
  // The heights are compared as texts, "300" with "300"; only the flag drops to 0.
  EXPECT_EQ(same.agari_fg[1], 0);
  EXPECT_EQ(same.agari_size[1], 50);
  const CSVLink_Member variable =
      CSVLink_Fill(Line({{1, "300"}, {4, "200"}, {6, "500"}, {7, "400"}, {8, "150"}}), Map(99910001), error);
  // Unlike 99910011, this code takes the lengths as given, 500 and 400, without adding the radius.
  EXPECT_EQ(variable.size.La, 500);
  EXPECT_EQ(variable.size.Lb, 400);
  EXPECT_EQ(variable.size.Ro, 350);
  const CSVLink_Member plain = CSVLink_Fill(Line({{1, "300"}, {9, "50"}}), Map(30001), error);
  // Code 30001 takes none of the special branches, so the 50 at the rise position is not read at
  // all.
  EXPECT_EQ(plain.agari_fg[1], 0);
  EXPECT_EQ(plain.agari_size[1], 0);
  EXPECT_EQ(plain.size.Lx, 0);
  const CSVLink_Member none = CSVLink_Fill(Line({{1, "300"}}), std::nullopt, error);
  EXPECT_EQ(none.data.Buzai_Code, 0);
  EXPECT_EQ(none.size.WA, 0);
  EXPECT_EQ(error, "");
}

TEST(CSVLinkFill, a_position_beyond_the_fields_or_a_text_dimension_refuses_the_member) {
  std::string error;
  CSVLink_Mapping far = Map(30001);
  far.places[4] = 90;  // field 111
  const CSVLink_Member a = CSVLink_Fill(Line({}), far, error);
  EXPECT_EQ(a.data.Buzai_Code, 0);
  EXPECT_EQ(error, "位置90が項目数を超えています");
  const CSVLink_Member b = CSVLink_Fill(Line({{1, "abc"}}), Map(30001), error);
  EXPECT_EQ(b.data.Buzai_Code, 0);
  EXPECT_EQ(error, "位置1の寸法が数値ではありません");
  // A short line reads its missing fields empty, not from an earlier line.
  const CSVLink_Member c = CSVLink_Fill({"1", "", "SA", "1"}, Map(30001), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(c.size.WA, 0);
}

TEST(CSVLinkFill, a_number_beyond_a_double_or_a_sum_that_overflows_refuses_the_member) {
  // An infinite value must be caught before the sign check, so "-1e309" is reported as no number
  // rather than as negative. A failed sum is reported under the position of its first term. In the
  // last case both widths must be large, because only the narrower one enters the sum: 1e308 +
  // 1.5e308 overflows.
  struct Case {
    std::vector<std::pair<int, std::string>> fields;
    double code;
    const char* error;
  } cases[] = {
      {{{1, "1e400"}}, 30001, "位置1の寸法が数値ではありません"},
      {{{1, "300"}, {3, "-1e309"}}, 30001, "位置3の寸法が数値ではありません"},
      // Lx is the straight end and the radius: 1e308 each, finite alone.
      {{{1, "300"}, {6, "1e308"}, {8, "1e308"}}, 99910011, "位置6の寸法が数値ではありません"},
      // Ro is the radius and the narrower width.
      {{{1, "1.5e308"}, {4, "1.5e308"}, {8, "1e308"}}, 99910001, "位置8の寸法が数値ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string error;
    Fields f = Line({});
    for (const auto& [place, text] : c.fields) f[static_cast<size_t>(21 + place)] = text;
    const CSVLink_Member m = CSVLink_Fill(f, Map(c.code), error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(m.data.Buzai_Code, 0);
    // A refused number or sum is replaced by 0, so no infinity or NaN stays in the record.
    for (double v : {m.size.WA, m.size.WB, m.size.La, m.size.Lb, m.size.Lx, m.size.Ly, m.size.Ro, m.size.Ri})
      EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(CSVLinkLines, seeded_mutations_never_throw) {
  // The ten extra commas bring "0" to field 21, so 300, 250 and 1000 are positions 1 to 3: WA, HA
  // and La in Map.
  const std::string seed = "head\r\n1,,SA,1,GI0.8,ピッツ,共板,,,,FG," + std::string(10, ',') + "0,300,250,1000\r\n";
  // A fixed seed repeats the same mutations on every run, so a failure can be reproduced.
  std::mt19937 rng(108);
  for (int run = 0; run < 500; ++run) {
    std::string s = seed;
    for (int k = 0; k < 5; ++k) {
      // Bytes are replaced or inserted, never removed, so the size cannot reach 0 here.
      const size_t at = rng() % s.size();
      if (rng() % 2) s[at] = static_cast<char>(rng() % 256);
      else s.insert(at, 1, ",\"\r\n0"[rng() % 5]);
    }
    for (const CSVLink_Line& l : CSVLink_Lines(s)) {
      std::string error;
      if (l.error.empty()) (void)CSVLink_Fill(l.fields, Map(99910011), error);
      // A line with more than 101 fields keeps none of them, so the limit holds for refused lines
      // too.
      EXPECT_LE(l.fields.size(), 101u);
    }
  }
}

}  // namespace
}  // namespace mrx6
