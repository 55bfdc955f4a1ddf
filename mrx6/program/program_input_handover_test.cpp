#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/registration_fixture.h"
#include "mrx6/shell/startup.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

// Stands in for the development window: a form the entry form hands the item to.
class Development_Window_Stub : public vb::Form {
 public:
  Development_Window_Stub() { Caption = "展開図"; }
};
auto& Development_Stub = vb::DefaultInstance<Development_Window_Stub>("Development_Window_Stub");

class HandoverTest : public testing::RegistrationTest {
 protected:
  void SetUp() override {
    // The entry form with its procedures, and the shapes' rows that say which shapes show a mesh, how the
    // opening button treats a shape and whether the form offers the 3D view, as the program's start-up
    // makes them.
    testing::Plain_Entry_Forms();
    Input_F_Install();
    RegistrationTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    Tenkai_Call = [this](int16_t&) {
      calls.push_back("Tenkai_Call");
      // In mesh mode the development's last step writes the mesh file the viewer reads.
      if (Mesh3D_Mode == -1) {
        mesh_mode_seen = true;
        std::ofstream(Mesh3D_File()) << "[3DData]\r\n";
      }
      // The development draws on the window it is shown in.
      if (seen_window) {
        EXPECT_EQ(Target_Form, seen_window);
      }
    };
    Purazuma_Setup = [this](int16_t&) { calls.push_back("Purazuma_Setup"); };
    Observe_Viewer(viewer_args);
  }
  void TearDown() override {
    if (!saved_path.empty()) setenv("PATH", saved_path.c_str(), 1);
    unsetenv("GLIMMARK_ARGS_FILE");
    RegistrationTest::TearDown();
  }

  // A 3DData.mdb with two items already in it, opened as at start-up; the program's writer, observed,
  // writes the third.
  void Open_3D_Database() {
    const auto file = home / "3DData.mdb";
    testing::New_Data3D(file);
    Data3D_Con.Open(file);
    Data3D_Open = -1;
    for (int i = 0; i < 2; ++i) Data3D_Con.Execute("INSERT INTO Data_角_単体設定 (単品番号1) VALUES (?)", {"X"});
    Data3D_Save = [this, real = Data3D_Save](int16_t& mode) {
      calls.push_back("Data3D_Save");
      const bool written = real(mode);
      written_id = Data3D_Con.Scalar("SELECT COALESCE(MAX(入力ＩＤ), 0) FROM Data_角_単体設定").AsDouble();
      return written;
    };
  }

  // PATH holding only `folder`, restored at the end of the test.
  void Path_Only(const std::filesystem::path& folder) {
    if (saved_path.empty()) saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", folder.c_str(), 1);
  }

  std::vector<std::vector<std::string>> viewer_args;
  vb::Form* seen_window = nullptr;
  double written_id = 0;
  bool mesh_mode_seen = false;
  std::string saved_path;
};

TEST_F(HandoverTest, ThreeDNeedsACompletedItemThenThe3DDatabase) {
  Complete_Straight();
  Figure_Ready = 0;
  Data3D_Open = 0;
  // The completion is asked for first, even without a 3D database.
  dialogs.Answer(vb::vbOK, "入力を先にしてください", "ERR");
  Input_F->CB_3D.UserClick();
  Figure_Ready = -1;
  dialogs.Answer(vb::vbOK, "3DData.mdbを用意してください。", "ERR");
  Input_F->CB_3D.UserClick();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(viewer_args.empty());
}

TEST_F(HandoverTest, ThreeDWritesTheItemAndShowsItsNewestId) {
  Open_3D_Database();
  struct Case {
    const char* shape;
    bool mesh;
  };
  for (const Case c : {Case{"ｴﾙﾎﾞ", false}, Case{"S管_R", true}, Case{"可変ｴﾙﾎﾞ_対角", true}, Case{"定尺", false}}) {
    SCOPED_TRACE(c.shape);
    Complete_Straight();
    Shape_Name = c.shape;
    Angle_Zai.clear();
    calls.clear();
    viewer_args.clear();
    Input_F_E->CB_3D_Click();
    // A mesh shape is developed first, which writes the mesh file the viewer reads with "1".
    const std::vector<std::string> expected_calls =
        c.mesh ? std::vector<std::string>{"Tenkai_Call", "Purazuma_Setup", "Data3D_Save"}
               : std::vector<std::string>{"Data3D_Save"};
    EXPECT_EQ(calls, expected_calls);
    // Mesh mode holds during the button's own development run only.
    EXPECT_EQ(mesh_mode_seen, c.mesh);
    mesh_mode_seen = false;
    EXPECT_EQ(Mesh3D_Mode, 0);
    EXPECT_EQ(Angle_Zai, "SS");
    std::vector<std::string> args{vb::CStr(written_id)};
    if (c.mesh) args.push_back("1");
    ASSERT_EQ(viewer_args.size(), 1u);
    EXPECT_EQ(viewer_args[0], args);
    EXPECT_TRUE(Input_F->Enabled);  // the viewer runs beside the entry form
  }
  EXPECT_EQ(written_id, 6);  // two items at the start, four written
}

TEST_F(HandoverTest, ThreeDWhoseWriteFailsStartsNoViewer) {
  Complete_Straight();
  Data3D_Open = -1;  // taken for open, but no 3DData.mdb is: the writer stores nothing of ours to show
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  Input_F->CB_3D.UserClick();
  EXPECT_TRUE(viewer_args.empty());
}

TEST_F(HandoverTest, AWriterThatLeftNoRowIsReported) {
  Open_3D_Database();
  Data3D_Con.Execute("DELETE FROM Data_角_単体設定");
  Data3D_Save = [](int16_t&) { return true; };  // claims success, writes nothing
  Complete_Straight();
  dialogs.Answer(vb::vbOK);
  Input_F->CB_3D.UserClick();
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].title, "ERR");
  EXPECT_TRUE(viewer_args.empty());
}

TEST_F(HandoverTest, TheViewerGetsItsCommandLineAsSeparateArguments) {
  Open_3D_Database();
  const auto bin = dir / "bin";
  std::filesystem::create_directories(bin);
  const auto viewer = bin / "glimmark";
  const auto record = dir / "viewer_args.txt";
  {
    std::ofstream script(viewer);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$GLIMMARK_ARGS_FILE.tmp\"\n"
           << "mv \"$GLIMMARK_ARGS_FILE.tmp\" \"$GLIMMARK_ARGS_FILE\"\n";
  }
  chmod(viewer.c_str(), 0755);
  setenv("GLIMMARK_ARGS_FILE", record.c_str(), 1);
  // /bin for the script's own sh, printf and mv; the viewer is found first in `bin`.
  Path_Only(bin.string() + ":/usr/bin:/bin");
  Viewer_Start = Glimmark_Start;

  Complete_Straight();
  Shape_Name = "S管_R";
  Input_F_E->CB_3D_Click();

  for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Two arguments, the id and "1", never one joined string.
  EXPECT_EQ(lines, (std::vector<std::string>{"2", vb::CStr(written_id), "1"}));
}

TEST_F(HandoverTest, AMissingViewerIsReportedAndTheFormStaysUsable) {
  Open_3D_Database();
  const auto empty = dir / "empty";
  std::filesystem::create_directories(empty);
  Path_Only(empty);
  Viewer_Start = Glimmark_Start;
  Complete_Straight();
  dialogs.Answer(vb::vbOK);
  Input_F->CB_3D.UserClick();
  ASSERT_FALSE(dialogs.Transcript().empty());
  const auto& shown = dialogs.Transcript().back();
  EXPECT_EQ(shown.title, "起動エラー");
  EXPECT_EQ(shown.prompt.rfind("glimmark を起動できません。", 0), 0u) << shown.prompt;
  EXPECT_TRUE(Input_F->Enabled);
}

TEST_F(HandoverTest, TheDevelopmentWindowHoldsTheEntryFormUntilItCloses) {
  Complete_Straight();
  auto& f = *Input_F_E;
  f.CK_Mekura[2].Value = vb::vbChecked;
  f.CB_Kuti[6].Text = "FG";
  Tenkai_Bun_No = 3;
  Handover_Running = -1;
  Purazuma_F_Show = [this]() -> vb::Form* {
    Development_Stub->Show();
    seen_window = &*Development_Stub;
    return seen_window;
  };
  f.CB_Tenkai.Enabled = true;  // the "+" completion enables it

  f.CB_Tenkai.UserClick();

  EXPECT_EQ(calls, (std::vector<std::string>{"Tenkai_Call", "Purazuma_Setup"}));
  EXPECT_EQ(Tenkai_Bun_No, 1);
  EXPECT_EQ(Handover_Running, 0);
  EXPECT_FALSE(Mekura_End[1].Blanked);
  EXPECT_EQ(Mekura_End[1].Joint, "共板");
  EXPECT_TRUE(Mekura_End[3].Blanked);  // end 3 blanked
  EXPECT_EQ(Mekura_End[3].Joint, "FG");
  EXPECT_FALSE(f.Enabled);
  EXPECT_TRUE(Development_Stub->Enabled);
  EXPECT_THROW(f.CB_Out.UserClick(), vb::RuntimeError);  // out of the user's reach meanwhile
}

TEST_F(HandoverTest, WithoutADevelopmentWindowTheEntryFormStaysUsable) {
  Complete_Straight();
  Input_F->CB_Tenkai.Enabled = true;
  Input_F->CB_Tenkai.UserClick();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Input_F->Enabled);
}

TEST_F(HandoverTest, OpeningButton) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* prompt;       // nullptr: the opening entry opens
    bool form_available = true;
  };
  Kaikou_F_Install();
  const auto opening = Kaikou_Call;
  auto& f = *Input_F_E;
  const std::vector<Case> cases = {
      {"not completed", [] { Figure_Ready = 0; }, "先に「+」キーを押して下さい。"},
      {"内共板 end under the MRX conditions",
       [&f] {
         MRX_Flag = -1;
         Shape_Name = "短管";
         f.CB_Kuti[3].Text = "内共板";
       },
       "内共板では開口できません。"},
      {"the same end of a chamber", [&f] {
         MRX_Flag = -1;
         Shape_Name = "ﾁｬﾝﾊﾞｰ";
         f.CB_Kuti[0].Text = "内共板";
       },
       "内共板では開口できません。"},
      {"内共板 end without the MRX conditions",
       [&f] {
         Shape_Name = "短管";
         f.CB_Kuti[3].Text = "内共板";
       },
       nullptr},
      {"内共板 end of another shape",
       [&f] {
         MRX_Flag = -1;
         f.CB_Kuti[3].Text = "内共板";
       },
       nullptr},
      {"no opening form yet", [] {}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MRX_Flag = 0;
    Complete_Straight();
    c.arrange();
    std::vector<int16_t> opened;
    // The shape's opening form, or none for a shape whose opening entry the program lacks.
    Kaikou_Form = c.form_available ? "Kaikou_F" : "";
    Kaikou_Call = [&opened, real = opening](int16_t mode) {
      opened.push_back(mode);
      EXPECT_FALSE(Input_F->Enabled);  // held before the opening form takes over
      return real(mode);
    };
    if (c.prompt) dialogs.Answer(vb::vbOK, c.prompt, "入力エラー");
    f.CB_Kaikou_Click();
    if (c.prompt) {
      EXPECT_TRUE(opened.empty());
      EXPECT_TRUE(f.Size[26].HasFocus());
      EXPECT_TRUE(f.Enabled);
    } else {
      EXPECT_EQ(opened, std::vector<int16_t>{0});
      EXPECT_EQ(f.Enabled, !c.form_available);
    }
    f.Enabled = true;
  }
}

TEST_F(HandoverTest, TheFaceShapeTellsItsSketchToDrawForTheOpenings) {
  Complete_Straight();
  Shape_Name = "内共板面指定";
  UtiTomoMen_Kaikou = 0;
  Kaikou_F_Install();
  Kaikou_Form = "Kaikou_F";
  Input_F_E->CB_Kaikou_Click();
  EXPECT_EQ(UtiTomoMen_Kaikou, 1);
  ASSERT_TRUE(Kaikou_F.IsLoaded());
  EXPECT_TRUE(Kaikou_F->Visible);
}

}  // namespace
}  // namespace mrx6
