// A connection to one database file of the suite (Data.mdb, 展開Data.mdb, ... kept as SQLite files under the
// names shops and the programs know them by). Statements name tables and columns in either width or case (see
// sql_names.h) and take every value as a bound ? parameter:
//
//   db::Connection con;
//   con.Open(folder / "Data.mdb");
//   con.Execute("DELETE FROM Data_角_補強 WHERE 入力ＩＤ = ?", {id});
//
// Text columns made by this layer (CreateTable, AddColumn in schema.h) compare with the collation JET,
// which folds case and width the way Jet compared text, which shops' data relies on ('ｱｲｳ' = 'アイウ', 'abc' =
// 'ABC'); a table created by hand-written CREATE TABLE text gets it only where the text says
// COLLATE JET. LIKE is SQLite's own (ASCII case only). A Connection must outlive the record sets
// opened on it.
#pragma once
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/value.h"

struct sqlite3;

namespace db {

namespace detail {
class NameCatalog;
class Statement;
class StatementCache;
struct ResolvedText;
}

// How long an opening waits for another program's lock on the file before it reports the file as busy:
// five seconds, long enough for a program of the suite to finish a write. Settable for one process (a
// test of the busy report need not sit out the whole wait); ResetLockWait() puts the five seconds back.
std::chrono::milliseconds LockWait();
void SetLockWait(std::chrono::milliseconds wait);
void ResetLockWait();

enum class OpenMode {
  MustExist,  // a missing file is an error (the suite's databases are never created by opening them)
  Create,     // a missing file is created empty
  ReadOnly,   // the file must exist and is only read: every write is refused (db::ReadOnly)
};

// The text of a write refused on a file opened read only, as the program tells its user (in the user's
// language, naming the folder). Without one, an English text naming the file.
void SetRefusedWriteText(std::function<std::string(const std::filesystem::path& file)> text);
std::string RefusedWriteText(const std::filesystem::path& file);

// Where a database's data stands: two stamps of one connection are equal only when nothing has changed
// between them that a reader could see. A row written through the connection, a commit through another
// one, a schema change or the file opened again each give a new stamp. What a caller keeps from the
// file (names looked up, rows read ahead) is good while the stamp stays the same.
struct DataStamp {
  uint64_t opening = 0;
  int64_t changes = 0, data_version = 0, schema_version = 0;
  bool operator==(const DataStamp&) const = default;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens the database file. `password` is the suite's database-password setting, taken so callers
  // pass it as they did for Jet's files; SQLite files carry no password, so it is neither used nor kept.
  // Opening an open connection is an error; a file that is not a database is an error here.
  void Open(const std::filesystem::path& path, OpenMode mode = OpenMode::MustExist, std::string_view password = {});
  // Closes the file; an unfinished transaction is rolled back. Closing a closed connection does nothing.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  // Runs one statement and returns the number of rows it inserted, changed or deleted (0 for others).
  int64_t Execute(std::string_view sql, const std::vector<Value>& params = {});
  // The first column of the first row of a query, Null when it returns no row.
  Value Scalar(std::string_view sql, const std::vector<Value>& params = {});
  // The rowid (counter) of the last row inserted through this connection.
  int64_t LastInsertId() const;
  DataStamp Stamp();

  // Transactions nest: the outermost BeginTrans starts one, inner ones open savepoints. Each
  // CommitTrans / RollbackTrans ends the innermost level; rolling back an inner level undoes only
  // what was done since its BeginTrans. Returns / reports the level (1 = outermost).
  int BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  int TransactionLevel() const { return depth_; }

  // `sql` with every table and column name in its stored spelling (what Execute prepares).
  std::string ResolveNames(std::string_view sql);
  // The stored name of a table in either spelling; an Error naming it when there is none.
  std::string TableName(std::string_view table);
  // The catalog of names, current with the schema.
  const detail::NameCatalog& Names();
  // After a statement of this connection made, altered or dropped the one table or view `name` and
  // changed nothing else in the schema: the catalog reads that entry alone instead of the whole database
  // at its next use, so that a database made table by table does not read every table after each one.
  // `before` is Names().version() from just before the statement; when the file shows another change
  // besides, the whole catalog is read at the next use. CreateTable, AddColumn, CreateView and DropView
  // (schema.h) do this themselves, and Execute follows the statements that make or drop an index.
  // `made`, when given, are the columns of the table the statement made under `name`, of no name the
  // catalog knew in any spelling (as declared, in order): then nothing is read back.
  void NamesChanged(std::string_view name, int64_t before, std::span<const std::string> made = {});
  // The record sets' prepared statements, current with the schema as Names() last read it.
  detail::StatementCache& Statements();
  // What a record set prepares for `sql`, kept per text in `statements`, which Statements() has just
  // returned: the schema version is looked at once for both.
  detail::ResolvedText ResolvedQuery(detail::StatementCache& statements, std::string_view sql);

  sqlite3* native_handle() const { return db_; }

  // In a copy of the process (fork) the handle still belongs to the process that opened it, whose
  // locks and statements it shares: the copy leaves it alone, never using or closing it, and opens
  // the same file again, read only. A closed connection stays closed.
  void Reopen_Read_Only_In_Copy();

 private:
  void RequireOpen(std::string_view what) const;
  // The statement that runs `sql` as written: its names resolved and its preparation kept per text while
  // the schema version holds, as record sets keep theirs. `several` is the refusal of a text of more than
  // one statement.
  void Prepare_Kept(std::optional<detail::Statement>& st, std::string_view sql, std::string_view several);
  void Open_Handle(const std::filesystem::path& path, int flags, bool same_file);
  // Whether this connection still reads the snapshot of the transaction it held at the last reading of
  // the schema and data versions, with no statement of the process run since that may have changed a
  // database or a transaction: no other connection can change what it reads while it holds the
  // snapshot, so those versions hold too. Taken down by any such statement and by the file's closing.
  bool Snapshot_Held() const;
  // Marks the versions just read as those of the snapshot this connection now holds, if it holds one.
  void Hold_Snapshot();

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  int depth_ = 0;
  uint64_t opening_ = 0;
  std::unique_ptr<detail::NameCatalog> names_;
  std::unique_ptr<detail::StatementCache> statements_;
  struct Held_Snapshot {
    uint64_t opening = 0;  // 0: none
    uint64_t steps = 0;
    int64_t data_version = -1;  // -1: not read in the snapshot yet
  } held_;
};

// Every connection open in this process opened again read only, as a process copied from another one
// must before it reads (Connection::Reopen_Read_Only_In_Copy). One whose file will not open again is
// left closed.
void Reopen_All_Read_Only_In_Copy();

// Runs a block as one transaction level: it rolls back when the scope ends without Commit(), so an
// error thrown half-way leaves the data as it was.
//
//   db::Transaction tr(con);
//   con.Execute(...); con.Execute(...);
//   tr.Commit();
class Transaction {
 public:
  explicit Transaction(Connection& con);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();
  void Rollback();

 private:
  Connection& con_;
  int level_;
  bool done_ = false;
};

// Reads that belong together, made in one snapshot of the file: the file's lock is taken once for them
// all and its schema looked at once, where each statement on its own takes and gives back the lock and
// looks at the schema again (a program's start reads a few hundred settings rows this way). Nobody
// writes the file until the reads end, so they also see one state of it. On a closed connection it
// does nothing, and the reads report that as they would alone. Anything written under it is committed
// when it ends, as each statement would have committed it.
class ReadSnapshot {
 public:
  explicit ReadSnapshot(Connection& con);
  ~ReadSnapshot();
  ReadSnapshot(const ReadSnapshot&) = delete;
  ReadSnapshot& operator=(const ReadSnapshot&) = delete;

 private:
  std::optional<Transaction> tr_;
};

}  // namespace db
