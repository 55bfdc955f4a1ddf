// Glimmark's main window: the 3D view of the item on show with its small orientation cube, rotation by
// dragging, by the timer and by axis switches, zoom by the wheel, the status bar with the rotation
// buttons and the fixed note, and the right-hand panel (rotation, colours, log, sizes) that the one-shot
// start hides, so that its controls are model state the program keeps. The window holds the template
// objects and materials every part builder clones from, and the log every step writes to.
//
// The item itself is read and built by the item reader and the part builders, reached through
// Glimmark_Seams; the window points each seam a test has not set at its own reader and part holder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmark/viewer_controls.h"
#include "platform/db/connection.h"
#include "platform/forms/actions.h"
#include "platform/forms/forms.h"
#include "platform/forms/panels.h"
#include "platform/forms/viewport3d.h"
#include "platform/scene3d/scene.h"

namespace glimmark {

// The viewer's sizes are pixels; the forms model keeps twips.
inline constexpr double kTw = 15;

// What the load and the display call of the item reader and the part builders. Either may be empty:
// the step then does nothing.
struct Glimmark_Seams_T {
  // Writes the size file of the item from the open 3D database and gives its lines (section heads
  // included), as the size list shows them.
  std::function<std::vector<std::string>(int32_t id)> Load_Sizes;
  // The display sequence: the part of the item built and shown, the camera fitted.
  std::function<void()> Display;
  // The bounding box of the mesh data of the part on show; none while no part with mesh data exists.
  std::function<std::optional<scene3d::Box>()> Part_Box;
};
extern Glimmark_Seams_T Glimmark_Seams;

// Program-wide values, set once while the main window is made.
// The program folder (the suite's home folder): 3DData.mdb, DuctSunpo.txt and InputData.txt are there.
extern std::filesystem::path AppFolder;
// AppFolder / "Glimmark3D": the settings file and the texture bitmaps.
extern std::filesystem::path SettingsFolder;
// The database password setting, with which 3DData.mdb is opened.
extern std::string DatabasePassword;
// The command line's parameters (argv[1] on).
extern std::vector<std::string> Viewer_Params;
// The connection of the item reader to 3DData.mdb; closed while no database is open.
extern db::Connection ItemDatabase;

class TfrmGlimmark3DMain;
class T_DuctDataClass;
class T_DuctPartsClass;
// The main window once it is made; nullptr before.
extern TfrmGlimmark3DMain* MainForm;

class TfrmGlimmark3DMain : public vb::Form {
 public:
  // The status bar: three buttons and the note.
  vb::Panel StatusBar{this, "StatusBar"};
  vb::CommandButton StatusButton_角度リセット{StatusBar, "StatusButton_角度リセット"};
  vb::CommandButton StatusButton_縦回転{StatusBar, "StatusButton_縦回転"};
  vb::CommandButton StatusButton_横回転{StatusBar, "StatusButton_横回転"};
  vb::Label StatusLabel01{StatusBar, "StatusLabel01"};

  // The right-hand panel and its four tabs.
  vb::PageControl TabControl_Right{this, "TabControl_Right"};
  vb::TabSheet TabItem_操作{TabControl_Right, "TabItem_操作"};
  vb::Frame GroupBox_回転{TabItem_操作, "GroupBox_回転"};
  TSpinBox SpinBox_X{GroupBox_回転, "SpinBox_X"};
  TSpinBox SpinBox_Y{GroupBox_回転, "SpinBox_Y"};
  TSpinBox SpinBox_Z{GroupBox_回転, "SpinBox_Z"};
  vb::CheckBox Switch_X{GroupBox_回転, "Switch_X"};
  vb::CheckBox Switch_Y{GroupBox_回転, "Switch_Y"};
  vb::CheckBox Switch_Z{GroupBox_回転, "Switch_Z"};
  vb::CommandButton Button_Rotation{GroupBox_回転, "Button_Rotation"};
  vb::CommandButton Button_角度リセット{GroupBox_回転, "Button_角度リセット"};
  vb::TabSheet TabItem_設定{TabControl_Right, "TabItem_設定"};
  vb::Frame GroupBox_色{TabItem_設定, "GroupBox_色"};
  TComboColorBox ComboColorBox_Viewport_BackColor{GroupBox_色, "ComboColorBox_Viewport_BackColor"};
  vb::ComboBox ComboBox_MeterialColor{GroupBox_色, "ComboBox_MeterialColor"};
  TComboColorBox ComboColorBox_MaterialColor{GroupBox_色, "ComboColorBox_MaterialColor"};
  vb::ComboBox ComboBox_DuctJoint{GroupBox_色, "ComboBox_DuctJoint"};
  TComboColorBox ComboColorBox_DuctJoint{GroupBox_色, "ComboColorBox_DuctJoint"};
  TComboColorBox ComboColorBox_開口{GroupBox_色, "ComboColorBox_開口"};
  vb::CommandButton Button_ResetColor{GroupBox_色, "Button_ResetColor"};
  vb::TabSheet TabItem_ログ{TabControl_Right, "TabItem_ログ"};
  vb::TextBox Memo_Log{TabItem_ログ, "Memo_Log"};
  vb::CommandButton Button_DebugInfo{TabItem_ログ, "Button_DebugInfo"};
  vb::TabSheet TabItem_サイズ{TabControl_Right, "TabItem_サイズ"};
  vb::CommandButton Button_DBからサイズ読み込み{TabItem_サイズ, "Button_DBからサイズ読み込み"};
  vb::Label Label_入力ID{TabItem_サイズ, "Label_入力ID"};
  TSpinBox SpinBox_入力ID{TabItem_サイズ, "SpinBox_入力ID"};
  vb::CheckBox CheckBox_自動読込{TabItem_サイズ, "CheckBox_自動読込"};
  vb::ListBox ListBox_Size{TabItem_サイズ, "ListBox_Size"};

  // The 3D view and the orientation cube's small view in its top right corner.
  vb::Viewport3D Viewport3D_Main{this, "Viewport3D_Main"};
  vb::Viewport3D Viewport3D_Suport{Viewport3D_Main, "Viewport3D_Suport"};

  vb::Timer Timer_Rotation{this, "Timer_Rotation"};

  vb::Action Action_Exit{this, "Action_Exit"};
  vb::Action Action_Version{this, "Action_Version"};
  vb::Action Action_表示{this, "Action_表示"};
  vb::Action Action_SwitchX{this, "Action_SwitchX"};
  vb::Action Action_SwitchY{this, "Action_SwitchY"};
  vb::Action Action_SwitchZ{this, "Action_SwitchZ"};
  vb::Action Action_回転{this, "Action_回転"};
  vb::Action Action_角度リセット{this, "Action_角度リセット"};
  vb::Action Action_横回転{this, "Action_横回転"};
  vb::Action Action_縦回転{this, "Action_縦回転"};

  vb::PopupMenu PopupMenu_Viewport{this, "PopupMenu_Viewport"};
  vb::MenuItem MenuItem_SwitchX{PopupMenu_Viewport, "MenuItem_SwitchX"};
  vb::MenuItem MenuItem_SwitchY{PopupMenu_Viewport, "MenuItem_SwitchY"};
  vb::MenuItem MenuItem_SwitchZ{PopupMenu_Viewport, "MenuItem_SwitchZ"};
  vb::MenuItem MenuItem_回転{PopupMenu_Viewport, "MenuItem_回転"};
  vb::MenuItem MenuItem_角度リセット{PopupMenu_Viewport, "MenuItem_角度リセット"};
  vb::MenuItem MenuItem_Separator{PopupMenu_Viewport, "MenuItem_Separator"};
  vb::MenuItem MenuItem_Exit{PopupMenu_Viewport, "MenuItem_Exit"};

  // Materials: the duct body and closing boards, the openings, the flange joints; the cube's texture.
  std::shared_ptr<scene3d::Material> LightMaterialSource1 = std::make_shared<scene3d::Material>();
  std::shared_ptr<scene3d::Material> LightMaterialSource2 = std::make_shared<scene3d::Material>();
  std::shared_ptr<scene3d::Material> LightMaterialSource3 = std::make_shared<scene3d::Material>();
  std::shared_ptr<scene3d::Material> TextureMaterialSource1 = std::make_shared<scene3d::Material>();

  // The scene of the main view: the pivot that carries camera and light, and the templates.
  scene3d::Object3D& Dummy_Main = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Pivot, "Dummy_Main");
  scene3d::Object3D& Camera_Main = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Camera, "Camera_Main", &Dummy_Main);
  scene3d::Object3D& Light_Main = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Light, "Light_Main", &Dummy_Main);
  scene3d::Object3D& Mesh_Base = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Mesh, "Mesh_Base");
  scene3d::Object3D& Mesh_FG = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Mesh, "Mesh_FG");
  scene3d::Object3D& Mesh_TDC = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Mesh, "Mesh_TDC");
  scene3d::Object3D& Disk_Base = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Disk, "Disk_Base");
  scene3d::Object3D& Plane_Base = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Plane, "Plane_Base");
  scene3d::Object3D& Plane_ClosedBoard = Viewport3D_Main.Scene.Add(scene3d::ObjectKind::Plane, "Plane_ClosedBoard");
  // The scene of the small view: the cube and the pivot of its camera.
  scene3d::Object3D& Mesh_Suport = Viewport3D_Suport.Scene.Add(scene3d::ObjectKind::Mesh, "Mesh_Suport");
  scene3d::Object3D& Dummy_Suport = Viewport3D_Suport.Scene.Add(scene3d::ObjectKind::Pivot, "Dummy_Suport");
  scene3d::Object3D& Camera_Suport =
      Viewport3D_Suport.Scene.Add(scene3d::ObjectKind::Camera, "Camera_Suport", &Dummy_Suport);

  TfrmGlimmark3DMain();
  ~TfrmGlimmark3DMain() override;

  // Services for the part builders.
  void AddLog(std::string_view text);
  // The log's lines, oldest first.
  std::vector<std::string> LogLines() const;
  scene3d::Object3D& CloneBaseMesh();
  // Kind 1 a TDC joint, 2 a flange joint; any other kind is a vb::RuntimeError.
  scene3d::Object3D& CloneJointMesh(int32_t kind);
  scene3d::Object3D& CloneDisk();
  scene3d::Object3D& ClonePlane();
  scene3d::Object3D& CloneClosedBoard();
  // Puts the main camera at 24 times the larger of the box's width and height in front of the part
  // and logs the new distance ("NZ : -28.8000").
  void FitCamera(const scene3d::Box& box);

  // The view.
  void RotateBy(float dx, float dy, float dz);
  void AngleReset();
  void Viewport3D_MainMouseDown(int16_t Button, int16_t Shift, double X, double Y);
  void Viewport3D_MainMouseMove(int16_t Button, int16_t Shift, double X, double Y);
  void Viewport3D_MainMouseUp(int16_t Button, int16_t Shift, double X, double Y);
  void Viewport3D_MainMouseWheel(int16_t Shift, int32_t Delta, double X, double Y, bool& Handled);
  void Viewport3D_MainResized();
  void Timer_RotationTimer();
  void Button_RotationClick();
  void Action_横回転Execute();
  void Action_縦回転Execute();
  bool Dragging() const { return dragging_; }

  // The item.
  void Button_DBからサイズ読み込みClick();
  void SpinBox_入力IDChange();

  // Start and close.
  void FormCreate();
  void StartFromCommandLine();
  // True once the one-shot start ran (it runs once).
  bool Started() const { return started_; }
  void OpenItemDatabase(const std::filesystem::path& path);
  void FormClose();
  void FormDestroy();

 private:
  void BuildLayout();
  void BuildScene();
  void WireEvents();
  void PlaceSupportView();
  void RefreshView();
  // The rotation timer runs while a rotation button shows its running caption; a drag in hand ends.
  void RunRotation(bool running);
  // A status-bar rotation button: its caption flips between `start` and `running`, its axis switch
  // follows it and the timer runs while it runs.
  void ToggleAxisRotation(vb::CommandButton& button, const char* start, const char* running, vb::CheckBox& axis);

  bool dragging_ = false;
  double last_x_ = 0, last_y_ = 0;
  bool started_ = false;
  bool closed_ = false;

 public:
  // The item reader and the holder of the part on show. Declared last, so the part's objects leave the
  // scene before the scene goes.
  std::unique_ptr<T_DuctDataClass> ItemReader;
  std::unique_ptr<T_DuctPartsClass> CurrentPart;
};
inline auto& frmGlimmark3DMain = vb::DefaultInstance<TfrmGlimmark3DMain>("frmGlimmark3DMain");

void Reset_Glimmark_Main_State();

}  // namespace glimmark
