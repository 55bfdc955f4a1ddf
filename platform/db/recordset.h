// The rows of a query or of a whole table, walked one at a time, as the product code used ADO record
// sets:
//
//   db::Recordset rs;
//   rs.Open(con, "SELECT * FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ? ORDER BY 入力ＩＤ", {job_id});
//   for (; !rs.Eof(); rs.MoveNext()) total += rs["数量"].AsDouble(0);
//
//   rs.OpenTable(con, "Data_角_補強");          // every row, in stored order
//   rs.Close();
//   rs.OpenTableToAdd(con, "Data_角_補強");     // no rows read: only to add one
//   rs.AddNew();
//   rs[0] = item_id;  rs["補強ID"] = 3;  rs.Update();   // rs[0], rs["入力ID"] hold the new row now
//
// The rows are read when the record set opens: other writers' later changes are not seen, and a
// RollbackTrans does not reach rows already read (open the record set again). Fields
// are found by name in either width or case, or by 0-based position in the column order. Assigning a
// field starts an edit of the current row (or fills the row that AddNew began); Update writes it with
// bound values and reads the stored row back, so a counter or a column default is there at once.
// A record set opened on a query can be edited when its rows are rows of one table (a plain SELECT
// of columns of one table); otherwise it is read-only and an edit is an Error saying why.
// Values written are converted to the column's type as Jet did, which stored jobs rely on: an Integer column
// takes the value rounded half to even and refuses what does not fit, a Yes/No column stores -1 or 0.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/db/schema.h"
#include "platform/db/value.h"

namespace db {

class Connection;
class Recordset;
namespace detail {
class StatementCache;
}

// One field of the current row: read it with the Value reads, assign it to edit the row.
class Field {
 public:
  const std::string& Name() const;
  // The value of the field in the current row (or in the row being edited or added).
  const Value& Get() const;
  Field& operator=(const Value& v);
  // Copies the other field's value into this row. A field assigned to itself rewrites its own value, which
  // Write copies before it touches the row, so self-assignment needs no test.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Field& operator=(const Field& other) { return *this = other.Get(); }

  bool IsNull() const { return Get().IsNull(); }
  double AsDouble() const;
  double AsDouble(double if_null) const;
  int16_t AsInt16() const;
  int16_t AsInt16(int16_t if_null) const;
  int32_t AsInt32() const;
  int32_t AsInt32(int32_t if_null) const;
  std::string AsString() const;
  std::string AsString(std::string_view if_null) const;
  bool AsBool() const;
  bool AsBool(bool if_null) const;

 private:
  friend class Recordset;
  Field(Recordset& rs, int index) : rs_(&rs), index_(index) {}
  template <typename F>
  auto Read(F&& f) const;
  Recordset* rs_;
  int index_;
};

class Recordset {
 public:
  Recordset() = default;
  ~Recordset() = default;  // a pending edit is discarded
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Runs the query with its ? parameters bound and positions on the first row.
  void Open(Connection& con, std::string_view sql, const std::vector<Value>& params = {});
  // Every row and column of the table (either spelling of its name), in stored row order.
  void OpenTable(Connection& con, std::string_view table);
  // The columns of the table with none of its rows, for adding rows: AddNew and Update work as on
  // OpenTable, but the opening costs the same whatever the table holds.
  void OpenTableToAdd(Connection& con, std::string_view table);
  // Ends the record set. A pending edit must be stored (Update) or dropped (CancelUpdate) first.
  void Close();
  bool IsOpen() const { return con_ != nullptr; }

  // Past the last row / before the first; both when there are no rows.
  bool Eof() const;
  bool Bof() const;
  void MoveFirst();
  void MoveNext();
  void MoveLast();
  void MovePrevious();
  // To the row at `position`, counted from 0 in the rows' order.
  void MoveTo(int64_t position);
  int64_t RecordCount() const;

  int FieldCount() const { return static_cast<int>(columns_.size()); }
  const std::string& FieldName(int index) const;
  // Whether the rows have a field of that name (either width or case): how a reader asks for a column
  // that an older database may lack, instead of catching the Error of Fields.
  bool HasField(std::string_view name) const;
  // The field by name in either width or case (an Error naming it when there is none) or by position.
  Field Fields(std::string_view name);
  // By position, as a walk over the rows reads them field after field: what lets it through is looked at
  // here, where the caller's compiler sees it, and only a read that may fail goes the long way round.
  Field Fields(int index) {
    if (con_ && index >= 0 && index < FieldCount()) return Field(*this, index);
    return CheckedField(index);
  }
  Field operator[](std::string_view name) { return Fields(name); }
  Field operator[](const char* name) { return Fields(std::string_view(name)); }
  Field operator[](int index) { return Fields(index); }

  // Begins a new row; its fields read Null until assigned. Update inserts it and makes it current.
  // When AddNew fails, field assignments and Update are refused until the next move, AddNew or
  // CancelUpdate, so values can never land on an existing row.
  void AddNew();
  // Stores the edit or the new row; on failure the edit stays pending and nothing is written.
  void Update();
  void CancelUpdate();
  bool EditPending() const { return edit_ != EditMode::None; }
  // Deletes the current row; the position stays between its neighbours, so MoveNext reaches the next.
  void Delete();

  // The rowid of the current row of an editable record set: where the row stands in its table's stored
  // order, and how it is found again to be written.
  int64_t RowId() const;
  // Whether rows can be edited, added and deleted, and the name of the table they belong to.
  bool Updatable() const { return !table_.empty(); }
  const std::string& TableName() const { return table_; }

 private:
  friend class Field;
  enum class EditMode { None, Editing, Adding };
  struct Column {
    std::string name;      // as the result names it
    std::string origin;    // the table column it comes from (empty for an expression)
    ColumnType type;       // of the column's declaration (Other for an expression)
  };
  struct Row {
    int64_t rowid = 0;
    std::vector<Value> values;
  };

  bool Prepare(Connection& con, detail::StatementCache& cache, const std::string& sql,
               const std::vector<Value>& params, bool with_rowid);
  void RequireOpen(std::string_view what) const;
  void RequireCurrent(std::string_view what) const;
  void RequireUpdatable(std::string_view what) const;
  void FinishPendingEdit();
  int FindIndex(std::string_view name) const;  // -1 when there is no such field
  int IndexOf(std::string_view name) const;
  Field CheckedField(int index);
  // A field of the current row, with no edit under way; anything else through ReadChecked.
  const Value& Read(int index) const {
    if (con_ && edit_ == EditMode::None && !on_deleted_ && pos_ >= 0 && pos_ < static_cast<std::ptrdiff_t>(rows_.size()))
      return rows_[static_cast<std::size_t>(pos_)].values[static_cast<std::size_t>(index)];
    return ReadChecked(index);
  }
  const Value& ReadChecked(int index) const;
  void Write(int index, const Value& v);
  Value Coerce(int index, const Value& v) const;
  void Normalize(std::vector<Value>& values) const;
  std::string ReturningList() const;
  void StoreReturned(const std::string& sql, const std::vector<Value>& params);

  Connection* con_ = nullptr;
  std::string sql_;
  std::string table_;       // stored name of the one table the rows belong to, empty when read-only
  std::string read_only_;   // why the record set cannot be edited
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  std::ptrdiff_t pos_ = 0;
  bool on_deleted_ = false;  // the current row has just been deleted
  EditMode edit_ = EditMode::None;
  bool add_failed_ = false;
  std::vector<std::optional<Value>> buffer_;
};

inline const Value& Field::Get() const { return rs_->Read(index_); }

// Closes a record set when the scope ends, whether the scope is left normally or by an error, so a walk
// over the rows that may throw needs no catch to give them back:
//
//   {
//     db::RecordsetGuard closing(rs);
//     for (; !rs.Eof(); rs.MoveNext()) Print_Row(rs);
//   }  // rs is closed here
//
// A record set already closed is left alone, and so is one with an edit still pending, which Close
// refuses: a guard never throws while an error is on its way out.
class RecordsetGuard {
 public:
  explicit RecordsetGuard(Recordset& rs) : rs_(rs) {}
  // Only running out of memory is left to escape, which ends the program whatever is caught.
  ~RecordsetGuard() {  // NOLINT(bugprone-exception-escape)
    if (!rs_.IsOpen() || rs_.EditPending()) return;
    try {
      rs_.Close();
    } catch (const Error&) {
      // Closing a set with no edit pending only finishes its statement; should the database still refuse,
      // the set is given up: a destructor must not throw over an error already on its way out.
    }
  }
  RecordsetGuard(const RecordsetGuard&) = delete;
  RecordsetGuard& operator=(const RecordsetGuard&) = delete;

 private:
  Recordset& rs_;
};

}  // namespace db
