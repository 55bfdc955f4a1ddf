// 丸WOT's tables and plates against the values worked out from its sizes, and against a model of the shoe
// in space (the outlet circle, the generators upright over the toe and leaning by the heel angle over the
// heel, the foot on the main duct): the collar's foot is as long as the opening it seats on and as the
// foot curve in space, its outlet edge as long as the outlet, its generators as long as in space.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/wot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/reducing_fixture.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_wot_test {
namespace {

using namespace reducing_test;

class Wot_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    Shape("丸WOT");
    Maru_Duct = {};
    Maru_Haze_TY = 0;
  }
  // The shop's example: W1 400 × L1 1500, port 1 W2 200 standing 100 with a heel of 60 at 200, port 2 W3
  // 150 standing 80 with a heel of 40 at 800, 510 left behind it.
  void Item(double W2 = 200, double W3 = 150, double S1 = 0, double S2 = 0) {
    Part_Block = {};
    Part_Block[Sym::W1] = 400, Part_Block[Sym::L1] = 1500;
    Part_Block[Sym::W2] = W2, Part_Block[Sym::F1] = 100, Part_Block[Sym::C1] = 200, Part_Block[Sym::C2] = 60;
    Part_Block[Sym::W3] = W3, Part_Block[Sym::F2] = 80, Part_Block[Sym::C4] = 800, Part_Block[Sym::C5] = 40;
    Part_Block[Sym::C6] = 510, Part_Block[Sym::S1] = S1, Part_Block[Sym::S2] = S2;
  }
  static const Maru_Oval& S() { return Maru_M.OV; }
  void Plates() {
    Lists_Clear();
    MaruWOT_Tables(Part_View);
    MaruWOT_Main_Plate();
  }
};

// Every contour of a stream, the openings (5 x y) as well as the outlines (4 x y), each ended by 253.
std::vector<Entries> Contours(const Entries& s) {
  std::vector<Entries> out;
  for (std::size_t i = 0; i + 2 < s.size();) {
    if (s[i] != Op::Start_Point && s[i] != Op::Opening_Start) {
      i += s[i] == Op::Piece_Start || s[i] == Op::Piece_End ? 1 : 3;
      continue;
    }
    Entries c{s[i], s[i + 1], s[i + 2]};
    std::size_t j = i + 3;
    for (; j + 2 < s.size() && s[j] != Op::Piece_End && s[j] != Op::Opening_Start && s[j] != Op::Start_Point; j += 3)
      c.insert(c.end(), {s[j], s[j + 1], s[j + 2]});
    c.push_back(Op::Piece_End);
    out.push_back(c);
    i = j;
  }
  return out;
}

// Half the length of a closed curve of points, both halves alike.
double Half_Length(const std::vector<Oval_Pt>& a, const std::vector<Oval_Pt>& b) {
  double l = 0;
  for (std::size_t i = 1; i < a.size(); ++i) l += a[i].Len;
  for (std::size_t i = 1; i < b.size(); ++i) l += b[i].Len;
  return l;
}

// The foot curve of a shoe in space, by many points: outlet point at angle t round from the toe, its
// generator upright over the toe half and leaning by the heel angle over the heel half, down to the main
// duct of radius R whose crest lies F below the outlet.
double Foot_Curve(double r, double R, double F, double heel_angle) {
  const int n = 200000;
  double len = 0, px = 0, py = 0, pz = 0;
  for (int k = 0; k <= n; ++k) {
    const double t = PI * k / n;
    const double x0 = r - r * std::cos(t), y = r * std::sin(t);
    const double z = F + R - std::sqrt(R * R - y * y);
    const double x = t <= PI / 2 ? x0 : x0 + z * std::tan(heel_angle * Deg);
    // The side, where the heel begins, is a straight step from the upright generator to the leaning one.
    if (k > 0) len += std::sqrt((x - px) * (x - px) + (y - py) * (y - py) + (z - pz) * (z - pz));
    px = x, py = y, pz = z;
  }
  return 2 * len;
}

TEST_F(Wot_Test, AnglesOpeningsAndTheMainPlateOfTheShopsExample) {
  Allowances(0, 0, 13, 17);
  Item();
  Plates();
  const Maru_Oval& s = S();
  EXPECT_EQ(s.N, 60);
  EXPECT_NEAR(s.Alpha1, 30.964, 5e-4);
  EXPECT_NEAR(s.Alpha2, 26.565, 5e-4);
  const Entries out = Stream(Outline_List, Outline_Cnt);
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[0], Op::Piece_Start);
  EXPECT_EQ(out[1], Op::Opening_Start);
  EXPECT_NEAR(out[2], 200, 1e-12);
  EXPECT_NEAR(out[3], 13 + 628.319, 5e-4);
  // Port 1's opening: 2·100 + 100·tan α1 = 260 along the duct, 200·asin 0.5 = 104.720 to each side.
  double dx = 0, wide = 0;
  for (std::size_t L = 1; L <= 31; ++L) dx += s.Oval_Hole1[L].DX, wide = std::max(wide, s.Oval_Hole1[L].Y);
  EXPECT_NEAR(dx, 260, 1e-9);
  EXPECT_NEAR(wide, 104.720, 5e-4);
  EXPECT_NEAR(s.Oval_Hole1[31].Y, 0, 1e-5);
  // Port 2's half-notches: 200·asin 0.375 = 76.879 deep, 150 + 80·tan α2 = 190 long.
  double dx2 = 0, deep = 0;
  for (std::size_t L = 1; L <= 31; ++L) dx2 += s.Oval_Hole2[L].DX, deep = std::max(deep, s.Oval_Hole2[L].Y);
  EXPECT_NEAR(dx2, 190, 1e-9);
  EXPECT_NEAR(deep, 76.879, 5e-4);
  // The plate: every contour closes, each seam edge is 800 + 190 + 510 = L1, the value of slot 1.
  Expect_Closed(Contours(out));
  EXPECT_NEAR(Kind_Now[9], (PI * 400 + 30) * 1500 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 1.929956, 5e-7);
  EXPECT_EQ(s.Plate_Area_Idx, 2);
}

TEST_F(Wot_Test, TheCollarsFootIsAsLongAsItsOpeningAndTheFootInSpace) {
  Item(200, 0);
  Lists_Clear();
  MaruWOT_Tables(Part_View);
  const Maru_Oval& s = S();
  const Oval_Set& A = s.OvalA;
  const double foot = 2 * Half_Length(A.Up1, A.Up2);
  double hole = 0;
  for (std::size_t L = 1; L <= 31; ++L) hole += 2 * std::hypot(s.Oval_Hole1[L].DX, s.Oval_Hole1[L].DY);
  const double space = Foot_Curve(100, 200, 100, s.Alpha1);
  EXPECT_NEAR(hole, 771.184, 5e-3);
  EXPECT_NEAR(space, 771.472, 5e-3);
  EXPECT_NEAR(foot, 771.295, 5e-3);  // the heel's foot steps taken between the foot points in space
  EXPECT_NEAR(foot / hole, 1, 1e-3);
  EXPECT_NEAR(foot / space, 1, 1e-3);
  // The outlet edge is π·W2; every developed generator as long as in space.
  EXPECT_NEAR(2 * Half_Length(A.Lo1, A.Lo2), 628.319, 5e-4);
  for (std::size_t M = 0; M <= 15; ++M) {
    SCOPED_TRACE(M);
    const Oval_GenPt& g = s.Oval_Gen1[16 + M];
    EXPECT_NEAR(std::hypot(A.Up2[M].X - A.Lo2[M].X, A.Up2[M].Y - A.Lo2[M].Y), g.GLen, 1e-6);
    // The generator in space: from the outlet point at 90° + 6°·M down by its depth, leaning by α1.
    const double t = (90 + 6.0 * static_cast<double>(M)) * Deg, y = 100 * std::sin(t);
    const double z = 100 + 200 - std::sqrt(200 * 200 - y * y);
    EXPECT_NEAR(g.GLen, z / std::cos(s.Alpha1 * Deg), 1e-9);
  }
}

TEST_F(Wot_Test, MainPlateEdgesForEachCornerTreatment) {
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 16;
  for (int16_t P : {0, 1, 2}) {
    for (const auto& [S, W] : {std::pair{13.0, 17.0}, {0.0, 17.0}, {13.0, 0.0}, {0.0, 0.0}}) {
      for (double W3 : {150.0, 0.0}) {
        SCOPED_TRACE(std::to_string(P) + " " + std::to_string(S) + " " + std::to_string(W) + " " + std::to_string(W3));
        Allowances(0, 0, S, W);
        Cuts(P, 0);
        Item(200, W3);
        Plates();
        const std::vector<Entries> c = Contours(Stream(Outline_List, Outline_Cnt));
        Expect_Closed(c);
        Expect_Finite();
        // The outer contour spans L1 along the duct and S + π·W1 + W round it.
        const Contour_Walk w = Walk_Contour(c.back(), 0);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& [x, y] : w.points) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        EXPECT_NEAR(x1 - x0, 1500, 1e-9);
        EXPECT_NEAR(y1 - y0, S + PI * 400 + W, 1e-9);
        EXPECT_NEAR(Kind_Now[9], (PI * 400 + S + W) * 1500 / 1e6, 1e-12);
      }
    }
  }
}

TEST_F(Wot_Test, MainPlateStreamByHandWithoutPorts) {
  Allowances(0, 0, 13, 17);
  Maru_Marking_Mode = 2;
  const double G = PI * 400;
  struct Case {
    int16_t P;
    Entries want;
  } cases[] = {
      {0, {99, 4, 0, 0, 1, 0, 13, 3073, 0, G, 1, 0, 17, 1, 1500, 0, 1, 0, -17, 3073, 0, -G, 1, 0, -13, 1, -1500, 0, 253}},
      {1, {99, 4, 0, 0, 1, 0, 13 - 4, 1, 2, 4, 1, -2, 0, 3073, 0, G, 1, 2, 0, 1, -2, 4, 1, 0, 17 - 4, 1, 1500, 0,
           1, 0, -(17 - 4), 1, -2, -4, 1, 2, 0, 3073, 0, -G, 1, -2, 0, 1, 2, -4, 1, 0, -(13 - 4), 1, -1500, 0, 253}},
      {2, {99, 4, 0, 13, 3073, 0, G, 1, 5, 17, 1, 1500 - 10, 0, 1, 5, -17, 3073, 0, -G, 1, -3, -13, 1, -(1500 - 6), 0,
           1, -3, 13, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    Cuts(c.P, 0);  // V cut 4 wide, 2 deep; corner cuts 3 (S) and 5 (W)
    Item(0, 0);
    Plates();
    Expect_Entries(Stream(Outline_List, Outline_Cnt), c.want);
    Expect_Entries(Stream(Kei_List, Kei_Cnt), {99, 4, 0, 13, 1, 0, G, 1, 1500, 0, 1, 0, -G, 1, -1500, 0, 254});
    Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 99, 4, 0, 0, 4, 0, 13, 10, 1500, 0, 4, 0, G, 10, -1500, 0, 253});
    Expect_Entries(Stream(Ori_List, Ori_Cnt), {99, 253});
  }
}

TEST_F(Wot_Test, StubPlatesTheirAreasAndAStubWithoutItsPort) {
  Allowances(5, 7, 13, 17);
  Cuts(2, 0);
  Item(200, 150, 100, 60);
  Plates();
  MaruWOT_Stub(1);
  MaruWOT_Stub(2);
  // The stub's own height is its length and the joint allowance JW = 7.
  EXPECT_NEAR(Kind_Now[10], (PI * 200 + 30) * (100 + 7) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], (PI * 150 + 30) * (60 + 7) / 1e6, 1e-12);
  EXPECT_EQ(S().Plate_Area_Idx, 4);
  const std::vector<Entries> c = Contours(Stream(Outline_List, Outline_Cnt));
  Expect_Closed(c);
  // A stub length on a port of no diameter makes no plate.
  Item(200, 0, 100, 60);
  Plates();
  MaruWOT_Stub(1);
  MaruWOT_Stub(2);
  EXPECT_EQ(S().Plate_Area_Idx, 3);
  EXPECT_EQ(Kind_Now[11], 0);
}

TEST_F(Wot_Test, RefusedSizesAndSettingsSayWhy) {
  Item();
  EnkoBun_Tbl[4].丸ダクト分割数 = 0;  // W2 200 lies in band 4
  EXPECT_THROW(MaruWOT_Tables(Part_View), Tenkai_Error);
  EnkoBun_Tbl[4].丸ダクト分割数 = 60;
  Allowances(0, 0, -1, 17);
  try {
    MaruWOT_Tables(Part_View);
    ADD_FAILURE();
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(std::string(e.what()).find("丸WOTの内ﾊｾﾞｼﾛ_Sが -1 とマイナスのため"), 0u) << e.what();
  }
  Allowances(0, 0, 13, 17);
  Item(500, 150);  // a port wider than the main duct
  EXPECT_THROW(MaruWOT_Tables(Part_View), Tenkai_Error);
}

TEST_F(Wot_Test, AFineDivisionSizesItsTables) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 400;  // N4 + 1 = 101 rows, N2 + 1 = 201
  Allowances(0, 0, 13, 17);
  Item();
  Plates();
  EXPECT_EQ(S().OvalA.Up1.size(), 102u);
  EXPECT_EQ(S().Oval_Hole1.size(), 202u);
  Expect_Closed(Contours(Stream(Outline_List, Outline_Cnt)));
  EXPECT_NEAR(2 * Half_Length(S().OvalA.Lo1, S().OvalA.Lo2), PI * 200, 1e-9);
}

// ---- The oval parts.

class Oval_Part_Test : public Wot_Test {
 protected:
  // Port 1 alone on N 16 (N4 4), the tables of the shop's example.
  void Tables(double W3 = 0) {
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 16;
    Item(200, W3);
    Lists_Clear();
    MaruWOT_Tables(Part_View);
    Maru_M.OV.Plate_Area_Idx = 1;
  }
  static Entries Codes(const Entries& contour) {
    Entries c;
    for (std::size_t i = 3; i + 2 < contour.size(); i += 3) c.push_back(contour[i]);
    return c;
  }
};

TEST_F(Oval_Part_Test, EveryCornerTreatmentClosesAndKeepsTheArea) {
  Allowances(0, 0, 13, 17);
  for (int two = 0; two < 2; ++two) {
    double area = -1;
    for (int combo = 0; combo < 81; ++combo) {
      SCOPED_TRACE(std::to_string(two) + " " + std::to_string(combo));
      const auto pick = [&](int d) { return static_cast<int16_t>(combo / d % 3); };
      Cuts(0, 0, pick(1), pick(3), pick(9), pick(27));
      Tables();
      two ? Tenkai_OvalPart2A() : Tenkai_OvalPart1A();
      const std::vector<Entries> c = Contours(Stream(Outline_List, Outline_Cnt));
      ASSERT_EQ(c.size(), two ? 2u : 1u);
      Expect_Closed(c);
      Expect_Finite();
      const double a = Kind_Now[9] + Kind_Now[10];
      if (area < 0) area = a;
      EXPECT_NEAR(a, area, 1e-12);  // the cuts do not enter the area
    }
  }
}

TEST_F(Oval_Part_Test, TwoPlatesAreTheOnePlateAndTheirZeroEndStrips) {
  Allowances(0, 0, 13, 17);
  Tables();
  Tenkai_OvalPart1A();
  const double one = Kind_Now[9];
  Tables();
  Tenkai_OvalPart2A();
  const Oval_Set& A = S().OvalA;
  const double V = A.Up1[0].CY - A.Lo1[0].CY;
  EXPECT_NEAR(Kind_Now[9] + Kind_Now[10], one + (13 + 17) * V / 1e6, 1e-9);
  EXPECT_EQ(S().Plate_Area_Idx, 3);
  // Without strips the one plate is the two halves of the net development with their joint allowances.
  Allowances(0, 0, 0, 0);
  Tables();
  Tenkai_OvalPart1A();
  const double bare = Kind_Now[9];
  Tables();
  Tenkai_OvalPart2A();
  EXPECT_NEAR(Kind_Now[9] + Kind_Now[10], bare, 1e-9);
  EXPECT_NEAR(Kind_Now[9], Kind_Now[10], 1e-9);  // mirror images
}

TEST_F(Oval_Part_Test, EqualSetsGiveEqualPlates) {
  Allowances(0, 0, 13, 17);
  Cuts(0, 0, 1, 2, 2, 1);
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 16;
  Item(200, 200);
  Part_Block[Sym::F2] = 100, Part_Block[Sym::C5] = 60;
  for (int two = 0; two < 2; ++two) {
    Lists_Clear();
    MaruWOT_Tables(Part_View);
    two ? Tenkai_OvalPart2A() : Tenkai_OvalPart1A();
    const Entries a = Stream(Outline_List, Outline_Cnt);
    Lists_Clear();
    two ? Tenkai_OvalPart2B() : Tenkai_OvalPart1B();
    Expect_Entries(Stream(Outline_List, Outline_Cnt), a, 1e-9);
  }
}

TEST_F(Oval_Part_Test, SeamCornersAndTheOnePlateCodes) {
  Allowances(0, 0, 13, 17);
  Cuts(0, 0, 1, 2, 2, 1);  // S側上 V cut, S側下 corner cut, W側上 corner cut, W側下 V cut
  Tables();
  Tenkai_OvalPart1A();
  const std::vector<Entries> c = Contours(Stream(Outline_List, Outline_Cnt));
  ASSERT_EQ(c.size(), 1u);
  // N 4: S seam (from its corner cut), the V cut, the upper edge S half (4 + 5 moves), W half (5 + 4),
  // the corner cut, W seam, the V cut, the lower edges (4, one across, 4), the S側下 cut.
  const Entries want = {3073, 1, 1, 1,          // S seam from the S側下 cut end, the S側上 V cut
                        257, 1, 1, 513,         // S half, heel section N..1
                        1, 257, 1, 1, 513,      // S half, toe section N + 1..1 (point N + 1 flag 0)
                        257, 1, 1, 513, 1,      // W half, toe section 1..N + 1
                        257, 1, 1, 513,         // W half, heel section 1..N
                        1, 3073, 1, 1, 1,       // W側上 corner cut, W seam, W側下 V cut
                        257, 1, 1, 513, 1,      // lower edge W half, across both toe sections
                        257, 1, 1, 513, 1};     // lower edge S half, the S側下 corner cut
  Expect_Entries(Codes(c[0]), want, 0);
  // The rib list begins 99, 99, 4; the fold list holds 99 and 253 only.
  const Entries rib = Stream(Rib_List, Rib_Cnt), ori = Stream(Ori_List, Ori_Cnt);
  Expect_Entries(Entries(rib.begin(), rib.begin() + 3), {99, 99, 4}, 0);
  Expect_Entries(ori, {99, 253}, 0);
}

// ---- As the program develops it.

class Wot_Run_Test : public Wot_Test {
 protected:
  void SetUp() override {
    Wot_Test::SetUp();
    Install_Catalogue();
  }
  void Run() {
    Entered_Sizes = Part_Block;
    Shape("丸WOT");
    Tenkai_Call_Item();
  }
};

TEST_F(Wot_Run_Test, PlatesByPlateTakingWithTheirMarks) {
  Allowances(5, 7, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  Maru_Marking_Mode = 2;
  struct Case {
    int16_t pattern;
    double W3, S2;
    int plates, marks;
    const char* png;
  } cases[] = {
      {1, 150, 60, 1 + 1 + 1 + 2, 5, "maru_wot_1"},
      {2, 150, 60, 1 + 2 + 2 + 2, 7, "maru_wot_2"},
      {2, 0, 60, 1 + 2 + 1, 4, nullptr},  // a stub length on the missing port 2: no stub, no mark
      {3, 150, 0, 1 + 1, -1, nullptr},    // no layout for the oval parts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Maru_Cut.オーバル板取りパターン = c.pattern;
    Item(200, c.W3, 100, c.S2);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Item_Kind[1][static_cast<std::size_t>(8 + k)] > 0, k <= c.plates) << k;
    const Tenkai_Marking_Rec& mk = Item_Marking[1];
    for (int k = 1; k <= 8 && c.marks >= 0; ++k)
      EXPECT_EQ(mk.Marking[static_cast<std::size_t>(k)].X1 != 0 || mk.Marking[static_cast<std::size_t>(k)].Y1 != 0, k <= c.marks) << k;
    EXPECT_EQ(Tenkai_DrawMode, "描画_任意上左");
    if (c.png != nullptr) Png(1, c.png);
  }
}

// ---- 丸Oﾋﾟﾝｷｰ.

class Pinky_Test : public Wot_Run_Test {
 protected:
  // W1 400, W2 200 standing 100 with a heel of 60; the saddle 50 before, 50 behind and 40 beside the port.
  void Pinky(double W2 = 200, double S1 = 0) {
    Part_Block = {};
    Part_Block[Sym::W1] = 400, Part_Block[Sym::W2] = W2, Part_Block[Sym::F1] = 100, Part_Block[Sym::S1] = S1;
    Part_Block[Sym::C1] = 50, Part_Block[Sym::C2] = 60, Part_Block[Sym::C3] = 50, Part_Block[Sym::C4] = 40;
  }
  // The entry as the run calls it, the part set-up taking the sizes from the item.
  void Develop() {
    Lists_Clear();
    Entered_Sizes = Part_Block;
    Tenkai_MaruOPinky(Part_View);
  }
  void Run() {
    Entered_Sizes = Part_Block;
    Shape("丸Oﾋﾟﾝｷｰ");
    Tenkai_Call_Item();
  }
};

TEST_F(Pinky_Test, TheSaddlePlateAndItsPort) {
  Shape("丸Oﾋﾟﾝｷｰ");
  Maru_Cut.オーバル板取りパターン = 1;
  struct Case {
    double T, Y, Wd, Ls, area;
  } cases[] = {
      {0, 104.720, 289.440, 360, 0.104198},  // 200·asin 0.5; 2·104.720 + 80; 200 + 50 + 60 + 50
      {10, 110.543, 301.086, 370, 0.111402},  // the port widened by 5 a side: 200·asin(105 / 200)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.T);
    Maru_Duct.T管開口補正ｻｲｽﾞ = c.T;
    Pinky();
    Develop();
    const Maru_Oval& s = S();
    EXPECT_NEAR(s.Alpha1, 30.964, 5e-4);
    EXPECT_NEAR(s.H1, c.T / 2, 1e-12);
    EXPECT_NEAR(s.Oval_Hole1[15].Y, c.Y, 5e-4);
    double dx = 0;
    for (std::size_t L = 1; L <= 31; ++L) dx += s.Oval_Hole1[L].DX;
    EXPECT_NEAR(dx, 200 + c.T + 60, 1e-9);
    const Entries out = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(out[1], Op::Opening_Start);
    EXPECT_NEAR(out[2], 50, 1e-12);
    EXPECT_NEAR(out[3], c.Wd / 2, 5e-4);
    EXPECT_NEAR(Kind_Now[9], c.area, 5e-7);
    const std::vector<Entries> k = Contours(out);
    ASSERT_EQ(k.size(), 3u);  // the port, the saddle plate, the collar in one plate
    Expect_Closed(k);
    EXPECT_NEAR(k[1][5], c.Wd, 5e-4);
    EXPECT_NEAR(k[1][7], c.Ls, 1e-9);
    EXPECT_EQ(Rib_Ari, 0);
  }
  // The collar's foot is the port's perimeter to 0.1 %, its outlet edge π·W2.
  Maru_Duct.T管開口補正ｻｲｽﾞ = 0;
  Pinky();
  Develop();
  const Maru_Oval& s = S();
  double hole = 0;
  for (std::size_t L = 1; L <= 31; ++L) hole += 2 * std::hypot(s.Oval_Hole1[L].DX, s.Oval_Hole1[L].DY);
  EXPECT_NEAR(hole, 771.184, 5e-3);
  EXPECT_NEAR(2 * Half_Length(s.OvalA.Up1, s.OvalA.Up2) / hole, 1, 1e-3);
  EXPECT_NEAR(2 * Half_Length(s.OvalA.Lo1, s.OvalA.Lo2), 628.319, 5e-4);
}

TEST_F(Pinky_Test, TheStubAndThePlateTaking) {
  Shape("丸Oﾋﾟﾝｷｰ");
  Allowances(0, 11, 13, 17);
  // The stub rolled from π·200 of girth, 110 long with the joint allowance 11.
  const double G = PI * 200, H = 110 + 11;
  for (int16_t pattern : {1, 2, 3}) {
    for (int16_t marking : {0, 1, 2, 3}) {
      SCOPED_TRACE(std::to_string(pattern) + " marking " + std::to_string(marking));
      Maru_Marking_Mode = marking;
      Maru_Cut.オーバル板取りパターン = pattern;
      Pinky(200, 110);
      Develop();
      const int slot = pattern == 1 ? 11 : pattern == 2 ? 12 : 10;
      EXPECT_NEAR(Kind_Now[static_cast<std::size_t>(slot)], (PI * 200 + 30) * (110 + 11) / 1e6, 1e-12);
      EXPECT_NEAR(Kind_Now[static_cast<std::size_t>(slot)], 0.079657, 5e-7);
      // The stub is folded on its seam lines, which run its whole height at both ends of the girth (after
      // the allowance 13, and G further on) whatever the round marking setting is.
      const std::vector<Entries> ribs = Blocks(Rib_List, Rib_Cnt, Op::Piece_End);
      Expect_Entries(ribs.back(), {4, 13, 0, 10, 0, H, 4, G, 0, 10, 0, -H, 253});
    }
  }
}

TEST_F(Pinky_Test, ThroughTheRunAndWithoutItsPort) {
  Allowances(5, 11, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  Maru_Marking_Mode = 2;
  for (int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Maru_Cut.オーバル板取りパターン = pattern;
    Pinky(200, 110);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Item_Kind[1][static_cast<std::size_t>(8 + k)] > 0, k <= 2 + pattern) << k;
    Png(1, pattern == 1 ? "maru_o_pinky_1" : "maru_o_pinky_2");
  }
  Pinky(0, 110);
  Run();
  EXPECT_EQ(Tenkai_Error_Text.find("丸OﾋﾟﾝｷｰはW2が 0 のため"), 0u) << Tenkai_Error_Text;
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace
}  // namespace maru_wot_test
}  // namespace mrx6
