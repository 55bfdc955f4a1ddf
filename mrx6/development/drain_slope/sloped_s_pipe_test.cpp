// The sloped S pipe developed, on two items: both bends with radii (R1 100, R3 100, concentric outer
// radii) and a sharp inner corner at bend 2 (R3 = 0). The walls in plan against an S solved here from the
// sizes; the sloped plates' developed chords and diagonals against the walls in space; each plate's area
// its triangles by Heron's formula plus its arcs' segments and joint strips; the wrap plates as long as
// their walls; the flat bottom plate the plan area of the S; the cut kinds by the straights, offset and
// radii; sizes that cannot be bent or laid are errors that store nothing.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/drain_slope/sloped_s_pipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/set4_fixture.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace sloped_s_pipe_test {
namespace {

struct SPipe_Item {
  double W1 = 300, H1 = 400, W2 = 300, H2 = 300, F1 = 500, F2 = 500, L1 = 1000;
  double R1 = 100, R2 = 400, R3 = 100, R4 = 400, S1 = 0, S2 = 0, UP = 50, top = -50, bottom = 50;
  int16_t code = 2;
  const char* hand = "右";
};

class Sloped_SPipe_Test : public testing::Set4_Test {
 protected:
  void SetUp() override {
    Set4_SetUp(0);
    // The slope cut sizes of both seams, as the seam cut settings store them (1 or more).
    HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 10;
  }

  static void Item(const SPipe_Item& d) {
    Shape("勾配_S管_R");
    Entered_Sizes = {};
    const std::pair<int, double> slots[] = {{Sym::W1, d.W1}, {Sym::H1, d.H1}, {Sym::W2, d.W2}, {Sym::H2, d.H2},
                                            {Sym::F1, d.F1}, {Sym::F2, d.F2}, {Sym::L1, d.L1}, {Sym::R1, d.R1},
                                            {Sym::R2, d.R2}, {Sym::R3, d.R3}, {Sym::R4, d.R4}, {Sym::S1, d.S1},
                                            {Sym::S2, d.S2}, {Sym::UP, d.UP}};
    for (const auto& [slot, value] : slots) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    Tenchi_Top[0] = d.top;
    Tenchi_Bottom[0] = d.bottom;
    Entered_Slope(d.code);
    Muki_LR = d.hand;
  }
  Koubai_SKan Values(const SPipe_Item& d) {
    Item(d);
    Lists_Empty();
    Kind_Now = {};
    Dev4_Start(Part_View);
    return Koubai_SKan_Values(Part_View);
  }
};

// ---- The S in plan, solved from the sizes: a wall leaves its start along +y, turns right about a centre
// on its right by θ on radius Ra, runs straight t, turns back left by θ on radius Rb (or meets its end at a
// sharp corner, Rb = 0, when the wall is the inside of bend 2), reaching `across` to the side over `along`.
struct Wall_Model {
  std::vector<std::array<double, 2>> pts;  // the segment ends, from the start
  std::vector<double> path;                // path length at each point
  std::vector<std::array<double, 3>> arcs;  // (index of the arc's end point, radius, angle in degrees)
};
Wall_Model Solve_Wall(double x0, double E1, double E2, double Ra, double Rb, double across, double along) {
  // θ where the tangent from the first arc lands on the second arc's start (or on the end point).
  const auto miss = [&](double th) {
    const double s = std::sin(th), c = std::cos(th);
    const double t = (along - (Ra + Rb) * s) / c;
    return (Ra + Rb) * (1 - c) + t * s - across;
  };
  double lo = 1e-9, hi = PI / 2 - 1e-9;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (miss(mid) > 0 ? hi : lo) = mid;
  }
  const double th = (lo + hi) / 2, s = std::sin(th), c = std::cos(th);
  const double t = (along - (Ra + Rb) * s) / c;
  Wall_Model w;
  double x = x0, y = 0, p = 0;
  const auto at = [&](double dx, double dy, double len) {
    x += dx, y += dy, p += len;
    w.pts.push_back({x, y});
    w.path.push_back(p);
  };
  w.pts.push_back({x, y});
  w.path.push_back(0);
  if (E1 > 0) at(0, E1, E1);
  at(Ra * (1 - c), Ra * s, Ra * th);
  w.arcs.push_back({static_cast<double>(w.pts.size() - 1), Ra, th * 180 / PI});
  if (t > 0) at(t * s, t * c, t);
  if (Rb > 0) {
    at(Rb * (1 - c), Rb * s, Rb * th);
    w.arcs.push_back({static_cast<double>(w.pts.size() - 1), Rb, th * 180 / PI});
  }
  if (E2 > 0) at(0, E2, E2);
  return w;
}

struct P3 {
  double x = 0, y = 0, z = 0;
};
double Dist(P3 a, P3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
double Heron(P3 a, P3 b, P3 c) {
  const double p = Dist(a, b), q = Dist(b, c), r = Dist(c, a), s = (p + q + r) / 2;
  return std::sqrt(std::max(s * (s - p) * (s - q) * (s - r), 0.0));
}

// Shop check of the part: every net contour (the shape-point lists, 99 … 254) closes within 1e-4 mm;
// the outlines close within `outline_tol`: the seam line of a laid plate follows each developed chord and
// rebuilt arc as its own offset, and these meet with the small turns of the developed curve between them,
// below a cut's width.
void Expect_Part_Closed(double outline_tol) {
  const std::vector<double> outline(Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt));
  for (const auto& c : Split_Contours(outline)) {
    const Contour_Walk w = Walk_Contour(c, 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, outline_tol);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, outline_tol);
  }
  const auto n = static_cast<std::size_t>(Kei_Cnt);
  int plates = 0;
  for (std::size_t i = 0; i + 3 < n; ++i) {
    if (Kei_List[i] != Op::Piece_Start || Kei_List[i + 1] != Op::Start_Point) continue;
    double x = 0, y = 0;
    std::size_t j = i + 4;
    while (j < n && Kei_List[j] != Op::Kei_Piece_End) {
      x += Kei_List[j + 1], y += Kei_List[j + 2];
      j += Kei_List[j] == Op::Arc_CCW || Kei_List[j] == Op::Arc_CW ? 5 : 3;
    }
    EXPECT_NEAR(x, 0, 1e-4) << "net contour " << plates;
    EXPECT_NEAR(y, 0, 1e-4) << "net contour " << plates;
    ++plates;
    i = j;
  }
  EXPECT_GT(plates, 0);
}

const SPipe_Item Radii{};
SPipe_Item Sharp() {
  SPipe_Item d;
  d.R3 = 0, d.R4 = 300;
  return d;
}

// Wall A is the outside of bend 1 (radius R2) and the inside of bend 2 (R3); wall B the inside of bend 1
// (R1) and the outside of bend 2 (R4), W1 across from A.
std::pair<Wall_Model, Wall_Model> Walls(const SPipe_Item& d, double E1, double E2) {
  const double Lm = d.L1 - E1 - E2;
  return {Solve_Wall(0, E1, E2, d.R2, d.R3, d.F2, Lm), Solve_Wall(d.W1, E1, E2, d.R1, d.R4, d.F1, Lm)};
}

TEST_F(Sloped_SPipe_Test, WallsInPlan) {
  for (const auto& [name, d] : {std::pair{"both radii", Radii}, std::pair{"sharp bend 2", Sharp()}}) {
    SCOPED_TRACE(name);
    const Koubai_SKan s = Values(d);
    const auto [A, B] = Walls(d, 0, 0);
    ASSERT_EQ(s.A.size() - 1, A.pts.size());
    ASSERT_EQ(s.B.size() - 1, B.pts.size());
    for (std::size_t t = 1; t < s.A.size(); ++t) {
      EXPECT_NEAR(s.A[t].x, A.pts[t - 1][0], 1e-6) << "A " << t;
      EXPECT_NEAR(s.A[t].y, A.pts[t - 1][1], 1e-6) << "A " << t;
    }
    for (std::size_t t = 1; t < s.B.size(); ++t) {
      EXPECT_NEAR(s.B[t].x, B.pts[t - 1][0], 1e-6) << "B " << t;
      EXPECT_NEAR(s.B[t].y, B.pts[t - 1][1], 1e-6) << "B " << t;
    }
    EXPECT_NEAR(s.LA, A.path.back(), 1e-6);
    EXPECT_NEAR(s.LB, B.path.back(), 1e-6);
    // The raised wall (direction 2, turning right: wall B) makes the top wider at both ends.
    EXPECT_NEAR(s.A1w, std::hypot(300, 50), 1e-9);
    EXPECT_EQ(s.hB1, 450);
    EXPECT_EQ(s.hA1, 400);
  }
  // The worked S turns by 30 degrees with a tangent of 750 / cos 30.
  const Koubai_SKan s = Values(Radii);
  EXPECT_NEAR(s.aA1, 30, 1e-9);
  EXPECT_NEAR(s.tA, 750 / std::cos(PI / 6), 1e-6);
}

// A direction other than 右 or 左 raises no wall, whatever the item before it raised.
TEST_F(Sloped_SPipe_Test, OtherDirectionsRaiseNoWall) {
  Item(Radii);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  SPipe_Item d;
  d.code = 1;
  const Koubai_SKan s = Values(d);
  EXPECT_EQ(s.A1w, 300);
  EXPECT_EQ(s.A2w, 300);
  EXPECT_EQ(s.hA1, 400);
  EXPECT_EQ(s.hB1, 400);
  EXPECT_EQ(s.hA2, 300);
  EXPECT_EQ(s.hB2, 300);
}

TEST_F(Sloped_SPipe_Test, CutKinds) {
  Mimi_Set = {0, 1, 1};
  struct Case {
    double E1, E2, R1, R3, O;
    std::array<const char*, 12> cuts;
  };
  const char* N = "カットなし";
  const char* Q = "ハゼ直角カット";
  const char* S = "ハゼ勾配カット";
  const Case cases[] = {
      {20, 20, 100, 100, -50, {Q, N, N, N, N, Q, Q, N, N, N, N, Q}},
      {20, 0, 100, 0, -50, {Q, N, N, S, "", "", "", "", Q, N, N, Q}},
      {0, 20, 0, 100, 0, {"", "", N, N, N, N, N, N, N, S, "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.E1) + " " + std::to_string(c.R3));
    const auto q = KoubaiSKan_CutKind(c.E1, c.E2, c.R1, c.R3, c.O);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Dev4.Edge_Cut4[i], c.cuts[i]) << i;
    EXPECT_EQ(q[1], c.E1 > 0 ? c.cuts[11] : c.cuts[9]);
    EXPECT_EQ(q[4], c.E2 > 0 ? c.cuts[6] : c.cuts[8]);
  }
}

// The sloped plates against the walls in space: each wall climbs by its offset (falls when it is below 0)
// evenly along its path, the raised wall of the top plate starting UP higher; a top rising beside the raised
// wall leans across the other way from one falling beside it.
TEST_F(Sloped_SPipe_Test, SlopedPlatesAgainstTheWallsInSpace) {
  SPipe_Item straights = Radii;
  straights.S1 = 60, straights.S2 = 40;
  SPipe_Item rising = Radii;
  rising.top = 50, rising.bottom = -50;
  TyokuSun_W1 = TyokuSun_W2 = 0;
  for (const auto& [name, d] : {std::pair{"both radii", Radii}, std::pair{"sharp bend 2", Sharp()},
                                std::pair{"straights", straights}, std::pair{"rising top", rising}}) {
    SCOPED_TRACE(name);
    Item(d);
    Lists_Empty();
    Kind_Now = {};
    int16_t flag = 0;
    Tenkai_KoubaiSKan(Part_View, flag);
    Koubai_SKan s = Values(d);
    const auto [A, B] = Walls(d, d.S1, d.S2);
    for (int16_t k : {1, 2}) {
      SCOPED_TRACE("plate " + std::to_string(k));
      const double O = k == 1 ? d.top : d.bottom;
      const auto q = KoubaiSKan_CutKind(s.E1, s.E2, s.R1, s.R3, O);
      Lists_Empty();
      KoubaiSKan_Ita(s, O, k, q);
      const double upB = k == 1 ? d.UP : 0;
      const auto space = [&](const Wall_Model& w, std::size_t i, double up) {
        const double L = w.path.back();
        return P3{w.pts[i][0], w.pts[i][1], up + O * w.path[i] / L};
      };
      const std::size_t nA = A.pts.size(), nB = B.pts.size();
      std::vector<P3> a3, b3;
      for (std::size_t i = 0; i < nA; ++i) a3.push_back(space(A, i, 0));
      for (std::size_t i = 0; i < nB; ++i) b3.push_back(space(B, i, upB));
      const auto dev = [](const SKan_Wall_Rec& r) { return P3{r.X, r.Y, 0}; };
      // Chords, rungs and diagonals of the laid strip, in the order it is laid.
      double triangles = Heron(a3[0], b3[0], a3[1]);
      EXPECT_NEAR(Dist(dev(s.A[1]), dev(s.B[1])), Dist(a3[0], b3[0]), 1e-6);
      for (std::size_t i = 1; i < nA; ++i) {
        EXPECT_NEAR(Dist(dev(s.A[i + 1]), dev(s.A[i])), Dist(a3[i], a3[i - 1]), 1e-6) << "A chord " << i;
        EXPECT_NEAR(Dist(dev(s.A[i + 1]), dev(s.B[i])), Dist(a3[i], b3[i - 1]), 1e-6) << "A diagonal " << i;
      }
      for (std::size_t i = 1; i < nB; ++i) {
        const std::size_t j = std::min(i, nA - 1);
        EXPECT_NEAR(Dist(dev(s.B[i + 1]), dev(s.B[i])), Dist(b3[i], b3[i - 1]), 1e-6) << "B chord " << i;
        EXPECT_NEAR(Dist(dev(s.B[i + 1]), dev(s.A[j + 1])), Dist(b3[i], a3[j]), 1e-6) << "B diagonal " << i;
        triangles += Heron(b3[i - 1], b3[i], a3[std::min(i, nA - 1)]);
        if (i + 1 < nA) triangles += Heron(a3[i], a3[i + 1], b3[i]);
      }
      // The end-2 edge as laid is the end's true width, and the edge follows it.
      const double w2 = Dist(a3[nA - 1], b3[nB - 1]);
      EXPECT_NEAR(Dist(dev(s.A[nA]), dev(s.B[nB])), w2, 1e-6);
      EXPECT_NEAR(w2, k == 1 ? s.A2w : d.W2, 1e-9);
      EXPECT_NEAR(s.Plates[static_cast<std::size_t>(k)].end2_x, s.B[nB].X - s.A[nA].X, 1e-6);
      EXPECT_NEAR(s.Plates[static_cast<std::size_t>(k)].end2_y, s.B[nB].Y - s.A[nA].Y, 1e-6);
      // The area: the laid triangles, the arcs' segments out and in, the joint strips (none here).
      double segments = 0;
      for (const auto* wall : {&s.A, &s.B}) {
        for (std::size_t t = 2; t < wall->size(); ++t) {
          const SKan_Wall_Rec& r = (*wall)[t];
          if (r.kind != SKan_Seg::Arc1 && r.kind != SKan_Seg::Arc2) continue;
          const double seg = r.r * r.r / 2 * (r.a * PI / 180 - std::sin(r.a * PI / 180));
          const bool convex = (wall == &s.A) == (r.kind == SKan_Seg::Arc1);
          segments += convex ? seg : -seg;
        }
      }
      EXPECT_NEAR(Plate_Area(k), (triangles + segments) / 1e6, 3e-5);
      Expect_Part_Closed(0.02);
    }
  }
}

// Each developed edge of a sloped plate is as long as the wall edge in space it is seamed to: a straight as
// its chord climbing the wall's share of the offset, an arc as the helix its plan arc makes climbing it
// evenly; each wall ends as high as it starts plus the offset, and every plate of the part closes. The items:
// the top falling the whole 434 between H1 529 and H2 95 beside the wall raised 45, with straights at both
// ends, its radii and the far offset as the entry works them out; a top rising and a bottom falling, both
// with straights beside joint straights of 18; a sharp bend 2 with straights; a top with no offset beside
// the raised wall, whose edges lie level.
TEST_F(Sloped_SPipe_Test, EdgesAsLongAsTheWallEdgesTheyWrap) {
  SPipe_Item steep;
  steep.W1 = 475, steep.H1 = 529, steep.W2 = 301, steep.H2 = 95, steep.F1 = 108, steep.F2 = 282, steep.L1 = 737;
  steep.R1 = 215.50925925925901, steep.R2 = 397.98226950354598, steep.R3 = 76.982269503546107;
  steep.R4 = 377.98226950354609, steep.S1 = 134, steep.S2 = 169, steep.UP = 45, steep.top = -434, steep.bottom = 0;
  SPipe_Item both = Radii;
  both.S1 = 80, both.S2 = 120, both.top = 150, both.bottom = -120, both.H2 = 670;
  SPipe_Item sharp = Sharp();
  sharp.S1 = 90, sharp.S2 = 70, sharp.top = -200, sharp.bottom = 0, sharp.H2 = 200;
  // A top with no offset beside the wall raised 60 (the bottom falling the whole 224 between H1 291 and
  // H2 515), 内FG's straight 15 at end 1 and 切放 at end 2, the radii as the entry works them out: the
  // raised top leans across and is no plan, but its corners were cut as a level plate's, square to ends
  // its rebuilt arcs do not meet square, and its outline missed its start by (-0.02, -0.75).
  SPipe_Item raised{429, 291, 78, 515, 82, 433, 813, 652, 321.76443418013855, 201, 279, 298, 0, 60, 0, -224};
  const struct {
    const char* name;
    SPipe_Item d;
    double joint;
    double joint1 = -1;  // end 1's straight where it differs from end 2's
  } cases[] = {{"steep fall", steep, 0},
               {"rising top, falling bottom", both, 18},
               {"sharp bend 2", sharp, 0},
               {"raised top with no offset, 内FG beside 切放", raised, 0, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TyokuSun_W1 = TyokuSun_W2 = c.joint;
    if (c.joint1 >= 0) TyokuSun_W1 = c.joint1;
    Item(c.d);
    Lists_Empty();
    Kind_Now = {};
    int16_t flag = 0;
    Tenkai_KoubaiSKan(Part_View, flag);
    Expect_Part_Closed(0.02);
    Koubai_SKan s = Values(c.d);
    for (int16_t k : {1, 2}) {
      const double O = k == 1 ? c.d.top : c.d.bottom;
      if (O == 0 && k == 2) continue;  // the flat bottom, laid as the plan
      SCOPED_TRACE("plate " + std::to_string(k));
      const auto q = KoubaiSKan_CutKind(s.E1, s.E2, s.R1, s.R3, O);
      Lists_Empty();
      KoubaiSKan_Ita(s, O, k, q);
      const Slope_Plate& p = s.Plates[static_cast<std::size_t>(k)];
      // Wall B is raised (direction 2, 右) on the top plate.
      const double upB = k == 1 ? c.d.UP : 0;
      EXPECT_NEAR(s.A.back().height, O, 1e-9);
      EXPECT_NEAR(s.B.back().height, upB + O, 1e-9);
      // The plan records are the walls the solvers bent; the heights climb O along each wall's path.
      const auto edges_against = [&](const std::vector<SKan_Wall_Rec>& w, std::vector<Slope_Edge> edges, bool down) {
        if (down) std::reverse(edges.begin(), edges.end());
        ASSERT_EQ(edges.size(), w.size() - 2);
        double path = 0;
        for (std::size_t t = 2; t < w.size(); ++t) path += w[t].length;
        for (std::size_t t = 2; t < w.size(); ++t) {
          const SKan_Wall_Rec& r = w[t];
          const Slope_Edge& e = edges[t - 2];
          const double climb = O * r.length / path;
          if (r.kind == SKan_Seg::Arc1 || r.kind == SKan_Seg::Arc2) {
            ASSERT_TRUE(e.arc) << t;
            EXPECT_NEAR(e.radius * e.centre_angle * PI / 180, std::hypot(r.arc_length, climb), 1e-6) << "arc " << t;
          } else {
            const double chord = std::hypot(std::hypot(r.dx, r.dy), climb);
            EXPECT_NEAR(std::hypot(e.dx, e.dy), chord, 1e-6) << "straight " << t;
            EXPECT_NEAR(e.length, chord, 1e-6) << "seam of straight " << t;
          }
        }
      };
      edges_against(s.A, p.left, false);
      edges_against(s.B, p.right, true);
    }
  }
}

// The wrap plates are as long as their walls; the flat bottom plate is the plan of the S.
TEST_F(Sloped_SPipe_Test, WrapPlatesAndTheFlatBottom) {
  for (const auto& [name, item] : {std::pair{"both radii", Radii}, std::pair{"sharp bend 2", Sharp()}}) {
    SCOPED_TRACE(name);
    SPipe_Item d = item;
    d.bottom = 0, d.H1 = 350;  // the top falls 50, the bottom is level
    Item(d);
    Lists_Empty();
    Kind_Now = {};
    int16_t flag = 0;
    Tenkai_KoubaiSKan(Part_View, flag);
    const auto [A, B] = Walls(d, 0, 0);
    const double LA = A.path.back(), LB = B.path.back();
    // The outer wall A stands H1 at end 1 and H2 at end 2; the raised inner wall B UP higher.
    EXPECT_NEAR(Plate_Area(3), (350 + 300) / 2.0 * LA / 1e6, 1e-9);
    EXPECT_NEAR(Plate_Area(4), (400 + 350) / 2.0 * LB / 1e6, 1e-9);
    // The plan of the S: wall A up, wall B down, each arc in fine steps.
    std::vector<std::array<double, 2>> outline;
    const auto walk = [&](const Wall_Model& w, bool reverse, bool a_side) {
      std::vector<std::array<double, 2>> pts;
      for (std::size_t i = 0; i < w.pts.size(); ++i) {
        bool arc = false;
        for (const auto& arc_rec : w.arcs)
          if (static_cast<std::size_t>(arc_rec[0]) == i) {
            arc = true;
            const auto p0 = w.pts[i - 1];
            const double R = arc_rec[1], th = arc_rec[2] * PI / 180;
            const bool first = &arc_rec == &w.arcs.front();
            // The first arc turns right from +y, the second turns left back to +y.
            for (int k = 1; k <= 2000; ++k) {
              const double u = th * k / 2000;
              if (first) {
                pts.push_back({p0[0] + R * (1 - std::cos(u)), p0[1] + R * std::sin(u)});
              } else {
                pts.push_back({p0[0] + R * (std::cos(th - u) - std::cos(th)), p0[1] + R * (std::sin(th) - std::sin(th - u))});
              }
            }
          }
        if (!arc) pts.push_back(w.pts[i]);
      }
      (void)a_side;
      if (reverse) std::reverse(pts.begin(), pts.end());
      outline.insert(outline.end(), pts.begin(), pts.end());
    };
    walk(A, false, true);
    walk(B, true, false);
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const auto& p = outline[i];
      const auto& q = outline[(i + 1) % outline.size()];
      area += p[0] * q[1] - q[0] * p[1];
    }
    EXPECT_NEAR(Plate_Area(2), std::fabs(area) / 2 / 1e6, 2e-5);
    Expect_Part_Closed(0.2);
    // The flat bottom plate is drawn in plan: its outline closes exactly.
    const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(contours.size(), 4u);
    Expect_Contours_Closed({contours[1]});
  }
}

// The flat bottom plate's shape points, worked by hand. Both radii: each wall turns 30 degrees (the S of
// radius sum 500 over the offset 500 and the run 1000 has 2 tan θ = sec θ), wall A on 400 and 100 with the
// tangent 750 / cos 30, wall B on 100 and 400. A sharp bend 2 (R3 = 0): wall A's arc of 400 about
// (400, 0) meets the tangent to (500, 1000) where 100 cos θ + 400 = 1000 sin θ, that is
// sin θ = (800000 + √34000000000) / 2020000; the tangent is √(1004.98756² − 400²) = √850000; wall B's
// arcs 100 and 300 turn by the same angle, its tangent (1000 − 400 sin θ) / cos θ.
TEST_F(Sloped_SPipe_Test, FlatBottomShapePointsWorkedByHand) {
  const double c30 = std::sqrt(3.0) / 2, t30 = 750 / c30;
  const double s = (800000 + std::sqrt(34000000000.0)) / 2020000, c = std::sqrt(1 - s * s);
  const double T = std::sqrt(850000.0), tB = (1000 - 400 * s) / c;
  using E = std::vector<double>;
  const E radii{99, 4, 8, 0,
                3, 400 * (1 - c30), 200, 400, 0,
                1, t30 / 2, 750,
                2, 100 * (1 - c30), 50, 100 * (1 - c30) - 100, 50,
                1, 300, 0, 20, -300, 0,
                20, 0, 0, 20, 300, 0, 20, 0, 0,
                3, -400 * (1 - c30), -200, -400, 0,
                1, -t30 / 2, -750,
                2, -100 * (1 - c30), -50, 100 * c30, -50,
                1, -300, 0, 20, 300, 0,
                20, 0, 0, 20, -300, 0, 20, 0, 0,
                254};
  const E sharp{99, 4, 8, 0,
                3, 400 * (1 - c), 400 * s, 400, 0,
                1, T * s, T * c,
                1, 300, 0, 20, -300, 0,
                20, 0, 0, 20, 300, 0, 20, 0, 0,
                3, -300 * (1 - c), -300 * s, -300, 0,
                1, -tB * s, -tB * c,
                2, -100 * (1 - c), -100 * s, 100 * c, -100 * s,
                1, -300, 0, 20, 300, 0,
                20, 0, 0, 20, -300, 0, 20, 0, 0,
                254};
  for (const auto& [name, item, expected] : {std::tuple{"both radii", Radii, radii}, std::tuple{"sharp bend 2", Sharp(), sharp}}) {
    SCOPED_TRACE(name);
    SPipe_Item d = item;
    d.bottom = 0, d.H1 = 350;
    Koubai_SKan k = Values(d);
    const auto q = KoubaiSKan_CutKind(k.E1, k.E2, k.R1, k.R3, 0);
    Lists_Empty();
    struct Through {
      Through() { Arc_Through = -1; }
      ~Through() { Arc_Through = 0; }
    } through;
    KoubaiSKan_HiraIta(k, q);
    const auto got = Stream(Kei_List, Kei_Cnt);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
  }
}

TEST_F(Sloped_SPipe_Test, RefusedItemsStoreNothing) {
  SPipe_Item inside = Sharp();
  inside.R2 = 5000;  // wall A's end lies inside its first arc's circle: no tangent reaches it
  SPipe_Item on_arc = Sharp();
  // Wall A's end lies on its first arc's circle ((500 - 1250)² + 1000² = 1250²): the wall is one arc, two
  // records short of wall B's arc, tangent and arc, and the laying order cannot reach all its points.
  on_arc.R2 = 1250;
  const std::pair<SPipe_Item, std::string> cases[] = {
      {inside, "勾配_S管_Rの3枚目の板は寸法どおりの実長で三角形が閉じないため展開できません。寸法を見直してください。"},
      {on_arc, "勾配_S管_Rの1枚目の板は寸法どおりの実長で三角形が閉じないため展開できません。寸法を見直してください。"},
  };
  for (const auto& [item, error] : cases) {
    SCOPED_TRACE(error);
    Item(item);
    Expect_Refused(error);
  }
}

TEST_F(Sloped_SPipe_Test, PicturesThroughTheDevelopmentView) {
  for (const auto& [name, d] : {std::pair{"sloped_s_pipe", Radii}, std::pair{"sloped_s_pipe_sharp", Sharp()}}) {
    SCOPED_TRACE(name);
    Item(d);
    Picture(name, true);
  }
}

}  // namespace
}  // namespace sloped_s_pipe_test
}  // namespace mrx6
