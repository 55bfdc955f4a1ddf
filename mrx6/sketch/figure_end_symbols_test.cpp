#include "mrx6/sketch/end_symbols.h"

#include <utility>
#include <vector>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/figure_test_fixture.h"

namespace mrx6 {
namespace {

using testing::Expect_Line;
using testing::FigureTest;

// A shape without a row draws at 3 per mm: model (x, y) is (2000 + 3x, 5000 - 3y).
class EndSymbols : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    Lang_Words_Set("日本語");
    Shape_Name = "";
    Setu_Names = {"", "", "", ""};
  }
  void TearDown() override {
    Reset_Tested_State();
    FigureTest::TearDown();
  }
  // Width and style of each line drawn since `from`.
  static std::vector<std::pair<double, int16_t>> Pens(size_t from = 0) {
    std::vector<std::pair<double, int16_t>> out;
    for (size_t i = from; i < Ops().size(); ++i) out.emplace_back(Ops()[i].state.DrawWidth, Ops()[i].state.DrawStyle);
    return out;
  }
};

using Pen = std::pair<double, int16_t>;
const Pen W1{1, 0}, W2{2, 0}, Dot{1, 2};

TEST_F(EndSymbols, FgSymbolOnAnEndAt90) {
  Setu_Names[0] = "FG";
  Setuzoku_Call(0, 0, 90, 300, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  Expect_Line(lines[0], 2000, 5000, 2000, 4100);  // face (0, 0)-(0, 300)
  Expect_Line(lines[1], 2000, 5000, 1940, 5000);  // leg to (-20, 0)
  Expect_Line(lines[2], 2000, 4100, 1940, 4100);  // leg to (-20, 300)
  Expect_Line(lines[3], 1940, 5060, 1940, 4040);  // flange (-20, -20)-(-20, 320)
  EXPECT_EQ(Pens(), (std::vector<Pen>{W2, W2, W2, W2}));

  // Ticked: the blanking line (-40, -20)-(-40, 320), pen 2 on the entry form.
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Setuzoku_Call(0, 0, 90, 300, 1);
  ASSERT_EQ(Lines().size(), 9u);
  Expect_Line(Lines()[8], 1880, 5060, 1880, 4040);
  EXPECT_EQ(Last().state.DrawWidth, 2);
  EXPECT_EQ(std::get<vb::LineOp>(Last().op).color, vb::RGB(0, 0, 0));

  // A ticked box that is hidden counts as not ticked.
  Input_F->CK_Mekura[0].Visible = false;
  Setuzoku_Call(0, 0, 90, 300, 1);
  EXPECT_EQ(Lines().size(), 13u);
  EXPECT_EQ(Setu_Blank_Flag, 0);
}

// A symbol works its scale out once for all its lines, anew at every call: an end drawn on a printed
// sheet after one on the entry form is drawn at the sheet's scale, and leaves that scale stored.
TEST_F(EndSymbols, EachEndIsDrawnAtTheScaleOfItsOwnCall) {
  Setu_Names[0] = "FG";
  Setuzoku_Call(0, 0, 90, 300, 1);
  ASSERT_EQ(Lines().size(), 4u);
  Expect_Line(Lines()[3], 1940, 5060, 1940, 4040);  // 3 per mm on the entry form
  EXPECT_EQ(Scale_Factor, 3.0f);

  Use_Print_Form();
  Print_Setu_Texts[0] = {"FG", "", "False"};
  Setuzoku_Call(0, 0, 90, 300, 1);
  ASSERT_EQ(Lines().size(), 4u);
  Expect_Line(Lines()[0], 2000, 5000, 2000, 4700);  // 1 per mm on a sheet
  Expect_Line(Lines()[3], 1980, 5020, 1980, 4680);
  EXPECT_EQ(Scale_Factor, 1.0f);
}

TEST_F(EndSymbols, EachJointMethodDrawsItsSymbol) {
  const struct {
    const char* method;
    std::vector<Pen> pens;
  } cases[] = {
      {"FG", {W2, W2, W2, W2}},
      {"相FG", {W2, W2, W2, W2}},
      {"共板", {W2, W2, W2, W2, W2}},
      {"ﾐﾐ付共板", {W2, W2, W2, W2, W2}},
      {"共板FG", {W2, W2, W2, W2, W2, W2}},
      {"ﾒｯﾂ", {W2, W2, W2, W2, W2, W2}},
      {"内FG", {W2, W2, W2, Dot}},
      {"内共板", {W2, W2, W2, W2, W2}},
      {"切放", {W2, W2, W1}},
      {"ﾊｾﾞ抜き", {W2, W2, W1}},
      {"差込W", {W2, W2, W1}},
      {"ﾄﾞﾝ付FG", {W2, W2, W2, W2, W1, W1, W1}},
      {"KDFG", {W2, W2, W2, W2, W1, W1, W1}},
      {"ﾄﾞﾝ付共板", {W2, W2, W2, W2, W2, W1, W1, W1}},
      {"KD共板", {W2, W2, W2, W2, W2, W1, W1, W1}},
      {"内ﾋｮｯﾄｺ", {W2, W2, W2, W2, W2, W2, W2, W1}},
      {"内曲げ", {W2, W2, W2, W2, W1}},
      {"外曲げ", {W2, W2, W2, W2, W1}},
      {"ｸﾞﾙ巻き", {W2}},
      {"差込S", {W2, W2, W1, W1, W1, W1}},
      {"", {}},      // an end without a joint method
      {"ﾎﾞﾀﾝ", {}},  // a word without a symbol
      {"ＦＧ", {}},  // full-width letters are another word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    const size_t from = Ops().size();
    Setu_Names[1] = c.method;
    Setuzoku_Call(0, 0, 0, 100, 2);
    EXPECT_EQ(Pens(from), c.pens);
  }
}

TEST_F(EndSymbols, SymbolPointsAlongTheEnd) {
  // 相FG draws exactly the FG symbol.
  Setu_Names = {"FG", "相FG"};
  Setuzoku_Call(10, 20, 0, 100, 1);
  Setuzoku_Call(10, 20, 0, 100, 2);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 8u);
  for (size_t i = 0; i < 4; ++i) Expect_Line(lines[i + 4], lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);

  // The welded stubs: T = atan(60 / 20); D1 lies 6.3246 along u and 18.9737 along v from P1 = (0, 20).
  Setu_Names[0] = "ﾄﾞﾝ付FG";
  const size_t from = Lines().size();
  Setuzoku_Call(0, 0, 0, 100, 1);
  const vb::LineOp stub = Lines()[from + 4];
  Expect_Line(stub, 2000, 4940, stub.x2, stub.y2);
  EXPECT_NEAR(stub.x2, 2000 + 3 * 6.3246, 3e-4);
  EXPECT_NEAR(stub.y2, 5000 - 3 * 38.9737, 3e-4);
  const vb::LineOp mirrored = Lines()[from + 5];  // D2 mirrors D1 from P2 = (100, 20)
  EXPECT_NEAR(mirrored.x2, 2000 + 3 * (100 - 6.3246), 3e-4);
  EXPECT_NEAR(mirrored.y2, stub.y2, 1e-9);

  // A face length of 0 still draws legs and flange around the single point.
  Setu_Names[0] = "FG";
  const size_t at = Lines().size();
  Setuzoku_Call(0, 0, 90, 0, 1);
  ASSERT_EQ(Lines().size(), at + 4);
  Expect_Line(Lines()[at + 3], 1940, 5060, 1940, 4940);
}

TEST_F(EndSymbols, BlankingOnlyOnFlangedAndInnerEnds) {
  Input_F->CK_Mekura[2].Value = vb::vbChecked;
  const struct {
    const char* method;
    size_t lines;  // with the blanking line where the symbol has one
  } cases[] = {
      {"FG", 5}, {"共板", 6}, {"共板FG", 7}, {"内FG", 5}, {"内共板", 6},
      {"切放", 3}, {"ﾄﾞﾝ付FG", 7}, {"内曲げ", 5}, {"ｸﾞﾙ巻き", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    const size_t from = Lines().size();
    Setu_Names[2] = c.method;
    Setuzoku_Call(0, 0, 90, 300, 3);
    EXPECT_EQ(Lines().size() - from, c.lines);
  }
  // The inner ends' blanking line is as long as the face, 40 out: (-40, 0)-(-40, 300).
  Setu_Names[2] = "内FG";
  Setuzoku_Call(0, 0, 90, 300, 3);
  Expect_Line(Lines().back(), 1880, 5000, 1880, 4100);
  // The next end does not inherit the blanking plate.
  Setu_Names[3] = "FG";
  Setuzoku_Call(0, 0, 90, 300, 4);
  EXPECT_EQ(Setu_Blank_Flag, 0);
}

TEST_F(EndSymbols, PrintedSheetTakesTheStoredEnds) {
  Use_Print_Form();
  Setu_Names[0] = "ｸﾞﾙ巻き";  // not read on a printed sheet
  const struct {
    const char* flag;
    size_t lines;
  } cases[] = {{"True", 5}, {"1", 5}, {"-1", 5}, {"False", 4}, {"0", 4}, {"yes", 4}, {"", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    Print_Setu_Texts[0] = {"FG", "", c.flag};
    const size_t from = Lines().size();
    Setuzoku_Call(0, 0, 90, 300, 1);
    EXPECT_EQ(Lines().size() - from, c.lines);
  }
  Print_Setu_Texts[0] = {"FG", "", "True"};
  Setuzoku_Call(0, 0, 90, 300, 1);
  EXPECT_EQ(std::get<vb::LineOp>(Last().op).color, vb::RGB(255, 0, 0));  // pen 12, width 1 here
  EXPECT_EQ(Last().state.DrawWidth, 1);
  EXPECT_EQ(Setu_Blank_Pen, 12);
}

TEST_F(EndSymbols, BlockItemsShareOneMethodAndNeverBlank) {
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  Kouhou_Name = "FG";
  Setuzoku_Call_Blk(0, 0, 90, 300, 1);
  Setuzoku_Call_Blk(300, 0, 270, 300, 2);
  EXPECT_EQ(Lines().size(), 8u);
  Kouhou_Name = "共板FG";  // a method a block item cannot have
  Setuzoku_Call_Blk(0, 0, 90, 300, 1);
  EXPECT_EQ(Lines().size(), 8u);

  Use_Print_Form();
  Print_Setu_Texts[1] = {"内FG", "", "True"};
  Setuzoku_Call_Blk(0, 0, 90, 300, 1);
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_EQ(Setu_Blank_Flag, 0);
}

}  // namespace
}  // namespace mrx6
