#include "mrx6/development/core/beam_wrap_edges.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/beam_wrap_state.h"
#include "mrx6/entry/tenkai_setting_row.h"

namespace mrx6 {
namespace hari_edges_detail {

// Ear setting 2 or 3 gives the sloped cut and any other value the square one. Hari_Corner_Cuts and
// TumaIta_UKan choose Tuma_HazeCut by the same test, so the wrap plates and side plates agree only
// while these tests match.
std::string Base_Cut() { return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Hari_Cut_Slope : Hari_Cut_Square; }

// The cut kinds of ﾊﾘﾏｷ_R in the order they are tested; returns at the first negative size.
void R_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Hari_Cut_None, &S = Hari_Cut_Slope, B = m.Hari_CutBase();
  // Set before the first test, so these two kinds stand even when a negative size ends the routine
  // early.
  C[2] = C[3] = N;
  // A sharp bend of a sloped side, or of a square side with no straight beside it, takes the sloped cut.
  const auto bend = [&](double rad, double angle, double straight, std::string& cut) {
    // False means stop the whole routine: the cut passed in is left as it was, and no later kind
    // is set.
    if (rad < 0) return false;
    if (rad > 0) {
      cut = N;
    } else if (angle != 90) {
      cut = S;
    } else {
      if (straight < 0) return false;
      // With radius 0 and angle 90, a straight of 0 gives the sloped cut and a straight of 40
      // gives none.
      cut = straight == 0 ? S : N;
    }
    return true;
  };
  // The order of these calls decides what survives a negative size. If Hari_Rad[3] is -1, kind 6
  // is already set, while 7, 4, 8, 1 and 9 stay as they were cleared.
  if (!bend(m.Hari_Rad[2], m.Hari_S38, m.Hari_S32, C[6])) return;
  if (!bend(m.Hari_Rad[3], m.Hari_S39, m.Hari_S33, C[7])) return;
  // A drop whose bend at the end is sharp: the sloped cut behind an end straight, the base cut without.
  const auto end = [&](double F, double rad, double endStraight, std::string& cut) {
    if (F < 0) return false;
    // No drop settles the cut at once, so a negative radius or end straight at that end is not
    // looked at and does not stop the routine.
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
  if (!end(m.Hari_S9, m.Hari_Rad[4], m.Hari_S29, C[4])) return;
  C[8] = N;
  if (!end(m.Hari_S8, m.Hari_Rad[1], m.Hari_S28, C[1])) return;
  C[9] = N;
}

// One straight, Hari_Str[2], serves both drops. It is tested inside pair, so its sign matters only
// when a drop is above zero; kinds 2, 3, 6 and 7 are set whatever the sizes are.
void Uchi_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Hari_Cut_None, &S = Hari_Cut_Slope, B = m.Hari_CutBase();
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
      // A straight of 30 gives none for the first kind and the sloped cut for the second; a
      // straight of 0 gives both the base cut.
      a = N, b = S;
    } else {
      a = b = B;
    }
    return true;
  };
  if (!pair(m.Hari_S9, C[4], C[8])) return;
  pair(m.Hari_S8, C[1], C[9]);
}

// Each kind goes by the straight beside it: any length above zero needs no cut, zero takes the
// base cut. Kinds 6 to 9 are not set here and stay as Edge_CutKind_Clear2 left them.
void Ryo_Cuts(Hari_Module& m) {
  auto& C = m.Hari_EdgeCut;
  const std::string &N = Hari_Cut_None, B = m.Hari_CutBase();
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
  if (!drop(m.Hari_S9, m.Hari_Str[5], C[4])) return;
  drop(m.Hari_S8, m.Hari_Str[2], C[1]);
}

// One edge of a side plate: a length and its two cuts.
struct Edge {
  double len;
  std::string s, e;
};

// Writes one line of one side through the work record: DX 0, DY the signed length, straight corners and
// the running sum of DY.
void Put_Line(Hari_Module& m, int16_t side, int16_t line, const std::vector<Edge>& edges) {
  Hari_EdgeWorkRec& w = m.Hari_EdgeWork;
  w.Sum = 0;
  int16_t k = 0;
  for (const Edge& e : edges) {
    // Edges are numbered from 1, so slot 0 is left alone. Slots past the last edge keep their old
    // contents, so readers must go by the returned count.
    ++k;
    w.DX = 0;
    w.DY = e.len;
    w.Length = std::fabs(e.len);
    w.CutStart = e.s;
    w.CutEnd = e.e;
    w.AngleStart = w.AngleEnd = 180;
    // The sum keeps the sign of the lengths: edges 100 and 50 give 100 and 150, and the reversed
    // line gives -50 and -150.
    w.Sum += e.len;
    Hari_EdgeRec& r =
        Hari_Edge[static_cast<std::size_t>(side)][static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
    r.dx = w.DX;
    r.dy = w.DY;
    r.length = w.Length;
    r.Cut_S = w.CutStart;
    r.Cut_E = w.CutEnd;
    r.Ang_S = w.AngleStart;
    r.Ang_E = w.AngleEnd;
    r.LengthSum = w.Sum;
  }
}

// Line 1 from end 1 and line 2 from end 2; line 2's lengths are line 1's in reverse order, negated, its
// cuts as given.
void Put_Side(Hari_Module& m, int16_t side, const std::vector<Edge>& line1, const std::vector<Edge>& line2) {
  Put_Line(m, side, 1, line1);
  Put_Line(m, side, 2, line2);
}

// Line 2 as line 1 read backwards: reversed order, negated lengths, each edge's cuts swapped.
std::vector<Edge> Backwards(const std::vector<Edge>& line1) {
  std::vector<Edge> r;
  // The cuts swap because an edge's end becomes its start. Edges (100, none, V) and (50, V, none)
  // become (-50, none, V) and (-100, V, none).
  for (auto it = line1.rbegin(); it != line1.rend(); ++it) r.push_back({-it->len, it->e, it->s});
  return r;
}

// Sizes the side plate has no edge layout for, with the reason.
[[noreturn]] void No_Case(Tenkai_Msg why) {
  throw Tenkai_Error(why, Shape_Name);
}

}  // namespace hari_edges_detail

void Hari_CutKinds() {
  using namespace hari_edges_detail;
  Hari_Module& m = Hari_M;
  // Clearing comes first, so that a kind skipped by an early return does not keep the value of the
  // previous item.
  m.Edge_CutKind_Clear2();
  // The rule sets copy the base cut when they start, so it has to be stored before they are
  // called. A shape outside the three gets the base cut and nothing more.
  m.Hari_CutBase() = Base_Cut();
  if (Shape_Name == "ﾊﾘﾏｷ_R") {
    R_Cuts(m);
  } else if (Shape_Name == "ﾊﾘﾏｷ_内角") {
    Uchi_Cuts(m);
  } else if (Shape_Name == "ﾊﾘﾏｷ_両角") {
    Ryo_Cuts(m);
  }
}

// Side 1 splits at the inner bends, whose radii are R2 and R3; side 2 splits near the ends, where
// a drop meets a sharp bend.
void Hari_EdgeTbl_R(int16_t side, int16_t& count1, int16_t& count2) {
  using namespace hari_edges_detail;
  Hari_Module& m = Hari_M;
  // Set here as well, so the table does not depend on Hari_CutKinds having run.
  m.Hari_CutBase() = Base_Cut();
  const std::string &N = Hari_Cut_None, &V = Hari_Cut_V, &Q = Hari_Cut_Square, K = m.Hari_CutBase();
  const auto& A = m.Hari_ArcLen;
  const auto& G = m.Hari_Gap;
  const auto& T = m.Hari_Tan;
  const double E1 = m.Hari_EndCut1, E2 = m.Hari_EndCut2, X1 = m.Hari_Extra1, X2 = m.Hari_Extra2, Rm = m.Hari_RunM;
  const double F1 = m.Hari_S8, F2 = m.Hari_S9, R1 = m.Hari_S16, R2 = m.Hari_S17, R3 = m.Hari_S18, R4 = m.Hari_S19;
  const bool sq1 = m.Hari_S38 == 90, sq2 = m.Hari_S39 == 90;
  // With negative values refused here, a radius, drop or end straight that fails a later test for
  // above zero is exactly zero.
  for (double v : {F1, F2, R1, R2, R3, R4, E1, E2}) {
    if (v < 0) No_Case(Tenkai_Msg::Negative_Drop_Radius_Straight);
  }

  if (side == 1) {
    std::vector<Edge> l1;
    if (R2 > 0 && R3 > 0) {
      // Both bends are round, so no notch is needed and the whole developed length is one edge.
      l1 = {{m.Hari_DevLen1, N, N}};
    } else if (R2 > 0) {
      // Only the bend of R3 is sharp. The arc A[2] and the run Rm both join the first edge, up to
      // the single notch.
      l1 = {{A[5] + E1 + G[1] + G[2] + A[2] + G[3] + G[4] + Rm, N, V},
            {G[9] + T[3] + G[10] + A[8] + G[11] + G[12] + E2, V, N}};
    } else if (R3 > 0) {
      l1 = {{A[5] + E1 + G[1] + G[2] + T[2] + G[3] + G[4], N, V},
            {A[3] + Rm + G[9] + G[10] + A[8] + G[11] + G[12] + E2, V, N}};
    } else {
      // With both bends sharp, the run Rm becomes an edge of its own between two notches.
      l1 = {{A[5] + E1 + G[1] + G[2] + T[2] + G[3], N, V},
            {Rm + G[4] + G[10], V, V},
            {G[9] + T[3] + A[8] + G[11] + G[12] + E2, V, N}};
    }
    count1 = static_cast<int16_t>(l1.size());
    Put_Side(m, 1, l1, Backwards(l1));
    return;
  }
  if (side != 2) return;

  // An end adds an edge only if its drop is above zero, its bend is sharp, and there is some
  // length before that bend: an end straight, or on a 90 degree end a positive gap. With F1 = 50,
  // R1 = 0 and E1 = 20, u is 1; if t is 0, count2 is 2.
  const int u = F1 > 0 && R1 == 0 && (E1 > 0 || (sq1 && G[5] > 0)) ? 1 : 0;
  const int t = F2 > 0 && R4 == 0 && (E2 > 0 || (sq2 && G[13] > 0)) ? 1 : 0;
  count2 = static_cast<int16_t>(1 + u + t);
  // The cut of a one-edge plate at an end: none behind an end straight or a radius, the base cut at a
  // sharp bend of a drop.
  const auto end_cut = [&](double ec, double r, double f) { return ec > 0 || r > 0 || f == 0 ? N : K; };
  // At a notch next to an end too short for the seam's ear, the square cut.
  const auto we = [&](int e) -> std::string {
    // The flag -1 also makes TumaIta_Harimaki draw the plate 2 edge next to that end as a plain
    // edge, so the two uses belong together.
    const int16_t flag = Corner_RightCut_W[static_cast<std::size_t>(e)];
    if (flag == 0) return V;
    if (flag == -1) return Q;
    // Any other flag takes the start cut still held in the work record. The result therefore
    // depends on what was written there last, and w1 and w2 must be read before Put_Side
    // overwrites it.
    return m.Hari_EdgeWork.CutStart;
  };
  // Rm is counted in mid1 and not in mid2. Layouts built on mid2 alone add Rm themselves, and the
  // three-edge layout, which uses both, gets it once.
  const double mid1 = G[6] + T[1] + G[7] + A[6] + G[8] + Rm;
  const double mid2 = G[16] + A[7] + G[15] + G[14];
  if (count2 == 1) {
    const std::string c1 = end_cut(E1, R1, F1), c2 = end_cut(E2, R4, F2);
    Put_Side(m, 2, {{m.Hari_DevLen2, c1, c2}}, {{-m.Hari_DevLen2, c2, c1}});
  } else if (count2 == 2 && R1 > 0 && R4 == 0) {
    const double a = X1 + E1 + Rm + mid2 + T[4], b = G[13] + E2;
    Put_Side(m, 2, {{a, N, V}, {b, V, N}}, {{-b, N, V}, {-a, V, N}});
  } else if (count2 == 2 && R1 == 0 && R4 > 0) {
    const double a = G[5] + E1, b = mid1 + X2;
    Put_Side(m, 2, {{a, N, V}, {b, V, N}}, {{-b, N, V}, {-a, V, N}});
  } else if (count2 == 2 && R1 == 0 && R4 == 0 && !sq1 && sq2) {
    const double a = X1 + Rm + mid2 + A[4], b = G[13] + E2;
    Put_Side(m, 2, {{a, K, V}, {b, V, K}}, {{-b, K, V}, {-a, V, K}});
  } else if (count2 == 2 && R1 == 0 && R4 == 0 && sq1 && !sq2) {
    // A straight equal to the allowance still counts as short and takes the base cut; only a
    // longer one goes without.
    const std::string S = m.Hari_S31 <= m.Hari_SetuAllow1 ? K : N;
    const double a = G[5] + E1, b = mid1 + X2;
    Put_Side(m, 2, {{a, S, V}, {b, V, K}}, {{-b, K, V}, {-a, V, S}});
  } else if (count2 == 3) {
    const double a = G[5] + E1, b = mid1 + mid2 + T[4], c = G[13] + E2;
    const std::string w1 = we(1), w2 = we(2);
    Put_Side(m, 2, {{a, N, V}, {b, w1, w2}, {c, V, N}}, {{-c, N, V}, {-b, w2, w1}, {-a, V, N}});
  } else {
    // What reaches this point is a count of 2 with both radii zero and the two ends either both at
    // 90 degrees or both not, so testing sq1 alone is enough to pick the message.
    No_Case(sq1 ? Tenkai_Msg::Hari_Side2_Sharp_90 : Tenkai_Msg::Hari_Side2_Sharp_Not90);
  }
}

// Side 1 has a fixed layout of three edges with the run Rm in the middle. Side 2 cuts the end
// straights off the developed length, so the number of edges follows from which straights are
// above zero.
void Hari_EdgeTbl_Uchi(int16_t side, int16_t& count1, int16_t& count2) {
  using namespace hari_edges_detail;
  Hari_Module& m = Hari_M;
  m.Hari_CutBase() = Base_Cut();
  const std::string &N = Hari_Cut_None, &V = Hari_Cut_V, K = m.Hari_CutBase();
  const double Rm = m.Hari_RunM;
  if (side == 1) {
    count1 = 3;
    Put_Side(m, 1, {{m.Hari_DevLen1a, N, V}, {Rm, V, V}, {m.Hari_DevLen1b, V, N}},
             {{-m.Hari_DevLen1b, N, V}, {-Rm, V, V}, {-m.Hari_DevLen1a, V, N}});
    return;
  }
  if (side != 2) return;
  const double S1 = m.Hari_Str[1], S2 = m.Hari_Str[2], D = m.Hari_DevLen2;
  if (S1 < 0 || S2 < 0) No_Case(Tenkai_Msg::Negative_End_Straight);
  // An outer corner takes the base cut only where its drop is above zero, and this matters only at
  // an end without a straight, since a straight end edge starts uncut.
  const std::string K1 = m.Hari_S8 > 0 ? K : N, K2 = m.Hari_S9 > 0 ? K : N;
  if (S1 == 0 && S2 == 0) {
    count2 = 1;
    Put_Side(m, 2, {{D, K1, K2}}, {{-D, K2, K1}});
  } else if (S2 == 0) {
    count2 = 2;
    Put_Side(m, 2, {{S1, N, V}, {D - S1, V, K2}}, {{-(D - S1), K2, V}, {-S1, V, N}});
  } else if (S1 == 0) {
    count2 = 2;
    Put_Side(m, 2, {{D - S2, K1, V}, {S2, V, N}}, {{-S2, N, V}, {-(D - S2), V, K1}});
  } else {
    count2 = 3;
    Put_Side(m, 2, {{S1, N, V}, {D - S1 - S2, V, V}, {S2, V, N}}, {{-S2, N, V}, {-(D - S2 - S1), V, V}, {-S1, V, N}});
  }
}

void UKan_EdgeTbl(int16_t side, int16_t& count1, int16_t& count2) {
  using namespace hari_edges_detail;
  Hari_Module& m = Hari_M;
  m.Hari_CutBase() = Base_Cut();
  const std::string &N = Hari_Cut_None, &V = Hari_Cut_V, B = m.Hari_CutBase();
  const auto& A = m.Hari_ArcLen;
  const auto& G = m.Hari_Gap;
  const auto& U = m.UKan_Work;
  const double s12 = m.Hari_S12;
  const auto no_u = [](Tenkai_Msg why) { throw Tenkai_Error(why, Shape_Name); };

  if (side == 1) {
    const double R1 = m.Hari_S16, R3 = m.Hari_S18, D = m.Hari_DevLen1;
    if (R1 < 0 || R3 < 0) no_u(Tenkai_Msg::Negative_Inner_Radius);
    std::vector<Edge> l1, l2;
    // On this side a radius of exactly 1 is a mark and not a size: it stands for the formed corner
    // at which TumaIta_UKan cuts plate 1. Above 1 the turn is an arc and needs no notch; 0 is a
    // sharp turn with a notch.
    if (R1 > 1 && R3 > 1) {
      l1 = {{D, N, N}}, l2 = {{-D, N, N}};
    } else if (R1 > 1 && R3 == 0) {
      const double a = A[1] + G[5] + G[6] + s12 + G[9];
      l1 = {{a, N, V}, {G[10], V, N}}, l2 = {{-G[10], N, V}, {-(G[9] + s12 + G[6] + A[1] + G[5]), V, N}};
    } else if (R1 > 1 && R3 == 1) {
      // At a corner marked 1 the length comes from UKan_Work, and the outer end of that edge takes
      // the base cut instead of none.
      l1 = {{A[1] + G[5] + G[6] + s12, N, V}, {U[11], V, B}};
      l2 = {{-U[11], B, V}, {-(G[6] + s12 + A[1] + G[5]), V, N}};
    } else if (R1 == 0 && R3 > 1) {
      l1 = {{G[5], N, V}, {G[6] + s12 + G[9] + A[3] + G[10], V, N}};
      l2 = {{-(G[10] + A[3] + G[9] + s12 + G[6]), N, V}, {-G[5], V, N}};
    } else if (R1 == 1 && R3 > 1) {
      l1 = {{U[14], B, V}, {G[9] + s12 + A[3] + G[10], V, N}};
      l2 = {{-(G[10] + A[3] + G[9] + s12), N, V}, {-U[14], V, B}};
    } else if (R1 == 0 && R3 == 0) {
      l1 = {{G[5], N, V}, {G[6] + s12 + G[9], V, V}, {G[10], V, N}};
      l2 = {{-G[10], N, V}, {-(G[9] + s12 + G[6]), V, V}, {-(U[14] + G[5]), V, N}};
    } else if (R1 == 1 && R3 == 1 && s12 > 0) {
      l1 = {{U[14], B, V}, {G[6] + s12 + G[9], V, V}, {U[11], V, B}};
      l2 = {{-U[11], B, V}, {-(G[9] + s12 + G[6]), V, V}, {-(U[14] + G[5]), V, B}};
    } else if (R1 == 1 && R3 == 1 && s12 == 0) {
      // With no middle length the two notches fall together, so the middle edge is dropped and two
      // edges meet at one notch.
      l1 = {{U[14], B, V}, {U[11], V, B}}, l2 = {{-U[11], B, V}, {-U[14], V, B}};
    } else if (R1 == 1 && R3 == 1) {
      no_u(Tenkai_Msg::UKan_Middle_Negative);
    } else {
      // Reached by a 0 paired with a 1, and by any radius between 0 and 1; the radii are passed
      // along for the message.
      throw Tenkai_Error(Tenkai_Msg::UKan_Inner_Radii, Shape_Name, R1, R3);
    }
    count1 = static_cast<int16_t>(l1.size());
    // Both sides write this same element, so it holds the count of whichever side was built last.
    m.Hari_PlateOut[1] = count1;
    Put_Side(m, 1, l1, l2);
    return;
  }
  if (side != 2) return;
  const double R2 = m.Hari_S17, R4 = m.Hari_S19, D = m.Hari_DevLen2;
  if (R2 < 0 || R4 < 0) no_u(Tenkai_Msg::Negative_Outer_Radius);
  std::vector<Edge> l1, l2;
  // Here any radius above zero is an arc, including 1, which has no special meaning on the outer
  // edge.
  if (R2 > 0 && R4 > 0) {
    l1 = {{D, N, N}}, l2 = {{-D, N, N}};
  } else if (R2 > 0) {
    l1 = {{A[2] + G[3] + G[4] + s12 + G[14], N, V}, {G[13], V, N}};
    l2 = {{-G[13], N, V}, {-(G[14] + s12 + G[3] + A[2] + G[4]), V, N}};
  } else if (R4 > 0) {
    l1 = {{G[4], N, V}, {G[3] + s12 + G[14] + A[4] + G[13], V, N}};
    l2 = {{-(A[4] + G[13] + G[14] + s12 + G[3]), N, V}, {-G[4], V, N}};
  } else {
    l1 = {{G[4], N, V}, {G[3] + s12 + G[14], V, V}, {G[13], V, N}};
    l2 = {{-G[13], N, V}, {-(G[14] + s12 + G[3]), V, V}, {-G[4], V, N}};
  }
  count2 = static_cast<int16_t>(l1.size());
  m.Hari_PlateOut[1] = count2;
  Put_Side(m, 2, l1, l2);
}

}  // namespace mrx6
