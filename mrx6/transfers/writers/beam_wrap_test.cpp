#include "mrx6/transfers/writers/beam_wrap.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the beam
// wrap's 共板 straight 35.
class BeamWrapTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    ChokuSun_Tbl[6] = 35;
  }
  std::string One(const std::string& shape, std::initializer_list<std::pair<const char*, db::Value>> columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 300}, {"H1", 400}, {"F1", 100}, {"F2", 120}, {"L1", 200}, {"L2", 250},
                                   {"L3", 300}, {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    return Record(inp, 1);
  }
};

TEST_F(BeamWrapTest, Code72GoldenRecordAndItsSplitJoint) {
  EXPECT_EQ(One("ﾊﾘﾏｷ_R", {}), Image({
                                   "001#####72bt0103",  // code 72, letter t, no rib, 0.6t
                                   I16(35), I16(35),    // 16, 18: the straights of both plain ends
                                   I16(402),            // 20: H1 400 with the width correction 2
                                   I16(301),            // 22: W1 300 with the height correction 1
                                   I16(402),            // 24: H1 again
                                   I16(100),            // 26: F1
                                   I16(200), I16(250),  // 28, 30: L1, L2
                                   I16(402),            // 32: H1 again
                                   I16(120),            // 34: F2
                                   I16(300),            // 36: L3
                                   I16(0), I16(0),      // 38, 40: end allowances
                                   I16(1),              // 42: 数量
                                   "1 ",                // 44
                                   "t ",                // 46: split through a straight
                                   I16(35),             // 48: the straight of end 1
                                   I16(-1),             // 50: −1 for "t", unlike the elbow's −2
                               }));
  const std::string a = One("ﾊﾘﾏｷ_R", {{"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", 7}, {"ﾘﾌﾞＩＤ", 1}});
  EXPECT_EQ(a.substr(12, 3), "110");
  EXPECT_EQ(a.substr(46, 2), "a ");
  EXPECT_EQ(Int16_At(a, 48), 65);
  EXPECT_EQ(Int16_At(a, 50), -2);
  EXPECT_EQ(Label_Of(List_Entry(1)).substr(0, vb::ToCP932("72梁巻き").size()), vb::ToCP932("72梁巻き"));
}

TEST_F(BeamWrapTest, Code73GoldenRecordWithDifferencesOfTheSizesAsEntered) {
  EXPECT_EQ(One("ﾊﾘﾏｷ_両角", {{"H1", 300}, {"F1", 50}, {"H3", 200}, {"H2", 250}, {"F2", 30}, {"W2", 320}, {"W3", 500},
                             {"F3", 100}, {"F4", 200}, {"ﾘﾌﾞＩＤ", 2}}),
            Image({
                "001#####73bt1113",  // code 73, flags: seam 1, always, rib
                I16(35), I16(35),    // 16, 18: straights
                I16(302), I16(301),  // 20, 22: H1 + 2, W1 + 1
                I16(252), I16(321),  // 24, 26: H2 + 2, W2 + 1
                I16(202), I16(501),  // 28, 30: H3 + 2, W3 + 1
                I16(150),            // 32: H1 300 + F1 50 − H3 200, uncorrected
                I16(80),             // 34: H2 250 + F2 30 − H3 200
                I16(200), I16(250), I16(300),  // 36-40: L1, L2, L3
                I16(100),            // 42: W3 500 − (W1 300 + F3 100)
                I16(-20),            // 44: W3 500 − (W2 320 + F4 200), as it comes out
                I16(0), I16(0),      // 46, 48: end allowances
                I16(1),              // 50: 数量
                I16(-1), I16(-1), I16(-1), I16(-1),  // 52-58
                "1t",                // 60
            }));
  EXPECT_EQ(One("ﾊﾘﾏｷ_両角", {{"分割工法1", 2}, {"ﾊｾﾞＩＤ", db::Null}}).substr(60, 2), "1a");
  EXPECT_EQ(Record(Bytes(Src() / "Inpfile.ent"), 1).substr(12, 3), "010");
}

TEST_F(BeamWrapTest, EndLettersAndStraightsByTheEndKindPair) {
  for (const auto& [koho1, koho2, letter, c1, c2] :
       {std::tuple{1, 2, 'H', 35, 0}, std::tuple{2, 1, 'h', 0, 35}, std::tuple{3, 8, 'a', 0, 0}, std::tuple{1, 1, 't', 35, 35}}) {
    for (const char* shape : {"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_両角"}) {
      SCOPED_TRACE(std::string(shape) + letter);
      const std::string rec = One(shape, {{"1工法ID", koho1}, {"2工法ID", koho2}});
      EXPECT_EQ(rec[11], letter);
      EXPECT_EQ(Int16_At(rec, 16), c1);
      EXPECT_EQ(Int16_At(rec, 18), c2);
    }
  }
}

}  // namespace
}  // namespace mrx6::mrx4
