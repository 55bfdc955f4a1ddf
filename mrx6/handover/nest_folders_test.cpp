#include "mrx6/handover/nest_folders.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/handover/handover_fixture.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/files/paths.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// The development files of the work folder, and the two files of the program folder.
const std::vector<std::string> Work_Files = {"座標.dat",  "座標CAD.dat", "種類.dat",     "種類CAD.dat", "ﾏｰｷﾝｸﾞ.dat",
                                             "ﾘﾌﾞ線.dat", "折線.dat",    "展開帳票.dat", "表示順.dat"};

class NestFoldersTest : public testing::HandoverTest {
 protected:
  void SetUp() override {
    HandoverTest::SetUp();
    Nest_Target = "NEST";
    Nest_Folder = home.string();
    DataInf_Rec.Data_Path = DataInf_Field("D:\\Duct\\Data\\Main");
    Lay_Out(home);
  }
  void Lay_Out(const fs::path& work) {
    for (const std::string& name : Work_Files) Put(work, name);
    Put(home, "展開Path.dat");
    Put(home, "板ｻｲｽﾞ.dat");
  }
  static std::string FolderNo_Bytes(int value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
  }
  fs::path Root() const { return home / "NESTData"; }
};

TEST_F(NestFoldersTest, FirstHandoverMakesFolderOneWithEveryFileAndThePointers) {
  NestData_Handover_Run();

  const fs::path one = Root() / "1";
  EXPECT_EQ(Bytes(Root() / "FolderNo.dat"), std::string("\x01\x00", 2));
  EXPECT_EQ(Bytes(home / "NestPath.dat"), one.string());  // no line break
  EXPECT_EQ(NestPath_Text, one.string());
  // 17 characters of the folder, 183 blanks; the database's name is not part of it.
  EXPECT_EQ(Bytes(one / "DBAddress.dat"), "D:\\Duct\\Data\\Main" + std::string(183, ' '));
  for (const char* name : {"座標.dat", "種類.dat", "ﾏｰｷﾝｸﾞ.dat", "ﾘﾌﾞ線.dat", "折線.dat", "展開帳票.dat", "表示順.dat",
                           "展開Path.dat", "板ｻｲｽﾞ.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Bytes(one / name), Bytes(home / name));
  }
  EXPECT_FALSE(fs::exists(one / "座標CAD.dat"));
  EXPECT_FALSE(fs::exists(one / "種類CAD.dat"));
  EXPECT_EQ(NestFolderNo, 1);
}

TEST_F(NestFoldersTest, KindFileFollowsTheTarget) {
  struct Case {
    const char* target;
    const char* source;  // nullptr: no 種類.dat in the hand-over folder
  };
  const Case cases[] = {{"NEST", "種類.dat"}, {"CAD", "種類CAD.dat"}, {"", nullptr}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Nest_Target = c.target;
    NestData_Handover_Run();
    const fs::path folder = Root() / std::to_string(++n);
    if (c.source) EXPECT_EQ(Bytes(folder / "種類.dat"), Bytes(home / c.source));
    else EXPECT_FALSE(fs::exists(folder / "種類.dat"));
  }
}

TEST_F(NestFoldersTest, SavedWorkFolderGivesTheDevelopmentFilesTheProgramFolderTheOtherTwo) {
  const fs::path a = home / "TenkaiData" / "A";
  Lay_Out(a);
  Nest_Folder = a.string();
  NestData_Handover_Run();
  const fs::path one = Root() / "1";
  EXPECT_EQ(Bytes(one / "座標.dat"), Bytes(a / "座標.dat"));
  EXPECT_NE(Bytes(one / "座標.dat"), Bytes(home / "座標.dat"));
  EXPECT_EQ(Bytes(one / "展開Path.dat"), Bytes(home / "展開Path.dat"));
  EXPECT_EQ(Bytes(one / "板ｻｲｽﾞ.dat"), Bytes(home / "板ｻｲｽﾞ.dat"));
}

TEST_F(NestFoldersTest, FolderNumberTurnsFromTheStoredValue) {
  struct Case {
    const char* name;
    std::string stored;  // FolderNo.dat as found; "-" for none
    int16_t in_memory;
    int16_t mode;
    int16_t next;
    bool old_folder_kept;  // a file left in NESTData/1 before the hand-over
  };
  const Case cases[] = {
      {"7 gives 8", FolderNo_Bytes(7), 0, 0, 8, true},
      {"99 gives 100", FolderNo_Bytes(99), 0, 0, 100, true},
      {"100 wraps and clears in 通常NEST", FolderNo_Bytes(100), 0, 0, 1, false},
      {"100 wraps and reuses in 材質NEST", FolderNo_Bytes(100), 0, 10, 1, true},
      {"0 counts as none", FolderNo_Bytes(0), 0, 0, 1, true},
      {"below 1 counts as none", FolderNo_Bytes(-5), 0, 0, 1, true},
      {"above 100 counts as none", FolderNo_Bytes(250), 0, 0, 1, true},
      {"only the first two bytes count", FolderNo_Bytes(12) + std::string("\x09\x09", 2), 0, 0, 13, true},
      {"short file keeps memory", std::string("\x05", 1), 41, 0, 42, true},
      {"missing file keeps memory", "-", 41, 0, 42, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Root());
    Put(Root() / "1", "old.txt");
    Put(Root() / "57", "old.txt");
    if (c.stored != "-") vb::WriteFileBytes(Root() / "FolderNo.dat", c.stored);
    NestFolderNo = c.in_memory;
    Nest_Mode = c.mode;

    NestData_Handover_Run();

    EXPECT_EQ(NestFolderNo, c.next);
    EXPECT_EQ(Bytes(Root() / "FolderNo.dat"), FolderNo_Bytes(c.next));
    EXPECT_EQ(Bytes(home / "NestPath.dat"), (Root() / std::to_string(c.next)).string());
    EXPECT_TRUE(fs::exists(Root() / std::to_string(c.next) / "座標.dat"));
    EXPECT_EQ(fs::exists(Root() / "1" / "old.txt"), c.old_folder_kept);
    EXPECT_EQ(fs::exists(Root() / "57" / "old.txt"), c.old_folder_kept);
  }
}

TEST_F(NestFoldersTest, FilesThatDoNotArriveAreReportedAfterEveryCopyRan) {
  struct Case {
    const char* name;
    const char* missing;  // removed from the work or program folder first
    const char* failing;  // its copy fails
    bool reported;
  };
  const Case cases[] = {
      {"copy of the marking fails", nullptr, "ﾏｰｷﾝｸﾞ.dat", true},
      {"copy of the sheet sizes fails", nullptr, "板ｻｲｽﾞ.dat", true},
      {"display order missing", "表示順.dat", nullptr, true},
      {"coordinates missing", "座標.dat", nullptr, true},
      {"fold lines missing", "折線.dat", nullptr, false},
      {"work-folder pointer missing", "展開Path.dat", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Root());
    Lay_Out(home);
    if (c.missing) fs::remove(home / c.missing);
    const std::string failing = c.failing ? c.failing : "";
    int copied = 0;
    NestData_Copy_Check = [&](const fs::path& source, const fs::path&) {
      ++copied;
      if (source.filename() == failing) throw vb::FileError("Cannot copy", source);
    };
    std::string what;
    try {
      NestData_Handover_Run();
    } catch (const Handover_Error& e) {
      what = e.what();
    }
    EXPECT_EQ(!what.empty(), c.reported);
    const std::string named = c.failing ? c.failing : c.missing;
    if (c.reported) { EXPECT_NE(what.find(named), std::string::npos) << what; }
    // The copies after the lost one still ran: every file there was copied, but the missing one.
    EXPECT_EQ(copied, c.missing ? 8 : 9);
    // A hand-over that failed takes its half-filled folder with it; one that did not fail stands.
    EXPECT_EQ(fs::exists(Root() / "1"), !c.reported);
    if (!c.reported) { EXPECT_TRUE(fs::exists(Root() / "1" / "展開帳票.dat")); }
  }
}

TEST_F(NestFoldersTest, AHandoverWhoseFilesDidNotArriveLeavesRuzaOnTheLastWholeOne) {
  NestData_Handover_Run();
  ASSERT_EQ(Bytes(home / "NestPath.dat"), (Root() / "1").string());
  NestData_Copy_Check = [](const fs::path& source, const fs::path&) {
    if (source.filename() == "表示順.dat") throw vb::FileError("Cannot copy", source);
  };
  std::string what;
  try {
    NestData_Handover_Run();
  } catch (const Handover_Error& e) {
    what = e.what();
  }
  // Told in the user's language, naming the file and the folder; the half-filled new folder is gone,
  // NestPath.dat still names the whole one, and it stands as it was.
  EXPECT_EQ(what, "次のファイルを転送フォルダにコピーできませんでした（表示順.dat）: " + (Root() / "2").string());
  EXPECT_FALSE(fs::exists(Root() / "2"));
  EXPECT_EQ(Bytes(home / "NestPath.dat"), (Root() / "1").string());
  EXPECT_EQ(Bytes(Root() / "1" / "座標.dat"), Bytes(home / "座標.dat"));
}

// The wrap in 通常NEST: while folder 1 is filled, the folder NestPath.dat names (100, the last hand-over)
// and its files are still there and folder 1 holds nothing old; the old folders go only once NestPath.dat
// names folder 1. A wrapped hand-over that fails leaves Ruza on folder 100.
TEST_F(NestFoldersTest, TheWrapKeepsTheFolderRuzaReadsUntilTheNewOneIsNamed) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the copies fail" : "the copies arrive");
    fs::remove_all(Root());
    fs::create_directories(Root());
    vb::WriteFileBytes(Root() / "FolderNo.dat", FolderNo_Bytes(99));
    NestData_Handover_Run();
    ASSERT_EQ(Bytes(home / "NestPath.dat"), (Root() / "100").string());
    Put(Root() / "1", "old.txt");
    Put(Root() / "57", "old.txt");
    int checked = 0;
    NestData_Copy_Check = [&](const fs::path& source, const fs::path&) {
      ++checked;
      EXPECT_EQ(Bytes(home / "NestPath.dat"), (Root() / "100").string());
      EXPECT_EQ(Bytes(Root() / "100" / "座標.dat"), Bytes(home / "座標.dat"));
      EXPECT_FALSE(fs::exists(Root() / "1" / "old.txt"));
      if (fails && source.filename() == "表示順.dat") throw vb::FileError("Cannot copy", source);
    };
    if (fails) {
      EXPECT_THROW(NestData_Handover_Run(), Handover_Error);
    } else {
      NestData_Handover_Run();
    }
    NestData_Copy_Check = nullptr;
    EXPECT_EQ(checked, 9);
    EXPECT_EQ(Bytes(Root() / "FolderNo.dat"), FolderNo_Bytes(1));
    EXPECT_EQ(Bytes(home / "NestPath.dat"), (Root() / (fails ? "100" : "1")).string());
    EXPECT_EQ(fs::exists(Root() / "100" / "座標.dat"), fails);
    EXPECT_EQ(fs::exists(Root() / "57"), fails);
    // A failed hand-over's folder 1 goes with it; the old folders' removal waits in its note.
    EXPECT_EQ(fs::exists(Root() / "1" / "座標.dat"), !fails);
    EXPECT_EQ(fs::exists(Root() / "OldFolders.dat"), fails);
  }
  // The next start finishes the removal: every old folder but the one Ruza reads goes.
  Old_Folders_Finish();
  EXPECT_FALSE(fs::exists(Root() / "57"));
  EXPECT_TRUE(fs::exists(Root() / "100" / "座標.dat"));
  EXPECT_FALSE(fs::exists(Root() / "OldFolders.dat"));
}

TEST_F(NestFoldersTest, ClearEmptiesTheWorkFolderAndRestartsThePartNumbers) {
  const fs::path a = home / "TenkaiData" / "A";
  Lay_Out(a);
  Put(a, "other.txt");
  Nest_Folder = a.string();
  Tenkai_Item_Seq = 17;
  Part_Serial = 9;

  NestData_Clear();

  for (const std::string& name : Work_Files) EXPECT_FALSE(fs::exists(a / name)) << name;
  EXPECT_TRUE(fs::exists(a / "other.txt"));
  EXPECT_TRUE(fs::exists(home / "板ｻｲｽﾞ.dat"));
  EXPECT_TRUE(fs::exists(home / "座標.dat"));  // the program folder is not the work folder here
  EXPECT_EQ(Tenkai_Item_Seq, 1);
  EXPECT_EQ(Part_Serial, 1);
}

TEST_F(NestFoldersTest, InstalledSeamsReachTheHandover) {
  Handover_Install();
  NestData_Handover();
  EXPECT_TRUE(fs::exists(Root() / "1" / "DBAddress.dat"));
  Menu_Hooks.NestData_Clear();
  EXPECT_FALSE(fs::exists(home / "座標.dat"));
}

TEST_F(NestFoldersTest, ResetPointerWriteEmptiesTheFile) {
  NestData_Handover_Run();
  NestPath_Write(1);
  EXPECT_TRUE(NestPath_Text.empty());
  EXPECT_TRUE(fs::exists(home / "NestPath.dat"));
  EXPECT_EQ(fs::file_size(home / "NestPath.dat"), 0u);
}

}  // namespace
}  // namespace mrx6
