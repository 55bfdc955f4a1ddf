#include "mrx6/development/core/view.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/startup.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double View_Scale = 1;
double View_OriginX = 0, View_OriginY = 0;
double View_CurX = 0, View_CurY = 0;
double View_OffsetX = 0, View_OffsetY = 0;
std::string Line_Kind;
std::string Tenkai_DrawMode = "描画_通常";
int16_t Draw_Count = 0;
std::array<int16_t, 4> Draw_Rows{};

namespace {

// The layers' read positions in their streams and the inner-shape sums of the piece being drawn.
struct View_Walk {
  int kei = 0, ori = 0, rib = 0;
  double kx = 0, ky = 0;
};
View_Walk View_Read;

constexpr int View_Last_Index = static_cast<int>(Tenkai_List_Size) - 1;

// The part the view draws; a number outside 1-5 shows an empty part.
bool View_Part_Valid() { return Tenkai_Bun_No >= 1 && Tenkai_Bun_No <= 5; }

// A value of the part's stream; past the end of the stream, or for no part, 0.
double View_At(const Tenkai_Item_Stream& stream, int j) {
  if (!View_Part_Valid() || j < 0 || j > View_Last_Index) return 0;
  return stream(Tenkai_Bun_No, j);
}

// One past the part's last stream value that is not 0: the outline walks pass over 0 without drawing or
// counting anything, so they stop there instead of reading the empty rest of the 5,001 values.
int View_Used_End(const Tenkai_Item_Stream& stream) {
  return View_Part_Valid() ? stream.Used_End(Tenkai_Bun_No) : 0;
}

bool View_Is_Outline_Line(double code) {
  return code == Op::Line || code == Op::Line_Curve_First || code == Op::Line_Curve_Last || code == Op::Line_Mark_End ||
         code == Op::Line_Mark_Start || code == Op::Line_Mark_Both || code == Op::Line_Seam;
}

// The drawing style of a line kind: solid (0) or dotted (2), and its colour.
struct View_Style {
  const char* kind;
  int16_t draw_style;
  vb::Color color;
};
constexpr View_Style View_Styles[] = {
    {"展開転送線", 0, vb::RGB(0, 255, 0)},    // outlines and ports, light green
    {"内形状線", 2, vb::RGB(255, 255, 0)},    // inner shapes, yellow
    {"展開線", 2, vb::RGB(0, 255, 255)},      // arcs of the fold lines, light cyan
    {"ﾘﾌﾞ線", 0, vb::RGB(255, 0, 255)},       // rib lines, light magenta
};
// Fold segments by kind: a plain fold dotted light cyan, the two bend kinds solid light red.
struct View_Fold_Style {
  double kind;
  int16_t draw_style;
  vb::Color color;
};
constexpr View_Fold_Style View_Fold_Styles[] = {
    {20000, 2, vb::RGB(0, 255, 255)},
    {30000, 0, vb::RGB(255, 0, 0)},
    {40000, 0, vb::RGB(255, 0, 0)},
};

void View_Segment(double x0, double y0, double x1, double y1, int16_t draw_style, vb::Color color) {
  vb::PictureBox& pic = Purazuma_F->Pic1;
  pic.state.DrawWidth = 1;
  pic.state.DrawStyle = draw_style;
  pic.Line(View_OriginX + x0, View_OriginY - y0, View_OriginX + x1, View_OriginY - y1, color);
}

void View_List(const std::string& line) { Purazuma_F->List1.AddItem(line); }

std::string View_Num(double v) { return vb::CStr(v); }

double View_R(double v) { return Round_Off(v, 2); }

double View_Extent(const Piece_Extent_List& list, int k) {
  return k >= 1 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : 0;
}

// The row state of the 描画_WRTYB layout through one drawing.
struct View_Rows {
  int16_t r = 0;
  double sx = 0;
};

// Where the piece k that follows a 253 is drawn.
void View_Next_Origin(int k, double y0, const Piece_Extent_List& ax, const Piece_Extent_List& ay, View_Rows& rows) {
  const double s = View_Scale;
  auto right = [&] { View_OriginX = 200 * s + View_R(View_OffsetX + View_Extent(ax, k)); };
  auto above = [&](int piece) { View_OriginY = View_OffsetY - View_Extent(ay, piece) - 20 * s; };
  // The second column starts at the base line again, right of the first.
  auto second_column = [&] {
    View_OffsetY = y0;
    right();
    View_OriginY = y0 - View_Extent(ay, k - 1) - 20 * s;
  };
  const std::string& mode = Tenkai_DrawMode;
  if (mode == "描画_通常") {
    right();
  } else if (mode == "描画_上") {
    above(k);
  } else if (mode == "描画_任意上左") {
    if (k < Draw_Count) {
      above(k);
      View_OffsetX = 0;
    } else if (k == Draw_Count) {
      second_column();
    } else {
      above(k - 1);
    }
  } else if (mode == "描画_任意右上") {
    if (k < Draw_Count) {
      right();
      View_OffsetX = View_OriginX;
      View_OffsetY = y0;
    } else if (k == Draw_Count) {
      second_column();
    } else {
      above(k - 1);
    }
  } else if (mode == "描画_WRTYB") {
    if (k == 2) rows.r = 1;
    const int16_t row_end = rows.r >= 0 && rows.r <= 3 ? Draw_Rows[static_cast<std::size_t>(rows.r)] : 0;
    if (k < row_end) {
      if (rows.r == 1) {
        right();
      } else {
        above(k);
      }
    } else if (rows.r == 1) {
      rows.sx = View_OffsetX;
      View_OffsetX = 200 * s + View_Extent(ax, k - 1);
      rows.r = 2;
      right();
      above(k - 1);
    } else if (rows.r == 2) {
      View_OffsetX = rows.sx;
      View_OffsetY = y0;
      rows.r = 3;
      Draw_Rows[3] = 99;
      right();
      View_OriginY = y0 - View_Extent(ay, k - 1) - 20 * s;
    } else {
      right();
      above(k - 1);
    }
  }
}

// The one-stroke round developments give a piece several start entries; only the first draws the
// piece's layers.
bool View_One_Stroke() { return Family_Rows_Of(Development_Item().shape).one_stroke_pieces; }

}  // namespace

void Tenkai_View_Reset() {
  View_OffsetX = 0;
  View_OffsetY = 0;
  View_OriginX = 0;
  View_OriginY = Purazuma_F->Pic1.ScaleHeight() - 200 * View_Scale;
}

void Tenkai_Scroll() {
  const double s = View_Scale;
  const double h = Purazuma_F->HScroll.Value;
  const double v = Purazuma_F->VScroll.Value;
  View_OffsetX = -(h / 10 * s * 250);
  View_OriginY = Purazuma_F->Pic1.ScaleHeight() - 200 * s + v / 10 * s * 150;
  Tenkai_Byouga();
}

void Tenkai_Zoom(int16_t direction) {
  if (direction == 0) {
    View_Scale += 1;
  } else if (direction == 1) {
    if (View_Scale - 1 > 0) View_Scale -= 1;
  }
  Tenkai_Scroll();
  Purazuma_F->VScroll.Value = 0;
  Purazuma_F->HScroll.Value = 0;
  Tenkai_View_Reset();
  Tenkai_Byouga();
  Purazuma_F->TB_Rate.Text = vb::CStr(View_Scale);
}

void Tenkai_Line(double& dx, double& dy) {
  const double x0 = View_CurX, y0 = View_CurY;
  const double x1 = x0 + dx, y1 = y0 + dy;
  View_CurX = x1;
  View_CurY = y1;
  for (const View_Style& style : View_Styles) {
    if (Line_Kind == style.kind) View_Segment(x0, y0, x1, y1, style.draw_style, style.color);
  }
  if (Line_Kind != "展開転送線") return;
  // The outline keeps how far right and how high it reached: the next piece is placed beside or above.
  const double px0 = View_OriginX + x0, px1 = View_OriginX + x1;
  const double py0 = View_OriginY - y0, py1 = View_OriginY - y1;
  if (View_OffsetX < px0) {
    View_OffsetX = px0;
  } else if (View_OffsetX < px1) {
    View_OffsetX = px1;
  }
  if (View_OffsetY == 0) {
    if (py0 > 0) {
      View_OffsetY = py0;
    } else if (py1 > 0) {
      View_OffsetY = py1;
    }
  } else if (View_OffsetY > py0) {
    View_OffsetY = py0;
  } else if (View_OffsetY > py1) {
    View_OffsetY = py1;
  }
}

void Arc_Draw(double ex, double ey, double cx, double cy, double code) {
  // At the window's scale a short arc of a large part can have both ends in one direction from its centre,
  // as directions are measured (a component under 0.1 counts as 0): it has no sweep to divide and is drawn
  // as its chord, as the hand-over writes it.
  if (Arc_Turns_No_Angle(ex, ey, cx, cy, code)) {
    Tenkai_Line(ex, ey);
    return;
  }
  const double r = std::floor((Sqrt_Checked(cx * cx + cy * cy) + 0.00005) * 10000) / 10000;
  double start = 0, end = 0;
  if (code == Op::Arc_CW) {
    start = Line_Angle(cx, cy, ex, ey, code);
    end = Line_Angle(cx, cy, 0, 0, code);
    if (start > 0 && end == 0) end = 360;
    if (Family_Rows_Of(Development_Item().shape).wide_arcs && start > end) start -= 180;
  } else {
    start = Line_Angle(cx, cy, 0, 0, code);
    end = Line_Angle(cx, cy, ex, ey, code);
    if (end == 0) end = 360;
  }
  Arc_Divide(cx, cy, r, 0, start, end, code == Op::Arc_CW ? "3" : "2");
  const int n = static_cast<int>(Arc_Count);
  for (int k = 1; k < n; ++k) Tenkai_Line(Arc_DX[static_cast<std::size_t>(k)], Arc_DY[static_cast<std::size_t>(k)]);
}

void Circle_Draw(double r) {
  View_CurX += r;
  Arc_Divide(-r, 0, r, 0, 0, 360, "2");
  const int n = static_cast<int>(Arc_Count);
  for (int k = 1; k < n; ++k) Tenkai_Line(Arc_DX[static_cast<std::size_t>(k)], Arc_DY[static_cast<std::size_t>(k)]);
}

void Point_Draw(double x, double y) {
  vb::PictureBox& pic = Purazuma_F->Pic1;
  const vb::Color green = vb::RGB(0, 255, 0);
  pic.state.DrawWidth = 1;
  pic.state.DrawStyle = 0;
  pic.state.FillStyle = 0;
  pic.state.FillColor = green;
  pic.Circle(View_OriginX + x, View_OriginY - y, 10, green);
  pic.state.FillStyle = 1;
}

void Ori_Line_Draw(double dx, double dy, double kind) {
  const double x0 = View_CurX, y0 = View_CurY;
  View_CurX += dx;
  View_CurY += dy;
  for (const View_Fold_Style& style : View_Fold_Styles) {
    if (kind == style.kind) View_Segment(x0, y0, View_CurX, View_CurY, style.draw_style, style.color);
  }
}

void Kei_Draw() {
  const Tenkai_Item_Stream& st = Item_Kei;
  int& i = View_Read.kei;
  if (View_At(st, i) == 0) return;
  const double s = View_Scale;
  View_List("内形状");
  while (i <= View_Last_Index) {
    const double code = View_At(st, i);
    if (code == Op::Kei_Piece_End) {
      i += 1;
      return;
    }
    if (code == Op::Part_Head) {
      i += 2;
    } else if (code == Op::Start_Point || code == Op::Line || code == Op::Kei_Pen_Move) {
      const double x = View_At(st, i + 1), y = View_At(st, i + 2);
      const std::string xy = View_Num(x) + "   Y = " + View_Num(y);
      if (code == Op::Start_Point) {
        View_CurX = x * s;
        View_CurY = y * s;
        View_List("空走移動 X = " + xy);
      } else if (code == Op::Line) {
        double dx = x * s, dy = y * s;
        Tenkai_Line(dx, dy);
        View_List("直線描画 X = " + xy);
      } else {
        View_CurX += x * s;
        View_CurY += y * s;
        View_List("移動 X = " + xy);
      }
      if (code != Op::Start_Point) {
        View_Read.kx += x;
        View_Read.ky += y;
      }
      i += 3;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      const double ex = View_At(st, i + 1), ey = View_At(st, i + 2);
      const double cx = View_At(st, i + 3), cy = View_At(st, i + 4);
      Arc_Draw(ex * s, ey * s, cx * s, cy * s, code);
      View_List("曲線描画 X = " + View_Num(ex) + "   Y = " + View_Num(ey) + "   CX = " + View_Num(cx) +
                "   CY = " + View_Num(cy));
      View_Read.kx += ex;
      View_Read.ky += ey;
      i += 5;
    } else {
      i += 1;
    }
  }
}

namespace {

// The fold and rib runs: from the piece origin, up to the piece's 253, moves (4) and segments (the
// stream's line codes) relative to the current point, and arcs.
// Fold runs draw codes 10, 20 and 30, rib runs only 10.
template <class Segment>
void View_Layer_Run(const Tenkai_Item_Stream& st, int& i, bool folds, Segment segment) {
  if (View_At(st, i) == 0) return;
  const double s = View_Scale;
  View_CurX = 0;
  View_CurY = 0;
  while (i <= View_Last_Index) {
    const double code = View_At(st, i);
    if (code == Op::Piece_End) {
      i += 1;
      return;
    }
    if (code == Op::Part_Head) {
      i += 2;
    } else if (code == Op::Pen_Move) {
      View_CurX += View_At(st, i + 1) * s;
      View_CurY += View_At(st, i + 2) * s;
      i += 3;
    } else if (folds ? code == Op::Fold_Kind1 || code == Op::Fold_Kind2 || code == Op::Fold_Kind3 : code == Op::Rib_Line) {
      segment(code, View_At(st, i + 1) * s, View_At(st, i + 2) * s);
      i += 3;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      Arc_Draw(View_At(st, i + 1) * s, View_At(st, i + 2) * s, View_At(st, i + 3) * s, View_At(st, i + 4) * s, code);
      i += 5;
    } else {
      i += 1;
    }
  }
}

}  // namespace

void Ori_Draw() {
  View_Layer_Run(Item_Ori, View_Read.ori, true, [](double code, double dx, double dy) {
    // Codes 10, 20, 30 hold the fold kinds 20000, 30000, 40000.
    Ori_Line_Draw(dx, dy, 20000 + (code - Op::Fold_Kind1) * 1000);
  });
}

void Rib_Draw() {
  View_Layer_Run(Item_Rib, View_Read.rib, false, [](double, double dx, double dy) {
    Tenkai_Line(dx, dy);
  });
}

void Piece_Extents(Piece_Extent_List& ax, Piece_Extent_List& ay) {
  const Tenkai_Item_Stream& st = Item_Zahyou;
  const double s = View_Scale;
  int n = 0;
  double x = 0, y = 0, least_x = 0, least_y = 0;
  auto lower = [&] {
    if (x < least_x) least_x = x;
    if (y < least_y) least_y = y;
  };
  int i = 0;
  const int end = View_Used_End(st);
  while (i < end) {
    const double code = View_At(st, i);
    if (code == Op::Part_Head) {
      n += 1;
      i += 2;
    } else if (code == Op::Opening_Start || code == Op::Small_Hole) {
      i += 3;
    } else if (code == Op::Circle) {
      i += 2;
    } else if (code == Op::Start_Point) {
      x = View_At(st, i + 1) * s;
      y = View_At(st, i + 2) * s;
      least_x = std::min(0.0, x);
      least_y = std::min(0.0, y);
      i += 3;
    } else if (View_Is_Outline_Line(code)) {
      x += View_At(st, i + 1) * s;
      y += View_At(st, i + 2) * s;
      lower();
      i += 3;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      x += View_At(st, i + 1) * s;
      y += View_At(st, i + 2) * s;
      lower();
      i += 5;
    } else if (code == Op::Piece_End) {
      // A part of more than 15 pieces keeps the extents of its first 15; the others count as none.
      if (n >= 1 && n < static_cast<int>(ax.size())) {
        ax[static_cast<std::size_t>(n)] = std::abs(least_x);
        ay[static_cast<std::size_t>(n)] = std::abs(least_y);
      }
      n += 1;
      i += 2;
    } else {
      i += 1;
    }
  }
}

void Area_Show() {
  Purazuma_F_Form& f = *Purazuma_F;
  f.F_M2.Visible = false;
  if (M2表示 != -1) return;
  f.F_M2.Visible = true;
  for (int16_t j = 0; j <= 8; ++j) {
    f.L_M2_Num[j].Visible = false;
    f.L_M2[j].Caption = "";
  }
  // Plates ① to ⑥ stand in elements 9-14 of the kind record, ⑦ and ⑧ in 15 and 16; label 6 is the total.
  constexpr int16_t label_of[8] = {0, 1, 2, 3, 4, 5, 7, 8};
  double total = 0;
  for (int e = 0; e < 8; ++e) {
    const double area = View_Part_Valid() ? Item_Kind[static_cast<std::size_t>(Tenkai_Bun_No)][9 + static_cast<std::size_t>(e)] : 0;
    total += area;
    if (area > 0) {
      f.L_M2[label_of[e]].Caption = vb::Format(area, "0.00");
      f.L_M2_Num[label_of[e]].Visible = true;
    }
  }
  f.L_M2[6].Caption = vb::Format(total, "0.00");
  f.L_M2_Num[6].Visible = true;
}

void Tenkai_Byouga() {
  Purazuma_F_Form& f = *Purazuma_F;
  f.Pic1.Cls();
  f.List1.Clear();
  View_Read = {};
  const double s = View_Scale;
  int k = 1;
  Piece_Extent_List ax{}, ay{};
  Piece_Extents(ax, ay);
  const double y0 = View_OriginY;
  View_Rows rows;
  double sx = 0, sy = 0;
  bool layers_drawn = false;
  Line_Kind = "展開転送線";

  const Tenkai_Item_Stream& st = Item_Zahyou;
  int i = 0;
  const int end = View_Used_End(st);
  while (i < end) {
    const double code = View_At(st, i);
    if (code == Op::Part_Head) {
      View_OriginX = 200 * s + View_OffsetX + ax[1];
      layers_drawn = false;
      i += 2;
    } else if (code == Op::Opening_Start) {
      View_CurX = View_At(st, i + 1) * s;
      View_CurY = View_At(st, i + 2) * s;
      i += 3;
    } else if (code == Op::Start_Point) {
      const double x = View_At(st, i + 1) * s, y = View_At(st, i + 2) * s;
      View_CurX = x;
      View_CurY = y;
      if (!(View_One_Stroke() && layers_drawn)) {
        Line_Kind = "内形状線";
        Kei_Draw();
        if (Tenkai_Line_Show == -1) {
          Line_Kind = "展開線";
          Ori_Draw();
        }
        Line_Kind = "ﾘﾌﾞ線";
        Rib_Draw();
        Line_Kind = "展開転送線";
        View_CurX = x;
        View_CurY = y;
        layers_drawn = true;
      }
      i += 3;
    } else if (View_Is_Outline_Line(code)) {
      const double dx = View_At(st, i + 1), dy = View_At(st, i + 2);
      double px = dx * s, py = dy * s;
      Tenkai_Line(px, py);
      sx += dx;
      sy += dy;
      View_List("形状　直線描画 X = " + View_Num(dx) + "   Y = " + View_Num(dy));
      i += 3;
    } else if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      const double ex = View_At(st, i + 1), ey = View_At(st, i + 2);
      sx += ex;
      sy += ey;
      Arc_Draw(ex * s, ey * s, View_At(st, i + 3) * s, View_At(st, i + 4) * s, code);
      i += 5;
    } else if (code == Op::Circle) {
      Circle_Draw(View_At(st, i + 1) * s);
      i += 2;
    } else if (code == Op::Small_Hole) {
      Point_Draw(View_At(st, i + 1) * s, View_At(st, i + 2) * s);
      i += 3;
    } else if (code == Op::Piece_End) {
      k += 1;
      View_Next_Origin(k, y0, ax, ay, rows);
      View_List("個別開始");
      View_List("座標　X=" + View_Num(sx) + "  Y=" + View_Num(sy) + "  内形状  X=" + View_Num(View_Read.kx) +
                "   Y=" + View_Num(View_Read.ky));
      sx = sy = 0;
      View_Read.kx = View_Read.ky = 0;
      layers_drawn = false;
      i += 2;
    } else {
      i += 1;
    }
  }
  Tenkai_View_Reset();
  Area_Show();
}

namespace {

// The box the picture's drawing covers since it was last cleared, in its own units.
struct View_Box {
  bool any = false;
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  void Add(double x, double y) {
    if (!any) {
      min_x = max_x = x;
      min_y = max_y = y;
      any = true;
      return;
    }
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
};

View_Box View_Drawn_Box(const vb::Picture& pic) {
  View_Box box;
  for (const vb::DrawOp& op : pic.DisplayList()) {
    if (std::holds_alternative<vb::ClsOp>(op.op)) {
      box = {};
    } else if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
      box.Add(l->x1, l->y1);
      box.Add(l->x2, l->y2);
    } else if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
      box.Add(c->x - c->radius, c->y - c->radius);
      box.Add(c->x + c->radius, c->y + c->radius);
    }
  }
  return box;
}

}  // namespace

void Tenkai_Byouga_Fit() {
  // A run with the window closed (the area of an item being registered) draws once, in the unit of the
  // last fit: the window's opening runs the development again and fits it then.
  if (!vb::Forms::IsLoaded("Purazuma_F") || !Purazuma_F->Visible) {
    Tenkai_Byouga();
    return;
  }
  vb::PictureBox& pic = Purazuma_F->Pic1;
  // Drawn first in twips, the part's extent at the run's scale is known: the picture's unit then becomes
  // what takes that extent, with the margin of 200·s the base line and the first piece keep, edge to edge
  // of the picture in its tighter direction. The scale's proportions stay as the run set them; the zoom
  // and the scroll bars work on in this unit until the next run.
  pic.Scale();
  Tenkai_View_Reset();
  Tenkai_Byouga();
  const View_Box box = View_Drawn_Box(pic);
  const double width = pic.PictureWidth(), height = pic.PictureHeight();
  if (!box.any || !(width > 0) || !(height > 0)) return;
  const double margin = 200 * View_Scale;
  const double need_x = box.max_x + margin;
  const double need_y = pic.ScaleHeight() - box.min_y + margin;
  const double k = std::max(need_x / width, need_y / height);
  if (!(k > 0) || !std::isfinite(k)) return;
  pic.Scale(0, 0, width * k, height * k);
  Tenkai_View_Reset();
  Tenkai_Byouga();
}

Purazuma_F_View::Purazuma_F_View() {
  CB_Zoom.Click = [this](int16_t Index) { CB_Zoom_Click(Index); };
  HScroll.Change = [this] { HScroll_Change(); };
  VScroll.Change = [this] { VScroll_Change(); };
}

void Purazuma_F_View::CB_Zoom_Click(int16_t Index) { Tenkai_Zoom(Index); }
void Purazuma_F_View::HScroll_Change() { Tenkai_Scroll(); }
void Purazuma_F_View::VScroll_Change() { Tenkai_Scroll(); }

void Tenkai_View_Install() { Purazuma_F.Build_As<Purazuma_F_View>(); }

void Reset_Tenkai_View_State() {
  View_Scale = 1;
  View_OriginX = View_OriginY = 0;
  View_CurX = View_CurY = 0;
  View_OffsetX = View_OffsetY = 0;
  Line_Kind.clear();
  Tenkai_DrawMode = "描画_通常";
  Draw_Count = 0;
  Draw_Rows = {};
  View_Read = {};
}

}  // namespace mrx6
