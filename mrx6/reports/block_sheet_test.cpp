#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/block/block_straight_figure.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/report_lists_fixture.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/block_sketch.h"

namespace mrx6 {
namespace {

using BlockSheetTest = testing::ListsTest;

// Two blocks a page: the first page's anchors 8 and 16, then each further page of 16 rows copied from
// template rows 5-20 from its start, anchors at start + 3 and start + 11.
TEST_F(BlockSheetTest, FiveChosenBlocksFillTwoPagesAndAHalfAndAnUnchosenOneLeavesNoGap) {
  Block_Item(Chosen, 1, "A", 12);
  Block_Item(Chosen, 1, "A", 13);
  Block_Item(Other, 1, "A", 14);  // its date is not chosen
  for (double n : {15, 16, 17}) Block_Item(Chosen, 2, "B", n);
  Choose();
  auto v = Run({2});
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ.pictures"], "B8,B16,B24,B32,B40");
  const struct {
    int anchor;
    const char* number;
    const char* kind;
  } blocks[] = {{8, "A - 12", "角ﾌﾞﾛｯｸ_直管"}, {16, "A - 13", "角ﾌﾞﾛｯｸ_直管"}, {24, "B - 15", "角ﾌﾞﾛｯｸ_S管"},
                {32, "B - 16", "角ﾌﾞﾛｯｸ_S管"}, {40, "B - 17", "角ﾌﾞﾛｯｸ_S管"}};
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.anchor);
    const std::string r2 = std::to_string(b.anchor - 2);
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!F" + std::to_string(b.anchor - 3) + ".value"], b.kind);
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B" + r2 + ".value"], b.number);
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B" + r2 + ".quote"], "1");  // text, never a date or a sum
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!C" + r2 + ".value"], "亜鉛");
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!D" + r2 + ".value"], "0.6");
    EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!E" + r2 + ".value"], "1");
  }
  // Pages 2 and 3 carry the template's block areas from rows 21 and 37; nothing lies beyond them.
  for (const char* row : {"21", "29", "37", "45"}) EXPECT_EQ(v[std::string("単品図_ﾌﾞﾛｯｸ!B") + row + ".value"], "単品番号") << row;
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B53.value"], "");
  // The header block without seal or curing, the square-duct supplier in B2.
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B2.value"], "角屋");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B3.value"], "東病院");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B4.value"], "J-7");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!C4.value"], "3F");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!F4.value"], "山田");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ.activecell"], "A1");
  EXPECT_EQ(message, "印刷完了\r単品図(ブロック)　5 / 5");
}

TEST_F(BlockSheetTest, ThreeChosenBlocksOfThreeDueAreCountedInTheCompletionMessage) {
  for (double n : {1, 2, 3}) Block_Item(Chosen, 1, "C", n);
  Block_Item(Other, 1, "C", 4);
  Choose();
  Run({2});
  EXPECT_EQ(message, "印刷完了\r単品図(ブロック)　3 / 3");
}

// The sketch of each block is drawn from its own sizes and settings; the figure sees them in the slots
// of the kind.
TEST_F(BlockSheetTest, TheSketchGetsTheBlocksSizesAndSettingsAndABlockWithoutSettingsIsReported) {
  struct Seen {
    std::string shape, joint, blank;
    double w1, h1, r1, f1, f2, theta, slot99, size_theta, size_r1;
    int32_t choku, tankan;
    int16_t nobi, kouhou;
  };
  std::vector<Seen> seen;
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_S管", [&] {
    seen.push_back({Shape_Name, Print_Setu_Texts[1][0], Print_Setu_Texts[2][2], Size_Value[0], Size_Value[1],
                    Size_Value[4], Size_Value[2], Size_Value[3], Size_Value[5], Size_Value[99], Print_Size[38],
                    Print_Size[16], Blk_ChokuSize, Blk_TankanMin, Blk_Nobi, Bunkatu_Kouhou[0]});
    PrintBK_F->Pic1.Line(0, 0, 1000, 1000);
  });
  Block_Item(Chosen, 2, "S", 1, 1);
  Block_Item(Chosen, 2, "S", 2, 2, /*settings=*/false);
  Block_Item(Chosen, 2, "S", 3, 2);
  Choose();
  auto v = Run({2});
  ASSERT_EQ(seen.size(), 2u);
  // S管 boxes: W1 0, H1 1, R1 4, F1 2, F2 3, θ 5; F3 has no box and lands in the spare box 99.
  EXPECT_EQ(seen[0].shape, "角ﾌﾞﾛｯｸ_S管");
  EXPECT_EQ(seen[0].joint, "共板");
  EXPECT_EQ(seen[0].blank, "0");
  EXPECT_EQ(seen[0].w1, 600);
  EXPECT_EQ(seen[0].h1, 400);
  EXPECT_EQ(seen[0].r1, 150);
  EXPECT_EQ(seen[0].f1, 800);
  EXPECT_EQ(seen[0].f2, 300);
  EXPECT_EQ(seen[0].theta, 45);
  EXPECT_EQ(seen[0].slot99, 0);
  EXPECT_EQ(seen[0].size_theta, 45);
  EXPECT_EQ(seen[0].size_r1, 150);
  EXPECT_EQ(seen[0].choku, 1820);
  EXPECT_EQ(seen[0].tankan, 300);
  EXPECT_EQ(seen[0].nobi, 50);
  EXPECT_EQ(seen[0].kouhou, 1);
  // The third block keeps its own joint, not the one of a neighbour's settings.
  EXPECT_EQ(seen[1].joint, "FG");
  EXPECT_EQ(seen[1].kouhou, 2);
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B6.value"], "S - 1");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B14.value"], "S - 3");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ.pictures"], "B8,B16");
  EXPECT_EQ(message, "データに異常があるため正常に出力されないものがあります。");
}

TEST_F(BlockSheetTest, WithoutChosenBlocksTheSheetHoldsTheTemplatesFirstPageAndItsHeader) {
  Block_Item(Other, 1, "A", 1);
  Choose();
  auto v = Run({2});
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ.pictures"], "");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B6.value"], "");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B13.value"], "単品番号");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B21.value"], "");
  EXPECT_EQ(v["単品図_ﾌﾞﾛｯｸ!B3.value"], "東病院");
  EXPECT_EQ(message, "印刷完了");
}

// Blocks printed one after another: each block's sketch is the one the sheet draws for it alone, whatever
// block was drawn before it in the run. The job holds the block, then each other block followed by the
// block again; every picture of the block is its first.
TEST_F(BlockSheetTest, ABlocksSketchIsTheSameAfterAnotherBlocksSketch) {
  struct Block {
    int16_t kind, joint;
  };
  constexpr Block blocks[] = {{1, 1}, {2, 2}, {2, 1}, {1, 2}};
  Register_Block_Figures();  // the block sketches, as the block entry form's start registers them
  for (const Block& block : blocks) {
    SCOPED_TRACE(std::to_string(block.kind) + "/" + std::to_string(block.joint));
    Data_Con.Execute("DELETE FROM Data_ﾌﾞﾛｯｸ_単体設定");
    double number = 1;
    Block_Item(Chosen, block.kind, "A", number++, block.joint);
    std::size_t before = 0;
    for (const Block& other : blocks) {
      if (&other == &block) continue;
      Block_Item(Chosen, other.kind, "A", number++, other.joint);
      Block_Item(Chosen, block.kind, "A", number++, block.joint);
      ++before;
    }
    Choose();
    // A new workbook for each run: an old one keeps the images of the sheets it held.
    std::filesystem::remove(Book());
    Run({2});
    const std::vector<std::string> pictures = sheet::testing::Pictures(Book());
    ASSERT_EQ(pictures.size(), 1 + 2 * before);
    EXPECT_FALSE(pictures[1] == pictures[0]) << "another block draws another sketch";
    for (std::size_t i = 0; i < before; ++i) EXPECT_TRUE(pictures[2 + 2 * i] == pictures[0]) << "after block " << i + 1;
  }
}

}  // namespace
}  // namespace mrx6
