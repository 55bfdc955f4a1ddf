#include "mrx6/development/beam_wrap/plate.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {
namespace hari_plate_detail {

const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";

// One element of a long edge: a seam edge (x, y) or an arc to (x, y) about (cx, cy), both relative to its
// start; the corner angles set before it (also when the element itself is left out), whether it is drawn,
// and whether it stands next to a connection end that may be too short for a seam.
struct El {
  bool arc = false;
  double x = 0, y = 0, cx = 0, cy = 0;
  std::string cs, ce;
  std::string turn;
  double a1 = 0, a2 = 0;
  double len = -1;
  bool angles = false;
  double ea1 = 180, ea2 = 180;
  bool drawn = true;
  int end = 0;
  bool shape_always = false;
  // The way an edge runs when it may come out of no length (a tangent its arc takes whole): its seam's
  // cut at the corner still rises square to that way, not to a way read off a vector of nothing (at a
  // right-angled side the tangent crosses straight over; a sloped one always keeps some length).
  double ux = 0, uy = 0;
};

using Line = std::vector<El>;

El Edge(double x, double y, const std::string& cs, const std::string& ce) {
  El e;
  e.x = x, e.y = y, e.cs = cs, e.ce = ce;
  return e;
}
El Arc(double cx, double cy, double x, double y, const std::string& cs, const std::string& ce, const char* turn,
       double a1, double a2) {
  El e;
  e.arc = true, e.cx = cx, e.cy = cy, e.x = x, e.y = y, e.cs = cs, e.ce = ce, e.turn = turn, e.a1 = a1, e.a2 = a2;
  return e;
}
El& If(El& e, bool drawn) {
  e.drawn = drawn;
  return e;
}
El& Ang(El& e, double a, double b) {
  e.angles = true, e.ea1 = a, e.ea2 = b;
  return e;
}
// Corner angles set only at a sharp corner, so that a rounded one keeps the angles its neighbours left.
El& Ang_If(El& e, bool sharp, double a, double b) { return sharp ? Ang(e, a, b) : e; }
El& Toward(El& e, double ux, double uy) {
  e.ux = ux, e.uy = uy;
  return e;
}

struct Ctx {
  Hari_Module& m;
  bool sq1, sq2;
  std::string cc[5];  // the corner cut at each sharp bend 1-4
  // At a side at 90° the outer quarter of each bend (Hari_Rad2) can come out 0 where the straights take the
  // whole run: the corner is then sharp, laid as two straights meeting square with the sloped seam cut at
  // the corner, as a sharp inner bend is. oc holds that cut, oa the corner angle the two straights meet at.
  std::string oc[5];
  double oa[5] = {180, 180, 180, 180, 180};
  bool sharp[5] = {};
};

// ﾊﾘﾏｷ_R, line 1.
Line R_Line1(Ctx& c) {
  Hari_Module& m = c.m;
  const auto &P = m.Hari_Proj, &O = m.Hari_Ofs, &G = m.Hari_Gap;
  const auto &Rad = m.Hari_Rad, &Rad2 = m.Hari_Rad2, &A = m.Hari_Ang, &A2 = m.Hari_Ang2;
  const auto& E = m.Hari_EdgeCut;
  const std::string& N = Tuma_Cut_None;
  const double EC1 = m.Hari_EndCut1, EC2 = m.Hari_EndCut2;
  Line l;
  El e;
  if (!c.sq1) {
    e = Edge(0, EC1, N, N), l.push_back(If(e, EC1 > 0));
    l.push_back(Arc(P[9], P[10], O[9], O[10], E[2], N, "3", 180, 180 - A2[2]));
    if (m.Hari_R2 > 0) {
      l.push_back(Arc(-P[3], P[4], O[3], O[4], N, E[6], "2", 360 - A[2], 360));
    } else if (m.Hari_R2 == 0) {
      e = Edge(m.Hari_F3 - O[9], m.Hari_Run1 - O[10], N, E[6]);
      e.len = m.Hari_Tan[2];
      l.push_back(Ang(e, 180, 180 - A2[2]));
    }
  } else {
    if (EC1 > 0) {
      e = Edge(0, G[1] + EC1, N, c.oc[2]);
      l.push_back(Ang_If(e, c.sharp[2], 180, 90));
    } else if (G[1] > 0) {
      e = Edge(0, G[1], N, c.oc[2]);
      l.push_back(Ang_If(e, c.sharp[2], 180, 90));
    }
    e = Arc(Rad2[2], 0, Rad2[2], Rad2[2], N, N, "3", 180, 90);
    l.push_back(If(e, !c.sharp[2]));
    const double ea = Rad[2] != 0 ? 180 : 90;
    e = Edge(G[2] > 0 ? G[3] + G[2] : G[3], 0, c.oc[2], c.cc[2]);
    l.push_back(Ang(If(e, G[2] > 0 || G[3] > 0), c.oa[2], ea));
    if (m.Hari_R2 > 0) l.push_back(Arc(0, Rad[2], Rad[2], Rad[2], N, N, "2", 270, 360));
    e = Edge(0, G[4], c.cc[2], N);
    l.push_back(Ang(If(e, G[4] > 0), ea, 180));
  }
  // The middle, corner angles by the sharp bends at its ends.
  const double mid1 = Rad[2] == 0 && !c.sq1 ? 180 - A2[2] : (c.sq1 && m.Hari_Str[2] == 0 ? 90 : 180);
  const double mid2 = Rad[3] == 0 && !c.sq2 ? 180 - A2[3] : (c.sq2 && m.Hari_Str[3] == 0 ? 90 : 180);
  e = Edge(0, m.Hari_RunM, E[6], E[7]);
  l.push_back(Ang(e, mid1, mid2));
  if (!c.sq2) {
    if (m.Hari_R3 > 0) {
      l.push_back(Arc(-P[5], P[6], -O[5], O[6], E[7], N, "2", 0, A[3]));
    } else if (m.Hari_R3 == 0) {
      e = Edge(-(m.Hari_F4 - O[15]), m.Hari_Run2 - O[16], E[7], N);
      e.len = m.Hari_Tan[3];
      l.push_back(Ang(e, 180 - Round_Down(A2[3], -3), 180));
    }
    l.push_back(Arc(P[15], P[16], -O[15], O[16], N, E[3], "3", A2[3] + 180, 180));
    e = Edge(0, EC2, N, N), l.push_back(If(e, EC2 > 0));
  } else {
    const double ea = Rad[3] != 0 ? 180 : 90;
    e = Edge(0, G[10], N, c.cc[3]);
    l.push_back(Ang(If(e, G[10] > 0), 180, ea));
    if (m.Hari_R3 > 0) l.push_back(Arc(-Rad[3], 0, -Rad[3], Rad[3], N, N, "2", 0, 90));
    e = Edge(G[9] > 0 ? -(G[12] + G[9]) : -G[12], 0, c.cc[3], c.oc[3]);
    l.push_back(Ang(If(e, G[9] > 0 || G[12] > 0), ea, c.sharp[3] ? c.oa[3] : ea));
    e = Arc(0, Rad2[3], -Rad2[3], Rad2[3], N, E[3], "3", 270, 180);
    l.push_back(If(e, !c.sharp[3]));
    if (G[11] > 0) {
      e = Edge(0, G[11] + EC2, c.oc[3], N);
      l.push_back(Ang_If(e, c.sharp[3], 90, 180));
    } else if (EC2 > 0) {
      e = Edge(0, EC2, c.oc[3], N);
      l.push_back(Ang_If(e, c.sharp[3], 90, 180));
    }
  }
  return l;
}

// ﾊﾘﾏｷ_R, line 2 from the end-2 corner.
Line R_Line2(Ctx& c) {
  Hari_Module& m = c.m;
  const auto &P = m.Hari_Proj, &O = m.Hari_Ofs, &G = m.Hari_Gap;
  const auto &Rad = m.Hari_Rad, &Rad2 = m.Hari_Rad2, &A = m.Hari_Ang, &A2 = m.Hari_Ang2;
  const auto& E = m.Hari_EdgeCut;
  const std::string& N = Tuma_Cut_None;
  const double EC1 = m.Hari_EndCut1, EC2 = m.Hari_EndCut2, F1 = m.Hari_F1, F2 = m.Hari_F2;
  Line l;
  El e;
  if (!c.sq2) {
    if (F2 > 0 && EC2 > 0) {
      e = Edge(0, -EC2, N, c.cc[4]);
      e.end = 2;
      l.push_back(m.Hari_R4 == 0 ? Ang(e, 180, 180 - A2[4]) : e);
    }
    if (F2 > 0 && m.Hari_R4 > 0) {
      l.push_back(Arc(P[7], P[8], O[7], -O[8], E[4], N, "2", 180, A[4] + 180));
    } else if (F2 > 0 && m.Hari_R4 == 0) {
      e = Edge(m.Hari_F2 - O[13], -(m.Hari_Run2 - O[14]), c.cc[4], N);
      e.len = m.Hari_Tan[4];
      l.push_back(Ang(e, 180 - A2[4], 180));
    }
    if (F2 > 0) l.push_back(Arc(-P[13], -P[14], O[13], -O[14], N, E[8], "3", A2[4], 0));
    if (F2 == 0) l.push_back(Edge(0, -(m.Hari_Run2 + EC2), E[4], N));
  } else {
    const double ea = Rad[4] != 0 ? 180 : 90;
    if (EC2 > 0) {
      e = Edge(0, -(G[13] + EC2), N, c.cc[4]);
      l.push_back(Ang(e, 180, ea));
    } else {
      e = Edge(0, -G[13], N, c.cc[4]);
      e.end = 2;
      l.push_back(Ang(If(e, G[13] > 0), 180, ea));
    }
    if (Rad[4] > 0) l.push_back(Arc(Rad[4], 0, Rad[4], -Rad[4], N, N, "2", 180, 270));
    e = Edge(G[14] > 0 ? G[15] + G[14] : G[15], 0, c.cc[4], c.oc[4]);
    l.push_back(Ang(If(e, G[14] > 0 || G[15] > 0), ea, c.oa[4]));
    e = Arc(0, -Rad2[4], Rad2[4], -Rad2[4], N, N, "3", 90, 0);
    l.push_back(If(e, !c.sharp[4]));
    e = Edge(0, -G[16], c.oc[4], N);
    l.push_back(Ang_If(If(e, G[16] > 0), c.sharp[4], 90, 180));
  }
  l.push_back(Edge(0, -m.Hari_RunM, E[8], E[9]));
  if (!c.sq1) {
    if (F1 > 0) l.push_back(Arc(-P[11], -P[12], -O[11], -O[12], E[9], N, "3", 360 - A2[1], 360));
    if (F1 > 0 && m.Hari_R1 > 0) {
      l.push_back(Arc(P[1], -P[2], -O[1], -O[2], N, E[1], "2", 180 - A[1], 180));
    } else if (F1 > 0 && m.Hari_R1 == 0) {
      e = Edge(-(m.Hari_F1 - O[11]), -(m.Hari_Run1 - O[12]), N, c.cc[1]);
      e.len = m.Hari_Tan[1];
      l.push_back(Ang(e, 180, 180 - A2[1]));
    }
    if (F1 > 0 && EC1 > 0) {
      e = Edge(0, -EC1, c.cc[1], N);
      e.end = 1;
      l.push_back(m.Hari_R1 == 0 ? Ang(e, 180 - A2[1], 180) : e);
    }
    if (F1 == 0) l.push_back(Edge(0, -(m.Hari_Run1 + EC1), N, E[1]));
  } else {
    e = Edge(0, -G[8], N, c.oc[1]);
    l.push_back(Ang_If(If(e, G[8] > 0), c.sharp[1], 180, 90));
    e = Arc(-Rad2[1], 0, -Rad2[1], -Rad2[1], N, N, "3", 360, 270);
    l.push_back(If(e, !c.sharp[1]));
    const double ea = Rad[1] != 0 ? 180 : 90;
    e = Edge(G[7] > 0 ? -(G[6] + G[7]) : -G[6], 0, c.oc[1], c.cc[1]);
    l.push_back(Ang(If(e, G[7] > 0 || G[6] > 0), c.oa[1], ea));
    if (Rad[1] > 0) l.push_back(Arc(0, -Rad[1], -Rad[1], -Rad[1], N, N, "2", 90, 180));
    if (G[5] > 0) {
      e = Edge(0, -(G[5] + EC1), c.cc[1], N);
      e.end = 1;
      l.push_back(Ang(e, ea, 180));
    } else {
      e = Edge(0, -EC1, c.cc[1], N);
      l.push_back(Ang(If(e, EC1 > 0), ea, 180));
    }
  }
  return l;
}

// ﾊﾘﾏｷ_内角, line 1; at a side whose angle is 90 the tangent runs straight across.
Line Uchi_Line1(Ctx& c) {
  Hari_Module& m = c.m;
  const auto &P = m.Hari_Proj, &O = m.Hari_Ofs;
  const auto &X = m.Hari_RExtra, &A = m.Hari_Ang;
  const auto& Str = m.Hari_Str;
  const auto& E = m.Hari_EdgeCut;
  const std::string& N = Tuma_Cut_None;
  Line l;
  El e = Edge(0, Str[1], N, N);
  e.shape_always = true;
  l.push_back(Ang(If(e, Str[1] > 0), 180, 180));
  if (c.sq1 && X[1] > 0) l.push_back(Ang(e = Edge(0, X[1], N, N), 180, 180));
  l.push_back(Arc(P[1], P[2], O[1], O[2], E[2], N, "3", 180, 180 - A[1]));
  const double b1 = c.sq1 ? 90 : 180 - A[1], b4 = c.sq2 ? 90 : 180 - A[4];
  e = Edge(m.Hari_F3 - O[1], c.sq1 ? 0 : m.Hari_Run1 - O[2], N, E[6]);
  e.len = m.Hari_Tan[1];
  l.push_back(Toward(Ang(e, 180, b1), c.sq1 ? 1 : 0, 0));
  l.push_back(Ang(e = Edge(0, m.Hari_RunM, E[6], E[7]), b1, b4));
  e = Edge(-(m.Hari_F4 - O[7]), c.sq2 ? 0 : m.Hari_Run2 - O[8], E[7], N);
  e.len = m.Hari_Tan[4];
  l.push_back(Toward(Ang(e, b4, 180), c.sq2 ? -1 : 0, 0));
  l.push_back(Arc(P[7], P[8], -O[7], O[8], N, E[3], "3", A[4] + 180, 180));
  if (c.sq2 && X[4] > 0) l.push_back(Ang(e = Edge(0, X[4], N, N), 180, 180));
  if (Str[2] > 0) l.push_back(Ang(e = Edge(0, Str[2], N, N), 180, 180));
  return l;
}

// ﾊﾘﾏｷ_内角, line 2 from the end-2 corner.
Line Uchi_Line2(Ctx& c) {
  Hari_Module& m = c.m;
  const auto &P = m.Hari_Proj, &O = m.Hari_Ofs;
  const auto &X = m.Hari_RExtra, &A = m.Hari_Ang;
  const auto& Str = m.Hari_Str;
  const auto& E = m.Hari_EdgeCut;
  const std::string& N = Tuma_Cut_None;
  const double F1 = m.Hari_F1, F2 = m.Hari_F2;
  const double b3 = c.sq2 ? 90 : 180 - A[3], b2 = c.sq1 ? 90 : 180 - A[2];
  Line l;
  El e;
  if (F2 > 0 && Str[2] > 0) {
    e = Edge(0, -Str[2], E[4], E[8]);
    e.end = 2;
    l.push_back(Ang(e, 180, b3));
  }
  if (F2 > 0) {
    e = Edge(m.Hari_F2 - O[5], c.sq2 ? 0 : -(m.Hari_Run2 - O[6]), E[8], N);
    e.len = m.Hari_Tan[3];
    l.push_back(Toward(Ang(e, b3, 180), c.sq2 ? 1 : 0, 0));
    l.push_back(Arc(-P[5], -P[6], O[5], -O[6], N, N, "3", A[3], 0));
    if (c.sq2 && X[3] > 0) l.push_back(Ang(e = Edge(0, -X[3], N, N), 180, 180));
  } else if (F2 == 0) {
    l.push_back(Edge(0, -(m.Hari_Run2 + Str[2]), E[4], N));
  }
  l.push_back(Edge(0, -m.Hari_RunM, N, N));
  if (F1 > 0) {
    if (c.sq1 && X[2] > 0) l.push_back(Ang(e = Edge(0, -X[2], N, N), 180, 180));
    l.push_back(Arc(-P[3], -P[4], -O[3], -O[4], N, N, "3", 360 - A[2], 360));
    e = Edge(-(m.Hari_F1 - O[3]), c.sq1 ? 0 : -(m.Hari_Run1 - O[4]), N, E[9]);
    e.len = m.Hari_Tan[2];
    l.push_back(Toward(Ang(e, 180, b2), c.sq1 ? -1 : 0, 0));
    if (Str[1] > 0) {
      e = Edge(0, -Str[1], E[9], E[1]);
      e.end = 1;
      l.push_back(Ang(e, b2, 180));
    }
  } else if (F1 == 0) {
    l.push_back(Edge(0, -(m.Hari_Run1 + Str[1]), N, E[1]));
  }
  return l;
}

// The arcs end exactly on the points their bends were laid through: a side offset of a millimetre or so
// bends on radii of hundreds of metres, and such an arc drawn from angles kept to three decimals ends
// most of a millimetre off its point, leaving the plate open.
void Outline(const Line& l) {
  const Arcs_Through through;
  for (const El& e : l) {
    if (e.angles) Edge_Angle1 = e.ea1, Edge_Angle2 = e.ea2;
    if (!e.drawn) continue;
    if (e.arc) {
      Haze_Arc(e.cx, e.cy, e.x, e.y, e.cs, e.ce, e.turn, e.a1, e.a2);
      continue;
    }
    const double len = e.len >= 0 ? e.len : std::hypot(e.x, e.y);
    if (e.end != 0) {
      const int16_t flag = Corner_RightCut_S[static_cast<std::size_t>(e.end)];
      if (flag == 0) {
        Haze_Edge(e.x, e.y, e.cs, e.ce, Seam_S, len);
      } else if (flag == -1) {
        Outline_Add(e.x, e.y, 0);
      }
      continue;
    }
    if (e.x == 0 && e.y == 0 && (e.ux != 0 || e.uy != 0)) {
      Haze_Edge(e.ux, e.uy, e.cs, e.ce, Seam_S, 0);
      continue;
    }
    Haze_Edge(e.x, e.y, e.cs, e.ce, Seam_S, len);
  }
}

// The inner shape's elements and the area polygon's increments both follow every element drawn, the
// straights next to short ends included.
bool Shaped(const El& e) { return e.drawn || e.shape_always; }

void Shape(const Line& l) {
  const Arcs_Through through;
  for (const El& e : l) {
    if (!Shaped(e)) continue;
    if (e.arc) {
      Arc_Edge(e.cx, e.cy, e.x, e.y, e.turn);
    } else {
      Kei_Move(e.x, e.y);
    }
  }
}

void Increments(const Line& l, std::vector<double>& X, std::vector<double>& Y) {
  for (const El& e : l) {
    if (!Shaped(e)) continue;
    X.push_back(e.x);
    Y.push_back(e.y);
  }
}

}  // namespace hari_plate_detail

void Hari_Plate(Hari_Module& m, int16_t side, int16_t ribCount) {
  using namespace hari_plate_detail;
  const bool R = Development_Item().shape == "ﾊﾘﾏｷ_R", Uchi = Development_Item().shape == "ﾊﾘﾏｷ_内角";
  Ctx c{m, m.Hari_Sita1 == 90, m.Hari_Sita2 == 90, {}, {}, {180, 180, 180, 180, 180}, {}};
  auto& E = m.Hari_EdgeCut;
  const std::string &N = Tuma_Cut_None, &S = Tuma_Cut_Slope, &Q = Tuma_Cut_Square;
  const double F1 = m.Hari_F1, F2 = m.Hari_F2, EC1 = m.Hari_EndCut1, EC2 = m.Hari_EndCut2;

  // ---- Set-up.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  // A bend is sharp by the radius laid: at a side at 90° the end bend takes no more than its end straight
  // leaves, none beside a straight the joint takes whole, whatever the radius asked for.
  const double radii[5] = {0, m.Hari_Rad[1], m.Hari_Rad[2], m.Hari_Rad[3], m.Hari_Rad[4]};
  for (int k = 1; k <= 4; ++k) c.cc[k] = radii[k] > 0 ? N : (radii[k] == 0 ? S : "");
  for (int k = 1; k <= 4; ++k) {
    const bool square = k <= 2 ? c.sq1 : c.sq2;
    c.sharp[k] = R && square && m.Hari_Rad2[k] == 0;
    c.oc[k] = c.sharp[k] ? S : N;
    c.oa[k] = c.sharp[k] ? 90 : 180;
  }
  if (Tenkai_Shape == "ﾊﾘﾏｷ_R") {
    E[3] = N;
    E[4] = !c.sq2 ? (EC2 == 0 && m.Hari_R4 == 0 && F2 != 0 ? S : N) : (EC2 == 0 && m.Hari_Str[4] == 0 ? S : N);
    E[1] = !c.sq1 ? (EC1 == 0 && m.Hari_R1 == 0 && F1 != 0 ? S : N) : (EC1 == 0 && m.Hari_Str[1] == 0 ? S : N);
  } else if (Tenkai_Shape == "ﾊﾘﾏｷ_内角") {
    E[3] = E[2] = N;
    E[4] = F2 > 0 && m.Hari_Str[2] == 0 ? m.Hari_CutBase() : N;
    E[1] = F1 > 0 && m.Hari_Str[1] == 0 ? m.Hari_CutBase() : N;
  }
  Edge_Angle1 = Edge_Angle2 = 180;

  // ---- Line 1, the end-2 connection edge, line 2, the end-1 connection edge.
  Line l1, l2;
  if (R) l1 = R_Line1(c);
  if (Uchi) l1 = Uchi_Line1(c);
  Outline(l1);
  m.Hari_SetuHaze1 = m.Hari_SetuHaze2 = 0;
  if (R && m.Hari_Rad[4] == 0 && !c.sq2 && EC2 == 0 && std::trunc(m.Hari_Ang2[4]) != 90) {
    m.Hari_SetuHaze2 = m.Hari_Ang2[4];
  }
  if (Corner_RightCut_S[2] == -1) E[4] = Q;
  Setu_Edge(90, 2, Seam_S, m.Hari_SetuHaze1, m.Hari_SetuHaze2, E[3], E[4], m.Hari_H2);
  Edge_Angle1 = Edge_Angle2 = 180;
  // Line 2 reads the end-2 cut as the connection edge left it.
  if (R) l2 = R_Line2(c);
  if (Uchi) l2 = Uchi_Line2(c);
  Outline(l2);
  m.Hari_SetuHaze1 = m.Hari_SetuHaze2 = 0;
  if (R && m.Hari_Rad[1] == 0 && !c.sq1 && EC1 == 0 && std::trunc(m.Hari_Ang2[1]) != 90) {
    m.Hari_SetuHaze1 = m.Hari_Ang2[1];
  }
  if (Uchi && m.Hari_Str[1] == 0) m.Hari_SetuHaze1 = m.Hari_Ang[2];
  if (Corner_RightCut_S[1] == -1) E[1] = Q;
  Setu_Edge(270, 1, Seam_S, m.Hari_SetuHaze1, m.Hari_SetuHaze2, E[1], E[2], m.Hari_H1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the outline without allowances, with the joint allowance of each end.
  const double A1 = m.Hari_SetuAllow1, A2 = m.Hari_SetuAllow2, s1 = m.Hari_H1, s3 = m.Hari_H2;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, HazeSiro_S, 0});
  Shape(l1);
  Kei_End_Straight(s3, A2);
  Shape(l2);
  Kei_End_Straight(-s1, -A1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Ribs of a ribbed ﾊﾘﾏｷ_R, drawn in alternate directions; no fold lines.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  const bool ribbed = Rib_Ari == -1 && Tenkai_Shape == "ﾊﾘﾏｷ_R" && F1 > 0 && F2 > 0 && !c.sq1 && !c.sq2 &&
                      !(m.Hari_R1 == 0 && m.Hari_R2 == 0 && m.Hari_Straight_S1 > 0) &&
                      !(m.Hari_R3 == 0 && m.Hari_R4 == 0 && m.Hari_Straight_S2 > 0);
  if (ribbed) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, HazeSiro_S, 0});
    for (int i = 1; i <= ribCount; ++i) {
      const Hari_RibRec& a = m.Hari_RibA[static_cast<std::size_t>(i)];
      const Hari_RibRec& b = m.Hari_RibB[static_cast<std::size_t>(i)];
      Rib_Zigzag_Line(i, a.X, a.Y, a.DX, a.DY, b.X, b.Y, b.DX, b.DY);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of the chords, the segments of the arcs (added where the arc bulges outwards,
  // taken off where it bulges inwards) and the joint allowances of both ends.
  std::vector<double> X{0}, Y{0};
  Increments(l1, X, Y);
  X.push_back(s3), Y.push_back(0);
  Increments(l2, X, Y);
  X.push_back(-s1), Y.push_back(0);
  const double P = Polygon_Area(Y, X, static_cast<int16_t>(X.size() - 1)) / 1000000;
  const auto seg = [&](double r, double a, double dx, double dy, bool square) {
    if (!(r > 0)) return 0.0;
    if (square) a = 90, dx = dy = r;
    return Round_Off(Segment_Area(r, a, dx, dy) / 1000000, -5);
  };
  const auto& O = m.Hari_Ofs;
  const auto &Rad = m.Hari_Rad, &Rad2 = m.Hari_Rad2, &Ang = m.Hari_Ang, &Ang2 = m.Hari_Ang2;
  // The bends of Hari_Rad turn inwards on ﾊﾘﾏｷ_R (turn "2") and outwards on ﾊﾘﾏｷ_内角 (turn "3").
  const double inner = Uchi ? 1 : -1;
  const double segs = inner * (seg(Rad[1], Ang[1], O[1], O[2], c.sq1) + seg(Rad[2], Ang[2], O[3], O[4], c.sq1) +
                               seg(Rad[3], Ang[3], O[5], O[6], c.sq2) + seg(Rad[4], Ang[4], O[7], O[8], c.sq2)) +
                      seg(Rad2[2], Ang2[2], O[9], O[10], c.sq1) + seg(Rad2[1], Ang2[1], O[11], O[12], c.sq1) +
                      seg(Rad2[4], Ang2[4], O[13], O[14], c.sq2) + seg(Rad2[3], Ang2[3], O[15], O[16], c.sq2);
  const double C = (A2 * s3 + A1 * s1) / 1000000;
  Plate_Area(side) = P + segs + C;
}

}  // namespace mrx6
