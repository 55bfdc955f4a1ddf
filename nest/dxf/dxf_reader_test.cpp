#include "nest/dxf/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "nest/dxf/dxf_test_fixture.h"
#include "platform/dialogs/msgbox.h"

namespace nest {
namespace reader_test {
namespace {

using Pairs = std::vector<std::pair<int, std::string>>;

Pairs Entities(const Pairs& body) {
  Pairs p = {{0, "SECTION"}, {2, "ENTITIES"}};
  p.insert(p.end(), body.begin(), body.end());
  p.push_back({0, "ENDSEC"});
  p.push_back({0, "EOF"});
  return p;
}

Pairs Line(double x1, double y1, double x2, double y2, const std::string& layer = "0") {
  return {{0, "LINE"}, {8, layer}, {10, std::to_string(x1)}, {20, std::to_string(y1)},
          {11, std::to_string(x2)}, {21, std::to_string(y2)}};
}

Pairs Join(std::initializer_list<Pairs> parts) {
  Pairs out;
  for (const Pairs& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void ExpectPoint(const DPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

class DXFReaderTest : public testing::DXFTest {};

// Only the ENTITIES section makes records: the header's points and the table's layer make none. The
// square is a closed LWPOLYLINE: its four lines run from the last vertex back to the first, then the
// closing line from the first vertex to the last. The text's CP932 name reads as itself.
TEST_F(DXFReaderTest, EntitiesOfAFullDrawing) {
  ASSERT_EQ(reader->ReadFile(Fixture("square_hole.dxf")), 0);
  const auto r = Records();
  ASSERT_EQ(r.size(), 6u);
  const DPoint lines[4][2] = {{{0, 100}, {100, 100}}, {{100, 100}, {100, 0}}, {{100, 0}, {0, 0}}, {{0, 0}, {0, 100}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i]->Kind, kDXFLine);
    EXPECT_EQ(r[i]->Flags, kDXFInUse);
    ExpectPoint(r[i]->First, lines[i][0].x, lines[i][0].y);
    ExpectPoint(r[i]->Second, lines[i][1].x, lines[i][1].y);
  }
  EXPECT_EQ(r[4]->Kind, kDXFCircle);
  EXPECT_EQ(r[4]->Flags, 0x1401);
  ExpectPoint(r[4]->Centre, 50, 50);
  ExpectPoint(r[4]->First, 60, 50);
  EXPECT_EQ(r[4]->Sweep, 360.0);
  EXPECT_EQ(r[5]->Kind, kDXFText);
  EXPECT_EQ(r[5]->Text, "角板１");
  ExpectPoint(r[5]->Second, 30, 70);
  ExpectPoint(r[5]->First, 5, 5);  // the cell: height 5, width factor 1
  EXPECT_EQ(r[5]->Radius, 16.0);
  for (const auto* rec : r) {
    EXPECT_EQ(rec->FileName, "square_hole.dxf");
    EXPECT_EQ(rec->Layer->Name, "dxf_group");  // layers not told apart
  }
  EXPECT_EQ(Pool().LayerCount, 1);
  EXPECT_EQ(Pool().MinX, 0.0);
  EXPECT_EQ(Pool().MaxY, 100.0);
}

// The closing line of a LWPOLYLINE comes only with flags exactly 1.
TEST_F(DXFReaderTest, LightweightPolylineClosesOnlyForFlagOne) {
  struct Case {
    const char* flags;
    std::size_t lines;
  } cases[] = {{"1", 4}, {"0", 3}, {"129", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    reader->Reset();
    const auto path = WriteDXF("lw.dxf", Entities({{0, "LWPOLYLINE"}, {90, "4"}, {70, c.flags}, {42, "0.5"},
                                                   {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"},
                                                   {10, "10"}, {20, "10"}, {10, "0"}, {20, "10"}}));
    ASSERT_EQ(reader->ReadFile(path), 0);
    ASSERT_EQ(Records().size(), c.lines);
    // Bulges pass: every piece is straight from the last vertex toward the first.
    ExpectPoint(Records()[0]->First, 0, 10);
    ExpectPoint(Records()[0]->Second, 10, 10);
  }
}

// A LWPOLYLINE of more vertices than a byte counts keeps every one of them.
TEST_F(DXFReaderTest, LongPolylineKeepsAllItsVertices) {
  Pairs p = {{0, "LWPOLYLINE"}, {90, "300"}, {70, "1"}};
  for (int i = 0; i < 300; ++i) {
    const double a = 2.0 * kPi * i / 300.0;
    p.push_back({10, std::to_string(100.0 * std::cos(a))});
    p.push_back({20, std::to_string(100.0 * std::sin(a))});
  }
  ASSERT_EQ(reader->ReadFile(WriteDXF("long.dxf", Entities(p))), 0);
  EXPECT_EQ(Records().size(), 300u);
  EXPECT_NEAR(Pool().MaxX, 100.0, 1e-6);
  EXPECT_NEAR(Pool().MinX, -100.0, 1e-6);
}

// POLYLINE vertices become a Move and steps, always closed back to the first vertex; a last vertex on
// the first closes there, and a polyline of one vertex leaves nothing.
TEST_F(DXFReaderTest, PolylineVerticesBecomeARing) {
  auto polyline = [](const std::vector<std::pair<double, double>>& v) {
    Pairs p = {{0, "POLYLINE"}, {66, "1"}, {10, "0"}, {20, "0"}};
    for (auto [x, y] : v) {
      p.push_back({0, "VERTEX"});
      p.push_back({10, std::to_string(x)});
      p.push_back({20, std::to_string(y)});
    }
    p.push_back({0, "SEQEND"});
    return p;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> vertices;
    std::vector<DPoint> steps;
  } cases[] = {
      {"open", {{0, 0}, {30, 0}, {30, 40}}, {{30, 0}, {0, 40}, {-30, -40}}},
      {"closed on the first", {{0, 0}, {30, 0}, {30, 40}, {0, 0}}, {{30, 0}, {0, 40}, {-30, -40}}},
      {"one vertex", {{5, 5}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader->Reset();
    ASSERT_EQ(reader->ReadFile(WriteDXF("pl.dxf", Entities(polyline(c.vertices)))), 0);
    const auto r = Records();
    if (c.steps.empty()) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    ASSERT_EQ(r.size(), c.steps.size() + 1);
    EXPECT_EQ(r[0]->Kind, kDXFMove);
    EXPECT_EQ(r[0]->Flags, 0x1401);
    ExpectPoint(r[0]->Second, 0, 0);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(r[i + 1]->Kind, kDXFLineTo);
      EXPECT_EQ(r[i + 1]->Flags, 0x0401);
      ExpectPoint(r[i + 1]->Second, c.steps[i].x, c.steps[i].y);
      EXPECT_EQ(r[i + 1]->Previous, r[i]);
    }
    EXPECT_EQ(r.back()->Next, r[0]);
    EXPECT_EQ(r[0]->Previous, r.back());
  }
}

// Arcs run counter-clockwise from the start angle; an end angle of 0 is the full turn, stored as 360.
TEST_F(DXFReaderTest, ArcSweeps) {
  struct Case {
    const char* start;
    const char* end;
    double sweep, stored_end;
  } cases[] = {{"350", "10", 20, 10}, {"90", "0", 270, 360}, {"0", "90", 90, 90}, {"270", "90", 180, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    reader->Reset();
    ASSERT_EQ(reader->ReadFile(WriteDXF("arc.dxf", Entities({{0, "ARC"}, {10, "100"}, {20, "50"}, {40, "10"},
                                                             {50, c.start}, {51, c.end}}))), 0);
    ASSERT_EQ(Records().size(), 1u);
    const auto* a = Records()[0];
    EXPECT_EQ(a->Kind, kDXFArc);
    EXPECT_EQ(a->Flags, kDXFInUse);
    EXPECT_DOUBLE_EQ(a->Sweep, c.sweep);
    EXPECT_DOUBLE_EQ(a->EndAngle, c.stored_end);
    const double a0 = std::stod(c.start) * kPi / 180, a1 = std::stod(c.end) * kPi / 180;
    ExpectPoint(a->First, 100 + 10 * std::cos(a0), 50 + 10 * std::sin(a0));
    ExpectPoint(a->Second, 100 + 10 * std::cos(a1), 50 + 10 * std::sin(a1));
  }
}

// A centred text of 4 characters, height 10, width factor 1 about (100, 50) starts 20 to the left:
// 100 - 4 x 10 x 0.5 = 80. The next text, without justification, stands where its own point says.
TEST_F(DXFReaderTest, CentredTextAndWidthFactor) {
  ASSERT_EQ(reader->ReadFile(WriteDXF("t.dxf", Entities({{0, "TEXT"}, {10, "1"}, {20, "2"}, {40, "10"}, {1, "ABCD"},
                                                         {72, "1"}, {11, "100"}, {21, "50"},
                                                         {0, "TEXT"}, {10, "7"}, {20, "8"}, {40, "4"}, {41, "0.5"},
                                                         {50, "30"}, {1, "ＸＹ"}}))), 0);
  const auto r = Records();
  ASSERT_EQ(r.size(), 2u);
  ExpectPoint(r[0]->Second, 80, 50);
  ExpectPoint(r[0]->First, 10, 10);
  EXPECT_EQ(r[0]->Sweep, 0.0);
  ExpectPoint(r[1]->Second, 7, 8);
  ExpectPoint(r[1]->First, 2, 4);
  EXPECT_EQ(r[1]->Sweep, 30.0);
  EXPECT_EQ(r[1]->Text, "ＸＹ");
}

// The second file lies right of the first by twice its width and above it by its top plus twice its
// height: the 200 x 100 rectangle moves the 10-mm square to (400, 300).
TEST_F(DXFReaderTest, TwoFilesAreShiftedApart) {
  ASSERT_EQ(reader->ReadFile(Fixture("ring_lines.dxf")), 0);
  ASSERT_EQ(reader->ReadFile(Fixture("small_square.dxf")), 0);
  const auto r = Records();
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[4]->FileName, "small_square.dxf");
  ExpectPoint(r[4]->First, 400, 310);  // the last vertex (0, 10) shifted
  EXPECT_DOUBLE_EQ(Pool().FileOffset.x, 400);
  EXPECT_EQ(Pool().MinX, 400.0);
  EXPECT_EQ(Pool().MaxY, 310.0);
  ASSERT_EQ(reader->FileList.size(), 2u);
  // A file read again is listed once.
  reader->Reset();
  ASSERT_EQ(reader->ReadFile(Fixture("ring_lines.dxf")), 0);
  EXPECT_EQ(reader->FileList.size(), 2u);
  std::vector<std::string> lines;
  AddXcopyLines(*reader, lines, "R:\\report\\");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "xcopy " + Fixture("ring_lines.dxf").string() + " R:\\report\\ring_lines.dxf /i /y");
}

TEST_F(DXFReaderTest, ViewportEndsTheFile) {
  ASSERT_EQ(reader->ReadFile(Fixture("viewport.dxf")), 0);
  ASSERT_EQ(Records().size(), 1u);
  ExpectPoint(Records()[0]->Second, 10, 0);
}

// An INSERT reads its block's entities at their own coordinates and adds a Move at the insertion point;
// a block name is found whatever its letter case. An INSERT inside the inserted block is refused with a
// warning, and reading goes on in that block and then in the drawing.
TEST_F(DXFReaderTest, InsertReadsItsBlock) {
  ASSERT_EQ(reader->ReadFile(Fixture("insert.dxf")), 0);
  const auto r = Records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0]->Kind, kDXFMove);
  ExpectPoint(r[0]->Second, 500, 500);
  ExpectPoint(r[1]->First, 0, 0);
  ExpectPoint(r[1]->Second, 10, 0);
  ExpectPoint(r[2]->First, 0, 5);
  ExpectPoint(r[3]->First, 20, 20);
  // The blocks are read from memory: the Temp folder gets no file of them.
  EXPECT_TRUE(std::filesystem::is_empty(TempFolder));
  const auto log = LogTexts();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.find("DXF INSERT") != std::string::npos; }), 1);
}

// With layers told apart each name is a layer of its own, in order of first use, all cut at first; past
// 32 names the rest are kept out of the parts, with one warning.
TEST_F(DXFReaderTest, LayersByNameAndTheLimit) {
  MainSetting->Record().SetFlag(main_offset::DXFReadLayers, true);
  Pairs body;
  for (int i = 0; i < 34; ++i) body = Join({body, Line(i, 0, i, 10, "L" + std::to_string(i))});
  body = Join({body, Line(0, 20, 5, 20, "L1")});
  ASSERT_EQ(reader->ReadFile(WriteDXF("layers.dxf", Entities(body))), 0);
  const auto r = Records();
  ASSERT_EQ(r.size(), 35u);
  EXPECT_EQ(Pool().LayerCount, 32);
  EXPECT_EQ(r[31]->Layer->Name, "L31");
  EXPECT_EQ(r[31]->Role, kRoleCut);
  EXPECT_EQ(r[32]->LayerIndex, 32);
  EXPECT_EQ(r[32]->Role, kRoleNotUsed);
  EXPECT_EQ(r[33]->Role, kRoleNotUsed);
  EXPECT_EQ(r[34]->LayerIndex, 1);
  const auto log = LogTexts();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.find("DXF LAYER") != std::string::npos; }), 1);

  // Roles move one step at a time between cut and not used, and reach the records when applied.
  Pool().FillLayerList();
  EXPECT_FALSE(Pool().RaiseLayerRole(-1));
  EXPECT_TRUE(Pool().RaiseLayerRole(1));
  EXPECT_TRUE(Pool().RaiseLayerRole(1));
  EXPECT_TRUE(Pool().RaiseLayerRole(1));
  EXPECT_EQ(Pool().Layers[1].Role, kRoleNotUsed);
  EXPECT_EQ(Pool().Pens[kDXFLayerPenBase + 1].Color, clRed);
  EXPECT_TRUE(Pool().LowerLayerRole(1));
  EXPECT_EQ(Pool().Pens[kDXFLayerPenBase + 1].Color, clAqua);
  Pool().ApplyLayerRoles();
  EXPECT_EQ(r[1]->Role, kRoleMark);
  EXPECT_EQ(r[34]->Role, kRoleMark);
  EXPECT_EQ(r[0]->Role, kRoleCut);
}

// What was read before a broken line stays; the error names the line index reached.
TEST_F(DXFReaderTest, ReadErrorsKeepWhatWasRead) {
  struct Case {
    const char* name;
    Pairs tail;
    const char* error;
  } cases[] = {
      // 26 lines of pairs before it: the code line "X" is line 26, and the index has moved on to 27.
      {"no code", {{0, "LINE"}, {10, "1"}, {20, "1"}, {11, "2"}, {21, "2"}}, "DXF READ ERROR ( 27 )"},
      // The value "one" is line 21: its pair has been read when it fails to convert.
      {"no number", {{0, "LINE"}, {10, "1"}, {20, "one"}}, "DXF READ ERROR ( 22 )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader->Reset();
    ClearMessageLog();
    Pairs p = Join({{{0, "SECTION"}, {2, "ENTITIES"}}, Line(0, 0, 10, 0)});
    p.insert(p.end(), c.tail.begin(), c.tail.end());
    auto path = WriteDXF("bad.dxf", p);
    if (std::string(c.name) == "no code") {
      // A line that is no group code in place of the next pair.
      std::FILE* f = std::fopen(path.c_str(), "ab");
      std::fputs("X\r\n", f);
      std::fclose(f);
    }
    EXPECT_EQ(reader->ReadFile(path), 0);
    EXPECT_GE(Records().size(), 1u);
    ExpectPoint(Records()[0]->Second, 10, 0);
    ASSERT_FALSE(MessageLog.empty());
    EXPECT_EQ(MessageLog.front().Caption, c.error);
  }
  EXPECT_EQ(reader->ReadFile(home / "missing.dxf"), 1);
}

// A value no drawing has ends its file: a polyline that asks for more vertices than the rest of the file
// holds, before any room is made for them, or a corner 10¹² km away. The box names the file, the group
// and the value as written; the line before it stays.
TEST_F(DXFReaderTest, ValueNoDrawingHasIsNamed) {
  struct Case {
    const char* name;
    Pairs polyline;
    const char* value;
  } cases[] = {
      {"vertex count",
       {{0, "LWPOLYLINE"}, {8, "0"}, {90, "2147483647"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "1000"}, {20, "500"}},
       "90 = 2147483647"},
      {"corner",
       {{0, "LWPOLYLINE"}, {8, "0"}, {90, "2"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "1e18"}, {20, "500"}},
       "10 = 1e18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader->Reset();
    const auto path = WriteDXF("huge.dxf", Entities(Join({Line(0, 0, 10, 0), c.polyline})));
    dialogs.Answer(vb::vbOK, "DXFファイルに図面にない値があります。( " + path.string() + " : " + c.value + " )");
    EXPECT_EQ(reader->ReadFile(path), 0);
    ASSERT_EQ(Records().size(), 1u);
    ExpectPoint(Records()[0]->Second, 10, 0);
  }
}

// The pool holds 20,000 records: the next line is system error 40, the reading of the file stops.
TEST_F(DXFReaderTest, FullPoolStopsTheFile) {
  Pairs body;
  for (int i = 0; i <= kDXFRecordSlots; ++i) {
    const Pairs one = Line(0, i, 1, i);
    body.insert(body.end(), one.begin(), one.end());
  }
  EXPECT_EQ(reader->ReadFile(WriteDXF("full.dxf", Entities(body))), 1);
  EXPECT_EQ(Pool().RecordCount, kDXFRecordSlots);
  const auto log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "システムエラー ( 40 )"), log.end());
  EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.find("SetLineData") == 0; }), log.end());
}

}  // namespace
}  // namespace reader_test
}  // namespace nest
