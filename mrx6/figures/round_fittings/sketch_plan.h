// What a round-fitting sketch draws, as lists: its dimension lines, its fitting ends, its plates, its
// lines and arcs by pen, and its free-standing boxes. Each sketch fills one plan from its nominal
// dimensions and the fitting-end length J; Draw_Sketch_Plan walks the lists in that order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/figures/round_fittings/sketch_state.h"

namespace mrx6 {

// Pens of the round sketches.
inline constexpr int16_t Pen_Thin = 1, Pen_Body = 2, Pen_Thick = 3, Pen_Centre = 6;

struct Sketch_Plan {
  // One dimension line of an item size slot (Size_Map), between two model points, set off towards
  // `side` (0 right, 90 up, 180 left, 270 down) by `distance`, with the slot's box in the one-box layout.
  struct Dim {
    int slot;
    Sketch_Point p, q;
    double side, distance;
  };
  // One fitting end: end line from `p` along `angle` for `diameter`, bead and spigot on `side`.
  struct End {
    Sketch_Point p;
    double angle, diameter;
    std::string side;
  };
  // One filled or hatched rectangle drawn with Byouga_Maru_Box: black outline and fill, width 2.
  struct Plate {
    Sketch_Point p, q;
    int16_t fill_style;
  };
  // One line (radius 0) or arc about `p` from `start` to `end` degrees.
  struct Stroke {
    bool arc;
    Sketch_Point p, q;
    double radius, start, end;
    int16_t pen;
  };
  // One box placed at a model point by a position code.
  struct Box {
    int slot;
    Sketch_Point p;
    std::string code;
  };

  std::vector<Dim> dims;
  std::vector<End> ends;
  std::vector<Plate> plates;
  std::vector<Stroke> strokes;
  std::vector<Box> boxes;

  void Dimension(int slot, Sketch_Point p, Sketch_Point q, double side, double distance) {
    dims.push_back({slot, p, q, side, distance});
  }
  void Fitting_End(Sketch_Point p, double angle, double diameter, const char* side) {
    ends.push_back({p, angle, diameter, side});
  }
  void Line(Sketch_Point p, Sketch_Point q, int16_t pen) { strokes.push_back({false, p, q, 0, 0, 0, pen}); }
  // A polyline through the points.
  void Path(std::initializer_list<Sketch_Point> points, int16_t pen);
  void Arc(Sketch_Point centre, double radius, double start, double end, int16_t pen) {
    strokes.push_back({true, centre, centre, radius, start, end, pen});
  }
  // A body of three parts along x: straight from x0 to x1, sloping or tapering to x2, straight to x3. The
  // near end spans y 0 to `near`, the far end `far_low` to `far_low + far`; the joint lines stand at x1
  // and x2.
  void Straight_Slope_Straight(double x0, double x1, double x2, double x3, double near, double far_low, double far);
  void Filled_Box(Sketch_Point p, Sketch_Point q, int16_t fill_style) { plates.push_back({p, q, fill_style}); }
  void Size_Box(int slot, Sketch_Point p, const char* code) { boxes.push_back({slot, p, code}); }
};

// Draws the plan on Target_Form's picture: the dimension lines and boxes of the slots through the slot
// map (on a printed sheet the stored values, a value not above 0 leaving its line out), the fitting
// ends, the plates, then the lines and arcs.
void Draw_Sketch_Plan(const Sketch_Plan& plan);

// The fitting-end length J and the spigot length of the current draw.
double Sketch_J();
double Sketch_Siro();
// True when the sketches set their nominal dimensions (the first pass after a kind button, and every
// printed figure), and while a printed sheet is drawn.
bool Sketch_First_Pass();
bool Sketch_Printing();

// A point moved by `length` along `angle` degrees.
Sketch_Point Along(Sketch_Point p, double length, double angle);
Sketch_Point Midpoint(Sketch_Point p, Sketch_Point q);

}  // namespace mrx6
