// The DXF drawing of the cut path: the drawing worked out by hand from a cut path of two parts, read back
// by a CAD reader and drawn for a person to look at; the layout rules case by case; every broken input a
// message and no file; the name form as the user works it, through the transfer form's own hand-over.
#include "mrx6/handover/dxf_output.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/dxf/dxf_cad_view_test_support.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/process/testing/path_first.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string Cut_Path(const std::vector<double>& values) {
  vb::RecordWriter w;
  for (double v : values) w.Double(v);
  return w.Image();
}

Lines Line(const char* layer, const char* x1, const char* y1, const char* x2, const char* y2) {
  return {"  0", "LINE", "  8", layer, "  6", "CONTINUOUS", " 62", "    7", " 10", x1, " 20", y1, " 11", x2, " 21", y2};
}
Lines Circle(const char* x, const char* y, const char* r) {
  return {"  0", "CIRCLE", "  8", "Cut", "  6", "CONTINUOUS", " 62", "    7", " 10", x, " 20", y, " 40", r};
}
Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
const Lines Closing = {"  0", "ENDSEC", "  0", "EOF"};

// The cut path of two parts: a circle of radius 25 at (50, 50); a second contour of a start point (100,
// 50), two plain lines and a two-segment curve; a second part of one line from its start at the origin.
const std::vector<double> Two_Parts = {98, 1, 99, 4, 50, 50, 6, 25, 253, 99, 4, 100, 50, 1, 200, 0, 1, 0, 100,
                                       257, -50, 20, 513, -50, -20, 253, 254, 98, 2, 99, 4, 0, 0, 1, 255, 0,
                                       253, 254, 255};

// Worked by hand. The first cut part: the circle leaves the reach at 50 + 25 = 75; the contour opener moves the
// offset to 75 + 300 = 375, so the start point is (475, 50), the margin 100; the lines reach x 675.
// The second cut part: offset 675 + 300 + 100 = 1075; its line of 255 along x ends at 1330 (255 as an operand).
const Lines Two_Parts_Entities = Joined({
    Circle(" 50 ", " 50 ", " 25 "),
    Line("Cut", " 475 ", " 50 ", " 675 ", " 50 "),
    Line("Cut", " 675 ", " 50 ", " 675 ", " 150 "),
    Line("Cut_Arc", " 675 ", " 150 ", " 625 ", " 170 "),
    Line("Cut_Arc", " 625 ", " 170 ", " 575 ", " 150 "),
    Line("Cut", " 1075 ", " 0 ", " 1330 ", " 0 "),
});

class DXFOutputTest : public testing::TransferFormTest {
 protected:
  void SetUp() override {
    TransferFormTest::SetUp();
    suite.emplace(MRX6_PROGRAM_FOLDER);  // the suite's folder on PATH, the DXF template beside MRX6
    work = home / "TenkaiData" / "物件A";
    fs::create_directories(work);
    Nest_Folder = work.string();
  }
  fs::path Output(const std::string& name = "DXFLink") const { return home / "DXF" / (name + ".dxf"); }
  static Lines Template_Head() {
    Lines t = dxf::ReadTextLines(fs::path(MRX6_PROGRAM_FOLDER) / "DXFBefore.dxf");
    t.resize(static_cast<std::size_t>(std::find(t.begin(), t.end(), "EOF") - t.begin()));
    return t;
  }
  static std::string Text_Of(const Lines& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
  }
  void Run(const std::vector<double>& values, const std::string& name = "DXFLink") {
    vb::WriteFileBytes(work / "座標.dat", Cut_Path(values));
    DXF_FileName = name;
    Nest_DXF_Flag = -1;
    DXF_Output();
  }
  void TearDown() override {
    suite.reset();
    TransferFormTest::TearDown();
  }
  fs::path work;
  std::optional<vb::testing::Path_First> suite;
};

TEST_F(DXFOutputTest, TwoPartsGiveTheDrawingWorkedOutByHand) {
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  Run(Two_Parts);
  EXPECT_EQ(Nest_DXF_Flag, 0);
  // The template's lines before its EOF line, in CP932 with CR LF as every line after them.
  EXPECT_EQ(vb::ReadFileBytes(Output()), Text_Of(Joined({Template_Head(), Two_Parts_Entities, Closing})));
  // The installation's template went home on first use.
  EXPECT_TRUE(fs::is_regular_file(home / "DXFBefore.dxf"));

  // A CAD reader takes the drawing whole: the two layers, one circle, five lines, x from 25 to 1330.
  const dxf::testing::CadView cad = dxf::testing::ReadWithEzdxf(Output());
  EXPECT_EQ(cad.info.at("HEADER")[0], "AC1009");
  const auto& layers = cad.info.at("LAYERS");
  EXPECT_NE(std::find(layers.begin(), layers.end(), "Cut"), layers.end());
  EXPECT_NE(std::find(layers.begin(), layers.end(), "Cut_Arc"), layers.end());
  ASSERT_EQ(cad.Count("CIRCLE"), 1);
  EXPECT_EQ(cad.entities.at("CIRCLE")[0], (std::vector<std::string>{"50.000000", "50.000000", "25.000000", "7"}));
  ASSERT_EQ(cad.Count("LINE"), 5);
  double min_x = 25, max_x = 0;
  for (const auto& l : cad.entities.at("LINE")) {
    min_x = std::min({min_x, std::stod(l[0]), std::stod(l[2])});
    max_x = std::max({max_x, std::stod(l[0]), std::stod(l[2])});
  }
  EXPECT_EQ(min_x, 25);  // the circle's left edge stays the leftmost point: no line starts before x 475
  EXPECT_EQ(max_x, 1330);
  EXPECT_EQ(cad.info.at("AUDIT"), std::vector<std::string>{"0"});
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  dxf::testing::DrawCadViewPng(cad, fs::path(out && *out ? out : ::testing::TempDir()) / "dxf_cut_path_two_parts.png",
                               1400, 200);
}

// The layout and command rules one by one, as entity lines of the drawing.
TEST(DXFDrawingLines, CommandsCaseByCase) {
  struct Case {
    const char* why;
    std::vector<double> values;
    Lines entities;
  };
  const Case cases[] = {
      {"a start point and three lines stay unshifted on Cut in the first part",
       {98, 1, 99, 4, 10, 20, 1, 30, 0, 1, 0, 40, 1, -30, -40, 253, 254, 255},
       Joined({Line("Cut", " 10 ", " 20 ", " 40 ", " 20 "), Line("Cut", " 40 ", " 20 ", " 40 ", " 60 "),
               Line("Cut", " 40 ", " 60 ", " 10 ", " 20 ")})},
      {"a curve 257 1 1 513 lies on Cut_Arc whole, the next plain line on Cut",
       {98, 1, 99, 4, 0, 0, 257, 1, 1, 1, 1, 1, 1, 1, 1, 513, 1, 1, 1, 1, 0, 255},
       Joined({Line("Cut_Arc", " 0 ", " 0 ", " 1 ", " 1 "), Line("Cut_Arc", " 1 ", " 1 ", " 2 ", " 2 "),
               Line("Cut_Arc", " 2 ", " 2 ", " 3 ", " 3 "), Line("Cut_Arc", " 3 ", " 3 ", " 4 ", " 4 "),
               Line("Cut", " 4 ", " 4 ", " 5 ", " 4 ")})},
      {"a second contour starts 300 right of the first's reach; its start point is shifted",
       {98, 1, 99, 4, 0, 0, 1, 100, 0, 253, 99, 4, 0, 0, 1, 0, 10, 253, 254, 255},
       Joined({Line("Cut", " 0 ", " 0 ", " 100 ", " 0 "), Line("Cut", " 400 ", " 0 ", " 400 ", " 10 ")})},
      {"a point gives a circle of radius 3 at the point plus the part offset",
       {98, 1, 99, 4, 0, 0, 1, 100, 0, 253, 99, 8, 5, -5, 254, 255},
       Joined({Line("Cut", " 0 ", " 0 ", " 100 ", " 0 "), Circle(" 405 ", "-5 ", " 3 ")})},
      {"a circle inside a curve stays on Cut; a second start point moves without touching the reach",
       {98, 1, 99, 4, 0, 0, 257, 10, 0, 6, 2.5, 5, 0, 7, 513, 1, 0, 253, 254, 255},
       Joined({Line("Cut_Arc", " 0 ", " 0 ", " 10 ", " 0 "), Circle(" 10 ", " 0 ", " 2.5 "),
               Line("Cut_Arc", " 0 ", " 7 ", " 1 ", " 7 ")})},
      {"other values are passed over one by one; a mark sum that is no line kind too",
       {98, 1, 99, 4, 0, 0, 7, 769, 1, 0.5, 0, 255},
       Line("Cut", " 0 ", " 0 ", " .5 ", " 0 ")},
      {"the pierce controls round a small hole (10, 4 and 11, 0; 10 with the mark 2048 on a part's first contour) "
       "pass over with their values",
       {98, 1, 99, 4, 0, 0, 2058, 4, 257, 2, 0, 513, -2, 0, 11, 0, 253, 99, 5, 10, 0, 10, 4, 257, 0, 2, 513, 0, -2, 11,
        0, 253, 254, 255},
       Joined({Line("Cut_Arc", " 0 ", " 0 ", " 2 ", " 0 "), Line("Cut_Arc", " 2 ", " 0 ", " 0 ", " 0 "),
               Line("Cut_Arc", " 312 ", " 0 ", " 312 ", " 2 "), Line("Cut_Arc", " 312 ", " 2 ", " 312 ", " 0 ")})},
      {"255 as the part's first command ends the drawing", {98, 1, 99, 255, 1, 5, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(DXF_Drawing_Lines({"HEAD", "EOF", "NOT COPIED"}, c.values),
              Joined({{"HEAD"}, c.entities, Closing}));
  }
}

// Whatever breaks writes no file: the user is told why, an older drawing of the name stays, the DXF
// request is cleared and the end message is not shown.
TEST_F(DXFOutputTest, BrokenInputsEndInAMessageAndNoFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* why;
    std::string cut_path;  // "" with `no_cut_path`
    bool no_cut_path = false;
    const char* template_text = nullptr;  // a work-folder template
  };
  const Case cases[] = {
      {"a cut path that breaks off before 255", Cut_Path({98, 1, 99, 4, 0, 0, 1, 10, 0, 253})},
      {"a cut path broken inside an operand", Cut_Path({98, 1, 99, 4, 0, 0, 1, 10})},
      {"garbage: values that are no numbers where a coordinate stands", Cut_Path({98, 1, 99, 4, nan, 0, 255})},
      {"garbage: bytes that never hold the end command", std::string(77, '\x7f')},
      {"no cut-path file", "", true},
      {"a template without its EOF line", Cut_Path({255}), false, "  0\r\nSECTION\r\n"},
  };
  fs::create_directories(home / "DXF");
  vb::WriteFileBytes(home / "DXF" / "DXFLink.dxf", "older drawing");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove(work / "座標.dat");
    fs::remove(work / "DXFBefore.dxf");
    if (!c.no_cut_path) vb::WriteFileBytes(work / "座標.dat", c.cut_path);
    if (c.template_text) vb::WriteFileBytes(work / "DXFBefore.dxf", c.template_text);
    dialogs.Answer(vb::vbOK, std::nullopt, "DXF出力エラー");
    DXF_FileName = "DXFLink";
    Nest_DXF_Flag = -1;
    DXF_Output();
    EXPECT_EQ(Nest_DXF_Flag, 0);
    EXPECT_EQ(vb::ReadFileBytes(Output()), "older drawing");
    EXPECT_FALSE(fs::exists(Output().string() + ".part"));
    ASSERT_FALSE(dialogs.Transcript().empty());
    EXPECT_EQ(dialogs.Transcript().back().prompt.rfind("DXFファイルを作成できませんでした。\r", 0), 0u);
  }
}

// No template in the work folder and none installed: told, no file.
TEST_F(DXFOutputTest, WithoutAnyTemplateNothingIsWritten) {
  suite.reset();
  dialogs.Answer(vb::vbOK, std::nullopt, "DXF出力エラー");
  Run({255});
  EXPECT_FALSE(fs::exists(Output()));
}

// A work folder's own template is the one used; without it the home folder's copy.
TEST_F(DXFOutputTest, TheWorkFoldersTemplateComesFirst) {
  vb::WriteFileBytes(work / "DXFBefore.dxf", "OWN\r\nEOF\r\n");
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  Run({255}, "own");
  EXPECT_EQ(vb::ReadFileBytes(Output("own")), "OWN\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  fs::remove(work / "DXFBefore.dxf");
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  Run({255}, "home");
  EXPECT_EQ(vb::ReadFileBytes(Output("home")), Text_Of(Joined({Template_Head(), Closing})));
}

TEST(DXFNameUsable, OnlyAPlainFileName) {
  const std::pair<const char*, bool> cases[] = {
      {"DXFLink", true}, {"物件A 3階", true}, {"a.b", true},   {"", false},     {".", false},
      {"..", false},     {"../x", false},     {"a/b", false},  {"a\\b", false}, {"x\ty", false},
      {"x\ry", false},   {"a..b", false},
  };
  for (auto [name, usable] : cases) EXPECT_EQ(DXF_Name_Usable(name), usable) << name;
}

// The name form as the user works it: it opens with "DXFLink"; an empty or unusable name is refused and
// the form stays; 作成 runs the transfer form's hand-over, which ends in the drawing instead of Ruza.
TEST_F(DXFOutputTest, TheNameFormRunsTheHandOverIntoTheDrawing) {
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F->TB_SavePath.Text = "物件B";
  SelectNest_F->CB_DXF.UserClick();
  DXF_Name_F_Form& f = *DXF_Name_F;
  EXPECT_TRUE(f.Visible.get());
  EXPECT_EQ(f.Caption.get(), "DXF名称");
  EXPECT_EQ(f.TB_DXF_Name.Text.get(), "DXFLink");
  for (const char* bad : {"", "../DXFLink", "a/b"}) {
    f.TB_DXF_Name.Text = bad;
    dialogs.Answer(vb::vbOK, "ファイル名称を入力して下さい。", "ファイル名称エラー");
    f.CB_DXF_Make.UserClick();
    EXPECT_TRUE(DXF_Name_F.IsLoaded()) << bad;
  }
  // A name the file system cannot hold (with ".dxf.part") is refused before anything is handed over.
  f.TB_DXF_Name.Text = std::string(300, 'n');
  dialogs.Answer(vb::vbOK, "ファイル名称が長すぎます。240バイト（全角80文字）以内にしてください。", "ファイル名称エラー");
  f.CB_DXF_Make.UserClick();
  EXPECT_TRUE(DXF_Name_F.IsLoaded());
  EXPECT_FALSE(fs::exists(home / "DXF"));

  f.TB_DXF_Name.Text = "物件B";
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  f.CB_DXF_Make.UserClick();
  EXPECT_FALSE(DXF_Name_F.IsLoaded());
  EXPECT_EQ(DXF_FileName, "物件B");
  EXPECT_EQ(Nest_DXF_Flag, 0);
  EXPECT_EQ(developed, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(Flag(ids[0]));
  // The drawing of the hand-over's own rebuilt cut path, and no Ruza.
  const std::string drawing = vb::ReadFileBytes(Output("物件B"));
  EXPECT_EQ(drawing.rfind(Text_Of(Template_Head()), 0), 0u);
  EXPECT_TRUE(drawing.ends_with(Text_Of(Closing)));
  EXPECT_EQ(Started_With("ruza", std::chrono::milliseconds(300)), "not started");
}

// A DXF run that stops at a selection check writes no drawing and leaves no request behind: the next
// ネスティング starts Ruza.
TEST_F(DXFOutputTest, ARefusedDXFRunLeavesTheNextNestingToRuza) {
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& s = *SelectNest_F;
  for (int16_t i = 0; i < s.List_Data.ListCount(); ++i) s.List_Data.SetSelected(i, false);
  s.CB_DXF.UserClick();
  dialogs.Answer(vb::vbOK);  // the selection check's message
  DXF_Name_F->CB_DXF_Make.UserClick();
  EXPECT_FALSE(fs::exists(Output()));
  EXPECT_EQ(Nest_DXF_Flag, 0);
  s.List_Data.SetSelected(0, true);
  s.CB_Send.UserClick();
  EXPECT_NE(Started_With("ruza"), "not started");
  EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(DXFOutputTest, EnglishCaptions) {
  UI_Language = "英語";
  Caption_Strict = true;
  DXF_Name_F_Form& f = *DXF_Name_F;
  EXPECT_EQ(f.Caption.get(), "DXF file name");
  EXPECT_EQ(f.Label1.Caption.get(), "File name");
  EXPECT_EQ(f.CB_DXF_Make.Caption.get(), "Making");
  EXPECT_EQ(f.TB_DXF_Name.Text.get(), "DXFLink");
}

}  // namespace
}  // namespace mrx6
