#include "mrx6/figures/branch/figure_registry.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/branch/3mata_figure.h"
#include "mrx6/figures/branch/cc_figure.h"
#include "mrx6/figures/branch/krkr_figure.h"
#include "mrx6/figures/branch/krs_figure.h"
#include "mrx6/figures/branch/rc_figure.h"
#include "mrx6/figures/branch/rr_figure.h"
#include "mrx6/figures/branch/rs_figure.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Register_Branch_Figures() {
  using namespace Sym;
  using namespace Size_Slot;
  using namespace Handed;
  // The sizes each figure names, in its parameter order. The S legs' four bend sweeps are the stored
  // item's four arc angles SitaR1-SitaR4 (its redraw hands them); a check hands its two angles to them.
  static constexpr int16_t RR_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, F1, F2, F3, F4, R1, R2, R3, R4, Error};
  // The figure reads the check's C3 as its fourth side and C4 as its third.
  static constexpr int16_t RS_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, F3, F4, R1, R2,
                                  R3, R4, R5, R6, Split_Length, C1, C2, C3, C4, C5, Offset_Angle1,
                                  Offset_Angle2, Offset_Angle3, Offset_Angle4, Error};
  static constexpr int16_t SS_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2,
                                  C3, C4, C6, C7, C8, R1, R2, R3, R4, R5, R6, R7, R8, SitaR1, SitaR2,
                                  SitaR3, SitaR4, Offset_Angle1, Offset_Angle2, Offset_Angle3, Offset_Angle4,
                                  Offset_Side};
  static constexpr int16_t SC_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2,
                                  C3, C4, C5, C6, R1, R2, R3, R4, SitaR1, SitaR2, SitaR3, SitaR4};
  static constexpr int16_t KRKR_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, Sita1, Sita2, R1, R2, R3, R4,
                                    C1, C2, C3, C4, C5, C6, C7, C8, R1_Max, R2_Max, R3_Max, R4_Max, Error};
  static constexpr int16_t KRS_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, R1, R2, R3, R4, R5, R6,
                                   R1_Max, R2_Max, Common_Run, C1, C2, C3, C4, Leg1_Straight, Leg2_Straight,
                                   Run_A, Run_B, Sita1, Offset_Angle1, Offset_Angle2, Offset_Angle3,
                                   Offset_Angle4, Error};
  static constexpr int16_t RC_Sizes[] = {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, R1, R2, C1, C2, C3, C4,
                                  Leg1_Straight, Leg2_Straight, Sita1, R1_Max, R2_Max};
  static constexpr int16_t Three_Way_Sizes[] = {
      S1,     S2,     S3,     W1,     H1,     W2,     H2,     W3,     H3,     W4,     H4,     L1,
      L2,     L3,     F1,     F2,     F3,     F4,     Sita1,  Sita2,  R1,     R2,     R3,     R4,
      R5,     R6,     R7,     R8,     C1,     C2,     C3,     C4,     Leg1_Straight, Leg2_Straight,
      Leg3_Straight, Leg4_Straight, Offset_Angle1, Offset_Angle2, Offset_Angle3, Offset_Angle4,
      R1_Max, R2_Max, R3_Max, R4_Max, Bend1_Rest, Bend2_Rest, Error};
  static_assert(std::size(RR_Sizes) == 17 && std::size(RS_Sizes) == 30 && std::size(SS_Sizes) == 39 &&
                std::size(SC_Sizes) == 29 && std::size(KRKR_Sizes) == 27 && std::size(KRS_Sizes) == 34 &&
                std::size(RC_Sizes) == 22 && std::size(Three_Way_Sizes) == 47);
  // Each figure takes its sizes by name in its own parameter order; a stored item's redraw hands them
  // by position, and the dispatcher refuses a call with fewer.
  // ２又_C-C's item keeps the sizes handed: the sketch's scale reads its W1.
  Register_Kept_Figure("２又_C-C",
                  {Sym::S1, Sym::S2, Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::L1, Sym::L2, Sym::F1,
                   Sym::F2, Sym::F3, Sym::F4, Sym::C1, Sym::C2, Sym::C3, Sym::C4},
                  [](Figure_Args a) {
    return Byouga_2Mata_CC(Branch_CC_Sizes::From(a));
  });
  Register_Figure_Sizes("２又_C-C", [](Figure_Args a) { return Branch_CC_Figure_Sizes(Branch_CC_Sizes::From(a)); });
  Register_Figure("２又_S-S", SS_Sizes, [](Figure_Args a) {
    return Byouga_2Mata_SS(Branch_SS_Sizes::From(a));
  });
  Register_Figure_Sizes("２又_S-S", [](Figure_Args a) { return Branch_SS_Figure_Sizes(Branch_SS_Sizes::From(a)); });
  Register_Figure("２又_S-C", SC_Sizes, [](Figure_Args a) {
    return Byouga_2Mata_SC(Branch_SC_Sizes::From(a));
  });
  Register_Figure_Sizes("２又_S-C", [](Figure_Args a) { return Branch_SC_Figure_Sizes(Branch_SC_Sizes::From(a)); });
  // The figure works out its own common run (parameter 20) on a printed sheet and in a silent run; it
  // goes into the copy, no caller reads it back.
  Register_Figure("２又_KR-S", KRS_Sizes, [](Figure_Args a) {
    int16_t input_error = a.size() > 33 ? vb::CInt(a[33]) : int16_t{0};
    Branch_KRS_Sizes s = Branch_KRS_Sizes::From(a);
    return Byouga_2Mata_KRS(s, input_error);
  });
  Register_Figure_Sizes("２又_KR-S", [](Figure_Args a) {
    Branch_KRS_Sizes s = Branch_KRS_Sizes::From(a);
    return Branch_KRS_Figure_Sizes(s);
  });
  // On a printed sheet the figure works out leg 2's largest radii and last heel straight (parameters
  // 22, 25 and 26); they go into the copy, no caller reads them back.
  Register_Figure("２又_KR-KR", KRKR_Sizes, [](Figure_Args a) {
    int16_t input_error = a.size() > 26 ? vb::CInt(a[26]) : int16_t{0};
    Branch_KRKR_Sizes s = Branch_KRKR_Sizes::From(a);
    return Byouga_2Mata_KRKR(s, input_error);
  });
  Register_Figure_Sizes("２又_KR-KR", [](Figure_Args a) {
    Branch_KRKR_Sizes s = Branch_KRKR_Sizes::From(a);
    return Branch_KRKR_Figure_Sizes(s);
  });
  // ３又 works out seven lengths of its own (F3, F4, Cx, Rf2, Rm2, Ma, Mb); they reach the stored item
  // through what the figure returns, and go into the copy here, no caller reads them back.
  Register_Figure("３又", Three_Way_Sizes, [](Figure_Args a) {
    Branch_3Mata_Sizes s = Branch_3Mata_Sizes::From(a);
    return Byouga_3Mata(s);
  });
  Register_Figure_Sizes("３又", [](Figure_Args a) {
    Branch_3Mata_Sizes s = Branch_3Mata_Sizes::From(a);
    return Branch_3Mata_Figure_Sizes(s);
  });
  Register_Figure("２又_R-C", RC_Sizes, [](Figure_Args a) {
    return Byouga_2Mata_RC(Branch_RC_Sizes::From(a));
  });
  Register_Figure_Sizes("２又_R-C", [](Figure_Args a) { return Branch_RC_Figure_Sizes(Branch_RC_Sizes::From(a)); });
  Register_Figure("２又_R-R", RR_Sizes, [](Figure_Args a) {
    int16_t input_error = a.size() > 16 ? vb::CInt(a[16]) : int16_t{0};
    return Byouga_2Mata_RR(Branch_RR_Sizes::From(a), input_error);
  });
  Register_Figure_Sizes("２又_R-R", [](Figure_Args a) { return Branch_RR_Figure_Sizes(Branch_RR_Sizes::From(a)); });
  // The figure works out the dividing wall (parameter 20) on a printed sheet and in a silent run; it
  // goes into the copy, no caller reads it back.
  Register_Figure("２又_R-S", RS_Sizes, [](Figure_Args a) {
    int16_t input_error = a.size() > 29 ? vb::CInt(a[29]) : int16_t{0};
    Branch_RS_Sizes s = Branch_RS_Sizes::From(a);
    return Byouga_2Mata_RS(s, input_error);
  });
  Register_Figure_Sizes("２又_R-S", [](Figure_Args a) {
    Branch_RS_Sizes s = Branch_RS_Sizes::From(a);
    return Branch_RS_Figure_Sizes(s);
  });
}

}  // namespace mrx6
