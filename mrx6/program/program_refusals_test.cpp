// What the user is told when a report or a job cannot be written, in the program as its start-up leaves
// it: a report whose file name the disk cannot take, a report template that would unpack without end, a
// data folder removed while the program runs. Each is a message in the user's language naming the file or
// folder; nothing of the job database changes and the program goes on.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/error_log.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using testing::ProgramTest;

class ProgramRefusalsTest : public ProgramTest {
 protected:
  // 新規物件 with the floor given; true when the job was stored.
  bool Job_With_Floor(const std::string& floor) {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.TB_Floor.Text = floor;
    f.CB_AirType.UserSelect("RA");
    f.CBox_YourN.Text = "山田設備";
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    return Bukken_ID > 0;
  }
  // The menu's print button, then 作成 on the print form with the job's single-item sheet ticked; true when
  // the job database is byte for byte as it was before 作成.
  static bool Make_Report_Leaves_Data_Mdb() {
    Start_F->Command1.UserClick();
    EXPECT_TRUE(Print_F.IsLoaded());
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
    const std::string before = vb::ReadFileBytes(Data_Mdb());
    Print_F->CB_Make.UserClick();
    return vb::ReadFileBytes(Data_Mdb()) == before;
  }
  static fs::path Data_Mdb() { return fs::path(Data_Folder) / "Data.mdb"; }
};

// A floor long enough that the report's file name passes the 255 bytes a file name may have: the run is
// refused before anything is built, the message names the file, in Japanese and in English.
TEST_F(ProgramRefusalsTest, AReportWhoseNameIsTooLongIsRefusedNamingIt) {
  const std::string floor(250, 'F');
  ASSERT_TRUE(Job_With_Floor(floor));
  // The name: the site's first six characters, the system, the floor and 帳票.xlsx.
  const fs::path book = fs::path(Data_Folder) / ("第一工場増築RA" + floor + "帳票.xlsx");
  struct Case {
    const char* language;
    std::string prompt, title;
  };
  const Case cases[] = {
      {"日本語", "帳票 " + book.string() + " を作成できません。ファイル名が長すぎます。物件の系統・階を短くしてください。",
       "印刷エラー"},
      {"英語",
       "The report " + book.string() + " cannot be made: its file name is too long.\rPlease shorten the job's system or floor.",
       "Print error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    UI_Language = c.language;
    dialogs.Answer(vb::vbOK, c.prompt, c.title);
    EXPECT_TRUE(Make_Report_Leaves_Data_Mdb());
    for (const fs::directory_entry& e : fs::directory_iterator(Data_Folder))
      EXPECT_NE(e.path().extension(), ".xlsx") << e.path();  // no workbook made under another name
    vb::Unload(*Print_F);
  }
}

// A template of one part that unpacks to 65 MiB of zeros from some 65 KB: refused before it is unpacked,
// naming the file; the shop's file stays where it is.
TEST_F(ProgramRefusalsTest, AReportTemplateThatUnpacksBeyondAnyWorkbookIsRefusedNamingIt) {
  ASSERT_TRUE(Job_With_Floor("3"));
  const fs::path tmpl = vb::HomeFolder() / "BaseSheet.xlsx";
  {
    int err = 0;
    zip_t* z = zip_open(tmpl.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    const std::string zeros(65u << 20, '\0');
    zip_source_t* src = zip_source_buffer(z, zeros.data(), zeros.size(), 0);
    ASSERT_GE(zip_file_add(z, "xl/worksheets/sheet1.xml", src, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  ASSERT_LT(fs::file_size(tmpl), 1u << 20);
  dialogs.Answer(vb::vbOK, "帳票の雛形 " + tmpl.string() + " は大きすぎるため開けません。", "印刷エラー");
  EXPECT_TRUE(Make_Report_Leaves_Data_Mdb());
  EXPECT_FALSE(fs::exists(fs::path(Data_Folder) / "第一工場増築RA3帳票.xlsx"));
  EXPECT_TRUE(fs::exists(tmpl));
}

// The data folder removed while the program runs: saving a job says that the folder is missing (SQLite
// itself calls it a read-only database), the statement goes to the log only, and the menu stays.
TEST_F(ProgramRefusalsTest, ADataFolderRemovedWhileRunningIsNamedAsMissing) {
  const fs::path folder = Data_Folder;
  fs::remove_all(folder);
  dialogs.Answer(vb::vbOK,
                 "物件を登録できませんでした。データは書き込まれていません。\rフォルダ " + folder.string() + " がありません。",
                 "登録エラー");
  EXPECT_FALSE(Job_With_Floor("3"));
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_TRUE(Start_F.IsLoaded());
  ASSERT_TRUE(fs::exists(vb::Error_Log_Path("MRX6")));
  EXPECT_FALSE(vb::ReadFileBytes(vb::Error_Log_Path("MRX6")).empty());
}

}  // namespace
}  // namespace mrx6
