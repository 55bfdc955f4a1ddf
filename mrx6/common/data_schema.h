// The tables of the job database Data.mdb and of the 3D hand-over database 3DData.mdb, in column order,
// with the rows a new database starts with. This is the one place where their shape is written down:
// later modules add their tables and columns here. Column order is part of the format (rows are read
// and written by position in places), so a column is only ever appended at the end of its table.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

// The data version this program writes into a new Data.mdb and brings version 27 up to.
inline constexpr int16_t DataMdb_Version = 28;
// The oldest data version the program opens.
inline constexpr int16_t DataMdb_Version_Min = 27;

// Shape rows the step from data version 27 to 28 adds to the square shape table, in this order.
struct Shape_Row {
  int16_t id;
  const char* name;
};
inline constexpr Shape_Row Upgrade28_Shapes[] = {
    {161, "内共板面指定"},
    {162, "ﾄﾞﾚﾝﾊﾟﾝ"},
    {163, "厨房ﾌｰﾄﾞ"},
    {164, "ﾊﾟﾈﾙ"},
};

// Fixed row counts of the 仕様 tables.
inline constexpr int Spec_Set_Rows = 20;   // the seven tables of spec sets
inline constexpr int Spec_Slit_Rows = 6;   // 仕様_定尺設定
inline constexpr int Spec_Heibei_Rows = 13;  // 仕様_㎡係数

const std::vector<db::TableDef>& DataMdb_Tables();
// 3DData.mdb holds the square-item tables of Data.mdb with the same columns.
const std::vector<db::TableDef>& Data3D_Tables();

// Creates a new database file with its tables and starting rows. The file is built under a temporary
// name beside it and moved into place only when complete, so a failure leaves no half-made database;
// an existing file is an error and is not touched.
void DataMdb_Create(const std::filesystem::path& file);
// Adds to an open Data.mdb the tables and columns of the report's date choice and of the round and block
// item rows that a database made by an earlier version lacks (new columns at the end of their tables).
void DataMdb_Complete(db::Connection& con);
void Data3D_Create(const std::filesystem::path& file);

}  // namespace mrx6
