// The branch members: two-way branches (２又) of every kind, three-way branches (３又), tees (T管) and
// crosses (クロス管), and the 9995-series members of the second filling. Where a branch's
// boxes are confirmed one by one, the order is the order a user types them: each confirmation lets the
// branch check work out the next sizes from what is in so far. The shape selection leaves the checks
// silent (Silent_Check -1), under which a confirmation checks nothing: every branch that confirms its
// boxes lets the checks run (0) while it types them, and silences them again after.
#include <cmath>
#include <string>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;
using L = Link_Size_Type;

// The R-S branch typed box by box from the inlet to the straight outlet; the taper length C1 the check
// left is typed back with C2, and the checked sizes are taken back for the common tail.
void RS_Confirmed(void (*tenchi)()) {
  Link_Size_Type& s = Link_Size;
  Silent_Check = 0;
  Boxes_Enter({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx},
      {F2, &L::Ly}, {R1, &L::Ri}, {R2, &L::Ro}, {W3, &L::WC}, {H3, &L::HC}, {F3, &L::LX1}, {F4, &L::LY1},
      {L1, &L::La}});
  s.L1 = Box_Val(C1);
  Boxes_Enter({{C1, &L::L1}, {C2, &L::L2}});
  Silent_Check = -1;
  tenchi();
  Link_Size_FromInput();
}

void RS_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  RS_Confirmed(CADLink_TenchiSet3);
  filled = -1;
}

// The R-S branches whose outlet leaves at an angle: only the corner lengths and the length are confirmed;
// the radii, corners and angles the check works out are taken back, and the straight lengths L2, L3 of the
// item cleared. 10050101 reads the radii the check shows after its confirmations, 50011 and 50111 before.
void RS_Angle(int16_t& filled, bool radii_after) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Silent_Check = 0;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx},
      {F2, &L::Ly}});
  if (!radii_after) {
    s.Ri = Box_Val(R1);
    s.Ro = Box_Val(R2);
  }
  Boxes_Set({{W3, &L::WC}, {H3, &L::HC}, {Sita1, &L::ra}});
  Boxes_Enter({{C1, &L::L1}, {C2, &L::L2}, {L1, &L::La}});
  if (radii_after) {
    s.Ri = Box_Val(R1);
    s.Ro = Box_Val(R2);
  }
  CADLink_TenchiSet3();
  Checked_Sizes_Back();
  Slots_Clear({13, 14});
  Silent_Check = -1;
  filled = -1;
}

// The R-R branch: every size typed, none confirmed; the slots of what an R-R branch does not have cleared,
// whatever the shape selection or the CAD row put there.
void RR_Boxes() {
  Boxes_Set({{S1, &L::NA}, {S2, &L::Nb}, {W1, &L::WA}, {W2, &L::WB}, {W3, &L::WC}, {H1, &L::HA}, {H2, &L::HB},
      {H3, &L::HC}, {F1, &L::Lx}, {F2, &L::Ly}, {F3, &L::LX1}, {F4, &L::LY1}, {R1, &L::Ri}, {R2, &L::Ro},
      {R3, &L::R3}, {R4, &L::R4}});
}
void RR_Clear() { Slots_Clear({12, 20, 21, 31, 32, 33, 34, 35, 36, 43, 44, 45, 46}); }

void RR_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  RR_Boxes();
  CADLink_TenchiSet3();
  RR_Clear();
  filled = -1;
}

// The KR-KR branch: both outlets' corner lengths confirmed after their angle. 50402 keeps the CAD's radii
// R1, R3; the others take them from the check, as they take the rest of the outlets' sizes.
void KRKR_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  Silent_Check = 0;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {W2, &L::WB}, {H2, &L::HB}, {W3, &L::WC},
      {H3, &L::HC}, {Sita1, &L::ra}});
  Boxes_Enter({{C1, &L::L1}, {C2, &L::L2}});
  Box_Set(Sita2, Link_Size.RA2);
  Boxes_Enter({{C3, &L::L3}, {C4, &L::L4}});
  CADLink_TenchiSet3();
  filled = -1;
  Slots_Clear({13, 14});
  Silent_Check = -1;
  if (CADLink_BuzaiCode == 50402)
    Slots_Set({{16, &L::Ri}, {18, &L::R3}});
  else
    Slots_Take({{16, &L::Ri}, {18, &L::R3}});
  Slots_Take({{17, &L::Ro}, {19, &L::R4}, {23, &L::R8}, {33, &L::L3}, {34, &L::L4}, {35, &L::T1}, {36, &L::T2},
      {37, &L::U37}, {49, &L::T3}, {50, &L::T4}, {30, &L::SB}});
}

// What both three-way branches take back from the check: the outer radii, the corner lengths and the
// angles of the third outlet.
void Three_Way_Back() {
  Slots_Take({{20, &L::R5}, {21, &L::R6}, {22, &L::R7}, {23, &L::R8}, {35, &L::T1}, {36, &L::T2}, {37, &L::U37},
      {45, &L::U45}, {46, &L::U46}, {47, &L::U47}, {48, &L::U48}});
}

// The full three-way never types its middle length: L3 keeps what the check worked out once every other
// box is in, and that value is typed back and kept.
void Three_Way(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Silent_Check = 0;
  Boxes_Enter({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {S3, &L::SB}, {W2, &L::WB}, {H2, &L::HB},
      {Sita1, &L::ra}, {C1, &L::L1}, {C2, &L::L2}, {W3, &L::WC}, {H3, &L::HC}, {Sita2, &L::RA2}, {C3, &L::L3},
      {C4, &L::L4}, {W4, &L::WD}, {H4, &L::HD}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La}});
  s.Lc = Box_Val(L3);
  Box_Enter(L3, s.Lc);
  Three_Way_Back();
  s.Lb = 0;
  Silent_Check = -1;
  CADLink_TenchiSet3();
  filled = -1;
}

void Three_Way_Radius(int16_t& filled) {
  CADLink_ShapeSelect();
  Silent_Check = 0;
  Boxes_Enter({{Sita1, &L::ra}, {W1, &L::WA}, {S1, &L::NA}, {S2, &L::Nb}, {S3, &L::SB}, {H1, &L::HA}, {W2, &L::WB},
      {H2, &L::HB}, {C1, &L::L1}, {C2, &L::L2}, {R1, &L::Ri}, {Sita2, &L::RA2}, {W3, &L::WC}, {H3, &L::HC},
      {C3, &L::L3}, {C4, &L::L4}, {R3, &L::R3}, {W4, &L::WD}, {H4, &L::HD}, {F1, &L::Lx}, {F2, &L::Ly},
      {L1, &L::La}, {L3, &L::Lc}});
  Three_Way_Back();
  Silent_Check = -1;
  CADLink_TenchiSet3();
  filled = -1;
}

// A tee's rows stay as erased: its ends are level.
void Tee(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {W3, &L::WC}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {L2, &L::Lb}, {C1, &L::L1}});
  Slots_Set({{0, &L::WA}, {1, &L::HA}, {2, &L::WB}, {4, &L::WC}, {12, &L::La}, {8, &L::Lx}, {9, &L::Ly},
      {16, &L::Ri}, {17, &L::Ro}, {32, &L::L2}});
  s.Ld = s.Lc;
  filled = -1;
}

// The CAD cross has one body size: W4 repeats WA and H2, H3 repeat HA. The crosses with one straight side
// (片直) type their corner lengths; the others the radii of both sides. The 111 series has no outer
// radii: R2 and R4 show 0. Every other cross ends with R1 and R2 from the CAD.
void Cross(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  const double code = CADLink_BuzaiCode;
  const bool no_outer = code == 111001 || code == 111002 || code == 111003;
  const bool one_straight = code == 111001 || code == 40005 || code == 10040201;
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {W3, &L::WC}, {W4, &L::WA}, {H1, &L::HA}, {H2, &L::HA}, {H3, &L::HA},
      {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La}, {L2, &L::Lb}, {L3, &L::Lc}});
  if (!one_straight) Box_Set(R1, s.Ri);
  Box_Set(R2, no_outer ? 0 : s.Ro);
  if (!one_straight) Box_Set(R3, s.R3);
  Box_Set(R4, no_outer ? 0 : s.R4);
  if (one_straight) Boxes_Set({{C1, &L::L1}, {C3, &L::L3}});
  if (!no_outer) Boxes_Set({{R1, &L::Ri}, {R2, &L::Ro}});
  Slots_Set({{15, &L::Ld}, {6, &L::WA}});
  filled = -1;
}

// The boxes every T-pipe of the later codes types first: the run, the branch and the two straight lengths.
void Tee_Run() {
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {W3, &L::WC}, {H1, &L::HA}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {L2, &L::Lb}});
}

// The three ends of a T have the height of the run, whatever heights the CAD gave its branch.
void Tee_Level(int16_t& filled) {
  Link_Size_Type& s = Link_Size;
  filled = -1;
  s.HB = s.HC = s.HA;
  s.Ld = s.Lc;
  Slots_Set({{3, &L::HA}, {5, &L::HA}, {15, &L::Lc}});
}

// One side of the branch, by its option buttons: 角・丸 types the radius, ﾃｰﾊﾟｰ moves the CAD radius into
// the taper length; neither types nothing.
void Tee_Side(vb::ControlArray<vb::OptionButton>& side, int radius_box, int taper_box, double& radius, double& taper) {
  if (side[0].Value.get()) {
    Box_Set(radius_box, radius);
  } else if (side[1].Value.get()) {
    Box_Set(taper_box, radius);
    taper = radius;
    radius = 0;
  }
}

void Tee_Radii(int16_t& filled) {
  CADLink_ShapeSelect();
  Tee_Run();
  Boxes_Set({{R1, &L::Ri}, {R2, &L::Ro}});
  Tee_Level(filled);
}

void Tee_By_Option(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Input_F_Entry& f = *Input_F_E;
  Tee_Run();
  Tee_Side(f.OB_TKanL, R1, C1, s.Ri, s.L1);
  Tee_Side(f.OB_TKanR, R2, C2, s.Ro, s.L2);
  Tee_Level(filled);
}

// The 9995 series sets its own options: 99950502 tapers the one side that has a taper length, 99950506
// both; the others are square or round on both sides. An option's own click makes the shape anew and
// clears every box, as on hand entry, where the options come first: they are set before any box is typed,
// and the item numbers the filling typed are kept through it.
void Tee_By_Code(int16_t& filled) {
  CADLink_ShapeSelect();
  const Link_Size_Type& s = Link_Size;
  Input_F_Entry& f = *Input_F_E;
  const double code = CADLink_BuzaiCode;
  const std::string nbr1 = f.TB_TanpinNbr1.Text, nbr2 = f.TB_TanpinNbr2.Text;
  f.OB_TKanL[0].Value = true;
  f.OB_TKanR[0].Value = true;
  const bool taper_left = code == 99950506 || (code == 99950502 && s.L1 > 0);
  const bool taper_right = code == 99950506 || (code == 99950502 && !(s.L1 > 0) && s.L2 > 0);
  if (taper_left) f.OB_TKanL[1].Value = true;
  if (taper_right) f.OB_TKanR[1].Value = true;
  f.TB_TanpinNbr1.Text = nbr1;
  f.TB_TanpinNbr2.Text = nbr2;
  Tee_Run();
  if (taper_left) Box_Set(C1, s.L1);
  if (taper_right) Box_Set(C2, s.L2);
  if (code != 99950502 && code != 99950506) Boxes_Set({{R1, &L::Ri}, {R2, &L::Ro}});
  Tee_Level(filled);
}

// The later five- and eight-digit T-pipes have a third length and keep the heights the conversion left.
void Tee_Three_Lengths(int16_t& filled) {
  CADLink_ShapeSelect();
  Tee_Run();
  Boxes_Set({{L3, &L::Lc}, {R1, &L::Ri}, {R2, &L::Ro}});
  filled = -1;
}

void Tee_Taper_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  Tee_Run();
  Boxes_Set({{L3, &L::Lc}, {R1, &L::Ri}, {C2, &L::L2}});
  filled = -1;
}

// The S-S branch: the inlet's straight lengths change places (S1 the outlet 2 side), every box confirmed.
void SS_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  Silent_Check = 0;
  Boxes_Enter({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::Nb}, {S2, &L::NA}, {W2, &L::WB}, {H2, &L::HB}, {W3, &L::WC},
      {H3, &L::HC}, {F1, &L::Lx}, {L1, &L::La}, {C1, &L::L1}, {C2, &L::L2}, {F3, &L::LX1}, {F4, &L::LY1},
      {L2, &L::Lb}, {C3, &L::L3}, {C4, &L::L4}});
  Silent_Check = -1;
  CADLink_TenchiSet3();
  filled = -1;
  Link_Size_FromInput();
}

void Straight_Branch(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {S1, &L::NA}, {S2, &L::Nb}, {W2, &L::WB}, {H2, &L::HB}, {F1, &L::Lx},
      {F2, &L::Ly}, {W3, &L::WC}, {H3, &L::HC}, {L1, &L::La}, {L2, &L::Lb}, {C1, &L::L1}, {C2, &L::L2},
      {C3, &L::L3}, {C4, &L::L4}});
  CADLink_TenchiSet3();
  filled = -1;
}

// The item's offset setting and the member's, together.
void Offset_Setting(int16_t v) {
  Link_Member.Fure_Set = v;
  CADLink_FureID = v;
}

void Second_Filling(int16_t& filled) { CADLink_InputSet2(CADLink_BuzaiCode, filled); }

}  // namespace

void CADLink_InputSet2(double code, int16_t& filled) {
  Link_Member_Type& m = Link_Member;
  if (code == 99950701) {
    CADLink_ShapeSelect();
    Input_F_E->CB_Tepp_Size[1].Text = Box_Text(m.Board_Thickness);
    Offset_Setting(1);
    // A direction beyond a 16-bit flag gives the branch no direction: it is not taken.
    if (!Direction_From_Offset_Kind()) return;
    RS_Confirmed(CADLink_TenchiSet3Kind);
    filled = -1;
  } else if (code == 99950702 || code == 99950703) {
    CADLink_ShapeSelect();
    if (code == 99950702) {
      Offset_Setting(1);
    } else {
      // The offset kind carries the setting in its tens and the direction in its units.
      try {
        const int16_t setting = vb::CInt(m.Buzai_Fure_Fg1 / 10);
        const int16_t kind = vb::CInt(m.Buzai_Fure_Fg1);
        Offset_Setting(setting);
        m.CADLink_DirFlag = static_cast<int16_t>(kind % 10);
      } catch (const vb::RuntimeError&) {
        return;
      }
    }
    RR_Boxes();
    CADLink_TenchiSet3Kind();
    RR_Clear();
    filled = -1;
  } else if (code == 99950601 || code == 99950602) {
    CADLink_ShapeSelect();
    Boxes_Set({{W1, &L::WA}, {H1, &L::HA}});
    Slots_Set({{0, &L::WA}, {1, &L::HA}});
    filled = -1;
  }
}

void Fill_Branch_Install() {
  Fill_Register(19, RR_Branch);
  Fill_Register(20, RS_Branch);
  Fill_Register(21, [](int16_t& f) { RS_Angle(f, false); });
  Fill_Register(22, KRKR_Branch);
  Fill_Register(23, Three_Way);
  Fill_Register(24, Tee);
  Fill_Register(25, Cross);
  Fill_Register(26, Three_Way_Radius);
  Fill_Register(28, SS_Branch);
  Fill_Register(38, [](int16_t& f) { RS_Angle(f, true); });
  Fill_Register(39, Straight_Branch);
  Fill_Register(15, Tee_Three_Lengths);
  Fill_Register(16, Tee_Taper_Branch);
  Fill_Register(18, Cross);
  Fill_Register(33, Cross);
  Fill_Register(48, Tee_Radii);
  Fill_Register(49, Tee_By_Option);
  Fill_Register(57, Tee_By_Code);
  Fill_Register(58, Second_Filling);
}

}  // namespace mrx6
