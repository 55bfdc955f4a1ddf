// The faces of the U- and L-shaped deformed boxes for opening entry and the printed opening sheet. Each
// face is a small dimensioned sketch in its own frame (origin at its lower left corner): the outline in
// pen 2, the rounded corners' strips (the R parts) and the faces seen beyond in pen 6, the item's entry
// boxes on the dimension lines of the sizes the user entered, fixed texts on the lines of derived lengths,
// and the neighbouring faces' labels. A face that passes over a rounded corner leaves its frame shifted
// past the R part, so the openings are measured on the flat part of the sheet only.
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/development/variant_box/opening_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace hbox_faces {
namespace {

constexpr int16_t Outline = 2;
constexpr int16_t Beyond = 6;

bool Screen() { return !Kaikou_Printing(); }

void Line(double x1, double y1, double x2, double y2, int16_t pen = Outline) { Pic_Line(x1, y1, x2, y2, pen); }

// A rounded corner's arc; a square corner (radius 0) has none.
void Arc(double cx, double cy, double r, double start, double end) {
  if (r > 0) Pic_Circle(cx, cy, r, start, end, 1, Outline);
}

// The dimension line of a size the user entered, carrying its entry box (its value in it on screen).
void Entry_Dim(int sym, double x1, double y1, double x2, double y2, double angle, double offset, double value) {
  Kaikou_Dim(Kaikou_Box(sym), x1, y1, x2, y2, angle, offset, value);
}
// The same where the box is only placed, its text left as it is.
void Entry_Dim_Moved(int sym, double x1, double y1, double x2, double y2, double angle, double offset) {
  Pic_DimLine(Kaikou_Box(sym), 0, x1, y1, x2, y2, 99, angle, offset);
}

// The dimension line of a derived length, with the length as plain text.
void Fixed_Dim(double x1, double y1, double x2, double y2, double angle, double offset, double distance, double value) {
  Pic_DimTextFix(x1, y1, x2, y2, angle, offset, distance, vb::CStr(value));
}

// Up a side face, the R part and the rest above it: further out on screen, where the entry box of the
// side's height stands, than on paper, where there is none.
void Side_R_Dims(double r, double top, double rest) {
  const double offset = Screen() ? 200 : 100, distance = Screen() ? 180 : 230;
  Fixed_Dim(0, 0, 0, r, 180, offset, distance, r);
  Fixed_Dim(0, r, 0, top, 180, offset, distance, rest);
}

void Caption(double x, double y, const char* text) {
  if (Screen()) Pic_TextCenter(x, y, text);
}

// The 下 label's offset: nearer on screen, where the label stands 200 higher anyway.
double Below(double screen) { return Screen() ? screen : 100; }

// A side face h high and H1 wide whose foot passes over a rounded corner of radius r: the R part dashed
// below the face, or the plain rectangle of a square corner.
void Side_Outline(double H1, double h, double r) {
  if (r > 0) {
    Line(0, 0, 0, r, Beyond);
    Line(0, r, 0, h);
    Line(0, h, H1, h);
    Line(0, r, H1, r);
    Line(H1, h, H1, r);
    Line(H1, r, H1, 0, Beyond);
    Line(H1, 0, 0, 0, Beyond);
  } else {
    Line(0, 0, 0, h);
    Line(0, h, H1, h);
    Line(H1, h, H1, 0);
    Line(H1, 0, 0, 0);
  }
}

void Set_Face(double w, double h) {
  Kaikou_Men_W = w;
  Kaikou_Men_H = h;
}

}  // namespace
}  // namespace hbox_faces


void Kaikou_Men_HBoxU(const Opening_Face& shown) {
  using namespace hbox_faces;
  Kaikou_Scale = 1;
  const Kaikou_Size_Rec& s = shown.sizes;
  const double W1 = s.W1, H1 = s.H1, L1 = s.L1, F1 = s.F1, F2 = s.F2, F3 = s.F3, F4 = s.F4;
  const double C1 = s.C1, C2 = s.C2, C3 = s.C3, R1 = s.R1, R2 = s.R[2];
  // The top dimension lines and labels stand over the higher arm.
  const double Top = F1 >= F2 ? W1 : F4 + F2;
  const double A = W1 - R1, B = F3 - R2, M = L1 - R1 - R2, E = F4 + F2;

  switch (shown.face) {
    case 0:  // the front, with the U outline
      Line(0, R1, 0, W1);
      Arc(R1, R1, R1, 180, 270);
      Line(L1, R2, L1, F3);
      Arc(L1 - R2, R2, R2, 270, 359);
      Line(R1, 0, R1 + M, 0);
      Line(0, W1, C1, W1);
      Line(C1, W1, C1, F4);
      Line(C1, F4, C1 + C2, F4);
      Line(C1 + C2, F4, C1 + C2, F4 + F2);
      Line(C1 + C2, F4 + F2, L1, F4 + F2);
      Kaikou_MenLabel(7, C1 / 2, Top, "上", 100);
      Kaikou_MenLabel(6, L1 - C3 / 2, Top, "上", 100);
      Kaikou_MenLabel(5, L1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(3, 0, W1 / 2, "左", 0);
      Kaikou_MenLabel(4, L1 + 200, W1 / 2, "右", 0);
      Entry_Dim(Sym::W1, 0, 0, 0, W1, 180, 50, W1);
      Entry_Dim(Sym::C1, 0, Top, C1, Top, 90, 100, C1);
      Entry_Dim(Sym::C2, C1, Top, L1 - C3, Top, 270, -100, C2);
      Entry_Dim(Sym::C3, L1 - C3, Top, L1, Top, 90, 100, C3);
      Entry_Dim(Sym::F1, 0, F4, 0, W1, 180, 100, F1);
      if (Screen()) {
        Entry_Dim(Sym::F2, L1, F4, L1, F4 + F2, 0, 100, F2);
        Fixed_Dim(L1 + 30, 0, L1 + 30, F3, 0, 100, 230, F3);
        Fixed_Dim(0, -30, L1, -30, 270, 200, -100, L1);
      }
      Set_Face(L1, W1);
      break;
    case 1:  // the back, the front mirrored
      Line(0, R2, 0, F3);
      Arc(R2, R2, R2, 180, 270);
      Line(0, F4 + F2, C3, F4 + F2);
      Line(C3, F4 + F2, C3, F4);
      Line(C3, F4, C3 + C2, F4);
      Line(C3 + C2, F4, C3 + C2, W1);
      Line(C3 + C2, W1, L1, W1);
      Line(L1, R1, L1, W1);
      Arc(L1 - R1, R1, R1, 270, 359);
      Line(R2, 0, R2 + M, 0);
      Kaikou_MenLabel(6, C3 / 2, Top, "上", 100);
      Kaikou_MenLabel(7, L1 - C1 / 2, Top, "上", 100);
      Kaikou_MenLabel(5, L1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(4, 0, W1 / 2, "左", 0);
      Kaikou_MenLabel(3, L1 + 200, W1 / 2, "右", 0);
      if (Screen()) Entry_Dim(Sym::W1, L1, 0, L1, W1, 0, 50, W1);
      Entry_Dim(Sym::C3, 0, Top, C3, Top, 90, 100, C3);
      Entry_Dim(Sym::C2, C3, Top, L1 - C1, Top, 270, -100, C2);
      Entry_Dim(Sym::C1, L1 - C1, Top, L1, Top, 90, 100, C1);
      if (Screen()) Entry_Dim(Sym::F1, L1, F4, L1, W1, 0, 100, F1);
      Entry_Dim(Sym::F2, 0, F4, 0, F4 + F2, 180, 100, F2);
      Fixed_Dim(0, 0, 0, F3, 180, Screen() ? 200 : 100, 230, F3);
      if (Screen()) Fixed_Dim(0, -30, L1, -30, 270, 200, -100, L1);
      Set_Face(L1, W1);
      break;
    case 2:  // the outer side of the left arm, over the R1 corner
      Side_Outline(H1, W1, R1);
      if (Screen()) Entry_Dim(Sym::W1, 0, 0, 0, W1, 180, 150, W1);
      Entry_Dim(Sym::H1, 0, W1, H1, W1, 90, 50, H1);
      if (R1 > 0) {
        Side_R_Dims(R1, W1, A);
        Caption(H1 / 2 - 50, 50, "R1部");
      }
      Kaikou_MenLabel(7, H1 / 2, W1, "上", 100);
      Kaikou_MenLabel(5, H1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(2, 0, W1 / 2 - 30, "左", 0);
      Kaikou_MenLabel(1, H1, W1 / 2, "右", 0);
      Set_Face(H1, A);
      if (R1 > 0) Figure_Origin_Y -= Pic_Scale(R1);
      break;
    case 3:  // the outer side of the right arm, over the R2 corner
      Side_Outline(H1, E, R2);
      Fixed_Dim(0, 0, 0, E, 180, 600, 180, E);
      Entry_Dim(Sym::H1, 0, E, H1, E, 90, 50, H1);
      if (R2 > 0) {
        Side_R_Dims(R2, E, B);
        Caption(H1 / 2 - 50, 50, "R2部");
      }
      Kaikou_MenLabel(6, H1 / 2, E, "上", 100);
      Kaikou_MenLabel(5, H1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(1, 0, E / 2 - 30, "左", 0);
      Kaikou_MenLabel(2, H1, E / 2, "右", 0);
      Set_Face(H1, B);
      if (R2 > 0) Figure_Origin_Y -= Pic_Scale(R2);
      break;
    case 4:  // the bottom, between the two R parts
      if (R1 > 0) {
        Line(0, 0, 0, H1, Beyond);
        Line(R1, 0, R1, H1);
        Line(0, 0, R1, 0, Beyond);
        Line(0, H1, R1, H1, Beyond);
        Line(R1, H1, R1 + M, H1);
        Line(R1, 0, R1 + M, 0);
      } else {
        Line(0, 0, 0, H1);
        Line(0, H1, M, H1);
        Line(0, 0, M, 0);
        Line(M, 0, M, H1);
      }
      if (R2 > 0) {
        Line(R1 + M, H1, L1, H1, Beyond);
        Line(R1 + M, 0, R1 + M, H1);
        Line(L1, 0, L1, H1, Beyond);
        Line(R1 + M, 0, L1, 0, Beyond);
      } else {
        Line(L1, 0, L1, H1);
      }
      Entry_Dim(Sym::H1, 0, 0, 0, H1, 180, 100 / 1.5, H1);
      if (R1 > 0) {
        Fixed_Dim(0, H1, R1, H1, 90, 200, 0, R1);
        Caption(R1 / 2, 50, "R1部");
      }
      if (R2 > 0) {
        Fixed_Dim(L1, H1, L1 - R2, H1, 90, 200, 0, R2);
        Caption(L1 - R2 / 2, 50, "R2部");
      }
      Fixed_Dim(R1, H1, R1 + M, H1, 90, 200, 0, M);
      Kaikou_MenLabel(1, L1 / 2, H1, "上", 50);
      Kaikou_MenLabel(2, L1 / 2, 0, "下", Below(50));
      Kaikou_MenLabel(3, 0, H1 / 2 - 30, "左", 0);
      Kaikou_MenLabel(4, L1, H1 / 2, "右", 0);
      Set_Face(M, H1);
      if (R1 > 0) Figure_Origin_X += Pic_Scale(R1);
      break;
    case 5:  // the top of the right arm, at the left of the top view
      Line(0, 0, 0, H1);
      Line(0, H1, C3, H1);
      Line(C3, 0, C3, H1);
      Line(0, 0, C3, 0);
      Line(C3, H1, L1, H1, Beyond);
      Line(C3, 0, L1, 0, Beyond);
      Line(C3 + C2, H1, C3 + C2, 0, Beyond);
      Line(L1, H1, L1, 0, Beyond);
      Entry_Dim(Sym::H1, 0, 0, 0, H1, 180, 100 / 1.5, H1);
      Entry_Dim_Moved(Sym::C3, 0, H1, C3, H1, 90, 100);
      Fixed_Dim(C3, H1, C3 + C2, H1, 90, 200, 0, C2);
      Fixed_Dim(C3 + C2, H1, L1, H1, 90, 200, 0, C1);
      Kaikou_MenLabel(1, L1 / 2, H1, "上", 50);
      Kaikou_MenLabel(2, L1 / 2, 0, "下", Below(50));
      Kaikou_MenLabel(4, 0, H1 / 2 - 30, "左", 0);
      Kaikou_MenLabel(3, L1, H1 / 2, "右", 0);
      Set_Face(C3, H1);
      break;
    case 6:  // the top of the left arm, at the right of the same top view
      Line(C3 + C2, 0, C3 + C2, H1);
      Line(C3 + C2, H1, L1, H1);
      Line(L1, 0, L1, H1);
      Line(C3 + C2, 0, L1, 0);
      Line(0, H1, C3 + C2, H1, Beyond);
      Line(0, 0, C3 + C2, 0, Beyond);
      Line(0, H1, 0, 0, Beyond);
      Line(C3, H1, C3, 0, Beyond);
      Entry_Dim(Sym::H1, 0, 0, 0, H1, 180, 100 / 1.5, H1);
      Fixed_Dim(0, H1, C3, H1, 90, 200, 0, C3);
      Fixed_Dim(C3, H1, C3 + C2, H1, 90, 200, 0, C2);
      Entry_Dim_Moved(Sym::C1, C3 + C2, H1, L1, H1, 90, 100);
      Kaikou_MenLabel(1, L1 / 2, H1, "上", 50);
      Kaikou_MenLabel(2, L1 / 2, 0, "下", Below(50));
      Kaikou_MenLabel(4, 0, H1 / 2 - 30, "左", 0);
      Kaikou_MenLabel(3, L1, H1 / 2, "右", 0);
      Set_Face(C1, H1);
      // The openings are measured from the left arm's own edge, not from the end of the top view.
      Figure_Origin_X += Pic_Scale(C3 + C2);
      break;
    default: break;
  }
}

namespace hbox_faces {

// The two end faces of the L box, drawn by one procedure: the end of the lying leg (face 4) and the top
// of the upright leg (face 6), each with its neighbours, its sizes and where it stands in its view.
struct L_End_Face {
  int16_t index;
  int16_t up, down, left, right;
  int height_sym, width_sym;
};
constexpr L_End_Face L_End_Faces[] = {
    {3, 6, 5, 1, 2, Sym::F2, Sym::H1},
    {5, 1, 2, 4, 3, Sym::H1, Sym::C1},
};

void L_End(const Opening_Face& shown, const L_End_Face& f) {
  const Kaikou_Size_Rec& s = shown.sizes;
  const bool end_of_lying_leg = f.index == 3;
  const double FW = end_of_lying_leg ? s.H1 : s.C1;
  const double FH = end_of_lying_leg ? s.W1 - s.F1 : s.H1;
  const double Xo = end_of_lying_leg ? 0 : s.C2;
  const double Yo = end_of_lying_leg ? s.F1 : 0;
  Kaikou_MenLabel(f.up, FW / 2 + Xo, FH + Yo, "上", 50);
  Kaikou_MenLabel(f.down, FW / 2 + Xo, 0, "下", 100);
  Kaikou_MenLabel(f.left, 0, FH / 2, "左", 0);
  Kaikou_MenLabel(f.right, FW + Xo, FH / 2, "右", 0);
  Entry_Dim(f.height_sym, 0, 0, 0, FH, 180, 50, FH);
  Entry_Dim(f.width_sym, Xo, FH + Yo, FW + Xo, FH + Yo, 90, 50, FW);
  if (end_of_lying_leg) {
    // The upright leg's inner side, seen above the end of the lying leg.
    Line(0, s.W1, s.H1, s.W1, Beyond);
    Line(0, s.W1 - s.F1, 0, s.W1, Beyond);
    Line(s.H1, s.W1 - s.F1, s.H1, s.W1, Beyond);
  } else {
    // The lying leg's top at the left of the upright leg's top; the face's frame starts past it.
    Pic_Box(0, 0, s.C2, s.H1, Beyond);
    Figure_Origin_X += Pic_Scale(s.C2);
  }
  Pic_Box(0, 0, FW, FH, Outline);
  Set_Face(FW, FH);
}

}  // namespace hbox_faces

void Kaikou_Men_HBoxL(const Opening_Face& shown) {
  using namespace hbox_faces;
  Kaikou_Scale = 1;
  const Kaikou_Size_Rec& s = shown.sizes;
  const double W1 = s.W1, H1 = s.H1, L1 = s.L1, F1 = s.F1, F2 = s.F2;
  const double C1 = s.C1, C2 = s.C2, R1 = s.R1, R2 = s.R[2];
  const double P = W1 - R2, Q = L1 - R2, S = F1 - R1, T = C2 - R1;

  switch (shown.face) {
    case 0:  // the front, with the L outline
      if (R2 > 0) {
        Line(0, R2, 0, W1);
        Arc(R2, R2, R2, 180, 270);
      } else {
        Line(0, 0, 0, W1);
      }
      Line(0, W1, C1, W1);
      if (R1 > 0) {
        Line(C1, W1, C1, W1 - S);
        Arc(C1 + R1, F2 + R1, R1, 180, 270);
        Line(C1 + R1, F2, L1, F2);
      } else {
        Line(C1, W1, C1, F2);
        Line(C1, F2, L1, F2);
      }
      Line(L1, F2, L1, 0);
      Line(L1, 0, R2 > 0 ? R2 : 0, 0);
      Kaikou_MenLabel(6, L1 / 2, W1, "上", 100);
      Kaikou_MenLabel(5, L1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(3, 0, 0, "左", 0);
      Kaikou_MenLabel(4, L1, 0, "右", 0);
      Entry_Dim(Sym::W1, 0, 0, 0, W1, 180, 50, W1);
      Entry_Dim(Sym::C1, 0, W1, C1, W1, 90, 100, C1);
      Entry_Dim(Sym::C2, C1, W1, L1, W1, 270, -100, C2);
      if (Screen()) {
        Entry_Dim(Sym::F1, L1, W1 - F1, L1, W1, 0, 50, F1);
        Entry_Dim(Sym::F2, L1, 0, L1, F2, 0, 50, F2);
        Fixed_Dim(0, -30, L1, -30, 270, 200, -100, L1);
      }
      Set_Face(L1, W1);
      break;
    case 1:  // the back, the front mirrored
      if (R2 > 0) {
        Line(L1, R2, L1, W1);
        Arc(L1 - R2, R2, R2, 270, 359);
      } else {
        Line(L1, 0, L1, W1);
      }
      Line(L1, W1, L1 - C1, W1);
      if (R1 > 0) {
        Line(C2, W1, C2, W1 - S);
        Arc(T, F2 + R1, R1, 270, 359);
        Line(0, F2, T, F2);
      } else {
        Line(C2, W1, C2, F2);
        Line(C2, F2, 0, F2);
      }
      Line(0, F2, 0, 0);
      Line(0, 0, R2 > 0 ? Q : L1, 0);
      Kaikou_MenLabel(6, L1 / 2, W1, "上", 100);
      Kaikou_MenLabel(5, L1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(4, 0, 50, "左", 0);
      Kaikou_MenLabel(3, L1, 50, "右", 0);
      if (Screen()) {
        Entry_Dim(Sym::W1, L1, 0, L1, W1, 0, 50, W1);
      } else {
        Entry_Dim(Sym::W1, 0, 0, 0, W1, 180, 50, W1);
      }
      Entry_Dim(Sym::C1, C2, W1, L1, W1, 90, 100, C1);
      Entry_Dim(Sym::C2, 0, W1, C2, W1, 270, -100, C2);
      if (Screen()) {
        Entry_Dim(Sym::F1, 0, W1 - F1, 0, W1, 180, 50, F1);
        Entry_Dim(Sym::F2, 0, 0, 0, F2, 180, 50, F2);
        Fixed_Dim(0, -30, L1, -30, 270, 200, -100, L1);
      }
      Set_Face(L1, W1);
      break;
    case 2:  // the outer side of the upright leg, over the R2 corner
      Side_Outline(H1, W1, R2);
      if (Screen()) Entry_Dim(Sym::W1, 0, 0, 0, W1, 180, 150, W1);
      Entry_Dim(Sym::H1, 0, W1, H1, W1, 90, 50, H1);
      if (R2 > 0) {
        Side_R_Dims(R2, W1, P);
        Caption(H1 / 2 - 50, 50, "R2部");
      }
      Kaikou_MenLabel(6, H1 / 2, W1, "上", 100);
      Kaikou_MenLabel(5, H1 / 2, 0, "下", Below(150));
      Kaikou_MenLabel(2, 0, 100, "左", 0);
      Kaikou_MenLabel(1, H1, 100, "右", 0);
      Set_Face(H1, P);
      if (R2 > 0) Figure_Origin_Y -= Pic_Scale(R2);
      break;
    case 3:
    case 5:
      L_End(shown, L_End_Faces[shown.face == 3 ? 0 : 1]);
      break;
    case 4:  // the bottom, past the R2 part
      if (R2 > 0) {
        Line(0, 0, 0, H1, Beyond);
        Line(R2, 0, R2, H1);
        Line(0, 0, R2, 0, Beyond);
        Line(0, H1, R2, H1, Beyond);
        Line(R2, H1, L1, H1);
        Line(R2, 0, L1, 0);
      } else {
        Line(0, 0, 0, H1);
        Line(0, H1, L1, H1);
        Line(0, 0, L1, 0);
      }
      Line(L1, 0, L1, H1);
      Entry_Dim(Sym::H1, 0, 0, 0, H1, 180, 100 / 1.5, H1);
      if (R2 > 0) {
        Fixed_Dim(0, H1, R2, H1, 90, 200, 0, R2);
        Caption(R2 / 2, 50, "R2部");
      }
      Fixed_Dim(R2, H1, R2 + Q, H1, 90, 200, 0, Q);
      Kaikou_MenLabel(1, L1 / 2, H1, "上", 50);
      Kaikou_MenLabel(2, L1 / 2, 0, "下", Below(50));
      Kaikou_MenLabel(3, 0, H1 / 2 - 30, "左", 0);
      Kaikou_MenLabel(4, L1, H1 / 2, "右", 0);
      Set_Face(Q, H1);
      if (R2 > 0) Figure_Origin_X += Pic_Scale(R2);
      break;
    default: break;
  }
}

}  // namespace mrx6
