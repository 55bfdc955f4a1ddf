#include "mrx6/checks/heibei_coeff.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {

std::array<float, 3> Heibei_Keisu{1, 1, 1};

namespace {

struct Family_Row {
  int code;
  std::array<const char*, 10> names;
};

// Families of the leg 左 (the other legs 0).
constexpr Family_Row kFamilies[] = {
    {1, {"ｴﾙﾎﾞ", "勾配_ｴﾙﾎﾞ", "ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
    {2, {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ"}},
    {3, {"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}},
    {4, {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "勾配_S管_R", "S管_R_中直"}},
    {5, {"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_分割"}},
    {6, {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}},
    {7, {"T管", "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}},
    {8, {"角丸"}},
    {9, {"6面ﾎﾞｯｸｽ", "6面ﾎﾞｯｸｽ_開口", "変形ﾎﾞｯｸｽ_L", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T", "変形ﾎﾞｯｸｽ_山"}},
    {10, {"5面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ_開口", "BL5面ﾎﾞｯｸｽ", "BL5面ﾎﾞｯｸｽ_開口"}},
    {11, {"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ_開口", "BL6面ﾎﾞｯｸｽ分割"}},
    {12, {"器具短管", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "閉止板FG", "閉止板共板"}},
};

// The branches give codes to two or three legs.
struct Branch_Row {
  const char* name;
  std::array<int, 3> codes;
};
constexpr Branch_Row kBranches[] = {
    {"２又_R-R", {1, 1, 0}},   {"２又_R-S", {1, 4, 0}}, {"２又_S-S", {4, 4, 0}},
    {"２又_C-C", {3, 3, 0}},   {"２又_KR-KR", {2, 2, 0}}, {"２又_KR-S", {2, 4, 0}},
    {"２又_R-C", {2, 3, 0}},   {"２又_S-C", {4, 3, 0}}, {"３又", {1, 1, 4}},
};

}  // namespace

std::array<int, 3> Heibei_Family(std::string_view shape_name) {
  for (const Branch_Row& row : kBranches) {
    if (shape_name == row.name) return row.codes;
  }
  for (const Family_Row& row : kFamilies) {
    for (const char* name : row.names) {
      if (name != nullptr && shape_name == name) return {row.code, 0, 0};
    }
  }
  return {0, 0, 0};
}

int Heibei_Column(std::string_view text) {
  if (text == "0" || text == "0.5") return 0;
  if (text == "0.6") return 1;
  if (text == "0.8") return 2;
  if (text == "1.0") return 3;
  if (text == "1.2") return 4;
  return 5;
}

int Heibei_Column(double thickness) {
  if (thickness == 0 || thickness == 0.5) return 0;
  if (thickness == 0.6) return 1;
  if (thickness == 0.8) return 2;
  if (thickness == 1.0) return 3;
  if (thickness == 1.2) return 4;
  return 5;
}

void Shape_KindCode() {
  Heibei_Keisu = {1, 1, 1};
  const std::array<int, 3> family = Heibei_Family(Shape_Name);
  auto& form = *Input_F;
  for (int16_t i = 0; i < 3; ++i) {
    const auto& row = Siyo_Heibei_Ary[static_cast<std::size_t>(family[static_cast<std::size_t>(i)]) + 1];
    int column = -1;
    if (form.CB_Tepp_Size[i].Visible) {
      column = Heibei_Column(std::string(form.CB_Tepp_Size[i].Text));
    } else if (Size_Entered == -1) {
      column = Heibei_Column(Buzai_Thickness);
    }
    if (column >= 0) {
      Heibei_Keisu[static_cast<std::size_t>(i)] = static_cast<float>(row.係数[static_cast<std::size_t>(column)]);
    }
  }
}

void Reset_Heibei_State() { Heibei_Keisu = {1, 1, 1}; }

}  // namespace mrx6
