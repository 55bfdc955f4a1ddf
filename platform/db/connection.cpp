#include "platform/db/connection.h"

#include <atomic>
#include <optional>
#include <set>

#include <sqlite3.h>

#include "platform/db/sql_names.h"
#include "platform/db/statement.h"

namespace db {
namespace {

// Another program of the suite may be reading the file; wait this long for its lock before failing.
constexpr std::chrono::milliseconds kDefaultLockWait{5000};
std::chrono::milliseconds lock_wait = kDefaultLockWait;

// The connections open in this process, for a copy of the process to open again. Never destroyed: a
// connection of static storage closes after every function-local static is gone.
std::set<Connection*>& Open_Connections() {
  static auto* const open = new std::set<Connection*>;
  return *open;
}

}  // namespace

std::chrono::milliseconds LockWait() { return lock_wait; }
void SetLockWait(std::chrono::milliseconds wait) { lock_wait = wait; }
void ResetLockWait() { lock_wait = kDefaultLockWait; }

namespace {
std::function<std::string(const std::filesystem::path&)>& Refused_Write_Text() {
  static std::function<std::string(const std::filesystem::path&)> text;
  return text;
}
}  // namespace

void SetRefusedWriteText(std::function<std::string(const std::filesystem::path& file)> text) {
  Refused_Write_Text() = std::move(text);
}

std::string RefusedWriteText(const std::filesystem::path& file) {
  if (Refused_Write_Text()) return Refused_Write_Text()(file);
  return "The database " + file.string() + " is open read only: nothing can be written to it";
}

Connection::Connection()
    : names_(std::make_unique<detail::NameCatalog>()), statements_(std::make_unique<detail::StatementCache>()) {}

Connection::~Connection() { Close(); }

void Connection::Open(const std::filesystem::path& path, OpenMode mode, std::string_view /*password*/) {
  if (db_) throw Error("Database connection is already open: " + path_.string());
  std::error_code ec;
  if (mode != OpenMode::Create && !std::filesystem::is_regular_file(path, ec)) {
    // A folder (or anything else that is no file) under the database's name is there, not missing: no
    // database can stand in its place until it goes.
    if (std::filesystem::exists(path, ec))
      throw NotADatabase("Database " + path.string() + " is not a file (a folder or another kind of entry)", path,
                         SQLITE_NOTADB);
    throw Error("Database file not found: " + path.string(), path, SQLITE_CANTOPEN);
  }
  int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (mode == OpenMode::Create) flags |= SQLITE_OPEN_CREATE;
  Open_Handle(path, flags, false);
}

void Connection::Open_Handle(const std::filesystem::path& path, int flags, bool same_file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    sqlite3_close_v2(db);
    throw Error("Database " + path.string() + " will not open: " + msg, path, code);
  }
  // Double quotes name columns only, so a misspelt name is an error instead of a text literal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, static_cast<int>(lock_wait.count()));
  try {
    detail::RegisterJetCollation(db);
    detail::Statement probe(db, "PRAGMA schema_version");  // reads the header: refuses a non-database
    probe.Step();
  } catch (const Error&) {
    const std::string msg = sqlite3_errmsg(db);
    const int code = sqlite3_extended_errcode(db);
    sqlite3_close_v2(db);
    if ((code & 0xFF) == SQLITE_NOTADB) throw NotADatabase("Database " + path.string() + " will not open: " + msg, path, code);
    throw Error("Database " + path.string() + " will not open: " + msg, path, code);
  }
  db_ = db;
  path_ = path;
  depth_ = 0;
  static std::atomic<uint64_t> openings{0};
  opening_ = ++openings;
  if (!same_file) names_->Invalidate();  // another file may stand at the same schema version
  Open_Connections().insert(this);
}

void Connection::Reopen_Read_Only_In_Copy() {
  if (!db_) return;
  // The statements of the old handle are let go unfinalized; the names and resolved texts stay good for
  // the same file as long as its schema version does.
  names_->Forget_Handle();
  statements_->Forget_Statements();
  db_ = nullptr;
  Open_Connections().erase(this);
  Open_Handle(path_, SQLITE_OPEN_READONLY, true);
}

void Reopen_All_Read_Only_In_Copy() {
  const std::set<Connection*> open = Open_Connections();
  for (Connection* con : open) {
    try {
      con->Reopen_Read_Only_In_Copy();
    } catch (const Error&) {
      // Left closed: the copy cannot read that file, and only a use of it fails.
    }
  }
}

void Connection::Close() {
  if (!db_) return;
  statements_->Clear();  // before the handle goes: a statement left unfinalized keeps the file open
  names_->Release();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  depth_ = 0;
  Open_Connections().erase(this);
  names_->Invalidate();
}

void Connection::RequireOpen(std::string_view what) const {
  if (!db_) throw Error(std::string(what) + ": the database connection is not open");
}

bool Connection::Snapshot_Held() const {
  return held_.opening == opening_ && held_.steps == detail::ChangingSteps() && !sqlite3_get_autocommit(db_) &&
         sqlite3_txn_state(db_, "main") >= SQLITE_TXN_READ;
}

void Connection::Hold_Snapshot() {
  if (sqlite3_get_autocommit(db_) || sqlite3_txn_state(db_, "main") < SQLITE_TXN_READ) {
    held_ = {};
    return;
  }
  if (held_.opening != opening_ || held_.steps != detail::ChangingSteps()) held_ = {opening_, detail::ChangingSteps()};
}

const detail::NameCatalog& Connection::Names() {
  RequireOpen("Schema");
  // The schema version is read for every statement prepared; inside a held snapshot it cannot change.
  if (names_->version() >= 0 && Snapshot_Held()) return *names_;
  names_->Refresh(db_);
  Hold_Snapshot();
  return *names_;
}

void Connection::NamesChanged(std::string_view name, int64_t before, std::span<const std::string> made) {
  RequireOpen("Schema");
  if (made.empty())
    names_->Reload(db_, name, before);
  else
    names_->Add_Table(db_, name, made, before);
}

detail::StatementCache& Connection::Statements() {
  statements_->Sync(Names().version());
  return *statements_;
}

std::string Connection::ResolveNames(std::string_view sql) { return detail::ResolveNames(sql, Names()); }

detail::ResolvedText Connection::ResolvedQuery(detail::StatementCache& cache, std::string_view sql) {
  if (const detail::ResolvedText* kept = cache.FindText(sql)) return *kept;
  detail::ResolvedText text{detail::ResolveNames(sql, *names_), 0};
  text.select_list_end = detail::PlainSelectListEnd(text.sql);
  cache.AddText(sql, text);
  return text;
}

std::string Connection::TableName(std::string_view table) {
  if (const detail::TableNames* t = Names().FindTable(table)) return t->name;
  throw Error("No such table: " + std::string(table) + " in " + path_.string(), path_, SQLITE_ERROR);
}

void Connection::Prepare_Kept(std::optional<detail::Statement>& st, std::string_view sql, std::string_view several) {
  detail::StatementCache& cache = Statements();  // current with the schema: its version is read here
  const detail::ResolvedText text = ResolvedQuery(cache, sql);
  if (sqlite3_stmt* kept = cache.Find(text.sql)) {
    st.emplace(db_, kept, text.sql);
    return;
  }
  std::string_view tail;
  st.emplace(db_, text.sql, &tail);
  if (!detail::IsEmptyTail(tail)) throw Error(std::string(several) + " [SQL: " + text.sql + "]");
  st->KeepIn(cache);
}

int64_t Connection::Execute(std::string_view sql, const std::vector<Value>& params) {
  RequireOpen("Execute");
  std::optional<detail::Statement> st;
  Prepare_Kept(st, sql, "Execute runs one statement at a time");
  st->Bind(params);
  // An index made or dropped changes the schema version but no name: the catalog goes on at the new one.
  // Only inside a transaction, where no other connection can change the schema between the catalog's
  // look at the version and the statement (one that made nothing, IF NOT EXISTS, would take that change
  // for its own).
  const bool index = !sqlite3_get_autocommit(db_) && detail::IsIndexStatement(st->sql());
  const int64_t version = names_->version();
  const int64_t before = sqlite3_total_changes64(db_);
  while (st->Step()) {
  }
  if (index) names_->Follow(db_, version);
  return sqlite3_total_changes64(db_) - before;
}

Value Connection::Scalar(std::string_view sql, const std::vector<Value>& params) {
  RequireOpen("Query");
  std::optional<detail::Statement> st;
  Prepare_Kept(st, sql, "A query is one statement");
  st->Bind(params);
  return st->Step() ? st->Column(0) : Value();
}

DataStamp Connection::Stamp() {
  RequireOpen("Stamp");
  // Outside a transaction the schema's version and the data's would each take and give back the file's
  // lock: they are read in one short read transaction instead, one lock for both, and of one state.
  std::optional<Transaction> both;
  if (sqlite3_get_autocommit(db_)) both.emplace(*this);
  DataStamp stamp;
  stamp.opening = opening_;
  stamp.changes = sqlite3_total_changes64(db_);
  detail::StatementCache& cache = Statements();  // current with the schema: its version is read here
  stamp.schema_version = names_->version();
  if (!both && held_.data_version >= 0 && Snapshot_Held()) {
    stamp.data_version = held_.data_version;
    return stamp;
  }
  static const std::string version_sql = "PRAGMA data_version";
  std::optional<detail::Statement> st;
  if (sqlite3_stmt* kept = cache.Find(version_sql)) {
    st.emplace(db_, kept, version_sql);
  } else {
    st.emplace(db_, version_sql);
    st->KeepIn(cache);
  }
  if (st->Step()) stamp.data_version = std::get<int64_t>(st->Column(0).raw());
  st.reset();
  if (both) {
    both->Commit();
    return stamp;
  }
  Hold_Snapshot();
  if (held_.opening != 0) held_.data_version = stamp.data_version;
  return stamp;
}

int64_t Connection::LastInsertId() const {
  RequireOpen("LastInsertId");
  return sqlite3_last_insert_rowid(db_);
}

int Connection::BeginTrans() {
  RequireOpen("BeginTrans");
  if (depth_ > 0 && sqlite3_get_autocommit(db_)) depth_ = 0;  // the engine ended it after an error
  const std::string sql = depth_ == 0 ? "BEGIN" : "SAVEPOINT level" + std::to_string(depth_ + 1);
  detail::Statement(db_, sql).Step();
  return ++depth_;
}

void Connection::CommitTrans() {
  RequireOpen("CommitTrans");
  if (depth_ == 0) throw Error("CommitTrans without BeginTrans");
  if (sqlite3_get_autocommit(db_)) {
    depth_ = 0;
    throw Error("CommitTrans: the transaction was already rolled back after an error");
  }
  const std::string sql = depth_ == 1 ? "COMMIT" : "RELEASE level" + std::to_string(depth_);
  detail::Statement(db_, sql).Step();
  --depth_;
}

void Connection::RollbackTrans() {
  RequireOpen("RollbackTrans");
  if (depth_ == 0) throw Error("RollbackTrans without BeginTrans");
  if (sqlite3_get_autocommit(db_)) {  // already rolled back by the engine: nothing left to undo
    depth_ = 0;
    return;
  }
  if (depth_ == 1) {
    detail::Statement(db_, "ROLLBACK").Step();
  } else {
    const std::string name = "level" + std::to_string(depth_);
    detail::Statement(db_, "ROLLBACK TO " + name).Step();
    detail::Statement(db_, "RELEASE " + name).Step();
  }
  --depth_;
}

Transaction::Transaction(Connection& con) : con_(con), level_(con.BeginTrans()) {}

Transaction::~Transaction() {
  if (done_) return;
  try {
    while (con_.IsOpen() && con_.TransactionLevel() >= level_) con_.RollbackTrans();
  } catch (...) {
    // A destructor cannot report; the engine rolls back an unfinished transaction on close anyway.
  }
}

void Transaction::Commit() {
  if (done_) throw Error("Transaction already ended");
  if (con_.TransactionLevel() != level_) throw Error("Transaction: an inner transaction is still open");
  con_.CommitTrans();
  done_ = true;
}

void Transaction::Rollback() {
  if (done_) throw Error("Transaction already ended");
  while (con_.IsOpen() && con_.TransactionLevel() >= level_) con_.RollbackTrans();
  done_ = true;
}

ReadSnapshot::ReadSnapshot(Connection& con) {
  if (con.IsOpen()) tr_.emplace(con);
}

ReadSnapshot::~ReadSnapshot() {
  if (!tr_) return;
  try {
    tr_->Commit();
  } catch (...) {
    // Only reads ran, or the engine has ended the transaction after an error a read reported: the
    // transaction's own end undoes nothing that was kept.
  }
}

}  // namespace db
