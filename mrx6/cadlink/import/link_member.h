// The CAD member being imported: the member record the import run reads from a chosen LINKBUZAI row, its
// dimension part that the size conversion fills, its openings, and the values that live for one run.
// Every per-code rule of the import and the conversion tests CADLink_BuzaiCode, the member code.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// The dimension part of the member record. The members are in the record's own order, the order in which
// the stored-size record and the item's size block are copied member by member; the ones the CAD export
// leaves unnamed are named by their place, after the size-block slot they pair with (U24 pairs with slot 24).
struct Link_Size_Type {
  double WA = 0, HA = 0, WB = 0, HB = 0, WC = 0, HC = 0, WD = 0, HD = 0;
  double Lx = 0, Ly = 0, LX1 = 0, LY1 = 0;
  double La = 0, Lb = 0, Lc = 0, Ld = 0;
  double Ri = 0, Ro = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R7 = 0, R8 = 0;
  double U24 = 0, U25 = 0, U26 = 0, U27 = 0;
  double NA = 0, Nb = 0, SB = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double T1 = 0, T2 = 0, U37 = 0;
  double ra = 0, RA2 = 0, U40 = 0;
  double A1 = 0, A2 = 0, A3 = 0, A4 = 0;
  double U45 = 0, U46 = 0, U47 = 0, U48 = 0;
  double T3 = 0, T4 = 0, U51 = 0;
  double TW = 0, no = 0;
};
// The members in record order, for the copies that walk the record by position.
inline constexpr int Link_Size_Count = 54;
double& Link_Size_At(Link_Size_Type& s, int position);
double Link_Size_At(const Link_Size_Type& s, int position);

// The member record, reset whole before every chosen row.
struct Link_Member_Type {
  double CADLink_BuzaiCode = 0;
  std::string Keitou_Name;
  double Keitou_No = 0;
  double Buzai_Fure_Fg1 = 0, Buzai_Fure_Fg2 = 0, Buzai_Fure_Fg3 = 0;
  double Buzai_Fure_Size1 = 0, Buzai_Fure_Size2 = 0, Buzai_Fure_Size3 = 0;
  double Buzai_Agari_Fg1 = 0, Buzai_Agari_Fg2 = 0, Buzai_Agari_Fg3 = 0;
  double Buzai_Agari_Size1 = 0, Buzai_Agari_Size2 = 0, Buzai_Agari_Size3 = 0;
  // Joint code of ends 1 to 4.
  double Windward_Shape_Fg1 = 0, Windward_Shape_Fg2 = 0, Windward_Shape_Fg3 = 0, Windward_Shape_Fg4 = 0;
  double Board_Thickness = 0;
  Link_Size_Type Link_Size;
  int16_t Fure_Set = 0;
  int16_t Mata_Kind = 0;
  int16_t CADLink_DirFlag = 0;
  int16_t Num = 0;   // quantity
  int16_t Haze = 0;  // seam code
  int16_t Zai = 0;   // material code
};
extern Link_Member_Type Link_Member;
// The member code of the member being imported (the record's own field).
extern double& CADLink_BuzaiCode;
// The dimension part of the member being imported (the record's own field).
extern Link_Size_Type& Link_Size;
// The record as it stood after the first bend of a two-bend conversion.
extern Link_Member_Type Link_Save;

// One CAD opening: kind, rectangle width and height, round diameter (Info A-D), face, X, Y (Size A-C).
struct Link_Hole_Type {
  double Open_hole_Info_A = 0, Open_hole_Info_B = 0, Open_hole_Info_C = 0, Open_hole_Info_D = 0;
  double Open_hole_Size_A = 0, Open_hole_Size_B = 0, Open_hole_Size_C = 0;
};
// Entries 0-8 from the row's openings 01-09; 9 and 10 stay empty.
extern std::array<Link_Hole_Type, 11> Link_Hole;

// The offset direction of an S-pipe member (1 or 0); kept from member to member until a rule sets it.
extern int16_t Link_FureDir;
// The smallest inner radius of the elbow and of the branch radius rule; set at every run's start.
extern double Link_MinR, Link_MinR_Branch;
// The face sizes the opening transfer places openings by, faces 0-6 (width, height).
extern std::array<std::array<double, 2>, 7> Link_FaceSize;

// The standard lengths of the Revit standard-length conversion: pairs 1 and 2 (index 0 unused), each a
// 共板 length and an FG length; filled by the list window's 転送開始 when 変換 is ticked.
struct CADLink_Teisyaku_Pair {
  double 共板 = 0;
  double FG = 0;
};
extern std::array<CADLink_Teisyaku_Pair, 3> CADLink_Teisyaku;

// One line of the seam check list of the run: item numbers 1 and 2, shape, joints of ends 1 and 2,
// thickness, seam and its allowances S and W, the second seam and its allowances, the material (Texts
// 0-12), and the quantity.
struct CADLink_Check_Rec {
  std::array<std::string, 13> Texts;
  int16_t Num = 0;
};
// The seam check list of the last run and its count (entries 0 to count - 1).
extern std::vector<CADLink_Check_Rec> CADLink_CheckList;
extern double CADLink_CheckCount;

// The record, the openings and the run's values back to where the program starts.
void Reset_Link_Member_State();

}  // namespace mrx6
