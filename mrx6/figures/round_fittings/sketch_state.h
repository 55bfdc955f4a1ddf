// The state of the round-fitting sketches of the secondary-material form: the nominal dimensions of the
// schematic each sketch draws from, and the points of the Y branches. A sketch sets the dimensions it
// uses on the first pass after its kind was chosen (and for every printed figure) and keeps them on
// later redraws; the plasma-cut sketches let some of them follow the box just entered. The dimensions
// are shared by all the sketches, so a dimension a kind does not set keeps what the previous kind left.
#pragma once
#include "platform/geometry/point2.h"

namespace mrx6 {

using Sketch_Point = vb::Point2;

struct Maru_Sketch_State {
  // Diameters: the main (or only) diameter of every kind, the reduced end or plasma-cut branch and
  // small end, the branch of the ready-made tees and Y branches.
  double D1 = 0, D2 = 0, Db = 0;
  // Ready-made lengths: the main or drawn length, the branch height, the offsets and straight parts
  // before (a) and after (b) a cone or slope, the cone length, the Y branch stub, the S pipe's offset
  // and slope run, the side of a cross figure.
  double L = 0, H = 0, a = 0, b = 0, c = 0, h = 0, F = 0, K = 0, Side = 0;
  // Bend radius of the ready-made elbows and upright Y bends, and the bend or branch angle (degrees).
  double R = 0, Theta = 0;
  // The plasma-cut fittings' lengths and radius, as typed box by box.
  double L1 = 0, S1 = 0, S2 = 0, F1 = 0, R1 = 0;
  // The Y-branch points: feet of the branch (P1, P2), corners of its end line (P3, P4), where its axis
  // meets the main axis (Q), the end of its axis (M), the inner end of the upright bend (E) and the bend's
  // centre (O).
  Sketch_Point P1, P2, P3, P4, Q, M, E, O;
  // The plasma-cut tee and Y branch: the branch feet (A, B), the corners of its end (C, D) and where its
  // axis meets the main axis.
  Sketch_Point A, B, C, Dc, Mt;
  // The steel items, hoods, nets and canvases, by dimension symbol (one variable per symbol for all of
  // them; L1, S2 and the oblique drawing angle Theta are the members above).
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L2 = 0, L3 = 0, C1 = 0, C2 = 0, C4 = 0, C5 = 0, C6 = 0;
};

extern Maru_Sketch_State Maru_Sketch;

// Back to the state before the first sketch is drawn.
void Reset_Maru_Sketch_State();

}  // namespace mrx6
