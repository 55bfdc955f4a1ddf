/*
 * Runs one list of named columns in two directions over rows held in memory. Table reads the
 * requested rows and starts a slot of updates for each, Row and Next_Row move the cursor, and the
 * column methods either queue an assignment in loads_ or add a cell to the current row's updates.
 * Tenkai_Member lets the whole walk finish before it runs the queued assignments or turns the
 * updates into SQL, so an exception during the walk leaves the variables and the tables as they
 * were. The calls must come in the order Table, then a row, then columns.
 */
#include "mrx6/development/settings/set_frame.h"

#include <cmath>
#include <utility>

#include "mrx6/development/settings/db.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/text/vb_number.h"
#include "platform/text/text_fold.h"

namespace mrx6 {

// The base class is initialised before table_, so the message is built from table before the
// string is moved away.
Tenkai_Table_Error::Tenkai_Table_Error(std::string table, const std::string& what)
    : helmcam::Error("展開Data.mdb: " + table + ": " + what), table_(std::move(table)) {}

void Tenkai_Walk::Table(std::string_view name, int rows) {
  if (!Tenkai_Con.IsOpen()) throw Tenkai_Table_Error(std::string(name), "the database is not open");
  if (!db::TableExists(Tenkai_Con, name)) throw Tenkai_Table_Error(std::string(name), "the table is missing");
  Table_Rows t;
  // From here on the stored spelling is used, both in the UPDATE statement and in later errors.
  t.name = Tenkai_Con.TableName(name);
  // Only the current table's values are kept. Updates and rowids of earlier tables stay in
  // tables_, so one walk may pass through several tables in turn.
  values_.clear();
  db::Recordset rs;
  // The table's rows in stored order, every column as stored: the rowid is that order, so it is also
  // how a row is found again to write it.
  rs.OpenTable(Tenkai_Con, t.name);
  if (!rs.Updatable()) throw Tenkai_Table_Error(t.name, "its rows have no rowid");
  columns_.clear();
  folded_.clear();
  for (int i = 0; i < rs.FieldCount(); ++i) {
    columns_.push_back(rs.FieldName(i));
    folded_.push_back(vb::FoldForCompare(columns_.back()));
  }
  // Reading stops after the requested number of rows. A longer table is accepted, and its further
  // rows are neither read nor updated.
  for (; !rs.Eof() && static_cast<int>(t.rowids.size()) < rows; rs.MoveNext()) {
    t.rowids.push_back(rs.RowId());
    std::vector<db::Value> row;
    row.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
    values_.push_back(std::move(row));
  }
  rs.Close();
  if (static_cast<int>(t.rowids.size()) < rows)
    throw Tenkai_Table_Error(t.name, "has " + std::to_string(t.rowids.size()) + " rows, " + std::to_string(rows) +
                                         " expected");
  // updates and rowids have the same length and share an index; Tenkai_Member relies on that to
  // find the row each set of cells belongs to.
  t.updates.resize(static_cast<std::size_t>(rows));
  rows_ = rows;
  // Zero means no row is current yet, which Column_Index refuses, so each table needs its own
  // first Row or Next_Row call.
  row_ = 0;
  tables_.push_back(std::move(t));
}

void Tenkai_Walk::Next_Row() { Row(row_ + 1); }

// Rows are 1-based here and 0-based in values_ and updates, hence the row_ - 1 in Read and Put.
// With two walked rows, a third Next_Row asks for row 3 and throws.
void Tenkai_Walk::Row(int row) {
  if (tables_.empty()) throw Tenkai_Table_Error("", "a row was walked before a table was opened");
  if (row < 1 || row > rows_)
    throw Tenkai_Table_Error(tables_.back().name, "row " + std::to_string(row) + " is outside the walked rows");
  row_ = row;
}

std::size_t Tenkai_Walk::Column_Index(std::string_view column) {
  const std::string& table = tables_.empty() ? std::string() : tables_.back().name;
  if (row_ == 0) throw Tenkai_Table_Error(table, "a column was named before a row was walked");
  // Names are matched as the engine matched them: case and width folded (the table's own names folded
  // once, as it was opened).
  const std::string wanted = vb::FoldForCompare(column);
  // The position found in folded_ also serves columns_ and the inner vectors of values_, since all
  // three follow the recordset's field order.
  for (std::size_t i = 0; i < folded_.size(); ++i)
    if (folded_[i] == wanted) return i;
  throw Tenkai_Table_Error(table, "has no column " + std::string(column));
}

std::string Tenkai_Walk::Column_Name(std::string_view column) { return columns_[Column_Index(column)]; }

// The reference points into values_ and is valid only until the next Table call clears it.
const db::Value& Tenkai_Walk::Read(std::string_view column) {
  return values_[static_cast<std::size_t>(row_ - 1)][Column_Index(column)];
}

void Tenkai_Walk::Put(std::string_view column, db::Value value) {
  tables_.back().updates[static_cast<std::size_t>(row_ - 1)].emplace_back(Column_Name(column), std::move(value));
}

namespace {

// A read whose Null or text cannot become the member's type is the table's fault, reported by its name.
template <typename Convert>
auto Convert_Read(const std::string& table, std::string_view column, Convert convert) {
  // Callers fetch the value with Read before calling this, so an error about a missing column is
  // not wrapped a second time.
  try {
    return convert();
  } catch (const helmcam::Error& e) {
    throw Tenkai_Table_Error(table, std::string(column) + ": " + e.what());
  }
}

}  // namespace

// The conversion happens during the walk, where it may still throw, while the assignment waits in
// loads_. The queued closure holds a reference to value, so that variable must outlive the
// Tenkai_Member call. The other typed column methods follow the same pattern.
void Tenkai_Walk::Dbl(std::string_view column, double& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const double d = Convert_Read(tables_.back().name, column, [&] { return v.AsDouble(); });
    loads_.emplace_back([&value, d] { value = d; });
  } else {
    // The returned name is dropped on purpose: the call is made for its check, so a missing column
    // stops a save even when access is Read_Only.
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, value);
  }
}

void Tenkai_Walk::Int(std::string_view column, int16_t& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const int16_t n = Convert_Read(tables_.back().name, column, [&] { return v.AsInt16(); });
    loads_.emplace_back([&value, n] { value = n; });
  } else {
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, value);
  }
}

void Tenkai_Walk::Lng(std::string_view column, int32_t& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const int32_t n = Convert_Read(tables_.back().name, column, [&] { return v.AsInt32(); });
    loads_.emplace_back([&value, n] { value = n; });
  } else {
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, value);
  }
}

void Tenkai_Walk::Bool(std::string_view column, int16_t& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const int16_t n = Convert_Read(tables_.back().name, column, [&] { return v.AsBool(); }) ? -1 : 0;
    loads_.emplace_back([&value, n] { value = n; });
  } else {
    Column_Name(column);
    // Any nonzero flag is written as true, not just -1.
    if (access == Access::Read_Write) Put(column, value != 0);
  }
}

void Tenkai_Walk::Flag(std::string_view column, bool& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const bool b = Convert_Read(tables_.back().name, column, [&] { return v.AsBool(); });
    loads_.emplace_back([&value, b] { value = b; });
  } else {
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, value);
  }
}

void Tenkai_Walk::Text(std::string_view column, std::string& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    std::string s = Convert_Read(tables_.back().name, column, [&] { return v.AsString(); });
    loads_.emplace_back([&value, s = std::move(s)] { value = s; });
  } else {
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, value);
  }
}

void Tenkai_Walk::Text_Unless_Null(std::string_view column, std::string& value, Access access) {
  // The Null test applies to loading only. On a save the string's current value is put, even where
  // the column held Null.
  if (Loading() && Read(column).IsNull()) return;
  Text(column, value, access);
}

// A read-write column loses whatever follows the number: "12.5mm" loads as 12.5 and is saved as
// "12.5". Read_Only keeps the stored text.
void Tenkai_Walk::Lead(std::string_view column, double& value, Access access) {
  if (Loading()) {
    const db::Value& v = Read(column);
    const double d = Convert_Read(tables_.back().name, column, [&] { return vb::Val(v.AsString()); });
    loads_.emplace_back([&value, d] { value = d; });
  } else {
    Column_Name(column);
    if (access == Access::Read_Write) Put(column, vb::CStr(value));
  }
}

void Tenkai_Walk::Raw(std::string_view column, db::Value& value) {
  if (Loading()) {
    db::Value v = Read(column);
    loads_.emplace_back([&value, v = std::move(v)] { value = v; });
  } else {
    Column_Name(column);
    // Skipping the Put leaves the column out of the UPDATE altogether, so a Null here can't be
    // used to clear a column.
    if (!value.IsNull()) Put(column, value);
  }
}

void Tenkai_Walk::Write(std::string_view column, const db::Value& value) {
  if (Loading()) {
    // Nothing is read, but the name is still checked, so a load fails on the same missing column
    // as a save would.
    Column_Name(column);
    return;
  }
  Put(column, value);
}

void Tenkai_Walk::Thickness(Thickness_Row& values, Access access) {
  // Starts at 1 because entry 0 of Thickness_Columns is only a placeholder to keep the indexes
  // 1-based.
  for (std::size_t k = 1; k < Thickness_Columns.size(); ++k) Dbl(Thickness_Columns[k], values[k], access);
}

void Tenkai_Member(std::string_view mode, const std::function<void(Tenkai_Walk&)>& walk) {
  Tenkai_Walk::Mode m;
  if (mode == "LOAD")
    m = Tenkai_Walk::Mode::Load;
  else if (mode == "SAVE")
    m = Tenkai_Walk::Mode::Save;
  else
    return;
  Tenkai_Walk w(m);
  walk(w);
  if (w.Loading()) {
    // Each value has been converted by now, so these closures only assign. They run in walk order;
    // if two columns load into one variable, the later one wins.
    for (const auto& load : w.loads()) load();
    return;
  }
  // Opened after the walk, so a walk that throws never reaches the transaction.
  db::Transaction tr(Tenkai_Con);
  for (const Tenkai_Walk::Table_Rows& t : w.tables())
    for (std::size_t r = 0; r < t.updates.size(); ++r) {
      const auto& cells = t.updates[r];
      // A row that was passed without writing a column has no cells, and an UPDATE with an empty
      // SET list would not be valid SQL.
      if (cells.empty()) continue;
      std::string sql = "UPDATE " + db::QuoteIdent(t.name) + " SET ";
      std::vector<db::Value> params;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += db::QuoteIdent(cells[i].first) + " = ?";
        params.push_back(cells[i].second);
      }
      sql += " WHERE rowid = ?";
      // Bound last to match the final placeholder: two cells give three parameters, the two values
      // and then the rowid.
      params.emplace_back(t.rowids[r]);
      Tenkai_Con.Execute(sql, params);
    }
  tr.Commit();
}

}  // namespace mrx6
