// The CSV link file: a header line, then one member a line up to the first empty line. A line names its
// shape by a numeric id and its material, seam and methods by words that 設定CSV.mdb maps; the shape's row
// there says which field holds which dimension. The core below splits and checks lines and fills a member
// from a line and its mapping; the run (CSVLink_Read) reads the file, asks 設定CSV.mdb and writes the rows.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/cadlink/link_table.h"

namespace mrx6 {

inline constexpr int CSVLink_Max_Fields = 101;  // fields 0 to 100
inline constexpr int CSVLink_Field_Base = 21;   // position p is field 21 + p; field 21 reads 0
inline constexpr int CSVLink_Rise_Place = 23;   // the shape row's place of the rise value

// One member line: its line number in the file (the header is line 1) and its fields, or why it cannot be
// read (the member is then refused with that text).
struct CSVLink_Line {
  int line = 0;
  std::vector<std::string> fields;
  std::string error;
};
// The member lines of a file: a UTF-8 byte-order mark is skipped, the header dropped, reading stops at the
// first empty line; each line is CP932 text split by the usual CSV rules (quoted fields may hold commas,
// doubled quotes stand for one).
std::vector<CSVLink_Line> CSVLink_Lines(std::string_view bytes);
// One line's fields; nullopt for a quote that is never closed.
std::optional<std::vector<std::string>> CSVLink_Split(std::string_view line);

// What 設定CSV.mdb gives for a line: the member code, material, thickness, seam, the two method ids, and
// the shape row's columns by place (positions at 4-14, 17, 23, 24).
struct CSVLink_Mapping {
  double code = 0, material = 0, thickness = 0, seam = 0, method1 = 0, method2 = 0;
  std::array<double, 25> places{};
};

// One member as LinkBuzai_AddRow writes it.
struct CSVLink_Member {
  CADLink_Data_Rec data;
  CADLink_Size_Rec size;
  std::array<double, 5> fure_fg{}, fure_size{}, agari_fg{}, agari_size{};
};
// The member of a line: without a mapping member code 0; a position beyond the fields, a dimension that
// is no number or one below 0 (the rise excepted) refuses the member (code 0) and gives the reason.
CSVLink_Member CSVLink_Fill(const std::vector<std::string>& fields, const std::optional<CSVLink_Mapping>& map,
                            std::string& error);

// One run over CADLink_FileName.
void CSVLink_Read();

}  // namespace mrx6
