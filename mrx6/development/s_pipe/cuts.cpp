/*
 * Fills the cut kinds of the twelve edge ends in SKan_M, then picks the cuts of the two connection
 * edges from them. Both entry functions empty the edge cuts first, write the ends that the
 * straights, radii or drop call for, and read the connection cuts last, so that a corner's cut
 * carries through to its connection. The ear setting in Mimi_Set and, for the first function,
 * Tenkai_Shape steer the choice and must be set before the call.
 */
#include "mrx6/development/s_pipe/cuts.h"

#include <array>
#include <string>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace skan_cuts_detail {

const std::string Empty;

// The corner where a drop or a collarless end meets a seam: sloped when the single seam takes ears.
const std::string& Ear_Cut() { return Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square; }

// One row of a corner table: the cut kinds of six edge cuts, by the value of the table's four cases.
using Six = std::array<const std::string*, 6>;
struct Corner_Table {
  // Cuts 1 to 12 run in pairs, start then end, along the six edges: 1-2, 3-4, 5-6 on side A and
  // 7-8, 9-10, 11-12 on side B.
  std::array<std::size_t, 6> cuts;
  Six pos_flat, pos_drop, zero_flat, zero_drop;
};

// Expects a straight of 0 or more: a negative one would land in the zero rows, so the caller tests
// it first. A drop of either sign counts.
void Apply(const Corner_Table& t, double straight, double drop) {
  const Six& row = straight > 0 ? (drop != 0 ? t.pos_drop : t.pos_flat) : (drop != 0 ? t.zero_drop : t.zero_flat);
  for (std::size_t i = 0; i < 6; ++i) SKan_M.Edge_CutKind[t.cuts[i]] = *row[i];
}

}  // namespace skan_cuts_detail

void SKan_CutKinds(double& S1, double& S2, double& R1, double& R3, double& D, double& KakuA2, double& KakuB1,
                   double& KakuA1, double& KakuB2) {
  using namespace skan_cuts_detail;
  SKan_Module& m = SKan_M;
  auto& c = m.Edge_CutKind;
  m.Edge_CutKind_Clear();
  const std::string* K = &Ear_Cut();
  const std::string *N = &Tuma_Cut_None, *G = &Tuma_Cut_Slope, *E = &Empty;
  const std::string& t = Tenkai_Shape;
  const bool radiused = t == "S管_R" || t == "S管_R_中直";
  if (radiused || t == "S管_ﾀｲｺ") {
    const bool drum = t == "S管_ﾀｲｺ";
    // Without a straight at end 1, cuts 1, 2, 11 and 12 have no edge, so the zero rows fill just 3
    // and 10.
    const Corner_Table end1 =
        drum ? Corner_Table{{1, 2, 3, 10, 11, 12}, {N, N, N, G, G, N}, {N, G, G, G, G, N}, {E, E, N, G, E, E},
                            {E, E, K, K, E, E}}
             : Corner_Table{{1, 2, 3, 10, 11, 12}, {N, N, N, N, N, N}, {K, N, N, N, N, K}, {E, E, N, N, E, E},
                            {E, E, K, K, E, E}};
    const Corner_Table end2 =
        drum ? Corner_Table{{4, 5, 6, 7, 8, 9}, {G, G, N, N, N, N}, {G, G, N, N, G, G}, {G, E, E, E, E, N},
                            {K, E, E, E, E, K}}
             : Corner_Table{{4, 5, 6, 7, 8, 9}, {N, N, N, N, N, N}, {N, N, K, K, N, N}, {N, E, E, E, E, N},
                            {K, E, E, E, E, K}};
    if (S1 >= 0) {
      Apply(end1, S1, D);
      // Must follow the table, which it overrides: with S1 = 0, D = 20 and R1 = 0 the table puts
      // the ear cut in 3 and 10, then 10 turns sloped while 3 keeps it.
      if (radiused && R1 == 0) {
        c[10] = Tuma_Cut_Slope;
        if (S1 > 0) c[11] = Tuma_Cut_Slope;
      }
    }
    if (S2 >= 0) {
      Apply(end2, S2, D);
      if (radiused && R3 == 0) {
        c[4] = Tuma_Cut_Slope;
        if (S2 > 0) c[5] = Tuma_Cut_Slope;
      }
    }
    // A connection edge meets the straight's outer end if there is a straight, otherwise the end
    // of the middle edge.
    m.Setu_CutKind_2S = S2 > 0 ? c[6] : c[4];
    m.Setu_CutKind_2E = S2 > 0 ? c[7] : c[9];
    m.Setu_CutKind_1S = S1 > 0 ? c[12] : c[10];
    m.Setu_CutKind_1E = S1 > 0 ? c[1] : c[3];
  } else if (t == "S管_両角") {
    // Each corner has its own straight here, so the two sides of one end can differ; S1, S2, the
    // radii and the drop are not read.
    if (KakuA1 > 0) {
      c[1] = Tuma_Cut_None, c[2] = Tuma_Cut_Slope, c[3] = Tuma_Cut_Slope;
    } else {
      c[3] = *K;
    }
    if (KakuA2 > 0) {
      c[4] = Tuma_Cut_Slope, c[5] = Tuma_Cut_Slope, c[6] = Tuma_Cut_None;
    } else {
      c[4] = *K;
    }
    if (KakuB2 > 0) {
      c[7] = Tuma_Cut_None, c[8] = Tuma_Cut_Slope, c[9] = Tuma_Cut_Slope;
    } else {
      c[9] = *K;
    }
    if (KakuB1 > 0) {
      c[10] = Tuma_Cut_Slope, c[11] = Tuma_Cut_Slope, c[12] = Tuma_Cut_None;
    } else if (KakuB1 == 0) {
      c[10] = *K;
    }
    m.Setu_CutKind_2S = KakuA2 > 0 ? c[6] : c[4];
    m.Setu_CutKind_2E = KakuB2 > 0 ? c[7] : c[9];
    m.Setu_CutKind_1S = KakuB1 > 0 ? c[12] : c[10];
    m.Setu_CutKind_1E = KakuA1 > 0 ? c[1] : c[3];
  }
}

void SKan_CutKinds_In(double& S1, double& S2, double& /*R2*/, double& /*R4*/, double& /*D*/, double& InA1,
                      double& InB2) {
  using namespace skan_cuts_detail;
  SKan_Module& m = SKan_M;
  auto& c = m.Edge_CutKind;
  m.Edge_CutKind_Clear();
  const std::string& K = Ear_Cut();
  // Per value: the three cuts it sets when above 0 and when 0; a negative value sets nothing.
  struct Row {
    double v;
    std::array<std::size_t, 3> cuts;
    std::array<const std::string*, 3> pos, zero;
  };
  const Row rows[] = {
      {InA1, {1, 2, 3}, {&Tuma_Cut_None, &Tuma_Cut_None, &Tuma_Cut_None}, {&Empty, &Empty, &Tuma_Cut_None}},
      {S2, {4, 5, 6}, {&Tuma_Cut_Slope, &Tuma_Cut_Slope, &Tuma_Cut_None}, {&K, &Empty, &Empty}},
      {InB2, {7, 8, 9}, {&Tuma_Cut_None, &Tuma_Cut_None, &Tuma_Cut_None}, {&Empty, &Empty, &Tuma_Cut_None}},
      {S1, {10, 11, 12}, {&Tuma_Cut_Slope, &Tuma_Cut_Slope, &Tuma_Cut_None}, {&K, &Empty, &Empty}},
  };
  for (const Row& r : rows) {
    if (r.v < 0) continue;
    for (std::size_t i = 0; i < 3; ++i) c[r.cuts[i]] = *(r.v > 0 ? r.pos[i] : r.zero[i]);
  }
  // With S2 = 0 and InB2 = 30, 2S takes the ear cut from 4 and 2E the cut from 7.
  m.Setu_CutKind_2S = S2 > 0 ? c[6] : c[4];
  m.Setu_CutKind_2E = InB2 > 0 ? c[7] : c[9];
  m.Setu_CutKind_1S = S1 > 0 ? c[12] : c[10];
  m.Setu_CutKind_1E = InA1 > 0 ? c[1] : c[3];
}

}  // namespace mrx6
