// The byte image of one of Ruza's settings records, read and written field by field at the offsets of
// its layout: little-endian integers and Doubles, one-byte flags and text slots of UTF-16LE code units
// ending in a NUL. The bytes no field names (reserved areas) are kept as they were read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace nest {

class RecordImage {
 public:
  explicit RecordImage(std::size_t size) : bytes_(size, '\0') {}

  std::size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }
  // Replaces the whole image; `bytes` must have the image's size.
  void Assign(std::string_view bytes);
  // Copies `bytes` into the image from `offset` on.
  void Put(std::size_t offset, std::string_view bytes);
  void Clear();

  uint8_t Byte(std::size_t offset) const;
  void SetByte(std::size_t offset, uint8_t v);
  bool Flag(std::size_t offset) const { return Byte(offset) != 0; }
  void SetFlag(std::size_t offset, bool on) { SetByte(offset, on ? 1 : 0); }
  uint16_t U16(std::size_t offset) const;
  void SetU16(std::size_t offset, uint16_t v);
  int16_t I16(std::size_t offset) const { return static_cast<int16_t>(U16(offset)); }
  void SetI16(std::size_t offset, int16_t v) { SetU16(offset, static_cast<uint16_t>(v)); }
  int32_t I32(std::size_t offset) const;
  void SetI32(std::size_t offset, int32_t v);
  double Double(std::size_t offset) const;
  void SetDouble(std::size_t offset, double v);
  // The text of a slot of `units` UTF-16 code units: everything before the first NUL.
  std::string Text(std::size_t offset, int32_t units) const;
  // Stores at most units - 1 code units of the text, a NUL after it and NULs to the end of the slot.
  void SetText(std::size_t offset, int32_t units, std::string_view utf8);

 private:
  std::string bytes_;
};

// The text slots of the settings records: 256 UTF-16 code units (512 bytes).
constexpr int32_t kTextUnits = 256;

}  // namespace nest
