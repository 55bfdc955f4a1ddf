#include "platform/dxf/dxf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dxf/dxf_cad_view_test_support.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_recording_sink_test_support.h"
#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace dxf {
namespace writer_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Each entity as its group pairs: the code right-aligned in three characters, reals with eight decimals,
// the colour in five characters, counts in six, the text height in whole units.
TEST(DXFWriter, EntitiesAsGroupPairs) {
  Writer w;
  w.Layer = "CUT";
  w.Line({1.5, -2}, {3, 4.25}, 3);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "LINE", "  8", "CUT", "  6", "CONTINUOUS", " 62", "    3",
                              " 10", "1.50000000", " 20", "-2.00000000", " 11", "3.00000000", " 21", "4.25000000"}));
  w.Clear();
  w.Circle({50, 50}, 12.7, 1);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "CIRCLE", "  8", "CUT", "  6", "CONTINUOUS", " 62", "    1",
                              " 10", "50.00000000", " 20", "50.00000000", " 40", "12.70000000"}));
  w.Clear();
  w.ClosedPolyline({{0, 0}, {40, 0}, {40, 20}}, 7);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "LWPOLYLINE", "  8", "CUT", "  6", "CONTINUOUS", " 62", "    7", " 90", "     3",
                              " 70", "     1", " 10", "0.00000000", " 20", "0.00000000", " 10", "40.00000000",
                              " 20", "0.00000000", " 10", "40.00000000", " 20", "20.00000000"}));
  w.Clear();
  w.Text({-20, 10}, 8, "Ｂ１", 90, 2);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "TEXT", "  8", "CUT", "  6", "CONTINUOUS", " 62", "    2", " 10", "-20.00000000",
                              " 20", "10.00000000", " 40", "8", "  1", "Ｂ１", " 50", "90.00000000"}));
  w.Clear();
  w.BeginSection("ENTITIES");
  w.EndFile();
  EXPECT_EQ(w.Lines(), (Lines{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
}

// The Basic number style: Str's shortest form (a blank before a value that is not negative, no zero
// before the point, at most 15 digits) and one blank after it; code and colour lines stay as they are.
TEST(DXFWriter, RealsInTheBasicStyle) {
  Writer w;
  w.Reals = Writer::RealStyle::BasicStr;
  w.Layer = "Cut";
  w.Line({250, -12.5}, {0.5, 1.0 / 3}, 7);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "LINE", "  8", "Cut", "  6", "CONTINUOUS", " 62", "    7", " 10", " 250 ", " 20",
                              "-12.5 ", " 11", " .5 ", " 21", " .333333333333333 "}));
  w.Clear();
  w.Circle({-0.25, 0}, 3, 7);
  EXPECT_EQ(w.Lines(), (Lines{"  0", "CIRCLE", "  8", "Cut", "  6", "CONTINUOUS", " 62", "    7", " 10", "-.25 ", " 20",
                              " 0 ", " 40", " 3 "}));
}

// The header: R12, CP932 texts, the extents, limits and line-type scale given, the 51 line types with
// their dash patterns, the two text styles and the layers given, then an empty BLOCKS section.
TEST(DXFWriter, HeaderFromItsSettings) {
  HeaderSettings s;
  s.ExtentsMax = {2000, 1000};
  s.LimitsMin = {-5, -5};
  s.LimitsMax = {2400, 1200};
  s.LineTypeScale = 2.5;
  s.Layers = {"CUT", "MARK", "RIB"};
  const Lines h = HeaderLines(s);
  const auto after = [&h](const std::string& name, std::size_t skip) {
    const auto it = std::find(h.begin(), h.end(), name);
    return it == h.end() || static_cast<std::size_t>(h.end() - it) <= skip ? std::string() : *(it + static_cast<std::ptrdiff_t>(skip));
  };
  EXPECT_EQ(after("$ACADVER", 2), "AC1009");
  EXPECT_EQ(after("$DWGCODEPAGE", 2), "ANSI_932");
  EXPECT_EQ(after("$EXTMAX", 2), "2000.0");
  EXPECT_EQ(after("$EXTMAX", 4), "1000.0");
  EXPECT_EQ(after("$LIMMIN", 2), "-5.0");
  EXPECT_EQ(after("$LIMMAX", 4), "1200.0");
  EXPECT_EQ(after("$LTSCALE", 2), "2.5");
  EXPECT_EQ(after("LTYPE", 2), "    51");
  // CENTER1: dash 10, gap 2, dot-dash 2, gap 2: four elements, 16 long.
  EXPECT_EQ(after("CENTER1", 8), "     4");
  EXPECT_EQ(after("CENTER1", 10), "16.0");
  EXPECT_EQ(after("CENTER1", 12), "10.0");
  EXPECT_EQ(after("CENTER1", 14), "-2.0");
  EXPECT_EQ(after("LAYER", 2), "     3");
  EXPECT_EQ(std::count(h.begin(), h.end(), "LAYER"), 4);  // the table and its three layers
  EXPECT_EQ(after("RIB", 4), "     7");
  EXPECT_EQ(after("TATEGAKI", 2), "     4");  // vertical text
  EXPECT_EQ(std::vector<std::string>(h.end() - 6, h.end()), (Lines{"  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC"}));
}

// A drawing written to a file is CP932 with CR LF; a CAD program reads it without audit errors, with
// its layers, entities and the Japanese text as written; the platform's reader reads the same entities.
TEST(DXFWriter, WrittenFileReadsBackInCadAndInTheReader) {
  const fs::path folder = vb::testing::FreshTestFolder();
  HeaderSettings s;
  s.ExtentsMax = s.LimitsMax = {200, 100};
  s.Layers = {"CUT"};
  Writer w;
  w.Layer = "CUT";
  w.AppendLines(HeaderLines(s));
  w.BeginSection("ENTITIES");
  w.Line({0, 0}, {100, 0}, 1);
  w.Circle({50, 25}, 12.7, 1);
  w.ClosedPolyline({{120, 0}, {160, 0}, {160, 20}, {120, 20}}, 3);
  w.Text({10, 10}, 8, "角板１", 0, 2);
  w.EndFile();
  const fs::path file = folder / "drawing.dxf";
  WriteTextLines(file, w.Lines());
  const std::string bytes = vb::ReadFileBytes(file);
  EXPECT_NE(bytes.find(vb::ToCP932("角板１") + "\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  EXPECT_EQ(ReadTextLines(file), w.Lines());

  const testing::CadView cad = testing::ReadWithEzdxf(file);
  EXPECT_EQ(cad.info.at("AUDIT")[0], "0");
  EXPECT_EQ(cad.info.at("HEADER")[0], "AC1009");
  EXPECT_EQ(cad.info.at("LTYPES")[0], "53");  // the 51 and the BYBLOCK and BYLAYER every reader adds
  const Lines& layers = cad.info.at("LAYERS");
  EXPECT_NE(std::find(layers.begin(), layers.end(), "CUT"), layers.end());
  ASSERT_EQ(cad.Count("LINE"), 1);
  EXPECT_EQ(cad.entities.at("LINE")[0], (Lines{"0.000000", "0.000000", "100.000000", "0.000000", "1"}));
  ASSERT_EQ(cad.Count("CIRCLE"), 1);
  EXPECT_EQ(cad.entities.at("CIRCLE")[0][2], "12.700000");
  ASSERT_EQ(cad.Count("LWPOLYLINE"), 1);
  EXPECT_EQ(cad.entities.at("LWPOLYLINE")[0][0], "1");  // closed
  ASSERT_EQ(cad.Count("TEXT"), 1);
  EXPECT_EQ(cad.entities.at("TEXT")[0][2], "8.000000");
  EXPECT_EQ(cad.entities.at("TEXT")[0].back(), "角板１");
  testing::DrawCadViewPng(cad, folder / "drawing.png", 200, 100);

  testing::RecordingSink read;
  Reader reader(read);
  ASSERT_EQ(reader.ReadFile(file), 0);
  ASSERT_EQ(read.calls.size(), 5u);
  EXPECT_EQ(read.calls[0], "LINE CUT (0,0)-(100,0)");
  EXPECT_EQ(read.calls[1], "CIRCLE CUT (50,25) r12.7");
  EXPECT_EQ(read.calls[2], "LWPOLYLINE CUT flags 1 (120,0) (160,0) (160,20) (120,20)");
  EXPECT_EQ(read.calls[3].rfind("TEXT CUT (10,10) ", 0), 0u) << read.calls[3];
  EXPECT_TRUE(read.calls[3].ends_with(" h8 w1 a0 j0 角板１")) << read.calls[3];
  EXPECT_EQ(read.calls[4], "END");
}

// Text lines read as templates are kept: CR LF and LF alike, CP932 made UTF-8; a file that cannot be
// read is a FileError.
TEST(DXFWriter, TemplateLines) {
  const fs::path folder = vb::testing::FreshTestFolder();
  vb::WriteFileBytes(folder / "t.txt", "  0\r\nSECTION\n  1\r\n" + vb::ToCP932("角") + "\r\n");
  EXPECT_EQ(ReadTextLines(folder / "t.txt"), (Lines{"  0", "SECTION", "  1", "角"}));
  EXPECT_THROW(ReadTextLines(folder / "none.txt"), vb::FileError);
}

}  // namespace
}  // namespace writer_test
}  // namespace dxf
