// The two data folders of the run: where Data.mdb and 展開Data.mdb lie, and their record DataInf.txt as
// it stands in memory. The main menu reads and writes the file; the openings of the databases put the
// folders they opened into the record.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace mrx6 {

// Each field of DataInf.txt is 200 bytes on file; in memory a text of 200 characters.
inline constexpr int32_t DataInf_Field_Len = 200;
inline constexpr int32_t DataInf_Rec_Len = 2 * DataInf_Field_Len;

struct DataInf_Type {
  std::string Data_Path;    // folder of Data.mdb, left-aligned, blank-padded
  std::string Tenkai_Path;  // folder of 展開Data.mdb, left-aligned, blank-padded
};
extern DataInf_Type DataInf_Rec;

extern std::string Data_Folder;    // folder of Data.mdb
extern std::string Data_DBName;    // "Data.mdb"
extern std::string Tenkai_Folder;  // folder of 展開Data.mdb
extern std::string Tenkai_DBName;  // "展開Data.mdb"

// A record field: the text left-aligned and padded with blanks to 200 characters (longer text is kept
// whole; the file write decides what fits).
std::string DataInf_Field(std::string_view text);

// Whether DataInf.txt can hold the folder: CP932 text of at most 200 bytes, the record's field width
// that Ruza's support report reads too. Another folder is refused when it is chosen, never cut.
bool DataInf_Holds(std::string_view folder);
// The message of a chosen folder the record cannot hold.
std::string DataInf_Too_Long_Text(std::string_view folder);

// <home>/Data/Main and <home>/TenkaiData/Main.
std::string Default_Data_Folder();
std::string Default_Tenkai_Folder();

// MRX6.lock in a data folder: the lock an MRX6 holds while it has the folder, which every program that
// writes the folder's Data.mdb honours.
std::filesystem::path Data_Folder_Lock_Path(const std::filesystem::path& folder);

// 板ｻｲｽﾞ.dat in the program folder: the sheet sizes handed to the nesting program, written again from
// 切断板ｻｲｽﾞ設定 when it is missing.
std::filesystem::path ItaSize_Dat_Path();

// The last folder name of a path, as the main menu shows it: the text after the last separator, empty
// when the path ends in one or holds none.
std::string Folder_LastName(std::string_view folder);

void Reset_Data_Folders_State();

}  // namespace mrx6
