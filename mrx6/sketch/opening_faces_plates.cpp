// Faces of the cut plates with worked corners (切板_角角, 切板_角直, 切板_角R) and of the half-round and
// one-R paddles (半円ﾊｺﾞｲﾀ, 片Rﾊｺﾞｲﾀ). The paddles' openings are measured from the joint end, 20 below
// the drawn lower edge.
#include <algorithm>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace plate_faces {

constexpr int16_t Pen = 2;

// The horizontal and vertical cut of one corner.
struct Cut {
  double h, v;
};

enum class Corners { Notched, Chamfered, Rounded };

void KiriIta(const Opening_Face& shown, Corners corners) {
  const Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, H1 = k.H1;
  const bool round = corners == Corners::Rounded;
  // Lower left, lower right, upper right, upper left; the upper left's vertical cut of the notched and
  // chamfered plates is kept in R8's slot.
  const Cut ll = round ? Cut{k.C1, k.C1} : Cut{k.C2, k.C1};
  const Cut lr = round ? Cut{k.C2, k.C2} : Cut{k.C3, k.C4};
  const Cut ur = round ? Cut{k.C3, k.C3} : Cut{k.C6, k.C5};
  const Cut ul = round ? Cut{k.C4, k.C4} : Cut{k.C7, k.R[8]};
  Pic_Line(0, ll.v, 0, H1 - ul.v, Pen);
  Pic_Line(ul.h, H1, W1 - ur.h, H1, Pen);
  Pic_Line(W1, lr.v, W1, H1 - ur.v, Pen);
  Pic_Line(ll.h, 0, W1 - lr.h, 0, Pen);
  if (corners == Corners::Notched) {
    Pic_Line(ll.h, 0, ll.h, ll.v, Pen);
    Pic_Line(0, ll.v, ll.h, ll.v, Pen);
    Pic_Line(ul.h, H1 - ul.v, ul.h, H1, Pen);
    Pic_Line(0, H1 - ul.v, ul.h, H1 - ul.v, Pen);
    Pic_Line(W1 - lr.h, 0, W1 - lr.h, lr.v, Pen);
    Pic_Line(W1 - lr.h, lr.v, W1, lr.v, Pen);
    Pic_Line(W1 - ur.h, H1 - ur.v, W1 - ur.h, H1, Pen);
    Pic_Line(W1 - ur.h, H1 - ur.v, W1, H1 - ur.v, Pen);
  } else if (corners == Corners::Chamfered) {
    Pic_Line(ll.h, 0, 0, ll.v, Pen);
    Pic_Line(0, H1 - ul.v, ul.h, H1, Pen);
    Pic_Line(W1 - lr.h, 0, W1, lr.v, Pen);
    Pic_Line(W1 - ur.h, H1, W1, H1 - ur.v, Pen);
  } else if (round) {
    Pic_Circle(k.C1, k.C1, k.C1, 180, 270, 1, Pen);
    Pic_Circle(k.C4, H1 - k.C4, k.C4, 90, 180, 1, Pen);
    Pic_Circle(W1 - k.C2, k.C2, k.C2, 270, 360, 1, Pen);
    Pic_Circle(W1 - k.C3, H1 - k.C3, k.C3, 0, 90, 1, Pen);
  }
  Kaikou_Dim(Kaikou_Box(Sym::W1), 0, H1, W1, H1, 90, 100, W1);
  Kaikou_Dim(Kaikou_Box(Sym::H1), 0, 0, 0, H1, 180, 100, H1);
  Kaikou_Men_W = W1;
  Kaikou_Men_H = H1;
}

// The width below the paddle's bottom edge: the box 100 back towards the edge from a line 300 below it.
void Width_Dim(int sym, double w) {
  const int16_t box = Kaikou_Box(sym);
  Pic_DimPairFix(box, 0, 0, 0, w, 0, 0, 270, 300, -100);
  Kaikou_ShowValue(box, w);
}
// A length beside the paddle, the box 100 further out than the line.
void Length_Dim(int sym, double x1, double y1, double x2, double y2, double angle, double value) {
  const int16_t box = Kaikou_Box(sym);
  Pic_DimPair(box, 0, x1, y1, x2, y2, 0, angle, 150, 100);
  Kaikou_ShowValue(box, value);
}

// The paddles' openings stand on the joint end 20 below the drawn plate.
void Joint_End_Origin() {
  Kaikou_PicOfs_Y = Pic_Scale(20);
  Kaikou_Mark_DY = -20;
}

void HanenHagoita(const Opening_Face& shown) {
  Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, L1 = k.L1, L2 = k.L2, R1 = k.R1;
  // The working straights: the top between the arcs and the sides above L1; a radius too large for
  // them leaves the copies as they were taken.
  if (2 * R1 < W1) {
    k.C1 = W1 - 2 * R1;
  } else if (2 * R1 == W1) {
    k.C1 = 0;
  }
  if (L2 > R1) {
    k.C2 = L2 - R1;
  } else if (L2 == R1) {
    k.C2 = 0;
  }
  const double C1 = k.C1, C2 = k.C2;
  Scale_BaseSize = static_cast<float>(std::max({0.0, W1, L1 + L2}));
  Width_Dim(Sym::W1, W1);
  const int16_t l1 = Kaikou_Box(Sym::L1), l2 = Kaikou_Box(Sym::L2);
  if (L1 > 0) {
    Pic_DimPair(l1, 0, 0, -20, 0, L1, 0, 180, 150, 100);
    Pic_DimPair(l2, 0, 0, L1, 0, L1 + L2, 0, 180, 150, 100);
  } else if (L1 == 0) {
    Pic_DimPair(l1, 0, 0, -20, 0, -20, 0, 180, 150, 100);
    Pic_DimPair(l2, 0, 0, -20, 0, L2, 0, 180, 150, 100);
  }
  Kaikou_ShowValue(l1, L1);
  Kaikou_ShowValue(l2, L2);
  Pic_Line(0, 0, 0, C2 + L1, Pen);
  Pic_Line(W1, 0, W1, C2 + L1, Pen);
  Pic_Circle(R1, C2 + L1, R1, 90, 180, 1, Pen);
  Pic_Line(R1, L1 + L2, C1 + R1, L1 + L2, Pen);
  Pic_Circle(W1 - R1, L1 + L2 - R1, R1, 0, 90, 1, Pen);
  Setuzoku_Call(W1, 0, 180, W1, 1);
  Kaikou_Men_W = W1;
  Kaikou_Men_H = L1 + L2;
  Joint_End_Origin();
}

void KataRHagoita(const Opening_Face& shown) {
  const int16_t face = shown.face;
  Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, H1 = k.H1, L1 = k.L1, R1 = k.R1;
  if (face == 0 || face == 1) {
    if (L1 > R1) {
      k.C1 = L1 - R1;
    } else if (L1 == R1) {
      k.C1 = 0;
    }
    if (W1 > R1) {
      k.C2 = W1 - R1;
    } else if (W1 == R1) {
      k.C2 = 0;
    }
    const double C2 = k.C2;
    Width_Dim(Sym::W1, W1);
    if (face == 0) {
      Length_Dim(Sym::L1, 0, -20, 0, L1, 180, L1);
      Pic_Line(0, 0, 0, L1, Pen);
      Pic_Line(0, L1, C2, L1, Pen);
      Pic_Circle(C2, L1 - R1, R1, 0, 90, 1, Pen);
      Pic_Line(W1, L1 - R1, W1, 0, Pen);
    } else {
      Length_Dim(Sym::L1, W1, -20, W1, L1, 0, L1);
      Pic_Line(0, L1 - R1, 0, 0, Pen);
      Pic_Circle(W1 - C2, L1 - R1, R1, 90, 180, 1, Pen);
      Pic_Line(W1, 0, W1, L1, Pen);
      Pic_Line(W1 - C2, L1, W1, L1, Pen);
    }
    Setuzoku_Call(W1, 0, 180, W1, 1);
    Kaikou_Men_W = W1;
    Kaikou_Men_H = L1;
  } else if (face == 2) {
    // The side band is drawn at most 900 (1500 for a paddle wider than 1000) wide; its size stays H1.
    double D = W1 <= 1000 ? 900 : 1500;
    if (H1 <= D) D = H1;
    Pic_Line(0, 0, 0, L1, Pen);
    Pic_Line(D, 0, D, L1, Pen);
    Pic_Line(0, L1, D, L1, Pen);
    Setuzoku_Call(D, 0, 180, D, 1);
    Width_Dim(Sym::H1, H1);
    Length_Dim(Sym::L1, 0, -20, 0, L1, 180, L1);
    Kaikou_MenLabel(2, 0, L1 / 2 - 100, "左", 100);
    Kaikou_MenLabel(1, H1, L1 / 2, "右", 100);
    Kaikou_Men_W = H1;
    Kaikou_Men_H = L1;
  }
  Joint_End_Origin();
}

}  // namespace plate_faces

void Kaikou_Men_KiriItaNotched(const Opening_Face& shown) { plate_faces::KiriIta(shown, plate_faces::Corners::Notched); }
void Kaikou_Men_KiriItaChamfered(const Opening_Face& shown) { plate_faces::KiriIta(shown, plate_faces::Corners::Chamfered); }
void Kaikou_Men_KiriItaRounded(const Opening_Face& shown) { plate_faces::KiriIta(shown, plate_faces::Corners::Rounded); }
void Kaikou_Men_HanenHagoita(const Opening_Face& shown) { plate_faces::HanenHagoita(shown); }
void Kaikou_Men_KataRHagoita(const Opening_Face& shown) { plate_faces::KataRHagoita(shown); }

}  // namespace mrx6
