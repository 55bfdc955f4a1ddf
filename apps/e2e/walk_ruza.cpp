// The shop walk in Ruza, started by MRX6's transfer: the parts handed over, 自動ネスティング　すべて, the
// sheets drawn, the NC programs and the sheet DXF written.
#include <QApplication>
#include <QMdiSubWindow>
#include <string>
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

// Answers what the program asks after a menu command: a question with OK / はい, a notice with its button.
void Answer(Hands& h, const std::string& what, double seconds) {
  while (h.Wait_Box(seconds)) {
    const std::string text = h.Box_Text();
    h.See(what + "/message", text);
    h.Press_Box();
    seconds = 2;
  }
}

}  // namespace

void Walk_Ruza(Hands& h) {
  QWidget* main = nullptr;
  h.Step("08-ruza-start", [&] {
    // A first start asks whether to set up the freshly made settings; the walk keeps them as made.
    for (int i = 0; i < 60 && !h.Find_Now("frmNestMain"); ++i) {
      if (h.Wait_Box(1)) {
        h.See("start/message", h.Box_Text());
        h.Press_Box("キャンセル");
      }
    }
    main = h.Find("frmNestMain", 5);
    h.Settle(3000);
    h.Clear_Unexpected_Boxes();
    h.Shot(main, "08-ruza-start.png");
    h.Dump("08-ruza-start.txt");
    for (const auto& row : h.List_Rows("frmDuctPartsList.ListView")) h.See("part", row);
  });
  if (!main) return;

  h.Step("08-nesting", [&] {
    h.Activate(main);
    h.Key(main, Qt::Key_F6);
    Answer(h, "nesting", 10);
    h.Settle(2000);
    h.Shot(main, "08-nested.png");
    h.Dump("08-nested.txt");
    for (const auto& row : h.List_Rows("frmDuctSheetList.ListView")) h.See("sheet", row);
    for (const auto& row : h.List_Rows("frmDuctPartsList.ListView")) h.See("part", row);
    int n = 0;
    for (QWidget* sheet : Sheet_Windows(main)) {
      ++n;
      QWidget* box = nullptr;
      On_Gui([&] {
        for (QWidget* c : sheet->findChildren<QWidget*>())
          if (c->objectName().endsWith(".PaintBox") && c->isVisible()) box = c;
      });
      const long ink = h.Shot_Detail(box ? box : sheet, "08-sheet-" + std::to_string(n) + ".png");
      QWidget* drawn = box ? box : sheet;
      const QSize size = On_Gui([&] { return drawn->size(); });
      h.See("sheet_window", Utf8(On_Gui([&] { return sheet->windowTitle(); })) + "\t" + std::to_string(size.width()) +
                                "\t" + std::to_string(size.height()) + "\t" + std::to_string(ink));
    }
    h.See("sheet_windows", std::to_string(n));
  });

  // The sheets go out as DXF before the NC programs: a sheet made into NC is not written as DXF.
  h.Step("08-dxf", [&] {
    h.Menu_Pick(main, "DXF出力");
    Answer(h, "dxf", 10);
    h.Settle(1000);
    h.Shot(main, "08-dxf.png");
  });

  h.Step("08-nc", [&] {
    h.Activate(main);
    h.Key(main, Qt::Key_F7);
    Answer(h, "nc", 10);
    h.Settle(2000);
    h.Shot(main, "08-nc.png");
  });

  h.Step("08-ruza-close", [&] {
    h.Shot_Screen("08-ruza-screen.png");
    On_Gui([&] { main->close(); });
    Answer(h, "close", 5);
  });
}

}  // namespace walk
