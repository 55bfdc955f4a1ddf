// The joint settings of the development: the margins a joint adds at a duct end (per material class,
// joint kind and thickness or angle size), the straight lengths kept before the bend at common-plate
// ends, how the joint edge is finished (ears, slope cuts, notches), and the inner common plate patterns.
// Loaded from 展開Data.mdb at every opening of the database, changed only by their settings dialogs.
#pragma once
#include <cstdint>
#include <array>
#include <functional>
#include <string>

#include "mrx6/development/settings/set_frame.h"

namespace mrx6 {

// ---- Joint sizes (ｼﾛ_接合種類別設定_<material>, ｼﾛ_ｱﾝｸﾞﾙ別設定_<material>).

// Joint kinds of the joint-kind tables, each with two rows (1 ﾌﾗﾝｼﾞｼﾛ or 抜きｼﾛ, 2 返しｼﾛ):
// 1 共板, 2 共板FG, 3 ﾄﾞﾝ付共板 (and KD共板), 4 切放, 5 ﾊｾﾞ抜き, 6 差込S, 7 差込W, 8 ﾐﾐ付共板.
inline constexpr int Setu_Kinds = 8;
// Joint kinds of the angle tables: 1 FG, 2 ﾄﾞﾝ付FG (and KDFG), 3 相FG, 4 内FG, 5 内曲げ, 6 外曲げ,
// 7 ﾒｯﾂ. Their columns are the angle sizes 25, 30, 40, 50, 65, 75 and two spare ones, except for ﾒｯﾂ,
// whose columns are the thickness index; its row 2 is the set-back (控えｼﾛ), entered negative.
inline constexpr int Angle_Kinds = 7;
// The angle tables' columns in position order 1-8.
inline constexpr std::array<const char*, 9> Angle_Columns = {"", "25", "30", "40", "50", "65", "S1", "S2", "S3"};

// [material class 1-4][kind][row 1-2][column 1-8]; index 0 unused everywhere.
using Siro_Kind_Rows = std::array<Thickness_Row, 3>;
extern std::array<std::array<Siro_Kind_Rows, Setu_Kinds + 1>, 5> Siro_Setu_Ary;
extern std::array<std::array<Siro_Kind_Rows, Angle_Kinds + 1>, 5> Siro_Angle_Ary;

// The eight tables: the joint-kind table of each material, then the angle table of each.
void TenkaiSet_SetuSize(const std::string& mode);

// ---- Straight lengths by shape group (接合部形状別直寸法設定).

// Rows 1-10: 内Rエルボ, 内直エルボ, ホッパー(ガラリ）, 角度エルボ, S管, T管, クロス管, ハリマキ内R部,
// 二又内R部, 三又内R部; columns the thickness index 1-8.
inline constexpr int TyokuSun_Rows = 10;
extern std::array<Thickness_Row, TyokuSun_Rows + 1> TyokuSun_Ary;

void TenkaiSet_TyokuSun(const std::string& mode);

// ---- Joint ears and cuts (the one row of 接続口基本設定).

// The in-memory copy of each column, named as the column is (blanks and full-width brackets of the
// stored names become "_"). Integer columns are 16-bit.
struct SetuKuti_Rec {
  int16_t 接合部カットパターン = 0;    // kept as loaded
  int16_t 接合部カットパターン_S = 0;  // ear of the straight part, S side: 1 none (A), 2 ear (B)
  int16_t 接合部カットパターン_W = 0;  // W side: 1 none (A), 2 ear (B), 3 half ear (C)
  int16_t 内共板設定 = 0;              // inner common plate pattern: 1 A, 2 B
  int16_t 勾配部分のカット設定 = 0;    // kept as loaded
  double Wハゼミミ長さ_半分 = 0;       // length of the half ear, W side
  int16_t FGカット_S = 0;              // cut of the sloped part: 1 none (A), 2 seam slope cut (B)
  int16_t FGカット_W = 0;
  double ﾄﾞﾝ付カット幅 = 0;            // slope cut width of butt joints
  double 接続口カット幅 = 0;           // slope cut width; wider cuts are not made
  double 差込ｶｯﾄ_Ha1 = 0;              // 差込S return-margin cut, sizes A and B
  double 差込ｶｯﾄ_Ha2 = 0;
  double ﾊｾﾞ差ミミフラグ = 0;          // ear on the double side of 差込W joints: 0 none, 1 ear
  double ドン付キザミHa = 0;           // butt-joint notch, sizes A and B
  double ドン付キザミHb = 0;
  double ドン付キザミ最低寸法 = 0;     // smallest remainder at the end of a row of notches
};
extern SetuKuti_Rec SetuKuti;

void TenkaiSet_SetuKuti(const std::string& mode);

// ---- Inner common plates (内共板詳細設定).

// One row of 内共板詳細設定: flange margin, return margin and the sizes A-D (row 4: E, F, G).
struct Naikyou_Rec {
  double FG_Siro = 0;
  double Kaesi_Siro = 0;
  double Size1 = 0;
  double Size2 = 0;
  double Size3 = 0;
  double Size4 = 0;
};
// Rows 1-4: pattern A, pattern B, the face-specified plates bent outward (内共板面外曲げ) and bent
// inward (内共板面内曲げ).
extern std::array<Naikyou_Rec, 5> Naikyou_Ary;

// What the edge routine of the plates with a specified inner-common-plate face reads, 0-8: A, B, C, D
// of row 3, E, F, G of row 4, then FGｼﾛ and 返しｼﾛ of row 3. Refreshed from Naikyou_Ary after every
// call of TenkaiSet_Naikyou.
extern std::array<double, 9> Naikyou_Men_Work;

void TenkaiSet_Naikyou(const std::string& mode);

// ---- The item classification's steps that a joint dialog runs for the item classified last. The
// classification points them at its steps; until then they do nothing.

// Fills the item's straight lengths that are still 0 from TyokuSun_Ary.
extern std::function<void()> TyokuSun_Set;
// Gives the item's ends their joint margins (a 内共板 end from the working pattern values).
extern std::function<void()> Naikyou_Set;
// Copies the stored inner common plate pattern's row into the working pattern values.
extern std::function<void()> Naikyou_Pattern_Get;

void Reset_Tenkai_Joint_Settings_State();

}  // namespace mrx6
