// Where a Torvex program goes, how it is named and numbered, and the files written beside it.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <vector>
#include <filesystem>
#include <system_error>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "platform/files/file_error.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/picture/bmp_file.h"
#include "platform/text/error.h"

namespace nest {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace to = torvex_offset;

TorvexWriterSeams Torvex_Writer_Seams;

void Reset_Torvex_Writer_State() { Torvex_Writer_Seams = {}; }

namespace {

// The letter of a program by thickness index 1 to 8: 1.6 mm shares the letter of 1.2 mm and 2.3 mm that
// of 0.8 mm.
constexpr char kProgramLetters[] = {'A', 'A', 'B', 'C', 'D', 'E', 'F', 'E', 'C'};

// The folder's files that a run writes again whole over the old ones: the clear of a run that stays in
// its folder leaves them, so that a run cut off before it wrote them leaves the old ones. Setup.Ent goes
// with every sheet (WriteSetupEnt), the job line with the run's first sheet (WriteLocation).
constexpr const char* kRewrittenFiles[] = {"Setup.Ent", "Location.txt"};

// Offsets of the sizes in the Setup.Ent image of sheet-table entry [1][i].
constexpr std::size_t SetupEntWidthOffset(int32_t i) { return 256 * static_cast<std::size_t>(i) + 808; }
constexpr std::size_t SetupEntHeightOffset(int32_t i) { return 256 * static_cast<std::size_t>(i) + 812; }

std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  return text.substr(i);
}

std::string Quoted(std::string text) {
  text = Trimmed(std::move(text));
  return "\"" + (text.empty() ? std::string("-") : text) + "\"";
}

// A file the system would not let be written, as the log tells it: its path and the cause, in the
// suite's language ("...Setup.Ent : ディスクに空きがありません").
std::string Failed_File_Detail(const fs::path& path, const vb::FileError& e) {
  return path.string() + " : " + vb::Cause_Text(e);
}

// Starts a program folder anew for a run, keeping the files the run writes again: Setup.Ent, and the job
// line when the run stays in the folder (`same_folder`; a folder the counter moved on to is another
// run's, whose job line goes). The folder is built beside the old one and takes its place when the run
// ends; where it cannot be built, the old folder stays as it is and the run's files replace their
// namesakes in it one by one.
void ClearProgramFolder(const fs::path& folder, bool same_folder) {
  // A folder the run comes back to (its folder numbers wrapped round within the run) already holds
  // programs of this run's sheets, which show them: started again it would lose them.
  if (Run_Folder_Built(folder)) return;
  const std::span<const char* const> kept(kRewrittenFiles, same_folder ? std::size(kRewrittenFiles) : 1);
  std::string why;
  if (Start_Run_Folder(folder, kept, &why)) ErrorWords(93, 5, 2, 0, why);
}

}  // namespace

void ClearSheetCounters(T_MachineSettingClass& machine) {
  RecordImage& m = machine.Record();
  if (m.Flag(to::SingleCounter)) {
    m.SetU16(mo::MachineNCNumber, 0);
    return;
  }
  for (int32_t material = 1; material <= kSheetMaterials; ++material) {
    for (int32_t t = 1; t <= kSheetThicknesses; ++t) m.SetU16(SheetEntryOffset(material, t) + to::EntryNCNumber, 0);
  }
}

char ProgramLetter(int32_t thickness) {
  return thickness >= 1 && thickness <= 8 ? kProgramLetters[thickness] : 'A';
}

int32_t CounterThickness(int32_t thickness) {
  const char letter = ProgramLetter(thickness);
  for (int32_t t = 1; t <= kSheetThicknesses; ++t) {
    if (kProgramLetters[t] == letter) return t;
  }
  return 1;
}

std::size_t T_NCDataBrenmore2Class::CounterField() const { return to::EntryNCNumber; }

std::size_t T_NCDataBrenmore2Class::CounterOffset() const {
  if (MachineSetting->Record().Flag(to::SingleCounter)) return mo::MachineNCNumber;
  // Thicknesses of one letter count on one counter (1.6 mm with 1.2 mm, 2.3 mm with 0.8 mm, a thickness
  // the table lacks with 0.5 mm): two counters of one letter would give the second sheet the first one's
  // name, and its program would replace the first one's. Every material shares the counters of material 1.
  return SheetEntryOffset(1, CounterThickness(Sheet->Thickness)) + CounterField();
}

uint16_t T_NCDataBrenmore2Class::NextNCNumber() {
  RecordImage& m = MachineSetting->Record();
  const std::size_t offset = CounterOffset();
  uint16_t n = static_cast<uint16_t>(m.U16(offset) + 1);
  if (n > kLastNCNumber) n = 1;
  m.SetU16(offset, n);
  return n;
}

const T_DuctSheetDataClass* T_NCDataBrenmore2Class::ProgramNameHolder(const std::string& stem) const {
  if (!Torvex_Writer_Seams.ForEachSheet) return nullptr;
  const fs::path folder = ProgramFolder().lexically_normal();
  const T_DuctSheetDataClass* holder = nullptr;
  Torvex_Writer_Seams.ForEachSheet([&](const T_DuctSheetDataClass& other) {
    if (holder != nullptr || &other == Sheet || !other.IsNCMade()) return;
    std::string name = other.NCDataName;
    if (name.size() > 4 && name.ends_with(".dxf")) name.resize(name.size() - 4);
    if (name != stem) return;
    // One folder number is one folder of temporary copies too, whichever NC data folder it stands in.
    if (other.FolderNumber == Sheet->FolderNumber ||
        fs::path(other.NCProgramPath).parent_path().lexically_normal() == folder) {
      holder = &other;
    }
  });
  return holder;
}

const T_DuctSheetDataClass* T_NCDataBrenmore2Class::ProgramFolderHolder() const {
  if (!Torvex_Writer_Seams.ForEachSheet) return nullptr;
  const fs::path folder = ProgramFolder().lexically_normal();
  const auto in_folder = [&](const std::string& program) {
    return !program.empty() && fs::path(program).parent_path().lexically_normal() == folder;
  };
  const T_DuctSheetDataClass* holder = nullptr;
  Torvex_Writer_Seams.ForEachSheet([&](const T_DuctSheetDataClass& other) {
    if (holder != nullptr || &other == Sheet || !other.IsNCMade()) return;
    if (in_folder(other.NCProgramPath) || in_folder(other.MarkingProgramPath)) holder = &other;
  });
  return holder;
}

bool T_NCDataBrenmore2Class::RefusesFolderInUse() {
  // A folder this run already started holds only this run's programs, which stay (ClearProgramFolder).
  if (!EmptiesProgramFolder() || Run_Folder_Built(ProgramFolder())) return false;
  // The folder numbers come round again (the range wrapped, or the number was set back on the NC file
  // page) to a folder whose programs sheets of an earlier run still show: emptied, those sheets would
  // point at programs gone or replaced by this run's.
  const T_DuctSheetDataClass* holder = ProgramFolderHolder();
  if (holder == nullptr) return false;
  const std::string folder = ProgramFolder().string();
  const std::string text =
      WordsSpaced ? "The NC data folder " + folder + " holds the program of sheet " + holder->GetSheetName() +
                        ", which has NC data: the folder is not emptied and the NC data of sheet " +
                        Sheet->GetSheetName() +
                        " is not made. Release the NC data of that folder's sheets, or change the new NC data "
                        "folder number on the NC file page, first."
                  : "NCデータフォルダー " + folder + " にはNCデータのあるシート " + holder->GetSheetName() +
                        " のプログラムがあるので、フォルダーを空にできず、シート " + Sheet->GetSheetName() +
                        " のNCデータを作成できません。先にそのフォルダーのシートのNCデータを解除するか、"
                        "NCファイルの新NCデータフォルダー番号を変えてください。";
  LogWarning(text);
  WarningBox(text, "");
  FolderInUse = true;
  return true;
}

bool T_NCDataBrenmore2Class::TakeProgramName() {
  RecordImage& m = MachineSetting->Record();
  const std::size_t offset = CounterOffset();
  const uint16_t counter = m.U16(offset);
  const uint16_t sort_number = Sheet->SortNumber;
  const T_DuctSheetDataClass* first_holder = nullptr;
  std::string first_name;
  // A counter started again for a new folder, or one that wrapped, may come to a name a sheet of this
  // folder still shows: its program would replace that sheet's, and both would point at one file.
  for (int32_t tries = 0; tries < kLastNCNumber; ++tries) {
    Sheet->SortNumber = NextNCNumber();
    const std::string stem = T_NCDataBrenmore2Class::ProgramName();
    const T_DuctSheetDataClass* holder = ProgramNameHolder(stem);
    if (holder == nullptr) {
      Sheet->NCDataName = ProgramName();
      return false;
    }
    if (first_holder == nullptr) {
      first_holder = holder;
      first_name = stem;
    }
  }
  m.SetU16(offset, counter);
  Sheet->SortNumber = sort_number;
  const std::string text =
      WordsSpaced ? "The NC program name " + first_name + " and every other number of its letter in folder " +
                        std::to_string(Sheet->FolderNumber) + " are shown by sheets with NC data, " +
                        first_holder->GetSheetName() + " among them: the NC data of sheet " + Sheet->GetSheetName() +
                        " is not made. Release NC data of that folder first."
                  : "NCデータ名 " + first_name + " とその文字のほかの番号は、フォルダー " +
                        std::to_string(Sheet->FolderNumber) + " でNCデータのあるシート（" + first_holder->GetSheetName() +
                        " ほか）が使っているので、シート " + Sheet->GetSheetName() +
                        " のNCデータを作成できません。先にそのフォルダーのNCデータを解除してください。";
  LogWarning(text);
  WarningBox(text, "");
  return true;
}

std::string T_NCDataBrenmore2Class::ProgramName() const {
  return std::string(1, ProgramLetter(Sheet->Thickness)) + std::to_string(Sheet->SortNumber);
}

fs::path T_NCDataBrenmore2Class::ProgramFolder() const {
  return fs::path(MachineSetting->GetNCDataFolderName()) / std::to_string(Sheet->FolderNumber);
}

fs::path T_NCDataBrenmore2Class::NCProgramPath(bool marking) const {
  return ProgramFolder() / (ProgramName() + (marking ? "P" : ""));
}

fs::path T_NCDataBrenmore2Class::TemporaryCopyPath(bool marking) const {
  const fs::path folder = AppFolder / "NCTempSave" / std::to_string(Sheet->FolderNumber);
  ForceFolder(folder, false);
  // While the run builds the program folder beside its old one, the copies are built beside theirs
  // (keeping the copies there) and go in after the program folder: a kill never leaves a copy of a
  // program the program folder does not hold.
  if (Run_Folder_Built(ProgramFolder()) && !Run_Folder_Built(folder)) {
    std::string why;
    if (Start_Run_Folder_Keeping_All(folder, &why)) ErrorWords(93, 5, 2, 0, why);
  }
  return folder / (ProgramName() + (marking ? TemporaryMarkingSuffix() : ""));
}

uint16_t T_NCDataBrenmore2Class::AssignNCNumber(bool advance, bool bind, bool clear) {
  if (advance) {
    const uint16_t n = MainSetting->NextNCNumber();
    if (bind) Sheet->FolderNumber = n;
    // A new folder starts its program numbers again.
    if (MachineSetting->Record().Flag(to::FolderReset)) {
      if (Torvex_Writer_Seams.ClearSheetCounters) {
        Torvex_Writer_Seams.ClearSheetCounters(*MachineSetting);
      } else {
        ClearSheetCounters(*MachineSetting);
      }
    }
  }
  if (bind) {
    ForceFolder(ProgramFolder(), false);
    if (clear) StartProgramFolder(!advance);
  }
  return Sheet->FolderNumber;
}

void T_NCDataBrenmore2Class::StartProgramFolder(bool same_folder) { ClearProgramFolder(ProgramFolder(), same_folder); }

bool T_NCDataBrenmore2Class::SaveNCLines(const fs::path& path) {
  // A folder this run builds anew takes the file until the run puts the folder in place.
  const fs::path at = Written_At(path);
  std::error_code ec;
  bool failed = !fs::is_directory(at.parent_path(), ec);
  std::string detail = path.string();
  if (!failed) {
    // A program left read-only at the machine is replaced all the same.
    if (fs::exists(at, ec)) fs::permissions(at, fs::perms::owner_write, fs::perm_options::add, ec);
    std::string text;
    for (const std::string& line : NCLines) text += line + "\r\n";
    try {
      vb::WriteTextFile(at, text, vb::TextEncoding::CP932);
    } catch (const vb::FileError& e) {
      failed = true;
      detail = Failed_File_Detail(path, e);
    } catch (const helmcam::Error&) {
      failed = true;
    }
  }
  if (failed) {
    ErrorWords(93, 5, 2, 0, detail);
    return true;
  }
  if (LeavesProgramsReadOnly()) {
    fs::permissions(at, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
  }
  LogWords(93, 2, 11, 0, path.string());
  return false;
}

T_NCDataBrenmore2Class::SetupEntFound T_NCDataBrenmore2Class::LoadSetupEnt() {
  const fs::path path = AppFolder / "Setup.Ent";
  // Read at every run, not once: what the image held before is no longer the shop's file.
  SetupEntLoaded = false;
  std::fill(SetupEnt.begin(), SetupEnt.end(), uint8_t{0});
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (!WritesDefaultSetupEnt) return SetupEntFound::Missing;
    // Ruza's own image is all zeros; a shop that has its controller's file puts it in the home folder.
    try {
      vb::WriteFileBytes(path, std::string(kSetupEntSize, '\0'));
    } catch (const helmcam::Error&) {
      return SetupEntFound::Unreadable;
    }
  }
  const auto size = fs::file_size(path, ec);
  if (ec || size > kSetupEntSize) return SetupEntFound::Unreadable;
  // An empty file (a copy cut off, a file made by touch) holds nothing of the controller: taken, the image
  // would be all zeros, the very made-up image a writer without one of its own must not send.
  if (size == 0 && !WritesDefaultSetupEnt) return SetupEntFound::Empty;
  try {
    const std::string bytes = vb::ReadFileBytes(path);
    if (bytes.size() > kSetupEntSize) return SetupEntFound::Unreadable;
    std::copy(bytes.begin(), bytes.end(), SetupEnt.begin());
    SetupEntLoaded = true;
    return SetupEntFound::Loaded;
  } catch (const helmcam::Error&) {
    return SetupEntFound::Unreadable;
  }
}

T_NCDataMachineClass::Refusal T_NCDataBrenmore2Class::PrepareRun() {
  const SetupEntFound found = LoadSetupEnt();
  if (found == SetupEntFound::Loaded) return {};
  const fs::path path = AppFolder / "Setup.Ent";
  const std::string folder = AppFolder.string();
  // A controller run on a parameter image nobody defined could move the head anywhere: no program is
  // written without the shop's own file, and the shop learns where to put it before the run, not once
  // a sheet.
  if (found == SetupEntFound::Missing) {
    if (WordsSpaced) {
      return {"Setup.Ent, the NC controller's own parameter file, is missing: no NC data is made. Copy the Setup.Ent "
              "of the machine's controller into the folder " + folder + " and make the NC data again.",
              path.string()};
    }
    return {"NC制御装置のパラメータファイル Setup.Ent がないので、NCデータを作成できません。機械の制御装置の Setup.Ent を"
            "フォルダー " + folder + " にコピーしてから、もう一度NCデータを作成してください。",
            path.string()};
  }
  if (found == SetupEntFound::Empty) {
    if (WordsSpaced) {
      return {"Setup.Ent, the NC controller's own parameter file, is empty (0 bytes): no NC data is made. Copy the "
              "Setup.Ent of the machine's controller into the folder " + folder + " and make the NC data again.",
              path.string()};
    }
    return {"NC制御装置のパラメータファイル Setup.Ent が空（0 バイト）なので、NCデータを作成できません。機械の制御装置の "
            "Setup.Ent をフォルダー " + folder + " にコピーしてから、もう一度NCデータを作成してください。",
            path.string()};
  }
  if (WordsSpaced) {
    return {"Setup.Ent, the NC controller's own parameter file, cannot be read or is larger than 3,840 bytes: no NC "
            "data is made. Put the Setup.Ent of the machine's controller into the folder " + folder + " in its place.",
            path.string()};
  }
  return {"NC制御装置のパラメータファイル Setup.Ent が読めないか 3,840 バイトを超えているので、NCデータを作成できません。"
          "機械の制御装置の Setup.Ent をフォルダー " + folder + " に置き直してください。",
          path.string()};
}

bool T_NCDataBrenmore2Class::WriteSetupEnt(const fs::path& folder) {
  const fs::path path = folder / "Setup.Ent";
  for (int32_t i = 1; i <= 5; ++i) {
    const SheetEntry entry = MachineSetting->GetSheet(1, i);
    const auto width = vb::IeeeToMbf(static_cast<float>(entry.Width));
    const auto height = vb::IeeeToMbf(static_cast<float>(entry.Height));
    std::copy(width.begin(), width.end(), SetupEnt.begin() + static_cast<std::ptrdiff_t>(SetupEntWidthOffset(i)));
    std::copy(height.begin(), height.end(), SetupEnt.begin() + static_cast<std::ptrdiff_t>(SetupEntHeightOffset(i)));
  }
  try {
    vb::WriteFileBytes(Written_At(path), std::string(SetupEnt.begin(), SetupEnt.end()));
  } catch (const vb::FileError& e) {
    ErrorWords(2, 92, 0, 0, Failed_File_Detail(path, e));
    return true;
  }
  return false;
}

std::string T_NCDataBrenmore2Class::InformationLine() const {
  const RecordImage& m = MachineSetting->Record();
  const int32_t values[] = {Sheet->FolderNumber,     m.U16(mo::MachineNCNumber), MachineSetting->MachineNumber(),
                            Sheet->Width,            Sheet->Height,              Sheet->UsedWidth,
                            Sheet->UsedHeight,       Sheet->GetMaterialThicknessID(), Sheet->PartsCount,
                            Sheet->LastCut,          Sheet->ZeroReturn,          m.U16(mo::OriginCorner),
                            MachineType};
  std::string line = "(";
  for (const int32_t v : values) {
    char field[16];
    std::snprintf(field, sizeof field, "%4d,", v);
    line += field;
  }
  return line + Sheet->GetMaterialName() + "," + Sheet->GetThicknessName2() + ",)";
}

std::string T_NCDataBrenmore2Class::LocationLine() const {
  T_ShapeDataClass& store = *Sheet->Store;
  return Quoted(store.GetFirst物件NO()) + "," + Quoted(store.GetFirstGenbaName()) + "," +
         LogDateTimeText(LogClock()) + "," + Quoted(store.GetFirst伝票NO()) + "," + Quoted(store.GetFirst客先名()) +
         "," + Quoted(store.GetFirst発注者());
}

void T_NCDataBrenmore2Class::WriteLocation(bool first_of_run) {
  NCLines.clear();
  NCLines.push_back(LocationLine());
  const fs::path path = ProgramFolder() / "Location.txt";
  // The job line names the run that filled the folder: its first sheet writes it anew over the one an
  // earlier run left (the folder's clear keeps it until then), later sheets leave it as the first wrote it.
  if (first_of_run) SaveNCLines(path);
}

bool T_NCDataBrenmore2Class::SaveProgram(bool marking) {
  const fs::path path = NCProgramPath(marking);
  if (SaveNCLines(path)) return true;
  if (marking) {
    Sheet->MarkingProgramPath = path.string();
  } else {
    Sheet->NCProgramPath = path.string();
  }
  const fs::path picture = path.string() + ".bmp";
  try {
    vb::WriteBmp(PictureBitmap, Written_At(picture));
  } catch (const vb::FileError& e) {
    // The picture only helps the operator find the program; the program itself stands.
    ErrorWords(93, 5, 2, 0, Failed_File_Detail(picture, e));
  } catch (const helmcam::Error&) {
    ErrorWords(93, 5, 2, 0, picture.string());
  }
  return SaveNCLines(TemporaryCopyPath(marking));
}

}  // namespace nest
