// The angle elbow's hand-off to the 3D viewer: the case by the radii used, each record from the plan,
// the joint head by the ends' joints and steel sizes.
#include "mrx6/development/angle_elbow/mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/entry/entry_seams.h"

namespace mrx6 {
namespace kakudo_mesh_test {

TEST(Kakudo_Mesh, TheCaseFollowsTheRadiiUsed) {
  struct Case {
    double in_r, out_r;
    int16_t c;
  };
  for (const Case& c : std::vector<Case>{{200, 500, 1}, {1, 500, 2}, {0, 500, 3}, {200, 0, 4}, {1, 0, 4}, {0, 0, 4},
                                         {0.5, 500, 0}, {-1, 500, 0}}) {
    EXPECT_EQ(Kakudo_Mesh_Case(c.in_r, c.out_r), c.c) << c.in_r << " / " << c.out_r;
  }
}

TEST_F(Kakudo_Test, UnderThe3DCommandThePieceIsHandedToItsBuilder) {
  std::vector<int16_t> built;
  KhenEru_Mesh_Builder = [&built, real = KhenEru_Mesh_Builder](int16_t n) {
    built.push_back(n);
    if (real) real(n);
  };
  Tenkai_Setu_Names[1] = "FG";
  Setu_Steel_Sizes[0] = "5*40";
  Tenkai_Setu_Names[2] = "共板";
  Setu_Steel_Sizes[1] = "5*50";
  Piece(90, 300, 300, 300, 200, 500);
  Input_Size[Sym::F1] = 40;  // 10 added beyond the joint straight of 30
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

}  // namespace kakudo_mesh_test
}  // namespace mrx6
