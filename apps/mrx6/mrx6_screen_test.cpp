// MRX6 end to end on a screen (a virtual X server in CTest): the program starts as main() starts it, on a
// fresh data folder, and a user creates a job by typing and clicking in the Qt widgets of the main menu
// and the job header form. Screenshots of both go to the test output folder for a person to look at.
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
#include <stdexcept>
#include <string>

#include "apps/mrx6/mrx6_on_screen.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

using vb::testing::Screenshot;

// A step of the user's script found the screen not as it should be; the script stops there and the
// program is ended, so the test reports the failure instead of waiting for ever.
struct Script_Stopped : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Mrx6ScreenTest : public testing::ShellTest {
 protected:
  // Runs MRX6 as main() runs it. Once the main menu is on screen, `user` drives it from the event loop;
  // whatever `user` leaves running is ended after it. Returns the program's exit code.
  int Run_Mrx6(const std::function<void()>& user) {
    vb::testing::TestApp();
    QObject owner;
    bool user_ran = false;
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
  static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }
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

  static db::Value Header(const char* sql) { return Data_Con.Scalar(sql, {Bukken_ID}); }
};

TEST_F(Mrx6ScreenTest, AJobIsCreatedByTypingAndClickingInTheHeaderForm) {
  std::string data_file;
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    // The menu's inner area 15330 x 10320 twips at 15 twips a pixel; 新規物件 at (2280, 4200), 3135 x 735.
    EXPECT_EQ(menu_window.size(), QSize(1022, 688));
    auto& new_job = Widget<QPushButton>(menu.CB_Bukken);
    EXPECT_EQ(new_job.geometry(), QRect(152, 280, 209, 49));
    EXPECT_EQ(new_job.text(), QString("新規物件"));
    EXPECT_EQ(Widget<QLabel>(menu.L_DBName).text(), QString("Main"));  // the default data folder, made now
    EXPECT_EQ(Widget<QLabel>(menu.L_BName).text(), QString());
    Screenshot(&menu_window, "mrx6_main_menu.png");

    // The shop's spec sets and name lists, as its settings leave them; the form reads them when it opens.
    data_file = Data_ConStr;
    Shop_Data();
    Spec_LoadAll();

    Click(new_job);
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));
    Set_Bukken_F_Form& form = *Set_Bukken_F;
    QWidget& form_window = Window(form);
    EXPECT_EQ(form_window.windowTitle(), QString("物件仕様"));
    Activate(form_window);
    EXPECT_EQ(Widget<QPushButton>(form.CB_Input).text(), QString("登  録"));

    // Job number, then Enter: the ring skips the hidden voucher box and goes on to the site name.
    Click(Widget<QLineEdit>(form.TB_BNum));
    Type_Here("A-001");
    Enter_Here();
    auto& site = Widget<QComboBox>(form.CBox_Place);
    EXPECT_TRUE(form.CBox_Place.HasFocus());
    ASSERT_TRUE(Has_Qt_Focus(site));
    EXPECT_EQ(form.CBox_Place.Text, "なし");  // the site list's first entry, typed over
    Select_All_Here();
    Type_Japanese(site, "第一工場増築工事");
    // Enter twice: past the item-mark box to the floor.
    Enter_Here();
    Enter_Here();
    EXPECT_TRUE(form.TB_Floor.HasFocus());
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(form.TB_Floor)));
    Type_Here("3");
    Choose(Widget<QComboBox>(form.CB_AirType), "RA");
    auto& client = Widget<QComboBox>(form.CBox_YourN);
    Click(*client.lineEdit());
    ASSERT_TRUE(form.CBox_YourN.HasFocus());
    Type_Japanese(client, "山田設備");
    // Choosing the specification set moves the focus on to the save button.
    Choose(Widget<QComboBox>(form.CB_Siyo[0]), "高圧仕様");
    auto& save = Widget<QPushButton>(form.CB_Input);
    EXPECT_TRUE(form.CB_Input.HasFocus());
    EXPECT_TRUE(save.hasFocus());

    // What was typed and chosen is in the model, and the widgets show the model.
    EXPECT_EQ(form.TB_BNum.Text, "A-001");
    EXPECT_EQ(form.CBox_Place.Text, "第一工場増築工事");
    EXPECT_EQ(site.currentText(), QString("第一工場増築工事"));
    EXPECT_EQ(form.TB_Floor.Text, "3");
    EXPECT_EQ(form.CB_AirType.Text, "RA");
    EXPECT_EQ(form.CBox_YourN.Text, "山田設備");
    EXPECT_EQ(form.CB_Siyo[0].ListIndex, 1);
    Screenshot(&form_window, "mrx6_job_header.png");

    Click(save);
    EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
    ASSERT_GT(Bukken_ID, 0);
    // The prefix of the job's item marks: the site's first 6 characters, the system, the floor.
    EXPECT_EQ(Bukken_Prefix, "第一工場増築RA3");
    EXPECT_EQ(menu.L_BName.Caption, " 第一工場増築工事");
    EXPECT_EQ(Widget<QLabel>(menu.L_BName).text(), QString(" 第一工場増築工事"));
    EXPECT_FALSE(Widget<QPushButton>(menu.CB_Set).isEnabled());  // specs are not edited under an open job

    EXPECT_EQ(Header("SELECT 物件No FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "A-001");
    EXPECT_EQ(Header("SELECT 階 FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "3");
    EXPECT_EQ(Header("SELECT 系統ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 2);  // RA, the second system
    EXPECT_EQ(Header("SELECT 仕様ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 2);  // the second spec set
    EXPECT_EQ(Header("SELECT G.現場名 FROM Data_ﾒｲﾝ_設定 AS M JOIN Spec_現場名 AS G ON G.物件名ID = M.物件名ID "
                     "WHERE M.ﾃﾞｰﾀＩＤ = ?")
                  .AsString(),
              "第一工場増築工事");
    EXPECT_EQ(Header("SELECT C.客先名 FROM Data_ﾒｲﾝ_設定 AS M JOIN Spec_客先名 AS C ON C.客先名ID = M.客先名ID "
                     "WHERE M.ﾃﾞｰﾀＩＤ = ?")
                  .AsString(),
              "山田設備");
    Screenshot(&menu_window, "mrx6_main_menu_with_job.png");

    Click(Widget<QPushButton>(menu.CB_Exit));
    EXPECT_TRUE(Program_Ended);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Data_Con.IsOpen());  // 終了 closed the job database

  // The job is in the file the program left behind.
  ASSERT_FALSE(data_file.empty());
  db::Connection stored;
  stored.Open(data_file, db::OpenMode::MustExist, DB_Password());
  EXPECT_EQ(stored.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 1);
  EXPECT_EQ(stored.Scalar("SELECT 物件No FROM Data_ﾒｲﾝ_設定").AsString(), "A-001");
}

TEST_F(Mrx6ScreenTest, OnAFreshDataFolderSavingWithoutSpecSetsIsRefusedInAMessageBox) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Click(Widget<QPushButton>(menu.CB_Bukken));
    Set_Bukken_F_Form& form = *Set_Bukken_F;
    Activate(Window(form));
    EXPECT_EQ(Widget<QComboBox>(form.CB_Siyo[0]).count(), 0);  // no spec set is named yet
    auto& site = Widget<QComboBox>(form.CBox_Place);
    Click(*site.lineEdit());
    Select_All_Here();
    Type_Japanese(site, "新しい現場");

    QString title, text;
    QObject answering;
    vb::testing::WhenReady(&answering, [] { return vb::testing::VisibleMessageBox() != nullptr; }, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      title = box->windowTitle();
      text = box->text();
      Screenshot(box, "mrx6_no_spec_set_message.png");
      Click(*box->button(QMessageBox::Ok));
    });
    Click(Widget<QPushButton>(form.CB_Input));
    EXPECT_EQ(title, QString("確認"));
    EXPECT_EQ(text, QString("選択されていない項目があります。"));
    // Nothing stored; the form stays open with what was typed.
    EXPECT_EQ(Jobs(), 0);
    EXPECT_EQ(Bukken_ID, 0);
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));
    EXPECT_EQ(form.CBox_Place.Text, "新しい現場");

    // Closing the menu's window ends the program, the header form with it.
    Window(menu).close();
    EXPECT_TRUE(Program_Ended);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(vb::Forms::Loaded().empty());
}

}  // namespace
}  // namespace mrx6
