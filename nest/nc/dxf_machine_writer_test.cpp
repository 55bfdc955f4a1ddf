#include "nest/nc/dxf_machine_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/dxf/dxf_cad_view_test_support.h"
#include "nest/dxf/dxf_writer.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace dmo = dxf_machine_offset;
using testing::TorvexTest;

std::vector<std::string> GoldenLines(const std::string& name) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "nest" / "nc" / "testdata" / name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DXFMachineWriterTest : public TorvexTest {
 protected:
  void SetUp() override {
    TorvexTest::SetUp();
    RecordImage& m = machine->Record();
    m.SetU16(machine_offset::MachineType, kMachineTypeDXF);
    m.SetU16(dmo::PenCut, 1);
    m.SetU16(dmo::PenPiercing, 2);
    m.SetU16(dmo::PenMarking, 3);
    m.SetU16(dmo::PenRib, 4);
    fs::create_directories(NestFolder);
  }
  T_NCDataBrenmore5Class& DXFWriter() {
    return *dynamic_cast<T_NCDataBrenmore5Class*>(Front().GetMachineWriter(kMachineTypeDXF));
  }
  // The entity lines of a written file, from its ENTITIES section on.
  static std::vector<std::string> Entities(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
      if (lines[i] == "  0" && lines[i + 1] == "SECTION" && lines[i + 3] == "ENTITIES") {
        return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
      }
    }
    return {};
  }
};

// The sheet of the NC writers' tests as a drawing, worked out by hand: the header template, then the text
// stroke and the rib of the marking pass and the hole and sides of the cutting pass, in sheet mm; the
// chain has no control record, so the marking category the text set stays. No head goes down: the cut
// length is 0. Beside it, as for the laser: the picture, Location.txt, Setup.Ent and InkJetText.txt.
TEST_F(DXFMachineWriterTest, TheSheetOfTheNCTestsAsAHandWorkedDrawing) {
  WriteDXFHeaderFile(NestFolder / "DXFHeader.txt");
  AddPlate();
  ASSERT_FALSE(Make());
  const fs::path file = Folder(3) / "A1.dxf";
  std::vector<std::string> want = DXFHeaderLines();
  const std::vector<std::string> golden = GoldenLines("dxf_machine_sheet.golden");
  want.insert(want.end(), golden.begin(), golden.end());
  EXPECT_EQ(ProgramLines(file), want);
  EXPECT_EQ(sheet->NCProgramPath, file.string());
  EXPECT_EQ(sheet->NCDataName, "A1.dxf");
  EXPECT_EQ(sheet->CutLength, 0);
  EXPECT_TRUE(fs::exists(Folder(3) / "A1.dxf.bmp"));
  EXPECT_TRUE(fs::exists(Folder(3) / "Setup.Ent"));
  EXPECT_TRUE(fs::exists(Folder(3) / "InkJetText.txt"));
  EXPECT_EQ(vb::ReadFileBytes(Folder(3) / "InkJetText.txt"), "");

  // A CAD reader takes it: ezdxf finds the six lines and the circle, and no fault; what it read is drawn
  // for a person to look at.
  const dxf::testing::CadView cad = dxf::testing::ReadWithEzdxf(file);
  EXPECT_EQ(cad.Count("LINE"), 6);
  ASSERT_EQ(cad.Count("CIRCLE"), 1);
  EXPECT_EQ(cad.entities.at("CIRCLE")[0], (std::vector<std::string>{"60.000000", "45.000000", "10.000000", "3"}));
  EXPECT_EQ(cad.info.at("AUDIT"), std::vector<std::string>{"0"});
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const fs::path png = fs::path(out && *out ? out : ::testing::TempDir()) / "dxf_machine_sheet.png";
  dxf::testing::DrawCadViewPng(cad, png, 150, 100);  // the plate at (10, 20) and its marking, not the whole sheet
  EXPECT_GT(fs::file_size(png), 0u);
}

// Without the header template the file starts at its ENTITIES section; an empty sheet is that section
// alone.
TEST_F(DXFMachineWriterTest, WithoutTheTemplateAnEmptySheetIsItsEmptySection) {
  ASSERT_FALSE(Make());
  EXPECT_EQ(ProgramLines(Folder(3) / "A1.dxf"),
            (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
}

// Control records settle the categories: code 1 cuts (its pierce line, joint bit 0x400, in the piercing
// colour when piercing lines are written, left out when not or when it is also 0x800 not cut; the line
// after a left-out one starts where it ended), code 16 ribs and code 8 leaves the rib; an arc's end is
// where the next step starts; a colour of 0 is five blanks. A part starting with a step before any move
// starts where the last head-up move ended.
TEST_F(DXFMachineWriterTest, CategoriesPiercingArcsAndColours) {
  struct Case {
    bool write_piercing;
    std::vector<std::string> want;
  };
  const auto line = [](const char* pen, const char* x1, const char* y1, const char* x2, const char* y2) {
    return std::vector<std::string>{"  0", "LINE", "  8", "_0-0_", "  6", "CONTINUOUS", " 62", pen,
                                    " 10", x1, " 20", y1, " 11", x2, " 21", y2};
  };
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // The chain, from the part at (100, 200): control 1; a move to (10, 0), so to (110, 200); a pierce
  // step of 5 in x; a not-cut pierce step of 5; a cut step of 20 from (120, 200); an arc of radius 10
  // about the point 10 above (140, 200), ending 10 right and 10 up at (150, 210); a step of 0.000001 up;
  // control 16 and a rib step of 10 up; control 8 and a step of 10 right.
  const std::vector<std::string> arc = {"  0", "ARC", "  8", "_0-0_", "  6", "CONTINUOUS", " 62", "    1",
                                        " 10", "140", " 20", "210", " 40", "10", " 50", "270", " 51", "0"};
  const Case cases[] = {
      {false, join({line("    1", "120", "200", "140", "200"), arc, line("    1", "150", "210", "150", "210.000001"),
                    line("     ", "150", "210.000001", "150", "220.000001"),
                    line("     ", "150", "220.000001", "160", "220.000001")})},
      {true, join({line("    2", "110", "200", "115", "200"), line("    1", "120", "200", "140", "200"), arc,
                   line("    1", "150", "210", "150", "210.000001"),
                   line("     ", "150", "210.000001", "150", "220.000001"),
                   line("     ", "150", "220.000001", "160", "220.000001")})},
  };
  machine->Record().SetU16(dmo::PenRib, 0);
  T_ShapeDataClass& s = *sheet->Store;
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0xFF);
  ShapeRecord p = s.BeginParts(t);
  s.CurrentPen = kNCPenCut;
  s.AddControl(1, 0, 0, kNCPenCut);
  s.AddMove({10, 0}, 0);
  s.AddLineTo({5, 0}, kJointNoJoint);
  s.AddLineTo({5, 0}, kJointNoJoint | kJointNotCut);
  s.AddLineTo({20, 0}, kJointCutLine);
  std::string arc_image(56, '\0');
  const double arc_values[7] = {0, 10, 10, 10, 10, 270, 0};
  std::memcpy(arc_image.data(), arc_values, sizeof arc_values);
  s.AddArcData(arc_image, 0);
  s.AddLineTo({0, 0.000001}, 0);
  s.AddControl(16, 0, 0, kNCPenCut);
  s.AddLineTo({0, 10}, 0);
  s.AddControl(8, 0, 0, kNCPenCut);
  s.AddLineTo({10, 0}, 0);
  s.EndParts();
  p.SetDouble(kPartX, 100);
  p.SetDouble(kPartY, 200);
  sheet->OrderIndex[1] = 1;
  sheet->OrderParts[1] = p;
  sheet->PartsCount = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write_piercing);
    machine->Record().SetFlag(dmo::WritePiercing, c.write_piercing);
    ASSERT_FALSE(Make());
    const std::vector<std::string> entities = Entities(ProgramLines(fs::path(sheet->NCProgramPath)));
    std::vector<std::string> want = {"  0", "SECTION", "  2", "ENTITIES"};
    want.insert(want.end(), c.want.begin(), c.want.end());
    for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) want.push_back(l);
    EXPECT_EQ(entities, want);
  }
}

// The plate with rounded corners at (10, 20), from its own start: each side and each corner chord is one
// LINE, and no corner's Arc record (drawn only) is written on top of its chords.
TEST_F(DXFMachineWriterTest, ARoundedCornerLeavesAsItsChordsOnly) {
  AddRoundedPlate({10, 20});
  ASSERT_FALSE(Make());
  const std::vector<std::string> entities = Entities(ProgramLines(fs::path(sheet->NCProgramPath)));
  int lines = 0, arcs = 0;
  for (std::size_t i = 0; i + 1 < entities.size(); ++i) {
    if (entities[i] != "  0") continue;
    lines += entities[i + 1] == "LINE";
    arcs += entities[i + 1] == "ARC";
  }
  EXPECT_EQ(lines, 4 + 4 * 2);
  EXPECT_EQ(arcs, 0);
}

// With text output the marking text is a TEXT entity at its base point turned by the part's angle plus
// its own, from the part's origin, 2.5 x 16 high, and its ink-jet line takes the same point in pulses
// (x mm x -240, y mm x 240): at angle 0 the text (30, 30) of the plate at (10, 20) stands at (40, 50);
// turned by 90° it stands at (10 - 30, 20 + 30).
TEST_F(DXFMachineWriterTest, TextsAsTextEntitiesAndInkJetLines) {
  machine->Record().SetFlag(laser_offset::TextMarking, true);
  struct Case {
    double part_angle;
    const char* x;
    const char* y;
    const char* angle;
    const char* ink_jet;
  };
  const Case cases[] = {
      {0, "40", "50", "0", "-9600, 12000, 0.000000,\"１\""},
      {90, "-20", "50", "90", "4800, 12000, 90.000000,\"１\""},
  };
  const ShapeRecord plate = AddPlate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part_angle);
    plate.SetDouble(kPartAngle, c.part_angle);
    ASSERT_FALSE(Make());
    const std::vector<std::string> lines = Entities(ProgramLines(fs::path(sheet->NCProgramPath)));
    const std::vector<std::string> text = {"  0", "TEXT", "  8", "_0-0_", "  6", "CONTINUOUS", " 62", "    3", " 10", c.x,
                                           " 20", c.y, " 40", "40", "  1", "１", " 50", c.angle};
    ASSERT_GE(lines.size(), 4 + text.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + static_cast<std::ptrdiff_t>(text.size())),
              text);
    EXPECT_EQ(ProgramLines(Folder(3) / "InkJetText.txt"), std::vector<std::string>{c.ink_jet});
  }
}

// Reals in the general form; tiny values in scientific form.
TEST(DXFMachineRealTest, GeneralAndScientificForms) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"}, {100, "100"}, {-3.25, "-3.25"}, {0, "0"}, {-0.0, "0"}, {0.000001, "1E-6"},
      {-0.0000025, "-2.5E-6"}, {0.00001, "0.00001"}, {0.000123, "0.000123"}, {1.0 / 3, "0.333333333333333"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(DXFMachineReal(v), text) << v;
}

}  // namespace
}  // namespace nest
