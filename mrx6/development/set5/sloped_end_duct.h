// The short duct with a sloped end "短管_管末勾配": a duct W1 × H1 whose end 1 is square and whose end 2 is
// cut on a plane across the width, so that the duct is L1 long on one W1 face's side and L2 on the other.
// Two side plates (trapezoids with the sloped edge on top); then either the two H1 faces, each ending at
// end 2 in its connection edge, or, with end 2 closed (ｸﾞﾙ巻き), the wrap round the long face, the closing
// face of the slope and the short face, in one piece or two.
#pragma once

namespace mrx6 {

struct Size_View;

// The entry: the side plates, the end-plate division decided on S + 2A, the faces, the marking.
void Tenkai_Tankan_KanmatuKoubai(const Size_View& sizes);

// The two H1 faces when end 2 is a connection: plate 3 the long face, plate 4 the short one.
void Tankan_KanmatuKoubai_TenchiIta();
// The wrap of a closed end 2 in one piece (plate 3), or in two (plate 3 the long face with its joint seam,
// plate 4 the closing face and the short face).
void Tankan_KanmatuKoubai_Maki1();
void Tankan_KanmatuKoubai_Maki2();

}  // namespace mrx6
