/*
 * Wraps prepared SQLite statements: a text is compiled or its handle taken from a cache, values
 * are bound, rows are stepped and columns copied out as Value. A Statement either owns its handle
 * and finalizes it, or borrows a kept one and only resets it; KeepIn moves the ownership to the
 * cache. Bind comes before the first Step, and Column is read after a Step that returned true.
 * Step also raises a process-wide counter by which a reader can tell that something may have
 * changed since its last look. Failures of prepare, bind and step end in ThrowSqliteError.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/text/text_fold.h"

namespace db::detail {
namespace {

// Text order and equality of Jet, which shops' data relies on: case and width do not count.
int JetCollation(void*, int n1, const void* p1, int n2, const void* p2) {
  // The lengths are needed because SQLite does not promise a terminating null here.
  const std::string a = vb::FoldForCompare(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)));
  const std::string b = vb::FoldForCompare(std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

void RegisterJetCollation(sqlite3* db) {
  if (sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, JetCollation, nullptr) != SQLITE_OK)
    ThrowSqliteError(db, "Collation JET not registered");
}

int64_t RowidOf(const Value& v) {
  if (v.type() == Value::Type::Integer) return std::get<int64_t>(v.raw());
  // A Double goes to the nearest whole number, so 7.0 gives 7; Null and Text fall through to the
  // error.
  if (v.type() == Value::Type::Double) return std::llround(std::get<double>(v.raw()));
  throw Error("A row without a whole-number rowid");
}

void ThrowSqliteError(sqlite3* db, std::string_view what, std::string_view sql) {
  std::string msg(what);
  msg += ": ";
  msg += db ? sqlite3_errmsg(db) : "no connection";
  if (!sql.empty()) {
    msg += " [SQL: ";
    msg += sql;
    msg += ']';
  }
  // SQLite names an in-memory or temporary database with an empty string, so the Error then
  // carries an empty path, as it does without a connection.
  const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
  throw Error(msg, file != nullptr ? std::filesystem::path(file) : std::filesystem::path(),
              db ? sqlite3_extended_errcode(db) : 0);
}

namespace {

uint64_t Changing_Steps = 0;

// A statement that begins, ends or goes back in a transaction or a savepoint: read only by SQLite's
// account, it may still undo what the connection changed, the schema included.
bool Controls_Transaction(std::string_view sql) {
  static constexpr std::string_view words[] = {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"};
  std::size_t at = 0;
  while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at]))) ++at;
  for (std::string_view word : words) {
    // Skipping words longer than the rest keeps sql[at + k] in range. For "  rollback to a", at is
    // 2 and the letters, upper-cased, match ROLLBACK.
    if (sql.size() - at < word.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k)
      same = std::toupper(static_cast<unsigned char>(sql[at + k])) == word[k];
    if (same) return true;
  }
  return false;
}

}  // namespace

uint64_t ChangingSteps() { return Changing_Steps; }

Statement::Statement(sqlite3* db, std::string_view sql, std::string_view* tail)
    : db_(db), sql_(sql), controls_(Controls_Transaction(sql)) {
  if (!db) throw Error("Database connection is not open [SQL: " + sql_ + "]");
  const char* end = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &end) != SQLITE_OK) {
    // A constructor that throws runs no destructor, so the handle is dealt with here. After a
    // failed prepare it is null and finalizing null does nothing, which leaves the prepare's
    // message on db for the throw.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    ThrowSqliteError(db, "Statement refused", sql);
  }
  // SQLite reports success but gives no statement for blank text or a lone comment.
  if (!stmt_) throw Error("Statement is empty [SQL: " + sql_ + "]");
  // The tail is a view into the caller's own text and lives no longer than that: "SELECT 1; SELECT
  // 2" leaves " SELECT 2".
  if (tail) *tail = sql.substr(static_cast<std::size_t>(end - sql.data()));
}

Statement::Statement(sqlite3* db, sqlite3_stmt* kept, std::string_view sql)
    : db_(db), stmt_(kept), sql_(sql), kept_(true), controls_(Controls_Transaction(sql)) {}

Statement::~Statement() {
  if (kept_) {
    // The reset ends a run left halfway, without which the next user could not bind; unbinding
    // frees the copied texts and leaves the parameters Null.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  } else {
    sqlite3_finalize(stmt_);
  }
}

void Statement::KeepIn(StatementCache& cache) {
  // A borrowed or already handed over statement must not be entered again, since the cache
  // finalizes what it holds.
  if (kept_) return;
  cache.Add(sql_, stmt_);
  kept_ = true;
}

void StatementCache::Sync(int64_t schema_version) {
  if (schema_version == version_) return;
  Clear();
  // Set after Clear, which puts version_ back to -1.
  version_ = schema_version;
}

sqlite3_stmt* StatementCache::Find(const std::string& sql) const {
  const auto it = kept_.find(sql);
  return it == kept_.end() ? nullptr : it->second;
}

void StatementCache::Add(const std::string& sql, sqlite3_stmt* stmt) {
  // A full cache is emptied whole instead of giving up one entry: the 65th text finalizes the 64
  // before it. Pointers obtained from Find earlier are no longer valid then.
  if (kept_.size() >= Limit) {
    for (auto& [text, kept] : kept_) sqlite3_finalize(kept);
    kept_.clear();
  }
  kept_.emplace(sql, stmt);
}

void StatementCache::Refuse(const std::string& sql) {
  // No handles hang on these texts, so nothing needs finalizing.
  if (refused_.size() >= Limit) refused_.clear();
  refused_.insert(sql);
}

// The pointer survives a rehash of the map, but not an AddText that finds the map full, nor Clear.
const ResolvedText* StatementCache::FindText(std::string_view sql) const {
  const auto it = texts_.find(sql);
  return it == texts_.end() ? nullptr : &it->second;
}

void StatementCache::AddText(std::string_view sql, ResolvedText resolved) {
  if (texts_.size() >= Limit) texts_.clear();
  texts_.insert_or_assign(std::string(sql), std::move(resolved));
}

void StatementCache::Clear() {
  for (auto& [text, kept] : kept_) sqlite3_finalize(kept);
  kept_.clear();
  refused_.clear();
  texts_.clear();
  version_ = -1;
}

void Statement::Bind(const std::vector<Value>& params) {
  const int expected = sqlite3_bind_parameter_count(stmt_);
  // Without this check a short list would leave the last placeholders unbound, which SQLite reads
  // as Null.
  if (expected != static_cast<int>(params.size()))
    throw Error("Statement takes " + std::to_string(expected) + " parameter(s), " + std::to_string(params.size()) +
                " given [SQL: " + sql_ + "]");
  for (int i = 0; i < expected; ++i) {
    const Value& v = params[static_cast<std::size_t>(i)];
    int rc = SQLITE_OK;
    switch (v.type()) {
      case Value::Type::Null:
        rc = sqlite3_bind_null(stmt_, i + 1);
        break;
      case Value::Type::Integer:
        rc = sqlite3_bind_int64(stmt_, i + 1, std::get<int64_t>(v.raw()));
        break;
      case Value::Type::Double:
        rc = sqlite3_bind_double(stmt_, i + 1, std::get<double>(v.raw()));
        break;
      case Value::Type::Text: {
        const std::string& s = std::get<std::string>(v.raw());
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so params may be gone by the time Step
        // runs.
        rc = sqlite3_bind_text64(stmt_, i + 1, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
      }
    }
    if (rc != SQLITE_OK) ThrowSqliteError(db_, "Parameter " + std::to_string(i + 1) + " not bound", sql_);
  }
}

bool Statement::Step() {
  const bool writes = sqlite3_stmt_readonly(stmt_) == 0;
  // A file opened read only takes no write: the program's own refusal, before SQLite tries the file.
  if (writes && sqlite3_db_readonly(db_, "main") == 1) {
    const char* file = sqlite3_db_filename(db_, "main");
    throw ReadOnly(RefusedWriteText(file ? file : ""));
  }
  const int autocommit = sqlite3_get_autocommit(db_);
  const int rc = sqlite3_step(stmt_);
  // Counted before rc is looked at, so a failed step counts too. ROLLBACK TO a savepoint leaves
  // autocommit as it was, which is why controls_ is asked as well.
  if (writes || controls_ || sqlite3_get_autocommit(db_) != autocommit) ++Changing_Steps;
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ThrowSqliteError(db_, "Statement failed", sql_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int i) const {
  const char* name = sqlite3_column_name(stmt_, i);
  return name ? name : "";
}

Value Statement::Column(int i) const {
  // The column is taken whole under the connection's lock, held once for its kind and its value rather
  // than taken again by each column call: the value sqlite3_column_value gives is safe to read only
  // while that lock is held.
  struct Held {
    sqlite3_mutex* lock;
    // SQLite's connection mutex is recursive, so a column call below may enter it again on this
    // thread. Where the connection has no mutex the pointer is null, and enter and leave do
    // nothing.
    explicit Held(sqlite3* db) : lock(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(lock); }
    ~Held() { sqlite3_mutex_leave(lock); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
  } held(db_);
  // Columns count from 0, unlike the placeholders in Bind, which count from 1.
  sqlite3_value* v = sqlite3_column_value(stmt_, i);
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return Value(static_cast<int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return Value(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      // The text is fetched before its length: the call may convert the value, and
      // sqlite3_value_bytes then measures the result. A blob's bytes come out as text too, copied
      // before the lock is let go.
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    default:
      return Value();
  }
}

}  // namespace db::detail
