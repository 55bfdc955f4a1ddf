// Specification sets (仕様) of the job database and their working copies in memory. Each table has a fixed
// number of rows, and row n in stored order is position n of its array, the set's number everywhere in
// the program. LOAD replaces an array from its table, SAVE writes the array's named positions back
// over the table's rows; both stop at the first free position (empty name). Any other mode word opens
// and closes the table and changes nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mrx6 {

// Positions per table; every array is indexed by position, element 0 unused.
inline constexpr int Siyo_Set_Count = 20;
inline constexpr int Siyo_Slit_Count = 6;
inline constexpr int Siyo_Heibei_Count = 13;

// 仕様_総合設定: the set a job chooses; positions of the four sets it combines and the seam's entry
// number in name list 1.
struct Siyo_Main_Type {
  std::string 仕様名;
  int16_t 板厚ID = 0, 工法ID = 0, 補強ID = 0, ｱﾝｸﾞﾙID = 0, ﾊｾﾞID = 0;
};
// 仕様_板厚区分: duct-size limits (mm) of plate 0.5, 0.6, 0.8, 1.0, 1.2 (columns 05t .. 12t).
struct Siyo_ItaThick_Type {
  std::string 仕様名;
  std::array<double, 5> 板厚{};
};
// 仕様_工法設定: joint method (entry of name list 15) by pressure and plate, 05t .. 12t.
struct Siyo_Kouhou_Type {
  std::string 仕様名;
  std::array<int16_t, 5> 低圧{}, 高圧{};
};
// 仕様_補強設定: transverse limits low/high and spacing; longitudinal limits for 0, 1, 2 pieces.
struct Siyo_Hokyo_Type {
  std::string 仕様名;
  double 横補強_低圧 = 0, 横補強_高圧 = 0, 横補強_間隔 = 0;
  std::array<double, 3> 縦補強_低圧{}, 縦補強_高圧{};
};
// 仕様_ﾊﾟｯｷﾝ設定: materials are entries of name list 9, sizes of list 10.
struct Siyo_Pak_Type {
  std::string 仕様名;
  int16_t 共板_材質 = 0, 共板_ｻｲｽﾞ = 0, FG_材質 = 0;
  std::array<int16_t, 4> FG_ｻｲｽﾞ{};
};
// 仕様_ｱﾝｸﾞﾙ設定: five duct-size classes, each with an angle size (entry of name list 4).
struct Siyo_Angle_Type {
  std::string 仕様名;
  std::array<double, 5> サイズ区分{};
  std::array<int16_t, 5> ｱﾝｸﾞﾙ区分{};
};
// 仕様_その他設定: list values are entries of the length lists; 鋼板重量 and FG補正値 belong to
// position 1 alone.
struct Siyo_Sonota_Type {
  std::string 仕様名;
  double ﾀﾞｸﾄ長辺 = 0;
  int16_t 共板_R曲長さ = 0, FG_R曲長さ = 0, ﾌﾞﾛｯｸ_短管L = 0, ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び = 0;
  double 三井ﾊｾﾞ変換L = 0;
  int16_t 最低内R = 0;
  double 鋼板重量 = 0;
  int16_t FG補正値 = 0;
};
// 仕様_定尺設定: standard lengths of one plate width; flags -1 true, 0 false.
struct Siyo_Slit_Type {
  std::string 仕様名;
  double ｻｲｽﾞ_共板 = 0, ｻｲｽﾞ_FG = 0;
  int16_t 使用ﾌﾗｸﾞ = 0, 初期ﾌﾗｸﾞ = 0;
};
// 仕様_㎡係数: coefficients of one shape family for plate 0.5, 0.6, 0.8, 1.0, 1.2 and 1.6 (05t .. 16t).
struct Siyo_Heibei_Type {
  std::string 仕様名;
  std::array<double, 6> 係数{};
};

extern std::array<Siyo_Main_Type, Siyo_Set_Count + 1> Siyo_Main_Ary;
extern std::array<Siyo_ItaThick_Type, Siyo_Set_Count + 1> Siyo_ItaThick_Ary;
extern std::array<Siyo_Kouhou_Type, Siyo_Set_Count + 1> Siyo_Kouhou_Ary;
extern std::array<Siyo_Hokyo_Type, Siyo_Set_Count + 1> Siyo_Hokyo_Ary;
extern std::array<Siyo_Pak_Type, Siyo_Set_Count + 1> Siyo_Pak_Ary;
extern std::array<Siyo_Angle_Type, Siyo_Set_Count + 1> Siyo_Angle_Ary;
extern std::array<Siyo_Sonota_Type, Siyo_Set_Count + 1> Siyo_Sonota_Ary;
extern std::array<Siyo_Slit_Type, Siyo_Slit_Count + 1> Siyo_Slit_Ary;
extern std::array<Siyo_Heibei_Type, Siyo_Heibei_Count + 1> Siyo_Heibei_Ary;

// The FG width correction (mm) added to plate widths; from FG補正値 of other-settings position 1.
extern double FG_Hosei;

// Position n of a spec array, or an empty set when n is outside 1..N: positions come from stored ids
// (a job header, another set), which must never index past the array.
template <typename Ary>
const typename Ary::value_type& Siyo_At(const Ary& ary, int n) {
  static const typename Ary::value_type empty{};
  return n >= 1 && n < static_cast<int>(ary.size()) ? ary[static_cast<std::size_t>(n)] : empty;
}

void Siyo_Main_LoadSave(std::string_view mode);
void Siyo_ItaThick_LoadSave(std::string_view mode);
void Siyo_Kouhou_LoadSave(std::string_view mode);
void Siyo_Hokyo_LoadSave(std::string_view mode);
void Siyo_Pak_LoadSave(std::string_view mode);
void Siyo_Angle_LoadSave(std::string_view mode);
void Siyo_Sonota_LoadSave(std::string_view mode);
void Siyo_Slit_LoadSave(std::string_view mode);
void Siyo_Heibei_LoadSave(std::string_view mode);

void Reset_Spec_Tables_State();

}  // namespace mrx6
