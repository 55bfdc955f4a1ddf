// Rib stations of an elbow's top and bottom plates. The stations along the outer edge sit at the fixed
// pitch 300, centred on the edge; each has a partner on the inner edge, from which the plate routines draw
// the rib line. Where the inner edge runs round the corner (an arc, a sharp corner or a taper line) it is
// shorter than the outer edge there, so the inner steps shrink in the ratio of the two lengths and the
// rib lines fan round the corner.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// The outer stations along Erubo_OutLen: count and Erubo_RibCount get the number of stations.
void Erubo_RibOut_Set(const Size_View& s, int16_t& count);
// The inner stations, count of them: round inner corner of an "ｴﾙﾎﾞ", a sharp inner corner, the inner
// taper of a "内ﾃｰﾊﾟｰｴﾙﾎﾞ".
void Erubo_RibIn_R(int16_t count);
void Erubo_RibIn_Kaku(const Size_View& s, int16_t count);
void Erubo_RibIn_Taper(int16_t count);

}  // namespace mrx6
