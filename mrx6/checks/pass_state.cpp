/*
 * Holds the globals through which the dispatcher, checks and figures share one pass's verdicts and
 * measurements, with a reset returning those to their starting values.
 */
#include "mrx6/checks/pass_state.h"

namespace mrx6 {

int16_t Input_Error = 0;
int16_t Regist_NG = 0;
int16_t Tenkai_NG = 0;
int16_t MRX_NG = 0;
double R2_Std = 0;

int32_t Guide_Len = 0;
int16_t Tate_Hokyo_Su2 = 0;
double Tate_Hokyo_Len2 = 0;

std::vector<double> Item_Length(2, 0.0);
std::array<double, 4> SKan_Len{};

std::array<FG_Siro_Rec, 5> FG_Siro{};
std::array<double, 5> Metz_Siro{};
std::array<Joint_Rec_Type, 5> Joint_Rec{};
double Buzai_Thickness = 9999;
std::array<double, 41> Print_Sizes{};

void Reset_Pass_State() {
  Input_Error = Regist_NG = Tenkai_NG = MRX_NG = 0;
  R2_Std = 0;
  Guide_Len = Tate_Hokyo_Su2 = 0;
  Tate_Hokyo_Len2 = 0;
  // Restores the element count too: a vector resized since comes back as two zeros.
  Item_Length.assign(2, 0.0);
  SKan_Len = {};
  FG_Siro = {};
  Joint_Rec = {};
  Buzai_Thickness = 9999;
  Print_Sizes = {};
}

}  // namespace mrx6
