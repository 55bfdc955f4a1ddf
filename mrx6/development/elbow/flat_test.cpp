#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/elbow/cuts.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6::erubo_flat_test {

class Erubo_Flat_Test : public Erubo_Plate_Test {
 protected:
  void Hira(int16_t plate) { Tenkai_Erubo_Hira(Part_View, plate); }
};

// The quarter of a square of side r outside its inscribed quarter circle, and the circular segment of a
// quarter circle: (1 - π/4)·r² and (π/4 - 1/2)·r².
double Corner(double r) { return (1 - PI / 4) * r * r; }

// An "ｴﾙﾎﾞ" with R1 = 150 and R2 = 550 on legs of 450 and widths of 400: Ro = min(450 + 400, 550) = 550,
// Ri = min(450, 150) = 150, every straight 400 + 450 - 550 = 450 - 150 = 300. The plate corner of end A
// stands at h = 400 + 465 - 15 = 850; the outline starts 8 above it on the seam line.
TEST_F(Erubo_Flat_Test, RoundedCornersGiveTheirStreamsAndArea) {
  Plan_R(150, 550);
  Cuts_None();
  Hira(1);
  // Outer straight A, the outer arc on the seam radius 558 about the centre 558 below, outer straight B
  // down to the end line; end B's flange (15, the seam 8 at the outer corner, the return 5, the 400 run,
  // the inner seam 6 at the inner corner); inner straight B up on the inner seam line, the inner arc on
  // the seam radius 150 - 6 = 144, inner straight A back to x = 0; end A with its inner corner first.
  const Entries outline{99, 4, 0, 858,                                                      //
                        1, 300, 0, 3, 558, -558, 0, -558, 1, 0, -300,                      //
                        1, 0, -15, 1, -8, 0, 1, 0, -5, 3073, -400, 0, 1, 0, 5, 1, -6, 0, 1, 0, 15,  //
                        1, 0, 300, 2, -144, 144, -144, 0, 1, -300, 0,                       //
                        1, -15, 0, 1, 0, 6, 1, -5, 0, 3073, 0, 400, 1, 5, 0, 1, 0, 8, 1, 15, 0,    //
                        253};
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), outline);
  // The plate itself from the corner of end A, the end-B line and its strip 15 deep, the inner edge,
  // the end-A line and its strip back to the corner.
  const Entries kei{99, 4, 0, 850,                                                     //
                    1, 300, 0, 3, 550, -550, 0, -550, 1, 0, -300,                      //
                    1, -400, 0, 20, 400, 0, 1, 0, -15, 1, -400, 0, 1, 0, 15,           //
                    1, 0, 300, 2, -150, 150, -150, 0, 1, -300, 0,                      //
                    1, 0, 400, 20, 0, -400, 1, -15, 0, 1, 0, 400, 1, 15, 0, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253}));
  EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 1).closed);

  // Chord polygon 850² - 450² - 550²/2 + 150²/2 = 380000 mm²; the outer segment (π/4 - 1/2)·550² =
  // 86332.94 and the inner one 6421.46, each kept to 1e-5 m²; the strips 2 × 400 × 15.
  EXPECT_NEAR(Kind_Now[9], 0.38 + 0.08633 - 0.00642 + 0.012, 1e-12);
  // The textbook plate: the L less the outer corner outside its arc, plus the fillet of the inner one.
  const double exact = (850 * 850 - 450 * 450 - Corner(550) + Corner(150) + 2 * 400 * 15) / 1e6;
  EXPECT_NEAR(Kind_Now[9], exact, 1e-5);
  EXPECT_EQ(Kind_Now[10], 0);

  // The bottom plate of the same piece is the same plate; its area goes to plate 2.
  Hira(2);
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt, static_cast<double>(outline.size())), outline);
  EXPECT_DOUBLE_EQ(Kind_Now[10], Kind_Now[9]);
  Expect_Plate_Groups(2);
}

// The end of a contour walked with a tolerance: seam edges along slanted lines are turned in steps kept
// to six decimals.
bool Closes(const Entries& s, std::size_t at, double tol) {
  const Contour_Walk w = Walk_Contour(s, at);
  return Dist(w.points.front(), w.points.back()) < tol;
}
// The net move of an inner-shape group: the plate's lines start and end at the corner of end A.
std::pair<double, double> Kei_Net(const Entries& s) {
  double x = 0, y = 0;
  for (std::size_t i = 4; i < s.size() && s[i] != 254;) {
    x += s[i + 1];
    y += s[i + 2];
    i += (s[i] == 2 || s[i] == 3) ? 5 : 3;
  }
  return {x, y};
}

// The corner kinds on the same legs, each with the cut kinds the edge cut step gives a flat plate of that
// kind; areas worked out from the plan: the L of 850² - 450² = 520000 with its corners, plus the strips
// 12000.
TEST_F(Erubo_Flat_Test, CornerKindsCloseWithTheirAnglesAndAreas) {
  struct Case {
    const char* shape;
    double R1, R2;
    double outTaper, inTaper;  // outer taper legs (both), inner straights before the taper (both)
    double angle1, angle2;     // corner angles left for the inner edge
    double extA, extB;
    double area, exact;        // m²: as the development rounds it, and the textbook plate
  };
  const double d45 = 180 - 45;
  const Case cases[] = {
      // Sharp corners: the L and its strips.
      {"ｴﾙﾎﾞ", 0, 0, 0, -1, 90, 90, 0, 0, 0.532, 0.532},
      // Outer taper of 300 on both legs: the triangle 300²/2 off the corner; the inner fillet of 150.
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 300, -1, 0, 0, 0, 0, 0.52 - 0.045 + 0.01125 - 0.00642 + 0.012,
       (520000 - 45000 + Corner(150) + 12000) / 1e6},
      // Inner straights of 100 before the taper line (350, 350), and the outer arc of 550.
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 550, 0, 100, d45, d45, 0, 0, 0.52 - 0.15125 + 0.06125 + 0.08633 + 0.012,
       (520000 - Corner(550) + 61250 + 12000) / 1e6},
      // Both tapers: the outer triangle off, the inner one on.
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 300, 100, d45, d45, 0, 0, 0.52 - 0.045 + 0.06125 + 0.012,
       (520000 - 45000 + 61250 + 12000) / 1e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Lists_Empty();
    Kind_Now = {};
    Shape(c.shape);
    Plan_R(c.R1, c.R2);
    Cuts_None();
    const bool outer_taper = c.outTaper > 0, inner_taper = c.inTaper >= 0;
    if (outer_taper) {
      Erubo_OutTaperLegA = Erubo_OutTaperLegB = c.outTaper;
      Erubo_OutTaperLen = std::hypot(c.outTaper, c.outTaper);
      Erubo_Ro = 0;
      Erubo_OutStraightA = Erubo_OutStraightB = 850 - c.outTaper;
      ErCut_OutA_E = ErCut_OutArc_S = ErCut_OutArc_E = ErCut_OutB_S = "ハゼ勾配カット";
    } else if (c.R2 == 0) {
      ErCut_OutA_E = ErCut_OutB_S = "ハゼコーナーカット";
    }
    if (inner_taper) {
      Erubo_Ri = 0;
      Erubo_TaperLegA = Erubo_TaperLegB = Erubo_InStraightA = Erubo_InStraightB = c.inTaper;
      Erubo_TaperLen = std::hypot(450 - c.inTaper, 450 - c.inTaper);
      ErCut_InArc_S = ErCut_InArc_E = "ハゼ勾配カット";
      if (c.inTaper > 0) {
        ErCut_InB_E = ErCut_InA_S = "ハゼ勾配カット";
      } else {
        ErCut_InB_S = ErCut_InB_E = ErCut_InA_S = ErCut_InA_E = "";
        ErCut_EndB_In = ErCut_EndA_In = "ハゼ勾配カット";
      }
    } else if (c.R1 == 0) {
      ErCut_InB_E = ErCut_InA_S = "ハゼ勾配カット";
    }
    Hira(1);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    EXPECT_TRUE(Closes(s, 1, 1e-5));
    const Entries k = Stream(Kei_List, Kei_Cnt);
    const auto net = Kei_Net(k);
    EXPECT_NEAR(net.first, 0, 1e-9);
    EXPECT_NEAR(net.second, 0, 1e-9);
    EXPECT_DOUBLE_EQ(Edge_Angle1, c.angle1);
    EXPECT_DOUBLE_EQ(Edge_Angle2, c.angle2);
    EXPECT_DOUBLE_EQ(Erubo_ExtA, c.extA);
    EXPECT_DOUBLE_EQ(Erubo_ExtB, c.extB);
    EXPECT_NEAR(Kind_Now[9], c.area, 1e-9);
    EXPECT_NEAR(Kind_Now[9], c.exact, 1e-5);
  }
}

// Every corner kind closes with the cut kinds the edge cut step gives it: flat, and dropping where the
// plate is still developed flat, with square or (S ears) slope cuts at the connection corners, and with
// an inner flange at either end. A cut corner meets its connection edge at the plate corner, an uncut one
// on the seam line, so the contour returns to its start in every case; the plate lines still run round
// the plate back to the corner of end A.
TEST_F(Erubo_Flat_Test, EveryCornerKindClosesWithTheCutStepsKinds) {
  struct Case {
    const char* shape;
    double R1, R2;
    double outTaper, inTaper;  // outer taper legs (both; 0 none), inner straights before the taper (-1 none)
  };
  const Case cases[] = {
      {"ｴﾙﾎﾞ", 150, 550, 0, -1},     {"ｴﾙﾎﾞ", 0, 0, 0, -1},        {"ｴﾙﾎﾞ", 150, 0, 0, -1},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 300, -1}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 550, 0, 100}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 550, 0, 0},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 300, 100}, {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 300, 0},
  };
  for (const Case& c : cases) {
    for (const double drop : {0.0, 120.0}) {
      for (const int16_t ears : {int16_t{1}, int16_t{2}}) {
        for (const char* inner_fg_end : {"", "1", "2"}) {
          SCOPED_TRACE(std::string(c.shape) + " R1 " + std::to_string(c.R1) + " R2 " + std::to_string(c.R2) +
                       " inner taper " + std::to_string(c.inTaper) + " drop " + std::to_string(drop) +
                       " ears " + std::to_string(ears) + " 内FG at end " + inner_fg_end);
          Lists_Empty();
          Shape(c.shape);
          Plan_R(c.R1, c.R2);
          if (c.outTaper > 0) {
            Erubo_OutTaperLegA = Erubo_OutTaperLegB = c.outTaper;
            Erubo_OutTaperLen = std::hypot(c.outTaper, c.outTaper);
            Erubo_Ro = 0;
            Erubo_OutStraightA = Erubo_OutStraightB = 850 - c.outTaper;
          }
          if (c.inTaper >= 0) {
            Erubo_Ri = 0;
            Erubo_TaperLegA = Erubo_TaperLegB = Erubo_InStraightA = Erubo_InStraightB = c.inTaper;
            Erubo_TaperLen = std::hypot(450 - c.inTaper, 450 - c.inTaper);
          }
          Mimi_Set[1] = ears;
          Entered_Joint(1, std::string(inner_fg_end) == "1" ? Word_In_FG : "FG");
          Entered_Joint(2, std::string(inner_fg_end) == "2" ? Word_In_FG : "FG");
          Part_Block[52] = drop;
          Edge_CutKind_Clear();
          Erubo_EdgeCut_Set(Part_View, "Ten");
          Hira(1);
          EXPECT_TRUE(Closes(Stream(Outline_List, Outline_Cnt), 1, 1e-5));
          // The outline starts where its first seam does, with the plate lines on the corner of end A
          // (850): on the seam line 8 above it when that corner is uncut, on the corner when it is cut.
          EXPECT_EQ(Kei_List[3], 850);
          EXPECT_EQ(Outline_List[3], ErCut_EndA_Out == "カットなし" ? 858 : 850);
          const auto net = Kei_Net(Stream(Kei_List, Kei_Cnt));
          EXPECT_NEAR(net.first, 0, 1e-9);
          EXPECT_NEAR(net.second, 0, 1e-9);
        }
      }
    }
  }
}

// Ears on the seam and connection straights of 30 beside flanges of 15: the sharp-cornered elbow dropping
// 120 meets its ends slope-cut, the FG tabs there stand on eared steps, and the plate still closes.
TEST_F(Erubo_Flat_Test, EaredSlopeCutEndsCloseWithLongStraights) {
  Plan_R(0, 0);
  TyokuSun_W1 = TyokuSun_W2 = 30;
  Mimi_Set[1] = 2;
  Part_Block[52] = 120;
  Edge_CutKind_Clear();
  Erubo_EdgeCut_Set(Part_View, "Ten");
  EXPECT_EQ(ErCut_EndA_Out == "ハゼ勾配カット" || ErCut_EndA_In == "ハゼ勾配カット" ||
                ErCut_EndB_Out == "ハゼ勾配カット" || ErCut_EndB_In == "ハゼ勾配カット",
            true);
  Hira(1);
  EXPECT_TRUE(Closes(Stream(Outline_List, Outline_Cnt), 1, 1e-5));
}

// A double taper whose inner taper spans the whole inner edge meets both ends at the angle of the taper
// line: the corner values handed to the connection edges are 45 and 45 on equal legs, and on legs of
// 450 and 300 atan(300/450) and atan(450/300), adding up to 90.
TEST_F(Erubo_Flat_Test, InnerTaperOverTheWholeEdgeGivesTheEndCorners) {
  Shape("両ﾃｰﾊﾟｰｴﾙﾎﾞ");
  for (double legB : {450.0, 300.0}) {
    SCOPED_TRACE(legB);
    Lists_Empty();
    Plan_R(0, 0);
    Cuts_None();
    Erubo_LegB = legB;
    Erubo_InStraightA = Erubo_InStraightB = 0;
    Erubo_TaperLen = std::hypot(450, legB);
    ErCut_InArc_S = ErCut_InArc_E = ErCut_EndB_In = ErCut_EndA_In = "ハゼ勾配カット";
    Hira(1);
    EXPECT_NEAR(Erubo_ExtA, std::atan(legB / 450) * 180 / PI, 1e-12);
    EXPECT_NEAR(Erubo_ExtB, std::atan(450 / legB) * 180 / PI, 1e-12);
    EXPECT_NEAR(Erubo_ExtA + Erubo_ExtB, 90, 1e-12);
  }
}

// An outer taper on unequal legs (300 along leg A, 100 along leg B) still closes, and its triangle
// 300 × 100 / 2 is what the corner loses.
TEST_F(Erubo_Flat_Test, UnequalOuterTaperLegs) {
  Shape("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
  Plan_R(150, 0);
  Cuts_None();
  Erubo_OutTaperLegA = 300;
  Erubo_OutTaperLegB = 100;
  Erubo_OutTaperLen = std::hypot(300, 100);
  Erubo_OutStraightA = 550;
  Erubo_OutStraightB = 750;
  ErCut_OutA_E = ErCut_OutArc_S = ErCut_OutArc_E = ErCut_OutB_S = "ハゼ勾配カット";
  Hira(1);
  EXPECT_TRUE(Closes(Stream(Outline_List, Outline_Cnt), 1, 1e-5));
  // Polygon: 850² - 450² less the taper triangle 300 × 100 / 2, the inner fillet, the strips.
  EXPECT_NEAR(Kind_Now[9], (520000 - 15000 + Corner(150) + 12000) / 1e6, 1e-5);
}

// End 2 closed by a wrap-around plate: end A is a seam edge marked as both edge kinds (3073), the first
// outer and last inner cut become corner cuts, the inner straights take the plain single seam, and the
// inner-shape and rib lines start on the seam line. A wrap in three parts keeps end B's inner corner and
// the inner seams.
TEST_F(Erubo_Flat_Test, ClosedSecondEndMakesEndAASeamEdge) {
  Plan_R(150, 550);
  Cuts_None();
  Entered_Joint(2, Word_Close);
  TumaIta_Bunkatu = 1;
  Hira(1);
  EXPECT_EQ(ErCut_OutA_S, "ハゼコーナーカット");
  EXPECT_EQ(ErCut_InA_E, "ハゼコーナーカット");
  EXPECT_EQ(ErCut_EndA_Out, "ハゼコーナーカット");
  EXPECT_EQ(ErCut_EndA_In, "ハゼコーナーカット");
  const Entries s = Stream(Outline_List, Outline_Cnt);
  EXPECT_TRUE(Closes(s, 1, 1e-9));
  // The inner arc on the single seam line: 150 - 8.
  const Entries arc{2, -142, 142, -142, 0};
  EXPECT_NE(std::search(s.begin(), s.end(), arc.begin(), arc.end()), s.end());
  // End A's run along +y, both marks.
  int runs = 0;
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == 3073 && s[i + 1] == 0 && s[i + 2] > 0) ++runs;
  EXPECT_EQ(runs, 1);
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(kei[3], 858);

  // In three parts: end B has its inner corner on the inner seam, and so do the inner straights.
  Lists_Empty();
  Cuts_None();
  TumaIta_Bunkatu = 3;
  Hira(1);
  const Entries s3 = Stream(Outline_List, Outline_Cnt);
  EXPECT_TRUE(Closes(s3, 1, 1e-9));
  const Entries arc3{2, -144, 144, -144, 0};
  EXPECT_NE(std::search(s3.begin(), s3.end(), arc3.begin(), arc3.end()), s3.end());
}

// An inner flange at end 2 starts the outline on the plate corner and slopes the cuts at end A; one at
// end 1 slopes the cuts at end B.
TEST_F(Erubo_Flat_Test, InnerFlangeEndsSlopeTheirCorners) {
  Plan_R(150, 550);
  Cuts_None();
  Entered_Joint(2, Word_In_FG);
  Hira(1);
  EXPECT_EQ(Outline_List[3], 850);
  EXPECT_EQ(ErCut_OutA_S, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_InA_E, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndA_Out, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndA_In, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndB_Out, "カットなし");

  Lists_Empty();
  Cuts_None();
  Entered_Joint(2, "FG");
  Entered_Joint(1, Word_In_FG);
  Hira(1);
  EXPECT_EQ(Outline_List[3], 858);
  EXPECT_EQ(ErCut_OutB_E, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_InB_S, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndB_Out, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndB_In, "ハゼ勾配カット");
  EXPECT_EQ(ErCut_EndA_Out, "カットなし");
}

// A branch piece whose end B runs into the branch's end plate: on the bottom plate end B is that plate's
// edge, 400 long and marked as both edge kinds, with the extension of its side (抱き合せ 7 for A, 9 for B)
// below the straight of 15; the top plate keeps its connection edge.
TEST_F(Erubo_Flat_Test, BranchPiecesTakeTheEndPlateEdgeOnTheirBottomPlate) {
  Mata23_Set.抱き合せ部_S = 7;
  Mata23_Set.抱き合せ部_W = 9;
  struct Case {
    const char* shape;
    const char* tate;
    const char* lr2;
    int16_t piece;
    double bottom_ext;  // 0: a connection edge on the bottom plate too
  };
  const Case cases[] = {
      {"２又_R-S", "横", "右", 1, 0},      {"２又_R-S", "立上げ", "右", 1, 9}, {"２又_R-S", "立下げ", "左", 1, 9},
      {"２又_R-R", "横", "右", 1, 0},      {"２又_R-R", "立上げ", "右", 1, 9}, {"２又_R-R", "立上げ", "右", 2, 0},
      {"２又_R-R", "立下げ", "左", 1, 0},  {"２又_R-R", "立下げ", "左", 2, 7},
  };
  const Entries end_plate_run{3073, -400, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.tate + " " + c.lr2 + " piece " + std::to_string(c.piece));
    Entered_Shape(c.shape);
    Tenkai_Shape = "ｴﾙﾎﾞ";
    Muki_Tate = c.tate;
    Muki_LR2 = c.lr2;
    Part_Count[1] = c.piece;
    for (int16_t plate : {1, 2}) {
      Lists_Empty();
      Plan_R(150, 550);
      Cuts_None();
      Hira(plate);
      const Entries s = Stream(Outline_List, Outline_Cnt);
      const bool tuma = plate == 2 && c.bottom_ext > 0;
      // The end-plate edge: over the seam 8 at the outer corner, down the straight and the extension,
      // along the end, back up.
      const Entries tuma_edge{1, -8, 0, 1, 0, -15, 1, 0, -c.bottom_ext, 3073, -400, 0, 1, 0, c.bottom_ext, 1, 0, 15};
      EXPECT_EQ(std::search(s.begin(), s.end(), tuma_edge.begin(), tuma_edge.end()) != s.end(), tuma);
      EXPECT_NE(std::search(s.begin(), s.end(), end_plate_run.begin(), end_plate_run.end()), s.end());
    }
  }
}

// A direction that gives end B no edge would leave the plate open: the development stops, naming the
// piece, before anything is written.
TEST_F(Erubo_Flat_Test, EndBWithoutAnEdgeIsADevelopmentError) {
  Plan_R(150, 550);
  Cuts_None();
  Entered_Shape("２又_R-R");
  Muki_Tate = "立上げ";
  Muki_LR2 = "右";
  Part_Count[1] = 3;
  EXPECT_THROW(Hira(1), Tenkai_Error);
  Muki_Tate = "";
  Part_Count[1] = 1;
  EXPECT_THROW(Hira(2), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
  EXPECT_EQ(Kei_Cnt, 0);
}

// Ribs run across the plate between the stations of the outer and the inner edge, drawn alternately from
// each edge, the pen moving by each edge's station steps: station 1 at 200 along straight A (outer
// (200, 850), inner (200, 450)), station 2 further on (outer (700, 700), inner (400, 400)).
TEST_F(Erubo_Flat_Test, RibLinesRunBetweenTheStations) {
  Plan_R(150, 550);
  Cuts_None();
  Rib_Ari = -1;
  Erubo_RibCount = 2;
  Erubo_RibOut[1] = {200, 850, 200, 0, 200};
  Erubo_RibOut[2] = {700, 700, 500, -150, 800};
  Erubo_RibIn[1] = {200, 450, 200, 0, 200};
  Erubo_RibIn[2] = {400, 400, 200, -50, 450};
  Hira(1);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt),
            (Entries{99, 99, 4, 0, 850, 4, 200, 0, 10, 0, -400, 4, 200, -50, 10, 300, 300, 253}));

  // Outer taper kinds and a sharp outer corner draw no ribs.
  for (const char* shape : {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}) {
    Lists_Empty();
    Shape(shape);
    Hira(1);
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253})) << shape;
  }
}

// The top plate of an elbow turning right measures its openings from the other side (X2), the bottom
// plate of one turning left likewise; both from the connection lines, 15 in from the end lines.
TEST_F(Erubo_Flat_Test, OpeningsTakeTheirSideByDirection) {
  Plan_R(150, 550);
  Kaikou_List[1][0] = {1, "丸", 100, 200, 300, 200, 50, 50, 2, 1, 0};
  Kaikou_List[2][0] = {2, "丸", 120, 220, 320, 220, 50, 50, 2, 1, 0};
  struct Case {
    const char* lr;
    int16_t plate;
    double x, y;
  };
  const Case cases[] = {{"左", 1, 85, 185}, {"右", 1, 285, 185}, {"左", 2, 305, 205}, {"右", 2, 105, 205}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lr) + " plate " + std::to_string(c.plate));
    Lists_Empty();
    Cuts_None();
    Muki_LR = c.lr;
    Hira(c.plate);
    EXPECT_EQ(Outline_List[1], 5);
    EXPECT_EQ(Outline_List[2], c.x);
    EXPECT_EQ(Outline_List[3], c.y);
  }
}

// The flat plates of every kind, top and bottom of one piece, stored and drawn through the window.
TEST_F(Erubo_Flat_Test, PicturesOfTheFlatPlates) {
  struct Case {
    const char* shape;
    double R1, R2;
  };
  for (const Case& c : {Case{"ｴﾙﾎﾞ", 150, 550}, Case{"ｴﾙﾎﾞ", 0, 0}, Case{"ｴﾙﾎﾞ", 150, 0}}) {
    Shape(c.shape);
    Plan_R(c.R1, c.R2);
    Rib_Ari = -1;
    Erubo_RibCount = 2;
    Erubo_RibOut[1] = {200, 850, 200, 0, 200};
    Erubo_RibIn[1] = {200, 450, 200, 0, 200};
    Erubo_RibOut[2] = {850, 200, 650, -650, 1500};
    Erubo_RibIn[2] = {450, 200, 250, -250, 700};
    Part_Next();
    for (int16_t plate : {1, 2}) {
      Cuts_None();
      if (c.R2 == 0) ErCut_OutA_E = ErCut_OutB_S = "ハゼコーナーカット";
      if (c.R1 == 0) ErCut_InB_E = ErCut_InA_S = "ハゼ勾配カット";
      Hira(plate);
    }
    Part_Close(Part_View);
    Picture("erubo_flat_R" + std::to_string(static_cast<int>(c.R1)) + "_" + std::to_string(static_cast<int>(c.R2)));
  }
}

}  // namespace mrx6::erubo_flat_test
