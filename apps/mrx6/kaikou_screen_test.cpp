// The opening form on a screen (a virtual X server in CTest): a short duct 600 × 250, 800 long, with two
// openings on face 1 typed on the screen and the shape's picture with its face numbers beside the sketch
// (the one shipped beside the program, copied home on first use); a screenshot for a person to look at.
// And every shape of the picture table finds its shipped picture.
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/kaikou2_f_entry.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

using vb::testing::Screenshot;

class Kaikou_Screen_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    vb::testing::TestApp();
    Reset_All_State();
    UI_Language = "日本語";
    Lang_Words_All();
    host = std::make_unique<vb::QtFormsHost>();
    host->SetErrorHandler([this](const std::string& text) { errors.push_back(text); });
    Install_MRX6();
    Kaikou_Form = "Kaikou_F";
    Print_Mode = "False";  // as the entry form leaves it
    Shape_Name = "短管";
    Input_F->Sizes()[0] = 600;
    Input_F->Sizes()[1] = 250;
    Input_F->Sizes()[12] = 800;
    Scale_BaseSize = 800;
    Figure_Base_X = 2000;
    Figure_Base_Y = 8400 - 2000;
    SizeBox_Dims = {800, 300, 400, 300, 200, 250};
    Target_Form = &*Input_F;
    Set_SizeSlots(Input_F->Sizes());
    Setu_Names = {"共板", "共板"};
  }
  void TearDown() override {
    vb::Forms::Reset();
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Reset_All_State();
    Input_F.Build_As<Input_F_Form>();
    Kaikou_F.Build_As<Kaikou_F_Form>();
    Kaikou2_F.Build_As<Kaikou2_F_Form>();
    ::unsetenv("HELMCAM_HOME");
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  std::filesystem::path home_;
  std::unique_ptr<vb::QtFormsHost> host;
  std::vector<std::string> errors;
};

TEST_F(Kaikou_Screen_Test, TwoOpeningsTypedOnFaceOneOfAShortDuct) {
  Input_F->Show();
  Input_F->Enabled = false;
  ASSERT_TRUE(Kaikou_Call(Input_F->Size_Block, 0));
  Kaikou_F_Entry& f = Kaikou_F_E();
  QWidget* window = host->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Keys go to the active window; with no window manager on the virtual screen, make it so as a desktop would.
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
  EXPECT_EQ(window->windowTitle(), QString("開口設定 "));
  EXPECT_FALSE(f.Pic_Front.Picture.get().empty());
  // The shape's picture is shown: the box is not blank.
  QCoreApplication::processEvents();
  const QImage front = host->WidgetOf(f.Pic_Front)->grab().toImage();
  bool drawn = false;
  for (int y = 0; y < front.height() && !drawn; ++y)
    for (int x = 0; x < front.width() && !drawn; ++x) drawn = front.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(drawn);

  // Typed on the screen: the shape chosen from the list, then X, Y, W (and H), each with Enter.
  auto type_row = [this, &f, window](int16_t r, const char* shape, const std::vector<const char*>& values) {
    auto* kei = qobject_cast<QComboBox*>(host->WidgetOf(f.CBox_Kei[r]));
    ASSERT_NE(kei, nullptr);
    kei->setFocus();
    const int item = kei->findText(QString::fromUtf8(shape));
    ASSERT_GE(item, 0);
    kei->showPopup();  // the list opened and the entry clicked
    QAbstractItemView* popup = kei->view();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(item, 0)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(f.CBox_Kei[r].Text.get(), shape);
    // The closed list hands the keys back to the window; on a busy machine with no window manager that can
    // lag behind, so wait for it as a person waits for the list to close.
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 5000);
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    kei->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(kei), 5000);
    QTest::keyClick(kei, Qt::Key_Return);
    for (const char* v : values) {
      QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != nullptr, 5000);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClicks(focus, v);
      QTest::keyClick(focus, Qt::Key_Return);
    }
  };
  type_row(0, "四角", {"200", "300", "150", "100"});
  type_row(1, "丸", {"500", "250", "200"});
  EXPECT_EQ(f.TB_X2[0].Text.get(), "600");
  EXPECT_EQ(f.TB_Y2[1].Text.get(), "350");
  EXPECT_FALSE(f.TB_Size2[1].Visible);
  EXPECT_EQ(Kaikou_Fail, 0);
  // The visible controls stand whole in the window.
  for (const vb::Control* c : f.Controls()) {
    QWidget* widget = host->WidgetOf(*c);
    if (!widget || !widget->isVisible()) continue;
    const QRect on_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window->rect().contains(on_window)) << c->FullName();
  }
  QCoreApplication::processEvents();
  Screenshot(window, "kaikou_short_duct_face1.png");

  f.CB_Exit.Value = true;
  EXPECT_EQ(Kaikou_List[1][0].Keijyou, "四角");
  EXPECT_EQ(Kaikou_List[1][1].Keijyou, "丸");
  EXPECT_TRUE(Input_F->Enabled);
}

// Each shape whose descriptor row names a picture has it shipped beside the program; the form's picture
// path copies it home, and it is a JPEG of the picture box's size with a drawing and red face numbers on
// it.
TEST_F(Kaikou_Screen_Test, EveryShapeOfThePictureTableHasItsShippedPicture) {
  const struct {
    const char* shape;
    const char* file;
  } pictures[] = {
      {"定尺", "直管開口.jpg"},
      {"短管", "直管開口.jpg"},
      {"ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ開口.jpg"},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"},
      {"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ開口.jpg"},
      {"5面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ開口.jpg"},
      {"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ開口.jpg"},
      {"BL6面ﾎﾞｯｸｽ分割", "BL6面ﾎﾞｯｸｽ開口.jpg"},
      {"BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ開口.jpg"},
      {"BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ開口.jpg"},
      {"ﾊｺﾞｲﾀ", "ﾊｺﾞｲﾀ開口.jpg"},
      {"変形ﾎﾞｯｸｽ_U", "U型ﾎﾞｯｸｽ開口.jpg"},
      {"変形ﾎﾞｯｸｽ_T", "T型ﾎﾞｯｸｽ開口.jpg"},
      {"変形ﾎﾞｯｸｽ_L", "L型ﾎﾞｯｸｽ開口.jpg"},
      {"ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg"},
      {"片Rﾊｺﾞｲﾀ", "片Rﾊｺﾞｲﾀ開口図.jpg"},
      {"半円ﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ開口図.jpg"},
      {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "消音ｴﾙﾎﾞﾎﾞｯｸｽ型開口図.jpg"},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.shape);
    EXPECT_TRUE(std::filesystem::is_regular_file(Program_Folder() / "bmp" / p.file)) << p.file;
    const std::filesystem::path file = Kaikou_Picture_Path(p.shape);
    EXPECT_EQ(file, home_ / "bmp" / p.file);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "JPG"));
    EXPECT_EQ(image.width(), 240);
    EXPECT_EQ(image.height(), 180);
    bool dark = false, red = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        dark = dark || c.lightness() < 60;
        red = red || (c.red() > 180 && c.green() < 90 && c.blue() < 90);
      }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(red);
  }
  // Every picture a descriptor names for this form is among them.
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes)
      if (!Kaikou_Picture_Path(shape.name).empty())
        EXPECT_TRUE(std::ranges::any_of(pictures, [&](const auto& p) { return shape.name == std::string_view(p.shape); }))
            << shape.name;
  EXPECT_TRUE(Kaikou_Picture_Path("勾配ﾎﾞｯｸｽ").empty());
  EXPECT_TRUE(Kaikou_Picture_Path("内共板面指定").empty());  // its openings are entered from base points only
}

// The form with base points on the same duct (face 1 is 800 × 600), typed with the keyboard alone: a
// minus sign is dropped, a refused opening brings its
// message and the focus back to its row, Enter in row 9 goes on to row 0; all openings are deleted only
// after OK; leaving stores the face.
TEST_F(Kaikou_Screen_Test, OpeningsFromBasePointsTypedOnAShortDuct) {
  Kaikou_Form = "Kaikou2_F";
  Input_F->Show();
  Input_F->Enabled = false;
  ASSERT_TRUE(Kaikou_Call(Input_F->Size_Block, 0));
  Kaikou2_F_Entry& f = Kaikou2_F_E();
  QWidget* window = host->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Keys go to the active window; with no window manager on the virtual screen, make it so as a desktop would.
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_EQ(window->windowTitle(), QString("開口設定 "));

  auto pick = [this](vb::ComboBox& box, const char* item) {
    auto* combo = qobject_cast<QComboBox*>(host->WidgetOf(box));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    // Arrow keys through the list to the entry, as a user who keeps the hands on the keyboard does.
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
    QCoreApplication::processEvents();
    ASSERT_EQ(box.Text.get(), item);
    QTest::keyClick(combo, Qt::Key_Return);
  };
  auto type = [](const char* text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
    QTest::keyClick(focus, Qt::Key_Return);
  };
  auto focused = [this](const vb::Control& c) { return QApplication::focusWidget() == host->WidgetOf(c); };

  // From the upper right corner to the opening's corner.
  host->WidgetOf(f.CBox_Kei[0])->setFocus();
  pick(f.CBox_Kei[0], "四角");
  EXPECT_TRUE(focused(f.CBox_Kijyun[0]));
  pick(f.CBox_Kijyun[0], "D");
  EXPECT_TRUE(focused(f.CBox_KaikouKiten[0]));
  pick(f.CBox_KaikouKiten[0], "角");
  EXPECT_TRUE(focused(f.TB_X[0]));
  type("-1-00");
  EXPECT_EQ(f.TB_X[0].Text.get(), "100");
  type("50");
  type("200");
  type("100");
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_EQ(f.TB_X2[0].Text.get(), "700");
  EXPECT_TRUE(focused(f.CBox_Kei[1]));

  // 200 wide, its centre 50 from the left edge: refused, and the row is to be typed again.
  pick(f.CBox_Kei[1], "四角");
  pick(f.CBox_Kijyun[1], "A");
  pick(f.CBox_KaikouKiten[1], "芯");
  type("50");
  type("300");
  type("200");
  QString title, text;
  QObject answering;
  // The box counts as ready once its button is there: a box caught while it is still being put
  // together has none yet.
  const auto ok_ready = [] {
    QMessageBox* box = vb::testing::VisibleMessageBox();
    return box != nullptr && box->button(QMessageBox::Ok) != nullptr;
  };
  vb::testing::WhenReady(&answering, ok_ready, [&] {
    QMessageBox* box = vb::testing::VisibleMessageBox();
    title = box->windowTitle();
    text = box->text();
    Screenshot(box, "kaikou2_refused_message.png");
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  type("100");
  // Without a window manager on the virtual screen the form is not given back the activation the
  // message box took: hand it back as the desktop would.
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
  ASSERT_TRUE(window->isActiveWindow());
  EXPECT_EQ(title, QString("サイズエラー"));
  EXPECT_EQ(text, QString("開口が板サイズを超えます。"));
  EXPECT_EQ(Kaikou_Fail, -1);
  EXPECT_EQ(f.CBox_Kei[1].ListIndex, -1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(focused(f.CBox_Kei[1]));

  // A round one in the last row: Enter in its size goes on to the first row.
  host->WidgetOf(f.CBox_Kei[9])->setFocus();
  pick(f.CBox_Kei[9], "丸");
  pick(f.CBox_Kijyun[9], "A");
  EXPECT_TRUE(focused(f.TB_X[9]));
  type("400");
  type("300");
  type("150");
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_TRUE(focused(f.CBox_Kei[0]));
  for (const vb::Control* c : f.Controls()) {
    QWidget* widget = host->WidgetOf(*c);
    if (!widget || !widget->isVisible()) continue;
    const QRect on_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window->rect().contains(on_window))
        << c->FullName() << " " << on_window.bottom() << " of " << window->rect().bottom();
  }
  QCoreApplication::processEvents();
  Screenshot(window, "kaikou2_short_duct_face1.png");

  // 全ての開口を削除, cancelled: everything stays; then 戻る stores the face. The form is passed in: the one
  // opened again is a new form, and the first one's buttons are gone with its window.
  auto answer_delete = [&](Kaikou2_F_Entry& form, QMessageBox::StandardButton which) {
    const auto ready = [which] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      return box != nullptr && box->button(which) != nullptr;
    };
    vb::testing::WhenReady(&answering, ready, [&, which] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      text = box->text();
      QTest::mouseClick(box->button(which), Qt::LeftButton);
    });
    QTest::mouseClick(host->WidgetOf(form.CB_Clear), Qt::LeftButton);
    EXPECT_EQ(text, QString("削除をしてもいいですか？"));
  };
  answer_delete(f, QMessageBox::Cancel);
  EXPECT_EQ(f.CBox_Kei[0].Text.get(), "四角");
  QTest::mouseClick(host->WidgetOf(f.CB_Exit), Qt::LeftButton);
  EXPECT_FALSE(Kaikou2_F.IsLoaded());
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Kaikou_List[1][0].X, 600);  // the centre 100 + 200 / 2 from the right of 800
  EXPECT_EQ(Kaikou_List[1][0].Kijyun, 4);
  EXPECT_EQ(Kaikou_List[1][0].Kiten, 2);
  EXPECT_EQ(Kaikou_List[1][9].Keijyou, "丸");

  // Opened again the openings are shown as typed; confirmed, the deletion empties every face.
  Input_F->Enabled = false;
  ASSERT_TRUE(Kaikou_Call(Input_F->Size_Block, 0));
  Kaikou2_F_Entry& again = Kaikou2_F_E();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(again)));
  EXPECT_EQ(again.TB_X[0].Text.get(), "100");
  EXPECT_EQ(again.CBox_Kijyun[0].Text.get(), "D");
  answer_delete(again, QMessageBox::Ok);
  EXPECT_EQ(again.CBox_Kei[0].ListIndex, -1);
  EXPECT_EQ(Kaikou_List[1][0].Men, 0);
  EXPECT_EQ(Kaikou_List[1][9].Men, 0);
  QTest::mouseClick(host->WidgetOf(again.CB_Exit), Qt::LeftButton);
}

// A shop types an opening a row at a time: Tab, as Qt raises it on the screen, goes along a row from its
// shape box to its last box and then to the next row's shape box, on both opening forms; the boxes are
// made column by column, which must not lead Tab down a column.
TEST_F(Kaikou_Screen_Test, TabGoesAlongARowThenToTheNextRow) {
  struct Row {
    std::vector<vb::Control*> row0;  // the first row, in the order it is read from the left
    vb::Control* next;               // the next row's shape box
  };
  const auto walk = [this](vb::Form& f, const Row& r) {
    QWidget* window = host->WindowOf(f);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    std::vector<vb::Control*> expected;
    for (vb::Control* c : r.row0) {
      QWidget* w = host->WidgetOf(*c);
      if (w != nullptr && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) expected.push_back(c);
    }
    expected.push_back(r.next);
    QWidget* first = host->WidgetOf(*expected.front());
    first->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, 5000);
    std::vector<std::string> got{expected.front()->FullName()}, want;
    for (const vb::Control* c : expected) want.push_back(c->FullName());
    for (std::size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCoreApplication::processEvents();
      std::string name = "(none)";
      for (const vb::Control* c : f.Controls())
        if (host->WidgetOf(*c) == QApplication::focusWidget()) name = c->FullName();
      got.push_back(name);
    }
    EXPECT_EQ(got, want);
  };

  Input_F->Show();
  Input_F->Enabled = false;
  ASSERT_TRUE(Kaikou_Call(Input_F->Size_Block, 0));
  {
    Kaikou_F_Entry& f = Kaikou_F_E();
    SCOPED_TRACE("Kaikou_F");
    walk(f, {{&f.CBox_Kei[0], &f.TB_X[0], &f.TB_Y[0], &f.TB_Size1[0], &f.TB_Size2[0], &f.TB_X2[0], &f.TB_Y2[0]},
             &f.CBox_Kei[1]});
    QTest::mouseClick(host->WidgetOf(f.CB_Exit), Qt::LeftButton);
  }
  Kaikou_Form = "Kaikou2_F";
  Input_F->Enabled = false;
  ASSERT_TRUE(Kaikou_Call(Input_F->Size_Block, 0));
  {
    Kaikou2_F_Entry& f = Kaikou2_F_E();
    SCOPED_TRACE("Kaikou2_F");
    walk(f, {{&f.CBox_Kei[0], &f.CBox_Kijyun[0], &f.CBox_KaikouKiten[0], &f.TB_X[0], &f.TB_Y[0], &f.TB_Size1[0],
              &f.TB_Size2[0], &f.TB_X2[0], &f.TB_Y2[0], &f.CK_Del[0]},
             &f.CBox_Kei[1]});
    QTest::mouseClick(host->WidgetOf(f.CB_Exit), Qt::LeftButton);
  }
}

}  // namespace
}  // namespace mrx6
