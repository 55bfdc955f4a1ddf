/*
 * Checks the shell helpers against real files in a fresh folder per test, with a scripted host in
 * place of the folder dialog. The text and version tests need no files and use plain TEST; the
 * others share ShellFilesTest. WriteFile and ReadFile set up and check contents byte for byte, and
 * ReadArchive opens a packed zip through libzip itself, so that the writer is not judged by its
 * own output.
 */
#include "nest/shell/shell_utilities.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <map>

#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/files/test_folder.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before the next step looks.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  // A missing file also reads as empty, so tests compare with text that is not empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShellTextTest, WholeNumbersFullWidthAndPathParts) {
  // 2147483647 is the largest int32_t; the number after it overflows and has to give 0, not a
  // clipped value.
  const std::map<std::string, int32_t> numbers{{"", 0},          {"abc", 0},       {"12a", 0},     {"-5", -5},
                                               {"123", 123},     {"+7", 7},        {"1.5", 0},     {"-", 0},
                                               {"2147483647", 2147483647},        {"2147483648", 0}};
  for (const auto& [text, value] : numbers) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StrToIntDef0(text), value);
  }

  EXPECT_EQ(ToFullWidth("AB1-"), vb::ToCP932("ＡＢ１－"));
  // Three half-width characters become two, because the voiced mark joins the letter before it.
  EXPECT_EQ(ToFullWidth("ｶﾞｽ"), vb::ToCP932("ガス"));
  const std::string fallback = vb::ToCP932("ＥＲＲＯＲ　　　　　");
  // Ten characters of two bytes each.
  EXPECT_EQ(fallback.size(), 20U);
  EXPECT_EQ(ToFullWidth(""), fallback);
  EXPECT_EQ(ToFullWidth("A\xF0\x9F\x98\x80"), fallback);  // a character CP932 has no form for

  EXPECT_EQ(RemoveFileExt("/home/nc/N0001.nc"), "/home/nc/N0001");
  EXPECT_EQ(RemoveFileExt("a/x.tar.gz"), "a/x.tar");
  EXPECT_EQ(RemoveFileExt("C:\\NC.Data\\N0001"), "C:\\NC.Data\\N0001");  // the dot is the folder's
  EXPECT_EQ(ExtractFileBaseName("/home/Ruza/Ruza.mdb"), "Ruza");
  EXPECT_EQ(ExtractFileBaseName("C:\\MRX\\Data\\座標.dat"), "座標");
}

TEST(ShellTextTest, BufferTakesTheTextAndItsEndOrRefuses) {
  std::array<char, 6> buffer;
  // Filled with a visible character, so that the closing zero can only come from the call.
  buffer.fill('x');
  AnsiToBuffer(buffer, "ABCDE");
  // The length is given because a string built from the pointer alone would end at the first zero.
  EXPECT_EQ(std::string(buffer.data(), 6), std::string("ABCDE\0", 6));
  // Six characters need seven bytes. The check after the next call also shows that the refused
  // text changed nothing.
  EXPECT_THROW(AnsiToBuffer(buffer, "ABCDEF"), vb::RuntimeError);
  // Clears bytes 1 and 2; the "D" at 3 stays, since the end is exclusive.
  ClearMemoryRange(buffer.data() + 1, buffer.data() + 3);
  EXPECT_EQ(std::string(buffer.data(), 6), std::string("A\0\0DE\0", 6));
}

TEST(ShellVersionTest, SuiteVersionWithAndWithoutTheEmptyProductName) {
  EXPECT_EQ(GetVersionText(true), "3.11.9.0");
  EXPECT_EQ(GetVersionText(false), " 3.11.9.0");
}

class ShellFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = vb::testing::FreshTestFolder(); }
  fs::path folder_;
};

TEST_F(ShellFilesTest, FolderOperationsAndTheirReturnCodes) {
  const fs::path work = folder_ / "Work";
  WriteFile(work / "a.nc", "1");
  WriteFile(work / "b.inf", "2");
  WriteFile(work / "Sub" / "c.nc", "3");
  // A read-only file must not survive the emptying below.
  fs::permissions(work / "b.inf", fs::perms::owner_read);

  EXPECT_EQ(ForceFolder(work, true), 0);
  EXPECT_FALSE(fs::exists(work / "a.nc"));
  EXPECT_FALSE(fs::exists(work / "b.inf"));
  EXPECT_TRUE(fs::exists(work / "Sub" / "c.nc"));  // sub-folders are not entered

  // The result is 0 even though the folder itself cannot go.
  EXPECT_EQ(DeleteFolderFiles(work, true), 0);
  EXPECT_TRUE(fs::is_directory(work));  // the sub-folder keeps it
  EXPECT_EQ(DeleteFolderFiles(folder_ / "Missing", false), 1);

  EXPECT_EQ(CreateFolder(folder_ / "New" / "Deeper"), 0);
  EXPECT_TRUE(fs::is_directory(folder_ / "New" / "Deeper"));
  WriteFile(folder_ / "plain", "x");
  EXPECT_EQ(ForceFolder(folder_ / "plain" / "Below", false), 1);  // under a file nothing can be made

  // The file was deleted above but its folder still stands, so the search stops one level up.
  EXPECT_EQ(FindExistingFolder(work / "a.nc"), work / "");
  EXPECT_EQ(FindExistingFolder(folder_ / "No" / "Such" / "Place.txt"), folder_ / "");
  // With nothing found on the way up, the answer is the root.
  EXPECT_EQ(FindExistingFolder("/no-such-root-folder/x"), fs::path("/"));
}

TEST_F(ShellFilesTest, CopyReplacesTheTargetAndReportsFailure) {
  WriteFile(folder_ / "src.txt", "new");
  WriteFile(folder_ / "Out" / "src.txt", "old");
  EXPECT_TRUE(CopyFileToFolder(folder_ / "src.txt", folder_ / "Out"));
  EXPECT_EQ(ReadFile(folder_ / "Out" / "src.txt"), "new");

  std::error_code why;
  EXPECT_FALSE(CopyFileTo(folder_ / "missing.txt", folder_ / "x.txt", &why));
  EXPECT_TRUE(why);
  // CopyFileTo does not make the target's folder; the copy step of RunBatch does.
  EXPECT_FALSE(CopyFileTo(folder_ / "src.txt", folder_ / "NoFolder" / "x.txt", &why));
  EXPECT_TRUE(why);
  EXPECT_FALSE(fs::exists(folder_ / "x.txt"));
}

TEST_F(ShellFilesTest, SelectFolderStartsAtThePathsFolderAndGivesEmptyOnCancel) {
  vb::ScriptedDialogHost host;
  vb::ScopedDialogHost scope(host);
  // The answer is queued before the call, as the dialog is answered from the script while
  // SelectFolder runs.
  host.AnswerFolder(folder_.string() + "/Picked");
  EXPECT_EQ(SelectFolder(folder_ / "Last", "出力先"), folder_.string() + "/Picked");
  ASSERT_EQ(host.Transcript().size(), 1U);
  EXPECT_EQ(host.Transcript()[0].title, "出力先");
  // "Last" is cut off, so the dialog opens in the folder that holds it.
  EXPECT_EQ(host.Transcript()[0].request.initial_folder, folder_.string());
  host.AnswerFolder(std::nullopt);
  EXPECT_EQ(SelectFolder(folder_ / "Last", "出力先"), "");
}

TEST_F(ShellFilesTest, BatchRunsEveryStepAndGoesOnPastAFailure) {
  WriteFile(folder_ / "Data" / "Data.mdb", "job");
  WriteFile(folder_ / "Report" / "stale.txt", "old");
  T_FindWindowClass batch;
  // The order matters: the old report folder goes first, then is built anew, which is how
  // stale.txt disappears.
  batch.AddLine({FileStep::Kind::RemoveFolder, folder_ / "Report", {}});
  batch.AddLine({FileStep::Kind::MakeFolder, folder_ / "Report" / "DXF", {}});
  batch.AddLine({FileStep::Kind::CopyFile, folder_ / "missing.dxf", folder_ / "Report" / "DXF" / "missing.dxf"});
  // No earlier step makes Report/Data, so the copy has to create it. It also stands after the
  // failing step and shows that the batch goes on.
  batch.GetLines().push_back({FileStep::Kind::CopyFile, folder_ / "Data" / "Data.mdb", folder_ / "Report" / "Data" / "Data.mdb"});
  std::vector<std::string> log;
  EXPECT_EQ(batch.RunBatch(&log), 1);
  // Four steps ran and one failed, so there is one line.
  ASSERT_EQ(log.size(), 1U);
  EXPECT_NE(log[0].find("missing.dxf"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ / "Report" / "stale.txt"));
  EXPECT_TRUE(fs::is_directory(folder_ / "Report" / "DXF"));
  EXPECT_EQ(ReadFile(folder_ / "Report" / "Data" / "Data.mdb"), "job");

  batch.Clear();
  batch.AddLine({FileStep::Kind::RemoveFolder, folder_ / "Report", {}});
  // Run without a log, which has to be accepted.
  EXPECT_EQ(batch.RunBatch(), 0);
  EXPECT_FALSE(fs::exists(folder_ / "Report"));
}

// Every entry of the archive with its contents ("" for a folder), by name.
std::map<std::string, std::string> ReadArchive(const fs::path& archive) {
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  // An archive that will not open gives an empty map, which then fails the comparison with the
  // expected entries.
  if (zip == nullptr) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
    // Sized from the entry's record, so that zip_fread can fill it in place; folders have size 0
    // and skip the read.
    std::string data(st.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (st.size > 0) zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    entries[st.name] = data;
  }
  zip_discard(zip);
  return entries;
}

TEST_F(ShellFilesTest, ArchivePacksTheFolderUnderItsOwnName) {
  WriteFile(folder_ / "報告" / "NestInf.txt", "Ruza 3.11.9.0\r\n");
  WriteFile(folder_ / "報告" / "DXF" / "部品.dxf", "0\r\nEOF\r\n");
  WriteFile(folder_ / "Old.zip", "not an archive");  // replaced whole
  T_ZipClass zip;
  std::string output;
  ASSERT_EQ(zip.Execute(folder_ / "Old.zip", folder_ / "報告", output), 0) << output;
  // Folder entries end in "/", which libzip adds to the names Execute passes. The map sorts by
  // name, so this does not test the packing order.
  const std::map<std::string, std::string> expected{{"報告/", ""},
                                                    {"報告/DXF/", ""},
                                                    {"報告/DXF/部品.dxf", "0\r\nEOF\r\n"},
                                                    {"報告/NestInf.txt", "Ruza 3.11.9.0\r\n"}};
  EXPECT_EQ(ReadArchive(folder_ / "Old.zip"), expected);
  EXPECT_NE(output.find("報告/NestInf.txt"), std::string::npos);
  EXPECT_GT(zip.GetVersion(), 0);

  // The folder is checked before any file is created, so no archive appears.
  EXPECT_EQ(zip.Execute(folder_ / "x.zip", folder_ / "Missing", output), -1);
  EXPECT_FALSE(fs::exists(folder_ / "x.zip"));
  // Here the folder to pack exists, but the one meant to hold the archive does not.
  EXPECT_EQ(zip.Execute(folder_ / "No" / "x.zip", folder_ / "報告", output), -1);
}

TEST_F(ShellFilesTest, RunProgramReportsStartedOrNot) {
  EXPECT_GT(RunProgram("true", {}), 32);
  EXPECT_EQ(RunProgram(folder_ / "no-such-program", {"x"}), 2);
}

}  // namespace
}  // namespace nest
