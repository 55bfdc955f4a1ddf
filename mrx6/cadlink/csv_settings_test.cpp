// The CSV lists' settings: the move rule, header and value lines with their quoting, the menu's CSV button
// over a new 設定CSV.mdb, and the settings form driven as a user (ticks, 更 新, ｷｬﾝｾﾙ after 更 新, save and
// reload in the new order, a save that fails half-way).
#include "mrx6/cadlink/csv_settings.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace csv_settings_test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

CSV_Col_List Entries(const Names& names) {
  CSV_Col_List l;
  for (std::size_t i = 0; i < names.size(); ++i) l[i] = {static_cast<double>(i + 1), -1, names[i], "", ""};
  return l;
}
Names Order(const CSV_Col_List& l) {
  Names n;
  for (const CSV_Col_Rec& r : l) {
    if (r.Col_Name.empty()) break;
    n.push_back(r.Col_Name);
  }
  return n;
}

TEST(CSVMove, EntriesMoveUpDownOrStay) {
  struct Case {
    int s, t;
    Names want;
  };
  const Case cases[] = {
      {4, 1, {"A", "E", "B", "C", "D"}},   // E to position 2
      {1, 4, {"A", "C", "D", "E", "B"}},   // B to position 5
      {2, 2, {"A", "B", "C", "D", "E"}},   // the same position
      {2, -1, {"A", "B", "C", "D", "E"}},  // no position chosen
  };
  for (const Case& c : cases) {
    CSV_Col_List l = Entries({"A", "B", "C", "D", "E"});
    CSV_Move_Entry(l, 5, c.s, c.t);
    EXPECT_EQ(Order(l), c.want) << c.s << " to " << c.t;
  }
  // Entries move whole: number, tick and texts go with the name.
  CSV_Col_List l = Entries({"A", "B", "C"});
  l[2].Col_Out = 0;
  l[2].Col_Kind = "サイズ";
  CSV_Move_Entry(l, 3, 2, 0);
  EXPECT_EQ(l[0].Data_No, 3);
  EXPECT_EQ(l[0].Col_Out, 0);
  EXPECT_EQ(l[0].Col_Kind, "サイズ");
}

TEST(CSVLines, HeaderAndValuesKeepEveryColumn) {
  CSV_Col_List l = Entries({"A", "B", "X", "C"});
  l[2].Col_Out = 0;  // X is not written
  EXPECT_EQ(CSV_Header_Line(l), "A,B,C");
  const auto value = [](const CSV_Col_Rec& r) { return r.Col_Name == "A" ? std::string() : r.Col_Name == "B" ? "b" : "c"; };
  EXPECT_EQ(CSV_Value_Line(l, value), ",b,c");
  // A value holding a comma, a quote or a line break is quoted, inner quotes doubled; others stay as they are.
  const std::pair<const char*, const char*> fields[] = {
      {"第一工場", "第一工場"},         {"山田設備,本社", "\"山田設備,本社\""}, {"3\"角", "\"3\"\"角\""},
      {"a\r\nb", "\"a\r\nb\""},          {"", ""},                               {" 1.5 ", " 1.5 "},
  };
  for (auto [in, out] : fields) EXPECT_EQ(CSV_Field(in), out) << in;
  CSV_Col_List one = Entries({"名"});
  EXPECT_EQ(CSV_Value_Line(one, [](const CSV_Col_Rec&) { return std::string("株式会社A,B"); }), "\"株式会社A,B\"");
}

class CSVSettingsTest : public testing::JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_CADLink_State(); }
  void SetUp() override {
    JobDataTest::SetUp();
    CADLink_Install();
  }
  static Names Table_Order(const char* table) {
    db::Connection con;
    con.Open(SetteiCSV_Path());
    db::Recordset rs;
    rs.Open(con, std::string("SELECT Col_Name FROM ") + table + " ORDER BY rowid");
    Names n;
    for (; !rs.Eof(); rs.MoveNext()) n.push_back(rs[0].AsString(""));
    return n;
  }
};

// The menu's CSV button on a fresh home: 設定CSV.mdb made with its shipped rows, both lists loaded in
// stored order, the default folder <home>/CSV made, the menu shown.
TEST_F(CSVSettingsTest, TheMenuLoadsTheShippedListsAndOpensTheCSVMenu) {
  Start_F->CB_CSV.UserClick();
  EXPECT_TRUE(CSV_Main_F->Visible);
  EXPECT_EQ(CSV_Main_F->Caption.get(), "CSVデータ出力");
  EXPECT_EQ(CSV_OutFolder, (home / "CSV").string());
  EXPECT_TRUE(fs::is_directory(home / "CSV"));
  EXPECT_EQ(Order(CSV_Ita_List), Table_Order("CSV_Ita"));
  EXPECT_EQ(CSV_Ita_Count, static_cast<double>(Table_Order("CSV_Ita").size()));
  EXPECT_EQ(CSV_Sheet_Count, 16);
  EXPECT_EQ(CSV_Sheet_List[15].Col_Name, "日付");
  EXPECT_EQ(CSV_Sheet_List[15].Data_No, 16);
  // Every shipped item row names a kind the output knows and an ordinal of its query.
  for (const CSV_Col_Rec& r : CSV_Ita_List) {
    if (r.Col_Name.empty()) break;
    EXPECT_TRUE(r.Col_Kind == "種類" ? r.Data_No >= 1 && r.Data_No <= 18 : r.Col_Kind == "サイズ" && r.Data_No >= 2)
        << r.Col_Name;
  }
}

TEST_F(CSVSettingsTest, ASettingsDatabaseThatCannotOpenStopsTheMenu) {
  fs::create_directories(home / SetteiCSV_Name);  // a folder where the database belongs
  dialogs.Answer(vb::vbOK, "設定CSV.mdbファイルがありません", "ファイルエラー");
  Start_F->CB_CSV.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("CSV_Main_F"));
}

// The settings form as a user works it: untick, move with 更 新, cancel — the move and the ticks stay for
// this run, the table keeps its rows; then 設定保存・終了 writes the new order, which the next CSV loads.
TEST_F(CSVSettingsTest, TicksMovesCancelAndSave) {
  Start_F->CB_CSV.UserClick();
  const Names stored = Order(CSV_Ita_List);
  CSV_Main_F->CB_CSV_Ita_Inf.UserClick();
  CSV_Ita_Inf_F_Form& f = *CSV_Ita_Inf_F;
  ASSERT_EQ(f.List1.ListCount(), static_cast<int16_t>(stored.size()));
  EXPECT_EQ(f.List1.List(1), "   2\t      " + stored[1]);
  EXPECT_TRUE(f.List1.Selected(1));
  EXPECT_EQ(f.CBox_App.ListIndex.get(), 0);

  // A tick cleared and cancelled is not applied.
  f.List1.SetSelected(0, false);
  f.CB_Exit.UserClick();
  EXPECT_EQ(CSV_Ita_List[0].Col_Out, -1);

  CSV_Main_F->CB_CSV_Ita_Inf.UserClick();
  CSV_Ita_Inf_F_Form& g = *CSV_Ita_Inf_F;
  g.List1.SetSelected(0, false);
  g.List1.UserSelect(4);  // line 5
  EXPECT_EQ(g.CBox_App.ListIndex.get(), 4);
  g.CBox_App.UserSelect("2");
  g.CB_ReList.UserClick();
  Names moved = stored;
  moved.erase(moved.begin() + 4);
  moved.insert(moved.begin() + 1, stored[4]);
  EXPECT_EQ(Order(CSV_Ita_List), moved);
  EXPECT_EQ(CSV_Ita_List[0].Col_Out, 0);
  EXPECT_EQ(g.List1.ListIndex.get(), 0);
  g.CB_Exit.UserClick();
  EXPECT_EQ(Order(CSV_Ita_List), moved);  // for the outputs of this run
  EXPECT_EQ(Table_Order("CSV_Ita"), stored);

  CSV_Main_F->CB_CSV_Ita_Inf.UserClick();
  dialogs.Answer(vb::vbOK, "設定を保存しました。", "確認");
  CSV_Ita_Inf_F->CB_DSave.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("CSV_Ita_Inf_F"));
  EXPECT_EQ(Table_Order("CSV_Ita"), moved);
  // The next opening of the CSV menu reads the saved order and ticks back.
  CSV_Ita_List.fill({});
  Start_F->CB_CSV.UserClick();
  EXPECT_EQ(Order(CSV_Ita_List), moved);
  EXPECT_EQ(CSV_Ita_List[0].Col_Out, 0);
}

// A save that fails half-way leaves the table's rows as they were and says so.
TEST_F(CSVSettingsTest, AFailedSaveKeepsTheSettings) {
  Start_F->CB_CSV.UserClick();
  const Names stored = Table_Order("CSV_Sheet");
  {
    db::Connection con;
    con.Open(SetteiCSV_Path());
    con.Execute("CREATE TRIGGER fail_sheet BEFORE INSERT ON CSV_Sheet WHEN NEW.Col_Name = '日付' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }
  CSV_Main_F->CB_CSV_Sheet_Inf.UserClick();
  CSV_Sheet_Inf_Form& f = *CSV_Sheet_Inf;
  f.List1.UserSelect(15);
  f.CBox_App.UserSelect("1");
  f.CB_ReList.UserClick();
  EXPECT_EQ(CSV_Sheet_List[0].Col_Name, "日付");
  dialogs.Answer(vb::vbOK, std::nullopt, "保存エラー");
  f.CB_DSave.UserClick();
  EXPECT_EQ(Table_Order("CSV_Sheet"), stored);
  EXPECT_TRUE(vb::Forms::IsLoaded("CSV_Sheet_Inf"));
}

}  // namespace
}  // namespace csv_settings_test
}  // namespace mrx6
