// The CSV lists of the main menu's CSV button: which columns CSVIta.csv (square-duct items) and
// CSVSheet.csv (Ruza's NC sheets) carry, in which order and under which header, as 設定CSV.mdb keeps them
// (tables CSVパス, CSV_Ita, CSV_Sheet, rows by column position), the in-memory column lists the settings
// forms change in place and the outputs read as they stand, and the rules that turn a list into lines.
//
// A value holding a comma, a double quote or a line break is quoted as RFC 4180 does, so that every line
// has exactly the columns of its header; every other value is written as it is.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Connection;
}

namespace mrx6 {

struct CSV_Col_Rec {
  double Data_No = 0;  // 0-based ordinal of the source column; 0 marks an empty slot
  int16_t Col_Out = 0;  // -1 written, 0 not
  std::string Col_Name, Col_Text, Col_Kind;
};

inline constexpr int CSV_List_Slots = 101;
using CSV_Col_List = std::array<CSV_Col_Rec, CSV_List_Slots>;

extern CSV_Col_List CSV_Ita_List, CSV_Sheet_List;
extern double CSV_Ita_Count, CSV_Sheet_Count;
// The folder both files go into.
extern std::string CSV_OutFolder;
// The second folder text of CSVパス, read and kept; no output uses it.
extern std::string CSV_OutFolder2;

// The menu's CSV button: 設定CSV.mdb opened, the folder and both lists loaded, closed again, the default
// folder made. "設定CSV.mdbファイルがありません" (title "ファイルエラー") when it cannot be opened.
void CSV_Start();
void CSV_Path_Load();
// Mode 0 loads the table into its list, 1 saves the list into the table (in one transaction: a failure
// leaves the table as it was and is a db::Error), other modes nothing. On the open 設定CSV.mdb.
void CSV_Ita_LoadSave(int16_t mode);
void CSV_Sheet_LoadSave(int16_t mode);
// <home>/CSV, made when missing.
void CSV_Folder_Make();
std::filesystem::path CSV_Default_Folder();

// The header line: the names of the written entries joined by ",".
std::string CSV_Header_Line(const CSV_Col_List& list);
// A value line: the field of every written entry, joined by ","; an empty value keeps its place.
std::string CSV_Value_Line(const CSV_Col_List& list, const std::function<std::string(const CSV_Col_Rec&)>& value);
// A field as it goes into the file: quoted (inner quotes doubled) only when it holds a comma, a double
// quote, a CR or an LF.
std::string CSV_Field(std::string_view value);
// Moves the entry at s to position t (0-based) of the first n entries: up when t < s, down when t > s;
// t = s or t = -1 changes nothing.
void CSV_Move_Entry(CSV_Col_List& list, int n, int s, int t);
// Writes the lines into CSV_OutFolder/<name> in CP932 with CR LF, the folder made when missing, through a
// temporary file; a FileError when it cannot be written (the old file then stays).
void CSV_File_Write(const std::string& name, const std::vector<std::string>& lines);

// The rows a new 設定CSV.mdb offers in CSV_Ita and CSV_Sheet, by the ordinals of the item, size and
// sheet queries.
void CSV_Default_Rows(db::Connection& con);

void Reset_CSV_Settings_State();

}  // namespace mrx6
