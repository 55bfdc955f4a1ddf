// The rows an imported member leaves in the job beside its size, opening and header rows: its ends, its
// top/bottom settings, its development margins, its flange frames, its consumables and its sheet area,
// each compared with what the shop's masters give for the member by hand.
#include <gtest/gtest.h>

#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/cadlink_import_fixture.h"

namespace mrx6 {
namespace {

using Values = std::vector<db::Value>;

class CADLinkTablesTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    // The shop's angle classes: ends up to 450 take L-25 (list entry 1), larger ones L-30 (entry 2); its
    // flange gasket is ｽﾎﾟﾝｼﾞ 3t (entries 1 and 1), beside the common-plate gasket ｽﾎﾟﾝｼﾞ 5t.
    Exec("UPDATE 仕様_ｱﾝｸﾞﾙ設定 SET [サイズ区分 1] = 450, [サイズ区分 2] = 900, [サイズ区分 3] = 1500, "
         "[サイズ区分 4] = 2000, [サイズ区分 5] = 3000, [ｱﾝｸﾞﾙ区分 1] = 1, [ｱﾝｸﾞﾙ区分 2] = 2, [ｱﾝｸﾞﾙ区分 3] = 2, "
         "[ｱﾝｸﾞﾙ区分 4] = 2, [ｱﾝｸﾞﾙ区分 5] = 2 WHERE rowid = 1");
    Exec("UPDATE 仕様_ﾊﾟｯｷﾝ設定 SET [FG　材質] = 1, [FG　ｻｲｽﾞ1] = 1 WHERE ID = 1");
    Spec_LoadAll();
    New_Job();
    CADLink_Soft = "CADEWA";
    CADLink_Settings.CAD設定1 = 1;  // 共板 ends without ears
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    Import({
        // 1: straight duct, 共板 both ends, 400 x 300 x 1000, two of them.
        {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 1}, {"Num", 2}, {"WA", 400}, {"HA", 300},
         {"WB", 400}, {"HB", 300}, {"La", 1000}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4},
         {"Board_Thickness", 0.8}},
        // 2: straight duct, FG both ends, 500 x 300 x 1000.
        {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 2}, {"WA", 500}, {"HA", 300}, {"WB", 500},
         {"HB", 300}, {"La", 1000}, {"Windward_Shape_Fg1", 1}, {"Windward_Shape_Fg2", 1}, {"Board_Thickness", 0.8}},
        // 3: hopper 500 x 300 to 300 x 250, 共板 both ends, offset kind 1, the top rising 30 (rise kind 1,
        // size -30).
        {{"Buzai_Code", 30002}, {"Keitou_Name", "H"}, {"Keitou_No", 1}, {"WA", 500}, {"HA", 300}, {"WB", 300},
         {"HB", 250}, {"La", 600}, {"Buzai_Fure_Fg1", 1}, {"Buzai_Agari_Fg1", 1}, {"Buzai_Agari_Size1", -30},
         {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}, {"Board_Thickness", 0.8}},
        // 4: the same hopper with FG ends, offset kind 2, the bottom rising 20 (rise kind 2, size 20).
        {{"Buzai_Code", 30003}, {"Keitou_Name", "H"}, {"Keitou_No", 2}, {"WA", 500}, {"HA", 300}, {"WB", 300},
         {"HB", 250}, {"La", 600}, {"Buzai_Fure_Fg1", 2}, {"Buzai_Agari_Fg1", 2}, {"Buzai_Agari_Size1", 20},
         {"Windward_Shape_Fg1", 1}, {"Windward_Shape_Fg2", 1}, {"Board_Thickness", 0.8}},
    });
    for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 4);
    for (const auto& r : Rows_Of("SELECT 入力ＩＤ FROM Data_角_単体設定 ORDER BY 入力ＩＤ")) ids.push_back(r[0]);
  }

  // The rows of one table for the four members in the order imported (keyed by the member's 入力ＩＤ).
  std::vector<Values> Table(const std::string& columns, const std::string& table, const char* key = "入力ＩＤ") {
    std::vector<Values> out;
    for (const db::Value& id : ids) {
      const auto rows = Rows_Of("SELECT " + columns + " FROM " + table + " WHERE " + key + " = " +
                                std::to_string(id.AsInt32()) + " ORDER BY rowid");
      out.push_back(rows.empty() ? Values{} : rows[0]);
    }
    return out;
  }

  Values ids;
};

// The joint methods and flange steel of each end: 共板 is 工法 1 and FG 工法 2 in the shipped joint table;
// the shop's angle classes make an end of 500 (over 450) L-30 (steel id 2) and one of 300 L-25 (id 1), in
// the job's angle material SS (id 1). A 共板 end has no steel. Ends 3 and 4 of these two-ended items are 0.
TEST_F(CADLinkTablesTest, EndRows) {
  const auto rows = Table("[1工法ID], [1鋼材ｻｲｽﾞID], [1鋼材材質ID], [1閉止板], [2工法ID], [2鋼材ｻｲｽﾞID], "
                          "[2鋼材材質ID], [2閉止板], [3工法ID], [3鋼材ｻｲｽﾞID], [3鋼材材質ID], [3閉止板], [4工法ID], "
                          "[4鋼材ｻｲｽﾞID], [4鋼材材質ID], [4閉止板]",
                          "Data_角_接続口");
  EXPECT_EQ(rows[0], (Values{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rows[1], (Values{2, 2, 1, 0, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rows[2], (Values{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The hopper's end 2 is 300 x 250: L-25.
  EXPECT_EQ(rows[3], (Values{2, 2, 1, 0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The top/bottom row: the straight ducts have none (settings 0, offsets 0). The hoppers' rises, with the
// heights a = HA = 300 and b = HB = 250 and the setting of end 2 against end 1:
// - rise kind 1, size -30: ends 天上り (天地ＩＤ 6) and 天下り (7), each 30; end 2's 天下り gives
//   T = -v = -30 and B = a - b - v = 300 - 250 - 30 = 20 for end 1.
// - rise kind 2, size 20: ends 地下り (5) and 地上り (4), each 20; 地上り gives T = b - a + v =
//   250 - 300 + 20 = -30 and B = v = 20 for end 1.
// Ends 3 and 4 and the offsets of ends 2 to 4 stay 0.
TEST_F(CADLinkTablesTest, TopAndBottomRows) {
  const auto rows = Table("[天平地平（W1)], [天平地平（W1)ｻｲｽﾞ], [天平地平（W2)], [天平地平（W2)ｻｲｽﾞ], [天平地平（W3)], "
                          "[天平地平（W3)ｻｲｽﾞ], [天平地平（W4)], [天平地平（W4)ｻｲｽﾞ], [天板UP（1）], [天板UP（2）], "
                          "[天板UP（3）], [地板UP（1）], [地板UP（2）], [地板UP（3）], [天板UP（4）], [地板UP（4）]",
                          "Data_角_天平地平");
  const Values flat{0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(rows[0], flat);
  EXPECT_EQ(rows[1], flat);
  EXPECT_EQ(rows[2], (Values{6, 30.0, 7, 30.0, 0, 0.0, 0, 0.0, -30.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(rows[3], (Values{5, 20.0, 4, 20.0, 0, 0.0, 0, 0.0, -30.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0, 0.0}));
}

// The flange frames of the FG straight duct, one per end: 補強ID 1 (FG), L-30 (steel id 2, 幅 30, 1.36
// kg/m) in SS, W 500, H 300; a full frame is 2 x (0.5 + 0.3 + 2 x 0.030) = 1.72 m, 1.72 x 1.36 = 2.3392 kg.
// An unsloped duct has no slope direction (the entry form's 9), so neither frame has a side: 向き なし (0).
// 共板 ducts and sizes below the shop's 750 of horizontal reinforcement have no steel at all.
TEST_F(CADLinkTablesTest, FlangeFrameRows) {
  const auto frames = Rows_Of("SELECT 補強ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, Wｻｲｽﾞ, Ｈｻｲｽﾞ, Lｻｲｽﾞ, 向きID, 枚数, 重量 FROM "
                              "Data_角_補強 WHERE 入力ＩＤ = " + std::to_string(ids[1].AsInt32()) + " ORDER BY rowid");
  ASSERT_EQ(frames.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("end " + std::to_string(i + 1));
    EXPECT_EQ(Values(frames[i].begin(), frames[i].begin() + 8), (Values{1, 2, 1, 500.0, 300.0, 0.0, 0, 1.0}));
    EXPECT_NEAR(frames[i][8].AsDouble(), 2.3392, 1e-9);
  }
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_補強 WHERE 入力ＩＤ = ?", {ids[0]}).AsInt32(), 0);
}

// Consumables by the shop's size tables (bolts and nuts S/50, clips S/100, rivets S/25 per side, each side
// rounded up to 50): a straight duct's end 2 takes end 1's sizes, a hopper's its own (300 x 250).
// - 1 (共板, 400 x 300, 2 of them): bolts 4 (end 1 only), clips (4 + 3) x 2 ends = 14, corners 4 x 2 = 8,
//   gasket 2 x (400 + 300) = 1400 of the 共板 gasket ｽﾎﾟﾝｼﾞ (id 1) 5t (id 2); totals doubled.
// - 2 (FG, 500 x 300): bolts 10 + 6 = 16, rivets (20 + 12) x 2 ends = 64, gasket 1600 of ｽﾎﾟﾝｼﾞ 3t (1, 1).
// - 3 (共板 hopper): bolts 4, clips (5 + 3) + (3 + 2.5) = 13.5, corners 8, gasket 2 x (500 + 300) = 1600.
// - 4 (FG hopper): bolts 16, rivets (20 + 12) + (12 + 10) = 54, gasket 1600.
TEST_F(CADLinkTablesTest, ConsumablesRows) {
  const auto rows = Table("数量, ﾎﾞﾙﾄﾅｯﾄ, ﾎﾞﾙﾄﾅｯﾄ合計数, ｸﾘｯﾌﾟ, ｸﾘｯﾌﾟ合計数, ﾊﾟｯｷﾝ, ﾊﾟｯｷﾝ合計数, ﾊﾟｯｷﾝ材質ID, "
                          "ﾊﾟｯｷﾝｻｲｽﾞID, ﾍｸｽ, ﾍｸｽ合計数, 共板ｺｰﾅｰ, 共板ｺｰﾅｰ合計数, ﾘﾍﾞｯﾄ, ﾘﾍﾞｯﾄ合計数, [共板FG（W)], "
                          "[共板FG（H)], [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)]",
                          "Data_角_消耗品関連", "入力ID");
  EXPECT_EQ(rows[0], (Values{2.0, 4.0, 8.0, 14.0, 28.0, 1400.0, 2800.0, 1, 2, 0.0, 0.0, 8, 16.0, 0.0, 0.0, 0.0, 0.0,
                             0.0, 0.0}));
  EXPECT_EQ(rows[1], (Values{1.0, 16.0, 16.0, 0.0, 0.0, 1600.0, 1600.0, 1, 1, 0.0, 0.0, 0, 0.0, 64.0, 64.0, 0.0, 0.0,
                             0.0, 0.0}));
  EXPECT_EQ(rows[2], (Values{1.0, 4.0, 4.0, 13.5, 13.5, 1600.0, 1600.0, 1, 2, 0.0, 0.0, 8, 8.0, 0.0, 0.0, 0.0, 0.0,
                             0.0, 0.0}));
  EXPECT_EQ(rows[3], (Values{1.0, 16.0, 16.0, 0.0, 0.0, 1600.0, 1600.0, 1, 1, 0.0, 0.0, 0, 0.0, 54.0, 54.0, 0.0, 0.0,
                             0.0, 0.0}));
}

// The sheet area of a straight duct is its girth times its length with the shipped coefficient 1:
// 2 x (400 + 300) x 1000 = 1.40 ㎡ and 2 x (500 + 300) x 1000 = 1.60 ㎡.
TEST_F(CADLinkTablesTest, AreaRows) {
  const auto rows = Table("㎡数", "Data_角_㎡数");
  EXPECT_EQ(rows[0], (Values{1.4}));
  EXPECT_EQ(rows[1], (Values{1.6}));
}

// The development margins of the ends, as the shop's joint-size tables of the plate class 亜鉛鉄板 give
// them for 0.8 (column 08t): a 共板 end takes rows 1 and 2 of the joint-kind table (kind 1), an FG end on
// L-30 rows 1 and 2 of the angle table (kind 1) in column 30. A straight duct has no straight lengths.
TEST_F(CADLinkTablesTest, DevelopmentMarginRows) {
  const auto nth = [](const char* table, const char* column, int row) {
    return Tenkai_Con.Scalar(std::string("SELECT [") + column + "] FROM [" + table + "] ORDER BY rowid LIMIT 1 OFFSET " +
                             std::to_string(row - 1));
  };
  const db::Value tfd = nth("ｼﾛ_接合種類別設定_亜鉛鉄板", "08t", 1), tfd_back = nth("ｼﾛ_接合種類別設定_亜鉛鉄板", "08t", 2);
  const db::Value fg = nth("ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "30", 1), fg_back = nth("ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "30", 2);
  ASSERT_GT(tfd.AsDouble(), 0);
  ASSERT_GT(fg.AsDouble(), 0);
  const auto rows = Table("FGｼﾛ_W1, FGｼﾛ_W2, FG返しｼﾛ_W1, FG返しｼﾛ_W2, 直寸法_W1, 直寸法_W2", "Data_角_展開設定", "入力ID");
  EXPECT_EQ(rows[0], (Values{tfd, tfd, tfd_back, tfd_back, 0.0, 0.0}));
  EXPECT_EQ(rows[1], (Values{fg, fg, fg_back, fg_back, 0.0, 0.0}));
}

// The box, the chamber and the closing plates, as a shop imports them under either closing-plate setting.
class CADLinkPlateTablesTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
    CADLink_Soft = "CADEWA";
    CADLink_Settings.CAD設定1 = 1;
  }
  static db::Value Area_Of(const db::Value& id) {
    return Data_Con.Scalar("SELECT ㎡数 FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {id});
  }
  static Values End_Row(const db::Value& id) {
    const auto rows = Rows_Of("SELECT [1工法ID], [1閉止板], [2工法ID], [2閉止板], [3工法ID], [4工法ID] FROM Data_角_接続口 "
                              "WHERE 入力ＩＤ = " + std::to_string(id.AsInt32()));
    return rows.empty() ? Values{} : rows[0];
  }
};

// - The box (the CAD's WA is its length): 6面ﾎﾞｯｸｽ W1 600, H1 400, L1 800 has no connection ends (no joint, no
//   consumables) and the area 2 x 600 x 800 + 2 x (600 + 800) x 400 = 2,080,000 mm², 2.08 ㎡.
// - The chamber 600 x 400 x 900 with 共板 ends, both closed: 工法 1 and 閉止板 1 at ends 1 and 2; its area is
//   2 x (600 + 400) x 900 = 1.80 ㎡ plus 600 x 400 = 0.24 ㎡ for each closed end, 2.28 ㎡; its two end plates are
//   items of their own, related to it, with no joints at all.
// - The closing plate 400 x 300 (閉止板種類 1): 閉止板共板, area 0.12 ㎡; under 閉止板種類 2 the cut plate 切板_角角
//   428 x 328 = 140,384 mm², shown and stored as 0.14 ㎡.
// None of them has a top/bottom setting.
TEST_F(CADLinkPlateTablesTest, BoxChamberAndClosingPlates) {
  CADLink_Settings.閉止板種類 = 1;
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({
      {{"Buzai_Code", 70002}, {"Keitou_Name", "B"}, {"Keitou_No", 1}, {"WA", 800}, {"HA", 400}, {"La", 600},
       {"Board_Thickness", 0.8}},
      {{"Buzai_Code", 70003}, {"Keitou_Name", "C"}, {"Keitou_No", 1}, {"WA", 600}, {"HA", 400}, {"La", 900},
       {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}, {"Board_Thickness", 0.8}},
      {{"Buzai_Code", 71001}, {"Keitou_Name", "P"}, {"Keitou_No", 1}, {"WA", 400}, {"HA", 300},
       {"Windward_Shape_Fg1", 4}, {"Board_Thickness", 0.8}},
  });
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;
  CADLink_Settings.閉止板種類 = 2;
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  Import({{{"Buzai_Code", 71001}, {"Keitou_Name", "P"}, {"Keitou_No", 2}, {"WA", 400}, {"HA", 300},
           {"Windward_Shape_Fg1", 4}, {"Board_Thickness", 0.8}}});
  for (const auto& e : CADLink_ErrList) ADD_FAILURE() << e;

  const auto items = Rows_Of("SELECT 入力ＩＤ, 単品番号1, 単品番号2, 関連No FROM Data_角_単体設定 ORDER BY 入力ＩＤ");
  ASSERT_EQ(items.size(), 6u);  // box, chamber, its two plates, plate, cut plate
  db::Value box, chamber, plate, cut;
  std::vector<db::Value> chamber_plates;
  for (const auto& r : items) {
    const std::string name = r[1].AsString() + r[2].AsString();
    if (!r[3].IsNull() && r[3].AsInt32() > 0) chamber_plates.push_back(r[0]);
    else if (name == "B1") box = r[0];
    else if (name == "C1") chamber = r[0];
    else if (name == "P1") plate = r[0];
    else if (name == "P2") cut = r[0];
  }
  ASSERT_EQ(chamber_plates.size(), 2u);
  ASSERT_FALSE(box.IsNull() || chamber.IsNull() || plate.IsNull() || cut.IsNull());

  EXPECT_EQ(End_Row(box), (Values{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(End_Row(chamber), (Values{1, 1, 1, 1, 0, 0}));
  for (const db::Value& id : chamber_plates) EXPECT_EQ(End_Row(id), (Values{0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(Area_Of(box), 2.08);
  EXPECT_EQ(Area_Of(chamber), 2.28);
  EXPECT_EQ(Area_Of(plate), 0.12);
  EXPECT_EQ(Area_Of(cut), 0.14);

  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_消耗品関連 WHERE 入力ID = ?", {box}).AsInt32(), 0);
  for (const db::Value& id : chamber_plates)
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_消耗品関連 WHERE 入力ID = ?", {id}).AsInt32(), 0);
  for (const db::Value& id : {box, chamber, plate, cut}) {
    const auto tenchi = Rows_Of("SELECT [天平地平（W1)], [天平地平（W2)], [天板UP（1）], [地板UP（1）] FROM Data_角_天平地平 "
                                "WHERE 入力ＩＤ = " + std::to_string(id.AsInt32()));
    ASSERT_EQ(tenchi.size(), 1u);
    EXPECT_EQ(tenchi[0], (Values{0, 0, 0.0, 0.0}));
  }
}

}  // namespace
}  // namespace mrx6
