#include "mrx6/sketch/arc_division.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

std::vector<Arc_Div_Record> Arc_Div_Table(6);

namespace {

// Field numbers of a piece record.
enum Field : int {
  Ws, We, Hs, He, Tan_C1, Tan_C2, Out_X, Out_Y, Out_R, Phi, Top_Step, Bottom_Step,
  Leg_C2, Leg_C1, Leg_C6, Leg_C5,
};

// The development copy's slots for the top and bottom offsets of a piece.
constexpr int Slot_Top_Offset = 52;
constexpr int Slot_Bottom_Offset = 53;

// Rebuilds the table of all n pieces (n is 2 or more) from the entered sizes and end 1's top offset.
void Build_Table(int n, const Item_Size& in, double top) {
  Arc_Div_Table.assign(static_cast<std::size_t>(n + 1), Arc_Div_Record{});

  const double w1 = in[Sym::W1], h1 = in[Sym::H1], w2 = in[Sym::W2], h2 = in[Sym::H2];
  const double f1 = in[Sym::F1], f2 = in[Sym::F2], r1 = in[Sym::R1];
  const double sita1 = in[Sym::Sita1], sita2 = in[Sym::Sita2];

  // The middle pieces share what the first and last piece leave of the right angle.
  const double middle = 90 - sita1 - sita2;
  const double step = n >= 3 ? middle / (n - 2) : 0;

  // Widths and heights at the joints 1 .. n-1. The widths follow the elbow's overrun at the joint's
  // angle; the heights are spread by piece count, the last piece takes the rest.
  std::vector<double> joint_w(static_cast<std::size_t>(n)), joint_h(static_cast<std::size_t>(n));
  const double dh = vb::Int((h1 - h2) / n);
  for (int j = 1; j <= n - 1; ++j) {
    double angle = j == 1 ? sita1 : j == n - 1 ? 90 - sita2 : sita1 + (j - 1) * step;
    joint_w[j] = vb::Int(Erubo_Overrun(w2, w1, r1, angle));
    joint_h[j] = h1 - j * dh;
  }

  // Top steps: equal whole steps rounded towards minus infinity, the last piece takes the rest. Bottom
  // steps follow from the top step and the piece's height change.
  std::vector<double> top_step(static_cast<std::size_t>(n + 1)), bottom_step(static_cast<std::size_t>(n + 1));
  double running = 0;
  for (int i = 1; i <= n - 1; ++i) {
    top_step[i] = vb::Int(top / n);
    running += top_step[i];
  }
  top_step[n] = top - running;

  for (int i = 1; i <= n; ++i) {
    const double hs = i == 1 ? h1 : joint_h[i - 1];
    const double he = i == n ? h2 : joint_h[i];
    const double ws = i == 1 ? w1 : joint_w[i - 1];
    const double we = i == n ? w2 : joint_w[i];
    const double phi = i == 1 ? sita1 : i == n ? sita2 : step;
    bottom_step[i] = top >= 0 ? top_step[i] + he - hs : he - hs - std::fabs(top_step[i]);

    const double t = Mul_Tan(r1, phi / 2);
    const double q = Div_Cos(ws + r1, phi) - (we + r1);
    const double x = Mul_Tan(ws + r1, phi) - Div_Cos(q, 90 - phi);
    const double y = Div_Tan(q, phi);
    const double r = Div_Tan(Min_Of(x, y), phi / 2);

    Arc_Div_Record& rec = Arc_Div_Table[i];
    rec[Ws] = ws;
    rec[We] = we;
    rec[Hs] = hs;
    rec[He] = he;
    rec[Tan_C1] = t;
    rec[Tan_C2] = t;
    rec[Out_X] = x;
    rec[Out_Y] = y;
    rec[Out_R] = r;
    rec[Phi] = phi;
    rec[Top_Step] = top_step[i];
    rec[Bottom_Step] = bottom_step[i];
    // The straight legs of the elbow go to its end pieces: F2 to the first, F1 to the last.
    if (i == 1) rec[Leg_C1] = rec[Leg_C5] = f2 - r1;
    if (i == n) rec[Leg_C2] = rec[Leg_C6] = f1 - r1;
  }
}

double Band(double s, const std::array<double, 6>& values) {
  static constexpr std::array<double, 5> bounds = {150, 300, 500, 1000, 1500};
  for (std::size_t i = 0; i < bounds.size(); ++i)
    if (s <= bounds[i]) return values[i];
  return values[5];
}

}  // namespace

void Arc_Div_Calc(double N, double k, const Item_Size& entered, double top_offset, Item_Size& out) {
  if (!(N >= 2 && N <= 32767 && N == std::floor(N)))
    throw std::out_of_range("Arc_Div_Calc: the piece count must be 2 or more");
  if (!(k >= 1 && k <= N && k == std::floor(k)))
    throw std::out_of_range("Arc_Div_Calc: the piece must be 1 to the piece count");
  const int n = static_cast<int>(N);
  const int piece = static_cast<int>(k);
  if (piece == 1) Build_Table(n, entered, top_offset);

  const Arc_Div_Record& rec = Arc_Div_Table.at(static_cast<std::size_t>(piece));
  out[Sym::W1] = rec[Ws];
  out[Sym::H1] = rec[Hs];
  out[Sym::W2] = rec[We];
  out[Sym::H2] = rec[He];
  out[Sym::C1] = rec[Leg_C1] + rec[Tan_C1];
  out[Sym::C2] = rec[Leg_C2] + rec[Tan_C2];
  out[Sym::C5] = rec[Leg_C5] + rec[Out_X];
  out[Sym::C6] = rec[Leg_C6] + rec[Out_Y];
  out[Sym::R1] = entered[Sym::R1];
  out[Sym::R2] = rec[Out_R];
  out[Sym::F1] = 0;
  out[Sym::F2] = 0;
  out[Slot_Top_Offset] = -rec[Top_Step];
  out[Slot_Bottom_Offset] = -rec[Bottom_Step];
  out[Sym::Sita1] = rec[Phi];
}

double Preview_Scale(double a, double b) { return Band(Max_Of(a, b), {5.5, 4.5, 3.4, 2.8, 2.6, 2}); }
double Preview_Scale2(double a, double b) { return Band(Max_Of(a, b), {4.5, 3.5, 2.4, 1.8, 1.6, 1.3}); }
double Preview_Scale_Maru(double a, double b) { return Band(Max_Of(a, b), {6, 4.7, 4, 2.8, 2, 1.5}); }

void Reset_Arc_Division_State() {
  for (Arc_Div_Record& r : Arc_Div_Table) r.fill(0);
}

}  // namespace mrx6
