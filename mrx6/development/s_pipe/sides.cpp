#include "mrx6/development/s_pipe/sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/curved_sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace skan_sides_detail {

// One segment along the side plate: its run along the side, its rise across, whether it carries the
// slope of the drop, and its corner angles.
struct Segment {
  double run = 0, rise = 0;
  bool sloped = false;
  double start = 180, end = 180;
};

// Where 180 - v goes on an edge of the square S pipe, by the segments present and the plate's drop.
struct Square_Corner_Row {
  const char* segments;  // 'f' flat, 's' slope
  int plate;
  int sign;              // +1 drop above 0, -1 below
  std::array<const char*, 2> at;  // "2e": end of segment 2; "" none
};
constexpr Square_Corner_Row Square_Corners[] = {
    {"fsf", 1, +1, {"2e", "3s"}}, {"fsf", 1, -1, {"1e", "2s"}}, {"fsf", 2, +1, {"2s", "3e"}},
    {"fsf", 2, -1, {"1s", "2e"}}, {"fs", 1, +1, {"2e", ""}},    {"fs", 1, -1, {"1e", "2s"}},
    {"fs", 2, +1, {"1s", ""}},    {"fs", 2, -1, {"1e", "2s"}},  {"sf", 1, +1, {"1e", "2s"}},
    {"sf", 1, -1, {"1s", ""}},    {"sf", 2, +1, {"1s", "2s"}},  {"sf", 2, -1, {"1e", ""}},
    {"s", 1, +1, {"1e", ""}},     {"s", 1, -1, {"1s", ""}},     {"s", 2, +1, {"1s", ""}},
    {"s", 2, -1, {"1e", ""}},
};

}  // namespace skan_sides_detail

int16_t SKan_Side_Edge(const Size_View& s, bool soto, int plate) {
  using namespace skan_sides_detail;
  const SKan_Module& m = SKan_M;
  const std::string& shape = Tenkai_Shape;
  const double Dp = plate == 1 ? -s.Tenchi_Top : s.Tenchi_Bottom;
  // The sign of the drop on this edge (Drop_SignNow): -1 for a falling plate-1 edge, +1 for a rising
  // plate-2 edge.
  const int sign = plate == 1 ? (s.Tenchi_Top > 0 ? -1 : 1) : (s.Tenchi_Bottom > 0 ? 1 : -1);
  const double G = soto ? (plate == 1 ? m.SKan_DropAngA1 : m.SKan_DropAngA2)
                        : (plate == 1 ? m.SKan_DropAngB1 : m.SKan_DropAngB2);
  const auto prop = [&](double x) { return sign * Div_Tan(x, G); };
  const double S1 = m.SKan_S1, S2 = m.SKan_S2;
  const double len = soto ? m.SKan_SotoLen : m.SKan_UchiLen;

  std::vector<Segment> segs;
  const auto flat = [&](double run) { segs.push_back({run, 0, false}); };
  const auto drop = [&](double run) { segs.push_back({run, Dp, true}); };
  const auto part = [&](double run) { segs.push_back({run, prop(run), true}); };
  if (shape == "S管_R") {
    drop(len);
  } else if (shape == "S管_R_中直") {
    if (soto && S2 > 0 && m.SKan_ArcA2.R == 0) {
      part(m.SKan_ArcA1.Len + S1 + m.SKan_DiagA.Len);
      part(S2);
    } else if (!soto && S1 > 0 && m.SKan_ArcB1.R == 0) {
      part(S1);
      part(m.SKan_DiagB.Len + m.SKan_ArcB2.Len + S2);
    } else {
      drop(len);
    }
  } else if (shape == "S管_内角") {
    if (soto) {
      part(m.SKan_InA1 + m.SKan_ArcA1.Len + m.SKan_DiagA.Len);
      if (S2 > 0) part(S2);
    } else {
      if (S1 > 0) part(S1);
      part(m.SKan_InB2 + m.SKan_ArcB2.Len + m.SKan_DiagB.Len);
    }
  } else if (shape == "S管_両角") {
    const double k1 = soto ? m.SKan_KakuA1 : m.SKan_KakuB1, k2 = soto ? m.SKan_KakuA2 : m.SKan_KakuB2;
    if (k1 != 0) flat(k1);
    drop(soto ? m.SKan_DiagA.Len : m.SKan_DiagB.Len);
    if (k2 != 0) flat(k2);
  } else if (shape == "S管_ﾀｲｺ") {
    if (soto) {
      drop(m.SKan_ArcA1.Len + S1);
      if (S2 > 0) flat(S2);
    } else {
      if (S1 > 0) flat(S1);
      drop(m.SKan_ArcB2.Len + S2);
    }
  }
  if (segs.empty() || segs.size() > 3) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "SKan_Side_Segments " + shape);
  }

  // Corner angles: 180 - v where the sloped segment meets a flat or an end, v its slope angle.
  if (Dp != 0) {
    std::size_t sl = 0;
    while (sl + 1 < segs.size() && !segs[sl].sloped) ++sl;
    const double v = Vec_Deg(segs[sl].run, std::fabs(Dp));
    if ((shape == "S管_R" || shape == "S管_R_中直") && soto) {
      (Dp > 0 ? segs[0].end : segs[0].start) = 180 - v;
    } else if (shape == "S管_両角") {
      std::string pattern;
      for (const Segment& s : segs) pattern += s.sloped ? 's' : 'f';
      for (const Square_Corner_Row& r : Square_Corners) {
        if (pattern != r.segments || r.plate != plate || r.sign != (Dp > 0 ? 1 : -1)) continue;
        for (const char* at : r.at) {
          if (at[0] == '\0') continue;
          Segment& s = segs[static_cast<std::size_t>(at[0] - '1')];
          (at[1] == 's' ? s.start : s.end) = 180 - v;
        }
      }
    }
  }

  Erubo_Edge_Table& table = soto ? Erubo_SotoEdge : Erubo_UchiEdge;
  for (std::size_t k = 0; k < segs.size(); ++k) {
    Erubo_Edge_Rec& e = table[k + 1][static_cast<std::size_t>(plate)];
    const Segment& s = segs[k];
    e.dx = s.rise;
    e.dy = s.run;
    e.length = std::sqrt(s.run * s.run + s.rise * s.rise);
    e.Angle_S = s.start;
    e.Angle_E = s.end;
  }
  return static_cast<int16_t>(segs.size());
}

void SKan_Side_Plates(const Size_View& s, int16_t ribCount) {
  SKan_Module& m = SKan_M;
  // The side plates draw their rib lines from the edge points of the layout.
  const auto copy = [](const std::vector<SKan_RibSideRec>& from, std::vector<SKanRib_Rec>& to) {
    to.assign(std::max<std::size_t>(from.size(), SKanRib_Max + 1), SKanRib_Rec{});
    for (std::size_t k = 0; k < from.size(); ++k) to[k] = {from[k].X, from[k].Y, from[k].DX, from[k].DY};
  };
  copy(m.SKan_RibEnd1A, SKanRib_Soto1);
  copy(m.SKan_RibEnd1B, SKanRib_Soto2);
  copy(m.SKan_RibEnd2A, SKanRib_Uchi1);
  copy(m.SKan_RibEnd2B, SKanRib_Uchi2);

  for (const bool soto : {true, false}) {
    Erubo_Edge_Table& table = soto ? Erubo_SotoEdge : Erubo_UchiEdge;
    Erubo_Edge_Clear(table);
    const int16_t n1 = SKan_Side_Edge(s, soto, 1);
    const int16_t n2 = SKan_Side_Edge(s, soto, 2);
    if (n1 != n2) throw Tenkai_Error(Tenkai_Msg::Internal, "SKan_Side_Segments");
    TumaIta_KahenErubo_SKan(s, {n2, s.H2, s.H1, soto ? "Soto" : "Uchi", soto ? m.SKan_SotoLen : m.SKan_UchiLen,
                                soto ? m.SKan_DropAngA1 : m.SKan_DropAngB1, soto ? m.SKan_DropAngA2 : m.SKan_DropAngB2,
                                ribCount, m.Piece_TyokuSun1, m.Piece_TyokuSun2, m.Piece_EndNo[1], m.Piece_EndNo[2], 0});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
}

}  // namespace mrx6
