#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/strips.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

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
  if (s.Face > 0) Kaikou_Outline(s.Face, s.Face_X, s.Face_Y, s.Face_Ref, 1, 0);
  if (s.Face_Openings) s.Face_Openings();
}

// An end across the strip: end 2 runs along +x (direction 90), end 1 along -x (270).
void Strip_End_Edge(const Strip_End& e, double direction) {
  const double dx = direction == 90 ? e.Width : -e.Width;
  switch (e.Kind) {
    case Strip_End_Kind::Connection:
      if (e.Inner) {
        Setu_Edge_Uchi(direction, e.End, e.Corner_Seam, 0, 0, e.Cut1, e.Cut2, e.Width, e.Inner1, e.Inner2);
      } else {
        Setu_Edge(direction, e.End, e.Corner_Seam, 0, 0, e.Cut1, e.Cut2, e.Width);
      }
      break;
    case Strip_End_Kind::Centre:
      Haze_Edge_Tuma(dx, 0, e.Cut1, e.Seam, e.Width);
      break;
    case Strip_End_Kind::Joint:
    case Strip_End_Kind::Joint_Box:
      // The cutting route takes the joint seam as a connection edge of the piece.
      Edge_Flag = 3072;
      if (e.Kind == Strip_End_Kind::Joint) {
        Haze_EdgeR(dx, 0, e.Cut1, e.Cut2, e.Seam, e.Width, e.Free, e.Free);
      } else {
        Haze_EdgeR_Box(dx, 0, e.Cut1, e.Cut2, e.Seam, e.Width, e.Free, e.Free);
      }
      Edge_Flag = 0;
      break;
    case Strip_End_Kind::Free:
      for (const Strip_Move& m : e.Moves) Outline_Add(m.dx, m.dy, m.flags);
      break;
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
      continue;
    }
    Strip_Side_Kind kind = g.Side;
    if (kind == Strip_Side_Kind::Strip) kind = s.Box_Sides ? Strip_Side_Kind::Record_Box : Strip_Side_Kind::Seam;
    const bool up = sign > 0;
    const double flag = up ? g.Flag_Up : g.Flag_Down;
    if (flag != 0) Edge_Flag = flag;
    const double dy = sign * g.Length;
    const std::string& cut_s = up ? g.Cut_A : g.Cut_B;
    const std::string& cut_e = up ? g.Cut_B : g.Cut_A;
    const double free_s = up ? g.Free_A : g.Free_B;
    const double free_e = up ? g.Free_B : g.Free_A;
    switch (kind) {
      case Strip_Side_Kind::Record:
        Haze_EdgeR(0, dy, cut_s, cut_e, s.Seam, g.Length, free_s, free_e);
        break;
      case Strip_Side_Kind::Record_Box:
        Haze_EdgeR_Box(0, dy, cut_s, cut_e, s.Seam, g.Length, free_s, free_e);
        break;
      default:
        Haze_Edge(0, dy, cut_s, cut_e, s.Seam, g.Length);
        break;
    }
    if (flag != 0) Edge_Flag = 0;
  }
}

// A side as a chain, drawn from end 1 (the left side, up) or from end 2 (the right side, down).
void Strip_Run_Draw(const Strip_Plate& s, const Strip_Run& run, bool down) {
  const std::size_t n = run.Steps.size();
  if (n == 1) {
    const double sign = down ? -1 : 1;
    const auto [dx, dy] = run.Steps[0];
    Haze_Edge(sign * dx, sign * dy, run.Cut_Start, run.Cut_End, s.Seam, std::hypot(dx, dy));
    return;
  }
  // The run walks its arrays from the last entry down (the left side) or from the first up, reversed.
  std::vector<double> X(n + 1), Y(n + 1);
  for (std::size_t i = 1; i <= n; ++i) {
    X[i] = run.Steps[n - i].first;
    Y[i] = run.Steps[n - i].second;
  }
  Haze_Edge_Maru(X, Y, static_cast<double>(n), s.Seam, run.Cut_Start, run.Cut_End, down ? 1 : -1);
}

// The sheet area of a strip with chain sides: the polygon round its outline.
double Strip_Run_Area(const Strip_Plate& s) {
  std::vector<double> dx{0}, dy{0};
  const auto add = [&](double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  };
  for (const auto& [x, y] : s.Left.Steps) add(x, y);
  add(s.End2.Width * Cos_Deg(s.End2_Angle), s.End2.Width * Sin_Deg(s.End2_Angle));
  for (std::size_t k = s.Right.Steps.size(); k-- > 0;) add(-s.Right.Steps[k].first, -s.Right.Steps[k].second);
  add(-s.End1.Width, 0);
  const auto n = static_cast<int16_t>(dx.size() - 1);
  return Polygon_Area(dy, dx, n) / 1000000;
}

// The inner-shape lines across end 2, along (ux, uy): a connection end draws the edge, steps back and
// draws the box of its joint straight, standing off the edge square to it; any other end only the edge.
void Strip_End2_Lines(const Strip_End& e, double ux, double uy) {
  const double w = e.Width;
  Kei_Move(w * ux, w * uy);
  if (e.Kind != Strip_End_Kind::Connection) return;
  Kei_Line(-w * ux, -w * uy);
  Kei_Move(-e.Tyoku * uy, e.Tyoku * ux);
  Kei_Move(w * ux, w * uy);
  Kei_Move(e.Tyoku * uy, -e.Tyoku * ux);
}

// The same across end 1, back along -x.
void Strip_End1_Lines(const Strip_End& e) {
  const double w = e.Width;
  Kei_Move(-w, 0);
  if (e.Kind != Strip_End_Kind::Connection) return;
  Kei_Line(w, 0);
  Kei_Move(0, -e.Tyoku);
  Kei_Move(-w, 0);
  Kei_Move(0, e.Tyoku);
}

double Strip_End_Area(const Strip_End& e) {
  const double w = e.Area_Width < 0 ? e.Width : e.Area_Width;
  return e.Tyoku * w + e.Depth * e.Width;
}

}  // namespace

double Strip_Write(const Strip_Plate& s) {
  const bool chains = !s.Left.Steps.empty();
  double length = 0;
  for (const Strip_Segment& g : s.Segments) length += g.Length;
  for (const auto& [x, y] : s.Left.Steps) length += std::hypot(x, y);
  const double w1 = s.End1.Width;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Strip_Openings(s);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, s.Start_X, 0});
  if (chains) {
    Strip_Run_Draw(s, s.Left, false);
    Strip_End_Edge(s.End2, 90 + s.End2_Angle);
    Strip_Run_Draw(s, s.Right, true);
  } else {
    Strip_Side(s, 1);
    Strip_End_Edge(s.End2, 90);
    Strip_Side(s, -1);
  }
  Strip_End_Edge(s.End1, 270);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, s.Offset_X, 0});
  const std::size_t n = s.Segments.size();
  for (std::size_t i = 0; i < n; ++i) {
    Kei_Move(0, s.Segments[i].Length);
    const bool fold = s.Folds == Strip_Folds::After_Each ? i + 1 < n : i == 0 && n > 1;
    if (fold) {
      Kei_Across(w1);
    }
  }
  for (const auto& [x, y] : s.Left.Steps) Kei_Move(x, y);
  Strip_End2_Lines(s.End2, chains ? Cos_Deg(s.End2_Angle) : 1, chains ? Sin_Deg(s.End2_Angle) : 0);
  for (std::size_t k = n; k-- > 0;) Kei_Move(0, -s.Segments[k].Length);
  for (std::size_t k = s.Right.Steps.size(); k-- > 0;) Kei_Move(-s.Right.Steps[k].first, -s.Right.Steps[k].second);
  Strip_End1_Lines(s.End1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Blank_Add(1);
  Ori_Blank_Add(1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  const double net = chains ? Strip_Run_Area(s) : length * w1 / 1000000;
  Plate_Area(s.Plate) = net + (Strip_End_Area(s.End2) + Strip_End_Area(s.End1)) / 1000000;
  return length;
}

}  // namespace mrx6
