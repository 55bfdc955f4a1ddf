#include "nest/dxf/dxf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "nest/dxf/dxf_test_fixture.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "platform/dxf/dxf_cad_view_test_support.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"
#include "platform/process/launch.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

using dxf::testing::CadView;

class DXFWriterTest : public testing::DXFTest {
 protected:
  void SetUp() override {
    DXFTest::SetUp();
    header_file = NestFolder / "DXFHeader.txt";
    WriteDXFHeaderFile(header_file);
    dxf_folder = home / "DXF";
    fs::create_directories(dxf_folder);
    MainSetting->SetDXFFolderName(dxf_folder.string());
    parts_header.Material = 1;
    parts_header.Thickness = 1;
  }

  // Begins a part in `store` for `data` (none: a part without data object) with the drawn records' pen.
  static ShapeRecord Begin(T_ShapeDataClass& store, T_DuctPartsDataClass* data, int16_t part_pen = 0x88) {
    ShapeRecord image = store.NewPartsHeader();
    image.SetPen(part_pen);
    if (data != nullptr) image.SetU32(kPartData, PartsDataHandle(data));
    ShapeRecord p = store.BeginParts(image);
    store.CurrentPen = kPenCut;
    return p;
  }
  // A rectangle w x h from the part's position, with a hole of radius r at its centre whose pierce
  // line of 2.5 mm runs inwards from the circle's right.
  static void RectangleWithHole(T_ShapeDataClass& s, double w, double h, double r) {
    s.AddPen(1);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{w, 0}, DPoint{0, h}, DPoint{-w, 0}, DPoint{0, -h}}) s.AddLineTo(step, kJointCutLine);
    s.AddMove({w / 2 + r, h / 2}, kJointNotCut);
    s.AddCircle(-r, 0, r, 0);
    s.AddLineTo({-2.5, 0}, kJointNoJoint);
  }

  std::string Golden(const std::string& name) const {
    std::ifstream in(RuzaFixture(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string crlf;
    for (char c : ss.str()) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return vb::ReadFileBytes(header_file) + vb::ToCP932(crlf);
  }

  static CadView ReadWithEzdxf(const fs::path& file) { return dxf::testing::ReadWithEzdxf(file); }
  static void DrawPng(const CadView& v, const std::string& name, double width, double height) {
    dxf::testing::DrawCadViewPng(v, OutputDir() / name, width, height);
  }

  fs::path header_file;
  fs::path dxf_folder;
  T_DuctPartsHeaderDataClass parts_header;
};

// Part A (100 x 50 with a 25.4-mm hole, three pieces left) and part B (a 40 x 20 box with a rib line, an
// arc and its name, one piece left), written as the part list writes its chosen parts: A three times
// along the bottom row 110 mm apart, B on the row above at 50 + 10. The arc is not written, the pierce
// lines neither (piercing output is off), the hole keeps its real radius 12.7, the rib line takes the rib
// pen 3 and the name the marking pen 2 at 0.5 x 16 = 8 high.
TEST_F(DXFWriterTest, PartRowsMatchTheHandWorkedFile) {
  T_ShapeDataClass store;
  T_DuctPartsDataClass a(&parts_header), b(&parts_header);
  a.Remaining = 3;
  b.Remaining = 1;
  const ShapeRecord part_a = Begin(store, &a);
  RectangleWithHole(store, 100, 50, 12.7);
  store.EndParts();
  const ShapeRecord part_b = Begin(store, &b);
  store.AddBox({0, 0}, {40, 20}, 0);
  store.AddPen(7);
  store.AddLine({0, 10}, {40, 10}, 0);
  std::string arc(56, '\0');
  const double arc_values[7] = {10, 0, 20, 0, 10, 180, 0};
  std::memcpy(arc.data(), arc_values, sizeof arc_values);
  store.AddArcData(arc, 0);
  store.AddTextV({5, 5}, 0.5, 0.5, 16, 0, "B1");
  store.EndParts();
  part_a.SetDouble(kPartX, 500);  // a position of its own, given back after writing
  ASSERT_DOUBLE_EQ(GetPartsWidth(part_a), 100);
  ASSERT_DOUBLE_EQ(GetPartsHeight(part_a), 50);

  T_DXFOutClass& w = GetDXFWriter();
  w.BeginFile(header_file);
  w.WritePartsCopies(part_a);
  w.WritePartsCopies(part_b);
  ASSERT_TRUE(w.SaveDefault());
  EXPECT_EQ(part_a.Double(kPartX), 500);
  const fs::path file = dxf_folder / "NestDXF.dxf";
  EXPECT_EQ(vb::ReadFileBytes(file), Golden("parts_rows.golden"));

  const CadView cad = ReadWithEzdxf(file);
  EXPECT_EQ(cad.info.at("HEADER"), (std::vector<std::string>{"AC1009", "6.0", "ANSI_932"}));
  EXPECT_GE(cad.info.at("LAYERS").size(), 2u);
  EXPECT_EQ(cad.Count("LINE"), 13);
  EXPECT_EQ(cad.Count("CIRCLE"), 3);
  EXPECT_EQ(cad.Count("LWPOLYLINE"), 1);
  ASSERT_EQ(cad.Count("TEXT"), 1);
  EXPECT_EQ(cad.Count("OTHER"), 0);
  EXPECT_EQ(cad.entities.at("TEXT")[0].back(), "Ｂ１");
  double max_x = 0, max_y = 0;
  for (const auto& e : cad.entities.at("LINE")) {
    max_x = std::max({max_x, std::stod(e[0]), std::stod(e[2])});
    max_y = std::max({max_y, std::stod(e[1]), std::stod(e[3])});
  }
  EXPECT_DOUBLE_EQ(max_x, 320);  // the third copy's right side, 220 + 100
  EXPECT_DOUBLE_EQ(max_y, 70);   // the rib line of B, 60 + 10
  for (const auto& e : cad.entities.at("CIRCLE")) EXPECT_DOUBLE_EQ(std::stod(e[2]), 12.7);
  DrawPng(cad, "dxf_writer_part_rows.png", 340, 90);
}

// A sheet with two placed parts: the square with its hole where it lies, its pierce line written in the
// piercing pen 5 now that piercing output is on, and a part turned by 90°: its start-candidate step
// keeps the cut pen under the rib pen, its name stands at the base point (10, 20) turned by 90°,
// (-20, 10) from the part at (300, 100), and carries the part's angle.
TEST_F(DXFWriterTest, SheetMatchesTheHandWorkedFile) {
  MainSetting->Record().SetByte(main_offset::DXFWritePiercing, 1);
  T_MachineSettingClass machine{1};
  machine.SetDefault();
  T_DuctSheetDataClass sheet(&machine);
  sheet.SetSize(1000, 500);
  sheet.AddFrame();
  T_ShapeDataClass& s = *sheet.Store;
  const ShapeRecord square = Begin(s, nullptr);
  RectangleWithHole(s, 100, 100, 12.7);
  s.EndParts();
  const ShapeRecord turned = Begin(s, nullptr);
  s.AddPen(7);
  s.AddMove({0, 0}, 0);
  s.AddLineTo({200, 0}, kJointStartCandidate);
  s.AddLineTo({0, 100}, 0);
  s.AddTextV({10, 20}, 0.25, 0.25, 16, 0, "A");
  s.EndParts();
  square.SetDouble(kPartX, 100);
  square.SetDouble(kPartY, 100);
  turned.SetDouble(kPartX, 300);
  turned.SetDouble(kPartY, 100);
  turned.SetDouble(kPartAngle, 90);

  T_DXFOutClass& w = GetDXFWriter();
  w.BeginFile(header_file);
  w.WriteSheet(sheet);
  ASSERT_TRUE(w.SaveFile("sheet.dxf"));
  const fs::path file = dxf_folder / "sheet.dxf";
  EXPECT_EQ(vb::ReadFileBytes(file), Golden("sheet.golden"));
  const CadView cad = ReadWithEzdxf(file);
  EXPECT_EQ(cad.Count("LINE"), 7);
  EXPECT_EQ(cad.Count("CIRCLE"), 1);
  EXPECT_EQ(cad.Count("TEXT"), 1);
  DrawPng(cad, "dxf_writer_sheet.png", 1000, 500);
}

// Without text output the name becomes strokes of the vector font: LINEs in the marking pen, all near
// the text's place; the file stays readable.
TEST_F(DXFWriterTest, TextsAsStrokesAreMarkingLinesAtTheText) {
  MainSetting->Record().SetByte(main_offset::DXFWriteText, 0);
  T_ShapeDataClass store;
  T_DuctPartsDataClass a(&parts_header);
  a.Remaining = 1;
  const ShapeRecord part = Begin(store, &a);
  store.AddTextV({10, 10}, 1, 1, 16, 0, "A");
  store.EndParts();
  T_DXFOutClass& w = GetDXFWriter();
  w.BeginFile(header_file);
  w.WritePartsCopies(part);
  ASSERT_TRUE(w.SaveFile("strokes.dxf"));
  const CadView cad = ReadWithEzdxf(dxf_folder / "strokes.dxf");
  EXPECT_EQ(cad.Count("TEXT"), 0);
  ASSERT_GT(cad.Count("LINE"), 2);
  for (const auto& e : cad.entities.at("LINE")) {
    EXPECT_EQ(e[4], "2");
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(std::stod(e[i]), 10 - 1e-9);
      EXPECT_LE(std::stod(e[i]), 10 + 16 + 1e-9);  // one character of a 16-mm cell
    }
  }
}

// An empty file is the header, the empty ENTITIES section and its end; a missing DXF folder is made, the
// folder never chosen is DXF in Ruza's folder, and with a folder that cannot be made nothing is written
// and the writer says so; a record kind above 16 stops that part with system error 23.
TEST_F(DXFWriterTest, EmptyFileMissingFolderAndBadRecord) {
  T_DXFOutClass& w = GetDXFWriter();
  w.BeginFile(header_file);
  ASSERT_TRUE(w.SaveFile("empty.dxf"));
  std::vector<std::string> want = DXFHeaderLines();
  for (const char* s : {"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}) want.push_back(s);
  EXPECT_EQ(w.Lines(), want);

  MainSetting->SetDXFFolderName((home / "gone").string());
  w.BeginFile(header_file);
  EXPECT_TRUE(w.SaveDefault());
  EXPECT_TRUE(fs::is_directory(home / "gone"));
  MainSetting->SetDXFFolderName("");
  w.BeginFile(header_file);
  EXPECT_TRUE(w.SaveDefault());
  EXPECT_TRUE(fs::is_directory(NestFolder / "DXF"));
  vb::WriteFileBytes(home / "plain", "x");
  MainSetting->SetDXFFolderName((home / "plain" / "DXF").string());
  w.BeginFile(header_file);
  EXPECT_FALSE(w.SaveDefault());

  T_ShapeDataClass store;
  const ShapeRecord part = Begin(store, nullptr);
  store.AddLine({0, 0}, {10, 0}, 0);
  ShapeRecord bad = store.AddLine({0, 0}, {20, 0}, 0);
  store.AddLine({0, 0}, {30, 0}, 0);
  store.EndParts();
  bad.SetKind(17);
  w.BeginFile(header_file);
  EXPECT_EQ(w.WalkParts(part), 8);
  EXPECT_EQ(LastSystemError, 23);
  int lines = 0;
  for (const std::string& l : w.Lines()) lines += l == "LINE";
  EXPECT_EQ(lines, 1);
}

// A header file that cannot be read fails the start of the file.
TEST_F(DXFWriterTest, UnreadableHeaderFails) {
  EXPECT_THROW(GetDXFWriter().BeginFile(home / "none.txt"), vb::FileError);
}

// The parts written read back through the DXF reader as the same three outlines with their holes.
TEST_F(DXFWriterTest, WrittenPartsReadBackToTheSameOutlines) {
  T_ShapeDataClass store;
  T_DuctPartsDataClass a(&parts_header);
  a.Remaining = 3;
  const ShapeRecord part = Begin(store, &a);
  RectangleWithHole(store, 100, 50, 12.7);
  store.EndParts();
  T_DXFOutClass& w = GetDXFWriter();
  w.BeginFile(header_file);
  w.WritePartsCopies(part);
  ASSERT_TRUE(w.SaveDefault());

  ASSERT_EQ(reader->ReadFile(dxf_folder / "NestDXF.dxf"), 0);
  reader->BuildParts();
  ASSERT_EQ(Pool().PartRows.size(), 3u);
  EXPECT_DOUBLE_EQ(Pool().MinX, 0);
  EXPECT_DOUBLE_EQ(Pool().MinY, 0);
  EXPECT_DOUBLE_EQ(Pool().MaxX, 320);
  EXPECT_DOUBLE_EQ(Pool().MaxY, 50);
  std::vector<double> centres;
  for (T_DXFPrimitiveData* r : Records()) {
    if (r->Kind != kDXFCircle) continue;
    EXPECT_DOUBLE_EQ(r->Radius, 12.7);
    EXPECT_EQ(r->Hole, 1);
    centres.push_back(r->Centre.x);
  }
  EXPECT_EQ(centres, (std::vector<double>{50, 160, 270}));
  // Each outline encloses 100 x 50 as the builder counts areas: 5,000 + 300 - 5 mm².
  for (T_DXFPrimitiveData* head : Pool().PartRows) EXPECT_NEAR(reader->GetPartArea(head), 0.005295, 1e-12);
}

// The header template: R12, the extents and limits of the table, the line-type scale, the tables the
// entities use, and the file start-up writes when it is missing.
TEST_F(DXFWriterTest, HeaderTemplate) {
  const std::vector<std::string> h = DXFHeaderLines();
  const auto value_after = [&h](const std::string& name, int skip) {
    for (std::size_t i = 0; i + skip < h.size(); ++i) {
      if (h[i] == name) return h[i + skip];
    }
    return std::string();
  };
  EXPECT_EQ(value_after("$ACADVER", 2), "AC1009");
  EXPECT_EQ(value_after("$EXTMAX", 2), "5046.0");
  EXPECT_EQ(value_after("$EXTMAX", 4), "3564.0");
  EXPECT_EQ(value_after("$LIMMAX", 2), "5046.0");
  EXPECT_EQ(value_after("$LIMMAX", 4), "3564.0");
  EXPECT_EQ(value_after("$LTSCALE", 2), "6.0");
  EXPECT_EQ(h.back(), "ENDSEC");
  EXPECT_EQ(value_after("TATEGAKI", 14), "txt");
  EXPECT_EQ(value_after("TATEGAKI", 16), "bigfont.shx");

  fs::remove(header_file);
  Install_DXF_Writer();
  ASSERT_TRUE(Ruza_Seams.Write_DXF_Header);
  Ruza_Seams.Write_DXF_Header(header_file);
  GetDXFWriter().BeginFile(header_file);
  ASSERT_TRUE(GetDXFWriter().SaveFile("header_only.dxf"));
  const CadView cad = ReadWithEzdxf(dxf_folder / "header_only.dxf");
  EXPECT_EQ(cad.info.at("HEADER")[0], "AC1009");
  EXPECT_EQ(cad.info.at("LTYPES")[0], "53");  // our 51 and the BYBLOCK and BYLAYER every reader adds
  const std::vector<std::string>& layers = cad.info.at("LAYERS");
  EXPECT_NE(std::find(layers.begin(), layers.end(), "_0-0_"), layers.end());
  EXPECT_NE(std::find(layers.begin(), layers.end(), "ADD_LINE"), layers.end());
  EXPECT_EQ(cad.info.at("AUDIT")[0], "0");
}

}  // namespace
}  // namespace nest
