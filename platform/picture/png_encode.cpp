/*
 * Turns 32-bit pixel rows into a complete PNG held in a string. A first pass gives each pixel a
 * palette index and stops at the 257th colour; its result decides between packed indices and
 * Sub-filtered RGB. Both branches fill the same header, background and raw row buffer, so
 * deflating and chunk writing are shared at the end. Nothing is kept between calls, and failures
 * leave as RuntimeError.
 */
#include "platform/picture/png_encode.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/text/error.h"

namespace vb {
namespace {

void Png_Put32(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>((v >> 16) & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

// The length counts the data alone, while the CRC covers type and data. `from` is an offset, not a
// pointer, because the appends may move the string's buffer.
void Png_Chunk(std::string& out, const char* type, const std::string& data) {
  Png_Put32(out, static_cast<uint32_t>(data.size()));
  const std::size_t from = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + from);
  Png_Put32(out, static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(out.size() - from))));
}

uint32_t Png_Rgb(const unsigned char* row, int x) {
  uint32_t p = 0;
  std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  // Dropping the unused top byte keeps colours to 24 bits, so colour + 1 in the palette table
  // can't wrap to the empty mark 0.
  return p & 0xFFFFFF;
}

// The image's colours in the order they first appear, or nothing when there are more than 256. A pixel
// is most often the colour of the one before it; the others are found in a small open-addressed table.
struct Png_Palette {
  std::vector<uint32_t> colours;
  std::array<uint32_t, 1024> keys{};  // colour + 1; 0 is an empty slot
  std::array<uint8_t, 1024> index{};

  std::optional<uint8_t> Find_Or_Add(uint32_t rgb) {
    // The top 10 bits of the 32-bit product give a slot from 0 to 1023. At most 256 slots ever
    // fill, so the probe below always ends.
    uint32_t slot = (rgb * 2654435761u) >> 22;
    while (keys[slot] != 0) {
      if (keys[slot] == rgb + 1) return index[slot];
      slot = (slot + 1) & 1023;
    }
    // Tested only after the probe, so a full palette still finds the colours it holds.
    if (colours.size() == 256) return std::nullopt;
    keys[slot] = rgb + 1;
    index[slot] = static_cast<uint8_t>(colours.size());
    colours.push_back(rgb);
    return index[slot];
  }
};

// Each pixel's palette index, row by row; false when the image has more than 256 colours.
bool Png_Indexed(const unsigned char* pixels, int width, int height, int stride, Png_Palette& palette,
             std::vector<uint8_t>& indices) {
  indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  uint8_t* at = indices.data();
  // No 24-bit colour equals this, so the first pixel always goes to the table.
  uint32_t last = 0xFFFFFFFF;
  uint8_t last_index = 0;
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = Png_Rgb(row, x);
      if (rgb != last) {
        const std::optional<uint8_t> i = palette.Find_Or_Add(rgb);
        // Palette and indices stay part-filled here; the caller's RGB branch reads neither.
        if (!i) return false;
        last = rgb;
        last_index = *i;
      }
      *at++ = last_index;
    }
  }
  return true;
}

std::string Png_Deflated(const std::vector<uint8_t>& raw, int strategy) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, strategy) != Z_OK) throw RuntimeError("Cannot start a PNG's compression");
  // With room for the worst case, one deflate call can finish the stream; any result but
  // Z_STREAM_END is an error.
  std::string out(deflateBound(&z, static_cast<uLong>(raw.size())), '\0');
  z.next_in = const_cast<Bytef*>(raw.data());
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  // Freed before the result is checked, so the throw doesn't leak zlib's state.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw RuntimeError("Cannot compress a PNG's pixels");
  return out;
}

}  // namespace

std::string Encode_Png_Rgb24(const unsigned char* pixels, int width, int height, int stride) {
  if (width <= 0 || height <= 0) throw RuntimeError("A PNG needs at least one pixel");
  Png_Palette palette;
  std::vector<uint8_t> indices;
  const bool indexed = Png_Indexed(pixels, width, height, stride, palette, indices);

  std::string header;
  Png_Put32(header, static_cast<uint32_t>(width));
  Png_Put32(header, static_cast<uint32_t>(height));
  std::vector<uint8_t> raw;
  std::string plte, background;
  int strategy = Z_RLE;
  if (indexed) {
    const std::size_t n = palette.colours.size();
    // 3 colours take 2 bits, 17 take 8.
    const int depth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    header.push_back(static_cast<char>(depth));
    header.push_back(3);  // palette
    for (std::size_t i = 0; i < n; ++i) {
      const uint32_t c = palette.colours[i];
      plte.push_back(static_cast<char>((c >> 16) & 0xFF));
      plte.push_back(static_cast<char>((c >> 8) & 0xFF));
      plte.push_back(static_cast<char>(c & 0xFF));
      // For a palette image bKGD is one index byte; without white it stays empty and no chunk is
      // written.
      if (c == 0xFFFFFF) background = std::string(1, static_cast<char>(i));
    }
    // Rows unfiltered: a drawing's rows are long runs of one index, which run-length matching takes.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(depth) + 7) / 8;
    // The zeros serve as each row's filter byte (0, none), as padding bits and as the start value
    // for the OR below.
    raw.assign((row_bytes + 1) * static_cast<std::size_t>(height), 0);
    const int per_byte = 8 / depth;
    for (int y = 0; y < height; ++y) {
      uint8_t* out = raw.data() + (row_bytes + 1) * static_cast<std::size_t>(y) + 1;
      const uint8_t* in = indices.data() + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
      if (depth == 8) {
        std::memcpy(out, in, static_cast<std::size_t>(width));
        continue;
      }
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel takes the high bits: at depth 2, x = 5 goes to byte 1 with shift 8 -
        // 2 * 2 = 4.
        const int shift = 8 - depth * (x % per_byte + 1);
        out[x / per_byte] = static_cast<uint8_t>(out[x / per_byte] | (in[x] << shift));
      }
    }
  } else {
    header.push_back(8);
    header.push_back(2);  // RGB
    // Three 16-bit samples of 255; the explicit length is needed because the literal starts with a
    // zero byte.
    background = std::string("\0\xFF\0\xFF\0\xFF", 6);
    // Each byte less the same byte of the pixel before (the Sub filter): a plain run comes to zeros.
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
    raw.assign((row_bytes + 1) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
      uint8_t* out = raw.data() + (row_bytes + 1) * static_cast<std::size_t>(y);
      *out++ = 1;
      const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
      // Restarts at zero on each row, as the filter has no pixel to the left there.
      uint32_t before = 0;
      for (int x = 0; x < width; ++x) {
        // Differences wrap modulo 256 and the reader's sum wraps back: 0x10 after 0x20 is stored
        // as 0xF0.
        const uint32_t p = Png_Rgb(row, x);
        *out++ = static_cast<uint8_t>(((p >> 16) & 0xFF) - ((before >> 16) & 0xFF));
        *out++ = static_cast<uint8_t>(((p >> 8) & 0xFF) - ((before >> 8) & 0xFF));
        *out++ = static_cast<uint8_t>((p & 0xFF) - (before & 0xFF));
        before = p;
      }
    }
    strategy = Z_DEFAULT_STRATEGY;
  }
  header.push_back(0);  // deflate
  header.push_back(0);  // adaptive filtering, one filter byte a row
  header.push_back(0);  // not interlaced

  std::string png("\x89PNG\r\n\x1a\n", 8);
  Png_Chunk(png, "IHDR", header);
  // PLTE must precede bKGD, and both must precede IDAT.
  if (!plte.empty()) Png_Chunk(png, "PLTE", plte);
  if (!background.empty()) Png_Chunk(png, "bKGD", background);
  Png_Chunk(png, "IDAT", Png_Deflated(raw, strategy));
  Png_Chunk(png, "IEND", std::string());
  return png;
}

}  // namespace vb
