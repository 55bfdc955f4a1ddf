#include "mrx6/sketch/arc_division.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace {

constexpr double Tol = 1e-9;

class ArcDivision : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Sketch_State(); }

  // Piece k of the N pieces of the elbow entered, from end 1's top offset, into the part's block of
  // development sizes.
  void Divide(double N, double k) { Arc_Div_Calc(N, k, entered, Tenchi_Top[0], Part_Block); }
  Item_Size Part_Block{};

  // The elbow entered.
  void Elbow(double w1, double h1, double w2, double h2, double f1, double f2, double r1, double sita1,
             double sita2) {
    entered[Sym::W1] = w1;
    entered[Sym::H1] = h1;
    entered[Sym::W2] = w2;
    entered[Sym::H2] = h2;
    entered[Sym::F1] = f1;
    entered[Sym::F2] = f2;
    entered[Sym::R1] = r1;
    entered[Sym::Sita1] = sita1;
    entered[Sym::Sita2] = sita2;
  }

  Item_Size entered{};
};

// Two pieces of 45 degrees of an elbow 300 wide with inner radius 150: each piece is a 45-degree elbow
// with inner tangent 150 tan 22.5, outer lengths (300 + 150) tan 22.5 and outer radius 450.
TEST_F(ArcDivision, TwoEqualPiecesOfAnEvenElbow) {
  Elbow(300, 400, 300, 400, 500, 600, 150, 45, 45);
  const double t = 150 * std::tan(M_PI / 8);
  const double x = 450 * std::tan(M_PI / 8);
  Part_Block[Sym::F1] = 99;

  Divide(2, 1);
  const Item_Size& d = Part_Block;
  EXPECT_EQ(d[Sym::W1], 300);
  EXPECT_EQ(d[Sym::W2], 300);
  EXPECT_EQ(d[Sym::H1], 400);
  EXPECT_EQ(d[Sym::H2], 400);
  EXPECT_EQ(d[Sym::R1], 150);
  EXPECT_NEAR(d[Sym::R2], 450, Tol);
  EXPECT_EQ(d[Sym::Sita1], 45);
  EXPECT_EQ(d[Sym::F1], 0);
  EXPECT_EQ(d[Sym::F2], 0);
  // The first piece carries the leg F2 - R1 = 450 on C1 and C5.
  EXPECT_NEAR(d[Sym::C1], 450 + t, Tol);
  EXPECT_NEAR(d[Sym::C2], t, Tol);
  EXPECT_NEAR(d[Sym::C5], 450 + x, Tol);
  EXPECT_NEAR(d[Sym::C6], x, Tol);

  Divide(2, 2);
  // The last piece carries the leg F1 - R1 = 350 on C2 and C6.
  EXPECT_NEAR(d[Sym::C1], t, Tol);
  EXPECT_NEAR(d[Sym::C2], 350 + t, Tol);
  EXPECT_NEAR(d[Sym::C5], x, Tol);
  EXPECT_NEAR(d[Sym::C6], 350 + x, Tol);
  EXPECT_NEAR(d[Sym::R2], 450, Tol);
  EXPECT_EQ(d[Sym::Sita1], 45);
}

// Three pieces of 30 degrees narrowing from 300 to 200 with inner radius 100. The joints lie at 30 and
// 60 degrees; the width there is the elbow's overrun (Erubo_Overrun(200, 300, 100, angle)):
//   f = 200 + 100 = 300, g = 300 + 100 - 300 = 100, s = 100 sin a;
//   30: sqrt(300^2 - 50^2) + 100 cos 30 - 100 = 295.804 + 86.603 - 100 = 282.41 -> 282
//   60: sqrt(300^2 - 86.603^2) + 100 cos 60 - 100 = 287.228 + 50 - 100 = 237.23 -> 237
TEST_F(ArcDivision, JointWidthsFollowTheOverrunAtTheJointAngles) {
  Elbow(300, 400, 200, 400, 300, 300, 100, 30, 30);
  double widths[][2] = {{300, 282}, {282, 237}, {237, 200}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    Divide(3, k);
    EXPECT_EQ(Part_Block[Sym::W1], widths[k - 1][0]);
    EXPECT_EQ(Part_Block[Sym::W2], widths[k - 1][1]);
    EXPECT_EQ(Part_Block[Sym::Sita1], 30);  // the middle piece takes 90 - 30 - 30
  }
}

TEST_F(ArcDivision, HeightsAreSpreadByPieceCount) {
  struct Case {
    double h2;
    double joints[3];
  } cases[] = {
      {300, {450, 400, 350}},  // d = 200 / 4 = 50
      {290, {448, 396, 344}},  // d = Int(210 / 4) = 52; the last piece runs from 344 to 290
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h2);
    Elbow(300, 500, 300, c.h2, 300, 300, 100, 20, 20);
    double start = 500;
    for (int k = 1; k <= 4; ++k) {
      Divide(4, k);
      const double end = k == 4 ? c.h2 : c.joints[k - 1];
      EXPECT_EQ(Part_Block[Sym::H1], start) << k;
      EXPECT_EQ(Part_Block[Sym::H2], end) << k;
      start = end;
    }
  }
}

// Slots 52 and 53 carry the piece's top and bottom steps, negated.
TEST_F(ArcDivision, TopAndBottomStepsOfThePieces) {
  // Top offset 100 over 3 pieces of an even-height elbow: 33, 33 and the rest 34; the bottom steps
  // equal the top steps when the height does not change.
  Elbow(300, 400, 300, 400, 300, 300, 100, 30, 30);
  Tenchi_Top[0] = 100;
  double steps3[] = {33, 33, 34};
  for (int k = 1; k <= 3; ++k) {
    Divide(3, k);
    EXPECT_EQ(Part_Block[52], -steps3[k - 1]) << k;
    EXPECT_EQ(Part_Block[53], -steps3[k - 1]) << k;
  }
  // Top offset -1 over 4: Int(-0.25) = -1 three times, the rest +2. A negative top subtracts the step's
  // size from the height change: bottom steps -1, -1, -1 and -2.
  Elbow(300, 400, 300, 400, 300, 300, 100, 20, 20);
  Tenchi_Top[0] = -1;
  double top4[] = {-1, -1, -1, 2};
  double bottom4[] = {-1, -1, -1, -2};
  for (int k = 1; k <= 4; ++k) {
    Divide(4, k);
    EXPECT_EQ(Part_Block[52], -top4[k - 1]) << k;
    EXPECT_EQ(Part_Block[53], -bottom4[k - 1]) << k;
  }
  // With a height change 500 -> 300 over 2 pieces and top offset 40: top steps 20, 20; bottom steps
  // 20 + (400 - 500) = -80 and 20 + (300 - 400) = -80.
  Elbow(300, 500, 300, 300, 300, 300, 100, 45, 45);
  Tenchi_Top[0] = 40;
  Divide(2, 1);
  EXPECT_EQ(Part_Block[52], -20);
  EXPECT_EQ(Part_Block[53], 80);
}

// The rule holds past five pieces. Six pieces of an elbow 300 wide, inner radius 100, first and last
// angle 15: the four between share 90 - 30 = 60, 15 each, so every piece is a 15-degree elbow with inner
// tangent 100 tan 7.5, outer lengths (300 + 100) tan 7.5 and outer radius 400. The height 600 -> 300
// falls Int(300 / 6) = 50 a piece; the top offset 100 rises Int(100 / 6) = 16 on the first five and the
// rest 20 on the last; the legs F2 - R1 = 200 and F1 - R1 = 100 go to the first and the last piece.
TEST_F(ArcDivision, SixPiecesShareTheMiddleAngleEvenly) {
  Elbow(300, 600, 300, 300, 200, 300, 100, 15, 15);
  Tenchi_Top[0] = 100;
  const double t = 100 * std::tan(M_PI / 24), x = 400 * std::tan(M_PI / 24);
  const Item_Size& d = Part_Block;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    Divide(6, k);
    EXPECT_EQ(d[Sym::Sita1], 15);
    EXPECT_EQ(d[Sym::W1], 300);
    EXPECT_EQ(d[Sym::W2], 300);
    EXPECT_EQ(d[Sym::H1], 600 - 50 * (k - 1));
    EXPECT_EQ(d[Sym::H2], k == 6 ? 300 : 600 - 50 * k);
    EXPECT_NEAR(d[Sym::R2], 400, Tol);
    EXPECT_NEAR(d[Sym::C1], (k == 1 ? 200 : 0) + t, Tol);
    EXPECT_NEAR(d[Sym::C2], (k == 6 ? 100 : 0) + t, Tol);
    EXPECT_NEAR(d[Sym::C5], (k == 1 ? 200 : 0) + x, Tol);
    EXPECT_NEAR(d[Sym::C6], (k == 6 ? 100 : 0) + x, Tol);
    EXPECT_EQ(d[52], k == 6 ? -20 : -16);
  }
}

// The division rule, worked out by hand for every count from two to twelve on a narrowing elbow (500 to
// 300 wide, inner radius 800): the first piece takes θ1, the last θ2 and the pieces between share the rest
// of the right angle evenly. A joint lies where the pieces before it end, and its width is where the ray
// from the bend's centre at the joint's angle meets the outer edge, taken down to the whole millimetre.
// The outer edge of the narrowing elbow is the arc of radius W2 + R1 = 1100 about a centre 200 (W1 - W2)
// along the direction of end 1, so it leaves end 1 at 500 wide. The counts of two to five read as the
// counts above them do.
TEST_F(ArcDivision, EveryCountSharesTheMiddleAngleEvenly) {
  struct Case {
    int n;
    double sita1, sita2;
    std::vector<double> angles;
  } cases[] = {
      {2, 30, 60, {30, 60}},
      {3, 10, 20, {10, 60, 20}},
      {4, 10, 20, {10, 30, 30, 20}},
      {5, 10, 20, {10, 20, 20, 20, 20}},
      {5, 18, 18, {18, 18, 18, 18, 18}},  // as a new five-piece elbow starts: 90 / 5 in both boxes
      {6, 10, 20, {10, 15, 15, 15, 15, 20}},
      {8, 10, 20, {10, 10, 10, 10, 10, 10, 10, 20}},
      {12, 10, 20, {10, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 20}},
  };
  const double w1 = 500, w2 = 300, r1 = 800, f1 = 900, f2 = 1000;
  const double centre = w1 - w2, outer = w2 + r1;
  auto joint_width = [&](double degrees) {
    const double a = degrees * M_PI / 180;
    return std::floor(centre * std::cos(a) + std::sqrt(outer * outer - std::pow(centre * std::sin(a), 2)) - r1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pieces " + std::to_string(c.n));
    Elbow(w1, 400, w2, 400, f1, f2, r1, c.sita1, c.sita2);
    double at = 0, start = w1, sweep = 0;
    for (int k = 1; k <= c.n; ++k) {
      SCOPED_TRACE(k);
      Divide(c.n, k);
      const Item_Size& d = Part_Block;
      const double phi = c.angles[static_cast<std::size_t>(k - 1)];
      at += phi;
      const double end = k == c.n ? w2 : joint_width(at);
      EXPECT_EQ(d[Sym::Sita1], phi);
      EXPECT_EQ(d[Sym::W1], start);
      EXPECT_EQ(d[Sym::W2], end);
      const double t = r1 * std::tan(phi * M_PI / 360);
      EXPECT_NEAR(d[Sym::C1], (k == 1 ? f2 - r1 : 0) + t, 1e-9);
      EXPECT_NEAR(d[Sym::C2], (k == c.n ? f1 - r1 : 0) + t, 1e-9);
      EXPECT_EQ(d[Sym::R1], r1);
      sweep += d[Sym::Sita1];
      start = end;
    }
    EXPECT_NEAR(sweep, 90, 1e-9);
  }
}

// Six, eight and twelve pieces of an elbow 400 wide with inner radius 800, legs F1 1000 and F2 1100, as a
// new divided elbow starts (90 / N in both angle boxes), put back together in plan: the inner edge of each
// piece is its two tangents turned by the piece's angle, and walked piece after piece from the straight
// leg at end 1 it runs along the inner arc and leaves on the leg at end 2, where the undivided elbow's
// inner edge leaves. The outer edges do the same on the outer arc of radius 1200, and the pieces' arcs
// add up to the elbow's quarter arcs. The height falls from 600 to 300 and the top rises by 100 over the
// pieces, each piece starting where the one before ends.
TEST_F(ArcDivision, ThePiecesOfALongDivisionCloseOnTheElbow) {
  const double w = 400, r1 = 800, f1 = 1000, f2 = 1100, h1 = 600, h2 = 300;
  for (int n : {2, 3, 4, 5, 6, 8, 12}) {
    SCOPED_TRACE("pieces " + std::to_string(n));
    Reset_Sketch_State();
    Elbow(w, h1, w, h2, f1, f2, r1, 90.0 / n, 90.0 / n);
    Tenchi_Top[0] = 100;
    // The walks start on end 1's straight leg, heading along it, the bend's centre at the origin.
    struct Walk {
      double x, y, heading = 90;
      void Go(double len) {
        x += len * std::cos(heading * M_PI / 180);
        y += len * std::sin(heading * M_PI / 180);
      }
    } in{r1, -(f2 - r1)}, out{w + r1, -(f2 - r1)};
    double inner_arc = 0, outer_arc = 0, height = h1, top = 0;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      Divide(n, k);
      const Item_Size& d = Part_Block;
      const double phi = d[Sym::Sita1];
      in.Go(d[Sym::C1]);
      in.heading += phi;
      in.Go(d[Sym::C2]);
      out.Go(d[Sym::C5]);
      out.heading += phi;
      out.Go(d[Sym::C6]);
      inner_arc += d[Sym::R1] * phi * M_PI / 180;
      outer_arc += d[Sym::R2] * phi * M_PI / 180;
      EXPECT_EQ(d[Sym::W1], w);
      EXPECT_EQ(d[Sym::W2], w);
      EXPECT_EQ(d[Sym::H1], height);
      height = d[Sym::H2];
      top -= d[52];
    }
    EXPECT_NEAR(in.x, -(f1 - r1), 1e-6);
    EXPECT_NEAR(in.y, r1, 1e-6);
    EXPECT_NEAR(out.x, -(f1 - r1), 1e-6);
    EXPECT_NEAR(out.y, w + r1, 1e-6);
    EXPECT_NEAR(in.heading, 180, 1e-9);
    EXPECT_NEAR(inner_arc, r1 * M_PI / 2, 1e-6);
    EXPECT_NEAR(outer_arc, (w + r1) * M_PI / 2, 1e-6);
    EXPECT_EQ(height, h2);
    EXPECT_EQ(top, 100);
  }
}

TEST_F(ArcDivision, LaterPiecesReadTheTableOfPieceOne) {
  Elbow(300, 400, 300, 400, 300, 300, 100, 45, 45);
  Divide(2, 1);
  entered[Sym::W2] = 999;  // read again only when piece 1 is prepared
  Divide(2, 2);
  EXPECT_EQ(Part_Block[Sym::W2], 300);
  EXPECT_THROW(Divide(1, 1), std::out_of_range);
  EXPECT_THROW(Divide(3, 4), std::out_of_range);
}

TEST_F(ArcDivision, PreviewScaleBands) {
  struct Case {
    double a, b;
    double plain, wide, round;
  } cases[] = {
      {150, 0, 5.5, 4.5, 6},     {150.5, 0, 4.5, 3.5, 4.7}, {300, 0, 4.5, 3.5, 4.7},
      {300.5, 0, 3.4, 2.4, 4},   {500, 0, 3.4, 2.4, 4},     {500.5, 0, 2.8, 1.8, 2.8},
      {1000, 0, 2.8, 1.8, 2.8},  {1000.5, 0, 2.6, 1.6, 2},  {1500, 0, 2.6, 1.6, 2},
      {1500.5, 0, 2, 1.3, 1.5},  {100, 800, 2.8, 1.8, 2.8}, {800, 100, 2.8, 1.8, 2.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(Preview_Scale(c.a, c.b), c.plain);
    EXPECT_EQ(Preview_Scale2(c.a, c.b), c.wide);
    EXPECT_EQ(Preview_Scale_Maru(c.a, c.b), c.round);
  }
}

}  // namespace
}  // namespace mrx6
