// The S-pipe and wrap conversion rows: the offset rule and its direction, the S-pipes with radius and
// with square bends, and the two wraps.
#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/conv/conv_fixture.h"

namespace mrx6 {
namespace {

class SPipeConvTest : public testing::ConvTest {
 protected:
  static SizeConv_Result Convert(const Link_Member_Type& m, std::initializer_list<std::pair<const char*, double>> columns) {
    return ConvTest::Convert(m, columns, 7);  // 7: the direction an earlier member left
  }
  static Link_Member_Type Member(double code, double g1 = 0, double f1 = 0) {
    Link_Member_Type m;
    m.CADLink_BuzaiCode = code;
    m.Buzai_Fure_Fg1 = g1;
    m.Buzai_Fure_Size1 = f1;
    return m;
  }
};

TEST_F(SPipeConvTest, OffsetRuleAndDirection) {
  const struct {
    double g1, f, lx, ly;
    int16_t dir;
  } cases[] = {
      {1, 150, 150, 250, 1},   // Ly = Lx + 300 - 200
      {1, -150, 50, 150, 0},   // Lx = 150 + 200 - 300
      {2, -150, 50, 150, 1},
      {2, 150, 150, 250, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.g1) + " " + std::to_string(c.f));
    const SizeConv_Result r = Convert(Member(20001, c.g1, c.f), {{"WA", 300}, {"WB", 200}, {"La", 1200}, {"NA", 100}, {"Nb", 100}});
    ASSERT_FALSE(r.Refused);
    EXPECT_EQ(r.Member.Link_Size.Lx, c.lx);
    EXPECT_EQ(r.Member.Link_Size.Ly, c.ly);
    EXPECT_EQ(r.Link_FureDir, c.dir);
    EXPECT_EQ(r.Member.Link_Size.Lb, 1000);  // La - NA - Nb
  }
}

// An S-pipe without an offset is refused, whatever an earlier member left on the entry form.
TEST_F(SPipeConvTest, AnSPipeWithoutAnOffsetIsRefused) {
  const SizeConv_Result r = Convert(Member(20001, 1, 0), {{"WA", 300}, {"WB", 200}, {"La", 1200}, {"Lx", 80}});
  EXPECT_TRUE(r.Refused);
  EXPECT_EQ(r.Link_FureDir, 7);  // the direction of the member before stays
  const SizeConv_Result good = Convert(Member(20001, 1, 150), {{"WA", 300}, {"WB", 200}, {"La", 1200}});
  EXPECT_FALSE(good.Refused);
}

TEST_F(SPipeConvTest, RadiiGivenByTheCADReplaceTheComputedOnes) {
  const SizeConv_Result computed = Convert(Member(20015, 1, 150), {{"WA", 300}, {"WB", 200}, {"La", 1200}});
  const SizeConv_Result given = Convert(Member(20015, 1, 150), {{"WA", 300}, {"WB", 200}, {"La", 1200}, {"Ri", 400}, {"Ro", 0}});
  ASSERT_FALSE(given.Refused);
  EXPECT_EQ(given.Member.Link_Size.Ri, 400);
  EXPECT_EQ(given.Member.Link_Size.R3, computed.Member.Link_Size.R3);  // a column Ro of 0 keeps the computed R3
}

TEST_F(SPipeConvTest, SquareBends) {
  const SizeConv_Result r = Convert(Member(20011, 1, 150), {{"WA", 300}, {"WB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 150}});
  ASSERT_FALSE(r.Refused);
  const Link_Size_Type& s = r.Member.Link_Size;
  EXPECT_EQ(s.L1, 100);
  EXPECT_EQ(s.L3, 150);
  EXPECT_EQ(s.Lb, 1000);  // 750 while the tangents were worked out, La at the end
  EXPECT_EQ(s.Ri, 0);
  EXPECT_GT(s.L2, 100);
  EXPECT_GT(s.L4, 150);
}

TEST_F(SPipeConvTest, Wraps) {
  Link_Member_Type m = Member(20003);
  m.Buzai_Agari_Fg1 = 3;
  m.Buzai_Agari_Size1 = 999;
  // Width and height change places: WA is the column HA, WC the column HC; LX1 = (500 - 300) / 2.
  const SizeConv_Result r = Convert(m, {{"HA", 300}, {"HC", 500}, {"WA", 200}, {"WC", 200}});
  EXPECT_EQ(r.Member.Link_Size.WA, 300);
  EXPECT_EQ(r.Member.Link_Size.HA, 200);
  EXPECT_EQ(r.Member.Link_Size.LX1, 100);

  Link_Member_Type radius = Member(20002, 0, 150);
  radius.Buzai_Fure_Size2 = 120;
  const SizeConv_Result w = Convert(radius, {{"WA", 300}, {"WB", 300}, {"WC", 300}, {"HA", 400}, {"HB", 400}, {"HC", 400},
                                             {"LX1", 500}, {"NC", 300}, {"LX2", 400}, {"NA", 100}});
  ASSERT_FALSE(w.Refused);
  EXPECT_EQ(w.Member.Link_Size.Ld, 1200);   // 500 + 300 + 400
  EXPECT_EQ(w.Member.Link_Size.LY1, 120);   // the first bend's offset
  EXPECT_EQ(w.Link_Save.Link_Size.Lx, 120);
}

}  // namespace
}  // namespace mrx6
