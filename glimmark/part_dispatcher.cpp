/*
 * Takes one item from its size file to a fitted view: the shape id picks a route from a table, the
 * route picks a builder, and the builder reads its sizes, makes its mesh and yields the box the
 * camera is fitted to. Display runs these steps in order, and a null Part after loading means
 * there is nothing to build. The seams installed at the end let other code start the steps without
 * holding the window or the part.
 */
#include "glimmark/part_dispatcher.h"

#include "glimmark/box_part.h"
#include "glimmark/elbow_part.h"
#include "glimmark/given_mesh_part.h"
#include "glimmark/glimmark_main.h"
#include "glimmark/hopper_part.h"
#include "glimmark/item_reader.h"
#include "glimmark/paddle_part.h"
#include "glimmark/square_round_part.h"
#include "glimmark/ui_texts.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"

namespace glimmark {

namespace {

// An id without a row takes the GivenMesh route. A row with route Own needs a matching case in
// Make_Part, or nothing is built for it.
struct Shape_Row {
  int32_t id;
  Part_Route route;
  const char* log;
};
constexpr Shape_Row kShapeRows[] = {
    {0, Part_Route::None, ""},
    {1, Part_Route::Hopa, "直管"},
    {2, Part_Route::Hopa, "短管"},
    {3, Part_Route::Own, "エルボ"},
    {4, Part_Route::Own, "エルボ"},
    {5, Part_Route::Own, "エルボ"},
    {6, Part_Route::Own, "エルボ"},
    {25, Part_Route::Own, "５面ボックス"},
    {26, Part_Route::Own, "BL５面ボックス"},
    {27, Part_Route::Own, "６面ボックス"},
    {33, Part_Route::Own, "角丸"},
    {43, Part_Route::Hopa, "ホッパー"},
    {44, Part_Route::Own, "ハゴイタ"},
    {54, Part_Route::Hopa, "チャンバー"},
    {55, Part_Route::Own, "ガラリハゴイタ"},
    {160, Part_Route::Own, "ガラリボックス"},
};

// A missing file gives empty settings instead of an error, so lookups fall back to their defaults.
vb::IniFile Load_Settings(const std::filesystem::path& file) {
  if (!vb::File_Exists(file)) return {};
  return vb::IniFile::Load(file, vb::TextEncoding::CP932);
}

// MRX6 names the mesh file as the second argument when it wrote one for this item.
bool Mesh_Given() { return Viewer_Params.size() > 1 && Viewer_Params[1] == "1"; }

}  // namespace

Part_Choice Part_Route_Of(int32_t shape_id) {
  for (const Shape_Row& r : kShapeRows)
    if (r.id == shape_id) return {r.route, r.log};
  return {Part_Route::GivenMesh, ""};
}

std::unique_ptr<T_DuctPartsBaseClass> Make_Part(int32_t shape_id) {
  switch (shape_id) {
    case 3:
    case 4:
    case 5:
    case 6: return std::make_unique<T_DuctErubo>();
    case 25: return std::make_unique<T_Duct5Box>();
    case 26: return std::make_unique<T_DuctBL5>();
    case 27: return std::make_unique<T_Duct6Box>();
    case 33: return std::make_unique<T_DuctKakuMaru>();
    case 44: return std::make_unique<T_DuctHagoita>();
    case 55: return std::make_unique<T_DuctGarariHagoita>();
    case 160: return std::make_unique<T_DuctGarariBox>();
    default: return nullptr;
  }
}

void T_DuctPartsClass::ResetPartSources() {
  SizeSettings = {};
  MeshSettings = {};
  if (Part) Part->ClearPart();
}

int32_t T_DuctPartsClass::LoadAndBuildPart() {
  const std::filesystem::path sizes = AppFolder / "DuctSunpo.txt";
  if (!vb::File_Exists(sizes)) return 1;
  SizeSettings = Load_Settings(sizes);
  MeshSettings = Load_Settings(AppFolder / "InputData.txt");
  // The old part goes first: its destructor takes its body, openings and joints out of the scene,
  // and the null Part tells the later steps when no new one was made.
  Part.reset();
  // A file without the key counts as shape 0, which builds nothing and brings no message in
  // Display.
  ShapeID = SizeSettings.GetInt("サイズ", "形状名ID", 0);
  const Part_Choice choice = Part_Route_Of(ShapeID);
  switch (choice.route) {
    case Part_Route::None: return 0;
    case Part_Route::Own:
      Part = Make_Part(ShapeID);
      if (!Part) {
        Part_Log(choice.log);
        return 0;
      }
      break;
    case Part_Route::Hopa: Part = std::make_unique<T_DuctHopa>(); break;
    case Part_Route::GivenMesh:
      // Only a mesh written for this item is shown: without it the file may hold an earlier item's.
      if (!Mesh_Given()) {
        Part_Log("Mesh not given : 形状名ID ( " + std::to_string(ShapeID) + " )");
        return 0;
      }
      Part = std::make_unique<T_DuctTest>();
      Part->Read3DData(MeshSettings);
      break;
  }
  Part_Log(choice.log);
  Part->ReadSize(SizeSettings);
  return 0;
}

std::optional<scene3d::Box> T_DuctPartsClass::PartBox() const {
  if (!Part || Part->MeshData() == nullptr) return std::nullopt;
  return Part->MeshData()->GetBoundingBox();
}

void T_DuctPartsClass::BuildAndFit() {
  if (!Part) return;
  Part->BuildMesh();
  // PartBox has a value only once the mesh object exists, so a builder's BuildMesh has to call
  // Body even when its mesh stays empty.
  Part_Form().FitCamera(*PartBox());
}

void T_DuctPartsClass::Display() {
  TfrmGlimmark3DMain& form = Part_Form();
  form.Mesh_Base.TwoSide = true;
  const std::filesystem::path texture = SettingsFolder / "DuctMaterial01.bmp";
  // Without the file the light material keeps the texture it had.
  if (vb::File_Exists(texture)) form.LightMaterialSource1->SetTextureFile(texture.string());
  ResetPartSources();
  try {
    LoadAndBuildPart();
    // An item of a shape no builder makes, and with no mesh given for it, would leave the view empty
    // with no word: the user is told which shape it is.
    if (!Part && ShapeID != 0) {
      const std::string text = "形状名ID ( " + std::to_string(ShapeID) + " ) : " + Ui_Text("この形状は表示できません");
      form.AddLog("NG : " + text);
      vb::MsgBox(text, vb::vbExclamation, "Glimmark3D");
    }
    // Stays inside the try block because building can throw too: a given mesh's joint line with
    // too few items is refused only in BuildMesh.
    BuildAndFit();
  } catch (const helmcam::Error& e) {
    // A line of the item that cannot be read ends the display, as the program's error box tells.
    form.AddLog(e.what());
    vb::MsgBox(e.what(), vb::vbCritical, "Glimmark3D");
  }
}

// Fills a seam only while it is empty, so a function set earlier stays. The functions look up the
// main window at each call and capture nothing. Without a window, Load_Sizes throws through
// Part_Form, Display does nothing and Part_Box gives no box.
void Install_Part_Seams() {
  if (!Glimmark_Seams.Load_Sizes) {
    Glimmark_Seams.Load_Sizes = [](int32_t id) {
      T_DuctDataClass& reader = *Part_Form().ItemReader;
      reader.LoadSizes(id);
      // A refusal is shown but not thrown; the caller still gets the reader's lines.
      if (!reader.Refusal.empty()) vb::MsgBox(reader.Refusal, vb::vbExclamation, "Glimmark3D");
      return reader.Lines;
    };
  }
  if (!Glimmark_Seams.Display) {
    Glimmark_Seams.Display = [] {
      if (MainForm != nullptr && MainForm->CurrentPart) MainForm->CurrentPart->Display();
    };
  }
  if (!Glimmark_Seams.Part_Box) {
    Glimmark_Seams.Part_Box = []() -> std::optional<scene3d::Box> {
      if (MainForm == nullptr || !MainForm->CurrentPart) return std::nullopt;
      return MainForm->CurrentPart->PartBox();
    };
  }
}

}  // namespace glimmark
