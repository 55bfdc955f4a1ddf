/*
 * Runs the folder copy through the hook TenkaiDB_Copy on real files under home_ and checks both
 * the folders and the message boxes. Each test gives dialogs its answers before the call that
 * shows the boxes, in the order they appear. Copied, refused or failed, each call is followed by a
 * check that the database in use is open, since a copy closes it on the way.
 */
#include "mrx6/development/settings/copy.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/install.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMsg13 = "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？";

// The default settings folder open, with a second file beside 展開Data.mdb and a sub-folder.
class Tenkai_Copy_Test : public testing::Tenkai_Home_Test {
 protected:
  // The hooks are installed and Tenkai_Folder set before the opening, which runs through a hook
  // and builds the file's path from that folder. On a fresh home it also makes 展開Data.mdb.
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    Tenkai_Settings_Install();
    Tenkai_Folder = Default_Tenkai_Folder();
    std::string mode = "Open";
    TenkaiDB_Open(mode);
    vb::WriteFileBytes(fs::path(Tenkai_Folder) / "memo.txt", "shop notes");
    vb::MkDirs(fs::path(Tenkai_Folder) / "sub");
    vb::WriteFileBytes(fs::path(Tenkai_Folder) / "sub" / "a.dat", "A");
  }
  fs::path Target(const char* name) const { return home_ / "TenkaiData" / name; }
  // The path is compared too, so a reopening on the copy instead of the source would be caught.
  static void Expect_Open() {
    EXPECT_TRUE(Tenkai_Con.IsOpen());
    EXPECT_EQ(Tenkai_Con.path(), fs::path(Tenkai_Folder) / "展開Data.mdb");
  }
};

TEST_F(Tenkai_Copy_Test, ANewNameGetsTheWholeFolderAndTheDatabaseIsOpenAgain) {
  dialogs.Answer(vb::vbOK, "コピーしました。");
  TenkaiDB_Copy("現場A");
  const fs::path copy = Target("現場A");
  EXPECT_TRUE(fs::exists(copy / "展開Data.mdb"));
  EXPECT_EQ(vb::ReadFileBytes(copy / "memo.txt"), "shop notes");
  EXPECT_EQ(vb::ReadFileBytes(copy / "sub" / "a.dat"), "A");
  Expect_Open();
  // Nothing is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(home_ / "TenkaiData")) ++entries;
  EXPECT_EQ(entries, 2);  // Main and 現場A
}

TEST_F(Tenkai_Copy_Test, AnExistingNameIsReplacedOnYesAndKeptOnNo) {
  const fs::path copy = Target("古い");
  vb::MkDirs(copy);
  // With 展開Data.mdb in it, 古い counts as a settings folder, which Yes may replace.
  mrx6::testing::New_TenkaiMdb(copy / "展開Data.mdb");
  vb::WriteFileBytes(copy / "old.txt", "old");

  dialogs.Answer(vb::vbNo, kMsg13);
  dialogs.Answer(vb::vbOK, "フォルダをコピーしていません。");
  TenkaiDB_Copy("古い");
  EXPECT_TRUE(fs::exists(copy / "old.txt"));
  EXPECT_FALSE(fs::exists(copy / "memo.txt"));
  Expect_Open();

  dialogs.Answer(vb::vbYes, kMsg13);
  dialogs.Answer(vb::vbOK, "コピーしました。");
  TenkaiDB_Copy("古い");
  EXPECT_FALSE(fs::exists(copy / "old.txt"));
  EXPECT_EQ(vb::ReadFileBytes(copy / "memo.txt"), "shop notes");
  Expect_Open();

  // A folder of other things under that name is never deleted.
  const fs::path other = Target("写真");
  vb::MkDirs(other);
  vb::WriteFileBytes(other / "photo.jpg", "jpg");
  dialogs.Answer(vb::vbYes, kMsg13);
  // Yes is not enough here: the folder has a file but no 展開Data.mdb, so a second box refuses it.
  dialogs.Answer(vb::vbOK, std::nullopt, "ﾃﾞｰﾀ確認");
  TenkaiDB_Copy("写真");
  EXPECT_TRUE(fs::exists(other / "photo.jpg"));
  Expect_Open();
}

TEST_F(Tenkai_Copy_Test, NamesOfTheCurrentFolderOrOutsideTheSettingsAreRefused) {
  // The current folder itself; and, with the current folder one level down, the folder around it.
  for (const char* name : {"Main", "..", "../Data", "a/b"}) {
    // Main is the open folder; the other three are no plain folder names.
    SCOPED_TRACE(name);
    dialogs.Answer(vb::vbOK, std::nullopt, "入力エラー");
    TenkaiDB_Copy(name);
    Expect_Open();
  }
  const fs::path inner = Target("親") / "子";
  vb::MkDirs(inner);
  // Opening makes a missing database only in the default folder, so this one needs its file first.
  mrx6::testing::New_TenkaiMdb(inner / "展開Data.mdb");
  std::string mode = "Close";
  TenkaiDB_Open(mode);
  Tenkai_Folder = inner.string();
  mode = "Open";
  TenkaiDB_Open(mode);
  dialogs.Answer(vb::vbOK, "展開設定のフォルダ自身、その中、またはそれを含むフォルダにはコピーできません。", "入力エラー");
  // 親 is a plain name and not the open folder, but replacing it would delete 子, the source of the
  // copy.
  TenkaiDB_Copy("親");
  EXPECT_TRUE(fs::exists(inner / "展開Data.mdb"));
  Expect_Open();
}

TEST_F(Tenkai_Copy_Test, AFailedCopyIsReportedAndTheDatabaseIsOpenAgain) {
  // A pipe in the settings folder cannot be copied as a file: the copy fails part way.
  const fs::path pipe = fs::path(Tenkai_Folder) / "sub" / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  dialogs.Answer(vb::vbOK, std::nullopt, "コピーエラー");
  TenkaiDB_Copy("失敗");
  EXPECT_FALSE(fs::exists(Target("失敗")));
  // The answer above left the prompt open, so its text is checked here.
  EXPECT_NE(dialogs.Transcript().back().prompt.find("作りかけのコピーは削除しました。"), std::string::npos);
  Expect_Open();
}

}  // namespace
}  // namespace mrx6
