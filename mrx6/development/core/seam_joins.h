// Seam joins of a plate laid flat from triangles and fitted arcs. Each seam element is drawn from the pen
// as the element before it left it. Where the flat side turns between two elements (the steps of a warped
// plate laid flat, and arcs fitted through three points each, never quite meet in one direction) the seam
// line the one ends on is not the seam line the next starts on, and without a join every element after is
// drawn off by the difference: the contour does not come back to its start. A join is a short move along
// the seam from the one to the other, put before the later element.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace mrx6 {

class Seam_Joins {
 public:
  // The outline index of the plate's start point code (4), from which its contour is walked.
  explicit Seam_Joins(std::size_t start) : start_(start) {}
  // The seam element just drawn from outline index `at` (Outline_Cnt before it was drawn), with the
  // allowance and row it left in the edge state: from flat point (px, py) leaving along the unit
  // direction (tx, ty) with start cut `cs`, to (qx, qy) arriving along (ux, uy) with end cut `ce`; its
  // seam lies to the left of the walk.
  void Element(std::size_t at, double px, double py, double tx, double ty, const std::string& cs, double qx,
               double qy, double ux, double uy, const std::string& ce, bool arc);
  // A straight seam element from (px, py) by (dx, dy).
  void Straight(std::size_t at, double px, double py, double dx, double dy, const std::string& cs,
                const std::string& ce);
  // A seam arc from (ax, ay) through (bx, by) to (cx, cy) about the centre (ox, oy).
  void Arc(std::size_t at, double ax, double ay, double bx, double by, double cx, double cy, double ox, double oy,
           const std::string& cs, const std::string& ce);
  // A connection edge or anything else that is no seam element came between: no join across it.
  void Break() { joined_ = false; }
  // A connection edge drawn from outline index `at`, from its corner (cx, cy) along the unit direction
  // (dx, dy), in the frame of the element before it. The edge starts from its seam corner as though the
  // seam line ran square into it, its allowance back along its own line; a seam element that ends uncut
  // at a corner it meets at another angle (a fitted arc's end never quite square to an edge laid from the
  // fans) leaves its seam line off that point, and every entry after is drawn off by the difference. The
  // edge's first step takes the difference (a join where it is no straight step).
  void Into_Connection(std::size_t at, double cx, double cy, double dx, double dy);
  // The same edge ended at its corner (cx, cy), walked along (dx, dy), in the frame of the element after
  // it, its entries drawn from `at` to the list's count: it leaves the pen its allowance past the corner
  // on its own line, and a seam element starting uncut from the corner at another angle takes the
  // difference into the edge's last step. Called before any entry is drawn (`at` the list's count), it
  // is the edge the contour closes with, from whose end the plate's start point stands so: the difference
  // is a join before the first element.
  void From_Connection(std::size_t at, double cx, double cy, double dx, double dy);
  // Where the laid edge turns towards its seam by a kink of some size (arcs fitted through their laid
  // corners on a steep plate), the two seam lines cross before they end, and a move back along the seam
  // would leave a loop the cut runs round: with this, two seam lines that cross there (uncut where they
  // meet) are each cut at their crossing instead. Seam lines that do not cross are joined as ever.
  void Cut_At_Crossings() { crossings_ = true; }
  // Where the contour would miss its start by more than a hundredth, the joins are put in, the last first
  // so that the places of the others stay; a contour that closes within a hundredth is kept as it is.
  void Put() const;

 private:
  struct End {
    double X = 0, Y = 0;
  };
  struct Join {
    std::size_t At = 0;
    double DX = 0, DY = 0;
    // Cut at the crossing of the two seam lines if they cross: the element before starts at From.
    bool Crossing = false;
    std::size_t From = 0;
    // Taken into the straight step of a connection edge at this outline index, where it has one.
    bool Into_Step = false;
    std::size_t Step = 0;
  };
  static End Seam_Point(double px, double py, double tx, double ty, const std::string& cut, bool arc);
  static bool Cut_Crossing(const Join& j);
  static bool Into_Step(const Join& j);
  std::size_t start_;
  bool joined_ = false;
  bool crossings_ = false;
  End last_;
  // The element last drawn: where it started on the outline, its end tangent, and whether it ends uncut.
  std::size_t last_at_ = 0;
  double last_ux_ = 0, last_uy_ = 0;
  bool last_uncut_ = false;
  double last_off_ = 0;
  // After a connection edge: where it left the pen, along its direction past its end corner, and the
  // outline index of its last step.
  bool after_edge_ = false;
  double edge_x_ = 0, edge_y_ = 0, edge_dx_ = 0, edge_dy_ = 0;
  static constexpr std::size_t No_Step = static_cast<std::size_t>(-1);
  std::size_t edge_last_ = No_Step;
  std::vector<Join> joins_;
};

}  // namespace mrx6
