// What the S pipes and the angle elbows hand the 3D viewer under the 3D command: each variant's record
// filled from its solved curve or plan and handed to the mesh builder the program installs, which writes
// the mesh file the viewer reads. The pieces are set up by hand as the part set-up leaves them (the
// development's S-pipe and angle-elbow fixtures), then the program's start-up installs its procedures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/angle_elbow/mesh.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/s_pipe/fixture.h"
#include "mrx6/development/s_pipe/mesh.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/program/program_install.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The builder the program installed runs and writes the viewer's mesh file afresh.
void Builder_Writes(const std::function<void(int16_t)>& real, int16_t n) {
  std::filesystem::remove(Mesh3D_File());
  ASSERT_TRUE(real) << "the program installs the mesh builder";
  real(n);
  EXPECT_TRUE(std::filesystem::exists(Mesh3D_File())) << "builder " << n;
}

class SKan_Mesh_Test : public SKan_Test {
 protected:
  void SetUp() override {
    SKan_Test::SetUp();
    Install_MRX6();
  }
};

class Kakudo_Mesh_Test : public Kakudo_Test {
 protected:
  void SetUp() override {
    Kakudo_Test::SetUp();
    Install_MRX6();
  }
};

// Under the 3D command every variant fills its own record from the solved curve and runs its builder
// once; the drum leaves arc B1, arc A2 and the diagonals as they were, 両角 its run L. Without the command
// nothing changes and nothing is built.
TEST_F(SKan_Mesh_Test, MeshHandOffFillsTheRecordOfEachVariant) {
  std::vector<int16_t> built;
  SKan_Mesh_Builder = [&, real = SKan_Mesh_Builder](int16_t n) {
    built.push_back(n);
    Builder_Writes(real, n);
  };
  Mesh3D_Mode = -1;
  const SKan_Module& m = SKan_M;
  const auto same = [](const Mesh3D_Arc& r, const SKan_Arc& a) {
    return r.R == a.R && r.Ang == a.Ang && r.CX == a.CX && r.CY == a.CY && r.DX == a.DX && r.DY == a.DY &&
           r.Len == a.Len;
  };

  Item("S管_R", 500, 500, 300, 300, 1000);
  Tenchi_Top[0] = 40;
  Entered_Sizes[3] = 340;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Double_Seam_Cut();
  Develop(4);
  EXPECT_EQ(built, (std::vector<int16_t>{1}));
  const Mesh3D_SKanRec& r = Mesh3D_SKanR;
  EXPECT_EQ(r.Head.Shape, "S管_R");
  EXPECT_EQ(r.Head.Muki, "左");
  EXPECT_EQ(r.Head.W1, 500);
  EXPECT_EQ(r.Head.H2, 340);
  EXPECT_EQ(r.Head.F2, 300);
  EXPECT_EQ(r.Head.L1, 1000);
  EXPECT_EQ(r.L, m.SKan_L);
  EXPECT_EQ(r.D1, 40);
  EXPECT_TRUE(same(r.ArcA1, m.SKan_ArcA1) && same(r.ArcB1, m.SKan_ArcB1) && same(r.ArcA2, m.SKan_ArcA2) &&
              same(r.ArcB2, m.SKan_ArcB2));
  EXPECT_NEAR(r.ArcA1.R, 1158.333, 1e-3);
  EXPECT_EQ(r.SotoLen, m.SKan_SotoLen);
  EXPECT_EQ(r.Ang1A, m.SKan_SlopeAngA1);
  EXPECT_EQ(r.Ang2B, m.SKan_SlopeAngB2);
  // The joint head by the joint words: 内FG with the steel 5*50 an angle flange 50 wide, a 共板 end
  // with the steel 3*40 no flange (kind 1, width 30).
  Entered_Joint(1, Word_In_FG);
  Entered_Joint(2, "共板");
  Setu_Steel_Sizes[0] = "5*50";
  Setu_Steel_Sizes[1] = "3*40";
  SKan_Mesh_HandOff(Part_View);
  EXPECT_EQ(r.Head.JointKind1, 2);
  EXPECT_EQ(r.Head.FlangeW1, 50);
  EXPECT_EQ(r.Head.JointKind2, 1);
  EXPECT_EQ(r.Head.FlangeW2, 30);
  Entered_Joint(1, "FG");
  Entered_Joint(2, "FG");

  // The drum: its own record, drop angles in place of slopes, the other arcs and diagonals untouched.
  Item("S管_ﾀｲｺ", 500, 500, 300, 300, 1000);
  Mesh3D_SKanTaiko.ArcB1.R = 777, Mesh3D_SKanTaiko.ArcA2.Len = 778, Mesh3D_SKanTaiko.DiagA.Len = 779;
  Mesh3D_SKanTaiko.DiagB.DX = 780;
  built.clear();
  Develop(4);
  EXPECT_EQ(built, (std::vector<int16_t>{4}));
  const Mesh3D_SKanRec& t = Mesh3D_SKanTaiko;
  EXPECT_TRUE(same(t.ArcA1, m.SKan_ArcA1) && same(t.ArcB2, m.SKan_ArcB2));
  EXPECT_EQ(t.ArcB1.R, 777);
  EXPECT_EQ(t.ArcA2.Len, 778);
  EXPECT_EQ(t.DiagA.Len, 779);
  EXPECT_EQ(t.DiagB.DX, 780);
  EXPECT_EQ(t.Ang1A, m.SKan_DropAngA1);
  EXPECT_EQ(t.Ang2B, m.SKan_DropAngB2);
  EXPECT_EQ(t.SotoLen, m.SKan_SotoLen);

  // 両角: the corner straights and diagonals, the run left alone.
  Item("S管_両角", 500, 500, 300, 300, 1000);
  Entered_Sizes[31] = 100, Entered_Sizes[32] = 200, Entered_Sizes[33] = 100, Entered_Sizes[34] = 200;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Mesh3D_SKanKaku.L = 999;
  built.clear();
  Develop(4);
  EXPECT_EQ(built, (std::vector<int16_t>{3}));
  const Mesh3D_SKanKakuRec& k = Mesh3D_SKanKaku;
  EXPECT_EQ(k.L, 999);
  EXPECT_EQ(k.KakuB1, 100);
  EXPECT_EQ(k.KakuA1, 200);
  EXPECT_EQ(k.KakuA2, 100);
  EXPECT_EQ(k.KakuB2, 200);
  EXPECT_EQ(k.DiagA.DX, 300);
  EXPECT_EQ(k.DiagA.DY, 700);
  EXPECT_NEAR(k.DiagB.Len, std::hypot(300, 700), 1e-9);

  // 内角: arc A1 with the straight before it, arc B2 with the one after it.
  Item("S管_内角", 500, 500, 300, 300, 1000);
  Entered_Sizes[17] = Entered_Sizes[19] = 200, Entered_Sizes[42] = Entered_Sizes[44] = 90;
  Entered_Sizes[31] = Entered_Sizes[32] = 400;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  built.clear();
  Develop(4);
  EXPECT_EQ(built, (std::vector<int16_t>{2}));
  EXPECT_EQ(Mesh3D_SKanIn.ArcA1.In, m.SKan_InA1);
  EXPECT_EQ(Mesh3D_SKanIn.ArcB2.In, m.SKan_InB2);
  EXPECT_EQ(Mesh3D_SKanIn.ArcB2.R, m.SKan_ArcB2.R);
  EXPECT_EQ(Mesh3D_SKanIn.Ang1B, m.SKan_SlopeAngB1);

  // Without the 3D command: no record changes, no builder.
  Mesh3D_Mode = 0;
  built.clear();
  Item("S管_両角", 500, 500, 300, 300, 1000);
  Entered_Sizes[31] = 50;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Develop(4);
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(Mesh3D_SKanKaku.KakuB1, 100);
}

TEST_F(Kakudo_Mesh_Test, UnderThe3DCommandThePieceIsHandedToItsBuilder) {
  std::vector<int16_t> built;
  KhenEru_Mesh_Builder = [&built, real = KhenEru_Mesh_Builder](int16_t n) {
    built.push_back(n);
    Builder_Writes(real, n);
  };
  Entered_Joint(1, "FG");
  Setu_Steel_Sizes[0] = "5*40";
  Entered_Joint(2, "共板");
  Setu_Steel_Sizes[1] = "5*50";
  Piece(90, 300, 300, 300, 200, 500);
  Entered_Sizes[Sym::F1] = 40;  // 10 added beyond the joint straight of 30
  // Not under the 3D command: nothing handed over.
  Develop();
  EXPECT_TRUE(built.empty());
  Mesh3D_Mode = -1;
  Develop();
  Mesh3D_Mode = 0;
  ASSERT_EQ(built, std::vector<int16_t>{1});
  const Mesh3D_KhenEru1Rec& r = Mesh3D_KhenEru1;
  EXPECT_EQ(r.Head.Shape, "可変ｴﾙﾎﾞ_半径");
  EXPECT_EQ(r.Head.Muki, "左");
  // A flange end of steel 5*40 is 40 wide; the plain end kind 1 and 30 whatever its steel.
  EXPECT_EQ(r.Head.JointKind1, 2);
  EXPECT_EQ(r.Head.FlangeW1, 40);
  EXPECT_EQ(r.Head.JointKind2, 1);
  EXPECT_EQ(r.Head.FlangeW2, 30);
  EXPECT_EQ(r.Head.AddTyoku1, 10);
  EXPECT_EQ(r.Head.Angle, 90);
  const SKan_Module& m = SKan_M;
  EXPECT_EQ(r.InStr1, m.Kakudo_InStr1 - 10);
  EXPECT_EQ(r.InStr1Full, m.Kakudo_InStr1);
  EXPECT_EQ(r.InRNeg, -m.Kakudo_InR);
  EXPECT_EQ(r.InTotal, m.Kakudo_InArc + r.InStr1 + r.InStr2);
  EXPECT_EQ(r.Out.R, m.Kakudo_OutR);
  EXPECT_EQ(r.Out.Total, m.Kakudo_OutArc + m.Kakudo_OutStr1 - 10 + m.Kakudo_OutStr2);

  // The chamfer, a sharp inner corner and a sharp outer corner go to builders 2, 3 and 4.
  struct Case {
    double r1, r2;
    int16_t builder;
  };
  for (const Case& c : std::vector<Case>{{1, 500, 2}, {0, 500, 3}, {200, 0, 4}}) {
    built.clear();
    Piece(60, 300, 300, 300, c.r1, c.r2);
    Mesh3D_Mode = -1;
    Develop();
    Mesh3D_Mode = 0;
    EXPECT_EQ(built, std::vector<int16_t>{c.builder}) << c.r1 << " / " << c.r2;
  }
  EXPECT_EQ(Mesh3D_KhenEru2.DiagLen, SKan_M.Kakudo_DiagLen);
  EXPECT_EQ(Mesh3D_KhenEru4.OutSum, SKan_M.Kakudo_OutStr1 + SKan_M.Kakudo_OutStr2);
}

}  // namespace
}  // namespace mrx6
