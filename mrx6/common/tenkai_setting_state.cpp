/*
 * Defines one shared set of item development values as plain globals and puts them all back to
 * their starting values in one call. A value added here needs its own line in the reset, or it
 * keeps what the last item left.
 */
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

double HazeSiro_S = 0, HazeSiro_W = 0, UchiHazeSiro_S = 0, UchiHazeSiro_W = 0;
double HazeSiro_S_Org = 0, HazeSiro_W_Org = 0, UchiHazeSiro_S_Org = 0, UchiHazeSiro_W_Org = 0;
std::array<int16_t, 3> Mimi_Set{};
std::array<int16_t, 3> FG_Cut{};
double TumaHazeSiro_S = 0, TumaHazeSiro_W = 0;
int16_t Rakka_Haze = 0;
double BoxHazeSiro_S = 0, BoxHazeSiro_W = 0, TunagiHazeSiro_S = 0, TunagiHazeSiro_W = 0;
int16_t Teisyaku_Itadori = 0, Kigu_Itadori = 0, Jingasa_Itadori = 0, BLBox_Itadori = 0,
        Hopper2Mai_Pattern = 0;
int16_t Maru_Bun = 0;
int16_t Tenkai_TumaIta_Split = 0;
double Maru_Haze_TY = 0;
std::string Tenkai_Shape;
KakuMaru_Set_Type KakuMaru_Set;

void Reset_Tenkai_Setting_State() {
  HazeSiro_S = HazeSiro_W = UchiHazeSiro_S = UchiHazeSiro_W = 0;
  HazeSiro_S_Org = HazeSiro_W_Org = UchiHazeSiro_S_Org = UchiHazeSiro_W_Org = 0;
  Mimi_Set = {};
  FG_Cut = {};
  TumaHazeSiro_S = TumaHazeSiro_W = 0;
  Rakka_Haze = 0;
  BoxHazeSiro_S = BoxHazeSiro_W = TunagiHazeSiro_S = TunagiHazeSiro_W = 0;
  Teisyaku_Itadori = Kigu_Itadori = Jingasa_Itadori = BLBox_Itadori = Hopper2Mai_Pattern = 0;
  Maru_Bun = 0;
  Tenkai_TumaIta_Split = 0;
  Maru_Haze_TY = 0;
  Tenkai_Shape.clear();
  // Assigning a fresh object restores the member defaults, so Itadori goes back to 1 while the
  // seam and nipple sizes go to 0.
  KakuMaru_Set = {};
}

}  // namespace mrx6
