#include "platform/files/file_swap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/file_error.h"
#include "platform/files/text_file.h"

namespace vb {
namespace fs = std::filesystem;

namespace {

std::string Reason(int err) { return std::generic_category().message(err); }

fs::path Folder_Of(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

void Sync_File(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError("Cannot open file to flush it (" + Reason(errno) + ")", file);
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0) throw FileError("Cannot flush file to the disk (" + Reason(err) + ")", file);
}

void Sync_Folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems refuse fsync on a folder (EINVAL); their renames need no flush of ours.
  (void)::fsync(fd);
  ::close(fd);
}

void Sync_Tree(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_regular_file(st)) Sync_File(it->path());
    else if (fs::is_directory(st)) Sync_Folder(it->path());
  }
  if (ec) throw FileError("Cannot read folder to flush it (" + ec.message() + ")", folder);
  Sync_Folder(folder);
}

fs::path Temporary_Beside(const fs::path& file) {
  fs::path temporary = file;
  temporary += ".new";
  return temporary;
}

void Swap_Into_Place(const fs::path& temporary, const fs::path& file) {
  std::error_code ec;
  try {
    Sync_File(temporary);
  } catch (const FileError&) {
    fs::remove(temporary, ec);
    throw;
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    const std::string why = ec.message();
    fs::remove(temporary, ec);
    throw FileError("Cannot replace file (" + why + ")", file);
  }
  Sync_Folder(Folder_Of(file));
}

void Write_File_Whole(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = Temporary_Beside(file);
  try {
    WriteFileBytes(temporary, bytes);
  } catch (const FileError&) {
    std::error_code ec;
    fs::remove(temporary, ec);
    throw;
  }
  Swap_Into_Place(temporary, file);
}

}  // namespace vb
