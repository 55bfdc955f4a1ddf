// The angle elbow as the program develops it: the families' installers and the part set-up of the
// start-up, the entered sizes in, the development run, the parts stored; pictures of the four plates of
// each kind of piece for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/angle_elbow/drop_round.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace kakudo_run_test {

// The elbow plates' seams, the families and the size set-up installed as the start-up installs them.
class Kakudo_Run_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Install_Catalogue();
    HazeCut_Table[2].勾配カット_ha1 = 10;
    Rib_Ari = -1;
    Muki_LR = Muki_LR2 = Muki_LR3 = "左";
    Bunkatu_Su = {1, 0};
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
  }
  // One bend as the check leaves it: W × 300 at both ends, the inner legs, the centre and outer legs by
  // the width, into the slots given (inner 1, inner 2, centre 1, centre 2, outer 1, outer 2).
  static void Bend(double angle, double w, double in1, double in2, const std::array<int, 6>& slots) {
    const double t = std::tan(angle / 2 * PI / 180);
    const double v[6] = {in1, in2, in1 + w / 2 * t, in2 + w / 2 * t, in1 + w * t, in2 + w * t};
    for (std::size_t k = 0; k < 6; ++k) Entered_Sizes[static_cast<std::size_t>(slots[k])] = v[k];
  }
  static std::vector<double> Stored_Outline(int p) {
    std::vector<double> s;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i) s.push_back(Item_Zahyou(p, i));
    return s;
  }
  static void Expect_Part(int p) {
    SCOPED_TRACE("part " + std::to_string(p));
    const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(p));
    ASSERT_EQ(contours.size(), 4u);
    for (const std::vector<double>& k : contours) {
      const Contour_Walk w = Walk_Contour(k, 0);
      EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.02);
      EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.02);
    }
    for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[static_cast<std::size_t>(p)][k], 0) << "plate area " << k - 8;
  }
};

// Each kind of piece, one part of four plates, each closed; drawn for a person to look at.
TEST_F(Kakudo_Run_Test, EachKindOfPieceIsDevelopedIntoFourPlates) {
  struct Case {
    const char* name;
    double r1, r2;
  };
  for (const Case& c : std::vector<Case>{{"radius", 200, 500}, {"chamfer", 1, 500}, {"sharp_inner", 0, 500},
                                         {"sharp_outer", 200, 0}, {"sharp_both", 0, 0}}) {
    SCOPED_TRACE(c.name);
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = 300;
    Entered_Sizes[1] = Entered_Sizes[3] = 300;
    Entered_Sizes[16] = c.r1, Entered_Sizes[17] = c.r2, Entered_Sizes[38] = 60;
    Bend(60, 300, 500, 600, {31, 32, 33, 34, 35, 36});
    Tenkai_Shape = "可変ｴﾙﾎﾞ_半径";
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    Expect_Part(1);
    Png(1, std::string("kakudo_") + c.name);
  }
}

// In two pieces each piece is one elbow between its ends (1, 3) and (3, 2), the drops halved. Plain
// "可変ｴﾙﾎﾞ" (a stored item's shape) divided in two develops its pieces from the same division sizes: two
// parts of four closed plates, each piece a 45° half of the 90° elbow, its plates about half the whole's;
// stored without the joint's sizes it says so and stores nothing.
TEST_F(Kakudo_Run_Test, ATwoPieceVariableElbowDevelopsEachPiece) {
  auto sizes = [] {
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = Entered_Sizes[4] = 300;
    Entered_Sizes[1] = Entered_Sizes[3] = Entered_Sizes[5] = 300;
    Entered_Sizes[16] = 200, Entered_Sizes[17] = 500, Entered_Sizes[18] = Entered_Sizes[19] = 500;
    Entered_Sizes[38] = 90, Entered_Sizes[39] = 45;
    Bend(90, 300, 800, 800, {31, 32, 33, 34, 35, 36});
    Bend(45, 300, 400, 400, {41, 42, 33, 34, 45, 46});
    Bend(45, 300, 400, 400, {43, 44, 33, 34, 47, 48});
  };
  // A new installation's shape master has no plain "可変ｴﾙﾎﾞ"; a job whose master has it (one made by an
  // earlier installation) develops it.
  Data_Con.Execute("INSERT INTO [Spec_形状名(角）] (形状名ID, 形状名, 展開ﾌﾗｸﾞ) "
                   "SELECT MAX(形状名ID) + 1, '可変ｴﾙﾎﾞ', True FROM [Spec_形状名(角）]");
  // The whole elbow undivided, for its plates' areas.
  sizes();
  Tenkai_Shape = "可変ｴﾙﾎﾞ";
  Entered_Shape(Tenkai_Shape);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const Tenkai_Kind_Rec whole = Item_Kind[1];

  for (const char* shape : {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ"}) {
    SCOPED_TRACE(shape);
    sizes();
    Bunkatu_Su = {2, 0};
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 2);
    Expect_Part(1);
    Expect_Part(2);
    EXPECT_EQ(SKan_M.Piece_EndNo[1], 3);
    EXPECT_EQ(SKan_M.Piece_EndNo[2], 2);
    for (std::size_t k = 9; k <= 12; ++k) {
      EXPECT_LT(Item_Kind[1][k], 0.75 * whole[k]) << "part 1, plate " << k - 8;
      EXPECT_LT(Item_Kind[2][k], 0.75 * whole[k]) << "part 2, plate " << k - 8;
    }
  }
  Png(2, "kakudo_two_pieces");

  sizes();
  Entered_Sizes[4] = 0;
  Tenkai_Shape = "可変ｴﾙﾎﾞ";
  Entered_Shape(Tenkai_Shape);
  Tenkai_Call_Item();
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_NE(Tenkai_Error_Text.find("可変ｴﾙﾎﾞ"), std::string::npos);
  EXPECT_NE(Tenkai_Error_Text.find("2分割"), std::string::npos);
}

// Elbows whose plates drop, both kinds, and a sloped elbow, as the program develops them: four plates in
// one part; the chamfered plates' fold groups, each carrying an end mark before its close, are all
// stored, so the second plate's fold lines are kept. Drawn for a person to look at.
TEST_F(Kakudo_Run_Test, DroppingAndSlopedElbowsAreDevelopedIntoFourPlates) {
  struct Case {
    const char* name;
    const char* shape;
    double r1;
    double drop;
  };
  for (const Case& c : std::vector<Case>{{"kakudo_drop_radius", "可変ｴﾙﾎﾞ_半径", 200, 100},
                                         {"kakudo_drop_chamfer", "可変ｴﾙﾎﾞ_半径", 1, 100},
                                         {"koubai_kakudo_chamfer", "勾配角度ｴﾙﾎﾞ_内", 1, 0}}) {
    SCOPED_TRACE(c.name);
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = 300;
    Entered_Sizes[1] = Entered_Sizes[3] = 300;
    Entered_Sizes[16] = c.r1, Entered_Sizes[17] = 500, Entered_Sizes[38] = 90, Entered_Sizes[40] = 100;
    Bend(90, 300, 300, 300, {31, 32, 33, 34, 35, 36});
    Tenchi_Top[0] = Tenchi_Bottom[0] = c.drop;
    Entered_Slope(2);
    Tenkai_Shape = c.shape;
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(1));
    ASSERT_EQ(contours.size(), 4u);
    for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
    // The strong fold lines: O-M and M-E of each dropping plate.
    int strong = 0;
    for (int i = 0; i <= static_cast<int>(Item_Ori_Last[1]);) {
      const double v = Item_Ori(1, i);
      if (v == Op::Fold_Kind2) ++strong;
      i += v == Op::Part_Head ? 2 : v == Op::Pen_Move || v == Op::Fold_Kind1 || v == Op::Fold_Kind2 || v == Op::Fold_Kind3 ? 3 : 1;
    }
    EXPECT_EQ(strong, c.drop != 0 ? 4 : 2);
    Png(1, c.name);
  }
}

// The sloped angle elbow with both radii as the program develops it from the sizes its figure stores:
// W 400, θ 60, L 300, R1 150, R2 550, H 200; flat, with the outer end-2 corner raised 30 (左 code 1) and
// with the inner side raised 30 (左 code 6). Four closed plates, the warped top plate with its fold and
// rib lines; drawn for a person to look at.
TEST_F(Kakudo_Run_Test, SlopedElbowsWithBothRadiiAreDevelopedIntoFourPlates) {
  struct Case {
    const char* name;
    double up;
    int16_t code;
  };
  for (const Case& c : std::vector<Case>{{"koubai_kakudo_r_flat", 0, 1}, {"koubai_kakudo_r_corner", 30, 1},
                                         {"koubai_kakudo_r_side", 30, 6}}) {
    SCOPED_TRACE(c.name);
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = 400;
    Entered_Sizes[1] = Entered_Sizes[3] = 200;
    Entered_Sizes[12] = Entered_Sizes[13] = 300;
    Entered_Sizes[16] = 150, Entered_Sizes[17] = 550, Entered_Sizes[38] = 60, Entered_Sizes[40] = c.up;
    // The corner offsets the check derives from L 300 and W 400 at 60°: 300·tan 30° inside, 700·tan 30°
    // outside, 500·tan 30° on the centre line; the radius limits 300 and 700.
    const double t = std::tan(30 * PI / 180);
    Entered_Sizes[31] = Entered_Sizes[32] = 300 * t;
    Entered_Sizes[33] = Entered_Sizes[34] = 500 * t;
    Entered_Sizes[35] = Entered_Sizes[36] = 700 * t;
    Entered_Sizes[49] = 300, Entered_Sizes[50] = 700;
    Entered_Slope(c.code);
    Tenkai_Shape = "勾配角度ｴﾙﾎﾞ_R";
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    // The top plate's outline within 0.2, its seam strips meeting at the small turns of the fitted arcs;
    // the other plates within 0.02.
    const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(1));
    ASSERT_EQ(contours.size(), 4u);
    for (std::size_t k = 0; k < contours.size(); ++k) {
      const Contour_Walk w = Walk_Contour(contours[k], 0);
      EXPECT_NEAR(w.points.back().first, w.points.front().first, k == 0 ? 0.2 : 0.02) << "plate " << k + 1;
      EXPECT_NEAR(w.points.back().second, w.points.front().second, k == 0 ? 0.2 : 0.02) << "plate " << k + 1;
    }
    for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
    int ribs = 0;
    for (int i = 0; i <= static_cast<int>(Item_Rib_Last[1]); ++i) ribs += Item_Rib(1, i) == Op::Rib_Line;
    EXPECT_GT(ribs, 0);
    Png(1, c.name);
  }
}

// A long, narrow-armed bend whose top plate drops: W1 637 and W2 1032 wide, θ 58, the inner radius 24
// on legs of 29 and 385, the outer radius 661, the top dropping 105. Its outer runs take more points than
// the division bands' counts before their arcs have an even count of points: more than 25, and the plates
// still develop.
TEST_F(Kakudo_Run_Test, ALongRunOfManyPointsDevelops) {
  Entered_Sizes = {};
  const std::pair<int, double> sizes[] = {{0, 637}, {1, 170}, {2, 1032}, {3, 275}, {8, 9}, {9, 276},
                                          {12, 471.672916808884}, {13, 274.172916808884}, {16, 24}, {17, 661},
                                          {31, 28.564832448279}, {32, 384.864264114385}, {33, 438}, {34, 438},
                                          {35, 847.435167551721}, {36, 491.135735885615}, {38, 58},
                                          {49, 51.5323218580221}, {50, 886.032321858022}};
  for (const auto& [slot, v] : sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = v;
  Tenchi_Top[0] = 105;
  Tenkai_Shape = "可変ｴﾙﾎﾞ_芯";
  Entered_Shape(Tenkai_Shape);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  // The warped top plate is laid flat from triangles and fitted arcs: over its 1.5 m it comes back to its
  // start within the two tenths those arcs leave, as the elbows' warped plates do; the others close.
  const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(1));
  ASSERT_EQ(contours.size(), 4u);
  for (std::size_t k = 0; k < contours.size(); ++k) {
    const Contour_Walk w = Walk_Contour(contours[k], 0);
    EXPECT_LT(Dist(w.points.back(), w.points.front()), k == 0 ? 0.2 : 0.02) << "plate " << k + 1;
  }
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_GT(Item_Kind[1][k], 0) << "plate area " << k - 8;
  std::size_t most = 0;
  for (const Kakudo_Drop_Run* r : {&Kakudo_DropW.Run_A, &Kakudo_DropW.Run_B, &Kakudo_DropW.Run_C})
    most = std::max(most, r->P.size() - 1);
  EXPECT_GT(most, 25u);
}

// A variable elbow whose top plate drops, as the program develops it: the developed plate is cut from
// the plan of each side climbing its drop evenly, so its outer edge, straights as drawn and fitted arcs
// by their radius and turn, is as long as √(plan² + drop²) over the outer straights and the arc of R2,
// and its inner edge the same over the inner straights and the arc of R1; the chamfered plate's outer
// edge likewise. Each straight is the leg less the joint's straight (the FG flange's 15) and the tangent
// R·tan(θ/2), cut down to hundredths. Laid with the length of the curve between two points of an arc as
// the triangle's side, the plate ran long by what the arcs fitted through its points add: on the 90°
// piece of legs 300 by 1.7 outside and 1.0 inside, beside legs of 1500, whose pitch crosses the arc in
// few long pieces, by 5 to 7. Where the halfway point of the outer side lay far along one leg's
// straight (60° on legs of 2000 and 500, 90° on 300 and 3000), the inner side turned back as seen from
// it, the fan laid from it folded over itself and the outline missed its start by 4 to 15.
TEST_F(Kakudo_Run_Test, ADroppingPlateIsAsLongAsTheEdgesItWraps) {
  struct Case {
    double angle, in1, in2, r1, r2, drop;
  };
  const double T = Shapes_F;
  for (const Case c : {Case{90, 300, 300, 200, 500, 100}, Case{90, 300, 300, 1, 500, 100},
                       Case{45, 400, 500, 200, 500, 150}, Case{90, 1500, 1500, 200, 500, 300},
                       Case{60, 3000, 3000, 150, 550, 200}, Case{60, 2000, 2000, 1, 550, 200},
                       Case{60, 2000, 500, 150, 550, 200}, Case{60, 500, 2000, 150, 550, 200},
                       Case{90, 300, 3000, 200, 500, 300}, Case{90, 3000, 300, 200, 500, 300},
                       Case{60, 2000, 500, 1, 550, 200}, Case{90, 300, 1500, 200, 500, 100}, Case{90, 1500, 300, 200, 500, 100}, Case{60, 1500, 300, 200, 500, 100}}) {
    SCOPED_TRACE(std::to_string(c.angle) + "° legs " + std::to_string(c.in1) + " " + std::to_string(c.in2) + " R1 " +
                 std::to_string(c.r1) + " drop " + std::to_string(c.drop));
    const double w = 300;
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = w;
    // End 2's height takes the top offset, as the entry stores the two (the bottom stays level), so the
    // side plates meet the top and bottom plates.
    Entered_Sizes[1] = 300, Entered_Sizes[3] = 300 + c.drop;
    Entered_Sizes[16] = c.r1, Entered_Sizes[17] = c.r2, Entered_Sizes[38] = c.angle;
    Bend(c.angle, w, c.in1, c.in2, {31, 32, 33, 34, 35, 36});
    Tenchi_Top[0] = c.drop;
    Tenkai_Shape = "可変ｴﾙﾎﾞ_半径";
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const double half = c.angle / 2 * PI / 180, t = std::tan(half);
    const auto straight = [&](double leg, double r) { return std::floor((leg - T - r * t) * 100) / 100; };
    const auto plan = [&](double leg1, double leg2, double r) {
      return straight(leg1, r) + straight(leg2, r) + r * c.angle * PI / 180;
    };
    const double out_plan = plan(c.in1 + w * t, c.in2 + w * t, c.r2), in_plan = plan(c.in1, c.in2, c.r1);

    const std::vector<std::vector<double>> contours = Split_Contours(Stored_Outline(1));
    ASSERT_EQ(contours.size(), 4u);
    for (std::size_t p = 0; p < 2; ++p)
      EXPECT_LT(Dist(Walk_Contour(contours[p], 0).points.back(), Walk_Contour(contours[p], 0).points.front()), 0.2)
          << "plate " << p + 1;
    // The top plate's inner-shape lines, the part's first group: its inner side up to the end-2 line,
    // then its outer side back to the end-1 line.
    std::vector<double> k;
    int i = 0;
    const int last = Item_Kei.Used_End(1);
    while (i + 1 < last && !(Item_Kei(1, i) == Op::Piece_Start && Item_Kei(1, i + 1) == Op::Start_Point)) ++i;
    for (; i < last; ++i) {
      k.push_back(Item_Kei(1, i));
      if (k.back() == Op::Kei_Piece_End) break;
    }
    ASSERT_EQ(k.back(), Op::Kei_Piece_End);
    const Contour_Walk shape = Walk_Contour({k.begin(), k.end() - 1}, 1);
    EXPECT_LT(Dist(shape.points.front(), shape.points.back()), 0.2);
    const auto [inner, outer] = Plate_Sides(k);
    EXPECT_NEAR(outer, std::hypot(out_plan, c.drop), 0.05);
    if (c.r1 != 1) EXPECT_NEAR(inner, std::hypot(in_plan, c.drop), 0.05);
  }
}

}  // namespace kakudo_run_test
}  // namespace mrx6
