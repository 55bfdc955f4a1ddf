// The variant and separated boxes' marking texts. The variant boxes number their plates after the
// separator where they have more plates than letters; the BL boxes write line 1 themselves, their working
// sizes in centimetres joined by "ｘ"; the louvre box letters its divided plates with a blank and the
// piece number.
#pragma once
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The U and L variant boxes: the body's two plates, then the end plates by Box_ItaTori.
Marking_Texts HenkeiBoxU_Texts(const Size_View& sizes);
Marking_Texts HenkeiBoxL_Texts(const Size_View& sizes);
Marking_Texts BL5Box_Texts(const Size_View& sizes);
Marking_Texts BL6BoxBunri_Texts(const Size_View& sizes);
Marking_Texts BL6BoxBunri2_Texts(const Size_View& sizes);
// "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型": a and b the first and second pieces of the divided side plates, c and d the
// second and first pieces of the divided front plate.
Marking_Texts GarariBox_Texts(const Size_View& sizes, double a, double b, double c, double d);
Marking_Texts UchiTomoMen_Texts(const Size_View& sizes);

// Store the rows above in the part's marking record; the developments call them once per part.
void Making_HenkeiBoxU(const Size_View& sizes);
void Making_HenkeiBoxL(const Size_View& sizes);
void Making_BL5Box(const Size_View& sizes);
void Making_BL6BoxBunri(const Size_View& sizes);
void Making_BL6BoxBunri2(const Size_View& sizes);
void Making_GarariBox(const Size_View& sizes, double a, double b, double c, double d);
void Making_UchiTomoMen(const Size_View& sizes);

}  // namespace mrx6
