// The S-pipe sketch: the bend geometry it solves (middle straights, tangent lengths), the outline a shop
// can measure (each wall reaching the corners of end 2, every arc tangent where it leaves a straight or
// meets the other arc, the developed length as drawn), a run's display list on the entry form and the
// printed sheet in both orientations, and what it leaves for registration: slots, largest sizes,
// accessories, area, division joints and horizontal reinforcements.
#include "mrx6/figures/s_pipe/s_pipe_figure.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s_pipe/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/figure_dimlines.h"

namespace mrx6 {
namespace s_pipe_test {

const double Root3 = std::sqrt(3.0);
double Deg(double rad) { return rad * 180 / PI; }

// S管_R with unequal walls. Wall A: R1 + R4 = 1000 turns by 60° over the offset F1 = 1000 (1 - cos 60°)
// = 500 and the run L2 = 1000 sin 60°. Wall B (W1 400 to W2 300, so F2 = 600): R2 = R1 + W1 = 600 and
// R2 + R3 = (F2² + L2²) / (2 F2) = 925, turning by 2 atan(F2 / L2).
SPipe_Sizes R_Item() {
  SPipe_Sizes s;
  s.W1 = 400, s.H1 = 300, s.W2 = 300, s.H2 = 300;
  s.F1 = 500, s.F2 = 600, s.L2 = 500 * Root3, s.S1 = 100, s.S2 = 150, s.L1 = 250 + 500 * Root3;
  s.R1 = 200, s.SitaR1 = 60, s.R4 = 800, s.SitaR4 = 60;
  const double thetaB = 2 * Deg(std::atan(600 / (500 * Root3)));
  s.R2 = 600, s.R3 = 325, s.SitaR2 = s.SitaR3 = thetaB;
  return s;
}
// S管_R with equal walls: concentric bends, R1 + R4 = R2 + R3 = 1000.
SPipe_Sizes R_Equal_Item() {
  SPipe_Sizes s = R_Item();
  s.W1 = s.W2 = 300, s.F1 = s.F2 = 500;
  s.R2 = 500, s.R3 = 500, s.SitaR2 = s.SitaR3 = 60;
  return s;
}
// S管_ﾀｲｺ: each wall one arc of 800 over F = 800 (1 - cos 60°) = 400 and L2 = 800 sin 60°.
SPipe_Sizes Drum_Item() {
  SPipe_Sizes s;
  s.W1 = s.W2 = 300, s.H1 = s.H2 = 300, s.F1 = s.F2 = 400;
  s.L2 = 400 * Root3, s.S1 = s.S2 = 100, s.L1 = 200 + 400 * Root3;
  s.R2 = s.R4 = 800, s.SitaR2 = s.SitaR4 = 60;
  return s;
}
// S管_内角 at 45°: wall B's straights meet at (F1 + W1, C1) = (700, 500) and run on to the sharp corner
// (W2, L1 - S2) = (300, 900), 400 across over 400 along; wall A likewise from (400, 100) to (0, 500).
SPipe_Sizes Inner_Item() {
  SPipe_Sizes s;
  s.W1 = s.W2 = 300, s.H1 = s.H2 = 300, s.F1 = s.F2 = 400;
  s.L1 = 1000, s.L2 = 800, s.S1 = s.S2 = 100, s.C1 = s.C2 = 500;
  s.R2 = s.R4 = 300, s.SitaR2 = s.SitaR4 = 45;
  return s;
}
SPipe_Sizes Square_Item() {
  SPipe_Sizes s;
  s.W1 = s.W2 = 300, s.H1 = s.H2 = 300, s.F1 = s.F2 = 400, s.L1 = s.L2 = 1000;
  s.C1 = 100, s.C2 = 150, s.C3 = 120, s.C4 = 80;
  return s;
}
// S管_R_中直 with room for a middle straight: R2 = R1 + W1 = 500 and R4 = R3 + W2 = 500; the arc
// centres of a wall lie 300 across and 1200 along, far more than R1 + R4 = 700 apart.
SPipe_Sizes Straight_Item() {
  SPipe_Sizes s;
  s.W1 = s.W2 = 300, s.H1 = s.H2 = 300, s.F1 = s.F2 = 400;
  s.L1 = 1400, s.L2 = 1200, s.S1 = s.S2 = 100, s.R1 = s.R3 = 200;
  return s;
}

double Dist(Figure_Point p, Figure_Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Whether a piece meets the next at `at` without a kink: an arc's radius there stands at right angles
// to a line, and two arcs have their centres in line with the meeting point.
bool Tangent_At(const SPipe_Piece& p, const SPipe_Piece& q, Figure_Point at) {
  const auto radius = [&](const SPipe_Piece& arc) { return Figure_Point{at.x - arc.c.x, at.y - arc.c.y}; };
  if (p.arc && q.arc) {
    const Figure_Point u = radius(p), v = radius(q);
    return std::fabs(u.x * v.y - u.y * v.x) < 1e-6 * p.r * q.r;
  }
  const SPipe_Piece& arc = p.arc ? p : q;
  const SPipe_Piece& line = p.arc ? q : p;
  const double length = Dist(line.a, line.b);
  if (length < 1e-9) return true;  // a straight of no length turns nothing
  const Figure_Point u = radius(arc);
  return std::fabs(u.x * (line.b.x - line.a.x) + u.y * (line.b.y - line.a.y)) < 1e-6 * arc.r * length;
}

// Walks one wall from its end-1 corner: every piece starts where the last one ended (to 1e-6), the wall
// ends at its end-2 corner, and every junction of an arc is tangent except the drum's one kink per
// wall. Returns the number of kinks.
int Walk_Wall(const std::vector<SPipe_Piece>& wall, Figure_Point start, Figure_Point end) {
  Figure_Point at = start;
  int kinks = 0;
  for (std::size_t i = 0; i < wall.size(); ++i) {
    const SPipe_Piece& p = wall[i];
    const bool forward = Dist(p.a, at) <= Dist(p.b, at);
    EXPECT_NEAR(Dist(forward ? p.a : p.b, at), 0, 1e-6) << "piece " << i;
    if (i > 0 && (p.arc || wall[i - 1].arc) && !Tangent_At(wall[i - 1], p, at)) ++kinks;
    at = forward ? p.b : p.a;
  }
  EXPECT_NEAR(Dist(at, end), 0, 1e-6);
  return kinks;
}

TEST(SPipeGeometry, EveryWallReachesEnd2AndItsArcsAreTangent) {
  struct Case {
    const char* name;
    SPipe_Kind kind;
    SPipe_Sizes s;
    int kinks;  // per wall
  } cases[] = {
      {"S管_R unequal walls", SPipe_Kind::R, R_Item(), 0},
      {"S管_R equal walls", SPipe_Kind::R, R_Equal_Item(), 0},
      {"S管_ﾀｲｺ", SPipe_Kind::Drum, Drum_Item(), 1},
      {"S管_内角", SPipe_Kind::Inner, Inner_Item(), 0},
      {"S管_両角", SPipe_Kind::Square, Square_Item(), 0},
      {"S管_R_中直 with middle straights", SPipe_Kind::R_Straight, Straight_Item(), 0},
      {"S管_R_中直 sharp inner corner of bend 1", SPipe_Kind::R_Straight,
       [] {
         SPipe_Sizes s = Straight_Item();
         s.R1 = 0;
         return s;
       }(),
       0},
      {"S管_R_中直 arcs too close for a straight", SPipe_Kind::R_Straight,
       [] {
         SPipe_Sizes s = Straight_Item();
         s.L1 = 700, s.L2 = 500, s.R1 = 300, s.R3 = 100;
         return s;
       }(),
       0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SPipe_Geometry g = SPipe_Compute(c.s, c.kind, 0, 0);
    const SPipe_Sizes& s = c.s;
    EXPECT_EQ(Walk_Wall(g.wall_A, {s.F1, 0}, {0, s.L1}), c.kinks);
    EXPECT_EQ(Walk_Wall(g.wall_B, {s.F1 + s.W1, 0}, {s.W2, s.L1}), c.kinks);
    for (const SPipe_Piece& p : g.wall_A) EXPECT_FALSE(p.arc && p.r <= 0);
  }
}

TEST(SPipeGeometry, MiddleStraightRadiiAndJointAllowances) {
  Lang_Words_Set("日本語");
  struct Joint {
    const char* joint;
    const char* steel;
    int16_t allowance;
  } joints[] = {{"FG", "3*25", 25},      {"内FG", "L-40", 40}, {"相FG", "3*30", 30},
                {"ﾄﾞﾝ付FG", "3*25", 25}, {"共板", "3*25", 18}, {"共板FG", "", 38},
                {"ﾄﾞﾝ付共板", "", 38},   {"KDFG", "3*25", 0},  {"ﾐﾐ付共板", "", 0}};
  for (const Joint& j : joints) {
    SCOPED_TRACE(j.joint);
    EXPECT_EQ(SPipe_Joint_Allowance(j.joint, j.steel), j.allowance);
  }

  struct Case {
    const char* name;
    SPipe_Sizes s;
    int16_t JA, JB;
    double R2, R4;
  } cases[] = {
      // R1 > 0 and W1 not beyond L2: the outer radius is concentric, R1 + W1.
      {"radiused, narrow", Straight_Item(), 18, 18, 500, 500},
      // W1 beyond L2: Int(M) - R3 with M = L1 - max(S1, JA) - max(S2, JB) = 700 - 100 - 100.
      {"radiused, wide",
       [] {
         SPipe_Sizes s = Straight_Item();
         s.W1 = s.W2 = 600, s.L1 = 700, s.L2 = 500;
         return s;
       }(),
       0, 0, 500 - 200, 500 - 200},
      // Sharp corners, W1 below L2: the outer radius is the width.
      {"sharp, narrow",
       [] {
         SPipe_Sizes s = Straight_Item();
         s.R1 = s.R3 = 0;
         return s;
       }(),
       18, 18, 300, 300},
      // Sharp corners, W1 not below L2: L2 less both joint allowances, 500 - 18 - 40.
      {"sharp, wide, 共板 and FG 3*40",
       [] {
         SPipe_Sizes s = Straight_Item();
         s.R1 = s.R3 = 0, s.W1 = s.W2 = 500, s.L1 = 700, s.L2 = 500;
         return s;
       }(),
       18, 40, 442, 442},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SPipe_Geometry g = SPipe_Compute(c.s, SPipe_Kind::R_Straight, c.JA, c.JB);
    EXPECT_NEAR(c.s.R2, c.R2, 1e-9);
    if (!g.no_tangent_A) { EXPECT_NEAR(c.s.R4, c.R4, 1e-9); }
  }

  // A sharp inner corner of bend 1 with W1 < L2: R2 = W1 and wall A runs from the corner (F1, S1) straight
  // to its tangent point on arc R4, where the line stands at right angles to R4's radius.
  SPipe_Sizes s = Straight_Item();
  s.R1 = 0;
  const SPipe_Geometry g = SPipe_Compute(s, SPipe_Kind::R_Straight, 0, 0);
  EXPECT_EQ(s.R2, 300);
  ASSERT_GE(g.wall_A.size(), 3u);
  const SPipe_Piece& straight = g.wall_A[1];
  EXPECT_FALSE(straight.arc);
  EXPECT_EQ(straight.a.x, 400);
  EXPECT_EQ(straight.a.y, 100);
  EXPECT_NEAR(Dist(straight.b, {s.R4, s.L1 - s.S2}), s.R4, 1e-9);
  EXPECT_GT(Dist(straight.a, straight.b), 0);
  // The stored angles of each wall are the solved ones, the same for both arcs of a wall.
  EXPECT_EQ(s.SitaR1, s.SitaR4);
  EXPECT_EQ(s.SitaR2, s.SitaR3);
  EXPECT_GT(s.SitaR4, 0);
}

TEST(SPipeGeometry, OverlappingArcsFallBackToTwoArcsWithoutAStraight) {
  // Centres 300 across and 500 along, 583 apart, closer than R1 + R4 = 300 + 400: the second arc is
  // solved anew so that the two arcs alone carry the offset: (R1 + R4)(1 - cos θ) = F1 and
  // (R1 + R4) sin θ = L2, so R1 + R4 = (F1² + L2²) / (2 F1) = 512.5.
  SPipe_Sizes s = Straight_Item();
  s.L1 = 700, s.L2 = 500, s.R1 = 300, s.R3 = 100;
  const SPipe_Geometry g = SPipe_Compute(s, SPipe_Kind::R_Straight, 0, 0);
  EXPECT_NEAR(s.R4, 212.5, 1e-9);
  EXPECT_NEAR(s.R2, 412.5, 1e-9);  // wall B the same way, from R3 = 100
  EXPECT_NEAR(Sin_Deg(s.SitaR1), 500 / 512.5, 1e-12);
  EXPECT_EQ(g.TA, 0);
  EXPECT_EQ(g.TB, 0);
}

TEST(SPipeGeometry, SharpCornerInsideTheFarArcKeepsOnlyItsEndStraights) {
  // R1 = 0 with R4 = R3 + W2 = 900: the corner (F1, S1) lies 583 from R4's centre, inside its circle.
  SPipe_Sizes s = Straight_Item();
  s.R1 = 0, s.R3 = 600, s.L1 = 500, s.L2 = 300;
  const SPipe_Geometry g = SPipe_Compute(s, SPipe_Kind::R_Straight, 0, 0);
  EXPECT_TRUE(g.no_tangent_A);
  EXPECT_EQ(s.SitaR1, 0);
  EXPECT_EQ(s.SitaR4, 0);
  ASSERT_EQ(g.wall_A.size(), 2u);
  EXPECT_FALSE(g.wall_A[0].arc || g.wall_A[1].arc);
}

TEST(SPipeGeometry, InnerCornerTangentLengths) {
  // tan 30° at 60°: C1 of exactly R2 tan 30° leaves no straight and no flag; 0.001 less sets the flag.
  struct Case {
    const char* name;
    double C1, C2;
    double flag, hB1;
  } cases[] = {
      {"exact tangent", Mul_Tan(300, 30), 500, 0, 0},
      {"C1 short", Mul_Tan(300, 30) - 0.001, 500, 1, 0},
      {"C2 short", 500, Mul_Tan(300, 30) - 0.001, 1, 500 - Mul_Tan(300, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SPipe_Sizes s = Inner_Item();
    s.SitaR2 = s.SitaR4 = 60, s.C1 = c.C1, s.C2 = c.C2;
    const SPipe_Geometry g = SPipe_Compute(s, SPipe_Kind::Inner, 0, 0);
    EXPECT_EQ(s.Err, c.flag);
    EXPECT_NEAR(g.hB1, c.hB1, 1e-9);
  }
  // The flag is only ever set: a caller's 1 stays.
  SPipe_Sizes s = Inner_Item();
  s.Err = 1;
  SPipe_Compute(s, SPipe_Kind::Inner, 0, 0);
  EXPECT_EQ(s.Err, 1);
}

TEST(SPipeGeometry, DevelopedLengthsAndReinforcementCount) {
  // Wall B of the unequal item: 925 · 2 atan(600 / 866.03) against wall A's 1000 · 60°.
  const SPipe_Sizes s = R_Item();
  const SPipe_Lengths a = SPipe_Arc_Lengths(s);
  const double wall_B = 925 * 2 * std::atan(600 / (500 * Root3)) + 250;
  EXPECT_NEAR(a.longer_wall, wall_B, 1e-9);
  EXPECT_NEAR(a.aR1 + a.aR4 + 250, 1000 * PI / 3 + 250, 1e-9);
  // Equal walls: both sums agree.
  const SPipe_Lengths e = SPipe_Arc_Lengths(R_Equal_Item());
  EXPECT_NEAR(e.longer_wall, 1000 * PI / 3 + 250, 1e-9);

  SPipe_Lengths bends;
  bends.aR2 = 1200, bends.aR4 = 1100;
  struct Case {
    double length;
    int16_t divisions;
    double spacing;
    int16_t n;
  } cases[] = {
      {1200, 2, 500, 3},   // 2 Int(1200 / 500) = 4, at most 3
      {1200, 2, 800, 2},   // 2 Int(1.5)
      {1200, 3, 500, 0},   // three or more divisions: none
      {2500, 1, 2000, 1},  // 2 Int(1200 / 2000) + Int(2500 / 2000)
      {1200, 2, 0, 0},     // no spacing: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    EXPECT_EQ(SPipe_Yoko_Count(bends, c.length, c.divisions, c.spacing), c.n);
  }
}

class SPipeFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(s_pipe_rows::Family);
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) {
      for (const std::string* w :
           {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even, &Word_Top_Down})
        c.AddItem(*w);
      c.Text = Word_Tenchi_None;
    }
    Setu_Steel_Sizes = {"3*25", "3*25", "", ""};
    Koubai_Muki = 9;
  }
  void Run(const char* shape, SPipe_Sizes& s) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_SKan(s), Entry_Sizes());
  }
  // The plan's origin after a run (the side view moved it on the entry form).
  void Plan_Origin() {
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 300;
      Figure_Origin_Y = Figure_Base_Y - 400;
    }
  }
  // An arc about the model point with its start and end angles in degrees.
  static bool Has_Arc(double x, double y, double r, double start, double end) {
    const vb::CircleOp* c = Arc(x, y, r);
    return c && c->start && c->end && std::fabs(Deg(*c->start) - start) < 1e-9 && std::fabs(Deg(*c->end) - end) < 1e-9;
  }
  // A dimension line of picture offset `offset` to the side `side` from the model points.
  static bool Has_Dim(double x1, double y1, double x2, double y2, double side, double offset) {
    const double dx = Mul_Cos(offset, side), dy = Mul_Sin(offset, side);
    for (const vb::LineOp& l : Lines())
      if (std::fabs(l.x1 - (PX(x1) + dx)) < 1e-6 && std::fabs(l.y1 - (PY(y1) - dy)) < 1e-6 &&
          std::fabs(l.x2 - (PX(x2) + dx)) < 1e-6 && std::fabs(l.y2 - (PY(y2) - dy)) < 1e-6)
        return true;
    return false;
  }
  static const vb::TextOp* Text(const std::string& text) {
    for (const vb::TextOp& t : Texts())
      if (t.text == text) return &t;
    return nullptr;
  }
};

// Each kind in both orientations, on the entry form and on a printed sheet: the end straights and one
// arc per bend at their mirrored places and angles, the overall length's line at its kind's offset,
// the frames the kind shows, and the sketch written out for a person to look at.
TEST_F(SPipeFigure, EachKindInBothOrientationsOnTheEntryFormAndThePrintedSheet) {
  struct Arc_Row {
    double cx, cy, r, sweep;
    int bend;
    double start, end;  // as 左 draws it
  };
  struct Case {
    const char* shape;
    const char* file;
    SPipe_Sizes s;
    double l1_entry, l1_printed;
    bool frames;
    std::vector<Arc_Row> arcs;
  };
  const SPipe_Sizes r = R_Item(), d = Drum_Item(), in = Inner_Item(), q = Square_Item(), st = Straight_Item();
  const double tB = 300 * std::tan(PI / 8);  // the 45° tangent length of S管_内角
  const Case cases[] = {
      {"S管_R",
       "r",
       r,
       300,
       300,
       true,
       {{300, 100, 600, r.SitaR2, 1, 0, r.SitaR2}, {800, r.L1 - 150, 800, 60, 2, 180.1, 240}}},
      {"S管_ﾀｲｺ",
       "drum",
       d,
       300,
       300,
       false,
       {{-100, 100, 800, 60, 1, 0, 60}, {800, d.L1 - 100, 800, 60, 2, 180.1, 240}}},
      {"S管_内角",
       "inner_corner",
       in,
       900,
       450,
       false,
       {{400, 500 - tB, 300, 45, 1, 0, 45}, {300, 500 + tB, 300, 45, 2, 180, 225}}},
      {"S管_両角", "square_corner", q, 1200, 600, true, {}},
      {"S管_R_中直", "r_middle_straight", st, 600, 300, true, {}},  // its arcs are solved by the run: see
                                                                    // RightIsTheMirrorOfLeft
  };
  for (const bool printed : {false, true}) {
    for (const char* side : {"左", "右"}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + side + (printed ? " printed" : " entry"));
        vb::Forms::Reset();
        SetUp();
        if (printed) {
          Use_Print_Form();
          Shape_Name = c.shape;
          Set_SizeSlots(Entry_Sizes());
          Size_Value.fill(0);
          Size_Value[Slot(Sym::L1)] = 1000;
          Print_Setu_Texts[0][1] = "F";
          Print_Setu_Texts[1][1] = "T";
          Print_Tenchi_Texts[0] = "地平";
        }
        Muki_LR = side;
        const bool right = Muki_LR == "右";
        SPipe_Sizes s = c.s;
        Run(c.shape, s);
        const std::string name =
            std::string("s_pipe_") + c.file + (right ? "_right" : "_left") + (printed ? "_printed" : "_entry");
        Write(printed ? Print_F->Pic1 : Input_F->Pic1, name);
        Plan_Origin();
        const double E = s.F1 + s.W1;
        const auto X = [&](double x) { return right ? E - x : x; };
        // Every shape's wall A ends with its end-2 straight along x = 0 of 左.
        const double top = s.L1 - (c.shape == std::string("S管_内角") ? 500 - tB : s.S2);
        EXPECT_TRUE(Has_Line(X(0), top, X(0), s.L1));
        for (const Arc_Row& a : c.arcs) {
          const double start = !right ? a.start : a.bend == 1 ? 180 - a.sweep : 360 - a.sweep;
          const double end = !right ? a.end : a.bend == 1 ? 180 : 359.9;
          EXPECT_TRUE(Has_Arc(X(a.cx), a.cy, a.r, start, end)) << "bend " << a.bend;
        }
        EXPECT_TRUE(Has_Dim(0, -20, 0, s.L1 + 20, 180, printed ? c.l1_printed : c.l1_entry));
        if (!printed) {
          EXPECT_EQ(Input_F->F_Tenchi[0].Visible.get(), c.frames);
          EXPECT_EQ(Input_F->F_Tenchi[1].Visible.get(), c.frames);
          EXPECT_TRUE(Input_F->Size[Slot(Sym::L1)].Visible.get());
          EXPECT_TRUE(Input_F->Size[Slot(Sym::W1)].Visible.get());
        } else {
          EXPECT_NE(Text(" 1000"), nullptr);
          EXPECT_NE(Text("F"), nullptr);
          EXPECT_NE(Text("T"), nullptr);
          EXPECT_NE(Text("地平"), nullptr);
        }
      }
    }
  }
}

TEST_F(SPipeFigure, RightIsTheMirrorOfLeft) {
  // Every line and arc of 右 is the 左 one at x → F1 + W1 - x, bend-1 arcs ending at 180 and bend-2 arcs
  // at 359.9.
  for (const char* shape : {"S管_R", "S管_R_中直", "S管_内角", "S管_両角", "S管_ﾀｲｺ"}) {
    SCOPED_TRACE(shape);
    const SPipe_Kind kind = *SPipe_Kind_Of(shape);
    SPipe_Sizes s = kind == SPipe_Kind::R        ? R_Item()
                    : kind == SPipe_Kind::Drum   ? Drum_Item()
                    : kind == SPipe_Kind::Inner  ? Inner_Item()
                    : kind == SPipe_Kind::Square ? Square_Item()
                                                 : Straight_Item();
    SPipe_Sizes solved = s;
    const SPipe_Geometry g = SPipe_Compute(solved, kind, 0, 0);
    Muki_LR = "右";
    Run(shape, s);
    Plan_Origin();
    const double E = s.F1 + s.W1;
    for (const auto* wall : {&g.wall_A, &g.wall_B, &g.bend_lines}) {
      for (const SPipe_Piece& p : *wall) {
        if (p.arc) {
          EXPECT_TRUE(
              Has_Arc(E - p.c.x, p.c.y, p.r, p.bend == 1 ? 180 - p.sweep : 360 - p.sweep, p.bend == 1 ? 180 : 359.9));
        } else {
          EXPECT_TRUE(Has_Line(E - p.a.x, p.a.y, E - p.b.x, p.b.y));
        }
      }
    }
  }
}

TEST_F(SPipeFigure, LayoutOfTheStraightsRadiiAndFrames) {
  // S管_R with S1 = 0: the S1 box sits on a zero-length line at (0, -20), 600 to the left.
  SPipe_Sizes s = R_Item();
  s.S1 = 0;
  Run("S管_R", s);
  Plan_Origin();
  EXPECT_TRUE(Has_Dim(0, -20, 0, -20, 180, 600));
  EXPECT_TRUE(Has_Dim(0, s.L1 + 20, 0, s.L1 - 150, 180, 600));
  EXPECT_TRUE(Input_F->Size[Slot(Sym::S1)].Visible.get());
  // The S1 box stands left of its line, level with it: the group's right edge at the text distance 100.
  EXPECT_NEAR(Input_F->Size[Slot(Sym::S1)].Left + SizeBox_Dims[0], PX(0) - 600 - 100, 1e-6);
  EXPECT_NEAR(Input_F->Size[Slot(Sym::S1)].Top + 150, PY(-20), 1e-6);
  // No radius texts while the L1 box is empty.
  EXPECT_EQ(Text(" 200R"), nullptr);

  // With L1 entered: a blank, the integer part of the radius and R, at R1's bisector height.
  Input_F->Size[Slot(Sym::L1)].Text = "1116";
  s = R_Item();
  s.R1 = 200.7, s.R3 = 325.9;
  Run("S管_R", s);
  EXPECT_NE(Text(" 200R"), nullptr);
  EXPECT_NE(Text(" 325R"), nullptr);

  // S管_内角: the W2 line carries the W2 box alone; the R2 and R4 boxes beside the arcs.
  s = Inner_Item();
  Run("S管_内角", s);
  EXPECT_TRUE(Input_F->Size[Slot(Sym::W2)].Visible.get());
  EXPECT_EQ(Slot(Sym::H2), Spare_Box);
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R2)].Visible.get());
  EXPECT_TRUE(Input_F->Size[Slot(Sym::R4)].Visible.get());
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());

  // S管_R_中直: frames only with both radii or no straights at all.
  struct Frame_Case {
    double R3, S1, S2;
    bool shown;
  } frames[] = {{200, 100, 100, true}, {0, 50, 100, false}, {0, 0, 0, true}};
  for (const Frame_Case& f : frames) {
    SCOPED_TRACE(f.R3);
    s = Straight_Item();
    s.R3 = f.R3, s.S1 = f.S1, s.S2 = f.S2;
    Input_F->F_Tenchi[0].Visible = !f.shown;
    Run("S管_R_中直", s);
    EXPECT_EQ(Input_F->F_Tenchi[0].Visible.get(), f.shown);
    EXPECT_EQ(Input_F->F_Tenchi[1].Visible.get(), f.shown);
  }
}

TEST_F(SPipeFigure, StoresTheSolvedSizesAndCornerHeights) {
  struct Case {
    const char* shape;
    SPipe_Sizes s;
    std::array<double, 4> heights;
  } cases[] = {
      {"S管_両角", Square_Item(), {100, 150, 120, 80}},
      {"S管_R", R_Item(), {0, 0, R_Item().L1, R_Item().L1}},
      {"S管_ﾀｲｺ", Drum_Item(), {0, 0, Drum_Item().L1, Drum_Item().L1}},
      {"S管_R_中直", Straight_Item(), {0, 0, 1400, 1400}},
      // 内角: the sharp corners at S1 and S2; the ends of the arcs at hB1 + qB = (500 - 300 tan 22.5°)
      // + 300 sin 45°.
      {"S管_内角",
       Inner_Item(),
       {100, 500 - 300 * std::tan(PI / 8) + 150 * std::sqrt(2.0), 100,
        500 - 300 * std::tan(PI / 8) + 150 * std::sqrt(2.0)}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Entry_Sizes().fill(-1);
    Run(c.shape, c.s);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(Entry_Sizes()[20 + k], c.heights[k], 1e-9) << k;
    EXPECT_EQ(Entry_Sizes()[12], c.s.L1);
    EXPECT_EQ(Entry_Sizes()[8], c.s.F1);
    EXPECT_EQ(Entry_Sizes()[9], c.s.F2);
    EXPECT_EQ(Entry_Sizes()[10], -1);  // a slot the sketch does not name keeps its value
  }

  // S管_R_中直 with overlapping arcs: the solved radius reaches its argument and slot 19 (R4), the solved
  // angles slots 41-44; the stored item's steel sizes give the joint allowances, not the entry form's.
  Setu_Names = {"FG", "共板"};
  Setu_Steel_Sizes = {"3*40", "3*25", "", ""};
  Input_F->CB_Kuti[1].AddItem("3*25");
  Input_F->CB_Kuti[1].Text = "3*25";
  SPipe_Sizes s = Straight_Item();
  s.L1 = 700, s.L2 = 500, s.R1 = 300, s.R3 = 100;
  Run("S管_R_中直", s);
  EXPECT_NEAR(s.R4, 212.5, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[19], 212.5, 1e-9);
  EXPECT_NEAR(Entry_Sizes()[17], 412.5, 1e-9);
  EXPECT_EQ(Entry_Sizes()[41], s.SitaR1);
  EXPECT_EQ(Entry_Sizes()[44], s.SitaR1);
  EXPECT_EQ(Entry_Sizes()[42], s.SitaR2);

  // Sharp corners, W1 ≥ L2: R2 = L2 - JA - JB = 500 - 40 (FG 3*40 of the item) - 18 (共板).
  s = Straight_Item();
  s.R1 = s.R3 = 0, s.W1 = s.W2 = 500, s.L1 = 700, s.L2 = 500;
  Run("S管_R_中直", s);
  EXPECT_EQ(s.R2, 442);
  EXPECT_EQ(Entry_Sizes()[17], 442);
}

TEST_F(SPipeFigure, ShapeNotConstructibleFlagLeavesTheBendsOut) {
  // S管_R: only the four end straights; S管_両角 in 右: no corner lines, in 左 all of them; S管_内角: whole.
  SPipe_Sizes s = R_Item();
  s.Err = 1;
  Run("S管_R", s);
  Plan_Origin();
  EXPECT_EQ(Arc(300, 100, 600), nullptr);
  EXPECT_EQ(Arc(800, s.L1 - 150, 800), nullptr);
  EXPECT_TRUE(Has_Line(500, 0, 500, 100));

  s = Square_Item();
  s.Err = 1;
  Run("S管_両角", s);
  Plan_Origin();
  EXPECT_TRUE(Has_Line(400, 100, 0, 1000 - 80));  // diagonal K1-K4 in 左
  Muki_LR = "右";
  Run("S管_両角", s);
  Plan_Origin();
  EXPECT_FALSE(Has_Line(300, 100, 700, 920));

  s = Inner_Item();
  s.C1 = 10;  // shorter than the tangent: the run sets the flag and still draws the arcs
  Muki_LR = "左";
  Run("S管_内角", s);
  EXPECT_EQ(s.Err, 1);
  Plan_Origin();
  EXPECT_NE(Arc(400, 0, 300), nullptr);  // R2 from the end of a straight of no length
  EXPECT_NE(Arc(300, 500 + 300 * std::tan(PI / 8), 300), nullptr);
}

TEST_F(SPipeFigure, SideViewAndSeamHint) {
  // End 2 lowered 50 at the top (天下り 50 with equal heights): Tenchi_Top(0) = -50 draws end 2 50 further
  // along x than end 1.
  Input_F->CBox_Tenchi[1].Visible = true;
  Input_F->TB_Tenchi[1].Visible = true;
  Input_F->CBox_Tenchi[1].Text = Word_Top_Down;
  Input_F->TB_Tenchi[1].Text = "50";
  SPipe_Sizes s = R_Item();
  Run("S管_R", s);
  EXPECT_EQ(Tenchi_Top[0], -50);
  Figure_Origin_X = Input_F->Pic1.Width * 0.7;
  Figure_Origin_Y = Figure_Base_Y - 400;
  EXPECT_TRUE(Has_Line(0, 0, 50, s.L1));
  EXPECT_TRUE(Has_Line(300, 0, 350, s.L1));
  EXPECT_TRUE(Input_F->L_Tenchi[1].Visible.get());

  // S管_両角 with that offset: no seam hint while C1 and C3 are 0, the hint once C1 is above 0; the side
  // view shows 左's straights C2 and C3.
  s = Square_Item();
  s.C1 = s.C3 = 0;
  Haze_CheckLen = 9999, Haze_CheckLenKind = 0;
  Run("S管_両角", s);
  EXPECT_EQ(Haze_CheckLen, 9999);
  s = Square_Item();
  Run("S管_両角", s);
  EXPECT_EQ(Haze_CheckLen, 0);
  EXPECT_EQ(Haze_CheckLenKind, 2);
  Figure_Origin_X = Input_F->Pic1.Width * 0.7;
  Figure_Origin_Y = Figure_Base_Y - 400;
  EXPECT_TRUE(Has_Line(0, 150, 50, 1000 - 120));
  Write(Input_F->Pic1, "s_pipe_square_side_view_offset");
}

TEST_F(SPipeFigure, AreaLargestSizesAndAccessories) {
  // (0 / 2 + min(300, 200) / 2 + 1000) · (500 + 300 + 500 + 300) / 10^6 = 1.76; the ticked blanking plate
  // of end 2 adds 500 · 300 / 10^6.
  SPipe_Sizes s = Square_Item();
  s.W1 = s.W2 = 500, s.H1 = s.H2 = 300, s.L1 = 1000, s.F1 = 300, s.F2 = 200, s.X = 50;
  Size_Entered = -1;
  Setu_Names = {"FG", "FG"};
  Setu_Steel_Sizes = {"3*25", "3*30", "", ""};
  Koubai_Muki = 2;
  Run("S管_両角", s);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.76");
  // The largest side with the height addition; each leg's width when not below its height.
  EXPECT_EQ(MaxSize_List[0], 500);
  EXPECT_EQ(Leg_MaxSize[0], 500);
  EXPECT_EQ(Entry_Sizes()[40], 50);
  ASSERT_GE(Accessory_List.size(), 2u);
  EXPECT_EQ(Accessory_List[0].W, 500);
  EXPECT_EQ(Accessory_List[0].Dir, "右");
  EXPECT_EQ(Accessory_List[1].Dir, "左");
  EXPECT_EQ(Accessory_List[0].Extra, 50);
  Input_F->CK_Mekura[1].Visible = true;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Run("S管_両角", s);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.91");
  // Without a completing entry or an option change the label keeps its text.
  Size_Entered = 0;
  s.L1 = 3000;
  Run("S管_両角", s);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.91");

  // A height above the width with the addition.
  s = R_Item();
  s.H1 = 700, s.X = 100;
  Run("S管_R", s);
  EXPECT_EQ(MaxSize_List[0], 800);
  EXPECT_EQ(Leg_MaxSize[0], 800);
  EXPECT_EQ(Leg_MaxSize[1], 300);
  EXPECT_EQ(YokoHo_Enable, -1);
  EXPECT_EQ(Bunkatu_Enable, 0);
  Run("S管_ﾀｲｺ", s);
  EXPECT_EQ(YokoHo_Enable, 0);
}

TEST_F(SPipeFigure, DevelopedLengthIsTheLongerWallAsDrawn) {
  // Measured on the display list: wall B's straights and arcs R2 and R3 (bend 2's arc drawn from 0.1°
  // past its tangent point).
  SPipe_Sizes s = R_Item();
  Item_Length.assign(1, 0);
  Run("S管_R", s);
  Plan_Origin();
  const double scale = Pic_Scale(1);
  const vb::CircleOp* r2 = Arc(300, 100, 600);
  const vb::CircleOp* r3 = Arc(625, s.L1 - 150, 325);
  ASSERT_TRUE(r2 && r3);
  ASSERT_TRUE(Has_Line(900, 0, 900, 100) && Has_Line(300, s.L1 - 150, 300, s.L1));
  const double drawn = 100 + 150 + r2->radius / scale * (*r2->end - *r2->start) +
                       r3->radius / scale * (*r3->end - *r3->start + 0.1 * PI / 180);
  EXPECT_NEAR(Item_Length[0], drawn, 1e-6);
  EXPECT_GT(Item_Length[0], 1000 * PI / 3 + 250);  // longer than wall A
}

class SPipeReinforcement : public SPipeFigure {
 protected:
  void SetUp() override {
    SPipeFigure::SetUp();
    Job_Hokyo_Yoko = -1;
    Yoko_Hokyo = {-1, 500};
    Yoko_Hokyo_Need = -1;
    Yoko_Hokyo_Kind = "四方補強";
  }
  // Bends of 60° whose outer arcs are 1200 and 1100 long; H rising from 300 to 500. The middle line runs
  // from P1 = (F1 - 100, 100√3) to P2 = (W2 + 100, L1 - 100√3).
  static SPipe_Sizes Item() {
    SPipe_Sizes s;
    s.W1 = s.W2 = 300, s.H1 = 300, s.H2 = 500, s.F1 = s.F2 = 200, s.L1 = 1000;
    s.R1 = s.R3 = 200, s.SitaR1 = s.SitaR2 = s.SitaR3 = s.SitaR4 = 60;
    s.R2 = 1200 * 3 / PI, s.R4 = 1100 * 3 / PI;
    return s;
  }
  static double Middle_Length() { return std::hypot(300.0, 1000 - 200 * Root3); }
  static bool Has_Red_Line(double x1, double y1, double x2, double y2) {
    for (const vb::LineOp& l : Lines())
      if (l.color == vb::vbRed && std::fabs(l.x1 - PX(x1)) < 1e-6 && std::fabs(l.y1 - PY(y1)) < 1e-6 &&
          std::fabs(l.x2 - PX(x2)) < 1e-6 && std::fabs(l.y2 - PY(y2)) < 1e-6)
        return true;
    return false;
  }
};

TEST_F(SPipeReinforcement, CountMarksAndList) {
  struct Case {
    const char* name;
    int16_t divisions;
    int16_t spacing;
    int16_t n;
    std::vector<double> heights;
  } cases[] = {
      // 2 Int(1200 / 500) = 4, at most 3: the middle, a quarter and three quarters up from H1.
      {"two divisions, 500", 2, 500, 3, {400, 350, 450}},
      {"two divisions, 800", 2, 800, 2, {350, 450}},
      {"three divisions", 3, 500, 0, {}},
      {"no spacing", 2, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bunkatu_Su[0] = c.divisions;
    Bunkatu_Kouhou[0] = 1;
    Yoko_Hokyo[1] = c.spacing;
    Yoko_Hokyo_List.clear();
    SPipe_Sizes s = Item();
    Run("S管_R", s);
    EXPECT_NEAR(Yoko_Hokyo_Len, 1200, 1e-9);
    EXPECT_EQ(Yoko_Hokyo_Su, c.n);
    ASSERT_EQ(Yoko_Hokyo_List.size(), c.heights.size());
    for (std::size_t k = 0; k < c.heights.size(); ++k) EXPECT_NEAR(Yoko_Hokyo_List[k].H, c.heights[k], 1e-9);
    // The middle mark: the middle line itself drawn in red, for one and for three reinforcements.
    Plan_Origin();
    EXPECT_EQ(Has_Red_Line(100, 100 * Root3, 400, 1000 - 100 * Root3), c.n == 1 || c.n == 3);
    if (c.n == 0) continue;
    EXPECT_EQ(Yoko_Hokyo_List[0].Name.rfind("四方補強", 0), 0u);
    // R2 and R4 lie beyond R1 + W1 and W2 + R3: each bend mark takes half of the middle line and W1,
    // the middle line worked out in this very run.
    const double fallback = (Middle_Length() + 300) / 2;
    EXPECT_NEAR(Yoko_Hokyo_List[c.n == 3 ? 1 : 0].W, fallback, 1e-9);
    if (c.n == 3) { EXPECT_NEAR(Yoko_Hokyo_List[0].W, Middle_Length(), 1e-9); }
    EXPECT_EQ(Input_F->CB_Yoko_Ho.ListIndex.get(), 2);  // H1 ≠ H2: ﾊﾞﾗ補強
  }

  // Unequal widths: no marks and no new list; the count and the list keep what the last run left.
  Bunkatu_Su[0] = 2;
  Yoko_Hokyo[1] = 500;
  SPipe_Sizes s = Item();
  Run("S管_R", s);
  ASSERT_EQ(Yoko_Hokyo_Su, 3);
  s = Item();
  s.W1 = 400, s.H2 = 900;
  Run("S管_R", s);
  EXPECT_EQ(Yoko_Hokyo_Su, 3);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 3u);
  EXPECT_NEAR(Yoko_Hokyo_List[0].H, 400, 1e-9);  // not H1 + (900 - 300) / 2
  int red = 0;                                   // reinforcement marks are drawn red, nothing else of this sketch is
  for (const vb::LineOp& l : Lines()) red += l.color == vb::vbRed;
  EXPECT_EQ(red, 0);

  // The job not asking: nothing laid out.
  Job_Hokyo_Yoko = 0;
  Yoko_Hokyo_Su = 0;
  s = Item();
  Run("S管_R", s);
  EXPECT_EQ(Yoko_Hokyo_Su, 0);
}

TEST_F(SPipeReinforcement, BendMarksOfConcentricBendsSpanTheWidth) {
  // Equal walls with concentric bends: along each bisector from the inner arc to the outer arc is W.
  Bunkatu_Su[0] = 2;
  Yoko_Hokyo[1] = 500;  // 2 Int(837.8 / 500) = 2: the two bend marks
  SPipe_Sizes s = R_Equal_Item();
  s.H2 = 500;
  Run("S管_R", s);
  ASSERT_EQ(Yoko_Hokyo_Su, 2);
  EXPECT_NEAR(Yoko_Hokyo_List[0].W, 300, 1e-9);
  EXPECT_NEAR(Yoko_Hokyo_List[1].W, 300, 1e-9);
  Plan_Origin();
  // Bend 1's mark on the bisector at 30° from R1's centre (300, 100), radius 200 to 500.
  EXPECT_TRUE(Has_Line(300 + 200 * Root3 / 2, 100 + 100, 300 + 500 * Root3 / 2, 100 + 250));
  Write(Input_F->Pic1, "s_pipe_r_bend_reinforcement_marks");
}

TEST_F(SPipeReinforcement, DivisionJointAcrossTheMiddleLine) {
  Job_Hokyo_Yoko = 0;
  Bunkatu_Su[0] = 2;
  Bunkatu_Kouhou[0] = 2;
  Setu_Names = {"共板", "共板"};
  SPipe_Sizes s = Item();
  Run("S管_R", s);
  ASSERT_EQ(Div_Joint_Count, 1);
  EXPECT_NEAR(Div_Joint_Sizes[0].W, Middle_Length(), 1e-9);
  EXPECT_NEAR(Div_Joint_Sizes[0].H, 400, 1e-9);
  // Two FG angles for the joint in the accessory list.
  ASSERT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[0].Name, "FG");
  EXPECT_EQ(Accessory_List[0].W, std::floor(Middle_Length()));  // whole millimetres

  // 共板 division joints are marked but not listed; a printed sheet lists none either.
  Div_Joint_Count = 0;
  Bunkatu_Kouhou[0] = 1;
  s = Item();
  Run("S管_R", s);
  EXPECT_EQ(Div_Joint_Count, 0);
  Bunkatu_Kouhou[0] = 2;
  Use_Print_Form();
  s = Item();
  Run("S管_R", s);
  EXPECT_EQ(Div_Joint_Count, 0);
}

TEST_F(SPipeFigure, ChecksAndTheRecalculationReachTheSketchByShapeName) {
  Register_SPipe_Figures();
  Shape_Name = "S管_R_中直";
  Set_SizeSlots(Entry_Sizes());
  // The check's copy of the sizes: the solved R2 and R4 reach the size block, not the caller.
  Call_Figure("S管_R_中直",
              {300, 300, 300, 300, 1400, 1200, 100, 100, 400, 400, 200, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Entry_Sizes()[17], 500);
  EXPECT_EQ(Entry_Sizes()[19], 500);
  EXPECT_GT(Entry_Sizes()[41], 0);
}

}  // namespace s_pipe_test
}  // namespace mrx6
