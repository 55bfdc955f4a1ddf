/*
 * Runs the transfer over round items placed in the database and compares the resulting records
 * byte by byte with images written out by hand. Each test enters its pieces, calls Run once and
 * then reads the returned bytes together with the shared result, which holds the written ids and
 * the skipped items. Records are 256 bytes long and follow each other in the order in which the
 * pieces were entered. Settings and pieces must therefore be in place before Run.
 */
#include "mrx6/transfers/writers/round.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// Adds to the common writer fixture a way to enter a round item with chosen columns and a helper
// for expected MBF bytes.
class RoundTest : public testing::WritersTest {
 protected:
  // A round item of the shape with these columns of its size and header rows.
  double Piece(const std::string& shape, const Columns& columns, const char* nbr1 = "R") {
    const double id = Round(shape, nbr1);
    for (const auto& [column, value] : columns) {
      // These four columns belong to the header row and any other name goes to the size row. A
      // further header column must be added to this list, or its UPDATE is aimed at the wrong
      // table.
      const char* table = std::string(column) == "接続ｼﾛ" || std::string(column) == "数量" ||
                                  std::string(column) == "鉄板寸度" || std::string(column) == "分割数ID"
                              ? "Data_丸副_単体設定"
                              : "Data_丸副_ｻｲｽﾞ";
      // The column name is joined into the statement because a placeholder can stand only for a
      // value; the value and the id are bound.
      Data_Con.Execute(std::string("UPDATE ") + table + " SET " + column + " = ? WHERE 丸副入力ID = ?", {value, id});
    }
    // The id lets a test recognise the piece later, as among the skipped items.
    return id;
  }
  // The length 4 is given outright because the bytes begin with zeros, at which a plain C string
  // would end. An MBF single has its exponent, biased by 128, in the last byte: 300 is 0.5859375 ×
  // 2^9, so the exponent is 137 (89 hex) and the byte before it is 16 hex, the leading mantissa
  // bit giving way to the sign.
  static std::string M(const char* bytes) { return std::string(bytes, 4); }
};

TEST_F(RoundTest, ReducerGoldenRecord) {
  // S1 50 and 接続ｼﾛ 25 add up to 75, which differs from both, so a writer that left out the
  // allowance would fail at 44 and 48.
  Piece("丸_ﾚｼﾞｭｰｻｰ", {{"C1", 300}, {"C2", 200}, {"L1", 500}, {"S1", 50}, {"接続ｼﾛ", 25}, {"数量", 3}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  // Comparing the whole output, not a slice, also shows that exactly one record was written.
  EXPECT_EQ(inp, Image({
                     "001#####62b20004",     // code 62, "#####", b, "2", 鉄板寸度 3 → "4"
                     Zero(8),                // 16-23
                     M("\x00\x00\x16\x89"),  // 24: C1 300
                     M("\x00\x00\x48\x88"),  // 28: C2 200
                     M("\x00\x00\x16\x88"),  // 32: C1 / 2 = 150
                     M("\x00\x00\x16\x88"),  // 36: C1 / 2 again
                     M("\x00\x00\x7A\x89"),  // 40: L1 500
                     M("\x00\x00\x16\x87"),  // 44: S1 + 接続ｼﾛ = 75
                     M("\x00\x00\x16\x87"),  // 48: S1 + 接続ｼﾛ again
                     "1   ",                 // 52
                     M("\x00\x00\x70\x84"),  // 56: 15.0
                     Zero(4),                // 60: 0.0
                     M("\x00\x00\x20\x84"),  // 64: 10.0
                     M("\x00\x00\x20\x84"),  // 68: 10.0
                     M("\x00\x00\x40\x82"),  // 72: 数量 3
                 }));
  // The padding is counted in CP932 bytes, not characters: the label takes 12 bytes, so 6 spaces
  // fill it up to 18.
  EXPECT_EQ(Label_Of(List_Entry(1)), vb::ToCP932("62レジューサ") + std::string(18 - vb::ToCP932("62レジューサ").size(), ' '));
  EXPECT_EQ(result.maru_ids.size(), 1U);
}

TEST_F(RoundTest, SElbowTeeYAndNippleRecords) {
  // S1 and S2 differ so that their order in the record shows.
  Piece("丸_S", {{"C1", 300}, {"F1", 200}, {"L1", 500}, {"S1", 50}, {"S2", 40}, {"接続ｼﾛ", 10}});
  Piece("丸_T", {{"C1", 300}, {"C2", 200}, {"L1", 500}, {"S1", 50}, {"F1", 100}, {"接続ｼﾛ", 0}});
  // Must keep the same values as the 丸_T piece above, as the two records are compared with each
  // other below.
  Piece("丸_Y", {{"C1", 300}, {"C2", 200}, {"L1", 500}, {"S1", 50}, {"F1", 100}, {"接続ｼﾛ", 0}});
  Piece("丸_ｴﾙﾎﾞ", {{"C1", 300}, {"R1", 0}, {"接続ｼﾛ", 25}, {"Sita", 90}, {"分割数ID", 3}});
  Piece("丸_ﾆｯﾌﾟﾙ", {{"C1", 300}, {"L1", 150}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  // Stops the test here if a record is absent, before the slices below are taken.
  ASSERT_EQ(inp.size(), 5U * 256);
  EXPECT_EQ(Record(inp, 1), Image({
                                "001#####63b20004", Zero(8),
                                M("\x00\x00\x16\x89"),  // 24: C1 300
                                M("\x00\x00\x48\x88"),  // 28: F1 200
                                M("\x00\x00\x7A\x89"),  // 32: L1 500
                                M("\x00\x00\x48\x86"),  // 36: S2 + 10 = 50
                                M("\x00\x00\x70\x86"),  // 40: S1 + 10 = 60
                                M("\x00\x00\x70\x84"),  // 44: 15.0
                                Zero(4),                // 48: 0.0
                                M("\x00\x00\x20\x84"),  // 52: 10.0
                                M("\x00\x00\x00\x81"),  // 56: 数量 1
                            }));
  // 接続ｼﾛ 0: L1, S1 and F1 as they are; 丸_Y is 丸_T but for the number.
  EXPECT_EQ(Record(inp, 2), Image({
                                "002#####64b20004", Zero(8),
                                M("\x00\x00\x16\x89"),  // 24: C1
                                M("\x00\x00\x48\x88"),  // 28: C2
                                M("\x00\x00\x7A\x89"),  // 32: L1 + 0
                                M("\x00\x00\x48\x86"),  // 36: S1 50
                                M("\x00\x00\x48\x87"),  // 40: F1 100
                                M("\x00\x00\x16\x88"),  // 44: C1 / 2
                                M("\x00\x00\x34\x87"),  // 48: 90.0
                                M("\x00\x00\x70\x84"),  // 52: 15.0
                                Zero(4), Zero(4),       // 56, 60: 0.0
                                M("\x00\x00\x00\x81"),  // 64: 数量
                            }));
  // Skips the three digits of the record number, 002 against 003, and compares all the rest, the
  // code 64 included.
  EXPECT_EQ(Record(inp, 3).substr(3), Record(inp, 2).substr(3));
  EXPECT_EQ(Record(inp, 4), Image({
                                "004#####65b20004", Zero(8),
                                M("\x00\x00\x16\x89"),  // 24: C1
                                Zero(4),                // 28: R1 0
                                M("\x00\x00\x48\x85"),  // 32: 接続ｼﾛ 25
                                M("\x00\x00\x34\x87"),  // 36: Sita 90
                                M("\x00\x00\x40\x82"),  // 40: 分割数ID 3
                                M("\x00\x00\x70\x84"), Zero(4), M("\x00\x00\x20\x84"),
                                M("\x00\x00\x00\x81"),  // 56: 数量
                            }));
  // An MBF zero and an unwritten stretch are both zero bytes, so this image cannot tell the value
  // at 56 from the gap at 60.
  EXPECT_EQ(Record(inp, 5), Image({
                                "005#####94b20004", Zero(8),
                                M("\x00\x00\x16\x89"),  // 24: C1
                                M("\x00\x00\x16\x88"),  // 28: L1 150
                                M("\x00\x00\x34\x87"),  // 32: 90.0
                                Zero(16),
                                M("\x00\x00\x70\x84"),  // 52: 15.0
                                Zero(4), Zero(4),       // 56: 0.0, 60 unwritten
                                M("\x00\x00\x00\x81"),  // 64: 数量
                            }));
}

TEST_F(RoundTest, ARoundShapeWithoutWriterIsListedAndTakesNoNumber) {
  // Entered first on purpose: the nipple after it must still become record 001.
  const double odd = Piece("丸_直", {{"C1", 300}});
  Piece("丸_ﾆｯﾌﾟﾙ", {{"C1", 300}, {"L1", 150}, {"鉄板寸度", 6}});
  // 鉄板寸度 6 meets this condition, so the nipple is written.
  Tensou_Ita_Jouken = ">=0";
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 256U);
  // The explicit length 16 keeps the closing zero byte in the comparison. A thickness without a
  // code leaves that byte zero but does not keep the item from being written.
  EXPECT_EQ(inp.substr(0, 16), std::string("001#####94b2000\0", 16));  // 鉄板寸度 6 has no thickness code
  ASSERT_EQ(result.skipped.size(), 1U);
  EXPECT_TRUE(result.skipped[0].round);
  EXPECT_EQ(result.skipped[0].id, odd);
  // Only the written nipple is counted; the skipped piece is not among these ids.
  EXPECT_EQ(result.maru_ids.size(), 1U);
}

}  // namespace
}  // namespace mrx6::mrx4
