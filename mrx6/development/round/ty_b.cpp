// 丸TY管 in joint pattern B: a main pipe with one branch that leaves it inclined at θ as a short stub and
// turns upright through a three-gore bend (a half gore on the stub, one whole gore, a half gore on the
// outlet). Four sheets: the main plate, rolled with its seam on the crown line so that the opening is cut
// open into both seam edges; the outlet; the middle gore; the stub on the saddle line. They must meet on
// their cut lines: every gore end is cut at a quarter of the bend, and each joint's allowance is added to
// both pieces that meet there.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_ty_entry {

constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

struct Move {
  double dx = 0, dy = 0, flags = 0;
};
using Moves = std::vector<Move>;

void Out(const Moves& m) {
  for (const Move& v : m) Outline_Add(v.dx, v.dy, v.flags);
}
double Area(const Moves& m) {
  std::vector<double> dx{0}, dy{0};
  for (const Move& v : m) dx.push_back(v.dx), dy.push_back(v.dy);
  return Polygon_Area(dy, dx, vb::CInt(static_cast<double>(m.size()))) / 1000000;
}

struct Frame {
  std::size_t n = 0;
  double p = 0, A1 = 0, A2 = 0, S = 0, W = 0, Hs = 0, Hw = 0;
  int16_t CP = 0;
  double VW = 0, VH = 0, CS = 0, CW = 0;
  bool CC = false;
  double CVW = 0, CVH = 0, GI = 0, GO = 0, g = 0, SO = 0;
  int16_t M = 0;
};

// The frame of the branch's plates; the reducing TY's branch is W3.
Frame Frame_Of(bool w3) {
  const Maru2_State& m = Maru_M.Maru2;
  Frame f;
  f.n = static_cast<std::size_t>(vb::CInt(m.Maru2_DivQuarter));
  f.p = w3 ? m.Maru2_Pitch3 : m.Maru2_Pitch2, f.A1 = m.Maru2_Circ1, f.A2 = w3 ? m.Maru2_Circ3 : m.Maru2_Circ2;
  f.S = m.Maru2_UchiHazeS, f.W = m.Maru2_UchiHazeW, f.Hs = m.Maru2_HazeS, f.Hw = m.Maru2_HazeW;
  f.CP = m.Maru2_CutPattern;
  f.VW = m.Maru2_VCutW, f.VH = m.Maru2_VCutH, f.CS = m.Maru2_CornerCutS, f.CW = m.Maru2_CornerCutW;
  f.CC = m.Maru2_CenterCut == 1.0;
  f.CVW = m.Maru2_CenterVCutW, f.CVH = m.Maru2_CenterVCutH;
  f.GI = m.Maru2_GoreIn, f.GO = m.Maru2_GoreOut, f.g = f.GO - f.GI, f.SO = m.Maru2_StraightOut;
  f.M = Maru_Marking_Mode;
  return f;
}

double C5(std::size_t q, std::size_t i) { return Maru_M.Kousa.TY_Eda_Tbl[q][i].DShift; }

// The flags of a notch half list: the curve runs of its two quarters.
double Half_Flag(int16_t row, int16_t mid, int16_t last) {
  if (row == 1) return Curve_First;
  if (row == mid) return Curve_Last;
  if (row == mid + 1) return Curve_First;
  return row == last ? Curve_Last : 0;
}

void Notch(const std::vector<Ana_Row>& h, int16_t mid, int16_t last) {
  for (int16_t r = 1; r <= last; ++r) {
    const Ana_Row& a = h[static_cast<std::size_t>(r)];
    Outline_Add(a.DH, a.DS, Half_Flag(r, mid, last));
  }
}

// The main plate; `over` lengthens the seam edges after the opening (and the sheet) by the allowance with
// which a reducing TY's main pipe overlaps its cone.
void Main_Plate(const Frame& f, double over) {
  const Maru2_State& m = Maru_M.Maru2;
  const double S = f.S, W = f.W, A1 = f.A1, L1 = m.Maru2_L1;
  const double L1s = m.Maru2_SideLen1, L2s = m.Maru2_SideLen2 + over;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S > 0 && f.CP == 2 ? S : 0});
  if (f.CP == 1) {
    if (S > 0) Out({{0, S - f.VW}, {f.VH, f.VW}, {-f.VH, 0}});
    Out({{0, A1}});
    if (W > 0) Out({{f.VH, 0}, {-f.VH, f.VW}, {0, W - f.VW}});
    Out({{L1s, 0, Long_Edge}, {0, -W}});
  } else if (f.CP == 2) {
    Out({{0, A1}});
    if (W > 0) {
      Out({{f.CW, W}, {L1s - f.CW, 0, Long_Edge}, {0, -W}});
    } else {
      Out({{L1s, 0, Long_Edge}});
    }
  } else {
    Out({{0, S + A1 + W}, {L1s, 0, Long_Edge}, {0, -W}});
  }
  Notch(m.Kaikou_Half1, m.Maru2_EdgeMid1, m.Maru2_EdgeCnt1);
  if (f.CP == 1) {
    Out({{0, W}, {L2s, 0, Long_Edge}});
    if (W > 0) Out({{0, -(W - f.VW)}, {-f.VH, -f.VW}, {f.VH, 0}});
    Out({{0, -A1}});
    if (S > 0) Out({{-f.VH, 0}, {f.VH, -f.VW}, {0, -(S - f.VW)}});
    Out({{-L2s, 0, Long_Edge}, {0, S}});
  } else if (f.CP == 2) {
    if (W > 0) {
      Out({{0, W}, {L2s - f.CW, 0, Long_Edge}, {f.CW, -W}});
    } else {
      Out({{L2s, 0, Long_Edge}});
    }
    Out({{0, -A1}});
    if (S > 0) {
      Out({{-f.CS, -S}, {-(L2s - f.CS), 0, Long_Edge}, {0, S}});
    } else {
      Out({{-L2s, 0, Long_Edge}});
    }
  } else {
    Out({{0, W}, {L2s, 0, Long_Edge}, {0, -(S + A1 + W)}, {-L2s, 0, Long_Edge}, {0, S}});
  }
  Notch(m.Kaikou_Half2, m.Maru2_EdgeMid2, m.Maru2_EdgeCnt2);
  if (f.CP == 2 && S > 0) {
    Out({{0, -S}, {-(L1s - f.CS), 0, Long_Edge}, {-f.CS, S}});
  } else if (f.CP == 2) {
    Out({{-L1s, 0, Long_Edge}});
  } else {
    Out({{0, -S}, {-L1s, 0, Long_Edge}});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, S});
  Kei_Move(0, A1), Kei_Move(L1, 0), Kei_Move(0, -A1), Kei_Move(-L1, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, S});
  if (f.M == 2 || f.M == 3) {
    // The joint lines run along both seam lines and leave the opening out.
    const double d1 = m.Kaikou_Half1.front().H - m.Kaikou_Half1.back().H;
    const double d2 = m.Kaikou_Half2.front().H - m.Kaikou_Half2.back().H;
    const double L2r = m.Maru2_SideLen2;
    if (S > 0) {
      Rib_Line(L1s, 0), Rib_Move(d2, 0), Rib_Line(L2r, 0);
      if (W > 0) Rib_Move(0, A1), Rib_Line(-L2r, 0), Rib_Move(d1, 0), Rib_Line(-L1s, 0);
    } else if (W > 0) {
      Rib_Move(0, A1), Rib_Line(L1s, 0), Rib_Move(-d1, 0), Rib_Line(L2r, 0);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Kind_Now[9] = (S + A1 + W) * (L1 + over) / 1000000;
}

// The S end of a branch piece h high, upwards, and the W end downwards, by the strip cuts.
void S_End(const Frame& f, double h) {
  const double S = f.S;
  if (S > 0 && f.CP == 1) {
    Out({{0, h, Long_Edge}, {S - f.VW, 0}, {f.VW, -f.VH}, {0, f.VH}});
  } else if (S > 0 && f.CP == 2) {
    Out({{0, h - 2 * f.CS, Long_Edge}, {S, f.CS}});
  } else if (S > 0) {
    Out({{0, h, Long_Edge}, {S, 0}});
  } else {
    Out({{0, h, Long_Edge}});
  }
}
void W_End(const Frame& f, double h) {
  const double W = f.W;
  if (W > 0 && f.CP == 1) {
    Out({{0, -f.VH}, {f.VW, f.VH}, {W - f.VW, 0}, {0, -h, Long_Edge}, {-(W - f.VW), 0}, {-f.VW, f.VH}, {0, -f.VH}});
  } else if (W > 0 && f.CP == 2) {
    Out({{W, -f.CW}, {0, -(h - 2 * f.CW), Long_Edge}, {-W, -f.CW}});
  } else if (W > 0) {
    Out({{W, 0}, {0, -h, Long_Edge}, {-W, 0}});
  } else {
    Out({{0, -h, Long_Edge}});
  }
}
void Piece_Start(const Frame& f) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, f.S > 0 && f.CP == 2 ? f.CS : 0});
}

// The centre and joint lines of a gore piece h high at its seams: the centre line at half the girth
// `rise` above the seam height and `drop` long; the joint lines on both seam lines.
void Gore_Ribs(const Frame& f, double h, double to_centre, double centre, double back) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, f.S, 0});
  const bool s = f.S > 0, w = f.W > 0, none = f.S < 0 || f.W < 0;
  if (!none && (f.M == 1 || (f.M == 2 && !s))) {
    Rib_Move(f.A2 / 2, h + to_centre), Rib_Line(0, centre);
    if (f.M == 2 && w) Rib_Move(f.A2 / 2, back), Rib_Line(0, h);
  } else if (!none && f.M == 2) {
    Rib_Line(0, h), Rib_Move(f.A2 / 2, to_centre), Rib_Line(0, centre);
    if (w) Rib_Move(f.A2 / 2, back), Rib_Line(0, h);
  } else if (!none && f.M == 3) {
    if (s) Rib_Line(0, h);
    if (s && w) Rib_Move(f.A2, 0), Rib_Line(0, -h);
    if (!s && w) Rib_Move(f.A2, 0), Rib_Line(0, h);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

void Outlet_Plate(const Frame& f) {
  const std::size_t n = f.n;
  const double h2 = f.Hw + f.SO, p = f.p;
  const double k2 = Mul_Tan(f.CVW, std::fabs(Atn_Deg(C5(2, n), p)));
  Moves cut;
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) {
      double fl = 0;
      if ((q == 1 || q == 3) && i == 1) fl = Curve_First;
      if ((q == 2 || q == 4) && i == n) fl = Curve_Last;
      cut.push_back({p, C5(q, i), fl});
    }
  Piece_Start(f);
  S_End(f, h2);
  for (std::size_t q = 1; q <= 4; ++q)
    for (std::size_t i = 1; i <= n; ++i) {
      const double c5 = C5(q, i);
      if (f.CC && q == 2 && i == n) {
        Out({{p - f.CVW, c5 + k2, Curve_Last}, {f.CVW, -f.CVH}});
      } else if (f.CC && q == 3 && i == 1) {
        Out({{f.CVW, f.CVH}, {p - f.CVW, c5 - k2, Curve_First}});
      } else {
        Out({cut[(q - 1) * n + i - 1]});
      }
    }
  W_End(f, h2);
  const double S = f.S;
  if (S > 0 && f.CP == 1) {
    Out({{-f.A2, 0}, {0, f.VH}, {-f.VW, -f.VH}, {-(S - f.VW), 0}});
  } else if (S > 0 && f.CP == 2) {
    Out({{-f.A2, 0}, {-S, f.CS}});
  } else if (S > 0) {
    Out({{-(S + f.A2), 0}});
  } else {
    Out({{-f.A2, 0}});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, 0});
  Kei_Move(0, f.SO);
  for (const Move& v : cut) Kei_Move(v.dx, v.dy);
  Kei_Move(0, -f.SO), Kei_Move(-f.A2, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Gore_Ribs(f, h2, -f.g, -(h2 - f.g), 0);

  Moves a{{0, h2}};
  if (S > 0) a.push_back({S, 0});
  a.insert(a.end(), cut.begin(), cut.end());
  if (f.W > 0) a.push_back({f.W, 0});
  a.push_back({0, -h2});
  if (f.W > 0) a.push_back({-f.W, 0});
  a.push_back({-f.A2, 0});
  a.push_back({-S, 0});
  Kind_Now[10] = Area(a);
}

void Gore_Plate(const Frame& f) {
  const std::size_t n = f.n;
  const double H3 = f.Hs + 2 * f.GI + f.Hw, p = f.p;
  const double k3 = Mul_Tan(f.CVW, std::fabs(Atn_Deg(C5(1, 1), p)));
  // The cut lines round the girth from the seam on the inner generator: Q2 back, Q1 back, Q1, Q2; the
  // upper line rises to the outer generator and falls again, the lower one the other way round.
  Moves upper, lower;
  for (std::size_t i = n; i >= 1; --i) upper.push_back({p, -C5(2, i), i == n ? Curve_First : 0});
  for (std::size_t i = n; i >= 1; --i) upper.push_back({p, -C5(1, i), i == 1 ? Curve_Last : 0});
  for (std::size_t i = 1; i <= n; ++i) upper.push_back({p, C5(1, i), i == 1 ? Curve_First : 0});
  for (std::size_t i = 1; i <= n; ++i) upper.push_back({p, C5(2, i), i == n ? Curve_Last : 0});
  for (const Move& v : upper) lower.push_back({-v.dx, -v.dy, v.flags});
  const std::size_t mid = 2 * n - 1;  // the Q1 row 1 step before the outer generator

  Piece_Start(f);
  S_End(f, H3);
  for (std::size_t j = 0; j < upper.size(); ++j) {
    const Move& v = upper[j];
    if (f.CC && j == mid) {
      Out({{p - f.CVW, v.dy - k3, Curve_Last}, {f.CVW, -f.CVH}});
    } else if (f.CC && j == mid + 1) {
      Out({{f.CVW, f.CVH}, {p - f.CVW, v.dy + k3, Curve_First}});
    } else {
      Out({v});
    }
  }
  W_End(f, H3);
  for (std::size_t j = 0; j < lower.size(); ++j) {
    const Move& v = lower[j];
    if (f.CC && j == mid) {
      Out({{-(p - f.CVW), v.dy + k3, Curve_Last}, {-f.CVW, f.CVH}});
    } else if (f.CC && j == mid + 1) {
      Out({{-f.CVW, -f.CVH}, {-(p - f.CVW), v.dy - k3, Curve_First}});
    } else {
      Out({v});
    }
  }
  const double S = f.S;
  if (S > 0 && f.CP == 1) {
    Out({{0, f.VH}, {-f.VW, -f.VH}, {-(S - f.VW), 0}});
  } else if (S > 0 && f.CP == 2) {
    Out({{-S, f.CS}});
  } else if (S > 0) {
    Out({{-S, 0}});
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, S, f.Hs});
  Kei_Move(0, 2 * f.GI);
  for (const Move& v : upper) Kei_Move(v.dx, v.dy);
  Kei_Move(0, -2 * f.GI);
  for (const Move& v : lower) Kei_Move(v.dx, v.dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Gore_Ribs(f, H3, f.g, -(H3 + 2 * f.g), f.g);

  Moves a{{0, H3}, {S, 0}};
  a.insert(a.end(), upper.begin(), upper.end());
  if (f.W > 0) a.push_back({f.W, 0});
  a.push_back({0, -H3});
  if (f.W > 0) a.push_back({-f.W, 0});
  a.insert(a.end(), lower.begin(), lower.end());
  if (S > 0) a.push_back({-S, 0});
  Kind_Now[11] = Area(a);
}

// Both TY entries: the state, the branch tables, the opening and the branch's four plates; the reducing
// TY (`rty`) has its branch W3, divides by the smaller of W2 and W3 and overlaps its cone.
void Develop(const Size_View& sizes, bool rty) {
  Maru2_Begin(sizes);
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  Maru2_Copy_Sizes(sizes);
  Maru2_State& m = Maru_M.Maru2;
  Maru2_Derive(Maru_BunkatuSu(rty ? Min_Of(m.Maru2_W2, m.Maru2_W3) : m.Maru2_W2));
  const double r = rty ? m.Maru2_Rad3 : m.Maru2_Rad2, pitch = rty ? m.Maru2_Pitch3 : m.Maru2_Pitch2;
  const double girth = rty ? m.Maru2_Circ3 : m.Maru2_Circ2;
  Maru2_Bend_Fields(r);
  // A bend too large for its stub or its outlet would leave the straight part of the branch shorter than
  // nothing and the plates would cross themselves.
  if (m.Maru2_StubLenIn < 0 || m.Maru2_Straight < 0)
    throw Tenkai_Error(Tenkai_Msg::Maru_TY_Bend_Long, Tenkai_Shape, m.Maru2_F2, m.Maru2_F4, m.Maru2_R1);
  Maru2_Allowances();
  Maru2_Cut_Copies();
  if (rty) Maru2_RTY_Fields();
  Maru2_HoleCorr_TY(r);

  const double R = m.Maru2_Rad1, n = m.Maru2_DivQuarter;
  Maru_KousaTable(R, r + m.Maru2_HoleCorrY, m.Maru2_StubLenIn, R, m.Maru2_Sita1, n, m.Maru2_StepAng);
  Maru2_TYKousaTable(R, r, m.Maru2_StubLenIn, R, m.Maru2_Sita1, n, m.Maru2_StepAng, m.Maru2_BendQuarter, pitch,
                     m.Maru2_HazeS2, m.Maru2_Cnt[1], m.Maru2_Cnt[2], m.Maru2_Cnt[3], m.Maru2_Cnt[4]);
  m.Maru2_Offset = 0;
  m.Maru2_OffsetAng = Asin_Deg(0, R);
  m.Maru2_OffsetArc = Arc_Len(R, m.Maru2_OffsetAng);
  Maru2_KaikouSet();

  const Frame f = Frame_Of(rty);
  Main_Plate(f, rty ? m.Maru2_SeamC1 : 0);
  Outlet_Plate(f);
  Gore_Plate(f);
  if (m.Maru2_HazeS2 > 0) {
    Maru2_TYStubPlate_Haze(pitch, girth);
  } else {
    Maru2_TYStubPlate(pitch, girth);
  }
  if (!rty) {
    Making_MaruTYKan(sizes, 0, m.Maru2_Circ1 / 2, m.Maru2_Circ2 / 2, f.g);
    return;
  }
  Maru2_RTY_Cone();
  if (m.Maru2_L3 > 0) Maru2_RTY_Collar();
  Making_MaruRTYKan(sizes, 0, m.Maru2_Circ1 / 2, m.Maru2_Circ2 / 2, m.Maru2_Circ3 / 2, f.g,
                    std::fabs(m.Cone.Edge1L[static_cast<std::size_t>(vb::CInt(m.Maru2_DivHalf))].x));
}

}  // namespace maru2_ty_entry

void Tenkai_MaruTYKan_B(const Size_View& sizes) { maru2_ty_entry::Develop(sizes, false); }
void Tenkai_MaruRTYKan_B(const Size_View& sizes) { maru2_ty_entry::Develop(sizes, true); }

}  // namespace mrx6
