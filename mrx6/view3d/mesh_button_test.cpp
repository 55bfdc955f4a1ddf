// 3D描画 for a shape whose 3D model is a mesh, with a development that hands its geometry to a builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mrx6/common/job_db.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/registration_fixture.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

// The program builds the entry form with its procedures before anything refers to it.
class Entry_Start_Up : public ::testing::Environment {
 public:
  void SetUp() override { Input_F_Install(); }
};
const auto* const entry_start_up = ::testing::AddGlobalTestEnvironment(new Entry_Start_Up);

class MeshButtonTest : public testing::RegistrationTest {
 protected:
  void Reset_Tested_State() override { Reset_View3d_State(); }
  void SetUp() override {
    RegistrationTest::SetUp();
    // The stand-in development below picks its builder by the families' descriptors, as the start-up
    // registers them.
    Register_Shape_Families(MRX6_Catalogue());
    const auto file = home / "3DData.mdb";
    testing::New_Data3D(file);
    Data3D_Con.Open(file);
    Data3D_Open = -1;
    Observe_Viewer(viewer_args);
    // An earlier item's mesh is lying in the home folder.
    std::ofstream(Mesh3D_File()) << "[3DData]\r\nPoints = earlier item\r\n";
  }
  std::string Mesh_File() const {
    std::ifstream in(Mesh3D_File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::vector<std::string>> viewer_args;
};

TEST_F(MeshButtonTest, AMeshShapeShowsTheMeshItsDevelopmentWrote) {
  // The double-corner S-pipe's development, as far as the mesh goes.
  Tenkai_Call = [](int16_t&) {
    if (Mesh3D_Mode != -1 || SKan_Mesh_Choice(Shape_Name) != Mesh_Builder::SKan_3) return;
    SKan3_Block b;
    b.SKan3_W1 = b.SKan3_W2 = 400, b.SKan3_H1 = b.SKan3_H2 = 300;
    b.SKan3_JointLen1 = b.SKan3_JointLen2 = 30, b.SKan3_LegA1 = b.SKan3_LegB1 = 100;
    Make3D_SKan_3(b);
  };
  Complete_Straight();
  Shape_Name = "S管_両角";
  Input_F->CB_3D.UserClick();
  const std::string mesh = Mesh_File();
  EXPECT_EQ(mesh.rfind("[3DData]\r\nPoints =  0, 0, 0,", 0), 0u);
  EXPECT_NE(mesh.find("\r\nJoint1 =  1, 1, 30, 400, 300, 0, 0, 0, 270\nJoint2 =  2, 1, 30, 400, 300, 0, 160, 0, 90\n\r\n"),
            std::string::npos);
  ASSERT_EQ(viewer_args.size(), 1u);
  // The item the program's writer stored in 3DData.mdb.
  const double item = Data3D_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  EXPECT_EQ(viewer_args[0], (std::vector<std::string>{vb::CStr(item), "1"}));
  // Mesh mode ended with the button: a later development leaves the file alone.
  EXPECT_EQ(Mesh3D_Mode, 0);
}

TEST_F(MeshButtonTest, NoBuilderMeansNoViewerAndNoEarlierMesh) {
  Tenkai_Call = [](int16_t&) {};  // the development found no builder for its shape
  Complete_Straight();
  Shape_Name = "S管_R";
  dialogs.Answer(vb::vbOK, std::nullopt, "ERR");
  Input_F->CB_3D.UserClick();
  EXPECT_FALSE(std::filesystem::exists(Mesh3D_File()));
  EXPECT_TRUE(viewer_args.empty());
  EXPECT_EQ(Mesh3D_Mode, 0);
}

TEST_F(MeshButtonTest, ARefusedMeshIsReportedAndNotShown) {
  Tenkai_Call = [](int16_t&) {
    SKan3_Block b;
    Make3D_SKan_3(b);
    // A collector that cannot take the mesh whole.
    Mesh_Collector.SetPointData(0, 0, 0, Duct3DPointClass::Point_Capacity);
    Mesh_File_Write(Mesh_Collector, Mesh3D_File());
  };
  Complete_Straight();
  Shape_Name = "S管_両角";
  dialogs.Answer(vb::vbOK, "３D座標登録数最大", "警告");
  dialogs.Answer(vb::vbOK, std::nullopt, "ERR");
  Input_F->CB_3D.UserClick();
  EXPECT_FALSE(std::filesystem::exists(Mesh3D_File()));
  EXPECT_TRUE(viewer_args.empty());
}

}  // namespace
}  // namespace mrx6
