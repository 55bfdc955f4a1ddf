/*
 * Turns values into the bytes of a fixed record and back. The writer appends each field to one
 * growing string and returns itself, so calls chain in field order; the reader passes each field
 * through Take, which moves a single offset forward. Nothing in the bytes marks a field's type or
 * width, so reads must follow the same order and widths as the writes. Free functions below
 * convert between UTF-8 and UTF-16LE, trim text fields and re-encode a float.
 */
#include "platform/files/record_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"
#include "platform/text/vb_number.h"

namespace vb {
namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// Copies the value's memory and reverses it on a big-endian machine, so the output is the same on
// both: 258 (0x0102) as int16_t gives 02 01.
template <typename T>
void AppendLE(std::string& out, T v) {
  char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) {
    for (std::size_t k = 0; k < sizeof(T) / 2; ++k) std::swap(b[k], b[sizeof(T) - 1 - k]);
  }
  out.append(b, sizeof(T));
}

// Needs at least sizeof(T) bytes, which the callers get from Take. The memcpy also copes with
// fields at unaligned offsets.
template <typename T>
T ReadLE(std::string_view bytes) {
  char b[sizeof(T)];
  std::memcpy(b, bytes.data(), sizeof(T));
  if constexpr (std::endian::native == std::endian::big) {
    for (std::size_t k = 0; k < sizeof(T) / 2; ++k) std::swap(b[k], b[sizeof(T) - 1 - k]);
  }
  T v;
  std::memcpy(&v, b, sizeof(T));
  return v;
}

// The gap from A0 to DF holds the one-byte half-width katakana, which must not be taken for lead
// bytes.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

void AppendUnit(std::string& out, char16_t u) {
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

}  // namespace

RecordWriter& RecordWriter::Int16(int16_t v) {
  AppendLE(bytes_, v);
  return *this;
}
RecordWriter& RecordWriter::Int32(int32_t v) {
  AppendLE(bytes_, v);
  return *this;
}
RecordWriter& RecordWriter::Single(float v) {
  AppendLE(bytes_, v);
  return *this;
}
RecordWriter& RecordWriter::Double(double v) {
  AppendLE(bytes_, v);
  return *this;
}
RecordWriter& RecordWriter::Doubles(std::span<const double> values) {
  if constexpr (std::endian::native == std::endian::little) {
    // In memory the doubles already have the record's byte order here, so the whole run is copied
    // at once.
    bytes_.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
  } else {
    bytes_.reserve(bytes_.size() + values.size_bytes());
    for (double v : values) AppendLE(bytes_, v);
  }
  return *this;
}

RecordWriter& RecordWriter::Text(std::string_view utf8, int32_t width, char pad) {
  // ASCII is one byte a character in both encodings: cut and padded as it stands.
  if (width >= 0 && std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    // With width 5, "AB" gives used = 2 and three pad bytes; "ABCDEFG" gives used = 5 and none.
    const std::size_t used = std::min(utf8.size(), static_cast<std::size_t>(width));
    bytes_.append(utf8.substr(0, used));
    bytes_.append(static_cast<std::size_t>(width) - used, pad);
    return *this;
  }
  // Width counts CP932 bytes, not UTF-8 ones: a kanji of three UTF-8 bytes fills only two of the
  // slot.
  bytes_ += ToCP932(PadToBytes(utf8, width, pad));
  return *this;
}

RecordWriter& RecordWriter::Utf16(std::string_view utf8, int32_t units, char16_t pad) {
  std::string slot = ToUtf16LE(utf8);
  const std::size_t room = static_cast<std::size_t>(units) * 2;
  if (slot.size() > room) {
    slot.resize(room);
    // A high surrogate left alone at the end of the slot goes too.
    const auto last = static_cast<char16_t>(static_cast<unsigned char>(slot[room - 2]) |
                                            (static_cast<unsigned char>(slot[room - 1]) << 8));
    // For a two-unit slot, "A" followed by U+1F600 is 0041 D83D DE00; the cut leaves D83D last, so
    // it is dropped and one pad unit takes its place.
    if (last >= 0xD800 && last <= 0xDBFF) slot.resize(room - 2);
  }
  while (slot.size() < room) AppendUnit(slot, pad);
  bytes_ += slot;
  return *this;
}

RecordWriter& RecordWriter::Bytes(std::string_view raw) {
  bytes_.append(raw);
  return *this;
}

RecordWriter& RecordWriter::Fill(int32_t n, char fill) {
  bytes_.append(static_cast<std::size_t>(n), fill);
  return *this;
}

// Hands out the next n bytes as a view into image_, valid only while the reader lives. A request
// that is too long throws before offset_ moves. Comparing with Remaining() avoids a sum that could
// wrap.
std::string_view RecordReader::Take(std::size_t n) {
  if (n > Remaining()) {
    throw RuntimeError("Record field beyond the end of the record: " + std::to_string(n) + " bytes at offset " +
                       std::to_string(offset_) + " of " + std::to_string(image_.size()));
  }
  const std::string_view part = std::string_view(image_).substr(offset_, n);
  offset_ += n;
  return part;
}

int16_t RecordReader::Int16() { return ReadLE<int16_t>(Take(2)); }
int32_t RecordReader::Int32() { return ReadLE<int32_t>(Take(4)); }
float RecordReader::Single() { return ReadLE<float>(Take(4)); }
double RecordReader::Double() { return ReadLE<double>(Take(8)); }

// A field cut after the lead byte of a double-byte character (files that cut the CP932 text at a byte
// count) reads that lone byte as NUL, as the run time converted it; other invalid bytes are an error.
std::string RecordReader::Text(int32_t width) {
  const std::string_view raw = Take(static_cast<std::size_t>(width));
  // Steps over whole characters, so i passes the end, by one, only when the last byte is a lead
  // byte without its partner. For 82 A0 82, i goes 0, 2, 4: the first two bytes are converted and
  // a NUL is added.
  std::size_t i = 0;
  while (i < raw.size()) i += IsLeadByte(static_cast<unsigned char>(raw[i])) ? 2 : 1;
  if (i > raw.size()) return FromCP932(raw.substr(0, raw.size() - 1)) + std::string(1, '\0');
  return FromCP932(raw);
}

std::string RecordReader::Utf16(int32_t units) { return FromUtf16LE(Take(static_cast<std::size_t>(units) * 2)); }
std::string RecordReader::Bytes(int32_t n) { return std::string(Take(static_cast<std::size_t>(n))); }
void RecordReader::Skip(int32_t n) { Take(static_cast<std::size_t>(n)); }

std::string FieldText(std::string_view text) {
  // The NUL cut comes first, since blanks standing before a NUL become trailing ones only then:
  // "AB", two blanks, NUL, "xy" gives "AB".
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string ToUtf16LE(std::string_view utf8) {
  std::string out;
  // Enough for any valid text: an ASCII byte becomes two bytes, and longer sequences grow less.
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = utf8::Next(utf8, i);
    if (c >= 0x10000) {
      // For U+1F600 the remainder is F600: its upper bits, 3D, give D83D and its lower ten, 200,
      // give DE00.
      AppendUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      AppendUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      AppendUnit(out, static_cast<char16_t>(c));
    }
  }
  return out;
}

// An unpaired surrogate becomes U+FFFD; an odd last byte is ignored.
std::string FromUtf16LE(std::string_view bytes) {
  std::string out;
  const std::size_t n = bytes.size() / 2;
  auto unit = [&](std::size_t k) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                 (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  };
  for (std::size_t k = 0; k < n; ++k) {
    const char16_t u = unit(k);
    char32_t c = u;
    // The k + 1 < n test must precede the unit(k + 1) calls, which would otherwise read past the
    // end.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (unit(k + 1) - 0xDC00);
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      c = 0xFFFD;
    }
    utf8::Append(out, c);
  }
  return out;
}

std::array<uint8_t, 4> IeeeToMbf(float value) {
  const auto ieee = std::bit_cast<std::array<uint8_t, 4>>(value);
  static_assert(std::endian::native == std::endian::little, "the byte numbering below is little-endian");
  const uint8_t sign = ieee[3] & 0x80;
  int exponent = (ieee[3] & 0x7F) * 2 + (ieee[2] >> 7);
  // Exponent 0 stays as it is, or zero would turn into a nonzero number. 1.0 has 127 and gets 129,
  // giving the bytes 00 00 00 81.
  if (exponent > 0) exponent += 2;
  // IEEE exponents 254 and up end here, infinities and NaN included.
  if (exponent > 255) return {0xFF, 0xFF, static_cast<uint8_t>(sign | 0x7F), 0xFF};
  return {ieee[0], ieee[1], static_cast<uint8_t>(sign | (ieee[2] & 0x7F)), static_cast<uint8_t>(exponent)};
}

}  // namespace vb
