/*
 * Drives the maintenance window as a user would, against a small Ruza database filled by the
 * fixture, and checks both what the lists show and what the tables hold afterwards. The window
 * works through its own connection while the fixture reads through con, so the checks see what was
 * really written. Dialog answers are queued before the action that asks for them. Most operations
 * are cases of one table-driven test, which rebuilds the whole fixture for each case.
 */
#include "nest/windows/maintenance_window.h"

#include <gtest/gtest.h>

#include "nest/exchange/job_tables_fixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nest/exchange/handover_reader.h"
#include "nest/exchange/ruza_records.h"
#include "nest/shell/ruza_database.h"
#include "nest/windows/csv_export_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Jobs of the fixture: 101 made in two runs into folder 3 and not cut; 102 cut in folder 5 without a
// delivery date; 103 and 104 exported, cut in folder 2.
class MaintenanceWindowTest : public testing::WindowsTest {
 protected:
  // The database must be open before a test shows the form, since FormCreate takes the file name
  // from NestDataBase.
  void SetUp() override {
    WindowsTest::SetUp();
    InitDataSetPool();
    // Today is pinned, so the date pickers start from the same day in every run.
    RuzaToday = [] { return std::string("2026/12/18"); };
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    con.Open(NestFolder / "Ruza.mdb");
    // Columns are 現場番号, 伝票NO, 現場名, 納期, EndFg, NestIndex, DuctID and one area used for both area
    // columns. The areas are starting values that the rebuild tests must see either replaced or
    // kept.
    const char* ducts[][8] = {
        {"101", "V-1", "東京", "2026-12-20", "0", "1", "11", "0.3"},
        {"101", "V-1", "東京", "2026-12-20", "0", "2", "11", "0.3"},
        {"102", "V-2", "大阪", nullptr, "0", "1", "12", "0.4"},
        {"103", "V-3", "名古屋", "2026-11-30", "-1", "1", "13", "0.5"},
        {"104", "V-4", "福岡", "2026-12-25", "-1", "1", "14", "0.6"},
    };
    for (const auto& d : ducts) {
      con.Execute(
          "INSERT INTO D_Ductcam (現場番号, 伝票NO, 現場名, 納期, EndFg, DeleteFg, NestIndex, DuctID, 仕上面積, 切断面積) "
          "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
          {d[0], d[1], d[2], d[3] ? db::Value(d[3]) : db::Value(), std::stoi(d[4]), std::stoi(d[5]), std::stoi(d[6]),
           std::stod(d[7]), std::stod(d[7])});
    }
    // Columns are folder, 現場番号, 伝票NO, 現場名, NestIndex, CutFg, PartsCnt, 切断終了時間 and CSVEndFG. For
    // 103 and 104 the cut end date equals the job's 納期, which the physical delete relies on to
    // find their sheets.
    const char* sheets[][9] = {
        {"3", "101", "V-1", "東京", "1", "0", "4", nullptr, "0"},
        {"3", "101", "V-1", "東京", "2", "0", "2", nullptr, "0"},
        {"5", "102", "V-2", "大阪", "1", "-1", "3", nullptr, "0"},
        {"2", "103", "V-3", "名古屋", "1", "-1", "1", "2026-11-30", "-1"},
        {"2", "104", "V-4", "福岡", "1", "-1", "5", "2026-12-25", "-1"},
    };
    for (const auto& s : sheets) {
      con.Execute(
          "INSERT INTO D_NCData (FolderNumber, 現場番号, 伝票NO, 現場名, NestIndex, CutFg, PartsCnt, 切断終了時間, CSVEndFG, "
          "DeleteFg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
          {std::stoi(s[0]), s[1], s[2], s[3], std::stoi(s[4]), std::stoi(s[5]), std::stoi(s[6]),
           s[7] ? db::Value(s[7]) : db::Value(), std::stoi(s[8])});
    }
    // One part for each run in folder 3, to show which runs a withdrawal reaches.
    con.Execute("INSERT INTO D_DuctcamParts (NCFolderNo, NestIndex, DeleteFg) VALUES (3, 1, 0), (3, 2, 0)");
  }
  // The form is unloaded while the reader, the shell database and the data set pool still exist.
  // Clearing the hand-over makes the next case start without a job database.
  void TearDown() override {
    con.Close();
    vb::Unload(form);
    reader.reset();
    RecordsHandOverReader = nullptr;
    NestDataBase.reset();
    FreeDataSetPool();
    WindowsTest::TearDown();
  }

  // Loading opens the window's connection and showing fills the lists; both are needed before a
  // test can select a row.
  void ShowForm() {
    vb::Load(form);
    form.Show();
  }

  // A job database with the areas of items 11 (two divisions) and 13 (division count 0).
  void OpenJobDatabase() {
    // Items 12 and 14 are left out on purpose, so their ducts must keep their areas.
    const fs::path data = home / "Data";
    fs::create_directories(data);
    db::Connection job;
    job.Open(data / "Data.mdb", db::OpenMode::Create);
    std::string columns = "入力ＩＤ INTEGER";
    for (int i = 1; i <= 45; ++i) columns += ", c" + std::to_string(i) + " INTEGER";
    job.Execute("CREATE TABLE Data_角_単体設定 (" + columns + ")");
    // The division count stands at position 9, counted from 0 at 入力ＩＤ.
    job.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ, c9) VALUES (11, 2), (13, 0)");
    // The rebuild reads the areas by position, 1 and 2 after the item number, so the column order
    // matters.
    job.Execute("CREATE TABLE Data_角_㎡数 (入力ＩＤ INTEGER, ㎡数 REAL, ﾌﾟﾗｽﾞﾏ㎡数 REAL)");
    job.Execute("INSERT INTO Data_角_㎡数 VALUES (11, 1.245, 0.25), (13, 2.0, 3.0)");
    job.Execute("CREATE TABLE Data_角_ｻｲｽﾞ (入力ＩＤ INTEGER)");
    job.Execute("CREATE TABLE Data_角_天平地平 (入力ＩＤ INTEGER)");
    job.Execute("CREATE TABLE Data_角_接続口 (入力ＩＤ INTEGER)");
    job.Execute("CREATE TABLE Spec_工法 (工法ＩＤ INTEGER, 工法名 TEXT)");
    testing::Complete_Job_Tables(job);
    job.Close();
    // The reader is not given the database itself but a small file holding the path of its folder.
    vb::WriteFileBytes(home / "DBAddress.dat", data.string());
    reader = std::make_unique<T_DuctDataClass>();
    ASSERT_FALSE(reader->OpenDataBase(home / "DBAddress.dat"));
    // The window gets a plain pointer; the fixture keeps ownership, and TearDown clears both.
    RecordsHandOverReader = [this] { return reader.get(); };
  }

  // Reads the first column of a query as texts through the fixture's own connection; a null
  // becomes "-".
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> out;
    db::Recordset rs;
    rs.Open(con, sql);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].AsString("-"));
    return out;
  }
  // Joins the cells of each row with "|". Lists with the hidden first column therefore give rows
  // that start with "|".
  static std::vector<std::string> Rows(const vb::ListView& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.ItemCount(); ++i) {
      std::string row = list.CellText(i, 0);
      for (int32_t c = 1; c < list.ColumnCount(); ++c) row += "|" + list.CellText(i, c);
      out.push_back(row);
    }
    return out;
  }

  db::Connection con;
  std::unique_ptr<T_DuctDataClass> reader;
  Tfrm保守管理 form;
};

TEST_F(MaintenanceWindowTest, ListsShowFoldersPerRunDueDatesAndExportedJobs) {
  // No sort key is set at first, so the rows come in the order of the queries.
  ShowForm();
  // Two runs of job 101 in folder 3 are two rows; cut folders are hidden.
  EXPECT_EQ(Rows(form.ListView_NCFolder),
            (std::vector<std::string>{"3|101|V-1|東京|2026/12/20|　|1|4", "3|101|V-1|東京|2026/12/20|　|1|2"}));
  // Setting the box in code raises Click, which refills the folder list without the cut filter.
  form.CheckBox_切断完了は非表示.Value = vb::vbUnchecked;
  EXPECT_EQ(Rows(form.ListView_NCFolder),
            (std::vector<std::string>{"2|103|V-3|名古屋|2026/11/30|済|1|1", "2|104|V-4|福岡|2026/12/25|済|1|5",
                                      "3|101|V-1|東京|2026/12/20|　|1|4", "3|101|V-1|東京|2026/12/20|　|1|2",
                                      "5|102|V-2|大阪||済|1|3"}));
  // Sorting by 現場番号 as numbers, then descending.
  form.ListView_NCFolder.UserColumnClick(1);
  // The first click sets the key to 2, this one to -2, so 104 comes first and 101 last.
  form.ListView_NCFolder.UserColumnClick(1);
  EXPECT_EQ(form.ListView_NCFolder.CellText(0, 1), "104");
  EXPECT_EQ(form.ListView_NCFolder.CellText(4, 1), "101");

  // All lists are filled when the form is shown, whichever page is in front. Here just 102
  // appears, as jobs with a date are hidden by default.
  EXPECT_EQ(Rows(form.ListView_納期), (std::vector<std::string>{"|102|V-2|大阪|"}));
  EXPECT_EQ(Rows(form.ListView_CSV出力済),
            (std::vector<std::string>{"|103|V-3|名古屋|2026/11/30|■", "|104|V-4|福岡|2026/12/25|■"}));
  EXPECT_EQ(Rows(form.ListView_データ物理削除),
            (std::vector<std::string>{"|103|V-3|名古屋|2026/11/30|■|", "|104|V-4|福岡|2026/12/25|■|"}));
  EXPECT_EQ(form.ButtonedEdit_DataBaseFileName.Text.get(), (NestFolder / "Ruza.mdb").string());
}

// Site names sort as a Japanese reader orders them, not by their bytes: だい (大阪), とう (東京), ふく (福岡),
// めい (名古屋), where the bytes put 名古屋 first and 福岡 last; a second click reverses the order.
TEST_F(MaintenanceWindowTest, SiteNamesSortInJapaneseOrder) {
  ShowForm();
  form.CheckBox_切断完了は非表示.Value = vb::vbUnchecked;
  const auto sites = [](const vb::ListView& list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.ItemCount(); ++i) out.push_back(list.CellText(i, 3));
    return out;
  };
  // Column 3 is 現場名. The two rows of 東京 are equal and stay together in both directions.
  form.ListView_NCFolder.UserColumnClick(3);
  EXPECT_EQ(sites(form.ListView_NCFolder), (std::vector<std::string>{"大阪", "東京", "東京", "福岡", "名古屋"}));
  form.ListView_NCFolder.UserColumnClick(3);
  EXPECT_EQ(sites(form.ListView_NCFolder), (std::vector<std::string>{"名古屋", "福岡", "東京", "東京", "大阪"}));
  form.PageControl1.UserSelectPage(2);
  // The folder list left the shared key at -4; a click on the same column here turns it to 4, so
  // this list starts ascending.
  form.ListView_CSV出力済.UserColumnClick(3);
  EXPECT_EQ(sites(form.ListView_CSV出力済), (std::vector<std::string>{"福岡", "名古屋"}));
}

// Each case starts from the fixture, works the window as a user would and reads back one column.
// After a folder's withdrawal the row now at its place, or the last row when it was the last, is chosen,
// scrolled into view and has the focus, whatever had the focus before. Cut folders are shown: the rows are
// the jobs 103, 104 (folder 2), 101 twice (folder 3) and 102 (folder 5).
TEST_F(MaintenanceWindowTest, AfterAWithdrawalTheNextRowIsChosenShownAndFocused) {
  struct Case {
    int32_t chosen;
    std::vector<std::string> remaining;  // the jobs' 現場番号 left
    int32_t next;
  };
  // Row 1 is in the middle, so the following row moves up into index 1; row 4 is the last, so the
  // choice falls back to index 3.
  const Case cases[] = {{1, {"103", "101", "101", "102"}, 1}, {4, {"103", "104", "101", "101"}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // The same form is loaded again for every case, after the unload at the end of the loop.
    ShowForm();
    vb::ListView& list = form.ListView_NCFolder;
    form.CheckBox_切断完了は非表示.Value = vb::vbUnchecked;
    ASSERT_EQ(list.ItemCount(), 5);
    list.UserSelect(c.chosen);
    // The focus is moved away first, otherwise the check of the focus below would pass without the
    // window doing anything.
    form.Button_終了.SetFocus();
    ASSERT_NE(form.ActiveControl(), &list);
    dialogs.Answer(vb::vbOK);
    form.Action_FolderDataDelete.Run();
    std::vector<std::string> jobs;
    jobs.reserve(static_cast<std::size_t>(list.ItemCount()));
    for (int32_t i = 0; i < list.ItemCount(); ++i) jobs.push_back(list.CellText(i, 1));
    EXPECT_EQ(jobs, c.remaining);
    EXPECT_EQ(list.SelectedIndex.get(), c.next);
    EXPECT_EQ(list.ShownItem(), c.next);
    EXPECT_EQ(form.ActiveControl(), &list);
    vb::Unload(form);
    // A withdrawal only sets flags, so clearing them in the three tables restores all five rows
    // for the next case.
    for (const char* table : {"D_NCData", "D_Ductcam", "D_DuctcamParts"}) {
      con.Execute(std::string("UPDATE ") + table + " SET DeleteFg = 0");
    }
  }
}

TEST_F(MaintenanceWindowTest, OperationsChangeTheDatabaseAsChosen) {
  // A case runs act on a shown form, then compares the first column of query with want.
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* query;
    std::vector<std::string> want;
  };
  // The whole question is compared, including the four spaces and the line ends, to prove that
  // folder, slip and date come from the chosen row.
  const std::string delete_folder =
      "フォルダーデータ: 3    \r\n伝票NO : V-1\r\n納期 : 2026/12/20\r\n  を削除します。よろしいですか？";
  const Case cases[] = {
      // Every sheet of the folder and job, the parts and duct rows of the first run only.
      {"folder delete: sheets",
       [&] {
         // Row 0 is run 1 of job 101 in folder 3.
         form.ListView_NCFolder.UserSelect(0);
         dialogs.Answer(vb::vbOK, delete_folder);
         // This case goes through the key handler; the next ones run the action directly.
         int16_t key = 46;
         form.ListView_NCFolder.KeyDown(key, 0);
         // The row of run 2 is still listed although its sheet is flagged too, because the window
         // removes the chosen row without refilling.
         EXPECT_EQ(form.ListView_NCFolder.ItemCount(), 1);
       },
       "SELECT DeleteFg FROM D_NCData ORDER BY ID", {"-1", "-1", "0", "0", "0"}},
      {"folder delete: parts",
       [&] {
         // The part of run 1 is flagged and that of run 2 is not.
         form.ListView_NCFolder.UserSelect(0);
         dialogs.Answer(vb::vbOK, delete_folder);
         form.Action_FolderDataDelete.Run();
       },
       "SELECT DeleteFg FROM D_DuctcamParts ORDER BY ID", {"-1", "0"}},
      {"folder delete: ducts",
       [&] {
         form.ListView_NCFolder.UserSelect(0);
         dialogs.Answer(vb::vbOK, delete_folder);
         form.Action_FolderDataDelete.Run();
       },
       "SELECT DeleteFg FROM D_Ductcam ORDER BY ID", {"-1", "0", "0", "0", "0"}},
      {"folder delete cancelled",
       [&] {
         // Cancelling must return before any statement is run.
         form.ListView_NCFolder.UserSelect(0);
         dialogs.Answer(vb::vbCancel);
         form.Action_FolderDataDelete.Run();
       },
       "SELECT DeleteFg FROM D_NCData ORDER BY ID", {"0", "0", "0", "0", "0"}},
      {"due date",
       [&] {
         // The only row on this page is job 102, the one without a date.
         form.PageControl1.UserSelectPage(1);
         form.ListView_納期.UserSelect(0);
         form.DateTimePicker_DueDate.UserPick(2027, 1, 15);
         dialogs.Answer(vb::vbOK, "現場番号: 102    \r\n伝票NO : V-2\r\n  の納期を設定します。よろしいですか？");
         form.Action_納期設定.Run();
         // The cell shows the date with slashes while the query below finds it stored with
         // hyphens.
         EXPECT_EQ(form.ListView_納期.CellText(0, 4), "2027/01/15");
       },
       "SELECT IFNULL(納期, '-') FROM D_Ductcam WHERE 現場番号 = '102'", {"2027-01-15"}},
      // Double-clicking 103 takes its mark away; 104 keeps it; both tables follow.
      {"export release: ducts",
       [&] {
         form.PageControl1.UserSelectPage(2);
         form.ListView_CSV出力済.UserSelect(0);
         // Only the cell changes here; the flags are written when the action runs.
         form.ListView_CSV出力済.DblClick();
         dialogs.Answer(vb::vbOK, "CSV出力解除しますか？");
         form.Action_CSV出力済解除.Run();
       },
       "SELECT EndFg FROM D_Ductcam WHERE EndFg IS NOT NULL ORDER BY ID", {"0", "0", "0", "0", "-1"}},
      {"export release twice restores",
       [&] {
         form.PageControl1.UserSelectPage(2);
         form.ListView_CSV出力済.UserSelect(0);
         form.ListView_CSV出力済.DblClick();
         // The second double-click puts the mark back, so the action writes -1 again and 103 stays
         // exported.
         form.ListView_CSV出力済.DblClick();
         dialogs.Answer(vb::vbOK);
         form.Action_CSV出力済解除.Run();
       },
       "SELECT CSVEndFG FROM D_NCData ORDER BY ID", {"0", "0", "0", "-1", "-1"}},
      // Item 11: 1.245 / 2 = 0.6225 → 0.62, 0.25 / 2 = 0.125 → 0.12 (the half to even); item 13 with no
      // division count: 2 and 3; item 12 is not in the job database and item 14 keeps its areas.
      {"area rebuild",
       [&] {
         // The job database may be opened after the form is shown, because the rebuild asks for
         // the reader only when it starts.
         OpenJobDatabase();
         form.PageControl1.UserSelectPage(3);
         dialogs.Answer(vb::vbOK, "再構成開始しますか？");
         // Two answers are queued: one for the question, one for the closing message.
         dialogs.Answer(vb::vbOK, "再構成終了しました。");
         form.Action_再構成開始.Run();
         EXPECT_FALSE(form.ProgressBar1.Visible);
         // All five rows are counted, including those left unchanged.
         EXPECT_EQ(form.ProgressBar1.Position.get(), 5);
       },
       "SELECT printf('%.4f/%.4f', 仕上面積, 切断面積) FROM D_Ductcam ORDER BY ID",
       {"0.6200/0.1200", "0.6200/0.1200", "0.4000/0.4000", "2.0000/3.0000", "0.6000/0.6000"}},
      {"area rebuild without exported rows",
       [&] {
         OpenJobDatabase();
         form.PageControl1.UserSelectPage(3);
         // Now 103 is skipped for its EndFg and keeps 0.5, although the job database knows item
         // 13; 101 is not exported and is still recomputed.
         form.CheckBox_CSV出力済も対象とする.Value = vb::vbUnchecked;
         dialogs.Answer(vb::vbOK);
         dialogs.Answer(vb::vbOK);
         form.Action_再構成開始.Run();
       },
       "SELECT printf('%.4f', 仕上面積) FROM D_Ductcam ORDER BY ID",
       {"0.6200", "0.6200", "0.4000", "0.5000", "0.6000"}},
      {"area rebuild without a hand-over",
       [&] {
         // No reader is handed over here: the action still runs through both dialogs and leaves
         // every area as it was.
         dialogs.Answer(vb::vbOK);
         dialogs.Answer(vb::vbOK);
         form.Action_再構成開始.Run();
       },
       "SELECT printf('%.4f', 仕上面積) FROM D_Ductcam ORDER BY ID",
       {"0.3000", "0.3000", "0.4000", "0.5000", "0.6000"}},
      // The condition date equal to 103's 納期 marks it; 104 is later.
      {"physical delete by due date: sheets",
       [&] {
         form.PageControl1.UserSelectPage(4);
         // The limit is the very day of 103, which proves that the comparison includes it.
         form.DateTimePicker_条件納期.UserPick(2026, 11, 30);
         dialogs.Answer(vb::vbOK, "2026/11/30  以前のCSV出力済みデータに削除チェックをつけます。よろしいですか？");
         form.Action_指定納期以前に削除チェックをつける.Run();
         EXPECT_EQ(form.ListView_データ物理削除.CellText(0, 6), "Ｘ");
         EXPECT_EQ(form.ListView_データ物理削除.Item(0).ForeColor, vb::vbRed);
         EXPECT_EQ(form.ListView_データ物理削除.CellText(1, 6), "");
         dialogs.Answer(vb::vbOK, "削除チェックされたデータを物理削除を実行しますか？");
         form.Action_データ物理削除.Run();
         // The list is refilled after the deletion, so only 104 remains.
         EXPECT_EQ(form.ListView_データ物理削除.ItemCount(), 1);
       },
       "SELECT 現場番号 FROM D_NCData ORDER BY ID", {"101", "101", "102", "104"}},
      {"physical delete by due date: ducts",
       [&] {
         // The same steps as above, read back from the duct table, since each case checks one
         // query.
         form.PageControl1.UserSelectPage(4);
         form.DateTimePicker_条件納期.UserPick(2026, 11, 30);
         dialogs.Answer(vb::vbOK);
         form.Action_指定納期以前に削除チェックをつける.Run();
         dialogs.Answer(vb::vbOK);
         form.Action_データ物理削除.Run();
       },
       "SELECT 現場番号 FROM D_Ductcam ORDER BY ID", {"101", "101", "102", "104"}},
      // Unneeded data: jobs without 納期, whatever their flags, by a click on the row.
      {"physical delete of unneeded data",
       [&] {
         form.PageControl1.UserSelectPage(4);
         // Checking the box refills the list at once; job 102 is the only one without 納期.
         form.CheckBox_不要データを表示.Value = vb::vbChecked;
         ASSERT_EQ(form.ListView_データ物理削除.ItemCount(), 1);
         // Selecting a row as a user includes the click, which sets the mark; no separate call is
         // needed.
         form.ListView_データ物理削除.UserSelect(0);
         EXPECT_EQ(form.ListView_データ物理削除.CellText(0, 6), "Ｘ");
         dialogs.Answer(vb::vbOK);
         form.Action_データ物理削除.Run();
       },
       "SELECT 現場番号 FROM D_NCData UNION ALL SELECT '/' UNION ALL SELECT 現場番号 FROM D_Ductcam",
       {"101", "101", "103", "104", "/", "101", "101", "103", "104"}},
      {"cleared marks delete nothing",
       [&] {
         form.PageControl1.UserSelectPage(4);
         // This click marks 104. The clear action must remove the mark, so the deletion that
         // follows finds nothing to do and all five rows stay.
         form.ListView_データ物理削除.UserSelect(1);
         dialogs.Answer(vb::vbOK, "削除フラグをすべてクリアしますか？");
         form.Action_削除フラグをすべてクリア.Run();
         dialogs.Answer(vb::vbOK);
         form.Action_データ物理削除.Run();
       },
       "SELECT COUNT(*) FROM D_Ductcam", {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already set the fixture up once for the test, so it is taken down before
    // being built again. Every case thus starts with the original rows, and the framework's own
    // TearDown ends the last one.
    TearDown();
    SetUp();
    ShowForm();
    c.act();
    EXPECT_EQ(Column(c.query), c.want);
  }
}

}  // namespace
}  // namespace nest
