// The marking texts of the box silencer elbow, the sloped-end short pipe, the frame, the Y pipe, the
// sloped box, the hood, the rain caps, the sloped closing plates, the transition short pipe, the silencer
// short pipe and the rounded paddles.
// Each builder gives the rows of the plates of the current part on the shared anchors and rows of
// marking/plate_anchors.h; its Making_ twin stores them in the part's marking record.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型": the edge cut kind of the top and bottom plates.
Marking_Texts SirentE_Box_Texts(const Size_View& sizes, const std::string& cut_kind);
Marking_Texts TankanKoubai_Texts(const Size_View& sizes);
// "額縁": the plate taking k (0 four pieces, 1 or 2 two pieces), numbered -1 to -4.
Marking_Texts Gakubuchi_Texts(const Size_View& sizes, double k);
Marking_Texts YKan_Texts(const Size_View& sizes);
Marking_Texts KoubaiBox_Texts(const Size_View& sizes);
Marking_Texts Hood_Texts(const Size_View& sizes);
// The rain caps, at the anchor the development gives; j: 0 one plate, 1 two pieces.
Marking_Texts JingasaMaru_Texts(const Size_View& sizes, double x, double y);
Marking_Texts JingasaKaku_Texts(double x, double y, int16_t j);
// The sloped closing plates: a and b shift the text along the base edge.
Marking_Texts KoubaiHeisiban_Texts(const Size_View& sizes, double a, double b);
Marking_Texts HenkeiTankan_Texts(const Size_View& sizes);

void Making_SirentE_Box(const Size_View& sizes, const std::string& cut_kind);
void Making_TankanKoubai(const Size_View& sizes);
void Making_Gakubuchi(const Size_View& sizes, double k);
void Making_YKan(const Size_View& sizes);
void Making_KoubaiBox(const Size_View& sizes);
void Making_Hood(const Size_View& sizes);
void Making_JingasaMaru(const Size_View& sizes, double x, double y);
void Making_JingasaKaku(const Size_View& sizes, double x, double y, int16_t j);
void Making_KoubaiHeisiban(const Size_View& sizes, double a, double b);
void Making_HenkeiTankan(const Size_View& sizes);

// "消音短管".
Marking_Texts SyouonTankan_Texts(const Size_View& sizes);
// "片Rﾊｺﾞｲﾀ" and "半円ﾊｺﾞｲﾀ": the end plate whole (TumaIta_Bunkatu 1) or in two (2).
Marking_Texts KataRHagoita_Texts(const Size_View& sizes);

// The builders the development calls once per part.
void Making_SyouonTankan(const Size_View& sizes);
void Making_KataRHagoita(const Size_View& sizes);

// "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ": rise the rise of the top plate, which lifts the top and bottom texts at
// 180°; the end plate whole (TumaIta_Bunkatu 1) or in two (2).
Marking_Texts KoukakuErubo_Texts(const Size_View& sizes, double rise);
void Making_KoukakuErubo(const Size_View& sizes, double rise);

}  // namespace mrx6
