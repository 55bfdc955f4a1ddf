// The flat plates: the rectangular closing and cut plates (閉止板FG, 切板_角), the closing plate with
// integral flanges drawn as its blank (閉止板共板), the round cut plate (切板_丸) and the rectangular cut
// plates with notched, chamfered or rounded corners (切板_角角, 切板_角直, 切板_角R). x runs along W, y
// along H, from the lower left corner of the plate. The plates have no ends, accessories or second view.
#pragma once
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

void Byouga_Heishiban(double& W, double& H);
// C1 the rise of the integral flange between its two folds, C2 its return outside the outer fold.
void Byouga_Heishiban_Tomo(double& W, double& H, double& C1, double& C2);
// D the diameter, returned for the item's R1.
Figure_Worked Byouga_Kiriita_Maru(double& D);
// What each of the three works out from its sizes before it draws, and runs first: the largest size, and
// the round plate's size block (the rectangular plates' item keeps the sizes handed to them: the dispatcher
// stores them, Register_Kept_Figure).
void Heishiban_Sizes(double W, double H);
void Heishiban_Tomo_Sizes(double W, double H, double C1, double C2);
Figure_Worked Kiriita_Maru_Sizes(double D);
// The largest side of the notched, chamfered or rounded cut plate, from W and H of the item's sizes.
void Kiriita_Kakukaku_Sizes(const Figure_Item& s);
// Reads W, H and the corner sizes C1 ... C7 (and C8 in slot 23) of the item's sizes.
void Byouga_Kiriita_Kakukaku(const Figure_Item& s);
// The sheet area of a cornered cut plate (切板_角角, 切板_角直, 切板_角R) from the item's sizes: the whole plate
// less its corners, square cut-outs whole, diagonal cuts half of each corner's rectangle, rounded corners
// their squares less the quarter circles; times the coefficient into LB_Heibei, while Figure_Ready is 0
// the label keeps its text.
void Kiriita_Kakukaku_Heibei(const Figure_Item& s);

void Register_Plate_Figures();

}  // namespace mrx6
