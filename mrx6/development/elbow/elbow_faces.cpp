// Faces of the elbow (ｴﾙﾎﾞ) and the taper elbows (内ﾃｰﾊﾟｰｴﾙﾎﾞ, 外ﾃｰﾊﾟｰｴﾙﾎﾞ, 両ﾃｰﾊﾟｰｴﾙﾎﾞ) on the
// opening sketch.
//
// These plates are drawn as outlines of single lines with their connected ends left open, their openings
// measured from the drawing origin, and their neighbours written as centred texts on screen only.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/elbow/opening_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace elbow_faces {

// Shared by the line, fold and arc calls of the faces below.
constexpr int16_t Pen = 2;

using vb::Point2;
constexpr auto& Line = Kaikou_Outline;
constexpr auto& Label = Kaikou_Screen_Label;
constexpr auto& Dim = Kaikou_Symbol_Dim;
double Positive(double v) { return v > 0 ? v : 0; }

// ---- Elbows.

enum class Kind { Erubo, Inner_Taper, Outer_Taper, Both_Taper };
bool Inner_Cut(Kind k) { return k == Kind::Inner_Taper || k == Kind::Both_Taper; }
bool Outer_Cut(Kind k) { return k == Kind::Outer_Taper || k == Kind::Both_Taper; }

// The kind of the elbow whose faces are drawn, set by the face procedure its descriptor names.
Kind Current_Kind = Kind::Erubo;
Kind Kind_Of_Shape() { return Current_Kind; }

// End 2 wrapped round (ｸﾞﾙ巻き): the flat plates of the plain elbow run to end 2's face itself.
bool Closed_End2(Kind kind) { return kind == Kind::Erubo && Tenkai_Setu_Names[2] == Stored_Close; }

// The plate lengths, the flat plates' set first, then the wrap plates'. F1 is leg 2's extent (to end 2)
// and pairs with end 2's margin G2; F2 is leg 1's and pairs with G1.
void Plate_Lengths(const Opening_Face& shown, Kind kind) {
  // Only the fields of the kind's own corner forms are written to the shared Kaikou_Erubo_Len; the
  // others keep what an earlier elbow left. A reader must therefore test Inner_Cut and Outer_Cut
  // the same way before using them.
  const Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, W2 = k.W2, F1 = k.F1, F2 = k.F2, R1 = k.R1, R2 = k.R[2];
  const double S1 = k.S1, S2 = k.S2, C1 = k.C1, C2 = k.C2;
  Kaikou_Erubo_Lengths& e = Kaikou_Erubo_Len;
  // The flat plates stop 20 short of the connected ends: F1 = 300 gives 280. A leg of 20 or less
  // is drawn with 20. A closed end 2 has no gap, so F1 stays whole.
  e.F1a = Closed_End2(kind) ? F1 : (F1 > 20 ? F1 - 20 : 20);
  e.F2a = F2 > 20 ? F2 - 20 : 20;
  if (!Inner_Cut(kind)) {
    // Holding the radius to the shorter trimmed leg keeps both straights from going negative: F1a
    // = 280, F2a = 180 and R1 = 250 give Ra = 180, I1 = 0 and I2 = 100.
    e.Ra = Min_Of(R1, Min_Of(e.F1a, e.F2a));
    e.I1 = Positive(e.F2a - e.Ra);
    e.I2 = Positive(e.F1a - e.Ra);
  }
  if (!Outer_Cut(kind)) {
    // The plain elbow's limit is the tighter one: W1 = 400, W2 = 300, F1a = 280 and F2a = 580 give
    // 280 + 300 = 580, where the inner taper allows the shorter whole outer edge, 680.
    e.Rb = kind == Kind::Erubo ? Min_Of(R2, Min_Of(e.F1a, e.F2a) + Min_Of(W1, W2))
                               : Min_Of(R2, Min_Of(W1 + e.F1a, W2 + e.F2a));
    e.O1 = Positive(W2 + e.F2a - e.Rb);
    e.O2 = Positive(W1 + e.F1a - e.Rb);
  }
  if (Inner_Cut(kind)) {
    // S1 lies on leg 1 and comes off F2a; S2 lies on leg 2 and comes off F1a. T1 and T2 are the
    // rise and run of the slant: S1 = 120 and F2 = 520 give S1a = 100 and T1 = 400. A straight of
    // 20 or less vanishes into the slant.
    e.S1a = S1 > 20 ? S1 - 20 : 0;
    e.S2a = S2 > 20 ? S2 - 20 : 0;
    e.T1 = S1 > 20 ? e.F2a - e.S1a : e.F2a;
    e.T2 = S2 > 20 ? e.F1a - e.S2a : e.F1a;
  }
  if (Outer_Cut(kind)) {
    // C1 is cut from the outer edge along leg 1, C2 from the one along leg 2. The straights stay
    // non-negative only while C1 is at most W2 + F2a and C2 at most W1 + F1a.
    e.K1 = W2 + e.F2a - C1;
    e.K2 = W1 + e.F1a - C2;
  }
  const double G1 = FG_Siro[1].FG_W, G2 = FG_Siro[2].FG_W;
  // The wrap plates repeat the calculation with the connection margins in place of the 20. Lin and
  // Lout add them back: F1 = 300 with G2 = 30 gives 270 here and 300 again in the developed
  // length.
  e.F1g = F1 > G2 ? F1 - G2 : G2;
  e.F2g = F2 > G1 ? F2 - G1 : G1;
  if (!Inner_Cut(kind)) {
    e.Rig = Min_Of(R1, Min_Of(e.F1g, e.F2g));
    e.Ig1 = Positive(e.F2g - e.Rig);
    e.Ig2 = Positive(e.F1g - e.Rig);
    e.Lin = Arc_Len(e.Rig, 90) + G1 + G2 + e.Ig1 + e.Ig2;
  }
  if (!Outer_Cut(kind)) {
    e.Rog = kind == Kind::Erubo ? Min_Of(R2, Min_Of(e.F1g, e.F2g) + Min_Of(W1, W2))
                                : Min_Of(R2, Min_Of(W1 + e.F1g, W2 + e.F2g));
    e.Og1 = Positive(W2 + e.F2g - e.Rog);
    e.Og2 = Positive(W1 + e.F1g - e.Rog);
    e.Lout = Arc_Len(e.Rog, 90) + G1 + G2 + e.Og1 + e.Og2;
  }
  if (Inner_Cut(kind)) {
    e.S1g = S1 > G1 ? S1 - G1 : 0;
    e.S2g = S2 > G2 ? S2 - G2 : 0;
    e.Tg1 = S1 > G1 ? e.F2g - e.S1g : e.F2g;
    e.Tg2 = S2 > G2 ? e.F1g - e.S2g : e.F1g;
    e.TIg = std::sqrt(e.Tg2 * e.Tg2 + e.Tg1 * e.Tg1);
    e.Lin = e.S2g + e.S1g + e.TIg + G1 + G2;
  }
  if (Outer_Cut(kind)) {
    e.Kg1 = W2 + e.F2g - C1;
    e.Kg2 = W1 + e.F1g - C2;
    e.TO = std::sqrt(C2 * C2 + C1 * C1);
    e.Lout = e.Kg2 + e.Kg1 + e.TO + G1 + G2;
  }
}

// The four sizes of a flat plate, on screen or on paper, from the dimension points of its layout.
struct Flat_Dims {
  Point2 w1a, w1b, f1a, f1b, w2a, w2b, f2a, f2b;
  double a_w1, a_f1, a_w2, a_f2;
  double o_w1, o_f1, o_w2, o_f2;
};
// The points span the drawn outline, but the value passed is the entered size: a leg F1 of 300 is
// drawn 280 long and still passes 300.
void Draw_Flat_Dims(const Opening_Face& shown, const Flat_Dims& d) {
  const Kaikou_Size_Rec& k = shown.sizes;
  Dim(Sym::W1, d.w1a, d.w1b, d.a_w1, d.o_w1, k.W1);
  Dim(Sym::F1, d.f1a, d.f1b, d.a_f1, d.o_f1, k.F1);
  Dim(Sym::W2, d.w2a, d.w2b, d.a_w2, d.o_w2, k.W2);
  Dim(Sym::F2, d.f2a, d.f2b, d.a_f2, d.o_f2, k.F2);
}

// Layout A: end 2 to the left of leg 1.
void Flat_A(const Opening_Face& shown, Kind kind) {
  const Kaikou_Size_Rec& k = shown.sizes;
  const Kaikou_Erubo_Lengths& e = Kaikou_Erubo_Len;
  const double W1 = k.W1, W2 = k.W2;
  Scale_BaseSize = static_cast<float>(Max_Of(W1 + k.F1, W2 + k.F2));
  // End 2's face stands at X0, which makes up for the 20 taken off F1a: with F1 over 20, P[1].x
  // equals F1 whether end 2 is open or closed.
  const double X0 = Closed_End2(kind) ? 0 : 20;
  Point2 P[9];
  // The points follow the inner edge from end 1 to end 2, then return along the outer edge. W1 =
  // 400, W2 = 300, F1 = 300, F2 = 200, R1 = 100 and R2 = 400 give an open plain elbow (300, 20),
  // (300, 100), (200, 200), (20, 200), (20, 500), (300, 500), (700, 100), (700, 20).
  P[1] = {X0 + e.F1a, 20};
  if (!Inner_Cut(kind)) {
    P[2] = {P[1].x, 20 + e.I1}, P[3] = {P[2].x - e.Ra, P[2].y + e.Ra}, P[4] = {P[3].x - e.I2, P[3].y};
  } else {
    P[2] = {P[1].x, 20 + e.S1a}, P[3] = {P[2].x - e.T2, P[2].y + e.T1}, P[4] = {P[3].x - e.S2a, P[3].y};
  }
  P[5] = {P[4].x, P[4].y + W2};
  if (!Outer_Cut(kind)) {
    P[6] = {P[5].x + e.O2, P[5].y}, P[7] = {P[6].x + e.Rb, P[6].y - e.Rb}, P[8] = {P[7].x, P[7].y - e.O1};
  } else {
    P[6] = {P[5].x + e.K2, P[5].y}, P[7] = {P[6].x + k.C2, P[6].y - k.C1}, P[8] = {P[7].x, P[7].y - e.K1};
  }
  Line(P[1], P[2]);
  if (Inner_Cut(kind)) {
    Line(P[2], P[3]);
  } else if (k.R1 > 0) {
    // With a zero radius P[2] and P[3] coincide, so a sharp corner needs neither arc nor line.
    Pic_Circle(P[2].x - e.Ra, P[2].y, e.Ra, 0, 90, 1, Pen);
  }
  Line(P[3], P[4]);
  Line(P[5], P[6]);
  if (Outer_Cut(kind)) {
    Line(P[6], P[7]);
  } else if (k.R[2] > 0) {
    Pic_Circle(P[7].x - e.Rb, P[7].y, e.Rb, 0, 90, 1, Pen);
  }
  Line(P[7], P[8]);
  // No line joins P[8] to P[1] or P[4] to P[5], the open ends. Each call takes one corner plus the
  // angle and width leading to the other: 180 degrees over W1 from P[8] reaches P[1].
  Setuzoku_Call(P[8].x, P[8].y, 180, W1, 1);
  Setuzoku_Call(P[4].x, P[4].y, 90, W2, 2);
  const bool printing = Kaikou_Printing();
  Draw_Flat_Dims(shown, {P[1], P[8], {P[4].x, P[1].y}, P[1], P[4], P[5], P[4], {P[4].x, P[1].y}, 270, 270, 180, 180,
                  printing ? 300.0 : 100.0, printing ? 300.0 : 150.0, 100, printing ? 100.0 : 150.0});
  Label(P[8].x + 60, 100, "←3面");
  if (kind == Kind::Erubo) {
    Label(P[1].x - 120, 100, "4面→");
  } else {
    Label(P[4].x, e.F2a / 2, "4面→");
  }
  Kaikou_Men_W = W1 + k.F1;
  Kaikou_Men_H = W2 + k.F2;
}

// Layout B: end 2 to the right of leg 1, the mirror of layout A.
void Flat_B(const Opening_Face& shown, Kind kind) {
  const Kaikou_Size_Rec& k = shown.sizes;
  const Kaikou_Erubo_Lengths& e = Kaikou_Erubo_Len;
  const double W1 = k.W1, W2 = k.W2;
  Scale_BaseSize = static_cast<float>(Max_Of(W1 + k.F1, W2 + k.F2));
  Point2 P[9];
  // The walk starts on the outer edge here. End 2 is on the far side, so no X0 is needed: with W1
  // = 400 and F1 = 300, closing end 2 moves P[4].x from 680 to 700.
  P[1] = {0, 20};
  if (!Outer_Cut(kind)) {
    P[2] = {0, 20 + e.O1}, P[3] = {e.Rb, P[2].y + e.Rb}, P[4] = {P[3].x + e.O2, P[3].y};
  } else {
    P[2] = {0, 20 + e.K1}, P[3] = {k.C2, P[2].y + k.C1}, P[4] = {P[3].x + e.K2, P[3].y};
  }
  P[5] = {P[4].x, P[4].y - W2};
  if (!Inner_Cut(kind)) {
    P[6] = {P[5].x - e.I2, P[5].y}, P[7] = {P[6].x - e.Ra, P[6].y - e.Ra}, P[8] = {P[7].x, P[7].y - e.I1};
  } else {
    P[6] = {P[5].x - e.S2a, P[5].y}, P[7] = {P[6].x - e.T2, P[6].y - e.T1}, P[8] = {P[7].x, P[7].y - e.S1a};
  }
  Line(P[1], P[2]);
  if (Outer_Cut(kind)) {
    Line(P[2], P[3]);
  } else if (k.R[2] > 0) {
    Pic_Circle(P[3].x, P[2].y, e.Rb, 90, 180, 1, Pen);
  }
  Line(P[3], P[4]);
  Line(P[5], P[6]);
  if (Inner_Cut(kind)) {
    Line(P[6], P[7]);
  } else if (k.R1 > 0) {
    Pic_Circle(P[6].x, P[7].y, e.Ra, 90, 180, 1, Pen);
  }
  Line(P[7], P[8]);
  Setuzoku_Call(P[8].x, P[8].y, 180, W1, 1);
  Setuzoku_Call(P[4].x, P[4].y, 270, W2, 2);
  if (!Kaikou_Printing()) {
    Draw_Flat_Dims(shown, {P[1], P[8], P[8], {P[5].x, P[8].y}, P[4], P[5], P[5], {P[5].x, P[8].y}, 270, 270, 0, 0, 100,
                    150, 100, 150});
  } else {
    Draw_Flat_Dims(shown, {P[1], P[8], P[8], {P[5].x, P[8].y}, {P[1].x, P[4].y}, {P[1].x, P[5].y}, {P[1].x, P[5].y},
                    {P[1].x, P[8].y}, 270, 270, 180, 180, 300, 300, 100, 100});
  }
  Label(P[1].x - 120, 100, "3面→");
  if (kind == Kind::Erubo) {
    Label(P[8].x + 60, 100, "←4面");
  } else {
    Label(P[5].x, e.F2a / 2, "←4面");
  }
  Kaikou_Men_W = W1 + k.F1;
  Kaikou_Men_H = W2 + k.F2;
}

// Faces 3 and 4: the outer and the inner wrap plate developed flat, end 1 at the bottom.
void Wrap_Plate(const Opening_Face& shown, Kind kind, bool outer) {
  const Kaikou_Size_Rec& k = shown.sizes;
  const Kaikou_Erubo_Lengths& e = Kaikou_Erubo_Len;
  const double H1 = k.H1, G1 = FG_Siro[1].FG_W;
  const double L = outer ? e.Lout : e.Lin;
  Scale_BaseSize = static_cast<float>(L);
  const Point2 P1{0, 20}, P2{0, L - 20}, P3{H1, L - 20}, P4{H1, 20};
  Line(P1, P2);
  Line(P3, P4);
  // Fold lines where a square corner or a straight cut bends the plate.
  auto fold = [H1](double y) { Pic_Line(0, y, H1, y, Pen); };
  if (outer) {
    if (Outer_Cut(kind)) {
      // Folds are measured from the plate's end at y = 0, so G1 goes back on. W2 = 300, F2 = 200,
      // C1 = 100 and G1 = 30 give Kg1 = 370 and a first fold at 400.
      fold(e.Kg1 + G1);
      fold(e.Kg1 + G1 + e.TO);
    } else if (k.R[2] == 0) {
      // Rog is 0 here, so the fold falls at W2 + F2 when F2 exceeds G1.
      fold(e.Og1 + G1);
    }
  } else if (Inner_Cut(kind)) {
    if (k.S1 > 0) fold(e.S1g + G1);
    if (k.S2 > 0) fold(e.S1g + G1 + e.TIg);
  } else if (k.R1 == 0) {
    fold(e.Ig1 + G1);
  }
  Setuzoku_Call(P4.x, P4.y, 180, H1, 1);
  Setuzoku_Call(P2.x, P2.y, 0, H1, 2);
  if (!Kaikou_Printing()) {
    Dim(Sym::H1, P1, P4, 270, 100, H1);
    // Fix drops the fraction, so a length of 1585.4 reads 1585.
    Pic_DimTextFix(0, 0, 0, L, 180, 800, 260, vb::CStr(vb::Fix(L)));
  } else {
    Dim(Sym::H1, P2, P3, 90, 100, H1);
  }
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  // This test has to guard one_left, which takes anything but left as right. For a right elbow's
  // outer plate, true == false puts face 2 at the left edge.
  if (left || right) {
    // On a left elbow face 1 borders the outer plate's left edge and the inner plate's right edge.
    const bool one_left = outer == left;
    Label(outer ? -110 : -70, L / 2, one_left ? "1面→" : "2面→");
    Label(H1 + 40, L / 2, one_left ? "←2面" : "←1面");
  }
  Kaikou_Men_W = H1;
  Kaikou_Men_H = L;
}

// Face 5: the cross-section at end 2.
void End_Face(const Opening_Face& shown) {
  const double W2 = shown.sizes.W2, H2 = shown.sizes.H2;
  Scale_BaseSize = static_cast<float>(Max_Of(W2, H2));
  const Point2 P1{0, 0}, P2{0, H2}, P3{W2, H2}, P4{W2, 0};
  Line(P1, P2);
  Line(P2, P3);
  Line(P3, P4);
  Line(P1, P4);
  if (!Kaikou_Printing()) {
    Dim(Sym::W2, P1, P4, 270, 100, W2);
    Dim(Sym::H2, P3, P4, 0, 100, H2);
  } else {
    Dim(Sym::W2, P2, P3, 90, 100, W2);
    Dim(Sym::H2, P1, P2, 180, 100, H2);
  }
  Label(W2 / 2, H2 + 50, "↓1面");
  Label(W2 / 2, -10, "↑2面");
  if (Muki_LR == "左") Label(-80, H2 / 2, "3面→");
  if (Muki_LR == "右") Label(-80, H2 / 2, "4面→");
  Kaikou_Men_W = W2;
  Kaikou_Men_H = H2;
}

// Plate_Lengths runs before the switch because the flat layouts and Wrap_Plate read its results
// from Kaikou_Erubo_Len. Faces count from 0, so case 2 is face 3, and a number past 4 draws
// nothing.
void Elbow(const Opening_Face& shown, void (*layout_a)(const Opening_Face&), void (*layout_b)(const Opening_Face&)) {
  Plate_Lengths(shown, Kind_Of_Shape());
  const Kind kind = Kind_Of_Shape();
  switch (shown.face) {
    case 0:
    case 1: {
      const bool left = Muki_LR == "左", right = Muki_LR == "右";
      if (!left && !right) return;
      // A left elbow shows layout A as face 1, a right elbow as face 2.
      if ((shown.face == 0) == left) {
        layout_a(shown);
      } else {
        layout_b(shown);
      }
      break;
    }
    case 2: Wrap_Plate(shown, kind, true); break;
    case 3: Wrap_Plate(shown, kind, false); break;
    case 4: End_Face(shown); break;
    default: break;
  }
}

}  // namespace elbow_faces

void Kaikou_Men_EruboFlatA(const Opening_Face& shown) { elbow_faces::Flat_A(shown, elbow_faces::Kind::Erubo); }
void Kaikou_Men_EruboFlatB(const Opening_Face& shown) { elbow_faces::Flat_B(shown, elbow_faces::Kind::Erubo); }
// Called on its own, this draws with the kind last stored in Current_Kind and the lengths
// Plate_Lengths last wrote; it sets neither.
void Kaikou_Men_EruTeperFlatA(const Opening_Face& shown) { elbow_faces::Flat_A(shown, elbow_faces::Kind_Of_Shape()); }
void Kaikou_Men_EruTeperFlatB(const Opening_Face& shown) { elbow_faces::Flat_B(shown, elbow_faces::Kind_Of_Shape()); }
void Kaikou_Men_Erubo(const Opening_Face& shown) {
  elbow_faces::Current_Kind = elbow_faces::Kind::Erubo;
  elbow_faces::Elbow(shown, Kaikou_Men_EruboFlatA, Kaikou_Men_EruboFlatB);
}
namespace elbow_faces {

void Taper_Elbow(const Opening_Face& shown, Kind kind) {
  // The layout procedures receive only the face, so the kind must be stored before Elbow computes
  // the lengths and calls them.
  Current_Kind = kind;
  Elbow(shown, Kaikou_Men_EruTeperFlatA, Kaikou_Men_EruTeperFlatB);
}

}  // namespace elbow_faces

void Kaikou_Men_EruTeperIn(const Opening_Face& shown) { elbow_faces::Taper_Elbow(shown, elbow_faces::Kind::Inner_Taper); }
void Kaikou_Men_EruTeperOut(const Opening_Face& shown) { elbow_faces::Taper_Elbow(shown, elbow_faces::Kind::Outer_Taper); }
void Kaikou_Men_EruTeperBoth(const Opening_Face& shown) { elbow_faces::Taper_Elbow(shown, elbow_faces::Kind::Both_Taper); }

}  // namespace mrx6
