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
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_on_screen.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/forms/input_f.h"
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
  void Reset_Tested_State() override { Reset_All_State(); }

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
    QWidget* sketch = Host()->WidgetOf(f.Control("Pic1"));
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


TEST_F(Mrx6ScreenTest, AnElbowIsTypedIntoItsSketchAndRegistered) {
  std::string data_file;
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    data_file = Data_ConStr;
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& window = Window(f);
    Activate(window);
    // The inner area 15480 x 10595 twips at 15 twips a pixel.
    EXPECT_EQ(window.size(), QSize(1032, 706));
    auto& elbow = Widget<QPushButton>(f.CBb_Erubo);
    EXPECT_EQ(elbow.text(), QString("ｴﾙﾎﾞ"));
    Click(elbow);
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");

    // The shape button leaves the keyboard in the first item-number box: item number, free text, then
    // the sizes box after box on the sketch, each closed by Enter.
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr1)));
    Select_All_Here();
    Type_Here("EA");
    Enter_Here();
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr2)));
    Select_All_Here();
    Type_Here("1");
    Enter_Here();
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_YobiNo)));
    Type_Here("3F-1");
    Enter_Here();
    // Sizes the elbow's check accepts: R1 at most the shorter leg F (150 <= 250), R2 at most F + W
    // (650 <= 250 + 500).
    const std::pair<const char*, const char*> sizes[] = {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"},
                                                         {"F1", "250"}, {"F2", "250"}, {"R1", "150"}, {"R2", "650"}};
    QWidget& sketch = *Host()->WidgetOf(f.Pic1);
    for (const auto& [symbol, value] : sizes) {
      SCOPED_TRACE(symbol);
      const int16_t box = Size_Index;
      ASSERT_LE(box, 25);
      EXPECT_EQ(f.LabelN[box].Caption.get(), symbol);
      auto& edit = Widget<QLineEdit>(f.Size[box]);
      ASSERT_TRUE(Has_Qt_Focus(edit));
      // The box stands on the sketch, beside its symbol.
      EXPECT_EQ(edit.parentWidget(), &sketch);
      EXPECT_TRUE(sketch.rect().contains(edit.geometry()));
      EXPECT_EQ(Widget<QLabel>(f.LabelN[box]).text(), QString(symbol));
      Type_Here(value);
      Enter_Here();
    }
    auto& quantity = Widget<QLineEdit>(f.Size[26]);
    ASSERT_TRUE(Has_Qt_Focus(quantity));
    EXPECT_TRUE(window.rect().contains(quantity.geometry()));
    // The quantity, then "+": the item is complete and the connection panel comes up.
    Type_Here("2+");
    ASSERT_EQ(Figure_Ready, -1);
    auto& save = Widget<QPushButton>(f.CB_Out);
    EXPECT_TRUE(save.hasFocus());
    Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
    Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
    // The spare box takes values meant for symbols the elbow lacks; the user never sees it.
    EXPECT_FALSE(Host()->WidgetOf(f.Size[99]) && Host()->WidgetOf(f.Size[99])->isVisible());
    Screenshot(&window, "mrx6_entry_elbow.png");
    Expect_Laid_Out(f, window);

    // The confirmation is answered OK; any other message box is a failure, shown and closed.
    std::vector<std::string> boxes;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      boxes.push_back(box->text().toStdString());
      if (box->text() != QString("登録しますか?")) ADD_FAILURE() << box->text().toStdString();
      Click(*box->buttons().front());
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) Click(*ok);
    });
    answering.start();
    EXPECT_TRUE(window.rect().contains(save.geometry()));
    EXPECT_FALSE(save.geometry().intersects(sketch.geometry()));
    Click(save);
    answering.stop();
    EXPECT_EQ(boxes, std::vector<std::string>{"登録しますか?"});

    const db::Value shape = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = 'ｴﾙﾎﾞ'");
    ASSERT_FALSE(shape.IsNull());
    ASSERT_EQ(Header("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 1);
    EXPECT_EQ(Header("SELECT 形状名ID FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), shape.AsDouble());
    EXPECT_EQ(Header("SELECT 単品番号1 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "EA");
    EXPECT_EQ(Header("SELECT 単品番号2 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), 1);
    EXPECT_EQ(Header("SELECT 単品予備 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "3F-1");
    EXPECT_EQ(Header("SELECT 数量 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), 2);
    for (const auto& [symbol, value] : sizes) {
      EXPECT_EQ(Header((std::string("SELECT S.") + symbol +
                        " FROM Data_角_ｻｲｽﾞ AS S JOIN Data_角_単体設定 AS I ON I.入力ＩＤ = S.入力ＩＤ "
                        "WHERE I.ﾃﾞｰﾀＩＤ = ?")
                           .c_str())
                    .AsDouble(),
                std::stod(value))
          << symbol;
    }
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
