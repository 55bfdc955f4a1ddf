#include "mrx6/development/set5/rain_caps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

using XY = std::pair<double, double>;
constexpr double kNear = 5e-4;

double Dist(XY a, XY b) { return std::hypot(a.first - b.first, a.second - b.second); }
double Rad(double deg) { return deg * PI / 180; }

void Expect_Point(XY got, XY want, const char* what, double tol = kNear) {
  EXPECT_NEAR(got.first, want.first, tol) << what;
  EXPECT_NEAR(got.second, want.second, tol) << what;
}

// The seam boxes of the window hold text the test can see: a run that writes nothing leaves it.
class Rain_Cap_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Purazuma_F->TB_Jingasa[0].Text = "untouched";
    Purazuma_F->TB_Jingasa[1].Text = "untouched";
  }
  static void Seams(double s, double w, int16_t box) {
    TunagiHazeSiro_S = s;
    TunagiHazeSiro_W = w;
    Jingasa_EditSide = box;
  }
  static std::string Box(int16_t i) { return Purazuma_F->TB_Jingasa[i].Text.get(); }
  static std::vector<std::vector<double>> Contours() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  static std::string Fit_Error(const char* shape, double s, double w) {
    return Tenkai_Msg_Text(Tenkai_Msg::Jingasa_Seams_Fit, {shape, vb::CStr(s), vb::CStr(w)});
  }
};

// ---- 陣笠_丸: a cone W1 across, H1 high.

class Round_Cap_Test : public Rain_Cap_Test {
 protected:
  static void Cone(double w1, double h1) { Item("陣笠_丸", {{Sym::W1, w1}, {Sym::H1, h1}}); }
};

// The contour's points, from the start P0: the notch P1, P2 to the rim end S, the arc to E, the notch G,
// H, the W flange's rim corner F, its inner end J, the apex A, the S flange's inner end K, back to P0.
enum Maru_Pt { mP0, mP1, mP2, mS, mE, mG, mH, mF, mJ, mA, mK, mBack };

// 600 across, 400 high: Ls = √(300² + 400²) = 500, θ = 600π / 1000π · 360 = 216°, γ = 144°. Both
// flanges 20: δ = atan(20 / 499.6) = 2.2924°, the free gap g = 139.4 > 95, so each end stands 45° beyond
// its rim corner; θ + α'w = 216 + 87.7 ≥ 270 puts the apex at (500, 500).
TEST_F(Round_Cap_Test, TheSectorCarriesBothFlangesAndTheRimAsOneArc) {
  Cone(600, 400);
  Seams(20, 20, 0);
  Develop(Tenkai_JingasaMaru);
  const auto contours = Contours();
  ASSERT_EQ(contours.size(), 1u);
  const Contour_Walk w = Walk_Contour(contours[0], 0);
  ASSERT_EQ(w.points.size(), 12u);
  EXPECT_TRUE(w.closed);
  const auto& p = w.points;
  Expect_Point(p[mP0], {999.6, 480}, "P0");
  Expect_Point(p[mS], {1000, 500}, "S");
  Expect_Point(p[mE], {95.492, 206.107}, "E");
  Expect_Point(p[mF], {107.571, 190.162}, "F");
  Expect_Point(p[mJ], {496.821, 472.969}, "J");
  Expect_Point(p[mA], {500, 500}, "A");
  Expect_Point(p[mK], {518.46, 480}, "K");
  // The notches are 2 short of S and of E, on the flange's outer edge and on the straight edge.
  EXPECT_NEAR(Dist(p[mP1], p[mS]), 2, 1e-9);
  Expect_Point(p[mP2], {998, 500}, "P2");
  EXPECT_NEAR(Dist(p[mG], p[mE]), 2, 1e-9);
  EXPECT_NEAR(Dist(p[mH], p[mE]), 2, 1e-9);

  // The codes: the flange ends start (2048) and end (1024) the connection runs; the rim is one code-2
  // arc about the apex, radius the slant height.
  const std::vector<double>& c = contours[0];
  const std::size_t arc = 3 + 3 * 3;  // after the start entry and the three notch moves
  EXPECT_EQ(c[3], Op::Line_Mark_Start);
  ASSERT_EQ(c[arc], Op::Arc_CCW);
  EXPECT_NEAR(c[arc + 3], -500, 1e-9);
  EXPECT_NEAR(c[arc + 4], 0, 1e-9);
  const std::size_t after = arc + 5;  // G - E, H - G, F - H, J - F, A - J, K - A, P0 - K
  const double codes[] = {1, 1, Op::Line_Mark_End, Op::Line_Mark_Start, 1, 1, Op::Line_Mark_End};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(c[after + 3 * i], codes[i]) << "edge " << i;

  EXPECT_NEAR(Kind_Now[9], 0.490858, 1e-6);
  EXPECT_EQ(Marking_Now.Ref_Point[1], (std::array<double, 2>{700, 470}));
  // Nothing to fit: the boxes are left as they were.
  EXPECT_EQ(Box(0), "untouched");
  EXPECT_EQ(Box(1), "untouched");
}

// What a shop measures on the bare sector: the rim as long as the base circle it wraps (π·W1), both
// straight edges as long as the slant height, the sheet the cone's lateral area π·r·Ls, and the bend
// lines of the shape drawn on the straight edges.
TEST_F(Round_Cap_Test, TheBareSectorIsTheConesSurface) {
  Cone(600, 400);
  Seams(0, 0, 0);
  Develop(Tenkai_JingasaMaru);
  const auto contours = Contours();
  ASSERT_EQ(contours.size(), 1u);
  // Ay = |Ls·sin(216 + 90)| = 404.508: the lowest point of the rim on y = 0.
  const std::vector<double>& c = contours[0];
  ASSERT_EQ(c.size(), 3u + 5 + 3 + 3 + 1);
  EXPECT_NEAR(c[1], 1000, 1e-9);
  EXPECT_NEAR(c[2], 404.508, kNear);
  const double want_arc[] = {2, -904.508, -293.893, -500, 0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(c[3 + i], want_arc[i], kNear) << i;
  EXPECT_EQ(c[8], Op::Line_Mark_Start);
  EXPECT_NEAR(c[9], 404.508, kNear);  // E to the apex: -Ls·cos 216
  EXPECT_EQ(c[11], Op::Line_Mark_End);
  EXPECT_EQ(c[12], 500);
  EXPECT_EQ(c[13], 0);
  EXPECT_TRUE(Walk_Contour(c, 0).closed);

  std::vector<XY> pts;
  std::size_t i = 3;
  const double rim = Walk_Stream_Step(c, i, c[1], c[2], 0.01, pts);
  EXPECT_NEAR(rim, PI * 600, 1e-6);
  EXPECT_NEAR(std::hypot(c[9], c[10]), 500, 1e-9);
  EXPECT_NEAR(Kind_Now[9], PI * 0.3 * 0.5, 1e-9);  // 0.471239

  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 1u);
  EXPECT_EQ(kei[0].x0, 1000);  // S
  EXPECT_NEAR(kei[0].y0, 404.508, kNear);
  ASSERT_EQ(kei[0].steps.size(), 3u);
  EXPECT_EQ(kei[0].steps[0], (std::array<double, 3>{1, -500, 0}));
  EXPECT_EQ(kei[0].steps[1][0], 1);
  EXPECT_NEAR(kei[0].steps[1][1], 500 * std::cos(Rad(216)), 1e-9);
  EXPECT_EQ(kei[0].steps[2][0], Op::Kei_Pen_Move);
}

// Without the W flange the lowest point is the rim below the gap: Ay = 404.508; the S flange's end
// stands c = Int(g / 2) − 2 = 23° beyond its rim corner, g = 144 − 2.29 − 90.
TEST_F(Round_Cap_Test, WithoutTheWFlangeTheRimSetsTheHeight) {
  Cone(600, 400);
  Seams(20, 0, 0);
  Develop(Tenkai_JingasaMaru);
  const Contour_Walk w = Walk_Contour(Contours().at(0), 0);
  EXPECT_TRUE(w.closed);
  Expect_Point(w.points.front(), {999.6, 384.508}, "P0");
  // P0, P1, P2, S, E, A, K, P0.
  ASSERT_EQ(w.points.size(), 8u);
  Expect_Point(w.points[6], {542.325, 384.508}, "K");
  EXPECT_NEAR(Kind_Now[9], 0.480810, 1e-6);
}

// H stands 2 from E towards the W flange's rim corner F in every range of θ, the boundaries taking the
// range that starts there (θ = 180 at Ls = 2r: 600 across, 519.6 high; 270 at Ls = 4r / 3: 900 across, 396.9 high). At 180 the S flange's end is already
// the 180-270 one, 45° beyond its rim corner (g > 95), not the 45° cut at 20 from the apex.
TEST_F(Round_Cap_Test, TheNotchAtTheSecondEdgeFollowsTheQuadrant) {
  const struct {
    double w1, h1, theta;
  } cones[] = {{200, 400, 87.3}, {400, 500, 133.7}, {600, std::sqrt(270000.0), 180}, {600, 400, 216},
               {900, std::sqrt(270000.0 - 112500.0), 270}, {800, 200, 322.0}};
  for (const auto& c : cones) {
    SCOPED_TRACE(c.theta);
    Cone(c.w1, c.h1);
    Seams(20, 20, 0);
    Develop(Tenkai_JingasaMaru);
    const Contour_Walk w = Walk_Contour(Contours().at(0), 0);
    ASSERT_EQ(w.points.size(), 12u);
    EXPECT_TRUE(w.closed);
    const XY E = w.points[mE], H = w.points[mH], F = w.points[mF];
    EXPECT_NEAR(Dist(E, H) + Dist(H, F), Dist(E, F), 1e-9);
    const double Ls = std::hypot(c.w1 / 2, c.h1);
    EXPECT_NEAR(c.w1 / 2 / Ls * 360, c.theta, 0.05);
    if (c.theta == 180) {
      const double ds = std::atan(20 / std::sqrt(Ls * Ls - 400)) * 180 / PI;
      EXPECT_NEAR(w.points[mK].first - w.points[mA].first, 20 / std::tan(Rad(ds + 45)), 1e-9);
    }
  }
}

// Fitting: to Ls − 10 for each width, then, in a sector over 240°, the width of the box left last into
// the gap. 800 across, 100 high: Ls = 412.311, θ = 349.2513°, γ = 10.7487°, δ of a 20 flange 2.7803°.
TEST_F(Round_Cap_Test, TheWidthsAreFittedAndShownInTheirBoxes) {
  const struct {
    const char* name;
    double w1, h1, s, w;
    int16_t box;
    double want_s, want_w;
    const char* box0;
    const char* box1;
    double area;  // 0: not checked
  } cases[] = {
      // γ − δw = 7.97 < 8: the S flange has no room, s = 0.
      {"S box last, wide sector", 800, 100, 20, 20, 0, 0, 20, "0", "untouched", 0.524388},
      // γ − δs = 7.97, from 2 up to 8: limit Int(Ls·sin(γ − 2)) = 62, and 20 fits.
      {"W box last, wide sector", 800, 100, 20, 20, 1, 20, 20, "untouched", "untouched", 0.526367},
      // θ = 216 ≤ 240: nothing fitted into the gap.
      {"sector under 240", 600, 400, 300, 300, 0, 300, 300, "untouched", "untouched", 0},
      // Ls = 33.541: 40 is cut to Int(23.541) = 23, which the 45° end still takes (q = 24.4).
      {"wider than Ls - 10", 30, 30, 40, 0, 0, 23, 0, "23", "untouched", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Cone(c.w1, c.h1);
    Seams(c.s, c.w, c.box);
    Develop(Tenkai_JingasaMaru);
    EXPECT_EQ(TunagiHazeSiro_S, c.want_s);
    EXPECT_EQ(TunagiHazeSiro_W, c.want_w);
    EXPECT_EQ(Box(0), c.box0);
    EXPECT_EQ(Box(1), c.box1);
    if (c.area > 0) {
      EXPECT_NEAR(Kind_Now[9], c.area, 1e-6);
    }
    Expect_Contours_Closed(Contours());
  }
}

// After the fit, a flange whose end stands outside the sector or two flanges that cross end the run
// with an error that names both widths, and nothing is stored; the fitted width stays shown.
TEST_F(Round_Cap_Test, FlangesThatStillDoNotFitAreAnError) {
  const struct {
    const char* name;
    double w1, h1, s, w;
    int16_t box;
    double shown_s, shown_w;
  } cases[] = {
      // Ls = 42.43: s = 32, q = 27.9, and c = Int(−33.5 / 2) − 2 = −19 puts K 64 from the apex.
      {"end beyond the rim", 60, 30, 40, 0, 0, 32, 0},
      // θ < 180, s = 300 on Ls = 412.3: the 45° end at 300 lies past the rim corner at q = 283.
      {"45 degree end past the rim corner", 200, 400, 300, 0, 0, 300, 0},
      // W box last, limit 62 by γ − 2 alone: with the S flange's 2.78° the two overlap (c = −3).
      {"W fitted beside the S flange", 800, 100, 20, 70, 1, 20, 62},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Cone(c.w1, c.h1);
    Seams(c.s, c.w, c.box);
    Run();
    EXPECT_EQ(Tenkai_Error_Text, Fit_Error("陣笠_丸", c.shown_s, c.shown_w));
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(TunagiHazeSiro_S, c.shown_s);
    EXPECT_EQ(TunagiHazeSiro_W, c.shown_w);
  }
  EXPECT_EQ(Box(1), "62");
}

TEST_F(Round_Cap_Test, ANegativeStoredWidthIsAnError) {
  Cone(600, 400);
  Seams(20, -5, 0);
  Run();
  EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Size_Below_Zero, {"陣笠_丸", "繋ぎハゼW側", "-5"}));
  EXPECT_EQ(Part_Count[0], 0);
}

// ---- 陣笠_角: a pyramid W1 × L1, apex H1 high, skirt S1.

class Square_Cap_Test : public Rain_Cap_Test {
 protected:
  static void Cap(double w1, double l1, double h1, double s1, int16_t kind = 0) {
    Item("陣笠_角", {{Sym::W1, w1}, {Sym::L1, l1}, {Sym::H1, h1}, {Sym::S1, s1}});
    Jingasa_Itadori = kind;
  }
  static XY At(const Jk_Pt& p) { return {p.x, p.y}; }
};

// 500 × 500, 200 high: Hip = √(250² + 250² + 200²) = 406.2019; each face's apex angle by the law of
// cosines 75.9703°, the gap 360 − 4·75.9703 = 56.1187, A = Int(28.06) − 2 = 26; the S flap may take
// Int((406.2 − 20)·tan 26°) = 188, so 20 is developed as it stands.
TEST_F(Square_Cap_Test, TheFanOfFourFacesWithTheSFlapInOnePlate) {
  Cap(500, 500, 200, 0);
  Seams(20, 0, 0);
  Develop(Tenkai_JingasaKaku);
  const Dev5_JkWork_Rec& k = Dev5_JkWork;
  EXPECT_NEAR(k.Hip, 406.2019, 1e-4);
  EXPECT_NEAR(k.FaceW, 75.9703, 1e-4);
  EXPECT_NEAR(k.FaceL, 75.9703, 1e-4);
  EXPECT_NEAR(k.Gap, 56.1187, 1e-4);
  EXPECT_EQ(k.FlapAngS, 0);  // the S flap takes the W flap's angle
  EXPECT_EQ(k.SeamMaxS, 188);
  EXPECT_EQ(k.FlapAngW, 0);
  EXPECT_EQ(k.SeamMaxW, 0);
  EXPECT_EQ(TunagiHazeSiro_S, 20);
  EXPECT_EQ(Box(0), "untouched");
  Expect_Point(At(k.P[2]), {-621.212, 485.085}, "P2");
  Expect_Point(At(k.P[3]), {-179.982, 720.278}, "P3");
  Expect_Point(At(k.P[4]), {155.160, 349.226}, "P4");
  Expect_Point(At(k.P[5]), {-250, 320.156}, "P5");

  const auto plates = Plates();
  ASSERT_EQ(plates.size(), 1u);
  const Plate_Read& p = plates[0];
  EXPECT_TRUE(Closes(p));
  EXPECT_NEAR(p.x0, 621.212, kNear);  // |P2.x|: P0 at (X0, 0)
  const double codes[] = {2049, 1, 1, 1025, 1, 1, 1, 1};
  ASSERT_EQ(p.moves.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(p.moves[i][0], codes[i]) << i;
  // The S flap from the apex: SF1 20 from it (angle 0: SSlant = 20), SF2 the 45° corner at the base.
  const double dx = p.x0;
  Expect_Point({p.points[6].first - dx, p.points[6].second}, {-234.518, 307.495}, "SF1");
  Expect_Point({p.points[7].first - dx, p.points[7].second}, {3.454, 28.073}, "SF2");
  EXPECT_NEAR(Kind_Now[9], 0.324875, 1e-6);
  EXPECT_EQ(Marking_Now.Ref_Point[1], (std::array<double, 2>{p.x0 - 250, 0}));

  // The shape lines: the hips from the apex, drawn from P0 at (X0, 0).
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 1u);
  EXPECT_EQ(kei[0].steps.size(), 8u);
  EXPECT_EQ(kei[0].steps[2][0], Op::Kei_Pen_Move);
}

// The faces are true triangles (base W1 or L1, sides Hip), and without flaps the fan is the pyramid's
// lateral area: 4 · ½ · 500 · √(200² + 250²) for the square cap; 2 · ½ · 500 · 250 + 2 · ½ · 300 · 320.156
// for 500 × 300. Two plates halve it. A face of exactly 90° (FaceW for 500 × 300 × 200) still places P3
// Hip from the apex and W1 from P2.
TEST_F(Square_Cap_Test, TheFanIsThePyramidsSurface) {
  const struct {
    double w1, l1, area;
    XY p3;
  } cases[] = {{500, 500, 0.320156, {-179.982, 720.278}}, {500, 300, 0.221047, {-217.906, 602.094}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.l1);
    for (int16_t kind : {0, 1}) {
      Cap(c.w1, c.l1, 200, 0, kind);
      Seams(0, 0, 0);
      Develop(Tenkai_JingasaKaku);
      const Dev5_JkWork_Rec& k = Dev5_JkWork;
      const double sides[] = {c.w1, c.l1, c.w1, c.l1};
      for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(Dist(At(k.P[i]), At(k.P[i + 1])), sides[i], 1e-9) << i;
      for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(Dist(At(k.P[i]), At(k.P[5])), k.Hip, 1e-9) << i;
      EXPECT_NEAR(k.Hip, std::sqrt(c.w1 * c.w1 / 4 + c.l1 * c.l1 / 4 + 200 * 200), 1e-9);
      Expect_Point(At(k.P[3]), c.p3, "P3");
      const auto plates = Plates();
      ASSERT_EQ(plates.size(), kind == 0 ? 1u : 2u);
      for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
      if (kind == 0) {
        EXPECT_NEAR(Kind_Now[9], c.area, 1e-6);
      } else {
        EXPECT_NEAR(Kind_Now[9], c.area / 2, 1e-6);
        EXPECT_EQ(Kind_Now[9], Kind_Now[10]);
      }
    }
  }
}

// The seam limits by the band of the gap (500 × 500 caps of several heights), the boxes showing what is
// developed. The middle band narrows only the box left last.
TEST_F(Square_Cap_Test, TheSeamsAreLimitedByTheBandOfTheGap) {
  const struct {
    const char* name;
    double h1, s, w;
    int16_t box;
    double want_s, want_w;
    const char* box0;
    const char* box1;
  } cases[] = {
      // Gap 1.638: no flaps at all.
      {"gap below 2", 30, 20, 20, 0, 0, 0, "0", "0"},
      // Gap 3.65: the W flap alone, in Gap − 2 = 1.70°: Int((Hip − 5)·tan 1.7°) = 10.
      {"gap 2 to 5", 45, 20, 5, 0, 0, 5, "0", "untouched"},
      // Gap 6.417, S alone: Gap − 4 = 2.417°, Int((358.6 − 20)·tan 2.417°) = 14.
      {"gap 5 to 15", 60, 20, 0, 1, 14, 0, "14", "untouched"},
      // Gap 56.1, both 20 within 188.
      {"middle band", 200, 20, 20, 0, 20, 20, "untouched", "untouched"},
      // 500 high: Gap 167.2, both 45° and at most 150.
      {"gap 90 and above", 500, 200, 160, 1, 150, 150, "150", "150"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Cap(500, 500, c.h1, 0);
    Seams(c.s, c.w, c.box);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(TunagiHazeSiro_S, c.want_s);
    EXPECT_EQ(TunagiHazeSiro_W, c.want_w);
    EXPECT_EQ(Box(0), c.box0);
    EXPECT_EQ(Box(1), c.box1);
    EXPECT_EQ(Dev5_JkWork.SeamS, c.want_s);
    EXPECT_EQ(Dev5_JkWork.SeamW, c.want_w);
    Expect_Contours_Closed(Contours());
  }
}

// The middle band cuts back only the box left last; the other width, too wide for the gap, runs its flap
// end past its base corner. A development error then names both widths, and nothing is stored.
TEST_F(Square_Cap_Test, AWidthLeftTooWideIsAnError) {
  Cap(500, 500, 200, 0);
  Seams(300, 300, 0);
  Run();
  // Int((406.2 − 300)·tan 26°) = 51 for the S seam.
  EXPECT_EQ(TunagiHazeSiro_S, 51);
  EXPECT_EQ(Box(0), "51");
  EXPECT_EQ(TunagiHazeSiro_W, 300);
  EXPECT_EQ(Tenkai_Error_Text, Fit_Error("陣笠_角", 51, 300));
  EXPECT_EQ(Part_Count[0], 0);
}

// S1 50, both seams 20: the skirt, its corner tabs (CornerAng 75.97 ≥ 49: 45°, 20 wide, full width 20
// from the corner) and both flaps, 26° each, about 4° apart in the gap.
TEST_F(Square_Cap_Test, TheSkirtCarriesCornerTabsAndBothFlaps) {
  Cap(500, 500, 200, 50);
  Seams(20, 20, 0);
  Develop(Tenkai_JingasaKaku);
  const Dev5_JkWork_Rec& k = Dev5_JkWork;
  EXPECT_EQ(k.FlapAngS, 26);
  EXPECT_EQ(k.FlapAngW, 26);
  EXPECT_NEAR(k.CornerAng, 75.9703, 1e-4);
  EXPECT_EQ(k.TabAng, 45);
  EXPECT_EQ(k.TabW, 20);
  EXPECT_NEAR(k.TabSet, 20, 1e-12);
  const struct {
    const char* name;
    Jk_Pt got;
    XY want;
  } points[] = {{"Q3", k.Q[3], {-548.509, -12.121}}, {"Q4", k.Q[4], {-669.721, 472.964}},
                {"K1", k.K[1], {-520, -30}},         {"K2", k.K[2], {-520, -20}},
                {"K3", k.K[3], {-655.166, 497.216}}, {"K4", k.K[4], {-645.464, 499.640}},
                {"WF1", k.WF[1], {136.643, 327.846}}, {"WF2", k.WF[2], {-207.668, 303.142}},
                {"SF1", k.SF[1], {-208.999, 300.146}}, {"SF2", k.SF[2], {3.454, 28.073}}};
  for (const auto& q : points) Expect_Point(At(q.got), q.want, q.name);
  // Every skirt rectangle hangs S1 under its base edge, as long as the edge.
  const std::pair<std::size_t, std::size_t> feet[] = {{0, 1}, {1, 3}, {2, 5}, {3, 7}};
  const double base[] = {500, 500, 500, 500};
  for (std::size_t f = 0; f < 4; ++f) {
    const Jk_Pt& a = f == 0 ? k.Q[1] : k.Q[feet[f].second];
    const Jk_Pt& b = f == 0 ? k.Q[2] : k.Q[feet[f].second + 1];
    EXPECT_NEAR(Dist(At(a), At(b)), base[f], 1e-9) << f;
  }
  EXPECT_NEAR(Dist(At(k.Q[3]), At(k.P[1])), 50, 1e-9);
  EXPECT_NEAR(Dist(At(k.Q[4]), At(k.P[2])), 50, 1e-9);
  // The flaps: each 20 from its hip along the parallel edge, within the gap, apart.
  auto angle_from = [&](const Jk_Pt& along, const Jk_Pt& p) {
    const double a = std::atan2(along.y - k.P[5].y, along.x - k.P[5].x);
    const double b = std::atan2(p.y - k.P[5].y, p.x - k.P[5].x);
    return std::fabs(std::remainder(a - b, 2 * PI)) * 180 / PI;
  };
  EXPECT_NEAR(angle_from(k.P[4], k.WF[2]), 26, 1e-9);
  EXPECT_NEAR(angle_from(k.P[0], k.SF[1]), 26, 1e-9);
  EXPECT_NEAR(k.Gap - angle_from(k.P[4], k.WF[2]) - angle_from(k.P[0], k.SF[1]), 4.1187, 1e-4);

  const auto plates = Plates();
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_TRUE(Closes(plates[0]));
  // Q1 Q2, tab, Q3 Q4, tab, Q5 Q6, tab, Q7 Q8, tab, W flap, S flap, D0: 4·(1 + 3) + 3 + 3 + 3 + 1.
  ASSERT_EQ(plates[0].moves.size(), 26u);
  EXPECT_EQ(plates[0].moves[0][0], 2049);  // the foot of the first skirt
  EXPECT_NEAR(plates[0].x0, 669.721, kNear);
}

// 2枚取り: two equal halves, faces 1 and 2 each, the W seam flapped along the cut hip P2-P5 (FaceW > 45:
// CutAng 45, CutSet 20). Both markings stand at the middle of the first skirt's foot.
TEST_F(Square_Cap_Test, TwoPlatesFlapTheirCutHip) {
  Cap(500, 500, 200, 50, 1);
  Seams(20, 20, 0);
  Develop(Tenkai_JingasaKaku);
  const auto plates = Plates();
  ASSERT_EQ(plates.size(), 2u);
  for (const Plate_Read& p : plates) {
    EXPECT_TRUE(Closes(p));
    EXPECT_EQ(p.moves, plates[0].moves);
  }
  // D1, tab at P1, D3, D4, tab at P2, C1 C2 P5, the S flap, D0.
  ASSERT_EQ(plates[0].moves.size(), 16u);
  const double x0 = plates[0].x0;
  EXPECT_NEAR(x0, 669.721, kNear);
  const auto& pts = plates[0].points;
  // The plate starts at Q1 = (0, -50) of the fan.
  Expect_Point({pts[10].first - x0, pts[10].second - 50}, {-594.814, 495.242}, "C1");
  Expect_Point({pts[11].first - x0, pts[11].second - 50}, {-260.157, 346.554}, "C2");
  EXPECT_EQ(Kind_Now[9], Kind_Now[10]);
  EXPECT_EQ(Marking_Now.Ref_Point[1], (std::array<double, 2>{x0 - 250, 0}));
  EXPECT_EQ(Marking_Now.Ref_Point[2], Marking_Now.Ref_Point[1]);
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 2u);
  EXPECT_EQ(kei[0].steps.size(), 10u);
}

// A cap of 30 × 30, 400 high, turns less than 5° at each corner: no corner tabs. Its skirt sides are
// plain edges up from the skirt's foot to the base corners, not moves from tab points never computed.
TEST_F(Square_Cap_Test, ACapTooSlenderForTabsHasPlainSkirtSides) {
  Cap(30, 30, 400, 20);
  Seams(20, 10, 0);
  Develop(Tenkai_JingasaKaku);
  const Dev5_JkWork_Rec& k = Dev5_JkWork;
  ASSERT_LE(k.CornerAng, 5);
  EXPECT_EQ(k.TabW, 0);
  const auto plates = Plates();
  ASSERT_EQ(plates.size(), 1u);
  EXPECT_TRUE(Closes(plates[0]));
  // Foot, side, next edge along four faces (the last without), then both flaps of three edges and D0.
  ASSERT_EQ(plates[0].moves.size(), 4u * 2 + 3 + 3 + 3 + 1);
  EXPECT_NEAR(plates[0].moves[1][1], 0, 1e-9);  // Q2 up to P1
  EXPECT_NEAR(plates[0].moves[1][2], 20, 1e-9);
  for (const auto& m : plates[0].moves) EXPECT_GT(std::hypot(m[1], m[2]), 1e-6);
}

// Each run clears the point and move lists; the single values keep what the last run left.
TEST_F(Square_Cap_Test, ARunClearsItsListsAndKeepsItsValues) {
  Cap(500, 500, 200, 50);
  Seams(20, 20, 0);
  Develop(Tenkai_JingasaKaku);
  const double diag = Dev5_JkWork.DiagW;
  ASSERT_GT(diag, 500);
  Cap(500, 500, 200, 0);
  Develop(Tenkai_JingasaKaku);
  for (const Jk_Pt& q : Dev5_JkWork.Q) EXPECT_EQ(At(q), (XY{0, 0}));
  for (std::size_t i = 6; i < Dev5_JkWork.D.size(); ++i) EXPECT_EQ(At(Dev5_JkWork.D[i]), (XY{0, 0}));
  EXPECT_EQ(Dev5_JkWork.DiagW, diag);
}

// "4枚取り" has no pattern: a development error, nothing stored and nothing fitted.
TEST_F(Square_Cap_Test, FourPlatesAreNotDeveloped) {
  Cap(500, 500, 30, 0, 2);
  Seams(20, 20, 0);
  Run();
  EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Plate_Taking_None, {"陣笠_角", "4枚取り"}));
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(TunagiHazeSiro_S, 20);
  EXPECT_EQ(Box(0), "untouched");
}

// A second run starts from the widths the first wrote back, gives the same part and writes nothing
// further: a cone whose S flange went (800 × 100), a square cap whose S seam was narrowed to 14.
TEST_F(Rain_Cap_Test, ASecondRunIsTheSame) {
  const struct {
    const char* shape;
    double w1, l1, h1, s1;
    const char* shown;
  } items[] = {{"陣笠_丸", 800, 0, 100, 0, "0"}, {"陣笠_角", 500, 500, 60, 50, "14"}};
  for (const auto& c : items) {
    SCOPED_TRACE(c.shape);
    Item(c.shape, {{Sym::W1, c.w1}, {Sym::L1, c.l1}, {Sym::H1, c.h1}, {Sym::S1, c.s1}});
    Jingasa_Itadori = 0;
    Seams(20, c.shape == std::string("陣笠_丸") ? 20 : 0, 0);
    Run();
    ASSERT_EQ(Box(0), c.shown);
    const std::vector<double> first = Stored_Part();
    Purazuma_F->TB_Jingasa[0].Text = "untouched";
    Run();
    EXPECT_EQ(Stored_Part(), first);
    EXPECT_EQ(Box(0), "untouched");
  }
}

// Pictures of both caps through the development view, for a person to look at.
TEST_F(Rain_Cap_Test, Pictures) {
  const struct {
    const char* name;
    const char* shape;
    double w1, l1, h1, s1, s, w;
    int16_t kind;
  } items[] = {
      {"jingasa_maru", "陣笠_丸", 600, 0, 400, 0, 20, 20, 0},
      {"jingasa_maru_wide", "陣笠_丸", 800, 0, 200, 0, 20, 20, 0},
      {"jingasa_kaku_1mai", "陣笠_角", 500, 500, 200, 0, 20, 0, 0},
      {"jingasa_kaku_1mai_skirt", "陣笠_角", 500, 500, 200, 50, 20, 20, 0},
      {"jingasa_kaku_2mai", "陣笠_角", 500, 300, 200, 0, 20, 20, 1},
      {"jingasa_kaku_2mai_skirt", "陣笠_角", 500, 500, 200, 50, 20, 20, 1},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(c.name);
    Item(c.shape, {{Sym::W1, c.w1}, {Sym::L1, c.l1}, {Sym::H1, c.h1}, {Sym::S1, c.s1}});
    Jingasa_Itadori = c.kind;
    Seams(c.s, c.w, 0);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, c.name);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
