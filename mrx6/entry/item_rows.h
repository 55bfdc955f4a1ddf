// The part rows of a square item, each table one row writer keyed by the item's 入力ＩＤ: sizes
// (Data_角_ｻｲｽﾞ), connection ends (Data_角_接続口), top/bottom settings (Data_角_天平地平), steel pieces
// (Data_角_補強), area (Data_角_㎡数) and openings (Data_角_開口). Each writer adds its rows by column
// position, so the column order of these tables (data_schema.cpp) is part of the format; the tables
// below give the order for the writers and for the item loader that reads the rows back.
//
// The *_Save writers write into Data.mdb under Nyuryoku_ID; the *_Write forms take the database and
// the key, so the 3D hand-over writes the same rows into 3DData.mdb. All write inside the caller's
// transaction and throw on any failure (a failed AddNew included), so nothing lands on another row.
#pragma once
#include <cstdint>
#include <string_view>

#include "mrx6/common/figure_state.h"  // Item_Size
#include "mrx6/common/item.h"
#include "mrx6/entry/spec_id_resolve.h"

namespace db {
class Connection;
}

namespace mrx6 {

// Data_角_ｻｲｽﾞ: column position -> slot of the item's sizes, positions 1-52 (position 0 is 入力ＩＤ).
// Position 52, Sita2, is written by its name.
struct Size_Column {
  std::string_view name;
  int slot;
};
inline constexpr Size_Column Size_Row_Columns[] = {
    {"W1", 0},     {"H1", 1},      {"L1", 12},     {"W2", 2},      {"H2", 3},      {"L2", 13},     {"W3", 4},
    {"H3", 5},     {"L3", 14},     {"W4", 6},      {"H4", 7},      {"L4", 15},     {"R1", 16},     {"R2", 17},
    {"R3", 18},    {"R4", 19},     {"R5", 20},     {"R6", 21},     {"R7", 22},     {"R8", 23},     {"R9", 24},
    {"R10", 25},   {"R11", 26},    {"R12", 27},    {"F1", 8},      {"F2", 9},      {"F3", 10},     {"F4", 11},
    {"S1", 28},    {"S2", 29},     {"S3", 30},     {"C1", 31},     {"C2", 32},     {"C3", 33},     {"C4", 34},
    {"C5", 35},    {"C6", 36},     {"C7", 37},     {"Sita1", 38},  {"Up", 40},     {"R1_Max", 49}, {"R2_Max", 50},
    {"SitaR1", 41}, {"SitaR2", 42}, {"SitaR3", 43}, {"SitaR4", 44}, {"SitaR5", 45}, {"SitaR6", 46}, {"SitaR7", 47},
    {"SitaR8", 48}, {"Sin_Fure", 51}, {"Sita2", 39},
};

// Data_角_接続口: end n (1-4) at positions 4n-3 .. 4n: 工法ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, 閉止板.
inline constexpr int Setu_Row_Position(int end, int field) { return 4 * (end - 1) + 1 + field; }
// Data_角_天平地平: end n (1-4) setting id at 2n-1 and value at 2n; 天板UP（1..3） at 9-11, 地板UP（1..3） at
// 12-14, then 天板UP（4） and 地板UP（4） (15, 16) written by name.
inline constexpr int Tenchi_Row_Setting(int end) { return 2 * end - 1; }

void Size_Row_Save(const Item_Size& sizes);
// The connection ends of the ids registration resolved.
void Setu_Row_Save(const Spec_ID_Set& ids);
// The top/bottom settings and offsets of `item`.
void Tenchi_Row_Save(const Item& item);
void Tenchi_Row_Save_CAD();
// One row per steel piece of the item's figure, `quantity` items' worth, with the records' ids.
void Hokyo_Rows_Save(const Item_Steel& steel, const Spec_ID_Set& ids, double quantity);
void Heibei_Row_Save();
void Kaikou_Rows_Save();

// Weight in kg of one steel piece: reinforcement kind, steel-size id and W, H, L in mm.
double Hokyo_Weight(int16_t kind, int16_t size_id, double w, double h, double l);

void Size_Row_Write(db::Connection& con, double id, const Item_Size& sizes);
void Setu_Row_Write(db::Connection& con, double id, const Spec_ID_Set& ids);
void Tenchi_Row_Write(db::Connection& con, double id, const Item& item);
void Kaikou_Rows_Write(db::Connection& con, double id);

}  // namespace mrx6
