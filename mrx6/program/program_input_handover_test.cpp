#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "mrx6/common/data_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/registration_fixture.h"
#include "mrx6/shell/startup.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

class HandoverTest : public testing::RegistrationTest {
 protected:
  void SetUp() override {
    // The entry form with its procedures, and the shapes' rows that say which shapes show a mesh, how the
    // opening button treats a shape and whether the form offers the 3D view, as the program's start-up
    // makes them. The development and its window are not installed: what the entry form does on its own
    // (its guards, the opening button, the 3D write of a piece without a mesh). The pieces handed to the
    // development run through the program (HandoverProgramTest below).
    testing::Plain_Entry_Forms();
    Input_F_Install();
    RegistrationTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    // The development run and the window's set-up stand above the entry: what the entry form hands them
    // is recorded, then handed on to what is installed.
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      calls.push_back("Tenkai_Call");
      real(mode);
    };
    Purazuma_Setup = [this, real = Purazuma_Setup](int16_t& mode) {
      calls.push_back("Purazuma_Setup");
      real(mode);
    };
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
    Data3D_Save = [this, real = Data3D_Save](Item_Size& sizes, int16_t& mode) {
      calls.push_back("Data3D_Save");
      written = real(sizes, mode);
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
  bool written = false;  // what the writer said of its last write
  double written_id = 0;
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

TEST_F(HandoverTest, ThreeDWhoseWriteFailsStartsNoViewer) {
  Complete_Straight();
  Data3D_Open = -1;  // taken for open, but no 3DData.mdb is: the writer stores nothing of ours to show
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  Input_F->CB_3D.UserClick();
  EXPECT_TRUE(viewer_args.empty());
}

TEST_F(HandoverTest, AWriterThatLeftNoRowIsReported) {
  Open_3D_Database();
  // A 3DData.mdb that drops every item written to it, as one that another program empties behind the
  // writer: the program's writer commits and reports success, and no item is there to show.
  Data3D_Con.Execute("DELETE FROM Data_角_単体設定");
  Data3D_Con.Execute(
      "CREATE TRIGGER drop_items AFTER INSERT ON Data_角_単体設定 BEGIN DELETE FROM Data_角_単体設定; END");
  Complete_Straight();
  dialogs.Answer(vb::vbOK);
  Input_F->CB_3D.UserClick();
  EXPECT_TRUE(written);
  EXPECT_EQ(written_id, 0);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].title, "ERR");
  EXPECT_TRUE(viewer_args.empty());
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

// The entry's own window hook, before a development window is installed, gives no window.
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
    Kaikou_Call = [&opened, real = opening](const std::shared_ptr<Item_Size>& sizes, int16_t mode) {
      opened.push_back(mode);
      EXPECT_FALSE(Input_F->Enabled);  // held before the opening form takes over
      EXPECT_EQ(sizes, Input_F->Size_Block);  // the openings are entered on the entry form's item
      return real(sizes, mode);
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

// The program as it starts, on a new job of a new installation: the entry form hands the item to the
// development run, the development window and the 3D viewer the program's start-up installed, each
// observed. A piece is entered as a user enters it: its palette button, its sizes typed with Enter (the
// rest as its check proposes them), "+", then end 1 共板 and end 2 FG of steel L-25 and material SS.
class HandoverProgramTest : public testing::ProgramTest {
 protected:
  struct Piece {
    const char* shape;
    std::function<void(Input_F_Entry&)> choose;
    std::map<std::string, std::string> sizes;
  };
  static const Piece& Straight() {
    static const Piece p{"定尺",
                         [](Input_F_Entry& f) {
                           f.CB_Tyoku.UserClick();
                           f.CBs_Choku[0].UserClick();
                           // The plate size first: choosing it later takes the completion back.
                           f.CB_Choku_Size.UserSelect(std::string_view("3尺"));
                         },
                         {{"W1", "500"}, {"H1", "300"}}};
    return p;
  }
  static const Piece& S_Pipe() {
    static const Piece p{"S管_R",
                         [](Input_F_Entry& f) {
                           f.CBb_S.UserClick();
                           f.CBs_S[0].UserClick();
                         },
                         {{"W1", "400"}, {"H1", "250"}, {"F1", "300"}, {"W2", "400"}, {"H2", "250"}, {"L1", "900"}}};
    return p;
  }

  void SetUp() override {
    ProgramTest::SetUp();
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      calls.push_back("Tenkai_Call");
      if (Mesh3D_Mode == -1) mesh_mode_seen = true;
      // The development draws on the window it is shown in.
      if (seen_window) {
        EXPECT_EQ(Target_Form, seen_window);
      }
      real(mode);
    };
    Purazuma_Setup = [this, real = Purazuma_Setup](int16_t& mode) {
      calls.push_back("Purazuma_Setup");
      real(mode);
    };
    // The viewer the program finds first on PATH is one that only exits, so no window opens.
    const std::filesystem::path bin = home / "viewer_bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "glimmark") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "glimmark", std::filesystem::perms::owner_all);
    saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + saved_path).c_str(), 1);
    Viewer_Start = [this, real = Viewer_Start](const std::vector<std::string>& a) {
      viewer_args.push_back(a);
      return real(a);
    };
    // The 3DData.mdb the start-up opened, with two items already in it; the program's writer, observed,
    // writes the next.
    for (int i = 0; i < 2; ++i) Data3D_Con.Execute("INSERT INTO Data_角_単体設定 (単品番号1) VALUES (?)", {"X"});
    Data3D_Save = [this, real = Data3D_Save](Item_Size& sizes, int16_t& mode) {
      calls.push_back("Data3D_Save");
      const bool written = real(sizes, mode);
      written_id = Data3D_Con.Scalar("SELECT COALESCE(MAX(入力ＩＤ), 0) FROM Data_角_単体設定").AsDouble();
      return written;
    };
  }
  void TearDown() override {
    setenv("PATH", saved_path.c_str(), 1);
    unsetenv("GLIMMARK_ARGS_FILE");
    ProgramTest::TearDown();
  }

  static void Enter(const Piece& p) {
    Input_F_Entry& f = *Input_F_E;
    p.choose(f);
    ASSERT_EQ(Shape_Name, p.shape);
    Item_Number("SA", "5");
    Sizes_Typed(p.sizes);
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Kuti[0].UserSelect(std::string_view("共板"));
    f.CB_Kuti[3].UserSelect(std::string_view("FG"));
    f.CB_Kuti[4].UserSelect(std::string_view("L-25"));
    f.CB_Kuti[5].UserSelect(std::string_view("SS"));
  }

  std::vector<std::string> calls;
  std::vector<std::vector<std::string>> viewer_args;
  vb::Form* seen_window = nullptr;
  double written_id = 0;
  bool mesh_mode_seen = false;
  std::string saved_path;
};

TEST_F(HandoverProgramTest, ThreeDWritesTheItemAndShowsItsNewestId) {
  const Piece elbow{"ｴﾙﾎﾞ",
                    [](Input_F_Entry& f) { f.CBb_Erubo.UserClick(); },
                    {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"F1", "250"}, {"F2", "250"},
                     {"R1", "150"}, {"R2", "650"}}};
  const Piece diagonal{"可変ｴﾙﾎﾞ_対角",
                       [](Input_F_Entry& f) {
                         f.CB_FErubo.UserClick();
                         f.CB_KhenEru[4].UserClick();
                       },
                       {{"W1", "400"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}}};
  struct Case {
    const Piece& piece;
    bool mesh;
  };
  for (const Case c : {Case{elbow, false}, Case{S_Pipe(), true}, Case{diagonal, true}, Case{Straight(), false}}) {
    SCOPED_TRACE(c.piece.shape);
    Enter(c.piece);
    calls.clear();
    viewer_args.clear();
    std::filesystem::remove(Mesh3D_File());
    Input_F_E->CB_3D_Click();
    // A mesh shape is developed first, which writes the mesh file the viewer reads with "1".
    const std::vector<std::string> expected_calls =
        c.mesh ? std::vector<std::string>{"Tenkai_Call", "Purazuma_Setup", "Data3D_Save"}
               : std::vector<std::string>{"Data3D_Save"};
    EXPECT_EQ(calls, expected_calls);
    EXPECT_EQ(std::filesystem::exists(Mesh3D_File()), c.mesh);
    // Mesh mode holds during the button's own development run only.
    EXPECT_EQ(mesh_mode_seen, c.mesh);
    mesh_mode_seen = false;
    EXPECT_EQ(Mesh3D_Mode, 0);
    std::vector<std::string> args{vb::CStr(written_id)};
    if (c.mesh) args.push_back("1");
    ASSERT_EQ(viewer_args.size(), 1u);
    EXPECT_EQ(viewer_args[0], args);
    EXPECT_TRUE(Input_F->Enabled);  // the viewer runs beside the entry form
  }
  EXPECT_EQ(written_id, 6);  // two items at the start, four written
}

// 3D描画 on a shape the viewer has no model for, the two- and three-way branches, is offered and, pressed,
// says so, before and after the item is completed: nothing is written to 3DData.mdb and no viewer starts.
TEST_F(HandoverProgramTest, ThreeDOnABranchSaysTheViewerCannotDrawIt) {
  const Piece branches[] = {{"２又_R-S", [](Input_F_Entry& f) { f.CBb_2_Mata.UserClick(); }, {}},
                            {"３又", [](Input_F_Entry& f) { f.CBb_3_Mata.UserClick(); }, {}}};
  Input_F_Entry& f = *Input_F_E;
  for (const Piece& p : branches) {
    SCOPED_TRACE(p.shape);
    Item_Number("SA", "5");
    p.choose(f);
    ASSERT_EQ(Shape_Name, p.shape);
    for (const bool completed : {false, true}) {
      SCOPED_TRACE(completed ? "completed" : "not completed");
      if (completed) {
        Sizes_Typed(p.sizes);
        f.Size[26].Type("1+");
        ASSERT_EQ(Figure_Ready, -1);
      }
      ASSERT_TRUE(f.CB_3D.Enabled);
      calls.clear();
      viewer_args.clear();
      dialogs.Answer(vb::vbOK, "この形状は3D描画できません。", "ERR");
      f.CB_3D.UserClick();
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(viewer_args.empty());
    }
  }
}

TEST_F(HandoverProgramTest, TheViewerGetsItsCommandLineAsSeparateArguments) {
  const auto bin = home / "bin";
  std::filesystem::create_directories(bin);
  const auto viewer = bin / "glimmark";
  const auto record = home / "viewer_args.txt";
  {
    std::ofstream script(viewer);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$GLIMMARK_ARGS_FILE.tmp\"\n"
           << "mv \"$GLIMMARK_ARGS_FILE.tmp\" \"$GLIMMARK_ARGS_FILE\"\n";
  }
  chmod(viewer.c_str(), 0755);
  setenv("GLIMMARK_ARGS_FILE", record.c_str(), 1);
  // /bin for the script's own sh, printf and mv; the viewer is found first in `bin`.
  setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
  Viewer_Start = Glimmark_Start;

  Enter(S_Pipe());
  Input_F_E->CB_3D_Click();

  for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Two arguments, the id and "1", never one joined string.
  EXPECT_EQ(lines, (std::vector<std::string>{"2", vb::CStr(written_id), "1"}));
}

TEST_F(HandoverProgramTest, TheDevelopmentWindowHoldsTheEntryFormUntilItCloses) {
  Enter(Straight());
  auto& f = *Input_F_E;
  f.CK_Mekura[2].Value = vb::vbChecked;
  f.CB_Kuti[6].Text = "FG";
  Tenkai_Bun_No = 3;
  Handover_Running = -1;
  seen_window = &static_cast<vb::Form&>(*Purazuma_F);
  ASSERT_TRUE(f.CB_Tenkai.Enabled);  // the "+" completion enabled it
  calls.clear();  // the completion's check asked the development whether it lays the item

  f.CB_Tenkai.UserClick();

  EXPECT_EQ(calls, (std::vector<std::string>{"Tenkai_Call", "Purazuma_Setup"}));
  EXPECT_TRUE(Purazuma_F->Visible);
  EXPECT_EQ(Tenkai_Bun_No, 1);
  EXPECT_EQ(Handover_Running, 0);
  EXPECT_FALSE(Mekura_End[1].Blanked);
  EXPECT_EQ(Mekura_End[1].Joint, "共板");
  EXPECT_TRUE(Mekura_End[3].Blanked);  // end 3 blanked
  EXPECT_EQ(Mekura_End[3].Joint, "FG");
  EXPECT_FALSE(f.Enabled);
  EXPECT_TRUE(Purazuma_F->Enabled);
  EXPECT_THROW(f.CB_Out.UserClick(), vb::RuntimeError);  // out of the user's reach meanwhile
}

}  // namespace
}  // namespace mrx6
