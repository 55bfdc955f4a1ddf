#include "mrx6/development/drain_slope/frame.h"

#include <cstddef>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Dev4_State Dev4;

void Edge_CutKind_Clear4() {
  for (std::string& cut : Dev4.Edge_Cut4) cut.clear();
}

void Dev4_Start(const Size_View& s, bool ends_swapped) {
  Tenkai_ItemSetup(s);
  Dev4 = Dev4_State{};
  Dev4_State& d = Dev4;
  d.Wk_W1 = s.W1, d.Wk_H1 = s.H1, d.Wk_W2 = s.W2, d.Wk_H2 = s.H2;
  d.Wk_F1 = s.F1, d.Wk_F2 = s.F2, d.Wk_F3 = s.F3;
  d.Wk_L1 = s.L1, d.Wk_L2 = s.L2, d.Wk_L3 = s.L3, d.Wk_L4 = s.L4;
  d.Wk_R1 = s.R1, d.Wk_R2 = s.R2, d.Wk_R3 = s.R3, d.Wk_R4 = s.R4, d.Wk_R5 = s.R5;
  d.Wk_C1 = s.C1, d.Wk_C2 = s.C2, d.Wk_C3 = s.C3, d.Wk_C4 = s.C4;
  d.Wk_S1 = s.S1, d.Wk_S2 = s.S2;
  d.Tyoku_A = ends_swapped ? TyokuSun_W2 : TyokuSun_W1;
  d.Tyoku_B = ends_swapped ? TyokuSun_W1 : TyokuSun_W2;
  d.SetuNo_A = ends_swapped ? 2 : 1;
  d.SetuNo_B = ends_swapped ? 1 : 2;
  d.Tyoku_Net1 = TyokuSun_W1 - FG_Siro[1].FG_W;
  d.Tyoku_Net2 = TyokuSun_W2 - FG_Siro[2].FG_W;
  d.Setu_Kind1 = Development_Joint(1);
  d.Setu_Kind2 = Development_Joint(2);
}

void Dev4_Mimi_Off(int end, double E) {
  if (!(E > 0 && E < 10) || (end != 1 && end != 2)) return;
  const auto e = static_cast<std::size_t>(end);
  // An end with ears in the settings keeps them unless its joint is 共板 with too short a straight.
  const bool tfd_short = (end == 1 ? Dev4.Setu_Kind1 : Dev4.Setu_Kind2) == Stored_Kind_TFD &&
                         (end == 1 ? Dev4.Tyoku_Net1 : Dev4.Tyoku_Net2) < 10;
  if (Mimi_Set[1] != 2 || tfd_short) Dev4.Mimi_Off_S[e] = -1;
  if ((Mimi_Set[2] != 2 && Mimi_Set[2] != 3) || tfd_short) Dev4.Mimi_Off_W[e] = -1;
}

double Dev4_Polygon_Area(std::span<const std::pair<double, double>> increments) {
  constexpr std::size_t Most = 20;
  if (increments.size() > Most) throw Tenkai_Error(Tenkai_Msg::List_Full, "Polygon_Area " + std::to_string(Most));
  std::array<double, Most + 1> dx{}, dy{};
  for (std::size_t i = 0; i < increments.size(); ++i) {
    dx[i + 1] = increments[i].first;
    dy[i + 1] = increments[i].second;
  }
  return Polygon_Area(dy, dx, static_cast<int16_t>(increments.size())) / 1000000;
}

double Dev4_Segment_Area(double radius, double angle, double chord_dx, double chord_dy) {
  return Round_Off(Segment_Area(radius, angle, chord_dx, chord_dy) / 1000000, -5);
}

void Reset_Dev4_State() { Dev4 = Dev4_State{}; }

}  // namespace mrx6
