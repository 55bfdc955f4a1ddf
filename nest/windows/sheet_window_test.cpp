#include "nest/windows/sheet_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/windows/windows_test_fixture.h"
#include "nest/windows/xor_figure_check.h"

namespace nest {
namespace {

class SheetWindowTest : public testing::WindowsTest {
 protected:
  // A 1000 x 500 sheet with a 100 square at (200, 100), its piece counted on the sheet.
  std::unique_ptr<T_DuctSheetDataClass> NewSheet(int32_t number) {
    auto sheet = std::make_unique<T_DuctSheetDataClass>(&machine);
    sheet->SetSize(1000, 500);
    sheet->SheetNumber = number;
    sheet->Material = 1;
    sheet->Thickness = 1;
    return sheet;
  }
  ShapeRecord Square(T_DuctSheetDataClass& sheet, DPoint at, double side) {
    T_ShapeDataClass& s = *sheet.Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x8A);  // outline and cut line, drawn
    t.SetU32(kPartData, PartsDataHandle(&piece));
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{side, 0}, DPoint{0, side}, DPoint{-side, 0}, DPoint{0, -side}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    SetPartsPlaced(p, true);
    s.RecomputeParts(p);
    sheet.AddPartAccount(p);
    return p;
  }
  // The pixel of a world point in a window.
  static TPoint Pixel(TfrmDuctDrawSheet& w, DPoint p) {
    TPoint out;
    w.Sink->WorldToScreen(&out, &p, 1);
    return out;
  }
  static void Click(TfrmDuctDrawSheet& w, TPoint p, int16_t shift = 0) {
    w.PaintBoxMouseDown(vb::vbLeftButton, shift, p.x, p.y);
    w.PaintBoxMouseUp(vb::vbLeftButton, shift, p.x, p.y);
  }

  T_MachineSettingClass machine{1};
  T_DuctPartsHeaderDataClass header;
  T_DuctPartsDataClass piece{&header};
  const vb::Rect place{0, 0, 500, 300};
};

TEST_F(SheetWindowTest, AWindowShowsItsSheetFramedAndFittedUnderTheSheetsName) {
  auto sheet = NewSheet(7);
  Square(*sheet, {20, 20}, 300);
  const ShapeRecord picked = Square(*sheet, {400, 50}, 150);
  TfrmDuctDrawSheet w(sheet.get(), &place);
  SetPartsSelected(picked, true);
  w.Sink->Redraw();
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path folder = out && *out ? out : ::testing::TempDir();
  std::filesystem::create_directories(folder);
  vb::WritePng(w.PaintBox, (folder / "sheet_window.png").string());
  EXPECT_EQ(w.Caption.get(), "  7_亜鉛05");
  EXPECT_EQ(sheet->Window, &w);
  EXPECT_FALSE(sheet->HasNoFrame());
  // The sheet is fitted at the largest scale at which 1000 x 500 fits the paint box.
  const auto fits = [&](int32_t level) {
    const ZoomRatio r = kZoomTable[static_cast<std::size_t>(level)];
    return 1000 * r.b / r.a <= w.Sink->ViewWidth && 500 * r.b / r.a <= w.Sink->ViewHeight;
  };
  EXPECT_GT(w.Sink->ZoomLevel, kZoomOneToOne);
  EXPECT_TRUE(fits(w.Sink->ZoomLevel));
  EXPECT_FALSE(fits(w.Sink->ZoomLevel - 1));
  // The popup menu: the part actions, then close, nesting, NC data, interference and micro-joints,
  // with separators between the groups.
  ASSERT_EQ(w.PopupItems.size(), 16u);
  EXPECT_EQ(w.PopupItems[3]->Caption.get(), "Action_図形情報");
  EXPECT_TRUE(w.PopupItems[4]->IsSeparator());
  EXPECT_EQ(w.PopupItems[5]->Caption.get(), "Action_シート_閉じる");
  EXPECT_TRUE(w.PopupItems[13]->IsSeparator());
  EXPECT_EQ(w.PopupItems[15]->Caption.get(), "Action_ミクロジョイント_表示チェック");
}

TEST_F(SheetWindowTest, PickHoldMoveAndPutDownOrEscapeBackToThePlacePicked) {
  auto sheet = NewSheet(1);
  const ShapeRecord p = Square(*sheet, {200, 100}, 100);
  TfrmDuctDrawSheet w(sheet.get(), &place);
  const TPoint edge = Pixel(w, {200, 150});  // on the part's left side
  Click(w, edge);
  EXPECT_TRUE(IsPartsSelected(p));
  EXPECT_EQ(w.State & kSheetPicked, kSheetPicked);

  // A click on the selected part holds it; the cursor must travel more than a pixel's worth first.
  w.PaintBoxMouseDown(vb::vbLeftButton, 0, edge.x, edge.y);
  EXPECT_EQ(w.State & kSheetHolding, kSheetHolding);
  const double start_x = p.Double(kPartX);
  w.PaintBoxMouseUp(vb::vbLeftButton, 0, edge.x, edge.y);
  const double mm = 10 * w.Sink->WorldPerPixel;  // 10 pixels
  w.PaintBoxMouseMove(0, 0, edge.x + 10, edge.y);  // counts as moved, does not move yet
  EXPECT_DOUBLE_EQ(p.Double(kPartX), start_x);
  w.PaintBoxMouseMove(0, 0, edge.x + 10, edge.y);
  EXPECT_DOUBLE_EQ(p.Double(kPartX), start_x + mm);

  // Esc puts it back where it was picked.
  w.FormKeyDown(vb::vbKeyEscape, 0);
  EXPECT_DOUBLE_EQ(p.Double(kPartX), 200);
  EXPECT_FALSE(IsPartsSelected(p));
  EXPECT_EQ(w.State & (kSheetPicked | kSheetHolding), 0u);

  // Held again, moved and put down by a left click: the new place is kept.
  Click(w, edge);
  w.PaintBoxMouseDown(vb::vbLeftButton, 0, edge.x, edge.y);
  w.PaintBoxMouseUp(vb::vbLeftButton, 0, edge.x, edge.y);
  w.PaintBoxMouseMove(0, 0, edge.x, edge.y - 10);
  w.PaintBoxMouseMove(0, 0, edge.x, edge.y - 10);
  const double held_y = p.Double(kPartY);
  w.PaintBoxMouseMove(0, 0, edge.x, edge.y - 20);
  EXPECT_DOUBLE_EQ(p.Double(kPartY), held_y + mm);  // up the screen is up the sheet
  Click(w, {edge.x, edge.y - 20});
  EXPECT_DOUBLE_EQ(p.Double(kPartY), held_y + mm);
  EXPECT_DOUBLE_EQ(p.Double(kPartSavedY), held_y + mm);
  EXPECT_FALSE(IsPartsSelected(p));
}

TEST_F(SheetWindowTest, ShiftAndTheWheelTurnHeldPartsByTenDegreesOrOneWithCtrl) {
  auto sheet = NewSheet(1);
  const ShapeRecord p = Square(*sheet, {200, 100}, 100);
  TfrmDuctDrawSheet w(sheet.get(), &place);
  const TPoint edge = Pixel(w, {200, 150});
  Click(w, edge);
  w.PaintBoxMouseDown(vb::vbLeftButton, 0, edge.x, edge.y);
  w.PaintBoxMouseUp(vb::vbLeftButton, 0, edge.x, edge.y);
  EXPECT_TRUE(w.FormMouseWheel(vb::vbShiftMask, 120, edge.x, edge.y));
  EXPECT_DOUBLE_EQ(p.Double(kPartAngle), 10);
  EXPECT_TRUE(w.FormMouseWheel(vb::vbShiftMask | vb::vbCtrlMask, -120, edge.x, edge.y));
  EXPECT_DOUBLE_EQ(p.Double(kPartAngle), 9);
  EXPECT_TRUE(IsPartsTurned(p));
}

TEST_F(SheetWindowTest, ASheetWithNCDataIgnoresClicksAndDropsButStillZooms) {
  auto sheet = NewSheet(1);
  const ShapeRecord p = Square(*sheet, {200, 100}, 100);
  sheet->NCMade = 1;
  TfrmDuctDrawSheet w(sheet.get(), &place);
  Click(w, Pixel(w, {200, 150}));
  EXPECT_FALSE(IsPartsSelected(p));
  EXPECT_EQ(w.State & (kSheetPicked | kSheetRubberBand), 0u);
  bool accept = true;
  auto other = NewSheet(2);
  TfrmDuctDrawSheet from(other.get(), &place);
  w.PaintBoxDragOver(from.PaintBox, 10, 10, vb::vbEnter, accept);
  EXPECT_FALSE(accept);
  const int32_t level = w.Sink->ZoomLevel;
  EXPECT_TRUE(w.FormMouseWheel(0, -120, 100, 100));
  EXPECT_EQ(w.Sink->ZoomLevel, level + 1);
}

TEST_F(SheetWindowTest, PageDownAtTheLargestScaleDoesNotRedraw) {
  auto sheet = NewSheet(1);
  TfrmDuctDrawSheet w(sheet.get(), &place);
  w.Sink->ResetView();
  w.Sink->Zoom(14);  // level 0
  const std::size_t before = w.PaintBox.DisplayList().size();
  w.FormKeyDown(vb::vbKeyPageDown, 0);
  EXPECT_EQ(w.Sink->ZoomLevel, 0);
  EXPECT_EQ(w.PaintBox.DisplayList().size(), before);
  w.FormKeyDown(vb::vbKeyPageUp, 0);
  EXPECT_EQ(w.Sink->ZoomLevel, 1);
  EXPECT_GT(w.PaintBox.DisplayList().size(), before);
}

TEST_F(SheetWindowTest, APartDraggedToAnotherSheetMovesThereAndBackOnItsOwnSheetReturns) {
  auto a = NewSheet(1);
  auto b = NewSheet(2);
  const ShapeRecord p = Square(*a, {200, 100}, 100);
  TfrmDuctDrawSheet wa(a.get(), &place);
  TfrmDuctDrawSheet wb(b.get(), &place);
  const TPoint edge = Pixel(wa, {200, 150});

  // Dropped on its own sheet it goes back to where it was picked.
  Click(wa, edge);
  wa.PaintBoxMouseDown(vb::vbLeftButton, 0, edge.x, edge.y);
  for (int i = 1; i <= 4; ++i) wa.PaintBoxMouseMove(vb::vbLeftButton, 0, edge.x + i, edge.y);
  EXPECT_TRUE(IsPartsMoving(p));
  bool accept = false;
  wa.PaintBoxDragOver(wa.PaintBox, edge.x + 20, edge.y, vb::vbEnter, accept);
  ASSERT_TRUE(accept);
  wa.PaintBoxDragOver(wa.PaintBox, edge.x + 20, edge.y, vb::vbOver, accept);
  wa.PaintBoxDragDrop(wa.PaintBox, edge.x + 20, edge.y);
  wa.PaintBoxEndDrag(&wa.PaintBox, edge.x + 20, edge.y);
  wa.PaintBoxMouseUp(vb::vbLeftButton, 0, edge.x + 20, edge.y);
  EXPECT_EQ(a->Store->PartsCount, 2);  // the frame and the part
  EXPECT_DOUBLE_EQ(p.Double(kPartX), 200);
  EXPECT_FALSE(IsPartsMoving(p));

  // Dragged over to the other sheet it leaves this one and lands where it was let go.
  Click(wa, edge);
  wa.PaintBoxMouseDown(vb::vbLeftButton, 0, edge.x, edge.y);
  for (int i = 1; i <= 4; ++i) wa.PaintBoxMouseMove(vb::vbLeftButton, 0, edge.x + i, edge.y);
  const TPoint target = Pixel(wb, {600, 150});
  wb.PaintBoxDragOver(wa.PaintBox, target.x, target.y, vb::vbEnter, accept);
  ASSERT_TRUE(accept);
  wb.PaintBoxDragOver(wa.PaintBox, target.x, target.y, vb::vbOver, accept);
  wb.PaintBoxDragDrop(wa.PaintBox, target.x, target.y);
  wa.PaintBoxEndDrag(&wb.PaintBox, target.x, target.y);
  EXPECT_EQ(a->Store->PartsCount, 1);  // the frame alone
  EXPECT_EQ(a->PartsCount, 0);
  ASSERT_EQ(b->Store->PartsCount, 2);  // the frame and the part
  EXPECT_EQ(b->PartsCount, 1);
  ShapeRecord moved;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    if (IsPartsOutline(b->Store->PartsAt(slot))) moved = b->Store->PartsAt(slot);
  }
  ASSERT_TRUE(moved);
  // The part's left side, held at its middle, follows the cursor to x 600 (within a pixel: 3 mm).
  EXPECT_NEAR(moved.Double(kPartX), 600, 3);
  EXPECT_FALSE(IsPartsMoving(moved));
}

// A part dragged from sheet A over sheet B onto sheet C: its outline shows only on the window under the
// cursor, goes when the cursor leaves a window and when the drag ends, and never reaches sheet D, which
// the drag does not pass over. A later drag over C starts from a clean picture there.
TEST_F(SheetWindowTest, TheDragOutlineShowsOnlyUnderTheCursorAndGoesWhenItLeaves) {
  auto a = NewSheet(1), b = NewSheet(2), c = NewSheet(3), d = NewSheet(4);
  const ShapeRecord p = Square(*a, {200, 100}, 100);
  TfrmDuctDrawSheet wa(a.get(), &place), wb(b.get(), &place), wc(c.get(), &place), wd(d.get(), &place);
  for (TfrmDuctDrawSheet* w : {&wa, &wb, &wc, &wd}) w->Sink->Redraw();
  const std::size_t untouched = wd.PaintBox.DisplayList().size();
  const auto begin_drag = [](TfrmDuctDrawSheet& w, TPoint at) {
    Click(w, at);
    w.PaintBoxMouseDown(vb::vbLeftButton, 0, at.x, at.y);
    for (int i = 1; i <= 4; ++i) w.PaintBoxMouseMove(vb::vbLeftButton, 0, at.x + i, at.y);
  };
  bool accept = false;
  const auto over = [&](TfrmDuctDrawSheet& w, vb::Control& source, int16_t state, TPoint at) {
    w.PaintBoxDragOver(source, at.x, at.y, state, accept);
    ASSERT_TRUE(accept);
  };

  begin_drag(wa, Pixel(wa, {200, 150}));
  ASSERT_TRUE(IsPartsMoving(p));
  EXPECT_FALSE(testing::XorFigureShowing(wa.PaintBox));  // the picked part's XOR picture is taken away
  over(wa, wa.PaintBox, vb::vbEnter, {60, 40});
  over(wa, wa.PaintBox, vb::vbOver, {60, 40});
  EXPECT_TRUE(testing::XorFigureShowing(wa.PaintBox));
  over(wa, wa.PaintBox, vb::vbLeave, {60, 40});
  EXPECT_FALSE(testing::XorFigureShowing(wa.PaintBox));
  over(wb, wa.PaintBox, vb::vbEnter, {100, 80});
  over(wb, wa.PaintBox, vb::vbOver, {100, 80});
  over(wb, wa.PaintBox, vb::vbOver, {120, 90});
  EXPECT_TRUE(testing::XorFigureShowing(wb.PaintBox));
  over(wb, wa.PaintBox, vb::vbLeave, {120, 90});
  EXPECT_FALSE(testing::XorFigureShowing(wb.PaintBox));
  EXPECT_FALSE(wb.Sink->DragDrawn);
  over(wc, wa.PaintBox, vb::vbEnter, {150, 100});
  over(wc, wa.PaintBox, vb::vbOver, {150, 100});
  wc.PaintBoxDragDrop(wa.PaintBox, 150, 100);
  wa.PaintBoxEndDrag(&wc.PaintBox, 150, 100);
  for (TfrmDuctDrawSheet* w : {&wa, &wb, &wc}) EXPECT_FALSE(testing::XorFigureShowing(w->PaintBox)) << w->Caption.get();
  EXPECT_FALSE(wc.Sink->DragDrawn);
  EXPECT_EQ(wd.PaintBox.DisplayList().size(), untouched);
  ASSERT_EQ(c->PartsCount, 1);

  // The part now on C is dragged again, over C and away to B: nothing stays drawn on C.
  ShapeRecord moved;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    if (IsPartsOutline(c->Store->PartsAt(slot))) moved = c->Store->PartsAt(slot);
  }
  ASSERT_TRUE(moved);
  begin_drag(wc, Pixel(wc, {moved.Double(kPartX), moved.Double(kPartY) + 50}));
  ASSERT_TRUE(IsPartsMoving(moved));
  over(wc, wc.PaintBox, vb::vbEnter, {60, 60});
  over(wc, wc.PaintBox, vb::vbOver, {60, 60});
  over(wc, wc.PaintBox, vb::vbLeave, {60, 60});
  EXPECT_FALSE(testing::XorFigureShowing(wc.PaintBox));
  over(wb, wc.PaintBox, vb::vbEnter, {80, 80});
  over(wb, wc.PaintBox, vb::vbOver, {80, 80});
  wb.PaintBoxDragDrop(wc.PaintBox, 80, 80);
  wc.PaintBoxEndDrag(&wb.PaintBox, 80, 80);
  EXPECT_EQ(b->PartsCount, 1);
  EXPECT_EQ(wd.PaintBox.DisplayList().size(), untouched);
}

}  // namespace
}  // namespace nest
