#include "mrx6/development/drain_slope/frame.h"

#include <cstddef>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Dev4_State Dev4;

void Edge_CutKind_Clear4() {
  for (std::string& cut : Dev4.Edge_Cut4) cut.clear();
}

void Dev4_Start(bool ends_swapped) {
  Tenkai_ItemSetup();
  Dev4 = Dev4_State{};
  Dev4_State& d = Dev4;
  const auto& s = Tenkai_Size;
  d.Wk_W1 = s[Sym::W1], d.Wk_H1 = s[Sym::H1], d.Wk_W2 = s[Sym::W2], d.Wk_H2 = s[Sym::H2];
  d.Wk_F1 = s[Sym::F1], d.Wk_F2 = s[Sym::F2], d.Wk_F3 = s[Sym::F3];
  d.Wk_L1 = s[Sym::L1], d.Wk_L2 = s[Sym::L2], d.Wk_L3 = s[Sym::L3], d.Wk_L4 = s[Sym::L4];
  d.Wk_R1 = s[Sym::R1], d.Wk_R2 = s[Sym::R2], d.Wk_R3 = s[Sym::R3], d.Wk_R4 = s[Sym::R4], d.Wk_R5 = s[Sym::R5];
  d.Wk_C1 = s[Sym::C1], d.Wk_C2 = s[Sym::C2], d.Wk_C3 = s[Sym::C3], d.Wk_C4 = s[Sym::C4];
  d.Wk_S1 = s[Sym::S1], d.Wk_S2 = s[Sym::S2];
  d.Tyoku_A = ends_swapped ? TyokuSun_W2 : TyokuSun_W1;
  d.Tyoku_B = ends_swapped ? TyokuSun_W1 : TyokuSun_W2;
  d.SetuNo_A = ends_swapped ? 2 : 1;
  d.SetuNo_B = ends_swapped ? 1 : 2;
  d.Tyoku_Net1 = TyokuSun_W1 - FG_Siro[1].FG_W;
  d.Tyoku_Net2 = TyokuSun_W2 - FG_Siro[2].FG_W;
  d.Setu_Kind1 = FG_Siro[1].Kouhou;
  d.Setu_Kind2 = FG_Siro[2].Kouhou;
}

void Dev4_Mimi_Off(int end, double E) {
  if (!(E > 0 && E < 10) || (end != 1 && end != 2)) return;
  const auto e = static_cast<std::size_t>(end);
  // An end with ears in the settings keeps them unless its joint is 共板 with too short a straight.
  const bool tfd_short = (end == 1 ? Dev4.Setu_Kind1 : Dev4.Setu_Kind2) == Word_Kind_TFD &&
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

namespace {

void Strip_Openings(const Strip_Plate& s) {
  for (const Kaikou_Rec& o : s.Openings) {
    const double x = s.Offset_X + o.X;
    if (o.Keijyou == "丸") {
      Port_Add(x, o.Y, o.W, o.W, "丸");
    } else if (o.Keijyou == "四角") {
      Port_Add(x - o.W / 2, o.Y - o.H / 2, o.W, o.H, "四角");
    }
  }
}

void Strip_End_Edge(const Strip_End& e, double direction) {
  if (e.Inner) {
    Setu_Edge_Uchi(direction, e.End, e.Corner_Seam, 0, 0, e.Cut1, e.Cut2, e.Width, e.Inner1, e.Inner2);
  } else {
    Setu_Edge(direction, e.End, e.Corner_Seam, 0, 0, e.Cut1, e.Cut2, e.Width);
  }
}

// One long side: the seam edges up (sign 1, from end 1) or down (sign -1, from end 2).
void Strip_Side(const Strip_Plate& s, double sign) {
  const std::size_t n = s.Segments.size();
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = sign > 0 ? k : n - 1 - k;
    const Strip_Segment& g = s.Segments[i];
    if (i == 0 && s.Plain_First) {
      Outline_Add(0, sign * g.Length, 0);
    } else if (sign > 0) {
      Haze_Edge(0, g.Length, g.Cut_A, g.Cut_B, s.Seam, g.Length);
    } else {
      Haze_Edge(0, -g.Length, g.Cut_B, g.Cut_A, s.Seam, g.Length);
    }
  }
}

}  // namespace

double Strip_Write(const Strip_Plate& s) {
  double length = 0;
  for (const Strip_Segment& g : s.Segments) length += g.Length;
  const double w1 = s.End1.Width, w2 = s.End2.Width;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Strip_Openings(s);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Strip_Side(s, 1);
  Strip_End_Edge(s.End2, 90);
  Strip_Side(s, -1);
  Strip_End_Edge(s.End1, 270);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, s.Offset_X, 0});
  const std::size_t n = s.Segments.size();
  for (std::size_t i = 0; i < n; ++i) {
    Kei_Move(0, s.Segments[i].Length);
    const bool fold = s.Folds == Strip_Folds::After_Each ? i + 1 < n : i == 0 && n > 1;
    if (fold) {
      Kei_Move(w1, 0);
      Kei_Line(-w1, 0);
    }
  }
  Kei_Move(w2, 0);
  Kei_Line(-w2, 0);
  Kei_Move(0, s.End2.Tyoku);
  Kei_Move(w2, 0);
  Kei_Move(0, -s.End2.Tyoku);
  for (std::size_t k = n; k-- > 0;) Kei_Move(0, -s.Segments[k].Length);
  Kei_Move(-w1, 0);
  Kei_Line(w1, 0);
  Kei_Move(0, -s.End1.Tyoku);
  Kei_Move(-w1, 0);
  Kei_Move(0, s.End1.Tyoku);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Blank_Add(1);
  Ori_Blank_Add(1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Plate_Area(s.Plate) = length * w1 / 1000000 + (s.End2.Tyoku * w2 + s.End1.Tyoku * w1) / 1000000;
  return length;
}

void Reset_Dev4_State() { Dev4 = Dev4_State{}; }

}  // namespace mrx6
