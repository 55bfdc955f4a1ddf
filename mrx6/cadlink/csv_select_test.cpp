// The CSV selection forms driven as a user from the main menu's CSV button: the date boxes and the range
// check, the job list, ON/OFF and 選　択, CSVIta.csv and CSVSheet.csv worked out by hand from fixture
// databases and compared byte for byte in CP932, and the faults that would shift or lose lines.
#include "mrx6/cadlink/csv_select.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/csv_settings.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/password_setting.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace csv_select_test {
namespace {

namespace fs = std::filesystem;

TEST(CSVDates, LastDaysAndValidDates) {
  EXPECT_EQ(CSV_Last_Day("2024", "2"), 29);
  EXPECT_EQ(CSV_Last_Day("2023", "2"), 28);
  EXPECT_EQ(CSV_Last_Day("2024", "4"), 30);
  EXPECT_EQ(CSV_Last_Day("2024", "12"), 31);
  EXPECT_EQ(CSV_Last_Day("2024", ""), 0);
  EXPECT_EQ(CSV_Last_Day("2024", "13"), 0);
  EXPECT_TRUE(CSV_Date_Valid("2024/2/29"));
  EXPECT_FALSE(CSV_Date_Valid("2023/2/29"));
  EXPECT_FALSE(CSV_Date_Valid("2024/4/31"));
  EXPECT_FALSE(CSV_Date_Valid("abc"));
}

class CSVSelectTest : public testing::JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_CADLink_State(); }
  void SetUp() override {
    JobDataTest::SetUp();
    CADLink_Install();
    Date_Today = [] { return std::string("2024-01-31"); };
    for (const char* sql : {"INSERT OR REPLACE INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (0, 'なし')",
                            "INSERT OR REPLACE INTO Spec_ﾊｾﾞ (ﾊｾﾞID, ﾊｾﾞ種類) VALUES (1, 'BP')",
                            "INSERT OR REPLACE INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (0, 'なし')",
                            "INSERT OR REPLACE INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (1, '共板')",
                            "INSERT OR REPLACE INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ) VALUES (0, 'なし')",
                            "INSERT OR REPLACE INTO Spec_板厚 (板厚ＩＤ, 板厚名) VALUES (1, '0.5')",
                            "INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (1, '亜鉛')",
                            "INSERT OR REPLACE INTO 仕様_総合設定 (ID, 仕様名) VALUES (1, '標準仕様')"})
      Data_Con.Execute(sql);
    job1 = Header("A-001", "第一工場,増築", "山田設備", "2024-05-01");
    job2 = Header("A-002", "本社", "鈴木工業", "2023-12-01");
  }
  double Header(const char* number, const char* site, const char* customer, const char* day) {
    Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {site});
    const double s = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Spec_客先名 (客先名) VALUES (?)", {customer});
    const double c = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Spec_系統名 (系統名) VALUES ('SA')");
    const double k = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute(
        "INSERT INTO Data_ﾒｲﾝ_設定 (物件No, 物件名ID, 客先名ID, 系統ID, 仕様ID, 発注者ID, ﾘﾌﾞID, 日付) VALUES (?, ?, ?, ?, 1, 0, 0, ?)",
        {number, s, c, k, day});
    return static_cast<double>(Data_Con.LastInsertId());
  }
  double Item(double job, const char* nbr1, double w1, bool openings) {
    const double id = Kaku(job, 0, 0, nbr1, "1");
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = 1, 板厚ＩＤ1 = 1, ﾀﾞｸﾄ材質ＩＤ = 1, ﾊｾﾞＩＤ = 1, 数量 = 2, "
                     "開口ﾌﾗｸﾞ = ? WHERE 入力ＩＤ = ?",
                     {openings, id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ? WHERE 入力ＩＤ = ?", {w1, id});
    return id;
  }
  // The site's own column settings, as rows of 設定CSV.mdb: name, kind, ordinal, written.
  struct Col {
    const char* name;
    const char* kind;
    double data_no;
    bool out;
  };
  static void Settings(const char* table, const std::vector<Col>& cols) {
    SetteiCSV_OpenClose("Open");
    SetteiCSV_Con.Execute(std::string("DELETE FROM ") + table);
    double id = 0;
    for (const Col& c : cols) {
      if (std::string(table) == "CSV_Ita") {
        SetteiCSV_Con.Execute("INSERT INTO CSV_Ita (ID, Col_Name, Col_Text, Col_Kind, Data_No, Col_Out) VALUES (?, ?, '', ?, ?, ?)",
                              {++id, c.name, c.kind, c.data_no, c.out});
      } else {
        SetteiCSV_Con.Execute("INSERT INTO CSV_Sheet (ID, Col_Name, Col_Text, Data_No, Col_Out) VALUES (?, ?, '', ?, ?)",
                              {++id, c.name, c.data_no, c.out});
      }
    }
    SetteiCSV_OpenClose("Close");
  }
  void Ruza_Mdb() {
    fs::create_directories(home / "Ruza");
    db::Connection con;
    con.Open(NestDB_Path(), db::OpenMode::Create, db::PasswordSetting());
    con.Execute("CREATE TABLE D_NCData (ID INTEGER, State INTEGER, FolderNumber INTEGER, NCDataName TEXT, CreateDate TEXT, "
                "現場番号 TEXT, 現場名 TEXT, 伝票NO TEXT, 系統名 TEXT, MaterialName TEXT, ThicknessName TEXT, CutWorkW DOUBLE, "
                "CutWorkH DOUBLE, WarkArea DOUBLE, PartsCnt INTEGER, PartsCutArea DOUBLE, PartsKukeiArea DOUBLE, 切断長 DOUBLE)");
    const char* rows[][4] = {{"1", "2024-05-01 18:30:00", "N-1", "本社,東"},
                             {"2", "2024-05-02 09:00:00", "N-2", "本社"},
                             {"3", "2024-04-30 08:00:00", "N-3", "本社"}};
    for (const auto& r : rows)
      con.Execute("INSERT INTO D_NCData (ID, FolderNumber, NCDataName, CreateDate, 現場番号, 現場名, MaterialName, "
                  "ThicknessName, PartsCnt) VALUES (?, 3, 'A1', ?, ?, ?, 'SUS', '1.0', 12)",
                  {std::stod(r[0]), r[1], r[2], r[3]});
  }
  std::string File(const char* name) const { return vb::ReadFileBytes(home / "CSV" / name); }
  double job1 = 0, job2 = 0;
};

// Two jobs, newest first; the chosen one's two items in 入力ＩＤ order: a comma in the site name is
// quoted, the item with two opening rows gives 2, the one without openings 0, an empty column keeps
// its place and an unticked one is not written.
TEST_F(CSVSelectTest, CSVItaOfTheTickedJobsWorkedOutByHand) {
  const double with = Item(job1, "SA", 500, true);
  Data_Con.Execute("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面) VALUES (?, 1)", {with});  // a second opening
  Item(job1, "SB", 300, false);
  Settings("CSV_Ita", {{"物件No", "種類", 2, true}, {"現場名", "種類", 4, true}, {"W1", "サイズ", 13, true},
                       {"開口", "種類", 15, true}, {"単品番号1", "サイズ", 2, true}, {"メモ", "他", 3, true},
                       {"数量", "種類", 14, false}});
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  EXPECT_EQ(f.Caption.get(), "ＣＳＶ物件選択");
  ASSERT_EQ(f.List_Data.ListCount(), 2);
  EXPECT_EQ(f.Line_IDs, (std::vector<double>{job2, job1}));
  const std::string tab = "\t     ";
  EXPECT_EQ(f.List_Data.List(1), "A-001" + std::string(10, ' ') + "\t" + std::string(12, ' ') + "第一工場,増築" +
                                     std::string(17, ' ') + tab + "山田設備" + std::string(12, ' ') + tab + "なし" +
                                     std::string(16, ' ') + tab + "2024/05/01");
  EXPECT_FALSE(f.F_Date.Visible);
  f.List_Data.SetSelected(1, true);
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  EXPECT_EQ(Select_BukkenIDs, std::vector<double>{job1});
  EXPECT_EQ(File("CSVIta.csv"), vb::ToCP932("物件No,現場名,W1,開口,単品番号1,メモ\r\n"
                                            "A-001,\"第一工場,増築\",500,2,SA,\r\n"
                                            "A-001,\"第一工場,増築\",300,0,SB,\r\n"));
  // A job without items gives the header alone.
  f.List_Data.SetSelected(1, false);
  f.List_Data.SetSelected(0, true);
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  EXPECT_EQ(File("CSVIta.csv"), vb::ToCP932("物件No,現場名,W1,開口,単品番号1,メモ\r\n"));
}

// An item without its size row is left out and named, not paired with the next item's sizes.
TEST_F(CSVSelectTest, AnItemWithoutItsSizeRowIsLeftOutAndNamed) {
  Item(job1, "SA", 500, false);
  const double lost = Item(job1, "SB", 300, false);
  Item(job1, "SC", 700, false);
  Data_Con.Execute("DELETE FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {lost});
  Settings("CSV_Ita", {{"単品番号1", "サイズ", 2, true}, {"W1", "サイズ", 13, true}});
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  f.List_Data.SetSelected(1, true);
  dialogs.Answer(vb::vbOK,
                 "次の項目はサイズ・接続口のデータがそろわないため出力しませんでした。\rSB-1 (入力ID " + vb::CStr(lost) + ")",
                 "CSV出力注意");
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  EXPECT_EQ(File("CSVIta.csv"), vb::ToCP932("単品番号1,W1\r\nSA,500\r\nSC,700\r\n"));
}

// Three pieces of one number, as a block's pieces are: one without its area row, one without its size
// row, one whole. The file holds the whole one; the message names the other two, each once, by number
// and id under the reason it was left out, so what it names is not what the file holds.
TEST_F(CSVSelectTest, PiecesOfOneNumberLeftOutAreNamedByTheirIds) {
  const double no_area = Item(job1, "SA", 500, false);
  const double whole = Item(job1, "SA", 600, false);
  const double no_size = Item(job1, "SA", 700, false);
  for (double id : {no_area, whole, no_size}) Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号2 = '4' WHERE 入力ＩＤ = ?", {id});
  Data_Con.Execute("DELETE FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {no_area});
  Data_Con.Execute("DELETE FROM Data_角_接続口 WHERE 入力ＩＤ = ?", {no_size});
  Settings("CSV_Ita", {{"単品番号1", "サイズ", 2, true}, {"単品番号2", "サイズ", 3, true}, {"W1", "サイズ", 13, true}});
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  f.List_Data.SetSelected(1, true);
  dialogs.Answer(vb::vbOK,
                 "次の項目はサイズ・接続口のデータがそろわないため出力しませんでした。\rSA-4 (入力ID " + vb::CStr(no_size) +
                     ")\r\r次の項目は仕様の名称・㎡数のデータがそろわないため出力しませんでした。\rSA-4 (入力ID " +
                     vb::CStr(no_area) + ")",
                 "CSV出力注意");
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  EXPECT_EQ(File("CSVIta.csv"), vb::ToCP932("単品番号1,単品番号2,W1\r\nSA,4,600\r\n"));
}

// The date boxes, the range check in both modes, the filter, ON/OFF then 選　択 refused.
TEST_F(CSVSelectTest, DatesRangeAndTicks) {
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  // Today is the 31st of January: the boxes show 2024, 1 and 31.
  EXPECT_EQ(f.CBox_Year[0].ListCount(), 19);
  EXPECT_EQ(f.CBox_Year[0].Text.get(), "2024");
  EXPECT_EQ(f.CBox_Month[1].Text.get(), "1");
  EXPECT_EQ(f.CBox_Day[0].ListCount(), 31);
  EXPECT_EQ(f.CBox_Day[0].Text.get(), "31");
  // February of a leap year: 1-29, the day limited to 29; a 30-day month: 30; an empty month: no days.
  f.CBox_Month[0].Text = "2";
  f.CBox_Month[0].LostFocus();
  EXPECT_EQ(f.CBox_Day[0].ListCount(), 29);
  EXPECT_EQ(f.CBox_Day[0].Text.get(), "29");
  f.CBox_Month[0].Text = "4";
  f.CBox_Month[0].LostFocus();
  EXPECT_EQ(f.CBox_Day[0].Text.get(), "30");
  f.CBox_Month[0].Text = "";
  f.CBox_Month[0].LostFocus();
  EXPECT_EQ(f.CBox_Day[0].ListCount(), 0);

  // 2025/1/31 to 2024/12/1 is refused, also with the filter off; 2024/12/1 to 2025/1/31 is taken.
  const auto range = [&f](const char* y0, const char* m0, const char* d0, const char* y1, const char* m1, const char* d1) {
    f.CBox_Year[0].Text = y0, f.CBox_Month[0].Text = m0, f.CBox_Day[0].Text = d0;
    f.CBox_Year[1].Text = y1, f.CBox_Month[1].Text = m1, f.CBox_Day[1].Text = d1;
  };
  range("2025", "1", "31", "2024", "12", "1");
  dialogs.Answer(vb::vbOK, "開始日と終了日の期間が間違ってます", "日付エラー");
  f.CB_ReList.UserClick();
  f.OB_Date[1].UserClick();
  EXPECT_TRUE(f.F_Date.Visible);
  dialogs.Answer(vb::vbOK, "開始日と終了日の期間が間違ってます", "日付エラー");
  f.CB_ReList.UserClick();
  EXPECT_EQ(f.List_Data.ListCount(), 2);
  range("2023", "12", "1", "2024", "1", "31");
  f.CB_ReList.UserClick();
  EXPECT_EQ(f.Line_IDs, std::vector<double>{job2});  // job 1 is dated 2024/05/01
  range("2024", "12", "1", "2025", "1", "31");
  dialogs.Answer(vb::vbOK, "物件データがありません", "物件選択エラー");
  f.CB_ReList.UserClick();

  f.OB_Date[0].UserClick();
  f.CB_ReList.UserClick();
  ASSERT_EQ(f.List_Data.ListCount(), 2);
  f.CB_CKOnOFF[0].UserClick();
  EXPECT_EQ(f.List_Data.SelCount(), 2);
  f.CB_CKOnOFF[1].UserClick();
  dialogs.Answer(vb::vbOK, "物件選択を一つ以上して下さい。", "選択エラー");
  f.CB_Select.UserClick();
  EXPECT_TRUE(Select_BukkenIDs.empty());
  EXPECT_FALSE(fs::exists(home / "CSV" / "CSVIta.csv"));
}

// The sheets of Ruza.mdb: one made at 18:30 on the end day is listed, one of the day after is not; the
// ticked sheets in list order, "日付" as YYYY/MM/DD and the same column under another name in the date
// form with its time.
TEST_F(CSVSelectTest, CSVSheetFromRuzasDatabase) {
  Ruza_Mdb();
  Settings("CSV_Sheet", {{"現場番号", "", 1, true}, {"日付", "", 16, true}, {"作成", "", 16, true}, {"現場名", "", 3, true}});
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Sheet.UserClick();
  CSV_Select_Form& f = *Select_CSV_Sheet_F;
  EXPECT_EQ(f.Caption.get(), "ＣＳＶシート選択");
  EXPECT_EQ(f.Line_IDs, (std::vector<double>{3, 2, 1}));
  const std::string tab = "\t     ";
  EXPECT_EQ(f.List_Data.List(2), "N-1" + std::string(12, ' ') + "\t" + std::string(12, ' ') + "本社,東" +
                                     std::string(23, ' ') + tab + "1.0   " + tab + "SUS     " + tab + "3     " + tab +
                                     "A1    " + tab + "12    " + tab + "2024/05/01");
  f.OB_Date[1].UserClick();
  f.CBox_Year[0].Text = "2024", f.CBox_Month[0].Text = "4", f.CBox_Day[0].Text = "30";
  f.CBox_Year[1].Text = "2024", f.CBox_Month[1].Text = "5", f.CBox_Day[1].Text = "1";
  f.CB_ReList.UserClick();
  EXPECT_EQ(f.Line_IDs, (std::vector<double>{3, 1}));
  dialogs.Answer(vb::vbOK, "シート選択を一つ以上して下さい。", "選択エラー");
  f.CB_Select.UserClick();
  f.CB_CKOnOFF[0].UserClick();
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  EXPECT_EQ(Select_BukkenIDs, (std::vector<double>{3, 1}));
  EXPECT_EQ(File("CSVSheet.csv"), vb::ToCP932("現場番号,日付,作成,現場名\r\n"
                                              "N-3,2024/04/30,2024/04/30 08:00:00,本社\r\n"
                                              "N-1,2024/05/01,2024/05/01 18:30:00,\"本社,東\"\r\n"));
  f.CB_Exit.UserClick();
  EXPECT_FALSE(NestDB_Con.IsOpen());
}

// More jobs than the list holds: 3,001 lines and message 3; an empty list gives message 1.
TEST_F(CSVSelectTest, TheListHolds3001LinesAndSaysSo) {
  {
    db::Transaction tr(Data_Con);
    for (int i = 0; i < 3000; ++i)
      Data_Con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件No, 物件名ID, 客先名ID, 系統ID, 仕様ID, 発注者ID, ﾘﾌﾞID, 日付) "
                       "SELECT 'J', 物件名ID, 客先名ID, 系統ID, 仕様ID, 発注者ID, ﾘﾌﾞID, 日付 FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?",
                       {job1});
    tr.Commit();
  }
  Start_F->CB_CSV.UserClick();
  // The catalogue's message 3 names the job list's own limit; the CSV list shows it past 3,000 lines.
  dialogs.Answer(vb::vbOK, std::nullopt, "物件件数注意");
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  EXPECT_EQ(f.List_Data.ListCount(), 3001);
  // Newest first: 3,000 copies, then job 2; job 1, the oldest, is the 3,002nd and not listed.
  EXPECT_EQ(f.Line_IDs.back(), job2);
}

// Without Ruza.mdb the sheet form is not shown and the user is told which file is missing.
TEST_F(CSVSelectTest, AMissingRuzaDatabaseIsNamed) {
  Start_F->CB_CSV.UserClick();
  dialogs.Answer(vb::vbOK, std::nullopt, "ファイルエラー");
  CSV_Main_F->CB_Sheet.UserClick();
  EXPECT_NE(dialogs.Transcript().back().prompt.find(NestDB_Path().string()), std::string::npos);
  EXPECT_FALSE(vb::Forms::IsLoaded("Select_CSV_Sheet_F"));
}

// A file that cannot be written is reported, and "CSV出力終了しました。" is not shown.
TEST_F(CSVSelectTest, AFileThatCannotBeWrittenIsReported) {
  Item(job1, "SA", 500, false);
  Start_F->CB_CSV.UserClick();
  fs::create_directories(home / "CSV" / "CSVIta.csv" / "in the way");
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  f.List_Data.SetSelected(1, true);
  dialogs.Answer(vb::vbOK, std::nullopt, "CSV出力エラー");
  f.CB_Select.UserClick();
  EXPECT_TRUE(fs::is_directory(home / "CSV" / "CSVIta.csv"));
}

}  // namespace
}  // namespace csv_select_test
}  // namespace mrx6
