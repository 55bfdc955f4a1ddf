// The input checks of the fittings a shop makes to the sizes taken on site: the sloped box (勾配ﾎﾞｯｸｽ) and
// the sloped closing plate (勾配閉止板_FG, 勾配閉止板_共板), the hoods with a side profile (ﾌｰﾄﾞR, ﾌｰﾄﾞ角), the
// rain caps (陣笠_丸, 陣笠_角), the lined silencer duct (消音短管), the deformed short duct (変形短管), the
// 90-degree S pipe (S90 and the three 90°S管 names) and the U- and L-shaped deformed boxes (変形ﾎﾞｯｸｽ_U,
// 変形ﾎﾞｯｸｽ_L). They work on the working values of the later shapes (later_shapes/frame.h); their messages
// carry the program's title and no icon.
#pragma once
#include <string>

namespace mrx6 {

// Register the checks under their routing names: the sloped box, sloped closing plate, hoods, rain caps,
// silencer duct and deformed short duct; the S90's; the U and L deformed boxes'. The installer of the
// family that develops the shapes calls each, and a test below the development calls it for the family it
// drives.
void Register_Site_Fitting_Checks();
void Register_S90_Checks();
void Register_U_L_Box_Checks();

void NumSet_KoubaiBox();        // 勾配ﾎﾞｯｸｽ
void NumSet_KoubaiHeishiban();  // 勾配閉止板_FG, 勾配閉止板_共板
void NumSet_Hood_KakuR();       // ﾌｰﾄﾞR, ﾌｰﾄﾞ角
void NumSet_Jingasa();          // 陣笠_丸, 陣笠_角
void NumSet_SirentTankan();     // 消音短管
void NumSet_HenkeiTankan();     // 変形短管
void NumSet_S90();              // S90, 90°S管_R, 90°S管_内角, 90°S管_両角
void NumSet_HBox_U();           // 変形ﾎﾞｯｸｽ_U
void NumSet_HBox_L();           // 変形ﾎﾞｯｸｽ_L

namespace site_fittings {

inline constexpr const char* kAtLeast30 = "30以上を入力して下さい！";
inline constexpr const char* kNoMinus = "ﾏｲﾅｽ値の入力はできません！";

// Whether the run is the first pass of a new (or re-evaluated) item.
bool First();
// Whether the symbol's box holds a number above 0 (by its leading number).
bool Positive(int sym);
// A length that is 0 (no such side) or at least 30, never negative, a lifted test: otherwise refused with
// the box showing `shown`. Returns whether it passed.
bool Zero_Or_30(int sym, double v, double shown);
// The joint base of a connection end as a whole number (nearest, halves to even).
double Joint_Base(int end);

}  // namespace site_fittings

}  // namespace mrx6
