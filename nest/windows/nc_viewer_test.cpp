#include "nest/windows/nc_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/nc/nc_front.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A writer that steps its program by counting: each line is one step, the last line ends the program,
// and a step moves the head 10 mm along x with the cut torch down.
class CountingWriter : public T_NCDataMachineClass {
 public:
  bool ExecuteLine() override {
    ++Run.LineIndex;
    Status.CurrentX += 10;
    Status.CutTorchDown = true;
    ShowViewerStatus();
    return Run.LineIndex >= Lines();
  }
  bool ExecuteToEnd() override {
    while (!ExecuteLine()) {
    }
    return true;
  }
  void LoadNCFile(vb::StringGrid& grid) override { grid.SetCells(1, 1, "counting"); }
  int32_t Lines() const { return ViewerListBox ? ViewerListBox->ListCount() - 1 : 0; }  // without "END"
};

class NCViewerTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    front.MakeWriter = [](int16_t) { return std::make_unique<CountingWriter>(); };
    NC_Viewer.NCFront = [this] { return &front; };
    folder = home / "NC" / "1";
    fs::create_directories(folder);
    vb::WriteTextFile(folder / "A0001", "DN 1 G92X 0 Y 0\r\nDN 2 M02\r\n", vb::TextEncoding::CP932);
    vb::WriteFileBytes(folder / "A0001.bmp", "BM");
  }
  void TearDown() override {
    vb::Unload(frmNCDataView);
    WindowsTest::TearDown();
  }

  T_NCDataClass front;
  fs::path folder;
};

TEST_F(NCViewerTest, TheGridNamesItsRowsAndNoRunActionIsEnabledBeforeAProgram) {
  TfrmNCDataView& f = *frmNCDataView;
  f.Show();
  f.FormShow();  // no program was remembered and the NC data folder is no program
  EXPECT_FALSE(f.Loaded);
  EXPECT_EQ(f.StringGrid.Cells(0, 0), "項目");
  EXPECT_EQ(f.StringGrid.Cells(1, 0), "値");
  EXPECT_EQ(f.StringGrid.Cells(0, 1), "機械タイプ");
  EXPECT_EQ(f.StringGrid.Cells(0, 4), "フォルダー名");
  EXPECT_EQ(f.StringGrid.Cells(0, 6), "シートW");
  EXPECT_EQ(f.StringGrid.Cells(0, 9), "使用H");
  EXPECT_EQ(f.StringGrid.Cells(0, 12), "原点復帰");
  EXPECT_EQ(f.StringGrid.Cells(0, 15), "板厚");
  for (vb::Action* a : {&f.Action_NC実行_１行, &f.Action_NC実行_１部品, &f.Action_NC実行_最後まで, &f.Action_NC実行_最初から}) {
    EXPECT_FALSE(a->Enabled);
  }
  EXPECT_FALSE(f.Action_ヘルプ_ヘルプ.Enabled);  // no Ruza.chm

  // A cell cannot be chosen; its text becomes the grid's hint.
  f.StringGrid.SetCells(1, 15, "1.6");
  EXPECT_FALSE(f.StringGrid.UserSelectCell(1, 15));
  EXPECT_EQ(std::string(f.StringGrid.ToolTipText), "1.6");
}

TEST_F(NCViewerTest, OpeningAPictureLoadsTheProgramBesideItAndStepsItToItsEnd) {
  TfrmNCDataView& f = *frmNCDataView;
  f.Show();
  dialogs.AnswerOpenFile((folder / "A0001.bmp").string());
  f.Action_ファイル_開く.Run();

  ASSERT_NE(f.LoadedWriter, nullptr);
  EXPECT_EQ(f.LoadedWriter->NCFile, (folder / "A0001").string());
  EXPECT_EQ(f.ListBox.Items(), (std::vector<std::string>{"DN 1 G92X 0 Y 0", "DN 2 M02", "END"}));
  EXPECT_EQ(f.ListBox.ListIndex, 0);
  EXPECT_EQ(f.StatusBar.Panel(TfrmNCDataView::kPanelNCDataFileName).Text, (folder / "A0001.bmp").string());
  EXPECT_EQ(std::string(f.Image_NCDataImage.Picture), (folder / "A0001.bmp").string());
  EXPECT_EQ(f.StringGrid.Cells(1, 1), "counting");
  EXPECT_EQ(LastNCDataViewPath, (folder / "A0001.bmp").string());
  // No machine was bound: the current machine, with the viewer's table.
  EXPECT_EQ(f.LoadedWriter->MachineSetting, &MainSetting->GetCurrentMachine());
  EXPECT_EQ(f.LoadedWriter->TableWidth, 3600);
  // The restart drew the table's frame into the viewer's store.
  EXPECT_EQ(f.LoadedWriter->ViewerStore, f.ViewerStore.get());
  EXPECT_EQ(f.ViewerStore->PartsCount, 1);

  for (vb::Action* a : {&f.Action_NC実行_１行, &f.Action_NC実行_１部品, &f.Action_NC実行_最後まで, &f.Action_NC実行_最初から}) {
    EXPECT_TRUE(a->Enabled);
  }
  // Stepped from the menu bar and the tool bar as a user steps it.
  f.Menu_NC実行_１行.UserClick();
  EXPECT_EQ(std::string(f.Edit_現在位置X.Text), "10.00");
  EXPECT_EQ(std::string(f.Edit_切断トーチ.Text), "Down");
  EXPECT_TRUE(f.Action_NC実行_１行.Enabled);
  f.ToolButton_１行.UserClick();  // the second line is the last
  EXPECT_EQ(std::string(f.Edit_現在位置X.Text), "20.00");
  EXPECT_FALSE(f.Action_NC実行_１行.Enabled);
  EXPECT_FALSE(f.Action_NC実行_１部品.Enabled);
  EXPECT_FALSE(f.Action_NC実行_最後まで.Enabled);
  EXPECT_TRUE(f.Action_NC実行_最初から.Enabled);

  f.Menu_NC実行_最初から.UserClick();
  EXPECT_EQ(std::string(f.Edit_現在位置X.Text), " 0.00");
  EXPECT_EQ(std::string(f.Edit_切断トーチ.Text), "Up");
  f.ToolButton_最後まで.UserClick();
  EXPECT_EQ(std::string(f.Edit_現在位置X.Text), "20.00");
  EXPECT_FALSE(f.Action_NC実行_最後まで.Enabled);
  // Ended, the bars' run items are disabled with their actions.
  EXPECT_FALSE(f.Menu_NC実行_１部品.ShownEnabled());
  EXPECT_FALSE(f.ToolButton_１部品.ShownEnabled());
  EXPECT_TRUE(f.ToolButton_最初から.ShownEnabled());
}

TEST_F(NCViewerTest, APictureWithoutItsProgramKeepsTheWriterThatWasLoaded) {
  TfrmNCDataView& f = *frmNCDataView;
  f.Show();
  f.Load((folder / "A0001.bmp").string());
  T_NCDataMachineClass* before = f.LoadedWriter;
  ASSERT_NE(before, nullptr);
  vb::WriteFileBytes(folder / "B0002.bmp", "BM");
  f.Load((folder / "B0002.bmp").string());
  EXPECT_EQ(f.LoadedWriter, before);
  EXPECT_EQ(LastLogLine(), "NCデータファイルが見つかりませんでした。( " + (folder / "B0002").string() + " )");

  f.Load((folder / "C0003.bmp").string());
  EXPECT_EQ(LastLogLine(), "NCデータファイルが見つかりませんでした。( " + (folder / "C0003.bmp").string() + " )");
}

TEST_F(NCViewerTest, TheRememberedProgramIsShownAndTheCursorIsShownInMachineCoordinates) {
  NC_Viewer.LastNCProgramPath = [this] { return (folder / "A0001").string(); };
  MainSetting->GetCurrentMachine().SetDefault();
  MainSetting->GetCurrentMachine().SetAxisDirection(2);  // x mirrored
  Install_NC_Viewer();
  Ruza_Actions.Windows.ShowNCDataView();
  TfrmNCDataView& f = *frmNCDataView;
  ASSERT_NE(f.LoadedWriter, nullptr);
  // A program without an extension shows the picture of the same name.
  EXPECT_EQ(f.StatusBar.Panel(TfrmNCDataView::kPanelNCDataFileName).Text, (folder / "A0001").string() + ".bmp");
  EXPECT_TRUE(f.Action_NC実行_１行.Enabled);

  // The view at zoom 1:1 with its origin at the bottom left: the pixel (100, h - 50) is the world point
  // (100, 50), mirrored along the table's 3600 mm.
  f.ViewerSink->SetScale(1, 1);
  f.ViewerSink->SetOrigin(0, 0);
  f.ViewerSink->WorldPerPixel = 1;
  f.PaintBox_CenterMouseMove(100, f.ViewerSink->ViewHeight - 50);
  EXPECT_EQ(f.StatusBar.Panel(TfrmNCDataView::kPanelCursorX).Text, "3500.00");
  EXPECT_EQ(f.StatusBar.Panel(TfrmNCDataView::kPanelCursorY).Text, "50.00");

  // Panning with the middle button moves the origin by the mouse's way, y upward.
  f.PaintBox_CenterMouseDown(vb::vbMiddleButton, 100, 100);
  f.PaintBox_CenterMouseMove(130, 80);
  f.PaintBox_CenterMouseUp(vb::vbMiddleButton, 130, 80);
  EXPECT_EQ(f.ViewerSink->OriginX, 30);
  EXPECT_EQ(f.ViewerSink->OriginY, 20);
}

}  // namespace
}  // namespace nest
