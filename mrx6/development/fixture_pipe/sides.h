// The side plates (ツマ板) of fixture short pipes: a short rectangular pipe with connection end 1 at its
// top and a plain bottom edge without allowance. "器具短管" and "器具短管内ﾋｮｯﾄｺ" are straight: each side
// plate is a rectangle. "器具短管ﾌﾚ" and "器具短管ﾌﾚ内ﾋｮｯﾄｺ" are flared: each long edge of the left ("Hidari")
// and right ("Migi") plate runs through a straight part at the bottom, a flared part that leans by the
// flare (slot 52 left, slot 53 right) and, when the pipe offsets across the duct (slot 8 left, slot 9
// right), leans out of the plate too, and a straight part under the top edge.
//
// In the flat pattern x runs across the plate and y along the pipe; the contour starts at the bottom-left
// corner of the plate body and runs up the left long edge, right along the top edge, down the right long
// edge and back along the bottom edge. The long edges carry double seams; the first K (slot 31) of the
// bottom straight parts carry none. The top edge is a connection edge, unless its joint is "内ﾋｮｯﾄｺ": then
// it carries no joint allowance and rises instead as the raised profile of fixture_pipe/step_notch.h over an
// opening of slot 3 (straight plate) or slot 5 (flared plate).
//
// The six long-edge pieces of the flared plate, in drawing order, each with its cut pair TumaCutk_Sta /
// TumaCutk_End (core/plate_state.h):
//   1 left bottom straight (up)    4 right top straight (down)
//   2 left flared part (up)        5 right flared part (down)
//   3 left top straight (up)       6 right bottom straight (down)
//
// Each routine starts its plate's contour and leaves it open: the fixture-pipe development appends 253
// after each call. A plate whose contour would not come back to its start cannot be cut; the routine
// stops the development with an error instead.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

struct Size_View;

// Chooses the cut kinds of the six long-edge pieces of a flared side plate from the straight parts
// (slots 28, 29), the seam-free length (slot 31), the flares (slots 52, 53), the ear setting, the joint of
// connection end 1 and whether the plate offsets across the duct (Offset not 0). A pair whose rule does
// not apply is left as it is (the plate routine clears them first).
void TumaHaze_KiguTanFure(const Size_View& s, double Offset, Tuma_Cuts& cuts);

// The raised profile of a "内ﾋｮｯﾄｺ" top edge: NotchKind 1 or 2 picks it (any other value draws none),
// NotchL, NotchR, NotchRise and NotchStep size it.
struct KiguTan_Notch {
  int16_t NotchKind = 0;
  double NotchL = 0, NotchR = 0, NotchRise = 0, NotchStep = 0;
};

// The left ("Hidari") or right ("Migi") side plate of a flared fixture short pipe. SetuTyoku1 and SetuNo1:
// straight length and number of the connection end at the top; Tyoku1, Tyoku2: the straight parts at the
// bottom and under the top edge; FureH: the developed height of the flared part; Notch the raised profile
// of the top edge. The area goes to plate 3 (Hidari) or 4 (Migi). A side other than these two, or a
// negative length, is a development error raised before anything is drawn.
void TumaIta_KiguTanFure(const Size_View& s, const std::string& Side, double SetuTyoku1, int16_t SetuNo1, double Tyoku1, double Tyoku2,
                         double FureH, const KiguTan_Notch& Notch);

// Plate 1 or 2 of a straight fixture short pipe: a rectangle slot 1 wide and PlateLen long under the top
// edge. The area goes to plate PlateNo + 2. Another plate number, or a negative length, is a development
// error raised before anything is drawn.
void TumaIta_KiguTan(const Size_View& s, double SetuTyoku1, int16_t SetuNo1, const double& PlateLen, const KiguTan_Notch& Notch,
                     int16_t PlateNo);

}  // namespace mrx6
