/*
 * Builds edge records for a plate's contour and turns a list of them into outline, inner-shape
 * lines and area. The builders fill one record per edge, and callers adjust the remaining fields
 * before handing the list over. Profile_Write walks the list twice, first for the outline stream
 * and then for the inner-shape stream, and takes the area from Profile_Area. Each edge is a step
 * from the end of the one before, so list order is contour order. Seam settings travel through
 * shared edge globals, which are put back after each seam edge.
 */
#include "mrx6/development/set5/profile.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/set5/frame.h"

namespace mrx6 {

Profile_Edge Profile_Seam(double dx, double dy, const std::string& cut_s, const std::string& cut_e,
                          const std::string& seam, double length) {
  Profile_Edge e;
  e.Kind = Profile_Kind::Seam;
  e.dx = dx, e.dy = dy;
  e.Cut_S = cut_s, e.Cut_E = cut_e, e.Seam = seam, e.Length = length;
  return e;
}

// The single piece spans the whole arc, and Bulge stays at its default +1; an arc that cuts into
// the plate needs -1 set on the result.
Profile_Edge Profile_Arc(double cx, double cy, double ex, double ey, const std::string& cut_s,
                         const std::string& cut_e, const std::string& turn, double a1, double a2, double angle) {
  Profile_Edge e;
  e.Kind = Profile_Kind::Arc;
  e.dx = ex, e.dy = ey, e.cx = cx, e.cy = cy;
  e.Cut_S = cut_s, e.Cut_E = cut_e, e.Turn = turn;
  e.Start_Angle = a1, e.End_Angle = a2;
  // The centre is given relative to the arc's start, which lies on the arc, so its distance is the
  // radius: (150, 0) gives 150.
  e.Radius = std::sqrt(cx * cx + cy * cy);
  e.Pieces = {{cx, cy, ex, ey, angle}};
  return e;
}

Profile_Edge Profile_Setu(double dx, double dy, double angle, int16_t end, const std::string& cut_s,
                          const std::string& cut_e, double width, double tx, double ty) {
  Profile_Edge e;
  e.Kind = Profile_Kind::Connection;
  e.dx = dx, e.dy = dy, e.Setu_Angle = angle, e.End = end;
  e.Cut_S = cut_s, e.Cut_E = cut_e, e.Width = width;
  e.Tx = tx, e.Ty = ty;
  return e;
}

double Profile_Area(const std::vector<Profile_Edge>& edges) {
  std::vector<double> x{0}, y{0};
  double extra = 0;
  for (const Profile_Edge& e : edges) {
    switch (e.Kind) {
      case Profile_Kind::Seam:
        x.push_back(e.dx), y.push_back(e.dy);
        break;
      case Profile_Kind::Arc:
        for (const Profile_Arc_Piece& p : e.Area_Pieces.empty() ? e.Pieces : e.Area_Pieces) {
          x.push_back(p.ex), y.push_back(p.ey);
          // The polygon only sees the chord. A quarter of radius 150 bulging out gets back
          // 150²(π/4 − 1/2), about 6421 mm². All pieces share the edge's one radius and sign.
          extra += e.Bulge * Segment_Area(e.Radius, p.angle, p.ex, p.ey);
        }
        break;
      case Profile_Kind::Connection:
        x.push_back(e.dx), y.push_back(e.dy);
        // The joint strip lies outside the polygon: depth 50 at width 400 adds 20000 mm², or 0.02
        // m².
        extra += std::hypot(e.Tx, e.Ty) * e.Width;
        break;
      case Profile_Kind::Plain:
        for (const Strip_Move& m : e.Moves) x.push_back(m.dx), y.push_back(m.dy);
        break;
    }
  }
  // Both lists begin with a zero step, so the edge count is one less than their size.
  return (Polygon_Area(y, x, static_cast<int16_t>(x.size() - 1)) + extra) / 1000000;
}

double Profile_Write(const Profile_Plate& plate) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (plate.Openings) plate.Openings();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, plate.X0, plate.Y0});
  Dev5_Angles_Start();
  for (const Profile_Edge& e : plate.Edges) {
    switch (e.Kind) {
      case Profile_Kind::Seam:
        Edge_Angle1 = e.Angle1;
        Edge_Angle2 = e.Angle2;
        // A zero flag leaves Edge_Flag untouched, before and after the call.
        if (e.Flag != 0) Edge_Flag = e.Flag;
        Haze_Edge(e.dx, e.dy, e.Cut_S, e.Cut_E, e.Seam, e.Length);
        if (e.Flag != 0) Edge_Flag = 0;
        // Back to straight, so this edge's angles don't carry over to the next.
        Edge_Angle1 = Edge_Angle2 = 180;
        break;
      case Profile_Kind::Arc:
        // The inner arc of an elbow cheek is an inner single seam; the flag is down again at once.
        if (e.Uchi) ArcHaze_Uchi = -1;
        Haze_Arc(e.cx, e.cy, e.dx, e.dy, e.Cut_S, e.Cut_E, e.Turn, e.Start_Angle, e.End_Angle);
        ArcHaze_Uchi = 0;
        break;
      case Profile_Kind::Connection:
        if (e.Inner) {
          Setu_Edge_Uchi(e.Setu_Angle, e.End, e.Corner_Seam, Dev5.SetuAngle1, Dev5.SetuAngle2, e.Cut_S, e.Cut_E,
                         e.Width, e.Inner1, e.Inner2);
        } else {
          Setu_Edge(e.Setu_Angle, e.End, e.Corner_Seam, Dev5.SetuAngle1, Dev5.SetuAngle2, e.Cut_S, e.Cut_E,
                    e.Width);
        }
        break;
      case Profile_Kind::Plain:
        for (const Strip_Move& m : e.Moves) Outline_Add(m.dx, m.dy, m.flags);
        break;
    }
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, plate.Kei_X0, plate.Kei_Y0});
  for (const Profile_Edge& e : plate.Edges) {
    switch (e.Kind) {
      case Profile_Kind::Seam:
      case Profile_Kind::Plain:
        Kei_Move(e.dx, e.dy);
        break;
      case Profile_Kind::Arc:
        // The outline draws the arc in one call to (dx, dy), so the pieces' ends must add up to
        // that vector for both paths to stay together.
        for (const Profile_Arc_Piece& p : e.Pieces) Arc_Edge(p.cx, p.cy, p.ex, p.ey, e.Turn);
        break;
      case Profile_Kind::Connection:
        // The edge, back along it, and the box of the joint straight beyond it.
        Kei_Move(e.dx, e.dy);
        // The five steps add up to (dx, dy), so the next edge starts at this edge's end, not out
        // on the joint box.
        Kei_Line(-e.dx, -e.dy);
        Kei_Move(e.Tx, e.Ty);
        Kei_Move(e.dx, e.dy);
        Kei_Move(-e.Tx, -e.Ty);
        break;
    }
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
  const double area = Profile_Area(plate.Edges);
  Plate_Area(plate.Plate) = area;
  return area;
}

}  // namespace mrx6
