// The item development values: the values the per-item development settings row (Data_角_展開設定) stores,
// the seam allowances, ears, flange cuts, plate takings and the square-to-round set. The item
// classification sets them from the entry form and the development settings, the item load restores them,
// the development window edits them and the development reads them; the row writer in mrx6/entry stores
// them. The development sits above the entry, so the values live here, in the lowest library, and the
// development reads them without the entry's headers (FG_Siro is in pass_state.h, the straight lengths
// TyokuSun_W1-W4 in spec_refresh.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

extern double HazeSiro_S, HazeSiro_W, UchiHazeSiro_S, UchiHazeSiro_W;
extern double HazeSiro_S_Org, HazeSiro_W_Org, UchiHazeSiro_S_Org, UchiHazeSiro_W_Org;
extern std::array<int16_t, 3> Mimi_Set;  // elements 1 (S) and 2 (W)
extern std::array<int16_t, 3> FG_Cut;    // elements 1 (S) and 2 (W)
extern double TumaHazeSiro_S, TumaHazeSiro_W;
extern int16_t Rakka_Haze;
extern double BoxHazeSiro_S, BoxHazeSiro_W, TunagiHazeSiro_S, TunagiHazeSiro_W;
extern int16_t Teisyaku_Itadori, Kigu_Itadori, Jingasa_Itadori, BLBox_Itadori, Hopper2Mai_Pattern;
extern int16_t Maru_Bun;
extern double Maru_Haze_TY;
// The end-plate split the development run of the item took where the item chose none (1 whole, 2 in
// two; 0 where the item chose one, and before a run of this item): the run's own, replaced at each run
// and at each new item, and read by no run, so a later run with other sizes decides again. The item's
// settings row stores it for an item without a chosen split, as the split its plates were cut in.
extern int16_t Tenkai_TumaIta_Split;
// The shape of the last development run (it can belong to an earlier item).
extern std::string Tenkai_Shape;
struct KakuMaru_Set_Type {
  double Haze_S = 0, Haze_W = 0, Arc_Haze = 0;
  // A transition is taken in at least one plate, and a stored 0 loads as 1: starting from 1 keeps an
  // item that never was a transition the same through saving and loading.
  int16_t Itadori = 1;
  double Nipple_Siro = 0, Unused = 0, Bore_Minus = 0, Nipple_Overlap = 0, Nipple_Hosei = 0;
};
extern KakuMaru_Set_Type KakuMaru_Set;

void Reset_Tenkai_Setting_State();

}  // namespace mrx6
