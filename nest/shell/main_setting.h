// Ruza's program-wide settings: one raw record written byte for byte to MainSetting.ini in NestFolder,
// and the ten machine records it owns (slot 0 the machine dialog's working copy, 1 to 9 the machines).
// One load at start-up and one save at the end cover every settings file of Ruza.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "nest/shell/machine_setting.h"
#include "nest/shell/record_image.h"

namespace nest {

// Offsets of the main record.
namespace main_offset {
constexpr std::size_t CSVSaveFolderName = 2;
constexpr std::size_t OtherNestFolderName = 514;
constexpr std::size_t ReportFolderName = 1026;
constexpr std::size_t DXFFolderName = 1538;
constexpr std::size_t StockDataFolderName = 2050;
constexpr std::size_t DXFPartNumber = 2562;
constexpr std::size_t CommandBarStyle = 2566;
constexpr std::size_t CurrentMachine = 2568;
constexpr std::size_t NewNCDataFolderNo = 2572;
constexpr std::size_t NestingSheetCount = 2574;
constexpr std::size_t MachineNames = 2576;  // 10 slots of 40 UTF-16 code units
constexpr std::size_t ReservedTable = 3376;
constexpr std::size_t NCDataFolderNoStart = 3440;
constexpr std::size_t NCDataFolderNoEnd = 3442;
constexpr std::size_t DXFPenCut = 3444;
constexpr std::size_t DXFPenMarking = 3446;
constexpr std::size_t DXFPenRib = 3448;
constexpr std::size_t DXFPenInnerCut = 3450;
constexpr std::size_t DXFPenPiercing = 3452;
constexpr std::size_t Reserved3454 = 3454;
constexpr std::size_t ConfirmTable = 4240;  // 11 flags, one per action number
constexpr std::size_t SetupRequest = 4251;
constexpr std::size_t ShapeInfoChecked = 4252;
constexpr std::size_t YieldByPartWidth = 4253;
constexpr std::size_t YieldByPlateWidth = 4254;
constexpr std::size_t DeleteOutsideParts = 4255;
constexpr std::size_t InterferenceCheckOnClose = 4256;
constexpr std::size_t SummaryForceComplete = 4257;
constexpr std::size_t CommandToolBarAlign = 4258;
constexpr std::size_t PlaceNoneWhenNotAll = 4259;
constexpr std::size_t KeepPlacedWhenNotAll = 4260;
constexpr std::size_t DXFReadLayers = 4261;
constexpr std::size_t DXFNewRowsManaged = 4262;
constexpr std::size_t DXFReadPens = 4263;
constexpr std::size_t DXFWriteText = 4264;
constexpr std::size_t DXFWritePiercing = 4265;
constexpr std::size_t DXFWriting = 4266;
constexpr std::size_t MicroJointEditChecked = 4268;
constexpr std::size_t MicroJointShowChecked = 4269;
}  // namespace main_offset

constexpr std::size_t kMainRecordSize = 4368;
// The older layout lacked the second half of the reserved table (32 bytes from offset 3408).
constexpr std::size_t kOldMainRecordSize = 4336;
constexpr std::size_t kOldLayoutGapOffset = 3408;
constexpr std::size_t kOldLayoutGapSize = 32;
constexpr int32_t kConfirmActionCount = 11;

class T_MainSettingClass {
 public:
  T_MainSettingClass();
  ~T_MainSettingClass();

  RecordImage& Record() { return record_; }
  const RecordImage& Record() const { return record_; }

  void ClearRecord();
  void SetDefault();
  // Loads the main record, machines 1 to 9 and LaserSetting; true when the main record or a machine
  // record had to be defaulted (the start-up then asks whether to set them up).
  bool LoadFromFile();
  void SaveToFile() const;
  std::filesystem::path GetFileName() const;

  // 1 to 9 select that machine (stored, and CurrentMachineSetting); any other number changes nothing.
  void SelectMachine(uint16_t number);
  T_MachineSettingClass& GetCurrentMachine();
  T_MachineSettingClass& GetWorkMachine();
  T_MachineSettingClass& GetMachine(int32_t number);
  T_MachineSettingClass& GetMachineByText(std::string_view text);

  // The next new NC data folder number: one past the last given out, within the lowest and highest.
  uint16_t NextNCNumber();

  std::string GetCSVSaveFolderName() const;
  void SetCSVSaveFolderName(std::string_view text);
  std::string GetOtherNestFolderName() const;
  void SetOtherNestFolderName(std::string_view text);
  std::string GetReportFolderName() const;
  void SetReportFolderName(std::string_view text);
  // The DXF folder; never chosen, DXF in Ruza's own folder (NestFolder).
  std::string GetDXFFolderName() const;
  void SetDXFFolderName(std::string_view text);
  std::string GetStockDataFolderName() const;
  void SetStockDataFolderName(std::string_view text);
  // True (after a warning) when a CSV save folder was set that no longer exists; it is then emptied.
  bool CheckCSVSaveFolder();

  // The confirmation flag of an action number (0 to 10).
  bool ConfirmFlag(int32_t action) const;

 private:
  RecordImage record_{kMainRecordSize};
  std::array<std::unique_ptr<T_MachineSettingClass>, 10> machines_;
};

extern std::unique_ptr<T_MainSettingClass> MainSetting;

void Reset_Main_Setting_State();

}  // namespace nest
