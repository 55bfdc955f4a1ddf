#include "mrx6/development/marking/size.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

class Tenkai_Marking_Size_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    testing::Tenkai_Home_Test::SetUp();
    // A shape's size text and small-piece rule are rows of its family's descriptor, as the start-up
    // registers it.
    Register_Shape_Families(MRX6_Catalogue());
  }
};

TEST_F(Tenkai_Marking_Size_Test, SizeTextByKind) {
  // W 500, H 300, W2 450, H2 250, length 1820 mm; a cut round plate keeps its diameter in mm.
  Size_Copies copies;
  std::array<double, 70>& cm = copies.CM_Block;
  cm[0] = 50, cm[1] = 30, cm[2] = 45, cm[3] = 25;
  cm[12] = 182, cm[16] = 600;
  struct Case {
    const char* kind;
    int16_t size, free;
    const char* free_text;
    const char* text;
  };
  const Case cases[] = {
      {"定尺", 1, 0, "A1", "50ｘ30"},
      {"定尺", 1, 1, "A1", "50ｘ30 A1"},
      {"定尺", 0, 1, "A1", "A1"},
      {"定尺", 2, 2, "", "50ｘ30"},
      {"角丸", 1, 0, "", "50ｘ30"},
      {"切板_丸", 1, 0, "", "600φ"},
      {"マーキングW2×H2", 1, 0, "", "45ｘ25"},
      {"マーキングH×W", 1, 0, "", "30ｘ50"},
      {"マーキングH2×W2", 1, 0, "", "25ｘ45"},
      {"6面ﾎﾞｯｸｽ", 1, 0, "", "50ｘ182"},
      {"陣笠_角", 1, 0, "", "50ｘ182"},
      {"丸ｴﾙﾎﾞ_分割", 1, 1, "A1", " A1"},
      {"丸ｴﾙﾎﾞ_分割", 1, 0, "A1", ""},
      {"定尺", 0, 0, "A1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.text);
    Marking_Settings.文字列2_サイズ = c.size, Marking_Settings.文字列2_自由文字 = c.free;
    Free_Text = c.free_text;
    std::string text = "old";
    Marking_SizeText(text, c.kind, copies.CM);
    EXPECT_EQ(text, c.text);
  }
  // Half centimetres are shown as they are.
  cm[0] = 45.5;
  Marking_Settings.文字列2_サイズ = 1;
  std::string text;
  Marking_SizeText(text, "定尺", copies.CM);
  EXPECT_EQ(text, "45.5ｘ30");
}

// Every entry 1-8 of both arrays of the given part shows both lines at y 100.
void Fill_Part(int p) {
  for (auto* entries : {&Item_Marking[static_cast<std::size_t>(p)].Print, &Item_Marking[static_cast<std::size_t>(p)].Marking}) {
    for (std::size_t n = 1; n <= 8; ++n) {
      Tenkai_Marking_Entry& e = (*entries)[n];
      e.Text1 = vb::FixedLength("５０ｘ３０", 40), e.Len1 = 5, e.Len2 = 3, e.X2 = 7, e.Y2 = 100;
    }
  }
}

TEST_F(Tenkai_Marking_Size_Test, SmallPiecesLoseLine1OnTheirFirstPart) {
  const std::string word_close = Word_Close;
  Word_Close = "ｸﾞﾙ巻き";
  struct Case {
    const char* shape;
    double length;
    const char* end1;
    const char* end2;
    bool changed;
    double y2;
  };
  const Case cases[] = {
      {"ﾊｺﾞｲﾀ", 99.9, "", "", true, -20},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 50, "", "", true, -20},
      {"ﾊｺﾞｲﾀ", 100, "", "", false, 100},
      {"短管", 60, "FG", "ｸﾞﾙ巻き", true, 0},
      {"定尺", 69, "ｸﾞﾙ巻き", "", true, 0},
      {"短管", 60, "FG", "FG", false, 100},
      {"短管", 70, "ｸﾞﾙ巻き", "ｸﾞﾙ巻き", false, 100},
      {"5面ﾎﾞｯｸｽ", 10, "ｸﾞﾙ巻き", "", false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.length));
    Item_Marking = {};
    Fill_Part(1);
    Fill_Part(2);
    Entered_Shape(c.shape);
    Entered_Sizes[12] = c.length;
    Entered_Joint(1, c.end1), Entered_Joint(2, c.end2);
    Marking_SmallSize_Adjust_Item();
    for (auto* entries : {&Item_Marking[1].Print, &Item_Marking[1].Marking}) {
      for (std::size_t n = 1; n <= 2; ++n) {
        EXPECT_EQ((*entries)[n].Y2, c.y2);
        EXPECT_EQ((*entries)[n].Len1, c.changed ? 0 : 5);
        EXPECT_EQ((*entries)[n].X2, 7);
        EXPECT_EQ((*entries)[n].Text1, vb::FixedLength("５０ｘ３０", 40));
      }
      EXPECT_EQ((*entries)[3].Len1, 5);
      EXPECT_EQ((*entries)[3].Y2, 100);
    }
    EXPECT_EQ(Item_Marking[2].Marking[1].Len1, 5);
  }
  Word_Close = word_close;
}

TEST_F(Tenkai_Marking_Size_Test, BottomPlateOnlyKeepsLine1) {
  Part_Count = {3, 3};
  Item_Marking = {};
  Fill_Part(1);
  Fill_Part(2);
  Fill_Part(3);
  Item_Marking[2].Marking[4].Len1 = 0;  // stops the visit of part 2 at entry 4
  Item_Marking[3].Marking[2].Len1 = 0;  // part 3's bottom plate shows no line 1: left alone
  Marking_Settings.文字列2_サイズ = 2;
  Marking_Moji2_Adjust_Item();

  const std::string blank = vb::Space(40);
  for (std::size_t n : {1u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Item_Marking[1].Marking[n].Len1, 0);
    EXPECT_EQ(Item_Marking[1].Marking[n].Text1, blank);
    EXPECT_EQ(Item_Marking[1].Print[n].Len1, 5);  // the print entries are never changed
    EXPECT_EQ(Item_Marking[3].Marking[n].Len1, 5);
  }
  EXPECT_EQ(Item_Marking[1].Marking[2].Len1, 5);
  EXPECT_EQ(Item_Marking[2].Marking[1].Len1, 0);
  EXPECT_EQ(Item_Marking[2].Marking[3].Len1, 0);
  for (std::size_t n : {5u, 6u, 7u, 8u}) EXPECT_EQ(Item_Marking[2].Marking[n].Len1, 5);

  // Neither setting on the bottom plate only: nothing changes.
  Fill_Part(1);
  Marking_Settings.文字列2_サイズ = 1, Marking_Settings.文字列2_自由文字 = 1;
  Marking_Moji2_Adjust_Item();
  EXPECT_EQ(Item_Marking[1].Marking[1].Len1, 5);
}

// Pairs one after the other, as the plates of parts and items ask for them: swapped, repeated, a number
// met again after others took its place, the two zeros, fractions; each text is the pair's own.
TEST_F(Tenkai_Marking_Size_Test, EachSizePairShowsItsOwnNumbers) {
  const struct {
    double a, b;
    const char* text;
  } pairs[] = {
      {50, 30, "50ｘ30"},   {30, 50, "30ｘ50"},     {50, 30, "50ｘ30"},   {25, 50, "25ｘ50"},
      {50, 25, "50ｘ25"},   {30, 30, "30ｘ30"},     {25, 30, "25ｘ30"},   {12.5, -3, "12.5ｘ-3"},
      {-3, 12.5, "-3ｘ12.5"}, {0.0, -0.0, "0ｘ0"}, {-0.0, 0.5, "0ｘ0.5"}, {0.1 + 0.2, 0.3, "0.3ｘ0.3"},
      {182, 182, "182ｘ182"}, {50, 30, "50ｘ30"},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(Size_Pair_Text(p.a, p.b), p.text);
  }
}

}  // namespace
}  // namespace mrx6
