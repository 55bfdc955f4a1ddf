// Ruza's one wrapper around a database file: its own Ruza.mdb and MRX6's job database Data.mdb, both
// SQLite files under the names MRX6 and shops know them by (platform/db).
//
//   T_DataBaseClass base(folder / "Ruza.mdb", "");
//   if (base.IsError()) ...                      // missing or unreadable file: no exception
//   DataSet* table = base.OpenTable("D_NCData");
//   if (table == nullptr || base.IsError()) ...  // no free data set, or no such table
//   for (; !table->Eof(); table->MoveNext()) ... (*table)[3].AsString() ...
//   table->Close();                              // gives the data set back to the pool
//
// Every table and query a caller opens is a data set of one program-wide pool: a closed data set is
// free and is handed out again, bound to whichever database asks, so callers never create or free one.
// The pool only caches: a data set holds no file handle of its own, and the rows it read stay with it
// until it is closed or opened again.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace nest {

// A table or a query of the pool: the rows of a whole table, or the text of a statement that the caller
// opens (a SELECT) or executes. Fields by name or by position as a db::Recordset.
class DataSet : public db::Recordset {
 public:
  // Opens the query text with its ? values bound (a table data set opens its table again).
  void Open(const std::vector<db::Value>& params = {});
  // Runs the query text as a statement; the rows it changed. Errors of the statement reach the caller.
  int32_t ExecSQL(const std::vector<db::Value>& params = {});

  const std::string& SQL() const { return sql_; }
  const std::string& TableSetName() const { return table_name_; }
  db::Connection* BoundConnection() const { return connection_; }

 private:
  friend class T_DataBaseClass;
  friend void Unbind_DataSets(const db::Connection* connection);
  db::Connection* connection_ = nullptr;
  std::string table_name_;  // a table data set: the table it opens
  std::string sql_;         // a query data set: its statement
};

// Slots per kind of data set; while every one of a kind is open, the next request gets none.
constexpr int DataSetPoolSize = 256;

// Empties both halves of the pool (table and query data sets). Called once when the main window is created,
// before any database is opened.
void InitDataSetPool();
// Closes and frees every data set of the pool. Called once when the main window is destroyed.
void FreeDataSetPool();
// How many slots of each half hold a data set (open or not): what a test looks at to see slots reused.
int TableSetsCreated();
int QuerySetsCreated();

class T_DataBaseClass {
 public:
  enum : uint8_t { NoError = 0, ConnectFailed = 1, TableFailed = 2 };

  // Connects to the file (the password is the suite's setting; SQLite files carry none) and reads the
  // names of its tables and views. A file that is missing or will not open leaves the error flag at 1
  // and the name list empty; no exception escapes.
  T_DataBaseClass(std::filesystem::path file_name, std::string password);
  ~T_DataBaseClass();
  T_DataBaseClass(const T_DataBaseClass&) = delete;
  T_DataBaseClass& operator=(const T_DataBaseClass&) = delete;

  // True on failure: the file is missing (the connection is not touched) or cannot be opened.
  bool Connect(const std::filesystem::path& file_name);

  // A table data set from the pool, opened on the whole table and writable; nullptr when every table
  // data set is open. A table that cannot be opened sets the error flag to 2 and the data set comes
  // back closed; a table that opens clears the flag.
  DataSet* OpenTable(std::string_view table_name);
  DataSet* OpenTableSet(std::string_view table_name) { return OpenTable(table_name); }
  // A query data set from the pool holding the statement, bound to this database but not opened;
  // nullptr when every query data set is open. The error flag is not touched.
  DataSet* GetQuery(std::string_view sql);
  DataSet* PrepareQuery(std::string_view sql) { return GetQuery(sql); }
  // Runs one statement with its ? values bound and returns the rows it changed. Clears the error flag
  // first; a statement the database refuses is a db::Error to the caller.
  int32_t ExecSQL(std::string_view sql, const std::vector<db::Value>& params = {});
  // Deletes every row of the table; the rows deleted.
  int32_t DeleteAllRows(std::string_view table_name);

  bool IsError() const { return error_ != NoError; }
  uint8_t ErrorFlag() const { return error_; }
  // Whether the name is one of the tables or views read at connection, whatever its letter case. A
  // table made later is not seen.
  bool TableExists(std::string_view table_name) const;
  const std::vector<std::string>& TableNames() const { return table_names_; }

  const std::filesystem::path& FileName() const { return file_name_; }
  const std::string& Password() const { return password_; }
  db::Connection& Connection() { return connection_; }

  // Closes the connection; data sets opened on it are closed with it.
  void Close();
  // Reads the list of tables and views again, after tables were made.
  void ReadTableNames();

 private:

  db::Connection connection_;
  std::string password_;
  std::filesystem::path file_name_;
  uint8_t error_ = NoError;
  std::vector<std::string> table_names_;
};

void Reset_Database_State();

}  // namespace nest
