#include "mrx6/development/marking/texts.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"

#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {


struct Box_Case {
  const char* what;
  std::string shape;
  int16_t teisyaku, box, blbox;
  double w, h, w2, h2;
  std::vector<Marking_Text> expected;
};

TEST_F(Marking_Texts_Test, StraightDuctsAndBoxesByKind) {
  Allowances(10, 4, 5);
  const std::vector<Box_Case> cases = {
      // Plates 1, 2 at 150/2 + 10; 150 is not below 150, so they stay level; the sides at 150/2 + 5 turn.
      {"four plates at the limit", "定尺", 1, 0, 0, 150, 150, 0, 0,
       {{1, "定尺", "12-T", 85, 0, 0}, {2, "定尺", "12-B", 85, 0, 0},
        {3, Size_Key_HW, "12-L", 80, 0, 90}, {4, Size_Key_HW, "12-R", 80, 0, 90}}},
      {"four plates, narrow top", "短管", 6, 0, 0, 149, 151, 0, 0,
       {{1, "短管", "12-T", 84.5, 0, 90}, {2, "短管", "12-B", 84.5, 0, 90},
        {3, Size_Key_HW, "12-L", 80.5, 0, 0}, {4, Size_Key_HW, "12-R", 80.5, 0, 0}}},
      {"L-shaped: label only", "定尺", 2, 0, 0, 400, 200, 0, 0,
       {{1, "定尺", "12", 210, 0, 0}, {2, "定尺", "12", 210, 0, 0}}},
      // Plate 1 wraps side and top: 200 + 10 + 400/2; plate 2 at 400/2 + 4.
      {"U-shaped", "定尺", 3, 0, 0, 400, 200, 0, 0,
       {{1, "定尺", "12", 410, 0, 0}, {2, "定尺", "12", 204, 0, 0}}},
      {"U-shaped, narrow plate 2 turns at 150", "定尺", 3, 0, 0, 150, 200, 0, 0,
       {{1, "定尺", "12", 285, 0, 0}, {2, "定尺", "12", 79, 0, 90}}},
      // One wrapped sheet: 400/2 + 10 + 400 + 200.
      {"one sheet", "定尺", 4, 0, 0, 400, 200, 0, 0, {{1, "定尺", "12", 810, 0, 0}}},
      {"wrap-around end, 150 wide turns", "定尺", 5, 0, 0, 150, 300, 0, 0,
       {{1, "定尺", "12-T", 75, 0, 90}, {2, "定尺", "12-B", 75, 0, 90}, {3, Size_Key_HW, "12-Z", 155, 0, 0}}},
      {"kind not in the table", "定尺", 7, 0, 0, 400, 200, 0, 0, {}},
      {"six-face box, two end plates", "6面ﾎﾞｯｸｽ", 0, 3, 0, 400, 200, 0, 0,
       {{1, "6面ﾎﾞｯｸｽ", "12-T", 200, 0, 0}, {2, "6面ﾎﾞｯｸｽ", "12-B", 200, 0, 0},
        {3, "6面ﾎﾞｯｸｽ", "12-ZＡ", 100, 0, 0}, {4, "6面ﾎﾞｯｸｽ", "12-ZＢ", 100, 0, 0}}},
      {"six-face box, six plates", "6面ﾎﾞｯｸｽ", 0, 5, 0, 400, 200, 0, 0,
       {{1, "6面ﾎﾞｯｸｽ", "12-T", 200, 0, 0}, {2, "6面ﾎﾞｯｸｽ", "12-B", 200, 0, 0},
        {3, "6面ﾎﾞｯｸｽ", "12-L", 100, 0, 0}, {4, "6面ﾎﾞｯｸｽ", "12-R", 100, 0, 0},
        {5, "6面ﾎﾞｯｸｽ", "12-F", 100, 0, 0}, {6, "6面ﾎﾞｯｸｽ", "12-K", 100, 0, 0}}},
      {"five-face box, one end plate", "5面ﾎﾞｯｸｽ", 0, 2, 0, 400, 200, 0, 0,
       {{1, "5面ﾎﾞｯｸｽ", "12-T", 200, 0, 0}, {2, "5面ﾎﾞｯｸｽ", "12-Z", 100, 0, 0}}},
      {"chamber: right plate before left", "ﾁｬﾝﾊﾞｰ", 0, 0, 0, 400, 200, 0, 0,
       {{1, "ﾁｬﾝﾊﾞｰ", "12-T", 200, 0, 0}, {2, "ﾁｬﾝﾊﾞｰ", "12-B", 200, 0, 0},
        {4, "ﾁｬﾝﾊﾞｰ", "12-R", 100, 0, 0}, {3, "ﾁｬﾝﾊﾞｰ", "12-L", 100, 0, 0}}},
      {"deformed box, two end plates", "変形ﾎﾞｯｸｽ_T", 0, 2, 0, 400, 200, 0, 0,
       {{1, "変形ﾎﾞｯｸｽ_T", "12-T", 350, 0, 0}, {2, "変形ﾎﾞｯｸｽ_T", "12-B", 350, 0, 0},
        {3, "変形ﾎﾞｯｸｽ_T", "12-Z１", 100, 0, 0}, {4, "変形ﾎﾞｯｸｽ_T", "12-Z２", 100, 0, 0}}},
      {"deformed box of a kind without texts", "変形ﾎﾞｯｸｽ_U", 0, 3, 0, 400, 200, 0, 0, {}},
      {"BL five-face box of kind 6", "BL5面ﾎﾞｯｸｽ", 0, 0, 6, 400, 200, 0, 0, {}},
      {"cut plate", "切板_角R", 0, 0, 0, 400, 200, 0, 0, {{1, "切板_角R", "12", 200, 0, 0}}},
      // The sloped duct turns top and bottom (W2 = 150 is not above 150), not the sides.
      {"sloped short duct", "勾配_短管", 0, 0, 0, 200, 300, 150, 250,
       {{1, "勾配_短管", "12-T", 110, 0, 270}, {2, "勾配_短管", "12-B", 85, 0, 270},
        {3, "勾配_短管", "12-L", 155, 0, 0}, {4, "勾配_短管", "12-R", 130, 0, 0}}},
      {"unknown shape", "ｴﾙﾎﾞ", 1, 1, 1, 400, 200, 0, 0, {}},
  };
  for (const Box_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tenkai_Shape = c.shape;
    Teisyaku_Itadori = c.teisyaku;
    Box_ItaTori = c.box;
    BLBox_Itadori = c.blbox;
    Sizes(c.w, c.h, c.w2, c.h2);
    Part_Block[12] = 700;
    EXPECT_EQ(Tyokkan_Box_Texts(Part_View), c.expected);
  }
}

// Boxes whose plates are measured along the body length S12 (700) and the BL boxes' offset front and
// back plates: W 1000, W2 200, side offset S8 50, S9 20, S13 300.
TEST_F(Marking_Texts_Test, BoxesAlongTheBodyLength) {
  Sizes(1000, 300, 200, 0);
  Part_Block[8] = 50, Part_Block[9] = 20, Part_Block[12] = 700, Part_Block[13] = 300;
  struct Case {
    std::string shape;
    int16_t box, blbox;
    Marking_Texts expected;
  };
  const std::string B5 = "BL5面ﾎﾞｯｸｽ", B6 = "BL6面ﾎﾞｯｸｽ", F5 = "5面ﾎﾞｯｸｽ";
  const std::vector<Case> cases = {
      {F5, 5, 0, {{1, F5, "12-T", 500, 0, 0}, {2, F5, "12-L", 350, 0, 0}, {3, F5, "12-R", 350, 0, 0}}},
      {B5, 0, 3, {{1, B5, "12-T", 350, 0, 0}, {2, B5, "12-Z１", 500, 0, 0}, {3, B5, "12-Z２", 500, 0, 0}}},
      // Top at 700 - 300 - 20 + 150; front at 100 + 50; back at 1000 - 200 - 50 + 100.
      {B6, 0, 1, {{1, B6, "12-T", 530, 0, 0}, {2, B6, "12-F", 150, 0, 0}, {3, B6, "12-K", 850, 0, 0}}},
      // The same with the sides: right as the one-piece top, left at 150 + 20.
      {B6, 0, 3,
       {{1, B6, "12-T", 350, 0, 0}, {2, B6, "12-F", 150, 0, 0}, {3, B6, "12-K", 850, 0, 0},
        {4, B6, "12-R", 530, 0, 0}, {5, B6, "12-L", 170, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " " + std::to_string(c.box) + "/" + std::to_string(c.blbox));
    Tenkai_Shape = c.shape;
    Box_ItaTori = c.box;
    BLBox_Itadori = c.blbox;
    EXPECT_EQ(Tyokkan_Box_Texts(Part_View), c.expected);
  }
}

TEST_F(Marking_Texts_Test, PlatesAnchoredAboveTheBaseLine) {
  Heishiban_Set.共板立上シロ = 10;
  Heishiban_Set.共板返しシロ = 8;
  Heishiban_Set.フランジふかしシロ = 20;
  Sizes(400, 300);
  Part_Block[16] = 300;
  Tenkai_Shape = "閉止板共板";
  EXPECT_EQ(Tyokkan_Box_Texts(Part_View), (Marking_Texts{{1, "閉止板共板", "12", 200, 18, 0}}));
  Tenkai_Shape = "閉止板FG";
  EXPECT_EQ(Tyokkan_Box_Texts(Part_View), (Marking_Texts{{1, "閉止板FG", "12", 200, 20, 0}}));
  Tenkai_Shape = "切板_丸";  // the centre of the round plate
  EXPECT_EQ(Tyokkan_Box_Texts(Part_View), (Marking_Texts{{1, "切板_丸", "12", 150, 150, 0}}));
}

// A split BL six-face box of three parts with the side plates taken apart: the first and last parts
// carry four plates each, the middle part three.
TEST_F(Marking_Texts_Test, SplitBLBoxByPart) {
  Tenkai_Shape = "BL6面ﾎﾞｯｸｽ分割";
  BLBox_Itadori = 2;
  Sizes(1000, 300, 200, 0);
  Part_Block[8] = 50;
  Part_Block[10] = 30;
  Part_Block[31] = 600;
  Part_Block[32] = 500;
  Part_Block[33] = 800;
  const std::string K = "BL6面ﾎﾞｯｸｽ分割";
  const std::vector<Marking_Texts> by_part = {
      // 600/2; 200/2 + 50; (600 - 50)/2 + 50
      {{3, K, "12-T", 300, 0, 0}, {1, K, "12-F", 150, 0, 0}, {2, K, "12-R", 325, 0, 0}, {4, K, "12-L", 300, 0, 0}},
      {{2, K, "12-T", 400, 0, 0}, {1, K, "12-R", 400, 0, 0}, {3, K, "12-L", 400, 0, 0}},
      // 500/2; 200/2 + 30; (500 - 50)/2
      {{3, K, "12-T", 250, 0, 0}, {1, K, "12-K", 130, 0, 0}, {2, K, "12-R", 225, 0, 0}, {4, K, "12-L", 250, 0, 0}},
  };
  for (int16_t p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    Part_Count = {3, p};
    EXPECT_EQ(Tyokkan_Box_Texts(Part_View), by_part[static_cast<std::size_t>(p - 1)]);
  }
  BLBox_Itadori = 1;  // one-piece kind: the middle part has its top plate only, at 800/2
  Part_Count = {3, 2};
  EXPECT_EQ(Tyokkan_Box_Texts(Part_View), (Marking_Texts{{1, K, "12-T", 400, 0, 0}}));
}

TEST_F(Marking_Texts_Test, LineTwoKeepsTheSeparatorOfAnEmptyLetter) {
  Tenkai_Shape = "ﾁｬﾝﾊﾞｰ";
  Sizes(400, 200);
  Marking_PlateText[0] = "";
  ItaNo_Hyphen = " ";
  const Marking_Texts texts = Tyokkan_Box_Texts(Part_View);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].Text2, "12 ");
  EXPECT_EQ(texts[1].Text2, "12 B");
}

// Through the development's seam the rows land in the part's marking record. Marking settings Wd 1, Ht 1,
// Mv 10, Sp 5, both lines on with the size: line 2 "12-T" of 4 characters is centred 18 long about
// x = 200 and lies 10 + 5 + 16 = 31 above the base line.
TEST_F(Marking_Texts_Test, StraightDuctSeamStoresTheEntries) {
  Marking_Values& m = Marking_Settings;
  m.ﾏｰｷﾝｸﾞ横 = 1, m.ﾏｰｷﾝｸﾞ縦 = 1, m.ﾏｰｷﾝｸﾞ移動距離 = 10, m.ﾏｰｷﾝｸﾞ行間 = 5;
  m.文字列1 = -1, m.文字列2 = -1, m.文字列2_サイズ = 1, m.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Marking_Texts_Install();
  Marking_Clear();
  Tenkai_Shape = "定尺";
  Teisyaku_Itadori = 1;
  Sizes(400, 150);
  // Line 1 is the size in centimetres, from the copy the part's sizes carry.
  Part_Copies.CM_Block[0] = 40, Part_Copies.CM_Block[1] = 15;
  Making_TyokkanBox(Part_View, 0);
  const Tenkai_Marking_Entry& top = Marking_Now.Marking[1];
  EXPECT_EQ(top.Len2, 4);
  EXPECT_EQ(vb::FieldText(top.Text1), "４０ｘ１５");
  EXPECT_DOUBLE_EQ(top.X2, 182);
  EXPECT_DOUBLE_EQ(top.Y2, 31);
  EXPECT_EQ(top.Angle, 0);
  EXPECT_EQ(Marking_Now.Marking[3].Angle, 90);  // a side of 150 takes its text across
  EXPECT_EQ(Marking_Now.Marking[4].Len2, 4);
  EXPECT_EQ(Marking_Now.Marking[5].Len2, 0);  // a plate the duct has not stays empty
  EXPECT_EQ(Marking_Now.Print[1].Len2, 4);

  // Sizes without their copies are a fault of the caller: refused before a row is stored.
  const Tenkai_Marking_Rec kept = Marking_Now;
  Marking_Clear();
  std::array<double, 70> bare = Part_Block;
  EXPECT_THROW(Making_TyokkanBox(Size_View{bare}, 0), std::logic_error);
  EXPECT_EQ(Marking_Now.Marking[1].Len2, 0);
  EXPECT_EQ(kept.Marking[1].Len2, 4);
}

// The plates' texts and line 1's size text follow the registered descriptors: with the straight family's
// row left out of the catalogue a standard length is a shape the marking has no texts for; registered
// again, its top plate takes the middle of W past the corner allowance and its line 1 reads W×H.
TEST_F(Marking_Texts_Test, TheShapesDescriptorRowChoosesItsTexts) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"straight"});
  Allowances(10, 4, 5);
  Sizes(400, 200);
  Part_Copies.CM_Block[0] = 40, Part_Copies.CM_Block[1] = 20;
  Marking_Settings.文字列2_サイズ = 1;
  Tenkai_Shape = "定尺";
  Teisyaku_Itadori = 4;
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    if (registered) Register_Shape_Families(MRX6_Catalogue());
    else Register_Shape_Families(without);
    std::string text = "old";
    Marking_SizeText(text, "定尺", Part_Copies.CM);
    EXPECT_EQ(text, registered ? "40ｘ20" : "");
    // One sheet: the label alone at W/2 + E1 + W + H along the wrap.
    EXPECT_EQ(Tyokkan_Box_Texts(Part_View),
              registered ? (Marking_Texts{{1, "定尺", "12", 200 + 10 + 400 + 200, 0, 0}}) : Marking_Texts{});
  }
}

}  // namespace
}  // namespace mrx6
