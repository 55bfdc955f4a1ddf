/*
 * Exercises the pointer-driven side of T_DrawClass: rubber band, picking, snapping, dragging parts
 * between sheets and moving held parts. A test fills a store with simple squares or a line,
 * attaches a sink to a 400 by 300 pixel picture, and calls the sink in the order a mouse gesture
 * would. Results are read from the part records, the cursor position or the length of the
 * picture's display list. World y grows upward and screen y downward, so expected values often
 * flip sign between the two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/draw/draw_state_reset.h"
#include "nest/draw/screen_cursor.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"

namespace nest {
namespace {

// The settings, hooks and cursor are globals, so they are reset on both sides of a test and no
// cursor position carries over into the next one.
class DrawInteractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Nest_Draw_State();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    // At 15 units a pixel this is the 400 by 300 that the tests pass to SetViewSize.
    pic.SetPictureSize(400 * 15, 300 * 15);
  }
  void TearDown() override {
    MainSetting.reset();
    Reset_Nest_Draw_State();
  }

  // A square part of side `side` at `at`, its whole-number box set.
  static ShapeRecord Square(T_ShapeDataClass& s, DPoint at, double side) {
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x88);
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    // The steps are relative and sum to zero, so the contour closes at the part's own origin; the
    // sheet position is set separately below.
    for (const DPoint step : {DPoint{side, 0}, DPoint{0, side}, DPoint{-side, 0}, DPoint{0, -side}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    // The saved position starts equal to the current one; it is the place a refused drop is
    // expected to return the part to.
    p.SetDouble(kPartSavedX, at.x);
    p.SetDouble(kPartSavedY, at.y);
    SetPartsPlaced(p, true);
    // Comes after the position is set, because the box is in sheet coordinates: x = 100 with side
    // 50 gives 100 to 150.
    SetIntegerBox(p);
    return p;
  }
  // XOR drawing adds entries even when it erases, so the count shows erasures as well as drawings.
  std::size_t Ops() const { return pic.DisplayList().size(); }

  vb::Picture pic;
  T_MachineSettingClass machine{1};
};

TEST_F(DrawInteractionTest, TheRubberBandIsDrawnInXorAndErasedOnlyWhenItWasDrawn) {
  T_ShapeDataClass store;
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  sink.BeginRubberBand({10, 10});
  sink.EndRubberBand();
  EXPECT_EQ(Ops(), 0u);  // never drawn: the flags only
  EXPECT_FALSE(sink.RubberActive);

  sink.DragRubberBand({50, 50});  // not active: nothing
  EXPECT_EQ(Ops(), 0u);
  sink.BeginRubberBand({10, 10});
  sink.DragRubberBand({50, 40});
  // The size of one box is measured, not assumed, so the later checks hold however many entries a
  // box takes.
  const std::size_t one_box = Ops();
  EXPECT_GT(one_box, 0u);
  sink.DragRubberBand({60, 30});  // the old box again (erasing), then the new one
  EXPECT_EQ(Ops(), 3 * one_box);
  DPoint a, b;
  sink.GetRubberBand(a, b);
  EXPECT_EQ(a, (DPoint{10, 10}));
  EXPECT_EQ(b, (DPoint{60, 30}));
  sink.EndRubberBand();
  // Ending draws the last box once more to erase it: 1 + 2 + 1 = 4 boxes.
  EXPECT_EQ(Ops(), 4 * one_box);
  EXPECT_FALSE(sink.RubberDrawn);
}

TEST_F(DrawInteractionTest, TheMarkerSquareIsTenPixelsWideInWorldUnits) {
  T_ShapeDataClass store;
  const ShapeRecord part = Square(store, {0, 0}, 100);
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  struct Row {
    int32_t level;
    DPoint click;
    bool found;
    double half;  // half the marker's side in world units
  };
  const std::vector<Row> rows = {
      {14, {100.3, 50}, true, 5},  // 1:1: 95.3 .. 105.3 reaches the edge x = 100
      {14, {103, 50}, true, 5},
      {5, {100.3, 50}, true, 0.5},  // 1:10: 99.8 .. 100.8
      {5, {103, 50}, false, 0.5},   // 102.5 .. 103.5 misses it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.level << " " << row.click.x);
    // Each row starts from the same view, so its scale does not depend on the rows before it.
    sink.ResetView();
    sink.Zoom(14 - row.level);
    EXPECT_EQ(sink.FindPartsAt(row.click), row.found ? part : ShapeRecord{});
    // The marker's Box record follows its Parts record.
    const ShapeRecord box = FindNextRecord(sink.ScratchParts, 0);
    // An assertion that stops the test, since the lines below read fields through this record.
    ASSERT_TRUE(box);
    EXPECT_NEAR(box.Double(kLineX1), row.click.x - row.half, 1e-9);
    EXPECT_NEAR(box.Double(kLineX2), row.click.x + row.half, 1e-9);
  }
}

TEST_F(DrawInteractionTest, SnappingSearchesSixPixelsWorthOfWorldUnitsAndMovesTheCursorAlong) {
  T_ShapeDataClass store;
  store.Line1->SetPoints({0, 0}, {100, 0});
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  // At 1:1 the limit is 6: neither end is that near (50.1 each), so the foot (50, 0) is taken and the
  // cursor moves 3 pixels down the screen.
  SetCursorPos({200, 150});
  // The point is both input and output: SnapCursor replaces it with the point it snapped to.
  DPoint p{50, 3};
  sink.SnapCursor(p);
  EXPECT_EQ(p, (DPoint{50, 0}));
  EXPECT_EQ(GetCursorPos(), (ScreenPoint{200, 153}));
  // At 1:80 the limit is 480 and both ends lie within it: the end point (100, 0) wins, 50 mm right and
  // 3 mm down, 80 pixels a millimetre.
  sink.Zoom(14);
  // The first snap left the cursor at (200, 153), so both cursor and point are set afresh.
  SetCursorPos({200, 150});
  p = {50, 3};
  sink.SnapCursor(p);
  EXPECT_EQ(p, (DPoint{100, 0}));
  EXPECT_EQ(GetCursorPos(), (ScreenPoint{200 + 4000, 150 + 240}));
}

TEST_F(DrawInteractionTest, PartsDraggedFromAnotherSheetLandWhereDroppedAndCountOnTheSheet) {
  T_DuctSheetDataClass from(&machine), to(&machine);
  from.SetSize(1000, 500);
  to.SetSize(1000, 500);
  const ShapeRecord p = Square(*from.Store, {100, 100}, 50);
  vb::Picture target_pic;
  target_pic.SetPictureSize(400 * 15, 300 * 15);
  T_DrawClass sink(&target_pic, to.Store.get());
  sink.SetViewSize(400, 300);
  sink.Sheet = &to;
  // The moving parts are looked for in the source's store, while the sink's own store receives
  // them.
  sink.DragSource = from.Store.get();

  // Nothing moving: nothing dropped and the sheet is not told.
  EXPECT_EQ(sink.DropMovingParts(), 0);
  EXPECT_EQ(to.Changed, 0);

  // Picked 10, 10 into the part, dragged to pixel (200, 100): world (200, 300 - 100) at 1:1.
  from.Store->CurrentParts = p;
  // The part is selected while the grab point is set, then the selection is swapped for the moving
  // mark, as BeginMoveSelected does.
  SetPartsSelected(p, true);
  from.Store->SetGrabPoint({110, 110});
  SetPartsSelected(p, false);
  SetPartsMoving(p, true);
  sink.DragMoveParts(200, 100);
  EXPECT_TRUE(sink.DragDrawn);
  // The grab offset is 110 - 100 = 10, so the part's origin lands at 200 - 10 = 190, not under the
  // pointer.
  EXPECT_DOUBLE_EQ(p.Double(kPartX), 190);
  EXPECT_DOUBLE_EQ(p.Double(kPartY), 190);
  EXPECT_EQ(sink.DropMovingParts(), 1);
  sink.EndDragMove();
  sink.EndMoveParts(true);
  EXPECT_FALSE(sink.DragDrawn);
  // PartsAt counts from 1, so with one part the copy is number 1.
  ASSERT_EQ(to.Store->PartsCount, 1);
  const ShapeRecord copy = to.Store->PartsAt(1);
  EXPECT_TRUE(IsPartsPlaced(copy));
  EXPECT_FALSE(IsPartsMoving(copy));
  EXPECT_DOUBLE_EQ(copy.Double(kPartX), 190);
  EXPECT_DOUBLE_EQ(copy.Double(kPartY), 190);
  EXPECT_EQ(copy.I32(kPartIntLeft), 190);
  // Top is the larger y: 190 + 50 = 240.
  EXPECT_EQ(copy.I32(kPartIntTop), 240);
  // The sheet keeps its own count beside the store's, and a drop must raise both.
  EXPECT_EQ(to.PartsCount, 1);
  EXPECT_EQ(to.Changed, 1);
}

TEST_F(DrawInteractionTest, ASheetWithAFullOrderTableRefusesTheDropAndThePartStaysHome) {
  T_DuctSheetDataClass from(&machine), to(&machine);
  const ShapeRecord p = Square(*from.Store, {100, 100}, 50);
  T_DrawClass sink(&pic, to.Store.get());
  sink.SetViewSize(400, 300);
  sink.Sheet = &to;
  sink.DragSource = from.Store.get();
  // Only the sheet's count is at the limit; the store stays empty, so the refusal comes from the
  // sheet.
  to.PartsCount = kSheetPartsLimit;
  SetPartsMoving(p, true);
  p.SetDouble(kPartX, 300);
  // Emptied first, so a message found afterwards belongs to this drop.
  MessageLog.clear();
  EXPECT_EQ(sink.DropMovingParts(), 0);
  EXPECT_EQ(to.Store->PartsCount, 0);
  EXPECT_FALSE(IsPartsMoving(p));
  // Back from 300 to the saved 100, with the moving mark cleared.
  EXPECT_DOUBLE_EQ(p.Double(kPartX), 100);
  EXPECT_FALSE(MessageLog.empty());
  // The source's removal of its moving parts now leaves the part on its sheet.
  EXPECT_EQ(from.Store->RemoveMovingParts(true), 0);
  EXPECT_EQ(from.Store->PartsCount, 1);
}

TEST_F(DrawInteractionTest, HeldPartsFollowThePointAndDeselectingRedrawsThemPlain) {
  T_ShapeDataClass store;
  const ShapeRecord a = Square(store, {0, 0}, 50);
  const ShapeRecord b = Square(store, {200, 0}, 50);
  T_DrawClass sink(&pic, &store);
  sink.SetViewSize(400, 300);
  SetPartsSelected(a, true);
  store.SetGrabPoint({20, 30});
  // The shift is the point less the grab point: 120 - 20 = 100 and 130 - 30 = 100. The unselected
  // part stays at 200.
  sink.MoveSelectedPartsTo({120, 130});
  EXPECT_DOUBLE_EQ(a.Double(kPartX), 100);
  EXPECT_DOUBLE_EQ(a.Double(kPartY), 100);
  EXPECT_DOUBLE_EQ(b.Double(kPartX), 200);
  // The whole-number box is checked only after this call, which brings it in line with the moved
  // position.
  sink.UpdateSelectedBounds(false);
  EXPECT_EQ(a.I32(kPartIntLeft), 100);
  EXPECT_EQ(a.I32(kPartIntRight), 150);
  sink.DeselectParts(true);
  EXPECT_FALSE(IsPartsSelected(a));
  SetPartsSelected(b, true);
  // Selected and moving are exclusive here: the part loses one mark as it gains the other.
  sink.BeginMoveSelected();
  EXPECT_FALSE(IsPartsSelected(b));
  EXPECT_TRUE(IsPartsMoving(b));
}

}  // namespace
}  // namespace nest
