// The round-duct settings of 展開Data.mdb: seam allowances by material, seam kind and thickness with the
// single settings of round ducts (丸ダクト設定), and how their overlap seams are cut (丸ダクトカット設定).
// The largest sizes by thickness are RoundMax_Size and the elbow input MaruInput_Pattern
// (development_state.h), which the entry side reads.
#pragma once
#include <cstdint>
#include <array>
#include <string>

#include "mrx6/development/settings/set_frame.h"

namespace mrx6 {

// Seam allowances by (side, row, thickness column): side 1 S, 2 W; rows 2m-1 接合ﾊｾﾞ and 2m 繋ぎﾊｾﾞ of
// material m (1 亜鉛鉄板, 2 SUS, 3 塩ビ両面, 4 鋼板); rows 8+2m-1 取出し口ﾊｾﾞ of T pipes and 8+2m of Y pipes,
// side 1 only. Other places stay 0.
extern std::array<std::array<Thickness_Row, 17>, 8> Maru_HazeSiro;

// The single settings of round ducts (row 1 of 丸ダクト設定).
struct Maru_Duct_Values {
  int16_t 接合部カット = 0;
  std::array<double, 7> 切幅{};         // one-stroke cut widths by thickness index 1-6
  int16_t 重ねシロ線 = 0;                // overlap-allowance line: 0 marked, 1 not
  int16_t R_RTﾊｾﾞ形式 = 0;              // seam shape of R and RT pipes: 0 pattern A, 1 B
  double T管開口補正ｻｲｽﾞ = 0;
  double Y管開口補正ｻｲｽﾞ = 0;
  double 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定 = 0;           // 0 none, 1 centre line, 2 both, 3 joint line
  double 丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ = 0;           // 0 pattern A, 1 B
  double 丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定 = 0;     // 0 pattern A, 1 B
};
extern Maru_Duct_Values Maru_Duct;
// The round-duct marking lines as the developments read them: the whole part of 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定.
extern int16_t Maru_Marking_Mode;
void TenkaiSet_MaruDuct(const std::string& mode);

// The cut settings of straight parts, elbow centres and oval fittings (row 1 of 丸ダクトカット設定); how
// round elbows are entered is MaruInput_Pattern.
struct Maru_Cut_Values {
  int16_t 重ねシロハゼカットパターン = 0;
  int16_t 重ねシロVカット_W = 0;
  int16_t 重ねシロVカット_H = 0;
  int16_t 重ねシロコーナーカットS_W = 0;
  int16_t 重ねシロコーナーカットW_W = 0;
  int16_t センターカットパターン = 0;
  int16_t センターカットVカット_W = 0;
  int16_t センターカットVカット_H = 0;
  int16_t オーバル板取りパターン = 0;  // 1 one plate, 2 two plates
};
extern Maru_Cut_Values Maru_Cut;

// The cut of a bent part's overlap allowance on one side. The V cut and the upper limits are one setting
// each: loading puts them into every side, the dialog and the developments use those of side 1.
struct Maru_RCut_Rec {
  int16_t カットパターン = 0;
  int16_t Vカット_W = 0;
  int16_t Vカット_H = 0;
  std::array<int16_t, 3> コーナーカットW{};  // size bands 1 and 2
  std::array<double, 3> 上限サイズ{};        // rows 1 and 2; row 1 ends size band 1
};
// Sides 1 S側上, 2 S側下, 3 W側上, 4 W側下 (0 unused).
extern std::array<Maru_RCut_Rec, 5> Maru_RCut;
void TenkaiSet_MaruCut(const std::string& mode);

void Reset_Tenkai_Round_Settings_State();

}  // namespace mrx6
