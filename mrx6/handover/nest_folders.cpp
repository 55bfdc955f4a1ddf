#include "mrx6/handover/nest_folders.h"

#include <system_error>

#include "formats/job_schema.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t NestFolderNo = 0;
std::string NestPath_Text;
std::string DBAddress_Text;
std::function<void(const std::filesystem::path&, const std::filesystem::path&)> NestData_Copy_Check;

namespace {

constexpr int16_t Zaisitu_Nest = 10;

std::filesystem::path FolderNo_Path() { return NestData_Root() / "FolderNo.dat"; }

// The ANSI form of a text for the hand-over files; a character outside CP932 keeps the text in UTF-8.
std::string Ansi_Bytes(const std::string& text) {
  try {
    return vb::ToCP932(text);
  } catch (const vb::RuntimeError&) {
    return text;
  }
}

// The folder NestPath.dat names now, read as Ruza reads it (the first line, CP932 or UTF-8), or empty
// when it names none.
std::filesystem::path Named_Folder() {
  const std::filesystem::path file = vb::HomeFolder() / formats::NestPath_File_Name;
  if (!vb::File_Exists(file)) return {};
  std::string text;
  try {
    text = vb::ReadFileBytes(file);
    text = vb::FromCP932(text);
  } catch (const vb::RuntimeError&) {
    // a path this system wrote in UTF-8 stays as it is; an unreadable file names nothing
  }
  text = text.substr(0, text.find_first_of("\r\n"));
  while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text.empty() ? std::filesystem::path() : std::filesystem::path(text).lexically_normal();
}

bool Is_Named(const std::filesystem::path& folder, const std::filesystem::path& named) {
  return !named.empty() && folder.lexically_normal() == named;
}

// Set when the number wrapped in 通常NEST: the old folders go once NestPath.dat names the new one.
bool Old_Folders_Pending = false;

// The note that a wrap's old folders are still to go, with the number of the folder that stays (two
// bytes, as FolderNo.dat): written before the wrap touches a folder, removed once they are gone, so that a
// hand-over cut off after the wrap has them removed at MRX6's next start.
std::filesystem::path Old_Folders_Note() { return NestData_Root() / "OldFolders.dat"; }

// Removes the old hand-over folders but `keep` and the one NestPath.dat names; a folder that will not go
// is passed over. The note goes last.
void Remove_Old_Folders(int16_t keep) {
  const std::filesystem::path named = Named_Folder();
  for (int n = 1; n <= NestFolder_Limit; ++n) {
    if (n == keep) continue;
    const std::filesystem::path folder = NestData_Root() / std::to_string(n);
    if (Is_Named(folder, named)) continue;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::error_code ignored;
  if (std::filesystem::remove(Old_Folders_Note(), ignored)) vb::Sync_Folder(NestData_Root());
}

// The note of the folder a hand-over is filling (two bytes, as FolderNo.dat): written before the folder is
// made, removed once NestPath.dat names it or the failed folder is gone. A hand-over killed in between
// leaves the note, and the next hand-over or start removes that half-filled folder, which Ruza never read.
std::filesystem::path Making_Note() { return NestData_Root() / "Making.dat"; }

int16_t Note_Number(const std::filesystem::path& note) {
  const std::string bytes = vb::ReadFileBytes(note);
  return bytes.size() < 2 ? 0
                          : static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
}

void Remove_Making_Note() {
  std::error_code ignored;
  if (std::filesystem::remove(Making_Note(), ignored)) vb::Sync_Folder(NestData_Root());
}

// The folder a killed hand-over was filling goes, unless NestPath.dat names it (the kill came after the
// hand-over was whole); then the note.
void Cut_Off_Folder_Finish() {
  if (!vb::File_Exists(Making_Note())) return;
  const int16_t n = Note_Number(Making_Note());
  if (n >= 1 && n <= NestFolder_Limit) {
    const std::filesystem::path folder = NestData_Root() / std::to_string(n);
    if (!Is_Named(folder, Named_Folder())) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
  Remove_Making_Note();
}

std::string Two_Bytes(int16_t number) {
  const auto value = static_cast<uint16_t>(number);
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

bool Told_In_English() { return UI_Language == "英語"; }

// A hand-over that failed takes its half-filled folder with it: the folder NestPath.dat names (the last
// whole one, or one a 材質NEST run reuses) stays.
void Remove_Failed_Folder() {
  if (NestPath_Text.empty()) return;
  const std::filesystem::path folder(NestPath_Text);
  if (Is_Named(folder, Named_Folder())) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  vb::Sync_Folder(NestData_Root());
}

std::filesystem::path Copy_Source(const Handover_Copy_Row& row) {
  if (row.from == Handover_Source::Program) return vb::HomeFolder() / std::string(row.source);
  std::string name(row.source);
  if (name.empty()) {
    if (Nest_Target == "NEST") name = formats::Handover_File_Name(formats::Handover_File::種類);
    else if (Nest_Target == "CAD") name = formats::Handover_File_Name(formats::Handover_File::種類CAD);
    else return {};
  }
  return std::filesystem::path(Nest_Folder) / name;
}

}  // namespace

std::filesystem::path NestData_Root() { return vb::HomeFolder() / "NESTData"; }

void NestData_Clear() {
  // An empty work folder names no folder: nothing of the process's current folder is touched.
  if (!Nest_Folder.empty()) {
    for (std::string_view name : Handover_File_Names) {
      std::error_code ignored;  // a missing or locked file is passed over
      std::filesystem::remove(std::filesystem::path(Nest_Folder) / std::string(name), ignored);
    }
  }
  Tenkai_Item_Seq = 1;
  Part_Serial = 1;
}

void NestFolderNo_File(int16_t mode) {
  const std::filesystem::path file = FolderNo_Path();
  if (mode == 0) {
    if (!vb::File_Exists(file)) return;
    std::string bytes;
    try {
      bytes = vb::ReadFileBytes(file);
    } catch (const vb::FileError&) {
      return;  // an unreadable counter leaves the number in memory
    }
    if (bytes.size() < 2) return;
    const auto value = static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
    // A number no hand-over can have written counts as none, so the next folder is 1 and never 0 or less.
    NestFolderNo = (value >= 1 && value <= NestFolder_Limit) ? value : 0;
  } else if (mode == 1) {
    vb::Write_File_Whole(file, Two_Bytes(NestFolderNo));
  }
}

void NestFolderNo_Next() {
  const std::filesystem::path root = NestData_Root();
  if (vb::Dir_Exists(root)) {
    NestFolderNo_File(0);
    NestFolderNo = static_cast<int16_t>(NestFolderNo + 1);
    if (NestFolderNo > NestFolder_Limit) {
      NestFolderNo = 1;
      if (Nest_Mode != Zaisitu_Nest) {
        // Folder 1 starts empty for the new hand-over. The others, the one Ruza reads among them, stay
        // until NestPath.dat names the new folder, so a hand-over cut off here leaves the last whole one;
        // the note keeps their removal for the next start when this run does not get there.
        vb::Write_File_Whole(Old_Folders_Note(), Two_Bytes(NestFolderNo));
        const std::filesystem::path one = root / "1";
        if (!Is_Named(one, Named_Folder())) {
          std::error_code ignored;  // a folder that will not go is passed over
          std::filesystem::remove_all(one, ignored);
        }
        Old_Folders_Pending = true;
      }
    }
  } else {
    vb::MkDirs(root);
    NestFolderNo = 1;
  }
  NestFolderNo_File(1);
}

void NestFolder_Make() {
  const std::filesystem::path folder = NestData_Root() / std::to_string(NestFolderNo);
  NestPath_Text = folder.string();
  vb::MkDirs(folder);
  // The folder's name lasts on the disk before NestPath.dat may name it.
  vb::Sync_Folder(NestData_Root());
}

void NestPath_Write(int16_t mode) {
  if (mode == 1) NestPath_Text.clear();
  vb::Write_File_Whole(vb::HomeFolder() / formats::NestPath_File_Name, Ansi_Bytes(NestPath_Text));
}

void DBAddress_Write() {
  // The data folder field is already 200 characters, so the database's name never fits behind it.
  const std::string text =
      vb::Left(DataInf_Field(DataInf_Rec.Data_Path) + "\\" + std::string(formats::Job_Db_File_Name), DBAddress_Len);
  DBAddress_Text = text;
  vb::Write_File_Whole(std::filesystem::path(NestPath_Text) / formats::DBAddress_File_Name, Ansi_Bytes(DBAddress_Text));
}

void NestData_Copy() {
  const std::filesystem::path folder(NestPath_Text);
  std::string lost, cause;
  for (const Handover_Copy_Row& row : Handover_Copies) {
    const std::filesystem::path source = Copy_Source(row);
    if (source.empty()) continue;  // no kind file for a target that is neither "NEST" nor "CAD"
    const std::filesystem::path target = folder / std::string(row.target);
    if (!vb::File_Exists(source)) {
      if (row.required) lost += (lost.empty() ? "" : ", ") + source.filename().string();
      continue;
    }
    // Each file is copied under a temporary name, flushed and swapped in once its bytes are checked, so
    // the folder never holds a part of a file.
    try {
      if (NestData_Copy_Check) NestData_Copy_Check(source, target);
      vb::Copy_File_Whole(source, target, [&source](const std::filesystem::path& temporary) {
        if (vb::ReadFileBytes(temporary) != vb::ReadFileBytes(source))
          throw vb::FileError("The copy differs from its file", temporary);
      });
    } catch (const vb::RuntimeError& e) {
      // told below, with every other file that did not arrive and the first cause the system gave
      const auto* failed = dynamic_cast<const vb::FileError*>(&e);
      if (cause.empty() && failed != nullptr && failed->Code() != 0) cause = Msg_Error_Text(*failed);
      lost += (lost.empty() ? "" : ", ") + source.filename().string();
    }
  }
  if (!lost.empty()) {
    const std::string told = Told_In_English() ? "These files did not reach the hand-over folder (" + lost + ")"
                                       : "次のファイルを転送フォルダにコピーできませんでした（" + lost + "）";
    throw Handover_Error(told, folder, cause);
  }
}

void NestData_Handover_Run() {
  bool making = false;  // from here on the folder is this hand-over's own
  try {
    Cut_Off_Folder_Finish();
    NestFolderNo_Next();
    vb::Write_File_Whole(Making_Note(), Two_Bytes(NestFolderNo));
    making = true;
    NestFolder_Make();
    DBAddress_Write();
    NestData_Copy();
    // NestPath.dat names the new folder only once every file is in it: Ruza, started or killed at any
    // point before, reads the last whole hand-over.
    NestPath_Write(0);
    Remove_Making_Note();
  } catch (const vb::RuntimeError&) {
    if (making) {
      Remove_Failed_Folder();
      Remove_Making_Note();
    }
    throw;
  }
  if (Old_Folders_Pending) {
    Remove_Old_Folders(NestFolderNo);
    Old_Folders_Pending = false;
  }
}

void Old_Folders_Finish() {
  Cut_Off_Folder_Finish();
  const std::filesystem::path note = Old_Folders_Note();
  if (!vb::File_Exists(note)) return;
  const std::string bytes = vb::ReadFileBytes(note);
  const int16_t keep = bytes.size() < 2 ? 0
                                        : static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) |
                                                               (static_cast<uint8_t>(bytes[1]) << 8));
  Remove_Old_Folders(keep);
  Old_Folders_Pending = false;
}

void Reset_Nest_Folders_State() {
  NestFolderNo = 0;
  NestPath_Text.clear();
  DBAddress_Text.clear();
  NestData_Copy_Check = nullptr;
  Old_Folders_Pending = false;
}

}  // namespace mrx6
