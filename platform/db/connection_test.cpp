#include "platform/db/connection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/db/db_test_support.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/sql_names.h"

namespace db {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

// A small job database: the header table, the square shape table and one item table, each with the
// spelling the database itself holds.
class JobDb : public testing::Test {
 protected:
  void SetUp() override {
    path_ = test::FreshDir() / "Data.mdb";
    con_.Open(path_, OpenMode::Create);
    CreateTable(con_, {"Data_ﾒｲﾝ_設定",
                       {{"ﾃﾞｰﾀＩＤ", ColumnType::Counter},
                        {"物件名", ColumnType::Text, 50},
                        {"系統ID", ColumnType::Integer}}});
    CreateTable(con_, {"Spec_形状名（角）",
                       {{"形状名ID", ColumnType::Integer},
                        {"形状名", ColumnType::Text, 50},
                        {"展開ﾌﾗｸﾞ", ColumnType::YesNo}}});
    CreateTable(con_, {"Data_角_単体設定",
                       {{"入力ＩＤ", ColumnType::Counter}, {"ﾃﾞｰﾀID", ColumnType::Long}, {"形状名ID", ColumnType::Integer}}});
    con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名, 系統ID) VALUES (?, ?)", {"本社ビル", 3});
    con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名, 系統ID) VALUES (?, ?)", {"アイウ", 4});
    con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名, 系統ID) VALUES (?, ?)", {"ABC", 5});
    con_.Execute("INSERT INTO [Spec_形状名（角）] VALUES (?, ?, ?)", {161, "内共板面指定", -1});
    con_.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀID, 形状名ID) VALUES (?, ?)", {2, 161});
  }

  std::filesystem::path path_;
  Connection con_;
};

TEST_F(JobDb, NamesResolveInEitherWidthAndCase) {
  struct Case {
    const char* sql;
    Value param;
    Value expected;
  };
  const Case cases[] = {
      {"SELECT 物件名 FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?", 2, "アイウ"},
      {"SELECT 物件名 FROM Data_メイン_設定 WHERE データID = ?", 2, "アイウ"},
      {"SELECT 物件名 FROM [Data_ﾒｲﾝ_設定] WHERE [ﾃﾞｰﾀＩＤ] = ?", 2, "アイウ"},
      {"SELECT 物件名 FROM data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀｉｄ = ?", 2, "アイウ"},
      {"SELECT 系統ＩＤ FROM \"Ｄａｔａ_メイン_設定\" WHERE ﾃﾞｰﾀID = ?", 3, 5},
      {"SELECT m.物件名 FROM Data_メイン_設定 AS m WHERE m.データID = ?", 1, "本社ビル"},
      {"SELECT m.物件名 FROM Data_メイン_設定 m WHERE m.ﾃﾞｰﾀＩＤ = ?", 1, "本社ビル"},
      {"SELECT Data_メイン_設定.物件名 FROM Data_ﾒｲﾝ_設定\rWHERE (((Data_メイン_設定.ﾃﾞｰﾀID)=?));", 3, "ABC"},
      // The shape table with an ASCII and a full-width opening bracket.
      {"SELECT 形状名 FROM [Spec_形状名(角）] WHERE 形状名ＩＤ = ?", 161, "内共板面指定"},
      {"SELECT [Spec_形状名(角）].形状名 FROM Spec_形状名（角） WHERE [Spec_形状名（角）].形状名ID = ?", 161,
       "内共板面指定"},
      // Two tables spelling the key of the job differently, each column qualified.
      {"SELECT m.物件名 FROM Data_角_単体設定 AS k JOIN Data_メイン_設定 AS m ON m.ﾃﾞｰﾀID = k.ﾃﾞｰﾀＩＤ "
       "WHERE k.入力ID = ?",
       1, "アイウ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(con_.Scalar(c.sql, {c.param}), c.expected);
  }
}

// Each storage class of a column comes back as it is stored: whole numbers beyond a double's 53 bits
// exactly, text byte for byte, a blob with its zero bytes, Null as Null.
TEST_F(JobDb, EachKindOfValueComesBackAsStored) {
  const struct {
    const char* sql;
    Value value;
  } cases[] = {
      {"SELECT 9007199254740993", Value(int64_t{9007199254740993})},
      {"SELECT -1.5", Value(-1.5)},
      {"SELECT 'ｱｲｳ角'", Value("ｱｲｳ角")},
      {"SELECT ''", Value("")},
      {"SELECT X'41004243'", Value(std::string("A\0BC", 4))},
      {"SELECT NULL", Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(con_.Scalar(c.sql), c.value);
  }
}

TEST_F(JobDb, UnknownNamesAreErrorsThatNameThem) {
  EXPECT_THAT(ErrorOf([&] { con_.Scalar("SELECT 物件番号 FROM Data_ﾒｲﾝ_設定"); }), HasSubstr("物件番号"));
  EXPECT_THAT(ErrorOf([&] { con_.Execute("DELETE FROM Spec_発注者名称 WHERE 発注者ID = ?", {1}); }),
              HasSubstr("Spec_発注者名称"));
  EXPECT_THAT(ErrorOf([&] { con_.TableName("Data_丸副_単体設定"); }), HasSubstr("Data_丸副_単体設定"));
  // A double-quoted word is a name, never a text: a misspelt column cannot silently compare as text.
  EXPECT_THAT(ErrorOf([&] { con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定 WHERE 物件名 = \"ABC\""); }),
              HasSubstr("ABC"));
}

TEST_F(JobDb, TextComparesWithoutCaseAndWidthButKeepsKanaKinds) {
  struct Case {
    Value wanted;
    int64_t count;
  };
  const Case cases[] = {
      {"ｱｲｳ", 1},  // half-width katakana finds full-width
      {"アイウ", 1},
      {"abc", 1},  // lower case finds upper
      {"ＡＢＣ", 1},  // full-width letters find ASCII
      {"あいう", 0},  // hiragana is another text
      {"ABC ", 0},  // a trailing blank counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.wanted));
    EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定 WHERE 物件名 = ?", {c.wanted}), Value(c.count));
  }
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定 WHERE 物件名 = 'ｱｲｳ'"), Value(1));

  // Order folds too: ａｂｄ (full-width) sorts between abc and abe.
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"abe"});
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"ａｂｄ"});
  Recordset rs;
  rs.Open(con_, "SELECT 物件名 FROM Data_ﾒｲﾝ_設定 WHERE 物件名 LIKE 'a%' OR 物件名 = ? ORDER BY 物件名", {"ａｂｄ"});
  std::vector<std::string> names;
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs[0].AsString());
  EXPECT_EQ(names, (std::vector<std::string>{"ABC", "ａｂｄ", "abe"}));
}

TEST_F(JobDb, ExecuteReportsRowsAndRefusesMisuse) {
  EXPECT_EQ(con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = ? WHERE 系統ID >= ?", {9, 4}), 2);
  EXPECT_EQ(con_.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = ?", {99}), 0);
  EXPECT_EQ(con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"新"}), 1);
  EXPECT_EQ(con_.LastInsertId(), 4);  // three rows were there

  EXPECT_THAT(ErrorOf([&] { con_.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = ?", {}); }),
              HasSubstr("1 parameter(s), 0 given"));
  EXPECT_THROW(con_.Execute("DELETE FROM Data_ﾒｲﾝ_設定; DELETE FROM Data_角_単体設定"), Error);
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(4));
  // A bound value is a value, whatever it holds.
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"x'); DROP TABLE Data_ﾒｲﾝ_設定; --"});
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(5));
}

TEST_F(JobDb, TransactionsRollBackWhole) {
  const Value rows_before = con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");
  con_.BeginTrans();
  con_.Execute("DELETE FROM Data_ﾒｲﾝ_設定");
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"途中"});
  con_.RollbackTrans();
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), rows_before);
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定 WHERE 物件名 = ?", {"途中"}), Value(0));

  // An error thrown half-way through a scope undoes the scope's work.
  EXPECT_THROW(
      {
        Transaction tr(con_);
        con_.Execute("DELETE FROM Data_角_単体設定");
        con_.Execute("DELETE FROM Data_角_無い表");
        tr.Commit();
      },
      Error);
  EXPECT_EQ(con_.TransactionLevel(), 0);
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_角_単体設定"), Value(1));

  // Nested: the inner level rolls back alone, the outer one commits what it did itself.
  {
    Transaction outer(con_);
    con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = ? WHERE ﾃﾞｰﾀID = ?", {30, 1});
    {
      Transaction inner(con_);
      EXPECT_EQ(con_.TransactionLevel(), 2);
      con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = ? WHERE ﾃﾞｰﾀID = ?", {40, 2});
    }  // neither level committed
  }
  EXPECT_EQ(con_.TransactionLevel(), 0);
  EXPECT_EQ(con_.Scalar("SELECT 系統ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 1"), Value(3));
  {
    Transaction outer(con_);
    con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = ? WHERE ﾃﾞｰﾀID = ?", {30, 1});
    {
      Transaction inner(con_);
      con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = ? WHERE ﾃﾞｰﾀID = ?", {40, 2});
    }
    outer.Commit();
  }
  EXPECT_EQ(con_.Scalar("SELECT 系統ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 1"), Value(30));
  EXPECT_EQ(con_.Scalar("SELECT 系統ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 2"), Value(4));
  EXPECT_THROW(con_.CommitTrans(), Error);
  EXPECT_THROW(con_.RollbackTrans(), Error);
}

// Reads under one snapshot see one state of the file: another program's write waits until the reads end
// (here refused at once, the wait set to nothing), then goes through. A closed connection's snapshot does
// nothing, and its reads report the closed connection as they would alone.
TEST_F(JobDb, ReadsUnderOneSnapshotShutOutOtherWritersUntilTheyEnd) {
  SetLockWait(std::chrono::milliseconds(0));
  Connection other;
  other.Open(path_);
  const Value rows = con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");
  {
    const ReadSnapshot snapshot(con_);
    EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), rows);
    EXPECT_THAT(ErrorOf([&] { other.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 1"); }), HasSubstr("locked"));
    EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), rows);
  }
  EXPECT_EQ(con_.TransactionLevel(), 0);
  EXPECT_EQ(other.Execute("DELETE FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀID = 1"), 1);
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定"), Value(rows.AsInt32() - 1));
  ResetLockWait();

  Connection closed;
  const ReadSnapshot nothing(closed);
  EXPECT_THAT(ErrorOf([&] { closed.Scalar("SELECT 1"); }), HasSubstr("not open"));
}

// The stamp stays while nothing a reader could see has changed, reads and a rolled-back nothing
// included, and moves on a row written here, a commit through another connection, a new column and the
// file opened again.
TEST_F(JobDb, TheStampMovesWithEveryChangeAReaderCouldSee) {
  const DataStamp first = con_.Stamp();
  con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");
  EXPECT_EQ(con_.Stamp(), first);

  con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = 6 WHERE 物件名 = ?", {"ABC"});
  const DataStamp written = con_.Stamp();
  EXPECT_FALSE(written == first);

  {
    Connection other;
    other.Open(path_);
    EXPECT_EQ(con_.Stamp(), written);
    other.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"別"});
  }
  const DataStamp theirs = con_.Stamp();
  EXPECT_FALSE(theirs == written);

  AddColumn(con_, "Data_ﾒｲﾝ_設定", {"備考", ColumnType::Text, 20});
  const DataStamp altered = con_.Stamp();
  EXPECT_FALSE(altered == theirs);

  con_.Close();
  con_.Open(path_);
  EXPECT_FALSE(con_.Stamp() == altered);
}

// Inside a transaction, once the connection holds its snapshot, the stamp stays through reads without
// reading the versions again, and still moves on a row written here, on a column added inside a
// savepoint and on going back to that savepoint (the schema is as before the column again); after the
// commit a write through another connection moves it as outside a transaction.
TEST_F(JobDb, InsideATransactionTheStampMovesWithEveryChangeOfItsOwn) {
  DataStamp read, written, added;
  {
    Transaction tr(con_);
    con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");
    read = con_.Stamp();
    con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定");
    EXPECT_EQ(con_.Stamp(), read);

    con_.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = 7 WHERE 物件名 = ?", {"ABC"});
    written = con_.Stamp();
    EXPECT_FALSE(written == read);
    EXPECT_EQ(con_.Stamp(), written);

    {
      Transaction inner(con_);
      AddColumn(con_, "Data_ﾒｲﾝ_設定", {"備考", ColumnType::Text, 20});
      added = con_.Stamp();
      EXPECT_FALSE(added == written);
      const detail::NameCatalog& names = con_.Names();
      EXPECT_NE(names.FindColumn(*names.FindTable("Data_ﾒｲﾝ_設定"), "備考"), nullptr);
      inner.Rollback();
    }
    EXPECT_FALSE(con_.Stamp() == added);
    const detail::NameCatalog& names = con_.Names();
    EXPECT_EQ(names.FindColumn(*names.FindTable("Data_ﾒｲﾝ_設定"), "備考"), nullptr);
    tr.Commit();
  }
  const DataStamp committed = con_.Stamp();
  Connection other;
  other.Open(path_);
  other.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES (?)", {"別"});
  EXPECT_FALSE(con_.Stamp() == committed);
}

// A copy of the process reads through connections of its own, opened again read only, while the caller
// holds its reading lock: it sees the caller's rows, cannot write, and the caller's connection goes on
// as before (its statements and transaction untouched by the copy). A connection whose file is gone is
// left closed in the copy.
TEST_F(JobDb, ACopyOfTheProcessReadsThroughItsOwnReadOnlyConnection) {
  const auto gone_file = path_.parent_path() / "Gone.mdb";
  Connection gone;
  gone.Open(gone_file, OpenMode::Create);
  std::filesystem::remove(gone_file);
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES ('A'), ('B'), ('C')");
  Transaction reads(con_);
  const double rows = con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsDouble();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int status = 10;
    try {
      Reopen_All_Read_Only_In_Copy();
      status = con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsDouble() == rows ? 3 : 12;
      if (gone.IsOpen()) status += 40;
      try {
        con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES ('D')");
        status += 20;
      } catch (const Error&) {
      }
    } catch (...) {  // the copy ends here whatever stopped it, never in the test's frames
      status = 11;
    }
    ::_exit(status);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(con_.TransactionLevel(), 1);
  con_.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件名) VALUES ('D')");
  reads.Commit();
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsDouble(), rows + 1);
}

TEST(Connection, OpenModesAndBadFiles) {
  const auto dir = test::FreshDir();
  Connection con;
  EXPECT_THAT(ErrorOf([&] { con.Open(dir / "Data.mdb"); }), HasSubstr("Data.mdb"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Data.mdb"));
  EXPECT_FALSE(con.IsOpen());

  con.Open(dir / "Data.mdb", OpenMode::Create, "the-password-setting");
  EXPECT_TRUE(con.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(dir / "Data.mdb"));
  EXPECT_THROW(con.Open(dir / "Data.mdb"), Error);
  con.Close();
  con.Close();
  EXPECT_THROW(con.Execute("SELECT 1"), Error);

  std::ofstream(dir / "notes.mdb") << "this is not a database, but long enough to have a header of some sort......";
  EXPECT_THAT(ErrorOf([&] { con.Open(dir / "notes.mdb"); }), HasSubstr("notes.mdb"));
  EXPECT_THROW(con.Open(dir / "notes.mdb"), NotADatabase);
  EXPECT_FALSE(con.IsOpen());
  // A missing file is an error, but not one of a foreign file.
  try {
    con.Open(dir / "Missing.mdb");
    ADD_FAILURE() << "a missing file opened";
  } catch (const NotADatabase&) {
    ADD_FAILURE() << "a missing file was taken for a foreign one";
  } catch (const Error&) {
  }
}

TEST(Connection, AFileOpenedReadOnlyIsReadAndRefusesEveryWriteWithTheProgramsText) {
  const auto dir = test::FreshDir();
  const auto file = dir / "Data.mdb";
  {
    Connection con;
    con.Open(file, OpenMode::Create);
    con.Execute("CREATE TABLE t (a INTEGER)");
    con.Execute("INSERT INTO t VALUES (7)");
  }
  SetRefusedWriteText([](const std::filesystem::path& f) { return f.filename().string() + " は読み取り専用です"; });
  Connection con;
  con.Open(file, OpenMode::ReadOnly);
  EXPECT_EQ(con.Scalar("SELECT a FROM t"), Value(7));
  for (const char* sql : {"INSERT INTO t VALUES (8)", "UPDATE t SET a = 9", "DELETE FROM t", "CREATE TABLE u (b)"}) {
    SCOPED_TRACE(sql);
    try {
      con.Execute(sql);
      ADD_FAILURE() << "written";
    } catch (const ReadOnly& e) {
      EXPECT_STREQ(e.what(), "Data.mdb は読み取り専用です");
    }
  }
  {  // a transaction begins and reads; its write is refused the same way
    Transaction tr(con);
    EXPECT_THROW(con.Execute("INSERT INTO t VALUES (8)"), ReadOnly);
  }
  SetRefusedWriteText(nullptr);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM t"), Value(1));
  EXPECT_THAT(ErrorOf([&] { con.Execute("DELETE FROM t"); }), HasSubstr("Data.mdb"));
  con.Close();
  EXPECT_THROW(con.Open(dir / "Missing.mdb", OpenMode::ReadOnly), Error);
  EXPECT_FALSE(std::filesystem::exists(dir / "Missing.mdb"));
}

}  // namespace
}  // namespace db
