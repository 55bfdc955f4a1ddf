/*
 * Checks that every seam and size member puts its values into the right table, row and column and
 * reads them back unchanged. The usual pattern is to fill memory with values that encode their own
 * position, save, look at single cells, clear memory and load again. Clearing in between matters,
 * since otherwise a LOAD that did nothing would still compare equal. Further cases cover columns
 * that are only read and tables that have lost a row.
 */
#include "mrx6/development/settings/seam_settings.h"

#include <gtest/gtest.h>

#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

class Seam_Settings_Test : public testing::Tenkai_Settings_Test {
 protected:
  // A value that tells where it came from: r.c (row, thickness index) plus a table offset.
  static Thickness_Row Marked(double base) {
    // Index 0 stays 0 as in a cleared table, which the comparisons of whole arrays after a reload
    // rely on. The tenths run from .1 to .8 and so never disturb the whole part that names the
    // row.
    Thickness_Row t{};
    for (std::size_t k = 1; k <= 8; ++k) t[k] = base + static_cast<double>(k) / 10;
    return t;
  }
};

TEST_F(Seam_Settings_Test, NewFileLoadsWithTheRowsEveryMemberWalks) {
  EXPECT_EQ(Rows("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板").size(), 18u);
  EXPECT_EQ(Rows("ﾊｾﾞｶｯﾄ設定").size(), 3u);
  EXPECT_EQ(Rows("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ").size(), 24u);
  EXPECT_EQ(Rows("板厚別寸法補正").size(), 7u);
  EXPECT_EQ(Rows("L寸ｻｲｽﾞの補正値").size(), 2u);
  // The 9 is a marker: finding 0 afterwards proves that the load really set the flag.
  HazeCut_ZeroCut = 9;
  for (auto member : {TenkaiSet_HazeSiro, TenkaiSet_HazeCut, TenkaiSet_SizeHosei, TenkaiSet_ItaAtsuHosei,
                      TenkaiSet_LSunHosei})
    EXPECT_NO_THROW(member("LOAD"));
  EXPECT_EQ(HazeCut_ZeroCut, 0);  // the third row's flag: cut at seam width 0
}

TEST_F(Seam_Settings_Test, SeamMarginsGoToTheirMaterialTableRowAndColumn) {
  // The base is 1000m + 10n + s, so material 4, class 8, W side carries 4082, and its sixth
  // thickness value is 4082.6.
  for (std::size_t m = 1; m <= 4; ++m)
    for (std::size_t n = 1; n <= 9; ++n)
      for (std::size_t s = 1; s <= 2; ++s) HazeSiro_Table[m][n][s] = Marked(static_cast<double>(m * 1000 + n * 10 + s));
  const auto saved = HazeSiro_Table;
  TenkaiSet_HazeSiro("SAVE");
  // 鋼板 (material 4), ドテハゼ (class 8), W side: row (8 - 1) * 2 + 2 = 16; 1.6t is thickness value 6.
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_鋼板", "16t", 16).AsDouble(), 4082.6);
  // SUS, ボタンパンチ bent duct (class 2), S side: row 3; the spare column S2 is value 8.
  EXPECT_DOUBLE_EQ(Stored("ﾊｾﾞｼﾛｻｲｽﾞ設定_SUS", "S2", 3).AsDouble(), 2021.8);
  // Emptied first, so that equality with the saved copy can only come from the tables.
  HazeSiro_Table = {};
  TenkaiSet_HazeSiro("LOAD");
  EXPECT_EQ(HazeSiro_Table, saved);
  EXPECT_EQ(Rows("ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ").size(), 18u);
}

TEST_F(Seam_Settings_Test, SeamCutsKeepTheColumnsTheProgramNeverWrites) {
  // Without a WHERE clause this marks all three rows, of which the load takes these two columns
  // from rows 1 and 2 only.
  Tenkai_Con.Execute("UPDATE [ﾊｾﾞｶｯﾄ設定] SET [短管かぶせシロ] = 25, [KNカット上限サイズ] = 300");
  // The highest rowid is the third row, where this column is the zero-width flag and not a notch
  // size.
  Tenkai_Con.Execute("UPDATE [ﾊｾﾞｶｯﾄ設定] SET [折線Ｖノッチ ha1] = 1 WHERE rowid = (SELECT MAX(rowid) FROM [ﾊｾﾞｶｯﾄ設定])");
  TenkaiSet_HazeCut("LOAD");
  EXPECT_EQ(HazeCut_ZeroCut, 1);
  EXPECT_EQ(HazeCut_Table[2].短管かぶせシロ, 25);
  EXPECT_EQ(HazeCut_Table[1].KNカット上限サイズ, 300);

  // Only the W side is edited, so the S side must come through the save with its loaded values.
  HazeCut_Rec& w = HazeCut_Table[2];
  w.Vノッチ_ha1 = 3;
  w.コーナーカット_ha2 = 4;
  w.勾配斜めカット = -1;
  w.落ち防止カット_箇所 = 2;
  w.ﾊｾﾞ抜きｶｯﾄ_ha2 = 6.5;
  w.Vノッチハゼ0_ha2 = 7;
  w.短管かぶせシロ = 99;  // in memory only
  HazeCut_ZeroCut = 0;
  const auto saved = HazeCut_Table;
  TenkaiSet_HazeCut("SAVE");
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "短管かぶせシロ", 2).AsDouble(), 25);
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "勾配斜めカット", 2).AsInt16(), -1);
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "落ち防止カット 箇所", 2).AsInt16(), 2);
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "Vノッチ ha1", 1).AsDouble(), 0);
  // The flag went to row 3 as 0, replacing the 1 set by the SQL above.
  EXPECT_EQ(Stored("ﾊｾﾞｶｯﾄ設定", "折線Ｖノッチ ha1", 3).AsDouble(), 0);
  EXPECT_EQ(Rows("ﾊｾﾞｶｯﾄ設定").size(), 3u);

  HazeCut_Table = {};
  // Another marker, different from both the saved 0 and the earlier 1.
  HazeCut_ZeroCut = 5;
  TenkaiSet_HazeCut("LOAD");
  EXPECT_EQ(HazeCut_ZeroCut, 0);
  EXPECT_EQ(HazeCut_Table[2].Vノッチ_ha1, 3);
  EXPECT_EQ(HazeCut_Table[2].ﾊｾﾞ抜きｶｯﾄ_ha2, 6.5);
  EXPECT_EQ(HazeCut_Table[2].Vノッチハゼ0_ha2, 7);
  EXPECT_EQ(HazeCut_Table[2].短管かぶせシロ, 25);  // the table's, not the one edited in memory
  EXPECT_EQ(HazeCut_Table[1].勾配斜めカット, saved[1].勾配斜めカット);
}

TEST_F(Seam_Settings_Test, DuctSizeCorrectionsWalkBothTablesInStoredGroupOrder) {
  for (std::size_t t = 1; t <= 2; ++t) {
    for (std::size_t g = 1; g <= 6; ++g)
      for (std::size_t s = 1; s <= 2; ++s) SizeHosei_Tyokkan[t][g][s] = Marked(t * 100 + g * 10 + s);
    for (std::size_t k = 1; k <= 3; ++k)
      for (std::size_t s = 1; s <= 2; ++s) SizeHosei_Box[t][k][s] = Marked(t * 100 + 70 + k * 10 + s);
    for (std::size_t s = 1; s <= 2; ++s) {
      SizeHosei_KiguTan[t][s] = Marked(t * 100 + 40 + s);
      SizeHosei_Etc[t][s] = Marked(t * 100 + 50 + s);
      SizeHosei_Hopper[t][s] = Marked(t * 100 + 60 + s);
    }
  }
  const auto tyokkan = SizeHosei_Tyokkan;
  const auto box = SizeHosei_Box;
  const auto hopper = SizeHosei_Hopper;
  TenkaiSet_SizeHosei("SAVE");
  // 三井ハゼ, 5面 W is row 16 (rows 13-18 are the boxes 6面, 5面, BL); 12t is thickness value 5.
  EXPECT_DOUBLE_EQ(Stored("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ", "12t", 16).AsDouble(), 292.5);
  // ボタンパンチ, コ型 右板 is row 8; hoppers in two plates are the last rows 23 and 24.
  EXPECT_DOUBLE_EQ(Stored("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "05t", 8).AsDouble(), 142.1);
  // S1 is the seventh thickness value, hence 162.7 for the hopper's W side.
  EXPECT_DOUBLE_EQ(Stored("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "S1", 24).AsDouble(), 162.7);
  EXPECT_DOUBLE_EQ(Stored("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "06t", 19).AsDouble(), 141.2);  // 器具短管 S
  EXPECT_TRUE(Stored("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ID", 19).IsNull());  // not the store's column
  // Clears every correction array, so the values compared below must have come from the load.
  Reset_Tenkai_Seam_Settings_State();
  TenkaiSet_SizeHosei("LOAD");
  EXPECT_EQ(SizeHosei_Tyokkan, tyokkan);
  EXPECT_EQ(SizeHosei_Box, box);
  EXPECT_EQ(SizeHosei_Hopper, hopper);
  EXPECT_EQ(Rows("ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP").size(), 24u);
}

TEST_F(Seam_Settings_Test, CutWidthAndLSizeCorrectionsRoundTrip) {
  for (std::size_t r = 1; r <= 7; ++r) {
    ItaAtsu_Hosei[r] = static_cast<double>(r) / 10;
    // The opening corrections are negative and the ordinary ones positive, so exchanged columns
    // would show at once.
    ItaAtsu_Hosei_Kaikou[r] = -static_cast<double>(r);
  }
  LSun_Hosei[1] = Marked(10);
  LSun_Hosei[2] = Marked(20);
  TenkaiSet_ItaAtsuHosei("SAVE");
  TenkaiSet_LSunHosei("SAVE");
  EXPECT_DOUBLE_EQ(Stored("板厚別寸法補正", "補正値（開口）", 7).AsDouble(), -7);
  // Row 2 is 外Ｒ with base 20, and 08t is the third thickness value.
  EXPECT_DOUBLE_EQ(Stored("L寸ｻｲｽﾞの補正値", "08t", 2).AsDouble(), 20.3);
  const auto hosei = ItaAtsu_Hosei;
  const auto kaikou = ItaAtsu_Hosei_Kaikou;
  const auto lsun = LSun_Hosei;
  Reset_Tenkai_Seam_Settings_State();
  TenkaiSet_ItaAtsuHosei("LOAD");
  TenkaiSet_LSunHosei("LOAD");
  EXPECT_EQ(ItaAtsu_Hosei, hosei);
  EXPECT_EQ(ItaAtsu_Hosei_Kaikou, kaikou);
  EXPECT_EQ(LSun_Hosei, lsun);
}

TEST_F(Seam_Settings_Test, AShortMaterialTableIsReportedAndNothingLoads) {
  // A value that exists only in memory, used to see whether a failed load touches the first
  // material.
  HazeSiro_Table[1][1][1][1] = 2.5;
  // 塩ﾋﾞ is the third of the four tables in the walk, so two complete tables precede the short one.
  Delete_Last_Row("ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ");
  try {
    TenkaiSet_HazeSiro("LOAD");
    FAIL() << "a table of 17 rows loaded as 18";
  } catch (const Tenkai_Table_Error& e) {
    EXPECT_EQ(e.table(), "ﾊｾﾞｼﾛｻｲｽﾞ設定_塩ﾋﾞ");
  }
  EXPECT_EQ(HazeSiro_Table[1][1][1][1], 2.5);  // 亜鉛鉄板 was read before the short table: not kept
  Delete_Last_Row("ﾊｾﾞｶｯﾄ設定");
  // The table now has two rows, and the one missing is the flag's row.
  EXPECT_THROW(TenkaiSet_HazeCut("LOAD"), Tenkai_Table_Error);
}

}  // namespace
}  // namespace mrx6
