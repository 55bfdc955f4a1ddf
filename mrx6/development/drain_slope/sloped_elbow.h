// The sloped 90-degree elbows: 勾配_ｴﾙﾎﾞ, whose top plate rises along the bend, and 勾配ｴﾙﾎﾞ立, whose
// outer side plate leans because one plate is wider at its outer edge. One part of four plates: the top
// plate (1) and the bottom plate (2), each flat or, when it rises, folded from fans of triangles laid with
// their true lengths; the outer (3) and the inner (4) side plate; then the item's marking.
//
// The development sizes come with the two ends exchanged (the piece's first end is connection end 2) and
// the top and bottom offsets of end 1 negated into slots 52 and 53, the rises of plates 1 and 2.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// What the entry works out from the item before it builds the plates. Lengths in mm.
struct Koubai_Erubo {
  bool Tate = false;  // 勾配ｴﾙﾎﾞ立
  int16_t Muki = 0;   // the slope-direction code
  // The development sizes the plates read: leg widths (slot 0 of end 2, slot 2 of end 1), heights at
  // end 2 and end 1, the legs' lengths to the inner corner, UP and the two rises.
  double W2 = 0, W1 = 0, H2 = 0, H1 = 0, F_A = 0, F_B = 0, UP = 0, Rise1 = 0, Rise2 = 0;
  double R1 = 0, R2 = 0;  // the radii as entered (their sign gates the arcs)
  // The legs from the connection edges to the inner corner (N1 along the end-1 leg, N2 along end 2's).
  double Leg1_Net = 0, Leg2_Net = 0, Tyoku_Max = 0;
  double Uchi_R = 0, Soto_R = 0;
  double Soto_Tyoku2 = 0, Soto_Tyoku1 = 0, Uchi_Tyoku2 = 0, Uchi_Tyoku1 = 0;
  double Soto_ArcLen = 0, Uchi_ArcLen = 0, Soto_Len = 0, Uchi_Len = 0;
  double TumaH_Soto2 = 0, TumaH_Soto1 = 0, TumaH_Uchi2 = 0, TumaH_Uchi1 = 0;
  double Koubai_Soto1 = 0, Koubai_Uchi1 = 0, Takasa_Soto2 = 0, Takasa_Uchi2 = 0;
  // 勾配ｴﾙﾎﾞ立, per plate 1 and 2 (element 0 unused): the leg widths, the outer radius and its straights,
  // arc and length, and the heights of the leaning outer side plate at end 2 and end 1.
  std::array<double, 3> Tate_WA{}, Tate_WB{}, Tate_SotoR{}, Tate_SotoTyoku2{}, Tate_SotoTyoku1{};
  std::array<double, 3> Tate_SotoArc{}, Tate_SotoLen{};
  double Tate_SotoH2 = 0, Tate_SotoH1 = 0;
  // The plate being built: its number, rise, the lengths of its end-2 and end-1 edges, its corner cuts.
  int16_t Piece_No4 = 0;
  double Piece_Koubai = 0, Hashi_Len2 = 0, Hashi_Len1 = 0;
  std::string Setu_Cut11, Setu_Cut12, Setu_Cut21, Setu_Cut22;
};

// The entry's values from the development sizes (after the entry's start): the radii by the shop's rules,
// the straights, the side heights and rises by the slope-direction code, the single-seam end cut. A code
// outside the shape's set, or a straight the radii leave negative, is a development error.
Koubai_Erubo Koubai_Erubo_Values(const Size_View& s, bool tate);
// Plate k's widths, edge lengths and (勾配ｴﾙﾎﾞ立) outer values, then its cut kinds into Edge_Cut4 and
// the four corner cuts.
void Koubai_Erubo_Plate_Set(Koubai_Erubo& e, int16_t k);

// The plates. The folded plate returns the direction of its end-1 edge and the middle of that edge.
void KoubaiErubo_OriIta(const Koubai_Erubo& e, double& direction, double& x, double& y);
void KoubaiErubo_HiraIta(const Koubai_Erubo& e);
// A side plate as a four-sided strip: p and q its heights at end 1 and end 2, r the rise of its top
// edge, s its developed length.
void KoubaiErubo_TumaIta(const Koubai_Erubo& e, bool soto, double p, double q, double r, double s);
// The leaning outer side plate of 勾配ｴﾙﾎﾞ立, laid by triangles between the outer edges of plates 1 and
// 2 (L1, L2 their lengths); result1 and result2 are for the marking.
void KoubaiErubo_TumaIta_Soto(const Koubai_Erubo& e, double L1, double L2, double& result1, double& result2);

// 勾配_ｴﾙﾎﾞ and 勾配ｴﾙﾎﾞ立 (the development table's Tenkai_KoubaiErubo_Yoko and _Tate).
void Tenkai_EruboK(const Size_View& sizes);
void Tenkai_EruboK_Tate(const Size_View& sizes);
void Register_Tenkai_EruboK();

}  // namespace mrx6
