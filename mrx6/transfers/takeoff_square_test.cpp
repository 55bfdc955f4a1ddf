/*
 * Enters square duct items into the job database, builds the take-off rows and compares what was
 * saved with values worked out by hand. A Square holds one entry. Add writes it over an item made
 * by Kaku, finding or adding master rows by name, and returns the item's id. Most tests add
 * several items, build once and read back through Base_Row or Kyoita_Rows by that id, so the cases
 * of one build do not depend on each other's position. The failure test calls Takeoff_Make_Rows
 * itself to see it return false, and the lookup test runs without a build.
 */
#include "mrx6/transfers/takeoff_square.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/takeoff_fixture.h"
#include "platform/db/schema.h"

namespace mrx6 {
namespace {

// One square item as the shop entered it, with the masters' words it refers to by id.
struct Square {
  std::string shape = "角ﾀﾞｸﾄ";
  // The blanks around this word, kind and shown are deliberate: the straight duct test expects
  // 角ダクト㎡, 角ダクト and ㎡数 without them, so the build has to trim.
  db::Value converted = " 角ダクト㎡ ";
  std::string kind = " 角ダクト ";
  // Lists the size columns in the order in which they fill サイズ1 to サイズ4: with the sizes below,
  // W1_L1_H1 gives 500, 1820, 300 and no fourth size.
  std::string sizes = "W1_L1_H1";
  std::string shown = " ㎡数 ";
  double qty = 2;
  const char* thickness = "0.8";
  const char* lining = "無";
  const char* rib = "無";
  const char* seam = "ﾎﾞﾀﾝ";
  std::array<const char*, 4> ends = {"共板", "共板", "共板", "共板"};
  // Areas of one piece. The row's ㎡数 is cut to two decimals, while the rib and 三井 areas start from
  // the uncut value times qty, so tests use areas such as 1.999 and 1.234 to tell the two apart.
  double area = 1, plasma = 1;
  // Values by column name of Data_角_ｻｲｽﾞ. A test that assigns a new map drops these three entries,
  // and Add leaves the columns outside the map as Kaku made them.
  std::map<std::string, double> size = {{"W1", 500}, {"H1", 300}, {"L1", 1820}};
  // A db::Value and not a number, so that a case can enter Null for an item without a standard
  // sheet.
  db::Value sheet = 1;
  // Written to Sita1, the angle that decides whether a 90° or 45° elbow makes a row.
  db::Value sita = 0;
};

// Adds to the take-off fixture one chosen job, the masters the square rows read and helpers that
// enter items. SetUp uses fixed master ids (1 and 901 to 905), while Named and Method count up
// from 9001, so an added word cannot take the id of one set here.
class TakeoffSquareTest : public testing::TakeoffTest {
 protected:
  void SetUp() override {
    TakeoffTest::SetUp();
    // Add writes 数量 and the build reads it, so the column has to exist before the first item. The
    // check is needed because ALTER TABLE fails on a column that is already there.
    if (!db::ColumnExists(Data_Con, "Data_角_単体設定", "数量")) Exec("ALTER TABLE Data_角_単体設定 ADD COLUMN 数量 DOUBLE");
    job = New_Job(0, "東京ビル", "J-1", "3F");
    // The place in this list becomes the job's 順番, here 1, and so sets the range of its row keys:
    // 10001 and up.
    Chosen({job});
    Master("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", 1, "材質名", "亜鉛");
    Master("拾い転送_材質変換", "材質名ＩＤ", 1, "拾い材質", " 亜鉛鉄板 ");
    // The material decides which weight column a reinforcement goes to: in the straight duct test
    // SS ends in FG, SUS in SUS補強 and 亜鉛ﾒｯｷ in 亜鉛縦補強.
    for (auto [id, name] : std::initializer_list<std::pair<double, const char*>>{
             {901, "SS"}, {902, "SUS"}, {903, "亜鉛ﾒｯｷ"}, {904, "亜鉛ﾄﾞﾌﾞ付"}, {905, "亜鉛"}})
      Master("Spec_補強_材質", "補強材質ＩＤ", id, "材質名", name);
    for (auto [id, name] : std::initializer_list<std::pair<double, const char*>>{
             {901, "ＦＧ"}, {902, "補強"}, {903, "縦補強"}, {904, "相ＦＧ"}}) {
      Master("Spec_補強名称", "補強ID", id, "補強名", name);
      // The weight lookup selects kinds by 転送名称, not by 補強名, so the word must be here too or the
      // weights would come out as 0.
      Exec("UPDATE Spec_補強名称 SET 転送名称 = ? WHERE 補強ID = ?", {name, id});
    }
  }

  // The id of a master row holding the name, added under a fresh id when the master lacks it.
  double Named(const std::string& table, const std::string& key, const std::string& column, const char* name) {
    // BINARY compares the exact text. Under a looser collation two words that differ in case, for
    // example, could share one id, and a case would then run with the other word.
    const db::Value id = Data_Con.Scalar("SELECT " + key + " FROM " + table + " WHERE " + column + " = ? COLLATE BINARY", {name});
    if (!id.IsNull()) return id.AsDouble();
    const double next = ++fresh;
    Master(table, key, next, column, name);
    return next;
  }
  // Like Named, for the joint methods. An added method has the same word as 工法名 and 拾い工法名, so a
  // test can name a duct end directly by its take-off word.
  double Method(const char* word) {
    const db::Value id = Data_Con.Scalar("SELECT 工法ＩＤ FROM 拾い転送_工法変換 WHERE 拾い工法名 = ? COLLATE BINARY", {word});
    if (!id.IsNull()) return id.AsDouble();
    const double next = ++fresh;
    Exec("INSERT INTO 拾い転送_工法変換 (工法ＩＤ, 工法名, 拾い工法名) VALUES (?, ?, ?)", {next, word, word});
    return next;
  }

  // Returns the new item's id. of_job 0 stands for the fixture's own job, because a default
  // argument cannot read the member job.
  double Add(const Square& s, double of_job = 0) {
    db::Transaction tr(Data_Con);  // one commit per item
    const double id = Kaku(of_job == 0 ? job : of_job, 0, 0, "SA", "1");
    const double shape = Square_Shape(s.shape, s.converted, s.kind, s.sizes, s.shown);
    Exec("UPDATE Data_角_単体設定 SET 形状名ID = ?, 板厚ＩＤ1 = ?, ﾀﾞｸﾄ材質ＩＤ = 1, 内貼ID = ?, ﾊｾﾞＩＤ = ?, ﾘﾌﾞＩＤ = ?, 数量 = ?, "
         "定尺板寸法ID = ?, 入力日付 = '2024-05-06' WHERE 入力ＩＤ = ?",
         {shape, Named("Spec_板厚", "板厚ＩＤ", "板厚名", s.thickness), Named("Spec_内貼", "内貼ID", "内貼名称", s.lining),
          Named("Spec_ﾊｾﾞ", "ﾊｾﾞID", "ﾊｾﾞ種類", s.seam), Named("Spec_ﾘﾌﾞ", "ﾘﾌﾞID", "ﾘﾌﾞ名称", s.rib), s.qty, s.sheet, id});
    // Tests count openings from none, so whatever rows the new item has are removed; a test that
    // needs openings inserts its own.
    Exec("DELETE FROM Data_角_開口 WHERE 入力ＩＤ = ?", {id});
    Exec("UPDATE Data_角_㎡数 SET ㎡数 = ?, ﾌﾟﾗｽﾞﾏ㎡数 = ? WHERE 入力ＩＤ = ?", {s.area, s.plasma, id});
    // A column name cannot be bound to a question mark, so it is joined into the statement; the
    // value is still bound.
    for (const auto& [c, v] : s.size) Exec("UPDATE Data_角_ｻｲｽﾞ SET " + c + " = ? WHERE 入力ＩＤ = ?", {v, id});
    Exec("UPDATE Data_角_ｻｲｽﾞ SET Sita1 = ? WHERE 入力ＩＤ = ?", {s.sita, id});
    // Ends are counted from 0 in the array and from 1 in the columns: ends[2] goes to 3工法ID.
    for (int e = 0; e < 4; ++e)
      Exec("UPDATE Data_角_接続口 SET [" + std::to_string(e + 1) + "工法ID] = ? WHERE 入力ＩＤ = ?", {Method(s.ends[e]), id});
    tr.Commit();
    return id;
  }
  // Adds a row on each call and replaces nothing: two calls with the same kind and material leave
  // two rows, whose weights the lookup sums.
  static void Steel(double id, double kind, double material, double kg) {
    Exec("INSERT INTO Data_角_補強 (入力ＩＤ, 補強ID, 鋼材材質ID, 重量) VALUES (?, ?, ?, ?)", {id, kind, material, kg});
  }
  // The build as the form's load runs it; it must succeed.
  static std::vector<std::vector<db::Value>> Kyoita_Rows(double id) {
    db::Recordset rs;
    // Sorted by rowid, the rows come in the order they were inserted, so a test can compare them
    // by index.
    rs.Open(Data_Con, "SELECT サイズW, サイズH, 数量, m数, 階, 系統 FROM 拾い転送_共板FG WHERE 入力ＩＤ = ? ORDER BY rowid", {id});
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs[0].Get(), rs[1].Get(), rs[2].Get(), rs[3].Get(), rs[4].Get(), rs[5].Get()});
    return rows;
  }

  double job = 0;
  double fresh = 9000;
};

// One straight duct, every column of its row worked out from the rules.
TEST_F(TakeoffSquareTest, AStraightDuctRowColumnByColumn) {
  Square s;
  s.lining = "25t";
  s.rib = "ﾘﾌﾞ有";
  s.area = 1.999;         // cut to 1.99
  s.plasma = 1.9999999;   // within the allowance of 2.00
  const double id = Add(s);
  Steel(id, 901, 901, 0.5);    // ＦＧ in SS: 0.5 + 0.732 = 1.232 kg, up to 1.24, × 2 pieces
  Steel(id, 901, 901, 0.732);
  Steel(id, 902, 902, 1.2305);  // 補強 in SUS: 1.2305 stays 1.23, × 2
  Steel(id, 903, 903, 0.4);     // 縦補強 in 亜鉛ﾒｯｷ: 0.4 × 2
  Steel(id, 904, 901, 0.3);     // 相ＦＧ: 0.3 × 2
  for (int i = 0; i < 3; ++i)
    Exec("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面) VALUES (?, 1)", {id});
  Exec("UPDATE Data_角_単体設定 SET 開口ﾌﾗｸﾞ = -1 WHERE 入力ＩＤ = ?", {id});
  Build();

  auto r = Base_Row(id);
  ASSERT_FALSE(r->rs.Eof());
  // Null reads as a word no column holds, so that an expected Null cannot be mistaken for an empty
  // text.
  const auto text = [&](const char* c) { return (*r)[c].AsString("<null>"); };
  // Null reads as -999, so the many checks for 0 below fail on a column left Null.
  const auto num = [&](const char* c) { return (*r)[c].AsDouble(-999); };
  EXPECT_EQ(text("見積選択"), "-1");
  EXPECT_EQ(num("通し番号"), 10001);  // 順番 1 × 10000 + row 1
  EXPECT_EQ(text("形状名"), "角ﾀﾞｸﾄ");
  EXPECT_EQ(text("拾い形状名"), "角ダクト㎡");
  EXPECT_EQ(text("形状分類名"), "角ダクト");
  EXPECT_EQ(text("入力分類"), "プラズマ");
  EXPECT_EQ(text("材質分岐"), "0");
  EXPECT_EQ(num("複数登録"), 1);
  EXPECT_DOUBLE_EQ(num("㎡数"), 1.99);
  EXPECT_DOUBLE_EQ(num("プラズマ㎡数"), 2.00);
  EXPECT_EQ(num("Kg数"), 0);
  // The item's material is 亜鉛; the row has the word that 拾い転送_材質変換 gives for it, trimmed.
  EXPECT_EQ(text("材質"), "亜鉛鉄板");
  EXPECT_EQ(num("数量"), 2);
  EXPECT_EQ(text("計算数量"), "<null>");
  EXPECT_EQ(text("現場名"), "東京ビル");
  EXPECT_EQ(text("階"), "3F");
  EXPECT_EQ(text("単品番号"), "SA - 1");
  EXPECT_EQ(text("系統"), "給気");
  EXPECT_EQ(text("板厚"), "0.8");
  EXPECT_EQ(text("板厚基準"), "低圧");
  EXPECT_EQ(text("工法"), "共板");
  EXPECT_EQ(num("サイズ1"), 500);
  EXPECT_EQ(num("サイズ2"), 1820);
  EXPECT_EQ(num("サイズ3"), 300);
  EXPECT_EQ(text("サイズ4"), "<null>");
  // The lining was entered as 25t in narrow characters and is saved in wide ones.
  EXPECT_EQ(text("内貼"), "２５ｔ");
  EXPECT_EQ(text("リブ種類"), "ﾘﾌﾞ有");
  EXPECT_EQ(text("ハゼ種類"), "ﾎﾞﾀﾝ");
  // The weight is rounded up per piece and then multiplied: 1.232 becomes 1.24, and × 2 gives
  // 2.48. Multiplying first would give 2.464 and round up to 2.47.
  EXPECT_DOUBLE_EQ(num("FG"), 2.48);
  EXPECT_EQ(num("SUSFG"), 0);
  EXPECT_EQ(num("亜鉛FG"), 0);
  EXPECT_EQ(num("補強"), 0);
  EXPECT_DOUBLE_EQ(num("SUS補強"), 2.46);
  EXPECT_EQ(num("亜鉛補強"), 0);
  EXPECT_EQ(num("縦補強"), 0);
  EXPECT_EQ(num("SUS縦補強"), 0);
  EXPECT_DOUBLE_EQ(num("亜鉛縦補強"), 0.8);
  EXPECT_DOUBLE_EQ(num("相FG"), 0.6);
  EXPECT_EQ(text("タイロット"), "<null>");
  EXPECT_EQ(num("ボックスペンキ㎡"), 0);
  EXPECT_EQ(num("ボックスペンキ㎡（プラズマ）"), 0);
  EXPECT_EQ(text("日付"), "2024-05-06");
  EXPECT_EQ(num("開口数"), 6);  // 3 openings × 2 pieces
  EXPECT_EQ(text("数量表示"), "㎡数");
  for (const char* c : {"排煙ダクトシール㎡", "排煙ダクトシール㎡(プラズマ)", "ダクトシール㎡", "ダクトシール㎡（プラズマ）", "特殊ダクトシール㎡",
                        "特殊ダクトシール㎡（プラズマ）", "三井ハゼ㎡", "三井ハゼ㎡（プラズマ）"})
    EXPECT_EQ(num(c), 0) << c;
  // Rib areas from the unrounded areas: Int(1.999 × 2 × 100 + 0.009) = Int(399.809) gives 3.99, and
  // Int(1.9999999 × 2 × 100 + 0.009) = Int(400.00898) gives 4.00.
  EXPECT_DOUBLE_EQ(num("リブ㎡"), 3.99);
  EXPECT_DOUBLE_EQ(num("リブ㎡（プラズマ）"), 4.00);
  // 角ダクト㎡: 高所, 材質, 板厚, 工法, 面積, 工法分類 shown.
  const char* flags[] = {"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示", "工法_表示",
                         "はぜ_表示", "内貼_表示", "リブ_表示", "寸度_表示", "面積_表示", "工法分類_表示"};
  const char* expected[] = {"-1", "0", "0", "-1", "-1", "-1", "0", "0", "0", "0", "-1", "-1"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(text(flags[i]), expected[i]) << flags[i];
  // The four ends are 共板, which is not 共板FG, so there is no joint row.
  EXPECT_TRUE(Kyoita_Rows(id).empty());
}

// Which items make a row and under which take-off name.
TEST_F(TakeoffSquareTest, TheAngleFiltersTheDashAndTheStandardSheetNames) {
  struct Case {
    const char* what;
    db::Value converted;
    db::Value sita;
    db::Value sheet;
    std::optional<std::string> name;  // none: no row
  };
  // Both limits belong to the accepted range: 85 to 95 for the 90° elbow and 43 to 50 for the 45°
  // one, with the cases 0.1 outside making no row. For 定尺 the sheet id picks the name: 3 gives
  // 定尺６巾, 2 gives 定尺４巾, and 1 or Null gives 短管.
  const Case cases[] = {
      {"90° at 84.9", "90°エルボ", 84.9, 1, std::nullopt},
      {"90° at 85", "90°エルボ", 85, 1, "90°エルボ"},
      {"90° at 95", "90°エルボ", 95, 1, "90°エルボ"},
      {"90° at 95.1", "90°エルボ", 95.1, 1, std::nullopt},
      {"45° at 42.9", "45°エルボ", 42.9, 1, std::nullopt},
      {"45° at 43", "45°エルボ", 43, 1, "45°エルボ"},
      {"45° at 50", "45°エルボ", 50, 1, "45°エルボ"},
      {"45° at 50.1", "45°エルボ", 50.1, 1, std::nullopt},
      {"dash", "-", 0, 1, std::nullopt},
      {"dash with blanks", " - ", 0, 1, std::nullopt},
      {"no converted name", db::Null, 0, 1, std::nullopt},
      {"empty converted name", "", 0, 1, ""},
      {"定尺 sheet 3", "定尺", 0, 3, "定尺６巾"},
      {"定尺 sheet 2", "定尺", 0, 2, "定尺４巾"},
      {"定尺 sheet 1", "定尺", 0, 1, "短管"},
      {"定尺 without a sheet", "定尺", 0, db::Null, "短管"},
  };
  int n = 0;
  std::vector<double> ids;
  for (const Case& c : cases) {
    Square s;
    // Add hands the converted name to Square_Shape together with the shape name, so each case has
    // a shape name of its own to keep its conversion apart from the others.
    s.shape = "試験形状" + std::to_string(++n);
    s.converted = c.converted;
    s.sita = c.sita;
    s.sheet = c.sheet;
    ids.push_back(Add(s));
  }
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    auto r = Base_Row(ids[i]);
    // Checked in both directions: a row that should be missing fails as much as a missing one. The
    // name is then read only where there is a row.
    EXPECT_EQ(!r->rs.Eof(), cases[i].name.has_value());
    if (!r->rs.Eof() && cases[i].name) EXPECT_EQ((*r)["拾い形状名"].AsString(), *cases[i].name);
  }
}

// The joint-method class from the four ends, and a 共板FG row per 共板FG end with that end's size.
TEST_F(TakeoffSquareTest, JointClassesAndTheirKyoitaFGRows) {
  struct Case {
    const char* what;
    std::array<const char*, 4> ends;
    std::map<std::string, double> size;
    const char* method;
    std::vector<std::vector<double>> rows;  // W, H, m数
  };
  // FG at one end decides the class even with メッツ at another, and an end of 共板FG alone still
  // counts as 共板. Ends 3 and 4 both take W3 and H3, which is why the W4 of 900 must not show up. A
  // W2 of 0 sends end 2 back to W1 and H1 together: the row has 300, not the H2 of 250.
  const Case cases[] = {
      {"FG wins over メッツ, end 3 is 共板FG", {"共板", "FG", "共板FG", "メッツ"}, {{"W1", 400}, {"H1", 200}, {"W3", 350}, {"H3", 150}},
       "ＦＧ", {{350, 150, 1.0}}},
      {"共板FG at end 1 alone", {"共板FG", "共板", "共板", "共板"}, {{"W1", 500}, {"H1", 300}}, "共板", {{500, 300, 1.6}}},
      {"end 2 without its size takes W1 H1", {"共板", "共板FG", "共板", "共板"}, {{"W1", 500}, {"H1", 300}, {"W2", 0}, {"H2", 250}},
       "共板", {{500, 300, 1.6}}},
      {"end 2 with its size", {"共板", "共板FG", "共板", "共板"}, {{"W1", 500}, {"H1", 300}, {"W2", 400}, {"H2", 250}}, "共板",
       {{400, 250, 1.3}}},
      {"end 4 takes W3 H3", {"共板", "共板", "共板", "共板FG"}, {{"W1", 500}, {"H1", 300}, {"W3", 200}, {"H3", 100}, {"W4", 900}},
       "共板", {{200, 100, 0.6}}},
      {"メッツ", {"共板", "メッツ", "共板", "共板"}, {{"W1", 500}, {"H1", 300}}, "メッツ", {}},
  };
  int n = 0;
  std::vector<double> ids;
  for (const Case& c : cases) {
    Square s;
    s.shape = "試験形状" + std::to_string(++n);
    s.ends = c.ends;
    // Replaces the default sizes as a whole, so L1 is not written for these items.
    s.size = c.size;
    // Three pieces show that m数 is for one piece: 500 and 300 give 1.6, not 4.8, and the 3 stands
    // in 数量.
    s.qty = 3;
    ids.push_back(Add(s));
  }
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(Base_Row(ids[i])->rs["工法"].AsString(), cases[i].method);
    const auto rows = Kyoita_Rows(ids[i]);
    // Stops the test on a wrong row count, as the loop below indexes both lists with the same k.
    ASSERT_EQ(rows.size(), cases[i].rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k][0].AsDouble(), cases[i].rows[k][0]);
      EXPECT_EQ(rows[k][1].AsDouble(), cases[i].rows[k][1]);
      EXPECT_EQ(rows[k][2].AsDouble(), 3);
      EXPECT_DOUBLE_EQ(rows[k][3].AsDouble(), cases[i].rows[k][2]);  // (W + H) × 2 / 1000
      EXPECT_EQ(rows[k][4].AsString(), "3F");
      EXPECT_EQ(rows[k][5].AsString(), "給気");
    }
  }
}

// Seam words by thickness, the 三井 areas from the unrounded areas, and the round short pipe.
TEST_F(TakeoffSquareTest, SeamWordsAndTheRoundShortPipe) {
  struct Case {
    const char* what;
    const char* seam;
    const char* thickness;
    const char* word;
    double mitsui;  // 三井ハゼ㎡ for area 1.234 × 2
  };
  // The thickness changes the outcome for two seams: the spot weld reads ＢＰ at 1.2 and 溶接 at 1.6,
  // and 三井 keeps its word at 1.6 but has no 三井 area there.
  const Case cases[] = {
      {"spot weld at 1.2", "ｽﾎﾟｯﾄ溶接", "1.2", "ＢＰ", 0},
      {"spot weld at 1.6", "ｽﾎﾟｯﾄ溶接", "1.6", "溶接", 0},
      {"三井 at 1.6", "三井", "1.6", "三井", 0},
      {"三井 at 0.8", "三井", "0.8", "三井", 2.468},
      {"BP", "BP", "0.8", "ＢＰ", 0},
  };
  int n = 0;
  std::vector<double> ids;
  for (const Case& c : cases) {
    Square s;
    s.shape = "試験形状" + std::to_string(++n);
    s.seam = c.seam;
    s.thickness = c.thickness;
    // With 1.234 the uncut product 2.468 differs from 2.46, which an area cut to 1.23 beforehand
    // would give.
    s.area = s.plasma = 1.234;
    ids.push_back(Add(s));
  }
  // One shape entered at two thicknesses: 1.6 makes it a 直管 measured by length, 1.0 a ニップル
  // measured by area with 計算数量 left Null.
  Square pipe;
  pipe.shape = "丸短管";
  pipe.converted = "短管";
  pipe.thickness = "1.6";
  pipe.qty = 3;
  pipe.size = {{"L1", 1820}};
  const double thick = Add(pipe);
  pipe.thickness = "1.0";
  const double thin = Add(pipe);
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    auto r = Base_Row(ids[i]);
    EXPECT_EQ((*r)["ハゼ種類"].AsString(), cases[i].word);
    EXPECT_DOUBLE_EQ((*r)["三井ハゼ㎡"].AsDouble(), cases[i].mitsui);
    EXPECT_DOUBLE_EQ((*r)["三井ハゼ㎡（プラズマ）"].AsDouble(), cases[i].mitsui);
  }
  auto r = Base_Row(thick);
  EXPECT_EQ(r->rs["拾い形状名"].AsString(), "直管");
  EXPECT_DOUBLE_EQ(r->rs["計算数量"].AsDouble(), 5.46);  // 1820 / 1000 × 3
  EXPECT_EQ(r->rs["数量表示"].AsString(), "L1×数量");
  auto t = Base_Row(thin);
  EXPECT_EQ(t->rs["拾い形状名"].AsString(), "ニップル");
  EXPECT_EQ(t->rs["数量表示"].AsString(), "㎡数");
  EXPECT_TRUE(t->rs["計算数量"].IsNull());
}

// The sizes by pattern, and the display flags by converted name (box paint for the box shapes).
TEST_F(TakeoffSquareTest, SizesByPatternAndFlagsByName) {
  // The values differ from one another, so a size taken from the wrong column shows up as a wrong
  // number.
  const std::map<std::string, double> size = {{"W1", 500}, {"H1", 300}, {"L1", 1000}, {"R1", 150}, {"W2", 450},
                                              {"H2", 250}, {"W3", 420}, {"H3", 220}, {"F1", 50},   {"F2", 40},
                                              {"F3", 30}};
  struct Case {
    const char* pattern;
    // An entry without a value expects no size in that place; {} expects none in the four.
    std::array<std::optional<double>, 4> sizes;
  };
  // A dash in the pattern leaves its place empty and the later sizes do not move up. A joined pair
  // gives one size, here the smaller: 40 from F1 50 and F2 40, 420 from W2 450 and W3 420. The
  // last case shows that the pattern is matched with its case: in small letters it gives no sizes.
  const Case cases[] = {
      {"特殊", {}},
      {"消音エルボボックス", {580, 490, 300, std::nullopt}},  // 500 + 50 + 30; 450 + 40 > 420 + 30
      {"W1_L1_H1", {500, 1000, 300, std::nullopt}},
      {"W1_H1_L1_R1", {500, 300, 1000, 150}},
      {"W1", {500, std::nullopt, std::nullopt, std::nullopt}},
      {"W1_-_H1_F1F2", {500, std::nullopt, 300, 40}},
      {"W1_-_H1", {500, std::nullopt, 300, std::nullopt}},
      {"W1_W2", {500, 450, std::nullopt, std::nullopt}},
      {"W1_W3_W2", {500, 420, 450, std::nullopt}},
      {"W1_-_F1_L1", {500, std::nullopt, 50, 1000}},
      {"W1_-_W2W3", {500, std::nullopt, 420, std::nullopt}},
      {"w1_l1_h1", {}},
  };
  int n = 0;
  std::vector<double> ids;
  for (const Case& c : cases) {
    Square s;
    s.shape = "試験形状" + std::to_string(++n);
    s.sizes = c.pattern;
    s.size = size;
    ids.push_back(Add(s));
  }
  struct Flags {
    const char* shape;
    const char* converted;
    const char* flags;  // 高所 防振 仕上 材質 板厚 工法 はぜ 内貼 リブ 寸度 面積 工法分類
    // Expected ボックスペンキ㎡. The check below also takes 0 here as the sign that the plasma paint is 0;
    // otherwise it expects 1.5 × 2 = 3.0.
    double paint;
  };
  // The whole converted name counts, not a part of it: 消音エルボ shows seam, lining and area, while
  // plain エルボ shows none of them. Paint is expected for the two box shapes and is 0 for the rest.
  const Flags flag_cases[] = {
      {"試験定尺", "定尺", "TTFTTTFFFFTT", 0},        {"試験角丸", "角丸", "TTFTTTFFFFTT", 0},
      {"試験勾配", "勾配角ダクト㎡", "TFFTTTFFFFTT", 0}, {"6面ﾎﾞｯｸｽ", "６面ボックス", "TTTTTFTTFFTT", 2.5},
      {"5面ﾎﾞｯｸｽ", "５面ボックス", "TTTTTFTTFFTT", 2.5}, {"試験消音", "消音エルボ", "TTTTTTTTFFTT", 0},
      {"試験ガラリ", "ガラリ", "TTTTTTTTFFTT", 0},      {"試験他", "エルボ", "TTTTTFFFFFFF", 0},
  };
  std::vector<double> flag_ids;
  for (const Flags& c : flag_cases) {
    Square s;
    s.shape = c.shape;
    s.converted = c.converted;
    s.area = 1.25;  // box paint 1.25 × 2 pieces
    s.plasma = 1.5;
    flag_ids.push_back(Add(s));
  }
  Build();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].pattern);
    auto r = Base_Row(ids[i]);
    Expect_Sizes(*r, cases[i].sizes);
  }
  // Must stay in the order of the letters in Flags::flags, since letter k is compared with column
  // k.
  const char* columns[] = {"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示", "工法_表示",
                           "はぜ_表示", "内貼_表示", "リブ_表示", "寸度_表示", "面積_表示", "工法分類_表示"};
  for (std::size_t i = 0; i < std::size(flag_cases); ++i) {
    SCOPED_TRACE(flag_cases[i].converted);
    auto r = Base_Row(flag_ids[i]);
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ((*r)[columns[k]].AsString(), flag_cases[i].flags[k] == 'T' ? "-1" : "0") << columns[k];
    EXPECT_DOUBLE_EQ((*r)["ボックスペンキ㎡"].AsDouble(), flag_cases[i].paint);
    EXPECT_DOUBLE_EQ((*r)["ボックスペンキ㎡（プラズマ）"].AsDouble(), flag_cases[i].paint == 0 ? 0 : 3.0);
  }
}

// Two chosen jobs: each job's rows keyed in its own ten thousand, whatever order the items came in.
TEST_F(TakeoffSquareTest, TheOrderKeyGroupsTheRowsByJob) {
  // Chosen as the second job, so its 順番 is 2 and its keys start above 20000.
  const double second = New_Job(0, "大阪ビル");
  Chosen({job, second});
  Square s;
  // A braced list is evaluated from left to right, so the items are entered alternately, the
  // second job's first; keys that followed the order of entry would mix the jobs.
  const std::vector<double> ids = {Add(s, second), Add(s, job), Add(s, second), Add(s, job)};
  Build();
  std::set<double> keys;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const double key = Base_Row(ids[i])->rs["通し番号"].AsDouble();
    keys.insert(key);
    // Places 1 and 3 of ids were added to the first job.
    const bool of_first = i % 2 == 1;
    EXPECT_GT(key, of_first ? 10000 : 20000);
    EXPECT_LT(key, of_first ? 20000 : 30000);
  }
  // The ranges alone would accept two rows of a job with the same key; the set shows that the four
  // differ.
  EXPECT_EQ(keys.size(), 4u);
}

// A value a row cannot do without, or a row the table refuses: the build stops at that item, the user is
// told of which item and what, and the rows of the items before it are kept.
TEST_F(TakeoffSquareTest, AFailedRowStopsTheBuildKeepingTheRowsBeforeItAndNamesTheItem) {
  Square s;
  const double first = Add(s);
  // Entered after the good item, so that there is a saved row to keep when the build stops here.
  const double empty = Add(s);
  Exec("UPDATE Data_角_単体設定 SET 数量 = NULL WHERE 入力ＩＤ = ?", {empty});
  // The reply to the error box has to be in place before the build that shows it.
  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  EXPECT_FALSE(Takeoff_Make_Rows());
  const std::string shown = dialogs.Transcript().back().prompt;
  // The message must name the failing item by its id and, in the next check, the column that had
  // no value.
  EXPECT_NE(shown.find("入力ID " + vb::CStr(empty)), std::string::npos) << shown;
  EXPECT_NE(shown.find("数量"), std::string::npos) << shown;
  EXPECT_EQ(Base_Rows(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 入力ID FROM 拾い転送_Base").AsDouble(), first);
  const int64_t joints_of_first = Count("拾い転送_共板FG");

  // An item without its entry date: the working table refuses the row.
  Exec("UPDATE Data_角_単体設定 SET 数量 = 1, 入力日付 = NULL WHERE 入力ＩＤ = ?", {empty});
  // Without this the row of the first build would still be there, and a count of 1 would not show
  // that the second build made it again.
  Exec("DELETE FROM 拾い転送_Base");  // as the take-off form empties them before each build
  Exec("DELETE FROM 拾い転送_共板FG");
  dialogs.Answer(vb::vbOK, std::nullopt, "拾い転送エラー");
  EXPECT_FALSE(Takeoff_Make_Rows());
  EXPECT_EQ(Base_Rows(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 入力ID FROM 拾い転送_Base").AsDouble(), first);
  // The refused row brought none of its joint rows either.
  EXPECT_EQ(Count("拾い転送_共板FG"), joints_of_first);
}

// The lookups on their own: weights by transfer name and material, by kind 1, the opening count.
TEST_F(TakeoffSquareTest, TheWeightAndOpeningLookups) {
  Square s;
  const double id = Add(s);
  Steel(id, 901, 901, 1.5);
  Steel(id, 901, 901, 0.25);
  // Starting values the lookup would not produce, so the checks show what it wrote: kg must be
  // overwritten even when nothing is found, material must be left alone.
  double kg = -1;
  std::string material = "前";
  HokyoKg_M(id, kg, material, "ＦＧ");
  EXPECT_EQ(kg, 1.75);
  EXPECT_EQ(material, "SS");
  material = "前";
  HokyoKg_M(id, kg, material, "縦補強");
  EXPECT_EQ(kg, 0);
  EXPECT_EQ(material, "前");
  // FGKg_M goes by the kind's id, 1, and not by its transfer name. The two ＦＧ rows of kind 901
  // therefore stay out of its sum, which is 2 and not 3.75.
  Master("Spec_補強名称", "補強ID", 1, "補強名", "FG");
  Steel(id, 1, 902, 2);
  FGKg_M(id, kg, material);
  EXPECT_EQ(kg, 2);
  EXPECT_EQ(material, "SUS");
  EXPECT_EQ(開口数_M(id), 0);
  Exec("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面) VALUES (?, 1), (?, 2)", {id, id});
  // Counts the rows themselves: the item has 2 pieces, yet the result is 2. The multiplication by
  // pieces belongs to the row's 開口数.
  EXPECT_EQ(開口数_M(id), 2);
}

}  // namespace
}  // namespace mrx6
