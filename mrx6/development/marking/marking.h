// Part marking: the two-line texts a fitter reads on every cut plate. Each part carries one record
// (Tenkai_Marking_Rec, core/streams.h) with nine entries placed for plasma marking and nine placed for
// print and screen; the shape's marking builder stores one entry per plate through Marking_Add, the part
// close re-places the entries of plates cut face down through Marking_Mirror, and the hand-over append
// writes the records to ﾏｰｷﾝｸﾞ.dat, 2,434 bytes each.
//
// Line 1 carries the size and the free text, line 2 the part label with the plate's letters. A text block
// is centred on its reference point along the text direction: line 1 lies the distance Mv (移動距離) from
// it, line 2 one line spacing Sp (行間) and one line height (16 × Ht) further on the same side. One
// character is 9 × Wd long. Texts are stored in full width, so one line keeps at most 20 characters on file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/streams.h"

namespace mrx6 {

// Start points of both lines of a placed block, and the tail point beyond line 2.
struct Marking_Start {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Tail_X = 0, Tail_Y = 0;
};

// Length L times the sine / cosine of A degrees: exact at 0, 90, 180 and 270 (the two at 90 and 270 with
// the sign the placement expects, opposite to the sine), otherwise floored to thousandths.
double Marking_SinLen(double L, double A);
double Marking_CosLen(double L, double A);

// Places a block about the reference point (X, Y) at angle A; H1 and H2 are half the character counts of
// the two lines. Text at 90 or 270 degrees (either sign) stands at a fixed height above the plate's base.
Marking_Start Marking_Place(double X, double Y, double A, float H1, float H2, double Wd, double Ht, double Mv,
                            double Sp);

// The reference point of a placed block from its angle and the start of line 1 (H: half the character
// count of the governing line).
void Marking_RefPoint(double A, double X1, double Y1, float H, double Wd, double Ht, double Mv, double Sp, double& X,
                      double& Y);

// The angle of a text seen in a mirrored plate: 0 and 180 stay, 0 < A < 360 becomes 360 − A, 360 becomes
// 0, a negative angle becomes 360 − A, an angle above 360 is left.
void Marking_MirrorAngle(double& A);

// Stores entry N (the plate number) of Marking_Now in both arrays. X2 is not read; Y2 is read for round
// shapes only, where the tail point is taken below line 2. A plate beyond the record's entries 0-8 (a round
// elbow of more gores) cannot be marked: the development stops with the reason (Tenkai_Error), and the
// item is not handed over with plates missing their marks.
void Marking_Add(int16_t N, const std::string& Text1, const std::string& Text2, double X, double Y, double X2,
                 double Y2, double Angle, double PrintAngle);

// Re-places entry N of Marking_Now after its plate was mirrored so that x became Axis − x; the angle is
// mirrored, not rotated. Spare is not read. An entry number outside 0-8 stops the development as in
// Marking_Add.
void Marking_Mirror(int16_t N, double Axis, double Spare);

// Points the development's marking seams (the mirror step of the part close, the adjustments of the
// hand-over append) at the operations here. Called with the development settings install.
void Marking_Install();

void Reset_Tenkai_Marking_State();

}  // namespace mrx6
