// The radius and bend procedures and the elbow and variable-elbow conversion rows.
#include "mrx6/cadlink/conv/bend_procs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/cadlink/conv/conv_fixture.h"

namespace mrx6 {
namespace {

class BendTest : public testing::ConvTest {
 protected:
  static Link_Size_Type Convert(double code, std::initializer_list<std::pair<const char*, double>> columns,
                                bool* refused = nullptr) {
    Link_Member_Type m;
    m.CADLink_BuzaiCode = code;
    const SizeConv_Result r = ConvTest::Convert(m, columns);
    if (refused) *refused = r.Refused;
    return r.Member.Link_Size;
  }
};

TEST_F(BendTest, ElbowRadii) {
  double inner = 0, outer = 0;
  Buzai_ElbowR(10011, 300, 500, 80, 120, inner, outer);  // max(80, 300 / 2) = 150; 300 + 150
  EXPECT_EQ(inner, 150);
  EXPECT_EQ(outer, 450);
  Buzai_ElbowR(10011, 100, 120, 40, 60, inner, outer);  // max(40, 50) = 50, under the minimum 100
  EXPECT_EQ(inner, 100);
  EXPECT_EQ(outer, 200);
  Buzai_ElbowR(50002, 100, 120, 40, 60, inner, outer);  // a branch: the minimum is 50
  EXPECT_EQ(inner, 50);
  EXPECT_EQ(outer, 150);
  EXPECT_EQ(Buzai_OuterR(0, 250, 200), 200);
  EXPECT_EQ(Buzai_OuterR(150, 250, 200), 350);
}

TEST_F(BendTest, SBendArcs) {
  const struct {
    double p1, ri;
  } cases[] = {
      {100, 75},  // (160000 + 40000 - 80000) / 1600
      {150, 0},   // 50, not over 50
      {200, 0},   // 25, after R4 used it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p1);
    Link_Size_Type s;
    s.Lb = 200;
    s.Lx = 400;
    s.Ly = 400;
    Buzai_SKanR(s, c.p1, 100);
    EXPECT_DOUBLE_EQ(s.Ri, c.ri);
  }
  Link_Size_Type s;
  s.Lb = 200;
  s.Lx = 400;
  s.Ly = 400;
  Buzai_SKanR(s, 200, 100);
  // R4 with Ri 25: sin A1 = 200 / (200 + 50) = 0.8; (200 - 25 x 0.8) / 0.8 = 225.
  EXPECT_NEAR(s.R4, 225, 1e-9);
  // No offset to divide by: the bend is not defined.
  s.Lx = 0;
  EXPECT_THROW(Buzai_SKanR(s, 100, 100), SizeConv_Undefined);
}

TEST_F(BendTest, TangentLengthRadius) {
  double total = 0, angle = 0;
  // W 500 and C 400: r = Int(0.9 x 400) = 360; W 300: r = 300. A bend of offset 100 over 400 forms either way.
  Buzai_TangentLen(500, 100, 400, 50, total, angle);
  EXPECT_GT(total, 50);
  Buzai_TangentLen(300, 100, 400, 0, total, angle);
  EXPECT_GT(total, 0);
  EXPECT_THROW(Buzai_TangentLen(0, 100, 400, 0, total, angle), SizeConv_Undefined);
}

TEST_F(BendTest, ElbowCodes) {
  const struct {
    double code;
    std::initializer_list<std::pair<const char*, double>> columns;
    double ri, ro;
  } cases[] = {
      {10011, {{"WA", 400}, {"WB", 300}, {"Lx", 500}, {"Ly", 250}}, 250, 550},  // max(250, 150, 100); 300 + 250
      {10011, {{"WA", 150}, {"WB", 150}}, 100, 250},
      {10004, {{"WA", 400}, {"WB", 300}, {"Lx", 500}, {"Ly", 250}}, 250, 0},
      {10005, {{"WA", 400}, {"WB", 300}, {"Ri", 200}}, 0, 300},
      {10012, {{"WA", 300}, {"WB", 500}, {"Ri", 150}}, 150, 450},
      {10012, {{"WA", 300}, {"WB", 500}}, 0, 300},
      {10010601, {{"WA", 300}, {"WB", 500}, {"Ri", 150}, {"Ro", 400}}, 0, 0},
      {10006, {{"WA", 300}, {"WB", 500}, {"Ri", 150}, {"Ro", 400}}, 150, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Link_Size_Type s = Convert(c.code, c.columns);
    EXPECT_EQ(s.Ri, c.ri);
    EXPECT_EQ(s.Ro, c.ro);
    EXPECT_EQ(s.T3, c.ri);
  }
}

TEST_F(BendTest, VariableElbows) {
  // 45°, Ri 200, widths 300: La = Lb = 200, T1 = T2 = 500 (1 / cos 45° - 1) / tan 45° = 500 tan 22.5°, so
  // T4 = 500, and Ro = 500 (Ri + WA = 500 is not greater).
  const Link_Size_Type s = Convert(10001, {{"ra", 45}, {"Ri", 200}, {"WA", 300}, {"WB", 300}, {"La", 100}, {"Lb", 120}});
  EXPECT_EQ(s.Lx, 100);
  EXPECT_EQ(s.Ly, 120);
  EXPECT_EQ(s.La, 200);
  EXPECT_EQ(s.Lb, 200);
  EXPECT_NEAR(s.T1, 500 * std::tan(22.5 / 180 * PI), 1e-9);
  EXPECT_EQ(s.Ro, 500);
  EXPECT_EQ(Convert(10103, {{"ra", 45}, {"Ri", 200}, {"WA", 300}, {"WB", 300}}).Ri, 1);
  EXPECT_EQ(Convert(10101, {{"ra", 45}, {"Ri", 200}, {"WA", 300}, {"WB", 300}}).Ro, 0);
  // No angle, or 90° for a code that keeps its variable form: refused.
  bool refused = false;
  Convert(10009, {{"Ri", 200}, {"WA", 300}, {"WB", 300}}, &refused);
  EXPECT_TRUE(refused);
  Convert(10100, {{"ra", 90}, {"Ri", 200}, {"WA", 300}, {"WB", 300}}, &refused);
  EXPECT_TRUE(refused);
}

TEST_F(BendTest, VariableAngleElbows) {
  // Centre-line legs 500 and 500, widths 300, 45°: La = Lb = (500 + 500 / cos 45°) / tan 45° - 150.
  const double la = 500 + 500 / std::cos(PI / 4) - 150;
  Link_Size_Type s = Convert(10010102, {{"Lx", 500}, {"Ly", 500}, {"WA", 300}, {"WB", 300}, {"ra", 45}});
  EXPECT_NEAR(s.La, la, 1e-9);
  EXPECT_NEAR(s.Lb, la, 1e-9);
  EXPECT_EQ(s.L3, 500);
  // L1 = L2 = La (√2 - 1) and tan 22.5° = √2 - 1, so Ri = La; T1 = T2 = (La + 300)(√2 - 1), so T4 = La + 300,
  // which Ri + WA does not exceed: Ro = La + 300.
  EXPECT_NEAR(s.Ri, la, 1e-9);
  EXPECT_NEAR(s.Ro, la + 300, 1e-9);
  EXPECT_EQ(Convert(10010902, {{"Lx", 500}, {"Ly", 500}, {"WA", 300}, {"WB", 300}, {"ra", 45}}).Ri, 1);
  s = Convert(10011102, {{"Lx", 500}, {"Ly", 500}, {"WA", 300}, {"WB", 300}, {"ra", 45}});
  EXPECT_EQ(s.Ri, 1);
  EXPECT_EQ(s.Ro, 0);
  // By its bend radius: the first step's inner radius comes back, the legs are the bend radius.
  s = Convert(99910001, {{"Ri", 150}, {"Ro", 400}, {"WA", 300}, {"WB", 300}, {"ra", 45}});
  EXPECT_EQ(s.Ri, 150);
  EXPECT_EQ(s.Ld, 150);
  EXPECT_EQ(s.La, 400);
  EXPECT_EQ(s.Lb, 400);
  // At the inner line, with no first leg: T3 = min(0, L2) / tan 22.5° = 0.
  s = Convert(99950210, {{"Ly", 300}, {"WA", 300}, {"WB", 300}, {"ra", 45}});
  EXPECT_EQ(s.L1, 0);
  EXPECT_EQ(s.Ri, 0);
  // 90° or no angle: refused.
  bool refused = false;
  Convert(10010102, {{"Lx", 500}, {"Ly", 500}, {"WA", 300}, {"WB", 300}, {"ra", 90}}, &refused);
  EXPECT_TRUE(refused);
  Convert(99950210, {{"Ly", 300}, {"WA", 300}, {"WB", 300}}, &refused);
  EXPECT_TRUE(refused);
}

TEST_F(BendTest, SilencerElbows) {
  // Legs change places: Ly 800, Lx 600; La 100, Lb 150, NA = TW 50; Ri = min(800 - 100, 600 - 150) - 50.
  const Link_Size_Type s =
      Convert(10007, {{"Lx", 800}, {"Ly", 600}, {"NA", 100}, {"Nb", 150}, {"TW", 50}, {"HA", 300}, {"Ri", 120}});
  EXPECT_EQ(s.Ly, 800);
  EXPECT_EQ(s.Lx, 600);
  EXPECT_EQ(s.La, 100);
  EXPECT_EQ(s.Lb, 150);
  EXPECT_EQ(s.NA, 50);
  EXPECT_EQ(s.HB, 300);
  EXPECT_EQ(s.Ri, 400);
  EXPECT_EQ(Convert(10013, {{"Lx", 800}, {"Ly", 600}, {"NA", 100}, {"Nb", 150}, {"TW", 50}, {"Ri", 120}}).Ri, 120);
}

}  // namespace
}  // namespace mrx6
