// The elbow of the dropping-plate tests, set up by hand as the elbow driver leaves its module state: both
// legs 200 wide (W1 = W2 = 200), net legs inside 20 straights, an outer radius 200 with a sharp inner
// corner ("ｴﾙﾎﾞ") or an inner taper line from corner to corner ("内ﾃｰﾊﾟｰｴﾙﾎﾞ"). Helpers check what a shop
// trusts in a laid-out fan: every triangle keeps its true sides, the plate's shape lines close, its area
// is the sum of its triangles.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/elbow/drop_inner.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

inline constexpr double Drop_W = 200, Drop_Straight = 20, Drop_Ro = 200;

class Erubo_Drop_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lists_Empty();
    Kind_Now = {};
    Rib_Ari = 0;
    UchiHazeSiro_S = 6;
    UchiHazeSiro_W = 7;
    EnkoBun_Tbl[1] = {100000, 36, 36};  // the view divides every arc in 10-degree steps
  }

  // Develops both plates of one elbow into a stored part and writes its PNG.
  template <class Plate>
  void Png_Of(const std::string& name, Plate plate) {
    Part_Count = {1, 1};
    Part_Next();
    for (int16_t index : {int16_t{1}, int16_t{2}}) {
      Erubo_Drop = index == 1 ? 100 : -100;
      double angle = 0, x = 0, y = 0;
      plate(Part_View, index, angle, x, y);
    }
    Part_Close(Part_View);
    Png(1, name);
  }

  // The module state of one plate: the legs inside the straights, the drop of the plate.
  void Elbow(const std::string& shape, double legA, double legB, double drop) {
    Shape(shape);
    Part_Block = {};
    Part_Block[Sym::W1] = Part_Block[Sym::W2] = Drop_W;
    Part_Block[Sym::H1] = Part_Block[Sym::H2] = 150;
    Part_Block[Sym::F1] = legB + Drop_Straight;
    Part_Block[Sym::F2] = legA + Drop_Straight;
    Part_Block[Sym::R2] = Drop_Ro;
    Erubo_StraightA = Erubo_StraightB = Drop_Straight;
    Erubo_EndNo = {2, 1};
    Erubo_LegA = legA;
    Erubo_LegB = legB;
    Erubo_Ro = Drop_Ro;  // min(min(legs) + 200, 200)
    Erubo_Ri = 0;
    Erubo_OutStraightA = legA;  // 200 + legA - 200
    Erubo_OutStraightB = legB;
    Erubo_OutArc = PI * Drop_Ro / 2;
    Erubo_OutLen = legA + legB + Erubo_OutArc;
    if (shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
      Erubo_InStraightA = Erubo_InStraightB = 0;
      Erubo_TaperLen = std::sqrt(legA * legA + legB * legB);
      Erubo_InLen = Erubo_TaperLen;
    } else {
      Erubo_InStraightA = legA;
      Erubo_InStraightB = legB;
      Erubo_InLen = legA + legB;
    }
    Erubo_Drop = drop;
    const double D = std::fabs(drop);
    Erubo_OutSlope = std::atan(Erubo_OutLen / D) * 180 / PI;
    Erubo_InSlope = std::atan(Erubo_InLen / D) * 180 / PI;
    // The cut kinds of a dropping plate without S ears.
    const std::string V = Tuma_Cut_Square, C = Tuma_Cut_None;
    ErCut_OutA_S = V;
    ErCut_OutA_E = ErCut_OutArc_S = ErCut_OutArc_E = ErCut_OutB_S = C;
    ErCut_OutB_E = V;
    ErCut_InB_S = V;
    ErCut_InB_E = ErCut_InA_S = Tuma_Cut_Slope;
    ErCut_InA_E = V;
    ErCut_InArc_S = ErCut_InArc_E = shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" ? Tuma_Cut_Slope : "";
    ErCut_EndA_In = ErCut_EndA_Out = ErCut_EndB_Out = ErCut_EndB_In = V;
  }

  static double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
  // Heron's formula.
  static double Tri(double a, double b, double c) {
    const double s = (a + b + c) / 2;
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
  }

  // Checks the laid-out fan about the apex (au, av), whose first ray (to end A's outer corner) is r0 long:
  // each step as long as its slant edge piece, each point as far from the apex as in space; and returns
  // the area of the fan's triangles in mm².
  static double Fan_Area(double au, double av, double r0) {
    double area = 0, r_prev = r0, u = 0, v = 0;
    for (int16_t i = 1; i <= Ochi_Div.N; ++i) {
      const Ochi_Dev_Rec& q = Ochi_Dev[i];
      const Ochi_Point_Rec& p = Ochi_Point[i];
      EXPECT_NEAR(Dist(u, v, q.u, q.v), p.s, 1e-7) << "step " << i;
      EXPECT_NEAR(Dist(au, av, q.u, q.v), p.r, 1e-7) << "ray " << i;
      area += Tri(r_prev, p.r, p.s);
      r_prev = p.r;
      u = q.u;
      v = q.v;
    }
    return area;
  }
  // What the fitted arcs change against the fan's steps: each arc replaces the two steps of its triple by
  // the circular segment beyond its chord, r²/2 (θ - sin θ), less the triangle of the triple.
  static double Arc_Change() {
    double change = 0;
    for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
      const Ochi_Arc_Rec& a = Ochi_Arc[j];
      const double th = a.angle * PI / 180;
      const double mx = a.x1 + a.cx, my = a.y1 - a.cy;  // the centre
      EXPECT_NEAR(Dist(mx, my, a.x3, a.y3), a.r, 1e-6) << "arc " << j << " ends on its circle";
      const Ochi_Dev_Rec* mid = nullptr;
      for (int16_t i = 1; i <= Ochi_Div.N; ++i)
        if (std::fabs(Ochi_Dev[i - 1].u - a.x1) < 1e-12 && std::fabs(Ochi_Dev[i - 1].v - a.y1) < 1e-12)
          mid = &Ochi_Dev[i];
      if (mid == nullptr) {
        ADD_FAILURE() << "arc " << j << " starts at no point";
        continue;
      }
      EXPECT_NEAR(Dist(mx, my, mid->u, mid->v), a.r, 1e-6) << "arc " << j << " passes its middle point";
      change += a.r * a.r / 2 * (th - std::sin(th)) -
                Tri(Dist(a.x1, a.y1, mid->u, mid->v), Dist(mid->u, mid->v, a.x3, a.y3),
                    Dist(a.x1, a.y1, a.x3, a.y3));
    }
    return change;
  }
  // The shape lines run round the plate and both strips back to their start, the arcs by the chords they
  // were fitted on. The arc entries themselves are drawn from their centre with the radius kept to 4
  // decimals and the angles to 3, so their ends stand within a tenth of the chords.
  static void Kei_Returns() {
    double x = 0, y = 0;
    int16_t j = 0;
    for (std::size_t i = 4; i < static_cast<std::size_t>(Kei_Cnt) && Kei_List[i] != Op::Kei_Piece_End;) {
      const double code = Kei_List[i];
      if (code == Op::Arc_CCW || code == Op::Arc_CW) {
        EXPECT_NEAR(Kei_List[i + 1], Ochi_Arc[j].chord_x, 0.1) << "arc " << j;
        EXPECT_NEAR(Kei_List[i + 2], Ochi_Arc[j].chord_y, 0.1) << "arc " << j;
        x += Ochi_Arc[j].chord_x;
        y += Ochi_Arc[j].chord_y;
        ++j;
        i += 5;
      } else {
        x += Kei_List[i + 1];
        y += Kei_List[i + 2];
        i += 3;
      }
    }
    EXPECT_EQ(j, Ochi_ArcCount);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
  }
  // The count of fold lines of a kind code (10, 20, 30) in the fold list.
  static int Folds(double code) {
    int n = 0;
    for (std::size_t i = 5; i < static_cast<std::size_t>(Ori_Cnt) && Ori_List[i] != Op::Piece_End; i += 3)
      if (Ori_List[i] == code) ++n;
    return n;
  }
};

}  // namespace mrx6
