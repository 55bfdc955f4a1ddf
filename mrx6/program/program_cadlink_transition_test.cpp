// The CAD-link square-to-round pieces, hoppers with side plates and T-pipes in the program as it starts:
// members read into LINKBUZAI, transferred through the list window, converted, filled and registered;
// the stored sizes of each item, a sketch of each, and a T-pipe opening that has no face to go on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_import_fixture.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Link_Row;

class CADLinkTransitionTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
    // A shop that makes square-to-round pieces and wrapped hopper ends has their joints in its master.
    for (const auto& [id, name] : {std::pair{90, "共板FG"}, std::pair{91, "ｸﾞﾙ巻き"}})
      Exec("INSERT INTO Spec_工法 (工法ＩＤ, 工法名) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM Spec_工法 WHERE 工法名 = ?)",
           {id, name, name});
  }
  static int Items() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }
};

Link_Row Member(double code, int number, const Link_Row& sizes) {
  Link_Row r{{"Buzai_Code", code}, {"Keitou_Name", "SA"}, {"Keitou_No", number}, {"Windward_Shape_Fg1", 4},
             {"Windward_Shape_Fg2", 4}, {"Windward_Shape_Fg3", 4}, {"Board_Thickness", 0.8}};
  r.insert(r.end(), sizes.begin(), sizes.end());
  return r;
}

TEST_F(CADLinkTransitionTest, SquareToRoundHopperWithSidePlatesAndTeeAreRegistered) {
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::string dir = out && *out ? out : ".";
  int sketches = 0;
  CADLink_Fill = [&, real = CADLink_Fill] {
    const int before = Items();
    real();
    if (Items() > before && Input_F.IsLoaded())
      vb::WritePng(Input_F->Pic1, dir + "/cadlink_transition_" + std::to_string(++sketches) + ".png");
  };
  Import({
      Member(80001, 1, {{"WA", 400}, {"HA", 300}, {"Db", 300}, {"Nb", 50}, {"La", 400}, {"Buzai_Fure_Fg1", 1},
                        {"Buzai_Fure_Size1", 100}}),
      Member(70001, 2, {{"WA", 400}, {"WB", 350}, {"HA", 300}, {"HB", 300}, {"NA", 100}, {"Lb", 300}, {"Ta", 50}}),
      // A T-pipe with an opening: a T-pipe records no face sizes, so the opening has no place.
      Member(50004, 3, {{"WA", 300}, {"WB", 800}, {"WC", 800}, {"HA", 300}, {"HB", 300}, {"HC", 300}, {"x1", 200},
                        {"y1", -150}, {"x2", 200}, {"y2", 150}, {"Open_hole_Info_A01", "2"}, {"Open_hole_Info_B01", 150},
                        {"Open_hole_Info_C01", 100}, {"Open_hole_Size_A01", 0}, {"Open_hole_Size_B01", 100},
                        {"Open_hole_Size_C01", 100}}),
  });
  EXPECT_EQ(CADLink_ErrList, std::vector<std::string>{"警告　開口転送不可  SA  3"});
  ASSERT_EQ(Items(), 3);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_開口").AsInt32(), 0);
  const auto rows = Rows_Of("SELECT W1, H1, W2, H2, W3, F1, F2, L1, L2, L3, R1, R2, S1, S2, C1 FROM Data_角_ｻｲｽﾞ "
                            "ORDER BY 入力ＩＤ");
  ASSERT_EQ(rows.size(), 3u);
  auto row = [&](std::size_t i) {
    std::vector<double> v;
    for (const db::Value& x : rows[i]) v.push_back(x.AsDouble());
    return v;
  };
  // Square-to-round: the diameter Db 300, the straight part Nb 50 out of the length 400 − 50 = 350; the
  // round end's place across the width (300 − 400) / 2 + (400 / 2 − 100) = 50.
  const std::vector<double> round = row(0);
  EXPECT_EQ(round[0], 400);
  EXPECT_EQ(round[1], 300);
  EXPECT_EQ(round[5], 50);
  EXPECT_EQ(round[7], 350);
  EXPECT_EQ(round[10], 300);
  EXPECT_EQ(round[14], 50);
  // Hopper with side plates: the length NA + Lb = 100 + 300 = 400, the straight part of the narrower end
  // 300, the plate's rise Ta 50.
  const std::vector<double> hopper = row(1);
  EXPECT_EQ(hopper[0], 400);
  EXPECT_EQ(hopper[2], 350);
  EXPECT_EQ(hopper[1], 300);
  EXPECT_EQ(hopper[3], 300);
  EXPECT_EQ(hopper[6], 50);
  EXPECT_EQ(hopper[7], 400);
  EXPECT_EQ(hopper[13], 300);
  // T-pipe: the run 800 wide, the branch 300; the straight lengths |y1| 150 and y2 150, the whole length
  // 150 + 150 + 300 = 600; its radii the smaller of each offset and straight length, 150 and 150; every end
  // the run's height 300.
  EXPECT_EQ(row(2), (std::vector<double>{800, 300, 800, 300, 300, 200, 200, 150, 150, 600, 150, 150, 0, 0, 0}));
  EXPECT_EQ(sketches, 3);  // a sketch of each registered member
}

}  // namespace
}  // namespace mrx6
