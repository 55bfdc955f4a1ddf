// The side plates (ツマ板) of hopper-R pieces: ﾎｯﾊﾟｰR and the hopper-R body pieces of ２又_R-S, ２又_KR-S,
// ２又_S-S and ３又. Each side plate is bent along the piece's curved profile, so developed flat it is a
// trapezoid as high as that profile is long, end 1 at the bottom and end 2 at the top, double seams on its
// long edges. When end 2 is wrapped round (ｸﾞﾙ巻き) the left wall, the face closing end 2 and the right wall
// are one strip of constant width instead, taken in one, two or three pieces.
//
// In every plate x runs across and y along; a contour starts at its bottom-left corner (0, 0), runs up the
// left long edge, across the top, down the right long edge and back across the bottom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

struct Size_View;

// The rib ends of the two side plates, filled by the hopper-R development before the plates are drawn:
// by rib number from 1 (0 stays zero), the point on long edge 1 (tables 1) or long edge 2 (tables 2) of the
// left (L) or right (R) plate, and the pen move to it from the end of the previous rib line (for rib 1
// from the rib list's start point). They start with room for 10 ribs and grow with the body's rib count,
// so a long body keeps every rib on its side plates.
inline constexpr int HopRRib_Max = 10;
using HopRRib_Table = std::vector<TumaRib_Rec>;
extern HopRRib_Table HopRRibL_Pt1, HopRRibL_Pt2, HopRRibR_Pt1, HopRRibR_Pt2;

// One side plate, "Hidari" or "Migi". Kind: 1 ﾎｯﾊﾟｰR, 2 and 3 the two-way branch pieces turned 左 and 右, 4
// ３又; the bottom of the left plate of kinds 2 and 4 and of the right plate of kinds 3 and 4 is the joined
// end of a branch. PlateH: the developed height; SetuTyoku1 and SetuTyoku2 the straight lengths of the
// bottom and the top end, SetuNo1 and SetuNo2 their end numbers. The caller ends the contour (253). Area
// into plate 3 ("Hidari") or 4 ("Migi").
void TumaIta_HopperR(const Size_View& s, const std::string& Side, int16_t Kind, double PlateH, double SetuTyoku1, double SetuTyoku2,
                     int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt);

// The wrap-around strip: up the left wall (HeightL), across the closing face (slot 2), down the right wall
// (HeightR), both short edges connection end SetuNo1 with the straight SetuTyoku1. In one piece, in two cut
// at the first fold or across the middle of the closing face, or in three cut at both folds. Each routine
// closes every piece but the last; the caller ends the last. Areas into plates 3, 4 and 5 by piece. The
// text, the number, SetuTyoku2 and SetuNo2 are the caller's and not read.
void TumaIta_HopperR_1Mai(const Size_View& s, const std::string& Text, int16_t Number, double HeightL, double HeightR, double SetuTyoku1,
                          double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt);
void TumaIta_HopperR_2Mai_Corner(const Size_View& s, const std::string& Text, int16_t Number, double HeightL, double HeightR,
                                 double SetuTyoku1, double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2,
                                 int16_t RibCnt);
void TumaIta_HopperR_2Mai_Center(const Size_View& s, const std::string& Text, int16_t Number, double HeightL, double HeightR,
                                 double SetuTyoku1, double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2,
                                 int16_t RibCnt);
void TumaIta_HopperR_3Mai(const Size_View& s, const std::string& Text, int16_t Number, double HeightL, double HeightR, double SetuTyoku1,
                          double SetuTyoku2, int16_t SetuNo1, int16_t SetuNo2, int16_t RibCnt);

void Reset_Tenkai_Tuma_HopperR_State();

}  // namespace mrx6
