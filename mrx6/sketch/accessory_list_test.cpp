#include "mrx6/sketch/accessory_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace {

class AccessoryList : public ::testing::Test {
 protected:
  void SetUp() override {
    vb::Forms::Reset();
    Reset_Sketch_State();
    Lang_Init();
    Hokyo_Sizes = {};
    Input_F->CB_Kuti[7].Text = "L-40";
    Input_F->CB_Kuti[10].Text = "L-50";
  }
  void TearDown() override { vb::Forms::Reset(); }

  // Two ends, end 1 FG and end 2 相FG.
  void Two_FG_Ends() {
    Setu_Count = 2;
    Setu_Names = {"FG", "相FG"};
    Setu_Steel_Sizes = {"L-30", "L-40", "", ""};
  }
};

TEST_F(AccessoryList, FGTypeEndsAreCounted) {
  Setu_Count = 4;
  Setu_Names = {"FG", "共板", "相FG", "KDFG"};
  EXPECT_EQ(FG_End_Count(), 3);
  Accessory_Clear();
  Setu_Names = {"内FG", "ﾄﾞﾝ付FG", "共板FG", "ﾄﾞﾝ付共板"};
  EXPECT_EQ(FG_End_Count(), 2);
  // Only the shape's ends count.
  Accessory_Clear();
  Setu_Count = 1;
  EXPECT_EQ(FG_End_Count(), 1);
}

// A figure building the whole list: two FG ends, one division joint, two horizontal reinforcements and
// a vertical reinforcement: 2 * 1 + 2 + 2 + 1 = 7 entries.
TEST_F(AccessoryList, AFigureBuildsEveryKindOfEntry) {
  Two_FG_Ends();
  Div_Joint_Count = 1;
  Div_Joint_Sizes = {{450.7, 300.2}};
  Yoko_Hokyo_Su = 2;
  Yoko_Hokyo_List = {{"四方補強  ", 500.9, 299.5}, {"ﾊﾞﾗ補強   ", 480, 280}};
  Tate_Hokyo_Su = 1;
  Tate_Hokyo_Len = {612.8, 0};

  Accessory_Clear();
  Accessory_Extra = 3;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  EXPECT_EQ(Accessory_Count, 7);
  for (int16_t k = 0; k < 2; ++k) {
    Accessory_End_W = 500 - 50 * k;
    Accessory_End_H = 300;
    Accessory_Dir = k == 0 ? "左" : "右";
    Accessory_AddEnd(k);
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  Accessory_Flag = -1;
  Accessory_AddDivFG();
  Accessory_Dir = "";
  Accessory_AddYoko();
  Accessory_AddTate();

  ASSERT_EQ(Accessory_Last, 6);
  struct Want {
    const char* name;
    double w, h, l, extra;
    const char* dir;
    const char* steel;
    int16_t flag;
  } want[] = {
      {"FG", 500, 300, 0, 3, "左", "L-30", 0},
      {"相FG", 450, 300, 0, 3, "右", "L-40", 0},
      {"FG", 450, 300, 0, 3, "右", "L-40", -1},  // the joint's sizes cut to whole millimetres
      {"FG", 450, 300, 0, 3, "右", "L-40", -1},
      {"四方補強  ", 500, 299, 0, 3, "", "L-40", -1},
      {"ﾊﾞﾗ補強   ", 480, 280, 0, 3, "", "L-40", -1},
      {"縦補強", 0, 0, 1224, 0, "", "L-40", -1},  // 2 * Int(612.8)
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const Accessory_Rec& r = Accessory_List[i];
    EXPECT_EQ(r.Name, want[i].name);
    EXPECT_EQ(r.W, want[i].w);
    EXPECT_EQ(r.H, want[i].h);
    EXPECT_EQ(r.L, want[i].l);
    EXPECT_EQ(r.Extra, want[i].extra);
    EXPECT_EQ(r.Dir, want[i].dir);
    EXPECT_EQ(r.SteelSize, want[i].steel);
    EXPECT_EQ(r.Flag, want[i].flag);
    EXPECT_EQ(r.Count, 1);
  }
  EXPECT_EQ(Hokyo_Sizes[0], "L-40");
}

// Steel sizes compare by the numbers they are written with, not as text ("L-100" is not below "L-40").
TEST_F(AccessoryList, LargestEndSteelSizeIsTheLargestBySize) {
  Setu_Count = 3;
  Setu_Steel_Sizes = {"L-40", "L-100", "L-65", ""};
  Accessory_Clear();
  EXPECT_EQ(Angle_Size_Max(), "L-100");
  EXPECT_EQ(Hokyo_Sizes[0], "L-100");

  struct Case {
    const char* a;
    const char* b;
    bool greater;
  } cases[] = {
      {"L-100", "L-40", true},  {"L-40", "L-100", false},     {"L-40x40x5", "L-40x40x3", true},
      {"L-50x50x4", "L-40x40x5", true}, {"L-40", "L-40", false}, {"L-40", "", true},
      {"", "L-40", false},      {"L-２５", "L-100", false},    {"FB-40", "L-40", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Steel_Size_Greater(c.a, c.b), c.greater) << c.a << " > " << c.b;
}

// A list whose planned entries are never all filled stores only the entries written.
TEST_F(AccessoryList, OnlyEntriesActuallyAddedCount) {
  Setu_Count = 2;
  Setu_Names = {"FG", "共板"};
  Setu_Steel_Sizes = {"L-40", "", "", ""};
  Item_Size item{};
  item[0] = 600;
  item[1] = 400;
  Div_Joint_Count = 1;
  Yoko_Hokyo_Su = 1;
  Tate_Hokyo_Su = 1;
  Accessory_Make(Figure_Item(item));  // plans 2 + 1 + 1 + 1 = 5 entries, adds the one FG end
  EXPECT_EQ(Accessory_Count, 5);
  EXPECT_EQ(Accessory_Last, 0);
  EXPECT_EQ(Accessory_List[0].Name, "FG");
  EXPECT_EQ(Accessory_List[0].W, 600);
  EXPECT_EQ(Accessory_List[0].H, 400);
  EXPECT_EQ(Accessory_List[0].SteelSize, "L-40");

  // No FG-type end: nothing is stored, and nothing of the item drawn before.
  Setu_Names = {"共板", "共板"};
  Accessory_Make(Figure_Item(item));
  EXPECT_EQ(Accessory_Last, -1);
  Accessory_Clear();
  EXPECT_EQ(Accessory_Last, -1);
}

TEST_F(AccessoryList, ExplicitPositionsAndThePlannedBound) {
  Two_FG_Ends();
  Accessory_Clear();
  Accessory_FG_Count = FG_End_Count();
  Accessory_Redim();
  int16_t p = 0;
  Accessory_PutEnd(1, 320, 210, p);
  EXPECT_EQ(p, 1);
  Accessory_SetEnd(0, 330, 220, p);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[0].Name, "相FG");
  EXPECT_EQ(Accessory_List[1].W, 330);
  // Writing past the planned entries is an error, not a silent overrun.
  EXPECT_THROW(Accessory_SetEnd(0, 1, 1, 2), std::out_of_range);
}

TEST_F(AccessoryList, ThreePartSPipeJointAngles) {
  Shape_Name = "S管_3分割";
  Div_Joint_Count = 2;
  Div_Joint_Sizes = {{400, 300}, {350, 250}};
  Setu_Count = 1;
  Setu_Names = {"FG"};
  Setu_Steel_Sizes = {"L-30", "", "", ""};
  Accessory_Clear();
  Accessory_FG_Count = FG_End_Count();
  Accessory_Redim();  // 2 * 2 + 1 = 5
  Accessory_AddEnd(0);
  ++Accessory_Pos;
  Accessory_AddDivFG();  // positions 1, 2 take joint 1's steel, 3, 4 joint 2's
  const char* steel[] = {"L-30", "L-40", "L-40", "L-50", "L-50"};
  double width[] = {0, 400, 400, 350, 350};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Accessory_List[i].SteelSize, steel[i]) << i;
    if (i > 0) {
      EXPECT_EQ(Accessory_List[i].W, width[i]) << i;
    }
  }

  // Without the end entry first, the position rule leaves position 0 without a steel size.
  Accessory_Clear();
  Accessory_Redim();
  Div_Joint_Count = 1;
  Accessory_AddDivFG();
  EXPECT_EQ(Accessory_List[0].SteelSize, "");
  EXPECT_EQ(Accessory_List[1].SteelSize, "L-40");

  // The joint-kind form: only FG joints (code 2) add angles; a second FG joint alone takes joint 0.
  Div_Joint_Count = 2;
  Accessory_Clear();
  Accessory_Redim();
  Accessory_AddS3Joint(1, 2);
  EXPECT_EQ(Accessory_Last, 1);
  EXPECT_EQ(Accessory_List[0].W, 400);
  EXPECT_EQ(Accessory_List[0].SteelSize, "L-50");
  Accessory_Clear();
  Accessory_Redim();
  Accessory_AddS3Joint(2, 2);
  EXPECT_EQ(Accessory_Last, 3);
  EXPECT_EQ(Accessory_List[1].SteelSize, "L-40");
  EXPECT_EQ(Accessory_List[2].W, 350);
  EXPECT_EQ(Accessory_List[2].SteelSize, "L-50");
}

}  // namespace
}  // namespace mrx6
