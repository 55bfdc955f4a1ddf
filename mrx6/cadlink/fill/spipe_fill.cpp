// The S-pipes and wraps of the five-digit codes: their fillings of the entry form. The radii and bend
// angles the conversion worked out go straight into the item's size slots, where no box carries them.
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using namespace Sym;

void SPipe_R(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(W2, s.WB);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  Box_Set(R1, s.Ri);
  Box_Set(R3, s.R3);
  CADLink_TenchiSet();
  Slot(13) = s.Lb;
  Slot(17) = s.Ro;
  Slot(19) = s.R4;
  Slot(41) = s.A1;
  Slot(42) = s.A2;
  Slot(43) = s.A3;
  Slot(44) = s.A4;
  // An S-pipe whose offset the CAD did not give has no bends: it is not taken, and the transfer check
  // lists it as not transferable.
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

void SPipe_Square(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(W2, s.WB);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  CADLink_TenchiSet();
  Box_Set(C1, s.L1);
  Box_Set(C2, s.L2);
  Box_Set(C3, s.L3);
  Box_Set(C4, s.L4);
  Slot(28) = 0;
  Slot(29) = 0;
  Slot(13) = s.Lb;
  filled = -1;
}

void Wrap_Square() {
  Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(W2, s.WB);
  Box_Set(W3, s.WC);
  Box_Set(H1, s.HA);
  Box_Set(H2, s.HB);
  Box_Set(H3, s.HC);
  Box_Set(C1, s.L1);
  Box_Set(C2, s.L2);
  Box_Set(C3, s.L3);
  Box_Set(C4, s.L4);
  Box_Set(C5, s.T1);
  Box_Set(C6, s.T2);
  Box_Set(L1, s.La);
  Box_Set(L2, s.Lb);
  Box_Set(L3, s.Lc);
  // The whole length of the three straight parts.
  s.Ld = s.Lb + s.La + s.Lc;
  Box_Set(F1, s.Lx);
  Box_Set(F2, s.Ly);
  Box_Set(F3, s.LX1);
  Box_Set(F4, s.LY1);
}

void Wrap_R() {
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(W2, s.WB);
  Box_Set(W3, s.WC);
  Box_Set(H1, s.HA);
  Box_Set(H2, s.HB);
  Box_Set(H3, s.HC);
  Box_Set(F1, s.Lx);
  Box_Set(F2, s.Ly);
  Box_Set(L1, s.La);
  Box_Set(L2, s.Lb);
  Box_Set(L3, s.Lc);
  Box_Set(L4, s.Ld);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  Box_Set(R1, s.Ri);
  Box_Set(R2, s.Ro);
  Box_Set(R3, s.R3);
  Box_Set(R4, s.R4);
  Wrap_Bend_Slots(s);
}

void Wrap(int16_t& filled) {
  CADLink_ShapeSelect();
  if (CADLink_BuzaiCode == 20003)
    Wrap_Square();
  else
    Wrap_R();
  filled = -1;
}

// The wrap with radius bends of the eight-digit codes keeps one width: W2 and W3 are not typed.
void Wrap_R_Eight(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(H2, s.HB);
  Box_Set(H3, s.HC);
  Box_Set(F1, s.Lx);
  Box_Set(F2, s.Ly);
  Box_Set(L1, s.La);
  Box_Set(L2, s.Lb);
  Box_Set(L3, s.Lc);
  Box_Set(L4, s.Ld);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  Box_Set(R1, s.Ri);
  Box_Set(R2, s.Ro);
  Box_Set(R3, s.R3);
  Box_Set(R4, s.R4);
  Wrap_Bend_Slots(s);
  filled = -1;
}

// The eight-digit S-pipes with radius bends; an offset of exactly 0 leaves the member not taken.
void SPipe_R_Eight(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  const double code = CADLink_BuzaiCode;
  if ((code == 99950301 || code == 99950302) && !Direction_From_Offset_Kind()) return;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(W2, s.WB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  CADLink_TenchiSetKind();
  Slot(13) = s.Lb;
  Slot(17) = s.Ro;
  Slot(19) = s.R4;
  Slot(42) = s.A2;
  Slot(44) = s.A4;
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

void SPipe_Inner_Corners(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(W2, s.WB);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  Box_Set(R1, s.Ri);
  Box_Set(R3, s.R3);
  CADLink_TenchiSetKind();
  Slot(17) = s.Ro;
  Slot(13) = s.Lb;
  Slot(19) = s.R4;
  Slot(32) = s.L2;
  Slot(31) = s.L1;
  Slot(41) = s.A1;
  Slot(43) = s.A3;
  Slot(42) = s.A2;
  Slot(44) = s.A4;
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

// Both corners square: the two straight pieces become the corner lengths.
void SPipe_Both_Corners(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(W2, s.WB);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  CADLink_TenchiSetKind();
  s.L1 = s.L2 = s.NA;
  s.L3 = s.L4 = s.Nb;
  s.NA = s.Nb = 0;
  Box_Set(C1, s.L1);
  Box_Set(C2, s.L2);
  Box_Set(C3, s.L3);
  Box_Set(C4, s.L4);
  Slot(13) = s.Lb;
  Slot(31) = s.L1;
  Slot(32) = s.L2;
  Slot(33) = s.L3;
  Slot(34) = s.L4;
  Slot(28) = 0;
  Slot(29) = 0;
  filled = -1;
}

// The S-pipe with a straight middle of the 1002 series takes back what the check worked out. Only an
// S-pipe without offset is made so: one with an offset is not taken.
void SPipe_Straight_Middle(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(H1, s.HA);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  Box_Set(W2, s.WB);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(R1, s.Ri);
  Box_Set(R3, s.R3);
  CADLink_TenchiSet();
  s.Ri = Slot(16);
  s.Ro = Slot(17);
  s.R3 = Slot(18);
  s.R4 = Slot(19);
  s.R8 = Slot(23);
  s.L3 = Slot(33);
  s.L4 = Slot(34);
  s.T1 = Slot(35);
  s.T2 = Slot(36);
  s.U37 = Slot(37);
  s.T3 = Slot(49);
  s.T4 = Slot(50);
  s.A3 = Slot(43);
  s.A4 = Slot(44);
  Slot(13) = 0;
  Slot(14) = 0;
  Silent_Check = -1;
  if (s.Lx != 0) return;
  filled = -1;
}

void SPipe_Drum(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Box_Set(W1, s.WA);
  Box_Set(W2, s.WB);
  Box_Set(H1, s.HA);
  Box_Set(H2, s.HB);
  Box_Set(F1, s.Lx);
  Box_Set(L1, s.La);
  Box_Set(S1, s.NA);
  Box_Set(S2, s.Nb);
  filled = -1;
}

}  // namespace

// The inner and outer radii of the four bends, and their angles: the first bend's angle is A2 as well.
void Wrap_Bend_Slots(const Link_Size_Type& s) {
  const double radii[] = {s.Ri, s.Ro, s.R3, s.R4, s.R5, s.R6, s.R7, s.R8};
  for (int k = 0; k < 8; ++k) Slot(16 + k) = radii[k];
  const double angles[] = {s.A2, s.A2, s.A3, s.A4, s.U45, s.U46, s.U47, s.U48};
  for (int k = 0; k < 8; ++k) Slot(41 + k) = angles[k];
}

void Fill_SPipe_Install() {
  Fill_Register(6, SPipe_R);
  Fill_Register(7, SPipe_Square);
  Fill_Register(8, SPipe_R);
  Fill_Register(13, Wrap);
  Fill_Register(30, SPipe_Straight_Middle);
  Fill_Register(35, SPipe_Drum);
  Fill_Register(37, Wrap_R_Eight);
  Fill_Register(45, SPipe_R_Eight);
  Fill_Register(46, SPipe_Inner_Corners);
  Fill_Register(47, SPipe_Both_Corners);
  Fill_Register(55, SPipe_R_Eight);
}

}  // namespace mrx6
