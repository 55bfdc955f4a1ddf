// The face layouts of the opening sketch and what they share: the labels of the bordering faces, the
// printed position of an opening, the paddles' joint allowances, and the faces of the straight ducts, the
// chamber, the end plates, the boxes, the plain cut plates and the T-shaped variant box. The opening entry
// (Kaikou_Men_Set) draws the face a shape's descriptor names. The other shapes' faces
// stand in opening_faces_*.cpp and in the families' folders (the paddles' and hoppers', the deformed boxes',
// the elbows', the variant short pipe's).
//
// Every face is drawn with its drawing origin at the figure origin, outlines in pen 2, sizes as dimension
// lines whose entry box shows the item's value on screen, and ends with the face state the marks and
// the remaining distances read.
#include <cmath>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t Outline = 2;
constexpr int16_t Faint = 6;
constexpr double Dim_Offset = 100;

bool Printing() { return Print_Mode == vb::Text_True; }


// The entry box of a symbol on the target form; a box the form does not have is the spare box 99. A
// printed sheet has no boxes: there the index names the printed value.
int16_t Box_Of_Index(int16_t box) {
  if (Printing()) return box;
  vb::ControlArrayBase* boxes = Target().Array("Size");
  return boxes && boxes->Exists(box) ? box : Spare_Box;
}
int16_t Box_Of(int sym) { return Box_Of_Index(Size_Map[static_cast<std::size_t>(sym)]); }

void Show_Value(int16_t box, double value) {
  if (Printing()) return;
  dynamic_cast<vb::EditControl&>(Target().Array("Size")->Element(box)).Text = vb::CStr(value);
}
void Set_Label(int16_t box, const char* caption) {
  vb::ControlArrayBase* labels = Target().Array("LabelN");
  if (labels && labels->Exists(box)) dynamic_cast<vb::Label&>(labels->Element(box)).Caption = caption;
}

// One size of a face: the dimension line with its entry box, and on screen the value in the box.
void Dim(int16_t box, double x1, double y1, double x2, double y2, double angle, double offset, double value) {
  Pic_DimLine(box, 0, x1, y1, x2, y2, 99, angle, offset);
  Show_Value(box, value);
}

// A rectangular face w × h with its labels (0 = no neighbour) and the width along the top edge, the
// height along the left edge.
void Box_Face(double w, double h, int16_t up, int16_t down, int16_t left, int16_t right, int w_sym, int h_sym) {
  Pic_Box(0, 0, w, h, Outline);
  Kaikou_MenLabel(up, w / 2, h, "上", Dim_Offset);
  Kaikou_MenLabel(down, w / 2, 0, "下", Dim_Offset);
  Kaikou_MenLabel(left, 0, h / 2, "左", 0);
  Kaikou_MenLabel(right, w, h / 2, "右", 0);
  Dim(Box_Of(w_sym), 0, h, w, h, 90, Dim_Offset, w);
  Dim(Box_Of(h_sym), 0, 0, 0, h, 180, Dim_Offset, h);
  Kaikou_Men_W = w;
  Kaikou_Men_H = h;
}

// ---- Straight ducts.

struct Duct_Face {
  bool high;  // the H1-high plate, else the W1-wide one
  int16_t up, down;
};
constexpr Duct_Face Duct_Faces[4] = {{false, 3, 4}, {false, 4, 3}, {true, 2, 1}, {true, 1, 2}};

// Faces 1-4 of a straight duct or chamber. The plate is drawn 40 short of L1 (20 of connection at each
// end), the openings are measured from the duct end.
void Duct_Face_Draw(const Opening_Face& shown, int16_t index, bool standard_length = false) {
  const Duct_Face& f = Duct_Faces[index];
  const double L1 = shown.sizes.L1;
  const double H = f.high ? shown.sizes.H1 : shown.sizes.W1;
  const double len = L1 - 40;
  Pic_Line(0, H, len, H, Outline);
  Pic_Line(0, 0, len, 0, Outline);
  Setuzoku_Call(0, 0, 90, H, 1);
  Setuzoku_Call(len, H, 270, H, 2);
  Kaikou_MenLabel(f.up, len / 2, H, "上", Dim_Offset);
  Kaikou_MenLabel(f.down, len / 2, 0, "下", Dim_Offset);
  Dim(Box_Of(f.high ? Sym::H1 : Sym::W1), 0, 0, 0, H, 180, Dim_Offset, H);
  if (standard_length) {
    // A length is not one of this shape's size boxes: box 2 shows it, captioned as the length.
    if (!Printing()) Set_Label(2, "L1");
    Dim(2, -20, H, L1 - 20, H, 90, Dim_Offset, L1);
  } else {
    Dim(Box_Of(Sym::L1), -20, H, L1 - 20, H, 90, Dim_Offset, L1);
  }
  Kaikou_Men_W = L1;
  Kaikou_Men_H = H;
  Kaikou_PicOfs_X = -Pic_Scale(20);
}

}  // namespace

void Kaikou_Men_Straight(const Opening_Face& shown) {
  if (shown.face >= 0 && shown.face <= 3) Duct_Face_Draw(shown, shown.face);
}

void Kaikou_Men_StandardLength(const Opening_Face& shown) {
  if (shown.face >= 0 && shown.face <= 3) Duct_Face_Draw(shown, shown.face, true);
}

// ---- The end plates.

void Kaikou_Men_HeisiKyoban(const Opening_Face& shown) {
  const Kaikou_Size_Rec& s = shown.sizes;
  const double W1 = s.W1, H1 = s.H1, C1 = s.C1, C2 = s.C2, t = C1 + C2;
  const double R = W1 + 2 * t, T = H1 + 2 * t;  // the outer right and top edges
  Pic_Line(0, t, 0, H1 + t, Outline);
  Pic_Line(R, t, R, H1 + t, Outline);
  Pic_Line(t, T, W1 + t, T, Outline);
  Pic_Line(t, 0, W1 + t, 0, Outline);
  const double kind = Kaikou_Heisi_Settings().共板閉止板種類;
  if (kind == 0) {
    // A square notch at each corner, the outer edges continued to it.
    Pic_Line(0, C2, 0, t, Outline);
    Pic_Line(C2, 0, t, 0, Outline);
    Pic_Line(C2, 0, C2, C2, Outline);
    Pic_Line(0, C2, C2, C2, Outline);
    Pic_Line(0, H1 + t, 0, H1 + t + C1, Outline);
    Pic_Line(C2, T, t, T, Outline);
    Pic_Line(C2, T, C2, H1 + t + C1, Outline);
    Pic_Line(0, H1 + t + C1, C2, H1 + t + C1, Outline);
    Pic_Line(R, C2, R, t, Outline);
    Pic_Line(W1 + t, 0, W1 + t + C1, 0, Outline);
    Pic_Line(W1 + t + C1, 0, W1 + t + C1, C2, Outline);
    Pic_Line(W1 + t + C1, C2, R, C2, Outline);
    Pic_Line(R, H1 + t, R, H1 + t + C1, Outline);
    Pic_Line(W1 + t, T, W1 + t + C1, T, Outline);
    Pic_Line(W1 + t + C1, H1 + t + C1, W1 + t + C1, T, Outline);
    Pic_Line(W1 + t + C1, H1 + t + C1, R, H1 + t + C1, Outline);
  } else if (kind == 1) {
    Pic_Line(0, t, t, 0, Outline);
    Pic_Line(0, H1 + t, t, T, Outline);
    Pic_Line(W1 + t, 0, R, t, Outline);
    Pic_Line(W1 + t, T, R, H1 + t, Outline);
  }
  // Fold lines: the flange's outer fold and the plate itself.
  auto fold_box = [](double x1, double y1, double x2, double y2) {
    Pic_Line(x1, y1, x2, y1, Faint);
    Pic_Line(x2, y1, x2, y2, Faint);
    Pic_Line(x2, y2, x1, y2, Faint);
    Pic_Line(x1, y2, x1, y1, Faint);
  };
  fold_box(C2, C2, W1 + t + C1, H1 + t + C1);
  fold_box(t, t, W1 + t, H1 + t);
  Kaikou_Mark_DY = t;
  Kaikou_Mark_DX = 0;
  Dim(Box_Of(Sym::W1), t, T, W1 + t, T, 90, Dim_Offset, W1);
  Dim(Box_Of(Sym::H1), 0, t, 0, H1 + t, 180, Dim_Offset, H1);
  Kaikou_Men_W = W1;
  Kaikou_Men_H = H1;
  Kaikou_PicOfs_X = Pic_Scale(t);
  Kaikou_PicOfs_Y = -Pic_Scale(t);
}

void Kaikou_Men_HeisiFG(const Opening_Face& shown) {
  const Kaikou_Size_Rec& s = shown.sizes;
  Pic_Box(0, 0, s.W1, s.H1, Outline);
  Dim(Box_Of(Sym::W1), s.C2, s.H1 + 2 * s.C1, s.W1 + s.C2, s.H1 + 2 * s.C1, 90, Dim_Offset, s.W1);
  Dim(Box_Of(Sym::H1), 0, s.C1, 0, s.H1 + s.C1, 180, Dim_Offset, s.H1);
  Kaikou_Men_W = s.W1;
  Kaikou_Men_H = s.H1;
  Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
}

namespace {

// The sloped end plates: a trapezoid W1 wide, H1 high at the left and H2 at the right, in its flange
// (width e) and, for 共板, its return (width b).
using vb::Point2;

void Sloped_End_Plate(const Opening_Face& shown, bool kyoban) {
  const Kaikou_Size_Rec& s = shown.sizes;
  const double W1 = s.W1, H1 = s.H1, H2 = s.H2;
  Pic_Line(0, 0, W1, 0, 26);
  Pic_Line(0, 0, 0, H1, 26);
  Pic_Line(W1, 0, W1, H2, 26);
  Pic_Line(0, H1, W1, H2, 26);
  const Kaikou_Heisi_Values set = Kaikou_Heisi_Settings();
  const double a = set.共板立上シロ, b = set.共板返しシロ, f = set.フランジふかしシロ;
  const double e = kyoban ? a : f;
  const double theta = Atn_Deg(std::fabs(H2 - H1), W1);
  const double T = Mul_Tan(e, theta), K = Div_Cos(e, theta);
  const bool rising = H1 <= H2;
  Point2 P[13];  // P[1] .. P[12]
  const double y2 = rising ? H1 - T + K : H1 + T + K;
  const double y3 = rising ? H2 + T + K : H2 - T + K;
  P[1] = {-e, -e};
  P[4] = {W1 + e, -e};
  P[2] = {-e, y2};
  P[3] = {W1 + e, y3};
  auto line = [&P](int i, int j, int16_t pen) { Pic_Line(P[i].x, P[i].y, P[j].x, P[j].y, pen); };
  if (!kyoban) {
    line(1, 2, Outline);
    line(2, 3, Outline);
    line(3, 4, Outline);
    line(4, 1, Outline);
  } else {
    P[5] = {-a - b, -a};
    P[6] = {-a - b, y2};
    P[9] = {W1 + a + b, y3};
    P[10] = {W1 + a + b, -a};
    P[11] = {W1 + a, -a - b};
    P[12] = {-a, -a - b};
    // The return stands square to the sloped edge.
    const double across = rising ? -Mul_Sin(b, theta) : Mul_Sin(b, theta);
    const double up = Mul_Cos(b, theta);
    P[7] = {P[2].x + across, P[2].y + up};
    P[8] = {P[3].x + across, P[3].y + up};
    line(1, 2, 26);
    line(2, 3, 26);
    line(3, 4, 26);
    line(4, 1, 26);
    for (auto [i, j] : {std::pair{1, 5}, {5, 6}, {6, 2}, {2, 7}, {7, 8}, {8, 3}, {3, 9}, {9, 10}, {10, 4}, {4, 11},
                        {11, 12}, {12, 1}}) {
      line(i, j, Outline);
    }
  }
  Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
  const int16_t w1 = Box_Of(Sym::W1), h1 = Box_Of(Sym::H1), h2 = Box_Of(Sym::H2);
  Pic_DimPairFix(w1, 0, 0, 0, W1, 0, 0, 270, 700, -100);
  Show_Value(w1, W1);
  Pic_DimPairFix(h1, 0, 0, 0, 0, H1, 0, 180, 300, 100);
  Show_Value(h1, H1);
  Pic_DimPairFix(h2, 0, W1, 0, W1, H2, 0, 0, 800, 100);
  Show_Value(h2, H2);
  Kaikou_Men_W = W1;
  Kaikou_Men_H = Max_Of(H1, H2);
  Kaikou_PicOfs_X = Kaikou_PicOfs_Y = 0;
}

}  // namespace

void Kaikou_Men_KoubaiHeisiKyoban(const Opening_Face& shown) { Sloped_End_Plate(shown, true); }
void Kaikou_Men_KoubaiHeisiFG(const Opening_Face& shown) { Sloped_End_Plate(shown, false); }

// ---- Chamber: faces 1-4 as the straight duct, 5 and 6 the end plates by the end's joint.

void Kaikou_Men_Chamber(const Opening_Face& shown) {
  if (shown.face >= 0 && shown.face <= 3) {
    Duct_Face_Draw(shown, shown.face);
    return;
  }
  if (shown.face != 4 && shown.face != 5) return;
  const std::size_t end = shown.face == 4 ? 0 : 1;
  std::string joint;
  if (Printing()) {
    joint = Print_Setu_Texts[end][0];
  } else if (end < Setu_Names.size()) {
    joint = Setu_Names[end];
  }
  Kaikou_Size_Rec& s = shown.sizes;
  s.C1 = s.C2 = 0;
  if (!joint.empty() && joint == Stored_TFD) {
    s.C1 = s.C2 = 20;
    Kaikou_Men_HeisiKyoban(shown);
  } else if (!joint.empty() && joint == Stored_FG) {
    Kaikou_Men_HeisiFG(shown);
  }
  Kaikou_MenLabel(1, s.W1 / 2, s.H1 + 2 * (s.C1 + s.C2), "上", Dim_Offset);
  Kaikou_MenLabel(2, s.W1 / 2, 0, "下", Dim_Offset);
}

// ---- Boxes and plain cut plates.

void Kaikou_Men_KiriItaKaku(const Opening_Face& shown) {
  const Kaikou_Size_Rec& s = shown.sizes;
  Pic_Box(0, 0, s.W1, s.H1, Outline);
  Dim(Box_Of(Sym::W1), s.C2, s.H1 + 2 * s.C1, s.W1 + s.C2, s.H1 + 2 * s.C1, 90, Dim_Offset, s.W1);
  Dim(Box_Of(Sym::H1), 0, s.C1, 0, s.H1 + s.C1, 180, Dim_Offset, s.H1);
  Kaikou_Men_W = s.W1;
  Kaikou_Men_H = s.H1;
}

void Kaikou_Men_KiriItaMaru(const Opening_Face& shown) {
  const double R1 = shown.sizes.R1;
  Pic_Box(0, 0, R1, R1, Dim_Pen);
  Pic_FullCircle(R1 / 2, R1 / 2, R1 / 2, Outline);
  Dim(Box_Of(Sym::R1), 0, R1, R1, R1, 90, Dim_Offset, R1);
  Kaikou_Men_W = Kaikou_Men_H = R1;
}

namespace {

// One row per face: the plate's width and height by symbol, and the faces labelled above, below, left and
// right (0 none).
struct Box_Face_Row {
  int w_sym, h_sym;
  int16_t up, down, left, right;
};
constexpr Box_Face_Row Six_Face_Box[6] = {
    {Sym::W1, Sym::L1, 6, 5, 3, 4}, {Sym::W1, Sym::L1, 5, 6, 3, 4}, {Sym::L1, Sym::H1, 1, 2, 6, 5},
    {Sym::L1, Sym::H1, 1, 2, 5, 6}, {Sym::W1, Sym::H1, 1, 2, 3, 4}, {Sym::W1, Sym::H1, 1, 2, 4, 3},
};
constexpr Box_Face_Row Five_Face_Box[5] = {
    {Sym::W1, Sym::L1, 5, 4, 2, 3}, {Sym::L1, Sym::H1, 1, 0, 5, 4}, {Sym::L1, Sym::H1, 1, 0, 4, 5},
    {Sym::W1, Sym::H1, 1, 0, 2, 3}, {Sym::W1, Sym::H1, 1, 0, 3, 2},
};

double Size_Of(const Opening_Face& shown, int sym) {
  const Kaikou_Size_Rec& s = shown.sizes;
  switch (sym) {
    case Sym::W1: return s.W1;
    case Sym::H1: return s.H1;
    case Sym::L1: return s.L1;
    default: return 0;
  }
}

void Box_Row_Face(const Opening_Face& shown, const Box_Face_Row& f) {
  Box_Face(Size_Of(shown, f.w_sym), Size_Of(shown, f.h_sym), f.up, f.down, f.left, f.right, f.w_sym, f.h_sym);
}

}  // namespace

void Kaikou_Men_SixBox(const Opening_Face& shown) {
  if (shown.face >= 0 && shown.face < 6) Box_Row_Face(shown, Six_Face_Box[shown.face]);
}

void Kaikou_Men_FiveBox(const Opening_Face& shown) {
  if (shown.face < 0 || shown.face >= 5) return;
  Box_Row_Face(shown, Five_Face_Box[shown.face]);
  // The side faces show where the open side's flange height ends.
  const double C1 = shown.sizes.C1;
  if (C1 > 0 && shown.face != 0) Pic_Line(0, C1, Kaikou_Men_W, C1, Faint);
}

namespace {

// ---- T-shaped variant box.

// The length on the T plates and the long side: a bare dimension line with the length as text.
void Bare_Length(const Opening_Face& shown, double y_line, double y_text) {
  const double L1 = shown.sizes.L1;
  Pic_DimBare(0, y_line, L1, y_line, 90, 0);
  Pic_TextCenter(L1 / 2, y_text, vb::CStr(L1) + " L");
}

void T_Plate(const Opening_Face& shown, bool mirrored) {
  const Kaikou_Size_Rec& s = shown.sizes;
  const double L1 = s.L1, W1 = s.W1;
  // Face 2 is face 1 mirrored: the shoulders and their sizes trade sides.
  const double Sl = mirrored ? s.S2 : s.S1, Sr = mirrored ? s.S1 : s.S2;
  const double Cl = mirrored ? s.C3 : s.C1, Cr = mirrored ? s.C1 : s.C3;
  const int cl = mirrored ? Sym::C3 : Sym::C1, cr = mirrored ? Sym::C1 : Sym::C3;
  const int fl = mirrored ? Sym::F2 : Sym::F1, fr = mirrored ? Sym::F1 : Sym::F2;
  const int gl = mirrored ? Sym::F4 : Sym::F3, gr = mirrored ? Sym::F3 : Sym::F4;
  const double vfl = mirrored ? s.F2 : s.F1, vfr = mirrored ? s.F1 : s.F2;
  const double vgl = mirrored ? s.F4 : s.F3, vgr = mirrored ? s.F3 : s.F4;
  const double pts[][2] = {{0, 0}, {0, Sl}, {Cl, Sl}, {Cl, W1}, {L1 - Cr, W1}, {L1 - Cr, Sr}, {L1, Sr}, {L1, 0}, {0, 0}};
  for (std::size_t i = 0; i + 1 < std::size(pts); ++i) Pic_Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], Outline);
  Kaikou_MenLabel(6, L1 / 2, W1, "上", 50);
  Kaikou_MenLabel(5, L1 / 2, 0, "下", Printing() ? 50 : 150);
  Kaikou_MenLabel(mirrored ? 4 : 3, 0, W1 / 2, "左", 0);
  Kaikou_MenLabel(mirrored ? 3 : 4, L1, W1 / 2, "右", 0);
  Dim(Box_Of(Sym::W1), 0, 0, 0, W1, 180, 50, W1);
  Dim(Box_Of(cl), 0, W1, Cl, W1, 90, 50, Cl);
  Dim(Box_Of(Sym::C2), Cl, W1, L1 - Cr, W1, 90, 50, s.C2);
  Dim(Box_Of(cr), L1 - Cr, W1, L1, W1, 90, 50, Cr);
  Dim(Box_Of(fl), 0, Sl, 0, W1, 0, 0, vfl);
  Dim(Box_Of(gl), 0, 0, 0, Sl, 0, 0, vgl);
  Dim(Box_Of(fr), L1, Sr, L1, W1, 0, 50, vfr);
  Dim(Box_Of(gr), L1, 0, L1, Sr, 0, 50, vgr);
  if (!Printing()) Bare_Length(shown, -30, -50);
  Kaikou_Men_W = L1;
  Kaikou_Men_H = W1;
}

// Faces 3-6 of the T box: the side plates, each with the neighbouring part drawn faintly.
void T_Side(const Opening_Face& shown, int16_t index) {
  const Kaikou_Size_Rec& s = shown.sizes;
  const double L1 = s.L1, W1 = s.W1, H1 = s.H1;
  double FW = 0, FH = 0, e = 0;
  int16_t up = 0, down = 0, left = 0, right = 0;
  int w_sym = Sym::H1, h_sym = Sym::H1, band_sym = Sym::F1;
  switch (index) {
    case 2: FW = H1, FH = s.F3, e = s.F1, up = 6, down = 5, left = 2, right = 1, h_sym = Sym::F3, band_sym = Sym::F1; break;
    case 3: FW = H1, FH = s.S2, e = s.F2, up = 6, down = 5, left = 1, right = 2, h_sym = Sym::F4, band_sym = Sym::F2; break;
    case 4: FW = L1, FH = H1, up = 1, down = 2, left = 3, right = 4; break;
    case 5: FW = s.C2, FH = H1, up = 1, down = 2, left = 4, right = 3, w_sym = Sym::C2; break;
    default: return;
  }
  const bool side = index == 2 || index == 3;
  // The height's caption names the shoulder box it stands in, on screen and on paper alike.
  if (side) Set_Label(Box_Of(h_sym), index == 2 ? "F3" : "F4");
  double left_x = 0;
  if (side) {
    Pic_Line(0, W1 - e, 0, W1, Faint);
    Pic_Line(0, W1, H1, W1, Faint);
    Pic_Line(H1, W1 - e, H1, W1, Faint);
  } else if (index == 4) {
    Pic_Line(s.C1, 0, s.C1, H1, Faint);
    Pic_Line(s.C1 + s.C2, 0, s.C1 + s.C2, H1, Faint);
  } else {
    Pic_Box(0, 0, s.C3, H1, Faint);
    Pic_Box(s.C3 + s.C2, 0, L1, H1, Faint);
    // The stem face stands between the shoulder parts: everything after this is drawn from its corner.
    Figure_Origin_X += Pic_Scale(s.C3);
    left_x = -s.C3;
  }
  Kaikou_MenLabel(up, FW / 2, FH + e, "上", 50);
  Kaikou_MenLabel(down, FW / 2, 0, "下", 50);
  Kaikou_MenLabel(left, index == 5 ? -s.C3 : 0, FH / 2, "左", 50);
  Kaikou_MenLabel(right, index == 5 ? s.C2 + s.C1 : FW, FH / 2, "右", 50);
  Pic_Box(0, 0, FW, FH, Outline);
  if (index == 4) {
    Bare_Length(shown, H1 + 30, H1 + 100);
  } else {
    Dim(Box_Of(w_sym), 0, FH + e, FW, FH + e, 90, 50, FW);
  }
  Dim(Box_Of(h_sym), left_x, 0, left_x, FH, 180, 50, FH);
  if (side) {
    if (!Printing()) Set_Label(Box_Of(Sym::H1), "H1");
    Dim(Box_Of(band_sym), 0, W1 - e, 0, W1, 180, 50, e);
  }
  Kaikou_Men_W = FW;
  Kaikou_Men_H = FH;
}

}  // namespace

void Kaikou_Men_HenkeiBoxT(const Opening_Face& shown) {
  if (shown.face == 0 || shown.face == 1) {
    T_Plate(shown, shown.face == 1);
  } else {
    T_Side(shown, shown.face);
  }
}


bool Kaikou_Printing() { return Printing(); }
int16_t Kaikou_Box(int sym) { return Box_Of(sym); }
void Kaikou_ShowValue(int16_t box, double value) { Show_Value(box, value); }
void Kaikou_Dim(int16_t box, double x1, double y1, double x2, double y2, double angle, double offset, double value) {
  Dim(box, x1, y1, x2, y2, angle, offset, value);
}
void Kaikou_Symbol_Dim(int sym, vb::Point2 a, vb::Point2 b, double angle, double offset, double value) {
  Dim(Box_Of(sym), a.x, a.y, b.x, b.y, angle, offset, value);
}
void Kaikou_Outline(vb::Point2 a, vb::Point2 b) { Pic_Line(a.x, a.y, b.x, b.y, Outline); }
void Kaikou_Screen_Label(double x, double y, const char* text) {
  if (!Printing()) Pic_TextCenter(x, y, text);
}

void Kaikou_MenLabel(int16_t face, double x, double y, const std::string& side, double offset) {
  if (face == 0) return;
  const bool printing = Printing();
  if (printing && (side == "左" || side == "右")) return;
  const double px = Figure_Origin_X + Pic_Scale(x), py = Figure_Origin_Y - Pic_Scale(y);
  const double h = SizeBox_Dims[1];
  const std::string name = face >= 1 && face <= 7 ? std::to_string(face) + "面" : std::string();
  double cx = 0, cy = 0;
  std::string text;
  if (side == "上") {
    cx = px - h / 2;
    cy = py - (Pic_Scale(offset) + 3 * h);
    text = "↓" + name;
  } else if (side == "下") {
    cx = px - 100;
    cy = py + Pic_Scale(offset) + h + 100 - (printing ? 0 : 200);
    text = "↑" + name;
  } else if (side == "左") {
    cx = px - 1700;
    cy = py - 10;
    text = name + "→";
  } else if (side == "右") {
    cx = px + 600;
    cy = py - 10;
    text = "←" + name;
  } else {
    return;
  }
  vb::PictureBox& pic = Target_Picture();
  pic.CurrentX = cx;
  pic.CurrentY = cy;
  pic.Print(text);
}

void Kaikou_PrintDims(int16_t) {
  const Kaikou_Rec& k = Kaikou_Rows.empty() ? Kaikou_Rec{} : Kaikou_Rows[0];
  const double S = Kaikou_Scale;
  const double x = S * k.X, y = S * k.Y, x2 = S * k.X2, y2 = S * k.Y2;
  Kaikou_Org_X *= S;
  Kaikou_Org_Y *= S;
  const double xr = x + x2, yt = y + y2;
  if (auto own = Family_Rows_Of(Shape_Name).openings.print_dims) {
    own(x, y, xr, yt);
    return;
  }
  Kaikou_Print_Lines(x, y, xr, yt, Kaikou_Print_Axes_Of(xr));
}

int16_t Kaikou_FGHeight_Of(const std::string& joint, const std::string& size_text, int16_t keep) {
  if (joint.empty()) return keep;
  for (const std::string_view name : {Stored_FG, Stored_In_FG, Stored_Com_FG, Stored_Don_FG, Stored_KD_FG}) {
    if (joint == name) return vb::CInt(vb::Fix(vb::Val(vb::Right(size_text, 2))));
  }
  if (joint == Stored_TFD) return 18;
  for (const std::string_view name : {Stored_TFD_FG, Stored_Don_TFD, Stored_KD_TFD}) {
    if (joint == name) return 38;
  }
  return keep;
}

void Kaikou_HagoitaFG(int16_t) { Kaikou_HagoitaFG(*Input_F); }

void Kaikou_HagoitaFG(const Input_F_Form& entry) {
  for (std::size_t end = 0; end < 2; ++end) {
    const std::string joint = end < Setu_Names.size() ? Setu_Names[end] : std::string();
    const int16_t box = end == 0 ? 1 : 4;
    Hago_FGHeight[end] = Kaikou_FGHeight_Of(joint, entry.CB_Kuti[box].Text.get(), Hago_FGHeight[end]);
  }
}

Kaikou_Print_Axes Kaikou_Print_Axes_Of(double xr) {
  Kaikou_Print_Axes a;
  a.y_at = Kaikou_Org_X + xr;
  a.y_from = Kaikou_Org_Y;
  return a;
}

void Kaikou_Print_Lines(double x, double y, double xr, double yt, const Kaikou_Print_Axes& a) {
  const double OX = Kaikou_Org_X;
  Pic_DimLine(90, 0, OX, a.x_line, OX + x, a.x_line, 99, a.x_angle, a.x_offset);
  Pic_DimLine(92, 0, OX + x, a.x_line, OX + xr, a.x_line, 99, a.x_angle, a.x_offset);
  Pic_DimLine(91, 0, a.y_at, a.y_from, a.y_at, a.y_from + y, 99, a.y_angle, 100);
  Pic_DimLine(93, 0, a.y_at, a.y_from + y, a.y_at, a.y_from + yt, 99, a.y_angle, 100);
}

void Kaikou_Print_From_Corner(double x, double y, double xr, double yt) {
  Pic_DimLine(90, 0, 0, 0, x, 0, 99, 270, 200);
  Pic_DimLine(92, 0, x, 0, xr, 0, 99, 270, 200);
  Pic_DimLine(91, 0, xr, 0, xr, y, 99, 0, 100);
  Pic_DimLine(93, 0, xr, y, xr, yt, 99, 0, 100);
}

void Kaikou_Marks_As_Drawn(Opening_Mark&) {}

void Kaikou_Marks_BL_Box(Opening_Mark& mark) { mark.dy = mark.face == 0 ? mark.face_sizes.H2 : 0; }

void Kaikou_Marks_BL_Box() {
  Opening_Mark mark{Kaikou_Men_Index, Print_Mode == vb::Text_True, Kaikou_Size, Kaikou_Mark_DX, Kaikou_Mark_DY};
  Kaikou_Marks_BL_Box(mark);
}

}  // namespace mrx6
