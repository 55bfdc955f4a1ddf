/*
 * Turns the openings entered for a face into contours in the outline list of the open part. Three
 * sources give the centres: the face list with an origin, the table of centres placed beforehand,
 * and a flat list. The first two pass through one drawing routine, which shifts the centre by the
 * size correction and picks rectangle, circle or oval; the flat list is drawn directly. The
 * corrections, Tenkai_Shape and any placed centres must therefore be set before the call.
 */
#include "mrx6/development/core/openings.h"

#include <cstddef>

#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

std::array<std::array<Kaikou_Pos_Rec, 10>, 8> Kaikou_PosTable{};
std::array<Kaikou_Rec, Kaikou_FlatList_Size> Kaikou_FlatList{};

namespace {

bool Is_Face(int16_t face) { return face >= 0 && face < static_cast<int16_t>(Kaikou_List.size()); }

bool Is_Oval(const std::string& kind) { return kind == "ｵｰﾊﾞﾙ" || kind == "ｵｰﾊﾞﾙ縦指定" || kind == "ｵｰﾊﾞﾙ横指定"; }

// One opening of the face list at its centre (x, y) on the plate, after the correction shift.
void Kaikou_Draw(const Kaikou_Rec& e, double x, double y, int16_t face, int16_t turn) {
  // The caller has already exchanged the coordinates of a turned face, so only the sizes change
  // places here.
  const double width = turn == -1 ? e.H : e.W;
  const double height = turn == -1 ? e.W : e.H;
  // Shifts the local copies, so the stored opening stays as entered and can be drawn again.
  Kaikou_PosHosei(x, y, face);
  if (e.Keijyou == "四角") {
    Port_Add(x - width / 2, y - height / 2, width, height, "四角");
  } else if (e.Keijyou == "丸") {
    // A circle keeps its diameter whichever way its face lies.
    Port_Add(x, y, e.W, e.W, "丸");
  } else if (Is_Oval(e.Keijyou)) {
    Kaikou_Oval(x, y, width, height, e.Keijyou, turn);
  }
}

template <typename Pick>
void Kaikou_Face_Walk(int16_t face, int16_t turn, Pick pick) {
  if (!Is_Face(face)) return;
  const auto& row = Kaikou_List[static_cast<std::size_t>(face)];
  for (std::size_t n = 0; n < row.size(); ++n) {
    const Kaikou_Rec& e = row[n];
    // A face's row may also hold entries whose Men names another face; they are passed over
    // without ending the walk.
    if (e.Men != face) continue;
    double x = 0, y = 0;
    pick(e, n, x, y);
    Kaikou_Draw(e, x, y, face, turn);
  }
}

}  // namespace

void Kaikou_Outline(int16_t face, double originX, double originY, int16_t refX, int16_t refY, int16_t turn) {
  Kaikou_Face_Walk(face, turn, [&](const Kaikou_Rec& e, std::size_t, double& x, double& y) {
    // On a turned face refX picks between Y and Y2, because the stored Y now runs along the
    // plate's x. With origin (10, 20), both refs 2, X2 50 and Y2 70, the centre is (80, 70).
    if (turn == -1) {
      x = originX + (refX == 2 ? e.Y2 : e.Y);
      y = originY + (refY == 2 ? e.X2 : e.X);
    } else {
      x = originX + (refX == 2 ? e.X2 : e.X);
      y = originY + (refY == 2 ? e.Y2 : e.Y);
    }
  });
}

void Kaikou_Outline_Pos(int16_t face, int16_t /*refX*/, int16_t /*refY*/, int16_t turn) {
  if (!Is_Face(face)) return;
  const auto& row = Kaikou_List[static_cast<std::size_t>(face)];
  const auto& placed = Kaikou_PosTable[static_cast<std::size_t>(face)];
  for (std::size_t n = 0; n < row.size(); ++n) {
    if (row[n].Men != face || !placed[n].Placed) continue;
    // A placed centre still receives the correction shift, so callers must store it unshifted.
    Kaikou_Draw(row[n], placed[n].X, placed[n].Y, face, turn);
  }
}

void Kaikou_Outline_List(int16_t last) {
  for (int16_t i = 0; i <= last && i < Kaikou_FlatList_Size; ++i) {
    const Kaikou_Rec& e = Kaikou_FlatList[static_cast<std::size_t>(i)];
    if (e.Keijyou == "四角") {
      Port_Add(e.X - e.W / 2, e.Y - e.H / 2, e.W, e.H, "四角");
    } else if (e.Keijyou == "丸") {
      Port_Add(e.X, e.Y, e.W, e.W, "丸");
    }
  }
}

void Kaikou_PosHosei(double& x, double& y, int16_t face) {
  // A family's own rule replaces the default shift below entirely; the two are not added.
  if (const Opening_Shift_Fn own = Family_Rows_Of(Tenkai_Shape).opening_shift) {
    own(x, y, face);
    return;
  }
  if (face == 1 || face == 2) x += Hosei_W / 2;
  if (face == 3 || face == 4) x += Hosei_H / 2;
}

void Deformed_Box_Opening_Shift(double& x, double& y, int16_t face) {
  if (face == 1 || face == 2) {
    x += Hosei_W / 2;
    y += Hosei_W / 2;
  } else {
    x += Hosei_H / 2;
  }
}

// A family without a shift must name this function, since an empty rule would select the default
// shift.
void No_Opening_Shift(double&, double&, int16_t) {}

void Arc_Add(double dx, double dy, double cx, double cy, const std::string& code) {
  Tenkai_Add5(dx, dy, cx, cy, Outline_List, Outline_Cnt, code);
}

void Kaikou_Oval(double x, double y, double width, double height, const std::string& kind, int16_t turn) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, x, y});
  enum class Form { Horizontal, Vertical, Circle } form = Form::Circle;
  double d = 0, s = 0;
  if (kind == "ｵｰﾊﾞﾙ") {
    if (width > height) {
      form = Form::Horizontal;
      d = height;
      s = width - height;
    } else if (width < height) {
      form = Form::Vertical;
      d = width;
      s = height - width;
    }
  } else if (kind == "ｵｰﾊﾞﾙ縦指定" || kind == "ｵｰﾊﾞﾙ横指定") {
    // The entered width is the diameter of the round duct the slot stands for: the straight part makes
    // the slot's circumference that of the circle.
    const bool upright = kind == "ｵｰﾊﾞﾙ横指定";
    const bool turned = turn == -1;
    form = (upright != turned) ? Form::Vertical : Form::Horizontal;
    d = turned ? width : height;
    // For 300 × 200 unturned, d is 200 and s is 50π: two half circles (200π) and two straights
    // (100π) make 300π, the circumference of a 300 circle.
    s = turned ? PI * (height - width) / 2 : PI * (width - height) / 2;
  }
  // Index of the start point's x, with y after it; it must be taken before further entries move
  // Outline_Cnt.
  const std::size_t mark = static_cast<std::size_t>(Outline_Cnt) - 2;
  if (form == Form::Horizontal) {
    // The contour starts in the middle of a straight side, so that side is cut in two halves: the
    // first carries 2048 and the last 1024.
    Outline_List[mark + 1] += d / 2;
    Outline_Add(s / 2, 0, 2048);
    Arc_Add(0, -d, 0, -d / 2, "3");
    Outline_Add(-s, 0, 0);
    Arc_Add(0, d, 0, d / 2, "3");
    Outline_Add(s / 2, 0, 1024);
  } else if (form == Form::Vertical) {
    Outline_List[mark] -= d / 2;
    Outline_Add(0, s / 2, 2048);
    Arc_Add(d, 0, d / 2, 0, "3");
    Outline_Add(0, -s, 0);
    Arc_Add(-d, 0, -d / 2, 0, "3");
    Outline_Add(0, s / 2, 1024);
  } else {
    Circle_Add_D(x, y, height);
  }
}

void Reset_Tenkai_Openings_State() {
  Kaikou_PosTable = {};
  Kaikou_FlatList = {};
}

}  // namespace mrx6
