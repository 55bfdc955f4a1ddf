// The CAD-link branches in the program as it starts: two-way, three-way, tee and cross members read into
// LINKBUZAI, transferred through the list window, converted, filled into the hidden entry form with the
// branch checks running and registered; the stored sizes of each item, and a sketch of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_import_fixture.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Link_Row;

class CADLinkBranchTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
  }
  // The members transferred with the program's own filling, a sketch of each registered one written.
  void Import_With_Sketches(const std::vector<Link_Row>& rows, const std::string& name) {
    const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
    const std::string dir = out && *out ? out : ".";
    CADLink_Fill = [&, real = CADLink_Fill] {
      const int before = Items();
      real();
      if (Items() > before && Input_F.IsLoaded())
        vb::WritePng(Input_F->Pic1, dir + "/cadlink_" + name + "_" + std::to_string(++sketches) + ".png");
    };
    Import(rows);
  }
  static int Items() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }
  static std::vector<std::vector<db::Value>> Sizes(const char* columns) {
    return Rows_Of(std::string("SELECT ") + columns + " FROM Data_角_ｻｲｽﾞ ORDER BY 入力ＩＤ");
  }
  int sketches = 0;
};

Link_Row Member(double code, int number, const Link_Row& sizes) {
  Link_Row r{{"Buzai_Code", code}, {"Keitou_Name", "SA"}, {"Keitou_No", number}, {"Windward_Shape_Fg1", 4},
             {"Windward_Shape_Fg2", 4}, {"Windward_Shape_Fg3", 4}, {"Windward_Shape_Fg4", 4}, {"Board_Thickness", 0.8}};
  r.insert(r.end(), sizes.begin(), sizes.end());
  return r;
}

// The stored sizes, in this order.
constexpr const char* kColumns = "W1, H1, W2, H2, W3, H3, W4, H4, F1, F2, F3, F4, L1, L2, L3, L4, R1, R2, R3, R4, S1, "
                                 "S2, S3, C1, C2, C3, C4, Sita1, Sita2";
enum Column { cW1, cH1, cW2, cH2, cW3, cH3, cW4, cH4, cF1, cF2, cF3, cF4, cL1, cL2, cL3, cL4, cR1, cR2, cR3, cR4,
              cS1, cS2, cS3, cC1, cC2, cC3, cC4, cSita1, cSita2 };

void Expect_Columns(const std::vector<db::Value>& row, std::initializer_list<std::pair<Column, double>> expected) {
  for (const auto& [column, value] : expected) EXPECT_EQ(row.at(column).AsDouble(), value) << "column " << column;
}

TEST_F(CADLinkBranchTest, BranchesTeesAndCrossesAreRegistered) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import_With_Sketches(
      {
          Member(50012, 1, {{"WA", 1000}, {"HA", 400}, {"SB", 400}, {"WB", 500}, {"HB", 400}, {"WC", 400}, {"HC", 400},
                            {"x1", 300}, {"y1", 600}, {"La", 2000}, {"Buzai_Fure_Fg2", 3}}),
          Member(50002, 2, {{"WA", 1000}, {"HA", 400}, {"SB", 400}, {"WB", 300}, {"HB", 400}, {"WC", 500}, {"HC", 400},
                            {"x2", 250}, {"y2", 600}}),
          Member(40001, 3, {{"WA", 1200}, {"HA", 400}, {"SD", 400}, {"SB", 300}, {"WB", 400}, {"HB", 400}, {"WC", 900},
                            {"HC", 400}, {"WD", 300}, {"HD", 400}, {"x2", 300}, {"y2", 500}, {"x1", 300}, {"y1", 500},
                            {"Sa", 300}, {"Ta", 120}, {"La", 1000}}),
          Member(50302, 4, {{"WA", 600}, {"HA", 300}, {"WB", 600}, {"WC", 250}, {"La", 300}, {"Lb", 400}, {"NA", 150},
                            {"Ri", 100}}),
          Member(111003, 5, {{"WA", 600}, {"HA", 300}, {"WB", 600}, {"WC", 350}, {"La", 300}, {"Lb", 300},
                             {"Lc", 600}, {"Ld", 1500}, {"Ri", 150}, {"Ro", 200}}),
      },
      "branch");
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  ASSERT_EQ(Items(), 5);
  ASSERT_EQ(CADLink_CheckList.size(), 5u);
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "２又_R-S");
  EXPECT_EQ(CADLink_CheckList[1].Texts[2], "２又_R-R");
  EXPECT_EQ(CADLink_CheckList[2].Texts[2], "３又");
  const auto rows = Sizes(kColumns);
  ASSERT_EQ(rows.size(), 5u);

  // R-S: SB 400 feeds the straight outlet (S2), 1000 − 400 = 600 the curved one (S1). The curved outlet's
  // radius is the largest of min(x1 300, y1 600), min(600, 500) / 2 and 100, so 300, made 250 past 150;
  // its outer radius 500 + 300 = 800. The straight outlet of the centred kind rises WC / 2 = 200, and its
  // straight remainder is La − (x1 + WB + 200) = 2000 − 1000 = 1000, typed into C2.
  Expect_Columns(rows[0], {{cW1, 1000}, {cH1, 400}, {cW2, 500}, {cH2, 400}, {cW3, 400}, {cH3, 400}, {cS1, 600},
                           {cS2, 400}, {cF1, 300}, {cF2, 600}, {cF4, 200}, {cR1, 250}, {cR2, 800}, {cL1, 2000},
                           {cC2, 1000}});

  // R-R: SB 400 and 1000 − 400 = 600; the outlets' widths cross (W2 500, W3 300). Outlet 1: max(min(250,
  // 600), min(400, 500) / 2, 50) = 250, outer 400 + 250 = 650, then 250 − 50 = 200; outlet 2 without
  // offsets: max(0, min(600, 300) / 2, 50) = 150, outer 300 + 150 = 450. The length and corners are not
  // an R-R branch's: cleared.
  Expect_Columns(rows[1], {{cW1, 1000}, {cH1, 400}, {cW2, 500}, {cH2, 400}, {cW3, 300}, {cH3, 400}, {cS1, 400},
                           {cS2, 600}, {cF1, 250}, {cF2, 600}, {cF3, 0}, {cF4, 0}, {cR1, 200}, {cR2, 650},
                           {cR3, 150}, {cR4, 450}, {cL1, 0}, {cC1, 0}, {cC2, 0}, {cC3, 0}, {cC4, 0}});

  // Three-way: SD 400 and SB 300 feed the outlets, 1200 − 700 = 500 the middle. The outlets take the
  // widths of ends D (300) and B (400), the middle that of end C (900). Offsets Ta 120 negated and
  // 900 − 120 − 500 = 280. Outlet 1 (N 400, W 300, legs 300/500): e 300 → 250, the limit 300 + 300 = 600
  // is below 250 + 400, so 600; outlet 2 (N 300, W 400): 250 and 250 + 300 = 550. Both at 90°; the
  // length L2 left 0.
  Expect_Columns(rows[2], {{cW1, 1200}, {cH1, 400}, {cW2, 300}, {cH2, 400}, {cW3, 400}, {cH3, 400}, {cW4, 900},
                           {cH4, 400}, {cS1, 400}, {cS2, 500}, {cS3, 300}, {cF1, -120}, {cF2, 280}, {cL1, 1000},
                           {cL2, 0}, {cR1, 250}, {cR2, 600}, {cR3, 250}, {cR4, 550}, {cC1, 300}, {cC2, 500},
                           {cC3, 300}, {cC4, 500}, {cSita1, 90}, {cSita2, 90}});

  // Tee: its length Lb + La + WC = 400 + 300 + 250 = 950, kept also as the last length; the branch's
  // straight part from the CAD's NA 150.
  Expect_Columns(rows[3], {{cW1, 600}, {cH1, 300}, {cW2, 600}, {cW3, 250}, {cL1, 300}, {cL2, 400}, {cL3, 950},
                           {cL4, 950}, {cR1, 100}, {cC1, 150}});

  // Cross: one body height 300; the second branch's radius from the CAD's Ro 200, no outer radii; the last
  // straight part Ld − Lc − WC = 1500 − 600 − 350 = 550.
  Expect_Columns(rows[4], {{cW1, 600}, {cH1, 300}, {cW2, 600}, {cH2, 300}, {cW3, 350}, {cH3, 300}, {cL1, 300},
                           {cL2, 300}, {cL3, 600}, {cL4, 550}, {cR1, 150}, {cR2, 0}, {cR3, 200}, {cR4, 0}});
  EXPECT_EQ(sketches, 5);  // a sketch of each registered member
}

}  // namespace
}  // namespace mrx6
