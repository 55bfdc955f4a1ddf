/*
 * Reads and writes typed fields in a byte string of fixed size. Reads check the range, cut out the
 * field's bytes and decode them with RecordReader; the wider writes encode with RecordWriter and
 * go through Put. No method changes the size given at construction.
 */
#include "nest/shell/record_image.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/record_bytes.h"
#include "platform/text/error.h"

namespace nest {

namespace {

// A field may end exactly at the record's end: in 512 bytes, 8 bytes at offset 504 pass and at 505
// throw.
void Check(std::size_t size, std::size_t offset, std::size_t n) {
  if (offset + n > size) {
    throw vb::RuntimeError("Settings record field at offset " + std::to_string(offset) + " lies past its end (" +
                           std::to_string(size) + " bytes)");
  }
}

}  // namespace

void RecordImage::Assign(std::string_view bytes) {
  // Tested before the assignment, so a refused image leaves the old one in place.
  if (bytes.size() != bytes_.size()) {
    throw vb::RuntimeError("Settings record of " + std::to_string(bytes.size()) + " bytes where " +
                           std::to_string(bytes_.size()) + " belong");
  }
  bytes_.assign(bytes);
}

void RecordImage::Put(std::size_t offset, std::string_view bytes) {
  Check(bytes_.size(), offset, bytes.size());
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void RecordImage::Clear() { std::fill(bytes_.begin(), bytes_.end(), '\0'); }

uint8_t RecordImage::Byte(std::size_t offset) const {
  Check(bytes_.size(), offset, 1);
  return static_cast<uint8_t>(bytes_[offset]);
}

void RecordImage::SetByte(std::size_t offset, uint8_t v) {
  Check(bytes_.size(), offset, 1);
  bytes_[offset] = static_cast<char>(v);
}

uint16_t RecordImage::U16(std::size_t offset) const {
  Check(bytes_.size(), offset, 2);
  vb::RecordReader r(bytes_.substr(offset, 2));
  // The reader returns a signed value and the cast restores the unsigned one: bytes FF FF read as
  // -1 and come back as 65535.
  return static_cast<uint16_t>(r.Int16());
}

void RecordImage::SetU16(std::size_t offset, uint16_t v) {
  Put(offset, vb::RecordWriter().Int16(static_cast<int16_t>(v)).Image());
}

int32_t RecordImage::I32(std::size_t offset) const {
  Check(bytes_.size(), offset, 4);
  return vb::RecordReader(bytes_.substr(offset, 4)).Int32();
}

void RecordImage::SetI32(std::size_t offset, int32_t v) { Put(offset, vb::RecordWriter().Int32(v).Image()); }

double RecordImage::Double(std::size_t offset) const {
  Check(bytes_.size(), offset, 8);
  return vb::RecordReader(bytes_.substr(offset, 8)).Double();
}

void RecordImage::SetDouble(std::size_t offset, double v) { Put(offset, vb::RecordWriter().Double(v).Image()); }

std::string RecordImage::Text(std::size_t offset, int32_t units) const {
  Check(bytes_.size(), offset, static_cast<std::size_t>(units) * 2);
  std::string text = vb::RecordReader(bytes_.substr(offset, static_cast<std::size_t>(units) * 2)).Utf16(units);
  const std::size_t nul = text.find('\0');
  // A slot without a NUL is returned whole.
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

void RecordImage::SetText(std::size_t offset, int32_t units, std::string_view utf8) {
  // One unit is held back for the closing NUL: with 256 units, 255 * 2 + 2 = 512 bytes fill the
  // slot, so nothing of a longer earlier text remains.
  Put(offset, vb::RecordWriter().Utf16(utf8, units - 1).Fill(2).Image());
}

}  // namespace nest
