// A Rebro member as the link file and its shape row give it, and the geometry that a fixed mapping
// cannot express: derived lengths, radii limited to what the member holds, a quarter turn, offset signs,
// exchanged ends and branches, and the specific or not-transferable member codes, by Rebro shape id.
// Rebro_FureSize / Rebro_FureSize1 give the overall width and height of an offset member; the CAD-link
// import uses them too. Everything works on the record in memory.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

inline constexpr int Rebro_Params = 101;  // Param 0-100; element 0 always reads 0

// The slot map of a shape row (result positions 9 to 38), by the dimension each slot feeds.
enum Rebro_Dim : int {
  RD_WA, RD_HA, RD_La, RD_WB, RD_HB, RD_Lb, RD_WC, RD_HC, RD_Lc, RD_Lx, RD_Ly, RD_LX1, RD_LY1,
  RD_R1, RD_R2, RD_R3, RD_R4, RD_NA, RD_Nb, RD_28, RD_Agari_B, RD_Agari_C, RD_ra, RD_ra2,
  RD_L1, RD_L2, RD_L3, RD_L4, RD_37, RD_38,
  RD_Count
};

struct Rebro_Opening {
  int16_t Kind = 0;  // 1 round, 2 rectangular, 0 none
  double Width = 0, Height = 0, Diameter = 0;
  int16_t Face = 0;  // the program's face number, 0 none
  double X = 0, Y = 0;
  double Add_W = 0, Add_H = 0;  // twice the allowances a and b
};

struct Rebro_Data_Type {
  std::string Shape_ID;
  double Buzai_Code = 0;
  std::string Keitou_Name, Keitou_No;
  double Haze = 0;
  std::string Katte, Form_Code;
  int16_t Buzai_Fure_Fg1 = 0;
  std::array<int16_t, 5> End_Method{};  // 1-4; 0 scratch
  double Board_Thickness = 0;
  std::string Zai_Text;
  int16_t Zai_ID = 0;
  std::array<int16_t, 4> Buzai_Agari_Fg{}, Buzai_Agari_Size{};  // 1-3
  std::array<double, Rebro_Params> Param{};
  double Ri = 0, Ro = 0;
  std::array<int, RD_Count> Slot{};       // element of Param per dimension, 0-100
  std::array<Rebro_Opening, 11> Kaikou{};  // openings 0-10 in file order

  double V(Rebro_Dim d) const { return Param[static_cast<size_t>(Slot[d])]; }
  // A dimension without a slot (0) has nowhere to go: the write is dropped so that element 0 keeps
  // reading 0 for every other dimension mapped to it.
  void Set(Rebro_Dim d, double v) {
    if (Slot[d] > 0) Param[static_cast<size_t>(Slot[d])] = v;
  }
};

// A member that cannot be built from its values: written with `code` and listed.
struct Rebro_Member_Error {
  double code = 0;
  std::string reason;  // the mapping row the member lacks, when that is why
};

// Riser check of the last two-way member with a riser; -1 when its branch widths did not fit.
extern int16_t Riser_SizeErr;
extern double FureSize_W, FureSize_H, FureSize_O1, FureSize_O2;

void Rebro_SizeAdjust(Rebro_Data_Type& d);
void Rebro_FureSize(double W1, double W2, double H1, double H2, double O, double O2, double V);
void Rebro_FureSize1(double A, double B, double X, double V);
void Rebro_Swap(double& a, double& b);

void Reset_Rebro_Geometry_State();

}  // namespace mrx6
