/*
 * Holds the run's database folders, file names and padded record as shared globals, and derives
 * paths and display texts from them. Nothing here copies a folder into the record: DataInf_Field
 * only shapes the text, and DataInf_Holds tests its width separately.
 */
#include "mrx6/common/data_folders.h"

#include "formats/handover_files.h"
#include "formats/job_schema.h"
#include "platform/files/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

DataInf_Type DataInf_Rec;
std::string Data_Folder;
std::string Data_DBName(formats::Job_Db_File_Name);
std::string Tenkai_Folder;
std::string Tenkai_DBName = "展開Data.mdb";

std::string DataInf_Field(std::string_view text) {
  // Counts characters, whereas DataInf_Holds counts CP932 bytes: 150 two-byte characters get 50
  // blanks here but fail there at 300 bytes.
  const int32_t n = vb::Len(text);
  return std::string(text) + (n < DataInf_Field_Len ? vb::Space(DataInf_Field_Len - n) : std::string());
}

bool DataInf_Holds(std::string_view folder) {
  try {
    return static_cast<int32_t>(vb::ToCP932(folder).size()) <= DataInf_Field_Len;
  } catch (const vb::RuntimeError&) {  // a character CP932 cannot hold
    return false;
  }
}

std::string DataInf_Too_Long_Text(std::string_view folder) {
  return "フォルダのパスが200バイトを超えるため選択できません。短いパスのフォルダを選んでください。\r" + std::string(folder);
}

std::string Default_Data_Folder() { return vb::JoinPath(vb::HomeFolder(), {"Data", "Main"}).string(); }
std::string Default_Tenkai_Folder() { return vb::JoinPath(vb::HomeFolder(), {"TenkaiData", "Main"}).string(); }
std::filesystem::path Data_Folder_Lock_Path(const std::filesystem::path& folder) { return folder / "MRX6.lock"; }
std::filesystem::path ItaSize_Dat_Path() { return vb::HomeFolder() / formats::ItaSize_File_Name; }

std::string Folder_LastName(std::string_view folder) {
  // Positions count from 1 and 0 means not found: "/Data/Main" gives 6, so the name starts at 7.
  const int32_t at = vb::InStrRev(folder, "/");
  return at == 0 ? std::string() : vb::Mid(folder, at + 1);
}

void Reset_Data_Folders_State() {
  // Leaves both fields empty, not filled with 200 blanks.
  DataInf_Rec = {};
  Data_Folder.clear();
  Data_DBName = formats::Job_Db_File_Name;
  Tenkai_Folder.clear();
  Tenkai_DBName = "展開Data.mdb";
}

}  // namespace mrx6
