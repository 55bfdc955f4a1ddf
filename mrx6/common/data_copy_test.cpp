// Data-folder copies and job extracts on real files: the copy's content, the jobs an extract keeps, the
// refused folder names and what a failure leaves behind; and the job chooser DataCopy_F.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mrx6/common/datacopy_form.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/job_data_fixture.h"
#include "platform/dialogs/msgbox.h"

namespace fs = std::filesystem;

namespace mrx6 {
namespace {

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

class DataCopyTest : public testing::JobDataTest {
 protected:
  fs::path DataPath() const { return fs::path(Data_Folder); }
  fs::path CopyPath(const char* name) const { return home / "Data" / name; }
  void ExpectCopied() { dialogs.Answer(vb::vbOK, "コピーしました。", "確認"); }
};

TEST_F(DataCopyTest, TargetsThatAreRefused) {
  struct Case {
    std::string drive, data_folder, name;
    bool refused;
  };
  const std::string main = (home / "Data" / "Main").string();
  const Case cases[] = {
      {"", main, "", true},
      {"", main, "   ", true},
      {"", main, ".", true},
      {"", main, "..", true},
      {"", main, "...", true},
      {"", main, "a/b", true},
      {"", main, "a\\b", true},
      {"", main, "../Main", true},
      {"", main, "E:", true},
      {"", main, "tab\tname", true},
      {"", main, "Main", true},                                // the data folder itself
      {home.string(), main, "Data", true},                     // a folder around it
      {"", (home / "Data").string(), "Backup", true},          // a folder inside it
      {"", main, "Backup", false},
      {"", main, "Backup..old", false},
      {"/mnt/usb", main, "Backup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive + " | " + c.data_folder + " | " + c.name);
    Copy_Drive = c.drive;
    Data_Folder = c.data_folder;
    std::string why;
    const auto target = Copy_Target_Folder(c.name, &why);
    EXPECT_EQ(!target.has_value(), c.refused);
    EXPECT_EQ(why.empty(), !c.refused);
  }
  Copy_Drive = "/mnt/usb";
  Data_Folder = main;
  EXPECT_EQ(Copy_Target_Folder("Backup"), fs::path("/mnt/usb/Backup"));
  Copy_Drive.clear();
  EXPECT_EQ(Copy_Target_Folder("Backup"), fs::weakly_canonical(home) / "Data" / "Backup");
}

TEST_F(DataCopyTest, ARefusedNameChangesNothing) {
  dialogs.Answer(vb::vbOK);
  DB_Copy("../Main", false);
  EXPECT_EQ(dialogs.Transcript().at(0).title, "入力エラー");
  EXPECT_TRUE(Data_Con.IsOpen());
  EXPECT_FALSE(fs::exists(home / "Main"));
}

TEST_F(DataCopyTest, WholeCopyTakesTheFolderWithoutItsWorkbooks) {
  Job();
  Touch(DataPath() / "帳票.xls");
  Touch(DataPath() / "Book.XLSX");
  Touch(DataPath() / "notes.txt");
  Touch(DataPath() / "旧マスタ" / "a.xls");  // only the top level loses its workbooks
  ExpectCopied();
  DB_Copy("Backup", false);
  const fs::path copy = CopyPath("Backup");
  EXPECT_TRUE(fs::exists(copy / "Data.mdb"));
  EXPECT_TRUE(fs::exists(copy / "notes.txt"));
  EXPECT_TRUE(fs::exists(copy / "旧マスタ" / "a.xls"));
  EXPECT_FALSE(fs::exists(copy / "帳票.xls"));
  EXPECT_FALSE(fs::exists(copy / "Book.XLSX"));
  EXPECT_TRUE(fs::exists(DataPath() / "帳票.xls"));
  // The working database is open again, on the data folder.
  EXPECT_EQ(Data_Con.path(), DataPath() / "Data.mdb");
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 1);
}

TEST_F(DataCopyTest, AnExistingTargetIsKeptOnNoAndReplacedOnYes) {
  const fs::path copy = CopyPath("Backup");
  Touch(copy / "Data.mdb");
  Touch(copy / "old.txt");
  dialogs.Answer(vb::vbNo, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  dialogs.Answer(vb::vbOK, "フォルダをコピーしていません。", "確認");
  DB_Copy("Backup", false);
  EXPECT_TRUE(fs::exists(copy / "old.txt"));

  dialogs.Answer(vb::vbYes, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  ExpectCopied();
  DB_Copy("Backup", false);
  EXPECT_FALSE(fs::exists(copy / "old.txt"));  // replaced, not merged
  EXPECT_GT(fs::file_size(copy / "Data.mdb"), 1u);
}

TEST_F(DataCopyTest, AFolderOfOtherDataIsNeverReplaced) {
  const fs::path other = CopyPath("Photos");
  Touch(other / "a.jpg");
  dialogs.Answer(vb::vbYes);
  dialogs.Answer(vb::vbOK);
  DB_Copy("Photos", false);
  EXPECT_EQ(dialogs.Transcript().at(1).title, "ﾃﾞｰﾀ確認");
  EXPECT_TRUE(fs::exists(other / "a.jpg"));
  EXPECT_TRUE(Data_Con.IsOpen());
}

TEST_F(DataCopyTest, ExtractKeepsOnlyTheChosenJobs) {
  struct JobIds {
    double job, kaku, related, maru, block, member;
  };
  auto full = [this] {
    JobIds r{};
    r.job = Job();
    r.kaku = Kaku(r.job);
    r.related = Kaku(r.job, r.kaku);
    r.maru = Maru(r.job);
    r.block = Block(r.job);
    r.member = Kaku(r.job, 0, r.block);
    return r;
  };
  const JobIds j1 = full(), j2 = full(), j3 = full();
  Copy_Keep_IDs = {j3.job, j1.job, 0, 0};
  ExpectCopied();
  DB_Copy("Out", true);

  db::Connection copy;
  copy.Open(CopyPath("Out") / "Data.mdb");
  const std::vector<int64_t> all10(10, 1), none10(10, 0);
  for (const JobIds& kept : {j1, j3}) {
    EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", "ﾃﾞｰﾀＩＤ", kept.job, copy), 1);
    EXPECT_EQ(KakuRows(kept.kaku, copy), kAll9);
    EXPECT_EQ(KakuRows(kept.related, copy), kAll9);
    EXPECT_EQ(MaruRows(kept.maru, copy), all10);
    EXPECT_EQ(BlockRows(kept.block, copy), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(KakuRows(kept.member, copy), kAll9);
  }
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", "ﾃﾞｰﾀＩＤ", j2.job, copy), 0);
  EXPECT_EQ(KakuRows(j2.kaku, copy), kNone9);
  EXPECT_EQ(KakuRows(j2.related, copy), kNone9);
  EXPECT_EQ(MaruRows(j2.maru, copy), none10);
  EXPECT_EQ(BlockRows(j2.block, copy), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_EQ(KakuRows(j2.member, copy), kNone9);
  // The working database keeps all three.
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 3);
  EXPECT_EQ(Data_Con.path(), DataPath() / "Data.mdb");
}

TEST_F(DataCopyTest, ExtractWithoutAChoiceKeepsNoJobButEverythingElse) {
  Kaku(Job());
  Data_Con.Execute("INSERT INTO Spec_客先名 (客先名) VALUES (?)", {"客先A"});
  const int64_t spec_rows = Count("仕様_総合設定");
  ExpectCopied();
  DB_Copy("Out", true);  // Copy_Keep_IDs as the form leaves it for 全てのデータをコピー: {0}
  db::Connection copy;
  copy.Open(CopyPath("Out") / "Data.mdb");
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", copy), 0);
  EXPECT_EQ(Count("Data_角_単体設定", copy), 0);
  EXPECT_EQ(Count("Data_角_展開設定", copy), 0);
  EXPECT_EQ(Count("Spec_客先名", copy), 2);  // row 0 and 客先A
  EXPECT_EQ(Count("仕様_総合設定", copy), spec_rows);
}

TEST_F(DataCopyTest, AFailedExtractRemovesTheCopyAndSaysSo) {
  const double job = Job();
  Kaku(job);
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE DELETE ON Data_ﾒｲﾝ_設定 BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string data_folder = Data_Folder;
  Copy_Keep_IDs = {999, 0};
  dialogs.Answer(vb::vbOK);
  DB_Copy("Out", true);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].title, "コピーエラー");
  EXPECT_FALSE(fs::exists(CopyPath("Out")));
  EXPECT_EQ(Data_Folder, data_folder);
  EXPECT_EQ(Data_Con.path(), DataPath() / "Data.mdb");
  EXPECT_EQ(Count("Data_角_単体設定"), 1);
}

TEST_F(DataCopyTest, AFailedExtractOverAnExistingCopyLeavesThatCopyWhole) {
  // Yesterday's copy: one job, and a file the shop put beside it.
  Kaku(Job());
  ExpectCopied();
  DB_Copy("Out", false);
  const fs::path copy = CopyPath("Out");
  Touch(copy / "メモ.txt");
  const auto old_size = fs::file_size(copy / "Data.mdb");
  // Today a second job, and an extract over that copy that fails while it removes the jobs not kept.
  Kaku(Job());
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE DELETE ON Data_ﾒｲﾝ_設定 BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Copy_Keep_IDs = {999, 0};
  dialogs.Answer(vb::vbYes, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  dialogs.Answer(vb::vbOK);
  DB_Copy("Out", true);
  ASSERT_EQ(dialogs.Transcript().size(), 3u);
  EXPECT_EQ(dialogs.Transcript()[2].title, "コピーエラー");
  EXPECT_NE(dialogs.Transcript()[2].prompt.find("refused"), std::string::npos);
  // The old copy is there as it was: its file, and its database with the one job of yesterday.
  EXPECT_TRUE(fs::exists(copy / "メモ.txt"));
  EXPECT_EQ(fs::file_size(copy / "Data.mdb"), old_size);
  {
    db::Connection old;
    old.Open(copy / "Data.mdb");
    EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", old), 1);
    EXPECT_EQ(Count("Data_角_単体設定", old), 1);
  }
  // Nothing of the failed attempt is left beside it, and the working database is open on the data folder.
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(home / "Data")) beside.push_back(entry.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"Main", "Out"}));
  EXPECT_EQ(Data_Con.path(), DataPath() / "Data.mdb");
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 2);
}

TEST_F(DataCopyTest, AReplacedCopyLeavesNothingBesideIt) {
  Job();
  ExpectCopied();
  DB_Copy("Out", false);
  Touch(CopyPath("Out") / "old.txt");
  dialogs.Answer(vb::vbYes, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
  ExpectCopied();
  DB_Copy("Out", true);
  EXPECT_FALSE(fs::exists(CopyPath("Out") / "old.txt"));
  {
    db::Connection copy;
    copy.Open(CopyPath("Out") / "Data.mdb");
    EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", copy), 0);  // the new extract, which kept no job
  }
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(home / "Data")) beside.push_back(entry.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"Main", "Out"}));
}

// A name fits when the copy's folder and the one it builds beside it (".<name>.copying") both fit in a
// name of the file system (255 bytes): up to 240 bytes it is copied, beyond it refused in the user's
// language, however long, and nothing is made.
TEST_F(DataCopyTest, NamesOfAnyLengthAreCopiedOrRefusedInTheUsersLanguage) {
  std::string japanese_240, japanese_255;
  for (int i = 0; i < 80; ++i) japanese_240 += "ダ";  // 3 bytes each
  japanese_255 = japanese_240 + "クトダクト";
  const std::string too_long = "フォルダ名称が長すぎます。240バイト（全角80文字）以内にしてください。";
  struct Case {
    std::string name, language, refusal, title;
  } cases[] = {
      {std::string(240, 'a'), "日本語", "", ""},
      {japanese_240, "日本語", "", ""},
      {std::string(241, 'b'), "日本語", too_long, "入力エラー"},
      {japanese_255, "日本語", too_long, "入力エラー"},
      {std::string(300, 'c'), "日本語", too_long, "入力エラー"},
      {std::string(4000, 'd'), "英語",
       "The folder name is too long. Use at most 240 bytes (80 Japanese characters).", "Input error"},
      {"a/b", "英語", "A folder name cannot contain \"/\", \"\\\", \":\" or \"..\". Enter the folder name only.",
       "Input error"},
  };
  Job();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.name.size()) + " bytes in " + c.language);
    UI_Language = c.language;
    if (c.refusal.empty()) ExpectCopied();
    else dialogs.Answer(vb::vbOK, c.refusal, c.title);
    ASSERT_NO_THROW(DB_Copy(c.name, false));
    std::error_code ec;
    EXPECT_EQ(fs::is_regular_file(CopyPath("") / c.name / "Data.mdb", ec), c.refusal.empty());
    EXPECT_TRUE(Data_Con.IsOpen());
  }
  UI_Language = "日本語";
  // Nothing was left beside the copies: no folder of a refused name, no half-built one.
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(home / "Data")) beside.push_back(entry.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"Main", std::string(240, 'a'), japanese_240}));
}

// Where folders cannot be exchanged the new copy is moved into the old one entry by entry: killed at any
// moment, the target stands with every file whole (old or new), and once done it is the new copy alone.
TEST_F(DataCopyTest, WhereFoldersCannotBeExchangedTheTargetStandsAtEveryKill) {
  const fs::path data = home / "Data";
  const fs::path target = data / "Out", built = data / ".Out.copying";
  auto write = [](const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  };
  auto make = [&] {
    fs::remove_all(target);
    fs::remove_all(built);
    for (const fs::path& f : {fs::path("Data.mdb"), fs::path("sub") / "a.txt"}) {
      write(target / f, "old");
      write(built / f, "new");
    }
    for (int i = 0; i < 120; ++i) {
      write(target / ("f" + std::to_string(i) + ".txt"), "old");
      write(built / ("f" + std::to_string(i) + ".txt"), "new");
    }
    write(target / "old_only.txt", "old");
    write(target / "was_a_file", "old");
    write(built / "was_a_file" / "inside.txt", "new");
    write(built / "sub" / "b.txt", "new");
    write(built / "new_folder" / "c.txt", "new");
  };
  auto read = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("killed after " + std::to_string(round * 40) + " microseconds");
    make();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Copy_Move_Entries_Into(built, target);
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(round * 40));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::is_regular_file(target / "Data.mdb"));
    for (const auto& entry : fs::recursive_directory_iterator(target)) {
      if (!entry.is_regular_file()) continue;
      const std::string text = read(entry.path());
      EXPECT_TRUE(text == "old" || text == "new") << entry.path() << ": " << text;
    }
    // The next start clears the rest of the new copy; the target stays.
    Copy_Leftovers_Clear(data, "Out");
    EXPECT_FALSE(fs::exists(built));
    EXPECT_TRUE(fs::is_directory(target));
  }
  make();
  Copy_Move_Entries_Into(built, target);
  EXPECT_FALSE(fs::exists(built));
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(target)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(read(entry.path()), "new") << entry.path();
    files.push_back(fs::relative(entry.path(), target).string());
  }
  EXPECT_EQ(files.size(), 2u + 120u + 3u);  // Data.mdb, sub/a.txt, f0-f119, sub/b.txt, new_folder/c.txt, was_a_file/inside.txt
  EXPECT_FALSE(fs::exists(target / "old_only.txt"));
  EXPECT_TRUE(fs::is_regular_file(target / "was_a_file" / "inside.txt"));
}

class DataCopyFormTest : public DataCopyTest {
 protected:
  double NamedJob(const char* no, const char* site, double client_id) {
    Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {site});
    const double site_id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute(
        "INSERT INTO Data_ﾒｲﾝ_設定 (系統ID, 物件名ID, 客先名ID, 仕様ID, 物件No, 階, 日付) VALUES (?, ?, ?, 1, ?, ?, ?)",
        {system_id, site_id, client_id, no, "3F", "2024-09-30"});
    return static_cast<double>(Data_Con.LastInsertId());
  }
  void SetUp() override {
    DataCopyTest::SetUp();
    Data_Con.Execute("INSERT INTO Spec_系統名 (系統名) VALUES (?)", {"SA"});
    system_id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Spec_客先名 (客先名) VALUES (?)", {"客先A"});
    client_id = static_cast<double>(Data_Con.LastInsertId());
  }
  double system_id = 0, client_id = 0;
};

TEST_F(DataCopyFormTest, ListsJobsNewestFirstInFixedWidthCells) {
  const double older = NamedJob("A-1", "現場X", client_id);
  std::string long_site;
  for (int i = 0; i < 31; ++i) long_site += "あ";
  const double newer = NamedJob("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", long_site.c_str(), client_id);
  NamedJob("C-3", "客先なし", 999);  // no such client: not listed
  const std::string spec = Data_Con.Scalar("SELECT 仕様名 FROM 仕様_総合設定 WHERE ID = 1").AsString("");
  DataCopy_F->Show();
  vb::ListBox& list = DataCopy_F->List_Data;
  ASSERT_EQ(list.ListCount(), 2);
  const std::string tail = "\t" + std::string(10, ' ') + "3F\t   SA\t     2024/09/30\t     " + spec;
  // Short texts keep their 15 and 30 blanks: "A-1" + 15 blanks is 18 bytes, under the 30 of the cut.
  EXPECT_EQ(list.List(1), "A-1" + std::string(15, ' ') + "\t" + std::string(15, ' ') + "現場X" + std::string(30, ' ') + tail);
  // Long ones are cut: the number to 30 bytes, the site (31 characters of 2 bytes each) to 60 bytes.
  EXPECT_EQ(list.List(0), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\t" + std::string(15, ' ') + long_site.substr(0, 30 * 3) + tail);
  EXPECT_EQ(list.ListIndex, 0);
  EXPECT_EQ(Copy_Keep_IDs, (std::vector<double>{0, 0, 0}));

  list.SetSelected(1, true);
  list.SetSelected(0, true);
  DataCopy_F->CB_Load.UserClick();
  EXPECT_EQ(Copy_Keep_IDs, (std::vector<double>{newer, older, 0}));
  EXPECT_FALSE(DataCopy_F.IsLoaded());
}

TEST_F(DataCopyFormTest, ChoosingNothingAsksForAJob) {
  NamedJob("A-1", "現場X", client_id);
  DataCopy_F->Show();
  dialogs.Answer(vb::vbOK, "物件を選択してください", "確認");
  DataCopy_F->CB_Load.UserClick();
  EXPECT_TRUE(DataCopy_F.IsLoaded());
  DataCopy_F->CB_Exit.UserClick();
  EXPECT_FALSE(DataCopy_F.IsLoaded());
  EXPECT_EQ(Copy_Keep_IDs, (std::vector<double>{0, 0}));
}

TEST_F(DataCopyFormTest, AnEmptyJobDatabaseSaysSo) {
  dialogs.Answer(vb::vbOK, "物件データがありません", "物件選択エラー");
  DataCopy_F->Show();
  EXPECT_EQ(DataCopy_F->List_Data.ListCount(), 0);
}

// The headings keep their designed numbering: 日付 is element 2 though it stands fifth.
TEST_F(DataCopyFormTest, EnglishLoadGivesTheEnglishHeadingsJapaneseKeepsTheDesign) {
  NamedJob("A-1", "現場X", client_id);
  Caption_Strict = true;
  UI_Language = "日本語";
  DataCopy_F->Show();
  EXPECT_EQ(DataCopy_F->Caption.get(), "コピーする物件の選択");
  EXPECT_EQ(DataCopy_F->Label1[2].Caption.get(), "日付");
  EXPECT_EQ(DataCopy_F->Label1[2].Left.get(), 7440);
  EXPECT_EQ(DataCopy_F->Label1[6].Caption.get(), "仕様");
  EXPECT_EQ(DataCopy_F->CB_Load.Caption.get(), "選　択");
  vb::Unload(*DataCopy_F);

  UI_Language = "英語";
  DataCopy_F->Show();
  EXPECT_EQ(DataCopy_F->Caption.get(), "Selection of the housing to copy");
  EXPECT_EQ(DataCopy_F->Label1[0].Caption.get(), "Property No.");
  EXPECT_EQ(DataCopy_F->Label1[3].Caption.get(), "Floor");
  EXPECT_EQ(DataCopy_F->Label1[2].Caption.get(), "Date");
  EXPECT_EQ(DataCopy_F->Label1[6].Caption.get(), "Spec");
  EXPECT_EQ(DataCopy_F->CB_Load.Caption.get(), "Select");
  EXPECT_EQ(DataCopy_F->CB_Exit.Caption.get(), "Return");
}

}  // namespace
}  // namespace mrx6

namespace mrx6 {
namespace {

// What copies cut off by a kill leave beside their targets, cleared: an old copy moved aside goes back
// when its target is missing and goes when the target stands; a copy being built goes; hidden folders
// of other names, and remains of another target when one target is asked for, stay.
TEST_F(DataCopyTest, RemainsOfKilledCopiesAreClearedAndAMissingTargetComesBack) {
  const fs::path data = home / "Data";
  Touch(data / ".Gone.old" / "Data.mdb");
  Touch(data / ".Gone.copying" / "Data.mdb");
  Touch(data / "Kept" / "Data.mdb");
  Touch(data / ".Kept.old-2" / "Data.mdb");
  Touch(data / ".Kept.copying" / "Data.mdb");
  Touch(data / ".Other.copying" / "Data.mdb");
  Touch(data / ".config" / "a.txt");
  Touch(data / ".Kept.older" / "a.txt");

  Copy_Leftovers_Clear(data, "Kept");
  EXPECT_FALSE(fs::exists(data / ".Kept.old-2"));
  EXPECT_FALSE(fs::exists(data / ".Kept.copying"));
  EXPECT_TRUE(fs::exists(data / ".Other.copying"));
  EXPECT_FALSE(fs::exists(data / "Gone"));

  Copy_Leftovers_Clear(data);
  EXPECT_TRUE(fs::exists(data / "Gone" / "Data.mdb"));
  EXPECT_TRUE(fs::exists(data / "Kept" / "Data.mdb"));
  std::vector<std::string> hidden;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().starts_with(".")) hidden.push_back(entry.path().filename().string());
  std::sort(hidden.begin(), hidden.end());
  EXPECT_EQ(hidden, (std::vector<std::string>{".Kept.older", ".config"}));
}

}  // namespace
}  // namespace mrx6
