#include "mrx6/transfers/writers/short_pipe.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

namespace fs = std::filesystem;

// The shop's settings of these tests: two plates up to W + H 1000; 0.8t (板厚ＩＤ 3) widths −2 and
// heights +3 on two plates, −6 and +7 on four; the ドン付 port 12; the ドン付共板 flange 7; the FG
// straight of 0.8t 5; the short-pipe spot allowance 4; the hopper split size 1100 with joints 21, 22.
class ShortPipeTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Tyokkan_Rec.Nimai_WH = 1000;
    Hosei_Tbl(1, 3) = -2, Hosei_Tbl(2, 3) = 3;
    Hosei_Tbl(3, 3) = -6, Hosei_Tbl(4, 3) = 7;
    SetuKuti_Tbl[3] = 12;
    ChokuSun_Tbl[20] = 7;
    ChokuSun_Tbl[13] = 5;
    TumaBun_Tbl[15] = 4;
    TumaBun_Tbl[3] = 1100, TumaBun_Tbl[10] = 21, TumaBun_Tbl[11] = 22;
  }
  // A 短管 of W1 500, H1 300, L1 200, 数量 2 in 0.8t with the joint methods of its two ends.
  double Pipe(int koho1, int koho2, std::initializer_list<std::pair<const char*, db::Value>> more = {}) {
    const double id = Item("短管", {{"板厚ＩＤ1", 3}, {"W1", 500}, {"H1", 300}, {"L1", 200}, {"数量", 2},
                                     {"1工法ID", koho1}, {"2工法ID", koho2}});
    for (const auto& [column, value] : more) Column(id, column, value);
    return id;
  }
};

TEST_F(ShortPipeTest, Code71GoldenRecords) {
  Pipe(1, 1);
  Pipe(8, 3, {{"2鋼材ｻｲｽﾞID", 2}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  // Both ends plain (kinds 1 and 1).
  EXPECT_EQ(Record(inp, 1), Image({
                                "001#####71bt0104",  // record 1, no openings, code 71, seam b, letter t, flags 0 1 0, 0.8t
                                I16(30),             // 16: straight length of end 1, 30 for code 71
                                I16(0),              // 18: nothing at end 2
                                I16(498),            // 20: W1 500 − 2
                                I16(303),            // 22: H1 300 + 3
                                I16(200),            // 24: L1
                                "2 ",                // 26: two plates (500 + 300 within 1000)
                                I16(2),              // 28: 数量
                                Zero(16),            // 30-45
                                "  ",                // 46: two blanks, the letter is not "a"
                                "  ", "  ", "  ",    // 48, 50, 52: two blanks each
                                Zero(14),            // 54-67
                                I16(-1),             // 68: FF FF, not both ends butt-joined
                            }));
  // ドン付共板 (8) at end 1 and FG (3) at end 2: both of kind 2.
  EXPECT_EQ(Record(inp, 2), Image({
                                "002#####71ba0104",  // letter a
                                I16(35),             // 16: the larger of E(1) 7 (the flange) and E(2) 30 + 5 (angle 2, FG of 0.8t)
                                I16(12),             // 18: the port allowance, end 1 is a butt joint
                                I16(498), I16(303), I16(200), "2 ", I16(2), Zero(16),
                                "0 ",                // 46: "0" and a blank for the letter a
                                "  ", "  ", "  ", Zero(14),
                                I16(-1),             // 68: only one end is 8 or 9
                            }));
  EXPECT_EQ(Label_Of(List_Entry(1)), vb::ToCP932("71短 管") + std::string(18 - vb::ToCP932("71短 管").size(), ' '));
  EXPECT_EQ(Quantity_Of(List_Entry(1)), 2);
}

TEST_F(ShortPipeTest, Code71EndLettersValuesAndOpeningsByTheEndKindPair) {
  const struct {
    int koho1, koho2;
    int seam;
    char letter;
    int at16, at18, at68;
    int face;  // an opening on face 3 lands on face 4 when the ends are written the other way round
  } cases[] = {
      {1, 2, 1, 'h', 30, 0, -1, 4},   // "12": E(2) 25 + 5 of angle 1, reversed
      {2, 1, 1, 'h', 30, 0, -1, 3},   // "21": E(1) likewise
      {9, 8, 1, 'a', 30, 12, 12, 3},  // both butt joints: E(1) 30 over E(2) 7, the port setting at 68 too
      {5, 8, 1, 'm', 0, 12, -1, 4},   // "52": inner FG stays kind 5 on code 71
      {8, 5, 1, 'm', 0, 12, -1, 3},   // "25"
      {5, 1, 1, 'M', 0, 0, -1, 3},    // "51"
      {1, 5, 1, 'M', 0, 0, -1, 4},    // "15"
      {5, 5, 1, 'A', 0, 0, -1, 3},    // "55"
      {10, 1, 1, 't', 0, 0, -1, 3},   // "101" matches no pair
      {2, 2, 3, 'a', 1200, 0, -1, 3}, // spot welding: 4 × 300 in place of the first value
      {6, 13, 1, 't', 0, 0, -1, 3},   // "113": the test for 6 comes before 13, and 6 is plain on code 71
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.koho1) + "/" + std::to_string(c.koho2));
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Pipe(c.koho1, c.koho2, {{"1鋼材ｻｲｽﾞID", 1}, {"2鋼材ｻｲｽﾞID", 1}, {"ﾊｾﾞＩＤ", c.seam}});
    Opening(id, 3, 0, 0, 40, 100);
    const std::string rec = Record(Run(), 1);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(rec.substr(0, 12), std::string("001####H71b") + c.letter);
    EXPECT_EQ(Int16_At(rec, 16), c.at16);
    EXPECT_EQ(Int16_At(rec, 18), c.at18);
    EXPECT_EQ(Int16_At(rec, 68), c.at68);
    EXPECT_EQ(Int16_At(Hole_Entry(1), 0), c.face);
  }
}

TEST_F(ShortPipeTest, Code31GoldenRecordsWithoutOpenings) {
  // Four plates (600 + 500 over 1000), inner shared flanges (6) at both ends, a rib, an opening.
  const double a = Pipe(6, 6, {{"W1", 600}, {"H1", 500}, {"L1", 400}, {"数量", 1}, {"ﾘﾌﾞＩＤ", 1}});
  Opening(a, 3, 0, 0, 40, 100);
  // End 1 FG (2) on angle 3 with spot welding.
  Pipe(2, 6, {{"W1", 600}, {"H1", 500}, {"L1", 400}, {"数量", 1}, {"1鋼材ｻｲｽﾞID", 3}, {"ﾊｾﾞＩＤ", 3}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(Record(inp, 1), Image({
                                "001####H31bT0114",  // openings marked, letter T ("66"), flags 0 1 1 (rib)
                                I16(0), I16(0),      // 16, 18
                                I16(594), I16(507),  // 20, 22: W1 600 − 6, H1 500 + 7 (four plates)
                                I16(594), I16(507),  // 24, 26: the same again
                                I16(0), I16(0),      // 28, 30
                                I16(400),            // 32: L1
                                I16(0),              // 34: no end value for "66"
                                Zero(2),             // 36
                                I16(0),              // 38: no port allowance
                                I16(0),              // 40: no spot welding
                                Zero(2),             // 42
                                I16(1),              // 44: 数量
                            }));
  EXPECT_EQ(Hole_Entry(1), Zero(256));  // code 31 writes no openings
  EXPECT_EQ(Record(inp, 2), Image({
                                "002#####31bn0104",  // letter n ("26"), no rib
                                I16(0), I16(0), I16(594), I16(507), I16(594), I16(507), I16(0), I16(0), I16(400),
                                I16(46),             // 34: E(1) = 40 (angle 3) + 5 (FG of 0.8t) + 1 (spot-welded seam)
                                Zero(2), I16(0),
                                I16(4),              // 40: the spot allowance
                                Zero(2), I16(1),
                            }));
  EXPECT_EQ(Label_Of(List_Entry(2)).substr(0, vb::ToCP932("31ホッパー").size()), vb::ToCP932("31ホッパー"));
}

TEST_F(ShortPipeTest, Code32SplitsTheEndPlateOnlyAboveTheSplitSize) {
  // A joint end (13) at end 1 and FG on angle 2 at end 2; W1 + 2 × L1 = 500 + 600, the split size.
  Pipe(13, 3, {{"L1", 300}, {"数量", 1}, {"2鋼材ｻｲｽﾞID", 2}});
  Pipe(13, 3, {{"W1", 501}, {"L1", 300}, {"数量", 1}, {"2鋼材ｻｲｽﾞID", 2}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(Record(inp, 1), Image({
                                "001#####32bt0104",  // letter t (pair "132")
                                I16(0), I16(0),      // 16, 18
                                I16(498), I16(303),  // 20, 22
                                I16(498), I16(303),  // 24, 26
                                I16(0), I16(0),      // 28, 30
                                I16(300),            // 32: L1 − 0 − 0
                                I16(1),              // 34: one end plate, 1100 is not above 1100
                                I16(35),             // 36: E(2) 30 + 5, larger than E(1) 0
                                I16(0),              // 38: no butt joint
                                I16(0), I16(0),      // 40, 42: no joints of a split plate
                                I16(1),              // 44: 数量
                                "  ", "  ", "  ", "  ",  // 46-52: two blanks each
                                Zero(32),            // 54-85
                                Zero(2),             // 86: no "2" for one plate
                            }));
  const std::string two = Record(inp, 2);
  EXPECT_EQ(Int16_At(two, 20), 499);
  EXPECT_EQ(Int16_At(two, 34), 2);
  EXPECT_EQ(Int16_At(two, 40), 21);
  EXPECT_EQ(Int16_At(two, 42), 22);
  EXPECT_EQ(two.substr(86, 2), "2 ");
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("32ホッパー ／").size()), vb::ToCP932("32ホッパー ／"));
}

TEST_F(ShortPipeTest, Code32OpeningsAreReversedWhenEnd1IsTheJoint) {
  for (const auto& [koho1, koho2, face] : {std::tuple{13, 3, 3}, std::tuple{3, 13, 4}}) {
    SCOPED_TRACE(koho1);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Opening(Pipe(koho1, koho2), 3, 0, 0, 40, 100);
    EXPECT_EQ(Record(Run(), 1).substr(3, 7), "####H32");
    EXPECT_EQ(Int16_At(Hole_Entry(1), 0), face);
  }
}

TEST_F(ShortPipeTest, ValuesRoundOnceHalvesToEvenAndAValueBeyond16BitsStopsTheRun) {
  for (const auto& [l1, written] : {std::pair{12.5, 12}, {13.5, 14}, {-2.5, -2}, {12.4, 12}, {32767.0, 32767}}) {
    SCOPED_TRACE(l1);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Pipe(1, 1, {{"L1", l1}});
    EXPECT_EQ(Int16_At(Record(Run(), 1), 24), written);
  }
  // The width is corrected before it is rounded: 500.5 − 2 = 498.5 → 498.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Pipe(1, 1, {{"W1", 500.5}});
  EXPECT_EQ(Int16_At(Record(Run(), 1), 20), 498);

  const struct {
    const char* column;
    db::Value value;
    const char* named;
  } stops[] = {{"L1", 32768, "L1 (24) 32768"}, {"W1", db::Null, "W1 がありません"}, {"数量", 256, "数量 256"}};
  for (const auto& s : stops) {
    SCOPED_TRACE(s.named);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Pipe(1, 1);
    const double bad = Pipe(1, 1);
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号1 = 'SB', 単品番号2 = 7 WHERE 入力ＩＤ = ?", {bad});
    Column(bad, s.column, s.value);
    fs::remove_all(folder);
    fs::create_directories(folder);
    dialogs.Answer(vb::vbOK);
    Run();
    EXPECT_FALSE(result.ok);
    const std::string shown = dialogs.Transcript().back().prompt;
    EXPECT_NE(shown.find("SB-7"), std::string::npos) << shown;
    EXPECT_NE(shown.find(s.named), std::string::npos) << shown;
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

}  // namespace
}  // namespace mrx6::mrx4
