#include "mrx6/transfers/writers/taper_elbow.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {


// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the 共板
// straights 80 of 内直エルボ and 内直外角エルボ; the elbow's end-plate split 1550 with joints 11 and 12;
// the ハゴイタエルボ split 1500; the ドン付 port 12.
class TaperElbowTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[1] = 80, ChokuSun_Tbl[2] = 80;
    TumaBun_Tbl[0] = 1550, TumaBun_Tbl[4] = 11, TumaBun_Tbl[5] = 12;
    TumaBun_Tbl[1] = 1500;
    SetuKuti_Tbl[3] = 12;
  }
  // The only record of a run over one item of W1 300, W2 250, H1 200, H2 150, F1 500, F2 450 with plain
  // ends and these columns.
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 300}, {"W2", 250}, {"H1", 200}, {"H2", 150}, {"F1", 500}, {"F2", 450},
                                   {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return Record(inp, 1);
  }
};

TEST_F(TaperElbowTest, CodeA8NormalAndSwappedByAButtJointAtEnd1) {
  const Columns ends = {{"C1", 30}, {"C2", 40}, {"1工法ID", 3}, {"2工法ID", 3}};
  EXPECT_EQ(One("外ﾃｰﾊﾟｰｴﾙﾎﾞ", ends), Image({
                                        "001#####A8ba0103",  // code A8, letter a (both ends FG), not swapped
                                        Zero(4),             // 16-19
                                        I16(252), I16(151),  // 20, 22: W2 + 2, H2 + 1
                                        I16(302),            // 24: W1 + 2
                                        I16(450), I16(500),  // 26, 28: F2, F1
                                        I16(670),            // 30: W2 + F2 − C1
                                        I16(760),            // 32: W1 + F1 − C2
                                        Zero(4),             // 34-37
                                        I16(1),              // 38: 数量
                                        I16(0),              // 40: no port allowance
                                    }));
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("A8内角外直エルボ").size()), vb::ToCP932("A8内角外直エルボ"));
  std::string rec = One("外ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"C1", 30}, {"C2", 40}, {"1工法ID", 8}, {"2工法ID", 3}});
  EXPECT_EQ(rec[11], 'a');
  Expect_Fields(rec, {{20, 302}, {22, 201}, {24, 252}, {26, 500}, {28, 450}, {30, 760}, {32, 670}, {40, 12}});
  // A butt joint at end 1 with a plain end 2: key "12" (end 2 first), "H", normal.
  rec = One("外ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"1工法ID", 9}, {"2工法ID", 1}});
  EXPECT_EQ(rec[11], 'H');
  Expect_Fields(rec, {{20, 252}, {26, 450}});
  EXPECT_EQ(One("外ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"2工法ID", 3}})[11], 'h');
}

TEST_F(TaperElbowTest, Code15GoldenRecordAndItsOuterRadiusRule) {
  // Equal widths: the rule takes W2, F2 and S1: d = 300 + 450 − 350 = 400, R2 400 is not exceeded.
  const Columns taper = {{"W2", 300}, {"R2", 400}, {"S1", 350}, {"S2", 50}, {"内ﾊｾﾞID", 1}};
  EXPECT_EQ(One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", taper), Image({
                                         "001#####15bt1103",  // code 15, letter t, inner seam with straights
                                         I16(80),             // 16: the larger of S2 50 and the straight 80 of end 2
                                         I16(350),            // 18: the larger of S1 350 and 80
                                         I16(302), I16(151),  // 20, 22: W2 + 2, H2 + 1
                                         I16(302),            // 24: W1 + 2
                                         I16(100),            // 26: F2 − 350
                                         I16(420),            // 28: F1 − 80
                                         I16(0),              // 30: d 400 is not above R2
                                         I16(0), I16(0),      // 32, 34: end allowances
                                         I16(0),              // 36: port allowance
                                         I16(1),              // 38: 数量
                                     }));
  EXPECT_EQ(Int16_At(One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"W2", 300}, {"R2", 400}, {"S1", 349}}), 30), 400);
  // The narrower end 1: W1 + F1 − S2 = 200 + 500 − 50 = 650 above 600.
  EXPECT_EQ(Int16_At(One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"W1", 200}, {"R2", 600}, {"S2", 50}}), 30), 600);
  // An FG end 2 has no straight: S2 itself; no straight anywhere: no inner-seam flag.
  std::string rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"R2", 400}, {"S2", 50}, {"2工法ID", 3}, {"内ﾊｾﾞID", 1}});
  EXPECT_EQ(Int16_At(rec, 16), 50);
  EXPECT_EQ(rec.substr(12, 3), "110");
  rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"R2", 400}, {"1工法ID", 3}, {"2工法ID", 3}, {"内ﾊｾﾞID", 1}, {"ﾘﾌﾞＩＤ", 1}});
  EXPECT_EQ(rec.substr(12, 3), "011");
  // Swapped by a butt joint at end 1: end 1 first.
  rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"R2", 400}, {"S1", 60}, {"S2", 70}, {"1工法ID", 9}, {"2工法ID", 3}});
  Expect_Fields(rec, {{16, 60}, {18, 70}, {20, 302}, {22, 201}, {24, 252}, {26, 430}, {28, 390}, {36, 12}});
}

TEST_F(TaperElbowTest, Code16EndPlateCountAndSplitFields) {
  // 分割数 1 and W1 + F1 + W2 + F2 = 300 + 500 + 300 + 450 = 1550, the split limit: one plate.
  const Columns square = {{"W2", 300}, {"R2", 0}, {"S1", 350}, {"S2", 50}, {"分割数", 1}};
  EXPECT_EQ(One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", square), Image({
                                          "001#####16bt0103",  // code 16
                                          I16(80), I16(350),   // 16, 18
                                          I16(302), I16(151), I16(302),  // 20-24
                                          I16(100), I16(420),  // 26, 28
                                          I16(1),              // 30: one end plate
                                          I16(0), I16(0),      // 32, 34
                                          Zero(2),             // 36
                                          I16(1),              // 38: 数量
                                          Zero(2),             // 40
                                          "1 ",                // 42: the count as text
                                          I16(11), I16(12),    // 44, 46: joints
                                          "1",                 // 48: 分割数
                                          Zero(1),             // 49
                                          "t ",                // 50
                                          I16(80),             // 52: the straight of end 1
                                      }));
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("15内直外角エルボ").size()), vb::ToCP932("15内直外角エルボ"));
  TumaBun_Tbl[0] = 1549;
  std::string rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", square);
  EXPECT_EQ(Int16_At(rec, 30), 2);
  EXPECT_EQ(rec.substr(42, 2), "2 ");
  rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"R2", 0}, {"分割数", 12}});
  EXPECT_EQ(Int16_At(rec, 30), 1);
  EXPECT_EQ(rec.substr(48, 2), std::string("1\0", 2));
  rec = One("内ﾃｰﾊﾟｰｴﾙﾎﾞ", {{"R2", 0}, {"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", 3}});
  EXPECT_EQ(rec.substr(50, 2), "a ");
  EXPECT_EQ(Int16_At(rec, 52), 40);
}

TEST_F(TaperElbowTest, Code27GoldenRecordItsOuterRadiusAndItsEndPlateLength) {
  // A joint (13) at end 1, plain end 2 (straight 30): the outer radius 400 meets 250 + 150 and is cut back.
  const Columns joint = {{"1工法ID", 13}, {"R1", 150}, {"R2", 400}, {"F1", 400}, {"F2", 400}};
  EXPECT_EQ(One("ｴﾙﾎﾞ", joint), Image({
                                  "001#####27bt0103",  // code 27, letter t (end 2 plain)
                                  I16(250),            // 16: the larger of F1 − R1 250 and the straight 30 of end 2
                                  I16(250),            // 18: the larger of F2 − R1 250 and 0 (end 1 is a joint)
                                  I16(252), I16(151),  // 20, 22: W2 + 2, H2 + 1
                                  I16(302),            // 24: W1 + 2
                                  I16(345),            // 26: 400 − 30 − 25
                                  Zero(2),             // 28
                                  I16(150), I16(150),  // 30, 32: F2 − 250, F1 − 250
                                  I16(0),              // 34: end allowance of end 2
                                  I16(2),              // 36: 550 × 3.141592 / 2 + 300 + 250 + 300 = 1714 above 1500
                                  I16(0),              // 38: port allowance
                                  I16(1),              // 40: 数量
                                  I16(1000), I16(1000),  // 42, 44
                              }));
  EXPECT_EQ(Int16_At(One("ｴﾙﾎﾞ", {{"1工法ID", 13}, {"R1", 150}, {"R2", 401}, {"F1", 400}, {"F2", 400}}), 26), 401);
  // End 2 FG on angle 2 (30): letter a, the radius cut back by the end allowance.
  const std::string a = One("ｴﾙﾎﾞ", {{"1工法ID", 13}, {"R1", 150}, {"R2", 400}, {"2工法ID", 3}, {"2鋼材ｻｲｽﾞID", 2}});
  EXPECT_EQ(a[11], 'a');
  EXPECT_EQ(Int16_At(a, 26), 370);
  // The worked length: W 300, F 400, R1 150, R2 450 give 1742.
  const Columns worked = {{"1工法ID", 13}, {"W2", 300}, {"R1", 150}, {"R2", 450}, {"F1", 400}, {"F2", 400}};
  TumaBun_Tbl[1] = 1742;
  EXPECT_EQ(Int16_At(One("ｴﾙﾎﾞ", worked), 36), 1);
  TumaBun_Tbl[1] = 1741;
  EXPECT_EQ(Int16_At(One("ｴﾙﾎﾞ", worked), 36), 2);
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("27エルボ ／").size()), vb::ToCP932("27エルボ ／"));
}

TEST_F(TaperElbowTest, CodeA1GoldenRecordWithItsWidthNegative) {
  TumaBun_Tbl[1] = 2307;  // the worked length 800 + 706.8582 + 250 + 250 + 300 = 2307 is not above it
  const Columns inner = {{"1工法ID", 13}, {"2工法ID", 3}, {"R1", 0}, {"R2", 450}, {"W2", 300}, {"F1", 400}, {"F2", 400}};
  EXPECT_EQ(One("ｴﾙﾎﾞ", inner), Image({
                                  "001#####A1ba0103",  // code A1, letter a (end 2 FG)
                                  Zero(4),             // 16-19
                                  "\xD2\xFE",          // 20: −(300 + 2)
                                  I16(151), I16(302),  // 22, 24: H2 + 1, W1 + 2
                                  I16(400), I16(400),  // 26, 28: F2, F1
                                  I16(450),            // 30: R2
                                  Zero(2),             // 32
                                  I16(0),              // 34: end allowance of end 2 (angle 0)
                                  I16(1),              // 36: one end plate
                                  I16(0), I16(1),      // 38, 40: port allowance, 数量
                                  "\xE8\x03", "\xE8\x03",  // 42, 44: 1000
                              }));
  TumaBun_Tbl[1] = 2306;
  EXPECT_EQ(Int16_At(One("ｴﾙﾎﾞ", inner), 36), 2);
  EXPECT_EQ(One("ｴﾙﾎﾞ", {{"1工法ID", 13}, {"R1", 0}, {"R2", 450}})[11], 't');
}

TEST_F(TaperElbowTest, AJointElbowWithANullInnerRadiusIsCode27AndStopsOnIt) {
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Column(Item("ｴﾙﾎﾞ", {{"1工法ID", 13}}, "SB", 7), "R1", db::Null);
  dialogs.Answer(vb::vbOK);
  Run();
  EXPECT_FALSE(result.ok);
  const std::string shown = dialogs.Transcript().back().prompt;
  EXPECT_NE(shown.find("SB-7"), std::string::npos) << shown;
  EXPECT_NE(shown.find("R1 がありません"), std::string::npos) << shown;
}

}  // namespace
}  // namespace mrx6::mrx4
