/*
 * Defines the shared variables for one drawn opening face and returns them to their starting
 * values. Reset_Opening_Face_State restates the initialisers by hand, so a variable added here
 * needs its line there too, or it keeps its old value across a reset.
 */
#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

Kaikou_Size_Rec Kaikou_Size;
int16_t Kaikou_Men_Index = 0;
double Kaikou_Scale = 1;
double Kaikou_Men_W = 0, Kaikou_Men_H = 0;
double Kaikou_Org_X = 0, Kaikou_Org_Y = 0;
double Kaikou_Mark_DX = 0, Kaikou_Mark_DY = 0;
double Kaikou_PicOfs_X = 0, Kaikou_PicOfs_Y = 0;
double Kaikou_Min_Y = 0;
double Kaikou_Men_HCut = 0;
double Kaikou_LeftShift = 0, Kaikou_TopShift = 0;
std::array<int16_t, 2> Hago_FGHeight{};

Kaikou_Edge Hago_EdgeL{}, Hago_EdgeR{};
Kaikou_Edge Hop_EdgeL{}, Hop_EdgeR{};
double Kaikou_EdgeXMin = 0, Kaikou_EdgeXMax = 0;
Kaikou_Erubo_Lengths Kaikou_Erubo_Len;

namespace {

Kaikou_Heisi_Values No_Heisi_Settings() { return {}; }

}  // namespace

// Points at a real function from program start, so a caller needs no null test.
Kaikou_Heisi_Values (*Kaikou_Heisi_Settings)() = No_Heisi_Settings;

void Reset_Opening_Face_State() {
  Kaikou_Size = {};
  Kaikou_Men_Index = 0;
  // 1 is the neutral factor: a 0 would collapse scaled positions and sizes to 0.
  Kaikou_Scale = 1;
  Kaikou_Men_W = Kaikou_Men_H = 0;
  Kaikou_Org_X = Kaikou_Org_Y = 0;
  Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
  Kaikou_PicOfs_X = Kaikou_PicOfs_Y = 0;
  Kaikou_Min_Y = 0;
  Kaikou_Men_HCut = 0;
  Kaikou_LeftShift = Kaikou_TopShift = 0;
  Hago_FGHeight = {};
  Kaikou_Heisi_Settings = No_Heisi_Settings;
  Hago_EdgeL = Hago_EdgeR = Hop_EdgeL = Hop_EdgeR = {};
  Kaikou_EdgeXMin = Kaikou_EdgeXMax = 0;
  Kaikou_Erubo_Len = {};
}

}  // namespace mrx6
