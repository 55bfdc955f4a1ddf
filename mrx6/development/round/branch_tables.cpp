#include "mrx6/development/round/branch_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/round/round.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_kousa {

Maru_Kousa_Tables& T() { return Maru_M.Kousa; }

// The quarter count as the callers pass it (a Double, rounded to a whole count). A quarter of no steps
// divides no girth.
std::size_t Quarter_Count(double n) {
  const double q = std::nearbyint(n);
  if (!(q >= 1)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru_KousaTable n " + vb::CStr(n));
  return static_cast<std::size_t>(vb::CInt(q));
}

// A generator outside the main pipe's outline meets no point of it: the branch must lie within the main
// pipe (|c| + r ≤ R), or the hole and the cut would be taken from roots of negatives.
void Branch_Fits(double R, double r, double P) {
  if (std::fabs(P - R) + r > R * (1 + 1e-12)) throw Tenkai_Error(Tenkai_Msg::Maru_Branch_Outside, Tenkai_Shape, 2 * r, P, 2 * R);
}

// Z of a generator X from the main axis. The fit test above keeps |X| ≤ R but for the last bits of a
// tangent branch.
double Height(double R, double X) { return Sqrt_Checked(std::max(0.0, R * R - X * X)); }

// The running angles θ_i of rows 0..n: each row adds s to the last, as the shop's tables always did.
std::vector<double> Angles(std::size_t n, double s) {
  std::vector<double> a(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) a[i] = a[i - 1] + s;
  return a;
}

// One intersection quarter: X of row 0 and of rows i ≥ 1 by `x_of`, Z, the steps and, with `arc`, the
// main circle's arc from the previous row. Drop (or Gap) is left to the caller.
template <class XOf>
std::vector<Kousa_Row> Quarter(double R, std::size_t n, double x0, XOf x_of, bool arc) {
  std::vector<Kousa_Row> q(n + 1);
  q[0].X = x0;
  q[0].Z = Height(R, x0);
  for (std::size_t i = 1; i <= n; ++i) {
    Kousa_Row& k = q[i];
    k.X = x_of(i);
    k.Z = Height(R, k.X);
    k.DX = k.X - q[i - 1].X;
    k.DZ = k.Z - q[i - 1].Z;
    if (arc) {
      const double chord = Sqrt_Checked(k.DX * k.DX + k.DZ * k.DZ);
      k.Arc = Arc_Len(R, Cos_Law_Deg(R, R, chord));
    }
  }
  return q;
}

// The nominal-radius intersection tables 3 and 4 with the Gap R − Z.
void Nominal_Quarters(double R, double r, double P, std::size_t n, const std::vector<double>& th) {
  Maru_Kousa_Tables& t = T();
  t.Kousa_Tbl[3] = Quarter(R, n, P - R, [&](std::size_t i) { return (P - Mul_Sin(r, th[i])) - R; }, false);
  t.Kousa_Tbl[4] = Quarter(R, n, r + P - R, [&](std::size_t i) { return (P + Mul_Cos(r, th[i])) - R; }, false);
  for (std::size_t k : {3, 4})
    for (Kousa_Row& row : t.Kousa_Tbl[k]) row.Drop = R - row.Z;
}

// One hole point after `prev`: H, the steps and S continued from it, the step's length.
Ana_Row Hole_Point(const Ana_Row& prev, double H, double DS) {
  Ana_Row a;
  a.H = H;
  a.DH = H - prev.H;
  a.DS = DS;
  a.S = prev.S + DS;
  a.Seg = Sqrt_Checked(a.DH * a.DH + a.DS * a.DS);
  return a;
}

// The branch cut quarter: Base from the generator's distance `d(i)` from the leading edge, Drop from the
// Gap `gap(i)`, Len and DLen within the quarter.
template <class Dist, class Gap>
std::vector<Eda_Row> Cut_Quarter(std::size_t n, double H_b, double alpha, Dist d, Gap gap) {
  std::vector<Eda_Row> q(n + 1);
  for (std::size_t i = 0; i <= n; ++i) {
    Eda_Row& e = q[i];
    e.Base = H_b + Div_Tan(d(i), alpha);
    e.Drop = Div_Sin(gap(i), alpha);
    e.Len = e.Base + e.Drop;
    e.DLen = i == 0 ? e.Len : e.Len - q[i - 1].Len;
  }
  return q;
}

// The four branch cut quarters of the nominal radius (tables 3 and 4 filled).
Maru_Quarters<Eda_Row> Cut_Quarters(double r, double H_b, double alpha, std::size_t n, const std::vector<double>& th) {
  const auto& k3 = T().Kousa_Tbl[3];
  const auto& k4 = T().Kousa_Tbl[4];
  Maru_Quarters<Eda_Row> e;
  e[1] = Cut_Quarter(n, H_b, alpha, [&](std::size_t i) { return r - Mul_Cos(r, th[i]); },
                     [&](std::size_t i) { return k4[n - i].Drop; });
  e[2] = Cut_Quarter(n, H_b, alpha, [&](std::size_t i) { return r + Mul_Sin(r, th[i]); },
                     [&](std::size_t i) { return k4[i].Drop; });
  e[3] = Cut_Quarter(n, H_b, alpha, [&](std::size_t i) { return r + Mul_Cos(r, th[i]); },
                     [&](std::size_t i) { return k3[i].Drop; });
  e[4] = Cut_Quarter(n, H_b, alpha, [&](std::size_t i) { return r - Mul_Sin(r, th[i]); },
                     [&](std::size_t i) { return k3[n - i].Drop; });
  return e;
}

}  // namespace maru_kousa

void Maru_KousaTable(double R, double r_hole, double H_b, double P, double alpha, double n_in, double s) {
  using namespace maru_kousa;
  (void)H_b;
  const std::size_t n = Quarter_Count(n_in);
  Branch_Fits(R, r_hole, P);
  const std::vector<double> th = Angles(n, s);
  Maru_Kousa_Tables& t = T();
  auto& k1 = t.Kousa_Tbl[1];
  auto& k2 = t.Kousa_Tbl[2];
  k1 = Quarter(R, n, P - R, [&](std::size_t i) { return (P - Mul_Sin(r_hole, th[i])) - R; }, true);
  k2 = Quarter(R, n, r_hole + P - R, [&](std::size_t i) { return (P + Mul_Cos(r_hole, th[i])) - R; }, true);
  for (auto* q : {&k1, &k2})
    for (Kousa_Row& row : *q) row.Drop = row.Z - k1[0].Z;

  // The hole: H(φ) = (r′ − r′·cos φ) / sin α + Drop(φ) / tan α along the main axis, S the main circle's
  // arc, quarter after quarter from the leading generator round to it again.
  auto& a1 = t.Ana_Tbl[1];
  a1.assign(n + 1, {});
  for (std::size_t i = 1; i <= n; ++i) {
    const double H = Div_Sin(r_hole - Mul_Cos(r_hole, th[i]), alpha) + Div_Tan(k1[i].Drop, alpha);
    a1[i] = Hole_Point(a1[i - 1], H, k1[i].Arc);
    a1[i].SegSum = a1[i - 1].SegSum + a1[i].Seg;
  }
  struct Later {
    double (*dist)(double r, double th);
    const std::vector<Kousa_Row>* drops;
    bool drop_back;  // Drop of row n − i (else row i)
    const std::vector<Kousa_Row>* arcs;
    bool arc_back;  // −Arc of row n − i + 1 (else +Arc of row i)
  };
  const Later later[] = {
      {[](double r, double a) { return r + Mul_Sin(r, a); }, &k1, true, &k1, true},
      {[](double r, double a) { return r + Mul_Cos(r, a); }, &k2, true, &k2, true},
      {[](double r, double a) { return r - Mul_Sin(r, a); }, &k2, false, &k2, false},
  };
  for (std::size_t q = 2; q <= 4; ++q) {
    const Later& l = later[q - 2];
    auto& a = t.Ana_Tbl[q];
    a.assign(n + 1, {});
    const Ana_Row* prev = &t.Ana_Tbl[q - 1][n];
    for (std::size_t i = 1; i <= n; ++i) {
      const double drop = (*l.drops)[l.drop_back ? n - i : i].Drop;
      const double H = Div_Sin(l.dist(r_hole, th[i]), alpha) + Div_Tan(drop, alpha);
      const double DS = l.arc_back ? -(*l.arcs)[n - i + 1].Arc : (*l.arcs)[i].Arc;
      a[i] = Hole_Point(*prev, H, DS);
      a[i].SegSum = (i == 1 ? 0 : a[i - 1].SegSum) + a[i].Seg;
      prev = &a[i];
    }
  }
}

void Maru_KousaTable2(double R, double r, double H_b, double P, double alpha, double n_in, double s) {
  using namespace maru_kousa;
  Maru_Kousa_Tables& t = T();
  for (std::size_t k : {3, 4}) t.Kousa_Tbl[k].clear();
  for (std::size_t k = 1; k <= 4; ++k) t.Eda_Tbl[k].clear();
  const std::size_t n = Quarter_Count(n_in);
  Branch_Fits(R, r, P);
  const std::vector<double> th = Angles(n, s);
  Nominal_Quarters(R, r, P, n, th);
  t.Eda_Tbl = Cut_Quarters(r, H_b, alpha, n, th);
}

void Maru_KousaTableTY(double R, double r, double H_b, double P, double alpha, double n_in, double s, double beta) {
  using namespace maru_kousa;
  const std::size_t n = Quarter_Count(n_in);
  Branch_Fits(R, r, P);
  const std::vector<double> th = Angles(n, s);
  Maru_Kousa_Tables& t = T();
  // Tables 3 and 4 are written over row by row, not erased: rows past n keep what they held.
  const auto k3_old = t.Kousa_Tbl[3], k4_old = t.Kousa_Tbl[4];
  Nominal_Quarters(R, r, P, n, th);
  for (std::size_t k : {3, 4}) {
    const auto& old = k == 3 ? k3_old : k4_old;
    for (std::size_t i = n + 1; i < old.size(); ++i) t.Kousa_Tbl[k].push_back(old[i]);
  }
  const Maru_Quarters<Eda_Row> e = Cut_Quarters(r, H_b, alpha, n, th);
  // w, the generator's distance from the far side of the branch: r + r·cos φ round the girth.
  double (*const w_of[])(double r, double th) = {
      nullptr,
      [](double rr, double a) { return rr + Mul_Cos(rr, a); },
      [](double rr, double a) { return rr - Mul_Sin(rr, a); },
      [](double rr, double a) { return rr - Mul_Cos(rr, a); },
      [](double rr, double a) { return rr + Mul_Sin(rr, a); },
  };
  for (std::size_t q = 1; q <= 4; ++q) {
    auto& ty = t.TY_Eda_Tbl[q];
    ty.assign(n + 1, {});
    for (std::size_t i = 0; i <= n; ++i) {
      TY_Eda_Row& y = ty[i];
      const Eda_Row& b = e[q][i];
      y.Base = b.Base, y.Drop = b.Drop, y.Len = b.Len, y.DLen = b.DLen;
      y.Shift = t.TY_Shift0 + Mul_Tan(w_of[q](r, th[i]), beta);
      y.DShift = i == 0 ? y.Shift : y.Shift - ty[i - 1].Shift;
      y.Total = y.Len + y.Shift;
    }
  }
}

void Maru_Kousa_Erase() {
  const double shift0 = Maru_M.Kousa.TY_Shift0;
  Maru_M.Kousa = Maru_Kousa_Tables{};
  Maru_M.Kousa.TY_Shift0 = shift0;
}

}  // namespace mrx6
