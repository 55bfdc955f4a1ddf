// The per-item development settings row (Data_角_展開設定): the same columns, order, sources and
// round-shape branches in Data.mdb (TenkaiSetting_Save, after an item's part rows) and in 3DData.mdb
// (the 3D hand-over). The settings below are the item development values: the item classification
// (mrx6/development/core/classify.h) sets them from the entry form and the development settings, the
// item load restores them and the development window edits them; the row writer and the item load sit
// below the development, so they live here (FG_Siro is in pass_state.h, the straight lengths
// TyokuSun_W1-W4 in spec_refresh.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_frame_state.h"

namespace db {
class Connection;
}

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

// Adds the development settings row of the current item under `id`.
void Tenkai_Setting_Write(db::Connection& con, double id);
// Adds the row for Nyuryoku_ID to Data.mdb.
void TenkaiSetting_Save();
// Every value the row stores back to its state before any classification (the joint texts of FG_Siro
// stay), so that a classification that fills only empty values starts from nothing.
void Item_Development_Values_Clear();

void Reset_Tenkai_Setting_State();

}  // namespace mrx6
