#include "platform/files/file_swap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"
#include "platform/files/test_mounts.h"
#include "platform/files/text_file.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

TEST(FileSwap, AWholeWriteReplacesTheFileAndLeavesNoTemporary) {
  const fs::path dir = testing::FreshTestFolder();
  const fs::path file = dir / "NestPath.dat";
  struct Case {
    const char* name;
    bool existed;
  };
  for (const Case c : {Case{"made", false}, Case{"replaced", true}}) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    if (c.existed) WriteFileBytes(file, "old, longer than the new");
    Write_File_Whole(file, "new");
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_FALSE(fs::exists(Temporary_Beside(file)));
  }
}

// A file is read back byte for byte whatever its length: empty, one byte, either side of the reader's
// block, several blocks and a part; NUL, CR LF and bytes above 0x7F among them.
TEST(FileSwap, AFileIsReadBackWholeWhateverItsLength) {
  const fs::path file = testing::FreshTestFolder() / "bytes.bin";
  for (const std::size_t size : {0UL, 1UL, 65535UL, 65536UL, 65537UL, 3UL * 65536UL + 17UL}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919U + i / 251U) % 256U);
    if (size > 2) bytes.replace(size - 2, 2, "\r\n");
    Write_File_Whole(file, bytes);
    EXPECT_EQ(ReadFileBytes(file), bytes);
  }
}

// A name that cannot be replaced (a folder with files in it stands there): the error names it, what
// stood there stays, and the temporary is gone.
TEST(FileSwap, ASwapThatCannotTakeTheNameKeepsTheOldAndRemovesTheTemporary) {
  const fs::path dir = testing::FreshTestFolder();
  const fs::path file = dir / "Data.mdb.v27.bak";
  fs::create_directories(file);
  WriteFileBytes(file / "kept.txt", "kept");
  try {
    Write_File_Whole(file, "new");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), file);
  }
  EXPECT_EQ(ReadFileBytes(file / "kept.txt"), "kept");
  EXPECT_FALSE(fs::exists(Temporary_Beside(file)));
}

// A folder tree flushed before it is renamed in: every file and folder of it is reached, and a folder that
// is not there is an error naming it.
TEST(FileSwap, ATreeIsFlushedWholeAndAMissingOneIsNamed) {
  const fs::path dir = testing::FreshTestFolder();
  fs::create_directories(dir / "copy" / "sub");
  WriteFileBytes(dir / "copy" / "Data.mdb", "db");
  WriteFileBytes(dir / "copy" / "sub" / "a.xlsx", "book");
  EXPECT_NO_THROW(Sync_Tree(dir / "copy"));
  EXPECT_THROW(Sync_Tree(dir / "missing"), FileError);
}

// The plain writers of whole files are the swap itself: a file that stood there keeps its permissions (a
// program left read-only at the machine is still replaced, by its folder's leave), a link stays a link to
// the file that is replaced, and no temporary is left.
TEST(FileSwap, ThePlainWritersReplaceTheFileWholeKeepingItsModeAndLinks) {
  const fs::path dir = testing::FreshTestFolder();
  const fs::path file = dir / "A2";
  WriteFileBytes(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read);
  WriteTextFile(file, "新", TextEncoding::CP932);
  EXPECT_EQ(ReadFileBytes(file), "\x90\x56");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read);
  fs::create_symlink(file, dir / "link");
  WriteFileBytes(dir / "link", "through the link");
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(ReadFileBytes(file), "through the link");
  EXPECT_FALSE(fs::exists(Temporary_Beside(file)));
  EXPECT_FALSE(fs::exists(Temporary_Beside(dir / "link")));
}

// A full disk: the writer, the copy and the append each fail with an error that names the file and says
// the disk is full, and the old file stands whole, with no temporary beside it.
TEST(FileSwap, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  const fs::path dir = testing::FreshTestFolder();
  const fs::path disk = dir / "disk";
  testing::Small_Disk small(disk, 64 * 1024);
  if (!small.Mounted()) GTEST_SKIP() << "no small disk can be mounted here";
  const std::string old(20 * 1024, 'o');
  WriteFileBytes(disk / "Setup.Ent", old);
  WriteFileBytes(dir / "big", std::string(80 * 1024, 'n'));
  const auto fails_full = [&](const char* what, const fs::path& named, const std::function<void()>& write) {
    SCOPED_TRACE(what);
    try {
      write();
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Path(), named);
      EXPECT_EQ(Cause_Of(e), File_Cause::Disk_Full) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(disk / "Setup.Ent"), old);
    EXPECT_FALSE(fs::exists(Temporary_Beside(named)));
  };
  fails_full("bytes", disk / "Setup.Ent", [&] { WriteFileBytes(disk / "Setup.Ent", std::string(80 * 1024, 'n')); });
  fails_full("copy", disk / "Setup.Ent", [&] { FileCopy(dir / "big", disk / "Setup.Ent"); });
  fails_full("append", disk / "log", [&] { Append_File_Flushed(disk / "log", std::string(80 * 1024, 'n')); });
  // An append that does not fit leaves no empty file where there was none, and no part of itself at the
  // end of a file that was there.
  EXPECT_FALSE(fs::exists(disk / "log"));
  Append_File_Flushed(disk / "log", "line 1\r\n");
  fails_full("append to a file", disk / "log", [&] { Append_File_Flushed(disk / "log", std::string(80 * 1024, 'n')); });
  EXPECT_EQ(ReadFileBytes(disk / "log"), "line 1\r\n");
  // A scratch file that does not fit is named and leaves no part of itself.
  fails_full("scratch", disk / "Block01.dxf", [&] { Write_Scratch_File(disk / "Block01.dxf", std::string(80 * 1024, 'n')); });
  EXPECT_FALSE(fs::exists(disk / "Block01.dxf"));
}

// A copy, a check that refuses the temporary, and an append.
TEST(FileSwap, ACopyIsSwappedInAfterItsCheckAndAnAppendAddsToTheEnd) {
  const fs::path dir = testing::FreshTestFolder();
  WriteFileBytes(dir / "source", "copied");
  WriteFileBytes(dir / "target", "old");
  EXPECT_THROW(Copy_File_Whole(dir / "source", dir / "target",
                               [](const fs::path& temporary) { throw FileError("refused", temporary); }),
               FileError);
  EXPECT_EQ(ReadFileBytes(dir / "target"), "old");
  EXPECT_FALSE(fs::exists(Temporary_Beside(dir / "target")));
  Copy_File_Whole(dir / "source", dir / "target");
  EXPECT_EQ(ReadFileBytes(dir / "target"), "copied");
  Append_File_Flushed(dir / "log", "one\n");
  Append_File_Flushed(dir / "log", "two\n");
  EXPECT_EQ(ReadFileBytes(dir / "log"), "one\ntwo\n");
}

}  // namespace
}  // namespace vb
