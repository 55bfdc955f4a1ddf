#include <gtest/gtest.h>

#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_lists_fixture.h"
#include "mrx6/reports/report_rows.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

class ShoumouListsTest : public testing::ListsTest {
 protected:
  // The consumables row of a square item: bolts, clips, hex, corners, rivets, packing (mm), flange and
  // guide sizes.
  struct Kaku_Consumables {
    const char* date = Chosen;
    double quantity = 1, bolts = 8, clips = 4, hex = 2, corners = 4, rivets = 16;
    double packing_mm = 0;
    int16_t packing_material = 9, packing_size = 9;  // none: no packing set
    double fg_w = 0, fg_h = 0, guide_h = 0, guide_l = 0;
  };
  void Kaku(const Kaku_Consumables& c) {
    const double id = Duct({.date = c.date, .quantity = c.quantity});
    Data_Con.Execute(
        "INSERT INTO Data_角_消耗品関連 (入力ID, 数量, ﾎﾞﾙﾄﾅｯﾄ合計数, ｸﾘｯﾌﾟ合計数, ﾍｸｽ合計数, 共板ｺｰﾅｰ合計数, ﾘﾍﾞｯﾄ合計数, "
        "ﾊﾟｯｷﾝ合計数, ﾊﾟｯｷﾝ材質ID, ﾊﾟｯｷﾝｻｲｽﾞID, [共板FG（W)], [共板FG（H)], [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)]) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, c.quantity, c.bolts, c.clips, c.hex, c.corners, c.rivets, c.packing_mm, c.packing_material,
         c.packing_size, c.fg_w, c.fg_h, c.guide_h, c.guide_l});
  }
  struct Maru_Consumables {
    const char* date = Chosen;
    double quantity = 1, m8 = 4, inch = 6, clips = 2, hex = 2, screws = 8, tape = 12.5, corners = 4, rivets = 8;
    double fg_w = 0, fg_h = 0, band = 0;
  };
  void Maru(const Maru_Consumables& c) {
    const double id = Round({.date = c.date, .quantity = c.quantity});
    Data_Con.Execute(
        "INSERT INTO Data_丸副_消耗品関連 (入力ID, 数量, M8ﾎﾞﾙﾄﾅｯﾄ合計数, [3/8ﾎﾞﾙﾄﾅｯﾄ合計数], ｸﾘｯﾌﾟ合計数, ﾍｸｽ合計数, "
        "ﾋﾞｽ合計数, ﾃｰﾌﾟ合計数, 共板ｺｰﾅｰ合計数, ﾘﾍﾞｯﾄ合計数, [共板FG（W)], [共板FG（H)], ﾌﾚｷﾊﾞﾝﾄﾞ) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, c.quantity, c.m8, c.inch, c.clips, c.hex, c.screws, c.tape, c.corners, c.rivets, c.fg_w, c.fg_h, c.band});
  }
  // The report workbook and template opened as a run opens them, the square consumables sheet prepared.
  void Tick_Nothing_And_Prepare() {
    Report_TemplateBook = sheet::Workbook::Open(Report_Template());
    Report_Book = sheet::Workbook::Create();
    Report_TemplateSheet = Report_TemplateBook->Find("消耗品ﾘｽﾄ");
    Report_CopyRows(0, 0, 1, 45, "消耗品ﾘｽﾄ");
  }
  std::string At(std::map<std::string, std::string>& v, const char* sheet, const std::string& cell,
                 const char* what = "value") {
    return v[std::string(sheet) + "!" + cell + "." + what];
  }
};

// With the totals and flanges of the chosen dates: headings on 6 and 12, bolts 7, nuts 8, clips 9,
// hex 10, corners 14, rivets 16, the first flange 18; a flange size counts only its chosen items.
TEST_F(ShoumouListsTest, TheSquareListPlacesItsBlocksAndCountsTheChosenDatesOnly) {
  Kaku({.fg_w = 500, .fg_h = 300, .guide_h = 0, .guide_l = 900});
  Kaku({.quantity = 2, .bolts = 16, .fg_w = 500, .fg_h = 300});
  Kaku({.date = Other, .quantity = 5, .bolts = 40, .fg_w = 500, .fg_h = 300});
  Kaku({.date = Other, .fg_w = 400, .fg_h = 200});  // a size of a date not chosen: no line
  Choose();
  auto v = Run({8});
  const char* s = "消耗品ﾘｽﾄ";
  const struct {
    const char* cell;
    const char* value;
  } cells[] = {
      {"A6", "取　付　消　耗　品"}, {"A7", "  ﾎﾞﾙﾄ"}, {"B7", "ﾕﾆｸﾛ"}, {"C7", "M8"}, {"D7", "×"}, {"E7", "20"},
      {"F7", "24"}, {"A8", "  ﾅｯﾄ"}, {"C8", "M8"}, {"F8", "24"}, {"A9", "  ｸﾘｯﾌﾟ"}, {"F9", "8"},
      {"A10", "  ﾍｸｽ"}, {"F10", "4"}, {"A11", ""}, {"A12", "製　作　消　耗　品"}, {"A13", ""},
      {"A14", "  共板ｺｰﾅｰ"}, {"F14", "8"}, {"A16", "  ﾘﾍﾞｯﾄ"}, {"F16", "32"}, {"A18", "  共板FG"},
      {"C18", "500"}, {"D18", "×"}, {"E18", "300"}, {"F18", "3"}, {"A19", ""},
  };
  for (const auto& c : cells) EXPECT_EQ(At(v, s, c.cell), c.value) << c.cell;
  EXPECT_EQ(At(v, s, "F7", "format"), "0 \"個\"");
  EXPECT_EQ(At(v, s, "F18", "format"), "0 \"個\"");
  EXPECT_EQ(At(v, s, "A2"), "東病院");
  EXPECT_EQ(At(v, s, "C3"), "山田");
  EXPECT_EQ(message, "印刷完了");
}

TEST_F(ShoumouListsTest, PackingIsShownInMetresAndGuidesInUnits) {
  Kaku({.bolts = 0, .clips = 3, .packing_mm = 1500, .packing_material = 1, .packing_size = 1, .guide_h = 250,
        .guide_l = 600});
  Choose();
  auto v = Run({8});
  const char* s = "消耗品ﾘｽﾄ";
  // No bolts: rows 7 and 8 empty, clips on 9; packing after the hex row.
  EXPECT_EQ(At(v, s, "A7"), "");
  EXPECT_EQ(At(v, s, "A9"), "  ｸﾘｯﾌﾟ");
  EXPECT_EQ(At(v, s, "A11"), "  ﾊﾟｯｷﾝ");
  EXPECT_EQ(At(v, s, "B11"), "ｽﾎﾟﾝｼﾞ");
  EXPECT_EQ(At(v, s, "C11"), "3");
  EXPECT_EQ(At(v, s, "E11"), "15");
  EXPECT_EQ(At(v, s, "F11"), "1.5");
  EXPECT_EQ(At(v, s, "F11", "format"), "0.00 \"m\"");
  // Fabrication: heading two rows on (14), corners 16, rivets 18, guides 20.
  EXPECT_EQ(At(v, s, "A14"), "製　作　消　耗　品");
  EXPECT_EQ(At(v, s, "A20"), "  ｶﾞｲﾄﾞ");
  EXPECT_EQ(At(v, s, "C20"), "250");
  EXPECT_EQ(At(v, s, "E20"), "600");
  EXPECT_EQ(At(v, s, "F20", "format"), "0 \"台\"");

  // As a person sees it: 1.50 m, 1 台.
  const fs::path work = home / "lo";
  fs::create_directories(work);
  const auto csv = sheet::testing::CsvOf(Book(), work);
  ASSERT_TRUE(csv.count(s));
  EXPECT_EQ(sheet::testing::CsvCell(csv.at(s), 11, 6), "1.50 m");
  EXPECT_EQ(sheet::testing::CsvCell(csv.at(s), 20, 6), "1 台");
}

// The packing block alone: heading 6, row 7 empty, the first packing line on 8, no fabrication heading.
TEST_F(ShoumouListsTest, PackingAloneStartsOnRow8) {
  Tick_Nothing_And_Prepare();
  Shoumou_Kaku_Sets sets;
  sets.packing = {{"ｽﾎﾟﾝｼﾞ", "3×15", 1500}, {"ｽﾎﾟﾝｼﾞ", "5", 0}, {"ｺﾞﾑ", "5", 2000}};
  Shoumou_Kaku_Write("ﾕﾆｸﾛ", sets);
  sheet::Worksheet& s = *Report_Sheet;
  EXPECT_EQ(s.Text("A6"), "取　付　消　耗　品");
  EXPECT_EQ(s.Text("A7"), "");
  EXPECT_EQ(s.Text("A8"), "  ﾊﾟｯｷﾝ");
  EXPECT_EQ(s.Number("F8"), 1.5);
  EXPECT_EQ(s.Text("B9"), "ｺﾞﾑ");  // the size of no length takes no line
  EXPECT_EQ(s.Text("E9"), "5");     // a size text shorter than two characters goes whole into E
  EXPECT_EQ(s.Number("F9"), 2);
  EXPECT_EQ(s.Text("A10"), "");
  EXPECT_EQ(s.Text("A11"), "");
}

TEST_F(ShoumouListsTest, WithoutAConsumableMaterialTheListEndsBeforeItsSheet) {
  Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 消耗品材質ID = 9");
  Kaku({});
  Choose();
  auto v = Run({8, 9});
  EXPECT_EQ(v["sheets"], "Sheet1");
  EXPECT_EQ(message, "データに異常があるため正常に出力されないものがあります。");
}

// The round list: M8 and 3/8 bolts, nuts, clips, hex, screws, tape, corners, rivets, then flanges and
// bands; a zero count takes no row.
TEST_F(ShoumouListsTest, TheRoundListPlacesItsLinesAndClosesUpZeroCounts) {
  Maru({.fg_w = 300, .fg_h = 300, .band = 150});
  Maru({.date = Other, .fg_w = 300, .fg_h = 300, .band = 150});
  Choose();
  auto v = Run({9});
  const char* s = "消耗品ﾘｽﾄ(丸副資材)";
  const struct {
    const char* cell;
    const char* value;
  } cells[] = {
      {"A6", "取　付　消　耗　品"}, {"C7", "M8"}, {"E7", "20"}, {"F7", "4"}, {"C8", "3/8"}, {"E8", "32"},
      {"F8", "6"}, {"A9", ""}, {"A10", "  ﾅｯﾄ"}, {"C10", "M8"}, {"C11", "3/8"}, {"A13", "  ｸﾘｯﾌﾟ"},
      {"A15", "  ﾍｸｽ"}, {"A17", "  ﾜﾝﾀｯﾁﾋﾞｽ"}, {"A19", "  ﾃｰﾌﾟ"}, {"B19", ""}, {"F19", "12.5"},
      {"A21", "  共板ｺｰﾅｰ"}, {"A23", "  ﾘﾍﾞｯﾄ"}, {"A25", "  共板FG"}, {"F25", "1"}, {"A27", "  ﾌﾚｷﾊﾞﾝﾄﾞ"},
      {"C27", "150φ"}, {"F27", "1"},
  };
  for (const auto& c : cells) EXPECT_EQ(At(v, s, c.cell), c.value) << c.cell;
  EXPECT_EQ(At(v, s, "C8", "quote"), "1");
  EXPECT_EQ(At(v, s, "F19", "format"), "0.00 \"m\"");
}

TEST_F(ShoumouListsTest, OnlyInchBoltsCloseUpOnTheRoundList) {
  Maru({.m8 = 0});
  Choose();
  auto v = Run({9});
  const char* s = "消耗品ﾘｽﾄ(丸副資材)";
  EXPECT_EQ(At(v, s, "C7"), "3/8");
  EXPECT_EQ(At(v, s, "A8"), "");
  EXPECT_EQ(At(v, s, "C9"), "3/8");
  EXPECT_EQ(At(v, s, "A9"), "  ﾅｯﾄ");
}

}  // namespace
}  // namespace mrx6
