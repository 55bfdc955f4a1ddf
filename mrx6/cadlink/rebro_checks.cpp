/*
 * Finishes a member whose sizes are already worked out: it sets rise flags, tests whether the
 * shape can be built, and moves openings to their final face coordinates. A shape that fails keeps
 * its data and gets another Buzai_Code, while a value that cannot be used at all throws
 * Rebro_Member_Error. Rebro_Code_Check and Rebro_Kaikou_Adjust read Riser_SizeErr and the FureSize
 * values that Rebro_SizeAdjust leaves in globals, so they must run after it for the same member.
 * Several functions change the member in place and would change it again if called twice.
 */
#include "mrx6/cadlink/rebro_checks.h"

#include <cmath>
#include <string>

#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/shell/job_header.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Turns the conversion error of an oversized rise into the member error, so callers have one
// exception type to handle.
int16_t Whole_Rise(double v) {
  try {
    return vb::CInt(v);
  } catch (const helmcam::Error&) {
    throw Rebro_Member_Error{0};
  }
}

// The flag of the rise table: the two forms differ only for a negative rise.
int16_t Rise_Flag(double A, double B, double v, int16_t negative) {
  // The order decides. With A 400 and B 300, D is 100: a rise of 0 gives 2, 50 gives 3, 100 gives
  // 1, 60 gives 4 and -60 gives the caller's negative flag. Equal ends with no rise give 0.
  const double D = A - B;
  if (v == 0 && A == B) return 0;
  if (v == 0) return 2;
  if (2 * v == D) return 3;
  if (D == v) return 1;
  if (v > 0) return 4;
  return negative;
}

double Number_Of(const char* text) { return vb::Val(text); }

}  // namespace

void Rebro_Haze_Conv(Rebro_Data_Type& d) {
  // The else matters: with two separate ifs a 3 would become 4 and then 3 again. A second call
  // undoes the first.
  if (d.Haze == 3) d.Haze = 4;
  else if (d.Haze == 4) d.Haze = 3;
}

void Rebro_Agari_Set(Rebro_Data_Type& d, int n, double A, double B, double v) {
  const int16_t flag = Rise_Flag(A, B, v, 5);
  d.Buzai_Agari_Fg[static_cast<size_t>(n)] = flag;
  // A rise of half the height difference keeps its sign: which end stands higher.
  d.Buzai_Agari_Size[static_cast<size_t>(n)] = flag == 3 ? Whole_Rise(v) : Whole_Rise(std::fabs(v));
}

// Here a negative rise shares flag 2 with a zero rise between unequal heights, and the size tells
// them apart: for 400 and 300, -60 gives flag 2 with size 60, 0 gives flag 2 with size 0. Flag 1
// stores size 0.
void Rebro_Agari_Set2(Rebro_Data_Type& d, int n, double A, double B, double v) {
  const int16_t flag = Rise_Flag(A, B, v, 2);
  d.Buzai_Agari_Fg[static_cast<size_t>(n)] = flag;
  d.Buzai_Agari_Size[static_cast<size_t>(n)] = flag == 1 ? 0 : Whole_Rise(std::fabs(v));
}

double Rebro_EndAllow(double W, double H, int16_t method, double code, double thickness) {
  if (method == 1) {
    const double s = Max_Of(W, H);
    int i = 0;
    while (i < 5 && !(s <= Job_Angle_Size[static_cast<size_t>(i)])) ++i;
    const int k = i < 5 ? Job_Angle_Kubun[static_cast<size_t>(i)] : 0;
    // A side above all five limits leaves k at 0. Such a size, or a class outside the list, gives
    // no allowance at all, not even the added 10.
    if (k < 1 || k > Siyo_Name_Entries) return 0;
    const std::string& name = Siyo_Name_List[4][static_cast<size_t>(k)];
    if (name.empty()) return 0;
    // The last two characters of the size name are the angle's leg ("L-40x40x3" and the like end in it).
    const std::string tail = name.size() >= 2 ? name.substr(name.size() - 2) : name;
    double leg = 0;
    try {
      leg = vb::Val(tail);
    } catch (const helmcam::Error&) {
      leg = 0;
    }
    return (std::isfinite(leg) ? leg : 0) + 10;
  }
  if (method == 4 || method == 200) {
    // The code picks the row and the thickness the column: 99950210 at 0.8 reads
    // TyokuSun_Ary[4][3]. The thickness must match exactly; with no row or no column the straight
    // part is 0 and the result is 10.
    const size_t r = code == 99950210 ? 4 : code == 99950301 ? 5 : 0;
    static const char* const columns[] = {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6"};
    size_t c = 0;
    for (size_t j = 0; j < 6; ++j)
      if (thickness == Number_Of(columns[j])) c = j + 1;
    const double straight = r == 0 || c == 0 ? 0 : TyokuSun_Ary[r][c];
    return straight + 10;
  }
  return 0;
}

// La and Lb are outputs only. With ra 45, both legs 100 and both widths 300, the tangent is 1 and
// La and Lb become 241.4, which gives limits E_A and E_B of about 224.3.
Rebro_ElbowLimits Rebro_ElbowCalc(double WA, double WB, double& La, double& Lb, double ra, double L1, double L2) {
  const double c = Cos_Deg(ra);
  const double t = std::tan(ra * M_PI / 180);
  // The tangent of 90 degrees in floating point is huge but finite, so the right angle has to be
  // caught by the cosine.
  if (c == 0 || t == 0 || !std::isfinite(t)) throw Rebro_Member_Error{99950211};
  La = (L1 + L2 / c) / t;
  Lb = (L2 + L1 / c) / t;
  Rebro_ElbowLimits e;
  e.E_A = ((WB + Lb) / c - (WA + La)) / t;
  e.E_B = ((WA + La) / c - (WB + Lb)) / t;
  return e;
}

void Rebro_Code_Check(Rebro_Data_Type& d) {
  auto V = [&](Rebro_Dim x) { return d.V(x); };
  const double allow_a = Rebro_EndAllow(V(RD_WA), V(RD_HA), d.End_Method[1], d.Buzai_Code, d.Board_Thickness);
  const double allow_b = Rebro_EndAllow(V(RD_WB), V(RD_HB), d.End_Method[2], d.Buzai_Code, d.Board_Thickness);
  // The branches test the code as it came in, so a refusal code set in one of them cannot lead
  // into another.
  const double code = d.Buzai_Code;
  if (code == 99950210) {
    double La = V(RD_La), Lb = V(RD_Lb);
    const double L1 = V(RD_L1), L2 = V(RD_L2);
    const Rebro_ElbowLimits e = Rebro_ElbowCalc(V(RD_WA), V(RD_WB), La, Lb, V(RD_ra), L1, L2);
    d.Set(RD_La, La);
    d.Set(RD_Lb, Lb);
    // Each end's allowance must fit both its leg and the calculated limit. La and Lb are stored
    // even when the elbow is refused.
    if (allow_a > L1 || allow_a > e.E_A || allow_b > L2 || allow_b > e.E_B) d.Buzai_Code = 99950211;
    d.Slot[RD_Lx] = 50;
    d.Slot[RD_Ly] = 51;
    d.Param[50] = L1;
    d.Param[51] = L2;
  } else if (code == 99950301) {
    const double Lx = V(RD_Lx), Ly = V(RD_Ly);
    // A zero offset is refused before the division by m below.
    bool refused = Lx == 0 || Ly == 0;
    if (!refused) {
      const double m = Max_Of(Lx, Ly);
      const double J = V(RD_La) - allow_a - allow_b;
      const double X = (J * J + m * m - 2 * V(RD_WA) * m) / (4 * m);
      // For La 500, allowances of 10, offsets of 100 and widths of 300, J is 480 and X is 451, so
      // the pipe passes. The last test is exact: WA plus Lx must equal WB plus Ly.
      refused = m <= 10 || m >= J || X < 0 || J < Lx || Lx < 0 || Ly < 0 || V(RD_WA) + Lx != V(RD_WB) + Ly;
    }
    if (refused) d.Buzai_Code = 99950311;
  } else if (code == 99950302) {
    if (V(RD_Lx) == 0 || V(RD_Ly) == 0) d.Buzai_Code = 99950312;
  } else if (code == 99950701) {
    // WC must equal Nb or exceed it by at least 5: for Nb 200, 200 and 205 pass and 203 is
    // refused. The angle is looked at only when the size passes.
    if (V(RD_Nb) + 5 > V(RD_WC) && V(RD_WC) != V(RD_Nb)) d.Buzai_Code = 99950710;
    else if (V(RD_ra) != 90) d.Buzai_Code = 99950711;
  } else if (code == 99950702) {
    if (!(V(RD_ra) == 90 && V(RD_ra2) == 90)) d.Buzai_Code = 99950711;
  } else if (code == 99950703) {
    if (Riser_SizeErr) d.Buzai_Code = 99950712;
  }
}

void Rebro_Zai_Check(Rebro_Data_Type& d) {
  if (d.Zai_Text.empty() || !vb::IsNumeric(d.Zai_Text)) throw Rebro_Member_Error{0};
  const double zai = vb::Val(d.Zai_Text);
  if (zai == 0) d.Buzai_Code = 99950001;
  else if (zai == 2 && d.Board_Thickness == Number_Of("1.6")) d.Board_Thickness = Number_Of("1.5");
}

void Rebro_Kaikou_Adjust(Rebro_Data_Type& d) {
  // The list ends at the first opening with face 0; entries after it are not moved.
  for (size_t n = 0; n <= 8; ++n) {
    Rebro_Opening& o = d.Kaikou[n];
    if (o.Face == 0) break;
    // Both coordinates are copied first, because faces 3 and 4 exchange them and would otherwise
    // read one already overwritten.
    const double X = o.X, Y = o.Y;
    switch (o.Face) {
      case 1:
        o.X = FureSize_O1 + X;
        break;
      case 2:
        // Measured from the opposite edge: with FureSize_W 400, FureSize_O2 50 and X 100, the new
        // X is 250.
        o.X = FureSize_W - X - FureSize_O2;
        o.Y = d.V(RD_La) - Y;
        break;
      case 3:
        o.X = Y;
        o.Y = d.V(RD_La) - X;
        // This face is turned a quarter, so the opening's width and height change places along
        // with its axes.
        std::swap(o.Width, o.Height);
        break;
      case 4:
        o.X = FureSize_H - Y;
        o.Y = X;
        std::swap(o.Width, o.Height);
        break;
      case 5:
        o.X = d.V(RD_WB) - X;
        o.Y = d.V(RD_HB) - Y;
        break;
      default:
        break;
    }
  }
}

}  // namespace mrx6
