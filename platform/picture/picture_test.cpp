#include "platform/picture/picture.h"

#include <cairo.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "platform/text/error.h"

namespace vb {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
constexpr double kPi = std::numbers::pi;

std::filesystem::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  std::filesystem::path p = dir && *dir ? dir : ::testing::TempDir();
  std::filesystem::create_directories(p);
  return p;
}

// The lines of an SVG document that hold the given element (the writer puts one element on a line).
std::vector<std::string> Elements(const std::string& svg, const std::string& tag) {
  std::vector<std::string> found;
  std::istringstream in(svg);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("<" + tag + " ", 0) == 0) found.push_back(line);
  }
  return found;
}

std::string PathD(const std::string& element) {
  const auto from = element.find("d=\"") + 3;
  return element.substr(from, element.find('"', from) - from);
}

// A picture of 320 x 240 pixels (4800 x 3600 twips) in pixel units, so pixel numbers read directly.
Picture PixelPicture() {
  Picture pic;
  pic.SetScaleMode(3);
  return pic;
}

TEST(PictureTest, DisplayListRecordsEachCallWithItsStateAndPosition) {
  Picture pic;
  pic.state.ForeColor = vbBlue;
  pic.Line(100, 200, 1100.5, 700.25);  // default colour: ForeColor
  EXPECT_EQ(pic.CurrentX, 1100.5);
  EXPECT_EQ(pic.CurrentY, 700.25);
  pic.Line(0, 0, 10, 10, vbRed);
  pic.state.DrawWidth = 2;
  pic.state.DrawStyle = 3;
  pic.Box(10, 20, 30, 40);
  pic.Box(1, 2, 3, 4, vbGreen, true);
  EXPECT_EQ(pic.CurrentX, 3);
  EXPECT_EQ(pic.CurrentY, 4);
  pic.Circle(500, 600, 250, vbRed, -0.5, 3.0, 0.5);
  EXPECT_EQ(pic.CurrentX, 500);  // the centre
  EXPECT_EQ(pic.CurrentY, 600);
  pic.Circle(7, 8, 9);
  pic.PSet(5.5, 6.5);

  const auto& ops = pic.DisplayList();
  ASSERT_EQ(ops.size(), 7u);
  const auto& l0 = std::get<LineOp>(ops[0].op);
  EXPECT_EQ(l0.x1, 100);
  EXPECT_EQ(l0.y1, 200);
  EXPECT_EQ(l0.x2, 1100.5);
  EXPECT_EQ(l0.y2, 700.25);
  EXPECT_EQ(l0.color, vbBlue);
  EXPECT_EQ(std::get<LineOp>(ops[1].op).color, vbRed);

  const auto& b = std::get<BoxOp>(ops[2].op);
  EXPECT_EQ(b.color, vbBlue);
  EXPECT_FALSE(b.filled);
  EXPECT_TRUE(std::get<BoxOp>(ops[3].op).filled);
  EXPECT_EQ(std::get<BoxOp>(ops[3].op).color, vbGreen);

  const auto& arc = std::get<CircleOp>(ops[4].op);
  EXPECT_EQ(arc.radius, 250);
  EXPECT_EQ(arc.start, -0.5);  // kept as given, sign and all
  EXPECT_EQ(arc.end, 3.0);
  EXPECT_EQ(arc.aspect, 0.5);
  const auto& whole = std::get<CircleOp>(ops[5].op);
  EXPECT_FALSE(whole.start.has_value());
  EXPECT_FALSE(whole.end.has_value());
  EXPECT_EQ(whole.aspect, 1.0);
  EXPECT_EQ(whole.color, vbBlue);
  EXPECT_EQ(std::get<PSetOp>(ops[6].op).x, 5.5);

  // Each op keeps the state of its own moment, not the picture's state now.
  EXPECT_EQ(ops[1].state.DrawWidth, 1);
  EXPECT_EQ(ops[1].state.DrawStyle, 0);
  EXPECT_EQ(ops[2].state.DrawWidth, 2);
  EXPECT_EQ(ops[2].state.DrawStyle, 3);
  EXPECT_EQ(ops[0].state.ForeColor, vbBlue);
}

TEST(PictureTest, PrintAdvancesThePosition) {
  Picture pic;
  pic.state.FontSize = 12;  // em 12 * 20 = 240 twips, line 1.2 em = 288 twips, half em 120 twips
  pic.CurrentX = 100;
  pic.CurrentY = 200;
  pic.Print("AB");
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 488);
  pic.Print("x", true);  // Print "x";
  EXPECT_EQ(pic.CurrentX, 120);
  EXPECT_EQ(pic.CurrentY, 488);
  pic.Print("a\r\nb");
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 488 + 2 * 288);
  pic.Print("");  // only moves down
  EXPECT_EQ(pic.CurrentY, 488 + 3 * 288);

  const auto& ops = pic.DisplayList();
  ASSERT_EQ(ops.size(), 4u);
  struct Expected {
    double x, y;
    const char* text;
  };
  const Expected expected[] = {{100, 200, "AB"}, {0, 488, "x"}, {120, 488, "a"}, {0, 776, "b"}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& t = std::get<TextOp>(ops[i].op);
    EXPECT_EQ(t.x, expected[i].x);
    EXPECT_EQ(t.y, expected[i].y);
    EXPECT_EQ(t.text, expected[i].text);
    EXPECT_EQ(ops[i].state.FontSize, 12);
  }

  // With a user scale that runs bottom-up the next line is still further down the screen:
  // 3600 twips over -100 units is -36 twips a unit, so 1.2 * 180 = 216 twips is -6 units.
  Picture up;
  up.Scale(0, 100, 100, 0);
  up.CurrentY = 50;
  up.Print("A");
  EXPECT_DOUBLE_EQ(up.CurrentY, 44);
}

TEST(PictureTest, ClsEmptiesTheListAndTheHookSeesEveryChange) {
  Picture pic;
  int changes = 0;
  pic.SetChangedHook([](void* ctx) { ++*static_cast<int*>(ctx); }, &changes);
  pic.Line(0, 0, 10, 10);
  pic.Print("A");
  pic.Cls();
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(pic.DisplayList().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<ClsOp>(pic.DisplayList()[0].op));
  EXPECT_EQ(pic.CurrentX, 0);
  EXPECT_EQ(pic.CurrentY, 0);
  pic.Line(0, 0, 150, 150);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(Elements(ToSvg(pic), "path").size(), 1u);
}

// A picture drawn for no one moves its current point as a drawn one does and records nothing, and a
// clear still empties what it held.
TEST(PictureTest, APictureNotRecordingMovesItsPointAndKeepsNoDrawing) {
  Picture pic;
  int changes = 0;
  pic.SetChangedHook([](void* ctx) { ++*static_cast<int*>(ctx); }, &changes);
  pic.Line(0, 0, 10, 10);
  pic.Recording = false;
  pic.state.FontSize = 12;  // a line of text 1.2 em = 288 twips
  pic.Line(10, 10, 30, 40);
  EXPECT_EQ(pic.CurrentX, 30);
  EXPECT_EQ(pic.CurrentY, 40);
  pic.Print("A");
  EXPECT_EQ(pic.CurrentY, 40 + 288);
  pic.Circle(5, 6, 2);
  EXPECT_EQ(pic.CurrentX, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pic.DisplayList().size(), 1u);
  pic.Cls();
  EXPECT_TRUE(pic.DisplayList().empty());
}

TEST(PictureTest, ScaleModesGiveTheSurfaceInTheirUnits) {
  struct Case {
    int16_t mode;
    double width, height;  // of a 4800 x 3600 twips surface
  } cases[] = {
      {1, 4800, 3600},
      {2, 240, 180},                          // 20 twips a point
      {3, 320, 240},                          // 15 twips a pixel
      {4, 40, 15},                            // characters of 120 x 240 twips
      {5, 4800.0 / 1440, 3600.0 / 1440},      // inches
      {6, 4800 * 25.4 / 1440, 3600 * 25.4 / 1440},  // 84.67 x 63.5 mm
      {7, 4800 * 2.54 / 1440, 3600 * 2.54 / 1440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Picture pic;
    pic.Scale(5, 5, 10, 10);
    pic.SetScaleMode(c.mode);
    EXPECT_EQ(pic.ScaleMode(), c.mode);
    EXPECT_EQ(pic.ScaleLeft(), 0);
    EXPECT_EQ(pic.ScaleTop(), 0);
    EXPECT_NEAR(pic.ScaleWidth(), c.width, 1e-9);
    EXPECT_NEAR(pic.ScaleHeight(), c.height, 1e-9);
  }

  Picture pic;
  pic.SetScaleMode(3);
  pic.SetPictureSize(6000, 3000);  // a fixed scale follows the surface
  EXPECT_EQ(pic.ScaleWidth(), 400);
  EXPECT_EQ(pic.ScaleHeight(), 200);
  pic.Scale(0, 0, 100, 50);
  pic.SetPictureSize(9000, 3000);  // a user scale keeps its numbers
  EXPECT_EQ(pic.ScaleMode(), 0);
  EXPECT_EQ(pic.ScaleWidth(), 100);
  pic.SetScaleHeight(-50);
  EXPECT_EQ(pic.ScaleHeight(), -50);
  pic.Scale();
  EXPECT_EQ(pic.ScaleMode(), 1);
  EXPECT_EQ(pic.ScaleWidth(), 9000);

  EXPECT_THROW(pic.Scale(0, 0, 0, 10), std::invalid_argument);
  EXPECT_THROW(pic.SetScaleWidth(0), std::invalid_argument);
  EXPECT_THROW(pic.SetScaleMode(8), std::invalid_argument);
  EXPECT_THROW(pic.SetPictureSize(-1, 10), std::invalid_argument);
  EXPECT_EQ(pic.ScaleMode(), 1);  // the failed calls changed nothing
}

TEST(PictureTest, ScaleMapsOntoThePixelsOfTheSvg) {
  // 4800 x 3600 twips = 320 x 240 pixels.
  Picture pic;
  pic.Line(150, 300, 1500, 3000);  // twips / 15
  pic.Scale(0, 0, 100, 100);       // 3.2 px a unit across, 2.4 px down
  pic.Line(10, 20, 50, 80);
  pic.Scale(0, 100, 100, 0);  // y up: pixel y = (100 - y) * 2.4
  pic.Line(10, 20, 50, 80);
  pic.Scale(-50, -50, 50, 50);  // origin in the middle
  pic.Line(0, 0, 25, -25);

  const std::string svg = ToSvg(pic);
  EXPECT_THAT(svg, HasSubstr("width=\"320\" height=\"240\""));
  const auto paths = Elements(svg, "path");
  ASSERT_EQ(paths.size(), 4u);
  // What was drawn stays where it was drawn when the scale changes afterwards.
  EXPECT_EQ(PathD(paths[0]), "M10 20 L100 200");
  EXPECT_EQ(PathD(paths[1]), "M32 48 L160 192");
  EXPECT_EQ(PathD(paths[2]), "M32 192 L160 48");
  EXPECT_EQ(PathD(paths[3]), "M160 120 L240 60");
}

TEST(PictureTest, TextWidthCountsHalfAndFullWidthCharacters) {
  Picture pic;  // FontSize 9: em = 180 twips
  struct Case {
    const char* text;
    double width;
  } cases[] = {
      {"", 0},
      {"ABC", 3 * 90},
      {"角ダクト", 4 * 180},
      {"ｴﾙﾎﾞ", 4 * 90},  // ﾎﾞ is two half-width characters
      {"ｴﾙﾎﾞ 角ダクト ㎡", 8 * 180},  // 2 + 0.5 + 4 + 0.5 + 1 em
      {"ABCD\r\n角", 4 * 90},         // the longest line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(pic.TextWidth(c.text), c.width);
  }
  EXPECT_DOUBLE_EQ(pic.TextHeight("A"), 216);  // 1.2 * 180
  EXPECT_DOUBLE_EQ(pic.TextHeight(""), 216);
  EXPECT_DOUBLE_EQ(pic.TextHeight("a\nb"), 432);

  pic.SetScaleMode(3);
  EXPECT_DOUBLE_EQ(pic.TextWidth("角"), 12);  // 180 / 15
  pic.Scale(0, 100, 100, 0);  // 48 twips a unit across, -36 down
  EXPECT_DOUBLE_EQ(pic.TextWidth("角"), 3.75);
  EXPECT_DOUBLE_EQ(pic.TextHeight("角"), 6);  // a size: positive however the scale runs
}

TEST(PictureTest, SvgDrawsCirclesAndArcsAsTheRunTimeDid) {
  // Angles count counter-clockwise on the screen from +X; the writer splits every arc in two halves.
  // Pixel picture, centre (100, 100), radius 40.
  struct Case {
    const char* what;
    std::optional<double> start, end;
    double aspect;
    const char* d;
    bool filled;  // FillStyle 0 fills only closed figures
  } cases[] = {
      {"whole circle", {}, {}, 1, "M140 100 A40 40 0 0 0 60 100 A40 40 0 0 0 140 100", true},
      // aspect 2: the radius is the vertical one, the width is 40 / 2
      {"tall ellipse", {}, {}, 2, "M120 100 A20 40 0 0 0 80 100 A20 40 0 0 0 120 100", true},
      // aspect -2: still the horizontal radius, and twice it high
      {"negative aspect", {}, {}, -2, "M140 100 A40 80 0 0 0 60 100 A40 80 0 0 0 140 100", true},
      // 270 deg through 0 to 90 deg: the right half; open, so not filled
      {"arc over zero", 1.5 * kPi, 0.5 * kPi, 1, "M100 140 A40 40 0 0 0 140 100 A40 40 0 0 0 100 60", false},
      // both negative: a pie slice from 90 to 180 deg, flattened to 20 high by aspect 0.5;
      // the middle point is (100 - 40 cos 45, 100 - 20 sin 45)
      {"pie", -0.5 * kPi, -kPi, 0.5, "M100 100 L100 80 A40 20 0 0 0 71.7157 85.8579 A40 20 0 0 0 60 100 Z", true},
      // only the end negative: the arc from 0 to 90 deg and a radius line back to the centre
      {"end radius", 0.0, -0.5 * kPi, 1, "M140 100 A40 40 0 0 0 128.2843 71.7157 A40 40 0 0 0 100 60 L100 100",
       false},
      // equal angles draw the whole ellipse
      {"equal angles", 1.0, 1.0, 1, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Picture pic = PixelPicture();
    pic.state.FillStyle = 0;
    pic.state.FillColor = vbYellow;
    pic.Circle(100, 100, 40, vbRed, c.start, c.end, c.aspect);
    const auto paths = Elements(ToSvg(pic), "path");
    ASSERT_EQ(paths.size(), 1u);
    if (c.d) {
      EXPECT_EQ(PathD(paths[0]), c.d);
    }
    EXPECT_THAT(paths[0], HasSubstr("stroke=\"#FF0000\""));
    EXPECT_THAT(paths[0], HasSubstr(c.filled ? "fill=\"#FFFF00\"" : "fill=\"none\""));
  }

  Picture pic = PixelPicture();
  pic.Circle(100, 100, 0);  // nothing to draw
  EXPECT_TRUE(Elements(ToSvg(pic), "path").empty());
}

TEST(PictureTest, SvgPensFillsAndPoints) {
  Picture pic = PixelPicture();
  pic.Line(0, 0, 10, 0, RGB(150, 150, 150));
  pic.state.DrawStyle = 1;
  pic.Line(0, 10, 10, 10);
  pic.state.DrawStyle = 3;
  pic.Line(0, 20, 10, 20);
  pic.state.DrawWidth = 2;  // a wide pen draws solid whatever the style
  pic.Line(0, 30, 10, 30);
  pic.state.DrawWidth = 1;
  pic.state.DrawStyle = 5;  // transparent: nothing
  pic.Line(0, 40, 10, 40);
  pic.state.DrawStyle = 0;
  pic.state.FillStyle = 0;
  pic.state.FillColor = vbYellow;
  pic.Box(10, 20, 30, 40);                 // B fills with FillColor
  pic.Box(10, 20, 30, 40, vbGreen, true);  // BF fills with the line colour
  pic.state.FillStyle = 2;
  pic.Box(50, 50, 60, 60, vbBlue);
  pic.Box(70, 70, 80, 80, vbBlue);
  pic.state.DrawWidth = 3;
  pic.PSet(10, 10, vbRed);  // a dot of 3 px

  const std::string svg = ToSvg(pic);
  const auto p = Elements(svg, "path");
  ASSERT_EQ(p.size(), 9u);
  EXPECT_THAT(p[0], HasSubstr("stroke=\"#969696\" stroke-width=\"1\""));
  EXPECT_THAT(p[0], Not(HasSubstr("dasharray")));
  EXPECT_THAT(p[1], HasSubstr("stroke-dasharray=\"18 6\""));
  EXPECT_THAT(p[2], HasSubstr("stroke-dasharray=\"9 6 3 6\""));
  EXPECT_THAT(p[3], HasSubstr("stroke-width=\"2\""));
  EXPECT_THAT(p[3], Not(HasSubstr("dasharray")));
  EXPECT_EQ(PathD(p[4]), "M10 20 L30 20 L30 40 L10 40 Z");
  EXPECT_THAT(p[4], HasSubstr("fill=\"#FFFF00\" stroke=\"#000000\""));
  EXPECT_THAT(p[5], HasSubstr("fill=\"#00FF00\" stroke=\"#00FF00\""));
  EXPECT_THAT(p[6], HasSubstr("fill=\"url(#hatch2-FFFF00)\" stroke=\"#0000FF\""));  // hatched in FillColor
  EXPECT_EQ(PathD(p[8]), "M8.5 8.5 L11.5 8.5 L11.5 11.5 L8.5 11.5 Z");
  EXPECT_THAT(p[8], HasSubstr("fill=\"#FF0000\""));
  EXPECT_EQ(Elements(svg, "pattern").size(), 1u);  // one pattern for both hatched boxes
}

TEST(PictureTest, SvgTextSitsAtItsTopLeftCorner) {
  Picture pic;
  pic.state.ForeColor = vbRed;
  pic.CurrentX = 150;
  pic.CurrentY = 300;
  pic.Print("ｴﾙﾎﾞ 角ダクト ㎡");
  pic.state.FontName = "ＭＳ ゴシック";
  pic.Print("a<b & \"c\"");
  const auto texts = Elements(ToSvg(pic), "text");
  ASSERT_EQ(texts.size(), 2u);
  // (150, 300) twips = (10, 20) px; 9 pt = 180 twips = 12 px, baseline one em below the top.
  EXPECT_THAT(texts[0], HasSubstr("x=\"10\" y=\"32\""));
  EXPECT_THAT(texts[0], HasSubstr("font-family=\"IPAGothic, sans-serif\" font-size=\"12\" fill=\"#FF0000\""));
  EXPECT_THAT(texts[0], HasSubstr(">ｴﾙﾎﾞ 角ダクト ㎡</text>"));
  // Next line: 300 + 216 twips = 34.4 px top.
  EXPECT_THAT(texts[1], HasSubstr("x=\"0\" y=\"46.4\""));
  EXPECT_THAT(texts[1], HasSubstr("font-family=\"'ＭＳ ゴシック', IPAGothic, sans-serif\""));
  EXPECT_THAT(texts[1], HasSubstr(">a&lt;b &amp; &quot;c&quot;</text>"));
}

// A small duct sketch with Japanese labels, written for a person to open.
Picture Sketch() {
  Picture pic;
  pic.SetPictureSize(6000, 3000);  // 400 x 200 px
  pic.Scale(0, 100, 200, 0);       // millimetre-like model units, y up: 2 px a unit
  pic.state.FontSize = 12;
  pic.state.DrawWidth = 2;
  pic.Box(20, 75, 90, 30);  // the straight part
  pic.Circle(90, 30, 45, vbBlack, 0, kPi / 2);  // the elbow's outer arc
  pic.state.DrawWidth = 1;
  pic.state.DrawStyle = 3;
  pic.Line(10, 55, 150, 55, RGB(255, 0, 0));  // centre line
  pic.state.DrawStyle = 0;
  pic.state.FillStyle = 0;
  pic.state.FillColor = RGB(150, 150, 150);
  pic.Circle(170, 70, 15, RGB(0, 0, 255), -0.25 * kPi, -1.75 * kPi);  // a pie
  pic.CurrentX = 22;
  pic.CurrentY = 95;
  pic.Print("ｴﾙﾎﾞ 角ダクト ㎡");
  pic.state.ForeColor = RGB(0, 0, 255);
  pic.CurrentX = 22;
  pic.Print("W1=500 H1=300");
  return pic;
}

int32_t BigEndian32(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

TEST(PictureTest, WritesSvgAndPngOfASketch) {
  const Picture pic = Sketch();
  const auto dir = OutputDir();
  WriteSvg(pic, (dir / "picture_sketch.svg").string());
  std::ifstream svg(dir / "picture_sketch.svg", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(svg)), {});
  EXPECT_THAT(text, HasSubstr("ｴﾙﾎﾞ 角ダクト ㎡"));
  EXPECT_EQ(text, ToSvg(pic));

  struct Case {
    const char* name;
    double zoom;
    int32_t width, height;
  } cases[] = {{"picture_sketch.png", 1, 400, 200}, {"picture_sketch_x2.png", 2, 800, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir / c.name;
    std::filesystem::remove(path);
    WritePng(pic, path.string(), c.zoom);
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(in) << "no PNG at " << path;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 12, 4), "IHDR");
    EXPECT_EQ(BigEndian32(head + 16), c.width);
    EXPECT_EQ(BigEndian32(head + 20), c.height);
  }
}

// The pixels of a written PNG as 0xRRGGBB, row by row.
std::vector<uint32_t> PngPixels(const std::filesystem::path& path) {
  cairo_surface_t* img = cairo_image_surface_create_from_png(path.string().c_str());
  std::vector<uint32_t> out;
  if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x) out.push_back(row[x] & 0xFFFFFF);
    }
  }
  cairo_surface_destroy(img);
  return out;
}

TEST(PictureTest, AnXorFigureDrawnTwiceGivesBackThePicture) {
  Picture pic = PixelPicture();  // 320 x 240, white
  pic.state.DrawWidth = 3;
  pic.Line(0, 100, 320, 100, vbBlue);
  pic.Circle(160, 120, 60, vbRed);
  const auto dir = OutputDir();
  WritePng(pic, (dir / "picture_xor_0.png").string());

  // A yellow cross over the blue line and the circle, and a filled box over both.
  auto xor_figure = [&pic] {
    pic.state.DrawMode = vbXorPen;
    pic.state.DrawWidth = 1;
    pic.Line(160.5, 20, 160.5, 220, vbYellow);  // through the pixel centres: one column, one row
    pic.Line(40, 150.5, 280, 150.5, vbYellow);
    pic.Box(100, 80, 140, 120, vbYellow, true);
    pic.state.DrawMode = vbCopyPen;
  };
  xor_figure();
  EXPECT_EQ(pic.DisplayList()[2].state.DrawMode, vbXorPen);
  EXPECT_EQ(pic.DisplayList().back().state.DrawMode, vbXorPen);
  WritePng(pic, (dir / "picture_xor_1.png").string());
  xor_figure();
  WritePng(pic, (dir / "picture_xor_2.png").string());

  const auto before = PngPixels(dir / "picture_xor_0.png");
  const auto once = PngPixels(dir / "picture_xor_1.png");
  const auto twice = PngPixels(dir / "picture_xor_2.png");
  ASSERT_EQ(before.size(), 320u * 240u);
  EXPECT_EQ(twice, before);
  auto at = [](const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<std::size_t>(y) * 320 + x]; };
  // Yellow is 0xFFFF00: on white it leaves blue, on the blue line white, inside the box too.
  EXPECT_EQ(at(once, 160, 40), 0x0000FFu);
  EXPECT_EQ(at(once, 160, 100), 0xFFFFFFu);
  EXPECT_EQ(at(once, 120, 90), 0x0000FFu);
  EXPECT_EQ(at(once, 120, 100), 0xFFFFFFu);
  EXPECT_EQ(at(once, 60, 150), 0x0000FFu);
  EXPECT_EQ(at(once, 10, 10), 0xFFFFFFu);  // outside the figure nothing changes
}

TEST(PictureTest, WritersReportAFileThatCannotBeWritten) {
  const Picture pic;
  const std::string missing = (OutputDir() / "no-such-folder" / "x").string();
  EXPECT_THROW(WriteSvg(pic, missing + ".svg"), std::runtime_error);
  EXPECT_THROW(WritePng(pic, missing + ".png"), std::runtime_error);
  EXPECT_THROW(WritePng(pic, missing + ".png", 0), std::invalid_argument);
}

}  // namespace
}  // namespace vb

namespace vb {
namespace {

// Pages of a print job: one PDF page per picture at its size on paper (4800 x 3600 twips = 240 x 180
// points), the drawing where the PNG has it. With pdftoppm at hand the page is turned into a PNG to look
// at, and a pixel on the drawn red line is red.
TEST(PictureTest, WritesAPrintJobAsPdfPages) {
  Picture page = PixelPicture();
  page.state.DrawWidth = 3;
  page.Line(20, 120, 300, 120, RGB(255, 0, 0));
  page.CurrentX = 20;
  page.CurrentY = 20;
  page.Print("ｴﾙﾎﾞ 角ダクト");
  Picture second = PixelPicture();
  second.Circle(160, 120, 50);
  const auto dir = OutputDir();
  const auto pdf = dir / "picture_print_job.pdf";
  WritePdf({&page, &second}, pdf.string());
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_THAT(bytes, HasSubstr("/MediaBox [ 0 0 240 180 ]"));
  EXPECT_THAT(bytes, HasSubstr("/Count 2"));
  EXPECT_THROW(WritePdf({}, (dir / "empty.pdf").string()), RuntimeError);
  EXPECT_THROW(WritePdf({&page}, (dir / "no" / "folder.pdf").string()), RuntimeError);

  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) return;  // nothing to turn it into a PNG
  const std::string command = "pdftoppm -png -r 72 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                              (dir / "picture_print_job_page1").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream png(dir / "picture_print_job_page1.png", std::ios::binary);
  unsigned char head[24] = {};
  png.read(reinterpret_cast<char*>(head), sizeof head);
  ASSERT_TRUE(png);
  EXPECT_EQ(BigEndian32(head + 16), 240);  // 240 points at 72 dots an inch
  EXPECT_EQ(BigEndian32(head + 20), 180);
  // The line at y = 120 pixels is at 90 points; x = 160 pixels is 120 points.
  cairo_surface_t* image = cairo_image_surface_create_from_png((dir / "picture_print_job_page1.png").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const auto pixel = *reinterpret_cast<const uint32_t*>(data + 90 * cairo_image_surface_get_stride(image) + 120 * 4);
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);  // cairo keeps red in the third byte
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace vb

namespace vb {
namespace {

// A sketch's texts in the two faces a sheet uses: the Gothic of every FontName and the Mincho asked for.
Picture Texts_Picture() {
  Picture pic = PixelPicture();
  pic.Line(20, 120, 300, 120);
  pic.CurrentX = 20;
  pic.CurrentY = 20;
  pic.Print("300 x 250 ｴﾙﾎﾞ 角ダクト");
  pic.state.FontName = "ＭＳ 明朝";
  pic.CurrentX = 20;
  pic.CurrentY = 60;
  pic.Print("W1=500 H1=300 ㎡");
  return pic;
}

std::string File_Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A print job's document without the clock it is stamped with.
std::string Pdf_Without_Dates(const std::filesystem::path& file) {
  std::istringstream in(File_Bytes(file));
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.find("Date") == std::string::npos) kept += line + "\n";
  return kept;
}

// A picture's text is drawn the same whatever the run wrote before it: its PNG after a print job is the
// PNG a fresh run writes of it alone, and a print job after pictures is the one a fresh run prints
// first. Each writing runs in a fresh process (the death-test child re-runs the program), since the
// faces are matched once per run. A child runs the test's lines up to its own writing, so only the
// parent, past them all, clears the folder.
TEST(PictureDeathTest, TextIsDrawnTheSameWhateverWasWrittenBeforeInTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto dir = OutputDir() / "picture_text_order";
  std::filesystem::create_directories(dir);
  const Picture pic = Texts_Picture();
  const auto png = [&](const char* name) { return dir / (std::string(name) + ".png"); };
  const auto pdf = [&](const char* name) { return dir / (std::string(name) + ".pdf"); };
  EXPECT_EXIT(
      {
        WritePng(pic, png("alone").string());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        WritePdf({&pic}, pdf("alone").string());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        WritePdf({&pic}, pdf("first").string());
        WritePng(pic, png("after_print").string());
        WritePdf({&pic}, pdf("after_pictures").string());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        WritePng(pic, png("first").string());
        WritePdf({&pic}, pdf("after_picture").string());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  const std::string alone = File_Bytes(png("alone"));
  ASSERT_FALSE(alone.empty());
  EXPECT_TRUE(File_Bytes(png("after_print")) == alone) << "a picture after a print job";
  const std::string printed = Pdf_Without_Dates(pdf("alone"));
  ASSERT_FALSE(printed.empty());
  EXPECT_TRUE(Pdf_Without_Dates(pdf("after_picture")) == printed) << "a print job after a picture";
  EXPECT_TRUE(Pdf_Without_Dates(pdf("after_pictures")) == printed) << "a print job after a print and a picture";
  if (!HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vb
