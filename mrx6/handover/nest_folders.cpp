#include "mrx6/handover/nest_folders.h"

#include <system_error>

#include "formats/job_schema.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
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

// The temporary a file is built in before it takes the file's place: beside it, so the swap is one
// rename on the same file system.
std::filesystem::path Temporary_Of(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".new";
  return temporary;
}

// Puts the temporary in the file's place in one step: a reader sees the old file whole or the new one
// whole, never a part of either, even when MRX6 is killed in between.
void Swap_In(const std::filesystem::path& temporary, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    throw vb::FileError("Cannot replace file", file);
  }
}

// Writes the file whole under a temporary name, then swaps it in.
void Write_Anew(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = Temporary_Of(file);
  vb::WriteFileBytes(temporary, bytes);
  Swap_In(temporary, file);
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
    const auto value = static_cast<uint16_t>(NestFolderNo);
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    Write_Anew(file, std::string_view(bytes, 2));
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
        for (int n = 1; n <= NestFolder_Limit; ++n) {
          std::error_code ignored;  // a folder that will not go is passed over
          std::filesystem::remove_all(root / std::to_string(n), ignored);
        }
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
}

void NestPath_Write(int16_t mode) {
  if (mode == 1) NestPath_Text.clear();
  Write_Anew(vb::HomeFolder() / formats::NestPath_File_Name, Ansi_Bytes(NestPath_Text));
}

void DBAddress_Write() {
  // The data folder field is already 200 characters, so the database's name never fits behind it.
  const std::string text =
      vb::Left(DataInf_Field(DataInf_Rec.Data_Path) + "\\" + std::string(formats::Job_Db_File_Name), DBAddress_Len);
  DBAddress_Text = text;
  Write_Anew(std::filesystem::path(NestPath_Text) / formats::DBAddress_File_Name, Ansi_Bytes(DBAddress_Text));
}

void NestData_Copy() {
  const std::filesystem::path folder(NestPath_Text);
  std::string lost;
  for (const Handover_Copy_Row& row : Handover_Copies) {
    const std::filesystem::path source = Copy_Source(row);
    if (source.empty()) continue;  // no kind file for a target that is neither "NEST" nor "CAD"
    const std::filesystem::path target = folder / std::string(row.target);
    if (!vb::File_Exists(source)) {
      if (row.required) lost += (lost.empty() ? "" : ", ") + source.filename().string();
      continue;
    }
    bool arrived = false;
    // Each file is copied under a temporary name and swapped in once its bytes are checked, so the
    // folder never holds a part of a file.
    const std::filesystem::path temporary = Temporary_Of(target);
    try {
      if (NestData_Copy_Check) NestData_Copy_Check(source, target);
      vb::FileCopy(source, temporary);
      arrived = vb::File_Exists(temporary) && vb::ReadFileBytes(temporary) == vb::ReadFileBytes(source);
      if (arrived) Swap_In(temporary, target);
    } catch (const vb::RuntimeError&) {
      arrived = false;  // told below, with every other file that did not arrive
    }
    if (!arrived) {
      std::error_code ignored;  // a temporary that is not there is fine
      std::filesystem::remove(temporary, ignored);
    }
    if (!arrived) lost += (lost.empty() ? "" : ", ") + source.filename().string();
  }
  if (!lost.empty()) throw Handover_Error("Files did not reach the hand-over folder (" + lost + ")", folder);
}

void NestData_Handover_Run() {
  NestFolderNo_Next();
  NestFolder_Make();
  DBAddress_Write();
  NestData_Copy();
  // NestPath.dat names the new folder only once every file is in it: Ruza, started or killed at any
  // point before, reads the last whole hand-over.
  NestPath_Write(0);
}

void Reset_Nest_Folders_State() {
  NestFolderNo = 0;
  NestPath_Text.clear();
  DBAddress_Text.clear();
  NestData_Copy_Check = nullptr;
}

}  // namespace mrx6
