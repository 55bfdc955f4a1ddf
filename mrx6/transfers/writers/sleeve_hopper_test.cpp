#include "mrx6/transfers/writers/sleeve_hopper.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the hopper's
// 共板 straight 50; the hopper spot allowance 4; the ハゴイタホッパ split 1000 with joints 21 and 22; the
// ドン付共板 flange 7; the ドン付 port 12.
class SleeveHopperTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[5] = 50;
    TumaBun_Tbl[16] = 4;
    TumaBun_Tbl[3] = 1000, TumaBun_Tbl[10] = 21, TumaBun_Tbl[11] = 22;
    ChokuSun_Tbl[20] = 7;
    SetuKuti_Tbl[3] = 12;
  }
  // The only record of a run over one item of W 500/300, H 400/200, L1 600, F 80/60, S 40/30, the
  // bottom plate raised 20, plain ends, with these columns.
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 500}, {"W2", 300}, {"H1", 400}, {"H2", 200}, {"L1", 600}, {"F1", 80},
                                   {"F2", 60}, {"S1", 40}, {"S2", 30}, {"地板UP（1）", 20}, {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(SleeveHopperTest, SleevesAsShortPipesOrHoppers) {
  EXPECT_EQ(One("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{"2工法ID", 5}}), Image({
                                                  "001#####71bA0103",  // code 71, "A" for the pair "15"
                                                  I16(0),              // 16: E(2), nothing for an inner FG
                                                  I16(30),             // 18: the straight of end 1 (30 on code 71)
                                                  I16(502), I16(401),  // 20, 22: W1 + 2, H1 + 1
                                                  I16(600),            // 24: L1
                                                  "4 ",                // 26
                                                  I16(1),              // 28: 数量
                                                  Zero(16),
                                                  "  ", "  ", "  ", "  ",  // 46-52
                                              }));
  std::string rec = One("ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {{"1工法ID", 5}, {"2工法ID", 5}});
  EXPECT_EQ(rec[11], 'A');
  rec = One("ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {{"1工法ID", 5}, {"2工法ID", 3}, {"2鋼材ｻｲｽﾞID", 1}});
  EXPECT_EQ(rec[11], 't');  // "52"
  Expect_Fields(rec, {{16, 0}, {18, 0}});
  EXPECT_EQ(rec.substr(46, 8), std::string(8, ' '));

  rec = One("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{"1工法ID", 6}, {"2工法ID", 6}});
  EXPECT_EQ(rec.substr(8, 4), "31bT");
  EXPECT_EQ(One("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {}), Image({
                                        std::string("001#####31b\0" "0103", 16),  // code 31, no letter for "11"
                                        I16(0), I16(0),
                                        I16(502), I16(401), I16(502), I16(401),  // 20-26: end 1 twice
                                        I16(0), I16(0),
                                        I16(600),            // 32: L1
                                        I16(0), I16(0),      // 34, 36: end allowances
                                        Zero(2),
                                        I16(0), I16(0),      // 40, 42
                                        I16(1),              // 44: 数量
                                    }));
}

TEST_F(SleeveHopperTest, HopperForwardAndReversed) {
  EXPECT_EQ(One("ﾎｯﾊﾟｰ", {{"ﾊｾﾞＩＤ", 1}}), Image({
                                            "001#####31bt1103",  // code 31, letter t, straights with seam 1
                                            I16(50),             // 16: the straight 50 over S1 40
                                            I16(50),             // 18: over S2 30
                                            I16(502), I16(401),  // 20, 22: end 1
                                            I16(302), I16(201),  // 24, 26: end 2
                                            I16(80),             // 28: F1, end 1 the wider
                                            I16(20),             // 30: the rise
                                            I16(500),            // 32: L1 − 50 − 50
                                            I16(0), I16(0),      // 34, 36
                                            I16(0),              // 38: port allowance
                                            I16(0),              // 40: no spot welding
                                            I16(-1),             // 42: not both ends butt-joined
                                            I16(1),              // 44: 数量
                                        }));
  // Both ends kind 2 and end 2 a butt joint: written from end 2.
  std::string rec = One("ﾎｯﾊﾟｰ", {{"1工法ID", 3}, {"2工法ID", 8}, {"1鋼材ｻｲｽﾞID", 1}});
  EXPECT_EQ(rec[11], 'a');
  Expect_Fields(rec, {{16, 30}, {18, 40}, {20, 302}, {22, 201}, {24, 502}, {26, 401}, {28, -60}, {30, -20},
                      {32, 530}, {34, 7}, {36, 25}, {38, 12}, {42, -1}});
  rec = One("ﾎｯﾊﾟｰ", {{"1工法ID", 9}, {"2工法ID", 8}});
  Expect_Fields(rec, {{38, 12}, {42, 12}});
  rec = One("ﾎｯﾊﾟｰ", {{"1工法ID", 8}, {"2工法ID", 1}});
  Expect_Fields(rec, {{38, 12}, {42, -1}});
  // The inner shared flange pairs: "62" and "16" reversed, "26" and "61" forward.
  for (const auto& [koho1, koho2, letter, first_w] :
       {std::tuple{6, 3, 'n', 302}, std::tuple{1, 6, 'N', 302}, std::tuple{3, 6, 'n', 502}, std::tuple{6, 1, 'N', 502}}) {
    SCOPED_TRACE(letter);
    rec = One("ﾎｯﾊﾟｰ", {{"1工法ID", koho1}, {"2工法ID", koho2}});
    EXPECT_EQ(rec[11], letter);
    EXPECT_EQ(Int16_At(rec, 20), first_w);
  }
  rec = One("ﾎｯﾊﾟｰ", {{"ﾊｾﾞＩＤ", 3}, {"ﾘﾌﾞＩＤ", 1}});
  EXPECT_EQ(Int16_At(rec, 40), 4);
  EXPECT_EQ(rec.substr(12, 3), "011");
}

TEST_F(SleeveHopperTest, HagoitaSplitsItsEndPlatesAboveTheSplitSize) {
  // W2 400, S2 0, F 0 and L' = 350 − 0 − 50 = 300: D = 400 + 300 + 300 = 1000, the split size.
  const Columns hagoita = {{"W2", 400}, {"S2", 0}, {"F1", 0}, {"F2", 0}, {"L1", 350}};
  EXPECT_EQ(One("ﾊｺﾞｲﾀ", hagoita), Image({
                                     "001#####32bt1103",  // code 32, seam 1 with a straight at 18
                                     I16(0),              // 16: S2
                                     I16(50),             // 18: the straight 50 over S1 40
                                     I16(402), I16(201),  // 20, 22: W2 + 2, H2 + 1
                                     I16(502), I16(401),  // 24, 26: W1 + 2, H1 + 1
                                     I16(0),              // 28: F2
                                     I16(-20),            // 30: the rise negated
                                     I16(300),            // 32: L'
                                     I16(1),              // 34: one end plate
                                     I16(0),              // 36: E(1)
                                     I16(0),              // 38: port allowance
                                     I16(0), I16(0),      // 40, 42
                                     I16(1),              // 44: 数量
                                     "  ", "  ", "  ", "  ",
                                     Zero(32),
                                     Zero(2),             // 86: one plate
                                 }));
  TumaBun_Tbl[3] = 999;
  const std::string two = One("ﾊｺﾞｲﾀ", hagoita);
  Expect_Fields(two, {{34, 2}, {40, 21}, {42, 22}});
  EXPECT_EQ(two.substr(86, 2), "2 ");
  EXPECT_EQ(One("ﾊｺﾞｲﾀ", {{"1工法ID", 3}, {"2工法ID", 13}})[11], 'a');
  EXPECT_EQ(One("ﾊｺﾞｲﾀ", {{"1工法ID", 3}, {"2工法ID", 12}})[11], 't');
  EXPECT_EQ(One("ﾊｺﾞｲﾀ", {{"W2", 600}, {"F2", 60}})[28], 60);  // the wider end 2 keeps F2's sign
}

TEST_F(SleeveHopperTest, OnlyTheHagoitaTakesOpenings) {
  for (const auto& [shape, entry] : {std::pair{"ﾎｯﾊﾟｰ", false}, {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", false}, {"ﾊｺﾞｲﾀ", true}}) {
    SCOPED_TRACE(shape);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Opening(Item(shape, {{"W1", 500}, {"H1", 400}, {"L1", 600}}), 1, 0, 0, 40, 60);
    EXPECT_EQ(Run().substr(3, 5), "####H");
    EXPECT_EQ(Hole_Entry(1) != Zero(256), entry);
  }
}

}  // namespace
}  // namespace mrx6::mrx4
