#include "mrx6/development/beam_wrap/side_plates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

std::vector<TumaRib_Rec> HariRib1_Pt1(Hari_RibMax + 1), HariRib1_Pt2(Hari_RibMax + 1), HariRib2_Pt1(Hari_RibMax + 1),
    HariRib2_Pt2(Hari_RibMax + 1);

Wrap_Kind Wrap_Kind_Of(const std::string& shape) {
  if (shape == "ﾊﾘﾏｷ_R") return Wrap_Kind::R;
  if (shape == "ﾊﾘﾏｷ_内角") return Wrap_Kind::UchiKaku;
  if (shape == "ﾊﾘﾏｷ_両角") return Wrap_Kind::RyoKaku;
  return Wrap_Kind::None;
}

namespace {

// The side plate is drawn by its wrap's rules alone: another shape has none.
Wrap_Kind Kind_Of(const std::string& shape) {
  const Wrap_Kind kind = Wrap_Kind_Of(shape);
  if (kind == Wrap_Kind::None) throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hari_Shape " + shape);
  return kind;
}

// A test that knows only values above and at zero: below zero the corner is left without a cut kind.
std::string By_Sign(double r, const std::string& above, const std::string& zero) {
  if (r > 0) return above;
  if (r == 0) return zero;
  return "";
}

// Plate 2 of ﾊﾘﾏｷ_R at one connection end: an end with an arc (F) needs no cut; a straight (L) longer than
// the joint's straight needs none; with neither, a square end (A = 90) goes by its other straight (M), any
// other by the side's offset (R).
std::string R_Plate2_Cut(double F, double L, double A, double M, double R, double tyoku) {
  if (F > 0) return Tuma_Cut_None;
  if (F < 0) return "";
  if (L > 0) return Hari_None_Or_Cut(L > tyoku);
  if (L < 0) return "";
  if (A == 90) return Hari_None_Or_Cut(M > tyoku);
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// Plate 2 of ﾊﾘﾏｷ_内角: a straight longer than the joint's needs no cut, else the side's offset decides.
std::string UchiKaku_Plate2_Cut(double L, double R, double tyoku) {
  if (L > 0 && L > tyoku) return Tuma_Cut_None;
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// Plate 2 of ﾊﾘﾏｷ_両角 at one corner: with a step D at that corner the straight beside it (P when the side is
// offset, else N) decides; without, P decides, and with it too short the offset R.
std::string RyoKaku_Plate2_Cut(double D, double P, double N, double R, double tyoku) {
  if (D > 0) return Hari_None_Or_Cut((R > 0 ? P : N) > tyoku);
  if (P > tyoku) return Tuma_Cut_None;
  return By_Sign(R, Tuma_HazeCut, Tuma_Cut_None);
}

// The cut kinds of ﾊﾘﾏｷ_R in the order they are tested; returns at the first negative size.
void R_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Tuma_Cut_None, &S = Tuma_Cut_Slope, B = m.Hari_CutBase();
  C[2] = C[3] = N;
  // A sharp bend of a sloped side, or of a square side with no straight beside it, takes the sloped cut.
  const auto bend = [&](double rad, double angle, double straight, std::string& cut) {
    if (rad < 0) return false;
    if (rad > 0) {
      cut = N;
    } else if (angle != 90) {
      cut = S;
    } else {
      if (straight < 0) return false;
      cut = straight == 0 ? S : N;
    }
    return true;
  };
  if (!bend(m.Hari_Rad[2], m.Hari_Sita1, m.Hari_C2, C[6])) return;
  if (!bend(m.Hari_Rad[3], m.Hari_Sita2, m.Hari_C3, C[7])) return;
  // A drop whose bend at the end is sharp: the sloped cut behind an end straight, the base cut without.
  const auto end = [&](double F, double rad, double endStraight, std::string& cut) {
    if (F < 0) return false;
    if (F == 0) {
      cut = N;
      return true;
    }
    if (rad < 0) return false;
    if (rad > 0) {
      cut = N;
      return true;
    }
    if (endStraight < 0) return false;
    cut = endStraight > 0 ? S : B;
    return true;
  };
  if (!end(m.Hari_F2, m.Hari_Rad[4], m.Hari_Straight_S2, C[4])) return;
  C[8] = N;
  if (!end(m.Hari_F1, m.Hari_Rad[1], m.Hari_Straight_S1, C[1])) return;
  C[9] = N;
}

void Uchi_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Tuma_Cut_None, &S = Tuma_Cut_Slope, B = m.Hari_CutBase();
  C[2] = C[3] = N;
  C[6] = C[7] = S;
  const double straight = m.Hari_Str[2];
  const auto pair = [&](double F, std::string& a, std::string& b) {
    if (F < 0) return false;
    if (F == 0) {
      a = N;
      return true;
    }
    if (straight < 0) return false;
    if (straight > 0) {
      a = N, b = S;
    } else {
      a = b = B;
    }
    return true;
  };
  if (!pair(m.Hari_F2, C[4], C[8])) return;
  pair(m.Hari_F1, C[1], C[9]);
}

void Ryo_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Tuma_Cut_None, B = m.Hari_CutBase();
  const auto by = [&](double straight, std::string& cut) {
    if (straight < 0) return false;
    cut = straight > 0 ? N : B;
    return true;
  };
  if (!by(m.Hari_Str[1], C[2])) return;
  if (!by(m.Hari_Str[6], C[3])) return;
  const auto drop = [&](double F, double straight, std::string& cut) {
    if (F < 0) return false;
    if (F == 0) {
      cut = N;
      return true;
    }
    return by(straight, cut);
  };
  if (!drop(m.Hari_F2, m.Hari_Str[5], C[4])) return;
  drop(m.Hari_F1, m.Hari_Str[2], C[1]);
}

// Line 2 as line 1 read backwards: reversed order, negated lengths, each edge's cuts swapped.
std::vector<Hari_Side_Edge> Backwards(const std::vector<Hari_Side_Edge>& line1) {
  std::vector<Hari_Side_Edge> r;
  for (auto it = line1.rbegin(); it != line1.rend(); ++it) r.push_back({-it->len, it->e, it->s});
  return r;
}

// A side plate's line split where the wrap plate's line folds sharp at `at` from the line's start (lengths
// by magnitude, line 2's negative): the edge holding the fold becomes two with a V notch between them.
void Fold_At(std::vector<Hari_Side_Edge>& line, double at) {
  double run = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const double len = std::fabs(line[k].len), sign = line[k].len < 0 ? -1 : 1;
    if (at > run + 1e-9 && at < run + len - 1e-9) {
      const Hari_Side_Edge whole = line[k];
      line[k] = {sign * (at - run), whole.s, Tuma_Cut_V};
      line.insert(line.begin() + static_cast<std::ptrdiff_t>(k) + 1, {sign * (run + len - at), Tuma_Cut_V, whole.e});
      return;
    }
    run += len;
  }
}

// Sizes the side plate has no edge layout for, with the reason.
[[noreturn]] void No_Case(Tenkai_Msg why) {
  throw Tenkai_Error(why, Development_Item().shape);
}

}  // namespace

void Hari_Corner_Cuts(const Size_View& s, int16_t Plate, double Tyoku1, double Tyoku2, std::string& CutA1, std::string& CutA2,
                      std::string& CutB1, std::string& CutB2) {
  const Wrap_Kind kind = Kind_Of(Tenkai_Shape);
  Hari_Seam_Cut_Set();
  if (Plate == 1) {
    if (kind == Wrap_Kind::RyoKaku) {
      CutA1 = CutA2 = Hari_None_Or_Cut(s.C1 > Tyoku1);
      CutB1 = CutB2 = Hari_None_Or_Cut(s.C6 > Tyoku2);
    } else {
      CutA1 = CutA2 = CutB1 = CutB2 = Tuma_Cut_None;
    }
  } else if (kind == Wrap_Kind::R) {
    CutA1 = CutA2 = R_Plate2_Cut(s.R1, s.S1, s.Sita1, s.C1, s.F1, Tyoku1);
    CutB1 = CutB2 = R_Plate2_Cut(s.R4, s.S2, s.Sita2, s.C4, s.F2, Tyoku2);
  } else if (kind == Wrap_Kind::UchiKaku) {
    CutA1 = CutA2 = UchiKaku_Plate2_Cut(s.C1, s.F1, Tyoku1);
    CutB1 = CutB2 = UchiKaku_Plate2_Cut(s.C2, s.F2, Tyoku2);
  } else {
    CutA2 = RyoKaku_Plate2_Cut(std::fabs(s.W1 + s.F3 - s.W3), s.C2, s.C1, s.F1, Tyoku1);
    CutB1 = RyoKaku_Plate2_Cut(std::fabs(s.W2 + s.F4 - s.W3), s.C5, s.C6, s.F2, Tyoku2);
    CutA1 = RyoKaku_Plate2_Cut(std::fabs(s.F3), s.C2, s.C1, s.F1, Tyoku1);
    CutB2 = RyoKaku_Plate2_Cut(std::fabs(s.F4), s.C5, s.C6, s.F2, Tyoku2);
  }
}

void TumaIta_Harimaki(const Size_View& s, const Harimaki_Plate_Args& a) {
  const Wrap_Kind kind = Kind_Of(Tenkai_Shape);
  Hari_Plate_Check(a.EdgeCnt1, a.EdgeCnt2, a.Plate);
  const std::size_t held = std::min({HariRib1_Pt1.size(), HariRib1_Pt2.size(), HariRib2_Pt1.size(), HariRib2_Pt2.size()});
  if (a.RibCnt > 0 && static_cast<std::size_t>(a.RibCnt) >= held) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, a.RibCnt, held - 1);
  }
  const bool ryo = kind == Wrap_Kind::RyoKaku;
  const int16_t nh1 = Corner_RightCut_W[1], nh2 = Corner_RightCut_W[2];
  auto E = [&](int16_t side, int16_t k) -> const Hari_Edge_Rec& { return Hari_Edge_Of(a.Plate, side, k); };

  // The two-cornered wrap is offset by half its step at end 1.
  const double g = s.W3 - s.W1 + s.F3;
  const double gx = ryo && g > 0 ? g / 2 : 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, gx, 0});
  std::string cutA1, cutA2, cutB1, cutB2;
  Hari_Corner_Cuts(s, a.Plate, a.Tyoku1, a.Tyoku2, cutA1, cutA2, cutB1, cutB2);

  // A corner of the two-cornered wrap meets its end at the slant of the edge there, unless the end has a
  // straight of its own (Z) or the edge leaves the end square.
  auto square_ends = [] {
    Setu_Ang1 = Setu_Ang2 = 0;
    Edge_Angle1 = Edge_Angle2 = 180;
  };
  if (ryo) {
    const double z2 = a.Plate == 1 ? s.C6 : s.C5;
    Setu_Ang2 = z2 == 0 && s.W3 - s.W2 + s.F4 > 0 && a.EdgeCnt1 > 0 ? 180 - E(1, a.EdgeCnt1).Ang_E : 0;
    Setu_Ang1 = z2 == 0 && s.F4 > 0 && a.EdgeCnt2 > 0 ? 180 - E(2, 1).Ang_S : 0;
  } else {
    square_ends();
  }
  // A straight part shorter than its seam next to an end of plate 2 is a plain edge.
  auto long_side = [&](int16_t side, int16_t n, int16_t nhFirst, int16_t nhLast) {
    for (Tuma_Idx = 1; Tuma_Idx <= n; ++Tuma_Idx) {
      const Hari_Edge_Rec& e = E(side, Tuma_Idx);
      if (ryo) {
        Edge_Angle1 = e.Ang_S;
        Edge_Angle2 = e.Ang_E;
      }
      const bool plain = a.Plate == 2 && ((Tuma_Idx == 1 && nhFirst == -1) || (Tuma_Idx == n && nhLast == -1));
      if (plain) {
        Outline_Add(e.dx, e.dy, 0);
      } else {
        Haze_Edge(e.dx, e.dy, e.Cut_S, e.Cut_E, Tuma_Seam_Double, e.length);
      }
    }
  };
  long_side(1, a.EdgeCnt1, nh1, nh2);
  if (a.Plate == 2 && nh2 == -1) cutB1 = cutB2 = Tuma_Cut_Square;
  Setu_Edge(90, 2, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, cutB1, cutB2, a.Width2);

  if (ryo) {
    const double z1 = a.Plate == 1 ? s.C1 : s.C2;
    Setu_Ang2 = z1 == 0 && g > 0 && a.EdgeCnt1 > 0 ? 180 - E(1, 1).Ang_E : 0;
    Setu_Ang1 = z1 == 0 && s.F3 > 0 && a.EdgeCnt2 > 0 ? 180 - E(2, a.EdgeCnt2).Ang_S : 0;
  } else {
    square_ends();
  }
  long_side(2, a.EdgeCnt2, nh2, nh1);
  if (a.Plate == 2 && nh1 == -1) cutA1 = cutA2 = Tuma_Cut_Square;
  Setu_Edge(270, 1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, cutA1, cutA2, a.Width1);
  Tuma_Contour_Check(start, "side plate " + std::to_string(a.Plate) + " of " + Tenkai_Shape);

  // Shape points: the lines across the plate where long side 1 bends, the joint lines of both ends round
  // their straight parts.
  const double x0 = gx + (cutA2 == Tuma_Cut_None ? HazeSiro_W : 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  // Plate 2 of the two-cornered wrap has no bend line at an end that runs straight on.
  const bool f1 = a.Plate == 1 || s.F1 != 0 || s.W3 - s.W1 - s.F3 != 0 || s.F3 != 0;
  const bool f2 = a.Plate == 1 || s.F2 != 0 || s.W3 - s.W2 - s.F4 != 0 || s.F4 != 0;
  for (Tuma_Idx = 1; Tuma_Idx <= a.EdgeCnt1; ++Tuma_Idx) {
    const int16_t k = Tuma_Idx;
    const Hari_Edge_Rec& e = E(1, k);
    if (!ryo) {
      Kei_Move(e.dx, e.dy);
      if (k < a.EdgeCnt1) Kei_Across(a.Width2);
    } else if (a.EdgeCnt1 == 1) {  // NOLINT(bugprone-branch-clone): a one-edge side ahead of the count tests
      Kei_Move(e.dx, e.dy);
    } else if (k <= a.SegA - 1) {
      Kei_Move(e.dx, e.dy);
      if (f1) Kei_Across(s.W1);
    } else if (k == a.SegA) {
      Kei_Move(e.dx, e.dy);
      if (f1) Kei_Across(s.W3);
    } else if (k == a.SegA + a.SegB) {
      Kei_Move(e.dx, e.dy);
      if (f2) Kei_Across(s.W3);
    } else if (k == a.SegA + a.SegB + 1) {
      if (!f2) {
        Kei_Move(e.dx, e.dy);
      } else if (a.Plate == 2 && s.W3 - s.W2 - s.F4 == 0 && s.F2 == 0) {
        // The line across end 2's width stands where long side 2 starts, h below the end of this edge.
        const double h = a.EdgeCnt2 > 0 ? E(2, 1).dy : 0;
        Kei_Move(e.dx, e.dy + h);
        Kei_Across(s.W2);
        Kei_Move(0, -h);
      } else {
        Kei_Move(e.dx, e.dy);
        Kei_Across(s.W2);
      }
    } else {
      // The pen follows every edge, so that the lines after it stand where the plate bends.
      Kei_Move(e.dx, e.dy);
    }
  }
  Kei_End_Straight(a.Width2, a.Tyoku2);
  for (Tuma_Idx = 1; Tuma_Idx <= a.EdgeCnt2; ++Tuma_Idx) Kei_Move(E(2, Tuma_Idx).dx, E(2, Tuma_Idx).dy);
  Kei_End_Straight(-a.Width1, -a.Tyoku1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Ribs of a round wrap whose both sides are offset and whose ends are not square.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && kind == Wrap_Kind::R && s.F1 > 0 && s.F2 > 0 && s.Sita1 != 90 && s.Sita2 != 90) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, cutA2 == Tuma_Cut_None ? HazeSiro_W : 0, 0});
    const auto& p1 = a.Plate == 1 ? HariRib1_Pt1 : HariRib2_Pt1;
    const auto& p2 = a.Plate == 1 ? HariRib1_Pt2 : HariRib2_Pt2;
    for (Tuma_Idx = 1; Tuma_Idx <= a.RibCnt; ++Tuma_Idx) {
      const TumaRib_Rec& a = p1[static_cast<std::size_t>(Tuma_Idx)];
      const TumaRib_Rec& b = p2[static_cast<std::size_t>(Tuma_Idx)];
      Rib_Zigzag_Line(Tuma_Idx, a, b);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Plate_Area(a.Plate + 2) = Hari_Plate_Net_Area(a.Plate, a.EdgeCnt1, a.EdgeCnt2, a.Width2, a.Width1, a.Tyoku2, a.Tyoku1);
}

void Hari_CutKinds(Hari_Module& m) {
  m.Edge_CutKind_Clear2();
  m.Hari_CutBase() = Hari_Base_Cut();
  switch (Wrap_Kind_Of(Development_Item().shape)) {
    case Wrap_Kind::R:
      R_Cuts(m);
      break;
    case Wrap_Kind::UchiKaku:
      Uchi_Cuts(m);
      break;
    case Wrap_Kind::RyoKaku:
      Ryo_Cuts(m);
      break;
    case Wrap_Kind::None:
      break;
  }
}

void Hari_EdgeTbl_R(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2) {
  m.Hari_CutBase() = Hari_Base_Cut();
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, &Q = Tuma_Cut_Square, K = m.Hari_CutBase();
  const auto& A = m.Hari_ArcLen;
  const auto& G = m.Hari_Gap;
  const auto& T = m.Hari_Tan;
  const double E1 = m.Hari_EndCut1, E2 = m.Hari_EndCut2, X1 = m.Hari_Extra1, X2 = m.Hari_Extra2, Rm = m.Hari_RunM;
  const double F1 = m.Hari_F1, F2 = m.Hari_F2, R1 = m.Hari_R1, R2 = m.Hari_R2, R3 = m.Hari_R3, R4 = m.Hari_R4;
  const bool sq1 = m.Hari_Sita1 == 90, sq2 = m.Hari_Sita2 == 90;
  for (double v : {F1, F2, R1, R2, R3, R4, E1, E2}) {
    if (v < 0) No_Case(Tenkai_Msg::Negative_Drop_Radius_Straight);
  }

  // Side plate 1 follows line 1 of the wrap plate and folds, with a V notch, wherever that line turns
  // sharp: at a sloped side behind the tangent of a bend of radius 0; at a side at 90° at the inner bend of
  // radius 0 (beyond the riser and the crossing) and at an outer quarter the straights left no room for.
  const double D1 = m.Hari_DevLen1;
  std::vector<double> folds1;
  if (!sq1) {
    if (R2 == 0) folds1.push_back(E1 + A[5] + T[2]);
  } else {
    if (m.Hari_Rad2[2] == 0) folds1.push_back(E1 + G[1]);
    if (R2 == 0) folds1.push_back(E1 + G[1] + A[5] + G[2] + G[3]);
  }
  if (!sq2) {
    if (R3 == 0) folds1.push_back(D1 - (E2 + A[8] + T[3]));
  } else {
    if (R3 == 0) folds1.push_back(D1 - (E2 + G[11] + A[8] + G[12] + G[9]));
    if (m.Hari_Rad2[3] == 0) folds1.push_back(D1 - (E2 + G[11]));
  }
  if (side == 1) {
    std::vector<Hari_Side_Edge> l1 = {{D1, N, N}};
    for (double at : folds1) Fold_At(l1, at);
    count1 = static_cast<int16_t>(l1.size());
    Hari_Put_Side(m, 1, l1, Backwards(l1));
    return;
  }
  if (side != 2) return;

  const int u = F1 > 0 && R1 == 0 && (E1 > 0 || (sq1 && G[5] > 0)) ? 1 : 0;
  const int t = F2 > 0 && R4 == 0 && (E2 > 0 || (sq2 && G[13] > 0)) ? 1 : 0;
  count2 = static_cast<int16_t>(1 + u + t);
  // The cut of a one-edge plate at an end: none behind an end straight or a radius, the base cut at a
  // sharp bend of a drop.
  const auto end_cut = [&](double ec, double r, double f) { return ec > 0 || r > 0 || f == 0 ? N : K; };
  // At a notch next to an end too short for the seam's ear, the square cut.
  const auto we = [&](int e) -> std::string {
    const int16_t flag = Corner_RightCut_W[static_cast<std::size_t>(e)];
    if (flag == 0) return V;
    if (flag == -1) return Q;
    return m.Hari_EdgeWork.CutStart;
  };
  // Side plate 2 follows line 2, which at a side at 90° turns an outer quarter too: where the straights
  // left it no room the line folds sharp there, and the plate takes a V notch beyond the end's bend and the
  // crossing. Line 2 is measured from end 2.
  std::vector<double> folds2;
  if (sq1 && m.Hari_Rad2[1] == 0) folds2.push_back(E1 + G[5] + A[1] + G[6] + G[7]);
  if (sq2 && m.Hari_Rad2[4] == 0) folds2.push_back(m.Hari_DevLen2 - (E2 + G[13] + A[4] + G[14] + G[15]));
  const auto put2 = [&](std::vector<Hari_Side_Edge> line1, std::vector<Hari_Side_Edge> line2) {
    for (double at : folds2) {
      Fold_At(line1, at);
      Fold_At(line2, m.Hari_DevLen2 - at);
    }
    count2 = static_cast<int16_t>(line1.size());
    Hari_Put_Side(m, 2, line1, line2);
  };
  const double mid1 = G[6] + T[1] + G[7] + A[6] + G[8] + Rm;
  const double mid2 = G[16] + A[7] + G[15] + G[14];
  if (count2 == 1) {
    const std::string c1 = end_cut(E1, R1, F1), c2 = end_cut(E2, R4, F2);
    put2({{m.Hari_DevLen2, c1, c2}}, {{-m.Hari_DevLen2, c2, c1}});
  } else if (count2 == 2 && R1 > 0 && R4 == 0) {
    const double a = X1 + E1 + Rm + mid2 + T[4], b = G[13] + E2;
    put2({{a, N, V}, {b, V, N}}, {{-b, N, V}, {-a, V, N}});
  } else if (count2 == 2 && R1 == 0 && R4 > 0) {
    const double a = G[5] + E1, b = mid1 + X2;
    put2({{a, N, V}, {b, V, N}}, {{-b, N, V}, {-a, V, N}});
  } else if (count2 == 2 && R1 == 0 && R4 == 0 && !sq1 && sq2 && t == 1) {
    // The right-angled end's cut goes by its straight as its connection edge's corners do, as at end 1 in
    // the mirrored case below: none where C4 passes the joint's allowance.
    const std::string S2 = m.Hari_C4 <= m.Hari_SetuAllow2 ? K : N;
    const double a = X1 + Rm + mid2 + A[4], b = G[13] + E2;
    put2({{a, K, V}, {b, V, S2}}, {{-b, S2, V}, {-a, V, K}});
  } else if (count2 == 2 && R1 == 0 && R4 == 0 && sq1 && !sq2 && u == 1) {
    const std::string S = m.Hari_C1 <= m.Hari_SetuAllow1 ? K : N;
    const double a = G[5] + E1, b = mid1 + X2;
    put2({{a, S, V}, {b, V, K}}, {{-b, K, V}, {-a, V, S}});
  } else if (count2 == 2 && R1 == 0 && R4 == 0 && sq1 != sq2) {
    // The edge of its own lies at the other end than the two cases above take it: at the sloped side's
    // end, behind its end straight (N), or at the right-angled side's end beyond its corner straight. The
    // rest of the side is one edge, whose cut at the right-angled end goes by that end's straight as its
    // connection edge's corners do (none past the joint's allowance, else the base cut).
    if (u == 1) {
      const std::string S2 = m.Hari_C4 <= m.Hari_SetuAllow2 ? K : N;
      const double a = G[5] + E1, b = m.Hari_DevLen2 - a;
      put2({{a, N, V}, {b, V, S2}}, {{-b, S2, V}, {-a, V, N}});
    } else {
      const std::string S1 = m.Hari_C1 <= m.Hari_SetuAllow1 ? K : N;
      const double b = G[13] + E2, a = m.Hari_DevLen2 - b;
      put2({{a, S1, V}, {b, V, N}}, {{-b, N, V}, {-a, V, S1}});
    }
  } else if (count2 == 3) {
    const double a = G[5] + E1, b = mid1 + mid2 + T[4], c = G[13] + E2;
    const std::string w1 = we(1), w2 = we(2);
    put2({{a, N, V}, {b, w1, w2}, {c, V, N}}, {{-c, N, V}, {-b, w2, w1}, {-a, V, N}});
  } else {
    No_Case(sq1 ? Tenkai_Msg::Hari_Side2_Sharp_90 : Tenkai_Msg::Hari_Side2_Sharp_Not90);
  }
}

void Hari_EdgeTbl_Uchi(Hari_Module& m, int16_t side, int16_t& count1, int16_t& count2) {
  m.Hari_CutBase() = Hari_Base_Cut();
  const std::string &N = Tuma_Cut_None, &V = Tuma_Cut_V, K = m.Hari_CutBase();
  const double Rm = m.Hari_RunM;
  if (side == 1) {
    count1 = 3;
    Hari_Put_Side(m, 1, {{m.Hari_DevLen1a, N, V}, {Rm, V, V}, {m.Hari_DevLen1b, V, N}},
             {{-m.Hari_DevLen1b, N, V}, {-Rm, V, V}, {-m.Hari_DevLen1a, V, N}});
    return;
  }
  if (side != 2) return;
  const double S1 = m.Hari_Str[1], S2 = m.Hari_Str[2], D = m.Hari_DevLen2;
  if (S1 < 0 || S2 < 0) No_Case(Tenkai_Msg::Negative_End_Straight);
  const std::string K1 = m.Hari_F1 > 0 ? K : N, K2 = m.Hari_F2 > 0 ? K : N;
  if (S1 == 0 && S2 == 0) {
    count2 = 1;
    Hari_Put_Side(m, 2, {{D, K1, K2}}, {{-D, K2, K1}});
  } else if (S2 == 0) {
    count2 = 2;
    Hari_Put_Side(m, 2, {{S1, N, V}, {D - S1, V, K2}}, {{-(D - S1), K2, V}, {-S1, V, N}});
  } else if (S1 == 0) {
    count2 = 2;
    Hari_Put_Side(m, 2, {{D - S2, K1, V}, {S2, V, N}}, {{-S2, N, V}, {-(D - S2), V, K1}});
  } else {
    count2 = 3;
    Hari_Put_Side(m, 2, {{S1, N, V}, {D - S1 - S2, V, V}, {S2, V, N}}, {{-S2, N, V}, {-(D - S2 - S1), V, V}, {-S1, V, N}});
  }
}


void Reset_Beam_Wrap_Sides_State() {
  for (auto* t : {&HariRib1_Pt1, &HariRib1_Pt2, &HariRib2_Pt1, &HariRib2_Pt2}) t->assign(Hari_RibMax + 1, {});
}

}  // namespace mrx6
