#include "mrx6/transfers/takeoff_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <unistd.h>

#include "mrx6/common/settings_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/transfers/takeoff_fixture.h"
#include "mrx6/transfers/tovan_f_entry.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using Columns = std::map<std::string, db::Value>;

// The flags of a row: "T" true, "F" false, "-" empty, in the order 高所 防振 仕上 材質 板厚 工法 はぜ 内貼 リブ 寸度 面積
// 工法分類.
Columns Flags(const char* f) {
  const char* names[] = {"高所_表示", "防振_表示", "仕上_表示", "材質_表示", "板厚_表示", "工法_表示",
                         "はぜ_表示", "内貼_表示", "リブ_表示", "寸度_表示", "面積_表示", "工法分類_表示"};
  Columns c;
  for (int i = 0; i < 12; ++i) c[names[i]] = f[i] == 'T' ? db::Value("-1") : f[i] == 'F' ? db::Value("0") : db::Null;
  return c;
}
Columns With(Columns a, const Columns& b) {
  for (const auto& [k, v] : b) a[k] = v;
  return a;
}

// One estimate line from its fields by number, the others empty: the running number, 52 fields, CR LF.
std::string Line(int number, const std::map<int, std::string>& fields) {
  std::string s = std::to_string(number);
  for (int f = 1; f <= 52; ++f) {
    const auto it = fields.find(f);
    s += "," + (it == fields.end() ? std::string() : it->second);
  }
  return s + "\r\n";
}
std::map<int, std::string> Head(std::map<int, std::string> f, const std::string& kind = "角ダクト") {
  f[1] = "全域", f[2] = "SA", f[3] = "3F", f[4] = "一般", f[5] = kind;
  return f;
}

class TakeoffFileTest : public testing::TakeoffTest {
 protected:
  void SetUp() override {
    TakeoffTest::SetUp();
    // The user's home of the test, without a user-dirs.dirs: the documents folder is ~/Documents.
    ::setenv("HOME", (dir / "user").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "user" / ".config").c_str(), 1);
    fs::create_directories(dir / "user" / "Documents");
    Tovan_F_Install();
  }
  void TearDown() override {
    TakeoffTest::TearDown();
    ::unsetenv("XDG_CONFIG_HOME");
  }
  fs::path Folder() const { return dir / "user" / "Documents" / "TovanData"; }

  // The take-off form opened without chosen jobs (an empty list), then given the rows.
  Tovan_F_Entry& Open() {
    dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
    Tovan_F->Show();
    return static_cast<Tovan_F_Entry&>(*Tovan_F);
  }
  static void Base(const Columns& c) {
    static double key = 10000;
    std::string cols = "通し番号", marks = "?";
    std::vector<db::Value> values = {++key};
    for (const auto& [k, v] : c) cols += ", [" + k + "]", marks += ", ?", values.push_back(v);
    if (!c.count("日付")) cols += ", 日付", marks += ", '2024-05-06'";
    Exec("INSERT INTO 拾い転送_Base (" + cols + ") VALUES (" + marks + ")", values);
  }
  // 転送 with the name: the message it gives and the file's text (empty when none).
  std::string Send(Tovan_F_Entry& f, const std::string& name, const char* title = "確認") {
    f.TB_FileName.Text = name;
    dialogs.Answer(vb::vbOK, std::nullopt, title);
    f.CB_Send.UserClick();
    const fs::path file = Folder() / (name + ".txt");
    return fs::exists(file) ? vb::FromCP932(vb::ReadFileBytes(file)) : std::string();
  }
  // The one estimate line a single row gives (line 2 of the file).
  std::string Only_Line(Tovan_F_Entry& f, const Columns& row) {
    Exec("DELETE FROM 拾い転送_Base");
    Base(row);
    f.Make_ListTovan();
    const std::string text = Send(f, "t");
    const auto first = text.find("\r\n");
    return first == std::string::npos ? "" : text.substr(first + 2);
  }
};

// The rows of a small take-off: a secondary 補強, a three-part round Y-pipe, a row given twice, a
// 定尺 row, their totals in two groups, one flange row and the area class of the 定尺 row.
class TakeoffGoldenTest : public TakeoffFileTest {
 protected:
  void SetUp() override {
    TakeoffFileTest::SetUp();
    f = &Open();
    const Columns common = {{"見積選択", "-1"}, {"現場名", "東京ビル"}, {"系統", "SA"}, {"階", "3"}};
    Base(With(common, {{"入力ID", 10001}, {"入力分類", "副資材"}, {"形状名", "補強"}, {"拾い形状名", "補強"},
                       {"形状分類名", "角ダクト"}, {"複数登録", 1}, {"Kg数", 3.69}, {"材質", "亜鉛"}, {"数量", 3},
                       {"数量表示", "計Kg数"}, {"FG", 0.84}}));
    Base(With(With(common, Flags("TTTTT-------")),
              {{"入力ID", 10002}, {"入力分類", "副資材"}, {"形状名", "丸_RTY"}, {"拾い形状名", "Ｙ管片落管45°エルボ"},
               {"形状分類名", "丸ダクト"}, {"複数登録", 3}, {"材質", "亜鉛"}, {"数量", 1}, {"数量表示", "個数"},
               {"板厚基準", "K"}, {"サイズ1", 300}, {"サイズ2", 250}, {"サイズ3", 200}}));
    Base(With(With(common, Flags("TTTTTFFFFFFF")),
              {{"入力ID", 3}, {"入力分類", "プラズマ"}, {"形状名", "試験ｴﾙﾎﾞ"}, {"拾い形状名", "90°エルボ"},
               {"形状分類名", "角ダクト"}, {"複数登録", 2}, {"材質", "ＳＵＳ"}, {"板厚", "1.6"}, {"板厚基準", "K"},
               {"工法", "ＦＧ"}, {"数量", 2}, {"㎡数", 0.5}, {"プラズマ㎡数", 0.6}, {"数量表示", "個数"}, {"FG", 2.456},
               {"リブ㎡", 0.5}, {"リブ㎡（プラズマ）", 0.6}}));
    Square_Shape("試験直管", "定尺", "角ダクト", "W1_L1_H1", "ダクト㎡");
    Base(With(With(common, Flags("TTFTTTFFFFTT")),
              {{"入力ID", 4}, {"入力分類", "プラズマ"}, {"形状名", "試験直管"}, {"拾い形状名", "定尺"},
               {"形状分類名", "角ダクト"}, {"複数登録", 1}, {"材質", "亜鉛"}, {"板厚", "0.8"}, {"板厚基準", "K"},
               {"工法", "共板"}, {"数量", 2}, {"㎡数", 0.84}, {"プラズマ㎡数", 0.9}, {"数量表示", "ダクト㎡"},
               {"補強", 1.999}, {"縦補強", 2.4599}}));
    Exec("INSERT INTO 拾い転送_共板FG (入力ＩＤ, 階, 系統, サイズW, サイズH, 数量, m数) VALUES (4, '3', 'SA', 500, 300, 2, 1.6)");
    f->Make_ListTovan();
  }
  // The file the fixture gives: the area basis, "1㎡以下を1㎡に変更", the area classes.
  static std::string Expected(bool plasma, bool to_one, bool classes) {
    std::string s = "東京ビル\r\n";
    s += Line(1, Head({{6, "補強"}, {12, "3.69"}}));
    const std::map<int, std::string> y = Head({{12, "1"}, {13, "５ｍ以下"}, {14, "なし"}, {15, "なし"}, {16, "亜鉛"},
                                               {17, "K"}, {51, "0"}},
                                              "丸ダクト");
    s += Line(2, With3(y, {{6, "Ｙ管"}, {7, "300"}, {9, "200"}}));
    s += Line(3, With3(y, {{6, "片落管"}, {7, "300"}, {8, "250"}}));
    s += Line(4, With3(y, {{6, "45°エルボ"}, {7, "200"}}));
    // ＳＵＳ at 1.6: "１．５ＳＵＳ" and thickness 1.5; 2 pieces × 0.5 (or 0.6) ㎡.
    const std::map<int, std::string> e = Head({{6, "90°エルボ"}, {12, "2"}, {13, "５ｍ以下"}, {14, "なし"}, {15, "なし"},
                                               {16, "１．５ＳＵＳ"}, {17, "K"}, {50, "1.5"}, {51, plasma ? "1.2" : "1"}});
    s += Line(5, e);
    s += Line(6, e);
    if (!plasma && to_one) {
      s += "7,全域,SA,3F,一般,角ダクト,定尺,亜鉛,共板,K,0.8,,2,５ｍ以下,なし,,亜鉛,K,共板," + std::string(31, ',') +
           "0.8,2,全共板\r\n";
    } else {
      // Without the option the area stays 0.84 (or 0.9): 2 pieces give 1.68 (1.8).
      const std::string q = to_one ? "2" : plasma ? "1.8" : "1.68";
      s += Line(7, Head({{6, "定尺"}, {7, "亜鉛"}, {8, "共板"}, {9, "K"}, {10, "0.8"}, {12, q}, {13, "５ｍ以下"}, {14, "なし"},
                         {16, "亜鉛"}, {17, "K"}, {18, "共板"}, {50, "0.8"}, {51, q}, {52, "全共板"}}));
    }
    // Totals of the square rows: FG 2.456 → 2.45, 補強 1.999 → 2, リブ by the basis, 縦補強 2.4599 → 2.46; then of
    // the secondary rows, FG 0.84.
    s += Line(8, Head({{6, "ＦＧ"}, {12, "2.45"}}));
    s += Line(9, Head({{6, "補強"}, {12, "2"}}));
    s += Line(10, Head({{6, "リブ"}, {12, plasma ? "0.6" : "0.5"}, {51, plasma ? "0.6" : "0.5"}}));
    s += Line(11, Head({{6, "縦補強"}, {12, "2.46"}}));
    s += Line(12, Head({{6, "ＦＧ（副資材）"}, {12, "0.84"}}));
    s += Line(13, Head({{6, "共板フランジ"}, {7, "500"}, {9, "300"}, {12, "2"}, {51, "1.6"}}));
    if (classes) s += Line(14, Head({{6, "１．０㎡以下"}, {12, "2"}}));
    return s;
  }
  static std::map<int, std::string> With3(std::map<int, std::string> a, const std::map<int, std::string>& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  }
  Tovan_F_Entry* f = nullptr;
};

TEST_F(TakeoffGoldenTest, TheFileByteForByteWithTheOptionsOn) {
  f->OB_M2[0].UserClick();
  f->CK_M2Up.Value = vb::vbChecked;
  f->CK_M2_App.Value = vb::vbChecked;
  EXPECT_EQ(Send(*f, "東京ビル"), Expected(false, true, true));
  EXPECT_EQ(f->TB_FileName.Text.get(), "");
  // CP932 without a byte-order mark.
  const std::string bytes = vb::ReadFileBytes(Folder() / "東京ビル.txt");
  EXPECT_EQ(bytes.substr(0, 8), vb::ToCP932("東京ビル"));
}

TEST_F(TakeoffGoldenTest, TheFileOnThePlasmaBasis) {
  f->OB_M2[1].UserClick();
  f->CK_M2Up.Value = vb::vbChecked;
  f->CK_M2_App.Value = vb::vbChecked;
  EXPECT_EQ(Send(*f, "東京ビル"), Expected(true, true, true));
}

TEST_F(TakeoffGoldenTest, TheFileWithTheOptionsOff) {
  f->OB_M2[0].UserClick();
  f->CK_M2Up.Value = vb::vbUnchecked;
  f->CK_M2_App.Value = vb::vbUnchecked;
  EXPECT_EQ(Send(*f, "東京ビル"), Expected(false, false, false));
  // No chosen row: line 1 alone; the old file is replaced whole.
  f->CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(Send(*f, "東京ビル"), "東京ビル\r\n");
}

// The rules of a take-off line, one row at a time: floor words, material and seam words by thickness,
// the area option, the quantity kinds.
TEST_F(TakeoffFileTest, TheRulesOfATakeoffLine) {
  Tovan_F_Entry& f = Open();
  f.OB_M2[0].UserClick();
  f.CK_M2Up.Value = vb::vbChecked;
  const Columns square = With(Flags("TTFTTTTFFFTT"), {{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"形状分類名", "角ダクト"},
                                                       {"拾い形状名", "角ダクト㎡"}, {"系統", "SA"}, {"階", "3"}, {"材質", "亜鉛"},
                                                       {"板厚", "0.8"}, {"板厚基準", "K"}, {"工法", "共板"}, {"数量", 1},
                                                       {"㎡数", 2}, {"数量表示", "㎡数"}, {"複数登録", 1}});
  const auto field = [](const std::string& line, int n) {
    const auto parts = vb::Split(line.substr(0, line.size() - 2), ",");
    return parts.at(static_cast<std::size_t>(n));
  };
  struct Case {
    const char* what;
    Columns row;
    int field;
    const char* value;
  };
  const Case cases[] = {
      {"floor -", {{"階", "-"}}, 3, "1F"},
      {"floor 3", {{"階", "3"}}, 3, "3F"},
      {"floor B1", {{"階", "B1"}}, 3, "B1F"},
      {"no floor", {{"階", db::Null}}, 3, "F"},
      {"亜鉛 at 1.49", {{"板厚", "1.49"}}, 16, "亜鉛"},
      {"亜鉛 at 1.5", {{"板厚", "1.5"}}, 16, "１．６鋼板"},
      {"ガルバ at 1.6", {{"材質", "ガルバ"}, {"板厚", "1.6"}}, 16, "１．６ガルバ"},
      {"塩ビ at 1.6", {{"材質", "塩ビ"}, {"板厚", "1.6"}}, 16, "１．６塩ビ"},
      {"ダイマ at 1.6", {{"材質", "ダイマ"}, {"板厚", "1.6"}}, 16, "１．６ダイマ"},
      {"ＳＵＳ at 2.0: field 50", {{"材質", "ＳＵＳ"}, {"板厚", "2.0"}}, 50, "1.5"},
      {"ＳＵＳ at 1.49: field 50", {{"材質", "ＳＵＳ"}, {"板厚", "1.49"}}, 50, "1.49"},
      {"spot weld at 1.2", {{"ハゼ種類", "ｽﾎﾟｯﾄ溶接"}, {"板厚", "1.2"}}, 19, "BP"},
      {"spot weld at 1.21", {{"ハゼ種類", "ｽﾎﾟｯﾄ溶接"}, {"板厚", "1.21"}}, 19, "溶接"},
      {"other seam", {{"ハゼ種類", " ﾎﾞﾀﾝ "}}, 19, "ﾎﾞﾀﾝ"},
      {"area 1 stays 1", {{"㎡数", 1}, {"数量", 3}}, 12, "3"},
      {"area 1.01 stays", {{"㎡数", 1.01}, {"数量", 3}}, 12, "3.03"},
      {"area 0.5 to 1 for 角ダクト㎡", {{"㎡数", 0.5}, {"数量", 3}}, 12, "3"},
      {"area 0.5 to 1 for 短管", {{"㎡数", 0.5}, {"数量", 3}, {"拾い形状名", "短管"}}, 12, "3"},
      {"area 0.5 stays for another name", {{"㎡数", 0.5}, {"数量", 3}, {"拾い形状名", "角丸"}}, 12, "1.5"},
      // A secondary row's area is that of all its pieces already: three pieces of 0.5 ㎡ together, not 1.5.
      {"area 0.5 stays on a secondary row, its count in it", {{"㎡数", 0.5}, {"数量", 3}, {"入力分類", "副資材"}}, 12, "0.5"},
      {"two hoods of 5.8 ㎡ together: 5.8", {{"㎡数", 5.8}, {"数量", 2}, {"入力分類", "副資材"}, {"数量表示", "個数"}}, 51, "5.8"},
      {"two hoods counted 2", {{"㎡数", 5.8}, {"数量", 2}, {"入力分類", "副資材"}, {"数量表示", "個数"}}, 12, "2"},
      {"two square pieces of 0.5 ㎡ counted: 1", {{"㎡数", 0.5}, {"数量", 2}, {"拾い形状名", "角丸"}, {"数量表示", "個数"}}, 51, "1"},
      {"secondary without 面積_表示: ㎡数 gives 0", {{"入力分類", "副資材"}, {"面積_表示", db::Null}}, 12, "0"},
      {"secondary without 面積_表示: 個数 gives 0", {{"入力分類", "副資材"}, {"面積_表示", db::Null}, {"数量表示", "個数"}},
       51, "0"},
      {"個数 keeps the stored count", {{"数量表示", " 個数 "}, {"数量", 4}}, 12, "4"},
      {"計Kg数", {{"数量表示", "計Kg数"}, {"Kg数", 6.5}}, 12, "6.5"},
      {"L1×数量", {{"数量表示", "L1×数量"}, {"計算数量", 5.46}}, 12, "5.46"},
      {"another kind: no quantity", {{"数量表示", "本数"}}, 12, ""},
      {"㎡数 puts the material word in field 7", {{"板厚", "1.6"}}, 7, "１．６鋼板"},
      {"FG class", {{"工法", "ＦＧ"}}, 52, "全ＦＧ"},
      {"a tiny number", {{"数量表示", "計Kg数"}, {"Kg数", 0.00001}}, 12, "1E-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = Only_Line(f, With(square, c.row));
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 52);
    EXPECT_EQ(field(line, c.field), c.value);
  }
}

// Totals: two decimals cut with the allowance, no line for a zero or empty sum, "（副資材）" on secondary
// groups; separate groups for separate sites of one system and floor.
TEST_F(TakeoffFileTest, TotalsRoundAndSkipEmptySums) {
  Tovan_F_Entry& f = Open();
  const auto totals = [&](const std::vector<Columns>& rows) {
    Exec("DELETE FROM 拾い転送_Base");
    for (const Columns& r : rows) Base(r);
    f.Make_ListTovan();
    const std::string text = Send(f, "t");
    std::vector<std::string> lines;
    for (const std::string& l : vb::Split(text, "\r\n"))
      if (l.find(",一般,角ダクト,") != std::string::npos) lines.push_back(l);
    return lines;
  };
  const Columns group = {{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"現場名", "A"}, {"系統", "SA"}, {"階", "3"}};
  struct Case {
    double sum;
    const char* shown;  // field 12, empty for no line
  };
  for (const Case& c : {Case{2.456, "2.45"}, Case{2.4599, "2.46"}, Case{1.999, "2"}, Case{0, ""}, Case{0.001, ""}}) {
    SCOPED_TRACE(c.sum);
    const auto lines = totals({With(group, {{"補強", c.sum}})});
    if (*c.shown) {
      ASSERT_EQ(lines.size(), 1u);
      // Line 1 is the row's own take-off line.
      EXPECT_EQ(lines[0] + "\r\n", Line(2, Head({{6, "補強"}, {12, c.shown}})));
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
  // A secondary group, and two sites of one system and floor.
  const auto lines = totals({With(group, {{"入力分類", "副資材"}, {"FG", 1.5}}), With(group, {{"縦補強", 1}}),
                             With(group, {{"現場名", "B"}, {"縦補強", 2}})});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find(",縦補強,"), std::string::npos);
  EXPECT_NE(lines[1].find(",縦補強,"), std::string::npos);
  EXPECT_NE(lines[2].find(",角ダクト,ＦＧ（副資材）,"), std::string::npos);
}

// The area classes of the chosen square ducts by their stored area.
TEST_F(TakeoffFileTest, AreaClasses) {
  Tovan_F_Entry& f = Open();
  f.CK_M2_App.Value = vb::vbChecked;
  Square_Shape("試験直管", "角ダクト㎡", "角ダクト", "W1_L1_H1", "㎡数");
  struct Case {
    double area;
    const char* group;
  };
  for (const Case& c : {Case{0.3, "０．３㎡以下"}, Case{0.31, "０．５㎡以下"}, Case{0.5, "０．５㎡以下"}, Case{0.51, "１．０㎡以下"},
                        Case{1, "１．０㎡以下"}, Case{1.01, nullptr}}) {
    SCOPED_TRACE(c.area);
    Exec("DELETE FROM 拾い転送_Base");
    Base({{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"形状名", "試験直管"}, {"系統", "SA"}, {"階", "3"}, {"数量", 2}, {"㎡数", c.area}});
    f.Make_ListTovan();
    const std::string text = Send(f, "t");
    if (c.group)
      EXPECT_NE(text.find(std::string(",角ダクト,") + c.group + ",,,,,,2,"), std::string::npos) << text;
    else
      EXPECT_EQ(text.find("㎡以下"), std::string::npos) << text;
    EXPECT_EQ(Count("拾い転送_㎡別数量"), c.group ? 1 : 0);
  }
}

// The form as the user works it: ON/OFF, the choice written back row for row, the settings stored by 戻る
// and shown again, Frame4 by the stored option, the chosen jobs in their order.
TEST_F(TakeoffFileTest, TheFormAsTheUserWorksIt) {
  Tovan_F_Entry& f = Open();
  for (int i = 0; i < 3; ++i) Base({{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"形状名", "試験"}, {"数量", i + 1}});
  f.Make_ListTovan();
  ASSERT_EQ(f.List_Data.ListCount(), 3);
  EXPECT_EQ(f.List_Data.SelCount(), 3);
  // A row with no 板厚 and 工法 shows their widths in blanks.
  EXPECT_NE(f.List_Data.List(0).find("\t " + std::string(10, ' ') + "\t " + std::string(14, ' ') + "\t"), std::string::npos);
  f.CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(f.List_Data.SelCount(), 0);
  f.CB_CKOnOFF[0].UserClick();
  f.List_Data.SetSelected(1, false);
  f.Select_Data_Save();
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 見積選択 FROM 拾い転送_Base ORDER BY 通し番号");
  std::vector<std::string> marks;
  for (; !rs.Eof(); rs.MoveNext()) marks.push_back(rs[0].AsString());
  EXPECT_EQ(marks, (std::vector<std::string>{"-1", "0", "-1"}));

  f.OB_M2[1].UserClick();
  EXPECT_EQ(Hiroi_Setting[Hiroi_転送M2], 1);
  f.CK_M2Up.UserClick();
  EXPECT_EQ(f.PB_Tovan_M2, -1);
  f.OB_M2_App[0].UserClick();
  EXPECT_FALSE(f.Frame4.Visible);
  f.CK_M2_App.Value = vb::vbUnchecked;
  EXPECT_EQ(f.PB_Tovan_05_10_App, 0);
  // 戻る stores the options and shows the job selection again, in its mode.
  Select_Main_Mode = "トヴァン";
  dialogs.Answer(vb::vbOK, std::nullopt, "物件選択エラー");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(Tovan_F.IsLoaded());
  EXPECT_TRUE(Select_DataMain.IsLoaded());
  Hiroi_Setting = {};
  HiroiTensou_LoadSave("LOAD");
  EXPECT_EQ(Hiroi_Setting, (std::array<int16_t, 3>{1, 1, 0}));

  // Three chosen jobs: 順番 1, 2, 3 in the order of the choice; the options as stored.
  const double a = New_Job(0, "A"), b = New_Job(0, "B"), c = New_Job(0, "C");
  Select_BukkenIDs = {c, a, b};
  Select_GenbaName = "C";
  Tovan_F_Entry& g = Open();
  EXPECT_TRUE(g.OB_M2[1].Value);
  EXPECT_EQ(g.CK_M2Up.Value.get(), vb::vbChecked);
  EXPECT_EQ(g.CK_M2_App.Value.get(), vb::vbUnchecked);
  EXPECT_FALSE(g.Frame4.Visible);
  EXPECT_TRUE(g.OB_M2_App[0].Value);
  EXPECT_EQ(g.TB_FileName.Text.get(), "C");
  EXPECT_EQ(g.TB_FileName.SelLength.get(), 1);
  rs.Close();
  rs.Open(Data_Con, "SELECT 選択物件ID, 順番 FROM 拾い転送_選択物件 ORDER BY 順番");
  std::vector<double> order;
  for (; !rs.Eof(); rs.MoveNext()) order.push_back(rs[0].AsDouble());
  EXPECT_EQ(order, (std::vector<double>{c, a, b}));
  EXPECT_EQ(Base_Rows(), 0);
}

// What the transfer refuses, touching no file: an empty name, a name that leads out of TovanData, a comma
// in a value, a value without a CP932 form, a TovanData that cannot be written.
TEST_F(TakeoffFileTest, RefusalsChangeNoFile) {
  Tovan_F_Entry& f = Open();
  Base({{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"系統", "SA"}, {"階", "3"}});
  f.Make_ListTovan();
  fs::create_directories(Folder());
  vb::WriteFileBytes(Folder() / "t.txt", "old");
  vb::WriteFileBytes(Folder().parent_path() / "x.txt", "outside");

  EXPECT_EQ(Send(f, "", "入力エラー"), "");
  for (const char* name : {"../x", "a/b", ".x", "a\\b", "a\tb"}) {
    SCOPED_TRACE(name);
    Send(f, name, "入力エラー");
    EXPECT_EQ(f.TB_FileName.Text.get(), name);
  }
  EXPECT_EQ(vb::ReadFileBytes(Folder().parent_path() / "x.txt"), "outside");

  Exec("UPDATE 拾い転送_Base SET 階 = '3,4'");
  EXPECT_EQ(Send(f, "t", "転送エラー"), "old");
  EXPECT_NE(dialogs.Transcript().back().prompt.find("3,4"), std::string::npos);
  Exec("UPDATE 拾い転送_Base SET 階 = '3', 系統 = '𠮷'");
  EXPECT_EQ(Send(f, "t", "転送エラー"), "old");
  EXPECT_NE(dialogs.Transcript().back().prompt.find("𠮷"), std::string::npos);
  EXPECT_EQ(f.TB_FileName.Text.get(), "t");

  Exec("UPDATE 拾い転送_Base SET 系統 = 'SA'");
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool writable = ::access(Folder().c_str(), W_OK) == 0;  // a test run as root writes anyway
  if (!writable) {
    EXPECT_EQ(Send(f, "t", "転送エラー"), "old");
    EXPECT_EQ(f.TB_FileName.Text.get(), "t");
  }
  fs::permissions(Folder(), fs::perms::owner_all);
  // A TovanData that is a file: the folder cannot be made, the file stays as it was.
  fs::rename(Folder(), dir / "kept");
  vb::WriteFileBytes(Folder(), "not a folder");
  Send(f, "t", "転送エラー");
  EXPECT_EQ(vb::ReadFileBytes(Folder()), "not a folder");
  EXPECT_EQ(f.TB_FileName.Text.get(), "t");
  fs::remove(Folder());
  fs::rename(dir / "kept", Folder());
  // The same name again once the folder can be written: the file replaced whole, no temporary file left.
  EXPECT_EQ(Send(f, "t").substr(0, 3), "t\r\n");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++files;
  EXPECT_EQ(files, 1u);
}

// In English the refusal is English throughout: the box's own line and the reason after it.
TEST_F(TakeoffFileTest, ARefusalIsWordedInTheUsersLanguage) {
  Tovan_F_Entry& f = Open();
  Base({{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"系統", "SA"}, {"階", "3,4"}});
  f.Make_ListTovan();
  UI_Language = "英語";
  EXPECT_EQ(Send(f, "t", "Transfer error"), "");
  const std::string prompt = dialogs.Transcript().back().prompt;
  EXPECT_EQ(prompt.rfind("The items could not be transferred.\r", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("\"3,4F\""), std::string::npos) << prompt;  // the floor as the line writes it
  EXPECT_NE(prompt.find("contains a comma."), std::string::npos) << prompt;
  UI_Language = "日本語";
}

// The running number is counted past 16 bits no further than the estimating program reads.
TEST_F(TakeoffFileTest, MoreLinesThanTheEstimatingProgramCountsAreRefused) {
  Tovan_F_Entry& f = Open();
  Base({{"見積選択", "-1"}, {"入力分類", "プラズマ"}, {"複数登録", Takeoff_Line_Limit + 1}});
  f.Make_ListTovan();
  EXPECT_EQ(Send(f, "t", "転送エラー"), "");
  EXPECT_NE(dialogs.Transcript().back().prompt.find("32767"), std::string::npos);
}

}  // namespace
}  // namespace mrx6
