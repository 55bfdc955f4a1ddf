// S管_2分割: the bend values and outline checked as a shop would (each wall continuous and tangent where
// an arc meets a straight, the joint square across the middle leg and W3 long, the centre line through
// the middle of the joint), a concentric pipe worked out by hand, the height steps of the two pieces,
// the side view's scale, and what a run leaves: slots, texts, the joint list, the seam hint and area.
#include "mrx6/figures/s_pipe/2div_figure.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s_pipe/rows.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace s_pipe_2div_test {

double Dist(Figure_Point p, Figure_Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The sizes the check hands over for W1, W2, W3, F1, L1 with end straights S1, S2 and inner radii R1, R2
// (a negative radius here means "the fitting radius"): the solver's own radius, its angle unrounded, and
// its centre-line lengths.
SKan2_Sizes Item(double W1, double W2, double W3, double F1, double L1, double S1 = 0, double S2 = 0,
                 double R1 = -1, double R2 = -1) {
  SKan2_Sizes s;
  s.W1 = W1, s.W2 = W2, s.W3 = W3, s.F1 = F1, s.F2 = F1 + W1 - W2;
  s.H1 = s.H2 = s.H3 = 300;
  s.L1 = L1, s.S1 = S1, s.S2 = S2, s.L2 = L1 - S1 - S2;
  double l[12] = {};
  SKan_2Bunkatu_Calc(W1, W2, W3, F1, s.L2, s.R, s.A, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9],
                     l[10], l[11]);
  s.R_copy = s.R1_Max = s.R2_Max = s.R;
  s.Cc1 = l[1], s.Cc2 = l[4], s.Cc3 = l[10], s.Cc4 = l[7];
  s.R1 = R1 < 0 ? s.R : R1;
  s.R2 = R2 < 0 ? s.R : R2;
  return s;
}
// The concentric pipe worked out by hand: W 500 throughout, F1 300, L1 = L2 = 800, so D = 200 and
// R = (500² - 800² - 200²) / (4 (200 - 500)) = 358.333, A = atan(800 / (2R + 200)) = 41.112°.
SKan2_Sizes Concentric() { return Item(500, 500, 500, 300, 800); }

// p lies on the circle about c of radius r and the radius there stands square to the direction d.
void Expect_Tangent(Figure_Point p, Figure_Point c, double r, Figure_Point d, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(Dist(p, c), r, 1e-6);
  EXPECT_NEAR(Dot(p - c, d), 0, 1e-6 * (r + 1));
}
// q - p runs along d (or is empty).
void Expect_Along(Figure_Point p, Figure_Point q, Figure_Point d, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(Cross(q - p, d), 0, 1e-6);
  EXPECT_GE(Dot(q - p, d), -1e-6);
}

TEST(SKan2Geometry, ConcentricPipeByHand) {
  const SKan2_Sizes s = Concentric();
  const double R = 1075.0 / 3;  // 358.333
  ASSERT_NEAR(s.R, R, 1e-9);
  EXPECT_NEAR(s.A, std::atan(800 / (2 * R + 200)) * 180 / PI, 1e-9);
  EXPECT_NEAR(s.A, 41.112, 1e-3);
  const SKan2_Geometry g = SKan2_Compute(s);
  EXPECT_NEAR(g.t, 0.375, 1e-12);  // tan(A / 2) = 800 / (2R + 200 + hypot) = 0.375
  for (const SKan2_Bend& b : g.bend) {
    EXPECT_NEAR(b.Ti_e, 134.375, 1e-9);
    EXPECT_NEAR(b.Ti_m, 134.375, 1e-9);
    EXPECT_NEAR(b.To_e, 321.875, 1e-9);
    EXPECT_NEAR(b.To_m, 321.875, 1e-9);
    EXPECT_NEAR(b.Ro, R + 500, 1e-9);  // 858.333
    for (double straight : {b.So_e, b.So_m, b.Si_e, b.Si_m}) EXPECT_NEAR(straight, 0, 1e-9);
  }
  EXPECT_NEAR(g.centre[1].x, 300 - R, 1e-9);  // -58.333
  EXPECT_NEAR(g.centre[1].y, 0, 1e-9);
  EXPECT_NEAR(g.centre[2].x, 500 + R, 1e-9);  // 858.333
  EXPECT_NEAR(g.centre[2].y, 800, 1e-9);
  EXPECT_NEAR(Dist(g.centre[1], g.centre[2]), 2 * R + 500, 1e-9);  // 1216.667
  // Concentric bends: the outer arcs share the inner arcs' centres, and the joint lies on the line
  // through both centres.
  EXPECT_NEAR(Dist(g.centre[3], g.centre[1]), 0, 1e-9);
  EXPECT_NEAR(Dist(g.centre[4], g.centre[2]), 0, 1e-9);
  const Figure_Point axis = g.centre[2] - g.centre[1];
  for (Figure_Point p : {g.A[5], g.B[5]}) EXPECT_NEAR(Cross(p - g.centre[1], axis), 0, 1e-6);
}

// Every wall of every case: continuous from end 1 to end 2, tangent wherever an arc meets a straight,
// the joint square across the middle leg and W3 long, and the centre line's joint point, built from the
// check's own centre-line lengths, midway between the walls' joint points.
TEST(SKan2Geometry, WallsAreTangentAndTheJointIsSquare) {
  struct Case {
    const char* name;
    SKan2_Sizes s;
  } cases[] = {
      {"concentric", Concentric()},
      {"the check's defaults", Item(600, 500, 550, 300, 764)},
      {"narrowing with end straights and smaller radii", Item(700, 400, 500, 300, 1300, 60, 40, 200, 300)},
      {"widening, radii above the fit", Item(400, 600, 500, 300, 1000, 0, 0, 150, 150)},
      {"sharp inner corners", Item(600, 500, 550, 300, 864, 50, 50, 0, 0)},
      {"straight inner sides", Item(600, 500, 550, 300, 864, 50, 50, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SKan2_Sizes& s = c.s;
    const SKan2_Geometry g = SKan2_Compute(s);
    const double a = s.A * PI / 180;
    const Figure_Point up{0, 1}, u{-std::sin(a), std::cos(a)};
    const SKan2_Wall &A = g.A, &B = g.B;
    // The ends.
    EXPECT_NEAR(Dist(A[1], {s.F1, 0}), 0, 1e-9);
    EXPECT_NEAR(Dist(B[1], {s.F1 + s.W1, 0}), 0, 1e-9);
    EXPECT_NEAR(Dist(A[9], {0, s.L1}), 0, 1e-9);
    EXPECT_NEAR(Dist(B[9], {s.W2, s.L1}), 0, 1e-9);
    // The joint across the middle leg. A straight inner side of bend 1 puts its end t short of the
    // square joint: its corner is taken where a radius of 1 would start its arc.
    const Figure_Point a5 = s.R1 == 1 ? Figure_Point{A[5].x, A[5].y + g.t} : A[5];
    EXPECT_NEAR(Dist(a5, B[5]), s.W3, 1e-6);
    EXPECT_NEAR(Dot(a5 - B[5], u), 0, 1e-6);
    const Figure_Point P1{s.F1 + s.W1 / 2, s.S1 + s.Cc1};
    EXPECT_NEAR(Dist(Plus(P1, s.Cc2, u), Mid(a5, B[5])), 0, 0.01);
    // The outer walls are arcs in every case.
    Expect_Along(B[1], B[3], up, "wall B end 1");
    Expect_Tangent(B[3], g.centre[3], g.bend[0].Ro, up, "wall B arc start");
    Expect_Tangent(B[4], g.centre[3], g.bend[0].Ro, u, "wall B arc end");
    Expect_Along(B[4], B[5], u, "wall B to the joint");
    Expect_Along(A[5], A[6], u, "wall A from the joint");
    if (s.R1 != 1) Expect_Tangent(A[6], g.centre[4], g.bend[1].Ro, u, "wall A arc start");
    Expect_Tangent(A[7], g.centre[4], g.bend[1].Ro, up, "wall A arc end");
    Expect_Along(A[7], A[9], up, "wall A end 2");
    // The inner walls by their codes.
    if (s.R1 > 1) {
      Expect_Along(A[1], A[3], up, "wall A end 1");
      Expect_Tangent(A[3], g.centre[1], s.R1, up, "wall A arc start");
      Expect_Tangent(A[4], g.centre[1], s.R1, u, "wall A arc end");
      Expect_Along(A[4], A[5], u, "wall A to the joint");
    } else if (s.R1 == 0) {
      // The sharp corner where the end wall meets the middle leg's wall.
      Expect_Along(A[1], A[3], up, "wall A end 1");
      Expect_Along(A[3], A[5], u, "wall A to the joint");
    } else if (s.R1 == 1) {
      EXPECT_FALSE(A.Has(2));
      EXPECT_FALSE(A.Has(3));
      Expect_Along(A[4], A[5], u, "the last 20 along the leg");
      EXPECT_NEAR(Dist(A[4], A[5]), 20, 1e-9);
    }
    if (s.R2 > 1) {
      Expect_Along(B[5], B[6], u, "wall B from the joint");
      Expect_Tangent(B[6], g.centre[2], s.R2, u, "wall B arc start");
      Expect_Tangent(B[7], g.centre[2], s.R2, up, "wall B arc end");
      Expect_Along(B[7], B[9], up, "wall B end 2");
    } else if (s.R2 == 0) {
      Expect_Along(B[5], B[6], u, "wall B from the joint");
      Expect_Along(B[6], B[9], up, "wall B end 2");
    } else if (s.R2 == 1) {
      EXPECT_NEAR(Dist(B[5], B[6]), 20, 1e-9);
      EXPECT_FALSE(B.Has(7));
      EXPECT_FALSE(B.Has(8));
    }
  }
}

TEST(SKan2Geometry, SharpCornersTakeTheSmallerWidthAsOuterRadius) {
  const SKan2_Geometry g = SKan2_Compute(Item(600, 500, 550, 300, 864, 50, 50, 0, 0));
  EXPECT_EQ(g.bend[0].Ro, 550);  // min(W1, W3)
  EXPECT_EQ(g.bend[1].Ro, 500);  // min(W2, W3)
  // The whole inner tangents stay as straights to the corner.
  EXPECT_EQ(g.bend[0].Si_e, g.bend[0].Ti_e);
  EXPECT_EQ(g.bend[1].Si_m, g.bend[1].Ti_m);
}

TEST(SKan2Geometry, RadiusWithoutMeaningDrawsNoInnerWallButKeepsTheJoint) {
  for (double r : {0.5, -3.0}) {
    SCOPED_TRACE(r);
    const SKan2_Sizes fit = Item(600, 500, 550, 300, 764);
    SKan2_Sizes s = fit;
    s.R1 = r;
    const SKan2_Geometry g = SKan2_Compute(s);
    for (int k : {2, 3, 4}) EXPECT_FALSE(g.A.Has(k));
    EXPECT_FALSE(g.centre_set[1]);
    EXPECT_TRUE(g.A.Has(5));
    EXPECT_TRUE(g.B.Has(5));
  }
}

// No bend from the solver (a stored item whose sizes leave none): straight walls, nothing raised.
TEST(SKan2Geometry, NoBendGivesStraightWalls) {
  SKan2_Sizes s = Item(500, 500, 500, 300, 800);
  s.W3 = 200;  // W3 = W2 - F1: the solver divides by zero
  s.A = 0, s.R = 0, s.R1 = s.R2 = 0;
  SKan2_Geometry g;
  EXPECT_NO_THROW(g = SKan2_Compute(s));
  EXPECT_EQ(g.t, 0);
  EXPECT_EQ(g.bend[0].Rmax, 0);
  EXPECT_EQ(g.A[5].x, s.F1);
}

TEST(SKan2HeightSteps, EndOneRiseOrDropIsHalvedBetweenThePieces) {
  Lang_Words_Set("日本語");
  struct Case {
    const std::string* setting;
    double H1, H3, H2, T0, B0;
    SKan2_Steps want;
  } cases[] = {
      {&Word_Tenchi_Middle, 400, 350, 300, 0, 0, {25, 25, -25, -25}},
      {&Word_Bot_Up, 300, 300, 300, 10, 10, {5, 5, 5, 5}},
      {&Word_Top_Down, 300, 300, 300, -10, -10, {-5, -5, -5, -5}},
      {&Word_Top_Down, 300, 300, 300, 10, 10, {5, 5, -5, -5}},
      {&Word_Bot_Even, 400, 350, 300, 0, 0, {50, 50, 0, 0}},
      {&Word_Top_Even, 400, 350, 300, 0, 0, {0, 0, -50, -50}},
      {&Word_Bot_Down, 300, 300, 300, 0, -10, {-5, -5, -5, -5}},
      {&Word_Top_Up, 300, 300, 300, 10, 10, {5, 5, 5, 5}},
      {&Word_Tenchi_None, 400, 350, 300, 10, 10, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.setting);
    const SKan2_Steps st = SKan2_Height_Steps(*c.setting, c.H1, c.H3, c.H2, c.T0, c.B0);
    EXPECT_EQ(st.top1, c.want.top1);
    EXPECT_EQ(st.top2, c.want.top2);
    EXPECT_EQ(st.bottom1, c.want.bottom1);
    EXPECT_EQ(st.bottom2, c.want.bottom2);
  }
}

TEST(SKan2Offsets, BandBoundsTakeTheirOwnRow) {
  struct Case {
    float base;
    double U, S;
  } cases[] = {{550, 60, 20},    {550.5f, 80, 30},  {800, 80, 30},    {1200, 100, 30},
               {1200.5f, 150, 40}, {1500, 150, 40}, {1500.5f, 250, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    double U = 0, S = 0;
    SKan2_Offsets(c.base, U, S);
    EXPECT_EQ(U, c.U);
    EXPECT_EQ(S, c.S);
  }
}

class SKan2Figure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(s_pipe_rows::Family);
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) {
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even,
                                   &Word_Bot_Up, &Word_Bot_Down, &Word_Top_Up, &Word_Top_Down})
        c.AddItem(*w);
      c.Text = Word_Tenchi_None;
    }
    Shape_Name = "S管_2分割";
    Set_SizeSlots(Entry_Sizes());
    Setu_Count = 3;
    Setu_Names = {"ﾐﾐ付共板", "FG", "FG"};
    Muki_LR3 = "左";
    Size_Entered = -1;
    Heibei_Keisu[0] = 1;
  }
  void Run(const SKan2_Sizes& s) {
    Box(Sym::L1).Text = vb::CStr(s.L1);
    Box(Sym::F1).Text = vb::CStr(s.F1);
    Store_Figure_Worked(Byouga_SKan_2Bun(s), Entry_Sizes());
  }
  void Plan_Origin() {
    if (Print_Mode == "True") {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X + 100;
      Figure_Origin_Y = Figure_Base_Y - 400;
    }
  }
  static bool Has_Text(const std::string& text) { return Printed(text); }
  void Tenchi(int k, const std::string& setting, double value) {
    Input_F->CBox_Tenchi[k].Text = setting;
    Input_F->TB_Tenchi[k].Text = vb::CStr(value);
  }
};

// The concentric pipe on the entry form: the slots, the angle and centre-line texts, the joint list of
// the FG joint with its two accessory rows, the division method of end 1, the seam hint and the area.
TEST_F(SKan2Figure, ConcentricPipeOnTheEntryForm) {
  SKan2_Sizes s = Concentric();
  s.A = vb::Int(s.A * 100 + 0.5) / 100;  // as the check hands it over
  Box(Sym::L1).Text = "800";
  Box(Sym::F1).Text = "300";
  // Through the dispatcher's table, in the check's order.
  Register_SKan2_Figure();
  Call_Figure("S管_2分割", {s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.L2, s.R, s.R_copy, s.S1, s.S2, s.F1, s.F2,
                            s.R1, s.R2, s.R1_Max, s.R2_Max, s.A, s.A, s.A, s.A, s.Cc1, s.Cc2, s.Cc3, s.Cc4});
  EXPECT_EQ(Entry_Sizes()[8], 300);
  EXPECT_EQ(Entry_Sizes()[4], 500);
  EXPECT_EQ(Entry_Sizes()[34], s.Cc4);
  EXPECT_EQ(Bunkatu_Enable, -1);
  EXPECT_NEAR(Entry_Sizes()[18], 858.333, 1e-3);
  EXPECT_NEAR(Entry_Sizes()[19], 858.333, 1e-3);
  for (int k = 20; k <= 27; ++k) EXPECT_GT(Entry_Sizes()[k], 0) << k;
  EXPECT_NEAR(Entry_Sizes()[41], 41.11, 1e-4);
  EXPECT_TRUE(Has_Text("角度 41.1"));
  EXPECT_TRUE(Has_Text(" 228.1"));  // Cc1 = (R + W/2) t = 608.333 x 0.375 = 228.125
  EXPECT_EQ(Bunkatu_Kouhou[0], 1);  // end 1 ﾐﾐ付共板
  EXPECT_EQ(Bunkatu_Su[0], 1);
  ASSERT_EQ(Div_Joint_Count, 1);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 500);
  EXPECT_EQ(Div_Joint_Sizes[0].H, 300);
  int fg_rows = 0;
  for (int k = 0; k <= Accessory_Last; ++k)
    if (Accessory_List[static_cast<std::size_t>(k)].Name == "FG" && Accessory_List[static_cast<std::size_t>(k)].W == 500)
      ++fg_rows;
  EXPECT_EQ(fg_rows, 3);  // end 2 FG 500 x 300 and the joint's two
  // The inner wall of each piece: the arc R A π / 180 = 257.119.
  EXPECT_EQ(Haze_CheckLen, 257);
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.52");  // 1600 x (800 + 300 / 2) / 10^6
}

// A stored item whose sizes leave no bend (its radius and angle stored as 0) is evaluated silently:
// stored and drawn with straight walls, nothing raised.
TEST_F(SKan2Figure, ItemWithoutBendIsStoredAndDrawn) {
  SKan2_Sizes s = Concentric();
  s.W3 = 200;
  s.R = s.R_copy = s.R1 = s.R2 = s.A = 0;
  s.Cc1 = s.Cc2 = s.Cc3 = s.Cc4 = 0;
  Silent_Check = -1;
  EXPECT_NO_THROW(Run(s));
  EXPECT_EQ(Entry_Sizes()[18], 200);  // a sharp inner corner: the smaller of W1 and W3
  EXPECT_EQ(Entry_Sizes()[20], 0);    // no tangent lengths
  EXPECT_EQ(Bunkatu_Su[0], 1);
}

TEST_F(SKan2Figure, DefaultSizesShowTheirAngle) {
  SKan2_Sizes s = Item(600, 500, 550, 300, 764);
  s.A = vb::Int(s.A * 100 + 0.5) / 100;
  Run(s);
  EXPECT_TRUE(Has_Text("角度 49.2"));
}

TEST_F(SKan2Figure, DivisionJointKinds) {
  struct Case {
    const char* end1;
    const char* joint;
    int16_t kouhou;
    int16_t joints;
  } cases[] = {{"FG", "FG", 2, 1}, {"共板", "共板", 1, 0}, {"ｸﾞﾙ巻き", "内FG", 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joint);
    vb::Forms::Reset();
    SetUp();
    Bunkatu_Kouhou[0] = 7;
    Setu_Names = {c.end1, "共板", c.joint};
    const SKan2_Sizes s = Concentric();
    Run(s);
    EXPECT_EQ(Bunkatu_Kouhou[0], c.kouhou);
    EXPECT_EQ(Div_Joint_Count, c.joints);
    int fg_rows = 0;
    for (int k = 0; k <= Accessory_Last; ++k) fg_rows += Accessory_List[static_cast<std::size_t>(k)].Name == "FG";
    EXPECT_EQ(fg_rows, c.joints * 2 + (std::string(c.end1) == "FG"));
  }
}

// 右 keeps every point at the mirror image about x = (F1 + W1) / 2, wall A in the right-hand list.
TEST_F(SKan2Figure, RightIsTheMirrorOfLeft) {
  const SKan2_Sizes s = Item(700, 400, 500, 300, 1300, 60, 40, 200, 300);
  const double a = s.A * PI / 180;
  // The FG mark's band edge 20 along the middle leg from the joint line: the leg turns with the direction.
  const auto band_edge = [&](Figure_Point n) {
    const Figure_Point l5{Bunkatu_Work.Points[0][5], Bunkatu_Work.Points[1][5]};
    const Figure_Point r5{Bunkatu_Work.Points[2][5], Bunkatu_Work.Points[3][5]};
    const Figure_Point p = Plus(l5, 20, n), q = Plus(r5, 20, n);
    return Has_Line(p.x, p.y, q.x, q.y);
  };
  Run(s);
  Plan_Origin();
  EXPECT_TRUE(band_edge({-std::sin(a), std::cos(a)}));
  const Bunkatu_Work_Values left = Bunkatu_Work;
  Muki_LR3 = "右";
  Run(s);
  Plan_Origin();
  EXPECT_TRUE(band_edge({std::sin(a), std::cos(a)}));
  const double E = s.F1 + s.W1;
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Bunkatu_Work.Points[2][k], left.Points[0][k] == 0 && left.Points[1][k] == 0 ? 0 : E - left.Points[0][k], 1e-9);
    EXPECT_NEAR(Bunkatu_Work.Points[3][k], left.Points[1][k], 1e-9);
    EXPECT_NEAR(Bunkatu_Work.Points[0][k], left.Points[2][k] == 0 && left.Points[3][k] == 0 ? 0 : E - left.Points[2][k], 1e-9);
  }
  // Arcs turn with the mirror: the outer arc of bend 2 runs from 360 - A to 360, that of bend 1 from
  // 180 - A to 180.
  Plan_Origin();
  const auto has_arc = [](Figure_Point c, double r, double from, double to) {
    const vb::CircleOp* op = Arc(c.x, c.y, r);
    return op && op->start && op->end && std::fabs(*op->start - from * PI / 180) < 1e-9 &&
           std::fabs(*op->end - to * PI / 180) < 1e-9;
  };
  const Figure_Point c3{Bunkatu_Work.Points[4][3], Bunkatu_Work.Points[5][3]};
  const Figure_Point c4{Bunkatu_Work.Points[4][4], Bunkatu_Work.Points[5][4]};
  EXPECT_NEAR(c3.x, E - left.Points[4][3], 1e-9);
  EXPECT_TRUE(has_arc(c3, Bunkatu_Work.Radius[0], 180 - s.A, 180));
  EXPECT_TRUE(has_arc(c4, Bunkatu_Work.Radius[1], 360 - s.A, 360));
}

// The frames and steps: 上下芯 with H1 400, H3 350, H2 300 steps 25 at the top of each piece; a sharp
// inner corner hides both frames and leaves no step whatever the heights; 地上り 10 on even heights
// steps both bottoms by 5.
TEST_F(SKan2Figure, HeightStepsOfThePieces) {
  SKan2_Sizes s = Concentric();
  s.H1 = 400, s.H3 = 350, s.H2 = 300;
  Tenchi(0, Word_Tenchi_Middle, 0);
  Run(s);
  EXPECT_EQ(Tenchi_Top[1], 25);
  EXPECT_EQ(Tenchi_Top[2], 25);
  EXPECT_EQ(Tenchi_Bottom[1], -25);
  EXPECT_EQ(Tenchi_Bottom[2], -25);

  s.R1 = 0;
  Run(s);
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_FALSE(Input_F->F_Tenchi[1].Visible.get());
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(Tenchi_Top[k], 0);

  vb::Forms::Reset();
  SetUp();
  SKan2_Sizes even = Concentric();
  Tenchi(0, Word_Bot_Up, 10);
  Run(even);
  EXPECT_EQ(Tenchi_Bottom[1], 5);
  EXPECT_EQ(Tenchi_Bottom[2], 5);
  // The top/bottom value of end 1 adds half of itself to the developed length: 1600 x 955 / 10^6.
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "1.53");
}

// A tall end 2 scales the side view to the 1000 cap when the plan is above 1000, the offsets of end 1
// unscaled: H1 600, H3 900, H2 1200 with 天上り 100 give T0 100 and B0 700; scaled by 1000 / 1200 the
// heights are 500, 750 and 1000 and the steps of each piece 50 at the top and 300 at the bottom.
TEST_F(SKan2Figure, SideViewScalesTallPipes) {
  SKan2_Sizes s = Item(500, 500, 500, 300, 1100);
  s.H1 = 600, s.H3 = 900, s.H2 = 1200;
  Tenchi(0, Word_Top_Up, 100);
  Run(s);
  ASSERT_EQ(Tenchi_Top[0], 100);
  ASSERT_EQ(Tenchi_Bottom[0], 700);
  // Left at the side view's origin.
  const double yR = Bunkatu_Work.Points[3][5];
  EXPECT_TRUE(Has_Line(0, 0, 50, yR));        // piece 1 top edge
  EXPECT_TRUE(Has_Line(500, 0, 800, yR));     // piece 1 bottom edge
  EXPECT_TRUE(Has_Line(50, yR, 100, s.L1));   // piece 2 top edge
  EXPECT_TRUE(Has_Line(800, yR, 1100, s.L1)); // piece 2 bottom edge
  EXPECT_TRUE(Has_Line(50, yR, 800, yR));     // the joint, h3 = 750 across
}

// The printed sheet: whole-number centre-line lengths, the angle at the top left, no side view and no
// joint list.
TEST_F(SKan2Figure, PrintedSheet) {
  Use_Print_Form();
  Size_Value.fill(0);
  Muki_LR = "右";
  Muki_LR3 = "左";
  SKan2_Sizes s = Concentric();
  Run(s);
  EXPECT_EQ(Muki_LR3, "右");
  EXPECT_TRUE(Has_Text(" 228"));
  // The angle in two lines from the top left corner of the sheet.
  const std::vector<vb::TextOp> texts = Texts();
  bool angle = false;
  for (std::size_t k = 0; k + 1 < texts.size(); ++k)
    angle = angle || (texts[k].text == "角度" && texts[k].x == 0 && texts[k].y == 0 && texts[k + 1].text == " 41.1");
  EXPECT_TRUE(angle);
  EXPECT_EQ(Div_Joint_Count, 0);
  EXPECT_EQ(Tenchi_Top[1], 0);
}

// The sketches for a person to look at: both directions, radius codes 0, 1 and R, with and without a
// top/bottom offset, on the entry form and the printed sheet.
TEST_F(SKan2Figure, SketchesForReview) {
  struct Case {
    const char* file;
    SKan2_Sizes s;
    bool offset;
  };
  const Case cases[] = {
      {"fit", Item(600, 500, 550, 300, 864, 50, 50), false},
      {"radius_offset", Item(700, 400, 500, 300, 1300, 60, 40, 200, 300), true},
      {"sharp", Item(600, 500, 550, 300, 864, 50, 50, 0, 0), false},
      {"straight_sides", Item(600, 500, 550, 300, 864, 50, 50, 1, 1), true},
  };
  for (const bool printed : {false, true}) {
    for (const char* side : {"左", "右"}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + side + (printed ? " printed" : " entry"));
        vb::Forms::Reset();
        SetUp();
        SKan2_Sizes s = c.s;
        s.H1 = 400, s.H3 = 350, s.H2 = 300;
        if (c.offset) Tenchi(0, Word_Bot_Up, 50);
        if (printed) {
          Use_Print_Form();
          Size_Value.fill(0);
          Size_Value[Slot(Sym::L1)] = s.L1;
          Print_Setu_Texts[0][1] = "T";
          Print_Setu_Texts[1][1] = "F";
          Print_Setu_Texts[2][1] = "F";
          Muki_LR = side;
        }
        Muki_LR3 = side;
        Run(s);
        const std::string name = std::string("s_pipe_2div_") + c.file + (side == std::string("右") ? "_right" : "_left") +
                                 (printed ? "_printed" : "_entry");
        Write(printed ? Print_F->Pic1 : Input_F->Pic1, name);
        // The end-2 corner of wall A is drawn at its mirrored place.
        Plan_Origin();
        const bool right = side == std::string("右");
        const double x = right ? s.F1 + s.W1 : 0;
        EXPECT_TRUE(Has_Line(x, s.L1 - s.S2, x, s.L1));
      }
    }
  }
}

}  // namespace s_pipe_2div_test
}  // namespace mrx6
