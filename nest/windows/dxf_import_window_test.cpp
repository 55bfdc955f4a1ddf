#include "nest/windows/dxf_import_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "nest/dxf/dxf_reader.h"
#include "nest/shape/part_table.h"
#include "nest/shell/main_setting.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
namespace mso = main_offset;

fs::path DXFFixture(const std::string& name) {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source ? source : ".") / "platform" / "dxf" / "testdata" / name;
}

class DXFImportWindowTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    MainSetting->SelectMachine(1);
    list = std::make_unique<TfrmDuctPartsList>();
    list->FormCreate();
    window = std::make_unique<TfrmDXFMain>();
    window->PartsList = list.get();
    vb::Load(*window);
    window->FormShow();
    window->PageControl.UserSelectPage(0);
    // No questions and the window stays open, unless a test asks for them.
    Confirm(8, false);
    Confirm(10, false);
  }
  void TearDown() override {
    window.reset();
    list.reset();
    WindowsTest::TearDown();
  }

  static void Confirm(int n, bool on) { MainSetting->Record().SetFlag(mso::ConfirmTable + n, on); }

  // Opens a copy of a fixture under the name given, as the user picks it in the open dialog.
  fs::path Open(const std::string& fixture, const std::string& name) {
    fs::path path = home / name;
    fs::copy_file(DXFFixture(fixture), path, fs::copy_options::overwrite_existing);
    dialogs.AnswerOpenFile(path.string());
    window->Action_ファイル_DXF開く.Run();
    return path;
  }
  std::string Cell(int32_t row, int32_t col) const { return window->ListView_Parts.CellText(row, col); }
  void ShiftClick(int32_t row, int16_t button) {
    window->ListView_Parts.UserSelect(row);
    window->ListView_Parts.UserMouseClick(button, vb::vbShiftMask, 0, 0);
  }

  std::unique_ptr<TfrmDuctPartsList> list;
  std::unique_ptr<TfrmDXFMain> window;
};

// Opening A-101.dxf: the site name becomes DXF_A-101, the path shows in the status bar, the plate is one
// checked row named by its text with quantity 1; the read is logged and the output enabled.
TEST_F(DXFImportWindowTest, OpeningAFileListsItsPartsAndNamesTheSite) {
  EXPECT_FALSE(window->Action_実行_ダクト部品出力.Enabled);
  const fs::path path = Open("square_hole.dxf", "A-101.dxf");
  EXPECT_EQ(window->Edit_現場名.Text.get(), "DXF_A-101");
  EXPECT_EQ(window->StatusBar.Panel(TfrmDXFMain::kPanelDXFFileName).Text, path.string());
  ASSERT_EQ(window->ListView_Parts.ItemCount(), 1);
  EXPECT_EQ(window->ListView_Parts.Item(0).Text, "1");
  EXPECT_EQ(Cell(0, 1), "角板１");
  EXPECT_EQ(Cell(0, 2), "1");
  EXPECT_EQ(Cell(0, 3), "A-101.dxf");
  EXPECT_TRUE(window->ListView_Parts.ItemChecked(0));
  EXPECT_TRUE(window->Action_実行_ダクト部品出力.Enabled);
  const std::vector<std::string> log = LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "DXFファイルを読み込みました。( " + path.string() + " )"), log.end());
  EXPECT_GT(window->ListView_Layer.ItemCount(), 0);
  // The preview shows the plate.
  EXPECT_FALSE(window->PaintBox.DisplayList().empty());

  // A file that is gone is a warning with its path; a cancelled dialog does nothing.
  const std::string gone = (home / "gone.dxf").string();
  dialogs.AnswerOpenFile(gone);
  dialogs.Answer(vb::vbOK, "DXFファイルが見つかりませんでした。( " + gone + " )");
  window->Action_ファイル_DXF開く.Run();
  dialogs.AnswerOpenFile(std::nullopt);
  window->Action_ファイル_DXF開く.Run();
  EXPECT_EQ(window->ListView_Parts.ItemCount(), 1);
}

// The same drawing saved again in UTF-8 (as newer CAD writes it) names its plate as the Shift_JIS one does;
// saved in UTF-16 it is no DXF: one warning names the file and its encoding and nothing is listed.
TEST_F(DXFImportWindowTest, AUtf8DrawingIsReadAsUtf8AndAUtf16FileIsRefusedByName) {
  const std::string utf8 = vb::FromCP932(vb::ReadFileBytes(DXFFixture("square_hole.dxf")));
  const fs::path saved = home / "A-102.dxf";
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
    vb::WriteFileBytes(saved, bytes);
    dialogs.AnswerOpenFile(saved.string());
    window->Action_ファイル_DXF開く.Run();
    ASSERT_EQ(window->ListView_Parts.ItemCount(), 1);
    EXPECT_EQ(Cell(0, 1), "角板１");
  }
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n")) utf16 += std::string{c, '\0'};
  const fs::path wide = home / "wide.dxf";
  vb::WriteFileBytes(wide, utf16);
  dialogs.AnswerOpenFile(wide.string());
  dialogs.Answer(vb::vbOK, "このファイルは UTF-16 で、Shift_JIS (CP932) か UTF-8 のDXFファイルではないので読み込みません。 ( " +
                               wide.string() + " )");
  window->Action_ファイル_DXF開く.Run();
  EXPECT_EQ(window->ListView_Parts.ItemCount(), 0);
}

// Shift + left adds one up to 100, Shift + right takes one off down to empty; without Shift nothing
// changes; the buttons set every quantity; a double click toggles the managed mark.
TEST_F(DXFImportWindowTest, QuantitiesAndTheManagedMarkByMouse) {
  Open("square_hole.dxf", "a.dxf");
  struct Case {
    std::string before;
    int16_t button;
    int16_t shift;
    std::string after;
  };
  const Case cases[] = {
      {"1", vb::vbLeftButton, vb::vbShiftMask, "2"},   {"100", vb::vbLeftButton, vb::vbShiftMask, "100"},
      {"", vb::vbLeftButton, vb::vbShiftMask, "1"},    {"1", vb::vbRightButton, vb::vbShiftMask, ""},
      {"5", vb::vbRightButton, vb::vbShiftMask, "4"},  {"", vb::vbRightButton, vb::vbShiftMask, ""},
      {"5", vb::vbLeftButton, 0, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + " " + std::to_string(c.button));
    window->ListView_Parts.SetCellText(0, 2, c.before);
    window->ListView_Parts.UserSelect(0);
    window->ListView_Parts.UserMouseClick(c.button, c.shift, 0, 0);
    EXPECT_EQ(Cell(0, 2), c.after);
  }
  window->Button_数量をすべて０にする.UserClick();
  EXPECT_EQ(Cell(0, 2), "");
  window->Button_数量をすべて１にする.UserClick();
  EXPECT_EQ(Cell(0, 2), "1");
  EXPECT_EQ(Cell(0, 4), "");
  window->ListView_Parts.UserDblClick();
  EXPECT_EQ(Cell(0, 4), "■");
  window->ListView_Parts.UserDblClick();
  EXPECT_EQ(Cell(0, 4), "");
}

// Output adds the row as a DXF part: kind 161, material item 0 and thickness item 0 give 11, the site and
// system names, the quantity as pieces, the row's number, the managed row's area (10,000 + 400 - 5 mm²
// as the builder counts it), one more on the DXF part counter, and its log line.
TEST_F(DXFImportWindowTest, OutputAddsTheRowsAsDXFParts) {
  Open("square_hole.dxf", "A-101.dxf");
  MainSetting->Record().SetI32(mso::DXFPartNumber, 41);
  window->ListView_Parts.SetCellText(0, 2, "3");
  window->ListView_Parts.SetCellText(0, 4, "■");
  window->Edit_系統名.Text = "B-2";
  window->Action_実行_ダクト部品出力.Run();

  ASSERT_EQ(list->ListView.ItemCount(), 1);
  T_DuctPartsDataClass* part = list->PartOfRow(0);
  ASSERT_NE(part, nullptr);
  const T_DuctPartsHeaderDataClass& h = *part->Header;
  EXPECT_EQ(h.DuctKindID, 161);
  EXPECT_EQ(h.MaterialThicknessID(), 11);
  EXPECT_EQ(h.GenbaName.Text(), "DXF_A-101");
  EXPECT_EQ(h.KeitouName.Text(), "B-2");
  EXPECT_EQ(h.Quantity, 3);
  EXPECT_EQ(h.PieceCount, 1);
  EXPECT_EQ(h.DuctPartsNumber, 1);
  EXPECT_EQ(h.owner, nullptr);
  EXPECT_NEAR(h.ItemPlasmaArea, 0.010395, 1e-12);
  EXPECT_EQ(h.ItemArea, 0);
  EXPECT_EQ(part->Remaining, 3);
  EXPECT_EQ(part->Width, 100);
  EXPECT_EQ(part->Height, 100);
  EXPECT_EQ(MainSetting->Record().I32(mso::DXFPartNumber), 42);
  EXPECT_EQ(LastLogLine(), "DXF部品データを登録しました。部品 : 1");

  // Unmanaged, its area is not kept; a second output adds the same part again.
  window->ListView_Parts.SetCellText(0, 4, "");
  window->Action_実行_ダクト部品出力.Run();
  ASSERT_EQ(list->ListView.ItemCount(), 2);
  EXPECT_EQ(list->PartOfRow(1)->Header->ItemPlasmaArea, 0);
}

// Rows that are unchecked or have no quantity add nothing.
TEST_F(DXFImportWindowTest, UncheckedOrEmptyRowsAddNothing) {
  Open("square_hole.dxf", "a.dxf");
  window->ListView_Parts.SetItemChecked(0, false);
  window->Action_実行_ダクト部品出力.Run();
  window->ListView_Parts.SetItemChecked(0, true);
  window->ListView_Parts.SetCellText(0, 2, "");
  window->Action_実行_ダクト部品出力.Run();
  EXPECT_EQ(list->ListView.ItemCount(), 0);
  EXPECT_EQ(MainSetting->Record().I32(mso::DXFPartNumber), 0);
}

// With confirmation 8 on, output asks first (Cancel adds nothing) and says what it registered; with
// confirmation 10 on the window closes after, storing its settings.
TEST_F(DXFImportWindowTest, ConfirmationsBeforeAndAfter) {
  Open("square_hole.dxf", "a.dxf");
  Confirm(8, true);
  dialogs.Answer(vb::vbCancel, "DXF部品出力しますか？");
  window->Action_実行_ダクト部品出力.Run();
  EXPECT_EQ(list->ListView.ItemCount(), 0);

  dialogs.Answer(vb::vbOK, "DXF部品出力しますか？");
  dialogs.Answer(vb::vbOK, "DXF部品を登録しました。", "確認");
  Confirm(10, true);
  window->Show();
  window->SpinEdit_書込_ペン番号_切断.SetValue(9);
  window->Action_実行_ダクト部品出力.Run();
  EXPECT_EQ(list->ListView.ItemCount(), 1);
  EXPECT_FALSE(window->Visible);
  EXPECT_EQ(MainSetting->Record().U16(mso::DXFPenCut), 9);
}

// A folder with two DXF files lists the outlines of both, numbered on from the first file's, and the
// site is named after the last file read.
TEST_F(DXFImportWindowTest, AFolderOfTwoFilesListsBothNumberedOn) {
  const fs::path folder = home / "drawings";
  fs::create_directories(folder);
  fs::copy_file(DXFFixture("square_hole.dxf"), folder / "a.dxf");
  fs::copy_file(DXFFixture("ring_lines.dxf"), folder / "b.DXF");
  fs::copy_file(DXFFixture("ring_lines.dxf"), folder / "c.txt");
  dialogs.AnswerFolder(folder.string());
  window->Action_ファイル_DXFフォルダー開く.Run();
  ASSERT_EQ(window->ListView_Parts.ItemCount(), 2);
  EXPECT_EQ(window->ListView_Parts.Item(0).Text, "1");
  EXPECT_EQ(window->ListView_Parts.Item(1).Text, "2");
  EXPECT_EQ(Cell(0, 3), "a.dxf");
  EXPECT_EQ(Cell(1, 3), "b.DXF");
  EXPECT_EQ(window->Edit_現場名.Text.get(), "DXF_b");
  window->Action_実行_ダクト部品出力.Run();
  EXPECT_EQ(list->ListView.ItemCount(), 2);
}

// A site name longer than the header's 39 bytes keeps whole characters: 20 full-width characters are 40
// bytes, so 19 of them stay.
TEST_F(DXFImportWindowTest, ALongSiteNameIsCutOnAWholeCharacter) {
  Open("square_hole.dxf", "a.dxf");
  std::string name;
  for (int i = 0; i < 20; ++i) name += "現";
  window->Edit_現場名.Text = name;
  window->Action_実行_ダクト部品出力.Run();
  ASSERT_EQ(list->ListView.ItemCount(), 1);
  EXPECT_EQ(list->PartOfRow(0)->Header->GenbaName.Text(), name.substr(0, 19 * 3));
}

// The DXF output settings go from the main settings into the controls when the window shows and back
// when it closes; Shift with a mouse button steps a pen number.
TEST_F(DXFImportWindowTest, OutputSettingsRoundTrip) {
  RecordImage& r = MainSetting->Record();
  r.SetU16(mso::DXFPenMarking, 6);
  r.SetFlag(mso::DXFWritePiercing, true);
  r.SetFlag(mso::DXFWriteText, false);
  MainSetting->SetDXFFolderName((home / "DXF").string());
  window->FormShow();
  EXPECT_EQ(window->SpinEdit_書込_ペン番号_マーキング.Value(), 6);
  EXPECT_EQ(window->CheckBox_DXFピアシングを出力する.Value, vb::vbChecked);
  EXPECT_EQ(window->CheckBox_DXF文字を文字として出力する.Value, vb::vbUnchecked);
  EXPECT_EQ(window->ButtonedEdit_DXF保存フォルダー.Text.get(), (home / "DXF").string());
  EXPECT_EQ(window->PageControl.ActivePage(), &window->TabSheet_設定);
  EXPECT_NE(window->Label_数量操作説明.Caption.get().find("Shift + 左クリック = 増加"), std::string::npos);

  window->PageControl.UserSelectPage(4);
  window->SpinEdit_書込_ペン番号_マーキング.UserMouseClick(vb::vbLeftButton, vb::vbShiftMask, 0, 0);
  window->SpinEdit_書込_ペン番号_リブ.UserMouseClick(vb::vbRightButton, vb::vbShiftMask, 0, 0);
  window->CheckBox_DXF文字を文字として出力する.Value = vb::vbChecked;
  window->FormClose();
  EXPECT_EQ(r.U16(mso::DXFPenMarking), 7);
  EXPECT_EQ(r.U16(mso::DXFPenRib), 2);  // 3 by default
  EXPECT_TRUE(r.Flag(mso::DXFWriteText));
}

}  // namespace
}  // namespace nest
