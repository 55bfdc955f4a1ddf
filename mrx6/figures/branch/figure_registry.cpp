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
#include "platform/text/vb_number.h"

namespace mrx6 {

void Register_Branch_Figures() {
  // Each figure takes its sizes in its own parameter order; the dispatcher refuses a call with fewer.
  Register_Figure("２又_C-C", 18, [](Figure_Args a) {
    Byouga_2Mata_CC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17]);
  });
  Register_Figure("２又_S-S", 39, [](Figure_Args a) {
    Byouga_2Mata_SS(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                    a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38]);
  });
  Register_Figure("２又_S-C", 29, [](Figure_Args a) {
    Byouga_2Mata_SC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                    a[28]);
  });
  // The figure works out its own common run (parameter 20) on a printed sheet and in a silent run; it
  // goes into the copy, no caller reads it back.
  Register_Figure("２又_KR-S", 34, [](Figure_Args a) {
    int16_t input_error = a.size() > 33 ? vb::CInt(a[33]) : int16_t{0};
    Byouga_2Mata_KRS(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                     a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                     a[28], a[29], a[30], a[31], a[32], input_error);
  });
  // On a printed sheet the figure works out leg 2's largest radii and last heel straight (parameters
  // 22, 25 and 26); they go into the copy, no caller reads them back.
  Register_Figure("２又_KR-KR", 27, [](Figure_Args a) {
    int16_t input_error = a.size() > 26 ? vb::CInt(a[26]) : int16_t{0};
    Byouga_2Mata_KRKR(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25],
                      input_error);
  });
  // ３又 works out seven lengths of its own (F3, F4, Cx, Rf2, Rm2, Ma, Mb); they reach the stored item
  // through its size block, and go into the copy here, no caller reads them back.
  Register_Figure("３又", 47, [](Figure_Args a) {
    double spare = a.size() > 46 ? a[46] : 0;
    Byouga_3Mata(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15],
                 a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29],
                 a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43],
                 a[44], a[45], spare);
  });
  Register_Figure("２又_R-C", 22, [](Figure_Args a) {
    Byouga_2Mata_RC(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17], a[18], a[19], a[20], a[21]);
  });
  Register_Figure("２又_R-R", 17, [](Figure_Args a) {
    int16_t input_error = a.size() > 16 ? vb::CInt(a[16]) : int16_t{0};
    Byouga_2Mata_RR(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], input_error);
  });
  // The figure works out the dividing wall (parameter 20) on a printed sheet and in a silent run; it
  // goes into the copy, no caller reads it back.
  Register_Figure("２又_R-S", 30, [](Figure_Args a) {
    int16_t input_error = a.size() > 29 ? vb::CInt(a[29]) : int16_t{0};
    Byouga_2Mata_RS(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                    a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                    a[28], input_error);
  });
}

}  // namespace mrx6
