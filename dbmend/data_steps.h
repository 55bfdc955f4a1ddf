// The update steps of a job database (Data.mdb) from the oldest data versions up to 27, and the procedures
// the update window runs alone. Every step can run on a file that already holds part or all of what it
// makes: a column, table, stored query or row that is there is not added again (rows by their key), so a
// run that stopped half-way can simply be run again. Rows addressed "by position" are taken in the
// table's stored order.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace dbmend {

// A step's hold on the database: every change it makes goes through here, one counted change at a time,
// so that a test can make the n-th change fail as a full disk or a locked file would.
class Step_Db {
 public:
  explicit Step_Db(db::Connection& con) : con_(con) {}
  db::Connection& con() { return con_; }

  int64_t Execute(std::string_view sql, const std::vector<db::Value>& params = {});
  // Appends the column when the table lacks it.
  void Add_Column(std::string_view table, const db::ColumnDef& column);
  // Makes the table when it is missing, else appends the columns it lacks.
  void Create_Table(const db::TableDef& def);
  // Stores the query when there is none of that name.
  void Create_View(std::string_view name, const std::string& select_sql);
  // A change made by a routine of the job database's own layer, counted as one.
  void Call(std::string_view what, const std::function<void(db::Connection&)>& change);

  // A line for the update's log: what a step left as it found it, and why.
  void Note(std::string text) { notes_.push_back(std::move(text)); }
  // Writes the notes to Dbmend's log, each after the file's name; once the step's changes are committed.
  void Write_Notes(const std::filesystem::path& file) const;

  // The n-th change from now (1 = the next) fails; 0 for none.
  void Fail_At(int n) { fail_at_ = n; }
  int Changes() const { return changes_; }

 private:
  void Count(std::string_view what);

  db::Connection& con_;
  int changes_ = 0;
  int fail_at_ = 0;
  std::vector<std::string> notes_;
};

// The kinds of column the steps add.
namespace columns {
inline db::ColumnDef Text50(const char* name) { return {name, db::ColumnType::Text, 50}; }
inline db::ColumnDef Dbl(const char* name) { return {name, db::ColumnType::Double}; }
inline db::ColumnDef Lng(const char* name) { return {name, db::ColumnType::Long}; }
inline db::ColumnDef Int(const char* name) { return {name, db::ColumnType::Integer}; }
}  // namespace columns

// One update step: the procedures the window's update runs for it, in order, when the stored version is at
// most `k`.
struct Data_Step {
  int16_t k;
  std::vector<std::string_view> procedures;
  void (*run)(Step_Db&);
};
std::span<const Data_Step> Data_Steps();

// The procedures that `steps` run for a file at `stored`, in order.
std::vector<std::string> Procedures(std::span<const Data_Step> steps, int16_t stored);

// The rowids of a table in its stored order: "row n" of a step is element n - 1.
std::vector<int64_t> Rowids(Step_Db& db, std::string_view table);

// The newest data version this tool brings a Data.mdb to.
inline constexpr int16_t Data_Ver_New = 27;

// The procedures an update from `stored` runs, in order (none at 27 or above).
std::vector<std::string> Data_Procedures(int16_t stored);

// The service procedures of the window. Data_Up_14 gives every reinforcement kind its transfer name as the
// current version has it (the fifth "なし", kind 4 "相ＦＧ"), so running it alone on an updated file does not
// undo the later steps.
void Data_Up_14(Step_Db& db);
// Renames the flexible kinds 11, 12, 15 and 16 (HH16M ... to HH214 ...) in the rows that hold their
// earlier names; a table without them is left as it is, with a line in the update's log.
void Data_Up_15_2(Step_Db& db);
// The English shape names by 形状名ID (0-153), the column made when missing; a name already there is kept.
void Eng_Name_Set(Step_Db& db);

}  // namespace dbmend
