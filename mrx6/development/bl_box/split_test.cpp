#include "mrx6/development/bl_box/split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/bl_box/bl_box6.h"
#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

const std::string Single = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Double = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";

// A box W1 600, H1 300, L1 2000 with a collar 400 × 100 × 1700, F1 = 80 (shoulders w = 80 and
// t = 600 - 400 - 80 = 120) and F2 = 120 (E = 2000 - 1700 - 120 = 180), fold margin 15; three pieces of
// 700, 600 and 700. The joints are the fixture's FG ends (flange 15, return R1 = 5) on a single seam of
// 8: at a square-cut corner a joint's tab stands out over that allowance and back, so it spans its edge
// alone and the end pieces, with a joint at one end only, close as well as the middle ones.
class BL6_Split_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Shape("BL6面ﾎﾞｯｸｽ分割");
    Entered_Sizes[16] = 15;
    Box(80, 120, 1700, 700, 700, 600);
    Bunkatu_Su[0] = 3;
    HazeSiro_S = 8;
  }
  // The entered sizes, and the development sizes the part set-up makes of them for the plates built
  // without one.
  void Box(double F1, double F2, double L2, double C1, double C2, double C3) {
    auto& z = Entered_Sizes;
    z[0] = 600, z[1] = 300, z[2] = 400, z[3] = 100, z[8] = F1, z[9] = F2, z[12] = 2000, z[13] = L2;
    z[31] = C1, z[32] = C2, z[33] = C3;
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  static void Fresh() {
    Lists_Empty();
    Kind_Now = {};
  }
  static void Run(int16_t pattern) {
    BLBox_Itadori = pattern;
    Shape_Name = "BL6面ﾎﾞｯｸｽ分割";
    Tenkai_Call_Item();
  }
  // The stored lists of part p.
  static std::vector<double> Stored(const Tenkai_Item_Stream& s, int p, double last) {
    std::vector<double> v;
    for (int i = 0; i <= static_cast<int>(last); ++i) v.push_back(s(p, i));
    return v;
  }
  static void Opening(int16_t face, int16_t n, const char* kind, double X, double Y, double W, double H) {
    Kaikou_List[static_cast<std::size_t>(face)][static_cast<std::size_t>(n)] = {face, kind, X, Y, 0, 0, W, H, 1, 0, 0};
  }
};

TEST_F(BL6_Split_Test, MiddlePieceSleevesAndTheirAreas) {
  // Pattern 2: the t-side plate round fold 15, H2 100, t 120 and H1 300 (girth 535), the W1 plate, the
  // w-side plate round H1, w 80, H2 and fold (girth 495), each 600 long.
  Fresh();
  BL6Bun_MiddlePlates(Part_View, 700, 3, Single, Double, 15);
  const Entries kei{99, 4, 0, 0, 1, 0, 535, 1, 600, 0, 1, 0, -535, 1, -600, 0,
                    20, 0, 15, 1, 600, 0, 20, 0, 100, 1, -600, 0, 20, 0, 120, 1, 600, 0, 20, 0, 300, 1, -600, 0,
                    1, 0, -535, 254,
                    99, 4, 0, 0, 1, 0, 600, 1, 600, 0, 1, 0, -600, 1, -600, 0, 254,
                    99, 4, 0, 0, 1, 0, 495, 1, 600, 0, 1, 0, -495, 1, -600, 0,
                    20, 0, 300, 1, 600, 0, 20, 0, 80, 1, -600, 0, 20, 0, 100, 1, 600, 0, 20, 0, 15, 1, -600, 0,
                    1, 0, -495, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_NEAR(Kind_Now[9], 0.321, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.36, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.297, 1e-12);

  // Pattern 1: one plate round the whole girth 2·15 + 2·100 + 120 + 2·300 + 600 + 80 = 1630; its eight
  // fold lines stop one fold margin below the top.
  Fresh();
  BL6Bun_MiddlePlates(Part_View, 700, 1, Single, Double, 15);
  const Entries wrap{99, 4, 0, 0, 1, 0, 1630, 1, 600, 0, 1, 0, -1630, 1, -600, 0,
                     20, 0, 15, 1, 600, 0, 20, 0, 100, 1, -600, 0, 20, 0, 120, 1, 600, 0, 20, 0, 300, 1, -600, 0,
                     20, 0, 600, 1, 600, 0, 20, 0, 300, 1, -600, 0, 20, 0, 80, 1, 600, 0, 20, 0, 100, 1, -600, 0,
                     1, 0, -1615, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), wrap);
  EXPECT_NEAR(Kind_Now[9], 0.978, 1e-12);
  EXPECT_EQ(Kind_Now[10], 0);

  // The joint tabs at both ends of a middle piece step out over the single-seam allowance and back at
  // each square-cut corner, so its plates close in either plate taking.
  for (int16_t a : {1, 3}) {
    Fresh();
    BL6Bun_MiddlePlates(Part_View, 700, a, Single, Double, 15);
    const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
    for (std::size_t st : Plate_Starts(o)) EXPECT_TRUE(Walk_Contour(o, st).closed);
  }

  // Any other plate count draws nothing.
  Fresh();
  BL6Bun_MiddlePlates(Part_View, 700, 2, Single, Double, 15);
  EXPECT_EQ(Outline_Cnt, 0);
  EXPECT_EQ(Kind_Now[9], 0);
}

TEST_F(BL6_Split_Test, FirstAndLastPiecePlatesCloseTheBoxEnds) {
  // First piece, pattern 2: the t-side plate starts at (F2, 0) = (120, 0); its collar part runs 700 - 120
  // = 580, its box wall the whole 700; the shoulder is crossed by 115 along the collar top and a slant
  // 5 along. Area 700·520 less the collar's set-back 120·100 and the chamfer 5·120/2, plus the fold strip
  // 580·15: 351 700 + 8 700 mm².
  Fresh();
  BL6Bun_EndPlates(Part_View, 0, 3, Single, Double, 15, "左");
  const Entries kei_first{99, 4, 120, 0, 1, 0, 100, 1, -115, 0, 1, -5, 120, 1, 0, 300, 1, 700, 0, 1, 0, -520,
                          1, -580, 0, 20, 0, 100, 1, 580, 0, 20, 0, 120, 1, -700, 0, 20, 0, 300, 1, 700, 0,
                          20, -580, -520, 254,
                          99, 4, 0, 0, 1, 0, 600, 1, 700, 0, 1, 0, -600, 1, -700, 0, 254,
                          99, 4, 0, 0, 1, 0, 300, 1, 5, 80, 1, 115, 0, 1, 0, 100, 1, 580, 0, 1, 0, -480, 1, -700, 0,
                          20, 0, 300, 1, 700, 0, 20, 0, 80, 1, -580, 0, 20, -120, -380, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei_first);
  EXPECT_NEAR(Kind_Now[10], 0.3604, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.42, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (700 * 480 - 120 * 100 - 200 + 580 * 15) / 1e6, 1e-12);

  // Last piece: joint at the left, the end shoulder E = 180 at the right.
  Fresh();
  BL6Bun_EndPlates(Part_View, 1300, 3, Single, Double, 15, "右");
  const Entries kei_last_t{99, 4, 0, 0, 1, 0, 520, 1, 700, 0, 1, 0, -300, 1, -5, -120, 1, -175, 0, 1, 0, -100,
                           1, -520, 0, 20, 0, 100, 1, 520, 0, 20, 180, 120, 1, -700, 0, 20, 0, -220, 254};
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(std::vector<double>(kei.begin(), kei.begin() + static_cast<long>(kei_last_t.size())), kei_last_t);
  EXPECT_NEAR(Kind_Now[10], (700 * 520 - 180 * 100 - 300 + 520 * 15) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (700 * 480 - 180 * 100 - 200 + 520 * 15) / 1e6, 1e-12);

  // A side other than the two ends draws nothing.
  Fresh();
  BL6Bun_EndPlates(Part_View, 0, 3, Single, Double, 15, "中");
  EXPECT_EQ(Outline_Cnt, 0);
}

TEST_F(BL6_Split_Test, EndWallsOfTheFirstAndLastPiece) {
  // End 1: A = F1 = 80, B = 120, C = F2 = 120; end 2: A = 120, B = 80, C = E = 180. Wall 600·300, collar
  // end 400·100, shoulder (400 + 600)/2·C, fold strip 400·15.
  Fresh();
  BL6Bun_EndWall(Part_View, Single, 15, 1);
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt),
            (Entries{99, 4, 80, 0, 1, 0, 100, 1, -80, 120, 1, 0, 300, 1, 600, 0, 1, 0, -300, 1, -120, -120, 1, 0, -100,
                     1, -400, 0, 20, 0, 100, 1, 400, 0, 20, 120, 120, 1, -600, 0, 20, 80, -220, 254}));
  EXPECT_NEAR(Kind_Now[9], 0.286, 1e-12);
  const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
  EXPECT_EQ(o, (Entries{99, 4, 80, 0, 1, 0, 100, 1, -80, 120, 1, 0, 300, 3073, 600, 0, 1, 0, -300, 1, -120, -120,
                        1, 0, -100, 1, 0, -15, 3073, -400, 0, 1, 0, 15, 253}));
  Fresh();
  BL6Bun_EndWall(Part_View, Single, 15, 2);
  EXPECT_NEAR(Kind_Now[9], 0.316, 1e-12);

  // Flush with the box start (F2 = 0) and the collar against the side (F1 = 0): the shoulder edges are
  // seam edges along the wall's top, the left one absent (A = 0), the right one B = 200 long.
  Box(0, 0, 1700, 700, 700, 600);
  Fresh();
  BL6Bun_EndWall(Part_View, Single, 15, 1);
  const std::vector<double> flush = Stream(Outline_List, Outline_Cnt);
  EXPECT_EQ(flush, (Entries{99, 4, 0, 0, 1, 0, 100, 1, 0, 300, 3073, 600, 0, 1, 0, -300, 1, -200, 0, 1, 0, -100,
                            1, 0, -15, 3073, -400, 0, 1, 0, 15, 253}));
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Edge_Angle2, 180);
}

TEST_F(BL6_Split_Test, ThreePiecesDevelopAsThreeParts) {
  Run(2);
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 3);
  // The view scale for W1 = 600.
  EXPECT_EQ(View_Scale, Preview_Scale(600, 0));
  const int plates[] = {0, 4, 3, 4};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const std::vector<double> outline = Stored(Item_Zahyou, p, Item_Zahyou_Last[static_cast<std::size_t>(p)]);
    EXPECT_EQ(outline[0], 98);
    const std::vector<std::size_t> starts = Plate_Starts(outline);
    ASSERT_EQ(static_cast<int>(starts.size()), plates[p]);
    for (std::size_t s : starts) EXPECT_TRUE(Walk_Contour(outline, s).closed);
    EXPECT_EQ(Groups(Stored(Item_Rib, p, Item_Rib_Last[static_cast<std::size_t>(p)])), plates[p]);
    EXPECT_EQ(Groups(Stored(Item_Ori, p, Item_Ori_Last[static_cast<std::size_t>(p)])), plates[p]);
    EXPECT_EQ(Item_Kind[static_cast<std::size_t>(p)][9 + static_cast<std::size_t>(plates[p])], 0);
  }
  // Stored to the hundredth: the first piece 0.286, 0.3604, 0.42, 0.3325; the middle 0.321, 0.36, 0.297.
  EXPECT_NEAR(Item_Kind[1][9], 0.29, 1e-9);
  EXPECT_NEAR(Item_Kind[1][10], 0.36, 1e-9);
  EXPECT_NEAR(Item_Kind[1][11], 0.42, 1e-9);
  EXPECT_NEAR(Item_Kind[2][9], 0.32, 1e-9);
  EXPECT_NEAR(Item_Kind[2][11], 0.30, 1e-9);
}

// Every plate of every piece closes for set-backs on both sides of 0 and of 5 and shoulders on both
// sides of the joint threshold 30, in all three patterns, without box seam allowances and with a shop's
// (body and joining seams 6 single, 10 double).
TEST_F(BL6_Split_Test, EveryPieceClosesForEverySetBackAndShoulder) {
  struct Case {
    double F1, F2, L2;  // t = 200 - F1, E = 2000 - L2 - F2
  } cases[] = {{80, 120, 1700}, {0, 0, 2000}, {170.1, 3, 1994}, {170, 5, 1990}, {80, 5.1, 1989.8}, {150, 0, 1700},
               {80, 200, 1800}};
  for (const double box_s : {0.0, 6.0}) {
    for (const Case& c : cases) {
      BoxHazeSiro_S = TunagiHazeSiro_S = box_s;
      BoxHazeSiro_W = TunagiHazeSiro_W = box_s == 0 ? 0 : 10;
      for (int16_t pattern : {1, 2, 3}) {
        for (int16_t pieces : {2, 3, 4}) {
          SCOPED_TRACE("box seam " + std::to_string(box_s) + " F1 " + std::to_string(c.F1) + " F2 " +
                       std::to_string(c.F2) + " pattern " + std::to_string(pattern) + " pieces " +
                       std::to_string(pieces));
          Box(c.F1, c.F2, c.L2, 600, 600, pieces == 2 ? 0 : 800 / (pieces - 2));
          Bunkatu_Su[0] = pieces;
          Run(pattern);
          ASSERT_EQ(Tenkai_Error_Text, "");
          for (int p = 1; p <= pieces; ++p) {
            const std::vector<double> outline =
                Stored(Item_Zahyou, p, Item_Zahyou_Last[static_cast<std::size_t>(p)]);
            const std::vector<std::size_t> starts = Plate_Starts(outline);
            const bool end_piece = p == 1 || p == pieces;
            EXPECT_EQ(starts.size(), static_cast<std::size_t>((pattern == 1 ? 1 : 3) + (end_piece ? 1 : 0)));
            for (std::size_t s : starts) EXPECT_TRUE(Walk_Contour(outline, s).closed) << "piece " << p;
          }
        }
      }
    }
  }
}

// At a joint a shoulder of 30 or more is joined with the connection; below 30 it is a plain edge, and the
// box wall's joint edge ends square there.
TEST_F(BL6_Split_Test, ShoulderJoinedFromThirty) {
  for (double t : {30.0, 29.9}) {
    SCOPED_TRACE(t);
    Box(200 - t, 120, 1700, 700, 700, 600);
    Fresh();
    BL6Bun_MiddlePlates(Part_View, 700, 3, Single, Double, 15);
    const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
    // The plain t edge is one move (1, 0, t) after the collar wall (1, 0, 100).
    bool plain = false;
    for (std::size_t i = 0; i + 5 < o.size(); i += 1) {
      if (o[i] == 1 && o[i + 1] == 0 && o[i + 2] == 100 && o[i + 3] == 1 && o[i + 4] == 0 &&
          std::fabs(o[i + 5] - t) < 1e-9) {
        plain = true;
      }
    }
    EXPECT_EQ(plain, t < 30);
    for (std::size_t s : Plate_Starts(o)) EXPECT_TRUE(Walk_Contour(o, s).closed);
  }
}

// The unseamed lengths of the box unseamed pattern B (20 plain, 30 overlap-avoiding) go to the edges with
// the double body seam: with the single seam on the W1 plate (pattern 2) to the side plates, the
// overlap-avoiding one at their box-end edge's W1 corner; with the double (pattern 3) to the W1 plate.
TEST_F(BL6_Split_Test, UnseamedLengthsFollowTheDoubleSeam) {
  Tuma_Set.Boxハゼ抜きパターン = 2;
  Tuma_Set.ハゼ抜き長さ_W = 20, Tuma_Set.ハゼ抜き長さ_重ね回避_W = 30;
  BoxHazeSiro_W = 10;
  struct Case {
    int16_t pattern;
    const char* seam_s;
    const char* seam_r;
    // The first moves of the first piece's t-side box-end edge (0, 300) after the shoulder crossing, and
    // of the W1 plate's box-end edge (0, 600).
    Entries t_wall, w1_wall;
  } cases[] = {
      {2, "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ", "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", {1, 0, 270, 1, 0, 30}, {1, 0, 600}},
      {3, "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ", {1, 0, 300}, {1, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Fresh();
    BL6Bun_EndPlates(Part_View, 0, 3, c.seam_s, c.seam_r, 15, "左");
    const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
    const std::vector<std::size_t> starts = Plate_Starts(o);
    ASSERT_EQ(starts.size(), 3u);
    // t side: start, (0, 100), the shoulder's two steps, then the box-end edge.
    const std::size_t t_wall = starts[0] + 3 + 3 * 3;
    EXPECT_EQ(std::vector<double>(o.begin() + static_cast<long>(t_wall),
                                  o.begin() + static_cast<long>(t_wall + c.t_wall.size())),
              c.t_wall);
    const std::size_t w1 = starts[1] + 3;
    EXPECT_EQ(std::vector<double>(o.begin() + static_cast<long>(w1), o.begin() + static_cast<long>(w1 + c.w1_wall.size())),
              c.w1_wall);
  }
  // Without the double body seam's allowance nothing stays unseamed.
  BoxHazeSiro_W = 0;
  Fresh();
  BL6Bun_EndPlates(Part_View, 0, 3, Single, Double, 15, "左");
  const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
  const std::size_t t_wall = Plate_Starts(o)[0] + 3 + 3 * 3;
  EXPECT_EQ(std::vector<double>(o.begin() + static_cast<long>(t_wall), o.begin() + static_cast<long>(t_wall + 3)),
            (Entries{1, 0, 300}));
}

// The return margin of the joint decides the W1 plate's joint end and the collar walls at a joint on the
// right: a joint edge and covered walls with a margin, plain edges without one.
TEST_F(BL6_Split_Test, ReturnMarginShapesTheJointEnds) {
  for (double r1 : {5.0, 0.0}) {
    SCOPED_TRACE(r1);
    FG_Siro[1].FG_Kaesi = r1;
    Fresh();
    BL6Bun_MiddlePlates(Part_View, 700, 3, Single, Double, 15);
    const std::vector<double> o = Stream(Outline_List, Outline_Cnt);
    const std::vector<std::size_t> starts = Plate_Starts(o);
    ASSERT_EQ(starts.size(), 3u);
    // The W1 plate's first move: the joint's port cut rising from the corner, or the plain end (0, 600).
    const std::vector<double> first(o.begin() + static_cast<long>(starts[1] + 3),
                                    o.begin() + static_cast<long>(starts[1] + 6));
    if (r1 > 0) {
      EXPECT_EQ(first[0], 4097);
    } else {
      EXPECT_EQ(first, (Entries{1, 0, 600}));
    }
    for (std::size_t st : starts) EXPECT_TRUE(Walk_Contour(o, st).closed);
  }
}

TEST_F(BL6_Split_Test, OpeningsGoToThePieceThatHoldsThem) {
  // Face 1 (on the t-side plate at y = fold + H2 + t = 235 in a middle piece): a rectangle 200 × 100 at
  // X = 800 reaching exactly from the joint at 700 to 900, drawn on the middle piece at x = 800 - 700.
  Opening(1, 0, "四角", 800, 50, 200, 100);
  // Face 2: a circle at X = 1900 on the last piece (it starts at 1300): x = 600.
  Opening(2, 3, "丸", 1900, 300, 100, 100);
  Run(2);
  ASSERT_EQ(Tenkai_Error_Text, "");
  const std::vector<double> middle = Stored(Item_Zahyou, 2, Item_Zahyou_Last[2]);
  // After the part header and the plate's 99: the rectangle's mark at its left side's middle.
  EXPECT_EQ(std::vector<double>(middle.begin() + 2, middle.begin() + 6), (Entries{99, 5, 0, 235 + 50}));
  const std::vector<double> last = Stored(Item_Zahyou, 3, Item_Zahyou_Last[3]);
  bool circle = false;
  for (std::size_t i = 0; i + 4 < last.size(); ++i) {
    if (last[i] == 5 && last[i + 1] == 600 && last[i + 2] == 300 && last[i + 3] == 6 && last[i + 4] == 50) circle = true;
  }
  EXPECT_TRUE(circle);
  // The first piece carries none: each of its plates goes straight from its 99 to its start point.
  const std::vector<double> first = Stored(Item_Zahyou, 1, Item_Zahyou_Last[1]);
  for (std::size_t i = 2; i + 1 < first.size(); ++i) {
    if (first[i] == 99) {
      EXPECT_EQ(first[i + 1], 4);
    }
  }
}

TEST_F(BL6_Split_Test, DevelopmentErrors) {
  struct Case {
    const char* what;
    int16_t pattern, pieces;
    bool straddle;
    const char* names;  // a word the error names
    double r1 = 5;      // the return margin of the joint
  } cases[] = {
      {"an opening across the joint at 700", 2, 3, true, "面1の開口1"},
      {"one piece has no far end wall", 2, 1, false, "2枚以上"},
      // A negative margin would leave the collar walls of the joint out of the first piece's plates.
      {"negative return margin", 1, 3, false, "返しシロが -2 です", -2},
      // The kind buttons set 1 to 6 only; a stored value outside them names the split box.
      {"no such plate taking", 7, 3, false, "BL6面ﾎﾞｯｸｽ分割に板取り7はありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kaikou_List_Erase();
    if (c.straddle) Opening(1, 0, "四角", 700, 50, 200, 100);
    FG_Siro[1].FG_Kaesi = c.r1;
    Bunkatu_Su[0] = c.pieces;
    Run(c.pattern);
    EXPECT_NE(Tenkai_Error_Text.find(c.names), std::string::npos) << Tenkai_Error_Text;
    EXPECT_EQ(Item_Zahyou_Last[1], 0);
  }
}

// The collar made apart: the hole runs 120 to 1820 along the box, so the first piece's sleeve (0 to 700)
// keeps the band the hole lies in over its first 120, the middle one (700 to 1300) has none, the last
// (1300 to 2000) keeps it over its last 180. The girth round t 120, H1 300, W1 600, H1 300, w 80 and the
// band W2 400 is 1800; the sleeves with the end walls cover the box's surface less the hole.
TEST_F(BL6_Split_Test, CollarSeparatedPiecesAreSleevesWithTheirStretchOfTheHole) {
  Fresh();
  BL6Bun_BunriSleeve(Part_View, 0, 700, true, false, 10);
  const Entries kei{99, 4, 0, 0, 1, 0, 1800, 1, 120, 0, 1, 0, -400, 1, 580, 0, 1, 0, -1400, 1, -700, 0,
                    20, 0, 120, 1, 700, 0, 20, 0, 300, 1, -700, 0, 20, 0, 600, 1, 700, 0, 20, 0, 300, 1, -700, 0,
                    20, 0, -1320, 254};
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), kei);
  EXPECT_NEAR(Kind_Now[10], (700 * 1400 + 400 * 120) / 1e6, 1e-12);
  // The three sleeves and the two end walls 600 × 300: 2·(600·2000 + 600·300 + 2000·300) less the hole
  // 400·1700.
  BL6Bun_BunriSleeve(Part_View, 700, 600, false, false, 11);
  BL6Bun_BunriSleeve(Part_View, 1300, 700, false, true, 12);
  EXPECT_NEAR(Kind_Now[10] + Kind_Now[11] + Kind_Now[12] + 2 * 0.18, 3.28, 1e-12);

  for (int16_t pattern : {4, 5, 6}) {
    SCOPED_TRACE(pattern);
    Run(pattern);
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 3);
    // Piece 1: the start wall, the sleeve, the collar (round 2·(400 + 1700), 100 high and the fold strip
    // 15); piece 2: its sleeve; piece 3: the end wall and sleeve. The run keeps them to the hundredth.
    const double areas[3][3] = {{0.18, (700 * 1400 + 400 * 120) / 1e6, (4200 * 100 + 4200 * 15) / 1e6},
                                {600 * 1400 / 1e6, 0, 0},
                                {0.18, (700 * 1400 + 400 * 180) / 1e6, 0}};
    const int plates[3] = {3, 1, 2};
    for (int p = 1; p <= 3; ++p) {
      SCOPED_TRACE(p);
      const std::vector<double> outline = Stored(Item_Zahyou, p, Item_Zahyou_Last[static_cast<std::size_t>(p)]);
      const auto contours = Split_Contours(outline);
      EXPECT_EQ(contours.size(), static_cast<std::size_t>(plates[p - 1]));
      Expect_Contours_Closed(contours);
      EXPECT_EQ(Groups(Stored(Item_Rib, p, Item_Rib_Last[static_cast<std::size_t>(p)])), plates[p - 1]);
      EXPECT_EQ(Groups(Stored(Item_Ori, p, Item_Ori_Last[static_cast<std::size_t>(p)])), plates[p - 1]);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Item_Kind[static_cast<std::size_t>(p)][static_cast<std::size_t>(9 + k)], areas[p - 1][k], 0.005);
    }
  }

  // A collar out over the box's edge cannot be made apart.
  Box(300, 120, 1700, 700, 700, 600);  // t = 600 - 400 - 300 < 0
  Run(5);
  EXPECT_NE(Tenkai_Error_Text.find("カラー 400×1700（控え 300・120）がボックス面 600×2000 に収まらない"), std::string::npos) << Tenkai_Error_Text;
}

// The collar-separated pieces checked against the box in 3D: each sleeve folds at the four corners of the
// box's cross-section and runs its piece's length, the pieces together as long as the box; the band the
// hole lies in is cut where the collar stands, so the cut-outs add up to the hole; the end walls are the
// cross-section, the collar goes round the hole.
TEST_F(BL6_Split_Test, CollarSeparatedPiecesAreAsLongAsTheBoxEdgesTheyWrap) {
  const BL6_Box_3D box(600, 300, 400, 100, 80, 120, 2000, 1700);
  const struct {
    double b, C;
    bool start, end;
  } pieces[] = {{0, 700, true, false}, {700, 600, false, false}, {1300, 700, false, true}};
  double length = 0, cut = 0;
  for (const auto& p : pieces) {
    SCOPED_TRACE(p.b);
    Fresh();
    BL6Bun_BunriSleeve(Part_View, p.b, p.C, p.start, p.end, 9);
    const std::vector<Kei_Plate> plates = Kei_Plates(Stream(Kei_List, Kei_Cnt));
    ASSERT_EQ(plates.size(), 1u);
    // A piece wholly along the hole is bridged by the collar over the hole's width.
    const bool bridged = p.b >= box.holeAlong[0] && p.b + p.C <= box.holeAlong[0] + box.hole[0];
    Expect_Band_Wraps(plates, 1, box.section, bridged ? box.hole[1] : 0);
    double C = 0, G = 0;
    for (const auto& [x, y] : plates[0].net) C = std::max(C, x);
    for (double l : box.section) G += l;
    EXPECT_NEAR(C, p.C, 1e-9);
    for (const auto& f : plates[0].folds) EXPECT_NEAR(std::hypot(f[2] - f[0], f[3] - f[1]), p.C, 1e-9);
    Contour_Walk net;
    net.points = plates[0].net;
    cut += C * G - Contour_Area(net);
    length += C;
    EXPECT_TRUE(std::fabs(plates[0].net.back().first - plates[0].net.front().first) < 1e-9 &&
                std::fabs(plates[0].net.back().second - plates[0].net.front().second) < 1e-9);
  }
  EXPECT_NEAR(length, box.top[0], 1e-9) << "the pieces are as long as the box";
  EXPECT_NEAR(cut, box.hole[0] * box.hole[1], 1e-6) << "the cut-outs are the hole";

  Fresh();
  Box_End_Plate(-1, 600, 300, 1);
  Expect_Lengths(Sides(Kei_Plates(Stream(Kei_List, Kei_Cnt)).at(0)), box.section);
  Fresh();
  Tenkai_BL6Box_Collar(Part_View, 15, 9);
  Expect_Band_Wraps(Kei_Plates(Stream(Kei_List, Kei_Cnt)), 0, box.hole);
}

TEST_F(BL6_Split_Test, PiecesForAPersonToLookAt) {
  // One arc-division band for the drawing of the round opening.
  EnkoBun_Tbl[1].最大サイズ = 100000;
  EnkoBun_Tbl[1].分割数 = 72;
  HazeSiro_S = 8;
  BoxHazeSiro_S = 6, BoxHazeSiro_W = 10, TunagiHazeSiro_S = 6, TunagiHazeSiro_W = 10;
  Opening(1, 0, "四角", 800, 50, 200, 100);
  Opening(2, 0, "丸", 1900, 300, 100, 100);
  for (int16_t pattern : {1, 2, 5}) {
    Run(pattern);
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(3, "bl6_split_pattern" + std::to_string(pattern));
  }
}

}  // namespace
}  // namespace mrx6
