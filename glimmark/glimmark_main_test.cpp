/*
 * Drives the viewer's main window through simulated clicks, mouse events, timer ticks and
 * command-line starts, then reads back angles, camera distance, captions and log lines. Each test
 * gets its window from Main(), and whatever the window reads while it is made has to be in place
 * before that call. Program-wide seams stand in for the item reader and the part builders, so no
 * real item is needed. The tests on the view act on the window alone, while those on the start
 * fill Viewer_Params and call StartFromCommandLine. Message boxes are answered in advance, since
 * the start would otherwise ask in the middle of a test.
 */
#include "glimmark/glimmark_main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "glimmark/glimmark_fixture.h"
#include "glimmark/version_form.h"
#include "glimmark/viewer_start.h"
#include "platform/db/connection.h"
#include "platform/files/text_file.h"

namespace glimmark {
namespace {

using ::testing::ElementsAre;

class ViewerWindowTest : public GlimmarkTest {};

// With no axis switched on there is nothing to turn, so the press is refused and caption and timer
// stay together in the stopped state.
TEST_F(ViewerWindowTest, WithEverySwitchOffTheRotationButtonStaysAtStartAndTheTimerOff) {
  TfrmGlimmark3DMain& f = Main();
  f.Button_Rotation.UserClick();
  EXPECT_EQ(f.Button_Rotation.Caption, "回転開始");
  EXPECT_FALSE(f.Timer_Rotation.Enabled);

  // One axis is enough for the same button to start, and the next press stops it again.
  f.Switch_Y.Value = 1;
  f.Button_Rotation.UserClick();
  EXPECT_EQ(f.Button_Rotation.Caption, "回転中");
  EXPECT_TRUE(f.Timer_Rotation.Enabled);
  f.Button_Rotation.UserClick();
  EXPECT_EQ(f.Button_Rotation.Caption, "回転開始");
  EXPECT_FALSE(f.Timer_Rotation.Enabled);
}

// The toggles have to work in both languages, so caption and timer are checked together after each
// press. The language is set before Main() because the captions are taken up while the window is
// made, and it is put back at the end for the tests that follow.
TEST_F(ViewerWindowTest, InEnglishTheWindowReadsEnglishAndTheRotationButtonsStillToggle) {
  ::setenv("HELMCAM_LANG", "en", 1);
  TfrmGlimmark3DMain& f = Main();
  EXPECT_EQ(f.TabItem_操作.Caption, "View");
  EXPECT_EQ(f.GroupBox_色.Caption, "Colours");
  EXPECT_EQ(f.Button_DBからサイズ読み込み.Caption, "Read sizes from DB");
  f.Switch_Y.Value = 1;
  f.Button_Rotation.UserClick();
  EXPECT_EQ(f.Button_Rotation.Caption, "Stop rotation");
  EXPECT_TRUE(f.Timer_Rotation.Enabled);
  f.Button_Rotation.UserClick();
  EXPECT_EQ(f.Button_Rotation.Caption, "Start rotation");
  EXPECT_FALSE(f.Timer_Rotation.Enabled);
  f.StatusButton_縦回転.UserClick();
  EXPECT_EQ(f.StatusButton_縦回転.Caption, "Stop vertical");
  EXPECT_TRUE(f.Timer_Rotation.Enabled);
  f.StatusButton_縦回転.UserClick();
  EXPECT_EQ(f.StatusButton_縦回転.Caption, "Spin vertical");
  EXPECT_FALSE(f.Timer_Rotation.Enabled);
  ::setenv("HELMCAM_LANG", "ja", 1);
}

TEST_F(ViewerWindowTest, ADragTurnsOneDegreeAPixelButNotWhileTheTimerRuns) {
  TfrmGlimmark3DMain& f = Main();
  f.StatusButton_横回転.UserClick();
  ASSERT_TRUE(f.Timer_Rotation.Enabled);
  // The events are raised straight on the viewport's handlers. With the timer running the press
  // must not begin a drag, so the 30 pixel move that follows leaves the angles at zero.
  vb::Raise(f.Viewport3D_Main.MouseDown, vb::vbLeftButton, int16_t{0}, 10.0, 10.0);
  vb::Raise(f.Viewport3D_Main.MouseMove, vb::vbLeftButton, int16_t{0}, 40.0, 40.0);
  EXPECT_FALSE(f.Dragging());
  EXPECT_EQ(f.Dummy_Main.RotationAngle(), (scene3d::Vec3{0, 0, 0}));

  f.StatusButton_横回転.UserClick();  // stopped: dragging works again
  ASSERT_FALSE(f.Timer_Rotation.Enabled);
  vb::Raise(f.Viewport3D_Main.MouseDown, vb::vbLeftButton, int16_t{0}, 10.0, 10.0);
  vb::Raise(f.Viewport3D_Main.MouseMove, vb::vbLeftButton, int16_t{0}, 13.0, 5.0);
  // 5 pixels up turns X by +5 (X less the downward move of -5), 3 right turns Y by +3.
  EXPECT_EQ(f.Dummy_Main.RotationAngle(), (scene3d::Vec3{5, 3, 0}));
  // The small cube's pivot and the spin boxes have to follow each turn of the main view, otherwise
  // the cube would show a different orientation from the item.
  EXPECT_EQ(f.Dummy_Suport.RotationAngle(), (scene3d::Vec3{5, 3, 0}));
  EXPECT_DOUBLE_EQ(f.SpinBox_X.Value, 5);
  EXPECT_DOUBLE_EQ(f.SpinBox_Y.Value, 3);
  vb::Raise(f.Viewport3D_Main.MouseUp, vb::vbLeftButton, int16_t{0}, 13.0, 5.0);
  // After the release a move of 37 pixels right and 45 down must change nothing, as the drag ended
  // with the button.
  vb::Raise(f.Viewport3D_Main.MouseMove, int16_t{0}, int16_t{0}, 50.0, 50.0);
  EXPECT_EQ(f.Dummy_Main.RotationAngle(), (scene3d::Vec3{5, 3, 0}));
}

// Only the sign of the delta counts: a positive one takes 0.5 from z and moves the camera away,
// zero or a negative one adds 0.5. The steps build on each other from the starting -15, so three
// steps out reach -16.5 and three back return to -15.
TEST_F(ViewerWindowTest, EachWheelEventMovesTheCameraHalfAUnitWhateverItsDelta) {
  TfrmGlimmark3DMain& f = Main();
  const struct {
    int32_t delta;
    float z;
  } steps[] = {{120, -15.5f}, {1, -16.0f}, {960, -16.5f}, {-120, -16.0f}, {0, -15.5f}, {-960, -15.0f}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.delta);
    EXPECT_TRUE(f.Viewport3D_Main.UserMouseWheel(s.delta));
    EXPECT_FLOAT_EQ(f.Camera_Main.Position.z, s.z);
  }
}

TEST_F(ViewerWindowTest, AResizeAfterZoomPutsTheCameraBackAtTheFittedDistance) {
  TfrmGlimmark3DMain& f = Main();
  // A part 1.2 wide and 0.5 high: 24 × 1.2 = 28.8 in front of it.
  Glimmark_Seams.Part_Box = [] { return scene3d::Box{{0, 0, 0}, {1.2f, 0.5f, 3}}; };
  // The camera is fitted once by hand with the box the seam returns. The later resize asks the
  // seam again, so both must give the same part for the distances to agree.
  f.FitCamera(*Glimmark_Seams.Part_Box());
  EXPECT_NEAR(f.Camera_Main.Position.z, -28.8f, 1e-5);
  EXPECT_TRUE(LogHas("NZ : -28.8000"));
  // Two wheel steps of 0.5 take the camera from -28.8 to -29.8, a distance the resize then has to
  // discard.
  f.Viewport3D_Main.UserMouseWheel(120);
  f.Viewport3D_Main.UserMouseWheel(120);
  EXPECT_NEAR(f.Camera_Main.Position.z, -29.8f, 1e-5);
  // ScaleWidth is in twips, so 900 pixels are set as 13500.
  f.ScaleWidth = 900 * kTw;  // the window made wider: the view follows
  EXPECT_NEAR(f.Camera_Main.Position.z, -28.8f, 1e-5);
  // Still anchored at the top right: 900 - 320 (panel) - 137 - 2 = 441.
  EXPECT_DOUBLE_EQ(f.Viewport3D_Suport.Left / kTw, 441);

  // Without a box there is nothing to fit, so the resize leaves the zoom alone: one wheel step
  // from -28.8 gives -29.3, and it stays there.
  Glimmark_Seams.Part_Box = [] { return std::optional<scene3d::Box>(); };  // no part with mesh data
  f.Viewport3D_Main.UserMouseWheel(120);
  f.ScaleWidth = 800 * kTw;
  EXPECT_NEAR(f.Camera_Main.Position.z, -29.3f, 1e-5);
}

TEST_F(ViewerWindowTest, TheTimerTurnsHalfADegreeForEachSwitchThatIsOn) {
  TfrmGlimmark3DMain& f = Main();
  // The switches go on before the button is pressed, as the button does not start with all of them
  // off. Y stays off to show that its angle is left at zero.
  f.Switch_X.Value = 1;
  f.Switch_Z.Value = 1;
  f.Button_Rotation.UserClick();
  f.Timer_Rotation.Elapse();
  f.Timer_Rotation.Elapse();
  // X turns back (X less 0.5 a step), Z on.
  EXPECT_EQ(f.Dummy_Main.RotationAngle(), (scene3d::Vec3{-1, 0, 1}));
  EXPECT_EQ(f.Dummy_Suport.RotationAngle(), (scene3d::Vec3{-1, 0, 1}));
  EXPECT_TRUE(f.Timer_Rotation.Enabled);
  f.Action_角度リセット.Run();
  EXPECT_EQ(f.Dummy_Main.RotationAngle(), (scene3d::Vec3{0, 0, 0}));
  // Comparing the whole matrix with the identity shows that the reset clears the turn itself, not
  // just the angles read from it.
  EXPECT_EQ(f.Dummy_Suport.Rotation().m, scene3d::Mat4::Identity().m);
  EXPECT_DOUBLE_EQ(f.SpinBox_Z.Value, 0);
}

// Both buttons share one timer, yet each flips only its own caption and axis switch: 横回転 goes with
// Y and 縦回転 with X. Stopping one therefore stops the timer for both.
TEST_F(ViewerWindowTest, TheTwoRotationTogglesDoNotKnowOfEachOther) {
  TfrmGlimmark3DMain& f = Main();
  f.StatusButton_横回転.UserClick();
  f.StatusButton_縦回転.UserClick();
  EXPECT_EQ(f.StatusButton_横回転.Caption, "横回転中");
  EXPECT_EQ(f.StatusButton_縦回転.Caption, "縦回転中");
  EXPECT_EQ(f.Switch_X.Value, 1);
  EXPECT_EQ(f.Switch_Y.Value, 1);
  f.StatusButton_縦回転.UserClick();
  // The timer stops, though the other button still reads running and its switch stays on.
  EXPECT_FALSE(f.Timer_Rotation.Enabled);
  EXPECT_EQ(f.StatusButton_横回転.Caption, "横回転中");
  EXPECT_EQ(f.Switch_Y.Value, 1);
  EXPECT_EQ(f.Switch_X.Value, 0);
}

TEST_F(ViewerWindowTest, ThePopupMenuOffersTheAxesRotationResetAndExit) {
  TfrmGlimmark3DMain& f = Main();
  std::vector<std::string> captions;
  for (vb::MenuItem* item : vb::MenuItemsOf(f.PopupMenu_Viewport)) captions.push_back(item->ShownCaption());
  EXPECT_THAT(captions, ElementsAre("X軸", "Y軸", "Z軸", "回転", "角度リセット", "-", "終了"));
  f.Viewport3D_Main.UserMouseClick(vb::vbRightButton, 0, 100, 100);
  ASSERT_TRUE(f.PopupMenu_Viewport.IsOpen());
  // The axis is picked before 回転, because the rotation would not start with no axis on. The tick
  // on the menu item and the switch on the panel must show the same state.
  f.MenuItem_SwitchY.UserClick();
  EXPECT_TRUE(f.MenuItem_SwitchY.ShownChecked());
  EXPECT_EQ(f.Switch_Y.Value, 1);
  f.MenuItem_回転.UserClick();
  EXPECT_TRUE(f.MenuItem_回転.ShownChecked());
  EXPECT_EQ(f.Button_Rotation.Caption, "回転中");
  EXPECT_TRUE(f.Timer_Rotation.Enabled);
  f.MenuItem_Exit.UserClick();
  EXPECT_FALSE(frmGlimmark3DMain.IsLoaded());
}

TEST_F(ViewerWindowTest, TheTemplatesAndTheOrientationCubeAreSetUpAsDesigned) {
  TfrmGlimmark3DMain& f = Main();
  EXPECT_TRUE(f.StayOnTop);
  EXPECT_FLOAT_EQ(f.Camera_Main.Position.z, -15);
  EXPECT_FLOAT_EQ(f.Camera_Main.AngleOfView, 45);
  EXPECT_EQ(f.Camera_Main.Parent(), &f.Dummy_Main);
  EXPECT_EQ(f.Light_Main.Parent(), &f.Dummy_Main);
  EXPECT_FALSE(f.Plane_Base.Visible);
  EXPECT_FALSE(f.Disk_Base.Visible);
  EXPECT_FALSE(f.Plane_ClosedBoard.Visible);
  // The top byte of the colour is its alpha; at zero the main view shows through around the cube.
  EXPECT_EQ(f.Viewport3D_Suport.Scene.Color >> 24, 0u);  // transparent
  EXPECT_DOUBLE_EQ(f.Viewport3D_Suport.PixelWidth(), 137);
  EXPECT_DOUBLE_EQ(f.Viewport3D_Suport.PixelHeight(), 120);
  const scene3d::Material& m = *f.Mesh_Base.MaterialSource;
  EXPECT_EQ(m.Ambient, 0xFF202020u);
  EXPECT_EQ(m.Specular, 0xFF606060u);
  EXPECT_FLOAT_EQ(m.Shininess, 30);

  // Six faces of four corners; face 3 (z = 6) from its first index 8: (8 9 10) and (10 9 11).
  const scene3d::MeshData& cube = f.Mesh_Suport.Data;
  ASSERT_EQ(cube.Points.size(), 24u);
  ASSERT_EQ(cube.Indices.size(), 36u);
  // Each face takes six indices and four points, so the third face begins at index 12 and at point
  // 8. The two triangles share the edge between points 9 and 10.
  EXPECT_THAT(std::vector<uint32_t>(cube.Indices.begin() + 12, cube.Indices.begin() + 18), ElementsAre(8, 9, 10, 10, 9, 11));
  EXPECT_EQ(cube.Points[8], (scene3d::Vec3{3, -3, 6}));
  EXPECT_NEAR(cube.TexCoordinates[9].u, 0.5f, 1e-6);
  EXPECT_NEAR(cube.TexCoordinates[10].u, 0.33f, 1e-6);
  EXPECT_FLOAT_EQ(cube.TexCoordinates[10].v, 1);

  scene3d::Object3D& body = f.CloneBaseMesh();
  // The clone holds the very same material object as the window, not a copy, so a change to that
  // material reaches the parts already built.
  EXPECT_EQ(body.MaterialSource, f.LightMaterialSource1);
  EXPECT_TRUE(body.TwoSide);
  EXPECT_FLOAT_EQ(body.Width, 10);
  scene3d::Object3D& flange = f.CloneJointMesh(2);
  EXPECT_EQ(flange.MaterialSource, f.LightMaterialSource3);
  // The template plane is hidden, so the clone has to be made visible on its own or the part would
  // not appear.
  EXPECT_TRUE(f.ClonePlane().Visible);
  EXPECT_THROW(f.CloneJointMesh(3), vb::RuntimeError);
}

TEST_F(ViewerWindowTest, TheVersionBoxNamesTheProgramItsVersionAndWordSizeAndAPressClosesIt) {
  TfrmGlimmark3DMain& f = Main();
  f.Action_Version.Run();
  ASSERT_TRUE(frmVersion.IsLoaded());
  TfrmVersion& box = *frmVersion;
  EXPECT_EQ(box.Label1.Caption, "Glimmark3D");
  EXPECT_TRUE(std::regex_match(box.Label2.Caption.get(), std::regex(R"(Version \d+\.\d+\.\d+\.\d+)")));
  EXPECT_EQ(box.Label3.Caption, "64ビット");
  EXPECT_EQ(box.BorderStyle, vb::vbBSNone);
  EXPECT_TRUE(box.StayOnTop);
  // Centred on the main window.
  EXPECT_DOUBLE_EQ(box.Left + box.Width / 2, f.Left + f.Width / 2);
  EXPECT_DOUBLE_EQ(box.Top + box.Height / 2, f.Top + f.Height / 2);
  // The press lands on a label, not on the box itself, to show that the labels close it too.
  box.Label2.UserMouseClick(vb::vbLeftButton, 0, 5, 5);
  EXPECT_FALSE(frmVersion.IsLoaded());
}

// ---- The start --------------------------------------------------------------------------------------

class ViewerStartTest : public GlimmarkTest {
 protected:
  // The start only needs a file that opens as a database. The table's content does not matter,
  // because the load is replaced by WatchLoads.
  void MakeDatabase() {
    db::Connection c;
    c.Open(home / "3DData.mdb", db::OpenMode::Create);
    c.Execute("CREATE TABLE t (a INTEGER)");
  }
  std::vector<int32_t> loaded;
  // Records each id asked for and returns two lines, a section head and a size, which the size
  // list must then show. The lambda holds the fixture's address, so the seam may be called only
  // while this test lives.
  void WatchLoads() {
    Glimmark_Seams.Load_Sizes = [this](int32_t id) {
      loaded.push_back(id);
      return std::vector<std::string>{"[Size]", "W1=500"};
    };
  }
};

TEST_F(ViewerStartTest, TheWindowLogsTheVersionAndTheProgramAndMakesTheSettingsFolder) {
  // Set before the window is made, because the window writes the program's path to its log during
  // that step.
  Viewer_Executable = "/opt/helmcam/glimmark";
  TfrmGlimmark3DMain& f = Main();
  const std::vector<std::string> log = f.LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_TRUE(std::regex_match(log[0], std::regex(R"(Version \d+\.\d+\.\d+\.\d+)"))) << log[0];
  EXPECT_EQ(log[1], "/opt/helmcam/glimmark");
  EXPECT_EQ(AppFolder, home);
  EXPECT_TRUE(std::filesystem::is_directory(home / "Glimmark3D"));
}

// Only the first parameter is the id; in the case of 7 and 1 the second is logged but not loaded.
// The limits are those of a positive 32-bit integer: 2147483647 loads, 2147483648 is refused, and
// the 23-digit number would not fit 64 bits either. Text with a trailing letter is refused whole,
// not read as 12.
TEST_F(ViewerStartTest, TheIdGivenIsTakenAsItIsAndABadOneIsToldAndLeavesTheViewEmpty) {
  const struct {
    std::vector<std::string> params;
    std::optional<int32_t> shown;
  } cases[] = {
      {{"12345"}, 12345},  {{"7", "1"}, 7},        {{"1"}, 1},          {{}, std::nullopt},
      {{"0"}, std::nullopt}, {{"-3"}, std::nullopt}, {{"12a"}, std::nullopt}, {{"99999999999"}, std::nullopt},
      {{"12345678901234567890123"}, std::nullopt}, {{"2147483648"}, std::nullopt}, {{"2147483647"}, 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.empty() ? std::string("(none)") : c.params[0]);
    // The start runs once per window, so each case needs a new one. The database, the load seam
    // and the parameters are set after the reset and before the start that uses them.
    Reset_All_State();
    vb::Forms::Reset();
    MakeDatabase();
    loaded.clear();
    WatchLoads();
    Viewer_Params = c.params;
    TfrmGlimmark3DMain& f = Main();
    // An id given that names no item is told, as an item that is not there is; none given, nothing.
    if (!c.shown && !c.params.empty())
      dialogs.Answer(vb::vbOK, "入力ＩＤ ( " + c.params[0] + " ) : 入力ＩＤは 1 から 2147483647 までの整数です", "Glimmark3D");
    f.StartFromCommandLine();
    // An answer still pending would mean that the expected message never came up.
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    if (c.shown) {
      EXPECT_THAT(loaded, ElementsAre(*c.shown));
      EXPECT_THAT(f.ListBox_Size.ListCount(), 2);
      EXPECT_DOUBLE_EQ(f.SpinBox_入力ID.Value, *c.shown);
    } else {
      EXPECT_TRUE(loaded.empty());
      EXPECT_TRUE(LogHas("NG : 入力ID ( " + (c.params.empty() ? std::string() : c.params[0]) + " )"));
    }
    for (const std::string& p : c.params) EXPECT_TRUE(LogHas(p)) << p;
    EXPECT_EQ(f.StatusLabel01.Caption, "傾斜部・曲部の開口は表示されません。");
    // Removed so that the next case creates its table in a new file.
    std::filesystem::remove(home / "3DData.mdb");
  }
}

TEST_F(ViewerStartTest, TheOneShotStartRunsInItsOrderAndOnlyOnce) {
  MakeDatabase();
  WatchLoads();
  int displays = 0;
  Glimmark_Seams.Display = [&displays] { ++displays; };
  Viewer_Params = {"42", "1"};
  TfrmGlimmark3DMain& f = Main();
  // Counted after the window is made, so the lines it logs by itself are left out and exactly four
  // must come from the start: two parameters, the BF line and the opened database.
  const std::size_t before = f.LogLines().size();
  f.StartFromCommandLine();
  EXPECT_FALSE(f.TabControl_Right.Visible);
  EXPECT_EQ(f.CheckBox_自動読込.Value, 0);
  const std::vector<std::string> log = f.LogLines();
  const std::string db = (home / "3DData.mdb").string();
  ASSERT_EQ(log.size(), before + 4);
  EXPECT_EQ(log[before], "42");
  EXPECT_EQ(log[before + 1], "1");
  EXPECT_EQ(log[before + 2], "BF : " + (std::filesystem::current_path() / "test.txt").string());
  EXPECT_EQ(log[before + 3], "OK : Open Data Base ( " + db + " )");
  EXPECT_THAT(loaded, ElementsAre(42));
  EXPECT_EQ(displays, 1);

  f.StartFromCommandLine();  // once only
  EXPECT_EQ(displays, 1);
  // With 自動読込 unticked a new 入力ＩＤ loads nothing by itself; the load button loads it.
  f.SpinBox_入力ID.Value = 43;
  EXPECT_THAT(loaded, ElementsAre(42));
  // Setting Value to true presses the button from code. The load takes the id then in the spin
  // box, 43, and displays the part again.
  f.Button_DBからサイズ読み込み.Value = true;
  EXPECT_THAT(loaded, ElementsAre(42, 43));
  EXPECT_EQ(displays, 2);
}

TEST_F(ViewerStartTest, AMissingOrDamagedDatabaseIsLoggedAndNothingIsLoaded) {
  WatchLoads();
  Viewer_Params = {"5"};
  const std::string db = (home / "3DData.mdb").string();
  {
    // No database file has been made yet. The user gets the same message as for a damaged file,
    // and only the log tells the two apart.
    TfrmGlimmark3DMain& f = Main();
    dialogs.Answer(vb::vbOK, db + " : 開けません", "Glimmark3D");
    f.StartFromCommandLine();
    EXPECT_TRUE(LogHas("File not : Open Data Base ( " + db + " )"));
  }
  // The start does not run twice in one window, so the damaged file needs a fresh window.
  vb::Forms::Reset();
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the window opens the file.
  std::ofstream(home / "3DData.mdb") << "not a database, only text that fills the first page of the file ......";
  TfrmGlimmark3DMain& f = Main();
  dialogs.Answer(vb::vbOK, db + " : 開けません", "Glimmark3D");
  f.StartFromCommandLine();
  EXPECT_TRUE(LogHas("NG : Open Data Base ( " + db + " )"));
  EXPECT_FALSE(ItemDatabase.IsOpen());
  EXPECT_TRUE(loaded.empty());
}

// The viewer started on what a cut-off write left: the half-written copies beside its settings and
// beside the sizes file go; the settings themselves and a file of the shop's own stay.
TEST_F(ViewerWindowTest, TheStartClearsTheCopiesACutOffWriteLeftBesideItsFiles) {
  namespace fs = std::filesystem;
  fs::create_directories(home / "Glimmark3D");
  vb::WriteFileBytes(home / "Glimmark3D" / "Glimmark3D.ini.new", "[half");
  vb::WriteFileBytes(home / "DuctSunpo.txt.new", "half");
  vb::WriteFileBytes(home / "DuctSunpo.txt", "sizes");
  vb::WriteFileBytes(home / "見積.new", "the shop's own");
  // Making the window is enough to clear the copies; StartFromCommandLine is not called. That is
  // why the files are written first.
  Main();
  EXPECT_FALSE(fs::exists(home / "Glimmark3D" / "Glimmark3D.ini.new"));
  EXPECT_FALSE(fs::exists(home / "DuctSunpo.txt.new"));
  EXPECT_EQ(vb::ReadFileBytes(home / "DuctSunpo.txt"), "sizes");
  EXPECT_EQ(vb::ReadFileBytes(home / "見積.new"), "the shop's own");
}

}  // namespace
}  // namespace glimmark
