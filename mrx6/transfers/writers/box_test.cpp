#include "mrx6/transfers/writers/box.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) box widths +2 and heights +3; the box spot
// allowance 5; two plates for six-face boxes, four for five-face boxes; the BL fold-backs 8 (BL6) and
// 15 (BL5).
class BoxTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(7, 2) = 2, Hosei_Tbl(8, 2) = 3;
    TumaBun_Tbl[17] = 5;
    TumaBun_Tbl[12] = 2, TumaBun_Tbl[13] = 4;
    KaesiSiro_Tbl[2] = 8, KaesiSiro_Tbl[3] = 15;
  }
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 400}, {"L1", 600}, {"H1", 300}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(BoxTest, SixAndFiveFaceBoxGoldenRecordsAndTheSpotRule) {
  EXPECT_EQ(One("6面ﾎﾞｯｸｽ", {{"ﾊｾﾞＩＤ", 3}}), Image({
                                             "001#####83b10003",  // code 83, letter 1, no flags
                                             Zero(4),             // 16-19
                                             I16(402),            // 20: W1 + 2
                                             I16(602),            // 22: L1 + 2, the width correction
                                             I16(303),            // 24: H1 + 3
                                             Zero(12),            // 26-37
                                             I16(5), I16(0),      // 38, 40: spot-welded: the allowance and 0
                                             "2t",                // 42: two plates
                                             I16(1),              // 44: 数量
                                             "  ", "  ", "  ", "  ",  // 46-52
                                         }));
  const std::string five = One("5面ﾎﾞｯｸｽ_開口", {{"C1", 50}});
  EXPECT_EQ(five, Image({
                      "001#####B6b10003",  // code B6
                      I16(50),             // 16: C1
                      Zero(2),             // 18
                      I16(402), I16(602),  // 20, 22
                      I16(300),            // 24: H1 without correction
                      Zero(12),
                      I16(1000), I16(1000),  // 38, 40: not spot-welded
                      "4t",                // 42: four plates
                      I16(1), "  ", "  ", "  ", "  ",
                  }));
  // Another seam, a Null seam: 1000 and 1000; the opening shape writes what the plain one does.
  EXPECT_EQ(Int16_At(One("6面ﾎﾞｯｸｽ", {{"ﾊｾﾞＩＤ", db::Null}}), 38), 1000);
  EXPECT_EQ(One("6面ﾎﾞｯｸｽ_開口", {{"ﾊｾﾞＩＤ", 3}}).substr(8), One("6面ﾎﾞｯｸｽ", {{"ﾊｾﾞＩＤ", 3}}).substr(8));
  TumaBun_Tbl[12] = 10;
  EXPECT_EQ(One("6面ﾎﾞｯｸｽ", {}).substr(42, 2), "10");
}

TEST_F(BoxTest, BL5BoxGoldenRecordWithItsFoldBack) {
  EXPECT_EQ(One("BL5面ﾎﾞｯｸｽ", {{"L1", 800}, {"W1", 400}, {"H1", 200}, {"ﾊｾﾞＩＤ", 3}}),
            Image({
                std::string("001#####B2b\0" "0003", 16),  // code B2, no end letter
                I16(15),             // 16: the BL5 fold-back
                Zero(2),             // 18
                I16(803),            // 20: L1 + 3, the height correction
                I16(402),            // 22: W1 + 2
                I16(217),            // 24: H1 + 2 + 15
                Zero(12),
                I16(5), I16(0),      // 38, 40
                I16(0),              // 42
                I16(1), "  ", "  ", "  ", "  ",
            }));
}

TEST_F(BoxTest, BL6BoxLetterAndPieceTextAndANullCountRefused) {
  const Columns linear = {{"W2", 100}, {"L2", 200}, {"F2", 30}, {"F1", 40}, {"H2", 50}, {"BL分割数", 2}, {"BL分割接続工法", 1}};
  EXPECT_EQ(One("BL6面ﾎﾞｯｸｽ", linear), Image({
                                          "001#####81bt0003",  // code 81, "t": divided, joined by method 1
                                          Zero(4),
                                          I16(100), I16(200),  // 20, 22: W2, L2
                                          I16(402), I16(603),  // 24, 26: W1 + 2, L1 + 3
                                          I16(30), I16(40),    // 28, 30: F2, F1
                                          I16(302),            // 32: H1 + 2
                                          I16(50),             // 34: H2
                                          I16(8),              // 36: the BL6 fold-back
                                          "32",                // 38: "3" and the count
                                          I16(1),              // 40: 数量
                                          Zero(4), "  ", "  ", "  ", "  ",
                                      }));
  EXPECT_EQ(One("BL6面ﾎﾞｯｸｽ", {{"BL分割数", 12}, {"BL分割接続工法", 2}}).substr(38, 2), "31");
  EXPECT_EQ(One("BL6面ﾎﾞｯｸｽ", {{"BL分割数", 12}, {"BL分割接続工法", 2}})[11], 'a');
  EXPECT_EQ(One("BL6面ﾎﾞｯｸｽ", {{"BL分割数", 3}, {"BL分割接続工法", 5}})[11], '\0');
  EXPECT_EQ(One("BL6面ﾎﾞｯｸｽ", {{"BL分割数", 1}})[11], ' ');

  // No division count: the item is refused, named by the column, and the run goes on.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  const double bad = Item("BL6面ﾎﾞｯｸｽ", {{"BL分割数", db::Null}});
  Item("6面ﾎﾞｯｸｽ", {{"W1", 400}, {"L1", 600}, {"H1", 300}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 256U);
  EXPECT_EQ(inp.substr(0, 10), "001#####83");
  ASSERT_EQ(result.skipped.size(), 1U);
  EXPECT_EQ(result.skipped[0].id, bad);
  EXPECT_EQ(result.skipped[0].reason, "BL分割数 がありません");
}

TEST_F(BoxTest, DeformedBoxesWriteTheSizesAsEntered) {
  const Columns u = {{"C1", 50}, {"F1", 60}, {"C2", 70}, {"F2", 80}, {"ﾊｾﾞＩＤ", 1}};
  EXPECT_EQ(One("変形ﾎﾞｯｸｽ_U", u), Image({
                                     "001#####C3b11003",  // code C3, letter 1, seam 1 at 12
                                     Zero(4),
                                     I16(400), I16(600), I16(300),  // 20-24: W1, L1, H1 uncorrected
                                     Zero(12),
                                     I16(1000), I16(1000),  // 38, 40
                                     "2 ",                // 42
                                     I16(1), "  ", "  ", "  ", "  ",
                                     Zero(16),            // 54-69
                                     I16(50), I16(60),    // 70, 72: C1, F1
                                     I16(70), I16(60),    // 74, 76: C2, F1 again
                                 }));
  std::string rec = One("変形ﾎﾞｯｸｽ_L", {{"C1", 50}, {"F1", 60}, {"C2", 70}, {"ﾊｾﾞＩＤ", 3}});
  EXPECT_EQ(rec.substr(8, 5), "C2b10");  // spot welding changes nothing on a deformed box
  Expect_Fields(rec, {{38, 1000}, {40, 1000}, {70, 60}, {72, 70}, {74, 0}, {76, 0}});
  rec = One("変形ﾎﾞｯｸｽ_T", {{"F1", 500}, {"F2", 80}});
  EXPECT_EQ(rec.substr(8, 2), "C4");
  Expect_Fields(rec, {{20, -100}, {72, 500}, {76, 500}});
}

TEST_F(BoxTest, BoxOpeningsAreWritten) {
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Opening(Item("6面ﾎﾞｯｸｽ", {{"W1", 400}, {"L1", 600}, {"H1", 300}}), 3, 0, 0, 40, 100);
  EXPECT_EQ(Run().substr(3, 7), "####H83");
  EXPECT_EQ(Int16_At(Hole_Entry(1), 0), 5);  // face 3 of a box is MRX4's face 5
}

}  // namespace
}  // namespace mrx6::mrx4
