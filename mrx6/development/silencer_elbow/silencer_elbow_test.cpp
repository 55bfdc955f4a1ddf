#include "mrx6/development/silencer_elbow/silencer_elbow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"
#include "mrx6/common/stored_names.h"

namespace mrx6 {
namespace sirent_test {

constexpr double Pi = std::numbers::pi;
const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Sq = Tuma_Cut_Square, V = Tuma_Cut_V;
constexpr double Inner_S = 6;  // the inner single-seam allowance
constexpr double Seg_Rounding = 5e-6;  // each arc's segment is kept to five decimals of a square metre

// The silencer elbow of the shop check: both ends 300 wide and 200 high, legs F1 = F2 = 600, straights
// L1 = L2 = 100, lining T = 25; both ends joined with A = 30, B = 10. The development sizes come with the
// ends exchanged, so end 2 sits in the end-1 slots.
class SirentE_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // The part set-up reads the shape's remap and report rows from its family's descriptor.
    Families();
    UchiHazeSiro_S = Inner_S;
    UchiHazeSiro_W = Inner_S;
    for (int e = 1; e <= 3; ++e) Entered_End(e, "FG", 30, 10);
    接続口M2 = 0;
    TumaIta_Bunkatu = 1;
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 3000;
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    Elbow("消音ｴﾙﾎﾞ内角", 0, 0, 0);
  }
  // Entered: W1, H1, F1, L1 of end 1 in slots 0, 1, 8, 12, end 2's in 2, 3, 9, 13, C1 - C4 in 31 - 34. The
  // part set-up exchanges the ends, so end 2 comes to the end-1 slots, and the chamfer elbow's C1 and C2
  // with them: the development holds the chamfer's C2, C1 in 31, 32.
  void Elbow(const std::string& shape, double r1, double c1, double c2, double c3 = 0, double c4 = 0) {
    Shape(shape);
    const bool chamfer = shape == "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";
    Entered_Sizes = {};
    Entered_Sizes[0] = Entered_Sizes[2] = 300;
    Entered_Sizes[1] = Entered_Sizes[3] = 200;
    Entered_Sizes[8] = Entered_Sizes[9] = 600;
    Entered_Sizes[12] = Entered_Sizes[13] = 100;
    Entered_Sizes[16] = r1;
    Entered_Sizes[28] = 25;
    Entered_Sizes[31] = chamfer ? c1 : c2;
    Entered_Sizes[32] = chamfer ? c2 : c1;
    Entered_Sizes[33] = c3;
    Entered_Sizes[34] = c4;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    int16_t piece = 0;
    Tenkai_SirentE(Part_View, piece);
  }
  void Develop_Piece(int16_t piece) {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_SirentE_Bun(Part_View, piece);
  }
  static std::vector<std::vector<double>> Contours() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  // Shop check: every contour comes back to its start; the top and bottom plates are the same contour.
  static void Expect_Closed(std::size_t count) { Expect_Closed_Top_Bottom_Alike(count); }
  static bool Passes(const std::pair<double, double>& p) {
    const Contour_Walk w = Walk_Contour(Contours().at(0), 0);
    for (const auto& q : w.points)
      if (std::fabs(q.first - p.first) < 1e-6 && std::fabs(q.second - p.second) < 1e-6) return true;
    return false;
  }
  struct Seg {
    double length;
    std::string start, end;
  };
  // Side 2 of a piece's edge table runs the other way: its cuts are side 1's, start and end swapped.
  static void Expect_Table(const Sirent_Piece_Table& t, const std::vector<Seg>& want) {
    std::vector<Straight_Seg> both;
    both.reserve(want.size());
    for (const Seg& w : want) both.push_back({w.length, w.start, w.end, w.end, w.start});
    Expect_Straight_Segments(t, both);
  }
};

// The square inner corner. e = 100 - 30 = 70, o = 600 + 300 + 25 - 100 = 825, g = 600 - 100 - 25 = 475,
// y0 = 300 + 600 + 70 + 50 = 1020. The body is the L of 825 × 825 less the inner 475 × 475, the necks
// trapezoids 300 to 350 over 25, the straights 300 × 70 and the joint parts 300 × A (or A + B).
TEST_F(SirentE_Test, SquareCornerGoldenAreasAndSideTables) {
  const Sirent_Sizes s = Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ内角");
  EXPECT_EQ(s.o1, 825);
  EXPECT_EQ(s.o2, 825);
  EXPECT_EQ(s.g1, 475);
  EXPECT_EQ(s.g2, 475);
  EXPECT_EQ(s.y0, 1020);
  Develop();
  EXPECT_EQ(Cut_Slots[0], G);
  EXPECT_EQ(Cut_Slots[1], G);
  const Entries head{99, 4, 0, 1020, 1, 70, 0, 1, 25, 25};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(Outline_List[i], head[i]) << "entry " << i;
  for (const auto& p : {std::pair{920.0, 1045.0}, {920.0, 220.0}, {570.0, 220.0}, {570.0, 695.0}, {95.0, 695.0},
                        {-40.0, 720.0}}) {
    EXPECT_TRUE(Passes(p)) << p.first << ", " << p.second;
  }
  const double body = 825.0 * 825 - 475.0 * 475 + 2 * (300.0 + 350) / 2 * 25 + 2 * 300.0 * 70;
  EXPECT_NEAR(Plate_Area(1), (body + 2 * 300.0 * 30) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(1), 0.53125, 1e-12);
  EXPECT_EQ(Plate_Area(2), Plate_Area(1));

  // The inner-shape lines, move by move: the joint and neck lines of end 2, round the outer corner, the
  // neck and joint lines of end 1, the inner edges without seam.
  const Entries kei{99, 4, 0, 1020, 1, 0, -300, 20, 0, 300, 20, 70, 0, 1, 0, -300, 20, 0, 300, 20, 25, 25,
                    1, 0, -350, 20, 0, 350, 1, 825, 0, 1, 0, -825, 1, -350, 0, 20, 350, 0, 20, -25, -25,
                    1, -300, 0, 20, 300, 0, 1, 0, -70, 1, -300, 0, 20, 300, 0, 1, 0, -30, 1, -300, 0, 1, 0, 30,
                    20, 0, 70, 20, -25, 25, 1, 0, 475, 1, -475, 0, 20, -25, 25, 20, -70, 0, 1, 0, 300,
                    20, 0, -300, 20, -30, 0, 1, 0, 300, 20, 30, 0, 254};
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_EQ(Kei_List[i], kei[i]) << "kei entry " << i;

  // The side plates wrap the plate's seam edges: the outer 825 + 825, the inner 475 + 475.
  Expect_Table(SirentE_RPiece_Soto, {{825, G, V}, {825, V, G}});
  Expect_Table(SirentE_RPiece_Uchi, {{475, G, V}, {475, V, G}});
  Expect_Closed(4);

  // Connection strips counted as plate add B over both ends.
  接続口M2 = -1;
  Develop();
  EXPECT_NEAR(Plate_Area(1), (body + 2 * 300.0 * 40) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(1), 0.53725, 1e-12);
}

// The round and the chamfered inner corners against the square one, by hand.
TEST_F(SirentE_Test, RoundAndChamferCornersByHand) {
  const double square = 0.53125;
  {
    SCOPED_TRACE("R1 = 100");
    Elbow("消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0);
    Develop();
    // g = 475 - 100 = 375; the fillet adds (1 - π/4)·R1² to the square corner.
    EXPECT_EQ(Cut_Slots[0], N);
    EXPECT_EQ(Cut_Slots[1], N);
    EXPECT_NEAR(Plate_Area(1), square + (1 - Pi / 4) * 100 * 100 / 1e6, Seg_Rounding);
    // The inner path in the inner-shape lines: up the leg-1 straight 375, the quarter arc about (-100, 0)
    // to (-100, 100), along the leg-2 straight.
    const Entries path{20, -25, 25, 1, 0, 375, 2, -100, 100, -100, 0, 1, -375, 0, 20, -25, 25};
    const Entries kei = Stream(Kei_List, Kei_Cnt);
    EXPECT_NE(std::search(kei.begin(), kei.end(), path.begin(), path.end()), kei.end());
    EXPECT_EQ(ArcHaze_Uchi, 0);
    Expect_Table(SirentE_RPiece_Soto, {{825, G, V}, {825, V, G}});
    Expect_Table(SirentE_RPiece_Uchi, {{375 + 375 + 50 * Pi, G, G}});
    Expect_Closed(4);
  }
  {
    SCOPED_TRACE("chamfer without inner straights");
    Elbow("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 0, 0);
    Develop();
    // u = 500 on both legs, θ = 45, the necks run q = 25 / sin 45 = 25√2 across; the diagonal starts
    // k = q - 25 short of the square corner's inner edges, so the plate gains the triangle of legs 475 + k
    // less the two corners of legs k beyond the necks, plus the two neck slivers k·25/2.
    const double q = 25 * std::sqrt(2.0), k = q - 25, dd = (500 - q) * std::sqrt(2.0);
    const double gain = (475 + k) * (475 + k) / 2 - k * k + k * 25;
    EXPECT_EQ(Cut_Slots[0], Sq);
    EXPECT_EQ(Cut_Slots[1], Sq);
    EXPECT_NEAR(Plate_Area(1), square + gain / 1e6, 1e-9);
    EXPECT_TRUE(Passes({595 - q, 220}));
    EXPECT_TRUE(Passes({95, 720 - q}));
    Expect_Table(SirentE_RPiece_Uchi, {{dd, G, G}});
    Expect_Closed(4);
  }
  {
    SCOPED_TRACE("chamfer with C1 = C2 = 100");
    Elbow("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 100, 100);
    Develop();
    // The diagonal joins (570, 320) to (470, 695) less... : u = 400, q = T, the diagonal 375 × 375.
    const double dd = 375 * std::sqrt(2.0);
    EXPECT_EQ(Cut_Slots[0], G);
    EXPECT_EQ(Cut_Slots[1], G);
    EXPECT_NEAR(Plate_Area(1), square + (375.0 * 375 / 2) / 1e6, 1e-9);
    Expect_Table(SirentE_RPiece_Uchi, {{100, G, V}, {dd, V, V}, {100, V, G}});
    Expect_Closed(4);
  }
}

// The outer side plate is taken whole up to the one-piece length, in two beyond it, and the item keeps
// the choice.
TEST_F(SirentE_Test, OuterSidePlateSplitChosenOnce) {
  for (const auto& [limit, type, contours] : {std::tuple{1650.0, 1, 4u}, {1649.0, 2, 5u}}) {
    SCOPED_TRACE(limit);
    TumaIta_Bunkatu = 0;
    Tuma_Set.ﾂﾏ板長さ_1枚取 = limit;
    Develop();
    EXPECT_EQ(TumaIta_Bunkatu, type);
    Expect_Closed(contours);
  }
}

// The divided elbow of the shop check, with C3 = C4 = 100 and R1 = 100. Without a division allowance the
// half arc is the true 45° of R1, so the two pieces are the whole plate less the corner triangle 100·100/2,
// halved; the division fold line runs vd = (√2·450 - 100) - 50√2 from the half chord to the arc.
TEST_F(SirentE_Test, DividedRoundPiecesCongruentAndAreasByHand) {
  // The program's words, in which the hand-over develops: the joints below are named in them.
  Lang_Words_Set("日本語");
  const double vd = std::sqrt(2.0) * 450 - 100 - 50 * std::sqrt(2.0);
  const double whole = (825.0 * 825 - 475.0 * 475 + 2 * 325.0 * 25 + 2 * 300.0 * 70 + 2 * 300.0 * 30 +
                        (1 - Pi / 4) * 100 * 100 - 100.0 * 100 / 2);
  struct Case {
    const char* name;
    std::string joint;
    int16_t m2;
    double flange;  // the division flange counted as plate, mm²
    // The language of the form that classified last and the end-3 joint it showed, when that was not
    // this item as handed: the item's own joint decides all the same.
    const char* language = nullptr;
    const char* shown = nullptr;
  };
  for (const Case& c : {Case{"共板", std::string(Stored_TFD), 0, 0}, Case{"共板 with strips", std::string(Stored_TFD), -1, 10 * vd},
                        Case{"stepped", "FG", 0, 10 * vd},
                        Case{"共板 typed on an English screen", std::string(Stored_TFD), 0, 0, "英語", "TFD"},
                        Case{"stepped, handed after a 共板 was classified", "FG", 0, 10 * vd, "日本語", "共板"}}) {
    SCOPED_TRACE(c.name);
    Elbow("消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 100, 100);
    Entered_End(3, c.joint, 0, 10);
    if (c.language != nullptr) Handed_Over_After_Classification(c.language, 3, c.shown, c.joint);
    接続口M2 = c.m2;
    const Sirent_Sizes s = Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ内Ｒ");
    EXPECT_NEAR(Sirent_Half_Of(s, 1).vd, vd, 1e-9);
    EXPECT_NEAR(s.hh, 50 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(Sirent_Half_Of(s, 2).al, 25 * Pi, 1e-9);
    std::vector<std::vector<double>> outline;
    for (int16_t piece : {1, 2}) {
      Develop_Piece(piece);
      const double strips = c.m2 == -1 ? 300.0 * 10 : 0;
      EXPECT_NEAR(Plate_Area(1), (whole / 2 + c.flange + strips) / 1e6, Seg_Rounding);
      EXPECT_EQ(Plate_Area(2), Plate_Area(1));
      Expect_Closed(4);
      outline.push_back(Stream(Outline_List, Outline_Cnt));
      if (c.m2 == 0 && c.joint == std::string(Stored_TFD)) {
        // The inner-shape lines: the joint and neck lines, up the outer side to the half chord's end, the
        // division fold line vd out and back, the half arc by its chord (100·cos 45 - 100, -100·sin 45) about
        // the centre (100·cos 45, -100·sin 45), the inner straight 375, the line across the neck, the neck,
        // the straight and the joint part.
        const double h = vd * std::sqrt(0.5), r = 100 * std::sqrt(0.5);
        const Entries kei{99, 4, 0, 0, 1, 300, 0, 20, -300, 0, 20, 0, 70, 1, 300, 0, 20, -300, 0, 20, -25, 25,
                          1, 0, 725, 1, 50, 50, 1, h, -h, 20, -h, h, 1, 0, 0, 1, h, -h, 1, 0, 0,
                          2, r - 100, -r, r, -r, 1, 0, -375, 1, -350, 0, 20, 350, 0, 20, -25, -25, 20, 0, -70,
                          20, 0, -30, 1, -300, 0, 20, 0, 30, 254};
        const Entries got = Stream(Kei_List, Kei_Cnt);
        ASSERT_GE(got.size(), kei.size());
        for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_NEAR(got[i], kei[i], 1e-6) << "kei entry " << i;
      }
      // The fold line of the division joint is vd long; the outer plate wraps oc + hh, the inner the
      // half arc and the inner straight.
      const Sirent_Piece_Table& soto = piece == 1 ? SirentBun_RPiece_Soto1 : SirentBun_RPiece_Soto2;
      const Sirent_Piece_Table& uchi = piece == 1 ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2;
      Expect_Table(soto, {{725, G, V}, {50 * std::sqrt(2.0), V, N}});
      Expect_Table(uchi, {{25 * Pi + 375, G, N}});
      // Only the piece's own tables hold segments.
      const Sirent_Piece_Table& other = piece == 1 ? SirentBun_RPiece_Soto2 : SirentBun_RPiece_Soto1;
      EXPECT_EQ(other[1][1].length, 0);
    }
    EXPECT_EQ(outline[0], outline[1]);
  }
}

// With a division allowance A3 = 30 the half chord stops A3 short: hh = √(100² + 100²)/2 - 30; the pieces
// stay closed and congruent (the same lines and areas; the cut words at the division may differ) for both
// joint forms.
TEST_F(SirentE_Test, DividedWithAllowanceAndChamfer) {
  for (const std::string& joint : {std::string(Stored_TFD), std::string("FG")}) {
    for (const char* shape : {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}) {
      SCOPED_TRACE(joint + " " + shape);
      Elbow(shape, 100, 100, 100, 100, 100);
      Entered_End(3, joint, 30, 10);
      EXPECT_NEAR(Sirent_Sizes_Of(Part_View, shape).hh, std::sqrt(20000.0) / 2 - 30, 1e-9);
      std::vector<std::vector<double>> kei;
      std::vector<double> area;
      for (int16_t piece : {1, 2}) {
        Develop_Piece(piece);
        Expect_Closed(4);
        kei.push_back(Stream(Kei_List, Kei_Cnt));
        area.push_back(Plate_Area(1));
      }
      EXPECT_EQ(kei[0], kei[1]);
      EXPECT_EQ(area[0], area[1]);
    }
  }
}

// A divided elbow whose legs differ. The division still runs at 45 degrees from the middle of the outer
// chord (in plan, outer corner at the origin, leg 2 along -x, leg 1 along -y: the line y = x), and meets
// the inner corner off its middle, so each piece takes its own share of it. Worked in plan by hand.
TEST_F(SirentE_Test, DividedUnequalLegsShareTheCornerOnGeometry) {
  const double r2 = std::sqrt(2.0);
  const auto shoelace = [](const std::vector<std::pair<double, double>>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& [x1, y1] = p[i];
      const auto& [x2, y2] = p[(i + 1) % p.size()];
      a += x1 * y2 - x2 * y1;
    }
    return std::fabs(a) / 2;
  };
  {
    SCOPED_TRACE("round corner, end 2 wider: W1 = 300, W2 = 350, R1 = 100");
    Elbow("消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 100, 100);
    Entered_Sizes[2] = 350;  // W2
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Entered_End(3, std::string(Stored_TFD), 0, 10);
    // Bodies 350 and 400 wide; the arc's centre (-450, -500). On y = x: (p + 450)² + (p + 500)² = 100²,
    // with a = p + 475: 2a² + 1250 = 10000, a = √4375, the point (a - 475, a - 475) seen from the centre
    // at (a - 25, a + 25). Leg 1's straight ends at angle 0 from the centre, leg 2's at 90.
    const double a = std::sqrt(4375.0);
    const double ang2 = std::atan2(a + 25, a - 25) * 180 / Pi, ang1 = 90 - ang2;
    const double vd = r2 * (425 - a);  // from the chord's middle (-50, -50) to the arc
    const Sirent_Sizes s = Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ内Ｒ");
    const Sirent_Half h1 = Sirent_Half_Of(s, 1), h2 = Sirent_Half_Of(s, 2);
    EXPECT_NEAR(h1.vd, vd, 1e-9);
    EXPECT_NEAR(h2.vd, vd, 1e-9);
    EXPECT_NEAR(h1.ar, 100, 1e-9);
    EXPECT_NEAR(h1.aa, ang1, 1e-9);
    EXPECT_NEAR(h2.aa, ang2, 1e-9);
    EXPECT_NEAR(h1.al + h2.al, 50 * Pi, 1e-9);  // the two shares make the quarter arc
    // Outer edges o - C: 825 - 100 on leg 2, 875 - 100 on leg 1; the inner straights 375 on both.
    double area = 0;
    for (int16_t piece : {1, 2}) {
      Develop_Piece(piece);
      Expect_Closed(4);
      area += Plate_Area(1);
      const Sirent_Half& h = piece == 1 ? h1 : h2;
      Expect_Table(piece == 1 ? SirentBun_RPiece_Soto1 : SirentBun_RPiece_Soto2,
                   {{piece == 1 ? 725.0 : 775.0, G, V}, {50 * r2, V, N}});
      Expect_Table(piece == 1 ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2, {{h.al + 375, G, N}});
    }
    // Together the whole plate less the corner triangle: the L of the bodies 825 × 400 and 875 × 350
    // overlapping in 350 × 400, the fillet, the necks (W + T)·T, straights W·70 and joint parts W·30.
    const double whole = 825.0 * 400 + 875.0 * 350 - 350.0 * 400 + (1 - Pi / 4) * 100 * 100 + 325.0 * 25 +
                         375.0 * 25 + 650.0 * 70 + 650.0 * 30;
    EXPECT_NEAR(area, (whole - 100.0 * 100 / 2) / 1e6, 2 * Seg_Rounding);
    // A stepped division joint with its allowance closes both pieces too; each piece's arc stays on the
    // quarter of R1 and ends on its fold line, 30 off the division: its end lies 30 from the line y = x.
    Entered_End(3, "FG", 30, 10);
    for (int16_t piece : {1, 2}) {
      Develop_Piece(piece);
      Expect_Closed(4);
      const Sirent_Half h = Sirent_Half_Of(Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ内Ｒ"), piece);
      EXPECT_NEAR(h.ar, 100, 1e-9);
      const double ang = (piece == 1 ? 90 - h.aa : h.aa) * Pi / 180;  // from the centre, leg 1's end at 0
      const double x = -450 + 100 * std::cos(ang), y = -500 + 100 * std::sin(ang);
      EXPECT_NEAR(std::fabs(x - y) / r2, 30, 1e-9);
    }
  }
  // The chamfer without a straight on leg 1 (C1 = 0, C2 = 100): with F1 = 700 at the entry form's 45
  // degrees (runs u2 = F1 - C2 - L2 = 500, u1 = F2 - C1 - L1 = 500), and with F1 = 600 (u2 = 400), as a
  // stored item may hold it. Leg 1's neck is q1 = 25 / sin θ across, so the diagonal runs from
  // Pb = (-(325 + q1), -825) to Pc = (-(o2 - 100), -350), then C2 to Pd = (-o2, -350), o2 = F1 + 225.
  for (const double F1 : {700.0, 600.0}) {
    SCOPED_TRACE("chamfer with C1 = 0, C2 = 100, F1 = " + std::to_string(F1));
    Elbow("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 0, 100, 100, 100);
    Entered_Sizes[8] = F1;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Entered_End(3, std::string(Stored_TFD), 0, 10);
    const double u2 = F1 - 200, u1 = 500, o2 = F1 + 225;
    const double q1 = 25 * std::hypot(u1, u2) / u1;
    const std::pair<double, double> Pb{-(325 + q1), -825}, Pc{-(o2 - 100), -350}, Pd{-o2, -350};
    const double ex = Pc.first - Pb.first, ey = Pc.second - Pb.second, d = std::hypot(ex, ey);
    const double σ = (Pb.first - Pb.second) / (ey - ex);  // Pb + σ(Pc - Pb) on y = x
    const std::pair<double, double> X{Pb.first + σ * ex, Pb.second + σ * ey};
    const Sirent_Sizes s = Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ");
    const Sirent_Half h1 = Sirent_Half_Of(s, 1), h2 = Sirent_Half_Of(s, 2);
    EXPECT_NEAR(h2.hd, σ * d, 1e-9);
    EXPECT_NEAR(h1.hd, (1 - σ) * d, 1e-9);
    EXPECT_NEAR(h1.vd, r2 * (-50 - X.first), 1e-9);
    EXPECT_NEAR(h2.vd, h1.vd, 1e-9);
    // Each piece's body by its plan corners, with its neck, straight 300 × 70 and joint part 300 × 30.
    const double rest = 300.0 * 70 + 300.0 * 30;
    const double body1 = shoelace({{-o2, 0}, {-100, 0}, {-50, -50}, X, Pc, Pd}) + 325.0 * 25;
    const double body2 = shoelace({{0, -825}, {0, -100}, {-50, -50}, X, Pb}) + (300 + 325 + q1) / 2 * 25;
    for (int16_t piece : {1, 2}) {
      Develop_Piece(piece);
      Expect_Closed(4);
      EXPECT_NEAR(Plate_Area(1), ((piece == 1 ? body1 : body2) + rest) / 1e6, 1e-9);
      Expect_Table(piece == 1 ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2,
                   piece == 1 ? std::vector<Seg>{{100, G, V}, {h1.hd, V, N}} : std::vector<Seg>{{h2.hd, G, N}});
    }
    // With a division allowance each piece stops at its own fold line, A3 off the division: the diagonal
    // between the two fold lines is 2·A3 / sin of its angle to the division, the rest is the pieces'.
    Entered_End(3, "FG", 30, 10);
    const double sin_a = std::fabs(ex - ey) / r2 / d;  // |e × (1, 1)/√2| / |e|
    const Sirent_Sizes sa = Sirent_Sizes_Of(Part_View, "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ");
    EXPECT_NEAR(Sirent_Half_Of(sa, 1).hd + Sirent_Half_Of(sa, 2).hd + 2 * 30 / sin_a, d, 1e-9);
    for (int16_t piece : {1, 2}) {
      Develop_Piece(piece);
      Expect_Closed(4);
    }
  }
}

// The divided elbow in plan, worked out here from the entered sizes alone: the outer corner at the origin,
// leg 2 along -x (its body between y = 0 and y = -(W2 + 2T)), leg 1 along -y (its body between x = 0 and
// x = -(W1 + 2T)). The outer chord joins E2 = (-C3, 0) to E1 = (0, -C4); the division is the 45-degree
// line x - y = (C4 - C3) / 2 through its middle, and each piece's fold line lies A3 off it on the piece's
// side. The inner boundary is walked by arc length from leg 2's neck to leg 1's, and where a fold line
// meets it is found by halving, so nothing here follows the development's own construction.
struct Sirent_Plan {
  using Pt = std::pair<double, double>;
  bool round = true;
  double T = 25, W1 = 300, W2 = 300, o1 = 0, o2 = 0, C1 = 0, C2 = 0, C3 = 100, C4 = 100, A3 = 0, R = 0;
  double q1 = 25, q2 = 25;
  // The inner boundary as a polyline of straight runs and one arc (round corner: centre Z).
  Pt N2, Q2, Q1, N1, Z;
  double b1() const { return W1 + 2 * T; }
  double b2() const { return W2 + 2 * T; }
  double Run2() const { return round ? o2 - b1() - R : C2; }
  double Run1() const { return round ? o1 - b2() - R : C1; }
  double Middle() const { return round ? R * Pi / 2 : std::hypot(Q1.first - Q2.first, Q1.second - Q2.second); }
  double Length() const { return Run2() + Middle() + Run1(); }
  Pt At(double s) const {
    if (s <= Run2()) return {N2.first + s, N2.second};
    s -= Run2();
    if (s <= Middle()) {
      if (round) return {Z.first + R * std::sin(s / R), Z.second + R * std::cos(s / R)};
      const double f = s / Middle();
      return {Q2.first + f * (Q1.first - Q2.first), Q2.second + f * (Q1.second - Q2.second)};
    }
    s -= Middle();
    return {N1.first, N1.second + Run1() - s};
  }
  static double H(const Pt& p) { return p.first - p.second; }
  double Fold(int piece) const { return (C4 - C3) / 2 + (piece == 1 ? -1 : 1) * std::sqrt(2.0) * A3; }
  // Arc length from leg 2's neck to where the piece's fold line meets the inner boundary (x - y grows
  // along it).
  double Inner_Hit(int piece) const {
    double lo = 0, hi = Length();
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (H(At(mid)) < Fold(piece) ? lo : hi) = mid;
    }
    return lo;
  }
  Pt Chord_Hit(int piece) const {
    const double τ = (Fold(piece) + C3) / (C3 + C4);
    return {-C3 + τ * C3, -τ * C4};
  }
  static double Dist(const Pt& a, const Pt& b) { return std::hypot(a.first - b.first, a.second - b.second); }
  double Half_Chord(int piece) const { return Dist(Chord_Hit(piece), piece == 1 ? Pt{-C3, 0} : Pt{0, -C4}); }
  double Fold_Length(int piece) const { return Dist(Chord_Hit(piece), At(Inner_Hit(piece))); }
  // The piece's inner edges from its fold line to its neck, as the inner side plate wraps them.
  double Inner_Length(int piece) const { return piece == 1 ? Inner_Hit(1) : Length() - Inner_Hit(2); }
  // The piece's share of the inner boundary between s = from and s = to.
  double Share(int piece, double from, double to) const {
    const double lo = piece == 1 ? 0 : Inner_Hit(2), hi = piece == 1 ? Inner_Hit(1) : Length();
    return std::max(0.0, std::min(hi, to) - std::max(lo, from));
  }
  // The piece's own inner straight, its share of the arc or diagonal, and of the other leg's straight.
  double Own_Share(int piece) const {
    return piece == 1 ? Share(1, 0, Run2()) : Share(2, Run2() + Middle(), Length());
  }
  double Middle_Share(int piece) const { return Share(piece, Run2(), Run2() + Middle()); }
  double Other_Share(int piece) const {
    return piece == 1 ? Share(1, Run2() + Middle(), Length()) : Share(2, 0, Run2());
  }
  // The piece's plate in plan, m²: the body by its corners (less the sliver between the arc and its
  // chord), the neck trapezoid, the straight, the joint part and the division flange rectangle.
  double Area(int piece, double e, double a, double a3) const {
    std::vector<Pt> p;
    const double hit = Inner_Hit(piece);
    // The corners of the inner boundary on the piece's side of its fold line, from the fold line on.
    std::vector<Pt> inner;
    for (double at : {Run2() + Middle(), Run2()}) {
      if (piece == 1 ? at > 0 && at < hit : at > hit && at < Length()) inner.push_back(At(at));
    }
    if (piece == 1) {
      p = {{N2.first, 0}, {-C3, 0}, Chord_Hit(1), At(hit)};
      p.insert(p.end(), inner.begin(), inner.end());
      p.push_back(N2);
    } else {
      p = {{0, N1.second}, N1};
      p.insert(p.end(), inner.begin(), inner.end());
      p.insert(p.end(), {At(hit), Chord_Hit(2), {0, -C4}});
    }
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Pt& u = p[i];
      const Pt& w = p[(i + 1) % p.size()];
      twice += u.first * w.second - w.first * u.second;
    }
    const double α = round ? Middle_Share(piece) / R : 0;
    const double sliver = R * R / 2 * (α - std::sin(α));
    const double W = piece == 1 ? W2 : W1, q = piece == 1 ? q2 : q1;
    const double rest = (W + W + T + q) / 2 * T + W * e + W * a + a3 * Fold_Length(piece);
    return (std::fabs(twice) / 2 - sliver + rest) / 1e6;
  }
};

// The elbow of the fixture (F = 600, L = 100, T = 25, joints A = 30, B = 10) with its sizes changed as
// given, in plan.
Sirent_Plan Plan_Of(bool round, double W1, double W2, double F1, double F2, double R1, double C1, double C2,
                    double C3, double C4, double A3) {
  Sirent_Plan p;
  p.round = round;
  p.W1 = W1, p.W2 = W2, p.R = R1, p.C1 = C1, p.C2 = C2, p.C3 = C3, p.C4 = C4, p.A3 = A3;
  const double T = p.T, L = 100;
  p.o2 = F1 + W1 + T - L;
  p.o1 = F2 + W2 + T - L;
  if (round) {
    p.Z = {-p.b1() - R1, -p.b2() - R1};
    p.N2 = {-p.o2, -p.b2()};
    p.N1 = {-p.b1(), -p.o1};
    return p;
  }
  // A chamfer without its straight on a leg meets that leg's neck further in: the lining lies square to
  // the diagonal, whose slope θ the two runs give.
  const double u2 = F1 - C2 - L, u1 = F2 - C1 - L, θ = std::atan2(u1, u2);
  p.q2 = C2 > 0 ? T : T / std::cos(θ);
  p.q1 = C1 > 0 ? T : T / std::sin(θ);
  p.N2 = {-p.o2, -(W2 + T + p.q2)};
  p.Q2 = {-p.o2 + C2, p.N2.second};
  p.N1 = {-(W1 + T + p.q1), -p.o1};
  p.Q1 = {p.N1.first, -p.o1 + C1};
  return p;
}

// The inner-shape moves of a plate from its start entry: (code, x, y) for moves and lines, arcs as
// (code, chord x, chord y, centre x, centre y).
std::vector<std::vector<double>> Kei_Moves(const std::vector<double>& kei) {
  std::vector<std::vector<double>> out;
  std::size_t i = 4;
  while (i < kei.size() && kei[i] != 254) {
    const std::size_t n = kei[i] == 1 || kei[i] == 20 ? 3 : 5;
    out.emplace_back(kei.begin() + static_cast<long>(i), kei.begin() + static_cast<long>(i + n));
    i += n;
  }
  return out;
}

// Divided elbows that are not symmetric: unequal widths, an outer chord with unequal legs, the chamfer
// with a straight on one leg only. Each piece's plate closes, its developed edges are as long as the plan
// edges they wrap (the outer straight, the half chord, the fold line, the inner arc or diagonal), its
// corners turn as in plan, the side plates wrap the same lengths, and the area is the plan's.
TEST_F(SirentE_Test, DividedAsymmetricPiecesMatchThePlan) {
  struct Case {
    const char* name;
    const char* shape;
    double W1, W2, F1, F2, R1, C1, C2, C3, C4;
    std::string joint;
    double A3, B3;
    int16_t m2;
  };
  const std::string R = "消音ｴﾙﾎﾞ内Ｒ", Tp = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";
  for (const Case& c : {
           Case{"round, end 2 wider, stepped", R.c_str(), 300, 350, 600, 600, 100, 0, 0, 100, 100, "FG", 30, 10, 0},
           Case{"round, chord 80 × 130, 共板", R.c_str(), 300, 300, 600, 600, 100, 0, 0, 80, 130, std::string(Stored_TFD), 10, 5, 0},
           Case{"round, all unequal, 共板 with strips", R.c_str(), 320, 280, 650, 600, 150, 0, 0, 120, 90, std::string(Stored_TFD), 10,
                5, -1},
           Case{"chamfer C1 = 0, C2 = 100 at 45°", Tp.c_str(), 300, 300, 700, 600, 0, 0, 100, 100, 100, std::string(Stored_TFD), 0,
                10, 0},
           Case{"chamfer C1 = 0, C2 = 100, stepped", Tp.c_str(), 300, 300, 600, 600, 0, 0, 100, 100, 100, "FG", 30,
                10, 0},
           Case{"chamfer, all unequal, stepped", Tp.c_str(), 280, 330, 650, 620, 0, 80, 120, 70, 110, "FG", 20, 10, 0},
           Case{"chamfer C1 = 0, chord 120 × 80, 共板", Tp.c_str(), 300, 350, 700, 600, 0, 0, 100, 120, 80, std::string(Stored_TFD), 15,
                5, -1},
           // Legs so unequal that the fold lines pass the corner and meet leg 2's inner straight: piece 1 keeps
           // only part of that straight, piece 2 takes its rest, the whole corner and its own straight.
           Case{"round, end 2 far wider", R.c_str(), 300, 500, 600, 600, 100, 0, 0, 100, 100, "FG", 10, 10, 0},
           Case{"chamfer, end 2 far wider", Tp.c_str(), 300, 760, 600, 600, 0, 100, 100, 100, 100, "FG", 5, 10, 0},
           Case{"chamfer, end 2 far wider, 共板", Tp.c_str(), 300, 760, 600, 600, 0, 100, 100, 100, 100, std::string(Stored_TFD), 0, 10,
                0},
       }) {
    SCOPED_TRACE(c.name);
    const bool round = std::string(c.shape) == R;
    Elbow(c.shape, c.R1, c.C1, c.C2, c.C3, c.C4);
    Entered_Sizes[0] = c.W1, Entered_Sizes[2] = c.W2, Entered_Sizes[8] = c.F1, Entered_Sizes[9] = c.F2;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Entered_End(3, c.joint, c.A3, c.B3);
    接続口M2 = c.m2;
    const Sirent_Plan plan = Plan_Of(round, c.W1, c.W2, c.F1, c.F2, c.R1, c.C1, c.C2, c.C3, c.C4, c.A3);
    // Both pieces' half chords are one length: the division halves the chord.
    EXPECT_NEAR(plan.Half_Chord(1), plan.Half_Chord(2), 1e-9);
    for (int16_t piece : {1, 2}) {
      SCOPED_TRACE("piece " + std::to_string(piece));
      Develop_Piece(piece);
      Expect_Closed(4);
      const bool first = piece == 1;
      const double Cw = first ? c.C3 : c.C4, cc = std::hypot(c.C3, c.C4);
      const double o = first ? plan.o2 : plan.o1;

      const auto kei = Kei_Moves(Stream(Kei_List, Kei_Cnt));
      ASSERT_GE(kei.size(), 15u);
      const auto len = [&](std::size_t k) { return std::hypot(kei[k][1], kei[k][2]); };
      const auto cosine = [&](std::size_t a, std::size_t b) {
        return (kei[a][1] * kei[b][1] + kei[a][2] * kei[b][2]) / len(a) / len(b);
      };
      // The plate's base walk comes back to its start (an arc's ends are drawn to a ten-thousandth).
      const double drawn = round ? 1e-3 : 1e-9;
      double x = 0, y = 0;
      for (const auto& m : kei) x += m[1], y += m[2];
      EXPECT_NEAR(x, 0, drawn);
      EXPECT_NEAR(y, 0, drawn);
      // Outer straight up to the chord, half chord, fold line of the division joint.
      EXPECT_NEAR(len(6), o - Cw, 1e-9);
      EXPECT_NEAR(len(7), plan.Half_Chord(piece), 1e-9);
      EXPECT_NEAR(len(8), plan.Fold_Length(piece), 1e-6);
      // The chord leaves the outer edge, and the fold line the chord, at their plan angles.
      EXPECT_NEAR(cosine(6, 7), Cw / cc, 1e-9);
      EXPECT_NEAR(cosine(7, 8), (first ? c.C4 - c.C3 : c.C3 - c.C4) / std::sqrt(2.0) / cc, 1e-9);
      // The inner edges from the fold line to the neck: the rest of the other leg's straight, the share of
      // the arc or diagonal, the piece's own straight, each where the piece has it.
      std::size_t k = 13;
      if (plan.Other_Share(piece) > 0) {
        EXPECT_NEAR(len(k++), plan.Other_Share(piece), 1e-6);
      }
      if (plan.Middle_Share(piece) > 0 && round) {
        ASSERT_EQ(kei[k][0], 2);
        const double r = std::hypot(kei[k][3], kei[k][4]), chord = std::hypot(kei[k][1], kei[k][2]);
        EXPECT_NEAR(r, c.R1, drawn);
        EXPECT_NEAR(2 * r * std::asin(chord / 2 / r), plan.Middle_Share(piece), drawn);
        ++k;
      } else if (plan.Middle_Share(piece) > 0) {
        EXPECT_NEAR(len(k++), plan.Middle_Share(piece), 1e-6);
      }
      if (plan.Own_Share(piece) > 0) {
        EXPECT_NEAR(len(k++), plan.Own_Share(piece), 1e-6);
      }
      EXPECT_EQ(kei[k][0], 1);  // on to the line across the neck

      // The side plates wrap the same edges: the inner plate from the piece's end, bent at each end of
      // a diagonal, smooth round an arc.
      Expect_Table(first ? SirentBun_RPiece_Soto1 : SirentBun_RPiece_Soto2,
                   {{o - Cw, G, V}, {plan.Half_Chord(piece), V, N}});
      const Sirent_Piece_Table& uchi = first ? SirentBun_RPiece_Uchi1 : SirentBun_RPiece_Uchi2;
      if (round) {
        Expect_Table(uchi, {{plan.Inner_Length(piece), G, N}});
      } else {
        std::vector<Seg> runs;
        for (double l : {plan.Own_Share(piece), plan.Middle_Share(piece), plan.Other_Share(piece)}) {
          if (l > 0) runs.push_back({l, runs.empty() ? G : V, V});
        }
        runs.back().end = N;
        Expect_Table(uchi, runs);
      }

      const double e = 70, a = c.m2 == -1 ? 40 : 30;
      const double a3 = c.joint != std::string(Stored_TFD) || c.m2 == -1 ? c.A3 + c.B3 : c.A3;
      EXPECT_NEAR(Plate_Area(1), plan.Area(piece, e, a, a3), round ? Seg_Rounding : 1e-9);
    }
  }
}

// A divided chamfer elbow as the form stores it (ends not yet exchanged), wider at end 2, without a
// straight on leg 1 and with an outer chord of 120 × 80, developed by the run with its own size set-up:
// two parts, every stored contour closed, and each piece's top plate stored with its plan area.
TEST_F(SirentE_Test, DividedAsymmetricThroughTheRun) {
  Shape("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ");
  Entered_Sizes = {};
  Entered_Sizes[0] = 300, Entered_Sizes[1] = 200, Entered_Sizes[2] = 350, Entered_Sizes[3] = 200;  // W1, H1, W2, H2
  Entered_Sizes[8] = 700, Entered_Sizes[9] = 600, Entered_Sizes[12] = 100, Entered_Sizes[13] = 100;  // F1, F2, L1, L2
  Entered_Sizes[28] = 25;
  Entered_Sizes[31] = 0, Entered_Sizes[32] = 100, Entered_Sizes[33] = 120, Entered_Sizes[34] = 80;  // C1 - C4
  Entered_End(3, std::string(Stored_TFD), 15, 5);
  Bunkatu_Su[0] = 2;
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 2);
  const Sirent_Plan plan = Plan_Of(false, 300, 350, 700, 600, 0, 0, 100, 120, 80, 15);
  for (int p : {1, 2}) {
    SCOPED_TRACE("part " + std::to_string(p));
    std::vector<double> stored;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i) {
      stored.push_back(Item_Zahyou(p, i));
    }
    const auto contours = Split_Contours(stored);
    EXPECT_EQ(contours.size(), 4u);
    Expect_Contours_Closed(contours);
    // Plates 1 and 2, the top and the bottom, are stored to the hundredth of a square metre.
    const double area = std::round(plan.Area(p, 70, 30, 15) * 100) / 100;
    EXPECT_NEAR(Item_Kind[static_cast<std::size_t>(p)][9], area, 1e-9);
    EXPECT_NEAR(Item_Kind[static_cast<std::size_t>(p)][10], area, 1e-9);
  }
}

// Sizes that leave a plate open, and the divided square corner, stop the run with the item named; nothing
// is stored.
TEST_F(SirentE_Test, OpenPlatesAreDevelopmentErrors) {
  Elbow("消音ｴﾙﾎﾞ内角", 0, 0, 0, 100, 100);
  try {
    Develop_Piece(1);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("消音ｴﾙﾎﾞ内角"), std::string::npos) << e.what();
  }
  // A division that passes the inner corner and both its straights leaves the piece no inner edge.
  Elbow("消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 100, 100);
  Entered_Sizes[2] = 2000;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  try {
    Develop_Piece(1);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("消音ｴﾙﾎﾞ内Ｒはこの寸法では展開できません"), std::string::npos) << e.what();
  }
  // A radius larger than the leg leaves the inner path short.
  Elbow("消音ｴﾙﾎﾞ内Ｒ", 600, 0, 0);
  Shape_Name = "消音ｴﾙﾎﾞ内Ｒ";
  Bunkatu_Su[0] = 1;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("消音ｴﾙﾎﾞ内Ｒ"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
  // A radius below the arc's rounding to a ten-thousandth leaves the seam arc nothing to divide by: the
  // toolbox's fault ends the run as a development error naming the item.
  Elbow("消音ｴﾙﾎﾞ内Ｒ", 1e-9, 0, 0);
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("消音ｴﾙﾎﾞ内Ｒはこの寸法では展開できません"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
}

// Each corner form through the run, one piece and divided, for a person to look at.
TEST_F(SirentE_Test, RunPictures) {
  struct Case {
    const char* shape;
    double r1, c1, c2, w2;
    int16_t div;
    double c4 = 100;
  };
  for (const Case& c : {Case{"消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 300, 1}, Case{"消音ｴﾙﾎﾞ内角", 0, 0, 0, 300, 1},
                        Case{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 100, 100, 300, 1}, Case{"消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 300, 2},
                        Case{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 100, 100, 300, 2}, Case{"消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 350, 2},
                        Case{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 0, 100, 300, 2}, Case{"消音ｴﾙﾎﾞ内Ｒ", 100, 0, 0, 300, 2, 160},
                        Case{"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 0, 0, 100, 350, 2, 60}}) {
    const std::string name = std::string(c.shape) + "_" + std::to_string(c.div) +
                              (c.w2 != 300 || c.c1 != c.c2 ? "_unequal" : "") + (c.c4 != 100 ? "_chord" : "");
    SCOPED_TRACE(name);
    Elbow(c.shape, c.r1, c.c1, c.c2, 100, c.c4);
    Entered_Sizes[2] = c.w2;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Shape_Name = c.shape;
    Bunkatu_Su[0] = c.div;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], c.div);
    View_Scale /= 3;
    Png(c.div, "sirent_" + name);
  }
}

}  // namespace sirent_test
}  // namespace mrx6
