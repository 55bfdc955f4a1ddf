// The seam and size settings of the development: the seam margins per material, seam kind and side, the
// notch sizes cut out of seam margins, and the corrections added to duct sizes, cut widths and the L sizes
// of R-pipe end plates. Each table is loaded at every opening of 展開Data.mdb and written back whole by
// its dialog; the developments read only these copies.
#pragma once
#include <cstdint>
#include <array>
#include <string>

#include "mrx6/development/settings/set_frame.h"

namespace mrx6 {

// Seam margins: [material 1-4][seam class 1-9][side 1 = S, 2 = W], each a row of the eight thickness
// values (index 0 unused throughout). Seam classes: ボタンパンチ straight / bent, 三井ハゼ straight /
// bent, spot welding, welding, inner seam, ドテハゼ, spare.
using HazeSiro_Sides = std::array<Thickness_Row, 3>;
extern std::array<std::array<HazeSiro_Sides, 10>, 5> HazeSiro_Table;

// One side of the seam-cut sizes (mm), as the columns of ﾊｾﾞｶｯﾄ設定 stand. Flags are -1 on, 0 off.
struct HazeCut_Rec {
  double Vノッチ_ha1 = 0;
  double Vノッチ_ha2 = 0;
  double コーナーカット_ha1 = 0;
  double コーナーカット_ha2 = 0;
  double 勾配カット_ha1 = 0;
  int16_t 勾配斜めカット = 0;
  double 勾配斜めカット_控え角度 = 0;
  double 円弧勾配カット_ha1 = 0;
  double 折線Ｖノッチ_ha1 = 0;
  double 折線Ｖノッチ_ha2 = 0;
  int16_t 落ち防止カット = 0;
  int16_t 落ち防止カット_箇所 = 0;
  double 落ち防止カット_ha1 = 0;
  double 落ち防止カット_ha2 = 0;
  double 落ち防止カット_ha3 = 0;
  double ﾊｾﾞ抜きｶｯﾄ_ha1 = 0;
  double ﾊｾﾞ抜きｶｯﾄ_ha2 = 0;
  int16_t ハゼ回避カット = 0;
  double ハゼ回避カット_ha1 = 0;
  double ハゼ回避カット_ha2 = 0;
  double Vノッチハゼ0_ha1 = 0;
  double Vノッチハゼ0_ha2 = 0;
  double 短管かぶせシロ = 0;      // read, never written by the program
  double KNカット上限サイズ = 0;  // read, never written by the program
};
// Index 1 = S side, 2 = W side (0 unused).
extern std::array<HazeCut_Rec, 3> HazeCut_Table;
// Where the seam width is 0: 0 = the V notch is cut ("カットする"), 1 = not cut ("カットしない").
extern int16_t HazeCut_ZeroCut;

// Duct-size corrections, added to the duct size of a developed plate: [table 1 = ボタンパンチ, 2 = 三井ハゼ]
// then the shape group and the side or plate, each a row of the eight thickness values.
// Straight ducts, group 1-6: 4枚取り (S, W), L型 (S, W), コ型 (天板, 地板), コ型 (左板, 右板),
// 1枚取り (天板, 地板), 1枚取り (左板, 右板).
extern std::array<std::array<std::array<Thickness_Row, 3>, 7>, 3> SizeHosei_Tyokkan;
// Boxes (ハゴイタ included), kind 1-3: 6面, 5面, BL; side S, W.
extern std::array<std::array<std::array<Thickness_Row, 3>, 4>, 3> SizeHosei_Box;
// 器具短管, other shapes and hoppers in two plates; side S, W.
extern std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_KiguTan;
extern std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_Etc;
extern std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_Hopper;

// Cut-width corrections by thickness number 1-7 (0.5, 0.6, 0.8, 1.0, 1.2, 1.6; 7 repeats 1.6): ordinary
// cuts and opening cuts, plus outward, over the whole entered size.
extern std::array<double, 8> ItaAtsu_Hosei;
extern std::array<double, 8> ItaAtsu_Hosei_Kaikou;

// L-size corrections of R-pipe end plates: 1 = 内Ｒ, 2 = 外Ｒ.
extern std::array<Thickness_Row, 3> LSun_Hosei;

void TenkaiSet_HazeSiro(const std::string& mode);
void TenkaiSet_HazeCut(const std::string& mode);
void TenkaiSet_SizeHosei(const std::string& mode);
void TenkaiSet_ItaAtsuHosei(const std::string& mode);
void TenkaiSet_LSunHosei(const std::string& mode);

void Reset_Tenkai_Seam_Settings_State();

}  // namespace mrx6
