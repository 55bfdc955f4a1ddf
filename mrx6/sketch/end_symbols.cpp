#include "mrx6/sketch/end_symbols.h"

#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "platform/forms/form.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Setu_Blank_Flag = 0;
int16_t Setu_Blank_Pen = 2;

namespace {

constexpr double Step = 20;  // every length of the symbols
constexpr int16_t Pen_Outline = 2;
constexpr int16_t Pen_Thin = 1;
constexpr int16_t Pen_Dotted = 6;
constexpr int16_t Blank_Pen_Entry = 2;
constexpr int16_t Blank_Pen_Print = 12;

using vb::Point2;
Point2 Move(Point2 p, Point2 dir, double length) { return {p.x + length * dir.x, p.y + length * dir.y}; }
Point2 Dir(double angle) { return {Cos_Deg(angle), Sin_Deg(angle)}; }

// The points of an end's symbols (see the header for E, u and v).
struct End {
  Point2 u, v;
  Point2 E, E2;    // the face line E-E'
  Point2 P1, P2;   // the face line moved 20 outwards
  Point2 F1, F2;   // the flange line, 20 longer than the face on each side
  Point2 D1, D2;   // the slanted stubs of the welded (ﾄﾞﾝ付) and insert symbols
  // The figure scale of every line of the end's symbol, worked out once: nothing a symbol does between
  // its lines changes what the scale is worked out from, and the hand-over draws two symbols an item.
  double scale;
};

End End_Of(double X, double Y, double A, double S) {
  End e;
  e.scale = Figure_Scale(0);
  e.u = Dir(A);
  e.v = Dir(A + 90);
  e.E = {X, Y};
  e.E2 = Move(e.E, e.u, S);
  e.P1 = Move(e.E, e.v, Step);
  e.P2 = Move(e.E2, e.v, Step);
  e.F1 = Move(e.P1, e.u, -Step);
  e.F2 = Move(e.P2, e.u, Step);
  const double T = Atn_Deg(60, 20);  // about 71.5651 degrees
  e.D1 = Move(e.P1, Dir(A + T), Step);
  e.D2 = Move(e.P2, Dir(A + 180 - T), Step);
  return e;
}

void Line(const End& e, Point2 a, Point2 b, int16_t pen) { Pic_Line_At(e.scale, a.x, a.y, b.x, b.y, pen); }

bool Blanked() { return Setu_Blank_Flag == -1; }

// The legs from the face to the line 20 outwards.
void Legs(const End& e) {
  Line(e, e.E, e.P1, Pen_Outline);
  Line(e, e.E2, e.P2, Pen_Outline);
}

// The 共板 flange: legs, flange line and its two returns towards the duct.
void Tfd_Flange(const End& e) {
  Legs(e);
  Line(e, e.F1, e.F2, Pen_Outline);
  Line(e, e.F1, Move(e.F1, e.v, -Step), Pen_Outline);
  Line(e, e.F2, Move(e.F2, e.v, -Step), Pen_Outline);
}

void Fg_Flange(const End& e) {
  Line(e, e.E, e.E2, Pen_Outline);
  Legs(e);
  Line(e, e.F1, e.F2, Pen_Outline);
}

// The blanking plate of the flanged ends: 40 out, overhanging the face by 20 on each side.
void Blank_Over_Flange(const End& e) {
  if (Blanked()) Line(e, Move(e.F1, e.v, Step), Move(e.F2, e.v, Step), Setu_Blank_Pen);
}
// The blanking plate of the inner ends: 40 out, as long as the face.
void Blank_Over_Face(const End& e) {
  if (Blanked()) Line(e, Move(e.E, e.v, 2 * Step), Move(e.E2, e.v, 2 * Step), Setu_Blank_Pen);
}

void Stubs(const End& e) {
  Line(e, e.P1, e.D1, Pen_Thin);
  Line(e, e.P2, e.D2, Pen_Thin);
  Line(e, e.D1, e.D2, Pen_Thin);
}

using Symbol = void (*)(double, double, double, double);

// Joint method by its stored name -> symbol; `block`: a block item can have it.
struct Joint_Row {
  std::string_view name;
  Symbol symbol;
  bool block;
};
const Joint_Row Joint_Symbols[] = {
  {Stored_FG, Setu_FG, true},
  {Stored_TFD, Setu_TFD, true},
  {Stored_TFD_FG, Setu_TFD_FG, false},
  {Stored_In_FG, Setu_In_FG, true},
  {Stored_In_TFD, Setu_In_TFD, true},
  {Stored_Free_Seam, Setu_Free_Seam, true},
  {Stored_Com_FG, Setu_FG, true},
  {Stored_Don_FG, Setu_Don_FG, true},
  {Stored_Don_TFD, Setu_Don_TFD, true},
  {Stored_In_Bend2, Setu_In_Bend2, true},
  {Stored_In_Bend, Setu_In_Bend, true},
  {Stored_Out_Bend, Setu_Out_Bend, true},
  {Stored_Close, Setu_Close, true},
  {Stored_Metz, Setu_TFD_FG, false},
  {Stored_Op_TFD, Setu_TFD, false},
  {Stored_No_Seam, Setu_Free_Seam, false},
  {Stored_In_W, Setu_Free_Seam, false},
  {Stored_In_S, Setu_In_S, false},
  {Stored_KD_FG, Setu_Don_FG, true},
  {Stored_KD_TFD, Setu_Don_TFD, true},
};

void Draw_Joint(const std::string& method, bool block_item, double X, double Y, double A, double S) {
  if (method.empty()) return;  // an end without a joint method shows no symbol
  for (const Joint_Row& row : Joint_Symbols) {
    if (block_item && !row.block) continue;
    if (row.name == method) {
      row.symbol(X, Y, A, S);
      return;
    }
  }
}

// The printed blanking flag: true for "True" or a number other than 0.
bool Flag_Text_True(const std::string& text) {
  if (text == vb::Text_True) return true;
  return vb::IsNumeric(text) && vb::Val(text) != 0;
}

const std::array<std::string, 3>& Print_Row(int row) {
  if (row < 0 || row >= static_cast<int>(Print_Setu_Texts.size())) {
    throw vb::RuntimeError("Subscript out of range: Print_Setu_Texts(" + std::to_string(row) + ")");
  }
  return Print_Setu_Texts[static_cast<size_t>(row)];
}

}  // namespace

void Setuzoku_Call(double X, double Y, double A, double S, int16_t n) {
  const int end = n - 1;
  std::string method;
  if (Print_Mode == vb::Text_True) {
    const auto& row = Print_Row(end);
    Setu_Blank_Flag = Flag_Text_True(row[2]) ? -1 : 0;
    Setu_Blank_Pen = Blank_Pen_Print;
    method = row[0];
  } else {
    // A ticked box that is hidden counts as not ticked.
    const vb::CheckBox& box = Input_F->CK_Mekura[end];
    if (box.Visible && box.Value == vb::vbChecked) {
      Setu_Blank_Flag = -1;
      Setu_Blank_Pen = Blank_Pen_Entry;
    } else {
      Setu_Blank_Flag = 0;
    }
    if (end >= 0 && end < static_cast<int>(Setu_Names.size())) method = Setu_Names[static_cast<size_t>(end)];
  }
  Draw_Joint(method, false, X, Y, A, S);
}

void Setuzoku_Call_Blk(double X, double Y, double A, double S, int16_t Row) {
  Setu_Blank_Flag = 0;
  const std::string method = Print_Mode == vb::Text_True ? Print_Row(Row)[0] : Kouhou_Name;
  Draw_Joint(method, true, X, Y, A, S);
}

void Setu_FG(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Fg_Flange(e);
  Blank_Over_Flange(e);
}

void Setu_TFD(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Tfd_Flange(e);
  Blank_Over_Flange(e);
}

void Setu_TFD_FG(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Tfd_Flange(e);
  Line(e, e.E2, e.E, Pen_Outline);
  Blank_Over_Flange(e);
}

void Setu_In_FG(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, e.P2, Pen_Outline);
  Line(e, e.E, e.E2, Pen_Dotted);
  Blank_Over_Face(e);
}

void Setu_In_TFD(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, e.P2, Pen_Outline);
  Line(e, e.E, Move(e.E, e.u, Step), Pen_Outline);
  Line(e, e.E2, Move(e.E2, e.u, -Step), Pen_Outline);
  Blank_Over_Face(e);
}

void Setu_Free_Seam(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, e.P2, Pen_Thin);
}

void Setu_Don_FG(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Fg_Flange(e);
  Stubs(e);
}

void Setu_Don_TFD(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Tfd_Flange(e);
  Stubs(e);
}

void Setu_In_Bend2(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  const Point2 a = Move(e.P1, e.u, Step), b = Move(e.P2, e.u, -Step);
  Legs(e);
  Line(e, e.P1, a, Pen_Outline);
  Line(e, e.P2, b, Pen_Outline);
  Line(e, a, Move(a, e.v, Step), Pen_Outline);
  Line(e, b, Move(b, e.v, Step), Pen_Outline);
  Line(e, a, b, Pen_Outline);
  Line(e, Move(a, e.v, Step), Move(b, e.v, Step), Pen_Thin);
}

void Setu_In_Bend(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, Move(e.P1, e.u, Step), Pen_Outline);
  Line(e, e.P2, Move(e.P2, e.u, -Step), Pen_Outline);
  Line(e, e.P1, e.P2, Pen_Thin);
}

void Setu_Out_Bend(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, Move(e.P1, e.u, -Step), Pen_Outline);
  Line(e, e.P2, Move(e.P2, e.u, Step), Pen_Outline);
  Line(e, e.P1, e.P2, Pen_Thin);
}

void Setu_Close(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Line(e, e.E, e.E2, Pen_Outline);
}

void Setu_In_S(double X, double Y, double A, double S) {
  const End e = End_Of(X, Y, A, S);
  Legs(e);
  Line(e, e.P1, e.P2, Pen_Thin);
  Stubs(e);
}

void Reset_Setuzoku_State() {
  Setu_Blank_Flag = 0;
  Setu_Blank_Pen = Blank_Pen_Entry;
}

}  // namespace mrx6
