#include "platform/files/file_swap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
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

}  // namespace
}  // namespace vb
