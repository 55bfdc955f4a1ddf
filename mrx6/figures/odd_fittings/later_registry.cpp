/*
 * Enters each shape twice under one name, once for its drawing and once for its sizes part. The
 * lambdas turn the dispatcher's list into the shape's struct through From, which reads by
 * position, so each slot list must keep the order of that struct's Size_Order.
 */
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Register_Later_Odd_Figures() {
  Register_Figure("片Rﾊｺﾞｲﾀ", {Sym::W1, Sym::H1, Sym::L1, Sym::R1}, [](Figure_Args a) { return Byouga_KataRHagoita(KataR_Hagoita_Sizes::From(a)); });
  Register_Figure_Sizes("片Rﾊｺﾞｲﾀ", [](Figure_Args a) { return KataR_Hagoita_Figure_Sizes(KataR_Hagoita_Sizes::From(a)); });
  Register_Figure("半円ﾊｺﾞｲﾀ", {Sym::W1, Sym::H1, Sym::L1, Sym::L2, Sym::R1}, [](Figure_Args a) { return Byouga_HanenHagoita(Hanen_Hagoita_Sizes::From(a)); });
  Register_Figure_Sizes("半円ﾊｺﾞｲﾀ", [](Figure_Args a) { return Hanen_Hagoita_Figure_Sizes(Hanen_Hagoita_Sizes::From(a)); });
  // L1 comes last here, after both radii, as a[11]; moved up among the widths, it would shift
  // every size behind it.
  Register_Figure("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", {Sym::W1, Sym::H1, Sym::W2, Sym::W3, Sym::W4, Sym::F1, Sym::F2, Sym::F3, Sym::F4, Sym::R1, Sym::R2, Sym::L1}, [](Figure_Args a) { return Byouga_SirentE_Box(SirentE_Box_Sizes::From(a)); });
  Register_Figure_Sizes("消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", [](Figure_Args a) { return SirentE_Box_Figure_Sizes(SirentE_Box_Sizes::From(a)); });
  // W2 stands before the two lengths, as a[2].
  Register_Figure("短管_管末勾配", {Sym::W1, Sym::H1, Sym::W2, Sym::L1, Sym::L2}, [](Figure_Args a) { return Byouga_Tankan_KanmatuKoubai(Tankan_Kanmatu_Sizes::From(a)); });
  Register_Figure_Sizes("短管_管末勾配",
                        [](Figure_Args a) { return Tankan_Kanmatu_Figure_Sizes(Tankan_Kanmatu_Sizes::From(a)); });
}

}  // namespace mrx6
