#include "mrx6/development/core/strips.h"

#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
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
    } else if (s.Box_Sides) {
      if (sign > 0) {
        Haze_EdgeR_Box(0, g.Length, g.Cut_A, g.Cut_B, s.Seam, g.Length, g.Free_A, g.Free_B);
      } else {
        Haze_EdgeR_Box(0, -g.Length, g.Cut_B, g.Cut_A, s.Seam, g.Length, g.Free_B, g.Free_A);
      }
    } else if (sign > 0) {
      Haze_Edge(0, g.Length, g.Cut_A, g.Cut_B, s.Seam, g.Length);
    } else {
      Haze_Edge(0, -g.Length, g.Cut_B, g.Cut_A, s.Seam, g.Length);
    }
  }
}

// The inner-shape line across an end: a connection end draws the edge, steps back and draws the box of
// its joint straight; any other end only the edge.
void Strip_End_Lines(const Strip_End& e, double sign) {
  const double w = e.Width;
  if (e.Kind != Strip_End_Kind::Connection) {
    Kei_Move(sign * w, 0);
    return;
  }
  Kei_Move(sign * w, 0);
  Kei_Line(-sign * w, 0);
  Kei_Move(0, sign * e.Tyoku);
  Kei_Move(sign * w, 0);
  Kei_Move(0, -sign * e.Tyoku);
}

double Strip_End_Area(const Strip_End& e) {
  const double w = e.Area_Width < 0 ? e.Width : e.Area_Width;
  return e.Tyoku * w + e.Depth * e.Width;
}

}  // namespace

double Strip_Write(const Strip_Plate& s) {
  double length = 0;
  for (const Strip_Segment& g : s.Segments) length += g.Length;
  const double w1 = s.End1.Width;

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
  Strip_End_Lines(s.End2, 1);
  for (std::size_t k = n; k-- > 0;) Kei_Move(0, -s.Segments[k].Length);
  Strip_End_Lines(s.End1, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Blank_Add(1);
  Ori_Blank_Add(1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Plate_Area(s.Plate) = length * w1 / 1000000 + (Strip_End_Area(s.End2) + Strip_End_Area(s.End1)) / 1000000;
  return length;
}

}  // namespace mrx6
