// Straight ducts "定尺", short pipes "短管" and chambers "ﾁｬﾝﾊﾞｰ" with open ends: the four faces of the
// duct cut from four, two or one sheet by the item's plate-taking (定尺板取り). Each plate runs up its
// left long seam, along the end-2 connection edges of its faces, down its right long seam and back along
// the end-1 connection edges; the openings of its faces, the bend and joint lines of the inner shape and
// the rib lines come with it. The rib lines of one straight plate serve the closing and cut plates, the
// sloped short pipe and the box plates too.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Develops the open straight duct, short pipe or chamber body into the open part.
void Tenkai_Tyokkan(const Size_View& s);

// Registers the straight-duct development with the development run (core/run.h).
void Register_Tenkai_Straight();

}  // namespace mrx6
