// The item load (DataKaku_Load): one stored square item of Data.mdb back onto the entry form Input_F
// for modification. Four queries (header, sizes, ends, options) read the item's rows; the shape is
// re-selected on the form, the stored values go into the boxes, combos and options in the order a user
// enters them (each through the form's own handlers), the entry is completed with "+", the figure is
// recomputed from the stored sizes, and the register button is left reading 修正.
//
// Every query row and every value that the load converts is read and checked before the form is
// touched: an item whose rows are incomplete (a deleted specification row, a missing part row, a Null)
// is refused with a message saying it cannot be loaded, and the form and its state stay as they were.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/item.h"
#include "mrx6/common/loads_ahead.h"
#include "mrx6/entry/entry_seams.h"
#include "platform/db/connection.h"
#include "platform/text/error.h"

namespace mrx6 {

// The stored sizes of the loaded (or CAD-imported) item, one Double per Data_角_ｻｲｽﾞ column, by name.
struct Load_Size_Type {
  double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  double H1 = 0, H2 = 0, H3 = 0, H4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R7 = 0, R8 = 0, R9 = 0, R10 = 0, R11 = 0, R12 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double S1 = 0, S2 = 0, S3 = 0;
  double Sita1 = 0, Sita2 = 0, Up = 0, R1_Max = 0, R2_Max = 0;
  double SitaR1 = 0, SitaR2 = 0, SitaR3 = 0, SitaR4 = 0, SitaR5 = 0, SitaR6 = 0, SitaR7 = 0, SitaR8 = 0;
  double Sin_Fure = 0;
};
// The fields of Load_Size_Type by column name, in the order the load fills them.
struct Load_Size_Field {
  std::string_view name;
  double Load_Size_Type::*field;
};
extern const std::array<Load_Size_Field, 52> Load_Size_Fields;

// The last loaded item's sizes; kept until the next load or imported member overwrites them.
extern Load_Size_Type Load_Size;
// Element i: the stored value that belongs in size box Size(i) for the item's shape (0 to Size_Last).
extern std::vector<double> Load_BoxValues;
// Shows a stored top/bottom setting at end i + 1 of the entry form: its name, and its value in the end's
// box while it is above 0 (the box hidden otherwise).
void Restore_Tenchi_Box(int16_t i, const std::string& name, double value);

// The development's per-end input (blank flag, joint text of ends 1-4) is Mekura_End of the entry seams;
// the plate thicknesses and division angles the load restores are the item's (mrx6/common/item.h).

// Query n (1 header, 2 sizes, 3 ends, 4 options) of the item: SELECT, FROM and WHERE joined by a
// carriage return, the id as a decimal number, "));".
std::string Kaku_Load_Query(int n, double id);
// The same query as the load runs it: its joins chained rather than nested, the id bound as the one
// parameter. The same columns and rows as Kaku_Load_Query.
std::string Kaku_Chained_Query(int n);

// An item whose rows are incomplete (a deleted specification row, a missing part row, a Null needed):
// it cannot be loaded. A database that cannot be read throws its own error.
class Item_Rows_Incomplete : public helmcam::Error {
 public:
  enum class Problem { No_Row, Empty, Not_A_Number };
  // `query` is the load's query (1 to 4) that met it; `column` the value's column, `value` the text it
  // holds (Not_A_Number).
  Item_Rows_Incomplete(int query, Problem problem, std::string column = {}, std::string value = {});
  int Query() const { return query_; }
  Problem What_Is_Wrong() const { return problem_; }
  const std::string& Column() const { return column_; }
  const std::string& Value() const { return value_; }

 private:
  int query_;
  Problem problem_;
  std::string column_, value_;
};
// What the user is told of such an item, in the interface's language: that it cannot be loaded, and why.
std::string Item_Rows_Incomplete_Text(const Item_Rows_Incomplete& e);

// The stored item `id` as the entry form shows it once loaded, read from its rows without the form: its
// shape and stored sizes, each end's joint and steel size as the lists show them and whether the end is
// blanked, its plates, seams, rib, quantity, numbers and options; in English the seams the load shows in English.
// "なし" stored for an end, a thickness or a steel size is none (empty). The layout is the form's, not
// stored: it stays empty. Throws Item_Rows_Incomplete when the item's rows are incomplete, the database's
// error when they cannot be read. The joint and steel names are those of the entry form's lists, which
// the job's specification fills: in the program's Japanese words (a hand-over's) they are the stored names
// whatever shape the form shows.
Item Item_Of_Stored(double id);

// Loads the item `id` onto Input_F, its sizes into `sizes` (the form's block). The caller holds
// Silent_Check at -1. True when loaded; false when the item's rows are incomplete: the message saying so
// has been shown and nothing has changed.
bool DataKaku_Load(Item_Size& sizes, double& id);

// The job and database state of the last load of one kind of rows, to tell a run of loads, which reads
// the job's rows ahead, from a single one, which reads the item's own.
class Load_Run {
 public:
  // True when this load, of `job` at `stamp`, is one of a run: a span of loads is set, or the load
  // before was of the same job in the same state.
  bool Next(const db::DataStamp& stamp, double job);
  void Reset() { last_.reset(); }

 private:
  std::optional<std::pair<db::DataStamp, double>> last_;
};

// -1 while items are loaded to be turned into data rather than shown (the hand-over develops them into
// files): a load in English then leaves the specification names as they are stored, untranslated, and
// the item's sketch is not drawn.
extern int16_t Load_Stored_Names;

void Reset_Item_Load_State();

}  // namespace mrx6
