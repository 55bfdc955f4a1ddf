/*
 * Gives 1-based, VB-like access to files over POSIX descriptors. BinaryFile keeps its own 0-based
 * position and hands explicit offsets to pread and pwrite, so the descriptor's own offset plays no
 * part. RecordFile turns record numbers into byte positions and leaves reading, writing and the
 * current position to the BinaryFile it holds.
 */
#include "platform/files/binary_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_error.h"

namespace vb {
namespace {

// Reads errno, so it must run before another system call can change it.
std::string SystemReason(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

}  // namespace

// A failed close goes unnoticed here, since a destructor must not throw; call Close to learn of
// it.
BinaryFile::~BinaryFile() {
  if (fd_ >= 0) ::close(fd_);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(other.fd_), mode_(other.mode_), path_(std::move(other.path_)), pos_(other.pos_), eof_(other.eof_) {
  // The source gives up the descriptor, so just one object closes it.
  other.fd_ = -1;
}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  // Without this test, moving an object to itself would close its file and leave it at -1.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    mode_ = other.mode_;
    path_ = std::move(other.path_);
    pos_ = other.pos_;
    eof_ = other.eof_;
    other.fd_ = -1;
  }
  return *this;
}

void BinaryFile::Open(const std::filesystem::path& path, FileMode mode) {
  // The old file is closed first, so when opening the new one fails the object is left closed.
  Close();
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::Read: flags |= O_RDONLY; break;
    // Opened for reading too, so that what was written can be read back through the same object.
    case FileMode::Write: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    // O_APPEND is left out because on Linux pwrite would then ignore its offset; Put finds the end
    // itself.
    case FileMode::Append:
    case FileMode::ReadWrite: flags |= O_RDWR | O_CREAT; break;
  }
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) throw FileError(SystemReason("Cannot open file"), path, errno);
  struct stat st {};
  // open accepts a folder for reading, so the type is checked here. The descriptor is not yet in
  // fd_, and must be closed before the throw.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw FileError("Cannot open a folder as a file", path);
  }
  fd_ = fd;
  mode_ = mode;
  path_ = path;
  pos_ = 0;
  eof_ = false;
}

void BinaryFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared before the close, so that after a failure the destructor does not close the same
  // number again, which may by then belong to another file.
  fd_ = -1;
  if (::close(fd) != 0) throw FileError(SystemReason("Cannot close file"), path_, errno);
}

void BinaryFile::Flush() {
  RequireOpen();
  if (::fsync(fd_) != 0) throw FileError(SystemReason("Cannot flush file to the disk"), path_, errno);
}

void BinaryFile::RequireOpen() const {
  if (fd_ < 0) throw FileError("File is not open", path_);
}

void BinaryFile::Put(std::string_view bytes, int64_t pos) {
  RequireOpen();
  if (mode_ == FileMode::Read) throw FileError("File is open for reading only", path_);
  if (pos < 0) throw FileError("Bad file position " + std::to_string(pos), path_);
  // Position 5 is offset 4. With 0, Append mode asks for the file's length at each write and the
  // other modes go on from pos_.
  int64_t at = pos > 0 ? pos - 1 : (mode_ == FileMode::Append ? LOF() : pos_);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may take fewer bytes than offered or be interrupted by a signal, so the loop goes on
    // from what is done.
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(SystemReason("Cannot write file"), path_, errno);
    }
    done += static_cast<std::size_t>(n);
    at += n;
  }
  // Reached only when all bytes are out; after an error pos_ is unchanged, though part of the
  // bytes may be in the file.
  pos_ = at;
}

// The field's bytes are read first (an error there names the path already); a decoding error of the
// text is told with the path too, so the user learns which file holds the bad field.
std::string BinaryFile::GetText(int32_t width, int64_t pos) {
  // The position has moved past the field by the time it is decoded, so a decoding error does not
  // put it back.
  std::string image = Get(width, pos);
  try {
    return RecordReader(std::move(image)).Text(width);
  } catch (const FileError&) {
    throw;
  } catch (const RuntimeError& e) {
    throw FileError(e.what(), path_);
  }
}

std::string BinaryFile::GetUtf16(int32_t units, int64_t pos) {
  // Widened before doubling: 1500000000 units are 3000000000 bytes, more than 32 bits hold.
  std::string image = Get(2 * int64_t{units}, pos);
  try {
    return RecordReader(std::move(image)).Utf16(units);
  } catch (const FileError&) {
    throw;
  } catch (const RuntimeError& e) {
    throw FileError(e.what(), path_);
  }
}

std::string BinaryFile::Get(int64_t n, int64_t pos) {
  RequireOpen();
  if (pos < 0) throw FileError("Bad file position " + std::to_string(pos), path_);
  if (n < 0) throw FileError("Bad read length " + std::to_string(n), path_);
  int64_t at = pos > 0 ? pos - 1 : pos_;
  std::string out(static_cast<std::size_t>(n), '\0');
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t r = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(at));
    if (r < 0) {
      if (errno == EINTR) continue;
      throw FileError(SystemReason("Cannot read file"), path_, errno);
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
    at += r;
  }
  eof_ = done < out.size();
  // Moves by the n asked for, not by the bytes found. In a file of 10 bytes, Get(8, 7) reads 4
  // bytes, leaves 4 zeros, sets eof_ and puts pos_ at 14.
  pos_ = (pos > 0 ? pos - 1 : pos_) + n;
  return out;
}

// A position beyond the end is accepted; the next read there finds nothing and sets eof_ again.
void BinaryFile::Seek(int64_t pos) {
  RequireOpen();
  if (pos < 1) throw FileError("Bad file position " + std::to_string(pos), path_);
  pos_ = pos - 1;
  eof_ = false;
}

int64_t BinaryFile::LOF() const {
  RequireOpen();
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw FileError(SystemReason("Cannot read file size"), path_);
  return static_cast<int64_t>(st.st_size);
}

RecordFile::RecordFile(const std::filesystem::path& path, int32_t recordLength, FileMode mode)
    : length_(recordLength) {
  // Checked before Open, so a bad length neither creates nor empties a file.
  if (recordLength < 1) throw FileError("Bad record length " + std::to_string(recordLength), path);
  file_.Open(path, mode);
}

int64_t RecordFile::PositionOf(int64_t n) const {
  if (n < 0) throw FileError("Bad record number " + std::to_string(n), file_.Path());
  // With records of 100 bytes, record 3 starts at position 201. For 0 the current byte position is
  // used as it stands, not rounded to a record's start.
  return n == 0 ? file_.Seek() : (n - 1) * length_ + 1;
}

std::string RecordFile::Get(int64_t n) { return file_.Get(length_, PositionOf(n)); }

void RecordFile::Put(std::string_view image, int64_t n) {
  // Refused before anything is written, since a longer image would run into the next record.
  if (image.size() > static_cast<std::size_t>(length_)) {
    throw FileError("Bad record length: " + std::to_string(image.size()) + " bytes for records of " +
                        std::to_string(length_),
                    file_.Path());
  }
  std::string record(image);
  // Filling to the full length also overwrites whatever an earlier, longer image left in the
  // record.
  record.resize(static_cast<std::size_t>(length_), '\0');
  file_.Put(record, PositionOf(n));
}

}  // namespace vb
