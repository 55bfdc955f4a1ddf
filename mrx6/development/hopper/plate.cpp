#include "mrx6/development/core/size_view.h"
#include "mrx6/development/hopper/plate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace hopper_plate {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string& Cut_None = Tuma_Cut_None;
const std::string& Cut_Slope = Tuma_Cut_Slope;
const std::string& Cut_Square = Tuma_Cut_Square;


bool Hopper_Group() {
  return Tenkai_Shape == "ﾎｯﾊﾟｰ" || Tenkai_Shape == "ﾎｯﾊﾟｰﾂﾏ分割" || Tenkai_Shape == "S管_3分割";
}

void Seam(double dx, double dy, const std::string& c1, const std::string& c2, double len, double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
  Haze_Edge(dx, dy, c1, c2, Seam_Single, len);
}
// A seam edge that keeps the corner angles of the edge before it.
void Seam_Same(double dx, double dy, const std::string& c1, const std::string& c2, double len) {
  Haze_Edge(dx, dy, c1, c2, Seam_Single, len);
}
// A straight part at end `end`: seamed, or a plain line where the straight is too short to carry a seam
// (the end-2 straights of a ﾊｺﾞｲﾀ always carry theirs: that end is closed by the end plate).
void Straight(int end, double dx, double dy, const std::string& c1, const std::string& c2, double len, double a1,
              double a2) {
  const bool plain = Corner_RightCut_S[static_cast<std::size_t>(end)] == -1 && (end == 1 || Hopper_Group());
  if (plain) {
    Outline_Add(dx, dy, 0);
  } else {
    Seam(dx, dy, c1, c2, len, a1, a2);
  }
}

void Corner_Cuts() {
  Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  auto& C = m.Setu_CutKind;
  if (m.Hop_Straight2 > 0) {
    C[3] = K[6], C[4] = K[7];
  } else {
    C[3] = K[4], C[4] = K[9];
  }
  if (Corner_RightCut_S[2] == -1) C[3] = C[4] = Cut_Square;
  if (m.Hop_Straight1 > 0) {
    C[1] = K[12], C[2] = K[1];
  } else {
    C[1] = K[10], C[2] = K[3];
  }
  if (Corner_RightCut_S[1] == -1) {
    // The end-1 straights run out without seam: the edge's corners are cut square beside them, also
    // where neither side has an offset (a corner left uncut there stood out by the seam allowance beside
    // side 2's plain straight and left the plate open by it).
    if (m.Hop_FureL != 0) {
      C[1] = C[2] = Cut_Slope;
    } else {
      C[1] = C[2] = Cut_Square;
    }
  }
}

// The openings of face p on plate p, the axial positions on the sloped part stretched onto the slanted
// plate; a ｶﾞﾗﾘﾁｬﾝﾊﾞｰ carries its side faces 2 and 3 turned.
void Openings(const Size_View& sz, int16_t p) {
  const Hopper_Module& m = Hop_M;
  Kaikou_PosTable = {};
  if (Development_Item().shape == "ﾎｯﾊﾟｰ" || Development_Item().shape == "ﾊｺﾞｲﾀ") {
    const double o = m.Setu_CutKind[2] == Cut_None ? HazeSiro_S : 0;
    const double a = p == 1 ? m.Hop_AtnSlopeDrop1 : m.Hop_AtnSlopeDrop2;
    const double S1 = sz.S1;
    for (std::size_t n = 0; n <= 9; ++n) {
      const Kaikou_Rec& r = Kaikou_List[static_cast<std::size_t>(p)][n];
      if (r.Keijyou_ID == 0) break;
      const double d = r.Y - m.Piece_TyokuSun1;
      const double x = o + (p == 1 ? r.X : r.X2);
      double y = 0;
      if (r.Y <= S1) {
        y = d;
      } else if (r.Y <= S1 + m.Hop_SlopeLen) {
        y = m.Hop_Straight1 + Div_Sin(d - m.Hop_Straight1, a);
      } else {
        y = m.Hop_Straight1 + m.Hop_Slant + (d - m.Hop_Straight1 - m.Hop_SlopeLen);
      }
      Kaikou_PosTable[static_cast<std::size_t>(p)][n] = {x, y};
    }
    Kaikou_Outline_Pos(p, 1, 1, 0);
  } else if (Development_Item().shape == "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ") {
    Kaikou_Outline(static_cast<int16_t>(p == 1 ? 2 : 3), HazeSiro_S, -TyokuSun_W1, 2,
                   static_cast<int16_t>(p == 1 ? 1 : 2), -1);
  }
}

// A stepped hopper's side without an offset: one seam from end to end while both ends have a straight part
// that carries a seam. Otherwise (a straight within its joint's straight, or one too short for a seam, run
// out plain) it is laid as the sloped hopper lays its sides with a sloped part of no length: each straight
// meets the other, or the end's edge where the other is not there, with the cut that sloped part would
// take, which is the cut that end's edge expects.
bool One_Seam_Side() {
  const Hopper_Module& m = Hop_M;
  return m.Hop_Straight1 > 0 && m.Hop_Straight2 > 0 && Corner_RightCut_S[1] != -1 &&
         (Corner_RightCut_S[2] != -1 || !Hopper_Group());
}

// Side 1, traced upward.
void Side1(const Size_View& sz, Hopper_Case c, double b1low, double b1up) {
  Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  const bool hago = !Hopper_Group();
  const double T1 = m.Hop_Straight1, T2 = m.Hop_Straight2, f1 = sz.F1;
  if (c == Hopper_Case::A) {
    if (T1 > 0) Straight(1, 0, T1, K[1], K[2], T1, 180, b1low);
    Seam(m.Hop_FureL, m.Hop_Slant, K[3], hago && T2 == 0 ? Cut_Slope : K[4], m.Hop_EdgeLenL, b1low, b1up);
    if (T2 > 0) Straight(2, 0, T2, K[5], hago ? Tuma_Cut_Corner : K[6], T2, b1up, 180);
  } else if (c == Hopper_Case::B && f1 != 0) {
    const double jog = hago ? std::fabs(m.Hop_FureL) : m.Hop_EdgeLenL;
    if (sz.W1 <= sz.W2) {
      if (T1 > 0) Straight(1, 0, T1, K[1], Cut_Slope, T1, hago ? 90 : 180, 90);
      Seam(m.Hop_FureL, 0, Cut_Slope, Tuma_Cut_Corner, jog, 90, hago ? 90 : 180);
      if (hago) {
        Seam_Same(0, T2, Tuma_Cut_Corner, Tuma_Cut_Corner, T2);
      } else if (T2 > 0) {
        Straight(2, 0, T2, Tuma_Cut_Corner, K[6], T2, 180, 180);
      }
    } else {
      if (T1 > 0) Straight(1, 0, T1, K[1], Tuma_Cut_Corner, T1, 180, 180);
      Seam(m.Hop_FureL, 0, Tuma_Cut_Corner, Cut_Slope, jog, 180, 90);
      if (hago) {
        Seam(0, T2, Cut_Slope, Tuma_Cut_Corner, T2, 90, 180);
      } else if (T2 > 0) {
        Straight(2, 0, T2, Cut_Slope, K[6], T2, 90, 180);
      }
    }
  } else if (c == Hopper_Case::B) {
    if (!One_Seam_Side()) {
      // Without an end-2 straight the ﾊｺﾞｲﾀ's end-1 straight meets the end plate with the corner cut
      // its end-2 straight would take there.
      if (T1 > 0) Straight(1, 0, T1, K[1], hago && T2 == 0 ? Tuma_Cut_Corner : K[4], T1, 180, 180);
      if (T2 > 0) Straight(2, 0, T2, K[3], hago ? Tuma_Cut_Corner : K[6], T2, 180, 180);
    } else if (hago) {
      Seam_Same(0, T1 + T2, K[1], Tuma_Cut_Corner, T1 + T2);
    } else {
      Seam(0, T1 + T2, K[1], K[6], T1 + T2, 180, 180);
    }
  }
}

// Side 2, traced downward.
void Side2(const Size_View& sz, Hopper_Case c, double b2low, double b2up) {
  Hopper_Module& m = Hop_M;
  const auto& K = m.Edge_CutKind;
  const bool hago = !Hopper_Group();
  const double T1 = m.Hop_Straight1, T2 = m.Hop_Straight2, f2 = sz.F2;
  if (c == Hopper_Case::A) {
    if (T2 > 0) Straight(2, 0, -T2, hago ? Tuma_Cut_Corner : K[7], K[8], T2, 180, b2up);
    Seam(m.Hop_FureR, -m.Hop_Slant, hago && T2 == 0 ? Cut_Slope : K[9], K[10], m.Hop_EdgeLenR, b2up, b2low);
    if (T1 > 0) Straight(1, 0, -T1, K[11], K[12], T1, b2low, 180);
  } else if (c == Hopper_Case::B && f2 != 0) {
    const double jog = hago ? std::fabs(m.Hop_FureR) : m.Hop_EdgeLenR;
    if (sz.W1 <= sz.W2) {
      if (hago) {
        Seam_Same(0, -T2, Tuma_Cut_Corner, Tuma_Cut_Corner, T2);
      } else if (T2 > 0) {
        Straight(2, 0, -T2, K[7], Tuma_Cut_Corner, T2, 180, 180);
      }
      Seam(m.Hop_FureR, 0, Tuma_Cut_Corner, Cut_Slope, jog, hago ? 90 : 180, 90);
      if (T1 > 0) Straight(1, 0, -T1, Cut_Slope, K[12], T1, 90, hago ? 90 : 180);
    } else {
      if (hago) {
        Seam(0, -T2, Tuma_Cut_Corner, Cut_Slope, T2, 180, 90);
      } else if (T2 > 0) {
        Straight(2, 0, -T2, K[7], Cut_Slope, T2, 180, 90);
      }
      Seam(m.Hop_FureR, 0, Cut_Slope, Tuma_Cut_Corner, jog, 90, 180);
      if (T1 > 0) Straight(1, 0, -T1, Tuma_Cut_Corner, K[12], T1, 180, 180);
    }
  } else if (c == Hopper_Case::B) {
    if (One_Seam_Side()) {
      Seam_Same(0, -(T1 + T2), hago ? Tuma_Cut_Corner : K[7], K[12], T1 + T2);
    } else {
      if (T2 > 0) Straight(2, 0, -T2, hago ? Tuma_Cut_Corner : K[7], K[10], T2, 180, 180);
      if (T1 > 0) Straight(1, 0, -T1, hago && T2 == 0 ? Tuma_Cut_Corner : K[9], K[12], T1, 180, 180);
    }
  }
}

// The plate body without allowances, its bend lines and the joint strips of its ends.
void Inner_Shape(const Size_View& sz, Hopper_Case c, double xs) {
  const Hopper_Module& m = Hop_M;
  const double W1 = sz.W1, W2 = sz.W2, T1 = m.Hop_Straight1, T2 = m.Hop_Straight2;
  const double a1 = m.Piece_TyokuSun1, a2 = m.Piece_TyokuSun2;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, xs, 0});
  if (c == Hopper_Case::A) {
    if (T1 > 0) Kei_Move(0, T1), Kei_Move(W1, 0), Kei_Line(-W1, 0);
    Kei_Move(m.Hop_FureL, m.Hop_Slant);
    if (T2 > 0) Kei_Move(W2, 0), Kei_Line(-W2, 0), Kei_Move(0, T2);
  } else if (c == Hopper_Case::B) {
    Kei_Move(0, T1);
    if (sz.F1 != 0) Kei_Move(m.Hop_FureL, 0);
    Kei_Move(0, T2);
  }
  if (Hopper_Group()) {
    Kei_Move(W2, 0), Kei_Line(-W2, 0), Kei_Move(0, a2), Kei_Move(W2, 0), Kei_Move(0, -a2);
  } else {
    Kei_Move(W2, 0);
  }
  if (c == Hopper_Case::A) {
    if (T2 > 0) Kei_Move(0, -T2);
    Kei_Move(m.Hop_FureR, -m.Hop_Slant);
    if (T1 > 0) Kei_Move(0, -T1);
  } else if (c == Hopper_Case::B) {
    Kei_Move(0, -T2);
    if (sz.F2 != 0) Kei_Move(m.Hop_FureR, 0);
    Kei_Move(0, -T1);
  }
  Kei_Move(-W1, 0), Kei_Line(W1, 0), Kei_Move(0, -a1), Kei_Move(-W1, 0), Kei_Move(0, a1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

double Area(const std::vector<std::pair<double, double>>& steps) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (const auto& [x, y] : steps) {
    dx.push_back(x);
    dy.push_back(y);
  }
  return Polygon_Area(dx, dy, static_cast<int16_t>(steps.size())) / 1000000;
}


Hopper_Case Case_Now(const Size_View& sz) {
  const double sum = sz.S1 + sz.S2, L = sz.L1;
  return sum < L ? Hopper_Case::A : sum == L ? Hopper_Case::B : Hopper_Case::C;
}

double Start_X(const Size_View& sz) {
  const double W1 = sz.W1, W2 = sz.W2, f1 = sz.F1;
  if (W1 >= W2 && f1 < 0) return std::fabs(f1);
  if (W1 < W2 && f1 > 0) return f1;
  return 0;
}

void Rib_Points(const Size_View& sz, int side, double x_base, double fure, double g, double alpha, double beta, bool flat) {
  Hopper_Module& m = Hop_M;
  std::vector<TumaRib_Rec>& pts = side == 1 ? m.Rib_PointL : m.Rib_PointR;
  const int16_t n = Rib_Pitch_Count > 0 ? Rib_Pitch_Count : 0;
  pts.assign(static_cast<std::size_t>(n) + 1, TumaRib_Rec{});
  const Hopper_Case c = Hopper_Case_Now(sz);
  const double T1 = m.Hop_Straight1, K = m.Hop_SlopeLen;
  const double theta = m.Hop_PlateNo == 1 ? m.Hop_AtnSlopeDrop1 : m.Hop_AtnSlopeDrop2;
  // The true length along the sloped side from its lower bend to the rib u further along the axis.
  auto along = [&](double u) {
    const double t1 = Div_Tan(u, alpha), t2 = Div_Tan(u, theta);
    return std::sqrt(u * u + t1 * t1 + t2 * t2);
  };
  const double across = fure == 0 ? 0 : g * std::fabs(fure);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    const TumaRib_Rec prev = pts[i - 1];
    const double p = m.Rib_Start + static_cast<double>((i - 1) * 300);
    double x = prev.X, y = prev.Y;
    if (T1 > 0 && p <= T1) {
      x = 0, y = p;
    } else if (c == Hopper_Case::C) {
      // no point past the end-1 straight part: the development refuses such a piece before its plates
    } else if (p < T1 + K) {
      const double d = along(p - T1);
      if (c == Hopper_Case::B) {
        x = across, y = T1 + d;
      } else if (fure == 0) {
        x = 0, y = T1 + d;
      } else {
        x = g * Mul_Cos(d, beta), y = T1 + Mul_Sin(d, beta);
      }
    } else {
      const double D = along(K), e = p - T1 - K;
      if (c == Hopper_Case::B || fure == 0) {
        x = across, y = T1 + e + D;
      } else {
        x = g * Mul_Cos(D, beta), y = T1 + Mul_Sin(D, beta) + e;
      }
    }
    if (flat) x = 0;
    pts[i].X = x_base + x;
    pts[i].Y = y;
  }
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    const TumaRib_Rec& q = pts[i - 1];
    pts[i].dX = i == 1 ? pts[i].X : pts[i].X - q.X;
    pts[i].dY = i == 1 ? pts[i].Y : pts[i].Y - q.Y;
  }
}

void Rib_Lines(double x) {
  const Hopper_Module& m = Hop_M;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x, 0});
  const std::size_t n = std::min(m.Rib_PointL.size(), m.Rib_PointR.size());
  for (std::size_t i = 1; i < n; ++i) {
    const TumaRib_Rec &P = m.Rib_PointL[i], &Q = m.Rib_PointR[i];
    Rib_Zigzag_Line(i, P, Q);
  }
}

void Plate(const Size_View& sz, int16_t& plate) {
  Hopper_Module& m = Hop_M;
  const int16_t p = plate;
  const double W1 = sz.W1, W2 = sz.W2, f1 = sz.F1, f2 = sz.F2;
  const bool group = Hopper_Group();
  const Hopper_Case c = Hopper_Case_Now(sz);

  const double th1 = Vec_Deg(m.Hop_Slant, std::fabs(f1)), th2 = Vec_Deg(m.Hop_Slant, std::fabs(f2));
  const bool open1 = (W1 >= W2 && f1 < 0) || (W1 < W2 && f1 >= 0);
  const bool open2 = (W1 >= W2 && f2 < 0) || (W1 < W2 && f2 >= 0);
  double b1low = 0, b1up = 0, b2low = 0, b2up = 0;
  Hopper_Bends(th1, open1, b1low, b1up);
  Hopper_Bends(th2, open2, b2low, b2up);

  Corner_Cuts();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Openings(sz, p);
  const double x0 = Hopper_StartX(sz);
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0});

  if (m.Hop_Slant > 0) {
    m.Hop_AngL = Vec_Deg(m.Hop_Slant, m.Hop_FureL);
    m.Hop_AngR = Vec_Deg(m.Hop_Slant, m.Hop_FureR);
  } else {
    m.Hop_AngL = m.Hop_AngR = 0;
  }
  Side1(sz, c, b1low, b1up);
  if (group) {
    Setu_Edge(90, m.Piece_EndNo[2], Seam_Single, m.Hop_AngL, m.Hop_AngR, m.Setu_CutKind[3], m.Setu_CutKind[4], W2);
  } else if (c != Hopper_Case::C) {
    const std::string& cut = c == Hopper_Case::A && m.Hop_Straight2 == 0 ? Cut_Slope : Tuma_Cut_Corner;
    Edge_Flag = 3072;
    Seam_Same(W2, 0, cut, cut, W2);
    Edge_Flag = 0;
  }
  // The end-1 edge runs from right to left: its leans turn the other way.
  auto lean = [&](double fure) { return m.Hop_Slant == 0 || fure == 0 ? 0.0 : -std::atan(fure / m.Hop_Slant) * 180 / PI; };
  m.Hop_AngL = lean(m.Hop_FureL);
  m.Hop_AngR = lean(m.Hop_FureR);
  Side2(sz, c, b2low, b2up);
  Setu_Edge(270, m.Piece_EndNo[1], Seam_Single, m.Hop_AngR, m.Hop_AngL, m.Setu_CutKind[1], m.Setu_CutKind[2], W1);
  Tuma_Contour_Check(start, (p == 1 ? std::string("top plate of ") : std::string("bottom plate of ")) + Tenkai_Shape);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double xs = x0 + (m.Setu_CutKind[2] == Cut_None ? HazeSiro_S : 0);
  Inner_Shape(sz, c, xs);

  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  const bool ribbed = Rib_Ari == -1 && (group || Tenkai_Shape == "ﾊｺﾞｲﾀ");
  if (ribbed) {
    m.Rib_Start = Rib_Pitch_Margin - m.Piece_TyokuSun1;
    const bool wide = W1 >= W2;
    const double gL = (wide && f1 >= 0) || (!wide && f1 < 0) ? 1 : -1;
    const double gR = (wide && f2 >= 0) || (!wide && f2 < 0) ? -1 : 1;
    const double aL = p == 1 ? m.Hop_AtnSlant1F1 : m.Hop_AtnSlant2F1;
    const double aR = p == 1 ? m.Hop_AtnSlant1F2 : m.Hop_AtnSlant2F2;
    Hopper_Rib_Points(sz, 1, 0, m.Hop_FureL, gL, m.Hop_AtnSlopeF1, aL, false);
    Hopper_Rib_Points(sz, 2, W1, m.Hop_FureR, gR, m.Hop_AtnSlopeF2, aR, false);
    Hopper_Rib_Lines(xs);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  std::vector<std::pair<double, double>> steps;
  const double T1 = m.Hop_Straight1, T2 = m.Hop_Straight2;
  if (T1 > 0) steps.push_back({0, T1});
  steps.push_back({m.Hop_FureL, m.Hop_Slant});
  if (T2 > 0) steps.push_back({0, T2});
  steps.push_back({W2, 0});
  if (T2 > 0) steps.push_back({0, -T2});
  steps.push_back({m.Hop_FureR, -m.Hop_Slant});
  if (T1 > 0) steps.push_back({0, -T1});
  steps.push_back({-W1, 0});
  Plate_Area(p) = Area(steps) + (W1 * m.Piece_TyokuSun1 + m.Piece_TyokuSun2 * W2) / 1000000;
}

}  // namespace hopper_plate

void Hopper_Bends(double lean, bool opens, double& low, double& up) {
  low = opens ? 180 - lean : 180;
  up = opens ? 180 : 180 - lean;
}
Hopper_Case Hopper_Case_Now(const Size_View& sz) { return hopper_plate::Case_Now(sz); }
double Hopper_StartX(const Size_View& sz) { return hopper_plate::Start_X(sz); }
void Hopper_Rib_Points(const Size_View& s, int side, double x_base, double fure, double g, double alpha, double beta, bool flat) {
  hopper_plate::Rib_Points(s, side, x_base, fure, g, alpha, beta, flat);
}
void Hopper_Rib_Lines(double x) { hopper_plate::Rib_Lines(x); }
void Tenkai_HopperPlate(const Size_View& s, int16_t& plate) { hopper_plate::Plate(s, plate); }

}  // namespace mrx6
