// The branch rows of the conversion: two-way branches by the radius rule and by legs and angles, the
// three-way radius procedure and branches, the later and eight-digit two-way branches; empty radius and
// leg columns keep the member, undefined outlets refuse it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/conv/conv_fixture.h"

namespace mrx6 {
namespace {

using Columns = std::initializer_list<std::pair<const char*, double>>;

class BranchConvTest : public testing::ConvTest {
 protected:
  static SizeConv_Result Run(double code, Columns columns, double fure_kind2 = 0, double fure_size2 = 0) {
    Link_Member_Type m;
    m.CADLink_BuzaiCode = code;
    m.Buzai_Fure_Fg2 = fure_kind2;
    m.Buzai_Fure_Size2 = fure_size2;
    return Convert(m, columns);
  }
  static Link_Size_Type Sizes(double code, Columns columns, double fure_kind2 = 0, double fure_size2 = 0) {
    const SizeConv_Result r = Run(code, columns, fure_kind2, fure_size2);
    EXPECT_FALSE(r.Refused) << code;
    return r.Member.Link_Size;
  }
};

TEST_F(BranchConvTest, RadiusRuleBothOutletsCurved) {
  const Link_Size_Type s =
      Sizes(50002, {{"WA", 1000}, {"SB", 400}, {"WB", 300}, {"WC", 500}, {"HB", 200}, {"HC", 350}, {"x2", 250}, {"y2", 600}});
  EXPECT_EQ(s.NA, 400);
  EXPECT_EQ(s.Nb, 600);  // 1000 − 400
  EXPECT_EQ(s.WB, 500);  // the ends change places
  EXPECT_EQ(s.WC, 300);
  EXPECT_EQ(s.HB, 350);
  EXPECT_EQ(s.HC, 200);
  EXPECT_EQ(s.Ri, 200);  // max(min(250, 600), 400 / 2, 50) = 250, less 50 past 150
  EXPECT_EQ(s.T3, 200);
  EXPECT_EQ(s.Ro, 650);  // 400 + 250
  EXPECT_EQ(s.R3, 150);  // no x1, y1: max(0, 300 / 2, 50)
  EXPECT_EQ(s.R4, 450);  // 300 + 150
  // x2 30: max(30, 200) = 200 and Ro 600; the last step then lowers Ri to 150.
  const Link_Size_Type n = Sizes(50002, {{"WA", 1000}, {"SB", 400}, {"WB", 300}, {"WC", 500}, {"x2", 30}, {"y2", 600}});
  EXPECT_EQ(n.Ri, 150);
  EXPECT_EQ(n.Ro, 600);
}

// 50401 takes the CAD's radii, absolute, and the outer radii from them; an empty radius column keeps the
// rule's radius rather than ending the run.
TEST_F(BranchConvTest, RadiusRuleWithTheCadRadii) {
  const Columns base = {{"WA", 1000}, {"SB", 400}, {"WB", 300}, {"WC", 500}, {"x2", 250}, {"y2", 600}};
  Link_Row row;
  for (const auto& [c, v] : base) row.Set(c, v);
  Link_Member_Type m;
  m.CADLink_BuzaiCode = 50401;
  row.Set("Ri", -120);
  row.Set("Ro", 180);
  const Link_Size_Type s = Buzai_SizeConv(m, row, 0).Member.Link_Size;
  EXPECT_EQ(s.Ri, 120);  // kept past 150 or not: 50401 is not lowered
  EXPECT_EQ(s.Ro, 520);  // 120 + min(400, 500)
  EXPECT_EQ(s.R3, 180);
  EXPECT_EQ(s.R4, 480);  // 180 + min(600, 300)
  row.Set("Ri", 0);      // read without the test: 0 is the CAD's radius
  EXPECT_EQ(Buzai_SizeConv(m, row, 0).Member.Link_Size.Ro, 400);
  row.Set("Ri", std::nullopt);
  row.Set("Ro", std::nullopt);
  const SizeConv_Result e = Buzai_SizeConv(m, row, 0);
  ASSERT_FALSE(e.Refused);
  EXPECT_EQ(e.Member.Link_Size.Ri, 250);
  EXPECT_EQ(e.Member.Link_Size.Ro, 650);
  EXPECT_EQ(e.Member.Link_Size.R3, 150);
  EXPECT_EQ(e.Member.Link_Size.R4, 450);
}

TEST_F(BranchConvTest, RadiusRuleOneOutletStraight) {
  // WA 800, SB 300: Nb 300 feeds the straight outlet, NA 500 the curved one; WC 400.
  const struct {
    double code, kind, size, ly1, lx1;
  } offsets[] = {
      {50012, 3, 0, 200, -200},    // centred: WC / 2
      {50012, 2, -50, 150, -50},   // |−50| + 400 − 300, −|−50|
      {50012, 1, 30, 30, -70},     // 30, 300 − 400 + 30
      {50001, 3, 0, 0, -100},      // in line: Nb − WC, whatever the offset fields
      {50100, 2, -50, 0, -100},
  };
  for (const auto& o : offsets) {
    SCOPED_TRACE(o.code * 10 + o.kind);
    const Link_Size_Type s = Sizes(o.code, {{"WA", 800}, {"SB", 300}, {"WB", 500}, {"WC", 400}}, o.kind, o.size);
    EXPECT_EQ(s.Nb, 300);
    EXPECT_EQ(s.NA, 500);
    EXPECT_EQ(s.LY1, o.ly1);
    EXPECT_EQ(s.LX1, o.lx1);
  }
  // The curved outlet by the ordinary minimum: max(min(300, 0), 500 / 2, 100) = 250, Ro 750; 50012 is
  // lowered to 200 by the last step, 50100 takes the CAD's radius as it is and keeps Ro.
  const Columns row = {{"WA", 800}, {"SB", 300}, {"WB", 500}, {"WC", 400}, {"x1", 300}};
  EXPECT_EQ(Sizes(50012, row).Ri, 200);
  EXPECT_EQ(Sizes(50012, row).Ro, 750);
  const Link_Size_Type own = Sizes(50100, {{"WA", 800}, {"SB", 300}, {"WB", 500}, {"WC", 400}, {"x1", 300}, {"Ri", -80}});
  EXPECT_EQ(own.Ri, -80);
  EXPECT_EQ(own.Ro, 750);
  EXPECT_EQ(Sizes(50100, row).Ri, 250);  // no radius column: the rule's radius stands
}

TEST_F(BranchConvTest, StraightRemainderOfTheRSBranch) {
  const struct {
    double la, sa, kind, size, l2;
  } cases[] = {
      {2000, 0, 3, 0, 1000},   // 2000 − (300 + 500 + 200)
      {1000, 0, 3, 0, 0},      // 1000 is not above 1000
      {2000, 150, 3, 0, 150},  // the CAD's straight length
      {2000, 0, 1, 0, 0},      // Nb = WC and no offset: LX1 = LY1 = 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.la + c.sa + c.kind);
    const Link_Size_Type s = Sizes(50012, {{"WA", 900}, {"SB", 400}, {"WB", 500}, {"WC", 400}, {"x1", 300}, {"La", c.la},
                                           {"Sa", c.sa}}, c.kind, c.size);
    EXPECT_EQ(s.L2, c.l2);
  }
}

TEST_F(BranchConvTest, GivenAngleOneOutletStraight) {
  const Link_Size_Type s = Sizes(50011, {{"WA", 800}, {"SB", 300}, {"WB", 400}, {"WC", 400}, {"Lb", 300}, {"Lc", 200}});
  EXPECT_EQ(s.Nb, 300);
  EXPECT_EQ(s.NA, 500);
  EXPECT_EQ(s.Lx, -100);  // −(400 − 300)
  EXPECT_EQ(s.Ly, 0);
  EXPECT_DOUBLE_EQ(s.L1, 50);  // no angle: 300 + 200 − (500 + 400) / 2
  EXPECT_DOUBLE_EQ(s.L2, 0);
  // NA 400, WB 300, legs 200 and 100 at 45°: u = 100 / cos 45° + 200 = 341.42, w = u / tan 45° − 200,
  // z = √(w² + w²) − (√(2u²) − 100 − 150) = −32.84, y = z / sin 45°: L1 = w − y, L2 = √(y² − z²).
  const Link_Size_Type a = Sizes(50011, {{"WA", 700}, {"SB", 300}, {"WB", 300}, {"Lb", 200}, {"Lc", 100}, {"ra", 45}});
  EXPECT_NEAR(a.L1, 187.87, 0.005);
  EXPECT_NEAR(a.L2, 32.84, 0.005);
  // 50011 lowers the first step's radius; 50111 takes the CAD's, as it is, and keeps it.
  EXPECT_EQ(Sizes(50011, {{"WA", 800}, {"SB", 300}, {"Ri", 350}}).Ri, 300);
  EXPECT_EQ(Sizes(50111, {{"WA", 800}, {"SB", 300}, {"Ri", 350}}).Ri, 350);
  EXPECT_EQ(Sizes(50111, {{"WA", 800}, {"SB", 300}}).Ri, 0);  // an empty radius keeps the first step's 0
}

TEST_F(BranchConvTest, BothOutletsAngled) {
  const Link_Size_Type g = Sizes(50402, {{"L1", 100}, {"L2", 200}, {"L3", 300}, {"L4", 400}, {"Ri", -60}, {"Ro", 75}});
  EXPECT_EQ(g.L1, 300);
  EXPECT_EQ(g.L2, 400);
  EXPECT_EQ(g.L3, 100);
  EXPECT_EQ(g.L4, 200);
  EXPECT_EQ(g.Ri, -60);  // the CAD's radii as they are
  EXPECT_EQ(g.R3, 75);
  EXPECT_EQ(Sizes(50402, {{"Ri", 300}}).Ri, 300);  // not lowered
  const SizeConv_Result e = Run(50402, {{"L1", 100}, {"L3", 300}});
  ASSERT_FALSE(e.Refused);
  EXPECT_EQ(e.Member.Link_Size.L4, 0);
  EXPECT_EQ(e.Member.Link_Size.Ri, 0);
  EXPECT_EQ(e.Member.Link_Size.R3, 0);

  // 50016: both outlets 400 wide into 300, legs 200 and 100 at 45°, each gives 187.87 and 32.84.
  const Link_Size_Type k = Sizes(50016, {{"WA", 800}, {"SB", 400}, {"WB", 300}, {"WC", 300}, {"L1", 200}, {"L2", 100},
                                         {"L3", 200}, {"L4", 100}, {"ra1", 45}, {"RA2", 45}, {"Ri", 350}});
  EXPECT_EQ(k.NA, 400);
  EXPECT_EQ(k.Nb, 400);
  for (double v : {k.L1, k.L3}) EXPECT_NEAR(v, 187.87, 0.005);
  for (double v : {k.L2, k.L4}) EXPECT_NEAR(v, 32.84, 0.005);
  EXPECT_EQ(k.Ri, 300);  // the first step's 350, lowered
  EXPECT_EQ(Sizes(50016, {{"ra", 45}}).ra, 45);  // no ra1: the first step's angle
  EXPECT_EQ(Sizes(50016, {{"ra", 45}, {"ra1", 30}}).ra, 30);
}

// An outlet angle whose tangent has no value gives no lengths: the member is refused, the run goes on.
TEST_F(BranchConvTest, AngledOutletAtARightAngleIsRefused) {
  const Columns right = {{"WA", 700}, {"SB", 300}, {"WB", 300}, {"Lb", 200}, {"Lc", 100}, {"ra", 90}};
  EXPECT_TRUE(Run(50011, right).Refused);
  EXPECT_TRUE(Run(50111, {{"WA", 700}, {"SB", 300}, {"Lb", 200}, {"ra", 180}}).Refused);
  EXPECT_TRUE(Run(50016, {{"WA", 800}, {"SB", 400}, {"L3", 200}, {"ra1", 45}, {"RA2", 90}}).Refused);
  EXPECT_FALSE(Run(50016, {{"WA", 800}, {"SB", 400}, {"L3", 200}, {"ra1", 45}, {"RA2", 89.5}}).Refused);
  // 50402 works out no lengths: the angle does not matter.
  EXPECT_FALSE(Run(50402, {{"ra1", 90}, {"RA2", 90}}).Refused);
}

TEST_F(BranchConvTest, ThreeWayRadiiAtTheRightAngle) {
  const struct {
    double n, w, x, y, inner, outer;
  } cases[] = {
      {400, 500, 300, 500, 250, 650},  // e 300, limit 700: 250 + 400
      {400, 300, 100, 500, 100, 400},  // e 100, limit 400: 100 + 400 is past it
      {400, 500, 0, 0, 0, 400},        // no offsets: the smaller width
      {400, 500, 1.5, 800, 1, 401.5},  // inner 1: the limit
      {400, 500, 149.9, 800, 149, 549},
      {400, 500, 150, 800, 100, 500},  // from 150 up, 50 less
      {400, 500, 200.7, 800, 150, 550},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    double inner = -1, outer = -1;
    Buzai_SanmataR(c.n, c.w, c.x, c.y, 90, inner, outer);
    EXPECT_EQ(inner, c.inner);
    EXPECT_EQ(outer, c.outer);
  }
  // Only the right angle is specified: another one is no guess.
  for (double angle : {45.0, 89.999, 0.0}) {
    double inner = 0, outer = 0;
    EXPECT_THROW(Buzai_SanmataR(400, 500, 300, 500, angle, inner, outer), SizeConv_Undefined) << angle;
  }
}

TEST_F(BranchConvTest, ThreeWayBranches) {
  const Columns row = {{"WA", 1200}, {"SD", 400}, {"SB", 300}, {"WB", 700}, {"WC", 900}, {"WD", 600},
                       {"HB", 310}, {"HC", 320}, {"HD", 330}, {"x2", 300}, {"y2", 500}, {"x1", 100},
                       {"y1", 500}, {"Sa", 250}, {"Ta", 120}};
  const Link_Size_Type s = Sizes(40001, row);
  EXPECT_EQ(s.NA, 400);
  EXPECT_EQ(s.SB, 300);
  EXPECT_EQ(s.Nb, 500);  // 1200 − 400 − 300
  EXPECT_EQ(s.WB, 600);  // column WD
  EXPECT_EQ(s.WC, 700);  // column WB
  EXPECT_EQ(s.WD, 900);  // column WC
  EXPECT_EQ(s.HB, 330);
  EXPECT_EQ(s.HC, 310);
  EXPECT_EQ(s.HD, 320);
  EXPECT_EQ(s.Lc, 250);
  EXPECT_EQ(s.Ly, 280);  // 900 − 120 − 500
  EXPECT_EQ(s.Lx, -120);
  EXPECT_EQ(s.ra, 90);
  EXPECT_EQ(s.RA2, 90);
  EXPECT_EQ(s.Ri, 250);  // NA 400, WB 600, offsets 300 and 500: kept by 40001
  EXPECT_EQ(s.Ro, 650);
  EXPECT_EQ(s.R3, 100);  // SB 300, WC 700, offsets 100 and 500
  EXPECT_EQ(s.R4, 400);
  const Link_Size_Type r = Sizes(40004, row);
  EXPECT_EQ(r.Ri, 200);  // 250 lowered
  EXPECT_EQ(r.R3, 500);  // SB + the lowered Ri

  // 40011: NA 400 with WB 500 (column WC) and candidates L3 200, L4 600 (ordinary minimum 100).
  const Columns radii = {{"WA", 1200}, {"SD", 400}, {"SB", 300}, {"WB", 700}, {"WC", 500}, {"WD", 400}, {"Lx", 100},
                         {"L1", 120}, {"L2", 200}, {"L3", 200}, {"L4", 600}, {"ra1", 30}, {"RA2", 60}};
  const Link_Size_Type t = Sizes(40011, radii);
  EXPECT_EQ(t.WB, 500);
  EXPECT_EQ(t.WC, 400);
  EXPECT_EQ(t.WD, 700);
  EXPECT_EQ(t.Ly, 100);  // 700 − 100 − 500
  EXPECT_EQ(t.RA2, 30);
  EXPECT_EQ(t.ra, 60);
  EXPECT_EQ(t.Ri, 200);
  EXPECT_EQ(t.Ro, 600);
  EXPECT_EQ(t.R3, 150);  // SB 300, WC 400, candidates 120 and 200: max(120, 150)
  EXPECT_EQ(t.R4, 450);
  Link_Row with_cad;
  for (const auto& [c, v] : radii) with_cad.Set(c, v);
  with_cad.Set("Ro", 250);
  with_cad.Set("Ri", 300);
  Link_Member_Type m;
  m.CADLink_BuzaiCode = 40011;
  const Link_Size_Type c = Buzai_SizeConv(m, with_cad, 0).Member.Link_Size;
  EXPECT_EQ(c.Ri, 250);  // the CAD's Ro
  EXPECT_EQ(c.Ro, 600);
  EXPECT_EQ(c.R3, 300);  // the CAD's Ri
  EXPECT_EQ(c.R4, 450);
}

TEST_F(BranchConvTest, LaterTwoWayBranches) {
  const Link_Size_Type s = Sizes(271201, {{"WA", 800}, {"SB", 300}, {"Lx", -100}, {"Ly", 400}, {"L1", -10}, {"L4", 20}});
  EXPECT_EQ(s.NA, 300);
  EXPECT_EQ(s.Nb, 500);
  EXPECT_EQ(s.Lx, -100);  // the sign kept
  EXPECT_EQ(s.Ly, 400);
  EXPECT_EQ(s.LX1, 400);
  EXPECT_EQ(s.LY1, 400);
  EXPECT_EQ(s.L1, -10);
  EXPECT_EQ(s.L4, 20);
  const Link_Size_Type e = Sizes(271201, {{"WA", 800}, {"NA", 250}, {"Lx", 60}});
  EXPECT_EQ(e.NA, 250);   // no SB: the first step's NA
  EXPECT_EQ(e.Nb, 550);
  EXPECT_EQ(e.Lx, 60);
  EXPECT_EQ(e.LX1, 0);    // empty legs keep the cleared record, the run goes on
  EXPECT_EQ(e.L2, 0);

  const Link_Size_Type r = Sizes(10050101, {{"WA", 800}, {"SB", 300}, {"Ri", 200}, {"L1", 120}, {"L2", -5}});
  EXPECT_EQ(r.Nb, 300);
  EXPECT_EQ(r.NA, 500);
  EXPECT_EQ(r.Ri, 150);  // lowered by the last step
  EXPECT_EQ(r.L1, 120);
  EXPECT_EQ(r.L2, 0);
}

TEST_F(BranchConvTest, EightDigitTwoWayBranches) {
  const Link_Size_Type s = Sizes(10050201, {{"WA", 800}, {"SB", 300}, {"WB", 500}, {"WC", 300}, {"Ly", 80}, {"L3", 400},
                                            {"L4", -150}, {"L1", 200}, {"L2", 250}});
  EXPECT_EQ(s.NA, 500);
  EXPECT_EQ(s.Nb, 300);
  EXPECT_EQ(s.WB, 300);   // column WC
  EXPECT_EQ(s.WC, 500);   // column WB
  EXPECT_EQ(s.Lx, 400);
  EXPECT_EQ(s.Ly, -150);  // a non-zero read keeps the sign
  EXPECT_EQ(s.LX1, 200);
  EXPECT_EQ(s.LY1, 250);
  EXPECT_EQ(s.Ri, 150);   // max(min(400, −150), 300 / 2); exactly 150 is not lowered
  EXPECT_EQ(s.Ro, 450);
  EXPECT_EQ(s.R3, 200);   // max(200, 150)
  EXPECT_EQ(s.R4, 500);
  EXPECT_EQ(Sizes(10050301, {{"Ly", 80}, {"L4", 0}}).Ly, 80);  // L4 0: the first step's Ly
  // The branch minimum 50 for these codes: NA 80, WB 300, candidates 40 and 30 give max(30, 40) = 40.
  EXPECT_EQ(Sizes(10050302, {{"WA", 380}, {"SB", 300}, {"WC", 300}, {"L3", 40}, {"L4", 30}}).Ri, 50);

  const Link_Size_Type k = Sizes(10050202, {{"WA", 800}, {"SB", 300}, {"L1", 1}, {"L2", 2}, {"L3", 3}, {"L4", 4},
                                            {"ra", 45}, {"Ri", 120}});
  EXPECT_EQ(k.L1, 3);
  EXPECT_EQ(k.L2, 4);
  EXPECT_EQ(k.L3, 1);
  EXPECT_EQ(k.L4, 2);
  EXPECT_EQ(k.ra, 45);  // no ra1: the first step's angle
  EXPECT_EQ(k.RA2, 0);
  EXPECT_EQ(k.Ri, 120);  // the first step's radius
  EXPECT_EQ(Sizes(10050202, {{"ra", 45}, {"ra1", 30}, {"RA2", 60}}).RA2, 60);

  EXPECT_EQ(Sizes(10055101, {{"WA", 800}, {"SB", 300}, {"WB", 250}, {"Ly", 100}}).LY1, 150);  // 100 + 300 − 250
  EXPECT_EQ(Sizes(10055101, {{"WA", 800}, {"SB", 300}, {"WB", 500}, {"Ly", 100}}).LY1, -100);
}

TEST_F(BranchConvTest, SecondReadingTwoWayBranches) {
  const struct {
    double la, lx1, l2;
  } cases[] = {{2000, 100, 1100}, {900, 100, 0}, {2000, 0, 0}};  // 2000 − (400 + 300 + 200)
  for (const auto& c : cases) {
    SCOPED_TRACE(c.la + c.lx1);
    const Link_Size_Type s =
        Sizes(99950701, {{"WA", 800}, {"SB", 300}, {"WB", 400}, {"x1", 300}, {"La", c.la}, {"LX1", c.lx1}});
    EXPECT_EQ(s.L2, c.l2);
    EXPECT_EQ(s.NA, 500);
    EXPECT_EQ(s.Ri, 200);  // max(min(300, 0), 400 / 2), not lowered
    EXPECT_EQ(s.Ro, 600);
  }
  // The ordinary minimum 100: NA 100 and WB 400 give max(0, 50).
  EXPECT_EQ(Sizes(99950701, {{"WA", 300}, {"SB", 200}, {"WB", 400}}).Ri, 100);

  for (double code : {99950702.0, 99950703.0}) {
    SCOPED_TRACE(code);
    const Link_Size_Type s = Sizes(code, {{"NA", 300}, {"Nb", 400}, {"Lx", 50}, {"LX1", 60}, {"Ly", -30}, {"LY1", -20},
                                          {"R1", 200}, {"R2", 500}, {"R3", 250}, {"R4", 650}});
    EXPECT_EQ(s.Ly, -30);
    EXPECT_EQ(s.LY1, -20);
    EXPECT_EQ(s.Ri, 200);  // the CAD's radii, not lowered
    EXPECT_EQ(s.Ro, 500);
    EXPECT_EQ(s.R3, 250);
    EXPECT_EQ(s.R4, 650);
    EXPECT_EQ(s.T4, 500);
  }
}

}  // namespace
}  // namespace mrx6
