#include "mrx6/sketch/figure_dimlines.h"

#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/sketch_clearance.h"
#include "platform/forms/form.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Box metrics measured from Input_F (the same whatever form is the target).
double BW() { return SizeBox_Dims[0]; }  // entry box width
double BH() { return SizeBox_Dims[1]; }  // entry box height
double LW() { return SizeBox_Dims[2]; }  // label width
double SH() { return SizeBox_Dims[5]; }  // "×" label height
// One label-and-box group: the label stands directly left of the box, top-aligned.
double Group_Width() { return BW() + LW(); }

constexpr double Box_Distance = 50;  // mm from the middle of a dimension line to its boxes or text
constexpr double Mark_Length = 15;   // end marks: 4·15 picture units to each side; ticks: 15 mm
constexpr double Print_Sign_Dx = 175;

bool Printing() { return Print_Mode == vb::Text_True; }

// The value of slot i of the printed item.
double Slot_Value(int i) {
  if (i < 0 || i >= static_cast<int>(Size_Value.size())) {
    throw vb::RuntimeError("Subscript out of range: Size_Value(" + std::to_string(i) + ")");
  }
  return Size_Value[static_cast<size_t>(i)];
}

// The row step of a printed two-box group: 16 times the font size of the print form's picture.
double Print_Row_Step() { return Form_Picture("Print_F").FontSize * 16; }

// A group the sketch puts past the picture's left or right edge is moved in, label and box together, by
// what stands past: with the sizes a shape starts with, a few sketches put their outermost group some
// pixels past an edge, where the label showed cut ("1" for "W1") or the box could not be reached whole.
void Show_Pair(int16_t i, double left, double top) {
  vb::Form& form = Target();
  vb::Control& box = form.Control("Size", i);
  if (!Sketch_Seen()) {
    Show_At(form.Control("LabelN", i), 0, 0);
    Show_At(box, 0, 0);
    return;
  }
  const double right = left + LW() + static_cast<double>(box.Width);
  const double width = Target_Picture().ScaleWidth();
  if (right > width) left -= right - width;
  if (left < 0) left = 0;
  Show_At(form.Control("LabelN", i), left, top);
  Show_At(box, left + LW(), top);
}

void Show_Sign(int16_t k, double left, double top) { Show_At(Target().Control("Fugou", k), left, top); }

vb::Control& Entry_Control(std::string_view name, int index) { return vb::Forms::Get("Input_F").Control(name, index); }

using vb::Point2;
// A model point moved `by` mm along the angle.
Point2 Along(double x, double y, double by, double a) { return {x + Mul_Cos(by, a), y + Mul_Sin(by, a)}; }
Point2 Middle(Point2 p, Point2 q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }
// The picture points of model points at the figure's scale, found once for all the points of one
// helper, as the primitives find it: nothing between them changes what the scale is worked out from.
struct At_Scale {
  double f = Figure_Scale(0);
  double X(double x) const { return Figure_Origin_X + f * x; }
  double Y(double y) const { return Figure_Origin_Y - f * y; }
};

// The line and its fixed-size end marks between two model points moved d along the angle.
void Line_With_Marks(Point2 p1, Point2 p2, double a) {
  if (!Sketch_Seen()) return;
  Pic_Line(p1.x, p1.y, p2.x, p2.y, Dim_Pen);
  Pic_DimMark(p1.x, p1.y, a, Mark_Length, Dim_Pen);
  Pic_DimMark(p2.x, p2.y, a, Mark_Length, Dim_Pen);
}

// Moves an anchor to the top-left corner of the box group so that the group lies outside the line:
// right of it at 0, centred above it at 90, left of it at 180, centred below it at 270. `lift` is how far
// the group rises for 0 < a < 180.
void Shift_Group(double& X, double& Y, double a, double lift) {
  const double W = Group_Width();
  if (a == 90 || (180 < a && a <= 359)) {
    X -= W / 2;
  } else if (90 < a && a <= 180) {
    X -= W;
  }
  if (a == 0 || a == 180) {
    Y -= BH() / 2;
  } else if (0 < a && a < 180) {
    Y -= lift;
  }
}

// The vertical shift of a fixed text on a dimension line.
double Text_Lift(double a) {
  if (a == 0 || a == 180) return BH() / 2;
  if (0 < a && a < 180) return BH();
  return 0;
}

enum class Member { Dim_Line, Dim_Pair, Dim_Pair_Fix, None };
// Whether the shape's row joins a printed two-box group into one text, "x" and the second value, for the
// member of the family.
bool Joined(Member member) {
  if (member == Member::None) return false;
  const Joined_Pairs& row = Family_Rows_Of(Shape_Name).joined_pairs;
  return member == Member::Dim_Line ? row.dim_line : member == Member::Dim_Pair ? row.dim_pair : row.dim_pair_fix;
}

// How a two-box group is stacked and printed; the members of the dimension-line family differ only
// in these.
struct Group_Style {
  double row_step;         // between the rows of layout 1
  double flat_first_lift;  // how far row 1 stands above the anchor at 0 and 180 degrees
  double print_sign_dx;    // where the printed "×" stands right of the anchor
  // The member whose shapes print the group as one text "x" and the second value, in the sign row;
  // asked only when a sheet is printed, for the shape lists are long and an entry form never reads it.
  Member joined;
};

// Places the boxes of slots i and j at the anchor, or prints their values on a printed sheet.
void Boxes_Or_Values(int16_t i, int16_t j, int16_t layout, int16_t k, double a, double X, double Y,
                     const Group_Style& style) {
  if (layout == 0) {
    if (!Printing()) {
      Show_Pair(i, X, Y);
    } else {
      Print_DimText(vb::Str(vb::Int(Slot_Value(i))), X, Y, a);
    }
    return;
  }
  if (layout != 1) return;
  const double U = style.row_step;
  double first, sign, second;
  if (0 < a && a < 180) {
    first = Y - 2 * U, sign = Y - U, second = Y;
  } else if (a == 0 || a == 180) {
    first = Y - style.flat_first_lift, sign = Y, second = Y + U;
  } else {
    first = Y, sign = Y + U, second = Y + 2 * U;
  }
  if (!Printing()) {
    Show_Pair(i, X, first);
    Show_Sign(k, X + Group_Width() / 2, sign);
    Show_Pair(j, X, second);
    Sketch_Pair_Placed(i, k, j);
  } else {
    Print_DimText(vb::Str(Slot_Value(i)), X, first, a);
    if (Joined(style.joined)) {
      Print_DimText("x" + vb::Str(Slot_Value(j)), X, sign, a);
    } else {
      Print_DimText("×", X + style.print_sign_dx, sign, a);
      Print_DimText(vb::Str(Slot_Value(j)), X, second, a);
    }
  }
}

// The position codes of a single box: shift in group widths (plus a constant) and box heights, and the
// angle its value is printed at.
struct Box_Code_Row {
  std::string_view code;
  double widths, plus, heights, print_angle;
};
constexpr Box_Code_Row Box_Codes[] = {
  {"上左", -1, 0, -1, 135},
  {"上右", 0, 0, -1, 45},
  {"下左", -1, 0, +1, 225},
  {"下右", 0, 0, +1, 315},
  {"中", -0.5, 0, -0.5, 0},
  {"左", -1, 150, -0.5, 180},
  {"上", -0.5, 0, -1.5, 90},
  {"下", -0.5, 0, +1.5, 270},
};
// Shapes whose printed sheet shows the radii R1 to R8 at their boxes.
constexpr std::string_view Radius_Printed = "切板_丸|角丸|6面ﾎﾞｯｸｽ_開口|5面ﾎﾞｯｸｽ_開口|BL5面ﾎﾞｯｸｽ_開口|BL6面ﾎﾞｯｸｽ_開口";

bool Is_Radius_Slot(int16_t i) {
  for (int k = Sym::R1; k <= Sym::R8; ++k) {
    if (Size_Map[static_cast<size_t>(k)] == i) return true;
  }
  return false;
}

// A fixed text at picture point (X, Y), centred by its length and lifted as a box would be.
void Fixed_Text(double X, double Y, double a, std::string_view text) {
  if (!Sketch_Seen()) return;
  vb::PictureBox& pic = Target_Picture();
  pic.CurrentX = X - 50 * static_cast<double>(vb::Len(text));
  pic.CurrentY = Y - Text_Lift(a);
  pic.Print(text);
}

}  // namespace

void Pic_DimLine(int16_t i, int16_t mode, double x1, double y1, double x2, double y2, int16_t k, double a,
                 double d) {
  if (Printing() && !(Slot_Value(i) > 0)) return;  // an empty slot leaves no line on the sheet
  const Point2 p1 = Along(x1, y1, d, a), p2 = Along(x2, y2, d, a);
  Line_With_Marks(p1, p2, a);
  const Point2 m = Middle(p1, p2);
  const Point2 anchor = Along(m.x, m.y, Box_Distance, a);
  const At_Scale at;
  double X = at.X(anchor.x), Y = at.Y(anchor.y);
  Shift_Group(X, Y, a, BH());
  double h = 0;
  if (Print_Mode == vb::Text_False) h = BH();
  if (Print_Mode == vb::Text_True) h = Print_Row_Step();
  Boxes_Or_Values(i, static_cast<int16_t>(i + 1), mode, k, a, X, Y, {h, h, Print_Sign_Dx, Member::Dim_Line});
}

void Pic_SizeBox(int16_t i, double x, double y, std::string_view code) {
  if (Printing() && Is_Radius_Slot(i) && !Name_In(Radius_Printed, Shape_Name)) return;
  const At_Scale at;
  double X = x > 0 ? at.X(x) : Figure_Origin_X + x;
  double Y = at.Y(y);
  double print_angle = 0;
  for (const Box_Code_Row& row : Box_Codes) {
    if (row.code != code) continue;
    X += row.widths * Group_Width() + row.plus;
    Y += row.heights * BH();
    print_angle = row.print_angle;
    break;
  }
  if (!Printing()) {
    Show_Pair(i, X, Y);
  } else {
    Print_DimText(vb::Str(Slot_Value(i)), X, Y, print_angle);
  }
}

void Pic_SizeBoxAbs(int16_t i, double X, double Y) {
  if (Printing()) return;
  Show_Pair(i, X, Sketch_Area_Height() - Y);
}

void Pic_SizeBoxAbsX(int16_t i, double X, double y) {
  const double Y = At_Scale().Y(y);
  if (!Printing()) {
    Show_Pair(i, X, Y);
  } else {
    Print_DimText(vb::Str(Slot_Value(i)), X, Y, 0);
  }
}

void Pic_SetuNum(int16_t n, double x, double y, double a, double distance) {
  const Point2 p = Along(x, y, distance, a);
  const At_Scale at;
  double X = at.X(p.x), Y = at.Y(p.y);
  const double SW = SetuLabel_Dims[0], SHt = SetuLabel_Dims[1];
  if (a == 90 || (180 < a && a <= 359)) {
    X -= SW / 2;
  } else if (90 < a && a <= 180) {
    X -= SW;
  }
  if (a == 0 || a == 180) {
    Y -= SHt / 2;
  } else if (0 < a && a < 180) {
    Y -= SHt;
  }
  Show_At(Entry_Control("L_SetuNum", n - 1), X, Y);
}

void Pic_TenchiFrame(int16_t n, double x1, double y1, double x2, double y2, double a, double d,
                     std::string_view code) {
  const Point2 m = Middle({x1, y1}, {x2, y2});
  const Point2 anchor = Along(m.x, m.y, d + Box_Distance, a);
  const At_Scale at;
  double X = at.X(anchor.x), Y = at.Y(anchor.y);
  const double TW = TenchiF_Dims[0], TH = TenchiF_Dims[1];
  if ((0 < a && a < 90) || (180 <= a && a < 270)) X -= TW;
  if (0 <= a && a <= 180) Y -= BH() / 2 + TH;
  if (code == "上") {
    Y = Y - TH + BH() / 2;
  } else if (code == "下") {
    Y = Y + TH + 2 * BH() + 50;
  } else if (code == "左") {
    X = X - Group_Width() / 2 - 50 - TW;
  } else if (code == "右") {
    X = X + Group_Width() / 2 + 50;
  }
  // A frame the outline's end puts past the picture's left or right edge is moved in by what stands
  // past, as a box group is: its list could not be reached whole.
  if (Sketch_Seen()) {
    const double width = Form_Picture("Input_F").ScaleWidth();
    if (X + TW > width) X = width - TW;
    if (X < 0) X = 0;
  }
  Show_At(Entry_Control("F_Tenchi", n - 1), X, Y);
}

void Pic_TenchiLabel(int16_t k, double x1, double y1, double x2, double y2) {
  const double f = Figure_Scale(0);
  const double mx = f * (x1 + x2) / 2;
  const double my = f * (y1 + y2) / 2;
  double X = Figure_Origin_X + mx;
  if (k == 0) X += 50;
  // The label pointing right ends 50 units left of the middle, taken as wide as the first label.
  if (k == 1) X = X - 50 - Entry_Control("L_Tenchi", 0).Width;
  Show_At(Entry_Control("L_Tenchi", k), X, Figure_Origin_Y - my);
}

void Pic_NumLabel(double x, double y, int16_t i) {
  vb::Control& label = Entry_Control("L_Num", i);
  const At_Scale at;
  Show_At(label, at.X(x) - label.Width / 2, at.Y(y) - label.Height / 2);
}

void Pic_DimText(double x1, double y1, double x2, double y2, double a, double d, std::string_view text) {
  Pic_DimTextOfs(x1, y1, x2, y2, a, d, text, Box_Distance);
}

void Pic_DimTextOfs(double x1, double y1, double x2, double y2, double a, double d, std::string_view text,
                    double t) {
  // A line and a text, and nothing the checks read.
  if (!Sketch_Seen()) return;
  const Point2 p1 = Along(x1, y1, d, a), p2 = Along(x2, y2, d, a);
  Line_With_Marks(p1, p2, a);
  const Point2 m = Middle(p1, p2);
  const Point2 at = Along(m.x, m.y, t, a);
  const At_Scale to;
  Fixed_Text(to.X(at.x), to.Y(at.y), a, text);
}

void Pic_DimTextFix(double x1, double y1, double x2, double y2, double a, double d, double t,
                    std::string_view text) {
  if (!Sketch_Seen()) return;
  // Origin-based picture units, Y up: the offset is added after scaling.
  const double f = Figure_Scale(0);  // one scale for the four coordinates
  const Point2 q1 = {f * x1 + Mul_Cos(d, a), f * y1 + Mul_Sin(d, a)};
  const Point2 q2 = {f * x2 + Mul_Cos(d, a), f * y2 + Mul_Sin(d, a)};
  Pic_LineAbs(q1.x, q1.y, q2.x, q2.y, Dim_Pen);
  Pic_DimMarkAbs(q1.x, q1.y, a, Mark_Length, Dim_Pen);
  Pic_DimMarkAbs(q2.x, q2.y, a, Mark_Length, Dim_Pen);
  // The text distance is taken in picture orientation: its vertical part moves the text down for
  // angles between 0 and 180.
  const double X = Figure_Origin_X + (q1.x + q2.x) / 2 + Mul_Cos(t, a);
  const double Y = Figure_Origin_Y - (q1.y + q2.y) / 2 + Mul_Sin(t, a);
  Fixed_Text(X, Y, a, text);
}

namespace {

// The line of a paired or layout-coded dimension with its two ticks across it, in model units, so the
// ticks grow and shrink with the figure scale.
void Model_Dim_Line(const Point2& p1, const Point2& p2, double a) {
  if (!Sketch_Seen()) return;
  Pic_Line(p1.x, p1.y, p2.x, p2.y, Dim_Pen);
  for (const Point2& p : {p1, p2}) {
    const Point2 out = Along(p.x, p.y, Mark_Length, a), in = Along(p.x, p.y, -Mark_Length, a);
    Pic_Line(out.x, out.y, in.x, in.y, Dim_Pen);
  }
}

}  // namespace

void Pic_DimPair(int16_t i, int16_t L, double x1, double y1, double x2, double y2, int16_t k, double a,
                 double o, double d) {
  if (Printing() && Slot_Value(i) == 0) return;
  const Point2 p1 = Along(x1, y1, o, a), p2 = Along(x2, y2, o, a);
  Model_Dim_Line(p1, p2, a);
  const Point2 m = Middle(p1, p2);
  const Point2 anchor = Along(m.x, m.y, d, a);
  const double f = Figure_Scale(0);
  double X = f * anchor.x + Figure_Origin_X;
  double Y = Figure_Origin_Y - f * anchor.y;
  const bool half_lift = L == 1 && Family_Rows_Of(Shape_Name).half_row_line1_pairs;
  Shift_Group(X, Y, a, half_lift ? BH() / 2 : BH());
  const double U = Printing() ? Print_Row_Step() : BH();
  Boxes_Or_Values(i, static_cast<int16_t>(i + 1), L, k, a, X, Y, {U, U, Print_Sign_Dx, Member::Dim_Pair});
}

void Pic_DimPairFix(int16_t i, int16_t L, double x1, double y1, double x2, double y2, int16_t k, double a,
                    double o, double d) {
  if (Printing() && Slot_Value(i) == 0) return;
  // One scale for the four coordinates: nothing between them changes it.
  const double f = Figure_Scale(0);
  const Point2 p1 = {f * x1 + Mul_Cos(o, a), f * y1 + Mul_Sin(o, a)};
  const Point2 p2 = {f * x2 + Mul_Cos(o, a), f * y2 + Mul_Sin(o, a)};
  Pic_LineAbs(p1.x, p1.y, p2.x, p2.y, Dim_Pen);
  Pic_DimMarkAbs(p1.x, p1.y, a, Mark_Length, Dim_Pen);
  Pic_DimMarkAbs(p2.x, p2.y, a, Mark_Length, Dim_Pen);
  // As the fixed-size text line: the vertical part of the anchor distance is taken downwards.
  double X = (p1.x + p2.x) / 2 + Figure_Origin_X + Mul_Cos(d, a);
  double Y = Figure_Origin_Y - (p1.y + p2.y) / 2 + Mul_Sin(d, a);
  const bool half_lift = L == 1 && Family_Rows_Of(Shape_Name).half_row_line1_pairs;
  Shift_Group(X, Y, a, half_lift ? BH() / 2 : BH());
  const double U = Printing() ? Print_Row_Step() : BH();
  Boxes_Or_Values(i, static_cast<int16_t>(i + 1), L, k, a, X, Y, {U, U, Print_Sign_Dx, Member::Dim_Pair_Fix});
}

void Pic_DimLineMode(int16_t i, int16_t j, double x1, double y1, double x2, double y2, int16_t k, double a,
                     double o, int16_t L) {
  if (Printing() && Slot_Value(i) == 0) return;
  const Point2 p1 = Along(x1, y1, o, a), p2 = Along(x2, y2, o, a);
  Model_Dim_Line(p1, p2, a);
  const Point2 m = Middle(p1, p2);
  const Point2 anchor = Along(m.x, m.y, Box_Distance, a);
  const double f = Figure_Scale(0);
  double X = f * anchor.x + Figure_Origin_X;
  double Y = Figure_Origin_Y - f * anchor.y;
  Shift_Group(X, Y, a, BH());
  // The box sketches stack by the box height on printed sheets too, and print the sign nearer.
  Boxes_Or_Values(i, j, L, k, a, X, Y, {BH(), SH(), 80, Member::None});
}

void Pic_DimBare(double x1, double y1, double x2, double y2, double a, double o) {
  if (!Sketch_Seen()) return;
  Line_With_Marks(Along(x1, y1, o, a), Along(x2, y2, o, a), a);
}

void Pic_TextXY(std::string_view text, double X, double Y) {
  if (!Sketch_Seen()) return;
  vb::PictureBox& pic = Target_Picture();
  pic.CurrentX = X;
  pic.CurrentY = Y;
  pic.Print(text);
}

}  // namespace mrx6
