// The frame every settings member of 展開Data.mdb follows. A member walks a fixed number of rows of its
// tables in stored order and names its columns; the one walk describes both directions, so "LOAD" and
// "SAVE" cannot drift apart:
//
//   void TenkaiSet_Rib(const std::string& mode) {
//     Tenkai_Member(mode, [](Tenkai_Walk& w) {
//       w.Table("設定_リブ", 1);
//       w.Next_Row();
//       w.Dbl("リブサイズ", Rib_Size);
//       w.Bool("リブ_ハゼ", Rib_Haze);
//     });
//   }
//
// "LOAD" reads every named column of every walked row first and changes the in-memory copy only when the
// whole walk succeeded; "SAVE" writes the walked rows in one transaction. A table with fewer rows than the
// member walks, or without a column it names, is a Tenkai_Table_Error naming the table, and then nothing
// is loaded or written. Rows are never added or deleted here.
#pragma once
#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "platform/text/error.h"

namespace mrx6 {

// A settings table that does not have the rows or columns its member needs.
class Tenkai_Table_Error : public helmcam::Error {
 public:
  Tenkai_Table_Error(std::string table, const std::string& what);
  const std::string& table() const { return table_; }

 private:
  std::string table_;
};

// The eight thickness columns of the settings tables, indexed 1-8 (index 0 unused): 0.5, 0.6, 0.8, 1.0,
// 1.2 and 1.6 mm and two spare values.
inline constexpr std::array<const char*, 9> Thickness_Columns = {"", "05t", "06t", "08t", "10t", "12t", "16t", "S1", "S2"};
using Thickness_Row = std::array<double, 9>;

class Tenkai_Walk {
 public:
  enum class Mode { Load, Save };
  // A column the member reads on "LOAD" but never writes on "SAVE".
  enum class Access { Read_Write, Read_Only };

  explicit Tenkai_Walk(Mode mode) : mode_(mode) {}
  Mode mode() const { return mode_; }
  bool Loading() const { return mode_ == Mode::Load; }

  // Opens the member's next table: `rows` rows are walked in stored order.
  void Table(std::string_view name, int rows);
  // Moves to the next row of the table (the first call to row 1).
  void Next_Row();
  // Moves to row `row` (1-based) of the table.
  void Row(int row);

  void Dbl(std::string_view column, double& value, Access access = Access::Read_Write);
  // An Integer: rounded half to even on "LOAD".
  void Int(std::string_view column, int16_t& value, Access access = Access::Read_Write);
  void Lng(std::string_view column, int32_t& value, Access access = Access::Read_Write);
  // A Yes/No column held as a flag (-1 true, 0 false).
  void Bool(std::string_view column, int16_t& value, Access access = Access::Read_Write);
  void Flag(std::string_view column, bool& value, Access access = Access::Read_Write);
  void Text(std::string_view column, std::string& value, Access access = Access::Read_Write);
  // A text column that may be Null: a Null leaves the value as it was on "LOAD".
  void Text_Unless_Null(std::string_view column, std::string& value, Access access = Access::Read_Write);
  // A text column of which the number at its start is kept (0 when none); written back as that number.
  void Lead(std::string_view column, double& value, Access access = Access::Read_Write);
  // The stored value as it is, Null included, for a column whose reading is the member's own; on "SAVE"
  // a Null value leaves the column as it is.
  void Raw(std::string_view column, db::Value& value);
  // A column the member writes without reading it.
  void Write(std::string_view column, const db::Value& value);
  // The eight thickness columns 05t ... S2 into values 1-8.
  void Thickness(Thickness_Row& values, Access access = Access::Read_Write);

  // What the walk collected: the member frame applies or writes it.
  struct Table_Rows {
    std::string name;                 // as stored
    std::vector<int64_t> rowids;      // of the rows, in stored order
    std::vector<std::vector<std::pair<std::string, db::Value>>> updates;  // per walked row
  };
  std::vector<std::function<void()>>& loads() { return loads_; }
  std::vector<Table_Rows>& tables() { return tables_; }

 private:
  const db::Value& Read(std::string_view column);
  void Put(std::string_view column, db::Value value);
  std::size_t Column_Index(std::string_view column);
  std::string Column_Name(std::string_view column);

  Mode mode_;
  std::vector<Table_Rows> tables_;
  std::vector<std::string> columns_;             // of the current table, as stored
  std::vector<std::string> folded_;              // the same, case and width folded
  std::vector<std::vector<db::Value>> values_;   // current table's rows, by column position
  int rows_ = 0;
  int row_ = 0;                                  // 1-based; 0 before the first
  std::vector<std::function<void()>> loads_;
};

// Runs a member: "LOAD" or "SAVE" (exact text); any other mode does nothing. The walk runs on the open
// 展開Data.mdb (Tenkai_Con).
void Tenkai_Member(std::string_view mode, const std::function<void(Tenkai_Walk&)>& walk);

}  // namespace mrx6
