/*
 * Checks how the front chooses, keeps and rebinds writers, how it reads a program back, and what
 * the writer base does for the viewer. The fixture replaces the front's maker, so the front hands
 * out recording writers and no machine program is written. The front owns those writers, while the
 * fixture keeps raw pointers by type to inspect their calls and set their results. Tests of the
 * viewer operations make a base writer directly and need no front.
 */
#include "nest/nc/nc_front.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_state_reset.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/error.h"

namespace nest {
namespace {

namespace mo = machine_offset;

// A writer that records what the front asks of it.
class RecordingWriter : public T_NCDataMachineClass {
 public:
  bool MakeNCData(bool group_change, bool first_of_run) override {
    // Sheet and MachineSetting are copied at the moment of the call, because the front rebinds the
    // same writer for the next sheet and its members would then show only the last one.
    calls.push_back({Sheet, MachineSetting, group_change, first_of_run});
    return result;
  }
  struct Call {
    T_DuctSheetDataClass* sheet;
    T_MachineSettingClass* machine;
    bool group_change, first_of_run;
  };
  std::vector<Call> calls;
  // Follows the MakeNCData convention: false is success, and a test sets true to make the writer
  // report failure.
  bool result = false;
};

// Supplies real controls to bind: a list box for loaded programs and eleven edit boxes in
// ViewerEdit order, so that Edits[i] can go straight into Status.Edits[i].
class ViewerListForm : public vb::Form {
 public:
  vb::ListBox ListBox{this, "ListBox"};
  vb::TextBox Edits[kViewerEditCount] = {{this, "E0"}, {this, "E1"}, {this, "E2"}, {this, "E3"},
                                         {this, "E4"}, {this, "E5"}, {this, "E6"}, {this, "E7"},
                                         {this, "E8"}, {this, "E9"}, {this, "E10"}};
};

// Sets up a default machine whose programs go to an NC folder under the test's home, and a front
// that makes recording writers and counts them.
class NCFrontTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Reset_Nest_Nc_State();
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
    machine.SetDefault();
    std::filesystem::create_directories(home / "NC");
    machine.SetNCDataFolderName((home / "NC").string());
    // Capturing this is sound because front is a member of the same fixture and does not outlive
    // it. The replacement has to be in place before a test asks for its first writer.
    front.MakeWriter = [this](int16_t type) {
      ++made;
      auto w = std::make_unique<RecordingWriter>();
      // The raw pointer is noted before ownership passes to the front. Indexing by type stays in
      // bounds because the front turns away types outside 0..4 before it calls the maker.
      writers[type] = w.get();
      return w;
    };
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, with the base fixture last.
    MainSetting.reset();
    Reset_Nest_Nc_State();
    ShellTest::TearDown();
  }

  // Changes the record of the shared machine, so it has to come before the call that writes a
  // sheet on it.
  void SetType(uint16_t type) { machine.Record().SetU16(mo::MachineType, type); }

  T_MachineSettingClass machine{1};
  T_NCDataClass front;
  int made = 0;
  RecordingWriter* writers[kMachineTypeCount] = {};
};

TEST_F(NCFrontTest, OneWriterPerTypeMadeOnFirstUse) {
  // Nothing is made in advance: the slot is still empty before the first request.
  EXPECT_EQ(front.Writers[3], nullptr);
  T_NCDataMachineClass* laser = front.GetMachineWriter(3);
  ASSERT_NE(laser, nullptr);
  EXPECT_EQ(laser->MachineType, 3);
  EXPECT_EQ(front.GetMachineWriter(3), laser);
  EXPECT_EQ(made, 1);
  EXPECT_NE(front.GetMachineWriter(0), laser);
  EXPECT_EQ(front.GetMachineWriter(-1), nullptr);
  EXPECT_EQ(front.GetMachineWriter(5), nullptr);
  // Types 3 and 0 account for the two; the requests for -1 and 5 were refused without calling the
  // maker.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(front.TypeNameWords, (std::array<int16_t, 5>{100, 101, 102, 185, 191}));
}

TEST_F(NCFrontTest, TwoSheetsOfOneTypeShareTheWriterWhichIsRebound) {
  SetType(1);
  T_DuctSheetDataClass first(&machine), second(&machine);
  first.Material = second.Material = 1;
  first.Thickness = second.Thickness = 1;
  T_MachineSettingClass other{2};
  other.SetDefault();
  other.Record().SetU16(mo::MachineType, 1);
  other.SetNCDataFolderName((home / "NC").string());
  // Both sheets are constructed on the same machine, so only this line makes the second differ. It
  // shows that the writer takes the machine from the sheet and does not keep the one from the call
  // before.
  second.MachineSetting = &other;

  EXPECT_FALSE(front.MakeNCData(&first, false, true));
  // Possible only now, since the writer does not exist until the first sheet has been written. The
  // true returned below shows that the front passes the writer's result on.
  writers[1]->result = true;
  EXPECT_TRUE(front.MakeNCData(&second, true, false));

  EXPECT_EQ(made, 1);
  ASSERT_EQ(writers[1]->calls.size(), 2u);
  EXPECT_EQ(writers[1]->calls[0].sheet, &first);
  EXPECT_EQ(writers[1]->calls[0].machine, &machine);
  EXPECT_FALSE(writers[1]->calls[0].group_change);
  EXPECT_TRUE(writers[1]->calls[0].first_of_run);
  EXPECT_EQ(writers[1]->calls[1].sheet, &second);
  EXPECT_EQ(writers[1]->calls[1].machine, &other);
  EXPECT_TRUE(writers[1]->calls[1].group_change);
  EXPECT_FALSE(writers[1]->calls[1].first_of_run);
  EXPECT_EQ(front.CurrentWriter, writers[1]);
  EXPECT_EQ(writers[1]->MachineType, 1);
}

TEST_F(NCFrontTest, AMachineTypeOutsideTheFiveFailsWithAMessageAndNoWriter) {
  // 5 is the first number past the valid types 0..4.
  SetType(5);
  T_DuctSheetDataClass sheet(&machine);
  ClearMessageLog();
  EXPECT_TRUE(front.MakeNCData(&sheet, false, true));
  EXPECT_EQ(made, 0);
  EXPECT_EQ(front.CurrentWriter, nullptr);
  ASSERT_FALSE(MessageLog.empty());
  EXPECT_NE(MessageLog.front().Caption.find("NCデータが作成できません。"), std::string::npos);
  // The message carries the type as a bare number, because a type out of range has no UI word to
  // name it.
  EXPECT_NE(MessageLog.front().Caption.find("機械タイプ 5"), std::string::npos);
}

TEST_F(NCFrontTest, TheFirstLineNamesTheMachineType) {
  // The information line: "(" + 13 numbers "%4d," + two texts + ")"; the 13th number is the type.
  const std::string info3 = "(   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,   3,A0001,16/05/01,)";
  const std::string info1 = "(   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,   1,A0001,16/05/01,)";
  struct Case {
    std::string line;
    int16_t type;
  };
  const Case cases[] = {
      {info3, 3},
      {info1, 1},
      {"(   1,   2,   3)", 1},  // too few fields: the new Torvex
      {"DN 1 G92X 0 Y 0", 0},
      {"(1234,   2)", 0},  // the first field is "(1234", not "("
      {"", 0},
  };
  // Requests for the same type reuse one writer, so the order matters: the short line of three
  // numbers replaces the fields that info1 left in writer 1, while writer 3 keeps those of info3
  // for the checks below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    T_NCDataMachineClass* w = front.GetWriterForFirstLine(c.line);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MachineType, c.type);
  }
  // Types 1 to 4 keep the fields; type 0 leaves its list as it was.
  const std::vector<std::string>& fields = front.Writers[3]->FirstLineFields;
  // The "(" and thirteen numbers make 14, then come two texts and the closing ")". The blanks that
  // pad the numbers add no fields, nor does the comma before the ")".
  ASSERT_EQ(fields.size(), 17u);
  EXPECT_EQ(fields[0], "(");
  EXPECT_EQ(fields[13], "3");
  EXPECT_EQ(fields[14], "A0001");
  EXPECT_EQ(fields[15], "16/05/01");
  EXPECT_EQ(fields[16], ")");
  // A marker value, so that a type 0 line that overwrote or emptied the list would be noticed.
  front.Writers[0]->FirstLineFields = {"kept"};
  front.GetWriterForFirstLine("G92");
  EXPECT_EQ(front.Writers[0]->FirstLineFields, std::vector<std::string>{"kept"});

  // The comma after "(" belongs to that field and adds no empty one, so "x3" lands at index 13 and
  // fails as a number. Called directly, the error is a plain conversion error; LoadNCFile is what
  // turns it into a file error.
  EXPECT_THROW(front.GetWriterForFirstLine("(,1,2,3,4,5,6,7,8,9,10,11,12,x3,)"), vb::RuntimeError);
}

TEST_F(NCFrontTest, DelimitedTextSplitsOnCommasBlanksAndKeepsQuotedFields) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // The cases cover blanks around a comma and blanks alone as separators, empty fields in the
  // middle and at the end, and quotes. In the last quoted case the run of three quotes after hi is
  // read as one doubled quote and then the closing one.
  const Case cases[] = {
      {"a,b", {"a", "b"}},
      {"  a ,  b  ", {"a", "b"}},
      {"a b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"\"x, y\",z", {"x, y", "z"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitDelimitedText(c.text), c.fields);
  }
}

TEST_F(NCFrontTest, LoadingAPictureReadsTheProgramBesideItAndAddsEnd) {
  const std::filesystem::path folder = home / "NC" / "1";
  std::filesystem::create_directories(folder);
  // Holds a Japanese character stored as CP932, so the list comparison below also checks the
  // decoding. The text ends with a line break, which must not produce a blank row before END.
  vb::WriteTextFile(folder / "A0001",
                    "(   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,   1,A0001,板,)\r\nDN 1 G92X 0 Y 0\r\n",
                    vb::TextEncoding::CP932);
  // The picture's content does not matter: LoadNCFile only asks whether the path exists and then
  // takes the name without its extension.
  vb::WriteFileBytes(folder / "A0001.bmp", "BM");
  ViewerListForm form;
  // An earlier entry that must be gone after the load.
  form.ListBox.AddItem("old");
  ClearMessageLog();

  T_NCDataMachineClass* w = front.LoadNCFile((folder / "A0001.bmp").string(), form.ListBox);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MachineType, 1);
  EXPECT_EQ(w->NCFile, (folder / "A0001").string());
  EXPECT_EQ(w->ViewerListBox, &form.ListBox);
  EXPECT_EQ(w->Sheet, nullptr);
  EXPECT_EQ(form.ListBox.Items(),
            (std::vector<std::string>{
                "(   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,   1,A0001,板,)", "DN 1 G92X 0 Y 0", "END"}));
  ASSERT_EQ(MessageLog.size(), 2u);  // newest first
  EXPECT_EQ(MessageLog[1].Caption, "NCデータファイルを読み込みました。( " + (folder / "A0001").string() + " )");
  // The type is logged after the file name, so with the newest message first it stands at index 0.
  EXPECT_EQ(MessageLog[0].Caption, "機械タイプBrenmore２");
}

TEST_F(NCFrontTest, AMissingProgramWarnsAndAMissingPathSaysNothing) {
  const std::filesystem::path folder = home / "NC" / "1";
  std::filesystem::create_directories(folder);
  // The companion is written without the program "B0002" beside it, which is the case that warns.
  vb::WriteFileBytes(folder / "B0002.bmp", "BM");
  ViewerListForm form;
  form.ListBox.AddItem("kept");
  ClearMessageLog();

  // Here the companion itself is absent, so the load stops before it looks for a program and logs
  // nothing.
  EXPECT_EQ(front.LoadNCFile((folder / "nothing.bmp").string(), form.ListBox), nullptr);
  EXPECT_TRUE(MessageLog.empty());

  EXPECT_EQ(front.LoadNCFile((folder / "B0002.bmp").string(), form.ListBox), nullptr);
  ASSERT_EQ(MessageLog.size(), 1u);
  EXPECT_EQ(MessageLog[0].Caption, "NCデータファイルが見つかりませんでした。( " + (folder / "B0002").string() + " )");
  // The old entry survives because the list is cleared only after the program has been read.
  EXPECT_EQ(form.ListBox.Items(), std::vector<std::string>{"kept"});
  // The load gave up before it reached the first line, so no writer was asked for.
  EXPECT_EQ(made, 0);
}

TEST_F(NCFrontTest, ViewerStatusShowsValuesAndTorchStates) {
  T_NCDataMachineClass w;
  ViewerListForm form;
  // The boxes belong to the form; the status only points at them.
  for (int i = 0; i < kViewerEditCount; ++i) w.Status.Edits[i] = &form.Edits[i];
  w.Status.CurrentX = 1234.567;
  w.Status.CurrentY = -5;
  w.Status.CutDistance = 0.004;
  w.Status.PartDirection = 90;
  w.Status.CutTorchDown = true;
  w.Status.CutTorchChanged = true;
  w.ShowViewerStatus();
  EXPECT_EQ(std::string(form.Edits[kEdit現在位置X].Text), "1234.57");
  EXPECT_EQ(std::string(form.Edits[kEdit現在位置Y].Text), "-5.00");
  // 0.004 rounds to 0.00, and the leading blank fills it up to five characters; "-5.00" already
  // has five and gets none.
  EXPECT_EQ(std::string(form.Edits[kEdit切断距離].Text), " 0.00");
  EXPECT_EQ(std::string(form.Edits[kEdit部材方向].Text), "  90");
  EXPECT_EQ(std::string(form.Edits[kEdit切断トーチ].Text), "Down");
  EXPECT_EQ(static_cast<vb::Color>(form.Edits[kEdit切断トーチ].BackColor), clRed);
  // The marking torch was left at its defaults, neither down nor changed, so it shows the other
  // text and the ordinary background.
  EXPECT_EQ(std::string(form.Edits[kEditマーキングトーチ].Text), "Up");
  EXPECT_EQ(static_cast<vb::Color>(form.Edits[kEditマーキングトーチ].BackColor), vb::vbWindowBackground);
}

TEST_F(NCFrontTest, MirrorPointFollowsTheMachineAxes) {
  T_NCDataMachineClass w;
  w.MachineSetting = &machine;
  struct Case {
    uint16_t corner;
    DPoint expected;
  };
  // Table 3600 x 1830; the point (100, 200).
  const Case cases[] = {{0, {100, 200}}, {1, {100, 1630}}, {2, {3500, 200}}, {3, {3500, 1630}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corner);
    // Value 1 mirrors y alone, 1830 - 200 = 1630; value 2 mirrors x alone, 3600 - 100 = 3500;
    // value 3 does both and 0 neither.
    machine.SetAxisDirection(c.corner);
    DPoint out;
    w.MirrorPoint({100, 200}, out);
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(NCFrontTest, TheDefaultMachineGivesPulseRatesAndTheViewerTable) {
  MainSetting->GetCurrentMachine().SetDefault();
  T_NCDataMachineClass w;
  // Set to a wrong width first, so that the 3600 expected below can come only from
  // UseDefaultMachine and not from the member's initial value.
  w.TableWidth = 10;
  w.UseDefaultMachine();
  EXPECT_EQ(w.MachineSetting, &MainSetting->GetCurrentMachine());
  // The sign of the default rate is carried over as it stands, without taking its magnitude.
  EXPECT_EQ(w.PulseRateX, -240.0);
  EXPECT_EQ(w.PulseRateY, 240.0);
  EXPECT_EQ(w.TableWidth, 3600);
  EXPECT_EQ(w.TableHeight, 1830);
}

// The strokes of a text reach the writer as its own moves.
TEST_F(NCFrontTest, TheVectorFontSinkPassesMovesToTheWriter) {
  // Overrides just the two pen moves and notes them in order with their arguments.
  struct MoveWriter : T_NCDataMachineClass {
    void MoveTo(double x, double y) override { moves.push_back({'M', x, y}); }
    void LineTo(double x, double y) override { moves.push_back({'L', x, y}); }
    struct Move {
      char kind;
      double x, y;
      bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
  } w;
  // Called through the T_DrawClass type, so the test covers both virtual steps: from the drawing
  // base to the sink, and from the sink to the overriding writer.
  T_DrawClass& sink = *w.VectorFontSink;
  sink.MoveTo(1.5, 2);
  sink.LineTo(-3, 0.25);
  // Exact comparison is right here because the sink hands the numbers on without any arithmetic;
  // the LineTo values remain a step and are not added to the point of the MoveTo.
  EXPECT_EQ(w.moves, (std::vector<MoveWriter::Move>{{'M', 1.5, 2}, {'L', -3, 0.25}}));
}

}  // namespace
}  // namespace nest
