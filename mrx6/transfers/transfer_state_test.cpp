/*
 * Checks which items the three transfer queries select and which thickness conditions are
 * accepted. The fixture supplies a job with material 1 and condition "<=5", and its helpers create
 * items that match this group, so each test changes just the column it is about.
 */
#include "mrx6/transfers/transfer_state.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfers_fixture.h"

namespace mrx6::mrx4 {
namespace {

using TransferStateTest = testing::TransfersTest;

// Starts with MoveFirst, so it does not depend on the cursor, but it leaves the set at its end.
std::vector<double> Ids(db::Recordset& rs, const char* key) {
  std::vector<double> ids;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids.push_back(rs[key].AsDouble());
  return ids;
}

TEST_F(TransferStateTest, TheItemSetsHoldTheGroupsUntransferredItemsInIdOrder) {
  // Square gives material 1 and thickness id 2, so these items all qualify until the updates below
  // each break one condition.
  const double thin = Square("短管"), other_material = Square("短管"), thick = Square("短管"), done = Square("短管");
  const double undeveloped = Square("ｴﾙﾎﾞ"), thin2 = Square("6面ﾎﾞｯｸｽ");
  Set("Data_角_単体設定", "ﾀﾞｸﾄ材質ＩＤ", 2, other_material);
  Set("Data_角_単体設定", "板厚ＩＤ1", 6, thick);
  Set("Data_角_単体設定", "板厚ＩＤ1", 5, thin2);  // the bound itself
  Set("Data_角_単体設定", "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", true, done);
  // Has to follow the Square calls, because Square sets 展開ﾌﾗｸﾞ back to -1 for its shape.
  Data_Con.Execute("UPDATE [Spec_形状名（角）] SET 展開ﾌﾗｸﾞ = 0 WHERE 形状名 = 'ｴﾙﾎﾞ'");
  for (double id : {thin, undeveloped, thick}) Opening(id, 1, 0, 0, 0, 0);
  // Round gives thickness id 3 and the plasma setting; the updates below push one item over the
  // bound and switch the other off.
  const double r1 = Round("丸_ｴﾙﾎﾞ"), r_thick = Round("丸_S"), r_off = Round("丸_T");
  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET 鉄板寸度 = 6 WHERE 丸副入力ID = ?", {r_thick});
  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ = 0 WHERE 丸副入力ID = ?", {r_off});

  Tensou_Sets_Open();
  // Of six items two remain: the others fail on material, thickness, the transferred flag or the
  // undeveloped shape.
  EXPECT_EQ(Ids(Tensou_Kaku_Rs, "入力ＩＤ"), (std::vector<double>{thin, thin2}));
  // Openings take no 展開ﾌﾗｸﾞ condition: the undeveloped elbow's row is there, the thick item's is not.
  EXPECT_EQ(Ids(Tensou_Kaikou_Rs, "入力ＩＤ"), (std::vector<double>{thin, undeveloped}));
  EXPECT_EQ(Ids(Tensou_Maru_Rs, "丸副入力ID"), (std::vector<double>{r1}));

  // With the bound 6 the item of thickness id 6 qualifies and thin2 with 5 does not. The sets are
  // still open here, so this also covers replacing them.
  Tensou_Ita_Jouken = ">=6";
  Tensou_Sets_Open();
  EXPECT_EQ(Ids(Tensou_Kaku_Rs, "入力ＩＤ"), (std::vector<double>{thick}));
  EXPECT_EQ(Ids(Tensou_Maru_Rs, "丸副入力ID"), (std::vector<double>{r_thick}));

  // The columns lead in their order (named as their tables spell them), and the joined tables are there.
  const char* lead[] = {"ﾃﾞｰﾀＩＤ", "入力ＩＤ", "現場名", "系統ID", "板厚ＩＤ1", "板厚ＩＤ2", "板厚ＩＤ3", "単品番号1", "単品番号2", "形状名"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Tensou_Kaku_Rs.Fields(i).Name(), std::string(lead[i])) << i;
  // Ids left the cursor past the last row, so it must go back before a field is read.
  Tensou_Kaku_Rs.MoveFirst();
  EXPECT_EQ(Tensou_Kaku_Rs["現場名"].AsString(), "東京ビル");
  for (const char* c : {"1工法ID", "4鋼材ｻｲｽﾞID", "天板UP(1)", "地板UP（1）", "R1", "Sita2", "仕様ID", "分割鋼材ｻｲｽﾞ3"})
    EXPECT_TRUE(Tensou_Kaku_Rs.HasField(c)) << c;
  // Guards the end of the column list, as the loop above guards its start.
  EXPECT_EQ(Tensou_Kaku_Rs.Fields(Tensou_Kaku_Rs.FieldCount() - 1).Name(), "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ");
  Tensou_Maru_Rs.MoveFirst();
  EXPECT_EQ(Tensou_Maru_Rs.Fields(3).Name(), "形状名");
  EXPECT_EQ(Tensou_Maru_Rs["形状名"].AsString(), "丸_S");
}

TEST_F(TransferStateTest, OnlyTheTwoThicknessConditionsOpenTheSets) {
  EXPECT_EQ(std::string(Ita_Jouken_Parse("<=5").op), "<=");
  EXPECT_EQ(Ita_Jouken_Parse(">=6").bound, 6);
  // The bad texts fail in different ways: no known operator, text after the digits, or an operator
  // without a number.
  for (const char* bad : {"", "=5", "<=5 OR 1=1", "<=", "5"}) {
    SCOPED_TRACE(bad);
    Tensou_Ita_Jouken = bad;
    EXPECT_THROW(Tensou_Sets_Open(), helmcam::Error);
  }
}

}  // namespace
}  // namespace mrx6::mrx4
