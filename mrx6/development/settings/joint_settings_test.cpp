#include "mrx6/development/settings/joint_settings.h"

#include <gtest/gtest.h>

#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

using Tenkai_Joint_Settings_Test = testing::Tenkai_Settings_Test;

TEST_F(Tenkai_Joint_Settings_Test, JointSizesGoByPositionIntoTheirMaterialKindRowAndColumn) {
  // Every cell a different value, so that a shifted row, column or material shows.
  auto value = [](std::size_t zai, std::size_t kind, std::size_t row, std::size_t c) {
    return static_cast<double>(zai * 1000 + kind * 100 + row * 10 + c) + 0.5;
  };
  for (std::size_t z = 1; z <= 4; ++z)
    for (std::size_t r = 1; r <= 2; ++r)
      for (std::size_t c = 1; c <= 8; ++c) {
        for (std::size_t k = 1; k <= Setu_Kinds; ++k) Siro_Setu_Ary[z][k][r][c] = value(z, k, r, c);
        for (std::size_t k = 1; k <= Angle_Kinds; ++k) Siro_Angle_Ary[z][k][r][c] = -value(z, k, r, c);
      }
  TenkaiSet_SetuSize("SAVE");

  // Material 2 (SUS), 差込W (kind 7) 返しｼﾛ is row 14; column 16t is the sixth.
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_SUS", "16t", 14).AsDouble(), 2726.5);
  // 75 mm angles are column S1; FG of 鋼板 is rows 1-2.
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板", "S1", 2).AsDouble(), -4126.5);
  // ﾒｯﾂ (kind 7, rows 13-14) of 0.5 mm is column 25.
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "25", 14).AsDouble(), -1721.5);
  // The names the rows are told apart by are not the store's: saving keeps them.
  EXPECT_EQ(Stored("ｼﾛ_接合種類別設定_SUS", "接続口形状", 14).AsString() + Stored("ｼﾛ_接合種類別設定_SUS", "ｼﾛ", 14).AsString(),
            "差込W返しｼﾛ");
  EXPECT_EQ(Stored("ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "接続口形状", 13).AsString(), "ﾒｯﾂ");
  for (std::string zai : {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"}) {
    EXPECT_EQ(Rows("ｼﾛ_接合種類別設定_" + zai).size(), 16u);
    EXPECT_EQ(Rows("ｼﾛ_ｱﾝｸﾞﾙ別設定_" + zai).size(), 14u);
  }

  const auto setu = Siro_Setu_Ary;
  const auto angle = Siro_Angle_Ary;
  Siro_Setu_Ary = {};
  Siro_Angle_Ary = {};
  TenkaiSet_SetuSize("LOAD");
  EXPECT_EQ(Siro_Setu_Ary, setu);
  EXPECT_EQ(Siro_Angle_Ary, angle);
}

TEST_F(Tenkai_Joint_Settings_Test, StraightLengthsAndEarsRoundTrip) {
  for (std::size_t r = 1; r <= TyokuSun_Rows; ++r)
    for (std::size_t c = 1; c <= 8; ++c) TyokuSun_Ary[r][c] = static_cast<double>(r * 10 + c);
  TenkaiSet_TyokuSun("SAVE");
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "S2", 10).AsDouble(), 108);  // 三又内R部, spare 2
  EXPECT_EQ(Rows("接合部形状別直寸法設定").size(), 10u);

  SetuKuti = {7, 2, 3, 2, 9, 12.5, 2, 1, 4.5, 6, 3, 4, 1, 5, 6, 30};
  TenkaiSet_SetuKuti("SAVE");
  EXPECT_EQ(Stored("接続口基本設定", "接合部カットパターン　W", 1).AsDouble(), 3);
  EXPECT_EQ(Stored("接続口基本設定", "FGカット S", 1).AsDouble(), 2);
  EXPECT_EQ(Stored("接続口基本設定", "ドン付キザミ最低寸法", 1).AsDouble(), 30);
  EXPECT_EQ(Rows("接続口基本設定").size(), 1u);

  const auto tyoku = TyokuSun_Ary;
  TyokuSun_Ary = {};
  SetuKuti = {};
  TenkaiSet_TyokuSun("LOAD");
  TenkaiSet_SetuKuti("LOAD");
  EXPECT_EQ(TyokuSun_Ary, tyoku);
  EXPECT_EQ(SetuKuti.接合部カットパターン, 7);
  EXPECT_EQ(SetuKuti.勾配部分のカット設定, 9);
  EXPECT_EQ(SetuKuti.Wハゼミミ長さ_半分, 12.5);
  EXPECT_EQ(SetuKuti.ﾄﾞﾝ付カット幅, 4.5);
  EXPECT_EQ(SetuKuti.ﾊｾﾞ差ミミフラグ, 1);
  EXPECT_EQ(SetuKuti.ドン付キザミHb, 6);
}

TEST_F(Tenkai_Joint_Settings_Test, IntegerColumnsRoundHalfToEven) {
  Tenkai_Con.Execute("UPDATE [接続口基本設定] SET [内共板設定] = 2.5, [FGカット W] = 1.5");
  TenkaiSet_SetuKuti("LOAD");
  EXPECT_EQ(SetuKuti.内共板設定, 2);
  EXPECT_EQ(SetuKuti.FGカット_W, 2);
}

TEST_F(Tenkai_Joint_Settings_Test, AFreshFileHasTheFaceRowsAndStartsOnTheFirstChoices) {
  TenkaiSet_SetuKuti("LOAD");
  EXPECT_EQ(SetuKuti.接合部カットパターン_S, 1);
  EXPECT_EQ(SetuKuti.接合部カットパターン_W, 1);
  EXPECT_EQ(SetuKuti.FGカット_S, 1);
  EXPECT_EQ(SetuKuti.FGカット_W, 1);
  EXPECT_EQ(SetuKuti.内共板設定, 1);

  TenkaiSet_Naikyou("LOAD");
  EXPECT_EQ(Rows("内共板詳細設定").size(), 4u);
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [ﾊﾟﾀｰﾝ] FROM [内共板詳細設定] ORDER BY rowid LIMIT 1 OFFSET 2").AsString(),
            "内共板面外曲げ");
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [ﾊﾟﾀｰﾝ] FROM [内共板詳細設定] ORDER BY rowid LIMIT 1 OFFSET 3").AsString(),
            "内共板面内曲げ");
  // A, B, C, D of 面外曲げ (30, 10, 15, 30), E, F, G of 面内曲げ (10, 10, 0), FGｼﾛ 18 and 返しｼﾛ 45.
  EXPECT_EQ(Naikyou_Men_Work, (std::array<double, 9>{30, 10, 15, 30, 10, 10, 0, 18, 45}));
}

TEST_F(Tenkai_Joint_Settings_Test, InnerCommonPlatesRoundTripAndRefreshTheFaceValuesWhateverTheMode) {
  for (std::size_t r = 1; r <= 4; ++r)
    Naikyou_Ary[r] = {r * 10.0 + 1, r * 10.0 + 2, r * 10.0 + 3, r * 10.0 + 4, r * 10.0 + 5, r * 10.0 + 6};
  // An unknown mode writes nothing but the face values follow the in-memory rows.
  TenkaiSet_Naikyou("save");
  EXPECT_EQ(Stored("内共板詳細設定", "返しｼﾛ", 3).AsDouble(), 45);
  EXPECT_EQ(Naikyou_Men_Work, (std::array<double, 9>{33, 34, 35, 36, 43, 44, 45, 31, 32}));

  TenkaiSet_Naikyou("SAVE");
  EXPECT_EQ(Stored("内共板詳細設定", "Size4", 2).AsDouble(), 26);
  // The row names stay the file's.
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT [ﾊﾟﾀｰﾝ] FROM [内共板詳細設定] ORDER BY rowid LIMIT 1 OFFSET 3").AsString(),
            "内共板面内曲げ");
  const auto rows = Naikyou_Ary;
  Naikyou_Ary = {};
  Naikyou_Men_Work = {};
  TenkaiSet_Naikyou("LOAD");
  for (std::size_t r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Naikyou_Ary[r].FG_Siro, rows[r].FG_Siro);
    EXPECT_EQ(Naikyou_Ary[r].Kaesi_Siro, rows[r].Kaesi_Siro);
    EXPECT_EQ(Naikyou_Ary[r].Size1, rows[r].Size1);
    EXPECT_EQ(Naikyou_Ary[r].Size2, rows[r].Size2);
    EXPECT_EQ(Naikyou_Ary[r].Size3, rows[r].Size3);
    EXPECT_EQ(Naikyou_Ary[r].Size4, rows[r].Size4);
  }
  EXPECT_EQ(Naikyou_Men_Work[0], 33);
}

TEST_F(Tenkai_Joint_Settings_Test, AShortTableLoadsNothingAndNamesTheTable) {
  TenkaiSet_SetuSize("LOAD");
  Siro_Setu_Ary[1][1][1][1] = 5;
  // The last angle table lacks its ﾒｯﾂ set-back row: the tables before it must not be half-loaded.
  Delete_Last_Row("ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板");
  try {
    TenkaiSet_SetuSize("LOAD");
    FAIL() << "a short table loaded";
  } catch (const Tenkai_Table_Error& e) {
    EXPECT_EQ(e.table(), "ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板");
  }
  EXPECT_EQ(Siro_Setu_Ary[1][1][1][1], 5);

  // An inner-common-plate table of a file below version 23 has only the two patterns.
  Tenkai_Con.Execute("DELETE FROM [内共板詳細設定] WHERE rowid > 2");
  Naikyou_Ary[1].FG_Siro = 7;
  EXPECT_THROW(TenkaiSet_Naikyou("LOAD"), Tenkai_Table_Error);
  EXPECT_EQ(Naikyou_Ary[1].FG_Siro, 7);
}

TEST_F(Tenkai_Joint_Settings_Test, OtherModeWordsReadAndWriteNothing) {
  TyokuSun_Ary[1][1] = 99;
  SetuKuti.FGカット_S = 2;
  for (const char* mode : {"load", "Save", ""}) {
    TenkaiSet_SetuSize(mode);
    TenkaiSet_TyokuSun(mode);
    TenkaiSet_SetuKuti(mode);
  }
  EXPECT_EQ(TyokuSun_Ary[1][1], 99);
  EXPECT_EQ(SetuKuti.FGカット_S, 2);
  EXPECT_EQ(Stored("接合部形状別直寸法設定", "05t", 1).AsDouble(), 0);
  EXPECT_EQ(Stored("接続口基本設定", "FGカット S", 1).AsDouble(), 1);
}

}  // namespace
}  // namespace mrx6
