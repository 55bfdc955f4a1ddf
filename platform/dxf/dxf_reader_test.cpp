#include "platform/dxf/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dxf/dxf_recording_sink_test_support.h"
#include "platform/files/test_folder.h"

namespace dxf {
namespace reader_test {
namespace {

namespace fs = std::filesystem;
using testing::RecordingSink;

using Pairs = std::vector<std::pair<int, std::string>>;

class DXFReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = vb::testing::FreshTestFolder();
  }

  static fs::path Fixture(const std::string& name) {
    const char* source = std::getenv("HELMCAM_SOURCE_DIR");
    return fs::path(source ? source : ".") / "platform" / "dxf" / "testdata" / name;
  }
  // The pairs as a file: each code right-aligned in three characters, lines ended by `eol`.
  fs::path Write(const Pairs& pairs, const std::string& eol = "\r\n") {
    std::string text;
    for (const auto& [code, value] : pairs) {
      char c[16];
      std::snprintf(c, sizeof c, "%3d", code);
      text += c + eol + value + eol;
    }
    fs::path path = folder / "drawing.dxf";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
  }
  static Pairs Entities(const Pairs& body) {
    Pairs p = {{0, "SECTION"}, {2, "ENTITIES"}};
    p.insert(p.end(), body.begin(), body.end());
    p.push_back({0, "ENDSEC"});
    p.push_back({0, "EOF"});
    return p;
  }

  fs::path folder;
  RecordingSink sink;
  Reader reader{sink};
};

// Only the ENTITIES section gives entities: the header's points and the layer table give none. The
// polyline comes with its vertices in file order and its flags, the text with its CP932 name read as
// itself.
TEST_F(DXFReaderTest, EntitiesOfAFullDrawing) {
  ASSERT_EQ(reader.ReadFile(Fixture("square_hole.dxf")), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{
                            "LWPOLYLINE 0 flags 1 (0,0) (100,0) (100,100) (0,100)",
                            "CIRCLE 0 (50,50) r10",
                            "TEXT 0 (30,70) align (0,0) h5 w1 a0 j0 角板１",
                            "END",
                        }));
}

// Files as CAD programs write them: LF line ends, blanks around numbers and codes, an ARC's angles as
// given, the layer of each entity; a line that is no CP932 text stays as it was read.
TEST_F(DXFReaderTest, TolerantOfRealWorldFiles) {
  const Pairs body = {{0, "LINE"}, {8, "CUT"}, {10, " 1.5 "}, {20, "\t2"}, {11, "3"}, {21, "4 "},
                      {0, "ARC"}, {8, "MARK"}, {10, "100"}, {20, "50"}, {40, "10"}, {50, "350"}, {51, "10"},
                      {0, "TEXT"}, {8, "MARK"}, {10, "7"}, {20, "8"}, {40, "4"}, {1, "\x81 "}};
  ASSERT_EQ(reader.ReadFile(Write(Entities(body), "\n")), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{
                            "LINE CUT (1.5,2)-(3,4)",
                            "ARC MARK (100,50) r10 350..10",
                            "TEXT MARK (7,8) align (3,4) h4 w1 a0 j0 \x81 ",
                            "END",
                        }));
}

// A LWPOLYLINE keeps as many vertices as its count says, more than a byte counts too, and leaves out any
// further ones. An entity without a layer group stays on the layer last read.
TEST_F(DXFReaderTest, PolylineVerticesByTheirCount) {
  Pairs p = {{0, "LWPOLYLINE"}, {8, "0"}, {90, "300"}, {70, "0"}};
  for (int i = 0; i < 300; ++i) {
    p.push_back({10, std::to_string(i)});
    p.push_back({20, std::to_string(-i)});
  }
  p.insert(p.end(), {{0, "LWPOLYLINE"}, {90, "2"}, {70, "129"}, {10, "1"}, {20, "1"}, {10, "2"}, {20, "2"}, {10, "3"}, {20, "3"}});
  ASSERT_EQ(reader.ReadFile(Write(Entities(p))), 0);
  ASSERT_EQ(sink.calls.size(), 3u);
  const std::string& first = sink.calls[0];
  EXPECT_EQ(first.rfind("LWPOLYLINE 0 flags 0 (0,0) (1,-1) ", 0), 0u) << first;
  EXPECT_NE(first.find(" (298,-298) (299,-299)"), std::string::npos);
  EXPECT_EQ(std::count(first.begin(), first.end(), '('), 300);
  EXPECT_EQ(sink.calls[1], "LWPOLYLINE 0 flags 129 (1,1) (2,2)");
}

// A POLYLINE hands over its vertices one by one, the first as the first, then its SEQEND; a VERTEX
// outside a POLYLINE comes with no stage.
TEST_F(DXFReaderTest, PolylineStages) {
  const Pairs body = {{0, "VERTEX"}, {8, "0"}, {10, "9"}, {20, "9"},
                      {0, "POLYLINE"}, {66, "1"}, {10, "0"}, {20, "0"},
                      {0, "VERTEX"}, {10, "0"}, {20, "0"},
                      {0, "VERTEX"}, {10, "30"}, {20, "0"},
                      {0, "VERTEX"}, {10, "30"}, {20, "40"},
                      {0, "SEQEND"}};
  ASSERT_EQ(reader.ReadFile(Write(Entities(body))), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{
                            "VERTEX 0 (9,9) stage -1",
                            "VERTEX 0 (0,0) stage 0",
                            "VERTEX 0 (30,0) stage 2",
                            "VERTEX 0 (30,40) stage 2",
                            "VERTEX 0 (30,40) stage 1",
                            "END",
                        }));
}

// A TEXT's width factor, rotation and justification start anew with each text; a centred one brings its
// alignment point.
TEST_F(DXFReaderTest, TextFieldsStartAnewWithEachText) {
  const Pairs body = {{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {40, "10"}, {41, "0.5"}, {50, "30"}, {72, "1"},
                      {11, "100"}, {21, "50"}, {1, "ABCD"},
                      {0, "TEXT"}, {10, "7"}, {20, "8"}, {40, "4"}, {11, "0"}, {21, "0"}, {1, "ＸＹ"}};
  ASSERT_EQ(reader.ReadFile(Write(Entities(body))), 0);
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0], "TEXT 0 (1,2) align (100,50) h10 w0.5 a30 j1 ABCD");
  EXPECT_EQ(sink.calls[1], "TEXT 0 (7,8) align (0,0) h4 w1 a0 j0 ＸＹ");
}

// An INSERT is followed into its block, found whatever its letter case: the insertion point, then the
// block's entities at their own coordinates, then the drawing goes on. An INSERT inside the inserted
// block is reported and not followed.
TEST_F(DXFReaderTest, InsertFollowsItsBlock) {
  ASSERT_EQ(reader.ReadFile(Fixture("insert.dxf")), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{
                            "INSERT 0 (500,500)",
                            "LINE 0 (0,0)-(10,0)",
                            "NOTICE 1 line 0 code 0 B",
                            "LINE 0 (0,5)-(10,5)",
                            "LINE 0 (20,20)-(30,20)",
                            "END",
                        }));
}

// What the sink shifts by is added to every coordinate but an insertion point's; a VIEWPORT ends the
// drawing.
TEST_F(DXFReaderTest, ShiftAndViewport) {
  sink.shift = {1000, 2000};
  ASSERT_EQ(reader.ReadFile(Fixture("viewport.dxf")), 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"LINE 0 (1000,2000)-(1010,2000)"}));
  sink.calls.clear();
  ASSERT_EQ(reader.ReadFile(Fixture("insert.dxf")), 0);
  EXPECT_EQ(sink.calls[0], "INSERT 0 (500,500)");
  EXPECT_EQ(sink.calls[1], "LINE 0 (1000,2000)-(1010,2000)");
}

// A value no drawing has ends the file with its notice naming the group and the value as written, before
// room is made for vertices or the value goes on: a vertex count the rest of the file cannot hold (four
// lines a vertex; this file ends with the two vertices, 8 lines after the count), down to one beyond its
// lines, and a coordinate, radius or insertion point beyond 100 km. A count that fits the lines exactly
// and a coordinate of 100 km are read. What came before stays.
TEST_F(DXFReaderTest, ValuesNoDrawingHas) {
  const Pairs two_vertices = {{10, "1"}, {20, "1"}, {10, "2"}, {20, "2"}};
  struct Case {
    const char* name;
    Pairs tail;
    const char* notice;  // nullptr: read as usual
  } cases[] = {
      // SECTION, ENTITIES, the LINE's 6 pairs, LWPOLYLINE and 90: 20 lines read when the count is.
      {"largest count", {{0, "LWPOLYLINE"}, {90, "2147483647"}}, "NOTICE 3 line 20 code 90 value 2147483647"},
      {"one vertex more than the lines", {{0, "LWPOLYLINE"}, {90, " 3"}}, "NOTICE 3 line 20 code 90 value 3"},
      {"as many vertices as the lines", {{0, "LWPOLYLINE"}, {90, "2"}}, nullptr},
      {"coordinate", {{0, "LINE"}, {10, "1e20"}}, "NOTICE 3 line 20 code 10 value 1e20"},
      {"radius", {{0, "CIRCLE"}, {40, "-100000000.5"}}, "NOTICE 3 line 20 code 40 value -100000000.5"},
      {"insertion point", {{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "2e8"}}, "NOTICE 3 line 18 code 20 value 2e8"},
      {"100 km", {{0, "LINE"}, {10, "-1e8"}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.calls.clear();
    Pairs p = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}};
    p.insert(p.end(), c.tail.begin(), c.tail.end());
    p.insert(p.end(), two_vertices.begin(), two_vertices.end());
    EXPECT_EQ(reader.ReadFile(Write(p)), 0);
    ASSERT_FALSE(sink.calls.empty());
    EXPECT_EQ(sink.calls.front(), "LINE 0 (0,0)-(10,0)");
    if (c.notice != nullptr) {
      EXPECT_EQ(sink.calls.size(), 2u);
      EXPECT_EQ(sink.calls.back(), c.notice);
    } else {
      EXPECT_EQ(sink.calls.size(), 1u);
    }
  }
}

// A drawing's lines are CP932 text; a line whose bytes are not (a lead byte without its trail) is kept as
// it stands rather than lost, and the lines after it are read. Line ends may be CR LF, LF or CR.
TEST_F(DXFReaderTest, LinesThatAreNoCP932AreKeptAsTheyStand) {
  const fs::path path = folder / "lines.dxf";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // テスト is 83 65 83 58 83 67; ﾃ is the single byte C3.
  const std::string bytes = "\x83\x65\x83\x58\x83\x67\r\nab\x82\ncd\r\xC3";
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  EXPECT_EQ(LoadDXFLines(path), (std::vector<std::string>{"テスト", "ab\x82", "cd", "ﾃ"}));
}

// A broken pair ends the file with a notice of the line reached; what came before it stays. An entity
// the sink refuses stops the file, and a file that is not there is not read.
TEST_F(DXFReaderTest, BrokenPairsRefusalsAndMissingFiles) {
  struct Case {
    const char* name;
    Pairs tail;
    std::string text;
    const char* notice;
  } cases[] = {
      // 18 lines of pairs, then the code line 18 without its value: the index has moved on to 19.
      {"no value", {{0, "LINE"}}, "  0\r\n", "NOTICE 0 line 19 code 0 "},
      // The value "one" is line 21: its pair has been read when it fails to convert.
      {"no number", {{0, "LINE"}, {10, "1"}, {20, "one"}}, "", "NOTICE 0 line 22 code 0 "},
      // The line 18 that is no group code.
      {"no code", {{0, "LINE"}}, "X\r\n", "NOTICE 0 line 19 code 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.calls.clear();
    Pairs p = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}};
    p.insert(p.end(), c.tail.begin(), c.tail.end());
    const fs::path path = Write(p);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    std::fputs(c.text.c_str(), f);
    std::fclose(f);
    EXPECT_EQ(reader.ReadFile(path), 0);
    EXPECT_EQ(sink.calls.front(), "LINE 0 (0,0)-(10,0)");
    EXPECT_EQ(sink.calls.back(), c.notice);
  }

  sink.calls.clear();
  sink.accept = 1;
  const Pairs three = {{0, "LINE"}, {11, "1"}, {0, "LINE"}, {11, "2"}, {0, "LINE"}, {11, "3"}};
  EXPECT_EQ(reader.ReadFile(Write(Entities(three))), 1);
  EXPECT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(reader.ReadFile(folder / "missing.dxf"), 1);
}

}  // namespace
}  // namespace reader_test
}  // namespace dxf
