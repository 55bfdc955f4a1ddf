#include "mrx6/transfers/writers/angle_elbow.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {


// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the elbow's
// 共板 straight 50; the FG straight of 0.6t 5; the ドン付 port 12.
class AngleElbowTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[0] = 50;
    ChokuSun_Tbl[12] = 5;
    SetuKuti_Tbl[3] = 12;
  }
  // The only record of a run over one variable elbow of R1 100, W 300/250, H 200/150, legs F 20/100 and
  // C 300/200, 45°, plain ends, 向きID 1 with the bottom plate raised 15 and the top 25.
  std::string One(const std::string& shape, const Columns& columns = {}) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"R1", 100}, {"W1", 300}, {"W2", 250}, {"H1", 200}, {"H2", 150}, {"F1", 20},
                                   {"F2", 100}, {"C1", 300}, {"C2", 200}, {"Sita1", 45}, {"1工法ID", 1}, {"2工法ID", 1},
                                   {"向きID", 1}, {"地板UP（1）", 15}, {"天板UP（1）", 25}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return Record(inp, 1);
  }
};

TEST_F(AngleElbowTest, Code17GoldenRecord) {
  EXPECT_EQ(One("可変ｴﾙﾎﾞ_内"), Image({
                                   "001#####17bt0103",  // code 17, letter t
                                   I16(50),             // 16: the larger of F1 20 and the straight 50 of end 1
                                   I16(100),            // 18: the larger of F2 100 and 50
                                   I16(302), I16(201),  // 20, 22: W1 + 2, H1 + 1
                                   I16(252), I16(151),  // 24, 26: W2 + 2, H2 + 1
                                   I16(15),             // 28: 向きID 1, the bottom plate's rise
                                   I16(270),            // 30: C1 300 + F1 20 − 50, the leg short of its straight
                                   I16(200),            // 32: C2, its leg long enough
                                   std::string("\x00\x00\x34\x86", 4),  // 34: 45° as MBF
                                   I16(0), I16(0),      // 38, 40: end allowances
                                   I16(0),              // 42: port allowance
                                   I16(1),              // 44: 数量
                               }));
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("17角度指定エルボ１").size()), vb::ToCP932("17角度指定エルボ１"));
  std::string rec = One("可変ｴﾙﾎﾞ_内", {{"F1", 50}});
  EXPECT_EQ(Int16_At(rec, 30), 300);
  EXPECT_EQ(Int16_At(rec, 16), 50);
  rec = One("可変ｴﾙﾎﾞ_内", {{"1工法ID", 3}});  // end 1 FG: no straight
  EXPECT_EQ(Int16_At(rec, 30), 300);
  EXPECT_EQ(Int16_At(rec, 16), 20);
  rec = One("可変ｴﾙﾎﾞ_内", {{"向きID", 0}, {"天板UP（1）", 15}});
  EXPECT_EQ(rec.substr(28, 2), "\xF1\xFF");
}

TEST_F(AngleElbowTest, SwappedByAButtJointAtEnd2) {
  const Columns swapped = {{"1工法ID", 3}, {"2工法ID", 9}, {"2鋼材ｻｲｽﾞID", 1}};
  const std::string rec = One("可変ｴﾙﾎﾞ_内", swapped);
  EXPECT_EQ(rec[11], 'a');
  for (const auto& [offset, value] : {std::pair{16, 100}, {18, 20}, {20, 252}, {22, 151}, {24, 302}, {26, 201}, {28, 25},
                                      {30, 200}, {32, 300}, {38, 30}, {40, 0}, {42, 12}})
    EXPECT_EQ(Int16_At(rec, offset), value) << "at " << offset;
  // A butt joint at end 1 only turns nothing.
  const std::string normal = One("可変ｴﾙﾎﾞ_内", {{"1工法ID", 9}, {"2工法ID", 3}});
  EXPECT_EQ(Int16_At(normal, 20), 302);
  EXPECT_EQ(Int16_At(normal, 30), 300);
  // Code 19 writes L1 and L2 as they are, turned round with the rest.
  const Columns lengths = {{"L1", 700}, {"L2", 800}};
  std::string r19 = One("可変ｴﾙﾎﾞ_半径", lengths);
  EXPECT_EQ(r19.substr(8, 2), "19");
  EXPECT_EQ(Int16_At(r19, 30), 700);
  EXPECT_EQ(Int16_At(r19, 32), 800);
  r19 = One("可変ｴﾙﾎﾞ_半径", {{"L1", 700}, {"L2", 800}, {"1工法ID", 3}, {"2工法ID", 8}});
  EXPECT_EQ(Int16_At(r19, 30), 800);
  EXPECT_EQ(Int16_At(r19, 32), 700);
  EXPECT_EQ(r19.substr(34, 4), std::string("\x00\x00\x34\x86", 4));
}

TEST_F(AngleElbowTest, Code18IsCode17WithC3AndC4) {
  std::string r17 = One("可変ｴﾙﾎﾞ_内", {{"C1", 200}, {"C2", 250}, {"C3", 1}, {"C4", 2}});
  const std::string r18 = One("可変ｴﾙﾎﾞ_芯", {{"C1", 1}, {"C2", 2}, {"C3", 200}, {"C4", 250}});
  EXPECT_EQ(r18.substr(8, 2), "18");
  r17.replace(8, 2, "18");
  EXPECT_EQ(r18, r17);
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("18角度指定エルボ２").size()), vb::ToCP932("18角度指定エルボ２"));
}

TEST_F(AngleElbowTest, EndLettersTakeEnd1First) {
  for (const auto& [koho1, koho2, letter] : {std::tuple{2, 1, 'h'}, std::tuple{1, 2, 'H'}, std::tuple{0, 1, 't'}}) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(One("可変ｴﾙﾎﾞ_内", {{"1工法ID", koho1}, {"2工法ID", koho2}})[11], letter);
  }
  const std::string flags = One("可変ｴﾙﾎﾞ_半径", {{"ﾘﾌﾞＩＤ", 1}, {"内ﾊｾﾞID", 2}});
  EXPECT_EQ(flags.substr(12, 3), "111");
}

}  // namespace
}  // namespace mrx6::mrx4
