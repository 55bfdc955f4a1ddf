#include "mrx6/development/core/sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/shell/entry_item.h"
#include "platform/forms/forms_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

struct Hosei_Case {
  const char* label;
  const char* shape;
  const char* seam;
  std::function<void()> setup;    // further settings and slots
  std::map<int, double> changed;  // every slot that differs from the block before
  double applied;
};

// Correction settings for thickness column 3 (0.8 mm), L-size corrections 1.5 and 2.5 there and 11.5 and
// 12.5 in column 6. BP straight group g row r holds 10g + r, 三井
// 100 + 10g + r; boxes: BP group g row r 20g + r; other shapes BP a = 4, b = 6; two-plate hoppers BP
// a = 8, b = 9. Column 6 (other thicknesses) holds the straight BP values doubled.
class Tenkai_Sizes_Test : public vb::FormsTest, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Development_And_Entry_State();
    Entry_Sizes_Hand();
    // The size correction reads each shape's row from its family's descriptor, as the start-up registers it.
    Register_Shape_Families(MRX6_Catalogue());
    Word_BP = "BP";
    Word_Pittsburgh = "三井";
    for (std::size_t g = 1; g <= 6; ++g) {
      for (std::size_t r = 1; r <= 2; ++r) {
        SizeHosei_Tyokkan[1][g][r][3] = 10.0 * g + r;
        SizeHosei_Tyokkan[2][g][r][3] = 100 + 10.0 * g + r;
        SizeHosei_Tyokkan[1][g][r][6] = 2 * (10.0 * g + r);
      }
    }
    for (std::size_t g = 1; g <= 3; ++g) {
      for (std::size_t r = 1; r <= 2; ++r) SizeHosei_Box[1][g][r][3] = 20.0 * g + r;
    }
    SizeHosei_Etc[1][1][3] = 4;
    SizeHosei_Etc[1][2][3] = 6;
    SizeHosei_Hopper[1][1][3] = 8;
    SizeHosei_Hopper[1][2][3] = 9;
    LSun_Hosei[1][3] = 1.5;
    LSun_Hosei[2][3] = 2.5;
    LSun_Hosei[1][6] = 11.5;
    LSun_Hosei[2][6] = 12.5;
    Tenkai_ItaAtsu_Code = 3;
    Entered_Seam("BP");
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Development_And_Entry_State();
  }
  // Slot k of the block to correct holds 100 + k.
  // Corrects a block of Base() for each case: the listed slots hold their values and no other moved.
  void Run_Cases(const std::vector<Hosei_Case>& cases);
  static std::array<double, 70> Base() {
    std::array<double, 70> b{};
    for (int k = 0; k < 70; ++k) b[static_cast<std::size_t>(k)] = 100 + k;
    return b;
  }
};


TEST_F(Tenkai_Sizes_Test, CorrectionsBySectionSeamAndThickness) {
  const double t45 = 2;  // h = 2 turned through 90 / 2 degrees: 2 · tan 45°
  const std::vector<Hosei_Case> cases = {
      // Takings without a group of their own read the four-plate group, as the openings do.
      {"定尺 pattern 0 reads the four-plate group", "定尺", "BP", [] { Teisyaku_Itadori = 0; },
       {{0, 100 + 11}, {1, 101 + 12}}, 0},
      {"定尺 pattern 1, BP", "定尺", "BP", [] { Teisyaku_Itadori = 1; }, {{0, 100 + 11}, {1, 101 + 12}}, 0},
      {"定尺 pattern 1, 三井", "定尺", "三井", [] { Teisyaku_Itadori = 1; }, {{0, 100 + 111}, {1, 101 + 112}}, 0},
      {"定尺 pattern 1, thickness of another class", "定尺", "BP",
       [] {
         Teisyaku_Itadori = 1;
         Tenkai_ItaAtsu_Code = 6;
       },
       {{0, 100 + 22}, {1, 101 + 24}}, 0},
      {"短管 pattern 3: four faces of the U-shaped taking", "短管", "三井", [] { Teisyaku_Itadori = 3; },
       {{0, 100 + 131}, {2, 102 + 132}, {1, 101 + 141}, {3, 103 + 142}}, 0},
      {"短管 pattern 4: the one-piece groups", "短管", "BP", [] { Teisyaku_Itadori = 4; },
       {{0, 100 + 51}, {2, 102 + 52}, {1, 101 + 61}, {3, 103 + 62}}, 0},
      {"定尺 pattern 5 (wrap-around) reads the four-plate group", "定尺", "BP", [] { Teisyaku_Itadori = 5; },
       {{0, 100 + 11}, {1, 101 + 12}}, 0},
      {"短管 pattern 6 (wrap-around) reads the four-plate group", "短管", "BP", [] { Teisyaku_Itadori = 6; },
       {{0, 100 + 11}, {1, 101 + 12}}, 0},
      {"ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ", "BP", nullptr, {{0, 100 + 11}, {1, 101 + 12}}, 0},
      {"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ", "BP", nullptr, {{0, 100 + 21}, {12, 112 + 21}, {1, 101 + 22}}, 0},
      {"5面ﾎﾞｯｸｽ wrapped in three plates: ends made equal", "5面ﾎﾞｯｸｽ", "BP", [] { Box_ItaTori = 5; },
       {{1, 101 + 41}, {12, 112 + 41}, {0, 100 + 42}, {3, 101 + 41}, {2, 100 + 42}, {13, 112 + 41}}, 0},
      {"BL5面ﾎﾞｯｸｽ taken as one: the side slots without correction", "BL5面ﾎﾞｯｸｽ", "BP",
       [] { BLBox_Itadori = 1; }, {{64, 100}, {66, 101}, {68, 112}, {65, 100}, {67, 101}, {69, 112}}, 0},
      {"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "BP", [] { BLBox_Itadori = 1; },
       {{64, 161}, {66, 162}, {68, 173}, {65, 162}, {67, 163}, {69, 174}}, 0},
      {"ｴﾙﾎﾞ: radii and offsets moved only where positive", "ｴﾙﾎﾞ", "BP",
       [&] {
         Part_Block[16] = 0;
         Part_Block[17] = -5;
       },
       {{0, 104}, {2, 106}, {1, 107}, {3, 109}, {16, 0}, {17, -5}, {8, 106}, {9, 107}}, 4},
      {"U字管 turns h through half of each angle", "U字管", "BP",
       [&] {
         Part_Block[38] = 90;
         Part_Block[39] = 0;  // no angle: no move
       },
       {{1, 105}, {3, 107}, {5, 109}, {0, 106}, {38, 90}, {39, 0}, {31, 131 - t45}, {32, 132 - t45},
        {35, 135 + t45}, {36, 136 + t45}},
       4},
      {"T管両R shortens the legs by h", "T管両R", "BP", nullptr,
       {{0, 104}, {2, 106}, {4, 108}, {1, 107}, {3, 109}, {5, 111}, {12, 110}, {13, 111}}, 4},
      {"a shape of no row takes the last", "勾配_直管", "BP", nullptr,
       {{0, 104}, {2, 106}, {4, 108}, {6, 110}, {1, 107}, {3, 109}, {5, 111}, {7, 113}, {16, 114}, {18, 116},
        {17, 119}, {19, 121}},
       4},
      {"ﾎｯﾊﾟｰ2枚取り with the seam on the W plate", "ﾎｯﾊﾟｰ2枚取り", "BP", [] { Hopper2Mai_Pattern = 0; },
       {{1, 101 + 9}, {3, 103 + 8}}, 0},
      {"ﾊｺﾞｲﾀ whose S1 and S2 make up L1", "ﾊｺﾞｲﾀ", "BP",
       [&] {
         Part_Block[28] = 50;
         Part_Block[29] = 62;  // 50 + 62 = slot 12
       },
       // a = 21, h = 10.5, W1 <= W2: S1 - h, S2 + a; L1 + h
       {{0, 121}, {2, 123}, {28, 39.5}, {29, 83}, {12, 122.5}, {1, 123}, {3, 125}}, 0},
      {"丸短管 is never corrected", "丸短管", "BP", nullptr, {}, 0},
      {"閉止板FG reads a section nobody fills", "閉止板FG", "BP", nullptr, {}, 0},
      {"切板_角R: a negative radius ends at 0", "切板_角R", "BP", [&] { Part_Block[31] = -3; }, {{31, 0}}, 0},
      {"a seam of neither type: no correction", "ｴﾙﾎﾞ", "溶接", nullptr, {}, 0},
      {"勾配_短管 without correction still runs along the slope", "勾配_短管", "溶接",
       [&] {
         Part_Block[0] = 300;
         Part_Block[40] = 400;
         Entered_Slope(0);
       },
       {{0, 500}, {40, 400}, {1, 101 + 400}}, 0},
      {"5面ﾎﾞｯｸｽ wrapped, without correction, still has equal ends", "5面ﾎﾞｯｸｽ", "ﾎﾞﾀﾝ", [] { Box_ItaTori = 5; },
       {{3, 101}, {2, 100}, {13, 112}}, 0},
  };
  Run_Cases(cases);
}

void Tenkai_Sizes_Test::Run_Cases(const std::vector<Hosei_Case>& cases) {
  for (const Hosei_Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    Tenkai_Shape = c.shape;
    Entered_Seam(c.seam);
    Hosei_Applied = 99;
    Part_Block = Base();
    if (c.setup) c.setup();
    const std::array<double, 70> before = Part_Block;
    Tenkai_Size_Hosei(Part_Block);
    for (int k = 0; k < 70; ++k) {
      const auto it = c.changed.find(k);
      const double want = it != c.changed.end() ? it->second : before[static_cast<std::size_t>(k)];
      EXPECT_NEAR(Part_Block[static_cast<std::size_t>(k)], want, 1e-9) << "slot " << k;
    }
    EXPECT_EQ(Hosei_Applied, c.applied);
    // A straight duct's faces grow by what its openings are moved by half of: the two readings agree.
    const std::string shape = c.shape;
    if ((shape == "定尺" || shape == "短管") && Teisyaku_Itadori != 3 && Teisyaku_Itadori != 4) {
      EXPECT_EQ(Part_Block[0] - before[0], Hosei_W);
      EXPECT_EQ(Part_Block[1] - before[1], Hosei_H);
    }
    // The L-size corrections are taken for every seam, by the thickness column.
    EXPECT_EQ(LSun_Hosei_In, Tenkai_ItaAtsu_Code == 6 ? 11.5 : 1.5);
    EXPECT_EQ(LSun_Hosei_Out, Tenkai_ItaAtsu_Code == 6 ? 12.5 : 2.5);
  }
}

// Rows of one family that differ in a step: the straight-ended drain grows its slot 31 (when it has one)
// where the other drains grow R2; the inner-taper silencer elbow turns its taper corners besides.
TEST_F(Tenkai_Sizes_Test, RowsThatDifferWithinAFamily) {
  const double k22 = 2 * (std::sqrt(2.0) - 1);  // h = 2 turned through 22.5 degrees: 2 · tan 22.5°
  const auto silencer = [&] {
    Part_Block[8] = 302;  // 300 once h is taken off
    Part_Block[9] = 302;
    Part_Block[31] = Part_Block[32] = 200;  // the taper runs at 45 degrees: its corners turn through 22.5
  };
  const std::map<int, double> silencer_common = {{0, 104}, {2, 106}, {1, 107}, {3, 109}, {8, 300}, {9, 300},
                                                 {33, 133 + k22}, {34, 134 + k22}};
  std::map<int, double> taper = silencer_common;
  taper[31] = 200 - k22;
  taper[32] = 200 - k22;
  const std::vector<Hosei_Case> cases = {
      {"ﾄﾞﾚﾝR直 grows R2", "ﾄﾞﾚﾝR直", "BP", nullptr,
       {{0, 104}, {2, 106}, {1, 107}, {3, 109}, {8, 106}, {9, 107}, {10, 108}, {17, 119}}, 4},
      {"ﾄﾞﾚﾝ直直 grows slot 31 instead", "ﾄﾞﾚﾝ直直", "BP", nullptr,
       {{0, 104}, {2, 106}, {1, 107}, {3, 109}, {8, 106}, {9, 107}, {10, 108}, {31, 133}}, 4},
      {"ﾄﾞﾚﾝ直直 without slot 31 keeps it 0", "ﾄﾞﾚﾝ直直", "BP", [&] { Part_Block[31] = 0; },
       {{0, 104}, {2, 106}, {1, 107}, {3, 109}, {8, 106}, {9, 107}, {10, 108}}, 4},
      {"消音ｴﾙﾎﾞ内Ｒ leaves slots 31 and 32", "消音ｴﾙﾎﾞ内Ｒ", "BP", silencer, silencer_common, 4},
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ turns its taper corners", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "BP", silencer, taper, 4},
  };
  Run_Cases(cases);
}

// The values a development reads back after the set-up: by shape, plate-taking and seam.
TEST_F(Tenkai_Sizes_Test, CorrectionValuesOfTheItem) {
  Tenkai_Shape = "定尺";
  Teisyaku_Itadori = 1;
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 11);
  EXPECT_EQ(Hosei_H, 12);
  EXPECT_EQ(Hosei_L, 0);  // the length group is never filled
  Teisyaku_Itadori = 4;
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 0);
  EXPECT_EQ(Hosei_Face, (std::array<double, 5>{0, 51, 52, 61, 62}));
  Tenkai_Shape = "5面ﾎﾞｯｸｽ";
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 41);
  EXPECT_EQ(Hosei_H, 42);
  Tenkai_Shape = "BL6面ﾎﾞｯｸｽ分離";  // not a box of the table: the other shapes' values
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 4);
  EXPECT_EQ(Hosei_H, 6);
  Tenkai_Shape = "勾配閉止板_FG";
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 0);
  EXPECT_EQ(Hosei_H, 0);
  // The deformed boxes and the paddle read the six-face box's group; a shape of no row the other values.
  for (const char* shape : {"変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T", "勾配ﾎﾞｯｸｽ", "ﾊｺﾞｲﾀ"}) {
    SCOPED_TRACE(shape);
    Tenkai_Shape = shape;
    SizeHosei_Get();
    EXPECT_EQ(Hosei_W, 21);
    EXPECT_EQ(Hosei_H, 22);
  }
  Tenkai_Shape = "勾配_直管";
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 4);
  EXPECT_EQ(Hosei_H, 6);
  EXPECT_EQ(Hosei_L, 0);
}

// A seam that is neither BP nor 三井 used to keep the previous item's corrections.
TEST_F(Tenkai_Sizes_Test, SeamWithoutCorrectionClearsTheEarlierItemsValues) {
  Tenkai_Shape = "短管";
  Teisyaku_Itadori = 3;
  SizeHosei_Get();
  Teisyaku_Itadori = 1;
  SizeHosei_Get();
  Hosei_PlateW = Hosei_PlateH = 7;  // as an earlier closing plate might leave them
  ASSERT_EQ(Hosei_W, 11);
  ASSERT_EQ(Hosei_Face[1], 131 - 100);
  Entered_Seam("ｽﾎﾟｯﾄ溶接");
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 0);
  EXPECT_EQ(Hosei_H, 0);
  EXPECT_EQ(Hosei_L, 0);
  EXPECT_EQ(Hosei_PlateW, 0);
  EXPECT_EQ(Hosei_PlateH, 0);
  EXPECT_EQ(Hosei_Face, (std::array<double, 5>{}));
  // The entry form's seam combo turned to BP since the item was handed: the corrections go by the item.
  Haze_Name = "BP";
  SizeHosei_Get();
  EXPECT_EQ(Hosei_W, 0);
  EXPECT_EQ(Hosei_Face, (std::array<double, 5>{}));
}

TEST_F(Tenkai_Sizes_Test, CornerAdjustments) {
  double r = 3;
  Hosei_AddMin(2, -5, r);  // 3 + min(2, -5) = -2, clamped
  EXPECT_EQ(r, 0);
  r = 3;
  Hosei_AddMin(2, 5, r);
  EXPECT_EQ(r, 5);
  double x = 0, y = 40;
  Koubai_Offset(x, y, 2, 3);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 40);
  // A 45° chamfer of legs 10 with allowances 2 and 2: M = 2, S = C = √2, t = 1, k = -10 - 2√2;
  // x = -(k + 2) - 2 = 6 + 2√2, y = -(2 + k) - 2 = 6 + 2√2.
  x = 10, y = 10;
  Koubai_Offset(x, y, 2, 2);
  EXPECT_NEAR(x, 6 + 2 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(y, 6 + 2 * std::sqrt(2.0), 1e-12);
}

// A straight duct of W1 400, H1 300, L1 2000 with flange margins 5 and 5, BP, plate-taking 1.
class Tenkai_Size_Set_Test : public Tenkai_Sizes_Test {
 protected:
  void SetUp() override {
    Tenkai_Sizes_Test::SetUp();
    Tenkai_Shape = "定尺";
    Entered_Shape(Tenkai_Shape);
    Teisyaku_Itadori = 1;
    Entered_Sizes[0] = 400;
    Entered_Sizes[1] = 300;
    Entered_Sizes[2] = 999;  // W2 and H2 of a straight duct are not read
    Entered_Sizes[3] = 888;
    Entered_Sizes[12] = 2000;
    Entered_Sizes[38] = 45;
    Entered_Sizes[39] = 30;
    Entered_Sizes[40] = 250;
    Entered_Sizes[52] = 77;
    FG_Siro[1].FG_W = 5;
    FG_Siro[2].FG_W = 5;
    Tenchi_Top[0] = 12;
    Tenchi_Bottom[0] = -8;
    Part_Count = {1, 1};
  }
};

TEST_F(Tenkai_Size_Set_Test, CopiesAreOfTheRemappedUncorrectedSizes) {
  Part_Copies.M_Block[39] = 0.123;  // a slot the copy does not write
  Tenkai_Size_Set(Development_Item(), Part_Block, Part_Copies);
  // Remapped once (the shape is of the list), then corrected by group 1: +11, +12.
  EXPECT_EQ(Part_Block[12], 1990);
  EXPECT_EQ(Part_Block[0], 411);
  EXPECT_EQ(Part_Block[1], 312);
  EXPECT_EQ(Part_Block[2], 400);
  EXPECT_EQ(Part_Block[52], 12);
  EXPECT_EQ(Part_Block[53], -8);
  EXPECT_EQ(Report_Now.W1, 400);
  EXPECT_EQ(Report_Now.H1, 300);
  EXPECT_EQ(Report_Now.W2, 400);
  EXPECT_EQ(Report_Now.H2, 300);
  EXPECT_EQ(Part_Copies.CM_Block[0], 40);
  EXPECT_EQ(Part_Copies.CM_Block[1], 30);
  EXPECT_EQ(Part_Copies.CM_Block[12], 199);
  EXPECT_EQ(Part_Copies.CM_Block[52], 0);
  EXPECT_EQ(Part_Copies.M_Block[0], 0.4);
  EXPECT_EQ(Part_Copies.M_Block[12], 1.99);
  EXPECT_EQ(Part_Copies.M_Block[38], 45);  // an angle, as it is
  EXPECT_EQ(Part_Copies.M_Block[39], 0.123);
  EXPECT_EQ(Part_Copies.M_Block[40], 0.25);
  EXPECT_EQ(Part_Copies.M_Block[52], 0);
  EXPECT_EQ(Remap_Flag, 0);
}

// A block handed to the set-up is built as the run's own would be: remapped (the run's remap asked for,
// so twice: the margins 5 + 5 come off twice), then corrected by group 1 (+11, +12), its copies into the
// copies handed with it; the run's block and copies are left as they stood.
TEST_F(Tenkai_Size_Set_Test, FillsTheBlockItIsHandedAndNoOther) {
  Remap_Flag = -1;
  Part_Block.fill(7);
  const std::array<double, 70> run_block = Part_Block;
  std::array<double, 70> block{};
  block.fill(-1);
  Size_Copies copies;
  Tenkai_Size_Set(Development_Item(), block, copies);
  EXPECT_EQ(block[12], 1980);
  EXPECT_EQ(block[0], 411);
  EXPECT_EQ(block[1], 312);
  EXPECT_EQ(block[52], 12);
  EXPECT_EQ(block[53], -8);
  EXPECT_EQ(Report_Now.W1, 400);
  EXPECT_EQ(copies.M_Block[12], 1.98);
  EXPECT_EQ(Part_Block, run_block);
  EXPECT_EQ(Part_Copies.M_Block, (std::array<double, 70>{}));
}

// With the run's remap asked for, a straight duct is remapped twice and loses its margins twice; an
// item of two parts asks for it itself.
TEST_F(Tenkai_Size_Set_Test, RemapFlagAndPartCount) {
  Remap_Flag = -1;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Part_Block[12], 1980);
  Remap_Flag = 0;
  Part_Count = {2, 1};
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Remap_Flag, -1);
  EXPECT_EQ(Part_Block[12], 1980);
  // Nothing carries over from one part to the next: the copy starts from the entered sizes again.
  Part_Count = {1, 1};
  Remap_Flag = 0;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  EXPECT_EQ(Part_Block[12], 1990);
}

// Elbows report their far end first; their copies still hold the remapped sizes without correction.
TEST_F(Tenkai_Size_Set_Test, ElbowReportIsTurned) {
  Tenkai_Shape = "ｴﾙﾎﾞ";
  Entered_Shape(Tenkai_Shape);
  Bunkatu_Su[0] = 1;
  Entered_Sizes = {};
  Entered_Sizes[0] = 300, Entered_Sizes[1] = 200, Entered_Sizes[2] = 400, Entered_Sizes[3] = 250;
  Tenkai_Size_Set(Development_Item(), Part_Block, Part_Copies);
  // Remapped: 400, 250, 300, 200; corrected by a = 4, b = 6.
  EXPECT_EQ(Part_Block[0], 404);
  EXPECT_EQ(Report_Now.W1, 300);
  EXPECT_EQ(Report_Now.W2, 400);
  EXPECT_EQ(Report_Now.H1, 200);
  EXPECT_EQ(Report_Now.H2, 250);
  EXPECT_EQ(Part_Copies.CM_Block[0], 40);
  EXPECT_EQ(Part_Copies.CM_Block[3], 20);
  EXPECT_EQ(Part_Copies.M_Block[1], 0.25);
  EXPECT_EQ(Part_Block[52], -12);
  EXPECT_EQ(Hosei_Applied, 4);
}

TEST_F(Tenkai_Size_Set_Test, RoundCutPlateReportsItsDiameter) {
  Tenkai_Shape = "切板_丸";
  Entered_Shape(Tenkai_Shape);
  Entered_Sizes[16] = 600;
  Tenkai_Size_Set(Development_Item(), Part_Block, Part_Copies);
  EXPECT_EQ(Report_Now.W1, 600);
  EXPECT_EQ(Part_Copies.CM_Block[16], 600);
  EXPECT_EQ(Part_Copies.M_Block[16], 0.6);
}

TEST_F(Tenkai_Sizes_Test, EntryFormIntoTheItemValues) {
  auto& f = *Input_F;
  f.CB_Kuti[0].Text = "共板";
  f.CB_Kuti[3].Text = "ﾊﾞﾝﾄﾞ";
  f.CB_Tepp_Size[0].Text = "0.8";
  f.CB_Tepp_Size[1].Text = "1.2t";
  f.CB_Tepp_Size[2].Text = "";
  f.CB_Lib.Text = "Nothing";
  f.Size[26].Text = "12";
  f.CB_Haze.Text = "BP  ";
  f.CB_Haze2.Text = "ﾎﾞﾀﾝ ";
  Rib_Ari = -1;
  Setu_Info_Get(Item_Of_Entry_Form(*Input_F));
  EXPECT_EQ(Tenkai_Setu_Names[1], "共板");
  EXPECT_EQ(Tenkai_Setu_Names[2], "ﾊﾞﾝﾄﾞ");
  EXPECT_EQ(Tenkai_ItaAtsu[2], "1.2t");
  EXPECT_EQ(Rib_Ari, 0);
  EXPECT_EQ(Item_Suryo, 12);
  EXPECT_EQ(Haze_Name, "BP");
  EXPECT_EQ(UchiHaze_Name, "ﾎﾞﾀﾝ");
  f.CB_Lib.Text = "有";
  Setu_Info_Get(Item_Of_Entry_Form(*Input_F));
  EXPECT_EQ(Rib_Ari, -1);
}

}  // namespace
}  // namespace mrx6
