#include "mrx6/development/hopper/sides_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/hopper/sides_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace tuma_hopper_split_test {

// The split plates' seams: the dividing line is a single end-plate seam of 7 on part 1 against a double
// one of 12 on part 2; the ends meet it with a joining double seam of 9.
class Tuma_Hopper_Split_Test : public Tuma_Hopper_Test {
 protected:
  void SetUp() override {
    Tuma_Hopper_Test::SetUp();
    // The joints are told apart by the program's words, which the start-up loads.
    Lang_Words_Set("日本語");
    Shape("ﾎｯﾊﾟｰﾂﾏ分割");
    TumaHazeSiro_S = 7;
    TumaHazeSiro_W = 12;
    TunagiHazeSiro_W = 9;
  }
  void TearDown() override {
    Tuma_Hopper_Test::TearDown();
  }
  // Part `part` of plate `no`, the dividing line `w2_part1` from the left at end 2.
  void Split_Plate(int16_t part, int16_t no, double w2_part1) {
    const Args a = Plate_Args(no);
    if (part == 1) {
      const double w2 = w2_part1, w1 = w2 - Part_Block[52];
      TumaIta_Hopper_Bun1(Part_View, {a.t1, a.len, a.t2, a.offset, a.slant1, a.len, no, A1, A2, 1, 2}, w1, w2);
    } else {
      const double w2 = Part_Block[3] - w2_part1, w1 = w2 + Part_Block[53];
      TumaIta_Hopper_Bun2(Part_View, {a.t1, a.len, a.t2, a.offset, a.len, a.slant2, no, A1, A2, 1, 2}, w1, w2);
    }
  }
};

// A straight piece 300 wide divided at 150, run-outs 200 and 210 (410 of plate), no offset.
TEST_F(Tuma_Hopper_Split_Test, StraightSplitGoldenStreams) {
  Piece(300, 0, 300, 500, 200, 210);
  Split_Plate(1, 1, 150);
  Entries part1{99, 4, 0, 0, 1, 0, 410};
  // End 2: the uncut outer corner rises 10 - 5, crosses the allowance 10 on the slope run 5 and stands
  // the return 5; the joining corner drops the flange and return 20 without a cut.
  Put(part1, {1, 0, 10, 1, 10, 5, 1, 0, 5, 3073, 150, 0, 1, 0, -20});
  // The dividing line's single seam of 7, cut square (run 5) at both ends.
  Put(part1, {4097, 7, -5, 1, 0, -400, 4097, -7, -5});
  // End 1: joining corner up, across, the uncut outer corner.
  Put(part1, {1, 0, -20, 3073, -150, 0, 1, 0, 5, 1, -10, 5, 1, 0, 10, 253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), part1);
  Expect_Stream_Near(Stream(Kei_List, Kei_Cnt),
                {99, 4, 10, 0, 1, 0, 410, 1, 150, 0, 20, -150, 0, 1, 0, 50, 1, 150, 0, 1, 0, -50, 1, 0, -410,
                 1, -150, 0, 20, 150, 0, 1, 0, -40, 1, -150, 0, 1, 0, 40, 254});
  // 150 × 410 and the joint strips 150 × 40 + 150 × 50.
  EXPECT_DOUBLE_EQ(Plate_Area(3), 0.0615 + 0.0135);

  Lists_Empty();
  Split_Plate(2, 1, 150);
  // The dividing line's double seam of 12 up from the plate corner, end 2 from the joining corner, the
  // right long edge on its allowance, end 1 back to the joining corner.
  Entries part2{99, 4, 0, 0, 4097, -12, 5, 1, 0, 400, 4097, 12, 5};
  Put(part2, {1, 0, 20, 3073, 150, 0, 1, 0, -5, 1, 10, -5, 1, 0, -10});
  Put(part2, {1, 0, -410});
  Put(part2, {1, 0, -10, 1, -10, -5, 1, 0, -5, 3073, -150, 0, 1, 0, 20, 253});
  Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), part2);
  EXPECT_EQ(Kei_List[2], 0);
  EXPECT_DOUBLE_EQ(Plate_Area(4), 0.0615 + 0.0135);
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
}

// A flared taper divided at 180 of the 380 at end 2: part 1 is 130 wide at end 1, part 2 170; both parts
// close, the dividing lines stand square to both ends, and the two parts' areas add up to the whole
// plate's.
TEST_F(Tuma_Hopper_Split_Test, FlaredTaperPartsCloseAndShareTheArea) {
  Piece(300, 50, 380, 600, 60, 40);
  struct Case {
    const char* shape;
    int16_t plate;
    int slot1, slot2;
  };
  const Case cases[] = {{"ﾎｯﾊﾟｰﾂﾏ分割", 1, 3, 4}, {"ﾎｯﾊﾟｰﾂﾏ分割", 2, 5, 6}, {"ﾎｯﾊﾟｰ縦分割", 1, 5, 6}, {"ﾎｯﾊﾟｰ縦分割", 2, 7, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " plate " + std::to_string(c.plate));
    Lists_Empty();
    Kind_Now = {};
    Shape(c.shape);
    Split_Plate(1, c.plate, 180);
    Split_Plate(2, c.plate, 180);
    EXPECT_EQ(Closed_Contours(), 2);
    // 60 × 300 + (300 + 380) / 2 × 410 + 40 × 380 and the joint strips 300 × 40 + 380 × 50.
    EXPECT_NEAR(Plate_Area(c.slot1) + Plate_Area(c.slot2), (18000 + 139400 + 15200 + 12000 + 19000) / 1e6, 1e-12);
    // Part 1: 60 × 130 + (130 + 180) / 2 × 410 + 40 × 180 and its strips 130 × 40 + 180 × 50.
    EXPECT_NEAR(Plate_Area(c.slot1), (7800 + 63550 + 7200 + 5200 + 9000) / 1e6, 1e-12);
  }
  // The split hoppers are cut without ears.
  EXPECT_EQ(Mimi_Set[2], 1);
}

TEST_F(Tuma_Hopper_Split_Test, InnerFlangeAtEnd1CutsPart1Square) {
  struct Case {
    double s52, t1;
    std::string cut2_sta;
  };
  const Case cases[] = {{50, 60, "ハゼ勾配カット"}, {0, 60, "カットなし"}, {50, 0, "ハゼ直角カット"}};
  Entered_Joint(1, "内FG");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s52) + " " + std::to_string(c.t1));
    Lists_Empty();
    Piece(300, c.s52, 300 + c.s52, 600, c.t1, 40);
    Split_Plate(1, 1, 180);
    // The run-out's start is cut square whether or not the run-out is drawn.
    EXPECT_EQ(TumaCut1_Sta, "ハゼ直角カット");
    EXPECT_EQ(TumaCut2_Sta, c.cut2_sta);
    EXPECT_EQ(SetuCut_B_End, "ハゼ直角カット");
    EXPECT_EQ(Closed_Contours(), 1);
    // Part 2 keeps the chooser's cuts.
    Split_Plate(2, 1, 180);
    EXPECT_EQ(TumaCut1_Sta, c.t1 > 0 ? "カットなし" : "");
  }
}

TEST_F(Tuma_Hopper_Split_Test, RefusesWhatCannotClose) {
  Piece(300, 0, 300, 500, 210, 210);
  EXPECT_THROW(TumaIta_Hopper_Bun1(Part_View, {210, 0, 210, 0, 0, 0, 1, A1, A2, 1, 2}, 150, 150), Tenkai_Error);
  EXPECT_THROW(TumaIta_Hopper_Bun2(Part_View, {210, 0, 210, 0, 0, 0, 1, A1, A2, 1, 2}, 150, 150), Tenkai_Error);
}

// A flared taper hopper's side plate in two parts, and a straight one with an offset step.
TEST_F(Tuma_Hopper_Split_Test, PicturesOfSplitSidePlates) {
  Parts_Clear();
  Begin_Part(1, 1);
  Piece(300, 50, 380, 600, 60, 40);
  Split_Plate(1, 1, 180);
  Split_Plate(2, 1, 180);
  Piece(300, 0, 300, 500, 200, 210, 80);
  Split_Plate(1, 1, 150);
  Split_Plate(2, 1, 150);
  Part_Close(Part_View);
  View_Scale = Preview_Scale(350, 350);
  Png(1, "hopper_split_side_plates");
  SUCCEED();
}

}  // namespace tuma_hopper_split_test
}  // namespace mrx6
