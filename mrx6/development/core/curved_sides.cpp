#include "mrx6/development/core/curved_sides.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::vector<SKanRib_Rec> SKanRib_Soto1(SKanRib_Max + 1), SKanRib_Soto2(SKanRib_Max + 1), SKanRib_Uchi1(SKanRib_Max + 1),
    SKanRib_Uchi2(SKanRib_Max + 1);

namespace {


// How a piece of a long edge is drawn: a seam edge, a straight lead without seam allowance, or not at all.
enum class Draw { Seam, Plain, Nothing };
enum class Role { First, Middle, Last };

// The S-pipe shapes whose straight leads next to a connection end may go without seam allowance: group A
// seams the middle piece, group B draws no middle piece (its long edges have two pieces).
enum class Group { A, B, Other };
Group Group_Of() {
  const Curved_Sides& sides = Family_Rows_Of(Tenkai_Shape).curved_side;
  if (!sides.seamless_leads) return Group::Other;
  return sides.seamed_middle ? Group::A : Group::B;
}

// A lead next to end 1 (N1) or end 2 (N2): seamed for 0, plain for -1, and no value else draws it.
Draw By_Flag(int16_t flag) {
  if (flag == 0) return Draw::Seam;
  if (flag == -1) return Draw::Plain;
  return Draw::Nothing;
}

Draw Piece_Draw(int edge, bool soto, int h, int n) {
  const Group g = Group_Of();
  if (g == Group::Other) return Draw::Seam;
  const bool nakachoku = Family_Rows_Of(Tenkai_Shape).curved_side.middle_straight;
  Role role = h == 1 ? Role::First : h == n ? Role::Last : Role::Middle;
  if (n == 1) {
    // A single piece takes the rule of the lead it stands for.
    role = (soto && (g == Group::A || edge == 2)) ? Role::Last : Role::First;
  }
  const int16_t N1 = Corner_RightCut_W[1], N2 = Corner_RightCut_W[2];
  const auto seam_not_plain = [](Draw d) { return d == Draw::Plain ? Draw::Seam : d; };
  if (soto) {
    switch (role) {
      case Role::First:
        if (g == Group::B) return Draw::Seam;
        return nakachoku ? seam_not_plain(By_Flag(N1)) : By_Flag(N1);
      case Role::Middle: return g == Group::A ? Draw::Seam : Draw::Nothing;
      case Role::Last: return By_Flag(N2);
    }
  }
  switch (role) {
    case Role::First: return By_Flag(N1);
    case Role::Middle: return g == Group::A ? Draw::Seam : Draw::Nothing;
    case Role::Last:
      if (g == Group::B) return Draw::Seam;
      return nakachoku ? seam_not_plain(By_Flag(N2)) : By_Flag(N2);
  }
  return Draw::Nothing;
}

// The kind of the bottom edge: 3 a connection end, 1 or 2 the joined end of a branch piece (extended by
// 抱き合せ_S or _W), 0 none, by the branch's rule.
int Bottom_Kind(const Size_View& s, bool soto) {
  const Branch_Bottom_Fn bottom = Family_Rows_Of(Development_Item().shape).branch_bottom;
  return bottom != nullptr ? bottom(s, soto) : 3;
}

// Across the plate from the rib's place along it, on a long edge whose offset is `offset`, measured from
// `base`: the edge leans by Y / tan(angle) towards the offset's side.
double Rib_Across(double base, double offset, double y, double angle) {
  if (offset == 0) return base;
  const double t = std::tan(angle * PI / 180);
  const double x = offset < 0 ? base + y / t : base - y / t;
  if (!std::isfinite(x)) {
    throw Tenkai_Error(Tenkai_Msg::Rib_Line_No_End, angle);
  }
  return x;
}

void Rib_Step(std::array<TumaRib_Rec, TumaRib_Max + 1>& table, int k) {
  TumaRib_Rec& r = table[static_cast<std::size_t>(k)];
  const TumaRib_Rec& prev = table[static_cast<std::size_t>(k - 1)];
  r.dX = k == 1 ? r.X : r.X - prev.X;
  r.dY = k == 1 ? r.Y : r.Y - prev.Y;
}

}  // namespace

void TumaIta_KahenErubo_SKan(const Size_View& s, const Kahen_Plate_Args& a) {
  const int n = a.PieceCount;
  const bool soto = a.Side == "Soto";
  if (!soto && a.Side != "Uchi") throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Kahen_Side " + a.Side);
  if (n < 1 || n > 3) {
    throw Tenkai_Error(Tenkai_Msg::Side_Pieces, Tenkai_Shape, n);
  }
  Erubo_Edge_Table& table = soto ? Erubo_SotoEdge : Erubo_UchiEdge;
  const double s52 = s.Tenchi_Top, s53 = s.Tenchi_Bottom;

  // Everything that decides whether the contour closes is known before the first entry: a plate that
  // would stay open is refused whole.
  std::array<std::array<Draw, 4>, 3> draw{};
  for (int e = 1; e <= 2; ++e) {
    for (int h = 1; h <= n; ++h) {
      draw[static_cast<std::size_t>(e)][static_cast<std::size_t>(h)] = Piece_Draw(e, soto, h, n);
      if (draw[static_cast<std::size_t>(e)][static_cast<std::size_t>(h)] == Draw::Nothing) {
        throw Tenkai_Error(Tenkai_Msg::Side_Piece_No_Edge, Tenkai_Shape, e, h);
      }
    }
  }
  const int K = Bottom_Kind(s, soto);
  if (K == 0) {
    throw Tenkai_Error(Tenkai_Msg::Side_No_Bottom, Development_Item().shape, Part_Count[1]);
  }
  const Curved_Sides& sides = Family_Rows_Of(Tenkai_Shape).curved_side;
  const bool ribbed = a.RibCount > 0 && Rib_Ari == -1;
  const bool tabled_ribs = ribbed && sides.tabled_ribs;
  const bool computed_ribs = ribbed && !sides.tabled_ribs && sides.computed_ribs;
  const std::vector<SKanRib_Rec>& rib1 = soto ? SKanRib_Soto1 : SKanRib_Uchi1;
  const std::vector<SKanRib_Rec>& rib2 = soto ? SKanRib_Soto2 : SKanRib_Uchi2;
  // The elbow's own pieces read its rib stations; the angle-elbow pieces read the angle elbow's rib
  // lists, which are as long as its rib count, and draw as many ribs as the plate's point table takes.
  const bool elbow_ribs = sides.station_ribs;
  const int rib_max = tabled_ribs  ? static_cast<int>(std::min(rib1.size(), rib2.size())) - 1
                      : elbow_ribs ? Erubo_RibMax
                                   : TumaRib_Max;
  if ((tabled_ribs || computed_ribs) && a.RibCount > rib_max) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, a.RibCount, rib_max);
  }

  const bool inner = a.InnerSeam == -1;
  const std::string& seam = inner ? Tuma_Seam_Inner : Tuma_Seam_Double;
  const double W = inner ? UchiHazeSiro_W : HazeSiro_W;
  const auto connection = [inner](double angle, int16_t end, double a1, double a2, const std::string& c1,
                                  const std::string& c2, double len) {
    if (inner) {
      Setu_Edge_Uchi(angle, end, Tuma_Seam_Double, a1, a2, c1, c2, len, -1, -1);
    } else {
      Setu_Edge(angle, end, Tuma_Seam_Double, a1, a2, c1, c2, len);
    }
  };

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, s52 > 0 ? s52 : 0, 0});

  int16_t pieces = a.PieceCount, edge1 = 1, edge2 = 2;
  TumaR_Cut_Select(s, pieces, a.Side, edge1);
  TumaR_Cut_Select(s, pieces, a.Side, edge2);
  const std::array<std::string, 5>& cuts = soto ? Soto_Cut : Uchi_Cut;
  SetuCut_B_Sta = cuts[1];
  SetuCut_B_End = cuts[2];
  SetuCut_A_Sta = cuts[3];
  SetuCut_A_End = cuts[4];

  // The inner plate of a variable elbow whose straight at an end is all straight lead: that end's
  // corners are cut square and the seam runs on through the other end. Long edge 1 runs up from end 1,
  // long edge 2 down from end 2; on a sharp inner corner the plate has a piece per leg, and each end's
  // cuts are those of the piece at that end. A straight entered at least as long as the joint's carries the
  // joint and leaves the leg whole (the bend's own straight then runs up to it): that end is no lead, and
  // its corners cut square beside a dropping plate's slope cuts left the plate open.
  const auto all_lead = [](double leg, double tyoku, double entered) {
    return leg == tyoku && !(entered > 0 && entered >= tyoku);
  };
  if (!soto && Family_Rows_Of(Tenkai_Shape).square_lead_ends) {
    Erubo_Edge_Rec& bottom1 = Erubo_UchiEdge[1][1];
    Erubo_Edge_Rec& bottom2 = Erubo_UchiEdge[1][2];
    Erubo_Edge_Rec& top1 = Erubo_UchiEdge[static_cast<std::size_t>(n)][1];
    Erubo_Edge_Rec& top2 = Erubo_UchiEdge[static_cast<std::size_t>(n)][2];
    if (all_lead(s.C1, a.TyokuBottom, s.F1)) {
      SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
      bottom1.Cut_S = Tuma_Cut_Slope, top1.Cut_E = Tuma_Cut_None;
      top2.Cut_S = Tuma_Cut_None, bottom2.Cut_E = Tuma_Cut_Slope;
      SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_None;
    }
    if (all_lead(s.C2, a.TyokuTop, s.F2)) {
      SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_None;
      bottom1.Cut_S = Tuma_Cut_None, top1.Cut_E = Tuma_Cut_Slope;
      top2.Cut_S = Tuma_Cut_Slope, bottom2.Cut_E = Tuma_Cut_None;
      SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_Square;
    }
  }

  Setu_Ang1 = s52 > 0 ? 0 : std::fabs(Vec_Deg(a.PlateLen, s52));
  Setu_Ang2 = s53 > 0 ? std::fabs(Vec_Deg(a.PlateLen, s53)) : 0;

  // Long edge 1 upwards.
  for (int h = 1; h <= n; ++h) {
    const Erubo_Edge_Rec& P = table[static_cast<std::size_t>(h)][1];
    Edge_Angle1 = P.Angle_S;
    Edge_Angle2 = P.Angle_E;
    if (draw[1][static_cast<std::size_t>(h)] == Draw::Seam) {
      Haze_Edge(P.dx, P.dy, P.Cut_S, P.Cut_E, seam, P.length);
    } else {
      Outline_Add(P.dx, P.dy, 0);
      // A lead without allowance meets its connection end with square corners.
      if (h == 1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
      if (h == n) SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_Square;
    }
  }

  // The top connection end.
  if (soto && Corner_RightCut_W[2] == -1) SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_Square;
  connection(90, a.EndNoTop, Setu_Ang1, Setu_Ang2, SetuCut_A_Sta, SetuCut_A_End, a.WidthTop);

  Setu_Ang2 = s53 > 0 ? 0 : std::fabs(Vec_Deg(a.PlateLen, s53));
  Setu_Ang1 = s52 > 0 ? std::fabs(Vec_Deg(a.PlateLen, s52)) : 0;

  // Long edge 2 downwards.
  for (int h = n; h >= 1; --h) {
    const Erubo_Edge_Rec& P = table[static_cast<std::size_t>(h)][2];
    Edge_Angle1 = P.Angle_S;
    Edge_Angle2 = P.Angle_E;
    if (draw[2][static_cast<std::size_t>(h)] == Draw::Seam) {
      Haze_Edge(P.dx, -P.dy, P.Cut_S, P.Cut_E, seam, P.length);
    } else {
      Outline_Add(P.dx, -P.dy, 0);
    }
  }

  // The bottom edge.
  if (K == 3) {
    if (!soto && Corner_RightCut_W[1] == -1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
    connection(270, a.EndNoBottom, Setu_Ang2, Setu_Ang1, SetuCut_B_Sta, SetuCut_B_End, a.WidthBottom);
  } else if (K == 1) {
    TumaIta_EdgeW_A(a.WidthBottom, a.TyokuBottom, SetuCut_B_Sta, SetuCut_B_End);
  } else {
    TumaIta_EdgeW_B(a.WidthBottom, a.TyokuBottom, SetuCut_B_Sta, SetuCut_B_End);
  }

  // Fold and finish lines: piece boundaries across the plate and the straight runs beyond both ends.
  const bool start_uncut = SetuCut_B_End == Tuma_Cut_None;
  double x0 = 0;
  if (s52 > 0) {
    x0 = s52 + (sides.allowance_above && start_uncut ? W : 0);
  } else if (s52 == 0) {
    x0 = start_uncut ? W : 0;
  } else {
    x0 = start_uncut && sides.allowance_below ? W : 0;
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  const auto P1 = [&](int h) -> const Erubo_Edge_Rec& { return table[static_cast<std::size_t>(h)][1]; };
  const auto P2 = [&](int h) -> const Erubo_Edge_Rec& { return table[static_cast<std::size_t>(h)][2]; };
  for (int h = 1; h <= n; ++h) {
    Kei_Move(P1(h).dx, P1(h).dy);
    if (h < n) {
      const double C = h == 1 ? a.WidthBottom - P1(1).dx + P2(1).dx : P1(n).dx + a.WidthTop + P2(n).dx;
      Kei_Across(C);
    }
  }
  Kei_End_Straight(a.WidthTop, a.TyokuTop);
  for (int h = n; h >= 1; --h) Kei_Move(P2(h).dx, -P2(h).dy);
  Kei_End_Straight(-a.WidthBottom, -a.TyokuBottom);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Ribs, across the plate in a zigzag.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  std::vector<std::pair<TumaRib_Rec, TumaRib_Rec>> ribs;
  if (tabled_ribs) {
    const auto& T1 = soto ? SKanRib_Soto1 : SKanRib_Uchi1;
    const auto& T2 = soto ? SKanRib_Soto2 : SKanRib_Uchi2;
    for (int i = 1; i <= a.RibCount; ++i) {
      const SKanRib_Rec& a = T1[static_cast<std::size_t>(i)];
      const SKanRib_Rec& b = T2[static_cast<std::size_t>(i)];
      ribs.push_back({{a.X, a.Y, a.dX, a.dY}, {b.X, b.Y, b.dX, b.dY}});
    }
  } else if (computed_ribs) {
    for (TumaRib_Rec& r : TumaRib_Pt1) r = {};
    for (TumaRib_Rec& r : TumaRib_Pt2) r = {};
    if (s.R2 > 0 && s.R1 >= 0 && !Family_Rows_Of(Development_Item().shape).bends_unribbed) {
      const auto& kakudo = soto ? SKan_M.Kakudo_RibOut : SKan_M.Kakudo_RibIn;
      const auto pos = [&](std::size_t k) { return elbow_ribs ? (soto ? Erubo_RibOut : Erubo_RibIn)[k].pos : kakudo[k].Pos; };
      const bool from_far_end = elbow_ribs;
      const int count = elbow_ribs ? a.RibCount : std::min<int>(a.RibCount, static_cast<int>(kakudo.size()) - 1);
      for (int k = 1; k <= count; ++k) {
        const std::size_t far = static_cast<std::size_t>(a.RibCount) + 1 - static_cast<std::size_t>(k);
        TumaRib_Y = from_far_end ? a.PlateLen - pos(far) : pos(static_cast<std::size_t>(k));
        TumaRib_X = Rib_Across(0, s52, TumaRib_Y, a.Ang1);
        TumaRib_Pt1[static_cast<std::size_t>(k)].X = TumaRib_X;
        TumaRib_Pt1[static_cast<std::size_t>(k)].Y = TumaRib_Y;
        Rib_Step(TumaRib_Pt1, k);
        TumaRib_X = Rib_Across(s.H1, s53, TumaRib_Y, a.Ang2);
        TumaRib_Pt2[static_cast<std::size_t>(k)].X = TumaRib_X;
        TumaRib_Pt2[static_cast<std::size_t>(k)].Y = TumaRib_Y;
        Rib_Step(TumaRib_Pt2, k);
        ribs.push_back({TumaRib_Pt1[static_cast<std::size_t>(k)], TumaRib_Pt2[static_cast<std::size_t>(k)]});
      }
    }
  }
  if (!ribs.empty()) {
    const double r0 = s52 > 0 ? s52 : (s52 == 0 && start_uncut ? HazeSiro_W : 0);
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, r0, 0});
    for (std::size_t i = 0; i < ribs.size(); ++i) {
      const TumaRib_Rec& t1 = ribs[i].first;
      const TumaRib_Rec& t2 = ribs[i].second;
      Rib_Zigzag_Line(static_cast<int>(i + 1), t1, t2);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // Sheet area: the plate's polygon, the straight runs beyond both ends, a branch's joined extension.
  std::vector<double> xs{0}, ys{0};
  double sx = 0, sy = 0;
  const auto edge = [&](double dx, double dy) {
    xs.push_back(dx), ys.push_back(dy);
    sx += dx, sy += dy;
  };
  for (int h = 1; h <= n; ++h) edge(P1(h).dx, P1(h).dy);
  edge(a.WidthTop, 0);
  for (int h = n; h >= 1; --h) edge(P2(h).dx, -P2(h).dy);
  edge(-sx, -sy);
  const double A1 = Polygon_Area(ys, xs, static_cast<int16_t>(xs.size() - 1)) / 1e6;
  const double A2 = (a.TyokuTop * a.WidthTop + a.TyokuBottom * a.WidthBottom) / 1e6;
  const double A3 =
      K == 1 ? Mata23_Set.抱き合せ部_S * a.WidthBottom / 1e6 : K == 2 ? Mata23_Set.抱き合せ部_W * a.WidthBottom / 1e6 : 0;
  Plate_Area(soto ? 3 : 4) = A1 + A2 + A3;
}

void Reset_Tenkai_Tuma_Kahen_State() {
  for (auto* t : {&SKanRib_Soto1, &SKanRib_Soto2, &SKanRib_Uchi1, &SKanRib_Uchi2}) {
    t->assign(SKanRib_Max + 1, SKanRib_Rec{});
  }
}

}  // namespace mrx6
