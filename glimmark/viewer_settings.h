// The viewer's colours and window placement: the colour table, the settings file Glimmark3D.ini in the
// settings folder, and the solid-colour texture bitmaps the duct body, the flange joints and the openings
// are drawn with.
#pragma once
#include <array>
#include <filesystem>
#include <memory>

#include "platform/files/ini_file.h"
#include "platform/scene3d/scene.h"

namespace glimmark {

class TfrmGlimmark3DMain;

// The materials of the material list and the joint methods of the joint list, in list order; entry k
// (from 1) has the colour keys "Material%02d" and "DuctJoint%02d".
inline constexpr std::array<const char*, 10> kMaterialNames = {
    "亜鉛", "ガルバ", "SUS304", "塩ﾋﾞ片面", "塩ﾋﾞ両面", "鋼板", "ボンデ", "SUS430", "ｽｰﾊﾟｰﾀﾞｲﾏ", "SS"};
inline constexpr std::array<const char*, 20> kJointNames = {
    "共板", "FG", "相FG", "共板FG", "内FG", "内共板", "切放", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "内ﾋｮｯﾄｺ",
    "内曲げ", "外曲げ", "ｸﾞﾙ巻き", "ﾒｯﾂ", "ﾊｾﾞ抜き", "差込S", "差込W", "ﾐﾐ付共板", "KD共板", "KDFG"};

inline constexpr scene3d::Argb kDefaultBackColour = 0xFF000000;      // opaque black
inline constexpr scene3d::Argb kDefaultMaterialColour = 0xFF99D9EA;  // light blue
inline constexpr scene3d::Argb kDefaultJointColour = 0xFFC32C2C;     // dark red
inline constexpr scene3d::Argb kDefaultApertureColour = 0xFF000000;  // opaque black

// The colour table.
extern scene3d::Argb BackColour;
extern std::array<scene3d::Argb, 10> MaterialColours;
extern std::array<scene3d::Argb, 20> JointColours;
extern scene3d::Argb ApertureColour;
// The settings file in memory: made at start when the file exists, else at the first close.
extern std::unique_ptr<vb::IniFile> Settings;

// SettingsFolder / "Glimmark3D.ini".
std::filesystem::path SettingsFile();
void SetDefaultColours();
void LoadColourSettings(TfrmGlimmark3DMain& form, const std::filesystem::path& file);
void ShowColours(TfrmGlimmark3DMain& form);
void LoadFormPlacement(TfrmGlimmark3DMain& form);
void SaveFormPlacement(TfrmGlimmark3DMain& form);
// The colour keys and the ten material bitmaps, then the file. A bitmap or a file that cannot be
// written is logged; the rest is still written.
void SaveColourSettings(TfrmGlimmark3DMain& form, const std::filesystem::path& file);
// What the close writes: the placement and the colours, every failure logged, never stopping the close.
void Save_Settings_At_Close(TfrmGlimmark3DMain& form);
// The colour boxes' and lists' handlers and the reset button.
void Install_Colour_Handlers(TfrmGlimmark3DMain& form);
void Button_ResetColorClick(TfrmGlimmark3DMain& form);

void Reset_Viewer_Settings_State();

}  // namespace glimmark
