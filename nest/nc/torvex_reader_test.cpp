#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/nc/torvex_variants.h"
#include "nest/nc/torvex_writer.h"
#include "nest/shell/nest_main.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/picture/picture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
using testing::TorvexTest;

class ViewerForm : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::StringGrid Grid{this, "Grid"};
  vb::TextBox Edits[kViewerEditCount] = {{this, "E0"}, {this, "E1"}, {this, "E2"}, {this, "E3"},
                                         {this, "E4"}, {this, "E5"}, {this, "E6"}, {this, "E7"},
                                         {this, "E8"}, {this, "E9"}, {this, "E10"}};
};

class TorvexReaderTest : public TorvexTest {
 protected:
  void SetUp() override {
    TorvexTest::SetUp();
    form.Grid.ColCount = 2;
    form.Grid.RowCount = 16;
    picture.SetPictureSize(720 * 15.0, 366 * 15.0);
  }
  void TearDown() override {
    viewer_sink.reset();
    TorvexTest::TearDown();
  }

  // Loads a program through the front as the viewer does, from its picture's path, and binds the
  // viewer's store, sink and status boxes to the writer that reads it.
  T_NCDataBrenmore2Class* Load(const fs::path& program) {
    T_NCDataMachineClass* w = Front().LoadNCFile(program.string() + ".bmp", form.ListBox);
    auto* reader = dynamic_cast<T_NCDataBrenmore2Class*>(w);
    if (reader == nullptr) return nullptr;
    reader->LoadNCFile(form.Grid);
    viewer_sink = std::make_unique<T_DrawClass>(&picture, &viewer_store);
    viewer_sink->SetViewSize(720, 366);
    reader->ViewerStore = &viewer_store;
    reader->ViewerSink = viewer_sink.get();
    for (int i = 0; i < kViewerEditCount; ++i) reader->Status.Edits[static_cast<std::size_t>(i)] = &form.Edits[i];
    reader->RestartView();
    return reader;
  }
  std::string Shown(ViewerEdit which) { return form.Edits[which].Text.get(); }

  ViewerForm form;
  T_ShapeDataClass viewer_store;
  vb::Picture picture;
  std::unique_ptr<T_DrawClass> viewer_sink;
};

TEST_F(TorvexReaderTest, TheMarkingFirstProgramReplaysToItsEndWithItsDistances) {
  AddPlate();
  ASSERT_FALSE(Make());
  const fs::path program = Folder(3) / "A1";
  T_NCDataBrenmore2Class* reader = Load(program);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(form.ListBox.ListCount(), 77);  // the information line, 75 commands and "END"
  EXPECT_EQ(form.ListBox.List(76), "END");

  // The grid shows the information line.
  EXPECT_EQ(form.Grid.Cells(1, 1), "Brenmore２");
  EXPECT_EQ(form.Grid.Cells(1, 2), "1");
  EXPECT_EQ(form.Grid.Cells(1, 3), "A1");
  EXPECT_EQ(form.Grid.Cells(1, 4), Folder(3).string());
  EXPECT_EQ(form.Grid.Cells(1, 6), "3600");
  EXPECT_EQ(form.Grid.Cells(1, 8), "110");
  EXPECT_EQ(form.Grid.Cells(1, 10), "1");
  EXPECT_EQ(form.Grid.Cells(1, 11), "○");
  EXPECT_EQ(form.Grid.Cells(1, 12), "");
  EXPECT_EQ(form.Grid.Cells(1, 14), "亜鉛");
  EXPECT_EQ(form.Grid.Cells(1, 15), "0.5");

  EXPECT_TRUE(reader->ExecuteToEnd());
  EXPECT_TRUE(reader->Run.Flag2);
  // Cut while cutting is on: the plate's sides 300 mm and the last cut 15 + 1840 mm. Marked: 10 + 30 mm.
  // Rapids: |(40, 50)| + |(-10, -30)| + |(40, -15)| + |(-60, -25)| + |(105, -20)| + 15 + 200
  // = 64.031 + 31.623 + 42.720 + 65 + 106.888 + 15 + 200 = 525.262.
  EXPECT_EQ(Shown(kEdit切断距離), "2155.00");
  EXPECT_EQ(Shown(kEditマーキング距離), "40.00");
  EXPECT_EQ(Shown(kEdit空走距離), "525.26");
  // The head ends 200 mm past the last cut at x 115, at its top y 1840; the last feed read is F1371.
  EXPECT_EQ(Shown(kEdit現在位置X), "315.00");
  EXPECT_EQ(Shown(kEdit現在位置Y), "1840.00");
  EXPECT_EQ(Shown(kEdit必要板サイズX), "315.00");
  EXPECT_EQ(Shown(kEdit必要板サイズY), "1840.00");
  EXPECT_EQ(Shown(kEdit移動速度), " 0.34");
  EXPECT_EQ(Shown(kEdit切断トーチ), "Up");
  EXPECT_EQ(Shown(kEditマーキングトーチ), "Up");
  EXPECT_EQ(form.ListBox.ListIndex.get(), 76);
  // Further calls read "END" again at once.
  EXPECT_TRUE(reader->ExecuteLine());
  EXPECT_EQ(reader->Run.LineIndex, 76);

  fs::create_directories(home / "pictures");
  vb::WritePng(picture, (home / "pictures" / "A1_replay.png").string());
  vb::WritePng(reader->PictureBitmap, (home / "pictures" / "A1.png").string(), 4.0);
}

TEST_F(TorvexReaderTest, StepsByLineAndByPart) {
  AddPlate();
  ASSERT_FALSE(Make());
  T_NCDataBrenmore2Class* reader = Load(Folder(3) / "A1");
  ASSERT_NE(reader, nullptr);
  // The information line is a comment and moves nothing.
  EXPECT_FALSE(reader->ExecuteLine());
  EXPECT_EQ(reader->Run.LineIndex, 1);
  EXPECT_EQ(Shown(kEdit空走距離), " 0.00");
  // Up to and including the first "M20" (line 27): the hole is cut, the cut torch still down.
  EXPECT_FALSE(reader->ExecuteParts());
  EXPECT_EQ(reader->Run.LineIndex, 28);
  EXPECT_EQ(Shown(kEdit切断トーチ), "Down");
  EXPECT_EQ(form.Edits[kEdit切断トーチ].BackColor.get(), vb::vbWindowBackground);
  // The head stands at the hole's start (70, 45).
  EXPECT_EQ(Shown(kEdit現在位置X), "70.00");
  EXPECT_EQ(Shown(kEdit現在位置Y), "45.00");
  EXPECT_EQ(Shown(kEditマーキング距離), "40.00");
}

TEST_F(TorvexReaderTest, AMirroredXAxisShowsWholeMillimetresFromTheFarCorner) {
  machine->SetAxisDirection(2);
  AddPlate({3490, 20});
  ASSERT_FALSE(Make());
  T_NCDataBrenmore2Class* reader = Load(Folder(3) / "A1");
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(reader->ExecuteToEnd());
  // The viewer counts from the start corner x 3600: the last cut at 3485 and the end move of +200 mm
  // leave the head at 3685, 85 mm from it.
  EXPECT_EQ(Shown(kEdit現在位置X), "85.00");
  EXPECT_EQ(Shown(kEdit切断距離), "2155.00");
}

TEST_F(TorvexReaderTest, AProgramNamingNoMachineIsRefused) {
  fs::create_directories(Folder(3));
  vb::WriteTextFile(Folder(3) / "A9",
                    "(   3,   0,   0,3600,1830, 110,  70,  11,   1,   1,   0,   0,   1,亜鉛,0.5,)\r\nDN 1 G1X 2400 Y 0 F56000\r\n",
                    vb::TextEncoding::CP932);
  vb::WriteTextFile(Folder(3) / "A9.bmp", "");
  T_NCDataBrenmore2Class* reader = Load(Folder(3) / "A9");
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->ProgramRefused);
  ActionDone = true;
  EXPECT_TRUE(reader->ExecuteToEnd());
  EXPECT_FALSE(ActionDone);
  EXPECT_EQ(reader->Run.LineIndex, 0);
}

TEST_F(TorvexReaderTest, LinesTheReaderCannotTakeAreLoggedAndStepping) {
  struct Row {
    const char* line;
    int32_t error;       // the system error logged, 0 for none
    int32_t next_line;  // the line index after three steps
    const char* x_shown;
  };
  // A place of four hundred digits is beyond a double: the line is refused as one the reader cannot take.
  const std::string beyond = "DN 2 G1X-" + std::string(400, '9') + " Y 0 F56000";
  const Row rows[] = {
      {beyond.c_str(), 39, 2, " 0.00"},
      {"DN 2 G1X-2400 Y 0 F56000 (a comment without its end", 0, 3, "10.00"},
      {"DN 2 G5X-2400 Y 0", 37, 3, "10.00"},  // the move is taken, the code logged
      {"DN 2 M99", 38, 3, " 0.00"},
      {"DN 2 Q1", 39, 2, " 0.00"},  // the line is read again next time
      {"DN 2 G1X-2400 Y 0 D", 0, 3, "10.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    fs::create_directories(Folder(3));
    vb::WriteTextFile(Folder(3) / "A8",
                      "(   3,   0,   1,3600,1830, 110,  70,  11,   1,   1,   0,   0,   1,亜鉛,0.5,)\r\n"
                      "DN 1 G1X 0 Y 0 F96000\r\n" +
                          std::string(r.line) + "\r\n",
                      vb::TextEncoding::CP932);
    vb::WriteTextFile(Folder(3) / "A8.bmp", "");
    T_NCDataBrenmore2Class* reader = Load(Folder(3) / "A8");
    ASSERT_NE(reader, nullptr);
    LastSystemError = 0;
    reader->ExecuteLine();
    reader->ExecuteLine();
    reader->ExecuteLine();
    EXPECT_EQ(LastSystemError, r.error);
    EXPECT_EQ(reader->Run.LineIndex, r.next_line);
    EXPECT_EQ(Shown(kEdit現在位置X), r.x_shown);
  }
}

}  // namespace
}  // namespace nest
