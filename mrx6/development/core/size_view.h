// A shape family's view of the item's development sizes by the names of their dimension symbols
// (mrx6/sketch/size_slots.h): s.W1 is the slot of symbol W1, s.Tenchi_Top the part's top offset. A
// family's size correction, development and marking texts read and write the sizes through it instead
// of by slot numbers; the slots a family fills with a quantity of its own are reached by the names the
// family gives them (s[BL_Slot::W_C1]).
#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>

#include "mrx6/common/development_state.h"
#include "mrx6/common/size_correction.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

struct Size_Copies;

struct Size_View {
  // (The block is not named `slots`: the Qt headers make that word a macro.)
  explicit Size_View(std::array<double, 70> &block) : Size_View(block, nullptr) {}
  // A part's block with the centimetre and metre copies its set-up makes beside it (the run's, a test's).
  Size_View(std::array<double, 70> &block, Size_Copies &copies) : Size_View(block, &copies) {}

 private:
  Size_View(std::array<double, 70> &block, Size_Copies *copies)
      : copies_(copies),
        slot(block),
        W1(At(Sym::W1)),
        H1(At(Sym::H1)),
        W2(At(Sym::W2)),
        H2(At(Sym::H2)),
        W3(At(Sym::W3)),
        H3(At(Sym::H3)),
        W4(At(Sym::W4)),
        H4(At(Sym::H4)),
        F1(At(Sym::F1)),
        F2(At(Sym::F2)),
        F3(At(Sym::F3)),
        F4(At(Sym::F4)),
        L1(At(Sym::L1)),
        L2(At(Sym::L2)),
        L3(At(Sym::L3)),
        L4(At(Sym::L4)),
        R1(At(Sym::R1)),
        R2(At(Sym::R2)),
        R3(At(Sym::R3)),
        R4(At(Sym::R4)),
        R5(At(Sym::R5)),
        R6(At(Sym::R6)),
        R7(At(Sym::R7)),
        R8(At(Sym::R8)),
        R9(At(Sym::R9)),
        R10(At(Sym::R10)),
        R11(At(Sym::R11)),
        R12(At(Sym::R12)),
        S1(At(Sym::S1)),
        S2(At(Sym::S2)),
        S3(At(Sym::S3)),
        C1(At(Sym::C1)),
        C2(At(Sym::C2)),
        C3(At(Sym::C3)),
        C4(At(Sym::C4)),
        C5(At(Sym::C5)),
        C6(At(Sym::C6)),
        C7(At(Sym::C7)),
        Sita1(At(Sym::Sita1)),
        Sita2(At(Sym::Sita2)),
        UP(At(Sym::UP)),
        SitaR1(At(Size_Slot::SitaR1)),
        SitaR2(At(Size_Slot::SitaR2)),
        SitaR3(At(Size_Slot::SitaR3)),
        SitaR4(At(Size_Slot::SitaR4)),
        SitaR5(At(Size_Slot::SitaR5)),
        SitaR6(At(Size_Slot::SitaR6)),
        SitaR7(At(Size_Slot::SitaR7)),
        SitaR8(At(Size_Slot::SitaR8)),
        R1_Max(At(Size_Slot::R1_Max)),
        R2_Max(At(Size_Slot::R2_Max)),
        Sin_Fure(At(Size_Slot::Sin_Fure)),
        Tenchi_Top(At(Size_Slot::Tenchi_Top)),
        Tenchi_Bottom(At(Size_Slot::Tenchi_Bottom)) {}
  Size_Copies *copies_;

 public:
  Size_View(const Size_View&) = delete;
  Size_View& operator=(const Size_View&) = delete;

  // A slot by the name a family gives it.
  double& operator[](int k) const { return At(k); }

  std::array<double, 70>& slot;
  double &W1, &H1, &W2, &H2, &W3, &H3, &W4, &H4;
  double &F1, &F2, &F3, &F4;
  double &L1, &L2, &L3, &L4;
  double &R1, &R2, &R3, &R4, &R5, &R6, &R7, &R8, &R9, &R10, &R11, &R12;
  double &S1, &S2, &S3;
  double &C1, &C2, &C3, &C4, &C5, &C6, &C7;
  double &Sita1, &Sita2, &UP;
  double &SitaR1, &SitaR2, &SitaR3, &SitaR4, &SitaR5, &SitaR6, &SitaR7, &SitaR8;
  double &R1_Max, &R2_Max, &Sin_Fure;
  double &Tenchi_Top, &Tenchi_Bottom;

  // The copies of a part's block that the marking's size texts and the sheet area read. Only a part's
  // own view has them: a view of any other block (a correction's, a sketch's) that reaches a reader is a
  // fault of the code, not of the item, and ends with std::logic_error rather than reading nothing.
  Size_Copies &Copies() const {
    if (copies_ == nullptr) throw std::logic_error("the sizes handed have no centimetre and metre copies");
    return *copies_;
  }

 private:
  double& At(int k) const { return slot[static_cast<std::size_t>(k)]; }
};

// Grows a size that the item has: a radius or leg of 0 stays 0.
// The copies of a part's block that its set-up makes for the marking's size texts and the sheet area
// (Tenkai_Size_Set, core/sizes.h), by name as the block is: the remapped sizes before their correction,
// in centimetres (CM) and in metres (M). They hold what the last part of the run wrote: a slot the set-up
// does not write keeps what it held.
struct Size_Copies {
  std::array<double, 70> CM_Block{};
  std::array<double, 70> M_Block{};
  const Size_View CM{CM_Block};
  const Size_View M{M_Block};
};

inline void Add_If_Positive(double& size, double v) {
  if (size > 0) size += v;
}

// The other shapes' values on both ends, row 1 on W1 and W2, row 2 on H1 and H2, row 1 recorded as
// applied: the step the bent and branched shapes' corrections start with.
inline Hosei_Rows Other_On_Both_Ends(const Size_Correction_Context& c, const Size_View& s) {
  const Hosei_Rows v = c.Rows(Hosei_Section::Other);
  s.W1 += v.a;
  s.W2 += v.a;
  s.H1 += v.b;
  s.H2 += v.b;
  c.applied(v.a);
  return v;
}

}  // namespace mrx6
