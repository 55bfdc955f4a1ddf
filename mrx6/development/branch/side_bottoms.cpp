#include "mrx6/development/branch/side_bottoms.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

namespace {

// The outer plate's kind or the inner plate's.
int Pick(bool soto, int outer, int inner) { return soto ? outer : inner; }
bool Side_Set() { return Muki_LR2 == "左" || Muki_LR2 == "右"; }

}  // namespace

// The S leg turns its joined end to the side it is offset to: inward offsets join on the inner plate,
// outward ones on the outer plate, a centred one by the side chosen.
int R_S_Side_Bottom(const Size_View&, bool soto) {
  if (!Side_Set()) return 0;
  if (Fure_Kind == "内ﾌﾚ") return Pick(soto, 3, 1);
  if (Fure_Kind == "外ﾌﾚ") return Pick(soto, 1, 3);
  return Muki_LR2 == "左" ? Pick(soto, 1, 3) : Pick(soto, 3, 1);
}

int KR_S_Side_Bottom(const Size_View&, bool soto) {
  const int16_t p = Part_Count[1];
  if (p == 1) return Pick(soto, 2, 3);
  if (p == 2 && Side_Set() && Fure_Kind == "内ﾌﾚ") return Pick(soto, 3, 1);
  if (p == 2 && Side_Set() && Fure_Kind == "外ﾌﾚ") return Pick(soto, 1, 3);
  return 0;
}

int R_C_Side_Bottom(const Size_View&, bool soto) { return Pick(soto, 2, 3); }

int KR_KR_Side_Bottom(const Size_View&, bool soto) {
  const int16_t p = Part_Count[1];
  if (p == 1) return Pick(soto, 2, 3);
  if (p == 2) return Pick(soto, 1, 3);
  return 0;
}

// The second S leg joins on the side its offset F3 turns it to.
int S_S_Side_Bottom(const Size_View& s, bool soto) {
  const int16_t p = Part_Count[1];
  if (p == 1) return Pick(soto, 2, 3);
  if (p == 2) return s.F3 >= 0 ? Pick(soto, 1, 3) : Pick(soto, 3, 1);
  return 0;
}

int S_C_Side_Bottom(const Size_View&, bool soto) {
  const int16_t p = Part_Count[1];
  if (p == 1) return Pick(soto, 2, 3);
  if (p == 2) return Pick(soto, 3, 1);
  return 0;
}

// The two outer legs join their neighbours by the double allowance, the centre leg by the single one.
int Three_Way_Side_Bottom(const Size_View&, bool soto) {
  const int16_t p = Part_Count[1];
  if (p == 1 || p == 2) return Pick(soto, 2, 3);
  if (p == 3) return 1;
  return 0;
}

}  // namespace mrx6
