// 3D描画 of a shape whose 3D model is a mesh, entered on a new installation's job: the program's own
// development hands the piece's geometry to the builder the shape's row names, and the viewer is started
// on the mesh that development wrote, never on one an earlier item left behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/program/refused_piece_fixture.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace mesh_button_program_test {
namespace {

class MeshButtonProgramTest : public testing::RefusedPieceTest {
 protected:
  void SetUp() override {
    RefusedPieceTest::SetUp();
    // The viewer is the suite's program found on PATH: here one that only exits, so no window opens.
    const std::filesystem::path bin = home / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "glimmark") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "glimmark", std::filesystem::perms::owner_all);
    const char* const path = std::getenv("PATH");
    old_path = path ? path : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    Viewer_Start = [this, real = Viewer_Start](const std::vector<std::string>& args) {
      viewer_args.push_back(args);
      return real(args);
    };
    New_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  void TearDown() override {
    setenv("PATH", old_path.c_str(), 1);
    RefusedPieceTest::TearDown();
  }

  // An S管_両角 400 × 300 at both ends, offset 200 over 1000, corners 100 on both walls at both ends,
  // 共板 at both ends: the boxes walked with Enter, the others taken as the check offers them.
  void Enter_Square_S_Pipe() {
    Input_F_Entry& f = *Input_F_E;
    f.CBb_S.UserClick();
    f.CBs_S[2].UserClick();
    ASSERT_EQ(Shape_Name, "S管_両角");
    Item_Number("SK", "1");
    Sizes_Typed({{"W1", "400"}, {"H1", "300"}, {"F1", "200"}, {"W2", "400"}, {"H2", "300"}, {"L1", "1000"},
                 {"C1", "100"}, {"C2", "100"}, {"C3", "100"}, {"C4", "100"}});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  }
  // An earlier item's mesh lying in the home folder.
  static void Earlier_Mesh() { std::ofstream(Mesh3D_File()) << "[3DData]\r\nPoints = earlier item\r\n"; }
  static std::string Mesh_File() {
    std::ifstream in(Mesh3D_File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::vector<std::vector<std::string>> viewer_args;
  std::string old_path;
};

TEST_F(MeshButtonProgramTest, AMeshShapeShowsTheMeshItsDevelopmentWrote) {
  Enter_Square_S_Pipe();
  Earlier_Mesh();
  Input_F_E->CB_3D.UserClick();
  const std::string mesh = Mesh_File();
  // Wall A of plate 1 starts at the origin; end 2 lies across by the offset F1 and along by the length
  // L1, which holds both joint parts (30 each for 共板) and the corners and diagonal between them.
  EXPECT_EQ(mesh.rfind("[3DData]\r\nPoints =  0, 0, 0,", 0), 0u) << mesh.substr(0, 80);
  EXPECT_NE(mesh.find("\r\nJoint1 =  1, 1, 30, 400, 300, 0, 0, 0, 270\nJoint2 =  2, 1, 30, 400, 300, 200, 1000, 0, 90\n\r\n"),
            std::string::npos)
      << mesh.substr(mesh.find("Joint1"));
  ASSERT_EQ(viewer_args.size(), 1u);
  // The item the program's writer stored in 3DData.mdb.
  const double item = Data3D_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  EXPECT_EQ(viewer_args[0], (std::vector<std::string>{vb::CStr(item), "1"}));
  // Mesh mode ended with the button: a later development leaves the file alone.
  EXPECT_EQ(Mesh3D_Mode, 0);
}

TEST_F(MeshButtonProgramTest, ADevelopmentThatWritesNoMeshStartsNoViewerAndLeavesNoEarlierMesh) {
  // The development refuses the piece: no mesh.
  Refused_Elbow_Entered("KE", "1");
  Earlier_Mesh();
  dialogs.Answer(vb::vbOK, Elbow_Refused, "展開エラー");
  dialogs.Answer(vb::vbOK, "3D形状データを作成できませんでした。", "ERR");
  Input_F_E->CB_3D.UserClick();
  EXPECT_FALSE(std::filesystem::exists(Mesh3D_File()));
  EXPECT_TRUE(viewer_args.empty());
  EXPECT_EQ(Mesh3D_Mode, 0);
}

TEST_F(MeshButtonProgramTest, ARefusedMeshIsReportedAndNotShown) {
  Enter_Square_S_Pipe();
  Earlier_Mesh();
  // The program has no piece whose mesh overflows the collector: the development runs as installed and a
  // collector that cannot take the mesh whole writes it again.
  Tenkai_Call = [real = Tenkai_Call](int16_t& mode) {
    real(mode);
    Mesh_Collector.SetPointData(0, 0, 0, Duct3DPointClass::Point_Capacity);
    Mesh_File_Write(Mesh_Collector, Mesh3D_File());
  };
  dialogs.Answer(vb::vbOK, "３D座標登録数最大", "警告");
  dialogs.Answer(vb::vbOK, "3D形状データを作成できませんでした。", "ERR");
  Input_F_E->CB_3D.UserClick();
  EXPECT_FALSE(std::filesystem::exists(Mesh3D_File()));
  EXPECT_TRUE(viewer_args.empty());
  EXPECT_EQ(Mesh3D_Mode, 0);
}

}  // namespace
}  // namespace mesh_button_program_test
}  // namespace mrx6
