// The input checks of the odd fittings a job always has a few of: the wide-angle elbows (広角ｴﾙﾎﾞ,
// 広角内角ｴﾙﾎﾞ), the paddles (片Rﾊｺﾞｲﾀ, 半円ﾊｺﾞｲﾀ), the box-type silencer elbow (消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型), the short
// duct with a sloped end (短管_管末勾配), the frame collar (額縁) and the Y pipe (Y管). They work on the
// working values of the later shapes (later_shapes/frame.h); their messages carry the program's title.
#pragma once
#include <string>

namespace mrx6 {

// Registers the checks under their routing names. The family's installer in the development calls it,
// and a test below the development calls it for the family it drives.
void Register_Odd_Fitting_Checks();

void NumSet_KoukakuErubo();          // 広角ｴﾙﾎﾞ
void NumSet_KoukakuUchikakuErubo();  // 広角内角ｴﾙﾎﾞ
void NumSet_KataRHagoita();          // 片Rﾊｺﾞｲﾀ
void NumSet_HanenHagoita();          // 半円ﾊｺﾞｲﾀ
void NumSet_SirentE_Box();           // 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型
void NumSet_Tankan_KanmatuKoubai();  // 短管_管末勾配
void NumSet_Gakubuchi();             // 額縁
void NumSet_YKan();                  // Y管

namespace odd_fittings {

// A size box with a lower bound that is lifted in silent runs: a typed value of at least `least` is
// taken, a smaller one refused with `message` (the box shows the kept value). An empty box keeps the
// value and shows it when `refill` holds.
void At_Least(int sym, double& value, double least, const std::string& message, bool refill);
// The joint base of a connection end as a whole number (nearest, halves to even).
double Joint_Base(int end);
// Whether the run is the first pass of a new (or re-evaluated) item.
bool First();
// A refused or corrected value with its message under the program's title: the box shows `shown` and
// gets the focus.
void Refuse_Entry(int sym, double shown, const std::string& message);
// A size that follows another: set and shown in its box.
void Follow(int sym, double& value, double to);

inline constexpr const char* At_Least_30 = "30以上を入力して下さい！";

}  // namespace odd_fittings

}  // namespace mrx6
