// The item of the ﾊｺﾞｲﾀ end-plate tests: a strip 200 wide at connection end 1 (slots 1 and 3), an item 500
// long (slot 12) with straights of 100 at both ends (slots 28, 29), joint allowances 40 at end 1 and 30 at
// end 2, so that S1 = 60, S2 = 70 and the taper runs 300 along the axis; the crossing part is 600 (slot 2)
// less a bend correction of 10. Double seam 10 with V notches 10 wide (7 deep on the double seam); FG ends
// without ears from the shapes fixture. Strip() fills the fourteen arguments as the hopper development
// does and calls the routine under test; the rib driver places one rib in the middle of each side as the
// hopper development would.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/hopper/paddle.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

using Hagoita_Routine = std::function<void(const Size_View&, const Hagoita_Args&)>;

class Tuma_Hagoita_Test : public Tenkai_Shapes_Test {
 protected:
  static constexpr double W = 200, Len = 500, Cross = 600, Hosei = -10, L2 = 590;
  static constexpr double A1 = 40, A2 = 30, T1 = 60, T2 = 70, Taper = 300;
  static constexpr double VRun = 5, VRise = 7;

  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Shape("ﾊｺﾞｲﾀ");
    for (int s : {1, 3}) Part_Block[static_cast<std::size_t>(s)] = W;
    Part_Block[Sym::W2] = Cross;
    Part_Block[Sym::L1] = Len;
    Part_Block[Sym::S1] = 100;
    Part_Block[Sym::S2] = 100;
    TyokuSun_W1 = A1;
    TyokuSun_W2 = A2;
    Corner_RightCut_W = {0, 0, 0};
    Rib_Ari = 0;
    Rib_Pitch_Count = 0;
    TumaIta_Bunkatu = 1;
    Kaikou_List_Erase();
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].Vノッチ_ha1 = 2 * VRun;
      HazeCut_Table[row].Vノッチ_ha2 = 3;  // rise = 10 - 3 on the double seam
      HazeCut_Table[row].勾配斜めカット_控え角度 = 30;
    }
    Lists_Empty();
    Kind_Now = {};
  }

  // Offsets and flares of the sides; slot 3 follows from slot 1 and the flares.
  void Sides(double f8, double f9, double f52, double f53) {
    Part_Block[Sym::F1] = f8;
    Part_Block[Sym::F2] = f9;
    Part_Block[Size_Slot::Tenchi_Top] = f52;
    Part_Block[Size_Slot::Tenchi_Bottom] = f53;
    Part_Block[Sym::H2] = W + f52 - f53;
  }

  // The arguments as the hopper development works them out from the slots.
  Hagoita_Args Args() {
    Hagoita_Args a;
    a.Tyoku1 = std::max(Part_Block[Sym::S1] - TyokuSun_W1, 0.0);
    a.Tyoku2 = std::max(Part_Block[Sym::S2] - TyokuSun_W2, 0.0);
    const double lp = Part_Block[Sym::L1] - a.Tyoku1 - a.Tyoku2 - TyokuSun_W1 - TyokuSun_W2;
    a.Slope1 = std::hypot(lp, Part_Block[Sym::F1]);
    a.Slope2 = std::hypot(lp, Part_Block[Sym::F2]);
    a.Edge1A = std::hypot(a.Slope1, Part_Block[Size_Slot::Tenchi_Top]);
    a.Edge1B = std::hypot(Part_Block[Size_Slot::Tenchi_Bottom], a.Slope1);
    a.Edge2A = std::hypot(a.Slope2, Part_Block[Size_Slot::Tenchi_Top]);
    a.Edge2B = std::hypot(Part_Block[Size_Slot::Tenchi_Bottom], a.Slope2);
    a.TaperLen = lp;
    a.SetuTyoku1 = TyokuSun_W1;
    a.SetuTyoku2 = TyokuSun_W2;
    a.MageHosei = Hosei;
    return a;
  }
  void Strip(const Hagoita_Routine& routine) {
    Hagoita_Args a = Args();
    a.SetuNo1 = 1, a.SetuNo2 = 2;
    routine(Part_View, a);
  }

  // One rib across the middle of each side, as the hopper development places them: side 1 (plate 1) from
  // the first long edge at x = 0, side 2 (plate 2) likewise, both at `y` along the side.
  static void One_Rib(double y) {
    Rib_Ari = -1;
    Rib_Pitch_Count = 1;
    for (int plate : {1, 2}) {
      HopRib_Pt1[HopRib_Index(1, plate)] = {0, y, 0, y};
      HopRib_Pt2[HopRib_Index(1, plate)] = {W, y, W, 0};
    }
  }

  // Hand model of a double-seam piece drawn up (+1) or down (-1) the strip: the seam lies outside the
  // strip, left of an upward piece and right of a downward one. Uncut ends leave the pen on the allowance
  // line; a V notch steps VRise towards the plate, VRun along it.
  static void Seam(Entries& e, double sign, double len, bool vStart, bool vEnd) {
    const double s = sign;
    if (vStart) Put(e, {4097, -s * VRise, s * VRun});
    Put(e, {1, 0, s * (len - (vStart ? VRun : 0) - (vEnd ? VRun : 0))});
    if (vEnd) Put(e, {4097, s * VRise, s * VRun});
  }
  // Turned seam moves are kept to 6 decimals: a stream with oblique cuts compares within `tol`.
  // The contours of a plate without openings (each 99 followed by its start entry) that close.
  static int Closed_Contours() {
    const auto walks = Walk_Contours(Stream(Outline_List, Outline_Cnt));
    return static_cast<int>(std::count_if(walks.begin(), walks.end(), [](const Contour_Walk& w) { return w.closed; }));
  }
};

}  // namespace mrx6
