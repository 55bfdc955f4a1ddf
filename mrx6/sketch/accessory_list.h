// The accessory list of a square duct item: the steel pieces it carries besides its sheet metal (flange
// angles of its FG-type ends, two flange angles per FG division joint, horizontal reinforcements, the
// vertical reinforcement). The figure procedure of the item's shape builds the list while it draws;
// registration stores one reinforcement row per entry 0 to Accessory_Last.
//
// Calling order of a figure: Accessory_Clear; set Accessory_Extra; Accessory_FG_Count = FG_End_Count();
// Accessory_Tate_Count = Tate_Hokyo_Count(); Accessory_Redim; per FG-type end set Accessory_End_W/H and
// Accessory_Dir, Accessory_AddEnd(k) and ++Accessory_Pos (or Accessory_SetEnd / Accessory_PutEnd);
// Accessory_Steel_Max = Angle_Size_Max(); set Accessory_Flag; Accessory_AddDivFG (or, for S管_3分割,
// Accessory_AddS3Joint); set Accessory_Dir and Accessory_AddYoko; Accessory_AddTate.
//
// Accessory_Last counts the entries actually written, not the entries planned: an entry that a figure
// planned but never filled is not stored as a row.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_working_state.h"

namespace mrx6 {

struct Accessory_Rec {
  std::string Name;       // joint method of an FG-type end, "FG", the reinforcement kind or "縦補強"
  std::string Stored;     // Name as the databases hold it (Japanese), whatever language Name is shown in
  double W = 0;           // width, mm
  double H = 0;           // height, mm
  double L = 0;           // length, mm (vertical reinforcement only)
  double Extra = 0;       // the figure's further value for all entries of the item
  std::string Dir;        // "左", "右" or empty
  std::string SteelSize;  // text of the steel-size list
  int16_t Flag = 0;       // yes (-1) or no (0)
  int16_t Count = 0;      // pieces per item, 1 for every entry written
};

extern std::vector<Accessory_Rec> Accessory_List;
// The highest index written (-1 when the item has none) and the index the next addition writes.
extern int16_t Accessory_Last;
// Hokyo_Sizes, the item's division steel that Angle_Size_Max names, is a member of the item's working state
// (mrx6/common/item_working_state.h).
extern int16_t Accessory_Pos;

// Build state, reset by Accessory_Clear.
extern int16_t Accessory_FG_Count;    // FG-type ends
extern int16_t Accessory_Tate_Count;  // 0 or 1
extern int16_t Accessory_Count;       // entries planned
extern double Accessory_End_W;
extern double Accessory_End_H;
extern double Accessory_Extra;
extern std::string Accessory_Dir;
extern std::string Accessory_Steel_Max;  // the largest steel size of the ends
extern int16_t Accessory_Flag;

// Whether a joint method, by its stored name, is FG-type: "FG", "内FG", "相FG", "ﾄﾞﾝ付FG" or "KDFG".
bool Is_FG_Joint(std::string_view joint);
// Whether steel size a is larger than b, by the numbers the sizes are written with ("L-100" is larger
// than "L-40"); sizes written with the same numbers compare as text.
bool Steel_Size_Greater(std::string_view a, std::string_view b);

void Accessory_Clear();
int16_t FG_End_Count();
int16_t Tate_Hokyo_Count();
void Accessory_Redim();
std::string Angle_Size_Max();
void Accessory_AddEnd(int16_t K);
void Accessory_SetEnd(int16_t K, double W, double H, int16_t P);
void Accessory_PutEnd(int16_t K, double W, double H, int16_t& P);
void Accessory_AddDivFG();
void Accessory_AddS3Joint(int16_t K1, int16_t K2);
void Accessory_AddYoko();
void Accessory_AddTate();
// The flange-angle entries of the FG-type ends, each with its end's W and H of the item's sizes, and the
// reinforcements' entries.
void Accessory_Make(const Figure_Item& item);

void Reset_Accessory_State();

}  // namespace mrx6
