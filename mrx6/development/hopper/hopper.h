// The hopper development (Tenkai_Hopper): one piece of a ﾎｯﾊﾟｰ, ﾎｯﾊﾟｰ天地分割, ﾎｯﾊﾟｰﾂﾏ分割, ﾎｯﾊﾟｰ縦分割,
// ﾊｺﾞｲﾀ or ｶﾞﾗﾘﾁｬﾝﾊﾞｰ (developed as ﾊｺﾞｲﾀ), of a ﾎｯﾊﾟｰR without radii and of the branches' hopper legs
// (developed as ﾎｯﾊﾟｰ), and the middle piece of S管_3分割, into the open part.
//
// A hopper is built from flat plates that meet at four sloped corners: the top plate's sloped edge and the
// side plate's edge are the same corner, so the run works the piece's geometry out once (hopper/piece.h)
// and every plate takes its lengths from there. Then, in this order: the top and bottom plates (whole or in
// halves), the rib points of the side plates, the side plates (whole or in pieces) or for a ﾊｺﾞｲﾀ its one
// end plate that wraps both sides and the far end, and the marking.
//
// The connection ends of the piece come from the item's shape, the plates and the marking from the shape
// it is developed as (Tenkai_Shape). A piece whose straights overrun its length, or whose widths differ
// by other than its two offsets, cannot close: the run stops with a development error and the item keeps
// nothing.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// The development of one piece; the argument is not read.
void Tenkai_Hopper(const Size_View& s, int16_t& unused);
void Register_Tenkai_Hopper();

}  // namespace mrx6
