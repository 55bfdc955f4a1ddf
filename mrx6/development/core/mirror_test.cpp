#include "mrx6/development/core/mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Tenkai_Mirror_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The pieces each shape mirrors are its family's descriptor rows, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
    Lang_Init();  // Word_Close is the joint word ｸﾞﾙ巻き
    // The part marking turns with its piece as the program's start-up installs it.
    Tenkai_Settings_Install();
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  static void Fill(Tenkai_List& list, const std::vector<double>& values) {
    list.fill(0);
    for (std::size_t i = 0; i < values.size(); ++i) list[i] = values[i];
  }
  static std::vector<double> Head(const Tenkai_List& list, std::size_t n) { return {list.begin(), list.begin() + n}; }
  static std::vector<int> Flagged() {
    std::vector<int> v;
    for (int k = 1; k <= Mirror_Pieces; ++k) {
      if (Mirror_List[static_cast<std::size_t>(k)].Mirrored == -1) v.push_back(k);
    }
    return v;
  }
};

struct Decision_Case {
  const char* shape;
  int16_t face;  // Hanten_Sentaku
  const char* lr;
  const char* lr3;
  const char* tate;
  int16_t division, split, part;
  bool wrapped;  // joint 2 is ｸﾞﾙ巻き
  double slot31;
  std::vector<int> pieces;
};

TEST_F(Tenkai_Mirror_Test, TheCutFaceDecidesThePiecesByShapeAndDirection) {
  const std::vector<Decision_Case> cases = {
      {"定尺", 0, "", "", "", 1, 0, 1, false, 0, {1, 2, 3, 4, 5, 6}},
      {"定尺", -1, "", "", "", 1, 0, 1, false, 0, {}},
      {"閉止板FG", 0, "", "", "", 1, 0, 1, false, 0, {}},
      {"内共板面指定", 0, "", "", "", 1, 0, 1, false, 0, {1, 2, 3, 4}},
      {"可変ｴﾙﾎﾞ", -1, "左", "", "", 1, 0, 1, false, 0, {1, 3}},
      {"可変ｴﾙﾎﾞ", 0, "右", "", "", 1, 0, 1, false, 0, {1, 3}},
      {"勾配ｴﾙﾎﾞ立", 0, "", "", "", 1, 0, 1, false, 0, {}},  // no direction, no piece
      {"広角内角ｴﾙﾎﾞ", -1, "右", "", "", 1, 0, 1, false, 0, {1}},
      {"ｴﾙﾎﾞ", 0, "左", "", "", 1, 2, 1, true, 0, {2, 3, 4}},
      {"ｴﾙﾎﾞ", -1, "右", "", "", 1, 9, 1, true, 0, {2}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", -1, "左", "", "", 1, 3, 1, true, 0, {1}},
      {"ｴﾙﾎﾞ", -1, "右", "", "", 1, 2, 1, false, 0, {2, 5}},
      {"ｴﾙﾎﾞ", 0, "左", "", "", 1, 1, 1, false, 0, {2, 4}},
      {"ｴﾙﾎﾞ", 0, "左", "", "", 1, 3, 1, false, 0, {}},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", -1, "左", "", "", 2, 1, 2, false, 0, {2, 4}},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, "右", "", "", 1, 2, 1, false, 0, {1, 3, 4}},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, "右", "", "", 3, 1, 1, false, 0, {}},
      {"S管_R_中直", -1, "左", "", "", 1, 0, 1, false, 0, {2, 3}},
      {"U字管", 0, "", "", "", 1, 0, 1, false, 0, {2, 4}},
      {"ﾎｯﾊﾟｰ", -1, "", "", "", 2, 0, 2, false, 0, {1, 4}},
      {"ﾎｯﾊﾟｰ", -1, "", "", "", 3, 0, 1, false, 0, {}},
      {"ﾎｯﾊﾟｰ", 0, "", "", "", 3, 0, 1, false, 0, {2, 3}},
      {"ﾎｯﾊﾟｰR", -1, "", "", "", 1, 0, 1, true, 0, {1}},
      {"ﾎｯﾊﾟｰR", 0, "", "", "", 1, 0, 1, false, 0, {2, 3}},
      {"ﾎｯﾊﾟｰ縦分割", -1, "", "", "", 1, 0, 1, false, 0, {1, 2, 7, 8}},
      {"ﾊｺﾞｲﾀ", 0, "", "", "", 1, 3, 1, false, 0, {2, 3, 4}},
      {"ﾊｺﾞｲﾀ", -1, "", "", "", 1, 7, 1, false, 0, {1}},
      {"ﾊｺﾞｲﾀ", 0, "", "", "", 1, 7, 1, false, 0, {}},
      {"Y管", 0, "", "", "", 1, 0, 1, false, 0, {2}},
      {"消音ｴﾙﾎﾞ内角", -1, "右", "", "", 2, 0, 3, false, 0, {}},
      {"消音ｴﾙﾎﾞ内角", 0, "右", "", "", 2, 0, 3, false, 0, {1}},
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", -1, "左", "", "", 2, 0, 2, false, 0, {2}},
      {"消音ｴﾙﾎﾞ内Ｒ", 0, "左", "", "", 4, 0, 1, false, 0, {2}},
      {"抱きフレ", -1, "右", "", "横", 1, 0, 1, false, 0, {2, 3}},
      {"抱きフレ", -1, "右", "", "縦", 1, 0, 1, false, 0, {}},
      {"S管_2分割", -1, "", "右", "", 1, 0, 1, false, 0, {2, 4}},
      {"S管_3分割", 0, "", "右", "", 1, 0, 2, false, 0, {2, 3}},
      {"S管_3分割", 0, "", "左", "", 1, 0, 3, false, 0, {1, 3}},
      {"ﾄﾞﾚﾝR直", 0, "右", "", "", 1, 0, 1, false, 0, {1}},
      {"勾配閉止板_FG", -1, "", "", "", 1, 0, 1, false, 0, {1}},
      {"BL6面ﾎﾞｯｸｽ分割", -1, "", "", "", 1, 0, 1, false, 0, {1, 2, 3, 4, 5, 6}},
      {"勾配ﾎﾞｯｸｽ", 0, "", "", "", 1, 0, 1, false, 0, {1, 3, 4, 5, 6}},
      {"変形短管", -1, "", "", "", 1, 2, 1, false, 0, {1, 4, 5}},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 0, "", "", "", 1, 0, 1, false, 1, {2, 3, 4, 7, 8}},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", -1, "", "", "", 1, 0, 1, false, 2, {}},
      {"丸ｴﾙﾎﾞ", 0, "左", "", "", 1, 0, 1, false, 0, {}},
  };
  for (const Decision_Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " face " + std::to_string(c.face) + " " + c.lr + c.lr3 + c.tate);
    Mirror_List = {};
    Mirror_List[9].Mirrored = -1;  // erased by every decision
    Tenkai_Shape = c.shape;
    Hanten_Sentaku = c.face;
    Muki_LR = c.lr;
    Muki_LR3 = c.lr3;
    Muki_Tate = c.tate;
    Bunkatu_Su[0] = c.division;
    TumaIta_Bunkatu = c.split;
    Part_Count[1] = c.part;
    Entered_Joint(2, c.wrapped ? Word_Close : "FG");
    Part_Block[31] = c.slot31;
    Mirror_Set(Part_View);
    EXPECT_EQ(Flagged(), c.pieces);
  }
}

TEST_F(Tenkai_Mirror_Test, AnUnknownCutFaceLeavesThePreviousDecision) {
  Tenkai_Shape = "定尺";
  Mirror_List[5] = {-1, 30};
  Hanten_Sentaku = 1;
  Mirror_Set(Part_View);
  EXPECT_EQ(Flagged(), (std::vector<int>{5}));
  EXPECT_EQ(Mirror_List[5].Width, 30);
}

TEST_F(Tenkai_Mirror_Test, RunReverseWalksEachEntryBackwards) {
  struct Case {
    const char* name;
    std::vector<double> run, expected;
  };
  const std::vector<Case> cases = {
      // A quarter arc clockwise from (0, 0) to (-20, 20) about (-20, 0), mirrored and walked back:
      // from (20, 20) to (0, 0) about (20, 0), still clockwise.
      {"arc", {3, -20, 20, -20, 0}, {3, -20, -20, 0, -20}},
      {"edge marks change places", {1025, 5, 6, 1, 7, 8}, {1, -7, -8, 2049, -5, -6}},
      {"curve marks change places", {257, 1, 0, 513, 2, 0}, {257, -2, -0.0, 513, -1, -0.0}},
      {"seam and fold codes kept", {4097, 1, 2, 30, 3, 4}, {30, -3, -4, 4097, -1, -2}},
      {"circle grows by 1e-7", {6, 5}, {6, 5.0000001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> run = c.run;
    run.push_back(253);
    Fill(Kei_List, run);
    Run_Reverse(0, static_cast<double>(c.run.size()), Kei_List);
    EXPECT_EQ(Head(Kei_List, c.run.size()), c.expected);
    EXPECT_EQ(Kei_List[c.run.size()], 253);
  }
}

// A 100 × 50 plate (piece 1, mirrored) with a square opening, a round opening, a hole, a rounded
// top-right corner and a curve run, its inner-shape, fold and rib lines; a round plate (piece 2) that
// stays as it is. Every expected value is the piece mirrored by hand across its width 100.
TEST_F(Tenkai_Mirror_Test, AMirroredPieceIsTheHandMirroredPlate) {
  Tenkai_Shape = "ﾌｰﾄﾞ角";  // ウラ面: piece 1 only
  Hanten_Sentaku = -1;
  std::vector<std::pair<int16_t, double>> rotated;
  Marking_Rotate = [&, real = Marking_Rotate](int16_t n, double w, double h) {
    rotated.emplace_back(n, w);
    real(n, w, h);
  };
  // The piece's marking read upwards, at 90° on the plate and on the print: mirrored, it reads downwards.
  Marking_Now.Marking[1].Angle = Marking_Now.Print[1].Angle = 90;
  Fill(Outline_List, {98, 7, 99,
                      // the square opening 30 × 10 at x 20-50, y 5-15, cut clockwise from its left side
                      5, 20, 10, 2049, 0, 5, 1, 30, 0, 1, 0, -10, 1, -30, 0, 1025, 0, 5,
                      // a round opening of diameter 16 at (70, 25), and a hole at (90, 40)
                      5, 70, 25, 6, 8, 8, 90, 40,
                      // the plate counter-clockwise from (0, 0); the corner arc about (80, 30)
                      4, 0, 0, 2049, 100, 0, 1, 0, 30, 2, -20, 20, -20, 0, 257, -30, 0, 513, -50, 0, 1025, 0, -50,
                      253, 99, 4, 0, 0, 6, 40, 253, 254});
  Fill(Kei_List, {99, 4, 10, 0, 1, 0, 50, 20, 30, -50, 1, 0, 50, 254, 99, 4, 0, 0, 1, 5, 5, 254});
  Fill(Ori_List, {98, 7, 99, 99, 4, 20, 0, 10, 0, 50, 4, 10, -50, 30, 0, 50, 253, 99, 4, 3, 0, 10, 0, 9, 253, 254});
  Fill(Rib_List, {98, 7, 99, 4, 25, 10, 10, 50, 0, 253, 99, 253, 254});
  Kei_Cnt = 22;
  Ori_Cnt = 25;
  Rib_Cnt = 12;

  Mirror_Set(Part_View);
  Part_Mirror();

  EXPECT_EQ(Head(Outline_List, 61),
            (std::vector<double>{98, 7, 99,
                                 // the opening now at x 50-80, started on its right side, still clockwise
                                 5, 80, 10, 1025, 0, -5, 1, -30, 0, 1, 0, 10, 1, 30, 0, 2049, 0, -5,
                                 // the round opening keeps its radius exactly; the hole moves across
                                 5, 30, 25, 6, 8, 8, 10, 40,
                                 // from (100, 0): up, along the top (the curve run first segment first), the
                                 // corner arc now about (20, 30), down, and the bottom edge with its marks
                                 // exchanged
                                 4, 100, 0, 2049, 0, 50, 257, -50, 0, 513, -30, 0, 2, -20, -20, 0, -20, 1, 0, -30, 1025,
                                 100, 0, 253, 99, 4, 0, 0, 6, 40, 253, 254}));
  EXPECT_EQ(Mirror_List[1].Width, 100);
  EXPECT_EQ(Mirror_List[2].Width, 0);
  // The inner shape's two corner lines at x 10 and 40 (y 0-50) come to x 90 and 60: walked back from the old
  // end (40, 50), now at (60, 50). The second piece is left alone.
  EXPECT_EQ(Head(Kei_List, 22), (std::vector<double>{99, 4, 60, 50, 1, 0, -50, 20, 30, 50, 1, 0, -50, 254, 99, 4, 0,
                                                     0, 1, 5, 5, 254}));
  // Fold lines at x 20 and 30 come to 80 and 70, in their own order; rib lines likewise.
  EXPECT_EQ(Head(Ori_List, 26), (std::vector<double>{98, 7, 99, 99, 4, 80, 0, 10, 0, 50, 4, -10, -50, 30, 0, 50, 253,
                                                     99, 4, 3, 0, 10, 0, 9, 253, 254}));
  EXPECT_EQ(Head(Rib_List, 13), (std::vector<double>{98, 7, 99, 4, 75, 10, 10, -50, 0, 253, 99, 253, 254}));
  EXPECT_EQ(rotated, (std::vector<std::pair<int16_t, double>>{{1, 100}}));
  EXPECT_EQ(Marking_Now.Marking[1].Angle, 270);
  EXPECT_EQ(Marking_Now.Print[1].Angle, 270);
  EXPECT_EQ(Kei_Cnt, 0);
  EXPECT_EQ(Ori_Cnt, 0);
  EXPECT_EQ(Rib_Cnt, 0);
}

// An inner shape that returns to its start is placed across the width from its old start, the path walked
// the other way round.
TEST_F(Tenkai_Mirror_Test, AClosedInnerShapeStartsAcrossTheWidthFromItsOldStart) {
  Tenkai_Shape = "ﾌｰﾄﾞ角";
  Hanten_Sentaku = -1;
  Fill(Outline_List, {98, 7, 99, 4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253, 254});
  // A 20 × 20 square from (10, 10), anticlockwise.
  Fill(Kei_List, {99, 4, 10, 10, 1, 20, 0, 1, 0, 20, 1, -20, 0, 1, 0, -20, 254});
  Kei_Cnt = 17;
  Mirror_Set(Part_View);
  Part_Mirror();
  // The square now at x 70-90, from (90, 10), still anticlockwise.
  EXPECT_EQ(Head(Kei_List, 17),
            (std::vector<double>{99, 4, 90, 10, 1, 0, 20, 1, -20, 0, 1, 0, -20, 1, 20, 0, 254}));
}

TEST_F(Tenkai_Mirror_Test, ACircleInAMirroredContourGrowsAndAPortBeforeAHoleIsNotReversed) {
  Tenkai_Shape = "ﾌｰﾄﾞ角";
  Hanten_Sentaku = -1;
  Fill(Outline_List, {98, 1, 99, 5, 10, 10, 2049, 0, 5, 1025, 4, 0, 8, 30, 5, 4, 0, 0, 1, 40, 0, 6, 5, 253, 254});
  Mirror_Set(Part_View);
  Part_Mirror();
  // Width 40. The opening run is mirrored in x but, the hole following it, not walked back.
  EXPECT_EQ(Head(Outline_List, 25), (std::vector<double>{98, 1, 99, 5, 30, 10, 2049, -0.0, 5, 1025, -4, 0, 8, 10, 5,
                                                         4, 40, 0, 6, 5.0000001, 1, 40, -0.0, 253, 254}));
}

TEST_F(Tenkai_Mirror_Test, TheMirroredPieceIsWhatThePartStores) {
  Tenkai_Shape = "定尺";
  Hanten_Sentaku = 0;  // オモテ面: every plate of a 定尺 is mirrored
  Fill(Outline_List, {98, 3, 99, 4, 0, 0, 1, 60, 0, 1, 0, 40, 1, -60, 0, 1, 0, -40, 253});
  Outline_Cnt = 19;
  Fill(Rib_List, {98, 3});
  Fill(Ori_List, {98, 3});
  Rib_Cnt = Ori_Cnt = 2;
  Part_Close(Part_View);
  std::vector<double> stored;
  stored.reserve(20);
  for (int j = 0; j < 20; ++j) stored.push_back(Item_Zahyou(1, j));
  EXPECT_EQ(stored, (std::vector<double>{98, 3, 99, 4, 60, 0, 1, 0, 40, 1, -60, 0, 1, 0, -40, 1, 60, 0, 253, 254}));
}

// A contour of more than a thousand entries (a side of several metres with KD ends writes them) is
// mirrored whole: a 500 × 10 plate walked in unit steps along its long sides, 1,002 entries, comes back
// started at x 500, up its right side first, and closed.
TEST_F(Tenkai_Mirror_Test, AContourOfMoreThanAThousandEntriesIsMirroredWhole) {
  Tenkai_Shape = "ﾌｰﾄﾞ角";
  Hanten_Sentaku = -1;
  Mirror_Set(Part_View);
  std::vector<double> v{98, 1, 99, 4, 0, 0};
  for (int k = 0; k < 500; ++k) v.insert(v.end(), {1, 1, 0});
  v.insert(v.end(), {1, 0, 10});
  for (int k = 0; k < 500; ++k) v.insert(v.end(), {1, -1, 0});
  v.insert(v.end(), {1, 0, -10});
  v.push_back(253);
  Fill(Outline_List, v);
  ASSERT_NO_THROW(Part_Mirror());
  EXPECT_EQ(Head(Outline_List, 9), (std::vector<double>{98, 1, 99, 4, 500, 0, 1, 0, 10}));
  double x = 500, y = 0, min_x = x, max_x = x;
  for (std::size_t i = 6; i < 6 + 3 * 1002; i += 3) {
    EXPECT_EQ(Outline_List[i], 1);
    x += Outline_List[i + 1], y += Outline_List[i + 2];
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
  }
  EXPECT_EQ(Outline_List[6 + 3 * 1002], 253);
  EXPECT_EQ(std::vector<double>({x, y, min_x, max_x}), std::vector<double>({500, 0, 0, 500}));
  EXPECT_EQ(Mirror_List[1].Width, 500);
}

TEST_F(Tenkai_Mirror_Test, LimitsOfAPartEndTheRun) {
  Tenkai_Shape = "ﾌｰﾄﾞ角";
  Hanten_Sentaku = -1;
  Mirror_Set(Part_View);
  {
    SCOPED_TRACE("21 pieces");
    std::vector<double> v{98, 1};
    for (int k = 0; k < 21; ++k) v.insert(v.end(), {99, 4, 0, 0, 1, 10, 0, 253});
    Fill(Outline_List, v);
    EXPECT_THROW(Part_Mirror(), Tenkai_Error);
  }
  {
    SCOPED_TRACE("61 holes in a mirrored piece");
    std::vector<double> v{98, 1, 99};
    for (int k = 0; k < 61; ++k) v.insert(v.end(), {8, 1, 1});
    v.insert(v.end(), {4, 0, 0, 1, 10, 0, 253});
    Fill(Outline_List, v);
    EXPECT_THROW(Part_Mirror(), Tenkai_Error);
  }
  {
    SCOPED_TRACE("an entry that runs past the list");
    Fill(Outline_List, {98, 1, 99});
    Outline_List[Tenkai_List_Size - 2] = 1;
    EXPECT_THROW(Part_Mirror(), Tenkai_Error);
  }
  Fill(Kei_List, {1, 1, 0, 77, 0, 0, 253});
  EXPECT_THROW(Run_Reverse(0, 6, Kei_List), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
