#include "mrx6/transfers/writers/silencer_elbow.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/writers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

// The shop's settings of these tests: 0.6t (板厚ＩＤ 2) widths +2 and heights +1 (その他); the silencer
// elbow's split size 900 with joints 11 and 12.
class SilencerElbowTest : public testing::WritersTest {
 protected:
  void SetUp() override {
    WritersTest::SetUp();
    Hosei_Tbl(5, 2) = 2, Hosei_Tbl(6, 2) = 1;
    TumaBun_Tbl[2] = 900, TumaBun_Tbl[8] = 11, TumaBun_Tbl[9] = 12;
  }
  std::string One(const std::string& shape, const Columns& columns) {
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Item(shape, {{"W1", 400}, {"W2", 400}, {"H1", 300}, {"H2", 250}, {"F1", 50}, {"F2", 70},
                                   {"分割数", 1}, {"1工法ID", 1}, {"2工法ID", 1}});
    for (const auto& [column, value] : columns) Column(id, column, value);
    const std::string inp = Run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(inp.size(), 256U);
    return inp.size() == 256U ? inp : std::string(256, '\0');
  }
};

TEST_F(SilencerElbowTest, Code23GoldenRecord) {
  EXPECT_EQ(One("消音ｴﾙﾎﾞ内Ｒ", {{"内貼ID", 1}, {"内ﾊｾﾞID", 2}}),
            Image({
                "001#####23bt0013",  // code 23, letter t, inner seam 2 at 14
                Zero(2),             // 16
                I16(25),             // 18: lining 25 for 内貼ID 1
                I16(402), I16(251),  // 20, 22: W2 + 2, H2 + 1
                I16(402),            // 24: W1 + 2
                I16(50), I16(50),    // 26, 28: F1 twice
                I16(25), I16(25), I16(25),  // 30-34: lining
                I16(301),            // 36: H1 + 1
                I16(25), I16(25),    // 38, 40: lining
                I16(0), I16(0),      // 42, 44: end allowances of ends 2 and 1
                I16(1),              // 46: 数量
                Zero(6),             // 48-53
                "1 ",                // 54: 400 + 400 + 100 = 900, not above the split size
                I16(11), I16(12),    // 56, 58: joints
                "1 ",                // 60: 分割数
                "t ",                // 62: split through a straight
                I16(30),             // 64: the straight of end 1 (30 for these codes)
                I16(50),             // 66
            }));
  EXPECT_EQ(Label_Of(List_Entry(1)), std::string(vb::ToCP932("23消音エルボ (内Ｒ)").substr(0, 18)));
}

TEST_F(SilencerElbowTest, LiningSeamFlagSplitAndLetterByCode) {
  for (const auto& [shape, lining_1, at18_1, seam2, seam1] :
       {std::tuple{"消音ｴﾙﾎﾞ内Ｒ", 25, 25, '1', '0'}, std::tuple{"消音ｴﾙﾎﾞ内角", 25, 25, '0', '1'},
        std::tuple{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, -1, '0', '0'}}) {
    SCOPED_TRACE(shape);
    std::string rec = One(shape, {{"内貼ID", 1}, {"内ﾊｾﾞID", 2}});
    Expect_Fields(rec, {{18, at18_1}, {30, lining_1}, {40, lining_1}});
    EXPECT_EQ(rec[14], seam2);
    rec = One(shape, {{"内貼ID", 2}, {"内ﾊｾﾞID", 1}});
    EXPECT_EQ(Int16_At(rec, 32), lining_1 == 0 ? 0 : 50);
    EXPECT_EQ(rec[14], seam1);
  }
  TumaBun_Tbl[2] = 899;
  EXPECT_EQ(One("消音ｴﾙﾎﾞ内角", {}).substr(54, 2), "2 ");
  EXPECT_EQ(One("消音ｴﾙﾎﾞ内角", {{"分割数", 2}}).substr(54, 2), "1 ");
  const std::string a = One("消音ｴﾙﾎﾞ内角", {{"分割工法1", 2}, {"分割鋼材ｻｲｽﾞ1", 3}});
  EXPECT_EQ(a.substr(62, 2), "a ");
  EXPECT_EQ(Int16_At(a, 64), 40);
  EXPECT_EQ(Int16_At(One("消音ｴﾙﾎﾞ内角", {{"1工法ID", 3}}), 64), 0);  // no straight on an FG end 1
  EXPECT_EQ(One("消音ｴﾙﾎﾞ内角", {{"2工法ID", 2}})[11], 'h');
}

}  // namespace
}  // namespace mrx6::mrx4
