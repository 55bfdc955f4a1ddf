// The single-item sheet of round items with the sketches of the round fittings installed as the
// program's start-up installs them: a stored plasma-cut elbow is drawn on its block, with its own angle
// and without the piece lines of the entry form.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/square_sheets_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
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
  // The report run with the round and secondary single-item sheet ticked; it ends with its completion.
  void Run_Round_Sheet() {
    Dates();
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 1 ? vb::vbChecked : vb::vbUnchecked;
    Print_F->CK_OutTei.Value = vb::vbUnchecked;
    dialogs.Answer(vb::vbOK);
    Print_Make(0);
    EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  }
  // A stored round or secondary item of the shape `name` (its 形状種類 `kind`) with its size row.
  double Store_Round(const char* name, int16_t kind, const char* columns, std::vector<db::Value> sizes) {
    const double shape =
        Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（丸副）] WHERE 形状名 = ?", {name}).AsDouble(0);
    Data_Con.Execute(
        "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 形状種類, 単品No1, 単品No2, 鉄板材質, 鉄板寸度, ｱﾝｸﾞﾙ材質, "
        "ｱﾝｸﾞﾙｻｲｽﾞ, 接続ｼﾛ, 分割数ID, 数量, 入力日付) VALUES (?, ?, ?, 'S', 1, 1, 1, 1, 1, 0, 1, 1, '2024-05-02')",
        {job, shape, kind});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    sizes.insert(sizes.begin(), id);
    std::string marks = "?";
    for (std::size_t i = 1; i < sizes.size(); ++i) marks += ", ?";
    Data_Con.Execute(std::string("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ID, ") + columns + ") VALUES (" + marks + ")", sizes);
    return id;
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
  Run_Round_Sheet();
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

// Stored steel items, hoods and canvases are drawn from the sheet's values alone, whatever the entry form
// holds: its boxes fail every check and the box last entered is a gable-hood completion's trigger, yet no
// message is shown, no box changes and the largest sides stay as the form left them.
TEST_F(RoundFittingSheetTest, StoredSteelItemsAndHoodsAreDrawnFromTheSheetAlone) {
  const auto store = [&](const char* name, int16_t kind, const char* columns, std::vector<db::Value> sizes) {
    return Store_Round(name, kind, columns, std::move(sizes));
  };
  const double hood = store("ﾌｰﾄﾞ山形", 4, "W1, L1, H1, C1, C2, C3", {500, 1000, 500, 300, 300, 400});
  Data_Con.Execute("INSERT INTO Data_丸副_ﾌｰﾄﾞ (丸副入力ID, ﾌｰﾄﾞ仕上ID, 取出し数, 分割数ID) VALUES (?, 1, 1, 1)", {hood});
  const double canvas = store("ｷｬﾝﾊﾞｽ", 4, "W1, H1, L1", {300, 500, 400});
  Data_Con.Execute(
      "INSERT INTO Data_丸副_ｷｬﾝﾊﾞｽ (丸副入力ID, ｷｬﾝﾊﾞｽ材質ID, ｷｬﾝﾊﾞｽ仕様ID, 接合設定1ID, 接合設定2ID) VALUES (?, 1, 3, 1, 2)",
      {canvas});
  const double bracket = store("ﾌﾞﾗｹｯﾄ1", 3, "W1, H1, W2, W3", {1000, 900, 400, 600});
  const double flange = store("FG_穴有", 3, "W1, H1", {800, 600});
  const auto hole_id = [](const char* name) {
    return Data_Con.Scalar("SELECT 穴ｻｲｽﾞID FROM Spec_穴ｻｲｽﾞ設定 WHERE ｻｲｽﾞ = ?", {name}).AsDouble(0);
  };
  for (const double id : {bracket, flange})
    Data_Con.Execute(
        "INSERT INTO Data_丸副_ﾌﾗﾝｼﾞ類 (丸副入力ID, ﾎﾞﾙﾄ穴, ﾎﾞﾙﾄ穴数, ﾘﾍﾞｯﾄ穴, [穴ｻｲｽﾞ（W1)], [穴ｻｲｽﾞ（H1）], [穴ｻｲｽﾞ(足）], "
        "[穴ｻｲｽﾞ（平板）], 穴位置設定W1, 穴位置設定H1, 穴ﾋﾟｯﾁ, 重量, ﾎﾞﾙﾄ穴場所) VALUES (?, 1, 8, 0, 0, 0, 0, 0, ?, ?, 150, 0, '縦')",
        {id, hole_id("芯振分"), hole_id("ｾﾝﾀｰ")});

  auto& form = *InputMF_F;
  for (int16_t b = 0; b <= 12; ++b) form.Size[b].Text = "1";
  form.Size[3].Text = "9";
  form.TB_Ana_Pich.Text = "999";
  Size_Index = 3;
  MaxSize_List = {7, 7, 7};
  Leg_MaxSize = {7, 7, 7, 7};
  Run_Round_Sheet();
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
  for (int16_t b = 0; b <= 12; ++b) EXPECT_EQ(form.Size[b].Text.get(), b == 3 ? "9" : "1") << b;
  EXPECT_EQ(MaxSize_List[0], 7);
  EXPECT_EQ(Leg_MaxSize[0], 7);

  // The last block is the flange, drawn with the stored pitch 150: the W-side holes at (800 ∓ 150) / 2.
  EXPECT_EQ(FG_HolePitch, 150);
  const double s = static_cast<double>(Scale_Factor);
  std::vector<std::pair<double, double>> holes;
  for (const vb::DrawOp& op : Print_F->Pic1.DisplayList())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op))
      holes.push_back({(c->x - Figure_Origin_X) / s, (Figure_Origin_Y - c->y) / s});
  const std::pair<double, double> expected[] = {{325, -25}, {475, -25}, {325, 625}, {475, 625}, {-25, 300}, {825, 300}};
  ASSERT_EQ(holes.size(), std::size(expected));
  for (std::size_t i = 0; i < holes.size(); ++i) {
    EXPECT_NEAR(holes[i].first, expected[i].first, 1e-6) << i;
    EXPECT_NEAR(holes[i].second, expected[i].second, 1e-6) << i;
  }
  Sheet_Pictures("tanpin_maru_steel");
}

// Items printed one after another on the round and secondary sheet: each item's sketch is the one the
// sheet draws for it alone, whatever kind of item was drawn before it in the run. The job holds the item,
// then each other item followed by the item again; every picture of the item is its first.
TEST_F(RoundFittingSheetTest, AnItemsSketchIsTheSameAfterAnotherItemsSketch) {
  struct Round_Item {
    const char* name;
    int16_t kind;
    const char* columns;
    std::vector<db::Value> sizes;
  };
  const Round_Item items[] = {
      {"丸_ｴﾙﾎﾞ", 1, "C1, R1, Sita", {250, 300, 60}},
      {"ﾌｰﾄﾞ山形", 4, "W1, L1, H1, C1, C2, C3", {500, 1000, 500, 300, 300, 400}},
      {"ｷｬﾝﾊﾞｽ", 4, "W1, H1, L1", {300, 500, 400}},
      {"FG_穴有", 3, "W1, H1", {800, 600}},
  };
  const auto store = [&](const Round_Item& it) {
    const double id = Store_Round(it.name, it.kind, it.columns, it.sizes);
    if (it.kind == 4 && std::string_view(it.name) == "ﾌｰﾄﾞ山形")
      Data_Con.Execute("INSERT INTO Data_丸副_ﾌｰﾄﾞ (丸副入力ID, ﾌｰﾄﾞ仕上ID, 取出し数, 分割数ID) VALUES (?, 1, 1, 1)", {id});
    if (it.kind == 4 && std::string_view(it.name) == "ｷｬﾝﾊﾞｽ")
      Data_Con.Execute(
          "INSERT INTO Data_丸副_ｷｬﾝﾊﾞｽ (丸副入力ID, ｷｬﾝﾊﾞｽ材質ID, ｷｬﾝﾊﾞｽ仕様ID, 接合設定1ID, 接合設定2ID) VALUES (?, 1, 3, 1, 2)",
          {id});
    if (it.kind == 3)
      Data_Con.Execute(
          "INSERT INTO Data_丸副_ﾌﾗﾝｼﾞ類 (丸副入力ID, ﾎﾞﾙﾄ穴, ﾎﾞﾙﾄ穴数, ﾘﾍﾞｯﾄ穴, 穴ﾋﾟｯﾁ, 重量, ﾎﾞﾙﾄ穴場所) "
          "VALUES (?, 1, 8, 0, 150, 0, '縦')",
          {id});
  };
  for (const Round_Item& item : items) {
    SCOPED_TRACE(item.name);
    Data_Con.Execute("DELETE FROM Data_丸副_単体設定");
    store(item);
    std::vector<const char*> before;
    for (const Round_Item& other : items) {
      if (&other == &item) continue;
      store(other);
      store(item);
      before.push_back(other.name);
    }
    // A new workbook for each run: an old one keeps the images of the sheets it held.
    std::filesystem::remove(Book());
    Run_Round_Sheet();
    const std::vector<std::string> pictures = sheet::testing::Pictures(Book());
    ASSERT_EQ(pictures.size(), 1 + 2 * before.size());
    EXPECT_FALSE(pictures[1] == pictures[0]) << "another item draws another sketch";
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_TRUE(pictures[2 + 2 * i] == pictures[0]) << item.name << " after " << before[i];
  }
}

}  // namespace
}  // namespace mrx6
