// The S-pipe hand-off records as the mesh builders receive them, and the builder the development runs.
#include "mrx6/view3d/skan_mesh_install.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

namespace mrx6 {
namespace {

// Gives each test its own home folder and resets the view and development state on both sides of
// it, because records and the installed builder live outside the fixture and would carry over into
// the next test.
class SKanMeshInstallTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_View3d_State();
    Reset_Development_And_Entry_State();
  }
  void TearDown() override {
    Reset_Development_And_Entry_State();
    Reset_View3d_State();
    unsetenv("HELMCAM_HOME");
    vb::DialogTest::TearDown();
  }
  std::filesystem::path home = vb::testing::FreshTestFolder();
};

// The two ends differ in joint length (30 and 40), kind (2 and 1) and flange (50 and 30), so an
// exchanged pair fails a check below.
Mesh3D_SKanHead Head() {
  Mesh3D_SKanHead h;
  h.Shape = "S管_両角", h.Muki = "右", h.TyokuSun1 = 30, h.TyokuSun2 = 40;
  h.JointKind1 = 2, h.JointKind2 = 1, h.FlangeW1 = 50, h.FlangeW2 = 30;
  h.W1 = 400, h.H1 = 300, h.W2 = 400, h.H2 = 300, h.F1 = 200, h.F2 = 200, h.L1 = 560;
  return h;
}

TEST_F(SKanMeshInstallTest, RecordsBecomeBlocksAndTheBuilderWritesTheMesh) {
  // 両角: the head as it is, each wall's straights and diagonal runs, the drops.
  Mesh3D_SKanKakuRec k;
  k.Head = Head();
  // Four different lengths, so a leg taken from the wrong wall or the wrong end shows up.
  k.KakuB1 = 100, k.KakuA1 = 110, k.KakuA2 = 120, k.KakuB2 = 130;
  k.D1 = 15, k.D2 = -5;
  // Length, X run, Y run: 360.555 is the root of 200² + 300². Wall B's numbers are merely shifted
  // a little to tell the walls apart.
  k.DiagA = {360.555, 200, 300}, k.DiagB = {361, 201, 301};
  const SKan3_Block b = SKan3_From(k);
  EXPECT_EQ(b.SKan3_Shape_Name, "S管_両角");
  EXPECT_EQ(b.SKan3_JointLen1, 30);
  EXPECT_EQ(b.SKan3_JointLen2, 40);
  EXPECT_EQ(b.SKan3_JointKind1, 2);
  EXPECT_EQ(b.SKan3_Flange1, 50);
  EXPECT_EQ(b.SKan3_H2, 300);
  EXPECT_EQ(b.SKan3_LegA1, 110);
  EXPECT_EQ(b.SKan3_LegB1, 100);
  EXPECT_EQ(b.SKan3_LegA2, 120);
  EXPECT_EQ(b.SKan3_LegB2, 130);
  EXPECT_EQ(b.SKan3_DiagAX, 200);
  EXPECT_EQ(b.SKan3_DiagBY, 301);
  EXPECT_EQ(b.SKan3_Drop1, 15);
  EXPECT_EQ(b.SKan3_Drop2, -5);

  // The radiused S: side A is the left wall, side B the right one.
  Mesh3D_SKanRec r;
  r.Head = Head();
  r.S1 = 50, r.S2 = 60;
  // Radius and angle come first and arc length last: 900 times 30 degrees in radians is about 471,
  // and 400 gives about 209. The walls exchange radii between the bends, A going from 900 to 400
  // and B from 400 to 900.
  r.ArcA1 = {900, 30, 900, 0, 120, 450, 471};
  r.ArcB1 = {400, 30, 400, 0, 54, 200, 209};
  r.ArcA2 = {400, 30, -346, 200, 54, 200, 209};
  r.ArcB2 = {900, 30, -779, 450, 120, 450, 471};
  // A diagonal of 100 at 30 degrees runs 50 in X and 86.6 in Y.
  r.DiagA = {100, 50, 86.6}, r.DiagB = {101, 51, 87};
  r.Ang1A = 80, r.Ang1B = 81, r.Ang2A = 82, r.Ang2B = 83;
  r.SotoLen = 1000, r.UchiLen = 990;
  const SKan1_Block s = SKan1_From(r);
  EXPECT_EQ(s.SKan1_Extra1, 50);
  EXPECT_EQ(s.SKan1_Extra2, 60);
  EXPECT_EQ(s.SKan1_R1L, 900);
  EXPECT_EQ(s.SKan1_R1R, 400);
  EXPECT_EQ(s.SKan1_Arc1L, 471);
  EXPECT_EQ(s.SKan1_MidLY, 86.6);
  EXPECT_EQ(s.SKan1_MidR, 101);
  EXPECT_EQ(s.SKan1_R2L, 400);
  EXPECT_EQ(s.SKan1_Arc2R, 471);
  EXPECT_EQ(s.SKan1_Slope1R, 81);
  EXPECT_EQ(s.SKan1_Slope2L, 82);
  EXPECT_EQ(s.SKan1_TotalR, 990);

  // Installed, the development's builder 3 writes the viewer's input from the 両角 record.
  SKan_Mesh_Install();
  // Filled after the install on purpose of the order used here: the installed function reads the
  // record at the call on the next line.
  Mesh3D_SKanKaku = k;
  SKan_Mesh_Builder(3);
  std::ifstream in(Mesh3D_File(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With start position 0, rfind can match only at the very beginning, so this checks that the
  // file opens with the section name.
  EXPECT_EQ(text.str().rfind("[3DData]", 0), 0u);
  // The last four numbers are end 1's kind, flange, width and height from Head(), followed here
  // all the way from record to file.
  EXPECT_NE(text.str().find("Joint1 =  1, 2, 50, 400, 300"), std::string::npos);
}

}  // namespace
}  // namespace mrx6
