// The variant and separated boxes' marking texts. The variant boxes number their plates after the
// separator where they have more plates than letters; the BL boxes write line 1 themselves, their working
// sizes in centimetres joined by "ｘ"; the louvre box letters its divided plates with a blank and the
// piece number.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// The U and L variant boxes: the body's two plates, then the end plates by Box_ItaTori.
Marking_Texts HenkeiBoxU_Texts();
Marking_Texts HenkeiBoxL_Texts();
Marking_Texts BL5Box_Texts();
Marking_Texts BL6BoxBunri_Texts();
Marking_Texts BL6BoxBunri2_Texts();
// "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型": a and b the first and second pieces of the divided side plates, c and d the
// second and first pieces of the divided front plate.
Marking_Texts GarariBox_Texts(double a, double b, double c, double d);
Marking_Texts UchiTomoMen_Texts();

// Store the rows above in the part's marking record; the developments call them once per part.
void Making_HenkeiBoxU();
void Making_HenkeiBoxL();
void Making_BL5Box();
void Making_BL6BoxBunri();
void Making_BL6BoxBunri2();
void Making_GarariBox(double a, double b, double c, double d);
void Making_UchiTomoMen();

}  // namespace mrx6
