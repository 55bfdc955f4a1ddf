#include "platform/db/compact.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/db_test_support.h"
#include "platform/db/schema.h"
#include "platform/files/test_mounts.h"

namespace db {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A Data.mdb with 2,000 rows of which all but rows 1-10 are then deleted, leaving free pages behind.
std::filesystem::path MakeDatabase() {
  auto path = test::FreshDir() / "Data.mdb";
  Connection con;
  con.Open(path, OpenMode::Create);
  CreateTable(con, {"Data_ﾒｲﾝ_設定", {{"ﾃﾞｰﾀID", ColumnType::Counter}, {"物件名", ColumnType::Memo}}});
  Transaction tr(con);
  for (int i = 0; i < 2000; ++i)
    con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {std::string(500, 'x') + std::to_string(i)});
  tr.Commit();
  con.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID > 10");
  return path;
}

bool LeftoverCopy(const std::filesystem::path& path) {
  return std::filesystem::exists(path.parent_path() / (path.filename().string() + ".compacting"));
}

TEST(Compact, KeepsEveryRowAndGivesTheSpaceBack) {
  const auto path = MakeDatabase();
  const auto size_before = std::filesystem::file_size(path);
  Compact(path);
  // 2,000 rows of ~500 bytes took ~1 MB; ten rows fit in a few pages.
  EXPECT_LT(std::filesystem::file_size(path), size_before / 10);
  EXPECT_FALSE(LeftoverCopy(path));

  Connection con;
  con.Open(path);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(10));
  EXPECT_EQ(con.Scalar("SELECT 物件名 FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 7"), Value(std::string(500, 'x') + "6"));
  // The counter goes on after the largest id ever given, as before the compaction.
  con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES ('new')");
  EXPECT_EQ(con.LastInsertId(), 2001);
}

// A file nobody has written since its compaction is what a compaction would make again: it is left as
// it is (the same file, not a copy renamed over it). One commit later it is compacted again.
TEST(Compact, AFileUnwrittenSinceItsCompactionIsLeftAsItIs) {
  const auto path = MakeDatabase();
  Compact(path);
  const auto inode = [&path] {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
  };
  const auto compacted = inode();
  const std::string bytes = Bytes(path);
  {
    Connection con;  // opened and read only: no commit
    con.Open(path);
    EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(10));
  }
  Compact(path);
  EXPECT_EQ(inode(), compacted);
  EXPECT_EQ(Bytes(path), bytes);
  {
    Connection con;
    con.Open(path);
    con.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 3");
  }
  Compact(path);
  EXPECT_NE(inode(), compacted);
  EXPECT_FALSE(LeftoverCopy(path));
  Connection con;
  con.Open(path);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(9));
}

// A file kept with a write-ahead log (another tool may leave one so) has its log folded in first: the
// compacted file is an ordinary one with every row, and no log is left beside it.
TEST(Compact, AFileWithAWriteAheadLogIsFoldedInAndCompacted) {
  const auto path = MakeDatabase();
  {
    Connection con;
    con.Open(path);
    EXPECT_EQ(con.Scalar("PRAGMA journal_mode = WAL"), Value("wal"));
    con.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 4");
  }
  Compact(path);
  EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  EXPECT_FALSE(LeftoverCopy(path));
  Connection con;
  con.Open(path);
  EXPECT_EQ(con.Scalar("PRAGMA journal_mode"), Value("delete"));
  EXPECT_EQ(con.Scalar("PRAGMA freelist_count"), Value(0));
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(9));
}

TEST(Compact, AFailureLeavesTheOriginalIntact) {
  {
    SCOPED_TRACE("not a database");
    const auto path = test::FreshDir() / "Data.mdb";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'A');
    const std::string before = Bytes(path);
    EXPECT_THAT(ErrorOf([&] { Compact(path); }), HasSubstr("Data.mdb"));
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(LeftoverCopy(path));
  }
  {
    SCOPED_TRACE("held by another program's transaction");
    const auto path = MakeDatabase();
    const std::string before = Bytes(path);
    Connection other;
    other.Open(path);
    other.BeginTrans();
    other.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");  // holds a read lock until the transaction ends
    EXPECT_THAT(ErrorOf([&] { Compact(path); }), HasSubstr("in use"));
    other.RollbackTrans();
    other.Close();
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(LeftoverCopy(path));
  }
  {
    SCOPED_TRACE("a leftover copy that cannot be cleared");
    const auto path = MakeDatabase();
    const std::string before = Bytes(path);
    const auto leftover = path.parent_path() / "Data.mdb.compacting";
    std::filesystem::create_directories(leftover / "inside");
    EXPECT_THAT(ErrorOf([&] { Compact(path); }), HasSubstr("Data.mdb.compacting"));
    EXPECT_EQ(Bytes(path), before);
  }
  {
    SCOPED_TRACE("missing file");
    const auto path = test::FreshDir() / "missing" / "Data.mdb";
    EXPECT_THAT(ErrorOf([&] { Compact(path); }), HasSubstr("not found"));
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST(Compact, AFolderWithoutRoomForTheCopyIsRefusedAndTheFileLeftAsItWas) {
  const auto made = MakeDatabase();
  const std::string before = Bytes(made);
  // A disk of one and a half files: the file fits, its copy does not. Where no disk can be mounted, files
  // may not grow past one page: the copy stops there, as on a disk that fills up.
  const auto folder = made.parent_path() / "small";
  vb::testing::Small_Disk disk(folder, before.size() * 3 / 2);
  const auto path = folder / "Data.mdb";
  std::filesystem::copy_file(made, path);
  std::optional<vb::testing::File_Size_Limit> limit;
  if (!disk.Mounted()) limit.emplace(4096);
  if (limit && !limit->Ready()) GTEST_SKIP() << "neither a small disk nor a file size limit here";
  try {
    Compact(path);
    ADD_FAILURE() << "compacted without room for the copy";
  } catch (const NoSpace& e) {
    EXPECT_THAT(e.what(), HasSubstr(disk.Mounted() ? folder.string() : path.string()));
  }
  limit.reset();
  EXPECT_EQ(Bytes(path), before);
  EXPECT_FALSE(LeftoverCopy(path));
}

}  // namespace
}  // namespace db
