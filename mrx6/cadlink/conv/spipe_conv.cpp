// The S-pipes and wraps of the conversion: the offsets and the offset direction from the member's offset
// fields, the bend radii, and for the wraps the rises and the two bends merged into one record.
#include <cmath>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/import/link_member.h"

namespace mrx6 {

namespace {

// The offset of an S-pipe from its first offset field, and the direction it bends in.
void Offset_Rule(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double g = w.Member.Buzai_Fure_Fg1, f = w.Member.Buzai_Fure_Size1;
  if ((g == 1 || g == 2) && f != 0) {
    s.Lx = f > 0 ? f : std::fabs(f) + s.WB - s.WA;
    w.FureDir = static_cast<int16_t>((g == 1) == (f > 0) ? 1 : 0);
  }
  s.Ly = s.Lx + s.WA - s.WB;
}

// An S-pipe without an offset has no bends: it is refused, and no radius is worked out for it.
void SPipe_R(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const bool no_offset = w.Member.Buzai_Fure_Size1 == 0;
  Offset_Rule(w);
  s.Lb = s.La - s.NA - s.Nb;
  if (no_offset) throw SizeConv_Undefined("The S-pipe has no offset");
  Buzai_SKanR(s, s.WA, s.WB);
  if (w.Code() == 20015) {
    w.Pos_Read("Ri", s.Ri);
    w.Pos_Read("Ro", s.R3);
  }
}

void SPipe_Square(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  s.Lx = s.NA = s.Nb = 0;
  w.Pos_Read("NA", s.L1);
  w.Pos_Read("Nb", s.L3);
  Offset_Rule(w);
  s.Lb = s.La - s.L1 - s.L3;
  double angle = 0;
  Buzai_TangentLen(s.WA, s.Lx, s.Lb, s.L1, s.L2, angle);
  Buzai_TangentLen(s.WB, s.Ly, s.Lb, s.L3, s.L4, angle);
  s.Lb = s.La;
  s.Ri = 0;
}

// Wraps are entered on their side: widths and heights change places, the lengths come from LX1, NC, LX2.
void Wrap_Reads(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WA", s.HA);
  w.Pos_Read("WB", s.HB);
  w.Pos_Read("WC", s.HC);
  w.Pos_Read("HA", s.WA);
  w.Pos_Read("HB", s.WB);
  w.Pos_Read("HC", s.WC);
  w.Pos_Read("LX1", s.La);
  w.Pos_Read("NC", s.Lb);
  w.Pos_Read("LX2", s.Lc);
}

double Side_Offset(double f, double other, double own, double keep) {
  if (f > 0) return f;
  if (f < 0) return std::fabs(f) + other - own;
  return keep;
}

void Wrap_Square(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const Link_Member_Type& m = w.Member;
  Wrap_Reads(w);
  w.Pos_Read("NA", s.L2);
  w.Pos_Read("Nb", s.T1);
  s.L1 = s.L2;
  s.T2 = s.T1;
  s.L3 = s.L4 = 0;
  s.Lx = Side_Offset(m.Buzai_Fure_Size1, s.HA, s.HC, s.Lx);
  s.Ly = Side_Offset(m.Buzai_Fure_Size2, s.HC, s.HB, s.Ly);
  const auto rise = [](double flag, double size, double a, double b, double centre, double keep) {
    if (flag == 1 || flag == 2) return size > 0 ? size : size < 0 ? std::fabs(size) + a - b : keep;
    if (flag == 3) return centre;
    return keep;
  };
  s.LX1 = rise(m.Buzai_Agari_Fg1, m.Buzai_Agari_Size1, s.WA, s.WC, (s.WC - s.WA) / 2, s.LX1);
  s.LY1 = rise(m.Buzai_Agari_Fg2, m.Buzai_Agari_Size2, s.WC, s.WB, (s.WC - s.WB) / 2, s.LY1);
}

void Wrap_Radius(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const Link_Member_Type& m = w.Member;
  s.La = s.Lb = s.Lc = 0;
  Wrap_Reads(w);
  // The first bend, kept whole in Link_Save.
  s.Lx = Side_Offset(m.Buzai_Fure_Size2, s.HC, s.HB, s.Lx);
  s.Ly = s.Lx + s.HB - s.HC;
  Buzai_SKanR(s, s.HC, s.HB);
  w.Save = w.Member;
  // The second bend.
  s.Lx = Side_Offset(m.Buzai_Fure_Size1, s.HC, s.HA, s.Lx);
  s.Ly = s.Lx + s.HA - s.HC;
  s.Lb = s.La - s.NA;
  Buzai_SKanR(s, s.HA, s.HC);
  // Both bends into one record, every right-hand side as before the merge.
  const Link_Size_Type second = s;
  const Link_Size_Type& first = w.Save.Link_Size;
  s.LX1 = second.Ly;
  s.R5 = second.Ro;
  s.R6 = second.R4;
  s.Ro = second.R3;
  s.Ly = first.Ly;
  s.LY1 = first.Lx;
  s.R3 = first.Ri;
  s.R4 = first.R3;
  s.R7 = first.Ro;
  s.R8 = first.R4;
  w.Pos_Read("LX1", s.La);
  w.Pos_Read("NC", s.Lb);
  w.Pos_Read("LX2", s.Lc);
  s.Ld = s.La + s.Lb + s.Lc;
}

}  // namespace

void SPipe_Conv_Install() {
  SizeConv_Register(5, SPipe_R);
  SizeConv_Register(6, SPipe_Square);
  SizeConv_Register(7, Wrap_Square);
  SizeConv_Register(8, Wrap_Radius);
}

}  // namespace mrx6
