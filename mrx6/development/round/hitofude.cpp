// The one-stroke strips (一筆書き) of the round elbow and the round S pipe: all pieces stacked on one
// straight strip, parted by shared cut strokes. Each cut line is the top of one piece and the bottom of
// the next, so every stroke is placed from the running sum of the piece lengths on the strip edge; the
// strokes run alternately left to right and right to left, each carried a run-out e past both cut lines
// of the strip's rectangle, and the rectangle is cut last. The elbow may also be split at 180° into two
// half-girth plates, each with its own strokes and rectangle, in the same part.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_hitofude {

// The flags of a stroke: the lead-in of the strip's first stroke, a cut curve's first and last move.
constexpr double Lead_In_First = 2048, Curve_First = 256, Curve_Last = 512;
// The per-piece tables hold this many pieces.
constexpr int Max_Pieces = 8;

struct Move {
  double dx = 0, dy = 0;
};
using Moves = std::vector<Move>;

int Rows() { return static_cast<int>(Maru_M.Maru_CutTable_A.size()) - 1; }

// Table rows as moves: gx and hy multiply the girth and the rise steps (−1 turns one back), rows 1..n.
Moves Rows_Of(const std::vector<Maru_CutRow>& t, double gx, double hy) {
  Moves out;
  for (int j = 1; j <= Rows(); ++j) out.push_back({gx * t[static_cast<std::size_t>(j)].GirthStep, hy * t[static_cast<std::size_t>(j)].HeightStep});
  return out;
}
// The same rows from row n down to row 1.
Moves Rows_Back(const std::vector<Maru_CutRow>& t, double gx, double hy) {
  Moves out = Rows_Of(t, gx, hy);
  return {out.rbegin(), out.rend()};
}
Moves Join(Moves a, const Moves& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A curve walked back from its end to its start: the moves in reverse order, each turned round.
Moves Reversed(const Moves& c) {
  Moves out;
  for (auto it = c.rbegin(); it != c.rend(); ++it) out.push_back({-it->dx, -it->dy});
  return out;
}

// One cut stroke: the baselines of its left and right end, the cut's moves in the stroke's direction,
// and the two seam lines beside it on the inner shape (the start point, the step d to and from the
// fold line, the line below the cut and the line back above it).
struct Stroke {
  double yL = 0, yR = 0;
  Moves cut;
  double kx = 0, ky = 0, d = 0;
  Moves drawn, back;
};

enum class Ribs : uint8_t { One_Plate, Split_1, Split_2 };

// One plate of a strip: the rectangle's width, the strip length, the strokes 1..P − 1 in order, the
// girth it carries, its marking lines and the part value its area goes into.
struct Plate {
  double W = 0, T = 0;
  std::vector<Stroke> strokes;
  double girth = 0;
  Ribs ribs = Ribs::One_Plate;
  bool fold_lines = false;
  int value = 1;
};

void Put(Tenkai_List& list, double& count, std::initializer_list<double> values) {
  Stream_Put(list, count, values);
}

void Marking(const Plate& pl) {
  const Maru_Module& m = Maru_M;
  const double G = m.G, T = pl.T;
  const bool both = m.US > 0 && m.UW > 0, left = m.US > 0 && m.UW == 0, right = m.US == 0 && m.UW > 0,
             none = m.US == 0 && m.UW == 0;
  const int16_t ms = Maru_Marking_Mode;
  if (pl.ribs == Ribs::One_Plate) {
    if (ms == 1 || (ms == 2 && none)) {
      Rib_Move(G, 0), Rib_Line(0, T);
    } else if (ms == 2 && both) {
      Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -T), Rib_Move(G, 0), Rib_Line(0, T);
    } else if (ms == 2 && left) {
      Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -T);
    } else if (ms == 2 && right) {
      Rib_Move(G, 0), Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -T);
    } else if (ms == 3 && both) {
      Rib_Line(0, T), Rib_Move(2 * G, 0), Rib_Line(0, -T);
    } else if (ms == 3 && left) {
      Rib_Line(0, T);
    } else if (ms == 3 && right) {
      Rib_Move(2 * G, 0), Rib_Line(0, T);
    }
    return;
  }
  // A split plate: the centre line of the whole girth is the split of plate 1; the joint lines stand at
  // each plate's girth ends.
  if (ms == 1) {
    if (pl.ribs == Ribs::Split_1) Rib_Move(G, 0), Rib_Line(0, T);
  } else if (ms == 2 || ms == 3) {
    if (both) {
      Rib_Line(0, T), Rib_Move(G, 0), Rib_Line(0, -T);
    } else if (left) {
      Rib_Line(0, T);
    } else if (right) {
      Rib_Move(G, 0), Rib_Line(0, T);
    }
  }
}

// One plate into the part: strokes and rectangle, the seam lines beside the strokes, the marking lines
// and the plate's sheet area.
void Lay_Plate(const Plate& pl, double P) {
  const Maru_Module& m = Maru_M;
  const double e = m.Fixed8, h = m.KW / 2;
  Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  for (std::size_t k = 0; k < pl.strokes.size(); ++k) {
    const Stroke& st = pl.strokes[k];
    const bool odd = k % 2 == 0;
    if (odd) {
      Put(Outline_List, Outline_Cnt, {Op::Start_Point, -(h + e), st.yL});
      Outline_Add(e + m.US + h, 0, k == 0 ? Lead_In_First : 0);
    } else {
      Put(Outline_List, Outline_Cnt, {Op::Start_Point, pl.W + e - h, st.yR});
      Outline_Add(-(e + m.UW + h), 0, 0);
    }
    for (std::size_t j = 0; j < st.cut.size(); ++j)
      Outline_Add(st.cut[j].dx, st.cut[j].dy, j == 0 ? Curve_First : (j + 1 == st.cut.size() ? Curve_Last : 0));
    if (odd) {
      Outline_Add(e + m.UW + h, 0, 0);
    } else {
      Outline_Add(-(e + m.US + h), 0, 0);
    }
  }
  Put(Outline_List, Outline_Cnt, {Op::Start_Point, -h, 0});
  Outline_Add(0, pl.T, 0);
  Outline_Add(pl.W, 0, 0);
  Outline_Add(0, -pl.T, 0);
  Outline_Add(-pl.W, 0, 0);
  Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Put(Kei_List, Kei_Cnt, {Op::Piece_Start});
  for (const Stroke& st : pl.strokes) {
    Put(Kei_List, Kei_Cnt, {Op::Start_Point, st.kx, st.ky});
    Kei_Move(st.d, 0);
    for (const Move& mv : st.drawn) Kei_Move(mv.dx, mv.dy);
    Kei_Move(st.d, 0);
    Kei_Line(0, m.HS + m.HW);
    for (const Move& mv : st.back) Kei_Move(mv.dx, mv.dy);
  }
  if (pl.fold_lines) {
    const double across = pl.W - m.US - m.UW;
    Put(Kei_List, Kei_Cnt, {Op::Start_Point, m.US - h, 0});
    Kei_Move(0, pl.T);
    Kei_Line(across, 0);
    Kei_Move(0, -pl.T);
    Kei_Line(-across, 0);
  }
  Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Rib_Ari = -1;
  Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, m.US - h, 0});
  Marking(pl);
  Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Kind_Now[static_cast<std::size_t>(8 + pl.value)] = (pl.T - P * m.KW) * (pl.girth + m.US + m.UW) / 1000000;
}

// The per-piece lengths on the strip edge and their running sums, the baselines of the strokes.
struct Lengths {
  std::vector<double> L0, L180, C0, C180;
  double T = 0;
};

Lengths Sums(std::vector<double> L0, std::vector<double> L180) {
  Lengths l;
  l.L0 = std::move(L0), l.L180 = std::move(L180);
  const std::size_t P = l.L0.size() - 1;
  l.C0.assign(P + 1, 0), l.C180.assign(P + 1, 0);
  for (std::size_t i = 1; i <= P; ++i) {
    l.C0[i] = l.C0[i - 1] + l.L0[i];
    l.C180[i] = l.C180[i - 1] + (l.L180.empty() ? 0 : l.L180[i]);
  }
  l.T = l.C0[P];
  return l;
}

// ---- the round elbow ---------------------------------------------------------------------------------

enum class Variant : uint8_t { V1A, V1B, V2A, V2B };

int Pieces() {
  const double P = std::nearbyint(Maru_M.P);
  // The elbow's frame admits 1 to 8 pieces; the tables below are made for no more.
  if (!(P >= 1 && P <= Max_Pieces)) throw Tenkai_Error(Tenkai_Msg::Maru_Pieces_Range, Tenkai_Shape, Maru_M.P);
  return static_cast<int>(P);
}

// Gore i shows the throat on the 0° edge when the strip starts with the throat and i is odd, or starts
// with the heel and i is even; the 180° edge shows the other side.
Lengths Erubo_Lengths(bool throat_first) {
  const Maru_Module& m = Maru_M;
  const int P = Pieces();
  std::vector<double> L0(static_cast<std::size_t>(P) + 1, 0), L180 = L0;
  for (int i = 1; i <= P; ++i) {
    const bool throat = throat_first ? i % 2 == 1 : i % 2 == 0;
    auto length = [&](bool t) {
      if (i == 1) return (t ? m.Lt : m.Lh) + m.S1 + m.HW + m.KW;
      if (i == P) return (t ? m.Lt : m.Lh) + m.S2 + m.HS + m.KW;
      return (t ? m.Lt2 : m.Lh2) + m.HS + m.HW + m.KW;
    };
    L0[static_cast<std::size_t>(i)] = length(throat);
    L180[static_cast<std::size_t>(i)] = length(!throat);
  }
  return Sums(L0, L180);
}

// Stroke i of a plate of the elbow. plate 0 is the whole strip, 1 and 2 the split halves.
Stroke Erubo_Stroke(Variant v, int plate, int i, const Lengths& l, double W) {
  const Maru_Module& m = Maru_M;
  const auto& A = m.Maru_CutTable_A;
  const auto& B = m.Maru_CutTable_B;
  const double h = m.KW / 2;
  const bool odd = i % 2 == 1;
  const auto ui = static_cast<std::size_t>(i);
  Stroke st;
  st.yL = plate == 2 ? l.C180[ui] : l.C0[ui];
  st.yR = plate == 1 ? l.C180[ui] : l.C0[ui];
  // Which half the plate's first table is: the throat-first strip starts rising (A), the heel-first
  // one falling (B); plate 2 starts at 180°, half a turn on.
  const bool rise = (v == Variant::V1A || v == Variant::V2A) != (plate == 2);
  const auto& first = rise ? A : B;
  const auto& second = rise ? B : A;
  if (odd) {
    st.cut = plate == 0 ? Join(Rows_Of(first, 1, 1), Rows_Of(second, 1, 1)) : Rows_Of(first, 1, 1);
    st.kx = m.US - h, st.ky = st.yL - m.HW, st.d = h;
    st.drawn = st.cut;
    st.back = Reversed(st.cut);
    return st;
  }
  // Right to left: 1A and the split plates walk the tables back with both steps turned, 1B keeps the
  // rises so that its even cuts bulge as its odd ones dip.
  if (v == Variant::V1B) {
    st.cut = Join(Rows_Of(A, -1, 1), Rows_Of(B, -1, 1));
    st.drawn = Join(Rows_Of(A, 1, 1), Rows_Of(B, 1, 1));
  } else if (plate == 0) {
    st.cut = Join(Rows_Of(A, -1, -1), Rows_Of(B, -1, -1));
    st.drawn = st.cut;
  } else {
    st.cut = Rows_Of(second, -1, -1);
    st.drawn = plate == 2 ? Rows_Of(second, 1, 1) : st.cut;
  }
  st.back = Reversed(st.drawn);
  // A line drawn from the left fold line steps onto the girth rightwards like the odd strokes' lines.
  const bool from_left = v == Variant::V1B || plate == 2;
  st.kx = from_left ? m.US - h : W - m.UW - h;
  st.ky = (from_left ? st.yL : st.yR) - m.HW;
  st.d = from_left ? h : -h;
  return st;
}

void Erubo_Hitofude(Variant v) {
  Maru_Module& m = Maru_M;
  // Only the strip that starts with the throat keeps the entry's run-out.
  if (v != Variant::V1A) m.Fixed8 = 4.0;
  const bool throat_first = v == Variant::V1A || v == Variant::V2A;
  const Lengths l = Erubo_Lengths(throat_first);
  const int P = Pieces();
  const bool split = v == Variant::V2A || v == Variant::V2B;
  for (int plate = split ? 1 : 0; plate <= (split ? 2 : 0); ++plate) {
    Plate pl;
    pl.W = split ? m.G + m.US + m.UW + m.KW / 2 : 2 * m.G + m.US + m.UW + m.KW;
    pl.T = l.T;
    pl.girth = split ? m.G : 2 * m.G;
    pl.ribs = plate == 0 ? Ribs::One_Plate : (plate == 1 ? Ribs::Split_1 : Ribs::Split_2);
    pl.value = plate == 2 ? 2 : 1;
    for (int i = 1; i < P; ++i) pl.strokes.push_back(Erubo_Stroke(v, plate, i, l, pl.W));
    Lay_Plate(pl, P);
  }
}

// ---- the round S pipe ----------------------------------------------------------------------------------

// A stroke has the AB shape (lowest on the strip edges) when the piece below it shows the throat of the
// stroke's own bend there.
bool SKan_AB(int P, int i) {
  if (i % 2 == 1) return i == 1 || (P == 7 && i == 3);
  return (P == 3 && i == 2) || (P == 5 && i == 4) || (P == 7 && (i == 4 || i == 6));
}

void SKan_Hitofude() {
  const Maru_Module& m = Maru_M;
  const Maru_SKan_Sizes& sk = m.SK;
  const double P = std::nearbyint(m.P);
  if (P != 3 && P != 5 && P != 7) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "ﾋﾟｰｽ数", m.P);
  const double HS = m.HS, HW = m.HW, KW = m.KW;
  std::vector<double> L0{0, HW + sk.E1t + KW};
  if (P == 3) {
    L0.push_back(HS + sk.M + HS + KW);
    L0.push_back(sk.E2h + HW + KW);
  } else {
    const double heel = m.Lh2 + HS + HW + KW, throat = m.Lt2 + HS + HW + KW, middle = HS + sk.M + HW + KW;
    if (P == 5) {
      L0.insert(L0.end(), {heel, middle, throat});
    } else {
      L0.insert(L0.end(), {heel, throat, middle, heel, throat});
    }
    L0.push_back(sk.E2h + HS + KW);
  }
  const Lengths l = Sums(L0, {});
  Plate pl;
  pl.W = 2 * m.G + m.US + m.UW + KW;
  pl.T = l.T;
  pl.girth = 2 * m.G;
  pl.fold_lines = true;
  const auto& A = m.Maru_CutTable_A;
  const auto& B = m.Maru_CutTable_B;
  const double h = KW / 2;
  for (int i = 1; i < static_cast<int>(P); ++i) {
    const bool ab = SKan_AB(static_cast<int>(P), i), odd = i % 2 == 1;
    const auto& first = ab ? A : B;
    const auto& second = ab ? B : A;
    Stroke st;
    st.yL = st.yR = l.C0[static_cast<std::size_t>(i)];
    const double g = odd ? 1 : -1;
    st.cut = Join(Rows_Of(first, g, 1), Rows_Of(second, g, 1));
    st.drawn = st.cut;
    if (odd) {
      st.kx = m.US - h, st.ky = st.yL - HW, st.d = h;
      st.back = Join(Rows_Back(first, -1, 1), Rows_Back(second, -1, 1));
    } else {
      // On three pieces the middle piece carries HS at both joints.
      st.kx = pl.W - m.UW - h, st.ky = st.yL - (P > 3 ? HW : HS), st.d = -h;
      st.back = Join(Rows_Of(first, 1, 1), Rows_Of(second, 1, 1));
    }
    pl.strokes.push_back(st);
  }
  Lay_Plate(pl, P);
}

}  // namespace maru_hitofude

void MaruErubo_Hitofude_1A() { maru_hitofude::Erubo_Hitofude(maru_hitofude::Variant::V1A); }
void MaruErubo_Hitofude_1B() { maru_hitofude::Erubo_Hitofude(maru_hitofude::Variant::V1B); }
void MaruErubo_Hitofude_2A() { maru_hitofude::Erubo_Hitofude(maru_hitofude::Variant::V2A); }
void MaruErubo_Hitofude_2B() { maru_hitofude::Erubo_Hitofude(maru_hitofude::Variant::V2B); }
void MaruSKan_Hitofude() { maru_hitofude::SKan_Hitofude(); }

}  // namespace mrx6
