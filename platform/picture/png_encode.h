// A PNG file of an image of 24-bit pixels (cairo's RGB24: 0x00RRGGBB in a 32-bit word, rows `stride`
// bytes apart). The drawings the program makes are line work on a plain ground in few colours, so an
// image of at most 256 colours is written with a palette, packed to 1, 2, 4 or 8 bits a pixel as few as
// its colours need, and compressed in runs; an image of more colours is written as 8-bit RGB. Either way
// a reader gets back every pixel as it was. A white ground is named as the background colour (bKGD), as
// cairo's own writer names it.
#pragma once
#include <cstdint>
#include <string>

namespace vb {

std::string Encode_Png_Rgb24(const unsigned char* pixels, int width, int height, int stride);

}  // namespace vb
