#include "nest/nc/nc_sheet_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_record.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/printers.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Where the machine keeps its NC print choices: direction portrait / landscape, then the print method
// with the list on the same page / on a page of its own / no list.
constexpr std::size_t kMachinePrintPortrait = 5604;
constexpr std::size_t kMachinePrintLandscape = 5605;
constexpr std::size_t kMachinePrintTogether = 5607;
constexpr std::size_t kMachinePrintSeparate = 5608;
constexpr std::size_t kMachinePrintNoList = 5609;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

fs::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return dir != nullptr ? fs::path(dir) : fs::temp_directory_path();
}

// The text of a printed PDF as pdftotext reads it, and its pages as PNGs for a person to look at.
std::string PdfText(const std::string& pdf_bytes, const std::string& name) {
  const fs::path pdf = OutputDir() / (name + ".pdf");
  vb::WriteFileBytes(pdf, pdf_bytes);
  if (fs::exists("/usr/bin/pdftoppm")) {
    vb::RunAndRead("/usr/bin/pdftoppm", {"-png", "-r", "60", pdf.string(), (OutputDir() / name).string()});
  }
  if (!fs::exists("/usr/bin/pdftotext")) return {};
  return vb::RunAndRead("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}).output;
}

class NCSheetPrintTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    Reset_Nest_Nc_State();
    ShellTest::SetUp();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine = &MainSetting->GetMachine(1);
    machine->SetDefault();
    SetPrintChoice(true, kMachinePrintTogether);
    LogClock = [] {
      std::tm t{};
      t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 18, t.tm_hour = 7, t.tm_min = 23, t.tm_sec = 3;
      return t;
    };
    printers.printers = {"事務所", "現場"};
    printers.default_printer = "事務所";
    vb::SetPrinterHost(&printers);
    PrinterChoiceNames = {"事務所", "現場"};
    PrinterChoiceFlags = {1, 0};

    // Two plates of a straight duct SA-1 No. 12 (seam BP, ribs) and one of an elbow SA-2 No. 5 whose
    // header is mirrored while its piece lies unmirrored on the sheet.
    straight.KeitouName.Set("SA-1");
    straight.DuctPartsNumber = 12;
    straight.DuctKindID = 1;  // 直管
    straight.Haze = 1;        // ＢＰ
    straight.KindFlag1 = 1;
    straight.W1 = straight.W2 = 500;
    straight.H1 = straight.H2 = 300;
    straight.Area[1] = 0.25;
    straight.Area[2] = 0.1275;
    elbow.KeitouName.Set("SA-2");
    elbow.DuctPartsNumber = 5;
    elbow.DuctKindID = 3;  // エルボ
    elbow.Mirror = 1;
    elbow.W1 = 400, elbow.H1 = 250, elbow.W2 = 300, elbow.H2 = 200;
    elbow.Area[1] = 0.4;

    sheet = std::make_unique<T_DuctSheetDataClass>(machine);
    sheet->Material = 1;
    sheet->Thickness = 1;
    sheet->SetSize(3600, 1830);
    sheet->SheetNumber = 7;
    sheet->FolderNumber = 3;
    sheet->NCDataName = "A1";
    sheet->PrintWord = 2;
    sheet->FirstGenbaName = "本社ビル";
    print = std::make_unique<T_NCDataPrintClass>();
  }
  void TearDown() override {
    print.reset();
    sheet.reset();
    parts.clear();
    vb::SetPrinterHost(nullptr);
    MainSetting.reset();
    Reset_Nest_Nc_State();
    ShellTest::TearDown();
  }

  void SetPrintChoice(bool portrait, std::size_t method) {
    RecordImage& r = machine->Record();
    r.SetByte(kMachinePrintPortrait, portrait ? 1 : 0);
    r.SetByte(kMachinePrintLandscape, portrait ? 0 : 1);
    for (std::size_t m : {kMachinePrintTogether, kMachinePrintSeparate, kMachinePrintNoList}) r.SetByte(m, m == method);
  }

  // A w x h plate of piece `piece` of `header` at `at`, outlined with the hand-over's pen, placed next.
  ShapeRecord Place(T_DuctPartsHeaderDataClass& header, int piece, DPoint at, double w, double h,
                    bool mirrored = false) {
    auto part = std::make_unique<T_DuctPartsDataClass>(&header);
    part->SetPartsNumber(static_cast<uint8_t>(piece));
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0xFF);
    t.SetU32(kPartData, PartsDataHandle(part.get()));
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = 143;
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{w, 0}, DPoint{0, h}, DPoint{-w, 0}, DPoint{0, -h}}) s.AddLineTo(step, 0);
    s.EndParts();
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    if (mirrored) p.SetFlag(kPartMirrored, true);
    const int32_t k = sheet->PartsCount + 1;
    sheet->OrderIndex[static_cast<std::size_t>(k)] = static_cast<uint16_t>(k);
    sheet->OrderParts[static_cast<std::size_t>(k)] = p;
    sheet->PartsCount = k;
    parts.push_back(std::move(part));
    return p;
  }
  void PlaceGoldenParts() {
    Place(straight, 1, {0, 0}, 500, 500);
    Place(straight, 2, {500, 0}, 250, 500, true);
    Place(elbow, 1, {0, 500}, 1000, 200);
    sheet->UsedWidth = 1200;
    sheet->UsedHeight = 700;
    sheet->RectArea = 0.72;
    sheet->PartsArea = 0.775;
    sheet->Yield = 92.26;
    sheet->CutLength = 12.345;
  }

  // Vertical lines drawn on `page` with the given pen width and style, by their x.
  static std::vector<double> VerticalLines(const vb::Picture& page, double width, int16_t style) {
    std::vector<double> xs;
    for (const vb::DrawOp& op : page.DisplayList()) {
      const auto* line = std::get_if<vb::LineOp>(&op.op);
      if (line == nullptr || line->x1 != line->x2 || op.state.DrawWidth != width || op.state.DrawStyle != style) continue;
      xs.push_back(line->x1);
    }
    return xs;
  }
  static std::vector<std::string> PageTexts(const vb::Picture& page) {
    std::vector<std::string> texts;
    for (const vb::DrawOp& op : page.DisplayList()) {
      if (const auto* t = std::get_if<vb::TextOp>(&op.op)) texts.push_back(t->text);
    }
    return texts;
  }

  vb::ScriptedPrinterHost printers;
  T_MachineSettingClass* machine = nullptr;
  T_DuctPartsHeaderDataClass straight, elbow;
  std::vector<std::unique_ptr<T_DuctPartsDataClass>> parts;
  std::unique_ptr<T_DuctSheetDataClass> sheet;
  std::unique_ptr<T_NCDataPrintClass> print;
};

const std::string kColumnHeader = "切断番号" + Blanks(2) + "部品名" + Blanks(10) + "ダクトパターン名" + Blanks(18) +
                                  "リブ" + Blanks(3) + "はぜ" + Blanks(3) + "W1  x  H1     W2  x  H2    面積";

TEST_F(NCSheetPrintTest, TheWorkInstructionOfASheetWithItsSummaryPictureAndPartList) {
  PlaceGoldenParts();
  MainSetting->Record().SetFlag(main_offset::YieldByPlateWidth, false);
  ASSERT_TRUE(print->PrintOnPrinters(*sheet));

  // Texts are laid out in CP932 bytes: a full-width character takes two columns.
  EXPECT_EQ(print->SummaryLines,
            (std::vector<std::string>{
                "＜＜＜＜＜　作業指示書　＞＞＞＞＞　　　　　 2026/12/18 07:23:03",
                "現場名" + Blanks(4) + " : 本社ビル",
                "番号" + Blanks(6) + " : A1    (   3 )     機械設定番号 : 機械０１ (  2 )",
                // used length 1200, used height 700 (the yield counts by part width)
                "板サイズ" + Blanks(2) + " : 1200 x  700       材質" + Blanks(8) + " : 亜鉛05mm",
                // 1200 x 700 mm = 0.84 m²
                "面積" + Blanks(6) + " : シート0.84 ㎡     矩形 0.72 ㎡       部品 0.78 ㎡       歩留り 92.26 %   "
                                     "切断長 12.35 ｍ       ",
                Blanks(90) + "(最終切除く)",
            }));
  EXPECT_EQ(print->PartLines,
            (std::vector<std::string>{
                " ",
                kColumnHeader,
                "   1      SA-1 12_" + Blanks(8) + "直管" + Blanks(22) + "　　　　●     ＢＰ   500 x  300    500 x  300 "
                                                                          "   0.25 ㎡",
                // the second piece lies mirrored while its header is not
                "/  2      SA-1 12_" + Blanks(8) + "直管" + Blanks(22) + "　　　　●     ＢＰ   500 x  300    500 x  300 "
                                                                          "   0.13 ㎡",
                // the elbow's header is mirrored while its piece lies unmirrored
                "/  3      SA-2 5_" + Blanks(9) + "エルボ" + Blanks(20) + "　　　　　     　　   400 x  250    300 x  200 "
                                                                            "   0.40 ㎡",
            }));

  // Summary, picture and list on one page, sent once to the one marked printer.
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].printer, "事務所");
  EXPECT_EQ(printers.jobs[0].title, "  7_亜鉛05_A1");
  EXPECT_EQ(print->Pages.size(), 1u);
  EXPECT_EQ(sheet->Printed, 1);
  EXPECT_EQ(MessageLog.front().Caption, "Printer Name : 事務所");
  const std::string text = PdfText(printers.jobs[0].pdf_bytes, "nc_sheet_print_together");
  if (!text.empty()) {
    for (const char* expected : {"作業指示書", "本社ビル", "SA-1 12_", "SA-2 5_", "ダクトパターン名", "(最終切除く)"}) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
  }
}

TEST_F(NCSheetPrintTest, ByPlateWidthThePlateSizeAndAreaTakeTheWholeSheetHeight) {
  PlaceGoldenParts();
  MainSetting->Record().SetFlag(main_offset::YieldByPlateWidth, true);
  ASSERT_TRUE(print->PrintSheet(*sheet));
  // 1200 x 1830 mm = 2.196 m²
  EXPECT_EQ(print->SummaryLines[3], "板サイズ" + Blanks(2) + " : 1200 x 1830       材質" + Blanks(8) + " : 亜鉛05mm");
  const std::string area = "面積" + Blanks(6) + " : シート2.20 ㎡     矩形";
  EXPECT_EQ(print->SummaryLines[4].substr(0, area.size()), area);
}

TEST_F(NCSheetPrintTest, ThePictureFillsTheWidthOrTheHeightLeftAboveTheList) {
  // A4 portrait at 600 units an inch: 4960 x 7016, margins 200, so 4560 x 6616 printable. The six summary
  // lines of 10 points are 100 units each and leave two more below: the picture starts at y = 1000 and
  // may reach down to 6616 - 600 = 6016, that is 5016 high.
  struct Case {
    const char* what;
    int32_t w, h;
    int32_t a, b;
    int32_t bottom;
  } cases[] = {
      {"standard sheet", 3600, 1830, 3600, 4560, 1000 + 1830 * 4560 / 3600},
      {"long narrow sheet", 6000, 600, 6000, 4560, 1000 + 456},
      {"tall sheet", 1000, 3000, 3000, 5016, 1000 + 5016},
  };
  SetPrintChoice(true, kMachinePrintNoList);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sheet->SetSize(c.w, c.h);
    if (sheet->PartsCount == 0) Place(straight, 1, {0, 0}, 500, 500);
    ASSERT_TRUE(print->PrintSheet(*sheet));
    EXPECT_EQ(print->PrintSink->ScaleA, c.a);
    EXPECT_EQ(print->PrintSink->ScaleB, c.b);
    EXPECT_EQ(print->y, c.bottom);
  }
}

TEST_F(NCSheetPrintTest, MarksEvery500mmCountFromTheMachinesOriginAndTheLastCutFollowsTheParts) {
  PlaceGoldenParts();
  SetPrintChoice(true, kMachinePrintNoList);
  // Page x of a sheet x: 200 + x * 4560 / 3600.
  auto page_x = [](double x) { return std::trunc(200 + x * 4560.0 / 3600.0 + 0.005); };
  struct Case {
    const char* what;
    uint16_t corner;
    std::vector<double> marks;
    double last_cut;
  } cases[] = {
      // the last cut 5 mm beyond the used length of 1200
      {"origin at the left", 0, {500, 1000, 1500, 2000, 2500, 3000, 3500}, 1205},
      // x mirrored: from 3600 - 500 down while above 0; the last cut 5 mm before 3600 - 1200
      {"origin at the right", 2, {3100, 2600, 2100, 1600, 1100, 600, 100}, 3600 - 1200 - 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    machine->SetAxisDirection(c.corner);
    ASSERT_TRUE(print->PrintSheet(*sheet));
    std::vector<double> expected;
    for (double x : c.marks) expected.push_back(page_x(x));
    const vb::Picture& page = *print->Pages[0];
    EXPECT_EQ(VerticalLines(page, 1, 2), expected);  // pen 11: width 1, dotted
    EXPECT_EQ(VerticalLines(page, 6, 0), std::vector<double>{page_x(c.last_cut)});  // pen 12: width 6
  }
}

TEST_F(NCSheetPrintTest, ASeparateListStartsANewPageAfterTheSummaryAgain) {
  PlaceGoldenParts();
  SetPrintChoice(false, kMachinePrintSeparate);
  ASSERT_TRUE(print->PrintSheet(*sheet));
  ASSERT_EQ(print->Pages.size(), 2u);
  // Landscape: the page's long side across.
  EXPECT_EQ(print->PageWidth, 7016);
  const std::vector<std::string> second = PageTexts(*print->Pages[1]);
  ASSERT_GE(second.size(), 6u + 5u);
  EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 6), print->SummaryLines);
  EXPECT_EQ(std::vector<std::string>(second.begin() + 6, second.end()), print->PartLines);
  PdfText(printers.jobs[0].pdf_bytes, "nc_sheet_print_separate");
}

TEST_F(NCSheetPrintTest, ALongPartListRepeatsTheColumnTitlesOnEveryNewPage) {
  // 60 parts: one page holds (7016 - 200 - 200) / 100 lines, so the list runs on to a second page.
  for (int i = 0; i < 60; ++i) Place(straight, 1, {0, 0}, 10, 10);
  ASSERT_TRUE(print->PrintSheet(*sheet));
  ASSERT_EQ(print->Pages.size(), 2u);
  const std::vector<std::string> second = PageTexts(*print->Pages[1]);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), kColumnHeader);
  EXPECT_EQ(second.back().substr(0, 18), "  60      SA-1 12_");
}

TEST_F(NCSheetPrintTest, EveryMarkedPrinterPrintsOnceAndAnEmptySheetNowhere) {
  PrinterChoiceFlags = {1, 1};
  EXPECT_FALSE(print->PrintOnPrinters(*sheet));  // no parts yet
  EXPECT_TRUE(printers.jobs.empty());
  PlaceGoldenParts();
  ASSERT_TRUE(print->PrintOnPrinters(*sheet));
  ASSERT_EQ(printers.jobs.size(), 2u);
  EXPECT_EQ(printers.jobs[0].printer, "事務所");
  EXPECT_EQ(printers.jobs[1].printer, "現場");
  EXPECT_EQ(CurrentPrinterIndex, 1);
}

TEST_F(NCSheetPrintTest, ARefusingPrinterFailsOnlyItsOwnCopy) {
  PlaceGoldenParts();
  printers.refuse = true;
  EXPECT_FALSE(print->PrintOnPrinters(*sheet));
  EXPECT_EQ(sheet->Printed, 0);
  EXPECT_EQ(MessageLog.front().ImageIndex, kLogImageWarning);
}

}  // namespace
}  // namespace nest
