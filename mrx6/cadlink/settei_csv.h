// 設定CSV.mdb: the site's mapping of CSV link files (shape ids, material, seam and method words) to the
// program's member codes, and the column settings of the CSV outputs. A fresh home folder gets one with
// empty mapping tables and the program's joint methods; every other row is the site's own data.
#pragma once
#include <filesystem>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

inline constexpr const char* SetteiCSV_Name = "設定CSV.mdb";
// CSV_形状名 holds CSVID, ID and 23 more columns used by their place: the positions of the dimensions.
inline constexpr int SetteiCSV_Shape_Columns = 25;

extern db::Connection SetteiCSV_Con;

std::filesystem::path SetteiCSV_Path();
// The tables of a new 設定CSV.mdb, in creation order (Spec_工法 is copied from Data.mdb apart).
std::vector<db::TableDef> SetteiCSV_Defs();
// "Open" (exact): makes 設定CSV.mdb when the home folder has none, opens it with the suite's database
// password and sets SetteiCSV_Opened -1, or 0 when it cannot be opened; no message. "Close" closes it
// (nothing when not open). Other words do nothing.
void SetteiCSV_OpenClose(const std::string& mode);

void Reset_SetteiCSV_State();

}  // namespace mrx6
