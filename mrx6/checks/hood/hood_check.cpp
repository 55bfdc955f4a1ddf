// The hoods: the box hood (ﾌｰﾄﾞ箱形) by its width, height and length, and the gable hood (ﾌｰﾄﾞ山形),
// whose length is divided C1 + C2 + C3, width C4 + C5 + C6 and height S1 + S2. Entering a whole resets
// its parts to an even division; entering a part derives its partners so that the parts keep adding up
// to the whole.
#include "mrx6/checks/hood/hood_check.h"

#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"

namespace mrx6 {

namespace {

using namespace Sym;

// One box of the gable hood: what entering it derives, and the bound a part entered there may reach.
struct Hood_Entry {
  int sym;
  double NumSet_M::*value;
  void (*derive)(NumSet_M&);
  // The part's largest value and whether it must stay below it (a middle part must leave room for both
  // sides, a side part may take all that the middle leaves). Null for a whole.
  double (*bound)(const NumSet_M&);
  bool below;
};

void Hood_W1(NumSet_M& s) {
  s.C4 = s.C5 = s.C6 = s.W1 / 3;
  Box_Clear(C4), Box_Clear(C5), Box_Clear(C6);
}
void Hood_L1(NumSet_M& s) {
  s.C2 = s.L1 / 4;
  s.C1 = s.C3 = (s.L1 - s.C2) / 2;
  Box_Clear(C1), Box_Clear(C2), Box_Clear(C3);
}
void Hood_H1(NumSet_M& s) {
  s.S1 = s.S2 = s.H1 / 2;
  Box_Clear(S1), Box_Clear(S2);
}
void Hood_C2(NumSet_M& s) {
  s.C1 = s.C3 = (s.L1 - s.C2) / 2;
  Box_Show(C1, s.C1), Box_Show(C3, s.C3);
}
void Hood_C1(NumSet_M& s) { s.C3 = s.L1 - s.C1 - s.C2, Box_Show(C3, s.C3); }
void Hood_C3(NumSet_M& s) { s.C1 = s.L1 - s.C3 - s.C2, Box_Show(C1, s.C1); }
void Hood_C5(NumSet_M& s) {
  s.C4 = s.C6 = (s.W1 - s.C5) / 2;
  Box_Show(C4, s.C4), Box_Show(C6, s.C6);
}
void Hood_C4(NumSet_M& s) { s.C6 = s.W1 - s.C4 - s.C5, Box_Show(C6, s.C6); }
void Hood_C6(NumSet_M& s) { s.C4 = s.W1 - s.C6 - s.C5, Box_Show(C4, s.C4); }
void Hood_S1(NumSet_M& s) { s.S2 = s.H1 - s.S1, Box_Show(S2, s.S2); }
void Hood_S2(NumSet_M& s) { s.S1 = s.H1 - s.S2, Box_Show(S1, s.S1); }

double Length_Side(const NumSet_M& s) { return s.L1 - s.C2; }
double Length_Middle(const NumSet_M& s) { return s.L1; }
double Width_Side(const NumSet_M& s) { return s.W1 - s.C5; }
double Width_Middle(const NumSet_M& s) { return s.W1; }
double Height_Part(const NumSet_M& s) { return s.H1; }

constexpr Hood_Entry kHoodEntries[] = {
    {W1, &NumSet_M::W1, Hood_W1, nullptr, false},
    {L1, &NumSet_M::L1, Hood_L1, nullptr, false},
    {H1, &NumSet_M::H1, Hood_H1, nullptr, false},
    {C2, &NumSet_M::C2, Hood_C2, Length_Middle, true},
    {C1, &NumSet_M::C1, Hood_C1, Length_Side, false},
    {C3, &NumSet_M::C3, Hood_C3, Length_Side, false},
    {C5, &NumSet_M::C5, Hood_C5, Width_Middle, true},
    {C4, &NumSet_M::C4, Hood_C4, Width_Side, false},
    {C6, &NumSet_M::C6, Hood_C6, Width_Side, false},
    {S1, &NumSet_M::S1, Hood_S1, Height_Part, true},
    {S2, &NumSet_M::S2, Hood_S2, Height_Part, true},
};

struct Hood_Default {
  const char* shape;
  double W1, H1, L1, C1, C2, C3, C4, C5, C6, S1, S2;
};
constexpr Hood_Default kHoodDefaults[] = {
    {"ﾌｰﾄﾞ箱形", 900, 800, 1600, 0, 0, 0, 0, 0, 0, 0, 0},
    {"ﾌｰﾄﾞ山形", 900, 800, 1600, 600, 400, 600, 300, 300, 300, 400, 400},
};

// A part past its bound: the bound is put in, and its partners are derived again from it so that the
// parts still add up to the whole.
void Hood_Part_Test(const Hood_Entry& e) {
  NumSet_M& s = Check_Sizes;
  double& value = s.*e.value;
  const double whole = e.bound(s);
  const bool refused = e.below ? value >= whole : value > whole;
  if (!refused) return;
  const double limit = e.below ? whole - 1 : whole;
  Fitting_Error_Box(std::string(Size_Symbol_Name(e.sym)) + "入力エラー " + " ～ " + Num_Text(limit));
  value = limit;
  Box_Show(e.sym, value);
  Refuse(e.sym);
  e.derive(s);
}

}  // namespace

void NumSet_Hood() {
  NumSet_M& s = Check_Sizes;
  const bool box_hood = Shape_Name == "ﾌｰﾄﾞ箱形";
  if (!box_hood && Shape_Name != "ﾌｰﾄﾞ山形") return;
  if (First_Pass_Run()) {
    for (const Hood_Default& d : kHoodDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = d.W1, s.H1 = d.H1, s.L1 = d.L1, s.C1 = d.C1, s.C2 = d.C2, s.C3 = d.C3;
      s.C4 = d.C4, s.C5 = d.C5, s.C6 = d.C6, s.S1 = d.S1, s.S2 = d.S2;
    }
  }
  if (box_hood) {
    Take_Positive(W1, s.W1);
    Take_Positive(L1, s.L1);
    Take_Positive(H1, s.H1);
    Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1});
    return;
  }
  // Only the box just entered is read: the other boxes may show parts of an earlier division.
  for (const Hood_Entry& e : kHoodEntries) {
    if (Box_Empty(e.sym) || !Entered(e.sym)) continue;
    s.*e.value = Box_Value(e.sym);
    e.derive(s);
    if (e.bound != nullptr && !Silent_Run()) Hood_Part_Test(e);
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6});
}

void Register_Hood_Checks() {
  Register_Check("NumSet_Hood", NumSet_Hood);
}

}  // namespace mrx6
