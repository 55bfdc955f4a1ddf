#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/elbow/cuts.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6::erubo_drop_sharp_test {

using Pt = std::pair<double, double>;
struct P3 {
  double x, y, z;
};
double D3(P3 a, P3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

// The sharp-cornered elbow on the fixture's legs: plan length 850 + 850 = 1700 on the outer edge and
// 450 + 450 = 900 on the inner one, both descending evenly to the drop at end B.
class Erubo_Drop_Sharp_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Plan_R(0, 0);
    // The edge cut step's kinds for a dropping plate with sharp corners and the ears off: square cuts at
    // the connection ends, the corner cut where the outer straights meet, slope cuts at the inner corner.
    const std::string V = Tuma_Cut_Slope;
    ErCut_OutA_S = ErCut_OutB_E = ErCut_InB_S = ErCut_InA_E = V;
    ErCut_OutA_E = ErCut_OutB_S = "ハゼコーナーカット";
    ErCut_InB_E = ErCut_InA_S = "ハゼ勾配カット";
    ErCut_OutArc_S = ErCut_OutArc_E = ErCut_InArc_S = ErCut_InArc_E = "";
    ErCut_EndA_Out = ErCut_EndA_In = ErCut_EndB_Out = ErCut_EndB_In = V;
  }
  double angle = 0, x = 0, y = 0;
  void Develop(int16_t plate) { Tenkai_Erubo_OchiRyoKaku(Part_View, plate, angle, x, y); }

  // The developed corners read back from the plate's inner-shape lines: Ao, K, Bo, Bi, I, Ai.
  static std::array<Pt, 6> Corners(const Entries& k) {
    std::array<Pt, 6> c{};
    Pt p{k[2], k[3]};
    auto step = [&](std::size_t i) {
      p.first += k[i + 1];
      p.second += k[i + 2];
    };
    c[0] = p;
    step(4);  // SA
    c[1] = p;
    step(7);  // SB
    c[2] = p;
    step(10);  // the strip of end B, three lines, ends at Bi
    step(13);
    step(16);
    c[3] = p;
    step(19);  // the end-B line back to Bo and the move to Bi
    step(22);
    step(25);  // TB
    c[4] = p;
    step(28);  // TA
    c[5] = p;
    return c;
  }
};

// Each developed edge and each fold is as long as the warped plate's edge or diagonal it lays flat, the
// three folds run from the apex, the contour closes and the area is that of the four triangles.
TEST_F(Erubo_Drop_Sharp_Test, EveryEdgeAndFoldKeepsItsTrueLength) {
  for (double drop : {60.0, 250.0, -250.0}) {
    SCOPED_TRACE(drop);
    Lists_Empty();
    Kind_Now = {};
    Drop(drop);
    Develop(1);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    ASSERT_EQ(s[0], 99);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[3], 858);

    // The plate in space: heights grow with the plan path from end A, d·s/1700 outside, d·s/900 inside.
    const double d = std::fabs(drop);
    const P3 Ao{0, 850, 0}, K{850, 850, d * 850 / 1700}, Bo{850, 0, d}, Bi{450, 0, d}, I{450, 450, d / 2},
        Ai{0, 450, 0};
    const Entries k = Stream(Kei_List, Kei_Cnt);
    const auto c = Corners(k);
    EXPECT_EQ(c[0], (Pt{0, 858}));
    EXPECT_NEAR(Dist(c[0], c[1]), D3(Ao, K), 1e-9);
    EXPECT_NEAR(Dist(c[1], c[2]), D3(K, Bo), 1e-9);
    EXPECT_NEAR(Dist(c[2], c[3]), 400, 1e-9);
    EXPECT_NEAR(Dist(c[3], c[4]), D3(Bi, I), 1e-9);
    EXPECT_NEAR(Dist(c[4], c[5]), D3(I, Ai), 1e-9);
    EXPECT_NEAR(Dist(c[5], c[0]), 400, 1e-9);
    EXPECT_NEAR(Dist(c[0], c[4]), D3(Ao, I), 1e-9);
    EXPECT_NEAR(Dist(c[1], c[4]), D3(K, I), 1e-9);
    EXPECT_NEAR(Dist(c[2], c[4]), D3(Bo, I), 1e-9);
    // End A does not drop: it stays square to inner straight A.
    EXPECT_NEAR(c[5].first, 0, 1e-9);
    EXPECT_NEAR(c[5].second, 458, 1e-9);

    // Folds: from Ao to the apex, from the apex to K, back, from the apex to Bo; kind 30000 is code 20.
    const Entries folds{99, 99, 4, 0, 858, 20, c[4].first, c[4].second - 858, 20, c[1].first - c[4].first,
                        c[1].second - c[4].second, 4, c[4].first - c[1].first, c[4].second - c[1].second, 20,
                        c[2].first - c[4].first, c[2].second - c[4].second, 253};
    const Entries ori = Stream(Ori_List, Ori_Cnt);
    ASSERT_EQ(ori.size(), folds.size());
    for (std::size_t i = 0; i < ori.size(); ++i) EXPECT_NEAR(ori[i], folds[i], 1e-9) << i;

    const double triangles = Heron(400, D3(Ai, I), D3(Ao, I)) + Heron(D3(Ao, K), D3(K, I), D3(Ao, I)) +
                             Heron(D3(K, Bo), D3(Bo, I), D3(K, I)) + Heron(400, D3(Bi, I), D3(Bo, I));
    EXPECT_NEAR(Kind_Now[9], (triangles + 2 * 400 * 15) / 1e6, 1e-9);

    // The marking goes to the middle of end B as drawn, in the outline's frame.
    EXPECT_NEAR(x, (c[2].first + c[3].first) / 2, 1e-9);
    EXPECT_NEAR(y, (c[2].second + c[3].second) / 2, 1e-9);
    EXPECT_NEAR(angle, std::atan2(c[2].second - c[3].second, c[2].first - c[3].first) * 180 / PI, 1e-9);
  }
}

// The outline closes with the cut kinds the edge cut step gives a dropping plate: square cuts at the
// connection corners without ears, slope cuts with the S ears. Each seam strip comes back to the plate
// corner there and the connection edge spans its end alone, so the warped plate's corners, which are not
// quite square, leave no gap.
TEST_F(Erubo_Drop_Sharp_Test, TheOutlineCloses) {
  for (const int16_t ears : {int16_t{1}, int16_t{2}}) {
    for (const double drop : {1e-6, 60.0, 250.0, -250.0}) {
      SCOPED_TRACE("ears " + std::to_string(ears) + " drop " + std::to_string(drop));
      Lists_Empty();
      Mimi_Set[1] = ears;
      Part_Block[52] = drop;
      Edge_CutKind_Clear();
      Erubo_EdgeCut_Set(Part_View, "Ten");
      EXPECT_EQ(ErCut_EndB_Out, ears == 2 ? "ハゼ勾配カット" : "ハゼ直角カット");
      Drop(drop);
      Develop(1);
      const Contour_Walk w = Walk_Contour(Stream(Outline_List, Outline_Cnt), 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 1e-5);
    }
  }
}

// A drop of a hair develops the plan: end B level (w = 0), its middle at x = 450 + 200 and 8 above the
// plate's lower edge in the outline frame, the apex at (450, 458), the area the L with its strips.
TEST_F(Erubo_Drop_Sharp_Test, ASmallDropApproachesThePlan) {
  Drop(1e-6);
  Develop(2);
  EXPECT_NEAR(angle, 0, 1e-6);
  EXPECT_NEAR(x, 650, 1e-6);
  EXPECT_NEAR(y, 8, 1e-6);
  const auto c = Corners(Stream(Kei_List, Kei_Cnt));
  EXPECT_NEAR(c[4].first, 450, 1e-6);
  EXPECT_NEAR(c[4].second, 458, 1e-6);
  EXPECT_NEAR(Kind_Now[10], (850.0 * 850 - 450 * 450 + 12000) / 1e6, 1e-9);
  EXPECT_EQ(Kind_Now[9], 0);
}

// The seamed outline of a plate dropping 100, every seam cut square at both ends and every connection
// corner cut square, worked from the plate in space. The corners are laid out triangle by triangle with
// their true sides: Ao at the start, Ai 400 below it (end A does not drop), then the apex I from Ai and
// Ao, K from Ao and I, Bo from K and I, Bi from Bo and I, each on the outer side of the last ray. A
// square-cut seam edge climbs to its allowance over the slope run 10, runs, and comes back over 10: on
// its edge's frame (run, rise), (length - 20, 0), (run, -rise), the rise 8 outside and 6 on the inner
// (内ﾊｾﾞ) edges. A connection edge with both corners cut stands out to the seam line (the ordinary
// allowance 8 at both its corners), up the flange 15, back in over the 8, up the return 5, across its
// end, and the same down the other side: on the end's frame (-8, 0), (0, 15), (8, 0), (0, 5), (400, 0)
// marked 3073, (0, -5), (8, 0), (0, -15), (-8, 0).
TEST_F(Erubo_Drop_Sharp_Test, SeamedOutlineWithSquareCutsByHand) {
  const std::string Sq = Tuma_Cut_Square;
  for (std::string* c : {&ErCut_OutA_S, &ErCut_OutA_E, &ErCut_OutB_S, &ErCut_OutB_E, &ErCut_InB_S, &ErCut_InB_E,
                         &ErCut_InA_S, &ErCut_InA_E, &ErCut_EndA_Out, &ErCut_EndA_In, &ErCut_EndB_Out,
                         &ErCut_EndB_In})
    *c = Sq;
  Drop(100);
  Develop(1);

  const double d = 100;
  const P3 Ao{0, 850, 0}, K{850, 850, d * 850 / 1700}, Bo{850, 0, d}, Bi{450, 0, d}, I{450, 450, d / 2},
      Ai{0, 450, 0};
  // The point r1 from p and r2 from q on the right of the way from p to q.
  const auto third = [](Pt p, Pt q, double r1, double r2) {
    const double ux = q.first - p.first, uy = q.second - p.second, L = std::hypot(ux, uy);
    const double a = (r1 * r1 - r2 * r2 + L * L) / (2 * L), h = std::sqrt(r1 * r1 - a * a);
    return Pt{p.first + (a * ux + h * uy) / L, p.second + (a * uy - h * ux) / L};
  };
  const double y0 = 858;  // 400 + 465 + the allowance 8 - the straight 15
  const Pt ao{0, y0}, ai{0, y0 - 400};
  const Pt i = third(ai, ao, D3(Ai, I), D3(Ao, I));
  const Pt k = third(i, ao, D3(I, K), D3(Ao, K));
  const Pt bo = third(i, k, D3(I, Bo), D3(K, Bo));
  const Pt bi = third(i, bo, D3(I, Bi), 400);

  Entries want{99, 4, 0, y0};
  // Moves given on the frame of an edge running in direction deg, turned onto the plate.
  const auto on_frame = [&](double deg, std::initializer_list<std::array<double, 3>> moves) {
    const double c = std::cos(deg * PI / 180), sn = std::sin(deg * PI / 180);
    for (const auto& m : moves) Put(want, {m[0], m[1] * c - m[2] * sn, m[1] * sn + m[2] * c});
  };
  const auto seam = [&](Pt a, Pt b, double rise) {
    const double len = Dist(a, b), deg = std::atan2(b.second - a.second, b.first - a.first) * 180 / PI;
    on_frame(deg, {{4097, 10, rise}, {1, len - 20, 0}, {4097, 10, -rise}});
  };
  const auto joint = [&](Pt a, Pt b) {
    const double deg = std::atan2(b.second - a.second, b.first - a.first) * 180 / PI;
    on_frame(deg, {{1, -8, 0}, {1, 0, 15}, {1, 8, 0}, {1, 0, 5}, {3073, 400, 0}, {1, 0, -5}, {1, 8, 0},
                   {1, 0, -15}, {1, -8, 0}});
  };
  seam(ao, k, 8);
  seam(k, bo, 8);
  joint(bo, bi);
  seam(bi, i, 6);
  seam(i, ai, 6);
  joint(ai, ao);
  Put(want, {253});

  const Entries got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t n = 0; n < got.size(); ++n) EXPECT_NEAR(got[n], want[n], 1e-6) << "entry " << n;
  // The stream keeps its moves to the micrometre: the contour comes back to its start within that.
  const Contour_Walk w = Walk_Contour(got, 1);
  EXPECT_LT(Dist(w.points.front(), w.points.back()), 1e-5);
}

// Equal drops up or down develop the same plate; an item with ribs still gets an empty rib group here;
// each list holds one group per plate.
TEST_F(Erubo_Drop_Sharp_Test, SignOfTheDropAndTheGroups) {
  Rib_Ari = -1;
  Erubo_RibCount = 2;
  Drop(200);
  Develop(1);
  const Entries up = Stream(Outline_List, Outline_Cnt);
  Drop(-200);
  Develop(2);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt, static_cast<double>(up.size())), up);
  EXPECT_DOUBLE_EQ(Kind_Now[9], Kind_Now[10]);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253}));
  EXPECT_EQ(Groups(Outline_List, Outline_Cnt, 253), 2);
  EXPECT_EQ(Groups(Kei_List, Kei_Cnt, 254), 2);
  EXPECT_EQ(Groups(Ori_List, Ori_Cnt, 253), 2);
}

TEST_F(Erubo_Drop_Sharp_Test, PictureOfADroppingPlate) {
  Part_Next();
  Drop(300);
  Develop(1);
  Drop(150);
  Develop(2);
  Part_Close(Part_View);
  Picture("erubo_drop_sharp");
}

}  // namespace mrx6::erubo_drop_sharp_test
