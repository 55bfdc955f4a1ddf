#include "mrx6/transfers/takeoff_secondary.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "mrx6/common/spec_tables.h"
#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/takeoff_fixture.h"
#include "platform/db/schema.h"

namespace mrx6 {
namespace {

// One round or secondary item as the shop entered it.
struct Item {
  db::Value converted = "その他";
  std::string kind = "副資材";
  std::string sizes = "-";
  std::string shown = "個数";
  double qty = 1;
  db::Value angle = 1;  // ｱﾝｸﾞﾙ材質
  double sheet = 1;     // 鉄板材質
  std::map<std::string, double> size;
};

class TakeoffSecondaryTest : public testing::TakeoffTest {
 protected:
  void SetUp() override {
    TakeoffTest::SetUp();
    job = New_Job(0, "東京ビル", "J-1", "3F");
    Chosen({job});
    int id = 0;
    for (const char* m : {"SS", "SUS", "亜鉛ﾒｯｷ", "亜鉛ﾄﾞﾌﾞ付", "鋳鉄"}) Master("Spec_補強_材質", "補強材質ＩＤ", ++id, "材質名", m);
    for (double sheet : {1, 2, 3, 7, 8}) {
      Master("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", sheet, "材質名", "板" + vb::CStr(sheet));
      Master("拾い転送_材質変換", "材質名ＩＤ", sheet, "拾い材質", " 板材" + vb::CStr(sheet) + " ");
    }
    // A flexible kind and its take-off name.
    Master("Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類ID", 901, "ﾌﾚｷ種類名", "ｱﾙﾐﾌﾚｷ");
    Exec("INSERT INTO 拾い転送_フレキ変換 (ﾌﾚｷ種類ID, ﾌﾚｷ名称, 変換名称) VALUES (901, 'ｱﾙﾐﾌﾚｷ', 'アルミフレキ')");
    // The angle of every frame: 40 wide, 1.5 kg/m.
    Exec("INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (901, 'L-40', 40, 1.5)");
  }

  double Add(const Item& it, const std::string& shape = "") {
    db::Transaction tr(Data_Con);
    const double name_id = 900 + (++shapes);
    Exec("INSERT INTO 拾い転送_形状名称変換_副資材 (形状名ＩＤ, 形状名, 変更形状名, 形状分類名, 複数登録, 材質分岐, サイズ表示, 数量表示) "
         "VALUES (?, ?, ?, ?, 1, '0', ?, ?)",
         {name_id, shape.empty() ? "試験" + std::to_string(shapes) : shape, it.converted, it.kind, it.sizes, it.shown});
    const double id = Maru(job, name_id, "R", 2);
    Exec("UPDATE Data_丸副_単体設定 SET 数量 = ?, ｱﾝｸﾞﾙ材質 = ?, ｱﾝｸﾞﾙｻｲｽﾞ = 901, 鉄板材質 = ?, 入力日付 = '2024-05-06' "
         "WHERE 丸副入力ID = ?",
         {it.qty, it.angle, it.sheet, id});
    for (const auto& [c, v] : it.size) Exec("UPDATE Data_丸副_ｻｲｽﾞ SET " + c + " = ? WHERE 丸副入力ID = ?", {v, id});
    tr.Commit();
    return id;
  }
  static void Set(const std::string& table, const std::string& column, const db::Value& v, double id) {
    Exec("UPDATE " + table + " SET " + column + " = ? WHERE 丸副入力ID = ?", {v, id});
  }
  static std::unique_ptr<Row> Of(double id) { return Base_Row(id + 10000); }

  double job = 0;
  int shapes = 0;
};

// A hood's row, column by column: the sheet's prefix, the area of its four sides and its top.
TEST_F(TakeoffSecondaryTest, AHoodRowColumnByColumn) {
  Item hood;
  hood.converted = " フード ";
  hood.kind = " フード ";
  hood.sizes = "W1_L1_H1";
  hood.shown = " 個数 ";
  hood.qty = 2;
  hood.size = {{"L1", 1000}, {"W1", 500}, {"H1", 300}};
  const double id = Add(hood, " 排気フード ");
  Item other = hood;
  other.sheet = 2;  // no prefix for this sheet: no take-off name, the rest as for any hood
  const double plain = Add(other);
  Build();

  auto r = Of(id);
  ASSERT_FALSE(r->rs.Eof());
  const auto text = [&](const char* c) { return (*r)[c].AsString("<null>"); };
  const auto num = [&](const char* c) { return (*r)[c].AsDouble(-999); };
  EXPECT_EQ(text("見積選択"), "-1");
  EXPECT_EQ(num("通し番号"), 10001);
  EXPECT_EQ(text("形状名"), "排気フード");
  EXPECT_EQ(text("拾い形状名"), "亜鉛フード");
  EXPECT_EQ(text("形状分類名"), "フード");
  EXPECT_EQ(text("入力分類"), "副資材");
  EXPECT_EQ(num("Kg数"), 0);
  EXPECT_EQ(text("材質"), "板材1");
  EXPECT_EQ(num("数量"), 2);
  EXPECT_EQ(num("複数登録"), 1);
  EXPECT_EQ(text("現場名"), "東京ビル");
  EXPECT_EQ(text("階"), "3F");
  EXPECT_EQ(text("系統"), "給気");
  EXPECT_EQ(text("板厚基準"), "低圧");
  EXPECT_EQ(text("日付"), "2024-05-06");
  EXPECT_EQ(text("単品番号"), "R - 2");
  EXPECT_EQ(num("サイズ1"), 500);
  EXPECT_EQ(num("サイズ2"), 1000);
  EXPECT_EQ(num("サイズ3"), 300);
  EXPECT_EQ(text("サイズ4"), "<null>");
  EXPECT_EQ(text("数量表示"), "個数");
  EXPECT_EQ(text("計算数量"), "<null>");
  EXPECT_EQ(num("相FG"), 0);
  // Two hoods, each four sides and a top: ((1 + 0.5) × 4 × (0.3 + 0.1) + 1 × 0.5) × 2 = (2.4 + 0.5) × 2 = 5.8
  EXPECT_DOUBLE_EQ(num("㎡数"), 5.8);
  for (const char* c : {"高所_表示", "防振_表示", "面積_表示"}) EXPECT_EQ(text(c), "-1") << c;
  // What this builder never writes stays empty.
  for (const char* c : {"材質分岐", "プラズマ㎡数", "板厚", "工法", "内貼", "リブ種類", "ハゼ種類", "FG", "SUSFG", "亜鉛FG", "補強",
                        "亜鉛縦補強", "タイロット", "ボックスペンキ㎡", "三井ハゼ㎡", "リブ㎡", "開口数", "仕上_表示", "工法_表示",
                        "はぜ_表示", "内貼_表示", "リブ_表示", "寸度_表示", "工法分類_表示"})
    EXPECT_EQ(text(c), "<null>") << c;

  auto p = Of(plain);
  EXPECT_TRUE(p->rs["拾い形状名"].IsNull());
  EXPECT_EQ(p->rs["Kg数"].AsDouble(), 0);
  EXPECT_DOUBLE_EQ(p->rs["㎡数"].AsDouble(), 5.8);
}

// Names, weights and areas by row kind and material.
TEST_F(TakeoffSecondaryTest, NamesWeightsAndAreasByKind) {
  struct Case {
    const char* what;
    Item item;
    db::Value weight;  // Data_丸副_ﾌﾗﾝｼﾞ類.重量
    db::Value name;    // 拾い形状名
    db::Value kg;      // Kg数
    db::Value area;    // ㎡数
  };
  Item fitting;
  fitting.converted = "支持金物";
  fitting.qty = 3;
  Item angle = fitting;
  angle.converted = "アングル";
  angle.angle = 4;
  Item reinforcement;
  reinforcement.converted = "補強";
  Item sus = reinforcement;
  sus.angle = 2;
  Item round_fg = reinforcement;
  round_fg.converted = "ＦＧ";
  round_fg.kind = "丸ダクト";
  round_fg.angle = 3;
  Item pipe;
  pipe.converted = "直管";
  pipe.kind = "丸ダクト";
  pipe.size = {{"C1", 200}, {"L1", 4000}};
  Item pipes = pipe;
  pipes.qty = 2;
  Item elbow = pipe;
  elbow.converted = "エルボ";
  Item blank;
  blank.converted = "";
  const Case cases[] = {
      {"fitting of 1.2305 kg × 3", fitting, 1.2305, "支持金物＿ＳＳ製", 3.69, db::Null},  // 1.23 × 3
      {"fitting of 1.234 kg × 3", fitting, 1.234, "支持金物＿ＳＳ製", 3.72, db::Null},    // 1.24 × 3
      {"angle of hot-dip zinc", angle, 2, "アングル＿亜鉛ドブ付製", 6, db::Null},
      {"fitting without its weight", fitting, db::Null, "支持金物＿ＳＳ製", db::Null, db::Null},
      {"reinforcement in SS", reinforcement, 1, "補強", 1, db::Null},
      {"reinforcement in SUS", sus, 1, "ＳＵＳ補強", 1, db::Null},
      {"round FG keeps its name", round_fg, 1, "ＦＧ", 1, db::Null},
      // The wall of ø200 × 4 m: π × 0.2 × 4 = 2.5133, up to 2.52; two of them 5.0265, up to 5.03
      {"round straight duct", pipe, 0, "直管", 0, 2.52},
      {"two round straight ducts", pipes, 0, "直管", 0, 5.03},
      {"round elbow", elbow, 0, "エルボ", 0, db::Null},
      {"blank converted name", blank, 0, "", 0, db::Null},
  };
  std::vector<double> ids;
  for (const Case& c : cases) {
    ids.push_back(Add(c.item));
    Set("Data_丸副_ﾌﾗﾝｼﾞ類", "重量", c.weight, ids.back());
  }
  Item dash;
  dash.converted = " - ";
  const double dropped = Add(dash);
  dash.converted = db::Null;
  const double unnamed = Add(dash);
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    auto r = Of(ids[i]);
    ASSERT_FALSE(r->rs.Eof());
    EXPECT_EQ((*r)["拾い形状名"].Get(), cases[i].name);
    if (cases[i].kg.IsNull())
      EXPECT_TRUE((*r)["Kg数"].IsNull());
    else
      EXPECT_DOUBLE_EQ((*r)["Kg数"].AsDouble(), cases[i].kg.AsDouble());
    if (cases[i].area.IsNull())
      EXPECT_TRUE((*r)["㎡数"].IsNull());
    else
      EXPECT_DOUBLE_EQ((*r)["㎡数"].AsDouble(), cases[i].area.AsDouble());
  }
  // The round class shows its five flags; the area only for the straight duct.
  EXPECT_EQ(Of(ids[7])->rs["面積_表示"].AsString(), "-1");
  auto e = Of(ids[9]);
  for (const char* c : {"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示"}) EXPECT_EQ(e->rs[c].AsString(), "-1") << c;
  EXPECT_TRUE(e->rs["面積_表示"].IsNull());
  EXPECT_TRUE(Of(dropped)->rs.Eof());
  EXPECT_TRUE(Of(unnamed)->rs.Eof());
}

// The angle frames of canvases and wire meshes by their joints and method, with the FG correction of the
// first set of 仕様_その他設定.
TEST_F(TakeoffSecondaryTest, CanvasAndWireMeshFrames) {
  Exec("UPDATE 仕様_その他設定 SET 仕様名 = '標準その他', FG補正値 = 5 WHERE rowid = (SELECT MIN(rowid) FROM 仕様_その他設定)");
  Siyo_Sonota_LoadSave("LOAD");
  // One frame round 500 × 300: 1.5 × 2 × (0.5 + 0.3 + 2 × (40 + 5) / 1000) = 3 × 0.89 = 2.67 kg; × 2 pieces.
  const double w = 2.67 * 2;
  struct Case {
    const char* what;
    const char* kind;
    std::array<int, 2> joints;  // canvas joints, or the mesh's 工法ID in the first
    int angle;
    const char* fg_column;
    double fg, mate;
  };
  const Case cases[] = {
      {"canvas 2 and 3", "キャンバス", {2, 3}, 1, "FG", w, w},
      {"canvas 9 and 9", "キャンバス", {9, 9}, 2, "SUSFG", 2 * w, 0},
      {"canvas 1 and 4", "キャンバス", {1, 4}, 3, "亜鉛FG", 0, 0},
      {"canvas 5 and 2 of hot-dip zinc", "キャンバス", {5, 2}, 4, "亜鉛FG", 2 * w, 0},
      {"wire mesh of method 2", "ＳＵＳ金網", {2, 0}, 1, "FG", w, 0},
      {"wire mesh of method 1", "ＳＵＳ金網", {1, 0}, 1, "FG", 0, 0},
      {"wire mesh of angle 5", "ＳＵＳ金網", {2, 0}, 5, nullptr, 0, 0},
  };
  std::vector<double> ids;
  for (const Case& c : cases) {
    Item it;
    it.converted = c.kind;
    it.angle = c.angle;
    it.qty = 2;
    it.size = {{"W1", 500}, {"H1", 300}};
    ids.push_back(Add(it));
    Set("Data_丸副_ｷｬﾝﾊﾞｽ", "ｷｬﾝﾊﾞｽ材質ID", 1, ids.back());
    Set("Data_丸副_ｷｬﾝﾊﾞｽ", "接合設定1ID", c.joints[0], ids.back());
    Set("Data_丸副_ｷｬﾝﾊﾞｽ", "接合設定2ID", c.joints[1], ids.back());
    Set("Data_丸副_金網", "工法ID", c.joints[0], ids.back());
  }
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    auto r = Of(ids[i]);
    for (const char* c : {"FG", "SUSFG", "亜鉛FG"}) {
      if (cases[i].fg_column && std::string(c) == cases[i].fg_column)
        EXPECT_DOUBLE_EQ((*r)[c].AsDouble(-1), cases[i].fg) << c;
      else
        EXPECT_TRUE((*r)[c].IsNull()) << c;
    }
    EXPECT_DOUBLE_EQ((*r)["相FG"].AsDouble(-1), cases[i].mate);
  }
  // The canvas's name from the conversion of its material.
  const std::string canvas = Data_Con.Scalar("SELECT 変換名称 FROM 拾い転送_キャンバス変換 WHERE ｷｬﾝﾊﾞｽ材質ID = 1").AsString();
  EXPECT_EQ(Of(ids[0])->rs["拾い形状名"].AsString(), canvas);
}

// Sizes by exact pattern only; the computed quantities of L1 and of the last flexible duct.
TEST_F(TakeoffSecondaryTest, SizesAndComputedQuantities) {
  const std::map<std::string, double> size = {{"C1", 300}, {"C2", 280}, {"C3", 250}, {"C4", 200}, {"F1", 50},
                                              {"L1", 4000}, {"W1", 600}, {"H1", 400}};
  struct Case {
    const char* pattern;
    std::array<std::optional<double>, 4> sizes;
  };
  const Case cases[] = {
      {"C1_L1", {300, 4000, {}, {}}},      {"C1", {300, {}, {}, {}}},          {"C1_C2", {300, 280, {}, {}}},
      {"C1_-_F1_L1", {300, {}, 50, 4000}}, {"C1_-_C3", {300, {}, 250, {}}},    {"C1_C2_C3", {300, 280, 250, {}}},
      {"C1_-_C3C4", {300, {}, 200, {}}},   {"C1_C2_C3C4", {300, 280, 200, {}}}, {"W1", {600, {}, {}, {}}},
      {"W1_H1", {600, 400, {}, {}}},       {"W1_L1_H1", {600, 4000, 400, {}}}, {"c1_l1", {}},
      {"Ｃ1_L1", {}},
  };
  std::vector<double> ids;
  for (const Case& c : cases) {
    Item it;
    it.sizes = c.pattern;
    it.size = size;
    ids.push_back(Add(it));
  }
  // Quantities: フレキ数量 before any flexible duct is 0; a flexible duct of 5 m sets it for the rows after.
  Item before;
  before.shown = "フレキ数量";
  before.qty = 2;
  const double early = Add(before);
  Item flexible;
  flexible.converted = "フレキ";
  flexible.kind = "フレキ";
  flexible.shown = "フレキ数量";
  flexible.qty = 2;
  flexible.size = {{"C1", 200}};
  const double flex = Add(flexible);
  Set("Data_丸副_ﾌﾚｷ", "ﾌﾚｷ種類ID", 901, flex);
  Set("Data_丸副_ﾌﾚｷ", "長さ", 5, flex);
  const double late = Add(before);
  Item metres;
  metres.shown = "L1×数量";
  metres.qty = 3;
  metres.size = {{"L1", 1820}};
  const double by_length = Add(metres);
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].pattern);
    auto r = Of(ids[i]);
    Expect_Sizes(*r, cases[i].sizes);
  }
  EXPECT_EQ(Of(early)->rs["計算数量"].AsDouble(-1), 0);
  auto f = Of(flex);
  EXPECT_EQ(f->rs["拾い形状名"].AsString(), "アルミフレキ");
  EXPECT_EQ(f->rs["計算数量"].AsDouble(), 10);
  // Two walls of ø200 × 5 m: π × 0.2 × 5 × 2 = 6.2832, up to 6.29
  EXPECT_DOUBLE_EQ(f->rs["㎡数"].AsDouble(), 6.29);
  EXPECT_EQ(Of(late)->rs["計算数量"].AsDouble(-1), 10);
  EXPECT_DOUBLE_EQ(Of(by_length)->rs["計算数量"].AsDouble(-1), 5.46);  // 1820 / 1000 × 3
}

// The secondary rows number on after the square ones.
TEST_F(TakeoffSecondaryTest, TheRowsNumberOnAfterTheSquareRows) {
  Item it;
  const double first = Add(it), second = Add(it);
  Build();
  EXPECT_EQ(Of(first)->rs["通し番号"].AsDouble(), 10001);
  EXPECT_EQ(Of(second)->rs["通し番号"].AsDouble(), 10002);
  EXPECT_EQ(Hiroi_RowNo, 3);
}

// A flexible duct whose kind has no take-off conversion, or a fitting without its weight row: the build
// stops at that item, naming it; the rows of the items before it are kept, its own is not.
TEST_F(TakeoffSecondaryTest, AMissingLookupStopsTheBuildKeepingTheRowsBeforeIt) {
  Item it;
  const double first = Add(it);
  Item flexible;
  flexible.converted = "フレキ";
  const double flex = Add(flexible);
  Set("Data_丸副_ﾌﾚｷ", "ﾌﾚｷ種類ID", 901, flex);
  Exec("DELETE FROM 拾い転送_フレキ変換 WHERE ﾌﾚｷ種類ID = 901");
  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  EXPECT_FALSE(Takeoff_Make_Rows());
  const std::string shown = dialogs.Transcript().back().prompt;
  EXPECT_NE(shown.find("入力ID " + vb::CStr(flex)), std::string::npos) << shown;
  EXPECT_NE(shown.find("拾い転送_フレキ変換"), std::string::npos) << shown;
  EXPECT_EQ(Base_Rows(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 入力ID FROM 拾い転送_Base").AsDouble(), first + 10000);

  Set("Data_丸副_単体設定", "丸副名ID", 0, flex);
  Item fitting;
  fitting.converted = "加工品";
  const double made = Add(fitting);
  Exec("DELETE FROM Data_丸副_ﾌﾗﾝｼﾞ類 WHERE 丸副入力ID = ?", {made});
  Exec("DELETE FROM 拾い転送_Base");  // as the take-off form empties it before each build
  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  EXPECT_FALSE(Takeoff_Make_Rows());
  EXPECT_NE(dialogs.Transcript().back().prompt.find("Data_丸副_ﾌﾗﾝｼﾞ類"), std::string::npos);
  EXPECT_EQ(Base_Rows(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 入力ID FROM 拾い転送_Base").AsDouble(), first + 10000);
}

// A build that would reach the next job's keys is refused before its 10,000th row, keeping nothing.
TEST_F(TakeoffSecondaryTest, ABuildOfTenThousandRowsIsRefused) {
  Item it;
  it.converted = "ダンパー";
  Add(it);
  {
    db::Transaction tr(Data_Con);
    const double first = Data_Con.Scalar("SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定").AsDouble();
    Exec("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 9999) "
         "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 数量, ｱﾝｸﾞﾙ材質, 鉄板材質, 入力日付, 単品No1, 単品No2) "
         "SELECT ﾃﾞｰﾀID, 丸副名ID, 数量, ｱﾝｸﾞﾙ材質, 鉄板材質, 入力日付, 単品No1, k FROM Data_丸副_単体設定, n "
         "WHERE 丸副入力ID = ?",
         {first});
    Exec("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ID) SELECT 丸副入力ID FROM Data_丸副_単体設定 WHERE 丸副入力ID > ?", {first});
    tr.Commit();
  }
  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  EXPECT_FALSE(Takeoff_Make_Rows());
  EXPECT_NE(dialogs.Transcript().back().prompt.find("9999件"), std::string::npos) << dialogs.Transcript().back().prompt;
  EXPECT_EQ(Base_Rows(), 0);
}

}  // namespace
}  // namespace mrx6
