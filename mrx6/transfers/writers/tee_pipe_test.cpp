#include "mrx6/transfers/writers/tee_pipe.h"

#include <gtest/gtest.h>

#include <vector>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"

namespace mrx6::mrx4 {
namespace {


// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the T-pipe's
// 共板 straight 40.
class TeePipeTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[7] = 40;
  }
  // A T-pipe of W 300/250/200, H1 150, L 500/450, F 400/350, three plain ends, with these columns.
  double Tee(const std::string& shape, const Columns& columns, const char* nbr1 = "SA") {
    const double id = Item(shape, {{"W1", 300}, {"W2", 250}, {"W3", 200}, {"H1", 150}, {"L1", 500}, {"L2", 450},
                                   {"F1", 400}, {"F2", 350}, {"1工法ID", 1}, {"2工法ID", 1}, {"3工法ID", 1}}, nbr1);
    for (const auto& [column, value] : columns) Column(id, column, value);
    return id;
  }
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    Tee(shape, columns);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(TeePipeTest, Code74And75GoldenRecords) {
  EXPECT_EQ(One("T管両R", {{"R1", 100}, {"R2", 80}, {"内ﾊｾﾞID", 2}}),
            Image({
                "001#####74bt0113",  // code 74, sub-code "11" → t, inner seam 2 at 14
                I16(300),            // 16: the larger of F1 − R 100 (the larger radius) and the straight 40 of end 3
                I16(370),            // 18: side A (end 2): the larger of L2 − R2 and 40
                I16(202), I16(151),  // 20, 22: W3 + 2, H1 + 1
                I16(252), I16(302),  // 24, 26: W2, W1 (+ 2)
                I16(80),             // 28: L2 − 370
                I16(50),             // 30: F2 − 300
                I16(100),            // 32: L1 − 400
                I16(400),            // 34: side B (end 1): the larger of L1 − R1 and 40
                I16(0), I16(0),      // 36, 38: end allowances
                Zero(2),             // 40
                I16(1),              // 42: 数量
                I16(100),            // 44: F1 − 300
            }));
  EXPECT_EQ(One("T管両R", {{"R1", 0}, {"R2", 0}, {"内ﾊｾﾞID", 1}}),
            Image({
                "001#####75bt0113",  // code 75: inner seam 1 goes to 14 here
                Zero(4),             // 16-19: no straights
                I16(202), I16(151), I16(252), I16(302),
                I16(450), I16(350),  // 28, 30: L2, F2 as they are
                I16(500),            // 32: L1
                Zero(2),             // 34
                I16(0), I16(0), Zero(2), I16(1),
                I16(400),            // 44: F1
            }));
}

TEST_F(TeePipeTest, Code76SidesByTheRadius) {
  std::string rec = One("T管両R", {{"R1", 0}, {"R2", 50}});
  EXPECT_EQ(rec.substr(8, 2), "76");
  Expect_Fields(rec, {{16, 300}, {18, 0}, {24, 302}, {26, 252}, {28, 500}, {30, 400}, {32, 450}, {34, 400}, {44, 350}});
  rec = One("T管両R", {{"R1", 50}, {"R2", 0}, {"内ﾊｾﾞID", 1}});
  EXPECT_EQ(rec.substr(8, 2), "76");
  EXPECT_EQ(rec.substr(12, 3), "110");
  Expect_Fields(rec, {{16, 350}, {18, 0}, {24, 252}, {26, 302}, {28, 450}, {30, 350}, {32, 500}, {34, 450}, {44, 400}});
}

TEST_F(TeePipeTest, Codes77To79SidesByTheTaper) {
  std::string rec = One("T管Rﾃｰﾊﾟｰ", {{"R1", 100}, {"R2", 100}, {"C2", 60}, {"内ﾊｾﾞID", 2}});
  EXPECT_EQ(rec.substr(8, 2), "77");
  EXPECT_EQ(rec.substr(12, 3), "011");
  Expect_Fields(rec, {{16, 40}, {18, 390}, {24, 252}, {26, 302}, {28, 60}, {30, 310}, {32, 100}, {34, 400}, {44, 360}});
  // Both tapers: the writer takes C2's side.
  Expect_Fields(One("T管ﾃｰﾊﾟｰR", {{"R1", 100}, {"R2", 100}, {"C1", 50}, {"C2", 60}}), {{18, 390}, {24, 252}});
  rec = One("T管ﾃｰﾊﾟｰR", {{"R1", 100}, {"R2", 100}, {"C1", 60}});
  Expect_Fields(rec, {{18, 440}, {24, 302}, {26, 252}, {28, 60}, {30, 360}, {32, 100}, {34, 350}, {44, 310}});

  rec = One("T管Rﾃｰﾊﾟｰ", {{"C1", 60}, {"R2", 0}});
  EXPECT_EQ(rec.substr(8, 2), "78");
  Expect_Fields(rec, {{16, 40}, {18, 440}, {24, 302}, {26, 252}, {28, 60}, {30, 360}, {32, 450}, {34, 0}, {44, 310}});
  rec = One("T管Rﾃｰﾊﾟｰ", {{"C2", 50}, {"R1", 0}, {"R2", 100}});
  EXPECT_EQ(rec.substr(8, 2), "78");
  Expect_Fields(rec, {{18, 400}, {24, 252}, {26, 302}, {28, 50}, {30, 310}, {32, 500}, {44, 360}});

  rec = One("T管両ﾃｰﾊﾟｰ", {{"C1", 60}, {"C2", 50}, {"内ﾊｾﾞID", 1}});
  EXPECT_EQ(rec.substr(8, 5), "79bt1");
  EXPECT_EQ(rec.substr(14, 1), "0");
  Expect_Fields(rec, {{16, 40}, {18, 440}, {24, 302}, {26, 252}, {28, 60}, {30, 360}, {32, 50}, {34, 400}, {44, 310}});
  EXPECT_EQ(One("T管両ﾃｰﾊﾟｰ", {{"C1", 60}, {"C2", 50}, {"内ﾊｾﾞID", 2}}).substr(12, 3), "010");
}

TEST_F(TeePipeTest, ATeeWithoutItsSideIsNotWrittenAndListed) {
  // 77 without a taper, 78 with both tapers and no radius at end 2, a 両R with a negative and a Null radius.
  const double a = Tee("T管Rﾃｰﾊﾟｰ", {{"R1", 100}, {"R2", 100}}, "TA");
  const double b = Tee("T管ﾃｰﾊﾟｰR", {{"C1", 60}, {"C2", 50}, {"R2", 0}}, "TB");
  const double c = Tee("T管両R", {{"R1", -5}, {"R2", 50}}, "TC");
  const double d = Tee("T管両R", {{"R1", db::Null}, {"R2", 50}}, "TD");
  const double e = Tee("T管両R", {{"R1", 0}, {"R2", 0}}, "TE");
  const std::string inp = Run();
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(inp.size(), 256U);
  EXPECT_EQ(inp.substr(0, 10), "001#####75");  // the next item takes the record number
  EXPECT_EQ(List_Entry(1).substr(48, 2), "TE");
  EXPECT_EQ(result.kaku_ids, std::vector<double>{e});
  ASSERT_EQ(result.skipped.size(), 4U);
  EXPECT_EQ(result.skipped[0].id, a);
  EXPECT_EQ(result.skipped[0].writer, "Inp_TKan_ChokuR_77");
  EXPECT_EQ(result.skipped[1].id, b);
  EXPECT_EQ(result.skipped[1].writer, "Inp_TKan_ChokuKaku_78");
  EXPECT_EQ(result.skipped[2].id, c);
  EXPECT_EQ(result.skipped[2].writer, "");
  EXPECT_EQ(result.skipped[3].id, d);
}

TEST_F(TeePipeTest, EndLettersFromEnd3AndThePlainSides) {
  const struct {
    int koho1, koho2, koho3;
    const char* sub_code;
    char letter;
  } cases[] = {{1, 1, 1, "11", 't'}, {3, 3, 3, "22", 'a'}, {1, 3, 3, "21", 'h'},
               {3, 3, 1, "12", 'H'}, {1, 1, 0, "01", 't'}, {3, 3, 0, "02", 't'}, {6, 3, 1, "11", 't'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub_code);
    const std::string rec = One("T管両R", {{"R1", 0}, {"R2", 0}, {"1工法ID", c.koho1}, {"2工法ID", c.koho2}, {"3工法ID", c.koho3}});
    EXPECT_EQ(Inp_TKan_SetuCode(), c.sub_code);
    EXPECT_EQ(rec[11], c.letter);
  }
  // The larger allowance of the sides: E(1) 40 (angle 3), E(2) 0.
  EXPECT_EQ(Int16_At(One("T管両R", {{"R1", 0}, {"R2", 0}, {"1工法ID", 3}, {"1鋼材ｻｲｽﾞID", 3}}), 38), 40);
}

}  // namespace
}  // namespace mrx6::mrx4
