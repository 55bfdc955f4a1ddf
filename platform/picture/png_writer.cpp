// A picture drawn with cairo: as a PNG image, or as the pages of a PDF document (a print job).
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_swap.h"
#include "platform/picture/bmp_file.h"
#include "platform/picture/picture.h"
#include "platform/picture/png_encode.h"
#include "platform/picture/picture_scene.h"
#include "platform/text/error.h"

namespace vb {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

void SetRgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void BuildPath(cairo_t* cr, const std::vector<scene::PathEl>& path) {
  cairo_new_path(cr);
  for (const auto& el : path) {
    switch (el.kind) {
      case scene::PathEl::kMove: cairo_move_to(cr, el.x, el.y); break;
      case scene::PathEl::kLine:
        if (cairo_has_current_point(cr)) {
          cairo_line_to(cr, el.x, el.y);
        } else {
          cairo_move_to(cr, el.x, el.y);
        }
        break;
      case scene::PathEl::kClose: cairo_close_path(cr); break;
      case scene::PathEl::kArc: {
        // The unit circle scaled to the ellipse; screen counter-clockwise is cairo's negative direction.
        // cairo joins the current point to the arc's start with a line, as the scene expects.
        cairo_save(cr);
        cairo_translate(cr, el.x, el.y);
        cairo_scale(cr, el.rx, el.ry);
        cairo_arc_negative(cr, 0, 0, 1, -el.start, -el.start - el.sweep);
        cairo_restore(cr);
        break;
      }
    }
  }
}

PatternPtr HatchPattern(const scene::Fill& f, double zoom) {
  const int n = std::max(1, static_cast<int>(std::lround(scene::kHatchCell * zoom)));
  const double k = n / scene::kHatchCell;
  SurfacePtr cell(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n), cairo_surface_destroy);
  ContextPtr cr(cairo_create(cell.get()), cairo_destroy);
  SetRgb(cr.get(), f.rgb);
  cairo_set_line_width(cr.get(), zoom);
  for (const auto& seg : scene::HatchCell(f.hatch)) {
    cairo_move_to(cr.get(), seg[0] * k, seg[1] * k);
    cairo_line_to(cr.get(), seg[2] * k, seg[3] * k);
  }
  cairo_stroke(cr.get());
  PatternPtr pattern(cairo_pattern_create_for_surface(cell.get()), cairo_pattern_destroy);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  return pattern;
}

void DrawShape(cairo_t* cr, const scene::Shape& shape, double zoom) {
  BuildPath(cr, shape.path);
  if (shape.fill.kind == scene::Fill::kSolid) {
    SetRgb(cr, shape.fill.rgb);
    cairo_fill_preserve(cr);
  } else if (shape.fill.kind == scene::Fill::kHatch) {
    PatternPtr hatch = HatchPattern(shape.fill, zoom);
    cairo_set_source(cr, hatch.get());
    cairo_fill_preserve(cr);
  }
  if (shape.pen.on) {
    SetRgb(cr, shape.pen.rgb);
    cairo_set_line_width(cr, shape.pen.width);
    const bool dashed = !shape.pen.dash.empty();
    cairo_set_dash(cr, dashed ? shape.pen.dash.data() : nullptr, static_cast<int>(shape.pen.dash.size()), 0);
    cairo_set_line_cap(cr, dashed ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, dashed ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

// A pixel XOR: the shape is drawn without smoothing into a mask of the image's size, then every pixel the
// mask covers is XORed with the colour (the pen's where the outline runs, else the fill's). The same shape
// covers the same pixels each time, so a second XOR drawing gives back the pixels of before.
void XorShape(cairo_surface_t* image, const scene::Shape& shape) {
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  struct Layer {
    SurfacePtr mask{nullptr, cairo_surface_destroy};
    uint32_t rgb = 0;
  };
  // Only the pixels within the figure's extents are visited: a sheet draws many small XOR figures.
  double x0 = width, y0 = height, x1 = 0, y1 = 0;
  auto layer_of = [&](bool outline, uint32_t rgb) {
    Layer layer{SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy), rgb};
    ContextPtr cr(cairo_create(layer.mask.get()), cairo_destroy);
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    BuildPath(cr.get(), shape.path);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    double ex0 = 0, ey0 = 0, ex1 = 0, ey1 = 0;
    if (outline) {
      cairo_set_line_width(cr.get(), shape.pen.width);
      const bool dashed = !shape.pen.dash.empty();
      cairo_set_dash(cr.get(), dashed ? shape.pen.dash.data() : nullptr, static_cast<int>(shape.pen.dash.size()), 0);
      cairo_stroke_extents(cr.get(), &ex0, &ey0, &ex1, &ey1);
      cairo_stroke(cr.get());
    } else {
      cairo_fill_extents(cr.get(), &ex0, &ey0, &ex1, &ey1);
      cairo_fill(cr.get());
    }
    x0 = std::min(x0, ex0);
    y0 = std::min(y0, ey0);
    x1 = std::max(x1, ex1);
    y1 = std::max(y1, ey1);
    cairo_surface_flush(layer.mask.get());
    return layer;
  };
  std::vector<Layer> layers;
  if (shape.pen.on) layers.push_back(layer_of(true, shape.pen.rgb));
  if (shape.fill.kind != scene::Fill::kNone) layers.push_back(layer_of(false, shape.fill.rgb));
  cairo_surface_flush(image);
  unsigned char* pixels = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const int from_x = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int to_x = std::min(width, static_cast<int>(std::ceil(x1)) + 1);
  const int from_y = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int to_y = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = from_y; y < to_y; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = from_x; x < to_x; ++x) {
      for (const Layer& layer : layers) {
        const unsigned char* m = cairo_image_surface_get_data(layer.mask.get());
        if (m[static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(layer.mask.get()) + x] >= 0x80) {
          row[x] = (row[x] ^ layer.rgb) & 0xFFFFFF;
          break;
        }
      }
    }
  }
  cairo_surface_mark_dirty(image);
}

// What a text is drawn for: a picture's pixels or a print job's page.
enum class Text_Output { image, paper };

// The face of `family` for one kind of output, made once and kept for the run. cairo matches a face
// through fontconfig the first time it draws with it, with the hinting of that first surface, and keeps
// the match for every surface after: with one face for all, a picture's text came out hinted when
// pictures had been drawn first in the run and unhinted after a print job, and an item's printed sheet
// changed with what had been printed before it. Each kind of output matches its own face, as the first
// drawing of a fresh run does. The pattern is the one cairo's own family-name faces make (roman,
// medium weight).
cairo_font_face_t* Text_Face(const char* family, Text_Output output) {
  static std::mutex guard;
  static std::map<std::pair<std::string, Text_Output>, cairo_font_face_t*> faces;
  const std::lock_guard<std::mutex> lock(guard);
  cairo_font_face_t*& face = faces[{family, output}];
  if (face == nullptr) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) throw vb::RuntimeError(std::string("Cannot make a font pattern for ") + family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_MEDIUM);
    face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
  }
  return face;
}

void DrawText(cairo_t* cr, const scene::Text& t, Text_Output output) {
  // The faces come from fontconfig; the Japanese faces cover kana, kanji and the unit signs: Mincho
  // where the program asks for a Mincho font, Gothic for every other FontName.
  cairo_set_font_face(cr, Text_Face(scene::FaceOf(t.font), output));
  cairo_set_font_size(cr, t.size_px);
  SetRgb(cr, t.rgb);
  cairo_move_to(cr, t.x, t.baseline);
  cairo_show_text(cr, t.text.c_str());
  cairo_new_path(cr);
}

}  // namespace

namespace {

// The picture drawn on an image of its own size times the zoom.
SurfacePtr RenderImage(const Picture& pic, const std::string& path, double zoom) {
  const scene::Scene sc = scene::Build(pic, zoom);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, sc.width, sc.height), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw vb::RuntimeError("Cannot make a " + std::to_string(sc.width) + " x " + std::to_string(sc.height) +
                             " image for " + path + ": " + cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
  SetRgb(cr.get(), sc.background);
  cairo_paint(cr.get());
  for (const auto& item : sc.items) {
    if (const auto* shape = std::get_if<scene::Shape>(&item)) {
      if (shape->xor_pen) {
        XorShape(surface.get(), *shape);
      } else {
        DrawShape(cr.get(), *shape, sc.zoom);
      }
    } else {
      DrawText(cr.get(), std::get<scene::Text>(item), Text_Output::image);
    }
  }
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    throw vb::RuntimeError("Cannot draw the picture for " + path + ": " + cairo_status_to_string(cairo_status(cr.get())));
  }
  cairo_surface_flush(surface.get());
  return surface;
}

// cairo's stream writer: the bytes go on the end of the string `closure` points to.
cairo_status_t Append_To_String(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void BitmapPut16(std::string& b, uint32_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void BitmapPut32(std::string& b, uint32_t v) {
  BitmapPut16(b, v & 0xFFFF);
  BitmapPut16(b, v >> 16);
}

}  // namespace

namespace {

// The PNG file of the picture; `path` names where it goes in an error.
std::string EncodePng(const Picture& pic, const std::string& path, double zoom) {
  const SurfacePtr surface = RenderImage(pic, path, zoom);
  try {
    return Encode_Png_Rgb24(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_width(surface.get()),
                            cairo_image_surface_get_height(surface.get()),
                            cairo_image_surface_get_stride(surface.get()));
  } catch (const vb::RuntimeError& e) {
    throw vb::RuntimeError("Cannot write the picture to " + path + ": " + e.what());
  }
}

}  // namespace

void WritePng(const Picture& pic, const std::string& path, double zoom) {
  Write_File_Whole(path, EncodePng(pic, path, zoom));
}

std::string PngBytes(const Picture& pic, double zoom) { return EncodePng(pic, "a PNG in memory", zoom); }

void WriteBmp(const Picture& pic, const std::filesystem::path& file) {
  const SurfacePtr surface = RenderImage(pic, file.string(), 1.0);
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  // File header and BITMAPINFOHEADER: one plane, 24 bits, no compression, 96 dpi; rows bottom-up, each
  // padded to four bytes.
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t size = row * static_cast<uint32_t>(height);
  std::string bytes = "BM";
  BitmapPut32(bytes, 54 + size);
  BitmapPut32(bytes, 0);
  BitmapPut32(bytes, 54);
  BitmapPut32(bytes, 40);
  BitmapPut32(bytes, static_cast<uint32_t>(width));
  BitmapPut32(bytes, static_cast<uint32_t>(height));
  BitmapPut16(bytes, 1);
  BitmapPut16(bytes, 24);
  BitmapPut32(bytes, 0);
  BitmapPut32(bytes, size);
  BitmapPut32(bytes, 3780);
  BitmapPut32(bytes, 3780);
  BitmapPut32(bytes, 0);
  BitmapPut32(bytes, 0);
  for (int y = height - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    std::string out(row, '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t p = line[x];
      out[static_cast<std::size_t>(x) * 3] = static_cast<char>(p & 0xFF);              // blue
      out[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((p >> 8) & 0xFF);   // green
      out[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>((p >> 16) & 0xFF);  // red
    }
    bytes += out;
  }
  Write_File_Whole(file, bytes);
}

void WritePdf(const std::vector<const Picture*>& pages, const std::string& path) {
  if (pages.empty()) throw vb::RuntimeError("Cannot write " + path + ": a print job needs at least one page");
  // A page is the picture's size on paper: 1440 twips an inch, 72 points an inch.
  constexpr double kPointsPerPixel = scene::kTwipsPerPixel / 20.0;
  const scene::Scene first = scene::Build(*pages.front(), 1.0);
  // The document is made in memory and written beside its name, flushed and swapped in whole.
  std::string bytes;
  SurfacePtr surface(cairo_pdf_surface_create_for_stream(Append_To_String, &bytes, first.width * kPointsPerPixel,
                                                         first.height * kPointsPerPixel),
                     cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw vb::RuntimeError("Cannot write the print job to " + path + ": " +
                           cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
  for (const Picture* page : pages) {
    const scene::Scene sc = scene::Build(*page, 1.0);
    cairo_pdf_surface_set_size(surface.get(), sc.width * kPointsPerPixel, sc.height * kPointsPerPixel);
    cairo_save(cr.get());
    cairo_scale(cr.get(), kPointsPerPixel, kPointsPerPixel);
    SetRgb(cr.get(), sc.background);
    cairo_paint(cr.get());
    for (const auto& item : sc.items) {
      if (const auto* shape = std::get_if<scene::Shape>(&item)) {
        // Paper has no pixels to invert: a rubber-band figure prints in its own colours.
        DrawShape(cr.get(), *shape, sc.zoom);
      } else {
        DrawText(cr.get(), std::get<scene::Text>(item), Text_Output::paper);
      }
    }
    cairo_restore(cr.get());
    cairo_show_page(cr.get());
  }
  cairo_surface_finish(surface.get());
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw vb::RuntimeError("Cannot write the print job to " + path + ": " +
                           cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  Write_File_Whole(path, bytes);
}

}  // namespace vb
