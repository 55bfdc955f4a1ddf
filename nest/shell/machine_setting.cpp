/*
 * Keeps the settings of a cutting machine and the laser factors as raw byte records and gives
 * typed access to them by offset. The record is the only store for the settings, so a setter
 * changes exactly the bytes that SaveToFile later writes. Loading accepts a file of exactly the
 * record's length and otherwise fills in the defaults, reporting that with true. Sheet data go
 * through SheetEntry values copied out of and into a table inside the record. The axis direction
 * derives its offsets from the table size, so the size has to be stored before SetAxisDirection
 * runs.
 */
#include "nest/shell/machine_setting.h"

#include <cstdio>

#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace nest {

// This pointer owns nothing and is merely set to null on reset, whereas LaserSetting owns its
// table and is destroyed there.
T_MachineSettingClass* CurrentMachineSetting = nullptr;
std::unique_ptr<T_LaserSettingClass> LaserSetting;

namespace {

namespace mo = machine_offset;

// The defaults of the machine record other than the texts, the sheet table and the axis direction.
struct MachineU16Default {
  std::size_t offset;
  int32_t value;  // written as 16 bits (the signed fields hold negative values)
};
constexpr MachineU16Default kMachineU16Defaults[] = {
    {mo::TableWidth, 3600},       {mo::TableHeight, 1830},   {mo::Reserved3082, 1},
    {mo::OldNCDataFolderNo, 1},   {mo::MachineType, 1},      {mo::MoveAfterCutX, 200},
    {mo::LastCutDistance, 5},     {mo::LastCutLower, -15},   {mo::LastCutUpper, 10},
    {mo::ArcDivisionGuide, 1},    {mo::CutOrderNumberY, 20}, {mo::CornerMoveStopCount, 2000},
    {mo::MicroJointDivideLength, 300}, {mo::MicroJointPitch, 250},
};
struct MachineDoubleDefault {
  std::size_t offset;
  double value;
};
constexpr MachineDoubleDefault kMachineDoubleDefaults[] = {
    {mo::PulseRateX, -240.0},
    {mo::PulseRateY, 240.0},
    {mo::PiercingLineLength, 2.5},
    {mo::PiercingLineCircle, 50.0},
};
// The option flags from offset 5592 to 5632, one byte each.
constexpr std::size_t kFlagsOffset = 5592;
// Entry i belongs to offset 5592 + i. Entries 7 and 8 are the two mirror flags at 5599 and 5600;
// they must stay 0 to agree with origin corner 0, because SetDefault writes this table after
// setting the direction.
constexpr uint8_t kMachineFlagDefaults[] = {
    1, 1, 1, 1, 0, 1, 0, 0, 0, 0,  // 5592 - 5601
    0, 1, 1, 0, 0, 1, 0, 0, 1, 0,  // 5602 - 5611
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 5612 - 5621
    1, 0, 0, 0, 1, 0, 1, 0, 1, 0,  // 5622 - 5631
    1,                             // 5632
};
// 5633 - 5592 = 41 flags; a flag added or dropped by mistake would shift those behind it and stops
// the build here.
static_assert(sizeof kMachineFlagDefaults == 5633 - kFlagsOffset);

// Default sheets per material 1 to 7: size, spacing, cut-out, cutting speed per thickness 1 to 8, origin
// return and last cut.
struct SheetDefault {
  uint16_t width, height, space, cut_line;
  uint16_t speed[8];
  uint8_t zero_return, last_cut;
};
constexpr SheetDefault kSheetDefaults[7] = {
    {3600, 1830, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 0, 1},  // 1 亜鉛
    {2400, 1220, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 0, 1},  // 2 SUS
    {2400, 1220, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 0, 1},  // 3 ガルバ
    {2400, 1220, 5, 3, {10, 10, 10, 10, 10, 10, 10, 10}, 0, 0},  // 4 塩ビ
    {910, 1820, 7, 3, {5, 5, 5, 5, 5, 5, 5, 5}, 0, 1},      // 5 ボンデ
    {910, 1820, 7, 3, {5, 5, 5, 5, 5, 5, 5, 5}, 0, 1},      // 6 鋼板
    {3600, 1830, 7, 3, {14, 12, 10, 8, 6, 4, 4, 3}, 0, 1},  // 7 スーパーダイマ
};

// UI words of the material names: 0 新規, then 亜鉛, SUS, ガルバ, 塩ビ, ボンデ, 鋼板, スーパーダイマ.
constexpr int32_t kMaterialWords[8] = {17, 18, 19, 20, 21, 22, 23, 148};

// Reads a whole settings file when it has exactly `size` bytes.
bool ReadRecordFile(const std::filesystem::path& path, std::size_t size, RecordImage& record) {
  if (!vb::File_Exists(path)) return false;
  const std::string bytes = vb::ReadFileBytes(path);
  // A shorter or longer file is refused before the record is touched, since its fields could not
  // be trusted to lie at the expected offsets.
  if (bytes.size() != size) return false;
  record.Assign(bytes);
  return true;
}

}  // namespace

void T_MachineSettingClass::ClearRecord() { record_.Clear(); }

// Clearing comes first because the tables name only the values that differ from zero; a field left
// out would otherwise keep its old content.
void T_MachineSettingClass::SetDefault() {
  ClearRecord();
  SetDefaultSheetTable();
  // The size is stored ahead of SetAxisDirection, which reads it for a mirrored corner. The table
  // below writes the same two numbers again.
  record_.SetU16(mo::TableWidth, 3600);
  record_.SetU16(mo::TableHeight, 1830);
  SetAxisDirection(0);
  // The cast keeps the bits of a negative default: -15 is stored as 65521, and reading the field
  // as signed 16 bits gives -15 again.
  for (const MachineU16Default& d : kMachineU16Defaults) record_.SetU16(d.offset, static_cast<uint16_t>(d.value));
  for (const MachineDoubleDefault& d : kMachineDoubleDefaults) record_.SetDouble(d.offset, d.value);
  for (std::size_t i = 0; i < sizeof kMachineFlagDefaults; ++i) record_.SetByte(kFlagsOffset + i, kMachineFlagDefaults[i]);
  SetNCDataFolderName("C:\\MRX\\Data");
  SetNCDataCutCheckFileName("NCWork.inf");
}

// Fills materials 1 to 7 at thicknesses 1 to 8 and leaves the other entries of the table alone.
// Each entry starts from an empty SheetEntry, so both of its NC counters go back to 0 as well.
void T_MachineSettingClass::SetDefaultSheetTable() {
  for (int32_t m = 1; m <= kSheetMaterials; ++m) {
    const SheetDefault& d = kSheetDefaults[m - 1];
    for (int32_t t = 1; t <= kSheetThicknesses; ++t) {
      SheetEntry e;
      e.Material = static_cast<uint16_t>(m);
      e.Thickness = static_cast<uint16_t>(t);
      e.Width = d.width;
      e.Height = d.height;
      e.PartsSpace = d.space;
      e.CutLine = d.cut_line;
      // The speeds are stored from index 0 and thickness counts from 1: material 1 at thickness 3
      // takes speed[2], which is 10.
      e.CutSpeed = d.speed[t - 1];
      e.ZeroReturn = d.zero_return;
      e.LastCut = d.last_cut;
      SetSheet(m, t, e);
    }
  }
}

std::string T_MachineSettingClass::GetMaterialName(int32_t material) const {
  if (material < 0 || material > 7) return "";
  return GetWord(kMaterialWords[material]);
}

// SetDefault runs last and clears the whole record, so the adjustments before it matter only for a
// record that was read from its file.
bool T_MachineSettingClass::LoadFromFile() {
  const bool defaulted = !ReadRecordFile(GetFileName(), kMachineRecordSize, record_);
  // With both numbering flags off neither way of numbering would be chosen, so the normal one is
  // switched on.
  if (record_.Byte(mo::NCNumberingNormal) == 0 && record_.Byte(mo::NCNumberingPerFolder) == 0) {
    record_.SetByte(mo::NCNumberingNormal, 1);
  }
  // Older records printed the cutting-order numbers 20 high; they move to 16 once.
  if (record_.U16(mo::CutOrderNumberYSet) != 1) {
    record_.SetU16(mo::CutOrderNumberY, 16);
    record_.SetU16(mo::CutOrderNumberYSet, 1);
  }
  if (defaulted) SetDefault();
  return defaulted;
}

void T_MachineSettingClass::SaveToFile() const { vb::Write_File_Whole(GetFileName(), record_.Bytes()); }

// The number is padded to two digits: machine 3 is kept in MachinSetting03.ini.
std::filesystem::path T_MachineSettingClass::GetFileName() const {
  char name[32];
  std::snprintf(name, sizeof name, "MachinSetting%02d.ini", machine_number_);
  return NestFolder / name;
}

// The machine number is not copied. A working copy that takes over another machine's values still
// has its own number and file name.
void T_MachineSettingClass::Assign(const T_MachineSettingClass& other) {
  record_.Assign(other.record_.Bytes());
  current_material_ = other.current_material_;
  current_thickness_ = other.current_thickness_;
}

SheetEntry T_MachineSettingClass::SelectSheet(int32_t material, int32_t thickness) {
  current_material_ = material;
  current_thickness_ = thickness;
  return GetSheet(material, thickness);
}

SheetEntry T_MachineSettingClass::GetSheet(int32_t material, int32_t thickness) const {
  // The table holds materials 0 to 8 and thicknesses 0 to 9; a part's header can carry any code up to
  // 255, whose entry would be other settings or past the record: it has no sheet.
  if (material < 0 || material > 8 || thickness < 0 || thickness > 9) return SheetEntry{};
  // Entries are 20 bytes and a material's block is 200: material 2 at thickness 3 starts at 3188 +
  // 400 + 60 = 3648.
  const std::size_t o = SheetEntryOffset(material, thickness);
  SheetEntry e;
  e.Material = record_.U16(o);
  e.Thickness = record_.U16(o + 2);
  e.Width = record_.U16(o + 4);
  e.Height = record_.U16(o + 6);
  e.PartsSpace = record_.U16(o + 8);
  e.CutLine = record_.U16(o + 10);
  e.CutSpeed = record_.U16(o + 12);
  e.NCNumber = record_.U16(o + 14);
  e.ZeroReturn = record_.Byte(o + 16);
  e.LastCut = record_.Byte(o + 17);
  e.OldNCNumber = record_.U16(o + 18);
  return e;
}

// Mirrors the field order of GetSheet and must change together with it. The indexes are not tested
// here, so the caller keeps material within 0 to 8 and thickness within 0 to 9.
void T_MachineSettingClass::SetSheet(int32_t material, int32_t thickness, const SheetEntry& e) {
  const std::size_t o = SheetEntryOffset(material, thickness);
  record_.SetU16(o, e.Material);
  record_.SetU16(o + 2, e.Thickness);
  record_.SetU16(o + 4, e.Width);
  record_.SetU16(o + 6, e.Height);
  record_.SetU16(o + 8, e.PartsSpace);
  record_.SetU16(o + 10, e.CutLine);
  record_.SetU16(o + 12, e.CutSpeed);
  record_.SetU16(o + 14, e.NCNumber);
  record_.SetByte(o + 16, e.ZeroReturn);
  record_.SetByte(o + 17, e.LastCut);
  record_.SetU16(o + 18, e.OldNCNumber);
}

void T_MachineSettingClass::GetSheetSize(int32_t material, int32_t thickness, uint16_t& width,
                                         uint16_t& height) const {
  const SheetEntry e = GetSheet(material, thickness);
  width = e.Width;
  height = e.Height;
}

uint16_t T_MachineSettingClass::GetSheetMargin(int32_t material, int32_t thickness) const {
  return GetSheet(material, thickness).PartsSpace;
}

// The part may lie either way round, by its nominal size or by its shape, and one fit is enough.
// With spacing 7 a sheet of 2400 x 1220 takes a nominal 2388 x 1208, but a shape of up to 2393 x
// 1213.
bool T_MachineSettingClass::IsPartFitSheet(const PartFitSize& part) const {
  const SheetEntry e = GetSheet(part.Material, part.Thickness);
  const double W = e.Width, H = e.Height, S = e.PartsSpace;
  const double w = part.Width, h = part.Height;
  const double sw = part.ShapeMaxX - part.ShapeMinX, sh = part.ShapeMaxY - part.ShapeMinY;
  // The nominal size needs 5 mm more than the spacing; the shape itself only the spacing.
  return (W >= w + S + 5 && H >= h + S + 5) || (W >= h + S + 5 && H >= w + S + 5) ||
         (W >= sw + S && H >= sh + S) || (W >= sh + S && H >= sw + S);
}

bool T_MachineSettingClass::IsLaserType(int32_t type) { return type == 3; }

bool T_MachineSettingClass::IsLaser() const { return IsLaserType(record_.U16(mo::MachineType)); }

// Corners 1 and 3 mirror y, corners 2 and 3 mirror x. Corner 3 on a table of 3600 x 1830 stores
// both signs as -1 and the offsets 3600 and 1830. The offsets are fixed at this moment, so a later
// change of size needs another call.
void T_MachineSettingClass::SetAxisDirection(uint16_t corner) {
  bool x_mirrored = false, y_mirrored = false;
  switch (corner) {
    case 0: break;
    case 1: y_mirrored = true; break;
    case 2: x_mirrored = true; break;
    case 3: x_mirrored = y_mirrored = true; break;
    // An unknown corner is stored as 0, which keeps the corner field in step with the unmirrored
    // signs and offsets.
    default: corner = 0; break;
  }
  record_.SetU16(mo::OriginCorner, corner);
  record_.SetFlag(mo::XMirrored, x_mirrored);
  record_.SetFlag(mo::YMirrored, y_mirrored);
  record_.SetDouble(mo::XSign, x_mirrored ? -1.0 : 1.0);
  record_.SetDouble(mo::XOriginOffset, x_mirrored ? record_.U16(mo::TableWidth) : 0.0);
  record_.SetDouble(mo::YSign, y_mirrored ? -1.0 : 1.0);
  record_.SetDouble(mo::YOriginOffset, y_mirrored ? record_.U16(mo::TableHeight) : 0.0);
}

std::string T_MachineSettingClass::GetNCDataFolderName() {
  const std::string stored = record_.Text(mo::NCDataFolderName, kTextUnits);
  // This getter can change the record: a folder without a root is completed and written back, so
  // the next call finds a rooted one.
  if (!HasFolderRoot(stored)) {
    std::string full = MapStoredFolder(stored).string();
    SetNCDataFolderName(full);
    return full;
  }
  return MapStoredFolder(stored).string();
}

void T_MachineSettingClass::SetNCDataFolderName(std::string_view text) {
  record_.SetText(mo::NCDataFolderName, kTextUnits, text);
}

std::string T_MachineSettingClass::GetNCDataCutCheckFileName() const {
  return record_.Text(mo::NCDataCutCheckFileName, kTextUnits);
}

void T_MachineSettingClass::SetNCDataCutCheckFileName(std::string_view text) {
  record_.SetText(mo::NCDataCutCheckFileName, kTextUnits, text);
}

std::string T_MachineSettingClass::GetAWSCSVSaveFolderName() const {
  return record_.Text(mo::AWSCSVSaveFolderName, kTextUnits);
}

void T_MachineSettingClass::SetAWSCSVSaveFolderName(std::string_view text) {
  record_.SetText(mo::AWSCSVSaveFolderName, kTextUnits, text);
}

bool T_MachineSettingClass::CheckNCDataFolder() {
  if (vb::Dir_Exists(GetNCDataFolderName())) return false;
  // The replacement is stored before the warning, whose text then shows the full path of the new
  // folder.
  SetNCDataFolderName("NCData");
  WarningWordsBox(93, 6, 133, 0, GetNCDataFolderName());
  return true;
}

// Offset 14 of an entry is NCNumber. The older counter at offset 18 is left for the caller to
// clear.
void T_MachineSettingClass::ClearTable7x8() {
  for (int32_t m = 1; m <= 7; ++m) {
    for (int32_t t = 1; t <= 8; ++t) record_.SetU16(SheetEntryOffset(m, t) + 14, 0);
  }
}

// The limits run 100, 200 up to 700 and then 9999. Factors grow with row and thickness: row 2,
// thickness 3 gives (20 + 3) / 10 = 2.3.
void T_LaserSettingClass::SetDefault() {
  record_.Clear();
  for (int32_t b = 0; b < 8; ++b) {
    for (int32_t r = 0; r < 8; ++r) {
      const std::size_t o = RowOffset(b, r);
      record_.SetDouble(o, r < 7 ? 100.0 * (r + 1) : 9999.0);
      // r + 0.1 ... r + 0.8, each the double nearest its decimal value.
      for (int32_t k = 1; k <= 8; ++k) record_.SetDouble(o + 8 * k, (10.0 * r + k) / 10.0);
    }
  }
}

bool T_LaserSettingClass::LoadFromFile() {
  if (ReadRecordFile(GetFileName(), kLaserRecordSize, record_)) return false;
  SetDefault();
  return true;
}

void T_LaserSettingClass::SaveToFile() const { vb::Write_File_Whole(GetFileName(), record_.Bytes()); }

std::filesystem::path T_LaserSettingClass::GetFileName() const { return NestFolder / "LaserSetting.dat"; }

void T_LaserSettingClass::Assign(const T_LaserSettingClass& other) { record_.Assign(other.record_.Bytes()); }

// The rows must stand in rising order of their limits, as the first one that reaches the length
// wins. With the defaults, a length of 250 stops at row 2 (limit 300), and thickness 4 gives 2.4.
double T_LaserSettingClass::GetFactor(int32_t material, int32_t thickness, double length) const {
  const int32_t block = material <= 0 ? 0 : material - 1;
  for (int32_t r = 0; r < 8; ++r) {
    const std::size_t o = RowOffset(block, r);
    if (record_.Double(o) >= length) return record_.Double(o + 8 * static_cast<std::size_t>(thickness));
  }
  return 0.0;
}

void Reset_Machine_Setting_State() {
  CurrentMachineSetting = nullptr;
  LaserSetting.reset();
}

}  // namespace nest
