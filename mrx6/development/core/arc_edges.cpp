#include "mrx6/development/core/arc_edges.h"

#include <cmath>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

int16_t ArcHaze_Uchi = 0;
int16_t Arc_Through = 0;

namespace {


// The index `need` values fit from in a working list, or the end of the run.
std::size_t Arc_List_Slot(double count, std::size_t need) {
  if (!(count >= 0) || count != std::floor(count) || count + static_cast<double>(need) > static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Arc_Edge " + vb::CStr(count));
  }
  return static_cast<std::size_t>(count);
}

// The end mark after an edge, which the next append overwrites.
void Outline_End_Mark() { Outline_List[Arc_List_Slot(Outline_Cnt, 1)] = Op::List_End; }

// An arc radius kept to 4 decimals.
double Arc_Radius(double cx, double cy) { return std::floor((std::sqrt(cx * cx + cy * cy) + 0.00005) * 10000) / 10000; }

// The seam radius: outside the arc for a clockwise arc, inside for a counter-clockwise one.
double Arc_Seam_Radius(double r, const std::string& direction) {
  if (direction == "3") return r + Haze_Siro;
  if (direction == "2") return r - Haze_Siro;
  return 0;
}

vb::Point2 Arc_Polar(double r, double angle) { return {Mul_Cos(r, angle), Mul_Sin(r, angle)}; }

// The radius the arc is drawn at: kept to 4 decimals, or as it is for an arc drawn through its points.
double Drawn_Radius(double cx, double cy) { return Arc_Through == -1 ? std::hypot(cx, cy) : Arc_Radius(cx, cy); }

// The angle of (x, y) about the arc's centre, on the side of 0 or 360 that Line_Angle chose: Line_Angle's
// own, or for an arc drawn through its points that angle as it is, without Line_Angle's rounding to 3
// decimals and its snap of a near-axis direction onto the axis, which start or end a large arc up to 0.1
// off its point.
double Drawn_Angle(double line_angle, double x, double y) {
  if (Arc_Through != -1) return line_angle;
  if (x == 0 && y == 0) return line_angle;
  return line_angle + std::remainder(std::atan2(y, x) * 180 / PI - line_angle, 360.0);
}

}  // namespace

void Haze_Arc(const double& cx, const double& cy, const double& ex, const double& ey, const std::string& cutStart,
              const std::string& cutEnd, const std::string& direction, const double& startAngle,
              const double& endAngle) {
  if (ArcHaze_Uchi == -1) {
    Haze_Siro = UchiHazeSiro_S;
  } else if (ArcHaze_Uchi == 0) {
    Haze_Siro = HazeSiro_S;
  }
  Haze_Row = 1;
  const double r = Drawn_Radius(cx, cy);
  const double r2 = Arc_Seam_Radius(r, direction);
  const double d = vb::Val(direction);
  double a1 = startAngle, a2 = endAngle;
  if (!Family_Rows_Of(Development_Item().shape).wide_arcs) {
    a1 = Drawn_Angle(Line_Angle(cx, cy, 0, 0, d), -cx, -cy);
    a2 = Drawn_Angle(Line_Angle(cx, cy, ex, ey, d), ex - cx, ey - cy);
  }

  Cut_Rise_S = Cut_Rise_E = Haze_Siro;
  Cut_Run_S = Cut_Run_E = 0;
  double off_s = 0, off_e = 0, code_s = 1, code_e = 1;
  const HazeCut_Rec& c = HazeCut_Table[static_cast<std::size_t>(Haze_Row)];
  auto cut = [&](const std::string& kind, double& rise, double& run, double& off, double& code) {
    if (kind == "ハゼ勾配カット") {
      run = c.円弧勾配カット_ha1;
    } else if (kind == "ハゼ折り線Vノッチカット") {
      run = c.折線Ｖノッチ_ha1 / 2;
      off = Haze_Siro - c.折線Ｖノッチ_ha2;
      code = 4097;
      if (Haze_Siro == 0) {
        // Without a seam the notch takes the no-seam sizes, unless the settings leave such edges uncut.
        if (HazeCut_ZeroCut == 0) {
          rise = c.Vノッチハゼ0_ha2;
          run = c.Vノッチハゼ0_ha1 / 2;
          off = -rise;
        } else if (HazeCut_ZeroCut == 1) {
          rise = run = 0;
          off = 0;
        }
      }
    } else if (kind == "ハゼ勾配斜めカット") {
      rise = 0;
    }
  };
  cut(cutStart, Cut_Rise_S, Cut_Run_S, off_s, code_s);
  cut(cutEnd, Cut_Rise_E, Cut_Run_E, off_e, code_e);

  // The arc on the seam line is shortened at both ends by the cut runs, as angles on the radius.
  const double ds = Div_Checked(Cut_Run_S * 180, PI * r);
  const double de = Div_Checked(Cut_Run_E * 180, PI * r);
  double s = a1, e = a2;
  if (direction == "3") {
    s = a1 - ds;
    e = a2 + de;
  } else if (direction == "2") {
    s = a1 + ds;
    e = a2 - de;
  }
  const vb::Point2 p1 = Arc_Polar(r + off_s, a1);
  const vb::Point2 p2 = Arc_Polar(r2, s);
  const vb::Point2 p3 = Arc_Polar(r2, e);
  const vb::Point2 p4 = Arc_Polar(r + off_e, a2);

  if (cutStart != Tuma_Cut_None) Tenkai_Add(p2.x - p1.x, p2.y - p1.y, code_s, Outline_List, Outline_Cnt);
  Outline_Add5(p3.x - p2.x, p3.y - p2.y, -p2.x, -p2.y, d);
  if (cutEnd != Tuma_Cut_None) Tenkai_Add(p4.x - p3.x, p4.y - p3.y, code_e, Outline_List, Outline_Cnt);
  Outline_End_Mark();

  // An arc ending on the 0-degree line sweeps from its start up to 360.
  const double w = (a2 == 0 && a1 > 180) ? std::abs(360 - a1) : std::abs(a1 - a2);
  Heibei_Add(r, r2, w, "ハゼ");
}

void Arc_Edge(const double& cx, const double& cy, const double& ex, const double& ey, const std::string& direction) {
  Haze_Siro = 0;
  Haze_Row = 1;
  Cut_Rise_S = Cut_Run_S = Cut_Rise_E = Cut_Run_E = 0;
  const double r = Drawn_Radius(cx, cy);
  const double r2 = Arc_Seam_Radius(r, direction);
  const double d = vb::Val(direction);
  const double a1 = Drawn_Angle(Line_Angle(cx, cy, 0, 0, d), -cx, -cy);
  const double a2 = Drawn_Angle(Line_Angle(cx, cy, ex, ey, d), ex - cx, ey - cy);
  const vb::Point2 p2 = Arc_Polar(r2, a1);
  const vb::Point2 p3 = Arc_Polar(r2, a2);
  std::size_t i = Arc_List_Slot(Kei_Cnt, 5);
  for (double v : {d, p3.x - p2.x, p3.y - p2.y, -p2.x, -p2.y}) Kei_List[i++] = v;
  Kei_Cnt += 5;
  if (Setu_SiroRec_Open == -1) Setu_SiroRec_Open = 0;
  if (Heibei_Open == -1) Heibei_Open = 0;
}

void Setu_Edge_KakuMaru(double dx, double dy, double startAngle, double endAngle, double length, double flagA,
                        double flagB) {
  // Both marks together give the start mark's code, not 3073.
  const double code = Max_Of(flagA, flagB) + 1;
  const double h = TyokuSun_W1 + FG_Siro[1].FG_Kaesi;
  Cut_Run_S = Slope_Run(h, startAngle);
  Cut_Run_E = Slope_Run(h, endAngle);
  Edge_Deg = Vec_Deg(dx, dy);
  if (Edge_Deg < 0) Edge_Deg += 360;
  Edge_Move_List moves{};
  double cnt = 1;
  Tenkai_Add(Cut_Run_S, h, Op::Line_Seam, moves, cnt);
  Tenkai_Add(length - Cut_Run_S - Cut_Run_E, 0, code, moves, cnt);
  Tenkai_Add(Cut_Run_E, -h, Op::Line_Seam, moves, cnt);
  moves[static_cast<std::size_t>(cnt)] = 254;
  Edge_Moves_Add(Edge_Deg, moves);
  Heibei_Add(length, h, 0, "接続口");
}

void Haze_Notch(const std::string& side) {
  const HazeCut_Rec& c = HazeCut_Table[2];
  const double a1 = c.落ち防止カット_ha1, a2 = c.落ち防止カット_ha2, a3 = c.落ち防止カット_ha3;
  auto skip_zero = [](double x, double y) { Tenkai_Add(x, y, Op::Line, Outline_List, Outline_Cnt); };
  auto keep_zero = [](double x, double y) { Outline_Add(x, y, 0); };
  if (side == "左") {
    skip_zero(-a2, a3 - a1);
    skip_zero(0, a1);
    skip_zero(a2, 0);
  } else if (side == "右") {
    skip_zero(a2, 0);
    skip_zero(0, -a1);
    skip_zero(-a2, -(a3 - a1));
  } else if (side == "上") {
    keep_zero(a3 - a1, a2);
    keep_zero(a1, 0);
    keep_zero(0, -a2);
  } else if (side == "下") {
    keep_zero(-(a3 - a1), -a2);
    keep_zero(-a1, 0);
    keep_zero(0, a2);
  }
  Outline_End_Mark();
}

void Notch_Edge(double length, double pitch, double width, double depth, double leastEnd, double startFlag,
                double endFlag, int16_t xSign, int16_t ySign) {
  const double l = std::abs(length);
  const double p = pitch;
  const double sx = xSign, sy = ySign;
  // The notches sit symmetrically about the middle: q whole pitches in each half beyond the middle one,
  // r left over for each end piece.
  // Both are taken from the half-run to the thousandth: whole pitches counted on the half-run itself
  // while the end piece came from its rounded value left a half-run a hair short of a whole number of
  // pitches with no end piece and one pitch fewer, and the run two pitches short of its edge.
  const double h = l / 2 - p / 2;
  const double p_milli = std::nearbyint(p * 1000);
  if (p_milli == 0) throw Tenkai_Error(Tenkai_Msg::Notch_Pitch, p);
  const double h_milli = std::nearbyint(h * 1000);
  double q = std::floor(Div_Checked(h_milli, p_milli));
  double r = (h_milli - q * p_milli) / 1000;
  if (r < leastEnd) {
    r += p;
    q -= 1;
  }
  const double n = 2 * q + 3;
  const double e = n == 1 ? l : r;
  auto add = [](double x, double y, double code) { Tenkai_Add(x, y, code, Outline_List, Outline_Cnt); };
  if (n <= 1) {
    // Too short for a notch, down to an edge shorter than one pitch: one straight run carrying the
    // marks of both ends.
    double code = 1;
    if (startFlag > 0 && endFlag == 0) {
      code = startFlag + 1;
    } else if (startFlag == 0 && endFlag > 0) {
      code = endFlag + 1;
    } else if (startFlag > 0 && endFlag > 0) {
      code = 3073;
    }
    add(sx * l, 0, code);
    return;
  }
  for (double j = 1; j <= n; ++j) {
    if (j == 1) {
      add(sx * (e - width / 2), 0, startFlag + 1);
    } else {
      add(sx * width / 2, sy * depth, 1);
      if (j == n) {
        add(sx * (e - width / 2), 0, endFlag + 1);
        break;
      }
      add(sx * (p - width), 0, 1);
    }
    add(sx * width / 2, -sy * depth, 1);
  }
}

void Reset_Tenkai_Arc_Edges_State() {
  ArcHaze_Uchi = 0;
  Arc_Through = 0;
}

}  // namespace mrx6
