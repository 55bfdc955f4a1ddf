// The end of a session in each program of the suite (SHOP_WALK_SCRIPT=end): every window the program's
// menus or buttons open on a new home is opened and closed again as a user closes it, then the program is
// ended as its user ends it (its menu's 終了, its pop-up menu's 終了, its window's close box). The process
// must then exit by itself: program_end.py waits for it.
#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_mrx6.h"
#include "apps/e2e/walk_scripts.h"

namespace walk {
namespace {

// How a window is opened: a menu item of the main window, or a button (a control's full name).
enum class Opener { Menu, Button };

struct Door {
  Opener opener;
  const char* what;   // the menu item's text, or "Form.Control"
  const char* form;   // the window it opens, by its name, or "" for a file dialog
  const char* close;  // the control that closes it ("" for Esc, then the close box)
};

enum class Ending { Menu_Exit, Button_Exit, Popup_Exit, Close_Box };

struct Program_End {
  const char* program;
  const char* main;  // its main window
  std::vector<Door> doors;
  Ending ending;
  const char* exit;  // the menu item, button or pop-up item that ends it; for the pop-up, the control right-clicked
};

// The windows each program opens on a new home. MRX6's job list and entry forms ask for a job first (a new
// home has none: "物件データがありません"), so its doors are those of the settings and of a new job.
const std::vector<Program_End>& Programs() {
  static const std::vector<Program_End> programs = {
      {"ruza",
       "frmNestMain",
       {{Opener::Menu, "全体設定", "frm全体設定", ""},
        {Opener::Menu, "機械設定", "frm機械設定", ""},
        {Opener::Menu, "NCデータ表示", "frmNCDataView", ""},
        {Opener::Menu, "シート　新規", "frmNewSheet", ""},
        {Opener::Menu, "CSV出力", "frmCSV出力", ""}},
       Ending::Menu_Exit,
       "終了"},
      {"mrx6",
       "Start_F",
       {{Opener::Button, "Start_F.CB_Set", "Set_Start_F", "Set_Start_F.CB_Cancel"},
        {Opener::Button, "Start_F.CB_DBInf", "DBInf_F", ""},
        {Opener::Button, "Start_F.CB_TenkaiInf", "展開設定_F", ""},
        {Opener::Button, "Start_F.CB_Bukken", "Set_Bukken_F", ""}},
       Ending::Button_Exit,
       "Start_F.CB_Exit"},
      {"glimmark", "frmGlimmark3DMain", {}, Ending::Popup_Exit, "frmGlimmark3DMain.Viewport3D_Main"},
      {"dbmend",
       "Form1",
       {{Opener::Button, "Form1.CB_DataDB", "", ""}, {Opener::Button, "Form1.CB_TenkaiDB", "", ""}},
       Ending::Close_Box,
       ""},
  };
  return programs;
}

// The modal file dialog on screen now, or null.
QFileDialog* File_Dialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

void Open_And_Close(Hands& h, QWidget* main, const Door& door) {
  if (door.opener == Opener::Menu) {
    h.Menu_Pick(main, door.what);
  } else {
    QWidget* button = h.Find(door.what, 10);
    h.Activate(button);
    Post([button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); });
  }
  // The window goes when it is closed (a form unloaded, a dialog ended): it is watched, never touched after.
  QPointer<QWidget> shown;
  if (*door.form) {
    shown = h.Find(door.form, 15);
  } else if (h.Wait_For([] { return File_Dialog() != nullptr; }, 15)) {
    shown = On_Gui([] { return static_cast<QWidget*>(File_Dialog()); });
  } else {
    throw Stuck(std::string("no file dialog opened at ") + door.what);
  }
  h.Settle();
  if (*door.close) {
    h.Click(door.close);
  } else {
    h.Key(shown, Qt::Key_Escape);
    if (On_Gui([&] { return shown && shown->isVisible(); })) Post([shown] {
        if (shown) shown->close();
      });
  }
  h.Settle();
  // A question the close asks (keep or leave) is answered as a user who leaves it as it was.
  for (int i = 0; i < 3 && h.Wait_Box(1); ++i) h.Press_Box_Cancel();
  h.Clear_Unexpected_Boxes();
  if (On_Gui([&] { return shown && shown->isVisible(); })) throw Stuck(std::string("the window of ") + door.what + " stayed open");
}

}  // namespace

void Walk_End(Hands& h) {
  const Program_End* self = nullptr;
  for (const Program_End& p : Programs())
    if (h.Program() == p.program) self = &p;
  if (!self) {
    Log(h.Program(), "fail", "end-start", "no way to end " + h.Program() + " is known to the walk");
    return;
  }
  std::string planned;
  for (const Door& d : self->doors) planned += std::string(planned.empty() ? "" : ",") + (*d.form ? d.form : d.what);
  h.See("windows", planned);
  QWidget* main = nullptr;
  h.Step("end-start", [&] {
    if (h.Program() == "mrx6") Agree_Licence(h);
    for (int i = 0; i < 60 && !h.Find_Now(self->main); ++i) {
      if (h.Wait_Box(1)) h.Press_Box_Cancel();
    }
    main = h.Find(self->main, 5);
    h.Settle();
    h.Clear_Unexpected_Boxes();
  });
  if (!main) return;
  for (const Door& d : self->doors)
    h.Step(std::string("end-open-") + (*d.form ? d.form : d.what), [&] { Open_And_Close(h, main, d); });
  h.Step("end-exit", [&] {
    switch (self->ending) {
      case Ending::Menu_Exit:
        h.Menu_Pick(main, self->exit);
        break;
      case Ending::Button_Exit:
        h.Click(self->exit);
        break;
      case Ending::Popup_Exit: {
        QWidget* target = h.Find(self->exit, 10);
        h.Popup_Pick(target, On_Gui([&] { return target->rect().center(); }), "終了");
        break;
      }
      case Ending::Close_Box:
        Post([main] { main->close(); });
        break;
    }
    if (h.Wait_Box(5)) h.Press_Box("はい");
    h.Settle();
  });
}

}  // namespace walk
