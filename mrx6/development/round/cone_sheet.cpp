// The parts of a developed cone's sheet that every cone fitting shares: its curved edges along the
// allowances with the R-pipe corner treatments, the net fan, the joint lines along the end generators and
// the sheet's area.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/cone.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_cone_sheet {

// Flags that go with an outline move: the first and the last step of a curve run carry one, the
// steps between carry none.
constexpr double Plain = 0, Curve_First = 256, Curve_Last = 512;

// Moves are relative, so each edge routine relies on the outline already standing where its first
// move begins.
void Out(Cone_Pt d, double flags = Plain) { Outline_Add(d.x, d.y, flags); }
Cone_Pt D(const Cone_Dev_Row& r) { return {r.dx, r.dy}; }
Cone_Pt Neg(Cone_Pt a) { return {-a.x, -a.y}; }
Cone_Pt Sum(Cone_Pt a, Cone_Pt b) { return {a.x + b.x, a.y + b.y}; }
Cone_Pt Diff(const Cone_Dev_Row& a, const Cone_Dev_Row& b) { return {a.x - b.x, a.y - b.y}; }
void Moves3(const std::array<Cone_Pt, 4>& v) {
  for (std::size_t k = 1; k <= 3; ++k) Out(v[k]);
}

}  // namespace maru_cone_sheet

// Steps are stored outwards from generator 0, so this half walks the rows downwards with each step
// negated. With a strip and pattern 2 it starts at CutP2L, otherwise at Cor2L.
void Cone_Edge2L_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool ends_run) {
  using namespace maru_cone_sheet;
  const auto H = static_cast<std::size_t>(in.H);
  const bool s = in.sS > 0;
  if (s && in.RCutSU == 2) {
    // The straight cut move stays outside the curve run; it leads to the end of the allowance
    // edge, where step H opens the run.
    Out(t.CutOff2L), Out(Neg(D(t.Edge2L[H])), Curve_First);
  } else if (s && in.RCutSU == 1) {
    Moves3(t.VCut2L), Out(Neg(D(t.Edge2L[H])), Curve_First);
  } else {
    // One move from the corner to row H - 1: with CorOff2L (-9, -1) and step H (-30, -5) it is
    // (39, 6).
    Out(Neg(Sum(t.CorOff2L, D(t.Edge2L[H]))), Curve_First);
  }
  // Row 1's step ends on generator 0. Row 0 holds no step of the edge, and the unsigned `i` must
  // not be taken below it.
  for (std::size_t i = H - 1; i >= 1; --i) Out(Neg(D(t.Edge2L[i])), ends_run && i == 1 ? Curve_Last : Plain);
}

// The stored steps already point this way and are used as they are. The corner comes last here, so
// the run closes on step H before any cut moves follow.
void Cone_Edge2R_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool starts_run) {
  using namespace maru_cone_sheet;
  const auto H = static_cast<std::size_t>(in.H);
  const bool w = in.sW > 0;
  for (std::size_t i = 1; i < H; ++i) Out(D(t.Edge2R[i]), starts_run && i == 1 ? Curve_First : Plain);
  if (w && in.RCutWU == 2) {
    Out(D(t.Edge2R[H]), Curve_Last), Out(t.CutOff2R);
  } else if (w && in.RCutWU == 1) {
    Out(D(t.Edge2R[H]), Curve_Last), Moves3(t.VCut2R);
  } else {
    Out(Sum(t.CorOff2R, D(t.Edge2R[H])), Curve_Last);
  }
}

// Starts at CutP1R for a strip with pattern 2, otherwise at Cor1R. VCut1R and CutOff1R both lead
// to the end of the allowance edge, from where the negated steps run back to generator 0.
void Cone_Edge1R_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool ends_run) {
  using namespace maru_cone_sheet;
  const auto H = static_cast<std::size_t>(in.H);
  const bool w = in.sW > 0;
  if (w && in.RCutWL == 2) {
    Out(t.CutOff1R), Out(Neg(D(t.Edge1R[H])), Curve_First);
  } else if (w && in.RCutWL == 1) {
    Moves3(t.VCut1R), Out(Neg(D(t.Edge1R[H])), Curve_First);
  } else {
    Out(Neg(Sum(t.CorOff1R, D(t.Edge1R[H]))), Curve_First);
  }
  for (std::size_t i = H - 1; i >= 1; --i) Out(Neg(D(t.Edge1R[i])), ends_run && i == 1 ? Curve_Last : Plain);
}

// Continues from generator 0 outwards; the cut moves after the run finish at CutP1L or Cor1L,
// where the left end line begins.
void Cone_Edge1L_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool starts_run) {
  using namespace maru_cone_sheet;
  const auto H = static_cast<std::size_t>(in.H);
  const bool s = in.sS > 0;
  for (std::size_t i = 1; i < H; ++i) Out(D(t.Edge1L[i]), starts_run && i == 1 ? Curve_First : Plain);
  if (s && in.RCutSL == 2) {
    Out(D(t.Edge1L[H]), Curve_Last), Out(t.CutOff1L);
  } else if (s && in.RCutSL == 1) {
    Out(D(t.Edge1L[H]), Curve_Last), Moves3(t.VCut1L);
  } else {
    Out(Sum(t.CorOff1L, D(t.Edge1L[H])), Curve_Last);
  }
}

void Cone_Edge2_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t) {
  // With false for both halves generator 0 gets no flag: the left half's step H opens the run and
  // the right half's step H closes it.
  Cone_Edge2L_Out(in, t, false);
  Cone_Edge2R_Out(in, t, false);
}

void Cone_Edge1_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t) {
  // The right half goes first, because the outline has just come down the right end.
  Cone_Edge1R_Out(in, t, false);
  Cone_Edge1L_Out(in, t, false);
}

void Cone_Net_And_Joints(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, int16_t marking) {
  using namespace maru_cone_sheet;
  const auto H = static_cast<std::size_t>(in.H);
  const bool s = in.sS > 0, w = in.sW > 0;
  // The net fan.
  const double y0 = t.Dev1L[H].y;
  // The fan starts at x 0 and the developed height of the left W1 end; everything after it is
  // relative.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  const Cone_Pt up = Diff(t.Dev2L[H], t.Dev1L[H]), down = Diff(t.Dev1R[H], t.Dev2R[H]);
  Kei_Move(up.x, up.y);
  // Row 0 stays out of these walks, since its stored step is measured from the origin. The moves
  // add up to zero because both halves share the points of row 0.
  for (std::size_t i = H; i >= 1; --i) Kei_Move(-t.Dev2L[i].dx, -t.Dev2L[i].dy);
  for (std::size_t i = 1; i <= H; ++i) Kei_Move(t.Dev2R[i].dx, t.Dev2R[i].dy);
  Kei_Move(down.x, down.y);
  for (std::size_t i = H; i >= 1; --i) Kei_Move(-t.Dev1R[i].dx, -t.Dev1R[i].dy);
  for (std::size_t i = 1; i <= H; ++i) Kei_Move(t.Dev1L[i].dx, t.Dev1L[i].dy);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Joint lines along the end generators that carry a strip.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  // The rib and fold blocks are opened and closed in either case; only the content between depends
  // on the strips.
  if (!s && !w) {
    Rib_Ari = 0;
  } else {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, y0});
    // The pen stands at the left W1 end. With both strips it draws up the left generator, crosses
    // to the right W2 end without a line and draws down; with the right strip alone it first moves
    // over to the right W1 end.
    if (marking == 2 || marking == 3) {
      const Cone_Pt across = Diff(t.Dev2R[H], t.Dev2L[H]), whole = Diff(t.Dev1R[H], t.Dev1L[H]);
      const Cone_Pt right_up = Diff(t.Dev2R[H], t.Dev1R[H]);
      if (s && w) {
        Rib_Line(up.x, up.y), Rib_Move(across.x, across.y), Rib_Line(down.x, down.y);
      } else if (w) {
        Rib_Move(whole.x, whole.y), Rib_Line(right_up.x, right_up.y);
      } else {
        Rib_Line(up.x, up.y);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

}

// Walks the same moves as the edge routines in their plain branch, joined by the two full side
// lines. Element 0 of both lists is a filler, so the moves count from 1.
double Cone_Sheet_Area(const Maru_Cone_Tables& t, std::size_t H) {
  using namespace maru_cone_sheet;
  // The sheet's area: the plain outline along the allowance edges, without openings and corner cuts.
  std::vector<double> ax{0}, ay{0};
  auto inc = [&](Cone_Pt d) { ax.push_back(d.x), ay.push_back(d.y); };
  inc(t.SideL);
  inc(Neg(Sum(t.CorOff2L, D(t.Edge2L[H]))));
  for (std::size_t i = H - 1; i >= 1; --i) inc(Neg(D(t.Edge2L[i])));
  for (std::size_t i = 1; i < H; ++i) inc(D(t.Edge2R[i]));
  inc(Sum(t.CorOff2R, D(t.Edge2R[H])));
  inc(t.SideR);
  inc(Neg(Sum(t.CorOff1R, D(t.Edge1R[H]))));
  for (std::size_t i = H - 1; i >= 1; --i) inc(Neg(D(t.Edge1R[i])));
  for (std::size_t i = 1; i < H; ++i) inc(D(t.Edge1L[i]));
  inc(Sum(t.CorOff1L, D(t.Edge1L[H])));
  // The count leaves out the filler: H 12 gives 4 * 12 + 2 = 50 moves. The division turns mm² into
  // m², so 1000 by 500 gives 0.5.
  return Polygon_Area(ay, ax, vb::CInt(static_cast<double>(ax.size()) - 1)) / 1000000;
}

}  // namespace mrx6
