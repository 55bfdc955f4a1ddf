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
using L = Link_Size_Type;

void SPipe_R(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx}, {L1, &L::La}, {S1, &L::NA},
      {S2, &L::Nb}, {R1, &L::Ri}, {R3, &L::R3}});
  CADLink_TenchiSet();
  Slots_Set({{13, &L::Lb}, {17, &L::Ro}, {19, &L::R4}, {41, &L::A1}, {42, &L::A2}, {43, &L::A3}, {44, &L::A4}});
  // An S-pipe whose offset the CAD did not give has no bends: it is not taken, and the transfer check
  // lists it as not transferable.
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

void SPipe_Square(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx}, {L1, &L::La}});
  CADLink_TenchiSet();
  Boxes_Set({{C1, &L::L1}, {C2, &L::L2}, {C3, &L::L3}, {C4, &L::L4}});
  Slots_Clear({28, 29});
  Slot(13) = s.Lb;
  filled = -1;
}

void Wrap_Square() {
  Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {W3, &L::WC}, {H1, &L::HA}, {H2, &L::HB}, {H3, &L::HC}, {C1, &L::L1},
      {C2, &L::L2}, {C3, &L::L3}, {C4, &L::L4}, {C5, &L::T1}, {C6, &L::T2}, {L1, &L::La}, {L2, &L::Lb}, {L3, &L::Lc}});
  // The whole length of the three straight parts.
  s.Ld = s.Lb + s.La + s.Lc;
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}, {F3, &L::LX1}, {F4, &L::LY1}});
}

void Wrap_R() {
  const Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {W3, &L::WC}, {H1, &L::HA}, {H2, &L::HB}, {H3, &L::HC}, {F1, &L::Lx},
      {F2, &L::Ly}, {L1, &L::La}, {L2, &L::Lb}, {L3, &L::Lc}, {L4, &L::Ld}, {S1, &L::NA}, {S2, &L::Nb},
      {R1, &L::Ri}, {R2, &L::Ro}, {R3, &L::R3}, {R4, &L::R4}});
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
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {H2, &L::HB}, {H3, &L::HC}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {L2, &L::Lb}, {L3, &L::Lc}, {L4, &L::Ld}, {S1, &L::NA}, {S2, &L::Nb}, {R1, &L::Ri}, {R2, &L::Ro},
      {R3, &L::R3}, {R4, &L::R4}});
  Wrap_Bend_Slots(s);
  filled = -1;
}

// The eight-digit S-pipes with radius bends; an offset of exactly 0 leaves the member not taken.
void SPipe_R_Eight(int16_t& filled) {
  CADLink_ShapeSelect();
  const double code = CADLink_BuzaiCode;
  if ((code == 99950301 || code == 99950302) && !Direction_From_Offset_Kind()) return;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {F1, &L::Lx}, {L1, &L::La}, {S1, &L::NA}, {S2, &L::Nb}});
  CADLink_TenchiSetKind();
  Slots_Set({{13, &L::Lb}, {17, &L::Ro}, {19, &L::R4}, {42, &L::A2}, {44, &L::A4}});
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

void SPipe_Inner_Corners(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx}, {L1, &L::La}, {S1, &L::NA},
      {S2, &L::Nb}, {R1, &L::Ri}, {R3, &L::R3}});
  CADLink_TenchiSetKind();
  Slots_Set({{17, &L::Ro}, {13, &L::Lb}, {19, &L::R4}, {32, &L::L2}, {31, &L::L1}, {41, &L::A1}, {43, &L::A3},
      {42, &L::A2}, {44, &L::A4}});
  if (Link_Member.Buzai_Fure_Size1 == 0) return;
  filled = -1;
}

// Both corners square: the two straight pieces become the corner lengths.
void SPipe_Both_Corners(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx}, {L1, &L::La}});
  CADLink_TenchiSetKind();
  s.L1 = s.L2 = s.NA;
  s.L3 = s.L4 = s.Nb;
  s.NA = s.Nb = 0;
  Boxes_Set({{C1, &L::L1}, {C2, &L::L2}, {C3, &L::L3}, {C4, &L::L4}});
  Slots_Set({{13, &L::Lb}, {31, &L::L1}, {32, &L::L2}, {33, &L::L3}, {34, &L::L4}});
  Slots_Clear({28, 29});
  filled = -1;
}

// The S-pipe with a straight middle of the 1002 series takes back what the check worked out. Only an
// S-pipe without offset is made so: one with an offset is not taken.
void SPipe_Straight_Middle(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx},
      {R1, &L::Ri}, {R3, &L::R3}});
  CADLink_TenchiSet();
  Checked_Sizes_Back();
  Slots_Clear({13, 14});
  Silent_Check = -1;
  if (s.Lx != 0) return;
  filled = -1;
}

void SPipe_Drum(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {H1, &L::HA}, {H2, &L::HB}, {F1, &L::Lx}, {L1, &L::La}, {S1, &L::NA},
      {S2, &L::Nb}});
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

void Checked_Sizes_Back() {
  Slots_Take({{16, &L::Ri}, {17, &L::Ro}, {18, &L::R3}, {19, &L::R4}, {23, &L::R8}, {33, &L::L3}, {34, &L::L4},
      {35, &L::T1}, {36, &L::T2}, {37, &L::U37}, {49, &L::T3}, {50, &L::T4}, {43, &L::A3}, {44, &L::A4}});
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
