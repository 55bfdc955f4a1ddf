/*
 * Opens SQLite files and lends out data sets from two fixed arrays of slots, one for tables and
 * one for queries, shared by the program's T_DataBaseClass objects. A request takes the first free
 * slot, binds it to the asking object's connection and returns a pointer that the pool still owns.
 * A set becomes free again by being closed, not by a call to the pool. Closing a database first
 * unbinds the sets that point at its connection. A failed connect or table open ends in a flag, a
 * failed statement in a db::Error.
 */
#include "nest/data/database.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/db/quote_ident.h"

namespace nest {

namespace {

using Slots = std::array<std::unique_ptr<DataSet>, DataSetPoolSize>;

Slots Table_Sets;
Slots Query_Sets;

// The first slot that is empty (a data set is made in it) or holds a closed data set; nullptr when all
// are open.
DataSet* Free_Slot(Slots& slots) {
  // Slots fill from the front, so a closed set is met before an empty slot and the pool grows only
  // when the sets already made are open.
  for (auto& slot : slots) {
    if (!slot) {
      slot = std::make_unique<DataSet>();
      return slot.get();
    }
    if (!slot->IsOpen()) return slot.get();
  }
  return nullptr;
}

int Created(const Slots& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s != nullptr; }));
}

// Caps a 64-bit count instead of letting it wrap: 3,000,000,000 rows come back as 2,147,483,647.
int32_t Rows_Changed(int64_t rows) {
  return static_cast<int32_t>(std::min<int64_t>(rows, std::numeric_limits<int32_t>::max()));
}

// Letter case only, as the table list was compared; full-width letters are other names.
bool Same_Name(std::string_view a, std::string_view b) {
  // The lengths are compared first because std::equal would otherwise read past the end of a
  // shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

// A data set must not outlive the connection it read from: closing a database closes its data sets.
void Unbind_DataSets(const db::Connection* connection) {
  for (Slots* slots : {&Table_Sets, &Query_Sets}) {
    for (auto& slot : *slots) {
      if (slot && slot->connection_ == connection) {
        if (slot->IsOpen()) {
          if (slot->EditPending()) slot->CancelUpdate();
          slot->Close();
        }
        // Closed sets are unbound too, so a later Open or ExecSQL on one throws instead of using a
        // dead connection.
        slot->connection_ = nullptr;
      }
    }
  }
}

void DataSet::Open(const std::vector<db::Value>& params) {
  if (connection_ == nullptr) throw db::Error("The data set is bound to no database");
  if (IsOpen()) {
    // An edit that was begun but not updated is dropped, not saved, when the set is opened again.
    if (EditPending()) CancelUpdate();
    Close();
  }
  // The table name decides the kind of set, which is why OpenTable and GetQuery each clear the
  // other's text in a reused slot.
  if (!table_name_.empty()) {
    db::Recordset::OpenTable(*connection_, table_name_);
  } else {
    db::Recordset::Open(*connection_, sql_, params);
  }
}

int32_t DataSet::ExecSQL(const std::vector<db::Value>& params) {
  if (connection_ == nullptr) throw db::Error("The data set is bound to no database");
  return Rows_Changed(connection_->Execute(sql_, params));
}

void InitDataSetPool() { FreeDataSetPool(); }

void FreeDataSetPool() {
  for (Slots* slots : {&Table_Sets, &Query_Sets}) {
    for (auto& slot : *slots) {
      if (slot && slot->IsOpen()) {
        if (slot->EditPending()) slot->CancelUpdate();
        slot->Close();
      }
      // This destroys the set itself, so pointers callers still hold must not be used after it.
      slot.reset();
    }
  }
}

int TableSetsCreated() { return Created(Table_Sets); }
int QuerySetsCreated() { return Created(Query_Sets); }

T_DataBaseClass::T_DataBaseClass(std::filesystem::path file_name, std::string password)
    : password_(std::move(password)), file_name_(std::move(file_name)) {
  if (Connect(file_name_)) error_ = ConnectFailed;
  ReadTableNames();
}

T_DataBaseClass::~T_DataBaseClass() { Close(); }

bool T_DataBaseClass::Connect(const std::filesystem::path& file_name) {
  std::error_code ec;
  // The error_code form does not throw; a missing file returns before Close, which leaves a
  // connection already open as it was.
  if (!std::filesystem::is_regular_file(file_name, ec)) return true;
  Close();
  try {
    connection_.Open(file_name, db::OpenMode::MustExist, password_);
  } catch (const db::Error&) {
    return true;
  }
  return false;
}

void T_DataBaseClass::ReadTableNames() {
  table_names_.clear();
  if (!connection_.IsOpen()) return;
  db::Recordset names;
  // An underscore is a wildcard in LIKE, so it is escaped: sqlite_sequence is left out, but a
  // table named sqliteX would be listed.
  names.Open(connection_,
             "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
             "ORDER BY rowid");
  for (; !names.Eof(); names.MoveNext()) table_names_.push_back(names[0].AsString());
  names.Close();
}

DataSet* T_DataBaseClass::OpenTable(std::string_view table_name) {
  DataSet* set = Free_Slot(Table_Sets);
  if (set == nullptr) return nullptr;
  set->table_name_ = std::string(table_name);
  set->sql_.clear();
  set->connection_ = &connection_;
  error_ = NoError;
  try {
    set->Open();
  } catch (const db::Error&) {
    error_ = TableFailed;
  }
  return set;
}

DataSet* T_DataBaseClass::GetQuery(std::string_view sql) {
  DataSet* set = Free_Slot(Query_Sets);
  if (set == nullptr) return nullptr;
  set->table_name_.clear();
  set->connection_ = &connection_;
  set->sql_ = std::string(sql);
  // The slot counts as free until the caller opens it, so a second GetQuery before that returns
  // the same set with its text replaced.
  return set;
}

int32_t T_DataBaseClass::ExecSQL(std::string_view sql, const std::vector<db::Value>& params) {
  error_ = NoError;
  return Rows_Changed(connection_.Execute(sql, params));
}

int32_t T_DataBaseClass::DeleteAllRows(std::string_view table_name) {
  return ExecSQL("DELETE FROM " + db::QuoteIdent(table_name) + ";");
}

bool T_DataBaseClass::TableExists(std::string_view table_name) const {
  return std::any_of(table_names_.begin(), table_names_.end(),
                     [&](const std::string& name) { return Same_Name(name, table_name); });
}

void T_DataBaseClass::Close() {
  // Runs before the connection closes, since the sets must cancel edits and close while it is
  // still open.
  Unbind_DataSets(&connection_);
  connection_.Close();
}

void Reset_Database_State() { FreeDataSetPool(); }

}  // namespace nest
