// The marking settings dialog on a screen (a virtual X server in CTest): the dialog opens on a new settings
// file through the Qt host, the user turns the plasma letters off and on again, types a character width and
// saves, and the dialog is saved as a PNG for a person to look at.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/marking_settei_f.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/program_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

class Marking_Screen_Test : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_All_State();
    UI_Language = "日本語";
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    mrx6::testing::New_TenkaiMdb(file);
    Tenkai_Con.Open(file);
    // Both lines, the size on every plate, letters and ribs on the plasma, the usual plate letters.
    Marking_Values& s = Marking_Settings;
    s.ﾏｰｷﾝｸﾞ横 = 1.5, s.ﾏｰｷﾝｸﾞ縦 = 2, s.ﾏｰｷﾝｸﾞ移動距離 = 10, s.ﾏｰｷﾝｸﾞ行間 = 5;
    s.印刷_表示横 = 0.8, s.印刷_表示縦 = 1.2, s.印刷_表示移動距離 = 20, s.印刷_表示行間 = 4;
    s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 1, s.ﾏｰｷﾝｸﾞ印字設定 = 3, s.系統名表示 = 1;
    Marking_PlateText = {"ﾃ", "ﾁ", "ﾋ", "ﾐ", "ﾏ", "ｳ", "ﾂ"};
    KeitouNo_Hyphen = "-", ItaNo_Hyphen = " ";
    TenkaiSet_Marking("SAVE");
  }
  void TearDown() override {
    QtHostTest::TearDown();
    Reset_All_State();
  }
  template <class W>
  W& Widget(const vb::Control& c) {
    auto* w = qobject_cast<W*>(host_->WidgetOf(c));
    if (!w) throw std::runtime_error("no widget of its kind for " + c.FullName());
    return *w;
  }
};

TEST_F(Marking_Screen_Test, LettersToggledAndWidthSavedOnScreen) {
  TenkaiSet_Marking("LOAD");
  展開マーキング設定_F->Show();
  auto& f = *展開マーキング設定_F;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  Activate(f);
  EXPECT_EQ(window->windowTitle(), QString("マーキング設定"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_strMoji[1]).text(), QString("ﾁ"));

  auto& letters = Widget<QCheckBox>(f.CK_Marking_App[1]);
  QTest::mouseClick(&letters, Qt::LeftButton);
  EXPECT_FALSE(f.F_2_Inf.Visible);
  QTest::mouseClick(&letters, Qt::LeftButton);
  EXPECT_TRUE(f.F_2_Inf.Visible);

  auto& box = Widget<QLineEdit>(f.TB_FontSize[0]);
  QTest::mouseClick(&box, Qt::LeftButton);
  box.selectAll();
  QTest::keyClicks(&box, "1.99");
  QTest::mouseClick(&Widget<QPushButton>(f.CB_RePair), Qt::LeftButton);
  EXPECT_EQ(box.text(), QString("1.9"));
  EXPECT_DOUBLE_EQ(Tenkai_Con.Scalar("SELECT [ﾏｰｷﾝｸﾞ横] FROM [ﾏｰｷﾝｸﾞ設定]").AsDouble(), 1.9);
  QCoreApplication::processEvents();
  vb::testing::Screenshot(window, "marking_settei_f.png");
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace mrx6
