// MRX6 on a screen with nothing but its own start-up behind it: a short duct typed, registered, loaded
// for correction and developed shows its plates, and 戻る offers to store the corrected item; a box
// chosen after an elbow starts from a blank sketch; the transfer form's DXF転送 names a drawing and
// hands the duct over into it; the menu's CAD変換 lists it for correction. Screenshots go to the test
// output folder.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/cadlink/cadlink_change_f.h"
#include "mrx6/common/development_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/sizes.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

// The ops drawn on a picture since it was last cleared.
int Drawn_Since_Cleared(const vb::Picture& picture) {
  int drawn = 0;
  for (const vb::DrawOp& op : picture.DisplayList()) drawn = std::holds_alternative<vb::ClsOp>(op.op) ? 0 : drawn + 1;
  return drawn;
}

// Whether a dot stands at (x, y) on a picture since it was last cleared.
bool Dot_Since_Cleared(const vb::Picture& picture, double x, double y) {
  bool dot = false;
  for (const vb::DrawOp& op : picture.DisplayList()) {
    if (std::holds_alternative<vb::ClsOp>(op.op)) dot = false;
    if (const auto* p = std::get_if<vb::PSetOp>(&op.op)) dot = dot || (p->x == x && p->y == y);
  }
  return dot;
}

class StartUpScreenTest : public Mrx6ScreenTest {
 protected:
  // The item number, its number and free text, then each size box as the sketch moves on, then the
  // quantity and "+".
  void Type_Item(Input_F_Form& f, const std::vector<std::pair<const char*, const char*>>& sizes) {
    for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, "SA"}, std::pair{&f.TB_TanpinNbr2, "1"},
                                    std::pair{&f.TB_YobiNo, ""}}) {
      if (!Has_Qt_Focus(Widget<QLineEdit>(*box))) throw Script_Stopped("no focus in " + box->FullName());
      Select_All_Here();
      if (*text) Type_Here(text);
      Enter_Here();
    }
    for (const auto& [symbol, value] : sizes) {
      if (Size_Index > 25 || f.LabelN[Size_Index].Caption.get() != symbol)
        throw Script_Stopped(std::string("the sketch does not ask for ") + symbol);
      Select_All_Here();
      Type_Here(value);
      Enter_Here();
    }
    Type_Here("1+");
    if (Figure_Ready != -1) throw Script_Stopped("the item is not complete");
  }
};

TEST_F(StartUpScreenTest, AShortDuctDevelopsAHopperDrawsItsSketchAndDxfDrawsTheDuct) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& entry = Window(f);
    Activate(entry);

    // The elbow's sketch, then the hopper's, drawn on the cleared picture.
    Click(Widget<QPushButton>(f.CBb_Erubo));
    EXPECT_GT(Drawn_Since_Cleared(f.Pic1), 0);
    f.Pic1.PSet(-7, -7);  // a dot on the elbow's sketch, which the hopper's run clears away
    Screenshot(&entry, "startup_elbow_sketch.png");
    Click(Widget<QPushButton>(f.CB_Hopper));
    EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
    EXPECT_FALSE(Dot_Since_Cleared(f.Pic1, -7, -7));
    EXPECT_GT(Drawn_Since_Cleared(f.Pic1), 0);
    Screenshot(&entry, "startup_hopper_after_elbow.png");

    // A short duct, 500 x 300, 600 long, joined 共板 at both ends, registered.
    Click(Widget<QPushButton>(f.CB_Tyoku));
    Click(Widget<QPushButton>(f.CBs_Choku[1]));
    ASSERT_EQ(Shape_Name, "短管");
    Type_Item(f, {{"W1", "500"}, {"H1", "300"}, {"L1", "600"}});
    Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
    Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
    EXPECT_EQ(Click_Answering(Widget<QPushButton>(f.CB_Out)), std::vector<std::string>{"登録しますか?"});

    // 修正・削除, the item chosen, 展開図.
    Click(Widget<QPushButton>(f.CB_ReDel));
    Click(Widget<QPushButton>(DataSelect_F->CB_Load));
    ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
    Click(Widget<QPushButton>(f.CB_Tenkai));
    Purazuma_F_Form& window = *Purazuma_F;
    QWidget& development = Window(window);
    // The part's sizes, made from the item the development was handed as the run's set-up makes them.
    std::array<double, 70> part{};
    Tenkai_Size_Set(Development_Item(), part);
    EXPECT_EQ(part[0], 500);
    EXPECT_EQ(part[1], 300);
    // The length less the common-plate flange of each end, 18 in a new settings file.
    EXPECT_EQ(part[12], 600 - 2 * 18);
    EXPECT_GT(Drawn_Since_Cleared(window.Pic1), 0);
    Screenshot(&development, "startup_short_duct_plates.png");
    // The entry form is correcting a stored item: 戻る offers to store it (OK stores it as it is).
    EXPECT_EQ(Click_Answering(Widget<QPushButton>(window.CB_Cancel)), std::vector<std::string>{"変更した設定を保存しますか?"});
    EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
    entry.close();

    // The transfer form's DXF転送: the name form, then the hand-over into the drawing in place of Ruza.
    Activate(Window(menu));
    Click(Widget<QPushButton>(menu.CB_Purazuma));
    SelectNest_F_Form& transfer = *SelectNest_F;
    Activate(Window(transfer));
    Click(Widget<QPushButton>(transfer.CB_DXF));
    DXF_Name_F_Form& name = *DXF_Name_F;
    QWidget& name_window = Window(name);
    EXPECT_EQ(name.TB_DXF_Name.Text.get(), "DXFLink");
    Screenshot(&name_window, "startup_dxf_name.png");
    const std::vector<std::string> told = Click_Answering(Widget<QPushButton>(name.CB_DXF_Make));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "DXF出力終了");
    EXPECT_FALSE(vb::Forms::IsLoaded("DXF_Name_F"));
    const std::string drawing = vb::ReadFileBytes(vb::HomeFolder() / "DXF" / "DXFLink.dxf");
    EXPECT_NE(drawing.find("\r\nLINE\r\n"), std::string::npos);
    EXPECT_TRUE(drawing.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    EXPECT_TRUE(transfer.Visible);

    // The menu's CAD変換 lists the duct for correction.
    Activate(Window(menu));
    Click(Widget<QPushButton>(menu.Command2));
    CADLinkChange_F_Form& correction = *CADLinkChange_F;
    QWidget& correction_window = Window(correction);
    EXPECT_EQ(correction.List_Data.ListCount(), 1);
    EXPECT_EQ(correction.L_Name[2].Caption.get(), "短管");
    Screenshot(&correction_window, "startup_cad_conversion.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
