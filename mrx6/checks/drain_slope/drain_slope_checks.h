// The input checks of the pieces that carry water and fall lines: the drains (ﾄﾞﾚﾝRR, ﾄﾞﾚﾝ直直, ﾄﾞﾚﾝR直), the
// sloped elbows (勾配_ｴﾙﾎﾞ, 勾配ｴﾙﾎﾞ立), the sloped S pipe (勾配_S管_R) and the angle hopper (角度ﾎｯﾊﾟｰ). They
// stand on the working values of the later shapes (later_shapes/frame.h) and end with their figures.
#pragma once
#include <string>

namespace mrx6 {

// Registers the four checks under their routing names. The family's installer in the development calls
// it, and a test below the development calls it for the family it drives.
void Register_Drain_Slope_Checks();

void NumSet_Doren();         // the drains
void NumSet_EruboK();        // the sloped elbows
void NumSet_KoubaiSKan();    // the sloped S pipe
void NumSet_KakudoHopper();  // the angle hopper

namespace drain_slope {

// The joint bases of ends 1 and 2 into the working values a1 and a2, made whole numbers as the shop's
// sizes are (nearest, halves to even), at the start of every run.
void Whole_Joint_Bases();
// A whole-number limit in a message.
std::string Whole_Text(double value);
// A refusal in a message box of the program's own title, without an icon.
void Plain_Refuse(int sym, double shown, const std::string& message);

}  // namespace drain_slope

}  // namespace mrx6
