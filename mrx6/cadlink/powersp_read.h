// The POWER-SP link database: an Access file whose table LINKBUZAI already has the CAD-link layout. It is
// read through mdbtools' mdb-export (the table as CSV) in a child process; a SQLite file holding LINKBUZAI
// (a converted export) is read directly. Rows are copied column by column by position into LINKBUZAI of
// BUZAI.MDB, after the source was opened and its layout checked.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace mrx6 {

inline constexpr const char* PowerSP_Soft = "POWERSP";
inline constexpr const char* PowerSP_Layout_Error = "POWER-SPリンクファイルの形式が違います。";
inline constexpr const char* PowerSP_Export_Program = "mdb-export";
// When mdb-export cannot be started an Access file cannot be read at all: the message names the program
// and its package, in the user's language, instead of saying the file is missing.
inline constexpr const char* PowerSP_No_Export_Program = "CADLinkファイルを読むプログラム mdb-export（mdbtools）がありません。";
inline constexpr const char* PowerSP_No_Export_Program_English =
    "The program mdb-export (mdbtools) that reads the CAD-link file is not installed.";

// A source table: its column names and its rows, each value as the source gave it (an exported cell is
// text, an empty one Null).
struct PowerSP_Table {
  std::vector<std::string> columns;
  std::vector<std::vector<db::Value>> rows;
};

// The CSV that mdb-export writes: a header line of column names, then one record a line; a quoted field
// may hold commas, line ends and doubled quotes. nullopt for a quote that is never closed or no header.
std::optional<PowerSP_Table> MdbExport_Parse(std::string_view csv);
// Whether the columns are the CAD-link layout: 175 or 176 of them, Open_hole_Info_A01 at 36 and
// Open_hole_Size_C10 at 105.
bool PowerSP_Layout_Ok(const std::vector<std::string>& columns);

// One run over CADLink_FileName.
void PowerSP_Read();

}  // namespace mrx6
