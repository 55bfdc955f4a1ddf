/*
 * Sorts the errno kept in a FileError into a few causes, then words the cause in English or
 * Japanese, leaving unsorted codes to the system's own message.
 */
#include "platform/files/file_error.h"

#include <cerrno>
#include <system_error>

#include "platform/text/ui_language.h"

namespace vb {

File_Cause Cause_Of(const FileError& e) {
  switch (e.Code()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return File_Cause::Disk_Full;
    case EROFS:
    case EACCES:
    case EPERM:
      return File_Cause::Read_Only;
    case ENOTDIR:
      return File_Cause::Folder_Missing;
    // ENOENT fits a missing file and a missing folder alike, so the disk is asked, as it stands
    // now. A bare name like "a.dat" has an empty parent and gives File_Missing; a folder that
    // cannot be examined gives Folder_Missing, as is_directory with ec returns false instead of
    // throwing.
    case ENOENT: {
      std::error_code ec;
      const std::filesystem::path folder = e.Path().parent_path();
      return folder.empty() || std::filesystem::is_directory(folder, ec) ? File_Cause::File_Missing
                                                                         : File_Cause::Folder_Missing;
    }
    case EBUSY:
    case ETXTBSY:
      return File_Cause::In_Use;
    default:
      return File_Cause::Other;
  }
}

std::string Cause_Text(const FileError& e) {
  const bool english = UiLanguage() == Ui_Language::English;
  switch (Cause_Of(e)) {
    case File_Cause::Disk_Full: return english ? "the disk is full" : "ディスクに空きがありません";
    case File_Cause::Read_Only: return english ? "it may not be written" : "書き込みが許可されていません";
    case File_Cause::Folder_Missing: return english ? "its folder does not exist" : "フォルダがありません";
    case File_Cause::File_Missing: return english ? "the file does not exist" : "ファイルがありません";
    case File_Cause::In_Use: return english ? "another program is using it" : "他のプログラムが使用中です";
    case File_Cause::Other: break;
  }
  // Code 0 also arrives here as Other; its system message would read as success, so what() stands
  // in, path included.
  return e.Code() != 0 ? std::generic_category().message(e.Code()) : std::string(e.what());
}

}  // namespace vb
