#include "nest/model/sheet_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nest/model/model_state_reset.h"
#include "nest/model/parts_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"

namespace nest {
namespace {

class SheetModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Nest_Model_State();
    Register_Parts_Model_Services();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine.SetDefault();
    header.Material = 1;
    header.Thickness = 1;
  }
  void TearDown() override {
    MainSetting.reset();
    Reset_Nest_Model_State();
  }

  // A square part of side `side` whose lower left corner lies at `at`, carrying piece `piece` of the
  // header (so its area is the header's area of that piece).
  ShapeRecord Square(T_DuctSheetDataClass& sheet, DPoint at, double side, T_DuctPartsDataClass* data = nullptr) {
    T_ShapeDataClass& s = *sheet.Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x88);
    if (data != nullptr) t.SetU32(kPartData, PartsDataHandle(data));
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{side, 0}, DPoint{0, side}, DPoint{-side, 0}, DPoint{0, -side}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    SetPartsPlaced(p, true);
    SetIntegerBox(p);
    return p;
  }

  T_MachineSettingClass machine{1};
  T_DuctPartsHeaderDataClass header;
};

TEST_F(SheetModelTest, NamesShowTheNumberMaterialAndThicknessCode) {
  T_DuctSheetDataClass sheet(&machine);
  sheet.SheetNumber = 7;
  sheet.Material = 1;
  sheet.Thickness = 1;
  EXPECT_EQ(sheet.GetSheetName(), "  7_亜鉛05");
  EXPECT_EQ(sheet.GetMaterialThicknessID(), 11);
  EXPECT_EQ(sheet.GetThicknessName2(), "0.5");
  EXPECT_EQ(sheet.GetMachineName(), "機械０１");
}

TEST_F(SheetModelTest, UsedSizeIsTruncatedAfterAddingJustUnderOneAndMirroredFromTheFarEdge) {
  // Two parts spanning x 10.2 .. 1520.005 and y 30.5 .. 830.5. The far side counts whole millimetres
  // after adding 0.99: trunc(1520.005 + 0.99) = trunc(1520.995) = 1520, trunc(830.5 + 0.99) = 831.
  struct Row {
    bool mirror_x, mirror_y, last_cut;
    int32_t used_width, used_height;
    DPoint last_cut_at;
  };
  const std::vector<Row> rows = {
      {false, false, false, 1520, 831, {}},
      // 3600 - trunc(10.2 + 0.99) = 3589; 1830 - trunc(30.5 + 0.99) = 1799.
      {true, true, false, 3589, 1799, {}},
      // With the last cut 20 mm beyond the parts: 1540 wide, the cut at x 1540 + 20 on the near edge...
      {false, false, true, 1540, 831, {1560, 0}},
      // ...or, measured from the far corner, at 3600 - 3609 - 20 on the far edge.
      {true, true, true, 3609, 1799, {3600 - 3609 - 20, 1830}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.mirror_x << row.mirror_y << row.last_cut);
    T_DuctSheetDataClass sheet(&machine);
    sheet.SetSize(3600, 1830);
    sheet.MirrorX = row.mirror_x;
    sheet.MirrorY = row.mirror_y;
    sheet.LastCut = row.last_cut;
    sheet.LastCutDistance = 20;
    Square(sheet, {10.2, 30.5}, 100);
    Square(sheet, {720.005, 30.5}, 800);
    sheet.ComputeUsedSize(true);
    EXPECT_EQ(sheet.UsedWidth, row.used_width);
    EXPECT_EQ(sheet.UsedHeight, row.used_height);
    DPoint at{-1, -1};
    EXPECT_EQ(sheet.GetLastCutPosition(at), row.last_cut);
    if (row.last_cut) {
      EXPECT_DOUBLE_EQ(at.x, row.last_cut_at.x);
      EXPECT_DOUBLE_EQ(at.y, row.last_cut_at.y);
    }
    // Nothing stays selected after measuring.
    EXPECT_FALSE(IsPartsSelected(sheet.Store->PartsAt(1)));
  }
}

TEST_F(SheetModelTest, YieldByPartWidthOrPlateWidthAndNoneOnAnEmptyUsedArea) {
  header.Area[0] = 1.2;
  T_DuctPartsDataClass part(&header);
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(3600, 1830);
  ASSERT_TRUE(sheet.AddPartAccount(Square(sheet, {0, 0}, 100, &part)));
  EXPECT_DOUBLE_EQ(sheet.PartsArea, 1.2);
  EXPECT_EQ(sheet.PartsCount, 1);

  sheet.UsedWidth = 3600;
  sheet.UsedHeight = 1500;
  MainSetting->Record().SetFlag(main_offset::YieldByPartWidth, true);
  MainSetting->Record().SetFlag(main_offset::YieldByPlateWidth, false);
  sheet.UpdateYield();
  EXPECT_NEAR(sheet.Yield, 22.22, 0.005);  // 1.2 / (3.6 x 1.5) x 100
  EXPECT_NEAR(sheet.GetWorkArea(), 5.4, 1e-12);

  // By plate width the full height counts: 1.2 / (3.6 x 1.83) x 100 = 18.215...
  MainSetting->Record().SetFlag(main_offset::YieldByPartWidth, false);
  MainSetting->Record().SetFlag(main_offset::YieldByPlateWidth, true);
  sheet.UpdateYield();
  EXPECT_NEAR(sheet.Yield, 18.215, 0.001);
  EXPECT_NEAR(sheet.GetWorkArea(), 6.588, 1e-12);

  sheet.UsedWidth = 0;
  sheet.UpdateYield();
  EXPECT_EQ(sheet.Yield, 0.0);
}

TEST_F(SheetModelTest, TheTwoHundredAndFirstPartIsRefusedWithAWarning) {
  T_DuctSheetDataClass sheet(&machine);
  sheet.PartsCount = kSheetPartsLimit - 1;
  EXPECT_TRUE(sheet.AddPartAccount({}));
  EXPECT_EQ(sheet.PartsCount, kSheetPartsLimit);
  MessageLog.clear();
  EXPECT_FALSE(sheet.AddPartAccount({}));
  EXPECT_EQ(sheet.PartsCount, kSheetPartsLimit);
  ASSERT_FALSE(MessageLog.empty());
  EXPECT_NE(MessageLog.front().Caption.find("200"), std::string::npos);
}

TEST_F(SheetModelTest, AContactMoveBacksOffByTheMarginAndAMoveOfOnlyTheMarginIsNone) {
  // A 100 square at x 100 slides right towards a 50 square whose left side lies `gap` beyond it.
  struct Row {
    const char* name;
    double gap;
    bool moved;
    double end_x;
  };
  const std::vector<Row> rows = {
      {"already touching", 0, false, 100},
      {"exactly the margin away", 7, false, 100},
      {"the margin and 3 away", 10, true, 103},
      {"far away", 57, true, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T_DuctSheetDataClass sheet(&machine);
    sheet.SetSize(3600, 1830);
    sheet.Margin = 7;
    const ShapeRecord a = Square(sheet, {100, 100}, 100);
    Square(sheet, {200 + row.gap, 120}, 50);
    SetPartsSelected(a, true);
    sheet.Store->BuildInterferenceRects();
    sheet.Store->InterferenceRects->UnionOfSelected();
    DPoint delta{-1, -1};
    EXPECT_EQ(sheet.MoveUntilContact(+1, 0, false, false, delta), row.moved);
    EXPECT_DOUBLE_EQ(a.Double(kPartX), row.end_x);
    EXPECT_DOUBLE_EQ(a.Double(kPartY), 100);
  }
}

TEST_F(SheetModelTest, AContactMoveStepsWholeMillimetresSoAFractionalGapEndsUpToAMillimetreInsideTheMargin) {
  // A 100 square at x 100 (right side at 200) slides right in 1 mm steps, margin 7, towards a neighbour.
  // The slide goes in whole millimetres and backs off by the margin from the first step that collides, so
  // where that step crosses the neighbour by part of a millimetre the parts end up to 1 mm closer than the
  // margin. Nesting must give the sheets the shop's present program gives, and it spaces parts so.
  struct Row {
    const char* name;
    bool turned_corner;  // else a 50 square whose left side lies `gap` beyond
    double gap;
    bool moved;
    double end_x;
  };
  const std::vector<Row> rows = {
      // Free up to 10 (0.6 left), the 11th step crosses 0.4 deep: 7 back it ends 4 mm on, 6.6 apart.
      {"a fraction over the margin and 3 away", false, 10.6, true, 104},
      // The 8th step crosses 0.5 deep: 7 back it ends 1 mm on, 6.5 apart; 8 steps are more than the margin,
      // so it counts as a move.
      {"half a millimetre over the margin away", false, 7.5, true, 101},
      // A 50 x 30 plate turned 90 degrees (30 wide, 50 high) whose lower left corner lies 10 right of the
      // square's upper right corner: the corners touch at the 10th step, nothing crosses deeper, and a
      // margin back leaves the corners exactly 7 apart.
      {"corner to corner with a turned plate", true, 10, true, 103},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T_DuctSheetDataClass sheet(&machine);
    sheet.SetSize(3600, 1830);
    sheet.Margin = 7;
    const ShapeRecord a = Square(sheet, {100, 100}, 100);
    if (row.turned_corner) {
      T_ShapeDataClass& s = *sheet.Store;
      ShapeRecord t = s.NewPartsHeader();
      t.SetPen(0x88);
      const ShapeRecord b = s.BeginParts(t);
      s.AddMove({0, 0}, 0);
      for (const DPoint step : {DPoint{50, 0}, DPoint{0, 30}, DPoint{-50, 0}, DPoint{0, -30}}) {
        s.AddLineTo(step, kJointCutLine);
      }
      s.EndParts();
      b.SetDouble(kPartAngle, 90);
      s.CurrentParts = b;
      s.RotateToPartsAngle();
      // Turned about its origin it spans x -30..0 and y 0..50.
      b.SetDouble(kPartX, 200 + row.gap + 30);
      b.SetDouble(kPartY, 200);
      s.RecomputeParts(b);
      SetPartsPlaced(b, true);
    } else {
      Square(sheet, {200 + row.gap, 120}, 50);
    }
    SetPartsSelected(a, true);
    sheet.Store->BuildInterferenceRects();
    sheet.Store->InterferenceRects->UnionOfSelected();
    DPoint delta;
    EXPECT_EQ(sheet.MoveUntilContact(+1, 0, false, false, delta), row.moved);
    EXPECT_DOUBLE_EQ(a.Double(kPartX), row.end_x);
    EXPECT_DOUBLE_EQ(a.Double(kPartY), 100);
  }
}

TEST_F(SheetModelTest, ACornerMoveSlidesTheSelectionDiagonallyToTheFrameAndMarksTheSheetChanged) {
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  sheet.Margin = 5;
  sheet.AddFrame();
  const ShapeRecord a = Square(sheet, {300, 200}, 100);
  SetPartsSelected(a, true);
  int redraws = 0;
  Sheet_Model_Hooks.RedrawAfterCornerMove = [&](T_DuctSheetDataClass* s) {
    EXPECT_EQ(s, &sheet);
    ++redraws;
  };
  sheet.CornerMove(6);  // down-left: x touches the frame after 300 mm, y after 200; each backs off 5
  EXPECT_DOUBLE_EQ(a.Double(kPartX), 5);
  EXPECT_DOUBLE_EQ(a.Double(kPartY), 5);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(sheet.Changed, 1);

  sheet.Changed = 0;
  sheet.CornerMove(9);  // no such direction: nothing moves, yet the sheet counts as edited
  EXPECT_DOUBLE_EQ(a.Double(kPartX), 5);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(sheet.Changed, 1);
}

TEST_F(SheetModelTest, RelayoutClosesPartsUpTowardsTheOriginEdgeAMarginApart) {
  struct Row {
    bool mirror_x;
    double a_start, b_start;
    double a_x, b_x;
    int32_t used_width;
  };
  const std::vector<Row> rows = {
      // A (100 wide) closes on the frame with 7 left over, B on A: 7 + 100 + 7 = 114; used 214.
      {false, 50, 400, 7, 114, 214},
      // Mirrored, the parts close up on the far edge at 1000: B first (it lies nearer), ending at 993
      // (x 893), then A at 893 - 7 - 100 = 786; used 1000 - trunc(786 + 0.99) = 214.
      {true, 400, 600, 786, 893, 214},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mirror_x);
    T_DuctSheetDataClass sheet(&machine);
    sheet.SetSize(1000, 500);
    sheet.Margin = 7;
    sheet.MirrorX = row.mirror_x;
    // B takes the first slot, so the order by place differs from the slot order when not mirrored.
    const ShapeRecord b = Square(sheet, {row.b_start, 100}, 100);
    const ShapeRecord a = Square(sheet, {row.a_start, 100}, 100);
    sheet.RelayoutSheet();
    EXPECT_FALSE(sheet.HasNoFrame());
    EXPECT_EQ(sheet.RelayoutCount, 2);
    EXPECT_DOUBLE_EQ(a.Double(kPartX), row.a_x);
    EXPECT_DOUBLE_EQ(b.Double(kPartX), row.b_x);
    EXPECT_EQ(sheet.UsedWidth, row.used_width);
  }
}

TEST_F(SheetModelTest, RemovingAPartTakesItsAreaAndCountOffTheSheet) {
  header.Area[0] = 0.5;
  header.Quantity = 1;
  T_DuctPartsDataClass part(&header);
  part.PlaceOnSheet();
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  sheet.AddFrame();
  const ShapeRecord p = Square(sheet, {100, 100}, 100, &part);
  ASSERT_TRUE(sheet.AddPartAccount(p));
  SetPartsSelected(p, true);
  sheet.DeleteSelectedParts();
  EXPECT_EQ(sheet.PartsCount, 0);
  EXPECT_DOUBLE_EQ(sheet.PartsArea, 0);
  EXPECT_EQ(part.Remaining, 1);
  EXPECT_EQ(part.Placed, 0);
  EXPECT_EQ(sheet.Changed, 1);
}

TEST_F(SheetModelTest, SettingsComeFromTheMachineAndPlacementsFromItsOriginCorner) {
  SheetEntry e = machine.GetSheet(2, 3);
  e.PartsSpace = 9;
  e.LastCut = 1;
  e.ZeroReturn = 1;
  machine.SetSheet(2, 3, e);
  machine.Record().SetByte(machine_offset::XMirrored, 1);
  machine.Record().SetI16(machine_offset::LastCutDistance, 12);
  T_DuctSheetDataClass sheet(&machine);
  sheet.Material = 2;
  sheet.Thickness = 3;
  sheet.LoadMachineSetting();
  EXPECT_EQ(sheet.Margin, 9);
  EXPECT_EQ(sheet.LastCut, 1);
  EXPECT_EQ(sheet.ZeroReturn, 1);
  EXPECT_EQ(sheet.MirrorX, 1);
  EXPECT_EQ(sheet.MirrorY, 0);
  EXPECT_DOUBLE_EQ(sheet.LastCutDistance, 12);

  sheet.SetSize(3000, 1500);
  // A box from (-10, -5) to (90, 45) saved 20 and 30 from the origin corner plus the margin 9: mirrored
  // in x the box's right side lies 9 + 20 from the right edge: origin 3000 - (9 + 20 + 90) = 2881.
  const DPoint at = sheet.PlacePosition(20, 30, DRect{-10, -5, 90, 45});
  EXPECT_DOUBLE_EQ(at.x, 2881);
  EXPECT_DOUBLE_EQ(at.y, 9 + 30 + 5);
  const DPoint m = sheet.ToMachinePoint({100, 200});
  EXPECT_DOUBLE_EQ(m.x, 2900);
  EXPECT_DOUBLE_EQ(m.y, 200);
}

TEST_F(SheetModelTest, TheOrderTablesListTheOutlinePartsAndTheEditableStateFollowsNCData) {
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  sheet.AddFrame();
  const ShapeRecord a = Square(sheet, {100, 100}, 100);
  const ShapeRecord b = Square(sheet, {300, 100}, 100);
  sheet.CollectPlacedParts();
  ASSERT_EQ(sheet.PartsCount, 2);
  EXPECT_EQ(sheet.GetParts(1), a);
  EXPECT_EQ(sheet.GetParts(2), b);
  EXPECT_FALSE(sheet.GetParts(3));
  EXPECT_TRUE(sheet.IsEditable());
  EXPECT_TRUE(sheet.CanMakeNC());
  sheet.NCMade = 1;
  EXPECT_FALSE(sheet.IsEditable());
  EXPECT_FALSE(sheet.CanMakeNC());
}

}  // namespace
}  // namespace nest
