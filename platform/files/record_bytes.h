// Building and taking apart the byte image of a fixed record as shops' existing files hold it:
// little-endian 16/32-bit integers, Single, Double, fixed-width CP932 text and UTF-16LE text slots,
// field after field without padding.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vb {

class RecordWriter {
 public:
  RecordWriter() = default;
  // A writer that goes on after the bytes of `image`, which it keeps as they are: a caller that builds
  // onto bytes it holds hands them over and takes them back (Take) with the new fields, copying none.
  static RecordWriter Onto(std::string image) {
    RecordWriter w;
    w.bytes_ = std::move(image);
    return w;
  }
  RecordWriter& Int16(int16_t v);
  RecordWriter& Int32(int32_t v);
  RecordWriter& Single(float v);
  RecordWriter& Double(double v);
  // The values in order, as Double writes each; a long run goes in one append.
  RecordWriter& Doubles(std::span<const double> values);
  // The text in CP932, cut to `width` bytes without splitting a double-byte character and padded
  // with `pad` (blank, or NUL where a format asks for it) to exactly `width` bytes.
  RecordWriter& Text(std::string_view utf8, int32_t width, char pad = ' ');
  // The text as UTF-16LE in a slot of `units` code units, padded with `pad` units (NUL by default);
  // a longer text is cut, never in the middle of a surrogate pair.
  RecordWriter& Utf16(std::string_view utf8, int32_t units, char16_t pad = u'\0');
  RecordWriter& Bytes(std::string_view raw);
  // `n` bytes of value `fill` (reserved or unused fields).
  RecordWriter& Fill(int32_t n, char fill = '\0');

  const std::string& Image() const { return bytes_; }
  // The image itself, handed over without a copy; the writer is left empty.
  std::string Take() && { return std::move(bytes_); }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

// Reads fields in order from a record image (a copy it keeps); reading past its end is an error.
class RecordReader {
 public:
  explicit RecordReader(std::string image) : image_(std::move(image)) {}
  int16_t Int16();
  int32_t Int32();
  float Single();
  double Double();
  // `width` CP932 bytes as UTF-8, padding included (see FieldText).
  std::string Text(int32_t width);
  // `units` UTF-16LE code units as UTF-8, padding included.
  std::string Utf16(int32_t units);
  std::string Bytes(int32_t n);
  void Skip(int32_t n);

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return image_.size() - offset_; }

 private:
  std::string_view Take(std::size_t n);
  std::string image_;
  std::size_t offset_ = 0;
};

// The value of a fixed text field: the text before the first NUL, without trailing blanks.
std::string FieldText(std::string_view text);

// The 4 bytes (least significant first) of the value as a Microsoft Binary Format single, the float of
// the older programs' files (the NC machines' set-up file, the MRX4 item records): the exponent moves up
// by two into byte 3 and the sign into the top bit of byte 2; the mantissa passes unrounded; zero and the
// denormals keep exponent 0, which MBF reads as zero; what no longer fits becomes the largest MBF
// magnitude with the value's sign.
std::array<uint8_t, 4> IeeeToMbf(float value);

// UTF-8 <-> UTF-16LE bytes (surrogate pairs for characters beyond U+FFFF).
std::string ToUtf16LE(std::string_view utf8);
std::string FromUtf16LE(std::string_view bytes);

}  // namespace vb
