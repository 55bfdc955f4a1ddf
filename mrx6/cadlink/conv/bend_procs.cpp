#include "mrx6/cadlink/conv/bend_procs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace {

using W = SizeConv_Work;

// 15 significant digits, as the number is written out and read back.
double Fifteen_Digits(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", v);
  return std::strtod(text, nullptr);
}

// The tangent of an elbow's angle. At 0° and 180° it is 0 and at 90° it has none, though the sums in
// floating point only come near: no elbow is made at those angles.
double Bend_Tan(double ra) {
  if (std::fmod(ra, 90) == 0) throw SizeConv_Undefined("No elbow at a right or a straight angle");
  return W::Defined(std::tan(ra / 180 * PI));
}

void Elbow_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double c = w.Code();
  const double min_width = Min_Of(s.WA, s.WB);
  if (c == 10011 || c == 10004) {
    Buzai_ElbowR(c, s.WA, s.WB, s.Lx, s.Ly, s.Ri, s.Ro);
    if (c == 10004) s.Ro = 0;
  } else if (c == 10005 || c == 10010501 || c == 10010901) {
    s.Ri = 0;
    s.Ro = min_width;
  } else if (c == 10012 || c == 10010101) {
    s.Ro = Buzai_OuterR(s.Ri, s.WA, s.WB);
  } else if (c == 10010301) {
    s.Ro = 0;
  } else if (c == 10010601 || c == 10011101) {
    s.Ri = 0;
    s.Ro = 0;
  }
}

void Variable_Elbow_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  s.Lx = 0;
  s.Ly = 0;
  w.Pos_Read("La", s.Lx);
  w.Pos_Read("Lb", s.Ly);
  s.La = s.Ri;
  s.Lb = s.Ri;
  // The angle's cosine, tangent and half tangent divide every length: 0°, and 90° for the codes that keep
  // their variable form, give no elbow.
  const double c = W::Defined(Cos_Deg(s.ra));
  const double t = Bend_Tan(s.ra);
  s.L1 = W::Div(W::Div(s.Lb, c) - s.La, t);
  s.L2 = W::Div(W::Div(s.La, c) - s.Lb, t);
  s.L3 = W::Div(W::Div(s.WB / 2 + s.Lb, c) - (s.WA / 2 + s.La), t);
  s.L4 = W::Div(W::Div(s.WA / 2 + s.La, c) - (s.WB / 2 + s.Lb), t);
  s.T1 = W::Div(W::Div(s.Lb + s.WB, c) - (s.La + s.WA), t);
  s.T2 = W::Div(W::Div(s.La + s.WA, c) - (s.Lb + s.WB), t);
  const double h = std::tan(s.ra / 2 / 180 * PI);
  s.T4 = Round_Snap(Fifteen_Digits(W::Div(s.T1 < s.T2 ? s.T1 : s.T2, h)));
  s.Ro = s.Ri + s.WA > s.T4 ? s.T4 : s.Ri + s.WA;
  const double code = w.Code();
  if (code == 10100) s.Ri = 0;
  if (code == 10101) s.Ri = s.Ro = 0;
  if (code == 10103) s.Ri = 1;
}

// The tangent rule of the variable-angle elbows: which lines a group works out.
struct Tangent_Lines {
  bool l12, l34, t12, t3, t4, snap;
};
void Tangent_Rule(Link_Size_Type& s, const Tangent_Lines& lines) {
  // The angle's cosine, tangent and half tangent divide every line: 0°, 90° and 180° give no elbow.
  const double c = W::Defined(Cos_Deg(s.ra));
  const double t = Bend_Tan(s.ra);
  const double h = W::Defined(std::tan(s.ra / 2 / 180 * PI));
  if (lines.l12) {
    s.L1 = W::Div(W::Div(s.Lb, c) - s.La, t);
    s.L2 = W::Div(W::Div(s.La, c) - s.Lb, t);
  }
  if (lines.l34) {
    s.L3 = W::Div(W::Div(s.WB / 2 + s.Lb, c) - (s.WA / 2 + s.La), t);
    s.L4 = W::Div(W::Div(s.WA / 2 + s.La, c) - (s.WB / 2 + s.Lb), t);
  }
  if (lines.t12) {
    s.T1 = W::Div(W::Div(s.Lb + s.WB, c) - (s.La + s.WA), t);
    s.T2 = W::Div(W::Div(s.La + s.WA, c) - (s.Lb + s.WB), t);
  }
  const auto finish = [&](double v) { return lines.snap ? Round_Snap(Fifteen_Digits(v)) : Fifteen_Digits(v); };
  if (lines.t3) s.T3 = finish(W::Div(s.L1 >= s.L2 ? s.L2 : s.L1, h));
  if (lines.t4) s.T4 = finish(W::Div(s.T1 >= s.T2 ? s.T2 : s.T1, h));
}

// The variable-angle elbows measured at their centre line (the legs from Lx and Ly) and the one given by
// its bend radius (99910001).
void Variable_Angle_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (code == 99910001) {
    s.La = s.Lb = s.Ro;
    s.Ld = s.Ri;
    s.Ri = s.Ro;
    Tangent_Rule(s, {true, true, true, true, true, true});
    s.Ro = s.Ri + s.WA > s.T4 ? s.T4 : s.Ri + s.WA;
    s.Ri = s.Ld;
    return;
  }
  s.L3 = s.L4 = s.Lx = s.Ly = 0;
  w.Pos_Read("Lx", s.L3);
  w.Pos_Read("Ly", s.L4);
  // An empty angle column keeps the first step's angle.
  w.Plain_Read("ra", s.ra);
  const double c = W::Defined(Cos_Deg(s.ra));
  const double t = Bend_Tan(s.ra);
  s.La = W::Div(s.L3 + W::Div(s.L4, c), t) - s.WA / 2;
  s.Lb = W::Div(s.L4 + W::Div(s.L3, c), t) - s.WB / 2;
  Tangent_Rule(s, {true, false, true, true, false, false});
  s.Ri = s.T3;
  Tangent_Rule(s, {false, false, false, false, true, false});
  s.Ro = s.Ri + s.WA > s.T4 ? s.T4 : s.Ri + s.WA;
  if (code == 10010302) s.Ro = 0;
  if (code == 10010502) s.Ri = 0;
  if (code == 10010602) s.Ri = s.Ro = 0;
  if (code == 10010902) s.Ri = 1;
  if (code == 10011102) {
    s.Ri = 1;
    s.Ro = 0;
  }
}

// The variable elbow measured at its inner line: its two legs from the columns named.
void Inner_Legs_Rules(SizeConv_Work& w, const char* first, const char* second) {
  Link_Size_Type& s = w.S();
  s.Lx = s.Ly = 0;
  w.Pos_Read(first, s.L1);
  w.Pos_Read(second, s.L2);
  const double c = W::Defined(Cos_Deg(s.ra));
  const double t = Bend_Tan(s.ra);
  s.La = W::Div(s.L1 + W::Div(s.L2, c), t);
  s.Lb = W::Div(s.L2 + W::Div(s.L1, c), t);
  Tangent_Rule(s, {false, true, true, true, true, false});
  s.Ri = s.T3;
  s.Ro = s.T4;
}

// 99950210, in the second column reading, gives its legs in Lx and Ly.
void Variable_Inner_Rules(SizeConv_Work& w) { Inner_Legs_Rules(w, "Lx", "Ly"); }

// The silencer elbows: the legs change places, the straight parts and the lining thickness.
void Silencer_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  s.HB = s.HA;
  w.Pos_Read("Lx", s.Ly);
  w.Pos_Read("Ly", s.Lx);
  w.Pos_Read("NA", s.La);
  w.Pos_Read("Nb", s.Lb);
  w.Pos_Read("TW", s.TW);
  w.Pos_Read("no", s.no);
  s.NA = s.TW;
  if (w.Code() == 10007) {
    const double a = s.Ly - s.La, b = s.Lx - s.Lb;
    s.Ri = (a < b ? a : b) - s.NA;
  }
}

}  // namespace

void Later_Elbow_Rules(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  const double code = w.Code();
  if (code == 10099) {
    Inner_Legs_Rules(w, "L1", "L2");
    return;
  }
  // The silencer elbows of the later codes keep their legs where the CAD gives them.
  s.HB = s.HA;
  w.Pos_Read("Lx", s.Lx);
  w.Pos_Read("Ly", s.Ly);
  w.Pos_Read("NA", s.La);
  w.Pos_Read("Nb", s.Lb);
  w.Pos_Read("TW", s.TW);
  w.Pos_Read("no", s.no);
  s.NA = s.TW;
  if (code == 10010701) s.Ri = Min_Of(s.Lx - s.Lb, s.Ly - s.La) - s.NA;
}

void Buzai_ElbowR(double code, double v1, double v2, double v3, double v4, double& inner, double& outer) {
  const double m = Max_Of(Min_Of(v3, v4), Min_Of(v1, v2) / 2);
  const double least = Code_In({50002, 50401, 10050201, 10050301, 10050302}, code) ? Link_MinR_Branch : Link_MinR;
  inner = m >= least ? m : least;
  outer = Min_Of(v1, v2) + inner;
}

double Buzai_OuterR(double v1, double v2, double v3) { return Min_Of(v2, v3) + v1; }

void Buzai_SKanR(Link_Size_Type& s, double p1, double p2) {
  s.Ri = W::Div(s.Lx * s.Lx + s.Lb * s.Lb - 2 * p1 * s.Lx, 4 * s.Lx);
  s.R3 = W::Div(s.Ly * s.Ly + s.Lb * s.Lb - 2 * p2 * s.Ly, 4 * s.Ly);
  s.A1 = Asin_DegR(p1, s.Ri, s.Lb);
  s.A3 = Asin_DegR(p2, s.R3, s.Lb);
  s.R4 = W::Div(s.Lb - s.Ri * Sin_Deg(s.A1), Sin_Deg(s.A1));
  s.A4 = s.A1;
  s.Ro = W::Div(s.Lb - s.R3 * Sin_Deg(s.A3), Sin_Deg(s.A3));
  s.A2 = s.A3;
  if (!(s.Ri > 50)) s.Ri = 0;
  if (!(s.R3 > 50)) s.R3 = 0;
}

void Buzai_TangentLen(double w, double b, double c, double d, double& total, double& angle) {
  const double r = w < c ? w : std::floor(0.9 * c);
  double theta = 0, tangent = 0, half = 0;
  if (!Bend_Tangent(w, b, c, r, theta, tangent, half)) throw SizeConv_Undefined("The bend does not form");
  const double t = Round_Off(tangent, 0);
  if (w == 0) throw SizeConv_Undefined("The bend has no width");
  angle = Atn_Deg(t, w);
  total = t + d;
}

void Buzai_SKanArc(Link_Size_Type& s) {
  double length = 0;
  Arc_FromWH(s.Lb, s.Ly, s.Ro, s.A2, length);
  Arc_FromWH(s.Lb, s.Lx, s.R4, s.A4, length);
}

void Elbow_Conv_Install() {
  SizeConv_Register(2, Elbow_Rules);
  SizeConv_Register(3, Variable_Elbow_Rules);
  SizeConv_Register(9, Silencer_Rules);
  SizeConv_Register(21, Variable_Angle_Rules);
  SizeConv2_Register(1, Variable_Inner_Rules);
}

}  // namespace mrx6
