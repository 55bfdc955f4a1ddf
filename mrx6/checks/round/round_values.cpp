/*
 * Keeps one process-wide set of round check values and turns a dimension symbol into the address
 * of its field, so that code driven by symbols and code naming the fields directly work on the
 * same numbers.
 */
#include "mrx6/checks/round/round_values.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Maru_Values Maru_Value;

double* Maru_Field(int sym) {
  Maru_Values& m = Maru_Value;
  switch (sym) {
    case Sym::W1: return &m.W1;
    case Sym::W2: return &m.W2;
    case Sym::W3: return &m.W3;
    case Sym::W4: return &m.W4;
    case Sym::L1: return &m.L1;
    case Sym::L2: return &m.L2;
    case Sym::L3: return &m.L3;
    case Sym::L4: return &m.L4;
    case Sym::F1: return &m.F1;
    case Sym::F2: return &m.F2;
    case Sym::F3: return &m.F3;
    case Sym::F4: return &m.F4;
    case Sym::R1: return &m.R1;
    case Sym::R2: return &m.R2;
    case Sym::C1: return &m.C1;
    case Sym::C2: return &m.C2;
    case Sym::C3: return &m.C3;
    case Sym::C4: return &m.C4;
    case Sym::C5: return &m.C5;
    case Sym::C6: return &m.C6;
    case Sym::C7: return &m.C7;
    case Sym::S1: return &m.S1;
    case Sym::S2: return &m.S2;
    case Sym::S3: return &m.S3;
    case Sym::Sita1: return &m.Sita1;
    case Sym::Sita2: return &m.Sita2;
    default: return nullptr;
  }
}

// Assigns in place, so pointers from Maru_Field stay valid, and the fields without a symbol are
// cleared too.
void Reset_Round_Check_State() { Maru_Value = Maru_Values{}; }

}  // namespace mrx6
