// The working state shared by the side-plate and wrap-plate routines (ツマ板): every plate of a rectangular
// item other than its top and bottom plates. A plate routine sets what it uses before it reads it; nothing
// is meant to survive from one plate to the next, but nothing is cleared on exit either, so a value a
// routine forgot to set is the last plate's. Also the four end-edge helpers that draw the end of a plate
// with its straight run-out and the joined-end extension of a branch.
//
// Cut kinds at a corner, compared as exact text: "カットなし" (the seam allowance runs through to the
// corner), "ハゼ直角カット", "ハゼ勾配カット", "ハゼ勾配斜めカット", "ハゼVノッチカット", "接続口ｶｯﾄ"; an empty
// kind is a valid value and counts as a cut corner here. Sides of a curved plate: "Soto" (outer, opening
// face 3, area of plate 3) and "Uchi" (inner, face 4, area of plate 4).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

// The vocabulary of cut kinds and seam kinds the plates hand to the seam and connection edges, as texts
// to compare and pass on: the words of core/edge_words.h, which the constant plate tables hold.
inline const std::string Tuma_Cut_None = Edge_Cut_None;
inline const std::string Tuma_Cut_Square = Edge_Cut_Square;
inline const std::string Tuma_Cut_Slope = Edge_Cut_Slope;
inline const std::string Tuma_Cut_Skew = Edge_Cut_Skew;
inline const std::string Tuma_Cut_V = Edge_Cut_V;
inline const std::string Tuma_Cut_Corner = Edge_Cut_Corner;
inline const std::string Tuma_Cut_Joint = Edge_Cut_Joint;
inline const std::string Tuma_Seam_Single = Edge_Seam_Single;
inline const std::string Tuma_Seam_Double = Edge_Seam_Double;
inline const std::string Tuma_Seam_Inner = Edge_Seam_InnerDouble;

// Loop index shared by the plate routines (pieces, edges, rib lines).
extern int16_t Tuma_Idx;

// Start and end cut kinds of edge k (1-14) of a hopper or ﾊｺﾞｲﾀ plate, filled by that plate's seam-shape
// routine and handed in pairs to the seam edges.
extern std::string TumaCut1_Sta, TumaCut1_End, TumaCut2_Sta, TumaCut2_End, TumaCut3_Sta, TumaCut3_End, TumaCut4_Sta,
    TumaCut4_End, TumaCut5_Sta, TumaCut5_End, TumaCut6_Sta, TumaCut6_End, TumaCut7_Sta, TumaCut7_End;
extern std::string TumaCut8_Sta, TumaCut8_End, TumaCut9_Sta, TumaCut9_End, TumaCut10_Sta, TumaCut10_End,
    TumaCut11_Sta, TumaCut11_End, TumaCut12_Sta, TumaCut12_End, TumaCut13_Sta, TumaCut13_End, TumaCut14_Sta,
    TumaCut14_End;
// The start or end cut kind of edge k (1-14) by its number, for the routines that walk the edges.
std::string& TumaCut_Sta_Of(int k);
std::string& TumaCut_End_Of(int k);

// The cut pairs a seam-shape routine (TumaHaze_*) chooses for the long-edge pieces of a plate: piece k
// starts with TumaCutk_Sta and ends with TumaCutk_End (k 1-14; a plate of six pieces uses 1-6). A routine
// leaves a pair that no rule covers as it was, so its caller starts from the plate's pairs and hands the
// chosen ones back to the plate.
struct Tuma_Cuts {
  std::string TumaCut1_Sta, TumaCut1_End, TumaCut2_Sta, TumaCut2_End, TumaCut3_Sta, TumaCut3_End, TumaCut4_Sta,
      TumaCut4_End, TumaCut5_Sta, TumaCut5_End, TumaCut6_Sta, TumaCut6_End, TumaCut7_Sta, TumaCut7_End, TumaCut8_Sta,
      TumaCut8_End, TumaCut9_Sta, TumaCut9_End, TumaCut10_Sta, TumaCut10_End, TumaCut11_Sta, TumaCut11_End,
      TumaCut12_Sta, TumaCut12_End, TumaCut13_Sta, TumaCut13_End, TumaCut14_Sta, TumaCut14_End;
  // The plate state's TumaCut1_Sta ... TumaCut14_End, and all 28 back into it.
  static Tuma_Cuts Now();
  void Keep() const;
};

// The seam cut kind of the beam-wrap and U plates.
extern std::string Tuma_HazeCut;

// Hopper plates: the straight run-outs at side 1 and side 2, the plate length, and the first component
// of the two slanted edges (minus the side-1 offset, the side-2 offset).
extern double Hop_Tyoku1, Hop_Tyoku2;
extern double Hop_Len;
extern double Hop_FureX1, Hop_FureX2;

// The corner angles handed to a connection-end edge: the direction of the slanted long edge that meets
// the end at that corner, 0 where the corner is square.
extern double Setu_Ang1, Setu_Ang2;
// Start- and end-corner cut kinds of connection-end edges A and B (which end is A is the routine's
// choice).
extern std::string SetuCut_A_Sta, SetuCut_A_End, SetuCut_B_Sta, SetuCut_B_End;

// A rib line's end point being worked out (across and along the plate).
extern double TumaRib_X, TumaRib_Y;
// Rib-line end points on long edge 1 and long edge 2 of a curved plate, by rib number (1-40: a wrap-around
// strip carries the ribs of both cheeks and of its closing face): the point and the step from the previous
// rib's point (rib 1: the point itself).
struct TumaRib_Rec {
  double X = 0, Y = 0, dX = 0, dY = 0;
};
inline constexpr int TumaRib_Max = 40;
extern std::array<TumaRib_Rec, TumaRib_Max + 1> TumaRib_Pt1, TumaRib_Pt2;

// Openings of one plate face: the arguments handed to Kaikou_Outline_Pos, by face 0-7 (face number, side
// code of the first and of the second coordinate, orientation flag).
struct Tuma_KaikouFace_Rec {
  int16_t Face = 0, SideX = 0, SideY = 0, Turn = 0;
};
extern std::array<Tuma_KaikouFace_Rec, 8> Tuma_KaikouFace;
extern int16_t Tuma_KaikouNo;               // opening loop index, 0-9
extern double Tuma_KaikouX, Tuma_KaikouY;   // the opening's place on the plate
extern std::array<double, 8> Tuma_KaikouOfs;   // by face: added to the second coordinate
extern std::array<double, 8> Tuma_KaikouHaze;  // by face: seam allowance added to the first coordinate
extern double Tuma_KaikouPos;   // the opening's place along the plate less the plate's start offset
extern int16_t Tuma_KaikouSide; // 1 or 2: the side the first coordinate is measured from
extern double Tuma_KaikouRef;   // the opening's first coordinate from that side
// A plate's openings start afresh: no centre placed (Kaikou_PosTable), every face's offset, seam allowance
// and row empty.
void Tuma_Kaikou_Clear();

// Corner cut kinds of the curved plates, written by the cut selection and read by the plate routines:
// cuts 1 and 2 go to connection end 1 (start and end corner), cuts 3 and 4 to connection end 2. For the
// elbow family cut 1 is where long edge 1 meets end 1, cut 2 where long edge 2 meets end 1, cut 3 where
// long edge 2 meets end 2, cut 4 where long edge 1 meets end 2. Element 0 is not used.
extern std::array<std::string, 5> Soto_Cut, Uchi_Cut;

// The sheet area (m²) of plate n (0-8) of the current part: the kind record's plate areas, not a second
// array. A plate routine sets its own element.
inline double& Plate_Area(int n) { return Kind_Now[8 + static_cast<std::size_t>(n)]; }

// Empties the 28 edge cut kinds, so that edges the seam-shape routine leaves alone are drawn as cut
// corners.
void TumaCut_Clear();

// The end edge of a plate with its straight run-out b and the branch extension X: from the corner, the
// seam allowance W when the start corner is uncut "カットなし", down b and X, across the end a (flags 3072,
// a connection edge of both kinds), up again, and W when the end corner is uncut. X is drawn only when
// above 0. The double-seam pair (W = HazeSiro_W) serves the joined end of a branch piece, the single pair
// (W = HazeSiro_S) the elbows; A takes the extension Mata23_Set.抱き合せ部_S, B Mata23_Set.抱き合せ部_W.
// The pairs differ in the order of the b and X moves.
void TumaIta_EdgeW_A(double a, double b, const std::string& cutStart, const std::string& cutEnd);
void TumaIta_EdgeW_B(double a, double b, const std::string& cutStart, const std::string& cutEnd);
void TumaIta_Edge_A(double a, double b, const std::string& cutStart, const std::string& cutEnd);
void TumaIta_Edge_B(double a, double b, const std::string& cutStart, const std::string& cutEnd);
// The single pair whose corners are seamed apart: each uncut corner steps over its own seam's allowance,
// `siroStart` at the start corner and `siroEnd` at the end one (an elbow plate's inner corner is seamed
// with the inner seam, whose allowance may differ from the outer seam's).
void TumaIta_Edge_A(double a, double b, const std::string& cutStart, const std::string& cutEnd, double siroStart,
                    double siroEnd);
void TumaIta_Edge_B(double a, double b, const std::string& cutStart, const std::string& cutEnd, double siroStart,
                    double siroEnd);

// A plate's contour from its start entry (the 4 at index `start` of the outline) to the outline's end
// must come back to its start point: a contour that stays open by more than Outline_Close_Tolerance
// cannot be cut, so it ends the development with an error; within it the contour is closed.
void Tuma_Contour_Check(double start, const std::string& plate);
// How far across the contour begun at `start` has run so far.
double Outline_Run_X(double start);

void Reset_Tenkai_Plate_State();

}  // namespace mrx6
