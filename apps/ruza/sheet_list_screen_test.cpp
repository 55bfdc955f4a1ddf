// Ruza on a screen started on a small hand-over folder (two plates of a job, three pieces): the menu's
// "自動ネスティング　すべて" nests every piece, the sheet list fills with the sheets and their windows are
// tiled over the main window. The main window is saved as a PNG in the test output folder for a person
// to look at. Then the user picks the long plate on one sheet window and drags it with the mouse onto
// another sheet window: the plate leaves its sheet and lands on the other, both sheets' rows show their
// new part counts at once, and no sheet window keeps an outline of the dragged plate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWheelEvent>
#include <QCursor>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_on_screen.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_list_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "nest/windows/xor_figure_check.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

class SheetListScreenTest : public testing::RuzaHandoverScreenTest {
 protected:
  // The 1000 x 400 plate on a sheet (whichever way it was turned), or a null record.
  static ShapeRecord LongPlate(T_DuctSheetDataClass& sheet) {
    for (int32_t slot = 1; slot <= sheet.Store->PartsCount; ++slot) {
      const ShapeRecord p = sheet.Store->PartsAt(slot);
      if (!p || !IsPartsOutline(p)) continue;
      const double w = p.Double(kPartBoxMaxX) - p.Double(kPartBoxMinX);
      const double h = p.Double(kPartBoxMaxY) - p.Double(kPartBoxMinY);
      if (std::lround(std::max(w, h)) == 1000 && std::lround(std::min(w, h)) == 400) return p;
    }
    return {};
  }
  // The height of a part's middle, from its integer box.
  static double mid_of(ShapeRecord p) { return (p.I32(kPartIntBottom) + p.I32(kPartIntTop)) / 2.0; }
  // Where a world point of a sheet window is, in the main window's own pixels.
  static QPoint OnMain(TfrmDuctDrawSheet& w, QWidget* main, DPoint at) {
    TPoint pixel;
    w.Sink->WorldToScreen(&pixel, &at, 1);
    QWidget* box = Host()->WidgetOf(w.PaintBox);
    return box->mapTo(main, QPoint(pixel.x, pixel.y));
  }
};

TEST_F(SheetListScreenTest, AutomaticNestingOfEverythingFillsTheListAndTilesTheSheetWindows) {
  Put_Two_Plates();
  bool dragged = false;

  vb::testing::TestApp();
  QObject owner;
  bool looked = false;
  vb::testing::WhenReady(
      &owner,
      [] {
        return frmNestMain.IsLoaded() && frmNestMain->Startup_Idle_Done() && Host() != nullptr &&
               Host()->WindowOf(*frmNestMain) != nullptr && Host()->WindowOf(*frmNestMain)->isVisible();
      },
      [&] {
        looked = true;
        TfrmNestMain& main = *frmNestMain;
        QWidget* window = Host()->WindowOf(main);
        TfrmDuctPartsList& parts = *frmDuctPartsList;
        TfrmDuctSheetList& list = *frmDuctSheetList;
        ASSERT_EQ(parts.ListView.ItemCount(), 3);
        // The list's pop-up menu runs the main window's actions.
        EXPECT_EQ(list.PageControl_List.PopupMenu.get(), &list.PopupMenu);
        EXPECT_EQ(list.PopupMenu_NCRelease.ShownCaption(), "シート　NC化解除");
        EXPECT_EQ(list.PopupMenu_SplitLines.ShownCaption(), "シート　直線分割");
        list.Show();
        main.MyPanel.UserDockDrop(list);
        // Sheets of 1100 x 700, so the long plate and the L-shaped plate need a sheet each.
        SheetEntry size = CurrentMachineSetting->GetSheet(1, 1);
        size.Width = 1100;
        size.Height = 700;
        CurrentMachineSetting->SetSheet(1, 1, size);
        // No confirmation question before the nesting.
        MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
        main.ActionOf("Action_自動ネスティングすべて").Run();
        QCoreApplication::processEvents();

        ASSERT_GE(list.ListView.ItemCount(), 1);
        int32_t placed = 0;
        for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
          T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
          placed += sheet->PartsCount;
          EXPECT_EQ(list.ListView.CellText(row, 1), std::to_string(row + 1));
          // Every sheet of the first page has its window, tiled over the main window's client area.
          ASSERT_NE(sheet->Window, nullptr) << row;
          QWidget* sheet_window = Host()->WindowOf(*sheet->Window);
          ASSERT_NE(sheet_window, nullptr);
          EXPECT_TRUE(sheet_window->isVisible());
        }
        int32_t pieces = 0;
        for (int32_t row = 0; row < parts.ListView.ItemCount(); ++row) {
          EXPECT_EQ(parts.PartOfRow(row)->Remaining, 0);
          pieces += parts.PartOfRow(row)->Placed;
        }
        EXPECT_EQ(placed, pieces);
        bool told_done = false;
        for (const LogItem& item : MessageLog) told_done = told_done || item.Caption == "自動ネスティング完了。";
        EXPECT_TRUE(told_done);
        list.ListView.UserSelect(0);
        for (int i = 0; i < 20; ++i) {
          QCoreApplication::processEvents();
          QTest::qWait(10);
        }
        vb::testing::Screenshot(window, "ruza_sheet_list_tiled_sheets.png");

        // A click on another row, of a sheet whose window is behind another, brings that window to the front,
        // while the list keeps the focus and the child window active before stays the active one.
        ASSERT_GE(list.ListView.ItemCount(), 2);
        auto* area = window->findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        auto sub_of = [](T_DuctSheetDataClass* sheet) {
          return qobject_cast<QMdiSubWindow*>(Host()->WindowOf(*sheet->Window)->parentWidget());
        };
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        QMdiSubWindow* current = area->currentSubWindow();
        int32_t behind = -1;
        for (int32_t row = 0; row < list.ListView.ItemCount() && behind < 0; ++row) {
          if (row != list.ListView.SelectedIndex && sub_of(list.SheetOfRow(row)) != area->subWindowList(QMdiArea::StackingOrder).last()) {
            behind = row;
          }
        }
        ASSERT_GE(behind, 0);
        QMdiSubWindow* raised = sub_of(list.SheetOfRow(behind));
        const QRect place = raised->geometry();
        auto* tree = qobject_cast<QTreeWidget*>(Host()->WidgetOf(list.ListView));
        ASSERT_NE(tree, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(behind)).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(list.ListView.SelectedIndex.get(), behind);
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), raised);
        EXPECT_EQ(raised->geometry(), place);
        EXPECT_EQ(area->currentSubWindow(), current);
        EXPECT_EQ(QApplication::focusWidget(), tree);
        EXPECT_NE(vb::Forms::ActiveForm(), list.SheetOfRow(behind)->Window);
        vb::testing::Screenshot(window, "ruza_sheet_list_window_raised.png");

        // The long plate is dragged by its left side onto the middle of another sheet's window.
        T_DuctSheetDataClass* from = nullptr;
        for (int32_t row = 0; row < list.ListView.ItemCount() && from == nullptr; ++row) {
          if (LongPlate(*list.SheetOfRow(row))) from = list.SheetOfRow(row);
        }
        ASSERT_NE(from, nullptr);
        T_DuctSheetDataClass* to = list.SheetOfRow(list.SheetOfRow(0) == from ? 1 : 0);
        const int32_t from_count = from->PartsCount, to_count = to->PartsCount;
        const ShapeRecord plate = LongPlate(*from);
        const double left = plate.Double(kPartBoxMinX);
        const double mid_y = (plate.Double(kPartBoxMinY) + plate.Double(kPartBoxMaxY)) / 2;
        QWindow* screen = window->windowHandle();
        const QPoint grab = OnMain(*from->Window, window, {left, mid_y});
        const QPoint drop = OnMain(*to->Window, window, {to->Width / 2.0, to->Height / 2.0});
        QTest::mouseClick(screen, Qt::LeftButton, {}, grab);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The window system's drag takes over after the first moves and runs its own loop: the pointer
        // goes on moving there, set going beforehand, and is let go over the other sheet.
        for (int i = 1; i <= 8; ++i) {
          QTimer::singleShot(40 * i, &owner, [screen, grab, drop, i] {
            QTest::mouseMove(screen, grab + (drop - grab) * i / 8, 0);
          });
        }
        QTimer::singleShot(400, &owner, [screen, drop, &dragged] {
          dragged = true;
          QTest::mouseRelease(screen, Qt::LeftButton, {}, drop, 0);
        });
        QTest::mousePress(screen, Qt::LeftButton, {}, grab);
        for (int i = 1; i <= 6; ++i) QTest::mouseMove(screen, grab + QPoint(i * 2, 0));
        for (int i = 0; i < 100 && !dragged; ++i) QTest::qWait(10);
        QTest::qWait(50);
        EXPECT_TRUE(dragged);
        EXPECT_EQ(from->PartsCount, from_count - 1);
        EXPECT_EQ(to->PartsCount, to_count + 1);
        EXPECT_FALSE(LongPlate(*from));
        const ShapeRecord landed = LongPlate(*to);
        ASSERT_TRUE(landed);
        EXPECT_FALSE(IsPartsMoving(landed));
        // Held by its left side, the plate's left side follows the pointer to the middle of the sheet
        // (within a few pixels of the small tiled window).
        EXPECT_NEAR(landed.I32(kPartIntLeft), to->Width / 2.0, 6 * to->Window->Sink->WorldPerPixel);
        // The list on screen shows both rows anew: one plate fewer on the sheet it left (an emptied sheet
        // shows no count and a yield of 0.0), one more on the sheet it landed on.
        auto* rows = qobject_cast<QTreeWidget*>(Host()->WidgetOf(list.ListView));
        ASSERT_NE(rows, nullptr);
        const int32_t from_row = list.RowOfSheet(from), to_row = list.RowOfSheet(to);
        ASSERT_GE(from_row, 0);
        ASSERT_GE(to_row, 0);
        const auto count_text = [](int32_t n) { return n == 0 ? std::string() : std::to_string(n); };
        EXPECT_EQ(rows->topLevelItem(from_row)->text(5).toStdString(), count_text(from_count - 1));
        EXPECT_EQ(rows->topLevelItem(to_row)->text(5).toStdString(), count_text(to_count + 1));
        if (from_count == 1) {
          EXPECT_EQ(rows->topLevelItem(from_row)->text(2).toStdString(), "0.0");
        }
        for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
          T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
          if (sheet->Window != nullptr) {
            EXPECT_FALSE(testing::XorFigureShowing(sheet->Window->PaintBox)) << row;
          }
        }
        vb::testing::Screenshot(window, "ruza_sheet_list_part_dragged.png");

        // The plate goes on from that sheet to the part list, then from its row in the list back onto
        // the sheet it first left: each time the sheets' rows follow.
        parts.Show();
        main.MyPanel.UserDockDrop(parts);
        for (int i = 0; i < 10; ++i) {
          QCoreApplication::processEvents();
          QTest::qWait(10);
        }
        auto* part_rows = qobject_cast<QTreeWidget*>(Host()->WidgetOf(parts.ListView));
        ASSERT_NE(part_rows, nullptr);
        ASSERT_TRUE(part_rows->isVisible());
        T_DuctPartsDataClass* piece = PartsDataOf(landed);
        ASSERT_NE(piece, nullptr);
        const int32_t remaining = piece->Remaining;
        // A press, a few moves for the drag to begin, then the window system's drag carried to `end`.
        const auto mouse_drag = [&](QPoint start, QPoint end) {
          bool let_go = false;
          for (int i = 1; i <= 8; ++i) {
            QTimer::singleShot(40 * i, &owner, [screen, start, end, i] {
              QTest::mouseMove(screen, start + (end - start) * i / 8, 0);
            });
          }
          QTimer::singleShot(400, &owner, [screen, end, &let_go] {
            let_go = true;
            QTest::mouseRelease(screen, Qt::LeftButton, {}, end, 0);
          });
          QTest::mousePress(screen, Qt::LeftButton, {}, start);
          for (int i = 1; i <= 6; ++i) QTest::mouseMove(screen, start + QPoint(i * 2, 0));
          for (int i = 0; i < 100 && !let_go; ++i) QTest::qWait(10);
          QTest::qWait(50);
          EXPECT_TRUE(let_go);
        };
        const QPoint on_plate = OnMain(*to->Window, window, {landed.I32(kPartIntLeft) + 0.5, mid_of(landed)});
        QTest::mouseClick(screen, Qt::LeftButton, {}, on_plate);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        mouse_drag(on_plate, part_rows->mapTo(window, part_rows->rect().center()));
        EXPECT_EQ(to->PartsCount, to_count);
        EXPECT_FALSE(LongPlate(*to));
        EXPECT_EQ(piece->Remaining, remaining + 1);
        EXPECT_EQ(rows->topLevelItem(to_row)->text(5).toStdString(), count_text(to_count));

        const int32_t piece_row = parts.RowOfPart(piece);
        ASSERT_GE(piece_row, 0);
        QTreeWidgetItem* item = part_rows->topLevelItem(piece_row);
        ASSERT_NE(item, nullptr);
        const QPoint on_row = part_rows->viewport()->mapTo(window, part_rows->visualItemRect(item).center());
        QTest::mouseClick(screen, Qt::LeftButton, {}, on_row);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        mouse_drag(on_row, OnMain(*from->Window, window, {from->Width / 2.0, from->Height / 2.0}));
        EXPECT_EQ(from->PartsCount, from_count);
        EXPECT_TRUE(LongPlate(*from));
        EXPECT_EQ(piece->Remaining, remaining);
        EXPECT_EQ(rows->topLevelItem(from_row)->text(5).toStdString(), count_text(from_count));
        for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) {
          T_DuctSheetDataClass* sheet = list.SheetOfRow(row);
          if (sheet->Window != nullptr) {
            EXPECT_FALSE(testing::XorFigureShowing(sheet->Window->PaintBox)) << row;
          }
        }
        vb::testing::Screenshot(window, "ruza_sheet_list_part_dragged_back.png");

        // Closing all closes every child window of the main window; no sheet keeps one.
        list.CloseAllSheetWindows();
        QCoreApplication::processEvents();
        EXPECT_TRUE(main.MDIChildren().empty());
        EXPECT_TRUE(area->subWindowList().isEmpty());
        for (int32_t row = 0; row < list.ListView.ItemCount(); ++row) EXPECT_EQ(list.SheetOfRow(row)->Window, nullptr);
        window->close();
      });
  QTimer::singleShot(60000, &owner, [] {
    ADD_FAILURE() << "Ruza still running after a minute";
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    vb::EndQtApplication();
  });
  // Every message box is answered as it comes (the plate dropped over the other sheet's parts is
  // reported when the windows close).
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [] {
    if (QMessageBox* box = vb::testing::VisibleMessageBox()) box->reject();
  });
  answering.start(10);
  static char name[] = "ruza";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  EXPECT_EQ(Run_Ruza_On_Screen(argc, argv, {}, "ruza"), 0);
  EXPECT_TRUE(looked) << "the main window never came on screen";
}

// Manual nesting on a sheet window, worked with the mouse and the keys as a user does: the window,
// maximised, draws the sheet anew at its larger size; the long plate is picked and held by its left side,
// moved, turned by Shift+Page Down (10 degrees), Ctrl+Shift+Page Up (1 degree back) and Shift with the
// wheel (10 degrees), each turn about the held point, which stays under the pointer, the plate on the
// sheet; Esc puts it back as it was; turned again and let go it stays turned where it was let go;
// mirrored from the pop-up menu it stays in place; Delete takes it off the sheet and off the picture.
TEST_F(SheetListScreenTest, ManualNestingKeepsThePlateWhereEachOperationPutsIt) {
  Put_Two_Plates();
  vb::testing::TestApp();
  QObject owner;
  bool looked = false;
  vb::testing::WhenReady(
      &owner, Ruza_Main_On_Screen,
      [&] {
        looked = true;
        TfrmNestMain& main = *frmNestMain;
        QWidget* window = Host()->WindowOf(main);
        TfrmDuctSheetList& list = *frmDuctSheetList;
        list.Show();
        main.MyPanel.UserDockDrop(list);
        MainSetting->Record().SetFlag(main_offset::ConfirmTable + 1, false);
        main.ActionOf("Action_自動ネスティングすべて").Run();
        QCoreApplication::processEvents();
        T_DuctSheetDataClass* sheet = nullptr;
        for (int32_t row = 0; row < list.ListView.ItemCount() && sheet == nullptr; ++row) {
          if (LongPlate(*list.SheetOfRow(row))) sheet = list.SheetOfRow(row);
        }
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(sheet->Window, nullptr);
        TfrmDuctDrawSheet& w = *sheet->Window;
        QWidget* box = Host()->WidgetOf(w.PaintBox);
        ASSERT_NE(box, nullptr);
        const auto settle = [] {
          for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
          }
        };

        // Maximised, the window fits the sheet to its new size at once.
        auto* sub = qobject_cast<QMdiSubWindow*>(Host()->WindowOf(w)->parentWidget());
        ASSERT_NE(sub, nullptr);
        const double small_scale = w.Sink->WorldPerPixel;
        sub->showMaximized();
        settle();
        EXPECT_DOUBLE_EQ(w.PaintBox.Width.get(), box->width() * 15.0);
        EXPECT_DOUBLE_EQ(w.PaintBox.Height.get(), box->height() * 15.0);
        EXPECT_LE(w.Sink->WorldPerPixel, small_scale);
        // The sheet stands in the middle of the maximised window, whole.
        TPoint centre, corner;
        const DPoint mid{sheet->Width / 2.0, sheet->Height / 2.0}, far_corner{static_cast<double>(sheet->Width), static_cast<double>(sheet->Height)};
        w.Sink->WorldToScreen(&centre, &mid, 1);
        w.Sink->WorldToScreen(&corner, &far_corner, 1);
        EXPECT_NEAR(centre.x, box->width() / 2.0, 2);
        EXPECT_NEAR(centre.y, box->height() / 2.0, 2);
        EXPECT_LE(corner.x, box->width());
        EXPECT_GE(corner.y, 0);

        ShapeRecord plate = LongPlate(*sheet);
        ASSERT_TRUE(plate);
        const auto pixel_of = [&w](DPoint at) {
          TPoint p;
          w.Sink->WorldToScreen(&p, &at, 1);
          return QPoint(p.x, p.y);
        };
        const auto inside_sheet = [sheet](ShapeRecord p) {
          return p.I32(kPartIntLeft) >= 0 && p.I32(kPartIntBottom) >= 0 && p.I32(kPartIntRight) <= sheet->Width &&
                 p.I32(kPartIntTop) <= sheet->Height;
        };
        const auto held_point = [](ShapeRecord p) {
          return DPoint{p.Double(kPartX) + p.Double(kPartGrabX), p.Double(kPartY) + p.Double(kPartGrabY)};
        };
        // Picked by a click on its left side, held by a second click there, then moved by the pointer.
        const auto pick_and_hold = [&](bool hold = true) {
          const QPoint side = pixel_of({plate.I32(kPartIntLeft) + 0.5, mid_of(plate)});
          QTest::mouseMove(box, side);
          QTest::mouseClick(box, Qt::LeftButton, {}, side);
          QTest::qWait(QApplication::doubleClickInterval() + 50);
          if (!hold) return side;
          QTest::mouseClick(box, Qt::LeftButton, {}, side);
          QTest::qWait(QApplication::doubleClickInterval() + 50);
          // Carried to the middle of the sheet, clear of its edges.
          const QPoint middle = pixel_of({sheet->Width / 2.0, sheet->Height / 2.0});
          for (int i = 1; i <= 4; ++i) {
            QTest::mouseMove(box, side + (middle - side) * i / 4);
            settle();
          }
          return middle;
        };
        // A press inside the plate, away from its outline, picks nothing: parts are picked by their lines.
        const QPoint inside = pixel_of({(plate.I32(kPartIntLeft) + plate.I32(kPartIntRight)) / 2.0, mid_of(plate)});
        QTest::mouseClick(box, Qt::LeftButton, {}, inside);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_FALSE(IsPartsSelected(plate));
        const QRect picked_at = QRect(pixel_of({static_cast<double>(plate.I32(kPartIntLeft)), static_cast<double>(plate.I32(kPartIntTop))}),
                                      pixel_of({static_cast<double>(plate.I32(kPartIntRight)), static_cast<double>(plate.I32(kPartIntBottom))}))
                                    .normalized()
                                    .adjusted(-2, -2, 2, 2);
        const double x0 = plate.Double(kPartX), y0 = plate.Double(kPartY), a0 = plate.Double(kPartAngle);
        const auto turned = [a0](double by) { return std::fmod(a0 + by + 360, 360.0); };
        pick_and_hold(true);
        if (!IsPartsSelected(plate)) window->close();
        ASSERT_TRUE(IsPartsSelected(plate));
        ASSERT_NE(w.State & kSheetHolding, 0u);
        EXPECT_NE(plate.Double(kPartX), x0);  // it follows the pointer
        // Carried away, it leaves no picture of itself where it was picked: the selection's yellow is gone
        // from there.
        {
          const QImage picture = box->grab().toImage();
          long yellow = 0;
          for (int y = std::max(0, picked_at.top()); y <= std::min(picture.height() - 1, picked_at.bottom()); ++y) {
            for (int x = std::max(0, picked_at.left()); x <= std::min(picture.width() - 1, picked_at.right()); ++x) {
              const QRgb c = picture.pixel(x, y);
              if (qRed(c) > 60 && qGreen(c) > 60 && qBlue(c) < qRed(c) / 2) ++yellow;
            }
          }
          EXPECT_EQ(yellow, 0) << "the held plate left its picture where it was picked";
        }

        struct Turn {
          const char* what;
          std::function<void()> input;
          double angle;
        };
        const auto wheel = [box](int delta, Qt::KeyboardModifiers keys) {
          const QPointF at = box->mapFromGlobal(QPointF(QCursor::pos()));
          QWheelEvent e(at, QPointF(QCursor::pos()), QPoint(), QPoint(0, delta), Qt::NoButton, keys, Qt::NoScrollPhase, false);
          QApplication::sendEvent(box, &e);
        };
        // Page Down and a wheel notch away from the user turn one way, Page Up and a notch towards the
        // other; by 10 degrees with Shift, by 1 with Ctrl as well. The angles add up from the one picked.
        const Turn turns[] = {
            {"Shift+Page Down", [&] { QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier); }, 10},
            {"Ctrl+Shift+Page Up", [&] { QTest::keyClick(box, Qt::Key_PageUp, Qt::ShiftModifier | Qt::ControlModifier); }, 9},
            {"Shift and the wheel", [&] { wheel(120, Qt::ShiftModifier); }, 19},
            {"Ctrl+Shift+Page Down", [&] { QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier); }, 20},
            {"Shift+Page Up", [&] { QTest::keyClick(box, Qt::Key_PageUp, Qt::ShiftModifier); }, 10},
            {"Ctrl+Shift and the wheel back", [&] { wheel(-120, Qt::ShiftModifier | Qt::ControlModifier); }, 9},
        };
        for (const Turn& t : turns) {
          SCOPED_TRACE(t.what);
          const DPoint held = held_point(plate);
          t.input();
          settle();
          EXPECT_DOUBLE_EQ(plate.Double(kPartAngle), turned(t.angle));
          const DPoint now = held_point(plate);
          EXPECT_NEAR(now.x, held.x, 1e-6);
          EXPECT_NEAR(now.y, held.y, 1e-6);
          // The held point is the pointer's place on the sheet.
          DPoint pointer;
          const QPoint at = box->mapFromGlobal(QCursor::pos());
          w.Sink->ScreenToWorld(at.x(), at.y(), pointer);
          EXPECT_NEAR(now.x, pointer.x, 2 * w.Sink->WorldPerPixel);
          EXPECT_NEAR(now.y, pointer.y, 2 * w.Sink->WorldPerPixel);
          DRect bounds;
          sheet->Store->CurrentParts = plate;
          sheet->Store->ComputePartsBounds(kPenMaskJoint, bounds, false);
          EXPECT_GE(bounds.x1, 0);
          EXPECT_GE(bounds.y1, 0);
          EXPECT_LE(bounds.x2, sheet->Width);
          EXPECT_LE(bounds.y2, sheet->Height);
        }
        vb::testing::Screenshot(window, "ruza_sheet_plate_turned_held.png");
        // An arrow key moves the pointer one pixel, and the held plate with it.
        {
          const double before = plate.Double(kPartX);
          QTest::keyClick(box, Qt::Key_Right);
          settle();
          EXPECT_NEAR(plate.Double(kPartX) - before, w.Sink->WorldPerPixel, 1e-6);
          EXPECT_DOUBLE_EQ(plate.Double(kPartAngle), turned(9));
        }
        // Esc: back where and as it was picked.
        QTest::keyClick(box, Qt::Key_Escape);
        settle();
        EXPECT_DOUBLE_EQ(plate.Double(kPartAngle), a0);
        EXPECT_DOUBLE_EQ(plate.Double(kPartX), x0);
        EXPECT_DOUBLE_EQ(plate.Double(kPartY), y0);
        EXPECT_FALSE(IsPartsSelected(plate));

        // Held, turned and let go: it stays turned where it was let go, on the sheet.
        const QPoint let_go = pick_and_hold(true);
        QTest::keyClick(box, Qt::Key_PageDown, Qt::ShiftModifier);
        settle();
        const double x1 = plate.Double(kPartX), y1 = plate.Double(kPartY);
        QTest::mouseClick(box, Qt::LeftButton, {}, let_go);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(w.State & kSheetHolding, 0u);
        EXPECT_DOUBLE_EQ(plate.Double(kPartAngle), turned(10));
        EXPECT_DOUBLE_EQ(plate.Double(kPartX), x1);
        EXPECT_DOUBLE_EQ(plate.Double(kPartY), y1);
        EXPECT_TRUE(inside_sheet(plate));
        vb::testing::Screenshot(window, "ruza_sheet_plate_turned.png");

        // Mirrored from the pop-up menu: in place.
        // Picked where it was held (its left side, under the pointer still), the pop-up menu at the pointer.
        QTest::mouseClick(box, Qt::LeftButton, {}, let_go);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        if (!IsPartsSelected(plate)) window->close();
        ASSERT_TRUE(IsPartsSelected(plate));
        QTest::mouseClick(box, Qt::RightButton, {}, let_go);
        QMenu* popup = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000));
        ASSERT_NE(popup, nullptr);
        QAction* mirror = nullptr;
        for (QAction* a : popup->actions()) {
          if (a->text().startsWith(QString("部品　ミラー")) && !a->text().contains(QString("解除"))) mirror = a;
        }
        ASSERT_NE(mirror, nullptr);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(mirror).center());
        settle();
        EXPECT_TRUE(IsPartsMirror(plate));
        EXPECT_DOUBLE_EQ(plate.Double(kPartX), x1);
        EXPECT_DOUBLE_EQ(plate.Double(kPartY), y1);

        // Delete: off the sheet, and off the picture at once.
        ASSERT_TRUE(IsPartsSelected(plate));
        const QRect gone = QRect(pixel_of({static_cast<double>(plate.I32(kPartIntLeft)), static_cast<double>(plate.I32(kPartIntTop))}),
                                 pixel_of({static_cast<double>(plate.I32(kPartIntRight)), static_cast<double>(plate.I32(kPartIntBottom))}))
                                 .normalized()
                                 .adjusted(-1, -1, 1, 1);
        const auto long_plates = [sheet] {
          int32_t n = 0;
          sheet->Store->ForEachParts([&n](ShapeRecord p) {
            const double w = p.Double(kPartBoxMaxX) - p.Double(kPartBoxMinX);
            const double h = p.Double(kPartBoxMaxY) - p.Double(kPartBoxMinY);
            if (IsPartsOutline(p) && std::lround(std::max(w, h)) == 1000 && std::lround(std::min(w, h)) == 400) ++n;
          });
          return n;
        };
        const int32_t count = sheet->PartsCount, plates = long_plates();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Delete);
        settle();
        EXPECT_EQ(sheet->PartsCount, count - 1);
        EXPECT_EQ(long_plates(), plates - 1);
        const QImage picture = box->grab().toImage();
        long ink = 0;
        for (int y = std::max(0, gone.top()); y <= std::min(picture.height() - 1, gone.bottom()); ++y) {
          for (int x = std::max(0, gone.left()); x <= std::min(picture.width() - 1, gone.right()); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) ++ink;
          }
        }
        EXPECT_EQ(ink, 0) << "the deleted plate still shows";
        vb::testing::Screenshot(window, "ruza_sheet_plate_deleted.png");
        window->close();
      });
  Run_Ruza_Watched(owner);
  EXPECT_TRUE(looked) << "the main window never came on screen";
}

}  // namespace
}  // namespace nest
