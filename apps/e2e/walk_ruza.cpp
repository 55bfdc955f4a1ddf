// The shop walk in Ruza, started by MRX6's transfer: the parts handed over, 自動ネスティング　すべて, the
// sheets drawn, the NC programs and the sheet DXF written.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_scripts.h"

namespace walk {
namespace {

// The sheet windows on screen: the main window's MDI children, one per sheet of the page.
std::vector<QWidget*> Sheet_Windows(QWidget* main) {
  return On_Gui([&] {
    std::vector<QWidget*> found;
    for (QMdiSubWindow* w : main->findChildren<QMdiSubWindow*>())
      if (w->isVisible()) found.push_back(w);
    return found;
  });
}

// Answers what the program asks after a menu command: a question with OK / はい, a notice with its button,
// until the command has run to its end.
void Answer(Hands& h, const std::string& what) {
  for (int i = 0; i < 20; ++i) {
    h.Settle();
    const std::string text = h.Box_Text();
    if (text.empty()) return;
    h.See(what + "/message", text);
    h.Press_Box();
  }
  throw Stuck(what + " asked more than 20 questions");
}

// The paint box a sheet window draws its sheet in.
QWidget* Paint_Box_Of(QWidget* sheet) {
  return On_Gui([&] {
    QWidget* box = nullptr;
    for (QWidget* c : sheet->findChildren<QWidget*>())
      if (c->objectName().endsWith(".PaintBox") && c->isVisible()) box = c;
    return box;
  });
}

// The sheet's frame is drawn green, the parts in the other colours on black.
bool Frame_Green(QRgb c) { return qGreen(c) > 100 && qRed(c) < 100 && qBlue(c) < 100; }
bool Part_Ink(QRgb c) { return (c & 0xFFFFFF) != 0 && !Frame_Green(c); }
bool Selection_Yellow(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 100; }

}  // namespace

void Walk_Ruza(Hands& h) {
  QWidget* main = nullptr;
  h.Step("08-ruza-start", [&] {
    // A first start asks whether to set up the freshly made settings; the walk keeps them as made.
    for (int i = 0; i < 60 && !h.Find_Now("frmNestMain"); ++i) {
      if (h.Wait_Box(1)) {
        h.See("start/message", h.Box_Text());
        h.Press_Box_Cancel();
      }
    }
    main = h.Find("frmNestMain", 5);
    // The parts handed over are read once the window stands.
    h.Settle();
    if (!h.Wait_For(
            [&] {
              for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == "frmDuctPartsList.ListView" && w->isVisible() && !Rows_Of(w).empty())
                  return true;
              return false;
            },
            60))
      h.Check(false, "waited 60 s for the parts handed over in the part list");
    h.Clear_Unexpected_Boxes();
    h.Shot(main, "08-ruza-start.png");
    h.Dump("08-ruza-start.txt");
    for (const auto& row : h.List_Rows("frmDuctPartsList.ListView")) h.See("part", row);
  });
  if (!main) return;

  h.Step("08-nesting", [&] {
    h.Activate(main);
    h.Key(main, Qt::Key_F6);
    Answer(h, "nesting");
    h.Shot(main, "08-nested.png");
    h.Dump("08-nested.txt");
    for (const auto& row : h.List_Rows("frmDuctSheetList.ListView")) h.See("sheet", row);
    for (const auto& row : h.List_Rows("frmDuctPartsList.ListView")) h.See("part", row);
    int n = 0;
    for (QWidget* sheet : Sheet_Windows(main)) {
      ++n;
      QWidget* box = Paint_Box_Of(sheet);
      const long ink = h.Shot_Detail(box ? box : sheet, "08-sheet-" + std::to_string(n) + ".png");
      QWidget* drawn = box ? box : sheet;
      const QSize size = On_Gui([&] { return drawn->size(); });
      h.See("sheet_window", Utf8(On_Gui([&] { return sheet->windowTitle(); })) + "\t" + std::to_string(size.width()) +
                                "\t" + std::to_string(size.height()) + "\t" + std::to_string(ink));
    }
    h.See("sheet_windows", std::to_string(n));
  });

  // A part turned by hand on the first sheet window: picked and held by a point of its outline with the
  // mouse, carried to the middle of the sheet, turned by Shift+Page Down (10 degrees); it stays on the
  // sheet, drawn at its new angle, its held point under the pointer. Esc puts it back, so the nesting goes
  // on as made.
  h.Step("08-turn", [&] {
    const auto windows = Sheet_Windows(main);
    if (windows.empty()) throw Stuck("no sheet window to turn a part on");
    QWidget* box = Paint_Box_Of(windows.front());
    if (!box) throw Stuck("the sheet window has no paint box");
    const auto picture = [&] { return On_Gui([&] { return box->grab().toImage(); }); };
    const QImage before = picture();
    QRect frame;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (Frame_Green(before.pixel(x, y))) frame |= QRect(x, y, 1, 1);
    if (frame.width() < 20 || frame.height() < 20) throw Stuck("no sheet frame drawn on the sheet window");
    // The point of a part's outline nearest the middle of the sheet.
    const QPoint middle = frame.center();
    QPoint on_part(-1, -1);
    long best = -1;
    for (int y = frame.top() + 2; y < frame.bottom() - 1; ++y)
      for (int x = frame.left() + 2; x < frame.right() - 1; ++x) {
        const long d = (x - middle.x()) * (x - middle.x()) + (y - middle.y()) * (y - middle.y());
        if (Part_Ink(before.pixel(x, y)) && (best < 0 || d < best)) {
          best = d;
          on_part = QPoint(x, y);
        }
      }
    if (best < 0) throw Stuck("no part drawn on the sheet");
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 100)); };
    Post([box, on_part] { QTest::mouseMove(box, on_part); });
    h.Click_At(box, on_part);  // picked
    pause();
    h.Click_At(box, on_part);  // held
    pause();
    // Held, it is drawn in the selection's yellow: carried so that its middle comes to the sheet's.
    const auto carry = [&](QPoint from, QPoint to) {
      for (int i = 1; i <= 4; ++i) {
        const QPoint at = from + (to - from) * i / 4;
        Post([box, at] { QTest::mouseMove(box, at); });
        h.Settle();
      }
    };
    carry(on_part, on_part + QPoint(4, 4));
    const QImage lifted = picture();
    QRect part;
    for (int y = 0; y < lifted.height(); ++y)
      for (int x = 0; x < lifted.width(); ++x)
        if (Selection_Yellow(lifted.pixel(x, y))) part |= QRect(x, y, 1, 1);
    if (part.isEmpty()) throw Stuck("the held part is not drawn as held");
    const QPoint pointer = on_part + QPoint(4, 4) + (middle - part.center());
    carry(on_part + QPoint(4, 4), pointer);
    const QImage held = picture();
    h.Key(box, Qt::Key_PageDown, Qt::ShiftModifier);
    const QImage turned = picture();
    h.Shot(box, "08-turned.png");
    long changed = 0, outside = 0;
    for (int y = 0; y < turned.height(); ++y)
      for (int x = 0; x < turned.width(); ++x) {
        if (turned.pixel(x, y) == held.pixel(x, y)) continue;
        ++changed;
        // What the turn drew off the sheet (other parts may stand over its edge as the nesting put them).
        if (Part_Ink(turned.pixel(x, y)) && !frame.adjusted(-1, -1, 1, 1).contains(x, y)) ++outside;
      }
    // The held point of the outline stays under the pointer.
    long under_pointer = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (turned.valid(pointer + QPoint(dx, dy)) && Part_Ink(turned.pixel(pointer + QPoint(dx, dy)))) ++under_pointer;
    h.See("turn/changed", std::to_string(changed));
    h.See("turn/outside_sheet", std::to_string(outside));
    h.See("turn/under_pointer", std::to_string(under_pointer));
    h.Check(changed > 0, "the turned part is drawn at its new angle");
    h.Check(outside == 0, "the turned part stays on the sheet");
    h.Check(under_pointer > 0, "the turned part turns about the point held under the pointer");
    h.Key(box, Qt::Key_Escape);
    Answer(h, "turn");
  });

  // The sheets go out as DXF before the NC programs: a sheet made into NC is not written as DXF.
  h.Step("08-dxf", [&] {
    const char* language = std::getenv("HELMCAM_LANG");
    h.Menu_Pick(main, language && std::string(language) == "en" ? "Write DXF" : "DXF出力");
    Answer(h, "dxf");
    h.Shot(main, "08-dxf.png");
  });

  // The machine set to mark, as the shop sets it on 機械設定's first marking page: part names and ribs,
  // the parts cut outer face up (表の部品) too, all marking before the cutting.
  h.Step("08-marking-settings", [&] {
    h.Activate(main);
    h.Key(main, Qt::Key_F10);
    QWidget* dialog = h.Find("frm機械設定", 10);
    h.Click("frm機械設定.Action_NCデータ_マーキングその１");
    for (const char* box : {"frm機械設定.CheckBox_マーキング_部品名", "frm機械設定.CheckBox_マーキング_リブ",
                            "frm機械設定.CheckBox_マーキング_表の部品",
                            "frm機械設定.RadioButton_すべてのマーキング終了後切断を行う"}) {
      QWidget* tick = h.Find(box);
      if (!On_Gui([&] { return qobject_cast<QAbstractButton*>(tick) && qobject_cast<QAbstractButton*>(tick)->isChecked(); }))
        h.Click_Widget(tick);
      h.Check(On_Gui([&] { return qobject_cast<QAbstractButton*>(tick)->isChecked(); }), std::string(box) + " ticked");
    }
    h.Shot(dialog, "08-marking-settings.png");
    h.Click("frm機械設定.Button_OK");
    Answer(h, "marking-settings");
  });

  h.Step("08-nc", [&] {
    h.Activate(main);
    h.Key(main, Qt::Key_F7);
    Answer(h, "nc");
    h.Shot(main, "08-nc.png");
  });

  // The NC programs on screen (ツール → NCデータ表示): the viewer's menu and tool bar, and its picture in
  // its box.
  h.Step("08-nc-viewer", [&] {
    const char* language = std::getenv("HELMCAM_LANG");
    h.Menu_Pick(main, language && std::string(language) == "en" ? "Show NC data" : "NCデータ表示");
    Answer(h, "nc-viewer");
    QWidget* picture = nullptr;
    if (!h.Wait_For(
            [&] {
              for (QWidget* w : QApplication::allWidgets())
                if (w->objectName().endsWith(".PaintBox_Center") && w->isVisible()) picture = w;
              return picture != nullptr;
            },
            20))
      throw Stuck("waited 20 s for the NC viewer's picture");
    QWidget* viewer = On_Gui([&] { return picture->window(); });
    h.Shot(viewer, "08-nc-viewer.png");
    h.Dump("08-nc-viewer.txt");
    const auto [menu_items, tool_buttons] = On_Gui([&] {
      int items = 0, buttons = 0;
      if (auto* bar = viewer->findChild<QMenuBar*>())
        for (QAction* top : bar->actions())
          if (top->menu()) items += static_cast<int>(top->menu()->actions().size());
      for (QToolBar* tools : viewer->findChildren<QToolBar*>()) buttons += static_cast<int>(tools->actions().size());
      return std::pair<int, int>(items, buttons);
    });
    h.See("nc-viewer/menu_items", std::to_string(menu_items));
    h.See("nc-viewer/tool_buttons", std::to_string(tool_buttons));
    const auto [shown, box] = On_Gui([&] {
      return std::pair<QSize, QSize>(picture->size(), picture->parentWidget() ? picture->parentWidget()->size() : QSize());
    });
    h.See("nc-viewer/picture", std::to_string(shown.width()) + "x" + std::to_string(shown.height()) + " in " +
                                   std::to_string(box.width()) + "x" + std::to_string(box.height()));
    Post([viewer] { viewer->close(); });
    Answer(h, "nc-viewer-close");
  });

  h.Step("08-ruza-close", [&] {
    h.Shot_Screen("08-ruza-screen.png");
    Post([main] { main->close(); });
    Answer(h, "close");
  });
}

}  // namespace walk
