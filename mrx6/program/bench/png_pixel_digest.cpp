// The pixels of PNG files as a reader gets them back, so that two builds' pictures can be compared by
// what they show rather than by their bytes: for each file given, one line "<file> <width> <height>
// <digest>", the digest a 64-bit FNV-1a of every pixel's red, green, blue and alpha, row by row, as cairo
// (libpng) decodes it. A file that does not decode prints "<file> unreadable". A developer's tool:
// tools/bench-reports.sh compares the pictures of two workbooks with it.
//   build/mrx6/program/bench/png_pixel_digest <file.png>...
#include <cairo.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(argv[i]);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      std::printf("%s unreadable\n", argv[i]);
      cairo_surface_destroy(image);
      continue;
    }
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    uint64_t digest = 14695981039346656037ull;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t p = 0;
        std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, 4);
        for (int k = 0; k < 4; ++k) {
          digest ^= (p >> (8 * k)) & 0xFF;
          digest *= 1099511628211ull;
        }
      }
    std::printf("%s %d %d %016" PRIx64 "\n", argv[i], width, height, digest);
    cairo_surface_destroy(image);
  }
  return 0;
}
