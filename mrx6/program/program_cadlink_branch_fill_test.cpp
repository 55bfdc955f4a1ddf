// The CAD-link fillings of the branch members on the program's own entry form: which boxes each branch
// confirms and in which order (recorded by a check that stands in for the branch checks), what it takes
// back from the check, the slots it clears, and the top/bottom rows of the 9995-series branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/program/cadlink_entry_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace {

using namespace Sym;

// One confirmation the stand-in check saw: the box confirmed (by its symbol) and the silent flag then.
struct Seen {
  int symbol;
  int16_t silent;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> seen;
// What the stand-in check does when a box is confirmed, as the branch checks work out sizes.
void (*on_confirm)(int symbol) = nullptr;

int Symbol_Of_Box(int16_t box) {
  for (int k = 0; k < Size_Symbol_Count; ++k)
    if (Size_Map[static_cast<std::size_t>(k)] == box) return k;
  return -1;
}

void Stand_In_Check() {
  const int symbol = Symbol_Of_Box(Size_Index);
  seen.push_back({symbol, Silent_Check});
  if (on_confirm) on_confirm(symbol);
}

std::vector<Seen> Confirmed(std::initializer_list<int> symbols) {
  std::vector<Seen> v;
  for (int s : symbols) v.push_back({s, 0});
  return v;
}

class CADLinkBranchFillTest : public testing::CADLinkEntryTest {
 protected:
  void SetUp() override {
    CADLinkEntryTest::SetUp();
    seen.clear();
    on_confirm = nullptr;
    for (const char* check : {"NumSet_2Mata_RR", "NumSet_2Mata_RS", "NumSet_2Mata_SS", "NumSet_2Mata_CC",
                              "NumSet_2Mata_KRKR", "NumSet_2Mata_KRS", "NumSet_2Mata_RC", "NumSet_2Mata_SC",
                              "NumSet_3Mata"})
      Register_Check(std::string(check), Stand_In_Check);
  }
  void TearDown() override {
    on_confirm = nullptr;
    CADLinkEntryTest::TearDown();
  }
  // The member's family alone, as the dispatch runs it. The checks its shape buttons run are not the
  // family's confirmations: as many as the buttons alone run are left out of what was seen.
  static int16_t Fill() {
    const Link_Member_Type member = Link_Member;
    seen.clear();
    CADLink_ShapeSelect();
    const std::size_t by_buttons = seen.size();
    Link_Member = member;
    seen.clear();
    int16_t filled = 0;
    const Fill_Family family = Fill_Registered(Fill_Group_Of(CADLink_BuzaiCode));
    EXPECT_NE(family, nullptr);
    if (family) family(filled);
    seen.erase(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(std::min(by_buttons, seen.size())));
    return filled;
  }
  static double Box(int symbol) { return Box_Val(symbol); }
};

// The sizes the R-S branch tests share: an inlet of 1000 × 400, a curved outlet of 400 and a straight one
// of 600.
void RS_Sizes() {
  Link_Size_Type& s = Link_Size;
  s.WA = 1000, s.HA = 400, s.WB = 400, s.HB = 400, s.WC = 600, s.HC = 400;
  s.NA = 400, s.Nb = 600, s.Lx = 300, s.Ly = 250, s.Ri = 200, s.Ro = 600, s.LX1 = 200, s.LY1 = -200;
  s.La = 1200, s.L2 = 100;
}

TEST_F(CADLinkBranchFillTest, RSBranchConfirmsInTheOrderAUserTypes) {
  Member(50012);
  RS_Sizes();
  Link_Member.Buzai_Agari_Fg1 = 1;  // the first rise goes to row 3
  Link_Member.Buzai_Agari_Size1 = 50;
  // The check places the taper length in C1 once the length is in.
  on_confirm = [](int symbol) {
    if (symbol == L1) Input_F_E->Size[Size_Map[C1]].Text = "345";
  };
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(seen, Confirmed({W1, H1, S1, S2, W2, H2, F1, F2, R1, R2, W3, H3, F3, F4, L1, C1, C2}));
  EXPECT_EQ(Box(C1), 345);
  EXPECT_EQ(Box(C2), 100);
  EXPECT_EQ(Silent_Check, -1);
  EXPECT_EQ(CADLink_Tenchi[2].Name, "天上り");
  EXPECT_EQ(CADLink_Tenchi[2].Value, 50);
}

TEST_F(CADLinkBranchFillTest, RSBranchTakesTheItemsSizesBack) {
  // Whatever the check left in the size block is what the common tail works with.
  Member(50001);
  RS_Sizes();
  on_confirm = [](int symbol) {
    if (symbol == C2) {
      Slot(16) = 250;  // R1 as the check keeps it
      Slot(31) = 345;  // C1
    }
  };
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(Link_Size.Ri, 250);
  EXPECT_EQ(Link_Size.L1, 345);
}

TEST_F(CADLinkBranchFillTest, RSBranchWithAnAngleTakesTheCheckedSizesBack) {
  for (double code : {50011.0, 10050101.0}) {
    SCOPED_TRACE(code);
    Member(code);
    RS_Sizes();
    Link_Size.ra = 30;
    Link_Size.L1 = 150;
    on_confirm = [](int symbol) {
      if (symbol != L1) return;
      Input_F_E->Size[Size_Map[R1]].Text = "275";
      Slot(16) = 275, Slot(17) = 675, Slot(18) = 80, Slot(23) = 90, Slot(33) = 120, Slot(37) = 7, Slot(44) = 15;
      Slot(13) = 500, Slot(14) = 600;
    };
    EXPECT_EQ(Fill(), -1);
    // Only the corner lengths and the length are confirmed; the others are typed.
    EXPECT_EQ(seen, Confirmed({C1, C2, L1}));
    EXPECT_EQ(Box(W3), 600);
    EXPECT_EQ(Box(Sita1), 30);
    const Link_Size_Type& s = Link_Size;
    EXPECT_EQ(s.Ri, 275);  // the check's R1, not the converted 200
    EXPECT_EQ(s.Ro, 675);
    EXPECT_EQ(s.R3, 80);
    EXPECT_EQ(s.R8, 90);
    EXPECT_EQ(s.L3, 120);
    EXPECT_EQ(s.U37, 7);
    EXPECT_EQ(s.A4, 15);
    EXPECT_EQ(Slot(13), 0);
    EXPECT_EQ(Slot(14), 0);
    EXPECT_EQ(Silent_Check, -1);
  }
}

TEST_F(CADLinkBranchFillTest, KRKRBranchesAndTheirRadii) {
  for (double code : {50402.0, 10050202.0}) {
    SCOPED_TRACE(code);
    Member(code);
    Link_Size_Type& s = Link_Size;
    s.WA = 800, s.HA = 300, s.WB = 400, s.WC = 400, s.Ri = 150, s.R3 = 200, s.ra = 30, s.RA2 = 45;
    s.L1 = 100, s.L2 = 200, s.L3 = 300, s.L4 = 400;
    on_confirm = [](int symbol) {
      if (symbol != C4) return;
      Slot(16) = 111, Slot(18) = 222, Slot(17) = 333, Slot(19) = 444, Slot(30) = 55, Slot(50) = 66;
      Slot(13) = 9, Slot(14) = 9;
    };
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(seen, Confirmed({C1, C2, C3, C4}));
    EXPECT_EQ(Box(Sita1), 30);
    EXPECT_EQ(Box(Sita2), 45);
    EXPECT_EQ(Slot(13), 0);
    EXPECT_EQ(Slot(14), 0);
    if (code == 50402) {
      // The CAD's radii are kept and put into the item.
      EXPECT_EQ(s.Ri, 150);
      EXPECT_EQ(s.R3, 200);
      EXPECT_EQ(Slot(16), 150);
      EXPECT_EQ(Slot(18), 200);
    } else {
      EXPECT_EQ(s.Ri, 111);
      EXPECT_EQ(s.R3, 222);
    }
    EXPECT_EQ(s.Ro, 333);
    EXPECT_EQ(s.R4, 444);
    EXPECT_EQ(s.SB, 55);
    EXPECT_EQ(s.T4, 66);
    EXPECT_EQ(Silent_Check, -1);
  }
}

TEST_F(CADLinkBranchFillTest, RRBranchesClearWhatTheyDoNotHave) {
  for (double code : {50002.0, 10050201.0, 99950702.0}) {
    SCOPED_TRACE(code);
    Member(code);
    Link_Size_Type& s = Link_Size;
    s.WA = 1000, s.WB = 400, s.WC = 600, s.HA = s.HB = s.HC = 400, s.NA = 400, s.Nb = 600;
    s.Ri = 200, s.Ro = 600, s.R3 = 150, s.R4 = 450, s.LX1 = 250, s.LY1 = 600;
    // The shape buttons run the check, which here fills every slot.
    on_confirm = [](int) {
      for (int k = 0; k < 52; ++k) Slot(k) = 9;
    };
    EXPECT_EQ(Fill(), -1);
    for (int k : {12, 20, 21, 31, 32, 33, 34, 35, 36, 43, 44, 45, 46}) EXPECT_EQ(Slot(k), 0) << k;
    EXPECT_EQ(Slot(37), 9);  // C7 is not the branch's to clear
    EXPECT_EQ(Box(S1), 400);
    EXPECT_EQ(Box(S2), 600);
    EXPECT_EQ(Box(R3), 150);
    EXPECT_EQ(Box(R4), 450);
    EXPECT_EQ(Box(F3), 250);
    EXPECT_EQ(Box(F4), 600);
  }
}

TEST_F(CADLinkBranchFillTest, ThreeWayTypesBackTheMiddleLengthTheCheckLeft) {
  Member(40001);
  Link_Size_Type& s = Link_Size;
  s.WA = 1200, s.HA = 400, s.WB = 400, s.WC = 400, s.WD = 400, s.NA = 400, s.Nb = 400, s.SB = 400;
  s.ra = 90, s.RA2 = 90, s.La = 1000, s.Lb = 300;
  Link_Member.Buzai_Agari_Fg2 = 2;  // the second rise goes to row 4
  on_confirm = [](int symbol) {
    if (symbol == L1) Input_F_E->Size[Size_Map[L3]].Text = "650";
    if (symbol == L3) Slot(20) = 410, Slot(23) = 440, Slot(35) = 35, Slot(48) = 48;
  };
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(seen, Confirmed({W1, H1, S1, S2, S3, W2, H2, Sita1, C1, C2, W3, H3, Sita2, C3, C4, W4, H4, F1, F2, L1, L3}));
  EXPECT_EQ(s.Lc, 650);
  EXPECT_EQ(Box(L3), 650);
  EXPECT_EQ(s.Lb, 0);
  EXPECT_EQ(s.R5, 410);
  EXPECT_EQ(s.R8, 440);
  EXPECT_EQ(s.T1, 35);
  EXPECT_EQ(s.U48, 48);
  EXPECT_EQ(CADLink_Tenchi[3].Name, "地平");
  EXPECT_EQ(Silent_Check, -1);

  Member(40011);
  s.Lc = 700, s.Ri = 200, s.R3 = 250;
  on_confirm = nullptr;
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(seen, Confirmed({Sita1, W1, S1, S2, S3, H1, W2, H2, C1, C2, R1, Sita2, W3, H3, C3, C4, R3, W4, H4, F1, F2,
                             L1, L3}));
  EXPECT_EQ(Box(L3), 700);
  EXPECT_EQ(Box(R3), 250);
}

TEST_F(CADLinkBranchFillTest, SSBranchConfirmsEveryBox) {
  Member(271201);
  Link_Size_Type& s = Link_Size;
  s.WA = 800, s.HA = 300, s.NA = 300, s.Nb = 500, s.WB = 400, s.WC = 400, s.La = 900, s.Lb = 700;
  on_confirm = [](int symbol) {
    if (symbol == C4) Slot(14) = 321;
  };
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(seen, Confirmed({W1, H1, S1, S2, W2, H2, W3, H3, F1, L1, C1, C2, F3, F4, L2, C3, C4}));
  // S1 takes the outlet-2 side's straight length.
  EXPECT_EQ(Box(S1), 500);
  EXPECT_EQ(Box(S2), 300);
  EXPECT_EQ(s.Lc, 321);  // the size block copied back whole
  EXPECT_EQ(Silent_Check, -1);
}

TEST_F(CADLinkBranchFillTest, TeesAndCrosses) {
  Member(50302);
  Link_Size_Type& s = Link_Size;
  s.WA = 600, s.HA = 300, s.WB = 300, s.WC = 400, s.Lx = 100, s.Ly = 200, s.La = 950, s.Lb = 400, s.Lc = 950;
  s.Ri = 150, s.Ro = 450, s.L1 = 50, s.L2 = 60;
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(Box(W3), 400);
  EXPECT_EQ(Box(C1), 50);
  EXPECT_EQ(Slot(4), 400);
  EXPECT_EQ(Slot(16), 150);
  EXPECT_EQ(Slot(17), 450);
  EXPECT_EQ(Slot(32), 60);
  EXPECT_EQ(s.Ld, 950);
  for (const auto& row : CADLink_Tenchi) EXPECT_EQ(row.Name, "");

  for (double code : {111001.0, 111003.0}) {
    SCOPED_TRACE(code);
    Member(code);
    s = {};
    s.WA = 600, s.HA = 300, s.WB = 300, s.WC = 400, s.La = 1000, s.Lb = 300, s.Lc = 200, s.Ld = 550;
    s.Ri = 150, s.R3 = 250, s.L1 = 70, s.L3 = 80;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Box(W4), 600);  // one body size
    EXPECT_EQ(Box(H2), 300);
    EXPECT_EQ(Box(H3), 300);
    EXPECT_EQ(Input_F_E->Size[Size_Map[R2]].Text.get(), "0");
    EXPECT_EQ(Input_F_E->Size[Size_Map[R4]].Text.get(), "0");
    if (code == 111001) {
      EXPECT_EQ(Box(C1), 70);
      EXPECT_EQ(Box(C3), 80);
    } else {
      EXPECT_EQ(Box(R1), 150);
      EXPECT_EQ(Box(R3), 250);
    }
    EXPECT_EQ(Slot(15), 550);
    EXPECT_EQ(Slot(6), 600);
  }
}

TEST_F(CADLinkBranchFillTest, SecondFillingOfTheR_SBranch) {
  Member(99950701);
  RS_Sizes();
  Link_Member.Board_Thickness = 0.8;
  Link_Member.Buzai_Fure_Fg1 = 2.5;  // rounds to even: direction 2
  on_confirm = [](int symbol) {
    if (symbol == L1) Input_F_E->Size[Size_Map[C1]].Text = "345";
  };
  EXPECT_EQ(Fill(), -1);
  EXPECT_EQ(seen, Confirmed({W1, H1, S1, S2, W2, H2, F1, F2, R1, R2, W3, H3, F3, F4, L1, C1, C2}));
  EXPECT_EQ(Input_F_E->CB_Tepp_Size[1].Text.get(), "0.8");
  EXPECT_EQ(Link_Member.Fure_Set, 1);
  EXPECT_EQ(CADLink_FureID, 1);
  EXPECT_EQ(Link_Member.CADLink_DirFlag, 2);
  EXPECT_EQ(Silent_Check, -1);
}

TEST_F(CADLinkBranchFillTest, RisingR_RBranchTakesSettingAndDirectionFromTheOffsetKind) {
  const struct {
    double fg1;
    int16_t setting, dir;
  } cases[] = {
      {21, 2, 1},
      {25, 2, 5},    // 2.5 rounds to even
      {35, 4, 5},    // 3.5 rounds to even
      {-21, -2, -1}, // the remainder keeps the dividend's sign
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fg1);
    Member(99950703);
    Link_Member.Buzai_Fure_Fg1 = c.fg1;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Link_Member.Fure_Set, c.setting);
    EXPECT_EQ(CADLink_FureID, c.setting);
    EXPECT_EQ(Link_Member.CADLink_DirFlag, c.dir);
  }
  // A kind beyond a 16-bit number gives no direction: the member is not taken.
  Member(99950703);
  Link_Member.Buzai_Fure_Fg1 = 1e6;
  EXPECT_EQ(Fill(), 0);
}

TEST_F(CADLinkBranchFillTest, ClosingPlatesOfTheSecondFilling) {
  for (double code : {99950601.0, 99950602.0}) {
    SCOPED_TRACE(code);
    Member(code);
    Link_Size.WA = 500, Link_Size.HA = 300, Link_Size.La = 900;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Box(W1), 500);
    EXPECT_EQ(Box(H1), 300);
    EXPECT_EQ(Slot(0), 500);
    EXPECT_EQ(Slot(1), 300);
  }
  // Another code is not the second filling's: the flag is left.
  int16_t filled = 5;
  CADLink_InputSet2(30001, filled);
  EXPECT_EQ(filled, 5);
}

TEST_F(CADLinkBranchFillTest, RowsOfTheRiseKinds) {
  // Three rises into row 1 of the rising R-R branch: the last with a kind above 0 wins.
  Member(99950703);
  Link_Member.Buzai_Agari_Fg1 = 1, Link_Member.Buzai_Agari_Size1 = 10;
  Link_Member.Buzai_Agari_Fg2 = 5, Link_Member.Buzai_Agari_Size2 = 20;
  Link_Member.Buzai_Agari_Fg3 = 4, Link_Member.Buzai_Agari_Size3 = -30;
  CADLink_TenchiSet3Kind();
  EXPECT_EQ(CADLink_Tenchi[0].Name, "地上り");  // kind 4 rises whatever the sign
  EXPECT_EQ(CADLink_Tenchi[0].Value, 30);
  EXPECT_EQ(CADLink_Tenchi[2].Name, "");

  // Kind 2 with a negative size keeps the setting the earlier rise gave and sets the value.
  Member(99950703);
  Link_Member.Buzai_Agari_Fg1 = 1, Link_Member.Buzai_Agari_Size1 = 0;
  Link_Member.Buzai_Agari_Fg2 = 2, Link_Member.Buzai_Agari_Size2 = -40;
  CADLink_TenchiSet3Kind();
  EXPECT_EQ(CADLink_Tenchi[0].Name, "天平");
  EXPECT_EQ(CADLink_Tenchi[0].Value, 40);

  // The settings of each kind and sign, from one rise into row 1.
  const struct {
    double kind, size;
    const char* setting;
  } kinds[] = {
      {1, 0, "天平"}, {1, -5, "天下り"}, {1, 5, "天上り"}, {5, 5, "天上り"}, {2, 0, "地平"}, {2, 5, "地下り"},
      {3, 0, "なし"}, {3, 5, "上下芯"}, {4, 0, "地上り"}, {6, 5, ""},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind * 100 + k.size);
    Member(99950703);
    Link_Member.Buzai_Agari_Fg1 = k.kind, Link_Member.Buzai_Agari_Size1 = k.size;
    CADLink_TenchiSet3Kind();
    EXPECT_EQ(CADLink_Tenchi[0].Name, k.setting);
    EXPECT_EQ(CADLink_Tenchi[0].Value, k.kind == 3 ? 0 : 5 * (k.size != 0));
  }

  // The R-S and R-R branches put the first rise on the straight outlet's row 3, whose offsets against HC go
  // into row 2 with its own value: 地上り 20 between HA 300 and HC 250, T = 20 + 250 − 300 = −30, B = 20.
  Member(99950702);
  Link_Size.HA = 300, Link_Size.HB = 300, Link_Size.HC = 250;
  Link_Member.Buzai_Agari_Fg1 = 4, Link_Member.Buzai_Agari_Size1 = 20;
  Tenchi_Values = {7, 7, 7, 7};
  CADLink_TenchiSet3Kind();
  EXPECT_EQ(CADLink_Tenchi[2].Name, "地上り");
  EXPECT_EQ(CADLink_Tenchi[2].Value, 20);
  EXPECT_EQ(CADLink_Tenchi[1].Top, -30);
  EXPECT_EQ(CADLink_Tenchi[1].Bottom, 20);
  // Row 1 has no setting: the offsets of end 1 stay as erased.
  EXPECT_EQ(CADLink_Tenchi[0].Top, 0);
  EXPECT_EQ(CADLink_Tenchi[0].Bottom, 0);
}

}  // namespace
}  // namespace mrx6
