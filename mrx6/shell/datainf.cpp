#include "mrx6/shell/datainf.h"

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/binary_file.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

std::filesystem::path DataInf_Path() { return vb::HomeFolder() / "DataInf.txt"; }

// Reads record 1. Any failure (no file, a file shorter than one record, bytes that are no CP932) gives
// two blank fields, unreported.
DataInf_Type Read_Record() {
  DataInf_Type blank{vb::Space(DataInf_Field_Len), vb::Space(DataInf_Field_Len)};
  try {
    const auto path = DataInf_Path();
    if (!vb::File_Exists(path)) return blank;
    vb::BinaryFile file(path, vb::FileMode::Read);
    if (file.LOF() < DataInf_Rec_Len) return blank;
    const std::string bytes = file.Get(DataInf_Rec_Len, 1);
    file.Close();
    return {vb::FromCP932(bytes.substr(0, DataInf_Field_Len)), vb::FromCP932(bytes.substr(DataInf_Field_Len))};
  } catch (const vb::RuntimeError&) {  // the file unreadable, or its bytes no CP932
    return blank;
  }
}

// One field as it goes on file: exactly 200 bytes. A text that does not fit is refused rather than cut,
// since a cut path would name another folder.
std::string Field_Bytes(const std::string& text, const char* field) {
  const std::string trimmed = vb::RTrim(text);
  if (vb::ByteLen(trimmed) > DataInf_Field_Len)
    throw vb::FileError(std::string(field) + " does not fit in 200 bytes", trimmed);
  return vb::ToCP932(vb::PadToBytes(text, DataInf_Field_Len));
}

}  // namespace

std::string fNullCut(std::string_view text) {
  const auto at = text.find('\0');
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

void Load_DBTxt(int16_t& mode) {
  if (mode == 0) {
    DataInf_Rec = Read_Record();

    const std::string data = vb::Trim(fNullCut(vb::Trim(DataInf_Rec.Data_Path)));
    if (!data.empty()) {
      Data_Folder = data;
    } else {
      Data_Folder = Default_Data_Folder();
      DataInf_Rec.Data_Path = DataInf_Field("Main");
    }
    Data_DBName = "Data.mdb";

    const std::string tenkai = vb::Trim(fNullCut(DataInf_Rec.Tenkai_Path));
    if (!tenkai.empty()) {
      Tenkai_Folder = tenkai;
    } else {
      Tenkai_Folder = Default_Tenkai_Folder();
      DataInf_Rec.Tenkai_Path = DataInf_Field("Main");
    }
    Tenkai_DBName = "展開Data.mdb";

    const bool data_ok = Folder_Exists(Data_Folder);
    const bool tenkai_ok = Folder_Exists(Tenkai_Folder);
    std::string text;
    if (!data_ok) {
      text += Data_Folder + "にData.mdbがありません。" + "\r";
      Data_Folder = Default_Data_Folder();
    }
    if (!tenkai_ok) {
      text += Tenkai_Folder + "に展開ﾃﾞｰﾀ.mdbがありません。" + "\r";
      Tenkai_Folder = Default_Tenkai_Folder();
    }
    if (!text.empty()) vb::MsgBox(text + "\r" + "初期設定のデーターベースを開きます。", vb::vbOKOnly, "データーベースエラー");
  } else if (mode == 1) {
    // Both fields are converted first, so a path the record cannot hold leaves the file as it was.
    const std::string image = Field_Bytes(DataInf_Rec.Data_Path, "Data_Path") +
                              Field_Bytes(DataInf_Rec.Tenkai_Path, "Tenkai_Path");
    // The record is replaced whole beside the old one, so a kill mid-write never leaves half a folder name.
    const std::filesystem::path path = DataInf_Path();
    std::string bytes = vb::File_Exists(path) ? vb::ReadFileBytes(path) : std::string();
    if (bytes.size() < image.size()) bytes.resize(image.size());
    bytes.replace(0, image.size(), image);  // an older, longer file keeps its tail, which is never read
    vb::Write_File_Whole(path, bytes);
  }
}

}  // namespace mrx6
