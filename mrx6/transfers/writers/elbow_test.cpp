#include "mrx6/transfers/writers/elbow.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {


// The shop's settings of these tests: the elbow's 共板 straight 40; its end-plate split size 1113 with
// joints 11 and 12; 0.6t (板厚ＩＤ 2) widths −1 and heights +2 (その他); the FG straight of 0.6t 5; the
// ドン付 port 12.
class ElbowTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    ChokuSun_Tbl[0] = 40;
    TumaBun_Tbl[0] = 1113, TumaBun_Tbl[4] = 11, TumaBun_Tbl[5] = 12;
    Hosei_Tbl(5, 2) = -1, Hosei_Tbl(6, 2) = 2;
    ChokuSun_Tbl[12] = 5;
    SetuKuti_Tbl[3] = 12;
  }
  // An ｴﾙﾎﾞ of R1 100, R2 400, W 300, H 200, F 500 in one piece, plain ends, 向きID 1 with the bottom
  // plate raised 15 and the top 25; `more` changes or adds columns.
  double Elbow(const Columns& more = {}, const std::string& shape = "ｴﾙﾎﾞ") {
    const double id = Item(shape, {{"R1", 100}, {"R2", 400}, {"W1", 300}, {"W2", 300}, {"H1", 200}, {"H2", 200},
                                   {"F1", 500}, {"F2", 500}, {"分割数", 1}, {"1工法ID", 1}, {"2工法ID", 1},
                                   {"向きID", 1}, {"地板UP（1）", 15}, {"天板UP（1）", 25}});
    for (const auto& [column, value] : more) Column(id, column, value);
    return id;
  }
  // The only record of a run over one elbow.
  std::string One(const Columns& more = {}, const std::string& shape = "ｴﾙﾎﾞ") {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Elbow(more, shape);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return Record(inp, 1);
  }
  static std::string Label(const char* text) {
    const std::string l = vb::ToCP932(text);
    return l + std::string(18 - l.size(), ' ');
  }
};

TEST_F(ElbowTest, Code11GoldenRecord) {
  EXPECT_EQ(One(), Image({
                       "001#####11bt0103",  // code 11, letter t ("11"), no rib, no inner seam 2, 0.6t
                       I16(400),            // 16: the larger of F1 − R1 400 and the straight 40 of end 2
                       I16(400),            // 18: the larger of F2 − R1 and the straight of end 1
                       I16(299), I16(202),  // 20, 22: W2 300 − 1, H2 200 + 2
                       I16(299), I16(202),  // 24, 26: W1, H1
                       I16(15),             // 28: 向きID 1, the bottom plate's rise
                       I16(100),            // 30: F2 − 400
                       I16(100),            // 32: F1 − 400
                       I16(0), I16(0),      // 34, 36: no end allowances on plain ends
                       I16(0),              // 38: no port allowance
                       I16(1),              // 40: 数量
                       "2 ",                // 42: outer plate 314.16 + 400 + 400 → 1114 over the split size 1113
                       I16(11), I16(12),    // 44, 46: the joints of a split end plate
                       Zero(6),             // 48-53
                       I16(0),              // 54: 300 + 100 is not above R2 400
                       "1 ",                // 56: 分割数
                       I16(0), I16(0),      // 58, 60: one piece, no piece angle
                       "t ",                // 62: split through a straight
                       I16(40),             // 64: the straight of end 1
                       I16(-2),             // 66: FE FF for "t"
                   }));
  EXPECT_EQ(Label_Of(List_Entry(1)), Label("11エルボ"));
}

TEST_F(ElbowTest, Code11OuterPlateSplitRadiusPiecesAndSplitMethod) {
  TumaBun_Tbl[0] = 1114;  // 1114 is not above a limit of 1114
  std::string rec = One();
  EXPECT_EQ(rec.substr(42, 2), "1 ");
  TumaBun_Tbl[0] = 1000;
  rec = One({{"R2", 350}});  // 300 + 100 above 350: the radius is written and the plate stays whole
  EXPECT_EQ(Int16_At(rec, 54), 350);
  EXPECT_EQ(rec.substr(42, 2), "1 ");
  for (const auto& [pieces, text, angle] : {std::tuple{2, "2 ", 45}, std::tuple{3, "3 ", 30}}) {
    SCOPED_TRACE(pieces);
    rec = One({{"分割数", pieces}});
    EXPECT_EQ(rec.substr(56, 2), text);
    EXPECT_EQ(Int16_At(rec, 58), angle);
    EXPECT_EQ(Int16_At(rec, 60), angle);
    EXPECT_EQ(rec.substr(42, 2), "1 ");  // more than one piece: never split
  }
  // Split through an angle: "a", the angle width of its steel size, FF FF.
  for (const auto& [size, width] : {std::pair{1, 25}, {3, 40}}) {
    rec = One({{"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", size}});
    EXPECT_EQ(rec.substr(62, 2), "a ");
    EXPECT_EQ(Int16_At(rec, 64), width);
    EXPECT_EQ(Int16_At(rec, 66), -1);
  }
  // Any other 向きID puts the top plate's rise, negative.
  EXPECT_EQ(Int16_At(One({{"向きID", 0}}), 28), -25);
}

TEST_F(ElbowTest, Code11IsWrittenSwappedWhenBothEndsAreKind2AndEnd1ButtJoined) {
  // FG on angle 1 at end 1 (30 with the FG straight), FG on angle 5 at end 2 (55).
  const Columns ends = {{"W2", 250}, {"H2", 150}, {"F2", 450}, {"2工法ID", 3}, {"1鋼材ｻｲｽﾞID", 1}, {"2鋼材ｻｲｽﾞID", 5}};
  const struct {
    int koho1;
    std::vector<std::pair<int, int>> fields;  // offset, value
  } cases[] = {
      {9, {{16, 350}, {18, 400}, {20, 299}, {22, 202}, {24, 249}, {26, 152}, {28, 25}, {30, 100}, {32, 100},
           {34, 30}, {36, 55}, {38, 12}}},
      {3, {{16, 400}, {18, 350}, {20, 249}, {22, 152}, {24, 299}, {26, 202}, {28, 15}, {30, 100}, {32, 100},
           {34, 55}, {36, 30}, {38, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.koho1);
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Elbow(ends);
    Column(id, "1工法ID", c.koho1);
    const std::string rec = Record(Run(), 1);
    EXPECT_EQ(rec[11], 'a');
    for (const auto& [offset, value] : c.fields) EXPECT_EQ(Int16_At(rec, offset), value) << "at " << offset;
  }
}

TEST_F(ElbowTest, Code12And14GoldenRecordsAndTheirSwappedFields) {
  const Columns inner = {{"R1", 0}, {"W2", 250}, {"H2", 150}, {"F2", 450}};
  EXPECT_EQ(One(inner), Image({
                            "001#####12bt0103",  // code 12, letter t
                            Zero(4),             // 16-19
                            I16(249), I16(152),  // 20, 22: W2, H2 corrected
                            I16(299),            // 24: W1
                            I16(450), I16(500),  // 26, 28: F2, F1
                            I16(400),            // 30: R2
                            I16(90),             // 32: the angle
                            I16(0), I16(0),      // 34, 36: end allowances of ends 2 and 1
                            I16(0),              // 38: port allowance
                            I16(1),              // 40: 数量
                            I16(202),            // 42: H1
                            I16(15),             // 44: the bottom plate's rise
                        }));
  EXPECT_EQ(Label_Of(List_Entry(1)), Label("12内角エルボ"));
  std::string rec = One({{"R1", 0}, {"W2", 250}, {"H2", 150}, {"F2", 450}, {"1工法ID", 8}, {"2工法ID", 3}});
  for (const auto& [offset, value] : {std::pair{20, 299}, {22, 202}, {24, 249}, {26, 500}, {28, 450}, {38, 12}, {42, 152}, {44, 25}})
    EXPECT_EQ(Int16_At(rec, offset), value) << "swapped 12 at " << offset;

  const Columns both = {{"R1", 0}, {"R2", 0}, {"W2", 250}, {"H2", 150}, {"F2", 450}};
  EXPECT_EQ(One(both), Image({
                           "001#####14bt0103",  // code 14
                           Zero(4),             // 16-19
                           I16(249), I16(152),  // 20, 22: W2, H2
                           I16(299),            // 24: W1
                           I16(450), I16(500),  // 26, 28: F2, F1
                           Zero(8),             // 30-37
                           I16(1),              // 38: 数量
                           I16(0),              // 40: port allowance
                       }));
  EXPECT_EQ(Label_Of(List_Entry(1)), Label("13内外角エルボ"));  // listed under 13, as MRX4 lists it
  rec = One({{"R1", 0}, {"R2", 0}, {"W2", 250}, {"H2", 150}, {"F2", 450}, {"1工法ID", 9}, {"2工法ID", 9}});
  for (const auto& [offset, value] : {std::pair{20, 299}, {22, 202}, {24, 249}, {26, 500}, {28, 450}, {40, 12}})
    EXPECT_EQ(Int16_At(rec, offset), value) << "swapped 14 at " << offset;
}

TEST_F(ElbowTest, VariableElbowWithAnInnerCornerIsCode12ListingEnd1First) {
  const Columns kahen = {{"R1", 0}, {"R2", 300}, {"W2", 250}, {"H2", 150}, {"F2", 450},
                         {"C1", 30}, {"C2", 40}, {"Sita1", 60}};
  EXPECT_EQ(One(kahen, "可変ｴﾙﾎﾞ_内"), Image({
                                             "001#####12bt0103",
                                             Zero(4),             // 16-19
                                             I16(299), I16(202),  // 20, 22: W1, H1
                                             I16(249),            // 24: W2
                                             I16(490),            // 26: C2 + F2
                                             I16(530),            // 28: C1 + F1
                                             I16(300),            // 30: R2
                                             I16(60),             // 32: Sita1, the elbow's angle
                                             I16(0), I16(0),      // 34, 36: end allowances of ends 1 and 2
                                             I16(0),              // 38: port allowance
                                             I16(1),              // 40: 数量
                                             I16(152),            // 42: H2
                                         }));
  const std::string rec = One({{"R1", 0}, {"R2", 300}, {"W2", 250}, {"H2", 150}, {"F2", 450}, {"C1", 30}, {"C2", 40},
                               {"Sita1", 60}, {"1工法ID", 8}, {"2工法ID", 8}},
                              "可変ｴﾙﾎﾞ_芯");
  for (const auto& [offset, value] : {std::pair{20, 249}, {22, 152}, {24, 299}, {26, 530}, {28, 490}, {38, 12}, {42, 202}})
    EXPECT_EQ(Int16_At(rec, offset), value) << "swapped at " << offset;
}

TEST_F(ElbowTest, Code13GoldenRecordAndItsPieceCountText) {
  const Columns outer = {{"R2", 0}, {"W2", 250}, {"H2", 150}, {"F2", 450}};
  EXPECT_EQ(One(outer), Image({
                            "001#####13bt0103",  // code 13
                            I16(400),            // 16: the larger of F1 − R1 400 and 40
                            I16(350),            // 18: the larger of F2 − R1 350 and 40
                            I16(249), I16(152),  // 20, 22: W2, H2
                            I16(299),            // 24: W1 (H1 is not written)
                            I16(100),            // 26: F2 − 350
                            I16(100),            // 28: F1 − 400
                            Zero(2),             // 30
                            I16(0), I16(0),      // 32, 34: end allowances of ends 2 and 1
                            Zero(2),             // 36
                            I16(1),              // 38: 数量
                            Zero(2),             // 40
                            "2 ",                // 42: outer plate 300 + 500 + 250 + 450 = 1500 over 1113
                            I16(11), I16(12),    // 44, 46: joints
                            "1",                 // 48: 分割数
                            Zero(1),             // 49
                            "t ",                // 50: split through a straight
                            I16(40),             // 52: the straight of end 1
                        }));
  EXPECT_EQ(Label_Of(List_Entry(1)), Label("13外角エルボ"));
  std::string rec = One({{"R2", 0}, {"分割数", 12}});
  EXPECT_EQ(rec.substr(48, 2), std::string("1\0", 2));  // its first character only
  EXPECT_EQ(rec.substr(42, 2), "1 ");
  rec = One({{"R2", 0}, {"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", 1}});
  EXPECT_EQ(rec.substr(50, 2), "a ");
  EXPECT_EQ(Int16_At(rec, 52), 25);
}

TEST_F(ElbowTest, HeadFlagsAndEndLettersByWriter) {
  const Columns b12 = {{"R1", 0}}, b13 = {{"R2", 0}}, b14 = {{"R1", 0}, {"R2", 0}};
  const Columns b18 = {{"分割数", 4}, {"F1", 100}, {"F2", 100}};
  const struct {
    const char* code;
    Columns columns;
    const char* shape;
    const char* flags_rib_inner1;  // offsets 12-14 with a rib and 内ﾊｾﾞID 1
    const char* flags_rib_inner2;  // with a rib and 内ﾊｾﾞID 2
    char letter_12;                // the letter of end 1 plain and end 2 FG
  } cases[] = {
      {"11", {}, "ｴﾙﾎﾞ", "110", "111", 'h'},
      {"18", b18, "ｴﾙﾎﾞ", "110", "111", 'H'},
      {"12", b12, "ｴﾙﾎﾞ", "111", "011", 'h'},
      {"12", b12, "可変ｴﾙﾎﾞ_半径", "111", "011", 'H'},
      {"13", b13, "ｴﾙﾎﾞ", "010", "011", 'h'},
      {"14", b14, "ｴﾙﾎﾞ", "110", "010", 'h'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + c.shape);
    auto with = [&](std::initializer_list<std::pair<const char*, db::Value>> extra) {
      Data_Con.Execute("DELETE FROM Data_角_単体設定");
      const double id = Elbow(c.columns, c.shape);
      for (const auto& [column, value] : extra) Column(id, column, value);
      std::string rec = Record(Run(), 1);
      EXPECT_EQ(rec.substr(8, 2), c.code);
      return rec;
    };
    EXPECT_EQ(with({{"ﾘﾌﾞＩＤ", 1}, {"内ﾊｾﾞID", 1}}).substr(12, 3), c.flags_rib_inner1);
    EXPECT_EQ(with({{"ﾘﾌﾞＩＤ", 1}, {"内ﾊｾﾞID", 2}}).substr(12, 3), c.flags_rib_inner2);
    EXPECT_EQ(with({{"ﾘﾌﾞＩＤ", db::Null}, {"内ﾊｾﾞID", db::Null}}).substr(12, 3), "010");  // Null matches nothing
    EXPECT_EQ(with({{"2工法ID", 2}})[11], c.letter_12);
    EXPECT_EQ(with({{"1工法ID", 2}})[11], c.letter_12 == 'h' ? 'H' : 'h');
    EXPECT_EQ(with({{"1工法ID", 5}, {"2工法ID", 2}})[11], 'a');  // inner FG is kind 2 on an elbow
    EXPECT_EQ(with({{"1工法ID", 10}})[11], 't');
  }
}

TEST_F(ElbowTest, Code18OneRecordForAnElbowWithoutStraightParts) {
  const Columns angle = {{"分割数", 4}, {"W1", 400}, {"W2", 400}, {"R1", 150}, {"R2", 550}, {"F1", 150}, {"F2", 150},
                         {"数量", 2}};
  EXPECT_EQ(One(angle), Image({
                            "001#####18bt0103",          // code 18
                            I16(40), I16(40),            // 16, 18: the straights of ends 1 and 2
                            I16(399), I16(202),          // 20, 22: W1, H1 corrected
                            I16(399), I16(202),          // 24, 26: W2, H2
                            I16(15),                     // 28: the bottom plate's rise
                            I16(30), I16(30),            // 30, 32: X = tan(11.25°) × (200 + 150) = 69.6 → 70, less 40
                            std::string("\x00\x00\x34\x85", 4),  // 34: 22.5, the piece angle, as MBF
                            I16(0), I16(0),              // 38, 40: end allowances of ends 2 and 1
                            Zero(2),                     // 42
                            I16(8),                      // 44: 4 pieces × 2
                        }));
  EXPECT_EQ(Quantity_Of(List_Entry(1)), 8);
  EXPECT_EQ(Label_Of(List_Entry(1)), Label("18角度指定エルボ２"));

  // A list quantity beyond one byte stops the run, naming it.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Elbow({{"分割数", 4}, {"F1", 100}, {"F2", 100}, {"数量", 70}});
  dialogs.Answer(vb::vbOK);
  Run();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(dialogs.Transcript().back().prompt.find("数量 280"), std::string::npos) << dialogs.Transcript().back().prompt;
}

TEST_F(ElbowTest, Code18SplitIntoEndPiecesAndTheMiddlePieces) {
  // 6 pieces of 15°: X = tan(7.5°) × (200 + 150) = 46.08 → 46. Straight parts 100 at end 1, 50 at end 2.
  const Columns split = {{"分割数", 6}, {"W1", 400}, {"W2", 400}, {"R1", 150}, {"R2", 550}, {"F1", 250}, {"F2", 200}};
  Elbow(split);
  Item("短管", {{"W1", 300}, {"H1", 200}, {"L1", 100}, {"1工法ID", 1}, {"2工法ID", 1}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 4U * 256);
  EXPECT_EQ(Record(inp, 1), Image({
                                "001#####18bt0103",
                                I16(140),            // 16: the straight part 100 and the straight 40 of end 1
                                I16(40),             // 18: the straight of end 2
                                I16(399), I16(202), I16(399), I16(202),
                                I16(0),              // 28: no rise on a piece
                                I16(6), I16(6),      // 30, 32: X 46 less the straights of the settings only
                                std::string("\x00\x00\x70\x84", 4),  // 34: 15.0 as MBF
                                I16(0), I16(0), Zero(2),
                                I16(1),              // 44: 数量
                            }));
  const std::string end2 = Record(inp, 2), middle = Record(inp, 3);
  EXPECT_EQ(end2.substr(0, 3), "002");
  EXPECT_EQ(Int16_At(end2, 16), 40);
  EXPECT_EQ(Int16_At(end2, 18), 90);  // 50 + 40
  EXPECT_EQ(Int16_At(end2, 44), 1);
  EXPECT_EQ(middle.substr(0, 3), "003");
  EXPECT_EQ(Int16_At(middle, 16), 40);
  EXPECT_EQ(Int16_At(middle, 18), 40);
  EXPECT_EQ(Int16_At(middle, 44), 4);  // the 6 pieces less the two end pieces
  // Sizes, X and the piece angle are the same in all three records.
  EXPECT_EQ(end2.substr(20, 24), Record(inp, 1).substr(20, 24));
  EXPECT_EQ(middle.substr(20, 24), Record(inp, 1).substr(20, 24));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Label_Of(List_Entry(n)), Label("18角度指定エルボ２"));
    EXPECT_EQ(List_Entry(n).substr(0, 55), List_Entry(1).substr(0, 55));
  }
  EXPECT_EQ(Quantity_Of(List_Entry(1)), 1);
  EXPECT_EQ(Quantity_Of(List_Entry(2)), 1);
  EXPECT_EQ(Quantity_Of(List_Entry(3)), 4);
  EXPECT_EQ(Record(inp, 4).substr(0, 10), "004#####71");  // the next item follows the group
  EXPECT_EQ(Tensou_Extra_Count, 2);

  // Only end 2 with a straight part, 数量 3: two records, the middle one (6 − 1) × 3.
  Data_Con.Execute("DELETE FROM Data_角_単体設定");
  Elbow({{"分割数", 6}, {"W1", 400}, {"R1", 150}, {"F1", 150}, {"F2", 200}, {"数量", 3}});
  const std::string two = Run();
  ASSERT_EQ(two.size(), 2U * 256);
  EXPECT_EQ(Int16_At(Record(two, 1), 18), 90);
  EXPECT_EQ(Int16_At(Record(two, 1), 44), 3);
  EXPECT_EQ(Int16_At(Record(two, 2), 44), 15);
  EXPECT_EQ(Quantity_Of(List_Entry(1)), 1);
  EXPECT_EQ(Quantity_Of(List_Entry(2)), 15);
  EXPECT_EQ(Tensou_Extra_Count, 1);
}

TEST_F(ElbowTest, ASplitElbowStartingAtRecord149EndsAt151) {
  Data_Con.BeginTrans();
  for (int i = 0; i < 148; ++i) Square("ｴﾙﾎﾞ");
  Data_Con.CommitTrans();
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET R1 = 0, R2 = 0, W1 = 300, W2 = 300, H1 = 200, H2 = 200");
  Elbow({{"分割数", 6}, {"W1", 400}, {"R1", 150}, {"F1", 250}, {"F2", 200}});
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 151U * 256);
  EXPECT_EQ(Record(inp, 148).substr(0, 10), "148#####14");
  EXPECT_EQ(Record(inp, 151).substr(0, 10), "151#####18");
  EXPECT_EQ(Quantity_Of(List_Entry(151)), 4);
}

TEST_F(ElbowTest, TheSelectorTriesTheJointFirstThenTheRadiiThenThePieces) {
  const struct {
    Columns columns;
    const char* code;
  } cases[] = {
      {{{"R1", 0}, {"分割数", 5}}, "12"},
      {{{"R2", 0}, {"分割数", 5}}, "13"},
      {{{"R1", 0}, {"R2", 0}, {"分割数", 5}}, "14"},
      {{{"分割数", 5}, {"F1", 100}, {"F2", 100}}, "18"},
      {{{"1工法ID", 13}, {"R1", 0}}, "A1"},
      {{{"1工法ID", 13}}, "27"},
  };
  for (const auto& c : cases) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Elbow(c.columns);
    const std::string inp = Run();
    ASSERT_EQ(inp.size(), 256U) << c.code;
    EXPECT_EQ(inp.substr(8, 2), c.code);
  }
}

TEST_F(ElbowTest, AnElbowWithOpeningsIsMarkedButWritesNoOpenings) {
  Opening(Elbow(), 1, 0, 0, 10, 10);
  const std::string rec = Record(Run(), 1);
  EXPECT_EQ(rec.substr(0, 10), "001####H11");
  EXPECT_EQ(Hole_Entry(1), Zero(256));
}

}  // namespace
}  // namespace mrx6::mrx4
