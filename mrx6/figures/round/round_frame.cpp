/*
 * Sets up the shared state of a round sketch, formats its printed texts and computes where a
 * branch pipe meets a main pipe. The sizes step publishes through globals and runs before the
 * start step, which sets scale and origin. The station curve fills an array whose entries are then
 * followed down one by one into the side view.
 */
#include "mrx6/figures/round/round_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "mrx6/common/check_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_origin.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Round_Figure_Start(std::initializer_list<double> extents) {
  Figure_Start(Scale_Base_Of(extents));
  Figure_Origin(0);
}

void Round_Figure_Sizes(std::initializer_list<double> diameters) {
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
  // Starting from a fresh record drops the sizes an earlier shape listed.
  Figure_Outputs out;
  for (double d : diameters)
    if (d > out.Max_Size) out.Max_Size = d;
  Publish_Figure_Outputs(out);
}

bool Round_Printed() { return Print_Mode == vb::Text_True; }

bool Round_Box_Has_Text(int symbol) { return Size_Box_Filled(symbol); }

double Round_Box_Value(int symbol) { return Size_Box_Number(symbol); }

Round_Elbow_Band Round_Elbow_Band_Of(float B) {
  // The tests must stay in ascending order, as the first match wins: 260 gives arc 20, 260.5 gives
  // 30.
  if (B <= 260) return {35, 15, 20};
  if (B <= 360) return {40, 20, 30};
  if (B <= 560) return {45, 25, 40};
  if (B <= 660) return {50, 30, 60};
  if (B <= 860) return {55, 35, 70};
  return {70, 40, 100};
}

Round_Branch_Band Round_Branch_Band_Of(float B) {
  if (B <= 300) return {60, 20};
  if (B <= 500) return {80, 30};
  if (B <= 800) return {90, 30};
  if (B <= 1400) return {130, 40};
  if (B <= 1800) return {180, 50};
  return {200, 50};
}

std::string Round_Diameter_Text(double d) { return vb::CStr(d) + "φ"; }

std::string Round_Angle_Text(const std::string& caption, double angle) {
  return caption + "\r" + vb::Str(Round_Off(angle, -1)) + "°";
}

std::string Round_Pieces_Text(double pieces) { return vb::Str(pieces) + "ﾋﾟｰｽ"; }

double Root0(double x) { return x > 0 ? std::sqrt(x) : 0; }

Round_Stations Round_Station_Curve(double r, double F, double r1, Station_Surface surface) {
  Round_Stations st{};
  const bool upper = surface == Station_Surface::Upper;
  for (int k = 1; k <= Station_Count; ++k) {
    Round_Station& s = st[static_cast<std::size_t>(k - 1)];
    s.Phi = 15.0 * (k - 1);
    s.K = k == 1 ? 0 : r - Mul_Cos(r, s.Phi);
    if (k > 7) continue;
    const double e = k == 1 ? F : F - Mul_Sin(r, s.Phi);
    if (e > r1) {
      s.H = upper ? 2 * r1 : 0;
    } else {
      const double root = Root0(r1 * r1 - (r1 - e) * (r1 - e));
      s.H = upper ? r1 + root : r1 - root;
    }
  }
  // Runs after the loop above, since station 8 copies 6 and 13 copies 1.
  for (int k = 8; k <= Station_Count; ++k)
    st[static_cast<std::size_t>(k - 1)].H = st[static_cast<std::size_t>(14 - k - 1)].H;
  return st;
}

double Station_Follow_Down(double foot, const Round_Station& s, double W1, double theta) {
  return foot + Div_Sin(s.K, theta) - Div_Tan(W1 - s.H, theta);
}

double Station_Depth(double R, double r, double phi) {
  const double across = Mul_Sin(r, phi);
  // When r·sin φ exceeds R the root is 0 and the depth stops at R: R 40, r 50 at 90° gives 40.
  return R - Root0(R * R - across * across);
}

}  // namespace mrx6
