// The name and length lists of the job database that choice boxes offer and spec sets point into by
// entry number, and the square shape names by shape id. Loaded at every opening of the job database;
// read-only copies for the rest of the run.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// 15 lists of 19 entries (仕様_名称, one column per list, entry i in row i), addressed (n, i) with
// n = 1-15 and i = 1-19; row 0 and column 0 are unused. Rows past the 19th are ignored.
inline constexpr int Siyo_Name_Lists = 15;
inline constexpr int Siyo_Name_Entries = 19;
extern std::array<std::array<std::string, Siyo_Name_Entries + 1>, Siyo_Name_Lists + 1> Siyo_Name_List;

// 4 lists of 20 lengths in mm (仕様_ｻｲｽﾞ), addressed (n, i) with n = 1-4, i = 1-20.
inline constexpr int Siyo_Size_Lists = 4;
inline constexpr int Siyo_Size_Entries = 20;
extern std::array<std::array<double, Siyo_Size_Entries + 1>, Siyo_Size_Lists + 1> Siyo_Size_List;

// Square shape names by 形状名ID 0-300.
inline constexpr int Kei_Name_Max = 300;
extern std::array<std::string, Kei_Name_Max + 1> Kei_Name_List;

// Entry (n, i), or "" / 0 when n or i lies outside its list: entry numbers come from stored sets and
// headers and must never address past a list.
const std::string& Siyo_Name_Entry(int n, int i);
double Siyo_Size_Entry(int n, int i);

void Siyo_NameList_Load();
void Siyo_SizeList_Load();
void Kei_Name_Load();

void Reset_Name_Lists_State();

}  // namespace mrx6
