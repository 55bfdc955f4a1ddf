// The making of the job database Data.mdb and of the 3D hand-over database 3DData.mdb: their tables as
// formats/job_schema.h writes them down for every program, with the rows a new database starts with.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/job_schema.h"
#include "platform/db/connection.h"

namespace mrx6 {

// Fixed row counts of the 仕様 tables.
inline constexpr int Spec_Set_Rows = 20;   // the seven tables of 仕様 sets
inline constexpr int Spec_Slit_Rows = 6;   // 仕様_定尺設定
inline constexpr int Spec_Heibei_Rows = 13;  // 仕様_㎡係数

// Creates a new database file with its tables and starting rows. The file is built under a temporary
// name beside it and moved into place only when complete, so a failure leaves no half-made database;
// an existing file is an error and is not touched.
void DataMdb_Create(const std::filesystem::path& file);
// Adds to an open Data.mdb the tables and columns of the report's date choice and of the round and block
// item rows that a database made by an earlier version lacks (new columns at the end of their tables).
// A round or block item table whose columns stand in another order is made afresh when it is empty; the names
// of those that hold rows are returned, and such a table is left untouched.
std::vector<std::string> DataMdb_Complete(db::Connection& con);
// Whether the table's columns, as far as it has them, stand in the order of the current version.
bool Table_In_Order(db::Connection& con, std::string_view table);
void Data3D_Create(const std::filesystem::path& file);
// The names of the square shapes 0-146 (45 is the unused "空欄") and of the round and secondary shapes
// 1-59 by id, as a new Data.mdb lists them; "" outside.
std::string_view Square_Shape_Name(int id);
std::string_view Secondary_Shape_Name(int id);
// The English name of square shape 0-153 ("" for 0, 45 and 133, and outside).
std::string_view Square_Shape_English(int id);

}  // namespace mrx6
