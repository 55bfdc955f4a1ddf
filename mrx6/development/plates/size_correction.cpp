/*
 * Each correction opens a view on the context's sizes, reads its section's pair and adds it in
 * place, a along W and b along H; the round plate takes a alone.
 */
#include "mrx6/development/plates/size_correction.h"

#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Closing_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Closing);
  s.W1 += a;
  s.H1 += b;
  // An H2 of 0 marks a plate without a second H and must stay 0, not become b.
  if (s.H2 != 0) s.H2 += b;
}

void Cut_Square_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Cut);
  s.W1 += a;
  s.H1 += b;
}

void Cut_Round_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  s.R1 += c.Rows(Hosei_Section::Cut).a;
}

void Cut_R_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Cut);
  s.W1 += a;
  s.H1 += b;
  for (double* r : {&s.C1, &s.C2, &s.C3, &s.C4}) Hosei_AddMin(a, b, *r);
}

void Cut_Chamfer_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Cut);
  s.W1 += a;
  s.H1 += b;
  // Each corner's chamfer by its two legs, along W then along H.
  Koubai_Offset(s.C2, s.C1, a, b);
  // In this pair R8 is the corner's leg along H, with C7 its leg along W, not a radius.
  Koubai_Offset(s.C7, s.R8, a, b);
  Koubai_Offset(s.C6, s.C5, a, b);
  Koubai_Offset(s.C3, s.C4, a, b);
}

void Closing_Plate_Corrections_Handed(const Handed_Corrections& c) { c.Plate(Hosei_Section::Closing); }
void Cut_Plate_Corrections_Handed(const Handed_Corrections& c) { c.Plate(Hosei_Section::Cut); }

}  // namespace mrx6
