#include "mrx6/transfers/writers/sloped.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他).
class SlopedTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
  }
  // The only record of a run over one item of W 400/300, H 300/200, L1 500, F 60/40, Up 15, the bottom
  // plate raised 20, plain ends, with these columns.
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 400}, {"W2", 300}, {"H1", 300}, {"H2", 200}, {"L1", 500}, {"F1", 60},
                                   {"F2", 40}, {"Up", 15}, {"地板UP（1）", 20}, {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(SlopedTest, C8ShortPipeWithTheRiseForLevelDirections) {
  EXPECT_EQ(One("勾配_短管", {{"勾配向き", 0}}), Image({
                                               "001#####C8bt0103",  // code C8, letter t, flags 0 1 0
                                               Zero(2),
                                               I16(15),             // 18: Up for direction 0
                                               I16(402), I16(301),  // 20, 22: W1 + 2, H1 + 1
                                               I16(500),            // 24: L1
                                               "4 ",                // 26
                                               I16(1),              // 28: 数量
                                           }));
  EXPECT_EQ(One("勾配_直管", {{"勾配向き", 4}}), One("勾配_短管", {{"勾配向き", 4}}));
  EXPECT_EQ(Int16_At(One("勾配_短管", {{"勾配向き", 3}}), 18), 0);
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("C8短 管  (斜)").size()), vb::ToCP932("C8短 管  (斜)"));
}

TEST_F(SlopedTest, C5ElbowByOrientation) {
  EXPECT_EQ(One("勾配_ｴﾙﾎﾞ", {{"向きID", 0}, {"勾配向き", 3}, {"内ﾊｾﾞID", 2}}),
            Image({
                "001#####C5bt0113",  // code C5, inner seam 2 at 14
                I16(0), I16(0),
                I16(402),            // 20: W1 + 2
                I16(316),            // 22: H1 + 1 lifted by Up 15 (direction 3)
                I16(302),            // 24: W2 + 2
                I16(216),            // 26: H2 + 1 lifted
                I16(-20),            // 28: the rise negated
                I16(60), I16(40),    // 30, 32: F1, F2
                I16(0), I16(0),      // 34, 36
                I16(-15),            // 38: −Up for direction 3
                I16(1),              // 40: 数量
            }));
  const std::string turned = One("勾配_ｴﾙﾎﾞ", {{"向きID", 1}, {"勾配向き", 5}});
  Expect_Fields(turned, {{20, 302}, {22, 216}, {24, 402}, {26, 316}, {28, 20}, {30, 40}, {32, 60}, {38, -15}});
  Expect_Fields(One("勾配_ｴﾙﾎﾞ", {{"向きID", 0}, {"勾配向き", 5}}), {{22, 301}, {38, 0}});
  Expect_Fields(One("勾配_ｴﾙﾎﾞ", {{"向きID", 1}, {"勾配向き", 1}}), {{22, 201}, {38, 15}});
  EXPECT_EQ(One("勾配_ｴﾙﾎﾞ", {{"向きID", 2}}), Image({"001#####C5bt0103", Zero(24), I16(1)}));
}

TEST_F(SlopedTest, C7RepeatsW1AndCarriesItsSCurveLabel) {
  EXPECT_EQ(One("勾配_S管_R", {{"勾配向き", 2}, {"向きID", 1}}),
            Image({
                "001#####C7bt0103",  // code C7
                I16(0), I16(0),
                I16(402), I16(316),  // 20, 22: W1 + 2, H1 + 1 + 15
                I16(402),            // 24: W1 again, W2 unused
                I16(216),            // 26: H2 + 1 + 15
                I16(20),             // 28: the rise
                I16(-60),            // 30: 向きID 1, −F1
                I16(500),            // 32: L1
                I16(0), I16(0),
                I16(-15),            // 38: −Up for direction 2
                I16(1),              // 40: 数量
                Zero(2),
                "1 ",                // 44: 8241
                Zero(4),
                "  ",                // 50
            }));
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("41Ｓカーブ").size()), vb::ToCP932("41Ｓカーブ"));
  EXPECT_EQ(Int16_At(One("勾配_S管_R", {{"勾配向き", 6}, {"向きID", 3}}), 38), 15);
}

TEST_F(SlopedTest, C6HopperSlopeValuesAndLifts) {
  EXPECT_EQ(One("勾配_ﾎｯﾊﾟｰ", {{"勾配向き", 2}, {"ﾘﾌﾞＩＤ", 1}}),
            Image({
                "001#####C6bt1113",  // code C6, seam 1 at 12, rib at 14
                I16(0), I16(0),
                I16(402), I16(316),  // 20, 22: W1 + 2, H1 + 1 + 15
                I16(302), I16(216),  // 24, 26: W2 + 2, H2 + 1 + 15
                I16(60),             // 28: F1, W1 is not the narrower
                I16(20),             // 30: the rise
                I16(500),            // 32: L1
                I16(0), I16(0), Zero(2),
                I16(-15), I16(-15),  // 40, 42: slope values of direction 2
                I16(1),              // 44: 数量
            }));
  const struct {
    int direction, at40, at42, h1, h2;
  } slopes[] = {{1, -15, 0, 301, 216}, {3, 0, -15, 316, 201}, {5, 0, 15, 301, 201},
                {6, 15, 15, 301, 201}, {7, 15, 0, 301, 201}, {4, 0, 0, 301, 201}};
  for (const auto& s : slopes) {
    SCOPED_TRACE(s.direction);
    Expect_Fields(One("勾配_ﾎｯﾊﾟｰ", {{"勾配向き", s.direction}}), {{40, s.at40}, {42, s.at42}, {22, s.h1}, {26, s.h2}});
  }
  // F1's sign from the corrected widths: the narrower end 1 negates it, equal widths keep it.
  EXPECT_EQ(Int16_At(One("勾配_ﾎｯﾊﾟｰ", {{"W1", 200}}), 28), -60);
  EXPECT_EQ(Int16_At(One("勾配_ﾎｯﾊﾟｰ", {{"W1", 300}}), 28), 60);
}

TEST_F(SlopedTest, EndLettersEnd1FirstButC5End2First) {
  for (const auto& [shape, letter] : {std::pair{"勾配_短管", 'H'}, {"勾配_S管_R", 'H'}, {"勾配_ﾎｯﾊﾟｰ", 'H'}, {"勾配_ｴﾙﾎﾞ", 'h'}}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(One(shape, {{"2工法ID", 2}, {"向きID", 0}})[11], letter);
    EXPECT_EQ(One(shape, {{"2工法ID", 13}, {"向きID", 0}})[11], 't');
  }
}

}  // namespace
}  // namespace mrx6::mrx4
