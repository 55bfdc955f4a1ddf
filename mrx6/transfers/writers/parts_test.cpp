#include "mrx6/transfers/writers/parts.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: the 角丸 limits 1500 and 3000 with joint allowances 5 and 10;
// the ドン付 port 12; the closing-plate offsets of 0.6t (column 2) 4 for 共板 and 5 for ＦＧ, the 共板
// fold-back 6.
class PartsTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    TumaBun_Tbl[19] = 1500, TumaBun_Tbl[20] = 3000;
    TumaBun_Tbl[21] = 5, TumaBun_Tbl[22] = 10;
    SetuKuti_Tbl[3] = 12;
    Fukasi_Tbl(1, 2) = 4, Fukasi_Tbl(2, 2) = 5, Fukasi_Tbl(3, 1) = 6;
  }
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
  static std::string M(const char* bytes) { return std::string(bytes, 4); }
};

TEST_F(PartsTest, SquareToRoundGoldenRecordInMbf) {
  const Columns kakumaru = {{"W1", 600}, {"H1", 400}, {"F1", 100}, {"F2", 50}, {"L1", 500}, {"R1", 150}, {"C1", 0}};
  EXPECT_EQ(One("角丸", kakumaru), Image({
                                     "001#####61b20003",  // code 61, "2" at 11
                                     Zero(4),             // 16: no butt joint at end 1
                                     Zero(4),             // 20
                                     M("\x00\x00\x16\x8A"),  // 24: W1 600
                                     M("\x00\x00\x48\x89"),  // 28: H1 400
                                     M("\x00\x00\x7A\x89"),  // 32: W1 − F1 500
                                     M("\x00\x00\x2F\x89"),  // 36: H1 − F2 350
                                     M("\x00\x00\x7A\x89"),  // 40: L1 500
                                     M("\x00\x00\x16\x88"),  // 44: R1 150
                                     Zero(4),             // 48: C1 0
                                     "1   ",              // 52: 1000 within 1500: one plate
                                     M("\x00\x00\x20\x83"),  // 56: joint allowance 5
                                     M("\x00\x00\x20\x84"),  // 60: joint allowance 10
                                     M("\x00\x00\x20\x84"),  // 64: 10.0
                                     Zero(4),             // 68: no end allowance
                                     M("\x00\x00\x00\x81"),  // 72: 数量 1.0
                                     Zero(4),             // 76: 0.0
                                 }));
  EXPECT_EQ(Label_Of(List_Entry(1)), vb::ToCP932("61角 丸") + std::string(18 - vb::ToCP932("61角 丸").size(), ' '));
  // W + H 1500, 1501, 3000, 3001 against the limits 1500 and 3000.
  for (const auto& [w, text] : {std::pair{1100, "1   "}, {1101, "2   "}, {2600, "2   "}, {2601, "4   "}}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(One("角丸", {{"W1", w}, {"H1", 400}}).substr(52, 4), text);
  }
  EXPECT_EQ(One("角丸", {{"1工法ID", 8}}).substr(16, 4), M("\x00\x00\x40\x84"));  // the port value 12
}

TEST_F(PartsTest, CutAndClosingPlatesWithTheirOffsets) {
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Item("閉止板FG", {{"W1", 400}, {"L1", 300}});
  Item("切板_角", {{"W1", 400}, {"L1", 300}});
  Item("閉止板共板", {{"W1", 400}, {"L1", 300}});
  Item("切板_丸", {{"R1", 250}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 4U * 256);
  EXPECT_EQ(Record(inp, 1), Image({
                                std::string("001#####821\0" "0003", 16),  // code 82, "1" for a square plate, 0.6t
                                Zero(4),
                                I16(410), I16(310),  // 20, 22: W1 and L1 with the ＦＧ offset 5 on both sides
                                Zero(20),
                                I16(1),              // 44: 数量
                                "  ", "  ", "  ", "  ",
                            }));
  Expect_Fields(Record(inp, 2), {{20, 400}, {22, 300}});  // a cut plate takes no offset
  EXPECT_EQ(Record(inp, 3), Image({
                                std::string("003#####B7b\0" "0003", 16),  // code B7 with its pressure letter
                                Zero(4),
                                I16(408), I16(308),  // 20, 22: the 共板 offset 4 on both sides
                                I16(6),              // 24: the fold-back
                                Zero(12),
                                I16(6), I16(6), I16(6),  // 38-42: the fold-back again
                                I16(1), "  ", "  ", "  ", "  ",
                            }));
  EXPECT_EQ(Record(inp, 4).substr(8, 4), std::string("822\0", 4));
  EXPECT_EQ(Int16_At(Record(inp, 4), 20), 250);
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("B3パーツ　(角)").size()), vb::ToCP932("B3パーツ　(角)"));
  EXPECT_EQ(Label_Of(List_Entry(4)).substr(0, vb::ToCP932("B4パーツ　(丸)").size()), vb::ToCP932("B4パーツ　(丸)"));
}

TEST_F(PartsTest, AClosingPlateOfAThicknessWithoutCodeIsRefusedAndTheRunGoesOn) {
  Tensou_Ita_Jouken = ">=6";
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  const double bad = Item("閉止板FG", {{"W1", 400}, {"L1", 300}, {"板厚ＩＤ1", 6}});
  Item("切板_角", {{"W1", 400}, {"L1", 300}, {"板厚ＩＤ1", 6}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 256U);
  EXPECT_EQ(inp.substr(0, 12), std::string("001#####821\0", 12));  // the cut plate, 1.5t has no code either
  ASSERT_EQ(result.skipped.size(), 1U);
  EXPECT_EQ(result.skipped[0].id, bad);
  EXPECT_NE(result.skipped[0].reason.find("板厚ＩＤ1 6"), std::string::npos) << result.skipped[0].reason;
  EXPECT_EQ(result.kaku_ids.size(), 1U);
}

TEST_F(PartsTest, PlateOpeningsAreWritten) {
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Opening(Item("切板_角", {{"W1", 400}, {"L1", 300}}), 1, 0, 0, 40, 60);
  EXPECT_EQ(Run().substr(3, 7), "####H82");
  Expect_Fields(Hole_Entry(1), {{0, 1}, {4, 40}, {6, 60}});
}

}  // namespace
}  // namespace mrx6::mrx4
