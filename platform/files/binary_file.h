// Binary and random-access files as VB's Open opens them, in the layout of shops' existing files: byte
// positions and record numbers are 1-based, values little-endian (see record_bytes.h for the field encodings).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/record_bytes.h"

namespace vb {

enum class FileMode {
  Read,       // existing file, read only
  Write,      // created, or emptied when it exists
  Append,     // created when missing; writes without a position go to the end
  ReadWrite,  // "For Binary" / "For Random": created when missing, nothing truncated
};

class BinaryFile {
 public:
  BinaryFile() = default;
  BinaryFile(const std::filesystem::path& path, FileMode mode) { Open(path, mode); }
  ~BinaryFile();
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // Errors (FileError) name the path.
  void Open(const std::filesystem::path& path, FileMode mode);
  void Close();
  // Flushes what was written to the disk (fsync): a file that grows by appends is flushed before anything
  // names it to another program.
  void Flush();
  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

  // Position `pos` is 1-based; 0 means the current position, as an omitted position did. Each call
  // leaves the current position after the bytes it wrote or read.
  void Put(std::string_view bytes, int64_t pos = 0);
  // Reads n bytes. Reading past the end of the file is not an error: the missing bytes read as 0 and
  // Eof() becomes true, as Get did.
  std::string Get(int64_t n, int64_t pos = 0);

  void PutInt16(int16_t v, int64_t pos = 0) { Put(RecordWriter().Int16(v).Image(), pos); }
  void PutInt32(int32_t v, int64_t pos = 0) { Put(RecordWriter().Int32(v).Image(), pos); }
  void PutSingle(float v, int64_t pos = 0) { Put(RecordWriter().Single(v).Image(), pos); }
  void PutDouble(double v, int64_t pos = 0) { Put(RecordWriter().Double(v).Image(), pos); }
  void PutText(std::string_view utf8, int32_t width, char pad = ' ', int64_t pos = 0) {
    Put(RecordWriter().Text(utf8, width, pad).Image(), pos);
  }
  void PutUtf16(std::string_view utf8, int32_t units, int64_t pos = 0) {
    Put(RecordWriter().Utf16(utf8, units).Image(), pos);
  }
  int16_t GetInt16(int64_t pos = 0) { return RecordReader(Get(2, pos)).Int16(); }
  int32_t GetInt32(int64_t pos = 0) { return RecordReader(Get(4, pos)).Int32(); }
  float GetSingle(int64_t pos = 0) { return RecordReader(Get(4, pos)).Single(); }
  double GetDouble(int64_t pos = 0) { return RecordReader(Get(8, pos)).Double(); }
  // A text field that is no CP932 (no UTF-16) is a FileError naming the path, as every read error is.
  std::string GetText(int32_t width, int64_t pos = 0);
  std::string GetUtf16(int32_t units, int64_t pos = 0);

  // Seek(): the 1-based position of the next read or write; Seek(pos) moves there.
  int64_t Seek() const { return pos_ + 1; }
  void Seek(int64_t pos);
  // Length of the file in bytes.
  int64_t LOF() const;
  // True once a read ran past the end of the file (named so because EOF is a C macro).
  bool Eof() const { return eof_; }

 private:
  void RequireOpen() const;
  int fd_ = -1;
  FileMode mode_ = FileMode::Read;
  std::filesystem::path path_;
  int64_t pos_ = 0;  // 0-based
  bool eof_ = false;
};

// A random-access file of fixed-length records: record n (1-based) lies at byte (n - 1) x length.
class RecordFile {
 public:
  RecordFile(const std::filesystem::path& path, int32_t recordLength, FileMode mode = FileMode::ReadWrite);

  int32_t RecordLength() const { return length_; }
  // Whole records in the file (a shorter tail does not count).
  int64_t RecordCount() const { return file_.LOF() / length_; }
  // Record `n`, or the next one after the last read or written when n is 0. A record beyond the end
  // reads as zeros and sets Eof().
  std::string Get(int64_t n = 0);
  // Writes `image` as record `n` (0: the next one); a shorter image is padded with NULs, a longer one is
  // an error ("Bad record length").
  void Put(std::string_view image, int64_t n = 0);
  bool Eof() const { return file_.Eof(); }
  void Close() { file_.Close(); }
  BinaryFile& File() { return file_; }

 private:
  int64_t PositionOf(int64_t n) const;
  BinaryFile file_;
  int32_t length_;
};

}  // namespace vb
