// The three-piece S pipe: the outline a shop can measure (each wall closed from end 1 to end 2, tangent
// where it leaves an arc, the centre line's joints midway between the walls), the outer radii by radius
// code, the height steps of the three pieces, and what a run leaves: slots, division joints, accessories,
// seam-check length, area, on the entry form and a printed sheet in both orientations.
#include "mrx6/figures/s_pipe/split3_figure.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/s_pipe/rows.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace split_s_pipe3_test {

const double Root3 = std::sqrt(3.0);
const double T30 = 1 / Root3;  // tan(60° / 2)

// A consistent item at 60°, worked out along the centre line. End 1 (W1 = W3 = 400) runs 100 straight,
// turns on the centre-line radius R1 + W1 / 2 = 500, runs 50 along the diagonal to joint 1; the middle
// piece tapers over L2 = 600 to W4 = W2 = 300; 60 more along the diagonal, the turn back on
// R2 + W2 / 2 = 450, and 80 straight to end 2. Each wall's tangent length is the centre line's less
// (inner) or plus (outer) half the width times tan 30°.
struct Item {
  double W1 = 400, H1 = 400, W2 = 300, H2 = 300, W3 = 400, H3 = 370, W4 = 300, H4 = 330;
  double R1 = 300, R2 = 300, L2 = 600, A = 60;
  double S1 = 100, m1 = 50, m2 = 60, S2 = 80;

  double C1() const { return S1 + (R1 + W1 / 2) * T30; }
  double C2() const { return (R1 + W1 / 2) * T30 + m1; }
  double C3() const { return m2 + (R2 + W2 / 2) * T30; }
  double C4() const { return (R2 + W2 / 2) * T30 + S2; }
  double D() const { return C2() + L2 + C3(); }
  double F1() const { return D() * Root3 / 2 + W2 / 2 - W1 / 2; }
  double L1() const { return C1() + D() / 2 + C4(); }

  std::vector<double> Args(double r1_code, double r2_code) const {
    // The radius a code stands for is the one the tangent lengths were made with.
    const double a19 = S1 + R1 * T30, a20 = R1 * T30 + m1, a21 = m2 + R2 * T30, a22 = R2 * T30 + S2;
    const double a23 = S1 + (R1 + W1) * T30, a24 = (R1 + W1) * T30 + m1;
    const double a25 = m2 + (R2 + W2) * T30, a26 = (R2 + W2) * T30 + S2;
    const double fit1 = Round_Down(std::fmin(a19, a20) / T30, -2), fit2 = Round_Down(std::fmin(a21, a22) / T30, -2);
    return {W1,  H1,  W2,  H2,  W3,  H3,  W4,  H4,  L1(), L2,  R1,  R2,   F1(), F1() + W1 - W2, r1_code, r2_code,
            0,   0,   a19, a20, a21, a22, a23, a24, a25,  a26, fit1, fit2, A,    A,              A,       A,
            C1(), C2(), C3(), C4(), 0};
  }
};

Figure_Point Sub(Figure_Point p, Figure_Point q) { return {p.x - q.x, p.y - q.y}; }
double Dist(Figure_Point p, Figure_Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Arc tangents are cut to the hundredth below. A wall is built from end 1 through bend 1 and the middle
// piece, while bend 2's arc is placed from end 2: where they meet, each bend's cut may show, so they may
// stand apart by up to two hundredths. Within one bend the pieces meet exactly.
constexpr double Hundredth = 0.011;
constexpr double Two_Hundredths = 0.02;

// Walks one wall from its end-1 corner to its end-2 corner: each piece starts where the last ended, and
// where a straight meets an arc the radius there stands at right angles to the straight.
void Walk(const std::vector<SKan3_Piece>& wall, Figure_Point start, Figure_Point end) {
  Figure_Point at = start;
  for (std::size_t i = 0; i < wall.size(); ++i) {
    const SKan3_Piece& p = wall[i];
    EXPECT_NEAR(Dist(p.a, at), 0, Two_Hundredths) << "piece " << i;
    if (p.arc) {
      EXPECT_NEAR(Dist(p.a, p.c), p.r, 1e-6) << "piece " << i;
      EXPECT_NEAR(Dist(p.b, p.c), p.r, 1e-6) << "piece " << i;
      for (const SKan3_Piece* line : {i > 0 ? &wall[i - 1] : nullptr, i + 1 < wall.size() ? &wall[i + 1] : nullptr}) {
        if (!line || line->arc) continue;
        const Figure_Point dir = Sub(line->b, line->a), radius = Sub(line == &wall[i - 1] ? p.a : p.b, p.c);
        const double len = std::hypot(dir.x, dir.y);
        if (len > 1e-9) {
          EXPECT_NEAR((dir.x * radius.x + dir.y * radius.y) / (len * p.r), 0, 1e-9) << "piece " << i;
        }
      }
    }
    at = p.b;
  }
  EXPECT_NEAR(Dist(at, end), 0, Hundredth);
}

TEST(SplitSPipe3Geometry, WallsRunClosedAndTangentAndTheJointsSitOnTheCentreLine) {
  const Item it;
  const double Rmax1 = Round_Down(700 + 50 * Root3, -2);  // the shorter outer tangent, 700 tan 30° + 50
  const double Rmax2 = Round_Down(600 + 60 * Root3, -2);
  struct Case {
    const char* name;
    double r1, r2, Ro1, Ro2;
  } cases[] = {
      {"arcs", 300, 300, 700, 600},              // inner radius plus the width
      {"sharp corners", 0, 0, 400, 300},         // the narrower of end and joint
      {"chords", 1, 1, Rmax1, Rmax2},            // width plus fitting radius, cut to the largest that fits
      {"arc and sharp corner", 300, 0, 700, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> args = it.Args(c.r1, c.r2);
    const SKan3_Geometry g = SKan3_Compute(SKan3_Sizes_Of(args));
    EXPECT_NEAR(g.Ro[0], c.Ro1, 1e-9);
    EXPECT_NEAR(g.Ro[1], c.Ro2, 1e-9);
    const double F1 = it.F1(), L1 = it.L1();
    Walk(g.wall_A, {F1, 0}, {0, L1});
    Walk(g.wall_B, {F1 + it.W1, 0}, {it.W2, L1});
    // The centre line's joints lie midway across each division joint.
    EXPECT_NEAR(Dist(g.Q[1], Mid(g.A[4], g.B[4])), 0, Hundredth);
    EXPECT_NEAR(Dist(g.Q[2], Mid(g.A[5], g.B[5])), 0, Hundredth);
    // ... and the joints are the widths of the middle piece's ends.
    EXPECT_NEAR(Dist(g.A[4], g.B[4]), it.W3, Hundredth);
    EXPECT_NEAR(Dist(g.A[5], g.B[5]), it.W4, Hundredth);
    EXPECT_NEAR(Dist(g.Q[3], {it.W2 / 2, L1 - it.C4()}), 0, 1e-9);
  }
}

TEST(SplitSPipe3Geometry, DegenerateSizesAndAMiddlePieceOfNoLength) {
  // A middle piece of no length still narrows: each wall steps half the taper across the joint.
  Item it;
  it.L2 = 0;
  std::vector<double> args = it.Args(300, 300);
  const SKan3_Geometry g = SKan3_Compute(SKan3_Sizes_Of(args));
  EXPECT_NEAR(Dist(g.A[5], g.A[4]), 50, 1e-9);
  EXPECT_NEAR(Dist(g.A[5], g.B[5]), 300, Hundredth);
  // No angle and no radius: straight walls, no error.
  std::vector<double> zeros(37, 0.0);
  zeros[0] = zeros[2] = zeros[4] = zeros[6] = 300, zeros[8] = 1000;
  SKan3_Geometry flat;
  EXPECT_NO_THROW(flat = SKan3_Compute(SKan3_Sizes_Of(zeros)));
  EXPECT_EQ(flat.Ro[0], 300);
}

TEST(SplitSPipe3Steps, EndOneRiseOrDropSplitIntoThreePieces) {
  Lang_Words_Set("日本語");
  struct Case {
    const char* setting;
    double T0, B0, H1, H2, H3, H4;
    std::array<double, 3> top, bottom;
  } cases[] = {
      {"天上り", 10, 10 + 300 - 500, 500, 300, 460, 420, {3, 4, 3}, {3 - 40, 4 - 40, 3 - 120}},
      {"天下り", -10, 300 - 10 - 500, 500, 300, 460, 420, {-4, -2, -4}, {460 - 504, 420 - 462, 300 - 424}},
      {"地上り", 10 + 500 - 300, 10, 500, 300, 460, 420, {3 + 40, 4 + 40, 3 + 120}, {3, 4, 3}},
      {"上下芯", 100, -100, 500, 300, 460, 420, {20, 20, 60}, {-20, -20, -60}},
      {"地平", 200, 0, 500, 300, 460, 420, {40, 40, 120}, {0, 0, 0}},
      {"天平", 0, -200, 500, 300, 460, 420, {0, 0, 0}, {-40, -40, -120}},
      // Joints as high as the ends next to them: the whole offset in the middle piece.
      {"地上り", 210, 10, 500, 300, 500, 300, {0, 210, 0}, {0, 10, 0}},
      {"天下り", -10, -210, 500, 300, 500, 300, {0, -10, 0}, {0, -210, 0}},
      {"なし", 0, 0, 500, 300, 460, 420, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.T0));
    const SKan3_Steps st = SKan3_Height_Steps(c.setting, c.T0, c.B0, c.H1, c.H2, c.H3, c.H4);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(st.top[k], c.top[k]) << "piece " << k + 1;
      EXPECT_DOUBLE_EQ(st.bottom[k], c.bottom[k]) << "piece " << k + 1;
    }
  }
}

class SplitSPipe3Figure : public testing::ElbowFigureTest {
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
    Setu_Count = 4;
    Setu_Names = {"FG", "共板", "FG", "共板"};
    Setu_Steel_Sizes = {"3*25", "3*25", "3*25", "3*25"};
    Muki_LR3 = "左";
    Heibei_Keisu[0] = 1;
    Shape_Name = "S管_3分割";
    Set_SizeSlots(Entry_Sizes());
  }
  std::vector<double> Run(double r1 = 300, double r2 = 300) {
    std::vector<double> args = item.Args(r1, r2);
    Store_Figure_Worked(Byouga_SKan_3Bun(args), Entry_Sizes());
    return args;
  }
  int Rows_Named(const std::string& name) const {
    int n = 0;
    for (int16_t k = 0; k <= Accessory_Last; ++k)
      if (Accessory_List[static_cast<std::size_t>(k)].Name == name) ++n;
    return n;
  }
  Item item;
};

TEST_F(SplitSPipe3Figure, EntryFormRunLeavesRadiiJointsSeamLengthAndArea) {
  Size_Entered = -1;
  Input_F->Size[Slot(Sym::L1)].Text = "1500";
  const std::vector<double> args = Run();
  Write(Input_F->Pic1, "split_s_pipe3_left_entry");
  // The outer radii back to the caller and into their slots.
  EXPECT_EQ(args[16], 700);
  EXPECT_EQ(args[17], 600);
  EXPECT_EQ(Entry_Sizes()[18], 700);
  EXPECT_EQ(Entry_Sizes()[19], 600);
  EXPECT_EQ(Entry_Sizes()[41], 60);
  EXPECT_NEAR(Entry_Sizes()[13], 600, 1e-9);
  EXPECT_TRUE(Printed("角度 60"));
  // Two division joints; joint 1 of FG keeps its size and two flange angles, joint 2 of 共板 none.
  EXPECT_EQ(Bunkatu_Su[0], 3);
  EXPECT_EQ(Div_Joint_Count, 2);
  ASSERT_EQ(Div_Joint_Sizes.size(), 3u);
  EXPECT_EQ(Div_Joint_Sizes[0].W, 400);
  EXPECT_EQ(Div_Joint_Sizes[0].H, 370);
  EXPECT_EQ(Div_Joint_Sizes[1].W, 0);
  EXPECT_EQ(Bunkatu_Kouhou[0], 2);
  int fg_joint_rows = 0;
  for (int16_t k = 0; k <= Accessory_Last; ++k) {
    const Accessory_Rec& r = Accessory_List[static_cast<std::size_t>(k)];
    if (r.Name == "FG" && r.W == 400 && r.H == 370) ++fg_joint_rows;
  }
  // The FG joint counts as a connection end of W3 x H3 as well as carrying its two angles.
  EXPECT_EQ(fg_joint_rows, 3);
  // Seam length: the shorter inner wall, bend 2's arc of 300 over 60° with its straights 60 and 80.
  const double arc = PI * 300 / 3;
  EXPECT_EQ(Haze_CheckLen, static_cast<int32_t>(std::lround(arc + 60 + 80)));
  EXPECT_EQ(Haze_CheckLenKind, 1);
  EXPECT_EQ(MaxSize_List[0], 400);
  // Three faces: each mean girth times its developed length.
  const double area = ((400 + 400 + 400 + 370) * (item.C1() + item.C2()) + (400 + 300 + 370 + 330) * 600 +
                       (300 + 300 + 330 + 300) * (item.C3() + item.C4())) /
                      1e6;
  EXPECT_NEAR(Item_Area, area, 1e-5);
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), vb::Format(static_cast<float>(area), "0.00"));
}

TEST_F(SplitSPipe3Figure, JointMethodsDecideMarksListsAndKouhou) {
  struct Case {
    const char* name;
    std::vector<std::string> joints;
    int16_t kouhou;
    int fg_angles;  // FG rows of the joint sizes
    double first_joint_W;
  } cases[] = {
      {"end 1 ﾐﾐ付共板", {"ﾐﾐ付共板", "共板", "共板", "共板"}, 1, 0, 0},
      {"joint 1 内FG", {"共板", "共板", "内FG", "共板"}, 1, 0, 0},
      {"joint 2 FG only", {"共板", "共板", "共板", "FG"}, 1, 2, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setu_Names = c.joints;
    Run();
    EXPECT_EQ(Bunkatu_Kouhou[0], c.kouhou);
    EXPECT_EQ(Div_Joint_Sizes.at(0).W, c.first_joint_W);
    EXPECT_EQ(Rows_Named("FG") - (c.joints[3] == "FG" ? 1 : 0), c.fg_angles);
  }
}

TEST_F(SplitSPipe3Figure, RightAndPrintedSheet) {
  Muki_LR3 = "左";
  Muki_LR = "右";
  Use_Print_Form();
  Shape_Name = "S管_3分割";
  Set_SizeSlots(Entry_Sizes());
  Print_Setu_Texts[0][1] = "F";
  Print_Setu_Texts[1][1] = "T";
  Print_Setu_Texts[2][1] = "J";
  Print_Tenchi_Texts[0] = "天上り10";
  Input_F->F_Tenchi[0].Visible = true;
  Input_F->CBox_Tenchi[0].Text = Word_Top_Up;
  Input_F->TB_Tenchi[0].Text = "10";
  Run();
  Write(Print_F->Pic1, "split_s_pipe3_right_printed");
  // The printed item's direction; the 右 left-hand list is the mirrored wall B.
  EXPECT_EQ(Muki_LR3, "右");
  EXPECT_NEAR(Bunkatu_Work.Points[0][1], 0, 1e-9);
  EXPECT_NEAR(Bunkatu_Work.Points[2][1], item.W1, 1e-9);
  EXPECT_NEAR(Bunkatu_Work.Points[2][8], item.F1() + item.W1, 1e-9);
  // No joint sizes and no joint angles on a printed sheet, but the steps are written.
  for (const Div_Joint_Size& j : Div_Joint_Sizes) EXPECT_EQ(j.W, 0);
  EXPECT_EQ(Rows_Named("FG"), 2);  // ends 1 and joint 1 as connection ends only
  EXPECT_EQ(Tenchi_Top[1], 3);
  EXPECT_EQ(Tenchi_Top[2], 4);
  EXPECT_EQ(Tenchi_Top[3], 3);
  for (const char* t : {"F", "T", "J", "天上り10"}) EXPECT_TRUE(Printed(t)) << t;
  EXPECT_FALSE(Printed("角度 60"));
  // Mirrored, bend 1's arcs run from 180 - A to 180 and bend 2's from 360 - A to 360.
  const SKan3_Geometry g = SKan3_Compute(SKan3_Sizes_Of(item.Args(300, 300)));
  const double E = item.F1() + item.W1;
  Figure_Origin(0);
  struct Drawn {
    std::size_t centre;
    double r, start, end;
  } arcs[] = {{1, 300, 120, 180}, {3, 700, 120, 180}, {2, 300, 300, 360}, {4, 600, 300, 360}};
  for (const Drawn& a : arcs) {
    SCOPED_TRACE(a.centre);
    const vb::CircleOp* c = Arc(E - g.centre[a.centre].x, g.centre[a.centre].y, a.r);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->start && c->end);
    EXPECT_NEAR(*c->start * 180 / PI, a.start, 1e-9);
    EXPECT_NEAR(*c->end * 180 / PI, a.end, 1e-9);
  }
}

TEST_F(SplitSPipe3Figure, SharpCornerWithAHeightChangeHidesTheFrames) {
  Input_F->F_Tenchi[0].Visible = true;
  Input_F->F_Tenchi[1].Visible = true;
  Run(0, 300);
  Write(Input_F->Pic1, "split_s_pipe3_left_corners_entry");
  EXPECT_FALSE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_FALSE(Input_F->F_Tenchi[1].Visible.get());
  // Equal heights at the sharp corner's ends keep the frames.
  item.H3 = item.H1;
  Run(0, 300);
  EXPECT_TRUE(Input_F->F_Tenchi[0].Visible.get());
  EXPECT_TRUE(Input_F->F_Tenchi[1].Visible.get());
}

TEST_F(SplitSPipe3Figure, HeightProfileScalesTallEndsButNotTheShift) {
  // End 2 of 1200 on a plan over 1000 long: heights and steps drawn at 1000 / 1200. The ends' setting
  // defaults to bottoms level, so end 1 sits 800 lower (T0 = -800), a shift that stays unscaled.
  item.H1 = 400, item.H2 = 1200, item.H3 = 600, item.H4 = 900;
  Run();
  Write(Input_F->Pic1, "split_s_pipe3_left_tall_profile_entry");
  ASSERT_GT(Scale_BaseSize, 1000);
  EXPECT_EQ(Tenchi_Top[0], -800);
  const double k = 1000.0 / 1200, s0 = 800;
  const double top1 = s0 + k * (400 - 600);  // piece 1 steps its top by H1 - H3
  const double y_right = Bunkatu_Work.Points[3][4], y_left = Bunkatu_Work.Points[1][4];
  EXPECT_TRUE(Has_Line(top1, y_right, top1 + k * 600, y_right));  // joint 1 across, at its right-hand place
  EXPECT_TRUE(Has_Line(top1, y_left, top1 + k * 600, y_left));
  EXPECT_TRUE(Has_Line(s0, 0, top1, y_right));  // piece 1's top edge
}

TEST_F(SplitSPipe3Figure, TheCheckReachesTheSketchByShapeName) {
  Register_SKan_3Bun_Figure();
  Shape_Name = "S管_3分割";
  Set_SizeSlots(Entry_Sizes());
  const std::vector<double> args = item.Args(300, 300);
  Call_Figure("S管_3分割", std::span<const double>(args.data(), 36));
  EXPECT_EQ(Entry_Sizes()[18], 700);
  EXPECT_EQ(Entry_Sizes()[19], 600);
}

}  // namespace split_s_pipe3_test
}  // namespace mrx6
