// Conversions of an opening's position between a corner-referenced entry and the stored centre
// position (measured from the face's lower left corner), and the completeness rule of an opening row.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// corner: the reference corner less 1 (0-4 for A-E); apply: 1 shifts by half the opening's size (an
// opening entered at its edge), anything else only swaps. ToCenter of corner 4 (E) copies X, Y into X2,
// Y2. FromCenter undoes ToCenter for corners 0-3 with the same apply value.
void Kaikou_ToCenter(double& X, double& Y, double& X2, double& Y2, double W, double H, int16_t corner,
                     int16_t apply);
void Kaikou_FromCenter(double& X, double& Y, double& X2, double& Y2, double W, double H, int16_t corner,
                       int16_t apply);

// Whether a row with this shape text and these values may be stored: "四角"/"□" needs X, Y, X2, Y2, W and
// H above 0, "丸"/"○" all of them but H; any other shape text never.
bool Kaikou_Row_Complete(const std::string& shape, double X, double Y, double X2, double Y2, double W,
                         double H);

}  // namespace mrx6
