#include "platform/picture/png_encode.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vb {
namespace {

struct Read_State {
  const std::string* bytes;
  std::size_t at = 0;
};

cairo_status_t Read_From_String(void* closure, unsigned char* data, unsigned int length) {
  auto& s = *static_cast<Read_State*>(closure);
  if (s.at + length > s.bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, s.bytes->data() + s.at, length);
  s.at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The pixels a PNG reader (libpng, through cairo) gets back, row by row as 0xRRGGBB; empty when it refuses
// the file.
std::vector<uint32_t> Decoded(const std::string& png, int& width, int& height) {
  Read_State state{&png};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read_From_String, &state);
  std::vector<uint32_t> out;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    width = cairo_image_surface_get_width(image);
    height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t p = 0;
        std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, 4);
        out.push_back(p & 0xFFFFFF);
      }
  }
  cairo_surface_destroy(image);
  return out;
}

// An image of `colours` colours (white first, then greys and colours spread over the cube), laid out in
// runs, strokes and single pixels as a drawing is: pixel (x, y) takes colour (x / 3 + y * 7) % colours
// where y is odd, the ground elsewhere, and every colour appears at least once.
std::vector<uint32_t> Drawing(int width, int height, int colours) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFF);
  auto colour = [](int k) { return k == 0 ? 0xFFFFFFu : static_cast<uint32_t>(k) * 0x010305u % 0xFFFFFFu; };
  for (int y = 1; y < height; y += 2)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] = colour((x / 3 + y * 7) % colours);
  for (int k = 0; k < colours && k < width * height; ++k) pixels[static_cast<std::size_t>(k)] = colour(k);
  return pixels;
}

TEST(PngEncodeTest, EveryPixelComesBackAndThePaletteTakesAsFewBitsAsTheColoursNeed) {
  struct Case {
    int width, height, colours;
    int depth, colour_type;  // what IHDR must say
  };
  const Case cases[] = {
      {1, 1, 1, 1, 3},       // one pixel
      {13, 7, 2, 1, 3},      // rows that end inside a byte at one bit a pixel
      {11, 5, 3, 2, 3},      {9, 9, 4, 2, 3},    {5, 6, 5, 4, 3},   {33, 4, 16, 4, 3},  {40, 9, 17, 8, 3},
      {64, 8, 256, 8, 3},    // the largest palette
      {64, 8, 257, 8, 2},    // one colour more: RGB
      {320, 240, 700, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.colours) +
                 " colours");
    const std::vector<uint32_t> drawing = Drawing(c.width, c.height, c.colours);
    // The rows stand further apart than their pixels need, as a cairo surface's may.
    const int stride = c.width * 4 + 12;
    std::vector<unsigned char> image(static_cast<std::size_t>(stride) * c.height, 0xAB);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t p = drawing[static_cast<std::size_t>(y) * c.width + x] | 0xFF000000u;
        std::memcpy(image.data() + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, &p, 4);
      }
    const std::string png = Encode_Png_Rgb24(image.data(), c.width, c.height, stride);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(png[24])), c.depth);
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(png[25])), c.colour_type);
    int width = 0, height = 0;
    EXPECT_EQ(Decoded(png, width, height), drawing);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

}  // namespace
}  // namespace vb
