// Marking texts of the silencer elbows, the R hoppers and the two-plate hopper, the fixture stubs, the
// drains, the later rectangular shapes (frames, Y pipes, sloped boxes, hoods, rain caps, sloped closing
// plates, transition short pipes) and the variant and separated boxes. Each builder gives the rows of the
// plates of the current part (marking/texts.h) as the other rectangular builders do: the top and
// bottom plates with the W×H size text, the side, front and back plates with the H×W one, line 2 the
// part label, the plate separator and the plate's letter, entry N on plate N.
//
// What sets these apart is how some plates are labelled: piece digits after a letter ("1" without a
// blank, " 1" with one), plate numbers after the separator where a variant box has more plates than
// letters, "-1" and "-2" straight after the part label for pieces of one plate, or the part label alone.
// The BL boxes write line 1 themselves, their working sizes in centimetres joined by "ｘ", and the frame
// and the round rain cap leave line 1 empty: those rows carry their line 1 as it stands.
//
// Unread arguments of the developments' calls are left out: each builder takes only what it reads.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

// The silencer elbows in one piece: top and bottom only for a left- or right-hand item; the end plate
// whole or, divided in two, lettered for the side opposite the item's direction.
Marking_Texts SirentE_Texts();
// One of the two pieces (1 or 2) of a silencer elbow divided in two; s shifts the side plates' texts.
Marking_Texts SirentE_Bun_Texts(int16_t piece, double s);
// The R hopper bodies, with connection end 2 joined otherwise than ｸﾞﾙ巻き, and joined ｸﾞﾙ巻き (the end
// plate in TumaIta_Bunkatu pieces).
Marking_Texts HopperR_Texts();
Marking_Texts HopperR_Guru_Texts();
// The fixture stubs, flanged or plain by the developed shape's descriptor row, the plain ones by Kigu_Itadori.
Marking_Texts KiguTan_Texts();
// The drains: a shifts the top and bottom plates, b the left, c the right.
Marking_Texts Doren_Texts(double a, double b, double c);
// "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型": the edge cut kind of the top and bottom plates.
Marking_Texts SirentE_Box_Texts(const std::string& cut_kind);
Marking_Texts TankanKoubai_Texts();
// "額縁": the plate taking k (0 four pieces, 1 or 2 two pieces), numbered -1 to -4.
Marking_Texts Gakubuchi_Texts(double k);
Marking_Texts YKan_Texts();
Marking_Texts KoubaiBox_Texts();
Marking_Texts Hood_Texts();
// The rain caps, at the anchor the development gives; j: 0 one plate, 1 two pieces.
Marking_Texts JingasaMaru_Texts(double x, double y);
Marking_Texts JingasaKaku_Texts(double x, double y, int16_t j);
// The sloped closing plates: a and b shift the text along the base edge.
Marking_Texts KoubaiHeisiban_Texts(double a, double b);
Marking_Texts HenkeiTankan_Texts();
Marking_Texts HenkeiBoxU_Texts();
Marking_Texts HenkeiBoxL_Texts();
Marking_Texts BL5Box_Texts();
Marking_Texts BL6BoxBunri_Texts();
Marking_Texts BL6BoxBunri2_Texts();
// "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型": a and b the first and second pieces of the divided side plates, c and d the
// second and first pieces of the divided front plate.
Marking_Texts GarariBox_Texts(double a, double b, double c, double d);
Marking_Texts UchiTomoMen_Texts();

// The builders the developments call once per part: each stores its rows above.
void Making_SirentE();
void Making_SirentE_Bun(int16_t piece, double s);
void Making_HopperR();
void Making_HopperR_Guru();
void Making_KiguTan();
void Making_Doren(double a, double b, double c);
void Making_SirentE_Box(const std::string& cut_kind);
void Making_TankanKoubai();
void Making_Gakubuchi(double k);
void Making_YKan();
void Making_KoubaiBox();
void Making_Hood();
void Making_JingasaMaru(double x, double y);
void Making_JingasaKaku(double x, double y, int16_t j);
void Making_KoubaiHeisiban(double a, double b);
void Making_HenkeiTankan();
void Making_HenkeiBoxU();
void Making_HenkeiBoxL();
void Making_BL5Box();
void Making_BL6BoxBunri();
void Making_BL6BoxBunri2();
void Making_GarariBox(double a, double b, double c, double d);
void Making_UchiTomoMen();

}  // namespace mrx6
