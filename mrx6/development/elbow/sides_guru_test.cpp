#include "mrx6/development/elbow/sides_guru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_guru_test {

// The elbow of these tests: a strip 300 wide (slot 3); the inner cheek a sharp corner of two straights
// 500 and 600 (LA = 1100), the closing face 400 long (slot 0), the outer cheek one run of 1500 along its
// radius 500; end 1 an FG joint (flange 15, return 5) whose straight is 15. Double seam 10, inner double
// seam 9; the V notch of the double seam 6 wide, as deep as the seam.
constexpr double H = 300, Wc = 400, A1 = 500, A2 = 600, LA = A1 + A2, LB = 1500, J = 15, D = Shapes_D, DU = 9;
constexpr double F = Shapes_F, K = Shapes_K;

class Tuma_Guru_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ｴﾙﾎﾞ");
    Part_Block[0] = Wc;
    Part_Block[3] = H;
    Part_Block[17] = 500;
    TyokuSun_W1 = J;
    UchiHazeSiro_W = DU;
    HazeCut_Table[2].Vノッチ_ha1 = 6;
    Rib_Ari = 0;
    Muki_LR = "左";
    Profile(Erubo_UchiEdge, {A1, A2});
    Profile(Erubo_SotoEdge, {LB});
    Erubo_RibIn[1].pos = 300, Erubo_RibIn[2].pos = 800;
    Erubo_RibOut[1].pos = 400, Erubo_RibOut[2].pos = 1100;
    Lists_Empty();
    Kind_Now = {};
  }
  // Both long edges of a cheek alike: straight runs of the given lengths.
  static void Profile(Erubo_Edge_Table& t, std::initializer_list<double> lengths) {
    Erubo_Edge_Clear(t);
    std::size_t k = 1;
    for (double len : lengths) {
      for (std::size_t e : {1, 2}) t[k][e] = {0, len, len, "", "", 0, 0};
      ++k;
    }
  }
  // Where a piece's contour starts: its start entry (4, 0, 0), after the openings placed before it.
  static std::size_t Start_Of(const Entries& g) {
    std::size_t i = 1;
    while (!(g[i] == 4 && g[i + 1] == 0 && g[i + 2] == 0)) ++i;
    return i;
  }
  static Contour_Walk Walk(const Entries& g) { return Walk_Contour(g, Start_Of(g)); }
  // The codes of the moves of a contour, in order.
  static std::vector<double> Codes(const Entries& g) {
    std::vector<double> c;
    for (std::size_t i = 4; i + 2 < g.size(); i += 3) c.push_back(g[i]);
    return c;
  }
};

using Guru_Fn = std::function<void(const Size_View&, int16_t, int16_t, double, double, int16_t, double, double)>;
const Guru_Fn Guru[4] = {nullptr, TumaIta_Erubo_Guru1, TumaIta_Erubo_Guru2, TumaIta_Erubo_Guru3};

// The whole strip, worked out from its layout: up the inner cheek (V notch at the corner between its
// straights and into the closing face), the closing face, the outer cheek, the FG end 1 across the top, and
// the same way back down. The strip's start (0, 0) is on the seam line, the plate edge at x = 10. A V notch
// runs 3 along the edge and drops the full seam 10 to the plate edge.
TEST_F(Tuma_Guru_Test, TheWholeStripsStreamsFollowItsPath) {
  Rib_Ari = -1;
  TumaIta_Erubo_Guru1(Part_View, 2, 1, H, H, 2, LB, LA);

  Entries out = {99, 4, 0, 0,
                 1, 0, A1 - 3, 4097, D, 3,                           // inner straight 1: no cut at end 1
                 4097, -D, 3, 1, 0, A2 - 6, 4097, D, 3,              // inner straight 2
                 4097, -D, 3, 1, 0, Wc - 6, 4097, D, 3,              // closing face
                 4097, -D, 3, 1, 0, LB - 3};                         // outer cheek: no cut at end 1
  FG_Edge(out, 1, H, D, D, false, false, 3073);
  Put(out, {1, 0, -(LB - 3), 4097, -D, -3,
            4097, D, -3, 1, 0, -(Wc - 6), 4097, -D, -3,
            4097, D, -3, 1, 0, -(A2 - 6), 4097, -D, -3,
            4097, D, -3, 1, 0, -(A1 - 3)});
  FG_Edge(out, -1, H, D, D, false, false, 3073);
  out.push_back(253);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), out);
  EXPECT_TRUE(Walk(out).closed);

  // Marks across the strip at each bend, the end-1 lines and straights at both ends, from the plate edge.
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt),
            (Entries{99, 4, D, 0, 1, 0, A1, 1, H, 0, 20, -H, 0, 1, 0, A2, 1, H, 0, 20, -H, 0, 1, 0, Wc, 1, H, 0,
                     20, -H, 0, 1, 0, LB, 1, H, 0, 20, -H, 0, 1, 0, J, 1, H, 0, 1, 0, -J, 1, 0, -LB, 1, 0, -Wc, 1, 0,
                     -A2, 1, 0, -A1, 1, -H, 0, 20, H, 0, 1, 0, -J, 1, -H, 0, 1, 0, J, 254}));

  // Ribs along the strip: the inner stations 800 and 300 from end 1 counted back from the closed end
  // (1100 - 800 = 300, 1100 - 300 = 800), one rib in the middle of the 400 face (1100 + 200), the outer
  // stations 1100 and 400 counted back from end 1 (3000 - 1100 = 1900, 3000 - 400 = 2600); zigzag across.
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 99, 4, D, 0, 4, 0, 300, 10, H, 0, 4, 0, 500, 10, -H, 0, 4, 0, 500,
                                                10, H, 0, 4, 0, 600, 10, -H, 0, 4, 0, 700, 10, H, 0, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253}));

  // 300 × (1100 + 400 + 1500) and the end-1 straight 15 × 300 at both ends.
  EXPECT_DOUBLE_EQ(Kind_Now[8 + 3], (H * 3000 + 2 * J * H) / 1e6);
  EXPECT_EQ(Kind_Now[8 + 4], 0);
  EXPECT_EQ(Edge_Flag, 0);
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Edge_Angle2, 180);
}

// Every way of taking the strip, with either cheek in one or two straights: each piece is one closed
// contour with one group in every list, spans its stretch of the wrap (inner cheek, closing face, outer
// cheek) plus the end-1 tab or the joint seam at its ends, and has the area of its stretch, its end-1
// straight and its joint seam. Joint allowances: double 12, single 7.
TEST_F(Tuma_Guru_Test, EachPieceClosesAndCoversItsStretchOfTheWrap) {
  TumaHazeSiro_W = 12;
  TumaHazeSiro_S = 7;
  struct Piece {
    double min_y, max_y, area;
  };
  struct Case {
    int split;
    std::vector<Piece> pieces;
  };
  const double tab = F + K;
  const std::vector<Case> cases = {
      {1, {{-tab, LA + Wc + LB + tab, H * (LA + Wc + LB) + 2 * J * H}}},
      // Piece 1 ends in the double joint seam above the closing face; piece 2 starts with the single one.
      {2, {{-tab, LA + Wc + 12, H * (LA + Wc) + J * H + 12 * H}, {-7, LB + tab, H * LB + J * H + 7 * H}}},
      // The inner cheek's joint is an inner double seam (9); the closing face has single seams at both
      // joints; the outer cheek starts with the double joint seam.
      {3,
       {{-tab, LA + DU, H * LA + J * H + 12 * H}, {-7, Wc + 7, H * Wc + 2 * 7 * H}, {-12, LB + tab, H * LB + J * H + 12 * H}}},
  };
  for (const Case& c : cases) {
    for (int16_t nA : {1, 2}) {
      for (int16_t nB : {1, 2}) {
        SCOPED_TRACE("split " + std::to_string(c.split) + ", inner " + std::to_string(nA) + ", outer " +
                     std::to_string(nB));
        Lists_Empty();
        Kind_Now = {};
        Profile(Erubo_UchiEdge, nA == 1 ? std::initializer_list<double>{LA} : std::initializer_list<double>{A1, A2});
        Profile(Erubo_SotoEdge, nB == 1 ? std::initializer_list<double>{LB} : std::initializer_list<double>{700, 800});
        Guru[c.split](Part_View, nA, nB, H, H, 0, LB, LA);
        const std::vector<Entries> plates = Piece_Groups(Stream(Outline_List, Outline_Cnt), 253);
        ASSERT_EQ(plates.size(), c.pieces.size());
        EXPECT_EQ(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).size(), c.pieces.size());
        EXPECT_EQ(Piece_Groups(Stream(Rib_List, Rib_Cnt), 253).size(), c.pieces.size());
        EXPECT_EQ(Piece_Groups(Stream(Ori_List, Ori_Cnt), 253).size(), c.pieces.size());
        for (std::size_t p = 0; p < plates.size(); ++p) {
          const Contour_Walk w = Walk(plates[p]);
          EXPECT_TRUE(w.closed) << "piece " << p + 1;
          double lo = 0, hi = 0;
          for (const auto& pt : w.points) lo = std::min(lo, pt.second), hi = std::max(hi, pt.second);
          EXPECT_DOUBLE_EQ(lo, c.pieces[p].min_y) << "piece " << p + 1;
          EXPECT_DOUBLE_EQ(hi, c.pieces[p].max_y) << "piece " << p + 1;
          EXPECT_DOUBLE_EQ(Kind_Now[8 + 3 + p], c.pieces[p].area / 1e6) << "piece " << p + 1;
        }
        EXPECT_EQ(Kind_Now[8 + 3 + c.pieces.size()], 0);
        EXPECT_EQ(Edge_Flag, 0);
      }
    }
  }
}

// The closing face taken alone: sloped cuts (run 4) at both corners of its left edge going up, square
// cuts coming down, and the single joint seams across top and bottom (their cuts always sloped), marked as
// joints of both kinds.
TEST_F(Tuma_Guru_Test, TheClosingFacePieceIsSlopedUpAndSquareDown) {
  TumaHazeSiro_W = 12;
  TumaHazeSiro_S = 7;
  HazeCut_Table[1].勾配カット_ha1 = 4;
  HazeCut_Table[2].勾配カット_ha1 = 4;
  TumaIta_Erubo_Guru3(Part_View, 2, 1, H, H, 0, LB, LA);
  const std::vector<Entries> plates = Piece_Groups(Stream(Outline_List, Outline_Cnt), 253);
  ASSERT_EQ(plates.size(), 3u);
  EXPECT_EQ(plates[1], (Entries{99, 4, 0, 0, 4097, -D, 4, 1, 0, Wc - 8, 4097, D, 4,   // up, sloped
                                4097, 4, 7, 3073, H - 8, 0, 4097, 4, -7,               // top joint
                                4097, D, 0, 1, 0, -Wc, 4097, -D, 0,                    // down, square
                                4097, -4, -7, 3073, -(H - 8), 0, 4097, -4, 7, 253}));  // bottom joint
  const std::vector<Entries> kei = Piece_Groups(Stream(Kei_List, Kei_Cnt), 254);
  EXPECT_EQ(kei[1], (Entries{99, 4, 0, 0, 1, 0, Wc, 1, H, 0, 1, 0, -Wc, 1, -H, 0, 254}));
  // Three pieces: the inner cheek's marks from the inner seam line, no mark along its joint.
  EXPECT_EQ(kei[0], (Entries{99, 4, DU, 0, 1, 0, A1, 1, H, 0, 20, -H, 0, 1, 0, A2, 1, H, 0, 1, 0, -A2, 1, 0, -A1,
                             1, -H, 0, 20, H, 0, 1, 0, -J, 1, -H, 0, 1, 0, J, 254}));
  EXPECT_EQ(kei[2], (Entries{99, 4, 0, 0, 1, 0, LB, 1, H, 0, 20, -H, 0, 1, 0, J, 1, H, 0, 1, 0, -J, 1, 0, -LB, 1,
                             -H, 0, 254}));
}

// Without a joint allowance the joint is not seamed and the edges beside it carry the joint marks instead:
// the closing face going up ends its seam with the end mark (1025), coming down starts with the start mark
// (2049); on the outer piece the single side's marks run the other way. With the allowances the joints
// themselves are marked 3073 (beside the FG end edges, which always are).
TEST_F(Tuma_Guru_Test, TheJointMarksMoveBesideAJointWithoutAllowance) {
  struct Case {
    double tw, ts;
    int marks1[3], marks2[3];  // the counts of 1025, 2049, 3073 in piece 1 and piece 2
  };
  const std::vector<Case> cases = {
      {12, 7, {0, 0, 2}, {0, 0, 2}},
      {0, 7, {1, 1, 1}, {0, 0, 2}},
      {12, 0, {0, 0, 2}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tw) + " / " + std::to_string(c.ts));
    Lists_Empty();
    TumaHazeSiro_W = c.tw;
    TumaHazeSiro_S = c.ts;
    TumaIta_Erubo_Guru2(Part_View, 2, 1, H, H, 0, LB, LA);
    const std::vector<Entries> plates = Piece_Groups(Stream(Outline_List, Outline_Cnt), 253);
    ASSERT_EQ(plates.size(), 2u);
    for (int p = 0; p < 2; ++p) {
      const std::vector<double> codes = Codes(plates[static_cast<std::size_t>(p)]);
      const int* want = p == 0 ? c.marks1 : c.marks2;
      EXPECT_EQ(std::count(codes.begin(), codes.end(), 1025), want[0]) << "piece " << p + 1;
      EXPECT_EQ(std::count(codes.begin(), codes.end(), 2049), want[1]) << "piece " << p + 1;
      EXPECT_EQ(std::count(codes.begin(), codes.end(), 3073), want[2]) << "piece " << p + 1;
      EXPECT_TRUE(Walk(plates[static_cast<std::size_t>(p)]).closed) << "piece " << p + 1;
    }
  }
}

// The rib lines: kept only for an elbow or inner taper elbow with an outer radius, and the cleared flag
// stays cleared; the closing face's ribs at the pitch 300 centred on it (1000: 200, 500, 800; 300: none).
// In two pieces the outer cheek's ribs start from its own foot; in three the closing face's too.
TEST_F(Tuma_Guru_Test, RibsFollowTheShapeAndThePieces) {
  struct Option {
    const char* shape;
    double outer_r;
    int16_t after;
  };
  const std::vector<Option> options = {
      {"ｴﾙﾎﾞ", 500, -1}, {"ｴﾙﾎﾞ", 0, 0}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, -1}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, 0}, {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, 0},
  };
  for (const Option& o : options) {
    SCOPED_TRACE(std::string(o.shape) + " " + std::to_string(o.outer_r));
    Lists_Empty();
    Shape(o.shape);
    Part_Block[17] = o.outer_r;
    Rib_Ari = -1;
    TumaIta_Erubo_Guru1(Part_View, 2, 1, H, H, 0, LB, LA);
    EXPECT_EQ(Rib_Ari, o.after);
    if (o.after == 0) {
      EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
    }
  }

  Shape("ｴﾙﾎﾞ");
  Part_Block[17] = 500;
  struct Face {
    double length;
    Entries ribs;
  };
  const std::vector<Face> faces = {
      {1000, {99, 99, 4, D, 0, 4, 0, LA + 200, 10, H, 0, 4, 0, 300, 10, -H, 0, 4, 0, 300, 10, H, 0, 253}},
      {300, {99, 99, 4, D, 0, 253}},
  };
  for (const Face& f : faces) {
    SCOPED_TRACE(f.length);
    Lists_Empty();
    Rib_Ari = -1;
    Part_Block[0] = f.length;
    TumaIta_Erubo_Guru1(Part_View, 2, 1, H, H, 0, LB, LA);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), f.ribs);
  }

  Part_Block[0] = Wc;
  // Two pieces: inner 300, 800 and the face rib 1300 in piece 1; the outer stations at 1500 - 1100 = 400 and
  // 1500 - 400 = 1100 up the outer piece.
  Lists_Empty();
  Rib_Ari = -1;
  TumaIta_Erubo_Guru2(Part_View, 2, 1, H, H, 2, LB, LA);
  std::vector<Entries> ribs = Piece_Groups(Stream(Rib_List, Rib_Cnt), 253);
  ASSERT_EQ(ribs.size(), 2u);
  EXPECT_EQ(ribs[0], (Entries{99, 99, 4, D, 0, 4, 0, 300, 10, H, 0, 4, 0, 500, 10, -H, 0, 4, 0, 500, 10, H, 0, 253}));
  EXPECT_EQ(ribs[1], (Entries{99, 99, 4, 0, 0, 4, 0, 400, 10, H, 0, 4, 0, 700, 10, -H, 0, 253}));
  // Three pieces: the face rib 200 up the face piece.
  Lists_Empty();
  TumaIta_Erubo_Guru3(Part_View, 2, 1, H, H, 2, LB, LA);
  ribs = Piece_Groups(Stream(Rib_List, Rib_Cnt), 253);
  ASSERT_EQ(ribs.size(), 3u);
  EXPECT_EQ(ribs[0], (Entries{99, 99, 4, D, 0, 4, 0, 300, 10, H, 0, 4, 0, 500, 10, -H, 0, 253}));
  EXPECT_EQ(ribs[1], (Entries{99, 99, 4, 0, 0, 4, 0, 200, 10, H, 0, 253}));
  EXPECT_EQ(ribs[2], (Entries{99, 99, 4, 0, 0, 4, 0, 400, 10, H, 0, 4, 0, 700, 10, -H, 0, 253}));
}

// Openings of the three faces, placed from the reference edges the item's direction chooses: the inner
// cheek's from its end-1 line, the closing face's turned a quarter (its X along the strip), the outer
// cheek's from the closing face; a later piece measures from its own start. A row without a shape ends the
// face's openings even when later rows are filled.
TEST_F(Tuma_Guru_Test, OpeningsArePlacedFromTheReferenceEdgesOfTheirDirection) {
  for (int16_t face : {3, 4, 5}) {
    auto& rows = Kaikou_List[static_cast<std::size_t>(face)];
    rows[0] = {face, "四角", 100, 200, 50, 60, 40, 20, 1, 0, 0};
  }
  struct Case {
    const char* lr;
    int split;
    Kaikou_Pos_Rec face4, face5, face3;
    Tuma_KaikouFace_Rec row4, row5, row3;
  };
  const std::vector<Case> cases = {
      {"左", 1, {50 + D, 200 - J}, {60 + D, 50 + LA}, {100 + D, 60 + LA + Wc}, {4, 2, 1, 0}, {5, 2, 2, -1}, {3, 1, 2, 0}},
      {"右", 1, {100 + D, 200 - J}, {60 + D, 100 + LA}, {50 + D, 60 + LA + Wc}, {4, 1, 1, 0}, {5, 1, 2, -1}, {3, 2, 2, 0}},
      {"右", 2, {100 + D, 200 - J}, {60 + D, 100 + LA}, {50, 60}, {4, 1, 1, 0}, {5, 1, 2, -1}, {3, 2, 2, 0}},
      {"左", 3, {50 + D, 200 - J}, {60, 50}, {100, 60}, {4, 2, 1, 0}, {5, 2, 2, -1}, {3, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lr) + " split " + std::to_string(c.split));
    Lists_Empty();
    Muki_LR = c.lr;
    Guru[c.split](Part_View, 2, 1, H, H, 0, LB, LA);
    const auto pos = [](int f, int i) { return Kaikou_PosTable[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)]; };
    for (const auto& [f, want] : {std::pair{4, c.face4}, std::pair{5, c.face5}, std::pair{3, c.face3}}) {
      EXPECT_DOUBLE_EQ(pos(f, 0).X, want.X) << "face " << f;
      EXPECT_DOUBLE_EQ(pos(f, 0).Y, want.Y) << "face " << f;
    }
    for (const auto& [f, want] : {std::pair{4, c.row4}, std::pair{5, c.row5}, std::pair{3, c.row3}}) {
      const Tuma_KaikouFace_Rec& r = Tuma_KaikouFace[static_cast<std::size_t>(f)];
      EXPECT_EQ(std::vector<int>({r.Face, r.SideX, r.SideY, r.Turn}),
                std::vector<int>({want.Face, want.SideX, want.SideY, want.Turn}))
          << "face " << f;
    }
    // One opening per face, each cut in the piece that carries its face, before the piece's contour.
    const std::vector<Entries> plates = Piece_Groups(Stream(Outline_List, Outline_Cnt), 253);
    std::size_t marks = 0;
    for (const Entries& g : plates) {
      const std::size_t at = Start_Of(g);
      for (std::size_t i = 1; i < at;) {
        const double code = g[i];
        if (code == 5) ++marks;
        i += code == 2 || code == 3 ? 5 : code == 6 ? 2 : 3;
      }
      EXPECT_TRUE(Walk(g).closed);
    }
    EXPECT_EQ(marks, 3u);
  }
  // A row without a shape ends the face's openings: the row after it is not placed.
  for (int16_t face : {3, 4, 5}) {
    Kaikou_List[static_cast<std::size_t>(face)][2] = {face, "四角", 110, 210, 55, 65, 40, 20, 1, 0, 0};
  }
  Lists_Empty();
  TumaIta_Erubo_Guru1(Part_View, 2, 1, H, H, 0, LB, LA);
  for (int f : {3, 4, 5}) {
    EXPECT_EQ(Kaikou_PosTable[static_cast<std::size_t>(f)][2].X, 0) << "face " << f;
    EXPECT_EQ(Kaikou_PosTable[static_cast<std::size_t>(f)][2].Y, 0) << "face " << f;
  }
}

// What the tables cannot hold, and profiles whose up and down passes differ, leave no strip to cut.
TEST_F(Tuma_Guru_Test, CountsOutsideTheTablesAndUnequalProfilesAreDevelopmentErrors) {
  struct Case {
    const char* name;
    int split;
    int16_t nA, nB, n;
    double face;
  };
  const std::vector<Case> cases = {
      {"no inner segment", 1, 0, 1, 0, Wc},      {"four outer segments", 1, 1, 4, 0, Wc},
      {"three outer segments in two", 2, 1, 3, 0, Wc}, {"three inner segments in three", 3, 3, 1, 0, Wc},
      {"21 ribs a side", 1, 1, 1, 21, Wc},       {"20 ribs a side and 3 on the face", 1, 1, 1, 20, 1000},
  };
  Rib_Ari = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part_Block[0] = c.face;
    EXPECT_THROW(Guru[c.split](Part_View, c.nA, c.nB, H, H, c.n, LB, LA), Tenkai_Error);
  }
  // A taper elbow's outer cheek whose long edges drop differently: the strip does not close.
  Part_Block[0] = Wc;
  Erubo_SotoEdge[1][2] = {40, LB, std::sqrt(40 * 40 + LB * LB), "", "", 0, 0};
  for (int split : {1, 2, 3}) {
    SCOPED_TRACE(split);
    Lists_Empty();
    EXPECT_THROW(Guru[split](Part_View, 2, 1, H, H, 0, LB, LA), Tenkai_Error);
  }
}

// Each way of taking the strip drawn through the development window, with ribs and an opening on every
// face, for a person to look at.
TEST_F(Tuma_Guru_Test, PicturesOfEachWayOfTakingTheStrip) {
  for (int16_t face : {3, 4, 5}) {
    Kaikou_List[static_cast<std::size_t>(face)][0] = {face, "四角", 150, 250, 150, 200, 80, 60, 1, 0, 0};
  }
  TumaHazeSiro_W = 12;
  TumaHazeSiro_S = 7;
  for (int split : {1, 2, 3}) {
    SCOPED_TRACE(split);
    Rib_Ari = -1;
    Part_Count = {1, 1};
    Part_Next();
    Guru[split](Part_View, 2, 1, H, H, 2, LB, LA);
    Part_Close(Part_View);
    EXPECT_GT(Item_Zahyou_Last[1], 0);
    Png(1, "erubo_guru_" + std::to_string(split));
  }
}

}  // namespace tuma_guru_test
}  // namespace mrx6
