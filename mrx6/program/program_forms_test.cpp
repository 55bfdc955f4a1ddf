// What a user meets in the program as its start-up leaves it: every shape family installed, the transfer
// form's fabrication outputs and the menu's batch correction, and the sketch when one shape follows another.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mrx6/cadlink/cadlink_change_f.h"
#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/sizes.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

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

// The start-up points the transfer form's outputs and the menu's CAD変換: DXF転送 opens the name form,
// 直管ラインデータ作成 and CAD変換 find no item in a new job and say so; CSV opens the CSV menu.
TEST_F(ProgramTest, TheTransferFormsOutputsAndTheBatchCorrectionAreThere) {
  New_Job();
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& form = *SelectNest_F;
  ASSERT_TRUE(form.Visible);
  form.CB_DXF.UserClick();
  EXPECT_TRUE(DXF_Name_F->Visible);
  EXPECT_EQ(DXF_Name_F->TB_DXF_Name.Text.get(), "DXFLink");
  dialogs.Answer(vb::vbOK, "定尺のデータがありません。", "確認");
  form.Command1.UserClick();
  EXPECT_TRUE(form.Visible);
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  Start_F->Command2.UserClick();
  EXPECT_FALSE(CADLinkChange_F->Visible);
  // The menu's CSV button loads the CSV settings and opens the CSV menu.
  Start_F->CB_CSV.UserClick();
  EXPECT_TRUE(CSV_Main_F->Visible);
}

// The start-up installs every family of the catalogue: each shape has the check, figure and development its
// descriptor row says, and a sketch the row promises is never silently missing.
TEST_F(ProgramTest, TheStartUpInstallsEveryShapeFamily) {
  EXPECT_TRUE(Families_Installed());
  EXPECT_EQ(testing::Route_Faults(), std::vector<std::string>{});
}

// The dispatcher takes a shape's check from the shape's registered descriptor row: a name the development
// alone uses is routed nowhere though its family holds it, and a catalogue whose U pipe row names the
// elbow's check sends the U pipe to the elbow's check.
TEST_F(ProgramTest, AShapesCheckIsTheOneItsDescriptorNames) {
  struct Case {
    const char* shape;
    const char* check;
  } cases[] = {{"ｴﾙﾎﾞ", "NumSet_Erubo"}, {"U字管", "NumSet_UjiKan"}, {"90°S管_内角", "NumSet_S90"},
               {"丸H管", "NumSet_MaruHKan"}, {"可変ｴﾙﾎﾞ", ""}, {"S管", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(Route_Check_Name(c.shape), c.check);
    EXPECT_EQ(Route_Check(c.shape) != nullptr, *c.check != '\0');
  }
  ASSERT_NE(Family_Shape_Of("可変ｴﾙﾎﾞ"), nullptr);

  const Check_Proc u_pipe = Route_Check("U字管");
  const Check_Proc elbow = Route_Check("ｴﾙﾎﾞ");
  ASSERT_NE(u_pipe, elbow);
  std::vector<Shape_Family> families(MRX6_Catalogue().begin(), MRX6_Catalogue().end());
  std::vector<Family_Shape> u_pipe_rows;
  for (Shape_Family& family : families) {
    if (std::string_view(family.stem) != "u_pipe") continue;
    u_pipe_rows.assign(family.shapes.begin(), family.shapes.end());
    u_pipe_rows.at(0).check = "NumSet_Erubo";
    family.shapes = u_pipe_rows;
  }
  Register_Shape_Families(families);
  EXPECT_EQ(Route_Check_Name("U字管"), "NumSet_Erubo");
  EXPECT_EQ(Route_Check("U字管"), elbow);
  Register_Shape_Families(MRX6_Catalogue());
  EXPECT_EQ(Route_Check("U字管"), u_pipe);
}

// The elbow draws its sketch; the hopper clears it and draws its own, and none of the elbow's size
// labels is left standing without its box.
TEST_F(ProgramTest, TheNextShapesSketchDoesNotKeepTheLastShapesSketch) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  ASSERT_TRUE(f.Visible);
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  ASSERT_GT(Drawn_Since_Cleared(f.Pic1), 0);
  // A dot left on the elbow's sketch: the hopper's run must clear it away.
  f.Pic1.PSet(-7, -7);

  f.CB_Hopper.UserClick();
  ASSERT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
  EXPECT_FALSE(Dot_Since_Cleared(f.Pic1, -7, -7));
  EXPECT_GT(Drawn_Since_Cleared(f.Pic1), 0);
  for (int16_t i = 0; i <= 25; ++i) {
    if (f.LabelN[i].Visible) {
      EXPECT_TRUE(f.Size[i].Visible) << f.LabelN[i].Caption.get();
    }
  }
  // The hopper's own boxes are there to be typed into.
  EXPECT_TRUE(f.Size[0].Visible);
  EXPECT_EQ(f.LabelN[0].Caption.get(), "W1");
}

// A short duct entered, registered and developed as a user does it, with nothing but the program's
// start-up behind it: the development takes the typed sizes (500 x 300, 600 long) and draws its plates.
// Loaded again for correction, 戻る of the development window offers to store the item, whether or not a
// setting was changed.
TEST_F(ProgramTest, AShortDuctDevelopsFromItsTypedSizesAndReturnOffersToStoreTheCorrection) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  Item_Number("SA", "1");
  for (const auto& [symbol, value] : {std::pair{"W1", "500"}, std::pair{"H1", "300"}, std::pair{"L1", "600"}}) {
    SCOPED_TRACE(symbol);
    ASSERT_LE(Size_Index, 25);
    ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), symbol);
    f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type(std::string(value) + "\r");
  }
  ASSERT_EQ(Size_Index, 26);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);

  // 修正・削除, the item chosen: the form corrects it.
  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  ASSERT_TRUE(f.CB_Tenkai.Enabled);

  f.CB_Tenkai.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  // The part's sizes, made from the item the development was handed as the run's set-up makes them: the
  // four faces as typed.
  std::array<double, 70> part{};
  Tenkai_Size_Set(Development_Item(), part);
  EXPECT_EQ(part[0], 500);
  EXPECT_EQ(part[1], 300);
  EXPECT_EQ(part[2], 500);
  EXPECT_EQ(part[3], 300);
  // The length less the common-plate flange of each end, 18 in a new settings file.
  EXPECT_EQ(part[12], 600 - 2 * 18);
  // The trace draws lines away from the origin.
  bool moved = false;
  for (int i = 0; i < Purazuma_F->List1.ListCount(); ++i) {
    const std::string line = Purazuma_F->List1.List(i);
    if (line.rfind("直線描画", 0) == 0 && line.find("X = 0 ") == std::string::npos) moved = true;
  }
  EXPECT_TRUE(moved);
  dialogs.Answer(2, "変更した設定を保存しますか?", "設定保存選択");
  Purazuma_F->CB_Cancel.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));

  f.CB_Tenkai.UserClick();
  Purazuma_F->CB_TyokuIta[1].UserClick();
  dialogs.Answer(2, "変更した設定を保存しますか?", "設定保存選択");
  Purazuma_F->CB_Cancel.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
}

// Both entry forms, opened from the main menu, switch the Japanese input method off in their item-number
// boxes: the numbers are letters and digits.
TEST_F(ProgramTest, TheItemNumberBoxesOfBothEntryFormsSwitchTheInputMethodOff) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  for (const vb::TextBox* box : {&Input_F_E->TB_TanpinNbr1, &Input_F_E->TB_TanpinNbr2, &Input_F_E->TB_YobiNo})
    EXPECT_EQ(box->IMEMode.get(), vb::vbIMEOff) << box->Name;
  Input_F_E->CB_Cancel.UserClick();
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  for (const vb::TextBox* box : {&mf.TB_TanpinNbr1, &mf.TB_TanpinNbr2}) EXPECT_EQ(box->IMEMode.get(), vb::vbIMEOff) << box->Name;
}

}  // namespace
}  // namespace mrx6
