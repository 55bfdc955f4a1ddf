#include "nest/shell/old_setting_convert.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

namespace nest {

namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace mso = main_offset;

// Offsets of the old files' fields.
namespace old_main {
constexpr std::size_t SheetCount = 942;
constexpr std::size_t DeleteOutsideParts = 946;
constexpr std::size_t InterferenceCheck = 948;
constexpr std::size_t YieldByPlateWidth = 952;
}  // namespace old_main
namespace old_machine {
constexpr std::size_t OriginCorner = 12;
constexpr std::size_t TableWidth = 14;
constexpr std::size_t TableHeight = 22;
constexpr std::size_t MachineType = 4476;
constexpr std::size_t PulseRateX = 4478;
constexpr std::size_t PulseRateY = 4486;
constexpr std::size_t NCDataFolderName = 4640;
constexpr std::size_t NestingStandard = 4988;
constexpr std::size_t NestingSameDirection = 4989;
constexpr std::size_t NCNumberingNormal = 5612;
}  // namespace old_machine
// The old sheet table: material m (1 to 6 converted), thickness t (1 to 8), 38 bytes an entry.
constexpr std::size_t OldSheetOffset(int32_t m, int32_t t) {
  return 62 + 630 * static_cast<std::size_t>(m) + 70 * static_cast<std::size_t>(t);
}

struct FieldMap {
  std::size_t old_offset;
  std::size_t new_offset;
};
// Flags copied byte for byte, grouped in the order they are taken over.
constexpr FieldMap kNestingFlags[] = {{4988, 5622}, {4989, 5623}, {4991, 5593}, {4992, 5592}, {4993, 5594}};
constexpr FieldMap kPairingShapes[] = {{4997, 5619}, {5001, 5617}, {5004, 5620}, {5037, 5616}, {5099, 5618}};
constexpr FieldMap kMarkingContents[] = {{5206, 5595}, {5207, 5597}, {5208, 5598}, {5209, 5596}};
constexpr FieldMap kMarkingOrder[] = {{5204, 5602}, {5205, 5603}};
constexpr FieldMap kPrintDirection[] = {{5199, 5604}, {5200, 5605}};
constexpr FieldMap kPrintMethod[] = {{4764, 5607}, {4765, 5608}, {4766, 5609}};
// Doubles taken over as 16-bit whole numbers, truncated toward zero.
constexpr FieldMap kMarkingMoves[] = {{4788, 3108}, {4796, 3110}, {4772, 3112}, {4780, 3114}};
constexpr FieldMap kMovesAfterCut[] = {{4494, 3096}, {4502, 3098}};
constexpr FieldMap kLastCut[] = {{4838, 3100}, {4846, 3104}, {4854, 3102}};

double OldDouble(const std::string& bytes, std::size_t offset) {
  double v = 0;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}
int16_t OldI16(const std::string& bytes, std::size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}
uint8_t OldByte(const std::string& bytes, std::size_t offset) { return static_cast<uint8_t>(bytes[offset]); }

// A Double of the old file as a 16-bit field of the new record: the whole part, toward zero.
uint16_t TruncateToField(double v) {
  const double whole = std::trunc(v);
  if (!(whole >= -32768.0)) return static_cast<uint16_t>(int16_t{-32768});
  if (whole > 65535.0) return 65535;
  return static_cast<uint16_t>(static_cast<int32_t>(whole));
}

void CopyBytes(const std::string& old, RecordImage& record, const FieldMap* map, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) record.SetByte(map[i].new_offset, OldByte(old, map[i].old_offset));
}
void TruncateDoubles(const std::string& old, RecordImage& record, const FieldMap* map, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) record.SetU16(map[i].new_offset, TruncateToField(OldDouble(old, map[i].old_offset)));
}
template <std::size_t N>
void CopyBytes(const std::string& old, RecordImage& record, const FieldMap (&map)[N]) { CopyBytes(old, record, map, N); }
template <std::size_t N>
void TruncateDoubles(const std::string& old, RecordImage& record, const FieldMap (&map)[N]) { TruncateDoubles(old, record, map, N); }

// Reads the whole file when it has exactly `size` bytes.
bool ReadOldFile(const fs::path& path, std::size_t size, std::string& buffer) {
  if (!vb::File_Exists(path)) return true;
  std::string bytes = vb::ReadFileBytes(path);
  if (bytes.size() != size) return true;
  buffer.swap(bytes);
  return false;
}

}  // namespace

TfrmOldSettingConvert::TfrmOldSettingConvert() {
  Caption = "Ver 2の設定取り込み";
  Width = 6600;
  Height = 1800;
  Label_OldSettingFileName.Caption = "Version 2の設定ファイル名";
  Label_OldSettingFileName.Move(120, 120, 6000, 255);
  ButtonedEdit_OldSettingFileName.Text = "NestSetting1.ini";
  ButtonedEdit_OldSettingFileName.Move(120, 420, 5800, 315);
  ButtonedEdit_OldSettingFileNameRightButton.Caption = "...";
  ButtonedEdit_OldSettingFileNameRightButton.Move(5940, 420, 360, 315);
  Load = [this] { TranslateForm(*this); };
  ButtonedEdit_OldSettingFileNameRightButton.Click = [this] { ButtonedEdit_OldSettingFileNameRightButtonClick(); };
}

void TfrmOldSettingConvert::ButtonedEdit_OldSettingFileNameRightButtonClick() {
  const fs::path current = ButtonedEdit_OldSettingFileName.Text.get();
  const auto chosen = vb::OpenFileDialog("", current.parent_path().string(), current.filename().string(),
                                         "設定ファイル|*.ini");
  if (chosen && vb::File_Exists(*chosen)) ButtonedEdit_OldSettingFileName.Text = *chosen;
}

bool TfrmOldSettingConvert::ReadOldMainFile(const fs::path& path) { return ReadOldFile(path, kOldMainFileSize, old_main_); }

bool TfrmOldSettingConvert::ReadOldMachineFile(const fs::path& path) {
  return ReadOldFile(path, kOldMachineFileSize, old_machine_);
}

bool TfrmOldSettingConvert::ConvertAtStart() {
  if (!vb::File_Exists(NestFolder / "NestSetting1.ini") || !vb::File_Exists(NestFolder / "NestSettingMain.ini")) {
    return false;
  }
  const fs::path old_folder = NestFolder / "Old";
  CreateFolder(old_folder);
  std::vector<std::string> names = {"NestMyPanel.ini"};
  for (int i = 1; i <= 9; ++i) names.push_back("NestSetting" + std::to_string(i) + ".ini");
  names.push_back("NestSettingMain.ini");
  for (const std::string& name : names) {
    // The copy of a missing file fails, and the file is skipped.
    if (CopyFileTo(NestFolder / name, old_folder / name)) {
      std::error_code ec;
      fs::remove(NestFolder / name, ec);
    }
  }
  ButtonedEdit_OldSettingFileName.Text = (old_folder / "NestSetting1.ini").string();
  ConvertSettings();
  return true;
}

bool TfrmOldSettingConvert::ConvertSettings() {
  const fs::path machine_file = ButtonedEdit_OldSettingFileName.Text.get();
  if (!AskWordsWarning(1, 2, 145, 0, machine_file.string())) return false;
  const fs::path main_file = machine_file.parent_path() / "NestSettingMain.ini";
  // A file of another size than the old record's is no old settings file: it counts as not found, so
  // nothing is converted from what an earlier read left in the buffers.
  if (ReadOldMainFile(main_file)) {
    WarningWordsBox(1, 2, 3, 0, main_file.string());
    return false;
  }
  if (ReadOldMachineFile(machine_file)) {
    WarningWordsBox(1, 2, 3, 0, machine_file.string());
    return false;
  }
  const std::string& g = old_main_;
  const std::string& m = old_machine_;
  RecordImage& main = MainSetting->Record();
  T_MachineSettingClass& machine = *CurrentMachineSetting;
  RecordImage& rec = machine.Record();

  // Global fields.
  main.SetI16(mso::NestingSheetCount, OldI16(g, old_main::SheetCount));
  main.SetByte(mso::DeleteOutsideParts, OldByte(g, old_main::DeleteOutsideParts));
  main.SetByte(mso::ConfirmTable + 4, OldByte(g, old_main::DeleteOutsideParts));
  main.SetByte(mso::InterferenceCheckOnClose, OldByte(g, old_main::InterferenceCheck));
  const uint8_t by_plate = OldByte(g, old_main::YieldByPlateWidth);
  main.SetByte(mso::YieldByPlateWidth, by_plate);
  main.SetByte(mso::YieldByPartWidth, by_plate == 0 ? 1 : 0);

  // The table, then its origin corner, whose mirror offsets use the new size.
  rec.SetU16(mo::TableWidth, TruncateToField(OldDouble(m, old_machine::TableWidth)));
  rec.SetU16(mo::TableHeight, TruncateToField(OldDouble(m, old_machine::TableHeight)));
  machine.SetAxisDirection(static_cast<uint16_t>(OldI16(m, old_machine::OriginCorner)));

  // Sheets of materials 1 to 6 (the old files knew no スーパーダイマ); their counters stay.
  for (int32_t mat = 1; mat <= 6; ++mat) {
    for (int32_t t = 1; t <= 8; ++t) {
      const std::size_t o = OldSheetOffset(mat, t);
      SheetEntry e = machine.GetSheet(mat, t);
      e.Width = TruncateToField(OldDouble(m, o));
      e.Height = TruncateToField(OldDouble(m, o + 8));
      e.PartsSpace = TruncateToField(OldDouble(m, o + 16));
      e.CutLine = TruncateToField(OldDouble(m, o + 24));
      e.CutSpeed = static_cast<uint16_t>(OldI16(m, o + 32));
      e.ZeroReturn = OldByte(m, o + 36);
      e.LastCut = OldByte(m, o + 37);
      machine.SetSheet(mat, t, e);
    }
  }

  CopyBytes(m, rec, kNestingFlags);
  if (rec.Byte(5622) == 0 && rec.Byte(5623) == 0) rec.SetByte(5622, 1);
  CopyBytes(m, rec, kPairingShapes);
  rec.SetDouble(mo::PulseRateX, OldDouble(m, old_machine::PulseRateX));
  rec.SetDouble(mo::PulseRateY, OldDouble(m, old_machine::PulseRateY));
  const int16_t type = OldI16(m, old_machine::MachineType);
  rec.SetI16(mo::MachineType, type >= 2 ? int16_t{1} : type);
  CopyBytes(m, rec, kMarkingContents);
  TruncateDoubles(m, rec, kMarkingMoves);

  const std::size_t text_end = m.find('\0', old_machine::NCDataFolderName);
  const std::string folder_bytes = m.substr(old_machine::NCDataFolderName, text_end == std::string::npos
                                                                                ? std::string::npos
                                                                                : text_end - old_machine::NCDataFolderName);
  try {
    machine.SetNCDataFolderName(vb::FromCP932(folder_bytes));
  } catch (const vb::RuntimeError&) {
    WarningDetail(machine_file.string(), "NCDataFolderName");  // bytes of no Japanese text: the folder stays
  }
  CopyBytes(m, rec, kMarkingOrder);
  TruncateDoubles(m, rec, kMovesAfterCut);
  TruncateDoubles(m, rec, kLastCut);
  CopyBytes(m, rec, kPrintDirection);
  CopyBytes(m, rec, kPrintMethod);

  rec.SetByte(mo::NCNumberingNormal, 1);
  rec.SetByte(mo::NCNumberingPerFolder, 0);
  InfoWords(1, 2, 146, 0, machine_file.string());
  return true;
}

}  // namespace nest
