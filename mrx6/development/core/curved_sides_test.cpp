#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/curved_sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_kahen_test {

const std::string N = Tuma_Cut_None, V = Tuma_Cut_V, R = Tuma_Cut_Square, K = Tuma_Cut_Slope;
constexpr double Wd = 300, D = Shapes_D, DU = 9, T = 15;  // plate width, seams, straights of both ends

// A curved side plate 300 wide at both ends between connection end 1 (bottom) and end 2 (top), both FG;
// double seam 10, inner double seam 9; the V notch of the double seam 6 wide and the slope cut 4 along,
// both as deep as the seam. Pieces run straight along the plate (corner angles 180).
class Tuma_Kahen_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("可変ｴﾙﾎﾞ_半径");
    Part_Block[1] = Part_Block[3] = Wd;
    Part_Block[16] = 0;
    Part_Block[17] = 500;
    UchiHazeSiro_W = DU;
    HazeCut_Table[2].Vノッチ_ha1 = 6;
    HazeCut_Table[2].勾配カット_ha1 = 4;
    Rib_Ari = 0;
    Corner_RightCut_W = {0, 0, 0};
    Part_Count = {1, 1};
    Mata23_Set.抱き合せ部_S = 30;
    Mata23_Set.抱き合せ部_W = 50;
    Lists_Empty();
    Kind_Now = {};
  }
  // Both long edges of the side alike: pieces of the given lengths, straight along the plate.
  static void Pieces(Erubo_Edge_Table& t, std::initializer_list<double> lengths) {
    Erubo_Edge_Clear(t);
    std::size_t k = 1;
    for (double len : lengths) {
      for (std::size_t e : {1, 2}) t[k][e] = {0, len, len, "", "", 180, 180};
      ++k;
    }
  }
  static double Total(const Erubo_Edge_Table& t) {
    double s = 0;
    for (std::size_t k = 1; k <= 3; ++k) s += t[k][1].dy;
    return s;
  }
  void Draw(const std::string& side, int16_t n, int16_t ribs = 0, int16_t inner = 0) {
    const Erubo_Edge_Table& t = side == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge;
    TumaIta_KahenErubo_SKan(Part_View, {n, Wd, Wd, side, Total(t), 45, 45, ribs, T, T, 1, 2, inner});
  }
};

// The hand model of one long-edge piece, drawn up (+1) or down (-1) along the plate, with the seam s: a
// straight lead is one move; a seam edge steps out to its seam line at a cut start (V notch 3 along,
// square and slope cuts 4), runs on, and drops back at a cut end; an uncut end has no step.
struct Piece_Model {
  char mode;  // 'S' seam, 'P' plain lead
  double len;
  std::string cs, ce;
};
double Run_Of(const std::string& cut) { return cut == N ? 0 : cut == V ? 3 : 4; }
void Put_Piece(Entries& e, double sign, double s, const Piece_Model& p) {
  if (p.mode == 'P') {
    Put(e, {1, 0, sign * p.len});
    return;
  }
  const double rs = Run_Of(p.cs), re = Run_Of(p.ce);
  if (p.cs != N) Put(e, {4097, -sign * s, sign * rs});
  Put(e, {1, 0, sign * (p.len - rs - re)});
  if (p.ce != N) Put(e, {4097, sign * s, sign * re});
}

// The whole outline a plate should give, replayed through the connection edges with the hand-made long
// edges between them: start, long edge 1 up, the top end (end 2, drawn along +x), long edge 2 down, the
// bottom end (end 1, back along -x).
Entries Expected_Outline(double s, const std::vector<Piece_Model>& up, const std::vector<Piece_Model>& down,
                         const std::string& a1, const std::string& a2, const std::string& b1, const std::string& b2,
                         bool inner) {
  Outline_Cnt = 0;
  Entries start = {99, 4, 0, 0};
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  const auto put = [](const Entries& e) {
    for (double v : e) Stream_Put(Outline_List, Outline_Cnt, {v});
  };
  Entries edge;
  for (const Piece_Model& p : up) Put_Piece(edge, 1, s, p);
  put(edge);
  if (inner) {
    Setu_Edge_Uchi(90, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", 0, 0, a1, a2, Wd, -1, -1);
  } else {
    Setu_Edge(90, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", 0, 0, a1, a2, Wd);
  }
  edge.clear();
  for (const Piece_Model& p : down) Put_Piece(edge, -1, s, p);
  put(edge);
  if (inner) {
    Setu_Edge_Uchi(270, 1, "ﾊｾﾞﾀﾞﾌﾞﾙ", 0, 0, b1, b2, Wd, -1, -1);
  } else {
    Setu_Edge(270, 1, "ﾊｾﾞﾀﾞﾌﾞﾙ", 0, 0, b1, b2, Wd);
  }
  Entries out(Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt));
  Outline_Cnt = 0;
  return out;
}

// A one-piece outer plate of a variable elbow with a sharp inner corner, 1000 long: uncut corners, the
// seam straight up and down, FG ends; three ribs at 200, 500 and 800 from the bottom across the plate.
TEST_F(Tuma_Kahen_Test, AOnePiecePlatesStreams) {
  Pieces(Erubo_SotoEdge, {1000});
  Rib_Ari = -1;
  SKan_M.Kakudo_RibOut.resize(4);
  for (std::size_t k = 1; k <= 3; ++k) SKan_M.Kakudo_RibOut[k].Pos = 300.0 * static_cast<double>(k) - 100;
  const Entries out = Expected_Outline(D, {{'S', 1000, N, N}}, {{'S', 1000, N, N}}, N, N, N, N, false);
  Lists_Empty();
  Draw("Soto", 1, 3);

  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), out);
  EXPECT_TRUE(Walk_Contour(out, 1).closed);
  EXPECT_EQ((std::vector<std::string>{Erubo_SotoEdge[1][1].Cut_S, Erubo_SotoEdge[1][1].Cut_E,
                                      Erubo_SotoEdge[1][2].Cut_S, Erubo_SotoEdge[1][2].Cut_E}),
            (std::vector<std::string>{N, N, N, N}));
  // From the plate edge (the start corner is uncut): up, the top end line and its straight, down, the
  // bottom end line and its straight.
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (Entries{99, 4, D, 0, 1, 0, 1000, 1, Wd, 0, 20, -Wd, 0, 1, 0, T, 1, Wd, 0, 1,
                                                0, -T, 1, 0, -1000, 1, -Wd, 0, 20, Wd, 0, 1, 0, -T, 1, -Wd, 0, 1, 0, T,
                                                254}));
  // Rib k at pos(k) on both edges (no offset): across from x = 0 to slot 1 and back, in a zigzag.
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 99, 4, D, 0, 4, 0, 200, 10, Wd, 0, 4, 0, 300, 10, -Wd, 0, 4, 0,
                                                300, 10, Wd, 0, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253}));
  // 300 × 1000 and the straights 15 × 300 at both ends; the plate does not close its own contour.
  EXPECT_DOUBLE_EQ(Kind_Now[8 + 3], (Wd * 1000 + 2 * T * Wd) / 1e6);
  EXPECT_EQ(out.back() == 253, false);
}

// Which pieces of an S-pipe plate are seamed and which are straight leads without seam allowance, by the
// shape, the side and the straight-lead flags, with the cut kinds the curved-plate selection gives them;
// a lead next to a connection end squares that end's corners.
TEST_F(Tuma_Kahen_Test, StraightLeadsOfTheSPipesGoWithoutSeam) {
  struct Case {
    const char* name;
    const char* shape;
    const char* side;
    std::vector<double> lengths;
    int16_t n1, n2;
    std::vector<Piece_Model> up, down;
    std::string a1, a2, b1, b2;  // top and bottom corner cuts handed to the ends
  };
  const std::vector<Case> cases = {
      {"両角 outer, both leads plain", "S管_両角", "Soto", {100, 800, 150}, -1, -1,
       {{'P', 100, N, V}, {'S', 800, V, R}, {'P', 150, V, N}},
       {{'P', 150, N, V}, {'S', 800, R, V}, {'P', 100, V, N}}, R, R, R, R},
      // The middle seams come back to the plate edge with a slope cut beside the plain top leads, which
      // stand on the plate edge as their square-cut corners do.
      {"中直 outer: the first leads seamed", "S管_R_中直", "Soto", {100, 800, 150}, -1, -1,
       {{'S', 100, N, K}, {'S', 800, V, K}, {'P', 150, N, N}},
       {{'P', 150, N, N}, {'S', 800, K, V}, {'S', 100, K, N}}, R, R, N, N},
      // The slope cuts start the seams from the plain bottom leads' line, the plate edge, where the FG end
      // 1 with its square-cut corners meets them.
      {"中直 inner: the last leads seamed", "S管_R_中直", "Uchi", {100, 800, 150}, -1, -1,
       {{'P', 100, N, V}, {'S', 800, K, N}, {'S', 150, N, N}},
       {{'S', 150, N, N}, {'S', 800, N, K}, {'P', 100, V, N}}, N, N, R, R},
      {"両角 outer in one piece follows the end-2 flag", "S管_両角", "Soto", {1000}, 0, -1,
       {{'P', 1000, R, R}}, {{'P', 1000, V, R}}, R, R, R, R},
      {"両角 inner in one piece follows the end-1 flag", "S管_両角", "Uchi", {1000}, 0, -1,
       {{'S', 1000, R, R}}, {{'S', 1000, V, R}}, R, V, R, R},
      {"ﾀｲｺ inner in two pieces is seamed throughout", "S管_ﾀｲｺ", "Uchi", {400, 600}, 0, -1,
       {{'S', 400, N, K}, {'S', 600, K, N}}, {{'S', 600, N, K}, {'S', 400, K, N}}, N, N, N, N},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    Corner_RightCut_W = {0, c.n1, c.n2};
    Erubo_Edge_Table& t = std::string(c.side) == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge;
    Erubo_Edge_Clear(t);
    for (std::size_t k = 0; k < c.lengths.size(); ++k) {
      for (std::size_t e : {1, 2}) t[k + 1][e] = {0, c.lengths[k], c.lengths[k], "", "", 180, 180};
    }
    const Entries out = Expected_Outline(D, c.up, c.down, c.a1, c.a2, c.b1, c.b2, false);
    Lists_Empty();
    Draw(c.side, static_cast<int16_t>(c.lengths.size()));
    EXPECT_EQ(Stream(Outline_List, Outline_Cnt), out);
    EXPECT_EQ((std::vector<std::string>{SetuCut_A_Sta, SetuCut_A_End, SetuCut_B_Sta, SetuCut_B_End}),
              (std::vector<std::string>{c.a1, c.a2, c.b1, c.b2}));
    EXPECT_TRUE(Walk_Contour(out, 1).closed);
    // The area is the whole plate's, leads included.
    double length = 0;
    for (double l : c.lengths) length += l;
    EXPECT_DOUBLE_EQ(Kind_Now[8 + (std::string(c.side) == "Soto" ? 3 : 4)], (Wd * length + 2 * T * Wd) / 1e6);
  }
}

// The inner plate of 可変ｴﾙﾎﾞ_内 whose straight at an end is all of that end's lead: that end's corners are
// cut square and the first piece's seam runs on uncut at that end, sloped at the other; the inner seam
// (allowance 9) and the inner connection edges throughout. When both hold, the top end wins.
TEST_F(Tuma_Kahen_Test, TheInnerPlateOfAnInnerVariableElbowSquaresTheEndThatIsAllLead) {
  struct Case {
    const char* name;
    double s31, s32;
    std::string p11s, p11e, p12s, p12e, a1, a2, b1, b2;
  };
  const std::vector<Case> cases = {
      {"bottom", T, 0, K, N, N, K, N, N, R, R},
      {"top", 0, T, N, K, K, N, R, R, N, N},
      {"both", T, T, N, K, K, N, R, R, N, N},
  };
  Shape("可変ｴﾙﾎﾞ_内");
  Part_Block[16] = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part_Block[31] = c.s31;
    Part_Block[32] = c.s32;
    Pieces(Erubo_UchiEdge, {1000});
    const Entries out = Expected_Outline(DU, {{'S', 1000, c.p11s, c.p11e}}, {{'S', 1000, c.p12s, c.p12e}}, c.a1, c.a2,
                                         c.b1, c.b2, true);
    Lists_Empty();
    Draw("Uchi", 1, 0, -1);
    EXPECT_EQ(Stream(Outline_List, Outline_Cnt), out);
    EXPECT_EQ((std::vector<std::string>{Erubo_UchiEdge[1][1].Cut_S, Erubo_UchiEdge[1][1].Cut_E,
                                        Erubo_UchiEdge[1][2].Cut_S, Erubo_UchiEdge[1][2].Cut_E}),
              (std::vector<std::string>{c.p11s, c.p11e, c.p12s, c.p12e}));
    // The marks start from the inner seam line when the start corner is uncut.
    EXPECT_EQ(Stream(Kei_List, 4), (Entries{99, 4, c.b2 == N ? DU : 0, 0}));
  }
}

// The bottom edge of a branch piece's plate: an ordinary connection end (3), or the joined end extended
// by 抱き合せ_S 30 (1) or 抱き合せ_W 50 (2), which the plate's area takes in (300 × 30 or 300 × 50).
TEST_F(Tuma_Kahen_Test, TheBottomEdgeOfABranchPieceIsItsJoinedEnd) {
  struct Case {
    const char* shape;
    int16_t piece;
    const char* fure;
    const char* lr2;
    double s10;
    int soto, uchi;
  };
  const std::vector<Case> cases = {
      {"２又_R-S", 1, "内ﾌﾚ", "左", 0, 3, 1},  {"２又_R-S", 1, "外ﾌﾚ", "右", 0, 1, 3},
      {"２又_R-S", 1, "芯ﾌﾚ", "左", 0, 1, 3},  {"２又_R-S", 1, "芯ﾌﾚ", "右", 0, 3, 1},
      {"２又_KR-S", 1, "", "", 0, 2, 3},        {"２又_KR-S", 2, "内ﾌﾚ", "右", 0, 3, 1},
      {"２又_KR-S", 2, "外ﾌﾚ", "左", 0, 1, 3},  {"２又_R-C", 2, "", "", 0, 2, 3},
      {"２又_KR-KR", 1, "", "", 0, 2, 3},       {"２又_KR-KR", 2, "", "", 0, 1, 3},
      {"２又_S-S", 1, "", "", 0, 2, 3},         {"２又_S-S", 2, "", "", 0, 1, 3},
      {"２又_S-S", 2, "", "", -5, 3, 1},        {"２又_S-C", 1, "", "", 0, 2, 3},
      {"２又_S-C", 2, "", "", 0, 3, 1},         {"３又", 2, "", "", 0, 2, 3},
      {"３又", 3, "", "", 0, 1, 1},             {"S管_2分割", 1, "", "", 0, 3, 3},
  };
  // Both radii set: the one-piece plates of either side are uncut at every corner.
  Part_Block[16] = 300;
  const double base = (Wd * 1000 + 2 * T * Wd) / 1e6;
  const double extension[4] = {0, 30 * Wd / 1e6, 50 * Wd / 1e6, 0};
  for (const Case& c : cases) {
    Entered_Shape(c.shape);
    Part_Count[1] = c.piece;
    Fure_Kind = c.fure;
    Muki_LR2 = c.lr2;
    Part_Block[10] = c.s10;
    for (const char* side : {"Soto", "Uchi"}) {
      SCOPED_TRACE(std::string(c.shape) + " piece " + std::to_string(c.piece) + " " + c.fure + c.lr2 + " " + side);
      const int want = std::string(side) == "Soto" ? c.soto : c.uchi;
      Pieces(std::string(side) == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge, {1000});
      Lists_Empty();
      Kind_Now = {};
      Draw(side, 1);
      EXPECT_DOUBLE_EQ(Kind_Now[8 + (std::string(side) == "Soto" ? 3 : 4)], base + extension[want]);
      // The joined end runs on below the bottom line by its straight and its extension.
      double lowest = 0;
      const Contour_Walk w = Walk_Contour([] {
        Entries s = Stream(Outline_List, Outline_Cnt);
        s.push_back(253);
        return s;
      }(), 1);
      EXPECT_TRUE(w.closed);
      for (const auto& p : w.points) lowest = std::min(lowest, p.second);
      if (want == 1 || want == 2) {
        EXPECT_DOUBLE_EQ(lowest, -(T + (want == 1 ? 30 : 50)));
      }
    }
  }
}

// Rib lines from the S-pipe tables of the side, or computed from the rib positions (an elbow counts them
// back from the plate's far end; a leaning edge moves them across by Y / tan of its angle), or none.
TEST_F(Tuma_Kahen_Test, RibLinesComeFromTheirShapesSource) {
  Rib_Ari = -1;
  Pieces(Erubo_SotoEdge, {1000});
  Pieces(Erubo_UchiEdge, {1000});
  // The S-pipe tables: edge 1 at (0, 250), (0, 650); edge 2 at (300, 250), (300, 650).
  SKanRib_Soto1[1] = {0, 250, 0, 250};
  SKanRib_Soto1[2] = {0, 650, 0, 400};
  SKanRib_Soto2[1] = {300, 250, 300, 250};
  SKanRib_Soto2[2] = {300, 650, 0, 400};
  Shape("S管_R");
  Draw("Soto", 1, 2);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 99, 4, D, 0, 4, 0, 250, 10, Wd, 0, 4, 0, 400, 10, -Wd, 0, 253}));

  // An elbow: positions 100, 400, 700 from the other end of the 1000 plate: ribs at 300, 600, 900.
  for (std::size_t k = 1; k <= 3; ++k) Erubo_RibOut[k].pos = 300.0 * static_cast<double>(k) - 200;
  Shape("ｴﾙﾎﾞ");
  Lists_Empty();
  Draw("Soto", 1, 3);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 99, 4, D, 0, 4, 0, 300, 10, Wd, 0, 4, 0, 300, 10, -Wd, 0, 4, 0,
                                                300, 10, Wd, 0, 253}));

  // No rib lines: shapes without a source, a sharp outer corner, a negative inner radius, a divided wrap,
  // no ribs on the item.
  struct None_Case {
    const char* name;
    const char* shape;
    double s16, s17;
    const char* item;
    int16_t rib_ari;
  };
  const std::vector<None_Case> none = {
      {"diagonal variable elbow", "可変ｴﾙﾎﾞ_対角", 0, 500, "可変ｴﾙﾎﾞ_対角", -1},
      {"S管_両角", "S管_両角", 0, 500, "S管_両角", -1},
      {"S管_ﾀｲｺ", "S管_ﾀｲｺ", 0, 500, "S管_ﾀｲｺ", -1},
      {"sloped S-pipe", "勾配_S管_R", 0, 500, "勾配_S管_R", -1},
      {"sharp outer corner", "可変ｴﾙﾎﾞ_芯", 0, 0, "可変ｴﾙﾎﾞ", -1},
      {"negative inner radius", "可変ｴﾙﾎﾞ_芯", -1, 500, "可変ｴﾙﾎﾞ", -1},
      {"divided wrap", "ｴﾙﾎﾞ", 0, 500, "ﾊﾘﾏｷ_分割", -1},
      {"no ribs", "ｴﾙﾎﾞ", 0, 500, "ｴﾙﾎﾞ", 0},
  };
  for (const None_Case& c : none) {
    SCOPED_TRACE(c.name);
    Tenkai_Shape = c.shape;
    Entered_Shape(c.item);
    Part_Block[16] = c.s16;
    Part_Block[17] = c.s17;
    Rib_Ari = c.rib_ari;
    Corner_RightCut_W = {0, 0, 0};
    Lists_Empty();
    Draw("Soto", 1, 3);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
    EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253}));
  }

  // Leaning edges: slot 52 = 40 leans long edge 1 back by Y / tan 60°, slot 53 = -30 leans edge 2 out by
  // Y / tan 60° from slot 1; the rib list starts at the offset.
  Shape("可変ｴﾙﾎﾞ_半径");
  Part_Block[16] = 0;
  Part_Block[17] = 500;
  Part_Block[52] = 40;
  Part_Block[53] = -30;
  Rib_Ari = -1;
  SKan_M.Kakudo_RibOut.resize(2);
  SKan_M.Kakudo_RibOut[1].Pos = 200;
  Lists_Empty();
  TumaIta_KahenErubo_SKan(Part_View, {1, 370, Wd, "Soto", 1000, 60, 60, 1, T, T, 1, 2, 0});
  const double lean = 200 / std::tan(60 * PI / 180);
  const Entries ribs = Stream(Rib_List, Rib_Cnt);
  ASSERT_EQ(ribs.size(), 12u);
  EXPECT_EQ(Entries(ribs.begin(), ribs.begin() + 5), (Entries{99, 99, 4, 40, 0}));
  EXPECT_DOUBLE_EQ(ribs[6], -lean);
  EXPECT_DOUBLE_EQ(ribs[7], 200);
  EXPECT_DOUBLE_EQ(ribs[9], Wd + lean - (-lean));
  EXPECT_DOUBLE_EQ(ribs[10], 0);
}

// A trapezoid plate (bottom 300 from x = 40, top 370 from x = 0, 1000 high): the outline closes, and the
// area is the trapezoid's (300 + 370) / 2 × 1000 with the straights at both ends.
TEST_F(Tuma_Kahen_Test, ALeaningPlateClosesWithTheTrapezoidsArea) {
  Part_Block[52] = 40;
  Part_Block[53] = -30;
  Erubo_Edge_Clear(Erubo_SotoEdge);
  Erubo_SotoEdge[1][1] = {-40, 1000, std::hypot(40, 1000), "", "", 180, 180};
  Erubo_SotoEdge[1][2] = {-30, 1000, std::hypot(30, 1000), "", "", 180, 180};
  TumaIta_KahenErubo_SKan(Part_View, {1, 370, Wd, "Soto", 1000, 60, 60, 0, T, T, 1, 2, 0});
  Entries s = Stream(Outline_List, Outline_Cnt);
  EXPECT_EQ(Entries(s.begin(), s.begin() + 4), (Entries{99, 4, 40, 0}));
  s.push_back(253);
  const Contour_Walk w = Walk_Contour(s, 1);
  EXPECT_TRUE(w.closed);
  EXPECT_DOUBLE_EQ(Kind_Now[8 + 3], ((300 + 370) / 2.0 * 1000 + T * 370 + T * Wd) / 1e6);
}

// A plate the rules leave open, or that the tables cannot hold, is refused before anything is drawn.
TEST_F(Tuma_Kahen_Test, PlatesThatWouldStayOpenAreDevelopmentErrors) {
  struct Case {
    const char* name;
    const char* shape;
    const char* item;
    const char* side;
    int16_t n, n1, n2, ribs;
  };
  const std::vector<Case> cases = {
      {"no piece", "ｴﾙﾎﾞ", "ｴﾙﾎﾞ", "Soto", 0, 0, 0, 0},
      {"four pieces", "ｴﾙﾎﾞ", "ｴﾙﾎﾞ", "Soto", 4, 0, 0, 0},
      {"no side", "ｴﾙﾎﾞ", "ｴﾙﾎﾞ", "Naka", 1, 0, 0, 0},
      {"middle piece of S管_内角", "S管_内角", "S管_内角", "Soto", 3, 0, 0, 0},
      {"middle piece of S管_ﾀｲｺ", "S管_ﾀｲｺ", "S管_ﾀｲｺ", "Uchi", 3, 0, 0, 0},
      {"a lead flag of 1", "S管_両角", "S管_両角", "Soto", 3, 1, 0, 0},
      {"R-S without a direction", "S管_2分割", "２又_R-S", "Soto", 1, 0, 0, 0},
      {"KR-KR piece 3", "S管_2分割", "２又_KR-KR", "Uchi", 1, 0, 0, 0},
      {"21 elbow ribs", "ｴﾙﾎﾞ", "ｴﾙﾎﾞ", "Soto", 1, 0, 0, 21},
      {"16 S-pipe ribs", "S管_R", "S管_R", "Soto", 1, 0, 0, 16},
  };
  Rib_Ari = -1;
  Muki_LR2 = "";
  Part_Count[1] = 3;
  Pieces(Erubo_SotoEdge, {300, 400, 300});
  Pieces(Erubo_UchiEdge, {300, 400, 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tenkai_Shape = c.shape;
    Entered_Shape(c.item);
    Corner_RightCut_W = {0, c.n1, c.n2};
    Lists_Empty();
    EXPECT_THROW(TumaIta_KahenErubo_SKan(Part_View, {c.n, Wd, Wd, c.side, 1000, 45, 45, c.ribs, T, T, 1, 2, 0}), Tenkai_Error);
    EXPECT_EQ(Outline_Cnt, 0);
    EXPECT_EQ(Kei_Cnt, 0);
  }
}

// Plates of each family drawn through the development window, the outer and inner plate in one part (the
// variable elbow its outer plate).
TEST_F(Tuma_Kahen_Test, PicturesOfTheFamilies) {
  struct Case {
    const char* name;
    const char* shape;
    std::vector<double> lengths;
    int16_t n1, n2;
    std::vector<const char*> sides;
  };
  // The variable elbow's inner plate takes the corner cuts and inner seams its own development sets, which
  // these made-up straight pieces do not give it (it would not close): it is pictured with the whole piece
  // by the angle-elbow run tests.
  const std::vector<Case> cases = {
      {"kahen_hankei", "可変ｴﾙﾎﾞ_半径", {1000}, 0, 0, {"Soto"}},
      {"skan_ryokaku", "S管_両角", {100, 800, 150}, -1, -1, {"Soto", "Uchi"}},
      {"skan_taiko", "S管_ﾀｲｺ", {400, 600}, 0, 0, {"Soto", "Uchi"}},
  };
  Rib_Ari = -1;
  for (std::size_t k = 1; k <= 3; ++k) Erubo_RibOut[k].pos = Erubo_RibIn[k].pos = 250.0 * static_cast<double>(k);
  SKan_M.Kakudo_RibOut.resize(4);
  SKan_M.Kakudo_RibIn.resize(4);
  for (std::size_t k = 1; k <= 3; ++k) SKan_M.Kakudo_RibOut[k].Pos = SKan_M.Kakudo_RibIn[k].Pos = 250.0 * static_cast<double>(k);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    Corner_RightCut_W = {0, c.n1, c.n2};
    Part_Count = {1, 1};
    Part_Next();
    for (const char* side : c.sides) {
      Erubo_Edge_Table& t = std::string(side) == "Soto" ? Erubo_SotoEdge : Erubo_UchiEdge;
      Erubo_Edge_Clear(t);
      for (std::size_t k = 0; k < c.lengths.size(); ++k) {
        for (std::size_t e : {1, 2}) t[k + 1][e] = {0, c.lengths[k], c.lengths[k], "", "", 180, 180};
      }
      Draw(side, static_cast<int16_t>(c.lengths.size()), 3);
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    }
    Part_Close(Part_View);
    EXPECT_GT(Item_Zahyou_Last[1], 0);
    Png(1, std::string("tuma_") + c.name);
  }
}

}  // namespace tuma_kahen_test
}  // namespace mrx6
