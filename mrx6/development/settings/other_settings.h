// The small development settings tables: the arc division counts, the report defaults, the cutting face,
// the rib setting, the square-metre switches and the fall-prevention seam of variant boxes.
#pragma once
#include <cstdint>
#include <array>
#include <string>

namespace mrx6 {

// One size band of 設定_円弧分割数: arcs of square developments whose diameter is at most 最大サイズ
// are divided into 分割数 parts of a full circle; round ducts of the band into 丸ダクト分割数.
struct EnkoBun_Rec {
  double 最大サイズ = 0;
  int16_t 分割数 = 0;
  double 丸ダクト分割数 = 0;
};
// Bands 1-10 in ascending 最大サイズ (0 unused).
extern std::array<EnkoBun_Rec, 11> EnkoBun_Tbl;

void TenkaiSet_EnkoBun(const std::string& mode);

// The report form's default ticks (印刷初期値): 0-12 the check boxes of the lists and drawings (0 or 1),
// 13 the ㎡ shown, 1 周長 or 2 プラズマ.
extern std::array<int16_t, 14> Print_Defaults;
void TenkaiSet_PrintSyoki(const std::string& mode);

// The face a plate is cut with (反転選択 of 展開切断情報): -1 ウラ面, the duct's inner face up; 0 オモテ面.
extern int16_t Hanten_Sentaku;
void TenkaiSet_Setudan(const std::string& mode);

// Ribs (設定_リブ): the size from which ribs are put on, and -1 when they go over the seams too.
extern double リブサイズ;
extern int16_t リブ_ハゼ;
void TenkaiSet_Rib(const std::string& mode);

// Square metres (設定_㎡), each -1 or 0: a part's area includes its seam strips, its connection strips;
// the development window shows the area per plate.
extern int16_t ハゼM2, 接続口M2, M2表示;
void TenkaiSet_M2(const std::string& mode);

// -1: variant boxes get the fall-prevention seam (落ち防止カット of 設定_変形ボックス).
extern int16_t 落ち防止カット;
void TenkaiSet_HenkeiBox(const std::string& mode);

void Reset_Tenkai_Other_Settings_State();

}  // namespace mrx6
