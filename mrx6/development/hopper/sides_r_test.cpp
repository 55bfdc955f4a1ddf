#include "mrx6/development/hopper/sides_r.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_hopper_r_test {
namespace {

const std::string Uncut = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;
const std::string Skew = Tuma_Cut_Skew;
const std::string Slope = Tuma_Cut_Slope;
const std::string VCut = Tuma_Cut_V;

// The side plates of a ﾎｯﾊﾟｰR 300 wide at both ends (slots 1 and 3) and 600 high when developed, FG ends
// whose straights are their flange margins, 15 at end 1 and 20 at end 2; the wrap-around strip 300 wide over a left wall of 500, a closing face of 700
// (slot 2) and a right wall of 400. Returns 5, double seam 10, branch extension 30.
// Seam cuts: V notch 10 wide and 7 deep (on a 10 allowance a notch 5 along and 5 out), slope and square
// run 1, skew set-back 30 degrees.
class Tuma_HopperR_Test : public Tenkai_Shapes_Test {
 protected:
  // 300 × 600 and the straights 300 × 15 and 300 × 20.
  static constexpr double Square_Area = 300.0 * 600 + 300 * 15 + 300 * 20;
  static constexpr double H = 600, S1 = 300, S2 = 700, HL = 500, HR = 400, T1 = 15, T2 = 20, D = Shapes_D;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ﾎｯﾊﾟｰR");
    Part_Block[1] = Part_Block[3] = S1;
    Part_Block[2] = S2;
    Mata23_Set.抱き合せ部_S = 30;
    FG_Siro[2].FG_W = T2;
    TyokuSun_W1 = T1;
    TyokuSun_W2 = T2;
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].Vノッチ_ha1 = 10;
      HazeCut_Table[row].Vノッチ_ha2 = 7;
      HazeCut_Table[row].勾配カット_ha1 = 1;
      HazeCut_Table[row].勾配斜めカット_控え角度 = 30;
    }
    Lists_Empty();
    Kind_Now = {};
  }

  // A double seam edge up (sign +1) or down (-1) by hand: a V notch steps 5 and 5, a square cut 1 along
  // and the full allowance out, an uncut end none (the line runs on the allowance line). Main line code 1,
  // or 3073 under an edge mark of both kinds.
  static void Seam(Entries& e, double sign, double len, const std::string& a, const std::string& b,
                   double main = 1) {
    const auto run = [](const std::string& c) { return c == VCut ? 5.0 : c == Uncut ? 0.0 : 1.0; };
    const auto rise = [](const std::string& c) { return c == VCut ? 5.0 : D; };
    const double s = sign;
    if (a != Uncut) Put(e, {4097, -s * rise(a), s * run(a)});
    Put(e, {main, 0, s * (len - run(a) - run(b))});
    if (b != Uncut) Put(e, {4097, s * rise(b), s * run(b)});
  }
  // The connection edge the core draws for these arguments, on a scratch outline emptied again.
  static Entries Setu(double angle, int end, const std::string& c1, const std::string& c2, double a1 = 0,
                      double a2 = 0) {
    Lists_Empty();
    Setu_Edge(angle, end, "ﾊｾﾞﾀﾞﾌﾞﾙ", a1, a2, c1, c2, S1);
    Entries e = Stream(Outline_List, Outline_Cnt);
    Lists_Empty();
    return e;
  }
  static void Append(Entries& e, const Entries& more) { e.insert(e.end(), more.begin(), more.end()); }
  // The start entries of the outline's contours.
  static std::vector<std::size_t> Starts() { return Contour_Starts(Stream(Outline_List, Outline_Cnt)); }
  static long Count(const Tenkai_List& list, double cnt, double code) {
    const Entries s = Stream(list, cnt);
    return std::count(s.begin(), s.end(), code);
  }
};

// A square plate: all four corners uncut, so the contour starts on the left allowance line and the inner
// shapes and ribs 10 in from it. Two ribs at 200 and 400 zigzag across.
TEST_F(Tuma_HopperR_Test, SquareSidePlateGoldenStreams) {
  HopRRibL_Pt1[1] = {0, 200, 0, 200};
  HopRRibL_Pt2[1] = {S1, 200, S1, 200};
  HopRRibL_Pt1[2] = {0, 400, -S1, 200};
  HopRRibL_Pt2[2] = {S1, 400, 0, 200};
  const Entries top = Setu(90, 2, Uncut, Uncut), bottom = Setu(270, 1, Uncut, Uncut);
  TumaIta_HopperR(Part_View, "Hidari", 1, H, T1, T2, 1, 2, 2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Entries o{99, 4, 0, 0};
  Seam(o, +1, H, Uncut, Uncut, 3073);
  Append(o, top);
  Seam(o, -1, H, Uncut, Uncut, 3073);
  Append(o, bottom);
  Put(o, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 1).closed);
  EXPECT_EQ(Setu_Ang1, 0);
  EXPECT_EQ(Setu_Ang2, 0);

  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt), {99, 4,  D,   0,  1, 0,   H,   1, S1, 0,   20, -S1, 0,  1, 0,  T2,
                                            1,  S1, 0,   1,  0, -T2, 1,   0, -H, 1,    -S1, 0,  20, S1, 0, 1,
                                            0,  -T1, 1,  -S1, 0, 1,  0,   T1, 254});
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt),
                {99, 99, 4, D, 0, 4, 0, 200, 10, S1, 0, 4, 0, 200, 10, -S1, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  EXPECT_NEAR(Kind_Now[11], Square_Area / 1e6, 1e-12);
}

// The right plate of a branch piece turned 右: its bottom is the joined end, drawn with the run-out and the
// extension (down 15 and 30, across, up 15 and 30, the allowance at both uncut corners).
TEST_F(Tuma_HopperR_Test, JoinedBottomOfABranchPiece) {
  const Entries top = Setu(90, 2, Uncut, Uncut);
  TumaIta_HopperR(Part_View, "Migi", 3, H, T1, T2, 1, 2, 0);
  Entries o{99, 4, 0, 0};
  Seam(o, +1, H, Uncut, Uncut, 3073);
  Append(o, top);
  Seam(o, -1, H, Uncut, Uncut, 3073);
  Put(o, {1, -D, 0, 1, 0, -T1, 1, 0, -30, 3073, -S1, 0, 1, 0, T1, 1, 0, 30, 1, -D, 0});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  EXPECT_NEAR(Kind_Now[12], (Square_Area + 300 * 30) / 1e6, 1e-12);
}

// Which bottom is joined, and that every plate of a branch piece counts the extension.
TEST_F(Tuma_HopperR_Test, BranchSeamCaseAndExtensionArea) {
  struct Case {
    const char* side;
    int16_t kind;
    bool joined, extension;
  };
  const Case cases[] = {{"Hidari", 1, false, false}, {"Hidari", 2, true, true}, {"Hidari", 3, false, true},
                        {"Hidari", 4, true, true},   {"Migi", 2, false, true},  {"Migi", 3, true, true},
                        {"Migi", 4, true, true},     {"Migi", 7, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + std::to_string(c.kind));
    Lists_Empty();
    Kind_Now = {};
    TumaIta_HopperR(Part_View, c.side, c.kind, H, T1, T2, 1, 2, 0);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const Entries ext{1, 0, -30};
    EXPECT_EQ(std::search(s.begin(), s.end(), ext.begin(), ext.end()) != s.end(), c.joined);
    EXPECT_TRUE(Walk_Contour(s, 1).closed);
    EXPECT_NEAR(Kind_Now[std::string(c.side) == "Hidari" ? 11 : 12], (Square_Area + (c.extension ? 9000 : 0)) / 1e6,
                1e-12);
  }
}

// Cut kinds and corner angles by the leans of the long edges; the area is the trapezoid's, (s1 + s3) / 2 × H,
// with both straights. A plate narrowing towards end 2 has both corners at end 2 obtuse... its corners at
// end 1 acute: skew cuts there, the ear setting's cut at end 2.
TEST_F(Tuma_HopperR_Test, CornerCutsAndAnglesByLean) {
  const double lean = std::atan(60.0 / H) * 180 / PI;
  struct Case {
    double s52, s53;
    int16_t ear;
    std::string c1s, c1e, c2s, c2e;
    double a1, a2;
  };
  const Case cases[] = {
      {0, 0, 1, Uncut, Uncut, Uncut, Uncut, 0, 0},
      {-60, 60, 1, Skew, Square, Square, Skew, lean, lean},
      {-60, 60, 2, Skew, Slope, Slope, Skew, lean, lean},
      {60, -60, 1, Square, Skew, Skew, Square, 0, 0},
      {60, 60, 3, Square, Skew, Slope, Skew, 0, lean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s52) + " / " + std::to_string(c.s53) + " ear " + std::to_string(c.ear));
    Lists_Empty();
    Kind_Now = {};
    Mimi_Set[2] = c.ear;
    Part_Block[52] = c.s52;
    Part_Block[53] = c.s53;
    Part_Block[3] = S1 + c.s52 - c.s53;
    TumaIta_HopperR(Part_View, "Hidari", 1, H, T1, T2, 1, 2, 0);
    EXPECT_EQ(TumaCut1_Sta, c.c1s);
    EXPECT_EQ(TumaCut1_End, c.c1e);
    EXPECT_EQ(TumaCut2_Sta, c.c2s);
    EXPECT_EQ(TumaCut2_End, c.c2e);
    EXPECT_NEAR(Setu_Ang1, c.a1, 1e-9);
    EXPECT_NEAR(Setu_Ang2, c.a2, 1e-9);
    EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 1).closed);
    const double s3 = Part_Block[3];
    EXPECT_NEAR(Kind_Now[11], ((S1 + s3) / 2 * H + S1 * T1 + s3 * T2) / 1e6, 1e-12);
    // The inner shapes and ribs start on the body's corner: the allowance in only when it runs through.
    EXPECT_EQ(Kei_List[2], c.s52 == 0 ? D : 0);
  }
}

TEST_F(Tuma_HopperR_Test, PlatesOutsideTheTablesAreDevelopmentErrors) {
  EXPECT_THROW(TumaIta_HopperR(Part_View, "Hidari", 1, H, T1, T2, 1, 2, 11), Tenkai_Error);
  EXPECT_THROW(TumaIta_HopperR(Part_View, "Ue", 1, H, T1, T2, 1, 2, 0), Tenkai_Error);
  EXPECT_THROW(TumaIta_HopperR_1Mai(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 11), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
}

// The strip in one piece: up the left wall, the closing face and the right wall with V notches at the
// folds, end 1 across the top of the right wall and the bottom of the left. One rib on each wall; the
// closing face of 700 takes Int(700 / 300 + 0.9) - 1 = 2 ribs, centred with margins (700 - 300) / 2 = 200.
TEST_F(Tuma_HopperR_Test, WrapAroundStripInOneGoldenStreams) {
  Rib_Ari = -1;
  HopRRibL_Pt1[1] = {0, 250, 0, 250};
  HopRRibL_Pt2[1] = {S1, 250, S1, 250};
  HopRRibR_Pt1[1] = {0, 150, 0, 150};
  HopRRibR_Pt2[1] = {S1, 150, S1, 150};
  const Entries top = Setu(90, 1, Uncut, Uncut), bottom = Setu(270, 1, Uncut, Uncut);
  TumaIta_HopperR_1Mai(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Entries o{99, 4, 0, 0};
  Seam(o, +1, HL, Uncut, VCut);
  Seam(o, +1, S2, VCut, VCut);
  Seam(o, +1, HR, VCut, Uncut);
  Append(o, top);
  Seam(o, -1, HR, Uncut, VCut);
  Seam(o, -1, S2, VCut, VCut);
  Seam(o, -1, HL, VCut, Uncut);
  Append(o, bottom);
  Put(o, {253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), o);
  EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 1).closed);

  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4,   D,   0,   1,  0,   HL,  1,  S1, 0,   20, -S1, 0,   1,  0,   S2, 1,  S1,  0,   20,
                 -S1, 0,  1,   0,   HR, 1,   S1,  0,  20, -S1, 0,  1,   0,   T1, 1,   S1, 0,  1,   0,   -T1,
                 1,   0,  -HR, 1,   0,  -S2, 1,   0,  -HL, 1,  -S1, 0,   20, S1, 0,   1,  0,  -T1, 1,   -S1,
                 0,   254});
  // The left rib ends on the right edge, 250 below the first fold: the face's first line is 200 past the
  // fold, its second 300 further, then 200 to the second fold and the right wall's rib 150 beyond it.
  Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), {99, 99, 4, D, 0, 4,  0,    250, 10, S1, 0,  4,   -S1, 450,
                                            10, S1, 0, 4, 0, 300, 10, -S1, 0,   4,  0,  200, 4,  0,   150,
                                            10, S1, 0, 253});
  Expect_Stream_Near(Stream(Ori_List, Ori_Cnt), {99, 253});
  EXPECT_NEAR(Kind_Now[11], (300.0 * 1600 + 300 * 15) / 1e6, 1e-12);
}

// Closing-face ribs by its length: none under 300 (the pen still crosses the face), a single line, and an
// odd count that leaves the pen on the right edge.
TEST_F(Tuma_HopperR_Test, ClosingFaceRibsByLength) {
  Rib_Ari = -1;
  struct Case {
    double s2;
    Entries face;  // the rib list between the left wall's start and the right wall's (none here)
  };
  // 250: Int(0.83 + 0.9) - 1 = 0, the move 500 (wall) + 250; 400: Int(2.23) - 1 = 1, margin 200;
  // 1000: Int(4.23) - 1 = 3, margin (1000 - 600) / 2 = 200.
  const Case cases[] = {{250, {4, 0, 500, 4, 0, 250}},
                        {400, {4, 0, 700, 10, S1, 0, 4, -S1, 200}},
                        {1000, {4, 0, 700, 10, S1, 0, 4, 0, 300, 10, -S1, 0, 4, 0, 300, 10, S1, 0, 4, -S1, 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s2);
    Lists_Empty();
    Part_Block[2] = c.s2;
    TumaIta_HopperR_1Mai(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 0);
    Entries want{99, 99, 4, D, 0};
    want.insert(want.end(), c.face.begin(), c.face.end());
    Put(want, {253});
    Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), want);
  }
}

// The strip in two and three pieces: every piece closes, the routine ends all but the last, the lists
// keep one group per piece, and each area is its body, the end-1 straight where it carries end 1 and the
// joint allowance of its cut edge (single 7 or double 9; centre joints 8 and 12); each carries the ribs
// of its walls and its part of the closing face.
TEST_F(Tuma_HopperR_Test, WrapAroundStripInPieces) {
  TumaHazeSiro_S = 7;
  TumaHazeSiro_W = 9;
  Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 8;
  Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 12;
  Rib_Ari = -1;
  HopRRibL_Pt1[1] = {0, 250, 0, 250};
  HopRRibL_Pt2[1] = {S1, 250, S1, 250};
  HopRRibR_Pt1[1] = {0, 150, 0, 150};
  HopRRibR_Pt2[1] = {S1, 150, S1, 150};
  using Draw = void (*)(const Size_View&, const std::string&, int16_t, double, double, double, double, int16_t, int16_t, int16_t);
  struct Case {
    const char* name;
    Draw draw;
    std::vector<double> areas;  // mm², plates 3, 4, 5
    Entries ribs;
  };
  // Ribs: the left wall's rib 250 up; the closing face's two lines 200 and 500 into the 700 face, the pen
  // on to its far end; the right wall's rib 150 up. The centre cut leaves the face without ribs.
  const Entries left{99, 99, 4, D, 0, 4, 0, 250, 10, S1, 0, 253};
  const Entries face{4, 0, 200, 10, S1, 0, 4, 0, 300, 10, -S1, 0};
  const Entries right{4, 0, 150, 10, S1, 0, 253};
  auto join = [](std::initializer_list<Entries> parts) {
    Entries e;
    for (const Entries& p : parts) e.insert(e.end(), p.begin(), p.end());
    return e;
  };
  const Entries open{99, 99, 4, D, 0};
  const Case cases[] = {
      {"corner", TumaIta_HopperR_2Mai_Corner, {300.0 * 500 + 4500 + 2100, 300.0 * 1100 + 4500 + 2700},
       join({left, open, face, {4, 0, 200}, right})},
      {"centre", TumaIta_HopperR_2Mai_Center, {300.0 * 850 + 4500 + 2400, 300.0 * 750 + 4500 + 3600},
       join({left, open, {4, 0, 350}, right})},
      {"three", TumaIta_HopperR_3Mai, {300.0 * 500 + 4500 + 2100, 300.0 * 700 + 2700, 300.0 * 400 + 4500 + 2100},
       join({left, open, face, {253}, open, right})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lists_Empty();
    Kind_Now = {};
    c.draw(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 1);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), c.areas.size());
    for (std::size_t a : starts) EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), a).closed);
    EXPECT_EQ(Count(Outline_List, Outline_Cnt, 253), static_cast<long>(c.areas.size()));
    EXPECT_EQ(Count(Kei_List, Kei_Cnt, 254), static_cast<long>(c.areas.size()));
    EXPECT_EQ(Count(Ori_List, Ori_Cnt, 253), static_cast<long>(c.areas.size()));
    for (std::size_t k = 0; k < c.areas.size(); ++k) EXPECT_NEAR(Kind_Now[11 + k], c.areas[k] / 1e6, 1e-12);
    Expect_Stream_Near(Stream(Rib_List, Rib_Cnt), c.ribs);
  }
}

// The seam-free lengths of the cut edges follow the pattern only when both end-plate allowances are set.
TEST_F(Tuma_HopperR_Test, SeamFreeLengthsOfTheCutEdges) {
  Tuma_Set.ハゼ抜き長さ_W = 30;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 35;
  struct Case {
    int16_t pattern;
    double s, w;
    double nw;
  };
  for (const Case& c : {Case{0, 7, 9, 0}, Case{1, 7, 9, 30}, Case{2, 7, 9, 30}, Case{2, 7, 0, 0}}) {
    SCOPED_TRACE(c.pattern * 10 + c.w);
    Tuma_Set.ハゼ抜きパターン = c.pattern;
    TumaHazeSiro_S = c.s;
    TumaHazeSiro_W = c.w;
    Lists_Empty();
    TumaIta_HopperR_2Mai_Corner(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 0);
    // Piece 1's cut edge across the top of the left wall begins with its seam-free run, a plain move.
    const Entries s = Stream(Outline_List, Outline_Cnt);
    const Entries free_run{1, c.nw, 0};
    EXPECT_EQ(std::search(s.begin(), s.end(), free_run.begin(), free_run.end()) != s.end(), c.nw > 0);
    for (std::size_t a : Starts()) EXPECT_TRUE(Walk_Contour(s, a).closed);
  }
}

// Pictures: the left and right side plate of a plate narrowing towards end 2, and the wrap-around strip in
// one, two (both cuts) and three pieces.
TEST_F(Tuma_HopperR_Test, PicturesOfTheHopperRPlates) {
  Rib_Ari = -1;
  TumaHazeSiro_S = 7;
  TumaHazeSiro_W = 9;
  HopRRibL_Pt1[1] = HopRRibR_Pt1[1] = {0, 250, 0, 250};
  HopRRibL_Pt2[1] = HopRRibR_Pt2[1] = {S1, 250, S1, 250};
  Parts_Clear();
  using Draw = void (*)(const Size_View&, const std::string&, int16_t, double, double, double, double, int16_t, int16_t, int16_t);
  const std::vector<std::function<void()>> parts = {
      [&] {
        Part_Block[52] = -60;
        Part_Block[53] = 60;
        Part_Block[3] = 180;
        TumaIta_HopperR(Part_View, "Hidari", 1, H, T1, T2, 1, 2, 1);
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
        TumaIta_HopperR(Part_View, "Migi", 1, H, T1, T2, 1, 2, 1);
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
        Part_Block[52] = Part_Block[53] = 0;
        Part_Block[3] = S1;
      }};
  std::vector<std::function<void()>> all = parts;
  for (Draw d : {TumaIta_HopperR_1Mai, TumaIta_HopperR_2Mai_Corner, TumaIta_HopperR_2Mai_Center,
                 TumaIta_HopperR_3Mai}) {
    all.push_back([this, d] {
      d(Part_View, "0", 0, HL, HR, T1, 0, 1, 2, 1);
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    });
  }
  for (std::size_t p = 0; p < all.size(); ++p) {
    Begin_Part(static_cast<int16_t>(all.size()), static_cast<int16_t>(p + 1));
    all[p]();
    Part_Close(Part_View);
  }
  View_Scale = Preview_Scale(1800, 1800);
  Png(static_cast<int16_t>(all.size()), "hopper_r_plates");
  EXPECT_GT(Item_Zahyou_Last[5], 0);
}

}  // namespace
}  // namespace tuma_hopper_r_test
}  // namespace mrx6
