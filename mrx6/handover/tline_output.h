// The straight-duct line data: the transfer form's "直管ラインデータ作成" hands the current job's
// standard-length straight ducts (定尺) to the shop's straight-duct line as 直管.dat in the home folder,
// 256-byte records sorted by thickness, seam kind, joint class and item number, and prints the shearing
// list the line's operators cut by.
//
// The ducts are collected through the work table 直管データ_転送 of Data.mdb. Every duct is checked
// before the old file is touched: more than 1,001 ducts, or a size or count beyond what a record's
// 16-bit field holds, refuses the run with a message naming the item, and the last 直管.dat stays.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace mrx6 {

// One record of 直管.dat as the line reads it.
struct TLine_Rec {
  std::string site;  // 現場名
  std::string item;  // 単品番号1 & "-" & 単品番号2
  int16_t W = 0, H = 0, L = 0, thickness = 0, method_s = 0, method_e = 0, seam = 0, itatori = 0, quantity = 0,
          material = 0;
};
// What the shearing list adds up per record.
struct TLine_Calc_Rec {
  double haze_s = 0, haze_w = 0, area = 0, method_class = 0;
};

inline constexpr int TLine_Slots = 1001;
inline constexpr int TLine_Rec_Bytes = 256;

extern std::vector<TLine_Rec> TLine_Recs;
extern std::vector<TLine_Calc_Rec> TLine_Calc;
extern int16_t TLine_Count;
// The shearing list as last printed, one picture a page.
extern std::vector<vb::Picture> TLine_Pages;

// The whole run: collect, check, write 直管.dat, tell the user and print the list.
void TLine_Output();
// Fills the work table, TLine_Recs, TLine_Calc and TLine_Count from the current job. False when a duct
// cannot go into a record (the user was told which).
bool TLine_Data_Make();
// The 256-byte image of one record.
std::string TLine_Record_Bytes(const TLine_Rec& r);
// The shearing list from TLine_Recs, TLine_Calc and TLine_Count into TLine_Pages, then printed.
void TLine_List_Print();
// Prints `text` at column x, line y (character cells of 120 × 240 twips) of the current page.
void TLine_PrintAt(int32_t x, int32_t y, const std::string& text);

// The code tables of the line: joint method code of an end's 工法ID (1 共板, 2 FG, 3 メッツ; 0 for an id
// the line does not know, which goes as 共板 with the method warning), the class of two codes, the
// plate-taking code of 定尺板取り and the material code of ﾀﾞｸﾄ材質ＩＤ (0: none).
int16_t TLine_Method_Code(double method_id);
int16_t TLine_Method_Class(int16_t s, int16_t e);
int16_t TLine_Itatori_Code(double itatori);
int16_t TLine_Material_Code(double material_id);
// The plate factor of the shearing length of a plate-taking code: 0 for a code outside 1-4.
int16_t TLine_Plate_Factor(int16_t code);

void Reset_TLine_State();

}  // namespace mrx6
