/*
 * Runs the CSV export against a real job database built in a fresh folder and compares the
 * resulting files byte for byte. SetUp points the global CSV folder, settings and clock at known
 * values, so the file name and contents can be written out in advance. A test then fills the
 * header list, opens the queries and exports, in that order. The upload tests use a plain folder
 * as the share and a counting connect function, and they answer the retry question through the
 * dialog fixture.
 */
#include "nest/exchange/job_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/data/database.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/model/parts_model.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A job database with two items of job 7 on the site "本社ビル,東棟": item 101 (a straight duct of three
// pieces with its four ends and a bottom plate raised 5 mm on side 2) and item 102 (an elbow without a
// row of its ends).
void PutJobCSVDatabase(const fs::path& file, bool with_joint_table = true) {
  db::Connection con;
  con.Open(file, db::OpenMode::Create);
  con.Execute(
      "CREATE TABLE Data_角_単体設定 (入力ＩＤ INTEGER, ﾃﾞｰﾀＩＤ REAL, 形状名ID INTEGER, ﾀﾞｸﾄ材質ＩＤ INTEGER, "
      "板厚ＩＤ1 INTEGER, 開口ﾌﾗｸﾞ INTEGER, 分割数 INTEGER, 数量 REAL, ﾊｾﾞＩＤ INTEGER, ﾘﾌﾞＩＤ INTEGER, "
      "向きID INTEGER, 単品番号1 TEXT, 単品番号2 REAL, 入力日付 TEXT)");
  con.Execute("CREATE TABLE Data_角_㎡数 (入力ＩＤ INTEGER, ㎡数 REAL, ﾌﾟﾗｽﾞﾏ㎡数 REAL)");
  con.Execute(
      "CREATE TABLE Data_ﾒｲﾝ_設定 (ﾃﾞｰﾀＩＤ INTEGER, 物件No TEXT, 客先名ＩＤ INTEGER, 発注者ＩＤ INTEGER, "
      "系統ＩＤ INTEGER, 物件名ID INTEGER)");
  con.Execute("CREATE TABLE Spec_現場名 (物件名ID INTEGER, 現場名 TEXT)");
  // The key is declared 客先名ID here, while the items query joins on 客先名ＩＤ. The join works only if
  // the database layer takes full-width and half-width letters as the same name; the tables for
  // systems, shapes and seams depend on this too.
  con.Execute("CREATE TABLE Spec_客先名 (客先名ID INTEGER, 客先名 TEXT)");
  con.Execute("CREATE TABLE Spec_発注者名称 (発注者ＩＤ INTEGER, 名称 TEXT)");
  con.Execute("CREATE TABLE Spec_系統名 (系統ID INTEGER, 系統名 TEXT)");
  con.Execute("CREATE TABLE Spec_形状名（角） (形状名ID INTEGER, 形状名 TEXT)");
  con.Execute("CREATE TABLE Spec_ﾊｾﾞ (ﾊｾﾞID INTEGER, ﾊｾﾞ種類 TEXT)");
  con.Execute("CREATE TABLE Spec_ﾘﾌﾞ (ﾘﾌﾞＩＤ INTEGER, ﾘﾌﾞ名称 TEXT)");
  con.Execute("CREATE TABLE Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ INTEGER, 材質名 TEXT)");
  con.Execute("CREATE TABLE Spec_板厚 (板厚ＩＤ INTEGER, 板厚名 TEXT)");
  con.Execute("CREATE TABLE Spec_向き (向きID INTEGER, 向き TEXT)");
  con.Execute("CREATE TABLE Spec_工法 (工法ＩＤ INTEGER, 工法名 TEXT)");
  con.Execute("CREATE TABLE Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ INTEGER, 鋼材ｻｲｽﾞ TEXT)");
  // Without this table the items query still opens and the joints query is refused, which leaves
  // an open query for the cleanup to close.
  if (with_joint_table) {
    con.Execute(
        "CREATE TABLE Data_角_接続口 (入力ＩＤ INTEGER, [1工法ID] INTEGER, [1鋼材ｻｲｽﾞID] INTEGER, [2工法ID] INTEGER, "
        "[2鋼材ｻｲｽﾞID] INTEGER, [3工法ID] INTEGER, [3鋼材ｻｲｽﾞID] INTEGER, [4工法ID] INTEGER, [4鋼材ｻｲｽﾞID] INTEGER)");
  }
  con.Execute(
      "CREATE TABLE Data_角_天平地平 (入力ＩＤ INTEGER, [天板UP（1）] REAL, [地板UP（1）] REAL, [地板UP（2）] REAL, "
      "[地板UP（3）] REAL, [地板UP（4）] REAL)");
  con.Execute("CREATE TABLE Data_角_ｻｲｽﾞ (入力ＩＤ INTEGER, W1 REAL, H1 REAL, L1 REAL)");

  // The four ids differ, and each name table below holds just its own one. A join on the wrong id
  // would find no row and empty the item's columns.
  con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 VALUES (7, 'K-100', 1, 2, 3, 4)");
  con.Execute("INSERT INTO Spec_現場名 VALUES (4, '本社ビル,東棟')");
  con.Execute("INSERT INTO Spec_客先名 VALUES (1, '北空調')");
  con.Execute("INSERT INTO Spec_発注者名称 VALUES (2, '南設備')");
  con.Execute("INSERT INTO Spec_系統名 VALUES (3, 'SA-1')");
  con.Execute("INSERT INTO Spec_形状名（角） VALUES (1, '直管'), (2, 'エルボ')");
  con.Execute("INSERT INTO Spec_ﾊｾﾞ VALUES (1, 'ボタンパンチ')");
  con.Execute("INSERT INTO Spec_ﾘﾌﾞ VALUES (1, 'リブ有')");
  con.Execute("INSERT INTO Spec_ﾀﾞｸﾄ材質 VALUES (1, '亜鉛')");
  con.Execute("INSERT INTO Spec_板厚 VALUES (2, '0.6')");
  con.Execute("INSERT INTO Spec_向き VALUES (1, '正')");
  con.Execute("INSERT INTO Spec_工法 VALUES (1, 'FG'), (2, '共板')");
  con.Execute("INSERT INTO Spec_補強_ｻｲｽﾞ VALUES (1, 'L30'), (2, 'L40')");
  // Both items have thickness id 2, which reads as 0.6. Item 101 has 分割数 2 and 数量 3, so swapping
  // these two columns would show in its line.
  con.Execute(
      "INSERT INTO Data_角_単体設定 VALUES (101, 7, 1, 1, 2, 0, 2, 3, 1, 1, 1, 'A-1', 1, '2026/12/24'), "
      "(102, 7, 2, 1, 2, 0, 2, 1, 1, 1, 1, 'A-2', 2, '2026/12/25')");
  con.Execute("INSERT INTO Data_角_㎡数 VALUES (101, 1.25, 0.75), (102, 2.5, 1.5)");
  // The values after the key are pairs of method and steel size, one pair per end. The query lists
  // the four methods first and then the four sizes, so 1, 1, 2, 2, 1, 1, 2, 2 becomes
  // FG,共板,FG,共板,L30,L40,L30,L40.
  if (with_joint_table) con.Execute("INSERT INTO Data_角_接続口 VALUES (101, 1, 1, 2, 2, 1, 1, 2, 2)");
  // The first value after the key belongs to 天板UP（1）, which the query does not select, so the 9 of
  // item 101 must not reach its line.
  con.Execute("INSERT INTO Data_角_天平地平 VALUES (101, 9, 0, 5, 0, 0), (102, 0, 10, 0, 0, 0)");
  con.Execute("INSERT INTO Data_角_ｻｲｽﾞ VALUES (101, 500, 300, 1000), (102, 400, 250, 0)");
  con.Close();
}

// There are 34 headings: 19 from the items, 8 from the joints, 4 from the bottom plates and 3 from
// the sizes. The 入力ＩＤ of each query is left out.
const std::string kHeaderLine =
    "現場番号,現場名,客先名,発注者名,系統名,単品番号1,単品番号2,形状名,ハゼ,リブ,分割数,数量,材質,板厚,㎡数,プラズマ㎡,開口,"
    "向き,入力日付,工法（Ｗ1側）,工法（Ｗ2側）,工法（Ｗ3側）,工法（Ｗ4側）,フランジ（Ｗ1側）,フランジ（Ｗ2側）,"
    "フランジ（Ｗ3側）,フランジ（Ｗ4側）,地板UP（1）,地板UP（2）,地板UP（3）,地板UP（4）,W1,H1,L1";
// The site name holds a comma, so it alone is quoted; the numbers come as the database gives them.
const std::string kItem101Line =
    "K-100,\"本社ビル,東棟\",北空調,南設備,SA-1,A-1,1,直管,ボタンパンチ,リブ有,2,3,亜鉛,0.6,1.25,0.75,0,正,2026/12/24,"
    "FG,共板,FG,共板,L30,L40,L30,L40,0,5,0,0,500,300,1000";
// Item 102 has no row of its ends: eight empty values, the commas kept.
const std::string kItem102Line =
    "K-100,\"本社ビル,東棟\",北空調,南設備,SA-1,A-2,2,エルボ,ボタンパンチ,リブ有,2,1,亜鉛,0.6,2.5,1.5,0,正,2026/12/25,"
    ",,,,,,,,10,0,0,0,400,250,0";

class JobCSVTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_Nest_Exchange_State();
    home = vb::testing::FreshTestFolder();
    CSVFolder = home / "CSV";
    fs::create_directories(CSVFolder);
    // The upload folder is read from the current machine's settings. The defaults name none, so a
    // test uploads only after SetUploadFolder.
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    PutJobCSVDatabase(home / "Data.mdb");
    reader = std::make_unique<T_DuctDataClass>(&parts);
    reader->DataBase = std::make_unique<T_DataBaseClass>(home / "Data.mdb", "");
    // 2026-12-24 09:05:07.042 local time names the file.
    CSVClock = [] {
      std::tm t{};
      // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. With
      // tm_isdst at -1, mktime works out daylight saving itself; the export turns the time back
      // into local time, so the expected name does not depend on the time zone.
      t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 24, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7, t.tm_isdst = -1;
      return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(42);
    };
  }
  void TearDown() override {
    vb::DialogTest::TearDown();
    reader.reset();
    MainSetting.reset();
    Reset_Nest_Exchange_State();
  }

  // Use this once per test: headers are appended, but HeaderCount is set to the length of this
  // list alone.
  void Headers(const std::vector<int32_t>& duct_ids) {
    for (int32_t id : duct_ids) parts.headers.Add(reader.get())->DuctID = id;
    reader->Headers = &parts.headers;
    reader->HeaderCount = static_cast<int32_t>(duct_ids.size());
  }
  void SetUploadFolder(const fs::path& folder) {
    MainSetting->GetCurrentMachine().SetAWSCSVSaveFolderName(folder.string());
  }
  // The names are sorted because a directory listing has no fixed order. A missing folder gives an
  // empty list, just like an empty one, so tests that care about the difference check the folder
  // itself.
  static std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> out;
    if (!fs::is_directory(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path home;
  // Declared before the reader, which keeps a pointer to it, so that it is destroyed after the
  // reader.
  testing::PartsListStandIn parts;
  std::unique_ptr<T_DuctDataClass> reader;
  const std::string file_name = "CSV_20261224_090507_042.csv";
};

TEST_F(JobCSVTest, OneLinePerRunOfAnItemsPlatesInCP932WithCRLF) {
  // Three pieces of 101, two of 102, then 101 again: a line for each run.
  Headers({101, 101, 101, 102, 102, 101});
  OpenCSVQueries(*reader);
  ExportCSV(*reader);

  const fs::path file = CSVFolder / file_name;
  ASSERT_TRUE(fs::exists(file));
  const std::string expected =
      kHeaderLine + "\r\n" + kItem101Line + "\r\n" + kItem102Line + "\r\n" + kItem101Line + "\r\n";
  // Comparing raw bytes checks the encoding and the line ends along with the values.
  EXPECT_EQ(vb::ReadFileBytes(file), vb::ToCP932(expected));
  // The log keeps its newest entry at the front.
  EXPECT_EQ(MessageLog.front().Caption, "CSV FileOut ( " + file.string() + " )");
  for (DataSet* q : reader->CSVQuery) EXPECT_EQ(q, nullptr);
  // No upload folder set: the file stays and nothing is asked.
  EXPECT_EQ(FilesIn(CSVFolder), std::vector<std::string>{file_name});
}

// An empty value stays empty and does not become a pair of quotes. A lone line feed is enough to
// need quoting, even without a carriage return.
TEST_F(JobCSVTest, FieldsAreQuotedOnlyWhenTheyWouldSplitALine) {
  struct Case {
    std::string value, field;
  } cases[] = {
      {"", ""},
      {"本社ビル", "本社ビル"},
      {"a,b", "\"a,b\""},
      {"5\"duct", "\"5\"\"duct\""},
      {"one\r\ntwo", "\"one\r\ntwo\""},
      {"line\nbreak", "\"line\nbreak\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CSVField(c.value), c.field);
  }
}

TEST_F(JobCSVTest, AMissingTableStopsTheExportBeforeAnyFile) {
  PutJobCSVDatabase(home / "Other.mdb", false);
  reader->DataBase = std::make_unique<T_DataBaseClass>(home / "Other.mdb", "");
  EXPECT_THROW(OpenCSVQueries(*reader), db::Error);
  // The items query was already open when the joints query failed, so its slot shows that the
  // cleanup covers earlier queries too.
  for (DataSet* q : reader->CSVQuery) EXPECT_EQ(q, nullptr);
  EXPECT_TRUE(FilesIn(CSVFolder).empty());
}

TEST_F(JobCSVTest, ASuccessfulUploadCopiesEarlierFilesTooAndEmptiesTheCSVFolder) {
  const fs::path upload = home / "share" / "upload";
  fs::create_directories(upload);
  SetUploadFolder(upload);
  // The upload copies whatever files lie in the CSV folder, so this one needs no valid CSV
  // content.
  vb::WriteFileBytes(CSVFolder / "CSV_20261223_170000_000.csv", "left from yesterday");
  int connects = 0;
  Job_CSV.ConnectUploadVPN = [&] { ++connects; };
  Headers({102});
  OpenCSVQueries(*reader);
  ExportCSV(*reader);

  // The folder is found in the first round, so no connection is made.
  EXPECT_EQ(connects, 0);
  EXPECT_EQ(FilesIn(upload), (std::vector<std::string>{"CSV_20261223_170000_000.csv", file_name}));
  EXPECT_EQ(vb::ReadFileBytes(upload / file_name), vb::ToCP932(kHeaderLine + "\r\n" + kItem102Line + "\r\n"));
  EXPECT_TRUE(FilesIn(CSVFolder).empty());
  // FilesIn cannot tell an emptied folder from a deleted one, so this proves that the folder
  // itself remains.
  EXPECT_TRUE(fs::is_directory(CSVFolder));
}

TEST_F(JobCSVTest, AFailedUploadAsksAndCancelKeepsTheFiles) {
  const fs::path upload = home / "share" / "upload";  // not there, and the connect does not bring it
  SetUploadFolder(upload);
  int connects = 0;
  Job_CSV.ConnectUploadVPN = [&] { ++connects; };
  // The copy finds no folder (ENOENT, 2), shown as "%8x".
  dialogs.Answer(vb::vbCancel, "エラーが発生しました。もう一度、CSV転送を行いますか？ (        2 )");
  Headers({101});
  OpenCSVQueries(*reader);
  ExportCSV(*reader);

  EXPECT_EQ(connects, 2);  // tried twice before the copy
  EXPECT_EQ(FilesIn(CSVFolder), std::vector<std::string>{file_name});
  // The upload does not create its target folder; that is left to the connection.
  EXPECT_FALSE(fs::exists(upload));
}

TEST_F(JobCSVTest, RetryAfterAFailureUploadsOnceTheShareIsThere) {
  const fs::path upload = home / "share" / "upload";
  SetUploadFolder(upload);
  int connects = 0;
  // The share comes up only at the third connect, that is in the retry's first round.
  Job_CSV.ConnectUploadVPN = [&] {
    // The first upload makes connects 1 and 2 and then fails in the copy. After OK, connect 3
    // creates the folder, and the second round finds it and goes straight to the copy.
    if (++connects == 3) fs::create_directories(upload);
  };
  dialogs.Answer(vb::vbOK, "エラーが発生しました。もう一度、CSV転送を行いますか？ (        2 )");
  Headers({101});
  OpenCSVQueries(*reader);
  ExportCSV(*reader);

  // A fourth connect would mean that the retry did not test the folder again after connecting.
  EXPECT_EQ(connects, 3);
  EXPECT_EQ(FilesIn(upload), std::vector<std::string>{file_name});
  EXPECT_TRUE(FilesIn(CSVFolder).empty());
}

}  // namespace
}  // namespace nest
