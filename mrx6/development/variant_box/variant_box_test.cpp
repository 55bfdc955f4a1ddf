#include "mrx6/development/variant_box/variant_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/box_fixture.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace variant_box_tests {

constexpr double Pi = std::numbers::pi;
constexpr const char* S_Cut = Edge_Cut_Square;
constexpr const char* V_Cut = Edge_Cut_V;
constexpr const char* K_Cut = Edge_Cut_Slope;
constexpr const char* C_Cut = Edge_Cut_Corner;
constexpr const char* No_Cut = Edge_Cut_None;
constexpr const char* Body_S = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Body_W = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
constexpr const char* Join_S_Kind = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Join_W_Kind = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";

// The U profile as entered: left column W1 high with top C1, valley C2 wide, F1 deep on the left and F2 on
// the right, right column with top C3; bottom L1 with corner radii R1 (left) and R2 (right); depth H1.
struct U_Sizes {
  double W1, H1, F1, F2, C1, C2, C3, L1, R1, R2;
  double F4() const { return W1 - F1; }
  double F3() const { return F4() + F2; }
  // The profile's area: the three columns of the U, less the corners the radii round off.
  double Area() const { return C1 * W1 + C2 * F4() + C3 * F3() - (1 - Pi / 4) * (R1 * R1 + R2 * R2); }
  // Straight sides and quarter arcs.
  double Perimeter() const {
    return C1 + F1 + C2 + F2 + C3 + F3() + L1 + W1 - 2 * (R1 + R2) + (R1 + R2) * Pi / 2;
  }
};
// The shop's worked box: W1 800, H1 300, F1 300, F2 200, C1 300, C2 400, C3 300, L1 1000 (F4 500, F3 700).
constexpr U_Sizes Worked{800, 300, 300, 200, 300, 400, 300, 1000, 0, 0};
constexpr double Join_S7 = 7, Join_W12 = 12;
constexpr double NS = 20, NW = 25, NKS = 30, NKW = 35;  // unseamed lengths, single and double

class Variant_Box_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    Shape("変形ﾎﾞｯｸｽ_U");
    // The development window fills the end-plate allowances of a box from its corner joining seams.
    TunagiHazeSiro_S = TumaHazeSiro_S = Join_S7;
    TunagiHazeSiro_W = TumaHazeSiro_W = Join_W12;
    TumaHago_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaHago_Set.ﾂﾏ板長さ_2枚取 = 6000;
    Tuma_Set.ハゼ抜き長さ = NS;
    Tuma_Set.ハゼ抜き長さ_W = NW;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = NKS;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = NKW;
    Box_ItaTori = 0;
    Sizes(Worked);
  }
  void Sizes(const U_Sizes& s) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = s.W1;
    Entered_Sizes[Sym::H1] = s.H1;
    Entered_Sizes[Sym::F1] = s.F1;
    Entered_Sizes[Sym::F2] = s.F2;
    Entered_Sizes[Sym::F3] = s.F3();
    Entered_Sizes[Sym::F4] = s.F4();
    Entered_Sizes[Sym::L1] = s.L1;
    Entered_Sizes[Sym::R1] = s.R1;
    Entered_Sizes[Sym::R2] = s.R2;
    Entered_Sizes[Sym::C1] = s.C1;
    Entered_Sizes[Sym::C2] = s.C2;
    Entered_Sizes[Sym::C3] = s.C3;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop() {
    Part_Open();
    Tenkai_HBox_U(Part_View);
  }
  // The outline of the part after its head, as a replay of hand-written primitive calls leaves it.
  static std::vector<double> Replay(const std::function<void()>& calls) {
    Part_Open();
    calls();
    return Stream(Outline_List, Outline_Cnt, 2);
  }
  static std::vector<double> Kei_Replay(const std::function<void()>& calls) {
    Part_Open();
    calls();
    return Stream(Kei_List, Kei_Cnt);
  }
  static void Opening(int16_t face, int n, double x2, double y, double w, double h) {
    Kaikou_Rec& e = Kaikou_List[static_cast<std::size_t>(face)][static_cast<std::size_t>(n)];
    e.Men = face;
    e.Keijyou = "四角";
    e.X = e.X2 = x2;
    e.Y = e.Y2 = y;
    e.W = w;
    e.H = h;
  }
};

// ---- Reading the plates back.

struct Kei_Reading {
  double length = 0;           // along the band
  std::vector<double> folds;   // where the lines across the plate lie
};
// A band plate's inner shape: its up run, the folds drawn across it, its end.
Kei_Reading Read_Band(const std::vector<double>& g, double H) {
  Kei_Reading r;
  double y = 0;
  for (std::size_t i = 4; i + 2 < g.size(); i += 3) {
    const double code = g[i], dx = g[i + 1], dy = g[i + 2];
    if (code == 1 && dx == 0 && dy > 0) r.length += dy;
    if (code == 1 && dx == H && dy == 0) r.folds.push_back(y);
    y += dy;
  }
  if (!r.folds.empty()) r.folds.pop_back();  // the top end
  return r;
}
// A face plate's inner shape as its pieces: lengths, a quarter arc by its radius.
struct Piece {
  double length;
  bool arc;
};
std::vector<Piece> Read_Face(const std::vector<double>& g) {
  std::vector<Piece> out;
  std::size_t i = 4;
  while (i < g.size() && g[i] != Op::Kei_Piece_End) {
    if (g[i] == Op::Arc_CW) {
      out.push_back({std::hypot(g[i + 3], g[i + 4]) * Pi / 2, true});
      i += 5;
    } else {
      out.push_back({std::hypot(g[i + 1], g[i + 2]), false});
      i += 3;
    }
  }
  return out;
}

// ---- The worked boxes.

// Faces 0.3·0.8 + 0.4·0.5 + 0.3·0.7 = 0.65 m² each; the band 4000 long round the profile, over 3000 and
// up to 6000, so taken in two: the top of the box 1500 (folds at 300, 600, 1000, 1200) and the lower
// band 2500 (folds at 700 and 1700), each 300 wide with a joining strip of (7 + 12) × 300.
TEST_F(Variant_Box_Test, WorkedSquareBoxTakesItsBandInTwo) {
  Opening(4, 0, 100, 150, 100, 50);
  Opening(5, 0, 300, 150, 100, 50);
  Opening(3, 0, 200, 150, 100, 50);
  Develop();
  const Box_Unit_Data& u = Box_Unit;
  EXPECT_NEAR(Kind_Now[9], 0.65, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.65, 1e-12);
  const std::vector<double> lengths{300, 300, 400, 200, 300, 700, 1000, 800};
  ASSERT_EQ(u.Tuma_Cnt, 8);
  double at = 0;
  for (std::size_t k = 1; k <= 8; ++k) {
    at += lengths[k - 1];
    EXPECT_EQ(u.Tuma_Len[k], lengths[k - 1]) << k;
    EXPECT_EQ(u.Tuma_Pos[k], at) << k;
  }
  EXPECT_EQ(u.Tuma_Total, 4000);
  EXPECT_EQ(Box_ItaTori, 2);
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 4u);
  const Kei_Reading top = Read_Band(kei[2], 300), low = Read_Band(kei[3], 300);
  EXPECT_EQ(top.length, 1500);
  EXPECT_EQ(top.folds, (std::vector<double>{300, 600, 1000, 1200}));
  EXPECT_EQ(low.length, 2500);
  EXPECT_EQ(low.folds, (std::vector<double>{700, 1700}));
  EXPECT_NEAR(Kind_Now[11], 0.4557, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.7557, 1e-12);
  EXPECT_EQ(Kind_Now[13], 0);
  // The F3 side, the bottom and the W1 side start at 0, 700 and 1700 on the lower plate; an opening is
  // cut at its face's start plus its own place along the face (turned a quarter on the bottom).
  EXPECT_EQ(u.Kaikou_Faces[3].Offset, 0);
  EXPECT_EQ(u.Kaikou_Faces[4].Offset, 700);
  EXPECT_EQ(u.Kaikou_Faces[5].Offset, 1700);
  const auto plates = Plates();
  const std::vector<double> want{99, 5, 100 - 50, 150, 5, 150 - 25, 700 + 300, 5, 200 - 50, 1700 + 150};
  std::vector<double> got;
  for (std::size_t i = 0; i + 2 < plates[3].size(); ++i)
    if (plates[3][i] == 5) got.insert(got.end(), {5, plates[3][i + 1], plates[3][i + 2]});
  got.insert(got.begin(), 99);
  EXPECT_EQ(got, want);
}

// Radii 100 and 100 under kind 4: each face loses two corners of 100² − π·100²/4 = 2146.0 mm², the chord
// polygon 0.64 plus two segments of π·100²/4 − 100²/2 = 2853.98 mm², 0.00285 each to 5 decimals; the
// band 4000 − 4·100 + 2·157.0796 = 3914.1593; the plates C1 300, the valley 900, C3 300, the right half
// 600 + 157.0796 + 400 and the left half 157.0796 + 400 + 700, the W1 side starting at 557.0796.
TEST_F(Variant_Box_Test, WorkedRoundedBoxInFiveAndSixPlates) {
  U_Sizes s = Worked;
  s.R1 = s.R2 = 100;
  Sizes(s);
  Box_ItaTori = 4;
  Develop();
  EXPECT_NEAR(Kind_Now[9], 0.64 + 2 * 0.00285, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.6457, 1e-12);
  EXPECT_NEAR(Kind_Now[9], s.Area() / 1e6, 1e-5);  // textbook 0.645708
  const double arc = 50 * Pi;
  EXPECT_NEAR(Box_Unit.Tuma_Total, 3600 + 2 * arc, 1e-9);
  const auto kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 7u);
  const std::vector<double> want{300, 900, 300, 600 + arc + 400, arc + 400 + 700};
  for (std::size_t p = 0; p < want.size(); ++p) EXPECT_NEAR(Read_Band(kei[p + 2], 300).length, want[p], 1e-9) << p + 3;
  EXPECT_NEAR(Box_Unit.Kaikou_Faces[5].Offset, arc + 400, 1e-9);
  // The valley with a double joining strip at each end; the twin tops take the same; the right half one
  // single strip, the left half both.
  EXPECT_NEAR(Kind_Now[12], 0.27 + 2 * 12 * 300 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.09 + 2 * 12 * 300 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[13], Kind_Now[11], 1e-15);
  EXPECT_NEAR(Kind_Now[14], 0.349224, 5e-7);
  EXPECT_NEAR(Kind_Now[15], 0.382824, 5e-7);
  EXPECT_EQ(Kind_Now[16], 0);
}

// ---- Golden streams: the primitive calls as the plate tables give them, replayed by hand.

// The mirrored face (plate 1) of the square box: from the top of the right column (C3) clockwise.
TEST_F(Variant_Box_Test, SquareFaceGoldenStream) {
  Box_ItaTori = 2;
  Develop();
  const std::vector<double> face1 = Plates()[0];
  const std::vector<double> want = Replay([] {
    Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 700});
    Edge_Angle1 = Edge_Angle2 = 180;
    Edge_Flag = 3072;
    Haze_Edge(300, 0, C_Cut, C_Cut, Body_S, 300);
    Edge_Flag = 0;
    Edge_Angle1 = Edge_Angle2 = 90;
    Haze_Edge(0, -200, C_Cut, K_Cut, Body_S, 200);
    Haze_Edge(400, 0, K_Cut, K_Cut, Body_S, 400);
    Haze_Edge(0, 300, K_Cut, C_Cut, Body_S, 300);
    Edge_Angle1 = Edge_Angle2 = 180;
    Edge_Flag = 3072;
    Haze_Edge(300, 0, C_Cut, C_Cut, Body_S, 300);
    Edge_Flag = 0;
    Haze_Edge(0, -800, C_Cut, C_Cut, Body_S, 800);
    Haze_Edge(-1000, 0, C_Cut, C_Cut, Body_S, 1000);
    Haze_Edge(0, 700, C_Cut, C_Cut, Body_S, 700);
    Stream_Put(Outline_List, Outline_Cnt, {253});
  });
  EXPECT_EQ(face1, want);
}

// Face 2 with R1 = 100 and R2 = 0: the bottom runs into an uncut arc, which the left side leaves uncut;
// kind 4 seams the column tops double, unseamed at both ends.
TEST_F(Variant_Box_Test, RoundedFaceGoldenStream) {
  U_Sizes s = Worked;
  s.R1 = 100;
  Sizes(s);
  Box_ItaTori = 4;
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Develop();
  const std::vector<double> face2 = Plates()[1];
  const std::vector<double> face2_kei = Kei_Plates()[1];
  const auto calls = [] {
    Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 800});
    Edge_Angle1 = Edge_Angle2 = 180;
    Edge_Flag = 3072;
    Haze_EdgeR(300, 0, K_Cut, K_Cut, Body_W, 300, NW, NW);
    Edge_Flag = 0;
    Edge_Angle1 = Edge_Angle2 = 90;
    Haze_Edge(0, -300, C_Cut, K_Cut, Body_S, 300);
    Haze_Edge(400, 0, K_Cut, K_Cut, Body_S, 400);
    Haze_Edge(0, 200, K_Cut, C_Cut, Body_S, 200);
    Edge_Angle1 = Edge_Angle2 = 180;
    Edge_Flag = 3072;
    Haze_EdgeR(300, 0, K_Cut, K_Cut, Body_W, 300, NW, NW);
    Edge_Flag = 0;
    Haze_Edge(0, -700, C_Cut, C_Cut, Body_S, 700);
    Haze_Edge(-900, 0, C_Cut, No_Cut, Body_S, 900);
    Haze_Arc(0, 100, -100, 100, No_Cut, No_Cut, "3", 270, 180);
    Haze_Edge(0, 700, No_Cut, C_Cut, Body_S, 700);
    Stream_Put(Outline_List, Outline_Cnt, {253});
  };
  EXPECT_EQ(face2, Replay(calls));
  EXPECT_EQ(face2_kei, (std::vector<double>{99, 4, 0, 800, 1, 300, 0, 1, 0, -300, 1, 400, 0, 1, 0, 200, 1, 300, 0, 1, 0,
                                            -700, 1, -900, 0, 3, -100, 100, 0, 100, 1, 0, 700, 254}));
  EXPECT_NEAR(Kind_Now[10], s.Area() / 1e6, 1e-5);
}

// One plate round the square profile, pattern 1: plain sides with V notches at the folds and square cuts
// at the plate's ends, the two ends unseamed at their corners; the W1 side's opening 3200 along.
TEST_F(Variant_Box_Test, OnePlateBandGoldenStream) {
  Box_ItaTori = 1;
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Opening(3, 0, 200, 400, 100, 50);
  Develop();
  const auto plates = Plates();
  const auto keis = Kei_Plates();
  ASSERT_EQ(plates.size(), 3u);
  ASSERT_EQ(keis.size(), 3u);
  const std::vector<double> lengths{300, 300, 400, 200, 300, 700, 1000, 800};
  const std::vector<double> want = Replay([&] {
    Stream_Put(Outline_List, Outline_Cnt, {99});
    Port_Add(150, 3575, 100, 50, "四角");
    Stream_Put(Outline_List, Outline_Cnt, {4, 0, 0});
    Edge_Angle1 = Edge_Angle2 = 180;
    Haze_Edge(0, 300, S_Cut, V_Cut, Body_W, 300);
    Haze_Edge(0, 300, V_Cut, V_Cut, Body_W, 300);
    Haze_Edge(0, 400, V_Cut, V_Cut, Body_W, 400);
    Haze_Edge(0, 200, V_Cut, V_Cut, Body_W, 200);
    Haze_Edge(0, 300, V_Cut, V_Cut, Body_W, 300);
    Haze_Edge(0, 700, V_Cut, V_Cut, Body_W, 700);
    Haze_Edge(0, 1000, V_Cut, V_Cut, Body_W, 1000);
    Haze_Edge(0, 800, V_Cut, S_Cut, Body_W, 800);
    Edge_Flag = 3072;
    Haze_EdgeR(300, 0, K_Cut, K_Cut, Join_S_Kind, 300, NS, NS);
    Edge_Flag = 0;
    Haze_Edge(0, -800, S_Cut, V_Cut, Body_W, 800);
    Haze_Edge(0, -1000, V_Cut, V_Cut, Body_W, 1000);
    Haze_Edge(0, -700, V_Cut, V_Cut, Body_W, 700);
    Haze_Edge(0, -300, V_Cut, V_Cut, Body_W, 300);
    Haze_Edge(0, -200, V_Cut, V_Cut, Body_W, 200);
    Haze_Edge(0, -400, V_Cut, V_Cut, Body_W, 400);
    Haze_Edge(0, -300, V_Cut, V_Cut, Body_W, 300);
    Haze_Edge(0, -300, V_Cut, S_Cut, Body_W, 300);
    Edge_Flag = 3072;
    Haze_EdgeR_Box(-300, 0, K_Cut, K_Cut, Join_W_Kind, 300, NW, NW);
    Edge_Flag = 0;
    Stream_Put(Outline_List, Outline_Cnt, {253});
  });
  EXPECT_EQ(plates[2], want);
  std::vector<double> kei{99, 4, 0, 0};
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    kei.insert(kei.end(), {1, 0, lengths[k]});
    if (k + 1 < lengths.size()) kei.insert(kei.end(), {1, 300, 0, 20, -300, 0});
  }
  kei.insert(kei.end(), {1, 300, 0});
  for (std::size_t k = lengths.size(); k-- > 0;) kei.insert(kei.end(), {1, 0, -lengths[k]});
  kei.insert(kei.end(), {1, -300, 0, 254});
  EXPECT_EQ(keis[2], kei);
  EXPECT_NEAR(Kind_Now[11], 4000 * 300 / 1e6 + 300 * 19 / 1e6, 1e-12);
}

// Kind 3 with R2 = 100, R1 = 0, pattern 2: the bottom cut at its middle, the right half one segment
// 157.0796 + 600 + 400, the left half 500 and the W1 side with a fold between; the joint in the middle
// seamed to its ends.
TEST_F(Variant_Box_Test, SplitBottomBandGoldenStream) {
  U_Sizes s = Worked;
  s.R2 = 100;
  Sizes(s);
  Box_ItaTori = 3;
  Tuma_Set.Boxハゼ抜きパターン = 2;
  Develop();
  const double right = 50 * Pi + 600 + 400;
  const auto plates = Plates();
  const auto keis = Kei_Plates();
  ASSERT_EQ(plates.size(), 5u);
  EXPECT_EQ(plates[3], Replay([&] {
              Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
              Edge_Angle1 = Edge_Angle2 = 180;
              Haze_EdgeR_Box(0, right, K_Cut, K_Cut, Body_W, right, NKW, 0);
              Edge_Flag = 3072;
              Haze_Edge(300, 0, K_Cut, K_Cut, Join_S_Kind, 300);
              Edge_Flag = 0;
              Haze_EdgeR_Box(0, -right, K_Cut, K_Cut, Body_W, right, 0, NKW);
              Edge_Flag = 3072;
              Haze_EdgeR_Box(-300, 0, K_Cut, K_Cut, Join_W_Kind, 300, NW, NW);
              Edge_Flag = 0;
              Stream_Put(Outline_List, Outline_Cnt, {253});
            }));
  EXPECT_EQ(plates[4], Replay([&] {
              Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
              Edge_Angle1 = Edge_Angle2 = 180;
              Haze_EdgeR_Box(0, 500, K_Cut, K_Cut, Body_W, 500, 0, 0);
              Haze_EdgeR_Box(0, 800, K_Cut, K_Cut, Body_W, 800, 0, NKS);
              Edge_Flag = 3072;
              Haze_EdgeR(300, 0, K_Cut, K_Cut, Join_S_Kind, 300, NS, NS);
              Edge_Flag = 0;
              Haze_EdgeR_Box(0, -800, K_Cut, K_Cut, Body_W, 800, NKS, 0);
              Haze_EdgeR_Box(0, -500, K_Cut, K_Cut, Body_W, 500, 0, 0);
              Edge_Flag = 3072;
              Haze_Edge(-300, 0, K_Cut, K_Cut, Join_W_Kind, 300);
              Edge_Flag = 0;
              Stream_Put(Outline_List, Outline_Cnt, {253});
            }));
  EXPECT_EQ(Read_Band(keis[4], 300).folds, std::vector<double>{500});
}

// Kind 4 with square corners, pattern 2: the valley plate with the overlap-avoiding lengths on its end
// segments and double body seams at its ends; the bottom plate with square side cuts and joining seams.
TEST_F(Variant_Box_Test, SixPlateBandGoldenStream) {
  Box_ItaTori = 4;
  Tuma_Set.Boxハゼ抜きパターン = 2;
  Develop();
  const auto plates = Plates();
  ASSERT_EQ(plates.size(), 8u);
  EXPECT_EQ(plates[2], Replay([] {
              Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
              Edge_Angle1 = Edge_Angle2 = 180;
              Haze_Edge(0, 300, C_Cut, C_Cut, Body_S, 300);
              Edge_Flag = 3072;
              Haze_Edge(300, 0, C_Cut, C_Cut, Body_S, 300);
              Edge_Flag = 0;
              Haze_Edge(0, -300, C_Cut, C_Cut, Body_S, 300);
              Edge_Flag = 3072;
              Haze_Edge(-300, 0, C_Cut, C_Cut, Body_S, 300);
              Edge_Flag = 0;
              Stream_Put(Outline_List, Outline_Cnt, {253});
            }));
  EXPECT_EQ(plates[3], Replay([] {
              Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
              Edge_Angle1 = Edge_Angle2 = 180;
              Haze_EdgeR_Box(0, 300, K_Cut, K_Cut, Body_W, 300, NKW, 0);
              Haze_Edge(0, 400, K_Cut, K_Cut, Body_W, 400);
              Haze_EdgeR_Box(0, 200, K_Cut, K_Cut, Body_W, 200, 0, NKW);
              Edge_Flag = 3072;
              Haze_EdgeR(300, 0, K_Cut, K_Cut, Body_W, 300, NW, NW);
              Edge_Flag = 0;
              Haze_EdgeR_Box(0, -200, K_Cut, K_Cut, Body_W, 200, NKW, 0);
              Haze_Edge(0, -400, K_Cut, K_Cut, Body_W, 400);
              Haze_EdgeR_Box(0, -300, K_Cut, K_Cut, Body_W, 300, 0, NKW);
              Edge_Flag = 3072;
              Haze_EdgeR_Box(-300, 0, K_Cut, K_Cut, Body_W, 300, NW, NW);
              Edge_Flag = 0;
              Stream_Put(Outline_List, Outline_Cnt, {253});
            }));
  EXPECT_EQ(plates[6], Replay([] {
              Stream_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
              Edge_Angle1 = Edge_Angle2 = 180;
              Haze_EdgeR_Box(0, 1000, S_Cut, S_Cut, Body_W, 1000, NKW, NKS);
              Edge_Flag = 3072;
              Haze_EdgeR(300, 0, K_Cut, K_Cut, Join_S_Kind, 300, NS, NS);
              Edge_Flag = 0;
              Haze_EdgeR_Box(0, -1000, S_Cut, S_Cut, Body_W, 1000, NKS, NKW);
              Edge_Flag = 3072;
              Haze_EdgeR_Box(-300, 0, K_Cut, K_Cut, Join_W_Kind, 300, NW, NW);
              Edge_Flag = 0;
              Stream_Put(Outline_List, Outline_Cnt, {253});
            }));
  // Every plate of the six-plate band: its length × 300 and both joining strips, the tops twins of the
  // valley's double strips.
  const double join = 300 * 19 / 1e6, valley = 2 * 12 * 300 / 1e6;
  const std::vector<double> want{0.09 + valley, 0.27 + valley, 0.09 + valley, 0.21 + join, 0.3 + join, 0.24 + join};
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(Kind_Now[11 + k], want[k], 1e-12) << k + 3;
}

// ---- Checks a shop trusts, over every kind, corner and seam-omission pattern.

// The joining-seam allowances a band plate takes with its sheet: single and double at its two ends; under
// kind 4 the C1 top, the valley and the C3 top take two double ones, and the half of a split bottom that
// runs down the right column its single one only.
double Joining_Allowance(int16_t kind, std::size_t plate, bool rounded) {
  if (kind == 4 && plate <= 5) return 2 * Join_W12;
  if (kind == 4 && plate == 6 && rounded) return Join_S7;
  return Join_S7 + Join_W12;
}

TEST_F(Variant_Box_Test, EveryKindCornerAndPatternFitsTheProfile) {
  const std::pair<double, double> radii[] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
  for (int16_t kind = 1; kind <= 4; ++kind) {
    for (const auto& [r1, r2] : radii) {
      for (int16_t pattern : {0, 1, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " R1 " + std::to_string(r1) + " R2 " + std::to_string(r2) +
                     " pattern " + std::to_string(pattern));
        U_Sizes s = Worked;
        s.R1 = r1;
        s.R2 = r2;
        Sizes(s);
        Box_ItaTori = kind;
        Tuma_Set.Boxハゼ抜きパターン = pattern;
        Develop();
        const Box_Unit_Data& u = Box_Unit;
        const auto plates = Plates();
        const auto kei = Kei_Plates();
        ASSERT_EQ(plates.size(), kei.size());
        const std::size_t band_plates = kind == 1 ? 1 : kind == 2 ? 2 : kind == 3 ? 4 - (r1 + r2 > 0) : 6 - (r1 + r2 > 0);
        ASSERT_EQ(plates.size(), 2 + band_plates);
        for (std::size_t p = 0; p < plates.size(); ++p) EXPECT_TRUE(Plate_Contour(plates[p]).closed) << "plate " << p + 1;
        // Both faces are the profile: their area, and their outline as long as the band.
        for (std::size_t f = 0; f < 2; ++f) {
          EXPECT_NEAR(Kind_Now[9 + f], s.Area() / 1e6, 1e-5) << "face " << f + 1;
          double perimeter = 0;
          for (const Piece& pc : Read_Face(kei[f])) perimeter += pc.length;
          EXPECT_NEAR(perimeter, s.Perimeter(), 1e-9) << "face " << f + 1;
        }
        EXPECT_NEAR(u.Tuma_Total, s.Perimeter(), 1e-9);
        // The band plates, end to end, fold where the band's segments end and add up to the band.
        std::vector<double> ends;
        double at = 0;
        for (std::size_t p = 2; p < kei.size(); ++p) {
          const Kei_Reading r = Read_Band(kei[p], s.H1);
          for (double f : r.folds) ends.push_back(at + f);
          at += r.length;
          ends.push_back(at);
          EXPECT_NEAR(Kind_Now[9 + p], (r.length + Joining_Allowance(kind, p + 1, r1 + r2 > 0)) * s.H1 / 1e6, 1e-12)
              << "plate " << p + 1;
        }
        EXPECT_NEAR(at, u.Tuma_Total, 1e-9);
        ASSERT_EQ(ends.size(), static_cast<std::size_t>(u.Tuma_Cnt));
        for (std::size_t k = 1; k <= ends.size(); ++k) EXPECT_NEAR(ends[k - 1], u.Tuma_Pos[k], 1e-9) << "segment " << k;
        // The entry's band segments are the edges of face 2 as entered, a rounded corner joining the
        // sides it turns between.
        if (kind <= 2) {
          std::vector<double> edges;
          bool join_next = false;
          for (const Piece& pc : Read_Face(kei[1])) {
            if (pc.arc || join_next) {
              edges.back() += pc.length;
            } else {
              edges.push_back(pc.length);
            }
            join_next = pc.arc;
          }
          ASSERT_EQ(edges.size(), static_cast<std::size_t>(u.Tuma_Cnt));
          for (std::size_t k = 1; k <= edges.size(); ++k) EXPECT_NEAR(u.Tuma_Len[k], edges[k - 1], 1e-9) << "segment " << k;
        }
      }
    }
  }
}

// ---- Faults mended.

// "なし" after a development under pattern 1: the column tops of kind 4 take no unseamed length from the
// earlier item; the faces are drawn as a fresh start draws them.
TEST_F(Variant_Box_Test, PatternNoneLeavesNoUnseamedLengthOfAnEarlierItem) {
  Box_ItaTori = 4;
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Develop();
  ASSERT_EQ(Box_Unit.Nuki_W, NW);
  Tuma_Set.Boxハゼ抜きパターン = 4;
  Develop();
  EXPECT_EQ(Box_Unit.Nuki_W, 0);
  const auto after = Plates();
  Reset_Box_Unit_State();
  Develop();
  EXPECT_EQ(Plates(), after);
  EXPECT_EQ(Box_Unit.Nuki_W + Box_Unit.Nuki_S + Box_Unit.Nuki_Kasane_W + Box_Unit.Nuki_Kasane_S, 0);
}

// The C1 and C3 tops of kind 4 carry the valley's joining term, whatever the item before them left.
TEST_F(Variant_Box_Test, TwinTopsOfKindFourAreEqualAfterAnyEarlierItem) {
  for (double r : {0.0, 100.0}) {
    SCOPED_TRACE(r);
    U_Sizes s = Worked;
    s.R1 = s.R2 = r;
    Sizes(s);
    Box_ItaTori = 1;
    Develop();
    Box_ItaTori = 4;
    Develop();
    const double valley = 2 * 12 * 300 / 1e6;
    EXPECT_NEAR(Kind_Now[11], 0.09 + valley, 1e-12);
    EXPECT_NEAR(Kind_Now[13], 0.09 + valley, 1e-12);
  }
}

// The set-up adds half the box correction to a rounded corner and the band takes it off again, so a
// positive correction leaves the band the radius as entered; a negative one that takes the set-up's
// radius below 0 leaves nothing to cut the band from (the band moves only a radius above 0): the
// development names it.
// A corner radius as long as its column leaves no straight beside the arc, which then meets the column
// top directly: both face plates still come back to their start (they had missed it by the body seam's
// allowance, 8 mm), and every band plate too, whatever the plate taking.
TEST_F(Variant_Box_Test, AnArcAsLongAsItsColumnStillClosesTheFace) {
  struct Case {
    double R1, R2;
  };
  // The left column is W1 800 high, the right one F3 700.
  for (const Case c : {Case{800, 0}, Case{0, 700}, Case{800, 150}, Case{150, 700}}) {
    for (int16_t taking : {1, 2, 3, 4}) {
      SCOPED_TRACE("R1 " + std::to_string(c.R1) + ", R2 " + std::to_string(c.R2) + ", taking " + std::to_string(taking));
      U_Sizes s = Worked;
      s.R1 = c.R1;
      s.R2 = c.R2;
      Sizes(s);
      Box_ItaTori = taking;
      Develop();
      const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
      ASSERT_GE(contours.size(), 3u);
      Expect_Contours_Closed(contours);
      EXPECT_NEAR(Kind_Now[10], s.Area() / 1e6, 1e-5);
    }
  }
}

TEST_F(Variant_Box_Test, ARadiusBelowHalfTheCorrectionIsADevelopmentError) {
  U_Sizes s = Worked;
  s.R2 = 1;
  Box_ItaTori = 4;
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = -4;
  Sizes(s);
  Expect_Radius_Refused([&] { Develop(); }, {"変形ﾎﾞｯｸｽ_U", "R2", "-4", "-1"});
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  Sizes(s);
  Develop();
  EXPECT_EQ(Part_Block[Sym::R2], 1 + 2);
  EXPECT_EQ(Box_Unit.Box_R2, 1 + 2 - 2);
}

// A split bottom cuts each of its openings from the half that holds it: one 200 along the bottom's
// straight part on the half that runs down the right column, one 700 along on the half that starts at
// the middle (400 along); one across the middle belongs to neither.
TEST_F(Variant_Box_Test, SplitBottomOpeningsGoToTheirHalf) {
  for (int16_t kind : {3, 4}) {
    SCOPED_TRACE(kind);
    U_Sizes s = Worked;
    s.R2 = 100;
    s.R1 = kind == 4 ? 100 : 0;
    Sizes(s);
    Kaikou_List_Erase();
    Opening(5, 0, 200, 150, 100, 50);
    Opening(5, 1, 700, 120, 60, 40);
    Box_ItaTori = kind;
    Develop();
    const auto plates = Plates();
    const std::size_t right = kind == 3 ? 3 : 5;
    // Port_Add of a quarter-turned rectangle: its mark at its left side, its centre height.
    const auto marks = [&](std::size_t p) {
      std::vector<double> m;
      for (std::size_t i = 0; i + 2 < plates[p].size() && plates[p][i] != 4; ++i)
        if (plates[p][i] == 5) m.insert(m.end(), {plates[p][i + 1], plates[p][i + 2]});
      return m;
    };
    const std::vector<double> on_right = marks(right), on_left = marks(right + 1);
    ASSERT_EQ(on_right.size(), 2u);
    ASSERT_EQ(on_left.size(), 2u);
    EXPECT_EQ(on_right[0], 150 - 25);
    EXPECT_NEAR(on_right[1], 600 + 50 * Pi + 200, 1e-9);
    EXPECT_EQ(on_left[0], 120 - 20);
    EXPECT_NEAR(on_left[1], 700 - 400, 1e-9);
    Opening(5, 2, 410, 150, 40, 40);
    try {
      Develop();
      FAIL() << "no error";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Opening_Across_Joint);
      EXPECT_EQ(e.values(), (std::vector<std::string>{"3", "5", "四角", "410", "40"}));
    }
  }
}

}  // namespace variant_box_tests
}  // namespace mrx6
