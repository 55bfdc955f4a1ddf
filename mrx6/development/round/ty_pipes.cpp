// The round TY pipe (丸TY管), the RTY pipe (丸RTY管) and the take-off collar (丸ﾋﾟﾝｷｰ) in joint pattern A.
//
// The TY pipe is four sheets: the main pipe with the hole of the centred branch (the T pipe's main pipe),
// the outlet piece cut by the upper mitre, the middle gore cut by both mitres and the foot cut by the
// saddle on the main pipe and by the lower mitre. Each bend piece lays its girth along x from the outer
// edge of its single-side seam strip and its axis along y; the mitre curves are the half-gore lengths
// of the TY branch tables, so the outlet's top and the gore's top, and the gore's bottom and the foot's
// bottom, are the same curve and the bend closes. The RTY pipe is the RT pipe's main pipe with this
// branch, then the concentric reducer and its outlet, all on one division; the collar is the Y pipe's
// branch strip with, where its margins are given, the plate of main-pipe surface around its hole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_parts.h"
#include "mrx6/development/round/branch_tables.h"
#include "mrx6/development/round/piece_parts.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_strips {

using maru_tee::Long_Edge;

void Start_Point(double s1) {
  const Maru_Module& m = Maru_M;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, m.KP == 2 && s1 > 0 ? m.CSW : 0});
}

void Left_Strip(double s1, double H) {
  const Maru_Module& m = Maru_M;
  if (s1 <= 0) {
    Outline_Add(0, H, Long_Edge);
  } else if (m.KP == 1) {
    Outline_Add(0, H, Long_Edge), Outline_Add(s1 - m.VW, 0, 0), Outline_Add(m.VW, -m.VH, 0), Outline_Add(0, m.VH, 0);
  } else if (m.KP == 2) {
    Outline_Add(0, H - 2 * m.CSW, Long_Edge), Outline_Add(s1, m.CSW, 0);
  } else {
    Outline_Add(0, H, Long_Edge), Outline_Add(s1, 0, 0);
  }
}

void Right_Strip(double s2, double H) {
  const Maru_Module& m = Maru_M;
  const double VW = m.VW, VH = m.VH, WW = m.CWW;
  if (s2 <= 0) {
    Outline_Add(0, -H, Long_Edge);
  } else if (m.KP == 1) {
    Outline_Add(0, -VH, 0), Outline_Add(VW, VH, 0), Outline_Add(s2 - VW, 0, 0), Outline_Add(0, -H, Long_Edge);
    Outline_Add(-(s2 - VW), 0, 0), Outline_Add(-VW, VH, 0), Outline_Add(0, -VH, 0);
  } else if (m.KP == 2) {
    Outline_Add(s2, -WW, 0), Outline_Add(0, -(H - 2 * WW), Long_Edge), Outline_Add(-s2, -WW, 0);
  } else {
    Outline_Add(s2, 0, 0), Outline_Add(0, -H, Long_Edge), Outline_Add(-s2, 0, 0);
  }
}

void Left_Closing(double s1) {
  const Maru_Module& m = Maru_M;
  if (s1 <= 0) return;
  if (m.KP == 1) {
    Outline_Add(0, m.VH, 0), Outline_Add(-m.VW, -m.VH, 0), Outline_Add(-(s1 - m.VW), 0, 0);
  } else if (m.KP == 2) {
    Outline_Add(-s1, m.CSW, 0);
  } else {
    Outline_Add(-s1, 0, 0);
  }
}

void Straight_End(double s1, double G) {
  // Without a corner to finish, the strip's end runs on in line with the body's.
  if (s1 > 0 && Maru_M.KP != 1 && Maru_M.KP != 2) {
    Outline_Add(-(s1 + G), 0, 0);
    return;
  }
  Outline_Add(-G, 0, 0);
  Left_Closing(s1);
}

void Allowance_Not_Negative(const char* name, double value) {
  if (value < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, Tenkai_Shape, name, value);
}

}  // namespace maru_strips

namespace maru_ty {

using maru_pieces::Area_Of;
using maru_pieces::Move;
using maru_pieces::Moves;
using maru_tee::Curve_First;
using maru_tee::Curve_Last;

// The strip widths of every piece: a negative one would leave a corner of the outline open.
void Strips_Checked() {
  maru_strips::Allowance_Not_Negative("内ﾊｾﾞｼﾛ_S", Maru_M.US);
  maru_strips::Allowance_Not_Negative("内ﾊｾﾞｼﾛ_W", Maru_M.UW);
}

// The centre notch's settings, read by the bend pieces.
void Centre_Cut_Settings() {
  Maru_Module& m = Maru_M;
  m.CP = Maru_Cut.センターカットパターン;
  m.CVW = Maru_Cut.センターカットVカット_W;
  m.CVH = Maru_Cut.センターカットVカット_H;
}

// The bend of a branch of radius r from a main pipe of radius R at θ: bend radius Rb, the outlet axis F2
// along the main axis from where the branch axis meets it, the outlet leg F4 from the bend vertex.
void Bend_Values(double R, double r, double Rb, double theta, double F2, double F4) {
  Maru_TY_Values& y = Maru_M.TY;
  y.TY_RIn = Rb - r;
  y.TY_ROut = Rb + r;
  y.TY_HalfBend = (90 - theta) / 2;
  y.TY_Beta = (90 - theta) / 4;
  const double a_in = Maru_M.Kousa.TY_Shift0 = Mul_Tan(y.TY_RIn, y.TY_Beta);
  y.TY_Shift0x2 = 2 * a_in;
  y.TY_ShiftMax = Mul_Tan(y.TY_ROut, y.TY_Beta);
  y.TY_ShiftMax2 = 2 * y.TY_ShiftMax;
  y.TY_Tangent = Mul_Tan(Rb, y.TY_HalfBend);
  y.TY_OutletLen = F4 - y.TY_Tangent;
  y.TY_OutletOut = y.TY_OutletLen + y.TY_ShiftMax;
  y.TY_F2Cos = Div_Cos(F2, theta);
  y.TY_RSin = Div_Sin(R, theta);
  y.TY_Leg = y.TY_F2Cos - y.TY_RSin - y.TY_Tangent;
  y.TY_LegRise = Mul_Sin(y.TY_Leg, theta);
  y.TY_RiseLo = y.TY_LegRise - Mul_Sin(r, 90 - theta);
  y.TY_BranchH = Div_Sin(y.TY_RiseLo, theta);
}

// The Y pipe's opening setting enlarges the hole of the centred branch wherever the enlarged branch still
// fits the main pipe; the tables follow for the hole (enlarged) and for the branch (nominal).
void TY_Tables(double R, double r, double theta, double n, double s) {
  Maru_TY_Values& y = Maru_M.TY;
  const double e = y.Maru_Y_KaikouHosei = maru_tee::Enlargement(Maru_Duct.Y管開口補正ｻｲｽﾞ / 2, r, R, R);
  Maru_KousaTable(R, r + e, y.TY_BranchH, R, theta, n, s);
  Maru_KousaTableTY(R, r, y.TY_BranchH, R, theta, n, s, y.TY_Beta);
}

// The TY branch's three pieces: girth G in 4n steps of p, the strips s1 and s2, the joint allowances
// beyond the lower (jA) and the upper (jB) mitre and the take-off allowance t above the saddle.
struct Bend_Piece {
  double G = 0, p = 0;
  std::size_t n = 0;
  double s1 = 0, s2 = 0, jA = 0, jB = 0, t = 0;
};

// One pass over a quarter of the TY branch tables: its rows forward (1..n) or backward (n..1), the signs
// of the step's x and of its table column (DShift, the mitre; DLen, the saddle), and the curve flags of
// the first and the last step drawn (a one-row quarter takes the first).
struct Pass {
  std::size_t q = 0;
  bool forward = true;
  double sx = 1, sy = 1;
  bool saddle = false;
  double first = 0, last = 0;
};

Moves Edge(const Bend_Piece& b, std::initializer_list<Pass> passes) {
  const auto& ty = maru_tee::Tables().TY_Eda_Tbl;
  Moves out;
  for (const Pass& ps : passes) {
    for (std::size_t k = 1; k <= b.n; ++k) {
      const std::size_t i = ps.forward ? k : b.n + 1 - k;
      const TY_Eda_Row& row = ty[ps.q][i];
      const double flag = k == 1 ? ps.first : k == b.n ? ps.last : 0;
      out.push_back({ps.sx * b.p, ps.sy * (ps.saddle ? row.DLen : row.DShift), flag});
    }
  }
  return out;
}

// The centre V notch at the middle of a mitre edge, after its step `at` (counted from 1): both steps
// beside it lose CW of their run and keep their slope, and a V of half width CW and depth CH points into
// the body (d = 1 for an edge drawn left to right, −1 right to left; v = 1 on a top edge, −1 on a bottom
// edge). The slope g is taken from the table step `D` beside the middle.
Moves Centre_Cut(const Moves& e, std::size_t at, double p, double D, double d, double v) {
  const Maru_Module& m = Maru_M;
  if (m.CP != 1.0) return e;
  const double CW = m.CVW, CH = m.CVH;
  const double g = Mul_Tan(CW, std::fabs(Atn_Deg(D, p)));
  auto shortened = [&](const Move& mv) {
    const double rise = mv.dy > 0 ? mv.dy - g : mv.dy < 0 ? mv.dy + g : mv.dy;
    return Move{d * (p - CW), rise, mv.flags};
  };
  Moves out(e.begin(), e.begin() + static_cast<long>(at - 1));
  out.push_back(shortened(e[at - 1]));
  out.push_back({d * CW, -v * CH, 0});
  out.push_back({d * CW, v * CH, 0});
  out.push_back(shortened(e[at]));
  out.insert(out.end(), e.begin() + static_cast<long>(at + 1), e.end());
  return out;
}

void Moves_Out(const Moves& e) {
  for (const Move& mv : e) Outline_Add(mv.dx, mv.dy, mv.flags);
}
void Moves_Kei(const Moves& e) {
  for (const Move& mv : e) Kei_Move(mv.dx, mv.dy);
}

// A bend piece's outline: the strips H high at the seam, the top edge, and the bottom edge (or, without
// one, the straight free end), framed as one figure.
void Bend_Outline(const Bend_Piece& b, double H, const Moves& top, const Moves* bottom) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  maru_strips::Start_Point(b.s1);
  maru_strips::Left_Strip(b.s1, H);
  Moves_Out(top);
  maru_strips::Right_Strip(b.s2, H);
  if (bottom != nullptr) {
    Moves_Out(*bottom);
    maru_strips::Left_Closing(b.s1);
  } else {
    maru_strips::Straight_End(b.s1, b.G);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The sheet of a bend piece: both strips as rectangles, the plain curves, no notch or corner cut.
double Bend_Area(const Bend_Piece& b, double H, const Moves& top, const Moves& bottom) {
  Moves e{{0, H}};
  if (b.s1 > 0) e.push_back({b.s1, 0});
  e.insert(e.end(), top.begin(), top.end());
  if (b.s2 > 0) e.push_back({b.s2, 0});
  e.push_back({0, -H});
  if (b.s2 > 0) e.push_back({-b.s2, 0});
  e.insert(e.end(), bottom.begin(), bottom.end());
  if (b.s1 > 0) e.push_back({-b.s1, 0});
  return Area_Of(e);
}

// The marking lines of a bend piece from its rib start (s1, y0): the seam lines h long beside the strips
// that exist and the centre line of the girth from `top` down to `bottom`, as the setting chooses.
void Bend_Ribs(const Bend_Piece& b, double y0, double h, double top, double bottom, bool store_rib) {
  maru_pieces::Rib_Start(b.s1, y0, store_rib);
  const double xL = b.s1, xR = b.s1 + b.G, xC = b.s1 + b.G / 2;
  double cx = xL, cy = y0;
  auto move_to = [&](double x, double y) { Rib_Move(x - cx, y - cy), cx = x, cy = y; };
  auto line_to = [&](double x, double y) { Rib_Line(x - cx, y - cy), cx = x, cy = y; };
  const bool left = b.s1 > 0, right = b.s2 > 0;
  switch (Maru_M.BR.Maru_MarkingSet) {
    case 3:
      if (left) line_to(xL, y0 + h);
      if (right) {
        move_to(xR, left ? y0 + h : y0);
        line_to(xR, left ? y0 : y0 + h);
      }
      break;
    case 2:
      if (left) line_to(xL, y0 + h);
      move_to(xC, top);
      line_to(xC, bottom);
      if (right) move_to(xR, y0), line_to(xR, y0 + h);
      break;
    case 1:
      move_to(xC, top);
      line_to(xC, bottom);
      break;
    default: break;
  }
  maru_pieces::Rib_End();
}

// Piece 2, the outlet: seam at φ = 0, the outlet end along y = 0, the upper mitre with jB on top.
double Outlet_Piece_TY(const Bend_Piece& b) {
  const Maru_TY_Values& y = Maru_M.TY;
  const double a_in = maru_tee::Tables().TY_Shift0, a_out = y.TY_ShiftMax, L_out = y.TY_OutletLen;
  const double H2 = b.jB + L_out + a_out;
  const Moves top = Edge(b, {{1, true, 1, 1, false, Curve_First, 0},
                             {2, true, 1, 1, false, 0, Curve_Last},
                             {3, true, 1, 1, false, Curve_First, 0},
                             {4, true, 1, 1, false, 0, Curve_Last}});
  const double D = maru_tee::Tables().TY_Eda_Tbl[2][b.n].DShift;
  Bend_Outline(b, H2, Centre_Cut(top, 2 * b.n, b.p, D, 1, 1), nullptr);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, b.s1, 0});
  Kei_Move(0, L_out + a_out);
  Moves_Kei(top);
  Kei_Move(0, -(L_out + a_out));
  Kei_Move(-b.G, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Bend_Ribs(b, 0, H2, H2 - (a_out - a_in), 0, true);
  return Bend_Area(b, H2, top, {{-b.G, 0}});
}

// Piece 3, the middle gore: seam at φ = 180 (the inner side), the upper mitre with jB on top and the
// lower with jA below; the outer side (φ = 0) lies in the middle of the girth.
double Gore_Piece(const Bend_Piece& b) {
  const Maru_TY_Values& y = Maru_M.TY;
  const double a_in = maru_tee::Tables().TY_Shift0, a_out = y.TY_ShiftMax;
  const double H3 = b.jA + 2 * a_in + b.jB;
  const Moves top = Edge(b, {{2, false, 1, -1, false, Curve_First, 0},
                             {1, false, 1, -1, false, 0, Curve_Last},
                             {1, true, 1, 1, false, Curve_First, 0},
                             {2, true, 1, 1, false, 0, Curve_Last}});
  const Moves bottom = Edge(b, {{2, false, -1, 1, false, Curve_First, 0},
                                {1, false, -1, 1, false, 0, Curve_Last},
                                {1, true, -1, -1, false, Curve_First, 0},
                                {2, true, -1, -1, false, 0, Curve_Last}});
  const double D = maru_tee::Tables().TY_Eda_Tbl[1][1].DShift;
  const Moves cut_bottom = Centre_Cut(bottom, 2 * b.n, b.p, D, -1, -1);
  Bend_Outline(b, H3, Centre_Cut(top, 2 * b.n, b.p, D, 1, 1), &cut_bottom);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, b.s1, b.jA});
  Kei_Move(0, 2 * a_in);
  Moves_Kei(top);
  Kei_Move(0, -2 * a_in);
  Moves_Kei(bottom);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Bend_Ribs(b, 0, H3, H3 + (a_out - a_in), -(a_out - a_in), true);
  return Bend_Area(b, H3, top, bottom);
}

// Piece 4, the foot: seam at φ = 0, the saddle on the main pipe with t on top, the lower mitre with jA
// below; the inner side (φ = 180) lies in the middle of the girth.
double Foot_Piece(const Bend_Piece& b) {
  const Maru_TY_Values& y = Maru_M.TY;
  const auto& ty = maru_tee::Tables().TY_Eda_Tbl;
  const double a_in = maru_tee::Tables().TY_Shift0, a_out = y.TY_ShiftMax;
  const double T0 = ty[1][0].Total, T180 = ty[2][b.n].Total;
  const double H4 = b.t + T0 + b.jA;
  const Moves saddle = Edge(b, {{1, true, 1, 1, true, Curve_First, Curve_Last},
                                {2, true, 1, 1, true, Curve_First, 0},
                                {3, true, 1, 1, true, 0, Curve_Last},
                                {4, true, 1, 1, true, Curve_First, Curve_Last}});
  const Moves bottom = Edge(b, {{4, false, -1, 1, false, Curve_First, 0},
                                {3, false, -1, 1, false, 0, Curve_Last},
                                {2, false, -1, 1, false, Curve_First, 0},
                                {1, false, -1, 1, false, 0, Curve_Last}});
  const Moves cut_bottom = Centre_Cut(bottom, 2 * b.n, b.p, ty[3][1].DShift, -1, -1);
  Bend_Outline(b, H4, saddle, &cut_bottom);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, b.s1, b.jA});
  Kei_Move(0, T0);
  Moves_Kei(saddle);
  Kei_Move(0, -T0);
  Moves_Kei(bottom);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Bend_Ribs(b, b.jA, T0, b.jA + (a_out - a_in) + T180, b.jA + (a_out - a_in), false);
  return Bend_Area(b, H4, saddle, bottom);
}

// The branch's three pieces into part values [first] to [first + 2].
void Bend_Pieces(const Bend_Piece& b, std::size_t first) {
  Kind_Now[first] = Outlet_Piece_TY(b);
  Kind_Now[first + 1] = Gore_Piece(b);
  Kind_Now[first + 2] = Foot_Piece(b);
}

// The main pipe's hole: the centred branch's, its leading edge e before the distance S from the start
// end, half the main girth round from the seam.
void Centred_Hole(double S, double e, double R, std::size_t n) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, S - e, Maru_M.US + Arc_Len(R, 180)});
  maru_tee::Hole_Forward(maru_tee::Tables().Ana_Tbl, n);
}

// The TY and RTY pipes start alike: the branch development's start, the display's first row of two
// pieces, the centre notch's settings, the strips checked. The bend's sizes follow.
void TY_Start(const Size_View& sizes) {
  maru_tee::Start(sizes);
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  Centre_Cut_Settings();
  Strips_Checked();
  const auto& t = sizes.slot;
  Maru_Branch_Values& v = maru_tee::V();
  Maru_TY_Values& y = Maru_M.TY;
  y.Maru_Size31 = t[Sym::C1];
  v.Maru_Pos = t[Sym::F2];
  y.Maru_Size11 = t[Sym::F4];
  v.Maru_EdaKakudo = t[Sym::Sita1];
  y.Maru_Size16 = t[Sym::R1];
}

}  // namespace maru_ty

void Tenkai_MaruTYKan(const Size_View& sizes) {
  using namespace maru_ty;
  TY_Start(sizes);
  Maru_Branch_Values& v = maru_tee::V();
  Maru_TY_Values& y = Maru_M.TY;
  const auto& t = sizes.slot;
  v.Maru_D1 = t[Sym::W1], v.Maru_D2 = t[Sym::W2], v.Maru_L1 = t[Sym::L1];
  const double N = Maru_BunkatuSu(v.Maru_D2), half = N / 2;
  v.Maru_Girth1 = PI * v.Maru_D1, v.Maru_Girth2 = PI * v.Maru_D2;
  v.Maru_Pitch2 = v.Maru_Girth2 * 0.5 / half;
  v.Maru_AngStep2 = 180 / half;
  const double R = v.Maru_R1 = v.Maru_D1 / 2, r = v.Maru_R2 = v.Maru_D2 / 2;
  v.Maru_Quarter2 = half * 0.5;
  const double theta = v.Maru_EdaKakudo;
  Bend_Values(R, r, y.Maru_Size16, theta, v.Maru_Pos, y.Maru_Size11);
  TY_Tables(R, r, theta, v.Maru_Quarter2, v.Maru_AngStep2);
  y.Maru_SetuHazeA = HazeSiro_S_Org, y.Maru_SetuHazeB = HazeSiro_W_Org;

  const std::size_t n = maru_tee::Rows(v.Maru_Quarter2);
  Centred_Hole(y.Maru_Size31, y.Maru_Y_KaikouHosei, R, n);
  Kind_Now[9] = maru_tee::Main_Pipe(v.Maru_L1, v.Maru_L1, v.Maru_Girth1);
  const Bend_Piece b{v.Maru_Girth2, v.Maru_Pitch2, n, Maru_M.US, Maru_M.UW, y.Maru_SetuHazeA, y.Maru_SetuHazeB,
                     v.Maru_SetuSiro};
  Bend_Pieces(b, 10);
  Making_MaruTYKan(sizes, 0, v.Maru_Girth1 / 2, v.Maru_Girth2 / 2, y.TY_ShiftMax - Maru_M.Kousa.TY_Shift0);
}

void Tenkai_MaruRTYKan(const Size_View& sizes) {
  using namespace maru_ty;
  TY_Start(sizes);
  Maru_Branch_Values& v = maru_tee::V();
  Maru_TY_Values& y = Maru_M.TY;
  const auto& t = sizes.slot;
  const double L1 = v.Maru_L1 = t[Sym::L1], L2 = v.Maru_L2 = t[Sym::L2], L3 = v.Maru_L = t[Sym::L3];
  v.Maru_D1 = t[Sym::W1], v.Maru_D2 = t[Sym::W2], v.Maru_D3 = t[Sym::W3];
  v.Maru_H = t[Sym::F1];
  const double theta = v.Maru_EdaKakudo;
  // One division for the branch and the reducer, from the smaller of the two ends it serves.
  const double N = Maru_BunkatuSu(Min_Of(v.Maru_D2, v.Maru_D3)), NH = N / 2, Q = NH / 2;
  const double G1 = v.Maru_Girth1 = PI * v.Maru_D1, G2 = v.Maru_Girth2 = PI * v.Maru_D2;
  const double G3 = v.Maru_Girth3 = PI * v.Maru_D3;
  v.Maru_Bunkatu3 = N, v.Maru_Quarter3 = Q;
  v.Maru_Pitch3 = G3 / 2 / NH;
  const double A = v.Maru_AngStep3 = 180 / NH;
  const double R1 = v.Maru_R1 = v.Maru_D1 / 2, R3 = v.Maru_R3 = v.Maru_D3 / 2;
  v.Maru_R2 = v.Maru_D2 / 2;
  Bend_Values(R1, R3, y.Maru_Size16, theta, v.Maru_Pos, y.Maru_Size11);
  // R・RTﾊｾﾞ形式 1 exchanges the joint allowances of the main pipe and of the reducer's large end; any
  // other value keeps the rule of 0, never the last development's.
  const double JA = HazeSiro_S_Org, JB = HazeSiro_W_Org;
  const bool exchanged = Maru_Duct.R_RTﾊｾﾞ形式 == 1;
  const double Jm = exchanged ? JB : JA, Jr = exchanged ? JA : JB, Js = JA, Jd = JB;
  y.Maru_SetuHazeA = JA, y.Maru_SetuHazeB = JB;
  TY_Tables(R1, R3, theta, Q, A);

  const std::size_t n = maru_tee::Rows(Q);
  Centred_Hole(y.Maru_Size31, y.Maru_Y_KaikouHosei, R1, n);
  Kind_Now[9] = maru_tee::Main_Pipe(Jm + L1, L1, G1);
  const Bend_Piece b{G3, v.Maru_Pitch3, n, Maru_M.US, Maru_M.UW, JA, JB, v.Maru_SetuSiro};
  Bend_Pieces(b, 10);
  // The concentric reducer on the item's one division.
  Maru_Rejyu& rj = Maru_M.RJ;
  Rejyu_Settings(rj, v.Maru_D1, v.Maru_D2, L2, 0, 0);
  rj.N1 = N, rj.NH = NH, rj.A1 = A;
  rj.P1 = G1 / N, rj.P2 = G2 / N;
  rj.Jr = Jr, rj.Js = Js;
  Rejyu_Build(rj);
  Kind_Now[13] = Rejyu_Piece(rj);
  if (L3 > 0) Kind_Now[14] = Outlet_Piece(G2, L3, Jd, Maru_M.US, Maru_M.UW, false);
  Making_MaruRTYKan(sizes, 0, G1 / 2, G2 / 2, G3 / 2, y.TY_ShiftMax - Maru_M.Kousa.TY_Shift0, Rejyu_Mark_X(rj));
}

void Tenkai_MaruPinky(const Size_View& sizes) {
  using namespace maru_ty;
  maru_tee::Start(sizes);
  Strips_Checked();
  Maru_Branch_Values& v = maru_tee::V();
  const auto& t = sizes.slot;
  v.Maru_D2 = t[Sym::W2], v.Maru_D1 = t[Sym::W1], v.Maru_L1 = t[Sym::L1];
  const double M31 = t[Sym::C1], M32 = t[Sym::C2], M33 = t[Sym::C3];
  v.Maru_H = t[Sym::F1], v.Maru_Pos = t[Sym::F2];
  const double theta = v.Maru_EdaKakudo = t[Sym::Sita1];
  const double half = Maru_BunkatuSu(v.Maru_D2) / 2;
  v.Maru_Quarter2 = vb::CInt(half / 2);
  v.Maru_Girth1 = PI * v.Maru_D1, v.Maru_Girth2 = PI * v.Maru_D2;
  v.Maru_Pitch2 = v.Maru_Girth2 / 2 / half;
  v.Maru_AngStep2 = 180 / half;
  const double R = v.Maru_R1 = v.Maru_D1 / 2, r = v.Maru_R2 = v.Maru_D2 / 2;
  // A square collar takes the T pipe's opening setting, any other angle the Y pipe's.
  const double c = theta == 90 ? Maru_Duct.T管開口補正ｻｲｽﾞ : Maru_Duct.Y管開口補正ｻｲｽﾞ;
  const double e = v.Maru_KaikouHosei1 = r + c / 2 <= R ? c / 2 : 0;
  Maru_KousaTable(R, r + e, v.Maru_H, v.Maru_Pos, theta, v.Maru_Quarter2, v.Maru_AngStep2);
  Maru_KousaTable2(R, r, v.Maru_H, v.Maru_Pos, theta, v.Maru_Quarter2, v.Maru_AngStep2);
  const std::size_t n = maru_tee::Rows(v.Maru_Quarter2);
  const auto& ana = maru_tee::Tables().Ana_Tbl;
  const double L_h = std::fabs(ana[2][n].H);
  const double W_h = std::fabs(ana[1][n].S) + std::fabs(ana[3][n].S);
  const double y_h = std::fabs(ana[3][n].S) + M33;

  const bool plate = M31 != 0 && M32 != 0 && M33 != 0;
  if (plate) {
    // The main pipe's surface round the hole, the margins on every side; its sheet is counted from the
    // hole's start height both ways.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Opening_Start, M31, y_h});
    maru_tee::Hole_Forward(ana, n);
    const double W = 2 * M33 + W_h, L = M31 + L_h + M32;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
    Outline_Add(0, W, 0), Outline_Add(L, 0, maru_tee::Long_Edge);
    Outline_Add(0, -W, 0), Outline_Add(-L, 0, maru_tee::Long_Edge);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
    maru_pieces::Rib_Start(0, Maru_M.US, false);
    maru_pieces::Rib_End();
    Kind_Now[9] = 2 * y_h * v.Maru_L1 / 1000000;
  }
  Kind_Now[plate ? 10 : 9] = maru_tee::Branch_Piece(maru_tee::Tables().Eda_Tbl, n, v.Maru_Girth2, v.Maru_Pitch2);
  Making_MaruPinky(sizes, 0, vb::Int(2 * y_h), v.Maru_Girth2);
}

void Register_Tenkai_Maru_TY() {
  Register_Tenkai("Tenkai_MaruTYKan", [](Tenkai_Args& a) { Tenkai_MaruTYKan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruRTYKan", [](Tenkai_Args& a) { Tenkai_MaruRTYKan(a.Sizes); });
  Register_Tenkai("Tenkai_MaruPinky", [](Tenkai_Args& a) { Tenkai_MaruPinky(a.Sizes); });
}

}  // namespace mrx6
