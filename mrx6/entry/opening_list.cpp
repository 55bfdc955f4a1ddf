#include "mrx6/entry/opening_list.h"

#include <utility>

namespace mrx6 {

namespace {

// Per reference corner A-D: which pairs swap first, and the sign of the half-size shift of X and Y.
struct Corner_Row {
  bool swap_x, swap_y;
  int sx, sy;
};
constexpr Corner_Row Corners[4] = {
    {false, false, +1, +1},  // A: lower left
    {true, false, -1, +1},   // B: lower right
    {false, true, +1, -1},   // C: upper left
    {true, true, -1, -1},    // D: upper right
};

}  // namespace

void Kaikou_ToCenter(double& X, double& Y, double& X2, double& Y2, double W, double H, int16_t corner,
                     int16_t apply) {
  if (corner == 4) {  // E: the face's centre; the remaining distances are the position itself
    X2 = X;
    Y2 = Y;
    return;
  }
  if (corner < 0 || corner > 3) return;
  const Corner_Row& c = Corners[corner];
  if (c.swap_x) std::swap(X, X2);
  if (c.swap_y) std::swap(Y, Y2);
  if (apply != 1) return;
  const double dx = c.sx * W / 2, dy = c.sy * H / 2;
  X += dx;
  X2 -= dx;
  Y += dy;
  Y2 -= dy;
}

void Kaikou_FromCenter(double& X, double& Y, double& X2, double& Y2, double W, double H, int16_t corner,
                       int16_t apply) {
  if (corner < 0 || corner > 3) return;
  const Corner_Row& c = Corners[corner];
  if (c.swap_x) std::swap(X, X2);
  if (c.swap_y) std::swap(Y, Y2);
  if (apply != 1) return;
  // After the swap the shifted value stands where the corner's own shift put it back: the same half
  // size off X and Y for every corner.
  X -= W / 2;
  X2 += W / 2;
  Y -= H / 2;
  Y2 += H / 2;
}

bool Kaikou_Row_Complete(const std::string& shape, double X, double Y, double X2, double Y2, double W,
                         double H) {
  const bool placed = X > 0 && Y > 0 && X2 > 0 && Y2 > 0 && W > 0;
  if (shape == "□" || shape == "四角") return placed && H > 0;
  if (shape == "○" || shape == "丸") return placed;
  return false;
}

}  // namespace mrx6
