#include "mrx6/transfers/writers/branch.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: corrections of 0.6t (板厚ＩＤ 2, その他) widths +2 and heights +1
// for class 1, and of 0.8t (板厚ＩＤ 3) +4 and +3 for class 2; the fold-backs 6 (two-way) and 9
// (three-way); the 二又 and 三又 straights 25 and 35.
class BranchTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    Hosei_Tbl(5, 3) = 4, Hosei_Tbl(6, 3) = 3;
    KaesiSiro_Tbl[0] = 6, KaesiSiro_Tbl[1] = 9;
    ChokuSun_Tbl[9] = 25, ChokuSun_Tbl[10] = 35;
  }
  double Branch(const std::string& shape, const Columns& columns) {
    const double id = Item(shape, {{"板厚ＩＤ2", 3}, {"板厚ＩＤ3", 3}, {"W1", 600}, {"W2", 300}, {"W3", 280}, {"W4", 250},
                                   {"H1", 300}, {"H2", 300}, {"H3", 300}, {"H4", 300}, {"S1", 300}, {"S2", 270}, {"S3", 200},
                                   {"F1", 400}, {"F2", 350}, {"F3", 380}, {"F4", 330}, {"R1", 150}, {"R3", 120},
                                   {"L1", 500}, {"1工法ID", 1}, {"2工法ID", 1}, {"3工法ID", 1},
                                   {"二又ｴﾙﾎﾞ向きID", 1}, {"二又ﾌﾚ設定ID", 3}, {"向きID", 1}},
                      "BR", 7);
    for (const auto& [column, value] : columns) Column(id, column, value);
    return id;
  }
  static std::string Label(const char* text) { return vb::ToCP932(text).substr(0, 18); }
};

TEST_F(BranchTest, TwoWayRRGroupAtRecord12) {
  Data_Con.BeginTrans();
  for (int i = 0; i < 11; ++i) Item("短管", {{"W1", 300}, {"H1", 200}, {"L1", 100}});
  Data_Con.CommitTrans();
  Branch("２又_R-R", {});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 13U * 256);
  EXPECT_EQ(Record(inp, 12), Image({
                                 "0120122#51bt0103",  // record 12, group marker 0122#, first elbow, class 1 (0.6t)
                                 I16(250),            // 16: F1 − R1 250 over the straight 25 of end 1
                                 I16(200),            // 18: F2 − R1 200 over 25
                                 I16(302), I16(301),  // 20, 22: S1 + 2, H1 + 1
                                 I16(302), I16(301),  // 24, 26: W2 + 2, H2 + 1
                                 I16(0),              // 28: 地板UP（1）
                                 I16(150),            // 30: F2 − 200
                                 I16(150),            // 32: F1 − 250
                                 I16(0), I16(0),      // 34, 36: end allowances 1, 2
                                 I16(1),              // 38: 数量
                                 "1 ",                // 40: piece 1
                                 "1", "0",            // 42, 43
                                 I16(6), I16(20),     // 44, 46: the two-way fold-back and 20
                                 I16(-1), I16(-1), I16(-1), I16(-1),  // 48-54
                             }));
  EXPECT_EQ(Record(inp, 13), Image({
                                 "0130122#52bt0104",  // record 13, the same marker, class 2 (0.8t)
                                 I16(260),            // 16: F3 − R3 260
                                 I16(210),            // 18: F4 − R3 210 over the straight of end 3
                                 I16(274), I16(303),  // 20, 22: S2 + 4, H1 + 3
                                 I16(284), I16(303),  // 24, 26: W3 + 4, H3 + 3
                                 I16(0),              // 28: 地板UP（2）
                                 I16(120), I16(120),  // 30, 32
                                 I16(0), I16(0), I16(1),
                                 "2 ", "1", "0",
                                 I16(0), I16(0),      // 44, 46: no fold-back on the second elbow
                                 I16(-1), I16(-1), I16(-1), I16(-1),
                             }));
  EXPECT_EQ(List_Entry(12).substr(51, 4), "7A  ");
  EXPECT_EQ(List_Entry(13).substr(51, 4), "7B  ");
  EXPECT_EQ(Label_Of(List_Entry(12)), Label("51抱き合わせエルボ1"));
  EXPECT_EQ(Label_Of(List_Entry(13)), Label("52抱き合わせエルボ2"));
  EXPECT_EQ(List_Entry(13).substr(0, 51), List_Entry(12).substr(0, 51));
}

TEST_F(BranchTest, ThreeWayAt149EndsAt151) {
  Data_Con.BeginTrans();
  for (int i = 0; i < 148; ++i) Item("短管", {{"W1", 300}, {"H1", 200}, {"L1", 100}});
  Data_Con.CommitTrans();
  Branch("３又", {});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 151U * 256);
  for (int n = 149; n <= 151; ++n) EXPECT_EQ(Record(inp, n).substr(3, 5), "1493#") << n;
  EXPECT_EQ(Inp_RecNo, 152);
  Expect_Fields(Record(inp, 149), {{16, 250}, {44, 9}, {46, 20}});
  Expect_Fields(Record(inp, 150), {{44, 9}, {46, 20}, {20, 204}});
  const std::string third = Record(inp, 151);
  EXPECT_EQ(third.substr(8, 2), "55");
  EXPECT_EQ(third.substr(40, 4), "2 12");
  Expect_Fields(third, {{16, 0}, {18, 0}, {30, -10}, {32, 500}, {44, 0}, {46, 0}});  // (250 − 270) / 2
  EXPECT_EQ(List_Entry(151).substr(51, 4), "7C  ");
}

TEST_F(BranchTest, TwoWayRSOffsetsByTheSettingAndTheHand) {
  const struct {
    int hand, setting;
    double w3;
    int offset;
    const char* code;
  } cases[] = {{1, 3, 275, 2}, {1, 3, 277, 4}, {1, 3, 265, -2}, {1, 1, 280, 0}, {0, 1, 280, 10}, {1, 2, 280, 10}, {0, 2, 280, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hand) + "/" + std::to_string(c.setting) + "/" + std::to_string(c.w3));
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Branch("２又_R-S", {{"向きID", c.hand}, {"二又ﾌﾚ設定ID", c.setting}, {"W3", c.w3}});
    const std::string inp = Run();
    ASSERT_EQ(inp.size(), 512U);
    EXPECT_EQ(Record(inp, 1).substr(8, 2), c.hand == 1 ? "51" : "52");
    EXPECT_EQ(Int16_At(Record(inp, 2), 30), c.offset);
  }
  // The other hand: the elbow at class 1 with class-2 corrections and end 3; the offset pipe with the fold-back.
  const std::string inp = Run();
  const std::string elbow = Record(inp, 1), pipe = Record(inp, 2);
  EXPECT_EQ(elbow.substr(0, 16), "0010012#52bt0103");
  Expect_Fields(elbow, {{20, 304}, {22, 303}, {44, 0}});
  EXPECT_EQ(pipe.substr(40, 4), "1 20");
  Expect_Fields(pipe, {{44, 6}, {46, 20}});
}

TEST_F(BranchTest, LettersFlagsShortLegsAndAFailureLeavingNoPiece) {
  Branch("２又_R-R", {{"1工法ID", 3}, {"F1", 100}, {"ﾘﾌﾞＩＤ", 2}});
  std::string inp = Run();
  ASSERT_EQ(inp.size(), 512U);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(Record(inp, n)[11], 'h') << n;
    EXPECT_EQ(Record(inp, n).substr(12, 2), "11") << n;
  }
  Expect_Fields(Record(inp, 1), {{16, 0}, {32, 100}});  // a leg shorter than its radius at an FG end

  // A Null in the second piece: the run stops and no piece of the group is written.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Item("短管", {{"W1", 300}, {"H1", 200}, {"L1", 100}});
  Branch("２又_R-R", {{"F4", db::Null}});
  dialogs.Answer(vb::vbOK);
  inp = Run();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(inp.size(), 256U);
  EXPECT_NE(dialogs.Transcript().back().prompt.find("F4 がありません"), std::string::npos);
  EXPECT_NE(dialogs.Transcript().back().prompt.find("BR-7"), std::string::npos);

  // A two-way branch that fails its row conditions is listed, with no record.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Branch("２又_R-R", {{"二又ｴﾙﾎﾞ向きID", 0}});
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(result.skipped.size(), 1U);
}

}  // namespace
}  // namespace mrx6::mrx4
