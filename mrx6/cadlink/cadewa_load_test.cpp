/*
 * Runs CADEWA_Load over link files written into the test's home folder and compares the LINKBUZAI
 * rows, the error list and the dialogs with what the members should give. One set of six members
 * feeds the tests, as PL3 with opening lines or as PL2 without. Each test queues its dialog
 * answers first, because the load shows its boxes before it returns, and reads the rows back
 * afterwards. The refused and the missing file are tried after a good load, so that its six rows
 * can be seen to survive.
 */
#include "mrx6/cadlink/cadewa_load.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadewa_read.h"
#include "mrx6/cadlink/cadewa_test_lines.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using namespace testing;

class CadewaLoadTest : public CADLinkTest {
 protected:
  // Six members: an elbow, a hopper, a T-pipe whose heights differ, a cross pipe, a chamber with two
  // openings and a blanking plate.
  static std::string Six_Members(bool pl3) {
    // A PL3 member takes four lines: header, values and two opening lines. Both opening lines are
    // written even for a member without openings, since the reader would otherwise take the next
    // member's header for one of them. A PL2 member is the first two lines alone.
    const auto openings = [pl3](const std::vector<Cadewa_Opening>& first) {
      if (!pl3) return std::string();
      return Cadewa_Opening_Line(first) + "\r\n" + Cadewa_Opening_Line({}) + "\r\n";
    };
    auto member = [&](const Cadewa_Header& h, const std::vector<std::string>& v,
                      const std::vector<Cadewa_Opening>& o = {}) {
      return Cadewa_Header_Line(h) + "\r\n" + Cadewa_Value_Line(v) + "\r\n" + openings(o);
    };
    // The header carries codes, not sizes: thickness code 3 comes out as 0.8 and the hopper's 4 as
    // 1.0, and the elbow's end codes 1 and 2 come out as 1 and 4.
    return Cadewa_Head() +
           member({"10101", "1", "SA-1", "1", "1", "1", "2", "", "", "3"},
                  {"400", "300", "400", "300", "150", "200", "0", "0", "90", "100", "20", "30"}) +
           member({"50101", "2", "SA-1", "2", "2", "2", "1", "", "", "4", "3"},
                  {"500", "400", "300", "200", "600", "50", "25", "0"}) +
           member({"91001", "1", "SA-2", "3", "1", "1", "1", "1", "", "3"},
                  {"400", "300", "400", "300", "200", "250", "900", "50", "200", "30", "100"}) +
           member({"111001", "1", "SA-2", "4", "1", "1", "2", "3", "4", "3"},
                  {"400", "300", "400", "300", "400", "300", "400", "300", "1200", "0", "300", "50", "0", "400", "100",
                   "20", "30"}) +
           member({"160101", "1", "CH", "5", "1", "1", "1", "", "", "3"}, {"600", "500", "600", "500", "1000"},
                  {{"4", "   150", "     0", "   200", "   120"}, {"2", "   300", "   200", "   400", "   100"}}) +
           member({"180101", "1", "PL", "6", "1", "5", "", "", "", "3"}, {"400", "300"});
  }
  // The extension decides whether opening lines are expected, so the name must agree with the
  // bytes. It is cut as the last three characters; a name shorter than that makes substr throw.
  void Run(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = home_ / name;
    vb::WriteFileBytes(file, bytes);
    CADLink_FileName = file.string();
    CADLink_FileTitle = name;
    CADLink_FileExt = name.substr(name.size() - 3);
    CADEWA_Load();
  }
};

TEST_F(CadewaLoadTest, six_members_of_a_PL3_file_become_six_rows) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Run("JOB.pl3", Six_Members(true));
  const auto rows = LinkRows();
  ASSERT_EQ(rows.size(), 6u);
  // A member that cannot be transferred still takes an id and a row, with code 0: here the T-pipe
  // (3) and the blanking plate (6).
  struct Expect {
    double id, code;
    const char* name;
    double number, thick, end1, end2, end3, end4, wa, ha, la;
  } expect[] = {
      {1, 10012, "SA-1", 1, 0.8, 1, 4, 0, 0, 400, 300, 0},
      {2, 30002, "SA-1", 2, 1.0, 4, 1, 0, 0, 500, 400, 625},
      {3, 0, "SA-2", 3, 0.8, 1, 1, 1, 0, 400, 300, 230},
      {4, 111001, "SA-2", 4, 0.8, 1, 101, 999, 4, 400, 300, 350},
      {5, 70003, "CH", 5, 0.8, 1, 1, 0, 0, 600, 500, 1000},
      {6, 0, "PL", 6, 0.8, 102, 0, 0, 0, 400, 300, 0},
  };
  // Columns are read by position, so a column added to the table ahead of these moves the indexes.
  for (size_t i = 0; i < 6; ++i) {
    const auto& r = rows[i];
    const Expect& e = expect[i];
    EXPECT_EQ(r[0].AsDouble(), e.id) << i;
    EXPECT_EQ(r[1].AsDouble(), e.code) << i;
    EXPECT_EQ(r[2].AsString(), e.name) << i;
    EXPECT_EQ(r[3].AsDouble(), e.number) << i;
    EXPECT_EQ(r[4].AsDouble(), e.thick) << i;
    EXPECT_EQ(r[5].AsDouble(), e.end1) << i;
    EXPECT_EQ(r[6].AsDouble(), e.end2) << i;
    EXPECT_EQ(r[7].AsDouble(), e.end3) << i;
    EXPECT_EQ(r[8].AsDouble(), e.end4) << i;
    EXPECT_EQ(r[23].AsDouble(), e.wa) << i;
    EXPECT_EQ(r[27].AsDouble(), e.ha) << i;
    EXPECT_EQ(r[106].AsDouble(), e.la) << i;
    EXPECT_EQ(r[175].AsDouble(), 1) << i;
  }
  EXPECT_EQ(rows[1][9].AsDouble(), 4);     // the hopper's offset kind 3: flag 4 with its Lx
  EXPECT_EQ(rows[1][12].AsDouble(), 50);
  EXPECT_EQ(rows[1][22].AsDouble(), 3);    // material code 2 → 3
  EXPECT_EQ(rows[1][21].AsDouble(), 2);    // seam code 2 → 2
  EXPECT_EQ(rows[3][108].AsDouble(), 400 + 100);  // cross Lc + Ro
  // The chamber's openings: face 4 at Y 120 → 380; face 2 → 5 across its width.
  const auto& ch = rows[4];
  // Each opening has four columns from 36 on and three more from 76 on. The first has 0 as its
  // second size, and its 150 stands in the fourth column, 39; the second has two sizes, in 41 and
  // 42. Positions are mirrored: 500 - 120 = 380 by the chamber's height, 600 - 100 = 500 by its
  // width. Column 44 would begin a third opening and stays null.
  EXPECT_EQ(ch[36].AsString(), "1");
  EXPECT_EQ(ch[39].AsDouble(), 150);
  EXPECT_EQ(ch[76].AsDouble(), 4);
  EXPECT_EQ(ch[77].AsDouble(), 200);
  EXPECT_EQ(ch[78].AsDouble(), 380);
  EXPECT_EQ(ch[40].AsString(), "2");
  EXPECT_EQ(ch[41].AsDouble(), 300);
  EXPECT_EQ(ch[42].AsDouble(), 200);
  EXPECT_EQ(ch[79].AsDouble(), 5);
  EXPECT_EQ(ch[81].AsDouble(), 500);
  EXPECT_TRUE(ch[44].IsNull());
  // The texts follow the order of the members, and the trailing blanks are part of the comparison.
  const std::vector<std::string> errors = {"不可　転送不可 T管のHｻｲｽﾞ  SA-2  3       ",
                                           "不可　転送不可 閉止版の工法は[共板またはFG]にしてください。  PL  6       "};
  EXPECT_EQ(CADLink_ErrList, errors);
  EXPECT_EQ(CADLink_ErrCount, 2);
  EXPECT_EQ(CADLink_Soft, "CADEWA");
}

// The upper-case extension here and the lower-case one above are both recognised.
TEST_F(CadewaLoadTest, the_same_members_in_a_PL2_file_carry_no_openings) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Run("JOB.PL2", Six_Members(false));
  const auto rows = LinkRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[4][1].AsDouble(), 70003);
  EXPECT_TRUE(rows[4][36].IsNull());
  EXPECT_EQ(rows[5][0].AsDouble(), 6);
}

TEST_F(CadewaLoadTest, a_file_that_ends_inside_a_member_keeps_the_members_before) {
  // The blanking plate's last opening line is missing: 29 lines, the 30th is the one the member lacks.
  std::string bytes = Six_Members(true);
  // The first cut drops the final line end, the second everything after the line end before it, so
  // the file still ends on a complete line.
  bytes.resize(bytes.size() - 2);
  bytes.resize(bytes.rfind("\r\n") + 2);
  // The box naming the line comes before the closing one: a file that stops early still ends its
  // run normally, and the incomplete sixth member gets no row.
  dialogs.Answer(vb::vbOK, std::string(CADEWA_Data_Error) + "\r(30行目)", CADEWA_Data_Error_Title);
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Run("JOB.PL3", bytes);
  EXPECT_EQ(LinkRows().size(), 5u);
}

// A file saved as UTF-16 is refused as a whole, naming the encoding it is in and the two it could be in:
// read as Shift_JIS every line would become a junk member.
TEST_F(CadewaLoadTest, a_UTF16_file_is_refused_and_leaves_the_last_rows) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Run("JOB.PL2", Six_Members(false));
  // Adding a zero byte to each character gives little-endian UTF-16 only while the members' text
  // is plain ASCII.
  const std::string ascii = Six_Members(false);
  std::string utf16 = "\xFF\xFE";
  for (char c : ascii) utf16 += std::string{c, '\0'};
  for (const std::string& bytes : {utf16, utf16.substr(2)}) {  // with and without its byte-order mark
    dialogs.Answer(vb::vbOK,
                   "「" + (home_ / "WIDE.PL2").string() +
                       "」はUTF-16のファイルです。Shift_JIS (CP932) か UTF-8 のファイルを読み込んでください。",
                   CADEWA_Data_Error_Title);
    Run("WIDE.PL2", bytes);
    EXPECT_EQ(LinkRows().size(), 6u);
  }
}

TEST_F(CadewaLoadTest, a_missing_file_leaves_the_last_rows) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Run("JOB.PL2", Six_Members(false));
  const std::string gone = (home_ / "NONE.PL2").string();
  // The path is set directly because Run would create the file. The extension left from the load
  // before does not matter, as reading fails before it is looked at.
  CADLink_FileName = gone;
  dialogs.Answer(vb::vbOK, std::string(CADEWA_Data_Error) + "\r" + gone, CADEWA_Data_Error_Title);
  CADEWA_Load();
  EXPECT_EQ(LinkRows().size(), 6u);
}

}  // namespace
}  // namespace mrx6
