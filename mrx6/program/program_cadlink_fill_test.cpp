// Imported members registered as items of the job, in the program as it starts: CAD-link members read
// into LINKBUZAI, listed in the CAD-link list window and transferred with 転送開始, each filled into the
// hidden entry form and registered with 登録; the stored rows of each item.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/cadlink_import_fixture.h"
#include "mrx6/program/program_fixture.h"

namespace mrx6 {
namespace {

using Row = testing::Link_Row;

class CADLinkFillTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
  }

  static int Items() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }
  static std::vector<db::Value> Sizes(const char* columns) {
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT ") + columns + " FROM Data_角_ｻｲｽﾞ ORDER BY 入力ＩＤ");
    std::vector<db::Value> out;
    for (; !rs.Eof(); rs.MoveNext())
      for (int i = 0; i < rs.FieldCount(); ++i) out.push_back(rs[i].Get());
    return out;
  }
};

// An opening of the row: kind, width, height, diameter, face code, X, Y.
Row Opening(int n, int kind, double w, double h, double d, int face, double x, double y) {
  const std::string nn = "0" + std::to_string(n);
  return {{"Open_hole_Info_A" + nn, std::to_string(kind)}, {"Open_hole_Info_B" + nn, w}, {"Open_hole_Info_C" + nn, h},
          {"Open_hole_Info_D" + nn, d}, {"Open_hole_Size_A" + nn, face}, {"Open_hole_Size_B" + nn, x},
          {"Open_hole_Size_C" + nn, y}};
}
Row With(Row row, const Row& more) {
  row.insert(row.end(), more.begin(), more.end());
  return row;
}

TEST_F(CADLinkFillTest, StraightDuctsWithTheirOpenings) {
  CADLink_Soft = "CADEWA";
  const Row duct{{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 1}, {"Num", 2}, {"WA", 400}, {"HA", 300},
                 {"La", 1000}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}, {"Board_Thickness", 0.8}};
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  // File face 5 is face 2 of a straight duct (L x W); file face 0 is face 1.
  Row second = duct;
  second[2].second = 2;
  Import({With(duct, Opening(1, 2, 150, 100, 0, 5, 120.7, 100)), With(second, Opening(1, 1, 0, 0, 125, 0, 300, 150))});
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  ASSERT_EQ(Items(), 2);
  EXPECT_EQ(Sizes("W1, H1, L1"), (std::vector<db::Value>{400.0, 300.0, 1000.0, 400.0, 300.0, 1000.0}));
  const auto holes = Rows_Of("SELECT 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2, Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ FROM Data_角_開口 ORDER BY 入力ＩＤ");
  ASSERT_EQ(holes.size(), 2u);
  // Face 2 is 1000 x 400: X 120 (cut down), X2 1000 - 120; Y 100 and Y2 400 - 100 change places on faces 2 and 3.
  EXPECT_EQ(holes[0], (std::vector<db::Value>{2, 120.0, 300.0, 880.0, 100.0, 150.0, 100.0}));
  // Face 1 keeps them: Y 150, Y2 400 - 150.
  EXPECT_EQ(holes[1], (std::vector<db::Value>{1, 300.0, 150.0, 700.0, 250.0, 125.0, 0.0}));
  ASSERT_EQ(CADLink_CheckList.size(), 2u);
  EXPECT_EQ(CADLink_CheckList[0].Texts[0], "SA");
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "短管");
  EXPECT_EQ(CADLink_CheckList[0].Num, 2);
}

// A 30010 is entered as the straight duct and registered as 定尺.
TEST_F(CADLinkFillTest, AStandardLengthDuct) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({{{"Buzai_Code", 30010}, {"Keitou_Name", "SA"}, {"Keitou_No", 3}, {"WA", 500}, {"HA", 250}, {"La", 1820},
           {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}}});
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  ASSERT_EQ(Items(), 1);
  ASSERT_EQ(CADLink_CheckList.size(), 1u);
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "定尺");
  EXPECT_EQ(Sizes("W1, H1, L1"), (std::vector<db::Value>{500.0, 250.0, 1820.0}));
}

TEST_F(CADLinkFillTest, Hoppers) {
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({
      // The wider outlet, offset 40 at end 1: Ly 40, Lx = |300 - 500| + 40 = 240; 300 + 240 + 40 - 500 = 80 is
      // not 0, so Ly = -40.
      {{"Buzai_Code", 30002}, {"Keitou_Name", "H"}, {"Keitou_No", 1}, {"WA", 300}, {"WB", 500}, {"HA", 250}, {"HB", 250},
       {"La", 600}, {"Buzai_Fure_Size1", 40}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}},
      // Widths equal, heights 300 and 200: turned on its side, WA 300, WB 200, HA = HB = 400, and with the
      // rise kind 1 and no rise size Lx 0, Ly = 300 - 200.
      {{"Buzai_Code", 30002}, {"Keitou_Name", "H"}, {"Keitou_No", 2}, {"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 200},
       {"La", 600}, {"Buzai_Agari_Fg1", 1}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}},
  });
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  ASSERT_EQ(Items(), 2);
  EXPECT_EQ(Sizes("W1, W2, H1, H2, F1, F2, L1"),
            (std::vector<db::Value>{300.0, 500.0, 250.0, 250.0, 240.0, -40.0, 600.0,  //
                                    300.0, 200.0, 400.0, 400.0, 0.0, 100.0, 600.0}));
}

TEST_F(CADLinkFillTest, BoxesChambersAndClosingPlates) {
  CADLink_Soft = "CADEWA";
  CADLink_Settings.閉止板種類 = 1;
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({
      // The six-face box: the CAD's WA is its length, La its width. File faces 2 and 4 are faces 3 and 5.
      With({{"Buzai_Code", 70002}, {"Keitou_Name", "B"}, {"Keitou_No", 1}, {"WA", 800}, {"HA", 400}, {"La", 600}},
           With(Opening(1, 1, 0, 0, 200, 2, 100, 150), Opening(2, 2, 100, 80, 0, 4, 50, 60))),
      {{"Buzai_Code", 70003}, {"Keitou_Name", "C"}, {"Keitou_No", 1}, {"WA", 600}, {"HA", 400}, {"La", 900},
       {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}},
      With({{"Buzai_Code", 71001}, {"Keitou_Name", "P"}, {"Keitou_No", 1}, {"WA", 400}, {"HA", 300},
            {"Windward_Shape_Fg1", 4}},
           Opening(1, 1, 0, 0, 100, 0, 200, 150)),
  });
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  // The chamber is registered with the two closing plates of its ends, related to it.
  ASSERT_EQ(Items(), 5);
  const auto related = Rows_Of("SELECT 単品番号1, 関連No FROM Data_角_単体設定 WHERE 関連No > 0");
  ASSERT_EQ(related.size(), 2u);
  EXPECT_EQ(related[0][0].AsString(), "C");
  ASSERT_EQ(CADLink_CheckList.size(), 3u);
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "6面ﾎﾞｯｸｽ");
  EXPECT_EQ(CADLink_CheckList[1].Texts[2], "ﾁｬﾝﾊﾞｰ");
  EXPECT_EQ(CADLink_CheckList[2].Texts[2], "閉止板共板");  // joint 4 at end 1: the 共板 kind
  // The box 600 x 400 x 800; the chamber and its two end plates as the registration stores them; the plate.
  EXPECT_EQ(Sizes("W1, H1, L1"), (std::vector<db::Value>{600.0, 400.0, 800.0, 600.0, 400.0, 900.0, 600.0, 0.0, 400.0,
                                                         600.0, 0.0, 400.0, 400.0, 300.0, 0.0}));
  const auto holes = Rows_Of("SELECT 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2, Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ FROM Data_角_開口 ORDER BY 入力ＩＤ, 開口面");
  ASSERT_EQ(holes.size(), 3u);
  // Face 3 of the box is L x H = 800 x 400: X and X2 change places (100 and 700).
  EXPECT_EQ(holes[0], (std::vector<db::Value>{3, 700.0, 150.0, 100.0, 250.0, 200.0, 0.0}));
  // Face 5 is W x H = 600 x 400: X and X2 change places (50 and 550).
  EXPECT_EQ(holes[1], (std::vector<db::Value>{5, 550.0, 60.0, 50.0, 340.0, 100.0, 80.0}));
  // The closing plate's face 1 is 400 x 300.
  EXPECT_EQ(holes[2], (std::vector<db::Value>{1, 200.0, 150.0, 200.0, 150.0, 100.0, 0.0}));
}

// A member the entry form's registration refuses (here a chamber without joints, whose joint combos
// stay empty) is listed as not transferred, with the form's message of the empty choices on one line.
TEST_F(CADLinkFillTest, AMemberTheFormRefusesIsListed) {
  Import({{{"Buzai_Code", 70003}, {"Keitou_Name", "C"}, {"Keitou_No", 4}, {"WA", 600}, {"HA", 400}, {"La", 900}}});
  EXPECT_EQ(Items(), 0);
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.Items(),
            std::vector<std::string>{"不可　転送不可 接合工法1 鋼材サイズ1 接合工法2 鋼材サイズ2 "
                                     "以上の項目にエラーがあるため登録・修正できません。  C  4"});
}

// With 閉止板種類 2 the closing plate is made as the cut plate 切板角角, 28 larger each way, its openings
// moved by 14.
TEST_F(CADLinkFillTest, ClosingPlateAsACutPlate) {
  CADLink_Soft = "CADEWA";
  CADLink_Settings.閉止板種類 = 2;
  CADLink_Settings.CAD設定3 = 0;
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({With({{"Buzai_Code", 71001}, {"Keitou_Name", "P"}, {"Keitou_No", 2}, {"WA", 400}, {"HA", 300}},
                Opening(1, 1, 0, 0, 100, 0, 200, 150))});
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  ASSERT_EQ(Items(), 1);
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "切板_角角");
  EXPECT_EQ(Sizes("W1, H1"), (std::vector<db::Value>{428.0, 328.0}));
  const auto holes = Rows_Of("SELECT 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2 FROM Data_角_開口");
  // Face 1 is 428 x 328: X 200 + 14, Y 150 + 14, X2 (428 - 200) - 14, Y2 (328 - 150) - 14.
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0], (std::vector<db::Value>{1, 214.0, 164.0, 214.0, 164.0}));
}

}  // namespace
}  // namespace mrx6
