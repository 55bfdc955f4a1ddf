// The angle hopper developed: the worked item's slopes, shifts, true lengths, flat corners and areas;
// then items rising either way, level along one direction or both, with straight strips, checked against
// the hopper in space built from its sizes: every developed edge and diagonal its 3D length, the top edges
// W2 and H2, each plate's area its two 3D triangles by Heron's formula plus its strips, every contour
// closed; sizes that give no hopper are errors that store nothing.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/drain_slope/angle_hopper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/set4_fixture.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

struct Angle_Item {
  double W1 = 600, H1 = 400, W2 = 500, H2 = 260, F1 = 60, F2 = -60, C1 = 80, C2 = -80;
  double L1 = 300, L2 = 440, L3 = 536, L4 = 396, S1 = 0, S2 = 30;
  double E1 = 0, E2 = 30;  // the joints' straights
};

class Angle_Hopper_Test : public testing::Set4_Test {
 protected:
  void SetUp() override {
    Set4_SetUp(0);
    // The slope cut sizes of both seams, as the seam cut settings store them (1 or more).
    HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 10;
  }

  static void Item(const Angle_Item& d) {
    Shape("角度ﾎｯﾊﾟｰ");
    Entered_Sizes = {};
    const std::pair<int, double> slots[] = {{Sym::W1, d.W1}, {Sym::H1, d.H1}, {Sym::W2, d.W2}, {Sym::H2, d.H2},
                                            {Sym::F1, d.F1}, {Sym::F2, d.F2}, {Sym::C1, d.C1}, {Sym::C2, d.C2},
                                            {Sym::L1, d.L1}, {Sym::L2, d.L2}, {Sym::L3, d.L3}, {Sym::L4, d.L4},
                                            {Sym::S1, d.S1}, {Sym::S2, d.S2}};
    for (const auto& [slot, value] : slots) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    TyokuSun_W1 = d.E1;
    TyokuSun_W2 = d.E2;
  }
  Kakudo_Hopper Values(const Angle_Item& d) {
    Item(d);
    Lists_Empty();
    Kind_Now = {};
    Dev4_Start(Part_View);
    return Kakudo_Hopper_Values();
  }
};

struct P3 {
  double x = 0, y = 0, z = 0;
};
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Norm(P3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double Dist(P3 a, P3 b) { return Norm(a - b); }
double Heron(P3 a, P3 b, P3 c) {
  const double p = Dist(a, b), q = Dist(b, c), r = Dist(c, a), s = (p + q + r) / 2;
  return std::sqrt(s * (s - p) * (s - q) * (s - r));
}
struct P2 {
  double x = 0, y = 0;
};
double Dist(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The hopper in space: the bottom corners at the top of the bottom strip, the top opening a rectangle
// through the corners of heights L1 … L4 with its front edge shifted by F1, F2 along x and C1 along y and
// its back edge C2 along y; with no top straight the plates end the joint's straight below the opening,
// square to its plane.
struct Angle_Model {
  std::array<P3, 5> b, t;
  double base = 0, Xb = 0, Xt = 0;
  explicit Angle_Model(const Angle_Item& d) {
    Xb = d.S1 > d.E1 ? d.S1 - d.E1 : 0;
    Xt = d.S2 > d.E2 ? d.S2 - d.E2 : 0;
    base = d.E1 + Xb;
    b = {P3{}, P3{0, 0, 0}, P3{d.W1, 0, 0}, P3{d.W1, d.H1, 0}, P3{0, d.H1, 0}};
    t[1] = {d.F1, d.C1, d.L1};
    t[2] = {d.W1 + d.F2, d.C1, d.L2};
    const double along = t[2].x - t[1].x;
    t[4] = {d.F1 - (d.L4 - d.L1) * (d.L2 - d.L1) / along, d.H1 + d.C2, d.L4};
    t[3] = t[2] + t[4] - t[1];
    P3 n{0, 0, 1};
    if (d.S2 == 0) {
      const P3 u = t[2] - t[1], v = t[4] - t[1];
      n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
      const double l = Norm(n);
      n = {n.x / l, n.y / l, n.z / l};
    }
    for (std::size_t k = 1; k <= 4; ++k) {
      if (d.S2 == 0) t[k] = t[k] - P3{d.E2 * n.x, d.E2 * n.y, d.E2 * n.z};
      t[k].z -= base;
    }
  }
};

TEST_F(Angle_Hopper_Test, WorkedItem) {
  const Kakudo_Hopper k = Values({});
  EXPECT_NEAR(k.aW, 16.2602, 1e-4);
  EXPECT_NEAR(k.t, 28, 1e-9);
  EXPECT_EQ(k.s, -1);
  const double x[] = {60, -60, -88, 32};
  for (std::size_t c = 1; c <= 4; ++c) EXPECT_NEAR(k.x[c], x[c - 1], 1e-9) << c;
  const double e[] = {316.2278, 451.2206, 549.0355, 405.2653};
  for (std::size_t c = 1; c <= 4; ++c) EXPECT_NEAR(k.e[c], e[c - 1], 1e-4) << c;
  EXPECT_NEAR(k.dF, 622.8965, 1e-4);
  EXPECT_NEAR(k.dB, 697.0222, 1e-4);
  EXPECT_NEAR(k.dL, 442.7189, 1e-4);
  EXPECT_NEAR(k.dR, 547.3573, 1e-4);
  EXPECT_NEAR(k.Tx[1], 60, 1e-4);
  EXPECT_NEAR(k.Ty[1], 310.4835, 1e-4);
  EXPECT_NEAR(k.Tx[2], -59.0927, 1e-4);
  EXPECT_NEAR(k.Ty[2], 447.3344, 1e-4);
  EXPECT_NEAR(k.Tx[4], 32, 1e-4);
  EXPECT_NEAR(k.Ty[4], 404, 1e-4);
  EXPECT_NEAR(k.Px[1], 80, 1e-4);
  EXPECT_NEAR(k.Py[1], 305.9412, 1e-4);
  EXPECT_NEAR(k.Px[2], 80, 1e-4);
  EXPECT_NEAR(k.Py[2], 444.0721, 1e-4);

  Item({});
  Lists_Empty();
  Kind_Now = {};
  Tenkai_KakudoHopper(Part_View);
  const double areas[] = {0.219752, 0.272476, 0.120905, 0.165846};
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(Plate_Area(n), areas[n - 1], 1e-6) << "plate " << n;
}

// The cut kinds of one plate by the lean and depth of its side edges; a seam end that takes the default
// cut takes the slope cut whatever the ear setting (here without ears).
TEST_F(Angle_Hopper_Test, CutKindsByLeanAndDepth) {
  Mimi_Set = {0, 1, 1};
  Kakudo_Hopper k = Values({});
  Kakudo_Plate_Args a;
  a.B = 600, a.T = 500, a.PLx = 60, a.PLy = 310, a.PRx = -60, a.PRy = 450, a.Vx = 480, a.Vy = 140, a.a = 16;
  a.seam = Seam_Single, a.p = 300, a.q = 440, a.n = 1, a.front_back = true;
  struct Case {
    double dL, dR, gL, gR, Xb, Xt;
    std::array<const char*, 12> cuts;
  };
  const char* N = "カットなし";
  const char* S = "ハゼ勾配カット";
  const char* X = "ハゼ勾配斜めカット";
  const Case cases[] = {
      // Both edges lean in: slanted feet, sloped heads; no strips.
      {60, -60, 80, 80, 0, 0, {"", "", X, S, "", "", "", "", S, X, "", ""}},
      // Both lean out, with both strips.
      {-60, 60, 80, 80, 50, 20, {N, S, S, X, S, N, N, S, X, S, S, N}},
      // Upright without depth: uncut, except the front plate's head under a top sloping along x.
      {0, 0, 0, 0, 0, 0, {"", "", N, S, "", "", "", "", N, N, "", ""}},
      {0, 0, 0, 0, 50, 20, {N, N, N, S, S, N, N, N, N, N, N, N}},
      // Upright with depth: slope cuts.
      {0, 0, 80, 80, 0, 0, {"", "", S, S, "", "", "", "", S, S, "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dL) + " " + std::to_string(c.Xb));
    k.Xb = c.Xb, k.Xt = c.Xt;
    a.dL = c.dL, a.dR = c.dR, a.gL = c.gL, a.gR = c.gR;
    std::string corner;
    Lists_Empty();
    Kakudo_Plate_Run(k, a, corner);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Dev4.Edge_Cut4[i], c.cuts[i]) << i;
    EXPECT_EQ(corner, c.Xb > 0 ? c.cuts[0] : c.cuts[2]);
    EXPECT_EQ(Dev4.HazeCut_S, S);
  }
}

TEST_F(Angle_Hopper_Test, EveryPlateAgainstTheHopperInSpace) {
  Angle_Item rising_x_falling;  // the top falls along x
  rising_x_falling.L1 = 580, rising_x_falling.L4 = 676;
  Angle_Item level_y;  // level along y, no top straight, strips at the bottom
  level_y.L3 = 440, level_y.L4 = 300, level_y.H2 = 240, level_y.S2 = 0, level_y.E1 = 20, level_y.S1 = 70;
  Angle_Item level;  // a level top, no top straight
  level.L1 = level.L2 = level.L3 = level.L4 = 400, level.W2 = 480, level.H2 = 240, level.S2 = 0;
  Angle_Item strips;  // strips at both ends
  strips.S1 = 50, strips.E1 = 0, strips.S2 = 80;
  const std::pair<const char*, Angle_Item> items[] = {
      {"worked", {}}, {"falling along x", rising_x_falling}, {"level along y", level_y}, {"level", level}, {"strips", strips}};
  for (const auto& [name, d] : items) {
    SCOPED_TRACE(name);
    const Angle_Model m(d);
    // The top opening the plates reach is W2 × H2.
    EXPECT_NEAR(Dist(m.t[1], m.t[2]), d.W2, 1e-9);
    EXPECT_NEAR(Dist(m.t[1], m.t[4]), d.H2, 1e-9);
    const Kakudo_Hopper k = Values(d);
    EXPECT_NEAR(k.Xb, m.Xb, 1e-12);
    EXPECT_NEAR(k.Xt, m.Xt, 1e-12);
    // Each plate: bottom corners (0, 0) and (B, 0), top corners from the flat vectors; the plate's 3D
    // corners in the same order.
    struct Plate {
      P2 f[4];
      P3 s[4];
      bool diagonal_from_left;  // the diagonal from the top-left corner to the bottom-right
    };
    const bool x_rises = d.L1 <= d.L2, y_rises = d.L3 <= d.L2;
    const Plate plates[] = {
        {{{0, 0}, {d.W1, 0}, {k.Tx[2] + d.W1, k.Ty[2]}, {k.Tx[1], k.Ty[1]}}, {m.b[1], m.b[2], m.t[2], m.t[1]}, x_rises},
        {{{0, 0}, {d.W1, 0}, {k.Tx[3] + d.W1, k.Ty[3]}, {k.Tx[4], k.Ty[4]}}, {m.b[4], m.b[3], m.t[3], m.t[4]}, x_rises},
        {{{0, 0}, {d.H1, 0}, {k.Px[4] + d.H1, k.Py[4]}, {k.Px[1], k.Py[1]}}, {m.b[1], m.b[4], m.t[4], m.t[1]}, !y_rises},
        {{{0, 0}, {d.H1, 0}, {k.Px[3] + d.H1, k.Py[3]}, {k.Px[2], k.Py[2]}}, {m.b[2], m.b[3], m.t[3], m.t[2]}, !y_rises},
    };
    Lists_Empty();
    Kind_Now = {};
    Tenkai_KakudoHopper(Part_View);
    for (std::size_t n = 0; n < 4; ++n) {
      SCOPED_TRACE("plate " + std::to_string(n + 1));
      const Plate& p = plates[n];
      for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Dist(p.f[i], p.f[(i + 1) % 4]), Dist(p.s[i], p.s[(i + 1) % 4]), 1e-6) << "edge " << i;
      const bool flat = n < 2 ? d.L1 == d.L2 : d.L2 == d.L3;
      if (p.diagonal_from_left || flat) {
        EXPECT_NEAR(Dist(p.f[3], p.f[1]), Dist(p.s[3], p.s[1]), 1e-6);
      }
      if (!p.diagonal_from_left || flat) {
        EXPECT_NEAR(Dist(p.f[2], p.f[0]), Dist(p.s[2], p.s[0]), 1e-6);
      }
      const double B = n < 2 ? d.W1 : d.H1, T = n < 2 ? d.W2 : d.H2;
      const double tri = p.diagonal_from_left ? Heron(p.s[0], p.s[1], p.s[3]) + Heron(p.s[1], p.s[2], p.s[3])
                                              : Heron(p.s[0], p.s[1], p.s[2]) + Heron(p.s[0], p.s[2], p.s[3]);
      EXPECT_NEAR(Plate_Area(static_cast<int>(n + 1)), (tri + (m.Xb + d.E1) * B + (m.Xt + d.E2) * T) / 1e6, 1e-9);
    }
    Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
  }
}

TEST_F(Angle_Hopper_Test, RefusedItemsStoreNothing) {
  Angle_Item low_s1, low_s2, short_w2, short_h2;
  low_s1.S1 = -5;
  low_s2.S2 = -1;
  short_w2.W2 = 120;  // shorter than the rise 140 along it
  short_h2.H2 = 90;   // shorter than the rise 96 along it
  const std::pair<Angle_Item, std::string> cases[] = {
      {low_s1, "角度ﾎｯﾊﾟｰのS1が -5 で0より小さいため展開できません。S1を0以上にしてください。"},
      {low_s2, "角度ﾎｯﾊﾟｰのS2が -1 で0より小さいため展開できません。S2を0以上にしてください。"},
      {short_w2, "角度ﾎｯﾊﾟｰの1枚目の板は寸法どおりの実長で三角形が閉じないため展開できません。寸法を見直してください。"},
      {short_h2, "角度ﾎｯﾊﾟｰの3枚目の板は寸法どおりの実長で三角形が閉じないため展開できません。寸法を見直してください。"},
  };
  for (const auto& [item, error] : cases) {
    SCOPED_TRACE(error);
    Item(item);
    Expect_Refused(error);
  }
}

TEST_F(Angle_Hopper_Test, PictureThroughTheDevelopmentView) {
  Angle_Item d;
  d.S1 = 50, d.S2 = 80;
  Item(d);
  Picture("angle_hopper", false);
}

}  // namespace
}  // namespace mrx6
