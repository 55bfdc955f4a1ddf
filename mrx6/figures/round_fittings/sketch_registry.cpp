/*
 * Passes the parameterless drawing procedures of the round fittings to Register_MF_Sketch, each
 * under its own function name as text. Nothing is drawn here. The test fixture runs this in its
 * set-up, after resetting the figures' state and before a kind is drawn.
 */
#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/figures/round_fittings/round_fittings.h"

namespace mrx6 {

void Register_Round_Fitting_Sketches() {
  // Both members are addresses fixed at build time, which lets the table be constexpr. The names
  // are string literals, so the pointers handed on stay valid after this function returns.
  struct Row {
    const char* name;
    void (*proc)();
  };
  // The compiler checks the procedure in each pair but not the text beside it: a misspelt name
  // still builds and registers the procedure under the wrong key. Renaming a procedure means
  // changing both halves.
  static constexpr Row Rows[] = {
      {"Byouga_Maru_Choku", Byouga_Maru_Choku},       {"Byouga_Maru_Sleeve", Byouga_Maru_Sleeve},
      {"Byouga_Maru_Jikkan", Byouga_Maru_Jikkan},     {"Byouga_Maru_E90", Byouga_Maru_E90},
      {"Byouga_Maru_E45", Byouga_Maru_E45},           {"Byouga_Maru_Reducer", Byouga_Maru_Reducer},
      {"Byouga_Maru_T", Byouga_Maru_T},               {"Byouga_Maru_RT", Byouga_Maru_RT},
      {"Byouga_Maru_TM", Byouga_Maru_TM},             {"Byouga_Maru_Cross", Byouga_Maru_Cross},
      {"Byouga_Maru_CrossM", Byouga_Maru_CrossM},     {"Byouga_Maru_RCross", Byouga_Maru_RCross},
      {"Byouga_Maru_Nipple", Byouga_Maru_Nipple},     {"Byouga_Maru_Neck", Byouga_Maru_Neck},
      {"Byouga_Maru_Cap", Byouga_Maru_Cap},           {"Byouga_Maru_Collar", Byouga_Maru_Collar},
      {"Byouga_Maru_Pinky", Byouga_Maru_Pinky},       {"Byouga_Maru_Y", Byouga_Maru_Y},
      {"Byouga_Maru_RY", Byouga_Maru_RY},             {"Byouga_Maru_TY", Byouga_Maru_TY},
      {"Byouga_Maru_RTY", Byouga_Maru_RTY},           {"Byouga_Maru_S", Byouga_Maru_S},
      {"Byouga_MaruPz_Erubo", Byouga_MaruPz_Erubo},   {"Byouga_MaruPz_S", Byouga_MaruPz_S},
      {"Byouga_MaruPz_T", Byouga_MaruPz_T},           {"Byouga_MaruPz_Y", Byouga_MaruPz_Y},
      {"Byouga_MaruPz_Reducer", Byouga_MaruPz_Reducer}, {"Byouga_MaruPz_Nipple", Byouga_MaruPz_Nipple},
      {"Byouga_Maru_KakuFG", Byouga_Maru_KakuFG},     {"Byouga_Maru_KyoitaFG", Byouga_Maru_KyoitaFG},
      {"Byouga_Maru_AimaruFG", Byouga_Maru_AimaruFG}, {"Byouga_Maru_Bracket", Byouga_Maru_Bracket},
      {"Byouga_Maru_FureDome", Byouga_Maru_FureDome}, {"Byouga_Maru_ZuriDome", Byouga_Maru_ZuriDome},
      {"Byouga_Maru_WAngle", Byouga_Maru_WAngle},     {"Byouga_Maru_Uma", Byouga_Maru_Uma},
      {"Byouga_Maru_DuctAsi", Byouga_Maru_DuctAsi},   {"Byouga_Maru_Hood", Byouga_Maru_Hood},
      {"Byouga_Maru_Kanaami", Byouga_Maru_Kanaami},   {"Byouga_Maru_Canvas", Byouga_Maru_Canvas},
  };
  for (const Row& row : Rows) Register_MF_Sketch(row.name, row.proc);
  // These two are registered by direct calls after the table, so a search or count of Rows alone
  // misses them.
  Register_MF_Sketch("Byouga_Maru_Fureki1", Byouga_Maru_Fureki1);
  Register_MF_Sketch("Byouga_Maru_Fureki2", Byouga_Maru_Fureki2);
}

}  // namespace mrx6
