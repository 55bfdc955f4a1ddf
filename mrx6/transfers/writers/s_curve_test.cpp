#include "mrx6/transfers/writers/s_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {


// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the 共板
// straights 60 of the S pipe and 70 of the drum; the FG straight of 0.6t 5; the ドン付共板 flange 7; the
// ドン付 port 12.
class SCurveTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[3] = 60, ChokuSun_Tbl[4] = 70;
    ChokuSun_Tbl[12] = 5;
    ChokuSun_Tbl[20] = 7;
    SetuKuti_Tbl[3] = 12;
  }
  // The only record of a run over one offset pipe of W 300/250, H 200/150, S 40/100, F 80/150, L1 1000,
  // the bottom plate raised 20, 向きID 0, 3 pieces and plain ends.
  std::string One(const std::string& shape, const Columns& columns = {}) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 300}, {"W2", 250}, {"H1", 200}, {"H2", 150}, {"S1", 40}, {"S2", 100},
                                   {"F1", 80}, {"F2", 150}, {"L1", 1000}, {"地板UP（1）", 20}, {"向きID", 0},
                                   {"分割数", 3}, {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return Record(inp, 1);
  }
};

TEST_F(SCurveTest, Code41GoldenRecordNormalAndReversed) {
  EXPECT_EQ(One("S管_R"), Image({
                            "001#####41bt0103",  // code 41, letter t, no rib
                            I16(60),             // 16: the larger of S1 40 and the straight 60 of end 1
                            I16(100),            // 18: the larger of S2 100 and 60
                            I16(302), I16(201),  // 20, 22: W1 + 2, H1 + 1
                            I16(252), I16(151),  // 24, 26: W2 + 2, H2 + 1
                            I16(20),             // 28: the bottom plate's rise
                            I16(80),             // 30: 向きID 0, F1
                            I16(840),            // 32: L1 less 60 + 100
                            I16(0), I16(0),      // 34, 36: end allowances
                            I16(0),              // 38: port allowance
                            I16(1),              // 40: 数量
                            Zero(4),             // 42-45
                            "3 ",                // 46: 分割数
                            Zero(2),             // 48, 49
                            "t ",                // 50: split through a straight
                            I16(60),             // 52: the straight of end 1
                            I16(-1),             // 54: −1 for "t", unlike the elbow's −2
                        }));
  // FG (3) at end 1, ドン付共板 (8) at end 2: reversed.
  std::string rec = One("S管_R", {{"1工法ID", 3}, {"2工法ID", 8}, {"1鋼材ｻｲｽﾞID", 1}});
  EXPECT_EQ(rec[11], 'a');
  Expect_Fields(rec, {{16, 100}, {18, 40}, {20, 252}, {22, 151}, {24, 302}, {26, 201}, {28, -20}, {30, 150}, {32, 860},
                      {34, 7}, {36, 30}, {38, 12}, {52, 0}});
  rec = One("S管_R", {{"1工法ID", 8}, {"2工法ID", 3}});
  Expect_Fields(rec, {{16, 40}, {18, 100}, {20, 302}, {28, 20}, {30, 80}});
  rec = One("S管_R", {{"向きID", 1}});
  EXPECT_EQ(Int16_At(rec, 30), -150);
  EXPECT_EQ(One("S管_R", {{"2工法ID", 2}})[11], 'H');
  rec = One("S管_R", {{"1工法ID", 2}, {"ﾘﾌﾞＩＤ", 1}});
  EXPECT_EQ(rec[11], 'h');
  EXPECT_EQ(rec.substr(12, 3), "110");
  EXPECT_EQ(Int16_At(rec, 20), 302);  // "h" is never reversed
}

TEST_F(SCurveTest, Code41SplitJointAndPieceText) {
  std::string rec = One("S管_R", {{"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", 4}});
  EXPECT_EQ(rec.substr(50, 2), "a ");
  EXPECT_EQ(Int16_At(rec, 52), 40);
  EXPECT_EQ(Int16_At(rec, 54), -2);
  EXPECT_EQ(One("S管_R", {{"分割数", 12}}).substr(46, 2), "12");
  EXPECT_EQ(One("S管_R", {{"分割数", 123}}).substr(46, 2), "12");
}

TEST_F(SCurveTest, Code43GoldenRecordAndItsRunningMaxima) {
  EXPECT_EQ(One("S管_両角", {{"R5", 50}, {"R7", 0}}),
            Image({
                "001#####43bt1103",  // code 43, flags: seam 1, always
                I16(100),            // 16: end 2: the largest of 0, its straight 30, S2 100, R7 0
                I16(50),             // 18: end 1: the largest of 0, 30, S1 40, R5 50
                I16(252), I16(151),  // 20, 22: W2 + 2, H2 + 1 (end 2 first)
                I16(302), I16(201),  // 24, 26: W1 + 2, H1 + 1
                I16(-20),            // 28: the rise negated
                I16(80),             // 30: 向きID 0, F1
                I16(1000),           // 32: L1 as it is
                I16(0),              // 34: end allowance of end 2
                I16(-1), I16(-1),    // 36, 38
                I16(0),              // 40: end allowance of end 1
                I16(0),              // 42: port allowance
                I16(1),              // 44: 数量
            }));
  // End 2 FG on angle 3 (45): S2 120 still larger.
  EXPECT_EQ(Int16_At(One("S管_両角", {{"S2", 120}, {"R7", 0}, {"2工法ID", 3}, {"2鋼材ｻｲｽﾞID", 3}}), 16), 120);
  EXPECT_EQ(Int16_At(One("S管_両角", {{"S2", 20}, {"R7", 0}, {"2工法ID", 3}, {"2鋼材ｻｲｽﾞID", 3}}), 16), 45);
  // Nothing above 0: 0.
  EXPECT_EQ(Int16_At(One("S管_両角", {{"S2", -5}, {"R7", -3}, {"2工法ID", 3}, {"2鋼材ｻｲｽﾞID", 0}}), 16), 0);
  // Reversed: end 1 first, the rise with its sign, F2 for 向きID 0.
  const std::string rec = One("S管_両角", {{"R5", 50}, {"1工法ID", 3}, {"2工法ID", 9}});
  Expect_Fields(rec, {{16, 50}, {18, 100}, {20, 302}, {24, 252}, {28, 20}, {30, 150}, {32, 1000}, {42, 12}});
}

TEST_F(SCurveTest, Code42GoldenRecordInItsOwnOrientation) {
  EXPECT_EQ(One("S管_ﾀｲｺ"), Image({
                              "001#####42bt1103",  // code 42, flags: seam 1, always
                              I16(70),             // 16: the drum straight 70 over S1 40
                              I16(100),            // 18: S2 100 over 70
                              I16(302), I16(201),  // 20, 22
                              I16(252), I16(151),  // 24, 26
                              I16(20),             // 28
                              I16(80),             // 30
                              I16(830),            // 32: L1 less 70 + 100
                              I16(0), I16(0),      // 34, 36
                              I16(1),              // 38: 数量
                          }));
  const std::string rec = One("S管_ﾀｲｺ", {{"1工法ID", 3}, {"2工法ID", 8}});
  Expect_Fields(rec, {{20, 302}, {28, 20}, {38, 1}, {40, 0}});  // not turned round, no port allowance
}

}  // namespace
}  // namespace mrx6::mrx4
