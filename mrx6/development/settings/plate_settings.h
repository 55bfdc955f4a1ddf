// The plate settings of 展開Data.mdb: how end plates are taken and joined, how straight ducts, fixture
// short pipes, square-to-round pieces and boxes are taken from sheet, the closing plates and the joined
// parts of branches, and the fixed name lists of the plate-taking patterns. Each table has one in-memory
// copy here, filled at the opening of the database and changed only by its settings dialog; the
// developments and the item classification read these copies, never the tables.
//
// Fields carry their column's name; where a column name is no identifier (a leading digit, a blank,
// brackets, a middle dot) the field says the same words in identifier form.
#pragma once
#include <cstdint>
#include <array>
#include <string>

namespace mrx6 {

// ﾂﾏ板設定: the end plates of rectangular ducts. Lengths in millimetres; S the single seam, W the double.
struct Tuma_Rec {
  int16_t 繋ぎ箇所 = 0;  // 1 corner, 2 centre
  int16_t ｾﾝﾀｰﾊｾﾞ_S = 0;
  int16_t ｾﾝﾀｰﾊｾﾞ_W = 0;
  int16_t ｺｰﾅｰﾊｾﾞ_S = 0;
  int16_t ｺｰﾅｰﾊｾﾞ_W = 0;
  double ﾂﾏ板長さ_1枚取 = 0;      // the largest size whose end plate is taken in one piece
  int16_t ハゼ抜きパターン = 0;   // non-box shapes: 1 Ａﾊﾟﾀｰﾝ, 2 Ｂﾊﾟﾀｰﾝ, 3 45°カット, 4 なし
  double ハゼ抜き長さ = 0;        // Ha, single seam
  double ハゼ抜き長さ_重ね回避 = 0;  // Hb, single seam
  double 天地板分割長さ = 0;      // wrap shapes; kept, read by no development
  double ツマ板分割長さ = 0;      // likewise
  int16_t ﾊｾﾞ抜きミミ = 0;        // non-box shapes: 0 no ear, 1 ear
  double ﾊｾﾞ抜きミミ高さ = 0;     // kept
  double 一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 0;
  double 一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 0;
  double 一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 0;
  double 一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 0;
  double Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 0;
  double Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 0;
  double Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 0;
  double Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 0;
  int16_t Boxハゼ抜きパターン = 0;
  int16_t Boxﾊｾﾞ抜きミミ = 0;
  double ハゼ抜き長さ_W = 0;
  double ハゼ抜き長さ_重ね回避_W = 0;
  double ﾊｾﾞ抜きミミ高さ_W = 0;   // ear height, single-seam joint
  double ﾊｾﾞ抜きミミ高さHB = 0;   // kept
  double ﾊｾﾞ抜きミミ高さHB_W = 0; // ear height, double-seam body and joint
  double Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 0;
  double Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 0;
  double Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S = 0;
  double Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W = 0;
  int16_t Box5面ハゼ抜きパターン = 0;
  int16_t Box5面ﾊｾﾞ抜きミミ = 0;
};
extern Tuma_Rec Tuma_Set;

// ﾂﾏ板_ﾊｺﾞｲﾀ設定: the end plate of the paddle shapes, taken in one, two or three pieces.
struct TumaHago_Rec {
  double ﾂﾏ板長さ_1枚取 = 0;
  double ﾂﾏ板長さ_2枚取 = 0;
  int16_t 繋ぎ種類_2枚取 = 0;  // 1 corner, 2 centre
};
extern TumaHago_Rec TumaHago_Set;

// 形状別設定: plate taking of straight and short ducts and of fixture short pipes, and the connection cut
// of three kinds of joint (edited by the joint dialog).
struct KeijoBetu_Rec {
  int16_t 直管短管板取りﾊﾟﾀｰﾝ = 0;  // up to the limit: 2 L型, 3 コ型, 4 1枚取り; 1 four plates
  int16_t 直管短管接続サイズ_共板 = 0;
  int16_t 直管短管接続サイズ_その他 = 0;
  double 板取り1最大サイズ = 0;
  int16_t 器具短管板取りﾊﾟﾀｰﾝ = 0;  // 1 4枚取り, 2 2枚取り, 3 1枚取り
  double 器具短管板取り1最大サイズ = 0;
  double FG0幅 = 0;
  double 接合部カットH_共板 = 0;
  double 接合部カットH_その他 = 0;
  double 接合部カットH_0 = 0;
};
extern KeijoBetu_Rec KeijoBetu_Set;

// 板取設定_角丸: square-to-round pieces; the limits are perimeters (W + H) × 2.
struct ItaToriKakuMaru_Rec {
  double 上限_1枚取 = 0;   // 1枚取
  double 上限_2枚取 = 0;   // 2枚取
  double 上限_4枚取 = 0;   // 4枚取, kept
  double 繋ぎﾊｾﾞ_S = 0;
  double 繋ぎﾊｾﾞ_W = 0;
  double 円弧ﾊｾﾞ = 0;
  double ﾆｯﾌﾟﾙ差込ｼﾛ = 0;
  double 口径ﾏｲﾅｽ寸法 = 0;
  double ﾆｯﾌﾟﾙ重ねｼﾛ = 0;
  double ﾆｯﾌﾟﾙ補正 = 0;
  double 種類_4枚取り = 0;  // 4枚取り種類: 3 中繋ぎ, 4 角繋ぎ
  double 折線印字設定 = 0;  // 0 printed, 1 not printed
};
extern ItaToriKakuMaru_Rec ItaToriKakuMaru_Set;

// 板取設定_6面ﾎﾞｯｸｽ. The 本体ﾊｾﾞ code (1 BP, 2 ｽﾎﾟｯﾄ溶接, 3 溶接, 4 三井) is ItaTori6Men_Haze
// (mrx6/common/development_state.h), which the specification presets read too.
struct ItaTori6Men_Rec {
  int16_t 繋ぎ_3枚 = 0;  // 3枚繋ぎ: 1-5 (A-E)
  int16_t 繋ぎ_4枚 = 0;  // 4枚繋ぎ: 1-3 (C-E)
  double ﾂﾏ板長さ_3枚取 = 0;
  double ﾂﾏ板長さ_4枚取 = 0;
  double ﾂﾏ板長さ_6枚取 = 0;  // kept
  int16_t 繋ぎﾊｾﾞ = 0;        // 1 ｽﾎﾟｯﾄ溶接, 2 溶接, 3 三井
  int16_t 落ち防止カット = 0;  // -1 yes
};
extern ItaTori6Men_Rec ItaTori6Men_Set;

// 板取設定_5面ﾎﾞｯｸｽ; its 本体ﾊｾﾞ is ItaTori5Men_Haze.
struct ItaTori5Men_Rec {
  int16_t 繋ぎ_2枚 = 0;  // 2枚繋ぎ: 1-6 (A-F)
  int16_t 繋ぎ_3枚 = 0;  // 3枚繋ぎ: 1-4 (C-F)
  double ﾂﾏ板長さ_2枚取 = 0;
  double ﾂﾏ板長さ_3枚取 = 0;
  double ﾂﾏ板長さ_5枚取 = 0;  // kept
  int16_t 繋ぎﾊｾﾞ = 0;
  int16_t 落ち防止カット = 0;
};
extern ItaTori5Men_Rec ItaTori5Men_Set;

// One row of 板取設定_BLﾎﾞｯｸｽ: row 1 the BL five-face box, row 2 the BL six-face box. The row's 本体ﾊｾﾞ is
// ItaToriBL_Haze[row - 1] and its ＢＬ返しシロ ItaToriBL_Kaesi[row - 1] (the input checks read them).
struct ItaToriBL_Rec {
  int16_t 展開ﾊﾟﾀｰﾝ = 0;       // counted from 1; named by 設定_Box板取形状
  int16_t 繋ぎﾊｾﾞ = 0;
  int16_t 短管板取り設定 = 0;   // row 2: short-pipe pattern; row 1 kept
  double 短管返しシロ = 0;      // row 2; row 1 kept
};
// Rows 1 and 2 (0 unused).
extern std::array<ItaToriBL_Rec, 3> ItaToriBL_Set;

// 閉止板設定: closing plates.
struct Heishiban_Rec {
  double 共板立上シロ = 0;
  double 共板返しシロ = 0;
  double 穴距離X = 0;
  double 穴距離Y = 0;
  double 穴φ = 0;              // 穴（φ）
  int16_t 自動発生フラグ = 0;   // -1: bolt holes are cut
  double フランジふかしシロ = 0;
  // 共板閉止板種類 is Tomo_Heishiban_Kind (development_state.h), which the sketch reads too.
};
extern Heishiban_Rec Heishiban_Set;

// 2股3股設定: the joined parts of two- and three-way branches, and the set-backs by thickness.
struct Mata23_Rec {
  double 抱き合せ部_S = 0;
  double 抱き合せ部_W = 0;
  double 控え寸法05 = 0;
  double 控え寸法06 = 0;
  double 控え寸法08 = 0;
  double 控え寸法10 = 0;
  double 控え寸法12 = 0;
  double 控え寸法16 = 0;
};
extern Mata23_Rec Mata23_Set;

// 設定_Box板取形状: one pattern name per row and box kind.
struct Box_ItaTori_Name_Rec {
  std::string Box5面;
  std::string Box6面;
  std::string BL5面Box;
  std::string BL6面Box;
  std::string BL6面Box短管;
};
// Rows 1-6 (0 unused).
extern std::array<Box_ItaTori_Name_Rec, 7> Box_ItaTori_Names;

// 設定_直管板取形状: the names of the straight-duct plate-taking patterns, the row number being the pattern.
struct Tyokkan_ItaTori_Name_Rec {
  std::string 板取り形状;
  std::string 板取り形状_器具短管;
};
// Rows 1-6 (0 unused).
extern std::array<Tyokkan_ItaTori_Name_Rec, 7> Tyokkan_ItaTori_Names;

void TenkaiSet_Tuma(const std::string& mode);
void TenkaiSet_TumaHago(const std::string& mode);
void TenkaiSet_KeijoBetu(const std::string& mode);
void TenkaiSet_ItaToriKakuMaru(const std::string& mode);
void TenkaiSet_ItaTori6Men(const std::string& mode);
void TenkaiSet_ItaTori5Men(const std::string& mode);
void TenkaiSet_ItaToriBL(const std::string& mode);
void TenkaiSet_Heishiban(const std::string& mode);
void TenkaiSet_Mata23(const std::string& mode);
// The name lists are never written: "SAVE" does nothing.
void TenkaiSet_BoxItaToriKeijo(const std::string& mode);
void TenkaiSet_TyokkanItaToriKeijo(const std::string& mode);

void Reset_Tenkai_Plate_Settings_State();

}  // namespace mrx6
