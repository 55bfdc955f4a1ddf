#include <algorithm>
#include <array>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/sloped/sloped_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Register_Sloped_Figures() {
  for (Routed_Shape shape : {Routed_Shape("勾配_ｴﾙﾎﾞ"), Routed_Shape("勾配ｴﾙﾎﾞ立")}) {
    Register_Figure(shape, {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::R1, Sym::R2, Sym::UP}, [](Figure_Args a) { return Byouga_EruboK(Sloped_Elbow_Sizes::From(a)); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return EruboK_Figure_Sizes(Sloped_Elbow_Sizes::From(a)); });
  }
  Register_Figure("勾配_S管_R", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::S1, Sym::S2, Sym::F1, Sym::F2, Sym::R1, Sym::R2, Sym::R3, Sym::R4, Sym::UP}, [](Figure_Args a) {
    Sloped_SPipe_Sizes s = Sloped_SPipe_Sizes::From(a);
    Figure_Worked worked = Byouga_KoubaiSKan(s);
    // The recomputed outer radii go back to the caller, as the item keeps them.
    const std::array<double, 15> back = s.As_Args();
    std::copy(back.begin(), back.end(), a.begin());
    return worked;
  });
  // The sizes part returns the recomputed radii for the item; the sizes it is handed are a copy no caller
  // reads back.
  Register_Figure_Sizes("勾配_S管_R", [](Figure_Args a) {
    Sloped_SPipe_Sizes s = Sloped_SPipe_Sizes::From(a);
    return KoubaiSKan_Figure_Sizes(s);
  });
}

void Register_Sloped_Angle_Elbow_Figure() {
  for (Routed_Shape shape : {Routed_Shape("勾配角度ｴﾙﾎﾞ_内"), Routed_Shape("勾配角度ｴﾙﾎﾞ_R")}) {
    Register_Figure(shape,
                    {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::R1, Sym::R2, Sym::Sita1, Sym::C1,
                     Sym::C2, Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::L1, Sym::L2, Size_Slot::R1_Max,
                     Size_Slot::R2_Max, Sym::UP},
                    [](Figure_Args a) { return Byouga_KoubaiErubo(Sloped_Angle_Elbow_Sizes::From(a)); });
    Register_Figure_Sizes(shape,
                          [](Figure_Args a) { return KoubaiErubo_Figure_Sizes(Sloped_Angle_Elbow_Sizes::From(a)); });
  }
}

}  // namespace mrx6
