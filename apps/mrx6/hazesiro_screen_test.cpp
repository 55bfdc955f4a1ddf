// The seam-margin dialog on a screen (a virtual X server in CTest): the dialog opens on a new settings
// file through the Qt host, the user switches to 鋼板, types a margin and saves, and the dialog is saved as
// a PNG for a person to look at.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/development/settings/hazesiro_settei_f.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/seam_settings.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace mrx6 {
namespace {

class HazeSiro_Screen_Test : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_All_State();
    UI_Language = "日本語";
    const auto file = vb::testing::FreshTestFolder() / "展開Data.mdb";
    mrx6::testing::New_TenkaiMdb(file);
    Tenkai_Con.Open(file);
    // A shop's margins: 5 mm for the S side and 10 mm for the W side at 0.5t, growing with the thickness.
    for (std::size_t m = 1; m <= 4; ++m)
      for (std::size_t n = 1; n <= 9; ++n)
        for (std::size_t k = 1; k <= 6; ++k) {
          HazeSiro_Table[m][n][1][k] = 5 + 0.5 * static_cast<double>(k - 1);
          HazeSiro_Table[m][n][2][k] = 10 + static_cast<double>(k - 1);
        }
    TenkaiSet_HazeSiro("SAVE");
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

TEST_F(HazeSiro_Screen_Test, SteelMarginTypedAndSavedOnScreen) {
  TenkaiSet_HazeSiro("LOAD");
  展開ハゼシロ設定_F->Show();
  auto& f = *展開ハゼシロ設定_F;
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  Activate(f);
  EXPECT_EQ(window->windowTitle(), QString("ハゼシロサイズ設定"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_TenkaiTB[6]).text(), QString("10"));

  QTest::mouseClick(&Widget<QRadioButton>(f.OB_Zai[3]), Qt::LeftButton);
  EXPECT_EQ(f.Zai_Select, 3);
  auto& box = Widget<QLineEdit>(f.TB_TenkaiTB[95]);  // ドテハゼ W, 1.6t
  QTest::mouseClick(&box, Qt::LeftButton);
  box.selectAll();
  QTest::keyClicks(&box, "3.27");
  QTest::mouseClick(&Widget<QPushButton>(f.CB_RePair), Qt::LeftButton);
  EXPECT_EQ(box.text(), QString("3.2"));
  EXPECT_DOUBLE_EQ(Tenkai_Con
                       .Scalar("SELECT [16t] FROM [ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板] ORDER BY rowid LIMIT 1 OFFSET 15")
                       .AsDouble(),
                   3.2);
  QCoreApplication::processEvents();
  vb::testing::Screenshot(window, "hazesiro_settei_f.png");
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace mrx6
