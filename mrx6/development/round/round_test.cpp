// The round development frame and the segmented round elbow: the arc-division bands, the cut tables worked
// out by hand, the layout each shape and setting chooses, the streams of a small elbow entry by entry, and
// the pieces measured as a shop would (closed outlines, the girth, joints that match their neighbours, the
// cut as long as the mitre ellipse, areas against π·D times the centre line).
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_test {
namespace {

constexpr double Deg = PI / 180;
const std::string Uchi = "丸ｴﾙﾎﾞ_内繋ぎ", Soto = "丸ｴﾙﾎﾞ_外繋ぎ", Yoko = "丸ｴﾙﾎﾞ_横繋ぎ", Naigai = "丸ｴﾙﾎﾞ_内外繋ぎ",
                  Hitofude = "丸ｴﾙﾎﾞ_一筆書き";

struct Mv {
  double code, dx, dy;
};
using Mvs = std::vector<Mv>;

class Maru_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // The shop's stock arc-division rows.
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = 0;
    Maru_Bun = 0;
    Allowances(0, 0, 0, 0);
    Shape(Uchi);
  }
  static void Allowances(double hs, double hw, double us, double uw) {
    HazeSiro_S_Org = hs, HazeSiro_W_Org = hw, UchiHazeSiro_S_Org = us, UchiHazeSiro_W_Org = uw;
  }
  // The shop's strip cuts (V 4 wide and 2 deep, corners 3 on the left and 5 on the right) and centre
  // notch (10 wide on each side, 3 deep), with the strip pattern kp and the centre-cut pattern cp.
  static void Cuts(int16_t kp, int16_t cp) {
    Maru_Cut = {};
    Maru_Cut.重ねシロハゼカットパターン = kp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Maru_Cut.センターカットパターン = cp;
    Maru_Cut.センターカットVカット_W = 10, Maru_Cut.センターカットVカット_H = 3;
  }
  // The round-elbow figure's slots of an elbow D with throat radius R1 bent by θ in P pieces.
  void Elbow(double D, double R1, double theta, double P, double S1, double S2) {
    const double a = theta / (2 * (P - 1));
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::R1] = R1, Entered_Sizes[Sym::S1] = S1;
    Entered_Sizes[Sym::S2] = S2;
    Entered_Sizes[Sym::C1] = P, Entered_Sizes[Sym::Sita1] = theta, Entered_Sizes[Sym::Sita2] = a;
    Throat_Heel(R1 * std::tan(a * Deg), (R1 + D) * std::tan(a * Deg));
  }
  void Throat_Heel(double Lt, double Lh) {
    Entered_Sizes[Sym::L1] = Lt, Entered_Sizes[Sym::L2] = 2 * Lt, Entered_Sizes[Sym::L3] = Lh;
    Entered_Sizes[Sym::L4] = 2 * Lh;
    Tenkai_Size_Set(Development_Item(), Part_Block);  // for the frame and the cut tables read without a part set-up
  }
  // The sizes of a shop's worked areas: D 300 in 8 arcs (row 4 set to 8), α 11.25°.
  void Worked(double P, double Lt, double Lh, double S1, double S2) {
    EnkoBun_Tbl[4].丸ダクト分割数 = 8;
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 300, Entered_Sizes[Sym::C1] = P, Entered_Sizes[Sym::Sita2] = 11.25;
    Entered_Sizes[Sym::S1] = S1, Entered_Sizes[Sym::S2] = S2;
    Throat_Heel(Lt, Lh);
  }
  void Develop(const std::string& shape) {
    Shape(shape);
    Lists_Empty();
    Maru_Piece_List = {};
    Kind_Now = {};
    Tenkai_MaruErubo(Part_View);
  }
  static std::vector<Mvs> Pieces() {
    std::vector<Mvs> out;
    for (const std::vector<double>& c : Split_Contours(Stream(Outline_List, Outline_Cnt))) {
      Mvs m{{c[0], c[1], c[2]}};
      for (std::size_t i = 3; i + 2 < c.size(); i += 3) m.push_back({c[i], c[i + 1], c[i + 2]});
      out.push_back(m);
    }
    return out;
  }
};

// Heights of the cut curve worked by hand: (D/2)(1 − cos φ)·tan γ at the division points.
double Height(double D, double phi, double gamma) { return D / 2 * (1 - std::cos(phi * Deg)) * std::tan(gamma * Deg); }

// ---- The arc-division rule.

TEST_F(Maru_Test, TheDivisionFollowsTheFixedDiameterBands) {
  struct Case {
    double D, expect;
  } cases[] = {{15, 40}, {15.01, 40}, {300, 60}, {300.5, 80}, {1500, 100}, {1501, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D);
    EXPECT_EQ(Maru_BunkatuSu(c.D), c.expect);
  }
  // Each row its own count shows the band limits; 最大サイズ takes no part.
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r] = {1, 0, 4.0 * static_cast<double>(r)};
  struct Band {
    double D, row;
  } bands[] = {{15, 1}, {15.01, 2}, {50, 2}, {100, 3}, {300, 4}, {500, 5}, {700, 6},
               {900, 7}, {1200, 8}, {1500, 9}, {1500.5, 10}, {1502, 10}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.D);
    EXPECT_EQ(Maru_BunkatuSu(b.D), 4 * b.row);
  }
}

TEST_F(Maru_Test, ACountOffAMultipleOfFourIsRaisedToTheNextAndNoneIsRefused) {
  struct Case {
    double row, expect;
  } cases[] = {{30, 32}, {32, 32}, {33, 36}, {35, 36}, {2, 4}, {1, 4}, {30.4, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EnkoBun_Tbl[4].丸ダクト分割数 = c.row;
    EXPECT_EQ(Maru_BunkatuSu(300.0), c.expect);
  }
  for (double bad : {0.0, -4.0}) {
    EnkoBun_Tbl[4].丸ダクト分割数 = bad;
    try {
      Maru_BunkatuSu(300.0);
      ADD_FAILURE() << bad;
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Arc_Band_Divisions);
      EXPECT_EQ(e.values().at(0), "4");  // the settings row
    }
  }
}

// ---- The frame and the cut tables.

TEST_F(Maru_Test, TheCutTablesOfAThreeHundredDuctInEightArcs) {
  Worked(3, 120, 160, 25, 27);
  Maru_Erubo_Frame(Part_View);
  const Maru_Module& m = Maru_M;
  EXPECT_EQ(m.N, 8);
  EXPECT_EQ(m.n, 4);
  EXPECT_EQ(m.N4, 2);
  EXPECT_EQ(m.dPhi, 45);
  EXPECT_NEAR(m.s, 117.8097, 5e-5);
  ASSERT_EQ(m.Maru_CutTable_A.size(), 5u);
  const double steps[] = {8.7390, 21.0978, 21.0978, 8.7390};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const Maru_CutRow& a = m.Maru_CutTable_A[static_cast<std::size_t>(i)];
    EXPECT_NEAR(a.GirthStep, 117.8097, 5e-5);
    EXPECT_NEAR(a.HeightStep, steps[i - 1], 5e-5);
    EXPECT_EQ(a.Angle, 45 * i);
    EXPECT_NEAR(a.Height, Height(300, 45 * i, 11.25), 1e-9);
    const Maru_CutRow& b = m.Maru_CutTable_B[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.GirthStep, m.s);
    EXPECT_EQ(b.HeightStep, -m.Maru_CutTable_A[static_cast<std::size_t>(5 - i)].HeightStep);
  }
  EXPECT_NEAR(m.Maru_CutTable_A[4].Height, 59.6737, 5e-5);  // D·tan 11.25°
  EXPECT_NEAR(m.Maru_CutTable_A[4].Girth, m.G, 1e-9);
  EXPECT_EQ(m.Maru_CutTable_A[0].GirthStep, 0);
  EXPECT_EQ(m.Maru_CutTable_B[0].GirthStep, m.s);
  EXPECT_EQ(m.Maru_CutTable_B[0].HeightStep, 0);
  // The notch of a centre cut 10 wide, formed at the layout's start.
  Maru_Cut.センターカットパターン = 1;
  Maru_Cut.センターカットVカット_W = 10;
  Develop(Uchi);
  EXPECT_NEAR(Maru_M.Beta, 4.2424, 5e-5);
  EXPECT_NEAR(Maru_M.ch, 0.7418, 5e-5);
}

TEST_F(Maru_Test, AnEntryOverwritesTheWholeFrame) {
  Elbow(300, 450, 90, 4, 50, 50);
  Allowances(7, 8, 9, 11);
  Maru_Cut.重ねシロハゼカットパターン = 2;
  Develop(Uchi);
  Elbow(200, 300, 60, 3, 40, 30);
  Allowances(0, 0, 0, 0);
  Maru_Cut = {};
  Develop(Uchi);
  const Maru_Module& m = Maru_M;
  EXPECT_EQ(m.D, 200);
  EXPECT_EQ(m.HS + m.HW + m.US + m.UW, 0);
  EXPECT_EQ(m.KP, 0);
  EXPECT_EQ(m.Maru_CutTable_A.size(), 31u);  // row 3's 60 arcs
  EXPECT_NEAR(m.Lc, 400 * std::tan(15 * Deg), 1e-9);
}

// ---- The layout of each shape and setting.

TEST_F(Maru_Test, EachShapeAndSettingChoosesItsLayoutBuilderAndOrientation) {
  Elbow(300, 450, 90, 3, 50, 50);
  Allowances(7, 8, 9, 11);
  const double G = 150 * PI, x = 9 + G;
  struct Case {
    std::string shape;
    double pattern;
    double P;
    double first_edge;  // the first piece's long edge: the throat (Lt) or the heel (Lh) length
    void (*builder)(const Size_View&, double, double);
    std::string mode;
  };
  const double a3 = 90.0 / 4, a4 = 90.0 / 6;
  auto lt = [](double a) { return 450 * std::tan(a * Deg); };
  auto lh = [](double a) { return 750 * std::tan(a * Deg); };
  const std::vector<Case> cases = {
      {Uchi, 0, 3, 8 + 50 + lt(a3), [](const Size_View& s, double x, double) { Making_MaruErubo_Uchi(s, x); }, "描画_上"},
      {Soto, 0, 3, 8 + 50 + lh(a3), [](const Size_View& s, double, double y) { Making_MaruErubo_Soto(s, y); }, "描画_上"},
      {Yoko, 0, 3, 8 + 50 + 600 * std::tan(a3 * Deg), [](const Size_View& s, double, double) { Making_MaruErubo_Yoko(s, 150 * PI / 2 + 9); }, "描画_上"},
      {Naigai, 0, 3, 8 + 50 + lt(a3), Making_MaruErubo_Naigai1, "描画_上"},
      {Naigai, 0, 4, 8 + 50 + lh(a4), Making_MaruErubo_Naigai2, "描画_上"},
      {Naigai, 1.0, 3, 8 + 50 + lt(a3), Making_MaruErubo_Naigai2, "描画_上"},
      {Naigai, 1.0, 4, 8 + 50 + lt(a4), Making_MaruErubo_Naigai2, "描画_上"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " " + std::to_string(c.pattern) + " " + std::to_string(c.P));
    Elbow(300, 450, 90, c.P, 50, 50);
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = c.pattern;
    Tenkai_DrawMode = "描画_通常";
    Marking_Clear();
    Develop(c.shape);
    EXPECT_EQ(Tenkai_DrawMode, c.mode);
    EXPECT_EQ(Maru_Piece_List[1].Name, c.shape);
    EXPECT_EQ(Maru_Piece_List[1].Count, c.P);
    EXPECT_NEAR(Pieces().at(0).at(1).dy, c.first_edge, 1e-9);
    const Tenkai_Marking_Rec made = Marking_Now;
    Marking_Clear();
    c.builder(Part_View, x, Maru_M.Lh - Maru_M.Lt);
    for (std::size_t e = 0; e < made.Marking.size(); ++e) {
      EXPECT_EQ(made.Marking[e].Text2, Marking_Now.Marking[e].Text2) << e;
      EXPECT_EQ(made.Marking[e].X1, Marking_Now.Marking[e].X1) << e;
      EXPECT_EQ(made.Marking[e].Y1, Marking_Now.Marking[e].Y1) << e;
    }
  }
}

TEST_F(Maru_Test, ASettingWithoutALayoutIsRefusedByItsName) {
  Elbow(300, 450, 90, 3, 50, 50);
  struct Case {
    std::string shape;
    double pattern;
    int16_t ita_bun;
    Tenkai_Msg id;
    std::string named;
  } cases[] = {
      {Naigai, 2, 0, Tenkai_Msg::Maru_No_Layout, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ"},
      {Naigai, 0.5, 0, Tenkai_Msg::Maru_No_Layout, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ"},
      {Hitofude, 0, 0, Tenkai_Msg::Maru_No_Layout, "板分割"},
      {Hitofude, 2, 1, Tenkai_Msg::Maru_No_Layout, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ"},
      {Hitofude, 1.0, 3, Tenkai_Msg::Maru_No_Layout, "板分割"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " " + std::to_string(c.pattern) + " " + std::to_string(c.ita_bun));
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = c.pattern;
    Maru_Bun = c.ita_bun;
    Tenkai_DrawMode = "描画_通常";
    try {
      Develop(c.shape);
      ADD_FAILURE();
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.id);
      EXPECT_EQ(e.values().at(c.id == Tenkai_Msg::Maru_No_Layout ? 1 : 0), c.named);
    }
    EXPECT_EQ(Tenkai_DrawMode, "描画_通常");
  }
}

TEST_F(Maru_Test, APieceCountOutsideOneToEightIsRefused) {
  for (double P : {0.0, 0.5, 8.6, 9.0, -3.0}) {
    SCOPED_TRACE(P);
    Elbow(300, 450, 90, 4, 50, 50);
    Entered_Sizes[Sym::C1] = P;
    try {
      Develop(Uchi);
      ADD_FAILURE();
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Maru_Pieces_Range);
    }
  }
  Entered_Sizes[Sym::C1] = 8.5;  // rounds to 8, halves to even
  Develop(Uchi);
  EXPECT_EQ(Maru_Piece_List[1].Count, 8);
}

// ---- The streams of a small elbow, entry by entry.

// An inner-seam elbow: 3 pieces of D 300 in 8 arcs, every allowance positive, no cuts, no marking.
TEST_F(Maru_Test, ThreeInnerSeamPiecesWrittenEntryByEntry) {
  Worked(3, 120, 160, 25, 27);
  Allowances(7, 8, 9, 11);
  Develop(Uchi);
  const double G = 150 * PI, s = G / 4, a = 11.25;
  std::vector<double> rise;  // A rows 1..4 and B rows 1..4 as moves
  for (int i = 1; i <= 4; ++i) rise.push_back(Height(300, 45 * i, a) - Height(300, 45 * (i - 1), a));
  std::vector<double> curve = rise;
  for (int j = 1; j <= 4; ++j) curve.push_back(-rise[static_cast<std::size_t>(4 - j)]);
  auto put_curve = [&](std::vector<double>& e, double sign) {
    for (std::size_t i = 0; i < 8; ++i) Put(e, {i == 0 ? 257.0 : (i == 7 ? 513.0 : 1.0), sign * s, sign * curve[i]});
  };
  const double H1 = 120 + 25 + 8, H2 = 7 + 240 + 8, H3 = 7 + 120 + 27;
  std::vector<double> e;
  Put(e, {99, 4, 0, 0, 3073, 0, H1, 1, 9, 0});
  put_curve(e, 1);
  Put(e, {1, 11, 0, 3073, 0, -H1, 1, -11, 0, 1, -(2 * G + 9), 0, 253});
  Put(e, {99, 4, 0, 0, 3073, 0, H2, 1, 9, 0});
  put_curve(e, 1);
  Put(e, {1, 11, 0, 3073, 0, -H2, 1, -11, 0});
  put_curve(e, -1);
  Put(e, {1, -9, 0, 253});
  Put(e, {99, 4, 0, 0, 3073, 0, H3, 1, 9, 0, 1, 2 * G, 0, 1, 11, 0, 3073, 0, -H3, 1, -11, 0});
  put_curve(e, -1);
  Put(e, {1, -9, 0, 253});
  const std::vector<double> got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), e.size());
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(got[i], e[i], 1e-9) << i;
  // The first piece's body: its straight end, the bend line and the gore.
  std::vector<double> k{99, 4, 9, 0, 1, 0, 145};
  for (std::size_t i = 0; i < 8; ++i) Put(k, {1, s, curve[i]});
  Put(k, {1, 0, -120, 1, -2 * G, 0, 20, 2 * G, 0, 1, 0, -25, 1, -2 * G, 0, 254});
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  for (std::size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(kei.at(i), k[i], 1e-9) << i;
  EXPECT_EQ(kei.at(k.size()), 99);
  EXPECT_EQ(kei.at(k.size() + 3), 7);  // the middle piece's body starts above its lower allowance
  const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
  EXPECT_EQ(rib, (std::vector<double>{99, 99, 4, 9, 0, 253, 99, 99, 4, 9, 0, 253, 99, 99, 4, 9, 0, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (std::vector<double>{99, 253, 99, 253, 99, 253}));
  EXPECT_EQ(Rib_Ari, -1);
  // The display places each piece above the last: its edge, both bulges of h_n and a gap of 7.
  const double h = 300 * std::tan(a * Deg);
  EXPECT_EQ(Maru_Piece_List[1].B, 0);
  EXPECT_NEAR(Maru_Piece_List[2].B, 2 * h + 120 + 25 + 8 + 7, 1e-9);
  EXPECT_NEAR(Maru_Piece_List[3].B, 2 * h + 240 + 8 + 7 + 7, 1e-9);
  EXPECT_EQ(Maru_Piece_List[3].Index, 3);
}

// The strip cuts, the centre notch and the marking lines of one piece, row by row: each row gives the
// moves expected at a place of the piece's outline or its rib list.
TEST_F(Maru_Test, StripCutsNotchesAndMarkingLinesPieceByPiece) {
  Worked(3, 120, 160, 25, 27);
  const double G = 150 * PI, s = G / 4, h = 300 * std::tan(11.25 * Deg);
  const double r1 = Height(300, 45, 11.25), ch = 10 * r1 / s;
  const double Lc = 150 * std::tan(11.25 * Deg);  // the centre line of a gore without a throat radius
  struct Case {
    std::string label, shape;
    double us, uw;
    int16_t kp, cp, ms;
    std::size_t piece;   // 1-based
    bool rib;            // rows of the rib list instead of the outline
    std::size_t from;    // first move compared (0 the start point)
    std::vector<double> expect;  // code, dx, dy ...
  };
  const double H2 = 7 + 240 + 8, H2s = 7 + 320 + 8;
  const std::vector<Case> cases = {
      {"V cut, left strip", Uchi, 9, 11, 1, 0, 0, 2, false, 0, {4, 0, 0, 3073, 0, H2, 1, 9 - 4, 0, 1, 4, -2, 1, 0, 2}},
      {"V cut, right strip", Uchi, 9, 11, 1, 0, 0, 2, false, 13,
       {1, 0, -2, 1, 4, 2, 1, 7, 0, 3073, 0, -H2, 1, -7, 0, 1, -4, 2, 1, 0, -2}},
      {"corner cut", Uchi, 9, 11, 2, 0, 0, 2, false, 0, {4, 0, 3, 3073, 0, H2 - 6, 1, 9, 3}},
      {"corner cut, right strip", Uchi, 9, 11, 2, 0, 0, 2, false, 11, {1, 11, -5, 3073, 0, -(H2 - 10), 1, -11, -5}},
      {"corner cut without a left strip", Uchi, 0, 11, 2, 0, 0, 1, false, 0, {4, 0, 0, 3073, 0, 153}},
      {"centre notch, inner seam", Uchi, 9, 11, 0, 1, 0, 1, false, 6,
       {513, s - 10, r1 - ch, 1, 10, -3, 1, 10, 3, 257, s - 10, -r1 + ch}},
      {"centre notch, lower edge", Uchi, 9, 11, 0, 1, 0, 3, false, 10,
       {513, -(s - 10), -(r1 - ch), 1, -10, 3, 1, -10, -3, 257, -(s - 10), r1 - ch}},
      {"centre notch, outer seam", Soto, 9, 11, 0, 1, 0, 1, false, 6,
       {513, s - 10, -r1 + ch, 1, 10, -3, 1, 10, 3, 257, s - 10, r1 - ch}},
      {"centre notch, side seam upper", Yoko, 9, 11, 0, 1, 0, 1, false, 4,
       {513, s - 10, r1 - ch, 1, 10, -3, 1, 10, 3, 257, s - 10, -r1 + ch}},
      {"centre notch, side seam lower", Yoko, 9, 11, 0, 1, 0, 3, false, 12,
       {513, -(s - 10), -r1 + ch, 1, -10, 3, 1, -10, -3, 257, -(s - 10), r1 - ch}},
      {"centre line, inner seam middle", Uchi, 9, 11, 0, 0, 1, 2, true, 0, {4, 9, 0, 4, G, -h, 10, 0, H2 + 2 * h}},
      {"centre line, outer seam middle", Soto, 9, 11, 0, 0, 1, 2, true, 0, {4, 9, 0, 4, G, h, 10, 0, 7 + 8 + 240}},
      {"both lines, inner seam", Uchi, 9, 11, 0, 0, 2, 2, true, 0,
       {4, 9, 0, 10, 0, H2, 4, G, h, 10, 0, -(H2 + 2 * h), 4, G, h, 10, 0, H2}},
      {"both lines, left strip only", Uchi, 9, 0, 0, 0, 2, 2, true, 0, {4, 9, 0, 10, 0, H2, 4, G, h, 10, 0, -(H2 + 2 * h), 253}},
      {"both lines, right strip only", Uchi, 0, 11, 0, 0, 2, 1, true, 0,
       {4, 0, 0, 4, G, 0, 10, 0, 153 + h, 4, G, -h, 10, 0, -153}},
      {"both lines, no strips", Uchi, 0, 0, 0, 0, 2, 3, true, 0, {4, 0, 0, 4, G, -h, 10, 0, 154 + h, 253}},
      {"joint lines", Uchi, 9, 11, 0, 0, 3, 2, true, 0, {4, 9, 0, 10, 0, H2, 4, 2 * G, 0, 10, 0, -H2, 253}},
      {"joint line, right strip", Uchi, 0, 11, 0, 0, 3, 2, true, 0, {4, 0, 0, 4, 2 * G, 0, 10, 0, H2, 253}},
      {"joint lines, a negative strip", Uchi, -1, 11, 0, 0, 3, 2, true, 0, {4, -1, 0, 253}},
      {"centre line, side seam middle", Yoko, 9, 11, 0, 0, 1, 2, true, 0,
       {4, 9, 0, 4, G / 2, -(160 - 150 * std::tan(11.25 * Deg)), 10, 0, 7 + 8 + 320}},
      {"both lines, inner-outer B first, right strip only", Naigai, 0, 11, 0, 0, 2, 1, true, 0,
       {4, 0, 0, 4, G, 0, 10, 0, 8 + 120 + 25, 4, G, 160 - 120, 10, 0, -(8 + 160 + 25)}},
      {"heel-seam middle of inner-outer B", Naigai, 9, 11, 0, 0, 0, 3, false, 0, {4, 0, 0, 3073, 0, H2s, 1, 9, 0}},
      {"V cut, outer seam middle", Soto, 9, 11, 1, 0, 0, 2, false, 0, {4, 0, 0, 3073, 0, H2s, 1, 5, 0, 1, 4, -2, 1, 0, 2}},
      {"corner cut, side seam first", Yoko, 9, 11, 2, 0, 0, 1, false, 0, {4, 0, 3, 3073, 0, Lc + 33 - 6, 1, 9, 3}},
      {"corner cut, inner-outer B throat middle", Naigai, 9, 11, 2, 0, 0, 2, false, 11,
       {1, 11, -5, 3073, 0, -(H2 - 10), 1, -11, -5}},
      {"centre notch, inner-outer B first (dip)", Naigai, 9, 11, 0, 1, 0, 1, false, 6,
       {513, s - 10, -r1 + ch, 1, 10, -3, 1, 10, 3, 257, s - 10, r1 - ch}},
      {"centre notch, inner-outer B heel middle, lower edge", Naigai, 9, 11, 0, 1, 0, 3, false, 19,
       {513, -(s - 10), r1 - ch, 1, -10, 3, 1, -10, -3, 257, -(s - 10), -r1 + ch}},
      {"joint line, outer seam, right strip", Soto, 0, 11, 0, 0, 3, 1, true, 0, {4, 0, 0, 4, 2 * G, 0, 10, 0, 193, 253}},
      {"both lines, side seam first", Yoko, 9, 11, 0, 0, 2, 1, true, 0,
       {4, 9, 0, 10, 0, Lc + 33, 4, G / 2, 160 - Lc, 10, 0, -(Lc + 33 + 160 - Lc), 4, 3 * G / 2, 0, 10, 0, Lc + 33}},
      {"centre line, inner-outer B heel middle", Naigai, 9, 11, 0, 0, 1, 3, true, 0, {4, 9, 0, 4, G, h, 10, 0, 7 + 8 + 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Allowances(7, 8, c.us, c.uw);
    Cuts(c.kp, c.cp);
    Maru_Marking_Mode = c.ms;
    Entered_Sizes[Sym::C1] = c.shape == Naigai ? 4 : 3;
    Develop(c.shape);
    std::vector<double> got;
    if (c.rib) {
      const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
      std::size_t at = 0;
      for (std::size_t p = 1; p < c.piece; ++p) at = static_cast<std::size_t>(std::find(rib.begin() + static_cast<long>(at), rib.end(), 253.0) - rib.begin()) + 1;
      got.assign(rib.begin() + static_cast<long>(at + 2), rib.end());
    } else {
      const Mvs m = Pieces().at(c.piece - 1);
      for (std::size_t i = c.from; i < m.size(); ++i) Put(got, {m[i].code, m[i].dx, m[i].dy});
    }
    ASSERT_GE(got.size(), c.expect.size());
    for (std::size_t i = 0; i < c.expect.size(); ++i) EXPECT_NEAR(got[i], c.expect[i], 1e-9) << i;
  }
}

// A duct in four arcs: the side seam's quarter is one arc, so the quarter row is also the first row and
// the row after it also the last; each keeps the flag of the run it opens.
TEST_F(Maru_Test, TheSideSeamCurveRunsOfAFourArcDuct) {
  EnkoBun_Tbl[1].丸ダクト分割数 = 4;
  Elbow(12, 100, 90, 3, 20, 20);
  Develop(Yoko);
  const std::vector<Mvs> pieces = Pieces();
  // Piece 2: start, left edge, A 2, B 1, B 2, A 1, right edge, A 1, B 2, B 1, A 2 back.
  const Mvs& m = pieces.at(1);
  const double upper[] = {257, 1, 513, 257};
  const double lower[] = {257, 257, 1, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m.at(2 + i).code, upper[i]) << i;
    EXPECT_EQ(m.at(7 + i).code, lower[i]) << i;
  }
  const Maru_CutRow& a1 = Maru_M.Maru_CutTable_A[1];
  EXPECT_NEAR(m.at(7).dx, -a1.GirthStep, 1e-12);
  EXPECT_NEAR(m.at(7).dy, a1.HeightStep, 1e-12);
}

// ---- Checks a shop trusts, over the arrangements, piece counts, divisions and cuts.

struct Arr {
  std::string shape;
  double pattern;
};
const Arr kArrangements[] = {{Uchi, 0}, {Soto, 0}, {Yoko, 0}, {Naigai, 0}, {Naigai, 1.0}};

// Moves of the left strip, the upper edge, the right strip and the lower edge of a piece by the strip
// cut (US and UW above 0).
std::size_t Left_Count(int kp) { return kp == 1 ? 4 : 2; }
std::size_t Right_Count(int kp) { return kp == 1 ? 7 : 3; }

TEST_F(Maru_Test, EveryPieceClosesSpansTheGirthAndMeetsItsNeighbour) {
  for (const Arr& arr : kArrangements)
    for (double P = 2; P <= 7; ++P)
      for (double arcs : {8.0, 60.0})
        for (int16_t kp : {0, 1, 2})
          for (int16_t cp : {0, 1}) {
            SCOPED_TRACE(arr.shape + " " + std::to_string(arr.pattern) + " P " + std::to_string(P) + " N " +
                         std::to_string(arcs) + " KP " + std::to_string(kp) + " CP " + std::to_string(cp));
            EnkoBun_Tbl[4].丸ダクト分割数 = arcs;
            Elbow(300, 450, 90, P, 50, 60);
            Allowances(7, 8, 9, 11);
            Cuts(kp, cp);
            Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = arr.pattern;
            Develop(arr.shape);
            const std::vector<Mvs> pieces = Pieces();
            ASSERT_EQ(pieces.size(), static_cast<std::size_t>(P));
            const std::size_t cut = static_cast<std::size_t>(arcs) + (cp == 1 ? 2 : 0);
            std::vector<std::vector<std::pair<double, double>>> upper, lower;
            for (std::size_t k = 0; k < pieces.size(); ++k) {
              const Mvs& m = pieces[k];
              double x = m[0].dx, y = m[0].dy, lo = x, hi = x;
              for (std::size_t i = 1; i < m.size(); ++i) {
                x += m[i].dx, y += m[i].dy;
                lo = std::min(lo, x), hi = std::max(hi, x);
              }
              EXPECT_NEAR(x - m[0].dx, 0, 1e-9) << "piece " << k + 1;
              EXPECT_NEAR(y - m[0].dy, 0, 1e-9) << "piece " << k + 1;
              EXPECT_NEAR(hi - lo, 9 + 300 * PI + 11, 1e-9) << "piece " << k + 1;
              // The joint's steps, without the notch's own two moves, by size.
              auto steps = [&](std::size_t from) {
                std::vector<std::pair<double, double>> out;
                for (std::size_t i = from; i < from + cut; ++i)
                  if (std::fabs(std::fabs(m[i].dx) - 10) > 1e-9) out.push_back({std::fabs(m[i].dx), std::fabs(m[i].dy)});
                std::sort(out.begin(), out.end());
                return out;
              };
              const std::size_t up = 1 + Left_Count(kp);
              if (k + 1 < pieces.size()) upper.push_back(steps(up));
              const std::size_t upper_len = k + 1 < pieces.size() ? cut : 1;
              if (k > 0) lower.push_back(steps(up + upper_len + Right_Count(kp)));
            }
            for (std::size_t k = 0; k < lower.size(); ++k) {
              ASSERT_EQ(upper[k].size(), lower[k].size());
              for (std::size_t i = 0; i < upper[k].size(); ++i) {
                EXPECT_NEAR(upper[k][i].first, lower[k][i].first, 1e-9) << "joint " << k + 1;
                EXPECT_NEAR(upper[k][i].second, lower[k][i].second, 1e-9) << "joint " << k + 1;
              }
            }
          }
}

// The developed cut wraps the duct's mitre, an ellipse of half axes D/2 and D/(2 cos α).
TEST_F(Maru_Test, TheCutIsAsLongAsTheMitreEllipse) {
  struct Case {
    double arcs, length;
  } cases[] = {{60, 959.158}, {8, 958.343}};
  const double a = 150 / std::cos(15 * Deg), b = 150, hh = std::pow((a - b) / (a + b), 2);
  const double ellipse = PI * (a + b) * (1 + 3 * hh / (10 + std::sqrt(4 - 3 * hh)));  // Ramanujan
  EXPECT_NEAR(ellipse, 959.173, 5e-4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arcs);
    EnkoBun_Tbl[4].丸ダクト分割数 = c.arcs;
    Elbow(300, 450, 90, 4, 50, 50);
    Develop(Uchi);
    const Mvs m = Pieces().at(0);
    double len = 0;
    for (std::size_t i = 2; i < 2 + static_cast<std::size_t>(c.arcs); ++i) len += std::hypot(m[i].dx, m[i].dy);
    EXPECT_NEAR(len, c.length, 5e-4);
  }
}

// Without allowances a piece is the duct's surface: π·D times its centre-line length, whatever the
// division and the seam.
TEST_F(Maru_Test, AreasWithoutAllowancesArePiTimesDTimesTheCentreLine) {
  const double Lc = 600 * std::tan(15 * Deg), girth = 300 * PI;
  const double expect[] = {girth * (Lc + 50) / 1e6, girth * 2 * Lc / 1e6, girth * 2 * Lc / 1e6, girth * (Lc + 50) / 1e6};
  EXPECT_NEAR(expect[0], 0.198646, 5e-7);
  EXPECT_NEAR(expect[1], 0.303043, 5e-7);
  for (const Arr& arr : kArrangements)
    for (double arcs : {8.0, 60.0}) {
      SCOPED_TRACE(arr.shape + " " + std::to_string(arcs));
      EnkoBun_Tbl[4].丸ダクト分割数 = arcs;
      Elbow(300, 450, 90, 4, 50, 50);
      Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = arr.pattern;
      Develop(arr.shape);
      double total = 0;
      for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(Kind_Now[8 + k], expect[k - 1], 1e-9) << k;
        total += Kind_Now[8 + k];
      }
      EXPECT_NEAR(total, 1.003378, 5e-7);
    }
}

TEST_F(Maru_Test, TheWorkedAreasOfEachArrangement) {
  struct Case {
    std::string shape;
    double pattern, P, Lt, Lh, S1, S2;
    std::vector<double> areas;
  };
  const double lt = 600 * std::tan(11.25 * Deg), lh = 900 * std::tan(11.25 * Deg);
  const std::vector<Case> cases = {
      {Uchi, 0, 3, 120, 180, 25, 27, {0.17538, 0.30167, 0.17634}},
      {Soto, 0, 3, 100, 160, 25, 27, {0.15764, 0.26619, 0.15860}},
      {Naigai, 0, 5, lt, lh, 50, 50, {0.198814, 0.302804, 0.300417, 0.302804, 0.197851}},
      {Naigai, 1.0, 4, lt, lh, 50, 50, {0.198814, 0.302804, 0.300417, 0.199045}},
      {Naigai, 0, 4, lt, lh, 50, 50, {0.200007, 0.300417, 0.302804, 0.197851}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " " + std::to_string(c.P));
    Worked(c.P, c.Lt, c.Lh, c.S1, c.S2);
    Allowances(7, 8, 9, 11);
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = c.pattern;
    for (int16_t kp : {0, 1}) {
      Maru_Cut.重ねシロハゼカットパターン = kp;
      Maru_Cut.センターカットパターン = kp;
      Develop(c.shape);
      for (std::size_t k = 1; k <= c.areas.size(); ++k) EXPECT_NEAR(Kind_Now[8 + k], c.areas[k - 1], 5e-6) << k;
    }
  }
}

TEST_F(Maru_Test, PiecesArePlacedOneAboveTheOther) {
  Worked(4, 120, 180, 25, 27);
  Allowances(7, 8, 9, 11);
  Develop(Uchi);
  const double offsets[] = {0, 279.347, 381.347, 381.347};
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(Maru_Piece_List[k].B, offsets[k - 1], 5e-4) << k;
  Develop(Yoko);  // the throat lengths, not the centre line
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(Maru_Piece_List[k].B, offsets[k - 1], 5e-4) << k;
  const double lt = 600 * std::tan(11.25 * Deg), lh = 900 * std::tan(11.25 * Deg), h = 300 * std::tan(11.25 * Deg);
  Worked(6, lt, lh, 50, 50);
  Develop(Naigai);
  const double b[] = {0, 8 + lh + 50 - h + 7, 15 + 2 * lt + h + 7, 15 + 2 * lh - h + 7, 15 + 2 * lt + h + 7, 15 + 2 * lh - h + 7};
  for (std::size_t k = 1; k <= 6; ++k) EXPECT_NEAR(Maru_Piece_List[k].B, b[k - 1], 1e-9) << k;
}

// ---- As the program develops it.

class Maru_Run_Test : public Maru_Test {
 protected:
  void SetUp() override {
    Maru_Test::SetUp();
    Install_Catalogue();
  }
  void Entered(double P) {
    Elbow(300, 450, 90, P, 50, 50);
  }
};

TEST_F(Maru_Run_Test, ASevenPieceElbowFillsTheOutlineUpToItsLimit) {
  Allowances(7, 8, 9, 11);
  Cuts(1, 1);
  Entered(7);
  Shape(Uchi);
  EnkoBun_Tbl[4].丸ダクト分割数 = 820;  // 72·410 + 410 = 29930 values
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Item_Zahyou_Last[1], 72 * 410 + 410 - 1);
  for (std::size_t k = 9; k <= 15; ++k) EXPECT_GT(Item_Kind[1][k], 0) << k;
  EXPECT_EQ(Item_Order[1][Order_Entry(3) + 1], Maru_Piece_List[2].B + Maru_Piece_List[3].B);
  EnkoBun_Tbl[4].丸ダクト分割数 = 824;  // 72·412 + 410 = 30074, past the 30001 of a list
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text.find("展開データが上限を超えました"), 0u);
  EXPECT_EQ(Part_Count[0], 0);
}

TEST_F(Maru_Run_Test, RefusedItemsStoreNothingAndKeepTheReason) {
  struct Case {
    std::string label;
    double arcs, P, pattern;
    std::string shape, reason;
  } cases[] = {
      {"no division", 0, 4, 0, Uchi, "円弧分割設定の4行目は分割数が0のため"},
      {"nine pieces", 8, 9, 0, Uchi, "丸ｴﾙﾎﾞ_内繋ぎのﾋﾟｰｽ数 9 では展開できません"},
      {"pattern 2", 8, 4, 2, Naigai, "丸ｴﾙﾎﾞ_内外繋ぎは丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝが 2 のため"},
      {"a division past the lists", 1e6, 4, 0, Uchi, "展開データが上限を超えました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EnkoBun_Tbl[4].丸ダクト分割数 = c.arcs;
    Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = c.pattern;
    Entered(c.P);
    Shape(c.shape);
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// Pictures for a person: each arrangement with V-cut strips, centre notches and both marking lines.
TEST_F(Maru_Run_Test, PicturesOfEachArrangement) {
  Allowances(7, 8, 9, 11);
  Cuts(1, 1);
  Maru_Marking_Mode = 2;
  EnkoBun_Tbl[4].丸ダクト分割数 = 32;
  const std::pair<std::string, const char*> shapes[] = {
      {Uchi, "maru_erubo_uchi"}, {Soto, "maru_erubo_soto"}, {Yoko, "maru_erubo_yoko"}, {Naigai, "maru_erubo_naigai"}};
  for (const auto& [shape, file] : shapes) {
    SCOPED_TRACE(file);
    Entered(4);
    Shape(shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Tenkai_DrawMode, "描画_上");
    Png(1, file);
  }
}

}  // namespace
}  // namespace maru_test
}  // namespace mrx6
