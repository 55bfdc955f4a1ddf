// The joint-size dialog on a screen (a virtual X server in CTest): the user picks a material, types a
// margin into a box and presses 修　正; the dialog is saved as PNG in Japanese and in English, and
// widened to show its copy group, for a person to look at.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/joint_size_form.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

using vb::testing::Screenshot;

class Joint_Size_Screen_Test : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_All_State();
    Caption_Strict = true;
    UI_Language = "日本語";
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    mrx6::testing::New_TenkaiMdb(file);
    Tenkai_Con.Open(file);
    // A shop's usual margins, so that the picture shows numbers: 共板 8 / 13 mm, FG 25 / 10 mm.
    for (std::size_t c = 1; c <= 8; ++c) {
      Siro_Setu_Ary[1][1][1][c] = 8;
      Siro_Setu_Ary[1][1][2][c] = 13;
      Siro_Angle_Ary[1][1][1][c] = 25;
      Siro_Angle_Ary[1][1][2][c] = 10;
      Siro_Angle_Ary[1][7][2][c] = -5;
    }
    TenkaiSet_SetuSize("SAVE");
  }
  void TearDown() override {
    QtHostTest::TearDown();
    Reset_All_State();
  }
  template <class W>
  W& Widget(const vb::Control& c) {
    auto* w = qobject_cast<W*>(host_->WidgetOf(c));
    if (w == nullptr) throw std::runtime_error("no widget of its kind for " + c.FullName());
    return *w;
  }
};

TEST_F(Joint_Size_Screen_Test, AMarginTypedAndStoredOnScreen) {
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  Activate(f);
  EXPECT_EQ(window->windowTitle(), QString("接合サイズ設定"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_TenkaiTB[0]).text(), QString("8"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_TenkaiTB[64]).text(), QString("25"));
  Screenshot(window, "joint_size_dialog.png");

  // The user switches to SUS, types 9.7 into 共板's 0.5 mm flange margin and presses 修　正.
  QTest::mouseClick(&Widget<QRadioButton>(f.OB_Zai[1]), Qt::LeftButton);
  EXPECT_EQ(f.Zai_Select, 1);
  QLineEdit& box = Widget<QLineEdit>(f.TB_TenkaiTB[0]);
  QTest::mouseClick(&box, Qt::LeftButton);
  box.selectAll();
  QTest::keyClicks(&box, "9.7");
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "9.7");
  QTest::mouseClick(&Widget<QPushButton>(f.CB_RePair), Qt::LeftButton);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [05t] FROM [ｼﾛ_接合種類別設定_SUS] ORDER BY rowid LIMIT 1").AsDouble(), 9);
  EXPECT_EQ(box.text(), QString("9"));

  // Widened, the window shows the clear and copy buttons beside the grid.
  window->resize(window->width() + 180, window->height());
  QCoreApplication::processEvents();
  EXPECT_TRUE(Widget<QPushButton>(f.CB_Copy).isVisible());
  Screenshot(window, "joint_size_dialog_widened.png");
}

TEST_F(Joint_Size_Screen_Test, TheDialogInEnglish) {
  UI_Language = "英語";
  展開接合部サイズ設定_F->Show();
  auto& f = *展開接合部サイズ設定_F;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), QString("Connection size set up"));
  EXPECT_EQ(Widget<QPushButton>(f.CB_RePair).text(), QString("Modification"));
  Screenshot(window, "joint_size_dialog_english.png");
}

}  // namespace
}  // namespace mrx6
