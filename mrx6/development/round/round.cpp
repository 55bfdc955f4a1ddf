#include "mrx6/development/round/round.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Maru_Module Maru_M;

// The working parts of the round layouts. A named namespace, not an anonymous one: the library is built
// in unity batches, and these short names must not meet another family's.
namespace maru_m {

// Upper limits of the diameter bands of the arc-division rows 1 to 9; a larger diameter takes row 10.
// Fixed numbers: the rows' 最大サイズ is shown in the settings dialog only.
constexpr double kBandLimits[] = {15, 50, 100, 300, 500, 700, 900, 1200, 1500};

// The outline flags of a cut curve and of the straight long edges.
constexpr double Curve_First = 256, Curve_Last = 512, Long_Edge = 3072;

// VB's rounding of a Double to a whole number (halves to the even neighbour) without its overflow.
double Whole(double v) { return std::nearbyint(v); }

int Rows() { return static_cast<int>(Maru_M.Maru_CutTable_A.size()) - 1; }

struct Move {
  double dx = 0, dy = 0, flags = 0;
};
using Moves = std::vector<Move>;

const Maru_CutRow& A(int i) { return Maru_M.Maru_CutTable_A[static_cast<std::size_t>(i)]; }
const Maru_CutRow& B(int j) { return Maru_M.Maru_CutTable_B[static_cast<std::size_t>(j)]; }
Move Forward(const Maru_CutRow& r) { return {r.GirthStep, r.HeightStep, 0}; }

// The cut curves over the girth 2G, left edge to right edge. A peak curve (A rows, then B rows) rises to
// the heel at the middle: the cut of a piece whose seam is on the throat. A dip curve (B rows, then A
// rows) falls to the throat at the middle: a piece whose seam is on the heel. With the centre notch the
// two moves beside the middle are shortened by cw along their own slope and a V of width 2·cw and depth
// CVH points into the piece between them, so that each half is a curve run of its own.
// The S pipe's two bends turn opposite ways, so its cuts are named by their shape at the strip edges:
// AB (A rows, then B rows) lowest there and highest at the middle, BA the other way round. Its lower
// cuts run right to left in the same table order with the rises kept, and the centre notch shortens
// both moves beside the middle with the same signs whatever the form.
enum class Curve : uint8_t { Straight, Peak, Dip, Side, AB, BA };

Moves Peak_Or_Dip(bool peak, bool notch) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  Moves out;
  for (int i = 1; i <= n; ++i) out.push_back(Forward(peak ? A(i) : B(i)));
  for (int j = 1; j <= n; ++j) out.push_back(Forward(peak ? B(j) : A(j)));
  out.front().flags = Curve_First;
  out.back().flags = Curve_Last;
  if (notch) {
    // The rising move shortens by ch, the falling one rises by ch less.
    Move& in = out[static_cast<std::size_t>(n - 1)];
    Move& back = out[static_cast<std::size_t>(n)];
    in = {in.dx - m.cw, in.dy + (peak ? -m.ch : m.ch), Curve_Last};
    back = {back.dx - m.cw, back.dy + (peak ? m.ch : -m.ch), Curve_First};
    out.insert(out.begin() + n, {Move{m.cw, -m.CVH, 0}, Move{m.cw, m.CVH, 0}});
  }
  return out;
}

// The side-seam cut, opened at the side line: A rows N/4 + 1..n (side to heel), B rows (heel to throat),
// A rows 1..N/4 (throat to the other side), two curve runs.
Moves Side_Upper(bool notch) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  const int q = vb::CInt(m.N4);
  Moves out;
  for (int i = q + 1; i <= n; ++i) out.push_back({A(i).GirthStep, A(i).HeightStep, i == q + 1 ? Curve_First : 0});
  const std::size_t heel = out.size();
  for (int j = 1; j <= n; ++j) out.push_back({B(j).GirthStep, B(j).HeightStep, j == n ? Curve_Last : 0});
  for (int i = 1; i <= q; ++i) out.push_back({A(i).GirthStep, A(i).HeightStep, i == 1 ? Curve_First : (i == q ? Curve_Last : 0)});
  if (notch && heel > 0) {
    // The first move of the pattern keeps its run's start flag even where it is also the move into the
    // heel (a quarter of one arc).
    Move& in = out[heel - 1];
    Move& back = out[heel];
    in = {in.dx - m.cw, in.dy - m.ch, heel - 1 == 0 ? Curve_First : Curve_Last};
    back = {back.dx - m.cw, back.dy + m.ch, Curve_First};
    out.insert(out.begin() + static_cast<long>(heel), {Move{m.cw, -m.CVH, 0}, Move{m.cw, m.CVH, 0}});
  }
  return out;
}

// The side-seam lower cut, right edge to left: the girth steps turned back and the rises kept, so the
// cut bulges down at the heel as far as the upper cut of the piece below bulges up there. With the notch
// the two moves beside the heel are shortened along their own slope like those of the upper cut, so the
// joint's two edges carry the same notch.
Moves Side_Lower(bool notch) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  const int q = vb::CInt(m.N4);
  Moves out;
  for (int i = q; i >= 1; --i)
    out.push_back({-A(i).GirthStep, A(i).HeightStep, i == q ? Curve_First : (i == 1 ? Curve_Last : 0)});
  for (int j = n; j >= 1; --j) out.push_back({-B(j).GirthStep, B(j).HeightStep, j == n ? Curve_First : 0});
  const std::size_t heel = out.size();
  for (int i = n; i >= q + 1; --i)
    out.push_back({-A(i).GirthStep, A(i).HeightStep, i == q + 1 && i != n ? Curve_Last : 0});
  if (notch && heel < out.size()) {
    Move& in = out[heel - 1];
    Move& back = out[heel];
    in = {in.dx + m.cw, in.dy + m.ch, Curve_Last};
    back = {back.dx + m.cw, back.dy - m.ch, Curve_First};
    out.insert(out.begin() + static_cast<long>(heel), {Move{-m.cw, m.CVH, 0}, Move{-m.cw, -m.CVH, 0}});
  }
  return out;
}

Moves S_Form(bool ab, bool lower, bool notch) {
  const Maru_Module& m = Maru_M;
  const int n = Rows();
  const double sg = lower ? -1 : 1;
  Moves out;
  for (int i = 1; i <= n; ++i) out.push_back({sg * (ab ? A(i) : B(i)).GirthStep, (ab ? A(i) : B(i)).HeightStep, 0});
  for (int j = 1; j <= n; ++j) out.push_back({sg * (ab ? B(j) : A(j)).GirthStep, (ab ? B(j) : A(j)).HeightStep, 0});
  out.front().flags = Curve_First;
  out.back().flags = Curve_Last;
  if (notch) {
    const Maru_CutRow& last = ab ? A(n) : B(n);
    const Maru_CutRow& first = ab ? B(1) : A(1);
    Move& in = out[static_cast<std::size_t>(n - 1)];
    Move& back = out[static_cast<std::size_t>(n)];
    in = {sg * (last.GirthStep - m.cw), last.HeightStep - m.ch, Curve_Last};
    back = {sg * (first.GirthStep - m.cw), first.HeightStep + m.ch, Curve_First};
    out.insert(out.begin() + n, {Move{sg * m.cw, -sg * m.CVH, 0}, Move{sg * m.cw, sg * m.CVH, 0}});
  }
  return out;
}

Moves Upper(Curve c, bool notch) {
  if (c == Curve::AB || c == Curve::BA) return S_Form(c == Curve::AB, false, notch);
  return c == Curve::Side ? Side_Upper(notch) : Peak_Or_Dip(c == Curve::Peak, notch);
}

// The lower cut: the upper cut of its kind turned half a turn (every move negated, its flags kept), the
// side-seam cut its own way.
Moves Lower(Curve c, bool notch) {
  if (c == Curve::Side) return Side_Lower(notch);
  if (c == Curve::AB || c == Curve::BA) return S_Form(c == Curve::AB, true, notch);
  Moves out = Peak_Or_Dip(c == Curve::Peak, notch);
  for (Move& mv : out) mv = {-mv.dx, -mv.dy, mv.flags};
  return out;
}

// One piece of an arrangement: the straight long edges' height, the cut at each end (Straight for the
// straight ends), the straight lengths of the inner shape, where the marking lines run, and the piece's
// distance from the one before.
struct Piece_Plan {
  double Hl = 0;
  Curve upper = Curve::Straight, lower = Curve::Straight;
  double Lk = 0, Lk2 = 0;  // the inner shape's half and whole seam-line length beside the cut
  double xc = 0, xr = 0;   // centre line from the left joint line, right joint line from the centre line
  double yb = 0, Lm = 0;   // foot of the centre line and its drawn length
  double tm = 0, tm_back = 0, bm = 0;  // top of the left joint line to the centre line's top (and back), its foot to the right one's
  double OffsetY = 0;
  // The S pipe's pieces: the centre line's top, drawn downward on the last piece; the piece's kind (0
  // for the elbows), the foot of its body on the strip edges and the body's length there.
  double yt = 0;
  bool centre_down = false;
  int s_kind = 0;
  double y0 = 0, Ln = 0;
};

struct Arrangement {
  const char* ShapeName;
  bool beta_from_B;  // the notch's slope taken from B row n (its magnitude) instead of A row n
  Piece_Plan (*plan)(int k, int P);
};

enum class Kind : uint8_t { First, Middle, Last };
Kind Kind_Of(int k, int P) { return k == 1 ? Kind::First : (k < P ? Kind::Middle : Kind::Last); }

double Heel_Height() { return A(Rows()).Height; }

// The centre line as its two ends give it: drawn from yb to yt, the moves between lines from the same ends.
void Ends(Piece_Plan& p, double yb, double yt) {
  p.yb = yb;
  p.yt = yt;
  p.Lm = yt - yb;
  p.tm = yt - p.Hl;
  p.tm_back = -p.tm;
  p.bm = -yb;
}
// The centre line as the inner-outer layouts give it: its foot, length and the two rises.
void Centre(Piece_Plan& p, double yb, double lm, double tm, double bm) {
  p.yb = yb;
  p.Lm = lm;
  p.tm = tm;
  p.tm_back = -tm;
  p.bm = bm;
}

// Every ring with its seam at the same place: the long edges are that seam line, the cut of a first or
// middle piece bulges by `bulge` above its edge at the centre line (negative: dips), and the lower cut of
// the next piece bulges as far towards it. The pieces stand apart by the throat or heel lengths of the
// seam's distances, a gap of 7 on the 2·h_n the two cuts bulge towards each other.
struct Ring_Seam {
  double half, whole;  // the seam line's length beside a cut: half and whole gore
  Curve curve;
  double bulge;
  double xc, xr;           // centre line from the left joint line, right joint line from it
  double off_half, off_whole;  // the lengths the distances between pieces are built from
  bool throat_centre_line;     // the centre line drawn as long as the throat (the heel-seam ring)
};

Piece_Plan Plan_Ring(int k, int P, const Ring_Seam& r) {
  const Maru_Module& m = Maru_M;
  const double h = Heel_Height();
  Piece_Plan p;
  p.Lk = r.half, p.Lk2 = r.whole, p.xc = r.xc, p.xr = r.xr;
  switch (Kind_Of(k, P)) {
    case Kind::First:
      p.Hl = r.half + m.S1 + m.HW, p.upper = r.curve;
      Ends(p, 0, p.Hl + r.bulge);
      if (r.throat_centre_line) p.Lm = m.HW + m.Lt + m.S1;
      break;
    case Kind::Middle:
      p.Hl = m.HS + r.whole + m.HW, p.upper = p.lower = r.curve;
      Ends(p, -r.bulge, p.Hl + r.bulge);
      if (r.throat_centre_line) p.Lm = m.HS + m.HW + m.Lt2;
      break;
    case Kind::Last:
      p.Hl = m.HS + r.half + m.S2, p.lower = r.curve;
      Ends(p, -r.bulge, p.Hl);
      if (r.throat_centre_line) p.Lm = m.HS + m.Lt + m.S2;
      break;
  }
  p.OffsetY = k == 1 ? 0 : (k == 2 ? 2 * h + r.off_half + m.S1 + m.HW + 7 : 2 * h + r.off_whole + m.HW + m.HS + 7);
  return p;
}

// The seam on the throat.
Piece_Plan Plan_Uchi(int k, int P) {
  const Maru_Module& m = Maru_M;
  return Plan_Ring(k, P, {m.Lt, m.Lt2, Curve::Peak, Heel_Height(), m.G, m.G, m.Lt, m.Lt2, false});
}
// The seam on the heel: the inner-seam pattern opened along the heel line, the throat at the centre.
Piece_Plan Plan_Soto(int k, int P) {
  const Maru_Module& m = Maru_M;
  return Plan_Ring(k, P, {m.Lh, m.Lh2, Curve::Dip, -Heel_Height(), m.G, m.G, m.Lh, m.Lh2, true});
}
// The seam on the side, a quarter turn from throat and heel: the heel line at G/2, the throat at 3G/2,
// the cut rising Lh − Lc from the side to the heel. The pieces keep the inner-seam distances.
Piece_Plan Plan_Yoko(int k, int P) {
  const Maru_Module& m = Maru_M;
  return Plan_Ring(k, P, {m.Lc, m.Lc2, Curve::Side, m.Lh - m.Lc, m.G / 2, 3 * m.G / 2, m.Lt, m.Lt2, false});
}

// The seam alternating between throat and heel from piece to piece, so that the two edges of a joint
// have the same cut and the pieces follow one another like the gores of a strip. Layout A starts on the
// throat, layout B on the heel and ends on the throat.
Piece_Plan Plan_Alternating(int k, int P, bool first_on_throat) {
  const Maru_Module& m = Maru_M;
  const double h = Heel_Height();
  auto on_throat = [&](int j) { return j == 1 ? first_on_throat : (first_on_throat ? j % 2 == 1 : j % 2 == 0 || j == P); };
  const bool throat = on_throat(k);
  Piece_Plan p;
  p.xc = p.xr = m.G;
  switch (Kind_Of(k, P)) {
    case Kind::First:
      if (throat) {
        p.Hl = m.HW + m.Lt + m.S1, p.upper = Curve::Peak, p.Lk = m.Lt;
        Centre(p, 0, h + m.HW + m.Lt + m.S1, h, 0);
      } else {
        p.Hl = m.HW + m.Lh + m.S1, p.upper = Curve::Dip, p.Lk = m.Lh;
        Centre(p, 0, m.HW + m.Lt + m.S1, -h, 0);
        p.tm_back = m.Lh - m.Lt;
      }
      break;
    case Kind::Middle:
      if (throat) {
        p.Hl = m.HS + m.HW + m.Lt2, p.upper = p.lower = Curve::Peak, p.Lk2 = m.Lt2;
        Centre(p, -h, m.HS + m.HW + m.Lh2, h, h);
      } else {
        p.Hl = m.HS + m.HW + m.Lh2, p.upper = p.lower = Curve::Dip, p.Lk2 = m.Lh2;
        Centre(p, h, m.HS + m.HW + m.Lt2, -h, -h);
      }
      break;
    case Kind::Last:
      if (throat) {
        p.Hl = m.HS + m.Lt + m.S2, p.lower = Curve::Peak, p.Lk = m.Lt;
        Centre(p, -h, h + m.HS + m.Lt + m.S2, 0, h);
      } else {
        p.Hl = m.HS + m.Lh + m.S2, p.lower = Curve::Dip, p.Lk = m.Lh;
        Centre(p, h, m.HS + m.Lt + m.S2, 0, -h);
      }
      break;
  }
  // Each distance is the height of the previous piece's upper cut at the centre line, plus 7.
  if (k == 1) {
    p.OffsetY = 0;
  } else if (k == 2) {
    p.OffsetY = first_on_throat ? m.HW + m.Lt + m.S1 + 7 : m.HW + m.Lh + m.S1 - h + 7;
  } else {
    p.OffsetY = on_throat(k - 1) && k < P ? m.HS + m.HW + m.Lt2 + h + 7 : m.HS + m.HW + m.Lh2 - h + 7;
  }
  return p;
}

Piece_Plan Plan_Naigai_A(int k, int P) { return Plan_Alternating(k, P, true); }
Piece_Plan Plan_Naigai_B(int k, int P) { return Plan_Alternating(k, P, false); }

// The S pipe's pieces, seam alternating between the throat of the first bend (odd pieces) and its heel
// (even pieces). A gore of either bend shows the heel or the throat of its own bend at the seam; the
// middle piece, whose cuts belong to different bends, is as long on every line.
enum SKind : int { End1 = 1, Heel_Gore, Throat_Gore, Middle, EndP };

SKind SKan_Kind(int k, int P) {
  if (k == 1) return End1;
  if (k == P) return EndP;
  if (2 * k == P + 1) return Middle;
  // Counted from the nearer end, the second piece shows the heel at its seam, the third the throat.
  const int from_end = k < (P + 1) / 2 ? k : P + 1 - k;
  return from_end == 2 ? (k < (P + 1) / 2 ? Heel_Gore : Throat_Gore) : (k < (P + 1) / 2 ? Throat_Gore : Heel_Gore);
}

Piece_Plan Plan_SKan(int k, int P) {
  const Maru_Module& m = Maru_M;
  const Maru_SKan_Sizes& sk = m.SK;
  const double h = Heel_Height();
  Piece_Plan p;
  p.xc = p.xr = m.G;
  p.s_kind = SKan_Kind(k, P);
  switch (p.s_kind) {
    case End1:
      p.Hl = m.HW + sk.E1t, p.upper = Curve::AB, p.y0 = 0, p.Ln = sk.E1t;
      Ends(p, 0, p.Hl + h);
      break;
    case Heel_Gore:
      p.Hl = m.Lh2 + m.HS + m.HW, p.upper = Curve::BA, p.lower = Curve::AB, p.y0 = m.HS, p.Ln = m.Lh2;
      Ends(p, h, p.Hl - h);
      break;
    case Throat_Gore:
      p.Hl = m.Lt2 + m.HS + m.HW, p.upper = Curve::AB, p.lower = Curve::BA, p.y0 = m.HS, p.Ln = m.Lt2;
      Ends(p, -h, p.Hl + h);
      break;
    case Middle: {
      const bool ab = P != 5;
      p.Hl = sk.M + m.HS + (P == 3 ? m.HS : m.HW), p.upper = p.lower = ab ? Curve::AB : Curve::BA;
      p.y0 = m.HS, p.Ln = sk.M;
      if (ab) Ends(p, h, p.Hl + h); else Ends(p, -h, p.Hl - h);
      break;
    }
    default:  // EndP: on three pieces the two end pieces are alike, HW at the joint
      p.y0 = P == 3 ? m.HW : m.HS, p.Hl = sk.E2h + p.y0, p.lower = Curve::AB, p.Ln = sk.E2h;
      Ends(p, h, p.Hl);
      p.centre_down = true;
      break;
  }
  // From the lowest point of the piece before to this one's, the facing cuts 7 apart.
  if (k > 1) {
    switch (SKan_Kind(k - 1, P)) {
      case End1: p.OffsetY = m.HW + sk.E1t + 7; break;
      case Middle: p.OffsetY = sk.M + m.HS + m.HW + 7; break;
      case Heel_Gore: p.OffsetY = m.Lh2 + m.HS + m.HW + 7 - h; break;
      default: p.OffsetY = m.Lt2 + m.HS + m.HW + 7 + h; break;
    }
  }
  return p;
}

constexpr Arrangement kSKan{"丸S管", false, Plan_SKan};
constexpr Arrangement kUchi{"丸ｴﾙﾎﾞ_内繋ぎ", false, Plan_Uchi};
constexpr Arrangement kSoto{"丸ｴﾙﾎﾞ_外繋ぎ", true, Plan_Soto};
constexpr Arrangement kYoko{"丸ｴﾙﾎﾞ_横繋ぎ", false, Plan_Yoko};
constexpr Arrangement kNaigaiA{"丸ｴﾙﾎﾞ_内外繋ぎ", true, Plan_Naigai_A};
constexpr Arrangement kNaigaiB{"丸ｴﾙﾎﾞ_内外繋ぎ", true, Plan_Naigai_B};

void Out(const Move& mv) { Outline_Add(mv.dx, mv.dy, mv.flags); }
void Out(double dx, double dy, double flags = 0) { Outline_Add(dx, dy, flags); }

void Piece_Outline(const Piece_Plan& p) {
  const Maru_Module& m = Maru_M;
  const bool notch = m.CP == 1.0;
  const double G2 = 2 * m.G;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, m.US > 0 && m.KP == 2 ? m.CSW : 0});
  // Left seam strip.
  if (m.US > 0 && m.KP == 1) {
    Out(0, p.Hl, Long_Edge), Out(m.US - m.VW, 0), Out(m.VW, -m.VH), Out(0, m.VH);
  } else if (m.US > 0 && m.KP == 2) {
    Out(0, p.Hl - 2 * m.CSW, Long_Edge), Out(m.US, m.CSW);
  } else if (m.US > 0) {
    Out(0, p.Hl, Long_Edge), Out(m.US, 0);
  } else {
    Out(0, p.Hl, Long_Edge);
  }
  // Upper end.
  if (p.upper == Curve::Straight) {
    Out(G2, 0);
  } else {
    for (const Move& mv : Upper(p.upper, notch)) Out(mv);
  }
  // Right seam strip.
  if (m.UW > 0 && m.KP == 1) {
    Out(0, -m.VH), Out(m.VW, m.VH), Out(m.UW - m.VW, 0), Out(0, -p.Hl, Long_Edge), Out(-(m.UW - m.VW), 0),
        Out(-m.VW, m.VH), Out(0, -m.VH);
  } else if (m.UW > 0 && m.KP == 2) {
    Out(m.UW, -m.CWW), Out(0, -(p.Hl - 2 * m.CWW), Long_Edge), Out(-m.UW, -m.CWW);
  } else if (m.UW > 0) {
    Out(m.UW, 0), Out(0, -p.Hl, Long_Edge), Out(-m.UW, 0);
  } else {
    Out(0, -p.Hl, Long_Edge);
  }
  // Lower end, back to the left strip.
  if (p.lower == Curve::Straight) {
    if (m.US > 0 && m.KP == 1) {
      Out(-G2, 0), Out(0, m.VH), Out(-m.VW, -m.VH), Out(-(m.US - m.VW), 0);
    } else if (m.US > 0 && m.KP == 2) {
      Out(-G2, 0), Out(-m.US, m.CSW);
    } else if (m.US > 0) {
      Out(-(G2 + m.US), 0);
    } else {
      Out(-G2, 0);
    }
  } else {
    for (const Move& mv : Lower(p.lower, notch)) Out(mv);
    if (m.US > 0 && m.KP == 1) {
      Out(0, m.VH), Out(-m.VW, -m.VH), Out(-(m.US - m.VW), 0);
    } else if (m.US > 0 && m.KP == 2) {
      Out(-m.US, m.CSW);
    } else if (m.US > 0) {
      Out(-m.US, 0);
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The S pipe's body from the foot of its strip edges; an end piece shows the line where its straight
// extension meets the bend.
void SKan_Inner(const Piece_Plan& p) {
  const Maru_Module& m = Maru_M;
  const double G2 = 2 * m.G;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.US, p.y0});
  auto curve = [](const Moves& moves) {
    for (const Move& mv : moves) Kei_Move(mv.dx, mv.dy);
  };
  if (p.s_kind == End1) {
    Kei_Line(0, m.S1);
    Kei_Move(G2, 0);
    Kei_Line(-G2, -m.S1);
    Kei_Move(0, p.Ln);
    curve(Upper(p.upper, false));
    Kei_Move(0, -p.Ln);
    Kei_Move(-G2, 0);
  } else if (p.s_kind == EndP) {
    Kei_Move(0, p.Ln);
    Kei_Line(0, -m.S2);
    Kei_Move(G2, 0);
    Kei_Line(-G2, m.S2);
    Kei_Move(G2, 0);
    Kei_Move(0, -p.Ln);
    curve(Lower(p.lower, false));
  } else {
    Kei_Move(0, p.Ln);
    curve(Upper(p.upper, false));
    Kei_Move(0, -p.Ln);
    curve(Lower(p.lower, false));
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The body without allowances, strips or notches; a first or last piece shows the bend line between its
// straight end and its gore.
void Piece_Inner(const Piece_Plan& p, Kind kind) {
  const Maru_Module& m = Maru_M;
  const double G2 = 2 * m.G;
  if (p.s_kind != 0) return SKan_Inner(p);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.US, kind == Kind::First ? 0 : m.HS});
  auto curve = [](const Moves& moves) {
    for (const Move& mv : moves) Kei_Move(mv.dx, mv.dy);
  };
  switch (kind) {
    case Kind::First:
      Kei_Move(0, p.Lk + m.S1);
      curve(Upper(p.upper, false));
      Kei_Move(0, -p.Lk);
      Kei_Move(-G2, 0);
      Kei_Line(G2, 0);
      Kei_Move(0, -m.S1);
      Kei_Move(-G2, 0);
      break;
    case Kind::Middle:
      Kei_Move(0, p.Lk2);
      curve(Upper(p.upper, false));
      Kei_Move(0, -p.Lk2);
      curve(Lower(p.lower, false));
      break;
    case Kind::Last:
      Kei_Move(0, p.Lk);
      Kei_Across(G2);
      Kei_Move(0, m.S2);
      Kei_Move(G2, 0);
      Kei_Move(0, -(p.Lk + m.S2));
      curve(Lower(p.lower, false));
      break;
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The marking lines by the shop's round-duct marking setting: 1 the centre line, 2 the centre and the
// joint lines, 3 the joint lines (the strip boundaries). A joint line is drawn only beside a strip; a
// negative strip fits no case and draws none.
void Piece_Marking(const Piece_Plan& p) {
  const Maru_Module& m = Maru_M;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Rib_Ari = -1;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, m.US, 0});
  const bool both = m.US > 0 && m.UW > 0, left = m.US > 0 && m.UW == 0, right = m.US == 0 && m.UW > 0,
             none = m.US == 0 && m.UW == 0;
  const int16_t ms = Maru_Marking_Mode;
  if ((ms == 1 || (ms == 2 && none)) && p.centre_down) {
    Rib_Move(p.xc, p.yt);
    Rib_Line(0, p.yb - p.yt);
  } else if (ms == 1 || (ms == 2 && none)) {
    Rib_Move(p.xc, p.yb);
    Rib_Line(0, p.Lm);
  } else if (ms == 2 && right && p.centre_down) {
    Rib_Move(p.xc, p.yt);
    Rib_Line(0, p.yb - p.yt);
    Rib_Move(p.xr, -p.yb);
    Rib_Line(0, p.Hl);
  } else if (ms == 2 && (both || left)) {
    Rib_Line(0, p.Hl);
    Rib_Move(p.xc, p.tm);
    Rib_Line(0, -p.Lm);
    if (both) {
      Rib_Move(p.xr, p.bm);
      Rib_Line(0, p.Hl);
    }
  } else if (ms == 2 && right) {
    Rib_Move(p.xc, p.yb);
    Rib_Line(0, p.Lm);
    Rib_Move(p.xr, p.tm_back);
    Rib_Line(0, -p.Hl);
  } else if (ms == 3 && (both || left)) {
    Rib_Line(0, p.Hl);
    if (both) {
      Rib_Move(2 * m.G, 0);
      Rib_Line(0, -p.Hl);
    }
  } else if (ms == 3 && right) {
    Rib_Move(2 * m.G, 0);
    Rib_Line(0, p.Hl);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
}

// The sheet the piece takes: its cut lines without allowance notches, the strips as plain rectangles.
double Piece_Area(const Piece_Plan& p, Kind kind) {
  const Maru_Module& m = Maru_M;
  const double G2 = 2 * m.G;
  std::vector<double> dx{0}, dy{0};
  auto put = [&](double x, double y) { dx.push_back(x), dy.push_back(y); };
  auto curve = [&](const Moves& moves) {
    for (const Move& mv : moves) put(mv.dx, mv.dy);
  };
  put(0, p.Hl);
  if (p.s_kind != 0) {
    // The S pipe takes its strips into the end moves of each cut.
    auto folded = [&](Moves c, double first, double last) {
      c.front().dx += first;
      c.back().dx += last;
      curve(c);
    };
    if (kind == Kind::Last) {
      put(G2 + m.UW + m.US, 0);
    } else {
      folded(Upper(p.upper, false), m.US, m.UW);
    }
    put(0, -p.Hl);
    if (kind == Kind::First) {
      put(-(G2 + m.UW + m.US), 0);
    } else {
      folded(Lower(p.lower, false), -m.UW, -m.US);
    }
    return Polygon_Area(dy, dx, vb::CInt(static_cast<double>(dx.size() - 1))) / 1000000;
  }
  if (kind == Kind::Last) {
    put(G2 + m.UW + m.US, 0);
  } else {
    put(m.US, 0);
    curve(Upper(p.upper, false));
    put(m.UW, 0);
  }
  put(0, -p.Hl);
  if (kind == Kind::First) {
    put(-(G2 + m.UW + m.US), 0);
  } else {
    put(-m.UW, 0);
    curve(Lower(p.lower, false));
    put(-m.US, 0);
  }
  return Polygon_Area(dy, dx, vb::CInt(static_cast<double>(dx.size() - 1))) / 1000000;
}

// The engine of the five arrangements: every piece's outline, inner shape, marking lines, area and place.
void Lay_Out(const Arrangement& arr) {
  Maru_Module& m = Maru_M;
  const int n = Rows();
  const Maru_CutRow& slope = arr.beta_from_B ? B(n) : A(n);
  m.Beta = Atn_Deg(slope.HeightStep, slope.GirthStep);
  if (arr.beta_from_B) m.Beta = std::fabs(m.Beta);
  m.cw = m.CVW;
  m.ch = Mul_Tan(m.cw, m.Beta);
  const int16_t P = vb::CInt(m.P);
  for (int k = 1; k <= P; ++k) {
    const Piece_Plan p = arr.plan(k, P);
    const Kind kind = Kind_Of(k, P);
    Piece_Outline(p);
    Piece_Inner(p, kind);
    Piece_Marking(p);
    Kind_Now[static_cast<std::size_t>(8 + k)] = Piece_Area(p, kind);
    Maru_Piece_Rec& rec = Maru_Piece_List[static_cast<std::size_t>(k)];
    rec = {arr.ShapeName, P, static_cast<int16_t>(k), 0, p.OffsetY, 0};
  }
}

// The arc-division row of diameter D.
int Band_Row(double D) {
  for (int r = 0; r < 9; ++r)
    if (D <= kBandLimits[r]) return r + 1;
  return 10;
}

}  // namespace maru_m

double Maru_BunkatuSu(const double& D) {
  const int row = maru_m::Band_Row(D);
  double x = EnkoBun_Tbl[static_cast<std::size_t>(row)].丸ダクト分割数;
  // A count of 0 or less has no arc to walk (the arc step would divide by zero).
  if (!(x > 0)) throw Tenkai_Error(Tenkai_Msg::Arc_Band_Divisions, row, x, D);
  // Mod of a Double rounds it first (halves to even) and keeps its sign.
  if (std::fmod(maru_m::Whole(x), 4.0) > 0) x = 4 * Round_Up(x / 4, 0);
  // A fraction below 4 that no whole count gives leaves no quarter of the circle to divide.
  if (x < 4) throw Tenkai_Error(Tenkai_Msg::Arc_Band_Divisions, row, x, D);
  return x;
}

void Maru_CutTables_Build(double gamma) {
  Maru_Module& m = Maru_M;
  // A gore's cut alone writes three values a division: a division beyond a list's size cannot be laid
  // out, and the tables are not made for it.
  if (!(m.n >= 1)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru_CutTable " + vb::CStr(m.n));
  if (!(m.n <= static_cast<double>(Tenkai_List_Size))) throw Tenkai_Error(Tenkai_Msg::List_Full, "Maru_CutTable " + vb::CStr(m.n));
  const auto n = static_cast<std::size_t>(vb::CInt(m.n));
  m.Maru_CutTable_A.assign(n + 1, {});
  m.Maru_CutTable_B.assign(n + 1, {});
  double phi = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    Maru_CutRow& r = m.Maru_CutTable_A[i];
    phi += m.dPhi;  // a running sum, as the shop's tables were always built
    r.Angle = phi;
    r.Girth = static_cast<double>(i) * m.s;
    r.Height = Mul_Tan(m.D / 2 - Mul_Cos(m.D / 2, phi), gamma);
    if (i == 1) {
      r.GirthStep = r.Girth;
      r.HeightStep = r.Height;
    } else {
      r.GirthStep = m.s;
      r.HeightStep = r.Height - m.Maru_CutTable_A[i - 1].Height;
    }
  }
  double phi2 = 0;
  for (std::size_t j = 0; j <= n; ++j) {
    Maru_CutRow& r = m.Maru_CutTable_B[j];
    if (j >= 1) phi2 += m.dPhi;
    r.Angle = phi2;
    r.GirthStep = m.s;
    r.HeightStep = j >= 1 ? -m.Maru_CutTable_A[n + 1 - j].HeightStep : 0;
  }
}

void Maru_Erubo_Frame(const Size_View& sizes) {
  Maru_Module& m = Maru_M;
  m = Maru_Module{};
  const auto& t = sizes.slot;
  m.D = t[Sym::W1];
  m.R1 = t[Sym::R1];
  m.S1 = t[Sym::S1];
  m.S2 = t[Sym::S2];
  m.P = t[Sym::C1];
  m.Theta = t[Sym::Sita1];
  m.Lt = t[Sym::L1];
  m.Lt2 = t[Sym::L2];
  m.Lh = t[Sym::L3];
  m.Lh2 = t[Sym::L4];
  m.Alpha = t[Sym::Sita2];
  // Each piece stores its area in the part's plate values 1-8 and its place in the piece list.
  const double pieces = maru_m::Whole(m.P);
  if (!(pieces >= 1 && pieces <= 8)) throw Tenkai_Error(Tenkai_Msg::Maru_Pieces_Range, Tenkai_Shape, m.P);
  Maru_Division();
  m.Lc = Mul_Tan(m.D / 2 + m.R1, m.Alpha);
  m.Lc2 = 2 * m.Lc;
  Maru_CutTables_Build(m.Alpha);
  Maru_Cut_Settings_Copy();
}

void Maru_Division() {
  Maru_Module& m = Maru_M;
  m.N = Maru_BunkatuSu(m.D);
  m.n = m.N / 2;
  m.N4 = m.n / 2;
  m.G = PI * m.D / 2;
  m.s = m.G / m.n;
  m.dPhi = 180 / m.n;
}

void Maru_Cut_Settings_Copy() {
  Maru_Module& m = Maru_M;
  m.HS = HazeSiro_S_Org;
  m.HW = HazeSiro_W_Org;
  m.KW = Maru_CutWidth;
  m.Fixed8 = 8.0;
  Maru_Strip_Settings_Copy();
  m.CP = Maru_Cut.センターカットパターン;
  m.CVW = Maru_Cut.センターカットVカット_W;
  m.CVH = Maru_Cut.センターカットVカット_H;
}

void Maru_Strip_Settings_Copy() {
  Maru_Module& m = Maru_M;
  m.US = UchiHazeSiro_S_Org;
  m.UW = UchiHazeSiro_W_Org;
  m.KP = Maru_Cut.重ねシロハゼカットパターン;
  m.VW = Maru_Cut.重ねシロVカット_W;
  m.VH = Maru_Cut.重ねシロVカット_H;
  m.CSW = Maru_Cut.重ねシロコーナーカットS_W;
  m.CWW = Maru_Cut.重ねシロコーナーカットW_W;
  m.RVW = Maru_RCut[1].Vカット_W;
  m.RVH = Maru_RCut[1].Vカット_H;
}

void MaruErubo_UchiTunagi() { maru_m::Lay_Out(maru_m::kUchi); }
void MaruErubo_SotoTunagi() { maru_m::Lay_Out(maru_m::kSoto); }
void MaruErubo_YokoTunagi() { maru_m::Lay_Out(maru_m::kYoko); }
void MaruErubo_UchiSoto_A() { maru_m::Lay_Out(maru_m::kNaigaiA); }
void MaruErubo_UchiSoto_B() { maru_m::Lay_Out(maru_m::kNaigaiB); }
void MaruSKan_UchiSoto() { maru_m::Lay_Out(maru_m::kSKan); }

namespace maru_m {

// A setting that selects no layout would close the part with the set-up records alone: an item the shop
// would take for developed and find without a plate.
[[noreturn]] void No_Layout(const std::string& setting, double value) {
  throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, setting, value);
}

}  // namespace maru_m

void Tenkai_MaruErubo(const Size_View& sizes) {
  Tenkai_ItemSetup(sizes);
  Maru_Erubo_Frame(sizes);
  const Maru_Module& m = Maru_M;
  const std::string& shape = Tenkai_Shape;
  const double pattern = Maru_Duct.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ;
  const double P = maru_m::Whole(m.P);
  const bool odd = std::fmod(P, 2.0) == 1, even = std::fmod(P, 2.0) == 0;
  const double x = m.US + m.G, heel = m.Lh - m.Lt;
  if (shape == "丸ｴﾙﾎﾞ_内繋ぎ") {
    Tenkai_DrawMode = "描画_上";
    MaruErubo_UchiTunagi();
    Making_MaruErubo_Uchi(sizes, x);
  } else if (shape == "丸ｴﾙﾎﾞ_外繋ぎ") {
    Tenkai_DrawMode = "描画_上";
    MaruErubo_SotoTunagi();
    Making_MaruErubo_Soto(sizes, heel);
  } else if (shape == "丸ｴﾙﾎﾞ_横繋ぎ") {
    Tenkai_DrawMode = "描画_上";
    MaruErubo_YokoTunagi();
    Making_MaruErubo_Yoko(sizes, m.G / 2 + m.US);
  } else if (shape == "丸ｴﾙﾎﾞ_内外繋ぎ") {
    if (pattern == 0 && odd) {
      Tenkai_DrawMode = "描画_上";
      MaruErubo_UchiSoto_A();
      Making_MaruErubo_Naigai1(sizes, x, heel);
    } else if (pattern == 0 && even) {
      Tenkai_DrawMode = "描画_上";
      MaruErubo_UchiSoto_B();
      Making_MaruErubo_Naigai2(sizes, x, heel);
    } else if (pattern == 1.0) {
      Tenkai_DrawMode = "描画_上";
      MaruErubo_UchiSoto_A();
      Making_MaruErubo_Naigai2(sizes, x, heel);
    } else {
      maru_m::No_Layout("丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", pattern);
    }
  } else if (shape == "丸ｴﾙﾎﾞ_一筆書き") {
    // The one-stroke arrangement keeps the drawing orientation the run set.
    if (Maru_Bun != 1 && Maru_Bun != 2) maru_m::No_Layout("板分割", Maru_Bun);
    const bool one = Maru_Bun == 1;
    if ((pattern == 0 && odd) || pattern == 1.0) {
      one ? MaruErubo_Hitofude_1A() : MaruErubo_Hitofude_2A();
    } else if (pattern == 0 && even) {
      one ? MaruErubo_Hitofude_1B() : MaruErubo_Hitofude_2B();
    } else {
      maru_m::No_Layout("丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", pattern);
    }
    if (one) {
      Making_MaruErubo(x);
    } else {
      Making_MaruErubo_Ippitu2(x);
    }
  } else {
    maru_m::No_Layout("形状", 0);
  }
}

void Register_Tenkai_MaruErubo() {
  Register_Tenkai("Tenkai_MaruErubo", [](Tenkai_Args& a) { Tenkai_MaruErubo(a.Sizes); });
}

void Reset_Tenkai_Maru_State() { Maru_M = Maru_Module{}; }

}  // namespace mrx6
