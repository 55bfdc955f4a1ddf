// Development values that the language module writes and the arc division, the entry-form reset and
// the specification presets read. The development core is a library above common; the values live in common
// because their readers do.
#pragma once
#include <cstdint>
#include <array>
#include <string>

#include "mrx6/common/entry_ends_state.h"

namespace mrx6 {

// Joint method of each connection end for the development: entries 1-4 for ends 1-4 (0 unused).
extern std::array<std::string, 5> Tenkai_Setu_Names;

void Reset_Tenkai_Names_State();

// ---- Development values that the arc division and the entry-form reset read or write.
// Round-elbow input setting of the round cut settings: 1 = "内R入力", 2 = "センター入力".
extern int16_t MaruInput_Pattern;
// The two piece lengths of the split outer end plate of "ｴﾙﾎﾞ" and "内ﾃｰﾊﾟｰｴﾙﾎﾞ" (the first as entered in
// the development window, the second what remains); registration stores them in size slots 12 and 13.
extern std::array<double, 2> TumaLong_Split;
// The division count the development run develops the item with; the divided BL box check sets it from
// the entry form's division count.
extern int16_t Tenkai_Bunkatu_Su;
void Reset_Development_Input_State();

// ---- Development settings that the specification presets read (the settings store loads them).
// The largest round-duct size for the thicknesses 0.5, 0.6, 0.8, 1.0 and 1.2 (丸ダクト設定).
extern std::array<double, 5> RoundMax_Size;
// 本体ﾊｾﾞ codes of the box plate-taking settings (1 BP, 2 ｽﾎﾟｯﾄ溶接, 3 溶接, 4 三井): 6面ﾎﾞｯｸｽ,
// 5面ﾎﾞｯｸｽ and the two rows of BLﾎﾞｯｸｽ.
extern int16_t ItaTori6Men_Haze, ItaTori5Men_Haze;
extern std::array<int16_t, 2> ItaToriBL_Haze;
// ＢＬ返しシロ of the same two rows: the fold-return width the BL box checks start from.
extern std::array<double, 2> ItaToriBL_Kaesi;
// The corner form of the closing plate with integral flanges (共板閉止板種類 of 閉止板設定): 0 notched
// corners, 1 diagonally cut corners. The settings store loads it, the settings dialog saves it, the
// sketch and the development of 閉止板共板 read it.
extern double Tomo_Heishiban_Kind;
// The flange allowances of 閉止板設定 as the sketches of the sloped closing plates read them: the rise
// (共板立上シロ) and the return (共板返しシロ) of the integral flange, and the enlargement for a flange
// (フランジふかしシロ). The settings store keeps them equal to the table's row each time it loads or saves it.
extern double Heishi_TachiSiro, Heishi_KaeshiSiro, Heishi_FlangeFukashi;
void Reset_Development_Settings_State();

}  // namespace mrx6
