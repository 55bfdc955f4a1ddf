/*
 * Runs a query through SQLite, copies the whole result into memory and lets the caller walk, edit,
 * add and delete rows there. The three opening methods all end in Prepare, which first tries the
 * query with the rowid as an extra last column: the rowid is what ties a row in memory to its row
 * in the file, and without it the set is read-only. Assignments to fields collect in a buffer, one
 * optional value per column, until Update turns them into one INSERT or UPDATE and replaces the
 * row in memory with what the database returns. The position, the edit mode and the flags for a
 * deleted row and a failed AddNew are shared by all these steps, so each method checks them before
 * it changes anything.
 */
#include "platform/db/recordset.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/db/connection.h"
#include "platform/db/sql_names.h"
#include "platform/db/quote_ident.h"
#include "platform/db/statement.h"
#include "platform/text/text_fold.h"

namespace db {
namespace {

// ReadChecked returns a reference, so the Null it gives for an unassigned field of a new row must
// outlive the call.
const Value kNull;

}  // namespace

// ---- Field ------------------------------------------------------------------------------------

const std::string& Field::Name() const { return rs_->columns_[static_cast<std::size_t>(index_)].name; }

// Nothing reaches the database here: Write only puts the converted value in the buffer, and Update
// or the next move stores it.
Field& Field::operator=(const Value& v) {
  rs_->Write(index_, v);
  return *this;
}

template <typename F>
auto Field::Read(F&& f) const {
  // Get stands outside the try because its errors (not open, no current row) are worded by the
  // record set; only a failed conversion gets the field's name put in front.
  const Value& v = Get();
  try {
    return f(v);
  } catch (const Error& e) {
    throw Error("Field " + Name() + ": " + e.what());
  }
}

double Field::AsDouble() const {
  return Read([](const Value& v) { return v.AsDouble(); });
}
double Field::AsDouble(double if_null) const {
  return Read([&](const Value& v) { return v.AsDouble(if_null); });
}
int16_t Field::AsInt16() const {
  return Read([](const Value& v) { return v.AsInt16(); });
}
int16_t Field::AsInt16(int16_t if_null) const {
  return Read([&](const Value& v) { return v.AsInt16(if_null); });
}
int32_t Field::AsInt32() const {
  return Read([](const Value& v) { return v.AsInt32(); });
}
int32_t Field::AsInt32(int32_t if_null) const {
  return Read([&](const Value& v) { return v.AsInt32(if_null); });
}
std::string Field::AsString() const {
  return Read([](const Value& v) { return v.AsString(); });
}
std::string Field::AsString(std::string_view if_null) const {
  return Read([&](const Value& v) { return v.AsString(if_null); });
}
bool Field::AsBool() const {
  return Read([](const Value& v) { return v.AsBool(); });
}
bool Field::AsBool(bool if_null) const {
  return Read([&](const Value& v) { return v.AsBool(if_null); });
}

// ---- Opening ----------------------------------------------------------------------------------

void Recordset::Open(Connection& con, std::string_view sql, const std::vector<Value>& params) {
  if (IsOpen()) throw Error("Recordset is already open; Close it first");
  detail::StatementCache& cache = con.Statements();  // one look at the schema version for the whole opening
  const detail::ResolvedText text = con.ResolvedQuery(cache, sql);
  const std::string& resolved = text.sql;
  // With the rowid as a last column, rows that come one-to-one from one table can be edited in place.
  const std::size_t end = text.select_list_end;
  // The rowid goes after the query's own columns, so an ORDER BY 1 still means the first of them.
  // When the text has no select list to extend, or Prepare finds the rows do not qualify, the
  // query runs unchanged and the set is read-only.
  if (end != std::string::npos &&
      Prepare(con, cache, resolved.substr(0, end) + ", rowid " + resolved.substr(end), params, true))
    return;
  Prepare(con, cache, resolved, params, false);
}

void Recordset::OpenTable(Connection& con, std::string_view table) {
  if (IsOpen()) throw Error("Recordset is already open; Close it first");
  const std::string name = QuoteIdent(con.TableName(table));
  detail::StatementCache& cache = con.Statements();
  // The fallback serves what has no usable rowid; its rows then come in whatever order the
  // database gives, and the set is read-only.
  if (!Prepare(con, cache, "SELECT *, rowid FROM " + name + " ORDER BY rowid", {}, true))
    Prepare(con, cache, "SELECT * FROM " + name, {}, false);
}

void Recordset::OpenTableToAdd(Connection& con, std::string_view table) {
  if (IsOpen()) throw Error("Recordset is already open; Close it first");
  const std::string name = QuoteIdent(con.TableName(table));
  detail::StatementCache& cache = con.Statements();
  // WHERE 0 yields the column descriptions without a row. There is no read-only fallback here,
  // since a set opened only to add would be of no use without a rowid.
  if (!Prepare(con, cache, "SELECT *, rowid FROM " + name + " WHERE 0", {}, true))
    throw Error("Rows cannot be added to " + name + ": it has no rowid");
}

// Runs the query and takes its rows. With `with_rowid` the last column is the rowid of the rows'
// one table; when that does not hold (or the text does not prepare) it returns false and the caller
// runs the query as it stands.
bool Recordset::Prepare(Connection& con, detail::StatementCache& cache, const std::string& sql,
                        const std::vector<Value>& params, bool with_rowid) {
  // A text that once failed to prepare with the rowid added is remembered in the cache, which
  // spares a second failing attempt each time the same query is opened.
  if (with_rowid && cache.Refused(sql)) return false;
  std::optional<detail::Statement> st;
  if (sqlite3_stmt* kept = cache.Find(sql)) {
    st.emplace(con.native_handle(), kept, sql);
  } else {
    std::string_view tail;
    try {
      st.emplace(con.native_handle(), sql, &tail);
    } catch (const Error&) {
      // With the rowid added, a failure may come from the addition alone, so it is not reported:
      // the caller's plain attempt follows and throws if the query itself is wrong.
      if (!with_rowid) throw;
      cache.Refuse(sql);
      return false;
    }
    // SQLite prepares only the first statement of a text. Anything but an empty rest would be
    // silently left out, so it is refused.
    if (!detail::IsEmptyTail(tail)) throw Error("A record set is opened on one statement [SQL: " + sql + "]");
    st->KeepIn(cache);
  }
  sqlite3_stmt* stmt = st->get();
  const int n = st->ColumnCount();
  const int fields = with_rowid ? n - 1 : n;
  std::string table;
  if (with_rowid) {
    // At least two columns are needed: one of the query's own and the rowid. SQLite gives no table
    // name for a column that is an expression.
    const char* rowid_table = n >= 2 ? sqlite3_column_table_name(stmt, n - 1) : nullptr;
    if (!rowid_table) return false;
    for (int i = 0; i < n; ++i) {
      const char* t = sqlite3_column_table_name(stmt, i);
      const char* d = sqlite3_column_database_name(stmt, i);
      // Every column, the rowid included, must come straight from the same table of the main
      // database. Update and Delete name the table without a database and write by origin column,
      // so a joined, attached or temporary table or a computed column makes the set read-only.
      if (!t || !d || std::strcmp(t, rowid_table) != 0 || std::strcmp(d, "main") != 0 ||
          !sqlite3_column_origin_name(stmt, i))
        return false;
    }
    table = rowid_table;
  }
  st->Bind(params);

  columns_.clear();
  for (int i = 0; i < fields; ++i) {
    const char* origin = sqlite3_column_origin_name(stmt, i);
    const char* decl = sqlite3_column_decltype(stmt, i);
    // An empty origin marks a computed column, which Write refuses. Without a declared type the
    // column is Other, and its values are stored unconverted.
    columns_.push_back({st->ColumnName(i), origin ? origin : "", decl ? TypeOfDeclaration(decl) : ColumnType::Other});
  }
  rows_.clear();
  while (st->Step()) {
    Row row;
    // The rowid is kept beside the values, not among them, so FieldCount and the positions match
    // the query as the caller wrote it.
    if (with_rowid) row.rowid = detail::RowidOf(st->Column(n - 1));
    row.values.reserve(columns_.size());
    for (int i = 0; i < fields; ++i) row.values.push_back(st->Column(i));
    Normalize(row.values);
    rows_.push_back(std::move(row));
  }
  // The connection is set only after every row is read. If binding or stepping throws, IsOpen
  // stays false and the set can be opened again.
  con_ = &con;
  sql_ = sql;
  table_ = table;
  read_only_ = with_rowid ? "" : "its rows are not rows of one table";
  pos_ = 0;
  on_deleted_ = false;
  edit_ = EditMode::None;
  add_failed_ = false;
  buffer_.clear();
  return true;
}

void Recordset::Close() {
  if (edit_ != EditMode::None) throw Error("Recordset Close: an edit is pending; Update or CancelUpdate first");
  con_ = nullptr;
  sql_.clear();
  table_.clear();
  read_only_.clear();
  columns_.clear();
  rows_.clear();
  pos_ = 0;
  on_deleted_ = false;
  add_failed_ = false;
  buffer_.clear();
}

// ---- Position ---------------------------------------------------------------------------------

bool Recordset::Eof() const { return rows_.empty() || pos_ >= static_cast<std::ptrdiff_t>(rows_.size()); }

// The position runs from -1 (before the first row) to the row count (past the last). With no rows,
// Bof and Eof both hold wherever it stands.
bool Recordset::Bof() const { return rows_.empty() || pos_ < 0; }

int64_t Recordset::RecordCount() const { return static_cast<int64_t>(rows_.size()); }

// If Update throws, the move does not happen and the edit stays pending. After a failed AddNew no
// edit is pending, so a move goes through and lifts the refusal to write.
void Recordset::FinishPendingEdit() {
  RequireOpen("Move");
  if (edit_ != EditMode::None) Update();  // moving off an edited row stores it, as ADO did
  add_failed_ = false;
}

void Recordset::MoveFirst() {
  FinishPendingEdit();
  pos_ = 0;
  on_deleted_ = false;
}

void Recordset::MoveLast() {
  FinishPendingEdit();
  // With no rows this gives -1, which the empty check in Eof and Bof covers.
  pos_ = static_cast<std::ptrdiff_t>(rows_.size()) - 1;
  on_deleted_ = false;
}

void Recordset::MoveNext() {
  FinishPendingEdit();
  // Must come before the Eof test: after the last row is deleted the position already equals the
  // row count, and this first MoveNext has to succeed all the same.
  if (on_deleted_) {  // the row after the deleted one already stands at the position
    on_deleted_ = false;
    return;
  }
  if (Eof()) throw Error("MoveNext: the record set is past its last row");
  ++pos_;
}

void Recordset::MoveTo(int64_t position) {
  FinishPendingEdit();
  // A pending edit has been stored by now, so a refused position leaves the set on its row but
  // does not undo that store.
  if (position < 0 || position >= RecordCount())
    throw Error("MoveTo: no row at position " + std::to_string(position) + " (the record set has " +
                std::to_string(RecordCount()) + ")");
  pos_ = static_cast<std::ptrdiff_t>(position);
  on_deleted_ = false;
}

void Recordset::MovePrevious() {
  FinishPendingEdit();
  // After a Delete the position holds the following row, so one step back reaches the row before
  // the deleted one. Deleting the first row and stepping back gives -1, which is Bof; the flag
  // lets this through even when no rows are left.
  if (!on_deleted_ && Bof()) throw Error("MovePrevious: the record set is before its first row");
  on_deleted_ = false;
  --pos_;
}

// ---- Fields -----------------------------------------------------------------------------------

void Recordset::RequireOpen(std::string_view what) const {
  if (!con_) throw Error(std::string(what) + ": the record set is not open");
}

void Recordset::RequireCurrent(std::string_view what) const {
  // Tested first because the position may already hold the next row, which the Eof and Bof tests
  // would accept as current.
  if (on_deleted_) throw Error(std::string(what) + ": the current row has been deleted");
  if (Eof() || Bof()) throw Error(std::string(what) + ": there is no current row (BOF or EOF)");
}

void Recordset::RequireUpdatable(std::string_view what) const {
  if (!Updatable()) throw Error(std::string(what) + ": the record set is read-only (" + read_only_ + ") [SQL: " + sql_ + "]");
  // The rows in memory can still be read once the connection is closed, but not written. The set
  // keeps only a pointer, so the Connection object must outlive it.
  if (!con_->IsOpen()) throw Error(std::string(what) + ": the database connection is closed");
}

int64_t Recordset::RowId() const {
  RequireOpen("RowId");
  RequireCurrent("RowId");
  if (!Updatable()) throw Error("RowId: the record set's rows are not rows of one table (" + read_only_ + ") [SQL: " + sql_ + "]");
  return rows_[static_cast<std::size_t>(pos_)].rowid;
}

const std::string& Recordset::FieldName(int index) const {
  if (index < 0 || index >= FieldCount())
    throw Error("No field at position " + std::to_string(index) + " (the record set has " +
                std::to_string(FieldCount()) + ")");
  return columns_[static_cast<std::size_t>(index)].name;
}

int Recordset::FindIndex(std::string_view name) const {
  // An exact match anywhere wins over a folded one, so two columns that differ only in width or
  // case can each be reached by their own spelling. Among equal matches the leftmost is taken.
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name == name) return static_cast<int>(i);
  const std::string folded = vb::FoldForCompare(name);
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (vb::FoldForCompare(columns_[i].name) == folded) return static_cast<int>(i);
  return -1;
}

bool Recordset::HasField(std::string_view name) const {
  RequireOpen("HasField");
  return FindIndex(name) >= 0;
}

int Recordset::IndexOf(std::string_view name) const {
  if (const int i = FindIndex(name); i >= 0) return i;
  throw Error("No field named " + std::string(name) + " in the record set" +
              (table_.empty() ? std::string() : " of " + table_));
}

Field Recordset::Fields(std::string_view name) {
  RequireOpen("Fields");
  return Field(*this, IndexOf(name));
}

Field Recordset::CheckedField(int index) {
  RequireOpen("Fields");
  FieldName(index);  // range check
  return Field(*this, index);
}

const Value& Recordset::ReadChecked(int index) const {
  RequireOpen("Field read");
  const auto i = static_cast<std::size_t>(index);
  // An assigned value hides the stored one. Other fields read as Null in a new row, and from the
  // current row during an edit. The reference points into the buffer or the rows, so it must not
  // be kept across a write, a move or an Update.
  if (edit_ != EditMode::None && buffer_[i]) return *buffer_[i];
  if (edit_ == EditMode::Adding) return kNull;
  // The message names the field, so it is made only for a read that fails: a row is read field by field.
  if (on_deleted_ || Eof() || Bof()) RequireCurrent("Field " + columns_[i].name);
  return rows_[static_cast<std::size_t>(pos_)].values[i];
}

// The value as the column's type stores it, converted as Jet converted on write.
Value Recordset::Coerce(int index, const Value& v) const {
  const Column& c = columns_[static_cast<std::size_t>(index)];
  // Null passes for every column type; a constraint against it is left to the database at Update.
  if (v.IsNull()) return v;
  try {
    switch (c.type) {
      case ColumnType::Integer:
        return v.AsInt16();
      case ColumnType::Long:
      case ColumnType::Counter:
        return v.AsInt32();
      case ColumnType::Single:
        // Going through float drops what a Single cannot hold: 2.3 becomes about 2.29999995, so
        // the edit reads the same before and after Update.
        return static_cast<double>(static_cast<float>(v.AsDouble()));
      case ColumnType::Double:
        return v.AsDouble();
      case ColumnType::Text:
      case ColumnType::Memo:
        return v.AsString();
      case ColumnType::YesNo:
        return v.AsBool();
      case ColumnType::DateTime:
      case ColumnType::Other:
        return v;
    }
  } catch (const Error& e) {
    throw Error("Field " + c.name + ": " + e.what());
  }
  return v;
}

// Yes/No reads as the run time's True (-1) or False (0), whatever number stands in the file.
void Recordset::Normalize(std::vector<Value>& values) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].type != ColumnType::YesNo) continue;
    try {
      // Null becomes False, and a stored 1 reads as -1.
      values[i] = Value(values[i].AsBool(false));
    } catch (const Error&) {
      // a text that is no flag stays as it is
    }
  }
}

void Recordset::Write(int index, const Value& v) {
  RequireOpen("Field write");
  const Column& c = columns_[static_cast<std::size_t>(index)];
  if (add_failed_) throw Error("Field " + c.name + " not written: the AddNew before it failed");
  // Only the first write of an edit needs a current row. A new row has none, and later writes go
  // to the buffer already begun.
  if (edit_ == EditMode::None) {
    RequireUpdatable("Edit of field " + c.name);
    RequireCurrent("Edit of field " + c.name);
  }
  if (c.origin.empty()) throw Error("Field " + c.name + " is computed by the query and cannot be written");
  // Converted before any state changes: a refused value, such as 40000 for an Integer column,
  // starts no edit and leaves earlier buffered values alone. The copy also matters when v refers
  // to the very buffer entry replaced below.
  Value stored = Coerce(index, v);
  if (edit_ == EditMode::None) {
    buffer_.assign(columns_.size(), std::nullopt);
    edit_ = EditMode::Editing;
  }
  buffer_[static_cast<std::size_t>(index)] = std::move(stored);
}

// ---- Changes ----------------------------------------------------------------------------------

void Recordset::AddNew() {
  RequireOpen("AddNew");
  try {
    if (edit_ != EditMode::None) Update();
    RequireUpdatable("AddNew");
  } catch (...) {
    // Drops the edit that could not be stored and blocks writing. Otherwise a caller that ignores
    // the error would assign the new row's values to the row still current.
    edit_ = EditMode::None;
    buffer_.clear();
    add_failed_ = true;
    throw;
  }
  // The position does not move yet, so CancelUpdate returns to the row that was current before.
  buffer_.assign(columns_.size(), std::nullopt);
  edit_ = EditMode::Adding;
  add_failed_ = false;
}

void Recordset::CancelUpdate() {
  edit_ = EditMode::None;
  buffer_.clear();
  add_failed_ = false;
}

std::string Recordset::ReturningList() const {
  std::string list = " RETURNING ";
  // Listed in column order, so the returned values line up with the field positions. No origin is
  // empty here, since only an updatable set gets this far.
  for (const Column& c : columns_) list += QuoteIdent(c.origin) + ", ";
  return list + "CAST(rowid AS INTEGER)";  // a bare rowid comes back with the affinity of column 0
}

// Runs an INSERT or UPDATE that returns the stored row, and makes that row the current one.
void Recordset::StoreReturned(const std::string& sql, const std::vector<Value>& params) {
  detail::Statement st(con_->native_handle(), sql);
  st.Bind(params);
  // The WHERE on the rowid matched nothing, so RETURNING gave no row.
  if (!st.Step()) throw Error("Update: the row is no longer in " + table_ + " (deleted by another user?)");
  Row row;
  const int n = st.ColumnCount();
  for (int i = 0; i < n - 1; ++i) row.values.push_back(st.Column(i));
  // Taken from the result because assigning an INTEGER PRIMARY KEY column changes the rowid
  // itself.
  row.rowid = detail::RowidOf(st.Column(n - 1));
  // Runs the statement to its end, so an error raised there is thrown before the rows in memory or
  // the position change.
  while (st.Step()) {
  }
  Normalize(row.values);
  if (edit_ == EditMode::Adding) {
    // A new row goes to the end whatever the query's ORDER BY or WHERE says; only opening the set
    // again puts it in its place or leaves it out.
    rows_.push_back(std::move(row));
    pos_ = static_cast<std::ptrdiff_t>(rows_.size()) - 1;
  } else {
    rows_[static_cast<std::size_t>(pos_)] = std::move(row);
  }
}

void Recordset::Update() {
  RequireOpen("Update");
  if (add_failed_) throw Error("Update refused: the AddNew before it failed");
  if (edit_ == EditMode::None) return;
  RequireUpdatable("Update");
  std::vector<std::string> names;
  std::vector<Value> values;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // Unassigned columns stay out of the statement: an INSERT gives them their defaults, and an
    // UPDATE does not overwrite what another writer stored in them.
    if (!buffer_[i]) continue;
    names.push_back(QuoteIdent(columns_[i].origin));
    values.push_back(*buffer_[i]);
  }
  const std::string table = QuoteIdent(table_);
  std::string sql;
  if (edit_ == EditMode::Adding) {
    // SQL has no INSERT with an empty column list, so a new row with nothing assigned takes this
    // form.
    if (names.empty()) {
      sql = "INSERT INTO " + table + " DEFAULT VALUES";
    } else {
      std::string cols, marks;
      for (std::size_t i = 0; i < names.size(); ++i) {
        cols += (i ? ", " : "") + names[i];
        marks += i ? ", ?" : "?";
      }
      sql = "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")";
    }
  } else {
    RequireCurrent("Update");
    if (names.empty()) {
      CancelUpdate();
      return;
    }
    sql = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + names[i] + " = ?";
    sql += " WHERE rowid = ?";
    // The rowid goes last to match its mark. Two assigned fields give SET "a" = ?, "b" = ? WHERE
    // rowid = ? with three values.
    values.push_back(rows_[static_cast<std::size_t>(pos_)].rowid);
  }
  StoreReturned(sql + ReturningList(), values);
  // Reached only when the store succeeded; a throw above leaves mode and buffer as they were, so
  // the caller can correct a field and call Update again.
  edit_ = EditMode::None;
  buffer_.clear();
  // A row added after a Delete is now current, so the deleted mark no longer applies.
  on_deleted_ = false;
}

void Recordset::Delete() {
  RequireOpen("Delete");
  RequireUpdatable("Delete");
  if (edit_ == EditMode::Adding) throw Error("Delete: a new row is being added; Update or CancelUpdate first");
  RequireCurrent("Delete");
  // An edit of the row about to go is dropped, and stays dropped if the DELETE then fails.
  CancelUpdate();
  detail::Statement st(con_->native_handle(), "DELETE FROM " + QuoteIdent(table_) + " WHERE rowid = ?");
  st.Bind({rows_[static_cast<std::size_t>(pos_)].rowid});
  st.Step();
  if (sqlite3_changes(con_->native_handle()) != 1)
    throw Error("Delete: the row is no longer in " + table_ + " (deleted by another user?)");
  // The following row slides into this position. With rows 30, 10, 20, deleting 30 leaves position
  // 0 on 10; the flag blocks reads and writes until a move, and MoveNext then only clears it, so
  // 10 is not skipped.
  rows_.erase(rows_.begin() + pos_);
  on_deleted_ = true;
}

}  // namespace db
