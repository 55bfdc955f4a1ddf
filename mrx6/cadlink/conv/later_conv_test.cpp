// The later elbow, wrap and S-pipe rows of the conversion: the inner variable-angle elbow from its leg
// columns, the wraps merged from two bends, the S-pipes of the later and eight-digit codes, the S-pipe
// with an inner corner, and the silencer elbows; the members whose bends do not form are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/conv/conv_fixture.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {
namespace {

using LaterConvTest = testing::ConvTest;

Link_Member_Type Member(double code, double f1 = 0, double f2 = 0) {
  Link_Member_Type m;
  m.CADLink_BuzaiCode = code;
  m.Buzai_Fure_Fg1 = f1 != 0 ? 1 : 0;
  m.Buzai_Fure_Size1 = f1;
  m.Buzai_Fure_Size2 = f2;
  return m;
}

TEST_F(LaterConvTest, InnerVariableAngleElbowFromItsLegColumns) {
  // c = cos 60° = 0.5, t = tan 60° = 1.7321, h = tan 30° = 0.5774.
  const SizeConv_Result r = Convert(Member(10099), {{"L1", 500}, {"L2", 300}, {"WA", 300}, {"WB", 300}, {"ra", 60}});
  ASSERT_FALSE(r.Refused);
  const Link_Size_Type& s = r.Member.Link_Size;
  EXPECT_NEAR(s.La, 635.09, 0.01);  // (500 + 300 / 0.5) / 1.7321
  EXPECT_NEAR(s.Lb, 750.56, 0.01);  // (300 + 500 / 0.5) / 1.7321
  EXPECT_NEAR(s.T1, 673.21, 0.01);  // ((750.56 + 300) / 0.5 − (635.09 + 300)) / 1.7321
  EXPECT_NEAR(s.T2, 473.21, 0.01);  // ((635.09 + 300) / 0.5 − (750.56 + 300)) / 1.7321
  EXPECT_NEAR(s.Ri, 519.62, 0.01);  // 300 / 0.5774
  EXPECT_NEAR(s.Ro, 819.62, 0.01);  // 473.21 / 0.5774
  EXPECT_EQ(s.L1, 500);
  EXPECT_EQ(s.L2, 300);
  EXPECT_EQ(s.Lx, 0);
  EXPECT_EQ(s.T3, s.Ri);
  // An empty L2 column stays 0: the smaller leg gives no radius.
  EXPECT_EQ(Convert(Member(10099), {{"L1", 500}, {"WA", 300}, {"WB", 300}, {"ra", 60}}).Member.Link_Size.Ri, 0);
  // 0°, 90° and 180° divide by 0: refused, never a non-finite size.
  for (double ra : {0.0, 90.0, 180.0})
    EXPECT_TRUE(Convert(Member(10099), {{"L1", 500}, {"L2", 300}, {"WA", 300}, {"WB", 300}, {"ra", ra}}).Refused) << ra;
}

TEST_F(LaterConvTest, WrapsMergeTwoBends) {
  // 40101: HA 300, HB 300, HC 400 (widths and heights change places); Lb 1000 for both bends.
  const auto wrap = [&](double f2) {
    return Convert(Member(40101, 150, f2), {{"WA", 300}, {"WB", 300}, {"WC", 400}, {"HA", 500}, {"HB", 500}, {"HC", 500},
                                            {"Lb", 1000}, {"LX1", 300}, {"NC", 500}, {"LX2", 200}});
  };
  const SizeConv_Result a = wrap(-100);
  ASSERT_FALSE(a.Refused);
  const Link_Size_Type& s = a.Member.Link_Size;
  EXPECT_EQ(s.HB, 300);
  EXPECT_EQ(s.HC, 400);
  EXPECT_EQ(s.WA, 500);
  EXPECT_EQ(s.LY1, 200);  // first bend: Lx = 100 + 400 − 300
  EXPECT_EQ(s.Ly, 100);   // and Ly = 200 + 300 − 400
  EXPECT_EQ(s.LX1, 50);   // second bend: Lx 150, its rise 150 + 300 − 400
  EXPECT_EQ(s.R3, 1100);  // the first bend's Ri: (200² + 1000² − 2·400·200) / 800
  EXPECT_NEAR(s.Ri, 1554.17, 0.01);  // the second's: (150² + 1000² − 2·300·150) / 600
  EXPECT_EQ(s.Ld, 1000);  // 300 + 500 + 200
  const SizeConv_Result b = wrap(250);
  EXPECT_EQ(b.Member.Link_Size.LY1, 250);
  EXPECT_EQ(b.Member.Link_Size.Ly, 150);
  // The saved record is the first bend's.
  EXPECT_EQ(a.Link_Save.Link_Size.Lx, 200);
  EXPECT_EQ(a.Link_Save.Link_Size.Ri, 1100);

  // 10020201: the offsets from the columns Lx and Ly; the first bend over Lc − Nb, the second over La − NA.
  const SizeConv_Result c =
      Convert(Member(10020201), {{"Lx", 200}, {"Ly", 150}, {"WA", 300}, {"WB", 300}, {"WC", 400}, {"La", 1000},
                                 {"Lc", 800}, {"NA", 100}, {"Nb", 100}});
  ASSERT_FALSE(c.Refused);
  const Link_Size_Type& w = c.Member.Link_Size;
  EXPECT_EQ(w.R3, 462.5);   // (200² + 700² − 2·400·200) / 800
  EXPECT_EQ(w.Ri, 1237.5);  // (150² + 900² − 2·300·150) / 600
  EXPECT_EQ(w.LY1, 200);
  EXPECT_EQ(w.Ly, 100);
  EXPECT_EQ(w.LX1, 50);
  EXPECT_EQ(w.R7, c.Link_Save.Link_Size.Ro);
  // A wrap whose bend has no run divides by 0: refused.
  EXPECT_TRUE(Convert(Member(10020201), {{"WA", 300}, {"WB", 400}, {"WC", 400}, {"La", 1000}, {"Lc", 800}}).Refused);
}

TEST_F(LaterConvTest, LaterSPipes) {
  // 10020101: an empty Ri column leaves 0, Ro goes to R3 and Ro keeps the first step's value.
  const SizeConv_Result a = Convert(Member(10020101), {{"Ro", 300}, {"WA", 400}, {"WB", 300}, {"La", 1200}, {"NA", 100},
                                                       {"Nb", 100}, {"Lx", -50}});
  ASSERT_FALSE(a.Refused);
  EXPECT_EQ(a.Member.Link_Size.Ri, 0);
  EXPECT_EQ(a.Member.Link_Size.R3, 300);
  EXPECT_EQ(a.Member.Link_Size.Ro, 300);
  EXPECT_EQ(a.Member.Link_Size.Lx, -50);  // the plain read keeps the sign
  EXPECT_EQ(a.Member.Link_Size.Ly, 50);   // −50 + 400 − 300
  EXPECT_EQ(a.Member.Link_Size.Lb, 1000);
  EXPECT_EQ(a.Link_FureDir, 1);
  // 10070501 leaves the direction as it was.
  EXPECT_EQ(Convert(Member(10070501), {{"WA", 400}, {"WB", 300}, {"La", 1200}}, 7).Link_FureDir, 7);
  // 10020301: the tangent lengths over Lb = 1500 − 200 − 300, then Lb = La; the angles are not kept.
  const SizeConv_Result q = Convert(Member(10020301), {{"La", 1500}, {"L1", 200}, {"L3", 300}, {"WA", 400}, {"WB", 400},
                                                       {"Lx", 100}, {"NA", 50}, {"Nb", 50}});
  ASSERT_FALSE(q.Refused);
  EXPECT_EQ(q.Member.Link_Size.Lb, 1500);
  EXPECT_EQ(q.Member.Link_Size.Ri, 0);
  EXPECT_EQ(q.Member.Link_Size.NA, 0);
  EXPECT_EQ(q.Member.Link_Size.Nb, 0);
  EXPECT_GT(q.Member.Link_Size.L2, 200);  // a tangent length added to the straight end
  EXPECT_EQ(q.Link_FureDir, 1);
}

TEST_F(LaterConvTest, EightDigitSPipes) {
  const auto row = std::initializer_list<std::pair<const char*, double>>{
      {"La", 1500}, {"NA", 200}, {"Nb", 300}, {"Lx", 400}, {"WA", 500}, {"WB", 400}};
  const SizeConv_Result a = Convert(Member(99910101, 80), row, 7);
  ASSERT_FALSE(a.Refused);
  EXPECT_EQ(a.Member.Link_Size.Lb, 1000);
  EXPECT_EQ(a.Member.Link_Size.Ly, 500);
  EXPECT_EQ(a.Member.Link_Size.Ri, 475);  // (400² + 1000² − 2·500·400) / 1600
  EXPECT_EQ(a.Link_FureDir, 0);
  // Both corners square: Lb = La, no bends, and no offset needed.
  const SizeConv_Result b = Convert(Member(99910103), row);
  ASSERT_FALSE(b.Refused);
  EXPECT_EQ(b.Member.Link_Size.Lb, 1500);
  EXPECT_EQ(b.Member.Link_Size.Ly, 500);
  EXPECT_EQ(b.Member.Link_Size.Ri, 0);
  // The codes with bends and no offset are refused, and a good one after a refused one gets its radii.
  for (double code : {99910101.0, 99910102.0, 99950301.0, 99950302.0}) EXPECT_TRUE(Convert(Member(code), row).Refused) << code;
  EXPECT_EQ(Convert(Member(99950301, 80), row).Member.Link_Size.Ri, 475);
}

// The S-pipe with an inner corner: each bend's tangent T = r·tan(A/2), so L1 = T + NA and Ro = L1 / tan(A/2)
// = r + NA / tan(A/2); the straight run uses at least 30 for NA, the radius is the width below La − NA − Nb.
TEST_F(LaterConvTest, SPipeWithAnInnerCorner) {
  const struct {
    double wa, r1;
  } cases[] = {{300, 300}, {1400, 1345}};  // 1400 ≥ 1380: the straight run 1500 − 30 − 100, less 25
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wa);
    const SizeConv_Result r = Convert(Member(99910102, 80), {{"La", 1500}, {"NA", 20}, {"Nb", 100}, {"Lx", 200},
                                                             {"WA", c.wa}, {"WB", 300}});
    ASSERT_FALSE(r.Refused);
    const Link_Size_Type& s = r.Member.Link_Size;
    ASSERT_GT(s.A2, 0);
    ASSERT_LT(s.A2, 90);
    const double half = std::tan(s.A2 / 2 / 180 * PI);
    EXPECT_NEAR(s.L1, c.r1 * half + 20, 1e-6);
    EXPECT_NEAR(s.Ro, c.r1 + 20 / half, 1e-6);
    const double half4 = std::tan(s.A4 / 2 / 180 * PI);
    EXPECT_NEAR(s.R4, 300 + 100 / half4, 1e-6);
  }
  // A radius larger than the straight run puts the far end inside the arc: no tangent, refused.
  EXPECT_TRUE(Convert(Member(99910102, 80), {{"La", 600}, {"Lx", 600}, {"WA", 590}, {"WB", 590}}).Refused);
}

TEST_F(LaterConvTest, LaterSilencerElbows) {
  const auto row = std::initializer_list<std::pair<const char*, double>>{
      {"Lx", 1000}, {"Ly", 800}, {"NA", 200}, {"Nb", 300}, {"TW", 50}, {"Ri", 120}, {"HA", 400}};
  const Link_Size_Type a = Convert(Member(10010701), row).Member.Link_Size;
  EXPECT_EQ(a.La, 200);
  EXPECT_EQ(a.Lb, 300);
  EXPECT_EQ(a.NA, 50);
  EXPECT_EQ(a.HB, 400);
  EXPECT_EQ(a.Ri, 550);  // min(1000 − 300, 800 − 200) − 50
  EXPECT_EQ(Convert(Member(10011301), row).Member.Link_Size.Ri, 120);
}

}  // namespace
}  // namespace mrx6
