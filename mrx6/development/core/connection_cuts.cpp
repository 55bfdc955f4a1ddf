#include "mrx6/development/core/connection_cuts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<double, Setu_Work_Size> Setu_Work{};
double Setu_Work_Cnt = 0;
double Setu_Len = 0;
double Setu_Siro = 0;
double Setu_Ha1 = 0;
double Setu_SlopeRad = 0;
int16_t Setu_HazeNo = 0;
int16_t Setu_FGCut = 0;
double Setu_SiroStart = 0, Setu_SiroEnd = 0;
double Setu_Tyoku = 0;
double Setu_Flange = 0;
double Setu_SlopeRun = 0;
double Setu_CornerSiro = 0;
double Setu_TabH = 0;
double Setu_FGSiro = 0;
std::array<double, 39> Setu_Cut{};
double Setu_PortLen = 0;
int16_t Setu_Mimi = 0;

namespace core_connection_cuts {
namespace {


// Value k of the corner the side belongs to.
double V(const std::string& side, int k) { return Setu_V(side == Setu_Side_L ? 1 : 2, k); }

// The connection part less the chamfers that a flange cut of 2 takes off its ends.
double Port_Less_Chamfers(double len) {
  if (Setu_FGCut == 2) {
    if (Setu_V(1, 0) > 0) len -= Setu_V(1, 0);
    if (Setu_V(2, 0) > 0) len -= Setu_V(2, 0);
  }
  return len;
}

const FG_Siro_Rec& End_Siro_Rec(int end) {
  if (end < 0 || end >= static_cast<int>(FG_Siro.size())) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Setu_Cut_End " + std::to_string(end));
  }
  return FG_Siro[static_cast<std::size_t>(end)];
}

}  // namespace
}  // namespace core_connection_cuts

double& Setu_V(int c, int k) {
  using namespace core_connection_cuts;
  if (c < 1 || c > 2 || k < 0 || k > 12) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Setu_Cut_Corner " + std::to_string(c) + "/" + std::to_string(k));
  }
  return Setu_Cut[13 * static_cast<std::size_t>(c) + static_cast<std::size_t>(k)];
}

void Setu_Work_Add(double dx, double dy, double code) { Tenkai_Add(dx, dy, code, Setu_Work, Setu_Work_Cnt); }

void Setu_Work_End() {
  using namespace core_connection_cuts;
  if (!(Setu_Work_Cnt >= 0) || Setu_Work_Cnt >= static_cast<double>(Setu_Work_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Setu_Work " + vb::CStr(Setu_Work_Cnt));
  }
  Setu_Work[static_cast<std::size_t>(Setu_Work_Cnt)] = Op::List_End;
}

void Setu_Work_Clear() {
  // An edge writes only below its count and its end mark on it, and the count only grows until the next
  // clear: everything past the count's place is still the 0 of the last clear. An edge writes a few dozen
  // values of the list (a KD flange on a long edge a thousand or more), and every connection edge of every plate clears the list.
  const double cnt = Setu_Work_Cnt;
  const std::size_t used = cnt >= 0 && cnt < static_cast<double>(Setu_Work_Size) && cnt == std::floor(cnt)
                               ? static_cast<std::size_t>(cnt) + 1
                               : Setu_Work_Size;
  std::fill_n(Setu_Work.begin(), used, 0.0);
  Setu_Cut.fill(0);
  Setu_Work_Cnt = 1;
}

double Setu_HazeCut_Ha1(int row) {
  using namespace core_connection_cuts;
  if (row < 0 || row >= static_cast<int>(HazeCut_Table.size())) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "HazeCut_Row " + std::to_string(row));
  }
  return HazeCut_Table[static_cast<std::size_t>(row)].勾配カット_ha1;
}

double Setu_Mimi_Long() { return SetuKuti.Wハゼミミ長さ_半分; }
double Setu_SetuCut_W() { return SetuKuti.接続口カット幅; }

bool Setu_Is_Line_Code(double code) {
  return code == Op::Line || code == Op::Line_Mark_End || code == Op::Line_Mark_Start || code == Op::Line_Mark_Both ||
         code == Op::Line_Seam;
}

// ---- Side patterns.

void Setu_Side_Step(const std::string& side, const std::string& cut) {
  using namespace core_connection_cuts;
  const double H = Setu_TabH;
  const double T = Setu_Flange;
  const double U = Setu_Siro;
  if (side == Setu_Side_L) {
    if (Setu_FGCut == 1 && cut == Tuma_Cut_None) {
      Setu_Work_Add(0, H, 1);
    } else if ((Setu_FGCut == 1 || Setu_FGCut == 2) && cut != Tuma_Cut_None) {
      // The seam strip beside a cut corner has come back to the plate corner: the tab first stands out
      // to the seam line, then carries the straight part beside the seam and steps in for the flange, so
      // the side ends where an uncut side would and the edge spans the plate edge alone.
      Setu_Work_Add(-U, 0, 1);
      Setu_Work_Add(0, T, 1);
      Setu_Work_Add(U, 0, 1);
      Setu_Work_Add(0, H - T, 1);
    } else if (Setu_FGCut == 2) {
      if (Setu_V(1, 1) < 0) {
        Setu_Work_Add(0, H, 1);
      } else {
        Setu_Work_Add(0, H - Setu_V(1, 1), 1);
        if (Setu_V(1, 0) != 0 && Setu_V(1, 1) != 0) Setu_Work_Add(Setu_V(1, 0), Setu_V(1, 1), 1);
      }
    }
  } else if (side == Setu_Side_Port) {
    Setu_PortLen = Port_Less_Chamfers(Setu_Len);
    Setu_Work_Add(Setu_PortLen, 0, 3073);
  } else if (side == Setu_Side_R) {
    if (Setu_FGCut == 1 && cut == Tuma_Cut_None) {
      Setu_Work_Add(0, -H, 1);
    } else if (Setu_FGCut == 1) {
      Setu_Work_Add(0, -(H - T), 1);
      Setu_Work_Add(U, 0, 1);
      Setu_Work_Add(0, -T, 1);
      Setu_Work_Add(-U, 0, 1);  // back to the plate corner, where the cut seam strip starts
    } else if (Setu_FGCut == 2 && cut != Tuma_Cut_None) {
      // The flange cut starts its edge mark where the right side leaves the flange.
      Setu_Work_Add(0, -(H - T), 2049);
      Setu_Work_Add(U, 0, 1);
      Setu_Work_Add(0, -T, 1);
      Setu_Work_Add(-U, 0, 1);
    } else if (Setu_FGCut == 2) {
      if (Setu_V(2, 1) < 0) {
        Setu_Work_Add(0, -H, 1);
      } else {
        if (Setu_V(2, 0) != 0 && Setu_V(2, 1) != 0) Setu_Work_Add(Setu_V(2, 0), -Setu_V(2, 1), 1);
        Setu_Work_Add(0, -(H - Setu_V(2, 1)), 1);
      }
    }
  }
}

void Setu_Side_Slope(const std::string& side) {
  using namespace core_connection_cuts;
  const double H = Setu_TabH;
  const double T = Setu_Flange;
  const double CS = Setu_CornerSiro;
  const double K = Setu_Ha1;
  const bool cut2 = Setu_FGCut == 2;
  if (side == Setu_Side_Port) {
    Setu_PortLen = Port_Less_Chamfers(Setu_Len);
    Setu_Work_Add(Setu_PortLen, 0, 3073);
    return;
  }
  if (side != Setu_Side_L && side != Setu_Side_R) return;
  const double v0 = V(side, 0), v1 = V(side, 1), v2 = V(side, 2), v3 = V(side, 3), v4 = V(side, 4);
  const double v9 = V(side, 9), v10 = V(side, 10), v11 = V(side, 11), v12 = V(side, 12);
  const bool slope_out = 0 < v9 && v9 < CS && cut2;
  const bool slope_step = 0 < v4 && v4 < CS && cut2;
  const bool straight_top = v2 == 0 || v2 > H || Setu_FGCut == 1;
  if (side == Setu_Side_L) {
    if (slope_out) {
      Setu_Work_Add(-v9, v10, 1);
    } else {
      Setu_Work_Add(-CS, K, 1);
    }
    if (slope_step) {
      Setu_Work_Add(v3 - v12, v11, 1);
      Setu_Work_Add(v4, 0, 1);
    } else {
      Setu_Work_Add(0, T - K, 1);
      Setu_Work_Add(CS, 0, 1);
    }
    if (straight_top) {
      Setu_Work_Add(0, H, 1);
    } else {
      Setu_Work_Add(0, v2, 1);
      if (v0 != 0 && v1 != 0) Setu_Work_Add(v0, v1, 1);
    }
  } else {
    if (straight_top) {
      Setu_Work_Add(0, -H, 1);
    } else {
      if (v0 != 0 && v1 != 0) Setu_Work_Add(v0, -v1, 1);
      Setu_Work_Add(0, -v2, 1);
    }
    if (slope_step) {
      Setu_Work_Add(v4, 0, 1);
      Setu_Work_Add(v9 - v4, -v11, 1);
    } else {
      Setu_Work_Add(CS, 0, 1);
      Setu_Work_Add(0, -(T - K), 1);
    }
    if (slope_out) {
      Setu_Work_Add(-v9, -v10, 1);
    } else {
      Setu_Work_Add(-CS, -K, 1);
    }
  }
}

void Setu_Side_Plain(const std::string& side) { Setu_Side_Length(side, Setu_Tyoku, Setu_FGSiro); }

void Setu_Side_Length(const std::string& side, double a, double b) {
  // A double seam crosses its allowance on a slope that rises by the double row's slope cut.
  const double K2 = Setu_HazeCut_Ha1(2);
  const bool sloped = Setu_HazeNo == 2 && a >= K2;
  if (side == Setu_Side_L) {
    if (sloped) {
      Setu_Work_Add(0, a - K2, 1);
      Setu_Work_Add(Setu_SiroStart, K2, 1);
    } else {
      Setu_Work_Add(0, a, 1);
      Setu_Work_Add(Setu_SiroStart, 0, 1);
    }
    Setu_Work_Add(0, b, 1);
  } else if (side == Setu_Side_R) {
    Setu_Work_Add(0, -b, 1);
    if (sloped) {
      Setu_Work_Add(Setu_SiroEnd, -K2, 1);
      Setu_Work_Add(0, -(a - K2), 1);
    } else {
      Setu_Work_Add(Setu_SiroEnd, 0, 1);
      Setu_Work_Add(0, -a, 1);
    }
  }
}

void Setu_Side_PortCut(const std::string& side, double width, double depth) {
  using namespace core_connection_cuts;
  if (side == Setu_Side_L) {
    Setu_Work_Add(width / 2, depth, 4097);
  } else if (side == Setu_Side_Port) {
    Setu_PortLen = Port_Less_Chamfers(Setu_Len - width);
    Setu_Work_Add(Setu_PortLen, 0, Edge_Flag + 1);
  } else if (side == Setu_Side_R) {
    Setu_Work_Add(width / 2, -depth, 4097);
  }
}

void Setu_Side_Joint(int end, const std::string& side, const std::string& /*cut*/) {
  using namespace core_connection_cuts;
  const double R = End_Siro_Rec(end).FG_Kaesi;
  if (side == "左") {
    Setu_Work_Add(0, Setu_Tyoku + R, 1);
  } else if (side == "右") {
    Setu_Work_Add(0, -(Setu_Tyoku + R), 1);
  }
}

void Setu_Side_Flange(const std::string& side) {
  if (side == Setu_Side_L) {
    Setu_Work_Add(Setu_SiroStart, 0, 1);
    Setu_Work_Add(0, Setu_FGSiro, 1);
  } else if (side == Setu_Side_R) {
    Setu_Work_Add(0, -Setu_FGSiro, 1);
    Setu_Work_Add(Setu_SiroEnd, 0, 1);
  }
}

// ---- Corner values.

namespace core_connection_cuts {
namespace {

// The shared body of the two corner calculations; `ear` is the allowance the corner's slope runs over:
// the seam allowance, or with half ears the half ear length, against which o is kept to 2 decimals.
void Corner_Values(double angle, double a, double b, int16_t c, double ear, bool half_ear) {
  // The corner is worked in degrees to a thousandth: an angle below that is none to it, and laid as one
  // its crossing angle would come to nothing (a division by its sine of 0).
  if (angle == 0 || Rad_To_Deg(Deg_Rad(angle)) == 0) return;
  if (!(std::abs(angle) < 90)) {
    // At a right angle the tab side runs along the seam: the chamfer and the slope have no crossing, and
    // beyond it the corner turns back into the plate. No shop cut exists for such a corner.
    throw Tenkai_Error(Tenkai_Msg::Corner_Angle, angle);
  }
  const double K = Setu_Ha1;
  const double T = Setu_Flange;
  const double S = Setu_Siro;
  // The corner's cut is laid against the seam's slope, which the slope cut size sets. The seam cut
  // settings never store 0 there (they ask for 1 or more and store 1 for less), so a 0 is a size the shop
  // has not set: a corner cut on a guessed slope could not be the shop's, and the user is told what to set.
  if (K == 0) throw Tenkai_Error(Tenkai_Msg::Slope_Cut_Zero, Setu_HazeNo == 2 ? "W" : "S", Round_Off(angle, -1));
  const double t = Deg_Rad(angle);
  const double phi = Deg_Rad(90 - Rad_To_Deg(t));
  const double alpha = std::atan(Div_Checked(ear, K));
  const double beta = Deg_Rad(90 - Rad_To_Deg(alpha));
  const double gamma = Deg_Rad(180 - Rad_To_Deg(phi) - Rad_To_Deg(beta));
  const double m = a + b;
  const double o = half_ear ? std::floor(Div_Checked(S, std::sin(phi)) * 100) / 100 - ear
                            : Div_Checked(S, std::sin(phi)) - S;
  const double tn = std::tan(t);
  std::array<double, 13> v{};
  v[0] = tn * m - ear - o;
  v[1] = Div_Checked(v[0], tn);
  v[2] = m - v[1] - T;
  v[3] = tn * T - o;
  v[4] = S - v[3];
  v[5] = tn * K;
  v[6] = v[5] - o;
  v[7] = Div_Checked(std::sin(phi) * v[6], std::sin(gamma));
  v[8] = Div_Checked(half_ear ? ear : K, std::cos(alpha)) - v[7];
  v[9] = std::sin(alpha) * v[8];
  v[10] = std::cos(alpha) * v[8];
  v[11] = K - v[10] + T - K;
  v[12] = S - v[9];
  for (int k = 0; k <= 12; ++k) Setu_V(c, k) = Round_Off(v[static_cast<std::size_t>(k)], -3);
  if (Setu_V(c, 0) > Setu_SetuCut_W()) {
    Setu_V(c, 0) = 0;
    Setu_V(c, 1) = 0;
  }
}

}  // namespace
}  // namespace core_connection_cuts

void Setu_Corner_Calc(double angle, double a, double b, double /*flange*/, int16_t c) {
  using namespace core_connection_cuts;
  Corner_Values(angle, a, b, c, Setu_Siro, false);
}

void Setu_Corner_CalcMimi(double angle, double a, double b, double /*flange*/, int16_t c) {
  using namespace core_connection_cuts;
  Corner_Values(angle, a, b, c, Setu_Mimi_Long(), true);
}

// ---- The cut check.

void Cut_Cross_Check(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                     double by2, int16_t& flag) {
  using namespace core_connection_cuts;
  const double A1 = ay2 - ay1, B1 = ax1 - ax2, C1 = (ay2 - ay1) * ax1 - (ax2 - ax1) * ay1;
  const double A2 = by2 - by1, B2 = bx1 - bx2, C2 = (by2 - by1) * bx1 - (bx2 - bx1) * by1;
  try {
    const double x = Div_Checked(B2 * C1 - B1 * C2, A1 * B2 - B1 * A2);
    flag = (ax1 <= x && x <= ax2) ? 0 : -1;
  } catch (const MathError&) {
    flag = -1;  // parallel lines never cross
  }
}

void Moves_Rotate(double angle, std::array<double, 21>& list) {
  std::array<double, 21> turned{};
  double sx = 0, sy = 0, px = 0, py = 0;
  for (std::size_t i = 1; i + 2 < list.size() && list[i] != Op::List_End; i += 3) {
    if (!Setu_Is_Line_Code(list[i])) continue;
    turned[i] = list[i];
    sx += list[i + 1];
    sy += list[i + 2];
    double tx = 0, ty = 0;
    Rotate_Point(0, 0, sx, sy, angle, tx, ty);
    turned[i + 1] = tx - px;
    turned[i + 2] = ty - py;
    px = tx;
    py = ty;
  }
  list = turned;
}

void Setu_Cut_Check(double siro, double run, double corner_siro, double angle, const std::string& cut,
                    int16_t& flag) {
  using namespace core_connection_cuts;
  if (cut == "ハゼ勾配カット") Cut_Run_S = Setu_HazeCut_Ha1(Setu_HazeNo);
  std::array<double, 21> m{};
  m[1] = Op::Line;
  m[2] = Cut_Run_S;
  m[3] = corner_siro;
  m[4] = Op::Line;
  m[5] = 10;
  m[6] = 0;
  m[7] = Op::List_End;
  Moves_Rotate(angle, m);
  // The turned cut line, mirrored across the corner's upright, against the seam slope at the corner.
  Cut_Cross_Check(0, 0, siro, run, -m[2], m[3], -(m[2] + m[5]), m[3] + m[6], flag);
}

void Setu_PortCut_Size(double& width, double& depth, int end, const std::string& /*cut1*/,
                       const std::string& /*cut2*/, const std::string& joint) {
  using namespace core_connection_cuts;
  const double R = End_Siro_Rec(end).FG_Kaesi;
  if (R > 0 && joint == "共板") {
    width = KeijoBetu_Set.直管短管接続サイズ_共板;
    depth = KeijoBetu_Set.接合部カットH_共板 + R;
  } else if (R > 0) {
    width = KeijoBetu_Set.直管短管接続サイズ_その他;
    depth = KeijoBetu_Set.接合部カットH_その他 + R;
  } else {
    width = KeijoBetu_Set.FG0幅;
    depth = KeijoBetu_Set.接合部カットH_0;
  }
}

void Reset_Tenkai_Connection_Cuts_State() {
  Setu_Work = {};
  Setu_Work_Cnt = 0;
  Setu_Len = Setu_Siro = Setu_Ha1 = Setu_SlopeRad = 0;
  Setu_HazeNo = Setu_FGCut = 0;
  Setu_SiroStart = Setu_SiroEnd = 0;
  Setu_Tyoku = Setu_Flange = Setu_SlopeRun = Setu_CornerSiro = Setu_TabH = Setu_FGSiro = 0;
  Setu_Cut = {};
  Setu_PortLen = 0;
  Setu_Mimi = 0;
}

}  // namespace mrx6
