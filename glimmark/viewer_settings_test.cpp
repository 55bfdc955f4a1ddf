#include "glimmark/viewer_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "glimmark/glimmark_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/ini_file.h"

namespace glimmark {
namespace {

class ViewerSettingsTest : public GlimmarkTest {
 protected:
  std::filesystem::path Ini() const { return home / "Glimmark3D" / "Glimmark3D.ini"; }
  void WriteIni(const std::string& text) {
    std::filesystem::create_directories(home / "Glimmark3D");
    std::ofstream(Ini()) << text;
  }
  // The colour of the first pixel of a solid bitmap (bottom-up, blue green red).
  static uint32_t BitmapColour(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 57) return 0;
    return 0xFF000000u | (b[56] << 16) | (b[55] << 8) | b[54];
  }
};

TEST_F(ViewerSettingsTest, AFirstRunWithoutSettingsWritesTheDefaultsThePlacementAndTenBitmapsAtClose) {
  TfrmGlimmark3DMain& f = Main();
  EXPECT_FALSE(std::filesystem::exists(Ini()));
  EXPECT_EQ(Settings, nullptr);
  f.Move(120 * kTw, 80 * kTw, 800 * kTw, 700 * kTw);
  vb::Unload(f);
  const vb::IniFile ini = vb::IniFile::Load(Ini());
  // 0xFF000000 = -16777216, 0xFF99D9EA = -6694422, 0xFFC32C2C = -3986388 as signed 32-bit numbers.
  EXPECT_EQ(ini.Get("Color", "Back"), "-16777216");
  for (int k = 1; k <= 10; ++k) {
    char key[16];
    std::snprintf(key, sizeof key, "Material%02d", k);
    EXPECT_EQ(ini.Get("Color", key), "-6694422") << key;
    char bmp[32];
    std::snprintf(bmp, sizeof bmp, "DuctMaterial%02d.bmp", k);
    const auto file = home / "Glimmark3D" / bmp;
    ASSERT_TRUE(std::filesystem::exists(file)) << bmp;
    // 54 bytes of header and 1000 rows of 3000 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 54u + 3000u * 1000u);
    EXPECT_EQ(BitmapColour(file), 0xFF99D9EAu);
  }
  for (int k = 1; k <= 20; ++k) {
    char key[16];
    std::snprintf(key, sizeof key, "DuctJoint%02d", k);
    EXPECT_EQ(ini.Get("Color", key), "-3986388") << key;
  }
  EXPECT_EQ(ini.Get("Color", "Aperture"), "-16777216");
  EXPECT_EQ(ini.Get("frmGlimmark3DMain", "Left"), "120");
  EXPECT_EQ(ini.Get("frmGlimmark3DMain", "Top"), "80");
  EXPECT_EQ(ini.Get("frmGlimmark3DMain", "Width"), "800");
  EXPECT_EQ(ini.Get("frmGlimmark3DMain", "Height"), "700");
  EXPECT_EQ(ini.Get("frmGlimmark3DMain", "State"), "0");
}

TEST_F(ViewerSettingsTest, SavedColoursAndPlacementComeBackAndAMissingOrBadKeyKeepsItsDefault) {
  // Back missing, Material02 no number; Material01 blue, the aperture white, a maximised window.
  WriteIni(
      "[Color]\nMaterial01=-16776961\nMaterial02=abc\nDuctJoint01=-65536\nAperture=-1\n"
      "[frmGlimmark3DMain]\nLeft=10\nTop=20\nWidth=900\nHeight=650\nState=2\n");
  TfrmGlimmark3DMain& f = Main();
  EXPECT_EQ(f.Viewport3D_Main.Scene.Color, 0xFF000000u);
  EXPECT_EQ(f.ComboColorBox_Viewport_BackColor.Color, 0xFF000000u);
  EXPECT_EQ(MaterialColours[0], 0xFF0000FFu);
  EXPECT_EQ(MaterialColours[1], kDefaultMaterialColour);
  EXPECT_EQ(JointColours[0], 0xFFFF0000u);
  EXPECT_EQ(ApertureColour, 0xFFFFFFFFu);
  EXPECT_EQ(f.ComboColorBox_MaterialColor.Color, 0xFF0000FFu);
  // The colour boxes made the textures at once: the *00 bitmaps, each the material's texture.
  const auto folder = home / "Glimmark3D";
  EXPECT_EQ(BitmapColour(folder / "DuctMaterial00.bmp"), 0xFF0000FFu);
  EXPECT_EQ(BitmapColour(folder / "DuctJoint00.bmp"), 0xFFFF0000u);
  EXPECT_EQ(BitmapColour(folder / "DuctAperture00.bmp"), 0xFFFFFFFFu);
  EXPECT_EQ(f.LightMaterialSource1->TextureFile, (folder / "DuctMaterial00.bmp").string());
  EXPECT_EQ(f.LightMaterialSource3->TextureFile, (folder / "DuctJoint00.bmp").string());
  EXPECT_EQ(f.LightMaterialSource2->TextureFile, (folder / "DuctAperture00.bmp").string());
  EXPECT_DOUBLE_EQ(f.Left / kTw, 10);
  EXPECT_DOUBLE_EQ(f.Width / kTw, 900);
  EXPECT_EQ(f.WindowState, 2);

  // A colour change in the settings tab recolours at once.
  f.ComboColorBox_MaterialColor.Color = 0xFF00FF00;
  EXPECT_EQ(MaterialColours[0], 0xFF00FF00u);
  EXPECT_EQ(BitmapColour(folder / "DuctMaterial00.bmp"), 0xFF00FF00u);
  // Choosing another material shows its colour.
  f.ComboBox_MeterialColor.ListIndex = 2;
  EXPECT_EQ(f.ComboColorBox_MaterialColor.Color, kDefaultMaterialColour);
  vb::Unload(f);
  EXPECT_EQ(vb::IniFile::Load(Ini()).Get("frmGlimmark3DMain", "State"), "2");
  EXPECT_EQ(vb::IniFile::Load(Ini()).Get("Color", "Material01"), "-16711936");
}

TEST_F(ViewerSettingsTest, ResetAsksFirstAndCancelChangesNothing) {
  WriteIni("[Color]\nMaterial01=-16776961\nBack=-1\n");
  TfrmGlimmark3DMain& f = Main();
  f.TabControl_Right.UserSelectPage(1);  // the settings tab
  dialogs.Answer(vb::vbCancel, "色をリセットしますか？", "確認");
  f.Button_ResetColor.UserClick();
  EXPECT_EQ(MaterialColours[0], 0xFF0000FFu);
  EXPECT_EQ(f.Viewport3D_Main.Scene.Color, 0xFFFFFFFFu);
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(dialogs.Transcript()[0].buttons, vb::vbOKCancel + vb::vbQuestion);

  dialogs.Answer(vb::vbOK, "色をリセットしますか？", "確認");
  dialogs.Answer(vb::vbOK, "色をリセットしました。", "確認");
  f.Button_ResetColor.UserClick();
  EXPECT_EQ(MaterialColours[0], kDefaultMaterialColour);
  EXPECT_EQ(f.Viewport3D_Main.Scene.Color, 0xFF000000u);
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbOKOnly + vb::vbQuestion);
}

TEST_F(ViewerSettingsTest, SettingsThatCannotBeWrittenAreLoggedAndTheWindowClosesAllTheSame) {
  // A file where the settings folder should be: neither the ini nor a bitmap can be written.
  std::ofstream(home / "Glimmark3D") << "in the way";
  TfrmGlimmark3DMain& f = Main();
  vb::Unload(f);
  EXPECT_FALSE(frmGlimmark3DMain.IsLoaded());
  EXPECT_TRUE(std::filesystem::is_regular_file(home / "Glimmark3D"));
  // The unloaded window is disposed only later: its log still tells of the three textures of the standard
  // colours its first start showed, the ten bitmaps and the file.
  int failures = 0;
  for (const std::string& line : f.LogLines()) failures += line.rfind("NG : ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(failures, 14);
}

}  // namespace
}  // namespace glimmark
