// Seam edges the plain seam primitives cannot describe: a seam strip along a curved plate edge given as a
// chain of short straight segments, the box strip of the split BL box whose ears each end may switch off,
// the box strip of the box-type louvre chamber whose ears and unseamed pieces follow the item's plain
// seam allowances, and the connection edge of a plate that carries its own inner common-plate flange.
// Like the other edges they append relative moves to the outline of the open part and book their strip.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace mrx6 {

// The offset lines of the last curved seam strip: records 0-1000 of start x, start y, end x, end y.
inline constexpr std::size_t Offset_Seg_Size = 1001;
extern std::array<std::array<double, 4>, Offset_Seg_Size> Offset_Seg;

// The seam strip along the chain of segment vectors (X(i), Y(i)), i = 1 to N: the chain offset by the
// seam kind's allowance with mitred corners, its first and last moves marked as the ends of a curve run.
// dir -1 walks the segments from N down to 1 as given, dir 1 from 1 to N reversed, the strip on the
// left of the walk. The two cut kinds the developments use are taken: "ハゼ直角カット" rises from and
// drops back to the plate edge, "カットなし" leaves that end on the plate edge (start) or open (end);
// any other cut, a dir other than -1 or 1, or a chain the arrays do not hold is a development error.
void Haze_Edge_Maru(std::span<const double> X, std::span<const double> Y, double N, const std::string& seamKind,
                    const std::string& cutStart, const std::string& cutEnd, int16_t dir);

// Haze_EdgeR_Box with a switch per end: -1 takes the ear off that end, any other value leaves the ear the
// shape's rules give.
void Haze_EdgeR_BL(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                   const std::string& seamKind, double length, double freeStart, double freeEnd, int16_t noEarStart,
                   int16_t noEarEnd);

// Haze_EdgeR_Box for the box-type louvre chamber: the plain and end-plate seams only ("ﾊｾﾞｼﾝｸﾞﾙ",
// "ﾊｾﾞﾀﾞﾌﾞﾙ", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ"; another kind keeps the last edge's allowance and row); ears
// by the ear setting unless a plain allowance is below 0, unseamed pieces unless a plain allowance is 0.
void Haze_EdgeR_Garari(double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                       const std::string& seamKind, double length, double freeStart, double freeEnd);

// The connection edge of end endNo (1-4) of a plate with a specified inner common-plate face: a run of
// the seam allowance at each end, the flange profile of each corner's class (1 plain, 2 the item's
// pattern, 3 and 4 the face-specified rows), the run along the flange top; turned by angle - 90 onto the
// outline like a connection edge, its flange booked as connection area.
void Haze_Edge_Naikyou(double endNo, double startClass, double endClass, double length, double angle,
                       const std::string& seamKind);

void Reset_Tenkai_Special_Seams_State();

}  // namespace mrx6
