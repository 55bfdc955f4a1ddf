// The angle-elbow hand-off records as the variable-elbow mesh builders receive them, and the builder the
// development runs.
#include "mrx6/view3d/khen_eru_mesh_install.h"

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

// Runs each case with HELMCAM_HOME pointing at its own test folder and with the view and
// development globals reset before and after, since records, builder and mesh state live in
// globals that would otherwise carry over.
class KhenEruMeshInstallTest : public vb::DialogTest {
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

Mesh3D_KhenEruHead Head() {
  Mesh3D_KhenEruHead h;
  // Joint lengths 30 and 40 run opposite to flange widths 40 and 30, so a swapped end or a mix-up
  // of the two pairs shows in the checks.
  h.Shape = "可変ｴﾙﾎﾞ_半径", h.Muki = "左", h.TyokuSun1 = 30, h.TyokuSun2 = 40;
  h.JointKind1 = 2, h.JointKind2 = 1, h.FlangeW1 = 40, h.FlangeW2 = 30;
  h.W1 = h.W2 = 300, h.H1 = h.H2 = 300, h.AddTyoku1 = 10, h.AddTyoku2 = 20, h.Angle = 90, h.Drop1 = 0, h.Drop2 = 0;
  return h;
}
Mesh3D_KhenEruOuter Outer() {
  // Filled by position, so the order must follow the struct's fields. The figures agree for 90
  // degrees: 500 * pi / 2 = 785.398, and with straights 59.99 and 49.99 the total is 895.378.
  return {500, 0, 500, 785.398, 59.99, 49.99, 895.378, 0, 0};
}

TEST_F(KhenEruMeshInstallTest, RecordsBecomeBlocksAndTheBuilderWritesTheMesh) {
  Mesh3D_KhenEru1Rec r;
  r.Head = Head();
  // The full straight is 59.99 plus the added 10; the arc is 200 * pi / 2 = 314.159.
  r.InStr1 = 59.99, r.InStr2 = 49.99, r.InR = 200, r.InRNeg = -200, r.InStr1Full = 69.99, r.InArc = 314.159;
  r.InTotal = 424.139;
  r.Out = Outer();
  const KhenEru1_Block b = KhenEru1_From(r);
  EXPECT_EQ(b.KhenEru1_Shape_Name, "可変ｴﾙﾎﾞ_半径");
  EXPECT_EQ(b.KhenEru1_JointLen2, 40);
  EXPECT_EQ(b.KhenEru1_JointKind1, 2);
  EXPECT_EQ(b.KhenEru1_Flange1, 40);
  EXPECT_EQ(b.KhenEru1_Flange2, 30);
  EXPECT_EQ(b.KhenEru1_Extra1, 10);
  EXPECT_EQ(b.KhenEru1_Extra2, 20);
  EXPECT_EQ(b.KhenEru1_Angle, 90);
  EXPECT_EQ(b.KhenEru1_InR, 200);
  EXPECT_EQ(b.KhenEru1_InLeg1, 59.99);
  EXPECT_EQ(b.KhenEru1_InLeg1Full, 69.99);
  EXPECT_EQ(b.KhenEru1_OutR, 500);
  EXPECT_EQ(b.KhenEru1_OutLeg2, 49.99);
  EXPECT_EQ(b.KhenEru1_OutTotal, 895.378);
  EXPECT_EQ(b.KhenEru1_OutRSin, 500);

  Mesh3D_KhenEru2Rec c;
  c.Head = Head();
  // The diagonal is the hypotenuse of its two offsets, 233.827 and 405.
  c.DiagX = 233.827, c.DiagY = 405, c.DiagLen = c.DiagLenCopy = 467.654;
  c.Out = Outer();
  const KhenEru2_Block b2 = KhenEru2_From(c);
  EXPECT_EQ(b2.KhenEru2_InDX, 233.827);
  EXPECT_EQ(b2.KhenEru2_InDiag, 467.654);
  EXPECT_EQ(b2.KhenEru2_OutLeg1, 59.99);

  Mesh3D_KhenEru4Rec d;
  d.Head = Head();
  // An inner radius of exactly 1 makes Make3D_KhenEru_4 pick the diagonal inner wall.
  d.InStr1 = 100, d.InStr2 = 150, d.OutStr1 = 400, d.OutStr2 = 450, d.OutSum = 850, d.InR = 1, d.DiagLen = 180;
  const KhenEru4_Block b4 = KhenEru4_From(d);
  EXPECT_EQ(b4.KhenEru4_InR, 1);
  EXPECT_EQ(b4.KhenEru4_InDiag, 180);
  EXPECT_EQ(b4.KhenEru4_OutLeg2, 450);
  EXPECT_EQ(b4.KhenEru4_OutSum, 850);

  // Installed, the development's builder 1 writes the viewer's input from the record of case 1.
  KhenEru_Mesh_Install();
  // The builder takes only the case number, so the record must be in this global before the call.
  Mesh3D_KhenEru1 = r;
  KhenEru_Mesh_Builder(1);
  std::ifstream in(Mesh3D_File(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Searching backwards from position 0 can match only at the very start of the file.
  EXPECT_EQ(text.str().rfind("[3DData]", 0), 0u);
  // Kind 2 and flange 40 belong to end 1; its joint length is 30.
  EXPECT_NE(text.str().find("Joint1 =  1, 2, 40, 300, 300"), std::string::npos);
}

}  // namespace
}  // namespace mrx6
