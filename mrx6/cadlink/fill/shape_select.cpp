// The shape of the member on the entry form, chosen from its member code as a user chooses it: the
// palette button, the kind button, then the options of the shape. The buttons run the form's own
// handlers, which set the shape name, the ends and the size boxes.
#include <array>
#include <cmath>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/sketch/entry_reset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using F = Input_F_Form;
using Button = vb::CommandButton F::*;
using Kinds = vb::ControlArray<vb::CommandButton> F::*;

// What a row sets after its buttons.
enum class Dir { Keep, One, Fure };
// How the kind button is found: Fixed takes it from the row, the other two work it out from the
// member in Kind_Of.
enum class Kind_By { Fixed, Closing_Joint, Silencer_No };
// Which branch settings CADLink_ShapeSelect makes once the buttons have run: the offset flags, and
// for the two Up cases an offset made positive.
enum class Branch { None, RS, RR, KRKR, Right_Up, Left_Up };

// One row of the table: the codes it serves and what is done for them. The rows of kRows fill the
// fields by position, so a new field belongs at the end, or the values after it shift.
struct Select_Row {
  // Eleven is the length of the longest row; shorter rows are filled up with zeros, and a twelfth
  // code would not compile until the size is raised.
  std::array<double, 11> codes;
  // A pointer to a member of the form, not a button: the table can be constant and is bound to the
  // open form only when a row is used.
  Button palette;
  Kinds kinds = nullptr;
  // Index into `kinds`; below 0 no kind button is pressed.
  int16_t kind = -1;
  Kind_By by = Kind_By::Fixed;
  const char* shape = nullptr;  // the shape name the buttons' name is replaced by
  // Keep leaves CADLink_DirFlag as it is, One sets it to 1, Fure copies Link_FureDir.
  Dir dir = Dir::Keep;
  int16_t muki = -1;            // OB_Muki made True: 0, 1, or 2 for Link_FureDir
  // Index of the OB_TKanL and OB_TKanR option made True, each on its own; -1 leaves that side as
  // the buttons left it. 99910302 has -1 and 1, so only OB_TKanR[1] is set.
  int16_t tkan_l = -1, tkan_r = -1;
  Branch branch = Branch::None;
  bool tenchi_combos = false;
};

constexpr Select_Row kRows[] = {
    {{30001}, &F::CB_Tyoku},
    {{30010}, &F::CB_Tyoku, nullptr, -1, Kind_By::Fixed, "定尺"},
    {{30002, 30003, 70006, 99930002, 99950101}, &F::CB_Hopper, nullptr, -1, Kind_By::Fixed, nullptr, Dir::Keep, -1, -1, -1,
     Branch::None, true},
    {{70001, 10070101, 99950103}, &F::CB_Hopper, &F::CB_HopHago, 1},
    {{70002}, &F::CBF_Box},
    {{70003}, &F::CB_Cyanba},
    {{70008, 71001}, &F::CBF_Mekura, &F::CB_Mekura, -1, Kind_By::Closing_Joint},
    {{77778}, &F::CBb_KiriIta, &F::CBs_KiriIta_Kaku, 2},
    {{99950601}, &F::CBF_Mekura, &F::CB_Mekura, 0},
    {{99950602}, &F::CBF_Mekura, &F::CB_Mekura, 1},
    {{60111, 80001, 10080101, 99910201, 99950401}, &F::CB_Kakumaru},
    {{10004, 10005, 10006, 10008, 10011, 10012, 99950201}, &F::CBb_Erubo},
    {{10010101, 10010301, 10010501, 10010601, 99910011}, &F::CBb_Erubo, nullptr, -1, Kind_By::Fixed, nullptr, Dir::One},
    {{10010, 10018, 99950202}, &F::CBb_Erubo, &F::CB_EruTeper, 0},
    {{10010901, 10011101, 99910012}, &F::CBb_Erubo, &F::CB_EruTeper, 0, Kind_By::Fixed, nullptr, Dir::One},
    {{10001, 10002, 10009, 10100, 10101, 10103}, &F::CB_FErubo, &F::CB_KhenEru, 0, Kind_By::Fixed, "可変ｴﾙﾎﾞ_半径"},
    {{99910001}, &F::CB_FErubo, &F::CB_KhenEru, 0, Kind_By::Fixed, "可変ｴﾙﾎﾞ_半径", Dir::One},
    {{10099, 99950210}, &F::CB_FErubo, &F::CB_KhenEru, 1, Kind_By::Fixed, "可変ｴﾙﾎﾞ_内"},
    {{10010102, 10010302, 10010502, 10010602, 10010902, 10011102}, &F::CB_FErubo, &F::CB_KhenEru, 2, Kind_By::Fixed,
     "可変ｴﾙﾎﾞ_芯", Dir::One},
    {{10007}, &F::CBb_S_Erubo, &F::CBs_S_Erubo, 0},
    {{10010701}, &F::CBb_S_Erubo, &F::CBs_S_Erubo, 0, Kind_By::Fixed, nullptr, Dir::One},
    {{10013}, &F::CBb_S_Erubo, &F::CBs_S_Erubo, -1, Kind_By::Silencer_No},
    {{10011301}, &F::CBb_S_Erubo, &F::CBs_S_Erubo, 2, Kind_By::Fixed, nullptr, Dir::One},
    {{20001, 99950301}, &F::CBb_S, &F::CBs_S, 0, Kind_By::Fixed, nullptr, Dir::Fure, 2},
    {{20015}, &F::CBb_S, &F::CBs_S, 4, Kind_By::Fixed, nullptr, Dir::Fure, 2},
    // 10020301 is the S-pipe with square corners: filled and checked as 20011.
    {{20011, 10020301}, &F::CBb_S, &F::CBs_S, 2, Kind_By::Fixed, nullptr, Dir::Fure, 1},
    {{99910101}, &F::CBb_S, &F::CBs_S, 4, Kind_By::Fixed, nullptr, Dir::Fure},
    {{99910102}, &F::CBb_S, &F::CBs_S, 1, Kind_By::Fixed, nullptr, Dir::Fure},
    {{99910103}, &F::CBb_S, &F::CBs_S, 2, Kind_By::Fixed, nullptr, Dir::Fure},
    {{10020101}, &F::CBb_S, &F::CBs_S, 4, Kind_By::Fixed, nullptr, Dir::One},
    {{10070501, 99950302}, &F::CBb_S, &F::CBs_S, 3},
    {{20003, 40101, 10020201}, &F::CBb_Hari},
    {{50004, 50015, 50017, 50018, 50302, 50303, 50304, 10050401, 10050601, 10050701, 99910301}, &F::CB_TKan, nullptr, -1,
     Kind_By::Fixed, nullptr, Dir::Keep, -1, 0},
    {{50301}, &F::CB_TKan, nullptr, -1, Kind_By::Fixed, nullptr, Dir::Keep, -1, 1, 0},
    {{10050501, 99910303, 99910304}, &F::CB_TKan, nullptr, -1, Kind_By::Fixed, nullptr, Dir::Keep, -1, 0, 1},
    {{99910302}, &F::CB_TKan, nullptr, -1, Kind_By::Fixed, nullptr, Dir::Keep, -1, -1, 1},
    {{99950501, 99950502, 99950503, 99950505, 99950506, 99950507}, &F::CB_TKan},
    {{40005, 111001, 10040201}, &F::CB_Cross},
    {{40006, 40007, 111002, 111003, 10040301, 10040401}, &F::CB_Cross, nullptr, -1, Kind_By::Fixed, nullptr, Dir::Keep, -1,
     0, 0},
    {{40001, 40011}, &F::CBb_3_Mata},
    {{50001, 50012, 50100}, &F::CBb_2_Mata, &F::CBs_2_Mata, 0, Kind_By::Fixed, nullptr, Dir::Keep, 0, -1, -1, Branch::RS},
    {{50011, 50111}, &F::CBb_2_Mata, &F::CBs_2_Mata, 5, Kind_By::Fixed, nullptr, Dir::Keep, 0, -1, -1, Branch::RS},
    {{50002, 50401, 10050201, 99950702, 99950703}, &F::CBb_2_Mata, &F::CBs_2_Mata, 1, Kind_By::Fixed, nullptr, Dir::Keep,
     -1, -1, -1, Branch::RR},
    {{10050301}, &F::CBb_2_Mata, &F::CBs_2_Mata, 1, Kind_By::Fixed, nullptr, Dir::Keep, -1, -1, -1, Branch::Right_Up},
    {{10050302}, &F::CBb_2_Mata, &F::CBs_2_Mata, 1, Kind_By::Fixed, nullptr, Dir::One, -1, -1, -1, Branch::Left_Up},
    {{50402, 10050202}, &F::CBb_2_Mata, &F::CBs_2_Mata, 4, Kind_By::Fixed, nullptr, Dir::Keep, -1, -1, -1, Branch::KRKR},
    {{271201}, &F::CBb_2_Mata, &F::CBs_2_Mata, 2},
    {{10055101}, &F::CBb_2_Mata, &F::CBs_2_Mata, 3},
    {{10050101}, &F::CBb_2_Mata, &F::CBs_2_Mata, 6, Kind_By::Fixed, nullptr, Dir::Keep, 0},
    {{99950701}, &F::CBb_2_Mata},
};

// The first row holding the code wins, so a code listed twice would use the upper row. A code in
// no row gives nullptr, which the caller must test.
const Select_Row* Row_Of(double code) {
  for (const Select_Row& r : kRows)
    if (Code_In(r.codes, code)) return &r;
  return nullptr;
}

// The kind button for this member, or -1 for none; it reads Link_Member and Link_Size, so both
// must be filled beforehand.
int16_t Kind_Of(const Select_Row& r) {
  if (r.by == Kind_By::Closing_Joint) {
    const double g = Link_Member.Windward_Shape_Fg1;
    // Joint flag 1 or 2 gives button 1 and flag 4 gives button 0. With another flag, such as 3,
    // only the palette button is pressed.
    return g == 1 || g == 2 ? 1 : g == 4 ? 0 : -1;
  }
  // Number 0 gives button 1 and number 1 gives button 2; button 0 of this array belongs to the
  // fixed row of 10007.
  if (r.by == Kind_By::Silencer_No) return Link_Size.no == 0 ? 1 : Link_Size.no == 1 ? 2 : -1;
  return r.kind;
}

// Calling an empty std::function throws, so a button without a handler is passed over.
void Fire(const std::function<void()>& click) {
  if (click) click();
}

// The R-S branch kind: an outlet offset given by flag 1 or 2 with a size, else none (flag 3).
void RS_Branch_Kind() {
  Link_Member_Type& m = Link_Member;
  // Flag 1 with size 50 gives kind 5, flag 2 with size 50 gives kind 4. Flag 1 with size 0 falls
  // to the last case, where the member's own flag is rewritten to 3 as well.
  if (m.Buzai_Fure_Fg2 == 1 && m.Buzai_Fure_Size2 != 0) {
    m.Mata_Kind = 5;
  } else if (m.Buzai_Fure_Fg2 == 2 && m.Buzai_Fure_Size2 != 0) {
    m.Mata_Kind = 4;
  } else {
    m.Buzai_Fure_Fg2 = 3;
    m.Mata_Kind = 3;
  }
}

}  // namespace

// Fillings call this before typing their sizes. CADLink_BuzaiCode must already be final, since it
// picks the row: Closing_Plate changes it to 77778 first. Input_F_E must point to a form.
void CADLink_ShapeSelect() {
  Input_F_Entry& f = *Input_F_E;
  Silent_Check = 0;
  // The reset for the new shape, keeping the member's item numbers the filling has typed (the reset
  // would preset the job's next ones).
  const std::string nbr1 = f.TB_TanpinNbr1.Text, nbr2 = f.TB_TanpinNbr2.Text;
  InputF_Reset();
  CADLink_FureID = 0;
  // A code without a row presses nothing, but the reset above and the restoring and size copy
  // below still happen.
  if (const Select_Row* r = Row_Of(CADLink_BuzaiCode)) {
    Fire((f.*r->palette).Click);
    const int16_t kind = Kind_Of(*r);
    // The kind button comes after the palette button, as on the form, and is skipped for an array
    // without a handler.
    if (r->kinds && kind >= 0 && (f.*r->kinds).Click) (f.*r->kinds).Click(kind);
    if (r->tenchi_combos) {
      f.CBox_Tenchi[0].Visible = true;
      f.CBox_Tenchi[1].Visible = true;
    }
    // Must follow the clicks, whose handlers set Shape_Name themselves and would overwrite the
    // replacement.
    if (r->shape) Shape_Name = r->shape;
    if (r->dir == Dir::One) Link_Member.CADLink_DirFlag = 1;
    if (r->dir == Dir::Fure) Link_Member.CADLink_DirFlag = Link_FureDir;
    switch (r->branch) {
      case Branch::RS:
        Link_Member.Fure_Set = 1;
        CADLink_FureID = 1;
        RS_Branch_Kind();
        break;
      case Branch::RR:
        Link_Member.Fure_Set = 1;
        CADLink_FureID = 1;
        break;
      case Branch::KRKR:
        Link_Member.Fure_Set = 0;
        break;
      case Branch::Right_Up:
        // The sign is read before it is dropped: Ly = -50 gives FureID 2 and Ly = 50, while +50
        // gives 3. Zero counts as not positive and gives 2.
        CADLink_FureID = Link_Size.Ly > 0 ? 3 : 2;
        Link_Size.Ly = std::fabs(Link_Size.Ly);
        break;
      case Branch::Left_Up:
        // As for Right_Up, but on LY1; Ly is left alone.
        CADLink_FureID = Link_Size.LY1 > 0 ? 3 : 2;
        Link_Size.LY1 = std::fabs(Link_Size.LY1);
        break;
      case Branch::None:
        break;
    }
    if (r->muki >= 0) {
      // Value 2 follows the offset direction: Link_FureDir 1 selects option 1, anything else
      // option 0.
      const int16_t side = r->muki == 2 ? static_cast<int16_t>(Link_FureDir == 1 ? 1 : 0) : r->muki;
      f.OB_Muki[side].Value = true;
    }
    if (r->tkan_l >= 0) f.OB_TKanL[r->tkan_l].Value = true;
    if (r->tkan_r >= 0) f.OB_TKanR[r->tkan_r].Value = true;
  }
  f.TB_TanpinNbr1.Text = nbr1;
  f.TB_TanpinNbr2.Text = nbr2;
  // Copied as the sizes stand now; a filling that changes Link_Size afterwards, as Closing_Plate
  // does, does not reach these three.
  Load_Size.W1 = Link_Size.WA;
  Load_Size.H1 = Link_Size.HA;
  Load_Size.L1 = Link_Size.La;
  // Ends at -1 whatever the value was on entry; the earlier setting is not kept.
  Silent_Check = -1;
}

// Equal names do not match across the two records: Load_Size.L1 is the length La, while
// Link_Size.L1 goes to C1. Pair the fields by this list, not by name.
void Link_Size_ToLoad() {
  const Link_Size_Type& s = Link_Size;
  Load_Size_Type& z = Load_Size;
  z.W1 = s.WA, z.W2 = s.WB, z.W3 = s.WC, z.W4 = s.WD;
  z.H1 = s.HA, z.H2 = s.HB, z.H3 = s.HC, z.H4 = s.HD;
  z.L1 = s.La, z.L2 = s.Lb, z.L3 = s.Lc, z.L4 = s.Ld;
  z.F1 = s.Lx, z.F2 = s.Ly, z.F3 = s.LX1, z.F4 = s.LY1;
  z.R1 = s.Ri, z.R2 = s.Ro, z.R3 = s.R3, z.R4 = s.R4, z.R5 = s.R5, z.R6 = s.R6, z.R7 = s.R7, z.R8 = s.R8;
  z.R9 = s.U24, z.R10 = s.U25, z.R11 = s.U26, z.R12 = s.U27;
  z.C1 = s.L1, z.C2 = s.L2, z.C3 = s.L3, z.C4 = s.L4, z.C5 = s.T1, z.C6 = s.T2, z.C7 = s.U37;
  z.S1 = s.NA, z.S2 = s.Nb, z.S3 = s.SB;
  // The angle and working fields in record order: ra, RA2, the member after RA2, T3, T4, A1-A4, and the
  // five members after A4.
  z.Sita1 = s.ra, z.Sita2 = s.RA2, z.Up = s.U40, z.R1_Max = s.T3, z.R2_Max = s.T4;
  z.SitaR1 = s.A1, z.SitaR2 = s.A2, z.SitaR3 = s.A3, z.SitaR4 = s.A4;
  z.SitaR5 = s.U45, z.SitaR6 = s.U46, z.SitaR7 = s.U47, z.SitaR8 = s.U48, z.Sin_Fure = s.T3;
}

// The way back from the form: the item's slots overwrite the member's sizes, so slot 0 becomes WA
// and slot 12 becomes La. Whatever those members of Link_Size held before is lost.
void Link_Size_FromInput() {
  // Slots 0-51 in record order; the record's slots 52 on are not copied.
  for (int k = 0; k <= 51; ++k) Link_Size_At(Link_Size, k) = Slot(k);
}

}  // namespace mrx6
