/*
 * Keeps the main settings in a fixed-offset record and owns ten machine records. The named
 * accessors are thin views on that record, so a change stays in memory until SaveToFile writes the
 * whole image. LoadFromFile fills the record from disk or from the default tables, loads machines
 * 1 to 9, and then selects machine 1. The selection lives in two places, the record and the global
 * CurrentMachineSetting, and SelectMachine sets both. NestFolder has to be set before loading or
 * saving, because the file path is built from it on each call.
 */
#include "nest/shell/main_setting.h"

#include <cstdio>

#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace nest {

std::unique_ptr<T_MainSettingClass> MainSetting;

namespace {

namespace mso = main_offset;

// Default for a 16-bit field, addressed by byte offset. Neighbouring entries therefore lie 2
// apart, as the three from Reserved3454 do.
struct MainU16Default {
  std::size_t offset;
  uint16_t value;
};
constexpr MainU16Default kMainU16Defaults[] = {
    {mso::CommandBarStyle, 2},    {mso::NewNCDataFolderNo, 1},   {mso::NestingSheetCount, 15},
    {mso::NCDataFolderNoStart, 1}, {mso::NCDataFolderNoEnd, 988}, {mso::DXFPenCut, 1},
    {mso::DXFPenMarking, 2},      {mso::DXFPenRib, 3},           {mso::DXFPenInnerCut, 4},
    {mso::DXFPenPiercing, 5},     {mso::Reserved3454, 1},        {mso::Reserved3454 + 2, 2},
    {mso::Reserved3454 + 4, 3},
};
// Asks before everything but automatic nesting and the two summary actions.
constexpr uint8_t kConfirmDefaults[kConfirmActionCount] = {1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
struct MainByteDefault {
  std::size_t offset;
  uint8_t value;
};
constexpr MainByteDefault kMainByteDefaults[] = {
    {mso::YieldByPlateWidth, 1},   {mso::DeleteOutsideParts, 1},  {mso::InterferenceCheckOnClose, 1},
    {mso::SummaryForceComplete, 1}, {mso::CommandToolBarAlign, 4}, {mso::PlaceNoneWhenNotAll, 1},
    {mso::DXFWriteText, 1},
};
constexpr int32_t kMachineNameUnits = 40;
constexpr std::string_view kDefaultStockFolder = "StockData";

}  // namespace

T_MainSettingClass::T_MainSettingClass() {
  for (int16_t i = 0; i < 10; ++i) machines_[static_cast<std::size_t>(i)] = std::make_unique<T_MachineSettingClass>(i);
}

T_MainSettingClass::~T_MainSettingClass() {
  // CurrentMachineSetting is a plain pointer into machines_, so it is cleared before the machines
  // are destroyed. A pointer to a machine of another instance is left alone.
  for (const auto& m : machines_) {
    if (CurrentMachineSetting == m.get()) CurrentMachineSetting = nullptr;
  }
}

void T_MainSettingClass::ClearRecord() { record_.Clear(); }

// Clears first, so that fields absent from the default tables keep no old value. The current
// machine is one of these; LoadFromFile sets it afterwards through SelectMachine.
void T_MainSettingClass::SetDefault() {
  ClearRecord();
  SetCSVSaveFolderName("");
  SetOtherNestFolderName("");
  SetReportFolderName("");
  SetDXFFolderName("");
  SetStockDataFolderName(kDefaultStockFolder);
  for (const MainU16Default& d : kMainU16Defaults) record_.SetU16(d.offset, d.value);
  for (int32_t i = 0; i < 10; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", i);
    // A slot takes 80 bytes, 40 code units of 2 bytes each. Slot 3, for example, starts at 2576 +
    // 240 = 2816 and gets the name "03".
    record_.SetText(mso::MachineNames + 80 * static_cast<std::size_t>(i), kMachineNameUnits, name);
  }
  for (int32_t a = 0; a < kConfirmActionCount; ++a) record_.SetByte(mso::ConfirmTable + a, kConfirmDefaults[a]);
  for (const MainByteDefault& d : kMainByteDefaults) record_.SetByte(d.offset, d.value);
}

bool T_MainSettingClass::LoadFromFile() {
  bool defaulted = true;
  const std::filesystem::path path = GetFileName();
  if (vb::File_Exists(path)) {
    const std::string bytes = vb::ReadFileBytes(path);
    // The size alone tells the layouts apart. A file of any other length is handled like a missing
    // one and leads to the defaults.
    if (bytes.size() == kMainRecordSize) {
      record_.Assign(bytes);
      defaulted = false;
    } else if (bytes.size() == kOldMainRecordSize) {
      // The older layout: the same fields, without the second half of the reserved table.
      record_.Put(0, std::string_view(bytes).substr(0, kOldLayoutGapOffset));
      record_.Put(kOldLayoutGapOffset, std::string(kOldLayoutGapSize, '\0'));
      // The remaining 4336 - 3408 = 928 bytes move up by 32 to offset 3440, where
      // NCDataFolderNoStart is expected, and end exactly at 4368.
      record_.Put(kOldLayoutGapOffset + kOldLayoutGapSize, std::string_view(bytes).substr(kOldLayoutGapOffset));
      defaulted = false;
    }
  }
  if (defaulted) SetDefault();
  for (int32_t m = 1; m <= 9; ++m) {
    // Each machine is loaded even when an earlier one was defaulted; the result only accumulates.
    // Slot 0 is neither loaded nor saved.
    if (GetMachine(m).LoadFromFile()) defaulted = true;
  }
  // Replaces whatever machine number the file held, so a session starts on machine 1.
  SelectMachine(1);
  if (LaserSetting) LaserSetting->LoadFromFile();
  if (GetStockDataFolderName().empty()) SetStockDataFolderName(kDefaultStockFolder);
  return defaulted;
}

void T_MainSettingClass::SaveToFile() const {
  // Writes the record in the current layout, so a file read in the older one is converted by the
  // next save.
  vb::Write_File_Whole(GetFileName(), record_.Bytes());
  for (int32_t m = 1; m <= 9; ++m) machines_[static_cast<std::size_t>(m)]->SaveToFile();
  if (LaserSetting) LaserSetting->SaveToFile();
}

std::filesystem::path T_MainSettingClass::GetFileName() const { return NestFolder / "MainSetting.ini"; }

void T_MainSettingClass::SelectMachine(uint16_t number) {
  if (number < 1 || number > 9) return;
  record_.SetU16(mso::CurrentMachine, number);
  CurrentMachineSetting = machines_[number].get();
}

T_MachineSettingClass& T_MainSettingClass::GetCurrentMachine() { return GetMachine(record_.U16(mso::CurrentMachine)); }

T_MachineSettingClass& T_MainSettingClass::GetWorkMachine() { return *machines_[0]; }

T_MachineSettingClass& T_MainSettingClass::GetMachine(int32_t number) {
  // at() throws std::out_of_range for numbers above 9, and for negative ones too, since the cast
  // makes them huge. 0 is accepted and gives the working copy.
  return *machines_.at(static_cast<std::size_t>(number));
}

T_MachineSettingClass& T_MainSettingClass::GetMachineByText(std::string_view text) {
  return GetMachine(vb::CInt(text));
}

// Stores the number it returns, so each call uses one up. With the default range 1 to 988, 1 is
// followed by 2, and 988 gives 989, which wraps to 1.
uint16_t T_MainSettingClass::NextNCNumber() {
  uint16_t n = static_cast<uint16_t>(record_.U16(mso::NewNCDataFolderNo) + 1);
  const uint16_t lowest = record_.U16(mso::NCDataFolderNoStart);
  const uint16_t highest = record_.U16(mso::NCDataFolderNoEnd);
  if (n < lowest) n = lowest;
  if (n > highest) n = lowest;
  record_.SetU16(mso::NewNCDataFolderNo, n);
  return n;
}

std::string T_MainSettingClass::GetCSVSaveFolderName() const { return record_.Text(mso::CSVSaveFolderName, kTextUnits); }
void T_MainSettingClass::SetCSVSaveFolderName(std::string_view text) {
  record_.SetText(mso::CSVSaveFolderName, kTextUnits, text);
}
std::string T_MainSettingClass::GetOtherNestFolderName() const {
  return record_.Text(mso::OtherNestFolderName, kTextUnits);
}
void T_MainSettingClass::SetOtherNestFolderName(std::string_view text) {
  record_.SetText(mso::OtherNestFolderName, kTextUnits, text);
}
std::string T_MainSettingClass::GetReportFolderName() const { return record_.Text(mso::ReportFolderName, kTextUnits); }
void T_MainSettingClass::SetReportFolderName(std::string_view text) {
  record_.SetText(mso::ReportFolderName, kTextUnits, text);
}
std::string T_MainSettingClass::GetDXFFolderName() const {
  // A folder never chosen is DXF in Ruza's own folder, so that a new installation writes its DXF files.
  std::string stored = record_.Text(mso::DXFFolderName, kTextUnits);
  // The fallback is worked out on reading and not stored, so the record stays empty and the result
  // follows NestFolder.
  if (!stored.empty() || NestFolder.empty()) return stored;
  return (NestFolder / "DXF").string();
}
void T_MainSettingClass::SetDXFFolderName(std::string_view text) { record_.SetText(mso::DXFFolderName, kTextUnits, text); }
std::string T_MainSettingClass::GetStockDataFolderName() const {
  return record_.Text(mso::StockDataFolderName, kTextUnits);
}
void T_MainSettingClass::SetStockDataFolderName(std::string_view text) {
  record_.SetText(mso::StockDataFolderName, kTextUnits, text);
}

bool T_MainSettingClass::CheckCSVSaveFolder() {
  const std::string folder = GetCSVSaveFolderName();
  if (folder.empty()) return false;
  if (vb::Dir_Exists(MapStoredFolder(folder))) return false;
  SetCSVSaveFolderName("");
  WarningWordsBox(130, 6, 133, 0, GetCSVSaveFolderName());
  return true;
}

bool T_MainSettingClass::ConfirmFlag(int32_t action) const {
  // An unknown action counts as needing no question. Without the check, action 11 would read
  // offset 4251, which is SetupRequest.
  if (action < 0 || action >= kConfirmActionCount) return false;
  return record_.Flag(mso::ConfirmTable + static_cast<std::size_t>(action));
}

// Destroying the object also clears CurrentMachineSetting if it points to one of its machines.
void Reset_Main_Setting_State() { MainSetting.reset(); }

}  // namespace nest
