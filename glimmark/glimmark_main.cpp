/*
 * Runs the viewer's main window, from building its controls and 3D scene to saving its settings at
 * close. The constructor sets everything up and wires the events, the load event runs FormCreate,
 * and StartFromCommandLine then opens the item database and loads the item named by the first
 * parameter. Loading and displaying go through Glimmark_Seams, so this code needs them installed
 * but tests each before calling it. Two pivots, one for the part and one for the orientation cube,
 * are turned by the same steps so that the cube follows the part. The database, the folders and
 * the parameters are globals shared with the rest of the viewer.
 */
#include "glimmark/glimmark_main.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "formats/job_schema.h"
#include "glimmark/item_reader.h"
#include "glimmark/part_dispatcher.h"
#include "glimmark/ui_texts.h"
#include "glimmark/version_form.h"
#include "glimmark/viewer_settings.h"
#include "glimmark/viewer_start.h"
#include "platform/db/db_error.h"
#include "platform/db/password_setting.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"

namespace glimmark {

Glimmark_Seams_T Glimmark_Seams;
std::filesystem::path AppFolder;
std::filesystem::path SettingsFolder;
std::string DatabasePassword;
std::vector<std::string> Viewer_Params;
db::Connection ItemDatabase;
// Set by the constructor and cleared by FormDestroy or the destructor, but only while it still
// points at the window that is going, so an old window cannot clear a newer one's entry.
TfrmGlimmark3DMain* MainForm = nullptr;

namespace {


// The orientation cube: six faces of four corners, each face with its strip of the cube's texture.
struct CubeFace {
  // Corners 0 and 1 form one edge and 2 and 3 the opposite one in the same direction; FormCreate's
  // two triangles per face rely on this order.
  float corners[4][3];
  float u0, u1;
};
// The strips join up from 0 to 1: each face starts at the u where the one before it ends.
constexpr CubeFace kCubeFaces[] = {
    {{{-3, -3, 3}, {3, -3, 3}, {-3, 3, 3}, {3, 3, 3}}, 0.0f, 0.17f},
    {{{3, -3, 3}, {3, -3, 6}, {3, 3, 3}, {3, 3, 6}}, 0.17f, 0.33f},
    {{{3, -3, 6}, {-3, -3, 6}, {3, 3, 6}, {-3, 3, 6}}, 0.33f, 0.5f},
    {{{-3, -3, 6}, {-3, -3, 3}, {-3, 3, 6}, {-3, 3, 3}}, 0.5f, 0.67f},
    {{{-3, -3, 6}, {3, -3, 6}, {-3, -3, 3}, {3, -3, 3}}, 0.67f, 0.83f},
    {{{-3, 3, 3}, {3, 3, 3}, {-3, 3, 6}, {3, 3, 6}}, 0.83f, 1.0f},
};

constexpr const char* kStatusNote = "傾斜部・曲部の開口は表示されません。";

// A whole decimal number that a Long holds, or nothing.
std::optional<int32_t> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Skips one leading sign; the next line turns away a sign with no digits after it.
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Checked after each digit, so v cannot overflow however long the text is. The limit is one
    // above the largest Long because -2147483648 is valid; without a minus sign that same number
    // is turned away after the loop.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (text[0] == '-') v = -v;
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<int32_t>(v);
}

}  // namespace

// The events are wired after the controls have their first values. Giving SpinBox_入力ID its 230
// with 自動読込 already on would otherwise be able to start a load before the item reader exists.
TfrmGlimmark3DMain::TfrmGlimmark3DMain() {
  BuildLayout();
  BuildScene();
  SetDefaultColours();
  WireEvents();
  ItemReader = std::make_unique<T_DuctDataClass>();
  CurrentPart = std::make_unique<T_DuctPartsClass>();
  MainForm = this;
}

TfrmGlimmark3DMain::~TfrmGlimmark3DMain() {
  // Released in the body, while all other members still exist, so the part's clean-up can still
  // reach the scene and the viewports.
  CurrentPart.reset();
  if (MainForm == this) MainForm = nullptr;
}

void TfrmGlimmark3DMain::BuildLayout() {
  Caption = "Glimmark3D";
  StayOnTop = true;
  // Designed at 764 × 727 client pixels.
  Move(100 * kTw, 100 * kTw, 780 * kTw, 766 * kTw);
  // The outer size set above is 16 pixels wider and 39 higher than this client area, which leaves
  // room for the frame and the title bar.
  ScaleWidth = 764 * kTw;
  ScaleHeight = 727 * kTw;

  StatusBar.Height = 31 * kTw;
  StatusBar.Align = vb::vbAlignBottom;
  vb::CommandButton* status_buttons[] = {&StatusButton_角度リセット, &StatusButton_縦回転, &StatusButton_横回転};
  for (int i = 0; i < 3; ++i) status_buttons[i]->Move(i * 121 * kTw, 2 * kTw, 121 * kTw, 27 * kTw);
  StatusButton_角度リセット.Caption = Ui_Text("角度リセット");
  StatusButton_縦回転.Caption = Ui_Text("縦回転開始");
  StatusButton_横回転.Caption = Ui_Text("横回転開始");
  // Starts 4 pixels after the three buttons of 121 pixels each, at 367. A change of the button
  // width has to be made here too.
  StatusLabel01.Move(3 * 121 * kTw + 4 * kTw, 8 * kTw, 361 * kTw, 20 * kTw);

  TabControl_Right.Width = 320 * kTw;
  TabControl_Right.Align = vb::vbAlignRight;
  TabItem_操作.Caption = Ui_Text("操作");
  TabItem_設定.Caption = Ui_Text("設定");
  TabItem_ログ.Caption = Ui_Text("ログ");
  TabItem_サイズ.Caption = Ui_Text("サイズ");

  GroupBox_回転.Caption = Ui_Text("回転");
  GroupBox_回転.Move(8 * kTw, 8 * kTw, 296 * kTw, 220 * kTw);
  TSpinBox* spins[] = {&SpinBox_X, &SpinBox_Y, &SpinBox_Z};
  vb::CheckBox* switches[] = {&Switch_X, &Switch_Y, &Switch_Z};
  const char* axes[] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    spins[i]->Min = -360;
    spins[i]->Max = 360;
    spins[i]->Increment = 0.5;
    spins[i]->DecimalDigits = 1;
    spins[i]->TabStop = false;
    // The rows are 36 pixels apart, at 24, 60 and 96, and the switches below use the same step to
    // stay level with their spin boxes.
    spins[i]->Move(16 * kTw, (24 + i * 36) * kTw, 120 * kTw, 28 * kTw);
    switches[i]->Caption = axes[i];
    switches[i]->Move(160 * kTw, (24 + i * 36) * kTw, 80 * kTw, 28 * kTw);
  }
  Button_Rotation.Caption = Ui_Text("回転開始");
  Button_Rotation.Move(16 * kTw, 140 * kTw, 120 * kTw, 30 * kTw);
  Button_角度リセット.Caption = Ui_Text("角度リセット");
  Button_角度リセット.Move(160 * kTw, 140 * kTw, 120 * kTw, 30 * kTw);

  GroupBox_色.Caption = Ui_Text("色");
  GroupBox_色.Move(8 * kTw, 8 * kTw, 296 * kTw, 260 * kTw);
  ComboColorBox_Viewport_BackColor.Move(100 * kTw, 24 * kTw, 180 * kTw, 26 * kTw);
  ComboBox_MeterialColor.Move(16 * kTw, 64 * kTw, 80 * kTw, 26 * kTw);
  ComboColorBox_MaterialColor.Move(100 * kTw, 64 * kTw, 180 * kTw, 26 * kTw);
  ComboBox_DuctJoint.Move(16 * kTw, 104 * kTw, 80 * kTw, 26 * kTw);
  ComboColorBox_DuctJoint.Move(100 * kTw, 104 * kTw, 180 * kTw, 26 * kTw);
  ComboColorBox_開口.Move(100 * kTw, 144 * kTw, 180 * kTw, 26 * kTw);
  Button_ResetColor.Caption = Ui_Text("色リセット");
  Button_ResetColor.Move(100 * kTw, 190 * kTw, 120 * kTw, 30 * kTw);
  for (const char* name : kMaterialNames) ComboBox_MeterialColor.AddItem(name);
  ComboBox_MeterialColor.ListIndex = 0;
  for (const char* name : kJointNames) ComboBox_DuctJoint.AddItem(name);
  ComboBox_DuctJoint.ListIndex = 0;

  Memo_Log.MultiLine = true;
  Memo_Log.Locked = true;
  Memo_Log.Move(8 * kTw, 8 * kTw, 296 * kTw, 560 * kTw);
  Button_DebugInfo.Caption = "Debug Info";
  Button_DebugInfo.Move(8 * kTw, 576 * kTw, 120 * kTw, 30 * kTw);

  Button_DBからサイズ読み込み.Caption = Ui_Text("DBからサイズ読み込み");
  Button_DBからサイズ読み込み.Move(8 * kTw, 8 * kTw, 180 * kTw, 30 * kTw);
  Label_入力ID.Caption = Ui_Text("入力ID");
  Label_入力ID.Move(8 * kTw, 52 * kTw, 60 * kTw, 20 * kTw);
  // The 入力ＩＤ is a Long: the box takes every id MRX6 can pass.
  SpinBox_入力ID.Min = 1;
  SpinBox_入力ID.Max = 2147483647;
  SpinBox_入力ID.Value = 230;
  SpinBox_入力ID.Move(72 * kTw, 48 * kTw, 120 * kTw, 28 * kTw);
  CheckBox_自動読込.Caption = Ui_Text("自動読込");
  CheckBox_自動読込.Value = 1;
  CheckBox_自動読込.Move(200 * kTw, 48 * kTw, 100 * kTw, 28 * kTw);
  ListBox_Size.Move(8 * kTw, 88 * kTw, 296 * kTw, 500 * kTw);
  TabControl_Right.PageIndex = 0;

  Viewport3D_Main.Align = vb::vbAlignClient;
  Viewport3D_Main.PopupMenu = &PopupMenu_Viewport;
  Viewport3D_Main.MousePointer = 99;
  Viewport3D_Suport.SetPixelSize(137, 120);
  // Only a starting value: PlaceSupportView works it out again when the form is created and at
  // each resize of the main view.
  Viewport3D_Suport.Left = 305 * kTw;

  Timer_Rotation.Enabled = false;
  Timer_Rotation.Interval = 10;

  Action_Exit.Caption = Ui_Text("終了");
  Action_Version.Caption = Ui_Text("バージョン");
  Action_表示.Caption = Ui_Text("表示");
  Action_SwitchX.Caption = Ui_Text("X軸");
  Action_SwitchY.Caption = Ui_Text("Y軸");
  Action_SwitchZ.Caption = Ui_Text("Z軸");
  Action_回転.Caption = Ui_Text("回転");
  Action_角度リセット.Caption = Ui_Text("角度リセット");
  Action_横回転.Caption = Ui_Text("横回転開始");
  Action_縦回転.Caption = Ui_Text("縦回転開始");
  // The three axis handlers copy Checked into their switches. The handler of Action_回転 does not
  // read it and goes by the caption of Button_Rotation instead.
  for (vb::Action* a : {&Action_SwitchX, &Action_SwitchY, &Action_SwitchZ, &Action_回転}) a->AutoCheck = true;
  MenuItem_SwitchX.Action = &Action_SwitchX;
  MenuItem_SwitchY.Action = &Action_SwitchY;
  MenuItem_SwitchZ.Action = &Action_SwitchZ;
  MenuItem_回転.Action = &Action_回転;
  MenuItem_角度リセット.Action = &Action_角度リセット;
  MenuItem_Separator.Caption = "-";
  MenuItem_Exit.Action = &Action_Exit;
}

// Sets up the materials, the cameras, the light and the template objects. The Clone methods copy
// these templates, so a value changed here reaches the parts built from them.
void TfrmGlimmark3DMain::BuildScene() {
  for (scene3d::Material* m : {LightMaterialSource1.get(), LightMaterialSource2.get(), LightMaterialSource3.get()}) {
    m->Diffuse = 0xFFFFFFFF;
    m->Ambient = 0xFF202020;
    m->Emissive = 0x00000000;
    m->Specular = 0xFF606060;
    m->Shininess = 30;
  }
  LightMaterialSource1->Name = "LightMaterialSource1";
  LightMaterialSource2->Name = "LightMaterialSource2";
  LightMaterialSource3->Name = "LightMaterialSource3";
  // As designed: blank pictures, and galvanised sheet for the openings (its grey stands in for it).
  LightMaterialSource1->SetTextureColour(0xFFFFFFFF);
  LightMaterialSource2->SetTextureColour(0xFFB4B9BE);
  LightMaterialSource3->SetTextureColour(0xFFFFFFFF);
  TextureMaterialSource1->Name = "TextureMaterialSource1";
  // Unlit, so the cube's faces keep their texture colours at whatever angle they are turned.
  TextureMaterialSource1->Lit = false;
  TextureMaterialSource1->SetTextureColour(0xFFFFFFFF);

  scene3d::Scene& main = Viewport3D_Main.Scene;
  main.Color = 0xFF000000;
  main.Camera = &Camera_Main;
  Camera_Main.AngleOfView = 45;
  // The camera sits on the negative z side, so a smaller z means further away; FitCamera and the
  // mouse wheel both follow this.
  Camera_Main.Position = {0, 0, -15};
  Light_Main.Colour = 0xFFFFFFFF;
  Light_Main.Position = {0, 0, -10};
  Light_Main.SetRotationAngle(1, 20);

  auto mesh_template = [](scene3d::Object3D& m, const std::shared_ptr<scene3d::Material>& material, bool two_side) {
    m.Width = m.Height = m.Depth = 10;
    m.Wrap = scene3d::WrapMode::Original;
    m.TwoSide = two_side;
    m.MaterialSource = material;
  };
  // Mesh_Base and Mesh_TDC are drawn from both sides, Mesh_FG from one side only, so the winding
  // of its triangles matters.
  mesh_template(Mesh_Base, LightMaterialSource1, true);
  mesh_template(Mesh_FG, LightMaterialSource3, false);
  mesh_template(Mesh_TDC, LightMaterialSource1, true);
  Disk_Base.Width = 1;
  Disk_Base.Height = 0.001f;
  Disk_Base.Depth = 0.001f;
  Disk_Base.TwoSide = true;
  Disk_Base.SubdivisionsCap = 1;
  Disk_Base.MaterialSource = LightMaterialSource2;
  Plane_Base.Width = Plane_Base.Height = 1;
  Plane_Base.Depth = 0.001f;
  Plane_Base.TwoSide = true;
  Plane_Base.MaterialSource = LightMaterialSource2;
  Plane_ClosedBoard.Width = Plane_ClosedBoard.Height = 1;
  Plane_ClosedBoard.Depth = 0.001f;
  Plane_ClosedBoard.MaterialSource = LightMaterialSource1;

  scene3d::Scene& support = Viewport3D_Suport.Scene;
  support.Color = 0x00000000;  // transparent over the main view
  support.Camera = &Camera_Suport;
  Camera_Suport.AngleOfView = 45;
  Camera_Suport.Position = {0, 0, -10};
  Mesh_Suport.Width = Mesh_Suport.Height = Mesh_Suport.Depth = 4;
  Mesh_Suport.Locked = true;
  Mesh_Suport.MaterialSource = TextureMaterialSource1;
}

void TfrmGlimmark3DMain::WireEvents() {
  Load = [this] { FormCreate(); };
  // FormClose goes first because it saves the settings, which FormDestroy then releases. The
  // argument is left untouched, so this handler does not hold up the closing.
  Unload = [this](int16_t&) {
    FormClose();
    FormDestroy();
    vb::Unload(frmVersion);
  };
  Viewport3D_Main.MouseDown = [this](int16_t b, int16_t s, double x, double y) { Viewport3D_MainMouseDown(b, s, x, y); };
  Viewport3D_Main.MouseMove = [this](int16_t b, int16_t s, double x, double y) { Viewport3D_MainMouseMove(b, s, x, y); };
  Viewport3D_Main.MouseUp = [this](int16_t b, int16_t s, double x, double y) { Viewport3D_MainMouseUp(b, s, x, y); };
  Viewport3D_Main.MouseWheel = [this](int16_t s, int32_t d, double x, double y, bool& handled) {
    Viewport3D_MainMouseWheel(s, d, x, y, handled);
  };
  Viewport3D_Main.Resized = [this] { Viewport3D_MainResized(); };
  Timer_Rotation.Tick = [this] { Timer_RotationTimer(); };
  Button_Rotation.Click = [this] { Button_RotationClick(); };
  Button_角度リセット.Click = [this] { AngleReset(); };
  // The status buttons run the actions rather than the methods, so a button and a menu item tied
  // to the same action share one handler.
  StatusButton_角度リセット.Click = [this] { Action_角度リセット.Run(); };
  StatusButton_横回転.Click = [this] { Action_横回転.Run(); };
  StatusButton_縦回転.Click = [this] { Action_縦回転.Run(); };
  Action_Exit.Execute = [this] { vb::Unload(*this); };
  Action_Version.Execute = [] { Show_Version_Box(); };
  // The seam is looked up when the action runs, not when it is wired, so one installed or replaced
  // later still takes effect.
  Action_表示.Execute = [] {
    if (Glimmark_Seams.Display) Glimmark_Seams.Display();
  };
  // Only sets the switch. The timer step reads it at its next tick, and with the timer off nothing
  // turns.
  Action_SwitchX.Execute = [this] { Switch_X.Value = Action_SwitchX.Checked ? 1 : 0; };
  Action_SwitchY.Execute = [this] { Switch_Y.Value = Action_SwitchY.Checked ? 1 : 0; };
  Action_SwitchZ.Execute = [this] { Switch_Z.Value = Action_SwitchZ.Checked ? 1 : 0; };
  Action_回転.Execute = [this] { Button_RotationClick(); };
  Action_角度リセット.Execute = [this] { AngleReset(); };
  Action_横回転.Execute = [this] { Action_横回転Execute(); };
  Action_縦回転.Execute = [this] { Action_縦回転Execute(); };
  Button_DBからサイズ読み込み.Click = [this] { Button_DBからサイズ読み込みClick(); };
  SpinBox_入力ID.Change = [this] { SpinBox_入力IDChange(); };
  Install_Colour_Handlers(*this);
}

// ---- Services for the builders ----------------------------------------------------------------------

void TfrmGlimmark3DMain::AddLog(std::string_view text) {
  // The line break at the end is what LogLines splits on, so a text that contains a break of its
  // own comes back as two lines.
  std::string all = Memo_Log.Text;
  all.append(text);
  all.push_back('\n');
  Memo_Log.Text = all;
}

// Gives the log back one entry at a time. Empty entries are kept, but the break after the last
// entry adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> TfrmGlimmark3DMain::LogLines() const {
  std::vector<std::string> lines;
  const std::string& all = Memo_Log.Text;
  std::size_t start = 0;
  for (std::size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', start)) {
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  // Catches text after the last break, which AddLog never leaves but other writers to the memo
  // could.
  if (start < all.size()) lines.push_back(all.substr(start));
  return lines;
}

scene3d::Object3D& TfrmGlimmark3DMain::CloneBaseMesh() { return Viewport3D_Main.Scene.Clone(Mesh_Base); }

scene3d::Object3D& TfrmGlimmark3DMain::CloneJointMesh(int32_t kind) {
  // Checked before cloning, so a wrong kind throws without leaving a stray object in the scene.
  // Kind 1 takes Mesh_TDC and kind 2 Mesh_FG.
  if (kind != 1 && kind != 2) throw vb::RuntimeError("CloneJointMesh: no joint template of kind " + std::to_string(kind));
  scene3d::Object3D& m = Viewport3D_Main.Scene.Clone(kind == 1 ? Mesh_TDC : Mesh_FG);
  m.Position = {0, 0, 0};
  return m;
}

scene3d::Object3D& TfrmGlimmark3DMain::CloneDisk() {
  scene3d::Object3D& o = Viewport3D_Main.Scene.Clone(Disk_Base);
  // FormCreate hides the template, so the copy is switched on explicitly; the plane and the closed
  // board need the same.
  o.Visible = true;
  return o;
}

scene3d::Object3D& TfrmGlimmark3DMain::ClonePlane() {
  scene3d::Object3D& o = Viewport3D_Main.Scene.Clone(Plane_Base);
  o.Visible = true;
  return o;
}

scene3d::Object3D& TfrmGlimmark3DMain::CloneClosedBoard() {
  scene3d::Object3D& o = Viewport3D_Main.Scene.Clone(Plane_ClosedBoard);
  o.Visible = true;
  return o;
}

void TfrmGlimmark3DMain::FitCamera(const scene3d::Box& box) {
  // Works out at 24 times the larger of width and height; the depth plays no part. A box 1.2 wide
  // and 0.4 high gives 28.8, which puts the camera at z = -28.8.
  const float distance = std::max(box.Width(), box.Height()) / 0.5f * 12;
  Camera_Main.Position.z = -distance;
  char text[64];
  std::snprintf(text, sizeof text, "NZ : %2.4f", static_cast<double>(Camera_Main.Position.z));
  AddLog(text);
  RefreshView();
}

// ---- The view ---------------------------------------------------------------------------------------

void TfrmGlimmark3DMain::RefreshView() {
  Viewport3D_Main.Repaint();
  Viewport3D_Suport.Repaint();
}

// Turns both pivots by the given degrees and shows the result in the spin boxes. dx is subtracted
// while dy and dz are added, so a dx of 4 takes the X angle from 10 to 6.
void TfrmGlimmark3DMain::RotateBy(float dx, float dy, float dz) {
  for (scene3d::Object3D* pivot : {&Dummy_Main, &Dummy_Suport}) {
    // All three angles are read before the first is set, so each axis starts from its value before
    // this step.
    const scene3d::Vec3 a = pivot->RotationAngle();
    pivot->SetRotationAngle(0, a.x - dx);
    pivot->SetRotationAngle(1, a.y + dy);
    pivot->SetRotationAngle(2, a.z + dz);
  }
  const scene3d::Vec3 a = Dummy_Main.RotationAngle();
  SpinBox_X.Value = a.x;
  SpinBox_Y.Value = a.y;
  SpinBox_Z.Value = a.z;
  RefreshView();
}

// Both pivots go back together, as the cube would otherwise no longer show how the part is turned.
// The camera distance stays as it is.
void TfrmGlimmark3DMain::AngleReset() {
  Dummy_Main.ResetRotation();
  Dummy_Suport.ResetRotation();
  SpinBox_X.Value = 0;
  SpinBox_Y.Value = 0;
  SpinBox_Z.Value = 0;
  RefreshView();
}

void TfrmGlimmark3DMain::Viewport3D_MainMouseDown(int16_t, int16_t, double X, double Y) {
  // No drag starts while the timer is turning the part, as the two would work against each other.
  if (Timer_Rotation.Enabled) return;
  dragging_ = true;
  last_x_ = X;
  last_y_ = Y;
}

void TfrmGlimmark3DMain::Viewport3D_MainMouseMove(int16_t, int16_t, double X, double Y) {
  if (!dragging_) return;
  // One degree a pixel: down turns X back, right turns Y on.
  RotateBy(static_cast<float>(Y - last_y_), static_cast<float>(X - last_x_), 0);
  // The next move is measured from here, so each event adds only its own step: Y going from 100 to
  // 104 and then to 105 turns by 4 and then by 1.
  last_x_ = X;
  last_y_ = Y;
}

void TfrmGlimmark3DMain::Viewport3D_MainMouseUp(int16_t, int16_t, double, double) { dragging_ = false; }

void TfrmGlimmark3DMain::Viewport3D_MainMouseWheel(int16_t, int32_t Delta, double, double, bool& Handled) {
  // Half a unit a turn, whatever the size of the turn: away from the part when turned away from the user.
  Camera_Main.Position.z += Delta > 0 ? -0.5f : 0.5f;
  Handled = true;
  RefreshView();
}

void TfrmGlimmark3DMain::PlaceSupportView() {
  // Anchored to the top right corner, as designed: 2 pixels in from the right edge.
  const double left = Viewport3D_Main.PixelWidth() - Viewport3D_Suport.PixelWidth() - 2;
  // At the designed size the main view is 764 - 320 = 444 pixels wide, and 444 - 137 - 2 gives the
  // 305 set in BuildLayout. In a view too narrow for the cube, the left edge stops at 0.
  Viewport3D_Suport.Left = std::max(0.0, left) * kTw;
  Viewport3D_Suport.Top = 0;
}

// Fits the camera again to the part's box, so a distance chosen with the wheel is lost at a
// resize. Without a box the camera stays where it is.
void TfrmGlimmark3DMain::Viewport3D_MainResized() {
  PlaceSupportView();
  if (Glimmark_Seams.Part_Box) {
    if (const std::optional<scene3d::Box> box = Glimmark_Seams.Part_Box()) FitCamera(*box);
  }
  RefreshView();
}

void TfrmGlimmark3DMain::Timer_RotationTimer() {
  // Stopped for the length of the step, so a slow repaint does not let ticks overlap, and started
  // again at the end.
  Timer_Rotation.Enabled = false;
  // Half a degree per tick for each axis switched on, so a full turn takes 720 ticks. X runs
  // backwards because RotateBy subtracts it.
  RotateBy(Switch_X.Value == 1 ? 0.5f : 0.0f, Switch_Y.Value == 1 ? 0.5f : 0.0f, Switch_Z.Value == 1 ? 0.5f : 0.0f);
  Timer_Rotation.Enabled = true;
}

void TfrmGlimmark3DMain::RunRotation(bool running) {
  if (running) {
    Timer_Rotation.Enabled = true;
    // Ends a drag in progress; otherwise mouse moves would go on turning the part along with the
    // timer.
    dragging_ = false;
  } else {
    Timer_Rotation.Enabled = false;
  }
}

void TfrmGlimmark3DMain::Button_RotationClick() {
  // The caption itself is the running state; there is no separate flag. Anything that changes this
  // caption therefore changes what the next click does.
  Button_Rotation.Caption = Button_Rotation.Caption == Ui_Text("回転開始") ? Ui_Text("回転中") : Ui_Text("回転開始");
  // With no axis switched on there is nothing to turn, so the caption goes straight back and the
  // next line stops the timer.
  if (Switch_X.Value != 1 && Switch_Y.Value != 1 && Switch_Z.Value != 1) Button_Rotation.Caption = Ui_Text("回転開始");
  RunRotation(Button_Rotation.Caption == Ui_Text("回転中"));
}

// Switches one axis on or off together with the rotation, again using the caption as the state.
// start_text has to be the key BuildLayout gave the button, or the first click would be taken as a
// stop.
void TfrmGlimmark3DMain::ToggleAxisRotation(vb::CommandButton& button, const char* start_text,
                                            const char* running_text, vb::CheckBox& axis) {
  const std::string start = Ui_Text(start_text), running = Ui_Text(running_text);
  if (button.Caption == start) {
    button.Caption = running;
    axis.Value = 1;
  } else {
    button.Caption = start;
    axis.Value = 0;
  }
  RunRotation(button.Caption == running);
}

void TfrmGlimmark3DMain::Action_横回転Execute() {
  // Turning sideways is a rotation about the vertical axis, hence Switch_Y; 縦回転 uses Switch_X in
  // the same way.
  ToggleAxisRotation(StatusButton_横回転, "横回転開始", "横回転中", Switch_Y);
}

void TfrmGlimmark3DMain::Action_縦回転Execute() {
  ToggleAxisRotation(StatusButton_縦回転, "縦回転開始", "縦回転中", Switch_X);
}

// ---- The item ---------------------------------------------------------------------------------------

void TfrmGlimmark3DMain::Button_DBからサイズ読み込みClick() {
  // Cleared before anything can fail, so the sizes of the previous item do not stay on show after
  // a failed load.
  ListBox_Size.Clear();
  // Without an open 3D database there is nothing to read: the view is left empty.
  if (!ItemDatabase.IsOpen()) {
    AddLog("NG");
    if (CurrentPart) CurrentPart->DestroyPart();
    // Repainted before the message box opens, so the view behind it is already empty.
    RefreshView();
    vb::MsgBox((AppFolder / formats::Data3D_File_Name).string() + " : " + Ui_Text("開けません"), vb::vbExclamation,
               "Glimmark3D");
    return;
  }
  // The spin box holds a fractional type, so 230.7 is read as item 230. Its limits of 1 and
  // 2147483647 keep the result within an int32_t.
  const auto id = static_cast<int32_t>(std::trunc(SpinBox_入力ID.Value.get()));
  if (Glimmark_Seams.Load_Sizes) {
    for (const std::string& line : Glimmark_Seams.Load_Sizes(id)) ListBox_Size.AddItem(line);
  }
  // Comes after the sizes are loaded, as the display works from the item just read.
  Action_表示.Run();
}

void TfrmGlimmark3DMain::SpinBox_入力IDChange() {
  if (CheckBox_自動読込.Value == 1) Button_DBからサイズ読み込みClick();
}

// ---- Start and close --------------------------------------------------------------------------------

void TfrmGlimmark3DMain::FormCreate() {
  AddLog("Version " + GetFileVersionText());
  AddLog(Viewer_Executable);
  // Set before the lines below, which build the settings folder and the paths of leftover copies
  // from it.
  AppFolder = vb::HomeFolder();
  SettingsFolder = AppFolder / "Glimmark3D";
  DatabasePassword = db::PasswordSetting();
  // What the start logged before this window existed (the wait for an older viewer).
  for (const std::string& line : Startup_Log) AddLog(line);
  // Emptied once shown, so another window made in the same process does not log these lines again.
  Startup_Log.clear();
  std::error_code ignored;
  // A failure here is ignored: the window still opens when the folder cannot be made.
  std::filesystem::create_directories(SettingsFolder, ignored);
  // What a cut-off write left beside the viewer's own files: the copies of its settings folder (the
  // settings and the colour pictures) and of the sizes file it writes in the home folder.
  {
    // The names are collected first and removed afterwards, so the folder does not change while it
    // is being walked.
    std::vector<std::filesystem::path> copies{AppFolder / "DuctSunpo.txt.new"};
    // An error while opening or stepping through the folder ends the walk; the names found until
    // then are still dealt with.
    for (std::filesystem::directory_iterator it(SettingsFolder, ignored), end; !ignored && it != end; it.increment(ignored)) {
      if (it->path().filename().string().ends_with(".new")) copies.push_back(it->path());
    }
    ignored.clear();
    for (const std::filesystem::path& copy : copies) {
      // Only regular files are removed, so a folder whose name ends in .new is left alone.
      if (std::filesystem::is_regular_file(copy, ignored)) std::filesystem::remove(copy, ignored);
    }
  }
  const std::filesystem::path file = SettingsFile();
  if (vb::File_Exists(file)) {
    // Colours and window placement are restored together. Without the file the placement stays as
    // BuildLayout set it.
    LoadColourSettings(*this, file);
    LoadFormPlacement(*this);
  } else {
    // A first start shows the standard colours, as every start after it does once they are saved: the
    // designed textures are blank white, which the light washes out to flat white.
    ShowColours(*this);
  }
  // The view: the cube, no drag, the camera at its start, the templates out of sight.
  Mesh_Suport.Data.Clear();
  std::string points, uv, triangles;
  for (int k = 0; k < 6; ++k) {
    const CubeFace& f = kCubeFaces[k];
    // Every face gets four points of its own, 24 in all, because a corner shared by three faces
    // needs a different texture position in each.
    for (const auto& c : f.corners) points += std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + ",";
    uv += std::to_string(f.u0) + " 0," + std::to_string(f.u1) + " 0," + std::to_string(f.u0) + " 1," + std::to_string(f.u1) + " 1,";
    // Index of the face's first point. Face 2 starts at 8 and gives the triangles 8 9 10 and 10 9
    // 11, which share the diagonal from 9 to 10.
    const int b = 4 * k;
    triangles += std::to_string(b) + " " + std::to_string(b + 1) + " " + std::to_string(b + 2) + "," + std::to_string(b + 2) +
                 " " + std::to_string(b + 1) + " " + std::to_string(b + 3) + ",";
  }
  Mesh_Suport.Data.SetPointsText(points);
  Mesh_Suport.Data.SetTexCoordinatesText(uv);
  Mesh_Suport.Data.SetTrianglesText(triangles);
  // Needs both the points and the triangles, so it follows the three texts.
  Mesh_Suport.Data.CalcFaceNormals();
  dragging_ = false;
  Camera_Main.Position.z = -15;
  Plane_Base.Visible = false;
  Disk_Base.Visible = false;
  Plane_ClosedBoard.Visible = false;
  PlaceSupportView();
  RefreshView();
}

void TfrmGlimmark3DMain::StartFromCommandLine() {
  if (started_) return;
  // Set before the work starts, so a second call made while a message box is open returns at once.
  started_ = true;
  TabControl_Right.Visible = false;
  // Switched off so that setting the spin box below does not start a load before the database is
  // open. The item is then loaded once, by the explicit call further down.
  CheckBox_自動読込.Value = 0;

  // The 入力ＩＤ as given; one that names no item (missing, 0, negative, not a number) shows nothing.
  std::optional<int32_t> id;
  if (!Viewer_Params.empty()) {
    AddLog(Viewer_Params[0]);
    id = WholeNumber(Viewer_Params[0]);
  }
  // Covers a text that is no number as well as 0 and negative numbers, which WholeNumber accepts.
  if (!id || *id < 1) {
    AddLog("NG : 入力ID ( " + (Viewer_Params.empty() ? std::string() : Viewer_Params[0]) + " )");
    // An id given that names no item (not a number, beyond a Long, 0 or below) is told as an id of no
    // item is; a viewer started with none was asked to show nothing.
    if (!Viewer_Params.empty())
      vb::MsgBox(Ui_Text("入力ＩＤ") + " ( " + Viewer_Params[0] + " ) : " + Ui_Text("入力ＩＤは 1 から 2147483647 までの整数です"),
                 vb::vbExclamation, "Glimmark3D");
    // A 0 or negative id did parse, so it has to be dropped here to keep the load below from
    // running. The spin box keeps its earlier value.
    id.reset();
  } else {
    SpinBox_入力ID.Value = *id;
  }
  // The second parameter is only logged.
  if (Viewer_Params.size() > 1) AddLog(Viewer_Params[1]);
  OpenItemDatabase(AppFolder / formats::Data3D_File_Name);
  // Runs even when the database did not open: the click handler then logs NG, empties the view and
  // tells the user.
  if (id) Button_DBからサイズ読み込みClick();
  StatusLabel01.Caption = Ui_Text(kStatusNote);
  Plane_Base.Visible = false;
  Disk_Base.Visible = false;
  RefreshView();
}

void TfrmGlimmark3DMain::OpenItemDatabase(const std::filesystem::path& path) {
  std::error_code ec;
  // The error code form does not throw. If the folder cannot be found the path is empty and the
  // log line names just test.txt, a file that is not opened here.
  std::filesystem::path here = std::filesystem::current_path(ec);
  AddLog("BF : " + (here / "test.txt").string());
  // Closed before the check for the file, so a missing file leaves no earlier database open and a
  // later load takes the NG branch.
  ItemDatabase.Close();
  if (!vb::File_Exists(path)) {
    AddLog("File not : Open Data Base ( " + path.string() + " )");
    return;
  }
  // OpenDB returns true when opening failed, so the true branch is the one that logs NG.
  if (ItemReader->OpenDB(path, DatabasePassword)) AddLog("NG : Open Data Base ( " + path.string() + " )");
  else AddLog("OK : Open Data Base ( " + path.string() + " )");
}

void TfrmGlimmark3DMain::FormClose() {
  // Makes the settings be saved once per window, even if the close runs again.
  if (closed_) return;
  closed_ = true;
  // Stopped first, so no tick turns the part while the settings are being saved.
  Timer_Rotation.Enabled = false;
  Save_Settings_At_Close(*this);
}

// Lets go of the settings, the part and the database. The window object itself remains, which is
// why the destructor tests MainForm again.
void TfrmGlimmark3DMain::FormDestroy() {
  Settings.reset();
  if (CurrentPart) CurrentPart->DestroyPart();
  ItemDatabase.Close();
  if (MainForm == this) MainForm = nullptr;
}

// Puts this code's globals back to their starting values, including empty seams, so they have to
// be installed again before the next window loads an item. MainForm is only set to null; the
// window it pointed at is not destroyed here.
void Reset_Glimmark_Main_State() {
  Glimmark_Seams = {};
  AppFolder.clear();
  SettingsFolder.clear();
  DatabasePassword.clear();
  Viewer_Params.clear();
  ItemDatabase.Close();
  MainForm = nullptr;
}

}  // namespace glimmark
