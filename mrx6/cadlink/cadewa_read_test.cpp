/*
 * Checks the CADEWA reader from its code tables up to whole files. The conversion tests build one
 * member from a list of values and look at the sizes, offsets, rises, ends and openings that come
 * out. The reading tests compose files with the line helpers of cadewa_test_lines.h and compare
 * members, stop message and error texts. The last test feeds thousands of damaged files to the
 * reader and asks only for finite numbers, a bounded member count and no exception.
 */
#include "mrx6/cadlink/cadewa_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "mrx6/cadlink/cadewa_test_lines.h"

namespace mrx6 {
namespace {

using testing::Cadewa_Head;
using testing::Cadewa_Header;
using testing::Cadewa_Header_Line;
using testing::Cadewa_Opening;
using testing::Cadewa_Opening_Line;
using testing::Cadewa_Value_Line;

// Codes 1 to 9 run through the tables, and 0, 10 and -1 lie just outside them. The shorter tables
// reach their fallback earlier: thickness is 999 from code 7 on and seam is 1 from code 5 on.
TEST(CadewaCodes, the_four_code_tables) {
  struct Row {
    int code;
    int16_t end;
    double thick, material, seam;
  } rows[] = {{1, 1, 0.5, 1, 1},     {2, 4, 0.6, 3, 2},     {3, 101, 0.8, 5, 4},  {4, 999, 1.0, 4, 3},
              {5, 102, 1.2, 4, 1},   {6, 6, 1.6, 2, 1},     {7, 103, 999, 9, 1},  {8, 14, 999, 9, 1},
              {9, 104, 999, 0, 1},   {0, 0, 999, 0, 1},     {10, 0, 999, 0, 1},   {-1, 0, 999, 0, 1}};
  for (const Row& r : rows) {
    EXPECT_EQ(CADEWA_EndCode(r.code), r.end) << r.code;
    EXPECT_EQ(CADEWA_Thickness(r.code), r.thick) << r.code;
    EXPECT_EQ(CADEWA_Material(r.code), r.material) << r.code;
    EXPECT_EQ(CADEWA_Seam(r.code), r.seam) << r.code;
  }
}

// The last two codes have no table row and give 0, the same answer as known codes without a member
// code such as 20101.
TEST(CadewaCodes, member_codes_of_a_few_per_family) {
  const std::pair<int32_t, int32_t> rows[] = {
      {10101, 10012}, {10501, 10010}, {10202, 10102}, {20101, 0},       {20201, 10007},   {30201, 20011},
      {40101, 40101}, {70101, 30002}, {70105, 0},     {80103, 60111},   {90111, 50111},   {91003, 50303},
      {100201, 0},    {100103, 50402}, {110204, 0},   {111002, 111002}, {120103, 70001},  {140101, 30001},
      {160102, 70002}, {180101, 71001}, {270201, 271201}, {0, 0},        {999999, 0}};
  for (const auto& [cadewa, member] : rows) EXPECT_EQ(CADEWA_CodeConv(cadewa), member) << cadewa;
}

// Sets the two codes in the order CADEWA_Read does, since CADEWA_SetSizes needs Buzai_Code ready.
// The list counts from 0 and the values from 1, so given[4] is value 5. At most 40 values fit the
// array.
CADEWA_Member Converted(int32_t cadewa, const std::vector<double>& given, int32_t offset = 0) {
  CADEWA_Member m;
  m.cadewa_code = cadewa;
  m.data.Buzai_Code = CADEWA_CodeConv(cadewa);
  std::array<double, 41> values{};
  for (size_t i = 0; i < given.size(); ++i) values[i + 1] = given[i];
  CADEWA_SetSizes(m, values, offset);
  return m;
}

// Values 5 and 6 are 150 and 200 and land in Ly and Lx, in that order. Values 11 and 12 are
// deliberately not 0, to show that NA and Nb are cleared rather than merely left empty.
TEST(CadewaConversion, an_elbow_takes_its_values_and_drops_the_straight_ends) {
  const CADEWA_Member m = Converted(10101, {400, 300, 400, 300, 150, 200, 0, 0, 90, 100, 20, 30});
  EXPECT_EQ(m.size.WA, 400);
  EXPECT_EQ(m.size.HA, 300);
  EXPECT_EQ(m.size.WB, 400);
  EXPECT_EQ(m.size.HB, 300);
  EXPECT_EQ(m.size.Ly, 150);
  EXPECT_EQ(m.size.Lx, 200);
  EXPECT_EQ(m.size.ra, 90);
  EXPECT_EQ(m.size.Ri, 100);
  EXPECT_EQ(m.size.NA, 0);
  EXPECT_EQ(m.size.Nb, 0);
  // The same values under member code 10010: the radius 100 moves from Ri to Ro.
  const CADEWA_Member taper = Converted(10501, {400, 300, 400, 300, 150, 200, 0, 0, 90, 100, 20, 30});
  EXPECT_EQ(taper.size.Ro, 100);
  EXPECT_EQ(taper.size.Ri, 0);
}

// One, then both straight ends are given: 500, 500 + 25 and 500 + 25 + 30.
TEST(CadewaConversion, a_hopper_adds_its_straight_ends_to_its_length) {
  EXPECT_EQ(Converted(50101, {400, 300, 300, 200, 500, 50, 0, 0}).size.La, 500);
  EXPECT_EQ(Converted(50101, {400, 300, 300, 200, 500, 50, 25, 0}).size.La, 525);
  EXPECT_EQ(Converted(50101, {400, 300, 300, 200, 500, 50, 25, 30}).size.La, 555);
  // 角丸: La + Nb; T-pipe: La + NA, Lb and Ly derived.
  EXPECT_EQ(Converted(60101, {400, 300, 250, 500, 40, 0, 0}).size.La, 540);
  const CADEWA_Member t = Converted(91001, {400, 300, 400, 300, 200, 300, 900, 50, 200, 30, 100});
  EXPECT_EQ(t.size.La, 230);  // La 200 + NA (value 10) 30
  // Lc 900 less the lengthened La 230 and WC 200 leaves 470. The 230 shows that La is updated
  // before Lb is worked out.
  EXPECT_EQ(t.size.Lb, 900 - 230 - 200);
  // WA 400 plus Lx 50 less WB 400 gives 50.
  EXPECT_EQ(t.size.Ly, 400 + 50 - 400);
  // Value 10 feeds Ri as well as NA, and adding NA to La leaves Ri at 30.
  EXPECT_EQ(t.size.Ri, 30);
  EXPECT_EQ(t.size.Ro, 100);
}

// Value 6, here 60, is Lx and becomes the size for kinds 1 and 2. Kind 3 appears twice because a
// hopper (50101) answers 4 with the size and an S pipe (30101) 3 without it. Kinds 0 and 6 lie
// outside the range and leave zeros.
TEST(CadewaConversion, offset_kinds) {
  struct Case {
    int32_t cadewa, kind;
    double fg, size;
  } cases[] = {{30101, 1, 2, 60}, {30101, 2, 1, 60}, {30101, 3, 3, 0}, {50101, 3, 4, 60},
               {30101, 4, 2, 0},  {30101, 5, 1, 0},  {30101, 0, 0, 0}, {30101, 6, 0, 0}};
  for (const Case& c : cases) {
    const CADEWA_Member m = Converted(c.cadewa, {400, 300, 400, 300, 500, 60}, c.kind);
    EXPECT_EQ(m.fure_fg[1], c.fg) << c.cadewa << " " << c.kind;
    EXPECT_EQ(m.fure_size[1], c.size) << c.cadewa << " " << c.kind;
    // The offset is written to element 1 alone.
    EXPECT_EQ(m.fure_fg[2], 0);
  }
}

// HB equals HA at 300, which gives 3. This member has no ends C and D, so their heights are 0,
// differ from HA and give 2.
TEST(CadewaConversion, rises_against_end_A) {
  const CADEWA_Member two = Converted(140101, {400, 300, 400, 300, 1000});
  EXPECT_EQ(two.agari_fg[1], 3);
  EXPECT_EQ(two.agari_fg[2], 2);
  EXPECT_EQ(two.agari_fg[3], 2);
  std::vector<double> v(26, 0);
  // v[24] is value 25, the rise of end C. HB is 250 against HA 300, so end B gets flag 2 without a
  // size, while end C gets flag 2 with the 40.
  v[0] = 400, v[1] = 300, v[2] = 400, v[3] = 250, v[4] = 1000, v[24] = 40;
  const CADEWA_Member given = Converted(140101, v);
  EXPECT_EQ(given.agari_fg[1], 2);
  EXPECT_EQ(given.agari_size[1], 0);
  EXPECT_EQ(given.agari_fg[2], 2);
  EXPECT_EQ(given.agari_size[2], 40);
  // A cross pipe with all heights equal: 3, 3, 3.
  const CADEWA_Member cross = Converted(111001, {400, 300, 400, 300, 400, 300, 400, 300});
  // The equal heights come from values 2, 4, 6 and 8; elements 1 and 3 stand for ends B and D.
  EXPECT_EQ(cross.agari_fg[1], 3);
  EXPECT_EQ(cross.agari_fg[3], 3);
}

// Uses code 160101, which becomes 70003, and fills the openings before the conversion because
// CADEWA_SetSizes changes them in place.
TEST(CadewaConversion, openings_get_their_kind_face_and_position) {
  CADEWA_Member m;
  m.cadewa_code = 160101;
  m.data.Buzai_Code = CADEWA_CodeConv(160101);
  // The fourth number is Y and the last two are Size1 and Size2. Opening 1 has no second size and
  // so becomes kind 1, opening 2 has both and becomes kind 2.
  m.openings[1] = {4, "", 200, 120, 0, 0, 150, 0};
  m.openings[2] = {2, "", 300, 100.5, 0, 0, 200, 100};
  m.openings[3] = {1, "", 0, 0, 0, 0, 0, 0};
  m.openings[4] = {3, "", 9, 9, 0, 0, 100, 0};  // after the first empty size: untouched
  std::array<double, 41> values{};
  // WA 600 and HA 500 differ on purpose: face 2 turns Y round within WA and face 4 within HA, so a
  // mix-up would show.
  values[1] = 600, values[2] = 500, values[3] = 600, values[4] = 500, values[5] = 1000;
  CADEWA_SetSizes(m, values, 0);
  EXPECT_EQ(m.openings[1].Face, 4);
  // HA 500 less Y 120.
  EXPECT_EQ(m.openings[1].Y, 380);
  EXPECT_EQ(m.openings[1].Kind, "1");
  EXPECT_EQ(m.openings[2].Face, 5);
  EXPECT_EQ(m.openings[2].Y, 600 - 100);  // 100.5 rounds to the even 100
  EXPECT_EQ(m.openings[2].Kind, "2");
  EXPECT_EQ(m.openings[4].Face, 3);
  EXPECT_EQ(m.openings[4].Kind, "");
}

// The end codes 2, 3, 4 must come out as 3, 4, 2. Three different numbers are needed to tell a
// turn from a swap. Element 0 is unused, and the values may all be 0 because the turn depends on
// the member code alone.
TEST(CadewaConversion, the_cross_pipe_turns_its_other_ends_round) {
  CADEWA_Member m;
  m.cadewa_code = 111001;
  m.data.Buzai_Code = 111001;
  m.data.Shape_FgB = {0, 2, 3, 4};
  CADEWA_SetSizes(m, {}, 0);
  EXPECT_EQ(m.data.Shape_FgB[1], 3);
  EXPECT_EQ(m.data.Shape_FgB[2], 4);
  EXPECT_EQ(m.data.Shape_FgB[3], 2);
}

// The failing cases stand beside passing ones that differ in few values, mostly on the border: SB
// 250 against WC 250 passes, since the test is for greater. The end 1 code matters only for
// 180101. The last case has unequal heights and end code 9 and still passes, because 140101 has no
// check of its own.
TEST(CadewaChecks, the_six_transfer_checks) {
  struct Case {
    int32_t cadewa;
    std::vector<double> values;
    int32_t end1;
    const char* message;  // "" passes
  } cases[] = {
      {91001, {400, 300, 400, 300, 200, 250}, 1, "不可　転送不可 T管のHｻｲｽﾞ"},
      {91001, {400, 300, 400, 300, 200, 300}, 1, ""},
      {111001, {400, 300, 400, 300, 400, 300, 400, 250}, 1, "不可　転送不可 ｸﾛｽ管のHｻｲｽﾞ"},
      {90101, {400, 300, 200, 300, 200, 300, 500, 0, 0, 250}, 1, "不可　転送不可 ﾎｯﾊﾟｰ部のWｻｲｽﾞ"},
      {90101, {400, 300, 250, 300, 200, 300, 500, 0, 0, 250}, 1, ""},
      // e = WA - SB - SD = 600 - 100 - 100 = 400 > WB 300
      {110101, {600, 300, 300, 300, 300, 300, 0, 0, 0, 0, 0, 0, 0, 100, 100}, 1, "不可　転送不可 ﾎｯﾊﾟｰ部のWｻｲｽﾞ"},
      // e = 300 = WB, Lx (value 16) 10 pushes past WB
      {110101, {500, 300, 300, 300, 300, 300, 0, 0, 0, 0, 0, 0, 0, 100, 100, 10}, 1, "不可　転送不可 ﾎｯﾊﾟｰ部のフレサイズ"},
      {110101, {500, 300, 300, 300, 300, 300, 0, 0, 0, 0, 0, 0, 0, 100, 100, 0}, 1, ""},
      {180101, {400, 300}, 5, "不可　転送不可 閉止版の工法は[共板またはFG]にしてください。"},
      {180101, {400, 300}, 1, ""},
      {180101, {400, 300}, 2, ""},
      {140101, {400, 300, 400, 200, 1000}, 9, ""},
  };
  for (const Case& c : cases) {
    CADEWA_Member m = Converted(c.cadewa, c.values);
    m.data.Kei_Str1 = "SA-1";
    // The blanks around 12 must survive. Together with the two separating blanks they give three
    // blanks between SA-1 and 12 in the expected text.
    m.data.Kei_Str2 = " 12 ";
    const std::string expect = *c.message ? std::string(c.message) + "  SA-1   12 " : "";
    EXPECT_EQ(CADEWA_Check(m, c.end1), expect) << c.cadewa;
  }
}

TEST(CadewaRead, the_extension_chooses_PL3_in_any_case) {
  EXPECT_TRUE(CADEWA_Is_PL3("PL3"));
  EXPECT_TRUE(CADEWA_Is_PL3("pl3"));
  EXPECT_TRUE(CADEWA_Is_PL3("Pl3"));
  EXPECT_FALSE(CADEWA_Is_PL3("PL2"));
  EXPECT_FALSE(CADEWA_Is_PL3(""));
}

// ダ takes bytes 3 and 4 and ク bytes 5 and 6, so a length of 4 ends between characters and a length
// of 3 splits ク. One split character empties the whole field, including the ダ before it.
TEST(CadewaRead, MidByte_gives_blank_for_a_cut_through_a_character_or_foreign_bytes) {
  const std::string line = vb::ToCP932("ABダクト");  // A B then three double-byte characters
  EXPECT_EQ(MidByte(line, 3, 4), "ダク");
  EXPECT_EQ(MidByte(line, 3, 3), "");
  EXPECT_EQ(MidByte("\x80\x80", 1, 2), "");
  EXPECT_EQ(MidByte("AB", 5, 2), "");
  // A length past the end of the line is shortened, not refused.
  EXPECT_EQ(MidByte("ABC", 2, 9), "BC");
}

std::string Member_Lines(const Cadewa_Header& h, const std::vector<std::string>& values) {
  return Cadewa_Header_Line(h) + "\r\n" + Cadewa_Value_Line(values) + "\r\n";
}

// The header fields carry different codes so that a wrong column shows: material 2 becomes 3, seam
// 3 becomes 4, end 1 code 3 becomes 101 and the next end 2 becomes 4. Thickness 0 is unknown and
// gives 999, and offset kind 2 gives flag 1.
TEST(CadewaRead, a_header_cut_by_its_columns) {
  Cadewa_Header h{"140101", "2", " ダクト系 ", " 0012 ", "3", "3", "2", "", "", "0", "2", "  5"};
  const CADEWA_Result r = CADEWA_Read(Cadewa_Head() + Member_Lines(h, {"400", "300", "400", "300", "1750"}), false);
  ASSERT_EQ(r.members.size(), 1u);
  EXPECT_TRUE(r.stop_message.empty());
  const CADEWA_Member& m = r.members[0];
  EXPECT_EQ(m.data.Buzai_Code, 30001);
  EXPECT_EQ(m.data.Material[1], 3);
  EXPECT_EQ(m.data.Kei_Str1, "ダクト系");
  // The second text keeps its leading blank and the blanks that fill its eight bytes, while the
  // first one is trimmed.
  EXPECT_EQ(m.data.Kei_Str2, " 0012   ");
  EXPECT_EQ(m.data.Haze, 4);
  EXPECT_EQ(m.data.Shape_FgA[1], 101);
  EXPECT_EQ(m.data.Shape_FgB[1], 4);
  EXPECT_EQ(m.data.Shape_FgB[2], 0);
  EXPECT_EQ(m.data.Thick[1], 999);
  EXPECT_EQ(m.fure_fg[1], 1);
  EXPECT_EQ(m.data.Num, 5);
  EXPECT_EQ(m.size.La, 1750);
}

// A hopper's length is its length and its straight ends: numbers each finite whose sum is not refuse the
// member on its value line, and what is written of it holds no size beyond a double.
TEST(CadewaRead, sizes_that_sum_beyond_a_double_refuse_the_member) {
  const std::string file = Cadewa_Head() +
                           Member_Lines({"50101", "1", "SA", "1"}, {"400", "300", "300", "200", "1e308", "50", "1e308", "0"}) +
                           Member_Lines({"140101", "1", "SA", "2"}, {"400", "300", "400", "300", "1000"});
  const CADEWA_Result r = CADEWA_Read(file, false);
  ASSERT_EQ(r.members.size(), 2u);
  const CADEWA_Member& refused = r.members[0];
  EXPECT_EQ(refused.data.Buzai_Code, 0);
  const std::vector<std::string> want = {"不可　転送不可 データ異常 行8  SA  " + refused.data.Kei_Str2};
  EXPECT_EQ(r.errors, want);
  for (double v : {refused.size.La, refused.size.WA, refused.size.Lx}) EXPECT_TRUE(std::isfinite(v));
  // The refused member keeps its place in the list, so the good one is at index 1 and is read in
  // full.
  EXPECT_EQ(r.members[1].data.Buzai_Code, 30001);
  EXPECT_EQ(r.members[1].size.La, 1000);
}

// Malformed files: what is kept, what is said.
TEST(CadewaRead, malformed_files) {
  const Cadewa_Header plain{"140101", "1", "SA", "1"};
  const std::string member = Member_Lines(plain, {"400", "300", "400", "300", "1000"});
  const std::string stop = CADEWA_Data_Error;
  std::string foreign = Member_Lines({"140101", "1", "NAME", "1"}, {"400"});
  // Offset 35 is byte 36, the first byte of the name field.
  foreign.replace(35, 2, "\x80\x80");  // bytes that are no CP932 in the system name
  // The field holds ten bytes: nine letters and the first byte of ダ. The cut character blanks the
  // whole name.
  std::string cut = Member_Lines({"140101", "1", "ABCDEFGHIダ", "1"}, {"400"});  // the name's field ends inside ダ
  struct Case {
    const char* what;
    std::string bytes;
    bool pl3;
    size_t members;
    std::string message;
    std::vector<std::string> errors;
  } cases[] = {
      {"empty file", "", false, 0, "", {}},
      {"head only", Cadewa_Head(), false, 0, "", {}},
      {"header without value line", Cadewa_Head() + member + Cadewa_Header_Line(plain) + "\r\n", false, 1,
       stop + "\r(10行目)", {}},
      {"PL3 without opening lines", Cadewa_Head() + member, true, 0, stop + "\r(9行目)", {}},
      {"empty header line", Cadewa_Head() + member + "\r\n" + member, false, 1, stop, {}},
      {"blank header line", Cadewa_Head() + std::string(150, ' ') + "\r\n" + Cadewa_Value_Line({"1"}) + "\r\n", false, 1,
       "", {}},
      {"invalid CP932 in the name", Cadewa_Head() + foreign, false, 1, "", {}},
      {"a cut through a double-byte character", Cadewa_Head() + cut, false, 1, "", {}},
      {"ABCDEF in a number field", Cadewa_Head() + Member_Lines(plain, {"ABCDEF", "300"}), false, 1, "", {}},
      {"9E9999 in a number field", Cadewa_Head() + Member_Lines(plain, {"400", "9E9999"}), false, 1, "",
       {"不可　転送不可 データ異常 行8  SA  1       "}},
      {"a 10,000-byte line", Cadewa_Head() + Cadewa_Header_Line(plain) + std::string(10000, '7') + "\r\n" +
                                 Cadewa_Value_Line({"400"}) + "\r\n",
       false, 1, "", {}},
      {"UTF-8 BOM", "\xEF\xBB\xBF" + Cadewa_Head() + member, false, 1, "", {}},
  };
  for (const Case& c : cases) {
    const CADEWA_Result r = CADEWA_Read(c.bytes, c.pl3);
    EXPECT_EQ(r.members.size(), c.members) << c.what;
    EXPECT_EQ(r.stop_message, c.message) << c.what;
    EXPECT_EQ(r.errors, c.errors) << c.what;
  }
  // The invalid name reads blank; the overflowing member keeps code 0; ABCDEF reads 0.
  EXPECT_EQ(CADEWA_Read(cases[6].bytes, false).members[0].data.Kei_Str1, "");
  // These indexes count the rows of cases from 0, so a row inserted among the first ten moves
  // them.
  EXPECT_EQ(CADEWA_Read(cases[7].bytes, false).members[0].data.Kei_Str1, "");
  EXPECT_EQ(CADEWA_Read(cases[9].bytes, false).members[0].data.Buzai_Code, 0);
  // ABCDEF counts as 0 and the member still converts, unlike 9E9999, which overflows and refuses
  // the member.
  EXPECT_EQ(CADEWA_Read(cases[8].bytes, false).members[0].size.WA, 0);
  EXPECT_EQ(CADEWA_Read(cases[8].bytes, false).members[0].data.Buzai_Code, 30001);
}

TEST(CadewaRead, LF_only_and_CR_only_endings_read_as_CR_LF) {
  const Cadewa_Header plain{"140101", "1", "SA", "1"};
  const std::string crlf = Cadewa_Head() + Member_Lines(plain, {"400", "300", "400", "300", "1000"}) +
                           Member_Lines(plain, {"500", "300", "500", "300", "900"});
  // Each CR LF pair is replaced by the single character. The reader finds members by counting
  // lines, so one line too many or too few would shift the second member and its width of 500
  // would not appear.
  for (const char* ending : {"\n", "\r"}) {
    std::string other;
    for (size_t i = 0; i < crlf.size(); ++i) {
      if (crlf.compare(i, 2, "\r\n") == 0) {
        other += ending;
        // Steps over the LF of the pair just replaced.
        ++i;
      } else {
        other += crlf[i];
      }
    }
    const CADEWA_Result r = CADEWA_Read(other, false);
    ASSERT_EQ(r.members.size(), 2u);
    EXPECT_EQ(r.members[1].size.WA, 500);
  }
}

// The four strings after a face are Size1, Size2, X and Y. Opening 1 on face 4 gives 500 - 120 =
// 380 from HA, and opening 2 moves from face 2 to 5 with 600 - 100 = 500 from WA.
TEST(CadewaRead, a_PL3_member_reads_its_two_opening_lines) {
  const std::string file =
      Cadewa_Head() + Member_Lines({"160101", "1", "CH", "3"}, {"600", "500", "600", "500", "1000"}) +
      Cadewa_Opening_Line({{"4", "   150", "     0", "   200", "   120"}, {"2", "   300", "   200", "   400", "   100"}}) +
      "\r\n" + Cadewa_Opening_Line({{"3", "   100", "     0", "   500", "   250"}}) + "\r\n";
  const CADEWA_Result r = CADEWA_Read(file, true);
  ASSERT_EQ(r.members.size(), 1u);
  const auto& o = r.members[0].openings;
  EXPECT_EQ(o[1].Face, 4);
  EXPECT_EQ(o[1].Y, 380);
  EXPECT_EQ(o[2].Face, 5);
  EXPECT_EQ(o[2].Y, 500);
  EXPECT_EQ(o[3].Size1, 0);  // the first line's third opening is blank
  // The second line's openings are read, but the conversion stops at the first empty opening (3).
  EXPECT_EQ(o[8].Face, 3);
  EXPECT_EQ(o[8].X, 500);
  // Read as PL2 the opening lines are members of their own.
  EXPECT_EQ(CADEWA_Read(file, false).members.size(), 2u);
}

// The dimensions are listed by hand, so a dimension added to the size record is not tested until
// it is added here too.
bool All_Finite(const CADEWA_Member& m) {
  const CADLink_Size_Rec& s = m.size;
  for (double v : {s.WA, s.WB, s.WC, s.WD, s.HA, s.HB, s.HC, s.HD, s.La, s.Lb, s.Lc, s.Ld, s.Lx, s.Ly, s.Ri, s.Ro,
                   s.L1, s.L2, s.L3, s.L4, s.ra, s.ra1, s.RA2, s.TW, s.no, s.NA, s.Nb, s.Db, s.x1, s.y1, s.x2, s.y2,
                   s.SB, s.SD, s.Sa, s.Ta, m.data.Buzai_Code, m.data.Num})
    if (!std::isfinite(v)) return false;
  for (int i = 0; i < 5; ++i)
    if (!std::isfinite(m.fure_size[i]) || !std::isfinite(m.agari_size[i])) return false;
  for (const LinkOpening& o : m.openings)
    if (!std::isfinite(o.X) || !std::isfinite(o.Y) || !std::isfinite(o.Size1) || !std::isfinite(o.Size2)) return false;
  return true;
}

// Seeded mutations of good files: the reader answers every one with members and texts, never with an
// escape, and only with finite numbers and no more members than the lines allow.
TEST(CadewaRead, mutated_files_never_escape) {
  // One PL2 and one PL3 file. i % 2 picks the seed and pl3 together, so each is read in its own
  // format; the members cover a T pipe, a plate and a member with openings.
  const std::string seeds[] = {
      Cadewa_Head() + Member_Lines({"91001", "1", "T", "1"}, {"400", "300", "400", "300", "200", "250"}) +
          Member_Lines({"180101", "1", "P", "2", "1", "5"}, {"400", "300"}),
      Cadewa_Head() + Member_Lines({"160101", "1", "CH", "3"}, {"600", "500", "600", "500", "1000"}) +
          Cadewa_Opening_Line({{"4", "   150", "     0", "   200", "   120"}}) + "\r\n" + Cadewa_Opening_Line({}) + "\r\n",
  };
  // The fixed seed makes each run produce the same files, so the index printed by a failure is
  // enough to repeat it.
  std::mt19937 rng(20261219);
  for (int i = 0; i < 2000; ++i) {
    std::string f = seeds[i % 2];
    const bool pl3 = i % 2 == 1;
    const int edits = 1 + static_cast<int>(rng() % 4);
    // An earlier edit can leave the file empty, and the remainder by a size of 0 below would be
    // undefined.
    for (int e = 0; e < edits && !f.empty(); ++e) {
      const size_t at = rng() % f.size();
      // The edits flip one bit, insert a byte, drop a byte, cut off the tail or double a line. The
      // last two disturb the grouping of lines, the others mostly the fields.
      switch (rng() % 5) {
        case 0: f[at] = static_cast<char>(f[at] ^ (1 << (rng() % 8))); break;
        case 1: f.insert(at, 1, static_cast<char>(rng() % 256)); break;
        case 2: f.erase(at, 1); break;
        case 3: f.resize(at); break;
        case 4: {
          // The line runs from behind the previous LF through its own LF, or to the end of the
          // file if there is none. If at is itself an LF, start lies one past it and the length
          // comes to 0, so nothing is inserted.
          const size_t start = f.rfind('\n', at) == std::string::npos ? 0 : f.rfind('\n', at) + 1;
          const size_t end = f.find('\n', at);
          const std::string line = f.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
          f.insert(start, line);
          break;
        }
      }
    }
    CADEWA_Result r;
    ASSERT_NO_THROW(r = CADEWA_Read(f, pl3)) << i;
    // Each member uses up at least two lines, so the count cannot exceed the lines read, even
    // after an early stop.
    ASSERT_LE(r.members.size(), static_cast<size_t>(r.lines_read)) << i;
    for (const CADEWA_Member& m : r.members) {
      ASSERT_TRUE(All_Finite(m)) << i;
    }
  }
}

}  // namespace
}  // namespace mrx6
