// The number-to-text tables of the material, the plate thickness, the seam (joint) kind and the duct
// kind that parts and sheets carry, for lists, labels, captions, NC comments and combo boxes. Only the
// material names change at start (the language file may rename them); the others are fixed.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nest {

// Material names by material index; index 0 (新規, new) is no material, materials are 1..7.
extern std::array<std::string, 8> MaterialNames;
// The UI word that replaces each material name at start.
constexpr std::array<int16_t, 8> MaterialWordNumbers{17, 18, 19, 20, 21, 22, 23, 148};

struct ThicknessName {
  std::string_view code;  // two digits, as lists, combo boxes and names show it
  std::string_view text;  // millimetres, as NC data writes it
};
// By thickness index; index 0 is no thickness (blanks), thicknesses are 1..8.
extern const std::array<ThicknessName, 9> ThicknessNames;

struct JointKindName {
  std::string_view name;
  std::string_view short_name;
};
// By seam (Haze) code.
extern const std::array<JointKindName, 5> JointKindNames;

// By duct kind number, the kind each part header carries.
extern const std::array<std::string_view, 181> ShapeKindNames;

// The texts of materials 1..7 and the codes of thicknesses 1..8, for the combo boxes.
extern std::vector<std::string> MaterialNameList;
extern std::vector<std::string> ThicknessCodeList;

// Lookups by index; an index outside its table gives the empty text.
std::string MaterialName(int32_t index);
std::string ThicknessCode(int32_t index);
std::string ThicknessText(int32_t index);
std::string JointName(int32_t code);
std::string JointShortName(int32_t code);
std::string ShapeKindName(int32_t kind);
// Parts and sheets that keep material and thickness in one number (material x 10 + thickness).
std::string MaterialNameOfCombined(int32_t combined);
std::string ThicknessCodeOfCombined(int32_t combined);

// Gives each material the UI word of its entry of MaterialWordNumbers (`get_word` is the word table's
// lookup), then fills MaterialNameList and ThicknessCodeList from the tables.
void ApplyMaterialWords(const std::function<std::string(int16_t)>& get_word);
// The same from Ruza's UI word table (GetWord), as at start.
void ApplyMaterialWords();
void FillNameLists();

void Reset_Name_Tables_State();

}  // namespace nest
