// A prepared SQLite statement with bound values, for the layer's own files (not for product code,
// which goes through Connection and Recordset).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

class Statement {
 public:
  // Prepares the first statement of `sql` as it stands (no name resolution); `tail` receives what
  // follows it. A refusal is an Error naming SQLite's reason and the statement text.
  Statement(sqlite3* db, std::string_view sql, std::string_view* tail = nullptr);
  // Uses a statement that a StatementCache keeps: when done it is reset and its values unbound, not
  // finalized.
  Statement(sqlite3* db, sqlite3_stmt* kept, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the values to the ? placeholders in order; their number must match.
  void Bind(const std::vector<Value>& params);
  // Advances one row: true while a row is there, false when the statement is done.
  bool Step();
  int ColumnCount() const;
  std::string ColumnName(int i) const;
  Value Column(int i) const;
  sqlite3_stmt* get() const { return stmt_; }
  const std::string& sql() const { return sql_; }
  // Hands the prepared statement to the cache, which keeps it from now on.
  void KeepIn(class StatementCache& cache);
  // Leaves the prepared statement to whoever took get(): it is reset when this ends, not finalized.
  void Keep() { kept_ = true; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
  bool kept_ = false;
  bool controls_ = false;  // begins, ends or goes back in a transaction or savepoint
};

// How many statement steps of this process, in any connection, may have changed a database or begun,
// ended or gone back in a transaction: the steps of a statement that is not read only or that controls a
// transaction or savepoint, and those after which the connection's transaction state is another. A
// connection whose count is the same as at a read before, inside the same transaction, knows that
// nothing of its own changed what that read saw.
uint64_t ChangingSteps();

// A record set's query text as it is prepared: names resolved (sql_names.h) and where its plain select
// list ends (npos when it has none).
struct ResolvedText {
  std::string sql;
  std::size_t select_list_end;
};

// The prepared statements of one connection's record sets, by their text. Preparing a query costs far
// more than running it when it joins many tables (each parenthesised join is resolved as a sub-select),
// and the job database's loads run the same few texts for every item. The statements stay valid while
// the schema version they were prepared under holds; a changed version finalizes them all. The texts as
// written are kept with their resolved form under the same rule: resolving names walks the text token by
// token, which cost more than running the small queries of an item load.
class StatementCache {
  // Lets a text as written be looked up without copying it into a string first.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

 public:
  ~StatementCache() { Clear(); }
  // Drops every statement prepared under another schema version.
  void Sync(int64_t schema_version);
  sqlite3_stmt* Find(const std::string& sql) const;
  void Add(const std::string& sql, sqlite3_stmt* stmt);
  // Texts SQLite refused under this schema version (the record set's rowid probe of a join).
  bool Refused(const std::string& sql) const { return refused_.count(sql) != 0; }
  void Refuse(const std::string& sql);
  // The resolved form of a text as written, or nullptr when it is not kept.
  const ResolvedText* FindText(std::string_view sql) const;
  void AddText(std::string_view sql, ResolvedText resolved);
  void Clear();
  // Lets go of the prepared statements without finalizing them, the resolved texts kept: for a handle that
  // is not this process's to touch (a copy of the process), the same file then opened again.
  void Forget_Statements() { kept_.clear(); }

 private:
  static constexpr std::size_t Limit = 64;  // texts with values written in must not grow it without end
  int64_t version_ = -1;
  std::unordered_map<std::string, sqlite3_stmt*> kept_;
  std::unordered_set<std::string> refused_;
  std::unordered_map<std::string, ResolvedText, TextHash, std::equal_to<>> texts_;
};

// Registers the collation JET (case and width folded, as Jet compared text) on a
// database handle; every handle that touches tables made by the layer needs it.
void RegisterJetCollation(sqlite3* db);

// A rowid as read back (whole numbers only).
int64_t RowidOf(const Value& v);

// SQLite's message for the last failure on `db`, with the statement text when one is given.
[[noreturn]] void ThrowSqliteError(sqlite3* db, std::string_view what, std::string_view sql = {});

}  // namespace db::detail
