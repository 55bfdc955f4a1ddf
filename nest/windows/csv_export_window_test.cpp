/*
 * Plays a user's work in the CSV export window against a Ruza.mdb of its own and compares the job
 * list, the three written files and the flags left in the database with fixed expectations. The
 * fixture fills D_Ductcam and D_NCData through a separate connection and sets the folders in
 * MainSetting; each window test then loads the form, queues the message box answers and runs an
 * action. Results are read back past the form, the files as CP932 bytes and the flags by SQL. The
 * last two tests need neither window nor database and call the text and corner functions directly.
 */
#include "nest/windows/csv_export_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/shell/ruza_database.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// One D_Ductcam row of the fixture: the columns a job and a copy differ in.
struct DuctRow {
  const char* voucher;
  const char* system;
  const char* site_no;
  const char* site;
  const char* due;  // nullptr: no delivery date
  const char* item_no;
  const char* material;
  const char* kind;
  const char* input_date;
  // Written to 仕上面積 and 切断面積, in that order.
  double finished, cut;
  // Pairs (a, b) for the near end and far ends 1 to 3, zero where an end is missing. sizes[4] and
  // sizes[6] are therefore the far2 and far3 sizes that decide the corner pattern.
  int sizes[8];
  // Same order of ends as the sizes: near end, then far ends 1 to 3.
  const char* methods[4];
  // Shared by all rows of one job here: the four rows of job A all carry 11.
  int duct_id;
  // -1 is set and 0 is clear, as in the flag columns the tests read back.
  int end_fg, delete_fg;
  // Goes to DuctCnt and starts again at 1 for each 製品番号 of a job, while duct_index runs on through
  // all the rows.
  int copy;
  int duct_index;
};

// The values are bound by position, so their order must follow the column list exactly: 12 texts
// and areas, 8 sizes, 4 methods and 8 numbers make 32 values for 33 columns. The odd one out is
// CutFg, a literal 0 in the statement, so every row starts as not cut.
void InsertDuct(db::Connection& con, const DuctRow& r) {
  std::vector<db::Value> v = {r.voucher, r.system, r.site_no, r.site};
  // A missing date must be stored as NULL, not as an empty text; job E depends on it.
  v.push_back(r.due ? db::Value(r.due) : db::Value());
  v.insert(v.end(), {r.item_no, r.material, "0.5", r.kind, r.input_date, r.finished, r.cut});
  for (int s : r.sizes) v.emplace_back(s);
  for (const char* m : r.methods) v.emplace_back(m);
  // The bare numbers are BranchiCnt 1, NestIndex 1 and DXFIndex 0; the copy number stands between
  // the first two as DuctCnt.
  v.insert(v.end(), {r.duct_id, r.end_fg, r.delete_fg, 1, r.copy, 1, 0, r.duct_index});
  con.Execute(
      "INSERT INTO D_Ductcam (伝票NO, 系統名, 現場番号, 現場名, 納期, 製品番号, 材質, 板厚, ダクト種類, 入力日, 仕上面積, "
      "切断面積, サイズ１, サイズ２, サイズ３, サイズ４, サイズ５, サイズ６, サイズ７, サイズ８, 工法１, 工法２, 工法３, 工法４, "
      "DuctID, CutFg, EndFg, DeleteFg, BranchiCnt, DuctCnt, NestIndex, DXFIndex, DuctIndex) VALUES "
      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
      v);
}

// Beware of the order: the voucher is the third parameter here but is bound near the end, before
// the flag. The areas go through float because the columns are of Single precision; 6.588 is then
// slightly off, and the export still has to print the sum of two such sheets as 13.176.
void InsertSheet(db::Connection& con, const char* site_no, const char* voucher, const char* site, const char* system,
                 const char* material, double work_area, double parts_area, int csv_end) {
  con.Execute(
      "INSERT INTO D_NCData (State, FolderNumber, NCDataName, CreateDate, 現場番号, 現場名, 系統名, MaterialIndex, "
      "MaterialName, ThicknessName, WarkArea, PartsCutArea, PartsCnt, CutFg, DeleteFg, 伝票NO, CutWorkW, CutWorkH, "
      "CSVEndFG, NestIndex) VALUES (0, 1, 'N0001', '2026-12-10 08:00:00', ?, ?, ?, 1, ?, '0.5', ?, ?, 3, 0, 0, ?, "
      "3600, 1830, ?, 1)",
      {site_no, site, system, material, static_cast<double>(static_cast<float>(work_area)),
       static_cast<double>(static_cast<float>(parts_area)), voucher, csv_end});
}

// Job A: an S-bend in two pieces, two copies each (DuctID 11); job B: a T-piece of stainless steel;
// job C exported before; job D deleted by the maintenance; job E without a delivery date.
const DuctRow kRows[] = {
    {"V-1", "SA-1", "101", "東京ビル", "2026-12-20", "1", "亜鉛", "Ｓ管２分割", "2026-12-01 09:30:00", 0.617, 0.62,
     {600, 300, 450, 250, 0, 0, 0, 0}, {"共板", "共板", "アングル", "なし"}, 11, 0, 0, 1, 1},
    {"V-1", "SA-1", "101", "東京ビル", "2026-12-20", "1", "亜鉛", "Ｓ管２分割", "2026-12-01 09:30:00", 0.617, 0.62,
     {600, 300, 450, 250, 0, 0, 0, 0}, {"共板", "共板", "アングル", "なし"}, 11, 0, 0, 2, 2},
    {"V-1", "SA-1", "101", "東京ビル", "2026-12-20", "2", "亜鉛", "Ｓ管２分割", "2026-12-01 09:30:00", 0.5, 0.75,
     {600, 300, 450, 250, 0, 0, 0, 0}, {"共板", "共板", "アングル", "なし"}, 11, 0, 0, 1, 3},
    {"V-1", "SA-1", "101", "東京ビル", "2026-12-20", "2", "亜鉛", "Ｓ管２分割", "2026-12-01 09:30:00", 0.5, 0.75,
     {600, 300, 450, 250, 0, 0, 0, 0}, {"共板", "共板", "アングル", "なし"}, 11, 0, 0, 2, 4},
    {"V-2", "", "102", "大阪工場 ", "2026-12-22", "7", "SUS304", "Ｔ管両Ｒ", "2026-12-02", 1.5, 2.25,
     {500, 400, 500, 400, 300, 200, 0, 0}, {"共板", "アングル", "共板 ", "なし"}, 12, 0, 0, 1, 5},
    {"V-3", "SB", "103", "名古屋", "2026-11-30", "1", "亜鉛", "直管", "2026-11-01", 1.0, 1.0,
     {400, 200, 400, 200, 0, 0, 0, 0}, {"共板", "共板", "なし", "なし"}, 13, -1, 0, 1, 6},
    {"V-4", "SC", "104", "福岡", "2026-12-01", "1", "亜鉛", "直管", "2026-11-02", 1.0, 1.0,
     {400, 200, 400, 200, 0, 0, 0, 0}, {"共板", "共板", "なし", "なし"}, 14, 0, -1, 1, 7},
    {"V-5", "SD", "105", "札幌", nullptr, "1", "亜鉛", "直管", "2026-11-03", 1.0, 1.0,
     {400, 200, 400, 200, 0, 0, 0, 0}, {"共板", "共板", "なし", "なし"}, 15, 0, 0, 1, 8},
};

// 27 names: the 13 columns shared with the TDC file, 2 areas, 8 sizes and 4 methods. Names are
// written without quotes, values with them.
constexpr const char* kDuctcamHeader =
    "伝票№,系統名,現場番号,現場名,発注日,納期,積込日,製品番号,材質,板厚,ダクト種類,入力日,切断日,仕上面積,切断面積,"
    "元サイズ(a),元サイズ(b),先サイズ1(a),先サイズ1(b),先サイズ2(a),先サイズ2(b),先サイズ3(a),先サイズ3(b),"
    "仕様工法(元),仕様工法(先1),仕様工法(先2),仕様工法(先3)";
// The comma at the end belongs to the header. The data lines have 13 values and no comma after the
// last.
constexpr const char* kCutHeader =
    "現場番号,現場名,伝票№,系統名,切断日,材質,板厚,仕上面積,切断面積,延べ面積,延べ面積４幅,延べ面積６幅,仕様工法,";
constexpr const char* kTdcHeader =
    "伝票№,系統名,現場番号,現場名,発注日,納期,積込日,製品番号,材質,板厚,ダクト種類,入力日,切断日,"
    "共板コーナー材質(元),共板コーナー数(元),共板コーナー材質(先1),共板コーナー数(先1),共板コーナー材質(先2),"
    "共板コーナー数(先2),共板コーナー材質(先3),共板コーナー数(先3)";

// The first 13 columns of a copy's line: the 入力日 with a time keeps its date and the blank after it.
constexpr const char* kJobA1 =
    "\"V-1\",\"SA-1\",\"101\",\"東京ビル\",\"\",\"2026/12/20\",\"\",\"1\",\"亜鉛\",\"0.5\",\"Ｓ管２分割\",\"2026/12/01 \","
    "\"2026/12/20\"";
constexpr const char* kJobA2 =
    "\"V-1\",\"SA-1\",\"101\",\"東京ビル\",\"\",\"2026/12/20\",\"\",\"2\",\"亜鉛\",\"0.5\",\"Ｓ管２分割\",\"2026/12/01 \","
    "\"2026/12/20\"";
constexpr const char* kJobB =
    "\"V-2\",\"\",\"102\",\"大阪工場\",\"\",\"2026/12/22\",\"\",\"7\",\"SUS304\",\"0.5\",\"Ｔ管両Ｒ\",\"2026/12/02\","
    "\"2026/12/22\"";

// The form is a member, so each test gets a fresh one, but it is loaded only in ShowForm. A test
// can thus still change settings or databases after SetUp.
class CsvExportWindowTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    InitDataSetPool();
    // Pins the clock, so no result depends on the day of the run. The 切断日 expected in the files is
    // the 納期 of the job, not this date.
    RuzaToday = [] { return std::string("2026/12/18"); };
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    con.Open(NestFolder / "Ruza.mdb", db::OpenMode::MustExist);
    for (const DuctRow& r : kRows) InsertDuct(con, r);
    InsertSheet(con, "101", "V-1", "東京ビル", "SA-1", "亜鉛", 6.588, 2.5, 0);
    InsertSheet(con, "101", "V-1", "東京ビル", "SA-1", "亜鉛", 6.588, 1.25, 0);
    InsertSheet(con, "102", "V-2", "大阪工場", "", "SUS", 2.928, 2.0, 0);
    InsertSheet(con, "103", "V-3", "名古屋", "SB", "亜鉛", 6.588, 3.0, -1);
    csv_folder = home / "csv";
    fs::create_directories(csv_folder);
    MainSetting->SetCSVSaveFolderName(csv_folder.string());
    // No second installation by default; the test that wants one sets the folder before it shows
    // the form.
    MainSetting->SetOtherNestFolderName("");
  }
  void TearDown() override {
    con.Close();
    // The form is unloaded while the shared database and the data set pool still exist, and both
    // are released before the base fixture is torn down.
    vb::Unload(form);
    NestDataBase.reset();
    FreeDataSetPool();
    WindowsTest::TearDown();
  }

  void ShowForm() {
    vb::Load(form);
    form.Show();
  }
  // Demands a line end after the last line too. Splitting then leaves one empty text at the end,
  // which is dropped, so a file with nothing but its header counts as one line.
  std::vector<std::string> CsvLines(const char* name) {
    const std::string bytes = vb::ReadFileBytes(csv_folder / name);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    std::vector<std::string> lines = vb::Split(vb::FromCP932(bytes), "\r\n");
    lines.pop_back();
    return lines;
  }
  // Takes the first column in the order of the query, so a caller comparing row by row has to sort
  // by ID.
  std::vector<int> Flags(const char* sql) {
    std::vector<int> out;
    db::Recordset rs;
    rs.Open(con, sql);
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].AsInt32(0));
    return out;
  }
  // The list as the user sees it: 納期, 現場番号, 出力済, 本数 and the check mark of every row.
  std::vector<std::string> ListRows() {
    // Cell 0 is the check column, so a kSub position is one less than the cell number: 出力済 is kSub
    // 4 and cell 5.
    std::vector<std::string> out;
    for (int32_t i = 0; i < form.ListView_詳細.ItemCount(); ++i) {
      const auto& lv = form.ListView_詳細;
      out.push_back(std::string(lv.ItemChecked(i) ? "[x] " : "[ ] ") + lv.CellText(i, 1) + "|" + lv.CellText(i, 2) +
                    "|" + lv.CellText(i, 5) + "|" + lv.CellText(i, 6) + "|" + lv.CellText(i, 7));
    }
    return out;
  }

  db::Connection con;
  fs::path csv_folder;
  TfrmCSV出力 form;
};

TEST_F(CsvExportWindowTest, ListsOneRowPerJobWithExportedJobsLockedAndSortsByColumn) {
  ShowForm();
  // Ordered by the first 納期 (none first), the deleted job D left out, C exported and unchecked.
  EXPECT_EQ(ListRows(), (std::vector<std::string>{"[x] |105||1|1", "[ ] 2026/11/30|103|■|1|1",
                                                  "[x] 2026/12/20|101||1|4", "[x] 2026/12/22|102||1|1"}));
  EXPECT_FALSE(form.DateTimePicker_SDate.Enabled);
  EXPECT_FALSE(form.DateTimePicker_EDate.Enabled);
  EXPECT_EQ(form.GroupBox_開始日.ToolTipText.get(), "開始日　無効状態！");
  EXPECT_FALSE(form.CheckBox_Machine2.Enabled);

  // The exported job refuses a click and stays out of "すべて選択".
  EXPECT_FALSE(form.ListView_詳細.UserToggleCheck(1));
  // Everything is unchecked first, so the marks seen afterwards come from すべて選択 alone.
  form.SpeedButton_すべてのチェックをはずす.Click();
  form.Action_詳細_すべて選択.Run();
  EXPECT_EQ(form.ListView_詳細.ItemChecked(1), false);
  EXPECT_EQ(form.ListView_詳細.ItemChecked(2), true);
  EXPECT_TRUE(form.ListView_詳細.UserToggleCheck(2));  // a job not exported is unchecked by a click

  // Sorting by the check column puts unchecked rows first; a second click reverses it.
  form.ListView_詳細.UserColumnClick(0);
  EXPECT_EQ(form.ListView_詳細.CellText(0, 2), "103");
  EXPECT_EQ(form.ListView_詳細.CellText(1, 2), "101");
  form.ListView_詳細.UserColumnClick(0);
  // Rows with equal marks keep their order: 103, 101, then the checked rows turns into the checked
  // rows, 103, 101. Merely reversing the list would leave 103 at the end.
  EXPECT_EQ(form.ListView_詳細.CellText(3, 2), "101");
  // 現場番号 descending by a click on its column and another.
  form.ListView_詳細.UserColumnClick(2);
  form.ListView_詳細.UserColumnClick(2);
  EXPECT_EQ(form.ListView_詳細.CellText(0, 2), "105");
  EXPECT_EQ(form.ListView_詳細.CellText(3, 2), "101");

  // The part sum of the checked rows 105 (1) and 102 (1) is said and put on the clipboard.
  dialogs.Answer(vb::vbOK, "選択されている項目の部品合計数は、 2  です。");
  form.Action_部品数合計.Run();
  EXPECT_EQ(vb::Clipboard.GetText(), "2");
}

TEST_F(CsvExportWindowTest, ExportWritesTheThreeFilesAndFlagsTheExportedRows) {
  ShowForm();
  // One message for each file written.
  for (int i = 0; i < 3; ++i) dialogs.Answer(vb::vbOK);
  form.Action_CSV出力.Run();

  // Piece 0 takes method 1 (共板, so 4 corners) for the near end and method 3 (アングル, so none) for
  // far end 1. Piece 1 takes method 3 for the near end and method 2 for far end 1, which swaps the
  // two results.
  const std::string cornersA0 = ",\"亜鉛\",\"4\",\"なし\",\"0\",\"なし\",\"0\",\"なし\",\"0\"";
  const std::string cornersA1 = ",\"なし\",\"0\",\"亜鉛\",\"4\",\"なし\",\"0\",\"なし\",\"0\"";
  // The fourth method "なし" comes out empty here, while the corner file writes "なし" with a count of
  // 0.
  const std::string restA1 = ",\"0.617\",\"0.62\",\"600\",\"300\",\"450\",\"250\",\"0\",\"0\",\"0\",\"0\",\"共板\",\"共板\",\"アングル\",\"\"";
  const std::string restA2 = ",\"0.5\",\"0.75\",\"600\",\"300\",\"450\",\"250\",\"0\",\"0\",\"0\",\"0\",\"共板\",\"共板\",\"アングル\",\"\"";
  const std::string restB = ",\"1.5\",\"2.25\",\"500\",\"400\",\"500\",\"400\",\"300\",\"200\",\"0\",\"0\",\"共板\",\"アングル\",\"共板\",\"\"";
  EXPECT_EQ(CsvLines("Ductcam.csv"),
            (std::vector<std::string>{kDuctcamHeader, kJobA1 + restA1, kJobA1 + restA1, kJobA2 + restA2,
                                      kJobA2 + restA2, kJobB + restB}));
  // Job A's sheets summed (6.588 + 6.588 sheet m², 2.5 + 1.25 part m²); job B has no system name.
  EXPECT_EQ(CsvLines("DuctcamCut.csv"),
            (std::vector<std::string>{kCutHeader, "\"101\",\"東京ビル\",\"V-1\",\"SA-1\",\"2026/12/20\",\"亜鉛\",\"0.5\","
                                                  "\"\",\"3.75\",\"13.176\",\"\",\"\",\"\""}));
  // The S-bend: the first header's two copies are piece 0 (methods 1 and 3), the second's piece 1
  // (methods 3 and 2); the T-piece (three ends) has methods 1, 2 and 3, its material as ＳＵＳ.
  EXPECT_EQ(CsvLines("DuctcamTDC.csv"),
            (std::vector<std::string>{
                kTdcHeader, kJobA1 + cornersA0, kJobA1 + cornersA0, kJobA2 + cornersA1, kJobA2 + cornersA1,
                kJobB + std::string(",\"ＳＵＳ\",\"4\",\"なし\",\"0\",\"ＳＵＳ\",\"4\",\"なし\",\"0\"")}));

  // Exported copies are flagged; E has no cut date and stays on offer; C and D keep their flags.
  EXPECT_EQ(Flags("SELECT EndFg FROM D_Ductcam ORDER BY ID"), (std::vector<int>{-1, -1, -1, -1, -1, -1, 0, 0}));
  // CutFg and EndFg part ways at two jobs: E was checked and is marked as cut without being
  // exported, and C, exported earlier, is left at 0.
  EXPECT_EQ(Flags("SELECT CutFg FROM D_Ductcam ORDER BY ID"), (std::vector<int>{-1, -1, -1, -1, -1, 0, 0, -1}));
  // Job B's sheet is flagged as well, although it has no line in DuctcamCut.csv.
  EXPECT_EQ(Flags("SELECT CSVEndFG FROM D_NCData ORDER BY ID"), (std::vector<int>{-1, -1, -1, -1}));
  db::Recordset rs;
  rs.Open(con, "SELECT 切断終了時間 FROM D_NCData ORDER BY ID");
  EXPECT_EQ(rs[0].AsString(""), "2026-12-20");
  EXPECT_EQ(ListRows()[2], "[ ] 2026/12/20|101|■|1|4");
}

TEST_F(CsvExportWindowTest, DateRangeNarrowsTheExportToTheCutDatesWithin) {
  ShowForm();
  // Clicking the frame switches on its picker, which starts disabled. The end date stays off, so
  // the range is open upwards: job A (12/20) falls out and job B (12/22) stays in.
  form.GroupBox_開始日.Click();
  form.DateTimePicker_SDate.UserPick(2026, 12, 21);
  for (int i = 0; i < 3; ++i) dialogs.Answer(vb::vbOK);
  form.Action_CSV出力.Run();
  EXPECT_EQ(CsvLines("Ductcam.csv").size(), 2u);  // the header and job B
  EXPECT_EQ(CsvLines("Ductcam.csv")[1].substr(0, 6), "\"V-2\",");
  // Job A was checked but outside the range, so it must stay on offer.
  EXPECT_EQ(Flags("SELECT EndFg FROM D_Ductcam WHERE 現場番号 = '101'"), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(CsvExportWindowTest, AnotherInstallationsJobsAreAppendedAfterTheOwnUnderOneHeader) {
  const fs::path other = home / "other";
  fs::create_directories(other / "Ruza");
  // The setting names the folder above Ruza, and the database lies in Ruza/Ruza.mdb below it.
  WriteRuzaTemplate(other / "Ruza" / "Ruza.mdb");
  {
    db::Connection second;
    second.Open(other / "Ruza" / "Ruza.mdb", db::OpenMode::MustExist);
    InsertDuct(second, {"W-9", "SX", "901", "横浜", "2026-12-23", "3", "ガルバ鋼板", "エルボ", "2026-12-03", 2.0, 2.5,
                        {400, 300, 400, 300, 350, 250, 0, 0}, {"共板", "共板", "共板", "なし"}, 91, 0, 0, 1, 1});
    InsertSheet(second, "901", "W-9", "横浜", "SX", "ガルバ", 2.928, 1.5, 0);
    second.Close();
  }
  MainSetting->SetOtherNestFolderName(other.string());
  ShowForm();
  ASSERT_EQ(form.ListView_詳細.ItemCount(), 5);
  EXPECT_EQ(form.ListView_詳細.CellText(4, 6), "2");  // 号機 of the other installation's job
  // Only the second database's files are reported.
  for (int i = 0; i < 3; ++i) dialogs.Answer(vb::vbOK);
  form.Action_CSV出力.Run();
  EXPECT_EQ(dialogs.Transcript().size(), 3u);

  // The elbow with three ends is pattern 4, its first piece: methods 1 and 2, "ガルバ" from "ガルバ鋼板".
  const std::vector<std::string> tdc = CsvLines("DuctcamTDC.csv");
  // One header, five copies of the own jobs and one of the other installation. A second header in
  // the middle would make it eight.
  ASSERT_EQ(tdc.size(), 7u);
  EXPECT_EQ(tdc[0], kTdcHeader);
  EXPECT_EQ(tdc[6],
            "\"W-9\",\"SX\",\"901\",\"横浜\",\"\",\"2026/12/23\",\"\",\"3\",\"ガルバ鋼板\",\"0.5\",\"エルボ\","
            "\"2026/12/03\",\"2026/12/23\",\"ガルバ\",\"4\",\"ガルバ\",\"4\",\"なし\",\"0\",\"なし\",\"0\"");
  const std::vector<std::string> cut = CsvLines("DuctcamCut.csv");
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[2], "\"901\",\"横浜\",\"W-9\",\"SX\",\"2026/12/23\",\"ガルバ\",\"0.5\",\"\",\"1.5\",\"2.928\",\"\",\"\",\"\"");
  EXPECT_EQ(CsvLines("Ductcam.csv").size(), 7u);
}

// In the third case the outer quotes go and the doubled ones inside become single; they are not
// doubled again on output. Trimming comes before the cut at the blank, which is why "2026/12/01 "
// keeps its blank.
TEST(CsvExportValues, ValuesAreUnquotedTrimmedEmptiedAndDatesCutAfterTheirBlank) {
  struct Case {
    const char* text;
    bool date;
    const char* want;
  } cases[] = {
      {"東京ビル ", false, "\"東京ビル\""},
      {"なし", false, "\"\""},
      {"\"大阪\"\"本社\"\"\"", false, "\"大阪\"本社\"\""},
      {"2026/12/01 9:30:00", true, "\"2026/12/01 \""},
      {"2026/12/01", true, "\"2026/12/01\""},
      {"2026/12/01 9:30:00", false, "\"2026/12/01 9:30:00\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CsvValue(c.text, c.date), c.want);
  }
  // The hour loses its leading zero, and a time of midnight is dropped altogether.
  EXPECT_EQ(ShortDateText("2026-12-01 09:30:00"), "2026/12/01 9:30:00");
  EXPECT_EQ(ShortDateText("2026-12-01 00:00:00"), "2026/12/01");
}

// The far sizes count only for certain kinds: エルボ turns from 0 to 4 once far end 2 has a size, but
// 直管 stays 0 even with both. For 可変エルボ内 the methods decide: 1 while the fourth is "なし", 0 when it
// is 共板.
TEST(CsvExportCorners, PatternsAndMaterialsFollowTheDuctKindAndTheMaterialText) {
  const std::vector<std::string> three = {"共板", "共板", "共板", "なし"};
  const std::vector<std::string> four = {"共板", "共板", "共板", "共板"};
  struct Case {
    const char* kind;
    int far2, far3;
    const std::vector<std::string>* methods;
    int want;
  } cases[] = {
      {"エルボ", 0, 0, &three, 0},     {"エルボ", 300, 0, &three, 4},    {"ホッパーＲ", 300, 200, &four, 5},
      {"可変エルボ内", 0, 0, &three, 1}, {"可変エルボ内", 0, 0, &four, 0},  {"Ｔ管Ｒテーパー", 0, 0, &three, 2},
      {"クロス管両テーパー", 0, 0, &three, 3}, {"Ｓ管３分割", 0, 0, &three, 7}, {"直管", 300, 200, &four, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(GetCornerPattern(c.kind, c.far2, c.far3, *c.methods), c.want);
  }
  EXPECT_EQ(NormalizeMaterialName("SUS304"), "ＳＵＳ");
  EXPECT_EQ(NormalizeMaterialName("SS400"), "SS");
  EXPECT_EQ(NormalizeMaterialName(" 塩ビ "), "塩ビ");
  // An empty material gives a word too, the same "なし" that the corner file shows for an end
  // without corners.
  EXPECT_EQ(NormalizeMaterialName(""), "なし");
  EXPECT_TRUE(IsCommonPlateCorner(" 共板 ", "エルボ"));
  // The kind can rule corners out even though the method is 共板.
  EXPECT_FALSE(IsCommonPlateCorner("共板", "閉止板付直管"));
  EXPECT_FALSE(IsCommonPlateCorner("アングル", "エルボ"));
}

}  // namespace
}  // namespace nest
