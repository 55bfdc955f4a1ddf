#include "mrx6/common/development_state.h"

namespace mrx6 {

std::array<std::string, 5> Tenkai_Setu_Names;

void Reset_Development_State() { Tenkai_Setu_Names = {}; }

std::array<double, 70> Tenkai_Size{};
int16_t MaruInput_Pattern = 1;
int16_t Tuma_BunSu = 0;
std::array<double, 2> Tuma_Split_Len{};

void Reset_Development_Input_State() {
  Tenkai_Size.fill(0);
  MaruInput_Pattern = 1;
  Tuma_BunSu = 0;
  Tuma_Split_Len = {};
}

}  // namespace mrx6
