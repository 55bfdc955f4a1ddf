// The S-pipes and wraps of the conversion: the offsets and the offset direction from the member's offset
// fields, the bend radii, and for the wraps the rises and the two bends merged into one record.
#include <cmath>
#include <utility>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"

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

// Both bends of a wrap into one record, every right-hand side as before the merge; then the straight
// parts from LX1, NC, LX2.
void Wrap_Merge(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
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

// The two offsets of a wrap from the member's offset fields: the first bend, kept whole in Link_Save,
// then the second; the second shortens Lb by its straight end only when `shorten` says so.
void Wrap_Two_Bends(SizeConv_Work& w, bool shorten) {
  Link_Size_Type& s = w.S();
  const Link_Member_Type& m = w.Member;
  s.Lx = Side_Offset(m.Buzai_Fure_Size2, s.HC, s.HB, s.Lx);
  s.Ly = s.Lx + s.HB - s.HC;
  Buzai_SKanR(s, s.HC, s.HB);
  w.Save = w.Member;
  s.Lx = Side_Offset(m.Buzai_Fure_Size1, s.HC, s.HA, s.Lx);
  s.Ly = s.Lx + s.HA - s.HC;
  if (shorten) s.Lb = s.La - s.NA;
  Buzai_SKanR(s, s.HA, s.HC);
  Wrap_Merge(w);
}

void Wrap_Radius(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  s.La = s.Lb = s.Lc = 0;
  Wrap_Reads(w);
  Wrap_Two_Bends(w, true);
}

// The later wraps are entered on their side as well, with their lengths from La, Lb, Lc.
void Wrap_Side_Reads(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  s.La = s.Lb = s.Lc = 0;
  for (auto [column, field] : {std::pair{"La", &s.La}, {"Lb", &s.Lb}, {"Lc", &s.Lc}, {"WA", &s.HA}, {"WB", &s.HB},
                               {"WC", &s.HC}, {"HA", &s.WA}, {"HB", &s.WB}, {"HC", &s.WC}, {"NA", &s.NA},
                               {"Nb", &s.Nb}})
    w.Pos_Read(column, *field);
}

// The wrap with radius of the eight-digit codes: its offsets from the columns Lx and Ly.
void Wrap_Radius_Columns(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  Wrap_Side_Reads(w);
  w.Pos_Read("Lx", s.Lx);
  s.Ly = s.Lx + s.HB - s.HC;
  s.Lb = s.Lc - s.Nb;
  Buzai_SKanR(s, s.HC, s.HB);
  w.Save = w.Member;
  w.Pos_Read("Ly", s.Lx);
  s.Ly = s.Lx + s.HA - s.HC;
  s.Lb = s.La - s.NA;
  Buzai_SKanR(s, s.HA, s.HC);
  Wrap_Merge(w);
}

// The S-pipes of the later five-digit rows: a straight middle (10020101), the drum (10070501) and both
// corners square (10020301).
void Later_SPipe_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (code == 10020301) {
    s.NA = s.Nb = 0;
    w.Pos_Read("L1", s.L1);
    w.Pos_Read("L3", s.L3);
    w.FureDir = 1;
    s.Ly = s.Lx + s.WA - s.WB;
    s.Lb = s.La - s.L1 - s.L3;
    double angle = 0;
    Buzai_TangentLen(s.WA, s.Lx, s.Lb, s.L1, s.L2, angle);
    Buzai_TangentLen(s.WB, s.Ly, s.Lb, s.L3, s.L4, angle);
    s.Lb = s.La;
    s.Ri = 0;
    return;
  }
  s.L3 = s.L4 = s.Lx = s.Ly = s.Ri = s.R3 = 0;
  w.Pos_Read("Ri", s.Ri);
  w.Pos_Read("Ro", s.R3);
  if (code == 10020101) w.FureDir = 1;
  // An empty column Lx keeps the cleared 0.
  w.Plain_Read("Lx", s.Lx);
  s.Ly = s.Lx + s.WA - s.WB;
  s.Lb = s.La - s.NA - s.Nb;
}

// The later rows of elbows, wraps and S-pipes, by member code.
void Later_Rules(SizeConv_Work& w) {
  const double code = w.Code();
  if (code == 40101) {
    Wrap_Side_Reads(w);
    Wrap_Two_Bends(w, false);
  } else if (code == 10020101 || code == 10070501 || code == 10020301) {
    Later_SPipe_Rules(w);
  } else {
    Later_Elbow_Rules(w);
  }
}

// The eight-digit S-pipes. One without an offset has no bends: it is refused, and no radius is worked out.
void Eight_Digit_SPipe(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  w.Pos_Read("NA", s.NA);
  w.Pos_Read("Nb", s.Nb);
  const bool no_offset = w.Member.Buzai_Fure_Size1 == 0;
  w.FureDir = 0;
  s.Lb = code == 99910103 ? s.La : s.La - s.NA - s.Nb;
  s.Ly = s.Lx + s.WA - s.WB;
  if (code == 99910103) return;
  if (no_offset) throw SizeConv_Undefined("The S-pipe has no offset");
  if (code == 99910101 || code == 99950301) {
    Buzai_SKanR(s, s.WA, s.WB);
  } else if (code == 99910102) {
    Buzai_SKanTangent(s.WA, s.WB, s.La, s.NA, s.Nb, s.Lx, s.Ly, s.L1, s.Ro, s.L2, s.R4, s.A2, s.A4);
  } else if (code == 99950302) {
    Buzai_SKanArc(s);
  }
}

void Eight_Digit_Rules(SizeConv_Work& w) {
  if (w.Code() == 10020201)
    Wrap_Radius_Columns(w);
  else
    Eight_Digit_SPipe(w);
}

}  // namespace

void Buzai_SKanTangent(double wa, double wb, double la, double na, double nb, double lx, double ly, double& l1,
                       double& ro, double& l2, double& r4, double& a2, double& a4) {
  const double straight = la - Max_Of(na, 30) - nb;
  const double middle = la - na - nb;
  const double r1 = wa < middle ? wa : straight - 25;
  const double r2 = wb < middle ? wb : straight - 25;
  double t1 = 0, t2 = 0, half = 0;
  if (!Bend_Tangent(wa, ly, straight, r1, a2, t1, half)) throw SizeConv_Undefined("The first bend does not form");
  l1 = t1 + na;
  ro = SizeConv_Work::Defined(Div_Tan(l1, a2 / 2));
  if (!Bend_Tangent(wb, lx, straight, r2, a4, t2, half)) throw SizeConv_Undefined("The second bend does not form");
  l2 = t2 + nb;
  r4 = SizeConv_Work::Defined(Div_Tan(l2, a4 / 2));
}

void SPipe_Conv_Install() {
  SizeConv_Register(5, SPipe_R);
  SizeConv_Register(6, SPipe_Square);
  SizeConv_Register(7, Wrap_Square);
  SizeConv_Register(8, Wrap_Radius);
  SizeConv_Register(19, Later_Rules);
  SizeConv_Register(23, Eight_Digit_Rules);
  SizeConv2_Register(2, Eight_Digit_SPipe);
  SizeConv2_Register(3, Eight_Digit_SPipe);
}

}  // namespace mrx6
