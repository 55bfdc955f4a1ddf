#include "nest/nc/sheet_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/draw/draw_class.h"
#include "nest/draw/vector_font.h"
#include "nest/draw/vector_font_table.h"
#include "nest/dxf/dxf_writer.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/nc/sheet_dxf_output.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class SheetOperationsTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    Reset_Nest_Nc_State();
    ShellTest::SetUp();
    Register_Parts_Model_Services();
    Register_Draw_Services();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine.SetDefault();
    ASSERT_EQ(OpenNestDataBase(NestFolder / "Ruza.mdb"), 0);
    AddNCDataColumns();
    header.SetMaterialThicknessID(15);  // 亜鉛 1.2
    header.DuctID = 5;
    header.GenbaName.Set("東雲現場");
    header.KeitouName.Set("SA-1");
    header.物件NO.Set("K-12");
    header.伝票NO.Set("D-7");
    header.Area[1] = 0.04;
    part.SetPartsNumber(1);
    part.Width = 200;
    part.Height = 200;
    sheet = std::make_unique<T_DuctSheetDataClass>(&machine);
    sheet->Material = 1;
    sheet->Thickness = 5;
    sheet->SheetNumber = 2;
    sheet->SetSize(1000, 500);
  }
  void TearDown() override {
    sheet.reset();
    NestDataBase.reset();
    MainSetting.reset();
    Reset_Nest_Nc_State();
    ShellTest::TearDown();
  }

  // A 200 mm square part of `part` with its lower left corner at (100, 50); its outline is cut unless
  // `cut` is false (then it has no cut start at all).
  void AddSquare(bool cut = true) {
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x88);
    t.SetU32(kPartData, PartsDataHandle(&part));
    ShapeRecord p = s.BeginParts(t);
    s.CurrentPen = kPenMaskPartBox;
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{200, 0}, DPoint{0, 200}, DPoint{-200, 0}, DPoint{0, -200}}) {
      s.AddLineTo(step, cut ? kJointCutLine : 0);
    }
    s.EndParts();
    p.SetDouble(kPartX, 100);
    p.SetDouble(kPartY, 50);
    SetPartsPlaced(p, true);
    SetIntegerBox(p);
    sheet->PartsCount = 1;
    sheet->AreasDirty = 1;
  }

  static int32_t InsertRow(int32_t folder) {
    DataSet* t = NestDataBase->OpenTable("D_NCData");
    t->AddNew();
    (*t)["FolderNumber"] = folder;
    t->Update();
    const int32_t id = (*t)[0].AsInt32();
    t->Close();
    return id;
  }
  // The folder numbers of the rows of D_NCData, in ID order.
  static std::vector<int32_t> RowFolders() {
    std::vector<int32_t> out;
    DataSet* t = NestDataBase->OpenTable("D_NCData");
    for (; !t->Eof(); t->MoveNext()) out.push_back((*t)["FolderNumber"].AsInt32(0));
    t->Close();
    return out;
  }

  T_MachineSettingClass machine{1};
  T_DuctPartsHeaderDataClass header;
  T_DuctPartsDataClass part{&header};
  std::unique_ptr<T_DuctSheetDataClass> sheet;
};

TEST_F(SheetOperationsTest, NCDataOfASheetWritesItsRowByColumnPosition) {
  AddSquare();
  sheet->LastCut = 1;
  sheet->LastCutDistance = 5;
  sheet->FolderNumber = 3;
  InsertRow(3);  // an older row of the same folder: the first sheet of a run replaces it
  InsertRow(4);
  int32_t routes = 0;
  Sheet_Operations.MakeRoute = [&](T_DuctSheetDataClass&) { ++routes; };
  Sheet_Operations.MakeNCData = [](T_DuctSheetDataClass& s, bool group_change, bool first) {
    EXPECT_FALSE(group_change);
    EXPECT_TRUE(first);
    s.NCDataName = "0012";
    s.SortNumber = 12;
    s.CutLength = 1234.5;
    return false;
  };
  Sheet_Operations.NestIndex = [] { return 9; };

  ASSERT_FALSE(MakeNC(*sheet, false, true, nullptr));
  EXPECT_EQ(routes, 1);
  EXPECT_EQ(sheet->NCMade, 1);
  EXPECT_EQ(sheet->NeedsSave, 1);
  EXPECT_FALSE(sheet->IsEditable());
  // The part spans x 100..300 and y 50..250: trunc(300 + 0.99) = 300 plus the last cut 5 = 305 wide,
  // trunc(250 + 0.99) = 250 high.
  EXPECT_EQ(sheet->UsedWidth, 305);
  EXPECT_EQ(sheet->UsedHeight, 250);
  EXPECT_EQ(RowFolders(), (std::vector<int32_t>{4, 3}));

  DataSet* t = NestDataBase->OpenTable("D_NCData");
  t->MoveLast();
  EXPECT_EQ((*t)[0].AsInt32(), sheet->NCDataRowID);
  EXPECT_EQ((*t)[1].AsInt32(), 0);
  EXPECT_EQ((*t)[2].AsInt32(), 3);
  EXPECT_EQ((*t)[3].AsString(), "0012");
  EXPECT_FALSE((*t)[4].IsNull());
  EXPECT_EQ((*t)[5].AsString(), "K-12");
  EXPECT_EQ((*t)[6].AsString(), "東雲現場");
  EXPECT_EQ((*t)[7].AsString(), "SA-1");
  EXPECT_EQ((*t)[8].AsInt32(), 1);
  EXPECT_EQ((*t)[9].AsString(), "亜鉛");
  EXPECT_EQ((*t)[10].AsString(), "1.2");
  // Measured by the plate's width (the default): 500 x 305 mm = 0.1525 m².
  EXPECT_FLOAT_EQ(static_cast<float>((*t)[11].AsDouble()), 0.1525f);
  EXPECT_FLOAT_EQ(static_cast<float>((*t)[12].AsDouble()), 0.04f);
  EXPECT_EQ((*t)[13].AsInt32(), 1);
  for (int column : {14, 15, 16, 22}) EXPECT_TRUE((*t)[column].IsNull()) << column;
  EXPECT_FALSE((*t)[17].AsBool());
  EXPECT_FALSE((*t)[18].AsBool());
  EXPECT_EQ((*t)[19].AsString(), "D-7");
  EXPECT_EQ((*t)[20].AsInt32(), 305);
  EXPECT_EQ((*t)[21].AsInt32(), 500);
  EXPECT_EQ((*t)[24].AsInt32(), 9);
  EXPECT_FLOAT_EQ(static_cast<float>((*t)[25].AsDouble()), 0.04f);  // 200 x 200 mm
  EXPECT_EQ((*t)[26].AsInt32(), 12);
  EXPECT_FLOAT_EQ(static_cast<float>((*t)[27].AsDouble()), 1234.5f);
  t->Close();
}

TEST_F(SheetOperationsTest, APartWithoutACutStartOrAFailingWriterGivesNoNCData) {
  struct Case {
    const char* name;
    bool cut;
    bool result;
    int32_t writer_calls;
  };
  for (const Case c : {Case{"no cut start", false, true, 0}, Case{"writer fails", true, false, 1}}) {
    SCOPED_TRACE(c.name);
    sheet->Store->RemoveAll();
    AddSquare(c.cut);
    int32_t calls = 0;
    Sheet_Operations.MakeNCData = [&](T_DuctSheetDataClass&, bool, bool) { return ++calls, true; };
    if (!c.cut) dialogs.Answer(vb::vbOK, "部品に切り出し候補点がないのでＮＣデータを作成できませんでした。( " + part.GetPartsKey() + " )");
    EXPECT_EQ(MakeNC(*sheet, false, true, nullptr), c.result);
    EXPECT_EQ(calls, c.writer_calls);
    EXPECT_EQ(sheet->NCMade, 0);
    EXPECT_TRUE(sheet->IsEditable());
    EXPECT_EQ(RowFolders(), std::vector<int32_t>{});
  }
}

TEST_F(SheetOperationsTest, TakingPartsOffOrReleasingNCDataDeletesOnlyTheSheetsOwnRow) {
  struct Case {
    const char* name;
    bool nc;
    bool release;
  };
  for (const Case c : {Case{"take off without NC", false, false}, Case{"take off with NC", true, false},
                       Case{"release", true, true}}) {
    SCOPED_TRACE(c.name);
    NestDataBase->ExecSQL("DELETE FROM D_NCData");
    InsertRow(7);
    sheet->NCDataRowID = InsertRow(8);
    sheet->NCMade = c.nc;
    if (c.release) {
      T_AutoNestingClass engine;
      ResetNC(*sheet, engine);
      EXPECT_EQ(sheet->NCDataRowID, 0);
      EXPECT_EQ(sheet->NeedsSave, 1);
    } else {
      TakeOffAllParts(*sheet);
      EXPECT_EQ(sheet->State, 3);
      EXPECT_EQ(sheet->PartsCount, 0);
    }
    EXPECT_EQ(RowFolders(), c.nc ? std::vector<int32_t>{7} : (std::vector<int32_t>{7, 8}));
  }
}

TEST_F(SheetOperationsTest, AnNCSheetIsPrintedOnceAndOnlyWithNCData) {
  struct Case {
    const char* name;
    uint8_t nc, printed;
    bool printer_answer;
    int32_t printer_calls;
    uint8_t printed_after;
    std::string log;
  };
  const std::vector<Case> cases = {
      {"no NC data", 0, 0, true, 0, 0, "印刷出来ません。 (   2_亜鉛12 )"},
      {"printed", 1, 0, true, 1, 1, "印刷しました。 (   2_亜鉛12 )"},
      {"printed before", 1, 1, true, 0, 1, "印刷出来ません。 (   2_亜鉛12 )"},
      {"printer refused", 1, 0, false, 1, 0, "印刷出来ません。 (   2_亜鉛12 )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageLog();
    sheet->PartsCount = 1;
    sheet->NCMade = c.nc;
    sheet->Printed = c.printed;
    int32_t calls = 0;
    Sheet_Operations.PrintOnPrinters = [&](T_DuctSheetDataClass&) { return ++calls, c.printer_answer; };
    PrintNCSheet(*sheet);
    EXPECT_EQ(calls, c.printer_calls);
    EXPECT_EQ(sheet->Printed, c.printed_after);
    ASSERT_FALSE(MessageLog.empty());
    EXPECT_EQ(MessageLog.front().Caption, c.log);
  }
  // An empty sheet is not printed and says nothing.
  ClearMessageLog();
  sheet->PartsCount = 0;
  PrintNCSheet(*sheet);
  EXPECT_TRUE(MessageLog.empty());
}

TEST_F(SheetOperationsTest, TheDXFFileLandsInTheDXFFolderWhateverTheJobTextsHold) {
  AddSquare();
  header.GenbaName.Set("東雲/現場");
  header.物件NO.Set("..\\K:12");
  const fs::path dxf = home / "DXF";
  MainSetting->SetDXFFolderName(dxf.string());
  fs::path written, header_template;
  bool flag_while_writing = false;
  Sheet_Operations.WriteSheet = [&](T_DuctSheetDataClass&, const fs::path& tmpl, const fs::path& file) {
    header_template = tmpl;
    written = file;
    flag_while_writing = MainSetting->Record().Flag(main_offset::DXFWriting);
    return true;
  };
  ASSERT_TRUE(WriteDXF(*sheet, "20260102-030405-006"));
  // "/" and "\" and ":" become "_", and ".." one "_".
  EXPECT_EQ(written, dxf / fs::u8path("東雲_現場-20260102-030405-006___K_12_  2_亜鉛12.dxf"));
  EXPECT_EQ(written.parent_path(), dxf);
  EXPECT_EQ(header_template, AppFolder / "DXFHeader.txt");
  EXPECT_TRUE(flag_while_writing);
  EXPECT_FALSE(MainSetting->Record().Flag(main_offset::DXFWriting));
  EXPECT_EQ(MessageLog.front().Caption, "ＤＸＦファイル出力しました。( " + written.string() + " )");

  // A sheet with NC data is refused, with a warning that names the file.
  sheet->NCMade = 1;
  written.clear();
  const std::string refusal = "ＮＣ化したシートはＤＸＦ出力できません。( 東雲_現場-t___K_12_  2_亜鉛12.dxf )";
  dialogs.Answer(vb::vbOK, refusal);
  EXPECT_FALSE(WriteDXF(*sheet, "t"));
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(MessageLog.front().Caption, refusal);
}

// Through the DXF writer: the sheet's square lands in the DXF folder where it lies on the sheet, from
// (100, 50) to (300, 250); without the folder the user is told which folder is missing, nothing is
// written and no success is logged.
TEST_F(SheetOperationsTest, TheSheetWrittenThroughTheDXFWriterOrAWarningWithAFolderThatCannotBeMade) {
  AddSquare();
  Install_Sheet_DXF_Output();
  WriteDXFHeaderFile(NestFolder / "DXFHeader.txt");
  // A folder below a file cannot be made.
  vb::WriteFileBytes(home / "plain", "x");
  const fs::path blocked = home / "plain" / "DXF";
  MainSetting->SetDXFFolderName(blocked.string());
  dialogs.Answer(vb::vbOK, "DXFフォルダーが見つかりませんでした。( " + blocked.string() + " )");
  ClearMessageLog();
  EXPECT_FALSE(WriteDXF(*sheet, "t"));
  for (const LogItem& item : MessageLog) EXPECT_EQ(item.Caption.find("ＤＸＦファイル出力しました"), std::string::npos);

  // A folder never chosen is DXF in Ruza's folder, made at the first output.
  MainSetting->SetDXFFolderName("");
  const fs::path dxf = NestFolder / "DXF";
  EXPECT_EQ(MainSetting->GetDXFFolderName(), dxf.string());
  ASSERT_FALSE(fs::exists(dxf));
  ASSERT_TRUE(WriteDXF(*sheet, "t"));
  const fs::path file = dxf / fs::u8path(SheetDXFFileName(*sheet, "t"));
  const std::string text = vb::ReadTextFile(file, vb::TextEncoding::CP932);
  for (const char* corner : {"\r\n 10\r\n100.00000000\r\n 20\r\n50.00000000\r\n 11\r\n300.00000000\r\n 21\r\n50.00000000\r\n",
                             "\r\n 10\r\n300.00000000\r\n 20\r\n250.00000000\r\n 11\r\n100.00000000\r\n 21\r\n250.00000000\r\n"}) {
    EXPECT_NE(text.find(corner), std::string::npos) << corner;
  }
  const std::string tail = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(SheetOperationsTest, TheDebugDumpIsSavedBesideTheProgram) {
  AddSquare();
  DebugDump(*sheet);
  EXPECT_EQ(sheet->DebugFileName, (AppFolder / fs::u8path("Debug_  2_亜鉛12.txt")).string());
  const std::string text = vb::ReadTextFile(fs::u8path(sheet->DebugFileName), vb::TextEncoding::CP932);
  std::vector<std::string> lines;
  sheet->Store->DumpToList(lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(text.substr(0, lines[0].size() + 2), lines[0] + "\r\n");
}

// ---- marks as the machine draws them ----

// The grid the strokes of a full-width character of the built-in font reach: its largest x and y.
std::pair<int, int> GlyphReach(uint8_t lead, uint8_t trail) {
  const VectorFontTable& font = BuiltInVectorFont();
  const uint32_t entry = font.index[(lead - 0x81) * 192 + (trail - 0x40)];
  int gx = 0, gy = 0;
  for (std::size_t k = 0; k < (entry >> 24); ++k) {
    const uint8_t b = font.strokes[(entry & 0xFFFFFF) + k];
    if (b == 0x0F) continue;  // pen up
    gx = std::max(gx, b & 0x0F);
    gy = std::max(gy, b >> 4);
  }
  return {gx, gy};
}

struct MarkCase {
  const char* what;
  double part_x;        // the 200 mm square's left edge on the 1000 mm sheet
  bool turned;          // the part lies the other way up than its header
  bool all_parts;       // 表の部品: parts lying the other way up are marked too
  bool off_sheet, off_part;
};

class MarkingReachTest : public SheetOperationsTest, public ::testing::WithParamInterface<MarkCase> {};

// A label "／" of pitch 10 and width factor 3 whose box (10 x 3 = 30 mm wide) ends on the square's right
// edge: the glyph's strokes run out to 3 x its grid x beyond the box's start, past the edge. On a square
// flush with the sheet's right edge they leave the sheet as well; the box alone never does.
TEST_P(MarkingReachTest, StrokesPastTheTextsBoxAreToldBeforeTheProgram) {
  const MarkCase c = GetParam();
  const auto [gx, gy] = GlyphReach(0x81, 0x5E);  // ／
  ASSERT_GT(gx * 3.0, 30.0) << "the glyph stays in its box: no fixture";
  ASSERT_LE(gy * 3.0, 45.0);
  machine.Record().SetFlag(5596, c.all_parts);
  T_ShapeDataClass& s = *sheet->Store;
  ShapeRecord t = s.NewPartsHeader();
  t.SetPen(0xFF);
  t.SetU32(kPartData, PartsDataHandle(&part));
  ShapeRecord p = s.BeginParts(t);
  s.CurrentPen = kPenMaskPartBox;
  s.AddMove({0, 0}, 0);
  for (const DPoint step : {DPoint{200, 0}, DPoint{0, 200}, DPoint{-200, 0}, DPoint{0, -200}}) s.AddLineTo(step, kJointCutLine);
  s.CurrentPen = 0x12;  // a part name
  s.AddTextV({170, 20}, 3, 3, 10, 0, "／");
  s.EndParts();
  p.SetDouble(kPartX, c.part_x);
  p.SetDouble(kPartY, 50);
  SetPartsPlaced(p, true);
  SetPartsMirror(p, c.turned);
  SetIntegerBox(p);
  sheet->PartsCount = 1;
  // The box check of the text alone finds nothing.
  ASSERT_EQ(sheet->Store->CheckMarkingArea(sheet->Width, sheet->Height), 0);

  const std::string name = " ( " + sheet->GetSheetName();
  if (c.off_sheet) dialogs.Answer(vb::vbOK, "マーキングがシート外にあります。NCデータ作成を継続しますか？" + name + " )");
  if (c.off_part) {
    dialogs.Answer(vb::vbOK, "マーキングが部品の外にあります。NCデータ作成を継続しますか？" + name + " " + part.GetPartsKey() + " )");
  }
  EXPECT_FALSE(CheckMarkingBeforeNC(*sheet, nullptr)) << c.what;
  EXPECT_EQ(dialogs.Transcript().size(), static_cast<std::size_t>(c.off_sheet + c.off_part)) << c.what;
  // Told and not confirmed, the NC step stops at the first question.
  if (c.off_sheet || c.off_part) {
    dialogs.Answer(vb::vbCancel);
    EXPECT_TRUE(CheckMarkingBeforeNC(*sheet, nullptr)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, MarkingReachTest,
    ::testing::Values(MarkCase{"on the sheet's edge", 800, false, false, true, true},
                      MarkCase{"inside the sheet", 100, false, false, false, true},
                      MarkCase{"turned, not marked", 800, true, false, false, false},
                      MarkCase{"turned, marked with 表の部品", 800, true, true, true, true}));

}  // namespace
}  // namespace nest
