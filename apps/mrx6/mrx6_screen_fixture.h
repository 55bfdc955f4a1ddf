// The screen tests' fixture: MRX6 run in-process as main() runs it, a user's script driving its Qt widgets
// from the event loop, and checks of what the user sees. Header only, for the screen test executables.
#pragma once
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_on_screen.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"
#include "setup/license_form.h"

namespace mrx6::testing {

using vb::testing::Screenshot;

// A step of the user's script found the screen not as it should be; the script stops there and the
// program is ended, so the test reports the failure instead of waiting for ever.
struct Script_Stopped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Mrx6ScreenTest : public ShellTest {
 protected:
  void Reset_Tested_State() override { Reset_All_State(); }

  // Clicks `button`; every message box it brings up is recorded, shot to `png` (the first one) and
  // answered with its first button, which is OK or Yes.
  std::vector<std::string> Click_Answering(QWidget& button, const char* png = nullptr) {
    std::vector<std::string> boxes;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      if (png && boxes.empty()) Screenshot(box, png);
      boxes.push_back(box->text().toStdString());
      Click(*box->buttons().front());
    });
    answering.start();
    Click(button);
    answering.stop();
    return boxes;
  }
  // Runs MRX6 as main() runs it. Once the main menu is on screen, `user` drives it from the event loop;
  // whatever `user` leaves running is ended after it. Returns the program's exit code.
  int Run_Mrx6(const std::function<void()>& user) {
    vb::testing::TestApp();
    QObject owner;
    bool user_ran = false;
    // A fresh home shows the first-start wizard first: the user goes through it.
    vb::testing::WhenReady(
        &owner, [] { return vb::Forms::IsLoaded("License_F") && setup::License_F->Visible && Host() != nullptr; },
        [this] {
          try {
            if (First_Start) First_Start(); else Agree_Without_Icons();
          } catch (const Script_Stopped& e) {
            ADD_FAILURE() << e.what();
          }
        });
    vb::testing::WhenReady(
        &owner, [] { return vb::Forms::IsLoaded("Start_F") && Start_F->Visible && Host() != nullptr; },
        [&] {
          user_ran = true;
          try {
            user();
          } catch (const Script_Stopped& e) {
            ADD_FAILURE() << e.what();
          }
          if (!Program_Ended) vb::EndQtApplication();
        });
    QTimer::singleShot(60000, &owner, [] {
      ADD_FAILURE() << "MRX6 still running after a minute";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      vb::EndQtApplication();
    });
    static char name[] = "mrx6";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    const int code = Run_On_Screen(argc, argv);
    EXPECT_TRUE(user_ran) << "the main menu never came on screen";
    return code;
  }

  // What the user does in the first-start wizard; empty: Agree_Without_Icons.
  std::function<void()> First_Start;
  // Past the welcome page, agreed without an icon on the tester's desktop or menu, installed, finished.
  static void Agree_Without_Icons() {
    setup::License_F_Form& f = *setup::License_F;
    f.Button_Next.UserClick();
    f.CheckBox_05_DesktopIcon.UserClick();
    f.CheckBox_05_QuickIcon.UserClick();
    f.RadioButton_02_Yes.UserClick();
    for (int page = 1; page <= 3; ++page) f.Button_Next.UserClick();
  }

  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }

  // The Qt widget that shows a control, of the kind the control is shown as.
  template <class W>
  static W& Widget(const vb::Control& c) {
    auto* w = qobject_cast<W*>(Host()->WidgetOf(c));
    if (!w) throw Script_Stopped("no widget of its kind for " + c.FullName());
    return *w;
  }
  static QWidget& Window(const vb::Form& f) {
    QWidget* w = Host()->WindowOf(f);
    if (!w || !w->isVisible()) throw Script_Stopped("no window on screen for " + f.Name);
    return *w;
  }
  static void Activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 2000)) QApplication::setActiveWindow(&window);
  }
  // Whether Qt's keyboard focus is in the widget (an editable list box's focus is in its edit line).
  static bool Has_Qt_Focus(QWidget& w) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == &w || w.isAncestorOf(f));
  }

  // What the user does.
  // A click on a window that is not the active one makes it active first, as a desktop's window manager
  // does; the virtual X server has none, and a window just shown may not be active yet, so the keys typed
  // next would otherwise go to the window before it.
  static void Click(QWidget& w) {
    QWidget* window = w.window();
    if (window && !window->isActiveWindow()) Activate(*window);
    QTest::mouseClick(&w, Qt::LeftButton);
  }
  // Keys typed where the keyboard focus is on screen.
  static void Type_Here(const char* text) {
    QWidget* f = QApplication::focusWidget();
    if (!f) throw Script_Stopped("no widget has the keyboard focus");
    QTest::keyClicks(f, text);
  }
  static void Enter_Here() {
    QWidget* f = QApplication::focusWidget();
    if (!f) throw Script_Stopped("no widget has the keyboard focus");
    QTest::keyClick(f, Qt::Key_Return);
  }
  // Ctrl+A: the whole text selected, so that what is typed next replaces it.
  static void Select_All_Here() {
    QWidget* f = QApplication::focusWidget();
    if (!f) throw Script_Stopped("no widget has the keyboard focus");
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  }
  // Japanese is typed through the input method: its converted text arrives committed in one event.
  static void Type_Japanese(QComboBox& box, const char* text) {
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8(text));
    QCoreApplication::sendEvent(box.lineEdit(), &committed);
  }
  // Opens the list and clicks the entry.
  static void Choose(QComboBox& box, const char* text) {
    const int row = box.findText(QString::fromUtf8(text));
    if (row < 0) throw Script_Stopped(std::string("no entry ") + text + " in the list");
    box.showPopup();
    QAbstractItemView* popup = box.view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(row, 0)).center());
  }

  // Every control the user sees on the form has a size and stands whole inside its window and inside
  // what holds it; the controls on the form itself, and those of one frame, do not cover each other.
  // (The sketch's own boxes and labels are the figure's to place and are not compared with each other.)
  static void Expect_Laid_Out(const vb::Form& f, QWidget& window) {
    std::map<QWidget*, std::vector<std::pair<const vb::Control*, QWidget*>>> by_holder;
    std::set<QWidget*> frames{&window};
    for (const vb::Control* c : f.Controls()) {
      QWidget* w = Host()->WidgetOf(*c);
      if (!w || !w->isVisible()) continue;
      const QRect on_window(w->mapTo(&window, QPoint(0, 0)), w->size());
      EXPECT_FALSE(w->size().isEmpty()) << c->FullName();
      EXPECT_TRUE(window.rect().contains(on_window)) << c->FullName() << " lies outside the window";
      if (w->parentWidget() != &window) {
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c->FullName() << " is cut off";
      }
      if (dynamic_cast<const vb::Frame*>(c)) frames.insert(w);
      by_holder[w->parentWidget()].emplace_back(c, w);
    }
    // On the sketch only the option frames are compared, each with everything else there.
    QWidget* sketch = f.HasControl("Pic1") ? Host()->WidgetOf(f.Control("Pic1")) : nullptr;
    for (const auto& [holder, controls] : by_holder) {
      if (!frames.count(holder) && holder != sketch) continue;
      for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          if (holder == sketch && !frames.count(controls[i].second) && !frames.count(controls[j].second)) continue;
          EXPECT_FALSE(controls[i].second->geometry().intersects(controls[j].second->geometry()))
              << controls[i].first->FullName() << " covers " << controls[j].first->FullName();
        }
    }
  }

  static db::Value Header(const char* sql) { return Data_Con.Scalar(sql, {Bukken_ID}); }

  // 新規物件 of the menu: the job number and site typed, the shop's standard spec set chosen, saved.
  static void Create_Job(Start_F_Form& menu) {
    Click(Widget<QPushButton>(menu.CB_Bukken));
    Set_Bukken_F_Form& form = *Set_Bukken_F;
    Activate(Window(form));
    Click(Widget<QLineEdit>(form.TB_BNum));
    Type_Here("A-001");
    Enter_Here();
    auto& site = Widget<QComboBox>(form.CBox_Place);
    Select_All_Here();
    Type_Japanese(site, "第一工場増築工事");
    Choose(Widget<QComboBox>(form.CB_Siyo[0]), "標準仕様");
    Click(Widget<QPushButton>(form.CB_Input));
    if (Bukken_ID <= 0) throw Script_Stopped("the job was not created");
  }

  // The menu on screen over the shop's data, item lists and specifications, with a new job made in it.
  static Start_F_Form& Menu_With_New_Job() {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);
    return menu;
  }

  // The square-item entry form opened from that menu, active on screen.
  static Input_F_Form& Entry_Form_Of_A_New_Job() {
    Click(Widget<QPushButton>(Menu_With_New_Job().CB_KakuInput));
    Input_F_Form& f = *Input_F;
    Activate(Window(f));
    return f;
  }
};

}  // namespace mrx6::testing
