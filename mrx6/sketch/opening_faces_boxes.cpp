// Faces of the louvre chambers (ｶﾞﾗﾘﾁｬﾝﾊﾞｰ, ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型), the BL boxes, the sloped box (勾配ﾎﾞｯｸｽ)
// and the box-type silencer elbow (消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型).
#include <cmath>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace box_faces {

constexpr int16_t Pen = 2;
constexpr int16_t Dotted = 6;

void Line(double x1, double y1, double x2, double y2, int16_t pen = Pen) { Pic_Line(x1, y1, x2, y2, pen); }
void Dim(int sym, double x1, double y1, double x2, double y2, double angle, double value, double offset = 100) {
  Kaikou_Dim(Kaikou_Box(sym), x1, y1, x2, y2, angle, offset, value);
}
// An end offset's size: its box shows the offset without its sign.
void Offset_Dim(int sym, double x1, double y1, double x2, double y2, double angle, double offset, double value) {
  Kaikou_Dim(Kaikou_Box(sym), x1, y1, x2, y2, angle, offset, std::fabs(value));
}

// ---- Louvre chambers.

// The long plates' common values: the end offset e lifts the plate so its lowest edge lies on y = 0;
// the top is level when the upper edges of both ends are at one height.
struct Louvre {
  double W1, W2, H2, L1, S1, S2, e, u, T;
  bool level;
};
Louvre Louvre_Values(const Opening_Face& shown, double e) {
  const Kaikou_Size_Rec& k = shown.sizes;
  Louvre v{k.W1, k.W2, k.H2, k.L1, k.S1, k.S2, e, e < 0 ? -e : 0, 0, false};
  v.level = k.W2 + e == k.W1;
  v.T = k.W2 + e + v.u;
  return v;
}

// The W2 × H2 face (the whole, or one part of it when the box type's plate is divided at K).
void Louvre_End_Face(const Opening_Face& shown, double x0, double x1, double H2_offset) {
  const double W2 = shown.sizes.W2, H2 = shown.sizes.H2;
  Pic_Box(x0, 0, x1, W2, Pen);
  Dim(Sym::W2, 0, 0, 0, W2, 180, W2);
  Dim(Sym::H2, 0, W2, H2, W2, 90, H2, H2_offset);
  Kaikou_MenLabel(2, 0, W2 / 2, "左", 100);
  Kaikou_MenLabel(3, H2, W2 / 2, "右", 100);
  Kaikou_Men_W = x1 - x0;
  Kaikou_Men_H = W2;
}

void Garari(const Opening_Face& shown) {
  const int16_t face = shown.face;
  if (face < 0 || face > 2) return;
  if (face == 0) {
    Louvre_End_Face(shown, 0, shown.sizes.H2, 100);
    return;
  }
  const Louvre v = Louvre_Values(shown, shown.sizes.S2);
  const double A = v.L1 - 40, u = v.u, S1 = v.S1, S2 = v.S2, W1 = v.W1, W2 = v.W2;
  const bool screen = !Kaikou_Printing();
  if (face == 1) {
    if (v.level) {
      Line(0, W1 + u, A, W2 + S2 + u);
    } else {
      Line(0, W1 + u, S1, W1 + u);
      Line(S1, W1 + u, A, W2 + S2 + u);
    }
    Line(0, u, S1, u);
    Line(S1, u, A, S2 + u);
    Setuzoku_Call(0, u, 90, W1, 1);
    Setuzoku_Call(A, W2 + S2 + u, 270, W2, 2);
    Dim(Sym::W1, 0, u, 0, W1 + u, 180, W1);
    Dim(Sym::L1, -20, v.T, A + 20, v.T, 90, v.L1);
    if (screen) {
      if (S2 > 0) Offset_Dim(Sym::S2, v.L1, u, v.L1, S2 + u, 0, 50, S2);
      if (S2 < 0) Offset_Dim(Sym::S2, 0, u, 0, S2 + u, 180, 100, S2);
      Dim(Sym::W2, v.L1, S2 + u, v.L1, W2 + S2 + u, 0, W2, 50);
    }
  } else {
    if (v.level) {
      Line(0, W1 + u, A, W2 + S2 + u);
    } else {
      Line(0, v.T, A - S1, W1 + u);
      Line(A - S1, W1 + u, A, W1 + u);
    }
    Line(0, S2 + u, A - S1, u);
    Line(A - S1, u, A, u);
    Setuzoku_Call(0, S2 + u, 90, W2, 2);
    Setuzoku_Call(A, W1 + u, 270, W1, 1);
    Dim(Sym::W2, 0, S2 + u, 0, v.T, 180, W2);
    Dim(Sym::L1, -20, v.T, A + 20, v.T, 90, v.L1);
    if (screen) {
      if (S2 > 0) Offset_Dim(Sym::S2, 0, u, 0, S2 + u, 180, 100, S2);
      if (S2 < 0) Offset_Dim(Sym::S2, v.L1, u, v.L1, S2 + u, 0, 50, S2);
      Dim(Sym::W1, v.L1, u, v.L1, W1 + u, 0, W1, 50);
    }
  }
  Kaikou_Men_W = v.L1;
  Kaikou_Men_H = W1 >= W2 ? W1 : W2 + S2;
  Kaikou_PicOfs_X = -Pic_Scale(20);
}

void GarariBox(const Opening_Face& shown) {
  const int16_t face = shown.face;
  const Kaikou_Size_Rec& k = shown.sizes;
  const double H2 = k.H2, W2 = k.W2;
  // Where the W2 × H2 plate is divided, when it is.
  const double K = k.C1 == 1 ? (k.H1 >= H2 ? k.C2 : k.C2 - k.F3) : 0;
  if (face == 0 || face == 3) {
    if (k.C1 == 0 && face == 0) {
      Louvre_End_Face(shown, 0, H2, 100);
    } else if (k.C1 == 1 && face == 0) {
      Louvre_End_Face(shown, 0, K, 150);
      Line(K, 0, H2, 0, Dotted);
      Line(K, W2, H2, W2, Dotted);
      Line(H2, 0, H2, W2, Dotted);
      Pic_DimTextFix(0, W2, K, W2, 90, 200, 30, vb::CStr(K));
    } else if (k.C1 == 1) {
      Louvre_End_Face(shown, K, H2, 150);
      Line(0, 0, K, 0, Dotted);
      Line(0, W2, K, W2, Dotted);
      Line(0, 0, 0, W2, Dotted);
      Pic_DimTextFix(K, W2, H2, W2, 90, 250, 30, vb::CStr(H2 - K));
      Kaikou_PicOfs_X = Pic_Scale(K);
    }
    return;
  }
  if (face != 1 && face != 2) return;
  const Louvre v = Louvre_Values(shown, k.F1);
  const double A = v.L1 - 20, u = v.u, S1 = v.S1, S2 = v.S2, W1 = v.W1, F1 = k.F1;
  const bool screen = !Kaikou_Printing();
  if (face == 1) {
    const double k1 = S1 > 0 ? S1 - 20 : 0;
    if (v.level) {
      Line(0, W1 + u, A, F1 + W2 + u);
    } else {
      if (S1 > 0) Line(0, W1 + u, k1, W1 + u);
      Line(k1, W1 + u, A - S2, F1 + W2 + u);
      if (S2 > 0) Line(A - S2, F1 + W2 + u, A, F1 + W2 + u);
    }
    if (S2 > 0) Line(A, F1 + u, A - S2, F1 + u);
    if (S1 > 0) Line(0, u, k1, u);
    Line(k1, u, A - S2, F1 + u);
    Setuzoku_Call(0, u, 90, W1, 1);
    Setuzoku_Call(A, F1 + W2 + u, 270, W2, 2);
    Dim(Sym::W1, 0, u, 0, W1 + u, 180, W1);
    Dim(Sym::L1, -20, v.T, A + 20, v.T, 90, v.L1);
    if (screen) {
      if (F1 > 0) Offset_Dim(Sym::F1, v.L1, u, v.L1, F1 + u, 0, 50, F1);
      if (F1 < 0) Offset_Dim(Sym::F1, 0, u, 0, F1 + u, 180, 100, F1);
      Dim(Sym::W2, v.L1, F1 + u, v.L1, W2 + F1 + u, 0, W2, 50);
    }
    Kaikou_PicOfs_X = -Pic_Scale(20);
  } else {
    const double k3 = S1 > 0 ? A - (S1 - 20) : A;
    if (v.level) {
      Line(0, W1 + u, A, F1 + W2 + u);
    } else {
      if (S2 > 0) Line(0, v.T, S2, v.T);
      Line(S2, v.T, k3, W1 + u);
      if (S1 > 0) Line(k3, W1 + u, A, W1 + u);
    }
    if (S2 > 0) Line(0, F1 + u, S2, F1 + u);
    Line(S2, F1 + u, k3, u);
    if (S1 > 0) Line(k3, u, A, u);
    Setuzoku_Call(0, F1 + u, 90, W2, 2);
    Setuzoku_Call(A, W1 + u, 270, W1, 1);
    Dim(Sym::W2, 0, F1 + u, 0, v.T, 180, W2);
    Dim(Sym::L1, -20, v.T, A + 20, v.T, 90, v.L1);
    if (screen) {
      if (F1 > 0) Offset_Dim(Sym::F1, 0, u, 0, F1 + u, 180, 100, F1);
      if (F1 < 0) Offset_Dim(Sym::F1, v.L1, u, v.L1, F1 + u, 0, 50, F1);
      Dim(Sym::W1, v.L1, u, v.L1, W1 + u, 0, W1, 50);
    }
    Kaikou_PicOfs_X = 0;
  }
  Kaikou_Men_W = v.L1;
  Kaikou_Men_H = W1 >= W2 ? W1 : F1 + W2;
}

// ---- BL boxes: drawn at a fixed length whatever L1 is.

void BL_Scale(const Opening_Face& shown) {
  const double L1 = shown.sizes.L1;
  if (L1 <= 0) return;
  if (Kaikou_Printing()) {
    Kaikou_Scale = 1500 / L1;
  } else if (L1 <= 500) {
    Kaikou_Scale = 1;
  } else if (L1 <= 1000) {
    Kaikou_Scale = 1000 / L1;
  } else {
    Kaikou_Scale = 2000 / L1;
  }
}

// One rectangular BL face, its true width and height by symbol and its neighbours (0 none).
struct BL_Face {
  int w_sym, h_sym;
  int16_t up, down, left, right;
};
constexpr BL_Face BL5_Faces[5] = {
    {Sym::L1, Sym::H1, 3, 0, 4, 5}, {Sym::L1, Sym::H1, 3, 0, 5, 4}, {Sym::L1, Sym::W1, 2, 1, 4, 5},
    {Sym::W1, Sym::H1, 3, 0, 2, 1}, {Sym::W1, Sym::H1, 3, 0, 1, 2},
};

double Size_Of(const Opening_Face& shown, int sym) {
  const Kaikou_Size_Rec& k = shown.sizes;
  return sym == Sym::L1 ? k.L1 : sym == Sym::W1 ? k.W1 : k.H1;
}

void BL5Box(const Opening_Face& shown) {
  BL_Scale(shown);
  const int16_t face = shown.face;
  if (face < 0 || face > 4) return;
  const BL_Face& f = BL5_Faces[face];
  const double s = Kaikou_Scale, w = Size_Of(shown, f.w_sym), h = Size_Of(shown, f.h_sym), H1 = shown.sizes.H1;
  Pic_Box(0, 0, s * w, s * h, Pen);
  // The plate that joins the others has its side labels at the side plates' half height.
  const double side_y = face == 2 ? s * H1 / 2 : s * h / 2;
  Kaikou_MenLabel(f.up, s * w / 2, s * h, "上", 100);
  Kaikou_MenLabel(f.down, s * w / 2, 0, "下", 100);
  Kaikou_MenLabel(f.left, 0, side_y, "左", 100);
  Kaikou_MenLabel(f.right, s * w, side_y, "右", 100);
  Dim(f.w_sym, 0, s * h, s * w, s * h, 90, w);
  Dim(f.h_sym, 0, 0, 0, s * h, 180, h);
  if (face <= 1) {
    const double L1 = shown.sizes.L1;
    Line(0, 40, s * L1, 40, Dotted);  // the fold, 40 up whatever the scale
    const int n = BL_Bunkatu[0];
    for (int i = 1; i <= n; ++i) {
      const double X = L1 / n * i;
      Line(s * X, 0, s * X, s * H1, 100);
    }
  }
  Kaikou_Men_W = w;
  Kaikou_Men_H = h;
}

// The divided six-face BL box marks its pieces along L1 besides.
void BL6Box(const Opening_Face& shown, bool divided) {
  Scale_BaseSize = 500;
  BL_Scale(shown);
  const int16_t face = shown.face;
  if (face < 0 || face > 1) return;
  const Kaikou_Size_Rec& k = shown.sizes;
  const double s = Kaikou_Scale, L1 = k.L1, H1 = k.H1, H2 = k.H2, W1 = k.W1;
  double Ht = 0;
  if (face == 0) {
    // The band H1 high over the tab H2 high; the openings lie in the band.
    Ht = s * (H1 + H2);
    Pic_Box(0, s * H2, s * L1, Ht, Pen);
    Pic_Box(s * k.F2, 0, s * k.F2 + s * k.L2, s * H2, Pen);
    Line(s * k.F2, 40, s * k.F2 + s * k.L2, 40, Dotted);
    Dim(Sym::L1, 0, Ht, s * L1, Ht, 90, L1);
    Dim(Sym::H1, 0, s * H2, 0, Ht, 180, H1);
    Kaikou_MenLabel(2, s * L1 / 2, Ht, "上", 100);
    Kaikou_Org_Y = H2;
    Kaikou_Men_W = L1;
    Kaikou_Men_H = H1 + H2;
    Kaikou_Men_HCut = H2;
  } else {
    Ht = s * W1;
    Pic_Box(0, 0, s * L1, Ht, Pen);
    Dim(Sym::L1, 0, Ht, s * L1, Ht, 90, L1);
    Dim(Sym::W1, 0, 0, 0, Ht, 180, W1);
    Kaikou_MenLabel(1, s * L1 / 2, 0, "下", 100);
    Kaikou_Org_Y = 0;
    Kaikou_Men_W = L1;
    Kaikou_Men_H = W1;
    Kaikou_Men_HCut = 0;
  }
  if (!divided) return;
  // The pieces along L1: C1 first, C3 each middle one, C2 last.
  const int n = Bunkatu_Su[0];
  for (int i = 1; i <= n - 1; ++i) {
    const double x = s * (k.C1 + (i - 1) * k.C3);
    Line(x, 0, x, Ht, Dotted);
  }
  if (Kaikou_Printing()) return;
  for (int i = 1; i <= n; ++i) {
    if (i == 1) {
      Pic_TextCenter(s * k.C1 / 2, Ht + 80, vb::CStr(k.C1));
    } else if (i == n) {
      Pic_TextCenter(s * ((n - 2) * k.C3 + k.C1 + k.C2 / 2), Ht + 80, vb::CStr(k.C2));
    } else {
      Pic_TextCenter(s * ((i - 2) * k.C3 + k.C1 + k.C3 / 2), Ht + 80, vb::CStr(k.C3));
    }
  }
}

// ---- Sloped box: the top plate slopes from L1 at end plate 5 down (or up) to L2, flat for C1 by 6.

struct Koubai_Face {
  int w_sym, h_sym;
  int16_t up, down, left, right;
};
constexpr Koubai_Face Koubai_Faces[6] = {
    {Sym::W1, Sym::H1, 3, 4, 5, 6}, {Sym::W1, Sym::H1, 4, 3, 5, 6}, {Sym::W1, Sym::L2, 1, 2, 6, 5},
    {Sym::W1, Sym::L2, 1, 2, 5, 6}, {Sym::H1, Sym::L1, 1, 2, 3, 4}, {Sym::H1, Sym::L2, 1, 2, 4, 3},
};

void KoubaiBox(const Opening_Face& shown) {
  const int16_t face = shown.face;
  if (face < 0 || face > 5) return;
  const Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, H1 = k.H1, L1 = k.L1, L2 = k.L2, C1 = k.C1;
  auto size = [&](int sym) { return sym == Sym::W1 ? W1 : sym == Sym::H1 ? H1 : sym == Sym::L1 ? L1 : L2; };
  const Koubai_Face& f = Koubai_Faces[face];
  const double w = size(f.w_sym), h = size(f.h_sym);
  if (face == 2) {
    Line(0, 0, 0, L2);
    if (C1 > 0) Line(0, L2, C1, L2);
    Line(C1, L2, W1, L1);
    Line(0, 0, W1, 0);
    Line(W1, 0, W1, L1);
  } else if (face == 3) {
    Line(0, 0, 0, L1);
    Line(0, L1, W1 - C1, L2);
    if (C1 > 0) Line(W1 - C1, L2, W1, L2);
    Line(0, 0, W1, 0);
    Line(W1, 0, W1, L2);
  } else {
    Pic_Box(0, 0, w, h, Pen);
    if (face == 0 && C1 > 0) Line(W1 - C1, 0, W1 - C1, H1, 1);  // where the top turns flat
  }
  // The side plates are labelled and dimensioned at the L2 end's height, whatever the other end's is.
  Kaikou_MenLabel(f.up, w / 2, h, "上", 100);
  Kaikou_MenLabel(f.down, w / 2, 0, "下", 100);
  Kaikou_MenLabel(f.left, 0, h / 2, "左", 100);
  Kaikou_MenLabel(f.right, w, h / 2, "右", 100);
  Dim(f.w_sym, 0, h, w, h, 90, w);
  if (face == 3) {
    Dim(f.h_sym, W1, 0, W1, L2, 0, L2);
  } else {
    Dim(f.h_sym, 0, 0, 0, h, 180, h);
  }
  Kaikou_Men_W = w;
  Kaikou_Men_H = h;
}

// ---- Box-type silencer elbow: end 1 in face 1 between the widths F2 and F3, ends 2 and 3 in faces 2
// ---- and 3 above the bands F1 and F4.

void SirentEBox(const Opening_Face& shown) {
  const int16_t face = shown.face;
  Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, H1 = k.H1, L1 = k.L1, F2 = k.F2, F3 = k.F3;
  const bool screen = !Kaikou_Printing();
  if (face == 0) {
    if (k.W4 == 0) k.W4 = W1 + F2 + F3;
    const double W4 = k.W4;
    Line(0, 0, W4, 0);
    Line(W4, 0, W4, H1);
    Line(W4, H1, 0, H1);
    Line(0, H1, 0, 0);
    Line(F2, 0, F2, H1);
    Line(W1 + F2, 0, W1 + F2, H1);
    Dim(Sym::W1, F2, H1, W1 + F2, H1, 90, W1);
    Dim(Sym::H1, 0, 0, 0, H1, 180, H1);
    if (screen && F2 > 0) {
      Pic_DimBare(0, H1, F2, H1, 90, 100);
      Pic_TextCenter(F2 / 2, H1 + 200, vb::CStr(F2));
    }
    if (screen && F3 > 0) {
      Pic_DimBare(W1 + F2, H1, W4, H1, 90, 100);
      Pic_TextCenter(W1 + F2 + F3 / 2, H1 + 200, vb::CStr(F3));
    }
    Kaikou_MenLabel(2, 0, H1 / 2 - 30, "左", 100);
    Kaikou_MenLabel(3, W4, H1 / 2, "右", 100);
    // The openings of end 1's plate are measured from end 1's left edge.
    Kaikou_PicOfs_X = Pic_Scale(F2);
    Kaikou_PicOfs_Y = 0;
    Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
    Kaikou_Org_X = F2;
    Kaikou_Men_W = W1;
    Kaikou_Men_H = H1;
    return;
  }
  if (face != 1 && face != 2) return;
  const double e = face == 1 ? k.F1 : k.F4, W = face == 1 ? k.W2 : k.W3;
  Pic_Box(0, 0, H1, L1, Pen);
  Line(0, e, H1, e, e > 0 ? Dotted : Pen);
  Dim(face == 1 ? Sym::W2 : Sym::W3, 0, e, 0, L1, 180, W);
  Dim(Sym::H1, 0, L1, H1, L1, 90, H1);
  if (screen && e > 0) {
    Pic_DimBare(0, 0, 0, e, 180, 100);
    Pic_TextCenter(-200, e / 2, vb::CStr(e));
  }
  Kaikou_MenLabel(1, H1 / 2, 0, "下", 100);
  // The openings of ends 2 and 3 are measured from the top of their band.
  Kaikou_PicOfs_X = 0;
  Kaikou_PicOfs_Y = -Pic_Scale(e);
  Kaikou_Mark_DX = 0;
  Kaikou_Mark_DY = e;
  Kaikou_Org_Y = 0;
  Kaikou_Men_W = H1;
  Kaikou_Men_H = W;
}

}  // namespace box_faces

void Kaikou_Men_Garari(const Opening_Face& shown) { box_faces::Garari(shown); }
void Kaikou_Men_GarariBox(const Opening_Face& shown) { box_faces::GarariBox(shown); }
void Kaikou_Men_BL5Box(const Opening_Face& shown) { box_faces::BL5Box(shown); }
void Kaikou_Men_BL6Box(const Opening_Face& shown) { box_faces::BL6Box(shown, false); }
void Kaikou_Men_BL6SplitBox(const Opening_Face& shown) { box_faces::BL6Box(shown, true); }
void Kaikou_Men_KoubaiBox(const Opening_Face& shown) { box_faces::KoubaiBox(shown); }
void Kaikou_Men_SirentEBox(const Opening_Face& shown) { box_faces::SirentEBox(shown); }

}  // namespace mrx6
