/*
 * Moves colours between the settings file, the colour table and the main form's colour boxes.
 * Loading fills the table and then sets the boxes, whose Change handlers make the textures and
 * repaint, so Install_Colour_Handlers has to run before LoadColourSettings for the loaded colours
 * to reach the view. At the close the placement and colours go into Settings, and the file is
 * written last.
 */
#include "glimmark/viewer_settings.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "glimmark/glimmark_main.h"
#include "glimmark/ui_texts.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/picture/bmp_file.h"
#include "platform/text/error.h"

namespace glimmark {

scene3d::Argb BackColour = kDefaultBackColour;
// Both arrays hold zeros until SetDefaultColours fills them.
std::array<scene3d::Argb, 10> MaterialColours;
std::array<scene3d::Argb, 20> JointColours;
scene3d::Argb ApertureColour = kDefaultApertureColour;
std::unique_ptr<vb::IniFile> Settings;

namespace {

constexpr const char* kColorSection = "Color";
constexpr const char* kPlacementSection = "frmGlimmark3DMain";
// In pixels, for both sides. At 3 bytes a pixel a bitmap takes about 3 MB, so the ten written at a
// close take about 30 MB.
constexpr int32_t kBitmapSize = 1000;

// The format must take exactly one int: "Material%02d" with 3 gives Material03. Results longer
// than 63 bytes are cut.
std::string Numbered(const char* format, int k) {
  char text[64];
  std::snprintf(text, sizeof text, format, k);
  return text;
}

// The file keeps colours as signed 32-bit numbers (0xFF99D9EA is -6694422).
scene3d::Argb ReadColour(const char* key, scene3d::Argb fallback) {
  return static_cast<scene3d::Argb>(Settings->GetInt(kColorSection, key, static_cast<int32_t>(fallback)));
}
void WriteColour(const std::string& key, scene3d::Argb colour) {
  Settings->SetInt(kColorSection, key, static_cast<int32_t>(colour));
}

// A solid texture: the bitmap written, then made the material's texture. A bitmap that cannot be written
// is logged and the colour taken straight, so the view still shows it.
void ApplyTexture(TfrmGlimmark3DMain& form, scene3d::Material& material, const char* format, scene3d::Argb colour) {
  // Number 0 keeps the texture on view apart from the material bitmaps 01 to 10 that
  // SaveColourSettings writes. Each new colour overwrites the same file.
  const std::filesystem::path file = SettingsFolder / Numbered(format, 0);
  try {
    vb::WriteSolidBmp(file, kBitmapSize, kBitmapSize, colour);
    material.SetTextureFile(file.string());
  } catch (const vb::RuntimeError& e) {
    form.AddLog(std::string("NG : ") + e.what());
    material.SetTextureColour(colour);
  }
  form.Viewport3D_Main.Repaint();
}

}  // namespace

std::filesystem::path SettingsFile() { return SettingsFolder / "Glimmark3D.ini"; }

void SetDefaultColours() {
  BackColour = kDefaultBackColour;
  MaterialColours.fill(kDefaultMaterialColour);
  JointColours.fill(kDefaultJointColour);
  ApertureColour = kDefaultApertureColour;
}

void LoadColourSettings(TfrmGlimmark3DMain& form, const std::filesystem::path& file) {
  Settings = std::make_unique<vb::IniFile>(vb::IniFile::Load(file));
  BackColour = ReadColour("Back", kDefaultBackColour);
  for (int k = 1; k <= 10; ++k) {
    // The fallback is what the table holds now, so SetDefaultColours has to run first for a
    // missing key to give the default colour. Key Material01 belongs to index 0.
    MaterialColours[k - 1] = ReadColour(Numbered("Material%02d", k).c_str(), MaterialColours[k - 1]);
  }
  for (int k = 1; k <= 20; ++k) {
    JointColours[k - 1] = ReadColour(Numbered("DuctJoint%02d", k).c_str(), JointColours[k - 1]);
  }
  ApertureColour = ReadColour("Aperture", kDefaultApertureColour);
  ShowColours(form);
}

// The material and joint handlers write the colour back to the entry selected in their list.
// Showing entry 0 therefore fits while the first entry or none is selected, or while all entries
// are equal, as after a reset.
void ShowColours(TfrmGlimmark3DMain& form) {
  form.ComboColorBox_MaterialColor.Color = MaterialColours[0];
  form.ComboColorBox_DuctJoint.Color = JointColours[0];
  form.ComboColorBox_Viewport_BackColor.Color = BackColour;
  form.ComboColorBox_開口.Color = ApertureColour;
}

// Needs Settings to be loaded. The file holds whole numbers in units of kTw, so a stored Left of
// 120 becomes 120 * kTw. A missing key falls back to the form's present value, rounded to such a
// unit.
void LoadFormPlacement(TfrmGlimmark3DMain& form) {
  auto read = [](const char* key, double now) {
    return static_cast<double>(Settings->GetInt(kPlacementSection, key, static_cast<int32_t>(std::lround(now))));
  };
  form.Left = read("Left", form.Left / kTw) * kTw;
  form.Top = read("Top", form.Top / kTw) * kTw;
  form.Width = read("Width", form.Width / kTw) * kTw;
  form.Height = read("Height", form.Height / kTw) * kTw;
  form.WindowState = static_cast<int16_t>(Settings->GetInt(kPlacementSection, "State", form.WindowState));
}

void SaveFormPlacement(TfrmGlimmark3DMain& form) {
  Settings->SetInt(kPlacementSection, "Left", static_cast<int32_t>(std::lround(form.Left / kTw)));
  Settings->SetInt(kPlacementSection, "Top", static_cast<int32_t>(std::lround(form.Top / kTw)));
  Settings->SetInt(kPlacementSection, "Width", static_cast<int32_t>(std::lround(form.Width / kTw)));
  Settings->SetInt(kPlacementSection, "Height", static_cast<int32_t>(std::lround(form.Height / kTw)));
  Settings->SetInt(kPlacementSection, "State", form.WindowState);
}

void SaveColourSettings(TfrmGlimmark3DMain& form, const std::filesystem::path& file) {
  // Taken from the box, because its Change handler passes the colour to the scene and leaves
  // BackColour as it was.
  WriteColour("Back", form.ComboColorBox_Viewport_BackColor.Color);
  for (int k = 1; k <= 10; ++k) {
    WriteColour(Numbered("Material%02d", k), MaterialColours[k - 1]);
    const std::filesystem::path bitmap = SettingsFolder / Numbered("DuctMaterial%02d.bmp", k);
    try {
      vb::WriteSolidBmp(bitmap, kBitmapSize, kBitmapSize, MaterialColours[k - 1]);
    } catch (const vb::RuntimeError& e) {
      form.AddLog(std::string("NG : ") + e.what());
    }
  }
  for (int k = 1; k <= 20; ++k) WriteColour(Numbered("DuctJoint%02d", k), JointColours[k - 1]);
  WriteColour("Aperture", form.ComboColorBox_開口.Color);
  try {
    // Until this call the keys set above, and those of SaveFormPlacement, are only in memory.
    Settings->Save(file);
  } catch (const helmcam::Error& e) {
    form.AddLog(std::string("NG : ") + e.what());
  }
}

void Save_Settings_At_Close(TfrmGlimmark3DMain& form) {
  // Without a loaded file the keys go into an empty one, since both calls below use Settings
  // unchecked. The placement has to come first because SaveColourSettings also writes the file.
  if (!Settings) Settings = std::make_unique<vb::IniFile>();
  SaveFormPlacement(form);
  SaveColourSettings(form, SettingsFile());
}

void Button_ResetColorClick(TfrmGlimmark3DMain& form) {
  if (vb::MsgBox(Ui_Text("色をリセットしますか？"), vb::vbOKCancel + vb::vbQuestion, Ui_Text("確認")) != vb::vbOK) return;
  // The table is reset before the boxes are set from it. The settings file keeps the old colours
  // until the close.
  SetDefaultColours();
  ShowColours(form);
  vb::MsgBox(Ui_Text("色をリセットしました。"), vb::vbOKOnly + vb::vbQuestion, Ui_Text("確認"));
}

void Install_Colour_Handlers(TfrmGlimmark3DMain& form) {
  TfrmGlimmark3DMain* f = &form;
  form.ComboColorBox_Viewport_BackColor.Change = [f] {
    f->Viewport3D_Main.Scene.Color = f->ComboColorBox_Viewport_BackColor.Color;
    f->Viewport3D_Main.Repaint();
  };
  form.ComboColorBox_MaterialColor.Change = [f] {
    // ListIndex is negative when nothing is selected; the colour then goes to entry 0, the one
    // ShowColours displays.
    const int k = std::max<int>(0, f->ComboBox_MeterialColor.ListIndex);
    MaterialColours[static_cast<std::size_t>(k)] = f->ComboColorBox_MaterialColor.Color;
    ApplyTexture(*f, *f->LightMaterialSource1, "DuctMaterial%02d.bmp", f->ComboColorBox_MaterialColor.Color);
  };
  form.ComboColorBox_DuctJoint.Change = [f] {
    const int k = std::max<int>(0, f->ComboBox_DuctJoint.ListIndex);
    JointColours[static_cast<std::size_t>(k)] = f->ComboColorBox_DuctJoint.Color;
    ApplyTexture(*f, *f->LightMaterialSource3, "DuctJoint%02d.bmp", f->ComboColorBox_DuctJoint.Color);
  };
  form.ComboColorBox_開口.Change = [f] {
    ApertureColour = f->ComboColorBox_開口.Color;
    ApplyTexture(*f, *f->LightMaterialSource2, "DuctAperture%02d.bmp", f->ComboColorBox_開口.Color);
  };
  form.ComboBox_MeterialColor.Click = [f] {
    const int k = f->ComboBox_MeterialColor.ListIndex;
    // Setting the box raises its Change, which stores the same colour in entry k again and makes
    // it the texture on view. Choosing an entry thus also recolours the duct.
    if (k >= 0 && k < 10) f->ComboColorBox_MaterialColor.Color = MaterialColours[static_cast<std::size_t>(k)];
  };
  form.ComboBox_DuctJoint.Click = [f] {
    const int k = f->ComboBox_DuctJoint.ListIndex;
    if (k >= 0 && k < 20) f->ComboColorBox_DuctJoint.Color = JointColours[static_cast<std::size_t>(k)];
  };
  form.Button_ResetColor.Click = [f] { Button_ResetColorClick(*f); };
}

// Leaves Settings null, as before a first load, so LoadColourSettings has to run again before
// LoadFormPlacement.
void Reset_Viewer_Settings_State() {
  SetDefaultColours();
  Settings.reset();
}

}  // namespace glimmark
