#include "mrx6/reports/tanpin_kaku_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include "mrx6/sketch/figure_scale.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/s_pipe/s_pipe_figure.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/reports/square_sheets_fixture.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

class TanpinKakuTest : public testing::SquareSheetsTest {
 protected:
  void SetUp() override {
    SquareSheetsTest::SetUp();
    Register_Elbow_Figures();
    Register_SPipe_Figures();
    Print_Defaults[13] = 1;  // ㎡ by 周長
  }

  static testing::Square_Item Elbow(const char* number1, double number2, double quantity = 1) {
    testing::Square_Item it;
    it.number1 = number1;
    it.number2 = number2;
    it.quantity = quantity;
    it.sizes = {{"W1", 500}, {"H1", 300}, {"W2", 500}, {"H2", 300}, {"R1", 150}, {"R2", 650}, {"Sita1", 90}};
    return it;
  }
};

// The golden workbook: 19 placed blocks over three pages, a block group, a 定尺 left out, an item of a
// date not chosen, and a group whose opening item is of that date.
TEST_F(TanpinKakuTest, GoldenWorkbookOfNineteenPlacedItems) {
  testing::Square_Item first = Elbow("SA", 1, 2);
  first.area = 1.234;
  first.steel[0] = first.steel[1] = 1;
  first.joints[1] = 1;
  first.yoko = true, first.yoko_name = 1, first.tate = true, first.tate_count = 1, first.tate_first = 2;
  first.tenchi[0] = 4, first.tenchi_size[0] = 25;
  Store(first);

  testing::Square_Item teisyaku = Elbow("SA", 2);
  teisyaku.shape = "定尺";
  Store(teisyaku);

  testing::Square_Item short_pipe = Elbow("ABCD", 123, 3);
  short_pipe.shape = "短管";
  short_pipe.lining = 1, short_pipe.divisions = 2, short_pipe.openings = true, short_pipe.closed[0] = true;
  short_pipe.plate_plan = 2;
  short_pipe.thickness[0] = 2, short_pipe.thickness[1] = 7;
  short_pipe.steel[1] = 2;
  short_pipe.inner_seam = 2, short_pipe.rib = 1;
  short_pipe.material = 2;
  Store(short_pipe);

  for (int n = 1; n <= 3; ++n) {
    testing::Square_Item member = Elbow("B", n, n);
    member.block = 7;
    Store(member);
  }
  testing::Square_Item old = Elbow("SA", 9);
  old.date = "2024-05-01";
  Store(old);
  for (int n = 1; n <= 3; ++n) {
    testing::Square_Item member = Elbow("C", n, n + 2);
    member.block = 9;
    if (n == 1) member.date = "2024-05-01";
    Store(member);
  }
  for (int n = 1; n <= 15; ++n) Store(Elbow("D", n));
  Dates();
  Run_Square_Sheet(true);

  // 23 items of the chosen date, 19 placed (the 定尺 and two group followers are not).
  EXPECT_EQ(Last_Message(), "印刷完了\r単品図(角・丸)　19 / 23");
  auto v = sheet::testing::ReadBack(Book());
  const std::string S = "単品図_角!";
  // The job header.
  EXPECT_EQ(v[S + "B2.value"], "角屋");
  EXPECT_EQ(v[S + "B3.value"], "東病院");
  EXPECT_EQ(v[S + "B4.value"], "J-100");
  EXPECT_EQ(v[S + "C4.value"], "3F");
  EXPECT_EQ(v[S + "G2.value"], "SA-1");
  EXPECT_EQ(v[S + "G3.value"], "ｼﾘｺﾝ");
  EXPECT_EQ(v[S + "H3.value"], "四角");
  EXPECT_EQ(v[S + "G4.value"], "山田");
  EXPECT_EQ(v[S + "J1.value"], "自社");
  EXPECT_EQ(v[S + "L3.value"], "午前");
  EXPECT_EQ(v[S + "K4.value"], "現場");

  // The first block, anchor B8.
  EXPECT_EQ(v[S + "B5.value"], "SA - 1");
  EXPECT_EQ(v[S + "B5.quote"], "1");
  EXPECT_EQ(v[S + "C5.value"], "SGCC");
  EXPECT_EQ(v[S + "D5.value"], "0.5");
  EXPECT_EQ(v[S + "B6.value"], "SS400");  // the same steel on both ends once
  EXPECT_EQ(v[S + "C6.value"], "2");
  EXPECT_EQ(v[S + "D6.value"], "=ROUNDUP(1.234,2)*C6");
  EXPECT_EQ(v[S + "A7.value"], "ｴﾙﾎﾞ");
  EXPECT_EQ(v[S + "B9.value"], "BP ");
  EXPECT_EQ(v[S + "D9.value"], "四方補強あり 縦補2");

  // The second, anchor F8: a long number moves into the title and shrinks.
  EXPECT_EQ(v[S + "F5.value"], "ABCD - 123");
  EXPECT_EQ(v[S + "F5.size"], "9");
  EXPECT_EQ(v[S + "E7.value"], "短管(L型) (25t) 2分割 閉止板付 開口有  ABCD - 123");
  EXPECT_EQ(v[S + "G5.value"], "SUS304");
  EXPECT_EQ(v[S + "H5.value"], "0.6・1.6");
  EXPECT_EQ(v[S + "F6.value"], "SUS");
  EXPECT_EQ(v[S + "F9.value"], "外BP 内三井 ﾘﾌﾞ有");
  EXPECT_EQ(v[S + "H9.value"], "");

  // The block group B, anchor J8: one block, the number range and the summed quantity.
  EXPECT_EQ(v[S + "J5.value"], "B - 1～3");
  EXPECT_EQ(v[S + "K6.value"], "6");
  // The group C opens with its first item of a chosen date, at the next block B13.
  EXPECT_EQ(v[S + "B10.value"], "C - 2～3");
  EXPECT_EQ(v[S + "C11.value"], "9");
  EXPECT_EQ(v[S + "F10.value"], "D - 1");
  // Page 2 starts at row 20: its first band's anchors on row 23; the 19th block on row 38.
  EXPECT_EQ(v[S + "B20.value"], "D - 6");
  EXPECT_EQ(v[S + "J30.value"], "D - 14");
  EXPECT_EQ(v[S + "B35.value"], "D - 15");
  EXPECT_EQ(v[S + "F35.value"], "");
  // Two further pages of the band rows were copied: rows 20 to 49.
  EXPECT_EQ(v[S + "A45.value"], "番号 / 材質 / 板厚");
  EXPECT_EQ(v[S + "A50.value"], "");
  EXPECT_EQ(v[S + "B8.value"], "");  // the picture cell itself holds nothing
  EXPECT_EQ(v["単品図_角.pictures"],
            "B8,F8,J8,B13,F13,J13,B18,F18,J18,B23,F23,J23,B28,F28,J28,B33,F33,J33,B38");
  EXPECT_EQ(v["単品図_角.activecell"], "A1");

  // The workbook keeps function names as a spreadsheet program does, in capitals.
  // Recalculated as a spreadsheet program shows it: RoundUp(1.234, 2) × 2 = 2.48.
  auto csv = sheet::testing::CsvOf(Book(), dir);
  const auto& rows = csv["単品図_角"];
  EXPECT_EQ(sheet::testing::CsvCell(rows, 6, 4), "2.48");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 6, 12), "6");   // 1 m² × 6
  EXPECT_EQ(sheet::testing::CsvCell(rows, 11, 4), "9");   // 1 m² × (4 + 5)
  Sheet_Pictures("tanpin_kaku");
}

TEST_F(TanpinKakuTest, TitleAndNumberRulesAndThePlasmaArea) {
  Print_Defaults[13] = 2;
  struct Case {
    const char* number1;
    const char* shape;
    const char* cell_number;
    const char* cell_title;
    const char* title;
    const char* size;
  };
  // "AB - 12" has 7 characters, "ABC - 12" 8: neither moves; "ABCD - 12" has 9.
  const Case cases[] = {
      {"AB", "定尺", "B5", "A7", "定尺 (1820L)", ""},
      {"ABC", "ｴﾙﾎﾞ", "F5", "E7", "ｴﾙﾎﾞ", ""},
      {"ABCD", "ｴﾙﾎﾞ", "J5", "I7", "ｴﾙﾎﾞ  ABCD - 12", "9"},
  };
  for (const Case& c : cases) {
    testing::Square_Item it = Elbow(c.number1, 12, 2);
    it.shape = c.shape;
    it.plasma = 0.125;
    it.sizes["L1"] = 1820;
    Store(it);
  }
  Dates();
  Run_Square_Sheet();
  auto v = sheet::testing::ReadBack(Book());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number1);
    EXPECT_EQ(v[std::string("単品図_角!") + c.cell_title + ".value"], c.title);
    const std::string size = v[std::string("単品図_角!") + c.cell_number + ".size"];
    if (*c.size)
      EXPECT_EQ(size, c.size);
    else
      EXPECT_NE(size, "9");
  }
  EXPECT_EQ(v["単品図_角!D6.value"], "=ROUNDUP(0.125,2)*C6");
}

// Each item's rows are read by its own id: an item without its size row, and one without its area row,
// are left off and reported; a date standing twice in the date table shifts nothing.
TEST_F(TanpinKakuTest, IncompleteItemsAreLeftOffAndReported) {
  testing::Square_Item a = Elbow("E", 1, 1);
  Store(a);
  Store(Elbow("E", 2, 2), 0, "Data_角_ｻｲｽﾞ");
  testing::Square_Item c = Elbow("E", 3, 3);
  c.material = 2;
  c.thickness[0] = 7;
  Store(c);
  Store(Elbow("E", 4, 4), 0, "Data_角_㎡数");
  Dates();
  Data_Con.Execute("INSERT INTO 印刷_フラグ (日付, ダクト数量, 日付フラグ) VALUES ('2024-05-02', 4, 0)");
  Run_Square_Sheet();
  EXPECT_EQ(Last_Message(), "データに異常があるため正常に出力されないものがあります。");
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["単品図_角!B5.value"], "E - 1");
  EXPECT_EQ(v["単品図_角!C6.value"], "1");
  EXPECT_EQ(v["単品図_角!F5.value"], "E - 3");
  EXPECT_EQ(v["単品図_角!G5.value"], "SUS304");
  EXPECT_EQ(v["単品図_角!H5.value"], "1.6");
  EXPECT_EQ(v["単品図_角!G6.value"], "3");
  EXPECT_EQ(v["単品図_角!J5.value"], "");
  EXPECT_EQ(v["単品図_角.pictures"], "B8,F8");
  EXPECT_EQ(Print_Done_Duct, 2);
}

TEST_F(TanpinKakuTest, NoChosenItemLeavesTheFirstPageWithItsHeader) {
  testing::Square_Item old = Elbow("SA", 1);
  old.date = "2024-05-01";
  Store(old);
  testing::Square_Item newer = Elbow("SA", 2);
  newer.date = "2024-05-03";
  newer.block = 3;
  Store(newer);
  Dates();
  Print_F->PrintList_Data.SetSelected(0, false);
  Run_Square_Sheet();
  EXPECT_EQ(Last_Message(), "印刷完了");
  auto v = sheet::testing::ReadBack(Book());
  EXPECT_EQ(v["単品図_角!B3.value"], "東病院");
  EXPECT_EQ(v["単品図_角!B5.value"], "");
  EXPECT_EQ(v["単品図_角.pictures"], "");
  EXPECT_EQ(v["単品図_角!A20.value"], "");
}

// Each page of the sheet prints on a sheet of paper of its own, as LibreOffice prints it: ten items
// fill the first page's nine blocks and one of the second; the area list's few lines are one page.
TEST_F(TanpinKakuTest, EachPagePrintsOnOneSheetOfPaper) {
  for (int n = 1; n <= 10; ++n) Store(Elbow("P", n));
  Dates();
  for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 || i == 3 ? vb::vbChecked : vb::vbUnchecked;
  dialogs.Answer(vb::vbOK);
  Print_Make(0);
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  EXPECT_EQ(sheet::testing::PdfPages(Book(), dir), 3);
}

// The printed S管_R_中直 takes its flange allowances from its own joints and steel sizes, whatever the
// entry form showed last. Sharp corners with W1 ≥ L2 give R2 = L2 - JA - JB = 500 - 40 (FG 3*40 of end 1)
// - 18 (共板 of end 2) = 442.
TEST_F(TanpinKakuTest, AStraightSPipeIsDrawnWithItsOwnSteelSizes) {
  testing::Square_Item it = Elbow("S", 1);
  it.shape = "S管_R_中直";
  it.joints[0] = 2, it.joints[1] = 1;
  it.steel[0] = 1, it.steel_size[0] = 102;
  it.sizes = {{"W1", 500}, {"H1", 300}, {"W2", 500}, {"H2", 300}, {"F1", 400}, {"F2", 400},
              {"L1", 700}, {"L2", 500}, {"S1", 100}, {"S2", 100}};
  Store(it);
  // What the entry form left: another item's ends.
  Setu_Names = {"FG", "FG", "", ""};
  Setu_Steel_Sizes = {"3*25", "3*25", "", ""};
  Dates();
  Run_Square_Sheet();
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  // Its two bends are drawn on R2 = 442, in the sketch's scale.
  int bends = 0;
  for (const vb::DrawOp& op : Print_F->Pic1.DisplayList())
    if (const auto* c = std::get_if<vb::CircleOp>(&op.op)) {
      ++bends;
      EXPECT_NEAR(c->radius / Scale_Factor, 442, 1e-3);
    }
  EXPECT_EQ(bends, 2);
  EXPECT_EQ(Setu_Steel_Sizes[0], "3*40");
}

// The run keeps the printed item's stored sizes by symbol, as the variable elbow's first pass reads them.
TEST_F(TanpinKakuTest, TheRunKeepsThePrintedItemsSizesBySymbol) {
  testing::Square_Item it = Elbow("E", 1);
  it.sizes = {{"W1", 500}, {"H1", 300}, {"W2", 450}, {"H2", 300}, {"F1", 80}, {"R1", 0}, {"R2", 650}, {"Sita1", 45.678}};
  Store(it);
  Dates();
  Run_Square_Sheet();
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  EXPECT_EQ(Print_Sizes[Sym::W1], 500);
  EXPECT_EQ(Print_Sizes[Sym::W2], 450);
  EXPECT_EQ(Print_Sizes[Sym::F1], 80);
  EXPECT_EQ(Print_Sizes[Sym::F2], 0);
  EXPECT_EQ(Print_Sizes[Sym::R1], 0);
  EXPECT_EQ(Print_Sizes[Sym::R2], 650);
  EXPECT_DOUBLE_EQ(Print_Sizes[Sym::Sita1], 45.678);  // as stored; the sheet prints it cut to 45.67
}

// A branch's offset kind and its further boxes follow the F3 and F4 the printed item was stored with, not
// those the entry form holds: F3 and F4 both below 0 is an inner offset (内ﾌﾚ, the boxes R5 and R6 after
// the 17 of every R-S branch), though the form holds an outer one (外ﾌﾚ, both above 0).
TEST_F(TanpinKakuTest, ABranchIsLaidOutByItsOwnOffsetsNotTheEntryFormsOnes) {
  const std::shared_ptr<Item_Size> entry = Entry_Sizes_Hand();
  (*entry)[Sym::F3] = 5;
  (*entry)[Sym::F4] = 5;
  testing::Square_Item it = Elbow("B", 1);
  it.shape = "２又_R-S";
  it.sizes = {{"W1", 800}, {"H1", 300}, {"W2", 400}, {"H2", 300}, {"W3", 400}, {"H3", 300}, {"F3", -50}, {"F4", -50}};
  Store(it);
  Dates();
  Run_Square_Sheet();
  EXPECT_EQ(Last_Message().rfind("印刷完了", 0), 0u) << Last_Message();
  EXPECT_EQ(Fure_Kind, "内ﾌﾚ");
  EXPECT_EQ(Size_Map[Sym::F3], 12);
  EXPECT_EQ(Size_Map[Sym::R5], 17);
  EXPECT_EQ(Size_Map[Sym::R6], 18);
  EXPECT_EQ((*entry)[Sym::F3], 5);  // the form's block is left as it stood
}

}  // namespace
}  // namespace mrx6
