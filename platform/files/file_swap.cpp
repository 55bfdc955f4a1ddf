#include "platform/files/file_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files/file_error.h"

namespace vb {
namespace fs = std::filesystem;

namespace {

std::string Reason(int err) { return std::generic_category().message(err); }

fs::path Folder_Of(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The file a name stands for: a symbolic link's own file, so that the link stays a link.
fs::path Replaced_File(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
  const fs::path target = fs::weakly_canonical(file, ec);
  return ec ? file : target;
}

// An open file descriptor, closed when it goes.
class Fd {
 public:
  Fd(const fs::path& path, int flags, mode_t mode) : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // 0, or the errno of a failed close (a network share may only report a failed write here).
  int Close() {
    if (fd_ < 0) return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// 0 when every byte went to the file, else the errno of the write that failed.
int Write_All(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// The temporary written whole and flushed; the file's old permissions kept. A FileError naming `file`.
void Write_Temporary(const fs::path& temporary, const fs::path& file, std::string_view bytes) {
  struct stat old {};
  const bool existed = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  Fd out(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!out.ok()) {
    const int err = errno;
    throw FileError("Cannot create file (" + Reason(err) + ")", file, err);
  }
  int err = Write_All(out.get(), bytes);
  if (err == 0 && existed) (void)::fchmod(out.get(), old.st_mode & 07777);
  if (err == 0 && ::fsync(out.get()) != 0) err = errno;
  const int closed = out.Close();
  if (err == 0) err = closed;
  if (err != 0) throw FileError("Cannot write file (" + Reason(err) + ")", file, err);
}

// The source's bytes copied into the temporary and flushed, the source's permissions kept. A FileError
// naming the source when it cannot be read, else naming `file`, with the system's reason.
void Copy_Temporary(const fs::path& source, const fs::path& temporary, const fs::path& file) {
  const Fd in(source, O_RDONLY, 0);
  struct stat st {};
  if (!in.ok() || ::fstat(in.get(), &st) != 0) {
    const int err = errno;
    throw FileError("Cannot open file (" + Reason(err) + ")", source, err);
  }
  Fd out(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!out.ok()) {
    const int err = errno;
    throw FileError("Cannot create file (" + Reason(err) + ")", file, err);
  }
  std::string buffer(std::size_t{1} << 16, '\0');
  int err = 0;
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("Cannot read file (" + Reason(errno) + ")", source, errno);
    if (n == 0) break;
    err = Write_All(out.get(), std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    if (err != 0) break;
  }
  if (err == 0) (void)::fchmod(out.get(), st.st_mode & 07777);
  if (err == 0 && ::fsync(out.get()) != 0) err = errno;
  const int closed = out.Close();
  if (err == 0) err = closed;
  if (err != 0) throw FileError("Cannot copy " + source.string() + " (" + Reason(err) + ")", file, err);
}

void Rename_Into_Place(const fs::path& temporary, const fs::path& file) {
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int err = errno;
    throw FileError("Cannot replace file (" + Reason(err) + ")", file, err);
  }
  Sync_Folder(Folder_Of(file));
}

// Runs `step` on the temporary; on any failure the temporary goes and the failure goes on.
template <typename Step>
void Removing_On_Failure(const fs::path& temporary, Step step) {
  try {
    step();
  } catch (...) {
    std::error_code ec;
    fs::remove(temporary, ec);
    throw;
  }
}

}  // namespace

void Sync_File(const fs::path& file) {
  const Fd fd(file, O_RDONLY, 0);
  if (!fd.ok()) {
    const int err = errno;
    throw FileError("Cannot open file to flush it (" + Reason(err) + ")", file, err);
  }
  if (::fsync(fd.get()) != 0) {
    const int err = errno;
    throw FileError("Cannot flush file to the disk (" + Reason(err) + ")", file, err);
  }
}

void Sync_Folder(const fs::path& folder) {
  const Fd fd(folder, O_RDONLY | O_DIRECTORY, 0);
  if (!fd.ok()) return;
  // Some file systems refuse fsync on a folder (EINVAL); their renames need no flush of ours.
  (void)::fsync(fd.get());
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
  if (ec) throw FileError("Cannot read folder to flush it (" + ec.message() + ")", folder, ec.value());
  Sync_Folder(folder);
}

fs::path Temporary_Beside(const fs::path& file) {
  fs::path temporary = file;
  temporary += ".new";
  return temporary;
}

void Swap_Into_Place(const fs::path& temporary, const fs::path& file) {
  Removing_On_Failure(temporary, [&] {
    Sync_File(temporary);
    Rename_Into_Place(temporary, file);
  });
}

void Write_File_Whole(const fs::path& file, std::string_view bytes, const Before_Swap& check) {
  const fs::path target = Replaced_File(file);
  const fs::path temporary = Temporary_Beside(target);
  Removing_On_Failure(temporary, [&] {
    Write_Temporary(temporary, target, bytes);
    if (check) check(temporary);
    Rename_Into_Place(temporary, target);
  });
}

void Copy_File_Whole(const fs::path& source, const fs::path& target, const Before_Swap& check) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw FileError("File not found", source, ENOENT);
  const fs::path file = Replaced_File(target);
  const fs::path temporary = Temporary_Beside(file);
  Removing_On_Failure(temporary, [&] {
    Copy_Temporary(source, temporary, file);
    if (check) check(temporary);
    Rename_Into_Place(temporary, file);
  });
}

fs::path Copy_Beside(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw FileError("File not found", source, ENOENT);
  const fs::path file = Replaced_File(target);
  const fs::path temporary = Temporary_Beside(file);
  Removing_On_Failure(temporary, [&] { Copy_Temporary(source, temporary, file); });
  return temporary;
}

void Write_Scratch_File(const fs::path& file, std::string_view bytes) {
  Fd out(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!out.ok()) {
    const int err = errno;
    throw FileError("Cannot open file (" + Reason(err) + ")", file, err);
  }
  int err = Write_All(out.get(), bytes);
  const int closed = out.Close();
  if (err == 0) err = closed;
  if (err != 0) {
    std::error_code ignored;
    fs::remove(file, ignored);
    throw FileError("Cannot write file (" + Reason(err) + ")", file, err);
  }
}

void Append_File_Flushed(const fs::path& file, std::string_view bytes) {
  // An append that fails leaves the file as it was: no half line at its end, and no empty file where
  // there was none (a full disk takes the bytes of a new file but not its name).
  bool made = false;
  std::optional<Fd> opened;
  opened.emplace(file, O_WRONLY | O_APPEND, 0);
  if (!opened->ok() && errno == ENOENT) {
    opened.emplace(file, O_WRONLY | O_CREAT | O_EXCL | O_APPEND, 0666);
    made = opened->ok();
    if (!opened->ok() && errno == EEXIST) opened.emplace(file, O_WRONLY | O_APPEND, 0);
  }
  Fd& out = *opened;
  if (!out.ok()) {
    const int err = errno;
    throw FileError("Cannot open file (" + Reason(err) + ")", file, err);
  }
  struct stat st {};
  const off_t old_size = ::fstat(out.get(), &st) == 0 ? st.st_size : -1;
  int err = Write_All(out.get(), bytes);
  if (err == 0 && ::fsync(out.get()) != 0) err = errno;
  if (err != 0) {
    if (made) {
      std::error_code ignored;
      fs::remove(file, ignored);
    } else if (old_size >= 0 && ::ftruncate(out.get(), old_size) == 0) {
      (void)::fsync(out.get());
    }
  }
  const int closed = out.Close();
  if (err == 0) err = closed;
  if (err != 0) throw FileError("Cannot write file (" + Reason(err) + ")", file, err);
}

}  // namespace vb
