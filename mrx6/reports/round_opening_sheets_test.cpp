#include "mrx6/reports/round_opening_sheets.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/reports/square_sheets_fixture.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {
namespace {

// One stored round or secondary item; ids point at the name rows of the fixture.
struct Round_Item {
  int shape = 201;       // Spec_形状名（丸副）: 201 丸ﾀﾞｸﾄ, 202 ﾌﾗﾝｼﾞ, 203 ｳﾏ_4本足, 204 ｷｬﾝﾊﾞｽ, 205 金網,
                         // 206 ﾌｰﾄﾞ箱形, 207 ﾌﾚｷ, 30 ﾌﾚｰﾑ
  int kind = 1;
  const char* number1 = "M";
  double number2 = 1;
  const char* date = "2024-05-02";
  int thickness = 1;     // Spec_板厚: 0 なし, 1 0.5
  int angle_size = 1;    // Spec_補強_ｻｲｽﾞ: 1 L-30 (幅 30, 1.45 kg/m), 2 L-40 (幅 40, 1.83 kg/m)
  double allowance = 0;  // 接続ｼﾛ
  int division = 1;      // Spec_分割数 as shipped: 1 無, 2 2分割
  double quantity = 1;
  double w1 = 400, h1 = 250;
};

class RoundOpeningSheetsTest : public testing::SquareSheetsTest {
 protected:
  void SetUp() override {
    SquareSheetsTest::SetUp();
    Lang_Words_Set("日本語");
    const std::pair<const char*, std::vector<db::Value>> rows[] = {
        {"INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (?, ?, ?, ?)", {1, "L-30", 30, 1.45}},
        {"INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (?, ?, ?, ?)", {2, "L-40", 40, 1.83}},
        {"INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (?, ?, ?)", {2, "縦補強", "縦"}},
        {"INSERT OR REPLACE INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (?, ?)", {3, "ｱﾝｸﾞﾙFG"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {201, "丸ﾀﾞｸﾄ"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {202, "ﾌﾗﾝｼﾞ"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {203, "ｳﾏ_4本足"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {204, "ｷｬﾝﾊﾞｽ"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {205, "金網"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {206, "ﾌｰﾄﾞ箱形"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {207, "ﾌﾚｷ"}},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (?, ?)", {30, "ﾌﾚｰﾑ"}},
        {"INSERT OR REPLACE INTO Spec_穴ｻｲｽﾞ設定 (穴ｻｲｽﾞID, ｻｲｽﾞ) VALUES (?, ?)", {0, "なし"}},
        {"INSERT OR REPLACE INTO Spec_穴ｻｲｽﾞ設定 (穴ｻｲｽﾞID, ｻｲｽﾞ) VALUES (?, ?)", {1, "12φ"}},
        {"INSERT OR REPLACE INTO Spec_穴ｻｲｽﾞ設定 (穴ｻｲｽﾞID, ｻｲｽﾞ) VALUES (?, ?)", {2, "ｾﾝﾀｰ"}},
        {"INSERT OR REPLACE INTO Spec_穴ｻｲｽﾞ設定 (穴ｻｲｽﾞID, ｻｲｽﾞ) VALUES (?, ?)", {3, "芯振分"}},
        {"INSERT OR REPLACE INTO Spec_穴ｻｲｽﾞ設定 (穴ｻｲｽﾞID, ｻｲｽﾞ) VALUES (?, ?)", {4, "10φ"}},
        {"INSERT OR REPLACE INTO Spec_ｷｬﾝﾊﾞｽ材質 (ｷｬﾝﾊﾞｽ材質ID, 材質名) VALUES (?, ?)", {1, "ｶﾞﾗｽｸﾛｽ"}},
        {"INSERT OR REPLACE INTO Spec_ｷｬﾝﾊﾞｽ仕様 (ｷｬﾝﾊﾞｽ仕様ID, 仕様名) VALUES (?, ?)", {1, "二重"}},
        {"INSERT OR REPLACE INTO Spec_金網材質 (金網材質ID, 金網材質名) VALUES (?, ?)", {1, "SUS"}},
        {"INSERT OR REPLACE INTO Spec_金網材質 (金網材質ID, 金網材質名) VALUES (?, ?)", {2, "#10"}},
        {"INSERT OR REPLACE INTO Spec_金網補強形状 (補強形状ID, 種類) VALUES (?, ?)", {1, "L型"}},
        {"INSERT OR REPLACE INTO Spec_ﾌｰﾄﾞ仕上 (ﾌｰﾄﾞ仕上ID, 仕上名) VALUES (?, ?)", {1, "焼付塗装"}},
    };
    for (const auto& [sql, values] : rows) Data_Con.Execute(sql, values);
    FG_Hosei = 0;
  }

  double Store_Round(const Round_Item& it) {
    Data_Con.Execute(
        "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 形状種類, 単品No1, 単品No2, 鉄板材質, 鉄板寸度, ｱﾝｸﾞﾙ材質, "
        "ｱﾝｸﾞﾙｻｲｽﾞ, 接続ｼﾛ, 分割数ID, 数量, 入力日付) VALUES (?, ?, ?, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?)",
        {job, it.shape, it.kind, it.number1, it.number2, it.thickness, it.angle_size, it.allowance, it.division,
         it.quantity, it.date});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ID, W1, H1, L1, R1) VALUES (?, ?, ?, 300, 45)",
                     {id, it.w1, it.h1});
    return id;
  }
  // Hole settings of a flange: bolt holes and count, rivet holes, the four size ids, two position ids.
  void Holes(double id, int bolt, double count, int rivet, std::array<int, 6> sizes, double pitch, double weight,
             const char* place = "") {
    Data_Con.Execute(
        "INSERT INTO Data_丸副_ﾌﾗﾝｼﾞ類 (丸副入力ID, ﾎﾞﾙﾄ穴, ﾎﾞﾙﾄ穴数, ﾘﾍﾞｯﾄ穴, [穴ｻｲｽﾞ（W1)], [穴ｻｲｽﾞ（H1）], [穴ｻｲｽﾞ(足）], "
        "[穴ｻｲｽﾞ（平板）], 穴位置設定W1, 穴位置設定H1, 穴ﾋﾟｯﾁ, 重量, ﾎﾞﾙﾄ穴場所) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, bolt, count, rivet, sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], pitch, weight, place});
  }
  void Canvas(double id, int joint1, int joint2) {
    Data_Con.Execute(
        "INSERT INTO Data_丸副_ｷｬﾝﾊﾞｽ (丸副入力ID, ｷｬﾝﾊﾞｽ材質ID, ｷｬﾝﾊﾞｽ仕様ID, 接合設定1ID, 接合設定2ID) VALUES (?, 1, 1, ?, ?)",
        {id, joint1, joint2});
  }
  void Net(double id, int method) {
    Data_Con.Execute("INSERT INTO Data_丸副_金網 (丸副入力ID, 材質1ID, 材質2ID, 工法ID, 補強形状ID) VALUES (?, 1, 2, ?, 1)",
                     {id, method});
  }
  void Hood(double id) {
    Data_Con.Execute("INSERT INTO Data_丸副_ﾌｰﾄﾞ (丸副入力ID, ﾌｰﾄﾞ仕上ID, 取出し数, 分割数ID) VALUES (?, 1, 2, 2)", {id});
  }
  // A reinforcement row of a square item: kind, steel size, W, H, L, pieces and unit weight.
  void Reinforcement(double item, int kind, int steel, double w, double h, double l, double pieces, double weight) {
    Data_Con.Execute(
        "INSERT INTO Data_角_補強 (入力ＩＤ, 補強ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, Wｻｲｽﾞ, Ｈｻｲｽﾞ, Lｻｲｽﾞ, 枚数, 重量) "
        "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)",
        {item, kind, steel, w, h, l, pieces, weight});
  }
  void Opening(double item, int face, int shape_id, double w, double h, double x = 200, double y = 150,
               bool printed = true) {
    Data_Con.Execute(
        "INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2, 開口形状ID, "
        "[Ｗ（φ）ｻｲｽﾞ], Ｈｻｲｽﾞ, 印刷ﾌﾗｸﾞ) VALUES (?, ?, ?, ?, 100, 100, ?, ?, ?, ?)",
        {item, face, x, y, shape_id, w, h, printed ? -1 : 0});
  }

  void Run(int box) {
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == box ? vb::vbChecked : vb::vbUnchecked;
    Print_F->CK_OutTei.Value = vb::vbUnchecked;
    dialogs.Answer(vb::vbOK);
    Print_Make(0);
  }
};

// ---- The flange and reinforcement list ----

TEST_F(RoundOpeningSheetsTest, FrameWeightOfASecondaryLine) {
  struct Case {
    double weight, w, h, width, hosei;
    const char* text;
  } cases[] = {
      {1.45, 400, 250, 30, 0, "2.059"},          // 1.45 × 2 × (0.4 + 0.25 + 0.06)
      {1.45, 400, 250, 30, 5, "2.088"},          // the flange allowance lengthens each side: 0.72 m
      {1.83, 1000, 500, 40, 0, "5.7828"},        // 1.83 × 2 × 1.58
      {2.5, 0, 0, 0, 0, "0"},
  };
  for (const Case& c : cases) {
    FG_Hosei = c.hosei;
    EXPECT_EQ(Flange_Frame_Weight(c.weight, c.w, c.h, c.width), c.text) << c.w << " " << c.hosei;
  }
}

TEST_F(RoundOpeningSheetsTest, FlangeListOfSquareReinforcementsOnly) {
  testing::Square_Item it;
  const double a = Store(it), b = Store(it);
  testing::Square_Item old;
  old.date = "2024-05-01";
  const double c = Store(old);
  Reinforcement(a, 1, 1, 400, 250, 0, 2, 1.2345);
  Reinforcement(b, 1, 1, 400, 250, 0, 3, 1.2345);   // the same group: 5 pieces
  Reinforcement(a, 2, 2, 0, 0, 1200, 4, 2.2);
  Reinforcement(c, 1, 1, 600, 300, 0, 9, 1.5);       // its date is not chosen
  Dates();
  Run(5);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();

  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "ﾌﾗﾝｼﾞﾘｽﾄ!";
  EXPECT_EQ(v[S + "A3.value"], "FG屋");
  EXPECT_EQ(v[S + "A4.value"], "東病院");
  EXPECT_EQ(v[S + "E4.value"], "錆止め");
  // No titles: the first line on row 9.
  EXPECT_EQ(v[S + "A9.value"], "四方補強");
  EXPECT_EQ(v[S + "B9.value"], "SS400");
  EXPECT_EQ(v[S + "C9.value"], "L-30");
  EXPECT_EQ(v[S + "D9.value"], "400");
  EXPECT_EQ(v[S + "E9.value"], "250");
  EXPECT_EQ(v[S + "F9.value"], "");
  EXPECT_EQ(v[S + "G9.value"], "5");
  EXPECT_EQ(v[S + "H9.value"], "=ROUNDUP(1.2345,2)");
  EXPECT_EQ(v[S + "I9.value"], "=ROUNDUP(G9*H9,2)");
  EXPECT_EQ(v[S + "J9.value"], "1");
  EXPECT_EQ(v[S + "K9.value"], "=ROUNDUP(J9*I9,2)");
  EXPECT_EQ(v[S + "A10.value"], "縦補強");
  EXPECT_EQ(v[S + "D10.value"], "");
  EXPECT_EQ(v[S + "F10.value"], "1200");
  EXPECT_EQ(v[S + "A11.value"], "");
  EXPECT_EQ(v["ﾌﾗﾝｼﾞﾘｽﾄ.activecell"], "A1");

  // As a spreadsheet program computes it: 1.24 a piece, 6.2 for five; 2.2 × 4 = 8.8.
  auto csv = sheet::testing::CsvOf(Book(), dir);
  const auto& rows = csv["ﾌﾗﾝｼﾞﾘｽﾄ"];
  EXPECT_EQ(sheet::testing::CsvCell(rows, 9, 8), "1.24");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 9, 9), "6.2");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 9, 11), "6.2");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 10, 9), "8.8");
}

TEST_F(RoundOpeningSheetsTest, FlangeListWithSecondaryFramesAndItsScratchTable) {
  testing::Square_Item it;
  Reinforcement(Store(it), 1, 1, 400, 250, 0, 2, 1.2);
  Round_Item frame{.shape = 30, .kind = 4, .quantity = 2};
  Store_Round(frame);
  Round_Item net{.shape = 205, .kind = 4, .angle_size = 2, .w1 = 1000, .h1 = 500};
  Net(Store_Round(net), 2);
  Round_Item net_other{.shape = 205, .kind = 4};
  Net(Store_Round(net_other), 1);                      // another joint method: no frame
  Round_Item canvas{.shape = 204, .kind = 4, .quantity = 3};
  Canvas(Store_Round(canvas), 3, 3);                   // a frame at each end
  Canvas(Store_Round(canvas), 1, 5);                   // none
  Round_Item old{.shape = 30, .kind = 4, .date = "2024-05-01"};
  Store_Round(old);
  // A frame of an earlier run is gone after this one.
  Data_Con.Execute("INSERT INTO Data_丸副_集計 (補強ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, W, H, 数量, 重量) VALUES (2, 1, 1, 9, 9, 9, 9)");
  Dates();
  Run(5);

  // The scratch table: the 30 item, the net, then the canvas's joint 1 and joint 2.
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 補強ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, W, H, 数量, 重量 FROM Data_丸副_集計 ORDER BY rowid");
  std::vector<std::string> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::string row;
    for (int k = 0; k < 7; ++k) row += (k ? "," : "") + vb::CStr(rs[k].AsDouble(0));
    rows.push_back(row);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"2,1,1,400,250,2,1.45", "2,2,1,1000,500,1,1.83", "3,1,1,400,250,3,1.45",
                                            "3,1,1,400,250,3,1.45"}));

  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "ﾌﾗﾝｼﾞﾘｽﾄ!";
  EXPECT_EQ(v[S + "A9.value"], "<角ダクト>");
  EXPECT_EQ(v[S + "A10.value"], "四方補強");
  EXPECT_EQ(v[S + "A11.value"], "<副資材>");
  // FG frames by size, then the canvas's angle frames (method 3) summed: 3 + 3.
  EXPECT_EQ(v[S + "A12.value"], "FG");
  EXPECT_EQ(v[S + "C12.value"], "L-30");
  EXPECT_EQ(v[S + "D12.value"], "400");
  EXPECT_EQ(v[S + "E12.value"], "250");
  EXPECT_EQ(v[S + "F12.value"], "");
  EXPECT_EQ(v[S + "G12.value"], "2");
  EXPECT_EQ(v[S + "H12.value"], "=ROUNDUP(2.059,2)");
  EXPECT_EQ(v[S + "A13.value"], "FG");
  EXPECT_EQ(v[S + "H13.value"], "=ROUNDUP(5.7828,2)");
  EXPECT_EQ(v[S + "A14.value"], "ｱﾝｸﾞﾙFG");
  EXPECT_EQ(v[S + "G14.value"], "6");
  EXPECT_EQ(v[S + "A15.value"], "");

  auto csv = sheet::testing::CsvOf(Book(), dir);
  const auto& lines = csv["ﾌﾗﾝｼﾞﾘｽﾄ"];
  EXPECT_EQ(sheet::testing::CsvCell(lines, 12, 8), "2.06");
  EXPECT_EQ(sheet::testing::CsvCell(lines, 12, 9), "4.12");
  EXPECT_EQ(sheet::testing::CsvCell(lines, 14, 9), "12.36");   // 6 × 2.06
  Sheet_Pictures("flange_list");
}

TEST_F(RoundOpeningSheetsTest, FlangeListPagesAfterFortyOneLines) {
  for (int lines : {41, 42}) {
    SCOPED_TRACE(lines);
    Data_Con.Execute("DELETE FROM Data_角_補強");
    testing::Square_Item it;
    const double item = Store(it);
    for (int n = 1; n <= lines; ++n) Reinforcement(item, 1, 1, 100 + n, 100, 0, 1, 1);
    Dates();
    Run(5);
    auto v = sheet::testing::ReadBack(Book());
    const std::string S = "ﾌﾗﾝｼﾞﾘｽﾄ!";
    EXPECT_EQ(v[S + "D49.value"], "141");
    // The 42nd line opens the second page on row 50, over template rows copied there.
    EXPECT_EQ(v[S + "D50.value"], lines == 42 ? "142" : "");
    EXPECT_EQ(v[S + "H50.value"], lines == 42 ? "=ROUNDUP(1,2)" : "");
  }
}

// ---- The single-item sheet of round and secondary items ----

TEST_F(RoundOpeningSheetsTest, RoundSheetOfTenItemsWithEachKindsTexts) {
  Round_Item round{.number1 = "M", .number2 = 1, .allowance = 50, .division = 2};
  Store_Round(round);
  Round_Item plain{.number2 = 2, .division = 1};                      // 無 and no allowance
  Store_Round(plain);
  Round_Item stand{.shape = 203, .kind = 3, .number2 = 3, .thickness = 0};
  Holes(Store_Round(stand), 1, 4, 0, {0, 0, 0, 0, 0, 0}, 0, 0);
  Round_Item flange{.shape = 202, .kind = 3, .number2 = 4, .quantity = 3};
  Holes(Store_Round(flange), 0, 0, 1, {1, 4, 0, 0, 0, 0}, 0, 2.345, "縦");
  Round_Item positioned{.shape = 202, .kind = 3, .number2 = 5};
  Holes(Store_Round(positioned), 1, 8, 0, {1, 4, 0, 0, 2, 3}, 150, 0);
  Round_Item canvas{.shape = 204, .kind = 4, .number2 = 6};
  Canvas(Store_Round(canvas), 1, 2);
  Round_Item net{.shape = 205, .kind = 4, .number2 = 7};
  Net(Store_Round(net), 2);
  Round_Item hood{.shape = 206, .kind = 4, .number2 = 8};
  Hood(Store_Round(hood));
  Round_Item ready{.shape = 207, .kind = 2, .number2 = 99};           // never placed
  Store_Round(ready);
  Round_Item old{.number2 = 98, .date = "2024-05-01"};                // its date is not chosen
  Store_Round(old);
  Store_Round(Round_Item{.number2 = 9});
  Store_Round(Round_Item{.number2 = 10});
  Dates();
  Run(1);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();

  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "単品図_丸副!";
  EXPECT_EQ(v[S + "B2.value"], "丸屋");
  EXPECT_EQ(v[S + "G2.value"], "SA-1");
  EXPECT_EQ(v["単品図_丸副.pictures"], "B8,F8,J8,B13,F13,J13,B18,F18,J18,B23");
  EXPECT_EQ(v["単品図_丸副.activecell"], "A1");

  struct Cell {
    const char* cell;
    const char* value;
  } cells[] = {
      // Round: the division after the name, the connection allowance below the picture.
      {"B5", "M - 1"}, {"C5", "SGCC"}, {"D5", "0.5"}, {"C6", "1"}, {"A7", "丸ﾀﾞｸﾄ 2分割"}, {"B9", "接続シロ50"},
      {"E7", "丸ﾀﾞｸﾄ"}, {"F9", ""},
      // A stand: leg bolt holes, the angle's material and steel, no thickness, no weight formula.
      {"J5", "M - 3"}, {"K5", "SS400"}, {"L5", ""}, {"J6", "L-30"}, {"L6", ""}, {"I7", "ｳﾏ_4本足"},
      {"J9", "足ﾎﾞﾙﾄ穴 4"}, {"L9", ""},
      // A flange with rivets and hole sizes: the weight times the quantity cell.
      {"B11", "L-30"}, {"C11", "3"}, {"D11", "=ROUNDUP(2.345,2)*C11"}, {"B14", "ﾘﾍﾞｯﾄ穴"}, {"D14", "W12φ H10φ "},
      // Hole positions replace the sizes.
      {"F14", "ﾎﾞﾙﾄ穴 8"}, {"H14", "W芯穴 H芯振穴 ﾋﾟｯﾁ150"},
      // Canvas, net and hood.
      {"I12", "ｷｬﾝﾊﾞｽ ｶﾞﾗｽｸﾛｽ  二重"}, {"J14", ""},
      {"A17", "SUS金網 #10"}, {"B19", "FG"},
      {"E17", "ﾌｰﾄﾞ箱形"}, {"F19", "焼付塗装"}, {"H19", "取出数 = 2 分割数 = 2分割"},
      {"J15", "M - 9"}, {"B20", "M - 10"},
  };
  for (const Cell& c : cells) EXPECT_EQ(v[S + c.cell + ".value"], c.value) << c.cell;

  // The thickness is a number, as on the square sheet.
  EXPECT_EQ(sheet::Workbook::Open(Book())->Sheet("単品図_丸副").Number("D5"), 0.5);
  auto csv = sheet::testing::CsvOf(Book(), dir);
  EXPECT_EQ(sheet::testing::CsvCell(csv["単品図_丸副"], 11, 4), "7.05");   // 2.35 × 3
  Sheet_Pictures("tanpin_maru");
}

TEST_F(RoundOpeningSheetsTest, AFlangeWithoutItsHoleRowIsPlacedAndReported) {
  Round_Item flange{.shape = 202, .kind = 3, .number1 = "F", .number2 = 7};
  Store_Round(flange);
  Round_Item canvas{.shape = 204, .kind = 4, .number1 = "C", .number2 = 2};
  Store_Round(canvas);
  Store_Round(Round_Item{.number2 = 3});
  Dates();
  Run(1);
  // The run reports the sheet's failure instead of completion, and the sheet is finished.
  EXPECT_EQ(Last_Message().find("印刷完了"), std::string::npos) << Last_Message();
  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "単品図_丸副!";
  EXPECT_EQ(v[S + "B5.value"], "F - 7");
  EXPECT_EQ(v[S + "A7.value"], "ﾌﾗﾝｼﾞ");
  EXPECT_EQ(v[S + "D6.value"], "");
  EXPECT_EQ(v[S + "E7.value"], "ｷｬﾝﾊﾞｽ");
  EXPECT_EQ(v[S + "J5.value"], "M - 3");
  EXPECT_EQ(v["単品図_丸副.pictures"], "B8,F8,J8");
}

// ---- The opening detail sheet ----

TEST_F(RoundOpeningSheetsTest, OpeningSheetOfTenOpenings) {
  testing::Square_Item straight;
  straight.shape = "ﾁｬﾝﾊﾞｰ";
  straight.number1 = "K";
  straight.sizes = {{"W1", 600}, {"H1", 400}, {"L1", 1000}};
  const double first = Store(straight);
  Opening(first, 3, 1, 400, 200);
  Opening(first, 1, 2, 300, 0);
  Opening(first, 2, 0, 100, 100);
  Opening(first, 4, 1, 12.5, 50, 200, 150, false);   // not flagged for printing
  straight.number2 = 2;
  const double second = Store(straight);
  for (int n = 0; n < 7; ++n) Opening(second, 1 + n % 4, 1, 100 + n, 100);
  straight.date = "2024-05-01";
  Opening(Store(straight), 1, 1, 100, 100);            // its item's date is not chosen
  Dates();
  Run(7);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();

  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "単品図_開口!";
  EXPECT_EQ(v[S + "B2.value"], "東病院");
  EXPECT_EQ(v[S + "F2.value"], "SA-1");
  EXPECT_EQ(v["単品図_開口.pictures"], "B4,B10,F10,J10,B14,F14,J14,B18,F18,J18,B22");
  EXPECT_EQ(v["単品図_開口.activecell"], "A1");
  struct Cell {
    const char* cell;
    const char* value;
  } cells[] = {
      // Faces in order within the item: 1, 2, 3.
      {"B8", "K - 1"}, {"A9", "ﾁｬﾝﾊﾞｰ 1面"}, {"C11", "開口サイズ 300φ"},
      {"E9", "ﾁｬﾝﾊﾞｰ 2面"}, {"G11", "開口サイズ "},
      {"I9", "ﾁｬﾝﾊﾞｰ 3面"}, {"K11", "開口サイズ 400×200"},
      {"B12", "K - 2"}, {"A13", "ﾁｬﾝﾊﾞｰ 1面"},
      // The tenth on the second page.
      {"B20", "K - 2"}, {"A21", "ﾁｬﾝﾊﾞｰ 4面"}, {"C23", "開口サイズ 103×100"},
  };
  for (const Cell& c : cells) EXPECT_EQ(v[S + c.cell + ".value"], c.value) << c.cell;
  Sheet_Pictures("tanpin_kaikou");
}

// Openings on one face print in the order they were entered, whatever order the database keeps.
TEST_F(RoundOpeningSheetsTest, OpeningsOfOneFacePrintAsEntered) {
  testing::Square_Item chamber;
  chamber.shape = "ﾁｬﾝﾊﾞｰ";
  chamber.number1 = "K";
  chamber.sizes = {{"W1", 600}, {"H1", 400}, {"L1", 1000}};
  const double item = Store(chamber);
  const double widths[] = {300, 100, 250, 200, 150};
  for (double w : widths) {
    Opening(item, 2, 1, w, 50);
    Opening(item, 1, 1, w + 1, 50);
  }
  // An index that hands the rows of one face over by size, as the database is free to.
  Data_Con.Execute("CREATE INDEX 開口_面 ON Data_角_開口 (入力ＩＤ, 開口面, [Ｗ（φ）ｻｲｽﾞ])");
  Dates();
  Run(7);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  auto v = sheet::testing::ReadBack(Book());
  // Face 1's five first (row 11 then 15, three a band), then face 2's.
  const char* cells[] = {"C11", "G11", "K11", "C15", "G15"};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(cells[k]);
    EXPECT_EQ(v[std::string("単品図_開口!") + cells[k] + ".value"], "開口サイズ " + vb::CStr(widths[k] + 1) + "×50");
  }
  EXPECT_EQ(v["単品図_開口!K15.value"], "開口サイズ 300×50");
}

// The printed face of a ﾎｯﾊﾟｰR is scaled by the item's own W2 and L1 (W2 1000: by L1 340, at most 1000:
// 1.7), not by the sizes a sheet printed before left (W2 400, L1 600 would give 2.2).
TEST_F(RoundOpeningSheetsTest, AnOpeningFaceIsScaledByItsOwnItemsSizes) {
  testing::Square_Item hopper;
  hopper.shape = "ﾎｯﾊﾟｰR";
  hopper.sizes = {{"W1", 600}, {"W2", 1000}, {"L1", 340}, {"F1", 100}, {"F2", 300}, {"C1", 100}, {"C2", 50},
                  {"C3", 80},  {"C4", 60},   {"C5", 150}, {"C6", 90},  {"R1", 200}, {"R2", 100}, {"R3", 150},
                  {"R4", 120}, {"SitaR1", 30}, {"SitaR2", 40}, {"SitaR3", 25}, {"SitaR4", 35}};
  Opening(Store(hopper), 1, 1, 100, 100, 300, 150);
  Print_Size.fill(0);
  Print_Size[2] = 400, Print_Size[12] = 600;
  Dates();
  Run(7);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  EXPECT_EQ(Scale_Factor, 1.7f);
  EXPECT_EQ(Print_Size[2], 1000);
}

TEST_F(RoundOpeningSheetsTest, ChamberEndFaceOriginFollowsItsJoint) {
  struct Case {
    int joint1;
    const char* form;
    double origin;
  } cases[] = {{1, "Kaikou_F", 40}, {2, "Kaikou_F", 0}, {1, "Kaikou2_F", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joint1);
    Data_Con.Execute("DELETE FROM Data_角_開口");
    Kaikou_Form = c.form;
    testing::Square_Item chamber;
    chamber.shape = "ﾁｬﾝﾊﾞｰ";
    chamber.joints[0] = c.joint1;
    chamber.sizes = {{"W1", 600}, {"H1", 400}, {"L1", 1000}};
    Opening(Store(chamber), 5, 1, 200, 100);
    Dates();
    Run(7);
    ASSERT_GT(Kaikou_Scale, 0);
    EXPECT_DOUBLE_EQ(Kaikou_Org_Y / Kaikou_Scale, c.origin);
    EXPECT_EQ(Kaikou_Rows.size(), 1u);
    EXPECT_EQ(Kaikou_Men_Index, 4);
    EXPECT_DOUBLE_EQ(Size_Value[90], 200);
  }
}

}  // namespace
}  // namespace mrx6

namespace mrx6 {
namespace {

// An oval narrower than its round duct cannot be formed: on the printed sheet its face is drawn without
// the mark and without a message box in the middle of the run.
TEST_F(RoundOpeningSheetsTest, AnImpossibleOvalLeavesItsMarkOffWithoutAMessage) {
  Kaikou_Form = "Kaikou2_F";
  testing::Square_Item chamber;
  chamber.shape = "ﾁｬﾝﾊﾞｰ";
  chamber.sizes = {{"W1", 600}, {"H1", 400}, {"L1", 1000}};
  const double item = Store(chamber);
  Opening(item, 1, 5, 150, 300);   // ｵｰﾊﾞﾙ縦指定 from a 150 duct, 300 across: impossible
  Opening(item, 2, 5, 300, 150);
  Dates();
  Run(7);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["単品図_開口.pictures"], "B4,B10,F10");
  EXPECT_EQ(v["単品図_開口!C11.value"], "開口サイズ 150×300");
}

}  // namespace
}  // namespace mrx6
