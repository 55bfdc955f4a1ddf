/*
 * Runs Load_DBTxt and fNullCut against a real DataInf.txt in a fresh folder that HELMCAM_HOME
 * points to. A test writes the record as raw bytes, calls the loader, then compares the globals it
 * fills, or the file's bytes after a write. Message boxes are answered in advance through
 * `dialogs`, so the expected text has to be queued before the read that raises it.
 */
#include "mrx6/shell/datainf.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/shell/shell_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

class DataInfTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_Shell_State();
    data_default = (home / "Data" / "Main").string();
    tenkai_default = (home / "TenkaiData" / "Main").string();
    // Both default folders must exist: mode 0 checks the defaults like any other folder, so
    // without them even a blank record would raise the message box.
    fs::create_directories(data_default);
    fs::create_directories(tenkai_default);
  }
  void TearDown() override {
    vb::DialogTest::TearDown();
    ::unsetenv("HELMCAM_HOME");
    // The folder names and DataInf_Rec are globals that outlive a test, so they are reset here as
    // well as in SetUp.
    Reset_Shell_State();
  }
  fs::path File() const { return home / "DataInf.txt"; }
  // A field as another writer made it: the text's CP932 bytes padded to 200 with `pad`.
  static std::string Field(const std::string& text, char pad = ' ') { return vb::ToCP932(vb::PadToBytes(text, 200, pad)); }
  // `tail` lands after byte 400, beyond the two 200-byte fields.
  void WriteRecord(const std::string& data, const std::string& tenkai, char pad = ' ', const std::string& tail = "") {
    vb::WriteFileBytes(File(), Field(data, pad) + Field(tenkai, pad) + tail);
  }
  void Read() {
    int16_t mode = 0;
    Load_DBTxt(mode);
  }

  fs::path home;
  std::string data_default, tenkai_default;
};

TEST_F(DataInfTest, MissingShortOrBlankFileGivesTheDefaultFolders) {
  // -1 writes no file, 399 is one byte short of a record, and 400 is a full record whose fields
  // trim to nothing.
  const struct { const char* name; int bytes; } cases[] = {{"missing", -1}, {"short", 399}, {"blank", 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(File());
    if (c.bytes >= 0) vb::WriteFileBytes(File(), std::string(c.bytes, ' '));
    // Overwritten in each round, so that a default left by the previous case cannot satisfy the
    // checks.
    Data_Folder = Tenkai_Folder = "stale";
    Read();
    EXPECT_EQ(Data_Folder, data_default);
    EXPECT_EQ(Tenkai_Folder, tenkai_default);
    EXPECT_EQ(Data_DBName, "Data.mdb");
    EXPECT_EQ(Tenkai_DBName, "展開Data.mdb");
    // The record names the default folders "Main", blank-padded to 200 characters.
    EXPECT_EQ(DataInf_Rec.Data_Path, "Main" + std::string(196, ' '));
    EXPECT_EQ(DataInf_Rec.Tenkai_Path, "Main" + std::string(196, ' '));
  }
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST_F(DataInfTest, ReadsBothFoldersAndCutsAtNul) {
  const fs::path data = home / "データ" / "控え";
  const fs::path tenkai = home / "展開";
  fs::create_directories(data);
  fs::create_directories(tenkai);
  // The development field ends in NULs followed by junk from an older writer.
  vb::WriteFileBytes(File(), Field(data.string()) + Field(tenkai.string() + std::string(3, '\0') + "old"));
  Read();
  EXPECT_EQ(Data_Folder, data.string());
  // The cut falls at the first NUL, so "old" and the blanks padded after it both go.
  EXPECT_EQ(Tenkai_Folder, tenkai.string());
  EXPECT_TRUE(dialogs.Transcript().empty());
}

TEST_F(DataInfTest, MissingFoldersAreReportedInOneBoxAndReplacedByTheDefaults) {
  const std::string gone_data = (home / "nowhere").string();
  const std::string gone_tenkai = (home / "neither").string();
  // The first \r ends the line of the last missing folder; the second makes the empty line before
  // the closing sentence.
  const std::string tail = "\r\r初期設定のデーターベースを開きます。";

  WriteRecord(gone_data, tenkai_default);
  dialogs.Answer(vb::vbOK, gone_data + "にData.mdbがありません。" + tail, "データーベースエラー");
  Read();
  EXPECT_EQ(Data_Folder, data_default);
  EXPECT_EQ(Tenkai_Folder, tenkai_default);

  WriteRecord(gone_data, gone_tenkai);
  // With both folders gone the lines share one box, the data folder first.
  dialogs.Answer(vb::vbOK,
                 gone_data + "にData.mdbがありません。\r" + gone_tenkai + "に展開ﾃﾞｰﾀ.mdbがありません。" + tail,
                 "データーベースエラー");
  Read();
  EXPECT_EQ(Data_Folder, data_default);
  EXPECT_EQ(Tenkai_Folder, tenkai_default);
  // Nothing is written back: the wrong path stays in the file.
  EXPECT_EQ(vb::ReadFileBytes(File()).substr(0, gone_data.size()), gone_data);
}

TEST_F(DataInfTest, WriteAfterReadGivesTheSameBytesAndKeepsALongerTail) {
  const fs::path data = home / "ﾃﾞｰﾀ①";  // half-width katakana 1 byte each, ① two bytes (87 40)
  fs::create_directories(data);
  WriteRecord(data.string(), tenkai_default, ' ', "TAIL");
  const std::string before = vb::ReadFileBytes(File());
  // Two fields of 200 bytes plus the four of "TAIL".
  ASSERT_EQ(before.size(), 404u);

  Read();
  int16_t write = 1;
  Load_DBTxt(write);
  EXPECT_EQ(vb::ReadFileBytes(File()), before);

  // A new folder goes in at the start, the tail beyond byte 400 stays.
  DataInf_Rec.Data_Path = DataInf_Field("/srv/jobs");
  Load_DBTxt(write);
  const std::string after = vb::ReadFileBytes(File());
  EXPECT_EQ(after.substr(0, 200), "/srv/jobs" + std::string(191, ' '));
  // From byte 200 on, this covers the untouched second field and the tail together.
  EXPECT_EQ(after.substr(200), before.substr(200));
}

TEST_F(DataInfTest, WriteRefusesAFolderTheRecordCannotHold) {
  WriteRecord(data_default, tenkai_default);
  const std::string before = vb::ReadFileBytes(File());
  // 101 kanji are 202 CP932 bytes: cutting would name another folder.
  DataInf_Rec.Data_Path = std::string("/") + [] { std::string s; for (int i = 0; i < 101; ++i) s += "漢"; return s; }();
  // This field fits, so the refusal can only come from Data_Path.
  DataInf_Rec.Tenkai_Path = DataInf_Field(tenkai_default);
  int16_t write = 1;
  EXPECT_THROW(Load_DBTxt(write), vb::FileError);
  EXPECT_EQ(vb::ReadFileBytes(File()), before);
}

TEST_F(DataInfTest, OtherModesAndNullCut) {
  int16_t mode = 2;
  Load_DBTxt(mode);
  EXPECT_FALSE(fs::exists(File()));
  // Still empty from the reset in SetUp, since mode 2 enters neither branch.
  EXPECT_EQ(Data_Folder, "");
  // The explicit length 5 keeps the NUL inside the string; the bare literal would already end at
  // "ab" and leave nothing to cut.
  EXPECT_EQ(fNullCut(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(fNullCut("abc"), "abc");
}

}  // namespace
}  // namespace mrx6
