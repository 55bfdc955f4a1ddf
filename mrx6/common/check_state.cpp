/*
 * Defines the check texts and size values as plain globals, with two separate resets that each put
 * their own group back to its starting values.
 */
#include "mrx6/common/check_state.h"

namespace mrx6 {

std::string MRX_Reason;
std::string Tenkai_NG_Text;

void Reset_Check_State() {
  MRX_Reason.clear();
  Tenkai_NG_Text.clear();
}

std::array<double, 3> MaxSize_List{};
std::array<double, 4> Leg_MaxSize{};
std::array<double, 4>& EndSize_List = Leg_MaxSize;
int32_t Haze_CheckLen = 9999;
int16_t Haze_CheckLenKind = 0;
std::array<double, 2> Bunkatu_Len{};
int16_t Bunkatu_Enable = 0, YokoHo_Enable = 0, TateHo_Enable = 0;
double YokoHo_Span = 0;
double TateHo_Count = 0;
std::vector<double> TateHo_Len;

void Reset_Check_Values_State() {
  MaxSize_List = {};
  // EndSize_List needs no line of its own: it is a reference to this array and is zeroed with it.
  Leg_MaxSize = {};
  Haze_CheckLen = 9999;
  Haze_CheckLenKind = 0;
  Bunkatu_Len = {};
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
  YokoHo_Span = 0;
  TateHo_Count = 0;
  TateHo_Len.clear();
}

}  // namespace mrx6
