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

// The bolt holes a flange ring of diameter D takes by default: 4 up to 75, then 6, 8, 12, 16, 20, 24 and 28
// up to 125, 225, 350, 525, 750, 1000 and 1500, and 30 above (a diameter on a bound takes the lower count).
int MaruFG_HoleCount(double d);

}  // namespace mrx6
