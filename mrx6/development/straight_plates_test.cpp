#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/straight/straight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/sloped_pipe/sloped_pipe.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// A face of a plate: its width and the allowance of the seam kind its connection edges carry.
struct Face {
  double width, siro;
};
struct Plate {
  double x0;
  std::vector<Face> faces;
};

double Total(const Plate& p) {
  double t = 0;
  for (const Face& f : p.faces) t += f.width;
  return t;
}

double Run_Code(std::size_t k, std::size_t n) {
  if (n == 1) return 3073;
  return k == 0 ? 2049 : (k == n - 1 ? 1025 : 1);
}

// The plate's outline: start on the seam line at the end-1 joint line (y = F), up the left seam, the
// end-2 edges left to right, down the right seam, the end-1 edges right to left.
Entries Plate_Outline(const Plate& p, double length, const Entries& openings = {}) {
  Entries e{99};
  e.insert(e.end(), openings.begin(), openings.end());
  Put(e, {4, 0, Shapes_F, 1, 0, length});
  const std::size_t n = p.faces.size();
  for (std::size_t i = 0; i < n; ++i)
    FG_Edge(e, +1, p.faces[i].width, p.faces[i].siro, p.faces[i].siro, i > 0, i + 1 < n, Run_Code(i, n));
  Put(e, {1, 0, -length});
  for (std::size_t k = 0; k < n; ++k) {
    const Face& f = p.faces[n - 1 - k];
    FG_Edge(e, -1, f.width, f.siro, f.siro, k > 0, k + 1 < n, Run_Code(k, n));
  }
  Put(e, {253});
  return e;
}

// Inner shape: the body F + L + F = 1030 high, the bends, the joint lines at y = 15 and y = 1015.
Entries Plate_Kei(const Plate& p, double length) {
  const double h = 2 * Shapes_F + length, t = Total(p);
  Entries e{99, 4, p.x0, 0, 1, 0, h, 1, t, 0, 1, 0, -h, 1, -t, 0};
  double at = 0;
  for (std::size_t i = 0; i + 1 < p.faces.size(); ++i) {
    Put(e, {20, p.faces[i].width, 0, 1, 0, h, 20, 0, -h});
    at += p.faces[i].width;
  }
  Put(e, {20, -at, Shapes_F, 1, t, 0, 20, -t, -Shapes_F});
  Put(e, {20, 0, Shapes_F + length, 1, t, 0, 20, -t, -(Shapes_F + length)});
  Put(e, {254});
  return e;
}

// Three ribs at the pitch 300 across the plate, the first `margin` above y0: a length over 900 and up to
// 1200 gives Int(length / 300 + 0.99999) - 1 = 3 stations, the margin (length - 600) / 2 centring them.
Entries Plate_Ribs(const Plate& p, double y0, double margin) {
  const double t = Total(p);
  return {99, 4, p.x0, y0, 4, 0, margin, 10, t, 0, 4, 0, 300, 10, -t, 0, 4, 0, 300, 10, t, 0, 253};
}
// A straight duct spaces its ribs over the length as entered, 1030 with both flange margins, from the
// plate's lower edge: (1030 - 600) / 2 = 215, so the last rib stands 1030 - 815 = 215 below the top edge too.
constexpr double Rib_Margin_1030 = 215;

constexpr double W = Shapes_W, H = Shapes_H, S = Shapes_S, D = Shapes_D;

struct Taking_Case {
  int16_t taking;
  std::vector<Plate> plates;
  std::vector<double> areas;  // m², the plate length with both joints: 1.03 m
};
const std::vector<Taking_Case> Takings = {
    {1, {{S, {{W, S}}}, {S, {{W, S}}}, {D, {{H, D}}}, {D, {{H, D}}}}, {0.4 * 1.03, 0.4 * 1.03, 0.3 * 1.03, 0.3 * 1.03}},
    {2, {{S, {{W, S}, {H, D}}}, {S, {{W, S}, {H, D}}}}, {0.7 * 1.03, 0.7 * 1.03}},
    {3, {{D, {{H, D}, {W, D}, {H, D}}}, {S, {{W, S}}}}, {1.0 * 1.03, 0.4 * 1.03}},
    {4, {{S, {{W, S}, {H, D}, {W, S}, {H, D}}}}, {1.4 * 1.03}},
};

class Straight_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // Where a plate's ribs are measured from is the shape's descriptor row.
    Families();
    // The length as the form holds it includes both flange margins of 15: the part set-up takes them off,
    // leaving the fixture's 1000 between the joint lines.
    Entered_Sizes[Sym::L1] = Shapes_L + 2 * Shapes_F;
  }
};

TEST_F(Straight_Test, EachPlateTakingGivesItsPlatesEdgesAndGroups) {
  Rib_Ari = -1;
  for (const Taking_Case& c : Takings) {
    SCOPED_TRACE("plate-taking " + std::to_string(c.taking));
    Lists_Empty();
    Kind_Now = {};
    Teisyaku_Itadori = c.taking;
    Tenkai_Tyokkan(Part_View);
    Entries outline, kei, rib, ori;
    for (const Plate& p : c.plates) {
      const Entries o = Plate_Outline(p, Shapes_L), k = Plate_Kei(p, Shapes_L), r = Plate_Ribs(p, 0, Rib_Margin_1030);
      outline.insert(outline.end(), o.begin(), o.end());
      kei.insert(kei.end(), k.begin(), k.end());
      rib.insert(rib.end(), r.begin(), r.end());
      Put(ori, {99, 253});
    }
    EXPECT_EQ(Stream(Outline_List, Outline_Cnt), outline);
    EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), rib);
    EXPECT_EQ(Stream(Ori_List, Ori_Cnt), ori);
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_DOUBLE_EQ(Kind_Now[9 + k], c.areas[k]) << "plate " << k + 1;
    EXPECT_EQ(Kind_Now[9 + c.areas.size()], 0);
  }
}

// What a shop measures on the flat pattern: every contour closes; the seams are as long as the duct; the
// V cuts of the connection edges stand exactly on the bends, so each face between them is as wide as the
// duct's face; the plate spans its faces and the two seam allowances.
TEST_F(Straight_Test, FlatPatternsMeasureAsTheDuct) {
  for (const Taking_Case& c : Takings) {
    SCOPED_TRACE("plate-taking " + std::to_string(c.taking));
    Lists_Empty();
    Teisyaku_Itadori = c.taking;
    Tenkai_Tyokkan(Part_View);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    std::size_t at = 0;
    for (const Plate& p : c.plates) {
      at = static_cast<std::size_t>(std::find(s.begin() + static_cast<long>(at), s.end(), 4.0) - s.begin());
      const Contour_Walk w = Walk_Contour(s, at);
      EXPECT_TRUE(w.closed);
      // Up the left seam from (0, 15) to (0, 1015).
      EXPECT_EQ(w.points[1], (std::pair<double, double>{0, Shapes_F + Shapes_L}));
      double max_x = 0;
      std::vector<double> apex;
      for (std::size_t i = 1; i < w.points.size(); ++i) {
        max_x = std::max(max_x, w.points[i].first);
        // The bottom of a V cut in the end-2 edge: 11 below the top of flange and return, which stands
        // 15 + 5 above the duct end at y = 1015.
        if (w.points[i].second == Shapes_F + Shapes_L + Shapes_F + Shapes_K - Shapes_CutDepth)
          apex.push_back(w.points[i].first);
      }
      const double right_siro = p.faces.back().siro;
      EXPECT_DOUBLE_EQ(max_x, p.x0 + Total(p) + right_siro);
      std::vector<double> bends;
      double x = p.x0;
      for (std::size_t i = 0; i + 1 < p.faces.size(); ++i) bends.push_back(x += p.faces[i].width);
      EXPECT_EQ(apex, bends);
      at += 3;
    }
  }
}

TEST_F(Straight_Test, WrapAroundTakingsAndRibCases) {
  // The ｸﾞﾙ巻き sets belong to the closed-end development: nothing here but the piece's set-up and areas.
  for (int16_t t : {5, 6}) {
    Lists_Empty();
    Teisyaku_Itadori = t;
    Tenkai_Tyokkan(Part_View);
    EXPECT_EQ(Outline_Cnt, 0);
    EXPECT_EQ(Ori_Cnt, 0);
    EXPECT_EQ(Rib_Cnt, 0);
  }
  // Without ribs every plate still has its rib group.
  Lists_Empty();
  Teisyaku_Itadori = 1;
  Tenkai_Tyokkan(Part_View);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));

  // A chamber measures its ribs from the joint line of end 1; x0 = 0 puts no first move.
  Rib_Ari = -1;
  Shape("ﾁｬﾝﾊﾞｰ");
  Lists_Empty();
  Rib_Line_Tyokkan(400, 1000, 8);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 4, 8, Shapes_F, 4, 0, 200, 10, 400, 0, 4, 0, 300, 10, -400, 0,
                                                4, 0, 300, 10, 400, 0, 253}));
  Lists_Empty();
  // 600: Int(2 + 0.99999) - 1 = 1 station in the middle, (600 - 0) / 2 = 300.
  Rib_Line_Tyokkan(400, 600, 0);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 4, 0, 300, 10, 400, 0, 253}));
  Lists_Empty();
  // 300 gives no station.
  Rib_Line_Tyokkan(400, 300, 8);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
}

TEST_F(Straight_Test, StraightDuctsMeasureTheirRibsFromThePlateEdge) {
  // The first rib station of a plate whose first face stands at 8: up from the plate's lower edge on the
  // straight ducts, from the joint line of end 1 (the flange margin) on the other straight pieces.
  Rib_Ari = -1;
  for (const auto& [shape, y0] : {std::pair{"定尺", 0.0}, {"短管", 0.0}, {"勾配_短管", Shapes_F}, {"ﾁｬﾝﾊﾞｰ", Shapes_F}}) {
    SCOPED_TRACE(shape);
    Shape(shape);
    Lists_Empty();
    Rib_Line_Tyokkan(400, 600, 8);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 4, 8, y0, 4, 0, 300, 10, 400, 0, 253}));
  }
}

// 1034 entered: the plate is 1034 - 2 · 15 = 1004 between its joint lines, and its ribs stand
// (1034 - 600) / 2 = 217 above its lower edge, not the (1004 - 600) / 2 = 202 of the length it lost.
TEST_F(Straight_Test, RibsKeepTheEnteredLengthWhenThePlateIsCorrected) {
  Rib_Ari = -1;
  Teisyaku_Itadori = 4;
  Entered_Sizes[Sym::L1] = 1034;
  Lists_Empty();
  Tenkai_Tyokkan(Part_View);
  const Plate p{S, {{W, S}, {H, D}, {W, S}, {H, D}}};
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), Plate_Ribs(p, 0, 217));
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), Plate_Outline(p, 1004));
}

// W 400 × H 300 rising by 90 towards the top (slope up): the top runs along the slope, √(400² + 90²) = 410
// wide, the bottom stays 400, the side under the high edge is 300 + 90 = 390 high and the other 300.
TEST_F(Straight_Test, SlopedShortPipeIsFourPlatesInFaceOrder) {
  Shape("勾配_短管");
  Entered_Sizes[Sym::UP] = 90;
  Entered_Slope(0);
  Rib_Ari = -1;
  Lists_Empty();
  Tenkai_KoubaiTankan(Part_View);
  const std::vector<Plate> plates = {{S, {{410, S}}}, {S, {{W, S}}}, {D, {{390, D}}}, {D, {{H, D}}}};
  Entries outline, kei, rib;
  for (const Plate& p : plates) {
    // The ribs follow the development length from the joint line, (1000 - 600) / 2 = 200, not the 1030
    // entered.
    const Entries o = Plate_Outline(p, Shapes_L), k = Plate_Kei(p, Shapes_L), r = Plate_Ribs(p, Shapes_F, 200);
    outline.insert(outline.end(), o.begin(), o.end());
    kei.insert(kei.end(), k.begin(), k.end());
    rib.insert(rib.end(), r.begin(), r.end());
  }
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), outline);
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), rib);
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253, 99, 253, 99, 253, 99, 253}));
  // The sheet areas, by 1.03 m: the top 0.41 along the slope and the bottom 0.4; the sides count H as
  // entered, the rise not added, 0.3 each.
  EXPECT_NEAR(Kind_Now[9], 0.41 * 1.03, 1e-12);
  EXPECT_DOUBLE_EQ(Kind_Now[10], 0.4 * 1.03);
  EXPECT_DOUBLE_EQ(Kind_Now[11], 0.3 * 1.03);
  EXPECT_DOUBLE_EQ(Kind_Now[12], 0.3 * 1.03);
}

// A short pipe of four plates with a rectangle on face 1 and an oval on face 3. The faces lie turned on
// their plates: an opening's X runs up the plate from its lower edge,
// its Y across from the face's left bend, and its width and height change places.
TEST_F(Straight_Test, ShortPipeWithARectangularAndAnOvalOpening) {
  Shape("短管");
  Teisyaku_Itadori = 1;
  Put_Opening(1, 0, "四角", 500, 200, 100, 60);
  Put_Opening(3, 0, "ｵｰﾊﾞﾙ", 300, 150, 200, 80);
  Lists_Empty();
  Tenkai_Tyokkan(Part_View);
  // Face 1 from x0 = 8: centre (8 + 200, 500), 60 across and 100 up, marked at the middle of its left
  // side (178, 500).
  const Entries rect{5, 178, 500, 2049, 0, 50, 1, 60, 0, 1, 0, -100, 1, -60, 0, 1025, 0, 50};
  // Face 3 from x0 = 10: centre (10 + 150, 300), 80 across and 200 up: an upright slot of two half
  // circles of 80 and a straight part of 120, marked at the middle of its left side (120, 300).
  const Entries oval{5, 120, 300, 2049, 0, 60, 3, 80, 0, 40, 0, 1, 0, -120, 3, -80, 0, -40, 0, 1025, 0, 60};
  Entries want;
  const std::vector<std::pair<Plate, Entries>> plates = {
      {{S, {{W, S}}}, rect}, {{S, {{W, S}}}, {}}, {{D, {{H, D}}}, oval}, {{D, {{H, D}}}, {}}};
  for (const auto& [p, o] : plates) {
    const Entries e = Plate_Outline(p, Shapes_L, o);
    want.insert(want.end(), e.begin(), e.end());
  }
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), want);
  // The opening contours close where they start: the rectangle 60 × 100, the slot 80 × 200.
  for (Entries o : {rect, oval}) {
    o.push_back(253);
    EXPECT_TRUE(Walk_Contour(o, 0).closed);
  }
}

TEST_F(Straight_Test, PicturesOfEachPlateTaking) {
  Rib_Ari = -1;
  for (int16_t t : {1, 2, 3, 4}) {
    Teisyaku_Itadori = t;
    Parts_Clear();
    Begin_Part(1, 1);
    Tenkai_Tyokkan(Part_View);
    Part_Close(Part_View);
    Png(1, "teisyaku_taking" + std::to_string(t));
  }
  Shape("勾配_短管");
  Part_Next();
  Heibei_Entries_Clear();
  Setu_SiroRec_Cnt = 0;
  Tenkai_KoubaiTankan(Part_View);
  Part_Close(Part_View);
  Png(1, "koubai_tankan");
  SUCCEED();
}

}  // namespace
}  // namespace mrx6
