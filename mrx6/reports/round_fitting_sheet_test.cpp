// The single-item sheet of round items with the sketches of the round fittings installed as the
// program's start-up installs them: a stored plasma-cut elbow is drawn on its block, with its own angle
// and without the piece lines of the entry form.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/square_sheets_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

class RoundFittingSheetTest : public testing::SquareSheetsTest {
 protected:
  void SetUp() override {
    SquareSheetsTest::SetUp();
    Lang_Words_Set("日本語");
    Install_Catalogue();
    Data_Con.Execute("INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (1, 'L-30', 30, 1.45)");
    Data_Con.Execute("INSERT INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (210, '丸_ｴﾙﾎﾞ')");
  }
};

TEST_F(RoundFittingSheetTest, AStoredPlasmaCutElbowIsDrawnWithItsAngle) {
  Data_Con.Execute(
      "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 形状種類, 単品No1, 単品No2, 鉄板材質, 鉄板寸度, ｱﾝｸﾞﾙ材質, "
      "ｱﾝｸﾞﾙｻｲｽﾞ, 接続ｼﾛ, 分割数ID, 数量, 入力日付) VALUES (?, 210, 1, 'E', 1, 1, 1, 1, 1, 60, 2, 1, '2024-05-02')",
      {job});
  const double id = static_cast<double>(Data_Con.LastInsertId());
  Data_Con.Execute("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ID, C1, R1, Sita) VALUES (?, 250, 300, 60)", {id});
  Bun_Count[0] = 3;  // as the entry form may have left it: a sheet draws no pieces all the same
  Dates();
  for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 1 ? vb::vbChecked : vb::vbUnchecked;
  Print_F->CK_OutTei.Value = vb::vbUnchecked;
  dialogs.Answer(vb::vbOK);
  Print_Make(0);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  EXPECT_EQ(Print_Angle, 60);
  // The bend's three arcs run from 0 to the stored 60°; no piece line is drawn on a sheet.
  int bend_arcs = 0, lines = 0;
  for (const vb::DrawOp& op : Print_F->Pic1.DisplayList()) {
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
      if (c->start && *c->start == 0 && c->end && std::fabs(*c->end - 60 * M_PI / 180) < 1e-9) ++bend_arcs;
    }
    if (const auto* l = std::get_if<vb::LineOp>(&op.op)) lines += l->color != vb::RGB(150, 150, 150);
  }
  EXPECT_EQ(bend_arcs, 3);
  EXPECT_EQ(lines, 14);  // two fitting ends of six lines and the two centre marks
}

}  // namespace
}  // namespace mrx6
