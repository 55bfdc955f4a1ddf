// The objects of Data.mdb that the take-off transfer (the hand-over of a job's quantities to the estimating
// program) works with: the conversion rows that turn MRX6's ids and names into the take-off's words, and
// the stored queries over the job's items. The tables themselves are written down with every other table
// of the job database (formats/job_schema.h); this file holds their rows and makes what a file lacks.
//
// A take-off conversion row that is missing drops every item of its shape, material, system or joint
// method from the estimate without a word, so a file that lacks the objects gets them all, and a table
// that holds the shop's rows keeps them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"

namespace mrx6 {

// One conversion row of a table keyed by id: the id, MRX6's name, the take-off's word.
struct Takeoff_Name_Row {
  int16_t id;
  const char* name;
  const char* takeoff;
};
// 拾い転送_系統変換: the system, its take-off name and the thickness standard it is priced by.
struct Takeoff_System_Row {
  int16_t id;
  const char* name;
  const char* takeoff;
  const char* thickness;
};
// A row of the shape conversions: the take-off's shape name, shape class, size pattern and quantity kind.
struct Takeoff_Shape_Row {
  int16_t id;
  std::string_view name;
  std::string_view takeoff;
  std::string_view kind;
  std::string_view size_text;
  std::string_view quantity_text;
};
// A row of the round and secondary shape conversions: beside the words, how many take-off lines one item
// makes (0: not transferred) and whether its lines split by material.
struct Takeoff_Secondary_Row {
  int16_t id;
  std::string_view name;
  std::string_view takeoff;
  std::string_view kind;
  int32_t lines;
  bool by_material;
  std::string_view size_text;
  std::string_view quantity_text;
};

std::span<const Takeoff_Name_Row> Takeoff_Canvas_Rows();    // 拾い転送_キャンバス変換, ids 1-6
std::span<const Takeoff_Name_Row> Takeoff_Flexible_Rows();  // 拾い転送_フレキ変換, ids 1-16, as first written
std::span<const Takeoff_System_Row> Takeoff_System_Rows();  // 拾い転送_系統変換, ids 1-6
std::span<const Takeoff_Name_Row> Takeoff_Method_Rows();    // 拾い転送_工法変換, ids 0-20
std::span<const Takeoff_Name_Row> Takeoff_Material_Rows();  // 拾い転送_材質変換, ids 0-10
// 拾い転送_形状名称変換 as first written: one row per square shape 0-146 but the unused 45.
std::vector<Takeoff_Shape_Row> Takeoff_Shape_Rows();
// The rows of the square shapes that came later, 147-160, appended after those.
std::span<const Takeoff_Shape_Row> Takeoff_Later_Shape_Rows();
// 拾い転送_形状名称変換_副資材 as first written: ids 1-59.
std::vector<Takeoff_Secondary_Row> Takeoff_Secondary_Rows();
// A name changed by a later data version, in the row of that id.
struct Takeoff_Rename {
  int16_t id;
  const char* name;
};
// MRX6's names of flexible ducts renamed later (ﾌﾚｷ名称 of ids 11, 12, 15, 16).
std::span<const Takeoff_Rename> Takeoff_Flexible_Renames();
// The take-off names of secondary shapes changed later (変更形状名); 30 first became "ＦＧ", then this.
std::span<const Takeoff_Rename> Takeoff_Secondary_Renames();
// The transfer name of the reinforcement kind at position p of Spec_補強名称 (its stored order, from 0), as
// a file first gets it.
std::string_view Takeoff_Hokyo_Name(int position);

// Gives every reinforcement kind of Spec_補強名称 its transfer name by its place in the stored order: as a
// file first gets them, or (`current`) as the current data version has them, the fifth kind "なし" and kind 4
// "相ＦＧ".
void Takeoff_Hokyo_Names(db::Connection& con, bool current);

// The text 材質分岐 holds: Jet wrote its Booleans into this text column as "-1"/"0", stored jobs keep them so,
// and the take-off reads it back as a flag.
std::string_view Takeoff_Flag_Text(bool flag);

// The names of the stored queries, in the order they are made.
inline constexpr std::string_view Takeoff_Query = "拾い転送_クエリー";
inline constexpr std::string_view Takeoff_Secondary_Query = "拾い転送_副資材";
inline constexpr std::string_view Takeoff_Chosen_Query = "拾い転送_データ転記";
inline constexpr std::string_view Takeoff_Totals_Query = "拾い転送_データ転記_追加";
inline constexpr std::string_view Takeoff_Totals_Add_Query = "拾い転送_データ転記Add";
// The select text of a stored query of the take-off, by name (SQLite text; names in either width).
std::string Takeoff_Query_Text(std::string_view query);

// Makes in the open Data.mdb what it lacks of the take-off's first set of objects: the eleven tables
// (拾い転送_Base in its first 66 columns), the column 転送名称 of Spec_補強名称 with its values by row position,
// the rows of every conversion table that is empty, and the four stored queries. Runs in the caller's
// transaction. An object that is there already is neither made again nor changed; its name is returned.
std::vector<std::string> Data_Up_13(db::Connection& con);

// Gives an open Data.mdb every take-off object of the current data version it lacks, in one transaction:
// what Data_Up_13 makes, the tables, column and query that later versions added, and, in the tables it
// fills, the later renames and shape rows. The data version is not touched. Returns the objects found.
// An error leaves the file as it was.
std::vector<std::string> Takeoff_Objects_Complete(db::Connection& con);

}  // namespace mrx6
