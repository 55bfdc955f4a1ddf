/*
 * Builds a one-colour bitmap in memory, headers first and then one padded row repeated for the
 * height, and hands the bytes to Write_File_Whole in one call.
 */
#include "platform/picture/bmp_file.h"

#include <string>
#include <vector>

#include "platform/files/file_swap.h"
#include "platform/text/error.h"

namespace vb {
namespace {

// Low byte first, the byte order of the format; Put32 builds on this by sending its low half
// first.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

}  // namespace

void WriteSolidBmp(const std::filesystem::path& file, int32_t width, int32_t height, uint32_t argb) {
  if (width <= 0 || height <= 0) throw RuntimeError("Bitmap " + file.string() + ": size must be positive");
  // Rounded up to whole groups of four bytes: width 3 needs 9 bytes and gets 12.
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t pixels = row * static_cast<uint32_t>(height);
  std::vector<uint8_t> head;
  // File header, then BITMAPINFOHEADER: 40 bytes, one plane, 24 bits, no compression, 96 dpi.
  head.push_back('B');
  head.push_back('M');
  Put32(head, 54 + pixels);
  Put32(head, 0);
  Put32(head, 54);
  Put32(head, 40);
  Put32(head, static_cast<uint32_t>(width));
  // A positive height declares bottom-up rows.
  Put32(head, static_cast<uint32_t>(height));
  Put16(head, 1);
  Put16(head, 24);
  Put32(head, 0);
  Put32(head, pixels);
  // Pixels per metre, across and then down: 96 / 0.0254 is about 3780.
  Put32(head, 3780);
  Put32(head, 3780);
  Put32(head, 0);
  Put32(head, 0);
  // Starts as zeros so that the padding after the last pixel stays 0.
  std::vector<uint8_t> line(row, 0);
  for (int32_t x = 0; x < width; ++x) {
    line[static_cast<std::size_t>(x) * 3] = static_cast<uint8_t>(argb);             // blue
    line[static_cast<std::size_t>(x) * 3 + 1] = static_cast<uint8_t>(argb >> 8);    // green
    line[static_cast<std::size_t>(x) * 3 + 2] = static_cast<uint8_t>(argb >> 16);   // red
  }
  std::string bytes(head.begin(), head.end());
  bytes.reserve(head.size() + pixels);
  for (int32_t y = 0; y < height; ++y) bytes.append(line.begin(), line.end());
  Write_File_Whole(file, bytes);
}

}  // namespace vb
