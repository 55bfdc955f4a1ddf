// The end-plate strip (ツマ板) of "ﾊｺﾞｲﾀ" and "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ": one long strip that wraps three walls of the
// item, bent at every junction: side 1 (straight part S1 next to connection end 1, the taper or step,
// straight part S2), the crossing part that closes the far end, and side 2 (S2, taper, S1). Both short ends
// of the strip lie at connection end 1. In the flat pattern y runs along the strip and x across it; the
// contour is drawn clockwise from the bottom-left corner: the first long edge upward over the pieces E1-E7,
// connection end 1 of side 2 across the top, the second long edge downward over E8-E14, connection end 1
// of side 1 across the bottom:
//
//   E1 / E14  side 1, S1          E5 / E10  side 2, S2
//   E2 / E13  side 1, taper/step  E6 / E9   side 2, taper/step
//   E3 / E12  side 1, S2          E7 / E8   side 2, S1
//   E4 / E11  crossing part
//
// Each piece Ek takes the cut pair TumaCut_Sta[k] / TumaCut_End[k] (tenkai_plate_state.h) at its start and
// end in drawing order. A side tapers when slot 28 + slot 29 < slot 12 and has a sideways step of
// |slot 8| (side 1) or |slot 9| (side 2) when the sum equals slot 12. A sum above slot 12 leaves the strip
// without its slanted parts: it cannot close, and the development stops there.
//
// The hopper development calls one of the strip routines by the end-plate split type and closes nothing
// after them: each routine ends its own contours (253).
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// Chooses the cut kinds of E1-E14 from the straight parts, the offsets and flares (slots 8, 9, 52, 53),
// slot 29, the ear setting, the split type and the straight parts drawn without seam. A pair whose rule
// does not apply is left as it was (the callers clear them first, so it stays empty).
void TumaHaze_Hagoita(double Tyoku1, double Tyoku2, std::string& TumaCut1_Sta, std::string& TumaCut1_End,
                      std::string& TumaCut2_Sta, std::string& TumaCut2_End, std::string& TumaCut3_Sta,
                      std::string& TumaCut3_End, std::string& TumaCut4_Sta, std::string& TumaCut4_End,
                      std::string& TumaCut5_Sta, std::string& TumaCut5_End, std::string& TumaCut6_Sta,
                      std::string& TumaCut6_End, std::string& TumaCut7_Sta, std::string& TumaCut7_End,
                      std::string& TumaCut8_Sta, std::string& TumaCut8_End, std::string& TumaCut9_Sta,
                      std::string& TumaCut9_End, std::string& TumaCut10_Sta, std::string& TumaCut10_End,
                      std::string& TumaCut11_Sta, std::string& TumaCut11_End, std::string& TumaCut12_Sta,
                      std::string& TumaCut12_End, std::string& TumaCut13_Sta, std::string& TumaCut13_End,
                      std::string& TumaCut14_Sta, std::string& TumaCut14_End);

}  // namespace mrx6
