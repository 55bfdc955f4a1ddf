// A small routed sheet for the Torvex writers and reader: one 100 x 50 plate at (10, 20) with a round hole
// of radius 10 around (50, 25), a one-character marking text at (30, 30) and a rib line from (20, 10) up
// by 30, on machine 1 with its default settings (pulse rates -240 and 240, end move (200, 0), last cut 5
// mm beyond the parts from -15 to +10 beyond the sheet). The text is drawn with a stroke table of one
// glyph, a single upward stroke of 4 grid units, so its NC moves can be worked out by hand.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/draw/vector_font.h"
#include "nest/draw/vector_font_table.h"
#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shape/part_table.h"
#include "nest/shape/rounded_plate_fixture.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/files/text_file.h"

namespace nest::testing {

namespace mo = machine_offset;
namespace to = torvex_offset;

// The one glyph: "１" (CP932 82 50), a stroke from grid (0, 0) to (0, 4).
struct OneGlyphFont {
  OneGlyphFont() {
    index.fill(0);
    single.fill(0);
    // Row 0x82 - 0x81 = 1, position 1 x 192 + (0x50 - 0x40) = 208; two stroke bytes from offset 1.
    index[208] = (2u << 24) | 1u;
  }
  std::array<uint32_t, kVectorFontPositions> index{};
  std::array<uint32_t, 256> single{};
  std::array<uint8_t, 3> strokes{0x00, 0x00, 0x40};
  VectorFontTable Table() const { return {index.data(), single.data(), strokes.data(), strokes.size()}; }
};

class TorvexTest : public ShellTest {
 protected:
  void SetUp() override {
    // The library's state first: the shell's reset inside it would forget the test's home folder.
    Reset_Nest_Nc_State();
    ShellTest::SetUp();
    Register_Parts_Model_Services();
    Register_Draw_Services();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine = &MainSetting->GetMachine(1);
    machine->SetDefault();
    std::filesystem::create_directories(home / "NC");
    machine->SetNCDataFolderName((home / "NC").string());
    LogClock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900;
      t.tm_mon = 11;
      t.tm_mday = 18;
      t.tm_hour = 7;
      t.tm_min = 23;
      t.tm_sec = 3;
      return t;
    };
    sheet = std::make_unique<T_DuctSheetDataClass>(machine);
    sheet->Material = 1;
    sheet->Thickness = 1;
    sheet->SetSize(3600, 1830);
    // The folder the NC file page shows, which the sheet's programs go to.
    MainSetting->Record().SetU16(main_offset::NewNCDataFolderNo, 3);
  }
  void TearDown() override {
    sheet.reset();
    front.reset();
    MainSetting.reset();
    Reset_Nest_Nc_State();
    ShellTest::TearDown();
  }

  // The plate, placed at `at` and put first in the sheet's cutting order.
  ShapeRecord AddPlate(DPoint at = {10, 20}) {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = kNCPenPartName;
    s.AddTextV({30, 30}, 2.5, 2.5, 16, 0, "1");
    s.CurrentPen = kNCPenRib;
    s.AddMove({20, 10}, 0);
    s.AddLineTo({0, 30}, 0);
    s.CurrentPen = kNCPenCut;
    s.AddMove({60, 25}, 0);
    s.AddCircle(-10, 0, 10, 0);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{100, 0}, DPoint{0, 50}, DPoint{-100, 0}, DPoint{0, -50}}) {
      s.AddLineTo(step, kJointCutLine);
    }
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    const int32_t k = sheet->PartsCount + 1;
    sheet->OrderIndex[static_cast<std::size_t>(k)] = static_cast<uint16_t>(k);
    sheet->OrderParts[static_cast<std::size_t>(k)] = p;
    sheet->PartsCount = k;
    sheet->UsedWidth = 110;
    sheet->UsedHeight = 70;
    return p;
  }

  // The 100 x 50 plate with corners of radius 10 as the hand-over builds it (its sides and its corners'
  // chords cut, the corners' Arc records drawn only), placed at `at` and put next in the sheet's cutting
  // order.
  RoundedPlate AddRoundedPlate(DPoint at) {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    RoundedPlate plate;
    plate.part = s.BeginParts(t);
    s.CurrentPen = kNCPenCut;
    AddRoundedOutline(s, plate, 0, kDrawnCurvePen);
    s.EndParts();
    plate.part.SetDouble(kPartX, at.x);
    plate.part.SetDouble(kPartY, at.y);
    SetPartsPlaced(plate.part, true);
    const int32_t k = sheet->PartsCount + 1;
    sheet->OrderIndex[static_cast<std::size_t>(k)] = static_cast<uint16_t>(k);
    sheet->OrderParts[static_cast<std::size_t>(k)] = plate.part;
    sheet->PartsCount = k;
    return plate;
  }
  static constexpr int16_t kDrawnCurvePen = 2183;

  T_NCDataClass& Front() {
    if (!front) front = std::make_unique<T_NCDataClass>();
    return *front;
  }
  T_NCDataBrenmore2Class* Writer(int16_t type) {
    return dynamic_cast<T_NCDataBrenmore2Class*>(Front().GetMachineWriter(type));
  }
  // Writes the sheet with the test font in the writer's picture sink; true on failure.
  bool Make(bool group_change = false, bool first_of_run = true) {
    T_NCDataBrenmore2Class* w = Writer(static_cast<int16_t>(machine->Record().U16(mo::MachineType)));
    if (w != nullptr && w->PictureSink->VectorFont) w->PictureSink->VectorFont->Table = &font_table;
    return Front().MakeNCData(sheet.get(), group_change, first_of_run);
  }

  // A file's lines as the machine reads them: CP932 text, every line ended by CR LF.
  static std::vector<std::string> ProgramLines(const std::filesystem::path& path) {
    const std::string bytes = vb::ReadFileBytes(path);
    EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << path;
    const std::string text = vb::ReadTextFile(path, vb::TextEncoding::CP932);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "a line without CR LF in " << path;
      if (end == std::string::npos) break;
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  std::filesystem::path Folder(int n) const { return home / "NC" / std::to_string(n); }

  OneGlyphFont font;
  VectorFontTable font_table = font.Table();
  T_MachineSettingClass* machine = nullptr;
  std::unique_ptr<T_DuctSheetDataClass> sheet;
  std::unique_ptr<T_NCDataClass> front;
};

// The program of the fixture's sheet on type 1 with all marking first, worked out move by move:
// the text stroke starts 40, 50 mm from the origin (plate 10, 20 + text 30, 30), the rib 10 left and
// 30 down from the stroke's top; x pulses are mm x -240, y pulses mm x 240, rounded half away from zero.
inline std::vector<std::string> MarkingFirstGolden() {
  return {
      "(   3,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   1,亜鉛,0.5,)",
      "DN 1 G1X 0 Y 0 F96000",
      // the text stroke: rapid to (40, 50), marking torch down, marking on, up 10 mm
      "DN 2 G1X-9600 Y 12000 F96000", "DN 3 M40", "DN 4 G4T50", "DN 5 M01", "DN 6 G4T50",
      "DN 7 G1X 0 Y 2400 F96000", "DN 8 G1X 0 Y 0 F1371",
      // the rib: marking off, rapid (-10, -30) to (30, 30), marking on, up 30 mm
      "DN 9 M02", "DN 10 G4T50", "DN 11 G1X 2400 Y-7200 F96000", "DN 12 M01", "DN 13 G4T50",
      "DN 14 G1X 0 Y 7200 F96000", "DN 15 G1X 0 Y 0 F1371",
      // the part's marking done: marking off, marking torch up
      "DN 16 M02", "DN 17 G4T50", "DN 18 M80", "DN 19 G4T50",
      // cutting: rapid (40, -15) to the hole's start (70, 45), pause, cut torch down, the circle
      "DN 20 G1X-9600 Y-3600 F56000", "DN 21 G4 T1", "DN 22 M04", "DN 23 G4T50", "DN 24 M10", "DN 25 G4T0",
      "DN 26 G2X 0 Y 0I 2400 J 0 ",
      // head up, rapid (-60, -25) to the plate's corner (10, 20), head down, the four sides
      "DN 27 M20", "DN 28 G4T50", "DN 29 M08", "DN 30 G4T50", "DN 31 G1X 14400 Y-6000 F56000", "DN 32 M04",
      "DN 33 G4T50", "DN 34 M10", "DN 35 G4T0", "DN 36 G1X-24000 Y 0 F56000", "DN 37 G1X 0 Y 0 F1371",
      "DN 38 G1X 0 Y 12000 F56000", "DN 39 G1X 0 Y 0 F1371", "DN 40 G1X 24000 Y 0 F56000",
      "DN 41 G1X 0 Y 0 F1371", "DN 42 G1X 0 Y-12000 F56000", "DN 43 G1X 0 Y 0 F1371",
      // end of the part
      "DN 44 M20", "DN 45 G4T50", "DN 46 M08", "DN 47 G4T50", "DN 48 G4 T2",
      // the last cut at x = 110 + 5: rapid (105, -20) to (115, 0), down 15, back, up 1830 + 10
      "DN 49 G4 T00", "DN 50 G1X-25200 Y-4800 F56000", "DN 51 M04", "DN 52 G4T50", "DN 53 M10", "DN 54 G4T0",
      "DN 55 G1X 0 Y-3600 F56000", "DN 56 G1X 0 Y 0 F1371", "DN 57 M20", "DN 58 G4T50", "DN 59 M08",
      "DN 60 G4T50", "DN 61 G1X 0 Y 3600 F56000", "DN 62 M04", "DN 63 G4T50", "DN 64 M10", "DN 65 G4T0",
      "DN 66 G1X 0 Y 441600 F56000", "DN 67 G1X 0 Y 0 F1371", "DN 68 M20", "DN 69 G4T50", "DN 70 M08",
      "DN 71 G4T50", "DN 72 G4 T00",
      // the end move of 200 mm along x, and the end
      "DN 73 G1X-48000 Y 0 F56000", "DN 74 G1X 0 Y 0 F1371", "DN 75 G99",
  };
}

}  // namespace nest::testing
