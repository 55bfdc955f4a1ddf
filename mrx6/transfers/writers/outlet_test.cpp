#include "mrx6/transfers/writers/outlet.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) fixture-stub widths +2 and heights +1; the 内ヒョ
// ットコ fold-back 10 and the ドン付 port 12; the fixture-stub spot allowance 5; one plate.
class OutletTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(9, 2) = 2, Hosei_Tbl(10, 2) = 1;
    SetuKuti_Tbl[0] = 10, SetuKuti_Tbl[3] = 12;
    TumaBun_Tbl[18] = 5;
    TumaBun_Tbl[14] = 1;
  }
  std::string One(const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item("器具短管", {{"W1", 500}, {"H1", 300}, {"L1", 400}, {"C1", 100}, {"1工法ID", 3}, {"2工法ID", 10}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(OutletTest, Code34And35Records) {
  EXPECT_EQ(One({}), Image({
                         std::string("001#####34b\0" "0003", 16),  // code 34: straight, joint 10 at end 2, one plate
                         Zero(4),
                         I16(502), I16(301),  // 20, 22: W1 + 2, H1 + 1
                         I16(400),            // 24: L1
                         I16(10),             // 26: the 内ヒョットコ fold-back
                         I16(100),            // 28: C1
                         I16(480), I16(280),  // 30, 32: W1 and H1 as entered less 2 × 10
                         I16(10), I16(10),    // 34, 36
                         I16(1000), I16(1000),  // 38, 40: not spot-welded
                         "1t",                // 42: one plate
                         I16(1),              // 44: 数量
                     }));
  Expect_Fields(One({{"ﾊｾﾞＩＤ", 3}}), {{38, 5}, {40, 0}});
  std::string rec = One({{"1工法ID", 8}, {"2工法ID", 1}});
  EXPECT_EQ(rec.substr(8, 2), "35");
  Expect_Fields(rec, {{26, 0}, {30, 12}, {32, 0}, {34, 0}});
  EXPECT_EQ(rec.substr(42, 2), "1a");
  rec = One({{"1工法ID", 1}, {"2工法ID", 8}});
  EXPECT_EQ(Int16_At(rec, 30), 0);
  EXPECT_EQ(rec.substr(42, 2), "1t");
  TumaBun_Tbl[14] = 0;
  EXPECT_EQ(One({}).substr(42, 2), Zero(2));
}

TEST_F(OutletTest, Codes36And37StraightAndOffset) {
  TumaBun_Tbl[14] = 4;
  std::string rec = One({{"L1", 300}, {"S2", 30}});
  EXPECT_EQ(rec.substr(8, 6), std::string("36b\0" "00", 6));
  Expect_Fields(rec, {{16, 120}, {18, 30}, {24, 502}, {26, 301}, {28, 0}, {30, 0}, {32, 180}, {34, 100}, {36, 10},
                      {38, -1}, {40, -1}, {42, 10}, {46, 0}});
  rec = One({{"1工法ID", 3}, {"2工法ID", 3}, {"ﾊｾﾞＩＤ", 3}});
  EXPECT_EQ(rec.substr(8, 2), "37");
  EXPECT_EQ(rec[11], '\0');  // the straight 37 sets no letter
  Expect_Fields(rec, {{36, -1}, {40, 0}, {42, 12}, {46, 5}});

  // A flare at end 1 alone makes the stub an offset one; F1 is written nowhere.
  rec = One({{"F1", 50}, {"S1", 40}, {"S2", 30}, {"W2", 450}, {"H2", 250}, {"地板UP（1）", 20}});
  EXPECT_EQ(rec.substr(8, 6), std::string("36b\0" "01", 6));
  Expect_Fields(rec, {{16, 40}, {24, 452}, {26, 251}, {28, 0}, {30, 20}, {32, 360}});
  rec = One({{"F1", 50}, {"1工法ID", 3}, {"2工法ID", 1}});
  EXPECT_EQ(rec.substr(8, 6), std::string("37ba01", 6));
  EXPECT_EQ(One({{"F1", 50}, {"1工法ID", 0}, {"2工法ID", 1}})[11], '\0');
  EXPECT_EQ(One({{"F1", 50}, {"1工法ID", 6}, {"2工法ID", 1}})[11], 't');
}

TEST_F(OutletTest, AnOutletWithOpeningsWritesNone) {
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Opening(Item("器具短管", {{"W1", 500}, {"H1", 300}, {"L1", 400}, {"2工法ID", 10}}), 1, 0, 0, 10, 10);
  EXPECT_EQ(Run().substr(3, 7), "####H34");
  EXPECT_EQ(Hole_Entry(1), Zero(256));
}

}  // namespace
}  // namespace mrx6::mrx4
