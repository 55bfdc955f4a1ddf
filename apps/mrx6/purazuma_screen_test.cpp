// The development window on a screen (a virtual X server in CTest): a straight duct 400 × 300, 1000 long,
// opened from the entry form's 展開図, arranged by the window's set-up and developed as four plates, then
// as one plate after a press on 板取り設定 "1枚"; a screenshot of each for a person to look at.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/development_window/purazuma_f_window.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/qt/qt_test_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

using vb::testing::Screenshot;

class Purazuma_Screen_Test : public ::testing::Test {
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
    testing::New_DataMdb(home_ / "Data.mdb");
    Data_Con.Open(home_ / "Data.mdb");
    Install_MRX6();
    // The item as the classification leaves it: seams S 8, W 10, FG ends of flange 15 and return 5; the
    // sizes as entered, the length 1030 over both flange margins, which the development takes off again.
    HazeSiro_S = 8;
    HazeSiro_W = 10;
    Mimi_Set = {0, 1, 1};
    FG_Cut = {0, 1, 1};
    for (std::size_t e : {1, 2}) {
      FG_Siro[e] = {"FG", 15, 5};
      Tenkai_Setu_Names[e] = "FG";
    }
    KeijoBetu_Set.直管短管接続サイズ_その他 = 12;
    KeijoBetu_Set.接合部カットH_その他 = 6;
    Tenkai_Shape = Shape_Name = "定尺";
    Input_F->Sizes()[0] = 400;
    Input_F->Sizes()[1] = 300;
    Input_F->Sizes()[12] = 1000 + 2 * 15;
    Teisyaku_Itadori = 1;
    Tenkai_Line_Show = -1;
  }
  void TearDown() override {
    vb::Forms::Reset();
    host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Data_Con.Close();
    Reset_All_State();
    Input_F.Build_As<Input_F_Form>();
    Purazuma_F.Build_As<Purazuma_F_Form>();
    ::unsetenv("HELMCAM_HOME");
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::filesystem::path home_;
  std::unique_ptr<vb::QtFormsHost> host;
  std::vector<std::string> errors;
};

TEST_F(Purazuma_Screen_Test, AStraightDuctDevelopsAndAPlateTakingPressRedrawsIt) {
  Input_F_E->CB_Tenkai.Enabled = true;
  Input_F_E->CB_Tenkai.Value = true;  // 展開図
  Purazuma_F_Form& w = *Purazuma_F;
  QWidget* window = host->WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), QString("展開"));
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_FALSE(w.Pic1.DisplayList().empty());
  // The visible controls stand whole in the window.
  for (const vb::Control* c : w.Controls()) {
    QWidget* widget = host->WidgetOf(*c);
    if (!widget || !widget->isVisible()) continue;
    const QRect on_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window->rect().contains(on_window)) << c->FullName();
  }
  // The shared option frame spans the window under the picture: the picture takes the mouse itself.
  ASSERT_TRUE(w.F_Public.Visible);
  QWidget* pic = host->WidgetOf(w.Pic1);
  ASSERT_NE(pic, nullptr);
  QWidget* under = window->childAt(pic->mapTo(window, pic->rect().center()));
  EXPECT_TRUE(under == pic || pic->isAncestorOf(under));
  QCoreApplication::processEvents();
  Screenshot(window, "purazuma_straight_4mai.png");

  // 板取り設定 "1枚", clicked on the screen.
  auto* one_plate = qobject_cast<QPushButton*>(host->WidgetOf(w.CB_TyokuIta[3]));
  ASSERT_NE(one_plate, nullptr);
  EXPECT_EQ(one_plate->text(), QString("1枚"));
  const std::size_t before = w.Pic1.DisplayList().size();
  QTest::mouseClick(one_plate, Qt::LeftButton);
  EXPECT_EQ(Teisyaku_Itadori, 4);
  EXPECT_NE(w.Pic1.DisplayList().size(), before);
  QCoreApplication::processEvents();
  Screenshot(window, "purazuma_straight_1mai.png");
}

}  // namespace
}  // namespace mrx6
