// The check values of the round (丸) duct checks: one value per dimension symbol, shared by every round
// check and kept for the life of the program. W1 is the W1 of whichever round shape was checked last; a
// field a check gives no first-pass default keeps what any round check left in it, across shapes,
// items and jobs alike. It is its own set, apart from the square checks' held sizes and the later shapes'
// working values.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Maru_Values {
  double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double R1 = 0, R2 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double S1 = 0, S2 = 0, S3 = 0;
  double Sita1 = 0, Sita2 = 0;  // degrees
  // An angle the multi-port fittings work out for their sketches, a different one on each shape.
  double Aux_Angle = 0;
  // The round elbows' inner-side lengths of the first end piece, the last end piece and one whole piece,
  // the bend of one piece and its half, and the outcome 0-4 of their length rule.
  double Inner_Len1 = 0, Inner_Len2 = 0, Inner_LenMid = 0;
  double Piece_Sita = 0, Half_Sita = 0;
  int16_t Len_Error = 0;
};
extern Maru_Values Maru_Value;

// The field of a dimension symbol (Sym::W1 ...); a symbol no round check reads has none (nullptr).
double* Maru_Field(int sym);

// Every field back to 0, as at the program's start; the library's reset of its state calls it.
void Reset_Round_Check_State();

}  // namespace mrx6
