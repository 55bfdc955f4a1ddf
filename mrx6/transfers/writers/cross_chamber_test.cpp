#include "mrx6/transfers/writers/cross_chamber.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the cross
// pipe's 共板 straight 30; the short-pipe spot allowance 3;
// the ハゴイタホッパ split 1000 with joints 21 and 22.
class CrossChamberTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[8] = 30;
    TumaBun_Tbl[15] = 3;
    TumaBun_Tbl[3] = 1000, TumaBun_Tbl[10] = 21, TumaBun_Tbl[11] = 22;
  }
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"1工法ID", 1}, {"2工法ID", 1}, {"3工法ID", 1}, {"4工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(CrossChamberTest, CrossPipeGoldenRecordWithItsRunningMaxima) {
  const Columns cross = {{"L1", 300}, {"R1", 200}, {"L3", 250}, {"R3", 100}, {"L2", 400}, {"R2", 150}, {"R4", 50},
                         {"F1", 500}, {"F2", 350}, {"W1", 300}, {"W2", 250}, {"W3", 200}, {"H3", 180}};
  EXPECT_EQ(One("ｸﾛｽ管両R", cross), Image({
                                      "001#####E1bt0003",  // code E1, cross end code "11", no flags
                                      I16(300),            // 16: M(3), the largest of F2 − R3 250, F2 − R4 300, 30
                                      I16(150),            // 18: M(1), of L1 − R1 100, L3 − R3 150, 30
                                      I16(202), I16(181),  // 20, 22: W3 + 2, H3 + 1
                                      I16(302), I16(302),  // 24, 26: W1 + 2 twice
                                      I16(100),            // 28: L3 − M(1)
                                      I16(50),             // 30: F2 − M(3)
                                      I16(50),             // 32: L2 − M(4) 350
                                      I16(350),            // 34: M(4), of L2 − R2 250, L2 − R4 350, 30
                                      I16(0), I16(0), I16(0),  // 36-40: end allowances 3, 1, 4
                                      I16(1),              // 42: 数量
                                      I16(50),             // 44: F2 − M(3) again
                                      I16(252),            // 46: W2 + 2
                                      I16(150),            // 48: L1 − M(1)
                                      I16(150),            // 50: F1 − M(2) 350
                                      I16(350),            // 52: M(2), of F1 − R1 300, F1 − R2 350, 30
                                      I16(0),              // 54: end allowance 2
                                  }));
  // No plain end and every difference negative: nothing but the lengths themselves.
  const std::string bare = One("ｸﾛｽ管両R", {{"1工法ID", 3}, {"2工法ID", 3}, {"3工法ID", 3}, {"4工法ID", 3}, {"L1", 100},
                                             {"R1", 200}, {"L3", 50}, {"R3", 100}, {"F2", 40}, {"R4", 90}, {"L2", 60}, {"R2", 100}});
  EXPECT_EQ(bare[11], 'a');
  Expect_Fields(bare, {{16, 0}, {18, 0}, {34, 0}, {52, 0}, {28, 50}, {30, 40}, {44, 40}, {32, 60}, {48, 100}});
  EXPECT_EQ(One("ｸﾛｽ管両R", {{"1工法ID", 3}, {"4工法ID", 3}})[11], 'H');
}

TEST_F(CrossChamberTest, ChamberAsAShortPipeByTableF) {
  const Columns chamber = {{"W1", 500}, {"H1", 300}, {"L1", 200}, {"1工法ID", 1}, {"2工法ID", 1}};
  EXPECT_EQ(One("ﾁｬﾝﾊﾞｰ", chamber), Image({
                                      "001#####71bt0103",  // code 71
                                      I16(30),             // 16: the straight of end 1 (30 on code 71)
                                      Zero(2),
                                      I16(502), I16(301), I16(200),  // 20-24
                                      "4 ",                // 26
                                      I16(1),              // 28
                                      Zero(16), "  ", "  ", "  ", "  ",
                                  }));
  EXPECT_EQ(Int16_At(One("ﾁｬﾝﾊﾞｰ", {{"ﾊｾﾞＩＤ", 3}}), 16), 900);
  for (const auto& [koho1, koho2, letter, face] : {std::tuple{1, 2, 'h', 4}, std::tuple{2, 1, 'h', 3}, std::tuple{5, 2, 't', 4},
                                                    std::tuple{1, 5, 't', 4}, std::tuple{3, 3, 'a', 3}}) {
    SCOPED_TRACE(std::to_string(koho1) + std::to_string(koho2));
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Opening(Item("ﾁｬﾝﾊﾞｰ", {{"1工法ID", koho1}, {"2工法ID", koho2}}), 3, 0, 0, 40, 100);
    const std::string rec = Run();
    EXPECT_EQ(rec[11], letter);
    EXPECT_EQ(rec.substr(46, 2), letter == 'a' ? "0 " : "  ");
    EXPECT_EQ(Int16_At(Hole_Entry(1), 0), face);
  }
}

TEST_F(CrossChamberTest, LouvreChambersAsHoppers) {
  ChokuSun_Tbl[5] = 30;
  std::string rec = One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{"S1", 40}, {"L1", 500}, {"1工法ID", 3}, {"2工法ID", 1}, {"ﾊｾﾞＩＤ", 3}});
  EXPECT_EQ(rec.substr(8, 2), "31");
  Expect_Fields(rec, {{16, 40}, {18, 30}, {32, 430}, {40, 0}});
  EXPECT_EQ(rec.substr(42, 2), Zero(2));  // "21"
  EXPECT_EQ(Int16_At(One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{"1工法ID", 1}, {"2工法ID", 3}}), 42), -8);  // "12" → H
  EXPECT_EQ(One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{"S1", 40}, {"ﾊｾﾞＩＤ", 1}}).substr(12, 1), "1");

  // With a joint at end 2: code 32, W2 + 2 × L1 against the split.
  const Columns joint = {{"2工法ID", 13}, {"1工法ID", 3}, {"W2", 400}, {"L1", 300}, {"S2", 25}, {"天板UP（1）", 10}};
  rec = One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", joint);
  EXPECT_EQ(rec.substr(8, 4), "32ba");
  Expect_Fields(rec, {{28, -25}, {30, -10}, {34, 1}, {40, 0}, {42, 0}});
  EXPECT_EQ(rec.substr(86, 2), Zero(2));
  TumaBun_Tbl[3] = 999;
  rec = One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", joint);
  Expect_Fields(rec, {{34, 2}, {40, 21}, {42, 22}});
  EXPECT_EQ(rec.substr(86, 2), "2 ");
  EXPECT_EQ(One("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {{"2工法ID", 13}, {"1工法ID", 1}})[11], 't');
}

}  // namespace
}  // namespace mrx6::mrx4
