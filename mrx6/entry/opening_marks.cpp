// The marks of the openings on a face: a grey silhouette (rectangle, circle or stadium) with two dark red
// centre lines reaching 100 picture units past it. Sizes and positions come in item units already times
// Kaikou_Scale; the mark stands at the face's opening area, which the face layout placed.
#include <cmath>
#include <numbers>
#include <utility>

#include "mrx6/common/report_state.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr vb::Color Grey = vb::RGB(128, 128, 128);
constexpr vb::Color Dark_Red = vb::RGB(128, 0, 0);
// The corner dots of a corner-measured entry, by reference corner A-D.
constexpr vb::Color Corner_Colors[4] = {vb::RGB(255, 0, 0), vb::RGB(0, 0, 255), vb::RGB(0, 255, 0),
                                        vb::RGB(255, 165, 0)};

struct Centre {
  double cx, cy;
};

Centre Mark_Centre(double x, double y) {
  return {Figure_Origin_X + Kaikou_PicOfs_X + Pic_Scale(Kaikou_Scale * Kaikou_Mark_DX + x),
          Figure_Origin_Y - Pic_Scale(Kaikou_Scale * Kaikou_Mark_DY + y)};
}

// A filled circle; the fill goes back to transparent so later outlines stay hollow.
void Filled_Circle(vb::PictureBox& pic, double x, double y, double r, vb::Color color) {
  pic.state.FillStyle = 0;
  pic.state.FillColor = color;
  pic.Circle(x, y, r, color);
  pic.state.FillStyle = 1;
}

void Centre_Lines(vb::PictureBox& pic, double cx, double cy, double half_w, double half_h) {
  Pic_Pen(6);
  pic.Line(cx, cy - half_h - 100, cx, cy + half_h + 100, Dark_Red);
  pic.Line(cx - half_w - 100, cy, cx + half_w + 100, cy, Dark_Red);
}

void Rectangle_Mark(vb::PictureBox& pic, Centre c, double S1, double S2) {
  const double left = c.cx - S1 / 2, top = c.cy - S2 / 2;
  Pic_Pen(2);
  pic.Box(left, top, left + S1, top + S2, Grey, true);
  Centre_Lines(pic, c.cx, c.cy, S1 / 2, S2 / 2);
}

void Circle_Mark(vb::PictureBox& pic, Centre c, double size1) {
  const double r = Pic_Scale(size1 / 2);
  Pic_Pen(2);
  Filled_Circle(pic, c.cx, c.cy, r, Grey);
  Centre_Lines(pic, c.cx, c.cy, r, r);
}

// Two end circles of radius r, their centres L apart along the axis, and the rectangle between them.
void Stadium(vb::PictureBox& pic, Centre c, double r, double L, bool horizontal, bool with_body) {
  Pic_Pen(2);
  const double dx = horizontal ? L / 2 : 0, dy = horizontal ? 0 : L / 2;
  Filled_Circle(pic, c.cx - dx, c.cy - dy, r, Grey);
  Filled_Circle(pic, c.cx + dx, c.cy + dy, r, Grey);
  if (!with_body) return;
  if (horizontal) {
    pic.Box(c.cx - L / 2, c.cy - r, c.cx + L / 2, c.cy + r, Grey, true);
  } else {
    pic.Box(c.cx - r, c.cy - L / 2, c.cx + r, c.cy + L / 2, Grey, true);
  }
}

double Row_Number(vb::Form& form, const char* name, int16_t row) {
  return vb::Val(dynamic_cast<vb::EditControl&>(form.Array(name)->Element(row)).Text.get());
}
int16_t Row_List_Index(vb::Form& form, const char* name, int16_t row) {
  return dynamic_cast<vb::ListControl&>(form.Array(name)->Element(row)).ListIndex;
}

}  // namespace

void Kaikou_Mark(double x, double y, double size1, double size2, int16_t) {
  if (size2 < 0) return;
  vb::PictureBox& pic = Target_Picture();
  const Centre c = Mark_Centre(x, y);
  if (size2 > 0) {
    Rectangle_Mark(pic, c, Pic_Scale(size1), Pic_Scale(size2));
  } else {
    Circle_Mark(pic, c, size1);
  }
}

void Kaikou_Byouga(double x, double y, double size1, double size2, int16_t shape, int16_t base, int16_t corner) {
  if (shape < 0 || shape > 4) return;
  // An oval made from a round duct cannot be wider than the duct is round: the entry refuses such a row,
  // and a stored one is not drawn.
  if ((shape == 3 || shape == 4) && size1 < size2) return;
  vb::PictureBox& pic = Target_Picture();
  const Centre c = Mark_Centre(x, y);
  const double S1 = Pic_Scale(size1), S2 = Pic_Scale(size2);
  switch (shape) {
    case 0: {
      Rectangle_Mark(pic, c, S1, S2);
      if (Print_Mode != vb::Text_True && base == 1 && corner >= 0 && corner <= 3) {
        const double left = c.cx - S1 / 2, top = c.cy - S2 / 2;
        const double dot_x = corner == 0 || corner == 2 ? left : left + S1;
        const double dot_y = corner == 0 || corner == 1 ? top + S2 : top;
        Filled_Circle(pic, dot_x, dot_y, 50, Corner_Colors[corner]);
      }
      return;
    }
    case 1: Circle_Mark(pic, c, size1); return;
    case 2: {
      if (size1 == size2) {
        Circle_Mark(pic, c, size1);
        return;
      }
      const bool lying = size1 > size2;
      Stadium(pic, c, lying ? S2 / 2 : S1 / 2, lying ? S1 - S2 : S2 - S1, lying, true);
      Centre_Lines(pic, c.cx, c.cy, S1 / 2, S2 / 2);
      return;
    }
    default: {
      // The oval has the perimeter of the round duct of diameter size 1: π·size1 = π·size2 + 2L.
      const double r = S2 / 2, L = std::numbers::pi * (S1 - S2) / 2;
      const bool horizontal = shape == 4;
      Stadium(pic, c, r, L, horizontal, L > 0);
      if (horizontal) {
        Centre_Lines(pic, c.cx, c.cy, L / 2 + r, r);
      } else {
        Centre_Lines(pic, c.cx, c.cy, r, L / 2 + r);
      }
      return;
    }
  }
}

void Kaikou_MarkCenter(double& X, double& Y, double W, double H, int16_t corner, double size1, double size2,
                       int16_t base) {
  if (corner < 0 || corner > 3) return;
  if (corner == 1 || corner == 3) X = W - X;
  if (corner == 2 || corner == 3) Y = H - Y;
  if (base != 1) return;
  X += corner == 0 || corner == 2 ? size1 / 2 : -size1 / 2;
  Y += corner == 0 || corner == 1 ? size2 / 2 : -size2 / 2;
}

void Kaikou_Draw_Openings(int16_t row) {
  vb::Form& form = Target();
  const double S = Kaikou_Scale;
  if (Kaikou_Form_Is_Alt()) {
    double X = Row_Number(form, "TB_X", row) * S, Y = Row_Number(form, "TB_Y", row) * S;
    const double W = Kaikou_Men_W * S, H = (Kaikou_Men_H - Kaikou_Men_HCut) * S;
    const double size1 = Row_Number(form, "TB_Size1", row) * S, size2 = Row_Number(form, "TB_Size2", row) * S;
    const int16_t corner = Row_List_Index(form, "CBox_Kijyun", row);
    const int16_t base = Row_List_Index(form, "CBox_KaikouKiten", row);
    if (corner == 4) {
      X = W / 2;
      Y = H / 2;
    }
    Kaikou_MarkCenter(X, Y, W, H, corner, size1, size2, base);
    Kaikou_Byouga(X, Y, size1, size2, Row_List_Index(form, "CBox_Kei", row), base, corner);
    return;
  }
  Kaikou_Mark(Row_Number(form, "TB_X", row) * S, Row_Number(form, "TB_Y", row) * S,
              Row_Number(form, "TB_Size1", row) * S, Row_Number(form, "TB_Size2", row) * S,
              Row_List_Index(form, "CBox_Kei", row));
}

}  // namespace mrx6
