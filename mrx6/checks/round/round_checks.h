// The round (丸) duct checks of the entry form, one per round shape, on the frame of frame.h. Each runs
// from the dispatcher without arguments and ends with its shape's sketch.
#pragma once

namespace mrx6 {

// Registers the round checks under their check names.
void Register_Round_Checks();

void NumSet_MaruTankan();           // 丸短管
void NumSet_MaruRyoKakudoTankan();  // 丸両角度短管
void NumSet_MaruHKan();             // 丸H管
void NumSet_MaruFG();               // 丸FG
void NumSet_MaruOPinky();           // 丸Oﾋﾟﾝｷｰ
void NumSet_MaruOCollar();          // 丸Oｶﾗｰ
void NumSet_MaruErubo();            // the five segmented 丸ｴﾙﾎﾞ
void NumSet_MaruIkeiErubo();        // 丸異径ｴﾙﾎﾞ
void NumSet_MaruSKan();             // 丸S管, 丸S管_一筆書き
void NumSet_MaruIkeiSKan();         // 丸異径S管
void NumSet_MaruTKan();             // 丸T管
void NumSet_MaruYKan();             // 丸Y管
void NumSet_MaruPinky();            // 丸ﾋﾟﾝｷｰ
void NumSet_MaruCross();            // 丸ｸﾛｽ管
void NumSet_MaruRTKan();            // 丸RT管
void NumSet_MaruTYKan();            // 丸TY管
void NumSet_MaruRTYKan();           // 丸RTY管
void NumSet_MaruRKan();             // 丸R管
void NumSet_MaruWRTYB();            // 丸WRTYB管
void NumSet_MaruWRE();              // 丸WRE管
void NumSet_MaruWOT();              // 丸WOT

// The length a branch of diameter W at the angle θ (degrees) to the main pipe covers along it, rounded up
// unless the excess is under 0.1: Int(W / sin θ + 0.9); W itself at θ 0, 0 at W 0. Where the hole is cut
// follows from it, so every branch and port span of the round fittings is this one value.
double Branch_Span(double w, double sita);
// How far the surface of a main pipe of diameter W1 falls away across a collar of diameter W2:
// W1/2 − √((W1/2)² − (W2/2)²). A collar as wide as its main pipe or wider (a stored item re-read without its
// diameter tests can bring one) falls the whole half diameter: a negative root argument counts as 0.
double Saddle_Depth(double w1, double w2);

// The bolt holes a flange ring of diameter D takes by default: 4 up to 75, then 6, 8, 12, 16, 20, 24 and 28
// up to 125, 225, 350, 525, 750, 1000 and 1500, and 30 above (a diameter on a bound takes the lower count).
int MaruFG_HoleCount(double d);

}  // namespace mrx6
