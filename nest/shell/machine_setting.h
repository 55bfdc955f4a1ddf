// The machine settings of one NC cutting machine and the laser factor table: raw images of fixed
// little-endian records, written byte for byte to MachinSettingNN.ini and LaserSetting.dat in NestFolder.
// Another program (and an older Ruza) reads the same files, so every field stays at its offset.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "nest/shell/record_image.h"

namespace nest {

// Offsets of the machine record.
namespace machine_offset {
constexpr std::size_t OriginCorner = 2;
constexpr std::size_t NCDataFolderName = 4;
constexpr std::size_t NCDataCutCheckFileName = 516;
constexpr std::size_t AWSCSVSaveFolderName = 1028;
constexpr std::size_t TableWidth = 3076;
constexpr std::size_t TableHeight = 3078;
constexpr std::size_t MachineNCNumber = 3080;
constexpr std::size_t Reserved3082 = 3082;
constexpr std::size_t OldNCDataFolderNo = 3084;
constexpr std::size_t MachineType = 3086;
constexpr std::size_t MoveAfterCutX = 3096;
constexpr std::size_t MoveAfterCutY = 3098;
constexpr std::size_t LastCutDistance = 3100;
constexpr std::size_t LastCutLower = 3102;
constexpr std::size_t LastCutUpper = 3104;
constexpr std::size_t ArcDivisionGuide = 3106;
constexpr std::size_t XSign = 3116;
constexpr std::size_t YSign = 3124;
constexpr std::size_t PulseRateX = 3156;
constexpr std::size_t PulseRateY = 3164;
constexpr std::size_t XOriginOffset = 3172;
constexpr std::size_t YOriginOffset = 3180;
constexpr std::size_t SheetTable = 3188;
constexpr std::size_t CutOrderNumberY = 4996;
constexpr std::size_t CutOrderNumberYSet = 4998;
constexpr std::size_t CornerMoveStopCount = 5000;
constexpr std::size_t MicroJointDivideLength = 5002;
constexpr std::size_t MicroJointPitch = 5004;
constexpr std::size_t CircleNoPiercing = 4992;
constexpr std::size_t CircleDot = 4994;
constexpr std::size_t PiercingLineLength = 5008;
constexpr std::size_t PiercingLineCircle = 5016;
constexpr std::size_t PairMirror = 5592;
constexpr std::size_t PairUse = 5593;
constexpr std::size_t XMirrored = 5599;
constexpr std::size_t YMirrored = 5600;
constexpr std::size_t NCNumberingNormal = 5612;
constexpr std::size_t NCNumberingPerFolder = 5613;
// The pairing shapes of the automatic nesting.
constexpr std::size_t PairHopper = 5616;
constexpr std::size_t PairVariableElbow = 5617;
constexpr std::size_t PairRoundElbow = 5618;
constexpr std::size_t PairElbow = 5619;
constexpr std::size_t PairSPipeR = 5620;
constexpr std::size_t NestingStandard = 5622;
constexpr std::size_t NestingSameDirection = 5623;
constexpr std::size_t NestingStanding = 5628;
}  // namespace machine_offset

constexpr std::size_t kMachineRecordSize = 5712;
constexpr std::size_t kLaserRecordSize = 4610;

// The materials and thickness indexes the sheet table gives sheets for: 1 to these.
constexpr int32_t kSheetMaterials = 7;
constexpr int32_t kSheetThicknesses = 8;
// Whether the sheet table has a row for a material and thickness index; a plate of any other gets no sheet.
constexpr bool HasSheetRow(int32_t material, int32_t thickness) {
  return material >= 1 && material <= kSheetMaterials && thickness >= 1 && thickness <= kSheetThicknesses;
}

// One entry of the sheet table: material m (0 to 8), thickness index t (0 to 9).
struct SheetEntry {
  uint16_t Material = 0;
  uint16_t Thickness = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint16_t PartsSpace = 0;
  uint16_t CutLine = 0;
  uint16_t CutSpeed = 0;
  uint16_t NCNumber = 0;      // counter of machine types 1 to 4
  uint8_t ZeroReturn = 0;
  uint8_t LastCut = 0;
  uint16_t OldNCNumber = 0;   // counter of machine type 0
};
constexpr std::size_t SheetEntryOffset(int32_t material, int32_t thickness) {
  return machine_offset::SheetTable + 200 * static_cast<std::size_t>(material) + 20 * static_cast<std::size_t>(thickness);
}

// What the sheet-fit test needs of a part: the material and thickness of its header, its nominal size
// and the extent of its shape.
struct PartFitSize {
  int16_t Material = 0;
  int16_t Thickness = 0;
  double Width = 0;
  double Height = 0;
  double ShapeMinX = 0, ShapeMinY = 0, ShapeMaxX = 0, ShapeMaxY = 0;
};

class T_MachineSettingClass {
 public:
  explicit T_MachineSettingClass(int16_t machine_number) : machine_number_(machine_number) {}

  int16_t MachineNumber() const { return machine_number_; }
  RecordImage& Record() { return record_; }
  const RecordImage& Record() const { return record_; }

  void ClearRecord();
  void SetDefault();
  void SetDefaultSheetTable();
  std::string GetMaterialName(int32_t material) const;
  // True when the file was missing or of another length and the defaults were used.
  bool LoadFromFile();
  void SaveToFile() const;
  std::filesystem::path GetFileName() const;
  void Assign(const T_MachineSettingClass& other);

  SheetEntry SelectSheet(int32_t material, int32_t thickness);
  SheetEntry GetSheet(int32_t material, int32_t thickness) const;
  void SetSheet(int32_t material, int32_t thickness, const SheetEntry& entry);
  void GetSheetSize(int32_t material, int32_t thickness, uint16_t& width, uint16_t& height) const;
  uint16_t GetSheetMargin(int32_t material, int32_t thickness) const;
  bool IsPartFitSheet(const PartFitSize& part) const;
  bool IsLaser() const;
  // Whether a stored machine type (mo::MachineType) is the laser's.
  static bool IsLaserType(int32_t type);
  void SetAxisDirection(uint16_t corner);

  // The NC data folder on this system; a stored folder without a root is taken below AppFolder and
  // stored back so.
  std::string GetNCDataFolderName();
  void SetNCDataFolderName(std::string_view text);
  std::string GetNCDataCutCheckFileName() const;
  void SetNCDataCutCheckFileName(std::string_view text);
  std::string GetAWSCSVSaveFolderName() const;
  void SetAWSCSVSaveFolderName(std::string_view text);
  // True (after a warning) when the NC data folder was missing and "NCData" below AppFolder took its place.
  bool CheckNCDataFolder();
  void ClearTable7x8();

 private:
  int16_t machine_number_;
  RecordImage record_{kMachineRecordSize};
  int32_t current_material_ = 0;
  int32_t current_thickness_ = 0;
};

class T_LaserSettingClass {
 public:
  RecordImage& Record() { return record_; }
  const RecordImage& Record() const { return record_; }
  void SetDefault();
  bool LoadFromFile();
  void SaveToFile() const;
  std::filesystem::path GetFileName() const;
  void Assign(const T_LaserSettingClass& other);

  // The factor of a cut of `length` mm on material `material` (1 to 8; 0 counts as 1) and thickness index
  // `thickness` (1 to 8): the first row of the material's block whose length limit is not below the
  // length; 0 when no row reaches it.
  double GetFactor(int32_t material, int32_t thickness, double length) const;
  static constexpr std::size_t RowOffset(int32_t block, int32_t row) {
    return 2 + 576 * static_cast<std::size_t>(block) + 72 * static_cast<std::size_t>(row);
  }

 private:
  RecordImage record_{kLaserRecordSize};
};

// The machine in use (one of MainSetting's machines), and the laser table.
extern T_MachineSettingClass* CurrentMachineSetting;
extern std::unique_ptr<T_LaserSettingClass> LaserSetting;

void Reset_Machine_Setting_State();

}  // namespace nest
