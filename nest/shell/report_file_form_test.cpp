/*
 * Runs the report form against a small installation laid out under the fixture's home folder and
 * reads the resulting zip back with libzip. SetUp fixes the log clock, writes files of wanted and
 * unwanted kinds and sets the two seams that lead to the job database and the DXF files. The
 * archive tests show the form, queue the message-box answers and only then press the button,
 * because the boxes open during the click. The last test needs no form and calls
 * TenkaiDatabasePath directly.
 */
#include "nest/shell/report_file_form.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <set>
#include <string>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A DataInf.txt field: the folder in CP932, padded with blanks to 200 bytes.
std::string Field(const std::string& utf8) {
  // The conversion comes before the padding because the field length counts CP932 bytes: 展開 takes
  // 4 of the 200 there, against 6 in UTF-8.
  std::string bytes = vb::ToCP932(utf8);
  bytes.resize(200, ' ');
  return bytes;
}

// The entries of a zip archive and the text of one of them.
std::set<std::string> Entries(const fs::path& archive) {
  std::set<std::string> names;
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  // An archive that cannot be opened gives an empty set, so the expectations for present names
  // fail without a crash.
  if (!zip) return names;
  // libzip hands the names back as UTF-8, so they compare directly with the Japanese literals of
  // the tests.
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) names.insert(zip_get_name(zip, i, ZIP_FL_ENC_GUESS));
  zip_close(zip);
  return names;
}
// A missing archive, a missing entry and an entry of no bytes all give "".
std::string EntryBytes(const fs::path& archive, const std::string& name) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (!zip) return "";
  std::string bytes;
  zip_stat_t st;
  if (zip_stat(zip, name.c_str(), 0, &st) == 0) {
    if (zip_file_t* f = zip_fopen(zip, name.c_str(), 0)) {
      // st.size is the unpacked size; the string must have that length before zip_fread writes
      // into it.
      bytes.resize(st.size);
      zip_fread(f, bytes.data(), st.size);
      zip_fclose(f);
    }
  }
  zip_close(zip);
  return bytes;
}

class ReportFileTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // tm_mon counts from 0, so 2 is March: the fixed time gives the stamp 240315_142530 in the
    // archive's name.
    LogClock = [] {
      std::tm t{};
      t.tm_year = 2024 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 15;
      t.tm_hour = 14;
      t.tm_min = 25;
      t.tm_sec = 30;
      return t;
    };
    ReportWorkFolder = home / "NestWork";
    LaserSetting = std::make_unique<T_LaserSettingClass>();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
    MainSetting->SaveToFile();
    // Each file holds its own name as text. note.doc has the one ending here that the report must
    // leave out.
    for (const char* name : {"a.txt", "板ｻｲｽﾞ.dat", "MRX.ini", "run.bat", "note.doc"}) vb::WriteFileBytes(home / name, name);
    // The second field points at the folder 展開 made below, so the database is found through
    // DataInf.txt and not at the default place.
    vb::WriteFileBytes(home / "DataInf.txt", Field("C:\\MRX\\Data") + Field((home / "展開").string()) + "\r\n");
    fs::create_directories(home / "展開");
    vb::WriteFileBytes(home / "展開" / "展開Data.mdb", "tenkai");
    fs::create_directories(home / "NESTData" / "7");
    vb::WriteFileBytes(home / "NESTData" / "7" / "ﾏｰｷﾝｸﾞ.dat", "marks");
    // The files of this folder are expected directly under MRX6/NESTData, without the 7. The
    // string form carries the closing slash that NestInf.txt shows.
    HandOverPath = home / "NESTData" / "7";
    HandOverFolder = HandOverPath.string() + "/";
    fs::create_directories(home / "DXF in");
    vb::WriteFileBytes(home / "DXF in" / "part 1.dxf", "0\r\nEOF\r\n");
    vb::WriteFileBytes(home / "Job.mdb", "job");
    Report_Seams.Open_Job_Database = [this] { return home / "Job.mdb"; };
    // The seam only adds a step; the file reaches the staging folder when the form carries the
    // steps out.
    Report_Seams.Add_DXF_Copy_Steps = [this](std::vector<FileStep>& steps, const fs::path& dxf) {
      steps.push_back({FileStep::Kind::CopyFile, home / "DXF in" / "part 1.dxf", dxf / "part 1.dxf"});
    };
  }
};

TEST_F(ReportFileTest, TheArchiveHoldsTheGatheredFilesAndIsCopiedToTheReportFolder) {
  MainSetting->SetReportFolderName((home / "Report").string());
  fs::create_directories(home / "Report");
  fs::create_directories(ReportWorkFolder / "MRX6");
  // A file left in the staging folder must not reach the new archive, as the check for absent
  // names shows below.
  vb::WriteFileBytes(ReportWorkFolder / "MRX6" / "stale.txt", "from the last run");
  frm報告ファイル->Show();
  Tfrm報告ファイル& f = *frm報告ファイル;
  EXPECT_EQ(f.ButtonedEdit_報告ファイル保存フォルダー.Text.get(), (home / "Report").string());
  const fs::path copied = home / "Report" / "Ruza報告_240315_142530.zip";
  dialogs.Answer(vb::vbOK, "報告ファイルを作成しました。 ( " + copied.string() + " )");
  f.Button_報告ファイル作成.UserClick();

  // The archive lies beside the staging folder MRX6, not in it, and stays there after the copy to
  // the report folder.
  EXPECT_EQ(f.LastArchive(), ReportWorkFolder / "Ruza報告_240315_142530.zip");
  ASSERT_TRUE(fs::exists(copied));
  EXPECT_TRUE(fs::exists(f.LastArchive()));
  const std::set<std::string> entries = Entries(copied);
  for (const char* name : {"MRX6/a.txt", "MRX6/板ｻｲｽﾞ.dat", "MRX6/MRX.ini", "MRX6/run.bat", "MRX6/DataInf.txt",
                           "MRX6/ListView_Log.txt", "MRX6/Ruza/MainSetting.ini", "MRX6/Ruza/MachinSetting01.ini",
                           "MRX6/Ruza/LaserSetting.dat", "MRX6/Ruza/NestInf.txt", "MRX6/Data/Main/Job.mdb",
                           "MRX6/Data/Main/展開Data.mdb", "MRX6/DXF/part 1.dxf", "MRX6/NESTData/ﾏｰｷﾝｸﾞ.dat"}) {
    EXPECT_EQ(entries.count(name), 1u) << name;
  }
  for (const char* absent : {"MRX6/note.doc", "MRX6/stale.txt"}) EXPECT_EQ(entries.count(absent), 0u) << absent;
  // No NC file is set up here, so any entry that begins with the folder's name is enough, the bare
  // folder entry included.
  bool nc_folder = false;
  for (const std::string& e : entries) nc_folder = nc_folder || e.rfind("MRX6/NCData", 0) == 0;
  EXPECT_TRUE(nc_folder);

  // Appending "" to a path adds a closing slash, which the Application line has and the
  // ReportFolderName line has not.
  const std::string nest_inf = "Version " + GetVersionText(true) + "\r\nApplication " + (home / "").string() +
                               "\r\nDevelopmentPath " + HandOverFolder + "\r\nReportFolderName " +
                               (home / "Report").string() + "\r\n";
  EXPECT_EQ(vb::ReadFileBytes(NestFolder / "NestInf.txt"), vb::ToCP932(nest_inf));
  // The same bytes inside the archive show that NestInf.txt was written before the files were
  // gathered.
  EXPECT_EQ(EntryBytes(copied, "MRX6/Ruza/NestInf.txt"), vb::ToCP932(nest_inf));
  EXPECT_EQ(MessageLog.front().Caption, "ファイルを作成しました。( " + copied.string() + " )");
  EXPECT_EQ(f.Memo.Text.get().rfind("Version ", 0), 0u);
}

TEST_F(ReportFileTest, AnEmptyReportFolderCopiesIntoTheProgramFolderAfterTheAskedPause) {
  frm報告ファイル->Show();
  Tfrm報告ファイル& f = *frm報告ファイル;
  // The ticked box brings one more message, which names the staging folder; its answer is queued
  // first because the answers are used in order.
  f.CheckBox_確認.Value = vb::vbChecked;
  const fs::path staging = ReportWorkFolder / "MRX6";
  dialogs.Answer(vb::vbOK, "確認。OKを押してください。 ( " + staging.string() + " )");
  dialogs.Answer(vb::vbOK);
  f.Button_報告ファイル作成.UserClick();
  EXPECT_TRUE(fs::exists(home / "Ruza報告_240315_142530.zip"));
  f.Button_閉じる.UserClick();
  // The program folder serves for this run only: the setting is still empty after the form is
  // closed.
  EXPECT_EQ(MainSetting->GetReportFolderName(), "");
}

TEST_F(ReportFileTest, TheDevelopmentDatabaseFollowsDataInf) {
  EXPECT_EQ(TenkaiDatabasePath(), home / "展開" / "展開Data.mdb");
  // A second field of 200 blanks names no folder, so the path is empty and the default is not
  // used.
  vb::WriteFileBytes(home / "DataInf.txt", Field("C:\\MRX\\Data") + Field(""));
  EXPECT_EQ(TenkaiDatabasePath(), fs::path());
  // A recorded Windows path is looked up under home: the drive is dropped and the backslashes
  // become folder levels.
  vb::WriteFileBytes(home / "DataInf.txt", Field("C:\\MRX\\Data") + Field("C:\\MRX\\TenkaiData\\Main"));
  EXPECT_EQ(TenkaiDatabasePath(), home / "MRX" / "TenkaiData" / "Main" / "展開Data.mdb");
  // With only the first 200 bytes there is no second field, which counts as no folder too. Only a
  // missing file leads to the default.
  vb::WriteFileBytes(home / "DataInf.txt", Field("C:\\MRX\\Data"));
  EXPECT_EQ(TenkaiDatabasePath(), fs::path());
  fs::remove(home / "DataInf.txt");
  EXPECT_EQ(TenkaiDatabasePath(), home / "TenkaiData" / "Main" / "展開Data.mdb");
}

}  // namespace
}  // namespace nest
