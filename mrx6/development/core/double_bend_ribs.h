// The rib lines of a radiused S pipe (S管_R, S管_R_中直), laid out before any plate is drawn. Ribs lie 300
// apart along the outer side of each bend: along side A from end 1 to the middle of the straight between
// the bends, along side B from there to end 2; the point on the other side follows by the ratio of the two
// sides' lengths in that half, so a rib crosses the plate radially in the bends. The ribs span
// (N - 1) · 300 centred on the outer length T, N = Int(T / 300 + 0.9) - 1.
//
// Where a pitch runs past the next half of the curve, the part of it lying on the other side's half is
// converted by that half's ratio and lengths on the straights at the ends count one to one.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/double_bend_state.h"

namespace mrx6 {

struct Size_View;

// Lays out the ribs of both sides of the plate into SKan_RibPos1 (side A) and SKan_RibPos2 (side B),
// sized for them; count receives N (0 or less: no rib).
void SKan_Rib_Pos(const Size_View& s, int16_t& count);
// The rib points on the two long edges of one side plate from that side's plate ribs: side 1 the outer
// plate (SKan_RibEnd1A, 1B), side 2 the inner one (2A, 2B); any other side does nothing. Each edge leans by
// its slope angle, towards sign1 (plate-1 edge) or sign2 (plate-2 edge, which lies H1 across).
void SKan_Rib_Side(const Size_View& s, int16_t side, int16_t count, double sign1, double sign2, double slope1,
                   double slope2);

// A table of ribs 1..n (element 0 empty) laid out afresh: all records empty, never fewer than ribs 1-15.
template <class Rec>
void Rib_Table_Size(std::vector<Rec>& table, int n) {
  table.assign(std::max<std::size_t>(16, static_cast<std::size_t>(std::max(n, 0)) + 1), Rec{});
}

// One pass of ribs 1..count along an edge from the first rib's position t (R sized past count): rib i's
// point, distance into its segment, the segment's rest and angle from at(t), its position t, the step from
// rib i - 1's position and the move from its point (rib 1: from 0 and the origin); the next rib lies the
// point's `next` further on. The S pipes and the beam wraps walk their plate ribs this one way.
template <class RibRec, class At>
void Rib_Pass(std::vector<RibRec>& R, int count, double t, At&& at) {
  for (int i = 1; i <= count; ++i) {
    const auto p = at(t);
    RibRec& r = R[static_cast<std::size_t>(i)];
    const RibRec& prev = R[static_cast<std::size_t>(i - 1)];
    r.X = p.X, r.Y = p.Y, r.Off = p.Off, r.Rest = p.Rest, r.Ang = p.Ang, r.Pos = t;
    r.Step = i == 1 ? t : t - prev.Pos;
    r.DX = i == 1 ? p.X : p.X - prev.X;
    r.DY = i == 1 ? p.Y : p.Y - prev.Y;
    t += p.next;
  }
}

// The rib points of ribs 1..count on the two long edges E1, E2 of a side plate (both laid out afresh for
// count), from the pitches and positions of the plate ribs R that run across it (any record with Step and
// Pos). Each edge leans by its slope angle towards its sign; the second edge lies `across2` from the first.
// The S pipes and the beam wraps lay their side-plate ribs out this one way.
template <class RibRec>
void Rib_Side_Edges(const std::vector<RibRec>& R, std::vector<SKan_RibSideRec>& E1, std::vector<SKan_RibSideRec>& E2,
                    int count, double sign1, double sign2, double slope1, double slope2, double across2) {
  Rib_Table_Size(E1, count);
  Rib_Table_Size(E2, count);
  for (int k = 1; k <= count; ++k) {
    const auto K = static_cast<std::size_t>(k);
    E1[K].Pitch = E2[K].Pitch = R[K].Step;
    E1[K].Pos = E2[K].Pos = R[K].Pos;
  }
  const auto edge = [count](std::vector<SKan_RibSideRec>& E, double slope, double sign, double across) {
    double sum = 0;
    for (int k = 1; k <= count; ++k) {
      SKan_RibSideRec& e = E[static_cast<std::size_t>(k)];
      const double v = Mul_Tan(e.Pitch, slope);
      e.Slant = std::sqrt(v * v + e.Pitch * e.Pitch);
      sum += e.Slant;
      e.DX = v * sign + (k == 1 ? across : 0);
      e.DY = e.Pitch;
      e.SlantSum = sum;
      const SKan_RibSideRec& prev = E[static_cast<std::size_t>(k - 1)];
      e.X = k == 1 ? e.DX : prev.X + e.DX;
      e.Y = k == 1 ? e.DY : prev.Y + e.DY;
    }
  };
  edge(E1, slope1, sign1, 0);
  edge(E2, slope2, sign2, across2);
}

}  // namespace mrx6
