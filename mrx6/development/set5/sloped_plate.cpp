#include "mrx6/development/set5/sloped_plate.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

void Tenkai_KoubaiHeishiban(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::KoubaiHeishiban);
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const Heishiban_Rec& set = Heishiban_Set;
  const bool tomo = Development_Item().shape == "勾配閉止板_共板";
  const double t = tomo ? set.共板立上シロ : 0;
  const double k = tomo ? set.共板返しシロ : set.フランジふかしシロ;
  // A negative return leaves the 共板 plate without a point: a contour of zero edges would be handed over
  // and cut as nothing.
  const bool tomo_plate = Tenkai_Shape == "勾配閉止板_共板";
  if (tomo_plate && set.共板返しシロ < 0) {
    throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, Tenkai_Shape, "共板返しシロ", set.共板返しシロ);
  }
  const double alpha = Atn_Deg(std::fabs(d.H2 - d.H1), d.W1);
  const double a = Mul_Tan(tomo ? t : k, alpha);
  const double b = Div_Cos(tomo ? t : k, alpha);
  const double x0 = t + k, y0 = t + k;
  // The top edge falls to the right when H1 > H2: it meets the left side higher (+a) and the right
  // side lower (-a) than square to it, and its return leans right.
  const bool falls = d.H1 > d.H2;
  const double sa = falls ? a : -a;

  std::array<vb::Point2, 13> P{};  // P[1] .. P[n]
  int n = 0;
  if (tomo_plate && k > 0) {
    n = 12;
    const double ks = Mul_Sin(k, alpha), kc = Mul_Cos(k, alpha);
    const double right = d.W1 + k + 2 * t;
    P[1] = {0, k};
    P[2] = {0, t + k + d.H1 + sa + b};
    P[3] = {k, P[2].y};
    P[4] = {P[3].x + (falls ? ks : -ks), P[3].y + kc};
    P[6] = {right, t + k + d.H2 - sa + b};
    P[5] = {P[6].x + (falls ? ks : -ks), P[6].y + kc};
    P[7] = {right + k, P[6].y};
    P[8] = {right + k, k};
    P[9] = {right, k};
    P[10] = {right, 0};
    P[11] = {k, 0};
    P[12] = {k, k};
  } else {
    // The FG plate with its margin k, or the 共板 plate without a return, its rise t as the margin.
    n = 4;
    const double m = tomo_plate ? t : k;
    P[1] = {0, 0};
    P[2] = {0, m + d.H1 + sa + b};
    P[3] = {d.W1 + 2 * m, m + d.H2 - sa + b};
    P[4] = {d.W1 + 2 * m, 0};
  }

  Dev5_Plate p(1);
  Kaikou_Outline(1, x0, y0, 1, 1, 0);
  if (tomo_plate && set.自動発生フラグ == -1) {
    const double hx = set.穴距離X, hy = set.穴距離Y, dia = set.穴φ;
    const double left = hx + k, right = 2 * t + k + d.W1 - hx;
    Port_Add(left, hy + k, 0, dia, "丸");
    Port_Add(left, t + k + d.H1 + hy, 0, dia, "丸");
    Port_Add(right, hy + k, 0, dia, "丸");
    Port_Add(right, t + k + d.H2 + hy, 0, dia, "丸");
  }
  p.Start(P[1].x, P[1].y);
  // The outer edges of the side and bottom flanges carry the edge marks (the left and right edges of a
  // four-point plate).
  const std::array<int, 3> marked12{2, 8, 11};
  for (int i = 2; i <= n; ++i) {
    bool marked = false;
    if (n == 12) {
      for (int m : marked12) marked = marked || m == i;
    } else {
      marked = i == 2 || i == 4;
    }
    p.Edge(P[static_cast<std::size_t>(i)].x - P[static_cast<std::size_t>(i - 1)].x,
           P[static_cast<std::size_t>(i)].y - P[static_cast<std::size_t>(i - 1)].y, marked ? Dev5_Mark_Both : 0);
  }
  p.Edge(P[1].x - P[static_cast<std::size_t>(n)].x, P[1].y - P[static_cast<std::size_t>(n)].y);
  p.Close();
  // The body as the inner shape.
  p.Shape_Start(x0, y0);
  p.Draw(0, d.H1);
  p.Draw(d.W1, d.H2 - d.H1);
  p.Draw(0, -d.H2);
  p.Draw(-d.W1, 0);
  p.Shape_End();

  Making_KoubaiHeisiban(sizes, tomo ? t : 0, k);
}

}  // namespace mrx6
