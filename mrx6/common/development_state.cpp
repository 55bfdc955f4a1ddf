/*
 * Defines development values as three independent groups, each with its own reset that touches no
 * other group.
 */
#include "mrx6/common/development_state.h"

namespace mrx6 {

std::array<std::string, 5> Tenkai_Setu_Names;

void Reset_Tenkai_Names_State() { Tenkai_Setu_Names = {}; }

int16_t MaruInput_Pattern = 1;
std::array<double, 2> TumaLong_Split{};
int16_t Tenkai_Bunkatu_Su = 0;

void Reset_Development_Input_State() {
  // Starts at 1, not 0, and must match the initial value in the definition above, or a reset would
  // differ from a fresh start.
  MaruInput_Pattern = 1;
  TumaLong_Split = {};
  Tenkai_Bunkatu_Su = 0;
}

std::array<double, 5> RoundMax_Size{};
int16_t ItaTori6Men_Haze = 0, ItaTori5Men_Haze = 0;
std::array<int16_t, 2> ItaToriBL_Haze{};
std::array<double, 2> ItaToriBL_Kaesi{};
double Tomo_Heishiban_Kind = 0;
double Heishi_TachiSiro = 0, Heishi_KaeshiSiro = 0, Heishi_FlangeFukashi = 0;
void Reset_Development_Settings_State() {
  RoundMax_Size = {};
  ItaTori6Men_Haze = ItaTori5Men_Haze = 0;
  ItaToriBL_Haze = {};
  ItaToriBL_Kaesi = {};
  Tomo_Heishiban_Kind = 0;
  Heishi_TachiSiro = Heishi_KaeshiSiro = Heishi_FlangeFukashi = 0;
}

}  // namespace mrx6
