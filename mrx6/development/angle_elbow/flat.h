// The flat top or bottom plate of an angle-elbow piece (the plate kind "平角度ｴﾙﾎﾞ", no drop): bounded by
// the inner side (a straight, an arc and a straight, or one straight chamfer), the second connection
// edge, the outer side (a straight, an arc and a straight) and the first connection edge. The outline
// is walked counter-clockwise from the inner corner of end 1; the inner side takes the inner single seam,
// the outer side and both connection edges the single seam.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// tenchi 1 the top plate, 2 the bottom plate: the element of the plate areas the plate's area goes to.
// The outline, the shape lines with the straight runs beyond both ends, the rib lines across the plate
// and the plate's area, from the plan and cut kinds of SKan_M.
void TenChiIta_HiraKahen(const Size_View& s, int16_t& tenchi);

}  // namespace mrx6
