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

void Reset_Tenkai_Other_Settings_State();

}  // namespace mrx6
