// Windows bitmap files (.bmp) of one colour: the texture pictures the 3D viewer makes from its colour
// settings. 24 bits a pixel, bottom-up rows padded to four bytes, as every reader of the format takes.
#pragma once
#include <cstdint>
#include <filesystem>

namespace vb {

// Writes a `width` × `height` bitmap filled with `argb` (0xAARRGGBB; the alpha is not kept). A file that
// cannot be written is a vb::RuntimeError naming it.
void WriteSolidBmp(const std::filesystem::path& file, int32_t width, int32_t height, uint32_t argb);

}  // namespace vb

namespace vb {

class Picture;

// The picture drawn as a 24-bit Windows bitmap of its own size in pixels (the NC programs' pictures). A
// file that cannot be written is a vb::RuntimeError naming it.
void WriteBmp(const Picture& pic, const std::filesystem::path& file);

}  // namespace vb
