// The branches of the conversion: two-way branches with radii from their offsets or from the CAD, with
// given legs and angles, three-way branches, and the later and eight-digit two-way branches. The inlet
// width WA is split between the outlets, the end columns are exchanged where the CAD numbers the outlets
// the other way round from the entry form, and the outlet radii come from the branch radius rule or from
// the CAD.
//
// The CAD radii and the S-S branch's legs are taken as the CAD gives them, sign included; an empty column
// there leaves the member as it stood. A step whose value is not defined (an outlet angle whose tangent
// has no value, a three-way outlet at another angle than the right one) refuses the member.
#include <cmath>

#include "mrx6/cadlink/conv/bend_procs.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace {

using W = SizeConv_Work;

// The CAD's own radius: its absolute value with no test for greater than 0, so that a 0 column gives 0;
// an empty column leaves the member.
void Abs_Plain_Read(const W& w, const char* column, double& member) {
  if (const std::optional<double> v = w.Row.Get(column)) member = std::fabs(*v);
}

// An offset the CAD gives with its sign: the column when it is not 0; 0 or an empty column leaves the member.
void NonZero_Read(const W& w, const char* column, double& member) {
  if (const std::optional<double> v = w.Row.Get(column); v && *v != 0) member = *v;
}

// The ends B and C of a two-way branch change places: the CAD's end B is the form's end C.
void Cross_Ends(W& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WB", s.WC);
  w.Pos_Read("WC", s.WB);
  w.Pos_Read("HB", s.HC);
  w.Pos_Read("HC", s.HB);
}

// The inlet split: the part the column SB gives feeds one outlet, the rest of WA the other.
void Split_Inlet(W& w, double& given, double& rest) {
  w.Pos_Read("SB", given);
  rest = w.S().WA - given;
}

// The two lengths of an angled outlet. At 0° the helpers' own zero cases give the lengths of a straight
// outlet; at 90° and every further multiple of it the tangent, cosine or sine the lengths divide by has
// no value, and floating point only comes near it: the outlet is not made.
void Outlet_Lengths(double a, double b, double c, double d, double angle, double& p, double& q) {
  if (angle != 0 && std::fmod(angle, 90) == 0) throw SizeConv_Undefined("No angled outlet at a multiple of 90°");
  CAD_Arc_Calc(a, b, c, d, angle, p, q);
  W::Defined(p);
  W::Defined(q);
}

// The straight remainder of an R-S branch: what the length leaves past the curved outlet and 200 of
// straight, when the straight outlet is offset and the CAD gave no straight length of its own.
void Straight_Remainder(Link_Size_Type& s) {
  if (s.Lx + s.WB + 200 < s.La && !(s.LX1 == 0 && s.LY1 == 0) && s.L2 == 0) s.L2 = s.La - (s.Lx + s.WB + 200);
}

// Both outlets curved (50002) or with the CAD's radii (50401).
void Branch_RR(W& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  Split_Inlet(w, s.NA, s.Nb);
  Cross_Ends(w);
  w.Pos_Read("x1", s.LX1);
  w.Pos_Read("x2", s.Lx);
  w.Pos_Read("y1", s.LY1);
  w.Pos_Read("y2", s.Ly);
  Buzai_ElbowR(code, s.NA, s.WB, s.Lx, s.Ly, s.Ri, s.Ro);
  Buzai_ElbowR(code, s.Nb, s.WC, s.LX1, s.LY1, s.R3, s.R4);
  if (code == 50401) {
    Abs_Plain_Read(w, "Ri", s.Ri);
    s.Ro = Buzai_OuterR(s.Ri, s.NA, s.WB);
    Abs_Plain_Read(w, "Ro", s.R3);
    s.R4 = Buzai_OuterR(s.R3, s.Nb, s.WC);
  }
}

// One outlet curved, one straight: offset (50012) or in line (50001, 50100; 50100 with the CAD's radius).
void Branch_RS(W& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  Split_Inlet(w, s.Nb, s.NA);
  w.Pos_Read("x1", s.Lx);
  w.Pos_Read("y1", s.Ly);
  w.Pos_Read("Sa", s.L2);
  // The straight outlet's offset by its offset kind: centred on end C, offset from its far side, or the
  // size as given from its near side.
  const double kind = w.Member.Buzai_Fure_Fg2, size = w.Member.Buzai_Fure_Size2;
  if (kind == 3) {
    s.LY1 = s.WC / 2;
    s.LX1 = -(s.WC / 2);
  } else if (kind == 2) {
    s.LY1 = std::fabs(size) + s.WC - s.Nb;
    s.LX1 = -std::fabs(size);
  } else {
    s.LY1 = size;
    s.LX1 = s.Nb - s.WC + size;
  }
  if (code == 50001 || code == 50100) {
    s.LX1 = s.Nb - s.WC;
    s.LY1 = 0;
  }
  Buzai_ElbowR(code, s.NA, s.WB, s.Lx, s.Ly, s.Ri, s.Ro);
  Straight_Remainder(s);
  if (code == 50100) w.Plain_Read("Ri", s.Ri);
}

// The R-S branch with its straight outlet in line and the curved one by its legs and angle (50011;
// 50111 with the CAD's radius).
void Branch_Angle(W& w) {
  Link_Size_Type& s = w.S();
  Split_Inlet(w, s.Nb, s.NA);
  double b = 0, c = 0;
  w.Pos_Read("Lb", b);
  w.Pos_Read("Lc", c);
  s.Lx = -(s.WC - s.Nb);
  s.Ly = 0;
  Outlet_Lengths(s.NA, s.WB, b, c, s.ra, s.L1, s.L2);
  if (w.Code() == 50111) w.Plain_Read("Ri", s.Ri);
}

// Both outlets angled: the lengths worked out from legs and angles (50016) or given by the CAD with its
// radii (50402).
void Branch_KRKR(W& w) {
  Link_Size_Type& s = w.S();
  Split_Inlet(w, s.NA, s.Nb);
  Cross_Ends(w);
  double l1 = 0, l2 = 0, l3 = 0, l4 = 0;
  w.Pos_Read("L1", l1);
  w.Pos_Read("L2", l2);
  w.Pos_Read("L3", l3);
  w.Pos_Read("L4", l4);
  w.Pos_Read("ra1", s.ra);
  w.Pos_Read("RA2", s.RA2);
  if (w.Code() == 50402) {
    s.L1 = l3;
    s.L2 = l4;
    s.L3 = l1;
    s.L4 = l2;
    w.Plain_Read("Ri", s.Ri);
    w.Plain_Read("Ro", s.R3);
  } else {
    // The outlet fed by NA has the CAD's end C and its legs L3, L4; the other end B and legs L1, L2.
    Outlet_Lengths(s.NA, s.WB, l3, l4, s.ra, s.L1, s.L2);
    Outlet_Lengths(s.Nb, s.WC, l1, l2, s.RA2, s.L3, s.L4);
  }
}

void Two_Way_Radius_Rules(W& w) {
  if (Code_In({50002, 50401}, w.Code()))
    Branch_RR(w);
  else
    Branch_RS(w);
}

void Two_Way_Angle_Rules(W& w) {
  if (Code_In({50011, 50111}, w.Code()))
    Branch_Angle(w);
  else
    Branch_KRKR(w);
}

// The three-way branches: WA split into the outer parts NA (column SD) and SB and the middle Nb.
void Three_Way_Rules(W& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("SB", s.SB);
  w.Pos_Read("SD", s.NA);
  s.Nb = s.WA - s.NA - s.SB;
  if (w.Code() == 40011) {
    w.Pos_Read("WB", s.WD);
    w.Pos_Read("HB", s.HD);
    w.Pos_Read("WC", s.WB);
    w.Pos_Read("HC", s.HB);
    w.Pos_Read("WD", s.WC);
    w.Pos_Read("HD", s.HC);
    for (auto [column, member] : {std::pair{"L1", &s.L1}, {"L2", &s.L2}, {"L3", &s.L3}, {"L4", &s.L4}})
      w.Pos_Read(column, *member);
    w.Pos_Read("ra1", s.RA2);
    w.Pos_Read("RA2", s.ra);
    s.Ly = s.WD - s.Lx - s.Nb;
    Buzai_ElbowR(w.Code(), s.NA, s.WB, s.L3, s.L4, s.Ri, s.Ro);
    Buzai_ElbowR(w.Code(), s.SB, s.WC, s.L1, s.L2, s.R3, s.R4);
    // The CAD's inner radii, each to the outlet the form numbers it by; the outer radii stay the rule's.
    w.Pos_Read("Ri", s.R3);
    w.Pos_Read("Ro", s.Ri);
    return;
  }
  w.Pos_Read("WB", s.WC);
  w.Pos_Read("WC", s.WD);
  w.Pos_Read("HB", s.HC);
  w.Pos_Read("HC", s.HD);
  w.Pos_Read("WD", s.WB);
  w.Pos_Read("HD", s.HB);
  w.Pos_Read("x2", s.L1);
  w.Pos_Read("y2", s.L2);
  w.Pos_Read("x1", s.L3);
  w.Pos_Read("y1", s.L4);
  w.Pos_Read("Sa", s.Lc);
  w.Pos_Read("Ta", s.Lx);
  s.Ly = s.WD - s.Lx - s.Nb;
  s.ra = 90;
  s.RA2 = 90;
  Buzai_SanmataR(s.NA, s.WB, s.L1, s.L2, s.ra, s.Ri, s.Ro);
  Buzai_SanmataR(s.SB, s.WC, s.L3, s.L4, s.RA2, s.R3, s.R4);
  s.Lx = -s.Lx;
}

// The later two-way branches: straight-straight (271201) with its legs as the CAD gives them, and the R-S
// branch with its straight outlet in line (10050101); the row's tees, crosses and transitions beside them.
void Later_Branch_Rules(W& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (code == 271201) {
    Split_Inlet(w, s.NA, s.Nb);
    w.Plain_Read("Lx", s.Lx);
    w.Plain_Read("Ly", s.LX1);
    w.Plain_Read("Ly", s.LY1);
    for (auto [column, member] : {std::pair{"L1", &s.L1}, {"L2", &s.L2}, {"L3", &s.L3}, {"L4", &s.L4}})
      w.Plain_Read(column, *member);
  } else if (code == 10050101) {
    Split_Inlet(w, s.Nb, s.NA);
    w.Pos_Read("L1", s.L1);
    w.Pos_Read("L2", s.L2);
  } else {
    Later_Tee_Cross_Rules(w);
  }
}

// The eight-digit two-way branches whose outlets are numbered the other way round from the form.
void Eight_Digit_Branch_Rules(W& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  Split_Inlet(w, s.Nb, s.NA);
  Cross_Ends(w);
  if (Code_In({10050201, 10050301, 10050302}, code)) {
    w.Pos_Read("L3", s.Lx);
    w.Pos_Read("L1", s.LX1);
    NonZero_Read(w, "L4", s.Ly);
    NonZero_Read(w, "L2", s.LY1);
    Buzai_ElbowR(code, s.NA, s.WB, s.Lx, s.Ly, s.Ri, s.Ro);
    Buzai_ElbowR(code, s.Nb, s.WC, s.LX1, s.LY1, s.R3, s.R4);
    return;
  }
  w.Pos_Read("L3", s.L1);
  w.Pos_Read("L4", s.L2);
  w.Pos_Read("L1", s.L3);
  w.Pos_Read("L2", s.L4);
  if (code == 10050202) {
    w.Pos_Read("ra1", s.ra);
    w.Pos_Read("RA2", s.RA2);
  } else if (code == 10055101) {
    w.Pos_Read("Lx", s.Lx);
    w.Pos_Read("Ly", s.Ly);
    s.LY1 = s.Ly + s.Nb - s.WC;
  }
}

// The eight-digit R-S branch of the second reading: its columns in the form's order, the radii by the
// ordinary minimum and the straight remainder.
void Second_RS_Rules(W& w) {
  Link_Size_Type& s = w.S();
  Split_Inlet(w, s.Nb, s.NA);
  for (auto [column, member] : {std::pair{"WB", &s.WB}, {"WC", &s.WC}, {"HB", &s.HB}, {"HC", &s.HC}, {"x1", &s.Lx},
                                {"y1", &s.Ly}, {"Sa", &s.L2}, {"LX1", &s.LX1}, {"LY1", &s.LY1}})
    w.Pos_Read(column, *member);
  Buzai_ElbowR(w.Code(), s.NA, s.WB, s.Lx, s.Ly, s.Ri, s.Ro);
  Straight_Remainder(s);
}

// The eight-digit R-R branches of the second reading: every size and the four radii as the CAD gives them.
void Second_RR_Rules(W& w) {
  Link_Size_Type& s = w.S();
  for (auto [column, member] : {std::pair{"NA", &s.NA}, {"Nb", &s.Nb}, {"WB", &s.WB}, {"WC", &s.WC}, {"HB", &s.HB},
                                {"HC", &s.HC}, {"Lx", &s.Lx}, {"LX1", &s.LX1}})
    w.Pos_Read(column, *member);
  NonZero_Read(w, "Ly", s.Ly);
  NonZero_Read(w, "LY1", s.LY1);
  for (auto [column, member] : {std::pair{"R1", &s.Ri}, {"R2", &s.Ro}, {"R3", &s.R3}, {"R4", &s.R4}})
    w.Pos_Read(column, *member);
}

}  // namespace

void Buzai_SanmataR(double n, double w, double x, double y, double angle, double& inner, double& outer) {
  if (angle != 90) throw SizeConv_Undefined("The three-way outlet's radii are made at a right angle only");
  const double e = Min_Of(x, y);
  const double limit = e + Min_Of(n, w);
  inner = e >= 150 ? vb::Int(e) - 50 : vb::Int(e);
  if (inner + n > limit)
    outer = limit;
  else if (inner > 1)
    outer = inner + n;
  else if (inner == 1)
    outer = limit;
  else if (inner == 0)
    outer = Min_Of(w, n);
}

void Branch_Conv_Install() {
  SizeConv_Register(15, Two_Way_Radius_Rules);
  SizeConv_Register(16, Two_Way_Angle_Rules);
  SizeConv_Register(17, Three_Way_Rules);
  SizeConv_Register(20, Later_Branch_Rules);
  SizeConv_Register(22, Eight_Digit_Branch_Rules);
  SizeConv2_Register(6, Second_RS_Rules);
  SizeConv2_Register(7, Second_RR_Rules);
}

}  // namespace mrx6
