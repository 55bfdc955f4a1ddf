// The CAD-link fillings of the square-to-round pieces, the later hoppers, T-pipes and crosses on the
// program's own entry form: the boxes each family types, the offsets and faces it works out, the joints
// it leaves to the shape, the branch options of the T-pipes and the levelled heights of their ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_entry_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

using namespace Sym;

class CADLinkTransitionFillTest : public testing::CADLinkEntryTest {
 protected:
  void Member(double code) {
    CADLinkEntryTest::Member(code);
    Link_FaceSize = {};
  }
  static int16_t Fill() {
    int16_t filled = 0;
    const Fill_Family family = Fill_Registered(Fill_Group_Of(CADLink_BuzaiCode));
    EXPECT_NE(family, nullptr);
    if (family) family(filled);
    return filled;
  }
  static double Box(int symbol) { return Box_Val(symbol); }
  static std::string Text(int symbol) { return Input_F_E->Size[Size_Map[static_cast<std::size_t>(symbol)]].Text; }
};

TEST_F(CADLinkTransitionFillTest, SquareToRoundOffsets) {
  const struct {
    double code, wa, ha, ri, g1, s1, a1, r1, lx, ly;
  } cases[] = {
      // (300 − 400) / 2 + (400 / 2 − 100) = 50 across the width; no rise kind keeps Ly.
      {80001, 400, 300, 300, 1, 100, 0, 0, 50, 7},
      // Kind 2: 400 / 2 + 100 − (300 − 400) / 2 = 350; kind 3 the middle 150 of the height.
      {80001, 400, 300, 300, 2, 100, 3, 0, 350, 150},
      // 60111 measures its rise from the round end's centre: 250 / 2 − 50 = 75, and 50 + 125 = 175.
      {60111, 400, 300, 250, 0, 0, 1, 50, 9, 75},
      {60111, 400, 300, 250, 0, 0, 2, 50, 9, 175},
      // 80001 with kind 1 across the height: (250 − 300) / 2 + (150 − 50) = 75.
      {80001, 400, 300, 250, 3, 0, 1, 50, 200, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code * 100 + c.g1 * 10 + c.a1);
    Member(c.code);
    Link_Size_Type& s = Link_Size;
    s.WA = c.wa, s.HA = c.ha, s.Ri = c.ri, s.L1 = 500, s.Lx = 9, s.Ly = 7;
    Link_Member.Buzai_Fure_Fg1 = c.g1, Link_Member.Buzai_Fure_Size1 = c.s1;
    Link_Member.Buzai_Agari_Fg1 = c.a1, Link_Member.Buzai_Agari_Size1 = c.r1;
    Link_Member.Windward_Shape_Fg1 = Link_Member.Windward_Shape_Fg2 = Link_Member.Windward_Shape_Fg3 = 4;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Box(F1), c.lx);
    EXPECT_EQ(Box(F2), c.ly);
    EXPECT_EQ(Box(C1), 500);
    EXPECT_EQ(Box(R1), c.ri);
    // The joint setter leaves every end as the shape set it.
    EXPECT_EQ(Link_Member.Windward_Shape_Fg1, 0);
    EXPECT_EQ(Link_Member.Windward_Shape_Fg2, 0);
    EXPECT_EQ(Link_Member.Windward_Shape_Fg3, 0);
  }
}

TEST_F(CADLinkTransitionFillTest, LaterSquareToRoundJoints) {
  // The 1008 series joins end 1 共板FG (code 20); the 9991 and 9995 series keep end 1's CAD joint.
  for (double code : {10080101.0, 99910201.0, 99950401.0}) {
    SCOPED_TRACE(code);
    Member(code);
    Link_Size_Type& s = Link_Size;
    s.WA = 400, s.HA = 300, s.Ri = 250, s.L1 = 150, s.La = 650, s.Lx = 80, s.Ly = 60;
    Link_Member.Windward_Shape_Fg1 = Link_Member.Windward_Shape_Fg2 = Link_Member.Windward_Shape_Fg3 = 4;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Link_Member.Windward_Shape_Fg1, code == 10080101 ? 20 : 4);
    EXPECT_EQ(Link_Member.Windward_Shape_Fg2, 0);
    EXPECT_EQ(Link_Member.Windward_Shape_Fg3, 0);
    EXPECT_EQ(Box(F1), 80);
    EXPECT_EQ(Box(F2), 60);
    EXPECT_EQ(Box(C1), 150);
    EXPECT_EQ(Box(R1), 250);
  }
}

TEST_F(CADLinkTransitionFillTest, OffsetHopperFromTheFirstOffset) {
  const struct {
    double wa, wb, fure, lx, ly;
  } cases[] = {
      {800, 500, 100, 100, 200},   // 300 − 100
      {500, 800, 100, -100, 400},  // negated: 300 + 100
      {500, 500, 50, 50, -50},     // equal widths: 0 − 50
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wa * 10 + c.wb);
    Member(99930002);
    Link_Size.WA = c.wa, Link_Size.WB = c.wb, Link_Size.HA = Link_Size.HB = 300, Link_Size.La = 600;
    Link_Member.Buzai_Fure_Size1 = c.fure;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Link_Size.Lx, c.lx);
    EXPECT_EQ(Link_Size.Ly, c.ly);
    EXPECT_EQ(Box(F1), c.lx);
    EXPECT_EQ(Box(F2), c.ly);
    EXPECT_EQ(Slot(8), c.lx);
    EXPECT_EQ(Slot(9), c.ly);
    EXPECT_EQ(Slot(12), 600);
  }
}

TEST_F(CADLinkTransitionFillTest, HopperWithFacesRecordsThem) {
  Member(99950103);
  Link_Size_Type& s = Link_Size;
  s.WA = 500, s.WB = 500, s.HA = 400, s.HB = 300, s.La = 700, s.Lx = 0, s.Ly = 0;
  Link_Member.Buzai_Agari_Fg1 = 2, Link_Member.Buzai_Agari_Size1 = 150;
  EXPECT_EQ(Fill(), -1);
  // The smaller height and the rise, 300 + 150 = 450, pass the larger 400: faces 3 and 4 are 450 high.
  EXPECT_EQ(Link_FaceSize[3][0], 450);
  EXPECT_EQ(Link_FaceSize[4][0], 450);
  EXPECT_EQ(Link_FaceSize[3][1], 700);
  // Equal widths without offset: faces 1 and 2 are the width, face 5 the second end.
  EXPECT_EQ(Link_FaceSize[1][0], 500);
  EXPECT_EQ(Link_FaceSize[2][1], 700);
  EXPECT_EQ(Link_FaceSize[5][0], 500);
  EXPECT_EQ(Link_FaceSize[5][1], 300);
  EXPECT_EQ(Link_FaceSize[6][0], 0);  // not written
}

TEST_F(CADLinkTransitionFillTest, TeeBranchOptions) {
  Input_F_Entry& f = *Input_F_E;
  auto tee = [&](double code, double l1, double l2) {
    Member(code);
    Link_Size_Type& s = Link_Size;
    s.WA = 800, s.WB = 800, s.WC = 300, s.HA = 300, s.HB = 250, s.HC = 200, s.La = 400, s.Lb = 500, s.Lc = 1200;
    s.Ri = 150, s.Ro = 120, s.L1 = l1, s.L2 = l2;
    EXPECT_EQ(Fill(), -1);
  };
  // 99950502 tapers the one side that has a taper length.
  tee(99950502, 0, 300);
  EXPECT_TRUE(f.OB_TKanL[0].Value.get());
  EXPECT_TRUE(f.OB_TKanR[1].Value.get());
  EXPECT_EQ(Box(C2), 300);
  tee(99950502, 0, 0);
  EXPECT_TRUE(f.OB_TKanL[0].Value.get());
  EXPECT_TRUE(f.OB_TKanR[0].Value.get());
  EXPECT_NE(Box(R1), 150);  // no radius typed
  // 99950506 tapers both sides, a length of 0 included.
  tee(99950506, 200, 0);
  EXPECT_TRUE(f.OB_TKanL[1].Value.get());
  EXPECT_TRUE(f.OB_TKanR[1].Value.get());
  EXPECT_EQ(Box(C1), 200);
  EXPECT_EQ(Text(C2), "0");
  // The others of the series are square or round on both sides, with the CAD radii.
  tee(99950505, 0, 0);
  EXPECT_EQ(Box(R1), 150);
  EXPECT_EQ(Box(R2), 120);
  // 99910302's right side is a taper: the CAD radius Ro becomes its length.
  tee(99910302, 0, 0);
  EXPECT_EQ(Box(C2), 120);
  EXPECT_EQ(Link_Size.L2, 120);
  EXPECT_EQ(Link_Size.Ro, 0);
  // Every one of them levels the heights of its ends to the run's.
  EXPECT_EQ(Link_Size.HB, 300);
  EXPECT_EQ(Link_Size.HC, 300);
  EXPECT_EQ(Link_Size.Ld, 1200);
  EXPECT_EQ(Slot(3), 300);
  EXPECT_EQ(Slot(5), 300);
  EXPECT_EQ(Slot(15), 1200);
  // The later codes type a third length and keep the heights.
  tee(50004, 0, 0);
  EXPECT_EQ(Box(L3), 1200);
  EXPECT_EQ(Box(R1), 150);
  EXPECT_EQ(Link_Size.HB, 250);
  // The tee with a taper branch types the taper length C2.
  tee(10050501, 0, 90);
  EXPECT_EQ(Box(C2), 90);
  EXPECT_EQ(Box(L3), 1200);
}

TEST_F(CADLinkTransitionFillTest, CrossesTypeTheirRadiiByCode) {
  for (double code : {40005.0, 40006.0, 10040201.0, 10040401.0}) {
    SCOPED_TRACE(code);
    Member(code);
    Link_Size_Type& s = Link_Size;
    s.WA = 600, s.HA = 300, s.HB = 250, s.WB = 300, s.WC = 400, s.La = 300, s.Lb = 300, s.Lc = 600, s.Ld = 550;
    s.Ri = 150, s.Ro = 450, s.R3 = 200, s.R4 = 500, s.L1 = 70, s.L3 = 80;
    EXPECT_EQ(Fill(), -1);
    EXPECT_EQ(Box(W4), 600);  // one body width
    // Whatever the code typed first, R1 and R2 end with the CAD radii.
    EXPECT_EQ(Box(R1), 150);
    EXPECT_EQ(Box(R2), 450);
    EXPECT_EQ(Box(R4), 500);
    const bool one_straight = code == 40005 || code == 10040201;
    if (one_straight) {
      EXPECT_EQ(Box(C1), 70);
      EXPECT_EQ(Box(C3), 80);
    } else {
      EXPECT_EQ(Box(R3), 200);
    }
    EXPECT_EQ(Slot(15), 550);
    EXPECT_EQ(Slot(6), 600);
  }
}

// A tee records no face sizes: its opening is not placed by whatever faces were recorded before, it is
// left out and the member listed once with a warning, however often the openings are placed.
TEST_F(CADLinkTransitionFillTest, OpeningsOnAFaceWithoutASizeAreLeftOut) {
  CADLink_ErrList.clear();
  Member(50302);
  Link_Member.Keitou_Name = "SA";
  Link_Member.Keitou_No = 7;
  Link_Hole[0] = {2, 150, 100, 0, 0, 120, 80};  // a 150 × 100 opening on face 0
  CADLink_KaikouSet();
  CADLink_KaikouSet();
  EXPECT_EQ(Kaikou_List[0][0].Keijyou, "");
  EXPECT_EQ(CADLink_ErrList, std::vector<std::string>{"警告　開口転送不可  SA  7"});
  // With the face's size recorded the same opening is placed.
  CADLink_ErrList.clear();
  Link_FaceSize[0] = {600, 300};
  CADLink_KaikouSet();
  EXPECT_EQ(Kaikou_List[0][0].Keijyou, "四角");
  EXPECT_EQ(Kaikou_List[0][0].X2, 480);  // 600 − 120
  EXPECT_EQ(Kaikou_List[0][0].Y2, 220);  // 300 − 80
  EXPECT_TRUE(CADLink_ErrList.empty());
}

}  // namespace
}  // namespace mrx6
